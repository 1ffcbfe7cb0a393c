// The chain-data exports against the local HTTPS test server: the gate, the
// argument checks, the 15-second details cache and the 120-second
// currency-information cache at the edges of their windows (with the
// injected clock), the split of fee ranges and currency information by
// service, every asynchronous request answered exactly once per part even
// when a service refuses at once, token search through the chain's own
// service, and NFT holdings with the size protocol.
//
// The services are pointed at the server as the host does it: the node
// service by its base address, the explorer clients with
// tl_SetWebServiceInfo, custom EVM networks with tl_AddProvider.

#include "ApiTestSupport.h"

#include <atomic>
#include <cstring>
#include <set>

#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "devicelib/webservice/WebServiceQuennic.h"
#include "shared/tools/TSTools.h"

namespace {

using namespace std::chrono_literals;
using apitest::Completion;

using BalanceMap = std::unordered_map<std::string, balanceReply>;
using FeesMap = std::unordered_map<walletTypeE, minMaxFeesS>;
using InfoMap = std::unordered_map<walletTypeE, currencyExtraInfoS>;

// The cast checks nothing, so any number becomes a type, even one with no enumerator. Both
// constants below depend on that.
walletTypeE W(uint32_t code)
{
    return static_cast<walletTypeE>(code);
}

// A fiat code: no service is selected for it.
const walletTypeE kNoService = W(0x1FE0001);
// The last index of the custom EVM family, never handed out in these tests:
// a custom network without a currency object or a service.
const walletTypeE kUnknownNetwork = W(BT_ethereumCustom + 31 * 0x1000);

// Ends in a slash because the tests append the method name, as in getTransactionDetails. The three
// paths after it are complete and are compared with the request log as they stand.
constexpr const char* kBtcPath = "/api-live/blockChain/BTC/";
constexpr const char* kFeesPath = "/api-live/rates/feeRecommendation";
constexpr const char* kInfoPath = "/api-live/rates/CryptoInfoBatch";
constexpr const char* kTokenSearchPath = "/api-live/blockChain/token/search";
// A Base58 block hash of 32 bytes whose first byte is 0x53.
constexpr const char* kBlockhash = "6bK9YrhCdhtChzQca6ugpdZXSwBUZi7pfCph2m4Xu7Rs";

// Replies to one route are used up in order, one per request, which lets a test tell from the
// content which request was answered. Requests beyond the list must still get a good answer: the
// details test scripts three replies and makes four requests. Method, path and replies are pasted
// in without escaping, so each reply has to be valid JSON already.
std::string Route(const std::string& method, const std::string& path, const std::vector<std::string>& replies)
{
    std::string joined;
    // The comma depends on joined being non-empty, not on the position, so the first reply must
    // not be an empty string.
    for (const std::string& reply : replies)
        joined += (joined.empty() ? "" : ",") + reply;
    return R"({"method":")" + method + R"(","path":")" + path + R"(","replies":[)" + joined + "]}";
}

// A node-service answer in its envelope, with the source it names.
std::string NodeReply(const std::string& responseBody, const std::string& source = "node-test")
{
    // The body is inserted unquoted, so it can be an array, an object or null. The source text is
    // what tl_TransactionDetails later copies into the caller's source buffer.
    return R"({"json":{"errorCode":null,"responseBody":)" + responseBody + R"(,"metadata":{"providedBy":")"
           + source + R"("}}})";
}

// Wraps a plain answer, without the node service's errorCode and responseBody envelope. The chain
// services, such as the explorers and RPC nodes, are scripted with it. A reply that needs an HTTP
// status other than success is written out by hand, as for the missing Stellar account.
std::string JsonReply(const std::string& json)
{
    return R"({"json":)" + json + "}";
}

// One transaction of a node-service details answer.
std::string DetailsElement(const std::string& id)
{
    // The service answers with an array even for one transaction. The id matters most here, since
    // the details cache files the record under it; the output address 1Out is read back later to
    // show that a cached record is complete.
    return R"([{"id":")" + id + R"(","time":"1700000000","size":225,"confirmations":3,)"
           R"("inputs":[{"address":"1In","amount":"1000","vOut":1,"type":16}],)"
           R"("outputs":[{"address":"1Out","amount":"900","type":16}]}])";
}

// The name is what the tests look for afterwards. For Cardano the contract text also has to be an
// expanded name with its parts separated by a tilde, or the entry is skipped.
std::string NodeToken(const std::string& contract, const std::string& name)
{
    return R"({"contractAddress":")" + contract + R"(","name":")" + name + R"(","shortName":"T","decimals":8})";
}

// Compares raw bytes, so a stray value in a field that no test names, or in padding, fails as
// well.
bool AllZeroExceptChainId(const currencyExtraInfoS& record, uint64_t chainId)
{
    currencyExtraInfoS expected;
    // memset rather than an initialiser, because initialising the members need not clear the
    // padding bytes that memcmp also looks at.
    std::memset(&expected, 0, sizeof expected);
    expected.evm.chainId = chainId;
    return std::memcmp(&record, &expected, sizeof expected) == 0;
}

// Order and repeats are kept, so comparing the result with an expected list also shows that
// nothing else was requested.
std::vector<std::string> PathsOf(const std::vector<wstest::LoggedRequest>& log)
{
    std::vector<std::string> paths;
    for (const auto& entry : log)
        paths.push_back(entry.path);
    return paths;
}

// ---------------------------------------------------------------------------
// The gate: runs first, before any tl_Init of this process.
// ---------------------------------------------------------------------------

TEST(ChainDataGate, EveryExportAnswers6985BeforeInit)
{
    // Ends the test when something has already started the library, since the answers below would
    // then say nothing about the gate. It holds because googletest runs suites in the order they
    // are registered; shuffling them would break it.
    ASSERT_FALSE(Wallet::Initialised());
    Completion<BalanceMap> balances;
    Completion<FeesMap> fees;
    Completion<InfoMap> info;
    // The arguments from here on are well formed, so a refusal can't be put down to an argument
    // check.
    const std::vector<std::string> addresses = {"a"};
    const std::vector<walletTypeE> types = {WT_bitCoin};
    std::vector<transactionDataS> history;
    transactionDataS record;
    char source[128] = {};
    uint8_t states[1] = {};
    uint64_t count = 0;
    uint8_t exists = 0;
    uint32_t results[1] = {};
    tokenSearchRequestS request{nullptr, "a", nullptr, false};
    std::vector<tokenInfoS> tokens;
    nftBalanceS nfts[1];

    const uint16_t answers[] = {
        tl_WalletBalance(WT_bitCoin, &addresses, nullptr, balances.Function()),
        tl_Transactions(WT_bitCoin, "a", &history, nullptr, nullptr, nullptr),
        tl_TransactionDetails(WT_bitCoin, "aa", &record, source),
        tl_TransactionStatus(WT_bitCoin, "aa", states, 1),
        tl_OutboundTransactionsCount(WT_bitCoin, "a", &count),
        tl_AddressExists(WT_bitCoin, "a", &exists),
        tl_VerifyAddress(WT_bitCoin, "a", results, 1),
        tl_MinMaxFees(&types, fees.Function()),
        tl_CurrencyInfo(&types, info.Function(), true),
        tl_TokenSearch("BNB", &request, &tokens),
        tl_WalletNftBalance(WT_bitCoin, "a", nfts, &count),
    };
    // The index in the message is the position in the list above: 0 is tl_WalletBalance, 10 is
    // tl_WalletNftBalance.
    for (size_t i = 0; i < std::size(answers); ++i)
        EXPECT_EQ(answers[i], EC_CONDITIONS_NOT_SATISFIED) << "export " << i;
    // Counts can't be negative, so a sum of zero means that none of the three completions ran.
    EXPECT_EQ(balances.Count() + fees.Count() + info.Count(), 0u);
}

