// The node service's signed endpoint list, the upload of the program's debug
// log, and the list of EVM chains. All three are asynchronous: 0x9000 when the
// HTTP client took the request, and the completion then runs exactly once on
// the client's completion thread.

#include "devicelib/webservice/WebServiceQuennic.h"

#include <zlib.h>

#include <mbedtls/platform_util.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpUrlPolicy.h"
#include "devicelib/webservice/WebServiceQuennicDetail.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/JsonText.h"
#include "shared/tools/TSTools.h"

namespace {

using namespace quennic;

constexpr const char* kEndpointsPath = "/api-live/blockChain/application/endpointsInfo";
constexpr const char* kDebugLogPath = "/api-live/blockChain/application/submitDebugLog";
constexpr const char* kEvmChainListPath = "/api-live/blockChain/crypto/evmChainList";

// ---------------------------------------------------------------------------
// Endpoint items
// ---------------------------------------------------------------------------

constexpr const char* kEndpointFields[3] = {"url", "providerName", "apiKey"};

bool HasEndpointFields(const rapidjson::Value* info)
{
    if (!info || !info->IsObject())
        return false;
    return std::all_of(std::begin(kEndpointFields), std::end(kEndpointFields),
                       [&](const char* name) { return info->HasMember(name); });
}

// A string member is present (also when empty); null or any other kind
// leaves the field absent. The signed text carries "null" for an absent one.
void ReadEndpoint(const rapidjson::Value& info, optWebServiceSettingS* setting, std::string* signedText)
{
    std::optional<std::string>* fields[3] = {&setting->url, &setting->providerName, &setting->apiKey};
    for (size_t i = 0; i < 3; ++i) {
        const rapidjson::Value* value = StringMember(info, kEndpointFields[i]);
        if (value) {
            *fields[i] = TextOf(*value);
            signedText->append(**fields[i]);
        } else {
            fields[i]->reset();
            signedText->append("null");
        }
    }
}

// One item of the list: its wallet type and endpoints when it is complete and
// its signature verifies; false otherwise.
bool ReadEndpointItem(const rapidjson::Value& item, walletTypeE* walletType,
                      std::pair<optWebServiceSettingS, optWebServiceSettingS>* endpoints)
{
    if (!item.IsObject())
        return false;
    const rapidjson::Value* currency = StringMember(item, "currency");
    const rapidjson::Value* endpointType = Member(item, "endpointType");
    const rapidjson::Value* explorer = Member(item, "explorerInfo");
    const rapidjson::Value* rpc = Member(item, "rpcInfo");
    const rapidjson::Value* signature = StringMember(item, "signature");
    if (!currency || !endpointType || !endpointType->IsNumber() || !HasEndpointFields(explorer)
        || !HasEndpointFields(rpc) || !signature)
        return false;
    // The signed text holds the type as a decimal integer; a fraction has no
    // such text, so it cannot carry a valid signature.
    std::string typeText;
    if (endpointType->IsInt64())
        typeText = std::to_string(endpointType->GetInt64());
    else if (endpointType->IsUint64())
        typeText = std::to_string(endpointType->GetUint64());
    else
        return false;
    walletTypeE type{};
    if (!TSTools::WalletTypeAddressFromExpandedName(TextOf(*currency), &type, nullptr, nullptr))
        return false;

    std::string signedText = TextOf(*currency) + typeText;
    std::pair<optWebServiceSettingS, optWebServiceSettingS> read;
    ReadEndpoint(*explorer, &read.first, &signedText);
    ReadEndpoint(*rpc, &read.second, &signedText);
    uint8_t digest[32];
    TSHash::Keccak256(reinterpret_cast<const uint8_t*>(signedText.data()), signedText.size(), digest);
    // Exactly the 64 bytes of r and s; a recovery byte is not part of this
    // list's signatures.
    if (!WebServiceQuennic::VerifyServiceSignature(digest, TextOf(*signature), true))
        return false;
    *walletType = type;
    *endpoints = std::move(read);
    return true;
}

// ---------------------------------------------------------------------------
// Debug-log redaction
// ---------------------------------------------------------------------------

// A log inflated beyond this is not checked, and not sent.
constexpr size_t kMaxInflatedLog = size_t{64} << 20;

void Wipe(std::string& text)
{
    if (!text.empty())
        mbedtls_platform_zeroize(text.data(), text.size());
    text.clear();
}

// Standard Base64 (RFC 4648, section 4), tolerating line breaks and missing
// padding; empty when the text is not Base64.
std::vector<uint8_t> DecodeBase64Loose(const std::string& text)
{
    std::string compact;
    compact.reserve(text.size());
    for (const char c : text)
        if (c != '\r' && c != '\n' && c != ' ' && c != '\t')
            compact.push_back(c);
    if (compact.size() % 4 == 1)
        return {};
    while (compact.size() % 4 != 0)
        compact.push_back('=');
    return TSTools::Base64Decode(compact);
}

bool IsGzip(const std::vector<uint8_t>& bytes)
{
    // RFC 1952, section 2.3.1: ID1 ID2 and the deflate method.
    return bytes.size() >= 18 && bytes[0] == 0x1F && bytes[1] == 0x8B && bytes[2] == 8;
}

// Every member of a gzip stream (RFC 1952), at most kMaxInflatedLog bytes.
// false for a stream that is damaged, truncated, followed by other bytes or
// too large.
bool Gunzip(const std::vector<uint8_t>& in, std::string* out)
{
    // zlib counts its input in 32 bits; no log of the program comes near.
    if (in.size() > UINT32_MAX)
        return false;
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 16) != Z_OK)
        return false;
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    std::array<char, 64 * 1024> chunk;
    bool ok = false;
    for (;;) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk.data());
        zs.avail_out = static_cast<uInt>(chunk.size());
        const int rc = inflate(&zs, Z_NO_FLUSH);
        const size_t produced = chunk.size() - zs.avail_out;
        if (out->size() + produced > kMaxInflatedLog)
            break;
        out->append(chunk.data(), produced);
        if (rc == Z_STREAM_END) {
            if (zs.avail_in == 0) {
                ok = true;
                break;
            }
            // A further member follows (RFC 1952, section 2.2).
            if (zs.avail_in < 2 || zs.next_in[0] != 0x1F || zs.next_in[1] != 0x8B || inflateReset(&zs) != Z_OK)
                break;
            continue;
        }
        if (rc != Z_OK)
            break;  // damaged, or truncated (Z_BUF_ERROR with no input left)
    }
    mbedtls_platform_zeroize(chunk.data(), chunk.size());
    inflateEnd(&zs);
    if (!ok)
        Wipe(*out);
    return ok;
}

