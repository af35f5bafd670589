#pragma once
// How far a game controller's left stick or right trigger must move to count
// as pressed, on the desktop and in the browser page alike, so that a stick
// at rest never steers: of kAxisFull, SDL's full travel of an axis (the
// page's Gamepad API counts from 0 to 1 instead). Plain data.
#include <cstdint>

constexpr int16_t kAxisFull = 32767;
constexpr int16_t kStickThreshold = 12000;
constexpr int16_t kTriggerThreshold = 8000;
