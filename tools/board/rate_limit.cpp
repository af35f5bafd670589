/*
 * Keeps each address's counted sends in order of arrival under one mutex; every call first drops
 * the expired ones of all addresses.
 */
#include "tools/board/rate_limit.h"

bool RateLimit::Allow(const std::string& address, Clock::time_point now, int64_t& retryAfter) {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = sends_.begin(); it != sends_.end();) {
        std::deque<Clock::time_point>& times = it->second;
        while (!times.empty() && now - times.front() >= window_) times.pop_front();
        it = times.empty() ? sends_.erase(it) : std::next(it);
    }
    std::deque<Clock::time_point>& times = sends_[address];
    if (static_cast<int32_t>(times.size()) >= count_) {
        // Rounded up, so that the oldest send has expired after the wait: 2.1 s left gives 3.
        const auto wait = std::chrono::ceil<std::chrono::seconds>(times.front() + window_ - now).count();
        retryAfter = wait > 0 ? wait : 1;
        return false;
    }
    times.push_back(now);
    return true;
}
