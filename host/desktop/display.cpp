// The window, its renderer and the texture that holds the upright frame.
#include "host/desktop/display.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "assets/art/window_icon.h"
#include "host/common/display_memory.h"
#include "host/common/frame_layout.h"
#include "host/common/game_pause.h"
#include "host/common/sound_output.h"
#include "host/desktop/overlay.h"
#include "host/desktop/rules/window_scale.h"
#include "host/desktop/run_settings.h"
#include "host/desktop/sdl_start.h"
#include "host/desktop/timing.h"
#include "host/desktop/x11.h"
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

void CloseWindow() {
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
    if (texture == nullptr || !PassShown()) return;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
    TurnUpright(DisplayMemory(), static_cast<uint8_t*>(pixels), pitch);
    SDL_UnlockTexture(texture);
    PresentWindow();
}

void PresentWindow() {
    if (texture == nullptr) return;
    const FrameLayout layout = CurrentLayout();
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
    DrawOverlay(renderer, layout);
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
