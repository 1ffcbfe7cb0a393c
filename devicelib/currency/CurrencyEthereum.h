#pragma once
// CurrencyEthereum: the currency of every chain with Ethereum accounts,
// Keccak-256 addresses and RLP transactions: Ethereum itself, its built-in
// sister chains (which differ only by name and chain id, BNB Smart Chain also
// by its bridge to the BNB Beacon Chain) and each EVM network a user adds.
//
// The object holds constant members only; every operation may run on any
// number of threads at once.

#include <cstdint>
#include <string>
#include <vector>

#include "devicelib/currency/Currency.h"

// The calls the library builds and reads. A recognised call is the 4-byte
// ABI selector of its Solidity signature (Keccak-256 of the signature text,
// first four bytes), so reading the call data gives the call directly.
enum EthCallE : uint32_t {
    ETHC_None = 0,                     // a coin transfer, no call data
    ETHC_Unknown = 1,                  // call data the library does not know
    ETHC_Transfer = 0xa9059cbb,        // transfer(address,uint256)
    ETHC_Approve = 0x095ea7b3,         // approve(address,uint256)
    ETHC_TransferFrom = 0x23b872dd,    // transferFrom(address,address,uint256)
    ETHC_SafeTransferFrom = 0x42842e0e, // safeTransferFrom(address,address,uint256)
    ETHC_TransferOut = 0xaa7415f5,     // transferOut(address,address,uint256,uint64): BSC token hub
};

// The call of a transaction whose call data cannot be read (1 to 3 bytes, or a
// known selector with too few bytes or a value beside a token call).
inline constexpr int32_t kEthCallUnreadable = -1;

// Tags of the records behind the unsigned RLP list (TSTools::AppendBlob).
inline constexpr uint32_t kEvmTagTokenInfo = 0xFEED0001;
inline constexpr uint32_t kEvmTagBareCallData = 0xFEED0002; // DecodeTransaction: call data alone
inline constexpr uint32_t kEvmTagAddressType = 0xFEED0003;
inline constexpr uint32_t kEvmTagCurrencyName = 0xFEED0004;
// Room the device needs behind the unsigned bytes for its signature.
inline constexpr uint32_t kEvmSignatureRoom = 72;

// The chain-id values of a build request that mean "this currency's own chain
// id". The request record keeps the id as 64 bits with 0x7FFFFFFFFFFFFFFF;
// callers that think of it as the 32-bit 0x7FFFFFFF get the same meaning.
inline constexpr uint64_t kEvmOwnChainId = 0x7FFFFFFFFFFFFFFFULL;
inline constexpr uint64_t kEvmOwnChainId32 = 0x7FFFFFFFULL;

// What the reader takes out of an unsigned or signed EVM transaction.
struct EvmTransaction {
    std::vector<uint8_t> destination; // the to; replaced by the recipient of a decoded token call
    std::vector<uint8_t> contract;    // the to as read
    uint256_t value;                  // wei; replaced by the token amount or id of a decoded call
    uint64_t gasLimit = 0;
    uint64_t gasPrice = 0;            // EIP-1559: max fee per gas
    int64_t maxPriorityFee = -1;      // -1 for a legacy transaction
    uint64_t nonce = 0;
    std::vector<uint8_t> data;        // call data
    int64_t chainId = 0;              // 0 for a legacy one signed without it (v = 27 or 28)
    uint32_t signedLength = 0;        // offset of the end of the RLP list
    uint32_t unsignedLength = 0;      // offset behind the last trailer record read
    int32_t call = ETHC_None;         // EthCallE, or kEthCallUnreadable
    std::vector<std::string> arguments;
    std::vector<uint8_t> tokenBlob;   // 0xFEED0001 record
    uint8_t destinationType = AT_PKH; // 0xFEED0003 record
    std::string currencyName;         // 0xFEED0004 record
};

// The request of CurrencyEthereum::EncodeContractCall, filled by the wallet
// facade (and by the Tron facade steps for TRC-20 calls).
struct ContractCallRequest {
    int32_t call = ETHC_None;                          // EthCallE
    generateTransactionParameters* parameters = nullptr;
    const uint8_t** callData = nullptr;                // the parameters' call data pointer
    uint32_t* callDataLength = nullptr;                // and its length
    std::string source;                                // source address, 40 hexadecimal digits
    std::string destination;                           // 40 hexadecimal digits
    const currencyExtraInfoS* chainState = nullptr;    // block time and relay fee (transferOut)
    std::string bridgeContract;                        // CurrencyEthereum::BridgeContractAddress
    std::string bridgeRecipient;                       // CurrencyEthereum::BridgeAddressToHex of the destination
};

