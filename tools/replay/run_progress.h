#pragma once
// How far a run of the replay tool has come, on standard error while it
// goes (--progress, or on its own on a terminal): the passes run of the
// script's, the race clock the game has reached and, for a video, the
// video frames written of the clip's and an estimate of the time left:
//
//   kelvarin-replay: 'race.txt' [#####...............]  25% pass 6750/27000, race 3:45,
//                    video frame 6743/27000, 1:05 left         (one line)
//
// On a terminal it is one line, redrawn in place (carriage return) at most
// four times a second; elsewhere a line of its own, without the bar, every
// five seconds. Once the run is over the last state is shown, "done in"
// its time, and the line ended. It reads the machine's clock, and nothing
// of it reaches the run or its outputs.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "tools/replay/replay.h"

enum class ProgressForm : uint8_t {
    None,
    Bar,    // one line redrawn in place: on a terminal
    Lines,  // a line of its own every few seconds: in a file or a pipe
};

// The form for a run: asked for (--progress), the bar on a terminal and
// lines elsewhere; not asked for, the bar on a terminal while standard
// output carries nothing during the run (no trace or sound streamed there,
// which the bar would break into), and nothing elsewhere.
ProgressForm ChooseProgressForm(bool asked, bool terminal, bool standardOutputStreamed);

// The whole of the run's work: the script's passes and the clip's video
// frames (0: no video).
struct ProgressTotals {
    int32_t passes = 0;
    int64_t videoFrames = 0;
};

// Where the run has come to.
struct ProgressPoint {
    int32_t passes = 0;       // the passes ended
    uint32_t raceMs = 0;      // the race clock as the game shows it (host/result/race_result.h)
    int64_t videoFrames = 0;  // the video frames written
};

class RunProgress {
public:
    // Shows the progress of the run of `label` (the script's name as
    // messages quote it) in `form` on `out`, the run having begun at
    // `startMs` on the clock that Update and Finish are given. Nothing is
    // shown before `delayMs` of the run have passed (a bar on its own waits
    // a second, so that a short run shows none).
    RunProgress(std::FILE* out, ProgressForm form, const std::string& label, const ProgressTotals& totals,
                uint64_t startMs, uint64_t delayMs);

    // The run has come to `point` at `nowMs`.
    void Update(const ProgressPoint& point, uint64_t nowMs);
    // The run is over, where Update last said: its last state is shown and
    // its line ended, so that what is written next starts a line of its
    // own; nothing when the run ended before anything was due.
    void Finish(uint64_t nowMs);

private:
    std::string Text(uint64_t nowMs, bool over) const;
    void Show(const std::string& text);

    std::FILE* out_;
    ProgressForm form_;
    std::string label_;
    ProgressTotals totals_;
    ProgressPoint point_;
    uint64_t startMs_;
    uint64_t nextMs_;  // when the next look is due
    size_t shownLength_ = 0;
    bool shown_ = false;
};

// The clock RunProgress is given: milliseconds of steady time.
uint64_t ProgressClockMs();

// Has the run of `options` show `progress` at the end of every pass, after
// what it already does there (the video's look at the pass, whose frames
// so far `videoFrames` tells; null: no video). `progress` must outlive the
// run.
void ShowProgressEveryPass(ReplayOptions& options, RunProgress& progress, std::function<int64_t()> videoFrames);
