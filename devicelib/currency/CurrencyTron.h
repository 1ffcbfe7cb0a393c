#pragma once
// CurrencyTron: the Tron chain. TRX transfers, TRC-10 token transfers and
// TRC-20 token calls: the unsigned transaction the device signs (the raw data
// of the protocol's Transaction message, then a trailer), the reader of
// unsigned and signed transactions, transaction ids, size estimates and the
// description of a transaction for the program. TRC-20 call data is the EVM
// ABI and goes through CurrencyEthereum's contract-call code.
//
// Pure functions of their arguments and the constant members; any thread may
// use the object at the same time.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "devicelib/currency/Currency.h"
#include "devicelib/currency/CurrencyEthereum.h"

// Contract kinds and the protocol's contract types they stand for.
inline constexpr uint8_t kTronKindTrx = 0;     // TransferContract, type 1
inline constexpr uint8_t kTronKindTrc20 = 1;   // TriggerSmartContract, type 31
inline constexpr uint8_t kTronKindTrc10 = 3;   // TransferAssetContract, type 2
inline constexpr uint8_t kTronKindOther = 240; // any other contract, carried unchanged

// The tagged record behind the raw data that carries the token-info blob.
inline constexpr uint32_t kTronTagTokenInfo = 0xFEED0001;
// Room behind the unsigned bytes for the device's signed result.
inline constexpr uint32_t kTronSignatureRoom = 96;
// The fee limit of a request that leaves it open, in sun.
inline constexpr uint64_t kTronDefaultFeeLimit = 1000000000;

// What the reader takes out of a transaction and the writer puts in.
struct TronTransaction {
    uint256_t amount;                    // sun, or token units
    uint64_t timestamp = 0;              // milliseconds
    uint64_t expiration = 0;             // milliseconds
    uint16_t refBlockBytes = 0;          // reference block number bits
    std::array<uint8_t, 8> refBlockHash{};
    uint64_t feeLimit = kTronDefaultFeeLimit;
    // Set by the reader when the raw data holds the fee-limit field; without
    // it the feeLimit above is only the builder's default, not signed data.
    bool hasFeeLimit = false;
    uint32_t consumedLength = 0;         // the transaction without its trailer
    uint32_t trailerLength = 0;          // with the trailer
    uint8_t contractKind = kTronKindTrx;
    std::vector<uint8_t> owner;          // 21 bytes, 0x41 first
    std::vector<uint8_t> to;
    std::vector<uint8_t> data;           // TRC-10 id, TRC-20 call data, or a kind-240 contract whole
    std::vector<uint8_t> signature;
    std::vector<uint8_t> tokenInfo;      // the signed token-info blob of the trailer
    int32_t call = ETHC_None;            // EthCallE
    std::vector<std::string> callArguments;
    std::vector<uint8_t> contractAddress;
    // The raw-data bytes exactly as they were read: the transaction id is
    // their SHA-256, so it names what the device signed, not a re-encoding.
    std::vector<uint8_t> rawData;
};

// Tron's form of the size record that tl_TransactionSize hands over in place
// of sizeParametersS: the program fills the leading bytes per chain family.
struct tronSizeParametersS {
    uint8_t signedFlag;
    uint8_t contractKind;
    uint32_t* result; // may be null
};

class CurrencyTron : public Currency {
public:
    explicit CurrencyTron(bool testNetwork);
    ~CurrencyTron() override;

    // Slots of Currency, in their order.
    std::string ValidatedAddress(const char* address) const override;
    bool IsUtxoCoin() const override;
    bool IsAccountCoin() const override;
    // Signed input: the length of the signed transaction; unsigned input: the
    // length with the trailer plus the signature room. 0 when it does not read.
    uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed, bool isSigned,
                              const exchangeSigInfoS* exchange, const uint256_t& multiplier,
                              const char* tokenId) override;
    uint16_t TransactionIdFromData(const uint8_t* data, uint32_t length, char* output,
                                   uint32_t* outputLength) override;
    // Reads the record as tronSizeParametersS.
    uint32_t TransactionSize(const sizeParametersS& parameters) const override;
    std::string AddressToType(const std::string& address, uint8_t type, const std::string& extra) const override;
    uint8_t AddressType(const std::string& address) const override;
    uint16_t GenerateUnsignedTransaction(const char* sourceAddress, std::vector<uint8_t>* output,
                                         generateTransactionParameters* parameters,
                                         const std::vector<uint8_t>& tokenData) override;
    bool DecodeTransaction(const uint8_t* data, uint32_t length, bool isSigned, transactionDataS* output) override;

    // Base58Check text -> the 21 address bytes; empty when it does not decode
    // to 25 bytes with a matching checksum. The first byte is not checked.
    static std::vector<uint8_t> DecodeAddress(const std::string& text);
    // 21 bytes -> Base58Check text; any other length gives the empty text.
    static std::string EncodeAddress(const std::vector<uint8_t>& address);
    static std::string AddressFromHex(const std::string& hex);
    // 42 upper-case hexadecimal digits, or empty.
    static std::string AddressToHex(const std::string& text);
    // 0 no text, 1 a TRC-20 contract, 3 a TRC-10 id, 255 anything else.
    static uint8_t InputKind(const char* text, uint32_t length);

    static bool ReadTransaction(const uint8_t* data, uint32_t length, bool isSigned, TronTransaction* transaction);
    // The raw data (the Transaction message when a signature is held), then
    // the token-info record.
    static std::vector<uint8_t> WriteTransaction(const TronTransaction& transaction);
    // False when the token data contradicts the transaction.
    bool SummarizeTransaction(const TronTransaction& transaction, const uint256_t& multiplier, const char* tokenId,
                              parsedTransactionS* summary) const;
    // The exchange partner's instructions, when given, must describe the one
    // payment of the summary.
    bool ExchangeMatches(const exchangeSigInfoS* exchange, const uint256_t& multiplier,
                         const parsedTransactionS& summary) const;
};
