#pragma once
// Cars seen from behind: one drawing shared by the player's red sports car
// and the rivals' light car, turned a little so that one flank shows.
#include <cairo.h>

#include <cstdint>

#include "assets/art/palette.h"

struct CarLook {
    Rgb bodyTop;     // paint in full light (top of the body)
    Rgb bodyBottom;  // paint in shade (lower body)
    Rgb flank;       // the flank turned away from the light
    bool rearWing;   // a tall rear wing on struts; otherwise a lip spoiler
    bool lightBar;   // a dark bar across the tail joining the lamps
    // Lamps, glass, plate and chrome in the rivals' colours
    // (assets/art/rival_colours.h), which keep reading as such when the
    // game ANDs a tint into every pixel.
    bool tintable;
};

// Draws a car filling width x height with its tyres on the bottom row.
// turn from -1 to 1: negative shows the left flank (the car yawed left or
// seen from its left), positive the right flank. wheelSteer from -1 to 1
// turns the front wheels. treadPhase 0 or 1 moves the tread blocks by half
// a block, so alternating the two frames makes the wheels roll.
void DrawCar(cairo_t* cr, double width, double height, const CarLook& look, double turn, double wheelSteer,
             int32_t treadPhase);

// The player's car: steering frame 0 (hard left) to 4 (hard right), animation set 0 or 1.
void DrawPlayerCar(cairo_t* cr, double width, double height, int32_t steeringFrame, int32_t animationSet);
