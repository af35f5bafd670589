// The music in whole runs of the game through the replay runner: the start
// at the first tap, each way the start can fail, the song's restart after
// its end, and the music's place in shutdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/music_support.h"
#include "tests/support/test_script_run.h"

namespace {

bool IsMusicCall(const std::string& name) { return name.rfind("FSOUND_", 0) == 0 || name.rfind("FMUSIC_", 0) == 0; }

// The music calls of a run in order, as "NAME=RESULT" or "NAME".
std::vector<std::string> MusicCalls(const Trace& trace) {
    std::vector<std::string> calls;
    const std::vector<std::string> names = trace.EventNames();
    const std::vector<std::string> summary = trace.EventSummary();
    for (size_t i = 0; i < names.size(); ++i) {
        if (IsMusicCall(names[i])) calls.push_back(summary[i]);
    }
    return calls;
}

// Where a record stands in the trace.
size_t IndexOf(const Trace& trace, const TraceRecord* record) {
    const std::vector<TraceRecord>& records = trace.Records();
    for (size_t i = 0; i < records.size(); ++i) {
        if (&records[i] == record) return i;
    }
    ADD_FAILURE() << "record not in the trace";
    return records.size();
}

TEST(MusicScenario, FirstTapStartsTheSongBeforeTheFirstRaceFrame) {
    const ReplayRun run = RunTestScript("33 -\n33 - tap\n33 -\n");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(MusicCalls(run.trace),
              (std::vector<std::string>{"FSOUND_Init=1", "FMUSIC_LoadSongEx=1", "FMUSIC_PlaySong=1",
                                        "FMUSIC_StopSong=1", "FMUSIC_FreeSong=1", "FSOUND_Close"}));
    const TraceRecord* init = run.trace.FirstEvent("FSOUND_Init");
    const TraceRecord* load = run.trace.FirstEvent("FMUSIC_LoadSongEx");
    const TraceRecord* play = run.trace.FirstEvent("FMUSIC_PlaySong");
    ASSERT_NE(init, nullptr);
    ASSERT_NE(load, nullptr);
    ASSERT_NE(play, nullptr);
    // The title is silent: nothing is called before the tap's pass.
    EXPECT_EQ(init->Int("pass"), 2);
    EXPECT_EQ(load->Int("pass"), 2);
    EXPECT_EQ(play->Int("pass"), 2);
    EXPECT_EQ(init->Int("rate"), 22050);
    EXPECT_EQ(init->Int("channels"), 8);
    EXPECT_EQ(init->Int("flags"), 0);
    EXPECT_EQ(load->Int("offset"), 0);
    EXPECT_EQ(load->Int("length"), MusicResource().size);
    EXPECT_EQ(load->Int("mode"), 0x8000);
    const TraceRecord* first = run.trace.RaceFrame(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Int("pass"), 2);
    EXPECT_LT(IndexOf(run.trace, play), IndexOf(run.trace, first));
}

struct FailedStart {
    const char* name;
    const char* removedType;   // null: nothing removed
    const char* failingStage;  // null: nothing fails
    std::vector<std::string> calls;
};

void PrintTo(const FailedStart& failure, std::ostream* out) { *out << failure.name; }

class MusicScenarioFailure : public ::testing::TestWithParam<FailedStart> {};

// The tap posts the quit message: the same drain fetches it, no race frame
// is drawn, the exit code is 0, and shutdown still closes the sound output.
TEST_P(MusicScenarioFailure, TapEndsTheProgramAndShutdownClosesTheOutput) {
    const FailedStart& failure = GetParam();
    ReplayOptions options;
    if (failure.removedType != nullptr) options.removedResources.push_back({failure.removedType, 200});
    if (failure.failingStage != nullptr) options.failingStages.push_back(failure.failingStage);
    const ReplayRun run = RunTestScript("33 -\n33 - tap\n33 -\n33 -\n", options);

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(MusicCalls(run.trace), failure.calls);
    const TraceRecord* quit = run.trace.FirstEvent("PostQuitMessage");
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->Int("pass"), 2);
    EXPECT_TRUE(run.trace.PassRecords("race").empty());
    EXPECT_EQ(run.trace.End().Int("passes"), 2);
    EXPECT_EQ(run.trace.End().Int("raceFrames"), 0);
    const TraceRecord* close = run.trace.FirstEvent("FSOUND_Close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->Int("pass"), 2);
}

const FailedStart kFailedStarts[] = {
    {"song_resource_removed", "MOD", nullptr, {"FSOUND_Init=1", "FSOUND_Close"}},
    {"output_fails", nullptr, "fsoundinit", {"FSOUND_Init=0", "FSOUND_Close"}},
    {"song_does_not_load", nullptr, "loadsong", {"FSOUND_Init=1", "FMUSIC_LoadSongEx=0", "FSOUND_Close"}},
    {"song_does_not_play",
     nullptr,
     "playsong",
     {"FSOUND_Init=1", "FMUSIC_LoadSongEx=1", "FMUSIC_PlaySong=0", "FMUSIC_StopSong=1", "FMUSIC_FreeSong=1",
      "FSOUND_Close"}},
};

INSTANTIATE_TEST_SUITE_P(EachFailure, MusicScenarioFailure, ::testing::ValuesIn(kFailedStarts),
                         [](const ::testing::TestParamInfo<FailedStart>& info) { return info.param.name; });

TEST(MusicScenario, ShutdownStopsTheMusicBetweenTheDisplayAndTheWindow) {
    const ReplayRun run = RunTestScript("33 - tap\n33 A\n33 A tap\n");
    ASSERT_EQ(run.exitCode, 0);
    std::vector<std::string> shutdown;
    for (const std::string& name : run.trace.EventNames()) {
        if (name == "GXCloseDisplay" || name == "GXCloseInput" || name == "DestroyWindow" ||
            (IsMusicCall(name) && name != "FSOUND_Init" && name != "FMUSIC_LoadSongEx" && name != "FMUSIC_PlaySong")) {
            shutdown.push_back(name);
        }
    }
    EXPECT_EQ(shutdown, (std::vector<std::string>{"GXCloseDisplay", "GXCloseInput", "FMUSIC_StopSong",
                                                  "FMUSIC_FreeSong", "FSOUND_Close", "DestroyWindow"}));
    for (const char* call : {"FMUSIC_StopSong", "FMUSIC_FreeSong", "FSOUND_Close"}) {
        ASSERT_NE(run.trace.FirstEvent(call), nullptr) << call;
        EXPECT_EQ(run.trace.FirstEvent(call)->Int("pass"), 3) << call;
    }
}

// A race longer than the song: long passes to near its end, then passes of
// the game's own 33 ms. The pass after the end sets the song back to order 0
// and plays it before its race frame, and the sound carries on with at most
// the rest of one pass unfilled.
TEST(MusicScenario, SongStartsAgainAfterItsEndWithoutAGap) {
    std::string script = "33 - tap\n";
    for (int i = 0; i < 110; ++i) script += "1000 A\n";
    for (int i = 0; i < 300; ++i) script += "33 A\n";
    std::string wav;
    const ReplayRun run = RunTestScriptWithSound(script, wav);
    ASSERT_EQ(run.exitCode, 0);

    const std::vector<const TraceRecord*> orders = run.trace.Events("FMUSIC_SetOrder");
    ASSERT_EQ(orders.size(), 1u) << "the song ends once in this run";
    const TraceRecord* order = orders[0];
    EXPECT_EQ(order->Int("order"), 0);
    EXPECT_EQ(order->Int("result"), 1);
    const int32_t pass = static_cast<int32_t>(order->Int("pass"));
    EXPECT_GT(pass, 111) << "the song lasts longer than the long passes";
    const std::vector<const TraceRecord*> plays = run.trace.Events("FMUSIC_PlaySong");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1]->Int("pass"), pass);
    EXPECT_EQ(plays[1]->Int("result"), 1);
    EXPECT_LT(IndexOf(run.trace, order), IndexOf(run.trace, plays[1]));
    const TraceRecord* frame = run.trace.Pass(pass);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->String("mode"), "race");
    EXPECT_LT(IndexOf(run.trace, plays[1]), IndexOf(run.trace, frame));

    const Samples sound = WavSamples(wav);
    // The sound from the tap's pass on: 110 s and 301 passes of 33 ms.
    EXPECT_EQ(sound.size() / 2, static_cast<size_t>((110000 + 301 * 33) * static_cast<int64_t>(kRate) / 1000));
    EXPECT_LT(LongestQuietRun(sound, kSilenceLevel), 33 * kRate / 1000);
    // The restarted song is heard from the next pass's sleep on: the passes
    // up to the restart slept 110 s and (pass - 110) times 33 ms.
    const int64_t restartFrame = static_cast<int64_t>(110000 + (pass - 110) * 33) * kRate / 1000;
    EXPECT_TRUE(Audible(sound, restartFrame, 33 * kRate / 1000, kSilenceLevel));
}

