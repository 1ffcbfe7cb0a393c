// The fake's update-check, events, banners and debug-log exports: each
// answers its scripted status; the update check writes the scripted reply,
// the completions deliver theirs at once, and every call is recorded with
// what it was handed (FakeUpdates.h).

#include "app/testing/fakelib/FakeUpdates.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "app/testing/fakelib/FakeCore.h"
#include "devicelib/api/tarvolib.h"

namespace fakelib {
namespace {

// Answers update checks, events, banners and debug-log submissions from replies a test sets
// beforehand, and keeps a record of the checks and log submissions. The update check writes
// straight into the caller's buffers, while the other exports copy their reply under the lock and
// hand it to a completion after unlocking. Enter supplies each export's own status, and the
// statuses stored here reach only the completions. Calls are recorded before Enter, so a held or
// refused one is already visible, and replies are read after it, so they can still be changed
// during a hold.
struct Updates {
    std::mutex mutex;
    UpdateCheckReply updateReply;
    std::vector<UpdateCheckCall> updateCalls;
    std::string path;  // what the last check's path points at
    uint16_t eventsStatus = EC_NO_ERROR;
    eventsInfoS events;
    uint16_t bannersStatus = EC_NO_ERROR;
    bannersInfoS banners;
    uint16_t debugLogStatus = EC_NO_ERROR;
    std::string debugLogReply;
    std::vector<DebugLogCall> debugLogCalls;
};

Updates& U()
{
    static Updates updates;
    return updates;
}

}  // namespace

void setUpdateCheckReply(UpdateCheckReply reply)
{
    std::lock_guard<std::mutex> lock(U().mutex);
    U().updateReply = std::move(reply);
}

std::vector<UpdateCheckCall> updateCheckCalls()
{
    std::lock_guard<std::mutex> lock(U().mutex);
    return U().updateCalls;
}

// Reaches the completion only when the script for tl_FetchEvents answers EC_NO_ERROR; a failing
// status set here plays a request that was accepted and then failed.
void setEventsReply(uint16_t status, eventsInfoS events)
{
    std::lock_guard<std::mutex> lock(U().mutex);
    U().eventsStatus = status;
    U().events = std::move(events);
}

void setBannersReply(uint16_t status, bannersInfoS banners)
{
    std::lock_guard<std::mutex> lock(U().mutex);
    U().bannersStatus = status;
    U().banners = std::move(banners);
}

void setDebugLogReply(uint16_t status, std::string reply)
{
    std::lock_guard<std::mutex> lock(U().mutex);
    U().debugLogStatus = status;
    U().debugLogReply = std::move(reply);
}

std::vector<DebugLogCall> debugLogCalls()
{
    std::lock_guard<std::mutex> lock(U().mutex);
    return U().debugLogCalls;
}

void resetUpdates()
{
    std::lock_guard<std::mutex> lock(U().mutex);
    U().updateReply = {};
    U().updateCalls.clear();
    U().path.clear();
    U().eventsStatus = EC_NO_ERROR;
    U().events.clear();
    U().bannersStatus = EC_NO_ERROR;
    U().banners = {};
    U().debugLogStatus = EC_NO_ERROR;
    U().debugLogReply.clear();
    U().debugLogCalls.clear();
}

}  // namespace fakelib

