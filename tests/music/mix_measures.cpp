/*
 * Works on interleaved stereo, where sample 2f is the left and 2f + 1 the right of frame f. The
 * range functions turn frames into sample indices and cut the end to the sound's length; frame
 * arguments must not be negative, since they become unsigned. The fall time is built on the RMS
 * level of successive windows, and the band share on a windowed FFT. Silence gives a fixed result
 * in each measure instead of a logarithm or division by zero.
 */
#include "tests/music/mix_measures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdlib>
#include <vector>

// The mean square is taken over the chosen side's samples only, so a level does not depend on how
// many were counted. A constant 16384 gives 0.5, squared 0.25, or about -6 dB. An empty or silent
// range gives -200.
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
        // Widened to 32 bits, -32768 has a positive counterpart, so a full negative swing reads as
        // 0 dB.
        peak = std::max(peak, std::abs(static_cast<int32_t>(samples[i])));
    }
    return peak == 0 ? -200.0 : 20.0 * std::log10(peak / 32768.0);
}

int32_t LargestStep(const Samples& samples, int64_t firstFrame, int64_t frameCount) {
    const size_t end = std::min(samples.size(), static_cast<size_t>(2 * (firstFrame + frameCount)));
    int32_t largest = 0;
    // Each sample is compared with the one two places back, the same channel's previous one, so
    // frame 0 has to be skipped. For a later firstFrame, the step into the range counts too.
    for (size_t i = static_cast<size_t>(2 * std::max<int64_t>(firstFrame, 1)); i < end; ++i) {
        largest = std::max(largest, std::abs(static_cast<int32_t>(samples[i]) - samples[i - 2]));
    }
    return largest;
}

Samples Excerpt(const Samples& samples, int64_t firstFrame, int64_t frameCount) {
    // The start is cut as well, so a range wholly past the end gives an empty sound.
    const size_t first = std::min(samples.size(), static_cast<size_t>(2 * firstFrame));
    const size_t end = std::min(samples.size(), static_cast<size_t>(2 * (firstFrame + frameCount)));
    return Samples(samples.begin() + static_cast<std::ptrdiff_t>(first),
                   samples.begin() + static_cast<std::ptrdiff_t>(end));
}

double MillisecondsToFall(const Samples& samples, double rate, double decibels) {
    // Whole frames in a millisecond, 22 at 22050 Hz; at least 1, so that low rates do not divide
    // by zero below. A last partial window is dropped.
    const int64_t window = std::max<int64_t>(1, static_cast<int64_t>(rate / 1000.0));
    const int64_t windows = static_cast<int64_t>(samples.size() / 2) / window;
    std::vector<double> levels;
    for (int64_t i = 0; i < windows; ++i) levels.push_back(RmsDecibels(samples, i * window, window, Side::kBoth));
    if (levels.empty()) return 0.0;
    const int64_t loudest = std::max_element(levels.begin(), levels.end()) - levels.begin();
    int64_t last = loudest;
    for (int64_t i = loudest; i < windows; ++i) {
        // The scan runs to the end, so a sound that dips and then returns above the threshold is
        // timed to its return.
        if (levels[static_cast<size_t>(i)] > levels[static_cast<size_t>(loudest)] - decibels) last = i;
    }
    return static_cast<double>((last + 1 - loudest) * window) * 1000.0 / rate;
}

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr size_t kSpectrumFrames = 4096;

// In-place radix-2 FFT of a power-of-two count of values.
void Fft(std::vector<std::complex<double>>& values) {
    const size_t n = values.size();
    // Puts the values in bit-reversed order: j counts up with its carry running from the top bit
    // down. With 8 values, i = 1 meets j = 4 and swaps; at i = 4, j is 1 and the pair is left
    // alone.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    // Joins neighbouring transforms of half the length into one of the full length, doubling until
    // one covers all values.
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
    // Real input has a mirrored spectrum, so the bins from 0 to half the frames hold all of it.
    std::vector<double> power(kSpectrumFrames / 2 + 1, 0.0);
    std::vector<std::complex<double>> values(kSpectrumFrames);
    // A sound shorter than one window adds nothing and ends with a share of 0.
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
        // Bins lie kRate / 4096 Hz apart. The low edge is included and the high one not, so
        // adjoining bands never count a bin twice.
        const double hz = static_cast<double>(bin) * kRate / kSpectrumFrames;
        total += power[bin];
        if (hz >= lowHz && hz < highHz) band += power[bin];
    }
    return total == 0.0 ? 0.0 : band / total;
}

// Dividing by both sides' energies cancels their loudness: a right side at half the left still
// gives 1. A silent side gives 0.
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
