// The node-service client: construction, its tables, the hand-over of whole
// calls to the explorer services, and the reading of the reply envelope that
// every node-service call shares. Balances and unspent outputs are in
// WebServiceQuennicBalances.cpp.

#include "devicelib/webservice/WebServiceQuennic.h"
#include "shared/tools/JsonText.h"

#include <charconv>
#include <cstring>
#include <utility>

#include "config/MakerConfig.h"
#include "devicelib/currency/CurrencyGroestlCoin.h"
#include "devicelib/webservice/ReplyJson.h"
#include "devicelib/webservice/WebServiceQuennicDetail.h"
#include "shared/tools/TSTools.h"

namespace {

struct TickerRow {
    uint32_t walletType;
    const char* ticker;
};

// The node service names its chains by these tickers. Token types carry
// their token standard in bits 25 to 29 and share their network's ticker;
// Crypto.org is "CRORG", because "CRO" is Cronos.
constexpr TickerRow kTickers[] = {
    {0x00000000, "BTC"},   {0x00000001, "BCH"},   {0x00000003, "LTC"},   {0x00000004, "DASH"},
    {0x00000005, "DOGE"},  {0x00000008, "GRS"},   {0x01000000, "ETH"},   {0x00000006, "XRP"},
    {0x00000007, "XLM"},   {0x00060000, "EOS"},   {0x00080000, "BNB"},   {0x000A0000, "TRX"},
    {0x000C0000, "VLX"},   {0x000E0000, "ADA"},   {0x00100000, "DOT"},   {0x00101000, "KSM"},
    {0x01002000, "MATIC"}, {0x01003000, "BSC"},   {0x01004000, "HT"},    {0x01005000, "FTM"},
    {0x01006000, "CRO"},   {0x01007000, "AVAX"},  {0x00140000, "CRORG"}, {0x23000000, "ETH"},
    {0x2B000000, "ETH"},   {0x220C0000, "VLX"},   {0x23002000, "MATIC"}, {0x23003000, "BSC"},
    {0x23004000, "HT"},    {0x23005000, "FTM"},   {0x23006000, "CRO"},   {0x23007000, "AVAX"},
    {0x260E0000, "ADA"},   {0x00120000, "SOL"},   {0x28120000, "SOL"},   {0x00121000, "VLS"},
    {0x28121000, "VLS"},   {0x2E0A0000, "TRX"},   {0x220A0000, "TRX"},
};
static_assert(std::size(kTickers) == 39);

// The chain types the node service serves itself, in the order they are
// registered. BNB, Tron, Polygon, BSC, Huobi and Fantom have tickers for the
// node service's other calls but no chain slots here; no test-network type
// is served.
constexpr uint32_t kNodeTypes[] = {
    0x00000000, 0x00000001, 0x00000003, 0x00000004, 0x00000005, 0x00000008, 0x01000000,
    0x00000006, 0x00000007, 0x00060000, 0x000C0000, 0x000E0000, 0x00100000, 0x00101000,
    0x01006000, 0x01007000, 0x00140000, 0x00120000, 0x28120000, 0x00121000, 0x23000000,
    0x2B000000, 0x260E0000, 0x23006000, 0x220C0000, 0x23007000, 0x28121000,
};
static_assert(std::size(kNodeTypes) == 27);

using namespace quennic;

bool KindMatches(const rapidjson::Value& value, WebServiceQuennic::BodyKind kind)
{
    switch (kind) {
    case WebServiceQuennic::BodyKind::Array:
        return value.IsArray();
    case WebServiceQuennic::BodyKind::Object:
        return value.IsObject();
    case WebServiceQuennic::BodyKind::String:
        return value.IsString();
    case WebServiceQuennic::BodyKind::Any:
        break;
    }
    return true;
}

// The node service's signing key from the build's configuration; an
// unconfigured build holds zeros, which is no curve point and verifies nothing.
constexpr uint8_t kServiceSigningKey[33] = {MAKER_NODE_SERVICE_PUBKEY_BYTES};

uint64_t VersionCodeOf(const std::string& version)
{
    const std::vector<std::string> parts = TSTools::SplitWithSeparator(version, '.', false);
    uint64_t numbers[2] = {0, 0};
    for (size_t i = 0; i < 2 && i < parts.size(); ++i)
        std::from_chars(parts[i].data(), parts[i].data() + parts[i].size(), numbers[i]);
    return numbers[0] * 10000 + numbers[1];
}

} // namespace

// ---------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------

std::string WebServiceQuennic::ConfiguredBaseAddress()
{
    return MAKER_NODE_SERVICE_URL;
}