TL_EXPORT uint16_t tl_UpdateCheck(char** path, const char* component, firmwareVersionS* version, char* notes,
                                  uint32_t* notesLength, const char* url, bool checkAlerts)
{
    using namespace fakelib;
    // Read at the start, because the length word is both input and output and is overwritten
    // further down.
    const uint32_t capacity = notesLength != nullptr ? *notesLength : 0;
    {
        std::lock_guard<std::mutex> lock(U().mutex);
        UpdateCheckCall call;
        if (component != nullptr)
            call.component = component;
        if (url != nullptr)
            call.url = url;
        // Keeps the version the caller sent, before a scripted server version replaces it in the
        // same struct.
        if (version != nullptr)
            call.version = *version;
        call.checkAlerts = checkAlerts;
        call.capacity = capacity;
        U().updateCalls.push_back(std::move(call));
    }
    const uint16_t status = Enter("tl_UpdateCheck", 0, capacity);
    // Without a path or length word nothing is written back, not even the needed size, though the
    // call has been recorded.
    if (path == nullptr || notesLength == nullptr)
        return status;
    if (status == EC_WRONG_LENGTH) {
        *notesLength = NeededSize("tl_UpdateCheck");
        return status;
    }
    // Both statuses carry a reply; any other leaves the caller's outputs as they were.
    if (status != EC_NO_ERROR && status != EC_DATA_MUST_BE_UPDATED)
        return status;
    // Held to the end of the function, since `reply` refers to the shared state and is not a copy.
    std::lock_guard<std::mutex> lock(U().mutex);
    const UpdateCheckReply& reply = U().updateReply;
    // The length reported below is not cut to what was copied: 10 bytes into a buffer of 4 write 4
    // and report 10, and a scripted length of 3 would report 3 instead. No terminating zero is
    // added.
    if (notes != nullptr)
        std::memcpy(notes, reply.bytes.data(), std::min<size_t>(reply.bytes.size(), capacity));
    *notesLength = reply.length.value_or(static_cast<uint32_t>(reply.bytes.size()));
    // The caller gets a pointer into this stored string, not memory of its own. It holds until the
    // next check that reaches this line or resetUpdates(), so a test must read the path before
    // either.
    U().path = reply.path;
    *path = U().path.empty() ? nullptr : U().path.data();
    // With no scripted version, the caller's struct keeps what it sent.
    if (version != nullptr && reply.version)
        *version = *reply.version;
    return status;
}

TL_EXPORT uint16_t tl_FetchEvents(const std::string*, tlEventsCompletion completion)
{
    using namespace fakelib;
    const uint16_t status = Enter("tl_FetchEvents", 0);
    if (status != EC_NO_ERROR || !completion)
        return status;
    uint16_t delivered = 0;
    eventsInfoS events;
    {
        std::lock_guard<std::mutex> lock(U().mutex);
        delivered = U().eventsStatus;
        events = U().events;
    }
    // Called without the lock, so that the completion may use the controls or start another fetch.
    completion(delivered, events);
    return status;
}

TL_EXPORT uint16_t tl_FetchBanners(const std::string*, tlBannersCompletion completion)
{
    using namespace fakelib;
    const uint16_t status = Enter("tl_FetchBanners", 0);
    if (status != EC_NO_ERROR || !completion)
        return status;
    uint16_t delivered = 0;
    bannersInfoS banners;
    {
        std::lock_guard<std::mutex> lock(U().mutex);
        delivered = U().bannersStatus;
        banners = U().banners;
    }
    completion(delivered, banners);
    return status;
}

TL_EXPORT uint16_t tl_SubmitDebugLog(const std::string* ticketId, const std::string* description,
                                     const std::string* debugLog, tlDebugLogCompletion completion)
{
    using namespace fakelib;
    {
        std::lock_guard<std::mutex> lock(U().mutex);
        // Null texts are recorded as empty, so this record cannot tell the two apart.
        U().debugLogCalls.push_back({ticketId != nullptr ? *ticketId : std::string(),
                                     description != nullptr ? *description : std::string(),
                                     debugLog != nullptr ? *debugLog : std::string()});
    }
    // The log's size takes the place of a buffer capacity, so capacities("tl_SubmitDebugLog")
    // lists the log sizes: 5 for a log of 5 bytes, 0 for a null one.
    const uint16_t status = Enter("tl_SubmitDebugLog", 0, debugLog != nullptr ? uint32_t(debugLog->size()) : 0u);
    if (status != EC_NO_ERROR || !completion)
        return status;
    uint16_t delivered = 0;
    std::string reply;
    {
        std::lock_guard<std::mutex> lock(U().mutex);
        delivered = U().debugLogStatus;
        reply = U().debugLogReply;
    }
    completion(delivered, reply);
    return status;
}
