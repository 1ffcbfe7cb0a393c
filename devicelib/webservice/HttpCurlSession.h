#pragma once
// The transport session of the Linux client: one libcurl multi handle driven
// by one transport thread (which also runs the delayed retries), and one
// completion thread that receives finished attempts one at a time.

#include "devicelib/webservice/AsioReply.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

class HttpSerialQueue;

// What one attempt came back with.
struct HttpCurlResult {
    CURLcode code = CURLE_OK;
    long status = 0;
    bool tooLarge = false;  // the reply went past the request's limit
    std::vector<uint8_t> body;
    std::unordered_map<std::string, std::string> headers;
};

// What one attempt sends.
struct HttpCurlRequest {
    std::string url;
    bool post = false;
    std::string body;
    AsioHeaderList headers;     // already merged: one entry per name
    int32_t timeoutSeconds = 0; // idle time-out
    bool loopbackHttp = false;  // plain http to the loopback host allowed
    // Most bytes of the reply body, and of the header lines of any one
    // response; more ends the attempt as a transport failure. 0: no limit.
    size_t replyLimit = 0;
};

// One attempt: an easy handle with the buffers it reads from and writes to.
class HttpCurlTask {
public:
    using DoneFunction = std::function<void(HttpCurlResult)>;

    // Null when libcurl cannot set the handle up.
    static std::shared_ptr<HttpCurlTask> Create(const HttpCurlRequest& request, DoneFunction onDone);
    ~HttpCurlTask();
    HttpCurlTask(const HttpCurlTask&) = delete;
    HttpCurlTask& operator=(const HttpCurlTask&) = delete;

    CURL* Easy() const { return easy_; }
    void MarkCancelled() { cancelled_ = true; }
    bool Cancelled() const { return cancelled_; }
    // Transport thread, after the handle left the multi handle: when the
    // attempt ended in a redirect that this task follows itself, sets the
    // handle up for the next address and answers true (the handle then goes
    // back into the multi handle). A redirect that may not be followed sets
    // *code to the failure libcurl reports for it.
    bool NextHop(CURLcode* code);
    // Transport thread, after the handle left the multi handle.
    HttpCurlResult TakeResult(CURLcode code);
    DoneFunction TakeDone() { return std::move(onDone_); }

private:
    HttpCurlTask() = default;
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);

    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    // The header fields without the caller's own, for another origin.
    curl_slist* plainHeaderList_ = nullptr;
    curl_slist* connectTo_ = nullptr;
    // Set when the request carries header fields of its caller: libcurl
    // would send them on to any host a redirect names, so this task follows
    // its redirects itself.
    bool ownRedirects_ = false;
    std::string firstUrl_;
    bool post_ = false;
    int hops_ = 0;
    size_t replyLimit_ = 0;
    size_t headerBytes_ = 0;  // of the current response
    bool tooLarge_ = false;   // the current response went past replyLimit_
    std::string body_;
    std::vector<uint8_t> received_;
    std::unordered_map<std::string, std::string> headers_;
    DoneFunction onDone_;
    std::atomic<bool> cancelled_{false};
};

class HttpCurlSession {
public:
    // Null when libcurl or a thread cannot be set up.
    static std::shared_ptr<HttpCurlSession> Create();
    ~HttpCurlSession();
    HttpCurlSession(const HttpCurlSession&) = delete;
    HttpCurlSession& operator=(const HttpCurlSession&) = delete;

    // Any thread. False once the session is invalidated.
    bool Submit(std::shared_ptr<HttpCurlTask> task);
    void Cancel(std::shared_ptr<HttpCurlTask> task);
    // Runs fn on the transport thread after the delay.
    bool RunAfter(std::chrono::milliseconds delay, std::function<void()> fn);
    // Runs fn on the completion thread.
    bool PostCompletion(std::function<void()> fn);

    // Cancels every attempt, drops waiting retries and queued completions,
    // ends both threads. Idempotent.
    void Invalidate();

private:
    HttpCurlSession() = default;
    void TransportLoop();
    void Finish(const std::shared_ptr<HttpCurlTask>& task, CURLcode code);

    CURLM* multi_ = nullptr;
    std::thread transport_;
    std::unique_ptr<HttpSerialQueue> completions_;

    std::mutex mutex_;  // guards everything below but active_
    bool invalidated_ = false;
    std::vector<std::shared_ptr<HttpCurlTask>> toAdd_;
    std::vector<std::shared_ptr<HttpCurlTask>> toCancel_;
    std::multimap<std::chrono::steady_clock::time_point, std::function<void()>> timers_;

    std::unordered_map<CURL*, std::shared_ptr<HttpCurlTask>> active_;  // transport thread only
};
