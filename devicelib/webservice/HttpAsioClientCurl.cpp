/*
 * Keeps the table of running requests and the session they run on, both guarded by tableMutex_.
 * OpenUrl checks the URL and headers, takes an id and the session, builds a wrapper, enters it in
 * the table and only then starts it. An entry leaves through RemoveRequest or CancelRequest, and
 * Stop cancels whatever remains. The lock is given up between these steps, so OpenUrl compares
 * sessions again before it enters the request.
 */
#include "devicelib/webservice/HttpAsioClientCurl.h"

#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "devicelib/webservice/HttpCurlSession.h"
#include "devicelib/webservice/HttpRequestWrapper.h"
#include "devicelib/webservice/HttpUrlPolicy.h"
#include "shared/tools/TSTools.h"

#include <string_view>

namespace {

// "Content-Type" first when given, then the extra pairs in order; a later
// pair replaces an earlier entry of the same name (names compared as HTTP
// compares them, ignoring letter case).
AsioHeaderList MergeHeaders(const std::string& contentType, const AsioHeaderList& extra)
{
    // With content type "application/json" and an extra pair "content-type: text/plain", one entry
    // results, "Content-Type: text/plain": the first spelling and position stay, the last value
    // wins.
    AsioHeaderList merged;
    auto put = [&](const std::string& name, const std::string& value) {
        for (auto& entry : merged) {
            if (TSTools::CaseInsensitiveEquals(entry.first, name)) {
                entry.second = value;
                return;
            }
        }
        merged.emplace_back(name, value);
    };
    if (!contentType.empty())
        put("Content-Type", contentType);
    for (const auto& [name, value] : extra)
        put(name, value);
    return merged;
}

bool HeadersSafe(const std::string& contentType, const AsioHeaderList& extra)
{
    if (!HttpUrlPolicy::IsHeaderTextSafe(contentType))
        return false;
    for (const auto& [name, value] : extra) {
        // A colon would end the name early in the header line, so it is refused in names, while a
        // value may contain one.
        if (name.empty() || name.find(':') != std::string::npos ||
            !HttpUrlPolicy::IsHeaderTextSafe(name) || !HttpUrlPolicy::IsHeaderTextSafe(value))
            return false;
    }
    return true;
}

}  // namespace

HttpAsioClientCurl::HttpAsioClientCurl() = default;

HttpAsioClientCurl::~HttpAsioClientCurl()
{
    Stop();
    std::lock_guard lock(tableMutex_);
    // Stop returns early when there is no session, so the table is emptied here in either case.
    requests.clear();
}

bool HttpAsioClientCurl::Start()
{
    // Requests of an earlier session are cancelled before the new one is created. If creation then
    // fails, no session is left and OpenUrl refuses requests.
    Stop();
    std::shared_ptr<HttpCurlSession> created = HttpCurlSession::Create();
    if (!created)
        return false;
    std::lock_guard lock(tableMutex_);
    session = std::move(created);
    return true;
}

void HttpAsioClientCurl::Stop()
{
    // The session is taken away first, so a request opened from now on is
    // refused instead of landing in a table that is being emptied.
    std::shared_ptr<HttpCurlSession> old;
    {
        std::lock_guard lock(tableMutex_);
        old = std::move(session);
    }
    if (!old)
        return;
    for (;;) {
        int32_t id = 0;
        {
            std::lock_guard lock(tableMutex_);
            if (requests.empty())
                break;
            // Only the id leaves this block, because CancelRequest takes the lock itself and looks
            // the entry up again; an entry removed in between is simply not found there.
            id = requests.begin()->first;
        }
        CancelRequest(id);
    }
    // Comes last, when the requests that used this session have been taken out of the table.
    old->Invalidate();
}

HttpAsioClientBase* HttpAsioClientCurl::OpenUrl(const std::string& url, const std::string& postData,
                                                AsioCompletion completion,
                                                const std::string& contentType,
                                                int32_t timeoutSeconds, int32_t retryCount,
                                                const AsioHeaderList& headers, bool skipLog,
                                                size_t replyLimit)
{
    const HttpUrlPolicy::Access access = HttpUrlPolicy::Check(url);
    if (access == HttpUrlPolicy::Access::Refused || !HeadersSafe(contentType, headers))
        return nullptr;

    int32_t id = 0;
    std::shared_ptr<HttpCurlSession> current;
    {
        std::lock_guard lock(tableMutex_);
        if (!session)
            return nullptr;  // not started, or stopped
        id = nextRequestId++;
        current = session;
    }

    // The wrapper takes retryCount before timeoutSeconds, the reverse of OpenUrl's own order; both
    // are int32_t, so a swap would compile unnoticed.
    auto wrapper = std::make_shared<HttpRequestWrapper>(
        url, postData.empty() ? "GET" : "POST", postData, retryCount, timeoutSeconds,
        MergeHeaders(contentType, headers), id, skipLog, std::move(completion), this, current,
        access == HttpUrlPolicy::Access::LoopbackHttp, HttpAsioClientTesting::ReplyLimit(replyLimit));

    if (!skipLog) {
        // The status -1 makes Log leave the status off, as there is no reply yet.
        Log(kLevelExtended, "OPEN URL", HttpUrlPolicy::RedactForLog(url), -1, id);
        if (!postData.empty())
            Log(kLevelVerbose, "POST DATA", postData, -1, id);
    }

    {
        std::lock_guard lock(tableMutex_);
        // Stopped (and perhaps started again) since the id was taken: the
        // request counts as cancelled by that Stop.
        if (session != current)
            return this;
        // Entered before the start, so that CancelRequest and IsPending can find the request as
        // soon as it runs. The local pointer keeps the wrapper alive through startRequest even if
        // a Stop erases the entry first.
        requests[id] = wrapper;
    }
    wrapper->startRequest();
    return this;
}

// Erasing the entry and cancelling the task happen under one lock, so IsPending sees the request
// either still in the table or already cancelled. An unknown id is ignored.
void HttpAsioClientCurl::CancelRequest(int32_t requestId)
{
    std::shared_ptr<HttpRequestWrapper> cancelled;
    {
        std::lock_guard lock(tableMutex_);
        auto it = requests.find(requestId);
        if (it == requests.end())
            return;
        cancelled = std::move(it->second);
        requests.erase(it);
        cancelled->CancelTask();
    }
    // Released outside the lock: releasing may wake a blocking caller.
}

void HttpAsioClientCurl::RemoveRequest(int32_t requestId)
{
    // Declared before the lock, hence destroyed after it: if this is the last reference, the
    // wrapper and its completion are released with the mutex free.
    std::shared_ptr<HttpRequestWrapper> removed;
    std::lock_guard lock(tableMutex_);
    auto it = requests.find(requestId);
    if (it == requests.end())
        return;
    removed = std::move(it->second);
    requests.erase(it);
}

bool HttpAsioClientCurl::IsPending(int32_t requestId, const HttpRequestWrapper* wrapper) const
{
    std::lock_guard lock(tableMutex_);
    auto it = requests.find(requestId);
    // The id and the object must both match. The pointer is only compared, never followed.
    return it != requests.end() && it->second.get() == wrapper;
}

size_t HttpAsioClientCurl::PendingRequests() const
{
    std::lock_guard lock(tableMutex_);
    return requests.size();
}
