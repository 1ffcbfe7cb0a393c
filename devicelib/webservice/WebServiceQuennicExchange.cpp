// Exchanges through the node service: the partners' offers, the creation of
// an exchange with the partner's signed deposit instructions, and the report
// that the user's payment went out. The creation keeps the node service's
// opaque bundle of each exchange until its report succeeds.

#include "devicelib/webservice/WebServiceQuennic.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <span>
#include <utility>

#include "config/MakerConfig.h"
#include "devicelib/currency/ExchangeInfo.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/WebServiceQuennicDetail.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"

namespace {

using quennic::Member;
using quennic::StringMember;
using quennic::TextOf;

constexpr const char* kExchangePrefix = "/api-live/blockChain/exchange/";
// The node service's "partial answer": some partners did not reply in time,
// the offers of the others are there.
constexpr int64_t kPartialAnswer = 2001;
// A stored bundle older than this is dropped by the next creation.
constexpr int64_t kBundleLifetimeSeconds = 300;
constexpr size_t kSigDataSize = sizeof(exchangeSigInfoS::sigData);

// Generated from the maker configuration (placeholders are all zeros, which
// verify nothing); the same keys the device and DecodeExchangeInfo hold the
// partners to.
constexpr uint8_t kChangellyKey[33] = {MAKER_EXCHANGE_CHANGELLY_PUBKEY_BYTES};
constexpr uint8_t kChangeNowKey[33] = {MAKER_EXCHANGE_CHANGENOW_PUBKEY_BYTES};
constexpr uint8_t kChangeHeroKey[32] = {MAKER_EXCHANGE_CHANGEHERO_PUBKEY_BYTES};

std::span<const uint8_t> PartnerKey(int32_t sigType)
{
    switch (sigType) {
    case EST_changelly: return kChangellyKey;
    case EST_changeNow: return kChangeNowKey;
    case EST_changeHero: return kChangeHeroKey;
    default: return {};
    }
}

bool SignsItsInstructions(int32_t sigType)
{
    return sigType == EST_changelly || sigType == EST_changeNow || sigType == EST_changeHero;
}

int32_t SignatureTypeOf(const std::string& name)
{
    return static_cast<int32_t>(TSTools::ExchangeSignatureType(name));
}

// The first 8 bytes of the text, first character in the low byte, zero
// bytes where the text is shorter.
uint64_t ExchangeIdOf(std::string_view text)
{
    uint64_t id = 0;
    for (size_t i = 0; i < 8 && i < text.size(); ++i)
        id |= static_cast<uint64_t>(static_cast<uint8_t>(text[i])) << (8 * i);
    return id;
}

std::string FirstTicker(const std::vector<std::string>& tickers)
{
    for (const std::string& t : tickers)
        if (!t.empty())
            return t;
    return {};
}

const uint256_t kAllBits = ~uint256_t(0u);

// An amount text of a reply, read whole: false for text that is no number
// or lies beyond 256 bits, which fails the reply rather than show as 0 or
// as its low bits.
bool AmountOf(const rapidjson::Value& text, uint256_t* amount)
{
    return replyjson::ReadAmount(&text, kAllBits, amount) == NumberTextE::ok;
}

// An offer's "maxAmountFrom": absent or null, the offer has no upper bound;
// decimal text, or a JSON integer within 64 bits, is read exactly. Any other
// value fails the reply: a bound read as none would let the user send more
// than the partner takes.
bool ReadMaxAmount(const rapidjson::Value* value, uint256_t* amount)
{
    if (!value || value->IsNull()) {
        *amount = kAllBits;
        return true;
    }
    if (value->IsUint64()) {
        *amount = uint256_t(value->GetUint64());
        return true;
    }
    return value->IsString() && AmountOf(*value, amount);
}

// One element of "supportedConversions": skipped when it lacks a member,
// refused when one of its amounts is no number.
replyjson::ElementE ReadConversion(const rapidjson::Value& element, exchangeOfferS* offer)
{
    const rapidjson::Value* from = StringMember(element, "fromCurrency");
    const rapidjson::Value* to = StringMember(element, "toCurrency");
    const rapidjson::Value* toAmount = StringMember(element, "toAmount");
    const rapidjson::Value* minAmount = StringMember(element, "minAmountFrom");
    const rapidjson::Value* signature = StringMember(element, "signatureType");
    const rapidjson::Value* txType = Member(element, "txType");
    if (!from || !to || !toAmount || !minAmount || !signature || !txType || !txType->IsUint())
        return replyjson::ElementE::skipped;
    if (!AmountOf(*toAmount, &offer->toAmount) || !AmountOf(*minAmount, &offer->minAmountFrom)
        || !ReadMaxAmount(Member(element, "maxAmountFrom"), &offer->maxAmountFrom))
        return replyjson::ElementE::refused;
    offer->fromCurrency = TSTools::AsciiUpper(std::string(TextOf(*from)));
    offer->toCurrency = TSTools::AsciiUpper(std::string(TextOf(*to)));
    offer->txType = txType->GetUint();
    offer->signatureType = SignatureTypeOf(TextOf(*signature));
    return replyjson::ElementE::taken;
}

uint16_t ReadOfferList(const rapidjson::Value& partners, const uint256_t& fromAmount, int64_t now,
                       WebServiceQuennic::ExchangeOffers* result)
{
    if (!partners.IsArray())
        return EC_WRONG_CHECKSUM;
    // An offer refused fails the reply with none of its offers.
    WebServiceQuennic::ExchangeOffers read;
    for (const rapidjson::Value& partner : partners.GetArray()) {
        const rapidjson::Value* id = StringMember(partner, "exchangeId");
        const rapidjson::Value* name = StringMember(partner, "exchangeName");
        const rapidjson::Value* conversions = Member(partner, "supportedConversions");
        if (!id || !name || !conversions || !conversions->IsArray())
            continue;
        for (const rapidjson::Value& conversion : conversions->GetArray()) {
            exchangeOfferS offer;
            const replyjson::ElementE element = ReadConversion(conversion, &offer);
            if (element == replyjson::ElementE::refused)
                return EC_WRONG_DATA;
            if (element == replyjson::ElementE::skipped)
                continue;
            offer.exchangeId = ExchangeIdOf(TextOf(*id));
            offer.exchangeName = TextOf(*name);
            offer.fromAmount = fromAmount;
            offer.time = now;
            read[offer.fromCurrency][offer.toCurrency].push_back(std::move(offer));
        }
    }
    *result = std::move(read);
    return EC_NO_ERROR;
}

uint16_t ReadSingleOffer(const rapidjson::Value& body, const std::vector<std::string>& fromCurrencies,
                         const std::vector<std::string>& toCurrencies, const uint256_t& fromAmount,
                         uint64_t exchangeId, WebServiceQuennic::ExchangeOffers* result)
{
    const rapidjson::Value* offerId = Member(body, "offerId");
    const rapidjson::Value* amountTo = StringMember(body, "amountTo");
    const rapidjson::Value* validUntil = Member(body, "validUntil");
    const rapidjson::Value* signature = StringMember(body, "signatureType");
    const rapidjson::Value* txType = Member(body, "txType");
    if (!offerId || !Member(body, "amountFrom") || !amountTo || !validUntil || !validUntil->IsUint64()
        || !signature || !txType || !txType->IsUint())
        return EC_WRONG_CHECKSUM;

    exchangeOfferS offer;
    if (!AmountOf(*amountTo, &offer.toAmount))
        return EC_WRONG_DATA;
    offer.fromCurrency = FirstTicker(fromCurrencies);
    offer.toCurrency = FirstTicker(toCurrencies);
    offer.exchangeId = exchangeId;
    offer.txType = txType->GetUint();
    // Only a fixed-rate offer is bound to its id.
    if (offer.txType == 1 && offerId->IsString())
        offer.exchangeName = TextOf(*offerId);
    offer.fromAmount = fromAmount;
    offer.minAmountFrom = kAllBits;
    offer.maxAmountFrom = uint256_t(0u);
    // A moment past the year 292 billion is not a moment; kept as its bits.
    offer.time = static_cast<int64_t>(validUntil->GetUint64());
    offer.signatureType = SignatureTypeOf(TextOf(*signature));
    (*result)[offer.fromCurrency][offer.toCurrency].push_back(std::move(offer));
    return EC_NO_ERROR;
}

// The partner's signature of a reply as the device takes it: the list
// encoding of the two decoded texts. Empty when the signature is missing,
// does not fit the 512 bytes whole (a cut list would not read), or does not
// verify under the partner's key.
std::vector<uint8_t> UsableSignature(int32_t sigType, const rapidjson::Value* provided)
{
    if (!provided || !provided->IsObject())
        return {};
    const rapidjson::Value* signature = StringMember(*provided, "signature");
    const rapidjson::Value* payload = StringMember(*provided, "binaryPayload");
    if (!signature || !payload)
        return {};
    const std::vector<std::string> items = {std::string(TextOf(*signature)), std::string(TextOf(*payload))};
    std::vector<uint8_t> encoded = TSTools::RLPEncode(items, true);
    if (encoded.size() > kSigDataSize)
        return {};
    const std::vector<uint8_t> signatureBytes = TSTools::DecodeHex(items[0]);
    const std::vector<uint8_t> payloadBytes = TSTools::DecodeHex(items[1]);
    if (!ExchangeInfoDetail::VerifyPartnerSignature(static_cast<uint32_t>(sigType), PartnerKey(sigType),
                                                    signatureBytes, payloadBytes))
        return {};
    return encoded;
}

std::string ExtraIdText(const rapidjson::Value* extraId)
{
    if (!extraId)
        return {};
    if (extraId->IsString())
        return std::string(TextOf(*extraId));
    if (extraId->IsUint64())
        return std::to_string(extraId->GetUint64());
    return {};
}

uint64_t BundleId(const std::string& bundle)
{
    uint8_t digest[32];
    TSHash::Sha256(reinterpret_cast<const uint8_t*>(bundle.data()), bundle.size(), digest);
    uint64_t id = 0;
    for (size_t i = 0; i < 8; ++i)
        id |= static_cast<uint64_t>(digest[i]) << (8 * i);
    return id;
}

std::string NullOrString(const std::string& text)
{
    return text.empty() ? std::string("null") : WebServiceQuennic::JsonString(text);
}

} // namespace

