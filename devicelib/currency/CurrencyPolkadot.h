#pragma once
// Polkadot (and, through CurrencyKusama, Kusama): SS58 addresses, the
// unsigned balance transfer the device signs, and the reading of unsigned and
// signed extrinsics. Everything that follows the chain's runtime (the call
// indices of a transfer, the extension bytes, the transaction version) comes
// from a chain-info blob signed by the maker's service; the unsigned
// transaction carries that blob behind its signing payload so that the device
// can check it too, and the signed extrinsic the device returns carries it
// again behind the extrinsic.
//
// The objects keep no state after construction: every operation may run on
// any thread at once.

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "devicelib/currency/Currency.h"

// The transfer functions of the chain-info call table.
enum dotFunctionE : uint8_t {
    DF_BalanceSend = 0,
    DF_BalanceSendKeepAlive = 1,
};

// The argument kinds of a call-table entry.
enum dotArgumentKindE : uint8_t {
    DA_Destination = 0, // 0x00 (account-id form of a multi-address) and the 32-byte key
    DA_Amount = 1,      // SCALE compact integer
};

// The chain information of a signed chain-info blob.
struct dotChainInfoS {
    uint32_t transactionVersion = 0; // 0 when the blob does not give it
    uint8_t secondNumber = 0;        // read, not used
    // function -> (call prefix: pallet and call index, argument kinds in call order)
    std::map<uint8_t, std::pair<std::vector<uint8_t>, std::vector<uint8_t>>> calls;
    std::vector<uint8_t> extra; // written unchanged behind the tip
};

// One extrinsic, from which both forms are written and into which both are read.
struct dotExtrinsicS {
    std::vector<uint8_t> call;      // call prefix and encoded arguments
    std::vector<uint8_t> signer;    // 32-byte key of the sender; the unsigned form does not carry it
    uint16_t era = 0;               // 0 immortal, else the two-byte mortal era
    uint64_t nonce = 0;
    uint64_t tip = 0;
    uint32_t specVersion = 0;
    uint32_t transactionVersion = 0;
    uint8_t genesisHash[32] = {};
    uint8_t blockHash[32] = {};
    std::vector<uint8_t> signature; // empty unsigned; 65 bytes (type and 64 bytes) signed
    std::vector<uint8_t> extra;
    std::vector<uint8_t> chainInfo; // the signed blob as received
    uint64_t payloadLength = 0;     // bytes in front of the blob marker
};

class CurrencyPolkadot : public Currency {
public:
    explicit CurrencyPolkadot(bool testNetwork);

    std::string ValidatedAddress(const char* address) const override;
    bool IsUtxoCoin() const override { return false; }
    bool IsAccountCoin() const override { return true; }
    // 0 on any failure, else the length of the outer SCALE item: the call
    // (unsigned) or the whole extrinsic (signed), without the blob behind it.
    uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed, bool isSigned,
                              const exchangeSigInfoS* exchange, const uint256_t& multiplier,
                              const char* tokenId) override;
    // BLAKE2b-256 of exactly the bytes given, 64 upper-case hexadecimal digits.
    uint16_t TransactionIdFromData(const uint8_t* data, uint32_t length, char* output,
                                   uint32_t* outputLength) override;
    // The size with nonce, tip and amount 0, the values the program has at
    // the time it asks (sizeParametersS has no place for them).
    uint32_t TransactionSize(const sizeParametersS& parameters) const override;
    std::string AddressToType(const std::string& address, uint8_t type, const std::string& extra) const override;
    uint8_t AddressType(const std::string& address) const override;
    // BLAKE2b with an output of `capacity` bytes (1 to 64); nothing otherwise.
    void Hash(const uint8_t* data, size_t length, uint8_t* output, size_t capacity) const override;
    std::string NormalizedAddress(const std::string& address) const override;

    // Slot 22: the one-byte SS58 network prefix.
    virtual uint8_t SS58Prefix() const;
    // Slot 23: the SS58 text of a 32-byte public key; empty for another length.
    virtual std::string AddressFromPublicKey(const std::vector<uint8_t>& publicKey) const;

    // Builds the unsigned transfer: the signing payload, the blob marker and
    // blob, and 32 zero bytes. 0x6AF0 without an output, 0x6983 when the blob
    // gives no call table, 0x6A80 when no call can be built, 0x9301 when the
    // result does not read back; on every failure the output is left empty.
    uint16_t GenerateExtrinsic(const char* sourceAddress, std::vector<uint8_t>* output,
                               const generateTransactionParameters& parameters, const std::vector<uint8_t>& chainInfo,
                               uint32_t specVersion, std::span<const uint8_t, 32> genesisHash,
                               std::span<const uint8_t, 32> blockHash, uint32_t blockNumber);

    // 138 (+1 on Kusama) + the compact lengths of nonce, tip and amount.
    uint32_t EstimatedSize(uint64_t nonce, uint64_t tip, uint64_t amount) const;

    // The 32-byte key of an SS58 address of this object's prefix; empty when
    // the text is none.
    std::vector<uint8_t> DecodeAddress(const std::string& address) const;
    // The chain information of a signed blob; the empty record when the
    // signature does not verify or the payload is malformed.
    static dotChainInfoS ReadChainInfo(const std::vector<uint8_t>& blob);
    // The call of a transfer request; empty when it cannot be built.
    std::vector<uint8_t> BuildCall(const dotChainInfoS& chainInfo, const generateTransactionParameters& parameters) const;
    // The unsigned form (no signature) or the signed form, each followed by
    // the blob marker and blob; records the payload length. Empty when the
    // record cannot be written.
    static std::vector<uint8_t> SerializeExtrinsic(dotExtrinsicS& extrinsic);
    // Reads either form with the layout (extra bytes, metadata-hash fields)
    // of the chain information the extrinsic was made for.
    static bool ReadExtrinsic(const uint8_t* data, size_t length, bool isSigned, const dotChainInfoS& chainInfo,
                              dotExtrinsicS* out);
    // One output per call in `call`; false when any part of it does not
    // decode with the call table.
    bool DecodeCalls(const dotChainInfoS& chainInfo, const std::vector<uint8_t>& call,
                     std::vector<transactionEntryS>* outputs) const;
    // Holds the parsed payment against an exchange partner's signed deposit
    // instruction; true without a record. Shared by the account chains whose
    // record carries one output.
    static bool CheckExchange(const Currency& currency, const exchangeSigInfoS* exchange,
                              const uint256_t& multiplier, const parsedTransactionS& parsed);

protected:
    CurrencyPolkadot(bool testNetwork, const std::string& name);
};

// The SCALE and chain-info readers beneath the class, open to the tests and
// the fuzz targets (a fuzzer cannot sign a chain-info blob).
namespace PolkadotDetail {

inline constexpr uint32_t kBlobMarker = 0xFEED0001;

// SCALE compact integer, the shortest of its four modes.
void AppendCompact(std::vector<uint8_t>& out, const uint256_t& value);
size_t CompactLength(uint64_t value);
// Reads one compact integer of at most maxBytes bytes in big-integer mode
// (exactBytes: only that many). Refuses encodings that are not the shortest,
// as the chain's own codec does.
bool ReadCompact(const uint8_t** cursor, const uint8_t* end, size_t maxBytes, bool exactBytes, uint256_t* value);
// Steps behind the signature check of ReadChainInfo.
dotChainInfoS ReadChainInfoPayload(const std::vector<uint8_t>& payload);
// The two-byte mortal era of a period starting at blockNumber; 0 (immortal)
// for a period of 0.
uint16_t MortalEra(uint32_t period, uint32_t blockNumber);

} // namespace PolkadotDetail
