// The choice between the plain and the vector inner loops, made once when
// the program starts (before main, as this file's one static object is
// built): nothing chooses per frame, row or pixel.
#include "gfx/pixel_paths.h"

#include <cstdlib>
#include <cstring>

#include "gfx/fill_runs.h"
#include "gfx/keyed_rows.h"
#include "gfx/transpose.h"

namespace {

constexpr PixelPaths kPlainPaths = {"plain", KeyedRowsPlain, FillRunsPlain, TransposePlain};
#if defined(__SSE2__)
constexpr PixelPaths kSse2Paths = {"sse2", KeyedRowsSse2, FillRunsSse2, TransposeSse2};
#endif
#if defined(KELVARIN_HAS_AVX2_PATH)
constexpr PixelPaths kAvx2Paths = {"avx2", KeyedRowsAvx2, FillRunsAvx2, TransposeAvx2};
#endif

// Plain, SSE2, then AVX2 where the processor has it: the last is the widest.
struct Runnable {
    PixelPaths paths[3];
    int32_t count;
};

Runnable FindRunnable() {
    Runnable runnable{{kPlainPaths}, 1};
#if defined(__SSE2__)
    runnable.paths[runnable.count++] = kSse2Paths;
#endif
#if defined(KELVARIN_HAS_AVX2_PATH)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) runnable.paths[runnable.count++] = kAvx2Paths;
#endif
    return runnable;
}

// The set KELVARIN_PIXEL_PATHS names if this processor runs it, else the
// widest.
PixelPaths Choose(const Runnable& runnable) {
    const char* wanted = std::getenv("KELVARIN_PIXEL_PATHS");
    for (int32_t i = 0; wanted != nullptr && i < runnable.count; ++i) {
        if (std::strcmp(wanted, runnable.paths[i].name) == 0) return runnable.paths[i];
    }
    return runnable.paths[runnable.count - 1];
}

const Runnable runnable = FindRunnable();
const PixelPaths chosen = Choose(runnable);

}  // namespace

const PixelPaths& ChosenPixelPaths() { return chosen; }

const PixelPaths* RunnablePixelPaths(int32_t& count) {
    count = runnable.count;
    return runnable.paths;
}
