// The scale a new desktop window opens at, in the screen's pixels, and
// whether it must open full screen.
#include "host/desktop/rules/window_scale.h"

#include <gtest/gtest.h>

namespace {

// Works out scale and full screen from the scale asked for (0 for none) and the room on the
// desktop (0 x 0 for unknown). A scale asked for is lowered until the window fits; unasked, the
// scale does not go below 2, even where that is too large.
TEST(WindowScale, AskedForUnlessTooLargeOtherwiseTheLargestThatFits) {
    struct Case {
        const char* name;
        int32_t asked;
        int32_t width;
        int32_t height;
        WindowScale expected;
    };
    // On 1280 x 992 scale 4 takes 1280 x 960 and fits, while on 3840 x 1000 scale 5 would need
    // 1200 rows and drops to 4. Full screen depends on one whole frame fitting, not on the scale:
    // 320 x 240 gives a window, 320 x 208 does not.
    const Case cases[] = {
        {"none asked: the largest that fits", 0, 1280, 992, {4, false, false}},
        {"none asked, a small desktop: still 2", 0, 400, 300, {2, false, false}},
        {"none asked, the desktop unknown", 0, 0, 0, {2, false, false}},
        {"asked, fits", 3, 1280, 992, {3, false, false}},
        {"asked, fits exactly", 4, 1280, 960, {4, false, false}},
        {"asked, too large: lowered", 10, 1280, 992, {4, true, false}},
        {"asked, too tall for a wide desktop", 5, 3840, 1000, {4, true, false}},
        {"one frame fits exactly: a window", 0, 320, 240, {2, false, false}},
        // No window of a whole frame fits: full screen.
        {"asked, nothing fits: 1", 2, 300, 200, {1, true, true}},
        {"none asked, a screen of 240 x 320", 0, 240, 288, {2, false, true}},
        {"none asked, a screen of 320 x 240", 0, 320, 208, {2, false, true}},
        {"asked, the desktop unknown", 10, 0, 0, {10, false, false}},
    };
    for (const Case& c : cases) {
        const WindowScale chosen = ChooseWindowScale(c.asked, c.width, c.height);
        EXPECT_EQ(chosen.scale, c.expected.scale) << c.name;
        EXPECT_EQ(chosen.lowered, c.expected.lowered) << c.name;
        EXPECT_EQ(chosen.fullscreen, c.expected.fullscreen) << c.name;
    }
}

}  // namespace
