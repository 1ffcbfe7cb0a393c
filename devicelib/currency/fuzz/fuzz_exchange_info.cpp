// Exchange partners' signed deposit instructions. The signed-info list is read
// before any signature check, so it sees attacker-chosen bytes; the payload
// reader is reached as if a partner had signed anything, since a fuzzer
// cannot sign.
//
// Input: one selector byte, then
//   even selector: a type byte (0-5) and the signed info (padded to 512 bytes);
//   odd selector:  a type byte (0-2), two multiplier bytes and the payload.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "devicelib/currency/ExchangeInfo.h"

namespace {

// 0, 1, 10^6, 10^8, 10^18 and 2^256 - 1: none, trivial, common, extreme.
uint256_t Multiplier(uint8_t selector)
{
    switch (selector % 6) {
    case 0: return uint256_t(0u);
    case 1: return uint256_t(1u);
    case 2: return uint256_t(1000000u);
    case 3: return uint256_t(100000000u);
    case 4: return uint256_t(1000000000000000000ull);
    default: return ~uint256_t(0u);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const bool payloadOnly = data[0] & 1;
    std::vector<std::string> texts;
    bool ok = false;
    if (!payloadOnly) {
        exchangeSigInfoS record{};
        record.sigType = data[1] % 6;
        record.sigDestMultiplier = Multiplier(data[0] >> 1);
        std::copy_n(data + 2, std::min(size - 2, sizeof record.sigData), record.sigData);
        ok = DecodeExchangeInfo(&record, Multiplier(data[0] >> 4), &texts);
        if (ok && record.sigType == 4 && !texts.empty())
            __builtin_trap();
    } else {
        if (size < 4)
            return 0;
        const std::vector<uint8_t> payload(data + 4, data + size);
        ok = ExchangeInfoDetail::PayloadTexts(data[1] % 3, payload, Multiplier(data[2]), Multiplier(data[3]), &texts);
    }
    if (ok && !texts.empty() && texts.size() != kExchangeInfoTextCount)
        __builtin_trap();
    return 0;
}
