#pragma once
// The desktop's run as the game observes it (platform/recording/game_passes.h):
// live, every race is recorded, kept as $XDG_STATE_HOME/kelvarin/last-race.txt
// and, with --record FILE, where the player says; with --trace FILE the run's
// trace is written as the replay tool writes it; with --watch FILE the game
// plays a recording instead, in real time, four times as fast while the
// right arrow (or a controller's right shoulder) is held.
#include <cstdint>
#include <string>

#include "platform/recording/game_passes.h"

struct DesktopRunOptions {
    std::string version;     // the program's
    std::string recordPath;  // --record; empty: none
    std::string tracePath;   // --trace; empty: none
    std::string watchPath;   // --watch; empty: a live run
};

// Before WinMain: reads the recording to watch and opens the trace. False
// with the one-line message when either cannot be.
bool StartDesktopRun(const DesktopRunOptions& options, std::string& error);

// After WinMain: the trace's end line, and the recording kept. Problems are
// reported on standard error.
void FinishDesktopRun(int32_t exitCode);

// The run's recording, kept as $XDG_STATE_HOME/kelvarin/best-race.txt too:
// the race ended has become the records' race (platform/result/
// race_records.h). Nothing when the run watched a recording.
void KeepBestRace();

// The recording so far, kept as the run ends: on an ending signal, or when
// the display is lost.
void KeepRecording();

// The passes of this run, which the host's time and input go through.
GamePasses& RunPasses();

// A look at the message queue: what waited for a new pass is queued, and the
// pass that has ended goes into the trace.
void LookAtQueue();

// Watching, whether the player holds the recording four times as fast, as
// the input last said.
void WatchFaster(bool faster);
// Whether this pass runs four times as fast.
bool WatchingFaster();

// How many microseconds this pass's sleep lasts: what the game asks, or
// what the watched recording says, a quarter of it while held faster.
uint64_t PassSleepMicroseconds(uint32_t asked);
