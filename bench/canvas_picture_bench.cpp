// The browser host's picture for its canvas at the end of every frame: the
// display turned upright and widened to RGBA (TurnUprightToRgba).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "host/common/frame_layout.h"

namespace {

void BM_TurnUprightToRgba(benchmark::State& state) {
    std::vector<uint8_t> display(static_cast<size_t>(kDisplayPitch * kDisplayHeight));
    for (size_t i = 0; i < display.size() / 2; ++i) {
        const uint16_t pixel = static_cast<uint16_t>(i * 2654435761u >> 16);
        std::memcpy(&display[2 * i], &pixel, 2);
    }
    std::vector<uint8_t> rgba(static_cast<size_t>(kFrameWidth * kFrameHeight * 4));
    for (auto _ : state) {
        TurnUprightToRgba(display.data(), rgba.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * int64_t{kFrameWidth * kFrameHeight});
}
BENCHMARK(BM_TurnUprightToRgba);

}  // namespace
