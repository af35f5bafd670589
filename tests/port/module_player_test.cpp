// The module-music library stand-in over libopenmpt and the headless host:
// what it accepts, what it records, the sound it renders, and how a song ends
// and starts again.
#include <gtest/gtest.h>

#include <libopenmpt/libopenmpt.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "host/headless/headless_audio.h"
#include "port/modmusic.h"
#include "tests/support/music_support.h"

namespace {

class Player : public ::testing::Test {
protected:
    void SetUp() override { StartRun({}); }

    void TearDown() override {
        if (song != nullptr) FMUSIC_FreeSong(song);
        FSOUND_Close();
        EndHeadlessRun();
    }

    void StartRun(std::vector<std::string> failingStages) {
        HeadlessSetup setup;
        setup.listener = &listener;
        setup.failingStages = std::move(failingStages);
        StartHeadlessRun(setup);
    }

    FMUSIC_MODULE* LoadSong() {
        const ResourceEntry& resource = MusicResource();
        return FMUSIC_LoadSongEx(reinterpret_cast<const char*>(resource.bytes), 0, static_cast<int32_t>(resource.size),
                                 FSOUND_LOADMEMORY, nullptr, 0);
    }

    // Output open, the song loaded, set up as the game sets it, and playing.
    void PlayAsTheGame() {
        ASSERT_EQ(FSOUND_Init(kRate, 8, 0), 1);
        song = LoadSong();
        ASSERT_NE(song, nullptr);
        EXPECT_EQ(FMUSIC_SetMasterVolume(song, 256), 1);
        EXPECT_EQ(FMUSIC_SetPanSeperation(song, 0.85f), 1);
        ASSERT_EQ(FMUSIC_PlaySong(song), 1);
    }

    // What the host's output renders in `milliseconds` of virtual time.
    Samples Render(uint32_t milliseconds) {
        const size_t before = listener.sound.size();
        RenderHeadlessAudio(milliseconds, &listener);
        return Since(before);
    }

    // What the host's output renders in one block of `frames` frames.
    Samples RenderBlock(uint64_t frames) {
        const size_t before = listener.sound.size();
        RenderHeadlessFrames(frames, &listener);
        return Since(before);
    }

    Samples Since(size_t before) const {
        return Samples(listener.sound.begin() + static_cast<std::ptrdiff_t>(before), listener.sound.end());
    }

