// The explorer's parallel share of an ERC-20 history of Ethereum: the node
// service's records merged with the explorer's without regard to the case of
// the hashes, a failed explorer ignored, a late one abandoned (its answer
// discarded) after the 30-second bound measured on an injected clock, and a
// stopped history that abandons its explorer. The explorer is a double whose
// answer waits at a gate the test opens; every test opens it and waits until
// the double has answered, so no thread outlives what it touches.

#include "devicelib/webservice/WebServiceQuennic.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "server/ServerTest.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

walletTypeE W(uint32_t t)
{
    return static_cast<walletTypeE>(t);
}

constexpr walletTypeE kErc20 = WT_ethErc20Custom;  // an ERC-20 token of Ethereum

// Shared by the test and the double's call, so it outlives both.
struct Gate {
    std::mutex mutex;
    std::condition_variable cv;
    bool open = false;
    int entered = 0;
    int finished = 0;
    // What the explorer was asked.
    walletTypeE walletType{};
    std::vector<std::string> addresses;
    std::optional<std::string> filter;
    bool sourceGiven = false;

    void Open()
    {
        std::lock_guard lock(mutex);
        open = true;
        cv.notify_all();
    }
    bool WaitFinished(int count)
    {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, 90s, [&] { return finished >= count; });
    }
    int Entered()
    {
        std::lock_guard lock(mutex);
        return entered;
    }
};

// The Etherscan-style explorer: answers its scripted records once the gate
// is open.
class GatedExplorer final : public WebService {
public:
    GatedExplorer(std::shared_ptr<Gate> gate, std::vector<transactionDataS> answer, std::string source,
                  uint16_t status)
        : WebService(9, "explorer", nullptr, {}, {}),
          gate_(std::move(gate)),
          answer_(std::move(answer)),
          source_(std::move(source)),
          status_(status)
    {
    }

    uint16_t Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                          std::vector<transactionDataS>* transactions, const char* filter,
                          std::string* sourceText, size_t* = nullptr) override
    {
        const std::shared_ptr<Gate> gate = gate_;
        const uint16_t status = status_;
        {
            std::unique_lock lock(gate->mutex);
            ++gate->entered;
            gate->walletType = walletType;
            gate->addresses = addresses;
            gate->filter = filter ? std::optional<std::string>(filter) : std::nullopt;
            gate->sourceGiven = sourceText != nullptr;
            gate->cv.wait(lock, [&] { return gate->open; });
        }
        transactions->insert(transactions->end(), answer_.begin(), answer_.end());
        if (sourceText)
            *sourceText = source_;
        std::lock_guard lock(gate->mutex);
        ++gate->finished;
        gate->cv.notify_all();
        return status;
    }
    uint16_t Balance(walletTypeE, const std::vector<std::string>&, const std::string&, BalanceCompletion) override
    {
        return 0x6D00;
    }
    uint16_t UnspentTransactions(walletTypeE, const std::vector<std::string>&, std::vector<unspentOutputS>*, bool,
                                 char*) override
    {
        return 0x6D00;
    }
    uint16_t TransactionDetails(walletTypeE, const std::string&, transactionDataS*, char*) override { return 0x6D00; }
    uint16_t SendTransaction(walletTypeE, uint8_t*, uint64_t, bool) override { return 0x6D00; }

private:
    const std::shared_ptr<Gate> gate_;
    const std::vector<transactionDataS> answer_;
    const std::string source_;
    const uint16_t status_;
};

transactionDataS Record(const std::string& hash)
{
    transactionDataS r;
    r.txId = hash;
    r.status = 1;
    return r;
}

std::vector<std::string> Hashes(const std::vector<transactionDataS>& records)
{
    std::vector<std::string> out;
    for (const transactionDataS& r : records)
        out.push_back(r.txId);
    return out;
}

// A clock that gives the listed nanoseconds, one per reading, and then the
// last one again; it counts its readings.
struct ScriptedClock {
    std::vector<int64_t> values;
    std::shared_ptr<std::atomic<size_t>> reads = std::make_shared<std::atomic<size_t>>(0);

    WebServiceQuennic::SteadyClock Make() const
    {
        return [values = values, reads = reads] {
            const size_t n = reads->fetch_add(1);
            return values[std::min(n, values.size() - 1)];
        };
    }
};

