// The desktop sound output: frames taken from the source as the game's
// passes' sleeps end (in HostSleep), as many as the passes' time makes, an
// output that starts with the music and plays a song's restart without a
// gap, and a silent output when no sound device works. SDL's "disk" driver
// writes what the device plays into a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "host/common/sound_output.h"
#include "port/host.h"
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

// When each pass began and when the source was asked for music: what the
// silences in the output are judged by.
struct Ask {
    int64_t at;           // microseconds on the steady clock
    int64_t musicBefore;  // frames of music given before this ask
    int32_t given;
    int32_t pass;  // the pass it came in, from 0
};
struct Asks {
    std::vector<int64_t> passStarts;  // microseconds on the steady clock
    std::vector<Ask> asks;
    int64_t music;  // frames of music given so far
};
Asks record{};

int64_t Now() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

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
    const int32_t pass = static_cast<int32_t>(record.passStarts.size()) - 1;
    record.asks.push_back(Ask{Now(), record.music, given, pass});
    record.music += given;
    return given;
}

void StartSong(int32_t songFrames) { song = TestSong{songFrames, 0, true, false, 0}; }

// One pass of the game's loop as far as the music goes: the song started
// again when it has finished, then the sleep, which renders its sound.
void Pass() {
    if (song.finished) StartSong(song.songFrames);
    record.passStarts.push_back(Now());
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

// How many frames of the output are not silent.
int64_t SoundingFrames(const std::vector<int16_t>& samples) {
    int64_t frames = 0;
    for (size_t i = 0; i < samples.size(); i += 2) frames += samples[i] != 0 ? 1 : 0;
    return frames;
}

// A run of silent frames in the output, after that much music.
struct Gap {
    int64_t musicBefore;
    int64_t frames;
};

// The silences from the output's start to its last music.
std::vector<Gap> GapsIn(const std::vector<int16_t>& samples) {
    std::vector<Gap> gaps;
    int64_t music = 0;
    int64_t silent = 0;
    for (size_t i = 0; i < samples.size(); i += 2) {
        if (samples[i] == 0) {
            ++silent;
            continue;
        }
        if (silent > 0) gaps.push_back(Gap{music, silent});
        silent = 0;
        ++music;
    }
    return gaps;
}

// SDL's disk device takes a buffer of 512 frames from the queue, writes it
// and waits SDL_DISKAUDIODELAY before the next; while paused it writes
// silence.
constexpr int64_t kDeviceFrames = 512;
constexpr int64_t kDeviceDelay = 23'000;  // microseconds

// The host opens the device once the first asks have given a queue's depth
// of music, and lets it play at once: SDL may write a buffer of silence in
// between, and one more for every 23 ms that took.
int64_t SilenceWhileOpening() { return kDeviceFrames * (1 + (record.asks[1].at - record.asks[0].at) / kDeviceDelay); }

// Whether the game's passes came late before the music after a silence was
// asked for: only then can the queue have run dry without the host's fault.
// Each pass leaves 200 ms queued (4410 frames, more than eight buffers),
// less only where the song ended, and the next pass fills it up again; in 90 ms
// the device takes at most four buffers. So music asked for within 90 ms of
// the start of the pass two before (66 ms at the passes' pace) comes before
// the queue is empty. In the first pass the device starts with one buffer
// and takes the next 23 ms later.
bool AskedLate(const Ask& ask) {
    if (ask.pass == 0) return ask.at - record.asks[0].at > kDeviceDelay - 3'000;
    return ask.at - record.passStarts[std::max(ask.pass - 2, 0)] > 90'000;
}

class AudioOutput : public ::testing::Test {
protected:
    void SetUp() override {
        StartSong(kRate * 10);
        record = Asks{};
    }
    void TearDown() override {
        HostCloseAudio();
        SetSoundLevel(kStartSoundLevel);
    }
};

// The silences are judged by the passes' times, so that a pass held up by a
// loaded machine is not taken for a gap of the host's making; a host that
// leaves one with the passes on time, or starts its device before the
// music, fails.
TEST_F(AudioOutput, StartsWithTheMusicAndRestartsWithoutAGap) {
    const TempFolder folder;
    const std::string file = folder.Path("device.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "23", 1);
    ASSERT_TRUE(HostOpenAudio(kRate, SongSource));
    // As in the race, the pass that opens the output works a while before
    // its sleep: a device started with the output, not with the first music,
    // would play silence meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // A song of 0.3 s, restarted on the pass after it ended, as the game does
    // it, until the device has played three restarts (at most 10 s).
    StartSong(kRate * 3 / 10);
    const int64_t threeSongs = 3 * int64_t{song.songFrames};
    for (int32_t pass = 0; pass < 300 && SoundingFrames(ReadSamples(file)) <= threeSongs; ++pass) Pass();
    HostCloseAudio();

    const std::vector<int16_t> samples = ReadSamples(file);
    ASSERT_GT(SoundingFrames(samples), threeSongs);
    const std::vector<Gap> gaps = GapsIn(samples);
    const bool silentStart = !gaps.empty() && gaps[0].musicBefore == 0;
    if (silentStart) {
        EXPECT_LE(gaps[0].frames, SilenceWhileOpening()) << "the output began with silence";
    }
    for (size_t i = silentStart ? 1 : 0; i < gaps.size(); ++i) {
        const Gap& gap = gaps[i];
        if (gap.frames <= kRate * 5 / 1000) continue;
        const auto next = std::find_if(record.asks.begin(), record.asks.end(), [&gap](const Ask& ask) {
            return ask.musicBefore == gap.musicBefore && ask.given > 0;
        });
        ASSERT_NE(next, record.asks.end()) << "a silence inside the music of one ask";
        EXPECT_TRUE(AskedLate(*next)) << "a gap of " << gap.frames << " frames after " << gap.musicBefore
                                      << " frames of music, the passes on time";
    }
}

// The song is rendered pass by pass, each pass's milliseconds of frames at
// the rate (the fraction of a frame carried on), whatever the device does:
// the game sees it finished in the same pass as the replay tool's host. At
// 22050 Hz two passes of 33 ms make 1455 frames: a song of that length has
// given all it has but has not been asked past its end.
TEST_F(AudioOutput, SongEndsInThePassItsFramesSay) {
    struct Case {
        int32_t songFrames;
        int32_t finishedAfterPass;
    };
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const Case c : {Case{1454, 2}, Case{1455, 3}, Case{1456, 3}, Case{kRate, 31}}) {
        ASSERT_TRUE(HostOpenAudio(kRate, SongSource));
        StartSong(c.songFrames);
        int32_t pass = 0;
        while (!song.finished && pass < 40) {
            PlayPassSound(33, true);
            ++pass;
        }
        HostCloseAudio();
        EXPECT_EQ(pass, c.finishedAfterPass) << "a song of " << c.songFrames << " frames";
    }
}

TEST_F(AudioOutput, LevelIsAppliedOnTheWayToTheDevice) {
    const TempFolder folder;
    const std::string file = folder.Path("device.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    SetSoundLevel(SoundLevel{30, false});
    ASSERT_TRUE(HostOpenAudio(kRate, SongSource));
    for (int32_t pass = 0; pass < 300 && SoundingFrames(ReadSamples(file)) == 0; ++pass) Pass();
    HostCloseAudio();
    const std::vector<int16_t> samples = ReadSamples(file);
    ASSERT_GT(SoundingFrames(samples), 0);
    // Every sample is the song's at 30 %, or the silence of a device not yet
    // playing.
    const auto atLevel = std::count(samples.begin(), samples.end(), int16_t{300});
    const auto silent = std::count(samples.begin(), samples.end(), int16_t{0});
    EXPECT_EQ(atLevel + silent, static_cast<std::ptrdiff_t>(samples.size()));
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
