// The player's car: loading its ten pictures and drawing the right one.
#include <gtest/gtest.h>

#include "cars/player_drawing.h"
#include "tests/support/cars_fixture.h"
#include "tests/support/resources_without.h"

namespace {

// Checks what LoadPlayerCar fills in, then which picture DrawPlayerCar puts in the buffer and
// where. The drawing tests give each slot a flat colour of its own, so a single pixel read back
// tells which slot was drawn. The slide picks one of five steering frames, the position picks one
// of two sets, and globals.frameParity decides whether a shaking car is drawn a row lower. Every
// draw flips that parity, so the number of draws a test makes matters.
class PlayerCarTest : public CarsFixture {
protected:
    // Slot s is a 76 x 40 picture of colour 0x0100 + s, with one key-coloured
    // pixel in its top-left corner.
    void GiveSlotColours() {
        for (int32_t slot = 0; slot < kPlayerFrames; ++slot) {
            car->frames[slot] = SolidImage(76, 40, SlotColour(slot));
            car->frames[slot].pixels[0] = KeyColour;
        }
        // These tests do not call LoadPlayerCar, so the rectangle and the screen position it would
        // set are given here.
        car->drawRect = Rect{0, 0, 76, 40};
        car->screenX = 122;
        car->screenY = 180;
    }
    static uint16_t SlotColour(int32_t slot) { return static_cast<uint16_t>(0x0100 + slot); }

    // The slot drawn by one DrawPlayerCar, read at the picture's centre.
    int32_t DrawnSlot() {
        ClearBuffer(0);
        DrawPlayerCar(*car);
        // The centre stays inside the picture even when it is drawn a row lower, so the shake
        // cannot change the answer.
        return Pixel(122 + 38, 180 + 20) - 0x0100;
    }
    // The rows the picture was drawn down by (0 or 1).
    int32_t DrawnOffset() {
        ClearBuffer(0);
        DrawPlayerCar(*car);
        // Column 122 would read as background in the picture's first row because of the
        // key-coloured corner, so the next column is used. Slot colours are never 0, the colour
        // the buffer was cleared to.
        if (Pixel(122 + 1, 180) != 0) return 0;
        if (Pixel(122 + 1, 181) != 0) return 1;
        return -1;
    }
};

TEST_F(PlayerCarTest, LoadingPlacesTheCarCentredTwentyRowsAboveTheBottom) {
    ASSERT_TRUE(LoadPlayerCar(*car));
    for (const Image& frame : car->frames) {
        EXPECT_EQ(frame.width, 76);
        EXPECT_EQ(frame.height, 40);
        EXPECT_NE(frame.pixels, nullptr);
    }
    EXPECT_EQ(car->drawRect.left, 0);
    EXPECT_EQ(car->drawRect.top, 0);
    EXPECT_EQ(car->drawRect.right, 76);
    EXPECT_EQ(car->drawRect.bottom, 40);
    // The margins are equal for a width of 320: 122 + 76 + 122. Down the screen, 180 + 40 + 20
    // makes 240.
    EXPECT_EQ(car->screenX, 122);
    EXPECT_EQ(car->screenY, 180);
    EXPECT_EQ(car->position, 0u);
    EXPECT_EQ(car->speed, 0);
    EXPECT_EQ(car->carsAhead, 0);
    ReleasePlayerCar(*car);
}

TEST_F(PlayerCarTest, AMissingPictureStillLoadsTheOtherNineAndReportsFailure) {
    ResourcesWithout missing("PIC", 105);
    EXPECT_FALSE(LoadPlayerCar(*car));
    for (int32_t slot = 0; slot < kPlayerFrames; ++slot) {
        SCOPED_TRACE(slot);
        // Picture 105 belongs to slot 2. The comparison works both ways: that slot must be empty
        // and every other slot filled.
        EXPECT_EQ(car->frames[slot].pixels == nullptr, slot == 2);
    }
    EXPECT_EQ(car->screenX, 0);
    EXPECT_EQ(car->screenY, 0);
    EXPECT_EQ(car->drawRect.right, 0);
    // The nine pictures that did load still have to be released after the failure.
    ReleasePlayerCar(*car);
}

TEST_F(PlayerCarTest, SteeringFrameFollowsTheSlide) {
    struct Case {
        int8_t slide;
        int32_t frame;
    };
    // The frames change between 5 and 6 and between 10 and 11, alike on both sides. The extreme
    // values of the slide stay on the outer frames.
    const Case cases[] = {
        {-128, 0}, {-55, 0}, {-11, 0}, {-10, 1}, {-6, 1}, {-5, 2},  {0, 2},
        {5, 2},    {6, 3},   {10, 3},  {11, 4},  {55, 4}, {127, 4},
    };
    GiveSlotColours();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.slide));
        car->slide = c.slide;
        EXPECT_EQ(DrawnSlot(), c.frame);
    }
}

