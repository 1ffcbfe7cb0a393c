#pragma once
// CurrencySolana: the Solana chain. Addresses are Ed25519 public keys (kind
// 21) or keys off the curve, such as the program-derived associated token
// accounts (kind 22). The builder writes a legacy or version-0 message in
// Solana's wire format, followed by the wallet's tagged records:
//   0xFEED0001 signed token-information blob, 0xFEED0002 mint,
//   0xFEED0003 destination wallet, 0xFEED0004 signature list,
// and 65 zero bytes of room for the device's signature (one count byte and
// 64 signature bytes). The device answers with the signature count, the
// signatures, the message and the records.
//
// The object keeps nothing beyond the Currency members: every operation works
// on its own SolanaTransaction, so any number of threads may use it at once.
// CurrencySolanaCustom (user-added SPL tokens) and CurrencVelasNative (the
// Velas native chain, in Solana's formats) reuse all of it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "devicelib/currency/Currency.h"

namespace TSInfo {
// The kind of a Solana build; the reader uses kSolanaNoTransfer besides.
enum SolFunctionE : uint8_t {
    SF_Transfer = 0,
    SF_TransferToken = 1,
    SF_CustomInstructions = 254,
};
} // namespace TSInfo

// Program ids: Ed25519 keys of published Solana programs, compared and
// written byte for byte.
namespace SolanaProgram {
// System Program, 11111111111111111111111111111111.
inline constexpr std::array<uint8_t, 32> kSystem{};
// SPL Token program, TokenkegQfeZyiNwAJbNbGKPFXCWuBvf9Ss623VQ5DA.
inline constexpr std::array<uint8_t, 32> kToken{
    0x06, 0xdd, 0xf6, 0xe1, 0xd7, 0x65, 0xa1, 0x93, 0xd9, 0xcb, 0xe1, 0x46, 0xce, 0xeb, 0x79, 0xac,
    0x1c, 0xb4, 0x85, 0xed, 0x5f, 0x5b, 0x37, 0x91, 0x3a, 0x8c, 0xf5, 0x85, 0x7e, 0xff, 0x00, 0xa9};
// Associated Token Account program, ATokenGPvbdGVxr1b2hvZbsiqW5xWH25efTNsLJA8knL.
inline constexpr std::array<uint8_t, 32> kAssociatedToken{
    0x8c, 0x97, 0x25, 0x8f, 0x4e, 0x24, 0x89, 0xf1, 0xbb, 0x3d, 0x10, 0x29, 0x14, 0x8e, 0x0d, 0x83,
    0x0b, 0x5a, 0x13, 0x99, 0xda, 0xff, 0x10, 0x84, 0x04, 0x8e, 0x7b, 0xd8, 0xdb, 0xe9, 0xf8, 0x59};
} // namespace SolanaProgram

// The reader's kind when it recognised no transfer instruction.
inline constexpr uint8_t kSolanaNoTransfer = 255;

// The Solana form of the size-estimate record: the program fills these
// fields from the start of the record (the per-family forms of the record
// overlap), so they are read from its bytes.
struct solanaSizeParametersS {
    uint8_t signedFlag;    // 1: the size of the signed transaction
    uint8_t createAccount; // 1: the recipient's token account is created as well
    uint8_t tokenFlag;     // 1: an SPL token transfer
    uint32_t* sizeResult;  // may be null
};
static_assert(offsetof(solanaSizeParametersS, sizeResult) == 8 && sizeof(solanaSizeParametersS) == 16);
static_assert(sizeof(sizeParametersS) >= sizeof(solanaSizeParametersS));

