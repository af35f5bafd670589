// LoadPicture beside stb_image's PIC loader on the same bytes: every "PIC"
// resource embedded in the game, throughput counted in bytes of PIC data.
// As at start-up, an iteration keeps each picture it decodes until all are
// decoded and only then releases them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/game_globals.h"
#include "gfx/image.h"
#include "gfx/pic_decoder.h"
#include "port/resources.h"
#include "shell/fresh_start.h"

// stb_image, PIC loader only, compiled here; its own warnings are not ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PIC
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace {

// The embedded "PIC" resources and their total size.
std::vector<ResourceEntry> EmbeddedPictures(int64_t& bytes) {
    const ResourceTable table = EmbeddedResources();
    std::vector<ResourceEntry> pictures;
    bytes = 0;
    for (uint32_t i = 0; i < table.count; ++i) {
        if (std::strcmp(table.entries[i].type, "PIC") != 0) continue;
        pictures.push_back(table.entries[i]);
        bytes += table.entries[i].size;
    }
    return pictures;
}

void BM_LoadAllPictures(benchmark::State& state) {
    FreshProgramStart();
    UseResourceTable(EmbeddedResources());
    int64_t bytes = 0;
    const std::vector<ResourceEntry> pictures = EmbeddedPictures(bytes);
    std::vector<Image> images(pictures.size());
    for (auto _ : state) {
        for (size_t i = 0; i < pictures.size(); ++i) {
            if (!LoadPicture(images[i], pictures[i].id)) state.SkipWithError("a picture did not decode");
        }
        benchmark::ClobberMemory();
        for (Image& image : images) {
            ReleaseImage(image);
            image = Image{};
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_LoadAllPictures);

// stb_image asked for 4 channels (its PIC loader is only safe that way); the
// game's pictures are all well formed.
void BM_StbLoadAllPictures(benchmark::State& state) {
    int64_t bytes = 0;
    const std::vector<ResourceEntry> pictures = EmbeddedPictures(bytes);
    std::vector<stbi_uc*> images(pictures.size());
    for (auto _ : state) {
        for (size_t i = 0; i < pictures.size(); ++i) {
            int width = 0;
            int height = 0;
            int channels = 0;
            images[i] = stbi_load_from_memory(pictures[i].bytes, static_cast<int>(pictures[i].size), &width, &height,
                                              &channels, 4);
            if (images[i] == nullptr) state.SkipWithError("stb_image refused a picture");
        }
        benchmark::ClobberMemory();
        for (stbi_uc* image : images) stbi_image_free(image);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_StbLoadAllPictures);

}  // namespace
