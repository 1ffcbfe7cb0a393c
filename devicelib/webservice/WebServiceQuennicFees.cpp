// The fee range and the chain parameters of a list of networks, from the
// rate service ("feeRecommendation", "CryptoInfoBatch"). One request carries
// every requested network by its ticker; the answer comes per wallet type
// through the caller's completion on the HTTP client's completion thread.

#include "devicelib/webservice/WebServiceQuennic.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/WebServiceQuennicDetail.h"
#include "shared/tools/TSTools.h"

using namespace quennic;

namespace {

// The longest Base58 text that can still decode to 32 bytes: 58^44 > 2^256,
// so 45 digits (leading "1"s included, each a zero byte of its own) always
// give 33 bytes or more. Refusing longer text before decoding keeps the
// quadratic decoder away from a megabyte-long field.
constexpr size_t kMaxBase58For32Bytes = 44;
constexpr size_t kNetworkIdMax = 64;

// An amount the service sends as decimal text, read whole within max (the
// field's range); absent or null it says nothing and reads as 0. False for
// any other value, which fails the reply: "12abc" read as 12, or a fee past
// the field's range held at its largest value or cut to its low bits, would
// be charged or shown as the chain's.
bool DecimalMember(const rapidjson::Value& object, const char* name, uint64_t* value, uint64_t max = UINT64_MAX)
{
    const rapidjson::Value* member = Member(object, name);
    if (!member || member->IsNull()) {
        *value = 0;
        return true;
    }
    uint256_t read;
    if (replyjson::ReadAmount(member, uint256_t(max), &read) != NumberTextE::ok)
        return false;
    *value = Low64(read);
    return true;
}

// An amount the service sends as an unsigned JSON integer; absent or null
// it reads as 0. False for any other value, which fails the reply.
bool AmountMember(const rapidjson::Value& object, const char* name, uint64_t* value)
{
    const rapidjson::Value* member = Member(object, name);
    if (!member || member->IsNull()) {
        *value = 0;
        return true;
    }
    if (!member->IsUint64())
        return false;
    *value = member->GetUint64();
    return true;
}

// An unsigned JSON integer that is no amount (a time, a block number, a
// resource size); 0 for any other kind, a negative number or a fraction.
uint64_t UnsignedMember(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = Member(object, name);
    return value && value->IsUint64() ? value->GetUint64() : 0;
}

// Decoded bytes left-aligned in a fixed field whose rest stays zero; false
// when they do not fit.
bool PutLeftAligned(const std::vector<uint8_t>& bytes, uint8_t* field, size_t capacity)
{
    if (bytes.size() > capacity)
        return false;
    if (!bytes.empty())
        std::memcpy(field, bytes.data(), bytes.size());
    return true;
}

// Hexadecimal text of a member (an optional "0x" in front); no bytes when
// the member is absent, not a string, of odd length or not hexadecimal.
std::vector<uint8_t> HexMember(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* text = StringMember(object, name);
    return text ? TSTools::DecodeHex(TextOf(*text)) : std::vector<uint8_t>();
}

// The text cut to the field: at most 64 bytes and a terminating zero. A cut
// that would split a UTF-8 sequence is moved back to the start of that
// character, so the field never ends in half a character.
void PutNetworkId(const rapidjson::Value& text, char (&field)[kNetworkIdMax + 1])
{
    const char* data = text.GetString();
    const size_t length = text.GetStringLength();
    size_t n = std::min(length, kNetworkIdMax);
    if (length > kNetworkIdMax)
        while (n > 0 && (static_cast<uint8_t>(data[n]) & 0xC0) == 0x80)
            --n;
    std::memcpy(field, data, n);
    field[n] = '\0';
}

// A fee entry's tag names a network by its ticker. The key is the first
// wallet type of the built-in currency table whose ticker equals the tag:
// the table lists the networks before their tokens, so the key is the
// network itself, under which the consumers look fees up.
bool TypeOfTicker(std::string_view tag, walletTypeE* walletType)
{
    static const std::unordered_map<std::string, walletTypeE> types = [] {
        std::unordered_map<std::string, walletTypeE> out;
        for (const cryptoDetailsRowS& row : TSTools::cryptoDetails) {
            std::string ticker = WebServiceQuennic::Ticker(row.type);
            if (!ticker.empty())
                out.emplace(std::move(ticker), row.type);
        }
        return out;
    }();
    const auto it = types.find(std::string(tag));
    if (it == types.end())
        return false;
    *walletType = it->second;
    return true;
}

std::string CryptoBody(const std::vector<std::string>& tickers)
{
    return "{\"crypto\":" + WebServiceQuennic::JsonString(TSTools::JoinWithSeparator(tickers, ",", false)) + "}";
}

} // namespace

// ---------------------------------------------------------------------------
// Requests
// ---------------------------------------------------------------------------

