#pragma once
// JSON text for the board's answers: strings quoted and escaped, so that a
// name or a message can never end its string or the answer.
#include <cstdint>
#include <string>

// `text` as a JSON string, quotes included. Control characters, quotes,
// backslashes, '<', '>' and '&' (so that no answer reads as markup) and
// every byte above 0x7F are written as \u escapes; a byte above 0x7F
// stands for itself (U+0080 to U+00FF), so any bytes give valid JSON.
std::string JsonString(const std::string& text);

// A JSON object written field by field, in order.
class JsonObject {
public:
    JsonObject& Text(const std::string& key, const std::string& value);
    JsonObject& Number(const std::string& key, int64_t value);
    JsonObject& Flag(const std::string& key, bool value);
    // `json` as it is: an object or array made by this file.
    JsonObject& Json(const std::string& key, const std::string& json);
    std::string Close() const { return "{" + fields_ + "}"; }

private:
    std::string fields_;
};
