// The WebService base: endpoint settings with the owner's defaults, the
// answers of unsupported operations, and a small concrete service that reads
// its endpoint from the settings and talks to the local HTTPS test server.

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <array>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "devicelib/webservice/WebService.h"
#include "devicelib/webservice/tests/server/TestServer.h"
#include "shared/tools/TSTools.h"

namespace {

// The providers' built-in tables, as far as these tests need them.
class FakeOwner final : public WebServiceOwner {
public:
    // The two tables are public so that a test can fill or change them directly. The service under
    // test holds a pointer to this object, so a default added after its construction is still seen
    // by a later SetEndpointSettings.
    std::unordered_map<walletTypeE, endpointSettingS> explorer;
    std::unordered_map<walletTypeE, endpointSettingS> rpc;

    // Looks up the exact type in the table chosen by the flag and returns a copy. It uses find
    // because operator[] would create an empty setting for an unknown type, and that would then
    // pass for a default.
    std::optional<endpointSettingS> DefaultEndpointSetting(walletTypeE walletType, bool isRpc) override
    {
        const auto& table = isRpc ? rpc : explorer;
        auto it = table.find(walletType);
        if (it == table.end())
            return std::nullopt;
        return it->second;
    }
    std::string TransferOutAddress(walletTypeE, const std::string&) override { return {}; }
};

// The operations every service must implement, answered without a request.
class StubService : public WebService {
public:
    using WebService::WebService;
    // Reports the refusal by its status alone and drops the completion without calling it.
    uint16_t Balance(walletTypeE, const std::vector<std::string>&, const std::string&, BalanceCompletion) override
    {
        return EC_INS_NOT_SUPPORTED;
    }
    uint16_t UnspentTransactions(walletTypeE, const std::vector<std::string>&, std::vector<unspentOutputS>*, bool,
                                 char*) override
    {
        return EC_INS_NOT_SUPPORTED;
    }
    uint16_t Transactions(walletTypeE, const std::vector<std::string>&, std::vector<transactionDataS>*, const char*,
                          std::string*, size_t* = nullptr) override
    {
        return EC_INS_NOT_SUPPORTED;
    }
    uint16_t TransactionDetails(walletTypeE, const std::string&, transactionDataS*, char*) override
    {
        return EC_INS_NOT_SUPPORTED;
    }
    uint16_t SendTransaction(walletTypeE, uint8_t*, uint64_t, bool) override { return EC_INS_NOT_SUPPORTED; }
};

// All four parts are strings, so the compiler does not notice two of them exchanged. The order is
// URL, provider name, key, chain id.
endpointSettingS Setting(std::string url, std::string provider, std::string key, std::string chain)
{
    return endpointSettingS{std::move(url), std::move(provider), std::move(key), std::move(chain)};
}

// Gives the tests three situations: Bitcoin has a default for the explorer set only, Ethereum has
// a different one in each set, and types such as Dash have none.
class Settings : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner.explorer[WT_bitCoin] = Setting("https://btc.explorer.test/api", "BtcExplorer", "btc-default-key", "");
        owner.explorer[WT_ethereum] = Setting("https://eth.explorer.test/api", "EthExplorer", "eth-default-key", "1");
        owner.rpc[WT_ethereum] = Setting("https://eth.rpc.test", "EthNode", "", "1");
    }

    // The service gets the address of the fixture's owner, which lives until the test body is over
    // and its local services are gone. Without arguments it starts with no settings at all.
    std::unique_ptr<StubService> Make(const WebService::EndpointSettingsMap& explorer = {},
                                      const WebService::EndpointSettingsMap& rpc = {})
    {
        return std::make_unique<StubService>(5, "Stub", &owner, explorer, rpc);
    }

    FakeOwner owner;
};

// ---------------------------------------------------------------------------
// Endpoint settings
// ---------------------------------------------------------------------------

