// The desktop overlay's layer over the window: every pixel of the window,
// frame or black border, lies in the layer pixel of the frame pixel it
// shows, so that the layer magnified is the overlay drawn into the window.
#include "host/desktop/rules/overlay_layer.h"

#include <gtest/gtest.h>

namespace {

// The frame pixel that window pixel `at` shows along one side, counted from
// the frame's corner (negative before it).
int32_t FramePixel(int32_t at, int32_t frameAt, int32_t scale) {
    const int32_t from = at - frameAt;
    return from >= 0 ? from / scale : -((-from + scale - 1) / scale);
}

TEST(OverlayLayer, EveryWindowPixelLiesInTheLayerPixelOfItsFramePixel) {
    struct Case {
        int32_t width, height;
    };
    const Case cases[] = {
        {320, 240},    // the frame alone
        {960, 720},    // three times, no border
        {959, 719},    // twice, an odd border
        {1000, 800},   // three times, a border that is no whole frame pixel
        {1920, 1080},  // full screen, four times
        {1281, 961},   // one pixel more than four times
        {100, 100},    // smaller than the frame: cut
        {321, 100},
    };
    for (const Case& c : cases) {
        const FrameLayout layout = FitFrame(c.width, c.height);
        const OverlayLayer layer = PlaceOverlayLayer(layout, c.width, c.height);
        EXPECT_LE(layer.windowX, 0) << c.width << "x" << c.height;
        EXPECT_LE(layer.windowY, 0) << c.width << "x" << c.height;
        EXPECT_GE(layer.windowX + layer.width * layout.scale, c.width) << c.width << "x" << c.height;
        EXPECT_GE(layer.windowY + layer.height * layout.scale, c.height) << c.width << "x" << c.height;
        // Not a layer pixel more than the window needs.
        EXPECT_GT(layer.windowX + layout.scale, 0) << c.width << "x" << c.height;
        EXPECT_LT(layer.windowX + (layer.width - 1) * layout.scale, c.width) << c.width << "x" << c.height;
        for (int32_t x = 0; x < c.width; ++x) {
            const int32_t inLayer = (x - layer.windowX) / layout.scale;
            ASSERT_EQ(inLayer - layer.frameX, FramePixel(x, layout.x, layout.scale)) << c.width << " x " << x;
        }
        for (int32_t y = 0; y < c.height; ++y) {
            const int32_t inLayer = (y - layer.windowY) / layout.scale;
            ASSERT_EQ(inLayer - layer.frameY, FramePixel(y, layout.y, layout.scale)) << c.height << " y " << y;
        }
    }
}

TEST(OverlayLayer, AWindowOfTheFrameIsTheFrame) {
    const OverlayLayer layer = PlaceOverlayLayer(FitFrame(640, 480), 640, 480);
    EXPECT_EQ(layer.width, kFrameWidth);
    EXPECT_EQ(layer.height, kFrameHeight);
    EXPECT_EQ(layer.frameX, 0);
    EXPECT_EQ(layer.frameY, 0);
    EXPECT_EQ(layer.windowX, 0);
    EXPECT_EQ(layer.windowY, 0);
}

}  // namespace
