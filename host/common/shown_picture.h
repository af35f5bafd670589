#pragma once
// What a window host last put on the screen, to tell whether the picture it
// is about to present is the same one: then the screen keeps it and the host
// does no work for it. The picture is every byte that makes it up (the
// game's frame, the host's overlay as drawn, where the window puts them),
// compared whole with the bytes presented last, so that a change anywhere
// shows, whatever made it. After anything that may have taken the picture
// off the screen (a window exposed, resized or restored, a canvas cleared)
// the next picture is presented whatever it is. Plain bytes, no SDL, no
// browser.
#include <cstddef>
#include <cstdint>
#include <vector>

// A run of the picture's bytes.
struct PicturePart {
    const void* bytes;
    size_t size;
};

struct ShownPicture {
    std::vector<uint8_t> bytes;  // the parts last presented, one after the other
    bool onScreen = false;       // false: nothing presented yet, or it may be lost
};

// True when the picture made of the `count` parts is to be presented: it
// differs from the one presented last, or that one may be off the screen.
// The picture is then kept as the one presented.
bool PictureToPresent(ShownPicture& shown, const PicturePart* parts, int32_t count);

// The screen may have lost what was presented: the next picture is
// presented.
void PictureLost(ShownPicture& shown);
