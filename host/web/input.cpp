#include "host/web/input.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <cstring>

#include "host/common/driving_keys.h"
#include "host/common/frame_layout.h"
#include "host/common/key_names.h"
#include "host/recording/recorded_run.h"
#include "host/web/audio.h"
#include "host/web/display.h"
#include "host/web/gamepads.h"
#include "host/web/overlay.h"
#include "host/web/pause.h"
#include "host/web/stored_level.h"
#include "port/host.h"
#include "port/key_assignment.h"
#include "port/message_queue.h"

namespace {

constexpr char kCanvas[] = "#screen";

bool keyHeld[kDrivingActions] = {};
bool touchHeld[kDrivingActions] = {};
bool gamepadHeld[kDrivingActions] = {};
bool rightArrowHeld = false;
bool gamepadShoulderHeld = false;

// Controllers are looked at this often, paused or not (Back ends a pause).
constexpr double kGamepadLookInterval = 16.0;  // milliseconds

// The taps the game is to have since its last look at its queue.
struct Tap {
    int32_t x;
    int32_t y;
};
constexpr int32_t kMaxPendingTaps = 16;
Tap pendingTaps[kMaxPendingTaps];
int32_t pendingTapCount = 0;

// A click that gives the page its focus back ends a pause; it is not a tap
// too (one would ask to end the race). Clicks that close after a pause are
// let go.
constexpr double kTapsHeldAfterPause = 300.0;  // milliseconds
double tapsHeldUntil = 0.0;

EM_JS(void, PageToggleFullscreen, (), { Module.page.toggleFullscreen(); });

bool Is(const char* code, const char* name) { return std::strcmp(code, name) == 0; }

// The action a key drives, the desktop's keys by their KeyboardEvent.code
// (host/common/key_names.h); kDrivingActions for none.
DrivingAction KeyAction(const char* code) {
    for (int32_t action = 0; action < kDrivingActions; ++action) {
        for (const uint16_t usage : kDefaultDrivingKeys.usages[action]) {
            const KeyName* key = usage == 0 ? nullptr : KeyOfUsage(usage);
            if (key != nullptr && Is(code, key->webCode)) return static_cast<DrivingAction>(action);
        }
    }
    return kDrivingActions;
}

// Watching a recording, the game's taps come from it: the player's taps,
// Enter and Start do nothing, and Escape stops at once.
bool TakenByWatching(PromptInput input) {
    if (!RunPasses().Watching()) return false;
    switch (input) {
    case PromptInput::Escape:
        EndPause();
        if (RunPasses().Quit()) QueueQuit();
        return true;
    case PromptInput::Tap:
    case PromptInput::Enter: return true;
    default: return false;
    }
}

// The input by the rules of the pause and the question (pause.h); a tap
// the game is to have goes to the display point (x, y) at its next look at
// its queue. No input quits: Escape on the title does nothing in the page.
void Take(PromptInput input, int32_t x, int32_t y) {
    if (TakenByWatching(input)) return;
    if (TakeInput(input) != PromptAction::Tap || pendingTapCount == kMaxPendingTaps) return;
    pendingTaps[pendingTapCount++] = Tap{x, y};
}

// A tap without a place of its own (Enter, a controller's Start) is one in
// the middle of the display.
void Take(PromptInput input) { Take(input, kDisplayWidth / 2, kDisplayHeight / 2); }

// A point of the canvas, in CSS pixels from its top-left corner.
void TapAtCanvasPoint(double x, double y) {
    if (emscripten_get_now() < tapsHeldUntil) return;
    int32_t displayX = 0;
    int32_t displayY = 0;
    CanvasPointToDisplay(x, y, displayX, displayY);
    Take(PromptInput::Tap, displayX, displayY);
}

void ChangeSoundLevel(SoundLevel level) {
    SetSoundLevel(level);
    StoreSoundLevel(level);
    ShowSoundLevel(level);
}

// The desktop's keys beside the controls; true for a key handled.
bool HandleKeyDown(const EmscriptenKeyboardEvent& key) {
    const char* code = key.code;
    SoundLevel level = CurrentSoundLevel();
    // Volume steps repeat while the key is held; the rest do not.
    if (Is(code, "Minus") || Is(code, "NumpadSubtract")) {
        ChangeSoundLevel(SofterSound(level));
    } else if (Is(code, "Equal") || Is(code, "NumpadAdd")) {
        ChangeSoundLevel(LouderSound(level));
    } else if (Is(code, "Escape")) {
        if (!key.repeat) Take(PromptInput::Escape);
    } else if (Is(code, "F11") || ((Is(code, "Enter") || Is(code, "NumpadEnter")) && key.altKey)) {
        if (!key.repeat) PageToggleFullscreen();
    } else if (Is(code, "Enter") || Is(code, "NumpadEnter")) {
        if (!key.repeat) Take(PromptInput::Enter);
    } else if (Is(code, "KeyP")) {
        if (!key.repeat) Take(PromptInput::PauseKey);
    } else if (Is(code, "KeyM")) {
        level.muted = !level.muted;
        if (!key.repeat) ChangeSoundLevel(level);
    } else {
        return false;
    }
    return true;
}

// Handled keys are kept from the page (no scrolling on arrows and Space, no
// browser full screen on F11).
EM_BOOL OnKey(int eventType, const EmscriptenKeyboardEvent* event, void*) {
    const bool down = eventType == EMSCRIPTEN_EVENT_KEYDOWN;
    const DrivingAction action = KeyAction(event->code);
    if (Is(event->code, "ArrowRight")) rightArrowHeld = down;
    if (action != kDrivingActions) {
        keyHeld[action] = down;
        return true;
    }
    return down && HandleKeyDown(*event);
}

// Start is a tap at the display's centre, as on the desktop.
void LookAtGamepadsNow(void*) {
    const GamepadLook look = LookAtGamepads();
    gamepadHeld[kSteerLeft] = look.steerLeft;
    gamepadHeld[kSteerRight] = look.steerRight;
    gamepadHeld[kAccelerate] = look.accelerate;
    gamepadShoulderHeld = look.rightShoulder;
    if (look.startPressed) Take(PromptInput::Tap);
    if (look.backPressed) Take(PromptInput::PauseKey);
}

// Losing the focus pauses the race, as on the desktop; nothing stays held.
EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void*) {
    for (bool& held : keyHeld) held = false;
    for (bool& held : touchHeld) held = false;
    rightArrowHeld = false;
    Take(PromptInput::FocusLost);
    return false;
}

