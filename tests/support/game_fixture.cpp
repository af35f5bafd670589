#include "tests/support/game_fixture.h"

#include <algorithm>

#include "platform/resources.h"

void GameFixture::SetUp() {
    ResetGameGlobals();
    UseResourceTable(EmbeddedResources());
    globals.screenWidth = 240;
    globals.screenHeight = 320;
    globals.screenPitch = 480;
    globals.bufferWidth = 320;
    globals.bufferHeight = 240;
    buffer.assign(320 * 240, 0);
    globals.backBuffer = buffer.data();
}

void GameFixture::TearDown() {
    globals.backBuffer = nullptr;
    ResetGameGlobals();
}

uint16_t GameFixture::Pixel(int32_t x, int32_t y) const {
    return buffer[static_cast<size_t>(y) * 320 + static_cast<size_t>(x)];
}

void GameFixture::ClearBuffer(uint16_t value) {
    std::fill(buffer.begin(), buffer.end(), value);
}
