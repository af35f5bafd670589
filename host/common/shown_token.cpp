#include "host/common/shown_token.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr size_t kShownBytes = 40;

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// UTF-8 continuation bytes: a cut before one would split a character.
bool Continues(unsigned char c) { return (c & 0xC0) == 0x80; }

// How many bytes the UTF-8 character at `at` takes, at most `left`; 0 when
// the bytes there are not one (a stray continuation, an overlong form, a
// surrogate, past U+10FFFF, cut short).
size_t CharacterLength(const std::string& text, size_t at, size_t left) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    size_t length = 0;
    unsigned char low = 0x80;  // the second byte's range
    unsigned char high = 0xBF;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (length > left) return 0;
    const unsigned char second = static_cast<unsigned char>(text[at + 1]);
    if (second < low || second > high) return 0;
    for (size_t i = 2; i < length; ++i) {
        if (!Continues(static_cast<unsigned char>(text[at + i]))) return 0;
    }
    return length;
}

void AppendEscaped(unsigned char c, std::string& shown) {
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<uint32_t>(c));
    shown += escaped;
}

}  // namespace

std::string ShownToken(const std::string& token) {
    size_t end = token.size();
    if (end > kShownBytes) {
        end = kShownBytes;
        while (end > 0 && Continues(static_cast<unsigned char>(token[end]))) --end;
    }
    std::string shown = "'";
    for (size_t i = 0; i < end;) {
        const unsigned char c = static_cast<unsigned char>(token[i]);
        const size_t length = CharacterLength(token, i, end - i);
        if (length == 0 || IsControl(c)) {
            AppendEscaped(c, shown);
            ++i;
        } else {
            shown.append(token, i, length);
            i += length;
        }
    }
    if (end < token.size()) shown += "...";
    return shown + "'";
}
