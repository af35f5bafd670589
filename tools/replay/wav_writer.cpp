// The WAV writer: a RIFF header, a "fmt " chunk for 16-bit PCM stereo and
// one "data" chunk, every number little-endian.
#include "tools/replay/wav_writer.h"

#include "shell/music.h"

namespace {

constexpr uint32_t kChannels = 2;
static_assert(kWavBytesPerFrame == kChannels * 2);
// WriteHeader adds 36 to the data size in 32 bits; this keeps that sum from wrapping.
static_assert(kWavMaxDataBytes % kWavBytesPerFrame == 0 && kWavMaxDataBytes <= UINT32_MAX - 36);
// The rate written when nothing was rendered at all: the game's mixing rate.
constexpr int32_t kRateWithoutSound = kMusicMixRate;

void Put16(std::ostream& out, uint32_t value) {
    const char bytes[2] = {static_cast<char>(value & 0xFFu), static_cast<char>((value >> 8) & 0xFFu)};
    out.write(bytes, 2);
}

// The low half goes first: 0x12345678 is written as 78 56 34 12, whatever the machine's own byte
// order.
void Put32(std::ostream& out, uint32_t value) {
    Put16(out, value & 0xFFFFu);
    Put16(out, value >> 16);
}

}  // namespace

// The limit is rounded down to whole frames: 10 bytes keep 2. A seekable file gets its header at
// once, to hold the place that Finish overwrites.
WavWriter::WavWriter(std::ostream& out, WavOutput kind, uint32_t maxDataBytes)
    : out_(out), kind_(kind), maxFrames_(maxDataBytes / kWavBytesPerFrame) {
    if (kind_ == WavOutput::Seekable) WriteHeader();
}

bool WavWriter::Append(const int16_t* frames, int32_t frameCount, int32_t rate) {
    // Set before the header is written, because a stream's header cannot be corrected later. The
    // rates of later calls are ignored and nothing is resampled.
    if (rate_ == 0) rate_ = rate;
    if (!headerWritten_) WriteHeader();
    if (full_) return false;
    uint32_t kept = static_cast<uint32_t>(frameCount);
    // Subtracting from the limit avoids a sum that could wrap. With room for 100 frames and 90
    // kept, 20 more keep 10 and return false; exactly 10 more fit and return true.
    if (kept > maxFrames_ - frameCount_) {
        kept = maxFrames_ - frameCount_;
        full_ = true;
    }
    const size_t samples = static_cast<size_t>(kept) * kChannels;
    bytes_.resize(samples * 2);
    for (size_t i = 0; i < samples; ++i) {
        const uint16_t sample = static_cast<uint16_t>(frames[i]);
        bytes_[2 * i] = static_cast<char>(sample & 0xFFu);
        bytes_[2 * i + 1] = static_cast<char>(sample >> 8);
    }
    out_.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
    frameCount_ += kept;
    return !full_;
}

void WavWriter::Finish() {
    if (kind_ == WavOutput::Seekable) {
        out_.seekp(0);
        WriteHeader();
        // Back to the end, so the stream is not left standing between the header and the samples.
        out_.seekp(0, std::ios::end);
    } else if (!headerWritten_) {
        WriteHeader();
    }
    out_.flush();
}

// The header is 44 bytes whatever the values, so writing it a second time replaces the first
// exactly and touches no sample.
void WavWriter::WriteHeader() {
    headerWritten_ = true;
    const uint32_t rate = static_cast<uint32_t>(rate_ != 0 ? rate_ : kRateWithoutSound);
    const bool streamed = kind_ == WavOutput::Stream;
    const uint32_t dataBytes = streamed ? kWavSizeUntilTheEnd : frameCount_ * kWavBytesPerFrame;
    out_.write("RIFF", 4);
    Put32(out_, streamed ? kWavSizeUntilTheEnd : 36 + dataBytes);
    out_.write("WAVE", 4);
    out_.write("fmt ", 4);
    Put32(out_, 16);  // size of the format chunk
    Put16(out_, 1);   // PCM
    Put16(out_, kChannels);
    Put32(out_, rate);
    Put32(out_, rate * kWavBytesPerFrame);
    Put16(out_, kWavBytesPerFrame);
    Put16(out_, 16);  // bits per sample
    out_.write("data", 4);
    Put32(out_, dataBytes);
}
