// The rate service of the node-service client: the reply check shared by the
// three look-ups, the readers of supported currencies, fiat values and market
// capitalisation, the request bodies, and the requests against the local
// HTTPS test server.

#include "devicelib/webservice/WebServiceQuennic.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "server/ServerTest.h"
#include "server/TestServer.h"
#include "server/ReplyFixtures.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using wstest::ReplyOf;

// A reply with nothing but the failure mark set. The row that has a body as well builds its own,
// to show that the mark is looked at before the bytes.
AsioReplyS NetworkError()
{
    AsioReplyS reply;
    reply.networkError = 1;
    return reply;
}

using CapMap = std::unordered_map<std::string, uint64_t>;

using wstest::gLog;
using wstest::gLogMutex;
using wstest::CaptureLog;

// Counts lines, not occurrences: the comparison adds 1 for a line that holds the text, however
// often it does. The lock covers the whole count, since lines may be added from another thread.
size_t LoggedLinesWith(const std::string& part)
{
    std::lock_guard lock(gLogMutex);
    size_t n = 0;
    for (const std::string& line : gLog)
        n += line.find(part) != std::string::npos;
    return n;
}

} // namespace

// ---------------------------------------------------------------------------
// The reply check every rate look-up shares

TEST(NodeServiceRatesCheck, EveryReaderAppliesItInOrder)
{
    // The refusal is found before any JSON is parsed, by the seven letters "invalid" in any case
    // at the very start: "INVALID" alone is enough, "Invali" is one short, and a leading space
    // hides it. The zero-byte row gives its length, 17 characters plus the zero, because a string
    // built from the literal alone would end before the zero and be valid JSON.
    const struct Case {
        const char* name;
        AsioReplyS reply;
        uint16_t status;
    } cases[] = {
        {"network error", NetworkError(), 0x6385},
        // A transport failure wins over any bytes that came before it.
        {"network error with a body", [] { AsioReplyS r = ReplyOf("{}"); r.networkError = 1; return r; }(), 0x6385},
        {"empty body", ReplyOf(""), 0x6602},
        {"refusal", ReplyOf("Invalid fiat code"), 0x6A83},
        {"refusal in lower case", ReplyOf("invalid request: whatever follows"), 0x6A83},
        {"refusal in upper case, nothing after", ReplyOf("INVALID"), 0x6A83},
        {"too short for the word", ReplyOf("Invali"), 0x6602},
        {"the word not at the start", ReplyOf(" Invalid"), 0x6602},
        {"malformed JSON", ReplyOf("{\"currencies\":["), 0x6602},
        {"zero byte", ReplyOf(std::string("{\"currencies\":[]}\0", 18)), 0x6602},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rapidjson::Document document;
        // The shared check is called directly first and then through each reader, so a reader that
        // skipped it or changed its status would differ from the first line.
        EXPECT_EQ(WebServiceQuennic::ReadRatesDocument(&c.reply, document), c.status);

        std::vector<std::string> currencies{"kept"};
        EXPECT_EQ(WebServiceQuennic::ReadSupportedCurrencies(&c.reply, &currencies), c.status);
        EXPECT_EQ(currencies, std::vector<std::string>{"kept"}) << "left as it was";

        // Three records against one requested ticker: a resize would leave one, so a size of 3
        // shows that the check came first.
        std::vector<cryptoFiatDetailS> values(3);
        values[0].milPercent1h = 7;
        EXPECT_EQ(WebServiceQuennic::ReadFiatValues(&c.reply, {"BTC"}, &values), c.status);
        EXPECT_EQ(values.size(), 3u) << "not resized before the reply passed the check";

        CapMap caps{{"X", 1}};
        EXPECT_EQ(WebServiceQuennic::ReadMarketCap(&c.reply, &caps), c.status);
    }
    // A missing reply counts as a network failure, with the same 0x6385 as a reply marked so.
    rapidjson::Document unused;
    EXPECT_EQ(WebServiceQuennic::ReadRatesDocument(nullptr, unused), 0x6385);

    // A leading UTF-8 byte-order mark is not part of the document.
    const AsioReplyS bom = ReplyOf("\xEF\xBB\xBF{\"currencies\":[\"USD\"]}");
    std::vector<std::string> currencies;
    EXPECT_EQ(WebServiceQuennic::ReadSupportedCurrencies(&bom, &currencies), 0x9000);
    EXPECT_EQ(currencies, std::vector<std::string>{"USD"});
}

