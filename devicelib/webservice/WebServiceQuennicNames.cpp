// Name and address resolution, events and banners of the node-service client.
// All four are asynchronous: the reader runs on the HTTP client's completion
// queue and hands its result to the caller's completion exactly once.
//
// Events and banners are content the node service signs with its signing key
// (ECDSA secp256k1 over Keccak-256); only what verifies is passed on.

#include "devicelib/webservice/WebServiceQuennic.h"

#include <string_view>
#include <utility>

#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/WebServiceQuennicDetail.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"

namespace {

using namespace quennic;

constexpr const char* kResolveNamePath = "/api-live/blockChain/CRYPTO/resolveName";
constexpr const char* kResolveAddressPath = "/api-live/blockChain/CRYPTO/resolveAddress";
constexpr const char* kEventsPath = "/api-live/blockChain/application/eventsInfo";
constexpr const char* kBannersPath = "/api-live/blockChain/application/bannersInfo";

// The signed integers of an event element, in the order they are signed.
constexpr const char* kElementNumbers[] = {"marginLeft", "marginRight", "marginTop", "marginBottom", "rotation"};

// The steps every reader of this file shares: the envelope, and then a null
// "responseBody", which is a malformed reply even beside an error code.
uint16_t ReadCommon(const AsioReplyS* reply, rapidjson::Document& document)
{
    const uint16_t status = WebServiceQuennic::ReadEnvelope(reply, WebServiceQuennic::BodyKind::Any, document);
    if (!document.IsObject())
        return status;
    const rapidjson::Value* body = Member(document, "responseBody");
    if (body && body->IsNull() && Member(document, "errorCode"))
        return EC_WRONG_CHECKSUM;
    return status;
}

// The text of a member that may hold any kind: its string, or empty.
std::string TextOrEmpty(const rapidjson::Value* value)
{
    return value && value->IsString() ? TextOf(*value) : std::string();
}

// A JSON integer as signed decimal text; false for any other kind (a
// fraction is no integer, whatever its value).
bool IntegerText(const rapidjson::Value* value, std::string* text)
{
    if (!value)
        return false;
    if (value->IsInt64()) {
        *text = std::to_string(value->GetInt64());
        return true;
    }
    if (value->IsUint64()) {
        *text = std::to_string(value->GetUint64());
        return true;
    }
    return false;
}

bool SignatureHolds(const std::string& message, const std::string& signatureHex)
{
    uint8_t digest[32];
    TSHash::Keccak256(reinterpret_cast<const uint8_t*>(message.data()), message.size(), digest);
    // 65-byte forms carry a recovery byte behind r and s; it is not read.
    return WebServiceQuennic::VerifyServiceSignature(digest, signatureHex, false);
}

// One element of an event: false when it is malformed or its signature
// fails.
bool ReadEventElement(const rapidjson::Value& item, std::unordered_map<std::string, std::string>* element)
{
    const rapidjson::Value* qmlId = StringMember(item, "qmlId");
    const rapidjson::Value* baseTheme = Member(item, "baseTheme");
    const rapidjson::Value* image = StringMember(item, "image");
    const rapidjson::Value* signature = StringMember(item, "signature");
    if (!qmlId || !baseTheme || !image || !signature)
        return false;
    std::string numbers[std::size(kElementNumbers)];
    for (size_t i = 0; i < std::size(kElementNumbers); ++i)
        if (!IntegerText(Member(item, kElementNumbers[i]), &numbers[i]))
            return false;

    // "baseTheme" is not signed: the service may restyle an element
    // without signing it again.
    std::string message = TextOf(*qmlId);
    for (const std::string& number : numbers)
        message += number;
    message += TextOf(*image);
    if (!SignatureHolds(message, TextOf(*signature)))
        return false;

    element->clear();
    (*element)["qmlId"] = TextOf(*qmlId);
    (*element)["baseTheme"] = TextOrEmpty(baseTheme);
    for (size_t i = 0; i < std::size(kElementNumbers); ++i)
        (*element)[kElementNumbers[i]] = numbers[i];
    (*element)["image"] = TextOf(*image);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Small rules
// ---------------------------------------------------------------------------

std::string WebServiceQuennic::ResolvedAddress(const std::string& address)
{
    // Only a real "0x" prefix goes. Base58 and Bech32 addresses of any
    // length, including odd ones, are handed on whole: emptying them would
    // turn a resolved name into no address at all.
    if (address.size() >= 2 && address[0] == '0' && address[1] == 'x')
        return address.substr(2);
    return address;
}

int32_t WebServiceQuennic::NameProvider(std::string_view text)
{
    if (text == "UNSTDOM1")
        return 0;
    if (text == "ENS____1")
        return 1;
    return -1;
}

// ---------------------------------------------------------------------------
// Name and address resolution
// ---------------------------------------------------------------------------

uint16_t WebServiceQuennic::ReadResolveNameReply(const AsioReplyS* reply, ResolvedNames* resolved)
{
    resolved->clear();
    rapidjson::Document document;
    const uint16_t status = ReadCommon(reply, document);
    if (status != EC_NO_ERROR)
        return status;
    const rapidjson::Value& body = document["responseBody"];
    if (!body.IsArray())
        return EC_NO_ERROR;
    for (const rapidjson::Value& element : body.GetArray()) {
        // "crypto" is not used, but an element without it is not an answer.
        const rapidjson::Value* crypto = StringMember(element, "crypto");
        const rapidjson::Value* name = StringMember(element, "name");
        const rapidjson::Value* address = StringMember(element, "address");
        if (!crypto || !name || !address)
            continue;
        resolved->emplace_back(TextOf(*name), ResolvedAddress(TextOf(*address)));
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceQuennic::ReadResolveAddressReply(const AsioReplyS* reply, std::vector<resolveAddressS>* resolved)
{
    resolved->clear();
    rapidjson::Document document;
    const uint16_t status = ReadCommon(reply, document);
    if (status != EC_NO_ERROR)
        return status;
    const rapidjson::Value& body = document["responseBody"];
    if (!body.IsArray())
        return EC_NO_ERROR;
    for (const rapidjson::Value& element : body.GetArray()) {
        const rapidjson::Value* name = StringMember(element, "name");
        const rapidjson::Value* address = StringMember(element, "address");
        const rapidjson::Value* provider = StringMember(element, "provider");
        if (!name || !address || !provider)
            continue;
        resolveAddressS record;
        record.address = ResolvedAddress(TextOf(*address));
        record.name = TextOf(*name);
        record.provider = NameProvider({provider->GetString(), provider->GetStringLength()});
        resolved->push_back(std::move(record));
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceQuennic::ResolveName(const std::string& crypto, const std::vector<std::string>& names,
                                        ResolveNameCompletion completion) const
{
    if (BaseAddress().empty())
        return EC_BAD_CURRENCY;
    const std::string body = "{\"crypto\":" + JsonString(crypto) + ",\"names\":" + JsonString(JoinList(names)) + "}";
    return PostForCompletion<ResolvedNames>(BaseAddress() + kResolveNamePath, body, false, &ReadResolveNameReply,
                                            std::move(completion));
}

uint16_t WebServiceQuennic::ResolveAddress(const std::string& crypto, const std::vector<std::string>& addresses,
                                           ResolveAddressCompletion completion) const
{
    if (BaseAddress().empty())
        return EC_BAD_CURRENCY;
    const std::string body =
        "{\"crypto\":" + JsonString(crypto) + ",\"address\":" + JsonString(JoinList(addresses)) + "}";
    return PostForCompletion<std::vector<resolveAddressS>>(BaseAddress() + kResolveAddressPath, body, false,
                                                           &ReadResolveAddressReply, std::move(completion));
}

// ---------------------------------------------------------------------------
// Events
// ---------------------------------------------------------------------------

uint16_t WebServiceQuennic::ReadEventsReply(const AsioReplyS* reply, eventsInfoS* events)
{
    events->clear();
    rapidjson::Document document;
    const uint16_t status = ReadCommon(reply, document);
    if (status != EC_NO_ERROR)
        return status;
    const rapidjson::Value& body = document["responseBody"];
    if (!body.IsArray())
        return EC_NO_ERROR;
    for (const rapidjson::Value& entry : body.GetArray()) {
        const rapidjson::Value* name = StringMember(entry, "name");
        const rapidjson::Value* description = Member(entry, "description");
        const rapidjson::Value* elements = Member(entry, "elements");
        if (!name || !description || !elements || !elements->IsArray())
            continue;
        eventInfoS event;
        event.first["name"] = TextOf(*name);
        event.first["description"] = TextOrEmpty(description);
        for (const rapidjson::Value& item : elements->GetArray()) {
            std::unordered_map<std::string, std::string> element;
            if (ReadEventElement(item, &element))
                event.second.push_back(std::move(element));
        }
        // An event whose elements all failed is still delivered, bare.
        events->push_back(std::move(event));
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceQuennic::FetchEvents(const std::string& application, EventsCompletion completion) const
{
    if (BaseAddress().empty())
        return EC_BAD_CURRENCY;
    return PostForCompletion<eventsInfoS>(BaseAddress() + kEventsPath,
                                          "{\"application\":" + JsonString(application) + "}", true, &ReadEventsReply,
                                          std::move(completion));
}

// ---------------------------------------------------------------------------
// Banners
// ---------------------------------------------------------------------------

uint16_t WebServiceQuennic::ReadBannersReply(const AsioReplyS* reply, bannersInfoS* banners)
{
    banners->banners.clear();
    banners->id.clear();
    rapidjson::Document document;
    const uint16_t status = ReadCommon(reply, document);
    if (status != EC_NO_ERROR)
        return status;
    const rapidjson::Value& body = document["responseBody"];
    const rapidjson::Value* bundleSignature = StringMember(body, "signature");
    const rapidjson::Value* list = Member(body, "banners");
    if (!bundleSignature || !list)
        return EC_WRONG_CHECKSUM;
    if (!list->IsArray())
        return EC_NO_ERROR;

    // The bundle digest covers the signature texts of every well-formed
    // banner, also those whose own signature fails: the bundle names what
    // the service sent, not what this client accepted.
    std::string bundle;
    std::vector<bannerItemS> accepted;
    for (const rapidjson::Value& element : list->GetArray()) {
        const rapidjson::Value* name = StringMember(element, "name");
        const rapidjson::Value* description = Member(element, "description");
        const rapidjson::Value* link = Member(element, "link");
        const rapidjson::Value* image = StringMember(element, "image");
        const rapidjson::Value* signature = StringMember(element, "signature");
        if (!name || !description || !link || !image || !signature)
            continue;
        bundle += TextOf(*signature);
        bannerItemS banner;
        banner.name = TextOf(*name);
        banner.description = TextOrEmpty(description);
        banner.image = TextOf(*image);
        banner.link = TextOrEmpty(link);
        // Signed in the order name, description, link, image.
        if (SignatureHolds(banner.name + banner.description + banner.link + banner.image, TextOf(*signature)))
            accepted.push_back(std::move(banner));
    }

    uint8_t digest[32];
    TSHash::Keccak256(reinterpret_cast<const uint8_t*>(bundle.data()), bundle.size(), digest);
    banners->banners = std::move(accepted);
    if (!VerifyServiceSignature(digest, TextOf(*bundleSignature), false))
        return EC_INTEGRITY_ERROR;
    banners->id = TSTools::MakeHex(std::vector<uint8_t>(digest, digest + sizeof digest), false);
    return EC_NO_ERROR;
}

uint16_t WebServiceQuennic::FetchBanners(const std::string& application, BannersCompletion completion) const
{
    if (BaseAddress().empty())
        return EC_BAD_CURRENCY;
    return PostForCompletion<bannersInfoS>(BaseAddress() + kBannersPath,
                                           "{\"application\":" + JsonString(application) + "}", true, &ReadBannersReply,
                                           std::move(completion));
}