// ---------------------------------------------------------------------------
// The library started, services on the test server, the clock injected.
// ---------------------------------------------------------------------------

class ChainData : public ::testing::Test {
protected:
    // Runs once for the suite, so service settings, custom networks and cache entries live on from
    // one test to the next. A test has to undo a change that a later one could notice, or set up
    // again what it needs. The server is started first because its address is needed for the node
    // service.
    static void SetUpTestSuite()
    {
        apitest::UseTemporaryDataFolder();
        server_ = apitest::StartTrustedServer();
        ASSERT_NE(server_, nullptr);
        ASSERT_EQ(tl_Init(&apitest::Host::Callback, &host_, 1, 0, 0), 0);
        // The base address has no path of its own, so the node service's requests arrive under the
        // /api-live paths defined at the top.
        Wallet::Instance()->NodeService()->SetBaseAddress(server_->Url(""));
        // The lambda reads now_ at each call, so SetTime takes effect at the library's next look
        // at the clock with nothing to install again.
        Wallet::Instance()->SetWallClock([] { return now_.load(); });
    }
    static void TearDownTestSuite()
    {
        // Waits for completions still queued while the server and the injected clock are both in
        // place. Deleting the server comes last, since Drain needs an address from it.
        Drain();
        Wallet::Instance()->SetWallClock({});
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override
    {
        // If the server did not start, each test fails here instead of dereferencing a null
        // pointer.
        ASSERT_NE(server_, nullptr);
        // Reset empties the request log, so each test counts its requests from zero. The routes
        // survive it: the token search test resets twice and goes on using the routes it scripted
        // before.
        ASSERT_TRUE(server_->Reset());
        // Far from every entry an earlier test left in the caches.
        now_ += 100000;
    }

    // For what the tests need from the class itself, such as ExpandedTypeName or the form of
    // CurrencyInfo with two flags.
    static Wallet& Lib() { return *Wallet::Instance(); }
    // Takes finished routes from Route and sends them as one script. The result goes into
    // ASSERT_TRUE in the tests, so a script that is not accepted ends the test before a library
    // call can give a misleading answer.
    static bool Script(const std::vector<std::string>& routes)
    {
        std::string joined;
        for (const std::string& route : routes)
            joined += (joined.empty() ? "" : ",") + route;
        return server_->Script(R"({"routes":[)" + joined + "]}");
    }
    // Takes absolute seconds. The tests add an offset to a start time read from now_, because
    // SetUp moves the clock before each test. Going backwards is allowed and the details test uses
    // it.
    static void SetTime(int64_t seconds) { now_ = seconds; }

    // Completions run one at a time, in order, on one thread: once this
    // request's completion has run (a refused connection answers at once),
    // a completion queued before it has run too.
    static void Drain()
    {
        // Shared with the callback, which may still run after this function has given up waiting;
        // a local flag would be gone by then.
        auto done = std::make_shared<std::atomic<bool>>(false);
        // Nothing is expected to answer at this address. Only the callback's place in the queue
        // matters, not the reply it is given.
        ASSERT_NE(HttpAsioClient::OpenUrl(
                      server_->ClosedUrl("/drain"), {},
                      [done](const AsioReplyS*) {
                          *done = true;
                          return true;
                      },
                      {}, 5, 0, {}, true),
                  nullptr);
        // A failed ASSERT leaves only Drain; the calling test is marked as failed but carries on
        // with its next line.
        ASSERT_TRUE(apitest::WaitUntil([&] { return done->load(); }, 90s));
    }

    // Points the node service somewhere it cannot go: every call is then
    // refused before a request.
    struct NodeOffline {
        // The address is put back by the destructor, so a test that stops early at an ASSERT still
        // leaves a working node service to the tests after it. While the address is empty, the
        // exports report EC_BAD_CURRENCY for the node's part.
        NodeOffline() { Wallet::Instance()->NodeService()->SetBaseAddress(""); }
        ~NodeOffline() { Wallet::Instance()->NodeService()->SetBaseAddress(server_->Url("")); }
    };

    // Registers a custom EVM network whose explorer and RPC node are both on the test server, and
    // returns the type the library assigned. The network stays registered until tl_RemoveProvider,
    // so the caller has to remove it.
    walletTypeE AddNetwork(const std::string& ticker, int64_t chainId, const std::string& rpcPath)
    {
        const std::string name;
        const std::string source = "test explorer";
        const std::string endpoint = server_->Url("/explorer");
        const std::string apiKey;
        const std::string rpc = server_->Url(rpcPath);
        walletTypeE added = WT_err_walletType;
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        // If the call fails without writing a type, the caller gets WT_err_walletType.
        EXPECT_EQ(tl_AddProvider(WT_ethereum, &ticker, chainId, &name, &source, &endpoint, &apiKey, &rpc, &added),
                  EC_NO_ERROR);
        // The assigned type is the family code plus an index in steps of 0x1000, as in
        // kUnknownNetwork. BaseType has to remove that index again.
        EXPECT_EQ(TSTools::BaseType(added), static_cast<walletTypeE>(BT_ethereumCustom));
        return added;
    }

    // Sets only the RPC address and leaves the explorer empty. Both Solana tests call this
    // themselves, so neither depends on the other having run.
    static void ConfigureSolana()
    {
        const endpointSettingS explorer{};
        const endpointSettingS rpc{server_->Url("/solana"), "solana test", "", ""};
        ASSERT_EQ(tl_SetWebServiceInfo(WT_solana, 0, &explorer, &rpc), EC_NO_ERROR);
    }

    static wstest::TestServer* server_;
    static apitest::Host host_;
    // Atomic because the test thread writes it while the library may read the clock on the thread
    // that runs completions.
    static std::atomic<int64_t> now_;
};

wstest::TestServer* ChainData::server_ = nullptr;
apitest::Host ChainData::host_;
// No test sees this value: SetUp adds 100000 first, so the first test starts at 1700100000. A test
// that ends at its t0 + 5, after storing an entry at t0 + 16, is followed by one that starts at t0
// + 100005, far beyond both the 15 and the 120 seconds.
std::atomic<int64_t> ChainData::now_{1700000000};

// ---------------------------------------------------------------------------
// Arguments and the missing service
// ---------------------------------------------------------------------------

TEST_F(ChainData, ArgumentsAreCheckedBeforeTheServiceIsLookedUp)
{
    Completion<BalanceMap> balances;
    Completion<FeesMap> fees;
    Completion<InfoMap> info;
    const std::vector<std::string> addresses = {"a"};
    std::vector<transactionDataS> history;
    transactionDataS record;
    char source[128] = {};
    uint8_t states[2] = {};
    uint64_t count = 0;
    uint8_t exists = 0;
    uint32_t results[2] = {};
    tokenSearchRequestS request{nullptr, "a", nullptr, false};
    std::vector<tokenInfoS> tokens;
    nftBalanceS nfts[1];
    // With this type both checks would fail in a row that also has a wrong argument. Getting
    // EC_WRONG_PARAMETER_VALUE there, and not EC_REFERENCED_DATA_NOT_FOUND, is what proves the
    // order of the checks.
    const walletTypeE none = kNoService;

    // Each row: an export with one argument wrong, or all right for a type
    // no service serves (0x6A88). None of them may complete.
    struct Row {
        // The calls capture the locals above by reference and run only in the loop below, so those
        // locals have to be declared before the table.
        const char* name;
        std::function<uint16_t()> call;
        uint16_t status;
    } rows[] = {
        {"balance: no address list", [&] { return tl_WalletBalance(none, nullptr, nullptr, balances.Function()); },
         EC_WRONG_PARAMETER_VALUE},
        {"balance: no completion", [&] { return tl_WalletBalance(none, &addresses, nullptr, {}); },
         EC_WRONG_PARAMETER_VALUE},
        {"balance: no service", [&] { return tl_WalletBalance(none, &addresses, nullptr, balances.Function()); },
         EC_REFERENCED_DATA_NOT_FOUND},
        {"history: no addresses", [&] { return tl_Transactions(none, nullptr, &history, nullptr, nullptr, nullptr); },
         EC_WRONG_PARAMETER_VALUE},
        {"history: empty addresses", [&] { return tl_Transactions(none, "", &history, nullptr, nullptr, nullptr); },
         EC_WRONG_PARAMETER_VALUE},
        {"history: no output", [&] { return tl_Transactions(none, "a", nullptr, nullptr, nullptr, nullptr); },
         EC_WRONG_PARAMETER_VALUE},
        {"history: no service", [&] { return tl_Transactions(none, "a", &history, nullptr, nullptr, nullptr); },
         EC_REFERENCED_DATA_NOT_FOUND},
        {"details: no id", [&] { return tl_TransactionDetails(none, nullptr, &record, source); },
         EC_WRONG_PARAMETER_VALUE},
        {"details: no output", [&] { return tl_TransactionDetails(none, "aa", nullptr, source); },
         EC_WRONG_PARAMETER_VALUE},
        {"details: empty id, even with no service", [&] { return tl_TransactionDetails(none, "", &record, source); },
         EC_WRONG_PARAMETER_VALUE},
        {"details: no service", [&] { return tl_TransactionDetails(none, "aa", &record, source); },
         EC_REFERENCED_DATA_NOT_FOUND},
        {"status: no output", [&] { return tl_TransactionStatus(none, "aa", nullptr, 1); }, EC_WRONG_PARAMETER_VALUE},
        {"status: no ids", [&] { return tl_TransactionStatus(none, nullptr, states, 1); }, EC_WRONG_PARAMETER_VALUE},
        {"status: empty ids", [&] { return tl_TransactionStatus(none, "", states, 1); }, EC_WRONG_PARAMETER_VALUE},
        // A negative count would reach the service as four thousand million.
        {"status: negative count", [&] { return tl_TransactionStatus(none, "aa", states, -1); },
         EC_WRONG_PARAMETER_VALUE},
        {"status: count 0 is not checked", [&] { return tl_TransactionStatus(none, "aa", states, 0); },
         EC_REFERENCED_DATA_NOT_FOUND},
        {"nonce: no output", [&] { return tl_OutboundTransactionsCount(none, "a", nullptr); },
         EC_WRONG_PARAMETER_VALUE},
        {"nonce: no address", [&] { return tl_OutboundTransactionsCount(none, nullptr, &count); },
         EC_WRONG_PARAMETER_VALUE},
        {"nonce: empty address", [&] { return tl_OutboundTransactionsCount(none, "", &count); },
         EC_WRONG_PARAMETER_VALUE},
        {"nonce: no service", [&] { return tl_OutboundTransactionsCount(none, "a", &count); },
         EC_REFERENCED_DATA_NOT_FOUND},
        {"exists: no output", [&] { return tl_AddressExists(none, "a", nullptr); }, EC_WRONG_PARAMETER_VALUE},
        {"exists: empty address", [&] { return tl_AddressExists(none, "", &exists); }, EC_WRONG_PARAMETER_VALUE},
        {"exists: no service", [&] { return tl_AddressExists(none, "a", &exists); }, EC_REFERENCED_DATA_NOT_FOUND},
        {"verify: no output", [&] { return tl_VerifyAddress(none, "a", nullptr, 1); }, EC_WRONG_PARAMETER_VALUE},
        {"verify: no addresses", [&] { return tl_VerifyAddress(none, nullptr, results, 1); },
         EC_WRONG_PARAMETER_VALUE},
        {"verify: count 0", [&] { return tl_VerifyAddress(none, "a", results, 0); }, EC_WRONG_PARAMETER_VALUE},
        {"verify: negative count", [&] { return tl_VerifyAddress(none, "a", results, -2); },
         EC_WRONG_PARAMETER_VALUE},
        {"verify: empty addresses", [&] { return tl_VerifyAddress(none, "", results, 1); },
         EC_WRONG_PARAMETER_VALUE},
        {"verify: no service", [&] { return tl_VerifyAddress(none, "a", results, 1); },
         EC_REFERENCED_DATA_NOT_FOUND},
        {"fees: no list", [&] { return tl_MinMaxFees(nullptr, fees.Function()); }, EC_WRONG_PARAMETER_VALUE},
        {"info: no list", [&] { return tl_CurrencyInfo(nullptr, info.Function(), false); },
         EC_WRONG_PARAMETER_VALUE},
        {"tokens: no name", [&] { return tl_TokenSearch(nullptr, &request, &tokens); }, EC_WRONG_PARAMETER_VALUE},
        {"tokens: no request", [&] { return tl_TokenSearch("BNB", nullptr, &tokens); }, EC_WRONG_PARAMETER_VALUE},
        {"tokens: no output", [&] { return tl_TokenSearch("BNB", &request, nullptr); }, EC_WRONG_PARAMETER_VALUE},
        {"nfts: no addresses", [&] { return tl_WalletNftBalance(none, nullptr, nfts, &count); },
         EC_WRONG_PARAMETER_VALUE},
        {"nfts: no count", [&] { return tl_WalletNftBalance(none, "a", nfts, nullptr); }, EC_WRONG_PARAMETER_VALUE},
        {"nfts: no service", [&] { return tl_WalletNftBalance(none, "a", nfts, &count); },
         EC_REFERENCED_DATA_NOT_FOUND},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the row's name says which one it
    // was.
    for (const Row& row : rows)
        EXPECT_EQ(row.call(), row.status) << row.name;
    // A completion started by mistake would run later on another thread, so the queue has to be
    // emptied before the counts mean anything.
    Drain();
    EXPECT_EQ(balances.Count() + fees.Count() + info.Count(), 0u);
    EXPECT_TRUE(server_->Log().empty());
}

// ---------------------------------------------------------------------------
// Transaction details and their cache
// ---------------------------------------------------------------------------

TEST_F(ChainData, DetailsAreKeptForFifteenSecondsUnderTheServicesId)
{
    // The three replies name different sources, so the source text shows which request was
    // answered and whether a request was made at all.
    const std::string path = std::string(kBtcPath) + "getTransactionDetails";
    ASSERT_TRUE(Script({Route("POST", path,
                              {NodeReply(DetailsElement("ab01"), "first source"),
                               NodeReply(DetailsElement("cd02"), "second source"),
                               NodeReply(DetailsElement("ab01"), "third source")})}));
    // The ages below are measured from here: the first record is stored at t0.
    const int64_t t0 = now_;

    transactionDataS record;
    char source[128];
    // Filled with a marker so that a write to the buffer shows. The first call must replace it;
    // the cached call further down must leave it alone.
    std::memset(source, 'Z', sizeof source);
    ASSERT_EQ(tl_TransactionDetails(WT_bitCoin, "ab01", &record, source), EC_NO_ERROR);
    EXPECT_EQ(record.txId, "ab01");
    EXPECT_STREQ(source, "first source");
    ASSERT_EQ(server_->Log(1).size(), 1u);

    // At 15 seconds the entry still answers, without a request, and the
    // source buffer is not written.
    SetTime(t0 + 15);
    // A new record, because the first one already holds ab01 and would pass the checks even if the
    // cache delivered nothing.
    transactionDataS again;
    std::memset(source, 'Z', sizeof source);
    ASSERT_EQ(tl_TransactionDetails(WT_bitCoin, "ab01", &again, source), EC_NO_ERROR);
    EXPECT_EQ(again.txId, "ab01");
    // The outputs have to come back too, not just the id, so the cache must hold the whole record.
    ASSERT_EQ(again.outputs.size(), 1u);
    EXPECT_EQ(again.outputs[0].address, "1Out");
    // Checking the first and the last byte catches both a copied text and a buffer that was
    // cleared.
    EXPECT_EQ(source[0], 'Z');
    EXPECT_EQ(source[127], 'Z');
    EXPECT_EQ(server_->Log().size(), 1u);

    // At 16 seconds the look-up of another id removes the old entry...
    SetTime(t0 + 16);
    // The entry for ab01 is now 16 seconds old, one over the limit. Looking up cd02 can't return
    // it, so its removal shows only in the next step.
    ASSERT_EQ(tl_TransactionDetails(WT_bitCoin, "cd02", &record, source), EC_NO_ERROR);
    EXPECT_EQ(record.txId, "cd02");
    EXPECT_EQ(server_->Log(2).size(), 2u);
    // ...so even with the clock put back to where it would be young again,
    // it is gone: the service is asked.
    SetTime(t0 + 5);
    // Measured from t0 the old entry would be 5 seconds old and would count as valid. Had it
    // merely been passed over at 16 seconds instead of removed, it would answer here and the
    // source would not be the third.
    ASSERT_EQ(tl_TransactionDetails(WT_bitCoin, "ab01", &record, source), EC_NO_ERROR);
    EXPECT_STREQ(source, "third source");
    EXPECT_EQ(server_->Log(3).size(), 3u);

    // The key is the id the service wrote, letter case and all.
    ASSERT_EQ(tl_TransactionDetails(WT_bitCoin, "AB01", &record, source), EC_NO_ERROR);
    // The previous call stored ab01 at this same clock time, so a look-up that ignored case would
    // have found it and left the log at three requests.
    EXPECT_EQ(server_->Log(4).size(), 4u);
}

TEST_F(ChainData, FailedDetailsAreNotKept)
{
    const std::string path = std::string(kBtcPath) + "getTransactionDetails";
    // One reply serves both calls, so the two statuses can be compared directly.
    ASSERT_TRUE(Script({Route("POST", path, {JsonReply(R"({"errorCode":1234,"responseBody":null})")})}));
    transactionDataS record;
    char source[128] = {};
    // The test doesn't fix which status the service's error becomes. It only requires a failure,
    // and the same failure the second time.
    const uint16_t first = tl_TransactionDetails(WT_bitCoin, "ef03", &record, source);
    EXPECT_NE(first, EC_NO_ERROR);
    EXPECT_EQ(tl_TransactionDetails(WT_bitCoin, "ef03", &record, source), first);
    // The clock stands still between the two calls, so a kept failure would have answered the
    // second one. Two requests show that it was not kept.
    EXPECT_EQ(server_->Log(2).size(), 2u);
}

// ---------------------------------------------------------------------------
// Forwarding: lists split and trimmed, counts passed on
// ---------------------------------------------------------------------------

TEST_F(ChainData, TransactionStatusForwardsTheIdsAndTheCount)
{
    // The reply covers only the second of the two ids, and that is deliberate: it shows that
    // states are matched by id and not by position.
    ASSERT_TRUE(Script({Route("POST", std::string(kBtcPath) + "getTransactionStatus",
                              {NodeReply(R"([{"id":"bb","txStatus":"inMempool"}])")})}));
    // The 9 is a marker. Since aa is missing from the reply, its 0 has to be written by the call
    // and not left over.
    uint8_t states[2] = {9, 9};
    ASSERT_EQ(tl_TransactionStatus(WT_bitCoin, " aa , bb ", states, 2), EC_NO_ERROR);
    EXPECT_EQ(states[0], 0);
    EXPECT_EQ(states[1], 2);
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    // The spaces around the ids are gone, and both ids travel in one request separated by a comma.
    EXPECT_EQ(log[0].body, R"({"txHash":"aa,bb"})");

    // A count of 0 is the node service's to judge: it answers that the
    // array is too small for two ids, without a request.
    EXPECT_EQ(tl_TransactionStatus(WT_bitCoin, "aa,bb", states, 0), EC_WRONG_LENGTH);
    EXPECT_EQ(server_->Log().size(), 1u);
}

TEST_F(ChainData, VerifyAddressGivesOneResultPerAddress)
{
    // BlockCypher verifies nothing itself: every address comes back as not
    // verified (3), one result per address of the split list.
    ASSERT_EQ(tl_SelectWebService(WT_dogeCoin, 0), EC_NO_ERROR);
    // Four slots for three addresses: the last one has to keep its 7 even though the count passed
    // in allows writing it.
    uint32_t results[4] = {7, 7, 7, 7};
    EXPECT_EQ(tl_VerifyAddress(WT_dogeCoin, "Da, Db ,Dc", results, 4), EC_NO_ERROR);
    EXPECT_EQ(results[0], 3u);
    EXPECT_EQ(results[1], 3u);
    EXPECT_EQ(results[2], 3u);
    EXPECT_EQ(results[3], 7u);
    // The selection belongs to the library and not to this test, so it is put back for the tests
    // that follow.
    ASSERT_EQ(tl_SetDefaultWebService(WT_dogeCoin), EC_NO_ERROR);
}

TEST_F(ChainData, AccountQueriesOfTheSelectedExplorer)
{
    const endpointSettingS explorer{server_->Url("/horizon"), "horizon test", "", ""};
    const endpointSettingS rpc{};
    ASSERT_EQ(tl_SetWebServiceInfo(WT_stellar, 4, &explorer, &rpc), EC_NO_ERROR);
    // The balance is in whole coins with seven decimals and the library reports the smallest unit:
    // 12.5 times 10000000 is 125000000. The sequence is the last one used, so the next outbound
    // count is 41 + 1 = 42.
    const std::string account = R"({"sequence":"41","balances":[{"asset_type":"native","balance":"12.5000000"}]})";
    ASSERT_TRUE(Script({Route("GET", "/horizon/accounts/GA", {JsonReply(account)}),
                        Route("GET", "/horizon/accounts/GB", {R"({"status":404,"json":{"status":404}})"})}));

    // Set to 7 before each call, so both 1 and 0 must have been written by the export.
    uint8_t exists = 7;
    ASSERT_EQ(tl_AddressExists(WT_stellar, "GA", &exists), EC_NO_ERROR);
    EXPECT_EQ(exists, 1);
    exists = 7;
    // An account the explorer doesn't know is an answer and not a failure: the 404 gives
    // EC_NO_ERROR with exists set to 0.
    ASSERT_EQ(tl_AddressExists(WT_stellar, "GB", &exists), EC_NO_ERROR);
    EXPECT_EQ(exists, 0);

    uint64_t next = 0;
    ASSERT_EQ(tl_OutboundTransactionsCount(WT_stellar, "GA", &next), EC_NO_ERROR);
    EXPECT_EQ(next, 42u);

    // No contract text: the coin. The completion runs once, later.
    Completion<BalanceMap> balances;
    const std::vector<std::string> addresses = {"GA"};
    ASSERT_EQ(tl_WalletBalance(WT_stellar, &addresses, nullptr, balances.Function()), EC_NO_ERROR);
    // Waiting alone would miss a second, unwanted call. Drain lets it arrive, and then the number
    // of calls is checked.
    ASSERT_TRUE(balances.WaitCalls(1));
    Drain();
    const auto calls = balances.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, EC_NO_ERROR);
    ASSERT_EQ(calls[0].second.count("GA"), 1u);
    EXPECT_EQ(calls[0].second.at("GA").basic.balance, 125000000u);
}

// ---------------------------------------------------------------------------
// Fee ranges
// ---------------------------------------------------------------------------

std::string FeeEntry(const char* tag, const char* min)
{
    // Only the minimum varies. It identifies the entry, while the average of 20 and the maximum of
    // 30 are the same for each currency.
    return std::string(R"({"tag":")") + tag + R"(","fees":{"min":")" + min + R"(","avg":"20","max":"30"}})";
}

TEST_F(ChainData, FeeRangesOfBuiltInNetworksComeFromTheNodeInOneCall)
{
    ASSERT_TRUE(Script({Route("POST", kFeesPath,
                              {NodeReply("[" + FeeEntry("BTC", "11") + "," + FeeEntry("LTC", "12") + "]")})}));

    // An empty list asks nothing and answers nothing.
    Completion<FeesMap> nothing;
    const std::vector<walletTypeE> empty;
    // Its completion is counted only after the Drain below, so an answer that came late would be
    // noticed too.
    EXPECT_EQ(tl_MinMaxFees(&empty, nothing.Function()), EC_NO_ERROR);

    Completion<FeesMap> fees;
    // Bitcoin is listed twice. The request must still read BTC,LTC, and the answer must hold two
    // entries, so repeated types are dropped before the service is asked.
    const std::vector<walletTypeE> types = {WT_bitCoin, WT_liteCoin, WT_bitCoin};
    ASSERT_EQ(tl_MinMaxFees(&types, fees.Function()), EC_NO_ERROR);
    ASSERT_TRUE(fees.WaitCalls(1));
    Drain();
    EXPECT_EQ(nothing.Count(), 0u);
    const auto calls = fees.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, EC_NO_ERROR);
    ASSERT_EQ(calls[0].second.size(), 2u);
    EXPECT_EQ(calls[0].second.at(WT_bitCoin).minFee, 11u);
    EXPECT_EQ(calls[0].second.at(WT_liteCoin).minFee, 12u);
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].body, R"({"crypto":"BTC,LTC"})");
}

