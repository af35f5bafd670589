#pragma once
// The folding CRC-32, for x86 processors with PCLMULQDQ (Crc32Path
// "clmul") and with VPCLMULQDQ and AVX2 as well ("vpclmul").
#include <cstddef>
#include <cstdint>

#include "host/common/crc32.h"

#if defined(KELVARIN_HAS_CLMUL_CRC32)
uint32_t NextCrc32Clmul(uint32_t crc, const void* bytes, size_t size);
uint32_t NextCrc32WideClmul(uint32_t crc, const void* bytes, size_t size);
#endif