TEST_F(Settings, ConstructorStoresBothMapsAndServesTheirTypes)
{
    // Bitcoin is given exactly as the owner's default, Ethereum with a node of its own. The two
    // maps hold different types, so the supported types below must be the union of both.
    auto service = Make({{WT_bitCoin, owner.explorer[WT_bitCoin]}},
                        {{WT_ethereum, Setting("https://my.node.test", "Mine", "", "1")}});
    EXPECT_EQ(service->ServiceId(), 5);
    EXPECT_EQ(service->DisplayName(), "Stub");
    EXPECT_EQ(service->SupportedTypes(), (std::set<walletTypeE>{WT_bitCoin, WT_ethereum}));
    EXPECT_EQ(service->EndpointSetting(0x80, WT_bitCoin, true), "https://btc.explorer.test/api");
    EXPECT_EQ(service->EndpointSetting(0x00, WT_ethereum, true), "https://my.node.test");
    // The owner does have an explorer default for Ethereum, but a default is taken only when a
    // setting with an empty URL is stored, never merely because a setting is absent.
    EXPECT_EQ(service->EndpointSetting(0x80, WT_ethereum, true), "") << "no explorer setting for Ethereum";
    EXPECT_FALSE(service->HasCustomSettings(WT_bitCoin, false)) << "the owner's default is not custom";
    EXPECT_TRUE(service->HasCustomSettings(WT_ethereum, true));
    EXPECT_FALSE(service->HasCustomSettings(WT_ethereum, false));
}

TEST_F(Settings, EmptyUrlTakesTheDefaultAndKeepsTheGivenNameAndChain)
{
    auto service = Make();
    // Only URL and key are filled from the default. The result is the default's URL and key
    // combined with "My label" and "7", and those last two make it differ from the default and
    // count as custom.
    service->SetEndpointSettings({{WT_bitCoin, Setting("", "My label", "", "7")}}, false);
    EXPECT_EQ(service->EndpointSetting(0x80, WT_bitCoin, true), "https://btc.explorer.test/api");
    EXPECT_EQ(service->EndpointSetting(0x81, WT_bitCoin, true), "btc-default-key") << "empty key takes the default";
    EXPECT_EQ(service->EndpointSetting(0x82, WT_bitCoin, true), "My label");
    EXPECT_EQ(service->EndpointSetting(0x83, WT_bitCoin, true), "7");
    EXPECT_TRUE(service->HasCustomSettings(WT_bitCoin, false)) << "name and chain differ from the default";

    // A given key is kept; provider name and chain id are never filled in.
    service->SetEndpointSettings({{WT_ethereum, Setting("", "", "own-key", "")}}, false);
    EXPECT_EQ(service->EndpointSetting(0x80, WT_ethereum, false), "https://eth.explorer.test/api");
    EXPECT_EQ(service->EndpointSetting(0x81, WT_ethereum, false), "own-key");
    EXPECT_EQ(service->EndpointSetting(0x82, WT_ethereum, false), "");
    EXPECT_EQ(service->EndpointSetting(0x83, WT_ethereum, false), "");
}

TEST_F(Settings, EmptyUrlWithoutDefaultRemovesTheSettingButNotTheSets)
{
    auto service = Make();
    // The owner knows no default for Dash in either set, so the next call with an empty URL finds
    // nothing to fall back on.
    service->SetEndpointSettings({{WT_dash, Setting("https://dash.test", "Dash", "", "")}}, false);
    ASSERT_TRUE(service->HasEndpointSettings(WT_dash));
    ASSERT_TRUE(service->HasCustomSettings(WT_dash, false)) << "without a default, any setting differs from empty";

    service->SetEndpointSettings({{WT_dash, Setting("", "Dash", "key", "")}}, false);
    EXPECT_FALSE(service->HasEndpointSettings(WT_dash));
    EXPECT_EQ(service->EndpointSetting(0x80, WT_dash, true), "");
    // Removing a setting does not undo what storing it noted: the type stays supported and keeps
    // its custom mark, although the URL is already empty.
    EXPECT_TRUE(service->SupportedTypes().count(WT_dash));
    EXPECT_TRUE(service->HasCustomSettings(WT_dash, false));
}

