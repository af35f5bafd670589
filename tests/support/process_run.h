#pragma once
// Running a tool as its own process, for what only a process shows: its
// exit status, its output streams, what it leaves on disk under limits.
#include <cstddef>
#include <filesystem>
#include <string>

struct ProcessRun {
    int status = -1;  // the exit status; -1 when ended by a signal
    std::string out;  // standard output
    std::string err;  // standard error
};

// Runs `command` with /bin/sh (so it may set limits first); its standard
// output and error go through files in `dir`, removed afterwards.
ProcessRun RunShell(const std::string& command, const std::filesystem::path& dir);

// `text` in single quotes for the shell.
std::string ShellQuoted(const std::string& text);

// The length of the longest line of `text`, in bytes.
size_t WidestLine(const std::string& text);

// The whole file, or "" when it cannot be read.
std::string ReadText(const std::filesystem::path& path);

// A device node at `path` that behaves like the full disk: writes fail with
// ENOSPC (character device 1, 7). False when nodes cannot be made here (not
// root).
bool MakeFullDevice(const std::filesystem::path& path);

// True in a build with AddressSanitizer, whose shadow memory does not fit
// under `ulimit -v`.
bool BuiltWithAddressSanitizer();
