// kelvarin-pic, run in-process: PNG -> PIC -> PNG and raw pixels, and the
// exit status for bad input and wrong use.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gfx/pic_header.h"
#include "gfx/rgb565.h"
#include "tests/support/native_pixel.h"
#include "tests/support/pic_fixture.h"
#include "tests/support/temp_folder.h"
#include "tools/pic/pic_commands.h"
#include "tools/png/png_io.h"

namespace {

// Runs the picture tool's commands as function calls on files in a temporary folder and checks
// exit statuses and bytes. Run hands over a command line whose file names come from Path, and
// ReadBytes fetches what was written. The round trip works out the expected pixels itself from a
// pattern, then compares them with the raw file and the decoded PNG. The other tests check the
// widening on known values and the status of failing command lines, for which good files are made
// first.
class PicToolTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return folder.Path(name); }

    // Puts the program's name in front as argv[0], so args starts at the command. The pointers
    // borrow the strings of args, which outlive the call; no null pointer closes the array, so the
    // count alone bounds it.
    static int Run(const std::vector<std::string>& args) {
        std::vector<const char*> argv = {"kelvarin-pic"};
        for (const std::string& arg : args) argv.push_back(arg.c_str());
        return RunPicTool(static_cast<int>(argv.size()), argv.data());
    }

    // A file that cannot be opened gives an empty vector, not an error, so a missing output shows
    // up in the comparison that follows.
    static std::vector<uint8_t> ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    TempFolder folder;
};

// A 150 x 5 PNG with every kind of run, some pixels fully transparent and
// some half transparent, encoded in each form and decoded again: the raw
// pixels are the game's conversion of the PNG's colours, with the fully
// transparent ones turned into the key, and the PNG is their widening.
TEST_F(PicToolTest, EncodeThenDecodeGivesTheGamesPixels) {
    const PicPicture pattern = PatternPicture(150, 5, false);
    const size_t count = 150 * 5;
    std::vector<uint8_t> rgba(count * 4);
    std::vector<uint8_t> work(count * 3);  // blue, green, red, as the decoder stores them
    for (size_t i = 0; i < count; ++i) {
        // Pixel 5 is half transparent; pixel 85, a multiple of both 17 and 5, is fully transparent
        // because 17 is tested first.
        const uint8_t alpha = i % 17 == 0 ? 0 : (i % 5 == 0 ? 128 : 255);
        // Fully transparent pixels keep the pattern's colour in the PNG, so the key can only come
        // from the tool.
        for (size_t c = 0; c < 3; ++c) rgba[i * 4 + c] = pattern.rgb[i * 3 + c];
        rgba[i * 4 + 3] = alpha;
        const bool transparent = alpha == 0;
        // The key is pure blue, 0x001F as RGB565. Half-transparent pixels keep their colour
        // unblended.
        work[i * 3] = transparent ? 255 : pattern.rgb[i * 3 + 2];
        work[i * 3 + 1] = transparent ? 0 : pattern.rgb[i * 3 + 1];
        work[i * 3 + 2] = transparent ? 0 : pattern.rgb[i * 3];
    }
    // Converts in place: three bytes a pixel go in, and afterwards the two-byte pixels fill the
    // first count * 2 bytes, which is why the loop below steps by two.
    ConvertToRgb565(work.data(), count);
    // The raw file holds the pixels little-endian.
    std::vector<uint8_t> expectedRaw(count * 2);
    for (size_t i = 0; i < count; ++i) {
        const uint16_t pixel = NativePixel(&work[i * 2]);
        expectedRaw[i * 2] = static_cast<uint8_t>(pixel & 0xFFu);
        expectedRaw[i * 2 + 1] = static_cast<uint8_t>(pixel >> 8);
    }
    std::string error;
    ASSERT_TRUE(WritePngRgba(Path("in.png"), 150, 5, rgba, error)) << error;

    // --alpha has to stay first in its forms, because the header check looks at options[0] alone.
    const std::vector<std::vector<std::string>> forms = {
        {}, {"--uncompressed"}, {"--alpha"}, {"--alpha", "--uncompressed"}};
    for (const auto& options : forms) {
        std::vector<std::string> encode = {"encode", Path("in.png"), Path("out.pic")};
        encode.insert(encode.end(), options.begin(), options.end());
        ASSERT_EQ(Run(encode), 0);
        const std::vector<uint8_t> pic = ReadBytes(Path("out.pic"));
        PicCursor cursor{pic.data(), pic.data() + pic.size()};
        PicHeaderInfo header;
        ASSERT_TRUE(ParsePicHeader(cursor, header));
        EXPECT_EQ(header.hasAlpha, options.size() > 0 && options[0] == "--alpha");

        ASSERT_EQ(Run({"decode", Path("out.pic"), Path("out.png"), "--rgb565", Path("out.raw")}), 0);
        const std::vector<uint8_t> raw = ReadBytes(Path("out.raw"));
        EXPECT_EQ(raw, expectedRaw);
        PngPixels decoded;
        ASSERT_TRUE(ReadPng(Path("out.png"), decoded, error)) << error;
        ASSERT_EQ(decoded.width, 150u);
        ASSERT_EQ(decoded.height, 5u);
        std::vector<uint16_t> pixels(count);
        // Low byte first: 0x1F, 0x00 gives 0x001F.
        for (size_t i = 0; i < count; ++i) pixels[i] = static_cast<uint16_t>(raw[i * 2] | raw[i * 2 + 1] << 8);
        const std::vector<uint8_t> widened = WidenRgb565(pixels.data(), count);
        for (size_t i = 0; i < count; ++i) {
            for (size_t c = 0; c < 3; ++c) ASSERT_EQ(decoded.rgba[i * 4 + c], widened[i * 3 + c]) << i;
            // Even with --alpha the PNG comes back opaque: a fully transparent pixel returns as
            // the key's blue.
            ASSERT_EQ(decoded.rgba[i * 4 + 3], 255) << i;
        }
    }
}

