// The HUD panel and the digit strip: the game copies digits opaque into the
// panel's gaps, so both must share one flat grey, and the digits must have
// the widths the game sets them by; the gauge stands whole on the dashboard.
#include <gtest/gtest.h>

#include "assets/art/hud_layout.h"
#include "assets/art/palette.h"
#include "core/resource_ids.h"
#include "gfx/image.h"
#include "tests/support/decoded_picture.h"
#include "tests/support/game_fixture.h"

namespace {

class HudPictureTest : public GameFixture {};

TEST_F(HudPictureTest, EveryNumberGapIsPlainPanelGrey) {
    DecodedPicture panel(141);
    ASSERT_TRUE(panel.Loaded());
    for (const HudGap& gap : kHudGaps) {
        SCOPED_TRACE(testing::Message() << "gap at " << gap.x << "," << gap.y);
        for (int32_t y = gap.y; y < gap.y + gap.height; ++y) {
            for (int32_t x = gap.x; x < gap.x + gap.width; ++x) {
                ASSERT_EQ(panel.At(x, y), palette::kPanelGrey565) << x << "," << y;
            }
        }
    }
}

TEST_F(HudPictureTest, DigitStripBackgroundIsThePanelGrey) {
    DecodedPicture digits(142);
    ASSERT_TRUE(digits.Loaded());
    ASSERT_EQ(digits.Width(), kDigitEdges[kDigits]);
    ASSERT_EQ(digits.Height(), kDigitHeight);
    for (int32_t x = 0; x < digits.Width(); ++x) {
        EXPECT_EQ(digits.At(x, 0), palette::kPanelGrey565) << x;
        EXPECT_EQ(digits.At(x, digits.Height() - 1), palette::kPanelGrey565) << x;
    }
}

// Each digit fills its own columns: ink across most of its width, and a
// clear last column so digits set side by side never touch.
TEST_F(HudPictureTest, DigitsFillTheirWidthsAndDoNotTouch) {
    DecodedPicture digits(142);
    ASSERT_TRUE(digits.Loaded());
    const int32_t widths[kDigits] = {10, 8, 9, 10, 11, 10, 10, 10, 10, 10};
    for (int32_t d = 0; d < kDigits; ++d) {
        SCOPED_TRACE(d);
        ASSERT_EQ(kDigitEdges[d + 1] - kDigitEdges[d], widths[d]);
        int32_t first = -1;
        int32_t last = -1;
        int32_t dark = 0;
        for (int32_t x = kDigitEdges[d]; x < kDigitEdges[d + 1]; ++x) {
            for (int32_t y = 0; y < digits.Height(); ++y) {
                // Ink: clearly darker than the panel.
                if (ChannelDistance(digits.At(x, y), palette::kPanelGrey565) > 16) {
                    if (first < 0) first = x;
                    last = x;
                    ++dark;
                }
            }
        }
        EXPECT_GE(dark, 12);
        EXPECT_LT(last, kDigitEdges[d + 1] - 1);
        if (d != 1) {
            EXPECT_GE(last - first + 1, widths[d] - 4);
        }
        for (int32_t y = 0; y < digits.Height(); ++y) {
            EXPECT_EQ(digits.At(kDigitEdges[d + 1] - 1, y), palette::kPanelGrey565) << "row " << y;
        }
    }
}

// The gauge stands whole inside the dashboard: the gauge picture's top row
// is all transparent, above the binnacle, and the strip's bottom row is one
// colour from end to end, with nothing of the dial running off its edge.
TEST_F(HudPictureTest, TheGaugeStandsWholeInsideTheDashboard) {
    DecodedPicture gauge(kGaugePicture);
    DecodedPicture strip(kDashboardPicture);
    ASSERT_TRUE(gauge.Loaded());
    ASSERT_TRUE(strip.Loaded());
    for (int32_t x = 0; x < gauge.Width(); ++x) EXPECT_EQ(gauge.At(x, 0), KeyColour) << x;
    const int32_t bottom = strip.Height() - 1;
    for (int32_t x = 0; x < strip.Width(); ++x) EXPECT_EQ(strip.At(x, bottom), strip.At(0, bottom)) << x;
}

}  // namespace
