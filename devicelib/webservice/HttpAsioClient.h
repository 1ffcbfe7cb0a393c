#pragma once
// The process-wide HTTP client of the library: every HTTPS request (node
// service, explorers, JSON-RPC nodes, downloads) goes through these four
// static operations. The client is created once on first use and lives until
// the process ends. Completions run one at a time on the client's completion
// thread.

#include "devicelib/webservice/AsioReply.h"
#include "devicelib/webservice/HttpAsioClientBase.h"

#include <cstddef>
#include <cstdint>
#include <string>

class HttpAsioClient {
public:
    HttpAsioClient() = delete;

    // Creates the client if needed, sets its log, limit, slow-answer and
    // answer functions (replacing the previous ones) and starts it. False
    // when no session could be created.
    static bool Start(HttpLogFunction logFunction, HttpLimitFunction limitFunction = nullptr,
                      HttpSlowFunction slowFunction = nullptr, HttpAnswerFunction answerFunction = nullptr);

    // Creates the client if needed and stops it: pending requests are
    // cancelled without completion, blocking waiters return a network error.
    static void Stop();

    // Starts one request: GET when postData is empty, POST otherwise;
    // contentType is sent as "Content-Type" unless empty, then the extra
    // headers in order (a later pair replaces an earlier one of the same
    // name). retryCount is the number of retries after the first attempt;
    // timeoutSeconds is the idle time-out of each attempt. Non-null when the
    // request was accepted: the completion then runs exactly once, on the
    // completion thread, unless the request is cancelled by Stop. A reply
    // longer than replyLimit bytes is a transport failure (networkError)
    // marked tooLarge; histories and downloads, larger than any other
    // answer, pass a larger limit.
    static HttpAsioClientBase* OpenUrl(const std::string& url, const std::string& postData,
                                       AsioCompletion completion, const std::string& contentType,
                                       int32_t timeoutSeconds, int32_t retryCount,
                                       const AsioHeaderList& headers, bool skipLog,
                                       size_t replyLimit = HttpAsioClientBase::kMaxReplyBytes);

    // The same request, waiting for its reply. Returns a reply with
    // networkError set when the request is refused, cancelled by Stop, or
    // made on the completion thread (where it would wait for itself). A
    // service that asks for a delay longer than
    // HttpAsioClientBase::kWaitedRetryLimitMs before the next attempt has
    // its refusal (429) returned at once.
    static AsioReplyS OpenUrlSync(const std::string& url, const std::string& postData,
                                  const std::string& contentType, int32_t timeoutSeconds,
                                  int32_t retryCount, const AsioHeaderList& headers, bool skipLog,
                                  size_t replyLimit = HttpAsioClientBase::kMaxReplyBytes);

    // The process-wide client, created on first use (also when first uses
    // race) and never destroyed.
    static HttpAsioClientBase& Instance();
};
