// Every picture of the game: its size, its colour key, how it stands in its
// frame, and what the drawing code relies on (tintable rivals, mirrored
// views, the panorama's seam and horizon).
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "assets/art/picture_table.h"
#include "assets/art/rival_colours.h"
#include "cars/rival_field.h"
#include "gfx/image.h"
#include "tests/support/decoded_picture.h"
#include "tests/support/game_fixture.h"
#include "track/road.h"

namespace {

class PictureTest : public GameFixture {};

TEST_F(PictureTest, EveryPictureHasItsExactSize) {
    for (const PictureEntry& entry : kPictureTable) {
        SCOPED_TRACE(entry.id);
        DecodedPicture picture(entry.id);
        ASSERT_TRUE(picture.Loaded());
        EXPECT_EQ(picture.Width(), entry.width);
        EXPECT_EQ(picture.Height(), entry.height);
    }
}

TEST_F(PictureTest, KeyedPicturesStandOnTheirBottomRowWithTransparentTopCorners) {
    for (const PictureEntry& entry : kPictureTable) {
        if (!entry.keyed) continue;
        SCOPED_TRACE(entry.id);
        DecodedPicture picture(entry.id);
        ASSERT_TRUE(picture.Loaded());
        EXPECT_EQ(picture.At(0, 0), KeyColour);
        EXPECT_EQ(picture.At(picture.Width() - 1, 0), KeyColour);
        int32_t opaqueOnBottom = 0;
        for (int32_t x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, picture.Height() - 1) != KeyColour) ++opaqueOnBottom;
        }
        EXPECT_GT(opaqueOnBottom, 0);
    }
}

TEST_F(PictureTest, OpaquePicturesHaveNoKeyColouredPixel) {
    for (const PictureEntry& entry : kPictureTable) {
        if (entry.keyed) continue;
        SCOPED_TRACE(entry.id);
        DecodedPicture picture(entry.id);
        ASSERT_TRUE(picture.Loaded());
        for (int32_t y = 0; y < picture.Height(); ++y) {
            for (int32_t x = 0; x < picture.Width(); ++x) ASSERT_NE(picture.At(x, y), KeyColour) << x << "," << y;
        }
    }
}

// A keyed picture's edge is either its own colour or the key: no pixel is a
// blend of the object toward the key's pure blue.
TEST_F(PictureTest, KeyedEdgesDoNotBlendTowardTheKey) {
    for (const PictureEntry& entry : kPictureTable) {
        if (!entry.keyed) continue;
        SCOPED_TRACE(entry.id);
        DecodedPicture picture(entry.id);
        ASSERT_TRUE(picture.Loaded());
        for (int32_t y = 0; y < picture.Height(); ++y) {
            for (int32_t x = 0; x < picture.Width(); ++x) {
                const uint16_t pixel = picture.At(x, y);
                if (pixel == KeyColour) continue;
                ASSERT_GT(ChannelDistance(pixel, KeyColour), 12) << x << "," << y << " " << std::hex << pixel;
            }
        }
    }
}

// Every rival picture: the distant strip, then the near scales' views.
std::vector<int32_t> RivalPictures() {
    std::vector<int32_t> ids(std::begin(kDistantPictureIds), std::end(kDistantPictureIds));
    ids.insert(ids.end(), std::begin(kNearPictureIds), std::end(kNearPictureIds));
    return ids;
}

// A scenery kind's pictures from its index-th largest to its smallest.
std::vector<int32_t> StripPictures(SceneryKind kind, int32_t from) {
    std::vector<int32_t> ids;
    for (int32_t index = from; index < kSceneryStripPictures[kind].count; ++index) {
        ids.push_back(SceneryPictureId(kind, index));
    }
    return ids;
}

