// Rival drawing: picture by distance and view, placement on the road row,
// clipping and tint.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "cars/rival_behaviour.h"
#include "cars/rival_drawing.h"
#include "gfx/back_buffer.h"
#include "tests/support/cars_fixture.h"
#include "track/projection.h"

namespace {

// Draws rivals into the back buffer and reads pixels back to check picture, place, clipping and
// tint. SetUp gives each sprite slot a solid image of its own colour, so a pixel tells which
// picture was used, and clears the buffer to a colour none of them has. Draw() passes a list of
// rival indices straight to DrawRivals, without UpdateRivals, so rivals stay where PlaceRival put
// them and the test fixes the painting order. Expected places come from Projected() or are written
// out as fixed columns and rows.
constexpr uint16_t kBackground = 0x0841;

class RivalDrawingTest : public CarsFixture {
protected:
    void SetUp() override {
        CarsFixture::SetUp();
        const int32_t distantSizes[kDistantScales][2] = {{6, 3},   {8, 4},   {10, 6},  {12, 7}, {14, 8},
                                                         {18, 10}, {22, 13}, {24, 15}, {30, 18}};
        const int32_t nearSizes[kNearScales][2] = {{44, 22}, {54, 27}, {66, 33}, {76, 40}};
        for (int32_t i = 0; i < kDistantScales; ++i) {
            field->distantSprites[i] = SolidImage(distantSizes[i][0], distantSizes[i][1], DistantColour(i));
        }
        for (int32_t i = 0; i < kNearScales * kNearViews; ++i) {
            // Near pictures are stored scale by scale, with the three views of a scale together:
            // element 10 is scale 3, view 1.
            const int32_t* size = nearSizes[i / kNearViews];
            field->nearSprites[i] = SolidImage(size[0], size[1], NearColour(i));
        }
        car->position = 20000;
        ParkRivals(car->position);
        ClearBuffer(kBackground);
    }
    static uint16_t DistantColour(int32_t element) { return static_cast<uint16_t>(0x2000 + element); }
    static uint16_t NearColour(int32_t element) { return static_cast<uint16_t>(0x3000 + element); }

    // Takes the list by value to append the terminator, so Draw({}) hands over a list holding only
    // that.
    void Draw(std::vector<uint8_t> list) {
        list.push_back(kRivalListEnd);
        DrawRivals(*field, list.data());
    }
    // The row is counted from the road's place on the screen: the tests expect a picture's bottom
    // row at 171 + row - 1, which is 226 for row 56.
    ScreenPoint Projected(int32_t index) const {
        const Rival& rival = field->rivals[index];
        return ProjectToScreen(*track, car->lateral, car->position, rival.position, rival.lateral);
    }
    bool BufferIs(uint16_t value) const {
        for (const uint16_t pixel : buffer) {
            if (pixel != value) return false;
        }
        return true;
    }
};

// The near scale falls from 3 to 0 after 20, 45 and 70 ahead, and 96 is the first distance with a
// distant picture. View 1 holds for offsets up to 105 either way, view 0 is for a rival farther
// right and view 2 for one farther left. A rival 30 ahead at offset 120 gets 2 * 3 + 0 = element
// 6.
TEST_F(RivalDrawingTest, PictureByDistanceAndNearViewBySidewaysOffsetFromThePlayer) {
    struct Case {
        int32_t ahead;
        int32_t dx;
        bool near;
        int32_t element;
    };
    const Case cases[] = {
        {-10, 0, true, 10},  {0, 0, true, 10},     {20, 0, true, 10},   {21, 0, true, 7},   {45, 0, true, 7},
        {46, 0, true, 4},    {70, 0, true, 4},     {71, 0, true, 1},    {95, 0, true, 1},   {96, 0, false, 8},
        {120, 0, false, 8},  {121, 0, false, 7},   {295, 0, false, 1},  {296, 0, false, 0}, {320, 0, false, 0},
        {96, 150, false, 8}, {96, -150, false, 8}, {0, 105, true, 10},  {0, 106, true, 9},  {0, -105, true, 10},
        {0, -106, true, 11}, {80, 106, true, 0},   {80, -106, true, 2}, {30, 120, true, 6}, {50, -120, true, 5},
    };
    // Not 0, so that the view has to come from the offset and not from the rival's own place:
    // offset 105 is lateral 125 here and must still give view 1.
    car->lateral = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ahead);
        SCOPED_TRACE(c.dx);
        ClearBuffer(kBackground);
        PlaceRival(4, c.ahead, static_cast<int16_t>(car->lateral + c.dx));
        field->rivals[4].tint = 0xFFFF;
        Draw({4});

