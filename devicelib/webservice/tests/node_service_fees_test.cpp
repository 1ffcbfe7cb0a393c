// Fee recommendations and currency information of the node-service client:
// the ticker list of a request, the fee entries, the chain parameters per
// family, the reply checks, and both asynchronous calls against the local
// HTTPS test server, with the hand-over of a lone Solana request to the
// Solana explorer.

#include "devicelib/webservice/WebServiceQuennic.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "server/ServerTest.h"
#include "server/TestServer.h"
#include "shared/tools/TSTools.h"
#include "server/ReplyFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

using namespace std::chrono_literals;

namespace {

// OR-ed onto a wallet type to give its test-network form. The tests below expect such a type to be
// left out of a request's ticker list, while a single element read for it still follows its
// family: kTestNet | WT_bsc takes "relayFee" just as WT_bsc does.
constexpr uint32_t kTestNet = 0x40000000;

// The case tables hold uint32_t because OR-ing kTestNet onto an enumerator yields an integer, not
// a walletTypeE; this cast turns each table value back into the type the client's functions
// accept.
walletTypeE W(uint32_t t)
{
    return static_cast<walletTypeE>(t);
}

using wstest::ReplyOf;

// Wraps the list in the success form, whose "errorCode" is null. The argument is pasted in as it
// is, so it must already be JSON text, brackets included.
std::string Envelope(const std::string& responseBody)
{
    return R"({"errorCode":null,"responseBody":)" + responseBody + "}";
}

// memset clears the padding between fields too, which setting the fields one by one would not
// promise. SameBytes compares padding as well, so every expected record has to start from here.
currencyExtraInfoS Zeroed()
{
    currencyExtraInfoS record;
    std::memset(&record, 0, sizeof record);
    return record;
}

// Reads one element as the reply reader would; the output starts as 0xAA
// bytes so that a field the reader forgets to clear shows.
WebServiceQuennic::ElementE Element(uint32_t walletType, const std::string& json, currencyExtraInfoS* out)
{
    rapidjson::Document element;
    element.Parse(json.c_str());
    // Reports a mistyped literal together with its text, so that a mistake in a test's JSON is not
    // taken for the reader skipping or refusing an element.
    EXPECT_FALSE(element.HasParseError()) << json;
    std::memset(out, 0xAA, sizeof *out);
    return WebServiceQuennic::ReadCurrencyInfoElement(W(walletType), element, out);
}

// True when the element is taken.
bool ReadElement(uint32_t walletType, const std::string& json, currencyExtraInfoS* out)
{
    // Folds skipped and refused into false. Tests that must tell the two apart call Element and
    // compare the ElementE value.
    return Element(walletType, json, out) == WebServiceQuennic::ElementE::taken;
}

// Compares the whole object, padding included, so a stray write to a field that no test names
// still shows. Both sides must therefore come from cleared memory: Zeroed on one side, a reader
// that clears its output on the other.
bool SameBytes(const currencyExtraInfoS& a, const currencyExtraInfoS& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Passes the same second argument to MakeHex as CountingHex does, so texts from both helpers agree
// in letter case and can be compared directly. The caller must keep n within the array.
std::string Hex(const uint8_t* bytes, size_t n)
{
    return TSTools::MakeHex(std::vector<uint8_t>(bytes, bytes + n), true);
}

// n bytes 0, 1, 2, ... as lower-case hexadecimal text.
std::string CountingHex(size_t n)
{
    std::vector<uint8_t> bytes(n);
    // The cast wraps after 255, so CountingHex(257) ends with "ff" followed by "00".
    for (size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<uint8_t>(i);
    return TSTools::MakeHex(bytes, true);
}

} // namespace

// ---------------------------------------------------------------------------
// Ticker list of a request

TEST(NodeServiceFeesTickers, EachTickerOnceInRequestOrderWithItsFirstType)
{
    // The order of `tickers` counts, because it is the order the request text lists them in.
    // `first` says which requested type a reply entry for that ticker is stored under. In the
    // Solana row WT_solanaSplCustom claims SOL and WT_velasNative claims VLS, and the two values
    // after them add no further ticker.
    const struct Case {
        const char* name;
        std::vector<uint32_t> request;
        std::vector<std::string> tickers;
        std::unordered_map<std::string, uint32_t> first;
    } cases[] = {
        {"a network and its token share ETH", {WT_ethereum, WT_ethErc20Custom}, {"ETH"}, {{"ETH", WT_ethereum}}},
        {"the first requested type keeps the ticker", {WT_cardano, WT_cardanoNativeCustom}, {"ADA"},
         {{"ADA", WT_cardano}}},
        {"the requested type itself, not its parent", {WT_cardanoNativeCustom, WT_cardano}, {"ADA"},
         {{"ADA", WT_cardanoNativeCustom}}},
        {"test-network types are left out", {kTestNet | WT_bitCoin, WT_dash, kTestNet | WT_ethereum}, {"DASH"},
         {{"DASH", WT_dash}}},
        {"Crypto.org is CRORG, Cronos CRO", {WT_cryptoOrg, WT_cronosErc20Custom, WT_cronos}, {"CRORG", "CRO"},
         {{"CRORG", WT_cryptoOrg}, {"CRO", WT_cronosErc20Custom}}},
        {"Solana tokens and Velas native", {WT_solanaSplCustom, WT_velasNative, 0x28121000, WT_solana},
         {"SOL", "VLS"}, {{"SOL", WT_solanaSplCustom}, {"VLS", WT_velasNative}}},
        {"a network without a row", {WT_ton, WT_bsc}, {"BSC"}, {{"BSC", WT_bsc}}},
        {"nothing requested", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<walletTypeE> request;
        for (const uint32_t t : c.request)
            request.push_back(W(t));
        // The stale entry shows that RequestTickers empties the map before filling it. In the
        // "nothing requested" row the result must be an empty map, not one that still holds the
        // old key.
        std::unordered_map<std::string, walletTypeE> first = {{"stale", WT_bitCoin}};
        EXPECT_EQ(WebServiceQuennic::RequestTickers(request, &first), c.tickers);
        std::unordered_map<std::string, walletTypeE> expected;
        for (const auto& [ticker, t] : c.first)
            expected.emplace(ticker, W(t));
        EXPECT_EQ(first, expected);
        // The map is optional: a caller that needs just the tickers passes null and gets the same
        // list.
        EXPECT_EQ(WebServiceQuennic::RequestTickers(request, nullptr), c.tickers);
    }
}

// ---------------------------------------------------------------------------
// Fee entries

TEST(NodeServiceFeesReply, EntriesKeysAndSkippedElements)
{
    // Elements of the wrong shape, or with a ticker no network has, are passed over and leave the
    // reply good. Of the thirteen elements here the ETH one, the second DOT one and the BSC one
    // decide the result, which gives three entries. Text that is a string but no number is treated
    // more strictly, as the next test shows.
    const AsioReplyS reply = ReplyOf(Envelope(
        R"([{"tag":"ETH","fees":{"min":"1","avg":"2","max":"3"}},)"
        R"({"tag":"BTC","fees":{"min":5,"avg":"6","max":"7"}},)"            // a number is no fee text
        R"({"tag":"XYZ","fees":{"min":"1","avg":"1","max":"1"}},)"          // no network has that ticker
        R"({"tag":"eth","fees":{"min":"1","avg":"1","max":"1"}},)"          // tickers compare exactly
        R"({"tag":"LTC","fees":{"min":"1","avg":"1"}},)"                    // "max" missing
        R"({"tag":"LTC","fees":"1,2,3"},)"
        R"({"tag":7,"fees":{"min":"1","avg":"1","max":"1"}},)"
        R"("junk",null,[],)"
        R"({"tag":"DOT","fees":{"min":"1","avg":"1","max":"1"}},)"
        R"({"tag":"DOT","fees":{"min":"40","avg":"50","max":"60"}},)"       // the later entry replaces
        R"({"tag":"BSC","fees":{"min":"0","avg":"7","max":"18446744073709551615"}}])"));
    std::unordered_map<walletTypeE, minMaxFeesS> fees;
    ASSERT_EQ(WebServiceQuennic::ReadMinMaxFeesReply(&reply, &fees), 0x9000);
    ASSERT_EQ(fees.size(), 3u);

    // Several wallet types can share a ticker, so the values are looked up by ticker and do not
    // depend on which of those types the reader used as the key.
    std::unordered_map<std::string, minMaxFeesS> byTicker;
    for (const auto& [walletType, range] : fees)
        byTicker[WebServiceQuennic::Ticker(walletType)] = range;
    for (const auto& [walletType, range] : fees) {
        if (WebServiceQuennic::Ticker(walletType) == "ETH") {
            EXPECT_EQ(TSTools::ParentType(walletType), WT_ethereum);
        }
    }
    // operator[] below would quietly insert a zero record for a missing ticker, so the presence of
    // ETH is asserted first. For DOT and BSC a missing entry shows through the non-zero values
    // expected of them.
    ASSERT_EQ(byTicker.count("ETH"), 1u);
    EXPECT_EQ(byTicker["ETH"].minFee, 1u);
    EXPECT_EQ(byTicker["ETH"].avgFee, 2u);
    EXPECT_EQ(byTicker["ETH"].maxFee, 3u);
    EXPECT_EQ(byTicker["DOT"].minFee, 40u);
    EXPECT_EQ(byTicker["DOT"].maxFee, 60u);
    EXPECT_EQ(byTicker["BSC"].minFee, 0u);
    EXPECT_EQ(byTicker["BSC"].avgFee, 7u);
    // 2^64 - 1 is the largest fee that fits and must come through exactly, neither refused nor
    // rounded.
    EXPECT_EQ(byTicker["BSC"].maxFee, UINT64_MAX);
}

TEST(NodeServiceFeesReply, FeesThatAreNoNumberOrDoNotFitFailTheReply)
{
    // The long numbers probe the 64-bit limit: 18446744073709551616 is 2^64 and would wrap to 0,
    // and 18446744073709551621 is 2^64 + 5 and would wrap to a believable 5. Twenty nines have as
    // many digits as the largest valid value, so counting digits is not enough to catch them.
    const char* const bad[] = {
        "12abc", "gwei", "", "-1", "+1", " 1", "1.5", "1e3", "0x", "18446744073709551616", "18446744073709551621",
        "99999999999999999999",
    };
    for (const char* text : bad) {
        for (const char* member : {"min", "avg", "max"}) {
            SCOPED_TRACE(std::string(member) + "=" + text);
            std::string range = R"("min":"1","avg":"2","max":"3")";
            const std::string key = std::string("\"") + member + "\":\"";
            // Points at the one-digit value after the member's opening quote, and the replace
            // swaps exactly that character. With member "avg" and text "gwei", "avg":"2" becomes
            // "avg":"gwei"; the empty text just removes the digit. This works because all three
            // starting values are one character long.
            const size_t at = range.find(key) + key.size();
            range.replace(at, 1, text);
            const AsioReplyS reply = ReplyOf(
                Envelope(R"([{"tag":"ETH","fees":{"min":"1","avg":"2","max":"3"}},{"tag":"BTC","fees":{)" + range + "}}]"));
            std::unordered_map<walletTypeE, minMaxFeesS> fees;
            EXPECT_EQ(WebServiceQuennic::ReadMinMaxFeesReply(&reply, &fees), 0x6A80);
            // The valid ETH entry stands before the broken BTC one, so an empty map shows that
            // entries already read are dropped when a later one fails the reply.
            EXPECT_TRUE(fees.empty());
        }
    }
}

TEST(NodeServiceFeesReply, EveryTickerOfTheTableNamesANetwork)
{
    // The 25 distinct tickers of the node service, whether requested or not.
    const std::set<std::string> tickers = {"BTC", "BCH", "LTC", "DASH", "DOGE", "GRS",  "ETH", "XRP",
                                           "XLM", "EOS", "BNB", "TRX",  "VLX",  "ADA",  "DOT", "KSM",
                                           "MATIC", "BSC", "HT", "FTM",  "CRO",  "AVAX", "CRORG", "SOL", "VLS"};
    std::string elements;
    // A comma goes before every element but the first. std::set iterates in sorted order, so the
    // reply lists the tickers alphabetically and not in the order written above.
    for (const std::string& t : tickers)
        elements += std::string(elements.empty() ? "" : ",") + R"({"tag":")" + t + R"(","fees":{"min":"1","avg":"2","max":"3"}})";
    const AsioReplyS reply = ReplyOf(Envelope("[" + elements + "]"));
    std::unordered_map<walletTypeE, minMaxFeesS> fees;
    ASSERT_EQ(WebServiceQuennic::ReadMinMaxFeesReply(&reply, &fees), 0x9000);
    std::set<std::string> seen;
    for (const auto& [walletType, range] : fees) {
        seen.insert(WebServiceQuennic::Ticker(walletType));
        EXPECT_EQ(TSTools::ParentType(walletType), walletType) << "keyed by the network, not a token";
    }
    // Comparing whole sets works in both directions: a ticker the reader does not know would be
    // absent from `seen`, and two tickers stored under one wallet type would leave one of them
    // out.
    EXPECT_EQ(seen, tickers);
}

// ---------------------------------------------------------------------------
// Reply checks shared by both readers

TEST(NodeServiceFeesReply, EnvelopeChecksOfBothReaders)
{
    // One element both readers take: a fee entry and a currency entry for BTC.
    const std::string element = R"({"tag":"BTC","currency":"BTC","fees":{"min":"1","avg":"2","max":"3"},"baseFee":"9"})";
    // The rows fix which check wins. A network error beats a perfectly good body (0x6385). A body
    // of the wrong shape gives 0x6602, and that check comes before the service's own error code:
    // 3009 with a list gives 0x9407, but 3009 with a null body gives 0x6602.
    const struct Case {
        const char* name;
        std::string body;
        bool networkError;
        uint16_t status;
    } cases[] = {
        {"no reply", Envelope("[" + element + "]"), true, 0x6385},
        {"byte-order mark skipped", "\xEF\xBB\xBF" + Envelope("[" + element + "]"), false, 0x9000},
        {"success with an empty list", Envelope("[]"), false, 0x9000},
        {"not JSON", "<html>busy</html>", false, 0x6602},
        {"empty body", "", false, 0x6602},
        {"root not an object", "[" + element + "]", false, 0x6602},
        {"errorCode missing", R"({"responseBody":[)" + element + "]}", false, 0x6602},
        {"responseBody missing", R"({"errorCode":null})", false, 0x6602},
        {"error code 3009", R"({"errorCode":3009,"responseBody":[)" + element + "]}", false, 0x9407},
        {"error code 1400", R"({"errorCode":1400,"responseBody":[]})", false, 0x6AF0},
        {"responseBody an object", R"({"errorCode":null,"responseBody":{}})", false, 0x6602},
        {"responseBody null", R"({"errorCode":null,"responseBody":null})", false, 0x6602},
        {"null body outranks the error code", R"({"errorCode":3009,"responseBody":null})", false, 0x6602},
    };
    // The currency reader needs to be told which type each ticker was requested for, while the fee
    // reader finds the network from the ticker by itself.
    const std::unordered_map<std::string, walletTypeE> requested = {{"BTC", WT_bitCoin}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AsioReplyS reply = ReplyOf(c.body);
        reply.networkError = c.networkError ? 1 : 0;
        // Success alone does not mean an entry: the empty-list row returns 0x9000 and must still
        // leave both maps empty.
        const bool filled = c.status == 0x9000 && c.body.find("BTC") != std::string::npos;

        // Starts with a Dash entry that no reply mentions. On failure the map must come back
        // empty, and on success it must hold just Bitcoin, so the reader has to clear the map in
        // either case.
        std::unordered_map<walletTypeE, minMaxFeesS> fees = {{WT_dash, {}}};
        EXPECT_EQ(WebServiceQuennic::ReadMinMaxFeesReply(&reply, &fees), c.status);
        ASSERT_EQ(fees.size(), filled ? 1u : 0u) << "left over entries never stay";
        if (filled) {
            EXPECT_EQ(fees.at(WT_bitCoin).maxFee, 3u);
        }

        std::unordered_map<walletTypeE, currencyExtraInfoS> info = {{WT_dash, Zeroed()}};
        EXPECT_EQ(WebServiceQuennic::ReadCurrencyInfoReply(&reply, requested, &info), c.status);
        ASSERT_EQ(info.size(), filled ? 1u : 0u);
        if (filled) {
            EXPECT_EQ(info.at(WT_bitCoin).baseFee, 9u);
        }
    }
    // With both pointers null the missing output decides and gives 0x6AF0. Once there is a map, a
    // null reply counts as a network error and gives 0x6385, the same status as the first row of
    // the table.
    EXPECT_EQ(WebServiceQuennic::ReadMinMaxFeesReply(nullptr, nullptr), 0x6AF0);
    std::unordered_map<walletTypeE, minMaxFeesS> fees;
    EXPECT_EQ(WebServiceQuennic::ReadMinMaxFeesReply(nullptr, &fees), 0x6385);
}

// ---------------------------------------------------------------------------
// Currency entries: one element

TEST(NodeServiceCurrencyElement, EosElementFillsTheEosPartOnly)
{
    currencyExtraInfoS info;
    ASSERT_TRUE(ReadElement(WT_eos, R"({"currency":"EOS","eosRamPriceKB":"12","recommendedRAM":4096})", &info));
    currencyExtraInfoS expected = Zeroed();
    expected.eos.eosRamPriceKB = 12;
    expected.eos.recommendedRAM = 4096;
    EXPECT_TRUE(SameBytes(info, expected)) << "every other byte zero, padding included";

    // Six different values, so that two fields filled from each other's names would show. Prices
    // are decimal text and the resource sizes are JSON integers.
    ASSERT_TRUE(ReadElement(WT_eos,
                            R"({"eosRamPriceKB":"1","eosCpuPriceMS":"2","eosNetPriceKB":"3",)"
                            R"("recommendedRAM":4,"recommendedCPU":5,"recommendedNetwork":6})",
                            &info));
    EXPECT_EQ(info.eos.eosCpuPriceMS, 2u);
    EXPECT_EQ(info.eos.eosNetPriceKB, 3u);
    EXPECT_EQ(info.eos.recommendedCPU, 5u);
    EXPECT_EQ(info.eos.recommendedNetwork, 6u);

    // Resource sizes of another kind read as zero; a price of another kind
    // is no amount and refuses the element.
    ASSERT_TRUE(ReadElement(WT_eos, R"({"recommendedRAM":"4096","recommendedCPU":-1,"recommendedNetwork":1.5})", &info));
    // The three sizes were given as text, as a negative number and as a fraction, and each must
    // read as zero. Element fills the record with 0xAA before the call, so the zeros come from
    // this read and not from an earlier one.
    EXPECT_TRUE(SameBytes(info, Zeroed()));
    for (const char* price : {"eosRamPriceKB", "eosCpuPriceMS", "eosNetPriceKB"}) {
        // The values carry their own quotes where they have any. The first is therefore the bare
        // number 12, refused because a price must be text, and the last is 2^64 as text, one past
        // the largest value that fits.
        for (const char* value : {"12", R"("12abc")", R"("18446744073709551616")"}) {
            SCOPED_TRACE(std::string(price) + " " + value);
            EXPECT_EQ(Element(WT_eos, std::string(R"({")") + price + R"(":)" + value + "}", &info),
                      WebServiceQuennic::ElementE::refused);
        }
    }
}

TEST(NodeServiceCurrencyElement, CommonFieldsAndTheirKinds)
{
    currencyExtraInfoS info;
    // Ripple has no family part of its own in this test, so the EOS price in the element must be
    // ignored. The block id has three bytes, "0x0a0b0c", which land at the start of the field with
    // zeros behind them.
    ASSERT_TRUE(ReadElement(WT_ripple,
                            R"({"minAccountBalance":"10000000","accountCreationFee":"200000",)"
                            R"("headBlockTime":1700000000123,"headBlockId32":"0x0a0b0c","headBlockNumber":88,)"
                            R"("baseFee":"12","minSendAmount":1,"networkId":"mainnet","eosRamPriceKB":"5"})",
                            &info));
    currencyExtraInfoS expected = Zeroed();
    expected.minAccountBalance = 10000000;
    expected.accountCreationFee = 200000;
    expected.headBlockTime = 1700000000123;
    expected.headBlockId[0] = 0x0a;
    expected.headBlockId[1] = 0x0b;
    expected.headBlockId[2] = 0x0c;
    expected.headBlockNumber = 88;
    expected.baseFee = 12;
    expected.minSendAmount = 1;
    // The bytes after the copied text are already zero from Zeroed, which the comparison of the
    // whole record depends on.
    std::strcpy(expected.networkId, "mainnet");
    EXPECT_TRUE(SameBytes(info, expected)) << "no family part outside its family";

    // A field that is no amount, given with the other JSON kind, reads as
    // zero, and so does a null amount; the element still counts.
    ASSERT_TRUE(ReadElement(WT_ripple,
                            R"({"minAccountBalance":null,"accountCreationFee":null,"headBlockTime":"17",)"
                            R"("headBlockId32":12,"headBlockNumber":-3,"baseFee":null,"minSendAmount":null,)"
                            R"("networkId":42})",
                            &info));
    EXPECT_TRUE(SameBytes(info, Zeroed()));

    // An amount of the other kind refuses the element: the balance and fees
    // are decimal text, the smallest sending amount a JSON integer.
    const char* const refused[] = {
        R"({"minAccountBalance":10})", R"({"accountCreationFee":200000})", R"({"baseFee":1.5})",
        R"({"baseFee":12})",           R"({"baseFee":true})",             R"({"minSendAmount":2.5})",
        R"({"minSendAmount":-1})",     R"({"minSendAmount":"1"})",        R"({"minSendAmount":18446744073709551616})",
    };
    // Each element holds a single field, so the refusal can have no other cause. The last one is
    // 2^64: RapidJSON keeps an integer beyond 64 bits as a double, so it does not reach the reader
    // as an integer at all.
    for (const char* json : refused) {
        SCOPED_TRACE(json);
        EXPECT_EQ(Element(WT_ripple, json, &info), WebServiceQuennic::ElementE::refused);
    }

    // An element that is no object is skipped, not refused. The difference matters to a whole
    // reply: a refused amount fails it, while junk between good elements does not. The second call
    // shows that a null output is tolerated in this case.
    rapidjson::Document notObject;
    notObject.Parse("[1]");
    EXPECT_EQ(WebServiceQuennic::ReadCurrencyInfoElement(WT_bitCoin, notObject, &info),
              WebServiceQuennic::ElementE::skipped);
    EXPECT_EQ(WebServiceQuennic::ReadCurrencyInfoElement(WT_bitCoin, notObject, nullptr),
              WebServiceQuennic::ElementE::skipped);
}

TEST(NodeServiceCurrencyElement, DecimalStrings)
{
    // Whole decimal text up to 2^64 - 1 = 18446744073709551615 is read.
    const std::pair<const char*, uint64_t> cases[] = {
        {"0", 0},
        {"42", 42},
        {"007", 7},
        {"18446744073709551615", UINT64_MAX},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        currencyExtraInfoS info;
        // Puts the same text in two amount fields, so that both are held to the same rules. "007"
        // must give 7: leading zeros are allowed and do not switch to octal.
        ASSERT_TRUE(ReadElement(WT_bitCoin, std::string(R"({"baseFee":")") + text + R"(","minAccountBalance":")"
                                                + text + R"("})",
                                &info));
        EXPECT_EQ(info.baseFee, value);
        EXPECT_EQ(info.minAccountBalance, value);
    }

    // Anything else refuses the element, in any of the decimal fields:
    // leading digits, a sign, a fraction, an exponent, blanks, and values
    // past 64 bits, which were held at the largest value.
    const char* const bad[] = {
        "12abc", "12.9", "1e3", "abc", "", " 5", "5 ", "-5", "+5", "0x", "18446744073709551614x",
        "18446744073709551616", "184467440737095516150", "99999999999999999999999999999999999999",
    };
    // "18446744073709551614x" has an in-range number in front of its stray letter, so stopping at
    // the first non-digit would yield a believable amount. 184467440737095516150 is ten times the
    // largest value. "0x" is a prefix without digits; with digits, hexadecimal text is taken, as
    // the reply test further down shows with "0x1".
    for (const char* text : bad) {
        for (const char* name : {"minAccountBalance", "accountCreationFee", "baseFee"}) {
            SCOPED_TRACE(std::string(name) + "=" + text);
            currencyExtraInfoS info;
            EXPECT_EQ(Element(WT_bitCoin, std::string(R"({")") + name + R"(":")" + text + R"("})", &info),
                      WebServiceQuennic::ElementE::refused);
        }
        // "relayFee" needs a type that reads it. For WT_bitCoin the field would be ignored and the
        // element taken, whatever its text, so this check uses WT_bsc.
        SCOPED_TRACE(std::string("relayFee=") + text);
        currencyExtraInfoS info;
        EXPECT_EQ(Element(WT_bsc, std::string(R"({"relayFee":")") + text + R"("})", &info),
                  WebServiceQuennic::ElementE::refused);
    }
}

TEST(NodeServiceCurrencyElement, HeadBlockIdPerFamily)
{
    // Base58 texts made once with Python from the definition (Bitcoin
    // alphabet, big-endian base 58, one "1" per leading zero byte):
    //   sha256(b"Tessaro currency information"), 32 times 0xff, 33 times 0x01.
    const std::string digest = "5314b393aae4f72ae205e64251aceae1ae00121935cd29d637b0e1940f74c4da";
    const std::string digest58 = "6bK9YrhCdhtChzQca6ugpdZXSwBUZi7pfCph2m4Xu7Rs";
    const std::string ones58 = "JEKNVnkbo3jma5nREBBJCDoXFVeKkD56V3xKrvRmWxFG";
    const std::string thirtyThree58 = "JJEfe6DcPM2ziB2vfUWDV6aHVerXRGkv3TcyvJUNGHZz";
    const std::string zero64(64, '0');

    // The two encodings fail differently. Hexadecimal text that cannot be decoded leaves the field
    // zero and the element stays; Base58 text that cannot be decoded drops the element. Too many
    // bytes drop it in both. Text length does not settle the Base58 size: 44 digits can hold 32
    // bytes or 33, so the value has to be worked out, whereas 45 digits with a leading "2" are at
    // least 58^44, which is already more than 2^256.
    const struct Case {
        const char* name;
        uint32_t walletType;
        std::string value;  // JSON value of "headBlockId32"
        bool accepted;
        std::string bytes;  // hexadecimal of the 32-byte field
    } cases[] = {
        {"hex with 0x", WT_polkadot, "\"0x" + digest + "\"", true, digest},
        {"hex without 0x", WT_ethereum, "\"" + digest + "\"", true, digest},
        {"short hex left-aligned", WT_tron, "\"abcd\"", true, "abcd" + std::string(60, '0')},
        {"odd length gives nothing", WT_bitCoin, "\"abc\"", true, zero64},
        {"not hexadecimal gives nothing", WT_bitCoin, "\"" + digest58 + "\"", true, zero64},
        {"33 hex bytes drop the element", WT_bitCoin, "\"" + digest + "ff\"", false, ""},
        {"not a string", WT_bitCoin, "[1,2]", true, zero64},
        {"Solana Base58", WT_solana, "\"" + digest58 + "\"", true, digest},
        {"Solana token Base58", WT_solanaSplCustom, "\"" + ones58 + "\"", true, std::string(64, 'f')},
        {"Velas native Base58", WT_velasNative, "\"" + digest58 + "\"", true, digest},
        {"leading ones are zero bytes", WT_solana, "\"" + std::string(32, '1') + "\"", true, zero64},
        {"empty text", WT_solana, "\"\"", true, zero64},
        {"outside the alphabet", WT_solana, "\"" + digest58.substr(0, 20) + "0" + digest58.substr(21) + "\"", false, ""},
        {"hex is not Base58", WT_solana, "\"0x" + digest + "\"", false, ""},
        {"33 bytes in 44 digits", WT_solana, "\"" + thirtyThree58 + "\"", false, ""},
        {"45 digits never fit", WT_solana, "\"" + std::string(45, '2') + "\"", false, ""},
        {"a long Base58 text", WT_solana, "\"" + std::string(100000, 'z') + "\"", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        currencyExtraInfoS info;
        // The base fee travels along so that the rows whose block id gives nothing also show that
        // the rest of the element is still read.
        const bool accepted = ReadElement(c.walletType, R"({"baseFee":"3","headBlockId32":)" + c.value + "}", &info);
        ASSERT_EQ(accepted, c.accepted);
        if (!accepted) {
            // Element filled the record with 0xAA beforehand. A reader that cleared its output
            // before checking the block id would leave zeros here, so the checks have to come
            // before the first write.
            const uint8_t untouched[4] = {0xAA, 0xAA, 0xAA, 0xAA};
            EXPECT_EQ(std::memcmp(&info, untouched, sizeof untouched), 0) << "a refused element writes nothing";
            continue;
        }
        EXPECT_EQ(Hex(info.headBlockId, sizeof info.headBlockId), c.bytes);
        EXPECT_EQ(info.baseFee, 3u);
    }
}

TEST(NodeServiceCurrencyElement, PolkadotRuntimeDataAndGenesisHash)
{
    const std::string genesis = "91b171bb158e2d3848fa23a9f1c25182fb8e20313b2c1eb49219da7a70ce90c3";
    // The limits are on bytes, not characters: 256 bytes of runtime data are 512 hexadecimal
    // digits, and the optional "0x" does not count. Data that is too long drops the element, since
    // a shortened copy would be wrong data, while an odd number of digits reads as no data with
    // length 0.
    const struct Case {
        const char* name;
        uint32_t walletType;
        std::string fields;
        bool accepted;
        uint32_t runtimeLength;
    } cases[] = {
        {"256 bytes of runtime data", WT_polkadot, R"("runtimeData":")" + CountingHex(256) + "\"", true, 256},
        {"257 bytes drop the element", WT_polkadot, R"("runtimeData":")" + CountingHex(257) + "\"", false, 0},
        {"with 0x", WT_kusama, R"("runtimeData":"0x)" + CountingHex(3) + "\"", true, 3},
        {"odd length gives nothing", WT_kusama, R"("runtimeData":"abc")", true, 0},
        {"not a string", WT_polkadot, R"("runtimeData":["00"])", true, 0},
        {"33-byte genesis hash drops the element", WT_polkadot, R"("genesisHash":")" + genesis + "00\"", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        currencyExtraInfoS info;
        ASSERT_EQ(ReadElement(c.walletType, "{" + c.fields + "}", &info), c.accepted);
        // After a dropped element the record still holds the 0xAA fill, so there is nothing to
        // compare.
        if (!c.accepted)
            continue;
        EXPECT_EQ(info.polkadot.runtimeDataLength, c.runtimeLength);
        EXPECT_EQ(Hex(info.polkadot.runtimeData, c.runtimeLength), CountingHex(c.runtimeLength));
        // Everything behind the stated length must be zero. With "0x000102" the length is 3 and
        // the check runs from index 3 to the end of the array.
        for (size_t i = c.runtimeLength; i < sizeof info.polkadot.runtimeData; ++i)
            ASSERT_EQ(info.polkadot.runtimeData[i], 0) << i;
    }

    currencyExtraInfoS info;
    ASSERT_TRUE(ReadElement(WT_polkadot,
                            R"({"specVersion":1002000,"weightFee":"4294967295","genesisHash":")" + genesis + "\"}",
                            &info));
    EXPECT_EQ(info.polkadot.specVersion, 1002000u);
    EXPECT_EQ(info.polkadot.weightFee, 4294967295u) << "the field's largest value";
    EXPECT_EQ(Hex(info.polkadot.genesisHash, 32), genesis);

    // The version is no amount, so a value that does not fit or is of another kind reads as zero
    // and the element stays, unlike the weight fee below. 7.0 counts as another kind because
    // RapidJSON parses it as a double.
    const std::pair<const char*, uint32_t> specVersions[] = {
        {"4294967295", 4294967295u}, {"4294967296", 0}, {"-1", 0}, {"\"7\"", 0}, {"7.0", 0}};
    for (const auto& [value, expected] : specVersions) {
        ASSERT_TRUE(ReadElement(WT_polkadot, std::string(R"({"specVersion":)") + value + "}", &info));
        EXPECT_EQ(info.polkadot.specVersion, expected) << value;
    }
    // The field holds 32 bits: a larger fee refuses the element rather than
    // leave its low bits.
    for (const char* fee : {"4294967296", "4294967297", "99999999999999999999", "12abc", "5", "5000"}) {
        SCOPED_TRACE(fee);
        // "5" and "5000" are sent as bare JSON numbers and the rest in quotes. A weight fee must
        // be decimal text, so even these small values are refused.
        const bool text = std::string(fee) != "5" && std::string(fee) != "5000";
        const std::string value = text ? std::string("\"") + fee + "\"" : std::string(fee);
        EXPECT_EQ(Element(WT_polkadot, R"({"weightFee":)" + value + "}", &info), WebServiceQuennic::ElementE::refused);
    }
}

TEST(NodeServiceCurrencyElement, NetworkIdIsCutTo64Characters)
{
    // Seventy characters: the cut at 64 keeps the sixty letters and "0123". Of the two cases with
    // the two-byte character, the one after 63 letters would fill bytes 64 and 65, so it is left
    // out whole and 63 bytes remain; after 62 letters it ends exactly at byte 64 and stays.
    const std::string seventy = std::string(60, 'n') + "0123456789";
    const std::string twoByte = "\xC3\xA9";  // U+00E9, two bytes in UTF-8
    const std::pair<std::string, std::string> cases[] = {
        {seventy, seventy.substr(0, 64)},
        {std::string(64, 'x'), std::string(64, 'x')},
        {std::string(65, 'x'), std::string(64, 'x')},
        {"", ""},
        // The 64th byte would split a character: the cut moves before it.
        {std::string(63, 'a') + twoByte + "b", std::string(63, 'a')},
        {std::string(62, 'a') + twoByte + "b", std::string(62, 'a') + twoByte},
    };
    for (const auto& [text, stored] : cases) {
        SCOPED_TRACE(text);
        currencyExtraInfoS info;
        ASSERT_TRUE(ReadElement(WT_stellar, R"({"networkId":")" + text + "\"}", &info));
        EXPECT_EQ(std::string(info.networkId), stored);
        // No piece of the cut text may remain behind the stored part, and the zeros let the field
        // be read as a C string.
        for (size_t i = stored.size(); i < sizeof info.networkId; ++i)
            ASSERT_EQ(info.networkId[i], 0) << i;
    }
}

