// Whether a window host presents its picture: only when it differs from the
// one presented last, by one pixel of the frame or one letter of the
// overlay, or when the screen may have lost that one.
#include "host/common/shown_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "host/common/frame_layout.h"
#include "host/common/overlay_font.h"

namespace {

constexpr int32_t kLayerPitch = kFrameWidth * 4;

// A picture as the desktop makes it: the display memory, the overlay's
// layer of RGBA pixels and where the window puts them.
struct Picture {
    std::vector<uint8_t> display = std::vector<uint8_t>(kDisplayBytes);
    std::vector<uint8_t> layer = std::vector<uint8_t>(kFrameHeight * kLayerPitch);
    FrameLayout layout{3, 20, 40, false};
};

Picture TitleLike() {
    Picture picture;
    for (size_t i = 0; i < picture.display.size(); ++i) picture.display[i] = static_cast<uint8_t>(i * 7 + i / 480);
    return picture;
}

// The overlay's letters, opaque dark dots on a clear layer, at (x, y).
void WriteLetters(Picture& picture, const char* text, int32_t x, int32_t y) {
    for (const char* c = text; *c != '\0'; ++c, x += kGlyphAdvance) {
        const uint8_t* rows = GlyphRows(*c);
        for (int32_t row = 0; row < kGlyphHeight; ++row) {
            for (int32_t column = 0; column < kGlyphWidth; ++column) {
                const bool dot = (rows[row] >> (kGlyphWidth - 1 - column) & 1) != 0;
                uint8_t* pixel = &picture.layer[(y + row) * kLayerPitch + (x + column) * 4];
                pixel[0] = dot ? 24 : 0;
                pixel[3] = dot ? 255 : 0;
            }
        }
    }
}

bool Present(ShownPicture& shown, const Picture& picture) {
    const PicturePart parts[] = {{picture.display.data(), picture.display.size()},
                                 {picture.layer.data(), picture.layer.size()},
                                 {&picture.layout, sizeof picture.layout}};
    return PictureToPresent(shown, parts, 3);
}

TEST(ShownPicture, TheFirstIsPresentedThenTheSameIsNot) {
    ShownPicture shown;
    Picture picture = TitleLike();
    WriteLetters(picture, "PAUSED", 140, 116);
    EXPECT_TRUE(Present(shown, picture));
    for (int32_t pass = 0; pass < 3; ++pass) EXPECT_FALSE(Present(shown, picture)) << pass;
    const Picture copy = picture;  // the same bytes elsewhere in memory
    EXPECT_FALSE(Present(shown, copy));
}

// One pixel of the frame, at its first and last byte, on both sides of a
// block of the comparison and inside one; the overlay's pixels and where
// the picture goes in the window.
TEST(ShownPicture, OneChangedPixelAnywhereIsPresented) {
    const Picture title = TitleLike();
    struct Case {
        const char* what;
        void (*change)(Picture&);
    };
    const Case cases[] = {
        {"the frame's first byte", [](Picture& p) { p.display[0] ^= 1; }},
        {"the frame's last byte", [](Picture& p) { p.display[kDisplayBytes - 1] ^= 0x80; }},
        {"the last byte of a block", [](Picture& p) { p.display[63] ^= 1; }},
        {"the first byte of the next", [](Picture& p) { p.display[64] ^= 1; }},
        {"a pixel in the middle", [](Picture& p) { p.display[160 * kDisplayPitch + 241] += 1; }},
        {"the overlay's first pixel", [](Picture& p) { p.layer[3] = 255; }},
        {"the overlay's last pixel", [](Picture& p) { p.layer.back() = 255; }},
        {"the scale", [](Picture& p) { p.layout.scale = 2; }},
        {"the frame's place", [](Picture& p) { p.layout.x += 1; }},
    };
    for (const Case& c : cases) {
        ShownPicture shown;
        Picture changed = title;
        c.change(changed);
        EXPECT_TRUE(Present(shown, title));
        EXPECT_TRUE(Present(shown, changed)) << c.what;
        EXPECT_FALSE(Present(shown, changed)) << c.what << ": the new picture is the one kept";
        EXPECT_TRUE(Present(shown, title)) << c.what << ": and the one before is a change again";
    }
}

TEST(ShownPicture, OneChangedLetterOfTheOverlayIsPresented) {
    ShownPicture shown;
    Picture picture = TitleLike();
    WriteLetters(picture, "VOLUME 70%", 130, 116);
    EXPECT_TRUE(Present(shown, picture));
    WriteLetters(picture, "VOLUME 80%", 130, 116);
    EXPECT_TRUE(Present(shown, picture));
    EXPECT_FALSE(Present(shown, picture));
    WriteLetters(picture, "          ", 130, 116);  // the box's text gone
    EXPECT_TRUE(Present(shown, picture));
}

// A change early in the frame is copied from there on, and so is every
// later part, so that a later part going back as it was is still seen.
TEST(ShownPicture, EveryPartAfterAChangeIsKept) {
    ShownPicture shown;
    const Picture before = TitleLike();
    Picture both = before;
    both.display[10] ^= 1;
    WriteLetters(both, "PAUSED", 140, 116);
    Picture frameOnly = both;
    frameOnly.layer = before.layer;
    EXPECT_TRUE(Present(shown, before));
    EXPECT_TRUE(Present(shown, both));
    EXPECT_TRUE(Present(shown, frameOnly));
    EXPECT_FALSE(Present(shown, frameOnly));
}

// A picture of another size (a layer over a larger window) is another
// picture even where its first bytes are the same.
TEST(ShownPicture, AnotherSizeIsPresented) {
    ShownPicture shown;
    Picture picture = TitleLike();
    EXPECT_TRUE(Present(shown, picture));
    picture.layer.resize(picture.layer.size() + kLayerPitch);
    EXPECT_TRUE(Present(shown, picture));
    EXPECT_FALSE(Present(shown, picture));
    picture.layer.resize(picture.layer.size() - kLayerPitch);
    EXPECT_TRUE(Present(shown, picture));
}

TEST(ShownPicture, AfterTheScreenMayHaveLostItTheSameIsPresented) {
    ShownPicture shown;
    const Picture picture = TitleLike();
    PictureLost(shown);  // before anything is shown, too
    EXPECT_TRUE(Present(shown, picture));
    EXPECT_FALSE(Present(shown, picture));
    PictureLost(shown);
    EXPECT_TRUE(Present(shown, picture));
    EXPECT_FALSE(Present(shown, picture));
    PictureLost(shown);
    PictureLost(shown);
    EXPECT_TRUE(Present(shown, picture));
    EXPECT_FALSE(Present(shown, picture));
}

// Parts of any length: the bytes after the last whole block are compared
// one by one.
TEST(ShownPicture, TheTailAfterTheLastBlockIsCompared) {
    for (size_t size : {size_t{0}, size_t{1}, size_t{63}, size_t{64}, size_t{65}, size_t{200}}) {
        std::vector<uint8_t> bytes(size, 5);
        ShownPicture shown;
        const PicturePart part{bytes.data(), bytes.size()};
        EXPECT_TRUE(PictureToPresent(shown, &part, 1)) << size;
        EXPECT_FALSE(PictureToPresent(shown, &part, 1)) << size;
        for (size_t at = 0; at < size; ++at) {
            bytes[at] = 6;
            EXPECT_TRUE(PictureToPresent(shown, &part, 1)) << size << " at " << at;
            bytes[at] = 5;
            EXPECT_TRUE(PictureToPresent(shown, &part, 1)) << size << " at " << at;
        }
        EXPECT_FALSE(PictureToPresent(shown, &part, 1)) << size;
    }
}

}  // namespace
