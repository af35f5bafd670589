#pragma once
// How many replays run at once: at most `running`, and at most `waiting`
// more wait their turn; beyond that a race is turned away at once (the
// board answers 503 with Retry-After).
#include <condition_variable>
#include <cstdint>
#include <mutex>

class ReplayGate {
public:
    ReplayGate(int32_t running, int32_t waiting) : maxRunning_(running), maxWaiting_(waiting) {}

    // Waits for a turn; false at once when the queue is full.
    bool Enter();
    // Ends a turn Enter gave.
    void Leave();

    int32_t Running() const;
    int32_t Waiting() const;

private:
    const int32_t maxRunning_;
    const int32_t maxWaiting_;
    mutable std::mutex mutex_;
    std::condition_variable turn_;
    int32_t running_ = 0;
    int32_t waiting_ = 0;
};

// A turn of the gate, ended when it goes.
class ReplayTurn {
public:
    explicit ReplayTurn(ReplayGate& gate) : gate_(gate), entered_(gate.Enter()) {}
    ~ReplayTurn() {
        if (entered_) gate_.Leave();
    }
    ReplayTurn(const ReplayTurn&) = delete;
    ReplayTurn& operator=(const ReplayTurn&) = delete;

    bool Entered() const { return entered_; }

private:
    ReplayGate& gate_;
    const bool entered_;
};
