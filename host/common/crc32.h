#pragma once
// CRC-32 as zlib, PNG and gzip have it (the reflected polynomial
// 0xEDB88320), for the checksums of traces and recordings: our own, so that
// the browser's page carries no compression library for it.
// Two ways of working it out give the same checksums: a plain one, of
// tables, that runs on any machine (any byte order, the browser build), and
// one that folds 64 bytes a step with carry-less multiplication on x86
// processors that have it (PCLMULQDQ). One is chosen once, at the first
// checksum: the folding where the processor runs it.
#include <cstddef>
#include <cstdint>

// GCC and clang on x86 build functions for PCLMULQDQ inside any build, to be
// called only where the processor has it.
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
