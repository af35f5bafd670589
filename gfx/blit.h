#pragma once
// Copies of a source rectangle of an Image into the BackBuffer, its pixel
// (left, top) landing at (x, y). No clipping: the rectangle lies inside the
// Image and the destination inside the BackBuffer (see ClipToBuffer).
#include <cstdint>

#include "gfx/image.h"
#include "gfx/rect.h"

// Opaque copy, one block per row.
void CopyBlit(const Image& image, const Rect& rect, int32_t x, int32_t y);
// Copy that leaves the BackBuffer unchanged where the source is KeyColour.
void KeyedBlit(const Image& image, const Rect& rect, int32_t x, int32_t y);
// KeyedBlit that writes (source AND tint); the key is tested before the tint.
void TintedKeyedBlit(const Image& image, const Rect& rect, int32_t x, int32_t y, uint16_t tint);
