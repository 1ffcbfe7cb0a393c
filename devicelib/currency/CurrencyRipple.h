#pragma once
// CurrencyRipple: the XRP Ledger ("XRP"; "XRP-T" on test networks). Classic
// addresses and X-addresses (XLS-5d, destination tag inside), the unsigned
// Payment of native XRP that the device signs, its read-back in the unsigned
// and the signed form, and the transaction id.
//
// Address kinds: 2 classic, 20 X-address, 24 "not an address".
// Stateless after construction: any thread may call anything at once.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "devicelib/currency/Currency.h"

// One decoded address. `tag` is meaningful only with `hasTag`.
struct xrpAddressS {
    uint8_t type = AT_errType;     // 2 classic, 20 X-address, 24 invalid
    bool hasTag = false;
    std::vector<uint8_t> accountId; // 20 bytes when valid
    uint64_t tag = 0;
};

// The fields of a Payment of native XRP, in the order they are written.
struct xrpPaymentS {
    uint16_t transactionType = 0;   // 0: Payment, the only type read
    uint32_t flags = 0;             // 0x80000000 fully canonical; bit 0: destination was an X-address
    uint32_t sequence = 0;
    uint32_t lastLedgerSequence = 0; // 0: absent
    uint64_t amount = 0;            // drops
    uint64_t fee = 0;               // drops
    bool hasDestinationTag = false;
    uint32_t destinationTag = 0;
    std::vector<uint8_t> signingPubKey;   // 33 zero bytes in what the builder writes
    std::vector<uint8_t> txnSignature;    // empty in the unsigned form
    std::vector<uint8_t> account;         // 20-byte account id of the sender
    std::vector<uint8_t> destination;     // 20-byte account id of the recipient
    uint64_t length = 0;                  // bytes read
};

class CurrencyRipple : public Currency {
public:
    explicit CurrencyRipple(bool testNetwork);
    ~CurrencyRipple() override;

    // --- slots of Currency
    std::string ValidatedAddress(const char* address) const override;
    bool IsUtxoCoin() const override;
    bool IsAccountCoin() const override;
    // 0 when the bytes are no Payment (or fail the exchange check), else the
    // bytes the Payment occupies; the facade cuts signed bytes to it.
    uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed, bool isSigned,
                              const exchangeSigInfoS* exchange, const uint256_t& multiplier,
                              const char* tokenId) override;
    // SHA-512Half of "TXN\0" and the signed Payment as given (marker bit 0
    // clear), as 64 upper-case hexadecimal digits and a NUL. Fields behind
    // Destination count; bytes there that are no canonical fields, or fields
    // the reader does not know before it, give 0x6602.
    uint16_t TransactionIdFromData(const uint8_t* data, uint32_t length, char* output,
                                   uint32_t* outputLength) override;
    // 188 for a signed Payment, 115 for the longest unsigned one.
    uint32_t TransactionSize(const sizeParametersS& parameters) const override;
    std::vector<uint8_t> WalletAddressTypes() const override;
    // Target 2: the classic form (any tag dropped); 20: the X-address. Any
    // other target, or an invalid address, gives empty text.
    std::string AddressToType(const std::string& address, uint8_t type, const std::string& extra) const override;
    uint8_t AddressType(const std::string& address) const override;
    uint16_t GenerateUnsignedTransaction(const char* sourceAddress, std::vector<uint8_t>* output,
                                         generateTransactionParameters* parameters,
                                         const std::vector<uint8_t>& tokenData) override;

    // --- addresses and Payments
    xrpAddressS DecodeAddress(const std::string& address) const;
    std::string EncodeAddress(const xrpAddressS& address) const;
    // Appends the fields in canonical order.
    static void WritePayment(const xrpPaymentS& payment, std::vector<uint8_t>& out);
    // 0 when the bytes are no Payment of the given form; otherwise the bytes
    // read (also in payment->length). Bytes behind the Payment are ignored.
    static size_t ReadPayment(const uint8_t* data, size_t length, bool isSigned, xrpPaymentS* payment);
    // The exchange partner's signed deposit instruction against the parsed
    // record: true without a record, false when it does not match.
    bool CheckExchange(const exchangeSigInfoS* exchange, const uint256_t& multiplier,
                       const parsedTransactionS& parsed) const;
};
