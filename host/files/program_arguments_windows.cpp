// The wide command line split as the system splits it (CommandLineToArgvW,
// the rules of the C runtime's own argv), each argument turned into UTF-8.
#include <windows.h>

#include <shellapi.h>  // after windows.h, which it needs

#include <string>
#include <vector>

#include "host/files/program_arguments.h"
#include "host/files/windows_names.h"

void UseUtf8Arguments(int& argc, char**& argv) {
    static std::vector<std::string> words;
    static std::vector<char*> pointers;
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr) return;  // main's own, then
    words.assign(static_cast<size_t>(count), std::string());
    for (int i = 0; i < count; ++i) words[static_cast<size_t>(i)] = Utf8Name(wide[i]);
    ::LocalFree(wide);
    pointers.clear();
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    argc = count;
    argv = pointers.data();
}
