#include "devicelib/webservice/HttpRequestWrapper.h"

#include "devicelib/webservice/HttpAsioClientCurl.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "devicelib/webservice/HttpCurlSession.h"
#include "devicelib/webservice/HttpRetryRules.h"

#include <algorithm>
#include <chrono>
#include <string_view>

HttpRequestWrapper::HttpRequestWrapper(std::string url_, std::string method_, std::string postData_,
                                       int32_t retryCount_, int32_t timeout_, AsioHeaderList headers_,
                                       int32_t requestId_, bool skipLog_, AsioCompletion callback_,
                                       HttpAsioClientCurl* parent_,
                                       std::shared_ptr<HttpCurlSession> httpSession_,
                                       bool loopbackHttp, size_t replyLimit)
    : url(std::move(url_)),
      method(std::move(method_)),
      postData(std::move(postData_)),
      headers(std::move(headers_)),
      timeout(timeout_),
      retryCount(retryCount_),
      fullRetryCount(retryCount_),
      requestId(requestId_),
      skipLog(skipLog_),
      callback(std::move(callback_)),
      tag(HttpAsioClientBase::RequestTag::Current()),
      retryWaitLimitMs(HttpAsioClientBase::RetryWaitLimit::Current()),
      parent(parent_),
      httpSession(std::move(httpSession_)),
      loopbackHttp_(loopbackHttp),
      replyLimit_(replyLimit)
{
}

HttpRequestWrapper::~HttpRequestWrapper() = default;

namespace {

// The services answer within a second or two when they are well; an attempt
// that has had no answer after five is hanging, stalled in its handshake or
// trickling, and its own idle time-out (15 s or more, with retries after it)
// would keep the host unaware for half a minute.
constexpr int64_t kSlowAnswerMs = 5000;

}  // namespace

void HttpRequestWrapper::startRequest()
{
    HttpCurlRequest request;
    request.url = url;
    request.post = method == "POST";
    if (request.post)
        request.body = postData;
    request.headers = headers;
    request.timeoutSeconds = timeout;
    request.loopbackHttp = loopbackHttp_;
    request.replyLimit = replyLimit_;

    // Counted before the attempt can finish, so that its answer is never
    // taken for an earlier attempt's.
    const uint32_t attempt = ++attempts_;
    std::weak_ptr<HttpRequestWrapper> weak = weak_from_this();
    auto newTask = HttpCurlTask::Create(request, [weak](HttpCurlResult result) {
        AttemptFinished(weak, std::move(result));
    });
    if (!newTask) {
        // libcurl could not set the attempt up: a transport failure.
        httpSession->PostCompletion([weak] {
            HttpCurlResult failed;
            failed.code = CURLE_FAILED_INIT;
            AttemptFinished(weak, std::move(failed));
        });
        return;
    }
    {
        // A retry whose timer fired just as the request was cancelled must
        // not go out: the cancel may already have passed the previous task.
        // One that is cancelled after this point is marked, and the session
        // never adds a marked task.
        std::lock_guard lock(taskMutex_);
        if (cancelled_)
            return;
        task = newTask;
    }
    httpSession->Submit(std::move(newTask));

    const int64_t slowMs = HttpAsioClientTesting::SlowAnswerMs(kSlowAnswerMs);
    httpSession->RunAfter(std::chrono::milliseconds(slowMs), [weak, attempt, slowMs] {
        std::shared_ptr<HttpRequestWrapper> w = weak.lock();
        if (!w || w->answered_.load() >= attempt)
            return;
        // Judged on the completion thread, where the attempt's answer is
        // handled: an answer queued there before this is not slow.
        w->httpSession->PostCompletion([weak, attempt, slowMs] {
            std::shared_ptr<HttpRequestWrapper> r = weak.lock();
            if (!r || r->slowTold_ || r->answered_.load() >= attempt || !r->parent->IsPending(r->requestId, r.get()))
                return;
            r->slowTold_ = true;
            r->parent->NoteSlow(r->tag, slowMs);
        });
    });
}