// The rivals are tinted by ANDing a mask into every pixel, so the body must
// be near white for each tint to show: the body, a good part of every rival
// picture, is light in all three channels.
TEST_F(PictureTest, RivalBodiesAreLightEnoughToTakeEveryTint) {
    for (int32_t id : RivalPictures()) {
        SCOPED_TRACE(id);
        DecodedPicture picture(id);
        ASSERT_TRUE(picture.Loaded());
        int32_t opaque = 0;
        int32_t light = 0;
        for (int32_t y = 0; y < picture.Height(); ++y) {
            for (int32_t x = 0; x < picture.Width(); ++x) {
                const uint16_t pixel = picture.At(x, y);
                if (pixel == KeyColour) continue;
                ++opaque;
                if (((pixel >> 11) & 31) >= 22 && ((pixel >> 5) & 63) >= 44 && (pixel & 31) >= 22) ++light;
            }
        }
        EXPECT_GE(light * 100, opaque * 15) << light << " of " << opaque;
    }
}

// Brightness of an RGB565 pixel, channels weighed as the eye weighs them.
int32_t Brightness(uint16_t pixel) {
    return 299 * ((pixel >> 11) & 31) * 63 / 31 + 587 * ((pixel >> 5) & 63) + 114 * (pixel & 31) * 63 / 31;
}

// The share of the picture's pairs of drawn pixels that are in one brightness
// order before the tint and in the other after it.
double InvertedPairShare(const DecodedPicture& picture, uint16_t tint) {
    std::map<uint16_t, int64_t> colours;
    for (int32_t y = 0; y < picture.Height(); ++y) {
        for (int32_t x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, y) != KeyColour) ++colours[picture.At(x, y)];
        }
    }
    int64_t pixels = 0;
    int64_t inverted = 0;
    for (const auto& [a, countA] : colours) {
        pixels += countA;
        for (const auto& [b, countB] : colours) {
            const int32_t before = Brightness(a) - Brightness(b);
            const int32_t after = Brightness(a & tint) - Brightness(b & tint);
            if (before > 0 && after < 0) inverted += countA * countB;
        }
    }
    const int64_t pairs = pixels * (pixels - 1) / 2;
    return pairs == 0 ? 0.0 : static_cast<double>(inverted) / static_cast<double>(pairs);
}

// The tints of the rivals of the starting layout.
std::set<uint16_t> StartingTints() {
    RivalField field;
    ConstructRivalField(field);
    LoadRivalField(field);
    std::set<uint16_t> tints;
    for (const Rival& rival : field.rivals) tints.insert(rival.tint);
    ReleaseRivalField(field);
    return tints;
}

// Under every tint of the starting layout the rival's shading keeps its order:
// glass stays darker than paint, highlights lighter than shade.
TEST_F(PictureTest, RivalTintsKeepTheShadingInOrder) {
    const std::set<uint16_t> tints = StartingTints();
    ASSERT_GT(tints.size(), 1u);
    for (int32_t id : RivalPictures()) {
        DecodedPicture picture(id);
        ASSERT_TRUE(picture.Loaded());
        for (uint16_t tint : tints) {
            EXPECT_LT(InvertedPairShare(picture, tint), 0.01) << "picture " << id << ", tint " << std::hex << tint;
        }
    }
}

bool IsLamp(uint16_t pixel) {
    for (uint16_t lamp : rival_colours::kLamps) {
        if (pixel == lamp) return true;
    }
    return false;
}

// Every rival shows its tail lamps, and every lamp pixel stays bright under
// every tint of the starting layout: at least 15 % of white's brightness,
// where a pure red lamp falls to under 7 % under the greenest tint.
TEST_F(PictureTest, RivalLampsStayBrightUnderEveryTint) {
    const int32_t floor = Brightness(0xFFFF) * 15 / 100;
    const std::set<uint16_t> tints = StartingTints();
    for (int32_t id : RivalPictures()) {
        SCOPED_TRACE(id);
        DecodedPicture picture(id);
        ASSERT_TRUE(picture.Loaded());
        int32_t lampPixels = 0;
        for (int32_t y = 0; y < picture.Height(); ++y) {
            for (int32_t x = 0; x < picture.Width(); ++x) {
                const uint16_t pixel = picture.At(x, y);
                if (!IsLamp(pixel)) continue;
                ++lampPixels;
                for (uint16_t tint : tints) {
                    ASSERT_GE(Brightness(pixel & tint), floor) << x << "," << y << " tint " << std::hex << tint;
                }
            }
        }
        EXPECT_GE(lampPixels, 2);
    }
}

