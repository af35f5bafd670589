// The kelvarin-replay program itself: its exit status is WinMain's, bad use
// exits with 2 and one line naming the file and line and writes no trace,
// and its picture and resource outputs land where asked.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "port/resources.h"
#include "tests/support/child_process.h"
#include "tests/support/process_run.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_script_run.h"

namespace {

namespace fs = std::filesystem;

class RunnerProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kChildProcessesRun) GTEST_SKIP() << kNoChildProcesses;
        dir = folder.Path();
    }

    std::string Write(const std::string& name, const std::string& text) {
        const fs::path path = dir / name;
        std::ofstream(path) << text;
        return path.string();
    }

    static std::string Read(const fs::path& path) { return ReadText(path); }

    // Runs the program after `limits` (shell commands such as ulimit); its
    // standard output and error land in out and err.
    int Run(const std::string& arguments, const std::string& limits = "") {
        const ProcessRun run = RunShell(
            limits + (limits.empty() ? "" : "; ") + "exec " + ShellQuoted(KELVARIN_REPLAY_PROGRAM) + " " + arguments,
            dir);
        out = run.out;
        err = run.err;
        return run.status;
    }

    TempFolder folder;

    fs::path dir;
    std::string out;
    std::string err;
};

TEST_F(RunnerProcessTest, ExitStatusIsWhatWinMainReturned) {
    const std::string script = Write("s.txt", "33 - tap\n33 -\n");
    const std::string trace = (dir / "trace.jsonl").string();
    EXPECT_EQ(Run("'" + script + "' --fail createwindow --trace '" + trace + "'"), 255);
    EXPECT_NE(Read(trace).find("{\"exit\":-1,\"passes\":0,\"raceFrames\":0}"), std::string::npos);
    EXPECT_EQ(out, "");  // the error box is in the trace only
    EXPECT_EQ(err, "");
    EXPECT_EQ(Run("'" + script + "'"), 0);
    EXPECT_EQ(out, "");  // nothing on standard output unless asked
    EXPECT_EQ(err, "");
    EXPECT_EQ(Run("'" + script + "' --trace -"), 0);
    EXPECT_NE(out.find("{\"exit\":0,\"passes\":3,\"raceFrames\":2}"), std::string::npos);
}

