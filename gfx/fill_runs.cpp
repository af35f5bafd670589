// Runs of flat colour: a pixel at a time, or in 16-byte or 32-byte stores.
#include "gfx/fill_runs.h"

#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

void FillRunsPlain(uint16_t* row, const int32_t* ends, const uint16_t* colours, int32_t runs) {
    int32_t start = 0;
    for (int32_t run = 0; run < runs; ++run) {
        for (int32_t x = start; x < ends[run]; ++x) row[x] = colours[run];
        start = ends[run];
    }
}

#if defined(__SSE2__)
namespace {

// Pixels first .. first + count - 1, with stores that never reach outside
// them: 16 bytes at a time with the last store ending on the last pixel, or
// for short runs two 8-, 4- or 2-byte stores, again overlapping.
inline void FillRun(uint16_t* first, int32_t count, uint16_t colour) {
    if (count >= 8) {
        const __m128i pixels = _mm_set1_epi16(static_cast<int16_t>(colour));
        for (int32_t x = 0; x < count - 8; x += 8) _mm_storeu_si128(reinterpret_cast<__m128i*>(first + x), pixels);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(first + count - 8), pixels);
    } else if (count >= 4) {
        const uint64_t pixels = 0x0001000100010001u * colour;
        std::memcpy(first, &pixels, 8);
        std::memcpy(first + count - 4, &pixels, 8);
    } else if (count >= 2) {
        const uint32_t pixels = 0x00010001u * colour;
        std::memcpy(first, &pixels, 4);
        std::memcpy(first + count - 2, &pixels, 4);
    } else if (count == 1) {
        *first = colour;
    }
}

}  // namespace

void FillRunsSse2(uint16_t* row, const int32_t* ends, const uint16_t* colours, int32_t runs) {
    int32_t start = 0;
    for (int32_t run = 0; run < runs; ++run) {
        FillRun(row + start, ends[run] - start, colours[run]);
        start = ends[run];
    }
}
#endif

#if defined(KELVARIN_HAS_AVX2_PATH)
namespace {

// As FillRun, 32 bytes at a time for runs of sixteen pixels or more.
__attribute__((target("avx2"))) inline void FillLongRun(uint16_t* first, int32_t count, uint16_t colour) {
    if (count < 16) {
        FillRun(first, count, colour);
        return;
    }
    const __m256i pixels = _mm256_set1_epi16(static_cast<int16_t>(colour));
    for (int32_t x = 0; x < count - 16; x += 16) _mm256_storeu_si256(reinterpret_cast<__m256i*>(first + x), pixels);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(first + count - 16), pixels);
}

}  // namespace

__attribute__((target("avx2"))) void FillRunsAvx2(uint16_t* row, const int32_t* ends, const uint16_t* colours,
                                                  int32_t runs) {
    int32_t start = 0;
    for (int32_t run = 0; run < runs; ++run) {
        FillLongRun(row + start, ends[run] - start, colours[run]);
        start = ends[run];
    }
}
#endif
