// Start-up with one resource removed, for every picture the game loads and
// for the music, and with each platform call the runner can fail: the
// failing stage's message and exit -1, or the run the game makes without
// it; and in every case the run hands back all it took.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "assets/art/picture_table.h"
#include "tests/stress/allocation_counter.h"
#include "tests/stress/fixed_trace_buffer.h"
#include "tools/replay/replay.h"

namespace {

enum class Outcome { kEnvironment, kRacer, kRivals, kStillStarts, kEndsAtTap };

struct RemovedResource {
    const char* type;
    int32_t id;
};

Outcome ExpectedOutcome(const RemovedResource& resource) {
    if (std::string_view(resource.type) == "MOD") return Outcome::kEndsAtTap;
    const int32_t id = resource.id;
    if (id == 201) return Outcome::kStillStarts;
    if (id >= 105 && id <= 114) return Outcome::kRacer;
    if (id >= 117 && id <= 140) return Outcome::kRivals;
    return Outcome::kEnvironment;  // 102, 115, 116, 141, 142, 144 .. 199
}

const char* ExpectedText(Outcome outcome) {
    switch (outcome) {
    case Outcome::kEnvironment: return "\"text\":\"An error has been encountered\\nduring environment creation...\"";
    case Outcome::kRacer: return "\"text\":\"An error has been encountered\\nduring racer creation...\"";
    case Outcome::kRivals: return "\"text\":\"An error has been encountered\\nduring rivals creation...\"";
    default: return nullptr;
    }
}

size_t Count(std::string_view text, std::string_view what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

// One complete run, so that the one-time state of the C++ library and of
// the music library is made before anything is counted.
void WarmUp() {
    ReplayOptions options;
    options.script = {Pass(33, "-"), Pass(33, "A", true), Pass(33, "A")};
    FixedTraceBuffer buffer;
    std::ostream trace(&buffer);
    RunReplay(options, &trace);
}

struct FaultRun {
    int32_t exitCode = 0;
    int64_t keptBlocks = 0;  // blocks the run took and did not give back
    std::string trace;
};

// Title, the tap, two race frames, then the quit after the script, with the
// given resources removed and platform calls failing.
FaultRun RunWithFaults(const std::vector<HeadlessResource>& removed, const std::vector<std::string>& failing) {
    ReplayOptions options;
    options.script = {Pass(33, "-"), Pass(33, "A", true), Pass(33, "A"), Pass(33, "A")};
    options.removedResources = removed;
    options.failingStages = failing;
    FixedTraceBuffer buffer;
    std::ostream trace(&buffer);
    const AllocationCounts before = CurrentAllocationCounts();
    const int32_t exitCode = RunReplay(options, &trace);
    const AllocationCounts after = CurrentAllocationCounts();
    EXPECT_FALSE(buffer.Overflowed());
    return FaultRun{exitCode, after.liveBlocks - before.liveBlocks, std::string(buffer.Text())};
}

class StartupFaultTest : public ::testing::TestWithParam<RemovedResource> {
protected:
    static void SetUpTestSuite() { WarmUp(); }
};

TEST_P(StartupFaultTest, EndsWithTheStagesMessageAndKeepsNothing) {
    const RemovedResource resource = GetParam();
    const Outcome outcome = ExpectedOutcome(resource);
    const FaultRun run = RunWithFaults({HeadlessResource{resource.type, resource.id}}, {});
    EXPECT_EQ(run.keptBlocks, 0) << "blocks kept after the run";
    const int32_t exitCode = run.exitCode;
    const std::string_view text = run.trace;
    const char* message = ExpectedText(outcome);
    if (message != nullptr) {
        EXPECT_EQ(exitCode, -1);
        EXPECT_EQ(Count(text, "\"event\":\"MessageBoxW\""), 1u) << text;
        EXPECT_EQ(Count(text, message), 1u) << text;
        EXPECT_EQ(Count(text, "\"caption\":\"Kelvarin Error...\""), 1u) << text;
        EXPECT_EQ(Count(text, "\"mode\":"), 0u) << "no pass may run";
        EXPECT_NE(text.find("{\"exit\":-1,\"passes\":0,\"raceFrames\":0}"), std::string_view::npos) << text;
    } else if (outcome == Outcome::kStillStarts) {
        EXPECT_EQ(exitCode, 0);
        EXPECT_EQ(Count(text, "MessageBoxW"), 0u) << text;
        EXPECT_EQ(Count(text, "\"mode\":\"title\""), 1u) << text;
        EXPECT_NE(text.find("{\"exit\":0,\"passes\":5,\"raceFrames\":3}"), std::string_view::npos) << text;
    } else {
        // Without the module the tap cannot start the music: the program
        // ends in that pass's drain with 0, before any race frame.
        EXPECT_EQ(exitCode, 0);
        EXPECT_EQ(Count(text, "MessageBoxW"), 0u) << text;
        EXPECT_EQ(Count(text, "\"mode\":\"race\""), 0u) << text;
        EXPECT_NE(text.find("{\"exit\":0,\"passes\":2,\"raceFrames\":0}"), std::string_view::npos) << text;
    }
}

std::vector<RemovedResource> EveryResource() {
    std::vector<RemovedResource> resources;
    for (const PictureEntry& picture : kPictureTable) resources.push_back(RemovedResource{"PIC", picture.id});
    resources.push_back(RemovedResource{"MOD", 200});
    return resources;
}

INSTANTIATE_TEST_SUITE_P(EveryResource, StartupFaultTest, ::testing::ValuesIn(EveryResource()),
                         [](const ::testing::TestParamInfo<RemovedResource>& info) {
                             return std::string(info.param.type) + "_" + std::to_string(info.param.id);
                         });

// Each platform call the runner can make fail, in a run of a title pass, the
// tap and race frames: the start-up failures stop before any pass, the
// music failures end the run at the tap with 0, a display that cannot be
// drawn leaves the run as it is. Nothing is kept in any case.
struct FailingCall {
    const char* stage;
    const char* text;  // the error box's text, or null
    const char* end;   // the trace's last line
};

class FailingCallTest : public ::testing::TestWithParam<FailingCall> {
protected:
    static void SetUpTestSuite() { WarmUp(); }
};

TEST_P(FailingCallTest, EndsAsTheStageDecidesAndKeepsNothing) {
    const FailingCall call = GetParam();
    const FaultRun run = RunWithFaults({}, {call.stage});
    EXPECT_EQ(run.keptBlocks, 0) << "blocks kept after the run";
    const int32_t exitCode = run.exitCode;
    const std::string_view text = run.trace;
    EXPECT_EQ(exitCode, call.text != nullptr ? -1 : 0);
    if (call.text != nullptr) {
        EXPECT_EQ(Count(text, call.text), 1u) << text;
    } else {
        EXPECT_EQ(Count(text, "MessageBoxW"), 0u) << text;
    }
    EXPECT_NE(text.find(call.end), std::string_view::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    EveryStage, FailingCallTest,
    ::testing::Values(FailingCall{"createwindow",
                                  "\"text\":\"An error has been encountered\\nduring game creation...\"",
                                  "{\"exit\":-1,\"passes\":0,\"raceFrames\":0}"},
                      FailingCall{"gxopeninput", "\"text\":\"An error has been encountered\\nduring game input...\"",
                                  "{\"exit\":-1,\"passes\":0,\"raceFrames\":0}"},
                      FailingCall{"gxopendisplay", "\"text\":\"An error has been encountered\\nduring game gfx...\"",
                                  "{\"exit\":-1,\"passes\":0,\"raceFrames\":0}"},
                      FailingCall{"fsoundinit", nullptr, "{\"exit\":0,\"passes\":2,\"raceFrames\":0}"},
                      FailingCall{"loadsong", nullptr, "{\"exit\":0,\"passes\":2,\"raceFrames\":0}"},
                      FailingCall{"playsong", nullptr, "{\"exit\":0,\"passes\":2,\"raceFrames\":0}"},
                      FailingCall{"gxbegindraw", nullptr, "{\"exit\":0,\"passes\":5,\"raceFrames\":3}"}),
    [](const ::testing::TestParamInfo<FailingCall>& info) { return std::string(info.param.stage); });

}  // namespace
