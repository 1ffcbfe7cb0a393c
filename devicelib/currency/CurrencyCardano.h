#pragma once
// CurrencyCardano: Cardano ("ADA"). Addresses (Byron envelopes in Base58,
// Shelley base, enterprise and reward addresses in Bech32), the key material
// a wallet is known by, and the transactions the device signs: payments,
// native-token payments, stake registration and deregistration, pool and
// vote delegation and reward withdrawal.
//
// Address kinds: 1 key material (96 bytes in Base64: payment key, its chain
// code, stake key), 15 Byron, 16 base, 17 enterprise, 18 reward, 24 "not an
// address of this network".
//
// The object holds nothing beyond the base's constant members; every
// operation builds its transaction and summary on its own stack, so any
// number of threads may call it at once.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "devicelib/currency/Currency.h"

// One input: the output of an earlier transaction that is spent.
struct CardanoInput {
    std::vector<uint8_t> hash; // transaction hash; 32 bytes when parsed
    uint32_t index = 0;
    uint64_t amount = 0;       // set only when building
    uint8_t addressType = AT_errType; // kind of the address holding the output
};

// One output; at most one asset of one policy rides beside the lovelace.
struct CardanoOutput {
    uint64_t lovelace = 0;
    std::vector<uint8_t> address;
    std::vector<uint8_t> policyId; // empty: no token
    std::vector<uint8_t> assetName;
    uint64_t tokenQuantity = 0;
    uint8_t addressKind = AT_errType; // CurrencyCardano::AddressKind of address
};

// A transaction as parsed or as it is to be encoded.
struct CardanoTransaction {
    std::vector<CardanoInput> inputs;
    std::vector<CardanoOutput> outputs;
    uint64_t fee = 0;
    uint64_t timeToLive = 0; // absolute slot
    uint32_t taskFlags = 0;  // CurrencyCardano::DT_* bits
    uint8_t drepKind = 2;    // 0 key hash, 1 script hash, 2 always abstain, 3 always no confidence
    uint64_t withdrawal = 0;
    // Stake key hash (28), then the pool key hash (28) when delegating to a
    // pool, then the DRep hash (28) for DRep kinds 0 and 1.
    std::vector<uint8_t> keyHashData;
    std::vector<uint8_t> witnesses; // the witness set of a signed transaction
    std::vector<uint8_t> tokenInfo; // signed blob describing the native token
    // Bytes consumed: the body of an unsigned transaction, the whole of a
    // signed one.
    uint32_t parsedLength = 0;
    // The body exactly as it was read. The transaction id is the hash of these
    // bytes: a re-encoding could differ (a longer head than needed, say) and
    // would give an id the network never sees.
    std::vector<uint8_t> bodyBytes;
};

// A native token of a destination's currency text.
struct CardanoTokenS {
    std::vector<uint8_t> policyId; // 28 bytes, never all zero
    std::vector<uint8_t> assetName;
    uint64_t quantity = 0;
};

// The token of a destination: the text is hexadecimal (an optional "0x"
// first) of at least 28 bytes, the policy id and then the asset name; the
// quantity is the low 64 bits of amount. Nothing for any other text, and for
// a policy id of zeros, which no minting policy can have.
std::optional<CardanoTokenS> ParseCardanoTokenId(const std::string& text, const uint256_t& amount);

// The verified fields of a token-information record.
struct CardanoTokenInfoS {
    std::vector<uint8_t> tokenId;
    std::string name;
    std::optional<uint32_t> decimals;
};

class CurrencyCardano : public Currency {
public:
    // Task flags (TSInfo::DelegationTaskE). Other bits write nothing, but
    // count wherever "some task" is asked.
    static constexpr uint32_t DT_Register = 1;
    static constexpr uint32_t DT_Unregister = 2;
    static constexpr uint32_t DT_Delegate = 4;
    static constexpr uint32_t DT_Withdraw = 8;
    static constexpr uint32_t DT_DelegateRep = 16;

    // Address kinds beyond the shared enumeration.
    static constexpr uint8_t kAddressKeyMaterial = AT_Base;       // 1
    static constexpr uint8_t kAddressByron = AT_CardanoByron;     // 15
    static constexpr uint8_t kAddressBase = AT_CardanoShelley;    // 16
    static constexpr uint8_t kAddressEnterprise = 17;
    static constexpr uint8_t kAddressReward = 18;
    static constexpr uint8_t kEntryToken = 19; // a summary entry that carries a token