    RecordingListener listener;
    FMUSIC_MODULE* song = nullptr;
};

// libopenmpt's output can differ by a unit here and there with the block
// sizes it is read in; the player reads it 2048 frames at a time whatever the
// host asks for (see SongSoundsTheSameInAnyBlockSizes).
constexpr size_t kHostBlockFrames = 2048;

// The song straight from libopenmpt, from its start, played once, read in the
// host's block size.
Samples RenderDirect(uint32_t milliseconds, int32_t separationPercent, int32_t gainMillibel) {
    const ResourceEntry& resource = MusicResource();
    openmpt_module* module =
        openmpt_module_create_from_memory2(resource.bytes, resource.size, openmpt_log_func_silent, nullptr,
                                           openmpt_error_func_ignore, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(module, nullptr);
    if (module == nullptr) return {};
    openmpt_module_set_repeat_count(module, 0);
    openmpt_module_ctl_set_integer(module, "dither", 0);
    openmpt_module_set_render_param(module, OPENMPT_MODULE_RENDER_STEREOSEPARATION_PERCENT, separationPercent);
    openmpt_module_set_render_param(module, OPENMPT_MODULE_RENDER_MASTERGAIN_MILLIBEL, gainMillibel);
    Samples sound(static_cast<size_t>(kRate) * milliseconds / 1000 * 2);
    size_t done = 0;
    while (done < sound.size()) {
        const size_t frames = openmpt_module_read_interleaved_stereo(
            module, kRate, std::min(kHostBlockFrames, (sound.size() - done) / 2), sound.data() + done);
        if (frames == 0) break;
        done += 2 * frames;
    }
    openmpt_module_destroy(module);
    return sound;
}

bool AllZero(const Samples& sound) {
    for (int16_t sample : sound) {
        if (sample != 0) return false;
    }
    return true;
}

constexpr int32_t kWholeModule = std::numeric_limits<int32_t>::max();

struct BadLoad {
    const char* name;
    bool nullData;
    int32_t offset;
    int32_t length;  // kWholeModule: the module's size
    uint32_t mode;
};

const BadLoad kBadLoads[] = {
    {"file name mode", false, 0, kWholeModule, 0},
    {"unknown mode bits", false, 0, kWholeModule, FSOUND_LOADMEMORY | 0x0100},
    {"no data", true, 0, kWholeModule, FSOUND_LOADMEMORY},
    {"negative offset", false, -1, kWholeModule, FSOUND_LOADMEMORY},
    {"zero length", false, 0, 0, FSOUND_LOADMEMORY},
    {"negative length", false, 0, -4, FSOUND_LOADMEMORY},
    {"cut off in its header", false, 0, 600, FSOUND_LOADMEMORY},
};

TEST_F(Player, LoadTakesOnlyAWholeModuleFromMemory) {
    const ResourceEntry& resource = MusicResource();
    const char* bytes = reinterpret_cast<const char*>(resource.bytes);
    const int32_t size = static_cast<int32_t>(resource.size);
    for (const BadLoad& load : kBadLoads) {
        SCOPED_TRACE(load.name);
        EXPECT_EQ(FMUSIC_LoadSongEx(load.nullData ? nullptr : bytes, load.offset,
                                    load.length == kWholeModule ? size : load.length, load.mode, nullptr, 0),
                  nullptr);
        EXPECT_EQ(listener.calls.back(), "FMUSIC_LoadSongEx=0");
    }
    const std::string text(4096, 'x');
    EXPECT_EQ(FMUSIC_LoadSongEx(text.data(), 0, static_cast<int32_t>(text.size()), FSOUND_LOADMEMORY, nullptr, 0),
              nullptr);

    // The block starts `offset` bytes after the pointer.
    std::vector<char> shifted(7, '\0');
    shifted.insert(shifted.end(), bytes, bytes + size);
    song = FMUSIC_LoadSongEx(shifted.data(), 7, size, FSOUND_LOADMEMORY, nullptr, 0);
    EXPECT_NE(song, nullptr);
    EXPECT_EQ(listener.calls.back(), "FMUSIC_LoadSongEx=1");
    EXPECT_EQ(listener.members.back(), "\"offset\":7,\"length\":" + std::to_string(size) + ",\"mode\":32768");
}

TEST_F(Player, InitOpensTheOutputAndRecordsItsArguments) {
    EXPECT_TRUE(Render(100).empty());  // no output yet
    ASSERT_EQ(FSOUND_Init(kRate, 8, 0), 1);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"FSOUND_Init=1"});
    EXPECT_EQ(listener.members.back(), "\"rate\":22050,\"channels\":8,\"flags\":0");
    // Open with no song playing: silence, at the rate asked for.
    const Samples quiet = Render(100);
    EXPECT_EQ(quiet.size(), 2u * 2205u);
    EXPECT_TRUE(AllZero(quiet));
    EXPECT_EQ(listener.soundRate, kRate);

    FSOUND_Close();
    EXPECT_EQ(listener.calls.back(), "FSOUND_Close");
    EXPECT_TRUE(Render(100).empty());
}

TEST_F(Player, FaultsFailTheirCalls) {
    StartRun({"fsoundinit"});
    EXPECT_EQ(FSOUND_Init(kRate, 8, 0), 0);
    EXPECT_TRUE(Render(100).empty());

    StartRun({"loadsong"});
    ASSERT_EQ(FSOUND_Init(kRate, 8, 0), 1);
    EXPECT_EQ(LoadSong(), nullptr);

    StartRun({"playsong"});
    ASSERT_EQ(FSOUND_Init(kRate, 8, 0), 1);
    song = LoadSong();
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(FMUSIC_PlaySong(song), 0);
    EXPECT_TRUE(AllZero(Render(500)));
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"FSOUND_Init=0", "FSOUND_Init=1", "FMUSIC_LoadSongEx=0",
                                                        "FSOUND_Init=1", "FMUSIC_LoadSongEx=1", "FMUSIC_PlaySong=0"}));
}

