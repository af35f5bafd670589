// The replay script reader, and the checks of a recording's header and end.
#include "host/recording/script_reader.h"

#include <cstdint>
#include <cstdio>
#include <sstream>

#include "host/common/shown_token.h"

namespace {

constexpr char kRecordingMark[] = "# kelvarin-recording";
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// Whole numbers of up to `digits` digits and at most `largest`.
bool ParseNumber(const std::string& token, size_t digits, uint64_t largest, uint64_t& value) {
    // The length limit keeps the sum from overflowing: callers allow at most 10 digits, which fit
    // easily in 64 bits, so the check against `largest` sees the exact number. Leading zeros use
    // up digits too. `value` is left alone on failure.
    if (token.empty() || token.size() > digits) return false;
    uint64_t total = 0;
    for (const char c : token) {
        if (c < '0' || c > '9') return false;
        total = total * 10u + static_cast<uint64_t>(c - '0');
    }
    if (total > largest) return false;
    value = total;
    return true;
}

// Whole milliseconds, 0 to 2^32 - 1, digits only.
bool ParseMilliseconds(const std::string& token, uint32_t& value) {
    uint64_t total = 0;
    // Ten digits reach past 32 bits, so the limit decides: 4294967295 passes and 4294967296 does
    // not.
    if (!ParseNumber(token, 10, UINT32_MAX, total)) return false;
    value = static_cast<uint32_t>(total);
    return true;
}

// Eight hexadecimal digits, as the recording writes them.
bool ParseHex(const std::string& token, uint32_t& value) {
    if (token.size() != 8) return false;
    uint32_t total = 0;
    for (const char c : token) {
        // Upper case gives -1 and is refused, as Hex writes lower case only. Eight digits of four
        // bits fill the 32 bits exactly, so the shift below loses nothing: 0000001f gives 31.
        const int32_t digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return false;
        total = total << 4 | static_cast<uint32_t>(digit);
    }
    value = total;
    return true;
}

bool ParseKeys(const std::string& token, ScriptPass& line) {
    if (token == "-") return true;
    for (const char c : token) {
        // A flag that is already set means a repeated letter, so `LAL` fails at its second L while
        // `AL` and `LA` read the same. This needs a line whose flags start out false, which
        // ReadScript provides by making a new one for each line.
        bool* key = c == 'L' ? &line.steerLeft : c == 'R' ? &line.steerRight : c == 'A' ? &line.accelerate : nullptr;
        if (key == nullptr || *key) return false;
        *key = true;
    }
    return !token.empty();
}

// One script line without its comment; false with the message (after the
// line's place) when it is malformed. `passed` is false for a blank line.
bool ParsePassLine(const std::string& text, ScriptPass& line, bool& passed, std::string& error) {
    std::istringstream words(text);
    std::string dt;
    std::string keys;
    std::string tap;
    std::string extra;
    passed = static_cast<bool>(words >> dt);
    if (!passed) return true;
    if (!ParseMilliseconds(dt, line.dt)) {
        error = "DT must be whole milliseconds (0 to 4294967295), not " + ShownToken(dt);
        return false;
    }
    if (!(words >> keys)) {
        error = "missing KEYS (- or any of L, R, A)";
        return false;
    }
    if (!ParseKeys(keys, line)) {
        error = "KEYS must be - or any of L, R, A once each, not " + ShownToken(keys);
        return false;
    }
    if (words >> tap) {
        if (tap != "tap") {
            error = "expected 'tap' or the end of the line, not " + ShownToken(tap);
            return false;
        }
        line.tap = true;
    }
    // When there was no third word, the stream has already failed and this read fails too, so `33
    // L` falls through to success.
    if (words >> extra) {
        error = "unexpected " + ShownToken(extra) + " after the line's fields";
        return false;
    }
    return true;
}

bool IsRecordingMark(const std::string& text) {
    constexpr size_t kLength = sizeof kRecordingMark - 1;
    // The mark must end the line or be followed by a space: a longer word that merely starts with
    // it leaves the file a plain script.
    return text.rfind(kRecordingMark, 0) == 0 && (text.size() == kLength || text[kLength] == ' ');
}

// What a recording's own lines say, as the reader goes.
struct RecordingState {
    bool ended = false;
    uint32_t crc = 0;
};

// The first line of a recording: its format.
bool ReadMark(const std::string& text, RecordingHeader& header, std::string& error) {
    std::istringstream words(text.substr(sizeof kRecordingMark - 1));
    std::string format;
    std::string extra;
    uint64_t value = 0;
    // Nine digits at most keep the number within int32_t. Zero is refused because a format of 0 in
    // the header stands for a plain script.
    if (!(words >> format) || (words >> extra) || !ParseNumber(format, 9, 999'999'999, value) || value == 0) {
        error = "the recording's format must be a whole number from 1, not " + ShownToken(text);
        return false;
    }
    if (value > static_cast<uint64_t>(kRecordingFormat)) {
        error = "a recording in format " + format + ", newer than the format " + std::to_string(kRecordingFormat) +
                " this program reads: it needs a newer kelvarin";
        return false;
    }
    header.format = static_cast<int32_t>(value);
    return true;
}

// `words` has already given up its `end`, so the count is the next word.
bool ReadEnd(std::istringstream& words, const std::vector<ScriptPass>& script, RecordingState& state,
             std::string& error) {
    std::string count;
    std::string passesWord;
    std::string crcWord;
    std::string crc;
    std::string extra;
    uint64_t passes = 0;
    uint32_t expected = 0;
    if (!(words >> count >> passesWord >> crcWord >> crc) || (words >> extra) || passesWord != "passes" ||
        crcWord != "crc32" || !ParseNumber(count, 10, UINT32_MAX, passes) || !ParseHex(crc, expected)) {
        error = "the end line must be '# end N passes crc32 XXXXXXXX'";
        return false;
    }
    // The count is compared before the checksum, so a lost or added line is reported as such, and
    // the checksum message is left for passes whose number is right but whose content differs.
    if (passes != script.size()) {
        error = "the end line counts " + count + " passes but the recording has " + std::to_string(script.size()) +
                ": it was cut or edited";
        return false;
    }
    if (expected != state.crc) {
        error =
            "the passes do not match the end line's checksum: the recording was edited (without its first line it "
            "is a plain script)";
        return false;
    }
    state.ended = true;
    return true;
}

// A comment line of a recording: a header field, the end line or a remark.
bool ReadRecordingComment(const std::string& comment, const std::vector<ScriptPass>& script, int32_t lineNumber,
                          RecordingHeader& header, RecordingState& state, std::string& error) {
    std::istringstream words(comment);
    std::string key;
    if (!(words >> key)) return true;
    // The end line is judged against the passes read so far, so it has to follow them all.
    if (key == "end") return ReadEnd(words, script, state, error);
    std::string value;
    // The rest of the line is taken whole, since a value may hold spaces. If nothing but blanks is
    // left, the search below finds no letter, and its npos plus 1 wraps to 0, which erases
    // everything.
    std::getline(words >> std::ws, value);
    // A value ends at its last letter: spaces, tabs and carriage returns
    // after it (a file that passed through another system) are not in it.
    value.erase(value.find_last_not_of(" \t\r") + 1);
    // Keys not named here are ignored as remarks, and a repeated key replaces the earlier value.
    if (key == "program") header.program = value;
    if (key == "host") header.host = value;
    if (key == "date") header.date = value;
    if (key == "resources") {
        if (!ParseHex(value, header.resources)) {
            error = "the resources must be eight hexadecimal digits, not " + ShownToken(value);
            return false;
        }
        // Besides placing the message in SameResources, a line number other than 0 is what tells
        // that the field was given.
        header.resourcesLine = lineNumber;
    }
    return true;
}

std::string Located(const std::string& fileName, int32_t lineNumber, const std::string& message) {
    return fileName + ":" + std::to_string(lineNumber) + ": " + message;
}

}  // namespace

