// Frame pictures: the BackBuffer widened from RGB565 to 8-bit RGB by bit
// replication and written as PNG.
#include "tools/replay/frame_pictures.h"

#include <cstdio>
#include <iostream>

#include "shell/game_globals.h"
#include "tools/replay/png_out.h"

FramePictures::FramePictures(const std::string& directory, int32_t every) : directory_(directory), every_(every) {}

void FramePictures::TitlePass() {
    if (directory_.empty() || titleSaved_) return;
    titleSaved_ = true;
    Save("title.png");
}

void FramePictures::RaceFrame(int32_t frame) {
    if (directory_.empty() || frame % every_ != 0) return;
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06d.png", frame);
    Save(name);
}

void FramePictures::Save(const std::string& name) {
    const int32_t width = globals.bufferWidth;
    const int32_t height = globals.bufferHeight;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    rgb_.resize(count * 3);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t pixel = globals.backBuffer[i];
        const uint32_t red = pixel >> 11;
        const uint32_t green = (pixel >> 5) & 0x3Fu;
        const uint32_t blue = pixel & 0x1Fu;
        rgb_[3 * i] = static_cast<uint8_t>((red << 3) | (red >> 2));
        rgb_[3 * i + 1] = static_cast<uint8_t>((green << 2) | (green >> 4));
        rgb_[3 * i + 2] = static_cast<uint8_t>((blue << 3) | (blue >> 2));
    }
    const std::string path = directory_ + "/" + name;
    std::string error;
    if (!WriteRgbPng(path, rgb_.data(), width, height, error)) std::cerr << error << '\n';
}
