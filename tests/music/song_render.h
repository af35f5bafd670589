#pragma once
// The song rendered straight from libopenmpt, whole or one channel alone.
#include <cstdint>
#include <vector>

#include "tests/support/music_support.h"

// The whole song once as the game plays it (22050 Hz, 85 % separation, no
// dither), rendered by libopenmpt from a module's bytes.
Samples RenderSong(const std::vector<uint8_t>& module);
// A copy of the module in which only `channel` (0 to 3) plays notes; every
// effect stays, so speed, tempo and panning are unchanged.
std::vector<uint8_t> SoloChannel(const std::vector<uint8_t>& module, int32_t channel);