// ---------------------------------------------------------------------------
// Supported currencies

TEST(NodeServiceRatesSupported, StringsInReplyOrderOrWrongShape)
{
    // Entries that are not strings are skipped, and the rest keep their order and their repeats:
    // ZEC stands twice in the second row. An empty array is a success and clears the list, while a
    // missing or misshapen "currencies" fails and leaves the old content, so the output is
    // replaced only once the array was found.
    const struct Case {
        const char* body;
        uint16_t status;
        std::vector<std::string> out;  // {"old"} when left unchanged
    } cases[] = {
        {R"({"currencies":["BTC",5,"ETH"]})", 0x9000, {"BTC", "ETH"}},
        {R"({"currencies":["ZEC",null,{"a":1},["X"],"ADA","ZEC"]})", 0x9000, {"ZEC", "ADA", "ZEC"}},
        {R"({"currencies":[]})", 0x9000, {}},
        {R"({"currencies":"BTC"})", 0x6602, {"old"}},
        {R"({"currency":["BTC"]})", 0x6602, {"old"}},
        {R"(["BTC"])", 0x6602, {"old"}},
        {R"("BTC")", 0x6602, {"old"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const AsioReplyS reply = ReplyOf(c.body);
        // Filled anew for each row, so that "cleared" and "left alone" can be told apart.
        std::vector<std::string> out{"old"};
        EXPECT_EQ(WebServiceQuennic::ReadSupportedCurrencies(&reply, &out), c.status);
        EXPECT_EQ(out, c.out);
    }
}

// ---------------------------------------------------------------------------
// Fiat values

TEST(NodeServiceRatesFiat, FullElementFillsEveryField)
{
    // The largest unsigned and the smallest signed 64-bit numbers are in the reply on purpose: a
    // reader that went through a double would round 18446744073709551615 and could not give it
    // back exactly. The EUR element has the current value alone, to show what stays at its
    // default.
    const AsioReplyS reply = ReplyOf(R"([{"from":"BTC","to":[
        {"toFiat":"USD","fiatMilUnits":65000123,"min24hMilUnits":64000000,"max24hMilUnits":66000000,
         "history":{"day":[{"fiatMilUnits":1,"updated":100},{"fiatMilUnits":2,"updated":200}],
                    "week":[{"fiatMilUnits":3,"updated":300}],
                    "month":[],
                    "year":[{"fiatMilUnits":18446744073709551615,"updated":400}]}},
        {"toFiat":"EUR","fiatMilUnits":60000000}],
      "changes":{"milPercent1h":-1500,"milPercent24h":2500,"milPercent7d":-9223372036854775808,
                 "milPercent30d":12,"milPercentBtc24h":0},
      "extraInfo":{"milTradingVol24h":5000,"totalSupply":21000000,"circulatingSupply":19000000,
                   "milBtcValue":1000}}])");
    std::vector<cryptoFiatDetailS> out;
    // The request says "btc" and the reply "BTC": tickers are matched without regard to case, and
    // the record takes the place of the ticker in the request.
    ASSERT_EQ(WebServiceQuennic::ReadFiatValues(&reply, {"btc"}, &out), 0x9000);
    ASSERT_EQ(out.size(), 1u);
    const cryptoFiatDetailS& btc = out[0];
    EXPECT_EQ(btc.milPercent1h, -1500);
    EXPECT_EQ(btc.milPercent24h, 2500);
    EXPECT_EQ(btc.milPercent7d, INT64_MIN);
    EXPECT_EQ(btc.milPercent30d, 12);
    EXPECT_EQ(btc.milPercentBtc24h, 0);
    EXPECT_EQ(btc.milTradingVol24h, 5000u);
    EXPECT_EQ(btc.totalSupply, 21000000u);
    EXPECT_EQ(btc.circulatingSupply, 19000000u);
    EXPECT_EQ(btc.milBtcValue, 1000u);
    ASSERT_EQ(btc.fiatValues.size(), 2u);
    // Values are keyed by the currency type that belongs to the code, "USD" to FT_USDollar. A
    // missing entry makes at() throw, which fails the test, where operator[] would quietly add a
    // zero record.
    const fiatValueDetailS& usd = btc.fiatValues.at(FT_USDollar);
    EXPECT_EQ(usd.fiatMilUnits, 65000123u);
    EXPECT_EQ(usd.min24hMilUnits, 64000000u);
    EXPECT_EQ(usd.max24hMilUnits, 66000000u);
    ASSERT_EQ(usd.day.size(), 2u);
    // Points keep the order of the reply; the second one of the day is {2, 200}.
    EXPECT_EQ(usd.day[1].fiatMilUnits, 2u);
    EXPECT_EQ(usd.day[1].updated, 200u);
    ASSERT_EQ(usd.week.size(), 1u);
    EXPECT_TRUE(usd.month.empty());
    ASSERT_EQ(usd.year.size(), 1u);
    EXPECT_EQ(usd.year[0].fiatMilUnits, UINT64_MAX);
    const fiatValueDetailS& eur = btc.fiatValues.at(FT_Euro);
    // Fields absent from the element stay at zero and its histories empty, without making the
    // reading fail.
    EXPECT_EQ(eur.fiatMilUnits, 60000000u);
    EXPECT_EQ(eur.min24hMilUnits, 0u);
    EXPECT_TRUE(eur.day.empty());
}

