// The TON transaction reader over arbitrary bytes, in both forms, with the
// slots built on it. Whatever reads must write back to something that reads
// to the same transaction.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "devicelib/currency/CurrencyTon.h"

namespace {

bool Same(const TonTransaction& a, const TonTransaction& b)
{
    return a.workchain == b.workchain && a.bounce == b.bounce && a.destination == b.destination
           && a.amount == b.amount && a.validUntil == b.validUntil && a.sequence == b.sequence
           && a.sendMode == b.sendMode && a.comment == b.comment;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CurrencyTon ton(false);
    TonTransaction t;
    const bool read = CurrencyTon::ReadTonTransaction(data, size, &t);

    const uint32_t length = size > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(size);
    const uint32_t parsed = ton.ParseTransaction(data, length, nullptr, false, nullptr, uint256_t(1u), nullptr);
    if ((parsed != 0) != read)
        __builtin_trap();
    char id[65];
    uint32_t idLength = sizeof id;
    ton.TransactionIdFromData(data, length, id, &idLength);
    if (idLength != 65)
        __builtin_trap();

    if (!read)
        return 0;
    if (t.destination.size() != 32 || t.sendMode != 3 || (!t.signature.empty() && t.signature.size() != 64))
        __builtin_trap();
    // Both forms of what was read read back alike (amounts past 15
    // hexadecimal digits are read but never written).
    for (bool withSignature : {false, true}) {
        TonTransaction copy = t;
        copy.signature.assign(withSignature ? 64 : 0, 0x5A);
        const std::vector<uint8_t> written = CurrencyTon::EncodeTonTransaction(copy);
        if (written.empty())
            continue;
        TonTransaction back;
        if (!CurrencyTon::ReadTonTransaction(written.data(), written.size(), &back) || !Same(back, t))
            __builtin_trap();
    }
    return 0;
}
