/*
 * Gives each test a game in its program-start state that draws into a buffer the fixture owns, and
 * detaches that buffer again afterwards.
 */
#include "tests/support/game_fixture.h"

#include <algorithm>

#include "gfx/drawn_rows.h"
#include "port/gapi.h"
#include "port/resources.h"
#include "shell/display_setup.h"
#include "shell/fresh_start.h"

void GameFixture::SetUp() {
    FreshProgramStart();
    UseResourceTable(EmbeddedResources());
    TakeDisplayProperties(GXGetDisplayProperties());
    // Sized from the globals, so this comes after the reset and the display properties.
    buffer.assign(static_cast<size_t>(globals.bufferWidth) * static_cast<size_t>(globals.bufferHeight), 0);
    globals.backBuffer = buffer.data();
}

void GameFixture::TearDown() {
    globals.backBuffer = nullptr;
    FreshProgramStart();
}

uint16_t GameFixture::Pixel(int32_t x, int32_t y) const {
    return buffer[static_cast<size_t>(y) * static_cast<size_t>(globals.bufferWidth) + static_cast<size_t>(x)];
}

void GameFixture::ClearBuffer(uint16_t value) {
    std::fill(buffer.begin(), buffer.end(), value);
    NoteRowsDrawn(0, globals.bufferHeight);
}

uint64_t GameFixture::RowBandsChangedSince(const std::vector<uint16_t>& before) const {
    uint64_t bands = 0;
    for (size_t i = 0; i < buffer.size(); ++i) {
        // Index 2570 at width 320 is row 8, so bit 1; 240 rows need 30 bits.
        if (buffer[i] != before[i]) bands |= uint64_t{1} << RowBand(static_cast<int32_t>(i / globals.bufferWidth));
    }
    return bands;
}