TEST_F(Player, SongNeedsTheOutputToPlay) {
    song = LoadSong();
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(FMUSIC_PlaySong(song), 0);
    EXPECT_EQ(FMUSIC_PlaySong(nullptr), 0);
    EXPECT_EQ(FMUSIC_StopSong(nullptr), 0);
    EXPECT_EQ(FMUSIC_FreeSong(nullptr), 0);
    EXPECT_EQ(FMUSIC_IsFinished(nullptr), 0);
    EXPECT_EQ(FMUSIC_SetOrder(nullptr, 0), 0);
    EXPECT_EQ(FMUSIC_SetMasterVolume(nullptr, 256), 0);
    EXPECT_EQ(FMUSIC_SetPanSeperation(nullptr, 0.85f), 0);
}

// Full level is 0 dB and 0.85 is 85 % separation: the output is exactly
// libopenmpt's own rendering with those settings.
TEST_F(Player, GameSettingsRenderTheSongAsLibopenmptDoes) {
    PlayAsTheGame();
    const Samples sound = Render(3000);
    EXPECT_EQ(FMUSIC_IsFinished(song), 0);
    ASSERT_EQ(sound.size(), 2u * 3u * kRate);
    EXPECT_TRUE(sound == RenderDirect(3000, 85, 0));
    EXPECT_GT(PeakLevel(sound), 1000);
}

TEST_F(Player, VolumeIsAnAmplitudeRatioOfFullLevel) {
    struct Level {
        int32_t volume;
        int32_t millibel;
    };
    for (const Level level : {Level{128, -602}, Level{64, -1204}, Level{256, 0}}) {
        SCOPED_TRACE(level.volume);
        PlayAsTheGame();
        EXPECT_EQ(FMUSIC_SetMasterVolume(song, level.volume), 1);
        EXPECT_TRUE(Render(1000) == RenderDirect(1000, 85, level.millibel));
        FMUSIC_FreeSong(song);
        song = nullptr;
    }
    PlayAsTheGame();
    EXPECT_EQ(FMUSIC_SetMasterVolume(song, 0), 1);
    EXPECT_TRUE(AllZero(Render(1000)));
    EXPECT_EQ(FMUSIC_SetMasterVolume(song, 257), 0);
    EXPECT_EQ(FMUSIC_SetMasterVolume(song, -1), 0);
}

