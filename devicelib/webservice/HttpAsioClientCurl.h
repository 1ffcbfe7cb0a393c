#pragma once
// The HTTP client: libcurl's multi interface driven by one transport thread
// of the client's session, completions run one at a time on the session's
// completion thread. It keeps the request table, numbers the requests,
// decides retries and their timing, and cancels on Stop.
//
// Transport choices:
//   - peer verification always on, against the system CA store; there is no
//     switch that turns it off;
//   - only https URLs are fetched, plus plain http to the loopback host
//     (127.0.0.1, [::1], localhost), where a local node may listen without
//     TLS; other URLs are refused (OpenUrl returns null);
//   - redirects are followed (at most 10) to https only; a request that
//     carries header fields of its caller (the services' API keys) follows
//     its redirects itself and sends those fields to its own origin (scheme,
//     host and port) only, since libcurl keeps sending custom fields to
//     whatever host a redirect names;
//   - a reply body, or the header lines of one response, longer than the
//     request's reply limit ends the attempt as a transport failure;
//   - the time-out of an attempt is an idle time-out (connect time-out plus a
//     low-speed limit of 1 byte/s over the same time), never a total one, so
//     long downloads finish; a time-out of 0 or less means 60 s;
//   - every libcurl failure is a transport failure (a network error);
//   - retries wait on the transport thread.

#include "devicelib/webservice/HttpAsioClientBase.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

class HttpCurlSession;
class HttpRequestWrapper;

class HttpAsioClientCurl : public HttpAsioClientBase {
public:
    HttpAsioClientCurl();
    // Stops the client, then frees the table.
    ~HttpAsioClientCurl() override;
    HttpAsioClientCurl(const HttpAsioClientCurl&) = delete;
    HttpAsioClientCurl& operator=(const HttpAsioClientCurl&) = delete;

    bool Start() override;
    void Stop() override;
    HttpAsioClientBase* OpenUrl(const std::string& url, const std::string& postData,
                                AsioCompletion completion, const std::string& contentType,
                                int32_t timeoutSeconds, int32_t retryCount,
                                const AsioHeaderList& headers, bool skipLog,
                                size_t replyLimit = kMaxReplyBytes) override;

    // Cancels the request's current attempt and forgets it: its completion
    // never runs. An unknown id does nothing.
    void CancelRequest(int32_t requestId);
    // Forgets a delivered request.
    void RemoveRequest(int32_t requestId);
    // True while this very wrapper is registered under its id: neither
    // delivered nor cancelled.
    bool IsPending(int32_t requestId, const HttpRequestWrapper* wrapper) const;
    size_t PendingRequests() const;

private:
    mutable std::mutex tableMutex_;  // guards requests, nextRequestId and session
    std::shared_ptr<HttpCurlSession> session;  // null before Start and after Stop
    int32_t nextRequestId = 1;
    std::unordered_map<int32_t, std::shared_ptr<HttpRequestWrapper>> requests;
};
