// Placeholder until the graphics core lands.
#include "gfx/image.h"

void ReleaseImage(Image&) {}
void ReleaseSpriteStrip(SpriteStrip&) {}
