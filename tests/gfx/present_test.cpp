// Presentation of the BackBuffer on the headless host's 240 x 320 display.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "gfx/back_buffer.h"
#include "platform/headless/headless_host.h"
#include "tests/support/game_fixture.h"

namespace {

class PresentTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        for (int32_t y = 0; y < 240; ++y) {
            for (int32_t x = 0; x < 320; ++x) buffer[static_cast<size_t>(y) * 320 + x] = Value(x, y);
        }
    }
    void TearDown() override {
        EndHeadlessRun();
        GameFixture::TearDown();
    }

    static uint16_t Value(int32_t x, int32_t y) { return static_cast<uint16_t>(y * 320 + x + 1); }

    // The display pixel at (column, row).
    static uint16_t DisplayPixel(int32_t column, int32_t row) {
        uint16_t pixel;
        std::memcpy(&pixel, HeadlessDisplayMemory() + row * kHeadlessDisplayPitch + column * 2, 2);
        return pixel;
    }
};

// BackBuffer pixel (x, y) lands at display column y, row 319 - x: the top-left
// pixel in the bottom-left corner, the bottom-right pixel in the top-right.
TEST_F(PresentTest, TurnsTheFrameOntoThePortraitDisplay) {
    StartHeadlessRun(HeadlessSetup{});
    PresentFrame();
    EXPECT_EQ(HeadlessFramesShown(), 1);
    EXPECT_EQ(DisplayPixel(0, 319), Value(0, 0));
    EXPECT_EQ(DisplayPixel(239, 0), Value(319, 239));
    EXPECT_EQ(DisplayPixel(239, 319), Value(0, 239));
    EXPECT_EQ(DisplayPixel(0, 0), Value(319, 0));
    for (int32_t y = 0; y < 240; ++y) {
        for (int32_t x = 0; x < 320; ++x) ASSERT_EQ(DisplayPixel(y, 319 - x), Value(x, y)) << x << "," << y;
    }
}

// On a square display the rows are copied as they are, screenPitch apart.
TEST_F(PresentTest, CopiesRowsUnturnedOnASquareDisplay) {
    StartHeadlessRun(HeadlessSetup{});
    globals.screenWidth = 240;
    globals.screenHeight = 240;
    globals.bufferWidth = 240;
    globals.bufferHeight = 240;
    PresentFrame();
    EXPECT_EQ(HeadlessFramesShown(), 1);
    for (int32_t y = 0; y < 240; ++y) {
        for (int32_t x = 0; x < 240; ++x) ASSERT_EQ(DisplayPixel(x, y), buffer[static_cast<size_t>(y) * 240 + x]);
    }
    for (int32_t y = 240; y < 320; ++y) ASSERT_EQ(DisplayPixel(0, y), 0);
}

// With no display memory the frame is dropped and GXEndDraw is not called:
// the host shows no frame and its display stays as it was.
TEST_F(PresentTest, DropsTheFrameWhenTheDisplayCannotBeDrawn) {
    HeadlessSetup setup;
    setup.failingStages = {"gxbegindraw"};
    StartHeadlessRun(setup);
    PresentFrame();
    EXPECT_EQ(HeadlessFramesShown(), 0);
    const std::vector<uint8_t> blank(kHeadlessDisplayBytes, 0);
    EXPECT_EQ(std::memcmp(HeadlessDisplayMemory(), blank.data(), blank.size()), 0);
}

}  // namespace
