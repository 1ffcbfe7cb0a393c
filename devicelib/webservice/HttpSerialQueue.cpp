#include "devicelib/webservice/HttpSerialQueue.h"

#include "devicelib/webservice/HttpAsioClientBase.h"

#include <system_error>

namespace {
// Lets the queue's thread mark itself through the base class.
struct CompletionThreadMark : HttpAsioClientBase {
    static void Mark() { MarkCompletionThread(); }
};
}  // namespace

std::unique_ptr<HttpSerialQueue> HttpSerialQueue::Create()
{
    std::unique_ptr<HttpSerialQueue> q(new HttpSerialQueue());
    try {
        q->thread_ = std::thread(&HttpSerialQueue::Run, q->state_);
    } catch (const std::system_error&) {
        return nullptr;
    }
    return q;
}

HttpSerialQueue::~HttpSerialQueue()
{
    Stop();
}

bool HttpSerialQueue::Post(std::function<void()> fn)
{
    {
        std::lock_guard lock(state_->mutex);
        if (state_->stopped)
            return false;
        state_->items.push_back(std::move(fn));
    }
    state_->wake.notify_one();
    return true;
}

void HttpSerialQueue::Stop()
{
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(state_->mutex);
        state_->stopped = true;
        dropped.swap(state_->items);
    }
    state_->wake.notify_all();
    dropped.clear();
    if (!thread_.joinable())
        return;
    if (thread_.get_id() == std::this_thread::get_id())
        thread_.detach();  // the thread holds its own share of the state
    else
        thread_.join();
}

void HttpSerialQueue::Run(std::shared_ptr<State> state)
{
    CompletionThreadMark::Mark();
    for (;;) {
        std::function<void()> fn;
        {
            std::unique_lock lock(state->mutex);
            state->wake.wait(lock, [&] { return state->stopped || !state->items.empty(); });
            if (state->stopped)
                return;
            fn = std::move(state->items.front());
            state->items.pop_front();
        }
        fn();
    }
}