TEST_F(PicToolTest, WidensByBitReplication) {
    // Five bits widen as v << 3 | v >> 2, six as v << 2 | v >> 4. 0x8410 holds 16, 32, 16, which
    // gives 132, 130, 132; 0x0841 holds 1, 2, 1, which gives 8, 8, 8.
    const uint16_t pixels[] = {0x0000, 0xFFFF, 0x001F, 0x0841, 0x8410};
    const std::vector<uint8_t> expected = {0, 0, 0, 255, 255, 255, 0, 0, 255, 8, 8, 8, 132, 130, 132};
    EXPECT_EQ(WidenRgb565(pixels, 5), expected);
}

TEST_F(PicToolTest, BadInputAndWrongUseFailWithTheirStatus) {
    std::string error;
    ASSERT_TRUE(WritePng(Path("good.png"), 2, 2, std::vector<uint8_t>(12, 7), error)) << error;
    ASSERT_EQ(Run({"encode", Path("good.png"), Path("good.pic")}), 0);
    std::ofstream(Path("text.txt")) << "not a picture\n";
    std::vector<uint8_t> cut = ReadBytes(Path("good.pic"));
    // One missing byte is enough to make the decode fail.
    cut.resize(cut.size() - 1);
    std::ofstream(Path("cut.pic"), std::ios::binary)
        .write(reinterpret_cast<const char*>(cut.data()), static_cast<std::streamsize>(cut.size()));
    std::vector<uint8_t> png = ReadBytes(Path("good.png"));
    png.resize(png.size() / 2);
    std::ofstream(Path("cut.png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));

    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // Status 1 is for a well-formed command line whose files fail, 2 for a command line that is
    // itself wrong. The rows with 2 name only inputs that exist, so a missing file cannot be the
    // cause.
    const Case cases[] = {
        {{"decode", Path("missing.pic"), Path("out.png")}, 1},
        {{"decode", Path("text.txt"), Path("out.png")}, 1},
        {{"decode", Path("good.png"), Path("out.png")}, 1},
        {{"decode", Path("cut.pic"), Path("out.png")}, 1},
        {{"decode", Path("good.pic"), Path("no-such-dir/out.png")}, 1},
        {{"encode", Path("missing.png"), Path("out.pic")}, 1},
        {{"encode", Path("text.txt"), Path("out.pic")}, 1},
        {{"encode", Path("good.pic"), Path("out.pic")}, 1},
        {{"encode", Path("cut.png"), Path("out.pic")}, 1},
        {{}, 2},
        {{"convert", Path("good.pic")}, 2},
        {{"decode", Path("good.pic")}, 2},
        {{"decode", Path("good.pic"), Path("out.png"), "--rgb565"}, 2},
        {{"decode", Path("good.pic"), Path("out.png"), "--raw", Path("out.raw")}, 2},
        {{"encode", Path("good.png"), Path("out.pic"), "--fast"}, 2},
        {{"encode", Path("good.png")}, 2},
        {{"sheet"}, 2},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& arg : c.args) line += " " + arg;
        EXPECT_EQ(Run(c.args), c.status) << line;
    }
}

}  // namespace
