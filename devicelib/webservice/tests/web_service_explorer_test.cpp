// The pattern every explorer client shares: reading a reply, the balance
// fan-out against the local HTTPS server, and unspent outputs of account
// chains derived from a history.

#include "devicelib/webservice/WebServiceExplorer.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "server/ServerTest.h"
#include "server/TestServer.h"
#include "server/ReplyFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

namespace {

using wstest::ReplyOf;

// An explorer whose history the test gives; its balance reads {"balance":"n"}.
class TestExplorer final : public WebServiceExplorer {
public:
    // Both maps default to empty, so the server tests run without endpoint settings; Balance takes
    // its URLs from base instead.
    TestExplorer(const EndpointSettingsMap& explorer = {}, const EndpointSettingsMap& rpc = {})
        : WebServiceExplorer(9, "TestExplorer", nullptr, explorer, rpc)
    {
    }
    // Builds one request per address, using base as it stands at the time of the call. The return
    // value reports on starting the fan-out, while the balances arrive through the completion. The
    // address goes into the path unencoded, so tests use plain ones such as "a".
    uint16_t Balance(walletTypeE, const std::vector<std::string>& addresses, const std::string&,
                     BalanceCompletion completion) override
    {
        std::vector<BalanceRequest> requests;
        for (const std::string& address : addresses)
            requests.push_back({address, base + "/balance/" + address, ""});
        return FanOutBalance(requests, ReadBalance, std::move(completion), skipHttpErrors);
    }
    uint16_t UnspentTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                 std::vector<unspentOutputS>* outputs, bool, char* sourceText) override
    {
        return UnspentFromHistory(walletType, addresses, outputs, sourceText, rule, kExplorer | kProviderName);
    }
    // Appends to what the caller already holds, and leaves it untouched when historyStatus is a
    // failure. The call is counted before the status is looked at, so failing calls count too.
    uint16_t Transactions(walletTypeE, const std::vector<std::string>&, std::vector<transactionDataS>* out,
                          const char*, std::string*, size_t* = nullptr) override
    {
        ++historyCalls;
        if (historyStatus == EC_NO_ERROR)
            out->insert(out->end(), history.begin(), history.end());
        return historyStatus;
    }
    uint16_t TransactionDetails(walletTypeE, const std::string&, transactionDataS*, char*) override
    {
        return EC_INS_NOT_SUPPORTED;
    }
    uint16_t SendTransaction(walletTypeE, uint8_t*, uint64_t, bool) override { return EC_INS_NOT_SUPPORTED; }

    // Returning false leaves the address out of the fan-out's result. The type check has to come
    // before HasMember, which rapidjson allows on objects only. One word is written, so a scripted
    // balance must be a decimal number that fits 64 bits.
    static bool ReadBalance(const AsioReplyS& reply, std::string*, balanceReply* balance)
    {
        rapidjson::Document document;
        if (ReadReply(reply, document) != EC_NO_ERROR || !document.IsObject() || !document.HasMember("balance")
            || !document["balance"].IsString())
            return false;
        balance->words[0] = std::stoull(document["balance"].GetString());
        return true;
    }

    // Must be set before Balance is called: the server fixture points it at the local server, and
    // a test may replace it between calls.
    std::string base;
    // Passed on at each Balance call. When true, a reply with an HTTP error status yields no
    // balance even if its body could be read.
    bool skipHttpErrors = false;
    UnspentRule rule = UnspentRule::EveryRecord;
    std::vector<transactionDataS> history;
    uint16_t historyStatus = EC_NO_ERROR;
    int historyCalls = 0;
};

// Makes a record with one input and one output of the same amount. The sender is a fixed text that
// is not among the test's own addresses, so the recipient alone decides whether the record counts
// as incoming.
transactionDataS Record(const std::string& id, uint64_t amount, const std::string& to)
{
    transactionDataS record;
    record.txId = id;
    transactionEntryS in;
    in.address = "sender";
    in.amount = uint256_t(amount);
    record.inputs.push_back(in);
    transactionEntryS out;
    out.address = to;
    out.amount = uint256_t(amount);
    record.outputs.push_back(out);
    return record;
}

