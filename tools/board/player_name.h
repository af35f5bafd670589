#pragma once
// A player's name on the board: 1 to 16 letters, digits, spaces, '-' and
// '_', with the spaces around it trimmed.
#include <string>

constexpr size_t kPlayerNameMaxLength = 16;

// The name as the board keeps it in `name`; false with why it is refused
// in `why` (which never quotes the refused text).
bool CleanPlayerName(const std::string& given, std::string& name, std::string& why);