TEST_F(ChainData, FeeRangesAreAnsweredOnceEvenWhenNothingCanBeAsked)
{
    // The node refuses before a request: that refusal is the answer, and
    // the completion never runs.
    {
        // Lives only for this block, so the node service has its address back for the second half
        // of the test.
        NodeOffline offline;
        Completion<FeesMap> fees;
        const std::vector<walletTypeE> types = {WT_bitCoin};
        // The node's part is the only part of this request, so its refusal can be returned
        // directly. When other parts go ahead, the export returns EC_NO_ERROR and the refusal
        // reaches the completion, as the test with custom networks shows.
        EXPECT_EQ(tl_MinMaxFees(&types, fees.Function()), EC_BAD_CURRENCY);
        Drain();
        EXPECT_EQ(fees.Count(), 0u);
    }
    // A custom network that has no service is skipped; with nothing left
    // to ask, the request is still answered, empty, once and at once.
    Completion<FeesMap> fees;
    const std::vector<walletTypeE> types = {kUnknownNetwork};
    EXPECT_EQ(tl_MinMaxFees(&types, fees.Function()), EC_NO_ERROR);
    // Checked before Drain, so the completion must have run inside the export. The check after
    // Drain then rules out a second call.
    ASSERT_EQ(fees.Count(), 1u);
    Drain();
    const auto calls = fees.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, EC_NO_ERROR);
    EXPECT_TRUE(calls[0].second.empty());
    EXPECT_TRUE(server_->Log().empty());
}