WebServiceQuennic::WebServiceQuennic(WebServiceOwner* owner, const Delegates& delegates,
                                     const std::string& baseAddress)
    : WebService(kServiceId, kDisplayName, owner, {}, {}),
      rippleService(delegates.ripple),
      subScanService(delegates.subScan),
      solScanService(delegates.solScan),
      etherScanService(delegates.etherScan),
      solScanCurrencyInfo(delegates.solScanCurrencyInfo)
{
    AddSupportedTypes(NodeSupportedTypes());
    ownCurrencies.emplace(WT_groestlCoin, std::make_unique<CurrencyGroestlCoin>(false, "GRS"));
    SetBaseAddress(baseAddress);
    versionCode = VersionCodeOf(kLibraryVersion);
}

void WebServiceQuennic::SetBaseAddress(const std::string& baseAddress)
{
    baseAddress_ = baseAddress;
    basePaths.clear();
    // Without a configured service no chain call has an address to go to,
    // so each answers 0x9407 without a request.
    if (!baseAddress_.empty()) {
        for (const TickerRow& row : kTickers)
            basePaths.emplace(static_cast<walletTypeE>(row.walletType),
                              baseAddress_ + "/api-live/blockChain/" + row.ticker + "/");
    }
}

WebServiceQuennic::~WebServiceQuennic()
{
    ownCurrencies.clear();
    basePaths.clear();
}

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

std::string WebServiceQuennic::Ticker(walletTypeE walletType)
{
    for (const TickerRow& row : kTickers)
        if (row.walletType == static_cast<uint32_t>(walletType))
            return row.ticker;
    return {};
}

std::string WebServiceQuennic::BasePath(walletTypeE walletType) const
{
    const auto it = basePaths.find(walletType);
    return it != basePaths.end() ? it->second : std::string();
}

const std::vector<walletTypeE>& WebServiceQuennic::NodeSupportedTypes()
{
    static const std::vector<walletTypeE> types = [] {
        std::vector<walletTypeE> out;
        for (const uint32_t t : kNodeTypes)
            out.push_back(static_cast<walletTypeE>(t));
        return out;
    }();
    return types;
}

bool WebServiceQuennic::IsSupported(walletTypeE walletType) const
{
    // The node's own types, and every type with a stored endpoint setting.
    return SupportedTypes().count(walletType) != 0;
}

bool WebServiceQuennic::IsConfigured(walletTypeE walletType) const
{
    return HasEndpointSettings(TSTools::ParentType(walletType));
}

// ---------------------------------------------------------------------------
// Conventions
// ---------------------------------------------------------------------------

uint16_t WebServiceQuennic::StatusForErrorCode(int64_t errorCode)
{
    switch (errorCode) {
    case 1400: return EC_WRONG_PARAMETER_VALUE;
    case 1503: return EC_UNKNOWN;
    case 3000: return EC_CANDIDATE_S2_INVALID;
    case 3001: return EC_FILE_INVALID;
    case 3002: return EC_FILE_ALREADY_EXISTS;
    case 3004: return EC_INSUFFICIENT_MEMORY;
    case 3005: return EC_CONDITIONS_NOT_SATISFIED;
    case 3006: return EC_CANDIDATE_S2_INVALID;
    case 3007: return EC_CANDIDATE_AMOUNT_TOO_LOW;
    case 3009: return EC_BAD_CURRENCY;
    case 3010: return EC_NO_INFORMATION_GIVEN;
    case 3011: return EC_RECORD_NOT_FOUND;
    default: return EC_WRONG_CHECKSUM;  // 0, 3003, 3008 and every other code
    }
}

uint8_t WebServiceQuennic::AddressKindForType(uint64_t type)
{
    switch (type) {
    case 16: return AT_PKH;
    case 18: return AT_PSH;
    case 21: return AT_P2WPKH;
    case 128: return AT_CardanoByron;
    case 129: return AT_CardanoShelley;
    case 130: return 19;  // Cardano token address
    default: return AT_All;
    }
}

uint8_t WebServiceQuennic::AddressKind(walletTypeE walletType, const std::string& address,
                                       const rapidjson::Value* type) const
{
    if (const auto own = ownCurrencies.find(walletType); own != ownCurrencies.end())
        return own->second->AddressType(address);
    if (type && type->IsUint64())
        return AddressKindForType(type->GetUint64());
    return AT_All;
}

uint8_t WebServiceQuennic::TransactionState(std::string_view text)
{
    if (text == "nonExistant")
        return 0;
    if (text == "inBlockchain")
        return 1;
    if (text == "inMempool")
        return 2;
    if (text == "rejected")
        return 3;
    return 4;
}

bool WebServiceQuennic::ParseBody(const std::vector<uint8_t>& body, rapidjson::Document& document)
{
    return ParseReplyJson(body, document);
}

