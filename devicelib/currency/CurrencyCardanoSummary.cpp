// CurrencyCardano: reading a transaction back for the signing check, its
// id, and the estimate of its signed size.
#include "devicelib/currency/CurrencyCardano.h"

#include <algorithm>
#include <new>

#include "devicelib/currency/Bech32.h"
#include "devicelib/currency/ExchangeInfo.h"
#include "devicelib/currency/primitives/Blake2b.h"

namespace {

constexpr size_t kKeyHashLength = 28;
constexpr uint32_t kIdCapacity = 65; // 64 hexadecimal digits and a NUL
constexpr uint64_t kLovelacePerAda = 1000000;
// The deposit the summary shows for a registration or a deregistration.
constexpr uint64_t kShownDeposit = 2000000;
// Room for the witnesses and the rest of the signed form beyond the estimate.
constexpr uint64_t kSignedAllowance = 584;

// Sizes of the signed-size estimate, in bytes.
constexpr uint64_t kSizeBase = 33;
constexpr uint64_t kSizePerInput = 40;
constexpr uint64_t kSizeRegistration = 36;
constexpr uint64_t kSizeDelegation = 66;
constexpr uint64_t kSizeWithdrawal = 38;
constexpr uint64_t kSizeVoteDelegation = 66;
constexpr uint64_t kSizeSharedCredential = 2;
constexpr uint64_t kSizeOutputBase = 69;
constexpr uint64_t kSizeOutputToken = 145;
constexpr uint64_t kSizeOutputOther = 99;
constexpr uint64_t kSizeWitnessByronMain = 138;
constexpr uint64_t kSizeWitnessByronTest = 145;
constexpr uint64_t kSizeWitnessShelley = 101;
constexpr uint64_t kSizeWitnessStake = 136;
constexpr uint64_t kSizeWitnessPlain = 35;

const std::string kDecimalsWarning = "Decimals setting for this custom token differs from the blockchain.";

std::string AdaText(uint64_t lovelace)
{
    return TSTools::stringFromAmount(uint256_t(lovelace), uint256_t(kLovelacePerAda), "");
}

// Strict decimal text: digits only and no wrap past 256 bits.
bool ReadDecimal(const std::string& text, uint256_t* value)
{
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    *value = uint256_t(text);
    const size_t first = std::min(text.find_first_not_of('0'), text.size() - 1);
    return value->str(10, 0) == text.substr(first);
}

} // namespace

std::optional<CardanoTokenInfoS> CurrencyCardano::ReadTokenInfo(const std::vector<uint8_t>& record)
{
    if (record.empty())
        return std::nullopt;
    signedBlobS blob{};
    blob.decimals = UINT32_MAX; // stays so when the record names no decimals
    if (!TSTools::DecodeBlob(record, &blob) || blob.tokenId.empty() || blob.tokenName.empty())
        return std::nullopt;
    CardanoTokenInfoS info;
    info.tokenId = std::move(blob.tokenId);
    info.name.assign(blob.tokenName.begin(), blob.tokenName.end());
    if (blob.decimals != UINT32_MAX)
        info.decimals = blob.decimals;
    return info;
}

