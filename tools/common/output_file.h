#pragma once
// Output files the tools write whole or not at all. A regular file (or a
// name that does not exist yet) is written to a temporary file in the same
// folder, which replaces it only once every byte is written, flushed and the
// file closed; on a failure only that temporary file is removed, so whatever
// had the name before is kept. A symbolic link is followed: the file it leads
// to is the one replaced (or made, when the link dangles) and the link stays
// as it was. A name that is something else (a device, a pipe, "-" for
// standard output) is written in place and never removed.
#include <cstddef>
#include <cstdio>
#include <string>

struct OutputFile {
    std::string path;       // the name the user gave, for messages
    std::string target;     // the file replaced: the path with symbolic links followed
    std::string temporary;  // the file being written; empty when writing in place
    std::FILE* stream = nullptr;
    bool seekable = false;  // false for a pipe or a terminal: written front to back only
    int error = 0;          // the first errno of a failed write, 0 while all is well
};

// Opens `path` for writing ("-": standard output). False with "PATH: cannot
// be written: REASON" when it cannot be.
bool OpenOutputFile(const std::string& path, OutputFile& file, std::string& error);
// Appends bytes; a failure is kept in file.error and later writes do nothing.
void WriteOutputBytes(OutputFile& file, const void* bytes, size_t size);
// Flushes and closes, then puts the file in place. False with "PATH: cannot
// be written: REASON" when any write, the flush, the close or the rename
// failed; the temporary file is then removed.
bool CommitOutputFile(OutputFile& file, std::string& error);
// Closes without keeping anything: the temporary file is removed.
void AbandonOutputFile(OutputFile& file);

// The whole of `bytes` as one file.
bool WriteWholeFile(const std::string& path, const void* bytes, size_t size, std::string& error);

// Removes every temporary file still being written. Safe in a signal
// handler: the list of them changes only while signals are blocked.
void RemoveTemporaryFiles();
