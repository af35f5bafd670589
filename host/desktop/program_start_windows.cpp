// A standard handle the game was given (a file, a pipe, the console of a
// program that waits for it) is kept; one it was not given is the console
// of the program that started it, when there is one. SDL2main, which would
// stand in for the game's main, is not linked: SDL is told that main is the
// program's own.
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

bool Given(DWORD handle) {
    HANDLE given = ::GetStdHandle(handle);
    return given != nullptr && given != INVALID_HANDLE_VALUE && ::GetFileType(given) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void StartProgram(int& argc, char**& argv) {
    SDL_SetMainReady();
    UseUtf8Arguments(argc, argv);
    outputShown = Given(STD_OUTPUT_HANDLE);
    errorShown = Given(STD_ERROR_HANDLE);
    if ((outputShown && errorShown) || !::AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!outputShown) outputShown = std::freopen("CONOUT$", "w", stdout) != nullptr;
    if (!errorShown) errorShown = std::freopen("CONOUT$", "w", stderr) != nullptr;
}

void TellPlayer(const char* text, bool error) {
    std::fputs(text, error ? stderr : stdout);
    std::fflush(error ? stderr : stdout);
    if (error ? errorShown : outputShown) return;
    ::MessageBoxW(nullptr, WideName(text).c_str(), L"Kelvarin", error ? MB_OK | MB_ICONERROR : MB_OK);
}
