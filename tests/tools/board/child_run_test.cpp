// Programs run as the board's children: input given, output taken, and
// stopped by the limits of wall time, output and CPU time.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>

#include "tests/support/child_process.h"
#include "tools/board/child_run.h"

namespace {

class ChildRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kChildProcessesRun) GTEST_SKIP() << kNoChildProcesses;
    }
};

TEST_F(ChildRunTest, TheInputIsGivenAndTheOutputTaken) {
    const std::string input(300'000, 'x');  // more than a pipe holds
    const ChildOutcome run = RunChild("/bin/sh", {"-c", "wc -c; exit 3"}, input, ChildLimits{});
    EXPECT_EQ(run.end, ChildEnd::Exited);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(std::stoul(run.output), input.size());
}

TEST_F(ChildRunTest, TheChildHasNoneOfTheParentsFiles) {
    const int kept = dup(0);  // without FD_CLOEXEC
    ASSERT_GE(kept, 3);
    const ChildOutcome run = RunChild("/bin/sh", {"-c", "ls /proc/self/fd"}, "", ChildLimits{});
    close(kept);
    EXPECT_EQ(run.end, ChildEnd::Exited);
    // Standard input, output and error, and the folder ls reads.
    EXPECT_EQ(run.output, "0\n1\n2\n3\n");
}

TEST_F(ChildRunTest, AChildThatReadsNothingEndsAsItWould) {
    const ChildOutcome run = RunChild("/bin/true", {}, std::string(300'000, 'x'), ChildLimits{});
    EXPECT_EQ(run.end, ChildEnd::Exited);
    EXPECT_EQ(run.status, 0);
}

TEST_F(ChildRunTest, TheLimitsStopTheChild) {
    ChildLimits wall;
    wall.wallMilliseconds = 50;
    EXPECT_EQ(RunChild("/bin/sleep", {"60"}, "", wall).end, ChildEnd::OutOfTime);
    // Output closed, still running.
    EXPECT_EQ(RunChild("/bin/sh", {"-c", "exec >&-; exec sleep 60"}, "", wall).end, ChildEnd::OutOfTime);

    ChildLimits output;
    output.outputBytes = 1000;
    EXPECT_EQ(RunChild("/bin/sh", {"-c", "yes"}, "", output).end, ChildEnd::OutputOver);

    ChildLimits cpu;
    cpu.cpuSeconds = 1;
    const ChildOutcome spun = RunChild("/bin/sh", {"-c", "while :; do :; done"}, "", cpu);
    EXPECT_EQ(spun.end, ChildEnd::Signaled);
    EXPECT_EQ(spun.status, SIGXCPU);

    EXPECT_EQ(RunChild("/nonexistent/program", {}, "", ChildLimits{}).status, 127);
}

}  // namespace
