#pragma once
// Bech32 (BIP 173) and Bech32m (BIP 350), segwit addresses on top of them,
// and the bit regrouping that both they and CashAddr need. Pure functions:
// values in, values out, no state, safe from any thread. Failure is an empty
// result, never an exception.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The 32 characters of both Bech32 and CashAddr; value v is the v-th one.
inline constexpr char kBech32Charset[] = "qpzry9x8gf2tvdw0s3jn54khce6mua7l";

// Encoding kind: the result of Bech32Decode and the argument of Bech32Encode.
enum bech32EncodingE : int {
    BECH32_NONE = 0,    // decoding failed
    BECH32_BECH32 = 1,  // BIP 173, final constant 1
    BECH32_BECH32M = 2, // BIP 350, final constant 0x2BC830A3
};

struct bech32DecodeS {
    int encoding = BECH32_NONE;
    std::string hrp;           // human-readable part, lower case
    std::vector<uint8_t> data; // values 0-31, checksum removed
};

struct segwitAddressS {
    int version = -1;             // witness version; -1 on failure
    std::vector<uint8_t> program; // witness program
};

// hrp is written exactly as given; encoding 1 gives Bech32, any other value
// Bech32m. Every value must be below 32: a larger one gives the empty text.
std::string Bech32Encode(const std::string& hrp, std::span<const uint8_t> values, int encoding);
bech32DecodeS Bech32Decode(std::string_view text);

// Regroups fromBits-wide groups into toBits-wide groups, most significant
// first, appending to *out. With pad the remainder is filled with zero bits
// into one more group; without it a remainder of fromBits or more bits, or
// one holding a set bit, fails. Widths lie in 1-8; an input value wider than
// fromBits fails.
bool ConvertBits(int fromBits, int toBits, bool pad, std::vector<uint8_t>* out, std::span<const uint8_t> in);

// Empty text when the result does not decode again as a segwit address of
// hrp (e.g. version 17, or a version-0 program that is not 20 or 32 bytes).
std::string SegwitAddressEncode(const std::string& hrp, int version, std::span<const uint8_t> program);
// hrp is the expected human-readable part in lower case.
segwitAddressS SegwitAddressDecode(const std::string& hrp, std::string_view address);

// Bech32 (never Bech32m) text of bytes regrouped 8 -> 5 bits with padding.
std::string EncodeBech32Address(const std::string& hrp, std::span<const uint8_t> bytes);
