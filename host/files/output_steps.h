#pragma once
// The steps of writing an output that each system's whole_file does its own
// way (whole_file.cpp, whole_file_windows.cpp), for the parts of
// whole_file.h that are the same on every system (file_layer_common.cpp).
// Inside host/files only.
#include <string>

#include "host/files/whole_file.h"

// Flushes the stream and, for a temporary file, its bytes to the disk; then
// closes it. The first failure is kept in file.error.
void CloseOutputStream(OutputFile& file);
// Puts the closed temporary file in its target's place and forgets it
// (file.temporary empty). False with errno, the temporary file kept.
bool PutTemporaryInPlace(OutputFile& file);
// Removes the temporary file, if any, keeping errno.
void RemoveTemporary(OutputFile& file);

// "PATH: cannot be written: REASON".
std::string WriteFailure(const std::string& path, int error);
