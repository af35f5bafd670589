// The game's module as the composer writes it: a well-formed four-channel
// ProTracker "M.K." module that libopenmpt plays for 60 to 150 seconds,
// without gaps and without clipping, and the same on every build.
#include <gtest/gtest.h>

#include <libopenmpt/libopenmpt.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "tests/music/mix_measures.h"
#include "tests/music/song_render.h"
#include "tests/support/child_process.h"
#include "tests/support/music_support.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr size_t kHeaderBytes = 1084;
constexpr size_t kPatternBytes = 64 * 4 * 4;
constexpr int32_t kSlots = 31;

uint32_t Word(const uint8_t* bytes, size_t at) { return static_cast<uint32_t>(bytes[at]) << 8 | bytes[at + 1]; }

struct SampleHeader {
    uint32_t lengthWords;
    uint8_t finetune;
    uint8_t volume;
    uint32_t loopStartWords;
    uint32_t loopLengthWords;
};

SampleHeader ReadSampleHeader(const uint8_t* bytes, int32_t slot) {
    const size_t at = 20 + static_cast<size_t>(slot) * 30;
    return {Word(bytes, at + 22), bytes[at + 24], bytes[at + 25], Word(bytes, at + 26), Word(bytes, at + 28)};
}

const std::set<uint16_t> kPeriods = {856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
                                     428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
                                     214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113};

openmpt_module* LoadWithLibopenmpt(const ResourceEntry& song) {
    return openmpt_module_create_from_memory2(song.bytes, song.size, openmpt_log_func_silent, nullptr,
                                              openmpt_error_func_ignore, nullptr, nullptr, nullptr, nullptr);
}

TEST(Module, HeaderHasTheSignatureAndSaneSampleSlots) {
    const ResourceEntry& song = MusicResource();
    ASSERT_GT(song.size, kHeaderBytes);
    const uint8_t* bytes = song.bytes;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 1080), 4), "M.K.");

    const uint32_t songLength = bytes[950];
    ASSERT_GE(songLength, 1u);
    ASSERT_LE(songLength, 128u);
    uint32_t patterns = 0;
    for (size_t i = 0; i < 128; ++i) patterns = std::max<uint32_t>(patterns, bytes[952 + i] + 1u);
    EXPECT_LE(patterns, 64u);

    uint32_t sampleBytes = 0;
    int32_t instruments = 0;
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        SCOPED_TRACE("sample slot " + std::to_string(slot + 1));
        const SampleHeader header = ReadSampleHeader(bytes, slot);
        EXPECT_LE(header.finetune, 15);  // a signed nibble, high nibble clear
        EXPECT_LE(header.volume, 64);
        EXPECT_GE(header.loopLengthWords, 1u);  // 1 marks "no loop"
        if (header.loopLengthWords > 1) {
            EXPECT_LE(header.loopStartWords + header.loopLengthWords, header.lengthWords);
            EXPECT_GE(header.loopLengthWords, 16u) << "a loop too short to be a whole cycle";
        } else {
            EXPECT_EQ(header.loopStartWords, 0u);
        }
        if (header.lengthWords > 0) {
            ++instruments;
            EXPECT_GT(header.volume, 0);
        }
        sampleBytes += header.lengthWords * 2;
    }
    // Kick, snare, two hi-hats, a crash, bass, lead, pluck and chip voices.
    EXPECT_GE(instruments, 6);
    EXPECT_EQ(song.size, kHeaderBytes + patterns * kPatternBytes + sampleBytes);
}

TEST(Module, PatternsUseTableNotesAndExistingSamples) {
    const ResourceEntry& song = MusicResource();
    const uint8_t* bytes = song.bytes;
    uint32_t patterns = 0;
    for (size_t i = 0; i < 128; ++i) patterns = std::max<uint32_t>(patterns, bytes[952 + i] + 1u);
    ASSERT_LE(kHeaderBytes + patterns * kPatternBytes, song.size);
    int32_t notes = 0;
    for (size_t at = kHeaderBytes; at < kHeaderBytes + patterns * kPatternBytes; at += 4) {
        const uint16_t period = static_cast<uint16_t>((bytes[at] & 0x0F) << 8 | bytes[at + 1]);
        const int32_t sample = (bytes[at] & 0xF0) | (bytes[at + 2] >> 4);
        if (period != 0) {
            ++notes;
            EXPECT_EQ(kPeriods.count(period), 1u) << "period " << period << " at byte " << at;
        }
        if (sample != 0) {
            ASSERT_LE(sample, kSlots);
            EXPECT_GT(ReadSampleHeader(bytes, sample - 1).lengthWords, 0u) << "empty sample " << sample;
        }
    }
    EXPECT_GT(notes, 1000);
}

