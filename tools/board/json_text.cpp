#include "tools/board/json_text.h"

#include <cstdint>
#include <cstdio>

std::string JsonString(const std::string& text) {
    std::string json = "\"";
    for (const char c : text) {
        const uint8_t byte = static_cast<uint8_t>(c);
        if (c == '"') {
            json += "\\\"";
        } else if (c == '\\') {
            json += "\\\\";
        } else if (byte < 0x20 || byte > 0x7E || c == '<' || c == '>' || c == '&') {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(byte));
            json += escape;
        } else {
            json += c;
        }
    }
    return json + "\"";
}

JsonObject& JsonObject::Json(const std::string& key, const std::string& json) {
    if (!fields_.empty()) fields_ += ",";
    fields_ += JsonString(key) + ":" + json;
    return *this;
}

JsonObject& JsonObject::Text(const std::string& key, const std::string& value) { return Json(key, JsonString(value)); }

JsonObject& JsonObject::Number(const std::string& key, int64_t value) { return Json(key, std::to_string(value)); }

JsonObject& JsonObject::Flag(const std::string& key, bool value) { return Json(key, value ? "true" : "false"); }
