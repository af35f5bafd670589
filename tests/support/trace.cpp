// The trace reader: a small JSON parser for the runner's own output.
#include "tests/support/trace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace {

// Turns the text of a trace into records, one JSON object per line, and answers questions about
// them. Trace::Parse gives each line to its own Parser, which descends recursively with one
// cursor, at_, and builds a TraceValue tree; the tree and the raw line become a TraceRecord. Field
// lookups walk that tree by dotted key, and the typed readers go through Require, which reports a
// missing field or a wrong kind as a non-fatal failure. The record pointers that the searches
// return point into the Trace and must not outlive it.
class Parser {
public:
    explicit Parser(const std::string& text) : text_(text) {}

    bool ParseWhole(TraceValue& value) {
        if (!ParseValue(value)) return false;
        SkipSpace();
        // Anything left after the value refuses the line: {"a":1} x parses as an object, but the
        // cursor stops at the x.
        return at_ == text_.size();
    }

private:
    void SkipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\r')) ++at_;
    }

    // On a mismatch the spaces are consumed but the character is not, so the caller can try
    // another one: ParseArray asks for a comma and then for the bracket at the same place.
    bool Take(char c) {
        SkipSpace();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    bool TakeWord(const char* word, TraceValue& value, TraceValue::Kind kind) {
        const std::string w(word);
        // compare stops at the end of the text, so a line cut off at "tru" is merely unequal and
        // nothing is read past the end.
        if (text_.compare(at_, w.size(), w) != 0) return false;
        at_ += w.size();
        value.kind = kind;
        value.text = w;
        return true;
    }

    bool ParseValue(TraceValue& value) {
        SkipSpace();
        if (at_ >= text_.size()) return false;
        const char c = text_[at_];
        if (c == '{') return ParseObject(value);
        if (c == '[') return ParseArray(value);
        if (c == '"') {
            value.kind = TraceValue::Kind::String;
            return ParseString(value.text);
        }
        if (c == 't') return TakeWord("true", value, TraceValue::Kind::Boolean);
        if (c == 'f') return TakeWord("false", value, TraceValue::Kind::Boolean);
        if (c == 'n') return TakeWord("null", value, TraceValue::Kind::Null);
        // Whatever starts no other kind is tried as a number; ParseNumber refuses it if it cannot
        // take a single character.
        return ParseNumber(value);
    }

    bool ParseNumber(TraceValue& value) {
        const size_t start = at_;
        while (at_ < text_.size() && std::string("+-.0123456789eE").find(text_[at_]) != std::string::npos) ++at_;
        if (at_ == start) return false;
        value.kind = TraceValue::Kind::Number;
        // The digits stay text, so Int can read all 64 bits without passing through a double, and
        // Number can still read a fraction.
        value.text = text_.substr(start, at_ - start);
        return true;
    }

    bool ParseString(std::string& out) {
        ++at_;  // the opening quote
        while (at_ < text_.size() && text_[at_] != '"') {
            char c = text_[at_++];
            // An escape is consumed as a pair, so the quote in \" is content and does not end the
            // loop.
            if (c == '\\') {
                if (at_ >= text_.size()) return false;
                const char e = text_[at_++];
                if (e == 'n') {
                    c = '\n';
                } else if (e == 'r') {
                    c = '\r';
                } else if (e == 't') {
                    c = '\t';
                } else if (e == 'u') {
                    if (at_ + 4 > text_.size()) return false;
                    c = static_cast<char>(std::strtol(text_.substr(at_, 4).c_str(), nullptr, 16));
                    at_ += 4;
                } else {
                    // Covers the escapes that stand for themselves: the quote, the backslash and
                    // the slash.
                    c = e;
                }
            }
            out.push_back(c);
        }
        // The loop also ends when the text runs out, which means the closing quote never came.
        if (at_ >= text_.size()) return false;
        ++at_;  // the closing quote
        return true;
    }

    bool ParseArray(TraceValue& value) {
        ++at_;
        value.kind = TraceValue::Kind::Array;
        // The empty array is settled first because the loop below demands an item after the
        // bracket and after each comma. That is also why [1,] fails: ParseValue finds the bracket
        // where an item should be.
        if (Take(']')) return true;
        do {
            // The item is added first and parsed in place. Nested values grow the item's own
            // vectors, not this one, so the reference stays good during the recursion.
            value.items.emplace_back();
            if (!ParseValue(value.items.back())) return false;
        } while (Take(','));
        return Take(']');
    }

    bool ParseObject(TraceValue& value) {
        ++at_;
        value.kind = TraceValue::Kind::Object;
        if (Take('}')) return true;
        do {
            SkipSpace();
            // ParseString steps over its first character without looking at it, so the quote has
            // to be checked here.
            if (at_ >= text_.size() || text_[at_] != '"') return false;
            std::string key;
            if (!ParseString(key) || !Take(':')) return false;
            // Members are appended without a search for the same name; of two equal keys, Find
            // returns the first.
            value.members.push_back(TraceMember{key, TraceValue{}});
            if (!ParseValue(value.members.back().value)) return false;
        } while (Take(','));
        return Take('}');
    }

    // Held by reference: the text must outlive the parser, as the line in Trace::Parse does.
    const std::string& text_;
    size_t at_ = 0;
};