std::vector<std::string> WebServiceQuennic::RequestTickers(const std::vector<walletTypeE>& walletTypes,
                                                           std::unordered_map<std::string, walletTypeE>* firstTypes)
{
    if (firstTypes)
        firstTypes->clear();
    std::vector<std::string> tickers;
    for (const walletTypeE walletType : walletTypes) {
        // A test-network type keeps its test bit in the parent and so has no
        // ticker: it is not asked for.
        std::string ticker = Ticker(TSTools::ParentType(walletType));
        if (ticker.empty())
            continue;
        if (firstTypes)
            firstTypes->emplace(ticker, walletType);  // the first requested type keeps the ticker
        if (std::find(tickers.begin(), tickers.end(), ticker) == tickers.end())
            tickers.push_back(std::move(ticker));
    }
    return tickers;
}

uint16_t WebServiceQuennic::MinMaxFees(const std::vector<walletTypeE>& walletTypes, MinMaxFeesCompletion completion)
{
    if (BaseAddress().empty())
        return EC_BAD_CURRENCY;
    const std::string body = CryptoBody(RequestTickers(walletTypes, nullptr));
    return PostForCompletion<std::unordered_map<walletTypeE, minMaxFeesS>>(
        BaseAddress() + kRatesPrefix + "feeRecommendation", body, false,
        [](const AsioReplyS* reply, std::unordered_map<walletTypeE, minMaxFeesS>* fees) {
            return ReadMinMaxFeesReply(reply, fees);
        },
        std::move(completion));
}

uint16_t WebServiceQuennic::CurrencyInfo(const std::vector<walletTypeE>& walletTypes, CurrencyInfoCompletion completion)
{
    // A configured Solana network asked alone is answered by the Solana
    // explorer (its latest block hash) and by it only: sending the node
    // request as well would run the caller's completion twice, with two
    // answers that need not agree.
    if (walletTypes.size() == 1 && TSTools::ParentNonTest(walletTypes.front()) == WT_solana
        && IsConfigured(walletTypes.front()))
        return solScanCurrencyInfo ? solScanCurrencyInfo(walletTypes, std::move(completion)) : kNoDelegate;

    if (BaseAddress().empty())
        return EC_BAD_CURRENCY;
    std::unordered_map<std::string, walletTypeE> firstTypes;
    const std::string body = CryptoBody(RequestTickers(walletTypes, &firstTypes));
    // The reader owns the ticker table, so the caller's list may go away.
    return PostForCompletion<std::unordered_map<walletTypeE, currencyExtraInfoS>>(
        BaseAddress() + kRatesPrefix + "CryptoInfoBatch", body, false,
        [firstTypes = std::move(firstTypes)](const AsioReplyS* reply,
                                             std::unordered_map<walletTypeE, currencyExtraInfoS>* info) {
            return ReadCurrencyInfoReply(reply, firstTypes, info);
        },
        std::move(completion));
}

// ---------------------------------------------------------------------------
// Replies
// ---------------------------------------------------------------------------

uint16_t WebServiceQuennic::ReadMinMaxFeesReply(const AsioReplyS* reply, std::unordered_map<walletTypeE, minMaxFeesS>* fees)
{
    if (!fees)
        return EC_WRONG_PARAMETER_VALUE;
    fees->clear();
    rapidjson::Document document;
    // A "responseBody" that is not an array is a malformed reply, whatever
    // "errorCode" says.
    const uint16_t status = ReadEnvelope(reply, BodyKind::Array, document, true);
    if (status != EC_NO_ERROR)
        return status;
    for (const rapidjson::Value& element : document["responseBody"].GetArray()) {
        const rapidjson::Value* tag = StringMember(element, "tag");
        const rapidjson::Value* range = Member(element, "fees");
        if (!tag || !range || !range->IsObject())
            continue;
        const rapidjson::Value* min = StringMember(*range, "min");
        const rapidjson::Value* avg = StringMember(*range, "avg");
        const rapidjson::Value* max = StringMember(*range, "max");
        walletTypeE walletType{};
        if (!min || !avg || !max || !TypeOfTicker(TextOf(*tag), &walletType))
            continue;
        // A fee that is not a whole 64-bit number fails the reply: "12abc"
        // read as 12, or 2^64 + 5 as 5, would be offered as a fee.
        minMaxFeesS read{};
        if (!replyjson::ReadAmount64(min, &read.minFee) || !replyjson::ReadAmount64(avg, &read.avgFee)
            || !replyjson::ReadAmount64(max, &read.maxFee)) {
            fees->clear();
            return EC_WRONG_DATA;
        }
        // A later entry for the same network replaces the earlier one.
        (*fees)[walletType] = read;
    }
    return EC_NO_ERROR;
}

