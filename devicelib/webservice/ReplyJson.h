#pragma once
// The JSON reading every web-service client applies to a reply body: a
// leading UTF-8 byte-order mark skipped, then one bounded document (no zero
// byte, nesting at most 128 deep, every number finite), so that outside
// input cannot exhaust the stack or smuggle in non-finite values.

#include <cstdint>
#include <vector>

#include <rapidjson/document.h>

bool ParseReplyJson(const std::vector<uint8_t>& body, rapidjson::Document& document);
