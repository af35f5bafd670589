// The kelvarin-pic program under faults: outputs that cannot be written (a
// full device, a file-size limit), inputs that are no file or too large for
// the memory there is. Each run is its own process, so that limits set with
// ulimit stay with it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "assets/pic/pic_writer.h"
#include "tests/support/pic_fixture.h"
#include "tests/support/process_run.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A picture of one colour as mixed run-length rows of one long repeat each:
// a small file for a picture of any size.
std::vector<uint8_t> PlainPicture(uint16_t width, uint16_t height) {
    std::vector<uint8_t> bytes = PicHeaderBytes(width, height, {{0, 8, 2, 0xE0}});
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t row[] = {128, static_cast<uint8_t>(width >> 8), static_cast<uint8_t>(width), 10, 200, 30};
        bytes.insert(bytes.end(), row, row + sizeof row);
    }
    return bytes;
}

class PicProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = folder.Path();
        // Inputs every command can use: a PIC, a PNG, both large enough
        // that their outputs pass a few kilobytes.
        WriteBytes(dir / "in.pic", EncodePic(PatternPicture(300, 200, false), PicCompression::MixedRunLength));
        ASSERT_EQ(Run("decode in.pic in.png").status, 0);
    }

    // Runs kelvarin-pic in `dir` with `arguments`, after `limits` (shell
    // commands such as ulimit) in the same subshell.
    ProcessRun Run(const std::string& arguments, const std::string& limits = "") const {
        const std::string command = "cd " + ShellQuoted(dir.string()) + " && " + limits + (limits.empty() ? "" : "; ") +
                                    "exec " + ShellQuoted(KELVARIN_PIC_PROGRAM) + " " + arguments;
        return RunShell(command, dir);
    }

    // The names in `dir` (besides the captured output streams).
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder folder;

    fs::path dir;
};

// Every command with an output, OUT standing for the output's name.
struct OutputCase {
    const char* name;
    const char* arguments;
};

const OutputCase kOutputCases[] = {
    {"DecodePng", "decode in.pic OUT"},
    {"DecodeRaw", "decode in.pic /dev/null --rgb565 OUT"},
    {"EncodeCompressed", "encode in.png OUT"},
    {"EncodeUncompressed", "encode in.png OUT --uncompressed"},
    {"Sheet", "sheet OUT"},
};

// Failure messages name the case, not its bytes.
void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.name; }

std::string WithOutput(const char* arguments, const std::string& output) {
    std::string text = arguments;
    text.replace(text.find("OUT"), 3, output);
    return text;
}

class PicOutputTest : public PicProgramTest, public ::testing::WithParamInterface<OutputCase> {};

