#include "devicelib/webservice/HttpCurlSession.h"

#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "devicelib/webservice/HttpSerialQueue.h"
#include "devicelib/webservice/HttpUrlPolicy.h"
#include "shared/tools/TSTools.h"

#include <system_error>

namespace {

constexpr long kMaxRedirects = 10;
constexpr int kIdlePollMs = 1000;

// Appends one header field; "Name;" sends an empty field, where "Name:"
// would remove the field.
bool AppendHeader(curl_slist** list, const std::string& name, const std::string& value)
{
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    curl_slist* next = curl_slist_append(*list, line.c_str());
    if (next == nullptr)
        return false;
    *list = next;
    return true;
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

// ---------------------------------------------------------------------------
// One attempt

std::shared_ptr<HttpCurlTask> HttpCurlTask::Create(const HttpCurlRequest& request, DoneFunction onDone)
{
    std::shared_ptr<HttpCurlTask> task(new HttpCurlTask());
    task->onDone_ = std::move(onDone);
    task->body_ = request.body;
    task->easy_ = curl_easy_init();
    if (task->easy_ == nullptr)
        return nullptr;
    CURL* e = task->easy_;

    // An idle time-out: no connection within the time, or less than one byte
    // in any such span. A total limit would cut off long downloads.
    const long idle = request.timeoutSeconds > 0 ? request.timeoutSeconds : 60;

    // Every field but the content type is the caller's own (the services'
    // API keys): those go to the request's own origin only.
    for (const auto& [name, value] : request.headers) {
        if (!AppendHeader(&task->headerList_, name, value))
            return nullptr;
        if (TSTools::CaseInsensitiveEquals(name, "Content-Type")) {
            if (!AppendHeader(&task->plainHeaderList_, name, value))
                return nullptr;
        } else {
            task->ownRedirects_ = true;
        }
    }
    // No "Expect: 100-continue" round trip before large bodies.
    for (curl_slist** list : {&task->headerList_, &task->plainHeaderList_}) {
        curl_slist* next = curl_slist_append(*list, "Expect:");
        if (next == nullptr)
            return nullptr;
        *list = next;
    }
    task->firstUrl_ = request.url;
    task->post_ = request.post;
    task->replyLimit_ = request.replyLimit;

    const std::string caFile = HttpAsioClientTesting::CaFile();
    bool ok = curl_easy_setopt(e, CURLOPT_URL, request.url.c_str()) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR,
                               request.loopbackHttp ? "http,https" : "https") == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https") == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, task->ownRedirects_ ? 0L : 1L) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, idle) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, idle) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_HTTPHEADER, task->headerList_) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpCurlTask::OnBody) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_WRITEDATA, task.get()) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &HttpCurlTask::OnHeader) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_HEADERDATA, task.get()) == CURLE_OK;
    // A declared length over the limit fails before the body comes; a body
    // without one is counted as it arrives (OnBody).
    if (ok && request.replyLimit > 0) {
        ok = curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                              static_cast<curl_off_t>(request.replyLimit)) == CURLE_OK;
    }
    if (ok && !caFile.empty()) {
        ok = curl_easy_setopt(e, CURLOPT_CAINFO, caFile.c_str()) == CURLE_OK &&
             curl_easy_setopt(e, CURLOPT_CAPATH, nullptr) == CURLE_OK;
    }
    // The address stays as given (host name, certificate check); only the
    // connection to the loopback host, whatever its port, goes to the test
    // server.
    if (const int port = HttpAsioClientTesting::LoopbackPort(); ok && port > 0) {
        const std::string rule = "127.0.0.1::127.0.0.1:" + std::to_string(port);
        task->connectTo_ = curl_slist_append(nullptr, rule.c_str());
        ok = task->connectTo_ != nullptr &&
             curl_easy_setopt(e, CURLOPT_CONNECT_TO, task->connectTo_) == CURLE_OK;
    }
    if (ok && request.post) {
        ok = curl_easy_setopt(e, CURLOPT_POST, 1L) == CURLE_OK &&
             curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                              static_cast<curl_off_t>(task->body_.size())) == CURLE_OK &&
             curl_easy_setopt(e, CURLOPT_POSTFIELDS, task->body_.data()) == CURLE_OK;
    } else if (ok) {
        ok = curl_easy_setopt(e, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    }
    if (!ok)
        return nullptr;
    return task;
}

HttpCurlTask::~HttpCurlTask()
{
    if (easy_ != nullptr)
        curl_easy_cleanup(easy_);
    curl_slist_free_all(headerList_);
    curl_slist_free_all(plainHeaderList_);
    curl_slist_free_all(connectTo_);
}

