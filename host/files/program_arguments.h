#pragma once
// A program's arguments in UTF-8, as main's argc and argv: most of them name
// files, which the file layer takes in UTF-8. On Windows main's own are in
// the ANSI code page, which cannot hold every name (a user folder in
// another script); they are taken from the wide command line instead
// (program_arguments_windows.cpp). A POSIX system's arguments are the bytes
// of the names already, and stay main's own (program_arguments.cpp).
//
// Called first in main; argv then points to storage kept to the program's
// end.
void UseUtf8Arguments(int& argc, char**& argv);
