// kelvarin-pic. Decoding goes through the game's own LoadPicture, with the
// file as the only "PIC" resource of the table FindResourceW searches, so the
// tool shows exactly what the game would draw. Encoding goes through the
// project's PIC writer.
#include "tools/pic/pic_commands.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "assets/pic/pic_writer.h"
#include "gfx/pic_decoder.h"
#include "gfx/pic_header.h"
#include "platform/resources.h"
#include "tools/pic/contact_sheet.h"
#include "tools/common/input_file.h"
#include "tools/common/output_file.h"
#include "tools/common/png_io.h"

namespace {

constexpr int kSucceeded = 0;
constexpr int kFailed = 1;
constexpr int kWrongUse = 2;
constexpr int32_t kPictureId = 1;

const char kUsage[] =
    "usage: kelvarin-pic decode IN.pic OUT.png [--rgb565 OUT.raw] | "
    "encode IN.png OUT.pic [--uncompressed] [--alpha] | sheet OUT.png | --help";

const char kHelp[] =
    "usage: kelvarin-pic COMMAND ...\n"
    "Converts between the game's PIC pictures and PNG files.\n"
    "\n"
    "  decode IN.pic OUT.png [--rgb565 OUT.raw]\n"
    "      the picture as the game decodes it, as PNG (and its RGB565 pixels)\n"
    "  encode IN.png OUT.pic [--uncompressed] [--alpha]\n"
    "      a PNG as a PIC; fully transparent pixels become the colour key\n"
    "  sheet OUT.png\n"
    "      a contact sheet of every embedded picture\n"
    "  --help\n"
    "      this text\n"
    "\n"
    "Outputs are written whole or not at all. Exit status: 0 done, 1 bad input\n"
    "or an output that cannot be written, 2 wrong use.\n";

int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "kelvarin-pic: %s\n", message.c_str());
    return status;
}

// The decoded 16-bit pixels, little-endian, row by row.
std::vector<uint8_t> RawPixels(const Image& image) {
    const size_t count = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    std::vector<uint8_t> raw(count * 2);
    for (size_t i = 0; i < count; ++i) {
        raw[i * 2] = static_cast<uint8_t>(image.pixels[i]);
        raw[i * 2 + 1] = static_cast<uint8_t>(image.pixels[i] >> 8);
    }
    return raw;
}

// Decodes `bytes` with LoadPicture as the one picture of a resource table.
bool DecodeWithTheGame(const std::vector<uint8_t>& bytes, Image& image) {
    if (bytes.size() > UINT32_MAX) return false;
    const ResourceEntry entry = {"PIC", kPictureId, bytes.data(), static_cast<uint32_t>(bytes.size())};
    const ResourceTable saved = ActiveResourceTable();
    UseResourceTable(ResourceTable{&entry, 1});
    const bool loaded = LoadPicture(image, kPictureId);
    UseResourceTable(saved);
    return loaded;
}

// Why LoadPicture refused `bytes`: a picture whose header is sound but whose
// work buffer (three bytes a pixel) cannot be allocated is too large, any
// other is not a picture the game decodes.
std::string WhyNotDecoded(const std::vector<uint8_t>& bytes) {
    PicCursor cursor{bytes.data(), bytes.data() + bytes.size()};
    PicHeaderInfo header;
    if (ParsePicHeader(cursor, header) && header.hasRgb && header.width > 0 && header.height > 0) {
        void* work = std::malloc(static_cast<size_t>(header.width) * header.height * 3);
        std::free(work);
        if (work == nullptr) return TooLargeToDecode(header.width, header.height);
    }
    return "not a PIC picture the game can decode";
}

// The PNG (and the raw pixels) of a decoded picture.
bool WriteDecoded(const Image& image, const std::vector<std::string>& args, std::string& error) {
    const uint32_t width = static_cast<uint32_t>(image.width);
    const uint32_t height = static_cast<uint32_t>(image.height);
    try {
        if (!WritePng(args[1], width, height, WidenRgb565(image.pixels, static_cast<size_t>(width) * height), error)) {
            return false;
        }
        if (args.size() < 4) return true;
        const std::vector<uint8_t> raw = RawPixels(image);
        return WriteWholeFile(args[3], raw.data(), raw.size(), error);
    } catch (const std::bad_alloc&) {
        error = args[0] + ": " + TooLargeToDecode(width, height);
        return false;
    }
}