// ---------------------------------------------------------------------------
// Clock
// ---------------------------------------------------------------------------

void WebServiceQuennic::SetExchangeClock(ExchangeClock clock)
{
    std::lock_guard lock(exchangeBundlesMutex);
    exchangeClock_ = std::move(clock);
}

int64_t WebServiceQuennic::ExchangeNow() const
{
    ExchangeClock clock;
    {
        std::lock_guard lock(exchangeBundlesMutex);
        clock = exchangeClock_;
    }
    if (clock)
        return clock();
    return WallSeconds();
}

// ---------------------------------------------------------------------------
// Offers and details
// ---------------------------------------------------------------------------

std::string WebServiceQuennic::ExchangeDetailsBody(const std::vector<std::string>& fromCurrencies,
                                                   const std::vector<std::string>& toCurrencies,
                                                   const uint256_t& fromAmount, uint32_t txType,
                                                   uint64_t exchangeId, bool getOffer)
{
    std::string body = "{ \"fromCurrency\":" + JsonString(JoinList(fromCurrencies));
    body += ", \"toCurrency\":" + JsonString(JoinList(toCurrencies));
    if (exchangeId != 0) {
        body += ", \"exchangeId\":" + JsonString(TSTools::ExchangeIDToString(exchangeId));
        body += ", \"fromAmount\":" + JsonString(fromAmount.str(10));
        if (getOffer)
            body += ", \"txType\":" + std::to_string(txType);
        else
            body += ", \"txTypeFilterValue\":" + JsonString(std::to_string(txType));
    }
    body += "}";
    return body;
}

