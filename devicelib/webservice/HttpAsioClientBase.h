#pragma once
// The abstract platform HTTP client driven by the HttpAsioClient front. On
// Linux the implementation is HttpAsioClientCurl.

#include "devicelib/webservice/AsioReply.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

class HttpAsioClientBase {
public:
    // Log levels of the client's lines.
    static constexpr unsigned kLevelVerbose = 4;
    static constexpr unsigned kLevelExtended = 5;

    virtual ~HttpAsioClientBase();

    // Creates the transport session; true when one exists afterwards.
    virtual bool Start() = 0;
    // Cancels every pending request (none of their completions runs) and
    // ends the session.
    virtual void Stop() = 0;
    // Hands one request to the transport. Returns the client itself when
    // accepted and null when refused (not started, or a URL the client will
    // not fetch); a refused request never calls its completion.
    virtual HttpAsioClientBase* OpenUrl(const std::string& url, const std::string& postData,
                                        AsioCompletion completion, const std::string& contentType,
                                        int32_t timeoutSeconds, int32_t retryCount,
                                        const AsioHeaderList& headers, bool skipLog) = 0;

    // "<tag> - Data: <data> (<id>)[ - <status>]" to the log function, with
    // every byte outside 0x20..0x7E written as '.'; the status is left out
    // when, taken as a signed 16-bit value, it is negative.
    void Log(unsigned level, const char* tag, std::string_view data, int32_t status,
             int32_t requestId) const;

    // True on the thread that runs a client's completions: a blocking
    // request made there would wait for itself.
    static bool OnCompletionThread();

    std::atomic<HttpLogFunction> logFunction{nullptr};

protected:
    // Marks the calling thread as a completion thread for its lifetime.
    static void MarkCompletionThread();
};
