// The node-service exports against the local HTTPS test server playing the
// node service: argument refusals that send nothing and complete nothing,
// the four 120-second caches at the edges of their windows (with the
// injected wall clock), the creation of an exchange with a partner's signed
// instructions and the report of its payment, the check of signed
// instructions with the size protocol, and the forwarding exports, each
// completing exactly once per request or not at all.
//
// Signed instructions come from data/node_service_exports.json, made by
// data/make_node_service_exports.py with python3-cryptography.

#include "ApiTestSupport.h"

#include <atomic>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include <rapidjson/document.h>

#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "devicelib/webservice/WebServiceQuennic.h"
#include "shared/tools/TSTools.h"

namespace {

using namespace std::chrono_literals;

// These paths are used twice: Route scripts the test server's answers under them, and Bodies picks
// requests out of its log by exact comparison. A path that differs from what the library posts to
// would show up both as a failed call and as a request count of zero.
constexpr const char* kSupportedCrypto = "/api-live/rates/SupportedCrypto";
constexpr const char* kSupportedFiat = "/api-live/rates/SupportedFiat";
constexpr const char* kFiatValues = "/api-live/rates/CryptoFiatValueBatch";
constexpr const char* kMarketCap = "/api-live/rates/CryptoMarketCap";
constexpr const char* kDetails = "/api-live/blockChain/exchange/getExchangeDetails";
constexpr const char* kOffer = "/api-live/blockChain/exchange/getExchangeOffer";
constexpr const char* kCreate = "/api-live/blockChain/exchange/createExchangeTransaction";
constexpr const char* kSent = "/api-live/blockChain/exchange/exchangeTransactionSent";

// The rate service's refusal: a plain text, answered by the client as 0x6A83.
constexpr const char* kRefusal = R"({"body":"Invalid request"})";

// Builds one route of the server script for any HTTP method. The replies are used in the order
// listed, one per request, and the last one keeps answering: the offer test scripts a single reply
// and has two requests answered by it. A test that makes several fetches therefore lists its
// replies in the order of its calls.
std::string Route(const std::string& path, const std::vector<std::string>& replies)
{
    // The comma goes in front of every reply but the first, so a single reply gives a plain
    // one-element array.
    std::string joined;
    for (const std::string& reply : replies)
        joined += std::string(joined.empty() ? "" : ",") + reply;
    return R"({"method":"*","path":")" + path + R"(","replies":[)" + joined + "]}";
}

// The argument goes in as raw JSON, not as a string, so it has to be valid JSON by itself. A text
// needs its own quotes.
std::string Json(const std::string& json)
{
    return R"({"json":)" + json + "}";
}

// A node-service answer in its envelope.
std::string Envelope(const std::string& responseBody, const std::string& errorCode = "null")
{
    // Both parts are raw JSON. The default error code null stands for success. The tests pass
    // "2001" for an answer that is only partly complete but still has a readable body, and "3011"
    // for a refusal.
    return Json(R"({"errorCode":)" + errorCode + R"(,"responseBody":)" + responseBody + "}");
}

// Takes the codes already quoted and separated by commas, for example "btc","Eth". The mixed case
// is deliberate in some tests, since the exports hand the codes out in capitals.
std::string Currencies(const std::string& list)
{
    return Json(R"({"currencies":[)" + list + "]}");
}

// One ticker of a fiat-value answer: its values per fiat code, and market
// fields that tell the answers apart.
std::string FiatElement(const std::string& ticker, const std::vector<std::pair<std::string, uint64_t>>& values,
                        int64_t change)
{
    // Collects the "to" array, one object per fiat: the pair USD and 65000000 becomes
    // {"toFiat":"USD","fiatMilUnits":65000000}.
    std::string to;
    for (const auto& [code, units] : values)
        to += std::string(to.empty() ? "" : ",") + R"({"toFiat":")" + code + R"(","fiatMilUnits":)" + std::to_string(units) + "}";
    // The change value is the marker that tells which answer a result came from. The total supply
    // is the same in every answer, so it can only show that the field was read at all.
    return R"({"from":")" + ticker + R"(","to":[)" + to + R"(],"changes":{"milPercent1h":)" + std::to_string(change)
           + R"(},"extraInfo":{"totalSupply":21000000}})";
}

// Eight characters of a partner id, first character in the low byte.
uint64_t IdOf(const std::string& text)
{
    // Characters after the eighth are ignored and a shorter text leaves the high bytes zero.
    // "CHGNOW01" gives 0x3130574F4E474843: 'C' (0x43) lands in the lowest byte and '1' (0x31) in
    // the highest. The cast through uint8_t keeps a character above 0x7F from being sign-extended
    // over the other bytes.
    uint64_t id = 0;
    for (size_t i = 0; i < 8 && i < text.size(); ++i)
        id |= static_cast<uint64_t>(static_cast<uint8_t>(text[i])) << (8 * i);
    return id;
}

// One conversion of a partner's offer list.
std::string Conversion(const std::string& from, const std::string& to, uint32_t txType, const std::string& toAmount)
{
    // The limits 10 and 5000 are fixed, so an amount that is meant to get an offer has to lie
    // between them, as 1000, 2000 and 4321 do. The test that asks with 5555 does so only for a
    // pair without offers.
    return R"({"fromCurrency":")" + from + R"(","toCurrency":")" + to + R"(","toAmount":")" + toAmount
           + R"(","minAmountFrom":"10","maxAmountFrom":"5000","signatureType":"CHGNOW01","txType":)"
           + std::to_string(txType) + "}";
}

std::string OfferList(const std::vector<std::string>& conversions, const std::string& errorCode = "null")
{
    // All conversions are put under one partner. The error code is passed on to the envelope,
    // which lets a test send offers and an error code in the same answer.
    std::string joined;
    for (const std::string& c : conversions)
        joined += std::string(joined.empty() ? "" : ",") + c;
    return Envelope(R"({"exchangeDetails":[{"exchangeId":"CHGNOW01","exchangeName":"ChangeNow",)"
                    R"("supportedConversions":[)" + joined + "]}]}",
                    errorCode);
}

// The file is read and parsed once, on the first call, and every caller shares the same document,
// so it must not be changed. The path is relative: the test has to run in the folder that holds
// data/.
const rapidjson::Document& Fixture()
{
    // A file that cannot be opened yields an empty text, the parse fails and the document stays
    // null. Callers therefore assert IsObject() before they index it, because rapidjson treats
    // indexing a non-object as a programming error.
    static const rapidjson::Document document = [] {
        std::ifstream in("data/node_service_exports.json");
        std::stringstream text;
        text << in.rdbuf();
        rapidjson::Document d;
        d.Parse(text.str().c_str());
        return d;
    }();
    return document;
}

// The value must be a JSON string, since GetString() asserts on other types.
std::vector<uint8_t> Hex(const rapidjson::Value& text)
{
    return TSTools::DecodeHex(text.GetString());
}

// Builds the signed block the way the decode test needs it, from its three independent parts.
exchangeSigInfoS SigInfo(uint32_t sigType, const std::vector<uint8_t>& sigData, const uint256_t& destination)
{
    // The braces zero the whole record first, so the bytes after a short signature block are zero
    // and not whatever was on the stack. Data longer than the array is cut at its size.
    exchangeSigInfoS info{};
    info.sigType = sigType;
    std::copy_n(sigData.begin(), std::min(sigData.size(), sizeof info.sigData), info.sigData);
    info.sigDestMultiplier = destination;
    return info;
}

// Counts the completions of one request and keeps their statuses.
struct Calls {
    // Completions arrive on the library's completion thread while the test thread polls, so both
    // sides go through this lock.
    std::mutex mutex;
    std::vector<uint16_t> statuses;
    void Add(uint16_t status)
    {
        std::lock_guard<std::mutex> lock(mutex);
        statuses.push_back(status);
    }
    // Returns a copy taken under the lock, so the caller can compare or count without holding it
    // while further completions come in.
    std::vector<uint16_t> Statuses()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return statuses;
    }
};

// ---------------------------------------------------------------------------
// The gate: runs first, before any tl_Init of this process.
// ---------------------------------------------------------------------------