class ExplorerOnServer : public wstest::ServerTest {
protected:
    // The client's real retry waits stay in place here.
    bool ZeroRetryWait() const override { return false; }
    // This suite does not read the client's log.
    HttpLogFunction ClientLog() const override { return nullptr; }
    static bool NodeAnswers(const std::string& reply)
    {
        // The same answer for Ethereum and for a token of Avalanche.
        return server_->Script(R"({"routes":[{"method":"POST","path":"/api-live/blockChain/ETH/getTransactions",)"
                               R"("replies":[)" + reply + R"(]},{"method":"POST",)"
                               R"("path":"/api-live/blockChain/AVAX/getTransactions","replies":[)" + reply + "]}]}");
    }
    std::string Base() const { return server_->Url(""); }

};

std::string EvmElement(const std::string& hash)
{
    return R"({"txHash":")" + hash + R"(","from":"0xa","to":"0xb","gas":"1","gasPrice":"1","nonce":"1",)"
           R"("value":"1","confirmations":"1","time":"1","contractAddress":"0xc0"})";
}

const std::string kNodeReply = R"({"json":{"errorCode":null,"responseBody":[)" + EvmElement("0xAB01") + ","
                               + EvmElement("0xcd02") + R"(],"metadata":{"providedBy":"node-7"}}})";

} // namespace

TEST_F(ExplorerOnServer, MergedWithoutRegardToCase)
{
    ASSERT_TRUE(NodeAnswers(kNodeReply));
    auto gate = std::make_shared<Gate>();
    gate->open = true;
    GatedExplorer explorer(gate,
                           {Record("0xab01"), Record("0xEF03"), Record("0xef03"), Record("0x1204"), Record("0xfeed")},
                           "Etherscan", 0x9000);
    WebServiceQuennic node(nullptr, {nullptr, nullptr, nullptr, &explorer, {}}, Base());

    std::vector<transactionDataS> records = {Record("0XFEED")};
    std::string source;
    ASSERT_EQ(node.Transactions(kErc20, {"0xme", "", "0xyou"}, &records, "0xc0", &source), 0x9000);
    // A hash already in the caller's list, or already taken from the
    // explorer, in any letter case, is not added again.
    EXPECT_EQ(Hashes(records), (std::vector<std::string>{"0XFEED", "0xAB01", "0xcd02", "0xEF03", "0x1204"}));
    EXPECT_EQ(source, "Etherscan");
    ASSERT_TRUE(gate->WaitFinished(1));
    {
        std::lock_guard lock(gate->mutex);
        EXPECT_EQ(gate->walletType, kErc20);
        EXPECT_EQ(gate->addresses, (std::vector<std::string>{"0xme", "", "0xyou"}));
        EXPECT_EQ(gate->filter, std::optional<std::string>("0xc0"));
        EXPECT_TRUE(gate->sourceGiven);
    }
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].body, R"({"address":"0xme,0xyou","contractAddress":"0xc0"})");

    // Only ERC-20 tokens of Ethereum ask the explorer.
    ASSERT_TRUE(server_->Reset());
    for (const uint32_t t : {uint32_t{WT_ethereum}, 0x23007000u}) {
        SCOPED_TRACE(t);
        records.clear();
        EXPECT_EQ(node.Transactions(W(t), {"0xme"}, &records, "0xc0", nullptr), 0x9000);
        EXPECT_EQ(gate->Entered(), 1);
    }
}

