// CurrencyBitCoin: the unsigned transaction the device signs.
//
// Layout (integers little-endian, counts and lengths as compact sizes):
//   prefix, when the coins carry their previous transactions:
//     0xFEED0001, length of prefix and body (padding not counted), N,
//     N x (4-byte output index, the previous transaction as the explorer gave it)
//   body: version 1, inputs (outpoint, script of the spent coin's kind,
//     sequence), outputs (amount, script), lock time 0
//   signature-hash type, 0xFEED0002, one 4-byte address kind per output
//   zero bytes up to the size budget.

#include <algorithm>
#include <cstring>
#include <exception>

#include "devicelib/currency/CurrencyBitCoin.h"

namespace {

constexpr uint32_t kPrefixMagic = 0xFEED0001;
constexpr uint32_t kTrailerMagic = 0xFEED0002;
constexpr size_t kPrefixLengthAt = 4;

void AppendU32(std::vector<uint8_t>* out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out->push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void AppendU64(std::vector<uint8_t>* out, uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        out->push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void AppendScript(std::vector<uint8_t>* out, const std::vector<uint8_t>& script)
{
    TSTools::AppendVarInt(out, script.size());
    out->insert(out->end(), script.begin(), script.end());
}

// A transaction id in display order (hexadecimal) to its internal order: the
// first pair of digits becomes the last byte. An invalid digit counts as 0 and
// a short text leaves the leading bytes zero; more than 64 digits fail.
bool InternalId(const std::string& text, uint8_t id[32])
{
    std::memset(id, 0, 32);
    if (text.size() > 64)
        return false;
    auto nibble = [](char c) -> uint8_t {
        if (c >= '0' && c <= '9')
            return static_cast<uint8_t>(c - '0');
        if (c >= 'a' && c <= 'f')
            return static_cast<uint8_t>(c - 'a' + 10);
        if (c >= 'A' && c <= 'F')
            return static_cast<uint8_t>(c - 'A' + 10);
        return 0;
    };
    for (size_t pair = 0; 2 * pair < text.size(); ++pair) {
        const uint8_t high = nibble(text[2 * pair]);
        const uint8_t low = 2 * pair + 1 < text.size() ? nibble(text[2 * pair + 1]) : 0;
        id[31 - pair] = static_cast<uint8_t>(high << 4 | low);
    }
    return true;
}

} // namespace

uint16_t CurrencyBitCoin::GenerateUtxoTransaction(const char* sourceAddress, std::vector<uint8_t>* output,
                                                  const std::vector<destinationS>& destinations,
                                                  const std::vector<unspentOutputS>& unspentOutputs)
{
    if (destinations.empty() || !output)
        return EC_WRONG_PARAMETER_VALUE;
    try {
        const uint32_t version = 1;
        const uint32_t lockTime = 0;
        const uint32_t signatureHashType = SignatureHashType();
        const uint32_t sequence = SignalsReplaceByFee() ? 0xFFFFFFFD : 0xFFFFFFFF;

        // Every input spends a coin of the wallet's own key: its script is
        // formed from the source address's hash, in the form of the coin's kind.
        const std::string source = sourceAddress ? sourceAddress : "";
        const std::vector<uint8_t> sourceHash = AddressHash(source, AddressType(source));
        struct InputS {
            uint8_t id[32];
            uint32_t index;
            std::vector<uint8_t> script;
        };
        std::vector<InputS> inputs;
        size_t withPrevious = 0;
        uint64_t previousLength = 0;
        for (const unspentOutputS& coin : unspentOutputs) {
            InputS input{};
            if (!InternalId(coin.txId, input.id))
                return EC_WRONG_DATA;
            input.index = coin.outputIndex;
            switch (coin.addressType) {
            case AT_PKH:
                if (sourceHash.size() != 20)
                    return EC_WRONG_DATA;
                input.script = {0x76, 0xA9, 0x14};
                input.script.insert(input.script.end(), sourceHash.begin(), sourceHash.end());
                input.script.insert(input.script.end(), {0x88, 0xAC});
                break;
            case AT_PSH:
                if (sourceHash.size() != 20)
                    return EC_WRONG_DATA;
                input.script = {0x00, 0x14};
                input.script.insert(input.script.end(), sourceHash.begin(), sourceHash.end());
                break;
            case AT_P2WPKH:
                if (sourceHash.size() != 20 && sourceHash.size() != 32)
                    return EC_WRONG_DATA;
                input.script = {0x00, 0x00, static_cast<uint8_t>(sourceHash.size())};
                input.script.insert(input.script.end(), sourceHash.begin(), sourceHash.end());
                break;
            default:
                return EC_WRONG_DATA;
            }
            if (!coin.script.empty()) {
                ++withPrevious;
                previousLength += coin.script.size();
            }
            inputs.push_back(std::move(input));
        }
        if (withPrevious != 0 && withPrevious != unspentOutputs.size())
            return EC_WRONG_DATA;

        const std::vector<uint8_t> allowed = DestinationAddressTypes();
        std::vector<std::vector<uint8_t>> scripts;
        std::vector<uint8_t> kinds;
        for (const destinationS& destination : destinations) {
            const uint8_t kind = AddressType(destination.address);
            if (kind == AT_errType || std::find(allowed.begin(), allowed.end(), kind) == allowed.end())
                return EC_WRONG_DATA;
            const std::vector<uint8_t> hash = AddressHash(destination.address, kind);
            std::vector<uint8_t> script;
            switch (kind) {
            case AT_PKH:
            case AT_BCHPKH:
                if (hash.size() < 20)
                    return EC_WRONG_DATA;
                script = {0x76, 0xA9, 0x14};
                script.insert(script.end(), hash.begin(), hash.begin() + 20);
                script.insert(script.end(), {0x88, 0xAC});
                break;
            case AT_PSH:
            case AT_BCHPSH:
                if (hash.size() != 20)
                    return EC_WRONG_DATA;
                script = {0xA9, 0x14};
                script.insert(script.end(), hash.begin(), hash.end());
                script.push_back(0x87);
                break;
            case AT_P2WPKH:
            case AT_P2WSH:
                if (hash.size() != 20 && hash.size() != 32)
                    return EC_WRONG_DATA;
                script = {0x00, static_cast<uint8_t>(hash.size())};
                script.insert(script.end(), hash.begin(), hash.end());
                break;
            case 6:
                if (hash.size() != 32)
                    return EC_WRONG_DATA;
                script = {0x51, 0x20};
                script.insert(script.end(), hash.begin(), hash.end());
                break;
            default:
                return EC_WRONG_DATA;
            }
            scripts.push_back(std::move(script));
            kinds.push_back(kind);
        }

        if (inputs.size() > UINT32_MAX || destinations.size() > UINT32_MAX)
            return EC_WRONG_DATA;
        sizeParametersS size{};
        size.inputCount = static_cast<uint32_t>(inputs.size());
        size.outputCount = static_cast<uint32_t>(destinations.size());
        size.sizeFlag = 1;
        const uint32_t estimate = TransactionSize(size);
        if (estimate == 0)
            return EC_WRONG_DATA;

        output->clear();
        uint64_t budget = estimate;
        if (withPrevious != 0) {
            budget += previousLength + 48 * static_cast<uint64_t>(inputs.size());
            if (budget > UINT32_MAX)
                return EC_WRONG_DATA;
            AppendU32(output, kPrefixMagic);
            AppendU32(output, static_cast<uint32_t>(budget)); // replaced by the length below
            AppendU32(output, static_cast<uint32_t>(unspentOutputs.size()));
            for (const unspentOutputS& coin : unspentOutputs) {
                AppendU32(output, coin.outputIndex);
                output->insert(output->end(), coin.script.begin(), coin.script.end());
            }
        }

        try {
            AppendU32(output, version);
            TSTools::AppendVarInt(output, inputs.size());
            for (const InputS& input : inputs) {
                output->insert(output->end(), input.id, input.id + 32);
                AppendU32(output, input.index);
                AppendScript(output, input.script);
                AppendU32(output, sequence);
            }
            TSTools::AppendVarInt(output, destinations.size());
            for (size_t i = 0; i < destinations.size(); ++i) {
                AppendU64(output, static_cast<uint64_t>(destinations[i].amount));
                AppendScript(output, scripts[i]);
            }
            AppendU32(output, lockTime);
            AppendU32(output, signatureHashType);
            AppendU32(output, kTrailerMagic);
            for (uint8_t kind : kinds)
                AppendU32(output, kind);
        } catch (const std::exception&) {
            return EC_WRONG_PARAMETER_VALUE;
        }

        if (output->size() > budget)
            return EC_WRONG_DATA;
        if (withPrevious != 0) {
            const uint32_t length = static_cast<uint32_t>(output->size());
            for (size_t i = 0; i < 4; ++i)
                (*output)[kPrefixLengthAt + i] = static_cast<uint8_t>(length >> (8 * i));
        }

        // The bytes must read back as what was asked for.
        parsedTransactionS parsed;
        if (ParseTransaction(output->data(), static_cast<uint32_t>(output->size()), &parsed, false, nullptr,
                             uint256_t(kAmountMultiplier), nullptr)
            == 0)
            return EC_INTEGRITY_ERROR;
        output->resize(static_cast<size_t>(budget), 0);
        if (parsed.entries.size() != destinations.size())
            return EC_INTEGRITY_ERROR;
        for (size_t i = 0; i < destinations.size(); ++i) {
            if (!SameAddress(destinations[i].address, parsed.entries[i].address)
                || destinations[i].amount != parsed.entries[i].amount)
                return EC_INTEGRITY_ERROR;
        }
        return EC_NO_ERROR;
    } catch (const std::exception&) {
        return EC_WRONG_PARAMETER_VALUE;
    }
}
