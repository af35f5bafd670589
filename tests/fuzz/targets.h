#pragma once
// The fuzz targets: each takes arbitrary bytes and runs one of the program's
// readers over them, and says whether the reader accepted them: true when it
// did (for the settings and the records, read without a problem). libFuzzer
// calls them from fuzz_entry.cpp; the corpus test
// (tests/stress/corpus_test.cpp) runs the seeds through the same functions in
// the ordinary builds.
#include <cstddef>
#include <cstdint>

// The bytes as the one "PIC" resource of a one-entry table, through
// LoadPicture; a picture larger than the picture tool takes is refused unread.
bool FuzzPicture(const uint8_t* data, size_t size);

// The bytes as a replay script or a recording, through ReadScript.
bool FuzzReplayScript(const uint8_t* data, size_t size);

// The bytes as a PNG file, through the picture tool's ReadPng; one that
// promises more than 4 Mi pixels is refused unread.
bool FuzzPng(const uint8_t* data, size_t size);

// The bytes as the desktop's settings file, through ParseSettings and
// UpdatedSettingsText.
bool FuzzSettings(const uint8_t* data, size_t size);

// The bytes as the race records' text, through ParseRecords and
// UpdatedRecordsText.
bool FuzzRecords(const uint8_t* data, size_t size);
