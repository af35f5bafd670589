// The window, its renderer and the texture that holds the upright frame;
// the overlay drawn into a layer of its own (rules/overlay_layer.h); and
// the picture last presented, so that one that did not change is not
// presented again (host/common/shown_picture.h).
#include "host/desktop/display.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "assets/art/window_icon.h"
#include "host/common/display_memory.h"
#include "host/common/frame_layout.h"
#include "host/common/game_pause.h"
#include "host/common/shown_picture.h"
#include "host/common/sound_output.h"
#include "host/desktop/overlay.h"
#include "host/desktop/rules/overlay_layer.h"
#include "host/desktop/rules/window_scale.h"
#include "host/desktop/run_settings.h"
#include "host/desktop/sdl_start.h"
#include "host/desktop/system_hooks.h"
#include "host/desktop/timing.h"
#include "host/recording/recorded_run.h"
#include "port/host.h"

namespace {

constexpr char kWindowTitle[] = "Kelvarin";

// Room left on the desktop for the window's title bar.
constexpr int32_t kDecorationAllowance = 32;

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
int32_t startScale = 0;          // in the screen's pixels
bool tooSmallForWindow = false;  // the desktop has no room for a window of one whole frame
int32_t pixelsPerPoint = 1;      // more than 1 on a high-DPI screen

// The overlay as the picture to present has it: a software renderer draws
// it into the layer's surface, a pixel a frame pixel, and the window's
// renderer magnifies the drawn part of the layer's texture over the frame.
SDL_Surface* layerSurface = nullptr;
SDL_Renderer* layerRenderer = nullptr;
SDL_Texture* layerTexture = nullptr;  // the window renderer's
SDL_Rect layerDrawn{};                // the part of the layer its texture holds

// The picture last presented, in two parts: the display memory with the
// window's size, as the frame's texture holds it, and the overlay's layer,
// as its texture holds it. Each texture is filled again only when its part
// changed; the window presents when either did. A texture taken anew
// holds nothing, and so does a window that may have lost its picture:
// then the next few chances present whatever there is (the event watch
// sets how many, on the thread that queues the event). Two: a GL driver
// may draw the first frame after a resize at the window's old size (Mesa's
// software one does), and only the one after it fills the window.
constexpr int32_t kPresentsAfterLoss = 2;
ShownPicture frameShown;
ShownPicture layerShown;
std::atomic<int32_t> presentsOwed{0};

// SDL's window coordinates are points, which a high-DPI screen (a scaled
// Wayland output) shows with more than one of its pixels each: so many
// points hold that many of the screen's pixels, rounded up.
int32_t Points(int32_t pixels) { return (pixels + pixelsPerPoint - 1) / pixelsPerPoint; }

// The window's size in points and its renderer's in the screen's pixels.
struct Sizes {
    int windowWidth;
    int windowHeight;
    int outputWidth;
    int outputHeight;
};

Sizes CurrentSizes() {
    Sizes sizes{};
    SDL_GetWindowSize(window, &sizes.windowWidth, &sizes.windowHeight);
    SDL_GetRendererOutputSize(renderer, &sizes.outputWidth, &sizes.outputHeight);
    return sizes;
}

// The new window (still hidden) at its start scale in the screen's pixels:
// the one asked for (command line or settings), lowered to the largest that
// fits the desktop's usable area (without its panels, with room for a title
// bar), or with none asked for the largest that fits, centred.
void SizeNewWindow() {
    const Sizes sizes = CurrentSizes();
    pixelsPerPoint = sizes.windowWidth > 0 ? std::max(1, sizes.outputWidth / sizes.windowWidth) : 1;

    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &desktop) == 0) {
        desktop.w *= pixelsPerPoint;
        desktop.h = (desktop.h - kDecorationAllowance) * pixelsPerPoint;
    }
    const int32_t asked = StartingSettings().scale;
    const WindowScale chosen = ChooseWindowScale(asked, desktop.w, desktop.h);
    if (chosen.lowered) {
        std::fprintf(stderr, "kelvarin: scale %d does not fit the desktop (%d x %d pixels); the window opens at %d\n",
                     asked, desktop.w, desktop.h, chosen.scale);
    }
    startScale = chosen.scale;
    tooSmallForWindow = chosen.fullscreen;
    // (There the screen is all the window has: it may be narrower than a
    // frame, the picture turned.)
    if (!tooSmallForWindow) SDL_SetWindowMinimumSize(window, Points(kFrameWidth), Points(kFrameHeight));
    SDL_SetWindowSize(window, Points(kFrameWidth * startScale), Points(kFrameHeight * startScale));
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