        const Image& picture = c.near ? field->nearSprites[c.element] : field->distantSprites[c.element];
        const uint16_t colour = c.near ? NearColour(c.element) : DistantColour(c.element);
        const ScreenPoint point = Projected(4);
        // An even width reaches one column further left than right: 30 wide covers column - 15 to
        // column + 14. The top and bottom rows both belong to the picture, so 40 rows ending at
        // 226 begin at 187.
        const int32_t left = point.column - picture.width / 2;
        const int32_t bottom = 171 + point.row - 1;
        const int32_t top = bottom - picture.height + 1;
        EXPECT_EQ(Pixel(point.column, bottom), colour);
        EXPECT_EQ(Pixel(left, top), colour);
        EXPECT_EQ(Pixel(left + picture.width - 1, bottom), colour);
        EXPECT_EQ(Pixel(left - 1, bottom), kBackground);
        EXPECT_EQ(Pixel(left + picture.width, bottom), kBackground);
        EXPECT_EQ(Pixel(point.column, top - 1), kBackground);
        if (bottom + 1 < 240) {
            EXPECT_EQ(Pixel(point.column, bottom + 1), kBackground);
        }
    }
}

TEST_F(RivalDrawingTest, AlongsideRivalsAreAlwaysDrawnAtTheSizeOfThePlayersCar) {
    for (const int32_t ahead : {-10, -3, 0, 7, 10}) {
        SCOPED_TRACE(ahead);
        ClearBuffer(kBackground);
        PlaceRival(0, ahead, 0);
        Draw({0});
        // 76 x 40, centred on column 160, standing on its road row.
        const int32_t bottom = 171 + Projected(0).row - 1;
        EXPECT_EQ(Pixel(160 - 38, bottom), NearColour(10));
        EXPECT_EQ(Pixel(160 + 37, bottom - 39), NearColour(10));
        EXPECT_EQ(Pixel(160 - 39, bottom), kBackground);
        EXPECT_EQ(Pixel(160 + 38, bottom), kBackground);
        EXPECT_EQ(Pixel(160, bottom - 40), kBackground);
        EXPECT_EQ(Pixel(160, bottom + 1), kBackground);
    }
    // Level with or behind the player the bottom edge is screen row 226.
    PlaceRival(0, -4, 0);
    ClearBuffer(kBackground);
    Draw({0});
    // A fixed row, unlike those in the loop, which follow whatever the projection returns.
    EXPECT_EQ(Pixel(160, 226), NearColour(10));
    EXPECT_EQ(Pixel(160, 227), kBackground);
}

TEST_F(RivalDrawingTest, AnEmptyListDrawsNothing) {
    PlaceRival(0, 50, 0);
    Draw({});
    EXPECT_TRUE(BufferIs(kBackground));
}

TEST_F(RivalDrawingTest, RivalsAreClippedAtTheFrameEdgesAndTheNextStartsFromTheWholePicture) {
    PlaceRival(1, 0, -190);  // column -30: columns 0..7 visible
    PlaceRival(2, 0, 0);
    PlaceRival(3, 0, 190);  // column 350: columns 312..319 visible
    PlaceRival(5, 0, 300);  // wholly to the right: skipped
    field->rivals[2].tint = 0x07FF;
    // Rival 1 covers columns -68 to 7 and loses its left part. If that cut were carried over to
    // rival 2, it would come out narrower than its columns 122 to 197.
    Draw({1, 2, 3, 5});

    EXPECT_EQ(Pixel(0, 200), NearColour(11));
    EXPECT_EQ(Pixel(7, 200), NearColour(11));
    EXPECT_EQ(Pixel(8, 200), kBackground);
    EXPECT_EQ(Pixel(122, 200), NearColour(10) & 0x07FF);
    EXPECT_EQ(Pixel(197, 187), NearColour(10) & 0x07FF);
    EXPECT_EQ(Pixel(121, 200), kBackground);
    EXPECT_EQ(Pixel(198, 200), kBackground);
    EXPECT_EQ(Pixel(311, 200), kBackground);
    EXPECT_EQ(Pixel(312, 200), NearColour(9));
    EXPECT_EQ(Pixel(319, 226), NearColour(9));
    EXPECT_EQ(Pixel(319, 186), kBackground);
    EXPECT_EQ(Pixel(0, 186), kBackground);
    EXPECT_EQ(Pixel(0, 227), kBackground);

    ClearBuffer(kBackground);
    // Alone on a cleared buffer, a stray pixel of rival 5 shows wherever it lands, even in places
    // not sampled above.
    Draw({5});
    EXPECT_TRUE(BufferIs(kBackground));
}

