/*
 * Holds what a transport shares with its callers: the log line format, the forwarding of notices
 * to the installed functions, and three values kept per thread. A completion thread sets its flag
 * once, while tag and retry limit are set and restored by scope objects. Their Current() therefore
 * answers only for the calling thread, so it has to be read where the request is started.
 */
#include "devicelib/webservice/HttpAsioClientBase.h"

#include <algorithm>
#include <limits>

namespace {
thread_local bool tlsCompletionThread = false;
thread_local uint32_t tlsRequestTag = kNoRequestTag;
thread_local int64_t tlsRetryWaitLimit = std::numeric_limits<int64_t>::max();
}

HttpAsioClientBase::~HttpAsioClientBase() = default;

void HttpAsioClientBase::Log(unsigned level, const char* tag, std::string_view data,
                             int32_t status, int32_t requestId) const
{
    // Loaded once, so the null test and the call use the same pointer even if another thread
    // replaces it meanwhile.
    HttpLogFunction fn = logFunction.load();
    if (fn == nullptr)
        return;
    const size_t shown = std::min(data.size(), kMaxLogDataBytes);
    std::string line(tag);
    line += " - Data: ";
    line.reserve(line.size() + shown + 48);
    for (char c : data.substr(0, shown)) {
        const auto b = static_cast<unsigned char>(c);
        line.push_back(b >= 0x20 && b <= 0x7E ? c : '.');
    }
    // A body of 5000 bytes shows its first 2048 and then "...[5000 bytes]".
    if (shown < data.size()) {
        line += "...[";
        line += std::to_string(data.size());
        line += " bytes]";
    }
    line += " (";
    line += std::to_string(requestId);
    line += ")";
    // 200 is appended, -1 is not, and neither is 40000, which becomes -25536 in 16 bits.
    if (static_cast<int16_t>(status) >= 0) {
        line += " - ";
        line += std::to_string(status);
    }
    fn(level, line.c_str());
}

bool HttpAsioClientBase::OnCompletionThread()
{
    return tlsCompletionThread;
}

void HttpAsioClientBase::MarkCompletionThread()
{
    tlsCompletionThread = true;
}

void HttpAsioClientBase::NoteLimited(uint32_t tag, int64_t delayMs) const
{
    if (HttpLimitFunction fn = limitFunction.load())
        fn(tag, delayMs);
}

void HttpAsioClientBase::NoteSlow(uint32_t tag, int64_t waitedMs) const
{
    if (HttpSlowFunction fn = slowFunction.load())
        fn(tag, waitedMs);
}

void HttpAsioClientBase::NoteAnswered(uint32_t tag) const
{
    if (HttpAnswerFunction fn = answerFunction.load())
        fn(tag);
}

HttpAsioClientBase::RequestTag::RequestTag(uint32_t tag) : previous_(tlsRequestTag)
{
    tlsRequestTag = tag;
}

HttpAsioClientBase::RequestTag::~RequestTag()
{
    tlsRequestTag = previous_;
}

uint32_t HttpAsioClientBase::RequestTag::Current()
{
    return tlsRequestTag;
}

// With 60000 outside, an inner 5000 gives 5000 and an inner 3600000 stays at 60000.
HttpAsioClientBase::RetryWaitLimit::RetryWaitLimit(int64_t limitMs) : previous_(tlsRetryWaitLimit)
{
    // A limit inside an outer one never lets a request wait longer.
    tlsRetryWaitLimit = std::min(limitMs, previous_);
}

HttpAsioClientBase::RetryWaitLimit::~RetryWaitLimit()
{
    tlsRetryWaitLimit = previous_;
}

int64_t HttpAsioClientBase::RetryWaitLimit::Current()
{
    return tlsRetryWaitLimit;
}
