#pragma once
// The abstract platform HTTP client driven by the HttpAsioClient front. On
// Linux the implementation is HttpAsioClientCurl.

#include "devicelib/webservice/AsioReply.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class HttpAsioClientBase {
public:
    // Log levels of the client's lines.
    static constexpr unsigned kLevelVerbose = 4;
    static constexpr unsigned kLevelExtended = 5;

    // The largest reply a request accepts unless its caller asks for more:
    // balances, fees, prices and the like are JSON of kilobytes, so a longer
    // reply comes from a server gone wrong and must not fill the memory. Its
    // header lines are bounded by the same number.
    static constexpr size_t kMaxReplyBytes = size_t(8) << 20;
    // A transaction history's reply: a long-used wallet's 100,000 records of
    // about 400 bytes are some 40 MB, and the limit leaves room above that.
    static constexpr size_t kMaxHistoryReplyBytes = size_t(64) << 20;
    // The most bytes of one text a log line shows: the start of a body is
    // enough to read what came, and a large body is not copied again.
    static constexpr size_t kMaxLogDataBytes = 2048;

    virtual ~HttpAsioClientBase();

    // Creates the transport session; true when one exists afterwards.
    virtual bool Start() = 0;
    // Cancels every pending request (none of their completions runs) and
    // ends the session.
    virtual void Stop() = 0;
    // Hands one request to the transport. Returns the client itself when
    // accepted and null when refused (not started, or a URL the client will
    // not fetch); a refused request never calls its completion. A reply
    // longer than replyLimit bytes ends the request as a transport failure
    // marked tooLarge.
    virtual HttpAsioClientBase* OpenUrl(const std::string& url, const std::string& postData,
                                        AsioCompletion completion, const std::string& contentType,
                                        int32_t timeoutSeconds, int32_t retryCount,
                                        const AsioHeaderList& headers, bool skipLog,
                                        size_t replyLimit = kMaxReplyBytes) = 0;

    // "<tag> - Data: <data> (<id>)[ - <status>]" to the log function, with
    // every byte outside 0x20..0x7E written as '.'; the status is left out
    // when, taken as a signed 16-bit value, it is negative. Data longer than
    // kMaxLogDataBytes is cut there and followed by "...[<length> bytes]".
    void Log(unsigned level, const char* tag, std::string_view data, int32_t status,
             int32_t requestId) const;

    // True on the thread that runs a client's completions: a blocking
    // request made there would wait for itself.
    static bool OnCompletionThread();

    std::atomic<HttpLogFunction> logFunction{nullptr};
    std::atomic<HttpLimitFunction> limitFunction{nullptr};

    // Tells limitFunction, if any, that the request tagged `tag` waits out a
    // service's limit for `delayMs`.
    void NoteLimited(uint32_t tag, int64_t delayMs) const;
    std::atomic<HttpSlowFunction> slowFunction{nullptr};
    // Tells slowFunction, if any, that the request tagged `tag` has waited
    // `waitedMs` for an answer.
    void NoteSlow(uint32_t tag, int64_t waitedMs) const;
    std::atomic<HttpAnswerFunction> answerFunction{nullptr};
    // Tells answerFunction, if any, that a request tagged `tag` had a
    // success from its service.
    void NoteAnswered(uint32_t tag) const;

    // The tag the requests started on this thread carry while it lives (the
    // one before comes back after it): a caller names what its request is
    // for, which a limit notice then tells.
    class RequestTag {
    public:
        explicit RequestTag(uint32_t tag);
        ~RequestTag();
        RequestTag(const RequestTag&) = delete;
        RequestTag& operator=(const RequestTag&) = delete;
        static uint32_t Current();

    private:
        uint32_t previous_;
    };

    // A request waited for on its caller's thread (OpenUrlSync, the library's
    // own bounded waits) sits out a service's delay of up to this before it
    // asks again; a service that wants longer (a Retry-After of an hour, a
    // day) has its refusal delivered at once, so that the thread is not held
    // for as long and the service is not asked before its time.
    static constexpr int64_t kWaitedRetryLimitMs = 60 * 1000;

    // The longest delay before a retry that the requests started on this
    // thread sit out while it lives (the one before comes back after it); a
    // longer one delivers the reply that asked for it. Without one a request
    // waits whatever the service asks.
    class RetryWaitLimit {
    public:
        explicit RetryWaitLimit(int64_t limitMs);
        ~RetryWaitLimit();
        RetryWaitLimit(const RetryWaitLimit&) = delete;
        RetryWaitLimit& operator=(const RetryWaitLimit&) = delete;
        static int64_t Current();

    private:
        int64_t previous_;
    };

protected:
    // Marks the calling thread as a completion thread for its lifetime.
    static void MarkCompletionThread();
};
