// The display memory (host/common/display_memory.h), turned upright and widened
// to RGBA for the canvas in one walk, and drawn, in the browser's frame
// callback (requestAnimationFrame) after the game's frame ends: just before
// the page is painted, once for each painted frame, never for a frame that
// a newer one replaced before the paint, and never for one that is the
// picture the canvas shows already (host/common/shown_picture.h). The
// canvas's size follows the room the page has for it.
#include "host/web/display.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "host/common/display_memory.h"
#include "host/common/frame_layout.h"
#include "host/common/shown_picture.h"
#include "port/host.h"

namespace {

uint8_t canvasPixels[kFrameHeight * kFrameWidth * 4];
double canvasWidth = kFrameWidth;  // CSS pixels
bool canvasTurned = false;         // shown turned as the handheld showed it

long presentRequest = 0;  // the frame callback asked for; 0: none
// The display memory as the canvas shows it, or will once the frame
// callback asked for has drawn it.
ShownPicture shownFrame;

// The page's figures: the time the picture took to turn and draw.
EM_JS(void, PagePresented, (double ms), { Module.page.presented(ms); });

EM_JS(void, PageShowFrame, (const uint8_t* rgba, int32_t width, int32_t height),
      { Module.page.showFrame(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height); });
EM_JS(double, PagePictureRoom, (int32_t side, int32_t over), { return Module.page.pictureRoom(side, over); });
EM_JS(double, PageDevicePixelRatio, (), { return window.devicePixelRatio || 1; });
EM_JS(void, PageSizeCanvas, (double width, double height, int32_t turned, int32_t over),
      { Module.page.sizeCanvas(width, height, turned, over); });

// The frame magnified by the largest whole number of the screen's own
// pixels that fits the room beside the touch controls (upright, or turned
// where only that fits: frame_layout.h), so that it is sharp at any page
// zoom; where not even one fits there, the whole window, the controls over
// the picture; only where not even one fits that, as small as it must be.
void SizeCanvas() {
    const double ratio = PageDevicePixelRatio();
    for (int32_t over = 0; over < 2; ++over) {
        const double width = PagePictureRoom(0, over);
        const double height = PagePictureRoom(1, over);
        const FrameLayout fit = FitFrame(static_cast<int32_t>(width * ratio), static_cast<int32_t>(height * ratio));
        if (fit.x < 0 || fit.y < 0) continue;
        canvasWidth = kFrameWidth * fit.scale / ratio;
        canvasTurned = fit.turned;
        PageSizeCanvas(canvasWidth, kFrameHeight * fit.scale / ratio, fit.turned, over);
        return;
    }
    const double scale = std::min(PagePictureRoom(0, 0) / kFrameWidth, PagePictureRoom(1, 0) / kFrameHeight);
    canvasWidth = kFrameWidth * scale;
    canvasTurned = false;
    PageSizeCanvas(canvasWidth, kFrameHeight * scale, 0, 0);
}

void ShowFrame() {
    const double start = emscripten_get_now();
    TurnUprightToRgba(DisplayMemory(), canvasPixels);
    PageShowFrame(canvasPixels, kFrameWidth, kFrameHeight);
    PagePresented(emscripten_get_now() - start);
}

EM_BOOL PresentFrame(double, void*) {
    presentRequest = 0;
    ShowFrame();
    return false;
}

// The frame is drawn at the next frame callback, unless the canvas shows
// it already.
void PresentIfChanged() {
    const PicturePart frame{DisplayMemory(), kDisplayBytes};
    if (!PictureToPresent(shownFrame, &frame, 1) || presentRequest != 0) return;
    presentRequest = emscripten_request_animation_frame(PresentFrame, nullptr);
}

// A canvas sized anew is drawn anew, also while the game is paused and
// runs no passes.
EM_BOOL OnResize(int, const EmscriptenUiEvent*, void*) {
    SizeCanvas();
    PictureLost(shownFrame);
    PresentIfChanged();
    return false;
}

}  // namespace

void CanvasPointToDisplay(double x, double y, int32_t& displayX, int32_t& displayY) {
    const double framePixels = kFrameWidth / canvasWidth;
    AreaPointToDisplay(FrameLayout{1, 0, 0, canvasTurned}, static_cast<int32_t>(x * framePixels),
                       static_cast<int32_t>(y * framePixels), displayX, displayY);
}

// The canvas always shows this host's own 240 x 320 display, which is the
// size the game asks for.
bool HostCreateWindow(int32_t, int32_t) {
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, OnResize);
    SizeCanvas();
    SetDisplayShown(true);
    return true;
}

// The last frame is shown at once: the game's runtime ends before the
// browser's next frame callback.
void HostDestroyWindow() {
    if (presentRequest != 0) {
        emscripten_cancel_animation_frame(presentRequest);
        presentRequest = 0;
        ShowFrame();
    }
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
    SetDisplayShown(false);
}

void HostEndFrame() { PresentIfChanged(); }
