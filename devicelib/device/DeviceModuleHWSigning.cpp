// Signing on the hardware device: a transaction (INS 0x10) or other data
// with a named signature kind (INS 0x11). Up to protocol 1.0 the data goes
// out as Base58 inside the request and the signed result comes back as
// "signedData"; above it the data follows the request as attachment 0 and
// the result comes back as the reply's attachment 0.

#include <cstring>
#include <iterator>

#include "devicelib/device/DeviceJson.h"
#include "devicelib/device/DeviceModuleHW.h"
#include "shared/tools/TSTools.h"

namespace {

// Both signing requests carry their data under this attachment key and
// find the result under the same key in the reply.
constexpr uint32_t kDataKey = 0;
// A reply's last attachment may give this length for "all that remains".
constexpr uint32_t kRestOfReply = 0xFFFFFFFF;
// Only this many bytes of a ticker travel to the device.
constexpr size_t kTickerBytes = 8;
constexpr uint32_t kNoExchangeSignature = EST_unknown;
constexpr uint32_t kLogError = 1;

uint32_t ReadU32(const uint8_t* at)
{
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16
           | static_cast<uint32_t>(at[3]) << 24;
}

std::string TickerText(const char* ticker)
{
    if (ticker == nullptr)
        return {};
    // strnlen: a ticker need not be terminated within its first 8 bytes.
    const size_t length = strnlen(ticker, kTickerBytes);
    return TSTools::EncodeBase58(reinterpret_cast<const unsigned char*>(ticker), length, B58_bitcoin);
}

std::string ExchangeSigInfoObject(const exchangeSigInfoS& exchange)
{
    const std::vector<uint8_t> sigData(std::begin(exchange.sigData), std::end(exchange.sigData));
    JsonRequest object;
    object.String("sigType", TSTools::ExchangeSignatureName(static_cast<exchangeSigTypeE>(exchange.sigType)))
        .String("sigData", TSTools::Base32Encode(sigData))
        .String("sigDestType", DeviceModule::WalletTypeName(static_cast<walletTypeE>(exchange.sigDestType)))
        .Raw("sigDestMultiplier", DeviceModuleHW::MultiplierText(exchange.sigDestMultiplier));
    return object.Take();
}

} // namespace

uint16_t DeviceModuleHW::ReadSignedResult(const commandReplyS& reply, bool fromAttachments,
                                          std::vector<uint8_t>* out, const char** failure)
{
    if (reply.status != EC_NO_ERROR)
        return reply.status;

    if (fromAttachments) {
        deviceAttachmentsT attachments = ReadAttachments(reply.data);
        const auto it = attachments.find(kDataKey);
        if (it == attachments.end()) {
            *failure = "the reply holds no attachment 0";
            return EC_WRONG_DATA;
        }
        *out = std::move(it->second);
        return EC_NO_ERROR;
    }

    rapidjson::Document json;
    if (!ParseReply(reply.data, json)) {
        *failure = "the reply is not JSON";
        return EC_WRONG_CHECKSUM;
    }
    if (!json.IsObject()) {
        *failure = "the reply is not a JSON object";
        return EC_WRONG_DATA;
    }
    const rapidjson::Value* signedData = json.HasMember("signedData") ? &json["signedData"] : nullptr;
    if (signedData == nullptr || !signedData->IsString() || signedData->GetStringLength() == 0) {
        *failure = "the reply has no signedData";
        return EC_WRONG_DATA;
    }
    std::vector<uint8_t> decoded;
    if (!TSTools::DecodeBase58(std::string(signedData->GetString(), signedData->GetStringLength()),
                               &decoded, B58_bitcoin)) {
        *failure = "signedData is not Base58";
        return EC_WRONG_DATA;
    }
    *out = std::move(decoded);
    return EC_NO_ERROR;
}

std::string DeviceModuleHW::BinaryMember(const char* name, const std::vector<uint8_t>& data, uint32_t key) const
{
    const std::string base = name != nullptr ? name : "";
    if (protocolNumber.load() > kAttachmentsFromProtocol)
        return JsonQuote(base + "BinaryID") + ":" + std::to_string(key);
    return JsonQuote(base) + ":" + JsonQuote(TSTools::EncodeBase58(data, B58_bitcoin));
}

