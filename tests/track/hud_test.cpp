// The HUD panel and its numbers, the panorama and the bottom strip.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/game_globals.h"
#include "gfx/back_buffer.h"
#include "gfx/drawn_rows.h"
#include "tests/track/track_fixture.h"
#include "track/hud.h"
#include "track/road.h"

namespace {

constexpr uint16_t kUnpainted = 0xBEEF;
constexpr uint16_t kPanel = 0xF000;
constexpr uint16_t kFontBase = 0x0100;      // digit strip column c holds kFontBase + c
constexpr uint16_t kPanoramaBase = 0x4000;  // panorama column c holds kPanoramaBase + c
constexpr uint16_t kGauge = 0x7777;
constexpr uint16_t kDashboard = 0x3333;

class HudTest : public TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        track->hudPanelImage = MakePicture(320, 62, kPanel);
        track->hudPanelRect = Rect{0, 0, 320, 62};
        Image& font = MakePicture(98, 14, 0);
        for (int32_t y = 0; y < 14; ++y) {
            for (int32_t x = 0; x < 98; ++x) font.pixels[y * 98 + x] = static_cast<uint16_t>(kFontBase + x);
        }
        track->fontImage = font;
        Image& panorama = MakePicture(640, 110, 0);
        for (int32_t y = 0; y < 110; ++y) {
            for (int32_t x = 0; x < 640; ++x) panorama.pixels[y * 640 + x] = static_cast<uint16_t>(kPanoramaBase + x);
        }
        track->panoramaImage = panorama;
        // The gauge's first column is transparent.
        Image& gauge = MakePicture(65, 6, kGauge);
        for (int32_t y = 0; y < 6; ++y) gauge.pixels[y * 65] = KeyColour;
        track->gaugeImage = gauge;
        track->gaugeRect = Rect{0, 0, 65, 6};
        track->gaugeX = 255;
        track->gaugeY = 221;
        track->dashboardImage = MakePicture(320, 13, kDashboard);
        track->dashboardRect = Rect{0, 0, 320, 13};
        track->dashboardY = 227;
        ClearBuffer(kUnpainted);
    }

    // Reads back the digits drawn from (x, y): each must be a whole digit of
    // the strip, all 14 rows, one directly after the other.
    std::string ReadDigits(int32_t x, int32_t y, size_t maxDigits = 3) const {
        std::string text;
        while (x < 320 && text.size() < maxDigits) {
            const int32_t column = Pixel(x, y) - kFontBase;
            int32_t digit = -1;
            for (int32_t d = 0; d < kDigits; ++d) {
                if (track->fontEdges[d] == column) digit = d;
            }
            if (digit < 0) break;
            const int32_t width = track->fontEdges[digit + 1] - track->fontEdges[digit];
            for (int32_t k = 0; k < width; ++k) {
                for (int32_t row = 0; row < 14; ++row) {
                    if (Pixel(x + k, y + row) != kFontBase + column + k) return text + "!";
                }
            }
            text += static_cast<char>('0' + digit);
            x += width;
        }
        return text;
    }

    // The panorama column shown at frame column x of row y.
    int32_t PanoramaColumn(int32_t x, int32_t y) const { return Pixel(x, y) - kPanoramaBase; }
};

TEST_F(HudTest, DigitsAreCopiedProportionally) {
    DrawDigits(*track, "05", 56, 9);
    for (int32_t k = 0; k < 10; ++k) EXPECT_EQ(Pixel(56 + k, 9), kFontBase + k);
    for (int32_t k = 0; k < 10; ++k) EXPECT_EQ(Pixel(66 + k, 22), kFontBase + 48 + k);
    EXPECT_EQ(Pixel(76, 9), kUnpainted);
    EXPECT_EQ(Pixel(56, 23), kUnpainted);
    EXPECT_EQ(Pixel(55, 9), kUnpainted);

    struct Case {
        const char* text;
        int32_t width;
    };
    const Case cases[] = {{"1", 8}, {"4", 11}, {"111", 24}, {"444", 33}, {"0123456789", 98}, {"", 0}};
    for (const Case& c : cases) {
        ClearBuffer(kUnpainted);
        DrawDigits(*track, c.text, 10, 100);
        int32_t width = 0;
        for (int32_t x = 0; x < 320; ++x) width += Pixel(x, 100) != kUnpainted;
        EXPECT_EQ(width, c.width) << c.text;
        EXPECT_EQ(ReadDigits(10, 100, 10), c.text);
    }
}

