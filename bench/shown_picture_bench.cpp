// Whether a window host presents its picture (host/common/shown_picture.h),
// decided at every pass: on a picture that did not change (the title, a
// pause), where every byte is compared, and on one that did (a race),
// where the bytes from the first difference on are kept; beside it memcmp
// of the same bytes, and the desktop's own share of a present, the turn
// into the window's texture (the browser's, the turn and widening for its
// canvas, is BM_TurnUprightToRgba). The desktop's picture is the display,
// the overlay's layer of a 1280 x 960 window (320 x 240 RGBA pixels) and
// the window's size; the browser's the display alone.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "host/common/frame_layout.h"
#include "host/common/shown_picture.h"

namespace {

constexpr size_t kLayerBytes = size_t{kFrameWidth} * kFrameHeight * 4;

struct Picture {
    std::vector<uint8_t> display;
    std::vector<uint8_t> layer;
    int32_t output[2];
    PicturePart parts[3];
    int32_t count;
};

// The desktop's picture (with its overlay's layer), or the browser's.
Picture MakePicture(bool desktop) {
    Picture picture{std::vector<uint8_t>(kDisplayBytes),
                    std::vector<uint8_t>(desktop ? kLayerBytes : 0),
                    {1280, 960},
                    {},
                    desktop ? 3 : 1};
    for (size_t i = 0; i < picture.display.size(); ++i)
        picture.display[i] = static_cast<uint8_t>(i * 2654435761u >> 24);
    picture.parts[0] = PicturePart{picture.display.data(), picture.display.size()};
    picture.parts[1] = PicturePart{picture.layer.data(), picture.layer.size()};
    picture.parts[2] = PicturePart{picture.output, sizeof picture.output};
    return picture;
}

int64_t PictureBytes(const Picture& picture) {
    return static_cast<int64_t>(picture.display.size() + picture.layer.size());
}

void BM_PictureUnchanged(benchmark::State& state, bool desktop) {
    const Picture picture = MakePicture(desktop);
    ShownPicture shown;
    PictureToPresent(shown, picture.parts, picture.count);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PictureToPresent(shown, picture.parts, picture.count));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * PictureBytes(picture));
}
BENCHMARK_CAPTURE(BM_PictureUnchanged, Desktop, true);
BENCHMARK_CAPTURE(BM_PictureUnchanged, Browser, false);

// One byte changes at every pass: the last one (all compared, a block kept)
// or the first (nothing compared, everything kept).
void BM_PictureChanged(benchmark::State& state, bool atTheEnd) {
    Picture picture = MakePicture(true);
    uint8_t& changing = atTheEnd ? picture.layer.back() : picture.display.front();
    ShownPicture shown;
    PictureToPresent(shown, picture.parts, picture.count);
    for (auto _ : state) {
        changing ^= 1;
        benchmark::DoNotOptimize(PictureToPresent(shown, picture.parts, picture.count));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * PictureBytes(picture));
}
BENCHMARK_CAPTURE(BM_PictureChanged, LastByte, true);
BENCHMARK_CAPTURE(BM_PictureChanged, FirstByte, false);

void BM_MemcmpPicture(benchmark::State& state) {
    const Picture picture = MakePicture(true);
    const Picture kept = MakePicture(true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::memcmp(picture.display.data(), kept.display.data(), picture.display.size()));
        benchmark::DoNotOptimize(std::memcmp(picture.layer.data(), kept.layer.data(), picture.layer.size()));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * PictureBytes(picture));
}
BENCHMARK(BM_MemcmpPicture);

void BM_TurnUprightIntoTexture(benchmark::State& state) {
    const Picture picture = MakePicture(false);
    std::vector<uint8_t> texture(size_t{kFrameWidth} * kFrameHeight * 2);
    for (auto _ : state) {
        TurnUpright(picture.display.data(), texture.data(), kFrameWidth * 2);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(texture.size()));
}
BENCHMARK(BM_TurnUprightIntoTexture);

}  // namespace