std::optional<parsedTransactionS> CurrencyCardano::SummarizeCardanoTransaction(const CardanoTransaction& tx,
                                                                               const uint256_t& multiplier,
                                                                               const char* tokenId) const
{
    parsedTransactionS summary;
    summary.multiplier = multiplier;
    const std::optional<CardanoTokenInfoS> info = ReadTokenInfo(tx.tokenInfo);
    if (info && info->decimals) {
        const uint256_t fromInfo = TSTools::DecimalPlacesToMultiplier(*info->decimals);
        // Decimals beyond 256 bits give no multiplier; the caller's stays.
        if (fromInfo) {
            if (fromInfo != uint256_t(static_cast<uint64_t>(multiplier)))
                summary.decimalsWarnings.push_back(kDecimalsWarning);
            summary.multiplier = fromInfo;
        }
    }
    const std::string tokenName = info ? info->name : tokenId ? std::string(tokenId) : std::string();

    summary.fee = tx.fee;
    summary.feePrice = 1;
    summary.currencyName = Name();

    const uint32_t flags = tx.taskFlags;
    const std::vector<uint8_t>& keys = tx.keyHashData;
    if (flags & (DT_Register | DT_Unregister)) {
        if (keys.size() < kKeyHashLength)
            return std::nullopt;
        std::vector<uint8_t> reward{static_cast<uint8_t>(0xE0 | (testNetwork_ ? 0 : 1))};
        reward.insert(reward.end(), keys.begin(), keys.begin() + kKeyHashLength);
        const bool registration = flags & DT_Register;
        summary.detailLines.push_back(std::string(registration ? "Register address:\n" : "Unregister address:\n")
                                      + AddressText(reward));
        summary.detailLines.push_back(std::string(registration ? "Deposit" : "Return") + " (" + Name() + "):\n"
                                      + AdaText(kShownDeposit));
    }
    if (flags & DT_Delegate) {
        if (keys.size() < 2 * kKeyHashLength)
            return std::nullopt;
        summary.detailLines.push_back(
            "Delegate to pool "
            + EncodeBech32Address(AddressPrefix(kPrefixPool),
                                  std::span<const uint8_t>(keys.data() + kKeyHashLength, kKeyHashLength))
            + "\n");
    }
    if (flags & DT_DelegateRep) {
        if (tx.drepKind <= 1) {
            const size_t end = (flags & DT_Delegate) ? 3 * kKeyHashLength : 2 * kKeyHashLength;
            if (keys.size() < end)
                return std::nullopt;
            summary.detailLines.push_back(
                "Delegate to dRep "
                + EncodeBech32Address(AddressPrefix(kPrefixDrep),
                                      std::span<const uint8_t>(keys.data() + end - kKeyHashLength, kKeyHashLength))
                + "\n");
        } else if (tx.drepKind == 2) {
            summary.detailLines.push_back("Always abstain from voting\n");
        } else if (tx.drepKind == 3) {
            summary.detailLines.push_back("Always no confidence vote\n");
        }
    }
    if (flags & DT_Withdraw)
        summary.detailLines.push_back("Withdraw rewards (" + Name() + "):\n" + AdaText(tx.withdrawal));

    for (const CardanoOutput& output : tx.outputs) {
        const std::string address = AddressText(output.address);
        if (address.empty())
            return std::nullopt;
        if (!output.policyId.empty()) {
            transactionEntryS token;
            token.address = address;
            token.amount = uint256_t(output.tokenQuantity);
            token.operation = tokenName;
            if (token.operation.empty()) {
                token.operation = "Token " + TSTools::MakeHex(output.policyId, true) + ".";
                token.operation.append(output.assetName.begin(), output.assetName.end());
            }
            token.addressType = kEntryToken;
            summary.entries.push_back(std::move(token));
        }
        transactionEntryS ada;
        ada.address = address;
        ada.amount = uint256_t(output.lovelace);
        ada.operation = Name();
        ada.addressType = output.addressKind;
        summary.entries.push_back(std::move(ada));
    }
    summary.valid = 1;
    return summary;
}

bool CurrencyCardano::CheckExchangeOutput(const std::vector<transactionEntryS>& entries,
                                          const std::vector<std::string>& texts) const
{
    if (texts.empty())
        return true;
    // A checked exchange record always has all its texts; a shorter list
    // cannot be held against the outputs.
    if (texts.size() != kExchangeInfoTextCount)
        return false;
    const std::string deposit = NormalizedAddress(texts[0]);
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const transactionEntryS& e) {
        return NormalizedAddress(e.address) == deposit;
    });
    if (entry == entries.end())
        return false;
    uint256_t sent;
    return ReadDecimal(texts[8], &sent) && sent == entry->amount && texts[1] == entry->memo;
}

uint32_t CurrencyCardano::ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed,
                                           bool isSigned, const exchangeSigInfoS* exchange,
                                           const uint256_t& multiplier, const char* tokenId)
{
    if (parsed) {
        parsed->valid = 0;
        parsed->fee = UINT64_MAX;
    }
    try {
        const std::optional<CardanoTransaction> tx = ParseCardanoTransaction(data, length, isSigned);
        if (!tx)
            return 0;
        std::optional<parsedTransactionS> summary = SummarizeCardanoTransaction(*tx, multiplier, tokenId);
        if (!summary)
            return 0;
        std::vector<std::string> texts;
        if (!DecodeExchangeInfo(exchange, multiplier, &texts) || !CheckExchangeOutput(summary->entries, texts))
            return 0;

        std::vector<uint8_t> inputTypes, outputTypes;
        for (const CardanoInput& input : tx->inputs)
            inputTypes.push_back(input.addressType);
        for (const CardanoOutput& output : tx->outputs)
            outputTypes.push_back(output.addressKind);
        const sizeParametersS size{static_cast<uint32_t>(inputTypes.size()),
                                   static_cast<uint32_t>(outputTypes.size()),
                                   tx->taskFlags,
                                   1,
                                   inputTypes.data(),
                                   outputTypes.data(),
                                   nullptr};
        const uint64_t estimate = std::min<uint64_t>(
            uint64_t(TransactionSize(size)) + tx->tokenInfo.size() + kSignedAllowance, UINT32_MAX);
        summary->size = static_cast<uint32_t>(estimate);

        if (parsed) {
            // The information lines and the third number are the caller's own.
            std::vector<std::string> infoLines = std::move(parsed->infoLines);
            const int64_t third = parsed->maxPriorityFee;
            *parsed = std::move(*summary);
            parsed->infoLines = std::move(infoLines);
            parsed->maxPriorityFee = third;
        }
        return isSigned ? tx->parsedLength : static_cast<uint32_t>(estimate);
    } catch (const std::bad_alloc&) {
        if (parsed)
            parsed->valid = 0;
        return 0;
    }
}

