/*
 * Drawing goes through a cairo context over a 32-bit image surface, and the finished pixels are
 * then read back as packed RGB. CreateCanvas hands out raw cairo handles that the caller must
 * release with DestroyCanvas; a copied Canvas shares them. The shape functions only append to the
 * context's current path, and a fill-with-outline call afterwards paints and empties it.
 * CanvasToPicture reads each pixel through CanvasPixel, which recovers its unpremultiplied colour.
 */
#include "assets/art/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

Canvas CreateCanvas(int32_t width, int32_t height) {
    Canvas canvas;
    canvas.width = width;
    canvas.height = height;
    canvas.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    canvas.cr = cairo_create(canvas.surface);
    // Set once here, these stay in force for every stroke on this context unless a caller changes
    // them.
    cairo_set_line_join(canvas.cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(canvas.cr, CAIRO_LINE_CAP_ROUND);
    return canvas;
}

void DestroyCanvas(Canvas& canvas) {
    cairo_destroy(canvas.cr);
    cairo_surface_destroy(canvas.surface);
    // Nulling the handles makes a second call harmless, since cairo ignores null in both destroy
    // functions.
    canvas = Canvas{};
}

// x and y must lie inside the canvas, as neither is checked.
void CanvasPixel(const Canvas& canvas, int32_t x, int32_t y, uint8_t rgba[4]) {
    // Cairo may hold back drawing, so it must be flushed before the memory is read directly.
    cairo_surface_flush(canvas.surface);
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface);
    const int32_t stride = cairo_image_surface_get_stride(canvas.surface);
    // Cairo keeps each pixel as one native 32-bit value, alpha in the top byte.
    uint32_t argb = 0;
    std::memcpy(&argb, data + static_cast<size_t>(y) * static_cast<size_t>(stride) + static_cast<size_t>(x) * 4, 4);
    const uint32_t alpha = argb >> 24;
    rgba[3] = static_cast<uint8_t>(alpha);
    for (int32_t c = 0; c < 3; ++c) {
        // Shifts of 16, 8 and 0 pick red, green and blue. With alpha 128, a stored 64 becomes (64
        // * 255 + 64) / 128 = 128.
        const uint32_t premultiplied = (argb >> (16 - 8 * c)) & 0xFF;
        // Undo cairo's premultiplication so a partly covered edge pixel keeps
        // the full colour of what covers it.
        rgba[c] =
            alpha == 0 ? 0 : static_cast<uint8_t>(std::min<uint32_t>(255, (premultiplied * 255 + alpha / 2) / alpha));
    }
}

// Width and height must fit in 16 bits. In opaque mode a red of 200 at alpha 128 is written as 200
// * 128 / 255 = 100.
PicPicture CanvasToPicture(const Canvas& canvas, bool keyed) {
    PicPicture picture;
    picture.width = static_cast<uint16_t>(canvas.width);
    picture.height = static_cast<uint16_t>(canvas.height);
    picture.rgb.resize(static_cast<size_t>(canvas.width) * static_cast<size_t>(canvas.height) * 3);
    for (int32_t y = 0; y < canvas.height; ++y) {
        for (int32_t x = 0; x < canvas.width; ++x) {
            uint8_t rgba[4];
            CanvasPixel(canvas, x, y, rgba);
            uint8_t* out =
                &picture.rgb[(static_cast<size_t>(y) * static_cast<size_t>(canvas.width) + static_cast<size_t>(x)) * 3];
            if (keyed && rgba[3] < 128) {
                out[0] = kKeyRed;
                out[1] = kKeyGreen;
                out[2] = kKeyBlue;
            } else if (keyed) {
                out[0] = rgba[0];
                out[1] = rgba[1];
                out[2] = rgba[2];
            } else {
                // Opaque pictures are drawn fully covered; whatever is not
                // counts as over black.
                for (int32_t c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(rgba[c] * rgba[3] / 255);
            }
        }
    }
    NudgeNearKeyColours(picture);
    return picture;
}

void SetColour(cairo_t* cr, const Rgb& colour) { cairo_set_source_rgb(cr, colour.r, colour.g, colour.b); }

// Maps a one-pixel horizontal device step back through the current transform: under a scale of 4
// it gives 0.25. With unequal scales only the device's x direction counts.
double PixelWidth(cairo_t* cr) {
    double dx = 1.0;
    double dy = 0.0;
    cairo_device_to_user_distance(cr, &dx, &dy);
    return std::sqrt(dx * dx + dy * dy);
}

void RoundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius) {
    // A larger radius would make the corner arcs overlap: a 10 x 4 box asked for 3 gets 2.
    const double r = std::min(radius, std::min(width, height) / 2.0);
    // Without a new subpath, cairo_arc would draw a line from the previous current point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - r, y + r, r, -M_PI / 2.0, 0.0);
    cairo_arc(cr, x + width - r, y + height - r, r, 0.0, M_PI / 2.0);
    cairo_arc(cr, x + r, y + height - r, r, M_PI / 2.0, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3.0 * M_PI / 2.0);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI);
    cairo_close_path(cr);
    // The path survives the restore, but the scale does not, so a later stroke keeps an even
    // width.
    cairo_restore(cr);
}

namespace {

// Strokes the current path with the outline colour, or just clears it when
// there is no outline; the path is consumed.
void StrokeOutline(cairo_t* cr, double outlinePixels) {
    if (outlinePixels > 0.0) {
        SetColour(cr, palette::Outline());
        cairo_set_line_width(cr, outlinePixels * PixelWidth(cr));
        cairo_stroke(cr);
    } else {
        // The fill preserved the path, so leaving it would merge this shape into the next one.
        cairo_new_path(cr);
    }
}

}  // namespace

void FillWithOutline(cairo_t* cr, const Rgb& fill, double outlinePixels) {
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    StrokeOutline(cr, outlinePixels);
}

void FillGradientWithOutline(cairo_t* cr, const Rgb& top, const Rgb& bottom, double y0, double y1,
                             double outlinePixels) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0.0, y0, 0.0, y1);
    cairo_pattern_add_color_stop_rgb(gradient, 0.0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1.0, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so only this one is dropped.
    cairo_pattern_destroy(gradient);
    StrokeOutline(cr, outlinePixels);
}