TEST_F(RunnerProcessTest, InProcessRunsMatchAFreshProcess) {
    // Past the first collision, which draws a random number.
    std::string text = "33 - tap\n";
    for (int32_t i = 0; i < 200; ++i) text += "33 A\n";
    const std::string script = Write("s.txt", text);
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
        std::string error;  // the error line, or what it starts with (ending in ": "); SCRIPT: the script's path
    };
    const Case cases[] = {
        {"33 -\n\n# comment\n33 X\n", "", "SCRIPT:4: "},
        {"33\n", "", "SCRIPT:1: "},
        {"-5 -\n", "", "SCRIPT:1: "},
        {"33 - tap tap\n", "", "SCRIPT:1: "},
        {"33 - TAP\n", "", "SCRIPT:1: "},
        {"33 LL\n", "", "SCRIPT:1: "},
        {"4294967296 -\n", "", "SCRIPT:1: "},
        {"", "", "SCRIPT: cannot be read: No such file or directory"},
        // One byte over the largest script the game reads too.
        {std::string(64u << 20, '#') + "\n", "", "SCRIPT: too large for a script"},
        {"33 -\n", "--bogus", "unknown option '--bogus'"},
        {"33 -\n", "--fail nothing", "--fail needs one of "},
        {"33 -\n", "--without pic:abc", "--without needs pic:ID or mod:ID, not 'pic:abc'"},
        {"33 -\n", "--without wav:3", "--without needs pic:ID or mod:ID, not 'wav:3'"},
        {"33 -\n", "--without pic:9999", "--without 'pic:9999': the game has no picture 9999"},
        {"33 -\n", "--without mod:201", "--without 'mod:201': the game has no module 201"},
        {"33 -\n", "--frames-every 0", "--frames-every needs a whole number from 1, not '0'"},
        {"33 -\n", "--tick0 4294967296", "--tick0 needs a whole number from 0 to 4294967295, not '4294967296'"},
        {"33 -\n", "--tick0", "--tick0 needs a value"},
        {"33 -\n", "--audio-out --frames-dir f", "--audio-out needs a value, not the option '--frames-dir'"},
        {"33 -\n", "--frames-every --help", "--frames-every needs a value, not the option '--help'"},
        {"33 -\n", "--video race.avi", "--video 'race.avi': the name must end in .mp4, .webm or .mkv"},
        {"33 -\n", "--video race.mp4 --video-scale 9", "--video-scale needs a whole number from 1 to 8, not '9'"},
        {"33 -\n", "--video race.mp4 --from-frame 0", "--from-frame needs a race frame number from 1, not '0'"},
        {"33 -\n", "--video race.mp4 --from-frame 5 --to-frame 4", "--to-frame 4 comes before --from-frame 5"},
        {"33 -\n", "--to-frame 4", "--video-scale, --from-frame and --to-frame need --video FILE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script + " " + c.options);
        const std::string script = c.script.empty() ? (dir / "missing.txt").string() : Write("bad.txt", c.script);
        const fs::path trace = dir / "trace.jsonl";
        fs::remove(trace);
        EXPECT_EQ(Run("'" + script + "' --trace '" + trace.string() + "' " + c.options), 2);
        std::string expected = "kelvarin-replay: " + c.error;
        const size_t at = expected.find("SCRIPT");
        if (at != std::string::npos) expected.replace(at, 6, script);
        if (expected.back() == ' ') {
            EXPECT_EQ(err.rfind(expected, 0), 0u) << err;
            EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
        } else {
            EXPECT_EQ(err, expected + "\n");
        }
        EXPECT_FALSE(fs::exists(trace));
        EXPECT_EQ(out, "");
    }
    // A folder is no script either, nor a file that cannot be opened.
    EXPECT_EQ(Run(ShellQuoted(dir.string())), 2);
    EXPECT_EQ(err, "kelvarin-replay: " + dir.string() + ": not a file (a folder)\n");
    const std::string locked = Write("locked.txt", "33 -\n");
    fs::permissions(locked, fs::perms::none);
    if (!std::ifstream(locked).good()) {  // not for root, whom permissions do not stop
        EXPECT_EQ(Run(ShellQuoted(locked)), 2);
        EXPECT_EQ(err, "kelvarin-replay: " + locked + ": cannot be read: Permission denied\n");
    }
}

