// The replay script reader over arbitrary bytes, recordings' headers and
// end lines included.
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "host/recording/script_reader.h"
#include "tests/fuzz/targets.h"

namespace {

// Reads straight from the input bytes, without a copy.
class ByteBuffer : public std::streambuf {
public:
    ByteBuffer(const uint8_t* data, size_t size) {
        char* begin = const_cast<char*>(reinterpret_cast<const char*>(data));
        setg(begin, begin, begin + size);
    }
};

// A recording read back from what the reader made of it gives the same.
void CheckRecordingWrittenBack(const RecordingHeader& header, const std::vector<ScriptPass>& script) {
    std::string text = RecordingHeaderText(header);
    uint32_t crc = 0;
    for (const ScriptPass& pass : script) {
        text += ScriptLineText(pass) + '\n';
        crc = NextPassesCrc(crc, pass);
    }
    text += RecordingEndText(static_cast<uint32_t>(script.size()), crc);
    std::istringstream in(text);
    std::vector<ScriptPass> again;
    RecordingHeader headerAgain;
    std::string error;
    if (!ReadScript(in, "again", again, headerAgain, error) || again.size() != script.size()) __builtin_trap();
    for (size_t i = 0; i < script.size(); ++i) {
        if (ScriptLineText(again[i]) != ScriptLineText(script[i])) __builtin_trap();
    }
    if (headerAgain.program != header.program || headerAgain.host != header.host || headerAgain.date != header.date ||
        headerAgain.resources != header.resources) {
        __builtin_trap();
    }
}

}  // namespace

bool FuzzReplayScript(const uint8_t* data, size_t size) {
    ByteBuffer buffer(data, size);
    std::istream in(&buffer);
    std::vector<ScriptPass> script;
    RecordingHeader header;
    std::string error;
    const bool parsed = ReadScript(in, "fuzz.replay", script, header, error);
    // A refused script always says where and why, on one line; an accepted
    // one never has more passes than the input has lines.
    if (!parsed && (error.rfind("fuzz.replay:", 0) != 0 || error.find('\n') != std::string::npos)) __builtin_trap();
    if (parsed && script.size() > size) __builtin_trap();
    if (parsed && header.format != 0) CheckRecordingWrittenBack(header, script);
    return parsed;
}
