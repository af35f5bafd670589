#pragma once
// A progress bar on one line of a terminal, redrawn in place (carriage
// return) only when what it shows changes:
//   kelvarin-replay: race.mp4 [##########..........]  50%
#include <cstdint>
#include <cstdio>
#include <string>

class ProgressBar {
public:
    // Draws nothing unless `terminal` is a terminal, and nothing before the
    // first Advance. `total` is the work in any unit; 0 counts as done at once.
    ProgressBar(std::FILE* terminal, const std::string& label, uint64_t total);
    // `amount` more of the work is done.
    void Advance(uint64_t amount);
    // Shows the work done and ends the bar's line, so that what is written
    // next starts a line of its own.
    void Finish();

private:
    void Draw();

    std::FILE* out_;  // null: not a terminal, nothing is drawn
    std::string label_;
    uint64_t total_;
    uint64_t done_ = 0;
    int32_t shownPercent_ = -1;
};