// An output that is also the script, or another output, is refused as cp
// refuses to copy a file onto itself: by device and inode, or by the same
// name given twice, through links or not; nothing is touched.
TEST_F(RunnerProcessTest, OutputThatIsAnInputOrAnotherOutputIsRefused) {
    const std::string text = "33 - tap\n33 A\n";
    const std::string script = Write("s.txt", text);
    fs::create_symlink("s.txt", dir / "link.txt");
    struct Case {
        std::string options;
        std::string error;
    };
    const Case cases[] = {
        {"--trace s.txt", "s.txt and s.txt are the same file"},
        {"--audio-out ./s.txt", "s.txt and ./s.txt are the same file"},
        {"--trace link.txt", "s.txt and link.txt are the same file"},
        {"--trace new.jsonl --audio-out new.jsonl", "new.jsonl and new.jsonl are the same file"},
        {"--trace new.jsonl --audio-out ../" + dir.filename().string() + "/new.jsonl",
         "new.jsonl and ../" + dir.filename().string() + "/new.jsonl are the same file"},
        {"--trace - --audio-out /dev/stdout", "- and /dev/stdout are the same file"},
        {"--audio-out new.mkv --video ./new.mkv", "new.mkv and ./new.mkv are the same file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        EXPECT_EQ(Run("s.txt " + c.options, "cd " + ShellQuoted(dir.string())), 2);
        EXPECT_EQ(err, "kelvarin-replay: " + c.error + "\n");
        EXPECT_EQ(out, "");
        EXPECT_EQ(Read(script), text);
        EXPECT_FALSE(fs::exists(dir / "new.jsonl"));
        EXPECT_FALSE(fs::exists(dir / "new.mkv"));
    }
}

TEST_F(RunnerProcessTest, FramesDirHoldsTheTitleAndEveryKthFrame) {
    const std::string script = Write("s.txt", "33 -\n33 -\n33 - tap\n33 A\n33 A\n33 A\n");
    ASSERT_EQ(Run("'" + script + "' --frames-dir '" + (dir / "frames").string() + "' --frames-every 2"), 0);
    const std::string title = Read(dir / "frames" / "title.png");
    ASSERT_GE(title.size(), 24u);
    EXPECT_EQ(title.substr(1, 3), "PNG");
    // IHDR: 320 x 240, big-endian.
    EXPECT_EQ(title.substr(16, 8), std::string("\0\0\x01\x40\0\0\0\xF0", 8));
    EXPECT_FALSE(fs::exists(dir / "frames" / "frame-000001.png"));
    EXPECT_TRUE(fs::exists(dir / "frames" / "frame-000002.png"));
    EXPECT_TRUE(fs::exists(dir / "frames" / "frame-000004.png"));
    EXPECT_FALSE(fs::exists(dir / "frames" / "frame-000005.png"));
}

TEST_F(RunnerProcessTest, ExportResourcesWritesEveryEmbeddedResource) {
    ASSERT_EQ(Run("--export-resources '" + (dir / "res").string() + "'"), 0);
    const ResourceTable table = EmbeddedResources();
    ASSERT_GT(table.count, 0u);
    for (uint32_t i = 0; i < table.count; ++i) {
        const ResourceEntry& entry = table.entries[i];
        const std::string type = std::string(entry.type) == "PIC" ? "pic" : "mod";
        const fs::path path = dir / "res" / (type + "-" + std::to_string(entry.id) + "." + type);
        EXPECT_EQ(Read(path), std::string(reinterpret_cast<const char*>(entry.bytes), entry.size)) << path;
    }
}

// A script whose trace (about 700 kB) passes any buffer and the pipe's.
std::string LongScript() {
    std::string text = "33 - tap\n";
    for (int32_t i = 0; i < 1000; ++i) text += "33 A\n";
    return text;
}

// An output that cannot be written in full: the run ends with 3 and one line
// naming the output and the reason; the device written to is still there.
TEST_F(RunnerProcessTest, OutputToAFullDeviceExitsWithThree) {
    if (!MakeFullDevice(dir / "full")) GTEST_SKIP() << "device nodes cannot be made here (needs root)";
    const std::string full = (dir / "full").string();
    const std::string script = ShellQuoted(Write("s.txt", LongScript()));
    struct Case {
        const char* name;
        std::string arguments;
        std::string output;  // as the message names it
    };
    const Case cases[] = {
        {"trace", script + " --trace " + ShellQuoted(full), full},
        {"standard output", script + " --trace - > " + ShellQuoted(full), "standard output"},
        {"wav", script + " --audio-out " + ShellQuoted(full), full},
        {"short trace", ShellQuoted(Write("short.txt", "33 -\n")) + " --trace " + ShellQuoted(full), full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.arguments), 3);
        EXPECT_EQ(err, "kelvarin-replay: " + c.output + ": cannot be written: No space left on device\n");
        struct stat status;
        ASSERT_EQ(::stat(full.c_str(), &status), 0);
        EXPECT_TRUE(S_ISCHR(status.st_mode));
    }
}

// A reader that goes away: whether the caller left SIGPIPE ignored or not,
// the write fails with EPIPE and is reported, and the run ends with 3.
TEST_F(RunnerProcessTest, TraceIntoAClosedPipeExitsWithThree) {
    const std::string script = ShellQuoted(Write("s.txt", LongScript()));
    const std::string status = ShellQuoted((dir / "status").string());
    for (const std::string signals : {"trap '' PIPE; ", ""}) {
        SCOPED_TRACE(signals);
        const ProcessRun run = RunShell(signals + "(" + ShellQuoted(KELVARIN_REPLAY_PROGRAM) + " " + script +
                                            " --trace -; echo $? > " + status + ") | head -c 1 > /dev/null",
                                        dir);
        EXPECT_EQ(Read(dir / "status"), "3\n");
        EXPECT_EQ(run.err, "kelvarin-replay: standard output: cannot be written: Broken pipe\n");
    }
}

