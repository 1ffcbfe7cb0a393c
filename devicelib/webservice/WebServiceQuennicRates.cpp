// The rate service of the node service: which currencies it knows, the fiat
// values and market data of a list of cryptocurrencies, and the market
// capitalisation of every cryptocurrency in one fiat currency. Unlike the
// other node-service calls these replies carry no envelope: the JSON document
// is the answer itself.

#include "devicelib/webservice/WebServiceQuennic.h"

#include <charconv>

#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/WebServiceQuennicDetail.h"
#include "shared/tools/TSTools.h"

namespace {

using quennic::kRatesPrefix;
// The service's refusal of a request: a plain-text body beginning with this
// word, in any letter case.
constexpr std::string_view kRefusal = "invalid";

bool IsRefusal(const std::vector<uint8_t>& body)
{
    if (body.size() < kRefusal.size())
        return false;
    for (size_t i = 0; i < kRefusal.size(); ++i)
        if (TSTools::AsciiLower(static_cast<char>(body[i])) != kRefusal[i])
            return false;
    return true;
}

std::string_view TextOf(const rapidjson::Value& value)
{
    return {value.GetString(), value.GetStringLength()};
}

const rapidjson::Value* Member(const rapidjson::Value& object, const char* name)
{
    auto it = object.FindMember(name);
    return it != object.MemberEnd() ? &it->value : nullptr;
}

// Takes the member when it is an unsigned 64-bit integer; the target keeps
// its value otherwise.
bool TakeUnsigned(const rapidjson::Value& object, const char* name, uint64_t* target)
{
    const rapidjson::Value* value = Member(object, name);
    if (!value || !value->IsUint64())
        return false;
    *target = value->GetUint64();
    return true;
}

void TakeSigned(const rapidjson::Value& object, const char* name, int64_t* target)
{
    const rapidjson::Value* value = Member(object, name);
    if (value && value->IsInt64())
        *target = value->GetInt64();
}

// A price history: emptied, then every element with both numbers appended in
// reply order; a value that is not an array leaves it empty.
void ReadHistory(const rapidjson::Value& value, std::vector<historyPointS>& history)
{
    history.clear();
    if (!value.IsArray())
        return;
    for (const rapidjson::Value& element : value.GetArray()) {
        if (!element.IsObject())
            continue;
        const rapidjson::Value* units = Member(element, "fiatMilUnits");
        const rapidjson::Value* updated = Member(element, "updated");
        if (units && updated && units->IsUint64() && updated->IsUint64())
            history.push_back({units->GetUint64(), updated->GetUint64()});
    }
}

// One element of "to". False for an element of the wrong shape. The map
// entry of the fiat currency is made only when the element gives a value.
bool ReadFiatElement(const rapidjson::Value& element, std::unordered_map<fiatTypeE, fiatValueDetailS>& values)
{
    if (!element.IsObject())
        return false;
    const rapidjson::Value* units = Member(element, "fiatMilUnits");
    const rapidjson::Value* code = Member(element, "toFiat");
    if (!units || !(units->IsUint64() || units->IsNull()) || !code || !code->IsString())
        return false;
    const fiatTypeE fiat = TSTools::FiatIdFromName(std::string(TextOf(*code)));
    if (TSTools::FiatIndex(fiat) < 0)
        return false;

    fiatValueDetailS* entry = nullptr;
    auto detail = [&]() -> fiatValueDetailS& {
        if (!entry)
            entry = &values[fiat];
        return *entry;
    };
    if (units->IsUint64())
        detail().fiatMilUnits = units->GetUint64();
    for (const auto& [name, field] : {std::pair{"min24hMilUnits", &fiatValueDetailS::min24hMilUnits},
                                      std::pair{"max24hMilUnits", &fiatValueDetailS::max24hMilUnits}}) {
        const rapidjson::Value* value = Member(element, name);
        if (value && value->IsUint64())
            detail().*field = value->GetUint64();
    }
    const rapidjson::Value* history = Member(element, "history");
    if (history && history->IsObject()) {
        for (const auto& [name, field] : {std::pair{"day", &fiatValueDetailS::day},
                                          std::pair{"week", &fiatValueDetailS::week},
                                          std::pair{"month", &fiatValueDetailS::month},
                                          std::pair{"year", &fiatValueDetailS::year}}) {
            if (const rapidjson::Value* points = Member(*history, name))
                ReadHistory(*points, detail().*field);
        }
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Requests
// ---------------------------------------------------------------------------

std::string WebServiceQuennic::FiatValueBody(const std::vector<std::string>& cryptos,
                                             const std::vector<fiatTypeE>& fiats)
{
    std::vector<std::string> codes;
    codes.reserve(fiats.size());
    for (const fiatTypeE fiat : fiats)
        codes.push_back(TSTools::FiatNameFromId(fiat));  // empty beyond the table: left out by the join
    return "{\"fromCrypto\":" + JsonString(JoinList(cryptos)) + ",\"toFiat\":" + JsonString(JoinList(codes)) + "}";
}

std::string WebServiceQuennic::MarketCapBody(const std::string& fiatCode)
{
    return "{\"toFiat\":" + JsonString(fiatCode) + "}";
}

uint16_t WebServiceQuennic::ExchangeSupportedCurrencies(uint8_t kind, std::vector<std::string>* out) const
{
    if (!out)
        return EC_WRONG_PARAMETER_VALUE;
    const char* path = kind == 0 ? "SupportedCrypto" : "SupportedFiat";
    const AsioReplyS reply = HttpAsioClient::OpenUrlSync(baseAddress_ + kRatesPrefix + path, {}, {},
                                                         kTimeoutSeconds, kRetryCount, {}, false);
    return ReadSupportedCurrencies(&reply, out);
}

uint16_t WebServiceQuennic::ExchangeFiatValue(const std::vector<std::string>& cryptos,
                                              const std::vector<fiatTypeE>& fiats,
                                              std::vector<cryptoFiatDetailS>* out) const
{
    // Nothing to write the answer into: refused before any request.
    if (!out)
        return EC_WRONG_PARAMETER_VALUE;
    const AsioReplyS reply =
        HttpAsioClient::OpenUrlSync(baseAddress_ + kRatesPrefix + "CryptoFiatValueBatch",
                                    FiatValueBody(cryptos, fiats), kContentType, kTimeoutSeconds, kRetryCount, {}, false);
    return ReadFiatValues(&reply, cryptos, out);
}

uint16_t WebServiceQuennic::ExchangeMarketCap(const std::string& fiatCode,
                                              std::unordered_map<std::string, uint64_t>* out) const
{
    if (!out)
        return EC_WRONG_PARAMETER_VALUE;
    out->clear();
    const AsioReplyS reply = HttpAsioClient::OpenUrlSync(baseAddress_ + kRatesPrefix + "CryptoMarketCap",
                                                         MarketCapBody(fiatCode), kContentType, kTimeoutSeconds,
                                                         kRetryCount, {}, false);
    return ReadMarketCap(&reply, out);
}

// ---------------------------------------------------------------------------
// Replies
// ---------------------------------------------------------------------------

uint16_t WebServiceQuennic::ReadRatesDocument(const AsioReplyS* reply, rapidjson::Document& document)
{
    if (!reply)
        return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
    if (reply->networkError)
        return TransportFailureStatus(*reply);
    if (reply->data.empty())
        return EC_WRONG_CHECKSUM;
    if (IsRefusal(reply->data))
        return EC_RECORD_NOT_FOUND;
    if (!ParseBody(reply->data, document))
        return EC_WRONG_CHECKSUM;
    return EC_NO_ERROR;
}

uint16_t WebServiceQuennic::ReadSupportedCurrencies(const AsioReplyS* reply, std::vector<std::string>* out)
{
    if (!out)
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document document;
    const uint16_t status = ReadRatesDocument(reply, document);
    if (status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* currencies = document.IsObject() ? Member(document, "currencies") : nullptr;
    if (!currencies || !currencies->IsArray())
        return EC_WRONG_CHECKSUM;
    out->clear();
    for (const rapidjson::Value& code : currencies->GetArray())
        if (code.IsString())
            out->emplace_back(TextOf(code));
    return EC_NO_ERROR;
}

uint16_t WebServiceQuennic::ReadFiatValues(const AsioReplyS* reply, const std::vector<std::string>& cryptos,
                                           std::vector<cryptoFiatDetailS>* out)
{
    if (!out)
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document document;
    const uint16_t status = ReadRatesDocument(reply, document);
    if (status != EC_NO_ERROR)
        return status;

    // Records that stay keep their market numbers until the reply gives new
    // ones; the fiat values are always this reply's only.
    out->resize(cryptos.size());
    for (cryptoFiatDetailS& record : *out)
        record.fiatValues.clear();
    if (!document.IsArray())
        return EC_WRONG_CHECKSUM;

    for (const rapidjson::Value& element : document.GetArray()) {
        if (!element.IsObject())
            return EC_WRONG_CHECKSUM;
        const rapidjson::Value* from = Member(element, "from");
        const rapidjson::Value* to = Member(element, "to");
        const rapidjson::Value* changes = Member(element, "changes");
        if (!from || !from->IsString() || !to || !to->IsArray() || !changes || !changes->IsObject())
            return EC_WRONG_CHECKSUM;
        // The first requested ticker equal to "from" in any letter case.
        size_t index = 0;
        while (index < cryptos.size() && !TSTools::CaseInsensitiveEquals(cryptos[index], TextOf(*from)))
            ++index;
        if (index == cryptos.size())
            return EC_WRONG_CHECKSUM;
        cryptoFiatDetailS& record = (*out)[index];

        for (const rapidjson::Value& fiatElement : to->GetArray())
            if (!ReadFiatElement(fiatElement, record.fiatValues))
                return EC_WRONG_CHECKSUM;

        TakeSigned(*changes, "milPercent1h", &record.milPercent1h);
        TakeSigned(*changes, "milPercent24h", &record.milPercent24h);
        TakeSigned(*changes, "milPercent7d", &record.milPercent7d);
        TakeSigned(*changes, "milPercent30d", &record.milPercent30d);
        TakeSigned(*changes, "milPercentBtc24h", &record.milPercentBtc24h);
        const rapidjson::Value* extra = Member(element, "extraInfo");
        if (extra && extra->IsObject()) {
            TakeUnsigned(*extra, "milTradingVol24h", &record.milTradingVol24h);
            TakeUnsigned(*extra, "totalSupply", &record.totalSupply);
            TakeUnsigned(*extra, "circulatingSupply", &record.circulatingSupply);
            TakeUnsigned(*extra, "milBtcValue", &record.milBtcValue);
        }
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceQuennic::ReadMarketCap(const AsioReplyS* reply, std::unordered_map<std::string, uint64_t>* out)
{
    if (!out)
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document document;
    const uint16_t status = ReadRatesDocument(reply, document);
    if (status != EC_NO_ERROR)
        return status;
    if (!document.IsObject())
        return EC_WRONG_CHECKSUM;
    const rapidjson::Value& root = document;
    for (auto member = root.MemberBegin(); member != root.MemberEnd(); ++member) {
        if (!member->value.IsString())
            return EC_WRONG_CHECKSUM;
        // A decimal number at the start of the text; one that does not start
        // with a digit, or does not fit 64 bits, is no capitalisation.
        const std::string_view text = TextOf(member->value);
        uint64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || text.empty() || text.front() < '0' || text.front() > '9')
            return EC_WRONG_CHECKSUM;
        (void)end;
        (*out)[TSTools::AsciiUpper(TextOf(member->name))] = value;  // a later equal key replaces the earlier one
    }
    return EC_NO_ERROR;
}