// Collects what a completion delivers. The closure from Make points back at this object, so it has
// to stay alive until the completion has run. Tests hold the mutex while they read the fields.
struct Answer {
    std::mutex mutex;
    std::condition_variable cv;
    int calls = 0;
    uint16_t status = 0;
    std::unordered_map<std::string, balanceReply> balances;

    WebService::BalanceCompletion Make()
    {
        return [this](uint16_t s, const std::unordered_map<std::string, balanceReply>& b) {
            std::lock_guard lock(mutex);
            // A counter rather than a flag, so that a second completion would show as 2.
            ++calls;
            status = s;
            // Copied, because the reference need not outlive this call.
            balances = b;
            cv.notify_all();
        };
    }
    // The condition is tested before sleeping, so a completion that has already run makes this
    // return true at once. The limit has to leave room for the client's real retry waits; false
    // means nothing came within it.
    bool Wait()
    {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, 90s, [&] { return calls > 0; });
    }
};

} // namespace

TEST(ExplorerReply, TransportJsonAndByteOrderMark)
{
    rapidjson::Document document;
    AsioReplyS failed;
    failed.networkError = 1;
    EXPECT_EQ(WebServiceExplorer::ReadReply(failed, document), 0x6385);
    AsioReplyS tooLarge;
    // Both flags are set on purpose: the result must be 0x6581 and not the 0x6385 of a plain
    // network error, so tooLarge has to be checked first.
    tooLarge.networkError = 1;
    tooLarge.tooLarge = true;
    EXPECT_EQ(WebServiceExplorer::ReadReply(tooLarge, document), 0x6581) << "an answer, too long to take";
    EXPECT_EQ(WebServiceExplorer::ReadReply(ReplyOf("not json"), document), 0x6602);
    EXPECT_EQ(WebServiceExplorer::ReadReply(ReplyOf(""), document), 0x6602);
    // The text is well-formed JSON, 200 arrays inside one another, so a depth limit is the one
    // reason to refuse it.
    EXPECT_EQ(WebServiceExplorer::ReadReply(ReplyOf(std::string(200, '[') + std::string(200, ']')), document), 0x6602)
        << "nesting beyond the bound";
    ASSERT_EQ(WebServiceExplorer::ReadReply(ReplyOf("\xEF\xBB\xBF{\"a\":1}"), document), 0x9000);
    EXPECT_EQ(document["a"].GetInt(), 1);
    // The HTTP status alone is no error: the body decides.
    ASSERT_EQ(WebServiceExplorer::ReadReply(ReplyOf("[1]", 500), document), 0x9000);
    EXPECT_TRUE(document.IsArray());
    // But for 429 Too Many Requests, the rate limit, whatever its body.
    for (const char* body : {"<html>Too Many Requests</html>", R"({"status":"0","result":"Max rate limit"})", ""})
        EXPECT_EQ(WebServiceExplorer::ReadReply(ReplyOf(body, 429), document), 0x91CA) << body;
}

