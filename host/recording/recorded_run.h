#pragma once
// The run of a host with a window as the game observes it (game_passes.h),
// shared by the desktop and the browser: live, every pass is recorded under
// a header that says where it ran; watching, a recording's passes are given
// instead; either way the run's trace can be written as the replay tool
// writes it (host/trace/), so that a live run and its replay can be
// compared line for line. The host keeps the recording and the trace where
// its player can find them.
#include <cstdint>
#include <ostream>
#include <string>

#include "host/recording/game_passes.h"

// The passes of this run, which the host's time and input go through.
GamePasses& RunPasses();

// A live run from program start, recorded as run by `program` ("kelvarin
// 1.0.0") on `host` ("desktop", "browser"), `utcSeconds` after 1970.
void StartLiveRun(const std::string& program, const char* host, int64_t utcSeconds);

// The recording of a live run that came to a race (a tap started one), for
// the host to keep; empty for a run that never raced, or watched one.
std::string RecordingToKeep();

// A run that plays the recording `text` (named `name` in messages). False
// with the one-line message when it is not a recording this game can play.
bool StartWatchedRun(const std::string& text, const std::string& name, std::string& error);

// From now on the run's platform calls and passes go to `out`.
void TraceRun(std::ostream& out);
// The trace's end line; nothing more is traced.
void EndRunTrace(int32_t exitCode);

// A look at the message queue: what waited for a new pass is queued, and the
// pass that has ended goes into the trace.
void LookAtQueue();

// Watching, whether the player holds the recording four times as fast, as
// the input last said.
void WatchFaster(bool faster);
// Whether this pass runs four times as fast.
bool WatchingFaster();

// Whether this pass is shown: watching, the passes before the last second
// before the race (host/recording/race_lead_in.h) run at once and their
// frames are not presented; every other pass is shown.
bool PassShown();

// How many microseconds this pass's sleep lasts: what the game asks, or
// what the watched recording says, a quarter of it while held faster; never
// more than a second; nothing for a pass that is not shown.
uint64_t PassSleepMicroseconds(uint32_t asked);
