// Placeholder until the graphics core lands.
#include "gfx/pic_decoder.h"

bool LoadPicture(Image&, int32_t) { return false; }
bool LoadSpriteStrip(SpriteStrip&, int32_t, int32_t) { return false; }
