#pragma once
// Measures of rendered sound: level, peak, steps between samples, how fast a
// sound falls, the share of a band of frequencies and the correlation of the
// two sides.
#include <cstdint>

#include "tests/support/music_support.h"

enum class Side { kBoth, kLeft, kRight };
// The RMS level of frames [first, first + count) in dB of full scale.
double RmsDecibels(const Samples& samples, int64_t firstFrame, int64_t frameCount, Side side);
double RmsDecibels(const Samples& samples, Side side);
// The peak of frames [first, first + count) in dB of full scale.
double PeakDecibels(const Samples& samples, int64_t firstFrame, int64_t frameCount);
// The largest change from one sample to the next within one channel over
// frames [first, first + count).
int32_t LargestStep(const Samples& samples, int64_t firstFrame, int64_t frameCount);
// Frames [first, first + count) of the sound.
Samples Excerpt(const Samples& samples, int64_t firstFrame, int64_t frameCount);
// The time from the loudest millisecond of a sound played at `rate` frames a
// second to the end of the last millisecond less than `decibels` under it.
double MillisecondsToFall(const Samples& samples, double rate, double decibels);
// The share (0 to 1) of the sound's energy, both channels, between lowHz and
// highHz, from its power spectrum at kRate.
double BandShare(const Samples& samples, double lowHz, double highHz);
// The correlation of the left and right channels, from -1 to 1.
double SideCorrelation(const Samples& samples);
