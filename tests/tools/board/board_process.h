#pragma once
// A kelvarin-board server run as a process of its own, as an operator runs
// it: started on a free port of 127.0.0.1 with its log in a file, its
// memory and CPU time read from /proc, and ended by a signal.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

struct BoardProcessFigures {
    int64_t rssKiB = 0;      // resident now
    int64_t peakRssKiB = 0;  // the most it has been resident
    double ownCpuSeconds = 0;
    double replayCpuSeconds = 0;  // of its children that have ended: the replays
};

class BoardProcess {
public:
    BoardProcess() = default;
    ~BoardProcess();
    BoardProcess(const BoardProcess&) = delete;
    BoardProcess& operator=(const BoardProcess&) = delete;

    // Runs `program serve --listen 127.0.0.1:0 ARGUMENTS...` with its
    // standard error in `logPath`, and waits until its log says the port it
    // listens on (or until it ends). False with why.
    bool Start(const std::string& program, const std::vector<std::string>& arguments, const std::string& logPath,
               std::string& error);
    int Port() const { return port_; }
    // Read from /proc while it runs.
    BoardProcessFigures Figures() const;
    // Sends `signal` and waits for the process's end.
    void End(int signal);

private:
    pid_t pid_ = -1;
    int port_ = -1;
};
