#pragma once
// A four-channel ProTracker "M.K." module as the composer builds it, and its
// file form: the 20-byte title, 31 sample headers, the order list, the
// signature at byte 1080, the 64-row patterns and the signed 8-bit samples.
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t kChannels = 4;
constexpr int32_t kRows = 64;
constexpr int32_t kSampleSlots = 31;
constexpr int32_t kMaxPatterns = 64;
constexpr int32_t kMaxOrders = 128;
// The longest sample a header can describe: 65535 words.
constexpr uint32_t kMaxSampleBytes = 131070;

// Notes are numbered 0 (C-1) to 35 (B-3), the three octaves of the period table.
constexpr int32_t kNoteCount = 36;
uint16_t NotePeriod(int32_t note);

// One instrument. Lengths and loop points are in bytes and must be even;
// loopLength 0 means the sample plays once.
struct ModuleSample {
    std::string name;
    std::vector<int8_t> data;
    uint8_t volume = 64;  // 0..64
    int8_t finetune = 0;  // -8..7
    uint32_t loopStart = 0;
    uint32_t loopLength = 0;
};

// One cell of a pattern: sample 1..31 (0 keeps the channel's sample), a
// period (0 for no note), an effect and its parameter.
struct ModuleCell {
    uint8_t sample = 0;
    uint16_t period = 0;
    uint8_t effect = 0;
    uint8_t param = 0;
};

struct ModulePattern {
    ModuleCell cells[kRows][kChannels] = {};
};

struct Module {
    std::string title;
    std::vector<ModuleSample> samples;  // slot 1 first; at most 31
    std::vector<uint8_t> orders;        // pattern numbers, 1..128 of them
    std::vector<ModulePattern> patterns;
};

// Checks the module against the format's limits; the reason goes to `error`.
bool ModuleIsValid(const Module& module, std::string& error);

// The module's file bytes; the module must be valid.
std::vector<uint8_t> WriteModule(const Module& module);
