// The music as a race hears it: the game's own sound, rendered through the
// replay runner for a race longer than the song, so that it takes in the
// song's end and the game starting it again. The song is a loop, so where it
// starts again there is no dip, no gap and no click, and the hook comes back
// at once; it rises and falls, its choruses lifting above its verses; and
// over the whole race the mix carries on a small speaker: little deep bass,
// hi-hats that are heard, width, and a level near that of other music.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "assets/music/song.h"
#include "tests/music/mix_measures.h"
#include "tests/music/song_render.h"
#include "tests/support/music_support.h"
#include "tests/support/test_script_run.h"

namespace {

class RaceMix : public ::testing::Test {
protected:
    // A race of 4000 passes of the game's 33 ms with the throttle held: 132 s
    // of music from the tap on, the song ending once on the way.
    static void SetUpTestSuite() {
        std::string script = "33 -\n33 - tap\n";
        for (int32_t i = 0; i < 4000; ++i) script += "33 A\n";
        std::string wav;
        const ReplayRun run = RunTestScriptWithSound(script, wav);
        EXPECT_EQ(run.exitCode, 0);
        restarts = run.trace.Events("FMUSIC_SetOrder").size();
        sound = new Samples(WavSamples(wav));
        // The race's sound starts with the song, so the song's own length
        // is where it ends in the race.
        const ResourceEntry& song = MusicResource();
        if (song.bytes != nullptr) {
            const Samples whole = RenderSong(std::vector<uint8_t>(song.bytes, song.bytes + song.size));
            songFrames = static_cast<int64_t>(whole.size() / 2);
            const size_t openingSamples = std::min(whole.size(), static_cast<size_t>(2 * kOpeningFrames));
            opening = new Samples(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(openingSamples));
        }
    }

    static void TearDownTestSuite() {
        delete sound;
        sound = nullptr;
        delete opening;
        opening = nullptr;
    }

    void SetUp() override {
        ASSERT_NE(sound, nullptr);
        ASSERT_NE(opening, nullptr);
        ASSERT_EQ(restarts, 1u) << "the song ends once in this race";
        ASSERT_GT(songFrames, 60 * kRate);
        ASSERT_GT(Frames(), songFrames + 10 * kRate);
    }

    static int64_t Frames() { return static_cast<int64_t>(sound->size() / 2); }

    // The song's first three seconds, in which the hook comes in.
    static constexpr int64_t kOpeningFrames = 3 * kRate;

