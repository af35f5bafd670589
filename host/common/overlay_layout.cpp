/*
 * Sizes a box to its longest line, places it in the frame and gives each line's start inside it.
 * PlaceOverlayLines must come first: the line functions read the pixel, margin and line height it
 * settled on, and its pixel may be smaller than the one asked for. Nothing is kept between calls.
 */
#include "host/common/overlay_layout.h"

#include <algorithm>

#include "host/common/frame_layout.h"
#include "host/common/overlay_font.h"

namespace {

constexpr int32_t kMargin = 4;            // dots around the text, where there is room
constexpr int32_t kLineGap = 4;           // dots between lines
constexpr int32_t kBelowHudGap = 4;       // frame pixels between the panel and a box under it
constexpr int32_t kTitleNameBottom = 72;  // the title picture's name and its chequered bar are above
constexpr int32_t kTitleButtonTop = 204;  // its start button is below

}  // namespace

OverlayBox PlaceOverlayLines(const char* const* lines, int32_t count, OverlayPlace place, int32_t pixel) {
    int32_t width = 0;
    for (int32_t i = 0; i < count; ++i) width = std::max(width, TextWidth(lines[i]));
    // Leaves a dot clear on each side of the longest line. The drop to one comes before any
    // scaling, so every size below follows it.
    if (width * pixel + 2 * pixel > kFrameWidth) pixel = 1;
    OverlayBox box{};
    box.pixel = pixel;
    // Half the spare dots, capped, then scaled to frame pixels; the 0 keeps the margin from going
    // negative under an overlong line.
    box.margin = std::clamp((kFrameWidth / pixel - width) / 2, 0,
                            place == OverlayPlace::Centre || place == OverlayPlace::BelowHud ? kMargin : 2) *
                 pixel;
    box.lineHeight = (kGlyphHeight + kLineGap) * pixel;
    box.width = width * pixel + 2 * box.margin;
    // No gap follows the last line: one line at pixel 2 with margin 8 gives 22 - 8 + 16 = 30.
    box.height = count * box.lineHeight - kLineGap * pixel + 2 * box.margin;
    switch (place) {
    case OverlayPlace::Centre:
        box.x = (kFrameWidth - box.width) / 2;
        box.y = (kFrameHeight - box.height) / 2;
        break;
    case OverlayPlace::Title:
        box.x = (kFrameWidth - box.width) / 2;
        box.y = kTitleNameBottom;
        break;
    case OverlayPlace::TitleFoot:
        box.x = (kFrameWidth - box.width) / 2;
        // Measured from the box's bottom, so more lines grow it upwards, away from the button.
        box.y = kTitleButtonTop - box.height - 2;
        break;
    case OverlayPlace::BelowHud:
        box.x = (kFrameWidth - box.width) / 2;
        box.y = kHudBottom + kBelowHudGap;
        break;
    case OverlayPlace::Corner:
        box.x = kBelowHudGap;
        box.y = kHudBottom + kBelowHudGap;
        break;
    case OverlayPlace::WatchCorner:
        box.x = kFrameWidth - kBelowHudGap - box.width;
        box.y = kHudBottom + kBelowHudGap;
        break;
    }
    return box;
}

int32_t OverlayLineX(const OverlayBox& box, const char* line, bool centred) {
    return centred ? box.x + (box.width - TextWidth(line) * box.pixel) / 2 : box.x + box.margin;
}

int32_t OverlayLineY(const OverlayBox& box, int32_t index) { return box.y + box.margin + index * box.lineHeight; }