FrameLayout CurrentLayout() {
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    return FitFrame(outputWidth, outputHeight);
}

// A failure that stops the game: on standard error, and kept for the error
// box the game shows next.
void ReportFailure(const char* what) {
    char reason[1024];
    std::snprintf(reason, sizeof reason, "%s: %s", what, SDL_GetError());
    std::fprintf(stderr, "kelvarin: %s\n", reason);
    NoteFailureReason(reason);
}

// Events after which the window may no longer show what was presented: it
// was uncovered, resized, shown again, or its renderer lost its textures.
int WatchForLostPicture(void*, SDL_Event* event) {
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) {
        presentsOwed = kPresentsAfterLoss;
    }
    if (event->type != SDL_WINDOWEVENT) return 0;
    switch (event->window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: presentsOwed = kPresentsAfterLoss; break;
    default: break;
    }
    return 0;
}

void FreeLayer() {
    if (layerTexture != nullptr) SDL_DestroyTexture(layerTexture);
    if (layerRenderer != nullptr) SDL_DestroyRenderer(layerRenderer);
    if (layerSurface != nullptr) SDL_FreeSurface(layerSurface);
    layerTexture = nullptr;
    layerRenderer = nullptr;
    layerSurface = nullptr;
}

// The layer at the size `place` needs, made anew when it has another.
bool FitLayer(const OverlayLayer& place) {
    if (layerTexture != nullptr && layerSurface->w == place.width && layerSurface->h == place.height) return true;
    FreeLayer();
    layerSurface = SDL_CreateRGBSurfaceWithFormat(0, place.width, place.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (layerSurface != nullptr) layerRenderer = SDL_CreateSoftwareRenderer(layerSurface);
    if (layerRenderer != nullptr) {
        layerTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, place.width,
                                         place.height);
    }
    if (layerTexture == nullptr) {
        FreeLayer();
        return false;
    }
    SDL_SetTextureBlendMode(layerTexture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(layerTexture, SDL_ScaleModeNearest);
    PictureLost(layerShown);
    return true;
}

// The overlay drawn afresh into the layer, on clear pixels, turned with
// the frame where it is turned.
void DrawLayer(const OverlayLayer& place, bool turned) {
    std::memset(layerSurface->pixels, 0, static_cast<size_t>(layerSurface->pitch) * layerSurface->h);
    DrawOverlay(layerRenderer, FrameLayout{1, place.frameX, place.frameY, turned});
    SDL_RenderFlush(layerRenderer);
}

// The rows and columns of the layer that hold anything (none: w is 0).
SDL_Rect DrawnPartOfLayer() {
    SDL_Rect drawn{layerSurface->w, layerSurface->h, 0, 0};
    int32_t right = -1;
    int32_t bottom = -1;
    for (int32_t y = 0; y < layerSurface->h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(layerSurface->pixels) +
                                                                y * layerSurface->pitch);
        int32_t first = 0;
        while (first < layerSurface->w && row[first] == 0) ++first;
        if (first == layerSurface->w) continue;
        int32_t last = layerSurface->w - 1;
        while (row[last] == 0) --last;
        drawn.x = std::min(drawn.x, first);
        drawn.y = std::min(drawn.y, y);
        right = std::max(right, last);
        bottom = y;
    }
    if (bottom < 0) return SDL_Rect{0, 0, 0, 0};
    drawn.w = right - drawn.x + 1;
    drawn.h = bottom - drawn.y + 1;
    return drawn;
}

