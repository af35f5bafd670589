// The desktop sound output: frames taken from the source between the game's
// passes (in HostSleep), an output that starts with the music and plays a
// song's restart without a gap, and a silent output when no sound device
// works. SDL's "disk" driver writes what the device plays into a file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/host.h"
#include "platform/sdl/audio/audio.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int32_t kRate = 22050;

// A song of `songFrames` frames, each sample 1000 (so any silence in the
// output is a gap), that ends like the module player's: the frames it has,
// then fewer than asked, then nothing until it is started again.
struct TestSong {
    int32_t songFrames;
    int32_t position;
    bool playing;
    bool finished;
    int32_t calls;
};
TestSong song{};

int32_t SongSource(int16_t* frames, int32_t frameCount) {
    ++song.calls;
    int32_t given = 0;
    if (song.playing) {
        given = std::min(frameCount, song.songFrames - song.position);
        song.position += given;
        if (given < frameCount) {
            song.playing = false;
            song.finished = true;
        }
    }
    for (int32_t i = 0; i < 2 * frameCount; ++i) frames[i] = i < 2 * given ? 1000 : 0;
    return given;
}

void StartSong(int32_t songFrames) { song = TestSong{songFrames, 0, true, false, 0}; }

// One pass of the game's loop as far as the music goes: the song started
// again when it has finished, then the sleep.
void Pass() {
    if (song.finished) StartSong(song.songFrames);
    HostSleep(33);
}

// Passes until the source has been asked `count` times, for up to 2 s.
bool AskedAtLeast(int32_t count) {
    for (int32_t i = 0; i < 60 && song.calls < count; ++i) Pass();
    return song.calls >= count;
}

int32_t Occurrences(const std::string& text, const std::string& word) {
    int32_t n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

std::vector<int16_t> ReadSamples(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] =
            static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) | static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
    }
    return samples;
}

class AudioOutput : public ::testing::Test {
protected:
    void SetUp() override { StartSong(kRate * 10); }
    void TearDown() override {
        HostCloseAudio();
        SetSoundLevel(kStartSoundLevel);
    }
};

TEST_F(AudioOutput, StartsWithTheMusicAndRestartsWithoutAGap) {
    const TempFolder folder;
    const std::string file = folder.Path("device.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    ASSERT_TRUE(HostOpenAudio(kRate, SongSource));
    // A song of 0.3 s, played over 1.2 s of passes: three restarts, each on
    // the pass after the song ended, as the game does it.
    StartSong(kRate * 3 / 10);
    for (int32_t pass = 0; pass < 36; ++pass) Pass();
    HostCloseAudio();

    const std::vector<int16_t> samples = ReadSamples(file);
    ASSERT_GT(samples.size(), static_cast<size_t>(kRate));  // a second of sound or more
    EXPECT_EQ(samples[0], 1000) << "the output began with silence";
    // The last music written ends the measure (the device stops after it).
    size_t end = samples.size();
    while (end > 0 && samples[end - 1] == 0) --end;
    int32_t longestGap = 0;
    int32_t gap = 0;
    for (size_t i = 0; i < end; i += 2) {
        gap = samples[i] == 0 ? gap + 1 : 0;
        longestGap = std::max(longestGap, gap);
    }
    EXPECT_LE(longestGap, kRate * 5 / 1000) << "a gap of " << longestGap << " frames";
}

TEST_F(AudioOutput, LevelIsAppliedOnTheWayToTheDevice) {
    const TempFolder folder;
    const std::string file = folder.Path("device.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    SetSoundLevel(SoundLevel{30, false});
    ASSERT_TRUE(HostOpenAudio(kRate, SongSource));
    for (int32_t pass = 0; pass < 10; ++pass) Pass();
    HostCloseAudio();
    const std::vector<int16_t> samples = ReadSamples(file);
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(samples[0], 300);
}

TEST_F(AudioOutput, SourceRunsOnlyBetweenPasses) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(HostOpenAudio(kRate, SongSource));
    EXPECT_EQ(song.calls, 0) << "nothing is taken before the first pass";
    ASSERT_TRUE(AskedAtLeast(3));
    const int32_t asked = song.calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_EQ(song.calls, asked) << "the source ran outside the game's passes";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(AudioOutput, NoWorkingDeviceFallsBackToSilenceAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(HostOpenAudio(kRate, SongSource));
    // The silent output still takes the music along at its pace.
    EXPECT_TRUE(AskedAtLeast(3));
    HostCloseAudio();
    ASSERT_TRUE(HostOpenAudio(44100, SongSource));
    EXPECT_TRUE(AskedAtLeast(song.calls + 2));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Occurrences(said, "no sound device"), 1) << said;
}

TEST_F(AudioOutput, ClosesAndOpensAgain) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(HostOpenAudio(kRate, SongSource));
    EXPECT_FALSE(HostOpenAudio(kRate, SongSource)) << "a second output while one is open";
    HostCloseAudio();
    HostSleep(1);  // no output: nothing is asked, nothing hangs
    EXPECT_EQ(song.calls, 0);
    ASSERT_TRUE(HostOpenAudio(11025, SongSource));
    EXPECT_TRUE(AskedAtLeast(2));
}

}  // namespace
