#pragma once
// The desktop's run as the game observes it (host/recording/recorded_run.h):
// live, every race is recorded, kept as last-race.txt in the game's state
// folder (host/files/kept_place.h: $XDG_STATE_HOME/kelvarin/ on Linux) and,
// with --record FILE, where the player says; with --trace FILE the run's
// trace is written as the replay tool writes it; with --watch FILE the game
// plays a recording instead (--watch last, --watch best: the races kept), in
// real time from the last second before its race, four times as fast while
// the right arrow (or a controller's right shoulder) is held.
#include <cstdint>
#include <string>

#include "host/recording/recorded_run.h"

struct DesktopRunOptions {
    std::string version;     // the program's
    std::string recordPath;  // --record; empty: none
    std::string tracePath;   // --trace; empty: none
    std::string watchPath;   // --watch: a file, `last` or `best`; empty: a live run
};

// Before WinMain: reads the recording to watch and opens the trace. False
// with the one-line message when either cannot be, or when two of the files
// the run reads and writes are one file.
bool StartDesktopRun(const DesktopRunOptions& options, std::string& error);

// After WinMain: the trace's end line, and the recording kept. Problems are
// reported on standard error.
void FinishDesktopRun(int32_t exitCode);

// The run's recording, kept as best-race.txt in the state folder too:
// the race ended has become the records' race (host/result/
// race_records.h). Nothing when the run watched a recording.
void KeepBestRace();

// The recording so far, kept as the run ends: on an ending signal, or when
// the display is lost.
void KeepRecording();
