#pragma once
// The desktop's sound output (audio.cpp) is the window hosts'
// (host/common/sound_output.h).
#include "host/common/sound_output.h"
