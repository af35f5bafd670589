#pragma once
// Shared by the tests that hear the game's music: the embedded song, whether
// rendered sound is heard or silent, and a headless-host listener that keeps
// the recorded calls and the sound. The measures of the song's mix are in
// tests/music/.
#include <cstdint>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "port/resources.h"

// The embedded resource "MOD" 200; a test failure when it is missing.
const ResourceEntry& MusicResource();

// Interleaved 16-bit stereo samples.
using Samples = std::vector<int16_t>;

// The largest magnitude of any sample.
int32_t PeakLevel(const Samples& samples);
// The longest run of frames in which both channels stay within +-threshold.
int64_t LongestQuietRun(const Samples& samples, int32_t threshold);
// Whether any sample of frames [first, first + count) exceeds the threshold.
bool Audible(const Samples& samples, int64_t firstFrame, int64_t frameCount, int32_t threshold);
// The samples of a 16-bit stereo WAV file's data chunk.
Samples WavSamples(const std::string& file);

// Quieter than -60 dBFS counts as silence.
constexpr int32_t kSilenceLevel = 32;
constexpr int32_t kRate = 22050;

// Keeps what the headless host reports: each call as "NAME=RESULT" (or
// "NAME"), each call's members, and the rendered sound.
class RecordingListener : public HeadlessListener {
public:
    void PassEnded(int32_t) override {}
    void CallMade(int32_t pass, const char* name, const char* members, bool hasResult, int32_t result) override;
    void MessageBoxShown(int32_t, const char*, const char*) override {}
    void AudioRendered(const int16_t* frames, int32_t frameCount, int32_t rate) override;

    std::vector<std::string> calls;
    std::vector<std::string> members;
    Samples sound;
    int32_t soundRate = 0;
};
