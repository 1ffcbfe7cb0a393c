#pragma once
// The JSON texts of device requests. The device reads its requests as text
// and some of them carry passwords, so the builder writes members in the
// order they are added, escapes every string (RFC 8259), and wipes what it
// held. Caller JSON (extra fields) is never spliced in raw: it is parsed as
// one object and written back compact first.

#include <cstdint>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

// A JSON string literal of the text: quotation marks around it; quotation
// mark, backslash and the control characters below 0x20 escaped (the short
// forms \b \f \n \r \t where JSON has them, \u00XX otherwise). Other bytes,
// UTF-8 included, pass unchanged.
std::string JsonQuote(std::string_view text);

// Parses one JSON text (surrounding white space allowed) within bounds that
// keep the reader and writer safe on outside input: no zero byte, arrays and
// objects nested at most 128 deep, every number finite. False otherwise.
bool ParseJsonText(std::string_view text, rapidjson::Document& document);

// The value written back as compact JSON text (no spaces between tokens).
std::string CompactJson(const rapidjson::Value& value);

// Caller JSON that is to go into a request: true and the compact text when
// the text is exactly one JSON object (surrounding white space allowed);
// false for anything else, so that no caller text can end the request's own
// object or add members to it.
bool CompactJsonObject(std::string_view text, std::string* compact);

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
