#pragma once
// What the window says of a problem with the remembered settings, for a few
// seconds as the game starts (standard error has the whole of it): how many
// lines were left out and, for each setting one of them was about, what it
// keeps instead; that the default keys stand; or that the file could not be
// read and the defaults stand. In capitals, digits and the few signs the
// overlay's letters have (host/common/overlay_font.h), each line short
// enough for its small letters. Plain text, no SDL.
#include <string>
#include <vector>

#include "host/desktop/rules/settings.h"

// The lines for a reading of the file; none when it had no problem.
std::vector<std::string> SettingsNoticeLines(const SettingsRead& read);

// The lines for a file that could not be read.
std::vector<std::string> UnreadSettingsNoticeLines();
