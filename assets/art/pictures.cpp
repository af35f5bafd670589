/*
 * Turns one table entry into finished pixels. RenderPicture creates a canvas of the entry's size,
 * and DrawById searches the id lists for the routine, frame and view to draw. For a picture that
 * mirrors another, MirroredFrom names the source, which is drawn on a second canvas and painted
 * across flipped. Rival pictures get a last pass that limits their colours.
 */
#include "assets/art/pictures.h"

#include "assets/art/canvas.h"
#include "assets/art/cars.h"
#include "assets/art/hud.h"
#include "assets/art/panorama.h"
#include "assets/art/rivals.h"
#include "assets/art/scenery.h"
#include "assets/art/title.h"
#include "core/resource_ids.h"

namespace {

// The scenery kind whose strip holds the picture, or -1.
int32_t SceneryKindOf(int32_t id) {
    for (int32_t kind = 0; kind < kSceneryKinds; ++kind) {
        const SceneryStripPictures& strip = kSceneryStripPictures[kind];
        if (id >= strip.firstId && id < strip.firstId + strip.count) return kind;
    }
    return -1;
}

// Pictures that are the exact mirror image of another: the rivals' view 2
// of view 0, the left-pointing chevrons of the right-pointing ones.
int32_t MirroredFrom(int32_t id) {
    for (int32_t size = 0; size < kNearScales; ++size) {
        // The ids lie size by size, so element 5 (size 1, view 2) yields element 3, its view 0.
        if (kNearPictureIds[kNearViews * size + 2] == id) return kNearPictureIds[kNearViews * size];
    }
    if (SceneryKindOf(id) == kChevronLeft) {
        return id - kSceneryStripPictures[kChevronLeft].firstId + kSceneryStripPictures[kChevronRight].firstId;
    }
    // Zero means no source, so a picture that others mirror must not have id 0.
    return 0;
}

bool IsRival(int32_t id) {
    for (const int32_t nearId : kNearPictureIds) {
        if (nearId == id) return true;
    }
    for (const int32_t distantId : kDistantPictureIds) {
        if (distantId == id) return true;
    }
    return false;
}

// Mirrored ids must be resolved before this call: a left-pointing chevron matches no branch and
// draws nothing, and a rival's view 2 would come out as seen straight from behind.
void DrawById(cairo_t* cr, const PictureEntry& entry) {
    const int32_t id = entry.id;
    const int32_t w = entry.width;
    const int32_t h = entry.height;
    for (int32_t slot = 0; slot < kPlayerFrames; ++slot) {
        if (kPlayerPictureIds[slot] == id) {
            // With five steering frames, slot 7 is frame 2 of animation set 1.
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
    for (const int32_t distantId : kDistantPictureIds) {
        if (distantId == id) {
            DrawRival(cr, w, h, 1);
            return;
        }
    }
    const int32_t kind = SceneryKindOf(id);
    if (kind == kWindBoard)
        DrawWindBoard(cr, w, h);
    else if (kind == kBillboard)
        DrawBillboard(cr, w, h);
    else if (kind == kTree)
        DrawTree(cr, w, h);
    else if (kind == kChevronRight)
        DrawChevronSign(cr, w, h);
    else if (id == kTitlePicture)
        DrawTitle(cr);
    else if (id == kPanoramaPicture)
        DrawPanorama(cr);
    else if (id == kHudPanelPicture)
        DrawHudPanel(cr);
    else if (id == kFontPicture)
        DrawDigitStrip(cr);
    else if (id == kDashboardPicture)
        DrawBottomStrip(cr);
    else if (id == kGaugePicture)
        DrawGauge(cr);
}

}  // namespace

PicPicture RenderPicture(const PictureEntry& entry) {
    Canvas canvas = CreateCanvas(entry.width, entry.height);
    const int32_t original = MirroredFrom(entry.id);
    if (original != 0) {
        Canvas unmirrored = CreateCanvas(entry.width, entry.height);
        DrawById(unmirrored.cr, PictureEntry{original, entry.width, entry.height, entry.keyed});
        // Translating before the flip sends x to width - x, so column 0 lands in the last column.
        cairo_translate(canvas.cr, entry.width, 0.0);
        cairo_scale(canvas.cr, -1.0, 1.0);
        cairo_set_source_surface(canvas.cr, unmirrored.surface, 0.0, 0.0);
        // The filter belongs to the source pattern, so it follows the source call; nearest keeps
        // neighbouring pixels from blending.
        cairo_pattern_set_filter(cairo_get_source(canvas.cr), CAIRO_FILTER_NEAREST);
        cairo_paint(canvas.cr);
        DestroyCanvas(unmirrored);
    } else {
        DrawById(canvas.cr, entry);
    }
    PicPicture picture = CanvasToPicture(canvas, entry.keyed);
    DestroyCanvas(canvas);
    // This needs the converted picture, because it skips transparent pixels by their key colour
    // bytes.
    if (IsRival(entry.id)) SnapToRivalColours(picture);
    return picture;
}
