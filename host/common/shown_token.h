#pragma once
// Words from a script, a settings file or a command line as error messages
// show them: in single quotes, cut after 40 bytes with "...", control bytes
// (NUL included) and bytes that are not UTF-8 written as \xNN, so that one
// message stays one readable line whatever the input held.
#include <string>

std::string ShownToken(const std::string& token);
