#pragma once
// What a file's name stands for, through the system's calls: the folder it
// is in, the file a chain of symbolic links leads to, whether two names
// stand for one file, and folders made. This file and whole_file.h are the
// only ones that call the system about files; another system needs only
// another file_paths.cpp and whole_file.cpp.
#include <filesystem>
#include <string>
#include <vector>

// The name, in UTF-8, as the system's own, for the standard library's
// streams (the desktop's trace): on Windows its UTF-16, which any script
// fits in, where a narrow name would be read in the ANSI code page.
std::filesystem::path SystemPath(const std::string& name);

// The folder part of a path, with its slash; "" for a bare name, whose
// folder is the current one.
std::string FolderOf(const std::string& path);

// The name at the end of the symbolic links `path` leads through, each
// relative link read from the folder of the link; it may not exist yet (a
// dangling link names the file to make). False with errno ELOOP after 40
// links, or the error of reading a link.
bool FollowLinks(const std::string& path, std::string& target);

// The file `path` names, the one a write replaces: a name that is there as
// the system resolves it (every link and ".." followed; the name itself when
// that cannot be said, as for a pipe's /proc/self/fd/N), a name not there
// yet where its links lead (FollowLinks). False with errno when the name
// can be neither (a loop of links, a file where a folder should be).
bool ResolvePath(const std::string& path, std::string& target);

// True when the two names stand for one file: the same device and inode for
// files that exist, the same name once links and the folder are resolved for
// files that do not; "-" stands for standard output.
bool SameFile(const std::string& first, const std::string& second);

// False with "A and B are the same file" when two of the non-empty names
// stand for one file: what a program reads and writes, so that no file it
// writes overwrites one it reads or another it writes.
bool CheckDifferentFiles(const std::vector<std::string>& names, std::string& error);

// A hold on a folder, so that two programs (two games at once) do not read
// and change the files in it at the same time: LockFolder waits for another
// program's hold and takes it, UnlockFolder gives it back. A folder that
// cannot be held (one not made yet) gives an empty hold, and the caller
// goes on without one.
struct FolderLock {
    int fd = -1;
};
FolderLock LockFolder(const std::string& folder);
void UnlockFolder(FolderLock& lock);

// Makes `folder` and the folders above it that are missing. False with the
// system's reason when one cannot be made or is not a folder.
bool MakeFolders(const std::string& folder, std::string& reason);
