#pragma once
// The three inner loops of the drawing and the presentation, each written
// as a plain version that runs on any machine (any byte order, no vector
// unit, the browser build) and as vector versions for processors with SSE2
// and with AVX2. All give the same pixels.
// One set is chosen once, when the program starts: the widest the processor
// runs, or the one the environment variable KELVARIN_PIXEL_PATHS names
// ("plain", "sse2", "avx2"), so that any run can be repeated on another set.
#include <cstddef>
#include <cstdint>

// GCC and clang on x86 build functions for AVX2 inside any build, to be
// called only where the processor has it.
#if defined(__SSE2__) && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define KELVARIN_HAS_AVX2_PATH 1
#endif

struct PixelPaths {
    const char* name;
    // Copies `columns` x `rows` pixels, rows `sourceWidth` and `targetWidth`
    // pixels apart, leaving the target unchanged where the source is
    // KeyColour and writing (source AND tint) elsewhere.
    void (*keyedRows)(const uint16_t* source, int32_t sourceWidth, uint16_t* target, int32_t targetWidth,
                      int32_t columns, int32_t rows, uint16_t tint);
    // Paints one row as `runs` consecutive runs: run i covers pixels
    // ends[i - 1] (0 for the first) up to ends[i], in colours[i]. A run
    // whose end is not past its start paints nothing.
    void (*fillRuns)(uint16_t* row, const int32_t* ends, const uint16_t* colours, int32_t runs);
    // Turns `rows` rows of `columns` 2-byte pixels into `columns` rows of
    // `rows` pixels: source pixel j of row i (at source + i * sourceStep +
    // 2 * j) goes to target + j * targetStep + 2 * i. Steps are in bytes
    // and may be negative; neither side need be aligned.
    void (*transpose)(const uint8_t* source, ptrdiff_t sourceStep, uint8_t* target, ptrdiff_t targetStep, int32_t rows,
                      int32_t columns);
};

// The set chosen at start-up.
const PixelPaths& ChosenPixelPaths();
// Every set this processor can run, the plain one first; `count` is set to
// their number.
const PixelPaths* RunnablePixelPaths(int32_t& count);