TEST_F(Settings, CustomMarkFollowsTheDifferenceFromTheDefault)
{
    const endpointSettingS def = owner.explorer[WT_ethereum];
    // The rows run in order on one service. The third one therefore shows that storing the default
    // again clears a mark set by the second, and the fourth that the comparison happens after the
    // empty key was filled in.
    struct Row {
        const char* why;
        endpointSettingS stored;
        bool custom;
    } rows[] = {
        {"exactly the default", def, false},
        {"only the chain id differs", Setting(def.url, def.providerName, def.apiKey, "137"), true},
        {"back to the default", def, false},
        {"empty key filled from the default", Setting(def.url, def.providerName, "", def.chainId), false},
        {"another URL", Setting("https://other.test", def.providerName, def.apiKey, def.chainId), true},
        {"only the key differs", Setting(def.url, def.providerName, "mine", def.chainId), true},
        {"only the name differs", Setting(def.url, "Mine", def.apiKey, def.chainId), true},
    };
    auto service = Make();
    for (const Row& row : rows) {
        service->SetEndpointSettings({{WT_ethereum, row.stored}}, false);
        EXPECT_EQ(service->HasCustomSettings(WT_ethereum, false), row.custom) << row.why;
        // The changes go to the explorer set, and the marks of the two sets are kept separately,
        // so the RPC mark must stay unset through all the rows.
        EXPECT_FALSE(service->HasCustomSettings(WT_ethereum, true)) << row.why << ": the RPC set is apart";
    }
}

TEST_F(Settings, ParentOrOwnSettingByFlag)
{
    // Ethereum and its token each have an RPC setting, while BNB Smart Chain has one for the
    // network only. The pair shows how the flag decides, and the single one shows the fallback.
    auto service = Make({}, {{WT_ethereum, Setting("https://rpc.eth.test", "", "", "")},
                             {WT_ethErc20Custom, Setting("https://rpc.token.test", "", "", "")},
                             {WT_bsc, Setting("https://rpc.bsc.test", "", "", "")}});
    // With true the token's network is asked even though the token has an entry; with false the
    // token's own entry comes first.
    EXPECT_EQ(service->EndpointSetting(0, WT_ethErc20Custom, true), "https://rpc.eth.test");
    EXPECT_EQ(service->EndpointSetting(0, WT_ethErc20Custom, false), "https://rpc.token.test");
    // A token without an entry of its own falls back to its network either way.
    EXPECT_EQ(service->EndpointSetting(0, WT_bscErc20Custom, false), "https://rpc.bsc.test");
    EXPECT_EQ(service->EndpointSetting(0, WT_bscErc20Custom, true), "https://rpc.bsc.test");
    // The exact type is what HasEndpointSettings looks up.
    EXPECT_TRUE(service->HasEndpointSettings(WT_ethErc20Custom));
    // Unlike EndpointSetting, this lookup has no fallback: the token can obtain a URL from its
    // network and still count as having no setting of its own.
    EXPECT_FALSE(service->HasEndpointSettings(WT_bscErc20Custom));
    EXPECT_TRUE(service->HasEndpointSettings(WT_bsc));
}

TEST_F(Settings, KindNumbersSelectFieldAndMap)
{
    auto service = Make({{WT_bsc, Setting("https://x.test", "XProvider", "XKEY", "56")}},
                        {{WT_bsc, Setting("https://r.test", "RProvider", "RKEY", "1")}});
    // 0x80 selects the explorer map and its absence the RPC map; the remainder selects URL, key,
    // provider name or chain id as 0 to 3. Kind 0x82 is thus the explorer's provider name. The
    // rows 0x100 and 0x180 make sure that the number is not cut to one byte, which would turn them
    // into the valid kinds 0x00 and 0x80.
    const std::pair<uint32_t, const char*> rows[] = {
        {0x00, "https://r.test"}, {0x01, "RKEY"}, {0x02, "RProvider"}, {0x03, "1"},
        {0x80, "https://x.test"}, {0x81, "XKEY"}, {0x82, "XProvider"}, {0x83, "56"},
        {0x04, ""},  {0x84, ""},  {0x7F, ""},  {0xFF, ""},  {0x100, ""}, {0x180, ""},
    };
    for (const auto& [kind, expected] : rows)
        EXPECT_EQ(service->EndpointSetting(kind, WT_bsc, true), expected) << "kind 0x" << std::hex << kind;

    auto empty = Make();
    EXPECT_EQ(empty->EndpointSetting(0x80, WT_bsc, true), "");
    EXPECT_EQ(empty->EndpointSetting(0x00, WT_bsc, false), "");
}

