#pragma once
// The BackBuffer (GameGlobals::backBuffer, bufferWidth x bufferHeight RGB565
// pixels) and the primitives that draw into it.
#include <cstdint>

#include "gfx/image.h"

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;   // exclusive
    int32_t bottom = 0;  // exclusive
};

// Clips a whole picture placed with its top-left corner at (x, y) to the
// BackBuffer; true when something remains to draw.
bool ClipToBuffer(Rect& rect, int32_t& x, int32_t& y);

void CopyBlit(const Image& image, const Rect& rect, int32_t x, int32_t y);
void KeyedBlit(const Image& image, const Rect& rect, int32_t x, int32_t y);
void TintedKeyedBlit(const Image& image, const Rect& rect, int32_t x, int32_t y, uint16_t tint);
void FillRect(const Rect& rect, uint16_t colour);

// Copies the finished frame to the display, turned onto the portrait display.
void PresentFrame();
