// CurrencyCardano: building the unsigned transaction the device signs, and
// the native token of a destination.
#include "devicelib/currency/CurrencyCardano.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr size_t kKeyHashLength = 28;
constexpr size_t kRewardAddressLength = 1 + kKeyHashLength;
// The lovelace that ride beside a native token in its output.
constexpr uint64_t kTokenOutputLovelace = 1600000;
constexpr uint32_t kTokenInfoTag = 0xFEED0002;

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

} // namespace

std::optional<CardanoTokenS> ParseCardanoTokenId(const std::string& text, const uint256_t& amount)
{
    const size_t start = text.size() >= 2 && text[0] == '0' && text[1] == 'x' ? 2 : 0;
    const size_t digits = text.size() - start;
    if (digits < 2 * kKeyHashLength || digits % 2 != 0)
        return std::nullopt;
    if (!std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), IsHexDigit))
        return std::nullopt;
    const std::vector<uint8_t> bytes = TSTools::DecodeHex(text.substr(start));
    if (bytes.size() < kKeyHashLength)
        return std::nullopt;
    CardanoTokenS token;
    token.policyId.assign(bytes.begin(), bytes.begin() + kKeyHashLength);
    // A policy id is the hash of a minting script; all zeros is a text that
    // was never filled in, and tokens sent there would be lost.
    if (std::all_of(token.policyId.begin(), token.policyId.end(), [](uint8_t b) { return b == 0; }))
        return std::nullopt;
    token.assetName.assign(bytes.begin() + kKeyHashLength, bytes.end());
    token.quantity = static_cast<uint64_t>(amount);
    return token;
}

uint16_t CurrencyCardano::GenerateCardanoTransaction(const std::string& source, std::vector<uint8_t>* output,
                                                     const std::vector<transactionEntryS>& destinations,
                                                     const std::vector<unspentOutputS>& unspent,
                                                     const cardanoParametersS& parameters,
                                                     const std::vector<uint8_t>& tokenInfo)
{
    const uint32_t flags = parameters.delegation;
    if (!output || unspent.empty() || (destinations.empty() && flags == 0) || unspent.size() > UINT32_MAX
        || destinations.size() > UINT32_MAX)
        return EC_WRONG_PARAMETER_VALUE;
    // One certificate can either register or deregister; with both asked
    // for, the deposit would be counted both ways and only a registration
    // written.
    if ((flags & DT_Register) && (flags & DT_Unregister))
        return EC_WRONG_PARAMETER_VALUE;

    try {
        CardanoTransaction tx;
        uint256_t balance = uint256_0;
        for (const unspentOutputS& coin : unspent) {
            CardanoInput input;
            // A text that is not 32 bytes of hexadecimal is written as it
            // decodes; the read-back below refuses it.
            input.hash = TSTools::DecodeHex(coin.txId);
            input.index = coin.outputIndex;
            input.amount = static_cast<uint64_t>(coin.amount);
            input.addressType = AddressType(coin.address);
            tx.inputs.push_back(std::move(input));
            balance += coin.amount;
        }

        for (const transactionEntryS& destination : destinations) {
            // Lovelace and token quantities are u64 on the chain: a larger
            // amount is refused rather than cut to its low 64 bits, which
            // the balance below would then count as asked for.
            if (destination.amount > uint256_t(UINT64_MAX))
                return EC_WRONG_DATA;
            CardanoOutput out;
            out.addressKind = DecodeAddress(destination.address, &out.address);
            if (out.addressKind != kAddressByron && out.addressKind != kAddressBase
                && out.addressKind != kAddressEnterprise)
                return EC_WRONG_DATA;
            const std::optional<CardanoTokenS> token = ParseCardanoTokenId(destination.operation, destination.amount);
            if (token) {
                out.policyId = token->policyId;
                out.assetName = token->assetName;
                out.tokenQuantity = token->quantity;
                out.lovelace = kTokenOutputLovelace;
            } else if (!destination.operation.empty()) {
                // A token named by a text that is no token id: paying its
                // quantity in lovelace instead would send something else.
                return EC_WRONG_DATA;
            } else {
                out.lovelace = static_cast<uint64_t>(destination.amount);
            }
            balance -= uint256_t(out.lovelace);
            tx.outputs.push_back(std::move(out));
        }

        if (flags & DT_Register)
            balance -= uint256_t(parameters.deposit);
        if (flags & DT_Unregister)
            balance += uint256_t(parameters.deposit);
        if (flags & DT_Withdraw)
            balance += uint256_t(parameters.withdrawAmount);
        // No change is made here: what is left over must be exactly the fee.
        // Outputs above the inputs wrap round and fail the same test.
        if (balance != uint256_t(parameters.fee))
            return EC_WRONG_DATA;

        tx.fee = parameters.fee;
        tx.timeToLive = parameters.ttl;
        tx.taskFlags = flags;
        tx.withdrawal = parameters.withdrawAmount;

        if (flags != 0) {
            std::vector<uint8_t> reward;
            DecodeAddress(AddressToType(source, kAddressReward, {}), &reward);
            if (reward.size() != kRewardAddressLength)
                return EC_WRONG_PARAMETER_VALUE;
            tx.keyHashData.assign(reward.begin() + 1, reward.end());
            if (flags & DT_Delegate)
                tx.keyHashData.insert(tx.keyHashData.end(), std::begin(parameters.poolHash),
                                      std::end(parameters.poolHash));
            if (flags & DT_DelegateRep) {
                tx.drepKind = parameters.delegatedRep[0];
                if (tx.drepKind <= 1)
                    tx.keyHashData.insert(tx.keyHashData.end(), std::begin(parameters.delegatedRep) + 1,
                                          std::end(parameters.delegatedRep));
            }
        }

        *output = EncodeCardanoTransaction(tx, true);
        if (output->empty())
            return EC_WRONG_DATA;
        TSTools::AppendBlob(tokenInfo, *output, kTokenInfoTag);
        if (output->size() > UINT32_MAX)
            return EC_WRONG_DATA;

        const std::string tokenId(parameters.currencyTicker,
                                  strnlen(parameters.currencyTicker, sizeof parameters.currencyTicker));
        const uint32_t estimate = ParseTransaction(output->data(), static_cast<uint32_t>(output->size()), nullptr,
                                                   false, nullptr, uint256_t(parameters.multiplier), tokenId.c_str());
        if (estimate == 0)
            return EC_INTEGRITY_ERROR;
        // The device is handed room for the signed form; an estimate below
        // the encoding never cuts it.
        if (estimate > output->size())
            output->resize(estimate, 0);
        return EC_NO_ERROR;
    } catch (const std::bad_alloc&) {
        return EC_INSUFFICIENT_MEMORY;
    }
}
