/*
 * Turns lap scripts into recordings and lap times that other tests can compare. Passes are read
 * from a script file, may be slowed, and are then either written as recording text, with a count
 * and CRC that match the lines, or replayed in this process for their best lap.
 */
#include "test_recordings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/recording/recording_format.h"
#include "host/recording/script_reader.h"
#include "host/result/race_result.h"
#include "tools/replay/replay.h"
#include "tools/replay/summary.h"

namespace {

std::vector<ScriptPass> PassesOf(const char* script) {
    std::ifstream in(script);
    std::vector<ScriptPass> passes;
    std::string error;
    // EXPECT, since ASSERT cannot be used in a function that returns a value; a bad script fails
    // the test, yet whatever was read is still returned.
    EXPECT_TRUE(ParseScript(in, script, passes, error)) << error;
    return passes;
}

}  // namespace

std::vector<ScriptPass> FullLapPasses() { return PassesOf(KELVARIN_FULL_LAP_SCRIPT); }

std::vector<ScriptPass> TwoLapPasses() { return PassesOf(KELVARIN_TWO_LAPS_SCRIPT); }

std::vector<ScriptPass> SlowLapPasses() {
    std::vector<ScriptPass> passes = FullLapPasses();
    for (ScriptPass& pass : passes) ++pass.dt;
    return passes;
}

std::string RecordingOf(const std::vector<ScriptPass>& passes, int64_t date) {
    return RecordingOf(passes, date, ResourceSetCrc(EmbeddedResources()));
}

std::string RecordingOf(const std::vector<ScriptPass>& passes, int64_t date, uint32_t resources) {
    RecordingHeader header;
    header.format = kRecordingFormat;
    header.program = "kelvarin 1.0.0";
    header.host = "desktop";
    header.date = UtcDateText(date);
    header.resources = resources;
    std::string text = RecordingHeaderText(header);
    uint32_t crc = 0;
    // The CRC is chained from 0 in the order of the lines, so both must come from the same loop.
    for (const ScriptPass& pass : passes) {
        text += ScriptLineText(pass) + "\n";
        crc = NextPassesCrc(crc, pass);
    }
    return text + RecordingEndText(static_cast<uint32_t>(passes.size()), crc);
}

uint32_t ReplayedBestLapMs(const std::vector<ScriptPass>& passes) {
    ReplayOptions options;
    options.script = passes;
    RaceResult result;
    // Must precede the run: result is filled while RunReplay works through the passes.
    NoteResultEveryPass(options, result);
    RunReplay(options, nullptr);
    EXPECT_GT(result.bestLap, 0) << "the replay completes no lap";
    return result.bestLapMs;
}
