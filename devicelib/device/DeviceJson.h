#pragma once
// The JSON texts of device requests. The device reads its requests as text
// and some of them carry passwords, so the builder writes members in the
// order they are added, escapes every string (RFC 8259, JsonQuote), and wipes
// what it held. Caller JSON (extra fields) is never spliced in raw: it goes
// through CompactJsonObject first.

#include <cstdint>
#include <string>
#include <string_view>

#include "shared/tools/JsonText.h"

// One request object, members in the order added, written without spaces:
//   JsonRequest().String("type", "BTC_____").Number("outputs", 3).Take()
//     -> {"type":"BTC_____","outputs":3}
class JsonRequest {
public:
    JsonRequest() = default;
    ~JsonRequest();
    JsonRequest(const JsonRequest&) = delete;
    JsonRequest& operator=(const JsonRequest&) = delete;

    JsonRequest& String(std::string_view name, std::string_view value);
    JsonRequest& Number(std::string_view name, uint64_t value);
    // A value that is already JSON text (a compact object, a number written
    // as digits); the caller vouches for it.
    JsonRequest& Raw(std::string_view name, std::string_view json);
    // A whole member already written as "name":value (a password or binary
    // member).
    JsonRequest& Member(std::string_view member);

    // The object's text; the builder is empty afterwards.
    std::string Take();

private:
    void Append(std::string_view part);
    void Separator();
    std::string text;
};

// Overwrites a string's characters before it goes away (passwords, keys and
// the requests that carried them).
void WipeString(std::string& text);