TEST_F(ChainData, FeeRangesOfCustomNetworksComeOnePerNetwork)
{
    const walletTypeE first = AddNetwork("AAA", 7001, "/rpc-a");
    const walletTypeE second = AddNetwork("BBB", 7002, "/rpc-b");
    // The RPC nodes give the gas price in hexadecimal: 0x3b9aca00 is 1000000000. The library takes
    // it as the minimum fee, and the maximum expected below, 4000000000, is four times that.
    ASSERT_TRUE(Script({
        Route("POST", "/rpc-a", {JsonReply(R"({"jsonrpc":"2.0","id":1,"result":"0x3b9aca00"})")}),
        Route("POST", "/rpc-b", {JsonReply(R"({"jsonrpc":"2.0","id":1,"result":"0x2"})")}),
        Route("POST", kFeesPath,
              {NodeReply("[" + FeeEntry("BTC", "11") + "," + FeeEntry("LTC", "12") + "," + FeeEntry("ETH", "13")
                         + "]")}),
    }));

    // Two custom networks and three built-in ones: three completions, each
    // with its own networks only.
    const std::vector<walletTypeE> types = {first, WT_bitCoin, second, WT_liteCoin, WT_ethereum, first};
    // The first network appears at both ends of the list and still gets a single completion, and
    // the built-in ones between them are gathered into one.
    Completion<FeesMap> fees;
    ASSERT_EQ(tl_MinMaxFees(&types, fees.Function()), EC_NO_ERROR);
    ASSERT_TRUE(fees.WaitCalls(3));
    Drain();
    // The three completions come from different services and may arrive in any order, so they are
    // filed by the set of networks they cover.
    std::map<std::set<walletTypeE>, minMaxFeesS> byKeys;
    for (const auto& [status, map] : fees.Calls()) {
        EXPECT_EQ(status, EC_NO_ERROR);
        std::set<walletTypeE> keys;
        for (const auto& entry : map)
            keys.insert(entry.first);
        // Must come before the next line, because an empty map has no first entry to read.
        ASSERT_FALSE(keys.empty());
        // Keeps one fee record per completion. That is enough for the custom networks, which come
        // alone; for the built-in group only the set of keys is checked.
        byKeys[keys] = map.begin()->second;
    }
    // Both numbers are needed. Two completions for the same networks would fall on one key and
    // leave byKeys looking right, while the count would give them away.
    ASSERT_EQ(fees.Count(), 3u);
    ASSERT_EQ(byKeys.size(), 3u);
    ASSERT_EQ(byKeys.count({first}), 1u);
    EXPECT_EQ(byKeys.at({first}).minFee, 1000000000u);
    EXPECT_EQ(byKeys.at({first}).maxFee, 4000000000u);
    ASSERT_EQ(byKeys.count({second}), 1u);
    EXPECT_EQ(byKeys.at({second}).minFee, 2u);
    EXPECT_EQ(byKeys.count({WT_bitCoin, WT_liteCoin, WT_ethereum}), 1u);

    // The node refuses at once while the networks' own services go ahead:
    // the node's part is answered with its refusal, each part exactly once.
    {
        NodeOffline offline;
        Completion<FeesMap> mixed;
        ASSERT_EQ(tl_MinMaxFees(&types, mixed.Function()), EC_NO_ERROR);
        ASSERT_TRUE(mixed.WaitCalls(3));
        Drain();
        // A multiset, since the order of arrival is open but the two successes have to be counted
        // separately.
        std::multiset<uint16_t> statuses;
        for (const auto& call : mixed.Calls())
            statuses.insert(call.first);
        EXPECT_EQ(statuses, (std::multiset<uint16_t>{EC_NO_ERROR, EC_NO_ERROR, EC_BAD_CURRENCY}));
    }

    // The networks are held by the library and would otherwise stay registered for the rest of the
    // run.
    EXPECT_EQ(tl_RemoveProvider(second), EC_NO_ERROR);
    EXPECT_EQ(tl_RemoveProvider(first), EC_NO_ERROR);
}