// The distinct brightness steps among the picture's pixels of the given
// colours after the tint: brightnesses closer than `gap` count as one step.
int32_t BrightnessSteps(const DecodedPicture& picture, const std::vector<uint16_t>& colours, uint16_t tint,
                        int32_t gap) {
    std::set<int32_t> levels;
    for (int32_t y = 0; y < picture.Height(); ++y) {
        for (int32_t x = 0; x < picture.Width(); ++x) {
            const uint16_t pixel = picture.At(x, y);
            if (std::find(colours.begin(), colours.end(), pixel) != colours.end())
                levels.insert(Brightness(pixel & tint));
        }
    }
    int32_t steps = 0;
    int32_t last = -gap;
    for (int32_t level : levels) {
        if (level - last >= gap) ++steps;
        last = level;
    }
    return steps;
}

// Under every tint of the starting layout every rival's body, at every size,
// shows the sun on its edges, its paint and its shade as three steps at
// least 6 % of white's brightness apart, so no tint makes it one flat colour.
TEST_F(PictureTest, RivalBodiesShowThreeStepsUnderEveryTint) {
    const std::vector<uint16_t> body(std::begin(rival_colours::kBody), std::end(rival_colours::kBody));
    const int32_t gap = Brightness(0xFFFF) * 6 / 100;
    const std::set<uint16_t> tints = StartingTints();
    for (int32_t id : RivalPictures()) {
        DecodedPicture picture(id);
        ASSERT_TRUE(picture.Loaded());
        for (uint16_t tint : tints) {
            EXPECT_GE(BrightnessSteps(picture, body, tint, gap), 3)
                << "picture " << id << ", tint " << std::hex << tint;
        }
    }
}

// The lamps sit in the black light bar: some row runs from a lamp through
// the bar to the other lamp, and under every tint each lamp pixel is at
// least twice as bright as the bar and brighter by 12 % of white.
TEST_F(PictureTest, RivalLampsShineInTheBlackBarUnderEveryTint) {
    const uint16_t bar = rival_colours::kOutline;
    const std::set<uint16_t> tints = StartingTints();
    for (int32_t id : RivalPictures()) {
        SCOPED_TRACE(id);
        DecodedPicture picture(id);
        ASSERT_TRUE(picture.Loaded());
        bool barBetweenLamps = false;
        for (int32_t y = 0; y < picture.Height(); ++y) {
            int32_t first = picture.Width();
            int32_t last = -1;
            for (int32_t x = 0; x < picture.Width(); ++x) {
                if (!IsLamp(picture.At(x, y))) continue;
                first = std::min(first, x);
                last = x;
                for (uint16_t tint : tints) {
                    const int32_t lamp = Brightness(picture.At(x, y) & tint);
                    const int32_t dark = Brightness(bar & tint);
                    EXPECT_GE(lamp, 2 * dark) << x << "," << y << " tint " << std::hex << tint;
                    EXPECT_GE(lamp - dark, Brightness(0xFFFF) * 12 / 100)
                        << x << "," << y << " tint " << std::hex << tint;
                }
            }
            int32_t barPixels = 0;
            for (int32_t x = first + 1; x < last; ++x) barPixels += picture.At(x, y) == bar ? 1 : 0;
            if (barPixels * 2 >= last - first - 1 && barPixels > 0) barBetweenLamps = true;
        }
        EXPECT_TRUE(barBetweenLamps);
    }
}

