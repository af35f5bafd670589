// Instrument synthesis. Everything is computed in double precision from fixed
// formulas and a fixed noise seed, so the output is the same on every build.
#include "assets/music/instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Half the Amiga PAL clock: a period p plays this / p samples per second.
constexpr double kPaulaRate = 3546895.0;

double NoteRate(int32_t note) { return kPaulaRate / NotePeriod(note); }

// A small deterministic noise source, uniform in [-1, 1).
struct Noise {
    uint32_t state;
    double Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
    }
};

// An even count of samples for the given seconds at the given rate.
size_t SampleCount(double seconds, double rate) {
    const size_t n = static_cast<size_t>(seconds * rate);
    return n + (n % 2);
}

// Scales the wave so its peak is full scale and rounds it to signed 8 bits.
std::vector<int8_t> Quantize(const std::vector<double>& wave) {
    double peak = 0.0;
    for (double v : wave) peak = std::max(peak, std::fabs(v));
    std::vector<int8_t> data(wave.size(), 0);
    if (peak == 0.0) return data;
    for (size_t i = 0; i < wave.size(); ++i) {
        const double scaled = std::round(wave[i] * 127.0 / peak);
        data[i] = static_cast<int8_t>(std::clamp(scaled, -128.0, 127.0));
    }
    return data;
}

// A one-shot sound ends on a short linear fade so it never stops with a click.
void FadeTail(std::vector<double>& wave, double rate) {
    const size_t fade = std::min(wave.size(), static_cast<size_t>(0.012 * rate));
    for (size_t i = 0; i < fade; ++i) {
        wave[wave.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    }
}

// The kick's body: a sine falling from about 220 Hz to 46 Hz, below the
// bass's lowest note, lightly saturated, short enough not to blur into the
// bass line, with a click of noise at the start.
std::vector<double> KickBody(double rate, size_t count) {
    std::vector<double> wave(count, 0.0);
    Noise noise{0x1234567u};
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double frequency = 46.0 + 174.0 * std::exp(-t / 0.028);
        phase += 2.0 * kPi * frequency / rate;
        const double attack = std::min(1.0, t / 0.001);
        const double body = std::tanh(1.6 * std::sin(phase)) / std::tanh(1.6);
        wave[i] = attack * std::exp(-t / 0.11) * body + 0.5 * std::exp(-t / 0.002) * noise.Next();
    }
    return wave;
}

// First difference of white noise: a bright hiss with little low end.
std::vector<double> BrightNoise(size_t count, uint32_t seed) {
    std::vector<double> wave(count, 0.0);
    Noise noise{seed};
    double previous = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double value = noise.Next();
        wave[i] = 0.5 * (value - previous);
        previous = value;
    }
    return wave;
}

// A periodic voice: `cycles` cycles of `cycleLength` samples. The shape of
// cycle position k (in cycles, fractional) comes from `amplitude` (the
// envelope) and `spectrum` (harmonic h's amplitude); from cycle `steadyFrom`
// on both are held, so the cycles from there on are identical and loop
// seamlessly. A `drive` above zero saturates the wave (a tanh of the wave
// at its peak times the drive), which adds harmonics and, more to the point,
// lifts its average towards its peak so that it plays louder at full scale.
struct Voice {
    int32_t cycleLength;
    int32_t cycles;
    int32_t steadyFrom;
    int32_t harmonics;
    double (*amplitude)(double k);
    double (*spectrum)(int32_t h, double k);
    double drive;
};

ModuleSample Synthesize(const char* name, const Voice& voice, uint8_t volume) {
    const size_t count = static_cast<size_t>(voice.cycleLength) * static_cast<size_t>(voice.cycles);
    std::vector<double> wave(count, 0.0);
    for (size_t i = 0; i < count; ++i) {
        const double k = std::min(static_cast<double>(i) / voice.cycleLength, static_cast<double>(voice.steadyFrom));
        const double position = static_cast<double>(i % static_cast<size_t>(voice.cycleLength)) / voice.cycleLength;
        double value = 0.0;
        for (int32_t h = 1; h <= voice.harmonics; ++h) {
            value += voice.spectrum(h, k) * std::sin(2.0 * kPi * h * position);
        }
        wave[i] = voice.amplitude(k) * value;
    }
    if (voice.drive > 0.0) {
        double peak = 0.0;
        for (double v : wave) peak = std::max(peak, std::fabs(v));
        for (double& v : wave) v = std::tanh(voice.drive * v / peak);
    }
    ModuleSample sample;
    sample.name = name;
    sample.data = Quantize(wave);
    sample.volume = volume;
    sample.loopStart = static_cast<uint32_t>(voice.cycleLength * voice.steadyFrom);
    sample.loopLength = static_cast<uint32_t>(voice.cycleLength * (voice.cycles - voice.steadyFrom));
    return sample;
}

// A gentle low-pass: harmonics above `cutoff` fall off steeply.
double LowPass(int32_t h, double cutoff) {
    const double ratio = h / cutoff;
    return 1.0 / (1.0 + ratio * ratio * ratio * ratio);
}