EM_BOOL OnFocus(int, const EmscriptenFocusEvent*, void*) {
    if (GamePaused()) tapsHeldUntil = emscripten_get_now() + kTapsHeldAfterPause;
    Take(PromptInput::FocusBack);
    return false;
}

EM_BOOL OnMouseDown(int, const EmscriptenMouseEvent* event, void*) {
    if (event->button != 0) return false;
    TapAtCanvasPoint(event->targetX, event->targetY);
    return true;
}

// Every new finger is a tap; kept from the page so that no mouse click
// follows it.
EM_BOOL OnTouchStart(int, const EmscriptenTouchEvent* event, void*) {
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (touch.isChanged) TapAtCanvasPoint(touch.targetX, touch.targetY);
    }
    return true;
}

}  // namespace

void ListenForInput() {
    SetSoundLevel(StoredSoundLevel());
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, OnKey);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, OnBlur);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, OnFocus);
    emscripten_set_mousedown_callback(kCanvas, nullptr, false, OnMouseDown);
    emscripten_set_touchstart_callback(kCanvas, nullptr, false, OnTouchStart);
    emscripten_set_interval(LookAtGamepadsNow, kGamepadLookInterval, nullptr);
}

extern "C" EMSCRIPTEN_KEEPALIVE void WebHoldControl(int control, int down) {
    if (control >= 0 && control < kDrivingActions) touchHeld[control] = down != 0;
}

// The game's look at its queue begins its pass (host/recording/
// recorded_run.h); a tap beyond the pass's one waits for the next.
void HostPollInput() {
    LookAtQueue();
    WatchFaster(rightArrowHeld || gamepadShoulderHeld);
    for (int32_t i = 0; i < pendingTapCount; ++i) {
        if (RunPasses().Tap()) QueueTap(pendingTaps[i].x, pendingTaps[i].y);
    }
    pendingTapCount = 0;
}

// Each key's first answer in a pass holds for the pass.
bool HostKeyDown(int32_t virtualKey) {
    const auto held = [](DrivingAction action) { return keyHeld[action] || touchHeld[action] || gamepadHeld[action]; };
    if (virtualKey == kLandscapeLeftKey) return RunPasses().KeyDown(ScriptKey::SteerLeft, held(kSteerLeft));
    if (virtualKey == kLandscapeRightKey) return RunPasses().KeyDown(ScriptKey::SteerRight, held(kSteerRight));
    if (virtualKey == kAccelerateKey) return RunPasses().KeyDown(ScriptKey::Accelerate, held(kAccelerate));
    return false;
}

extern "C" EMSCRIPTEN_KEEPALIVE void WebPauseButton() { Take(PromptInput::PauseKey); }

extern "C" EMSCRIPTEN_KEEPALIVE void WebEndTitle() {
    if (!SoundOutputOpen() && RunPasses().Quit()) QueueQuit();
}
