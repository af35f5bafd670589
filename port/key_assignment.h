#pragma once
// The virtual-key codes the platform hands the game: the default keys of a
// device held in landscape, as GXGetDefaultKeys(GX_LANDSCAPEKEYS) reports
// them, and the fixed code the game reads for accelerating. Turned to
// landscape, the hardware key the player sees as "left" is the one that is
// "down" in portrait, and "right" is "up". The hosts map their keyboards and
// controllers onto these codes.
#include "port/wince.h"

constexpr int32_t kLandscapeLeftKey = VK_DOWN;
constexpr int32_t kLandscapeRightKey = VK_UP;
constexpr int32_t kAccelerateKey = VK_LWIN;