uint16_t CurrencyCardano::TransactionIdFromData(const uint8_t* data, uint32_t length, char* output,
                                                uint32_t* outputLength)
{
    if (!outputLength)
        return EC_WRONG_LENGTH;
    const uint32_t capacity = *outputLength;
    *outputLength = kIdCapacity;
    if (capacity < kIdCapacity || !output)
        return EC_WRONG_LENGTH;
    try {
        const std::optional<CardanoTransaction> tx = ParseCardanoTransaction(data, length, true);
        if (!tx)
            return EC_WRONG_CHECKSUM;
        // The id is the hash of the body bytes as they were signed, never of
        // a re-encoding.
        std::vector<uint8_t> digest(32);
        if (Blake2b(tx->bodyBytes.data(), static_cast<uint32_t>(tx->bodyBytes.size()), digest.data(), digest.size())
            != 0)
            return EC_WRONG_CHECKSUM;
        const std::string hex = TSTools::MakeHex(digest, false);
        std::copy(hex.begin(), hex.end(), output);
        output[hex.size()] = '\0';
        return EC_NO_ERROR;
    } catch (const std::bad_alloc&) {
        return EC_INSUFFICIENT_MEMORY;
    }
}

uint32_t CurrencyCardano::TransactionSize(const sizeParametersS& parameters) const
{
    bool shelley = false;
    bool byron = false;
    if (parameters.inputCount > 0) {
        if (!parameters.inputTypes) {
            shelley = byron = true;
        } else {
            for (uint32_t i = 0; i < parameters.inputCount; ++i) {
                const uint8_t type = parameters.inputTypes[i];
                if (type == kAddressBase || type == kEntryToken) {
                    shelley = true;
                } else if (type == kAddressByron) {
                    byron = true;
                } else {
                    shelley = byron = true;
                    break;
                }
            }
        }
    }

    uint64_t outputs = 0;
    for (uint32_t i = 0; i < parameters.outputCount; ++i) {
        const uint8_t type = parameters.outputTypes ? parameters.outputTypes[i] : uint8_t(AT_errType);
        outputs += type == kAddressBase ? kSizeOutputBase : type == kEntryToken ? kSizeOutputToken : kSizeOutputOther;
    }

    const uint32_t flags = parameters.delegation;
    const bool registration = flags & (DT_Register | DT_Unregister);
    uint64_t size = kSizeBase + kSizePerInput * uint64_t(parameters.inputCount) + outputs;
    if (registration)
        size += kSizeRegistration;
    if (flags & DT_Delegate)
        size += kSizeDelegation;
    if (flags & DT_Withdraw)
        size += kSizeWithdrawal;
    if (flags & DT_DelegateRep)
        size += kSizeVoteDelegation;
    // Registration and delegation share one credential's worth of bytes.
    if ((flags & DT_Delegate) && registration)
        size -= kSizeSharedCredential;

    if (parameters.sizeFlag == 1) {
        if (byron)
            size += testNetwork_ ? kSizeWitnessByronTest : kSizeWitnessByronMain;
        if (shelley)
            size += kSizeWitnessShelley;
        size += (flags & (DT_Unregister | DT_Delegate | DT_Withdraw | DT_DelegateRep)) ? kSizeWitnessStake
                                                                                         : kSizeWitnessPlain;
    }
    const uint32_t result = static_cast<uint32_t>(std::min<uint64_t>(size, UINT32_MAX));
    if (parameters.sizeResult)
        *parameters.sizeResult = result;
    return result;
}
