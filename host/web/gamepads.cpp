#include "host/web/gamepads.h"

#include <emscripten/html5.h>

#include <cstring>

#include "host/common/controller_thresholds.h"

namespace {

// The standard mapping's buttons and axes.
constexpr int kButtonA = 0;
constexpr int kRightShoulder = 5;
constexpr int kRightTrigger = 7;
constexpr int kButtonBack = 8;
constexpr int kButtonStart = 9;
constexpr int kPadLeft = 14;
constexpr int kPadRight = 15;
constexpr int kLeftStickX = 0;

// How far the stick or the trigger must move to count, as on the desktop,
// on the Gamepad API's scale of 0 to 1.
constexpr double kStickFraction = static_cast<double>(kStickThreshold) / kAxisFull;
constexpr double kTriggerFraction = static_cast<double>(kTriggerThreshold) / kAxisFull;

constexpr int kMaxGamepads = 8;
bool startWasDown[kMaxGamepads] = {};
bool backWasDown[kMaxGamepads] = {};
// A button held as the game starts (the Start that started it again from
// the end notice) is no press: the first look only notes the buttons.
bool lookedBefore = false;

bool Pressed(const EmscriptenGamepadEvent& pad, int button) {
    return button < pad.numButtons && pad.digitalButton[button] != 0;
}

double Axis(const EmscriptenGamepadEvent& pad, int axis) { return axis < pad.numAxes ? pad.axis[axis] : 0.0; }

}  // namespace

GamepadLook LookAtGamepads() {
    GamepadLook look{};
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return look;
    const int count = emscripten_get_num_gamepads();
    for (int index = 0; index < kMaxGamepads; ++index) {
        EmscriptenGamepadEvent pad{};
        const bool present = index < count && emscripten_get_gamepad_status(index, &pad) == EMSCRIPTEN_RESULT_SUCCESS &&
                             pad.connected && std::strcmp(pad.mapping, "standard") == 0;
        const bool start = present && Pressed(pad, kButtonStart);
        const bool back = present && Pressed(pad, kButtonBack);
        look.startPressed = look.startPressed || (lookedBefore && start && !startWasDown[index]);
        look.backPressed = look.backPressed || (lookedBefore && back && !backWasDown[index]);
        startWasDown[index] = start;
        backWasDown[index] = back;
        if (!present) continue;
        look.connected = true;
        look.steerLeft = look.steerLeft || Pressed(pad, kPadLeft) || Axis(pad, kLeftStickX) < -kStickFraction;
        look.steerRight = look.steerRight || Pressed(pad, kPadRight) || Axis(pad, kLeftStickX) > kStickFraction;
        look.rightShoulder = look.rightShoulder || Pressed(pad, kRightShoulder);
        look.accelerate = look.accelerate || Pressed(pad, kButtonA) ||
                          (kRightTrigger < pad.numButtons && pad.analogButton[kRightTrigger] > kTriggerFraction);
    }
    lookedBefore = true;
    return look;
}
