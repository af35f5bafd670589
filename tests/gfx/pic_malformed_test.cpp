// Malformed pictures: LoadPicture refuses them without reading or writing
// outside the resource or its buffer, leaves the Image as it was and keeps
// nothing allocated. Each resource is held in a block of exactly its size,
// so the sanitizer build catches any read past its end.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/pic_decoder.h"
#include "gfx/pic_rows.h"
#include "tests/support/game_fixture.h"
#include "tests/support/pic_fixture.h"

namespace {

constexpr int32_t kTestId = 150;
constexpr std::array<uint8_t, 4> kRgbRunLength = {0, 8, 2, 0xE0};
constexpr std::array<uint8_t, 4> kRgbUncompressed = {0, 8, 0, 0xE0};

class PicMalformedTest : public GameFixture {
protected:
    // Expects `bytes` to be refused with the Image untouched.
    void ExpectRefused(const std::vector<uint8_t>& bytes, const std::string& what) {
        PicResources resources;
        resources.Add(kTestId, bytes);
        resources.Use();
        uint16_t sentinel = 0;
        Image image{7, 9, &sentinel};
        EXPECT_FALSE(LoadPicture(image, kTestId)) << what;
        EXPECT_EQ(image.width, 7) << what;
        EXPECT_EQ(image.height, 9) << what;
        EXPECT_EQ(image.pixels, &sentinel) << what;
    }
};

std::vector<uint8_t> WithData(std::vector<uint8_t> header, const std::vector<uint8_t>& data) {
    header.insert(header.end(), data.begin(), data.end());
    return header;
}

TEST_F(PicMalformedTest, BrokenHeadersAndPacketLists) {
    const std::vector<uint8_t> good = WithData(PicHeaderBytes(1, 1, {kRgbUncompressed}), {1, 2, 3});
    std::vector<uint8_t> magic = good;
    magic[1] = 0x81;
    ExpectRefused(magic, "wrong magic");
    std::vector<uint8_t> identifier = good;
    identifier[91] = 'S';
    ExpectRefused(identifier, "wrong identifier");
    ExpectRefused(std::vector<uint8_t>(good.begin(), good.begin() + 60), "header cut short");
    ExpectRefused(std::vector<uint8_t>(good.begin(), good.begin() + 106), "packet cut short");
    ExpectRefused(PicHeaderBytes(1, 1, {{1, 8, 0, 0xE0}}), "chained packet list runs off the end");
    ExpectRefused(WithData(PicHeaderBytes(1, 1, {{1, 8, 0, 0xE0}, {0, 16, 0, 0x10}}), {1, 2, 3, 4, 5}),
                  "16-bit alpha packet");
    ExpectRefused(WithData(PicHeaderBytes(1, 1, {{0, 8, 0, 0xC0}}), {1, 2, 3}), "no packet with all three colours");
    ExpectRefused(WithData(PicHeaderBytes(0, 1, {kRgbUncompressed}), {1, 2, 3}), "width 0");
    ExpectRefused(WithData(PicHeaderBytes(1, 0, {kRgbUncompressed}), {1, 2, 3}), "height 0");
    // 65535 x 65535 pixels need 12.9 GB of work buffer; a handful of bytes
    // cannot hold them, which is seen before anything is allocated.
    ExpectRefused(WithData(PicHeaderBytes(65535, 65535, {kRgbRunLength}), {128, 255, 255, 1, 2, 3}),
                  "huge picture, little data");
}

TEST_F(PicMalformedTest, RunsPastTheEndOfAScanline) {
    struct Case {
        std::vector<uint8_t> rows;  // two rows of four pixels
        const char* what;
    };
    const std::vector<uint8_t> fullRow = {131, 1, 2, 3};  // a short repeat of 4
    const Case cases[] = {
        {{4, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 131, 1, 2, 3}, "literal of 5"},
        {{132, 1, 2, 3, 131, 1, 2, 3}, "short repeat of 5"},
        {{128, 0, 5, 1, 2, 3, 131, 1, 2, 3}, "long repeat of 5"},
        {{129, 1, 2, 3, 130, 4, 5, 6, 129, 1, 2, 3}, "repeats of 2 and 3 across the row end"},
        {{131, 1, 2, 3, 128, 255, 255, 1, 2, 3}, "long repeat of 65535 in the last row"},
    };
    for (const Case& c : cases) {
        ExpectRefused(WithData(PicHeaderBytes(4, 2, {kRgbRunLength}), c.rows), c.what);
    }
    // The same limit holds for the alpha rows.
    const std::vector<std::array<uint8_t, 4>> withAlpha = {{1, 8, 2, 0xE0}, {0, 8, 2, 0x10}};
    ExpectRefused(WithData(PicHeaderBytes(4, 1, withAlpha), {131, 1, 2, 3, 132, 9}), "alpha repeat of 5");
    ExpectRefused(WithData(PicHeaderBytes(4, 1, withAlpha), {131, 1, 2, 3, 4, 1, 2, 3, 4, 5}), "alpha literal of 5");
    ExpectRefused(WithData(PicHeaderBytes(4, 1, withAlpha), {131, 1, 2, 3, 128, 0, 9, 7}), "alpha long repeat of 9");
}

// Every picture cut short anywhere is refused: headers, packets, counts,
// long-repeat counts, pixels and alpha values that end early.
TEST_F(PicMalformedTest, EveryTruncationIsRefused) {
    for (const bool withAlpha : {false, true}) {
        for (const PicCompression compression : {PicCompression::Uncompressed, PicCompression::MixedRunLength}) {
            const std::vector<uint8_t> bytes = EncodePic(PatternPicture(300, 3, withAlpha), compression);
            for (size_t size = 0; size < bytes.size(); ++size) {
                ExpectRefused(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(size)),
                              "cut to " + std::to_string(size) + " bytes, alpha " + std::to_string(withAlpha) +
                                  ", compression " + std::to_string(static_cast<int>(compression)));
                if (HasFailure()) return;
            }
        }
    }
}

// The row decoders check the end of the data themselves, whatever the
// loader has checked before calling them.
TEST(PicRowsTest, RowsStopAtTheEndOfTheData) {
    for (const bool runLength : {false, true}) {
        const std::vector<uint8_t> rgb =
            runLength ? std::vector<uint8_t>{2, 1, 2, 3, 4, 5, 6, 7, 8} : std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8};
        PicCursor cursor{rgb.data(), rgb.data() + rgb.size()};
        std::vector<uint8_t> work(9);
        PicOutput output{work.data(), work.data() + work.size()};
        EXPECT_FALSE(DecodeRgbRow(3, runLength, cursor, output)) << runLength;

        const std::vector<uint8_t> alpha = runLength ? std::vector<uint8_t>{2, 1} : std::vector<uint8_t>{1, 2};
        PicCursor alphaCursor{alpha.data(), alpha.data() + alpha.size()};
        EXPECT_FALSE(SkipAlphaRow(3, runLength, alphaCursor)) << runLength;
    }
}

// Bytes after the last row are not part of the picture and do no harm.
TEST_F(PicMalformedTest, TrailingBytesAreIgnored) {
    std::vector<uint8_t> bytes = EncodePic(PatternPicture(150, 3, true), PicCompression::MixedRunLength);
    bytes.insert(bytes.end(), {1, 2, 3, 4, 5});
    PicResources resources;
    resources.Add(kTestId, bytes);
    resources.Use();
    Image image;
    ASSERT_TRUE(LoadPicture(image, kTestId));
    EXPECT_EQ(image.width, 150);
    EXPECT_EQ(image.height, 3);
    ReleaseImage(image);
}

}  // namespace
