#pragma once
// A WAV file of 16-bit stereo frames, written as the frames come; the sizes
// in the header are filled in by Finish.
#include <cstdint>
#include <ostream>
#include <vector>

class WavWriter {
public:
    // Writes the header with empty sizes; `out` must be seekable.
    explicit WavWriter(std::ostream& out);
    // Appends interleaved left/right frames. The file's rate is the rate of
    // the first frames appended.
    void Append(const int16_t* frames, int32_t frameCount, int32_t rate);
    // Fills in the header: the rate and the sizes of what was appended.
    void Finish();

private:
    void WriteHeader();

    std::ostream& out_;
    int32_t rate_ = 0;
    uint32_t frameCount_ = 0;
    std::vector<char> bytes_;  // the frames being appended, as little-endian bytes
};
