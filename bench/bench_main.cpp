// The benchmark program's entry. Every benchmark loops over work the game
// does once (start-up, decoding a picture) or once a frame, so the allocator
// is told first to keep the memory it is given back: otherwise glibc's
// heuristics return some blocks to the kernel between iterations and not
// others, and a figure times the kernel mapping and clearing pages as often
// as they decide (for LoadPicture's two largest work buffers, 170 page
// faults an iteration; for stb_image's buffers, none). The cost of a start
// in a fresh process, its pages included, is measured on the whole process
// (docs/performance.md).
#include <benchmark/benchmark.h>
#include <malloc.h>

int main(int argc, char** argv) {
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
