#include "assets/art/pictures.h"

#include "assets/art/canvas.h"
#include "assets/art/cars.h"
#include "assets/art/hud.h"
#include "assets/art/panorama.h"
#include "assets/art/rivals.h"
#include "assets/art/scenery.h"
#include "assets/art/title.h"
#include "cars/player_car.h"
#include "cars/rival_field.h"

namespace {

// Pictures that are the exact mirror image of another: the rivals' view 2
// of view 0, the left-pointing chevrons of the right-pointing ones.
int32_t MirroredFrom(int32_t id) {
    for (int32_t size = 0; size < kNearScales; ++size) {
        if (kNearPictureIds[kNearViews * size + 2] == id) return kNearPictureIds[kNearViews * size];
    }
    if (id >= 189 && id <= 199) return id - 11;
    return 0;
}

void DrawById(cairo_t* cr, const PictureEntry& entry) {
    const int32_t id = entry.id;
    const int32_t w = entry.width;
    const int32_t h = entry.height;
    for (int32_t slot = 0; slot < kPlayerFrames; ++slot) {
        if (kPlayerPictureIds[slot] == id) {
            DrawPlayerCar(cr, w, h, slot % kSteeringFrames, slot / kSteeringFrames);
            return;
        }
    }
    for (int32_t element = 0; element < kNearScales * kNearViews; ++element) {
        if (kNearPictureIds[element] == id) {
            DrawRival(cr, w, h, element % kNearViews);
            return;
        }
    }
    if (id >= 118 && id <= 126) DrawRival(cr, w, h, 1);
    else if (id >= 144 && id <= 154) DrawWindBoard(cr, w, h);
    else if (id >= 155 && id <= 167) DrawTree(cr, w, h);
    else if (id >= 168 && id <= 177) DrawBillboard(cr, w, h);
    else if (id >= 178 && id <= 188) DrawChevronSign(cr, w, h);
    else if (id == 201) DrawTitle(cr);
    else if (id == 102) DrawPanorama(cr);
    else if (id == 141) DrawHudPanel(cr);
    else if (id == 142) DrawDigitStrip(cr);
    else if (id == 115) DrawBottomStrip(cr);
    else if (id == 116) DrawGauge(cr);
}

}  // namespace

PicPicture RenderPicture(const PictureEntry& entry) {
    Canvas canvas = CreateCanvas(entry.width, entry.height);
    const int32_t original = MirroredFrom(entry.id);
    if (original != 0) {
        Canvas unmirrored = CreateCanvas(entry.width, entry.height);
        DrawById(unmirrored.cr, PictureEntry{original, entry.width, entry.height, entry.keyed});
        cairo_translate(canvas.cr, entry.width, 0.0);
        cairo_scale(canvas.cr, -1.0, 1.0);
        cairo_set_source_surface(canvas.cr, unmirrored.surface, 0.0, 0.0);
        cairo_pattern_set_filter(cairo_get_source(canvas.cr), CAIRO_FILTER_NEAREST);
        cairo_paint(canvas.cr);
        DestroyCanvas(unmirrored);
    } else {
        DrawById(canvas.cr, entry);
    }
    PicPicture picture = CanvasToPicture(canvas, entry.keyed);
    DestroyCanvas(canvas);
    return picture;
}