// The sound is part of what a replay reproduces: the same script renders the
// same samples.
TEST(MusicScenario, SameScriptRendersTheSameSound) {
    std::string script = "33 - tap\n";
    for (int i = 0; i < 150; ++i) script += "33 A\n";
    std::string files[2];
    for (std::string& file : files) ASSERT_EQ(RunTestScriptWithSound(script, file).exitCode, 0);
    EXPECT_GT(PeakLevel(WavSamples(files[0])), 1000);
    EXPECT_TRUE(files[0] == files[1]);
}

// Without a WAV the sound is not kept and the silence after the song is
// never rendered, yet the game sees the song end in the same pass and
// starts it again there: the trace is the one of the run that keeps the
// sound, byte for byte. The long passes end the song in the middle of one
// and pass its end twice.
TEST(MusicScenario, SongEndsInTheSamePassWhetherTheSoundIsKeptOrNot) {
    std::string script = "33 - tap\n";
    for (int i = 0; i < 110; ++i) script += "1000 A\n";
    for (int i = 0; i < 50; ++i) script += "33 A\n";
    script += "400000 A\n33 A\n33 A\n250000 -\n33 A\n";
    std::stringstream wav;
    ReplayOptions kept;
    kept.audioOut = &wav;
    const ReplayRun withSound = RunTestScript(script, kept);
    const ReplayRun withoutSound = RunTestScript(script);
    EXPECT_EQ(withSound.trace.Events("FMUSIC_SetOrder").size(), 2u);
    EXPECT_TRUE(withSound.text == withoutSound.text);
}

}  // namespace
