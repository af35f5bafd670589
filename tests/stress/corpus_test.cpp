// Every input that ever made a fuzz target crash, leak or hang is kept under
// tests/corpus/<target>/ and run again here, through the same target
// function, in every ordinary build (the sanitizer build catches what the
// fuzzer caught).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/fuzz/targets.h"

namespace {

using TargetFunction = void (*)(const uint8_t*, size_t);

struct CorpusTarget {
    const char* name;
    TargetFunction function;
};

std::vector<std::filesystem::path> CorpusFiles(const char* target) {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path dir = std::filesystem::path(KELVARIN_CORPUS_DIR) / target;
    if (!std::filesystem::is_directory(dir)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class CorpusTest : public ::testing::TestWithParam<CorpusTarget> {};

TEST_P(CorpusTest, SavedInputsRunCleanly) {
    for (const auto& path : CorpusFiles(GetParam().name)) {
        SCOPED_TRACE(path.string());
        const std::vector<uint8_t> bytes = ReadFile(path);
        // A heap block of exactly the file's length, so that a read past its
        // end is seen by AddressSanitizer.
        std::unique_ptr<uint8_t[]> exact(new uint8_t[bytes.size()]);
        std::copy(bytes.begin(), bytes.end(), exact.get());
        GetParam().function(exact.get(), bytes.size());
    }
}

// The targets; the settings reader's where the desktop is built.
std::vector<CorpusTarget> Targets() {
    std::vector<CorpusTarget> targets{
        {"picture", FuzzPicture}, {"script", FuzzReplayScript}, {"png", FuzzPng}, {"records", FuzzRecords}};
#ifdef KELVARIN_CORPUS_SETTINGS
    targets.push_back({"settings", FuzzSettings});
#endif
    return targets;
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusTest, ::testing::ValuesIn(Targets()),
                         [](const ::testing::TestParamInfo<CorpusTarget>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
