/*
 * Reads the settings text into a Settings value and turns one back into text, key by key.
 * ReadSettings starts from the defaults and applies each line through ReadInto, then holds the
 * driving keys against each other once all lines are in. The other way, Value gives the text of
 * one key, for a new file as well as for an update of existing text. A new setting therefore needs
 * its place in ReadLine, Value, kKeys and SameSettings alike.
 */
#include "host/desktop/rules/settings.h"

#include <algorithm>
#include <vector>

#include "host/common/shown_token.h"
#include "host/desktop/rules/command_line.h"
#include "host/files/key_value_text.h"

namespace {

// A whole number within [low, high], digits only.
bool WholeNumber(const std::string& text, int32_t low, int32_t high, int32_t& value) {
    // Six digits at most keep n at 999999 or below, so the sum cannot overflow. Leading zeros
    // count towards the six.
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
    } else if (key == "lap_notes") {
        if (!YesOrNo(value, settings.lapNotes)) return "lap_notes must be 0 or 1";
    } else if (key == "lap_line") {
        if (!YesOrNo(value, settings.lapLine)) return "lap_line must be 0 or 1";
    } else if (key == "scale") {
        // Unlike on the command line, 0 is a good value here, so it cannot double as the sign of a
        // bad number; WholeNumber reports that through its return value.
        if (!WholeNumber(value, 0, kLargestScale, number)) return "scale must be 0 (fit the desktop) to 10";
        settings.scale = number;
    } else if (key == "volume") {
        // Being in range is not enough: 45 leaves a remainder of 5 when divided by the step of 10
        // and is refused, while 40 is taken.
        if (!WholeNumber(value, 0, kFullVolume, number) || number % kVolumeStep != 0) {
            return "volume must be 0 to 100 in steps of 10";
        }
        settings.level.volume = number;
    } else {
        for (int32_t action = 0; action < kDrivingActions; ++action) {
            if (key == DrivingSetting(static_cast<DrivingAction>(action))) {
                return ReadActionKeys(value, settings.keys.usages[action]);
            }
        }
        return "unknown setting " + ShownToken(key);
    }
    return "";
}

// Reads a line into the settings only when it has no problem.
std::string ReadInto(const std::string& key, const std::string& value, Settings& settings) {
    // ReadLine writes straight into the settings it is given, so it works on a copy; a refused
    // line then leaves the earlier value standing, whatever ReadLine did before it found the
    // problem.
    Settings changed = settings;
    std::string problem = ReadLine(key, value, changed);
    if (problem.empty()) settings = changed;
    return problem;
}

// The keys in the order a new file lists them, after its heading.
const std::vector<std::string> kKeys = {"fullscreen",  "scale",      "volume",    "mute",    "steer_left",
                                        "steer_right", "accelerate", "lap_notes", "lap_line"};
const char* const kHeading = "# Kelvarin's settings, written by the game when they change.";

std::string Value(const std::string& key, const Settings& settings) {
    if (key == "fullscreen") return settings.fullscreen ? "1" : "0";
    if (key == "scale") return std::to_string(settings.scale);
    if (key == "volume") return std::to_string(settings.level.volume);
    if (key == "mute") return settings.level.muted ? "1" : "0";
    if (key == "lap_notes") return settings.lapNotes ? "1" : "0";
    if (key == "lap_line") return settings.lapLine ? "1" : "0";
    for (int32_t action = 0; action < kDrivingActions; ++action) {
        if (key == DrivingSetting(static_cast<DrivingAction>(action))) {
            return ActionKeysText(settings.keys.usages[action]);
        }
    }
    return "";
}

KeyValueSayer ValuesOf(const Settings& settings) {
    // The returned function holds a reference, not a copy, so the settings must live as long as it
    // is used.
    return [&settings](const std::string& key) { return Value(key, settings); };
}

}  // namespace

Settings ParseSettings(const std::string& text, std::string& problems) {
    SettingsRead read = ReadSettings(text);
    // Added to what the caller already has in problems, not put in its place.
    problems += read.problems;
    return read.settings;
}

SettingsRead ReadSettings(const std::string& text) {
    // A key the text does not mention keeps its default.
    SettingsRead read{kDefaultSettings, "", {}, 0, false};
    const auto readLine = [&read](const std::string& key, const std::string& value) {
        std::string problem = ReadInto(key, value, read.settings);
        // An unknown key is reported as a problem but not listed in keptKeys, which takes only
        // names from kKeys, each of them once. A later good line for the same key does not take it
        // off the list again.
        const bool setting = std::find(kKeys.begin(), kKeys.end(), key) != kKeys.end();
        if (!problem.empty() && setting &&
            std::find(read.keptKeys.begin(), read.keptKeys.end(), key) == read.keptKeys.end()) {
            read.keptKeys.push_back(key);
        }
        return problem;
    };
    ReadKeyValueText(text, readLine, read.problems);
    // Counted by line ends before the shared-key message is added below, as that one is about the
    // keys together and no single line is left out for it.
    read.linesLeftOut = static_cast<int32_t>(std::count(read.problems.begin(), read.problems.end(), '\n'));
    // Keys are read one action at a time; one shared by two actions would
    // do both, so then every action keeps its default keys.
    const std::string shared = SharedKeyProblem(read.settings.keys);
    if (!shared.empty()) {
        // All the actions go back to their defaults, not just the two that clash: restoring one
        // alone could make it clash with a key set for another.
        read.problems += shared + "; the default keys stand\n";
        read.settings.keys = kDefaultDrivingKeys;
        read.defaultKeys = true;
    }
    return read;
}

std::string SettingText(const std::string& key, const Settings& settings) { return Value(key, settings); }

std::string FormatSettings(const Settings& settings) { return NewKeyValueText(kHeading, kKeys, ValuesOf(settings)); }

std::string UpdatedSettingsText(const std::string& text, const Settings& was, const Settings& now) {
    // A line counts for its key when it reads without a problem on its own.
    return UpdatedKeyValues(text, kHeading, kKeys, ValuesOf(was), ValuesOf(now),
                            [](const std::string& key, const std::string& value) {
                                // Fresh for each line, so the verdict does not depend on the lines
                                // before it. A key shared between actions is not noticed here,
                                // since each line is read alone.
                                Settings scratch = kDefaultSettings;
                                return ReadLine(key, value, scratch);
                            });
}

bool SameSettings(const Settings& a, const Settings& b) {
    return a.fullscreen == b.fullscreen && a.scale == b.scale && a.level.volume == b.level.volume &&
           a.level.muted == b.level.muted && SameDrivingKeys(a.keys, b.keys) && a.lapNotes == b.lapNotes &&
           a.lapLine == b.lapLine;
}
