#include "host/desktop/rules/settings_notice.h"

namespace {

// The settings the window names, at most: the rest are counted.
constexpr size_t kNamedSettings = 4;

std::string Capitals(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        if (c >= 'a' && c <= 'z') {
            shown += static_cast<char>(c - 'a' + 'A');
        } else if (c == '_') {
            shown += ' ';
        } else {
            shown += c;
        }
    }
    return shown;
}

// The value a setting keeps, as a player reads it: on or off, the volume in
// per cent, scale 0 as what it means, the keys by their names.
std::string KeptValue(const std::string& key, const Settings& settings) {
    const std::string text = SettingText(key, settings);
    if (key == "fullscreen" || key == "mute" || key == "lap_notes" || key == "lap_line") {
        return text == "1" ? "ON" : "OFF";
    }
    if (key == "volume") return text + "%";
    if (key == "scale" && text == "0") return "FIT THE DESKTOP";
    return Capitals(text);
}

}  // namespace

std::vector<std::string> SettingsNoticeLines(const SettingsRead& read) {
    std::vector<std::string> lines;
    if (read.linesLeftOut > 0) {
        lines.push_back("SETTINGS: " + std::to_string(read.linesLeftOut) +
                        (read.linesLeftOut == 1 ? " LINE LEFT OUT" : " LINES LEFT OUT"));
    }
    for (size_t i = 0; i < read.keptKeys.size() && i < kNamedSettings; ++i) {
        const std::string& key = read.keptKeys[i];
        lines.push_back(Capitals(key) + " STAYS " + KeptValue(key, read.settings));
    }
    if (read.keptKeys.size() > kNamedSettings) {
        lines.push_back("AND " + std::to_string(read.keptKeys.size() - kNamedSettings) + " MORE STAY AS THEY WERE");
    }
    if (read.defaultKeys) lines.emplace_back("A KEY FOR TWO ACTIONS: THE DEFAULT KEYS");
    return lines;
}

std::vector<std::string> UnreadSettingsNoticeLines() {
    return {"THE SETTINGS FILE COULD NOT BE READ", "THE DEFAULT SETTINGS STAND"};
}
