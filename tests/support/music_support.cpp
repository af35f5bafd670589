#include "tests/support/music_support.h"

#include <gtest/gtest.h>
#include <libopenmpt/libopenmpt.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

const ResourceEntry& MusicResource() {
    const ResourceTable table = EmbeddedResources();
    for (uint32_t i = 0; i < table.count; ++i) {
        if (table.entries[i].id == 200 && std::strcmp(table.entries[i].type, "MOD") == 0) return table.entries[i];
    }
    ADD_FAILURE() << "no MOD 200 among the embedded resources";
    static const ResourceEntry kNone = {"MOD", 200, nullptr, 0};
    return kNone;
}

int32_t PeakLevel(const Samples& samples) {
    int32_t peak = 0;
    for (int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int32_t>(sample)));
    return peak;
}

int64_t LongestQuietRun(const Samples& samples, int32_t threshold) {
    int64_t longest = 0;
    int64_t run = 0;
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        const bool quiet = std::abs(static_cast<int32_t>(samples[i])) <= threshold &&
                           std::abs(static_cast<int32_t>(samples[i + 1])) <= threshold;
        run = quiet ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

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
    if (file.size() < kHeaderBytes || file.compare(36, 4, "data") != 0) {
        ADD_FAILURE() << "not a plain PCM WAV file";
        return {};
    }
    Samples samples((file.size() - kHeaderBytes) / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        const uint8_t low = static_cast<uint8_t>(file[kHeaderBytes + 2 * i]);
        const uint8_t high = static_cast<uint8_t>(file[kHeaderBytes + 2 * i + 1]);
        samples[i] = static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
    }
    return samples;
}

Samples RenderSong(const std::vector<uint8_t>& module) {
    const openmpt_module_initial_ctl ctls[] = {{"play.at_end", "stop"}, {"dither", "0"}, {nullptr, nullptr}};
    openmpt_module* song =
        openmpt_module_create_from_memory2(module.data(), module.size(), openmpt_log_func_silent, nullptr,
                                           openmpt_error_func_ignore, nullptr, nullptr, nullptr, ctls);
    EXPECT_NE(song, nullptr);
    if (song == nullptr) return {};
    openmpt_module_set_repeat_count(song, 0);
    openmpt_module_set_render_param(song, OPENMPT_MODULE_RENDER_STEREOSEPARATION_PERCENT, 85);
    Samples sound;
    int16_t block[2 * 4096];
    for (;;) {
        const size_t frames = openmpt_module_read_interleaved_stereo(song, kRate, 4096, block);
        if (frames == 0) break;
        sound.insert(sound.end(), block, block + 2 * frames);
    }
    openmpt_module_destroy(song);
    return sound;
}

std::vector<uint8_t> SoloChannel(const std::vector<uint8_t>& module, int32_t channel) {
    constexpr size_t kHeaderBytes = 1084;
    constexpr size_t kCellBytes = 4;
    constexpr size_t kPatternBytes = 64 * 4 * kCellBytes;
    std::vector<uint8_t> solo = module;
    if (solo.size() < kHeaderBytes) return solo;
    size_t patterns = 0;
    for (size_t i = 0; i < 128; ++i) patterns = std::max<size_t>(patterns, solo[952 + i] + 1u);
    const size_t end = std::min(solo.size(), kHeaderBytes + patterns * kPatternBytes);
    for (size_t at = kHeaderBytes; at + kCellBytes <= end; at += kCellBytes) {
        if (static_cast<int32_t>((at - kHeaderBytes) / kCellBytes % 4) == channel) continue;
        // Sample number and period go; the effect and its parameter stay.
        solo[at] = 0;
        solo[at + 1] = 0;
        solo[at + 2] &= 0x0F;
    }
    return solo;
}

double RmsDecibels(const Samples& samples, int64_t firstFrame, int64_t frameCount, Side side) {
    const size_t end = std::min(samples.size(), static_cast<size_t>(2 * (firstFrame + frameCount)));
    double sum = 0.0;
    size_t count = 0;
    for (size_t i = static_cast<size_t>(2 * firstFrame); i < end; ++i) {
        if ((side == Side::kLeft && i % 2 == 1) || (side == Side::kRight && i % 2 == 0)) continue;
        const double value = samples[i] / 32768.0;
        sum += value * value;
        ++count;
    }
    return count == 0 || sum == 0.0 ? -200.0 : 10.0 * std::log10(sum / static_cast<double>(count));
}

double RmsDecibels(const Samples& samples, Side side) {
    return RmsDecibels(samples, 0, static_cast<int64_t>(samples.size() / 2), side);
}

double PeakDecibels(const Samples& samples, int64_t firstFrame, int64_t frameCount) {
    const size_t end = std::min(samples.size(), static_cast<size_t>(2 * (firstFrame + frameCount)));
    int32_t peak = 0;
    for (size_t i = static_cast<size_t>(2 * firstFrame); i < end; ++i) {
        peak = std::max(peak, std::abs(static_cast<int32_t>(samples[i])));
    }
    return peak == 0 ? -200.0 : 20.0 * std::log10(peak / 32768.0);
}

void RecordingListener::CallMade(int32_t, const char* name, const char* callMembers, bool hasResult, int32_t result) {
    calls.push_back(hasResult ? std::string(name) + "=" + std::to_string(result) : std::string(name));
    members.push_back(callMembers);
}

void RecordingListener::AudioRendered(const int16_t* frames, int32_t frameCount, int32_t rate) {
    sound.insert(sound.end(), frames, frames + 2 * frameCount);
    soundRate = rate;
}