// The names in the test's folder.
std::vector<std::string> NamesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// A file-size limit cuts the trace and the WAV short, whether the caller
// left SIGXFSZ ignored or not: the files that had those names keep their
// bytes and no temporary file is left.
TEST_F(RunnerProcessTest, FailedWriteKeepsTheOldFiles) {
    const std::string script = Write("s.txt", LongScript());
    for (const std::string signals : {"trap '' XFSZ; ", ""}) {
        SCOPED_TRACE(signals);
        std::ofstream(dir / "old.jsonl") << "an older trace\n";
        std::ofstream(dir / "old.wav") << "an older sound\n";
        const std::vector<std::string> before = NamesIn(dir);
        EXPECT_EQ(Run(ShellQuoted(script) + " --trace old.jsonl --audio-out old.wav",
                      "cd " + ShellQuoted(dir.string()) + "; " + signals + "ulimit -f 64"),
                  3);
        EXPECT_EQ(err,
                  "kelvarin-replay: old.wav: cannot be written: File too large\n"
                  "kelvarin-replay: old.jsonl: cannot be written: File too large\n");
        EXPECT_EQ(Read(dir / "old.jsonl"), "an older trace\n");
        EXPECT_EQ(Read(dir / "old.wav"), "an older sound\n");
        EXPECT_EQ(NamesIn(dir), before);
    }
}

// Starts the program with `arguments`, its standard output and error thrown
// away, with SIGINT, SIGTERM and SIGHUP at their default action whatever
// this process has them at.
pid_t Start(const std::vector<std::string>& arguments) {
    std::vector<char*> argv = {const_cast<char*>(KELVARIN_REPLAY_PROGRAM)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&ending, signal);
    posix_spawnattr_setsigdefault(&attributes, &ending);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &files, &attributes, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    return pid;
}

// Stopped in the middle of a run, the program removes the temporary files
// of its trace and WAV (and leaves no trace or WAV) before the signal ends
// it as it would have.
TEST_F(RunnerProcessTest, EndingSignalsRemoveTheTemporaryFiles) {
    // About a minute of passes: far longer than it takes to stop the run.
    std::string text = "33 - tap\n";
    for (int32_t i = 0; i < 400000; ++i) text += "33 A\n";
    Write("s.txt", text);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        const pid_t pid = Start(
            {(dir / "s.txt").string(), "--trace", (dir / "t.jsonl").string(), "--audio-out", (dir / "a.wav").string()});
        ASSERT_GT(pid, 0);
        // Both temporary files are made before the first pass runs.
        const auto temporaries = [this] {
            int32_t count = 0;
            for (const std::string& name : NamesIn(dir)) count += name.rfind(".kelvarin-", 0) == 0 ? 1 : 0;
            return count;
        };
        for (int32_t wait = 0; wait < 60000 && temporaries() < 2; ++wait) ::usleep(1000);
        ASSERT_EQ(temporaries(), 2);
        ASSERT_EQ(::kill(pid, signal), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exited with " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(NamesIn(dir), std::vector<std::string>{"s.txt"});
    }
}