TEST_F(PlayerCarTest, AnimationSetAlternatesEveryFortyUnitsTravelled) {
    struct Case {
        uint32_t position;
        int32_t set;
    };
    // The set is the position divided by 40, taken odd or even: 79 / 40 = 1 gives set 1 and 80 /
    // 40 = 2 gives set 0. The largest position gives 107374182, which is even.
    const Case cases[] = {
        {0, 0}, {39, 0}, {40, 1}, {79, 1}, {80, 0}, {119, 0}, {120, 1}, {4294967295u, 0},
    };
    GiveSlotColours();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        car->position = c.position;
        car->slide = 11;
        // Each set holds five steering frames, so set 1 with frame 4 is slot 9.
        EXPECT_EQ(DrawnSlot(), 5 * c.set + 4);
        car->slide = -6;
        EXPECT_EQ(DrawnSlot(), 5 * c.set + 1);
    }
}

TEST_F(PlayerCarTest, OffTheRoadAboveSpeedThreeTheCarShakesOnEveryOtherDraw) {
    struct Case {
        int16_t lateral;
        int8_t speed;
        bool shakes;
    };
    // Shaking needs a lateral of at least 227 to either side and a forward speed of at least 4.
    // Rolling back at -15 does not shake the car.
    const Case cases[] = {
        {227, 4, true},  {-227, 4, true},  {300, 38, true},   {226, 38, false}, {-226, 38, false},
        {227, 3, false}, {-300, 0, false}, {227, -15, false}, {0, 38, false},
    };
    GiveSlotColours();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lateral);
        SCOPED_TRACE(static_cast<int>(c.speed));
        car->lateral = c.lateral;
        car->speed = c.speed;
        // The parity is 0 before an odd number of draws since program start.
        ASSERT_EQ(globals.frameParity, 0);
        EXPECT_EQ(DrawnOffset(), c.shakes ? 1 : 0);
        EXPECT_EQ(globals.frameParity, 1);
        // The second draw finds parity 1 and stays in place. It also returns the parity to 0, so
        // the next case starts on a draw that can shake.
        EXPECT_EQ(DrawnOffset(), 0);
        EXPECT_EQ(globals.frameParity, 0);
    }
}

TEST_F(PlayerCarTest, DrawingIsKeyedAndTogglesTheParityOnEveryDraw) {
    GiveSlotColours();
    ClearBuffer(0x1234);
    for (int32_t draw = 1; draw <= 5; ++draw) {
        DrawPlayerCar(*car);
        EXPECT_EQ(globals.frameParity, draw % 2);
    }
    EXPECT_EQ(Pixel(122, 180), 0x1234);  // the key-coloured corner
    EXPECT_EQ(Pixel(123, 180), SlotColour(2));
    EXPECT_EQ(Pixel(122 + 75, 180 + 39), SlotColour(2));
    // The picture covers columns 122 to 197 and rows 180 to 219. This pixel and the next two lie
    // just right of it, just left of it and just below it.
    EXPECT_EQ(Pixel(122 + 76, 180 + 39), 0x1234);
    EXPECT_EQ(Pixel(121, 200), 0x1234);
    EXPECT_EQ(Pixel(150, 220), 0x1234);
}

}  // namespace
