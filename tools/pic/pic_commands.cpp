// kelvarin-pic. Decoding goes through the game's own LoadPicture, with the
// file as the only "PIC" resource of the table FindResourceW searches, so the
// tool shows exactly what the game would draw. Encoding goes through the
// project's PIC writer.
#include "tools/pic/pic_commands.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "assets/pic/pic_writer.h"
#include "gfx/pic_decoder.h"
#include "gfx/pic_header.h"
#include "host/common/shown_token.h"
#include "host/files/file_paths.h"
#include "host/files/whole_file.h"
#include "port/resources.h"
#include "tools/common/input_file.h"
#include "tools/common/picture_size.h"
#include "tools/common/tool_text.h"
#include "tools/pic/contact_sheet.h"
#include "tools/png/png_io.h"

namespace {

constexpr int kSucceeded = 0;
constexpr int kFailed = 1;
constexpr int kWrongUse = 2;
constexpr int32_t kPictureId = 1;
constexpr const char* kProgram = "kelvarin-pic";
constexpr const char* kSeeHelp = " (see --help)";

std::string HelpText() {
    return "usage: kelvarin-pic decode IN.pic OUT.png [--rgb565 OUT.raw]\n"
           "       kelvarin-pic encode IN.png OUT.pic [--uncompressed] [--alpha]\n"
           "       kelvarin-pic sheet OUT.png\n"
           "       kelvarin-pic --help | --version\n"
           "Converts between the game's PIC pictures and PNG files.\n"
           "\n"
           "  decode   the picture as the game decodes it, as PNG (and its RGB565\n"
           "           pixels, little-endian, with --rgb565)\n"
           "  encode   a PNG as a PIC; fully transparent pixels become the colour key\n"
           "           (--alpha keeps the alpha values too)\n"
           "  sheet    a contact sheet of every embedded picture\n"
           "\n"
           "Pictures of up to " +
           std::to_string(kMaxPictureSide) +
           " pixels in each direction are read. Outputs are\n"
           "written whole or not at all; a symbolic link is followed and the file it\n"
           "leads to replaced (or made), the link kept. No output may be an input or\n"
           "another output. Exit status: 0 done, 1 bad input or an output that cannot\n"
           "be written, 2 wrong use. See docs/replay.md.\n";
}

int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
    return status;
}

// The form of a command's words: its paths, one option with a value at
// most, and its flags.
struct CommandForm {
    const char* name;
    const char* paths;  // as the usage names them, for messages
    size_t pathCount;
    const char* valued;     // the option that takes a value, or null
    const char* valueName;  // its value as the usage names it
    std::vector<std::string> flags;
};

struct CommandWords {
    std::vector<std::string> paths;
    std::string value;  // the valued option's value; empty when not given
    std::vector<std::string> flags;

    bool Has(const std::string& flag) const {
        for (const std::string& given : flags) {
            if (given == flag) return true;
        }
        return false;
    }
};

bool IsOption(const std::string& word) { return word.rfind("--", 0) == 0; }

// Sorts the words after a command by its form; false with a message naming
// what is wrong.
bool ReadWords(const CommandForm& form, const std::vector<std::string>& args, CommandWords& words, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (!IsOption(word)) {
            words.paths.push_back(word);
        } else if (form.valued != nullptr && word == form.valued) {
            if (i + 1 >= args.size() || IsOption(args[i + 1])) {
                error = std::string(form.name) + ": " + word + " needs a value (" + form.valueName + ")";
                return false;
            }
            words.value = args[++i];
        } else if (std::find(form.flags.begin(), form.flags.end(), word) != form.flags.end()) {
            words.flags.push_back(word);
        } else {
            error = std::string(form.name) + ": unknown option " + ShownToken(word) + kSeeHelp;
            return false;
        }
    }
    if (words.paths.size() != form.pathCount) {
        error = std::string(form.name) + " needs " + form.paths + kSeeHelp;
        return false;
    }
    return true;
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
bool WriteDecoded(const Image& image, const std::string& in, const std::string& png, const std::string& raw,
                  std::string& error) {
    const uint32_t width = static_cast<uint32_t>(image.width);
    const uint32_t height = static_cast<uint32_t>(image.height);
    try {
        if (!WritePng(png, width, height, WidenRgb565(image.pixels, static_cast<size_t>(width) * height), error)) {
            return false;
        }
        if (raw.empty()) return true;
        const std::vector<uint8_t> bytes = RawPixels(image);
        return WriteWholeFile(raw, bytes.data(), bytes.size(), error);
    } catch (const std::bad_alloc&) {
        error = in + ": " + TooLargeToDecode(width, height);
        return false;
    }
}