uint16_t WebServiceQuennic::ReadExchangeDetailsReply(const AsioReplyS* reply,
                                                     const std::vector<std::string>& fromCurrencies,
                                                     const std::vector<std::string>& toCurrencies,
                                                     const uint256_t& fromAmount, uint64_t exchangeId, int64_t now,
                                                     ExchangeOffers* result)
{
    if (!result)
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document document;
    // The kind of "responseBody" is checked before "errorCode": a partial
    // answer must still carry its offers.
    uint16_t status = ReadEnvelope(reply, BodyKind::Object, document, true);
    // 0x91CA is this call's partial answer: a rate-limited request reads as
    // an answer that could not be read.
    if (status == EC_PREVIOUS_COMMAND_NOT_COMPLETED)
        return EC_WRONG_CHECKSUM;
    if (status != EC_NO_ERROR) {
        // The envelope reader refuses 2001 like any code it does not know;
        // here it is the partial answer, when the rest of the envelope holds.
        const rapidjson::Value* code = Member(document, "errorCode");
        const rapidjson::Value* body = Member(document, "responseBody");
        if (!code || !code->IsInt64() || code->GetInt64() != kPartialAnswer || !body || !body->IsObject())
            return status;
        status = EC_PREVIOUS_COMMAND_NOT_COMPLETED;
    }

    result->clear();
    const rapidjson::Value& body = document["responseBody"];
    const uint16_t read = Member(body, "exchangeDetails")
        ? ReadOfferList(body["exchangeDetails"], fromAmount, now, result)
        : ReadSingleOffer(body, fromCurrencies, toCurrencies, fromAmount, exchangeId, result);
    return read != EC_NO_ERROR ? read : status;
}