size_t HttpCurlTask::OnBody(char* data, size_t size, size_t count, void* self)
{
    const size_t n = size * count;
    auto* task = static_cast<HttpCurlTask*>(self);
    // Past the limit the transfer ends (a short count is a write error)
    // before the reply can fill the memory.
    if (task->replyLimit_ > 0 && n > task->replyLimit_ - task->received_.size()) {
        task->tooLarge_ = true;
        return 0;
    }
    // A declared length (within the limit, or MAXFILESIZE would have ended
    // the transfer) is taken whole at the first piece: a reply of tens of
    // megabytes then costs its own size, not the doubling steps that growing
    // the buffer piece by piece would copy through.
    if (task->received_.empty()) {
        curl_off_t declared = -1;
        if (curl_easy_getinfo(task->easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared) == CURLE_OK &&
            declared > 0 && (task->replyLimit_ == 0 || static_cast<size_t>(declared) <= task->replyLimit_))
            task->received_.reserve(static_cast<size_t>(declared));
    }
    task->received_.insert(task->received_.end(), reinterpret_cast<uint8_t*>(data),
                           reinterpret_cast<uint8_t*>(data) + n);
    return n;
}

size_t HttpCurlTask::OnHeader(char* data, size_t size, size_t count, void* self)
{
    const size_t n = size * count;
    auto* task = static_cast<HttpCurlTask*>(self);
    const std::string_view line(data, n);
    if (line.substr(0, 5) == "HTTP/") {
        // A new response (after a redirect or an interim 1xx): only the
        // final one's fields are delivered.
        task->headers_.clear();
        task->headerBytes_ = n;
        return n;
    }
    // Endless header lines would grow the field table without bound.
    task->headerBytes_ += n;
    if (task->replyLimit_ > 0 && task->headerBytes_ > task->replyLimit_) {
        task->tooLarge_ = true;
        return 0;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return n;
    const std::string_view name = Trim(line.substr(0, colon));
    const std::string_view value = Trim(line.substr(colon + 1));
    for (auto& [k, v] : task->headers_) {
        if (TSTools::CaseInsensitiveEquals(k, name)) {
            // Repeated fields are combined as one list (RFC 9110, section 5.3).
            v += ", ";
            v += value;
            return n;
        }
    }
    task->headers_.emplace(std::string(name), std::string(value));
    return n;
}

bool HttpCurlTask::NextHop(CURLcode* code)
{
    if (!ownRedirects_ || *code != CURLE_OK)
        return false;
    // The address a 3xx reply with a Location field points to, made absolute
    // by libcurl; none for any other reply.
    char* location = nullptr;
    if (curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || location == nullptr)
        return false;
    const std::string next(location);
    // The limits libcurl applies to the redirects it follows itself.
    if (hops_ >= kMaxRedirects) {
        *code = CURLE_TOO_MANY_REDIRECTS;
        return false;
    }
    if (HttpUrlPolicy::Check(next) != HttpUrlPolicy::Access::Https) {
        *code = CURLE_UNSUPPORTED_PROTOCOL;
        return false;
    }
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    // As libcurl does: a POST answered with 301, 302 or 303 goes on as a GET;
    // 307 and 308 send the body again.
    const bool toGet = post_ && (status == 301 || status == 302 || status == 303);
    curl_slist* fields = HttpUrlPolicy::SameOrigin(next, firstUrl_) ? headerList_ : plainHeaderList_;
    bool ok = curl_easy_setopt(easy_, CURLOPT_URL, next.c_str()) == CURLE_OK &&
              curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, fields) == CURLE_OK;
    if (ok && toGet) {
        ok = curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L) == CURLE_OK;
        post_ = false;
    }
    if (!ok) {
        *code = CURLE_FAILED_INIT;
        return false;
    }
    ++hops_;
    received_.clear();
    headers_.clear();
    headerBytes_ = 0;
    tooLarge_ = false;
    return true;
}

HttpCurlResult HttpCurlTask::TakeResult(CURLcode code)
{
    HttpCurlResult r;
    r.code = code;
    // libcurl ends a declared length over the limit itself; a body counted
    // past it ends as the write error OnBody caused.
    r.tooLarge = code == CURLE_FILESIZE_EXCEEDED || (tooLarge_ && code == CURLE_WRITE_ERROR);
    long status = 0;
    if (curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK)
        r.status = status;
    r.body = std::move(received_);
    r.headers = std::move(headers_);
    return r;
}

// ---------------------------------------------------------------------------
// The session

