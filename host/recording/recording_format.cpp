/*
 * Writes a recording's text and computes the two checksums in it. The header comes first, then one
 * ScriptLineText line per pass, each folded by NextPassesCrc into the sum that goes into the end
 * line. Both checksums are running values that start at 0, so the order of the passes and of the
 * resources counts.
 */
#include "host/recording/recording_format.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "host/common/crc32.h"

namespace {

// Little-endian, so that every CPU gives the same checksum.
uint32_t CrcOfNumber(uint32_t crc, uint32_t value) {
    const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    return NextCrc32(crc, bytes, sizeof bytes);
}

std::string Hex(uint32_t value) {
    // Eight digits and the terminator; the reader's ParseHex takes exactly this width, in lower
    // case.
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

}  // namespace

std::string RecordingHeaderText(const RecordingHeader& header) {
    return "# kelvarin-recording " + std::to_string(header.format) + "\n# program " + header.program + "\n# host " +
           header.host + "\n# date " + header.date + "\n# resources " + Hex(header.resources) +
           "\n# One line per pass of the game: milliseconds, keys held, tap (kelvarin-replay plays it).\n";
}

std::string ScriptLineText(const ScriptPass& pass) {
    std::string line = std::to_string(pass.dt);
    line += ' ';
    if (pass.steerLeft) line += 'L';
    if (pass.steerRight) line += 'R';
    if (pass.accelerate) line += 'A';
    // The dash keeps the second field filled, so that a tap stays third: 33 ms with left,
    // accelerate and a tap gives `33 LA tap`, with the tap alone `33 - tap`.
    if (!pass.steerLeft && !pass.steerRight && !pass.accelerate) line += '-';
    if (pass.tap) line += " tap";
    return line;
}

uint32_t NextPassesCrc(uint32_t crc, const ScriptPass& pass) {
    const std::string line = ScriptLineText(pass) + '\n';
    return NextCrc32(crc, line.data(), line.size());
}

std::string RecordingEndText(uint32_t passes, uint32_t crc) {
    return "# end " + std::to_string(passes) + " passes crc32 " + Hex(crc) + "\n";
}

uint32_t ResourceSetCrc(const ResourceTable& table) {
    uint32_t crc = 0;
    for (uint32_t i = 0; i < table.count; ++i) {
        const ResourceEntry& entry = table.entries[i];
        // The type's terminator and the size are folded in as well, so that the borders between
        // fields count, not just their bytes.
        crc = NextCrc32(crc, entry.type, std::strlen(entry.type) + 1);
        crc = CrcOfNumber(crc, static_cast<uint32_t>(entry.id));
        crc = CrcOfNumber(crc, entry.size);
        crc = NextCrc32(crc, entry.bytes, entry.size);
    }
    return crc;
}

std::string UtcDateText(int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}