// The first frame picture that cannot be written stops the pictures: one
// line names it, no later picture is written, the trace is whole, and the
// run ends with 3.
TEST_F(RunnerProcessTest, FrameThatCannotBeWrittenStopsTheFramesWithThree) {
    const std::string script = ShellQuoted(Write("s.txt", "33 -\n33 - tap\n33 A\n33 A\n33 A\n"));
    const fs::path frames = dir / "frames";
    struct Case {
        const char* name;
        std::string limits;
        const char* lost;  // the first picture not written
        std::string reason;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {"a folder in the way",
         "",
         "frame-000002.png",
         "Is a directory",
         {"frame-000001.png", "frame-000002.png", "title.png"}},
        {"a file-size limit", "ulimit -f 8", "title.png", "File too large", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(frames);
        fs::create_directories(frames / "frame-000002.png");
        if (!c.limits.empty()) fs::remove(frames / "frame-000002.png");
        EXPECT_EQ(Run(script + " --frames-dir " + ShellQuoted(frames.string()) + " --trace -", c.limits), 3);
        EXPECT_EQ(err, "kelvarin-replay: " + (frames / c.lost).string() + ": cannot be written: " + c.reason +
                           "; no frames were written after it\n");
        EXPECT_NE(out.find("{\"exit\":0,\"passes\":6,\"raceFrames\":4}"), std::string::npos);
        EXPECT_EQ(NamesIn(frames), c.kept);
    }
}

// Into a pipe the WAV is written front to back with a header whose sizes
// read as "until the end": the same sound as in a file, and no error.
TEST_F(RunnerProcessTest, WavIntoAPipeHasAStreamingHeader) {
    const std::string script = ShellQuoted(Write("s.txt", "33 - tap\n500 A\n500 A\n"));
    ASSERT_EQ(Run(script + " --audio-out " + ShellQuoted((dir / "file.wav").string())), 0);
    const std::string file = Read(dir / "file.wav");
    ASSERT_GT(file.size(), 44u + 4u * 22050u);
    const std::string status = ShellQuoted((dir / "status").string());
    for (const std::string output : {"-", "/dev/stdout"}) {
        SCOPED_TRACE(output);
        const ProcessRun run =
            RunShell("(" + ShellQuoted(KELVARIN_REPLAY_PROGRAM) + " " + script + " --audio-out " + output +
                         "; echo $? > " + status + ") | cat > " + ShellQuoted((dir / "piped.wav").string()),
                     dir);
        EXPECT_EQ(Read(dir / "status"), "0\n");
        EXPECT_EQ(run.err, "");
        const std::string piped = Read(dir / "piped.wav");
        ASSERT_EQ(piped.size(), file.size());
        EXPECT_EQ(piped.substr(0, 4), "RIFF");
        EXPECT_EQ(piped.substr(4, 4), std::string(4, '\xFF'));
        EXPECT_EQ(piped.substr(8, 32), file.substr(8, 32)) << "the same format";
        EXPECT_EQ(piped.substr(40, 4), std::string(4, '\xFF'));
        EXPECT_TRUE(piped.substr(44) == file.substr(44)) << "the same sound";
    }
}

// A WAV that would pass the 4 GiB a WAV file holds is refused before
// anything is rendered or written; one whose script only looks long enough
// (the race ends before its long pass) is written.
TEST_F(RunnerProcessTest, WavThatWouldPassFourGibibytesIsRefusedAtTheStart) {
    struct Case {
        const char* name;
        const char* script;
        int status;
    };
    const Case cases[] = {
        {"49 days of race", "33 - tap\n33 A\n4294967295 A\n33 - tap\n", 2},
        {"14 hours in passes", "33 - tap\n50000000 A\n", 2},
        {"49 days after the race", "33 - tap\n33 A tap\n4294967295 -\n", 0},
        {"49 days of title", "4294967295 -\n33 - tap\n33 A\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script = ShellQuoted(Write("s.txt", c.script));
        EXPECT_EQ(Run(script + " --trace t.jsonl --audio-out a.wav", "cd " + ShellQuoted(dir.string())), c.status);
        if (c.status == 0) {
            EXPECT_EQ(err, "");
            EXPECT_LT(fs::file_size(dir / "a.wav"), 100000u);
            continue;
        }
        EXPECT_EQ(err,
                  "kelvarin-replay: a.wav: the sound of this run would outgrow the 4 GiB a WAV file holds"
                  " (13.5 hours at 22050 Hz); nothing is written\n");
        EXPECT_EQ(NamesIn(dir), std::vector<std::string>{"s.txt"});
    }
}

// --progress writes on standard error alone, lines of their own away from a
// terminal, the last one the run's end: the passes, the race clock (the
// summary's) and the time it took. The trace, the WAV and the frames are
// those of a run without it.
TEST_F(RunnerProcessTest, ProgressChangesNoOutputAndEndsWithTheRun) {
    std::filesystem::copy_file(KELVARIN_FULL_LAP_SCRIPT, dir / "lap.txt");
    const std::string cd = "cd " + ShellQuoted(dir.string());
    ASSERT_EQ(Run("lap.txt --trace - --audio-out plain.wav --frames-dir plain --frames-every 100", cd), 0) << err;
    const std::string trace = out;
    EXPECT_EQ(err, "");
    ASSERT_EQ(Run("lap.txt --trace - --audio-out shown.wav --frames-dir shown --frames-every 100 --progress", cd), 0)
        << err;
    EXPECT_TRUE(out == trace) << "the trace on standard output is the same";
    EXPECT_TRUE(Read(dir / "plain.wav") == Read(dir / "shown.wav"));
    const std::vector<std::string> frames = NamesIn(dir / "plain");
    EXPECT_EQ(NamesIn(dir / "shown"), frames);
    for (const std::string& name : frames) EXPECT_TRUE(Read(dir / "plain" / name) == Read(dir / "shown" / name));

    ASSERT_EQ(Run("lap.txt --summary --progress", cd), 0) << err;
    EXPECT_EQ(err.find('\r'), std::string::npos) << "nothing redrawn away from a terminal";
    std::vector<std::string> lines;
    for (size_t at = 0; at < err.size();) {
        const size_t end = err.find('\n', at);
        ASSERT_NE(end, std::string::npos) << "every line ended: " << err;
        lines.push_back(err.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) EXPECT_EQ(line.rfind("kelvarin-replay: 'lap.txt' ", 0), 0u) << line;
    // Every line of the script is run.
    size_t passCount = 0;
    std::ifstream script(dir / "lap.txt");
    for (std::string line; std::getline(script, line);) passCount += !line.empty() && line[0] >= '0' && line[0] <= '9';
    const std::string passes = std::to_string(passCount);
    const size_t raceMs = std::stoul(out.substr(out.find("race_ms ") + 8));
    char raceClock[48];
    std::snprintf(raceClock, sizeof raceClock, "%zu:%02zu", raceMs / 60000, raceMs / 1000 % 60);
    const std::string end =
        "kelvarin-replay: 'lap.txt' 100% pass " + passes + "/" + passes + ", race " + raceClock + ", done in ";
    EXPECT_EQ(lines.back().rfind(end, 0), 0u) << lines.back();
}

// On a terminal (here that of `script`) the progress is one line, redrawn
// in place, and ended once the run is over.
TEST_F(RunnerProcessTest, ProgressOnATerminalIsOneLineRedrawn) {
    if (RunShell("command -v script", dir).status != 0) GTEST_SKIP() << "script (util-linux) makes the terminal";
    Write("s.txt", "33 - tap\n33 A\n33 A\n");
    const ProcessRun run =
        RunShell("cd " + ShellQuoted(dir.string()) + "; script -qec " +
                     ShellQuoted("stty -onlcr; exec " + ShellQuoted(KELVARIN_REPLAY_PROGRAM) + " s.txt --progress") +
                     " /dev/null",
                 dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("\rkelvarin-replay: 's.txt' [", 0), 0u) << run.out;
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
    const std::string last = run.out.substr(run.out.rfind('\r'));
    EXPECT_EQ(last.rfind("\rkelvarin-replay: 's.txt' [####################] 100% pass 3/3, race 0:00, done in ", 0), 0u)
        << run.out;
}

TEST_F(RunnerProcessTest, HelpPrintsUsageAndSucceeds) {
    EXPECT_EQ(Run("--help"), 0);
    EXPECT_EQ(out.rfind("usage: kelvarin-replay SCRIPT", 0), 0u) << out;
    EXPECT_NE(out.find("docs/replay.md"), std::string::npos);
    EXPECT_NE(out.find("symbolic link"), std::string::npos);
    EXPECT_LE(WidestLine(out), 80u) << out;
    EXPECT_EQ(err, "");
}

TEST_F(RunnerProcessTest, VersionIsTheGames) {
    EXPECT_EQ(Run("--version"), 0);
    EXPECT_EQ(out, std::string("kelvarin-replay ") + KELVARIN_VERSION + "\n");
    EXPECT_EQ(err, "");
}

}  // namespace