uint16_t WebServiceQuennic::ExchangeDetails(const std::vector<std::string>& fromCurrencies,
                                            const std::vector<std::string>& toCurrencies,
                                            const uint256_t& fromAmount, uint32_t txType, uint64_t exchangeId,
                                            bool getOffer, ExchangeOffers* result) const
{
    if (!result)
        return EC_WRONG_PARAMETER_VALUE;
    if (baseAddress_.empty())
        return EC_BAD_CURRENCY;
    const std::string url =
        baseAddress_ + kExchangePrefix + (getOffer ? "getExchangeOffer" : "getExchangeDetails");
    const AsioReplyS reply = HttpAsioClient::OpenUrlSync(
        url, ExchangeDetailsBody(fromCurrencies, toCurrencies, fromAmount, txType, exchangeId, getOffer),
        kContentType, kTimeoutSeconds, kRetryCount, {}, false);
    return ReadExchangeDetailsReply(&reply, fromCurrencies, toCurrencies, fromAmount, exchangeId, ExchangeNow(),
                                    result);
}

// ---------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------

std::string WebServiceQuennic::DeviceTransactionId(uint64_t exchangeId, const exchangeSigInfoS& sigInfo)
{
    if (!SignsItsInstructions(SignatureTypeOf(TSTools::ExchangeIDToString(exchangeId))))
        return {};
    // The caller's text ends at its first zero byte, and in any case with
    // the field.
    const auto* data = reinterpret_cast<const char*>(sigInfo.sigData);
    const size_t length = strnlen(data, kSigDataSize);
    const auto fields = TSTools::ExtraDataFromJson(std::string(data, length));
    const auto it = fields.find("deviceTxId");
    return it != fields.end() ? it->second : std::string();
}

std::string WebServiceQuennic::CreateExchangeBody(uint64_t exchangeId, const std::string& fromCurrency,
                                                  const std::string& toCurrency, const uint256_t& fromAmount,
                                                  const std::string& fromAddress, const std::string& toAddress,
                                                  const std::string& toExtraId, const std::string& refundAddress,
                                                  const std::string& refundExtraId, const std::string& offerId,
                                                  const std::string& deviceTxId)
{
    std::string body = "{\"exchangeId\": " + JsonString(TSTools::ExchangeIDToString(exchangeId));
    body += ", \"fromCurrency\": " + JsonString(fromCurrency);
    body += ", \"toCurrency\": " + JsonString(toCurrency);
    body += ", \"fromAmount\": " + JsonString(fromAmount.str(10));
    body += ", \"fromAddress\": { \"publicAddress\": " + JsonString(fromAddress) + ", \"extraId\": null}";
    body += ", \"toAddress\": {\"publicAddress\": " + JsonString(toAddress) + ", \"extraId\": "
        + NullOrString(toExtraId) + "}";
    body += ", \"refundAddress\": {\"publicAddress\": " + JsonString(refundAddress) + ", \"extraId\": "
        + NullOrString(refundExtraId) + "}";
    if (!offerId.empty())
        body += ", \"offerId\": " + JsonString(offerId);
    if (!deviceTxId.empty())
        body += ", \"providedInfo\":{ \"device_transaction_id\": " + JsonString(deviceTxId) + " }";
    body += "}";
    return body;
}