TEST(ExplorerReply, PercentEncodingKeepsOutsideTextInsideItsPart)
{
    // Encoding works byte by byte: the two UTF-8 bytes C3 A9 become "%C3%A9". Dots stay plain, as
    // in "a/../b" or "...", unless the whole input is "." or "..", which would otherwise act as a
    // path step once placed between slashes.
    const std::pair<const char*, const char*> cases[] = {
        {"0x52908400098527886E0F7030069857D2E4169EE7", "0x52908400098527886E0F7030069857D2E4169EE7"},
        {"bnb1grpf0955h0ykzq3ar5nmum7y6gdfl6lxfn46h2", "bnb1grpf0955h0ykzq3ar5nmum7y6gdfl6lxfn46h2"},
        {"-._~", "-._~"},
        {"a/../b?c=d&e#f", "a%2F..%2Fb%3Fc%3Dd%26e%23f"},
        {".", "%2E"},
        {"..", "%2E%2E"},
        {"...", "..."},
        {"\xC3\xA9 +", "%C3%A9%20%2B"},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(WebServiceExplorer::PercentEncode(in), out) << in;
}

TEST(ExplorerUnspent, RulesOfTheAccountChains)
{
    // The URL is not contacted, since TestExplorer overrides Transactions. The 200-character name
    // is longer than the 128-byte buffer used below, which forces the cut.
    const WebService::EndpointSettingsMap explorer = {
        {WT_stellar, endpointSettingS{"https://127.0.0.1:1", std::string(200, 'p'), "", ""}}};
    // Two own addresses, and "in" pays the second, so a rule that compared just the first would
    // lose that record.
    const std::vector<std::string> mine = {"me", "also-me"};
    const std::vector<transactionDataS> history = {Record("out", 5, "someone"), Record("in", 7, "also-me"),
                                                   Record("in2", 9, "me")};

    // Every record, source text untouched.
    TestExplorer every(explorer);
    every.history = history;
    every.history.push_back(transactionDataS{});  // no sender entry: nothing to offer
    // Starts with one entry to show that results are appended: 1 present plus 3 records with a
    // sender gives 4, and the new ones begin at index 1 in history order.
    std::vector<unspentOutputS> outputs(1);
    char source[128] = "untouched";
    ASSERT_EQ(every.UnspentTransactions(WT_stellar, mine, &outputs, false, source), 0x9000);
    ASSERT_EQ(outputs.size(), 4u) << "appended after what the caller had";
    EXPECT_EQ(outputs[1].txId, "out");
    EXPECT_EQ(outputs[2].amount, uint256_t(7));
    EXPECT_EQ(outputs[3].outputIndex, 0u);
    // This entry comes from "in2", whose recipient is "me", yet the output carries no address.
    EXPECT_EQ(outputs[3].address, "");
    EXPECT_STREQ(source, "untouched");

    // Incoming records only, the provider name cut to 127 characters.
    TestExplorer incoming(explorer);
    incoming.rule = WebServiceExplorer::UnspentRule::IncomingRecords;
    incoming.history = history;
    // Needed because the call appends; the four entries from before would spoil the count.
    outputs.clear();
    ASSERT_EQ(incoming.UnspentTransactions(WT_stellar, mine, &outputs, false, source), 0x9000);
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].txId, "in");
    EXPECT_EQ(outputs[1].txId, "in2");
    // 127 characters plus the terminating null fill the 128-byte buffer exactly.
    EXPECT_EQ(std::string(source), std::string(127, 'p'));

    // Outgoing only and empty histories add nothing.
    incoming.history = {Record("out", 5, "someone")};
    outputs.clear();
    EXPECT_EQ(incoming.UnspentTransactions(WT_stellar, mine, &outputs, false, nullptr), 0x9000);
    EXPECT_TRUE(outputs.empty());
    incoming.history.clear();
    EXPECT_EQ(incoming.UnspentTransactions(WT_stellar, mine, &outputs, false, nullptr), 0x9000);
    EXPECT_TRUE(outputs.empty());

    // A failing history passes its word on; a null output asks nothing.
    incoming.historyStatus = 0x6385;
    EXPECT_EQ(incoming.UnspentTransactions(WT_stellar, mine, &outputs, false, nullptr), 0x6385);
    // historyStatus still holds the failure here, so getting 0x6AF0 together with an unchanged
    // count shows that the null check comes before the history is asked.
    const int calls = incoming.historyCalls;
    // The buffer still holds the name from the earlier call. Blanking it makes the last check
    // prove a new write.
    source[0] = '\0';
    EXPECT_EQ(incoming.UnspentTransactions(WT_stellar, mine, nullptr, false, source), 0x6AF0);
    EXPECT_EQ(incoming.historyCalls, calls);
    EXPECT_EQ(std::string(source), std::string(127, 'p')) << "the source text is written before the check";
}

namespace {

class ExplorerOnServer : public wstest::ServerTest {
protected:
    // The client's real retry waits stay in place here.
    bool ZeroRetryWait() const override { return false; }
    // This suite does not read the client's log.
    HttpLogFunction ClientLog() const override { return nullptr; }

