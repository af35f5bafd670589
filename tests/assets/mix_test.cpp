// The song's mix as a listener hears it: the whole song rendered as the game
// plays it, and each channel rendered alone from a copy of the module whose
// other channels play no notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/music_support.h"

namespace {

constexpr int32_t kDrums = 0;
constexpr int32_t kBass = 1;
constexpr int32_t kLead = 2;
constexpr int32_t kChords = 3;
const char* const kChannelNames[4] = {"drums", "bass", "lead", "chords"};

class Mix : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const ResourceEntry& song = MusicResource();
        if (song.bytes == nullptr) return;
        const std::vector<uint8_t> module(song.bytes, song.bytes + song.size);
        whole = new Samples(RenderSong(module));
        for (int32_t channel = 0; channel < 4; ++channel) {
            alone[channel] = new Samples(RenderSong(SoloChannel(module, channel)));
        }
    }

    static void TearDownTestSuite() {
        delete whole;
        whole = nullptr;
        for (Samples*& sound : alone) {
            delete sound;
            sound = nullptr;
        }
    }

    void SetUp() override {
        ASSERT_NE(whole, nullptr);
        ASSERT_GT(whole->size(), static_cast<size_t>(2 * 20 * kRate));
    }

    static Samples* whole;
    static Samples* alone[4];
};

Samples* Mix::whole = nullptr;
Samples* Mix::alone[4] = {};

TEST_F(Mix, LeadIsInFrontAndTheBassSitsUnderIt) {
    double level[4];
    for (int32_t channel = 0; channel < 4; ++channel) level[channel] = RmsDecibels(*alone[channel], Side::kBoth);
    const double loudest = *std::max_element(level, level + 4);
    for (int32_t channel = 0; channel < 4; ++channel) {
        SCOPED_TRACE(std::string(kChannelNames[channel]) + " " + std::to_string(level[channel]) + " dB");
        EXPECT_GT(level[channel], -40.0) << "every voice is heard";
    }
    EXPECT_GE(level[kLead], loudest - 2.0) << "lead " << level[kLead] << " dB, loudest " << loudest << " dB";
    EXPECT_LE(level[kBass], level[kLead] - 3.0) << "bass " << level[kBass] << " dB";
    EXPECT_GE(level[kBass], level[kLead] - 6.0) << "bass " << level[kBass] << " dB";
}

TEST_F(Mix, SidesCarryTheSameWeightWithKickAndBassInTheCentre) {
    struct Case {
        const char* name;
        const Samples* sound;
    };
    const Case cases[] = {{"whole song", whole}, {"drums alone", alone[kDrums]}, {"bass alone", alone[kBass]}};
    for (const Case& c : cases) {
        const double left = RmsDecibels(*c.sound, Side::kLeft);
        const double right = RmsDecibels(*c.sound, Side::kRight);
        EXPECT_LE(std::fabs(left - right), 1.5) << c.name << ": left " << left << " dB, right " << right << " dB";
    }
    // The lead and the chords are not both on one side.
    const double lead = RmsDecibels(*alone[kLead], Side::kLeft) - RmsDecibels(*alone[kLead], Side::kRight);
    const double chords = RmsDecibels(*alone[kChords], Side::kLeft) - RmsDecibels(*alone[kChords], Side::kRight);
    EXPECT_LE(lead * chords, 0.0) << "lead " << lead << " dB, chords " << chords << " dB left of right";
}

// Ten-second windows a second apart: the breakdown is well below the chorus,
// and no part of the song drops out of hearing.
TEST_F(Mix, TenSecondWindowsSpanFiveDecibelsAndNoneIsFaint) {
    const int64_t frames = static_cast<int64_t>(whole->size() / 2);
    double quietest = 0.0;
    double loudest = -200.0;
    for (int64_t first = 0; first + 10 * kRate <= frames; first += kRate) {
        const double level = RmsDecibels(*whole, first, 10 * kRate, Side::kBoth);
        quietest = std::min(quietest, level);
        loudest = std::max(loudest, level);
    }
    EXPECT_GE(loudest - quietest, 5.0) << "quietest " << quietest << " dB, loudest " << loudest << " dB";
    EXPECT_GE(quietest, -28.0);
}

// The song ends on a decay: its last half second is below -45 dBFS, each
// tenth of a second of its last two seconds no louder than the one before,
// and it is still sounding at its last tenth, not cut to silence.
TEST_F(Mix, EndDecaysWithoutBeingCut) {
    const int64_t frames = static_cast<int64_t>(whole->size() / 2);
    const int64_t tenth = kRate / 10;
    EXPECT_LT(PeakDecibels(*whole, frames - kRate / 2, kRate / 2), -45.0);
    double previous = 0.0;
    for (int64_t first = frames - 20 * tenth; first < frames; first += tenth) {
        const double peak = PeakDecibels(*whole, first, tenth);
        EXPECT_LE(peak, previous + 0.5) << "at " << static_cast<double>(frames - first) / kRate << " s before the end";
        previous = peak;
    }
    EXPECT_TRUE(Audible(*whole, frames - tenth, tenth, kSilenceLevel));
}

TEST_F(Mix, MelodyEntersWithinEightSeconds) { EXPECT_TRUE(Audible(*alone[kLead], 0, 8 * kRate, 10 * kSilenceLevel)); }

}  // namespace
