#pragma once
// The background music: started by the first tap, restarted whenever it has
// finished, stopped at shutdown.
#include <cstdint>

// The rate the sound output is opened at, in frames a second.
constexpr int32_t kMusicMixRate = 22050;

bool StartMusic();
void RestartMusicIfFinished();
void StopMusic();