TEST(NodeServiceCurrencyElement, CardanoAndEvmParts)
{
    // A native token of Cardano reads the same part as the network itself, so both types run
    // through the same checks.
    for (const uint32_t t : {uint32_t{WT_cardano}, uint32_t{WT_cardanoNativeCustom}}) {
        currencyExtraInfoS info;
        ASSERT_TRUE(ReadElement(t,
                                R"({"keyDeposit":2000000,"poolDeposit":500000000,"minPoolCost":340000000,)"
                                R"("curEpoch":512})",
                                &info));
        EXPECT_EQ(info.cardano.keyDeposit, 2000000u);
        EXPECT_EQ(info.cardano.poolDeposit, 500000000u);
        EXPECT_EQ(info.cardano.minPoolCost, 340000000u);
        EXPECT_EQ(info.cardano.curEpoch, 512u);
        // The deposits and the least pool cost are lovelace amounts: one that
        // is no whole 64-bit number refuses the element.
        for (const char* name : {"keyDeposit", "poolDeposit", "minPoolCost"}) {
            // These amounts are JSON integers, the reverse of "baseFee": here the quoted digits
            // are refused. The current epoch is not in this list because it is no amount.
            for (const char* value : {R"("340000000")", "-1", "1.5", "18446744073709551616"}) {
                SCOPED_TRACE(std::string(name) + " " + value);
                EXPECT_EQ(Element(t, std::string(R"({")") + name + R"(":)" + value + "}", &info),
                          WebServiceQuennic::ElementE::refused);
            }
        }
    }

    // "relayFee" belongs to BNB Smart Chain and its tokens only; the chain id
    // is never the service's to give.
    const std::pair<uint32_t, uint64_t> relay[] = {
        {WT_bsc, 1234567}, {WT_bscErc20Custom, 1234567}, {kTestNet | WT_bsc, 1234567},
        {WT_ethereum, 0},  {WT_polygon, 0},              {WT_velas, 0},
        {WT_bnb, 0},       {WT_bitCoin, 0},
    };
    for (const auto& [walletType, fee] : relay) {
        SCOPED_TRACE(walletType);
        currencyExtraInfoS info;
        // Every type gets the same element, so the wallet type alone decides what is stored.
        // WT_bsc keeps 1234567, WT_ethereum keeps 0 although it is an EVM network too, and the
        // chain id 56 must leave no trace in any of them.
        ASSERT_TRUE(ReadElement(walletType, R"({"relayFee":"1234567","chainId":56})", &info));
        currencyExtraInfoS expected = Zeroed();
        expected.evm.relayFee = fee;
        EXPECT_TRUE(SameBytes(info, expected));
    }
}

// ---------------------------------------------------------------------------
// Currency entries: the whole reply

TEST(NodeServiceCurrencyReply, EntriesGoToTheFirstRequestedType)
{
    std::unordered_map<std::string, walletTypeE> first;
    // Builds the map the way a request does, so this test also ties the two steps together. It
    // ends up with ADA, SOL, EOS, DOT and ETH. ADA points to WT_cardano, which came before the
    // token, and BTC is absent because it was requested for the test network.
    WebServiceQuennic::RequestTickers({WT_cardano, WT_cardanoNativeCustom, WT_solana, WT_eos, W(kTestNet | WT_bitCoin),
                                       WT_polkadot, WT_ethereum},
                                      &first);
    // All four characters of "0OIl" are missing from the Base58 alphabet, so the SOL element is
    // dropped because of its block id. That, like the overlong DOT runtime data, costs one entry
    // and not the reply; an unusable amount would fail the whole reply.
    const AsioReplyS reply = ReplyOf(Envelope(
        R"([{"currency":"ADA","keyDeposit":2000000},)"
        R"({"currency":"SOL","headBlockId32":"0OIl","minSendAmount":1},)"
        R"({"currency":"EOS","recommendedRAM":1},)"
        R"({"currency":"EOS","recommendedRAM":2},)"
        R"({"currency":"DOT","runtimeData":")" + CountingHex(257) + R"("},)"
        R"({"currency":"BTC","baseFee":"1"},)"
        R"({"currency":"eth","baseFee":"1"},)"
        R"({"baseFee":"1"},{"currency":5},"ETH",null,)"
        R"({"currency":"ETH","baseFee":"0x1","networkId":"1"}])"));
    std::unordered_map<walletTypeE, currencyExtraInfoS> info;
    ASSERT_EQ(WebServiceQuennic::ReadCurrencyInfoReply(&reply, first, &info), 0x9000);

    std::set<walletTypeE> keys;
    for (const auto& entry : info)
        keys.insert(entry.first);
    EXPECT_EQ(keys, (std::set<walletTypeE>{WT_cardano, WT_eos, WT_ethereum}))
        << "Solana and Polkadot refused, BTC (test network) and unknown texts not requested";
    EXPECT_EQ(info.at(WT_cardano).cardano.keyDeposit, 2000000u);
    EXPECT_EQ(info.at(WT_eos).eos.recommendedRAM, 2u) << "a later element replaces";
    EXPECT_EQ(info.at(WT_ethereum).baseFee, 1u) << "hexadecimal text, as every amount reader of the replies takes";
    EXPECT_STREQ(info.at(WT_ethereum).networkId, "1");

    const AsioReplyS none = ReplyOf(Envelope(R"([{"currency":"XRP","baseFee":"1"}])"));
    // `info` still holds the three entries of the previous call. The reply names a network that
    // was not requested, so an empty map shows that the reader clears it on success as well.
    EXPECT_EQ(WebServiceQuennic::ReadCurrencyInfoReply(&none, first, &info), 0x9000);
    EXPECT_TRUE(info.empty());
    EXPECT_EQ(WebServiceQuennic::ReadCurrencyInfoReply(&none, first, nullptr), 0x6AF0);
}

TEST(NodeServiceCurrencyReply, AnAmountThatIsNoNumberFailsTheReply)
{
    // After a good element, one whose amount or fee is no number fails the
    // reply with no entry at all, so the program keeps the last good ones;
    // an element of a network not asked for is not read.
    std::unordered_map<std::string, walletTypeE> first;
    WebServiceQuennic::RequestTickers({WT_bitCoin, WT_cardano, WT_polkadot, WT_bsc}, &first);
    const char* const bad[] = {
        R"({"currency":"BTC","baseFee":"12abc"})",          R"({"currency":"BTC","minAccountBalance":"-5"})",
        R"({"currency":"BTC","minSendAmount":1.5})",        R"({"currency":"ADA","minPoolCost":"340000000"})",
        R"({"currency":"DOT","weightFee":"4294967296"})",   R"({"currency":"BSC","relayFee":"99999999999999999999"})",
    };
    for (const char* element : bad) {
        SCOPED_TRACE(element);
        // The good ADA element comes first and the map is seeded with an Ethereum entry below, so
        // the empty result covers both what this reply had already produced and what was there
        // before the call.
        const AsioReplyS reply = ReplyOf(Envelope(std::string(R"([{"currency":"ADA","keyDeposit":2000000},)")
                                                  + element + "]"));
        std::unordered_map<walletTypeE, currencyExtraInfoS> info;
        info[WT_ethereum] = {};
        EXPECT_EQ(WebServiceQuennic::ReadCurrencyInfoReply(&reply, first, &info), 0x6A80);
        EXPECT_TRUE(info.empty());
    }
    // The broken amount stands in front and belongs to a ticker missing from `first`. The reader
    // must pass over it without looking at the fee and go on to the BTC element.
    const AsioReplyS foreign = ReplyOf(Envelope(R"([{"currency":"ETH","baseFee":"12abc"},{"currency":"BTC","baseFee":"3"}])"));
    std::unordered_map<walletTypeE, currencyExtraInfoS> info;
    ASSERT_EQ(WebServiceQuennic::ReadCurrencyInfoReply(&foreign, first, &info), 0x9000);
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info.at(WT_bitCoin).baseFee, 3u);
}

