/*
 * Turns settings text into Settings and back. Parsing and updating walk the same Entries and judge
 * each one through ReadEntry, so a line refused in reading is never taken for a key's line in
 * rewriting. Reading starts from the defaults and lets later lines override earlier ones. Updating
 * therefore works from the end and touches only lines whose value must change, leaving comments
 * and refused lines as they stand.
 */
#include "platform/sdl/settings/settings.h"

#include <algorithm>
#include <vector>

#include "platform/sdl/settings/command_line.h"
#include "platform/shown_token.h"

namespace {

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A whole number within [low, high], digits only.
bool WholeNumber(const std::string& text, int32_t low, int32_t high, int32_t& value) {
    // At most six digits keep n at or below 999999, so the sum cannot overflow. The caller's value
    // is written only on success.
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
        // A volume of 75 is in range but off the steps, so it is refused, not rounded.
        if (!WholeNumber(value, 0, kFullVolume, number) || number % kVolumeStep != 0) {
            return "volume must be 0 to 100 in steps of 10";
        }
        settings.level.volume = number;
    } else {
        return "unknown setting " + ShownToken(key);
    }
    return "";
}

// A line that is neither blank nor a comment: its number and the trimmed
// text's place in the whole text.
struct Entry {
    int32_t number;
    size_t first;
    size_t length;
};

std::vector<Entry> Entries(const std::string& text) {
    std::vector<Entry> entries;
    size_t start = 0;
    for (int32_t number = 1; start < text.size(); ++number) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const size_t first = text.find_first_not_of(" \t\r", start);
        // The search for first can run past this line. A blank line stops it at its own newline,
        // which is end, and a blank rest of the text gives npos, so both fail this test.
        if (first < end && text[first] != '#' && text[first] != ';') {
            const size_t last = text.find_last_not_of(" \t\r", end - 1);
            entries.push_back({number, first, last - first + 1});
        }
        start = end + 1;
    }
    return entries;
}

// The entry into the settings; the problem, if any.
std::string ReadEntry(const std::string& line, Settings& settings, std::string& key) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return "not a \"key = value\" line";
    key = Trimmed(line.substr(0, equals));
    Settings changed = settings;
    std::string problem = ReadLine(key, Trimmed(line.substr(equals + 1)), changed);
    if (problem.empty()) settings = changed;
    return problem;
}

// The keys in the order a new file lists them.
const char* const kKeys[] = {"fullscreen", "scale", "volume", "mute"};

// Any key but the first three is taken for mute. A key added to kKeys therefore needs its own case
// here and in ReadLine, and its field compared in SameSettings.
int32_t Value(const std::string& key, const Settings& settings) {
    if (key == "fullscreen") return settings.fullscreen ? 1 : 0;
    if (key == "scale") return settings.scale;
    if (key == "volume") return settings.level.volume;
    return settings.level.muted ? 1 : 0;
}

std::string KeyLine(const std::string& key, const Settings& settings) {
    return key + " = " + std::to_string(Value(key, settings));
}

}  // namespace

// A refused entry adds a numbered line to problems and reading goes on, so its setting keeps the
// value of an earlier good line, or the default.
Settings ParseSettings(const std::string& text, std::string& problems) {
    Settings settings = kDefaultSettings;
    for (const Entry& entry : Entries(text)) {
        std::string key;
        const std::string problem = ReadEntry(text.substr(entry.first, entry.length), settings, key);
        if (!problem.empty()) problems += "line " + std::to_string(entry.number) + ": " + problem + "\n";
    }
    return settings;
}

std::string FormatSettings(const Settings& settings) {
    std::string text = "# Kelvarin's settings, written by the game when they change.\n";
    for (const char* key : kKeys) text += KeyLine(key, settings) + "\n";
    return text;
}

std::string UpdatedSettingsText(const std::string& text, const Settings& settings) {
    if (text.empty()) return FormatSettings(settings);
    std::string ignored;
    const Settings was = ParseSettings(text, ignored);
    // The keys whose value changes, until the line their value comes from
    // (the last one of them that is read) is rewritten.
    std::vector<std::string> changing;
    for (const char* key : kKeys) {
        if (Value(key, was) != Value(key, settings)) changing.push_back(key);
    }
    std::string updated = text;
    const std::vector<Entry> entries = Entries(text);
    // From the end: the last line counts, and the places before stay put.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        // Scratch only shows whether the line can be read; its values are dropped.
        Settings scratch = kDefaultSettings;
        std::string key;
        if (!ReadEntry(text.substr(entry->first, entry->length), scratch, key).empty()) continue;
        const auto found = std::find(changing.begin(), changing.end(), key);
        if (found == changing.end()) continue;
        // With "volume = 30" above "volume = 50" and a new volume of 70, the lower line is
        // rewritten and the key leaves changing, so the upper one stays and is still overridden.
        // Indentation and a carriage return lie outside the entry and survive.
        updated.replace(entry->first, entry->length, KeyLine(key, settings));
        changing.erase(found);
    }
    if (changing.empty()) return updated;
    // Without this, a last line lacking its newline would run into the first key added.
    if (updated.back() != '\n') updated += '\n';
    for (const std::string& key : changing) updated += KeyLine(key, settings) + "\n";
    return updated;
}

bool SameSettings(const Settings& a, const Settings& b) {
    // The volume counts even while muted, so a change to it alone is still saved.
    return a.fullscreen == b.fullscreen && a.scale == b.scale && a.level.volume == b.level.volume &&
           a.level.muted == b.level.muted;
}
