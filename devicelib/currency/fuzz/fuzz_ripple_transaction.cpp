// XRP Payments read back from outside bytes: the unsigned form (the buffer a
// caller hands in) and the signed form (the device's answer), on both
// networks, and the transaction id. A Payment that reads must write back to
// bytes that read again to the same Payment; an id is that of exactly the
// bytes given (with the wallet's marker bit clear).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "devicelib/currency/CurrencyRipple.h"
#include "shared/hash/Hashes.h"

namespace {

void Check(CurrencyRipple& xrp, const uint8_t* data, size_t size, bool isSigned)
{
    parsedTransactionS parsed;
    const uint32_t length =
        xrp.ParseTransaction(data, static_cast<uint32_t>(size), &parsed, isSigned, nullptr, uint256_t(1u), nullptr);
    if (length > size || (length != 0 && (parsed.valid != 1 || parsed.entries.size() != 1 || parsed.size != length)))
        __builtin_trap();

    xrpPaymentS payment;
    if (CurrencyRipple::ReadPayment(data, size, isSigned, &payment) == 0)
        return;
    std::vector<uint8_t> written;
    CurrencyRipple::WritePayment(payment, written);
    xrpPaymentS again;
    if (CurrencyRipple::ReadPayment(written.data(), written.size(), isSigned, &again) != written.size())
        __builtin_trap();
    std::vector<uint8_t> rewritten;
    CurrencyRipple::WritePayment(again, rewritten);
    if (rewritten != written)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CurrencyRipple main(false), test(true);
    // An exact copy, so that a read past the end is a fault.
    const std::vector<uint8_t> bytes(data, data + size);
    for (CurrencyRipple* xrp : {&main, &test}) {
        Check(*xrp, bytes.data(), bytes.size(), false);
        Check(*xrp, bytes.data(), bytes.size(), true);
    }
    char id[65];
    uint32_t length = sizeof id;
    const uint16_t status = main.TransactionIdFromData(bytes.data(), static_cast<uint32_t>(bytes.size()), id, &length);
    if (status != EC_NO_ERROR && status != EC_WRONG_CHECKSUM)
        __builtin_trap();
    if (status == EC_NO_ERROR && (id[64] != '\0' || length != 65))
        __builtin_trap();
    if (status == EC_NO_ERROR) {
        std::vector<uint8_t> prefixed = {0x54, 0x58, 0x4E, 0x00};
        prefixed.insert(prefixed.end(), bytes.begin(), bytes.end());
        prefixed[4 + 7] &= 0xFE;
        uint8_t digest[64];
        TSHash::Sha512(prefixed.data(), prefixed.size(), digest);
        if (TSTools::MakeHex(std::vector<uint8_t>(digest, digest + 32), false) != std::string(id))
            __builtin_trap();
    }
    return 0;
}
