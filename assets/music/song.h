#pragma once
// The game's song, "Kelvarin Overdrive": its score and the module built from it.
#include <string>
#include <vector>

#include "assets/music/module_writer.h"

// Builds the module from the score; false, with the reason in `error`, when
// the score does not add up (a bar of the wrong length, an unknown chord ...).
bool ComposeSong(Module& module, std::string& error);

// The kinds of section the song is arranged in. It rises and falls: the
// verses are thinner and quieter than the choruses they lead to, and the
// breakdown drops everything but its kick.
enum class Section { kIntro, kVerse, kChorus, kBreakdown, kBuild, kSolo, kTurnaround };

// The section each order of the song plays, in the order it plays them.
std::vector<Section> SongSections();