// Settings come from the user and from the node service's endpoint list: a
// URL the HTTP client would not fetch, or would fetch in the clear from
// another host, is refused and leaves the present setting alone.
TEST_F(Settings, OnlyHttpsOrLoopbackHttpUrlsAreStored)
{
    const char* refused[] = {
        "http://example.com/api",  "http://10.0.0.1:8545", "ftp://example.com/",  "file:///etc/passwd",
        "javascript:alert(1)",     "example.com/api",      "http://127.0.0.2/",  "http://localhost.evil.test/",
    };
    // The scheme is recognised in any letter case, and the URL is given back as it was written,
    // not normalised.
    const char* accepted[] = {
        "https://example.com/api", "HTTPS://Example.com/", "http://127.0.0.1:8545", "http://localhost:8545/",
    };

    auto service = Make();
    // The refused URLs have to come before the accepted ones. Once a setting has been stored, the
    // type stays among the supported ones, and the checks in this loop would then fail.
    for (const char* url : refused) {
        service->SetEndpointSettings({{WT_dash, Setting(url, "P", "", "")}}, true);
        EXPECT_FALSE(service->HasEndpointSettings(WT_dash)) << url;
        EXPECT_FALSE(service->SupportedTypes().count(WT_dash)) << url;
        EXPECT_FALSE(service->HasCustomSettings(WT_dash, true)) << url;
    }
    for (const char* url : accepted) {
        service->SetEndpointSettings({{WT_dash, Setting(url, "P", "", "")}}, true);
        EXPECT_EQ(service->EndpointSetting(0, WT_dash, false), url);
    }

    // A refused change keeps the setting in place, custom mark included.
    service->SetEndpointSettings({{WT_bitCoin, owner.explorer[WT_bitCoin]}}, false);
    // The whole setting is refused, not just its URL: the provider name below must still be that
    // of the earlier setting.
    service->SetEndpointSettings({{WT_bitCoin, Setting("http://explorer.evil.test/api", "Evil", "", "")}}, false);
    EXPECT_EQ(service->EndpointSetting(0x80, WT_bitCoin, true), "https://btc.explorer.test/api");
    EXPECT_EQ(service->EndpointSetting(0x82, WT_bitCoin, true), "BtcExplorer");
    EXPECT_FALSE(service->HasCustomSettings(WT_bitCoin, false));

    // A default that would be refused is not taken either.
    owner.rpc[WT_liteCoin] = Setting("http://ltc.node.test", "Ltc", "", "");
    service->SetEndpointSettings({{WT_liteCoin, Setting("", "Ltc", "", "")}}, true);
    EXPECT_FALSE(service->HasEndpointSettings(WT_liteCoin));
}

TEST(WebServiceSettings, WorksWithoutAnOwner)
{
    // With a null owner there are no defaults, so an empty URL stores nothing, and any setting
    // that is stored counts as custom.
    StubService service(0, "No owner", nullptr, {{WT_bitCoin, Setting("", "P", "", "")}},
                        {{WT_ethereum, Setting("https://node.test", "", "", "")}});
    EXPECT_FALSE(service.HasEndpointSettings(WT_bitCoin)) << "empty URL and no default";
    EXPECT_EQ(service.EndpointSetting(0, WT_ethereum, true), "https://node.test");
    EXPECT_TRUE(service.HasCustomSettings(WT_ethereum, true));
}

// ---------------------------------------------------------------------------
// Base answers
// ---------------------------------------------------------------------------

