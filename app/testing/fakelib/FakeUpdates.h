#pragma once
// The controls of the fake's update-check, events, banners and debug-log
// exports (FakeUpdateExports.cpp), beside those of FakeLibrary.h: what the
// update check writes back, what the completions deliver, and what the
// calls were handed. Each export answers its scripted status (setStatuses);
// the completions run inside the export, before it returns, and only when
// the export answers 0x9000.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devicelib/api/tarvolib.h"

namespace fakelib {

// One call of tl_UpdateCheck as the library received it; a null text
// argument reads as nullopt.
struct UpdateCheckCall {
    std::optional<std::string> component;
    std::optional<std::string> url;
    firmwareVersionS version{};
    bool checkAlerts = false;
    uint32_t capacity = 0;
};

// What tl_UpdateCheck writes with a 0x9000 or 0x6996 answer: `bytes` into the
// buffer (as many as fit), the length word (the size of `bytes` unless
// given), the path (none when empty) and, when given, the server's version.
// A 0x6700 answer writes setNeededSize's size into the length word.
struct UpdateCheckReply {
    std::string bytes;
    std::optional<uint32_t> length;
    std::string path;
    std::optional<firmwareVersionS> version;
};

void setUpdateCheckReply(UpdateCheckReply reply);
std::vector<UpdateCheckCall> updateCheckCalls();

void setEventsReply(uint16_t status, eventsInfoS events);
void setBannersReply(uint16_t status, bannersInfoS banners);
void setDebugLogReply(uint16_t status, std::string reply);

struct DebugLogCall {
    std::string ticketId;
    std::string description;
    std::string debugLog;
};
std::vector<DebugLogCall> debugLogCalls();

// Forgets the replies and calls above (fakelib::reset() does not).
void resetUpdates();

}  // namespace fakelib
