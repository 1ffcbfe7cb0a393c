// Exchange partners' signed deposit instructions. The signed info is a
// compact-size length-prefixed list of two byte strings, the signature and
// then the payload; the payload is a flat protobuf message whose fields 1 to
// 11 become texts 0 to 10.
#include "devicelib/currency/ExchangeInfo.h"

#include <algorithm>
#include <unordered_map>

#include "config/MakerConfig.h"
#include "devicelib/currency/Currency.h"
#include "shared/ed25519/Ed25519Verify.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"
#include "shared/types/Enumerations.h"

namespace {

// Generated from the maker configuration; placeholders are all zeros.
constexpr uint8_t kChangellyKey[33] = {MAKER_EXCHANGE_CHANGELLY_PUBKEY_BYTES};
constexpr uint8_t kChangeNowKey[33] = {MAKER_EXCHANGE_CHANGENOW_PUBKEY_BYTES};
constexpr uint8_t kChangeHeroKey[32] = {MAKER_EXCHANGE_CHANGEHERO_PUBKEY_BYTES};

constexpr size_t kSignatureLength = 64; // r then s, or Ed25519's R then S
constexpr int kFirstField = 1;
constexpr int kLastField = 11;
constexpr int kAmountSentField = 9;
constexpr int kAmountReceivedField = 10;
constexpr size_t kDomainText = 11;
constexpr size_t kMultiplierText = 12;

std::span<const uint8_t> PartnerKey(uint32_t sigType)
{
    switch (sigType) {
    case EST_changelly: return kChangellyKey;
    case EST_changeNow: return kChangeNowKey;
    case EST_changeHero: return kChangeHeroKey;
    default: return {};
    }
}

const char* PartnerDomain(uint32_t sigType)
{
    switch (sigType) {
    case EST_changelly: return MAKER_EXCHANGE_CHANGELLY_DOMAIN;
    case EST_changeNow: return MAKER_EXCHANGE_CHANGENOW_DOMAIN;
    case EST_changeHero: return MAKER_EXCHANGE_CHANGEHERO_DOMAIN;
    default: return "";
    }
}

bool IsSecp256k1Partner(uint32_t sigType) { return sigType == EST_changelly || sigType == EST_changeNow; }

bool VerifyEcdsa(std::span<const uint8_t> publicKey, const uint8_t* compact, std::span<const uint8_t> payload)
{
    uint8_t digest[32];
    TSHash::Sha256(payload.data(), payload.size(), digest);
    return TSTools::VerifySecp256k1(publicKey.data(), publicKey.size(), digest, compact);
}

// Raw big-endian bytes to decimal text. Leading zero bytes are allowed; a
// value past 256 bits would wrap round, so it is refused instead.
bool BigEndianToDecimal(const std::string& bytes, std::string* out)
{
    const size_t first = std::min(bytes.find_first_not_of('\0'), bytes.size());
    if (bytes.size() - first > 32)
        return false;
    uint256_t value;
    for (size_t i = first; i < bytes.size(); ++i)
        value = (value << 8) | static_cast<uint8_t>(bytes[i]);
    *out = value.str(10);
    return true;
}

// A decimal amount in whole coins ("1.5") to base units through
// TSTools::denominatedAmount, which reads anything but digits as 0 and wraps
// past 2^256; an amount shown or held against a payment must be neither, so
// such a text, or a missing multiplier, is refused.
bool WholeCoinsToBaseUnits(const std::string& text, const uint256_t& multiplier, std::string* out)
{
    if (!multiplier)
        return false;
    const size_t dot = text.find('.');
    const std::string whole = text.substr(0, dot);
    std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    const auto isDigits = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!isDigits(whole) || !isDigits(fraction))
        return false;

    // The digits denominatedAmount reads: the fraction cut or padded to the
    // multiplier's places.
    fraction.resize(TSTools::MultiplierToDecimalPlaces(multiplier), '0');
    std::string digits = whole + fraction;
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty())
        digits = "0";

    const std::string converted = TSTools::denominatedAmount(text, multiplier).str(10);
    if (converted != digits)
        return false;
    *out = converted;
    return true;
}

} // namespace

