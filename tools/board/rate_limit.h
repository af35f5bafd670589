#pragma once
// How often one address may send a race: at most `count` in any `window`,
// counted per address. The addresses seen are forgotten once their window
// has passed, so the table stays as small as the traffic of one window.
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>

class RateLimit {
public:
    using Clock = std::chrono::steady_clock;

    RateLimit(int32_t count, Clock::duration window) : count_(count), window_(window) {}

    // Counts a send from `address` at `now`; false when it is one too many,
    // with the seconds until the next is allowed in `retryAfter`.
    bool Allow(const std::string& address, Clock::time_point now, int64_t& retryAfter);

private:
    const int32_t count_;
    const Clock::duration window_;
    std::mutex mutex_;
    std::map<std::string, std::deque<Clock::time_point>> sends_;
};
