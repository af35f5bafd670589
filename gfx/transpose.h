/*
 * The plain turn is declared in every build, the two vector ones only under their own macro, so a
 * caller must test that macro before naming one; all three share one parameter list.
 */
#pragma once
// The quarter turn of a block of 2-byte pixels (PixelPaths::transpose).
#include <cstddef>
#include <cstdint>

#include "gfx/pixel_paths.h"

void TransposePlain(const uint8_t* source, ptrdiff_t sourceStep, uint8_t* target, ptrdiff_t targetStep, int32_t rows,
                    int32_t columns);
#if defined(__SSE2__)
void TransposeSse2(const uint8_t* source, ptrdiff_t sourceStep, uint8_t* target, ptrdiff_t targetStep, int32_t rows,
                   int32_t columns);
#endif
#if defined(KELVARIN_HAS_AVX2_PATH)
void TransposeAvx2(const uint8_t* source, ptrdiff_t sourceStep, uint8_t* target, ptrdiff_t targetStep, int32_t rows,
                   int32_t columns);
#endif
