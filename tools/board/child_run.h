#pragma once
// A program run as a child process under limits: its standard input given,
// its standard output taken (up to a limit), its standard error discarded.
// The limits are set in the child before it starts the program
// (RLIMIT_CPU, RLIMIT_AS, no core file, no file written); the wall clock is
// kept by the parent, which kills the child when it runs over.
#include <cstdint>
#include <string>
#include <vector>

struct ChildLimits {
    int64_t cpuSeconds = 60;
    int64_t memoryBytes = 1024ll * 1024 * 1024;  // 0: no limit (for sanitizer builds)
    int64_t wallMilliseconds = 120'000;
    size_t outputBytes = 1 << 16;
};

enum class ChildEnd {
    Exited,      // `status` is its exit status
    Signaled,    // killed by a signal, the CPU limit's SIGXCPU or SIGKILL among them
    OutOfTime,   // run past the wall-clock limit, and killed
    OutputOver,  // wrote more than outputBytes, and killed
    NotStarted,  // the pipes or the process could not be made
};

struct ChildOutcome {
    ChildEnd end = ChildEnd::NotStarted;
    int status = 0;  // the exit status or the signal
    std::string output;
};

ChildOutcome RunChild(const std::string& program, const std::vector<std::string>& arguments, const std::string& input,
                      const ChildLimits& limits);
