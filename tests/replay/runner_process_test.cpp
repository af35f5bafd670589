// The kelvarin-replay program itself: its exit status is WinMain's, bad use
// exits with 2 and one line naming the file and line and writes no trace,
// and its picture and resource outputs land where asked.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/resources.h"
#include "tests/support/test_script_run.h"

namespace {

namespace fs = std::filesystem;

// Runs the replay program through the shell and judges it by its exit status, its two output
// streams and the files it leaves. Each test works in a directory named after it, where Write puts
// scripts and Run redirects the output. The members out and err hold the latest run only, so they
// must be checked before the next Run. Callers quote the paths in their arguments themselves.
class RunnerProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::path(::testing::TempDir()) / (std::string("kelvarin-replay-") + info->name());
        // Clears what an interrupted run left behind, so that an old picture or trace cannot
        // satisfy a test.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Write(const std::string& name, const std::string& text) {
        const fs::path path = dir / name;
        std::ofstream(path) << text;
        return path.string();
    }

    static std::string Read(const fs::path& path) {
        // Binary, so that bytes compare exactly. A file that cannot be opened reads as an empty
        // string.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Runs the program; its standard output and error land in out and err.
    int Run(const std::string& arguments) {
        const std::string command = std::string("'") + KELVARIN_REPLAY_PROGRAM + "' " + arguments + " > '" +
                                    (dir / "stdout").string() + "' 2> '" + (dir / "stderr").string() + "'";
        const int status = std::system(command.c_str());
        out = Read(dir / "stdout");
        err = Read(dir / "stderr");
        // Exit statuses are 0 to 255, so -1 can only mean that the command did not exit normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path dir;
    std::string out;
    std::string err;
};

TEST_F(RunnerProcessTest, ExitStatusIsWhatWinMainReturned) {
    const std::string script = Write("s.txt", "33 - tap\n33 -\n");
    const std::string trace = (dir / "trace.jsonl").string();
    // A process status keeps the low 8 bits, so WinMain's -1 arrives as 255; the trace has the
    // full value.
    EXPECT_EQ(Run("'" + script + "' --fail createwindow --trace '" + trace + "'"), 255);
    EXPECT_NE(Read(trace).find("{\"exit\":-1,\"passes\":0,\"raceFrames\":0}"), std::string::npos);
    EXPECT_EQ(out, "");  // the error box is in the trace only
    EXPECT_EQ(err, "");
    EXPECT_EQ(Run("'" + script + "'"), 0);
    EXPECT_EQ(out, "");  // nothing on standard output unless asked
    EXPECT_EQ(err, "");
    EXPECT_EQ(Run("'" + script + "' --trace -"), 0);
    // The tap starts the race in the first pass, so the two script lines give two race frames; the
    // third pass draws none.
    EXPECT_NE(out.find("{\"exit\":0,\"passes\":3,\"raceFrames\":2}"), std::string::npos);
}

TEST_F(RunnerProcessTest, InProcessRunsMatchAFreshProcess) {
    // Past the first collision, which draws from rand().
    std::string text = "33 - tap\n";
    for (int32_t i = 0; i < 200; ++i) text += "33 A\n";
    const std::string script = Write("s.txt", text);
    // The result is dropped on purpose: state or a rand() sequence left over from this run would
    // make the next one differ from the fresh process.
    RunTestScript(text);  // this process has run the game before
    const ReplayRun inProcess = RunTestScript(text);
    const std::string trace = (dir / "trace.jsonl").string();
    ASSERT_EQ(Run("'" + script + "' --trace '" + trace + "'"), 0);
    EXPECT_EQ(Read(trace), inProcess.text);
}

TEST_F(RunnerProcessTest, BadUseExitsWithTwoAndWritesNoTrace) {
    struct Case {
        std::string script;  // the script's text; empty: no such file
        std::string options;
        std::string error;  // what the one error line starts with; "SCRIPT" stands for the script's path
    };
    const Case cases[] = {
        {"33 -\n\n# comment\n33 X\n", "", "SCRIPT:4: "},
        {"33\n", "", "SCRIPT:1: "},
        {"-5 -\n", "", "SCRIPT:1: "},
        {"33 - tap tap\n", "", "SCRIPT:1: "},
        {"33 - TAP\n", "", "SCRIPT:1: "},
        {"33 LL\n", "", "SCRIPT:1: "},
        {"4294967296 -\n", "", "SCRIPT:1: "},
        {"", "", "SCRIPT: "},
        {"33 -\n", "--bogus", "kelvarin-replay: "},
        {"33 -\n", "--fail nothing", "kelvarin-replay: "},
        {"33 -\n", "--without pic:abc", "kelvarin-replay: "},
        {"33 -\n", "--without wav:3", "kelvarin-replay: "},
        {"33 -\n", "--frames-every 0", "kelvarin-replay: "},
        {"33 -\n", "--tick0 4294967296", "kelvarin-replay: "},
        {"33 -\n", "--tick0", "kelvarin-replay: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script + " " + c.options);
        const std::string script = c.script.empty() ? (dir / "missing.txt").string() : Write("bad.txt", c.script);
        const fs::path trace = dir / "trace.jsonl";
        // Otherwise a trace written by one case would fail the later ones as well.
        fs::remove(trace);
        // The options come last, so that a bare --tick0 has no argument after it to take as its
        // value.
        EXPECT_EQ(Run("'" + script + "' --trace '" + trace.string() + "' " + c.options), 2);
        std::string expected = c.error;
        if (expected.rfind("SCRIPT", 0) == 0) expected = script + expected.substr(6);
        EXPECT_EQ(err.rfind(expected, 0), 0u) << err;
        // The first newline must be the last character. On empty text both sides are npos, so it
        // is the prefix check above that demands a message.
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
        EXPECT_FALSE(fs::exists(trace));
        EXPECT_EQ(out, "");
    }
    // A directory is no script either.
    EXPECT_EQ(Run("'" + dir.string() + "'"), 2);
    EXPECT_EQ(err, dir.string() + ": the script cannot be read\n");
}

TEST_F(RunnerProcessTest, FramesDirHoldsTheTitleAndEveryKthFrame) {
    const std::string script = Write("s.txt", "33 -\n33 -\n33 - tap\n33 A\n33 A\n33 A\n");
    ASSERT_EQ(Run("'" + script + "' --frames-dir '" + (dir / "frames").string() + "' --frames-every 2"), 0);
    const std::string title = Read(dir / "frames" / "title.png");
    // The PNG signature takes 8 bytes, the length and type of IHDR 8 more, and the width and
    // height the next 8.
    ASSERT_GE(title.size(), 24u);
    EXPECT_EQ(title.substr(1, 3), "PNG");
    // IHDR: 320 x 240, big-endian.
    EXPECT_EQ(title.substr(16, 8), std::string("\0\0\x01\x40\0\0\0\xF0", 8));
    // The tap is on the third of six lines, so there are race frames 1 to 4, of which every second
    // is kept.
    EXPECT_FALSE(fs::exists(dir / "frames" / "frame-000001.png"));
    EXPECT_TRUE(fs::exists(dir / "frames" / "frame-000002.png"));
    EXPECT_TRUE(fs::exists(dir / "frames" / "frame-000004.png"));
    EXPECT_FALSE(fs::exists(dir / "frames" / "frame-000005.png"));
}

TEST_F(RunnerProcessTest, ExportResourcesWritesEveryEmbeddedResource) {
    ASSERT_EQ(Run("--export-resources '" + (dir / "res").string() + "'"), 0);
    const ResourceTable table = EmbeddedResources();
    // With an empty table the loop below would pass without checking anything.
    ASSERT_GT(table.count, 0u);
    for (uint32_t i = 0; i < table.count; ++i) {
        const ResourceEntry& entry = table.entries[i];
        // The type serves as prefix and extension: MOD 200 is expected in mod-200.mod.
        const std::string type = std::string(entry.type) == "PIC" ? "pic" : "mod";
        const fs::path path = dir / "res" / (type + "-" + std::to_string(entry.id) + "." + type);
        EXPECT_EQ(Read(path), std::string(reinterpret_cast<const char*>(entry.bytes), entry.size)) << path;
    }
}

}  // namespace
