#include "devicelib/webservice/HttpAsioClient.h"

#include "devicelib/webservice/HttpAsioClientCurl.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>

namespace {

// The shared record of one blocking request and its one-shot signal.
struct SyncState {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    AsioReplyS reply;

    // The first call wins; null means the request ended without a reply.
    // The reply is taken, not copied: the client drops it after the call.
    void Finish(AsioReplyS* r)
    {
        {
            std::lock_guard lock(mutex);
            if (finished)
                return;
            if (r != nullptr) {
                reply = std::move(*r);
            } else {
                reply = AsioReplyS{};
                reply.networkError = 1;
            }
            finished = true;
        }
        done.notify_all();
    }
};

// Rides inside the completion. When the client lets go of the completion
// without calling it (Stop cancelled the request), the last copy goes away
// and the waiter is released with a network error instead of waiting for ever.
struct SyncGuard {
    std::shared_ptr<SyncState> state;
    explicit SyncGuard(std::shared_ptr<SyncState> s) : state(std::move(s)) {}
    ~SyncGuard() { state->Finish(nullptr); }
    SyncGuard(const SyncGuard&) = delete;
    SyncGuard& operator=(const SyncGuard&) = delete;
};

AsioReplyS NetworkErrorReply()
{
    AsioReplyS r;
    r.networkError = 1;
    return r;
}

}  // namespace

HttpAsioClientBase& HttpAsioClient::Instance()
{
    // Created once even when first uses race; never destroyed, so requests of
    // threads that outlive static destruction still find it.
    static HttpAsioClientBase* const instance = new HttpAsioClientCurl();
    return *instance;
}

bool HttpAsioClient::Start(HttpLogFunction logFunction, HttpLimitFunction limitFunction,
                           HttpSlowFunction slowFunction, HttpAnswerFunction answerFunction)
{
    HttpAsioClientBase& client = Instance();
    client.logFunction.store(logFunction);
    client.limitFunction.store(limitFunction);
    client.slowFunction.store(slowFunction);
    client.answerFunction.store(answerFunction);
    return client.Start();
}

void HttpAsioClient::Stop()
{
    Instance().Stop();
}

HttpAsioClientBase* HttpAsioClient::OpenUrl(const std::string& url, const std::string& postData,
                                            AsioCompletion completion, const std::string& contentType,
                                            int32_t timeoutSeconds, int32_t retryCount,
                                            const AsioHeaderList& headers, bool skipLog,
                                            size_t replyLimit)
{
    return Instance().OpenUrl(url, postData, std::move(completion), contentType, timeoutSeconds,
                              retryCount, headers, skipLog, replyLimit);
}

AsioReplyS HttpAsioClient::OpenUrlSync(const std::string& url, const std::string& postData,
                                       const std::string& contentType, int32_t timeoutSeconds,
                                       int32_t retryCount, const AsioHeaderList& headers,
                                       bool skipLog, size_t replyLimit)
{
    // Its own completion would have to run on this very thread.
    if (HttpAsioClientBase::OnCompletionThread())
        return NetworkErrorReply();

    auto state = std::make_shared<SyncState>();
    AsioCompletion completion;
    {
        auto guard = std::make_shared<SyncGuard>(state);
        completion = [guard](AsioReplyS* reply) {
            guard->state->Finish(reply);
            return true;
        };
    }
    {
        // This thread waits for every retry: a service's delay of an hour
        // or a day is answered with its refusal instead.
        const HttpAsioClientBase::RetryWaitLimit limit(HttpAsioClientBase::kWaitedRetryLimitMs);
        if (Instance().OpenUrl(url, postData, std::move(completion), contentType, timeoutSeconds,
                               retryCount, headers, skipLog, replyLimit) == nullptr)
            return NetworkErrorReply();
    }

    std::unique_lock lock(state->mutex);
    state->done.wait(lock, [&] { return state->finished; });
    return std::move(state->reply);
}
