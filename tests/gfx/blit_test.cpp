// Clipping, the three blits and the fill on the 320 x 240 BackBuffer.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gfx/back_buffer.h"
#include "gfx/drawn_rows.h"
#include "tests/support/game_fixture.h"

namespace {

// An Image over pixels owned by the test.
struct TestImage {
    TestImage(int32_t width, int32_t height) : pixels(static_cast<size_t>(width) * height) {
        image = Image{width, height, pixels.data()};
    }
    void Set(int32_t x, int32_t y, uint16_t value) { pixels[static_cast<size_t>(y) * image.width + x] = value; }

    std::vector<uint16_t> pixels;
    Image image;
};

// Pixel values that tell every position apart and are never the key.
uint16_t Distinct(int32_t x, int32_t y) { return static_cast<uint16_t>(0x8000 | (y << 8) | x); }

using BlitTest = GameFixture;

TEST_F(BlitTest, ClipToBufferEdges) {
    struct Case {
        int32_t width, height, x, y;
        bool result;
        Rect rect;
        int32_t clippedX, clippedY;
    };
    const Case cases[] = {
        {10, 8, 5, 6, true, {0, 0, 10, 8}, 5, 6},       // inside: unchanged
        {10, 8, 320, 6, false, {0, 0, 0, 8}, 320, 6},   // x = bufferWidth: empty after the right cut
        {10, 8, 321, 6, false, {0, 0, 10, 8}, 321, 6},  // beyond: refused unchanged
        {10, 8, -10, 6, false, {10, 0, 10, 8}, 0, 6},   // x = -right: empty after the left cut
        {10, 8, -9, 6, true, {9, 0, 10, 8}, 0, 6},      // one column left
        {10, 8, -11, 6, false, {0, 0, 10, 8}, -11, 6},  // beyond the left: unchanged
        {10, 8, 315, 6, true, {0, 0, 5, 8}, 315, 6},    // reaching past the right edge
        {10, 8, 5, 235, true, {0, 0, 10, 5}, 5, 235},   // reaching below: bottom = bufferHeight - y
        {10, 8, 5, -3, true, {0, 3, 10, 8}, 5, 0},      // reaching above
        {10, 8, 5, 240, false, {0, 0, 10, 0}, 5, 240},  // y = bufferHeight
        {10, 8, 5, 241, false, {0, 0, 10, 8}, 5, 241},
        {10, 8, 5, -8, false, {0, 8, 10, 8}, 5, 0},
        {10, 8, 5, -9, false, {0, 0, 10, 8}, 5, -9},
        {400, 300, -40, -30, true, {40, 30, 360, 270}, 0, 0},  // larger than the frame on every side
    };
    for (const Case& c : cases) {
        Rect rect{0, 0, c.width, c.height};
        int32_t x = c.x;
        int32_t y = c.y;
        EXPECT_EQ(ClipToBuffer(rect, x, y), c.result) << c.x << "," << c.y;
        EXPECT_EQ(rect.left, c.rect.left) << c.x << "," << c.y;
        EXPECT_EQ(rect.top, c.rect.top) << c.x << "," << c.y;
        EXPECT_EQ(rect.right, c.rect.right) << c.x << "," << c.y;
        EXPECT_EQ(rect.bottom, c.rect.bottom) << c.x << "," << c.y;
        EXPECT_EQ(x, c.clippedX) << c.x << "," << c.y;
        EXPECT_EQ(y, c.clippedY) << c.x << "," << c.y;
    }
}

// A clipped picture drawn at the frame's corner shows exactly the part of it
// that covers the frame, wherever it was placed.
TEST_F(BlitTest, ClippedPictureLandsWhereItWasPlaced) {
    TestImage picture(100, 60);
    for (int32_t y = 0; y < 60; ++y) {
        for (int32_t x = 0; x < 100; ++x) picture.Set(x, y, Distinct(x, y));
    }
    for (const auto& [placeX, placeY] : {std::pair{-30, -20}, std::pair{250, 200}, std::pair{-99, 239}}) {
        ClearBuffer(0);
        Rect rect{0, 0, 100, 60};
        int32_t x = placeX;
        int32_t y = placeY;
        ASSERT_TRUE(ClipToBuffer(rect, x, y));
        KeyedBlit(picture.image, rect, x, y);
        for (int32_t by = 0; by < 240; ++by) {
            for (int32_t bx = 0; bx < 320; ++bx) {
                const int32_t px = bx - placeX;
                const int32_t py = by - placeY;
                const bool covered = px >= 0 && px < 100 && py >= 0 && py < 60;
                ASSERT_EQ(Pixel(bx, by), covered ? Distinct(px, py) : 0) << bx << "," << by;
            }
        }
    }
}

// A source rectangle inside a larger picture: rows step by the picture's
// width in the source and by the BackBuffer's width in the frame.
TEST_F(BlitTest, CopyBlitCopiesTheSourceRectangle) {
    TestImage picture(20, 10);
    for (int32_t y = 0; y < 10; ++y) {
        for (int32_t x = 0; x < 20; ++x) picture.Set(x, y, x == 5 ? KeyColour : Distinct(x, y));
    }
    ClearBuffer(0x1234);
    CopyBlit(picture.image, Rect{3, 2, 9, 7}, 100, 50);
    for (int32_t y = 45; y < 60; ++y) {
        for (int32_t x = 95; x < 110; ++x) {
            const bool inside = x >= 100 && x < 106 && y >= 50 && y < 55;
            const uint16_t expected = inside ? picture.pixels[static_cast<size_t>(y - 48) * 20 + (x - 97)] : 0x1234;
            ASSERT_EQ(Pixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(BlitTest, KeyedBlitsSkipTheKeyAndTintTheRest) {
    TestImage picture(8, 4);
    for (int32_t y = 0; y < 4; ++y) {
        for (int32_t x = 0; x < 8; ++x) picture.Set(x, y, (x + y) % 3 == 0 ? KeyColour : Distinct(x, y) | 0x07FF);
    }
    const Rect whole{0, 0, 8, 4};

    TestImage keyOnly(8, 4);
    for (uint16_t& pixel : keyOnly.pixels) pixel = KeyColour;
    ClearBuffer(0x5555);
    KeyedBlit(keyOnly.image, whole, 10, 10);
    TintedKeyedBlit(keyOnly.image, whole, 10, 10, 0);
    for (const uint16_t pixel : buffer) ASSERT_EQ(pixel, 0x5555);

    ClearBuffer(0x5555);
    KeyedBlit(picture.image, whole, 10, 20);
    const std::vector<uint16_t> keyed = buffer;
    ClearBuffer(0x5555);
    TintedKeyedBlit(picture.image, whole, 10, 20, 0xFFFF);
    EXPECT_EQ(buffer, keyed);

    ClearBuffer(0x5555);
    TintedKeyedBlit(picture.image, whole, 10, 20, 0xF800);
    for (int32_t y = 0; y < 4; ++y) {
        for (int32_t x = 0; x < 8; ++x) {
            const uint16_t source = picture.pixels[static_cast<size_t>(y) * 8 + x];
            const uint16_t expected = source == KeyColour ? 0x5555 : static_cast<uint16_t>(source & 0xF800);
            ASSERT_EQ(Pixel(10 + x, 20 + y), expected) << x << "," << y;
            ASSERT_EQ(keyed[static_cast<size_t>(20 + y) * 320 + 10 + x], source == KeyColour ? 0x5555 : source);
        }
    }

    // The key is tested on the source: a pixel the tint turns into the key
    // value is still drawn.
    TestImage nearKey(1, 1);
    nearKey.Set(0, 0, 0x081F);
    ClearBuffer(0x5555);
    TintedKeyedBlit(nearKey.image, Rect{0, 0, 1, 1}, 0, 0, 0x001F);
    EXPECT_EQ(Pixel(0, 0), KeyColour);
}

TEST_F(BlitTest, FillRectFillsExactlyTheRectangle) {
    for (const Rect empty : {Rect{10, 10, 10, 20}, Rect{10, 10, 20, 10}, Rect{0, 0, 0, 0}}) {
        ClearBuffer(0x1111);
        FillRect(empty, 0xABCD);
        for (const uint16_t pixel : buffer) ASSERT_EQ(pixel, 0x1111);
    }
    ClearBuffer(0x1111);
    FillRect(Rect{300, 230, 320, 240}, 0xABCD);
    FillRect(Rect{0, 0, 3, 2}, 0x0F0F);
    for (int32_t y = 0; y < 240; ++y) {
        for (int32_t x = 0; x < 320; ++x) {
            uint16_t expected = 0x1111;
            if (x >= 300 && y >= 230) expected = 0xABCD;
            if (x < 3 && y < 2) expected = 0x0F0F;
            ASSERT_EQ(Pixel(x, y), expected) << x << "," << y;
        }
    }
}

// Every primitive notes the rows it writes, so that presenting carries
// them to the display (gfx/drawn_rows.h): each band holding a changed pixel
// is noted, at the BackBuffer's edges too.
TEST_F(BlitTest, PrimitivesNoteTheRowsTheyWrite) {
    TestImage picture(40, 30);
    for (int32_t y = 0; y < 30; ++y) {
        for (int32_t x = 0; x < 40; ++x) picture.Set(x, y, Distinct(x, y));
    }
    struct Case {
        const char* name;
        void (*draw)(const Image& image);
    };
    const Case cases[] = {
        {"copy",
         [](const Image& image) {
             CopyBlit(image, Rect{0, 0, 40, 30}, 7, 7);
         }},
        {"copy of a band's last row",
         [](const Image& image) {
             CopyBlit(image, Rect{0, 0, 5, 1}, 0, 15);
         }},
        {"copy to the last rows",
         [](const Image& image) {
             CopyBlit(image, Rect{0, 20, 40, 30}, 280, 230);
         }},
        {"keyed",
         [](const Image& image) {
             KeyedBlit(image, Rect{3, 1, 20, 18}, 100, 9);
         }},
        {"tinted",
         [](const Image& image) {
             TintedKeyedBlit(image, Rect{0, 0, 40, 30}, 200, 31, 0x7BEF);
         }},
        {"fill",
         [](const Image&) {
             FillRect(Rect{10, 23, 50, 41}, 0xABCD);
         }},
        {"fill of one row",
         [](const Image&) {
             FillRect(Rect{0, 239, 320, 240}, 0xABCD);
         }},
    };
    for (const Case& c : cases) {
        ClearBuffer(0x1111);
        const std::vector<uint16_t> before = buffer;
        TakeBandsToPresent();
        c.draw(picture.image);
        const uint64_t changed = RowBandsChangedSince(before);
        EXPECT_NE(changed, 0u) << c.name;
        EXPECT_EQ(changed & ~drawnRows.bandsToPresent, 0u) << c.name;
    }
}

}  // namespace