// ---------------------------------------------------------------------------
// Currency information
// ---------------------------------------------------------------------------

TEST_F(ChainData, CurrencyInfoIsKeptFor120Seconds)
{
    // This one reply answers every request here, so each answer carries an entry that wasn't asked
    // for. The checks below show that such extras are neither handed to the caller nor kept.
    ASSERT_TRUE(Script({Route("POST", kInfoPath,
                              {NodeReply(R"([{"currency":"BTC","baseFee":"7"},{"currency":"LTC","baseFee":"8"}])")})}));
    const int64_t t0 = now_;
    const std::vector<walletTypeE> btc = {WT_bitCoin};

    Completion<InfoMap> first;
    ASSERT_EQ(tl_CurrencyInfo(&btc, first.Function(), false), EC_NO_ERROR);
    ASSERT_TRUE(first.WaitCalls(1));
    EXPECT_EQ(first.Calls()[0].second.at(WT_bitCoin).baseFee, 7u);
    ASSERT_EQ(server_->Log(1).size(), 1u);

    // At 120 seconds the cached part answers before the export returns; the
    // rest is asked for, alone.
    SetTime(t0 + 120);
    Completion<InfoMap> second;
    // Bitcoin was stored at t0 and is exactly 120 seconds old, which still counts as young.
    // Litecoin came along in the first reply but wasn't asked for then, so it has to be fetched
    // now.
    const std::vector<walletTypeE> both = {WT_bitCoin, WT_liteCoin};
    ASSERT_EQ(tl_CurrencyInfo(&both, second.Function(), false), EC_NO_ERROR);
    {
        const auto calls = second.Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].first, EC_NO_ERROR);
        ASSERT_EQ(calls[0].second.size(), 1u);
        EXPECT_EQ(calls[0].second.at(WT_bitCoin).baseFee, 7u);
    }
    ASSERT_TRUE(second.WaitCalls(2));
    Drain();
    {
        const auto calls = second.Calls();
        ASSERT_EQ(calls.size(), 2u);
        // The reply held Bitcoin as well, but the completion gets only Litecoin, the part this
        // request was waiting for.
        ASSERT_EQ(calls[1].second.size(), 1u);
        EXPECT_EQ(calls[1].second.at(WT_liteCoin).baseFee, 8u);
    }
    auto log = server_->Log(2);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].body, R"({"crypto":"LTC"})");

    // At 121 seconds Bitcoin is stale and fetched again.
    SetTime(t0 + 121);
    // The Litecoin answer at 120 seconds also carried Bitcoin. Had that renewed the entry, it
    // would be one second old here and no third request would follow.
    Completion<InfoMap> third;
    ASSERT_EQ(tl_CurrencyInfo(&btc, third.Function(), false), EC_NO_ERROR);
    // A stale entry is not handed out first and corrected later; nothing arrives until the service
    // has answered.
    EXPECT_EQ(third.Count(), 0u);
    ASSERT_TRUE(third.WaitCalls(1));
    log = server_->Log(3);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2].body, R"({"crypto":"BTC"})");
}

