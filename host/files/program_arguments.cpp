/*
 * Leaves argc and argv untouched, so main's own stay in use.
 */
#include "host/files/program_arguments.h"

void UseUtf8Arguments(int&, char**&) {}
