/*
 * Counts work done against a total and shows it as a whole percentage on a terminal line. Advance
 * adds to the count and has the line redrawn; Finish fills the bar, ends the line and drops the
 * stream, after which nothing more is drawn.
 */
#include "tools/replay/video/progress_bar.h"

#include <unistd.h>

namespace {

constexpr int32_t kBarWidth = 20;

}  // namespace

ProgressBar::ProgressBar(std::FILE* terminal, const std::string& label, uint64_t total)
    : out_(::isatty(::fileno(terminal)) != 0 ? terminal : nullptr), label_(label), total_(total) {}

void ProgressBar::Advance(uint64_t amount) {
    // Comparing with what remains avoids a sum that could wrap: at 90 of 100, an amount of 20
    // stops at 100.
    done_ = amount > total_ - done_ ? total_ : done_ + amount;
    Draw();
}

void ProgressBar::Finish() {
    if (out_ == nullptr || shownPercent_ < 0) return;
    done_ = total_;
    Draw();
    std::fputc('\n', out_);
    std::fflush(out_);
    out_ = nullptr;
}

void ProgressBar::Draw() {
    if (out_ == nullptr) return;
    const int32_t percent = total_ == 0 ? 100 : static_cast<int32_t>(done_ * 100u / total_);
    if (percent == shownPercent_) return;
    shownPercent_ = percent;
    // Rounded down, so 99 percent fills 19 cells and the last one waits for 100.
    const int32_t filled = percent * kBarWidth / 100;
    std::string bar(static_cast<size_t>(kBarWidth), '.');
    bar.replace(0, static_cast<size_t>(filled), static_cast<size_t>(filled), '#');
    std::fprintf(out_, "\rkelvarin-replay: %s [%s] %3d%%", label_.c_str(), bar.c_str(), percent);
    std::fflush(out_);
}