uint16_t WebServiceQuennic::ReadExchangeCreationReply(const AsioReplyS* reply, uint64_t exchangeId,
                                                      const std::string& toCurrency,
                                                      const uint256_t& destMultiplier,
                                                      exchangeTransactionReplyS* record, std::string* bundle,
                                                      bool* hasBundle)
{
    if (!record || !bundle || !hasBundle)
        return EC_WRONG_PARAMETER_VALUE;
    *hasBundle = false;
    rapidjson::Document document;
    const uint16_t status = ReadEnvelope(reply, BodyKind::Object, document);
    if (status != EC_NO_ERROR)
        return status;
    const rapidjson::Value& body = document["responseBody"];
    const rapidjson::Value* signatureType = StringMember(body, "signatureType");
    if (!signatureType)
        return EC_WRONG_CHECKSUM;
    const int32_t partnerType = SignatureTypeOf(TSTools::ExchangeIDToString(exchangeId));
    const int32_t replyType = SignatureTypeOf(TextOf(*signatureType));

    if (replyType == EST_refLink1) {
        const rapidjson::Value* destination = StringMember(body, "destination");
        if (!destination)
            return EC_WRONG_CHECKSUM;
        // A partner that signs its deposit instructions has not vouched for
        // a bare referral link.
        if (SignsItsInstructions(partnerType))
            return EC_WRONG_DATA;
        record->destination.publicAddress = TextOf(*destination);
        record->destination.extraId.clear();
        record->sigInfo.sigType = EST_refLink1;
        record->sigInfo.sigData[0] = 0; // an empty list
        record->exchangeTxString.clear();
        record->kycAddress.clear();
        record->expectedTo = uint256_t(0u);
        record->validUntil = 0;
        record->id = 0;
        record->kycRequired = false;
        return EC_NO_ERROR;
    }

    const rapidjson::Value* expectedTo = Member(body, "expectedTo");
    const rapidjson::Value* destination = Member(body, "destination");
    const rapidjson::Value* publicAddress = destination ? StringMember(*destination, "publicAddress") : nullptr;
    const rapidjson::Value* destinationExtraId = destination ? Member(*destination, "extraId") : nullptr;
    const rapidjson::Value* provided = Member(body, "providedSignature");
    const rapidjson::Value* validUntil = Member(body, "validUntil");
    const rapidjson::Value* kycRequired = Member(body, "kycRequired");
    const rapidjson::Value* txString = StringMember(body, "exchangeTxString");
    const rapidjson::Value* txInfoBundle = StringMember(body, "txInfoBundle");
    if (!expectedTo || !publicAddress || !destinationExtraId || !provided || !validUntil
        || !validUntil->IsUint64() || !kycRequired || !kycRequired->IsBool() || !txString || !txInfoBundle)
        return EC_WRONG_CHECKSUM;
    // The amount to be received: decimal text, or a JSON integer within 64
    // bits; null says nothing and reads as 0. Any other value (a fraction,
    // a negative number, text that is no number) fails the reply instead of
    // showing the user a wrong amount.
    uint256_t expected(0u);
    if (expectedTo->IsString()) {
        if (!AmountOf(*expectedTo, &expected))
            return EC_WRONG_DATA;
    } else if (expectedTo->IsUint64()) {
        expected = uint256_t(expectedTo->GetUint64());
    } else if (!expectedTo->IsNull()) {
        return EC_WRONG_DATA;
    }

    exchangeSigInfoS sigInfo{};
    sigInfo.sigType = EST_unknown;
    walletTypeE destinationType = WT_bitCoin;
    const bool knownCurrency = TSTools::WalletTypeAddressFromExpandedName(toCurrency, &destinationType, nullptr,
                                                                          nullptr);
    sigInfo.sigDestType = knownCurrency ? static_cast<uint32_t>(destinationType) : 0;
    sigInfo.sigDestMultiplier = destMultiplier;
    // A partner that signs (by the exchange id or by the reply) must have
    // signed this exchange: its deposit address is never handed on as if
    // it were vouched for, nor quietly without the signature.
    if (SignsItsInstructions(partnerType) || SignsItsInstructions(replyType)) {
        if (!knownCurrency || !SignsItsInstructions(replyType)
            || (SignsItsInstructions(partnerType) && partnerType != replyType))
            return EC_WRONG_DATA;
        const std::vector<uint8_t> encoded = UsableSignature(replyType, provided);
        if (encoded.empty())
            return EC_WRONG_DATA;
        sigInfo.sigType = static_cast<uint32_t>(replyType);
        std::memcpy(sigInfo.sigData, encoded.data(), encoded.size());
    }

    record->expectedTo = expected;
    record->destination.publicAddress = TextOf(*publicAddress);
    record->destination.extraId = ExtraIdText(destinationExtraId);
    record->sigInfo = sigInfo;
    record->validUntil = validUntil->GetUint64();
    *bundle = TextOf(*txInfoBundle);
    *hasBundle = true;
    record->id = BundleId(*bundle);
    record->kycRequired = kycRequired->GetBool();
    if (const rapidjson::Value* kycAddress = StringMember(body, "kycAddress"))
        record->kycAddress = TextOf(*kycAddress);
    record->exchangeTxString = TextOf(*txString);
    return EC_NO_ERROR;
}

