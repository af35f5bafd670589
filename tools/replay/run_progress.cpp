/*
 * Turns the state of a run after each pass into progress text on a stdio stream.
 * ShowProgressEveryPass hooks the run's passEnded callback, which brings a race result up to date
 * and hands Update a point; Update keeps it and draws only when nextMs_ has come. Finish draws the
 * last kept point. Text composes the line from the members without changing them, and Show writes
 * it. The times given to the constructor, Update and Finish must come from one clock, as they are
 * compared and subtracted.
 */
#include "tools/replay/run_progress.h"

#include <algorithm>
#include <chrono>

#include "host/result/race_result.h"

namespace {

constexpr uint64_t kBarEveryMs = 250;
constexpr uint64_t kLineEveryMs = 5000;
// The time left is not guessed from less of the run than this.
constexpr uint64_t kLeastForAnEstimateMs = 1000;
// With 20 cells, each one stands for 5 percent.
constexpr int32_t kBarWidth = 20;

// "0:07", "12:34", "1:02:03".
std::string ClockText(uint64_t milliseconds) {
    const uint64_t seconds = milliseconds / 1000u;
    char text[32];
    if (seconds >= 3600u) {
        std::snprintf(text, sizeof text, "%llu:%02u:%02u", static_cast<unsigned long long>(seconds / 3600u),
                      static_cast<unsigned>(seconds / 60u % 60u), static_cast<unsigned>(seconds % 60u));
    } else {
        std::snprintf(text, sizeof text, "%u:%02u", static_cast<unsigned>(seconds / 60u),
                      static_cast<unsigned>(seconds % 60u));
    }
    return text;
}

RaceResult StartedRaceResult() {
    RaceResult result;
    StartRaceResult(result);
    return result;
}

}  // namespace

ProgressForm ChooseProgressForm(bool asked, bool terminal, bool standardOutputStreamed) {
    if (asked) return terminal ? ProgressForm::Bar : ProgressForm::Lines;
    return terminal && !standardOutputStreamed ? ProgressForm::Bar : ProgressForm::None;
}

// The delay is just the first due time: a start at 5000 with a delay of 1000 keeps Update silent
// until 6000.
RunProgress::RunProgress(std::FILE* out, ProgressForm form, const std::string& label, const ProgressTotals& totals,
                         uint64_t startMs, uint64_t delayMs)
    : out_(out), form_(form), label_(label), totals_(totals), startMs_(startMs), nextMs_(startMs + delayMs) {}

void RunProgress::Update(const ProgressPoint& point, uint64_t nowMs) {
    // Kept even when nothing is drawn, because Finish is given no point of its own.
    point_ = point;
    if (form_ == ProgressForm::None || nowMs < nextMs_) return;
    Show(Text(nowMs, false));
    // Counted from now, not from the missed due time, so a long pass is followed by one drawing
    // and not by several catching up.
    nextMs_ = nowMs + (form_ == ProgressForm::Bar ? kBarEveryMs : kLineEveryMs);
}

void RunProgress::Finish(uint64_t nowMs) {
    if (form_ == ProgressForm::None || (!shown_ && nowMs < nextMs_)) return;
    Show(Text(nowMs, true));
    if (form_ == ProgressForm::Bar) std::fputc('\n', out_);
    std::fflush(out_);
    form_ = ProgressForm::None;
}

std::string RunProgress::Text(uint64_t nowMs, bool over) const {
    // The work is the video's frames, when there is a video (its encoding
    // takes most of the time), or else the passes.
    const bool video = totals_.videoFrames > 0;
    const uint64_t total = static_cast<uint64_t>(video ? totals_.videoFrames : totals_.passes);
    // Capped at the total, which keeps the percentage within 100 and the unsigned `total - done`
    // below from wrapping.
    const uint64_t done = std::min(static_cast<uint64_t>(video ? point_.videoFrames : point_.passes), total);
    // Rounded down, so 1999 of 2000 is still 99. A finished run shows 100 even if it stopped
    // early, and a total of 0 never reaches the division.
    const uint32_t percent = over || total == 0 ? 100u : static_cast<uint32_t>(done * 100u / total);
    std::string text = "kelvarin-replay: ";
    text += label_;
    if (form_ == ProgressForm::Bar) {
        const size_t filled = percent * kBarWidth / 100u;
        text += " [";
        text.append(filled, '#');
        text.append(kBarWidth - filled, '.');
        text += ']';
    }
    char figures[96];
    std::snprintf(figures, sizeof figures, " %3u%% pass %d/%d, race ", static_cast<unsigned>(percent),
                  static_cast<int>(point_.passes), static_cast<int>(totals_.passes));
    text += figures;
    text += ClockText(point_.raceMs);
    if (video) {
        std::snprintf(figures, sizeof figures, ", video frame %lld/%lld", static_cast<long long>(point_.videoFrames),
                      static_cast<long long>(totals_.videoFrames));
        text += figures;
    }
    const uint64_t elapsed = nowMs - startMs_;
    if (over) {
        text += ", done in ";
        text += ClockText(elapsed);
    } else if (done > 0 && done < total && elapsed >= kLeastForAnEstimateMs) {
        text += ", ";
        // Assumes the rest goes at the average pace so far: 60000 ms for 6750 of 27000 gives 60000
        // * 20250 / 6750 = 180000, shown as "3:00".
        text += ClockText(elapsed * (total - done) / done);
        text += " left";
    }
    return text;
}

void RunProgress::Show(const std::string& text) {
    if (form_ == ProgressForm::Bar) {
        // Spaces over what is left of a longer line drawn before.
        const size_t cover = shownLength_ > text.size() ? shownLength_ - text.size() : 0;
        std::fprintf(out_, "\r%s%s", text.c_str(), std::string(cover, ' ').c_str());
        // The covering spaces are not counted: after 80 characters, a text of 76 gets 4 spaces,
        // and 76 is remembered.
        shownLength_ = text.size();
    } else {
        std::fprintf(out_, "%s\n", text.c_str());
    }
    std::fflush(out_);
    shown_ = true;
}

uint64_t ProgressClockMs() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void ShowProgressEveryPass(ReplayOptions& options, RunProgress& progress, std::function<int64_t()> videoFrames) {
    // The closure copies the old callback before the assignment replaces it. It owns its race
    // result, hence `mutable`, but holds `progress` by reference.
    options.passEnded = [&progress, videoFrames = std::move(videoFrames), before = options.passEnded,
                         result = StartedRaceResult()](int32_t pass) mutable {
        if (before) before(pass);
        NoteRaceFrame(result);
        progress.Update(ProgressPoint{pass, result.raceMs, videoFrames ? videoFrames() : 0}, ProgressClockMs());
    };
}