// The frame turned upright into its texture.
bool FillFrameTexture() {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    TurnUpright(DisplayMemory(), static_cast<uint8_t*>(pixels), pitch);
    SDL_UnlockTexture(texture);
    return true;
}

// The drawn part of the layer into its texture.
bool FillLayerTexture() {
    layerDrawn = DrawnPartOfLayer();
    if (layerDrawn.w == 0) return true;
    const uint8_t* pixels =
        static_cast<const uint8_t*>(layerSurface->pixels) + layerDrawn.y * layerSurface->pitch + layerDrawn.x * 4;
    if (SDL_UpdateTexture(layerTexture, &layerDrawn, pixels, layerSurface->pitch) == 0) return true;
    layerDrawn = SDL_Rect{0, 0, 0, 0};
    return false;
}

void CloseWindow() {
    FreeLayer();
    SDL_DelEventWatch(WatchForLostPicture, nullptr);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);  // and its texture
    if (window != nullptr) SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
}

// The program's icon on the window, at 64 and 256 pixels where the window
// system takes more than one (X11).
void SetWindowIcon() {
    // SDL only reads the pixels, whatever the surface's constness says.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(kSmallWindowIconRgba), kSmallWindowIconSize,
                                           kSmallWindowIconSize, 32, kSmallWindowIconSize * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
    OfferLargeIcon(window);
}

bool Fullscreen() { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0; }

}  // namespace

SDL_Window* GameWindow() { return window; }