TEST_F(ChainData, CurrencyInfoOfEvmNetworksCarriesTheirChainIds)
{
    // The reply has no chain id, so the 137 found in the Polygon record must have been added by
    // the library.
    ASSERT_TRUE(Script({Route("POST", kInfoPath, {NodeReply(R"([{"currency":"MATIC","baseFee":"30"}])")})}));

    // Asked to answer EVM networks locally: Ethereum, chain id 1, every
    // other byte zero, before the export returns.
    Completion<InfoMap> local;
    const std::vector<walletTypeE> ethereum = {WT_ethereum};
    // The last argument asks for EVM networks to be answered without the node. The result is read
    // without waiting, so it must be there when the export returns.
    ASSERT_EQ(tl_CurrencyInfo(&ethereum, local.Function(), true), EC_NO_ERROR);
    {
        const auto calls = local.Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].first, EC_NO_ERROR);
        ASSERT_EQ(calls[0].second.count(WT_ethereum), 1u);
        EXPECT_TRUE(AllZeroExceptChainId(calls[0].second.at(WT_ethereum), 1));
    }

    // From the node service, the chain id is the currency object's.
    Completion<InfoMap> node;
    const std::vector<walletTypeE> polygon = {WT_polygon};
    // Polygon is an EVM network too, but with the last argument false it goes to the node service.
    ASSERT_EQ(tl_CurrencyInfo(&polygon, node.Function(), false), EC_NO_ERROR);
    ASSERT_TRUE(node.WaitCalls(1));
    Drain();
    {
        const auto calls = node.Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].second.at(WT_polygon).baseFee, 30u);
        EXPECT_EQ(calls[0].second.at(WT_polygon).evm.chainId, 137u);
    }
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u) << "Ethereum was answered locally";
    EXPECT_EQ(log[0].body, R"({"crypto":"MATIC"})");
}

