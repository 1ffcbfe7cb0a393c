#pragma once
// Records that the currency engine and the wallet facade exchange inside the
// library; no export takes them. The records that reach the program live in
// devicelib/api/TLRecords.h.

#include <cstdint>
#include <string>
#include <vector>

#include "devicelib/api/TLRecords.h"
#include "shared/bigint/uint256_t.h"

// What Currency::ParseTransaction reads from a transaction. The facade parses
// the unsigned bytes and the device's signed result into two of these and
// compares them before a signature is released.
struct parsedTransactionS {
    uint8_t valid = 0;                            // cleared at entry, 1 after success
    std::vector<transactionEntryS> entries;       // the outputs as the chain reads them
    std::vector<std::string> infoLines;
    std::vector<std::string> detailLines;
    std::vector<std::string> unknownDataWarnings;
    std::vector<std::string> decimalsWarnings;
    uint256_t multiplier;                         // base units per displayed unit
    uint64_t fee = UINT64_MAX;                    // all ones until a reader sets it; EVM: gas limit
    uint64_t feePrice = 1;                        // EVM gas price; 1 for the other chains
    int64_t maxPriorityFee = -1;                  // EVM; -1 for a legacy transaction
    uint32_t size = 0;                            // the chain-defined size the parse answers
    std::string currencyName;
};

// One output of a Bitcoin-family build, change included, in output order.
struct destinationS {
    std::string address;
    uint256_t amount; // base units; the builder uses the low 64 bits
};
