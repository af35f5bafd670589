// Where a host's window puts the display, the turn back to upright and the
// widening to 8-bit RGBA a canvas takes.
#include "host/common/frame_layout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gfx/back_buffer.h"
#include "host/common/display_memory.h"
#include "port/host.h"
#include "tests/support/game_fixture.h"

namespace {

TEST(FitFrame, LargestWholeScaleCentredOnBlack) {
    struct Case {
        int32_t width, height;
        FrameLayout expected;
    };
    const Case cases[] = {
        {320, 240, {1, 0, 0, false}},
        {640, 480, {2, 0, 0, false}},
        {959, 719, {2, 159, 119, false}},   // one pixel short of x3 both ways
        {1280, 1024, {4, 0, 32, false}},    // bars above and below
        {1920, 1080, {4, 320, 60, false}},  // bars all round
        {1000, 480, {2, 180, 0, false}},    // wide window: the height decides
        {640, 2000, {2, 0, 760, false}},    // tall window: the width decides
        {100, 100, {1, -110, -70, false}},  // smaller than the frame: x1, cut evenly
        {300, 300, {1, -10, 30, false}},    // too narrow both ways: upright, cut
        // Too narrow upright, the handheld's own picture fits: turned.
        {240, 320, {1, 0, 0, true}},
        {250, 400, {1, 5, 40, true}},
        {480, 640, {1, 80, 200, false}},  // x1 upright fits: upright, though x2 turned would
        {319, 700, {1, 39, 190, true}},
        {320, 320, {1, 0, 40, false}},  // upright fits: never turned
        {480, 2000, {1, 80, 880, false}},
    };
    for (const Case& c : cases) {
        const FrameLayout layout = FitFrame(c.width, c.height);
        EXPECT_EQ(layout.scale, c.expected.scale) << c.width << "x" << c.height;
        EXPECT_EQ(layout.x, c.expected.x) << c.width << "x" << c.height;
        EXPECT_EQ(layout.y, c.expected.y) << c.width << "x" << c.height;
        EXPECT_EQ(layout.turned, c.expected.turned) << c.width << "x" << c.height;
    }
}

TEST(StartScale, LargestThatFitsButAtLeastTwo) {
    EXPECT_EQ(StartScale(1920, 1016), 4);
    EXPECT_EQ(StartScale(1280, 960), 4);
    EXPECT_EQ(StartScale(1366, 704), 2);
    EXPECT_EQ(StartScale(2560, 1376), 5);
    EXPECT_EQ(StartScale(640, 400), 2);  // too small for x2: x2 all the same
    EXPECT_EQ(StartScale(0, 0), 2);      // desktop size unknown
}

// A point of the area and the display pixel it shows.
struct PointCase {
    int32_t areaX, areaY, displayX, displayY;
};

void ExpectPointsShow(const FrameLayout& layout, const std::vector<PointCase>& cases) {
    for (const PointCase& c : cases) {
        int32_t displayX = -1;
        int32_t displayY = -1;
        AreaPointToDisplay(layout, c.areaX, c.areaY, displayX, displayY);
        EXPECT_EQ(displayX, c.displayX) << c.areaX << "," << c.areaY;
        EXPECT_EQ(displayY, c.displayY) << c.areaX << "," << c.areaY;
    }
}

TEST(AreaPointToDisplay, FrameCornersAndBorders) {
    // x3 in a 1000 x 800 area: the frame covers (20, 40) to (979, 759).
    const FrameLayout layout = FitFrame(1000, 800);
    ASSERT_EQ(layout.scale, 3);
    const std::vector<PointCase> cases = {
        {20, 40, 0, 319},                      // frame top-left: the display's bottom-left
        {22, 42, 0, 319},                      // still inside the same magnified pixel
        {23, 40, 0, 318},                      // next frame column: one display row up
        {979, 759, 239, 0},                    // frame bottom-right: the display's top-right
        {0, 0, 0, 319},                        // black border: nearest edge pixel
        {999, 799, 239, 0}, {500, 0, 0, 159},  // above the frame, halfway across
    };
    ExpectPointsShow(layout, cases);
}

// Turned, the area shows the display as it is: in a 250 x 340 area it
// covers (5, 10) to (244, 329).
TEST(AreaPointToDisplay, TurnedTheDisplayAsItIs) {
    const FrameLayout layout = FitFrame(250, 340);
    ASSERT_TRUE(layout.turned);
    ASSERT_EQ(layout.scale, 1);
    const std::vector<PointCase> cases = {
        {5, 10, 0, 0}, {6, 10, 1, 0}, {5, 11, 0, 1}, {244, 329, 239, 319}, {0, 339, 0, 319}, {249, 0, 239, 0},
    };
    ExpectPointsShow(layout, cases);
}

class TurnUprightTest : public GameFixture {};

// The window must show exactly the frame the game drew: turning the display
// back undoes the game's own rotated presentation, pixel for pixel.
TEST_F(TurnUprightTest, UndoesPresentFrame) {
    for (int32_t y = 0; y < kFrameHeight; ++y) {
        for (int32_t x = 0; x < kFrameWidth; ++x) {
            buffer[static_cast<size_t>(y) * kFrameWidth + x] = static_cast<uint16_t>(x * 199 + y * 7);
        }
    }
    // As a window host does once its window can show frames.
    SetDisplayShown(true);
    PresentFrame();
    int32_t width = 0;
    int32_t height = 0;
    int32_t pitch = 0;
    HostDisplaySize(width, height, pitch);
    ASSERT_EQ(width, kDisplayWidth);
    ASSERT_EQ(height, kDisplayHeight);
    ASSERT_EQ(pitch, kDisplayPitch);
    const uint8_t* display = HostBeginFrame();
    ASSERT_NE(display, nullptr);

    // A padded target, as a texture may have: the padding stays untouched.
    constexpr int32_t kPaddedPitch = kFrameWidth * 2 + 16;
    std::vector<uint8_t> frame(static_cast<size_t>(kPaddedPitch * kFrameHeight), 0xAB);
    TurnUpright(display, frame.data(), kPaddedPitch);
    for (int32_t y = 0; y < kFrameHeight; ++y) {
        const uint8_t* row = frame.data() + y * kPaddedPitch;
        ASSERT_EQ(std::memcmp(row, buffer.data() + y * kFrameWidth, kFrameWidth * 2), 0) << "row " << y;
        for (int32_t i = kFrameWidth * 2; i < kPaddedPitch; ++i) ASSERT_EQ(row[i], 0xAB) << "row " << y;
    }
}

// Each channel's bits repeated into the low bits: black stays 0, full
// channels become 255.
TEST(WidenRgb565Pixel, ReplicatesBits) {
    struct Case {
        const char* name;
        uint16_t pixel;
        uint8_t red, green, blue;
    };
    const Case cases[] = {
        {"black", 0x0000, 0, 0, 0},
        {"white", 0xFFFF, 255, 255, 255},
        {"full red", 0xF800, 255, 0, 0},
        {"full green", 0x07E0, 0, 255, 0},
        {"full blue", 0x001F, 0, 0, 255},
        {"mid grey", 0x8410, 132, 130, 132},
        {"lowest bit of each", 0x0821, 8, 4, 8},
    };
    for (const Case& c : cases) {
        const Rgb8 wide = WidenRgb565Pixel(c.pixel);
        EXPECT_EQ(wide.red, c.red) << c.name;
        EXPECT_EQ(wide.green, c.green) << c.name;
        EXPECT_EQ(wide.blue, c.blue) << c.name;
    }
}

// The canvas's picture is the upright frame, each pixel widened and opaque:
// a display holding every one of the 65536 colours (and then some), turned
// and widened at once, equals TurnUpright's frame widened pixel by pixel.
TEST(TurnUprightToRgba, IsTheUprightFrameWidened) {
    std::vector<uint8_t> display(static_cast<size_t>(kDisplayPitch * kDisplayHeight));
    for (size_t i = 0; i < display.size() / 2; ++i) {
        const uint16_t pixel = static_cast<uint16_t>(i * 40503);  // odd: every colour within 65536 pixels
        std::memcpy(&display[2 * i], &pixel, 2);
    }
    constexpr int32_t kFramePitch = kFrameWidth * 2;
    std::vector<uint8_t> frame(static_cast<size_t>(kFramePitch * kFrameHeight));
    TurnUpright(display.data(), frame.data(), kFramePitch);
    std::vector<uint8_t> rgba(static_cast<size_t>(kFrameWidth * kFrameHeight * 4), 0x11);
    TurnUprightToRgba(display.data(), rgba.data());
    for (size_t i = 0; i < frame.size() / 2; ++i) {
        uint16_t pixel = 0;
        std::memcpy(&pixel, &frame[2 * i], 2);
        const Rgb8 wide = WidenRgb565Pixel(pixel);
        const uint8_t expected[4] = {wide.red, wide.green, wide.blue, 0xFF};
        ASSERT_EQ(std::memcmp(&rgba[4 * i], expected, 4), 0) << "pixel " << i % kFrameWidth << "," << i / kFrameWidth;
    }
}

}  // namespace
