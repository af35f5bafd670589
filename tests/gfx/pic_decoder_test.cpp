// The PIC decoder on well-formed pictures: header, run kinds, alpha packets,
// the RGB565 conversion, every embedded picture and the sprite strips.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "assets/art/picture_table.h"
#include "core/game_texts.h"
#include "gfx/pic_decoder.h"
#include "gfx/pic_rows.h"
#include "gfx/rgb565.h"
#include "port/wince.h"
#include "tests/support/game_fixture.h"
#include "tests/support/native_pixel.h"
#include "tests/support/pic_fixture.h"

namespace {

constexpr int32_t kTestId = 150;

class PicDecoderTest : public GameFixture {
protected:
    // Loads `bytes` as the one picture of the table; the Image is released
    // by the fixture.
    bool Load(const std::vector<uint8_t>& bytes) {
        resources = PicResources();
        resources.Add(kTestId, bytes);
        resources.Use();
        ReleaseImage(image);
        image = Image{};
        return LoadPicture(image, kTestId);
    }

    std::vector<uint16_t> Pixels() const {
        return std::vector<uint16_t>(image.pixels, image.pixels + image.width * image.height);
    }

    void TearDown() override {
        ReleaseImage(image);
        GameFixture::TearDown();
    }

    PicResources resources;
    Image image;
};

// The RGB565 value the decoder gives a colour.
uint16_t Convert(uint8_t red, uint8_t green, uint8_t blue) {
    uint8_t work[3] = {blue, green, red};
    ConvertToRgb565(work, 1);
    return NativePixel(work);
}

TEST_F(PicDecoderTest, HeaderReportsSizeAndPacketsAndEndsAtPixelData) {
    struct Case {
        bool withAlpha;
        PicCompression compression;
        size_t packets;
    };
    for (const Case c : {Case{false, PicCompression::MixedRunLength, 1}, Case{true, PicCompression::Uncompressed, 2},
                         Case{true, PicCompression::MixedRunLength, 2}}) {
        const std::vector<uint8_t> bytes = EncodePic(PatternPicture(300, 7, c.withAlpha), c.compression);
        PicCursor cursor{bytes.data(), bytes.data() + bytes.size()};
        PicHeaderInfo info;
        ASSERT_TRUE(ParsePicHeader(cursor, info));
        EXPECT_EQ(info.width, 300);
        EXPECT_EQ(info.height, 7);
        EXPECT_TRUE(info.hasRgb);
        EXPECT_EQ(info.hasAlpha, c.withAlpha);
        EXPECT_EQ(info.rgbCompression, static_cast<uint8_t>(c.compression));
        if (c.withAlpha) {
            EXPECT_EQ(info.alphaCompression, static_cast<uint8_t>(c.compression));
        }
        EXPECT_EQ(cursor.next, bytes.data() + 104 + 4 * c.packets);
    }
}

// One row written by hand with each run kind: a long repeat of 200, three
// literal pixels, a short repeat of 97.
TEST_F(PicDecoderTest, DecodesEveryRunKind) {
    std::vector<uint8_t> bytes = PicHeaderBytes(300, 1, {{0, 8, 2, 0xE0}});
    const std::vector<uint8_t> row = {
        128, 0,   200, 255, 0, 0,                  // long repeat: 200 x red
        2,   0,   255, 0,   0, 0, 255, 9, 0, 255,  // literal: green, blue (the key), (9, 0, 255)
        224, 255, 255, 255,                        // short repeat: 224 - 127 = 97 x white
    };
    bytes.insert(bytes.end(), row.begin(), row.end());
    ASSERT_TRUE(Load(bytes));
    ASSERT_EQ(image.width, 300);
    ASSERT_EQ(image.height, 1);
    const std::vector<uint16_t> pixels = Pixels();
    for (int32_t x = 0; x < 200; ++x) ASSERT_EQ(pixels[x], 0xF800) << x;
    EXPECT_EQ(pixels[200], 0x07E0);
    EXPECT_EQ(pixels[201], KeyColour);
    EXPECT_EQ(pixels[202], 0x081F);
    for (int32_t x = 203; x < 300; ++x) ASSERT_EQ(pixels[x], 0xFFFF) << x;
}

// The same picture stored uncompressed, run-length coded, and each with an
// alpha packet after the colours, decodes to the same pixels.
TEST_F(PicDecoderTest, StorageFormsAndAlphaPacketGiveTheSamePixels) {
    const std::vector<uint8_t> reference = EncodePic(PatternPicture(300, 9, false), PicCompression::Uncompressed);
    ASSERT_TRUE(Load(reference));
    const std::vector<uint16_t> expected = Pixels();
    for (const bool withAlpha : {false, true}) {
        for (const PicCompression compression : {PicCompression::Uncompressed, PicCompression::MixedRunLength}) {
            ASSERT_TRUE(Load(EncodePic(PatternPicture(300, 9, withAlpha), compression)));
            EXPECT_EQ(image.width, 300);
            EXPECT_EQ(image.height, 9);
            EXPECT_EQ(Pixels(), expected) << "alpha " << withAlpha << " compression " << static_cast<int>(compression);
        }
    }
}

// A stream of pixels holding a repeat and a literal stretch of every length
// from 1 to 140, cut into rows of `width`: runs end at every position of a
// row, and the last one at the last byte of the work buffer. Each pixel must
// come out as the conversion of its own colour.
TEST_F(PicDecoderTest, RunsOfEveryLengthDecodeToTheirOwnPixels) {
    std::vector<uint8_t> stream;
    uint32_t seed = 1;
    const auto push = [&stream](uint32_t colour) {
        stream.push_back(static_cast<uint8_t>(colour >> 16));
        stream.push_back(static_cast<uint8_t>(colour >> 8));
        stream.push_back(static_cast<uint8_t>(colour));
    };
    for (uint32_t length = 1; length <= 140; ++length) {
        seed = seed * 1664525 + 1013904223;
        for (uint32_t i = 0; i < length; ++i) push(seed >> 8);
        for (uint32_t i = 0; i < length; ++i) push(seed * (i + 3) >> 4);
    }
    const size_t pixelCount = stream.size() / 3;
    for (const uint16_t width : {1, 2, 7, 97, 300}) {
        PicPicture picture;
        picture.width = width;
        picture.height = static_cast<uint16_t>(pixelCount / width);
        picture.rgb.assign(stream.begin(), stream.begin() + static_cast<ptrdiff_t>(width) * picture.height * 3);
        for (const PicCompression compression : {PicCompression::Uncompressed, PicCompression::MixedRunLength}) {
            SCOPED_TRACE(testing::Message() << "width " << width << " compression " << static_cast<int>(compression));
            ASSERT_TRUE(Load(EncodePic(picture, compression)));
            const std::vector<uint16_t> pixels = Pixels();
            ASSERT_EQ(pixels.size() * 3, picture.rgb.size());
            for (size_t i = 0; i < pixels.size(); ++i) {
                const uint8_t* rgb = &picture.rgb[i * 3];
                ASSERT_EQ(pixels[i], Convert(rgb[0], rgb[1], rgb[2])) << "pixel " << i;
            }
        }
    }
}

// Type 2 selects run-length decoding and every type but 1 (pure run-length,
// which the decoder refuses) is read as uncompressed; a packet that carries
// alpha together with the colours is refused too.
TEST_F(PicDecoderTest, PacketTypesAndMasks) {
    const std::vector<uint8_t> uncompressed = EncodePic(PatternPicture(70, 3, false), PicCompression::Uncompressed);
    ASSERT_TRUE(Load(uncompressed));
    const std::vector<uint16_t> expected = Pixels();

    std::vector<uint8_t> typed = uncompressed;
    typed[106] = 3;
    ASSERT_TRUE(Load(typed));
    EXPECT_EQ(Pixels(), expected);

    typed[106] = 1;
    EXPECT_FALSE(Load(typed));

    std::vector<uint8_t> interleaved = uncompressed;
    interleaved[107] = 0xF0;
    EXPECT_FALSE(Load(interleaved));
}

TEST(Rgb565Test, ConvertsWithTheFixedPointScaling) {
    struct Case {
        uint8_t red, green, blue;
        uint16_t pixel;
    };
    const Case cases[] = {
        {0, 85, 0, 20 << 5},
        {0, 170, 0, 41 << 5},
        {0, 0, 255, 0x001F},
        {8, 4, 255, 0x001F},
        {9, 0, 255, 0x081F},
        {0, 5, 255, 0x003F},
        {128, 128, 128, 15 << 11 | 31 << 5 | 15},
        {254, 0, 254, 30 << 11 | 30},
        {255, 255, 255, 0xFFFF},
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Convert(c.red, c.green, c.blue), c.pixel) << int(c.red) << "," << int(c.green) << "," << int(c.blue);
    }
}

