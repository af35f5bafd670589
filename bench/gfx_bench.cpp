// Presenting one frame, beside a plain copy of the frame's 153,600 bytes for
// scale.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "bench/bench_display.h"
#include "core/game_globals.h"
#include "gfx/back_buffer.h"
#include "gfx/drawn_rows.h"
#include "host/headless/headless_host.h"
#include "shell/fresh_start.h"

namespace {

constexpr size_t kFrameBytes = 320 * 240 * 2;

void BM_PresentFrame(benchmark::State& state) {
    FreshProgramStart();
    StartHeadlessRun(HeadlessSetup{});
    std::vector<uint16_t> frame(320 * 240);
    // The product's bits 16 to 31 become the pixel, so neighbours differ: index 1 gives 0x9E37,
    // index 2 gives 0x3C6E.
    for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint16_t>(i * 2654435761u >> 16);
    UseHeadlessDisplay(frame.data());
    for (auto _ : state) {
        // Noted again in each iteration because PresentFrame turns only the rows noted as drawn
        // since the last present.
        NoteRowsDrawn(0, globals.bufferHeight);  // the whole turn, as on a frame that changed every row
        PresentFrame();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kFrameBytes));
    // The global still points into `frame`, which is freed on return, so it is cleared here.
    globals.backBuffer = nullptr;
    EndHeadlessRun();
}
BENCHMARK(BM_PresentFrame);

void BM_CopyFrameBytes(benchmark::State& state) {
    std::vector<uint8_t> source(kFrameBytes, 0x5A);
    std::vector<uint8_t> target(kFrameBytes);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), kFrameBytes);
        benchmark::ClobberMemory();
    }
    // Counts the copied bytes once, not as read plus written, just as BM_PresentFrame does, so the
    // two rates compare directly.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kFrameBytes));
}
BENCHMARK(BM_CopyFrameBytes);

}  // namespace
