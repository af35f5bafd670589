#pragma once
// Small text files the game keeps for the player between runs (the
// desktop's settings, the race records, the races kept): where they live,
// read without ever waiting on what is not a plain file, and written whole
// or not at all, through a symbolic link to its target, with the file's
// mode kept, by the rules of whole_file.h.
#include <cstddef>
#include <string>

// The file's path under an XDG base folder: `xdgHome`/`name` when that
// variable is an absolute path, else `home`/`homeFolder`/`name` (for example
// ".config" or ".local/state"); empty when neither is usable. Either
// variable may be null.
std::string XdgFilePath(const char* xdgHome, const char* home, const char* homeFolder, const char* name);

// The file's text. False when there is none (`problem` empty) or it cannot
// be read (`problem` says why, without the file's name: "not a file (a
// pipe)"). A file over `largest` bytes is "too large for a <kind>".
bool ReadKeptFile(const std::string& path, size_t largest, const char* kind, std::string& text, std::string& problem);

// A file that could not be read is kept as <file>.bad (beside the link's
// target) before a new one is written. A folder is left where it is. False
// with `problem` when it cannot be moved.
bool SetAsideKeptFile(const std::string& path, std::string& problem);

// Writes the text whole or not at all, the folders it is in made first (a
// bare name is written in the current folder). False with `problem`, "PATH:
// cannot be written: REASON", on failure.
bool WriteKeptFile(const std::string& path, const std::string& text, std::string& problem);
