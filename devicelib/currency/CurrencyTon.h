#pragma once
// CurrencyTon: the TON chain. Checks wallet addresses in their Base32 form,
// reads user-friendly and raw TON addresses for the builder, builds the
// unsigned transfer of a version-3 wallet (one internal message with an
// optional text comment) as a bag of two cells, reads it back in that form
// and in the signing-payload form, and gives the transaction id.
//
// Cells written here are ordinary TON cells (TON Blockchain paper,
// 1.1.3): the internal message (block.tlb int_msg_info, always whole bytes)
// and, as the root, the external message to the wallet, which carries the
// wallet body (signature, wallet id, valid-until, sequence number, send mode)
// and refers to the internal message.
//
// No state between calls: every operation may run on any thread at once.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "devicelib/currency/Currency.h"

// The working record of the builder and the reader.
struct TonTransaction {
    int8_t workchain = 0;             // the destination's; also selects the wallet id
    uint8_t bounce = 0;               // 1: the internal message is bounceable
    std::vector<uint8_t> destination; // 32-byte account id
    uint256_t amount;                 // nanotons
    uint32_t validUntil = 0;          // written right after the wallet id
    uint32_t sequence = 0;            // the wallet's sequence number
    uint8_t sendMode = 0;             // the reader accepts only 3
    std::string comment;              // text comment of the internal message, may be empty
    std::vector<uint8_t> signature;   // 64 bytes when signed, else empty
};

// What a destination text names. The workchain is kept as written so that a
// raw address whose workchain does not fit the message's signed byte can be
// told apart from a text that is no address at all.
struct TonAddress {
    int64_t workchain = 0;
    uint8_t bounce = 0;
    std::vector<uint8_t> accountId; // empty when the text is not accepted
};

// The CRC-16 shift register (polynomial 0x1021, starting at 0, message bits
// entering at the bottom, most significant first). Over a message followed by
// two zero bytes it is CRC-16/XMODEM of the message.
uint16_t TonCrc16(std::span<const uint8_t> data);

class CurrencyTon : public Currency {
public:
    // The wallet id of a wallet on workchain 0; a wallet adds its workchain.
    static constexpr uint32_t kWalletIdBase = 698983191;
    // Unsigned transactions are padded to this size, which is also the length
    // a signed transaction is cut to.
    static constexpr uint32_t kTransactionSize = 256;
    // The longest comment a request may carry. The 256 bytes of the unsigned
    // transaction are the tighter limit: 20 bytes of bag, 112 of root data
    // and at most 124 of internal message.
    static constexpr size_t kMaxCommentLength = 128;
    // An ordinary cell holds at most 1023 bits; whole bytes, so 127.
    static constexpr size_t kMaxCellBytes = 127;
    // The root cell's data: 893 bits of external message and wallet body,
    // then the completion tag, 112 bytes; descriptor 2 = 111 + 112.
    static constexpr size_t kRootDataLength = 112;
    static constexpr uint8_t kRootDescriptor2 = 2 * kRootDataLength - 1;
    // Wallet id, valid-until, sequence number and send mode.
    static constexpr size_t kSigningHeaderLength = 13;
    static constexpr size_t kSignatureLength = 64;

    explicit CurrencyTon(bool testNetwork);
    ~CurrencyTon() override;

    // --- slots of Currency
    std::string ValidatedAddress(const char* address) const override;
    bool IsUtxoCoin() const override;
    bool IsAccountCoin() const override;
    bool UsesEd25519() const override;
    // 256 when the bytes read (either form) and the exchange record, if any,
    // has nothing to check against; else 0. The record gets an empty summary
    // of size 256. The signed flag, multiplier and token are not used beyond
    // the exchange record's decoding.
    uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed, bool isSigned,
                              const exchangeSigInfoS* exchange, const uint256_t& multiplier,
                              const char* tokenId) override;
    // 0x9000 with 64 upper-case hexadecimal digits and a NUL: SHA-256 of the
    // transaction's unsigned bag of cells. 0x6700 when the capacity is below
    // 65 (65 is reported either way), 0x6602 when the bytes do not read,
    // 0x910E when memory runs out.
    uint16_t TransactionIdFromData(const uint8_t* data, uint32_t length, char* output,
                                   uint32_t* outputLength) override;
    // Always 256, also written to parameters.sizeResult when it is given.
    uint32_t TransactionSize(const sizeParametersS& parameters) const override;
    // 2 (AT_PKH) for a valid wallet-form address, else 24.
    uint8_t AddressType(const std::string& address) const override;
    // 0x9000 with the 256-byte unsigned transaction; 0x6AF0 without an output
    // or with a destination that is not accepted; 0x6A80 for what a cell or
    // a field cannot hold (comment, amount, workchain). The output is
    // untouched on failure.
    uint16_t GenerateUnsignedTransaction(const char* sourceAddress, std::vector<uint8_t>* output,
                                         generateTransactionParameters* parameters,
                                         const std::vector<uint8_t>& tokenData) override;

    // --- operations of the chain
    // A user-friendly (Base64 or URL-safe Base64) or raw ("<workchain>:<hex>")
    // address. A user-friendly address must carry the test-only flag exactly
    // on the test network.
    TonAddress ParseTonAddress(const std::string& address) const;
    // The bag of cells without a signature, the signing payload (wallet
    // header and internal message data) with one. Empty when something
    // does not fit its cell or field.
    static std::vector<uint8_t> EncodeTonTransaction(const TonTransaction& transaction);
    // Either form; false for anything the writer would not have written.
    static bool ReadTonTransaction(const uint8_t* data, size_t length, TonTransaction* transaction);
    // The internal message cell's data (48 bytes + the amount's Grams bytes,
    // + 4 + the comment); empty when the amount has more than 15 hexadecimal
    // digits, the account id is not 32 bytes or the data passes a cell.
    static std::vector<uint8_t> EncodeInternalMessage(const TonTransaction& transaction);
    // Fills workchain, bounce, destination, amount and comment.
    static bool ReadInternalMessage(const uint8_t* data, size_t length, TonTransaction* transaction);
    // The exchange check: an empty list passes; otherwise the summary must
    // hold exactly one entry that pays the list's deposit address (text 0)
    // the agreed amount (text 8) with its memo (text 1).
    bool CheckExchangeOutput(const std::vector<transactionEntryS>& entries,
                             const std::vector<std::string>& texts) const;
};
