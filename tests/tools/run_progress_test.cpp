// How far a run has come, on standard error: which form a run gets; the
// bar redrawn in place on a terminal (here the far end of a
// pseudo-terminal), at most four times a second, and unasked only once the
// run has lasted its delay; lines of their own elsewhere, every five
// seconds; the last state once the run is over; the time left estimated
// from the work done.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "tools/replay/run_progress.h"

namespace {

// What has been written to the terminal whose controlling side is `master`.
std::string ReadWaiting(int master) {
    std::string text;
    char block[4096];
    pollfd ready = {master, POLLIN, 0};
    // A zero timeout makes poll return at once, so an empty string means nothing was written, and
    // a test can check for silence without blocking.
    while (::poll(&ready, 1, 0) > 0 && (ready.revents & POLLIN) != 0) {
        const ssize_t count = ::read(master, block, sizeof block);
        if (count <= 0) break;
        text.append(block, static_cast<size_t>(count));
    }
    return text;
}

// A pseudo-terminal: `terminal` writes to it, ReadWaiting(master) reads.
class PseudoTerminal {
public:
    // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed step just returns
    // with terminal still null; the tests check that before they write.
    PseudoTerminal() {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return;
        // O_NOCTTY keeps the pseudo-terminal from becoming the test process's controlling
        // terminal.
        const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
        if (slave < 0) return;
        termios raw;
        ::tcgetattr(slave, &raw);
        ::cfmakeraw(&raw);  // a newline stays a newline
        ::tcsetattr(slave, TCSANOW, &raw);
        terminal = ::fdopen(slave, "w");
    }
    ~PseudoTerminal() {
        if (terminal != nullptr) std::fclose(terminal);
        if (master >= 0) ::close(master);
    }
    // A copy would close the same stream and descriptor a second time.
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    int master = -1;
    std::FILE* terminal = nullptr;
};

// What a file holds from its start.
std::string Contents(std::FILE* file) {
    // A stream that was just written to must be flushed or repositioned before it is read; rewind
    // then starts at the first byte.
    std::fflush(file);
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
    return text;
}

TEST(RunProgress, FormByWhatWasAskedAndWhereStandardErrorGoes) {
    struct Case {
        bool asked;
        bool terminal;
        bool standardOutputStreamed;
        ProgressForm form;
    };
    // All eight combinations. When asked for, progress is always shown and the terminal only picks
    // the form; unasked, it needs a terminal and a standard output that is not streamed.
    constexpr Case kCases[] = {
        {true, true, false, ProgressForm::Bar},    {true, true, true, ProgressForm::Bar},
        {true, false, false, ProgressForm::Lines}, {true, false, true, ProgressForm::Lines},
        {false, true, false, ProgressForm::Bar},   {false, true, true, ProgressForm::None},
        {false, false, false, ProgressForm::None}, {false, false, true, ProgressForm::None},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(ChooseProgressForm(c.asked, c.terminal, c.standardOutputStreamed), c.form)
            << c.asked << c.terminal << c.standardOutputStreamed;
    }
}

TEST(RunProgress, BarIsRedrawnInPlaceAtMostFourTimesASecond) {
    PseudoTerminal pty;
    ASSERT_NE(pty.terminal, nullptr);
    // The work is 200 passes and no video frames; the run starts at 1000 ms and has no delay.
    // Times are passed in, so the test never waits.
    RunProgress progress(pty.terminal, ProgressForm::Bar, "'race.txt'", {200, 0}, 1000, 0);
    EXPECT_EQ(ReadWaiting(pty.master), "") << "nothing before the first pass";
    // 1 of 200 is 0.5%, shown as 0%. The test never flushes the stream, and a line without a
    // newline would stay in stdio's buffer, so Update has to flush what it draws.
    progress.Update({1, 0, 0}, 1000);
    EXPECT_EQ(ReadWaiting(pty.master),
              "\rkelvarin-replay: 'race.txt' [....................]   0% pass 1/200, race 0:00");
    progress.Update({2, 0, 0}, 1249);
    EXPECT_EQ(ReadWaiting(pty.master), "") << "within a quarter of a second";
    // Exactly 250 ms after the last drawing is enough. 50 of 200 fills 5 of the 20 cells, and 3500
    // ms of race is cut to 0:03.
    progress.Update({50, 3500, 0}, 1250);
    EXPECT_EQ(ReadWaiting(pty.master),
              "\rkelvarin-replay: 'race.txt' [#####...............]  25% pass 50/200, race 0:03")
        << "no time left guessed from a quarter of a second";
    // Half the work took 3000 - 1000 = 2000 ms, so the other half is put at 0:02.
    progress.Update({100, 65000, 0}, 3000);
    const std::string half =
        "kelvarin-replay: 'race.txt' [##########..........]  50% pass 100/200, race 1:05, 0:02 left";
    EXPECT_EQ(ReadWaiting(pty.master), "\r" + half) << "as long again as the half took";
    progress.Update({200, 70000, 0}, 3600);
    const std::string all = "kelvarin-replay: 'race.txt' [####################] 100% pass 200/200, race 1:10";
    // The new line is 11 characters shorter, the length of ", 0:02 left", and spaces make up the
    // difference, since \r alone erases nothing.
    EXPECT_EQ(ReadWaiting(pty.master), "\r" + all + std::string(half.size() - all.size(), ' '))
        << "the end of the longer line before covered";
    progress.Finish(4000);
    EXPECT_EQ(ReadWaiting(pty.master),
              "\rkelvarin-replay: 'race.txt' [####################] 100% pass 200/200, race 1:10, done in 0:03\n");
    progress.Finish(5000);
    EXPECT_EQ(ReadWaiting(pty.master), "") << "finished once";
}

TEST(RunProgress, BarUnaskedWaitsForItsDelay) {
    PseudoTerminal pty;
    ASSERT_NE(pty.terminal, nullptr);
    {
        RunProgress progress(pty.terminal, ProgressForm::Bar, "'short.txt'", {5, 0}, 0, 1000);
        progress.Update({5, 0, 0}, 999);
        // Finish obeys the delay too: not even a newline is written.
        progress.Finish(999);
        EXPECT_EQ(ReadWaiting(pty.master), "") << "a run shorter than the delay shows nothing";
    }
    RunProgress progress(pty.terminal, ProgressForm::Bar, "'long.txt'", {10, 0}, 0, 1000);
    progress.Update({4, 0, 0}, 999);
    EXPECT_EQ(ReadWaiting(pty.master), "");
    // The delay is over at exactly 1000 ms. 5 of 10 passes took 1000 ms, so 0:01 is left.
    progress.Update({5, 0, 0}, 1000);
    EXPECT_EQ(ReadWaiting(pty.master),
              "\rkelvarin-replay: 'long.txt' [##########..........]  50% pass 5/10, race 0:00, 0:01 left");
    // Only 100 ms after the last drawing: the final state is not held back by the quarter-second
    // limit.
    progress.Finish(1100);
    EXPECT_EQ(ReadWaiting(pty.master),
              "\rkelvarin-replay: 'long.txt' [####################] 100% pass 5/10, race 0:00, done in 0:01\n")
        << "a run that ends early is over all the same";
}

// A video's work is its frames; lines come every five seconds, each whole.
TEST(RunProgress, LinesEveryFiveSecondsCountingTheVideosFrames) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    RunProgress progress(file, ProgressForm::Lines, "'race.txt'", {400000, 30000}, 0, 0);
    progress.Update({1, 0, 0}, 0);
    progress.Update({2, 0, 0}, 4999);
    // The frames set the percentage: 10000 of 30000 is 33%, while the passes stand at 25%. That
    // third took 5000 ms, so 10000 ms are left. 3725000 ms of race is 1 hour, 2 minutes and 5
    // seconds.
    progress.Update({100000, 3725000, 10000}, 5000);
    progress.Update({100001, 3725000, 10000}, 9999);
    progress.Update({300000, 3725000, 30000}, 12000);
    // Only a second after the last line, yet Finish writes one of its own.
    progress.Finish(13000);
    EXPECT_EQ(Contents(file),
              "kelvarin-replay: 'race.txt'   0% pass 1/400000, race 0:00, video frame 0/30000\n"
              "kelvarin-replay: 'race.txt'  33% pass 100000/400000, race 1:02:05, video frame 10000/30000, "
              "0:10 left\n"
              "kelvarin-replay: 'race.txt' 100% pass 300000/400000, race 1:02:05, video frame 30000/30000\n"
              "kelvarin-replay: 'race.txt' 100% pass 300000/400000, race 1:02:05, video frame 30000/30000, "
              "done in 0:13\n");
    std::fclose(file);
}

TEST(RunProgress, NoneShowsNothing) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    RunProgress progress(file, ProgressForm::None, "'race.txt'", {10, 0}, 0, 0);
    // With no delay and times well past the five seconds, only the form can keep this silent.
    progress.Update({5, 0, 0}, 10000);
    progress.Finish(20000);
    EXPECT_EQ(Contents(file), "");
    std::fclose(file);
}

}  // namespace
