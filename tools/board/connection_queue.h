#pragma once
// The connections the server takes: `threads` served at once and at most
// `waiting` more accepted and waiting for a thread. When that many wait,
// the server stops accepting until one is taken up; later connections wait
// in the system's listen queue, and beyond it are refused.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

class ConnectionQueue final : public httplib::TaskQueue {
public:
    ConnectionQueue(int32_t threads, int32_t waiting);
    ~ConnectionQueue() override = default;

    // Waits while the queue is full.
    void enqueue(std::function<void()> connection) override;
    // Serves what is queued, then ends the threads.
    void shutdown() override;

    int32_t Waiting() const;
    // The calls of enqueue waiting for room.
    int32_t Held() const;

private:
    void Work();

    const size_t maxWaiting_;
    mutable std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable taken_;
    std::deque<std::function<void()>> connections_;
    bool ending_ = false;
    int32_t held_ = 0;
    std::vector<std::thread> threads_;
};
