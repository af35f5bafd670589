#pragma once
// One row painted as consecutive runs of flat colour (PixelPaths::fillRuns).
#include <cstdint>

#include "gfx/pixel_paths.h"

void FillRunsPlain(uint16_t* row, const int32_t* ends, const uint16_t* colours, int32_t runs);
#if defined(__SSE2__)
void FillRunsSse2(uint16_t* row, const int32_t* ends, const uint16_t* colours, int32_t runs);
#endif
#if defined(KELVARIN_HAS_AVX2_PATH)
void FillRunsAvx2(uint16_t* row, const int32_t* ends, const uint16_t* colours, int32_t runs);
#endif