    static Samples* sound;
    static Samples* opening;
    static size_t restarts;
    static int64_t songFrames;
};

Samples* RaceMix::sound = nullptr;
Samples* RaceMix::opening = nullptr;
size_t RaceMix::restarts = 0;
int64_t RaceMix::songFrames = 0;

// Silence is below -60 dBFS on both sides; the game fills what is left of
// the pass in which the song ends with it, and nothing more.
TEST_F(RaceMix, NeverSilentForMoreThanFiftyMilliseconds) {
    EXPECT_LE(LongestQuietRun(*sound, kSilenceLevel), 50 * kRate / 1000);
}

// Away from the restart the mix never drops out, not even for a tick: no
// 10 ms below -60 dBFS on both sides, however the game's passes read it.
TEST_F(RaceMix, NoHoleInTheMixAwayFromTheRestart) {
    const int64_t margin = kRate / 10;
    EXPECT_LT(LongestQuietRun(Excerpt(*sound, 0, songFrames - margin), kSilenceLevel), kRate / 100);
    EXPECT_LT(LongestQuietRun(Excerpt(*sound, songFrames + margin, Frames() - songFrames - margin), kSilenceLevel),
              kRate / 100);
}

// The song's last row slides its voices down, so it meets the silence
// before the restart quietly; from there to the restarted song's first
// beat no sample steps further than the music itself does.
TEST_F(RaceMix, NoClickWhereTheSongStartsAgain) {
    const int64_t margin = kRate / 20;
    const int32_t ownStep = LargestStep(*sound, 0, songFrames - margin);
    const int32_t restartStep = LargestStep(*sound, songFrames - margin, 2 * margin);
    EXPECT_LE(restartStep, ownStep);
    EXPECT_LT(PeakDecibels(*sound, songFrames - kRate / 200, kRate / 200), -24.0);
}

// The end runs at full level into the start: the four seconds before the
// song's end and the four after it are each within 3 dB of the race's level.
TEST_F(RaceMix, NoDipWhereTheSongStartsAgain) {
    const double race = RmsDecibels(*sound, Side::kBoth);
    const double before = RmsDecibels(*sound, songFrames - 4 * kRate, 4 * kRate, Side::kBoth);
    const double after = RmsDecibels(*sound, songFrames, 4 * kRate, Side::kBoth);
    EXPECT_GE(before, race - 3.0) << "race " << race << " dB";
    EXPECT_GE(after, race - 3.0) << "race " << race << " dB";
}

// And it runs at the song's level up to that last row: the half second
// before the song's end is within 3 dB of the half second after it, and no
// 50 ms across the restart, the game's silence between the two included, is
// more than 10 dB under the race's level.
TEST_F(RaceMix, RestartKeepsTheSongsLevel) {
    const double race = RmsDecibels(*sound, Side::kBoth);
    const double before = RmsDecibels(*sound, songFrames - kRate / 2, kRate / 2, Side::kBoth);
    const double after = RmsDecibels(*sound, songFrames, kRate / 2, Side::kBoth);
    EXPECT_LE(std::fabs(before - after), 3.0) << "before " << before << " dB, after " << after << " dB";
    const int64_t window = kRate / 20;
    double quietest = 0.0;
    int64_t at = 0;
    for (int64_t first = songFrames - kRate / 2; first + window <= songFrames + kRate / 2; first += kRate / 1000) {
        const double level = RmsDecibels(*sound, first, window, Side::kBoth);
        if (level < quietest) {
            quietest = level;
            at = first;
        }
    }
    EXPECT_GE(quietest, race - 10.0) << "race " << race << " dB; at "
                                     << 1000.0 * static_cast<double>(at - songFrames) / kRate
                                     << " ms from the song's end";
}

// The game starts the song again from its first bar within a pass of its
// end: the three seconds from there on are the song's first three, sample
// for sample, so the race hears the hook again as soon as the song restarts
// (Mix.MelodyEntersWithinThreeSeconds measures it there).
TEST_F(RaceMix, RestartPlaysTheOpeningWithTheHook) {
    const int64_t passFrames = 33 * kRate / 1000 + 1;
    int64_t restart = -1;
    for (int64_t first = songFrames; first <= songFrames + passFrames && restart < 0; ++first) {
        if (std::equal(opening->begin(), opening->end(), sound->begin() + 2 * first)) restart = first;
    }
    EXPECT_GE(restart, songFrames) << "the song's opening does not follow its end within a pass";
}

TEST_F(RaceMix, NoQuarterSecondIsFainterThanMinus40Decibels) {
    double quietest = 0.0;
    int64_t at = 0;
    for (int64_t first = 0; first + kRate / 4 <= Frames(); first += kRate / 40) {
        const double level = RmsDecibels(*sound, first, kRate / 4, Side::kBoth);
        if (level < quietest) {
            quietest = level;
            at = first;
        }
    }
    EXPECT_GE(quietest, -40.0) << "at " << static_cast<double>(at) / kRate << " s";
}

// Ten-second windows a second apart: the breakdown is well below the chorus,
// and no part of the race's music drops out of hearing.
TEST_F(RaceMix, TenSecondWindowsSpanFiveDecibelsAndNoneIsFaint) {
    double quietest = 0.0;
    double loudest = -200.0;
    for (int64_t first = 0; first + 10 * kRate <= Frames(); first += kRate) {
        const double level = RmsDecibels(*sound, first, 10 * kRate, Side::kBoth);
        quietest = std::min(quietest, level);
        loudest = std::max(loudest, level);
    }
    EXPECT_GE(loudest - quietest, 5.0) << "quietest " << quietest << " dB, loudest " << loudest << " dB";
    EXPECT_GE(quietest, -28.0);
}

// The song's patterns as the race plays them, each with its section.
struct PatternWindow {
    Section section;
    int64_t first;
    int64_t frames;
    double level;
};

std::vector<PatternWindow> PatternWindows(const Samples& sound, int64_t songFrames) {
    const std::vector<Section> sections = SongSections();
    const int64_t count = static_cast<int64_t>(sections.size());
    std::vector<PatternWindow> windows;
    for (int64_t i = 0; i < count; ++i) {
        const int64_t first = songFrames * i / count;
        const int64_t frames = songFrames * (i + 1) / count - first;
        windows.push_back(
            {sections[static_cast<size_t>(i)], first, frames, RmsDecibels(sound, first, frames, Side::kBoth)});
    }
    return windows;
}

// The share of the energy from 4 kHz up in the patterns of one section.
double HighShare(const Samples& sound, const std::vector<PatternWindow>& windows, Section section) {
    Samples joined;
    for (const PatternWindow& window : windows) {
        if (window.section != section) continue;
        const Samples part = Excerpt(sound, window.first, window.frames);
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return BandShare(joined, 4000.0, kRate);
}

// The song rises and falls: away from the breakdown its patterns span 3 dB,
// and each chorus is 2 dB above the verse before it. The song has as many
// patterns as the module orders, all of one length.
TEST_F(RaceMix, ChorusesLiftAboveTheirVerses) {
    const ResourceEntry& song = MusicResource();
    ASSERT_EQ(SongSections().size(), static_cast<size_t>(song.bytes[950]));
    const std::vector<PatternWindow> windows = PatternWindows(*sound, songFrames);
    double quietest = 0.0;
    double loudest = -200.0;
    const PatternWindow* verse = nullptr;
    int32_t choruses = 0;
    for (const PatternWindow& window : windows) {
        if (window.section != Section::kBreakdown) {
            quietest = std::min(quietest, window.level);
            loudest = std::max(loudest, window.level);
        }
        if (window.section == Section::kVerse) verse = &window;
        if (window.section != Section::kChorus) continue;
        ++choruses;
        ASSERT_NE(verse, nullptr) << "a chorus before any verse";
        EXPECT_GE(window.level, verse->level + 2.0)
            << "the chorus at " << static_cast<double>(window.first) / kRate << " s: " << window.level
            << " dB, its verse " << verse->level << " dB";
    }
    EXPECT_GE(choruses, 2);
    EXPECT_GE(loudest - quietest, 3.0) << "quietest " << quietest << " dB, loudest " << loudest << " dB";
}

// The breakdown drops its hi-hats with the rest, so it is no brighter than
// the verses.
TEST_F(RaceMix, BreakdownIsNoBrighterThanTheVerses) {
    const std::vector<PatternWindow> windows = PatternWindows(*sound, songFrames);
    const double breakdown = HighShare(*sound, windows, Section::kBreakdown);
    const double verses = HighShare(*sound, windows, Section::kVerse);
    EXPECT_GT(breakdown, 0.0);
    EXPECT_LE(breakdown, verses) << "breakdown " << breakdown << ", verses " << verses;
}

struct Measure {
    const char* name;
    std::function<double(const Samples&)> value;
    double low;
    double high;
};

TEST_F(RaceMix, MeasuresOfTheWholeRaceAreInRange) {
    const Measure measures[] = {
        // A small speaker plays next to nothing below 60 Hz.
        {"share of the energy below 60 Hz", [](const Samples& s) { return BandShare(s, 0.0, 60.0); }, 0.0, 0.08},
        {"share of the energy from 6 kHz up (the hi-hats)",
         [](const Samples& s) { return BandShare(s, 6000.0, kRate); }, 0.015, 1.0},
        {"left-right correlation", SideCorrelation, -1.0, 0.90},
        {"left minus right, dB",
         [](const Samples& s) { return RmsDecibels(s, Side::kLeft) - RmsDecibels(s, Side::kRight); }, -1.5, 1.5},
        {"level, dBFS RMS", [](const Samples& s) { return RmsDecibels(s, Side::kBoth); }, -16.0, -14.0},
        {"peak, dBFS", [](const Samples& s) { return PeakDecibels(s, 0, static_cast<int64_t>(s.size() / 2)); }, -14.0,
         -1.0},
    };
    for (const Measure& measure : measures) {
        const double value = measure.value(*sound);
        EXPECT_GE(value, measure.low) << measure.name;
        EXPECT_LE(value, measure.high) << measure.name;
    }
}

}  // namespace