TEST(NodeServiceExportsGate, EveryExportAnswers6985BeforeInit)
{
    // This holds only while no test before it has started the library. The gate is a plain suite
    // without the NodeExports fixture, whose suite set-up calls tl_Init, and it stands first in
    // the file because suites run in the order they are defined.
    ASSERT_FALSE(Wallet::Initialised());
    auto calls = std::make_shared<Calls>();
    // The second parameter is generic, so this one lambda serves every export below although their
    // completions carry different payload types. The counter is held by shared pointer, so a
    // completion that came late would still have somewhere to write.
    auto done = [calls](uint16_t status, const auto&) { calls->Add(status); };
    const std::string text = "x";
    const std::vector<std::string> list = {"x"};
    const tlTokenDetailsRequest contracts = {{"0xabc", {"1"}}};
    const std::vector<fiatTypeE> fiats = {FT_USDollar};
    std::vector<cryptoFiatDetailS> details;
    char buffer[16] = {};
    uint32_t length = sizeof buffer;
    uint64_t length64 = sizeof buffer;
    uint64_t marketCap = 0;
    const uint256_t amount(1000u);
    const uint64_t words[4] = {1, 0, 0, 0};
    exchangeOfferS offers[1];
    uint32_t count = 1;
    exchangeTransactionReplyS reply;
    const exchangeSigInfoS info{};

    // No pointer in these calls is null, so the refusal cannot be mistaken for the 0x6AF0 that
    // null arguments get. The entries of a braced list are evaluated in order, which makes the
    // index printed on failure the position of the export in this list.
    const uint16_t answers[] = {
        tl_ExchangeSupportedCurrencies(0, buffer, &length),
        tl_ExchangeFiatValue("BTC", &fiats, &details),
        tl_ExchangeMarketCap("BTC", FT_USDollar, &marketCap),
        tl_ExchangeDetails("BTC", "ETH", &amount, 0, 0, false, offers, &count),
        tl_CreateExchangeTransaction(1, "BTC", "ETH", words, "a", "b", "", "", "", "", words, &reply),
        tl_ExchangeTransactionSent(1),
        tl_DecodeExchangeInfo(&info, words, buffer, &length64),
        tl_MetaTransactions(&text, &list, &list, done),
        tl_StakePoolInfo(WT_cardano, "p", done),
        tl_DrepInfo(WT_cardano, "d", done),
        tl_WalletStakingInfo(WT_cardano, "a", done),
        tl_TokenDetailsInfo(WT_ethereum, &contracts, done),
        tl_ResolveName(&text, &list, done),
        tl_ResolveAddress(&text, &list, done),
        tl_FetchEvents(&text, done),
        tl_FetchBanners(&text, done),
        tl_EvmChainList(&text, done),
        tl_SubmitDebugLog(&text, &text, &text, done),
    };
    // EXPECT and not ASSERT, so one run names every export that answers differently.
    for (size_t i = 0; i < std::size(answers); ++i)
        EXPECT_EQ(answers[i], EC_CONDITIONS_NOT_SATISFIED) << "export " << i;
    // Checked at once and without Drain(), which needs the server that only the fixture below
    // starts.
    EXPECT_TRUE(calls->Statuses().empty());
    // The in-out sizes still hold what the caller put in, so an early refusal does not look like
    // an answer of the size protocol.
    EXPECT_EQ(length, sizeof buffer);
    EXPECT_EQ(count, 1u);
}

// ---------------------------------------------------------------------------
// The library started, the node service on the test server, the clock
// injected (the wallet's and the node service's exchange clock alike).
// ---------------------------------------------------------------------------

class NodeExports : public ::testing::Test {
protected:
    // Runs once for the whole suite, so the library, its caches, the server and the recorded
    // events are shared by all the tests below. The order matters: the data folder is set before
    // tl_Init, and the server runs before its address is handed to the node service.
    static void SetUpTestSuite()
    {
        apitest::UseTemporaryDataFolder();
        server_ = apitest::StartTrustedServer();
        ASSERT_NE(server_, nullptr);
        ASSERT_EQ(tl_Init(&apitest::Host::Callback, &host_, 1, 0, 0), 0);
        // The library appends its own paths to this base, which is how its requests reach the
        // routes a test scripts.
        Wallet::Instance()->NodeService()->SetBaseAddress(server_->Url(""));
        // The wallet and the node service keep separate clocks, and both are bound to now_. If
        // only one were set, some cache windows would follow the test and others the real time.
        // The lambdas read now_ on each call, so an assignment in a test takes effect with the
        // next request.
        Wallet::Instance()->SetWallClock([] { return now_.load(); });
        Wallet::Instance()->NodeService()->SetExchangeClock([] { return now_.load(); });
    }
    // Drain() comes first so that no completion is still queued when the clocks and the server go.
    // The server is deleted last because Drain() asks it for a URL.
    static void TearDownTestSuite()
    {
        Drain();
        Wallet::Instance()->SetWallClock({});
        Wallet::Instance()->NodeService()->SetExchangeClock({});
        delete server_;
        server_ = nullptr;
    }
    // The caches outlive a test, so the clock is moved on. The step also has to exceed the day
    // that ClockSetBackAsksAgain takes off: that test ends at its start minus 86340, and adding
    // 100000 lands 13660 seconds past its start, well outside the 120-second window. Pairs known
    // to have no offers do not expire with it, so a later test cannot expect a request for BTC to
    // XRP.
    void SetUp() override
    {
        // Checked again here because the next line dereferences the pointer, which is null if the
        // suite set-up could not start the server.
        ASSERT_NE(server_, nullptr);
        ASSERT_TRUE(server_->Reset());
        // Far past every entry an earlier test left in the caches.
        now_ += 100000;
    }

    // Takes the texts made by Route. A later call in the same test sets new answers, as the
    // creation test does for its refusal. The result is returned rather than checked here, so that
    // the caller's ASSERT_TRUE stops the test itself.
    static bool Script(const std::vector<std::string>& routes)
    {
        std::string joined;
        for (const std::string& route : routes)
            joined += std::string(joined.empty() ? "" : ",") + route;
        return server_->Script(R"({"routes":[)" + joined + "]}");
    }
    // The bodies of the requests to one path so far, in order.
    static std::vector<std::string> Bodies(const std::string& path)
    {
        // The tests use the length of this list as the number of requests made. It does not wait:
        // it suits exports that return only after the answer, while tests of asynchronous exports
        // wait for the completions first.
        std::vector<std::string> bodies;
        for (const wstest::LoggedRequest& request : server_->Log())
            if (request.path == path)
                bodies.push_back(request.body);
        return bodies;
    }

    // Completions run one at a time, in order, on one thread: once this
    // request's completion has run, every one queued before it has run too.
    static void Drain()
    {
        // The flag is shared with the callback and not a local variable, because the callback
        // could still run after the wait below has given up.
        auto done = std::make_shared<std::atomic<bool>>(false);
        // The request goes to a closed address of the server, so it fails and still completes, and
        // it leaves no entry in the log. That is why the tests can drain first and then check that
        // the log is empty.
        ASSERT_NE(HttpAsioClient::OpenUrl(
                      server_->ClosedUrl("/drain"), {},
                      [done](const AsioReplyS*) {
                          *done = true;
                          return true;
                      },
                      {}, 5, 0, {}, true),
                  nullptr);
        // ASSERT in a helper ends only the helper. If the wait runs out, the test is marked as
        // failed but the caller goes on with its next line.
        ASSERT_TRUE(apitest::WaitUntil([&] { return done->load(); }, 90s));
    }

    // Owned by the suite: created in SetUpTestSuite and deleted in TearDownTestSuite.
    static wstest::TestServer* server_;
    // Its address is given to tl_Init, so it has to live as long as the library uses it. Its
    // events pile up over all tests, so a test that checks them notes the count first and looks
    // only at what follows.
    static apitest::Host host_;
    // The time in seconds as the library sees it. It stands still unless a test assigns it, which
    // makes the stamps of fetched entries exact. It is atomic because the library reads it on
    // whichever thread makes the request, as in the test with four callers.
    static std::atomic<int64_t> now_;
};

wstest::TestServer* NodeExports::server_ = nullptr;
apitest::Host NodeExports::host_;
std::atomic<int64_t> NodeExports::now_{1700000000};

// ---------------------------------------------------------------------------
// Arguments
// ---------------------------------------------------------------------------

