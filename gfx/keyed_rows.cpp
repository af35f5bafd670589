// The keyed copy: a pixel at a time, eight at a time in SSE2 registers, or
// sixteen at a time in AVX2 registers.
#include "gfx/keyed_rows.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "gfx/image.h"

void KeyedRowsPlain(const uint16_t* source, int32_t sourceWidth, uint16_t* target, int32_t targetWidth, int32_t columns,
                    int32_t rows, uint16_t tint) {
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t column = 0; column < columns; ++column) {
            const uint16_t pixel = source[column];
            if (pixel != KeyColour) target[column] = static_cast<uint16_t>(pixel & tint);
        }
        source += sourceWidth;
        target += targetWidth;
    }
}

#if defined(__SSE2__)
namespace {

// Eight pixels: where the source equals the key the target keeps its own,
// elsewhere it takes (source AND tint). Worked out twice from the same
// pixels, it gives the same eight, so vectors may overlap.
inline __m128i KeyedEight(const uint16_t* source, const uint16_t* target, __m128i key, __m128i tint) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
    const __m128i kept = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target));
    const __m128i isKey = _mm_cmpeq_epi16(pixels, key);
    const __m128i drawn = _mm_andnot_si128(isKey, _mm_and_si128(pixels, tint));
    return _mm_or_si128(drawn, _mm_and_si128(isKey, kept));
}

inline void StoreEight(uint16_t* target, __m128i pixels) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target), pixels);
}

}  // namespace

// Rows of eight or more pixels go eight at a time, the last vector of a row
// ending on its last pixel and so overlapping the one before it. That last
// vector is worked out before the row's other stores: reading back pixels
// that an overlapping store has just written stalls the processor for
// many cycles. Narrower blocks take the plain loop.
void KeyedRowsSse2(const uint16_t* source, int32_t sourceWidth, uint16_t* target, int32_t targetWidth, int32_t columns,
                   int32_t rows, uint16_t tint) {
    if (columns < 8) {
        KeyedRowsPlain(source, sourceWidth, target, targetWidth, columns, rows, tint);
        return;
    }
    const __m128i key = _mm_set1_epi16(static_cast<int16_t>(KeyColour));
    const __m128i tints = _mm_set1_epi16(static_cast<int16_t>(tint));
    const int32_t last = columns - 8;
    for (int32_t row = 0; row < rows; ++row) {
        const __m128i lastPixels = KeyedEight(source + last, target + last, key, tints);
        for (int32_t column = 0; column < last; column += 8) {
            StoreEight(target + column, KeyedEight(source + column, target + column, key, tints));
        }
        StoreEight(target + last, lastPixels);
        source += sourceWidth;
        target += targetWidth;
    }
}
#endif

#if defined(KELVARIN_HAS_AVX2_PATH)
namespace {

// KeyedEight for sixteen pixels.
__attribute__((target("avx2"))) inline __m256i KeyedSixteen(const uint16_t* source, const uint16_t* target, __m256i key,
                                                            __m256i tint) {
    const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source));
    const __m256i kept = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(target));
    const __m256i isKey = _mm256_cmpeq_epi16(pixels, key);
    const __m256i drawn = _mm256_andnot_si256(isKey, _mm256_and_si256(pixels, tint));
    return _mm256_or_si256(drawn, _mm256_and_si256(isKey, kept));
}

__attribute__((target("avx2"))) inline void StoreSixteen(uint16_t* target, __m256i pixels) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(target), pixels);
}

}  // namespace

// As KeyedRowsSse2, sixteen pixels at a time; blocks narrower than that go
// to the SSE2 version.
__attribute__((target("avx2"))) void KeyedRowsAvx2(const uint16_t* source, int32_t sourceWidth, uint16_t* target,
                                                   int32_t targetWidth, int32_t columns, int32_t rows, uint16_t tint) {
    if (columns < 16) {
        KeyedRowsSse2(source, sourceWidth, target, targetWidth, columns, rows, tint);
        return;
    }
    const __m256i key = _mm256_set1_epi16(static_cast<int16_t>(KeyColour));
    const __m256i tints = _mm256_set1_epi16(static_cast<int16_t>(tint));
    const int32_t last = columns - 16;
    for (int32_t row = 0; row < rows; ++row) {
        const __m256i lastPixels = KeyedSixteen(source + last, target + last, key, tints);
        for (int32_t column = 0; column < last; column += 16) {
            StoreSixteen(target + column, KeyedSixteen(source + column, target + column, key, tints));
        }
        StoreSixteen(target + last, lastPixels);
        source += sourceWidth;
        target += targetWidth;
    }
}
#endif
