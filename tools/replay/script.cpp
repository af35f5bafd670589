// The replay script reader.
#include "tools/replay/script.h"

#include <cstdint>
#include <sstream>

#include "platform/shown_token.h"

namespace {

// Whole milliseconds, 0 to 2^32 - 1, digits only.
bool ParseMilliseconds(const std::string& token, uint32_t& value) {
    // Ten digits are enough for 4294967295, and the limit keeps the 64-bit total from overflowing.
    // Leading zeros count towards the ten.
    if (token.empty() || token.size() > 10) return false;
    uint64_t total = 0;
    for (const char c : token) {
        if (c < '0' || c > '9') return false;
        total = total * 10u + static_cast<uint64_t>(c - '0');
    }
    // Ten digits can still pass 32 bits: 4294967296 is refused here, and value is left as it was.
    if (total > UINT32_MAX) return false;
    value = static_cast<uint32_t>(total);
    return true;
}

// Letters may come in any order, so RA and AR give the same pass. A false return can leave flags
// set, as LL does with steerLeft; ParseScript then drops that line.
bool ParseKeys(const std::string& token, HeadlessPass& line) {
    if (token == "-") return true;
    for (const char c : token) {
        bool* key = c == 'L' ? &line.steerLeft : c == 'R' ? &line.steerRight : c == 'A' ? &line.accelerate : nullptr;
        if (key == nullptr || *key) return false;
        *key = true;
    }
    return !token.empty();
}

std::string Located(const std::string& fileName, int32_t lineNumber, const std::string& message) {
    return fileName + ":" + std::to_string(lineNumber) + ": " + message;
}

}  // namespace

// Passes are appended to script, which is not cleared first.
bool ParseScript(std::istream& in, const std::string& fileName, std::vector<HeadlessPass>& script, std::string& error) {
    std::string text;
    int32_t lineNumber = 0;
    while (std::getline(in, text)) {
        ++lineNumber;
        const size_t comment = text.find('#');
        // Cut before the words are split, so "16 L#tap" reads as 16 and L with no tap.
        if (comment != std::string::npos) text.erase(comment);
        std::istringstream words(text);
        std::string dt;
        std::string keys;
        std::string tap;
        std::string extra;
        if (!(words >> dt)) continue;  // blank or comment only
        HeadlessPass line;
        if (!ParseMilliseconds(dt, line.dt)) {
            error =
                Located(fileName, lineNumber, "DT must be whole milliseconds (0 to 4294967295), not " + ShownToken(dt));
            return false;
        }
        if (!(words >> keys)) {
            error = Located(fileName, lineNumber, "missing KEYS (- or any of L, R, A)");
            return false;
        }
        if (!ParseKeys(keys, line)) {
            error =
                Located(fileName, lineNumber, "KEYS must be - or any of L, R, A once each, not " + ShownToken(keys));
            return false;
        }
        if (words >> tap) {
            if (tap != "tap") {
                error = Located(fileName, lineNumber, "expected 'tap' or the end of the line, not " + ShownToken(tap));
                return false;
            }
            line.tap = true;
        }
        // With no third word the stream has already failed, so this read fails as well and a line
        // of two fields is accepted.
        if (words >> extra) {
            error = Located(fileName, lineNumber, "unexpected " + ShownToken(extra) + " after the line's fields");
            return false;
        }
        script.push_back(line);
    }
    // getline stops the loop both at the end of the input and on a read error; the bad bit tells
    // them apart, so that a script read in part is not taken as whole.
    if (in.bad()) {
        error = fileName + ": the script cannot be read";
        return false;
    }
    return true;
}
