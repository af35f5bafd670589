#pragma once
// Shared by the music tests: the embedded song, measures of rendered sound,
// and a headless-host listener that keeps the recorded calls and the sound.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/headless_host.h"
#include "platform/resources.h"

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

// The whole song once as the game plays it (22050 Hz, 85 % separation, no
// dither), rendered by libopenmpt from a module's bytes.
Samples RenderSong(const std::vector<uint8_t>& module);
// A copy of the module in which only `channel` (0 to 3) plays notes; every
// effect stays, so speed, tempo and panning are unchanged.
std::vector<uint8_t> SoloChannel(const std::vector<uint8_t>& module, int32_t channel);

enum class Side { kBoth, kLeft, kRight };
// The RMS level of frames [first, first + count) in dB of full scale.
double RmsDecibels(const Samples& samples, int64_t firstFrame, int64_t frameCount, Side side);
double RmsDecibels(const Samples& samples, Side side);
// The peak of frames [first, first + count) in dB of full scale.
double PeakDecibels(const Samples& samples, int64_t firstFrame, int64_t frameCount);
// The largest change from one sample to the next within one channel over
// frames [first, first + count).
int32_t LargestStep(const Samples& samples, int64_t firstFrame, int64_t frameCount);
// The share (0 to 1) of the sound's energy, both channels, between lowHz and
// highHz, from its power spectrum at kRate.
double BandShare(const Samples& samples, double lowHz, double highHz);
// The correlation of the left and right channels, from -1 to 1.
double SideCorrelation(const Samples& samples);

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
