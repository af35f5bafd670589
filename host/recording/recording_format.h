#pragma once
// A recording: a replay script that says where it comes from. It begins
// with the line `# kelvarin-recording FORMAT`, then `# KEY VALUE` comment
// lines (the program and its version, the host, the date, the checksum of
// the pictures and music it ran with), and ends with
// `# end N passes crc32 XXXXXXXX` over its N pass lines, so that a cut or
// an edited recording is known. To the replay tool's reading before this
// format they are all comments.
#include <cstdint>
#include <string>

#include "host/recording/script_pass.h"
#include "port/resources.h"

// The format this program writes and reads.
constexpr int32_t kRecordingFormat = 1;

struct RecordingHeader {
    int32_t format = 0;   // 0: a plain script, not a recording
    std::string program;  // "kelvarin 1.0.0"
    std::string host;     // "desktop", "browser"
    std::string date;     // UTC, ISO 8601
    uint32_t resources = 0;
    int32_t resourcesLine = 0;  // where the reader found it; 0: not given
};

// The header's lines, each ending in a newline.
std::string RecordingHeaderText(const RecordingHeader& header);

// A pass as its script line, `DT KEYS[ tap]`, without the newline.
std::string ScriptLineText(const ScriptPass& pass);

// Folds one pass line into the running checksum of a recording's passes
// (start from 0): the CRC-32 of the lines' text, newlines included.
uint32_t NextPassesCrc(uint32_t crc, const ScriptPass& pass);

// The end line, with its newline.
std::string RecordingEndText(uint32_t passes, uint32_t crc);

// The CRC-32 of the pictures and music, by type, id and bytes: the same
// game with other resources draws other frames.
uint32_t ResourceSetCrc(const ResourceTable& table);

// The UTC time `seconds` after 1970 in ISO 8601, as in the header's date.
std::string UtcDateText(int64_t seconds);