TEST(NodeServiceRatesFiat, OptionalValuesAndHistories)
{
    // Values of the wrong kind are not taken; the history keeps only the
    // points that carry both numbers.
    const AsioReplyS reply = ReplyOf(R"([{"from":"ETH","to":[
        {"toFiat":"USD","fiatMilUnits":null,"min24hMilUnits":5,"max24hMilUnits":-6,
         "history":{"day":[{"fiatMilUnits":1,"updated":10},{"fiatMilUnits":2},{"fiatMilUnits":3,"updated":30},
                           {"fiatMilUnits":-4,"updated":40},{"fiatMilUnits":5,"updated":"50"},7,
                           {"fiatMilUnits":6.5,"updated":60}],
                    "week":{"fiatMilUnits":1,"updated":1}}},
        {"toFiat":"EUR","fiatMilUnits":null},
        {"toFiat":"JPY","fiatMilUnits":null,"min24hMilUnits":"9","history":[]},
        {"toFiat":"GBP","fiatMilUnits":null,"history":{"year":null}}],
      "changes":{"milPercent1h":1.5,"milPercent24h":"3","milPercent7d":18446744073709551615},
      "extraInfo":{"totalSupply":-1,"milBtcValue":2}}])");
    // One record for one ticker, so the resize keeps it and its old numbers stay visible: 11, 13
    // and 17 must survive where the reply has nothing usable. The fiat entry is treated
    // differently and must be gone, since the fiat values are cleared before the new ones are
    // read.
    std::vector<cryptoFiatDetailS> out(1);
    out[0].milPercent1h = 11;
    out[0].milPercent7d = 13;
    out[0].totalSupply = 17;
    out[0].fiatValues[FT_Yuan].fiatMilUnits = 1;  // from an earlier answer
    ASSERT_EQ(WebServiceQuennic::ReadFiatValues(&reply, {"ETH"}, &out), 0x9000);
    const cryptoFiatDetailS& eth = out[0];
    EXPECT_EQ(eth.milPercent1h, 11) << "a fraction is not taken";
    // 18446744073709551615 is a valid unsigned number but does not fit the signed field. It is
    // left out and neither wrapped to -1 nor cut to the maximum.
    EXPECT_EQ(eth.milPercent7d, 13) << "beyond signed 64 bits is not taken";
    EXPECT_EQ(eth.totalSupply, 17u) << "a negative supply is not taken";
    // The good value beside the bad ones is still read, so a bad number costs its own field and
    // not the whole group.
    EXPECT_EQ(eth.milBtcValue, 2u);

    // "fiatMilUnits": null is accepted: the current value stays unwritten,
    // the rest is still read.
    ASSERT_EQ(eth.fiatValues.count(FT_USDollar), 1u);
    const fiatValueDetailS& usd = eth.fiatValues.at(FT_USDollar);
    EXPECT_EQ(usd.fiatMilUnits, 0u);
    EXPECT_EQ(usd.min24hMilUnits, 5u);
    // The reply has -6 for an unsigned field. It is dropped, so the field keeps the zero of a
    // fresh entry.
    EXPECT_EQ(usd.max24hMilUnits, 0u);
    // Seven entries, two kept: those with times 10 and 30. The others lack a time, have a negative
    // or fractional value or a time given as text, or are no object. Those kept close up, so index
    // 1 is the third point of the reply.
    ASSERT_EQ(usd.day.size(), 2u) << "the second point lacks \"updated\"";
    EXPECT_EQ(usd.day[0].updated, 10u);
    EXPECT_EQ(usd.day[1].fiatMilUnits, 3u);
    EXPECT_TRUE(usd.week.empty()) << "a history that is not an array is empty";

    // An entry is made only once something was taken for it. JPY has a history that is an array
    // and so gives nothing, whereas the history of GBP is an object, which is enough for an entry
    // even though its "year" is null.
    EXPECT_EQ(eth.fiatValues.count(FT_Euro), 0u) << "an element that gives nothing makes no entry";
    EXPECT_EQ(eth.fiatValues.count(FT_Yen), 0u) << "neither do values of the wrong kind";
    EXPECT_EQ(eth.fiatValues.count(FT_Yuan), 0u) << "fiat values of an earlier answer are dropped";
    ASSERT_EQ(eth.fiatValues.count(FT_BritishPound), 1u) << "a present history is read, even to an empty list";
    EXPECT_TRUE(eth.fiatValues.at(FT_BritishPound).year.empty());
}