// The window always shows this host's own 240 x 320 display, which is the
// size the game asks for.
bool HostCreateWindow(int32_t, int32_t) {
    if (window != nullptr) {  // a new run in the window of the one before
        SetDisplayShown(true);
        return true;
    }
    if (!StartVideo()) {
        ReportFailure("cannot open a window");
        return false;
    }
    CatchLostDisplay();
    // The pause holds the game's time and its sound; Escape on the title
    // ends the program.
    StartGamePause(GamePauseHost{true, SoundOutputOpen, HoldGameTime, HoldSoundOutput});
    // Controllers are welcome but not needed: without them the keyboard plays.
    if (!StartSdlSubsystems(SDL_INIT_GAMECONTROLLER)) {
        std::fprintf(stderr, "kelvarin: game controllers unavailable: %s\n", SDL_GetError());
    }

    // Hidden until it has its size, which is counted in the screen's own
    // pixels (high DPI): the renderer tells how many there are.
    window = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFrameWidth, kFrameHeight,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        ReportFailure("cannot create the window");
        return false;
    }
    EndRunWhenDisplayLost(window);

    // No vertical sync: the sleep keeps the pace (timing.cpp), and waiting
    // for the screen as well made the pass intervals less even.
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer != nullptr) {
        texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, kFrameWidth, kFrameHeight);
    }
    if (texture == nullptr) {
        ReportFailure("cannot draw into the window");
        CloseWindow();
        return false;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_AddEventWatch(WatchForLostPicture, nullptr);
    // After the renderer, which may make the window anew for itself.
    SetWindowIcon();
    SizeNewWindow();
    SDL_ShowWindow(window);
    // Full screen once the window is there, as F11 does: window managers
    // take that more reliably than a window made full screen from the start.
    // A desktop with no room for a window of one frame has it full screen.
    if (StartingSettings().fullscreen || tooSmallForWindow) {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    SetDisplayShown(true);
    return true;
}

// The window stays, showing the last frame, for the result card and a new
// run of the program (HostCreateWindow takes it again); SDL closes it when
// the program ends.
void HostDestroyWindow() {
    ReportPassStats();
    RememberWindowScale();
    SaveRunSettings();
    SetDisplayShown(false);
}

// A watched pass that runs at once (recorded_run.h) is not presented.
void HostEndFrame() {
    if (PassShown()) PresentWindow();
}

// The picture is the display memory, the overlay as drawn into its layer
// and the window's size, which places both.
void PresentWindow() {
    if (texture == nullptr) return;
    const Sizes sizes = CurrentSizes();
    const FrameLayout layout = FitFrame(sizes.outputWidth, sizes.outputHeight);
    const OverlayLayer place = PlaceOverlayLayer(layout, sizes.outputWidth, sizes.outputHeight);
    if (!FitLayer(place)) return;
    DrawLayer(place, layout.turned);
    if (presentsOwed > 0) {
        --presentsOwed;
        PictureLost(frameShown);
        PictureLost(layerShown);
    }
    const int32_t output[] = {sizes.outputWidth, sizes.outputHeight};
    const PicturePart frame[] = {{DisplayMemory(), kDisplayBytes}, {output, sizeof output}};
    const PicturePart overlay{layerSurface->pixels, static_cast<size_t>(layerSurface->pitch) * layerSurface->h};
    const bool frameChanged = PictureToPresent(frameShown, frame, 2);
    const bool overlayChanged = PictureToPresent(layerShown, &overlay, 1);
    if (!frameChanged && !overlayChanged) return;
    if (frameChanged && !FillFrameTexture()) PictureLost(frameShown);
    if (overlayChanged && !FillLayerTexture()) PictureLost(layerShown);

    // Turned (frame_layout.h), the upright frame is drawn a quarter turn
    // anticlockwise about its middle, which is the middle of its place.
    const int32_t turnShift = layout.turned ? (kFrameWidth - kFrameHeight) / 2 * layout.scale : 0;
    const SDL_Rect target{layout.x - turnShift, layout.y + turnShift, kFrameWidth * layout.scale,
                          kFrameHeight * layout.scale};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (layout.turned) {
        SDL_RenderCopyEx(renderer, texture, nullptr, &target, -90.0, nullptr, SDL_FLIP_NONE);
    } else {
        SDL_RenderCopy(renderer, texture, nullptr, &target);
    }
    if (layerDrawn.w > 0) {
        const SDL_Rect over{place.windowX + layerDrawn.x * layout.scale, place.windowY + layerDrawn.y * layout.scale,
                            layerDrawn.w * layout.scale, layerDrawn.h * layout.scale};
        SDL_RenderCopy(renderer, layerTexture, &layerDrawn, &over);
    }
    SDL_RenderPresent(renderer);
}

void RememberWindowScale() {
    if (renderer == nullptr || Fullscreen()) return;
    const int32_t scale = CurrentLayout().scale;
    if (scale != startScale) RememberScale(scale);
}

void KeepWholeFrame() {
    if (window == nullptr || Fullscreen()) return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (width < Points(kFrameWidth) || height < Points(kFrameHeight)) {
        SDL_SetWindowSize(window, std::max(width, Points(kFrameWidth)), std::max(height, Points(kFrameHeight)));
    }
}

void ToggleFullscreen() {
    if (window == nullptr) return;
    const bool fullscreen = !Fullscreen();
    SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    RememberFullscreen(fullscreen);
}

bool WindowPointToDisplay(int32_t windowX, int32_t windowY, int32_t& displayX, int32_t& displayY) {
    if (renderer == nullptr) return false;
    // The renderer's pixels can be finer than window coordinates (high DPI).
    const Sizes sizes = CurrentSizes();
    if (sizes.windowWidth <= 0 || sizes.windowHeight <= 0) return false;
    const int32_t areaX = windowX * sizes.outputWidth / sizes.windowWidth;
    const int32_t areaY = windowY * sizes.outputHeight / sizes.windowHeight;
    AreaPointToDisplay(FitFrame(sizes.outputWidth, sizes.outputHeight), areaX, areaY, displayX, displayY);
    return true;
}