// ---------------------------------------------------------------------------
// Against the local HTTPS server

namespace {

constexpr const char* kFeesPath = "/api-live/rates/feeRecommendation";
constexpr const char* kInfoPath = "/api-live/rates/CryptoInfoBatch";

// Fixture for the calls that go over the network. One script serves both paths, so a test can send
// a fee request and a currency request and compare how each treats the same reply.
class FeesOnServer : public wstest::ServerTest {
protected:
    // The client's real retry waits stay in place here.
    bool ZeroRetryWait() const override { return false; }
    // This suite does not read the client's log.
    HttpLogFunction ClientLog() const override { return nullptr; }
    // Both paths answer with the same scripted reply.
    static bool Route(const std::string& replyJson)
    {
        // `replyJson` is one reply object of the test server's script language, pasted in
        // unescaped. The result of Script is handed back so that each test can assert it before
        // sending anything.
        std::string routes;
        for (const char* path : {kFeesPath, kInfoPath})
            routes += std::string(routes.empty() ? "" : ",") + R"({"method":"POST","path":")" + path
                      + R"(","replies":[)" + replyJson + "]}";
        return server_->Script(R"({"routes":[)" + routes + "]}");
    }
    std::string Base() const { return server_->Url(""); }

    // Completions run one at a time on one thread: once a later request's
    // completion has run, every earlier reader has returned, so a second
    // call of an earlier completion would already be counted. A refused
    // connection answers at once.
    static void Drain()
    {
        struct State {
            std::mutex mutex;
            std::condition_variable cv;
            bool done = false;
        };
        // The state is shared with the completion and not kept on the stack: if the wait below
        // times out, this function returns while the completion may still run later, and it must
        // then find the mutex and flag alive.
        auto state = std::make_shared<State>();
        // A fatal assertion returns from the function it stands in, which is why Drain returns
        // void. It ends Drain alone; the test that called it carries on with its own checks, with
        // the failure recorded.
        ASSERT_NE(HttpAsioClient::OpenUrl(
                      server_->ClosedUrl("/drain"), {},
                      [state](const AsioReplyS*) {
                          std::lock_guard lock(state->mutex);
                          state->done = true;
                          state->cv.notify_all();
                          return true;
                      },
                      {}, 5, 0, {}, true),
                  nullptr);
        std::unique_lock lock(state->mutex);
        // The flag is the condition and the notification just wakes the wait, so a completion that
        // ran before this line is not missed. The 90 seconds are an upper bound for a hang, not a
        // delay.
        ASSERT_TRUE(state->cv.wait_for(lock, 90s, [&] { return state->done; }));
    }

};

