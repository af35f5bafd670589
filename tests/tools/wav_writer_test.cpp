// The WAV writer at the format's limit: the 32-bit sizes of the header hold
// just under 4 GiB of sound. A fake stream that keeps only the header (and
// counts the rest) takes the 4 GiB, so no such file is ever made.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "tools/replay/wav_writer.h"

namespace {

constexpr uint32_t kHeaderBytes = 44;

// Keeps the first 44 bytes written at their place and only counts the
// others; seeks move the place.
class HeaderOnlyBuffer final : public std::streambuf {
public:
    std::string header = std::string(kHeaderBytes, '\0');
    uint64_t end = 0;  // one past the furthest byte written

protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override {
        for (std::streamsize i = 0; i < count && place_ + static_cast<uint64_t>(i) < kHeaderBytes; ++i) {
            header[place_ + static_cast<uint64_t>(i)] = bytes[i];
        }
        place_ += static_cast<uint64_t>(count);
        if (place_ > end) end = place_;
        return count;
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char byte = traits_type::to_char_type(c);
        xsputn(&byte, 1);
        return c;
    }
    pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode) override {
        const uint64_t base = from == std::ios_base::beg ? 0 : from == std::ios_base::cur ? place_ : end;
        place_ = base + static_cast<uint64_t>(offset);
        return pos_type(off_type(place_));
    }
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override {
        return seekoff(off_type(position), std::ios_base::beg, which);
    }

private:
    uint64_t place_ = 0;
};

uint32_t Read32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return value;
}

// The header's two sizes agree with the bytes that follow it.
void ExpectSizes(const HeaderOnlyBuffer& file, uint64_t dataBytes) {
    EXPECT_EQ(file.end, kHeaderBytes + dataBytes);
    EXPECT_EQ(Read32(file.header, 40), dataBytes);
    EXPECT_EQ(Read32(file.header, 4), 36 + dataBytes);
}

TEST(WavWriter, StopsAtTheLastWholeFrameUnderFourGibibytes) {
    HeaderOnlyBuffer file;
    std::ostream out(&file);
    WavWriter wav(out);
    const int32_t chunkFrames = 1 << 20;  // 4 MiB a chunk
    const std::vector<int16_t> chunk(static_cast<size_t>(chunkFrames) * 2, 0x1234);
    const uint32_t maxFrames = kWavMaxDataBytes / 4;
    int32_t accepted = 0;
    while (wav.Append(chunk.data(), chunkFrames, 22050)) ++accepted;
    EXPECT_EQ(accepted, static_cast<int32_t>(maxFrames / chunkFrames));
    EXPECT_FALSE(wav.Append(chunk.data(), 1, 22050)) << "nothing more after the limit";
    wav.Finish();
    ExpectSizes(file, kWavMaxDataBytes);
    EXPECT_EQ(kWavMaxDataBytes, 4294967256u);  // 2^32 - 40: the RIFF size 2^32 - 4 still fits
}

// The same with a small limit: the frames that fit are kept, whole.
TEST(WavWriter, SmallLimitKeepsWhatFits) {
    std::stringstream out;
    WavWriter wav(out, WavOutput::Seekable, 40);  // 10 frames
    const std::vector<int16_t> frames(2 * 6, 7);
    EXPECT_TRUE(wav.Append(frames.data(), 6, 22050));
    EXPECT_FALSE(wav.Append(frames.data(), 6, 22050));
    EXPECT_FALSE(wav.Append(frames.data(), 1, 22050));
    wav.Finish();
    const std::string bytes = out.str();
    EXPECT_EQ(bytes.size(), kHeaderBytes + 40);
    EXPECT_EQ(Read32(bytes, 40), 40u);
    EXPECT_EQ(Read32(bytes, 4), 76u);
}

// A pipe: every write goes out as it comes and a seek fails, as it does on
// a pipe, which makes the stream bad.
class PipeBuffer final : public std::streambuf {
public:
    std::string bytes;

protected:
    std::streamsize xsputn(const char* data, std::streamsize count) override {
        bytes.append(data, static_cast<size_t>(count));
        return count;
    }
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) bytes += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }
};

// Into a stream the header goes first, with the rate of the first frames and
// the sizes that read as "until the end of the file"; the frames after it
// are those a seekable file holds, and nothing seeks.
TEST(WavWriter, StreamGetsAHeaderThatRunsToTheEnd) {
    const std::vector<int16_t> frames = {1, -1, 300, -300, 0x7FFF, -0x8000};
    std::stringstream file;
    WavWriter seekable(file);
    PipeBuffer pipe;
    std::ostream out(&pipe);
    WavWriter streamed(out, WavOutput::Stream);
    for (WavWriter* wav : {&seekable, &streamed}) {
        wav->Append(frames.data(), 3, 44100);
        wav->Append(frames.data(), 2, 44100);
        wav->Finish();
    }
    ASSERT_TRUE(out.good()) << "no seek was tried";
    ASSERT_EQ(pipe.bytes.size(), kHeaderBytes + 5 * 4);
    EXPECT_EQ(pipe.bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(Read32(pipe.bytes, 4), 0xFFFFFFFFu);
    EXPECT_EQ(Read32(pipe.bytes, 24), 44100u);
    EXPECT_EQ(Read32(pipe.bytes, 40), 0xFFFFFFFFu);
    const std::string kept = file.str();
    EXPECT_EQ(pipe.bytes.substr(8, 16), kept.substr(8, 16)) << "the same format chunk";
    EXPECT_EQ(pipe.bytes.substr(kHeaderBytes), kept.substr(kHeaderBytes)) << "the same frames";
}

// A stream that gets no frames at all is still a WAV: the header alone, at
// the game's rate.
TEST(WavWriter, StreamWithoutFramesIsTheHeaderAlone) {
    PipeBuffer pipe;
    std::ostream out(&pipe);
    WavWriter wav(out, WavOutput::Stream);
    wav.Finish();
    ASSERT_TRUE(out.good());
    ASSERT_EQ(pipe.bytes.size(), kHeaderBytes);
    EXPECT_EQ(Read32(pipe.bytes, 24), 22050u);
    EXPECT_EQ(Read32(pipe.bytes, 40), 0xFFFFFFFFu);
}

}  // namespace
