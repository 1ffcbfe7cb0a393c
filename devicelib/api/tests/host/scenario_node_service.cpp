// The maker's node service as the program uses it: prices and market data,
// an exchange from the offer list to the report of its payment, the exchange
// history, Cardano staking data, NFT collection details, names and addresses,
// the signed events and banners, the EVM chain list and the upload of a
// debug log. The local test server plays the node service; every request is
// checked in the shape the node service documents, and every value the reply
// carried is checked where the host receives it.
//
// Signed content comes from fixtures made independently of the library with
// python3-cryptography: the exchange partner's signed instructions from
// ../data/node_service_exports.json (make_node_service_exports.py) and the
// node service's signed events and banners from
// ../../../webservice/tests/data/names_signed.json (make_names.py).

#include "devicelib/api/tests/host/HostHarness.h"

#include <zlib.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "shared/tools/TSTools.h"

namespace hosttest {
namespace {

// Route scripts these paths and RequestsTo compares them whole, letter case included. A changed
// constant therefore moves the scripted answer and the search in the log together, and the
// library's real request would then match neither.
constexpr const char* kSupportedCrypto = "/api-live/rates/SupportedCrypto";
constexpr const char* kSupportedFiat = "/api-live/rates/SupportedFiat";
constexpr const char* kFiatValues = "/api-live/rates/CryptoFiatValueBatch";
constexpr const char* kMarketCap = "/api-live/rates/CryptoMarketCap";
constexpr const char* kDetails = "/api-live/blockChain/exchange/getExchangeDetails";
constexpr const char* kOffer = "/api-live/blockChain/exchange/getExchangeOffer";
constexpr const char* kCreate = "/api-live/blockChain/exchange/createExchangeTransaction";
constexpr const char* kSent = "/api-live/blockChain/exchange/exchangeTransactionSent";
constexpr const char* kMeta = "/api-live/blockChain/exchange/getMetaTransactions";
constexpr const char* kPools = "/api-live/rates/StakePoolInfo";
constexpr const char* kDreps = "/api-live/rates/DrepInfo";
constexpr const char* kStaking = "/api-live/blockChain/ADA/getStakingInfo";
constexpr const char* kTokenDetails = "/api-live/blockChain/token/tokenDetailsInfo";
constexpr const char* kResolveName = "/api-live/blockChain/CRYPTO/resolveName";
constexpr const char* kResolveAddress = "/api-live/blockChain/CRYPTO/resolveAddress";
constexpr const char* kEvents = "/api-live/blockChain/application/eventsInfo";
constexpr const char* kBanners = "/api-live/blockChain/application/bannersInfo";
constexpr const char* kChains = "/api-live/blockChain/crypto/evmChainList";
constexpr const char* kDebugLog = "/api-live/blockChain/application/submitDebugLog";

// How long a completion that already ran gets to run a second time before
// the scenario counts it as run once.
constexpr auto kSettle = 300ms;

// Builds one route of the server script with a single reply. The pieces are pasted in without
// escaping, so replyJson must already be a complete JSON value. Route("GET", "/x", "[1]") gives
// {"method":"GET","path":"/x","replies":[{"json":[1]}]}.
std::string Route(const std::string& method, const std::string& path, const std::string& replyJson)
{
    return R"({"method":")" + method + R"(","path":")" + path + R"(","replies":[{"json":)" + replyJson + "}]}";
}

// Hands all routes to the server in one script, so a scenario lists every path it needs in one
// place. The result goes back to the caller, which stops the scenario when the script was refused.
bool ScriptRoutes(const std::vector<std::string>& routes)
{
    std::string joined;
    // The joined text is empty only before the first route, because Route never returns an empty
    // string. The comma thus falls between routes and never at the front.
    for (const std::string& route : routes)
        joined += (joined.empty() ? "" : ",") + route;
    return Script(R"({"routes":[)" + joined + "]}");
}

// A node-service answer in its envelope.
std::string Envelope(const std::string& responseBody)
{
    // The body is pasted in raw, so a plain text answer has to bring its own quotes, as in
    // Envelope(R"("OK")"). The supported lists, fiat values and market caps are scripted without
    // this envelope, while the pool and representative lists under the same /rates/ prefix use it.
    return R"({"errorCode":null,"responseBody":)" + responseBody + "}";
}

// The requests that reached one path so far (method and body), in order.
std::vector<wstest::LoggedRequest> RequestsTo(const std::string& path, size_t atLeastInLog = 0)
{
    // The path filter runs on what Log returned, so atLeastInLog concerns the whole log and not
    // this path. With the default of 0 a caller asks for no minimum and should call only after the
    // export returned or its completion ran, when the request must already have been made.
    std::vector<wstest::LoggedRequest> found;
    for (const wstest::LoggedRequest& request : Server().Log(atLeastInLog, 3000))
        if (request.path == path)
            found.push_back(request);
    return found;
}

// The one POST with a JSON body to `path`; its body parsed.
bool OnePost(const std::string& path, rapidjson::Document* body, std::string* text = nullptr)
{
    // Gives false when the path saw no request or several, or when the body is no JSON object.
    // Callers put their field checks inside an if on this result, so one missing request is not
    // followed by a row of failures on an empty document.
    const auto requests = RequestsTo(path);
    // The count is settled before requests[0] is touched, since an empty list has no first
    // element. A repeated request fails here too, which is how the scenarios notice that a cache
    // was not used.
    if (!HT_CHECK_EQ(requests.size(), 1u))
        return false;
    HT_CHECK_EQ(requests[0].method, std::string("POST"));
    HT_CHECK_EQ(requests[0].Header("Content-Type"), std::string("application/json"));
    if (text != nullptr)
        *text = requests[0].body;
    // Parse copies the strings into the document's own allocator, so the body stays usable after
    // the local request list is gone. It also replaces the previous root, which lets a scenario
    // reuse one document, but values referenced from an earlier body must not be used afterwards.
    body->Parse(requests[0].body.c_str());
    return HT_CHECK(body->IsObject());
}

// The member names of a JSON object, in their order.
std::vector<std::string> Members(const rapidjson::Value& object)
{
    // A value that is no object yields an empty list, so the caller's comparison fails without
    // running into a RapidJSON assertion. RapidJSON keeps members in the order of the text, so
    // {"b":1,"a":2} gives b, a. Comparing the list therefore catches a wrong order as well as an
    // extra or absent member.
    std::vector<std::string> names;
    if (object.IsObject())
        for (rapidjson::SizeType i = 0; i < object.MemberCount(); ++i)
            names.emplace_back((object.MemberBegin() + i)->name.GetString());
    return names;
}

// Reads a string member for a comparison. An absent member, a null, a number and a parent that is
// no object all come back as "(missing)", which then shows up in the failed check.
std::string Text(const rapidjson::Value& object, const char* name)
{
    // The order of the tests matters: HasMember needs an object, and operator[] needs a member
    // that exists.
    if (!object.IsObject() || !object.HasMember(name) || !object[name].IsString())
        return "(missing)";
    return object[name].GetString();
}

// Eight characters of a partner id, the first in the low byte.
uint64_t ExchangeId(const std::string& text)
{
    // Text shorter than eight characters leaves the high bytes zero, and longer text is cut.
    // "CHGNOW01" puts 'C' (0x43) lowest and '1' (0x31) highest, which gives 0x3130574F4E474843.
    uint64_t id = 0;
    for (size_t i = 0; i < 8 && i < text.size(); ++i)
        id |= static_cast<uint64_t>(static_cast<uint8_t>(text[i])) << (8 * i);
    return id;
}

bool ReadJsonFile(const std::string& path, rapidjson::Document* document)
{
    // The path is relative to the working directory of the test program. A file that cannot be
    // opened leaves the text empty, RapidJSON reports a parse error for that, and the check below
    // fails, so there is no separate test for opening.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    document->Parse(text.str().c_str());
    return HT_CHECK(!document->HasParseError() && document->IsObject());
}

// Waits for the first call of an asynchronous export's completion, with a limit of 90 s. It does
// not notice a second call: for that the scenarios sleep kSettle afterwards and then check that
// exactly one call was recorded.
template <class Result>
void ExpectOneCall(hostrec::Completion<Result>& completion, const char* what)
{
    if (!completion.WaitCalls(1, 90s))
        Fail(__FILE__, __LINE__, std::string("no completion for ") + what);
}

// The program gzips its log and sends it Base64-encoded.
struct Zlib {
    // Window bits 15 + 16: the gzip wrapper.
    bool Gzip(const std::string& text, Bytes* out) const
    {
        // Value initialisation zeroes zalloc, zfree and opaque, which makes zlib use its own
        // allocator. deflateInit2 reads these fields, so they must not be left undefined.
        z_stream stream{};
        if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY)
            != Z_OK)
            return false;
        // The buffer is sized once and never grown. The extra 1024 bytes leave room for the gzip
        // header and trailer when a short text hardly shrinks. If the output still did not fit,
        // deflate would not reach Z_STREAM_END and the method would return false.
        out->assign(text.size() + 1024, 0);
        // The const_cast is there because next_in is declared as a pointer to non-const data; zlib
        // only reads through it.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
        stream.avail_in = static_cast<uInt>(text.size());
        stream.next_out = out->data();
        stream.avail_out = static_cast<uInt>(out->size());
        // The whole input is present, so a single call with Z_FINISH both compresses it and writes
        // the trailer.
        const int result = ::deflate(&stream, Z_FINISH);
        // Cuts the buffer to the bytes really written. Without this the zero padding would be
        // encoded into the Base64 text that is uploaded.
        out->resize(stream.total_out);
        ::deflateEnd(&stream);
        return result == Z_STREAM_END;
    }

