// The Cardano transaction reader over arbitrary bytes. The first byte picks
// the network (bit 0) and the form (bit 1: signed); the rest is the
// transaction, copied into a buffer of its exact size so that any read past
// it is caught. What reads must keep within the bytes, encode again into
// bytes that read as the same transaction, and, when signed, have an id.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "devicelib/currency/CurrencyCardano.h"

namespace {

// The first 28 bytes of the key-hash data. A DRep hash of an earlier vote
// certificate that a later one replaced is kept by the reader but not
// written again, so only the stake key hash is compared.
std::vector<uint8_t> StakeKeyHash(const std::vector<uint8_t>& keys)
{
    const size_t length = std::min<size_t>(28, keys.size());
    return std::vector<uint8_t>(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(length));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 1 << 16)
        return 0;
    const bool testNetwork = data[0] & 1;
    const bool isSigned = data[0] & 2;
    const std::vector<uint8_t> bytes(data + 1, data + size);
    const uint32_t length = static_cast<uint32_t>(bytes.size());

    static CurrencyCardano mainNet(false);
    static CurrencyCardano testNet(true);
    CurrencyCardano& currency = testNetwork ? testNet : mainNet;

    const std::optional<CardanoTransaction> tx = currency.ParseCardanoTransaction(bytes.data(), length, isSigned);
    parsedTransactionS parsed;
    const uint32_t answer = currency.ParseTransaction(bytes.data(), length, &parsed, isSigned, nullptr,
                                                      uint256_t(1000000u), "TKN");
    if (answer != 0 && !tx)
        __builtin_trap();
    if (tx) {
        if (tx->parsedLength > length || tx->bodyBytes.size() > tx->parsedLength)
            __builtin_trap();
        if (isSigned && answer != 0 && answer != tx->parsedLength)
            __builtin_trap();
        if (answer != 0 && parsed.valid != 1)
            __builtin_trap();
        // Whatever reads encodes again, and the encoding reads as the same
        // transaction.
        const std::vector<uint8_t> again = currency.EncodeCardanoTransaction(*tx, true);
        if (again.empty())
            __builtin_trap();
        const std::optional<CardanoTransaction> reread =
            currency.ParseCardanoTransaction(again.data(), static_cast<uint32_t>(again.size()), isSigned);
        if (!reread || reread->taskFlags != tx->taskFlags || reread->fee != tx->fee
            || reread->timeToLive != tx->timeToLive || reread->withdrawal != tx->withdrawal
            || StakeKeyHash(reread->keyHashData) != StakeKeyHash(tx->keyHashData)
            || reread->inputs.size() != tx->inputs.size()
            || reread->outputs.size() != tx->outputs.size() || reread->witnesses != tx->witnesses)
            __builtin_trap();
    }

    char id[65];
    uint32_t capacity = sizeof id;
    const uint16_t status = currency.TransactionIdFromData(bytes.data(), length, id, &capacity);
    // The id reads the bytes as a signed transaction, whatever the mode.
    const bool readsSigned =
        isSigned ? tx.has_value() : currency.ParseCardanoTransaction(bytes.data(), length, true).has_value();
    if ((status == EC_NO_ERROR) != readsSigned || (status == EC_NO_ERROR && std::strlen(id) != 64))
        __builtin_trap();
    return 0;
}
