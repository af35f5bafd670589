// Frame pictures: the BackBuffer widened from RGB565 to 8-bit RGB by bit
// replication and written as PNG.
#include "tools/replay/frame_pictures.h"

#include <cstdio>
#include <vector>

#include "core/game_globals.h"
#include "tools/png/png_io.h"

FramePictures::FramePictures(const std::string& directory, int32_t every) : directory_(directory), every_(every) {}

// The flag is set before saving, so a failed title picture is not tried again.
void FramePictures::TitlePass() {
    if (directory_.empty() || titleSaved_) return;
    titleSaved_ = true;
    Save("title.png");
}

// Frame 0 is always due: an interval of 10 gives frames 0, 10, 20. The interval must not be 0 once
// a directory is set.
void FramePictures::RaceFrame(int32_t frame) {
    if (directory_.empty() || frame % every_ != 0) return;
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06d.png", frame);
    Save(name);
}

// WritePng puts its message into error_, which the first test then finds on every later call.
void FramePictures::Save(const std::string& name) {
    if (!error_.empty()) return;
    const uint32_t width = static_cast<uint32_t>(globals.bufferWidth);
    const uint32_t height = static_cast<uint32_t>(globals.bufferHeight);
    const std::vector<uint8_t> rgb = WidenRgb565(globals.backBuffer, static_cast<size_t>(width) * height);
    WritePng(directory_ + "/" + name, width, height, rgb, error_);
}