TEST(NodeServiceRatesFiat, RecordsFollowTheRequestedTickers)
{
    // Two tickers that differ only in case: both answers land in the first
    // record; the second stays zero.
    const AsioReplyS same = ReplyOf(R"([
        {"from":"Btc","to":[{"toFiat":"USD","fiatMilUnits":1}],"changes":{"milPercent1h":1}},
        {"from":"BTC","to":[{"toFiat":"EUR","fiatMilUnits":2}],"changes":{"milPercent24h":2}}])");
    std::vector<cryptoFiatDetailS> out;
    ASSERT_EQ(WebServiceQuennic::ReadFiatValues(&same, {"btc", "BTC"}, &out), 0x9000);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].milPercent1h, 1);
    EXPECT_EQ(out[0].milPercent24h, 2);
    EXPECT_EQ(out[0].fiatValues.size(), 2u);
    EXPECT_EQ(out[1].milPercent1h, 0);
    EXPECT_TRUE(out[1].fiatValues.empty());

    // The list is cut or grown to the tickers; records that stay keep their
    // numbers where the reply says nothing, new ones start at zero.
    out.assign(3, cryptoFiatDetailS{});
    out[0].milBtcValue = 5;
    out[2].milBtcValue = 9;
    const AsioReplyS empty = ReplyOf("[]");
    ASSERT_EQ(WebServiceQuennic::ReadFiatValues(&empty, {"A", "B"}, &out), 0x9000);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].milBtcValue, 5u);
    // The reply has no elements, yet this entry must vanish: clearing the fiat values does not
    // depend on the ticker being named in the reply.
    out[0].fiatValues[FT_Euro] = {};
    ASSERT_EQ(WebServiceQuennic::ReadFiatValues(&empty, {"A", "B", "C", "D"}, &out), 0x9000);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_TRUE(out[0].fiatValues.empty());
    EXPECT_EQ(out[3].milBtcValue, 0u);

    // A root that is not an array fails after the resize.
    const AsioReplyS object = ReplyOf("{}");
    EXPECT_EQ(WebServiceQuennic::ReadFiatValues(&object, {"A"}, &out), 0x6602);
    EXPECT_EQ(out.size(), 1u);
}