// Every rival picture from 14 pixels wide stands on its shadow: the bottom
// row is every other pixel black, from end to end, so the road shows
// through it and the car in front of another stands on its own shadow.
TEST_F(PictureTest, RivalsFromFourteenPixelsWideStandOnAShadow) {
    for (int32_t id : RivalPictures()) {
        SCOPED_TRACE(id);
        DecodedPicture picture(id);
        ASSERT_TRUE(picture.Loaded());
        if (picture.Width() < 14) continue;
        const int32_t y = picture.Height() - 1;
        for (int32_t x = 1; x + 2 < picture.Width(); ++x) {
            const std::set<uint16_t> pair = {picture.At(x, y), picture.At(x + 1, y)};
            EXPECT_EQ(pair, (std::set<uint16_t>{rival_colours::kOutline, KeyColour})) << x;
        }
    }
}

// The fraction of pixels where a and the mirror image of b differ.
double MirrorMismatch(const DecodedPicture& a, const DecodedPicture& b) {
    int32_t differing = 0;
    for (int32_t y = 0; y < a.Height(); ++y) {
        for (int32_t x = 0; x < a.Width(); ++x) {
            if (a.At(x, y) != b.At(a.Width() - 1 - x, y)) ++differing;
        }
    }
    return static_cast<double>(differing) / (a.Width() * a.Height());
}

TEST_F(PictureTest, LeftChevronsMirrorTheRightOnesAndRivalViewsMirrorEachOther) {
    struct Pair {
        int32_t a;
        int32_t b;
    };
    const Pair pairs[] = {{178, 189}, {183, 194}, {188, 199}, {139, 140}, {136, 137}, {133, 134}, {127, 128}};
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.a);
        DecodedPicture a(pair.a);
        DecodedPicture b(pair.b);
        ASSERT_TRUE(a.Loaded() && b.Loaded());
        EXPECT_EQ(MirrorMismatch(a, b), 0.0);
    }
}

// The chevron boards set by hand (32 pixels wide and less) draw their
// strokes two pixels thick at least: no pixel meets its own colour only at a
// corner, which reads as a checkerboard rather than as chevrons.
TEST_F(PictureTest, SmallChevronsHaveNoPixelJoinedOnlyAtACorner) {
    for (int32_t id : StripPictures(kChevronRight, 4)) {
        SCOPED_TRACE(id);
        DecodedPicture picture(id);
        ASSERT_TRUE(picture.Loaded());
        auto same = [&picture](int32_t x, int32_t y, uint16_t colour) {
            return x >= 0 && x < picture.Width() && y >= 0 && y < picture.Height() && picture.At(x, y) == colour;
        };
        for (int32_t y = 0; y < picture.Height(); ++y) {
            for (int32_t x = 0; x < picture.Width(); ++x) {
                const uint16_t c = picture.At(x, y);
                const bool side = same(x - 1, y, c) || same(x + 1, y, c) || same(x, y - 1, c) || same(x, y + 1, c);
                const bool corner =
                    same(x - 1, y - 1, c) || same(x + 1, y - 1, c) || same(x - 1, y + 1, c) || same(x + 1, y + 1, c);
                EXPECT_TRUE(side || !corner) << x << "," << y;
            }
        }
    }
}

