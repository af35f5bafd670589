#include "tools/board/player_name.h"

namespace {

bool NameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' ||
           c == '_';
}

}  // namespace

bool CleanPlayerName(const std::string& given, std::string& name, std::string& why) {
    const size_t first = given.find_first_not_of(' ');
    if (first == std::string::npos) {
        why = "a name is needed (name=NAME): 1 to 16 letters, digits, spaces, '-' or '_'";
        return false;
    }
    const size_t last = given.find_last_not_of(' ');
    const std::string trimmed = given.substr(first, last - first + 1);
    for (const char c : trimmed) {
        if (!NameCharacter(c)) {
            why = "a name has only letters, digits, spaces, '-' and '_'";
            return false;
        }
    }
    if (trimmed.size() > kPlayerNameMaxLength) {
        why = "a name has at most 16 characters";
        return false;
    }
    name = trimmed;
    return true;
}