WebServiceQuennic::ElementE WebServiceQuennic::ReadCurrencyInfoElement(walletTypeE walletType,
                                                                       const rapidjson::Value& element,
                                                                       currencyExtraInfoS* info)
{
    if (!info || !element.IsObject())
        return ElementE::skipped;
    // Every byte zero, padding and the whole family union included: the
    // program copies the record as it stands.
    currencyExtraInfoS record;
    std::memset(&record, 0, sizeof record);
    const uint32_t family = Family(walletType);

    if (!DecimalMember(element, "minAccountBalance", &record.minAccountBalance)
        || !DecimalMember(element, "accountCreationFee", &record.accountCreationFee)
        || !DecimalMember(element, "baseFee", &record.baseFee)
        || !AmountMember(element, "minSendAmount", &record.minSendAmount))
        return ElementE::refused;
    // The service sends an unsigned number; the field keeps its 64 bits.
    record.headBlockTime = static_cast<int64_t>(UnsignedMember(element, "headBlockTime"));
    if (const rapidjson::Value* id = StringMember(element, "headBlockId32")) {
        std::vector<uint8_t> bytes;
        if (family == kFamilySolana) {
            if (id->GetStringLength() > kMaxBase58For32Bytes
                || !TSTools::DecodeBase58(TextOf(*id), &bytes, B58_bitcoin))
                return ElementE::skipped;
        } else {
            bytes = TSTools::DecodeHex(TextOf(*id));
        }
        if (!PutLeftAligned(bytes, record.headBlockId, sizeof record.headBlockId))
            return ElementE::skipped;
    }
    record.headBlockNumber = UnsignedMember(element, "headBlockNumber");
    if (const rapidjson::Value* networkId = StringMember(element, "networkId"))
        PutNetworkId(*networkId, record.networkId);

    switch (family) {
    case kFamilyEos:
        if (!DecimalMember(element, "eosRamPriceKB", &record.eos.eosRamPriceKB)
            || !DecimalMember(element, "eosCpuPriceMS", &record.eos.eosCpuPriceMS)
            || !DecimalMember(element, "eosNetPriceKB", &record.eos.eosNetPriceKB))
            return ElementE::refused;
        record.eos.recommendedRAM = UnsignedMember(element, "recommendedRAM");
        record.eos.recommendedCPU = UnsignedMember(element, "recommendedCPU");
        record.eos.recommendedNetwork = UnsignedMember(element, "recommendedNetwork");
        break;
    case kFamilyCardano:
        if (!AmountMember(element, "keyDeposit", &record.cardano.keyDeposit)
            || !AmountMember(element, "poolDeposit", &record.cardano.poolDeposit)
            || !AmountMember(element, "minPoolCost", &record.cardano.minPoolCost))
            return ElementE::refused;
        record.cardano.curEpoch = UnsignedMember(element, "curEpoch");
        break;
    case kFamilyPolkadot: {
        const rapidjson::Value* spec = Member(element, "specVersion");
        record.polkadot.specVersion = spec && spec->IsUint() ? spec->GetUint() : 0;
        // The field holds 32 bits: a larger fee fails rather than wrap.
        uint64_t weightFee = 0;
        if (!DecimalMember(element, "weightFee", &weightFee, UINT32_MAX))
            return ElementE::refused;
        record.polkadot.weightFee = static_cast<uint32_t>(weightFee);
        const std::vector<uint8_t> runtime = HexMember(element, "runtimeData");
        if (!PutLeftAligned(runtime, record.polkadot.runtimeData, sizeof record.polkadot.runtimeData))
            return ElementE::skipped;
        record.polkadot.runtimeDataLength = static_cast<uint32_t>(runtime.size());
        if (!PutLeftAligned(HexMember(element, "genesisHash"), record.polkadot.genesisHash,
                            sizeof record.polkadot.genesisHash))
            return ElementE::skipped;
        break;
    }
    case kFamilyEvm:
    case kFamilyEvmCustom:
        // Only BNB Smart Chain charges a relay fee for transfers out. The
        // chain id is not the service's to say: the providers fill it in.
        if (TSTools::ParentNonTest(walletType) == WT_bsc
            && !DecimalMember(element, "relayFee", &record.evm.relayFee))
            return ElementE::refused;
        break;
    default:
        break;
    }
    std::memcpy(info, &record, sizeof record);
    return ElementE::taken;
}

uint16_t WebServiceQuennic::ReadCurrencyInfoReply(const AsioReplyS* reply,
                                                  const std::unordered_map<std::string, walletTypeE>& firstTypes,
                                                  std::unordered_map<walletTypeE, currencyExtraInfoS>* info)
{
    if (!info)
        return EC_WRONG_PARAMETER_VALUE;
    info->clear();
    rapidjson::Document document;
    const uint16_t status = ReadEnvelope(reply, BodyKind::Array, document, true);
    if (status != EC_NO_ERROR)
        return status;
    for (const rapidjson::Value& element : document["responseBody"].GetArray()) {
        const rapidjson::Value* currency = StringMember(element, "currency");
        if (!currency)
            continue;
        const auto requested = firstTypes.find(TextOf(*currency));
        if (requested == firstTypes.end())
            continue;
        currencyExtraInfoS record{};
        const ElementE read = ReadCurrencyInfoElement(requested->second, element, &record);
        if (read == ElementE::refused) {
            // No network's parameters rather than the others alone: the
            // program keeps the last good ones and reports the failure.
            info->clear();
            return EC_WRONG_DATA;
        }
        if (read == ElementE::skipped)
            continue;
        // operator[] zero-fills a new entry; the copy then keeps every byte
        // of the record, padding included. A later element replaces.
        std::memcpy(&(*info)[requested->second], &record, sizeof record);
    }
    return EC_NO_ERROR;
}
