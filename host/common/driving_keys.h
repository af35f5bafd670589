#pragma once
// The keys that steer and accelerate by default, on the desktop and in the
// browser page alike: the arrows and Space, and beside them the keys under
// the left hand. Keys are USB HID usages (SDL's scancodes; host/common/
// key_names.h has their names and the browser's codes). Plain data.
#include <cstdint>

enum DrivingAction : int32_t { kSteerLeft, kSteerRight, kAccelerate, kDrivingActions };

constexpr int32_t kKeysPerAction = 4;

// Each action's keys as USB HID usages, which are SDL's scancodes; 0 where
// there is none.
struct DrivingKeys {
    uint16_t usages[kDrivingActions][kKeysPerAction];
};

// Beside the arrows and Space, the keys under the left hand: A, D and W.
constexpr uint16_t kLeftArrow = 80;
constexpr uint16_t kRightArrow = 79;
constexpr uint16_t kUpArrow = 82;
constexpr uint16_t kSpaceBar = 44;
constexpr uint16_t kKeyA = 4;
constexpr uint16_t kKeyD = 7;
constexpr uint16_t kKeyW = 26;
constexpr DrivingKeys kDefaultDrivingKeys{{{kLeftArrow, kKeyA}, {kRightArrow, kKeyD}, {kUpArrow, kSpaceBar, kKeyW}}};