uint16_t WebServiceQuennic::ReadEnvelope(const AsioReplyS* reply, BodyKind kind, rapidjson::Document& document,
                                         bool kindFirst)
{
    // The HTTP status is not looked at: a 500 that carries an envelope is
    // the node service's answer like any other.
    if (!reply)
        return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
    // The service answered, with more than the request may take: said as
    // such, not as a connection that failed.
    if (reply->networkError)
        return TransportFailureStatus(*reply);
    // A 429 (RFC 6585) that carries no envelope is the service's, or its
    // front's, refusal to answer until later: told as the rate limit.
    const uint16_t noEnvelope =
        reply->statusCode == kTooManyRequests ? EC_PREVIOUS_COMMAND_NOT_COMPLETED : EC_WRONG_CHECKSUM;
    if (!ParseBody(reply->data, document) || !document.IsObject())
        return noEnvelope;
    if (!document.HasMember("errorCode") || !document.HasMember("responseBody"))
        return noEnvelope;
    const rapidjson::Value& code = document["errorCode"];
    const rapidjson::Value& body = document["responseBody"];
    if (kindFirst && !KindMatches(body, kind))
        return EC_WRONG_CHECKSUM;
    if (code.IsInt64())
        return StatusForErrorCode(code.GetInt64());
    // A number that is not a 64-bit integer (a fraction, or beyond 2^63) is
    // still an error code, of no known meaning; only null and the other
    // kinds mean success.
    if (code.IsNumber())
        return EC_WRONG_CHECKSUM;
    if (!KindMatches(body, kind))
        return EC_WRONG_CHECKSUM;
    return EC_NO_ERROR;
}

bool WebServiceQuennic::SourceText(const rapidjson::Document& document, std::string* text)
{
    if (!document.IsObject())
        return false;
    auto metadata = document.FindMember("metadata");
    if (metadata == document.MemberEnd() || !metadata->value.IsObject())
        return false;
    auto provided = metadata->value.FindMember("providedBy");
    if (provided == metadata->value.MemberEnd() || !provided->value.IsString())
        return false;
    if (text)
        text->assign(provided->value.GetString(), provided->value.GetStringLength());
    return true;
}

void WebServiceQuennic::CopySourceText(const rapidjson::Document& document, char* buffer)
{
    std::string text;
    if (!buffer || !SourceText(document, &text))
        return;
    const size_t n = std::min(text.size(), kSourceTextMax);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

uint64_t WebServiceQuennic::FeeFromEntries(const std::vector<transactionEntryS>& inputs,
                                           const std::vector<transactionEntryS>& outputs)
{
    // 256-bit sums of 64-bit values cannot overflow for any list that fits
    // in memory.
    uint256_t in = 0;
    uint256_t out = 0;
    for (const transactionEntryS& entry : inputs)
        in += uint256_t(static_cast<uint64_t>(entry.amount.lower().lower()));
    for (const transactionEntryS& entry : outputs)
        out += uint256_t(static_cast<uint64_t>(entry.amount.lower().lower()));
    if (out >= in)
        return 0;
    const uint256_t fee = in - out;
    // More than 2^64 - 1 base units of fee is not a fee any chain charges.
    if (fee.upper() != uint128_t(0) || fee.lower().upper() != 0)
        return UINT64_MAX;
    return static_cast<uint64_t>(fee.lower().lower());
}

bool WebServiceQuennic::VerifyServiceSignature(const uint8_t digest[32], const std::string& signatureHex,
                                               bool exactly64)
{
    const std::vector<uint8_t> signature = TSTools::DecodeHex(signatureHex);
    if (exactly64 ? signature.size() != 64 : signature.size() < 64)
        return false;
    return TSTools::VerifySecp256k1(kServiceSigningKey, sizeof kServiceSigningKey, digest, signature.data());
}

std::string WebServiceQuennic::JsonString(std::string_view text)
{
    return JsonQuote(text);
}

std::string WebServiceQuennic::JoinList(const std::vector<std::string>& items)
{
    return TSTools::JoinWithSeparator(items, ",", true);
}

// ---------------------------------------------------------------------------
// Hand-over to the explorer services
// ---------------------------------------------------------------------------
// Each slot first asks whether a delegate takes the whole call; it then gets
// exactly the caller's arguments and its status word goes back unchanged.

uint16_t WebServiceQuennic::FeeForTransaction(walletTypeE walletType, const std::vector<uint8_t>& transaction,
                                              uint256_t* fee)
{
    if (TSTools::ParentType(walletType) == WT_solana && solScanService)
        return solScanService->FeeForTransaction(walletType, transaction, fee);
    return EC_BAD_CURRENCY;
}