TEST(WebServiceBase, UnsupportedOperationsAnswerWithoutRequest)
{
    StubService s(5, "Stub", nullptr, {}, {});
    const std::vector<std::string> list = {"a"};
    balanceReply reply{};
    std::vector<uint8_t> raw;
    // The starting values 77, true and 5 are markers: an operation that is not supported must
    // leave the caller's variables as they are.
    uint64_t count = 77;
    bool exists = true;
    tokenSearchRequestS request{nullptr, nullptr, nullptr, false};
    std::vector<tokenInfoS> tokens;
    uint256_t fee(5);
    bool feesCalled = false;

    EXPECT_EQ(s.SpenderBalance(WT_ethereum, list, &reply, 1, "c", "s"), 0x6D00);
    EXPECT_EQ(s.RawTransaction(WT_bitCoin, list, &raw, nullptr), 0x6D00);
    EXPECT_EQ(s.OutboundTransactionsCount(WT_ethereum, "a", &count), 0x6D00);
    EXPECT_EQ(s.AddressExists(WT_tron, "a", &exists), 0x6D00);
    EXPECT_EQ(s.TokenSearch("name", &request, &tokens), 0x6D00);
    // The refusal comes back as the status, and the completion must not run as well. A caller that
    // waits for it has to look at the status first.
    EXPECT_EQ(s.MinMaxFees({WT_bitCoin}, [&](uint16_t, const auto&) { feesCalled = true; }), 0x6D00);
    // The one operation here with a refusal code of its own, 0x9407 instead of 0x6D00.
    EXPECT_EQ(s.FeeForTransaction(WT_solana, {1, 2, 3}, &fee), 0x9407);
    EXPECT_EQ(count, 77u);
    EXPECT_TRUE(exists);
    EXPECT_TRUE(raw.empty());
    EXPECT_EQ(fee, uint256_t(5));
    EXPECT_FALSE(feesCalled);
}

TEST(WebServiceBase, TransactionStatusReportsEveryByteAsInTheBlockchain)
{
    StubService s(5, "Stub", nullptr, {}, {});
    std::array<uint8_t, 8> buffer;
    // The fill value shows how far the call writes: with a count of 5, bytes 0 to 4 turn into 1
    // and the last three keep 0xEE.
    buffer.fill(0xEE);
    EXPECT_EQ(s.TransactionStatus(WT_bitCoin, {"h1"}, buffer.data(), 5), 0x9000);
    EXPECT_EQ(buffer, (std::array<uint8_t, 8>{1, 1, 1, 1, 1, 0xEE, 0xEE, 0xEE})) << "count bytes, not hashes";

    buffer.fill(0xEE);
    EXPECT_EQ(s.TransactionStatus(WT_bitCoin, {"h1"}, buffer.data(), 0), 0x9000);
    EXPECT_EQ(buffer[0], 0xEE);
    // A null buffer is accepted even with a count of 5; the call succeeds and has nowhere to
    // write.
    EXPECT_EQ(s.TransactionStatus(WT_bitCoin, {"h1"}, nullptr, 5), 0x9000);
}

TEST(WebServiceBase, VerifyAddressMarksAtMostOneResultPerAddress)
{
    StubService s(5, "Stub", nullptr, {}, {});
    const std::vector<std::string> three = {"a", "b", "c"};
    // The number of results written is the smaller of the count and the number of addresses: 10
    // places for three addresses give 3, and 2 places give 2.
    struct Row {
        uint32_t count;
        size_t written;
    } rows[] = {{10, 3}, {2, 2}, {3, 3}, {0, 0}};
    for (const Row& row : rows) {
        std::array<uint32_t, 10> results;
        // The marker fills all ten places, so the loop can check that those beyond the written
        // ones were not touched.
        results.fill(0xABCD);
        EXPECT_EQ(s.VerifyAddress(WT_eos, three, results.data(), row.count), 0x9000);
        for (size_t i = 0; i < results.size(); ++i)
            EXPECT_EQ(results[i], i < row.written ? 3u : 0xABCDu) << "count " << row.count << ", index " << i;
    }
    EXPECT_EQ(s.VerifyAddress(WT_eos, three, nullptr, 10), 0x9000);
}

