// The vector inner loops against the plain ones: every set of paths this
// processor runs is given the same inputs as the plain set, and the whole
// of both targets (with a margin around the part written) must come out the
// same, pixel for pixel. The inputs run through the edges of the vector
// code: widths 1 to 40 (under, at and over one and two vectors), blocks that
// start on odd pixels, source rows longer than the block (a clipped
// picture), negative steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "gfx/image.h"
#include "gfx/pixel_paths.h"

namespace {

// The sets to compare with the plain one (the first runnable set).
std::vector<PixelPaths> VectorPaths() {
    int32_t count = 0;
    const PixelPaths* paths = RunnablePixelPaths(count);
    return std::vector<PixelPaths>(paths + 1, paths + count);
}

const PixelPaths& PlainPaths() {
    int32_t count = 0;
    return RunnablePixelPaths(count)[0];
}

// Pixels of every value, a third of them the key, some in runs of keys.
std::vector<uint16_t> Picture(size_t count, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<uint16_t> pixels(count);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t roll = random() % 3;
        const bool keyRun = (i / 5) % 7 == 3;
        pixels[i] = roll == 0 || keyRun ? KeyColour : static_cast<uint16_t>(random());
    }
    return pixels;
}

TEST(PixelPathsTest, ThePlainSetIsAlwaysThereAndOneSetIsChosen) {
    int32_t count = 0;
    const PixelPaths* paths = RunnablePixelPaths(count);
    ASSERT_GE(count, 1);
    EXPECT_STREQ(paths[0].name, "plain");
    bool chosenIsRunnable = false;
    for (int32_t i = 0; i < count; ++i) chosenIsRunnable |= paths[i].keyedRows == ChosenPixelPaths().keyedRows;
    EXPECT_TRUE(chosenIsRunnable);
#if defined(__SSE2__)
    EXPECT_GE(count, 2) << "a processor with SSE2 runs the vector set";
#endif
}

TEST(PixelPathsTest, KeyedRowsDrawWhatThePlainLoopDraws) {
    constexpr int32_t kSourceWidth = 53;  // longer than any block: rows of a clipped picture
    constexpr int32_t kTargetWidth = 61;
    constexpr int32_t kRows = 3;
    const std::vector<uint16_t> source = Picture(kSourceWidth * (kRows + 1), 7);
    const std::vector<uint16_t> background = Picture(kTargetWidth * (kRows + 2), 8);
    for (const PixelPaths& paths : VectorPaths()) {
        for (const uint16_t tint : {uint16_t{0xFFFF}, uint16_t{0xF800}, uint16_t{0x7DAB}, uint16_t{0}}) {
            for (int32_t columns = 1; columns <= 40; ++columns) {
                for (const int32_t left : {0, 1, 3, 12}) {
                    std::vector<uint16_t> plain = background;
                    std::vector<uint16_t> vector = background;
                    // The block starts on row 1 and on an odd pixel of the target.
                    const ptrdiff_t at = kTargetWidth + 1 + left;
                    PlainPaths().keyedRows(source.data() + left, kSourceWidth, plain.data() + at, kTargetWidth, columns,
                                           kRows, tint);
                    paths.keyedRows(source.data() + left, kSourceWidth, vector.data() + at, kTargetWidth, columns,
                                    kRows, tint);
                    ASSERT_EQ(vector, plain)
                        << paths.name << " tint " << tint << " columns " << columns << " left " << left;
                }
            }
        }
    }
}

