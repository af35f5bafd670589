#pragma once
// The folding CRC-32, for x86 processors with PCLMULQDQ (Crc32Path
// "pclmul") and with VPCLMULQDQ on AVX-512 registers ("avx512").
#include <cstddef>
#include <cstdint>

#include "host/common/crc32.h"

#if defined(KELVARIN_HAS_CLMUL_CRC32)
uint32_t NextCrc32Clmul(uint32_t crc, const void* bytes, size_t size);
uint32_t NextCrc32WideClmul(uint32_t crc, const void* bytes, size_t size);
#endif