void HttpRequestWrapper::CancelTask()
{
    std::shared_ptr<HttpCurlTask> current;
    {
        std::lock_guard lock(taskMutex_);
        cancelled_ = true;
        current = std::move(task);
    }
    if (current)
        httpSession->Cancel(std::move(current));
}

namespace {

// The failures of a peer whose certificate did not check: libcurl's codes of
// a chain not trusted or not for the host, a bad issuer, a revoked status or
// a public key other than the pinned one.
bool IsCertificateRefusal(CURLcode code)
{
    switch (code) {
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return true;
    default:
        return false;
    }
}

}  // namespace

void HttpRequestWrapper::AttemptFinished(const std::weak_ptr<HttpRequestWrapper>& weak,
                                         HttpCurlResult result)
{
    std::shared_ptr<HttpRequestWrapper> self = weak.lock();
    // Cancelled: released, or forgotten by the client while this attempt ran.
    if (!self || !self->parent->IsPending(self->requestId, self.get()))
        return;
    self->answered_.store(self->attempts_.load());

    // Every libcurl failure is the transport's: delivered at once, no retry.
    const bool networkError = result.code != CURLE_OK;
    const int32_t status = static_cast<int32_t>(result.status);
    if (HttpRetryRules::ShouldRetry(networkError, status, self->retryCount)) {
        int64_t delayMs = HttpRetryRules::RetryDelayMs(
            status, result.headers, self->fullRetryCount,
            self->retryCount, HttpAsioClientTesting::WallNow());
        // Told now, not when the retries are spent: a service that limits
        // its callers may hold the request for minutes, or a day.
        if (status == kTooManyRequests)
            self->parent->NoteLimited(self->tag, delayMs);
        // A caller waiting on its own thread is answered with the refusal
        // rather than held for as long as the service asks.
        if (delayMs > self->retryWaitLimitMs)
            return self->DeliverAttempt(std::move(result));
        delayMs = HttpAsioClientTesting::RetryWait(self->requestId, delayMs);
        --self->retryCount;
        // The retry holds the request weakly and starts only while it is
        // still in the table.
        self->httpSession->RunAfter(std::chrono::milliseconds(std::max<int64_t>(0, delayMs)), [weak] {
            std::shared_ptr<HttpRequestWrapper> w = weak.lock();
            if (w && w->parent->IsPending(w->requestId, w.get()))
                w->startRequest();
        });
        return;
    }
    self->DeliverAttempt(std::move(result));
}

void HttpRequestWrapper::DeliverAttempt(HttpCurlResult result)
{
    const bool networkError = result.code != CURLE_OK;
    const int32_t status = static_cast<int32_t>(result.status);
    // Before the completion: what the caller reports of the request then
    // comes after the word that its service answers again.
    if (tag != kNoRequestTag && HttpRetryRules::IsSuccess(networkError, status))
        parent->NoteAnswered(tag);

    AsioReplyS reply;
    reply.networkError = networkError ? 1 : 0;
    reply.tooLarge = result.tooLarge;
    reply.certificateRefused = IsCertificateRefusal(result.code);
    reply.hostNotFound = result.code == CURLE_COULDNT_RESOLVE_HOST;
    if (!networkError) {
        reply.data = std::move(result.body);
        reply.statusCode = status;
        reply.headers = std::move(result.headers);
    }
    Deliver(reply);
}

void HttpRequestWrapper::Deliver(AsioReplyS& reply)
{
    if (!skipLog) {
        const std::string_view body(reinterpret_cast<const char*>(reply.data.data()), reply.data.size());
        parent->Log(HttpAsioClientBase::kLevelVerbose, "REPLY", body, reply.statusCode, requestId);
    }
    AsioCompletion completion = callback;
    if (completion)
        completion(&reply);
    parent->RemoveRequest(requestId);
}