// ---------------------------------------------------------------------------
// A service on the HTTP client, against the local HTTPS server
// ---------------------------------------------------------------------------

std::mutex gLogMutex;
// Shared by the log callback and the tests, and accessed under gLogMutex throughout: in
// CaptureLog, in LogLines and in the fixture's SetUp.
std::vector<std::string> gLogLines;

// Handed to HttpAsioClient::Start as the log callback. It copies the text into a string at once,
// so nothing depends on how long the pointer stays valid.
void CaptureLog(unsigned, const char* text)
{
    std::lock_guard lock(gLogMutex);
    gLogLines.emplace_back(text);
}

// Returns a copy made under the lock, so that a test can go through the lines without holding the
// mutex while further lines arrive.
std::vector<std::string> LogLines()
{
    std::lock_guard lock(gLogMutex);
    return gLogLines;
}

// Reads its explorer endpoint and key from the settings, as the explorer
// clients do: balances asynchronously, histories blocking.
class HttpService : public StubService {
public:
    using StubService::StubService;

    // Returns whether the request was accepted, not how it ended; the outcome arrives through the
    // completion. Without an endpoint it returns EC_BAD_CURRENCY and the completion is not called.
    uint16_t Balance(walletTypeE walletType, const std::vector<std::string>& addresses, const std::string&,
                     BalanceCompletion completion) override
    {
        const std::string base = EndpointSetting(0x80, walletType, true);
        if (base.empty())
            return EC_BAD_CURRENCY;
        const std::string url = base + "/balance?address=" + TSTools::JoinWithSeparator(addresses, ",", true) +
                                "&apikey=" + EndpointSetting(0x81, walletType, true);
        // The callback can run after Balance has returned, so it captures addresses and completion
        // by value. References to the parameters would be dangling by then.
        const auto accepted = HttpAsioClient::OpenUrl(
            url, "",
            [addresses, completion](const AsioReplyS* reply) {
                std::unordered_map<std::string, balanceReply> balances;
                rapidjson::Document doc;
                // Checked before the body is parsed, since an error page is no balance reply. Each
                // of the failing paths calls the completion once with an empty map and then
                // returns.
                if (reply->networkError || reply->statusCode != 200) {
                    completion(EC_SERVICE_NOT_AVAILABLE, balances);
                    return true;
                }
                doc.Parse(reinterpret_cast<const char*>(reply->data.data()), reply->data.size());
                // The order matters: rapidjson allows HasMember only on an object and GetUint64
                // only on a number of that kind, so each condition makes the next one permissible.
                // A negative or fractional balance ends here as EC_WRONG_DATA.
                if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("balance") ||
                    !doc["balance"].IsUint64()) {
                    completion(EC_WRONG_DATA, balances);
                    return true;
                }
                // The reply carries a single balance, which is entered for every address asked.
                // For addr1 and addr2 with 1234 the map has two entries of 1234.
                for (const auto& a : addresses) {
                    balanceReply b{};
                    b.basic.balance = doc["balance"].GetUint64();
                    balances[a] = b;
                }
                completion(EC_NO_ERROR, balances);
                return true;
            },
            "application/json", 15, 3, {}, false);
        return accepted ? EC_NO_ERROR : EC_CONDITIONS_NOT_SATISFIED;
    }

    // Blocks until the reply is there and appends its records to out, as CachedTransactions
    // expects. The filter and the count of records left out are not used here.
    uint16_t Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                          std::vector<transactionDataS>* out, const char*, std::string* sourceText,
                          size_t* = nullptr) override
    {
        const std::string base = EndpointSetting(0x80, walletType, true);
        if (base.empty())
            return EC_BAD_CURRENCY;
        const std::string url = base + "/history?address=" + TSTools::JoinWithSeparator(addresses, ",", true) +
                                "&apikey=" + EndpointSetting(0x81, walletType, true);
        const AsioReplyS reply = HttpAsioClient::OpenUrlSync(url, "", "application/json", 15, 3, {}, false);
        if (reply.networkError || reply.statusCode != 200)
            return EC_SERVICE_NOT_AVAILABLE;
        rapidjson::Document doc;
        doc.Parse(reinterpret_cast<const char*>(reply.data.data()), reply.data.size());
        if (doc.HasParseError() || !doc.IsArray())
            return EC_WRONG_DATA;
        for (const auto& e : doc.GetArray()) {
            // The value is checked to be an object with a text under "hash" before GetString,
            // which rapidjson permits on strings only.
            if (!e.IsObject() || !e.HasMember("hash") || !e["hash"].IsString())
                return EC_WRONG_DATA;
            transactionDataS tx;
            tx.txId = e["hash"].GetString();
            tx.status = 1;
            out->push_back(std::move(tx));
        }
        // Written last, so the caller's text changes only when the whole answer could be read. The
        // cache stores it with the records and returns it on a hit.
        if (sourceText)
            *sourceText = EndpointSetting(0x82, walletType, true);
        return EC_NO_ERROR;
    }
};

