// Presentation of the BackBuffer on the headless host's 240 x 320 display,
// and of only the bands of rows drawn since the last frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "gfx/back_buffer.h"
#include "gfx/drawn_rows.h"
#include "host/common/display_memory.h"
#include "host/common/frame_layout.h"
#include "host/headless/headless_host.h"
#include "shell/fresh_start.h"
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
        std::memcpy(&pixel, DisplayMemory() + row * kDisplayPitch + column * 2, 2);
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
// the host shows no frame and its display stays as it was. What was drawn
// is still to be presented by the next frame.
TEST_F(PresentTest, DropsTheFrameWhenTheDisplayCannotBeDrawn) {
    HeadlessSetup setup;
    setup.failingStages = {"gxbegindraw"};
    StartHeadlessRun(setup);
    TakeBandsToPresent();
    NoteRowsDrawn(30, 50);
    PresentFrame();
    EXPECT_EQ(HeadlessFramesShown(), 0);
    const std::vector<uint8_t> blank(kDisplayBytes, 0);
    EXPECT_EQ(std::memcmp(DisplayMemory(), blank.data(), blank.size()), 0);
    EXPECT_EQ(drawnRows.bandsToPresent, 0b1111000u);
}

// After a whole frame, every BackBuffer pixel is changed but only some rows
// are noted: their bands of 8 rows reach the display, turned or copied, and
// the other rows keep the last frame. A frame with nothing noted leaves the
// display as it is.
TEST_F(PresentTest, CarriesOnlyTheBandsDrawnSinceTheLastFrame) {
    for (const bool square : {false, true}) {
        StartHeadlessRun(HeadlessSetup{});
        ForgetRowsDrawn();
        if (square) {
            globals.screenWidth = 240;
            globals.screenHeight = 240;
            globals.bufferWidth = 240;
            globals.bufferHeight = 240;
        }
        const int32_t width = globals.bufferWidth;
        auto at = [&](int32_t x, int32_t y) { return static_cast<size_t>(y) * width + x; };
        auto shown = [&](int32_t x, int32_t y) { return square ? DisplayPixel(x, y) : DisplayPixel(y, 319 - x); };
        for (int32_t y = 0; y < 240; ++y) {
            for (int32_t x = 0; x < width; ++x) buffer[at(x, y)] = Value(x, y);
        }
        PresentFrame();
        for (uint16_t& pixel : buffer) pixel = static_cast<uint16_t>(pixel ^ 0xFFFF);
        NoteRowsDrawn(15, 18);    // bands 1 and 2: rows 8 to 23
        NoteRowsDrawn(100, 101);  // band 12: rows 96 to 103
        NoteRowsDrawn(239, 240);  // the last band: rows 232 to 239
        PresentFrame();
        for (uint16_t& pixel : buffer) pixel = 0;
        PresentFrame();
        EXPECT_EQ(HeadlessFramesShown(), 3);

        for (int32_t y = 0; y < 240; ++y) {
            const bool carried = (y >= 8 && y < 24) || (y >= 96 && y < 104) || y >= 232;
            for (int32_t x = 0; x < width; ++x) {
                const uint16_t expected = carried ? static_cast<uint16_t>(Value(x, y) ^ 0xFFFF) : Value(x, y);
                ASSERT_EQ(shown(x, y), expected) << (square ? "square " : "turned ") << x << "," << y;
            }
        }
    }
}

// Rows are noted by their bands of 8; rows past the 64th band's first row
// all fall in that band, however tall the BackBuffer.
TEST(RowBands, NotesEveryBandTheRowsTouch) {
    struct Case {
        int32_t top, bottom;
        uint64_t bands;
    };
    const Case cases[] = {
        {0, 1, 0b1},
        {7, 9, 0b11},
        {8, 16, 0b10},
        {5, 5, 0},
        {0, 240, (uint64_t{1} << 30) - 1},
        {503, 600, uint64_t{0b11} << 62},
        {700, 701, uint64_t{1} << 63},
    };
    for (const Case& c : cases) {
        FreshProgramStart();
        TakeBandsToPresent();
        NoteRowsDrawn(c.top, c.bottom);
        EXPECT_EQ(drawnRows.bandsToPresent, c.bands) << c.top << " to " << c.bottom;
    }
    FreshProgramStart();
}

}  // namespace
