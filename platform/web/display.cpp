// The display memory (platform/display_memory.h), turned upright and widened
// to RGBA for the canvas at the end of every frame; the canvas's place
// follows the window's size.
#include "platform/web/display.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/display_memory.h"
#include "platform/host.h"

namespace {

uint8_t uprightFrame[kFrameHeight * kFrameWidth * 2];
uint8_t canvasPixels[kFrameHeight * kFrameWidth * 4];
FrameLayout layout{1, 0, 0};

EM_JS(void, PageShowFrame, (const uint8_t* rgba, int32_t width, int32_t height),
      { Module.page.showFrame(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height); });
EM_JS(void, PagePlaceCanvas, (int32_t x, int32_t y, int32_t width, int32_t height),
      { Module.page.placeCanvas(x, y, width, height); });
EM_JS(int32_t, PageWindowWidth, (), { return window.innerWidth; });
EM_JS(int32_t, PageWindowHeight, (), { return window.innerHeight; });

void PlaceCanvas(int32_t windowWidth, int32_t windowHeight) {
    layout = FitFrame(windowWidth, windowHeight);
    PagePlaceCanvas(layout.x, layout.y, kFrameWidth * layout.scale, kFrameHeight * layout.scale);
}

EM_BOOL OnResize(int, const EmscriptenUiEvent* event, void*) {
    PlaceCanvas(event->windowInnerWidth, event->windowInnerHeight);
    return false;
}

}  // namespace

FrameLayout CanvasLayout() { return layout; }

// The canvas always shows this host's own 240 x 320 display, which is the
// size the game asks for.
bool HostCreateWindow(int32_t, int32_t) {
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, OnResize);
    PlaceCanvas(PageWindowWidth(), PageWindowHeight());
    SetDisplayShown(true);
    return true;
}

void HostDestroyWindow() {
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
    SetDisplayShown(false);
}

void HostEndFrame() {
    TurnUpright(DisplayMemory(), uprightFrame, kFrameWidth * 2);
    WidenFrameToRgba(uprightFrame, kFrameWidth * 2, canvasPixels);
    PageShowFrame(canvasPixels, kFrameWidth, kFrameHeight);
}
