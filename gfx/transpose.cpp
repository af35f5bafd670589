// The quarter turn, in blocks so that both sides are walked a few cache
// lines at a time: 8 x 8 pixels a pixel at a time, 8 x 8 in SSE2 registers,
// or 16 rows x 8 columns in AVX2 registers (each of the block's columns then
// goes out as one 32-byte store). Pixels are moved as bytes (memcpy and
// unaligned loads and stores), so the byte order does not matter.
#include "gfx/transpose.h"

#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace {

// Rows i0 .. i1 - 1, columns j0 .. j1 - 1, a pixel at a time.
void TransposeRegion(const uint8_t* source, ptrdiff_t sourceStep, uint8_t* target, ptrdiff_t targetStep, int32_t i0,
                     int32_t i1, int32_t j0, int32_t j1) {
    for (int32_t j = j0; j < j1; ++j) {
        const uint8_t* from = source + i0 * sourceStep + 2 * j;
        uint8_t* to = target + j * targetStep + 2 * i0;
        for (int32_t i = i0; i < i1; ++i) {
            std::memcpy(to, from, 2);
            from += sourceStep;
            to += 2;
        }
    }
}

}  // namespace

void TransposePlain(const uint8_t* source, ptrdiff_t sourceStep, uint8_t* target, ptrdiff_t targetStep, int32_t rows,
                    int32_t columns) {
    for (int32_t i = 0; i < rows; i += 8) {
        const int32_t i1 = i + 8 < rows ? i + 8 : rows;
        for (int32_t j = 0; j < columns; j += 8) {
            TransposeRegion(source, sourceStep, target, targetStep, i, i1, j, j + 8 < columns ? j + 8 : columns);
        }
    }
}

#if defined(__SSE2__)
namespace {

// An 8 x 8 block: its eight source rows are transposed in registers, and
// each of its columns goes out as the 16 consecutive bytes it fills in one
// target row.
void TransposeEight(const uint8_t* source, ptrdiff_t sourceStep, uint8_t* target, ptrdiff_t targetStep) {
    __m128i a[8];
    for (int32_t r = 0; r < 8; ++r) a[r] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + r * sourceStep));
    const __m128i b0 = _mm_unpacklo_epi16(a[0], a[1]);
    const __m128i b1 = _mm_unpackhi_epi16(a[0], a[1]);
    const __m128i b2 = _mm_unpacklo_epi16(a[2], a[3]);
    const __m128i b3 = _mm_unpackhi_epi16(a[2], a[3]);
    const __m128i b4 = _mm_unpacklo_epi16(a[4], a[5]);
    const __m128i b5 = _mm_unpackhi_epi16(a[4], a[5]);
    const __m128i b6 = _mm_unpacklo_epi16(a[6], a[7]);
    const __m128i b7 = _mm_unpackhi_epi16(a[6], a[7]);
    const __m128i c0 = _mm_unpacklo_epi32(b0, b2);
    const __m128i c1 = _mm_unpackhi_epi32(b0, b2);
    const __m128i c2 = _mm_unpacklo_epi32(b1, b3);
    const __m128i c3 = _mm_unpackhi_epi32(b1, b3);
    const __m128i c4 = _mm_unpacklo_epi32(b4, b6);
    const __m128i c5 = _mm_unpackhi_epi32(b4, b6);
    const __m128i c6 = _mm_unpacklo_epi32(b5, b7);
    const __m128i c7 = _mm_unpackhi_epi32(b5, b7);
    const __m128i columns[8] = {
        _mm_unpacklo_epi64(c0, c4), _mm_unpackhi_epi64(c0, c4), _mm_unpacklo_epi64(c1, c5), _mm_unpackhi_epi64(c1, c5),
        _mm_unpacklo_epi64(c2, c6), _mm_unpackhi_epi64(c2, c6), _mm_unpacklo_epi64(c3, c7), _mm_unpackhi_epi64(c3, c7),
    };
    for (int32_t c = 0; c < 8; ++c) _mm_storeu_si128(reinterpret_cast<__m128i*>(target + c * targetStep), columns[c]);
}

}  // namespace

// Whole 8 x 8 blocks in registers, the columns and rows left over a pixel
// at a time.
void TransposeSse2(const uint8_t* source, ptrdiff_t sourceStep, uint8_t* target, ptrdiff_t targetStep, int32_t rows,
                   int32_t columns) {
    const int32_t blockRows = rows - rows % 8;
    const int32_t blockColumns = columns - columns % 8;
    for (int32_t i = 0; i < blockRows; i += 8) {
        for (int32_t j = 0; j < blockColumns; j += 8) {
            TransposeEight(source + i * sourceStep + 2 * j, sourceStep, target + j * targetStep + 2 * i, targetStep);
        }
    }
    TransposeRegion(source, sourceStep, target, targetStep, 0, blockRows, blockColumns, columns);
    TransposeRegion(source, sourceStep, target, targetStep, blockRows, rows, 0, columns);
}
#endif

