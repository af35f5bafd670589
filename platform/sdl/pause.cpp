/*
 * Stops and restarts the game's time, sound and picture together, sharing one flag and the cause
 * that began the pause.
 */
#include "platform/sdl/pause.h"

#include "platform/sdl/audio.h"
#include "platform/sdl/display.h"
#include "platform/sdl/timing.h"

namespace {

bool paused = false;
PauseCause pauseCause = PauseCause::Player;

}  // namespace

bool GamePaused() {
    return paused;
}

// A second pause is ignored, so the first cause stands.
void PauseGame(PauseCause cause) {
    if (paused || !SoundOutputOpen()) return;
    paused = true;
    pauseCause = cause;
    HoldGameTime(true);
    HoldSoundOutput(true);
    PresentWindow();
}

// A Focus resume leaves a pause the player asked for in place; a Player resume ends either kind.
void ResumeGame(PauseCause cause) {
    if (!paused || (cause == PauseCause::Focus && pauseCause != PauseCause::Focus)) return;
    paused = false;
    HoldSoundOutput(false);
    HoldGameTime(false);
    PresentWindow();
}

void TogglePause() {
    if (paused) {
        ResumeGame(PauseCause::Player);
    } else {
        PauseGame(PauseCause::Player);
    }
}
