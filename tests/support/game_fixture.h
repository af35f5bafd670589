#pragma once
// A fresh game for a unit test: GameGlobals at its program-start values, a
// 320 x 240 BackBuffer as start-up makes it on the 240 x 320 display, and the
// embedded resources selected.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/game_globals.h"

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The BackBuffer pixel at (x, y).
    uint16_t Pixel(int32_t x, int32_t y) const;
    // Fills the whole BackBuffer with one value, as a drawing would (every
    // row noted as drawn).
    void ClearBuffer(uint16_t value);
    // The bands of 8 rows (gfx/drawn_rows.h) holding a pixel that differs
    // from `before`: what a drawing since then must have noted.
    uint64_t RowBandsChangedSince(const std::vector<uint16_t>& before) const;

    std::vector<uint16_t> buffer;
};
