#include "platform/web/input.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <cstring>

#include "platform/frame_layout.h"
#include "platform/host.h"
#include "platform/key_assignment.h"
#include "platform/message_queue.h"
#include "platform/web/audio.h"
#include "platform/web/display.h"
#include "platform/web/gamepads.h"
#include "platform/web/overlay.h"
#include "platform/web/pause.h"
#include "platform/web/stored_level.h"

namespace {

constexpr char kCanvas[] = "#screen";

enum Control { kSteerLeft, kSteerRight, kAccelerate, kControlCount };

bool keyHeld[kControlCount] = {};
bool touchHeld[kControlCount] = {};
bool gamepadHeld[kControlCount] = {};

// Controllers are looked at this often, paused or not (Back ends a pause).
constexpr double kGamepadLookInterval = 16.0;  // milliseconds

// Taps and the quit since the game's last look at its queue.
struct Tap {
    int32_t x;
    int32_t y;
};
constexpr int32_t kMaxPendingTaps = 16;
Tap pendingTaps[kMaxPendingTaps];
int32_t pendingTapCount = 0;
bool quitPending = false;

// A click that gives the page its focus back ends a pause; it is not a tap
// too (one would end the race). Clicks that close after a pause are let go.
constexpr double kTapsHeldAfterPause = 300.0;  // milliseconds
double tapsHeldUntil = 0.0;

EM_JS(void, PageToggleFullscreen, (), { Module.page.toggleFullscreen(); });

bool Is(const char* code, const char* name) { return std::strcmp(code, name) == 0; }

// The control a key stands for, or kControlCount for none.
Control KeyControl(const char* code) {
    if (Is(code, "ArrowLeft")) return kSteerLeft;
    if (Is(code, "ArrowRight")) return kSteerRight;
    if (Is(code, "ArrowUp") || Is(code, "Space")) return kAccelerate;
    return kControlCount;
}

bool TapsHeld() { return GamePaused() || emscripten_get_now() < tapsHeldUntil; }

void TapAtDisplayPoint(int32_t x, int32_t y) {
    if (pendingTapCount == kMaxPendingTaps || TapsHeld()) return;
    pendingTaps[pendingTapCount++] = Tap{x, y};
}

// A point of the canvas, in CSS pixels from its top-left corner.
void TapAtCanvasPoint(double x, double y) {
    int32_t displayX = 0;
    int32_t displayY = 0;
    CanvasPointToDisplay(x, y, displayX, displayY);
    TapAtDisplayPoint(displayX, displayY);
}

// P or Back: pause, or end the pause there is.
void TogglePause() {
    if (!ResumeGame(PauseCause::Player)) PauseGame(PauseCause::Player);
}

// The quit message ends a pause too, so that the game can go.
void Quit() {
    ResumeGame(PauseCause::Player);
    quitPending = true;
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
        if (!key.repeat) Quit();
    } else if (Is(code, "F11") || ((Is(code, "Enter") || Is(code, "NumpadEnter")) && key.altKey)) {
        if (!key.repeat) PageToggleFullscreen();
    } else if (Is(code, "KeyP")) {
        if (!key.repeat) TogglePause();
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
    const Control control = KeyControl(event->code);
    if (control != kControlCount) {
        keyHeld[control] = down;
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
    if (look.startPressed) TapAtDisplayPoint(kDisplayWidth / 2, kDisplayHeight / 2);
    if (look.backPressed) TogglePause();
}

// Losing the focus pauses the race, as on the desktop; nothing stays held.
EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void*) {
    for (bool& held : keyHeld) held = false;
    for (bool& held : touchHeld) held = false;
    PauseGame(PauseCause::Focus);
    return false;
}

EM_BOOL OnFocus(int, const EmscriptenFocusEvent*, void*) {
    if (GamePaused()) tapsHeldUntil = emscripten_get_now() + kTapsHeldAfterPause;
    ResumeGame(PauseCause::Focus);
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
    if (control >= 0 && control < kControlCount) touchHeld[control] = down != 0;
}

void HostPollInput() {
    for (int32_t i = 0; i < pendingTapCount; ++i) QueueTap(pendingTaps[i].x, pendingTaps[i].y);
    pendingTapCount = 0;
    if (quitPending) PostQuitMessage(1);
    quitPending = false;
}

bool HostKeyDown(int32_t virtualKey) {
    Control control = kControlCount;
    if (virtualKey == kLandscapeLeftKey) control = kSteerLeft;
    if (virtualKey == kLandscapeRightKey) control = kSteerRight;
    if (virtualKey == kAccelerateKey) control = kAccelerate;
    return control != kControlCount && (keyHeld[control] || touchHeld[control] || gamepadHeld[control]);
}

extern "C" EMSCRIPTEN_KEEPALIVE void WebTogglePause() { TogglePause(); }