class OnTestServer : public ::testing::Test {
protected:
    // Runs once for all the tests of this fixture. The server comes first because it supplies the
    // CA file, and that file is set before the client starts.
    static void SetUpTestSuite()
    {
        server = new wstest::TestServer;
        ASSERT_TRUE(server->Start());
        HttpAsioClientTesting::SetCaFile(server->CaFile());
        ASSERT_TRUE(HttpAsioClient::Start(&CaptureLog));
    }
    // Undoes the setup in reverse: the client is stopped before the server it talks to is deleted.
    static void TearDownTestSuite()
    {
        HttpAsioClient::Stop();
        HttpAsioClientTesting::SetCaFile("");
        delete server;
        server = nullptr;
    }
    // Server and client are shared, so the state a test could inherit is reset here. Clearing the
    // log lines lets a test claim that what it finds was written during its own run.
    void SetUp() override
    {
        ASSERT_TRUE(server);
        ASSERT_TRUE(server->Reset());
        std::lock_guard lock(gLogMutex);
        gLogLines.clear();
    }

    // The base URL ends in "/api", to which the service adds "/balance" or "/history"; the
    // scripted routes have to match that result. There is no owner, so no default can take the
    // place of the local server.
    std::unique_ptr<HttpService> Make()
    {
        return std::make_unique<HttpService>(
            0, "Local", nullptr,
            WebService::EndpointSettingsMap{{WT_bitCoin, Setting(server->Url("/api"), "Local explorer", kKey, "")}},
            WebService::EndpointSettingsMap{});
    }

    // A distinctive text, so that finding it in a log line cannot be a coincidence. The balance
    // test expects it in the query the server received and nowhere in the log.
    static constexpr const char* kKey = "k3y-Secret-0042";
    // Static because the suite-wide setup and teardown run without a fixture object. It needs the
    // separate definition below the class, since it is not inline.
    static wstest::TestServer* server;
};

wstest::TestServer* OnTestServer::server = nullptr;

