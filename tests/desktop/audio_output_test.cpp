// The desktop sound output: frames pulled on SDL's audio thread, the source
// held still under the audio lock, and a silent output when no sound device
// works.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/host.h"

namespace {

std::atomic<int32_t> calls{0};
std::atomic<int32_t> oddRequests{0};

void CountingSource(int16_t* frames, int32_t frameCount) {
    if (frameCount <= 0) oddRequests.fetch_add(1);
    for (int32_t i = 0; i < frameCount * 2; ++i) frames[i] = 0;
    calls.fetch_add(1);
}

// Waits up to two seconds for the device to have pulled `count` times.
bool PulledAtLeast(int32_t count) {
    for (int32_t i = 0; i < 200 && calls.load() < count; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return calls.load() >= count;
}

int32_t Occurrences(const std::string& text, const std::string& word) {
    int32_t n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

class AudioOutput : public ::testing::Test {
protected:
    void SetUp() override {
        calls = 0;
        oddRequests = 0;
    }
    void TearDown() override { HostCloseAudio(); }
};

TEST_F(AudioOutput, PullsFramesOnItsOwnThreadAndHoldsStillUnderTheLock) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(HostOpenAudio(22050, CountingSource));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(PulledAtLeast(3));

    HostLockAudio();
    const int32_t locked = calls.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_EQ(calls.load(), locked) << "the source ran while the audio lock was held";
    HostUnlockAudio();
    EXPECT_TRUE(PulledAtLeast(locked + 2));
    EXPECT_EQ(oddRequests.load(), 0);
}

TEST_F(AudioOutput, NoWorkingDeviceFallsBackToSilenceAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(HostOpenAudio(22050, CountingSource));
    // The silent output still pulls the music along at its pace.
    EXPECT_TRUE(PulledAtLeast(3));
    HostCloseAudio();
    ASSERT_TRUE(HostOpenAudio(44100, CountingSource));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Occurrences(said, "no sound device"), 1) << said;
}

TEST_F(AudioOutput, ClosesAndOpensAgain) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(HostOpenAudio(22050, CountingSource));
    EXPECT_FALSE(HostOpenAudio(22050, CountingSource)) << "a second output while one is open";
    HostCloseAudio();
    HostLockAudio();  // no output: nothing to lock, nothing hangs
    HostUnlockAudio();
    calls = 0;
    ASSERT_TRUE(HostOpenAudio(11025, CountingSource));
    EXPECT_TRUE(PulledAtLeast(2));
}

}  // namespace