namespace ExchangeInfoDetail {

bool VerifyPartnerSignature(uint32_t sigType, std::span<const uint8_t> publicKey,
                            std::span<const uint8_t> signature, std::span<const uint8_t> payload)
{
    if (signature.size() < kSignatureLength)
        return false;
    // The placeholder key of an unconfigured build. For secp256k1 it is no
    // key at all, but for Ed25519 it decodes to a point of order 4, under
    // which one signature in four made without any private key verifies.
    if (std::all_of(publicKey.begin(), publicKey.end(), [](uint8_t b) { return b == 0; }))
        return false;
    if (IsSecp256k1Partner(sigType))
        return publicKey.size() == 33 && VerifyEcdsa(publicKey, signature.data(), payload);
    if (sigType == EST_changeHero)
        return publicKey.size() == 32
            && Ed25519Verify(signature.data(), payload.data(), payload.size(), publicKey.data()) == 1;
    return false;
}

bool PayloadTexts(uint32_t sigType, const std::vector<uint8_t>& payload, const uint256_t& sourceMultiplier,
                  const uint256_t& destinationMultiplier, std::vector<std::string>* texts)
{
    std::unordered_map<int, std::string> fields = TSTools::ProtoDecode(payload);
    // ProtoDecode answers an empty map for bytes that do not read; a message
    // that reads has at least one field.
    if (fields.empty() && !payload.empty())
        return false;

    for (const int field : {kAmountSentField, kAmountReceivedField}) {
        const auto it = fields.find(field);
        if (it == fields.end())
            continue;
        std::string converted;
        if (IsSecp256k1Partner(sigType)) {
            if (!BigEndianToDecimal(it->second, &converted))
                return false;
        } else {
            const uint256_t& multiplier = field == kAmountSentField ? sourceMultiplier : destinationMultiplier;
            if (!WholeCoinsToBaseUnits(it->second, multiplier, &converted))
                return false;
        }
        it->second = std::move(converted);
    }

    if (texts) {
        texts->assign(kExchangeInfoTextCount, std::string());
        for (int field = kFirstField; field <= kLastField; ++field) {
            const auto it = fields.find(field);
            if (it != fields.end())
                (*texts)[static_cast<size_t>(field - kFirstField)] = it->second;
        }
        (*texts)[kDomainText] = PartnerDomain(sigType);
        (*texts)[kMultiplierText] = destinationMultiplier.str(10);
    }
    return true;
}

} // namespace ExchangeInfoDetail

bool DecodeExchangeInfo(const exchangeSigInfoS* info, const uint256_t& sourceMultiplier,
                        std::vector<std::string>* texts)
{
    if (texts)
        texts->clear();
    if (!info || info->sigType == EST_unknown)
        return true;

    const std::span<const uint8_t> key = PartnerKey(info->sigType);
    if (key.empty())
        return false;

    const std::vector<uint8_t> signedInfo(std::begin(info->sigData), std::end(info->sigData));
    const std::vector<std::vector<uint8_t>> items = TSTools::RLPDecode(signedInfo);
    if (items.size() != 2)
        return false;
    const std::vector<uint8_t>& signature = items[0];
    const std::vector<uint8_t>& payload = items[1];
    if (!ExchangeInfoDetail::VerifyPartnerSignature(info->sigType, key, signature, payload))
        return false;

    return ExchangeInfoDetail::PayloadTexts(info->sigType, payload, sourceMultiplier, info->sigDestMultiplier,
                                            texts);
}

bool ParseDecimalAmount(const std::string& text, uint256_t* value)
{
    if (text.empty())
        return false;
    const uint256_t limit = ~uint256_t(0u);
    uint256_t v(0u);
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        const unsigned digit = static_cast<unsigned>(c - '0');
        if (v > (limit - uint256_t(digit)) / uint256_t(10u))
            return false;
        v = v * uint256_t(10u) + uint256_t(digit);
    }
    *value = v;
    return true;
}

bool CheckSingleOutputExchange(const Currency& currency, const exchangeSigInfoS* exchange,
                               const uint256_t& multiplier, const parsedTransactionS& parsed)
{
    std::vector<std::string> texts;
    if (!DecodeExchangeInfo(exchange, multiplier, &texts))
        return false;
    if (texts.empty())
        return true;
    if (texts.size() != kExchangeInfoTextCount || parsed.entries.size() != 1)
        return false;
    const transactionEntryS& output = parsed.entries.front();
    uint256_t sent;
    return currency.NormalizedAddress(output.address) == currency.NormalizedAddress(texts[0])
        && ParseDecimalAmount(texts[8], &sent) && sent == output.amount && texts[1] == output.memo;
}
