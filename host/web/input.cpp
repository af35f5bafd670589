#include "host/web/input.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <cstring>

#include "host/common/driving_keys.h"
#include "host/common/frame_layout.h"
#include "host/common/game_pause.h"
#include "host/common/host_keys.h"
#include "host/common/key_names.h"
#include "host/common/sound_output.h"
#include "host/recording/recorded_run.h"
#include "host/web/display.h"
#include "host/web/gamepads.h"
#include "host/web/overlay.h"
#include "host/web/result_notice.h"
#include "host/web/stored_level.h"
#include "host/web/timing.h"
#include "host/web/watched_lap.h"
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

// Taps are let go for a moment after a pause (host/common/host_keys.h).
double tapsHeldUntil = 0.0;

EM_JS(void, PageToggleFullscreen, (), { Module.page.toggleFullscreen(); });

bool Is(const char* code, const char* name) { return std::strcmp(code, name) == 0; }

// The action a key drives, the desktop's keys by their KeyboardEvent.code
// (host/common/key_names.h); kDrivingActions for none.
DrivingAction DrivingActionOf(const char* code) {
    for (int32_t action = 0; action < kDrivingActions; ++action) {
        for (const uint16_t usage : kDefaultDrivingKeys.usages[action]) {
            const KeyName* key = usage == 0 ? nullptr : KeyOfUsage(usage);
            if (key != nullptr && Is(code, key->webCode)) return static_cast<DrivingAction>(action);
        }
    }
    return kDrivingActions;
}

// Watching, Escape stops the recording at once, ending any pause.
void StopWatching() {
    EndPause();
    ShowPrompt(PauseState());
    if (RunPasses().Quit()) QueueQuit();
}

// The input by the rules of the pause and the question (host/common/
// game_pause.h), and of watching a recording (host/common/host_keys.h); a
// tap the game is to have goes to the display point (x, y) at its next look
// at its queue. The overlay shows the state the input leaves. No input
// quits: Escape on the title does nothing in the page.
void Take(PromptInput input, int32_t x, int32_t y) {
    if (RunPasses().Watching()) {
        switch (WhileWatching(input)) {
        case WatchedInput::AsLive: break;
        case WatchedInput::Nothing: return;
        case WatchedInput::Stops: StopWatching(); return;
        }
    }
    const PromptAction action = TakeInput(input, static_cast<uint64_t>(emscripten_get_now()));
    ShowPrompt(PauseState());
    if (action != PromptAction::Tap || pendingTapCount == kMaxPendingTaps) return;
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

// Softer, louder or the mute, by the keys or the sound button's panel.
void ChangeSoundLevel(KeyAction action) {
    SoundLevel level = CurrentSoundLevel();
    if (action == KeyAction::Softer) level = SofterSound(level);
    if (action == KeyAction::Louder) level = LouderSound(level);
    if (action == KeyAction::Mute) level.muted = !level.muted;
    SetSoundLevel(level);
    StoreSoundLevel(level);
    ShowSoundLevel(level);
}

// The host's keys by their KeyboardEvent.code: their places on the
// keyboard.
struct WebKey {
    const char* code;
    HostKey key;
};
constexpr WebKey kWebKeys[] = {
    {"Minus", HostKey::Minus},
    {"Equal", HostKey::Equals},
    {"NumpadSubtract", HostKey::KeypadMinus},
    {"NumpadAdd", HostKey::KeypadPlus},
    {"Escape", HostKey::Escape},
    {"F11", HostKey::F11},
    {"Enter", HostKey::Enter},
    {"NumpadEnter", HostKey::KeypadEnter},
    {"KeyP", HostKey::P},
    {"KeyM", HostKey::M},
};

HostKey KeyOf(const char* code) {
    for (const WebKey& key : kWebKeys) {
        if (Is(code, key.code)) return key.key;
    }
    return HostKey::Other;
}

// The desktop's keys beside the controls; true for a key handled, held
// down or not.
bool HandleKeyDown(const EmscriptenKeyboardEvent& key) {
    const KeyAction action = HostKeyAction(KeyOf(key.code), key.repeat, key.altKey);
    switch (action) {
    case KeyAction::None: return false;
    case KeyAction::Held: break;
    case KeyAction::Softer:
    case KeyAction::Louder:
    case KeyAction::Mute: ChangeSoundLevel(action); break;
    case KeyAction::FullScreen: PageToggleFullscreen(); break;
    case KeyAction::Escape: Take(PromptInput::Escape); break;
    case KeyAction::Enter: Take(PromptInput::Enter); break;
    case KeyAction::Pause: Take(PromptInput::PauseKey); break;
    }
    return true;
}

// Handled keys are kept from the page (no scrolling on arrows and Space, no
// browser full screen on F11).
EM_BOOL OnKey(int eventType, const EmscriptenKeyboardEvent* event, void*) {
    const bool down = eventType == EMSCRIPTEN_EVENT_KEYDOWN;
    const DrivingAction action = DrivingActionOf(event->code);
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
    ShowControllerConnected(look.connected);
    if (look.startPressed) Take(PromptInput::Start);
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
    // The pause holds the passes and the sound; Escape on the title does
    // nothing, as it leaves full screen in the browser.
    StartGamePause(GamePauseHost{false, SoundOutputOpen, HoldPasses, HoldSoundOutput});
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
    const bool leadingUp = LeadingUpToWatchedLap(NotedRaceResult());
    WatchFaster(leadingUp || rightArrowHeld || gamepadShoulderHeld);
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

extern "C" EMSCRIPTEN_KEEPALIVE void WebSoundButton(int action) {
    constexpr KeyAction kActions[] = {KeyAction::Mute, KeyAction::Softer, KeyAction::Louder};
    if (action >= 0 && action < 3) ChangeSoundLevel(kActions[action]);
}

extern "C" EMSCRIPTEN_KEEPALIVE void WebEndTitle() {
    if (!SoundOutputOpen() && RunPasses().Quit()) QueueQuit();
}
