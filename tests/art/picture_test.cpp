// Every picture of the game: its size, its colour key, how it stands in its
// frame, and what the drawing code relies on (tintable rivals, mirrored
// views, the panorama's seam and horizon).
#include <gtest/gtest.h>

#include <map>

#include "assets/art/picture_table.h"
#include "gfx/image.h"
#include "tests/art/decoded_picture.h"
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

// The rivals are tinted by ANDing a mask into every pixel, so the body must
// be near white for each tint to show: the body, a good part of every rival
// picture, is light in all three channels.
TEST_F(PictureTest, RivalBodiesAreLightEnoughToTakeEveryTint) {
    const int32_t rivals[] = {118, 119, 120, 121, 122, 123, 124, 125, 126, 139, 117, 140,
                              136, 138, 137, 133, 135, 134, 127, 129, 128};
    for (int32_t id : rivals) {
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
        for (int32_t y = 0; y < panorama.Height(); ++y) step += ChannelDistance(panorama.At(x, y), panorama.At(x + 1, y));
        worstInside = std::max(worstInside, step);
    }
    for (int32_t y = 0; y < panorama.Height(); ++y) {
        const int32_t d = ChannelDistance(panorama.At(639, y), panorama.At(0, y));
        EXPECT_LE(d, 24) << "row " << y;
        seam += d;
    }
    EXPECT_LE(seam, worstInside);
}

TEST_F(PictureTest, PanoramaBottomRowsAreVergeGreen) {
    DecodedPicture panorama(102);
    ASSERT_TRUE(panorama.Loaded());
    for (int32_t y = panorama.Height() - 2; y < panorama.Height(); ++y) {
        for (int32_t x = 0; x < panorama.Width(); ++x) {
            const uint16_t pixel = panorama.At(x, y);
            const int32_t toVerge = std::min(ChannelDistance(pixel, kVergeDark),
                                             ChannelDistance(pixel, kVergeLight));
            ASSERT_LE(toVerge, 4) << x << "," << y << " " << std::hex << pixel;
        }
    }
}

}  // namespace
