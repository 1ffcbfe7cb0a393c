// Token search and NFT collection details, and the account questions of the
// send flow: whether an account exists, and whether EOS accounts are
// controlled by the expected keys.

#include "devicelib/webservice/WebServiceQuennic.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/WebServiceQuennicDetail.h"
#include "shared/tools/TSTools.h"

namespace {

using namespace quennic;

// The signed blob of a token travels in a fixed 192-byte field of the
// record (tokenInfoS::signedBlob).
constexpr size_t kSignedBlobMax = sizeof(tokenInfoS{}.signedBlob);
static_assert(kSignedBlobMax == 192);

// The node service's "nothing found" of a token search.
constexpr int64_t kNothingFound = 1400;

// The value of a member when it is a string; empty otherwise.
std::string TextOrEmpty(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = StringMember(object, name);
    return value ? TextOf(*value) : std::string();
}

bool HasAll(const rapidjson::Value& object, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (!Member(object, name))
            return false;
    return true;
}

// The envelope of the calls that take a null "responseBody" as a malformed
// reply even when an error code comes with it.
uint16_t ReadEnvelopeNoNullBody(const AsioReplyS* reply, rapidjson::Document& document)
{
    const uint16_t status = WebServiceQuennic::ReadEnvelope(reply, WebServiceQuennic::BodyKind::Any, document);
    // No reply, or none read: nothing more to look at.
    if (status == EC_WRONG_CHECKSUM || !document.IsObject())
        return status;
    const rapidjson::Value* body = Member(document, "responseBody");
    if (!body || body->IsNull())
        return EC_WRONG_CHECKSUM;
    return status;
}

// The AddressVerifiedE value of a "status" text.
uint32_t VerificationOf(std::string_view status)
{
    if (status == "Valid")
        return 0;        // AV_OK
    if (status == "NonExistent")
        return 1;        // AV_Unknown
    if (status == "Invalid")
        return 2;        // AV_Mismatched
    return 3;            // AV_errAddressVerified
}

// One element of a search answer; false when it is skipped, 0x6700 in
// *status when its signed blob does not fit the record.
bool ReadToken(const rapidjson::Value& element, tokenInfoS* token, uint16_t* status)
{
    if (!element.IsObject() || !StringMember(element, "contractAddress")
        || !HasAll(element, {"name", "shortName", "decimals"}) || !element["decimals"].IsUint())
        return false;

    tokenInfoS out;
    out.contractAddress = TextOrEmpty(element, "contractAddress");
    out.name = TextOrEmpty(element, "name");
    out.shortName = TextOrEmpty(element, "shortName");
    // The record's field is 32 bits wide; the unsigned value keeps its bits.
    out.decimals = static_cast<int32_t>(element["decimals"].GetUint());
    const rapidjson::Value* deprecated = Member(element, "isDeprecated");
    out.isDeprecated = deprecated && deprecated->IsTrue();

    if (const rapidjson::Value* targets = Member(element, "canTransferTo"); targets && targets->IsArray()) {
        std::vector<std::string> names;
        for (const rapidjson::Value& target : targets->GetArray())
            if (target.IsString() && target.GetStringLength() != 0)
                names.push_back(TextOf(target));
        out.canTransferTo = TSTools::JoinWithSeparator(names, ",", true);
    }
    if (const rapidjson::Value* type = Member(element, "type"); type && type->IsUint())
        out.type = static_cast<int32_t>(type->GetUint());

    if (const rapidjson::Value* blobText = StringMember(element, "signedBlob")) {
        const std::vector<uint8_t> blob = TSTools::DecodeHex(TextOf(*blobText));
        if (blob.size() > kSignedBlobMax) {
            *status = EC_WRONG_LENGTH;
            return false;
        }
        if (!blob.empty())
            std::memcpy(out.signedBlob, blob.data(), blob.size());
        out.signedBlobLength = static_cast<uint32_t>(blob.size());
    }
    *token = std::move(out);
    return true;
}

// One collection of a details answer; false when it is skipped.
bool ReadCollection(const rapidjson::Value& element, nftTokenInfoReplyS* collection)
{
    if (!element.IsObject() || !StringMember(element, "contract")
        || !HasAll(element, {"name", "description", "imageUrl", "projectUrl", "sourceInfo", "items"}))
        return false;

    nftTokenInfoReplyS out;
    // The service names the contract by its expanded name; the record holds
    // only the address part. A text that is no expanded name is kept whole.
    const std::string contract = TextOrEmpty(element, "contract");
    walletTypeE type{};
    std::string address;
    out.contract = TSTools::WalletTypeAddressFromExpandedName(contract, &type, &address, nullptr) ? address : contract;
    out.name = TextOrEmpty(element, "name");
    out.description = TextOrEmpty(element, "description");
    out.imageUrl = TextOrEmpty(element, "imageUrl");
    out.projectUrl = TextOrEmpty(element, "projectUrl");
    out.sourceInfo = TextOrEmpty(element, "sourceInfo");

    const rapidjson::Value& items = element["items"];
    if (items.IsArray()) {
        for (const rapidjson::Value& item : items.GetArray()) {
            if (!item.IsObject() || !HasAll(item, {"id", "name", "description", "imageUrl"}))
                continue;
            nftTokenItemS record;
            record.id = TextOrEmpty(item, "id");
            record.name = TextOrEmpty(item, "name");
            record.description = TextOrEmpty(item, "description");
            record.imageUrl = TextOrEmpty(item, "imageUrl");
            record.sourceInfo = TextOrEmpty(item, "sourceInfo");
            out.items.push_back(std::move(record));
        }
    }
    *collection = std::move(out);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Token search
// ---------------------------------------------------------------------------

std::string WebServiceQuennic::TokenSearchBody(const std::string& typeName, const tokenSearchRequestS& request)
{
    std::string body = "{\"type\":" + JsonString(typeName);
    const std::pair<const char*, const char*> texts[] = {
        {"contractAddress", request.contractAddress},
        {"address", request.address},
        {"nameContains", request.nameContains},
    };
    for (const auto& [key, text] : texts)
        if (text && *text)
            body += ",\"" + std::string(key) + "\":" + JsonString(text);
    if (request.signedBlob)
        body += ",\"signedBlob\":true";
    body += "}";
    return body;
}

uint16_t WebServiceQuennic::ReadTokenSearchReply(const AsioReplyS* reply, std::vector<tokenInfoS>* tokens)
{
    if (!tokens)
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document document;
    const uint16_t status = ReadEnvelope(reply, BodyKind::Array, document);
    if (status != EC_NO_ERROR) {
        // Only a whole envelope that answers 1400 means "nothing found"; a
        // 1400 without "responseBody" is as malformed as any other reply.
        const rapidjson::Value* code = Member(document, "errorCode");
        if (status == StatusForErrorCode(kNothingFound) && code && code->IsInt64()
            && code->GetInt64() == kNothingFound) {
            tokens->clear();
            return EC_NO_ERROR;
        }
        return status;
    }
    for (const rapidjson::Value& element : document["responseBody"].GetArray()) {
        tokenInfoS token;
        uint16_t elementStatus = EC_NO_ERROR;
        if (ReadToken(element, &token, &elementStatus))
            tokens->push_back(std::move(token));
        else if (elementStatus != EC_NO_ERROR)
            return elementStatus;  // the tokens read before it stay
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceQuennic::TokenSearch(const std::string& typeName, const tokenSearchRequestS* request,
                                        std::vector<tokenInfoS>* tokens)
{
    if (!tokens)
        return EC_WRONG_PARAMETER_VALUE;
    // Solana tokens are searched by the Solana explorer, configured or not.
    walletTypeE type{};
    if (TSTools::WalletTypeAddressFromExpandedName(typeName, &type, nullptr, nullptr)
        && TSTools::ParentType(type) == WT_solana)
        return solScanService ? solScanService->TokenSearch(typeName, request, tokens) : kNoDelegate;

    if (!request)
        return EC_WRONG_PARAMETER_VALUE;
    if (BaseAddress().empty())
        return EC_BAD_CURRENCY;
    const AsioReplyS reply =
        HttpAsioClient::OpenUrlSync(BaseAddress() + kTokenPrefix + "search", TokenSearchBody(typeName, *request),
                                    kContentType, kTimeoutSeconds, kRetryCount, {}, false);
    return ReadTokenSearchReply(&reply, tokens);
}

// ---------------------------------------------------------------------------
// NFT collection details
// ---------------------------------------------------------------------------

std::string WebServiceQuennic::TokenDetailsBody(walletTypeE walletType, const TokenDetailsRequest& requestInfo)
{
    std::string body = "{\"tokenList\":[";
    bool first = true;
    for (const auto& [contract, ids] : requestInfo) {
        if (!first)
            body += ",";
        first = false;
        body += "{\"contract\":" + JsonString(TSTools::WalletExpandedNameFromType(walletType, contract, ""));
        body += ",\"tokens\":" + JsonString(JoinList(ids)) + "}";
    }
    body += "]}";
    return body;
}

uint16_t WebServiceQuennic::ReadTokenDetailsReply(const AsioReplyS* reply,
                                                  std::vector<nftTokenInfoReplyS>* collections)
{
    if (!collections)
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document document;
    const uint16_t status = ReadEnvelopeNoNullBody(reply, document);
    if (status != EC_NO_ERROR)
        return status;
    const rapidjson::Value& body = document["responseBody"];
    if (!body.IsArray())
        return EC_NO_ERROR;  // nothing described
    for (const rapidjson::Value& element : body.GetArray()) {
        nftTokenInfoReplyS collection;
        if (ReadCollection(element, &collection))
            collections->push_back(std::move(collection));
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceQuennic::TokenDetailsInfo(walletTypeE walletType, const TokenDetailsRequest& requestInfo,
                                             TokenDetailsCompletion completion)
{
    if (BaseAddress().empty())
        return EC_BAD_CURRENCY;
    // The body is built now: only the completion travels with the request,
    // so the caller's lists may change once this returns.
    return PostForCompletion<std::vector<nftTokenInfoReplyS>>(
        BaseAddress() + kTokenPrefix + "tokenDetailsInfo", TokenDetailsBody(walletType, requestInfo), false,
        [](const AsioReplyS* reply, std::vector<nftTokenInfoReplyS>* collections) {
            const uint16_t status = ReadTokenDetailsReply(reply, collections);
            if (status != EC_NO_ERROR)
                collections->clear(); // a failure carries no records
            return status;
        },
        std::move(completion));
}

// ---------------------------------------------------------------------------
// Account existence
// ---------------------------------------------------------------------------

std::string WebServiceQuennic::AddressExistsBody(const std::string& address)
{
    return "{\"address\":" + JsonString(address) + "}";
}

uint16_t WebServiceQuennic::ReadAddressExistsReply(const AsioReplyS* reply, bool* exists)
{
    if (!exists)
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document document;
    const uint16_t status = ReadEnvelope(reply, BodyKind::Object, document);
    if (status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* flag = Member(document["responseBody"], "exists");
    if (!flag || !flag->IsBool())
        return EC_WRONG_CHECKSUM;
    *exists = flag->GetBool();
    return EC_NO_ERROR;
}

uint16_t WebServiceQuennic::AddressExists(walletTypeE walletType, const std::string& address, bool* exists)
{
    const uint32_t family = Family(walletType);
    if (family == kFamilyXrp && IsConfigured(walletType))
        return rippleService ? rippleService->AddressExists(walletType, address, exists) : kNoDelegate;
    if (family == kFamilySolana && IsConfigured(walletType))
        return solScanService ? solScanService->AddressExists(walletType, address, exists) : kNoDelegate;

    if (!IsSupported(walletType))
        return EC_BAD_CURRENCY;
    if (!exists || address.empty())
        return EC_WRONG_PARAMETER_VALUE;
    const std::string base = BasePath(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    const AsioReplyS reply = HttpAsioClient::OpenUrlSync(base + "accountExists", AddressExistsBody(address),
                                                         kContentType, kTimeoutSeconds, kRetryCount, {}, false);
    return ReadAddressExistsReply(&reply, exists);
}

// ---------------------------------------------------------------------------
// EOS account verification
// ---------------------------------------------------------------------------

uint16_t WebServiceQuennic::VerifyAccountsBody(walletTypeE walletType, const std::vector<std::string>& addresses,
                                               std::string* body, std::vector<std::string>* names)
{
    if (!body || !names)
        return EC_WRONG_PARAMETER_VALUE;
    std::string accounts;
    names->clear();
    if (Family(walletType) == kFamilyEos) {
        for (const std::string& entry : addresses) {
            // "name:ownerKey:activeKey"; missing trailing parts are empty.
            std::vector<std::string> parts = TSTools::SplitWithSeparator(entry, ':', false);
            if (parts.empty())
                return EC_WRONG_PARAMETER_VALUE;
            parts.resize(std::max<size_t>(parts.size(), 3));
            if (!accounts.empty())
                accounts += ",";
            accounts += "{\"accountName\":" + JsonString(parts[0]) + ",\"ownerPubKey\":" + JsonString(parts[1])
                        + ",\"activePubKey\":" + JsonString(parts[2]) + "}";
            names->push_back(parts[0]);
        }
    }
    *body = "{\"accounts\":[" + accounts + "]}";
    return EC_NO_ERROR;
}

uint16_t WebServiceQuennic::ReadVerifyAccountsReply(const AsioReplyS* reply, const std::vector<std::string>& names,
                                                    uint32_t* results, uint32_t count)
{
    rapidjson::Document document;
    const uint16_t status = ReadEnvelopeNoNullBody(reply, document);
    if (status != EC_NO_ERROR)
        return status;
    const rapidjson::Value& body = document["responseBody"];
    if (!body.IsArray())
        return EC_NO_ERROR;  // nothing verified, nothing written
    for (const rapidjson::Value& element : body.GetArray()) {
        const rapidjson::Value* name = StringMember(element, "accountName");
        const rapidjson::Value* state = StringMember(element, "status");
        if (!name || !state)
            return EC_WRONG_DATA;  // the results written so far stay
        const std::string_view text(name->GetString(), name->GetStringLength());
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] != text)
                continue;
            // Positions beyond the caller's array are not written.
            if (results && i < count)
                results[i] = VerificationOf({state->GetString(), state->GetStringLength()});
            break;
        }
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceQuennic::VerifyAddress(walletTypeE walletType, const std::vector<std::string>& addresses,
                                          uint32_t* results, uint32_t count)
{
    if (!IsSupported(walletType))
        return EC_BAD_CURRENCY;
    if (!results)
        return EC_WRONG_PARAMETER_VALUE;
    std::string body;
    std::vector<std::string> names;
    const uint16_t built = VerifyAccountsBody(walletType, addresses, &body, &names);
    if (built != EC_NO_ERROR)
        return built;
    const std::string base = BasePath(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;
    const AsioReplyS reply = HttpAsioClient::OpenUrlSync(base + "verifyAccounts", body, kContentType, kTimeoutSeconds,
                                                         kRetryCount, {}, false);
    return ReadVerifyAccountsReply(&reply, names, results, count);
}
