#pragma once
// Replay scripts: one line per pass of the main loop, `DT KEYS [tap]`.
// `#` starts a comment and blank lines are skipped. DT is whole
// milliseconds; KEYS is `-` or any of L (steer left), R (steer right) and
// A (accelerate), each at most once; `tap` queues one tap for the pass.
// A script whose first line is `# kelvarin-recording FORMAT` is a recording
// (recording_format.h): its header is read and its end line checked.
#include <istream>
#include <string>
#include <vector>

#include "host/recording/recording_format.h"
#include "host/recording/script_pass.h"

// Reads a whole script. On a malformed line, a recording in a newer format,
// cut short or edited, returns false with a one-line message
// "FILE:LINE: what is wrong", and `script` is left incomplete.
bool ReadScript(std::istream& in, const std::string& fileName, std::vector<ScriptPass>& script, RecordingHeader& header,
                std::string& error);

// The same, for a caller that does not need the header.
bool ParseScript(std::istream& in, const std::string& fileName, std::vector<ScriptPass>& script, std::string& error);

// Whether a recording ran with these pictures and music; false with the
// message when its header names others (a plain script always does).
bool SameResources(const RecordingHeader& header, uint32_t resources, const std::string& fileName, std::string& error);
