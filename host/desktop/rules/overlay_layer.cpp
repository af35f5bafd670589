#include "host/desktop/rules/overlay_layer.h"

namespace {

// a / b rounded down, for any a and b > 0.
int32_t FloorDivide(int32_t a, int32_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

OverlayLayer PlaceOverlayLayer(const FrameLayout& layout, int32_t windowWidth, int32_t windowHeight) {
    // The frame pixels (counted from the frame's corner, negative left of
    // and above it) that the window's first and last pixels show.
    const int32_t firstX = FloorDivide(-layout.x, layout.scale);
    const int32_t firstY = FloorDivide(-layout.y, layout.scale);
    const int32_t lastX = FloorDivide(windowWidth - 1 - layout.x, layout.scale);
    const int32_t lastY = FloorDivide(windowHeight - 1 - layout.y, layout.scale);
    OverlayLayer layer{};
    layer.width = lastX - firstX + 1;
    layer.height = lastY - firstY + 1;
    layer.frameX = -firstX;
    layer.frameY = -firstY;
    layer.windowX = layout.x + firstX * layout.scale;
    layer.windowY = layout.y + firstY * layout.scale;
    return layer;
}