TEST(NodeServiceRatesFiat, WrongShapeEndsTheReadingAndKeepsWhatWasRead)
{
    // The good element is placed before and after the bad one. The first shows that what was read
    // stays; the status shows that the bad one is not simply skipped as a bad history point would
    // be.
    const std::string good = R"({"from":"BTC","to":[{"toFiat":"USD","fiatMilUnits":7}],"changes":{"milPercent1h":3}})";
    // The rows mark what is required: "from" must name a requested ticker, "to" an array and
    // "changes" an object, and a "to" element needs a known code in exact upper case.
    // "fiatMilUnits" has to be there as an unsigned number or null; missing, negative or as text
    // it ends the reading.
    const struct Case {
        const char* name;
        std::string bad;
    } cases[] = {
        {"ticker not requested", R"({"from":"LTC","to":[],"changes":{}})"},
        {"element not an object", R"(5)"},
        {"from not a string", R"({"from":1,"to":[],"changes":{}})"},
        {"from missing", R"({"to":[],"changes":{}})"},
        {"to not an array", R"({"from":"ETH","to":{},"changes":{}})"},
        {"changes missing", R"({"from":"ETH","to":[]})"},
        {"changes not an object", R"({"from":"ETH","to":[],"changes":[]})"},
        {"to element not an object", R"({"from":"ETH","to":["USD"],"changes":{}})"},
        {"fiat code unknown", R"({"from":"ETH","to":[{"toFiat":"XYZ","fiatMilUnits":1}],"changes":{}})"},
        {"fiat code not exact", R"({"from":"ETH","to":[{"toFiat":"usd","fiatMilUnits":1}],"changes":{}})"},
        {"fiat code not a string", R"({"from":"ETH","to":[{"toFiat":1,"fiatMilUnits":1}],"changes":{}})"},
        {"fiatMilUnits missing", R"({"from":"ETH","to":[{"toFiat":"USD"}],"changes":{}})"},
        {"fiatMilUnits negative", R"({"from":"ETH","to":[{"toFiat":"USD","fiatMilUnits":-1}],"changes":{}})"},
        {"fiatMilUnits as text", R"({"from":"ETH","to":[{"toFiat":"USD","fiatMilUnits":"1"}],"changes":{}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AsioReplyS reply = ReplyOf("[" + good + "," + c.bad + "," + good + "]");
        std::vector<cryptoFiatDetailS> out;
        EXPECT_EQ(WebServiceQuennic::ReadFiatValues(&reply, {"btc", "ETH"}, &out), 0x6602);
        ASSERT_EQ(out.size(), 2u);
        // A caller that gets 0x6602 may therefore hold records of which some are new and some are
        // not, and has to go by the status before it uses them.
        EXPECT_EQ(out[0].milPercent1h, 3) << "the record read before stays filled";
        EXPECT_EQ(out[0].fiatValues.at(FT_USDollar).fiatMilUnits, 7u);
        EXPECT_EQ(out[1].milPercent1h, 0);
    }

    // A bad "to" element keeps the fiat values before it; the element's
    // market numbers, read after its "to" list, are not taken.
    const AsioReplyS partial = ReplyOf(R"([{"from":"ETH","to":[{"toFiat":"EUR","fiatMilUnits":4},
        {"toFiat":"EURO","fiatMilUnits":5}],"changes":{"milPercent1h":9}}])");
    std::vector<cryptoFiatDetailS> out;
    EXPECT_EQ(WebServiceQuennic::ReadFiatValues(&partial, {"ETH"}, &out), 0x6602);
    EXPECT_EQ(out[0].fiatValues.at(FT_Euro).fiatMilUnits, 4u);
    EXPECT_EQ(out[0].milPercent1h, 0);
}

