// kelvarin-pic. Decoding goes through the game's own LoadPicture, with the
// file as the only "PIC" resource of the table FindResourceW searches, so the
// tool shows exactly what the game would draw. Encoding goes through the
// project's PIC writer.
#include "tools/pic/pic_commands.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/pic/pic_writer.h"
#include "gfx/pic_decoder.h"
#include "platform/resources.h"
#include "tools/pic/contact_sheet.h"
#include "tools/common/png_io.h"

namespace {

constexpr int kSucceeded = 0;
constexpr int kFailed = 1;
constexpr int kWrongUse = 2;
constexpr int32_t kPictureId = 1;

const char kUsage[] =
    "usage: kelvarin-pic decode IN.pic OUT.png [--rgb565 OUT.raw] | "
    "encode IN.png OUT.pic [--uncompressed] [--alpha] | sheet OUT.png";

int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "kelvarin-pic: %s\n", message.c_str());
    return status;
}

bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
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

int Decode(const std::vector<std::string>& args) {
    if (args.size() != 2 && !(args.size() == 4 && args[2] == "--rgb565")) return Fail(kWrongUse, kUsage);
    const std::string& in = args[0];
    const std::string& out = args[1];
    std::vector<uint8_t> bytes;
    if (!ReadFile(in, bytes)) return Fail(kFailed, in + ": cannot be read");
    Image image;
    if (!DecodeWithTheGame(bytes, image)) return Fail(kFailed, in + ": not a PIC picture the game can decode");

    const size_t count = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    std::string error;
    bool written = WritePng(out, static_cast<uint32_t>(image.width), static_cast<uint32_t>(image.height),
                            WidenRgb565(image.pixels, count), error);
    if (written && args.size() == 4 && !WriteFile(args[3], RawPixels(image))) {
        error = args[3] + ": cannot be written";
        written = false;
    }
    ReleaseImage(image);
    return written ? kSucceeded : Fail(kFailed, error);
}

// A fully transparent pixel becomes the colour key (pure blue), which the
// game draws as transparent; every other pixel keeps its colour as it is.
// With --alpha the alpha values are stored as well, in a packet of their own
// after the colours (the game skips them).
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
    const PicCompression compression = uncompressed ? PicCompression::Uncompressed : PicCompression::MixedRunLength;
    if (!WriteFile(paths[1], EncodePic(picture, compression))) return Fail(kFailed, paths[1] + ": cannot be written");
    return kSucceeded;
}

int Sheet(const std::vector<std::string>& args) {
    if (args.size() != 1) return Fail(kWrongUse, kUsage);
    std::string error;
    if (!WriteContactSheet(args[0], error)) return Fail(kFailed, error);
    return kSucceeded;
}

}  // namespace

int RunPicTool(int argc, const char* const* argv) {
    if (argc < 2) return Fail(kWrongUse, kUsage);
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "decode") return Decode(args);
    if (command == "encode") return Encode(args);
    if (command == "sheet") return Sheet(args);
    return Fail(kWrongUse, "unknown command " + command + "; " + kUsage);
}
