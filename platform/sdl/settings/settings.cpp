#include "platform/sdl/settings/settings.h"

#include "platform/sdl/settings/command_line.h"

namespace {

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A whole number within [low, high], digits only.
bool WholeNumber(const std::string& text, int32_t low, int32_t high, int32_t& value) {
    if (text.empty() || text.size() > 6) return false;
    int32_t n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    if (n < low || n > high) return false;
    value = n;
    return true;
}

bool YesOrNo(const std::string& text, bool& value) {
    if (text == "1" || text == "true" || text == "yes") {
        value = true;
    } else if (text == "0" || text == "false" || text == "no") {
        value = false;
    } else {
        return false;
    }
    return true;
}

// One "key = value" line into the settings; the problem, if any.
std::string ReadLine(const std::string& key, const std::string& value, Settings& settings) {
    int32_t number = 0;
    if (key == "fullscreen") {
        if (!YesOrNo(value, settings.fullscreen)) return "fullscreen must be 0 or 1";
    } else if (key == "mute") {
        if (!YesOrNo(value, settings.level.muted)) return "mute must be 0 or 1";
    } else if (key == "scale") {
        if (!WholeNumber(value, 0, kLargestScale, number)) return "scale must be 0 (fit the desktop) to 10";
        settings.scale = number;
    } else if (key == "volume") {
        if (!WholeNumber(value, 0, kFullVolume, number) || number % kVolumeStep != 0) {
            return "volume must be 0 to 100 in steps of 10";
        }
        settings.level.volume = number;
    } else {
        return "unknown setting '" + key + "'";
    }
    return "";
}

}  // namespace

Settings ParseSettings(const std::string& text, std::string& problems) {
    Settings settings = kDefaultSettings;
    size_t start = 0;
    for (int32_t number = 1; start < text.size(); ++number) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        const size_t equals = line.find('=');
        std::string problem;
        if (equals == std::string::npos) {
            problem = "not a \"key = value\" line";
        } else {
            Settings changed = settings;
            problem = ReadLine(Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)), changed);
            if (problem.empty()) settings = changed;
        }
        if (!problem.empty()) problems += "line " + std::to_string(number) + ": " + problem + "\n";
    }
    return settings;
}

std::string FormatSettings(const Settings& settings) {
    return "# Kelvarin's settings, written by the game when they change.\n"
           "fullscreen = " +
           std::to_string(settings.fullscreen ? 1 : 0) + "\n" + "scale = " + std::to_string(settings.scale) + "\n" +
           "volume = " + std::to_string(settings.level.volume) + "\n" +
           "mute = " + std::to_string(settings.level.muted ? 1 : 0) + "\n";
}

bool SameSettings(const Settings& a, const Settings& b) {
    return a.fullscreen == b.fullscreen && a.scale == b.scale && a.level.volume == b.level.volume &&
           a.level.muted == b.level.muted;
}