    // Counterpart of Gzip. It accepts the gzip wrapper only, so data in plain zlib format is
    // refused by inflate.
    bool Gunzip(const Bytes& packed, std::string* out) const
    {
        z_stream stream{};
        if (inflateInit2(&stream, 15 + 16) != Z_OK)
            return false;
        // The output is limited to 1 << 20, that is 1048576 bytes. A longer text would stop before
        // Z_STREAM_END and give false, although *out then still receives the part that was
        // unpacked.
        std::string text(1 << 20, '\0');
        stream.next_in = const_cast<Bytef*>(packed.data());
        stream.avail_in = static_cast<uInt>(packed.size());
        stream.next_out = reinterpret_cast<Bytef*>(text.data());
        stream.avail_out = static_cast<uInt>(text.size());
        const int result = ::inflate(&stream, Z_FINISH);
        text.resize(stream.total_out);
        ::inflateEnd(&stream);
        *out = text;
        // For gzip data inflate returns Z_STREAM_END only after the CRC-32 and the length in the
        // trailer matched. True therefore means that the text is complete and undamaged, and not
        // merely that some bytes came out.
        return result == Z_STREAM_END;
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// Prices and market data
// ---------------------------------------------------------------------------

HOST_SCENARIO(80, "node service: supported currencies, fiat values and market cap", NodePrices)
{
    // The two tickers are uneven on purpose of coverage: the USD entry of BTC has limits and a day
    // history, its EUR entry has nothing but the value, and ETH has neither history nor
    // milTradingVol24h. The library must accept a reply in which these members are absent. The
    // trading volume of 31000000000000 does not fit in 32 bits.
    const std::string btc =
        R"({"from":"BTC","to":[{"toFiat":"USD","fiatMilUnits":64250500,"min24hMilUnits":63000000,"max24hMilUnits":65100250,)"
        R"("history":{"day":[{"fiatMilUnits":63500000,"updated":1700000000},{"fiatMilUnits":64250500,"updated":1700003600}]}},)"
        R"({"toFiat":"EUR","fiatMilUnits":59100000}],)"
        R"("changes":{"milPercent1h":-120,"milPercent24h":2350,"milPercent7d":-4100,"milPercent30d":12000,"milPercentBtc24h":0},)"
        R"("extraInfo":{"milTradingVol24h":31000000000000,"totalSupply":21000000,"circulatingSupply":19600000,"milBtcValue":1000}})";
    const std::string eth =
        R"({"from":"ETH","to":[{"toFiat":"USD","fiatMilUnits":3120750},{"toFiat":"EUR","fiatMilUnits":2870000}],)"
        R"("changes":{"milPercent1h":300,"milPercent24h":-1500,"milPercent7d":800,"milPercent30d":-2500,"milPercentBtc24h":-900},)"
        R"("extraInfo":{"totalSupply":120000000,"circulatingSupply":120000000,"milBtcValue":48500}})";
    // The codes are scripted in mixed case, and so are the keys of the market cap table, whose
    // amounts are strings. The checks below can then tell whether the library normalises them.
    HT_REQUIRE(ScriptRoutes({
        Route("GET", kSupportedCrypto, R"({"currencies":["btc","Eth","ADA"]})"),
        Route("GET", kSupportedFiat, R"({"currencies":["usd","eur","chf"]})"),
        Route("POST", kFiatValues, "[" + btc + "," + eth + "]"),
        Route("POST", kMarketCap, R"({"btc":"1265000000000","ETH":"375000000000"})"),
    }));

    // The supported lists, read with the size protocol; the codes come back
    // in upper case, joined with commas, with their NUL.
    std::vector<char> crypto;
    const uint16_t grown1 = GrowAndRetry<char, uint32_t>(
                    crypto, [](char* buffer, uint32_t* length) { return TL(tl_ExchangeSupportedCurrencies, 0, buffer, length); });
    HT_CHECK_EQ(grown1, static_cast<uint16_t>(EC_NO_ERROR));
    // The explicit length 12 counts eleven characters and the NUL. Without it the constructor
    // would stop at the NUL, and the comparison would fail against a buffer that carries one.
    HT_CHECK_EQ(std::string(crypto.begin(), crypto.end()), std::string("BTC,ETH,ADA\0", 12));
    std::vector<char> fiat;
    const uint16_t grown2 = GrowAndRetry<char, uint32_t>(
                    fiat, [](char* buffer, uint32_t* length) { return TL(tl_ExchangeSupportedCurrencies, 1, buffer, length); });
    HT_CHECK_EQ(grown2, static_cast<uint16_t>(EC_NO_ERROR));
    HT_CHECK_EQ(std::string(fiat.begin(), fiat.end()), std::string("USD,EUR,CHF\0", 12));
    // The lists stay cached: every call above made one request per kind.
    for (const char* path : {kSupportedCrypto, kSupportedFiat}) {
        const auto requests = RequestsTo(path);
        HT_CHECK_EQ(requests.size(), 1u);
        if (!requests.empty())
            HT_CHECK_EQ(requests[0].method, std::string("GET"));
    }

    // Fiat values of two tickers in two fiats: one request for all four pairs.
    const std::vector<fiatTypeE> fiats = {FT_USDollar, FT_Euro};
    std::vector<cryptoFiatDetailS> details;
    // The tickers go in with lower case and a blank. The request checked below must carry them as
    // "BTC,ETH", so the library trims and upper-cases the list before it asks.
    HT_CHECK_EQ(TL(tl_ExchangeFiatValue, "btc, eth", &fiats, &details), static_cast<uint16_t>(EC_NO_ERROR));
    rapidjson::Document body;
    if (OnePost(kFiatValues, &body)) {
        // Comparing the complete list of names makes an additional member fail too, which the two
        // value checks alone would not notice.
        HT_CHECK(Members(body) == (std::vector<std::string>{"fromCrypto", "toFiat"}));
        HT_CHECK_EQ(Text(body, "fromCrypto"), std::string("BTC,ETH"));
        HT_CHECK_EQ(Text(body, "toFiat"), std::string("USD,EUR"));
    }
    // A hard requirement, since both elements are indexed below. BTC is expected first, which is
    // its place in the question and in the reply alike.
    HT_REQUIRE_EQ(details.size(), 2u);
    const cryptoFiatDetailS& b = details[0];
    HT_CHECK(b.milPercent1h == -120 && b.milPercent24h == 2350 && b.milPercent7d == -4100 && b.milPercent30d == 12000);
    HT_CHECK(b.milTradingVol24h == 31000000000000u && b.totalSupply == 21000000u && b.circulatingSupply == 19600000u
             && b.milBtcValue == 1000u);
    // Presence is required before at() is used, because at() throws for an absent key and the
    // scenario would end without a clear message.
    HT_REQUIRE(b.fiatValues.count(FT_USDollar) == 1 && b.fiatValues.count(FT_Euro) == 1);
    const fiatValueS& usd = b.fiatValues.at(FT_USDollar);
    HT_CHECK(usd.fiatMilUnits == 64250500u && usd.min24hMilUnits == 63000000u && usd.max24hMilUnits == 65100250u);
    HT_REQUIRE_EQ(usd.day.size(), 2u);
    HT_CHECK(usd.day[0].fiatMilUnits == 63500000u && usd.day[0].updated == 1700000000u);
    HT_CHECK(usd.day[1].fiatMilUnits == 64250500u && usd.day[1].updated == 1700003600u);
    // The scripted history has a "day" member only, so the other three periods must stay empty and
    // not be filled from the day's points.
    HT_CHECK(usd.week.empty() && usd.month.empty() && usd.year.empty());
    HT_CHECK_EQ(b.fiatValues.at(FT_Euro).fiatMilUnits, 59100000u);
    const cryptoFiatDetailS& e = details[1];
    HT_CHECK(e.milPercent1h == 300 && e.milPercentBtc24h == -900 && e.milBtcValue == 48500u);
    HT_REQUIRE(e.fiatValues.count(FT_USDollar) == 1 && e.fiatValues.count(FT_Euro) == 1);
    HT_CHECK_EQ(e.fiatValues.at(FT_USDollar).fiatMilUnits, 3120750u);
    HT_CHECK_EQ(e.fiatValues.at(FT_Euro).fiatMilUnits, 2870000u);

    // Asked again at once (as the program refreshes its screens): the cache
    // answers the same values without a request.
    std::vector<cryptoFiatDetailS> again;
    // This asks for ETH alone after a request for both tickers. The answer can come from the cache
    // only if values are found by ticker and not by the text of the earlier question.
    HT_CHECK_EQ(TL(tl_ExchangeFiatValue, "ETH", &fiats, &again), static_cast<uint16_t>(EC_NO_ERROR));
    HT_REQUIRE_EQ(again.size(), 1u);
    HT_CHECK_EQ(again[0].fiatValues[FT_Euro].fiatMilUnits, 2870000u);
    HT_CHECK_EQ(again[0].milPercent24h, -1500);
    // Still one request in total: this is the proof that the second question was not sent.
    HT_CHECK_EQ(RequestsTo(kFiatValues).size(), 1u);

    // Market capitalisation: one table per fiat serves every ticker.
    uint64_t cap = 0;
    HT_CHECK_EQ(TL(tl_ExchangeMarketCap, "btc", FT_USDollar, &cap), static_cast<uint16_t>(EC_NO_ERROR));
    HT_CHECK_EQ(cap, 1265000000000u);
    // "Eth" must find the key "ETH" of the reply, so the lookup cannot depend on letter case.
    HT_CHECK_EQ(TL(tl_ExchangeMarketCap, "Eth", FT_USDollar, &cap), static_cast<uint16_t>(EC_NO_ERROR));
    HT_CHECK_EQ(cap, 375000000000u);
    // The 7 is a marker that differs from zero and from both earlier amounts. DOGE is not in the
    // scripted table, and the call must report that without writing to the output, so the marker
    // has to survive.
    cap = 7;
    HT_CHECK_EQ(TL(tl_ExchangeMarketCap, "DOGE", FT_USDollar, &cap), static_cast<uint16_t>(EC_SERVICE_NOT_AVAILABLE));
    HT_CHECK_EQ(cap, 7u);
    std::string text;
    // Three questions led to one POST, which names the fiat and no ticker. The answer for DOGE
    // thus came from the table already held, not from a new request.
    if (OnePost(kMarketCap, &body, &text))
        HT_CHECK_EQ(text, std::string(R"({"toFiat":"USD"})"));
}

// ---------------------------------------------------------------------------
// An exchange
// ---------------------------------------------------------------------------

HOST_SCENARIO(81, "node service: exchange offers, create, report, decode info, history", NodeExchange)
{
    // The creation values are references into this document, so it has to live until the last
    // comparison of the scenario.
    rapidjson::Document fixture;
    HT_REQUIRE(ReadJsonFile("../data/node_service_exports.json", &fixture));
    const rapidjson::Value& creation = fixture["creation"];
    const std::string bundle = creation["bundle"].GetString();
    // The number form goes into the exports, while the JSON of the node service carries the eight
    // characters. The request checks below show that the library converts it back to "CHGNOW01".
    const uint64_t changeNow = ExchangeId("CHGNOW01");

    // The codes are in lower case here and are expected in upper case in the offer. The amount
    // asked for, 10000000, lies between the limits 50000 and 2000000000, so they give no reason to
    // leave the entry out.
    const std::string offerList = Envelope(
        R"({"exchangeDetails":[{"exchangeId":"CHGNOW01","exchangeName":"ChangeNow","supportedConversions":[)"
        R"({"fromCurrency":"btc","toCurrency":"eth","toAmount":"1520000000000000000","minAmountFrom":"50000",)"
        R"("maxAmountFrom":"2000000000","signatureType":"CHGNOW01","txType":0}]}]})");
    const std::string offer = Envelope(
        R"({"offerId":"offer-77","amountFrom":"10000000","amountTo":"1498000000000000000","validUntil":1900000000,)"
        R"("signatureType":"CHGNOW01","txType":1})");
    // The signature, the payload and the bundle come from one fixture entry. They belong together
    // and to the expected sigData, bundle id and decoded text, so none of them can be exchanged on
    // its own.
    const std::string created = Envelope(
        R"({"signatureType":"CHGNOW01","expectedTo":"1498000000000000000",)"
        R"("destination":{"publicAddress":"bc1qdeposit-node-exports","extraId":"memo-7"},)"
        R"("providedSignature":{"signature":")" + std::string(creation["signature"].GetString())
        + R"(","binaryPayload":")" + creation["binaryPayload"].GetString()
        + R"("},"validUntil":1900000600,"kycRequired":true,"kycAddress":"https://kyc.example/ex-1",)"
          R"("exchangeTxString":"ex-1","txInfoBundle":")" + bundle + R"("})");
    // The first entry mixes a null payoutTxId, an empty kycAddress and a refund address without
    // extraId; all three must arrive as empty strings. The second entry is no exchange and must
    // not reach the host.
    const std::string history = Envelope(
        R"([{"txType":"Exchange","txDetails":{"timestamp":1700000500,"status":3,"txType":1,)"
        R"("exchangeTxString":"ex-1","exchangeId":"CHGNOW01","fromCurrency":"BTC","toCurrency":"ETH",)"
        R"("fromAmount":"10000000","toAmount":"1498000000000000000","kycAddress":"",)"
        R"("payinTxId":"aa11","payoutTxId":null,)"
        R"("fromAddress":{"publicAddress":"bc1qpayer","extraId":""},)"
        R"("toAddress":{"publicAddress":"0x52908400098527886E0F7030069857D2E4169EE7","extraId":"7"},)"
        R"("refundAddress":{"publicAddress":"bc1qrefund"}}},)"
        R"({"txType":"Buy","txDetails":{"timestamp":1700000400}}])");
    HT_REQUIRE(ScriptRoutes({
        Route("POST", kDetails, offerList),
        Route("POST", kOffer, offer),
        Route("POST", kCreate, created),
        Route("POST", kSent, Envelope(R"("OK")")),
        Route("POST", kMeta, history),
    }));

    // The offer list: asked once for the pairs, read with the size
    // protocol (the second call is answered from the cache). LTC has no
    // offers. The list is stamped and its age judged on one clock: read
    // while time() trails the system clock, it is no list "from the future"
    // to be asked for again.
    std::optional<TimeLag> lag(std::in_place, 5000ms);
    const uint256_t amount(10000000u);
    // One element exists so that data() points at real storage, while the count of 0 announces no
    // room. The call must then return EC_WRONG_LENGTH, set the count to 1 and leave the element as
    // it was.
    std::vector<exchangeOfferS> offers(1);
    uint32_t count = 0;
    HT_CHECK_EQ(TL(tl_ExchangeDetails, "btc", "eth, ltc", &amount, 0u, 0u, false, offers.data(), &count),
                static_cast<uint16_t>(EC_WRONG_LENGTH));
    HT_REQUIRE_EQ(count, 1u);
    HT_CHECK(offers[0].fromCurrency.empty());
    offers.assign(count, exchangeOfferS{});
    // The same question as before, spelled in upper case and without the blank. Since only one
    // request may appear in the log, the cached list must be found through the normalised codes.
    HT_CHECK_EQ(TL(tl_ExchangeDetails, "BTC", "ETH,LTC", &amount, 0u, 0u, false, offers.data(), &count),
                static_cast<uint16_t>(EC_NO_ERROR));
    HT_REQUIRE_EQ(count, 1u);
    HT_CHECK_EQ(offers[0].fromCurrency, std::string("BTC"));
    HT_CHECK_EQ(offers[0].toCurrency, std::string("ETH"));
    HT_CHECK(offers[0].fromAmount == amount);
    HT_CHECK(offers[0].toAmount == uint256_t(std::string("1520000000000000000")));
    HT_CHECK(offers[0].minAmountFrom == uint256_t(50000u));
    HT_CHECK(offers[0].maxAmountFrom == uint256_t(2000000000u));
    HT_CHECK_EQ(offers[0].exchangeId, changeNow);
    HT_CHECK_EQ(offers[0].exchangeName, std::string("ChangeNow"));
    HT_CHECK_EQ(offers[0].txType, 0u);
    // The text "CHGNOW01" of the reply becomes the signature type 1. The record of the created
    // exchange must show the same number in sigInfo.sigType.
    HT_CHECK_EQ(offers[0].signatureType, 1);
    std::string text;
    rapidjson::Document body;
    if (OnePost(kDetails, &body, &text))
        HT_CHECK_EQ(text, std::string(R"({ "fromCurrency":"BTC", "toCurrency":"ETH,LTC"})"));
    // Ends the clock lag before the fixed-rate offer is asked for, so it covers the two reads of
    // the offer list and nothing later.
    lag.reset();

    // The user picks the partner: its binding fixed-rate offer.
    exchangeOfferS chosen[2];
    // The count works in both directions: 2 is the room in the array on entry, and 1 is the number
    // of offers on return.
    count = 2;
    // Unlike the calls above, this one passes a transaction type, a partner id and true. It must
    // go to the offer path and not be answered from the cached list, although the currency pair is
    // in it.
    HT_CHECK_EQ(TL(tl_ExchangeDetails, "BTC", "ETH", &amount, 1u, changeNow, true, chosen, &count),
                static_cast<uint16_t>(EC_NO_ERROR));
    HT_REQUIRE_EQ(count, 1u);
    // A binding offer uses the fields differently from a list entry: exchangeName holds the offer
    // id and time holds validUntil. The offer id is what the creation below has to quote.
    HT_CHECK_EQ(chosen[0].exchangeName, std::string("offer-77"));
    HT_CHECK(chosen[0].toAmount == uint256_t(std::string("1498000000000000000")));
    HT_CHECK_EQ(chosen[0].time, 1900000000);
    HT_CHECK_EQ(chosen[0].txType, 1u);
    if (OnePost(kOffer, &body, &text))
        HT_CHECK_EQ(text, std::string(R"({ "fromCurrency":"BTC", "toCurrency":"ETH", "exchangeId":"CHGNOW01",)"
                                      R"( "fromAmount":"10000000", "txType":1})"));

    // The exchange is created with the id the device gave it; the record
    // comes back with the deposit address and the partner's signed block.
    uint64_t multiplier[4];
    uint64_t source[4];
    // The fixture keeps the 64-bit words as decimal strings. After creation the multiplier is
    // compared with the fixture's single decimal number, which also proves the order of the words.
    for (rapidjson::SizeType i = 0; i < 4; ++i) {
        multiplier[i] = std::stoull(creation["multiplierWords"][i].GetString());
        source[i] = std::stoull(creation["sourceWords"][i].GetString());
    }
    // The least significant word comes first: {10000000, 0, 0, 0} must appear in the request as
    // "10000000".
    const uint64_t amountWords[4] = {10000000, 0, 0, 0};
    exchangeTransactionReplyS record;
    const char deviceTxId[] = R"({"deviceTxId":"dev-42"})";
    // sigData is input as well as output. It carries the device's id as JSON text into the call,
    // and sizeof includes the terminating NUL, 24 bytes in all. The call replaces the content with
    // the partner's data, so the id has to be written before it.
    std::memcpy(record.sigInfo.sigData, deviceTxId, sizeof deviceTxId);
    // The empty arguments are the extra ids of the receiving and the refund address. For the
    // receiving address the request must then contain a null and not an empty string, as checked
    // below.
    HT_REQUIRE_EQ(TL(tl_CreateExchangeTransaction, changeNow, "BTC", "ETH", amountWords, "bc1qpayer",
                     "0x52908400098527886E0F7030069857D2E4169EE7", "", "bc1qrefund", "", "offer-77", multiplier,
                     &record),
                  static_cast<uint16_t>(EC_NO_ERROR));
    if (OnePost(kCreate, &body)) {
        // The list fixes the members and their order, so a field that was added or dropped fails
        // here even if every value below is right.
        HT_CHECK(Members(body) == (std::vector<std::string>{"exchangeId", "fromCurrency", "toCurrency", "fromAmount",
                                                            "fromAddress", "toAddress", "refundAddress", "offerId",
                                                            "providedInfo"}));
        HT_CHECK_EQ(Text(body, "exchangeId"), std::string("CHGNOW01"));
        HT_CHECK_EQ(Text(body, "fromCurrency"), std::string("BTC"));
        HT_CHECK_EQ(Text(body, "toCurrency"), std::string("ETH"));
        HT_CHECK_EQ(Text(body, "fromAmount"), std::string("10000000"));
        HT_CHECK_EQ(Text(body, "offerId"), std::string("offer-77"));
        HT_CHECK_EQ(Text(body["fromAddress"], "publicAddress"), std::string("bc1qpayer"));
        HT_CHECK_EQ(Text(body["toAddress"], "publicAddress"), std::string("0x52908400098527886E0F7030069857D2E4169EE7"));
        HT_CHECK(body["toAddress"].HasMember("extraId") && body["toAddress"]["extraId"].IsNull());
        HT_CHECK_EQ(Text(body["refundAddress"], "publicAddress"), std::string("bc1qrefund"));
        // The id written into sigData under "deviceTxId" must leave under the name
        // "device_transaction_id" inside providedInfo.
        HT_CHECK_EQ(Text(body["providedInfo"], "device_transaction_id"), std::string("dev-42"));
    }
    // The host keeps only this number for the bundle. It is passed to tl_ExchangeTransactionSent
    // below, where the library must find the bundle text again.
    HT_CHECK_EQ(record.id, std::stoull(creation["bundleId"].GetString()));
    HT_CHECK_EQ(record.exchangeTxString, std::string("ex-1"));
    HT_CHECK(record.expectedTo == uint256_t(std::string("1498000000000000000")));
    HT_CHECK_EQ(record.destination.publicAddress, std::string("bc1qdeposit-node-exports"));
    HT_CHECK_EQ(record.destination.extraId, std::string("memo-7"));
    HT_CHECK_EQ(record.validUntil, 1900000600u);
    HT_CHECK(record.kycRequired);
    HT_CHECK_EQ(record.kycAddress, std::string("https://kyc.example/ex-1"));
    HT_CHECK_EQ(record.sigInfo.sigType, 1u);
    const Bytes sigData = FromHex(creation["sigData"].GetString());
    // Only as many bytes as the fixture has are compared; what follows them in the fixed buffer is
    // not examined.
    HT_CHECK_EQ(Hex(Bytes(record.sigInfo.sigData, record.sigInfo.sigData + sigData.size())), Hex(sigData));
    HT_CHECK(record.sigInfo.sigDestMultiplier == uint256_t(std::string(creation["multiplier"].GetString())));

    // The program shows the partner's signed instructions before the device
    // signs: the lines of the check, read with the size protocol.
    std::vector<char> lines;
    // The record goes in exactly as the creation filled it, together with the source words from
    // the fixture. A creation that stored the signed data wrongly would therefore show up here as
    // well.
    const uint16_t grown3 = GrowAndRetry<char, uint64_t>(lines,
                                             [&](char* buffer, uint64_t* length) {
                                                 return TL(tl_DecodeExchangeInfo, &record.sigInfo, source, buffer,
                                                           length);
                                             });
    HT_CHECK_EQ(grown3, static_cast<uint16_t>(EC_NO_ERROR));
    // The expected string is built without a NUL, so the length reported by the export must not
    // count one. The currency lists of the price scenario differ in this: there the NUL is part of
    // the result.
    HT_CHECK_EQ(std::string(lines.begin(), lines.end()), std::string(creation["decoded"].GetString()));

    // The payment went out: reported once with the bundle.
    HT_CHECK_EQ(TL(tl_ExchangeTransactionSent, record.id), static_cast<uint16_t>(EC_NO_ERROR));
    // The text is compared byte for byte, including the blank after the colon, and it holds the
    // bundle although the caller passed only the record's id.
    if (OnePost(kSent, &body, &text))
        HT_CHECK_EQ(text, R"({"txInfoBundle": ")" + bundle + "\"}");

    // The history of the paying addresses shows the exchange; other kinds
    // of entries are left out.
    const std::string crypto = "BTC";
    const std::vector<std::string> addresses = {"bc1qpayer", "bc1qother"};
    hostrec::Completion<std::vector<metaTransactionDetailS>> meta;
    // The return value tells only that the request was accepted. The status of the answer and its
    // entries arrive through the completion, so both codes are checked.
    HT_CHECK_EQ(TL(tl_MetaTransactions, &crypto, &addresses, nullptr, meta.Function()),
                static_cast<uint16_t>(EC_NO_ERROR));
    ExpectOneCall(meta, "tl_MetaTransactions");
    if (OnePost(kMeta, &body, &text))
        HT_CHECK_EQ(text, std::string(R"({"currency":"BTC","address":"bc1qpayer,bc1qother"})"));
    // The sleep must come before the calls are read, otherwise a second call that arrives late
    // would not be counted.
    std::this_thread::sleep_for(kSettle);
    const auto calls = meta.Calls();
    HT_REQUIRE_EQ(calls.size(), 1u);
    HT_CHECK_EQ(calls[0].first, static_cast<uint16_t>(EC_NO_ERROR));
    HT_REQUIRE_EQ(calls[0].second.size(), 1u);
    const metaTransactionDetailS& m = calls[0].second[0];
    HT_CHECK(m.status == 3 && m.timestamp == 1700000500u);
    HT_CHECK(m.fromCurrency == "BTC" && m.toCurrency == "ETH" && m.fromAmount == "10000000"
             && m.toAmount == "1498000000000000000");
    HT_CHECK(m.payinTxId == "aa11" && m.payoutTxId.empty());
    HT_CHECK(m.fromAddress.publicAddress == "bc1qpayer" && m.fromAddress.extraId.empty());
    HT_CHECK(m.toAddress.publicAddress == "0x52908400098527886E0F7030069857D2E4169EE7" && m.toAddress.extraId == "7");
    HT_CHECK(m.refundAddress.publicAddress == "bc1qrefund" && m.refundAddress.extraId.empty());
    // The scripted txType is the number 1, but the host receives it as the text "1". The outer
    // txType, "Exchange", must not end up in this field.
    HT_CHECK(m.exchangeTxString == "ex-1" && m.exchangeId == "CHGNOW01" && m.txType == "1" && m.kycAddress.empty());
}

