#pragma once
// The host's own messages over the picture: "PAUSED" while the game is
// paused, the question and its answers while it asks before the race ends
// (time/pause.h), and the sound level for a moment after it changes. Drawn into the
// window over the magnified frame, never into the game's display.
#include <SDL.h>

#include "platform/frame_layout.h"

// The sound level is shown from now on for a moment.
void ShowSoundLevel();

// Draws what there is to show over the frame placed at `layout`.
void DrawOverlay(SDL_Renderer* renderer, const FrameLayout& layout);
