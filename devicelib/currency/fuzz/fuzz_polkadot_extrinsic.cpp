// Polkadot extrinsics, unsigned with their trailer and signed. A fuzzer cannot
// sign a chain-info blob, so the input carries the chain-info payload itself
// and the reader is run with its layout; the full ParseTransaction, which
// only ever sees unverified blobs here, still runs its marker search.
//
// Input: one selector byte (bit 0: signed form), one byte n, n bytes of
// chain-info payload, then the transaction bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "devicelib/currency/CurrencyPolkadot.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CurrencyPolkadot dot(false);
    if (size < 2)
        return 0;
    const bool isSigned = data[0] & 1;
    const size_t payloadLength = data[1];
    if (size - 2 < payloadLength)
        return 0;
    const std::vector<uint8_t> payload(data + 2, data + 2 + payloadLength);
    const uint8_t* tx = data + 2 + payloadLength;
    const size_t txLength = size - 2 - payloadLength;

    const dotChainInfoS info = PolkadotDetail::ReadChainInfoPayload(payload);
    dotExtrinsicS extrinsic;
    if (CurrencyPolkadot::ReadExtrinsic(tx, txLength, isSigned, info, &extrinsic)) {
        if (extrinsic.payloadLength > txLength)
            __builtin_trap();
        // Written again, the extrinsic gives back the bytes it was read from.
        dotExtrinsicS copy = extrinsic;
        const std::vector<uint8_t> written = CurrencyPolkadot::SerializeExtrinsic(copy);
        if (!extrinsic.call.empty()) {
            if (copy.payloadLength != extrinsic.payloadLength || written.size() < copy.payloadLength)
                __builtin_trap();
            for (size_t i = 0; i < copy.payloadLength; ++i)
                if (written[i] != tx[i])
                    __builtin_trap();
        }
        std::vector<transactionEntryS> outputs;
        if (dot.DecodeCalls(info, extrinsic.call, &outputs) && outputs.empty())
            __builtin_trap();
    }
    parsedTransactionS parsed;
    const uint32_t n = dot.ParseTransaction(tx, static_cast<uint32_t>(txLength), &parsed, isSigned, nullptr,
                                            uint256_t(0u), nullptr);
    if (n > txLength)
        __builtin_trap();
    return 0;
}
