#pragma once
// What the system asks of the game program as it starts, and where it tells
// the player what it has to say before any window opens (--help,
// --version, a wrong command line). On Linux (program_start.cpp) standard
// output and error are as they come. On Windows (program_start_windows.cpp)
// the game is a window program, which opens no console of its own: started
// from a console (cmd, PowerShell), it writes to that console whatever it
// writes to standard output and error (unless they were sent to a file or
// a pipe, which keep them); started without one (the Start menu, Explorer),
// what it tells the player is shown in a message box instead.

// First in main: the arguments in UTF-8 (host/files/program_arguments.h),
// and on Windows the console of the program that started the game, and SDL
// told that main is the program's own.
void StartProgram(int& argc, char**& argv);

// Tells the player `text`: on standard output, or on standard error when
// it is an error; in a message box too where the player would not see it.
void TellPlayer(const char* text, bool error);
