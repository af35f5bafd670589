// Release of decoded pictures. The pixels come from malloc (see LoadPicture),
// the strip's array from new[].
#include "gfx/image.h"

#include <cstdlib>

void ReleaseImage(Image& image) {
    if (image.pixels != nullptr) std::free(image.pixels);
}

void ReleaseSpriteStrip(SpriteStrip& strip) {
    if (strip.images == nullptr) return;
    for (int32_t i = strip.count - 1; i >= 0; --i) ReleaseImage(strip.images[i]);
    delete[] strip.images;
}