// A picture whose header asks for more than the tools read is refused before
// the game's decoder allocates anything; a header that does not parse is
// left to the decoder to refuse.
bool CheckPicSize(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    PicCursor cursor{bytes.data(), bytes.data() + bytes.size()};
    PicHeaderInfo header;
    if (!ParsePicHeader(cursor, header) || CheckPictureSize(header.width, header.height, error)) return true;
    error = path + ": " + error;
    return false;
}

int Decode(const std::vector<std::string>& args) {
    const CommandForm form{"decode", "IN.pic and OUT.png", 2, "--rgb565", "OUT.raw", {}};
    CommandWords words;
    std::string error;
    if (!ReadWords(form, args, words, error)) return Fail(kWrongUse, error);
    const std::string& in = words.paths[0];
    if (!CheckDifferentFiles({in, words.paths[1], words.value}, error)) return Fail(kWrongUse, error);
    std::vector<uint8_t> bytes;
    if (!ReadInputFile(in, SIZE_MAX, "file", bytes, error) || !CheckPicSize(in, bytes, error))
        return Fail(kFailed, error);
    Image image;
    if (!DecodeWithTheGame(bytes, image)) return Fail(kFailed, in + ": " + WhyNotDecoded(bytes));
    const bool written = WriteDecoded(image, in, words.paths[1], words.value, error);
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
    const CommandForm form{"encode", "IN.png and OUT.pic", 2, nullptr, nullptr, {"--uncompressed", "--alpha"}};
    CommandWords words;
    std::string error;
    if (!ReadWords(form, args, words, error)) return Fail(kWrongUse, error);
    const std::string& in = words.paths[0];
    if (!CheckDifferentFiles(words.paths, error)) return Fail(kWrongUse, error);
    PngPixels png;
    if (!ReadPng(in, png, error)) return Fail(kFailed, error);

    std::vector<uint8_t> pic;
    try {
        pic = EncodePic(PictureOf(png, words.Has("--alpha")),
                        words.Has("--uncompressed") ? PicCompression::Uncompressed : PicCompression::MixedRunLength);
    } catch (const std::bad_alloc&) {
        return Fail(kFailed, in + ": " + TooLargeToDecode(png.width, png.height));
    }
    if (!WriteWholeFile(words.paths[1], pic.data(), pic.size(), error)) return Fail(kFailed, error);
    return kSucceeded;
}

int Sheet(const std::vector<std::string>& args) {
    const CommandForm form{"sheet", "OUT.png", 1, nullptr, nullptr, {}};
    CommandWords words;
    std::string error;
    if (!ReadWords(form, args, words, error)) return Fail(kWrongUse, error);
    if (!WriteContactSheet(words.paths[0], error)) return Fail(kFailed, error);
    return kSucceeded;
}

int Run(int argc, const char* const* argv) {
    if (argc < 2) return Fail(kWrongUse, "no command given (decode, encode or sheet; see --help)");
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "--help" || command == "-h") return PrintToStandardOutput(HelpText()) ? kSucceeded : kFailed;
    if (command == "--version") return PrintToStandardOutput(VersionText(kProgram)) ? kSucceeded : kFailed;
    if (command == "decode") return Decode(args);
    if (command == "encode") return Encode(args);
    if (command == "sheet") return Sheet(args);
    return Fail(kWrongUse, "unknown command " + ShownToken(command) + " (decode, encode or sheet; see --help)");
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
