#pragma once
// The race's result as --summary prints it (see docs/replay.md): one
// "key value" line per figure, then the result card's lines as comments.
#include <string>

#include "host/result/race_result.h"

std::string SummaryText(const RaceResult& result);
