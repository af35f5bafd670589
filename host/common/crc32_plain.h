#pragma once
// The plain CRC-32 (Crc32Path "plain"): any machine, any byte order.
#include <cstddef>
#include <cstdint>

uint32_t NextCrc32Plain(uint32_t crc, const void* bytes, size_t size);
