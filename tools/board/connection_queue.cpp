#include "tools/board/connection_queue.h"

ConnectionQueue::ConnectionQueue(int32_t threads, int32_t waiting) : maxWaiting_(static_cast<size_t>(waiting)) {
    for (int32_t i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

void ConnectionQueue::enqueue(std::function<void()> connection) {
    std::unique_lock<std::mutex> lock(mutex_);
    ++held_;
    taken_.wait(lock, [this] { return connections_.size() < maxWaiting_ || ending_; });
    --held_;
    connections_.push_back(std::move(connection));
    queued_.notify_one();
}

void ConnectionQueue::shutdown() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        ending_ = true;
    }
    queued_.notify_all();
    taken_.notify_all();
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
}

int32_t ConnectionQueue::Waiting() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int32_t>(connections_.size());
}

int32_t ConnectionQueue::Held() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return held_;
}

void ConnectionQueue::Work() {
    for (;;) {
        std::function<void()> connection;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            queued_.wait(lock, [this] { return !connections_.empty() || ending_; });
            if (connections_.empty()) return;
            connection = std::move(connections_.front());
            connections_.pop_front();
        }
        taken_.notify_one();
        connection();
    }
}