TEST_F(OnTestServer, BalanceUsesTheStoredEndpointAndNoKeyReachesTheLog)
{
    ASSERT_TRUE(server->Script(R"({"routes": [{"method": "GET", "path": "/api/balance",
                                   "replies": [{"status": 200, "json": {"balance": 1234}}]}]})"));
    auto service = Make();

    // The mutex protects the variables below, which the completion fills through references. The
    // test must therefore wait for the completion before it reads them.
    std::mutex m;
    std::condition_variable cv;
    int calls = 0;
    uint16_t status = 0;
    std::unordered_map<std::string, balanceReply> got;
    // The 0x9000 expected here says only that the request was accepted; the result proper is
    // checked in status after the wait.
    ASSERT_EQ(service->Balance(WT_bitCoin, {"addr1", "addr2"}, "",
                               [&](uint16_t s, const std::unordered_map<std::string, balanceReply>& b) {
                                   std::lock_guard lock(m);
                                   ++calls;
                                   status = s;
                                   got = b;
                                   cv.notify_all();
                               }),
              0x9000);
    {
        std::unique_lock lock(m);
        // The predicate covers a completion that ran before the wait began, whose notification
        // would otherwise be missed, and also wakeups without a cause.
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(90), [&] { return calls > 0; }));
    }
    EXPECT_EQ(status, 0x9000);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got["addr2"].basic.balance, 1234u);

    const auto log = server->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].path, "/api/balance");
    EXPECT_NE(log[0].query.find(std::string("apikey=") + kKey), std::string::npos) << "the key is sent";

    // The request and reply lines are written, with the key's value hidden.
    const auto lines = LogLines();
    // Without this flag the loop would pass just as well if no request had been logged at all, and
    // the masking would remain unproven.
    bool opened = false;
    for (const auto& line : lines) {
        EXPECT_EQ(line.find(kKey), std::string::npos) << line;
        // rfind with position 0 can match only at the start of the line, so this asks whether the
        // line begins with the text.
        if (line.rfind("OPEN URL", 0) == 0) {
            opened = true;
            EXPECT_NE(line.find("apikey=***"), std::string::npos) << line;
        }
    }
    EXPECT_TRUE(opened);
}

TEST_F(OnTestServer, CachedHistoryAsksTheServerOncePerWindow)
{
    ASSERT_TRUE(server->Script(R"({"routes": [{"method": "GET", "path": "/api/history",
                                   "replies": [{"status": 200, "json": [{"hash": "aa"}, {"hash": "bb"}]}]}]})"));
    auto service = Make();
    int64_t now = 1'700'000'000;
    // The clock reads the local variable by reference, so the test ages the stored answer without
    // waiting in real time.
    service->SetWallClock([&now] { return now; });

    // Starts with an empty list each time, because a miss appends and a hit replaces; that way
    // both must give exactly "aa" and "bb". The provider name is expected on a hit too, so it must
    // have been stored with the records.
    auto ask = [&] {
        std::vector<transactionDataS> list;
        std::string source;
        EXPECT_EQ(service->CachedTransactions(WT_bitCoin, {"addr1"}, &list, nullptr, &source), 0x9000);
        EXPECT_EQ(source, "Local explorer");
        std::vector<std::string> ids;
        for (const auto& tx : list)
            ids.push_back(tx.txId);
        EXPECT_EQ(ids, (std::vector<std::string>{"aa", "bb"}));
    };

    ask();
    // The three lookups fall at 0, 15 and 16 seconds after the first answer. The first and the
    // last reach the server, which makes two requests in all.
    now += 15;
    ask();
    EXPECT_EQ(server->Log().size(), 1u) << "15 seconds later the answer is still served";
    now += 1;
    ask();
    EXPECT_EQ(server->Log(2).size(), 2u) << "16 seconds after the first answer the server is asked";
}

TEST_F(OnTestServer, UnreadableHistoryIsNotCached)
{
    // The two replies are given in order: first a body that is not JSON, then a proper list. The
    // second lookup can only return "cc" if it really goes to the server.
    ASSERT_TRUE(server->Script(R"({"routes": [{"method": "GET", "path": "/api/history",
                                   "replies": [{"status": 200, "body": "not json"},
                                               {"status": 200, "json": [{"hash": "cc"}]}]}]})"));
    auto service = Make();
    // The clock stands still, so an entry made by the first lookup could not have expired before
    // the second. That the server is asked again means the failure was not stored.
    service->SetWallClock([] { return int64_t{5000}; });

    std::vector<transactionDataS> list;
    EXPECT_EQ(service->CachedTransactions(WT_bitCoin, {"addr1"}, &list, nullptr, nullptr), EC_WRONG_DATA);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(service->CachedTransactions(WT_bitCoin, {"addr1"}, &list, nullptr, nullptr), 0x9000);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].txId, "cc");
    EXPECT_EQ(server->Log(2).size(), 2u);
}

} // namespace
