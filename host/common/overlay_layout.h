#pragma once
// Where the window hosts put their messages over the game's picture, and in
// which colours, the same on the desktop and in the browser page: boxes in
// the look of the game's HUD (its panel's grey, dark edge and dark
// lettering, its red for what stands out), placed in frame pixels. Each
// host draws them with its own means, magnified by whole frame pixels so
// the letters stay sharp at every scale. Plain arithmetic, no SDL.
#include <cstdint>

struct OverlayColour {
    uint8_t r;
    uint8_t g;
    uint8_t b;
};

// The HUD's own colours.
constexpr OverlayColour kOverlayPanel{165, 174, 173};   // a box's face
constexpr OverlayColour kOverlayLight{214, 219, 222};   // its lit top and left edges
constexpr OverlayColour kOverlayEdge{24, 28, 33};       // its outline
constexpr OverlayColour kOverlayLetters{24, 28, 49};    // the lettering
constexpr OverlayColour kOverlayStandOut{181, 40, 41};  // lettering that stands out

// The HUD's panel covers the frame's rows above this; the picture is below.
constexpr int32_t kHudBottom = 62;

enum class OverlayPlace : uint8_t {
    Centre,       // in the middle of the frame: the question, "PAUSED", the card
    BelowHud,     // centred just under the HUD's panel: a lap's note
    Corner,       // at the picture's top left, under the panel: the line between laps
    WatchCorner,  // at the picture's top right, under the panel: a watched recording's label
    Title,        // centred under the title's name: the player's records
    TitleFoot,    // centred over the title's start button: the host's keys
};

// A box of lines, in frame pixels.
struct OverlayBox {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    int32_t pixel;       // frame pixels a dot of a letter
    int32_t margin;      // frame pixels from the box's edge to its text
    int32_t lineHeight;  // frame pixels from one line's top to the next one's
};

// The box for `count` lines of text at `place`, its letters `pixel` frame
// pixels a dot (1 or 2); lines too wide for two are written at one.
OverlayBox PlaceOverlayLines(const char* const* lines, int32_t count, OverlayPlace place, int32_t pixel);

// Where line `index` begins, centred in the box or from its left margin.
int32_t OverlayLineX(const OverlayBox& box, const char* line, bool centred);
int32_t OverlayLineY(const OverlayBox& box, int32_t index);