TEST_F(ExplorerOnServer, FailedOrEmptyExplorerAnswerChangesNothing)
{
    const struct Case {
        const char* name;
        uint16_t status;
        std::vector<transactionDataS> answer;
    } cases[] = {
        {"explorer failed", 0x6385, {Record("0x9999")}},
        {"explorer has nothing new", 0x9000, {Record("0xab01")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(NodeAnswers(kNodeReply));
        auto gate = std::make_shared<Gate>();
        gate->open = true;
        GatedExplorer explorer(gate, c.answer, "Etherscan", c.status);
        WebServiceQuennic node(nullptr, {nullptr, nullptr, nullptr, &explorer, {}}, Base());
        std::vector<transactionDataS> records;
        std::string source;
        ASSERT_EQ(node.Transactions(kErc20, {"0xme"}, &records, "0xc0", &source), 0x9000);
        EXPECT_EQ(Hashes(records), (std::vector<std::string>{"0xAB01", "0xcd02"}));
        EXPECT_EQ(source, "node-7");
        ASSERT_TRUE(gate->WaitFinished(1));
    }
}

TEST_F(ExplorerOnServer, LateExplorerIsAbandonedAndItsAnswerDiscarded)
{
    ASSERT_TRUE(NodeAnswers(kNodeReply));
    auto gate = std::make_shared<Gate>();
    GatedExplorer explorer(gate, {Record("0x1204")}, "Etherscan", 0x9000);
    WebServiceQuennic node(nullptr, {nullptr, nullptr, nullptr, &explorer, {}}, Base());
    // One second passes at every reading: the explorer "takes 31 seconds".
    ScriptedClock clock;
    for (int64_t s = 0; s <= 40; ++s)
        clock.values.push_back(s * 1'000'000'000);
    node.SetSteadyClock(clock.Make());

    std::vector<transactionDataS> records;
    std::string source;
    ASSERT_EQ(node.Transactions(kErc20, {"0xme"}, &records, "0xc0", &source), 0x9000);
    EXPECT_EQ(Hashes(records), (std::vector<std::string>{"0xAB01", "0xcd02"}));
    EXPECT_EQ(source, "node-7");
    // The start, then one reading per wait step up to the first beyond 30 s.
    EXPECT_EQ(clock.reads->load(), 31u);

    gate->Open();
    ASSERT_TRUE(gate->WaitFinished(1));
    EXPECT_EQ(Hashes(records), (std::vector<std::string>{"0xAB01", "0xcd02"}));
    EXPECT_EQ(source, "node-7");
}

TEST(ExplorerWait, BoundIsThirtySecondsToTheNanosecond)
{
    // An empty list asks the node service nothing but still waits for the
    // explorer: 29 999 999 999 ns after the start it waits on, at
    // 30 000 000 000 ns it stops.
    auto gate = std::make_shared<Gate>();
    GatedExplorer explorer(gate, {Record("0x1204")}, "Etherscan", 0x9000);
    WebServiceQuennic node(nullptr, {nullptr, nullptr, nullptr, &explorer, {}}, "https://127.0.0.1:1");
    ScriptedClock clock{{5, 5 + 29'999'999'999, 5 + 30'000'000'000}};
    node.SetSteadyClock(clock.Make());
    std::vector<transactionDataS> records;
    ASSERT_EQ(node.Transactions(kErc20, {}, &records, nullptr, nullptr), 0x9000);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(clock.reads->load(), 3u);
    gate->Open();
    ASSERT_TRUE(gate->WaitFinished(1));
    EXPECT_TRUE(records.empty());

    // Answered within the bound: merged.
    auto quick = std::make_shared<Gate>();
    quick->open = true;
    GatedExplorer answering(quick, {Record("0x1204")}, "Etherscan", 0x9000);
    WebServiceQuennic second(nullptr, {nullptr, nullptr, nullptr, &answering, {}}, "https://127.0.0.1:1");
    std::string source = "before";
    ASSERT_EQ(second.Transactions(kErc20, {}, &records, nullptr, &source), 0x9000);
    EXPECT_EQ(Hashes(records), std::vector<std::string>{"0x1204"});
    EXPECT_EQ(source, "Etherscan");
    ASSERT_TRUE(quick->WaitFinished(1));
}

TEST_F(ExplorerOnServer, StoppedHistoryAbandonsTheExplorer)
{
    const struct Case {
        const char* name;
        std::vector<std::string> addresses;
        const char* filter;
        std::string reply;
        uint16_t status;
    } cases[] = {
        {"node-service error", {"0xme"}, "0xc0", R"({"json":{"errorCode":3009,"responseBody":null}})", 0x9407},
        {"only empty addresses", {""}, "0xc0", "", 0x6AF0},
        {"no contract", {"0xme"}, nullptr, "", 0x6AF0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server_->Reset());
        if (!c.reply.empty()) {
            ASSERT_TRUE(NodeAnswers(c.reply));
        }
        auto gate = std::make_shared<Gate>();
        GatedExplorer explorer(gate, {Record("0x1204")}, "Etherscan", 0x9000);
        WebServiceQuennic node(nullptr, {nullptr, nullptr, nullptr, &explorer, {}}, Base());
        ScriptedClock clock{{0}};
        node.SetSteadyClock(clock.Make());
        std::vector<transactionDataS> records;
        std::string source = "before";
        EXPECT_EQ(node.Transactions(kErc20, c.addresses, &records, c.filter, &source), c.status);
        // Stopped at once, without waiting for the explorer.
        EXPECT_EQ(clock.reads->load(), 1u);
        gate->Open();
        ASSERT_TRUE(gate->WaitFinished(1));
        EXPECT_TRUE(records.empty());
        EXPECT_EQ(source, "before");
        {
            std::lock_guard lock(gate->mutex);
            EXPECT_EQ(gate->filter, c.filter ? std::optional<std::string>(c.filter) : std::nullopt);
        }
    }
}