TEST_F(Player, PanSeparationRunsFromMonoToFullPanning) {
    PlayAsTheGame();
    EXPECT_EQ(FMUSIC_SetPanSeperation(song, 0.0f), 1);
    const Samples mono = Render(1000);
    ASSERT_FALSE(AllZero(mono));
    for (size_t i = 0; i < mono.size(); i += 2) ASSERT_EQ(mono[i], mono[i + 1]) << "frame " << i / 2;

    EXPECT_EQ(FMUSIC_SetOrder(song, 0), 1);
    EXPECT_EQ(FMUSIC_SetPanSeperation(song, 1.0f), 1);
    EXPECT_TRUE(Render(1000) == RenderDirect(1000, 100, 0));

    for (const float bad : {-0.1f, 1.5f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_EQ(FMUSIC_SetPanSeperation(song, bad), 0) << bad;
    }
}

TEST_F(Player, StopSilencesAndPlayResumes) {
    PlayAsTheGame();
    EXPECT_FALSE(AllZero(Render(500)));
    EXPECT_EQ(FMUSIC_StopSong(song), 1);
    EXPECT_TRUE(AllZero(Render(500)));
    EXPECT_EQ(FMUSIC_IsFinished(song), 0);
    EXPECT_EQ(FMUSIC_PlaySong(song), 1);
    EXPECT_FALSE(AllZero(Render(500)));
    // A freed song is no longer played.
    EXPECT_EQ(FMUSIC_FreeSong(song), 1);
    song = nullptr;
    EXPECT_TRUE(AllZero(Render(500)));
}

// The song plays once: at its end it neither loops nor fades on its own, and
// stays finished (and silent) until it is set back and played again.
TEST_F(Player, SongEndsOnceAndStartsAgainFromOrderZero) {
    PlayAsTheGame();
    const int32_t orders = MusicResource().bytes[950];
    EXPECT_EQ(FMUSIC_SetOrder(song, orders), 0);
    EXPECT_EQ(FMUSIC_SetOrder(song, -1), 0);
    ASSERT_EQ(FMUSIC_SetOrder(song, orders - 1), 1);
    EXPECT_EQ(listener.members.back(), "\"order\":" + std::to_string(orders - 1));

    // The last order lasts under ten seconds.
    Samples tail;
    for (int32_t i = 0; i < 100 && FMUSIC_IsFinished(song) == 0; ++i) {
        const Samples part = Render(100);
        tail.insert(tail.end(), part.begin(), part.end());
    }
    ASSERT_EQ(FMUSIC_IsFinished(song), 1);
    EXPECT_GT(tail.size(), 2u * 5u * kRate);  // it played its last pattern out
    EXPECT_TRUE(AllZero(Render(3000)));
    EXPECT_EQ(FMUSIC_IsFinished(song), 1);

    ASSERT_EQ(FMUSIC_SetOrder(song, 0), 1);
    ASSERT_EQ(FMUSIC_PlaySong(song), 1);
    EXPECT_EQ(FMUSIC_IsFinished(song), 0);
    // From the very start of the song again.
    EXPECT_TRUE(Render(1000) == RenderDirect(1000, 85, 0));
}

// The song read up to its end, and then, started again as the game starts
// it, for a few seconds more.
struct Playthrough {
    Samples toTheEnd;
    Samples afterTheRestart;
};

// The song's sound does not depend on how the host reads it: the replay
// tool's passes of 33 ms, the browser's sound worklet and the desktop's
// audio device all hear the same samples, over the whole song, its end and
// its restart.
TEST_F(Player, SongSoundsTheSameInAnyBlockSizes) {
    // The frames of each block a host reads, in a cycle.
    struct BlockSizes {
        const char* name;
        std::vector<uint64_t> cycle;
    };
    std::vector<uint64_t> singles(kRate, 1);
    singles.insert(singles.end(), 11, kHostBlockFrames);
    const BlockSizes kSizes[] = {
        {"blocks of 33 ms", {728}},
        {"blocks of 7 and 26 ms", {154, 573}},
        {"single frames for a second, then whole host blocks", singles},
    };
    constexpr uint64_t kFramesAfter = 5 * kRate;
    std::vector<Playthrough> plays;
    for (const BlockSizes& sizes : kSizes) {
        SCOPED_TRACE(sizes.name);
        PlayAsTheGame();
        size_t block = 0;
        const auto next = [&sizes, &block] { return sizes.cycle[block++ % sizes.cycle.size()]; };
        Playthrough play;
        while (FMUSIC_IsFinished(song) == 0 && play.toTheEnd.size() < 2u * 200u * kRate) {
            const Samples sound = RenderBlock(next());
            play.toTheEnd.insert(play.toTheEnd.end(), sound.begin(), sound.end());
        }
        ASSERT_EQ(FMUSIC_IsFinished(song), 1);
        ASSERT_EQ(FMUSIC_SetOrder(song, 0), 1);
        ASSERT_EQ(FMUSIC_PlaySong(song), 1);
        while (play.afterTheRestart.size() < 2 * kFramesAfter) {
            const uint64_t left = kFramesAfter - play.afterTheRestart.size() / 2;
            const Samples sound = RenderBlock(std::min(next(), left));
            play.afterTheRestart.insert(play.afterTheRestart.end(), sound.begin(), sound.end());
        }
        plays.push_back(play);
        FMUSIC_FreeSong(song);
        song = nullptr;
    }

    const Playthrough& first = plays.front();
    ASSERT_GT(first.toTheEnd.size(), 2u * 60u * kRate);
    EXPECT_FALSE(AllZero(first.afterTheRestart));
    for (size_t i = 1; i < plays.size(); ++i) {
        SCOPED_TRACE(kSizes[i].name);
        // The song ends within the last block read; the rest of that block is
        // silence, so one run may read more of it than another.
        const Samples& other = plays[i].toTheEnd;
        const size_t common = std::min(first.toTheEnd.size(), other.size());
        const auto end = first.toTheEnd.begin() + static_cast<std::ptrdiff_t>(common);
        const auto differ = std::mismatch(first.toTheEnd.begin(), end, other.begin()).first;
        EXPECT_TRUE(differ == end) << "the samples differ from frame " << (differ - first.toTheEnd.begin()) / 2;
        const Samples& longer = first.toTheEnd.size() > other.size() ? first.toTheEnd : other;
        EXPECT_TRUE(AllZero(Samples(longer.begin() + static_cast<std::ptrdiff_t>(common), longer.end())));
        EXPECT_TRUE(plays[i].afterTheRestart == first.afterTheRestart);
    }
}

}  // namespace
