#pragma once
// Where the desktop draws its overlay (overlay.h) before it goes on the
// screen: into a layer of one pixel a frame pixel that covers the whole
// window, the frame's place in it and the black around it, so that the
// overlay's boxes stand where they stood when drawn into the window, also
// where one reaches past the frame. Magnified by the frame's scale, the
// layer's pixels lie exactly on the frame's. Plain arithmetic, no SDL.
#include <cstdint>

#include "host/common/frame_layout.h"

struct OverlayLayer {
    int32_t width;  // frame pixels
    int32_t height;
    int32_t frameX;  // where the frame's top-left pixel is in the layer
    int32_t frameY;
    int32_t windowX;  // where the layer's top-left pixel goes in the window, magnified
    int32_t windowY;  // (at or above and left of the window's corner)
};

// The layer over a window of the given size in the screen's pixels, whose
// frame is at `layout`.
OverlayLayer PlaceOverlayLayer(const FrameLayout& layout, int32_t windowWidth, int32_t windowHeight);
