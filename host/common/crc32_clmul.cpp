// CRC-32 by folding, as in Intel's "Fast CRC Computation for Generic
// Polynomials Using PCLMULQDQ Instruction" (2009), in its bit-reflected
// form. The bytes are taken as one long polynomial; a 128-bit part of it
// followed by n more bits leaves the same remainder as its two 64-bit
// halves multiplied by x^(n+32) mod P and x^(n-32) mod P, so parts a fixed
// distance apart (the lanes) are each carried that distance on per step by
// two carry-less multiplies and added (XOR) to the bytes found there. At the
// end the lanes are folded into one 128 bits, those into 64, and a Barrett
// reduction leaves the 32-bit CRC. What is not a whole 16 bytes at the end
// goes to the plain tables.
//
// PCLMULQDQ multiplies one pair of 64-bit halves at a time, in 16-byte
// registers; VPCLMULQDQ on AVX-512 registers four pairs, in 64-byte
// registers, for four times the bytes an instruction.
#include "host/common/crc32_clmul.h"

#if defined(KELVARIN_HAS_CLMUL_CRC32)
#include <immintrin.h>

#include "host/common/crc32_plain.h"

namespace {

// Four lanes of 16 bytes, or of 64: enough multiplies under way to keep
// the multiplier busy (more lanes measure no faster).
constexpr size_t kLanes = 4;
constexpr size_t kStepBytes = kLanes * 16;
constexpr size_t kWideStepBytes = kLanes * 64;

// The constants x^n mod P, bit-reflected and shifted left by one (33 bits),
// for the n each fold needs (P the CRC-32 polynomial 0x104C11DB7).
constexpr uint64_t kX2080 = 0x11542778Au;  // four 512-bit lanes on: 2048 + 32
constexpr uint64_t kX2016 = 0x1322D1430u;  // 2048 - 32
constexpr uint64_t kX544 = 0x154442BD4u;   // four 128-bit lanes, or one 512-bit, on: 512 + 32
constexpr uint64_t kX480 = 0x1C6E41596u;   // 512 - 32
constexpr uint64_t kX160 = 0x1751997D0u;   // one 128-bit lane on: 128 + 32
constexpr uint64_t kX96 = 0x0CCAA009Eu;    // 128 - 32
constexpr uint64_t kX64 = 0x163CD6124u;    // 64 bits on
// The Barrett reduction: P reflected with its x^32 term, and floor(x^64 / P)
// reflected.
constexpr uint64_t kPolynomial = 0x1DB710641u;
constexpr uint64_t kQuotient = 0x1F7011641u;

__attribute__((target("pclmul"))) inline __m128i Pair(uint64_t low, uint64_t high) {
    return _mm_set_epi64x(static_cast<int64_t>(high), static_cast<int64_t>(low));
}

// `value` carried on by the distance `constants` stand for, added to `next`.
__attribute__((target("pclmul"))) inline __m128i Fold(__m128i value, __m128i constants, __m128i next) {
    const __m128i low = _mm_clmulepi64_si128(value, constants, 0x00);
    const __m128i high = _mm_clmulepi64_si128(value, constants, 0x11);
    return _mm_xor_si128(_mm_xor_si128(low, high), next);
}

__attribute__((target("pclmul"))) inline __m128i Load(const uint8_t* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// The CRC register (not inverted) of the bytes folded into `value` and the
// `size` bytes at `at` after them, a multiple of 16.
__attribute__((target("pclmul"))) uint32_t FinishFolding(__m128i value, const uint8_t* at, size_t size) {
    const __m128i one = Pair(kX160, kX96);
    for (; size >= 16; size -= 16, at += 16) value = Fold(value, one, Load(at));

    // 128 bits to 64: the low half carried 64 bits on, onto the high half;
    // then the low 32 bits of that carried 32 bits on, onto the rest.
    const __m128i low32 = _mm_setr_epi32(-1, 0, -1, 0);
    value = _mm_xor_si128(_mm_srli_si128(value, 8), _mm_clmulepi64_si128(value, one, 0x10));
    value =
        _mm_xor_si128(_mm_srli_si128(value, 4), _mm_clmulepi64_si128(_mm_and_si128(value, low32), Pair(kX64, 0), 0x00));

    // Barrett: the quotient of the 64 bits by P, times P, taken away.
    const __m128i barrett = Pair(kPolynomial, kQuotient);
    const __m128i quotient = _mm_and_si128(_mm_clmulepi64_si128(_mm_and_si128(value, low32), barrett, 0x10), low32);
    value = _mm_xor_si128(value, _mm_clmulepi64_si128(quotient, barrett, 0x00));
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(value, 4)));
}