// The four bytes of each row's cell in the lead's channel (the third) of the
// pattern the order plays at `order`.
std::string LeadLine(const uint8_t* bytes, size_t order) {
    const size_t pattern = bytes[952 + order];
    std::string line;
    for (size_t row = 0; row < 64; ++row) {
        line.append(reinterpret_cast<const char*>(bytes + kHeaderBytes + pattern * kPatternBytes + (row * 4 + 2) * 4),
                    4);
    }
    return line;
}

// A part the song comes back to is varied: no lead line plays three times.
TEST(Module, NoLeadLineIsPlayedThreeTimesUnchanged) {
    const ResourceEntry& song = MusicResource();
    ASSERT_GT(song.size, kHeaderBytes);
    std::map<std::string, int32_t> plays;
    for (size_t order = 0; order < song.bytes[950]; ++order) ++plays[LeadLine(song.bytes, order)];
    for (const auto& line : plays) EXPECT_LE(line.second, 2);
}

// The lead is played rather than held like an organ's: it glides into notes
// (tone portamento) and eases off its long ones (volume slides).
TEST(Module, LeadGlidesAndEasesOff) {
    const ResourceEntry& song = MusicResource();
    ASSERT_GT(song.size, kHeaderBytes);
    int32_t glides = 0;
    int32_t slides = 0;
    for (size_t order = 0; order < song.bytes[950]; ++order) {
        const std::string line = LeadLine(song.bytes, order);
        for (size_t at = 0; at < line.size(); at += 4) {
            const int32_t effect = static_cast<uint8_t>(line[at + 2]) & 0x0F;
            glides += effect == 0x3 || effect == 0x5 ? 1 : 0;
            slides += effect == 0x6 || effect == 0xA ? 1 : 0;
        }
    }
    EXPECT_GE(glides, 10);
    EXPECT_GE(slides, 30);
}

uint32_t PatternCount(const uint8_t* bytes) {
    uint32_t patterns = 0;
    for (size_t i = 0; i < 128; ++i) patterns = std::max<uint32_t>(patterns, bytes[952 + i] + 1u);
    return patterns;
}

// The cell of `channel` in `row` of the pattern the order plays at `order`.
const uint8_t* Cell(const uint8_t* bytes, size_t order, size_t row, size_t channel) {
    return bytes + kHeaderBytes + bytes[952 + order] * kPatternBytes + (row * 4 + channel) * 4;
}

uint16_t CellPeriod(const uint8_t* cell) { return static_cast<uint16_t>((cell[0] & 0x0F) << 8 | cell[1]); }
int32_t CellSample(const uint8_t* cell) { return (cell[0] & 0xF0) | (cell[2] >> 4); }

// The song is not one progression over and over: no sequence of the four
// bars' bass roots carries more than a third of its patterns.
TEST(Module, MoreThanOneProgressionCarriesTheSong) {
    const ResourceEntry& song = MusicResource();
    ASSERT_GT(song.size, kHeaderBytes);
    constexpr size_t kBass = 1;
    std::map<std::string, int32_t> plays;
    for (size_t order = 0; order < song.bytes[950]; ++order) {
        std::string roots;
        for (size_t bar = 0; bar < 4; ++bar)
            roots += std::to_string(CellPeriod(Cell(song.bytes, order, bar * 16, kBass))) + " ";
        ++plays[roots];
    }
    for (const auto& progression : plays) {
        EXPECT_LE(3 * progression.second, song.bytes[950]) << "bass roots " << progression.first;
    }
}

// The sample slot named `name` (1 to 31), 0 when there is none.
int32_t SlotNamed(const uint8_t* bytes, const std::string& name) {
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        const char* text = reinterpret_cast<const char*>(bytes + 20 + slot * 30);
        if (std::string(text, strnlen(text, 22)) == name) return slot + 1;
    }
    return 0;
}

