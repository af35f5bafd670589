/*
 * One mutex guards both counts, and each Leave wakes one waiter.
 */
#include "tools/board/replay_gate.h"

bool ReplayGate::Enter() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (running_ >= maxRunning_) {
        if (waiting_ >= maxWaiting_) return false;
        ++waiting_;
        // Waiting releases the mutex, which Leave needs; the count is tested again on waking,
        // since a newcomer may have taken the place.
        turn_.wait(lock, [this] { return running_ < maxRunning_; });
        --waiting_;
    }
    ++running_;
    return true;
}

void ReplayGate::Leave() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        --running_;
    }
    turn_.notify_one();
}

int32_t ReplayGate::Running() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return running_;
}

int32_t ReplayGate::Waiting() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return waiting_;
}