#if defined(KELVARIN_HAS_AVX2_PATH)
namespace {

// 16 rows x 8 columns: rows 0 to 7 in the low halves of the registers, rows
// 8 to 15 in the high halves. The unpacks work on each half alone, so the
// steps of the 8 x 8 transpose turn both halves at once, and each register
// ends up holding one column of the block: 16 pixels, one 32-byte store.
__attribute__((target("avx2"))) void TransposeSixteen(const uint8_t* source, ptrdiff_t sourceStep, uint8_t* target,
                                                      ptrdiff_t targetStep) {
    __m256i a[8];
    for (int32_t r = 0; r < 8; ++r) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + r * sourceStep));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + (r + 8) * sourceStep));
        a[r] = _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
    }
    const __m256i b0 = _mm256_unpacklo_epi16(a[0], a[1]);
    const __m256i b1 = _mm256_unpackhi_epi16(a[0], a[1]);
    const __m256i b2 = _mm256_unpacklo_epi16(a[2], a[3]);
    const __m256i b3 = _mm256_unpackhi_epi16(a[2], a[3]);
    const __m256i b4 = _mm256_unpacklo_epi16(a[4], a[5]);
    const __m256i b5 = _mm256_unpackhi_epi16(a[4], a[5]);
    const __m256i b6 = _mm256_unpacklo_epi16(a[6], a[7]);
    const __m256i b7 = _mm256_unpackhi_epi16(a[6], a[7]);
    const __m256i c0 = _mm256_unpacklo_epi32(b0, b2);
    const __m256i c1 = _mm256_unpackhi_epi32(b0, b2);
    const __m256i c2 = _mm256_unpacklo_epi32(b1, b3);
    const __m256i c3 = _mm256_unpackhi_epi32(b1, b3);
    const __m256i c4 = _mm256_unpacklo_epi32(b4, b6);
    const __m256i c5 = _mm256_unpackhi_epi32(b4, b6);
    const __m256i c6 = _mm256_unpacklo_epi32(b5, b7);
    const __m256i c7 = _mm256_unpackhi_epi32(b5, b7);
    const __m256i columns[8] = {
        _mm256_unpacklo_epi64(c0, c4), _mm256_unpackhi_epi64(c0, c4), _mm256_unpacklo_epi64(c1, c5),
        _mm256_unpackhi_epi64(c1, c5), _mm256_unpacklo_epi64(c2, c6), _mm256_unpackhi_epi64(c2, c6),
        _mm256_unpacklo_epi64(c3, c7), _mm256_unpackhi_epi64(c3, c7),
    };
    for (int32_t c = 0; c < 8; ++c) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + c * targetStep), columns[c]);
    }
}

}  // namespace

// Whole 16 x 8 blocks in registers; the rows left over go to the SSE2
// version, the columns left over a pixel at a time. Where the target starts
// 16 bytes into a 32-byte boundary (a band of rows that begins half a block
// in), the first 8 rows go to the SSE2 version too, so that no 32-byte store
// straddles two cache lines.
__attribute__((target("avx2"))) void TransposeAvx2(const uint8_t* source, ptrdiff_t sourceStep, uint8_t* target,
                                                   ptrdiff_t targetStep, int32_t rows, int32_t columns) {
    if (rows >= 8 && reinterpret_cast<uintptr_t>(target) % 32 == 16) {
        TransposeSse2(source, sourceStep, target, targetStep, 8, columns);
        source += 8 * sourceStep;
        target += 16;
        rows -= 8;
    }
    const int32_t blockRows = rows - rows % 16;
    const int32_t blockColumns = columns - columns % 8;
    for (int32_t i = 0; i < blockRows; i += 16) {
        for (int32_t j = 0; j < blockColumns; j += 8) {
            TransposeSixteen(source + i * sourceStep + 2 * j, sourceStep, target + j * targetStep + 2 * i, targetStep);
        }
    }
    TransposeRegion(source, sourceStep, target, targetStep, 0, blockRows, blockColumns, columns);
    TransposeSse2(source + blockRows * sourceStep, sourceStep, target + 2 * blockRows, targetStep, rows - blockRows,
                  columns);
}
#endif
