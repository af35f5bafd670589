/*
 * Checks the scale asked for against the desktop's size, and flags full screen separately.
 */
#include "host/desktop/rules/window_scale.h"

#include "host/common/frame_layout.h"

WindowScale ChooseWindowScale(int32_t asked, int32_t desktopWidth, int32_t desktopHeight) {
    const bool known = desktopWidth > 0 && desktopHeight > 0;
    // Without `known`, a 0 x 0 desktop would count as too small and open full screen.
    const bool tooSmall = known && (desktopWidth < kFrameWidth || desktopHeight < kFrameHeight);
    if (asked == 0) return WindowScale{StartScale(desktopWidth, desktopHeight), false, tooSmall};
    if (!known) return WindowScale{asked, false, false};
    const int32_t fits = FitFrame(desktopWidth, desktopHeight).scale;
    return asked > fits ? WindowScale{fits, true, tooSmall} : WindowScale{asked, false, tooSmall};
}
