#pragma once
// What the Windows side of the file layer (file_paths_windows.cpp,
// whole_file_windows.cpp, kept_place_windows.cpp) shares: names in UTF-16
// for the wide-character calls, and the errno that stands for a Windows
// error, so that reasons read as they do on other systems ("No such file or
// directory").
// Includes <windows.h>, whose names clash with port/wince.h's: only the
// Windows side's own files include this header.
#include <windows.h>

#include <string>

// `name`, in UTF-8, as UTF-16.
std::wstring WideName(const std::string& name);
// `name`, in UTF-16, as UTF-8.
std::string Utf8Name(const std::wstring& name);

// The errno for the Windows error `error` (GetLastError()), EIO for one
// without a like.
int ErrnoOf(DWORD error);
// Sets errno from GetLastError() and returns false, for the calls that fail.
bool FailWithLastError();

// A handle on what `path` names, opened for nothing but its attributes and
// identity (a folder too), every link followed; INVALID_HANDLE_VALUE with
// GetLastError() when there is nothing there.
HANDLE OpenForAttributes(const std::string& path);