deviceAttachmentsT DeviceModuleHW::ReadAttachments(const std::vector<uint8_t>& reply)
{
    // Offsets and lengths are compared in 64 bits and always against what
    // is left, so a length near 2^32 can neither wrap an offset nor reach
    // past the reply; the count only bounds the loop, every round of which
    // consumes at least 8 bytes, and never sizes anything.
    const uint64_t size = reply.size();
    if (size < 4)
        return {};
    const uint32_t count = ReadU32(reply.data());
    if (count == 0)
        return {};

    deviceAttachmentsT attachments;
    uint64_t offset = 4;
    for (uint32_t index = 0; index < count; ++index) {
        if (size - offset < 8)
            return {};
        const uint32_t key = ReadU32(reply.data() + offset);
        const uint32_t length = ReadU32(reply.data() + offset + 4);
        offset += 8;
        const uint64_t remaining = size - offset;
        uint64_t take = length;
        if (length == kRestOfReply) {
            if (index + 1 != count)
                return {};
            take = remaining;
        } else if (take > remaining) {
            return {};
        }
        const auto begin = reply.begin() + static_cast<std::ptrdiff_t>(offset);
        attachments[key].assign(begin, begin + static_cast<std::ptrdiff_t>(take));
        offset += take;
    }
    return attachments;
}

std::string DeviceModuleHW::MultiplierText(const uint256_t& multiplier)
{
    // Values that fit 64 bits stay JSON numbers; larger ones go as strings,
    // which a reader of 64-bit numbers does not cut or round.
    const std::string digits = multiplier.str(10);
    if (multiplier.bits() <= 64)
        return digits;
    return "\"" + digits + "\"";
}

std::string DeviceModuleHW::SignatureTypeName(uint8_t kind)
{
    // Index is the signature kind; 0 and unknown kinds sign the default way.
    static constexpr const char* kNames[] = {
        "SDTDefau", // 0
        "SDTEi712", // 1 typed data
        "SDTBTPKH", // 2
        "SDTBTPSH", // 3
        "SDTBWPKH", // 4
        "SDTCSHEL", // 5
        "SDTCSTAK", // 6
        "SDTCNOST", // 7
    };
    return kind < std::size(kNames) ? kNames[kind] : kNames[0];
}

uint16_t DeviceModuleHW::SignTransactionData(walletTypeE walletType, const char* sourcePublicID,
                                             const uint8_t* password, uint16_t passwordLength,
                                             std::vector<uint8_t>* data, const uint256_t* multiplier,
                                             const char* ticker, const exchangeSigInfoS* exchange)
{
    const std::string typeName = WalletTypeName(walletType);
    if (sourcePublicID == nullptr || *sourcePublicID == '\0' || typeName.empty() || data == nullptr
        || multiplier == nullptr)
        return EC_WRONG_PARAMETER_VALUE;

    // The form of the result follows the form the request went out in.
    const bool viaAttachments = protocolNumber.load() > kAttachmentsFromProtocol;
    JsonRequest request;
    request.String("type", typeName).String("wallet", PublicIdForDevice(walletType, sourcePublicID));
    std::string passwordMember = PasswordMember("password", password, passwordLength);
    request.Member(passwordMember);
    WipeString(passwordMember);
    request.Member(BinaryMember("data", *data, kDataKey))
        .Raw("multiplier", MultiplierText(*multiplier))
        .String("ticker", TickerText(ticker));
    if (exchange != nullptr && exchange->sigType != kNoExchangeSignature)
        request.Raw("exchangeSigInfo", ExchangeSigInfoObject(*exchange));

    const commandReplyS reply =
        ExchangeCommand(kCla, kInsSignTransactionData, request.Take(), {{kDataKey, *data}}, true, false);
    const char* failure = nullptr;
    const uint16_t status = ReadSignedResult(reply, viaAttachments, data, &failure);
    if (failure != nullptr)
        Log(kLogError, std::string("SignTransactionData: ") + failure);
    return status;
}

uint16_t DeviceModuleHW::SignData(walletTypeE walletType, uint8_t dataType, const char* sourcePublicID,
                                  const uint8_t* password, uint16_t passwordLength,
                                  const std::vector<uint8_t>* data, std::vector<uint8_t>* out)
{
    const std::string typeName = WalletTypeName(walletType);
    if (sourcePublicID == nullptr || *sourcePublicID == '\0' || typeName.empty() || data == nullptr
        || out == nullptr)
        return EC_WRONG_PARAMETER_VALUE;

    const bool viaAttachments = protocolNumber.load() > kAttachmentsFromProtocol;
    JsonRequest request;
    request.String("type", typeName)
        .String("signatureType", SignatureTypeName(dataType))
        .String("wallet", PublicIdForDevice(walletType, sourcePublicID));
    std::string passwordMember = PasswordMember("password", password, passwordLength);
    request.Member(passwordMember);
    WipeString(passwordMember);
    request.Member(BinaryMember("data", *data, kDataKey));

    const commandReplyS reply =
        ExchangeCommand(kCla, kInsSignData, request.Take(), {{kDataKey, *data}}, true, false);
    const char* failure = nullptr;
    const uint16_t status = ReadSignedResult(reply, viaAttachments, out, &failure);
    if (failure != nullptr)
        Log(kLogError, std::string("SignData: ") + failure);
    return status;
}