TEST_F(NodeExports, RefusedArgumentsSendNothingAndNeverComplete)
{
    // All rows share one counter, so a single wrong completion is enough to fail the check at the
    // end.
    auto calls = std::make_shared<Calls>();
    auto done = [calls](uint16_t status, const auto&) { calls->Add(status); };
    const std::string text = "x";
    const std::vector<std::string> list = {"x"};
    const tlTokenDetailsRequest contracts = {{"0xabc", {"1"}}};
    const std::vector<fiatTypeE> fiats = {FT_USDollar};
    const std::vector<fiatTypeE> noFiats;
    std::vector<cryptoFiatDetailS> details;
    char buffer[16] = {};
    uint64_t length64 = sizeof buffer;
    uint64_t marketCap = 0;
    const uint256_t amount(1000u);
    const uint64_t words[4] = {1, 0, 0, 0};
    // A valid pointer to four zero words, to tell "amount is zero" from "no amount".
    const uint64_t zero[4] = {0, 0, 0, 0};
    exchangeOfferS offers[1];
    uint32_t count = 1;
    exchangeTransactionReplyS reply;
    const exchangeSigInfoS info{};
    const std::string longTicker(256, 'B');
    // A non-zero exchange id, so that the creation rows after the first fail on the argument they
    // name and not on the id.
    const uint64_t changeNow = IdOf("CHGNOW01");

    // In general each row spoils one argument of a call that is otherwise filled in. The exception
    // is the row with fiat index 18 and two null pointers: it fixes the order of the checks, as
    // the bad index answers 0x6A88 before the pointers could answer 0x6AF0. The lambdas capture by
    // reference, so the output variables are shared by all rows and can be checked once after the
    // loop.
    const struct Row {
        const char* name;
        std::function<uint16_t()> call;
        uint16_t status;
    } rows[] = {
        {"supported: no length", [&] { return tl_ExchangeSupportedCurrencies(0, buffer, nullptr); }, 0x6AF0},
        {"fiat: no tickers", [&] { return tl_ExchangeFiatValue(nullptr, &fiats, &details); }, 0x6AF0},
        {"fiat: no fiat list", [&] { return tl_ExchangeFiatValue("BTC", nullptr, &details); }, 0x6AF0},
        {"fiat: no output", [&] { return tl_ExchangeFiatValue("BTC", &fiats, nullptr); }, 0x6AF0},
        {"fiat: empty fiat list", [&] { return tl_ExchangeFiatValue("BTC", &noFiats, &details); }, 0x6AF0},
        {"fiat: empty tickers", [&] { return tl_ExchangeFiatValue("", &fiats, &details); }, 0x6AF0},
        {"fiat: only separators", [&] { return tl_ExchangeFiatValue(" , ", &fiats, &details); }, 0x6AF0},
        {"market cap: fiat index 18", [&] { return tl_ExchangeMarketCap("BTC", 18, &marketCap); }, 0x6A88},
        {"market cap: fiat index 18 before the pointers",
         [&] { return tl_ExchangeMarketCap(nullptr, 18, nullptr); }, 0x6A88},
        {"market cap: fiat index past 31 bits", [&] { return tl_ExchangeMarketCap("BTC", 0xFFFFFFFF, &marketCap); },
         0x6A88},
        {"market cap: no ticker", [&] { return tl_ExchangeMarketCap(nullptr, FT_USDollar, &marketCap); }, 0x6AF0},
        {"market cap: no output", [&] { return tl_ExchangeMarketCap("BTC", FT_USDollar, nullptr); }, 0x6AF0},
        {"market cap: ticker of 256 characters",
         [&] { return tl_ExchangeMarketCap(longTicker.c_str(), FT_USDollar, &marketCap); }, 0x6AF0},
        {"details: no from", [&] { return tl_ExchangeDetails(nullptr, "ETH", &amount, 0, 0, false, offers, &count); },
         0x6AF0},
        {"details: no to", [&] { return tl_ExchangeDetails("BTC", nullptr, &amount, 0, 0, false, offers, &count); },
         0x6AF0},
        {"details: no amount", [&] { return tl_ExchangeDetails("BTC", "ETH", nullptr, 0, 0, false, offers, &count); },
         0x6AF0},
        {"details: no count", [&] { return tl_ExchangeDetails("BTC", "ETH", &amount, 0, 0, false, offers, nullptr); },
         0x6AF0},
        {"details: empty from", [&] { return tl_ExchangeDetails("", "ETH", &amount, 0, 0, false, offers, &count); },
         0x6AF0},
        {"details: to only separators",
         [&] { return tl_ExchangeDetails("BTC", " , ", &amount, 0, 0, false, offers, &count); }, 0x6AF0},
        {"create: exchange id 0",
         [&] { return tl_CreateExchangeTransaction(0, "BTC", "ETH", words, "", "a", "", "", "", "", words, &reply); },
         0x6AF0},
        {"create: no from currency",
         [&] {
             return tl_CreateExchangeTransaction(changeNow, nullptr, "ETH", words, "", "a", "", "", "", "", words,
                                                 &reply);
         },
         0x6AF0},
        {"create: no to currency",
         [&] {
             return tl_CreateExchangeTransaction(changeNow, "BTC", nullptr, words, "", "a", "", "", "", "", words,
                                                 &reply);
         },
         0x6AF0},
        {"create: no amount",
         [&] {
             return tl_CreateExchangeTransaction(changeNow, "BTC", "ETH", nullptr, "", "a", "", "", "", "", words,
                                                 &reply);
         },
         0x6AF0},
        {"create: zero amount",
         [&] {
             // The amount is given but zero, and it gets the same status as a null pointer.
             return tl_CreateExchangeTransaction(changeNow, "BTC", "ETH", zero, "", "a", "", "", "", "", words, &reply);
         },
         0x6AF0},
        {"create: no to address",
         [&] {
             return tl_CreateExchangeTransaction(changeNow, "BTC", "ETH", words, "", nullptr, "", "", "", "", words,
                                                 &reply);
         },
         0x6AF0},
        {"create: no multiplier words",
         [&] {
             return tl_CreateExchangeTransaction(changeNow, "BTC", "ETH", words, "", "a", "", "", "", "", nullptr,
                                                 &reply);
         },
         0x6AF0},
        {"create: no record",
         [&] {
             return tl_CreateExchangeTransaction(changeNow, "BTC", "ETH", words, "", "a", "", "", "", "", words,
                                                 nullptr);
         },
         0x6AF0},
        {"decode: no length", [&] { return tl_DecodeExchangeInfo(&info, words, buffer, nullptr); }, 0x6AF0},
        {"decode: no record", [&] { return tl_DecodeExchangeInfo(nullptr, words, buffer, &length64); }, 0x6AF0},
        {"decode: no multiplier", [&] { return tl_DecodeExchangeInfo(&info, nullptr, buffer, &length64); }, 0x6AF0},
        {"history: no crypto", [&] { return tl_MetaTransactions(nullptr, &list, &list, done); }, 0x6AF0},
        {"history: no addresses", [&] { return tl_MetaTransactions(&text, nullptr, &list, done); }, 0x6AF0},
        {"history: no completion", [&] { return tl_MetaTransactions(&text, &list, &list, {}); }, 0x6AF0},
        {"pools: no completion", [&] { return tl_StakePoolInfo(WT_cardano, "p", {}); }, 0x6AF0},
        {"representatives: no completion", [&] { return tl_DrepInfo(WT_cardano, "d", {}); }, 0x6AF0},
        {"staking: no addresses", [&] { return tl_WalletStakingInfo(WT_cardano, nullptr, done); }, 0x6AF0},
        {"staking: empty address text", [&] { return tl_WalletStakingInfo(WT_cardano, "", done); }, 0x6AF0},
        {"staking: only separators", [&] { return tl_WalletStakingInfo(WT_cardano, " ,, ", done); }, 0x6AF0},
        {"staking: no completion", [&] { return tl_WalletStakingInfo(WT_cardano, "a", {}); }, 0x6AF0},
        {"token details: no request", [&] { return tl_TokenDetailsInfo(WT_ethereum, nullptr, done); }, 0x6AF0},
        {"token details: no completion", [&] { return tl_TokenDetailsInfo(WT_ethereum, &contracts, {}); }, 0x6AF0},
        {"names: no crypto", [&] { return tl_ResolveName(nullptr, &list, done); }, 0x6AF0},
        {"names: no names", [&] { return tl_ResolveName(&text, nullptr, done); }, 0x6AF0},
        {"names: no completion", [&] { return tl_ResolveName(&text, &list, {}); }, 0x6AF0},
        {"addresses: no crypto", [&] { return tl_ResolveAddress(nullptr, &list, done); }, 0x6AF0},
        {"addresses: no addresses", [&] { return tl_ResolveAddress(&text, nullptr, done); }, 0x6AF0},
        {"addresses: no completion", [&] { return tl_ResolveAddress(&text, &list, {}); }, 0x6AF0},
        {"events: no application", [&] { return tl_FetchEvents(nullptr, done); }, 0x6AF0},
        {"events: no completion", [&] { return tl_FetchEvents(&text, {}); }, 0x6AF0},
        {"banners: no application", [&] { return tl_FetchBanners(nullptr, done); }, 0x6AF0},
        {"banners: no completion", [&] { return tl_FetchBanners(&text, {}); }, 0x6AF0},
        {"chains: no test networks", [&] { return tl_EvmChainList(nullptr, done); }, 0x6AF0},
        {"chains: no completion", [&] { return tl_EvmChainList(&text, {}); }, 0x6AF0},
        {"debug log: no ticket", [&] { return tl_SubmitDebugLog(nullptr, &text, &text, done); }, 0x6AF0},
        {"debug log: no description", [&] { return tl_SubmitDebugLog(&text, nullptr, &text, done); }, 0x6AF0},
        {"debug log: no log", [&] { return tl_SubmitDebugLog(&text, &text, nullptr, done); }, 0x6AF0},
        {"debug log: no completion", [&] { return tl_SubmitDebugLog(&text, &text, &text, {}); }, 0x6AF0},
    };
    // Every row runs even when an earlier one fails, and the row's name identifies it.
    for (const Row& row : rows)
        EXPECT_EQ(row.call(), row.status) << row.name;
    // The forwarding exports work asynchronously. Without this wait, a request sent by mistake
    // might not yet be in the log and its completion not yet counted when the checks below run.
    Drain();
    EXPECT_TRUE(server_->Log().empty());
    EXPECT_TRUE(calls->Statuses().empty());
    // No refusal touched the in-out sizes, although many rows passed the same variables.
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(length64, sizeof buffer);
}

// ---------------------------------------------------------------------------
// Supported currencies. The first test of this process to reach that cache:
// it starts with nothing cached for either kind.
// ---------------------------------------------------------------------------

