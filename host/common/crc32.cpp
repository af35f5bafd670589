// The choice between the plain and the folding CRC-32, made once, at the
// first checksum.
#include "host/common/crc32.h"

#include "host/common/crc32_clmul.h"
#include "host/common/crc32_plain.h"

namespace {

struct Runnable {
    Crc32Path paths[3];
    int32_t count;
};

Runnable FindRunnable() {
    Runnable runnable{{{"plain", NextCrc32Plain}}, 1};
#if defined(KELVARIN_HAS_CLMUL_CRC32)
    __builtin_cpu_init();
    // Without pclmul the avx512 path is ruled out too: NextCrc32WideClmul uses it and hands inputs
    // under 256 bytes to NextCrc32Clmul.
    if (!__builtin_cpu_supports("pclmul")) return runnable;
    runnable.paths[runnable.count++] = {"pclmul", NextCrc32Clmul};
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("vpclmulqdq")) {
        runnable.paths[runnable.count++] = {"avx512", NextCrc32WideClmul};
    }
#endif
    return runnable;
}

const Runnable& Paths() {
    // Built on the first call and kept, so the pointer RunnableCrc32Paths returns stays valid.
    static const Runnable runnable = FindRunnable();
    return runnable;
}

}  // namespace

uint32_t NextCrc32(uint32_t crc, const void* bytes, size_t size) {
    const Runnable& runnable = Paths();
    // Entries are added from narrowest to widest and count is at least 1; with plain alone this is
    // paths[0].
    return runnable.paths[runnable.count - 1].next(crc, bytes, size);
}

const Crc32Path* RunnableCrc32Paths(int32_t& count) {
    count = Paths().count;
    return Paths().paths;
}
