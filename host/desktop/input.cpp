#include "host/desktop/input.h"

#include <SDL.h>

#include "host/common/controller_thresholds.h"
#include "host/common/frame_layout.h"
#include "host/common/game_pause.h"
#include "host/common/host_keys.h"
#include "host/common/sound_output.h"
#include "host/desktop/controllers.h"
#include "host/desktop/desktop_run.h"
#include "host/desktop/display.h"
#include "host/desktop/keep_settings.h"
#include "host/desktop/overlay.h"
#include "host/desktop/result_screen.h"
#include "host/desktop/run_settings.h"
#include "host/desktop/timing.h"
#include "port/host.h"
#include "port/key_assignment.h"
#include "port/message_queue.h"

namespace {

// How often the paused host looks at the window, to redraw it and to take
// the sound level's overlay away again.
constexpr int32_t kPausedWait = 100;  // milliseconds

// Taps are let go for a moment after a pause (host/common/host_keys.h).
uint64_t tapsHeldUntil = 0;

// When the event being answered came, on SDL's clock: the question judges
// a click by it (host/common/end_prompt.h), however late it is answered.
uint32_t eventTime = 0;

// The quit messages queued by the input, so that a long wait knows one came.
int32_t quitsQueued = 0;

// The quit message, queued when the run lets the game have it now (a tap
// it is to see first makes it wait for the next pass).
void QuitWhenTheRunAllows() {
    if (!RunPasses().Quit()) return;
    QueueQuit();
    ++quitsQueued;
}

// The window's close button quits at once, ending any pause so that the
// game can go.
void Close() {
    EndPause();
    QuitWhenTheRunAllows();
}

// The input by the rules of the pause and the question (host/common/
// game_pause.h), and of watching a recording (host/common/host_keys.h),
// where Escape stops as the close button does; a tap the game is to have
// goes to the display point (x, y). Whatever changed shows at once, as no
// pass presents the window while paused.
void Take(PromptInput input, int32_t x, int32_t y) {
    if (RunPasses().Watching()) {
        switch (WhileWatching(input)) {
        case WatchedInput::AsLive: break;
        case WatchedInput::Nothing: return;
        case WatchedInput::Stops: Close(); return;
        }
    }
    switch (TakeInput(input, eventTime)) {
    case PromptAction::None: break;
    case PromptAction::Hold:
    case PromptAction::Release: PresentWindow(); break;
    case PromptAction::Tap:
        // A tap during a race is the one that ends it.
        if (!RunPasses().Tap()) break;
        if (SoundOutputOpen()) NoteRaceEndedByPlayer();
        QueueTap(x, y);
        break;
    case PromptAction::Quit: QuitWhenTheRunAllows(); break;
    }
}

// A tap without a place of its own (Enter, a controller's Start) is one in
// the middle of the display.
void Take(PromptInput input) { Take(input, kDisplayWidth / 2, kDisplayHeight / 2); }

void TapAtWindowPoint(int32_t windowX, int32_t windowY) {
    if (SDL_GetTicks64() < tapsHeldUntil) return;
    int32_t displayX = 0;
    int32_t displayY = 0;
    if (WindowPointToDisplay(windowX, windowY, displayX, displayY)) Take(PromptInput::Tap, displayX, displayY);
}

// A touch is given as a fraction of the window's size.
void TapAtTouch(float x, float y) {
    int width = 0;
    int height = 0;
    if (GameWindow() == nullptr) return;
    SDL_GetWindowSize(GameWindow(), &width, &height);
    TapAtWindowPoint(static_cast<int32_t>(x * static_cast<float>(width)),
                     static_cast<int32_t>(y * static_cast<float>(height)));
}

void ChangeSoundLevel(SoundLevel level) {
    SetSoundLevel(level);
    RememberSoundLevel(level);
    ShowSoundLevel();
    PresentWindow();  // at once also while paused
}

// The host's keys by the letter or sign they make, as SDL's keycodes name
// them.
HostKey KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_MINUS: return HostKey::Minus;
    case SDLK_EQUALS: return HostKey::Equals;
    case SDLK_PLUS: return HostKey::Plus;
    case SDLK_KP_MINUS: return HostKey::KeypadMinus;
    case SDLK_KP_PLUS: return HostKey::KeypadPlus;
    case SDLK_ESCAPE: return HostKey::Escape;
    case SDLK_F11: return HostKey::F11;
    case SDLK_RETURN: return HostKey::Enter;
    case SDLK_KP_ENTER: return HostKey::KeypadEnter;
    case SDLK_p: return HostKey::P;
    case SDLK_m: return HostKey::M;
    default: return HostKey::Other;
    }
}

void HandleKey(const SDL_KeyboardEvent& key) {
    SoundLevel level = CurrentSoundLevel();
    switch (HostKeyAction(KeyOf(key.keysym.sym), key.repeat != 0, (key.keysym.mod & KMOD_ALT) != 0)) {
    case KeyAction::None:
    case KeyAction::Held: break;
    case KeyAction::Softer: ChangeSoundLevel(SofterSound(level)); break;
    case KeyAction::Louder: ChangeSoundLevel(LouderSound(level)); break;
    case KeyAction::Mute:
        level.muted = !level.muted;
        ChangeSoundLevel(level);
        break;
    case KeyAction::FullScreen: ToggleFullscreen(); break;
    case KeyAction::Escape: Take(PromptInput::Escape); break;
    case KeyAction::Enter: Take(PromptInput::Enter); break;
    case KeyAction::Pause: Take(PromptInput::PauseKey); break;
    }
}