TEST_F(ChainData, CurrencyInfoOfCustomNetworksIsAlwaysLocal)
{
    // The ticker CCC plays no part in the expanded name checked next; the name is built from the
    // chain id.
    const walletTypeE custom = AddNetwork("CCC", 4242, "/rpc-c");
    EXPECT_EQ(Lib().ExpandedTypeName(custom), "ETHCUSTOM_4242");
    EXPECT_EQ(Lib().ExpandedTypeName(WT_bitCoin), "BTC");

    Completion<InfoMap> info;
    const std::vector<walletTypeE> types = {custom};
    // The last argument is false and the answer is still local, unlike Polygon's in the test
    // above. No route is scripted, since no request may be made.
    ASSERT_EQ(tl_CurrencyInfo(&types, info.Function(), false), EC_NO_ERROR);
    {
        const auto calls = info.Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_TRUE(AllZeroExceptChainId(calls[0].second.at(custom), 4242));
    }

    // Removing the network forgets its entry: what is asked afterwards has
    // no currency object and no answer, but the request is still answered
    // (empty), once, at once.
    ASSERT_EQ(tl_RemoveProvider(custom), EC_NO_ERROR);
    // A type whose network was just removed and one that was never assigned must behave alike. A
    // leftover entry for the removed network would show as a map that isn't empty.
    for (const walletTypeE type : {custom, kUnknownNetwork}) {
        Completion<InfoMap> gone;
        const std::vector<walletTypeE> one = {type};
        ASSERT_EQ(tl_CurrencyInfo(&one, gone.Function(), false), EC_NO_ERROR);
        const auto calls = gone.Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].first, EC_NO_ERROR);
        EXPECT_TRUE(calls[0].second.empty());
    }
    Drain();
    // Covers both halves of the test: neither the live network nor the unknown types caused a
    // request.
    EXPECT_TRUE(server_->Log().empty());
}

TEST_F(ChainData, CurrencyInfoIsAnsweredWhenTheNodeRefusesAtOnce)
{
    NodeOffline offline;
    Completion<InfoMap> info;
    const std::vector<walletTypeE> types = {WT_bitCoin, WT_ethereum};
    // The export reports success because Ethereum's part could be answered. The refusal for
    // Bitcoin therefore has to come through the completion, as a second call with an empty map.
    ASSERT_EQ(tl_CurrencyInfo(&types, info.Function(), true), EC_NO_ERROR);
    Drain();
    const auto calls = info.Calls();
    ASSERT_EQ(calls.size(), 2u) << "the local part, then the node's refusal";
    EXPECT_EQ(calls[0].first, EC_NO_ERROR);
    EXPECT_EQ(calls[0].second.count(WT_ethereum), 1u);
    EXPECT_EQ(calls[1].first, EC_BAD_CURRENCY);
    EXPECT_TRUE(calls[1].second.empty());
}

TEST_F(ChainData, FreshSolanaInfoComesFromTheSolanaNodeAndIsNotKept)
{
    ConfigureSolana();
    const std::string blockhash = R"({"jsonrpc":"2.0","id":1,"result":{"context":{"slot":1},"value":{"blockhash":")"
                                  + std::string(kBlockhash) + R"(","lastValidBlockHeight":9}}})";
    ASSERT_TRUE(Script({Route("POST", "/solana", {JsonReply(blockhash)})}));

    Completion<InfoMap> fresh;
    // Called on the class because the export has only one flag, while this look-up needs two.
    ASSERT_EQ(Lib().CurrencyInfo({WT_solana}, fresh.Function(), true, false), EC_NO_ERROR);
    ASSERT_TRUE(fresh.WaitCalls(1));
    {
        const auto calls = fresh.Calls();
        EXPECT_EQ(calls[0].first, EC_NO_ERROR);
        // The record holds the decoded bytes of the hash and not its Base58 text, so the first
        // byte must be 0x53.
        EXPECT_EQ(calls[0].second.at(WT_solana).headBlockId[0], 0x53);
    }
    auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].path, "/solana");
    EXPECT_NE(log[0].body.find("getLatestBlockhash"), std::string::npos);

    // Nothing was kept: a cached look-up has nothing to answer at once.
    Completion<InfoMap> later;
    const std::vector<walletTypeE> solana = {WT_solana};
    // The clock hasn't moved, so an entry kept by the fresh look-up would be 0 seconds old and
    // would answer before the export returns. The count of 0 on the next line rules that out.
    ASSERT_EQ(tl_CurrencyInfo(&solana, later.Function(), false), EC_NO_ERROR);
    EXPECT_EQ(later.Count(), 0u);
    ASSERT_TRUE(later.WaitCalls(1));
    Drain();
    // Neither the status nor the content is checked, only that the request is answered once.
    EXPECT_EQ(later.Count(), 1u);
}

// ---------------------------------------------------------------------------
// Token search
// ---------------------------------------------------------------------------

std::string BnbAccount(const std::string& balances)
{
    // Contains the account number, address and sequence next to the balances. The answer for
    // bnb1dave lacks them, and that is the failing case.
    return JsonReply(R"({"account_number":1,"address":"bnb1","balances":[)" + balances + R"(],"sequence":5})");
}

std::string BnbCoin(const std::string& symbol)
{
    return R"({"free":"1.00000000","frozen":"0.00000000","locked":"0.00000000","symbol":")" + symbol + R"("})";
}

TEST_F(ChainData, TokenSearchOnBnbAsksTheChainThenTheNode)
{
    const endpointSettingS explorer{server_->Url("/api/v1"), "bnb test", "", ""};
    const endpointSettingS rpc{};
    ASSERT_EQ(tl_SetWebServiceInfo(WT_bnb, 5, &explorer, &rpc), EC_NO_ERROR);
    // The export takes the chain by name, so the name comes from the library's own function, and
    // the next line makes sure it is the one used in the expected request bodies.
    const std::string typeName = TSTools::WalletExpandedTypeFromType(WT_bnb, "");
    ASSERT_EQ(typeName, "BNB");
    ASSERT_TRUE(Script({
        Route("GET", "/api/v1/account/bnb1alice", {BnbAccount(BnbCoin("BNB") + "," + BnbCoin("AAA-111"))}),
        Route("GET", "/api/v1/account/bnb1bob", {BnbAccount(BnbCoin("BBB-222"))}),
        Route("GET", "/api/v1/account/bnb1carol", {BnbAccount(BnbCoin("BNB"))}),
        Route("GET", "/api/v1/account/bnb1dave", {JsonReply(R"({"balances":[]})")}),
        Route("POST", kTokenSearchPath,
              {NodeReply("[" + NodeToken("AAA-111", "Token A") + "," + NodeToken("BBB-222", "Token B") + "]")}),
    }));

    // Picks the node's token searches out of the log, where they are mixed with the account
    // requests to the chain. It reads the current log at each call, so the result starts anew
    // after a Reset.
    auto nodeBodies = [] {
        std::vector<std::string> bodies;
        for (const auto& entry : server_->Log())
            if (entry.path == kTokenSearchPath)
                bodies.push_back(entry.body);
        return bodies;
    };

    // With owners: the chain names the tokens, the node describes them.
    tokenSearchRequestS owners{nullptr, "bnb1alice,bnb1bob", nullptr, true};
    std::vector<tokenInfoS> tokens;
    ASSERT_EQ(tl_TokenSearch(typeName.c_str(), &owners, &tokens), EC_NO_ERROR);
    std::set<std::string> described;
    // Only tokens with a name count as described, and they are compared as a set, so neither their
    // order nor nameless entries in the output matter.
    for (const tokenInfoS& token : tokens)
        if (!token.name.empty())
            described.insert(token.name);
    EXPECT_EQ(described, (std::set<std::string>{"Token A", "Token B"}));
    std::vector<std::string> bodies = nodeBodies();
    ASSERT_EQ(bodies.size(), 1u);
    // The owners are not passed to the node. Their holdings are, in the order of the owners:
    // AAA-111 from bnb1alice and BBB-222 from bnb1bob. The BNB entry of bnb1alice is left out, as
    // it is the coin itself and not a token.
    EXPECT_EQ(bodies[0], R"({"type":"BNB","contractAddress":"AAA-111,BBB-222","signedBlob":true})");
    EXPECT_EQ(PathsOf(server_->Log()).front(), "/api/v1/account/bnb1alice");

    // Without an owner only the node is asked.
    ASSERT_TRUE(server_->Reset());
    // No script follows the Reset, so the routes from the start of the test are still the ones
    // answering.
    tokenSearchRequestS byName{nullptr, nullptr, "Tok", false};
    // Emptied so that the size checked below counts the results of this search alone.
    tokens.clear();
    ASSERT_EQ(tl_TokenSearch(typeName.c_str(), &byName, &tokens), EC_NO_ERROR);
    EXPECT_EQ(tokens.size(), 2u);
    EXPECT_EQ(PathsOf(server_->Log()), (std::vector<std::string>{kTokenSearchPath}));
    // Fields that are null and a flag that is false are left out of the request, as the first
    // search shows by contrast with its signedBlob.
    EXPECT_EQ(nodeBodies()[0], R"({"type":"BNB","nameContains":"Tok"})");

    // An owner of no token: nothing to describe, and the node is not asked
    // (a search without contract and owner would list every token).
    ASSERT_TRUE(server_->Reset());
    // This account holds only the coin, so after leaving that out no contract remains. The result
    // is a success with an empty list, not an error.
    tokenSearchRequestS poor{nullptr, "bnb1carol", nullptr, false};
    tokens.clear();
    ASSERT_EQ(tl_TokenSearch(typeName.c_str(), &poor, &tokens), EC_NO_ERROR);
    EXPECT_TRUE(tokens.empty());
    EXPECT_TRUE(nodeBodies().empty());

    // The chain's failure is the answer.
    tokenSearchRequestS broken{nullptr, "bnb1dave", nullptr, false};
    EXPECT_EQ(tl_TokenSearch(typeName.c_str(), &broken, &tokens), EC_RECORD_NOT_FOUND);
    // The log hasn't been reset since the previous search, so this covers both: neither reached
    // the node.
    EXPECT_TRUE(nodeBodies().empty());
}