TEST(NodeServiceRatesFiat, RequestBody)
{
    // The empty ticker is left out without a double comma, and "eth" keeps its case, as matching
    // is left to the reading of the reply. FT_count names no currency and is skipped, and the
    // codes follow the order of the request.
    EXPECT_EQ(WebServiceQuennic::FiatValueBody({"BTC", "", "eth"}, {FT_Euro, FT_count, FT_USDollar, FT_NewZealandDollar}),
              R"({"fromCrypto":"BTC,eth","toFiat":"EUR,USD,NZD"})");
    // A type below the range is skipped like the one at its end. With nothing left, both members
    // are still sent, as empty texts.
    EXPECT_EQ(WebServiceQuennic::FiatValueBody({}, {static_cast<fiatTypeE>(-1)}), R"({"fromCrypto":"","toFiat":""})");
    EXPECT_EQ(WebServiceQuennic::FiatValueBody({"A\"B\\"}, {FT_Yen}), R"({"fromCrypto":"A\"B\\","toFiat":"JPY"})");
    EXPECT_EQ(WebServiceQuennic::MarketCapBody("USD"), R"({"toFiat":"USD"})");
    // The line break in the argument must leave as the two characters backslash and n, which is
    // what the raw string on the right holds, because JSON does not allow a bare control character
    // in a string.
    EXPECT_EQ(WebServiceQuennic::MarketCapBody("U\nS"), R"({"toFiat":"U\nS"})");
}

// ---------------------------------------------------------------------------
// Market capitalisation

TEST(NodeServiceRatesMarketCap, KeysInUpperCaseAndDecimalValues)
{
    // Values must be JSON strings; the number 123 is refused. At least one digit has to come
    // first, so a sign, a space or an empty text fails, while what follows the digits is ignored:
    // "12.5" gives 12. 18446744073709551615 still fits, and one more is refused and not wrapped.
    // Keys are put in upper case before they are stored, so "btc" and "BTC" share an entry and the
    // later value, 2, wins.
    const struct Case {
        const char* body;
        uint16_t status;
        CapMap out;
    } cases[] = {
        {R"({"btc":"123","Eth":"456"})", 0x9000, {{"BTC", 123}, {"ETH", 456}}},
        {R"({})", 0x9000, {}},
        {R"({"btc":"1","BTC":"2"})", 0x9000, {{"BTC", 2}}},
        {R"({"max":"18446744073709551615"})", 0x9000, {{"MAX", UINT64_MAX}}},
        {R"({"btc":"0012"})", 0x9000, {{"BTC", 12}}},
        // A decimal number at the start of the text is the value.
        {R"({"btc":"12.5"})", 0x9000, {{"BTC", 12}}},
        {R"({"BTC":123})", 0x6602, {}},
        // The entries before a bad member stay.
        {R"({"a":"1","b":null,"c":"3"})", 0x6602, {{"A", 1}}},
        {R"({"a":"1","b":"18446744073709551616"})", 0x6602, {{"A", 1}}},
        {R"({"a":"1","b":"-5"})", 0x6602, {{"A", 1}}},
        {R"({"a":"1","b":"+5"})", 0x6602, {{"A", 1}}},
        {R"({"a":"1","b":" 5"})", 0x6602, {{"A", 1}}},
        {R"({"a":"1","b":""})", 0x6602, {{"A", 1}}},
        {R"({"a":"1","b":"x5"})", 0x6602, {{"A", 1}}},
        {R"(["BTC","1"])", 0x6602, {}},
    };
    // A failed row still compares the map: with "b" bad, "a" is kept and "c" is never reached, so
    // members are taken in reply order up to the first bad one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const AsioReplyS reply = ReplyOf(c.body);
        CapMap out;
        EXPECT_EQ(WebServiceQuennic::ReadMarketCap(&reply, &out), c.status);
        EXPECT_EQ(out, c.out);
    }
}

// ---------------------------------------------------------------------------
// Against the local HTTPS server

namespace {

// Changes two settings of the shared server suite for the tests below. As the waits are real, the
// test with three retries takes noticeably longer than the rest.
class RatesOnServer : public wstest::ServerTest {
protected:
    // The client's real retry waits stay in place here.
    bool ZeroRetryWait() const override { return false; }
    // This suite starts the client with its log only where a test reads it.
    HttpLogFunction ClientLog() const override { return nullptr; }
    // Scripts a single route with a single reply. That reply also serves repeated requests, as the
    // refusal test relies on, and a later call for the same path takes the place of the earlier
    // one.
    static bool Route(const char* method, const std::string& path, const std::string& replyJson)
    {
        return server_->Script(std::string(R"({"routes":[{"method":")") + method + R"(","path":")" + path
                               + R"(","replies":[)" + replyJson + "]}]}");
    }
    std::string Base() const { return server_->Url(""); }

};

} // namespace