// All 256 grey levels converted in one buffer: five bits are v * 31 / 255 for
// every v, six bits v * 63 / 255 except 85 and 170, which come out one lower.
TEST(Rgb565Test, ConvertsAWholeBufferInPlace) {
    std::vector<uint8_t> work(256 * 3);
    for (uint32_t v = 0; v < 256; ++v) {
        work[v * 3] = static_cast<uint8_t>(v);
        work[v * 3 + 1] = static_cast<uint8_t>(v);
        work[v * 3 + 2] = static_cast<uint8_t>(v);
    }
    ConvertToRgb565(work.data(), 256);
    for (uint32_t v = 0; v < 256; ++v) {
        const uint32_t pixel = NativePixel(&work[v * 2]);
        const uint32_t five = v * 31 / 255;
        const uint32_t six = v * 63 / 255 - ((v == 85 || v == 170) ? 1 : 0);
        ASSERT_EQ(pixel, five << 11 | six << 5 | five) << v;
    }
}

// Every picture the game loads is embedded with its size, decodes, and its
// rows end exactly at the end of the resource.
TEST_F(PicDecoderTest, EveryEmbeddedPictureDecodesToItsSizeAndUsesAllItsBytes) {
    for (const PictureEntry& entry : kPictureTable) {
        SCOPED_TRACE(entry.id);
        const HRSRC resource = FindResourceW(globals.instance, MAKEINTRESOURCEW(entry.id), kPictureType);
        ASSERT_NE(resource, nullptr);
        const uint8_t* bytes = static_cast<const uint8_t*>(LoadResource(globals.instance, resource));
        PicCursor cursor{bytes, bytes + SizeofResource(globals.instance, resource)};
        PicHeaderInfo header;
        ASSERT_TRUE(ParsePicHeader(cursor, header));
        std::vector<uint8_t> work(static_cast<size_t>(header.width) * header.height * 3);
        ASSERT_TRUE(DecodePicRows(header, cursor, work.data()));
        EXPECT_EQ(cursor.next, cursor.end);

        Image picture;
        ASSERT_TRUE(LoadPicture(picture, entry.id));
        EXPECT_EQ(picture.width, entry.width);
        EXPECT_EQ(picture.height, entry.height);
        EXPECT_NE(picture.pixels, nullptr);
        ReleaseImage(picture);
    }
}

