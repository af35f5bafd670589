/*
 * Finds the embedded song, measures rendered sound and records what a headless run reports. The
 * measures and the listener share one layout, the two channels interleaved, so frame f is samples
 * 2f and 2f + 1. The WAV reader turns file bytes into the same layout.
 */
#include "tests/support/music_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

const ResourceEntry& MusicResource() {
    const ResourceTable table = EmbeddedResources();
    for (uint32_t i = 0; i < table.count; ++i) {
        if (table.entries[i].id == 200 && std::strcmp(table.entries[i].type, "MOD") == 0) return table.entries[i];
    }
    ADD_FAILURE() << "no MOD 200 among the embedded resources";
    // Callers still get a valid reference after the failure, but its bytes are null.
    static const ResourceEntry kNone = {"MOD", 200, nullptr, 0};
    return kNone;
}

// A sample of -32768 counts as 32768, which int16_t cannot hold; no samples give 0.
int32_t PeakLevel(const Samples& samples) {
    int32_t peak = 0;
    for (int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int32_t>(sample)));
    return peak;
}

int64_t LongestQuietRun(const Samples& samples, int32_t threshold) {
    int64_t longest = 0;
    int64_t run = 0;
    // A lone last sample without its partner is left out.
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        const bool quiet = std::abs(static_cast<int32_t>(samples[i])) <= threshold &&
                           std::abs(static_cast<int32_t>(samples[i + 1])) <= threshold;
        run = quiet ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// The end is clamped to the samples, so a range wholly past them is not audible; firstFrame must
// not be negative.
bool Audible(const Samples& samples, int64_t firstFrame, int64_t frameCount, int32_t threshold) {
    const size_t end = std::min(samples.size(), static_cast<size_t>(2 * (firstFrame + frameCount)));
    for (size_t i = static_cast<size_t>(2 * firstFrame); i < end; ++i) {
        if (std::abs(static_cast<int32_t>(samples[i])) > threshold) return true;
    }
    return false;
}

Samples WavSamples(const std::string& file) {
    constexpr size_t kHeaderBytes = 44;
    EXPECT_GE(file.size(), kHeaderBytes);
    // The length is tested first because compare throws when the file is shorter than 36 bytes.
    if (file.size() < kHeaderBytes || file.compare(36, 4, "data") != 0) {
        ADD_FAILURE() << "not a plain PCM WAV file";
        return {};
    }
    Samples samples((file.size() - kHeaderBytes) / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        const uint8_t low = static_cast<uint8_t>(file[kHeaderBytes + 2 * i]);
        const uint8_t high = static_cast<uint8_t>(file[kHeaderBytes + 2 * i + 1]);
        // Low byte first: 0xFE then 0xFF becomes 0xFFFE, which is -2.
        samples[i] = static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
    }
    return samples;
}

// Both lists grow together, so one index finds the same call in each.
void RecordingListener::CallMade(int32_t, const char* name, const char* callMembers, bool hasResult, int32_t result) {
    calls.push_back(hasResult ? std::string(name) + "=" + std::to_string(result) : std::string(name));
    members.push_back(callMembers);
}

void RecordingListener::AudioRendered(const int16_t* frames, int32_t frameCount, int32_t rate) {
    sound.insert(sound.end(), frames, frames + 2 * frameCount);
    soundRate = rate;
}