TEST_F(NodeExports, SupportedCurrenciesCachedFor120Seconds)
{
    // tl_ExchangeFiatValue fills the same two lists, so a fiat-value test moved ahead of this one
    // would leave a list cached and break the first two expectations.
    char buffer[32];
    uint32_t length = sizeof buffer;

    // Nothing cached and the service fails: no list to answer with.
    ASSERT_TRUE(Script({Route(kSupportedCrypto, {kRefusal}), Route(kSupportedFiat, {kRefusal})}));
    // Kinds 0 and 1 are fetched and cached separately: each call makes one request to its own
    // path, as the two counts below show.
    EXPECT_EQ(tl_ExchangeSupportedCurrencies(0, buffer, &length), 0x9789);
    EXPECT_EQ(tl_ExchangeSupportedCurrencies(1, buffer, &length), 0x9789);
    EXPECT_EQ(length, sizeof buffer) << "nothing to measure";
    ASSERT_EQ(Bodies(kSupportedCrypto).size(), 1u);
    ASSERT_EQ(Bodies(kSupportedFiat).size(), 1u);

    // A buffer too small: the size including the NUL, nothing copied.
    ASSERT_TRUE(server_->Reset());
    // The first route needs two replies, for the fetch now and the one after the window. The fiat
    // route turns to the refusal on its second request and stays there.
    ASSERT_TRUE(Script({Route(kSupportedCrypto, {Currencies(R"("btc","Eth")"), Currencies(R"("ada")")}),
                        Route(kSupportedFiat, {Currencies(R"("usd","eur")"), kRefusal})}));
    // The clock does not move by itself, so this is exactly the stamp that the fetch below gets.
    const int64_t fetched = now_;
    // Fills the buffer with a marker, so that a single copied byte would be noticed.
    std::memset(buffer, 'Z', sizeof buffer);
    length = 3;
    // The text is "BTC,ETH": seven characters and the NUL make 8. Although the call is refused for
    // its size, it has fetched and cached the list, which is why the repeat below needs no
    // request.
    EXPECT_EQ(tl_ExchangeSupportedCurrencies(0, buffer, &length), 0x6700);
    EXPECT_EQ(length, 8u);
    EXPECT_EQ(buffer[0], 'Z');

    // Within 120 seconds (the edge included) no second request.
    now_ = fetched + 120;
    // Exactly the size reported above, so this also covers a buffer with no byte to spare.
    length = 8;
    ASSERT_EQ(tl_ExchangeSupportedCurrencies(0, buffer, &length), 0x9000);
    EXPECT_EQ(length, 8u);
    // Compares eight bytes, so the closing NUL is part of the check. The codes come back in
    // capitals and joined by commas.
    EXPECT_EQ(std::string(buffer, 8), std::string("BTC,ETH\0", 8));
    length = 8;
    // The length alone would suffice, so this is refused for the null pointer and not with the
    // size status 0x6700.
    EXPECT_EQ(tl_ExchangeSupportedCurrencies(0, nullptr, &length), 0x6AF0) << "no buffer to copy into";
    EXPECT_EQ(length, 8u);
    EXPECT_EQ(Bodies(kSupportedCrypto).size(), 1u);

    // One second past the window: asked again.
    now_ = fetched + 121;
    length = sizeof buffer;
    // Age 121, so the second reply is fetched and replaces the list as a whole: "ADA" and its NUL
    // make 4.
    ASSERT_EQ(tl_ExchangeSupportedCurrencies(0, buffer, &length), 0x9000);
    EXPECT_STREQ(buffer, "ADA");
    EXPECT_EQ(length, 4u);
    EXPECT_EQ(Bodies(kSupportedCrypto).size(), 2u);

    // Every kind but 0 is the fiat list.
    const int64_t fiatFetched = now_;
    length = sizeof buffer;
    ASSERT_EQ(tl_ExchangeSupportedCurrencies(1, buffer, &length), 0x9000);
    EXPECT_STREQ(buffer, "USD,EUR");
    length = sizeof buffer;
    // Kind 7 is answered from the entry that kind 1 has just filled, so the count of fiat requests
    // stays at 1.
    ASSERT_EQ(tl_ExchangeSupportedCurrencies(7, buffer, &length), 0x9000);
    EXPECT_STREQ(buffer, "USD,EUR");
    EXPECT_EQ(Bodies(kSupportedFiat).size(), 1u);

    // Ten minutes later the service fails: the old list answers, and the
    // failure does not count as a fetch, so the next call asks again.
    now_ = fiatFetched + 600;
    length = sizeof buffer;
    // A refused refresh is hidden from the caller: it gets 0x9000 and the list that is 600 seconds
    // old. Compare the very first calls of this test, where there was no list to fall back on and
    // the status was 0x9789.
    ASSERT_EQ(tl_ExchangeSupportedCurrencies(1, buffer, &length), 0x9000);
    EXPECT_STREQ(buffer, "USD,EUR");
    EXPECT_EQ(Bodies(kSupportedFiat).size(), 2u);
    length = sizeof buffer;
    // The clock has not moved since the failed attempt, and yet a third request goes out. The
    // market-cap table behaves differently: there a failed refresh holds off further requests for
    // 120 seconds.
    ASSERT_EQ(tl_ExchangeSupportedCurrencies(1, buffer, &length), 0x9000);
    EXPECT_EQ(Bodies(kSupportedFiat).size(), 3u);
}

// ---------------------------------------------------------------------------
// Fiat values
// ---------------------------------------------------------------------------

TEST_F(NodeExports, FiatValuesAskOnlyForTheMissingPairs)
{
    // The fiat-value replies are used up in the order of the calls below, one for each of the six
    // requests. A call added in between that reaches the service would shift all later answers.
    ASSERT_TRUE(Script({
        Route(kSupportedCrypto, {Currencies(R"("BTC")")}),
        Route(kSupportedFiat, {Currencies(R"("USD")")}),
        Route(kFiatValues,
              {
                  Json("[" + FiatElement("BTC", {{"USD", 65000000}}, -1500) + "]"),
                  Json("[" + FiatElement("ETH", {{"USD", 3000000}}, 700) + "]"),
                  Json("[" + FiatElement("BTC", {{"EUR", 60000000}}, 9) + "]"),
                  Json("[" + FiatElement("BTC", {{"USD", 66000000}}, -1600) + "]"),
                  Json("[]"),
                  kRefusal,
              }),
    }));
    const std::vector<fiatTypeE> usd = {FT_USDollar};
    // Age zero of the pair BTC and USD. The steps below are measured from here.
    const int64_t start = now_;

    std::vector<cryptoFiatDetailS> out;
    ASSERT_EQ(tl_ExchangeFiatValue("btc", &usd, &out), 0x9000);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].fiatValues.at(FT_USDollar).fiatMilUnits, 65000000u);
    EXPECT_EQ(out[0].milPercent1h, -1500);
    EXPECT_EQ(out[0].totalSupply, 21000000u);
    // Comparing the whole list shows both the text of the request and that there was only one. The
    // first call also needs the two supported lists, hence one request for each.
    EXPECT_EQ(Bodies(kFiatValues), std::vector<std::string>{R"({"fromCrypto":"BTC","toFiat":"USD"})"});
    EXPECT_EQ(Bodies(kSupportedCrypto).size(), 1u);
    EXPECT_EQ(Bodies(kSupportedFiat).size(), 1u);

    // BTC was fetched for the fiat 30 seconds ago: only ETH is asked for.
    // What the caller's vector held before goes.
    now_ = start + 30;
    // Three stale elements and a stray yen value: the result must have two elements and no yen, so
    // the vector is rebuilt and not appended to.
    out.assign(3, cryptoFiatDetailS{});
    out[0].fiatValues[FT_Yen].fiatMilUnits = 1;
    out[2].milPercent7d = 5;
    // The blank after the comma is dropped and the results follow the order of the tickers in the
    // call, whether they came from the cache or from the service.
    ASSERT_EQ(tl_ExchangeFiatValue("btc, eth", &usd, &out), 0x9000);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].fiatValues.size(), 1u);
    EXPECT_EQ(out[0].fiatValues.at(FT_USDollar).fiatMilUnits, 65000000u);
    EXPECT_EQ(out[0].milPercent1h, -1500) << "the cached market fields";
    EXPECT_EQ(out[1].fiatValues.at(FT_USDollar).fiatMilUnits, 3000000u);
    EXPECT_EQ(out[1].milPercent1h, 700);
    ASSERT_EQ(Bodies(kFiatValues).size(), 2u);
    EXPECT_EQ(Bodies(kFiatValues)[1], R"({"fromCrypto":"ETH","toFiat":"USD"})");

    // One more fiat: only that pair.
    now_ = start + 60;
    const std::vector<fiatTypeE> usdEur = {FT_USDollar, FT_Euro};
    // The age is kept per pair of ticker and fiat. USD is 60 seconds old and is served from the
    // cache, while EUR is fetched and stamped with the current time.
    ASSERT_EQ(tl_ExchangeFiatValue("Btc", &usdEur, &out), 0x9000);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].fiatValues.at(FT_USDollar).fiatMilUnits, 65000000u);
    EXPECT_EQ(out[0].fiatValues.at(FT_Euro).fiatMilUnits, 60000000u);
    // The EUR answer carries a change of 9, but the result keeps the -1500 that came with the USD
    // answer.
    EXPECT_EQ(out[0].milPercent1h, -1500);
    ASSERT_EQ(Bodies(kFiatValues).size(), 3u);
    EXPECT_EQ(Bodies(kFiatValues)[2], R"({"fromCrypto":"BTC","toFiat":"EUR"})");

    // The window's edge, then one second past it.
    now_ = start + 120;
    // USD is now exactly 120 seconds old and still valid.
    ASSERT_EQ(tl_ExchangeFiatValue("BTC", &usd, &out), 0x9000);
    EXPECT_EQ(out[0].fiatValues.at(FT_USDollar).fiatMilUnits, 65000000u);
    EXPECT_EQ(Bodies(kFiatValues).size(), 3u);
    now_ = start + 121;
    // At 121 seconds USD is asked for again. Had the EUR fetch at 60 seconds renewed the stamp of
    // USD as well, its age would be only 61 and the old 65000000 would come back.
    ASSERT_EQ(tl_ExchangeFiatValue("BTC", &usd, &out), 0x9000);
    EXPECT_EQ(out[0].fiatValues.at(FT_USDollar).fiatMilUnits, 66000000u);
    EXPECT_EQ(Bodies(kFiatValues).size(), 4u);

    // A pair the answer lacks is neither handed on nor cached.
    ASSERT_EQ(tl_ExchangeFiatValue("doge", &usd, &out), 0x9000);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(out[0].fiatValues.empty());
    EXPECT_EQ(Bodies(kFiatValues).size(), 5u);

    // A failure is returned; what the cache answered stays.
    ASSERT_EQ(tl_ExchangeFiatValue("doge,btc", &usd, &out), 0x6A83);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_TRUE(out[0].fiatValues.empty());
    EXPECT_EQ(out[1].fiatValues.at(FT_USDollar).fiatMilUnits, 66000000u);
    ASSERT_EQ(Bodies(kFiatValues).size(), 6u);
    EXPECT_EQ(Bodies(kFiatValues)[5], R"({"fromCrypto":"DOGE","toFiat":"USD"})");
    // Both supported lists were fetched once in the window, then reused.
    EXPECT_EQ(Bodies(kSupportedCrypto).size(), 2u);
    EXPECT_EQ(Bodies(kSupportedFiat).size(), 2u);
}

