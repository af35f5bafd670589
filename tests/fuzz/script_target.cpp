// The replay script reader over arbitrary bytes.
#include <istream>
#include <streambuf>
#include <string>
#include <vector>

#include "tests/fuzz/targets.h"
#include "tools/replay/script.h"

namespace {

// Reads straight from the input bytes, without a copy.
class ByteBuffer : public std::streambuf {
public:
    ByteBuffer(const uint8_t* data, size_t size) {
        char* begin = const_cast<char*>(reinterpret_cast<const char*>(data));
        setg(begin, begin, begin + size);
    }
};

}  // namespace

void FuzzReplayScript(const uint8_t* data, size_t size) {
    ByteBuffer buffer(data, size);
    std::istream in(&buffer);
    std::vector<HeadlessPass> script;
    std::string error;
    const bool parsed = ParseScript(in, "fuzz.replay", script, error);
    // A refused script always says where and why; an accepted one never
    // has more passes than the input has lines.
    if (!parsed && error.rfind("fuzz.replay:", 0) != 0) __builtin_trap();
    if (parsed && script.size() > size) __builtin_trap();
}