// Collects what a completion delivers on another thread. The function from Make points back to
// this object, so the object must stay in place until the completion has run. After Wait has
// returned true, the tests read status and map directly; the mutex taken in both places makes the
// values written by the completion visible to them.
template <typename Map>
struct Answer {
    std::mutex mutex;
    std::condition_variable cv;
    int calls = 0;
    uint16_t status = 0;
    Map map;
    std::thread::id thread;

    std::function<void(uint16_t, const Map&)> Make()
    {
        return [this](uint16_t s, const Map& m) {
            std::lock_guard lock(mutex);
            // Counts calls and does not just set a flag, so a completion that is run twice can be
            // noticed.
            ++calls;
            status = s;
            map = m;
            thread = std::this_thread::get_id();
            cv.notify_all();
        };
    }
    // Returns as soon as the first call has happened, or false after 90 seconds. It says nothing
    // about a second call, which is why tests that check the count run Drain before they ask for
    // it.
    bool Wait()
    {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, 90s, [&] { return calls > 0; });
    }
    int Calls()
    {
        std::lock_guard lock(mutex);
        return calls;
    }
};

using FeesAnswer = Answer<std::unordered_map<walletTypeE, minMaxFeesS>>;
using InfoAnswer = Answer<std::unordered_map<walletTypeE, currencyExtraInfoS>>;

} // namespace

