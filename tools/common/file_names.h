#pragma once
// What a name given to a tool stands for: the file a chain of symbolic links
// leads to, and whether two names stand for the same file.
#include <string>
#include <vector>

// The folder part of a path, with its slash ("" for the current folder).
std::string FolderOf(const std::string& path);

// The name at the end of the symbolic links `path` leads through, each
// relative link read from the folder of the link; it may not exist yet (a
// dangling link names the file to make). False with errno ELOOP after 40
// links, or the error of reading a link.
bool FollowLinks(const std::string& path, std::string& target);

// True when the two names stand for one file: the same device and inode for
// files that exist, the same name once links and the folder are resolved for
// files that do not; "-" stands for standard output.
bool SameFile(const std::string& first, const std::string& second);

// False with "A and B are the same file" when two of the non-empty names
// stand for one file, so that no output overwrites an input or another
// output.
bool CheckDifferentFiles(const std::vector<std::string>& names, std::string& error);
