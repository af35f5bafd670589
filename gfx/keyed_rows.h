/*
 * Declares interchangeable versions of one pixel copy, any of which fits the keyedRows pointer of
 * a PixelPaths set; the include above them supplies the macro that guards the AVX2 one.
 */
#pragma once
// The keyed copy of a block of pixels (PixelPaths::keyedRows).
#include <cstdint>

#include "gfx/pixel_paths.h"

void KeyedRowsPlain(const uint16_t* source, int32_t sourceWidth, uint16_t* target, int32_t targetWidth, int32_t columns,
                    int32_t rows, uint16_t tint);
#if defined(__SSE2__)
void KeyedRowsSse2(const uint16_t* source, int32_t sourceWidth, uint16_t* target, int32_t targetWidth, int32_t columns,
                   int32_t rows, uint16_t tint);
#endif
#if defined(KELVARIN_HAS_AVX2_PATH)
// The guard shows only that the compiler can build this; FindRunnable offers it after a run-time
// check of the processor.
void KeyedRowsAvx2(const uint16_t* source, int32_t sourceWidth, uint16_t* target, int32_t targetWidth, int32_t columns,
                   int32_t rows, uint16_t tint);
#endif