// The billboards carry their brand down to 35 pixels wide, where whole-pixel
// capitals still fit: some row crosses six white letters or more. Below that
// they show no lettering and no white bar in its place: every white pixel is
// the rim, beside the board's dark outline.
TEST_F(PictureTest, BillboardsCarryTheBrandWhileCapitalsFitAndNoBarBelow) {
    for (int32_t id : StripPictures(kBillboard, 0)) {
        SCOPED_TRACE(id);
        DecodedPicture picture(id);
        ASSERT_TRUE(picture.Loaded());
        const uint16_t outline = picture.At(1, 0);
        auto edge = [&](int32_t x, int32_t y) {
            return x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height() || picture.At(x, y) == outline ||
                   picture.At(x, y) == KeyColour;
        };
        auto white = [&](int32_t x, int32_t y) {
            const uint16_t pixel = picture.At(x, y);
            return pixel != KeyColour && ((pixel >> 11) & 31) >= 28 && ((pixel >> 5) & 63) >= 56 && (pixel & 31) >= 28;
        };
        int32_t mostLetters = 0;
        for (int32_t y = 0; y < picture.Height(); ++y) {
            int32_t runs = 0;
            for (int32_t x = 0; x < picture.Width(); ++x) {
                if (white(x, y) && (x == 0 || !white(x - 1, y))) ++runs;
                if (white(x, y) && picture.Width() < 35) {
                    EXPECT_TRUE(edge(x - 1, y) || edge(x + 1, y) || edge(x, y - 1) || edge(x, y + 1)) << x << "," << y;
                }
            }
            mostLetters = std::max(mostLetters, runs - 2);
        }
        if (picture.Width() >= 35) {
            EXPECT_GE(mostLetters, 6);
        }
    }
}

TEST_F(PictureTest, PlayerCarFramesDifferBySteeringAndByWheelAnimation) {
    // Slot order: set 0 hard left .. hard right, then set 1.
    const int32_t slots[10] = {110, 108, 105, 112, 114, 111, 109, 106, 113, 107};
    for (int32_t i = 0; i < 10; ++i) {
        for (int32_t j = i + 1; j < 10; ++j) {
            SCOPED_TRACE(testing::Message() << slots[i] << " " << slots[j]);
            DecodedPicture a(slots[i]);
            DecodedPicture b(slots[j]);
            ASSERT_TRUE(a.Loaded() && b.Loaded());
            int32_t differing = 0;
            for (int32_t y = 0; y < a.Height(); ++y) {
                for (int32_t x = 0; x < a.Width(); ++x) differing += a.At(x, y) != b.At(x, y) ? 1 : 0;
            }
            EXPECT_GT(differing, 20);
        }
    }
}

TEST_F(PictureTest, PanoramaJoinsItselfAtTheSeam) {
    DecodedPicture panorama(102);
    ASSERT_TRUE(panorama.Loaded());
    ASSERT_EQ(panorama.Width(), 640);
    // Across the seam the picture changes no more than between the most
    // different pair of neighbouring columns inside it.
    int64_t seam = 0;
    int64_t worstInside = 0;
    for (int32_t x = 0; x + 1 < panorama.Width(); ++x) {
        int64_t step = 0;
        for (int32_t y = 0; y < panorama.Height(); ++y)
            step += ChannelDistance(panorama.At(x, y), panorama.At(x + 1, y));
        worstInside = std::max(worstInside, step);
    }
    for (int32_t y = 0; y < panorama.Height(); ++y) {
        const int32_t d = ChannelDistance(panorama.At(639, y), panorama.At(0, y));
        EXPECT_LE(d, 24) << "row " << y;
        seam += d;
    }
    EXPECT_LE(seam, worstInside);
}

// The road's verge below the horizon is light or dark by turns, so the
// panorama's bottom rows sit between its two greens, close to both.
TEST_F(PictureTest, PanoramaBottomRowsLieBetweenTheVergeGreens) {
    DecodedPicture panorama(102);
    ASSERT_TRUE(panorama.Loaded());
    for (int32_t y = panorama.Height() - 2; y < panorama.Height(); ++y) {
        for (int32_t x = 0; x < panorama.Width(); ++x) {
            const uint16_t pixel = panorama.At(x, y);
            const int32_t toVerge = std::max(ChannelDistance(pixel, kVergeDark), ChannelDistance(pixel, kVergeLight));
            ASSERT_LE(toVerge, 4) << x << "," << y << " " << std::hex << pixel;
        }
    }
}

}  // namespace