// A full disk: the write fails, the tool says so and exits 1, and the device
// it was writing to is still there (it is written in place, never removed
// nor replaced).
TEST_P(PicOutputTest, FullDeviceFailsAndIsKept) {
    if (!MakeFullDevice(dir / "full")) GTEST_SKIP() << "device nodes cannot be made here (needs root)";
    const ProcessRun run = Run(WithOutput(GetParam().arguments, "full"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kelvarin-pic: full: cannot be written: No space left on device\n");
    struct stat status;
    ASSERT_EQ(::stat((dir / "full").c_str(), &status), 0) << "the device was removed";
    EXPECT_TRUE(S_ISCHR(status.st_mode)) << "the device was replaced";
}

// A file-size limit cuts the write short, whether the caller left SIGXFSZ
// ignored or not: the file that had the name keeps its bytes, and no
// temporary file is left beside it.
TEST_P(PicOutputTest, FailedWriteKeepsTheOldFile) {
    for (const std::string signals : {"trap '' XFSZ; ", ""}) {
        SCOPED_TRACE(signals);
        std::ofstream(dir / "old") << "the user's own file\n";
        const std::vector<std::string> before = Names();
        const ProcessRun run = Run(WithOutput(GetParam().arguments, "old"), signals + "ulimit -f 2");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "kelvarin-pic: old: cannot be written: File too large\n");
        EXPECT_EQ(ReadText(dir / "old"), "the user's own file\n");
        EXPECT_EQ(Names(), before);
    }
}

// Written whole, the output replaces the old file and keeps its permissions.
TEST_P(PicOutputTest, CompleteWriteReplacesTheOldFile) {
    std::ofstream(dir / "old") << "old\n";
    fs::permissions(dir / "old", fs::perms(0640));
    const ProcessRun run = Run(WithOutput(GetParam().arguments, "old"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_GT(fs::file_size(dir / "old"), 1000u);
    EXPECT_EQ(fs::status(dir / "old").permissions(), fs::perms(0640));
}

INSTANTIATE_TEST_SUITE_P(Outputs, PicOutputTest, ::testing::ValuesIn(kOutputCases),
                         [](const ::testing::TestParamInfo<OutputCase>& info) { return info.param.name; });

// Inputs that cannot be converted: each gives one line naming the cause and
// status 1, never an abort.
struct InputCase {
    const char* name;
    const char* arguments;
    const char* limits;  // shell commands run first; "" for none
    const char* error;   // the whole line on standard error
};

const InputCase kInputCases[] = {
    {"DecodeFolder", "decode folder out.png", "", "kelvarin-pic: folder: not a file (a folder)\n"},
    {"EncodeFolder", "encode folder out.pic", "", "kelvarin-pic: folder: not a file (a folder)\n"},
    {"DecodeMissing", "decode missing.pic out.png", "",
     "kelvarin-pic: missing.pic: cannot be read: No such file or directory\n"},
    // A header that claims more than 8192 pixels in either direction is
    // refused before anything is allocated, whatever memory there is: a
    // small file of long repeats would ask for gigabytes and take seconds.
    {"DecodeHugeHeader", "decode huge.pic out.png", "",
     "kelvarin-pic: huge.pic: 65535 x 65535 pixels is outside 1..8192 in each direction\n"},
    {"DecodeWide", "decode wide.pic out.png", "",
     "kelvarin-pic: wide.pic: 8193 x 1 pixels is outside 1..8192 in each direction\n"},
    {"DecodeTall", "decode tall.pic out.png", "",
     "kelvarin-pic: tall.pic: 1 x 16384 pixels is outside 1..8192 in each direction\n"},
    {"DecodeText", "decode text.txt out.png", "", "kelvarin-pic: text.txt: not a PIC picture the game can decode\n"},
    // PNG input that libpng refuses, said in the tool's words.
    {"EncodeText", "encode text.txt out.pic", "", "kelvarin-pic: text.txt: not a PNG picture\n"},
    {"EncodeEmpty", "encode empty.png out.pic", "", "kelvarin-pic: empty.png: not a PNG picture\n"},
    {"EncodeCutInTheHeader", "encode head.png out.pic", "", "kelvarin-pic: head.png: the PNG is cut short\n"},
    {"EncodeCutInThePixels", "encode cut.png out.pic", "", "kelvarin-pic: cut.png: the PNG is cut short\n"},
    // A chunk that says it is 1.6 GB long in a file of a few bytes is
    // refused by its length, before libpng would allocate it.
    {"EncodeChunkLongerThanTheFile", "encode long.png out.pic", "ulimit -v 300000",
     "kelvarin-pic: long.png: the PNG is cut short\n"},
    {"EncodeDamaged", "encode damaged.png out.pic", "",
     "kelvarin-pic: damaged.png: damaged PNG data (IHDR: CRC error)\n"},
    {"EncodeMissing", "encode missing.png out.pic", "",
     "kelvarin-pic: missing.png: cannot be read: No such file or directory\n"},
    // 8192 x 8192 decodes (192 MiB of work buffer, 128 MiB kept), but its
    // 192 MiB of PNG pixels do not fit beside it.
    {"DecodeLarge", "decode large.pic out.png", "ulimit -v 300000",
     "kelvarin-pic: large.pic: too large to decode: 8192 x 8192 pixels need more memory than there is\n"},
};

void PrintTo(const InputCase& c, std::ostream* out) { *out << c.name; }

class PicInputTest : public PicProgramTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(PicInputTest, FailsWithOneLineAndStatusOne) {
    const InputCase& c = GetParam();
    if (c.limits[0] != '\0' && BuiltWithAddressSanitizer()) GTEST_SKIP() << "ulimit -v and AddressSanitizer";
    fs::create_directory(dir / "folder");
    WriteBytes(dir / "huge.pic", PlainPicture(65535, 65535));
    WriteBytes(dir / "wide.pic", PlainPicture(8193, 1));
    WriteBytes(dir / "tall.pic", PlainPicture(1, 16384));
    std::ofstream(dir / "text.txt") << "not a picture\n";
    WriteBytes(dir / "empty.png", {});
    std::string png = ReadText(dir / "in.png");
    std::ofstream(dir / "head.png") << png.substr(0, 20);
    std::ofstream(dir / "cut.png") << png.substr(0, png.size() / 2);
    // The signature and IHDR, then a text chunk of 0x60600000 bytes, of
    // which the file holds three.
    std::ofstream(dir / "long.png") << png.substr(0, 33) << std::string("\x60\x60\x00\x00zTXt\0\0\0", 11);
    png[20] = static_cast<char>(png[20] ^ 1);  // in the picture's width: IHDR's CRC no longer holds
    std::ofstream(dir / "damaged.png") << png;
    WriteBytes(dir / "large.pic", PlainPicture(8192, 8192));
    const ProcessRun run = Run(c.arguments, c.limits);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.error);
    EXPECT_FALSE(fs::exists(dir / "out.png"));
    EXPECT_FALSE(fs::exists(dir / "out.pic"));
}

INSTANTIATE_TEST_SUITE_P(Inputs, PicInputTest, ::testing::ValuesIn(kInputCases),
                         [](const ::testing::TestParamInfo<InputCase>& info) { return info.param.name; });

// A reader that goes away: the write fails with EPIPE, whether the caller
// left SIGPIPE ignored or not, and is reported. The outputs pass the pipe's
// buffer (120 kB of raw pixels, a sheet of 220 kB), so the writer always
// finds the reader gone.
TEST_F(PicProgramTest, ClosedPipeIsReported) {
    for (const std::string signals : {"trap '' PIPE; ", ""}) {
        for (const std::string arguments : {"decode in.pic /dev/null --rgb565 /dev/stdout", "sheet /dev/stdout"}) {
            SCOPED_TRACE(signals + arguments);
            const std::string command = "cd " + ShellQuoted(dir.string()) + "; " + signals + "(" +
                                        ShellQuoted(KELVARIN_PIC_PROGRAM) + " " + arguments +
                                        "; echo $? > status) | true";
            const ProcessRun run = RunShell(command, dir);
            EXPECT_EQ(ReadText(dir / "status"), "1\n");
            EXPECT_EQ(run.err, "kelvarin-pic: /dev/stdout: cannot be written: Broken pipe\n");
        }
    }
}

// A tiny output stays in stdio's buffer until the file is closed: only the
// close finds the full disk.
TEST_F(PicProgramTest, TinyOutputToAFullDeviceFails) {
    if (!MakeFullDevice(dir / "full")) GTEST_SKIP() << "device nodes cannot be made here (needs root)";
    WriteBytes(dir / "tiny.pic", PlainPicture(2, 2));
    ASSERT_EQ(Run("decode tiny.pic tiny.png").status, 0);
    const ProcessRun run = Run("encode tiny.png full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kelvarin-pic: full: cannot be written: No space left on device\n");
}

TEST_F(PicProgramTest, HelpPrintsUsageAndSucceeds) {
    const ProcessRun run = Run("--help");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("usage: kelvarin-pic", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("decode IN.pic OUT.png"), std::string::npos);
    EXPECT_NE(run.out.find("symbolic link"), std::string::npos);
    EXPECT_LE(WidestLine(run.out), 80u) << run.out;
    EXPECT_EQ(run.err, "");
}

TEST_F(PicProgramTest, VersionIsTheGames) {
    const ProcessRun run = Run("--version");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string("kelvarin-pic ") + KELVARIN_VERSION + "\n");
    EXPECT_EQ(run.err, "");
}

// Wrong use names what is wrong in one line of at most 80 columns, exits
// with 2 and touches nothing: an output that is an input or the other
// output (by inode, or the same name resolved) is refused as cp refuses to
// copy a file onto itself.
TEST_F(PicProgramTest, WrongUseNamesTheProblemAndTouchesNothing) {
    fs::create_symlink("in.pic", dir / "link.pic");
    struct Case {
        const char* arguments;
        const char* error;
    };
    const Case cases[] = {
        {"", "no command given (decode, encode or sheet; see --help)"},
        {"frobnicate", "unknown command 'frobnicate' (decode, encode or sheet; see --help)"},
        {"decode in.pic", "decode needs IN.pic and OUT.png (see --help)"},
        {"decode in.pic out.png --rgb565", "decode: --rgb565 needs a value (OUT.raw)"},
        {"decode in.pic out.png --rgb565 --alpha", "decode: --rgb565 needs a value (OUT.raw)"},
        {"decode in.pic out.png --raw out.raw", "decode: unknown option '--raw' (see --help)"},
        {"encode in.png out.pic --fast", "encode: unknown option '--fast' (see --help)"},
        {"sheet", "sheet needs OUT.png (see --help)"},
        {"decode in.pic in.pic", "in.pic and in.pic are the same file"},
        {"decode in.pic link.pic", "in.pic and link.pic are the same file"},
        {"decode in.pic out.png --rgb565 ./out.png", "out.png and ./out.png are the same file"},
        {"decode in.pic out.png --rgb565 in.pic", "in.pic and in.pic are the same file"},
        {"encode in.png in.png", "in.png and in.png are the same file"},
    };
    const std::string pic = ReadText(dir / "in.pic");
    const std::string png = ReadText(dir / "in.png");
    const std::vector<std::string> before = Names();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ProcessRun run = Run(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, std::string("kelvarin-pic: ") + c.error + "\n");
        EXPECT_LE(WidestLine(run.err), 80u);
        EXPECT_EQ(Names(), before);
        EXPECT_EQ(ReadText(dir / "in.pic"), pic);
        EXPECT_EQ(ReadText(dir / "in.png"), png);
    }
}

}  // namespace