TEST_F(HudTest, CharactersOtherThanDigitsAreSkipped) {
    DrawDigits(*track, "1:-4", 10, 100);
    EXPECT_EQ(ReadDigits(10, 100, 10), "14");
    EXPECT_EQ(Pixel(10 + 8 + 11, 100), kUnpainted);
}

TEST_F(HudTest, PanoramaThatNeverLoadedIsNotWrapped) {
    track->panoramaImage = Image{};
    track->panoramaScroll = 12.0f;
    DrawHud(*track, player);
    EXPECT_EQ(Pixel(0, 0), kPanel);
    EXPECT_EQ(Pixel(100, 100), kUnpainted);
}

TEST_F(HudTest, NumbersAtTheirPlaces) {
    struct Case {
        uint8_t minutes;
        uint8_t seconds;
        uint8_t carsAhead;
        int8_t speed;
        const char* time[2];
        const char* position;
        const char* speedText;
    };
    const Case cases[] = {
        {0, 0, 32, 0, {"00", "00"}, "33", "000"},
        {5, 59, 0, 38, {"05", "59"}, "01", "152"},
        {12, 7, 9, 1, {"12", "07"}, "10", "004"},
        // Three-digit minutes start at 56 too; "100" and "199" end just
        // before the seconds.
        {100, 30, 31, -15, {"100", "30"}, "32", "000"},
        {199, 1, 5, 25, {"199", "01"}, "06", "100"},
    };
    for (const Case& c : cases) {
        track->minutes = c.minutes;
        track->seconds = c.seconds;
        player.carsAhead = c.carsAhead;
        player.speed = c.speed;
        ClearBuffer(kUnpainted);
        DrawHud(*track, player);
        EXPECT_EQ(ReadDigits(56, 9), c.time[0]);
        EXPECT_EQ(ReadDigits(84, 9), c.time[1]);
        EXPECT_EQ(ReadDigits(210, 34), c.position);
        EXPECT_EQ(ReadDigits(238, 34), "33");
        EXPECT_EQ(ReadDigits(173, 8), c.speedText);
        EXPECT_EQ(Pixel(0, 0), kPanel);
        EXPECT_EQ(Pixel(319, 61), kPanel);
    }
}

TEST_F(HudTest, PanoramaWrapsWithTwoCopies) {
    struct Case {
        float scroll;
        int32_t firstColumn;  // panorama column at frame column 0
        int32_t wrapX;        // frame column at which panorama column 0 follows
    };
    const Case cases[] = {
        {0.0f, 0, 320},  {320.0f, 320, 320}, {321.5f, 321, 319}, {-0.7f, 0, 320},
        {-1.0f, 639, 1}, {-641.0f, 639, 1},  {1280.0f, 0, 320},  {639.9f, 639, 1},
    };
    for (const Case& c : cases) {
        track->panoramaScroll = c.scroll;
        ClearBuffer(kUnpainted);
        DrawHud(*track, player);
        for (int32_t y : {62, 120, 171}) {
            for (int32_t x = 0; x < 320; ++x) {
                const int32_t expected = x < c.wrapX ? c.firstColumn + x : x - c.wrapX;
                ASSERT_EQ(PanoramaColumn(x, y), expected) << "scroll " << c.scroll << " x " << x;
            }
        }
        EXPECT_EQ(Pixel(0, 61), kPanel);
        EXPECT_EQ(Pixel(0, 172), kUnpainted);
    }
}

