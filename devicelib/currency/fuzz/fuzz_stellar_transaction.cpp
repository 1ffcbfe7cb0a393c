// Stellar transactions read back from outside bytes: the signature base (the
// buffer a caller hands in) and the signed form (the device's answer), on
// both networks, and the hash. XDR has one encoding per value, so whatever
// reads must write back to exactly the bytes read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "devicelib/currency/CurrencyStellar.h"

namespace {

void Check(CurrencyStellar& xlm, const uint8_t* data, size_t size, bool isSigned)
{
    parsedTransactionS parsed;
    const uint32_t length =
        xlm.ParseTransaction(data, static_cast<uint32_t>(size), &parsed, isSigned, nullptr, uint256_t(1u), nullptr);
    if (length > size || (length != 0 && (parsed.valid != 1 || parsed.entries.empty() || parsed.size != length)))
        __builtin_trap();

    xlmTransactionS tx;
    const size_t read = xlm.ReadTransaction(data, size, isSigned, &tx);
    if (read == 0 || (isSigned && tx.signatures.empty()))
        return;
    std::vector<uint8_t> written;
    CurrencyStellar::WriteTransaction(tx, written);
    if (written.size() != read || !std::equal(written.begin(), written.end(), data))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CurrencyStellar main(false), test(true);
    // An exact copy, so that a read past the end is a fault.
    const std::vector<uint8_t> bytes(data, data + size);
    for (CurrencyStellar* xlm : {&main, &test}) {
        Check(*xlm, bytes.data(), bytes.size(), false);
        Check(*xlm, bytes.data(), bytes.size(), true);
    }
    char id[65];
    uint32_t length = sizeof id;
    const uint16_t status = main.TransactionIdFromData(bytes.data(), static_cast<uint32_t>(bytes.size()), id, &length);
    if (status != EC_NO_ERROR && status != EC_WRONG_CHECKSUM)
        __builtin_trap();
    if (status == EC_NO_ERROR && (id[64] != '\0' || length != 65))
        __builtin_trap();
    return 0;
}