int Decode(const std::vector<std::string>& args) {
    if (args.size() != 2 && !(args.size() == 4 && args[2] == "--rgb565")) return Fail(kWrongUse, kUsage);
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(args[0], bytes, error)) return Fail(kFailed, error);
    Image image;
    if (!DecodeWithTheGame(bytes, image)) return Fail(kFailed, args[0] + ": " + WhyNotDecoded(bytes));
    const bool written = WriteDecoded(image, args, error);
    ReleaseImage(image);
    return written ? kSucceeded : Fail(kFailed, error);
}

// A fully transparent pixel becomes the colour key (pure blue), which the
// game draws as transparent; every other pixel keeps its colour as it is.
// With --alpha the alpha values are stored as well, in a packet of their own
// after the colours (the game skips them).
PicPicture PictureOf(const PngPixels& png, bool withAlpha) {
    PicPicture picture;
    picture.width = static_cast<uint16_t>(png.width);
    picture.height = static_cast<uint16_t>(png.height);
    const size_t count = static_cast<size_t>(png.width) * png.height;
    picture.rgb.resize(count * 3);
    if (withAlpha) picture.alpha.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* source = &png.rgba[i * 4];
        uint8_t* target = &picture.rgb[i * 3];
        const bool transparent = source[3] == 0;
        target[0] = transparent ? kKeyRed : source[0];
        target[1] = transparent ? kKeyGreen : source[1];
        target[2] = transparent ? kKeyBlue : source[2];
        if (withAlpha) picture.alpha[i] = source[3];
    }
    return picture;
}

int Encode(const std::vector<std::string>& args) {
    bool uncompressed = false;
    bool withAlpha = false;
    std::vector<std::string> paths;
    for (const std::string& arg : args) {
        if (arg == "--uncompressed") {
            uncompressed = true;
        } else if (arg == "--alpha") {
            withAlpha = true;
        } else if (arg.rfind("--", 0) == 0) {
            return Fail(kWrongUse, "unknown option " + arg + "; " + kUsage);
        } else {
            paths.push_back(arg);
        }
    }
    if (paths.size() != 2) return Fail(kWrongUse, kUsage);
    PngPixels png;
    std::string error;
    if (!ReadPng(paths[0], png, error)) return Fail(kFailed, error);

    std::vector<uint8_t> pic;
    try {
        pic = EncodePic(PictureOf(png, withAlpha),
                        uncompressed ? PicCompression::Uncompressed : PicCompression::MixedRunLength);
    } catch (const std::bad_alloc&) {
        return Fail(kFailed, paths[0] + ": " + TooLargeToDecode(png.width, png.height));
    }
    if (!WriteWholeFile(paths[1], pic.data(), pic.size(), error)) return Fail(kFailed, error);
    return kSucceeded;
}

int Sheet(const std::vector<std::string>& args) {
    if (args.size() != 1) return Fail(kWrongUse, kUsage);
    std::string error;
    if (!WriteContactSheet(args[0], error)) return Fail(kFailed, error);
    return kSucceeded;
}

int Run(int argc, const char* const* argv) {
    if (argc < 2) return Fail(kWrongUse, kUsage);
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "--help" || command == "-h") {
        std::fputs(kHelp, stdout);
        return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? kSucceeded : kFailed;
    }
    if (command == "decode") return Decode(args);
    if (command == "encode") return Encode(args);
    if (command == "sheet") return Sheet(args);
    return Fail(kWrongUse, "unknown command " + command + "; " + kUsage);
}

}  // namespace

// Every command reports its own failures; what is caught here is a failure
// none of them expected, still given as one line and status 1.
int RunPicTool(int argc, const char* const* argv) {
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        return Fail(kFailed, "not enough memory");
    } catch (const std::exception& failure) {
        return Fail(kFailed, failure.what());
    }
}