TEST_F(PicDecoderTest, SpriteStripHoldsTheHighestIdAtIndexZero) {
    SpriteStrip strip;
    ASSERT_TRUE(LoadSpriteStrip(strip, 144, 11));
    ASSERT_EQ(strip.count, 11);
    EXPECT_EQ(strip.images[0].width, 12);  // picture 154
    EXPECT_EQ(strip.images[0].height, 7);
    EXPECT_EQ(strip.images[10].width, 96);  // picture 144
    EXPECT_EQ(strip.images[10].height, 64);
    ReleaseSpriteStrip(strip);

    // A count of 1 loads only the first id; the count is taken as 8 bits.
    for (const int32_t count : {1, 257}) {
        SpriteStrip single;
        ASSERT_TRUE(LoadSpriteStrip(single, 144, count));
        ASSERT_EQ(single.count, 1);
        EXPECT_EQ(single.images[0].width, 96);
        ReleaseSpriteStrip(single);
    }
}

// A failing picture ends the strip at once: the ones before it stay loaded,
// the rest stay empty, and all of them are released with the strip.
TEST_F(PicDecoderTest, SpriteStripStopsAtTheFirstMissingPicture) {
    const std::vector<uint8_t> bytes = EncodePic(PatternPicture(5, 4, false), PicCompression::MixedRunLength);
    resources.Add(12, bytes);
    resources.Add(13, bytes);
    resources.Add(15, bytes);
    resources.Use();
    SpriteStrip strip;
    EXPECT_FALSE(LoadSpriteStrip(strip, 12, 4));  // 15 and 14 are asked for first
    ASSERT_EQ(strip.count, 4);
    EXPECT_EQ(strip.images[0].width, 5);
    EXPECT_NE(strip.images[0].pixels, nullptr);
    for (int32_t i = 1; i < 4; ++i) {
        EXPECT_EQ(strip.images[i].width, 0);
        EXPECT_EQ(strip.images[i].pixels, nullptr);
    }
    ReleaseSpriteStrip(strip);
}

}  // namespace