// The wall clock set back a day: what was stamped "later" is no fresher for
// it, and prices and the supported lists are asked for again at once, not
// once the clock has passed their stamps.
TEST_F(NodeExports, ClockSetBackAsksAgain)
{
    // Each route has two different replies, so the values show which fetch a result came from and
    // not just that there was one.
    ASSERT_TRUE(Script({
        Route(kSupportedCrypto, {Currencies(R"("BTC")"), Currencies(R"("BTC","ETH")")}),
        Route(kSupportedFiat, {Currencies(R"("USD")"), Currencies(R"("USD","EUR")")}),
        Route(kFiatValues,
              {
                  Json("[" + FiatElement("BTC", {{"USD", 65000000}}, -1500) + "]"),
                  Json("[" + FiatElement("BTC", {{"USD", 66000000}}, -1600) + "]"),
              }),
    }));
    const std::vector<fiatTypeE> usd = {FT_USDollar};
    const int64_t start = now_;
    std::vector<cryptoFiatDetailS> out;
    ASSERT_EQ(tl_ExchangeFiatValue("BTC", &usd, &out), 0x9000);
    EXPECT_EQ(out[0].fiatValues.at(FT_USDollar).fiatMilUnits, 65000000u);
    ASSERT_EQ(Bodies(kFiatValues).size(), 1u);
    ASSERT_EQ(Bodies(kSupportedCrypto).size(), 1u);

    // The stamps are now a day ahead, which gives an age of -86400. A bare test for "at most 120"
    // would take that for fresh and keep the old price for a day. The step back is smaller than
    // the 100000 seconds added in SetUp, so only the stamps made in this test lie in the future.
    now_ = start - 86400;
    ASSERT_EQ(tl_ExchangeFiatValue("BTC", &usd, &out), 0x9000);
    EXPECT_EQ(out[0].fiatValues.at(FT_USDollar).fiatMilUnits, 66000000u);
    EXPECT_EQ(Bodies(kFiatValues).size(), 2u);
    EXPECT_EQ(Bodies(kSupportedCrypto).size(), 2u);
    EXPECT_EQ(Bodies(kSupportedFiat).size(), 2u);
    char buffer[32];
    uint32_t length = sizeof buffer;
    // The list from the second fetch, which the fiat-value call above made: both exports share the
    // cached lists.
    ASSERT_EQ(tl_ExchangeSupportedCurrencies(0, buffer, &length), 0x9000);
    EXPECT_STREQ(buffer, "BTC,ETH");

    // Stamped anew on the clock as it now stands: cached from there.
    now_ = start - 86400 + 60;
    // 60 seconds after the new stamp, so the price is taken from the cache and the count stays at
    // 2. This shows that the refetch wrote a stamp from the set-back clock over the future one.
    ASSERT_EQ(tl_ExchangeFiatValue("BTC", &usd, &out), 0x9000);
    EXPECT_EQ(Bodies(kFiatValues).size(), 2u);
}

// ---------------------------------------------------------------------------
// Market capitalisation
// ---------------------------------------------------------------------------

TEST_F(NodeExports, MarketCapKeepsItsTableAfterAFailure)
{
    // The answer is a table for one fiat with all its tickers, and its keys come in mixed case on
    // purpose, since tickers are looked up without regard to case.
    ASSERT_TRUE(Script({Route(kMarketCap, {Json(R"({"btc":"1200000","ETH":"300"})"), kRefusal})}));
    const int64_t start = now_;
    uint64_t cap = 0;
    ASSERT_EQ(tl_ExchangeMarketCap("btc", FT_USDollar, &cap), 0x9000);
    EXPECT_EQ(cap, 1200000u);
    // The request names the fiat and no ticker, so any further ticker for that fiat can be
    // answered from the same table.
    EXPECT_EQ(Bodies(kMarketCap), std::vector<std::string>{R"({"toFiat":"USD"})"});

    now_ = start + 120;
    ASSERT_EQ(tl_ExchangeMarketCap("Eth", FT_USDollar, &cap), 0x9000);
    EXPECT_EQ(cap, 300u);
    // A marker value: the output must be left alone when the ticker is not found.
    cap = 7;
    // An unknown ticker does not cause a new fetch while the table is fresh, as the count below
    // confirms.
    EXPECT_EQ(tl_ExchangeMarketCap("DOGE", FT_USDollar, &cap), 0x9789) << "not in the table";
    EXPECT_EQ(cap, 7u);
    EXPECT_EQ(Bodies(kMarketCap).size(), 1u);

    // Past the window the fetch fails: the old table answers, and for the
    // next 120 seconds nothing is asked.
    now_ = start + 121;
    // The table is 121 seconds old, so a request goes out and is refused. The caller sees success
    // and the old value.
    ASSERT_EQ(tl_ExchangeMarketCap("BTC", FT_USDollar, &cap), 0x9000);
    EXPECT_EQ(cap, 1200000u);
    EXPECT_EQ(Bodies(kMarketCap).size(), 2u);
    now_ = start + 241;
    // 241 is 120 seconds after the failed attempt at 121, so the attempt itself has been stamped
    // and its window still holds.
    ASSERT_EQ(tl_ExchangeMarketCap("BTC", FT_USDollar, &cap), 0x9000);
    EXPECT_EQ(Bodies(kMarketCap).size(), 2u);
    now_ = start + 242;
    // 242 is 121 seconds after that attempt, so the service is asked a third time. It refuses
    // again and the first table still answers.
    ASSERT_EQ(tl_ExchangeMarketCap("BTC", FT_USDollar, &cap), 0x9000);
    EXPECT_EQ(cap, 1200000u);
    EXPECT_EQ(Bodies(kMarketCap).size(), 3u);

    // A fiat whose first fetch fails has no table: every call asks.
    ASSERT_TRUE(server_->Reset());
    // Euro has not been used for market caps before this point, so there is no older table that
    // could hide the failure.
    ASSERT_TRUE(Script({Route(kMarketCap, {kRefusal})}));
    EXPECT_EQ(tl_ExchangeMarketCap("BTC", FT_Euro, &cap), 0x9789);
    // Same clock reading, second request: a failure is stamped only when there is a table to go on
    // using.
    EXPECT_EQ(tl_ExchangeMarketCap("BTC", FT_Euro, &cap), 0x9789);
    EXPECT_EQ(Bodies(kMarketCap), (std::vector<std::string>{R"({"toFiat":"EUR"})", R"({"toFiat":"EUR"})"}));
}