std::shared_ptr<HttpCurlSession> HttpCurlSession::Create()
{
    static std::once_flag globalInit;
    static bool globalOk = false;
    std::call_once(globalInit, [] { globalOk = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    if (!globalOk)
        return nullptr;

    std::shared_ptr<HttpCurlSession> s(new HttpCurlSession());
    s->multi_ = curl_multi_init();
    if (s->multi_ == nullptr)
        return nullptr;
    s->completions_ = HttpSerialQueue::Create();
    if (!s->completions_)
        return nullptr;
    try {
        s->transport_ = std::thread(&HttpCurlSession::TransportLoop, s.get());
    } catch (const std::system_error&) {
        return nullptr;
    }
    return s;
}

HttpCurlSession::~HttpCurlSession()
{
    Invalidate();
}

bool HttpCurlSession::Submit(std::shared_ptr<HttpCurlTask> task)
{
    std::lock_guard lock(mutex_);
    if (invalidated_)
        return false;
    toAdd_.push_back(std::move(task));
    curl_multi_wakeup(multi_);
    return true;
}

void HttpCurlSession::Cancel(std::shared_ptr<HttpCurlTask> task)
{
    task->MarkCancelled();
    std::lock_guard lock(mutex_);
    if (invalidated_)
        return;
    toCancel_.push_back(std::move(task));
    curl_multi_wakeup(multi_);
}

bool HttpCurlSession::RunAfter(std::chrono::milliseconds delay, std::function<void()> fn)
{
    std::lock_guard lock(mutex_);
    if (invalidated_)
        return false;
    timers_.emplace(std::chrono::steady_clock::now() + delay, std::move(fn));
    curl_multi_wakeup(multi_);
    return true;
}

bool HttpCurlSession::PostCompletion(std::function<void()> fn)
{
    return completions_->Post(std::move(fn));
}

void HttpCurlSession::Invalidate()
{
    std::vector<std::shared_ptr<HttpCurlTask>> adds;
    std::vector<std::shared_ptr<HttpCurlTask>> cancels;
    std::multimap<std::chrono::steady_clock::time_point, std::function<void()>> timers;
    {
        std::lock_guard lock(mutex_);
        if (invalidated_)
            return;
        invalidated_ = true;
        if (multi_ != nullptr)
            curl_multi_wakeup(multi_);
    }
    bool joined = true;
    if (transport_.joinable()) {
        if (transport_.get_id() == std::this_thread::get_id()) {
            // Never happens (retries do not stop the client); the multi
            // handle is then left to the thread rather than freed under it.
            transport_.detach();
            joined = false;
        } else {
            transport_.join();
        }
    }
    {
        std::lock_guard lock(mutex_);
        adds.swap(toAdd_);
        cancels.swap(toCancel_);
        timers.swap(timers_);
    }
    if (completions_)
        completions_->Stop();
    if (multi_ != nullptr && joined) {
        curl_multi_cleanup(multi_);
        multi_ = nullptr;
    }
}

void HttpCurlSession::Finish(const std::shared_ptr<HttpCurlTask>& task, CURLcode code)
{
    if (task->Cancelled())
        return;
    HttpCurlResult result = task->TakeResult(code);
    HttpCurlTask::DoneFunction done = task->TakeDone();
    if (!done)
        return;
    completions_->Post([done = std::move(done), result = std::move(result)]() mutable {
        done(std::move(result));
    });
}

void HttpCurlSession::TransportLoop()
{
    for (;;) {
        std::vector<std::shared_ptr<HttpCurlTask>> adds;
        std::vector<std::shared_ptr<HttpCurlTask>> cancels;
        std::vector<std::function<void()>> due;
        {
            std::lock_guard lock(mutex_);
            if (invalidated_)
                break;
            adds.swap(toAdd_);
            cancels.swap(toCancel_);
            const auto now = std::chrono::steady_clock::now();
            while (!timers_.empty() && timers_.begin()->first <= now) {
                due.push_back(std::move(timers_.begin()->second));
                timers_.erase(timers_.begin());
            }
        }
        for (const auto& task : cancels) {
            auto it = active_.find(task->Easy());
            if (it != active_.end() && it->second == task) {
                curl_multi_remove_handle(multi_, task->Easy());
                active_.erase(it);
            }
        }
        for (auto& task : adds) {
            if (task->Cancelled())
                continue;
            if (curl_multi_add_handle(multi_, task->Easy()) == CURLM_OK)
                active_.emplace(task->Easy(), task);
            else
                Finish(task, CURLE_FAILED_INIT);
        }
        for (auto& fn : due)
            fn();
        adds.clear();
        cancels.clear();
        due.clear();

        int running = 0;
        bool followed = false;  // a redirect went back in: run it at once
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE)
                continue;
            CURL* easy = msg->easy_handle;
            const CURLcode code = msg->data.result;
            auto it = active_.find(easy);
            if (it == active_.end())
                continue;
            std::shared_ptr<HttpCurlTask> task = std::move(it->second);
            active_.erase(it);
            curl_multi_remove_handle(multi_, easy);
            CURLcode result = code;
            if (!task->Cancelled() && task->NextHop(&result)) {
                if (curl_multi_add_handle(multi_, easy) == CURLM_OK) {
                    active_.emplace(easy, std::move(task));
                    followed = true;
                    continue;
                }
                result = CURLE_FAILED_INIT;
            }
            Finish(task, result);
        }

        int waitMs = kIdlePollMs;
        {
            std::lock_guard lock(mutex_);
            if (followed || invalidated_ || !toAdd_.empty() || !toCancel_.empty()) {
                waitMs = 0;
            } else if (!timers_.empty()) {
                const auto until = timers_.begin()->first - std::chrono::steady_clock::now();
                const auto ms = std::chrono::ceil<std::chrono::milliseconds>(until).count();
                waitMs = static_cast<int>(std::clamp<int64_t>(ms, 0, kIdlePollMs));
            }
        }
        if (waitMs > 0)
            curl_multi_poll(multi_, nullptr, 0, waitMs, nullptr);
    }

    for (auto& [easy, task] : active_)
        curl_multi_remove_handle(multi_, easy);
    active_.clear();
}
