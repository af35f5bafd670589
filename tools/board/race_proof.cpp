#include "tools/board/race_proof.h"

#include <iostream>
#include <iterator>
#include <sstream>
#include <vector>

#include "host/recording/script_reader.h"
#include "host/result/race_result.h"
#include "port/resources.h"
#include "tools/common/tool_text.h"
#include "tools/replay/replay.h"
#include "tools/replay/summary.h"

namespace {

constexpr const char* kRecordingName = "recording";
constexpr int kChildRefused = 2;

RaceProof Refused(ProofVerdict verdict, const std::string& why) {
    RaceProof proof;
    proof.verdict = verdict;
    proof.why = why;
    return proof;
}

// Reads and checks a recording's passes.
RaceProof ReadRecording(const std::string& recording, std::vector<ScriptPass>& passes) {
    std::istringstream in(recording);
    RecordingHeader header;
    std::string error;
    const bool read = ReadScript(in, kRecordingName, passes, header, error);
    if (header.format == 0) {
        return Refused(ProofVerdict::NotARecording,
                       "not a recording: the game writes one for every race (its first line is "
                       "\"# kelvarin-recording 1\")");
    }
    if (!read) return Refused(ProofVerdict::Damaged, "the recording is damaged: " + error);
    if (!SameResources(header, ResourceSetCrc(EmbeddedResources()), kRecordingName, error)) {
        return Refused(ProofVerdict::OtherResources, "other pictures and music than this board's game: " + error);
    }
    RaceProof proof;
    proof.verdict = ProofVerdict::Proved;
    return proof;
}

// A figure of the summary's "key value" lines; false when it is missing or
// "none".
bool SummaryFigure(const std::string& summary, const std::string& key, uint32_t& figure) {
    std::istringstream lines(summary);
    std::string line;
    const std::string prefix = key + " ";
    while (std::getline(lines, line)) {
        if (line.rfind(prefix, 0) != 0) continue;
        const std::string value = line.substr(prefix.size());
        if (value.empty() || value.size() > 10 || value.find_first_not_of("0123456789") != std::string::npos) {
            return false;
        }
        const unsigned long long number = std::stoull(value);
        if (number > UINT32_MAX) return false;
        figure = static_cast<uint32_t>(number);
        return true;
    }
    return false;
}

RaceProof FromSummary(const std::string& summary) {
    uint32_t laps = 0;
    if (!SummaryFigure(summary, "laps", laps)) {
        return Refused(ProofVerdict::ReplayFailed, "the replay gave no result");
    }
    uint32_t bestLap = 0;
    uint32_t bestLapMs = 0;
    if (laps == 0 || !SummaryFigure(summary, "best_lap", bestLap) ||
        !SummaryFigure(summary, "best_lap_ms", bestLapMs)) {
        return Refused(ProofVerdict::NoLap, "no lap completed: the replay of this race ends before its first lap");
    }
    RaceProof proof;
    proof.verdict = ProofVerdict::Proved;
    proof.bestLap = static_cast<int32_t>(bestLap);
    proof.bestLapMs = bestLapMs;
    proof.laps = static_cast<int32_t>(laps);
    return proof;
}

}  // namespace

RaceProof CheckRecording(const std::string& recording) {
    std::vector<ScriptPass> passes;
    return ReadRecording(recording, passes);
}

RaceProof ProveRace(const std::string& recording, const ProofSetup& setup) {
    RaceProof checked = CheckRecording(recording);
    if (checked.verdict != ProofVerdict::Proved) return checked;
    const ChildOutcome run = RunChild(setup.program, {"replay-child"}, recording, setup.limits);
    switch (run.end) {
    case ChildEnd::Exited:
        if (run.status == 0) return FromSummary(run.output);
        return Refused(ProofVerdict::ReplayFailed, "the replay failed");
    case ChildEnd::Signaled:
    case ChildEnd::OutOfTime:
    case ChildEnd::OutputOver:
        return Refused(ProofVerdict::OverLimits, "the replay ran over the board's limits of time or memory");
    case ChildEnd::NotStarted: break;
    }
    return Refused(ProofVerdict::ReplayFailed, "the replay could not be started");
}

int RunReplayChild() {
    const std::string recording{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    ReplayOptions options;
    if (ReadRecording(recording, options.script).verdict != ProofVerdict::Proved) return kChildRefused;
    RaceResult result;
    NoteResultEveryPass(options, result);
    RunReplay(options, nullptr);
    return PrintToStandardOutput(SummaryText(result)) ? 0 : 1;
}
