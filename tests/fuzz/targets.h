#pragma once
// The fuzz targets: each takes arbitrary bytes and runs one of the program's
// readers over them. libFuzzer calls them from fuzz_entry.cpp; the corpus test
// (tests/stress/corpus_test.cpp) replays the saved inputs through the same
// functions in the ordinary builds.
#include <cstddef>
#include <cstdint>

// The bytes as the one "PIC" resource of a one-entry table, through LoadPicture.
void FuzzPicture(const uint8_t* data, size_t size);

// The bytes as a replay script or a recording, through ReadScript.
void FuzzReplayScript(const uint8_t* data, size_t size);

// The bytes as a PNG file, through the picture tool's ReadPng.
void FuzzPng(const uint8_t* data, size_t size);

// The bytes as the desktop's settings file, through ParseSettings and
// UpdatedSettingsText.
void FuzzSettings(const uint8_t* data, size_t size);

// The bytes as the race records' text, through ParseRecords and
// UpdatedRecordsText.
void FuzzRecords(const uint8_t* data, size_t size);
