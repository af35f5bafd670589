#pragma once
// A WAV file of 16-bit stereo frames, written as the frames come; the sizes
// in the header are filled in by Finish.
#include <cstdint>
#include <ostream>
#include <vector>

// The most sound bytes a WAV file holds: its sizes are 32-bit, and the RIFF
// size counts 36 bytes of header besides the data (a whole number of
// frames just under 4 GiB, 13.5 hours at 22050 Hz).
constexpr uint32_t kWavMaxDataBytes = (UINT32_MAX - 36) / 4 * 4;

class WavWriter {
public:
    // Writes the header with empty sizes; `out` must be seekable. At most
    // `maxDataBytes` of sound are kept (tests give a small limit).
    explicit WavWriter(std::ostream& out, uint32_t maxDataBytes = kWavMaxDataBytes);
    // Appends interleaved left/right frames. The file's rate is the rate of
    // the first frames appended. False when they do not all fit under the
    // limit: the frames that fit are kept, and nothing is appended after.
    bool Append(const int16_t* frames, int32_t frameCount, int32_t rate);
    // Fills in the header: the rate and the sizes of what was kept.
    void Finish();

private:
    void WriteHeader();

    std::ostream& out_;
    uint32_t maxFrames_;
    int32_t rate_ = 0;
    uint32_t frameCount_ = 0;
    bool full_ = false;
    std::vector<char> bytes_;  // the frames being appended, as little-endian bytes
};
