#pragma once
// The quarter turn of a block of 2-byte pixels (PixelPaths::transpose).
#include <cstddef>
#include <cstdint>

void TransposePlain(const uint8_t* source, ptrdiff_t sourceStep, uint8_t* target, ptrdiff_t targetStep,
                    int32_t rows, int32_t columns);
#if defined(__SSE2__)
void TransposeSse2(const uint8_t* source, ptrdiff_t sourceStep, uint8_t* target, ptrdiff_t targetStep,
                   int32_t rows, int32_t columns);
#endif
#if defined(__SSE2__) && defined(__GNUC__)
#define KELVARIN_HAS_AVX2_PATH 1
// Built for AVX2 whatever the build's own target; call only where the
// processor has it.
void TransposeAvx2(const uint8_t* source, ptrdiff_t sourceStep, uint8_t* target, ptrdiff_t targetStep,
                   int32_t rows, int32_t columns);
#endif
