#pragma once
// The desktop's remembered settings: full screen, scale, volume, mute, the
// keys that drive (driving_keys.h) and what is told of the laps
// (host/result/lap_notes.h: lap_notes, lap_line), as a plain "key = value" text. Reading is tolerant: a line that
// cannot be understood or a value out of range is reported and left out, and the rest is used. Plain text handling, no
// files (settings_file.h has those).
#include <cstdint>
#include <string>
#include <vector>

#include "host/common/sound_level.h"
#include "host/desktop/rules/driving_keys.h"

struct Settings {
    bool fullscreen;
    int32_t scale;  // 0: the largest that fits the desktop
    SoundLevel level;
    DrivingKeys keys;
    bool lapNotes = true;  // each lap's note as the car crosses the line
    bool lapLine = true;   // the small line between laps
};

constexpr Settings kDefaultSettings{false, 0, kStartSoundLevel, kDefaultDrivingKeys};

// The settings in `text` over the defaults; every problem is one line of
// `problems` ("line 3: ..."; a key that two actions share, which leaves
// every action its default keys, without a line).
Settings ParseSettings(const std::string& text, std::string& problems);

// The same reading, with what its problems left in place of what the text
// said: the settings a line of which was left out (their keys, each once,
// in the order of their first problem), how many lines were left out, and
// whether a key named for two actions left every action its default keys.
struct SettingsRead {
    Settings settings;
    std::string problems;
    std::vector<std::string> keptKeys;
    int32_t linesLeftOut;
    bool defaultKeys;
};
SettingsRead ReadSettings(const std::string& text);

// A setting's value as the file writes it ("1", "80", "Left A"); empty for
// a key that is none of the settings.
std::string SettingText(const std::string& key, const Settings& settings);

// A whole new file's text: a comment, then every setting.
std::string FormatSettings(const Settings& settings);

// The file's `text` (as it is now) with the settings this program changed
// put in: those that differ between `was` (what it last read or wrote) and
// `now`. The line each changed setting comes from is rewritten ("key =
// value"), a changed setting without one is added at the end, and
// everything else (the settings another program changed meanwhile,
// comments, lines the game does not know or cannot use, their order, the
// line ends) stays as it is. An empty text gives FormatSettings.
std::string UpdatedSettingsText(const std::string& text, const Settings& was, const Settings& now);

bool SameSettings(const Settings& a, const Settings& b);