const char* KindName(TraceValue::Kind kind) {
    switch (kind) {
    case TraceValue::Kind::Null: return "null";
    case TraceValue::Kind::Boolean: return "a boolean";
    case TraceValue::Kind::Number: return "a number";
    case TraceValue::Kind::String: return "a string";
    case TraceValue::Kind::Array: return "an array";
    case TraceValue::Kind::Object: return "an object";
    }
    return "?";
}

// Judged by spelling, not by value: -12 is an integer, while 3.0 and 1e3 are not.
bool IsInteger(const TraceValue& value) {
    if (value.kind != TraceValue::Kind::Number) return false;
    return value.text.find_first_of(".eE") == std::string::npos;
}

}  // namespace

TraceRecord::TraceRecord(std::string line, TraceValue value) : line_(std::move(line)), value_(std::move(value)) {}

// Takes one key per turn. For "player.speed" the dot is at 6, so the first key is "player"; start
// becomes 7, no further dot is found, and the value of "speed" is returned. A name that itself
// contains a dot cannot be reached this way.
const TraceValue* TraceRecord::Find(const std::string& path) const {
    const TraceValue* node = &value_;
    size_t start = 0;
    for (;;) {
        const size_t dot = path.find('.', start);
        const std::string key = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // A path that goes on below a number, string or array finds nothing, just like an unknown
        // name.
        if (node->kind != TraceValue::Kind::Object) return nullptr;
        const TraceValue* next = nullptr;
        for (const auto& member : node->members) {
            if (member.name == key) {
                next = &member.value;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        node = next;
        if (dot == std::string::npos) return node;
        start = dot + 1;
    }
}

// A null result comes with a failure already reported, so callers need only choose what to return
// in its place. The test goes on after it.
const TraceValue* TraceRecord::Require(const std::string& path, TraceValue::Kind kind) const {
    const TraceValue* value = Find(path);
    if (value == nullptr) {
        ADD_FAILURE() << "no \"" << path << "\" in trace line " << line_;
        return nullptr;
    }
    if (value->kind != kind) {
        ADD_FAILURE() << "\"" << path << "\" is " << KindName(value->kind) << ", not " << KindName(kind)
                      << ", in trace line " << line_;
        return nullptr;
    }
    return value;
}

// Uses Find rather than Require, so asking about an absent field does not fail the test. A member
// whose value is null counts as present.
bool TraceRecord::Has(const std::string& path) const { return Find(path) != nullptr; }

int64_t TraceRecord::Int(const std::string& path) const {
    const TraceValue* value = Require(path, TraceValue::Kind::Number);
    if (value == nullptr) return 0;
    if (!IsInteger(*value)) {
        ADD_FAILURE() << "\"" << path << "\" is not an integer in trace line " << line_;
        return 0;
    }
    return std::strtoll(value->text.c_str(), nullptr, 10);
}

double TraceRecord::Number(const std::string& path) const {
    const TraceValue* value = Require(path, TraceValue::Kind::Number);
    // Integers are accepted here too, since both spellings have the Number kind.
    return value == nullptr ? 0.0 : std::strtod(value->text.c_str(), nullptr);
}

std::string TraceRecord::String(const std::string& path) const {
    const TraceValue* value = Require(path, TraceValue::Kind::String);
    return value == nullptr ? std::string() : value->text;
}

std::vector<int64_t> TraceRecord::Ints(const std::string& path) const {
    std::vector<int64_t> numbers;
    const TraceValue* value = Require(path, TraceValue::Kind::Array);
    if (value == nullptr) return numbers;
    for (const TraceValue& item : value->items) {
        if (!IsInteger(item)) {
            ADD_FAILURE() << "\"" << path << "\" holds something other than integers in trace line " << line_;
            // Gives up the numbers read so far, so a test never compares half an array.
            return {};
        }
        numbers.push_back(std::strtoll(item.text.c_str(), nullptr, 10));
    }
    return numbers;
}

std::vector<std::vector<int64_t>> TraceRecord::IntRows(const std::string& path) const {
    std::vector<std::vector<int64_t>> rows;
    const TraceValue* value = Require(path, TraceValue::Kind::Array);
    if (value == nullptr) return rows;
    for (const TraceValue& row : value->items) {
        if (row.kind != TraceValue::Kind::Array) {
            ADD_FAILURE() << "\"" << path << "\" holds something other than rows in trace line " << line_;
            return {};
        }
        // The row is added before its items are read, so an empty row keeps its place and the row
        // indexes match the trace. Rows may differ in length.
        rows.emplace_back();
        for (const TraceValue& item : row.items) {
            if (!IsInteger(item)) {
                ADD_FAILURE() << "\"" << path << "\" holds something other than rows of integers in trace line "
                              << line_;
                return {};
            }
            rows.back().push_back(std::strtoll(item.text.c_str(), nullptr, 10));
        }
    }
    return rows;
}

Trace Trace::Parse(const std::string& text) {
    Trace trace;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // A new value for each line: the parser appends to items and members and would otherwise
        // mix two lines.
        TraceValue value;
        Parser parser(line);
        if (!parser.ParseWhole(value) || value.kind != TraceValue::Kind::Object) {
            ADD_FAILURE() << "malformed trace line: " << line;
            // A bad line is reported and left out while the rest is still read, so an index into
            // Records() can then be lower than the line's place in the text.
            continue;
        }
        trace.records_.emplace_back(line, std::move(value));
    }
    return trace;
}

std::vector<const TraceRecord*> Trace::Events(const std::string& name) const {
    std::vector<const TraceRecord*> found;
    for (const TraceRecord& record : records_) {
        // IsEvent comes first because String would report a failure on every record that has no
        // "event" field.
        if (record.IsEvent() && record.String("event") == name) found.push_back(&record);
    }
    return found;
}

const TraceRecord* Trace::FirstEvent(const std::string& name) const {
    const std::vector<const TraceRecord*> found = Events(name);
    return found.empty() ? nullptr : found.front();
}

std::vector<std::string> Trace::EventNames() const {
    std::vector<std::string> names;
    for (const TraceRecord& record : records_) {
        if (record.IsEvent()) names.push_back(record.String("event"));
    }
    return names;
}

std::vector<std::string> Trace::EventSummary() const {
    std::vector<std::string> events;
    for (const TraceRecord& record : records_) {
        if (!record.IsEvent()) continue;
        std::string event = record.String("event");
        if (record.Has("result")) {
            // A result of 0 still shows, as "NAME=0"; only an absent field leaves the bare name.
            event += '=';
            event += std::to_string(record.Int("result"));
        }
        events.push_back(event);
    }
    return events;
}

std::vector<const TraceRecord*> Trace::PassRecords(const std::string& mode) const {
    std::vector<const TraceRecord*> found;
    for (const TraceRecord& record : records_) {
        if (record.IsPassRecord() && record.String("mode") == mode) found.push_back(&record);
    }
    return found;
}

const TraceRecord* Trace::Pass(int32_t pass) const {
    for (const TraceRecord& record : records_) {
        // Event records are passed over even if they carry the same pass number, because
        // IsPassRecord excludes them.
        if (record.IsPassRecord() && record.Int("pass") == pass) return &record;
    }
    return nullptr;
}

const TraceRecord* Trace::RaceFrame(int32_t frame) const {
    // Narrowing to race records first means that "frame" is not demanded of the title's records.
    for (const TraceRecord* record : PassRecords("race")) {
        if (record->Int("frame") == frame) return record;
    }
    return nullptr;
}

const TraceRecord& Trace::End() const {
    // Static because a reference to it is returned. Its value is of the Null kind, so a test that
    // carries on after the failure finds no field in it instead of reading a bad reference.
    static const TraceRecord kMissing("", TraceValue{});
    if (records_.empty() || !records_.back().IsEnd()) {
        ADD_FAILURE() << "the trace does not end with the exit line";
        return kMissing;
    }
    return records_.back();
}
