#include "host/web/page_storage.h"

#include <emscripten.h>

#include <cstdint>

namespace {

// The bytes of the text kept under the key, its terminating zero counted;
// 0 when there is none.
// clang-format off
EM_JS(int32_t, PageStoredBytes, (const char* key), {
    try {
        const text = window.localStorage.getItem(UTF8ToString(key));
        return text === null ? 0 : lengthBytesUTF8(text) + 1;
    } catch (error) {
        return 0;
    }
});
// Copies the text kept under the key to `bytes` (at most `size`, the zero
// included); 0 when there is none now.
EM_JS(int32_t, PageCopyStored, (const char* key, char* bytes, int32_t size), {
    try {
        const text = window.localStorage.getItem(UTF8ToString(key));
        if (text === null) return 0;
        stringToUTF8(text, bytes, size);
        return 1;
    } catch (error) {
        return 0;
    }
});
EM_JS(void, PageStore, (const char* key, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    } catch (error) {
        // Not kept (the storage is full or blocked): no older text stays
        // under the key in its place.
        try {
            window.localStorage.removeItem(UTF8ToString(key));
        } catch (ignored) {
        }
    }
});
// clang-format on

}  // namespace

bool StoredText(const char* key, std::string& text) {
    const int32_t bytes = PageStoredBytes(key);
    if (bytes == 0) return false;
    std::string read(static_cast<size_t>(bytes), '\0');
    if (PageCopyStored(key, read.data(), bytes) == 0) return false;
    read.resize(read.find('\0'));
    text = read;
    return true;
}

void StoreText(const char* key, const std::string& text) { PageStore(key, text.c_str()); }
