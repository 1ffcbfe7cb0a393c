// Polkadot: SS58 addresses, the transfer build, the read-back of both
// extrinsic forms, transaction ids and size estimates.
#include "devicelib/currency/CurrencyPolkadot.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "devicelib/currency/ExchangeInfo.h"
#include "devicelib/currency/primitives/Blake2b.h"

namespace {

constexpr char kSs58Context[] = "SS58PRE";
constexpr size_t kKeyLength = 32;
constexpr size_t kSs58Length = 1 + kKeyLength + 2; // prefix, key, checksum
constexpr size_t kUnsignedPadding = 32;           // zero bytes behind the unsigned transaction
constexpr uint32_t kIdTextLength = 65;            // 64 hexadecimal digits and a NUL

// BLAKE2b-512 over "SS58PRE", the prefix byte and the key (the SS58 checksum
// preimage); the first two digest bytes are the checksum.
void Ss58Checksum(const uint8_t* prefixAndKey, uint8_t checksum[2])
{
    Blake2bState state;
    uint8_t digest[64];
    Blake2bInit(&state, sizeof digest);
    Blake2bUpdate(&state, kSs58Context, sizeof kSs58Context - 1);
    Blake2bUpdate(&state, prefixAndKey, 1 + kKeyLength);
    Blake2bFinal(&state, digest, sizeof digest);
    checksum[0] = digest[0];
    checksum[1] = digest[1];
}

std::string FixedText(const char* text, size_t capacity)
{
    return std::string(text, strnlen(text, capacity));
}

// The chain information of the blob that lies right behind the payload, and
// the extrinsic read with its layout. The payload's own length is not known
// before its layout is, so every marker is tried; only a blob that verifies
// and whose layout makes the payload end exactly at that marker is taken.
bool ReadWithEmbeddedChainInfo(const uint8_t* data, size_t length, bool isSigned, dotChainInfoS* info,
                               dotExtrinsicS* extrinsic)
{
    const uint8_t marker[4] = {0x01, 0x00, 0xED, 0xFE};
    for (size_t q = 1; q + 5 <= length; ++q) {
        if (std::memcmp(data + q, marker, 4) != 0)
            continue;
        const uint8_t* p = data + q + 4;
        const uint8_t* end = data + length;
        uint256_t blobLength;
        if (!PolkadotDetail::ReadCompact(&p, end, 4, true, &blobLength)
            || blobLength > uint256_t(static_cast<uint64_t>(end - p)))
            continue;
        const std::vector<uint8_t> blob(p, p + static_cast<size_t>(blobLength));
        dotChainInfoS candidate = CurrencyPolkadot::ReadChainInfo(blob);
        if (candidate.calls.empty())
            continue;
        dotExtrinsicS ex;
        if (!CurrencyPolkadot::ReadExtrinsic(data, length, isSigned, candidate, &ex) || ex.payloadLength != q)
            continue;
        *info = std::move(candidate);
        *extrinsic = std::move(ex);
        return true;
    }
    return false;
}

} // namespace

CurrencyPolkadot::CurrencyPolkadot(bool testNetwork) : CurrencyPolkadot(testNetwork, testNetwork ? "WST-T" : "DOT") {}

CurrencyPolkadot::CurrencyPolkadot(bool testNetwork, const std::string& name) : Currency(testNetwork, name, true) {}

uint8_t CurrencyPolkadot::SS58Prefix() const { return testNetwork_ ? 42 : 0; }

std::vector<uint8_t> CurrencyPolkadot::DecodeAddress(const std::string& address) const
{
    std::vector<uint8_t> decoded;
    if (!TSTools::DecodeBase58(address, &decoded, B58_bitcoin) || decoded.size() != kSs58Length
        || decoded[0] != SS58Prefix())
        return {};
    uint8_t checksum[2];
    Ss58Checksum(decoded.data(), checksum);
    if (checksum[0] != decoded[33] || checksum[1] != decoded[34])
        return {};
    return std::vector<uint8_t>(decoded.begin() + 1, decoded.begin() + 1 + kKeyLength);
}

std::string CurrencyPolkadot::AddressFromPublicKey(const std::vector<uint8_t>& publicKey) const
{
    if (publicKey.size() != kKeyLength)
        return {};
    std::vector<uint8_t> raw{SS58Prefix()};
    raw.insert(raw.end(), publicKey.begin(), publicKey.end());
    uint8_t checksum[2];
    Ss58Checksum(raw.data(), checksum);
    raw.push_back(checksum[0]);
    raw.push_back(checksum[1]);
    return TSTools::EncodeBase58(raw, B58_bitcoin);
}

