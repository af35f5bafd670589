/*
 * Gathers the race's result while a run goes on and turns it into the summary's text.
 * NoteResultEveryPass starts the caller's result and wraps passEnded, so that the result follows
 * the game pass by pass; SummaryText only reads it.
 */
#include "tools/replay/summary.h"

#include <vector>

#include "host/result/race_records.h"
#include "host/result/result_card.h"

namespace {

// A figure that may not be there yet.
std::string FigureOrNone(bool there, uint32_t figure) { return there ? std::to_string(figure) : "none"; }

}  // namespace

void NoteResultEveryPass(ReplayOptions& options, RaceResult& result) {
    StartRaceResult(result);
    // The callback set before is copied into the new one, so several such hooks can be stacked on
    // one run.
    options.passEnded = [&result, before = options.passEnded](int32_t pass) {
        if (before) before(pass);
        NoteRaceFrame(result);
    };
}

std::string SummaryText(const RaceResult& result) {
    std::string text = "race_ms " + std::to_string(result.raceMs) + "\n";
    text += "laps " + std::to_string(result.laps) + "\n";
    for (int32_t lap = 0; lap < KeptLapCount(result); ++lap) {
        text += "lap " + std::to_string(lap + 1) + " " + std::to_string(result.lapMs[lap]) + "\n";
    }
    // A best lap of 0 means there is none, and both best-lap lines then say "none".
    text += "best_lap " + FigureOrNone(result.bestLap != 0, static_cast<uint32_t>(result.bestLap)) + "\n";
    text += "best_lap_ms " + FigureOrNone(result.bestLap != 0, result.bestLapMs) + "\n";
    text += "best_position " + FigureOrNone(result.raced, static_cast<uint32_t>(result.bestPosition)) + "\n";
    text += "final_position " + FigureOrNone(result.raced, static_cast<uint32_t>(result.lastPosition)) + "\n";
    // The card as the player would see it with no records to beat.
    const RecordsBeaten none{false, false, false, false};
    for (const std::string& line : ResultCardLines(result, none)) text += "# " + line + "\n";
    return text;
}