    // A fatal assertion in the base SetUp leaves just that function, so the failure must be
    // checked here before server_ is used.
    void SetUp() override
    {
        ServerTest::SetUp();
        if (HasFatalFailure())
            return;
        explorer.base = server_->Url("");
    }
    // Takes routes already joined with commas and wraps them in one JSON object. Callers assert
    // the result, since requests against a rejected script would prove nothing.
    static bool Script(const std::string& routes) { return server_->Script(R"({"routes":[)" + routes + "]}"); }

    TestExplorer explorer;
};

// Both texts are inserted without escaping, so the reply must itself be valid JSON. Route("a",
// R"({"close":true})") gives {"method":"GET","path":"/balance/a","replies":[{"close":true}]}.
std::string Route(const std::string& address, const std::string& reply)
{
    return R"({"method":"GET","path":"/balance/)" + address + R"(","replies":[)" + reply + "]}";
}

} // namespace

TEST_F(ExplorerOnServer, FanOutCompletesOnceWithTheAddressesThatAnswered)
{
    // One good reply, one dropped connection and one body sent as Base64 to carry the raw mark
    // bytes. The failure of "b" removes that address but does not turn the overall status into an
    // error.
    ASSERT_TRUE(Script(Route("a", R"({"json":{"balance":"1"}})") + ","
                       + Route("b", R"({"close":true})") + ","
                       + Route("c", R"({"bodyBase64":"77u/eyJiYWxhbmNlIjoiMyJ9"})")));  // BOM + {"balance":"3"}
    Answer answer;
    ASSERT_EQ(explorer.Balance(WT_ethereum, {"a", "b", "c"}, "", answer.Make()), 0x9000);
    ASSERT_TRUE(answer.Wait());
    // Leaves time for a wrong second completion to arrive. The lock is taken after the pause,
    // because a completion needs the same mutex to be counted.
    std::this_thread::sleep_for(100ms);
    std::lock_guard lock(answer.mutex);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.status, 0x9000);
    ASSERT_EQ(answer.balances.size(), 2u);
    EXPECT_EQ(answer.balances.at("a").words[0], 1u);
    EXPECT_EQ(answer.balances.at("c").words[0], 3u);
}

TEST_F(ExplorerOnServer, UnreadableRepliesAndHttpErrors)
{
    // "a" answers with text that is not JSON and is left out in both passes. "b" answers 404 with
    // a readable balance, so skipHttpErrors alone decides whether it appears.
    ASSERT_TRUE(Script(Route("a", R"({"body":"oops"})") + "," + Route("b", R"({"status":404,"json":{"balance":"2"}})")));
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        explorer.skipHttpErrors = skip;
        // A new Answer for each pass: with a reused one, calls would already be 1 and Wait would
        // return before the second result.
        Answer answer;
        ASSERT_EQ(explorer.Balance(WT_ethereum, {"a", "b"}, "", answer.Make()), 0x9000);
        ASSERT_TRUE(answer.Wait());
        std::lock_guard lock(answer.mutex);
        EXPECT_EQ(answer.status, 0x9000);
        EXPECT_EQ(answer.balances.count("a"), 0u);
        EXPECT_EQ(answer.balances.count("b"), skip ? 0u : 1u);
    }
}

TEST_F(ExplorerOnServer, EmptyListAndRefusedRequestsStillCompleteOnce)
{
    Answer empty;
    // There is no Wait here, so the completion must have run by the time Balance returns.
    EXPECT_EQ(explorer.Balance(WT_ethereum, {}, "", empty.Make()), 0x9000);
    {
        std::lock_guard lock(empty.mutex);
        EXPECT_EQ(empty.calls, 1);
        EXPECT_TRUE(empty.balances.empty());
    }
    // A URL the client refuses counts as answered at once.
    explorer.base = "http://explorer.example";
    Answer refused;
    // Two refused addresses still lead to a single completion, again before Balance returns.
    EXPECT_EQ(explorer.Balance(WT_ethereum, {"a", "b"}, "", refused.Make()), 0x9000);
    std::lock_guard lock(refused.mutex);
    EXPECT_EQ(refused.calls, 1);
    EXPECT_TRUE(refused.balances.empty());
    // An empty log shows that neither the empty list nor the refused URLs led to a request on the
    // local server.
    EXPECT_TRUE(server_->Log().empty());
}
