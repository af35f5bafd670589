#pragma once
// CRC-32 as zlib, PNG and gzip have it (the reflected polynomial
// 0xEDB88320), for the checksums of traces and recordings: our own, so that
// the browser's page carries no compression library for it.
// Every way of working it out gives the same checksums: a plain one, of
// tables, that runs on any machine (any byte order, the browser build), and
// on x86 processors that have carry-less multiplication, folding 64 bytes a
// step with PCLMULQDQ, or 256 with VPCLMULQDQ on AVX-512 registers. One is
// chosen once, at the first checksum: the widest the processor runs.
#include <cstddef>
#include <cstdint>

// GCC and clang on x86 build functions for PCLMULQDQ and AVX-512 inside any
// build, to be called only where the processor has them.
#if defined(__SSE2__) && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define KELVARIN_HAS_CLMUL_CRC32 1
#endif

// The CRC of `size` more bytes after those that gave `crc`; 0 to begin, as
// zlib's crc32.
uint32_t NextCrc32(uint32_t crc, const void* bytes, size_t size);

struct Crc32Path {
    const char* name;
    uint32_t (*next)(uint32_t crc, const void* bytes, size_t size);  // as NextCrc32
};

// Every way this processor can run, the plain one first and the chosen one
// last; `count` is set to their number.
const Crc32Path* RunnableCrc32Paths(int32_t& count);