// The plain loop itself: key left out, the rest tinted, nothing beside the block.
TEST(PixelPathsTest, PlainKeyedRowsSkipTheKeyAndTintTheRest) {
    const uint16_t source[2][3] = {{0x1234, KeyColour, 0xFFFF}, {KeyColour, 0x8001, 0x001E}};
    uint16_t target[2][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
    PlainPaths().keyedRows(&source[0][0], 3, &target[0][0], 4, 3, 2, 0xF0F0);
    const uint16_t expected[2][4] = {{0x1030, 2, 0xF0F0, 4}, {5, 0x8000, 0x0010, 8}};
    EXPECT_EQ(std::memcmp(target, expected, sizeof target), 0);
}

// Rows of runs: lengths 0 to 40 in every order, runs cut to nothing at
// either end of the row, rows 1 to 40 pixels wide starting on odd pixels.
TEST(PixelPathsTest, FillRunsPaintWhatThePlainLoopPaints) {
    constexpr int32_t kMargin = 24;
    std::mt19937 random(11);
    for (const PixelPaths& paths : VectorPaths()) {
        for (int32_t width = 1; width <= 40; ++width) {
            for (int32_t trial = 0; trial < 40; ++trial) {
                int32_t ends[11];
                uint16_t colours[11];
                const int32_t runs = 1 + static_cast<int32_t>(random() % 11);
                int32_t end = 0;
                for (int32_t i = 0; i < runs; ++i) {
                    const int32_t anywhere = static_cast<int32_t>(random() % (width + 1));
                    if (i == runs - 1) {
                        end = width;
                    } else if (trial % 4 == 0) {
                        end = anywhere;  // runs that end before they start
                    } else {
                        end = std::min(width, end + (trial % 4 == 1 ? anywhere : anywhere % 12));
                    }
                    ends[i] = end;
                    colours[i] = static_cast<uint16_t>(random());
                }
                const std::vector<uint16_t> background = Picture(width + 2 * kMargin, 12);
                std::vector<uint16_t> plain = background;
                std::vector<uint16_t> vector = background;
                const int32_t at = kMargin + 1 - static_cast<int32_t>(trial % 2);
                PlainPaths().fillRuns(plain.data() + at, ends, colours, runs);
                paths.fillRuns(vector.data() + at, ends, colours, runs);
                ASSERT_EQ(vector, plain) << paths.name << " width " << width << " trial " << trial;
            }
        }
    }
}

TEST(PixelPathsTest, PlainFillRunsPaintEachRunFromTheEndOfTheLast) {
    uint16_t row[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    const int32_t ends[] = {2, 2, 5, 4, 7};  // an empty run, and one that ends before it starts
    const uint16_t colours[] = {1, 2, 3, 4, 5};
    PlainPaths().fillRuns(row, ends, colours, 5);
    const uint16_t expected[8] = {1, 1, 3, 3, 5, 5, 5, 9};
    EXPECT_EQ(std::memcmp(row, expected, sizeof row), 0);
}

// A block of rows x columns pixels inside a larger picture, and its
// transpose inside a larger target, walked with either sign of step.
struct TransposeCase {
    const char* name;
    bool sourceUpwards;  // source rows taken from the bottom up
    bool targetUpwards;  // target rows written from the bottom up (PresentFrame)
};

TEST(PixelPathsTest, TransposeMovesWhatThePlainLoopMoves) {
    constexpr int32_t kSide = 43;  // room for a block of 40 at an offset of up to 3
    constexpr ptrdiff_t kStep = kSide * 2;
    constexpr int32_t kSlack = 16;  // pixels of room to place the target's first pixel in 32 bytes
    const TransposeCase cases[] = {
        {"both downwards", false, false},
        {"target upwards, as PresentFrame", false, true},
        {"source upwards, as the desktop's turn upright", true, false},
        {"both upwards", true, true},
    };
    const std::vector<uint16_t> source = Picture(kSide * kSide, 21);
    const std::vector<uint16_t> background = Picture(kSide * kSide + kSlack, 22);
    const uint8_t* sourceBytes = reinterpret_cast<const uint8_t*>(source.data());
    for (const PixelPaths& paths : VectorPaths()) {
        for (const TransposeCase& c : cases) {
            for (int32_t rows = 1; rows <= 40; ++rows) {
                for (int32_t columns = 1; columns <= 40; ++columns) {
                    // Odd and even starting pixels; the target's first pixel
                    // that many pixels past a 32-byte boundary or past the
                    // 16 bytes after one.
                    const int32_t offset = (rows + columns) % 4;
                    const uint8_t* from = sourceBytes + (c.sourceUpwards ? (kSide - 1) * kStep : 0) + 2 * offset;
                    for (const uintptr_t lead : {0u, 16u}) {
                        std::vector<uint16_t> plain = background;
                        std::vector<uint16_t> vector = background;
                        ptrdiff_t to = c.targetUpwards ? (kSide - 1) * kStep : 0;
                        const uintptr_t start = reinterpret_cast<uintptr_t>(vector.data()) + static_cast<uintptr_t>(to);
                        to += static_cast<ptrdiff_t>((lead + 2 * static_cast<uintptr_t>(3 - offset) - start) % 32);
                        const ptrdiff_t sourceStep = c.sourceUpwards ? -kStep : kStep;
                        const ptrdiff_t targetStep = c.targetUpwards ? -kStep : kStep;
                        PlainPaths().transpose(from, sourceStep, reinterpret_cast<uint8_t*>(plain.data()) + to,
                                               targetStep, rows, columns);
                        paths.transpose(from, sourceStep, reinterpret_cast<uint8_t*>(vector.data()) + to, targetStep,
                                        rows, columns);
                        ASSERT_EQ(vector, plain)
                            << paths.name << ", " << c.name << ": " << rows << " x " << columns << ", lead " << lead;
                    }
                }
            }
        }
    }
}

// The plain transpose itself: pixel j of source row i lands as pixel i of
// target row j, and nothing else changes.
TEST(PixelPathsTest, PlainTransposeTurnsRowsIntoColumns) {
    const uint16_t source[2][3] = {{1, 2, 3}, {4, 5, 6}};
    uint16_t target[3][3] = {{0, 0, 9}, {0, 0, 9}, {0, 0, 9}};
    PlainPaths().transpose(reinterpret_cast<const uint8_t*>(source), 6, reinterpret_cast<uint8_t*>(target), 6, 2, 3);
    const uint16_t expected[3][3] = {{1, 4, 9}, {2, 5, 9}, {3, 6, 9}};
    EXPECT_EQ(std::memcmp(target, expected, sizeof target), 0);
}

}  // namespace
