// Crypto.org SignDoc and TxRaw reading. What reads must write again into
// bytes that read back to the same transfer.
//
// Input: one selector byte (bit 0: signed form, bit 1: test network), then
// the transaction bytes.
#include <cstddef>
#include <cstdint>

#include "devicelib/currency/CurrencyCryptoOrg.h"

namespace {

bool SameTransfer(const CryptoOrgTransaction& a, const CryptoOrgTransaction& b)
{
    return a.destination == b.destination && a.denomination == b.denomination && a.amount == b.amount
        && a.accountNumber == b.accountNumber && a.sequence == b.sequence && a.gasLimit == b.gasLimit
        && a.feeAmount == b.feeAmount && a.memo == b.memo && a.chainId == b.chainId
        && a.timeoutHeight == b.timeoutHeight && a.publicKey == b.publicKey && a.signature == b.signature;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CurrencyCryptoOrg main(false);
    static CurrencyCryptoOrg test(true);
    if (size < 1)
        return 0;
    const bool isSigned = data[0] & 1;
    CurrencyCryptoOrg& c = (data[0] & 2) ? test : main;
    const uint8_t* tx = data + 1;
    const size_t length = size - 1;

    const auto read = c.ParseCryptoOrgTransaction(tx, length, isSigned);
    parsedTransactionS parsed;
    const uint32_t n = c.ParseTransaction(tx, static_cast<uint32_t>(length), &parsed, isSigned, nullptr,
                                          uint256_t(0u), nullptr);
    if (read.has_value() != (n != 0))
        __builtin_trap();
    if (!read)
        return 0;
    if (read->parsedLength > length || n != read->parsedLength + (isSigned ? 0 : 64) || parsed.entries.size() != 1)
        __builtin_trap();
    const std::vector<uint8_t> again = c.EncodeCryptoOrgTransaction(*read, !isSigned);
    const auto reread = c.ParseCryptoOrgTransaction(again.data(), again.size(), isSigned);
    if (!reread || reread->parsedLength != again.size() || !SameTransfer(*read, *reread))
        __builtin_trap();
    return 0;
}