// ---------------------------------------------------------------------------
// Cardano staking, NFT collections, names
// ---------------------------------------------------------------------------

HOST_SCENARIO(82, "node service: stake pools, DReps, staking, NFT details, names", NodeStakingAndNames)
{
    // The hash has 28 bytes, 0x10 to 0x2b. The representative list and the staking reply share it,
    // so both paths are checked against the same credential.
    const std::string drepHash = "101112131415161718191a1b1c1d1e1f202122232425262728292a2b";
    // The replies include cases the library has to cope with: a pool element of another currency
    // with empty details, an image address that is null, a staking entry with nothing but its
    // address, and a token item without sourceInfo.
    HT_REQUIRE(ScriptRoutes({
        Route("POST", kPools,
              Envelope(R"([{"currency":"ADA","details":{"id":"pool1tessaro","name":"Tessaro Pool","description":"d",)"
                       R"("ticker":"TSR","hash":"a1b2","fixedCost":"340000000","margin":3,"pledge":"5000000000",)"
                       R"("retirement":{"announced":500,"effectiveFrom":502},"activeStake":"123456789012",)"
                       R"("saturationLevel":87}},{"currency":"DOT","details":{}}])")),
        Route("POST", kDreps,
              Envelope(R"([{"currency":"ADA","details":[{"id":"drep1alice","hash":")" + drepHash
                       + R"(","isScript":0,"active":1,"deposit":500000000,"amount":98765,)"
                         R"("paymentAddress":"addr1alice","givenName":"Alice","objectives":"o","motivations":"m",)"
                         R"("qualifications":"q","imageUrl":null}]}])")),
        Route("POST", kStaking,
              Envelope(R"([{"address":"addr1qa","stakeAddressRegistered":true,)"
                       R"("currentlyDelegatedTo":{"poolHash":"a1b2","epoch":480},)"
                       R"("nextDelegatedTo":{"poolHash":"c3d4","epoch":482},)"
                       R"("delegatedRepresentative":{"type":0,"hash":")" + drepHash
                       + R"("},"stakeReward":"4500000"},{"address":"addr1qb"}])")),
        Route("POST", kTokenDetails,
              Envelope(R"([{"contract":"ETH~ERC721~0xAbC0000000000000000000000000000000000001","name":"Cats",)"
                       R"("description":"A collection","imageUrl":"https://img/c","projectUrl":"https://cats",)"
                       R"("sourceInfo":"src","items":[{"id":"7","name":"Cat 7","description":"seven",)"
                       R"("imageUrl":"https://img/7","sourceInfo":"s7"},{"id":"8","name":"Cat 8",)"
                       R"("description":"eight","imageUrl":"https://img/8"}]}])")),
        Route("POST", kResolveName,
              Envelope(R"([{"crypto":"ETH","name":"vitalik.eth","address":"0xd8dA6BF26964aF9D7eEd9e03E53415D37aA96045"}])")),
        Route("POST", kResolveAddress,
              Envelope(R"([{"name":"vitalik.eth","address":"0xd8dA6BF26964aF9D7eEd9e03E53415D37aA96045","provider":"ENS____1"},)"
                       R"({"name":"brad.crypto","address":"0x8aaD44321A86b170879d7A244c1e8d360c99DdA8","provider":"UNSTDOM1"}])")),
    }));

    // Each export gets a collector of its own, and all six requests are started before the first
    // wait. The answers may therefore arrive in any order without being mixed up.
    hostrec::Completion<std::vector<stakePoolInfoS>> pools;
    hostrec::Completion<std::vector<dRepInfoS>> dreps;
    hostrec::Completion<std::vector<walletStakingInfoS>> staking;
    hostrec::Completion<std::vector<nftTokenInfoReplyS>> tokens;
    hostrec::Completion<std::vector<std::pair<std::string, std::string>>> names;
    hostrec::Completion<std::vector<resolveAddressS>> reverse;
    const tlTokenDetailsRequest contracts = {{"0xAbC0000000000000000000000000000000000001", {"7", "8"}}};
    const std::string eth = "ETH";
    const std::vector<std::string> nameList = {"vitalik.eth"};
    const std::vector<std::string> addressList = {"0xd8dA6BF26964aF9D7eEd9e03E53415D37aA96045",
                                                  "0x8aaD44321A86b170879d7A244c1e8d360c99DdA8"};
    const uint16_t ok = EC_NO_ERROR;
    HT_CHECK_EQ(TL(tl_StakePoolInfo, WT_cardano, "pool1tessaro", pools.Function()), ok);
    HT_CHECK_EQ(TL(tl_DrepInfo, WT_cardano, "drep1alice", dreps.Function()), ok);
    // The blank after the comma must not reach the node service; the expected body below has
    // "addr1qa,addr1qb".
    HT_CHECK_EQ(TL(tl_WalletStakingInfo, WT_cardano, "addr1qa, addr1qb", staking.Function()), ok);
    // The contract is passed as a bare address. The request must carry it with the prefix
    // "ETH~ERC721~" and the two ids joined as "7,8", both of which the library has to produce.
    HT_CHECK_EQ(TL(tl_TokenDetailsInfo, static_cast<walletTypeE>(0x2B000000), &contracts, tokens.Function()), ok);
    HT_CHECK_EQ(TL(tl_ResolveName, &eth, &nameList, names.Function()), ok);
    HT_CHECK_EQ(TL(tl_ResolveAddress, &eth, &addressList, reverse.Function()), ok);
    ExpectOneCall(pools, "tl_StakePoolInfo");
    ExpectOneCall(dreps, "tl_DrepInfo");
    ExpectOneCall(staking, "tl_WalletStakingInfo");
    ExpectOneCall(tokens, "tl_TokenDetailsInfo");
    ExpectOneCall(names, "tl_ResolveName");
    ExpectOneCall(reverse, "tl_ResolveAddress");
    // One pause after the last wait serves all six collectors. Each is then required to hold
    // exactly one call.
    std::this_thread::sleep_for(kSettle);

    // The requests, in the node service's shapes.
    const struct {
        // Each row pairs a path with the exact body expected there. The blanks count: the first
        // three bodies have one after the opening brace and the others do not, so these strings
        // must not be reformatted.
        const char* path;
        std::string body;
    } requests[] = {
        {kPools, R"({ "crypto":"ADA", "poolId":"pool1tessaro"})"},
        {kDreps, R"({ "crypto":"ADA", "drepId":"drep1alice"})"},
        {kStaking, R"({ "address":"addr1qa,addr1qb"})"},
        {kTokenDetails, R"({"tokenList":[{"contract":"ETH~ERC721~0xAbC0000000000000000000000000000000000001","tokens":"7,8"}]})"},
        {kResolveName, R"({"crypto":"ETH","names":"vitalik.eth"})"},
        {kResolveAddress,
         R"({"crypto":"ETH","address":"0xd8dA6BF26964aF9D7eEd9e03E53415D37aA96045,0x8aaD44321A86b170879d7A244c1e8d360c99DdA8"})"},
    };
    for (const auto& expected : requests) {
        rapidjson::Document body;
        std::string text;
        if (OnePost(expected.path, &body, &text))
            HT_CHECK_EQ(text, expected.body);
    }

    // Pools: only the Cardano element, every field.
    const auto poolCalls = pools.Calls();
    // One call is expected, and in it one pool. The scripted reply has two elements, so the DOT
    // element must have been dropped.
    HT_REQUIRE_EQ(poolCalls.size(), 1u);
    HT_CHECK_EQ(poolCalls[0].first, ok);
    HT_REQUIRE_EQ(poolCalls[0].second.size(), 1u);
    const stakePoolInfoS& p = poolCalls[0].second[0];
    HT_CHECK(p.id == "pool1tessaro" && p.name == "Tessaro Pool" && p.description == "d" && p.ticker == "TSR"
             && p.hash == "a1b2");
    // The cost and the pledge are strings in the reply and the margin is a number; all arrive as
    // numbers. The pledge of 5000000000 would not fit in 32 bits.
    HT_CHECK(p.fixedCost == 340000000u && p.margin == 3u && p.pledge == 5000000000u);
    HT_CHECK(p.retirementAnnounced == 500u && p.retirementEffectiveFrom == 502u);
    HT_CHECK(p.activeStake == 123456789012u && p.saturationLevel == 87u);

    // Representatives: the credential is the kind byte and the hash.
    const auto drepCalls = dreps.Calls();
    HT_REQUIRE_EQ(drepCalls.size(), 1u);
    HT_CHECK_EQ(drepCalls[0].first, ok);
    HT_REQUIRE_EQ(drepCalls[0].second.size(), 1u);
    const dRepInfoS& d = drepCalls[0].second[0];
    HT_CHECK_EQ(d.id, std::string("drep1alice"));
    // The result has 29 bytes: isScript 0 gives the leading 00, and the 28 bytes of the hash
    // follow.
    HT_CHECK_EQ(Hex(d.hash), "00" + drepHash);
    // The reply has "active":1, a number, which must be read as true.
    HT_CHECK(d.deposit == 500000000u && d.amount == 98765u && d.active);
    HT_CHECK(d.paymentAddress == "addr1alice" && d.givenName == "Alice" && d.objectives == "o" && d.motivations == "m"
             && d.qualifications == "q" && d.imageUrl.empty());

    // Staking state: one record per address; the representative's id is
    // its hash in Bech32 with the prefix "drep" (BIP-173 reference encoder).
    const auto stakingCalls = staking.Calls();
    HT_REQUIRE_EQ(stakingCalls.size(), 1u);
    HT_CHECK_EQ(stakingCalls[0].first, ok);
    HT_REQUIRE_EQ(stakingCalls[0].second.size(), 2u);
    const walletStakingInfoS& s = stakingCalls[0].second[0];
    HT_CHECK(s.address == "addr1qa" && s.stakeAddressRegistered && s.stakeReward == 4500000u);
    HT_CHECK(s.currentlyDelegatedTo.poolHash == "a1b2" && s.currentlyDelegatedTo.epoch == 480);
    HT_CHECK(s.nextDelegatedTo.poolHash == "c3d4" && s.nextDelegatedTo.epoch == 482);
    HT_CHECK_EQ(Hex(s.delegatedRepresentative), "00" + drepHash);
    // The reply contains no such id, so the library computes it from the 28 hash bytes without the
    // kind byte. Their 224 bits make 45 characters of five bits, and with 6 checksum characters
    // that is 51 after "drep1".
    HT_CHECK_EQ(s.dRepId, std::string("drep1zqg3yyc5z5tpwxqergd3c8g7ruszzg3rysjjvfeg9y4zk32vpvn"));
    const walletStakingInfoS& bare = stakingCalls[0].second[1];
    // The second reply entry has only its address, so this shows the defaults. A missing
    // delegation is epoch -1 and not 0, because 0 would be a valid epoch number.
    HT_CHECK(bare.address == "addr1qb" && !bare.stakeAddressRegistered && bare.currentlyDelegatedTo.epoch == -1
             && bare.nextDelegatedTo.epoch == -1 && bare.stakeReward == 0u && bare.dRepId.empty());
    // Without a representative the credential is the single byte ff. It differs from a real one in
    // its kind byte and in its length, 1 byte against 29.
    HT_CHECK_EQ(Hex(bare.delegatedRepresentative), std::string("ff"));

    // The NFT collection, its contract without the expanded type name.
    const auto tokenCalls = tokens.Calls();
    HT_REQUIRE_EQ(tokenCalls.size(), 1u);
    HT_CHECK_EQ(tokenCalls[0].first, ok);
    HT_REQUIRE_EQ(tokenCalls[0].second.size(), 1u);
    const nftTokenInfoReplyS& c = tokenCalls[0].second[0];
    HT_CHECK_EQ(c.contract, std::string("0xAbC0000000000000000000000000000000000001"));
    HT_CHECK(c.name == "Cats" && c.description == "A collection" && c.imageUrl == "https://img/c"
             && c.projectUrl == "https://cats" && c.sourceInfo == "src");
    HT_REQUIRE_EQ(c.items.size(), 2u);
    HT_CHECK(c.items[0].id == "7" && c.items[0].name == "Cat 7" && c.items[0].description == "seven"
             && c.items[0].imageUrl == "https://img/7" && c.items[0].sourceInfo == "s7");
    HT_CHECK(c.items[1].id == "8" && c.items[1].sourceInfo.empty());

    // Names and addresses, the addresses without "0x".
    const auto nameCalls = names.Calls();
    HT_REQUIRE_EQ(nameCalls.size(), 1u);
    HT_CHECK_EQ(nameCalls[0].first, ok);
    // Only the "0x" is removed; the mixed upper and lower case of the address stays as the reply
    // had it.
    HT_CHECK(nameCalls[0].second == (std::vector<std::pair<std::string, std::string>>{
                                        {"vitalik.eth", "d8dA6BF26964aF9D7eEd9e03E53415D37aA96045"}}));
    const auto reverseCalls = reverse.Calls();
    HT_REQUIRE_EQ(reverseCalls.size(), 1u);
    HT_CHECK_EQ(reverseCalls[0].first, ok);
    HT_REQUIRE_EQ(reverseCalls[0].second.size(), 2u);
    const resolveAddressS& ens = reverseCalls[0].second[0];
    const resolveAddressS& ud = reverseCalls[0].second[1];
    // The provider text of the reply becomes a number: "ENS____1" gives 1 here, and "UNSTDOM1"
    // gives 0 for the next entry.
    HT_CHECK(ens.name == "vitalik.eth" && ens.address == "d8dA6BF26964aF9D7eEd9e03E53415D37aA96045" && ens.provider == 1);
    HT_CHECK(ud.name == "brad.crypto" && ud.address == "8aaD44321A86b170879d7A244c1e8d360c99DdA8" && ud.provider == 0);

    // A staking request without addresses never leaves, never completes.
    hostrec::Completion<std::vector<walletStakingInfoS>> none;
    HT_CHECK_EQ(TL(tl_WalletStakingInfo, WT_cardano, "", none.Function()), static_cast<uint16_t>(EC_WRONG_PARAMETER_VALUE));
    // The absence of a call can be judged only after some time, so the pause has to come before
    // the count is read.
    std::this_thread::sleep_for(kSettle);
    HT_CHECK_EQ(none.Count(), 0u);
    // The one request is that of the earlier call with two addresses; the refused call added none.
    HT_CHECK_EQ(RequestsTo(kStaking).size(), 1u);
}