// The working record of the builder, the reader and the decoder; it never
// leaves the class.
struct SolanaTransaction {
    uint8_t kind = kSolanaNoTransfer;         // TSInfo::SolFunctionE, or kSolanaNoTransfer
    uint64_t amount = 0;                      // lamports or token base units
    std::vector<uint8_t> recentBlockhash;     // 32 bytes
    std::vector<std::vector<uint8_t>> signatures; // 64 bytes each; empty when unsigned
    uint8_t createAccount = 0;                // 1: the recipient's token account is created
    std::vector<uint8_t> mint;                // 32 bytes; zero for a native transfer
    std::vector<uint8_t> destination;         // the recipient wallet as the caller gave it
    std::vector<uint8_t> instructionDestination; // the recipient inside the recognised instruction
    uint32_t totalLength = 0;                 // input start to the end of the last tagged record
    uint32_t messageLength = 0;               // input start to the end of the message
    std::vector<SolanaInstruction> instructions;
    std::vector<uint8_t> tokenInfo;           // signed token-information blob, may be empty
    std::vector<std::vector<uint8_t>> accountKeys; // explicit account list; empty: derived
    uint8_t header[3] = {1, 0, 1};            // required signatures, read-only signed, read-only unsigned
    int16_t version = -1;                     // -1 legacy, 0 version 0
    std::vector<uint8_t> lookups;             // raw address-table-lookup section (version 0)
};

// What a verified token-information record says.
struct SolanaTokenInfoS {
    std::vector<uint8_t> tokenId;
    std::string name;
    int64_t decimals = -1; // -1: the record carries none
};

class CurrencySolana : public Currency {
public:
    explicit CurrencySolana(bool testNetwork);
    CurrencySolana(bool testNetwork, const std::string& name);
    ~CurrencySolana() override;

    // --- slots of Currency
    std::string ValidatedAddress(const char* address) const override;
    bool IsUtxoCoin() const override;
    bool IsAccountCoin() const override;
    bool UsesEd25519() const override;
    // Unsigned: the length of the data slot 16 produced (records and the 65
    // zero bytes included); signed: the length of the signatures and the
    // message. 0 when the data does not read, summarise or match the
    // exchange record.
    uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed, bool isSigned,
                              const exchangeSigInfoS* exchange, const uint256_t& multiplier,
                              const char* tokenId) override;
    // Base58 of the first signature and a NUL; the needed length is written
    // back. 0x6602 when the data holds no signed transaction, 0x6700 when the
    // capacity is short.
    uint16_t TransactionIdFromData(const uint8_t* data, uint32_t length, char* output,
                                   uint32_t* outputLength) override;
    // Reads the record as solanaSizeParametersS.
    uint32_t TransactionSize(const sizeParametersS& parameters) const override;
    std::vector<uint8_t> WalletAddressTypes() const override;
    std::vector<uint8_t> DestinationAddressTypes() const override;
    // Target 22 with the mint as extra text: the wallet's associated token
    // account. The address itself when it is of the target kind already.
    std::string AddressToType(const std::string& address, uint8_t type, const std::string& extra) const override;
    uint8_t AddressType(const std::string& address) const override;
    // tokenData: the mint's signed token-information record, may be empty.
    uint16_t GenerateUnsignedTransaction(const char* sourceAddress, std::vector<uint8_t>* output,
                                         generateTransactionParameters* parameters,
                                         const std::vector<uint8_t>& tokenData) override;
    bool DecodeTransaction(const uint8_t* data, uint32_t length, bool isSigned, transactionDataS* output) override;

    // --- the class's own operations
    // Fills `tx` from the data; false when anything does not read.
    static bool ParseSolanaTransaction(const uint8_t* data, uint32_t length, SolanaTransaction* tx, bool isSigned);
    // The message and the tagged records; empty when it cannot be encoded.
    static std::vector<uint8_t> EncodeSolanaMessage(const SolanaTransaction& tx);
    // 0 create token account, 1 native transfer, 2 token transfer,
    // 3 unknown instruction, 4 malformed instruction.
    static int ClassifyInstruction(const SolanaInstruction& instruction, SolanaTransaction* tx);
    bool SummarizeSolanaTransaction(const SolanaTransaction& tx, parsedTransactionS* parsed, uint64_t multiplier,
                                    const char* tokenId) const;
    // True when the record verifies and names both a token id and a name.
    static bool ReadTokenInfo(const std::vector<uint8_t>& record, SolanaTokenInfoS* info);
    bool CheckExchangeOutput(const std::vector<transactionEntryS>& entries,
                             const std::vector<std::string>& exchange) const;
};
