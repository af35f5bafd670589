#pragma once
// `kelvarin-board submit`: a recording sent to a board, gzipped, and the
// board's answer.
#include <string>

// Sends `recording` to the board at `url` (http:// or https://, with any
// path the board is served under) for the player `name`. False with why
// when no answer came; otherwise the answer's HTTP status and body.
bool SubmitRace(const std::string& url, const std::string& recording, const std::string& name, int& status,
                std::string& answer, std::string& error);
