#include "platform/web/input.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstring>

#include "platform/host.h"
#include "platform/key_assignment.h"
#include "platform/message_queue.h"
#include "platform/web/display.h"

namespace {

constexpr char kCanvas[] = "#screen";

enum Control { kSteerLeft, kSteerRight, kAccelerate, kControlCount };

bool keyHeld[kControlCount] = {};
bool touchHeld[kControlCount] = {};

// Taps and the quit since the game's last look at its queue.
struct Tap {
    int32_t x;
    int32_t y;
};
constexpr int32_t kMaxPendingTaps = 16;
Tap pendingTaps[kMaxPendingTaps];
int32_t pendingTapCount = 0;
bool quitPending = false;

// The control a key stands for, or kControlCount for none.
Control KeyControl(const char* code) {
    if (std::strcmp(code, "ArrowLeft") == 0) return kSteerLeft;
    if (std::strcmp(code, "ArrowRight") == 0) return kSteerRight;
    if (std::strcmp(code, "ArrowUp") == 0 || std::strcmp(code, "Space") == 0) return kAccelerate;
    return kControlCount;
}

// A point of the canvas, in CSS pixels from its top-left corner.
void TapAtCanvasPoint(int32_t x, int32_t y) {
    if (pendingTapCount == kMaxPendingTaps) return;
    const FrameLayout canvas{CanvasLayout().scale, 0, 0};
    Tap& tap = pendingTaps[pendingTapCount++];
    AreaPointToDisplay(canvas, x, y, tap.x, tap.y);
}

// Handled keys are kept from the page (no scrolling on arrows and Space).
EM_BOOL OnKey(int eventType, const EmscriptenKeyboardEvent* event, void*) {
    const bool down = eventType == EMSCRIPTEN_EVENT_KEYDOWN;
    if (std::strcmp(event->code, "Escape") == 0) {
        if (down && !event->repeat) quitPending = true;
        return true;
    }
    const Control control = KeyControl(event->code);
    if (control == kControlCount) return false;
    keyHeld[control] = down;
    return true;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void*) {
    for (bool& held : keyHeld) held = false;
    for (bool& held : touchHeld) held = false;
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
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, OnKey);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, OnBlur);
    emscripten_set_mousedown_callback(kCanvas, nullptr, false, OnMouseDown);
    emscripten_set_touchstart_callback(kCanvas, nullptr, false, OnTouchStart);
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
    return control != kControlCount && (keyHeld[control] || touchHeld[control]);
}