std::string CurrencyPolkadot::ValidatedAddress(const char* address) const
{
    if (!address)
        return {};
    try {
        const std::string text(address);
        return DecodeAddress(text).empty() ? std::string() : text;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::string CurrencyPolkadot::NormalizedAddress(const std::string& address) const
{
    return DecodeAddress(address).empty() ? std::string() : address;
}

std::string CurrencyPolkadot::AddressToType(const std::string& address, uint8_t type, const std::string&) const
{
    return type == AT_PKH ? NormalizedAddress(address) : std::string();
}

uint8_t CurrencyPolkadot::AddressType(const std::string& address) const
{
    return DecodeAddress(address).empty() ? AT_errType : AT_PKH;
}

void CurrencyPolkadot::Hash(const uint8_t* data, size_t length, uint8_t* output, size_t capacity) const
{
    if (!output || capacity < 1 || capacity > 64 || (!data && length > 0))
        return;
    Blake2bState state;
    Blake2bInit(&state, capacity);
    Blake2bUpdate(&state, data, length);
    Blake2bFinal(&state, output, capacity);
}

uint16_t CurrencyPolkadot::TransactionIdFromData(const uint8_t* data, uint32_t length, char* output,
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
    Hash(data, length, digest, sizeof digest);
    for (size_t i = 0; i < sizeof digest; ++i) {
        const uint16_t pair = TSTools::MakeHex(digest[i], false);
        output[2 * i] = static_cast<char>(pair & 0xff);
        output[2 * i + 1] = static_cast<char>(pair >> 8);
    }
    output[64] = '\0';
    return EC_NO_ERROR;
}

uint32_t CurrencyPolkadot::EstimatedSize(uint64_t nonce, uint64_t tip, uint64_t amount) const
{
    const uint32_t kusama = name_ == "KSM" ? 1 : 0;
    return static_cast<uint32_t>(138 + kusama + PolkadotDetail::CompactLength(nonce)
                                 + PolkadotDetail::CompactLength(tip) + PolkadotDetail::CompactLength(amount));
}

uint32_t CurrencyPolkadot::TransactionSize(const sizeParametersS& parameters) const
{
    const uint32_t size = EstimatedSize(0, 0, 0);
    if (parameters.sizeResult)
        *parameters.sizeResult = size;
    return size;
}

std::vector<uint8_t> CurrencyPolkadot::BuildCall(const dotChainInfoS& chainInfo,
                                                 const generateTransactionParameters& parameters) const
{
    const polkadotParametersS& request = parameters.polkadot;
    const auto entry = chainInfo.calls.find(request.type);
    if (entry == chainInfo.calls.end())
        return {};
    // The call carries a 64-bit amount; a larger request is refused rather
    // than cut to its low bits.
    if (request.destination.amount[1] || request.destination.amount[2] || request.destination.amount[3])
        return {};
    std::vector<uint8_t> call = entry->second.first;
    for (uint8_t kind : entry->second.second) {
        if (kind == DA_Amount) {
            PolkadotDetail::AppendCompact(call, uint256_t(request.destination.amount[0]));
        } else if (kind == DA_Destination) {
            const std::vector<uint8_t> key =
                DecodeAddress(FixedText(request.destination.address, sizeof request.destination.address));
            if (key.empty())
                return {};
            call.push_back(0x00);
            call.insert(call.end(), key.begin(), key.end());
        } else {
            return {};
        }
    }
    return call;
}

bool CurrencyPolkadot::DecodeCalls(const dotChainInfoS& chainInfo, const std::vector<uint8_t>& call,
                                   std::vector<transactionEntryS>* outputs) const
{
    std::vector<transactionEntryS> decoded;
    const uint8_t* p = call.data();
    const uint8_t* const end = p + call.size();
    while (p < end) {
        const size_t left = static_cast<size_t>(end - p);
        const std::pair<std::vector<uint8_t>, std::vector<uint8_t>>* found = nullptr;
        for (const auto& [function, entry] : chainInfo.calls) {
            if (entry.first.size() < left && std::equal(entry.first.begin(), entry.first.end(), p)) {
                found = &entry;
                break;
            }
        }
        if (!found)
            return false;
        const uint8_t* const start = p;
        p += found->first.size();
        transactionEntryS output;
        output.operation = name_;
        output.addressType = AT_errType;
        for (uint8_t kind : found->second) {
            if (kind == DA_Amount) {
                if (!PolkadotDetail::ReadCompact(&p, end, 32, false, &output.amount))
                    return false;
            } else if (kind == DA_Destination) {
                if (static_cast<size_t>(end - p) < 1 + kKeyLength || *p != 0x00)
                    return false;
                output.address = AddressFromPublicKey(std::vector<uint8_t>(p + 1, p + 1 + kKeyLength));
                p += 1 + kKeyLength;
            } else {
                return false;
            }
        }
        // An entry that reads nothing would repeat for ever.
        if (p == start)
            return false;
        decoded.push_back(std::move(output));
    }
    if (decoded.empty())
        return false;
    if (outputs)
        *outputs = std::move(decoded);
    return true;
}

bool CurrencyPolkadot::CheckExchange(const Currency& currency, const exchangeSigInfoS* exchange,
                                     const uint256_t& multiplier, const parsedTransactionS& parsed)
{
    return CheckSingleOutputExchange(currency, exchange, multiplier, parsed);
}

uint32_t CurrencyPolkadot::ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed,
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
        dotChainInfoS info;
        dotExtrinsicS extrinsic;
        if (!ReadWithEmbeddedChainInfo(data, length, isSigned, &info, &extrinsic))
            return 0;

        parsedTransactionS record;
        if (!DecodeCalls(info, extrinsic.call, &record.entries))
            return 0;
        record.fee = extrinsic.tip;
        record.feePrice = 1;
        record.currencyName = name_;
        record.valid = 1;
        if (!CheckExchange(*this, exchange, multiplier, record))
            return 0;

        const std::vector<uint8_t> written = SerializeExtrinsic(extrinsic);
        if (written.empty())
            return 0;
        record.size = static_cast<uint32_t>(written.size() + (extrinsic.signature.empty() ? kUnsignedPadding : 0));

        // The outer item: its compact length and the bytes it announces.
        const uint8_t* p = data;
        uint256_t itemLength;
        if (!PolkadotDetail::ReadCompact(&p, data + length, 4, true, &itemLength))
            return 0;
        const uint32_t answer = static_cast<uint32_t>(p - data) + static_cast<uint32_t>(itemLength);
        if (parsed)
            *parsed = std::move(record);
        return answer;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

uint16_t CurrencyPolkadot::GenerateExtrinsic(const char* sourceAddress, std::vector<uint8_t>* output,
                                             const generateTransactionParameters& parameters,
                                             const std::vector<uint8_t>& chainInfo, uint32_t specVersion,
                                             std::span<const uint8_t, 32> genesisHash,
                                             std::span<const uint8_t, 32> blockHash, uint32_t blockNumber)
{
    if (!output)
        return EC_WRONG_PARAMETER_VALUE;
    output->clear();
    const dotChainInfoS info = ReadChainInfo(chainInfo);
    if (info.calls.empty())
        return EC_FILE_INVALID;

    const polkadotParametersS& request = parameters.polkadot;
    dotExtrinsicS extrinsic;
    extrinsic.call = BuildCall(info, parameters);
    extrinsic.era = PolkadotDetail::MortalEra(request.era, blockNumber);
    extrinsic.nonce = request.nonce;
    extrinsic.tip = request.tip;
    extrinsic.specVersion = specVersion;
    extrinsic.transactionVersion = info.transactionVersion;
    std::copy(genesisHash.begin(), genesisHash.end(), extrinsic.genesisHash);
    std::copy(blockHash.begin(), blockHash.end(), extrinsic.blockHash);
    extrinsic.signer = DecodeAddress(sourceAddress ? sourceAddress : "");
    extrinsic.extra = info.extra;
    extrinsic.chainInfo = chainInfo;

    std::vector<uint8_t> written = SerializeExtrinsic(extrinsic);
    if (written.empty())
        return EC_WRONG_DATA;

    parsedTransactionS readBack;
    if (ParseTransaction(written.data(), static_cast<uint32_t>(written.size()), &readBack, false, nullptr,
                         uint256_t(0u), nullptr)
        == 0)
        return EC_INTEGRITY_ERROR;
    written.resize(readBack.size, 0x00);
    *output = std::move(written);
    return EC_NO_ERROR;
}
