// The replay tool's pass beside the game's own: the same script run by the
// headless host with nothing listening (the game's passes and the music
// they play, nothing recorded), by the replay runner without a trace, and by
// the replay runner writing its trace to a stream that keeps no bytes. Each
// iteration is one whole run of the script (start-up, a title pass, the tap,
// then race passes at full throttle); the figures are given a pass. Beside
// them, the CRC-32 of the bytes a race pass's trace record covers, on each
// way this processor runs it and on zlib's.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "host/common/crc32.h"
#include "host/headless/headless_host.h"
#include "port/resources.h"
#include "shell/fresh_start.h"
#include "tools/replay/replay.h"

namespace {

constexpr int32_t kRacePasses = 3000;

// The title pass, the tap that starts the race, then the race.
std::vector<HeadlessPass> RaceScript() {
    std::vector<HeadlessPass> script(2);
    script[0].dt = 33;
    script[1].dt = 33;
    script[1].tap = true;
    HeadlessPass race;
    race.dt = 33;
    race.accelerate = true;
    script.insert(script.end(), kRacePasses, race);
    return script;
}

// A stream buffer that takes every byte and keeps none.
class DroppedBytes final : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// Passes a second, and the time of one pass (seconds, printed with an SI
// prefix: "20u" is 20 us).
void CountPasses(benchmark::State& state, size_t passes) {
    const double total = static_cast<double>(state.iterations()) * static_cast<double>(passes);
    state.counters["passes/s"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
    state.counters["s/pass"] = benchmark::Counter(total, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_GamePasses(benchmark::State& state) {
    HeadlessSetup setup;
    setup.script = RaceScript();
    setup.soundKept = false;
    for (auto _ : state) {
        FreshProgramStart();
        UseResourceTable(EmbeddedResources());
        StartHeadlessRun(setup);
        benchmark::DoNotOptimize(RunHeadlessProgram());
        EndHeadlessRun();
    }
    CountPasses(state, setup.script.size());
}
BENCHMARK(BM_GamePasses)->Unit(benchmark::kMillisecond);

void BM_ReplayPasses(benchmark::State& state) {
    ReplayOptions options;
    options.script = RaceScript();
    for (auto _ : state) benchmark::DoNotOptimize(RunReplay(options, nullptr));
    CountPasses(state, options.script.size());
}
BENCHMARK(BM_ReplayPasses)->Unit(benchmark::kMillisecond);

void BM_ReplayPassesTraced(benchmark::State& state) {
    ReplayOptions options;
    options.script = RaceScript();
    DroppedBytes dropped;
    std::ostream trace(&dropped);
    for (auto _ : state) benchmark::DoNotOptimize(RunReplay(options, &trace));
    CountPasses(state, options.script.size());
}
BENCHMARK(BM_ReplayPassesTraced)->Unit(benchmark::kMillisecond);

// The BackBuffer and the display: 2 x 153,600 bytes.
constexpr size_t kTracedBytes = 307200;

std::vector<uint8_t> TracedBytes() {
    std::vector<uint8_t> bytes(kTracedBytes);
    uint32_t state = 1;
    for (uint8_t& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<uint8_t>(state >> 24);
    }
    return bytes;
}

void BM_Crc32(benchmark::State& state, Crc32Path path) {
    const std::vector<uint8_t> bytes = TracedBytes();
    for (auto _ : state) benchmark::DoNotOptimize(path.next(0, bytes.data(), bytes.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kTracedBytes));
}

const bool kCrc32Registered = [] {
    int32_t count = 0;
    const Crc32Path* paths = RunnableCrc32Paths(count);
    for (int32_t i = 0; i < count; ++i) {
        benchmark::RegisterBenchmark((std::string("BM_Crc32/") + paths[i].name).c_str(), BM_Crc32, paths[i]);
    }
    return true;
}();

void BM_ZlibCrc32(benchmark::State& state) {
    const std::vector<uint8_t> bytes = TracedBytes();
    for (auto _ : state) benchmark::DoNotOptimize(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kTracedBytes));
}
BENCHMARK(BM_ZlibCrc32);

}  // namespace