void HandleWindowEvent(const SDL_WindowEvent& window) {
    switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: Take(PromptInput::FocusLost); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        if (GamePaused()) tapsHeldUntil = SDL_GetTicks64() + kTapsHeldAfterPause;
        Take(PromptInput::FocusBack);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        KeepWholeFrame();
        RememberWindowScale();
        // Passes redraw the window often enough; a paused game does not.
        if (GamePaused()) PresentWindow();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        if (GamePaused()) PresentWindow();
        break;
    default: break;
    }
}

void HandleControllerButton(uint8_t button) {
    if (button == SDL_CONTROLLER_BUTTON_START) {
        Take(PromptInput::Start);
    } else if (button == SDL_CONTROLLER_BUTTON_BACK) {
        Take(PromptInput::PauseKey);
    }
}

void HandleEvent(const SDL_Event& event) {
    eventTime = event.common.timestamp;
    switch (event.type) {
    case SDL_QUIT: Close(); break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
    case SDL_KEYDOWN: HandleKey(event.key); break;
    case SDL_MOUSEBUTTONDOWN:
        // Touches come as finger events; SDL's mouse copies of them are skipped.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            TapAtWindowPoint(event.button.x, event.button.y);
        }
        break;
    case SDL_FINGERDOWN: TapAtTouch(event.tfinger.x, event.tfinger.y); break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
        TakeControllerDevice(event);
        // The question names the controller's buttons while one is there.
        if (GamePaused()) PresentWindow();
        break;
    case SDL_CONTROLLERBUTTONDOWN: HandleControllerButton(event.cbutton.button); break;
    default: break;
    }
}

// One of the action's keys (rules/driving_keys.h) is held.
bool KeyboardDown(DrivingAction action) {
    const Uint8* state = SDL_GetKeyboardState(nullptr);
    for (const uint16_t usage : StartingSettings().keys.usages[action]) {
        if (usage != 0 && state[usage] != 0) return true;
    }
    return false;
}

bool ButtonDown(SDL_GameController* controller, SDL_GameControllerButton button) {
    return SDL_GameControllerGetButton(controller, button) != 0;
}

int16_t Axis(SDL_GameController* controller, SDL_GameControllerAxis axis) {
    return SDL_GameControllerGetAxis(controller, axis);
}

bool ControllerSteersLeft(SDL_GameController* controller) {
    return ButtonDown(controller, SDL_CONTROLLER_BUTTON_DPAD_LEFT) ||
           Axis(controller, SDL_CONTROLLER_AXIS_LEFTX) < -kStickThreshold;
}

bool ControllerSteersRight(SDL_GameController* controller) {
    return ButtonDown(controller, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) ||
           Axis(controller, SDL_CONTROLLER_AXIS_LEFTX) > kStickThreshold;
}

bool ControllerAccelerates(SDL_GameController* controller) {
    return ButtonDown(controller, SDL_CONTROLLER_BUTTON_A) ||
           Axis(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerThreshold;
}

bool ControllerRightShoulder(SDL_GameController* controller) {
    return ButtonDown(controller, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
}

// Watching, the right arrow or a controller's right shoulder held.
bool FasterHeld() {
    return SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_RIGHT] != 0 || AnyController(ControllerRightShoulder);
}

// The settings once they are due; an ending signal ends the game as the
// close button does, and the program ends by the signal once the game has
// (main.cpp), so that the trace ends on the recording's last pass.
void KeepOrEnd() {
    static bool ending = false;
    if (!GameMustEnd()) {
        KeepDueSettings();
    } else if (!ending) {
        ending = true;
        Close();
    }
}

// What the player and the window said since the last look, answered; the
// pause holds the game here. What changed is kept after the events are
// handled, so that a change and a signal that come together are both seen.
void AnswerInput() {
    if (GameWindow() != nullptr) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) HandleEvent(event);
        WatchFaster(FasterHeld());
        // Paused, the game waits here, inside its look at the message queue,
        // until the pause ends or the quit message comes.
        while (GamePaused()) {
            if (SDL_WaitEventTimeout(&event, kPausedWait) != 0) {
                HandleEvent(event);
            } else {
                PresentWindow();
            }
            KeepOrEnd();
        }
    }
    KeepOrEnd();
}

}  // namespace

void HostPollInput() {
    LookAtQueue();
    FollowRace();  // after the race frame of the pass before
    AnswerInput();
}

bool AnswerInputDuringWait() {
    const int32_t quitsBefore = quitsQueued;
    AnswerInput();
    return quitsQueued != quitsBefore;
}

// Each key's first answer in a pass holds for the pass (desktop_run.h).
bool HostKeyDown(int32_t virtualKey) {
    GamePasses& passes = RunPasses();
    if (virtualKey == kLandscapeLeftKey) {
        return passes.KeyDown(ScriptKey::SteerLeft, KeyboardDown(kSteerLeft) || AnyController(ControllerSteersLeft));
    }
    if (virtualKey == kLandscapeRightKey) {
        return passes.KeyDown(ScriptKey::SteerRight, KeyboardDown(kSteerRight) || AnyController(ControllerSteersRight));
    }
    if (virtualKey == kAccelerateKey) {
        return passes.KeyDown(ScriptKey::Accelerate, KeyboardDown(kAccelerate) || AnyController(ControllerAccelerates));
    }
    return false;
}
