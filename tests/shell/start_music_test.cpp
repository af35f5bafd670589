// StartMusic, RestartMusicIfFinished and StopMusic over the library stand-in
// and the headless host: the calls each makes, with their arguments, and
// what every failure leaves behind for shutdown.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/game_globals.h"
#include "host/headless/headless_audio.h"
#include "port/modmusic.h"
#include "shell/music.h"
#include "tests/support/game_fixture.h"
#include "tests/support/music_support.h"
#include "tests/support/resources_without.h"

namespace {

// Calls the music functions one after another and compares the library calls that reach the
// listener with the expected ones. StartRun sets up a headless run, optionally with one failing
// stage; StartMusic leaves its handle in globals.music, and StopMusic clears it and closes the
// output. TakeCalls empties the record between steps, so each comparison covers one function
// alone. Sound is checked separately, by rendering milliseconds of audio into the same listener.
class Music : public GameFixture {
protected:
    void StartRun(const char* failingStage) {
        HeadlessSetup setup;
        setup.listener = &listener;
        if (failingStage != nullptr) setup.failingStages.push_back(failingStage);
        StartHeadlessRun(setup);
    }

    void TearDown() override {
        // Also runs after tests that have already stopped the music, so StopMusic must cope with a
        // null handle. It comes before EndHeadlessRun because its library calls still need the
        // run.
        StopMusic();
        EndHeadlessRun();
        GameFixture::TearDown();
    }

    // The calls recorded since the last look, and forget them.
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> calls;
        calls.swap(listener.calls);
        // Cleared along with the calls, so that members[0] goes on describing the first call since
        // the last look.
        listener.members.clear();
        return calls;
    }

    RecordingListener listener;
};

TEST_F(Music, StartOpensTheOutputLoadsTheSongAndPlaysIt) {
    StartRun(nullptr);
    ASSERT_TRUE(StartMusic());
    EXPECT_NE(globals.music, nullptr);
    ASSERT_EQ(listener.calls, (std::vector<std::string>{"FSOUND_Init=1", "FMUSIC_LoadSongEx=1", "FMUSIC_PlaySong=1"}));
    EXPECT_EQ(listener.members[0], "\"rate\":22050,\"channels\":8,\"flags\":0");
    EXPECT_EQ(listener.members[1],
              "\"offset\":0,\"length\":" + std::to_string(MusicResource().size) + ",\"mode\":32768");
    // Audio is produced only on request here, so a started song stays silent until half a second
    // is rendered.
    RenderHeadlessAudio(500, &listener);
    EXPECT_EQ(listener.soundRate, 22050);
    EXPECT_GT(PeakLevel(listener.sound), 1000);

    TakeCalls();
    StopMusic();
    EXPECT_EQ(globals.music, nullptr);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"FMUSIC_StopSong=1", "FMUSIC_FreeSong=1", "FSOUND_Close"}));
}

struct StartFailure {
    const char* name;
    const char* failingStage;  // null: none
    bool withoutSong;          // a resource table without "MOD" 200
    std::vector<std::string> startCalls;
    bool songKept;  // the handle stays for shutdown to stop and free
    std::vector<std::string> stopCalls;
};

void PrintTo(const StartFailure& failure, std::ostream* out) { *out << failure.name; }

class MusicFailure : public Music, public ::testing::WithParamInterface<StartFailure> {};

TEST_P(MusicFailure, ReturnsFalseAndLeavesTheRestToShutdown) {
    const StartFailure& failure = GetParam();
    std::optional<ResourcesWithout> withoutSong;
    // Removed before StartMusic looks the song up, and held by the optional until the test body
    // ends.
    if (failure.withoutSong) withoutSong.emplace("MOD", 200);
    StartRun(failure.failingStage);

    EXPECT_FALSE(StartMusic());
    EXPECT_EQ(TakeCalls(), failure.startCalls);
    EXPECT_EQ(globals.music != nullptr, failure.songKept);
    StopMusic();
    EXPECT_EQ(globals.music, nullptr);
    EXPECT_EQ(TakeCalls(), failure.stopCalls);
}

// The output is closed in every row, even when FSOUND_Init failed. Without the song resource
// FMUSIC_LoadSongEx is not called at all. Only a song that loaded but would not play keeps its
// handle, and so is stopped and freed as well.
const StartFailure kFailures[] = {
    {"no_output", "fsoundinit", false, {"FSOUND_Init=0"}, false, {"FSOUND_Close"}},
    {"no_song_resource", nullptr, true, {"FSOUND_Init=1"}, false, {"FSOUND_Close"}},
    {"song_does_not_load", "loadsong", false, {"FSOUND_Init=1", "FMUSIC_LoadSongEx=0"}, false, {"FSOUND_Close"}},
    {"song_does_not_play",
     "playsong",
     false,
     {"FSOUND_Init=1", "FMUSIC_LoadSongEx=1", "FMUSIC_PlaySong=0"},
     true,
     {"FMUSIC_StopSong=1", "FMUSIC_FreeSong=1", "FSOUND_Close"}},
};

INSTANTIATE_TEST_SUITE_P(EachStep, MusicFailure, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<StartFailure>& info) { return info.param.name; });

TEST_F(Music, RestartWaitsForTheEndAndThenPlaysFromTheTop) {
    StartRun(nullptr);
    ASSERT_TRUE(StartMusic());
    RenderHeadlessAudio(1000, &listener);
    TakeCalls();
    RestartMusicIfFinished();
    EXPECT_TRUE(TakeCalls().empty()) << "a playing song is left alone";

    // Go to the last order and play it out.
    const int32_t orders = MusicResource().bytes[950];
    // Orders count from 0, so the last one is orders - 1.
    ASSERT_EQ(FMUSIC_SetOrder(globals.music, orders - 1), 1);
    // At most 20 renders of one second each, so a song that never ends fails the next assertion
    // and does not hang the test.
    for (int32_t i = 0; i < 20 && FMUSIC_IsFinished(globals.music) == 0; ++i) RenderHeadlessAudio(1000, &listener);
    ASSERT_EQ(FMUSIC_IsFinished(globals.music), 1);
    // Drops the record of the test's own FMUSIC_SetOrder, which would otherwise be taken for the
    // restart's.
    TakeCalls();

    RestartMusicIfFinished();
    // Has to be read before TakeCalls on the next line, which clears the members.
    EXPECT_EQ(listener.members.front(), "\"order\":0");
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"FMUSIC_SetOrder=1", "FMUSIC_PlaySong=1"}));
    EXPECT_EQ(FMUSIC_IsFinished(globals.music), 0);
    // Drops the sound of the first playing, so the 100 ms checked, kRate / 10 frames, come from
    // the restarted song alone.
    listener.sound.clear();
    RenderHeadlessAudio(100, &listener);
    EXPECT_TRUE(Audible(listener.sound, 0, kRate / 10, kSilenceLevel));
    RestartMusicIfFinished();
    EXPECT_TRUE(TakeCalls().empty());
}

}  // namespace