    // Bech32 prefix kinds.
    static constexpr int kPrefixPayment = 0;
    static constexpr int kPrefixStake = 1;
    static constexpr int kPrefixPool = 2;
    static constexpr int kPrefixDrep = 3;

    explicit CurrencyCardano(bool testNetwork);
    ~CurrencyCardano() override;

    // --- slots of Currency
    // The text when it is a Cardano address; for key material its base
    // address; empty otherwise.
    std::string ValidatedAddress(const char* address) const override;
    bool IsUtxoCoin() const override;
    bool IsAccountCoin() const override;
    bool UsesEd25519() const override;
    // 0 when the bytes do not parse, cannot be summarised or fail the exchange
    // check; otherwise the bytes a signed transaction occupies, or for an
    // unsigned one the estimated size of its signed form.
    uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed, bool isSigned,
                              const exchangeSigInfoS* exchange, const uint256_t& multiplier,
                              const char* tokenId) override;
    // BLAKE2b-256 of the body as 64 upper-case hexadecimal digits and a NUL:
    // 0x9000; 0x6700 when the capacity is below 65 (set to 65 either way);
    // 0x6602 when the bytes are no signed transaction; 0x910E out of memory.
    uint16_t TransactionIdFromData(const uint8_t* data, uint32_t length, char* output,
                                   uint32_t* outputLength) override;
    uint32_t TransactionSize(const sizeParametersS& parameters) const override;
    std::vector<uint8_t> WalletAddressTypes() const override;
    std::vector<uint8_t> DestinationAddressTypes() const override;
    // Key material converts into any of 15, 16, 17 and 18; an address only
    // into its own kind (the text unchanged); everything else is empty.
    std::string AddressToType(const std::string& address, uint8_t type, const std::string& extra) const override;
    uint8_t AddressType(const std::string& address) const override;

    // --- addresses
    // The kind of a text and its bytes (the key material for kind 1).
    uint8_t DecodeAddress(const std::string& text, std::vector<uint8_t>* bytes) const;
    uint8_t AddressKind(std::span<const uint8_t> bytes) const;
    // Empty for kind 24.
    std::string AddressText(std::span<const uint8_t> bytes) const;
    std::string AddressPrefix(int kind) const;
    // The attributes of this network's Byron envelopes.
    std::vector<uint8_t> NetworkAttributes() const;

    // --- transactions
    // The unsigned transaction the device signs: the body, the input kinds
    // behind their marker, the token-information record, zero bytes up to the
    // estimated signed size. 0x9000; 0x6AF0 a request that cannot be built
    // (no output, no coins, nothing to do, registration together with
    // deregistration, no stake key); 0x6A80 a destination that cannot be
    // paid, an unbalanced transaction, an encoding that fails; 0x9301 when
    // the result does not read back.
    uint16_t GenerateCardanoTransaction(const std::string& source, std::vector<uint8_t>* output,
                                        const std::vector<transactionEntryS>& destinations,
                                        const std::vector<unspentOutputS>& unspent,
                                        const cardanoParametersS& parameters,
                                        const std::vector<uint8_t>& tokenInfo);
    // Empty when the key-hash data is too short for the task flags.
    std::vector<uint8_t> EncodeCardanoTransaction(const CardanoTransaction& transaction, bool withTrailer) const;
    std::optional<CardanoTransaction> ParseCardanoTransaction(const uint8_t* data, uint32_t length,
                                                              bool isSigned) const;
    // The record the signing check compares; nothing when an output address
    // cannot be printed or the key-hash data is too short for the tasks.
    std::optional<parsedTransactionS> SummarizeCardanoTransaction(const CardanoTransaction& transaction,
                                                                  const uint256_t& multiplier,
                                                                  const char* tokenId) const;
    // True when there are no texts, or when the deposit address (text 0) is
    // among the entries with the amount of text 8 and the memo of text 1.
    bool CheckExchangeOutput(const std::vector<transactionEntryS>& entries,
                             const std::vector<std::string>& texts) const;
    // Nothing unless the record's signature verifies and it names the token
    // (its id and its name).
    static std::optional<CardanoTokenInfoS> ReadTokenInfo(const std::vector<uint8_t>& record);
};