TEST_F(FeesOnServer, MinMaxFeesSendsEachTickerOnce)
{
    ASSERT_TRUE(Route(R"({"json":{"errorCode":null,"responseBody":[)"
                      R"({"tag":"ETH","fees":{"min":"1000000000","avg":"2000000000","max":"90000000000"}},)"
                      R"({"tag":"XYZ","fees":{"min":"1","avg":"1","max":"1"}}]}})"));
    WebServiceQuennic node(nullptr, {}, Base());
    FeesAnswer answer;
    // The return value just says that the request was accepted. The outcome arrives through the
    // completion, which the thread check below shows running on a thread other than the caller's.
    ASSERT_EQ(node.MinMaxFees({WT_ethereum, WT_ethErc20Custom}, answer.Make()), 0x9000);
    ASSERT_TRUE(answer.Wait());
    Drain();
    EXPECT_EQ(answer.Calls(), 1);
    EXPECT_NE(answer.thread, std::this_thread::get_id());
    EXPECT_EQ(answer.status, 0x9000);
    ASSERT_EQ(answer.map.size(), 1u);
    const auto& [key, range] = *answer.map.begin();
    EXPECT_EQ(TSTools::ParentType(key), WT_ethereum);
    EXPECT_EQ(range.minFee, 1000000000u);
    EXPECT_EQ(range.avgFee, 2000000000u);
    EXPECT_EQ(range.maxFee, 90000000000u);

    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].path, kFeesPath);
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
    // Two requested types gave one ticker, and the body is compared as exact text, so neither a
    // repeated ETH nor extra spacing would pass.
    EXPECT_EQ(log[0].body, R"({"crypto":"ETH"})");
}

