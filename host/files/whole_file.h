#pragma once
// Whole files through the system's calls, for the game's kept files and the
// tools' inputs and outputs alike (file_paths.h names the rest).
//
// Reading takes the whole file at once, up to a limit, and never waits on
// what is not a plain file (a pipe, a device): that is refused.
//
// Writing is whole or not at all. A plain file (or a name that does not
// exist yet) is written to a temporary file (.kelvarin-XXXXXX) in the same
// folder, which replaces it only once every byte is written, flushed to the
// disk and the file closed; it keeps the replaced file's mode (a new one
// gets 0666 less the umask). On a failure only that temporary file is
// removed, so whatever had the name before is kept. A symbolic link is
// followed: the file it leads to is the one replaced (or made, when the
// link dangles) and the link stays as it was. A name that is something else
// (a device, a pipe, "-" for standard output) is written in place and never
// removed.
//
// A reason is the message without the file's name ("cannot be read: No such
// file or directory"); an error names the file first ("PATH: cannot be
// written: No space left on device").
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

enum class FileRead { Read, Missing, Refused };

// The whole file in `bytes`: Read, or Missing ("cannot be read: No such
// file or directory") or Refused with the reason: "cannot be read: REASON",
// "not a file (a folder)" (a device, a pipe...), "too large for a KIND" over
// `largest` bytes, or "too large to read" when its bytes do not fit in
// memory.
FileRead ReadWholeFile(const std::string& path, size_t largest, const char* kind, std::vector<uint8_t>& bytes,
                       std::string& reason);

struct OutputFile {
    std::string path;       // the name given, for messages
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
// Moves where the next bytes go, as fseek does (`whence` SEEK_SET, SEEK_CUR
// or SEEK_END): the new place, or -1 with the reason kept in file.error (a
// pipe cannot seek).
int64_t SeekOutputFile(OutputFile& file, int64_t offset, int whence);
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

// Renames the file `path` leads to (links followed) to its name with
// `suffix` added. Nothing is done for a name where there is nothing or a
// folder. False with "FILE: cannot be kept as FILE<suffix>: REASON".
bool SetFileAside(const std::string& path, const std::string& suffix, std::string& error);