bool Gzip(const std::string& in, std::vector<uint8_t>* out)
{
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    out->resize(deflateBound(&zs, static_cast<uLong>(in.size())));
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = out->data();
    zs.avail_out = static_cast<uInt>(out->size());
    const int rc = deflate(&zs, Z_FINISH);
    out->resize(zs.total_out);
    deflateEnd(&zs);
    return rc == Z_STREAM_END;
}

// ---------------------------------------------------------------------------
// EVM chains
// ---------------------------------------------------------------------------

bool ReadEvmChain(const rapidjson::Value& element, evmChainInfoS* chain)
{
    if (!element.IsObject())
        return false;
    const rapidjson::Value* name = StringMember(element, "name");
    const rapidjson::Value* shortName = StringMember(element, "shortName");
    const rapidjson::Value* chainId = Member(element, "chainId");
    const rapidjson::Value* decimals = Member(element, "decimals");
    const rapidjson::Value* testnet = Member(element, "testnet");
    const rapidjson::Value* rpc = Member(element, "rpc");
    if (!name || !shortName || !chainId || !chainId->IsNumber() || !decimals || !decimals->IsUint()
        || !testnet || !testnet->IsBool() || !rpc || !rpc->IsArray())
        return false;
    // Chain ids are integers; a fraction or a number beyond 64 signed bits
    // names no chain the program can add, so the element is left out.
    if (!chainId->IsInt64())
        return false;
    // The record holds the decimals in 32 signed bits.
    if (decimals->GetUint() > static_cast<unsigned>(INT32_MAX))
        return false;
    chain->name = TextOf(*name);
    chain->shortName = TextOf(*shortName);
    chain->chainId = chainId->GetInt64();
    chain->decimals = static_cast<int32_t>(decimals->GetUint());
    chain->testnet = testnet->GetBool();
    const rapidjson::Value* status = Member(element, "status");
    chain->status = status && status->IsInt() ? status->GetInt() : 0;
    for (const rapidjson::Value& url : rpc->GetArray())
        if (url.IsString())
            chain->rpc.push_back(TextOf(url));
    const rapidjson::Value* explorers = Member(element, "explorer");
    if (explorers && explorers->IsArray()) {
        for (const rapidjson::Value& explorer : explorers->GetArray()) {
            const rapidjson::Value* explorerName = StringMember(explorer, "name");
            const rapidjson::Value* explorerUrl = StringMember(explorer, "url");
            if (explorerName && explorerUrl)
                chain->explorer.emplace_back(TextOf(*explorerName), TextOf(*explorerUrl));
        }
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Endpoint list
// ---------------------------------------------------------------------------

std::string WebServiceQuennic::EndpointsBody(const std::string& application)
{
    return "{ \"application\":" + JsonString(application) + "}";
}

uint16_t WebServiceQuennic::ReadEndpointsReply(const AsioReplyS* reply, EndpointsMap* endpoints)
{
    rapidjson::Document document;
    const uint16_t status = ReadEnvelope(reply, BodyKind::Array, document);
    if (status != EC_NO_ERROR)
        return status;
    EndpointsMap read;
    for (const rapidjson::Value& item : document["responseBody"].GetArray()) {
        walletTypeE walletType{};
        std::pair<optWebServiceSettingS, optWebServiceSettingS> pair;
        // A later verified item for the same type replaces the earlier one.
        if (ReadEndpointItem(item, &walletType, &pair))
            read[walletType] = std::move(pair);
    }
    if (endpoints)
        *endpoints = std::move(read);
    return EC_NO_ERROR;
}

uint16_t WebServiceQuennic::EndpointSInfo(const std::string& application, EndpointsCompletion completion)
{
    if (BaseAddress().empty())
        return EC_BAD_CURRENCY;
    // Not logged: the answer carries API keys.
    return PostForCompletion<EndpointsMap>(
        BaseAddress() + kEndpointsPath, EndpointsBody(application), true,
        [](const AsioReplyS* reply, EndpointsMap* endpoints) {
            const uint16_t status = ReadEndpointsReply(reply, endpoints);
            if (status != EC_NO_ERROR)
                endpoints->clear();
            return status;
        },
        std::move(completion));
}

// ---------------------------------------------------------------------------
// Debug-log upload
// ---------------------------------------------------------------------------

std::string WebServiceQuennic::DebugLogBody(const std::string& ticketId, const std::string& description,
                                            const std::string& debugLog)
{
    return "{ \"ticketId\":" + JsonString(ticketId) + ", \"description\":" + JsonString(description)
        + ", \"debugLog\":" + JsonString(debugLog) + "}";
}

bool WebServiceQuennic::RedactDebugLog(const std::string& debugLog, std::string* out)
{
    if (!out)
        return false;
    const std::vector<uint8_t> decoded = DecodeBase64Loose(debugLog);
    if (!IsGzip(decoded)) {
        // Not the program's compressed form: checked as the text it is.
        *out = TSTools::RedactLogText(debugLog);
        return true;
    }
    std::string plain;
    if (!Gunzip(decoded, &plain))
        return false;
    std::string redacted = TSTools::RedactLogText(plain);
    const bool changed = redacted != plain;
    Wipe(plain);
    if (!changed) {
        Wipe(redacted);
        *out = debugLog;
        return true;
    }
    std::vector<uint8_t> packed;
    const bool packedOk = Gzip(redacted, &packed);
    Wipe(redacted);
    if (!packedOk)
        return false;
    *out = TSTools::Base64Encode(packed);
    return true;
}

uint16_t WebServiceQuennic::ReadDebugLogReply(const AsioReplyS* reply, std::string* text)
{
    rapidjson::Document document;
    const uint16_t status = ReadEnvelope(reply, BodyKind::Any, document);
    std::string read;
    // The node service's explanation comes with an error code as well; only
    // a reply without a readable envelope has none.
    if (status != EC_SECURED_TRANSMISSION_NOT_SUPPORTED && document.IsObject() && document.HasMember("errorCode")) {
        const rapidjson::Value* body = StringMember(document, "responseBody");
        if (body)
            read = TextOf(*body);
    }
    if (text)
        *text = std::move(read);
    return status;
}

uint16_t WebServiceQuennic::SubmitDebugLog(const std::string& ticketId, const std::string& description,
                                           const std::string& debugLog, DebugLogCompletion completion)
{
    if (BaseAddress().empty())
        return EC_BAD_CURRENCY;
    // The log leaves the machine: no key, token or password goes with it.
    // One that cannot be checked does not leave.
    std::string log;
    if (!RedactDebugLog(debugLog, &log))
        return EC_WRONG_PARAMETER_VALUE;
    // Not logged, so that the log is never written into itself.
    return PostForCompletion<std::string>(BaseAddress() + kDebugLogPath, DebugLogBody(ticketId, description, log), true,
                                          &ReadDebugLogReply, std::move(completion));
}

// ---------------------------------------------------------------------------
// EVM chain list
// ---------------------------------------------------------------------------

bool WebServiceQuennic::EvmChainListBody(const std::string& testnets, std::string* body)
{
    if (!body)
        return false;
    if (testnets.empty()) {
        *body = "{}";
        return true;
    }
    // The caller's JSON is parsed and written anew, so no text of the caller
    // can close the request's object or add members of its own.
    rapidjson::Document document;
    if (!ParseJsonText(testnets, document))
        return false;
    *body = "{\"testnets\":" + CompactJson(document) + "}";
    return true;
}

uint16_t WebServiceQuennic::ReadEvmChainListReply(const AsioReplyS* reply, std::vector<evmChainInfoS>* chains)
{
    rapidjson::Document document;
    const uint16_t status = ReadEnvelope(reply, BodyKind::Array, document);
    if (status != EC_NO_ERROR)
        return status;
    std::vector<evmChainInfoS> read;
    for (const rapidjson::Value& element : document["responseBody"].GetArray()) {
        evmChainInfoS chain;
        if (ReadEvmChain(element, &chain))
            read.push_back(std::move(chain));
    }
    if (chains)
        *chains = std::move(read);
    return EC_NO_ERROR;
}

uint16_t WebServiceQuennic::EvmChainList(const std::string& testnets, EvmChainListCompletion completion) const
{
    if (BaseAddress().empty())
        return EC_BAD_CURRENCY;
    std::string body;
    if (!EvmChainListBody(testnets, &body))
        return EC_WRONG_PARAMETER_VALUE;
    return PostForCompletion<std::vector<evmChainInfoS>>(
        BaseAddress() + kEvmChainListPath, body, false,
        [](const AsioReplyS* reply, std::vector<evmChainInfoS>* chains) {
            const uint16_t status = ReadEvmChainListReply(reply, chains);
            if (status != EC_NO_ERROR)
                chains->clear();
            return status;
        },
        std::move(completion));
}
