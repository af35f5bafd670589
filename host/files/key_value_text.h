#pragma once
// The "key = value" text of the files the game keeps (kept_file.h): read
// tolerantly, one line at a time, and updated by rewriting only the lines
// whose values change, so that the player's comments, the lines the game
// does not know and their order stay as they were.
#include <functional>
#include <string>
#include <vector>

// Takes one line's key and value (both trimmed) and answers the problem
// with them, or "" when the line was used.
using KeyValueReader = std::function<std::string(const std::string& key, const std::string& value)>;

// Reads every line of `text` that is neither blank nor a comment ('#' or
// ';' first) through `read`, in order; every problem is one line of
// `problems` ("line 3: ..."), a line without '=' is "not a "key = value"
// line".
void ReadKeyValueText(const std::string& text, const KeyValueReader& read, std::string& problems);

// A key whose value changed and the line that now says it ("key = value").
struct ChangedKey {
    std::string key;
    std::string line;
};

// The value a key has, as its line says it.
using KeyValueSayer = std::function<std::string(const std::string& key)>;

// A whole new text: the comment line `heading`, then "key = value" for each
// of `keys` in order.
std::string NewKeyValueText(const std::string& heading, const std::vector<std::string>& keys,
                            const KeyValueSayer& value);

// `text` with the values of `now` put in: the lines of the keys whose values
// differ from those of `was` (what `text` says) are rewritten or added, as
// UpdatedKeyValueText does with `read`. An empty text gives NewKeyValueText.
std::string UpdatedKeyValues(const std::string& text, const std::string& heading, const std::vector<std::string>& keys,
                             const KeyValueSayer& was, const KeyValueSayer& now, const KeyValueReader& read);

// `text` as a file only the game writes is kept tidy: each line `read` has a
// problem with, and each line of a key that a later line says again, set
// aside as a comment ("# set aside (why): the line"), so that a problem is
// reported once and no key is said twice. Line numbers stay as they were.
std::string SetAsideKeyValueText(const std::string& text, const KeyValueReader& read);

// `text` with each changed key's line put in: the last line of that key that
// `read` takes without a problem (the one whose value counts) is rewritten,
// a key without such a line is added at the end in the given order, and
// everything else (comments, other lines, their order, the line ends) stays
// as it is. `read` must not depend on the lines read before.
std::string UpdatedKeyValueText(const std::string& text, const std::vector<ChangedKey>& changed,
                                const KeyValueReader& read);
