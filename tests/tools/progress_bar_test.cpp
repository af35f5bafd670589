// The video's progress bar: drawn in place on a terminal (here the far end of
// a pseudo-terminal), only when the percentage changes, and not at all
// elsewhere.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "tools/replay/video/progress_bar.h"

namespace {

// What has been written to the terminal whose controlling side is `master`.
std::string ReadWaiting(int master) {
    std::string text;
    char block[4096];
    pollfd ready = {master, POLLIN, 0};
    while (::poll(&ready, 1, 0) > 0 && (ready.revents & POLLIN) != 0) {
        const ssize_t count = ::read(master, block, sizeof block);
        if (count <= 0) break;
        text.append(block, static_cast<size_t>(count));
    }
    return text;
}

TEST(ProgressBar, RedrawsInPlaceOnATerminal) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    termios raw;
    ASSERT_EQ(::tcgetattr(slave, &raw), 0);
    ::cfmakeraw(&raw);  // a newline stays a newline
    ASSERT_EQ(::tcsetattr(slave, TCSANOW, &raw), 0);
    std::FILE* terminal = ::fdopen(slave, "w");
    ASSERT_NE(terminal, nullptr);

    ProgressBar bar(terminal, "'race.mp4'", 200);
    EXPECT_EQ(ReadWaiting(master), "") << "nothing before the work begins";
    bar.Advance(50);
    EXPECT_EQ(ReadWaiting(master), "\rkelvarin-replay: 'race.mp4' [#####...............]  25%");
    bar.Advance(1);
    EXPECT_EQ(ReadWaiting(master), "") << "still 25%";
    bar.Advance(1000);
    EXPECT_EQ(ReadWaiting(master), "\rkelvarin-replay: 'race.mp4' [####################] 100%");
    bar.Finish();
    EXPECT_EQ(ReadWaiting(master), "\n");
    std::fclose(terminal);
    ::close(master);
}

TEST(ProgressBar, DrawsNothingElsewhere) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ProgressBar bar(file, "'race.mp4'", 10);
    bar.Advance(5);
    bar.Finish();
    EXPECT_EQ(std::ftell(file), 0);
    std::fclose(file);
}

}  // namespace