TEST_F(FeesOnServer, CurrencyInfoAnswersPerFirstRequestedType)
{
    // The reply also holds a BTC entry, although Bitcoin was requested for the test network only.
    // It must not appear in the result, nor BTC in the request body.
    ASSERT_TRUE(Route(R"({"json":{"errorCode":null,"responseBody":[)"
                      R"({"currency":"ADA","keyDeposit":2000000,"curEpoch":500},)"
                      R"({"currency":"EOS","eosRamPriceKB":"12","recommendedRAM":4096},)"
                      R"({"currency":"BSC","relayFee":"500000000000000","networkId":"56"},)"
                      R"({"currency":"SOL","headBlockId32":"6bK9YrhCdhtChzQca6ugpdZXSwBUZi7pfCph2m4Xu7Rs"},)"
                      R"({"currency":"BTC","baseFee":"1"}]}})"));
    WebServiceQuennic node(nullptr, {}, Base());
    InfoAnswer answer;
    {
        // The caller's list is gone before the reply arrives.
        auto request = std::make_unique<std::vector<walletTypeE>>(std::vector<walletTypeE>{
            WT_cardano, WT_cardanoNativeCustom, W(kTestNet | WT_bitCoin), WT_eos, WT_bscErc20Custom, WT_solana});
        ASSERT_EQ(node.CurrencyInfo(*request, answer.Make()), 0x9000);
    }
    ASSERT_TRUE(answer.Wait());
    Drain();
    EXPECT_EQ(answer.Calls(), 1);
    EXPECT_NE(answer.thread, std::this_thread::get_id());
    EXPECT_EQ(answer.status, 0x9000);

    std::set<walletTypeE> keys;
    for (const auto& entry : answer.map)
        keys.insert(entry.first);
    // The Binance Smart Chain entry is stored under the token type, because the token was the
    // first and only type requested for that ticker. Cardano is stored under the network, which
    // came before its token.
    EXPECT_EQ(keys, (std::set<walletTypeE>{WT_cardano, WT_eos, WT_bscErc20Custom, WT_solana}));
    EXPECT_EQ(answer.map.at(WT_cardano).cardano.curEpoch, 500u);
    currencyExtraInfoS eos = Zeroed();
    eos.eos.eosRamPriceKB = 12;
    eos.eos.recommendedRAM = 4096;
    EXPECT_TRUE(SameBytes(answer.map.at(WT_eos), eos));
    EXPECT_EQ(answer.map.at(WT_bscErc20Custom).evm.relayFee, 500000000000000u);
    EXPECT_STREQ(answer.map.at(WT_bscErc20Custom).networkId, "56");
    // 0x53 is the first byte of the digest whose Base58 text the reply carries; its hexadecimal
    // form starts with "5314".
    EXPECT_EQ(answer.map.at(WT_solana).headBlockId[0], 0x53);

    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].path, kInfoPath);
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(log[0].body, R"({"crypto":"ADA,EOS,BSC,SOL"})");
}

