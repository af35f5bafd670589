#pragma once
// The names given to a tool: no output may stand for an input or another
// output (host/files/file_paths.h says when two names stand for one file).
#include <string>
#include <vector>

// False with "A and B are the same file" when two of the non-empty names
// stand for one file, so that no output overwrites an input or another
// output.
bool CheckDifferentFiles(const std::vector<std::string>& names, std::string& error);