// Passes are appended to `script` without clearing it, and the end line's count is compared with
// its whole size, so a recording needs it empty on entry. After a failure it still holds the
// passes read up to there.
bool ReadScript(std::istream& in, const std::string& fileName, std::vector<ScriptPass>& script, RecordingHeader& header,
                std::string& error) {
    header = RecordingHeader{};
    error.clear();
    RecordingState state;
    std::string text;
    int32_t lineNumber = 0;
    while (std::getline(in, text)) {
        ++lineNumber;
        // A file that passed through another system may begin with a
        // byte-order mark and end its lines with CR LF: both are read as if
        // they were not there (the end line's checksum is of the passes).
        if (lineNumber == 1 && text.rfind(kByteOrderMark, 0) == 0) text.erase(0, sizeof kByteOrderMark - 1);
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (lineNumber == 1 && IsRecordingMark(text)) {
            if (!ReadMark(text, header, error)) break;
            continue;
        }
        const size_t comment = text.find('#');
        // Only a comment that stands alone on its line can be a field or the end line; one after a
        // pass, as in `33 L # end`, is a plain remark. In a plain script, where the format is 0,
        // no comment is looked at.
        if (header.format != 0 && comment != std::string::npos && text.find_first_not_of(" \t") == comment &&
            !ReadRecordingComment(text.substr(comment + 1), script, lineNumber, header, state, error)) {
            break;
        }
        if (comment != std::string::npos) text.erase(comment);
        ScriptPass line;
        bool passed = false;
        if (!ParsePassLine(text, line, passed, error)) break;
        // Blank lines and whole-line comments stop here, so they may also follow the end line;
        // only a pass may not.
        if (!passed) continue;
        if (state.ended) {
            error = "a pass after the recording's end line";
            break;
        }
        script.push_back(line);
        // The checksum is taken over the pass written out afresh, not over the text as read: `033
        // AL` counts as `33 LA`, so spacing, key order and remarks do not change it.
        state.crc = NextPassesCrc(state.crc, line);
    }
    // Each break above leaves its message in `error`, and the file and line are put before it
    // once, here.
    if (!error.empty()) {
        error = Located(fileName, lineNumber, error);
        return false;
    }
    // A read failure ends the loop just as the end of the file does. It is checked before the
    // missing end line, which would otherwise be blamed for it.
    if (in.bad()) {
        error = fileName + ": the script cannot be read";
        return false;
    }
    if (header.format != 0 && !state.ended) {
        error = Located(fileName, lineNumber, "the recording is cut short: it has no end line");
        return false;
    }
    if (header.format != 0 && header.resourcesLine == 0) {
        error = fileName +
                ": the recording does not say which pictures and music it ran with (no '# resources' line), so its "
                "frames cannot be known to be the same";
        return false;
    }
    return true;
}

// The header is dropped, but a recording still has to pass all of ReadScript's checks.
bool ParseScript(std::istream& in, const std::string& fileName, std::vector<ScriptPass>& script, std::string& error) {
    RecordingHeader header;
    return ReadScript(in, fileName, script, header, error);
}

bool SameResources(const RecordingHeader& header, uint32_t resources, const std::string& fileName, std::string& error) {
    // With no resources line, as in a plain script, there is nothing to compare, so it is
    // accepted.
    if (header.resourcesLine == 0 || header.resources == resources) return true;
    char text[80];
    std::snprintf(text, sizeof text, "recorded with other pictures and music (%08x; these are %08x)", header.resources,
                  resources);
    error = Located(fileName, header.resourcesLine, text);
    return false;
}
