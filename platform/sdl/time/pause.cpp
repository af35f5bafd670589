/*
 * Holds and releases game time and sound output together, remembering which cause began the pause.
 */
#include "platform/sdl/time/pause.h"

#include "platform/sdl/audio/audio.h"
#include "platform/sdl/time/timing.h"

namespace {

bool paused = false;
PauseCause pauseCause = PauseCause::Player;

}  // namespace

bool GamePaused() { return paused; }

bool PauseGame(PauseCause cause) {
    // The first cause stays: losing focus during the player's pause changes nothing, so regaining
    // it ends nothing.
    if (paused || !SoundOutputOpen()) return false;
    paused = true;
    pauseCause = cause;
    HoldGameTime(true);
    HoldSoundOutput(true);
    return true;
}

bool ResumeGame(PauseCause cause) {
    if (!paused || (cause == PauseCause::Focus && pauseCause != PauseCause::Focus)) return false;
    paused = false;
    HoldSoundOutput(false);
    HoldGameTime(false);
    return true;
}
