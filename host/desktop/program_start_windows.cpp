// A standard handle the game was given is kept: a file or a pipe, or a
// console, which the game can write to once it is attached to it. One it
// was not given is the console of the program that started it, when there
// is one. SDL2main, which would stand in for the game's main, is not
// linked: SDL is told that main is the program's own.
#include <SDL.h>
#include <windows.h>

#include <cstdio>

#include "host/desktop/program_start.h"
#include "host/files/program_arguments.h"
#include "host/files/windows_names.h"

namespace {

// Whether standard output, standard error reach the player.
bool outputShown = false;
bool errorShown = false;

// The kind of the standard handle (FILE_TYPE_DISK, _PIPE, _CHAR for a
// console); FILE_TYPE_UNKNOWN when there is none.
DWORD KindOf(DWORD handle) {
    HANDLE given = ::GetStdHandle(handle);
    return given == nullptr || given == INVALID_HANDLE_VALUE ? FILE_TYPE_UNKNOWN : ::GetFileType(given);
}

bool ToAFileOrPipe(DWORD kind) { return kind == FILE_TYPE_DISK || kind == FILE_TYPE_PIPE; }

}  // namespace

void StartProgram(int& argc, char**& argv) {
    SDL_SetMainReady();
    UseUtf8Arguments(argc, argv);
    const DWORD output = KindOf(STD_OUTPUT_HANDLE);
    const DWORD error = KindOf(STD_ERROR_HANDLE);
    outputShown = output != FILE_TYPE_UNKNOWN;
    errorShown = error != FILE_TYPE_UNKNOWN;
    if ((ToAFileOrPipe(output) && ToAFileOrPipe(error)) || !::AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!outputShown) outputShown = std::freopen("CONOUT$", "w", stdout) != nullptr;
    if (!errorShown) errorShown = std::freopen("CONOUT$", "w", stderr) != nullptr;
}

void TellPlayer(const char* text, bool error) {
    std::fputs(text, error ? stderr : stdout);
    std::fflush(error ? stderr : stdout);
    if (error ? errorShown : outputShown) return;
    ::MessageBoxW(nullptr, WideName(text).c_str(), L"Kelvarin", error ? MB_OK | MB_ICONERROR : MB_OK);
}