uint16_t WebServiceQuennic::CreateExchangeTransaction(uint64_t exchangeId, const std::string& fromCurrency,
                                                      const std::string& toCurrency, const uint256_t& fromAmount,
                                                      const std::string& fromAddress, const std::string& toAddress,
                                                      const std::string& toExtraId,
                                                      const std::string& refundAddress,
                                                      const std::string& refundExtraId, const std::string& offerId,
                                                      const uint256_t& destMultiplier,
                                                      exchangeTransactionReplyS* record)
{
    if (!record)
        return EC_WRONG_PARAMETER_VALUE;
    if (baseAddress_.empty())
        return EC_BAD_CURRENCY;
    const std::string body =
        CreateExchangeBody(exchangeId, fromCurrency, toCurrency, fromAmount, fromAddress, toAddress, toExtraId,
                           refundAddress, refundExtraId, offerId, DeviceTransactionId(exchangeId, record->sigInfo));
    const AsioReplyS reply =
        HttpAsioClient::OpenUrlSync(baseAddress_ + kExchangePrefix + "createExchangeTransaction", body,
                                    kContentType, kTimeoutSeconds, kRetryCount, {}, false);
    std::string bundle;
    bool hasBundle = false;
    const uint16_t status =
        ReadExchangeCreationReply(&reply, exchangeId, toCurrency, destMultiplier, record, &bundle, &hasBundle);
    if (status != EC_NO_ERROR || !hasBundle)
        return status;

    const int64_t now = ExchangeNow();
    std::lock_guard lock(exchangeBundlesMutex);
    std::erase_if(exchangeBundles, [now](const auto& entry) {
        return now - entry.second.stored > kBundleLifetimeSeconds;
    });
    // A purchase with fiat money is paid outside any wallet: nothing of the
    // user's is sent, so nothing will be reported.
    if (fromCurrency.rfind("FIAT", 0) != 0)
        exchangeBundles[record->id] = ExchangeBundle{std::move(bundle), now};
    return EC_NO_ERROR;
}

// ---------------------------------------------------------------------------
// Report
// ---------------------------------------------------------------------------

std::string WebServiceQuennic::ExchangeSentBody(const std::string& bundle)
{
    return "{\"txInfoBundle\": " + JsonString(bundle) + "}";
}

uint16_t WebServiceQuennic::ReadExchangeSentReply(const AsioReplyS* reply)
{
    rapidjson::Document document;
    const uint16_t status = ReadEnvelope(reply, BodyKind::String, document);
    if (status != EC_NO_ERROR)
        return status;
    return TextOf(document["responseBody"]) == "OK" ? EC_NO_ERROR : EC_WRONG_DATA;
}

uint16_t WebServiceQuennic::ExchangeTransactionSent(uint64_t exchangeTransactionId)
{
    std::string bundle;
    {
        std::lock_guard lock(exchangeBundlesMutex);
        const auto it = exchangeBundles.find(exchangeTransactionId);
        if (it == exchangeBundles.end())
            return EC_WRONG_PARAMETER_VALUE;
        bundle = it->second.bundle;
    }
    if (baseAddress_.empty())
        return EC_BAD_CURRENCY;
    const AsioReplyS reply =
        HttpAsioClient::OpenUrlSync(baseAddress_ + kExchangePrefix + "exchangeTransactionSent",
                                    ExchangeSentBody(bundle), kContentType, kTimeoutSeconds, kRetryCount, {}, false);
    const uint16_t status = ReadExchangeSentReply(&reply);
    if (status != EC_NO_ERROR)
        return status;
    std::lock_guard lock(exchangeBundlesMutex);
    // A creation that ran meanwhile may have stored a newer bundle under
    // the same id; only the reported one is done with.
    const auto it = exchangeBundles.find(exchangeTransactionId);
    if (it != exchangeBundles.end() && it->second.bundle == bundle)
        exchangeBundles.erase(it);
    return EC_NO_ERROR;
}
