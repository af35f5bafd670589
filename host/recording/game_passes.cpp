/*
 * Splits a run into numbered passes, live or from a script. Look begins a pass once Slept has
 * closed the one before; in between, KeyDown and Tap fill in current_, which the next live Look
 * moves to passes_. Recording writes those passes as text with their count and checksum. StartLive
 * or StartScript comes first, since each resets all the state.
 */
#include "host/recording/game_passes.h"

namespace {

bool& KeyOf(ScriptPass& line, ScriptKey key) {
    switch (key) {
    case ScriptKey::SteerLeft: return line.steerLeft;
    case ScriptKey::SteerRight: return line.steerRight;
    case ScriptKey::Accelerate: break;
    }
    return line.accelerate;
}

}  // namespace

void GamePasses::StartLive(const RecordingHeader& header, uint32_t liveTicks) {
    *this = GamePasses{};
    header_ = header;
    liveBase_ = liveTicks;
}

void GamePasses::StartScript(const std::vector<ScriptPass>& script) {
    *this = GamePasses{};
    passes_ = script;
    watching_ = true;
}

PassStart GamePasses::Look() {
    PassStart start;
    if (pass_ > 0 && !current_.slept) return start;  // the same pass looks again
    start.endedPass = pass_;
    ++pass_;
    if (watching_) {
        const size_t index = static_cast<size_t>(pass_) - 1;
        current_ = Observed{};
        if (index < passes_.size()) {
            current_.line = passes_[index];
            start.tap = current_.line.tap;
        } else {
            start.quit = true;  // the script is over
        }
        return start;
    }
    if (current_.slept) passes_.push_back(current_.line);
    current_ = Observed{};
    if (tapsWaiting_ > 0) {
        --tapsWaiting_;
        current_.line.tap = true;
        start.tap = true;
    } else if (quitWaiting_) {
        quitWaiting_ = false;
        start.quit = true;
    }
    return start;
}

bool GamePasses::Tap() {
    if (watching_) return false;
    tapped_ = true;
    if (current_.line.tap) {
        ++tapsWaiting_;
        return false;
    }
    current_.line.tap = true;
    return true;
}

bool GamePasses::Quit() {
    // A quit neither shares a pass with a tap nor overtakes one that waits: tap, tap and quit in
    // pass 5 come out as a tap in 5, a tap as 6 begins and the quit as 7 begins.
    if (watching_ || (!current_.line.tap && tapsWaiting_ == 0)) return true;
    quitWaiting_ = true;
    return false;
}

uint32_t GamePasses::SleepFor(uint32_t asked) const { return watching_ ? current_.line.dt : asked; }

uint32_t GamePasses::Slept(uint32_t liveTicks) {
    // Measured from the run's total, so no remainder builds up: base 1000, ticks_ 66 and a clock
    // at 1100 give 34, and ticks_ becomes 100.
    if (!watching_) current_.line.dt = liveTicks - liveBase_ - ticks_;  // unsigned: the wrap is harmless
    ticks_ += current_.line.dt;
    current_.slept = true;
    return current_.line.dt;
}

bool GamePasses::KeyDown(ScriptKey key, bool live) {
    bool& down = KeyOf(current_.line, key);
    bool& asked = current_.keyAsked[static_cast<uint8_t>(key)];
    // Only a pass's first question takes the live state; a watched script's key stands.
    if (!asked && !watching_) down = live;
    asked = true;
    return down;
}

std::string GamePasses::Recording() const {
    std::string text = RecordingHeaderText(header_);
    uint32_t crc = 0;
    uint32_t count = 0;
    auto add = [&](const ScriptPass& line) {
        text += ScriptLineText(line) + '\n';
        crc = NextPassesCrc(crc, line);
        ++count;
    };
    for (const ScriptPass& line : passes_) add(line);
    // A pass with neither a sleep nor a tap is left out.
    if (current_.slept || current_.line.tap) {
        ScriptPass last = current_.line;
        if (!current_.slept) last.dt = 0;  // the program ended in its drain: no time passed
        add(last);
    }
    return text + RecordingEndText(count, crc);
}