TEST_F(FeesOnServer, AnEmptyListStillAsks)
{
    ASSERT_TRUE(Route(R"({"json":{"errorCode":null,"responseBody":[]}})"));
    WebServiceQuennic node(nullptr, {}, Base());
    FeesAnswer fees;
    InfoAnswer info;
    ASSERT_EQ(node.MinMaxFees({}, fees.Make()), 0x9000);
    // A request with nothing but a test-network type comes down to the same empty ticker list as
    // no types at all. Solana is not configured here, so the request goes to the node service and
    // not to the explorer.
    ASSERT_EQ(node.CurrencyInfo({W(kTestNet | WT_solana)}, info.Make()), 0x9000);
    ASSERT_TRUE(fees.Wait());
    ASSERT_TRUE(info.Wait());
    EXPECT_EQ(fees.status, 0x9000);
    EXPECT_EQ(info.status, 0x9000);
    EXPECT_TRUE(fees.map.empty());
    EXPECT_TRUE(info.map.empty());
    const auto log = server_->Log(2);
    ASSERT_EQ(log.size(), 2u);
    // Both bodies are the same text, so the check does not depend on which of the two requests
    // reached the server first; the path in the message tells them apart.
    for (const auto& request : log)
        EXPECT_EQ(request.body, R"({"crypto":""})") << request.path;
}

TEST_F(FeesOnServer, EveryFailureReachesTheCompletionOnce)
{
    const struct Case {
        const char* name;
        std::string reply;
        uint16_t status;
        size_t entries;
    } cases[] = {
        {"node-service error 3009", R"({"json":{"errorCode":3009,"responseBody":[]}})", 0x9407, 0},
        {"responseBody an object", R"({"json":{"errorCode":null,"responseBody":{}}})", 0x6602, 0},
        {"not JSON", R"({"status":200,"body":"<html>oops</html>"})", 0x6602, 0},
        {"dropped connection", R"({"close":true})", 0x6385, 0},
        {"byte-order mark", R"({"body":"\ufeff{\"errorCode\":null,\"responseBody\":[)"
                            R"({\"tag\":\"BTC\",\"currency\":\"BTC\",\"fees\":{\"min\":\"1\",\"avg\":\"2\",\"max\":\"3\"}}]}"})",
         0x9000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Route(c.reply));
        WebServiceQuennic node(nullptr, {}, Base());
        FeesAnswer fees;
        InfoAnswer info;
        ASSERT_EQ(node.MinMaxFees({WT_bitCoin}, fees.Make()), 0x9000);
        ASSERT_EQ(node.CurrencyInfo({WT_bitCoin}, info.Make()), 0x9000);
        ASSERT_TRUE(fees.Wait());
        ASSERT_TRUE(info.Wait());
        // The counts below are final only after this: a second call of either completion would
        // have been made by now.
        Drain();
        EXPECT_EQ(fees.Calls(), 1);
        EXPECT_EQ(info.Calls(), 1);
        EXPECT_EQ(fees.status, c.status);
        EXPECT_EQ(info.status, c.status);
        EXPECT_EQ(fees.map.size(), c.entries);
        EXPECT_EQ(info.map.size(), c.entries);
    }
}

