// The sound a replay renders, as the WAV file --audio-out writes: the frames
// that the passes' DTs stand for, from the pass whose tap opened the output.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "tests/support/test_script_run.h"

namespace {

uint32_t Read32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return value;
}

uint32_t Read16(const std::string& bytes, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 8;
}

struct Wav {
    uint32_t rate;
    uint32_t frames;
};

Wav CheckWav(const std::string& bytes) {
    EXPECT_GE(bytes.size(), 44u);
    if (bytes.size() < 44) return {0, 0};
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(Read32(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Read32(bytes, 16), 16u);
    EXPECT_EQ(Read16(bytes, 20), 1u);  // PCM
    EXPECT_EQ(Read16(bytes, 22), 2u);  // stereo
    const uint32_t rate = Read32(bytes, 24);
    EXPECT_EQ(Read32(bytes, 28), rate * 4);
    EXPECT_EQ(Read16(bytes, 32), 4u);
    EXPECT_EQ(Read16(bytes, 34), 16u);
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(Read32(bytes, 40), bytes.size() - 44);
    return {rate, static_cast<uint32_t>((bytes.size() - 44) / 4)};
}

TEST(Sound, WavHoldsTheFramesOfEveryPassFromTheTap) {
    std::string wav;
    const ReplayRun run = RunTestScriptWithSound("33 -\n33 - tap\n33 A\n40 A\n1 A\n", wav);
    ASSERT_EQ(run.exitCode, 0);
    const Wav file = CheckWav(wav);
    EXPECT_EQ(file.rate, 22050u);
    // The tap's pass sleeps after the output is opened: 33 + 33 + 40 + 1 ms.
    EXPECT_EQ(file.frames, 107u * 22050u / 1000u);
}

TEST(Sound, TitleOnlyRunWritesAnEmptyWav) {
    std::string wav;
    RunTestScriptWithSound("33 -\n33 -\n", wav);
    const Wav file = CheckWav(wav);
    EXPECT_EQ(file.frames, 0u);
}

// A run without a trace (which then works out none of it) renders the
// same sound, ends as many passes and exits as the run with one.
TEST(Sound, TheSameWithoutATrace) {
    const std::string script = "33 -\n33 - tap\n33 A\n40 LA\n100 RA\n33 A\n";
    std::string tracedWav;
    const ReplayRun traced = RunTestScriptWithSound(script, tracedWav);
    std::stringstream sound;
    ReplayOptions options;
    options.script = ParseTestScript(script);
    options.audioOut = &sound;
    int32_t passes = 0;
    options.passEnded = [&passes](int32_t) { ++passes; };
    EXPECT_EQ(RunReplay(options, nullptr), traced.exitCode);
    EXPECT_EQ(sound.str(), tracedWav);
    int32_t tracedPasses = 0;
    for (const TraceRecord& record : traced.trace.Records()) tracedPasses += record.IsPassRecord() ? 1 : 0;
    EXPECT_EQ(passes, tracedPasses);
}

}  // namespace