TEST_F(HudTest, DashboardOverTheBottomRows) {
    DrawDashboard(*track);
    EXPECT_EQ(Pixel(255, 221), kUnpainted);  // transparent column of the gauge
    EXPECT_EQ(Pixel(256, 221), kGauge);
    EXPECT_EQ(Pixel(319, 226), kGauge);
    EXPECT_EQ(Pixel(254, 221), kUnpainted);
    EXPECT_EQ(Pixel(300, 220), kUnpainted);
    for (int32_t y = 227; y < 240; ++y) {
        EXPECT_EQ(Pixel(0, y), kDashboard);
        EXPECT_EQ(Pixel(319, y), kDashboard);
    }
    EXPECT_EQ(Pixel(0, 226), kUnpainted);
}

TEST_F(HudTest, HudRoadAndDashboardPaintEveryPixel) {
    for (int32_t lateral : {-5000, 0, 140}) {
        for (int32_t bend : {-40, 0, 60}) {
            ClearBuffer(kUnpainted);
            player.lateral = static_cast<int16_t>(lateral);
            player.position = 12345;
            track->curveTotal = bend;
            track->panoramaScroll = static_cast<float>(bend) * 7.5f;
            DrawHud(*track, player);
            DrawRoad(*track, player);
            DrawDashboard(*track);
            int32_t unpainted = 0;
            for (int32_t y = 0; y < 240; ++y) {
                for (int32_t x = 0; x < 320; ++x) unpainted += Pixel(x, y) == kUnpainted;
            }
            EXPECT_EQ(unpainted, 0) << lateral << " " << bend;
        }
    }
}

// The panel, and the panorama's rows above anything drawn over them, are
// left in place from one frame to the next; either way the BackBuffer must
// end as whole fresh copies would leave it. The panel here is a patterned
// part of a larger picture, so that a piece put back from the wrong place
// shows.
TEST_F(HudTest, PanelAndPanoramaLeftInPlaceEndAsFreshCopiesWould) {
    Image& panel = MakePicture(330, 70, 0);
    for (int32_t i = 0; i < 330 * 70; ++i) panel.pixels[i] = static_cast<uint16_t>(0x8000 + i % 9973);
    track->hudPanelImage = panel;
    track->hudPanelRect = Rect{5, 3, 325, 65};
    struct Numbers {
        uint8_t minutes;
        uint8_t seconds;
        uint8_t carsAhead;
        int8_t speed;
        float scroll;
    };
    struct Case {
        const char* between;  // what draws between the two frames
        void (*draw)(const Track& track);
    };
    const Case cases[] = {
        {"nothing", [](const Track&) {}},
        {"the road and the bottom strip",
         [](const Track& t) {
             DrawRoad(t, PlayerView{});
             DrawDashboard(t);
         }},
        {"a fill on the first row below the panel",
         [](const Track&) {
             FillRect(Rect{0, 62, 320, 63}, 0x1234);
         }},
        {"a fill on the panel's last row",
         [](const Track&) {
             FillRect(Rect{0, 61, 320, 62}, 0x1234);
         }},
        {"a fill across the panorama",
         [](const Track&) {
             FillRect(Rect{10, 100, 20, 101}, 0x1234);
         }},
        {"a fill on the panorama's last row",
         [](const Track&) {
             FillRect(Rect{0, 171, 1, 172}, 0x1234);
         }},
        {"a keyed picture over a number", [](const Track& t) { KeyedBlit(t.gaugeImage, t.gaugeRect, 170, 10); }},
        {"a copy at the top left",
         [](const Track& t) {
             CopyBlit(t.dashboardImage, Rect{0, 0, 3, 2}, 0, 0);
         }},
    };
    // Wide digits to narrow ones and back, three-digit minutes to two; only
    // the speed changing, no number changing, and two speeds both shown as
    // 000; the panorama still, scrolled by less than a column, by one, and
    // across its wrap.
    const Numbers sequences[][2] = {
        {{0, 0, 32, 0, 0.0f}, {11, 11, 10, 28, 0.0f}}, {{111, 11, 0, 28, 5.2f}, {0, 8, 31, 127, 5.9f}},
        {{5, 59, 9, -15, 5.0f}, {6, 0, 8, 1, 6.0f}},   {{5, 59, 9, -15, 639.5f}, {6, 0, 8, 1, -0.5f}},
        {{7, 30, 5, 40, 2.0f}, {7, 30, 5, 2, 2.0f}},   {{7, 30, 5, 40, 2.0f}, {7, 30, 5, 40, 2.0f}},
        {{7, 30, 5, -15, 2.0f}, {7, 30, 5, 0, 2.0f}},
    };
    for (const Case& c : cases) {
        for (const auto& frames : sequences) {
            std::vector<uint16_t> kept;
            for (bool forceCopy : {false, true}) {
                ClearBuffer(kUnpainted);
                for (int32_t frame = 0; frame < 2; ++frame) {
                    track->minutes = frames[frame].minutes;
                    track->seconds = frames[frame].seconds;
                    player.carsAhead = frames[frame].carsAhead;
                    player.speed = frames[frame].speed;
                    track->panoramaScroll = frames[frame].scroll;
                    if (forceCopy) NoteRowsDrawn(0, 240);
                    DrawHud(*track, player);
                    if (frame == 0) c.draw(*track);
                }
                if (!forceCopy) {
                    kept = buffer;
                    continue;
                }
                int32_t differing = 0;
                for (size_t i = 0; i < buffer.size(); ++i) differing += kept[i] != buffer[i];
                EXPECT_EQ(differing, 0) << c.between << ", minutes " << int{frames[0].minutes} << " then "
                                        << int{frames[1].minutes};
            }
        }
    }
}