TEST_F(RivalDrawingTest, LaterEntriesPaintOverEarlierOnes) {
    PlaceRival(6, 0, 0);
    PlaceRival(7, 5, 0);
    field->rivals[6].tint = 0xF800;
    field->rivals[7].tint = 0x001F;
    // Both rivals use element 10 and overlap at the pixel read. Its colour 0x300A gives 0x000A
    // under tint 0x001F and 0x3000 under 0xF800, which shows who came last. The order is the
    // list's: drawing does not sort by distance.
    Draw({6, 7});
    EXPECT_EQ(Pixel(160, 210), NearColour(10) & 0x001F);
    ClearBuffer(kBackground);
    Draw({7, 6});
    EXPECT_EQ(Pixel(160, 210), NearColour(10) & 0xF800);
}

TEST_F(RivalDrawingTest, TiedRivalsArePaintedLowerIndexFirstSoTheHigherIndexIsOnTop) {
    // Rivals 9 and 22 stand at the same place, one tinted to its red, the
    // other to its blue: whichever is painted last is the one seen.
    PlaceRival(9, 60, 0);
    PlaceRival(22, 60, 0);
    field->rivals[9].tint = 0xF800;
    field->rivals[22].tint = 0x001F;
    UpdateRivals(*field);
    ASSERT_EQ(field->aheadList[0], 9);
    ASSERT_EQ(field->aheadList[1], 22);
    ASSERT_EQ(field->aheadList[2], kRivalListEnd);
    DrawRivals(*field, field->aheadList);
    const ScreenPoint point = Projected(22);
    EXPECT_EQ(Pixel(point.column, 171 + point.row - 1), NearColour(4) & 0x001F);

    // The sort gives that order whatever order it is handed.
    uint8_t list[] = {22, 9, kRivalListEnd};
    // qsort promises no order for elements that compare equal, so at equal distances the
    // comparison itself has to decide by index.
    std::qsort(list, 2, sizeof list[0], CompareRivalDepth);
    EXPECT_EQ(list[0], 9);
    EXPECT_EQ(list[1], 22);
}

TEST_F(RivalDrawingTest, TintFFFFDrawsExactlyWhatAnUntintedKeyedBlitDraws) {
    // A picture with transparent pixels in a pattern and colours of every bit.
    Image picture = SolidImage(76, 40, 0);
    for (int32_t i = 0; i < 76 * 40; ++i) {
        // 76 is one less than a multiple of 7, so the transparent pixels shift by one column from
        // row to row. The product wraps at 32 bits and its upper half is the colour: 0x9E37 for i
        // = 1.
        picture.pixels[i] = (i % 7 == 0) ? KeyColour : static_cast<uint16_t>(i * 2654435761u >> 16);
    }
    for (Image& image : field->nearSprites) image = picture;
    PlaceRival(0, 0, 40);
    field->rivals[0].tint = 0xFFFF;
    Draw({0});
    const std::vector<uint16_t> tinted = buffer;

    ClearBuffer(kBackground);
    KeyedBlit(picture, Rect{0, 0, 76, 40}, 160 + 40 - 38, 227 - 40);
    EXPECT_EQ(tinted, buffer);

    // Any other tint only clears bits: only red survives 0xF800.
    ClearBuffer(kBackground);
    field->rivals[0].tint = 0xF800;
    Draw({0});
    for (int32_t y = 187; y < 227; ++y) {
        for (int32_t x = 162; x < 238; ++x) {
            const uint16_t source = picture.pixels[(y - 187) * 76 + (x - 162)];
            // Transparency goes by the source colour, before the tint masks it. A drawn 0x9E37
            // becomes 0x9800.
            const uint16_t expected = source == KeyColour ? kBackground : static_cast<uint16_t>(source & 0xF800);
            ASSERT_EQ(Pixel(x, y), expected);
        }
    }
}

}  // namespace
