#pragma once
// Replay scripts: one line per pass of the main loop, `DT KEYS [tap]`.
// `#` starts a comment and blank lines are skipped. DT is whole
// milliseconds; KEYS is `-` or any of L (steer left), R (steer right) and
// A (accelerate), each at most once; `tap` queues one tap for the pass.
// A script whose first line is `# kelvarin-recording FORMAT` is a recording
// (recording_format.h): its header is read and its end line checked.
#include <cstddef>
#include <istream>
#include <string>
#include <vector>

#include "host/recording/recording_format.h"
#include "host/recording/script_pass.h"

// The largest script or recording any program here reads: a recording of
// many hours is still a few megabytes.
constexpr size_t kLargestScript = size_t{64} << 20;

// Reads a whole script. On a malformed line, a recording in a newer format,
// cut short, edited or without its resources line, returns false with a
// one-line message "FILE:LINE: what is wrong" (or "FILE: what" where no
// line is to blame), and `script` is left incomplete. A byte-order mark at
// the start and CR LF line ends are read as if they were not there. A
// recording made by another version of the program is read like any other:
// its format and its resources say whether its frames can be the same.
bool ReadScript(std::istream& in, const std::string& fileName, std::vector<ScriptPass>& script, RecordingHeader& header,
                std::string& error);

// The same, for a caller that does not need the header.
bool ParseScript(std::istream& in, const std::string& fileName, std::vector<ScriptPass>& script, std::string& error);

// Whether a recording ran with these pictures and music; false with the
// message when its header names others (a plain script always does).
bool SameResources(const RecordingHeader& header, uint32_t resources, const std::string& fileName, std::string& error);
