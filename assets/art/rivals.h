#pragma once
// The rivals' car: one light design that the game colours with each
// rival's tint mask. View 0: the rival well to the right of the player,
// seen a little from its left so that its left flank shows; view 1 straight
// from behind; view 2 the mirror of view 0, which the picture generator
// makes by mirroring view 0.
#include <cairo.h>

#include <cstdint>

#include "assets/pic/pic_writer.h"

// View 0 or 1.
void DrawRival(cairo_t* cr, int32_t width, int32_t height, int32_t view);

// Moves every drawn pixel to the nearest of the rivals' colours
// (assets/art/rival_colours.h), whose channel levels nest so that ANDing a
// tint keeps their brightness order: the shading still reads under the tint.
void SnapToRivalColours(PicPicture& picture);
