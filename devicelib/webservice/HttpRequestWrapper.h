#pragma once
// One request of the Linux client with its retry state: builds each attempt,
// starts it, and on its completion either schedules a retry or hands the
// reply to the caller's completion.

#include "devicelib/webservice/AsioReply.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class HttpAsioClientCurl;
class HttpCurlSession;
class HttpCurlTask;
struct HttpCurlResult;

class HttpRequestWrapper : public std::enable_shared_from_this<HttpRequestWrapper> {
public:
    HttpRequestWrapper(std::string url, std::string method, std::string postData, int32_t retryCount,
                       int32_t timeout, AsioHeaderList headers, int32_t requestId, bool skipLog,
                       AsioCompletion callback, HttpAsioClientCurl* parent,
                       std::shared_ptr<HttpCurlSession> httpSession, bool loopbackHttp,
                       size_t replyLimit);
    ~HttpRequestWrapper();

    // Starts one attempt; the new task replaces the previous one.
    void startRequest();
    // Cancels the current attempt, if one runs.
    void CancelTask();

    const std::string url;
    const std::string method;  // "GET" or "POST"
    const std::string postData;
    const AsioHeaderList headers;  // one entry per name, in sending order
    const int32_t timeout;         // idle time-out of each attempt, seconds
    int32_t retryCount;            // retries still allowed; completion thread only
    const int32_t fullRetryCount;
    const int32_t requestId;
    const bool skipLog;
    const AsioCompletion callback;
    // The caller's tag when the request was made (HttpAsioClientBase::RequestTag).
    const uint32_t tag;
    // The longest retry delay its caller waits out
    // (HttpAsioClientBase::RetryWaitLimit); a longer one delivers the reply.
    const int64_t retryWaitLimitMs;
    HttpAsioClientCurl* const parent;  // not owned
    const std::shared_ptr<HttpCurlSession> httpSession;

private:
    // Completion thread: classify the attempt, retry or deliver.
    static void AttemptFinished(const std::weak_ptr<HttpRequestWrapper>& weak, HttpCurlResult result);
    // Completion thread: hands the attempt's outcome to the caller.
    void DeliverAttempt(HttpCurlResult result);
    void Deliver(AsioReplyS& reply);

    const bool loopbackHttp_;
    const size_t replyLimit_;  // most bytes of a reply body or of its header lines
    std::mutex taskMutex_;
    std::shared_ptr<HttpCurlTask> task;  // the current attempt
    bool cancelled_ = false;             // under taskMutex_: no attempt may start any more
    std::atomic<uint32_t> attempts_{0};  // attempts started
    std::atomic<uint32_t> answered_{0};  // attempts whose outcome came
    bool slowTold_ = false;              // completion thread: the host was told the request is slow
};
