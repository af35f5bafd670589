// Every fuzz target's seeds run through the target function the fuzzer
// calls, in every ordinary build (the sanitizer build sees a read out of
// bounds, a leak or undefined behaviour as the fuzzer would):
// tests/fuzz/seeds/<target>/ (the seeds written by hand or by the game, and
// every input that made a fuzz run fail, kept there by scripts/fuzz), the
// game's embedded pictures for the picture target and the PNG files
// kelvarin-pic makes of some for the png target. A target without a seed,
// or a seed folder it should read that is missing or empty, fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "port/resources.h"
#include "tests/fuzz/targets.h"
#include "tests/support/test_script_run.h"

namespace {

namespace fs = std::filesystem;

using TargetFunction = bool (*)(const uint8_t*, size_t);

struct Seed {
    std::string name;  // "<target>/<file>", or "PIC <id>"
    std::vector<uint8_t> bytes;
};

struct CorpusTarget {
    const char* name;
    TargetFunction function;
    bool handMadeSeeds;                 // tests/fuzz/seeds/<name>/ must hold some
    std::vector<Seed> (*builtSeeds)();  // the seeds the build makes, or null
};

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The files of FOLDER, in name order, named "<target>/<file>". A folder that
// must hold seeds and holds none fails the test.
std::vector<Seed> FolderSeeds(const fs::path& folder, const char* target, bool required) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
    }
    if (required) {
        EXPECT_FALSE(files.empty()) << "no seeds in " << folder;
    }
    std::sort(files.begin(), files.end());
    std::vector<Seed> seeds;
    seeds.reserve(files.size());
    for (const fs::path& file : files) {
        seeds.push_back({std::string(target) + "/" + file.filename().string(), ReadBytes(file)});
    }
    return seeds;
}

// Every picture the game embeds, as it ships it.
std::vector<Seed> EmbeddedPictures() {
    std::vector<Seed> seeds;
    const ResourceTable table = EmbeddedResources();
    for (uint32_t i = 0; i < table.count; ++i) {
        const ResourceEntry& entry = table.entries[i];
        if (std::string(entry.type) != "PIC") continue;
        seeds.push_back(
            {"PIC " + std::to_string(entry.id), std::vector<uint8_t>(entry.bytes, entry.bytes + entry.size)});
    }
    return seeds;
}

#ifdef KELVARIN_PNG_SEEDS
// The PNG files kelvarin-pic made of some of them (tests/fuzz/png_seeds.cmake).
std::vector<Seed> PngSeeds() { return FolderSeeds(KELVARIN_PNG_SEEDS, "png", true); }
#endif

std::vector<Seed> TargetSeeds(const CorpusTarget& target) {
    std::vector<Seed> seeds =
        FolderSeeds(fs::path(KELVARIN_SEEDS_DIR) / target.name, target.name, target.handMadeSeeds);
    if (target.builtSeeds != nullptr) {
        const std::vector<Seed> built = target.builtSeeds();
        EXPECT_FALSE(built.empty()) << "the build made no seeds for " << target.name;
        seeds.insert(seeds.end(), built.begin(), built.end());
    }
    return seeds;
}

// What made a fuzz run fail, under the name libFuzzer gave it: its outcome
// is whatever the fix made it; it only has to run cleanly.
bool KeptFailure(const std::string& name) {
    const std::string file = name.substr(name.find('/') + 1);
    for (const char* prefix : {"crash-", "leak-", "oom-", "timeout-", "slow-unit-"}) {
        if (file.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

// The seeds written to be refused: a problem on every line.
const std::set<std::string> kRefusedSeeds = {"settings/by-hand.ini", "records/by-hand.ini"};

// A failure names the target, not its bytes.
void PrintTo(const CorpusTarget& target, std::ostream* out) { *out << target.name; }

class CorpusTest : public ::testing::TestWithParam<CorpusTarget> {};

TEST_P(CorpusTest, EverySeedRunsCleanlyToItsOutcome) {
    const std::vector<Seed> seeds = TargetSeeds(GetParam());
    ASSERT_FALSE(seeds.empty()) << "no seeds for " << GetParam().name;
    for (const Seed& seed : seeds) {
        SCOPED_TRACE(seed.name);
        // A heap block of exactly the input's length, so that a read past its
        // end is seen by AddressSanitizer.
        std::unique_ptr<uint8_t[]> exact(new uint8_t[seed.bytes.size()]);
        std::copy(seed.bytes.begin(), seed.bytes.end(), exact.get());
        const bool accepted = GetParam().function(exact.get(), seed.bytes.size());
        if (!KeptFailure(seed.name)) {
            EXPECT_EQ(accepted, kRefusedSeeds.count(seed.name) == 0);
        }
    }
}

// The targets; the settings reader and the PNG seeds where the desktop and
// the pictures are built.
std::vector<CorpusTarget> Targets() {
    std::vector<CorpusTarget> targets{{"picture", FuzzPicture, false, EmbeddedPictures},
                                      {"script", FuzzReplayScript, true, nullptr},
                                      {"records", FuzzRecords, true, nullptr}};
#ifdef KELVARIN_PNG_SEEDS
    targets.push_back({"png", FuzzPng, false, PngSeeds});
    targets.push_back({"settings", FuzzSettings, true, nullptr});
#endif
    return targets;
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusTest, ::testing::ValuesIn(Targets()),
                         [](const ::testing::TestParamInfo<CorpusTarget>& info) {
                             return std::string(info.param.name);
                         });

// The example script of docs/replay.md, a seed of the script target, plays
// as that page says: two title passes, the tap that starts the race and
// draws its first frame, five more race frames, and the tap that ends the
// program with no further frame.
TEST(CorpusSeeds, TheDocumentedExampleReplaysAsDocumented) {
    const std::vector<uint8_t> bytes = ReadBytes(fs::path(KELVARIN_SEEDS_DIR) / "script/documented_example.txt");
    ASSERT_FALSE(bytes.empty());
    const ReplayRun run = RunTestScript(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.trace.End().Int("passes"), 9);
    EXPECT_EQ(run.trace.End().Int("raceFrames"), 6);
    EXPECT_EQ(run.trace.PassRecords("title").size(), 2u);
}

}  // namespace