// These calls block: the status and the list are final when they return, so there is no completion
// to wait for as there is with the name look-ups.
TEST_F(RatesOnServer, SupportedCurrenciesAreGetRequestsWithoutBody)
{
    ASSERT_TRUE(server_->Script(R"({"routes":[
        {"method":"GET","path":"/api-live/rates/SupportedCrypto","replies":[{"json":{"currencies":["BTC",5,"ETH"]}}]},
        {"method":"GET","path":"/api-live/rates/SupportedFiat","replies":[{"json":{"currencies":["USD","EUR"]}}]}]})"));
    WebServiceQuennic node(nullptr, {}, Base());
    // Kind 0 asks for the crypto list and any other value tried here for the fiat list; 0xFF
    // stands for values beyond the two meant ones.
    const struct Case {
        uint8_t kind;
        const char* path;
        std::vector<std::string> out;
    } cases[] = {
        {0, "/api-live/rates/SupportedCrypto", {"BTC", "ETH"}},
        {1, "/api-live/rates/SupportedFiat", {"USD", "EUR"}},
        {0xFF, "/api-live/rates/SupportedFiat", {"USD", "EUR"}},
    };
    for (const Case& c : cases) {
        // Widened to int because a uint8_t would be printed as a character.
        SCOPED_TRACE(int{c.kind});
        // Empties the log but keeps the routes, so the one script above serves all rows.
        ASSERT_TRUE(server_->Reset());
        std::vector<std::string> out{"old"};
        ASSERT_EQ(node.ExchangeSupportedCurrencies(c.kind, &out), 0x9000);
        EXPECT_EQ(out, c.out);
        const auto log = server_->Log(1);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].method, "GET");
        EXPECT_EQ(log[0].path, c.path);
        // With no body there is nothing to describe, so the header is absent, which the log gives
        // as empty text.
        EXPECT_EQ(log[0].Header("Content-Type"), "");
        EXPECT_EQ(log[0].body, "");
    }

    // Without this reset the request of the last row would still be in the log, and the check for
    // no request would fail.
    ASSERT_TRUE(server_->Reset());
    EXPECT_EQ(node.ExchangeSupportedCurrencies(0, nullptr), 0x6AF0);
    EXPECT_TRUE(server_->Log().empty()) << "no request without an output list";
}

TEST_F(RatesOnServer, FiatValueBatchRequestAndReply)
{
    ASSERT_TRUE(Route("POST", "/api-live/rates/CryptoFiatValueBatch",
                      R"({"json":[{"from":"ETH","to":[{"toFiat":"USD","fiatMilUnits":3000000}],)"
                      R"("changes":{"milPercent24h":-20},"extraInfo":{"totalSupply":120}}]})"));
    WebServiceQuennic node(nullptr, {}, Base());
    // These look-ups are logged by the client like the chain calls.
    ASSERT_TRUE(HttpAsioClient::Start(CaptureLog));
    std::vector<cryptoFiatDetailS> out;
    ASSERT_EQ(node.ExchangeFiatValue({"btc", "ETH"}, {FT_USDollar, FT_SwissFranc}, &out), 0x9000);
    ASSERT_EQ(out.size(), 2u);
    // The reply says nothing about "btc". That is no error: its record stays blank at index 0, and
    // ETH keeps index 1 as in the request.
    EXPECT_TRUE(out[0].fiatValues.empty());
    EXPECT_EQ(out[1].fiatValues.at(FT_USDollar).fiatMilUnits, 3000000u);
    EXPECT_EQ(out[1].milPercent24h, -20);
    EXPECT_EQ(out[1].totalSupply, 120u);
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(log[0].body, R"({"fromCrypto":"btc,ETH","toFiat":"USD,CHF"})");
    // At least one line, not exactly one: how many lines the client writes per exchange is not
    // fixed here.
    EXPECT_GE(LoggedLinesWith("/api-live/rates/CryptoFiatValueBatch"), 1u);
    // Takes the log away again, so the tests after this one run without it, as the suite sets out.
    ASSERT_TRUE(HttpAsioClient::Start(nullptr));

    ASSERT_TRUE(server_->Reset());
    // A null output is refused before anything is sent, with the same 0x6AF0 as for the supported
    // currencies.
    EXPECT_EQ(node.ExchangeFiatValue({"BTC"}, {FT_Euro}, nullptr), 0x6AF0);
    EXPECT_TRUE(server_->Log().empty());
}