// The supported-currency and market-cap locks are held across the request:
// callers that come while one is asking wait for its answer instead of
// sending their own.
TEST_F(NodeExports, ConcurrentCallersShareOneRequest)
{
    // The delay of 300 ms keeps the first request open long enough for the other callers to
    // arrive. A caller that comes only after the answer finds it in the cache, so the expected
    // counts hold however the threads are scheduled.
    ASSERT_TRUE(Script({
        Route(kSupportedCrypto, {R"({"delayMs":300,"json":{"currencies":["BTC"]}})"}),
        Route(kMarketCap, {R"({"delayMs":300,"json":{"BTC":"5"}})"}),
    }));
    std::atomic<int> answered{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&answered, i] {
            // Threads 0 and 2 ask for the currencies, 1 and 3 for the market cap, so two callers
            // compete for each lock.
            if (i % 2 == 0) {
                char buffer[8];
                uint32_t length = sizeof buffer;
                // Each comparison adds 1 or 0, so a total of 4 means that every caller got the
                // right status and the right value. The status is tested first, so the buffer is
                // read only after a successful call.
                answered += tl_ExchangeSupportedCurrencies(0, buffer, &length) == 0x9000 && std::string(buffer) == "BTC";
            } else {
                uint64_t cap = 0;
                answered += tl_ExchangeMarketCap("btc", FT_SwissFranc, &cap) == 0x9000 && cap == 5;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Read after all threads have been joined, so the sum is final.
    EXPECT_EQ(answered.load(), 4);
    EXPECT_EQ(Bodies(kSupportedCrypto).size(), 1u);
    EXPECT_EQ(Bodies(kMarketCap).size(), 1u);
}

// ---------------------------------------------------------------------------
// Exchange offers and details
// ---------------------------------------------------------------------------

TEST_F(NodeExports, ExchangeOffersCachedWithoutAnExchangeId)
{
    // Each reply has its own target amount, which identifies the fetch an offer came from: 250,
    // 500, 490, 480.
    ASSERT_TRUE(Script({Route(kDetails, {
                                            OfferList({Conversion("btc", "eth", 0, "250")}),
                                            OfferList({Conversion("btc", "eth", 0, "500")}),
                                            OfferList({Conversion("btc", "eth", 1, "490")}),
                                            OfferList({Conversion("btc", "eth", 1, "480")}),
                                        })}));
    const uint256_t amount(1000u);
    const int64_t start = now_;
    exchangeOfferS offers[3];
    uint32_t count = 0;

    // Too small an array: the number found, nothing copied.
    EXPECT_EQ(tl_ExchangeDetails("btc", "eth, xrp", &amount, 0, 0, false, offers, &count), 0x6700);
    EXPECT_EQ(count, 1u);
    EXPECT_TRUE(offers[0].fromCurrency.empty());
    // The tickers are sent in capitals and without the blank. The amount is not part of this
    // request; it only decides whether cached offers may be reused.
    EXPECT_EQ(Bodies(kDetails), std::vector<std::string>{R"({ "fromCurrency":"BTC", "toCurrency":"ETH,XRP"})"});

    // The same request within 120 seconds: from the cache. XRP, which the
    // answer did not mention, has no offers.
    now_ = start + 120;
    count = 3;
    // On input the count is the capacity of the array, on return the number of offers written.
    ASSERT_EQ(tl_ExchangeDetails("BTC", "ETH,XRP", &amount, 0, 0, false, offers, &count), 0x9000);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(offers[0].fromCurrency, "BTC");
    EXPECT_EQ(offers[0].toCurrency, "ETH");
    EXPECT_EQ(offers[0].toAmount, uint256_t(250u));
    // The amount comes from the caller, as the service's list does not name one.
    EXPECT_EQ(offers[0].fromAmount, amount);
    EXPECT_EQ(offers[0].exchangeId, IdOf("CHGNOW01"));
    EXPECT_EQ(offers[0].exchangeName, "ChangeNow");
    // This is the time at which the offers were read, not the time of this call, which is 120
    // seconds later.
    EXPECT_EQ(offers[0].time, start);
    EXPECT_EQ(Bodies(kDetails).size(), 1u);

    // Another amount: asked again, and only for the pair that has offers.
    const uint256_t other(2000u);
    count = 3;
    // The new amount makes the cached offers useless although they are still in their window. XRP
    // is left out of the request because the first answer was complete and listed nothing for it.
    ASSERT_EQ(tl_ExchangeDetails("BTC", "ETH,XRP", &other, 0, 0, false, offers, &count), 0x9000);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(offers[0].toAmount, uint256_t(500u));
    EXPECT_EQ(offers[0].fromAmount, other);
    ASSERT_EQ(Bodies(kDetails).size(), 2u);
    EXPECT_EQ(Bodies(kDetails)[1], R"({ "fromCurrency":"BTC", "toCurrency":"ETH"})");

    // Another rate type than the cached offers have: asked again.
    count = 3;
    // Same pair, amount and time as before: the rate type alone is enough to ask again.
    ASSERT_EQ(tl_ExchangeDetails("BTC", "ETH", &other, 1, 0, false, offers, &count), 0x9000);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(offers[0].txType, 1u);
    EXPECT_EQ(Bodies(kDetails).size(), 3u);

    // A pair known to have no offers stays so, whatever the amount and age.
    now_ = start + 100000;
    const uint256_t third(5555u);
    count = 3;
    // No offers is a success with a count of 0, not an error. Since such an entry also outlasts
    // the clock step in SetUp, later tests use other currencies when they need XRP to be asked
    // for.
    ASSERT_EQ(tl_ExchangeDetails("BTC", "XRP", &third, 0, 0, false, offers, &count), 0x9000);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(Bodies(kDetails).size(), 3u);

    // The window's edge counts from the offers' reading; past it they are
    // asked for again.
    const int64_t fetched = start + 120;
    // The third answer was read at start + 120. Setting the clock back from start + 100000 to
    // start + 240 makes those offers exactly 120 seconds old, and their stamp does not lie in the
    // future.
    now_ = fetched + 120;
    count = 3;
    ASSERT_EQ(tl_ExchangeDetails("BTC", "ETH", &other, 1, 0, false, offers, &count), 0x9000);
    EXPECT_EQ(Bodies(kDetails).size(), 3u);
    now_ = fetched + 121;
    count = 3;
    // One second more and the fourth reply is fetched, recognisable by its 480.
    ASSERT_EQ(tl_ExchangeDetails("BTC", "ETH", &other, 1, 0, false, offers, &count), 0x9000);
    EXPECT_EQ(offers[0].toAmount, uint256_t(480u));
    EXPECT_EQ(Bodies(kDetails).size(), 4u);
}

// The exchange service's limit is told for the service, under the type
// after the fiat family's, not as no one's: the host names it apart from the
// chains.
TEST_F(NodeExports, ExchangeServiceLimitToldForTheService)
{
    // The first reply is a 429 with a Retry-After header, the second a normal list. Both are used
    // up by the single call below, which retries within itself and returns success.
    ASSERT_TRUE(Script({Route(kDetails, {R"({"status":429,"headers":{"Retry-After":"1"}})",
                                         OfferList({Conversion("btc", "eth", 0, "250")})})}));
    // The host has collected events since the suite began, so only those after this index belong
    // to this test.
    const size_t from = host_.Events().size();
    const uint256_t amount(4321u);
    exchangeOfferS offers[1];
    uint32_t count = 1;
    ASSERT_EQ(tl_ExchangeDetails("BTC", "ETH", &amount, 0, 0, false, offers, &count), 0x9000);
    const auto events = host_.Events();
    std::vector<uint32_t> limited;
    for (size_t i = from; i < events.size(); ++i)
        if (events[i].message == CM_ServiceLimited)
            limited.push_back(events[i].walletType);
    // Comparing with a one-element list checks the type and also that the limit was announced
    // exactly once.
    EXPECT_EQ(limited, std::vector<uint32_t>{uint32_t(BT_fiat) + 1});
}

TEST_F(NodeExports, ExchangeOfferWithAnExchangeIdIsAlwaysAskedAndNeverCached)
{
    const std::string single = Envelope(R"({"offerId":"o-1","amountFrom":"1000","amountTo":"90",)"
                                         R"("validUntil":1900000000,"signatureType":"CHGNOW01","txType":1})");
    // The list route is scripted as well, for the last part of the test. Its target amount of 80
    // differs from the 90 of the single offer, so the two sources cannot be confused.
    ASSERT_TRUE(Script({Route(kOffer, {single}), Route(kDetails, {OfferList({Conversion("ltc", "eth", 1, "80")})})}));
    const uint256_t amount(1000u);
    const uint64_t changeNow = IdOf("CHGNOW01");
    exchangeOfferS offers[2];
    // Both rounds run at the same clock reading with the same arguments. If the offer were cached,
    // the second round would send nothing and the log would show one request instead of two.
    for (int round = 0; round < 2; ++round) {
        uint32_t count = 2;
        ASSERT_EQ(tl_ExchangeDetails("ltc", "eth", &amount, 1, changeNow, true, offers, &count), 0x9000);
        ASSERT_EQ(count, 1u);
        EXPECT_EQ(offers[0].fromCurrency, "LTC");
        EXPECT_EQ(offers[0].toCurrency, "ETH");
        EXPECT_EQ(offers[0].exchangeName, "o-1") << "a fixed-rate offer names its id";
        EXPECT_EQ(offers[0].exchangeId, changeNow);
        // For a single offer the time field carries the service's validUntil, whereas offers from
        // a list carry the time they were read. Code that computes an age from this field has to
        // know which kind it holds.
        EXPECT_EQ(offers[0].time, 1900000000);
    }
    ASSERT_EQ(Bodies(kOffer).size(), 2u);
    // The numeric id goes out as its eight characters again, the reverse of IdOf. Unlike the list
    // request, this one also states the amount and the rate type.
    EXPECT_EQ(Bodies(kOffer)[0], R"({ "fromCurrency":"LTC", "toCurrency":"ETH", "exchangeId":"CHGNOW01",)"
                                 R"( "fromAmount":"1000", "txType":1})");

    // Nothing of it was cached: the list is asked for.
    uint32_t count = 2;
    // Same pair, amount and rate type as in the rounds above, but without an exchange id. The list
    // request that follows shows that the single offers left nothing in the cache.
    ASSERT_EQ(tl_ExchangeDetails("LTC", "ETH", &amount, 1, 0, false, offers, &count), 0x9000);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(offers[0].toAmount, uint256_t(80u));
    EXPECT_EQ(Bodies(kDetails).size(), 1u);
}

TEST_F(NodeExports, ExchangePartialAnswerCachesOnlyWhatItSays)
{
    // The first answer has offers and the error code 2001 together, the second is a refusal
    // without offers. DOGE is used because BTC to XRP is already known to have no offers by now.
    ASSERT_TRUE(Script({Route(kDetails, {
                                            OfferList({Conversion("doge", "eth", 0, "3")}, "2001"),
                                            Envelope("{}", "3011"),
                                        })}));
    const uint256_t amount(1000u);
    exchangeOfferS offers[2];
    uint32_t count = 2;
    // The call returns 0x91CA and still hands over the offer it got, so this status does not mean
    // that the array is empty.
    ASSERT_EQ(tl_ExchangeDetails("DOGE", "ETH,XRP", &amount, 0, 0, false, offers, &count), 0x91CA);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(offers[0].toCurrency, "ETH");

    // XRP was not answered, so it is not taken as having no offers; the
    // failure of its request is returned and the count left alone.
    count = 2;
    // ETH is in the cache and could be answered, but the failure for XRP decides the result:
    // nothing is counted, not even the ETH offer.
    EXPECT_EQ(tl_ExchangeDetails("DOGE", "ETH,XRP", &amount, 0, 0, false, offers, &count), 0x6A83);
    EXPECT_EQ(count, 2u);
    ASSERT_EQ(Bodies(kDetails).size(), 2u);
    // Only XRP is asked for, which shows both halves of the rule: what a partial answer contains
    // is cached, what it leaves out remains unknown.
    EXPECT_EQ(Bodies(kDetails)[1], R"({ "fromCurrency":"DOGE", "toCurrency":"XRP"})");
}

// ---------------------------------------------------------------------------
// Creating an exchange, reporting its payment, checking its instructions
// ---------------------------------------------------------------------------

TEST_F(NodeExports, CreateExchangeTransactionMapsItsWordsAndReportsThePayment)
{
    // The partner's signature, its payload and the expected results belong together in the
    // fixture. Changing one value by hand would make the signature check further down fail.
    const rapidjson::Document& fixture = Fixture();
    ASSERT_TRUE(fixture.IsObject()) << "data/node_service_exports.json";
    const rapidjson::Value& creation = fixture["creation"];
    // The test handles the bundle as plain text: the service sends it on creation and expects the
    // same text back when the payment is reported.
    const std::string bundle = creation["bundle"].GetString();
    const std::string body =
        R"({"signatureType":"CHGNOW01","expectedTo":"250000000000000000",)"
        R"("destination":{"publicAddress":"0xDeposit","extraId":"tag-9"},"providedSignature":{"signature":")"
        + std::string(creation["signature"].GetString()) + R"(","binaryPayload":")"
        + creation["binaryPayload"].GetString() + R"("},"validUntil":1700000600,"kycRequired":false,)"
        R"("exchangeTxString":"tx-string","txInfoBundle":")" + bundle + "\"}";
    ASSERT_TRUE(Script({Route(kCreate, {Envelope(body)}), Route(kSent, {Envelope(R"("OK")")})}));

    // The words are kept as decimal strings in the fixture and read as full 64-bit values.
    uint64_t multiplier[4];
    for (rapidjson::SizeType i = 0; i < 4; ++i)
        multiplier[i] = std::stoull(creation["multiplierWords"][i].GetString());
    // The same number as the four words, written as one text, so the test also checks how the
    // words are put together: the lowest comes first.
    const uint256_t expectedMultiplier(std::string(creation["multiplier"].GetString()));
    // 2^64: the amount's second word.
    const uint64_t amount[4] = {0, 1, 0, 0};
    exchangeTransactionReplyS record;
    const char deviceTxId[] = R"({"deviceTxId":"dev-7"})";
    // The record is input as well as output. On entry the signature block carries a small JSON
    // text whose deviceTxId turns up in the request as device_transaction_id; on success the block
    // is overwritten with the partner's signed data. sizeof copies the closing NUL too.
    std::memcpy(record.sigInfo.sigData, deviceTxId, sizeof deviceTxId);

    // Several texts are passed as null pointers, which is allowed here: the extra ids among them
    // are sent as JSON null. Only the target address, the currencies, the amount, the multiplier
    // and the record are required.
    ASSERT_EQ(tl_CreateExchangeTransaction(IdOf("CHGNOW01"), "BTC", "ETH", amount, nullptr, "0xabc", nullptr, "bc1r",
                                           nullptr, nullptr, multiplier, &record),
              0x9000);
    const std::vector<std::string> sent = Bodies(kCreate);
    ASSERT_EQ(sent.size(), 1u);
    // The amount words {0, 1, 0, 0} mean 0 + 1 * 2^64, sent as the decimal text
    // 18446744073709551616. The comparison is exact down to the blanks.
    EXPECT_EQ(sent[0], R"({"exchangeId": "CHGNOW01", "fromCurrency": "BTC", "toCurrency": "ETH",)"
                       R"( "fromAmount": "18446744073709551616",)"
                       R"( "fromAddress": { "publicAddress": "", "extraId": null},)"
                       R"( "toAddress": {"publicAddress": "0xabc", "extraId": null},)"
                       R"( "refundAddress": {"publicAddress": "bc1r", "extraId": null},)"
                       R"( "providedInfo":{ "device_transaction_id": "dev-7" }})");

    // The id stands for the bundle from here on; it is what the payment report below takes as its
    // argument.
    EXPECT_EQ(record.id, std::stoull(creation["bundleId"].GetString()));
    EXPECT_EQ(record.sigInfo.sigType, 1u);
    const std::vector<uint8_t> sigData = Hex(creation["sigData"]);
    // Compares only as many bytes as the fixture has, not the rest of the fixed-size block.
    EXPECT_EQ(std::vector<uint8_t>(record.sigInfo.sigData, record.sigInfo.sigData + sigData.size()), sigData);
    EXPECT_EQ(record.sigInfo.sigDestMultiplier, expectedMultiplier);
    // After the call this field holds the multiplier that was passed in, not the "dev-7" of the
    // input text.
    EXPECT_EQ(record.deviceTxId, expectedMultiplier);
    EXPECT_EQ(record.destination.publicAddress, "0xDeposit");

    // The block as created reads back with the partner's lines, the last of
    // them the multiplier the call was given.
    uint64_t source[4];
    for (rapidjson::SizeType i = 0; i < 4; ++i)
        source[i] = std::stoull(creation["sourceWords"][i].GetString());
    char text[512];
    uint64_t length = sizeof text;
    // Uses the record just as the creation filled it, so this also proves that signature, type and
    // multiplier were stored in a form the check accepts.
    ASSERT_EQ(tl_DecodeExchangeInfo(&record.sigInfo, source, text, &length), 0x9000);
    // The length is that of the text without a NUL, and none is written, so the string has to be
    // built from the length.
    EXPECT_EQ(std::string(text, length), creation["decoded"].GetString());

    // The payment is reported once; the bundle is then done with.
    ASSERT_EQ(tl_ExchangeTransactionSent(record.id), 0x9000);
    EXPECT_EQ(Bodies(kSent), std::vector<std::string>{R"({"txInfoBundle": ")" + bundle + "\"}"});
    // A successful report removes the entry, so the id is now unknown and is refused as a bad
    // argument. The count of 1 below shows that the service was not asked.
    EXPECT_EQ(tl_ExchangeTransactionSent(record.id), 0x6AF0);
    EXPECT_EQ(Bodies(kSent).size(), 1u);

    // A refused creation leaves the record as it was.
    ASSERT_TRUE(Script({Route(kCreate, {Envelope("null", "3011")})}));
    // Filled with recognisable values, which have to be unchanged after the failed call.
    exchangeTransactionReplyS refused;
    refused.deviceTxId = uint256_t(5u);
    refused.id = 9;
    EXPECT_EQ(tl_CreateExchangeTransaction(IdOf("CHGNOW01"), "BTC", "ETH", amount, "a", "b", "", "", "", "",
                                           multiplier, &refused),
              0x6A83);
    EXPECT_EQ(refused.deviceTxId, uint256_t(5u));
    EXPECT_EQ(refused.id, 9u);
}

