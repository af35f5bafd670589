#pragma once
// The desktop's remembered settings: full screen, scale, volume, mute, the
// keys that drive (driving_keys.h) and what is told of the laps
// (host/result/lap_notes.h: lap_notes, lap_line), as a plain "key = value" text. Reading is tolerant: a line that
// cannot be understood or a value out of range is reported and left out, and the rest is used. Plain text handling, no
// files (settings_file.h has those).
#include <cstdint>
#include <string>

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
