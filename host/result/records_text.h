#pragma once
// The records as the text they are kept in, a file on the desktop and
// localStorage in the browser: "key = value" lines, "none" for a record not
// set yet, read tolerantly like the desktop's settings (a line that cannot
// be understood is reported and left out, the rest is used). Plain text,
// no files (records_file.h has those).
#include <string>

#include "host/result/race_records.h"

// The records in `text`, none where it has none; every problem is one line
// of `problems` ("line 3: ...").
RaceRecords ParseRecords(const std::string& text, std::string& problems);

// A whole new text: a comment, then the four records.
std::string FormatRecords(const RaceRecords& records);

// `text` with the records put in: only the lines of the records that
// changed are rewritten (or added at the end), comments and their order
// stay, and every line that cannot be understood (or says a record again
// that a later line says) is set aside as a comment, so that it is reported
// once and no record is written twice. Records that did not change leave
// the text as it is. An empty text gives FormatRecords.
std::string UpdatedRecordsText(const std::string& text, const RaceRecords& records);
