#include "host/desktop/rules/window_scale.h"

#include "host/common/frame_layout.h"

WindowScale ChooseWindowScale(int32_t asked, int32_t desktopWidth, int32_t desktopHeight) {
    if (asked == 0) return WindowScale{StartScale(desktopWidth, desktopHeight), false};
    if (desktopWidth <= 0 || desktopHeight <= 0) return WindowScale{asked, false};
    const int32_t fits = FitFrame(desktopWidth, desktopHeight).scale;
    return asked > fits ? WindowScale{fits, true} : WindowScale{asked, false};
}
