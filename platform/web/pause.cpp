/*
 * One flag and its cause, with Hold switching sound, passes and overlay together with the flag.
 */
#include "platform/web/pause.h"

#include "platform/web/audio.h"
#include "platform/web/overlay.h"
#include "platform/web/timing.h"

namespace {

bool paused = false;
PauseCause pauseCause = PauseCause::Player;

void Hold(bool hold) {
    paused = hold;
    HoldSoundOutput(hold);
    HoldPasses(hold);
    ShowPaused(hold);
}

}  // namespace

bool GamePaused() { return paused; }

bool PauseGame(PauseCause cause) {
    // A pause already running keeps its cause, so losing and regaining the focus does not end the
    // player's own.
    if (paused || !SoundOutputOpen()) return false;
    pauseCause = cause;
    Hold(true);
    return true;
}

bool ResumeGame(PauseCause cause) {
    if (!paused || (cause == PauseCause::Focus && pauseCause != PauseCause::Focus)) return false;
    Hold(false);
    return true;
}
