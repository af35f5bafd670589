/*
 * Builds the quoted form in one pass, choosing the cut on the raw bytes first, so escapes may make
 * the result longer than the limit.
 */
#include "tools/common/shown_token.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr size_t kShownBytes = 40;

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// UTF-8 continuation bytes: a cut before one would split a character.
bool Continues(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string ShownToken(const std::string& token) {
    size_t end = token.size();
    if (end > kShownBytes) {
        // If a three-byte character starts at byte 39, byte 40 continues it, so the cut moves back
        // to 39.
        end = kShownBytes;
        while (end > 0 && Continues(static_cast<unsigned char>(token[end]))) --end;
    }
    std::string shown = "'";
    for (size_t i = 0; i < end; ++i) {
        const unsigned char c = static_cast<unsigned char>(token[i]);
        if (IsControl(c)) {
            // Room for four characters such as \x1b and the terminator.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<uint32_t>(c));
            shown += escaped;
        } else {
            shown += static_cast<char>(c);
        }
    }
    if (end < token.size()) shown += "...";
    return shown + "'";
}
