// Crypto.org: addresses, the SignDoc build, the reading of SignDoc and TxRaw,
// transaction ids.
#include "devicelib/currency/CurrencyCryptoOrg.h"

#include <cstring>
#include <new>

#include "devicelib/currency/Bech32.h"
#include "devicelib/currency/CurrencyPolkadot.h" // CheckExchange, shared by the account chains
#include "shared/hash/Hashes.h"

namespace {

constexpr size_t kPublicKeyLength = 33;
constexpr size_t kKeyHashLength = 20;
constexpr size_t kUnsignedPadding = 64; // zero bytes behind the SignDoc
constexpr uint32_t kIdTextLength = 65;
constexpr uint32_t kEstimatedSize = 512;

std::string FixedText(const char* text, size_t capacity) { return std::string(text, strnlen(text, capacity)); }

} // namespace

CurrencyCryptoOrg::CurrencyCryptoOrg(bool testNetwork) : Currency(testNetwork, testNetwork ? "CRO-T" : "CRO", true) {}

std::string CurrencyCryptoOrg::AddressPrefix() const { return testNetwork_ ? "tcro" : "cro"; }

std::string CurrencyCryptoOrg::Denomination() const { return testNetwork_ ? "basetcro" : "basecro"; }

std::vector<uint8_t> CurrencyCryptoOrg::WalletAddressTypes() const { return {AT_B32}; }

uint32_t CurrencyCryptoOrg::TransactionSize(const sizeParametersS& parameters) const
{
    if (parameters.sizeResult)
        *parameters.sizeResult = kEstimatedSize;
    return kEstimatedSize;
}

std::string CurrencyCryptoOrg::AddressFromKey(const std::vector<uint8_t>& key) const
{
    if (key.size() == kKeyHashLength)
        return EncodeBech32Address(AddressPrefix(), key);
    if (key.size() != kPublicKeyLength)
        return {};
    uint8_t sha[32];
    uint8_t hash[kKeyHashLength];
    TSHash::Sha256(key.data(), key.size(), sha);
    TSHash::Ripemd160(sha, sizeof sha, hash);
    return EncodeBech32Address(AddressPrefix(), std::span<const uint8_t>(hash, sizeof hash));
}

uint8_t CurrencyCryptoOrg::AddressType(const std::string& address) const
{
    if (TSTools::Base64Decode(address).size() == kPublicKeyLength)
        return AT_Base;
    const bech32DecodeS decoded = Bech32Decode(address);
    if (decoded.encoding == BECH32_NONE)
        return AT_errType;
    std::vector<uint8_t> bytes;
    if (!ConvertBits(5, 8, false, &bytes, decoded.data))
        return AT_errType;
    return decoded.hrp == AddressPrefix() ? AT_B32 : AT_errType;
}

std::string CurrencyCryptoOrg::ValidatedAddress(const char* address) const
{
    if (!address)
        return {};
    const std::string text(address);
    return AddressType(text) == AT_errType ? std::string() : text;
}

std::string CurrencyCryptoOrg::AddressToType(const std::string& address, uint8_t type, const std::string&) const
{
    const uint8_t current = AddressType(address);
    if (current == type)
        return address;
    if (current == AT_Base && type == AT_B32)
        return AddressFromKey(TSTools::Base64Decode(address));
    return {};
}

uint16_t CurrencyCryptoOrg::GenerateUnsignedTransaction(const char* sourceAddress, std::vector<uint8_t>* output,
                                                        generateTransactionParameters* parameters,
                                                        const std::vector<uint8_t>&)
{
    if (!output || !parameters || !sourceAddress)
        return EC_WRONG_PARAMETER_VALUE;
    const std::vector<uint8_t> publicKey = TSTools::Base64Decode(std::string(sourceAddress));
    if (publicKey.size() != kPublicKeyLength)
        return EC_WRONG_PARAMETER_VALUE;
    const cryptoOrgParametersS& request = parameters->cryptoOrg;
    const std::string destination = FixedText(request.destination.address, sizeof request.destination.address);
    // Funds sent to anything but an account address of this network would
    // be refused by the chain at best.
    if (AddressType(destination) != AT_B32)
        return EC_WRONG_PARAMETER_VALUE;

    CryptoOrgTransaction transaction;
    transaction.destination = destination;
    transaction.denomination = FixedText(request.currencyAddress, sizeof request.currencyAddress);
    if (transaction.denomination.empty())
        transaction.denomination = Denomination();
    transaction.amount = AmountFromWords(request.destination.amount);
    transaction.accountNumber = request.accountNumber;
    transaction.sequence = request.nonce;
    transaction.memo = request.memo ? request.memo : "";
    transaction.chainId = request.chainId ? request.chainId : "";
    transaction.timeoutHeight = request.timeOutBlock;
    transaction.feeAmount = request.gasPrice;
    transaction.gasLimit = request.gasLimit;
    transaction.publicKey = publicKey;

    output->clear();
    *output = EncodeCryptoOrgTransaction(transaction, true);
    output->insert(output->end(), kUnsignedPadding, 0x00);
    return EC_NO_ERROR;
}

uint32_t CurrencyCryptoOrg::ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed,
                                             bool isSigned, const exchangeSigInfoS* exchange,
                                             const uint256_t& multiplier, const char*)
{
    if (parsed) {
        parsed->valid = 0;
        parsed->fee = UINT64_MAX;
    }
    if (!data)
        return 0;
    try {
        const std::optional<CryptoOrgTransaction> transaction = ParseCryptoOrgTransaction(data, length, isSigned);
        if (!transaction)
            return 0;
        transactionEntryS output;
        output.address = transaction->destination;
        output.amount = transaction->amount;
        output.operation = transaction->denomination == Denomination() ? "CRO" : transaction->denomination;
        output.memo = transaction->memo;
        output.addressType = AT_errType;

        parsedTransactionS record;
        record.entries.push_back(std::move(output));
        record.multiplier = uint256_t(0u);
        record.fee = transaction->feeAmount;
        record.feePrice = 1;
        record.size = transaction->parsedLength;
        record.currencyName = name_;
        record.valid = 1;
        if (!CurrencyPolkadot::CheckExchange(*this, exchange, multiplier, record))
            return 0;
        const uint32_t answer = transaction->parsedLength + (isSigned ? 0 : static_cast<uint32_t>(kUnsignedPadding));
        if (parsed)
            *parsed = std::move(record);
        return answer;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

uint16_t CurrencyCryptoOrg::TransactionIdFromData(const uint8_t* data, uint32_t length, char* output,
                                                  uint32_t* outputLength)
{
    if (!outputLength)
        return EC_WRONG_PARAMETER_VALUE;
    const uint32_t capacity = *outputLength;
    *outputLength = kIdTextLength;
    if (capacity < kIdTextLength)
        return EC_WRONG_LENGTH;
    if (!output || (!data && length > 0))
        return EC_WRONG_PARAMETER_VALUE;
    uint8_t digest[32];
    TSHash::Sha256(data, length, digest);
    for (size_t i = 0; i < sizeof digest; ++i) {
        const uint16_t pair = TSTools::MakeHex(digest[i], false);
        output[2 * i] = static_cast<char>(pair & 0xff);
        output[2 * i + 1] = static_cast<char>(pair >> 8);
    }
    output[64] = '\0';
    return EC_NO_ERROR;
}