// The hi-hats tick: the closed hat falls by 30 dB within 60 ms of its peak.
// Both play at rates of at most the game's 22,050 Hz, so that all of their
// sound lies below the top of its output rather than half of it above.
TEST(Module, HiHatsTickBelowTheTopOfTheOutput) {
    const ResourceEntry& song = MusicResource();
    ASSERT_GT(song.size, kHeaderBytes);
    const uint8_t* bytes = song.bytes;
    const int32_t closed = SlotNamed(bytes, "hi-hat");
    const int32_t open = SlotNamed(bytes, "open hat");
    ASSERT_GT(closed, 0);
    ASSERT_GT(open, 0);
    constexpr double kPaulaRate = 3546895.0;
    uint16_t closedPeriod = 0;
    uint16_t shortestPeriod = 0xFFFF;
    int32_t hits = 0;
    for (size_t order = 0; order < bytes[950]; ++order) {
        for (size_t row = 0; row < 64; ++row) {
            for (size_t channel = 0; channel < 4; ++channel) {
                const uint8_t* cell = Cell(bytes, order, row, channel);
                const int32_t sample = CellSample(cell);
                if (CellPeriod(cell) == 0 || (sample != closed && sample != open)) continue;
                ++hits;
                shortestPeriod = std::min(shortestPeriod, CellPeriod(cell));
                if (sample == closed) closedPeriod = CellPeriod(cell);
            }
        }
    }
    ASSERT_GT(hits, 0);
    EXPECT_LE(kPaulaRate / shortestPeriod, kRate) << "period " << shortestPeriod;
    ASSERT_GT(closedPeriod, 0);
    size_t at = kHeaderBytes + PatternCount(bytes) * kPatternBytes;
    for (int32_t slot = 1; slot < closed; ++slot) at += ReadSampleHeader(bytes, slot - 1).lengthWords * 2u;
    const size_t length = ReadSampleHeader(bytes, closed - 1).lengthWords * 2u;
    ASSERT_LE(at + length, song.size);
    Samples hat;
    for (size_t i = 0; i < length; ++i) {
        const int16_t value = static_cast<int16_t>(static_cast<int8_t>(bytes[at + i]) * 256);
        hat.push_back(value);
        hat.push_back(value);
    }
    EXPECT_LE(MillisecondsToFall(hat, kPaulaRate / closedPeriod, 30.0), 60.0);
}

TEST(Module, LibopenmptPlaysFourChannelsForOneToTwoAndAHalfMinutes) {
    const ResourceEntry& song = MusicResource();
    openmpt_module* module = LoadWithLibopenmpt(song);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(openmpt_module_get_num_channels(module), 4);
    EXPECT_EQ(openmpt_module_get_num_orders(module), song.bytes[950]);
    EXPECT_EQ(openmpt_module_get_num_samples(module), kSlots);
    const double seconds = openmpt_module_get_duration_seconds(module);
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 150.0);
    openmpt_module_destroy(module);
}

// The whole song once, as the game plays it: 22050 Hz, 85 % separation,
// stopping at the end.
TEST(Module, RenderedSongIsNeverSilentForHalfASecondAndNeverClips) {
    const ResourceEntry& song = MusicResource();
    ASSERT_NE(song.bytes, nullptr);
    const Samples sound = RenderSong(std::vector<uint8_t>(song.bytes, song.bytes + song.size));

    const double seconds = static_cast<double>(sound.size() / 2) / kRate;
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 150.0);
    EXPECT_LE(LongestQuietRun(sound, kSilenceLevel), kRate / 2);
    // Full scale is where the mix would clip; the song keeps a margin below it.
    EXPECT_LT(PeakLevel(sound), 32000);
    // And it is not timid either: well above a tenth of full scale.
    EXPECT_GT(PeakLevel(sound), 3277);
    // The song starts at once: sound within its first tenth of a second.
    EXPECT_TRUE(Audible(sound, 0, kRate / 10, kSilenceLevel * 10));
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(Module, ComposerWritesTheEmbeddedSongOnEveryRun) {
    if (!kChildProcessesRun) GTEST_SKIP() << kNoChildProcesses;
    const ResourceEntry& song = MusicResource();
    const std::string embedded(reinterpret_cast<const char*>(song.bytes), song.size);
    const TempFolder folder;
    const std::string path = folder.Path("song.mod");
    for (int run = 0; run < 2; ++run) {
        std::remove(path.c_str());
        const std::string command = std::string("\"") + KELVARIN_COMPOSE_PROGRAM + "\" \"" + path + "\"";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        EXPECT_TRUE(ReadFile(path) == embedded) << "run " << run << " differs from the embedded module";
    }
}

}  // namespace