// ---------------------------------------------------------------------------
// NFT holdings
// ---------------------------------------------------------------------------

std::string SolanaTokenAccount(const std::string& mint)
{
    // An amount of 1 with 0 decimals is a single indivisible piece, the form in which an NFT is
    // held. The mint has to differ between accounts, since the test uses it to check the order of
    // the records.
    return R"({"pubkey":"acct)" + mint + R"(","account":{"data":{"parsed":{"info":{"mint":")" + mint
           + R"(","owner":"Owner1","tokenAmount":{"amount":"1","decimals":0}}}}}})";
}

TEST_F(ChainData, NftHoldingsOfSolanaFollowTheSizeProtocol)
{
    ConfigureSolana();
    const std::string accounts = R"({"jsonrpc":"2.0","id":1,"result":{"context":{"slot":1},"value":[)"
                                 + SolanaTokenAccount("Mint1") + "," + SolanaTokenAccount("Mint2") + ","
                                 + SolanaTokenAccount("Mint3") + "]}}";
    ASSERT_TRUE(Script({Route("POST", "/solana", {JsonReply(accounts)})}));

    // The count goes both ways: on the way in it is the room in the array, on the way out the
    // number of records. With room for 0, the call fails and reports the 3 it needs.
    uint64_t count = 0;
    EXPECT_EQ(tl_WalletNftBalance(WT_solana, "Owner1", nullptr, &count), EC_WRONG_LENGTH);
    EXPECT_EQ(count, 3u);

    // Room for them, but no array: nothing is written anywhere.
    count = 3;
    // The size check passes now, so this status comes from the missing array. Together with the
    // call above it shows that a null array is accepted only for asking the size.
    EXPECT_EQ(tl_WalletNftBalance(WT_solana, "Owner1", nullptr, &count), EC_WRONG_PARAMETER_VALUE);

    // One record more than the count passed in, as a guard behind the three that may be written.
    nftBalanceS nfts[4];
    // The fill makes both results visible: zero bytes inside the three records must have been
    // written, and the fourth must keep its 0x5A.
    std::memset(nfts, 0x5A, sizeof nfts);
    count = 3;
    ASSERT_EQ(tl_WalletNftBalance(WT_solana, "Owner1", nfts, &count), EC_NO_ERROR);
    ASSERT_EQ(count, 3u);
    const char* mints[] = {"Mint1", "Mint2", "Mint3"};
    for (size_t i = 0; i < 3; ++i) {
        // The contract field receives the mint. The owner field is UNKNOWN although each account
        // in the reply names Owner1.
        EXPECT_STREQ(nfts[i].solana.contract, mints[i]);
        EXPECT_STREQ(nfts[i].solana.owner, "UNKNOWN");
        EXPECT_EQ(nfts[i].solana.unused[0], 0) << "records are built zeroed";
    }
    EXPECT_EQ(static_cast<uint8_t>(nfts[3].solana.owner[0]), 0x5A) << "nothing past the records";
    EXPECT_NE(server_->Log(1).front().body.find("getTokenAccountsByOwner"), std::string::npos);
}

TEST_F(ChainData, NftHoldingsOfCardanoSkipTokensThatAreNoExpandedName)
{
    // At 200 characters, both texts are longer than the fields they go into, so each has to be
    // cut.
    const std::string longName(200, 'n');
    const std::string longAsset(200, 'a');
    // The last part of the expanded name becomes the contract: ADA~NATIVE~abcd gives abcd. The
    // middle entry has no such parts and sits between two good ones, so skipping it must not leave
    // a gap.
    ASSERT_TRUE(Script({Route("POST", kTokenSearchPath,
                              {NodeReply("[" + NodeToken("ADA~NATIVENFT~" + longAsset, longName) + ","
                                         + NodeToken("not an expanded name", "skipped") + ","
                                         + NodeToken("ADA~NATIVE~abcd", "Second") + "]")})}));
    nftBalanceS nfts[3];
    uint64_t count = 3;
    ASSERT_EQ(tl_WalletNftBalance(WT_cardano, "addr1q", nfts, &count), EC_NO_ERROR);
    // Room for 3 went in and 2 comes back, so the count reports the records written and not the
    // tokens received. The entry named Second moves up to index 1.
    ASSERT_EQ(count, 2u);
    // Each text is cut to its field with room for the terminating zero.
    EXPECT_EQ(std::string(nfts[0].cardano.contract), longAsset.substr(0, 159));
    // The token's name goes into the owner field. The two fields have different limits, 159
    // characters for the contract and 128 here, each followed by the zero.
    EXPECT_EQ(std::string(nfts[0].cardano.owner), longName.substr(0, 128));
    EXPECT_STREQ(nfts[1].cardano.contract, "abcd");
    EXPECT_STREQ(nfts[1].cardano.owner, "Second");
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    // Cardano holdings come from the node's token search, with the owner passed as address, and
    // not from a chain service as for Solana.
    EXPECT_EQ(log[0].body, R"({"type":"ADA","address":"addr1q"})");
}

} // namespace