// Drawing that bypasses the primitives must say so: a pixel written straight
// into the panel stays while no drawing is noted over it, and the panel
// is copied whole again once one is, or once the BackBuffer changes.
TEST_F(HudTest, PanelIsCopiedAgainOnlyWhenItsRowsMayHaveChanged) {
    DrawHud(*track, player);
    buffer[5 * 320 + 5] = kUnpainted;
    NoteRowsDrawn(62, 63);
    DrawHud(*track, player);
    EXPECT_EQ(Pixel(5, 5), kUnpainted);
    NoteRowsDrawn(61, 62);
    DrawHud(*track, player);
    EXPECT_EQ(Pixel(5, 5), kPanel);

    std::vector<uint16_t> other(buffer.size(), kUnpainted);
    globals.backBuffer = other.data();
    DrawHud(*track, player);
    EXPECT_EQ(other[5 * 320 + 5], kPanel);
    globals.backBuffer = buffer.data();
}

// A number whose text is the same as on the last frame is left as it is: a
// pixel written into it without noting survives until its text changes. A
// number is written again when its text changes, and every number when the
// digit strip does.
TEST_F(HudTest, NumbersAreWrittenAgainOnlyWhenTheirTextChanges) {
    track->minutes = 3;
    player.speed = 10;
    DrawHud(*track, player);
    buffer[kMinutesPlace.y * 320 + kMinutesPlace.x] = kUnpainted;
    player.speed = 20;
    DrawHud(*track, player);
    EXPECT_EQ(Pixel(kMinutesPlace.x, kMinutesPlace.y), kUnpainted);
    EXPECT_EQ(ReadDigits(kSpeedPlace.x, kSpeedPlace.y), "080");
    track->minutes = 13;
    DrawHud(*track, player);
    EXPECT_NE(Pixel(kMinutesPlace.x, kMinutesPlace.y), kUnpainted);
    EXPECT_EQ(ReadDigits(kMinutesPlace.x, kMinutesPlace.y, 2), "13");

    track->fontImage = MakePicture(98, 14, 0x2222);
    DrawHud(*track, player);
    EXPECT_EQ(Pixel(kMinutesPlace.x, kMinutesPlace.y), 0x2222);
    EXPECT_EQ(Pixel(kSpeedPlace.x, kSpeedPlace.y), 0x2222);
}

}  // namespace
