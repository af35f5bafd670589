// The song's voices as a listener hears them: the whole song rendered as the
// game plays it, and each channel rendered alone from a copy of the module
// whose other channels play no notes. The measures of the whole mix over a
// race, the song's restart included, are in race_mix_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/music/mix_measures.h"
#include "tests/music/song_render.h"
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

// The bass plays an octave above the kick with a bright wave, so a small
// speaker, which plays little below a few hundred hertz, still carries it.
TEST_F(Mix, BassHasHarmonicsASmallSpeakerPlays) {
    EXPECT_LE(BandShare(*alone[kBass], 0.0, 100.0), 0.40);
    EXPECT_GE(BandShare(*alone[kBass], 300.0, kRate), 0.10);
}

// The lead sings in the octave above the middle of the keyboard, not in the
// whistling one above it.
TEST_F(Mix, LeadHasMostOfItsEnergyBelowOneKilohertz) { EXPECT_LE(BandShare(*alone[kLead], 1000.0, kRate), 1.0 / 3.0); }

// The hook is heard at once, and again right after the game restarts the
// song.
TEST_F(Mix, MelodyEntersWithinThreeSeconds) { EXPECT_TRUE(Audible(*alone[kLead], 0, 3 * kRate, 10 * kSilenceLevel)); }

}  // namespace