TEST_F(FeesOnServer, RefusedOrUnconfiguredRequestsNeverComplete)
{
    FeesAnswer fees;
    InfoAnswer info;

    // No node service in the build: nothing to ask.
    WebServiceQuennic unconfigured(nullptr, {}, "");
    // The refusal comes back as the return value. The completion is then not called at all, so a
    // caller must not wait for it after a status other than 0x9000.
    EXPECT_EQ(unconfigured.MinMaxFees({WT_bitCoin}, fees.Make()), 0x9407);
    EXPECT_EQ(unconfigured.CurrencyInfo({WT_bitCoin}, info.Make()), 0x9407);

    // The HTTP client refuses while stopped.
    WebServiceQuennic node(nullptr, {}, Base());
    HttpAsioClient::Stop();
    EXPECT_EQ(node.MinMaxFees({WT_bitCoin}, fees.Make()), 0x6985);
    EXPECT_EQ(node.CurrencyInfo({WT_bitCoin}, info.Make()), 0x6985);
    // Stop and Start act on the HTTP client as a whole and not on this one object. It has to run
    // again before Drain below, which sends a request of its own, and before whatever test
    // follows.
    ASSERT_TRUE(HttpAsioClient::Start(nullptr));

    Drain();
    EXPECT_EQ(fees.Calls(), 0);
    EXPECT_EQ(info.Calls(), 0);
    // Drain's request goes to a closed address and leaves no line in this log, so an empty log
    // means that none of the four calls reached the server.
    EXPECT_TRUE(server_->Log().empty());
}

// ---------------------------------------------------------------------------
// A lone configured Solana network goes to the Solana explorer alone

namespace {

// The Solana explorer's currency information, played by a lambda that
// records each call and answers at once.
struct SolanaExplorer {
    std::vector<std::vector<walletTypeE>> calls;
    uint16_t answer = 0x9000;

    WebServiceQuennic::CurrencyInfoHandOver Make()
    {
        return [this](const std::vector<walletTypeE>& walletTypes, WebServiceQuennic::CurrencyInfoCompletion completion) {
            calls.push_back(walletTypes);
            // `answer` decides two things at once: the status returned and whether the completion
            // runs. An error status comes without a completion, the same rule the network calls
            // follow.
            if (answer == 0x9000 && completion) {
                std::unordered_map<walletTypeE, currencyExtraInfoS> info;
                currencyExtraInfoS record = Zeroed();
                // 0x5A marks the record as coming from the explorer. The node service's scripted
                // reply for SOL holds a base fee and no block id, so the two sources cannot be
                // confused.
                record.headBlockId[0] = 0x5A;
                info.emplace(walletTypes.front(), record);
                completion(0x9000, info);
            }
            return answer;
        };
    }
};

// Gives one wallet type an endpoint, which is what makes a network count as configured in the
// table below. Each row configures a single type, so nothing here depends on whether a second call
// adds to the first or replaces it.
void Configure(WebService& service, walletTypeE walletType)
{
    service.SetEndpointSettings({{walletType, endpointSettingS{"https://explorer.example/api", "", "", ""}}}, false);
}

} // namespace

TEST_F(FeesOnServer, LoneConfiguredSolanaGoesToTheExplorerOnly)
{
    ASSERT_TRUE(Route(R"({"json":{"errorCode":null,"responseBody":[{"currency":"SOL","baseFee":"5"}]}})"));
    // The explorer is used when the request holds exactly one type and that type belongs to a
    // configured Solana network, tokens and test network included. Its status is then the result
    // of the call: 0x6A80 comes back as 0x6A80 with no completion, and without an explorer the
    // call ends with 0x9407 and does not fall back to the node service. Every other row goes to
    // the node service with its tickers in request order.
    const struct Case {
        const char* name;
        std::vector<uint32_t> configured;
        std::vector<uint32_t> request;
        bool explorer;        // the lambda stands in for the explorer
        uint16_t answer;      // what the explorer answers
        uint16_t status;      // what the call returns
        int explorerCalls;
        int completions;
        std::string body;     // the node request's body; empty: none sent
    } cases[] = {
        {"Solana configured", {WT_solana}, {WT_solana}, true, 0x9000, 0x9000, 1, 1, ""},
        {"explorer status unchanged", {WT_solana}, {WT_solana}, true, 0x6A80, 0x6A80, 1, 0, ""},
        {"an SPL token of configured Solana", {WT_solana}, {WT_solanaSplCustom}, true, 0x9000, 0x9000, 1, 1, ""},
        {"test-network Solana configured", {kTestNet | WT_solana}, {kTestNet | WT_solana}, true, 0x9000, 0x9000, 1, 1,
         ""},
        {"no explorer", {WT_solana}, {WT_solana}, false, 0, 0x9407, 0, 0, ""},
        {"Solana not configured", {WT_eos}, {WT_solana}, true, 0x9000, 0x9000, 0, 1, R"({"crypto":"SOL"})"},
        {"Solana with another type", {WT_solana}, {WT_solana, WT_eos}, true, 0x9000, 0x9000, 0, 1,
         R"({"crypto":"SOL,EOS"})"},
        {"Velas native is another network", {WT_velasNative}, {WT_velasNative}, true, 0x9000, 0x9000, 0, 1,
         R"({"crypto":"VLS"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row expects a log with just its own requests, so the log has to start afresh. The
        // reply was scripted once before the loop and later rows still expect 0x9000 from the node
        // service, so Reset must leave the script in place.
        ASSERT_TRUE(server_->Reset());
        SolanaExplorer explorer;
        explorer.answer = c.answer;
        WebServiceQuennic::Delegates delegates;
        if (c.explorer)
            delegates.solScanCurrencyInfo = explorer.Make();
        WebServiceQuennic node(nullptr, delegates, Base());
        for (const uint32_t t : c.configured)
            Configure(node, W(t));
        std::vector<walletTypeE> request;
        for (const uint32_t t : c.request)
            request.push_back(W(t));

        InfoAnswer answer;
        EXPECT_EQ(node.CurrencyInfo(request, answer.Make()), c.status);
        // Only node requests finish on another thread and need waiting for. The explorer lambda
        // has already run the completion, if it runs it at all, by the time CurrencyInfo returns.
        if (!c.body.empty()) {
            ASSERT_TRUE(answer.Wait());
        }

        // A request of another kind, sent after anything the call above
        // could have sent, then the completion queue drained: the log and
        // the counts are complete by then.
        FeesAnswer after;
        // Serves as a marker in the log. Its result is not checked, since the scripted reply has
        // no "tag" for the fee reader to match; what counts is that it was sent last and has
        // completed.
        ASSERT_EQ(node.MinMaxFees({WT_bitCoin}, after.Make()), 0x9000);
        ASSERT_TRUE(after.Wait());
        Drain();

        ASSERT_EQ(explorer.calls.size(), static_cast<size_t>(c.explorerCalls));
        if (c.explorerCalls) {
            EXPECT_EQ(explorer.calls[0], request) << "the caller's list, unchanged";
        }
        EXPECT_EQ(answer.Calls(), c.completions);
        const auto log = server_->Log();
        // Filters by path because the marker's fee request is in the log as well.
        std::vector<std::string> infoBodies;
        for (const auto& entry : log)
            if (entry.path == kInfoPath)
                infoBodies.push_back(entry.body);
        if (c.body.empty()) {
            EXPECT_TRUE(infoBodies.empty()) << "no node request besides the explorer";
            EXPECT_EQ(log.size(), 1u) << "only the later fee request";
            if (c.completions) {
                EXPECT_EQ(answer.map.at(request.front()).headBlockId[0], 0x5A) << "the explorer's answer";
            }
        } else {
            EXPECT_EQ(infoBodies, std::vector<std::string>{c.body});
            // Just the status is compared here, not the entries: the scripted reply names SOL,
            // which the Velas row did not request, so that row succeeds with an empty map.
            EXPECT_EQ(answer.status, 0x9000);
        }
    }
}
