#pragma once
// The settings of this run: the remembered ones (settings_file.h) with the
// command line over them, and what the player changes while playing, which
// is remembered for the next run.
#include <cstdint>
#include <string>
#include <vector>

#include "host/desktop/rules/command_line.h"
#include "host/desktop/rules/settings.h"

// Reads the remembered settings (a problem with them is reported on standard
// error once, and the defaults stand in) and puts the command line over
// them for this run.
void StartRunSettings(const CommandLine& line);

// What this run starts with.
const Settings& StartingSettings();

// What the window says of a problem with the remembered settings, for its
// first seconds (rules/settings_notice.h); empty when there was none.
const std::vector<std::string>& SettingsNotice();

// The player changed one while playing: it is remembered.
void RememberFullscreen(bool fullscreen);
void RememberScale(int32_t scale);
void RememberSoundLevel(SoundLevel level);

// Writes the settings this game changed when they differ from what it last
// read or wrote: the file is read again as it is now, under a hold on its
// folder, and only those settings' lines are changed (UpdatedSettingsText),
// so that another game's changes meanwhile stay; a file that could not be
// read is kept as settings.ini.bad first. A failure is reported on standard
// error.
void SaveRunSettings();

// Called often (at least every tenth of a second) with the time in
// milliseconds of any steady clock: saves the remembered settings half a
// second after they first differ from the file's, so that every change is
// written within a second, and a run of changes once. Settings that could
// not be saved are not tried again until they change.
void SaveSettingsWhenDue(uint64_t now);