TEST_F(NodeExports, DecodeExchangeInfoTextAndSizeProtocol)
{
    const rapidjson::Document& fixture = Fixture();
    ASSERT_TRUE(fixture.IsObject()) << "data/node_service_exports.json";
    // Every row runs through the same steps. Rows with an empty expected text are those whose
    // signature check fails.
    for (const rapidjson::Value& row : fixture["decode"].GetArray()) {
        SCOPED_TRACE(row["name"].GetString());
        // The multiplier here is the one stored in the block, while the source words are given to
        // the call separately, so a row can combine any two.
        const exchangeSigInfoS info = SigInfo(row["sigType"].GetUint(), Hex(row["sigData"]),
                                              uint256_t(std::string(row["destinationMultiplier"].GetString())));
        uint64_t source[4];
        for (rapidjson::SizeType i = 0; i < 4; ++i)
            source[i] = std::stoull(row["sourceWords"][i].GetString());
        const std::string expected = row["text"].GetString();

        // Asking for the size with no buffer.
        uint64_t length = 0;
        // A failed check is not reported as an error: the status is 0x9000 and the length 0. A
        // caller can tell it from a good result only by the length.
        EXPECT_EQ(tl_DecodeExchangeInfo(&info, source, nullptr, &length), expected.empty() ? 0x9000 : 0x6700);
        EXPECT_EQ(length, expected.size());
        if (expected.empty())
            continue;  // the check failed: 0x9000 with nothing to show

        // One byte short, then exactly the text without a NUL.
        std::string buffer(expected.size() + 1, 'Z');
        // Unlike the currency list, the size here does not count a NUL. One byte less than the
        // text is therefore already too little.
        length = expected.size() - 1;
        EXPECT_EQ(tl_DecodeExchangeInfo(&info, source, buffer.data(), &length), 0x6700);
        EXPECT_EQ(length, expected.size());
        EXPECT_EQ(buffer, std::string(expected.size() + 1, 'Z'));
        // The length still holds the full size reported by the refused call, so this is the usual
        // second step of the size protocol.
        ASSERT_EQ(tl_DecodeExchangeInfo(&info, source, buffer.data(), &length), 0x9000);
        // The spare byte at the end keeps its marker, which shows that no NUL is written behind
        // the text.
        EXPECT_EQ(buffer, expected + "Z");
        length = expected.size();
        // With a sufficient length the null buffer is an argument error. With a length of 0, as
        // above, the same null buffer is a valid way to ask for the size.
        EXPECT_EQ(tl_DecodeExchangeInfo(&info, source, nullptr, &length), 0x6AF0) << "text and no buffer";
    }

    // No partner signature to check: an empty text.
    const exchangeSigInfoS none = SigInfo(EST_unknown, {}, uint256_t(0u));
    // The length starts at 8 so that the 0 afterwards is known to have been written by the call.
    const uint64_t one[4] = {1, 0, 0, 0};
    uint64_t length = 8;
    EXPECT_EQ(tl_DecodeExchangeInfo(&none, one, nullptr, &length), 0x9000);
    EXPECT_EQ(length, 0u);
}