// A hi-hat: the hiss differenced once more, so that nearly all of it lies
// in the top octave the sample's rate holds (5 to 10 kHz at the hat's note,
// below what the game's 22,050 Hz output keeps), over a few inharmonic
// partials for the metal, saturated so that its peaks stay near its average.
// `decay` is the time it takes to fall by a factor of e.
std::vector<double> HatWave(double rate, double seconds, double decay, uint32_t seed) {
    const std::vector<double> hiss = BrightNoise(SampleCount(seconds, rate), seed);
    std::vector<double> wave(hiss.size(), 0.0);
    for (size_t i = 1; i < wave.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double metal =
            std::sin(2.0 * kPi * 6230.0 * t) + std::sin(2.0 * kPi * 7470.0 * t) + std::sin(2.0 * kPi * 8910.0 * t);
        const double attack = std::min(1.0, t / 0.0004);
        wave[i] = attack * std::exp(-t / decay) * std::tanh(6.0 * (hiss[i] - hiss[i - 1]) + 0.25 * metal);
    }
    return wave;
}

ModuleSample OneShot(const char* name, std::vector<double> wave, double rate, uint8_t volume) {
    FadeTail(wave, rate);
    ModuleSample sample;
    sample.name = name;
    sample.data = Quantize(wave);
    sample.volume = volume;
    return sample;
}

}  // namespace

ModuleSample MakeKick() {
    const double rate = NoteRate(kDrumNote);
    return OneShot("kick", KickBody(rate, SampleCount(0.30, rate)), rate, 58);
}

// A drum body that drops from about 240 Hz to 180 Hz with a second, higher
// mode, under a burst of noise that is half bright hiss and half plain white
// noise, so the hit has weight as well as crack.
ModuleSample MakeSnare() {
    const double rate = NoteRate(kDrumNote);
    const size_t count = SampleCount(0.26, rate);
    const std::vector<double> hiss = BrightNoise(count, 0x2468ACEu);
    Noise white{0x5A5A5A5u};
    std::vector<double> wave(count, 0.0);
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        phase += 2.0 * kPi * (180.0 + 60.0 * std::exp(-t / 0.012)) / rate;
        const double body = std::exp(-t / 0.07) * (std::sin(phase) + 0.35 * std::sin(1.83 * phase));
        const double noise = std::exp(-t / 0.08) * (1.1 * hiss[i] + 0.35 * white.Next());
        wave[i] = std::min(1.0, t / 0.0008) * (body + noise);
    }
    return OneShot("snare", wave, rate, 60);
}

// The closed hat ticks: it falls by 30 dB within about 50 ms, so eighths
// and sixteenths stay apart.
ModuleSample MakeHiHat() {
    const double rate = NoteRate(kHatNote);
    return OneShot("hi-hat", HatWave(rate, 0.06, 0.014, 0x13579BDu), rate, 64);
}

// The open hat rings for half a beat and more, until the next drum hit cuts
// it.
ModuleSample MakeOpenHat() {
    const double rate = NoteRate(kHatNote);
    return OneShot("open hat", HatWave(rate, 0.25, 0.05, 0x2B3C4D5u), rate, 56);
}

// A crash cymbal: a long wash of bright noise with a few inharmonic partials.
// It plays on a channel of its own, so nothing cuts its ring.
ModuleSample MakeCrash() {
    const double rate = NoteRate(kDrumNote);
    std::vector<double> wave = BrightNoise(SampleCount(1.0, rate), 0x0BADF00Du);
    for (size_t i = 0; i < wave.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double shimmer =
            std::sin(2.0 * kPi * 3150.0 * t) + std::sin(2.0 * kPi * 4270.0 * t) + std::sin(2.0 * kPi * 5380.0 * t);
        wave[i] = std::min(1.0, t / 0.003) * std::exp(-t / 0.3) * (wave[i] + 0.07 * shimmer);
    }
    return OneShot("crash", wave, rate, 40);
}

// A bright saw whose filter closes a little after the attack and which
// settles to about two thirds of its level. Its 64-sample cycle puts octave 1
// an octave above a bass guitar (A-1 at 110 Hz), so its fundamental sits
// above the kick and its harmonics, up to past a kilohertz, carry the line on
// a small speaker.
ModuleSample MakeBass() {
    const Voice voice{
        64,
        28,
        24,
        32,
        [](double k) { return std::min(1.0, k / 0.5) * (0.65 + 0.35 * std::exp(-k / 8.0)); },
        [](int32_t h, double k) { return LowPass(h, 16.0 + 16.0 * std::exp(-k / 6.0)) / h; },
        1.5,
    };
    return Synthesize("bass", voice, 36);
}

// A 25 % pulse blended with a little saw, bright at the attack.
ModuleSample MakeLead() {
    const Voice voice{
        32,
        40,
        32,
        14,
        [](double k) { return std::min(1.0, k / 0.5) * (0.78 + 0.22 * std::exp(-k / 8.0)); },
        [](int32_t h, double k) {
            const double pulse = std::sin(kPi * h * 0.25) / h;
            const double saw = 0.35 / h;
            return (pulse + saw) * LowPass(h, 7.0 + 7.0 * std::exp(-k / 4.0));
        },
        2.0,
    };
    return Synthesize("lead", voice, 58);
}

ModuleSample MakePluck() {
    const Voice voice{
        64,
        24,
        20,
        24,
        [](double k) { return std::min(1.0, k / 0.25) * (0.3 + 0.7 * std::exp(-k / 5.0)); },
        [](int32_t h, double k) { return LowPass(h, 3.5 + 10.5 * std::exp(-k / 4.0)) / h; },
        1.5,
    };
    return Synthesize("pluck", voice, 48);
}

ModuleSample MakeChip() {
    const Voice voice{
        64,
        12,
        4,
        25,
        [](double k) { return std::min(1.0, k / 2.0); },
        [](int32_t h, double) { return h % 2 == 1 ? LowPass(h, 10.0) / h : 0.0; },
        0.0,
    };
    return Synthesize("chip", voice, 35);
}
