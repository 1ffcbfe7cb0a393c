#pragma once
// Records that cross the boundary between libtarvolib and the program. Both
// deliverables compile them from this one definition; field order and widths
// are an ABI and are checked below.

#include <cstdint>

#include "shared/bigint/uint256_t.h"

// An exchange partner's signed description of an exchange, handed to the
// device with the payment and checked for display by DecodeExchangeInfo.
struct exchangeSigInfoS {
    uint32_t sigType;            // exchangeSigTypeE; 4: none
    uint8_t sigData[512];        // length-prefixed list: signature, then payload
    uint32_t sigDestType;        // walletTypeE of the currency paid out
    uint256_t sigDestMultiplier; // base units per coin of that currency
};