// ---------------------------------------------------------------------------
// Forwarding exports
// ---------------------------------------------------------------------------

TEST_F(NodeExports, ForwardingExportsCompleteExactlyOnce)
{
    using Done = std::function<void(uint16_t)>;
    const std::string crypto = "Bitcoin";
    const std::string eth = "ETH";
    const std::vector<std::string> addresses = {"bc1a", "bc1b"};
    const std::vector<std::string> names = {"a.eth"};
    const tlTokenDetailsRequest contracts = {{"0xAbC", {"7", "8"}}};
    const std::string application = "TSR_DESKTOP_V2";
    const std::string none;
    const std::string ticket = "T-9";
    const std::string description = "froze";
    const std::string debugLog = "started";
    // Turns a callback that wants only the status into the two-argument completion the exports
    // expect. The second parameter is generic because each export delivers its own payload type,
    // which this test does not look at.
    const auto forward = [](Done done) { return [done](uint16_t status, const auto&) { done(status); }; };

    const struct Row {
        const char* name;
        const char* path;
        std::string reply;
        // Takes the callback as a parameter, so that a row can be started several times with a
        // fresh counter. The test does this twice, once with a working service and once with one
        // that refuses.
        std::function<uint16_t(Done)> start;
        std::string body;
        // This is separate from the status the export returns at the start, which is 0x9000 for
        // all rows. The banners row completes with 0x6602 for the same code 3011 that the exchange
        // calls answer with 0x6A83.
        uint16_t status;  // of the completion
    } rows[] = {
        {"history", "/api-live/blockChain/exchange/getMetaTransactions", Envelope("[]"),
         [&](Done d) { return tl_MetaTransactions(&crypto, &addresses, nullptr, forward(d)); },
         R"({"currency":"Bitcoin","address":"bc1a,bc1b"})", 0x9000},
        {"pools", "/api-live/rates/StakePoolInfo", Envelope("[]"),
         [&](Done d) { return tl_StakePoolInfo(WT_cardano, nullptr, forward(d)); }, R"({ "crypto":"ADA"})", 0x9000},
        {"representatives", "/api-live/rates/DrepInfo", Envelope("[]"),
         [&](Done d) { return tl_DrepInfo(WT_cardano, "drep1xyz", forward(d)); },
         R"({ "crypto":"ADA", "drepId":"drep1xyz"})", 0x9000},
        {"staking", "/api-live/blockChain/ADA/getStakingInfo", Envelope("[]"),
         [&](Done d) { return tl_WalletStakingInfo(WT_cardano, " addr1q , addr1r", forward(d)); },
         R"({ "address":"addr1q,addr1r"})", 0x9000},
        {"token details", "/api-live/blockChain/token/tokenDetailsInfo", Envelope("[]"),
         [&](Done d) { return tl_TokenDetailsInfo(static_cast<walletTypeE>(0x2B000000), &contracts, forward(d)); },
         R"({"tokenList":[{"contract":"ETH~ERC721~0xAbC","tokens":"7,8"}]})", 0x9000},
        {"names", "/api-live/blockChain/CRYPTO/resolveName", Envelope("[]"),
         [&](Done d) { return tl_ResolveName(&eth, &names, forward(d)); }, R"({"crypto":"ETH","names":"a.eth"})",
         0x9000},
        {"addresses", "/api-live/blockChain/CRYPTO/resolveAddress", Envelope("[]"),
         [&](Done d) { return tl_ResolveAddress(&crypto, &addresses, forward(d)); },
         R"({"crypto":"Bitcoin","address":"bc1a,bc1b"})", 0x9000},
        {"events", "/api-live/blockChain/application/eventsInfo", Envelope("[]"),
         [&](Done d) { return tl_FetchEvents(&application, forward(d)); }, R"({"application":"TSR_DESKTOP_V2"})",
         0x9000},
        // A failing answer completes once as well, with its status.
        {"banners", "/api-live/blockChain/application/bannersInfo", Envelope("null", "3011"),
         [&](Done d) { return tl_FetchBanners(&application, forward(d)); }, R"({"application":"TSR_DESKTOP_V2"})",
         0x6602},
        {"chains", "/api-live/blockChain/crypto/evmChainList", Envelope("[]"),
         [&](Done d) { return tl_EvmChainList(&none, forward(d)); }, "{}", 0x9000},
        {"debug log", "/api-live/blockChain/application/submitDebugLog", Envelope(R"("ticket T-9 stored")"),
         [&](Done d) { return tl_SubmitDebugLog(&ticket, &description, &debugLog, forward(d)); },
         WebServiceQuennic::DebugLogBody("T-9", "froze", "started"), 0x9000},
    };

    // Every row has its own path, so one script can hold all routes and the requests can be told
    // apart in the log although they run together.
    std::vector<std::string> routes;
    for (const Row& row : rows)
        routes.push_back(Route(row.path, {row.reply}));
    ASSERT_TRUE(Script(routes));
    std::vector<std::shared_ptr<Calls>> calls;
    for (const Row& row : rows) {
        // One counter per row, shared with the callback, so a double completion of one export
        // cannot make up for another that stayed silent.
        auto rowCalls = std::make_shared<Calls>();
        calls.push_back(rowCalls);
        EXPECT_EQ(row.start([rowCalls](uint16_t status) { rowCalls->Add(status); }), 0x9000) << row.name;
    }
    // Waits only for the first completion of each row. That is not enough to prove "exactly once",
    // which is what the Drain() after it is for.
    ASSERT_TRUE(apitest::WaitUntil(
        [&] {
            return std::all_of(calls.begin(), calls.end(), [](const auto& c) { return !c->Statuses().empty(); });
        },
        20s));
    // A second completion queued behind the first would have run by the end of this call and would
    // be seen in the lists below.
    Drain();
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        // Comparing the whole list checks the status and the number of completions in one step.
        EXPECT_EQ(calls[i]->Statuses(), std::vector<uint16_t>{rows[i].status});
        EXPECT_EQ(Bodies(rows[i].path), std::vector<std::string>{rows[i].body});
    }

    // A service that refuses at once: its status, and no completion.
    ASSERT_TRUE(server_->Reset());
    Wallet::Instance()->NodeService()->SetBaseAddress("");
    std::vector<std::shared_ptr<Calls>> refused;
    for (const Row& row : rows) {
        auto rowCalls = std::make_shared<Calls>();
        refused.push_back(rowCalls);
        // The refusal is the return value itself. A caller that gets anything but 0x9000 here must
        // not wait for its completion.
        EXPECT_EQ(row.start([rowCalls](uint16_t status) { rowCalls->Add(status); }), 0x9407) << row.name;
    }
    // Gives a wrongly queued completion time to arrive before the counters are read. It works
    // without the node service's base address, because it uses a full URL from the server.
    Drain();
    // The node service is shared by the suite, so its address is put back before the checks, and a
    // failing one does not affect tests that run afterwards.
    Wallet::Instance()->NodeService()->SetBaseAddress(server_->Url(""));
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_TRUE(refused[i]->Statuses().empty()) << rows[i].name;
    EXPECT_TRUE(server_->Log().empty());
}

}  // namespace
