#pragma once
// Words from a script or a command line as error messages show them: in
// single quotes, cut after 40 characters with "...", control bytes (NUL
// included) written as \xNN, so that one message stays one readable line
// whatever the input held.
#include <string>

std::string ShownToken(const std::string& token);