// The CRC register after `size` bytes, a multiple of 16 and at least
// kStepBytes, from the register `crc`.
__attribute__((target("pclmul"))) uint32_t FoldedCrc(uint32_t crc, const uint8_t* at, size_t size) {
    __m128i lanes[kLanes];
    for (size_t lane = 0; lane < kLanes; ++lane) lanes[lane] = Load(at + 16 * lane);
    lanes[0] = _mm_xor_si128(lanes[0], _mm_cvtsi32_si128(static_cast<int32_t>(crc)));
    at += kStepBytes;
    size -= kStepBytes;
    const __m128i step = Pair(kX544, kX480);
    for (; size >= kStepBytes; size -= kStepBytes, at += kStepBytes) {
        for (size_t lane = 0; lane < kLanes; ++lane) lanes[lane] = Fold(lanes[lane], step, Load(at + 16 * lane));
    }
    const __m128i one = Pair(kX160, kX96);
    __m128i value = lanes[0];
    for (size_t lane = 1; lane < kLanes; ++lane) value = Fold(value, one, lanes[lane]);
    return FinishFolding(value, at, size);
}

#define KELVARIN_WIDE_TARGET __attribute__((target("pclmul,avx512f,vpclmulqdq")))

KELVARIN_WIDE_TARGET inline __m512i WidePair(uint64_t low, uint64_t high) {
    return _mm512_set_epi64(static_cast<int64_t>(high), static_cast<int64_t>(low), static_cast<int64_t>(high),
                            static_cast<int64_t>(low), static_cast<int64_t>(high), static_cast<int64_t>(low),
                            static_cast<int64_t>(high), static_cast<int64_t>(low));
}

// Fold on the four 128-bit parts at once; 0x96 is the truth table of a
// three-way XOR.
KELVARIN_WIDE_TARGET inline __m512i WideFold(__m512i value, __m512i constants, __m512i next) {
    const __m512i low = _mm512_clmulepi64_epi128(value, constants, 0x00);
    const __m512i high = _mm512_clmulepi64_epi128(value, constants, 0x11);
    return _mm512_ternarylogic_epi64(low, high, next, 0x96);
}

// FoldedCrc with 64-byte lanes, for at least kWideStepBytes.
KELVARIN_WIDE_TARGET uint32_t WideFoldedCrc(uint32_t crc, const uint8_t* at, size_t size) {
    __m512i lanes[kLanes];
    for (size_t lane = 0; lane < kLanes; ++lane) lanes[lane] = _mm512_loadu_si512(at + 64 * lane);
    lanes[0] = _mm512_xor_si512(lanes[0], _mm512_zextsi128_si512(_mm_cvtsi32_si128(static_cast<int32_t>(crc))));
    at += kWideStepBytes;
    size -= kWideStepBytes;
    const __m512i step = WidePair(kX2080, kX2016);
    for (; size >= kWideStepBytes; size -= kWideStepBytes, at += kWideStepBytes) {
        for (size_t lane = 0; lane < kLanes; ++lane) {
            lanes[lane] = WideFold(lanes[lane], step, _mm512_loadu_si512(at + 64 * lane));
        }
    }
    const __m512i oneLane = WidePair(kX544, kX480);
    __m512i value = lanes[0];
    for (size_t lane = 1; lane < kLanes; ++lane) value = WideFold(value, oneLane, lanes[lane]);
    // The last 64 bytes' four parts, each carried onto the next. (Stored
    // rather than extracted: GCC 12's extract reads a register it leaves
    // undefined, which -Werror stops.)
    __m128i parts[4];
    _mm512_storeu_si512(parts, value);
    const __m128i one = Pair(kX160, kX96);
    __m128i part = parts[0];
    for (size_t next = 1; next < 4; ++next) part = Fold(part, one, parts[next]);
    return FinishFolding(part, at, size);
}

#undef KELVARIN_WIDE_TARGET

// The bytes up to the last whole 16 folded by `folded`, the rest by the
// plain tables.
uint32_t FoldedThenPlain(uint32_t crc, const uint8_t* at, size_t size,
                         uint32_t (*folded)(uint32_t crc, const uint8_t* at, size_t size)) {
    const size_t whole = size & ~size_t{15};
    return NextCrc32Plain(~folded(~crc, at, whole), at + whole, size - whole);
}

}  // namespace

uint32_t NextCrc32Clmul(uint32_t crc, const void* bytes, size_t size) {
    const uint8_t* at = static_cast<const uint8_t*>(bytes);
    if (size < kStepBytes) return NextCrc32Plain(crc, at, size);
    return FoldedThenPlain(crc, at, size, FoldedCrc);
}

uint32_t NextCrc32WideClmul(uint32_t crc, const void* bytes, size_t size) {
    const uint8_t* at = static_cast<const uint8_t*>(bytes);
    if (size < kWideStepBytes) return NextCrc32Clmul(crc, at, size);
    return FoldedThenPlain(crc, at, size, WideFoldedCrc);
}
#endif
