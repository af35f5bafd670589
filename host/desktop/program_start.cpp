#include "host/desktop/program_start.h"

#include <cstdio>

#include "host/files/program_arguments.h"

// Both go by reference, so main sees any replaced arguments.
void StartProgram(int& argc, char**& argv) { UseUtf8Arguments(argc, argv); }

// fputs adds no newline; callers supply it.
void TellPlayer(const char* text, bool error) { std::fputs(text, error ? stderr : stdout); }
