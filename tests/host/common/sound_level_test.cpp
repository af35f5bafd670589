// The player's sound level: steps, limits, what it does to the samples and
// what the overlay says.
#include "host/common/sound_level.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SoundLevel, StepsStopAtSilenceAndFullVolume) {
    SoundLevel level = kStartSoundLevel;
    EXPECT_EQ(LouderSound(level).volume, kFullVolume);
    // A step is 10, so ten steps already take full volume to 0; the other two must leave it there.
    for (int32_t i = 0; i < 12; ++i) level = SofterSound(level);
    EXPECT_EQ(level.volume, 0);
    level = LouderSound(level);
    EXPECT_EQ(level.volume, kVolumeStep);
    EXPECT_FALSE(level.muted);
}

// The volume is kept under the mute and the step counts from it: 50 gives 60 or 40, not 10 or 0.
TEST(SoundLevel, AStepWhileMutedSoundsAgainAtTheNewLevel) {
    const SoundLevel muted{50, true};
    EXPECT_EQ(LouderSound(muted).volume, 60);
    EXPECT_FALSE(LouderSound(muted).muted);
    EXPECT_EQ(SofterSound(muted).volume, 40);
    EXPECT_FALSE(SofterSound(muted).muted);
}

// Fractions are cut towards zero on both sides: at 50 % 32767 gives 16383 and -1 gives 0, at 10 %
// -32768 gives -3276. Rounding down would turn -1 into -1 again and leave a faint offset in
// silence.
TEST(SoundLevel, AppliedToSamples) {
    struct Case {
        const char* name;
        SoundLevel level;
        int16_t expected[4];
    };
    const Case cases[] = {
        {"full volume: untouched", {100, false}, {32767, -32768, 1000, -1}},
        {"half", {50, false}, {16383, -16384, 500, 0}},
        {"a tenth", {10, false}, {3276, -3276, 100, 0}},
        {"muted at full volume", {100, true}, {0, 0, 0, 0}},
        {"volume 0", {0, false}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Filled anew for each case, because the level is applied in place.
        int16_t samples[4] = {32767, -32768, 1000, -1};
        ApplySoundLevel(samples, 4, c.level);
        for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(samples[i], c.expected[i]) << c.name << ", sample " << i;
    }
}

TEST(SoundLevel, Described) {
    char text[16];
    DescribeSoundLevel(SoundLevel{70, false}, text, sizeof text);
    EXPECT_STREQ(text, "VOLUME 70%");
    DescribeSoundLevel(SoundLevel{100, false}, text, sizeof text);
    EXPECT_STREQ(text, "VOLUME 100%");
    // While muted the text leaves the kept volume out.
    DescribeSoundLevel(SoundLevel{70, true}, text, sizeof text);
    EXPECT_STREQ(text, "MUTED");
}

}  // namespace

#include "host/common/overlay_font.h"

namespace {

TEST(OverlayFont, EveryLetterDigitAndSignTheOverlayWritesHasAGlyph) {
    const uint8_t* blank = GlyphRows(' ');
    for (const char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789%+-./:?")) {
        const uint8_t* rows = GlyphRows(c);
        bool inked = false;
        for (int32_t row = 0; row < kGlyphHeight; ++row) inked = inked || rows[row] != 0;
        // A glyph needs at least one dot and rows of its own, not those of the space.
        EXPECT_TRUE(inked && rows != blank) << "no glyph for '" << c << "'";
    }
    // The last letter has no gap column after it, hence the 1 taken off; empty text is 0 wide, not
    // -1.
    EXPECT_EQ(TextWidth("PAUSED"), 6 * kGlyphAdvance - 1);
    EXPECT_EQ(TextWidth(""), 0);
}

}  // namespace
