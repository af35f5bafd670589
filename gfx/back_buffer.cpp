// Placeholder until the graphics core lands.
#include "gfx/back_buffer.h"

// False tells the caller that nothing remains to draw; rect, x and y stay as they were.
bool ClipToBuffer(Rect&, int32_t&, int32_t&) { return false; }
void CopyBlit(const Image&, const Rect&, int32_t, int32_t) {}
void KeyedBlit(const Image&, const Rect&, int32_t, int32_t) {}
void TintedKeyedBlit(const Image&, const Rect&, int32_t, int32_t, uint16_t) {}
void FillRect(const Rect&, uint16_t) {}
void PresentFrame() {}
