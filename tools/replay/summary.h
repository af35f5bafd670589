#pragma once
// The race's result as --summary prints it (see docs/replay.md): one
// "key value" line per figure, then the result card's lines as comments.
#include <string>

#include "host/result/race_result.h"
#include "tools/replay/replay.h"

std::string SummaryText(const RaceResult& result);

// Has the run of `options` note the race's result in `result` at the end of
// every pass, after what it already does there (the video's look at the
// pass). `result` is started here and must outlive the run.
void NoteResultEveryPass(ReplayOptions& options, RaceResult& result);