TEST_F(RatesOnServer, MarketCapRequestReplyAndRefusal)
{
    ASSERT_TRUE(Route("POST", "/api-live/rates/CryptoMarketCap", R"({"json":{"btc":"123","Eth":"456"}})"));
    WebServiceQuennic node(nullptr, {}, Base());
    // The old entry must be gone after a success as well, so the map holds this reply alone and is
    // not merged with an earlier one.
    CapMap out{{"OLD", 1}};
    ASSERT_EQ(node.ExchangeMarketCap("EUR", &out), 0x9000);
    EXPECT_EQ(out, (CapMap{{"BTC", 123}, {"ETH", 456}}));
    auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(log[0].body, R"({"toFiat":"EUR"})");

    // The service refuses with a plain-text body and a client-error status;
    // the client's retries end with that body, which reads as the refusal.
    ASSERT_TRUE(Route("POST", "/api-live/rates/CryptoMarketCap",
                      R"({"status":400,"body":"invalid fiat code: XYZ"})"));
    ASSERT_TRUE(server_->Reset());
    out = {{"OLD", 1}};
    EXPECT_EQ(node.ExchangeMarketCap("XYZ", &out), 0x6A83);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(server_->Log(4).size(), 4u) << "the first attempt and three retries";

    // An empty body with no status given in the script: the call fails with 0x6602, the same as an
    // empty reply in memory.
    ASSERT_TRUE(Route("POST", "/api-live/rates/CryptoMarketCap", R"({"body":""})"));
    EXPECT_EQ(node.ExchangeMarketCap("USD", &out), 0x6602);
}

TEST_F(RatesOnServer, NoReplyIsANetworkError)
{
    // A refused connection, a certificate this build does not trust (told
    // as such), and a dropped connection.
    const std::pair<std::string, uint16_t> bases[] = {{server_->ClosedUrl(""), 0x6385},
                                                      {server_->UntrustedUrl(""), 0x6982}};
    for (const auto& [base, status] : bases) {
        SCOPED_TRACE(base);
        WebServiceQuennic node(nullptr, {}, base);
        CapMap caps{{"OLD", 1}};
        EXPECT_EQ(node.ExchangeMarketCap("USD", &caps), status);
        EXPECT_TRUE(caps.empty()) << "emptied before the request";
        // The three calls treat their output differently on a failure: the market map is emptied,
        // while the currency list keeps "old" and the fiat list keeps its two records although one
        // ticker was asked for.
        std::vector<std::string> currencies{"old"};
        EXPECT_EQ(node.ExchangeSupportedCurrencies(0, &currencies), status);
        EXPECT_EQ(currencies, std::vector<std::string>{"old"});
        std::vector<cryptoFiatDetailS> values(2);
        EXPECT_EQ(node.ExchangeFiatValue({"BTC"}, {FT_Euro}, &values), status);
        EXPECT_EQ(values.size(), 2u);
    }

    ASSERT_TRUE(Route("GET", "/api-live/rates/SupportedFiat", R"({"close":true})"));
    WebServiceQuennic node(nullptr, {}, Base());
    std::vector<std::string> currencies;
    // Kind 1 leads to the fiat path routed above. The connection is accepted and then closed
    // without a reply, which counts as a network failure just like one that was refused.
    EXPECT_EQ(node.ExchangeSupportedCurrencies(1, &currencies), 0x6385);
}
