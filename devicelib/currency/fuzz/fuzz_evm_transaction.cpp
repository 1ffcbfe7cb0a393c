// The EVM transaction reader over arbitrary bytes: unsigned and signed,
// legacy and type 2 (the first input byte picks the signed flag and whether
// the currency uses chain-id signing). Whatever reads must stay inside the
// input, no chain id read is negative, and the read-back through every entry
// point must agree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "devicelib/currency/CurrencyBnbBsc.h"
#include "devicelib/currency/CurrencyEthereum.h"

namespace {

class NoChainIdCurrency : public CurrencyEthereum {
public:
    NoChainIdCurrency() : CurrencyEthereum(false, "OLD", 61, true) {}
    bool UsesChainIdSigning() const override { return false; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static CurrencyEthereum eth(false, "ETH", 1, true);
    static CurrencyBnbBsc bsc(false, "BNB", 56, true);
    static NoChainIdCurrency old;
    const uint8_t mode = data[0];
    const bool isSigned = mode & 1;
    CurrencyEthereum& currency = (mode & 2) ? static_cast<CurrencyEthereum&>(old)
                                            : (mode & 4) ? static_cast<CurrencyEthereum&>(bsc) : eth;
    // A copy of exactly the input, so that reads past its end are caught.
    const std::vector<uint8_t> bytes(data + 1, data + size);
    const uint32_t length = static_cast<uint32_t>(bytes.size());

    EvmTransaction tx;
    const bool read = currency.ReadTransaction(bytes.data(), length, isSigned, &tx);
    if (read && (tx.signedLength > length || tx.unsignedLength > length || tx.unsignedLength < tx.signedLength
                 || tx.destination.empty() || tx.chainId < 0))
        std::abort();

    parsedTransactionS parsed;
    const uint32_t answer = currency.ParseTransaction(bytes.data(), length, &parsed, isSigned, nullptr,
                                                      uint256_t(1000000u), "TOK");
    if (!read && answer != 0)
        std::abort();
    if (answer != 0 && answer != (isSigned ? tx.signedLength : tx.unsignedLength + kEvmSignatureRoom))
        std::abort();

    transactionDataS decoded;
    currency.DecodeTransaction(bytes.data(), length, isSigned, &decoded);

    char id[65];
    uint32_t idLength = sizeof id;
    currency.TransactionIdFromData(bytes.data(), length, id, &idLength);
    return 0;
}
