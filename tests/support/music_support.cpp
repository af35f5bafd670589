#include "tests/support/music_support.h"

#include <gtest/gtest.h>
#include <libopenmpt/libopenmpt.h>

#include <algorithm>
#include <cmath>
#include <complex>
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

int32_t LargestStep(const Samples& samples, int64_t firstFrame, int64_t frameCount) {
    const size_t end = std::min(samples.size(), static_cast<size_t>(2 * (firstFrame + frameCount)));
    int32_t largest = 0;
    for (size_t i = static_cast<size_t>(2 * std::max<int64_t>(firstFrame, 1)); i < end; ++i) {
        largest = std::max(largest, std::abs(static_cast<int32_t>(samples[i]) - samples[i - 2]));
    }
    return largest;
}

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr size_t kSpectrumFrames = 4096;

// In-place radix-2 FFT of a power-of-two count of values.
void Fft(std::vector<std::complex<double>>& values) {
    const size_t n = values.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    for (size_t length = 2; length <= n; length <<= 1) {
        const double angle = -2.0 * kPi / static_cast<double>(length);
        const std::complex<double> turn(std::cos(angle), std::sin(angle));
        for (size_t start = 0; start < n; start += length) {
            std::complex<double> twiddle(1.0, 0.0);
            for (size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> even = values[start + k];
                const std::complex<double> odd = values[start + k + length / 2] * twiddle;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
                twiddle *= turn;
            }
        }
    }
}

}  // namespace

// Hann windows of 4096 frames, half overlapping, summed over both channels;
// the constant term is left out.
double BandShare(const Samples& samples, double lowHz, double highHz) {
    const size_t frames = samples.size() / 2;
    std::vector<double> power(kSpectrumFrames / 2 + 1, 0.0);
    std::vector<std::complex<double>> values(kSpectrumFrames);
    for (size_t first = 0; first + kSpectrumFrames <= frames; first += kSpectrumFrames / 2) {
        for (size_t channel = 0; channel < 2; ++channel) {
            for (size_t i = 0; i < kSpectrumFrames; ++i) {
                const double window = 0.5 - 0.5 * std::cos(2.0 * kPi * static_cast<double>(i) / kSpectrumFrames);
                values[i] = window * samples[2 * (first + i) + channel];
            }
            Fft(values);
            for (size_t bin = 0; bin < power.size(); ++bin) power[bin] += std::norm(values[bin]);
        }
    }
    double total = 0.0;
    double band = 0.0;
    for (size_t bin = 1; bin < power.size(); ++bin) {
        const double hz = static_cast<double>(bin) * kRate / kSpectrumFrames;
        total += power[bin];
        if (hz >= lowHz && hz < highHz) band += power[bin];
    }
    return total == 0.0 ? 0.0 : band / total;
}

double SideCorrelation(const Samples& samples) {
    double both = 0.0;
    double left = 0.0;
    double right = 0.0;
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        const double l = samples[i];
        const double r = samples[i + 1];
        both += l * r;
        left += l * l;
        right += r * r;
    }
    return left == 0.0 || right == 0.0 ? 0.0 : both / std::sqrt(left * right);
}

void RecordingListener::CallMade(int32_t, const char* name, const char* callMembers, bool hasResult, int32_t result) {
    calls.push_back(hasResult ? std::string(name) + "=" + std::to_string(result) : std::string(name));
    members.push_back(callMembers);
}

void RecordingListener::AudioRendered(const int16_t* frames, int32_t frameCount, int32_t rate) {
    sound.insert(sound.end(), frames, frames + 2 * frameCount);
    soundRate = rate;
}
