#pragma once
// JSON text in and out for data from outside (device replies, web-service
// replies, caller JSON): string literals escaped as RFC 8259 asks, parsing
// within bounds that keep the recursive reader and writer safe, and values
// written back compact.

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
