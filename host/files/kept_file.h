#pragma once
// Small text files the game keeps for the player between runs (the
// desktop's settings, the race records): where they live, how they are read
// without ever waiting on what is not a plain file, and how they are
// written whole or not at all, through a symbolic link to its target, with
// the file's mode kept.
#include <cstddef>
#include <string>

// The file's path under an XDG base folder: `xdgHome`/`name` when that
// variable is an absolute path, else `home`/`homeFolder`/`name` (for example
// ".config" or ".local/state"); empty when neither is usable. Either
// variable may be null.
std::string XdgFilePath(const char* xdgHome, const char* home, const char* homeFolder, const char* name);

// The file's text. False when there is none (`problem` empty) or it cannot
// be read (`problem` says why). A file over `largest` bytes is "too large
// for a <kind>".
bool ReadKeptFile(const std::string& path, size_t largest, const char* kind, std::string& text, std::string& problem);

// Where the file's text is written: `path`, or when that is a symbolic
// link, what it points to (followed link by link; a dangling link's target
// is created).
std::string WrittenKeptFilePath(const std::string& path);

// A file that could not be read is kept as <file>.bad (beside the link's
// target) before a new one is written. A folder is left where it is. False
// with `problem` when it cannot be moved.
bool SetAsideKeptFile(const std::string& path, std::string& problem);

// Writes the text whole or not at all: into a new file beside the file
// (WrittenKeptFilePath), then renamed over it, its folder made first, its
// mode kept. False with `problem` on failure.
bool WriteKeptFile(const std::string& path, const std::string& text, std::string& problem);
