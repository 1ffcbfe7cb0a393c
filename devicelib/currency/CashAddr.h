#pragma once
// CashAddr, the address text of Bitcoin Cash: a prefix, ":", base-32 values
// in the Bech32 charset and a 40-bit BCH checksum of eight characters.
// Pure functions; failure is an empty result, never an exception.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct cashAddrDecodeS {
    std::string prefix;           // lower case
    std::vector<uint8_t> payload; // values 0-31, checksum removed
};

// prefix without its colon, written exactly as given. Every value must be
// below 32: a larger one gives the empty text.
std::string CashAddrEncode(const std::string& prefix, std::span<const uint8_t> values);
// expectedPrefix may be empty; a text without ":" is read under it.
cashAddrDecodeS CashAddrDecode(std::string_view text, const std::string& expectedPrefix);
