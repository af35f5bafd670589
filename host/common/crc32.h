#pragma once
// CRC-32 as zlib, PNG and gzip have it (the reflected polynomial
// 0xEDB88320), for the checksums of traces and recordings: our own, so that
// the browser's page carries no compression library for it.
#include <cstddef>
#include <cstdint>

// The CRC of `size` more bytes after those that gave `crc`; 0 to begin, as
// zlib's crc32.
uint32_t NextCrc32(uint32_t crc, const void* bytes, size_t size);
