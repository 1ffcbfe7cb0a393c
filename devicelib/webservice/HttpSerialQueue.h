#pragma once
// One thread that runs posted functions one at a time, in order: the
// completion queue of a client session.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class HttpSerialQueue {
public:
    // Null when the thread cannot be started.
    static std::unique_ptr<HttpSerialQueue> Create();
    ~HttpSerialQueue();
    HttpSerialQueue(const HttpSerialQueue&) = delete;
    HttpSerialQueue& operator=(const HttpSerialQueue&) = delete;

    // False once stopped: the function is dropped.
    bool Post(std::function<void()> fn);

    // Drops what is still queued and ends the thread. From another thread it
    // returns once the function running now has returned; from the queue's
    // own thread (a completion that stops the client) the thread ends after
    // that function returns.
    void Stop();

private:
    struct State {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::function<void()>> items;
        bool stopped = false;
    };
    HttpSerialQueue() = default;
    static void Run(std::shared_ptr<State> state);

    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::thread thread_;
};
