#include "host/files/key_value_text.h"

#include <algorithm>
#include <cstdint>

namespace {

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A line that is neither blank nor a comment: its number and the trimmed
// text's place in the whole text.
struct Entry {
    int32_t number;
    size_t first;
    size_t length;
};

std::vector<Entry> Entries(const std::string& text) {
    std::vector<Entry> entries;
    size_t start = 0;
    for (int32_t number = 1; start < text.size(); ++number) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const size_t first = text.find_first_not_of(" \t\r", start);
        if (first < end && text[first] != '#' && text[first] != ';') {
            const size_t last = text.find_last_not_of(" \t\r", end - 1);
            entries.push_back({number, first, last - first + 1});
        }
        start = end + 1;
    }
    return entries;
}

// The entry through the reader; the problem, if any.
std::string ReadEntry(const std::string& line, const KeyValueReader& read, std::string& key) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return "not a \"key = value\" line";
    key = Trimmed(line.substr(0, equals));
    return read(key, Trimmed(line.substr(equals + 1)));
}

}  // namespace

void ReadKeyValueText(const std::string& text, const KeyValueReader& read, std::string& problems) {
    for (const Entry& entry : Entries(text)) {
        std::string key;
        const std::string problem = ReadEntry(text.substr(entry.first, entry.length), read, key);
        if (!problem.empty()) problems += "line " + std::to_string(entry.number) + ": " + problem + "\n";
    }
}

std::string NewKeyValueText(const std::string& heading, const std::vector<std::string>& keys,
                            const KeyValueSayer& value) {
    std::string text = heading + "\n";
    for (const std::string& key : keys) text += key + " = " + value(key) + "\n";
    return text;
}

std::string UpdatedKeyValues(const std::string& text, const std::string& heading, const std::vector<std::string>& keys,
                             const KeyValueSayer& was, const KeyValueSayer& now, const KeyValueReader& read) {
    if (text.empty()) return NewKeyValueText(heading, keys, now);
    std::vector<ChangedKey> changed;
    for (const std::string& key : keys) {
        const std::string value = now(key);
        if (was(key) != value) changed.push_back({key, key + " = " + value});
    }
    return UpdatedKeyValueText(text, changed, read);
}

std::string UpdatedKeyValueText(const std::string& text, const std::vector<ChangedKey>& changed,
                                const KeyValueReader& read) {
    // The keys still to be put in, until the line their value comes from
    // (the last one of them that is read) is rewritten.
    std::vector<ChangedKey> changing = changed;
    std::string updated = text;
    const std::vector<Entry> entries = Entries(text);
    // From the end: the last line counts, and the places before stay put.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        std::string key;
        if (!ReadEntry(text.substr(entry->first, entry->length), read, key).empty()) continue;
        const auto found = std::find_if(changing.begin(), changing.end(),
                                        [&key](const ChangedKey& change) { return change.key == key; });
        if (found == changing.end()) continue;
        updated.replace(entry->first, entry->length, found->line);
        changing.erase(found);
    }
    if (changing.empty()) return updated;
    if (!updated.empty() && updated.back() != '\n') updated += '\n';
    for (const ChangedKey& change : changing) updated += change.line + "\n";
    return updated;
}

std::string SetAsideKeyValueText(const std::string& text, const KeyValueReader& read) {
    std::string tidy = text;
    std::vector<std::string> said;  // the keys of the lines below
    const std::vector<Entry> entries = Entries(text);
    // From the end: the last line of a key counts, and the places before
    // stay put.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const std::string line = text.substr(entry->first, entry->length);
        std::string key;
        std::string why = ReadEntry(line, read, key);
        if (why.empty() && std::find(said.begin(), said.end(), key) != said.end()) why = "said again below";
        if (why.empty()) {
            said.push_back(key);
            continue;
        }
        tidy.replace(entry->first, entry->length, "# set aside (" + why + "): " + line);
    }
    return tidy;
}
