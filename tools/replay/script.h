#pragma once
// Replay scripts: one line per pass of the main loop, `DT KEYS [tap]`.
// `#` starts a comment and blank lines are skipped. DT is whole
// milliseconds; KEYS is `-` or any of L (steer left), R (steer right) and
// A (accelerate), each at most once; `tap` queues one tap for the pass.
#include <istream>
#include <string>
#include <vector>

#include "platform/headless/headless_host.h"

// Reads a whole script. On a malformed line returns false with a one-line
// message "FILE:LINE: what is wrong", and `script` is left incomplete.
bool ParseScript(std::istream& in, const std::string& fileName, std::vector<HeadlessPass>& script, std::string& error);
