#pragma once
// The proof of a race: its recording checked (a recording, whole, made with
// the pictures and music of this build) and replayed headless in a child
// process under limits; the race's result is what that replay shows and
// nothing else.
#include <cstdint>
#include <string>

#include "tools/board/child_run.h"

enum class ProofVerdict {
    Proved,          // the replay completed a lap: bestLap, bestLapMs and laps are its figures
    NotARecording,   // a plain script, or not a script at all
    Damaged,         // a recording cut short, edited or in a newer format
    OtherResources,  // made with other pictures and music: other frames
    NoLap,           // replayed, and no lap was completed
    OverLimits,      // the replay ran past its CPU time, memory or wall time
    ReplayFailed,    // the replay could not be run or gave no result
};

struct RaceProof {
    ProofVerdict verdict = ProofVerdict::ReplayFailed;
    std::string why;      // a sentence for the player
    int32_t bestLap = 0;  // the fastest lap's number, from 1: watching, the lap to see
    uint32_t bestLapMs = 0;
    int32_t laps = 0;
};

// How the replays are run: the program (the board itself, whose hidden
// command `replay-child` replays standard input) and its limits.
struct ProofSetup {
    std::string program;
    ChildLimits limits;
};

// The recording's header and end checked in this process, without running
// it: Proved when it may be replayed, otherwise why not.
RaceProof CheckRecording(const std::string& recording);

// Checks the recording, then replays it in a child process.
RaceProof ProveRace(const std::string& recording, const ProofSetup& setup);

// The board's child: reads a recording on standard input, checks it as
// CheckRecording does, replays it and writes the race's result on standard
// output as kelvarin-replay --summary does. Returns the exit status: 0 when
// the summary is written, 2 when the recording is refused.
int RunReplayChild();
