#pragma once
// The keys that steer and accelerate, which the player may set in the
// settings file, each action's keys named in one line ("steer_left = Left
// A"; host/common/key_names.h has the names). Plain text handling, no SDL.
#include <cstdint>
#include <string>

#include "host/common/driving_keys.h"

// The action's name in the settings file: steer_left, steer_right, accelerate.
const char* DrivingSetting(DrivingAction action);

// One action's keys from the setting's value: names apart by spaces or
// commas, at most kKeysPerAction of them. The problem with them, and the
// keys left as they were, when a name is unknown, named twice, or one of
// the game's own keys (Enter, Escape, P, M, -, =, the keypad's Enter, - and
// +, F11); "" when they are read.
std::string ReadActionKeys(const std::string& value, uint16_t (&usages)[kKeysPerAction]);

// The value as the settings file writes it: the names apart by spaces.
std::string ActionKeysText(const uint16_t (&usages)[kKeysPerAction]);

// A key that two actions share: the problem ("" when there is none).
std::string SharedKeyProblem(const DrivingKeys& keys);

bool SameDrivingKeys(const DrivingKeys& a, const DrivingKeys& b);
