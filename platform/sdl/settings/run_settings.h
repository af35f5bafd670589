#pragma once
// The settings of this run: the remembered ones (settings_file.h) with the
// command line over them, and what the player changes while playing, which
// is remembered for the next run.
#include "platform/sdl/settings/command_line.h"
#include "platform/sdl/settings/settings.h"

// Reads the remembered settings (a problem with them is reported on standard
// error once, and the defaults stand in) and puts the command line over
// them for this run.
void StartRunSettings(const CommandLine& line);

// What this run starts with.
const Settings& StartingSettings();

// The player changed one while playing: it is remembered.
void RememberFullscreen(bool fullscreen);
void RememberScale(int32_t scale);
void RememberSoundLevel(SoundLevel level);

// Writes the remembered settings when they differ from the file's, changing
// only their own lines of it (UpdatedSettingsText); a file that could not be
// read is kept as settings.ini.bad first.
void SaveRunSettings();
