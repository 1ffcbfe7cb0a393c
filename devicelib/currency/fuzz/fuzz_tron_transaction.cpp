// The Tron transaction reader over arbitrary bytes, unsigned and signed, and
// every slot built on it. Whatever reads must keep its lengths inside the
// input, and what the writer makes of it must read again to the same fields.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "devicelib/currency/CurrencyTron.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1 << 16)
        return 0;
    static CurrencyTron tron(false);
    const uint32_t length = static_cast<uint32_t>(size);
    const std::vector<uint8_t> bytes(data, data + size); // exact-size copy: ASan sees any overread

    for (bool isSigned : {false, true}) {
        TronTransaction tx;
        const bool read = CurrencyTron::ReadTransaction(bytes.data(), length, isSigned, &tx);
        if (read) {
            Check(tx.consumedLength <= tx.trailerLength && tx.trailerLength <= length);
            Check(tx.rawData.size() <= tx.consumedLength);
            Check(isSigned || tx.rawData.size() == tx.consumedLength);

            // Writer and reader agree on what was read.
            const std::vector<uint8_t> written = CurrencyTron::WriteTransaction(tx);
            TronTransaction again;
            Check(CurrencyTron::ReadTransaction(written.data(), static_cast<uint32_t>(written.size()), isSigned,
                                                &again));
            Check(again.contractKind == tx.contractKind && again.amount == tx.amount && again.to == tx.to
                  && again.owner == tx.owner && again.data == tx.data && again.call == tx.call
                  && again.timestamp == tx.timestamp && again.expiration == tx.expiration
                  && again.signature == tx.signature && again.tokenInfo == tx.tokenInfo);
        }

        parsedTransactionS parsed;
        const uint32_t answer =
            tron.ParseTransaction(bytes.data(), length, &parsed, isSigned, nullptr, uint256_t(1000000), "TOKEN");
        Check(answer == 0 || read);
        transactionDataS decoded;
        Check(tron.DecodeTransaction(bytes.data(), length, isSigned, &decoded) == read);
    }

    char id[65];
    uint32_t idLength = sizeof id;
    const uint16_t status = tron.TransactionIdFromData(bytes.data(), length, id, &idLength);
    Check(status == EC_NO_ERROR || status == EC_WRONG_CHECKSUM);
    Check(status != EC_NO_ERROR || (idLength == 65 && id[64] == '\0'));
    return 0;
}
