#pragma once
// One row painted as consecutive runs of flat colour (PixelPaths::fillRuns).
#include <cstdint>

void FillRunsPlain(uint16_t* row, const int32_t* ends, const uint16_t* colours, int32_t runs);
#if defined(__SSE2__)
void FillRunsSse2(uint16_t* row, const int32_t* ends, const uint16_t* colours, int32_t runs);
#endif
