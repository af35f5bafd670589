#pragma once
// A WAV file of 16-bit stereo frames, written as the frames come. Into a
// file that can seek, the header is written first with empty sizes and
// filled in by Finish; into one that cannot (a pipe), the header goes out
// with the first frames, its sizes saying "until the end of the file" (all
// ones, as the common tools read them), and nothing is rewritten.
#include <cstdint>
#include <ostream>
#include <vector>

// The bytes of one frame: two 16-bit samples.
constexpr uint32_t kWavBytesPerFrame = 4;
// The most sound bytes a WAV file holds: its sizes are 32-bit, and the RIFF
// size counts 36 bytes of header besides the data (a whole number of
// frames just under 4 GiB, 13.5 hours at 22050 Hz).
constexpr uint32_t kWavMaxDataBytes = (UINT32_MAX - 36) / kWavBytesPerFrame * kWavBytesPerFrame;
// The size a streamed header gives: the data goes on to the end of the file.
constexpr uint32_t kWavSizeUntilTheEnd = UINT32_MAX;

enum class WavOutput { Seekable, Stream };

class WavWriter {
public:
    // At most `maxDataBytes` of sound are kept (tests give a small limit).
    explicit WavWriter(std::ostream& out, WavOutput kind = WavOutput::Seekable,
                       uint32_t maxDataBytes = kWavMaxDataBytes);
    // Appends interleaved left/right frames. The file's rate is the rate of
    // the first frames appended. False when they do not all fit under the
    // limit: the frames that fit are kept, and nothing is appended after.
    bool Append(const int16_t* frames, int32_t frameCount, int32_t rate);
    // Completes the header: the rate and the sizes of what was kept (or, for
    // a stream that got no frames, the header alone).
    void Finish();

private:
    void WriteHeader();

    std::ostream& out_;
    WavOutput kind_;
    uint32_t maxFrames_;
    int32_t rate_ = 0;
    uint32_t frameCount_ = 0;
    bool full_ = false;
    bool headerWritten_ = false;
    std::vector<char> bytes_;  // the frames being appended, as little-endian bytes
};