// Reads at most `count` bytes big-endian (fewer when `end` comes first),
// advancing the cursor; bytes above 32 push the high ones out.
uint256_t BigEndianToUint256(const uint8_t** cursor, size_t count, const uint8_t* end);

class CurrencyEthereum : public Currency {
public:
    CurrencyEthereum(bool testNetwork, const std::string& name, uint64_t chainId, bool builtIn);
    ~CurrencyEthereum() override;

    uint64_t ChainId() const { return chainId_; }

    // Slots of Currency, in their order.
    std::string ValidatedAddress(const char* address) const override;
    bool IsUtxoCoin() const override;
    bool IsAccountCoin() const override;
    uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed, bool isSigned,
                              const exchangeSigInfoS* exchange, const uint256_t& multiplier,
                              const char* tokenId) override;
    uint16_t TransactionIdFromData(const uint8_t* data, uint32_t length, char* output,
                                   uint32_t* outputLength) override;
    std::string AddressToType(const std::string& address, uint8_t type, const std::string& extra) const override;
    uint8_t AddressType(const std::string& address) const override;
    // Keccak-256 (original padding 0x01, not SHA3-256's 0x06).
    void Hash(const uint8_t* data, size_t length, uint8_t* output, size_t capacity) const override;
    uint16_t GenerateUnsignedTransaction(const char* sourceAddress, std::vector<uint8_t>* output,
                                         generateTransactionParameters* parameters,
                                         const std::vector<uint8_t>& tokenData) override;
    // 40 characters upper-cased, "0x" dropped; the digits are not checked.
    std::string NormalizedAddress(const std::string& address) const override;
    bool DecodeTransaction(const uint8_t* data, uint32_t length, bool isSigned, transactionDataS* output) override;

    // Slots the EVM family adds behind Currency's, in their order.
    // 40 hexadecimal digits of the contract that moves funds to a paired chain.
    virtual std::string BridgeContractAddress() const;
    // walletTypeE of the paired chain; 0xFFFFFFFF when there is none.
    virtual uint32_t BridgeWalletType() const;
    // Paired-chain address text -> its 20 bytes as 40 hexadecimal digits.
    virtual std::string BridgeAddressToHex(const std::string& address) const;
    // 40 hexadecimal digits -> paired-chain address text.
    virtual std::string HexToBridgeAddress(const std::string& hex) const;
    // Whether transactions carry the chain id (EIP-155).
    virtual bool UsesChainIdSigning() const;
    // EIP-55 text of the address bytes, no "0x".
    virtual std::string ChecksumAddress(const std::vector<uint8_t>& address) const;
    virtual std::vector<uint32_t> SupportedCalls() const;
    // 64 bytes of an uncompressed secp256k1 point (no 0x04) -> address text.
    virtual std::string AddressFromPublicKey(const std::vector<uint8_t>& publicKey, bool checksum) const;

    // Builds the ABI call data of a token call and rewrites the request's
    // destination, amount and call data; a status word. Needs no EVM object:
    // Tron's TRC-20 calls use it too.
    static uint16_t EncodeContractCall(const ContractCallRequest& request, std::vector<uint8_t>* callData,
                                       std::string* contract);
    // Reads the call data into the call, its arguments and (for a token call)
    // the recipient and amount; `transaction->contract` and `->value` are read.
    // Returns the call it stores.
    static int32_t DecodeCall(const std::vector<uint8_t>& data, EvmTransaction* transaction);
    // Reads an unsigned (with its trailer records) or signed transaction.
    bool ReadTransaction(const uint8_t* data, uint32_t length, bool isSigned, EvmTransaction* transaction) const;
    // Describes what was read; false when the token data contradicts it.
    bool SummarizeTransaction(const EvmTransaction& transaction, const uint256_t& multiplier, const char* tokenId,
                              parsedTransactionS* summary) const;

protected:
    // The EVM address rule: 40 hexadecimal digits (optionally behind "0x"),
    // EIP-55 checked when the case is mixed; the digits as received, or empty.
    std::string CheckedHexAddress(const char* address) const;
    // EIP-55 case rule over lower-case hexadecimal text (first 40 characters).
    std::string ApplyChecksumCase(const std::string& lowerHex) const;

    const uint64_t chainId_;
};