// ---------------------------------------------------------------------------
// Events, banners, the EVM chain list, the debug log
// ---------------------------------------------------------------------------

HOST_SCENARIO(83, "node service: signed events, banners, EVM chains, debug log", NodeContent)
{
    rapidjson::Document signedContent;
    HT_REQUIRE(ReadJsonFile("../../../webservice/tests/data/names_signed.json", &signedContent));
    // Both pointers lead into signedContent, which must stay unchanged and alive until the
    // expected events and banners have been compared.
    const rapidjson::Value* eventsCase = nullptr;
    const rapidjson::Value* bannersCase = nullptr;
    for (const rapidjson::Value& c : signedContent["cases"].GetArray()) {
        const std::string name = c["name"].GetString();
        // rfind with position 0 can match only at the start, so this is a prefix test and the case
        // name may go on after it. The banner case below has to match in full. If several cases
        // matched, the last one would be used.
        if (name.rfind("events: signed", 0) == 0)
            eventsCase = &c;
        if (name == "banners: bundle signature low")
            bannersCase = &c;
    }
    // If a case was renamed in the fixture, its pointer is still null. The scenario has to stop
    // here, before the pointers are dereferenced for the script.
    HT_REQUIRE(eventsCase != nullptr && bannersCase != nullptr);
    // Turns a part of the fixture back into JSON text, which Route needs. The stored reply is used
    // as the whole answer, so it is not wrapped in Envelope again.
    const auto compact = [](const rapidjson::Value& value) {
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> writer(text);
        value.Accept(writer);
        return std::string(text.GetString(), text.GetSize());
    };

    Zlib zlib;
    const std::string log = "2024-05-17 10:00:01 [info] Tessaro started\n"
                            "2024-05-17 10:00:02 [info] device 1 connected, firmware 3.1.1\n"
                            "2024-05-17 10:00:09 [warning] balance refresh took 4.2 s\n";
    // The packed log is made once and its Base64 form is kept, so the body received by the server
    // can be compared with exactly the text that was passed in.
    Bytes packed;
    HT_REQUIRE(zlib.Gzip(log, &packed));
    const std::string debugLog = TSTools::Base64Encode(packed);

    HT_REQUIRE(ScriptRoutes({
        Route("POST", kEvents, compact((*eventsCase)["reply"])),
        Route("POST", kBanners, compact((*bannersCase)["reply"])),
        Route("POST", kChains,
              Envelope(R"([{"name":"Gnosis","shortName":"gno","chainId":100,"decimals":18,"testnet":false,"status":0,)"
                       R"("rpc":["https://rpc.gnosischain.com",5,"https://gnosis.drpc.org"],)"
                       R"("explorer":[{"name":"gnosisscan","url":"https://gnosisscan.io"}]},)"
                       R"({"name":"Sepolia","shortName":"sep","chainId":11155111,"decimals":18,"testnet":true,)"
                       R"("status":2,"rpc":[]}])")),
        Route("POST", kDebugLog, Envelope(R"("ticket T-1234: log stored")")),
    }));

    hostrec::Completion<eventsInfoS> events;
    hostrec::Completion<bannersInfoS> banners;
    hostrec::Completion<std::vector<evmChainInfoS>> chains;
    hostrec::Completion<std::string> upload;
    const std::string application = "TSR_DESKTOP_V2";
    const std::string noTestnets;
    const std::string ticket = "T-1234";
    const std::string description = "Balance does not refresh";
    const uint16_t ok = EC_NO_ERROR;
    // All four calls are started before any wait, each with its own collector, as in the staking
    // scenario.
    HT_CHECK_EQ(TL(tl_FetchEvents, &application, events.Function()), ok);
    HT_CHECK_EQ(TL(tl_FetchBanners, &application, banners.Function()), ok);
    HT_CHECK_EQ(TL(tl_EvmChainList, &noTestnets, chains.Function()), ok);
    HT_CHECK_EQ(TL(tl_SubmitDebugLog, &ticket, &description, &debugLog, upload.Function()), ok);
    ExpectOneCall(events, "tl_FetchEvents");
    ExpectOneCall(banners, "tl_FetchBanners");
    ExpectOneCall(chains, "tl_EvmChainList");
    ExpectOneCall(upload, "tl_SubmitDebugLog");
    std::this_thread::sleep_for(kSettle);

    for (const char* path : {kEvents, kBanners}) {
        rapidjson::Document body;
        std::string text;
        if (OnePost(path, &body, &text))
            HT_CHECK_EQ(text, std::string(R"({"application":"TSR_DESKTOP_V2"})"));
    }
    {
        rapidjson::Document body;
        std::string text;
        if (OnePost(kChains, &body, &text))
            HT_CHECK_EQ(text, std::string("{}"));
    }

    // Events: exactly the elements whose signature verifies, as the
    // fixture's independent signer expects them.
    const auto eventCalls = events.Calls();
    HT_REQUIRE_EQ(eventCalls.size(), 1u);
    HT_CHECK_EQ(eventCalls[0].first, ok);
    const rapidjson::Value& expectedEvents = (*eventsCase)["expected"];
    // The number of events must match before the loop, which runs over the fixture and uses the
    // same index in the received list.
    HT_REQUIRE_EQ(eventCalls[0].second.size(), static_cast<size_t>(expectedEvents.Size()));
    for (rapidjson::SizeType i = 0; i < expectedEvents.Size(); ++i) {
        const eventInfoS& got = eventCalls[0].second[i];
        const rapidjson::Value& want = expectedEvents[i];
        HT_CHECK_EQ(got.first.at("name"), std::string(want["name"].GetString()));
        HT_CHECK_EQ(got.first.at("description"), std::string(want["description"].GetString()));
        // An element too many would mean that one whose signature does not verify was passed on.
        // The exact count is therefore as important as the content compared below.
        HT_REQUIRE_EQ(got.second.size(), static_cast<size_t>(want["elements"].Size()));
        for (rapidjson::SizeType j = 0; j < want["elements"].Size(); ++j) {
            const rapidjson::Value& element = want["elements"][j];
            // Equal sizes together with the loop below, which finds every expected member with its
            // value, make the two sets equal. Without the size check an additional member would go
            // unnoticed.
            HT_CHECK_EQ(got.second[j].size(), static_cast<size_t>(element.MemberCount()));
            for (rapidjson::SizeType k = 0; k < element.MemberCount(); ++k) {
                const auto& member = *(element.MemberBegin() + k);
                const auto it = got.second[j].find(member.name.GetString());
                // The iterator is compared with end() first, and && keeps it from being
                // dereferenced when the member is absent.
                HT_CHECK(it != got.second[j].end() && it->second == member.value.GetString());
            }
        }
    }

    // Banners: the ones that verify, and the bundle id.
    const auto bannerCalls = banners.Calls();
    HT_REQUIRE_EQ(bannerCalls.size(), 1u);
    HT_CHECK_EQ(bannerCalls[0].first, ok);
    const rapidjson::Value& expectedBanners = (*bannersCase)["expected"];
    HT_CHECK_EQ(bannerCalls[0].second.id, std::string(expectedBanners["id"].GetString()));
    // Required and not merely checked, because the loop indexes the received banners by the
    // fixture's count. A surplus banner fails here as well.
    HT_REQUIRE_EQ(bannerCalls[0].second.banners.size(), static_cast<size_t>(expectedBanners["banners"].Size()));
    for (rapidjson::SizeType i = 0; i < expectedBanners["banners"].Size(); ++i) {
        const bannerItemS& got = bannerCalls[0].second.banners[i];
        const rapidjson::Value& want = expectedBanners["banners"][i];
        HT_CHECK(got.name == want["name"].GetString() && got.description == want["description"].GetString()
                 && got.image == want["image"].GetString() && got.link == want["link"].GetString());
    }

    // The chain list.
    const auto chainCalls = chains.Calls();
    HT_REQUIRE_EQ(chainCalls.size(), 1u);
    HT_CHECK_EQ(chainCalls[0].first, ok);
    HT_REQUIRE_EQ(chainCalls[0].second.size(), 2u);
    const evmChainInfoS& gnosis = chainCalls[0].second[0];
    HT_CHECK(gnosis.name == "Gnosis" && gnosis.shortName == "gno" && gnosis.chainId == 100 && gnosis.decimals == 18
             && !gnosis.testnet && gnosis.status == 0);
    // The scripted rpc list has the number 5 between the two addresses. It must be skipped without
    // losing the address after it, and the order of the addresses must stay.
    HT_CHECK(gnosis.rpc == (std::vector<std::string>{"https://rpc.gnosischain.com", "https://gnosis.drpc.org"}));
    HT_CHECK(gnosis.explorer
             == (std::vector<std::pair<std::string, std::string>>{{"gnosisscan", "https://gnosisscan.io"}}));
    const evmChainInfoS& sepolia = chainCalls[0].second[1];
    // This entry has an empty rpc list and no explorer member at all; both must end as empty
    // lists. The chain must also be reported although it is a testnet.
    HT_CHECK(sepolia.chainId == 11155111 && sepolia.testnet && sepolia.status == 2 && sepolia.rpc.empty()
             && sepolia.explorer.empty());

    // The debug log: the body names the ticket, the description and the log
    // as the program gzipped and encoded it; unpacked it is the log itself.
    const auto uploadCalls = upload.Calls();
    HT_REQUIRE_EQ(uploadCalls.size(), 1u);
    HT_CHECK_EQ(uploadCalls[0].first, ok);
    HT_CHECK_EQ(uploadCalls[0].second, std::string("ticket T-1234: log stored"));
    rapidjson::Document body;
    std::string text;
    if (OnePost(kDebugLog, &body, &text)) {
        HT_CHECK(Members(body) == (std::vector<std::string>{"ticketId", "description", "debugLog"}));
        // rfind with position 0 gives 0 when the text starts with this prefix and npos otherwise.
        // Only the start is compared literally, blanks included; the values after it are checked
        // through the parsed body.
        HT_CHECK_EQ(text.rfind("{ \"ticketId\":\"T-1234\", \"description\":", 0), 0u);
        HT_CHECK_EQ(Text(body, "ticketId"), ticket);
        HT_CHECK_EQ(Text(body, "description"), description);
        // The library must pass the encoded log on unchanged. It is already packed, so encoding or
        // compressing it again would break this comparison.
        HT_CHECK_EQ(Text(body, "debugLog"), debugLog);
        std::string unpacked;
        // Reverses both steps on what the server received. This checks the uploaded text by its
        // content, independently of the comparison with the string that was sent.
        HT_CHECK(zlib.Gunzip(TSTools::Base64Decode(Text(body, "debugLog")), &unpacked));
        HT_CHECK_EQ(unpacked, log);
    }
}

}  // namespace hosttest
