// Choosing the web service of a wallet type and configuring its endpoints
// through the exports, as the host does: listing, selection and the default
// service, endpoint settings, custom EVM networks, provider probes against
// the local HTTPS test server, and the node service's signed endpoint list.
//
// The signed list items come from data/selection_endpoints.json, made once by
// data/make_selection_endpoints.py (python3-cryptography, pycryptodome's
// Keccak-256) with the test builds' node-service key, independently of the
// library.

#include "ApiTestSupport.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "devicelib/currency/CurrencyEthereum.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "devicelib/webservice/WebServiceQuennic.h"
#include "shared/tools/JsonText.h"
#include "shared/tools/TSTools.h"

namespace {

// Zero is a real service id here, so it can't stand for "no service". SelectedId returns
// 0xFFFFFFFF for that instead.
constexpr uint32_t kBlockCypherId = 0;
constexpr uint32_t kNodeId = Providers::kNodeServiceId;
constexpr uint32_t kRippleId = Providers::kRippleServiceId;
constexpr uint32_t kEtherScanId = Providers::kEtherScanServiceId;
constexpr uint32_t kSolScanId = Providers::kSolScanServiceId;

// A wallet type that no service serves and no table knows.
constexpr walletTypeE kUnservedType = static_cast<walletTypeE>(0xFFF);
// Added networks are numbered from 1 in steps of 0x1000 above the family's base type, so index 1
// is BT_ethereumCustom + 0x1000. Tests that expect this value depend on earlier tests having given
// their indices back.
constexpr walletTypeE kFirstAdded = static_cast<walletTypeE>(BT_ethereumCustom + 0x1000);
constexpr walletTypeE kSecondAdded = static_cast<walletTypeE>(BT_ethereumCustom + 0x2000);

// The test server has to answer on this path once the node service's base address points at it.
constexpr const char* kEndpointsPath = "/api-live/blockChain/application/endpointsInfo";

// One wallet serves the whole suite: tl_Init runs once, and SetUp resets only the server.
// Selections and endpoint settings made by one test are therefore still there in the next, so a
// test either restores them or checks its starting state first.
Wallet& W()
{
    return *Wallet::Instance();
}

// Callers dereference the result without a check, so pass only ids that the wallet has a service
// for.
WebService* Service(uint32_t id)
{
    return W().WebServiceById(id);
}

// Folds a missing selection into a number that no id constant here uses, so that a test can
// compare it in one EXPECT_EQ without dereferencing null.
uint32_t SelectedId(walletTypeE walletType)
{
    WebService* service = W().SelectedWebService(walletType);
    return service != nullptr ? static_cast<uint32_t>(service->ServiceId()) : 0xFFFFFFFF;
}

// A built-in row of the explorer (rpc false) or RPC table.
endpointSettingS Row(walletTypeE walletType, bool rpc)
{
    const std::optional<endpointSettingS> row = W().DefaultEndpointSetting(walletType, rpc);
    // This is an EXPECT because gtest's ASSERT macros need a function returning void. A missing
    // row is reported here, and the test goes on with an empty setting.
    EXPECT_TRUE(row.has_value()) << std::hex << walletType << (rpc ? " rpc" : " explorer");
    return row.value_or(endpointSettingS{});
}

// The setting a service holds for the exact type, as its clients read it.
endpointSettingS SettingAt(const WebService* service, walletTypeE walletType, bool rpc)
{
    // The selector passed to EndpointSetting combines a table and a field. Bit 0x80 picks the
    // explorer table and its absence the RPC table; the low bits pick 0 URL, 1 API key, 2 provider
    // name or 3 chain id. So 0x81 reads the explorer's key and 2 the RPC provider's name.
    const uint32_t table = rpc ? 0 : 0x80;
    // The struct holds the provider name before the key, while the selectors number the key first,
    // hence the order 0, 2, 1, 3. Sorting these lines would swap name and key in all the
    // comparisons.
    return {service->EndpointSetting(table | 0, walletType, false),
            service->EndpointSetting(table | 2, walletType, false),
            service->EndpointSetting(table | 1, walletType, false),
            service->EndpointSetting(table | 3, walletType, false)};
}

// Joins all four fields into one text, so that a failed comparison prints both settings in full
// instead of just reporting a difference.
std::string Describe(const endpointSettingS& s)
{
    return "{" + s.url + ", " + s.providerName + ", " + s.apiKey + ", " + s.chainId + "}";
}

// A macro, so that a failure is reported at the line of the test. A braced setting passed to it
// needs parentheses around it, because the preprocessor would otherwise split it at its commas.
#define EXPECT_SETTING(actual, expected) EXPECT_EQ(Describe(actual), Describe(expected))

// The arguments of tl_AddProvider.
struct NewNetwork {
    // AddedNetworkEndpoints fills this struct with designated initialisers, which C++ accepts only
    // in declaration order, so moving a member breaks that call.
    walletTypeE parent = WT_ethereum;
    std::string ticker = "TST";
    int64_t chainId = 31337;
    std::string source = "example.org";
    std::string endpoint;
    std::string apiKey;
    std::string rpcUrl;
};

// Covers the common case: ticker, source and parent keep their defaults, and an endpoint left out
// stays empty, which tl_AddProvider accepts.
NewNetwork Network(int64_t chainId, std::string endpoint = {}, std::string rpcUrl = {})
{
    NewNetwork n;
    n.chainId = chainId;
    n.endpoint = std::move(endpoint);
    n.rpcUrl = std::move(rpcUrl);
    return n;
}

uint16_t Add(const NewNetwork& n, walletTypeE* added)
{
    // The network's currency is expected to be named after its ticker, as
    // NetworksAreNumberedFromOneAndIndicesComeBack checks with "AAA", so this text should not show
    // up in a result.
    const std::string name = "unused";
    return tl_AddProvider(n.parent, &n.ticker, n.chainId, &name, &n.source, &n.endpoint, &n.apiKey, &n.rpcUrl,
                          added);
}

// Removes the custom networks a test added, also when it stops early, so that
// the next test finds the indices free.
class AddedNetworks {
public:
    // A failed ASSERT leaves the test by a plain return, so this still runs. Networks that went
    // through Remove are no longer in the list and are not removed a second time.
    ~AddedNetworks()
    {
        for (walletTypeE type : types_)
            tl_RemoveProvider(type);
    }
    uint16_t Add(const NewNetwork& n, walletTypeE* added)
    {
        // The qualifier is needed: inside the class the member Add hides the free function, and an
        // unqualified call would find the member again.
        const uint16_t status = ::Add(n, added);
        // A refused call leaves no network behind and no usable type in *added, so only successes
        // are noted for the destructor.
        if (status == EC_NO_ERROR)
            types_.push_back(*added);
        return status;
    }
    uint16_t Remove(walletTypeE type)
    {
        // The type is forgotten before the call, whatever the call returns. Indices are reused, so
        // a stale entry could later stand for a different network, and the same type could be
        // listed twice.
        types_.erase(std::remove(types_.begin(), types_.end(), type), types_.end());
        return tl_RemoveProvider(type);
    }

private:
    std::vector<walletTypeE> types_;
};

// A file that can't be opened gives an empty text and no error, so the caller has to check what it
// parses. The path is relative to the working directory of the test run.
std::string ReadFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fixture shares one HTTPS server and one initialised wallet among its tests, since both are
// set up per suite. Only the server is reset between tests.
class WebServiceSelection : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The temporary folder comes first because tl_Init loads stored devices from the data
        // folder; set later, the wallet would already have looked in another place.
        apitest::UseTemporaryDataFolder();
        server_ = apitest::StartTrustedServer();
        ASSERT_NE(server_, nullptr);
        // Makes the wait before a retry zero whatever its arguments, so that a request that is
        // retried doesn't slow the suite down.
        HttpAsioClientTesting::SetRetryWaitHook([](int32_t, int64_t) { return int64_t{0}; });
        ASSERT_EQ(tl_Init(nullptr, nullptr, 1, 0, 0), 0);
    }
    static void TearDownTestSuite()
    {
        // The hook is set through a static function and would outlive this suite, so an empty
        // function takes it out again.
        HttpAsioClientTesting::SetRetryWaitHook({});
        // The suite owns the server that StartTrustedServer returned. Deleting is also fine when
        // the start failed, as the pointer is then null.
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override
    {
        // A fatal failure in SetUpTestSuite ends only that function. Checking again here makes the
        // test fail cleanly instead of dereferencing a null server.
        ASSERT_NE(server_, nullptr);
        ASSERT_TRUE(server_->Reset());
    }
    // Takes the routes as one text and adds the enclosing array, so a caller with several routes
    // puts the commas between them itself: Route(...) + "," + Route(...).
    static bool Script(const std::string& routes) { return server_->Script(R"({"routes":[)" + routes + "]}"); }
    // Builds one route with a single reply. The reply is inserted as raw JSON and the path without
    // escaping, so the first must be valid JSON and the second free of quotes and backslashes.
    static std::string Route(const char* method, const std::string& path, const std::string& json)
    {
        return std::string(R"({"method":")") + method + R"(","path":")" + path + R"(","replies":[{"json":)" + json
            + "}]}";
    }

    // Static because SetUpTestSuite, which runs without a fixture object, has to fill it.
    static wstest::TestServer* server_;
};

wstest::TestServer* WebServiceSelection::server_ = nullptr;

}  // namespace

// ---------------------------------------------------------------------------
// Listing

TEST_F(WebServiceSelection, ListingFollowsTheSizeProtocol)
{
    // Without a count there is nowhere to report the size, so this is a wrong parameter and not a
    // question about the length.
    EXPECT_EQ(tl_WebServices(WT_bitCoin, nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);

    // The expected ids are sets, as the order of the listing is not part of what is checked.
    const struct Case {
        const char* name;
        walletTypeE type;
        std::set<uint32_t> ids;
    } cases[] = {
        {"Bitcoin: node service and BlockCypher", WT_bitCoin, {kNodeId, kBlockCypherId}},
        {"Polygon: the EVM client only", WT_polygon, {kEtherScanId}},
        {"a Polygon token: its network's services", WT_polygonErc20Custom, {kEtherScanId}},
        {"XRP: node service and the Ripple client", WT_ripple, {kNodeId, kRippleId}},
        {"Solana: node service and its client", WT_solana, {kNodeId, kSolScanId}},
        {"served by none", kUnservedType, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto n = static_cast<uint16_t>(c.ids.size());

        // A null array with capacity 0 asks for the number.
        uint16_t count = 0;
        // With no matching service, capacity 0 is already enough, so the call succeeds. For
        // Bitcoin it answers EC_WRONG_LENGTH and sets count to 2.
        EXPECT_EQ(tl_WebServices(c.type, nullptr, &count), n == 0 ? EC_NO_ERROR : EC_WRONG_LENGTH);
        EXPECT_EQ(count, n);
        // The step below passes n - 1, which would wrap to 65535 for an empty list.
        if (n == 0)
            continue;

        // One entry short: nothing copied.
        webServiceDescriptionS entries[8];
        // Fills the array with an id that no case expects, so that an entry the call left alone
        // can be told from one it wrote.
        for (auto& e : entries)
            e = {0xABCD, nullptr};
        // For a type with one service, such as Polygon, this is capacity 0 with a real array. It
        // must still answer EC_WRONG_LENGTH and report 1.
        count = static_cast<uint16_t>(n - 1);
        EXPECT_EQ(tl_WebServices(c.type, entries, &count), EC_WRONG_LENGTH);
        EXPECT_EQ(count, n);
        EXPECT_EQ(entries[0].serviceType, 0xABCDu);

        // Room but no array.
        count = n;
        // The capacity is sufficient here, so the missing array itself is the error, and the
        // answer differs from the size query above.
        EXPECT_EQ(tl_WebServices(c.type, nullptr, &count), EC_WRONG_PARAMETER_VALUE);

        // The capacity exceeds the longest expected list, which has two entries, so entries[count]
        // below is still inside the array and must keep its marker.
        count = 8;
        ASSERT_EQ(tl_WebServices(c.type, entries, &count), EC_NO_ERROR);
        ASSERT_EQ(count, n);
        std::set<uint32_t> ids;
        for (uint16_t i = 0; i < count; ++i) {
            ids.insert(entries[i].serviceType);
            ASSERT_NE(entries[i].name, nullptr);
            EXPECT_STREQ(entries[i].name, Service(entries[i].serviceType)->DisplayName().c_str());
        }
        // Together with the check of count this also excludes duplicates: a service listed twice
        // would leave the set smaller than n.
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(entries[count].serviceType, 0xABCDu);
    }

    // The names are the services' own display names.
    webServiceDescriptionS entries[4];
    uint16_t count = 4;
    ASSERT_EQ(tl_WebServices(WT_polygon, entries, &count), EC_NO_ERROR);
    ASSERT_EQ(count, 1);
    EXPECT_STREQ(entries[0].name, "Etherscan");
}

// ---------------------------------------------------------------------------
// Selection and the default service

TEST_F(WebServiceSelection, SelectionKeepsToServicesThatServeTheType)
{
    // The steps below compare against this starting point, which an earlier test could have
    // changed in the shared wallet. The test ends with Bitcoin back on its default.
    ASSERT_EQ(SelectedId(WT_bitCoin), kNodeId);

    // The Solana client does not serve Bitcoin: refused, the choice stays.
    EXPECT_EQ(tl_SelectWebService(WT_bitCoin, kSolScanId), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(SelectedId(WT_bitCoin), kNodeId);
    // No service has id 2, nor a made-up one.
    EXPECT_EQ(tl_SelectWebService(WT_bitCoin, 2), EC_REFERENCED_DATA_NOT_FOUND);
    // An unknown id gets a different error from a known service that doesn't serve the type, so a
    // host can tell the two apart.
    EXPECT_EQ(tl_SelectWebService(WT_bitCoin, 0x7777), EC_REFERENCED_DATA_NOT_FOUND);
    EXPECT_EQ(SelectedId(WT_bitCoin), kNodeId);

    // BlockCypher has id 0, so this also shows that zero is accepted as a choice and not read as
    // "none" or "default".
    EXPECT_EQ(tl_SelectWebService(WT_bitCoin, kBlockCypherId), EC_NO_ERROR);
    EXPECT_EQ(SelectedId(WT_bitCoin), kBlockCypherId);

    // A token's choice is its network's.
    EXPECT_EQ(tl_SelectWebService(WT_polygonErc20Custom, kEtherScanId), EC_NO_ERROR);
    EXPECT_EQ(SelectedId(WT_polygon), kEtherScanId);

    EXPECT_EQ(tl_SetDefaultWebService(WT_bitCoin), EC_NO_ERROR);
    EXPECT_EQ(SelectedId(WT_bitCoin), kNodeId);
    // A type without services has no default to return to, so the call reports missing data.
    EXPECT_EQ(tl_SetDefaultWebService(kUnservedType), EC_REFERENCED_DATA_NOT_FOUND);
}

// ---------------------------------------------------------------------------
// Endpoint settings

TEST_F(WebServiceSelection, EmptySettingsGiveTheBuiltInRowsWithoutNames)
{
    const endpointSettingS empty;
    // Null does not mean "leave this one as it is": both settings are required, and an empty one
    // asks for the built-in values.
    EXPECT_EQ(tl_SetWebServiceInfo(WT_avalanche, 0, nullptr, &empty), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_SetWebServiceInfo(WT_avalanche, 0, &empty, nullptr), EC_WRONG_PARAMETER_VALUE);
    // No selected service for the type.
    EXPECT_EQ(tl_SetWebServiceInfo(kUnservedType, kEtherScanId, &empty, &empty), EC_WRONG_PARAMETER_VALUE);

    ASSERT_EQ(SelectedId(WT_avalanche), kEtherScanId);
    const endpointSettingS explorerRow = Row(WT_avalanche, false);
    const endpointSettingS rpcRow = Row(WT_avalanche, true);
    // If the built-in rows had no provider names, the empty names expected below would prove
    // nothing.
    ASSERT_FALSE(explorerRow.providerName.empty());
    ASSERT_FALSE(rpcRow.providerName.empty());

    // The service id argument is not used: the selected service takes them.
    ASSERT_EQ(tl_SetWebServiceInfo(WT_avalanche, kNodeId, &empty, &empty), EC_NO_ERROR);
    WebService* etherScan = Service(kEtherScanId);
    EXPECT_SETTING(SettingAt(etherScan, WT_avalanche, false), (endpointSettingS{explorerRow.url, "", explorerRow.apiKey, ""}));
    EXPECT_SETTING(SettingAt(etherScan, WT_avalanche, true), (endpointSettingS{rpcRow.url, "", rpcRow.apiKey, ""}));
    // URL and key equal the built-in ones, yet the service now counts as customised. That matters
    // later, because the node service's endpoint list updates only services that still use the
    // built-in setting.
    EXPECT_TRUE(etherScan->HasCustomSettings(WT_avalanche, false));
    EXPECT_TRUE(etherScan->HasCustomSettings(WT_avalanche, true));
    // The node service's id was passed above, so an explorer URL appearing here would mean that
    // the argument had been used after all.
    EXPECT_EQ(Service(kNodeId)->EndpointSetting(0x80, WT_avalanche, false), "");
    EXPECT_EQ(SelectedId(WT_avalanche), kEtherScanId);
}

TEST_F(WebServiceSelection, EmptySettingsRemoveACustomNetworksEndpoints)
{
    AddedNetworks networks;
    walletTypeE added{};
    ASSERT_EQ(networks.Add(Network(1, "https://explorer.example.org", "https://rpc.example.org"), &added),
              EC_NO_ERROR);
    WebService* etherScan = Service(kEtherScanId);
    // Confirms that both endpoints were really stored, explorer at 0x80 and RPC at 0, before their
    // removal is tested.
    ASSERT_EQ(etherScan->EndpointSetting(0x80, added, false), "https://explorer.example.org");
    ASSERT_EQ(etherScan->EndpointSetting(0, added, false), "https://rpc.example.org");

    const endpointSettingS empty;
    EXPECT_EQ(tl_SetWebServiceInfo(added, 0, &empty, &empty), EC_NO_ERROR);
    // For Avalanche above, empty fields fell back to the built-in rows. For an added network they
    // leave no endpoint settings at all, while the selected service stays the same.
    EXPECT_FALSE(etherScan->HasEndpointSettings(added));
    EXPECT_EQ(SelectedId(added), kEtherScanId);
}

TEST_F(WebServiceSelection, XrpAndSolanaClientsFollowWhicheverServiceIsSelected)
{
    const struct Case {
        walletTypeE type;
        uint32_t follower;
    } cases[] = {{WT_ripple, kRippleId}, {WT_solana, kSolScanId}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.follower);
        ASSERT_EQ(SelectedId(c.type), kNodeId);
        // The two settings differ in URL, name and key, so that exchanging explorer and RPC
        // anywhere on the way would show.
        const endpointSettingS explorer{"https://explorer.example.org", "Mine", "key1", ""};
        const endpointSettingS rpc{"https://node.example.org", "MyNode", "key2", ""};
        ASSERT_EQ(tl_SetWebServiceInfo(c.type, 0, &explorer, &rpc), EC_NO_ERROR);
        // The setting went in while the node service was selected, but the type's own client must
        // hold it as well, so that selecting that client later doesn't bring back old endpoints.
        for (uint32_t id : {kNodeId, c.follower}) {
            SCOPED_TRACE(id);
            EXPECT_SETTING(SettingAt(Service(id), c.type, false), explorer);
            EXPECT_SETTING(SettingAt(Service(id), c.type, true), rpc);
        }
        EXPECT_EQ(SelectedId(c.type), kNodeId);
    }
}

// ---------------------------------------------------------------------------
// Custom EVM networks

TEST_F(WebServiceSelection, NetworksAreNumberedFromOneAndIndicesComeBack)
{
    AddedNetworks networks;
    walletTypeE first{};
    walletTypeE second{};
    NewNetwork a = Network(1234, "https://explorer.example.org", "https://rpc.example.org");
    a.ticker = "AAA";
    a.source = "a.example.org";
    a.apiKey = "k";
    ASSERT_EQ(networks.Add(a, &first), EC_NO_ERROR);
    // Holds only while index 1 is free, which the AddedNetworks objects of the other tests see to.
    EXPECT_EQ(first, kFirstAdded);
    ASSERT_EQ(networks.Add(Network(5678), &second), EC_NO_ERROR);
    EXPECT_EQ(second, kSecondAdded);

    // A currency object of its own, not built in, served by the EVM client.
    auto currency = std::dynamic_pointer_cast<CurrencyEthereum>(W().CurrencyFor(first));
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->ChainId(), 1234u);
    EXPECT_EQ(currency->Name(), "AAA");
    EXPECT_FALSE(currency->IsBuiltIn());
    EXPECT_EQ(SelectedId(first), kEtherScanId);
    EXPECT_SETTING(SettingAt(Service(kEtherScanId), first, false),
                   (endpointSettingS{"https://explorer.example.org", "a.example.org", "k", "1234"}));
    // The source becomes the provider name in both tables, but the API key and the chain id go to
    // the explorer setting alone.
    EXPECT_SETTING(SettingAt(Service(kEtherScanId), first, true),
                   (endpointSettingS{"https://rpc.example.org", "a.example.org", "", ""}));

    // The device layer's plain pointer outlives the removal.
    const auto* plain = static_cast<const CurrencyEthereum*>(W().GetCurrency(first));
    // Drops the test's own reference first. Otherwise that reference would keep the object alive,
    // and reading through the plain pointer below would say nothing about the wallet.
    currency.reset();
    ASSERT_EQ(networks.Remove(first), EC_NO_ERROR);
    EXPECT_EQ(W().CurrencyFor(first), nullptr);
    // The selection goes with the network, so a type without a currency doesn't keep a service.
    EXPECT_EQ(W().SelectedWebService(first), nullptr);
    EXPECT_EQ(plain->ChainId(), 1234u);
    EXPECT_EQ(tl_RemoveProvider(first), EC_BAD_CURRENCY);

    walletTypeE third{};
    ASSERT_EQ(networks.Add(Network(99), &third), EC_NO_ERROR);
    // The lowest free index is handed out again although the second network is still registered.
    EXPECT_EQ(third, kFirstAdded);
    // The type is the same as the first network's, whose object is still kept for old pointers.
    // Chain id 99 instead of 1234 shows that the lookup finds the new object.
    EXPECT_EQ(std::dynamic_pointer_cast<CurrencyEthereum>(W().CurrencyFor(third))->ChainId(), 99u);
}

TEST_F(WebServiceSelection, AddedNetworkEndpoints)
{
    const endpointSettingS ethereum = Row(WT_ethereum, false);
    const endpointSettingS polygon = Row(WT_polygon, false);
    ASSERT_FALSE(ethereum.url.empty());
    ASSERT_FALSE(polygon.apiKey.empty());
    // A new network without endpoint and key is expected to take Ethereum's URL but Polygon's key.
    // If the two keys were equal, that case could not tell which one was used.
    ASSERT_NE(ethereum.apiKey, polygon.apiKey);

    const struct Case {
        const char* name;
        walletTypeE parent;
        std::string endpoint;
        std::string apiKey;
        std::string rpcUrl;
        uint16_t status;
        std::string explorerUrl;  // as stored at the EVM client
        std::string storedKey;
        std::string storedRpc;
    } cases[] = {
        {"trailing slashes go", WT_ethereum, "https://explorer.example.org///", "k1", "https://rpc.example.org//",
         EC_NO_ERROR, "https://explorer.example.org", "k1", "https://rpc.example.org"},
        {"no endpoint nor key: Ethereum's URL, Polygon's key", WT_ethereum, "", "", "https://rpc.example.org",
         EC_NO_ERROR, ethereum.url, polygon.apiKey, "https://rpc.example.org"},
        {"no endpoint, own key", WT_ethereum, "", "mine", "", EC_NO_ERROR, ethereum.url, "mine", ""},
        {"endpoint without key keeps it empty", WT_ethereum, "https://explorer.example.org", "", "", EC_NO_ERROR,
         "https://explorer.example.org", "", ""},
        {"loopback http is fetched", WT_ethereum, "https://explorer.example.org", "", "http://127.0.0.1:8545",
         EC_NO_ERROR, "https://explorer.example.org", "", "http://127.0.0.1:8545"},
        {"Velas counts as Ethereum", WT_velas, "https://explorer.example.org", "", "", EC_NO_ERROR,
         "https://explorer.example.org", "", ""},
        {"Bitcoin parent", WT_bitCoin, "https://explorer.example.org", "", "", EC_WRONG_PARAMETER_VALUE, "", "", ""},
        {"a custom network as parent", WT_ethCustom, "https://explorer.example.org", "", "",
         EC_WRONG_PARAMETER_VALUE, "", "", ""},
        // Nothing the user typed is fetched in the clear from another host.
        {"plain http explorer", WT_ethereum, "http://explorer.example.org", "", "https://rpc.example.org",
         EC_WRONG_PARAMETER_VALUE, "", "", ""},
        {"plain http node", WT_ethereum, "https://explorer.example.org", "", "http://rpc.example.org",
         EC_WRONG_PARAMETER_VALUE, "", "", ""},
    };
    // Taken before the first case, so that a refused network that was created halfway shows up as
    // an extra type.
    const size_t typesBefore = W().WalletTypes().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that each network is removed before the next case starts;
        // that is why each accepted case gets index 1.
        AddedNetworks networks;
        // A recognisable value, to show that a refused call leaves the output alone.
        walletTypeE added = WT_err_walletType;
        ASSERT_EQ(networks.Add({.parent = c.parent, .ticker = "NET", .chainId = 4242, .source = "net.example.org",
                                .endpoint = c.endpoint, .apiKey = c.apiKey, .rpcUrl = c.rpcUrl},
                               &added),
                  c.status);
        if (c.status != EC_NO_ERROR) {
            EXPECT_EQ(added, WT_err_walletType);
            EXPECT_EQ(W().WalletTypes().size(), typesBefore);
            EXPECT_EQ(W().CurrencyFor(kFirstAdded), nullptr);
            continue;
        }
        EXPECT_EQ(added, kFirstAdded);
        WebService* etherScan = Service(kEtherScanId);
        EXPECT_SETTING(SettingAt(etherScan, added, false),
                       (endpointSettingS{c.explorerUrl, "net.example.org", c.storedKey, "4242"}));
        // Without an RPC URL the whole setting stays empty. The source is not stored there either,
        // which would leave a provider name without an address.
        if (c.storedRpc.empty())
            EXPECT_SETTING(SettingAt(etherScan, added, true), endpointSettingS{});
        else
            EXPECT_SETTING(SettingAt(etherScan, added, true),
                           (endpointSettingS{c.storedRpc, "net.example.org", "", ""}));
    }

    const std::string text = "x";
    EXPECT_EQ(tl_AddProvider(WT_ethereum, &text, 1, &text, &text, &text, &text, &text, nullptr),
              EC_WRONG_PARAMETER_VALUE);
    // A chain id is positive: a negative one would be signed with its
    // unsigned wrap while the endpoint carried the negative text.
    for (int64_t chainId : {int64_t(0), int64_t(-5)}) {
        walletTypeE added = WT_err_walletType;
        const std::string url = "https://explorer.example.org";
        EXPECT_EQ(tl_AddProvider(WT_ethereum, &text, chainId, &text, &text, &url, &text, &text, &added),
                  EC_WRONG_PARAMETER_VALUE);
        EXPECT_EQ(added, WT_err_walletType);
    }
    EXPECT_EQ(W().WalletTypes().size(), typesBefore);
}

TEST_F(WebServiceSelection, ThirtyOneNetworksFitTheFamily)
{
    AddedNetworks networks;
    const size_t typesBefore = W().WalletTypes().size();
    // The index is added in steps of 0x1000, so the last one, 31, adds 0x1F000 and still fits
    // below the family bits.
    for (uint32_t i = 1; i <= 31; ++i) {
        walletTypeE added{};
        ASSERT_EQ(networks.Add(Network(1000 + i), &added), EC_NO_ERROR) << i;
        EXPECT_EQ(added, static_cast<walletTypeE>(BT_ethereumCustom + i * 0x1000));
        // The index must not affect the base type: BaseType has to lead from each added network
        // back to the one family.
        EXPECT_EQ(static_cast<uint32_t>(TSTools::BaseType(added)), static_cast<uint32_t>(BT_ethereumCustom));
    }
    // Index 32 would carry into the family bits (0x1040000): refused, and
    // nothing is created.
    walletTypeE added = WT_err_walletType;
    EXPECT_EQ(networks.Add(Network(2000), &added), EC_INSUFFICIENT_MEMORY);
    EXPECT_EQ(added, WT_err_walletType);
    EXPECT_EQ(W().WalletTypes().size(), typesBefore + 31);
    EXPECT_EQ(W().CurrencyFor(static_cast<walletTypeE>(BT_ethereumCustom + 32 * 0x1000)), nullptr);

    // With 31 places taken, index 16 becomes the only free one. Numbering by count would fail
    // here: 30 networks are left, and number 31 is still in use.
    const auto middle = static_cast<walletTypeE>(BT_ethereumCustom + 16 * 0x1000);
    ASSERT_EQ(networks.Remove(middle), EC_NO_ERROR);
    ASSERT_EQ(networks.Add(Network(3000), &added), EC_NO_ERROR);
    EXPECT_EQ(added, middle);
}

TEST_F(WebServiceSelection, RemovingABuiltInTypeOnlyResetsIt)
{
    // Kept to compare the object itself after the call: a built-in currency must survive, not be
    // created anew.
    auto currency = W().CurrencyFor(WT_ethereum);
    ASSERT_NE(currency, nullptr);
    // The EVM client is not Ethereum's default, so the removal has both a selection and endpoint
    // settings to undo, and the settings below land at this client.
    ASSERT_EQ(tl_SelectWebService(WT_ethereum, kEtherScanId), EC_NO_ERROR);
    const endpointSettingS mine{"https://explorer.example.org", "Mine", "key", "1"};
    ASSERT_EQ(tl_SetWebServiceInfo(WT_ethereum, 0, &mine, &mine), EC_NO_ERROR);

    EXPECT_EQ(tl_RemoveProvider(WT_ethereum), EC_NO_ERROR);
    EXPECT_EQ(W().CurrencyFor(WT_ethereum), currency);
    // The selection returns to the node service, while the settings must be cleared at the EVM
    // client that was selected until then. Switching first and then resetting the current service
    // would miss them.
    EXPECT_EQ(SelectedId(WT_ethereum), kNodeId);
    // At the service that was selected: the built-in rows without names.
    const endpointSettingS explorerRow = Row(WT_ethereum, false);
    const endpointSettingS rpcRow = Row(WT_ethereum, true);
    EXPECT_SETTING(SettingAt(Service(kEtherScanId), WT_ethereum, false),
                   (endpointSettingS{explorerRow.url, "", explorerRow.apiKey, ""}));
    EXPECT_SETTING(SettingAt(Service(kEtherScanId), WT_ethereum, true),
                   (endpointSettingS{rpcRow.url, "", rpcRow.apiKey, ""}));

    EXPECT_EQ(tl_RemoveProvider(kUnservedType), EC_BAD_CURRENCY);
}

// ---------------------------------------------------------------------------
// Provider probes

TEST_F(WebServiceSelection, ProbeFillsGapsFromTheNetworkOfTheSameChain)
{
    // The nodes answer with the chain id in hexadecimal: 0x89 is 137, Polygon's, and 0x1 is
    // Ethereum's. Each matches the chain id that its case asks about.
    ASSERT_TRUE(Script(Route("POST", "/polygon-rpc", R"({"jsonrpc":"2.0","id":1,"result":"0x89"})") + ","
                       + Route("GET", "/polygon-api", R"({"status":"1","message":"OK","result":[]})") + ","
                       + Route("POST", "/eth-rpc", R"({"jsonrpc":"2.0","id":1,"result":"0x1"})") + ","
                       + Route("GET", "/eth-api", R"({"status":"1","message":"OK","result":[]})") + ","
                       + Route("GET", "/mine", R"({"status":"1","message":"OK","result":[]})")));
    // Polygon's endpoints at its selected service, the EVM client.
    ASSERT_EQ(tl_SelectWebService(WT_polygon, kEtherScanId), EC_NO_ERROR);
    const endpointSettingS polygonExplorer{server_->Url("/polygon-api"), "", "", ""};
    const endpointSettingS polygonRpc{server_->Url("/polygon-rpc"), "", "", ""};
    ASSERT_EQ(tl_SetWebServiceInfo(WT_polygon, 0, &polygonExplorer, &polygonRpc), EC_NO_ERROR);
    // The key was left empty in the setting above, so the service falls back to the built-in one,
    // and the probe should send that.
    const std::string polygonKey = Row(WT_polygon, false).apiKey;
    // Ethereum's at the EVM client, while the node service is selected: the
    // probe reads the EVM client's.
    ASSERT_EQ(tl_SelectWebService(WT_ethereum, kEtherScanId), EC_NO_ERROR);
    // tl_SetWebServiceInfo writes to the selected service, so the EVM client has to be selected
    // for this step. The default is restored afterwards, as the third case needs it.
    const endpointSettingS ethereumExplorer{server_->Url("/eth-api"), "", "ethkey", ""};
    const endpointSettingS ethereumRpc{server_->Url("/eth-rpc"), "", "", ""};
    ASSERT_EQ(tl_SetWebServiceInfo(WT_ethereum, 0, &ethereumExplorer, &ethereumRpc), EC_NO_ERROR);
    ASSERT_EQ(tl_SetDefaultWebService(WT_ethereum), EC_NO_ERROR);
    ASSERT_EQ(SelectedId(WT_ethereum), kNodeId);

    const struct Case {
        const char* name;
        uint32_t baseType;
        uint64_t chainId;
        // An empty address or key marks a gap that the probe must fill. The three last fields say
        // where the requests should arrive and with which key.
        std::string explorerAddr;
        std::string apiKey;
        std::string rpcPath;
        std::string explorerPath;
        std::string sentKey;
    } cases[] = {
        {"both from Polygon", BT_ethereum, 137, "", "", "/polygon-rpc", "/polygon-api", polygonKey},
        {"the user's explorer and key, Polygon's node", BT_ethereumCustom, 137, server_->Url("/mine///"),
         "userkey", "/polygon-rpc", "/mine", "userkey"},
        {"chain 1: the EVM client's Ethereum, not the node service's", BT_ethereum, 1, "", "", "/eth-rpc",
         "/eth-api", "ethkey"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the log, so that the count below covers the requests of this case alone.
        ASSERT_TRUE(server_->Reset());
        const std::string none;
        // The export takes a pointer to a modifiable number, so a copy is passed and then checked
        // for change.
        uint64_t chainId = c.chainId;
        EXPECT_EQ(tl_CheckProviderInfo(c.baseType, &none, &c.explorerAddr, &c.apiKey, &chainId), EC_NO_ERROR);
        EXPECT_EQ(chainId, c.chainId);
        // The probe asks the node first and the explorer second, so the entries can be checked by
        // position.
        const auto log = server_->Log(2);
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0].method, "POST");
        EXPECT_EQ(log[0].path, c.rpcPath);
        EXPECT_NE(log[0].body.find("\"eth_chainId\""), std::string::npos) << log[0].body;
        EXPECT_EQ(log[1].method, "GET");
        EXPECT_EQ(log[1].path, c.explorerPath);
        // The explorer gets the chain id in decimal, such as chainid=137, although the node
        // reports 0x89 for the same network.
        EXPECT_NE(log[1].query.find("chainid=" + std::to_string(c.chainId)), std::string::npos) << log[1].query;
        EXPECT_NE(log[1].query.find("apikey=" + c.sentKey), std::string::npos) << log[1].query;
    }
    // The probe registers nothing.
    webServiceDescriptionS entries[16];
    uint16_t count = 16;
    ASSERT_EQ(tl_WebServices(WT_ethereum, entries, &count), EC_NO_ERROR);
    // The probe works through a service with an id of its own, which must not turn up in the list
    // offered to the host.
    for (uint16_t i = 0; i < count; ++i)
        EXPECT_NE(entries[i].serviceType, Providers::kProbeServiceId);
}

TEST_F(WebServiceSelection, ProbeOfEachFamily)
{
    const struct Case {
        const char* name;
        uint32_t baseType;
        std::string path;
        std::string reply;
        std::string method;  // in the request body
    } cases[] = {
        {"XRP Ledger server", BT_ripple, "/xrp", R"({"result":{"ledger_current_index":5,"status":"success"}})",
         "\"ledger_current\""},
        {"Solana node", BT_solana, "/sol", R"({"jsonrpc":"2.0","result":{"solana-core":"1.18.0"},"id":1})",
         "\"getVersion\""},
        {"EVM node", BT_ethereum, "/evm", R"({"jsonrpc":"2.0","id":1,"result":"0x7a69"})", "\"eth_chainId\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server_->Reset());
        // The explorer route is there for the EVM case, whose probe goes on to the explorer once
        // the node has answered.
        ASSERT_TRUE(Script(Route("POST", c.path, c.reply) + ","
                           + Route("GET", "/evm-api", R"({"status":"1","message":"OK","result":[]})")));
        // The added slash must be trimmed: the log is expected to show "/xrp", not "/xrp/".
        const std::string node = server_->Url(c.path + "/");
        const std::string explorer = server_->Url("/evm-api");
        const std::string key = "k";
        // Matches the EVM node's answer, as 0x7a69 is 31337.
        uint64_t chainId = 31337;
        EXPECT_EQ(tl_CheckProviderInfo(c.baseType, &node, &explorer, &key, &chainId), EC_NO_ERROR);
        const auto log = server_->Log(1);
        // A lower bound, because the EVM probe sends a second request. The family shows in the
        // first one, through the method in its body.
        ASSERT_GE(log.size(), 1u);
        EXPECT_EQ(log[0].path, c.path);
        EXPECT_NE(log[0].body.find(c.method), std::string::npos) << log[0].body;
    }
}

TEST_F(WebServiceSelection, ProbeRefusalsSendNothing)
{
    // The route answers any HTTP method, so a refusal comes from the arguments and not from a
    // server that can't be reached.
    ASSERT_TRUE(Script(Route("*", "/any", R"({"jsonrpc":"2.0","id":1,"result":"0x1"})")));
    const std::string https = server_->Url("/any");
    const struct Case {
        const char* name;
        uint32_t baseType;
        std::string rpc;
        std::string explorer;
        // The pointer itself is left out in this case, which differs from passing a chain id of
        // zero.
        bool nullChainId;
    } cases[] = {
        {"no chain id", BT_ethereum, https, https, true},
        {"Bitcoin", BT_bitcoin, https, https, false},
        {"Tron", BT_tron, https, https, false},
        {"plain http node", BT_ethereum, "http://rpc.example.org", https, false},
        {"plain http explorer", BT_ethereum, https, "http://explorer.example.org/", false},
        {"plain http XRP server", BT_ripple, "http://xrp.example.org", "", false},
        {"not a URL", BT_solana, "node.example.org", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = "k";
        uint64_t chainId = 1;
        EXPECT_EQ(tl_CheckProviderInfo(c.baseType, &c.rpc, &c.explorer, &key, c.nullChainId ? nullptr : &chainId),
                  EC_WRONG_PARAMETER_VALUE);
        EXPECT_EQ(chainId, 1u);
    }
    // The log is not reset between the cases, so one check at the end covers them all.
    EXPECT_TRUE(server_->Log(0, 0).empty());
}

// ---------------------------------------------------------------------------
// The node service's endpoint list

TEST_F(WebServiceSelection, EndpointListUpdatesRowsAndUncustomisedServices)
{
    const std::string fixtures = ReadFile("data/selection_endpoints.json");
    rapidjson::Document document;
    ASSERT_TRUE(ParseJsonText(fixtures, document));
    const std::string reply = R"({"errorCode":null,"responseBody":)" + CompactJson(document["items"]) + "}";
    ASSERT_TRUE(Script(Route("POST", kEndpointsPath, reply)));
    // Must come before the list is requested. The address stays in force after the test, since the
    // wallet is shared.
    W().NodeService()->SetBaseAddress(server_->Url(""));

    WebService* etherScan = Service(kEtherScanId);
    ASSERT_EQ(SelectedId(WT_huobi), kEtherScanId);
    ASSERT_EQ(SelectedId(WT_fantom), kEtherScanId);
    // A customised service keeps its own setting when the list arrives, so the checks on this type
    // only work if both of its tables are still built-in.
    ASSERT_FALSE(etherScan->HasCustomSettings(WT_huobi, false));
    ASSERT_FALSE(etherScan->HasCustomSettings(WT_huobi, true));
    // Copies from before the update. The list changes single fields, and the expected rows below
    // take the untouched ones from here.
    const endpointSettingS hecoExplorer = Row(WT_huobi, false);
    const endpointSettingS hecoRpc = Row(WT_huobi, true);
    const endpointSettingS fantomExplorer = Row(WT_fantom, false);
    const endpointSettingS bscExplorer = Row(WT_bsc, false);
    // The host's own Fantom explorer.
    const endpointSettingS mine{"https://my-ftm.example.org/api", "Mine", "mykey", "250"};
    // Leaves Fantom's RPC side on the built-in values; only its explorer is the host's own.
    const endpointSettingS noRpc;
    ASSERT_EQ(tl_SetWebServiceInfo(WT_fantom, 0, &mine, &noRpc), EC_NO_ERROR);

    W().CheckChangedEndpoints();
    // The list arrives asynchronously. The condition looks at the built-in rows and at the
    // service's copies, as both have to be updated before the checks start.
    ASSERT_TRUE(apitest::WaitUntil([&] {
        return W().DefaultEndpointSetting(WT_huobi, false)->apiKey == "HECO-NEW-KEY"
            && W().DefaultEndpointSetting(WT_huobi, true)->providerName == "HecoRpcNew"
            && W().DefaultEndpointSetting(WT_fantom, false)->url == "https://ftm-new.example/api"
            && etherScan->EndpointSetting(0x81, WT_huobi, false) == "HECO-NEW-KEY"
            && etherScan->EndpointSetting(2, WT_huobi, false) == "HecoRpcNew";
    }));
    // Completions run one at a time: once a later request's completion has
    // run, the list's own has finished.
    apitest::Completion<WebServiceQuennic::EndpointsMap> barrier;
    // The checks for things that must not happen depend on this: without it, a wrong change from a
    // later item could still be on its way when they run.
    ASSERT_EQ(W().NodeService()->EndpointSInfo("", barrier.Function()), EC_NO_ERROR);
    ASSERT_TRUE(barrier.WaitCalls(1));
    const auto log = server_->Log(2);
    ASSERT_EQ(log.size(), 2u);
    // The first entry is the wallet's own request, sent before the barrier's.
    EXPECT_EQ(log[0].body, R"({ "application":""})");

    // An API key alone: URL and provider name stay, in the row and at the
    // service, which still counts as using the built-in setting.
    EXPECT_SETTING(Row(WT_huobi, false),
                   (endpointSettingS{hecoExplorer.url, hecoExplorer.providerName, "HECO-NEW-KEY", hecoExplorer.chainId}));
    EXPECT_SETTING(SettingAt(etherScan, WT_huobi, false), Row(WT_huobi, false));
    // Staying uncustomised keeps the service open to the next list; had the update marked it as
    // custom, later changes would pass it by.
    EXPECT_FALSE(etherScan->HasCustomSettings(WT_huobi, false));
    // A plain-http URL in a signed list does not become a built-in endpoint;
    // the rest of the change applies.
    EXPECT_SETTING(Row(WT_huobi, true), (endpointSettingS{hecoRpc.url, "HecoRpcNew", hecoRpc.apiKey, hecoRpc.chainId}));
    EXPECT_SETTING(SettingAt(etherScan, WT_huobi, true), Row(WT_huobi, true));

    // The host's setting stays at the service; the built-in row changes.
    EXPECT_SETTING(Row(WT_fantom, false),
                   (endpointSettingS{"https://ftm-new.example/api", "FtmNew", fantomExplorer.apiKey, fantomExplorer.chainId}));
    EXPECT_SETTING(SettingAt(etherScan, WT_fantom, false), mine);
    EXPECT_TRUE(etherScan->HasCustomSettings(WT_fantom, false));

    // No built-in row of either kind: nothing changes anywhere.
    EXPECT_FALSE(W().DefaultEndpointSetting(WT_eos, false).has_value());
    EXPECT_FALSE(W().DefaultEndpointSetting(WT_eos, true).has_value());
    EXPECT_FALSE(Service(kNodeId)->HasEndpointSettings(WT_eos));
    // A tampered item never arrives.
    EXPECT_SETTING(Row(WT_bsc, false), bscExplorer);
}

TEST_F(WebServiceSelection, FailedEndpointListChangesNothing)
{
    const struct Case {
        const char* name;
        std::string reply;
    } cases[] = {
        {"error code", R"({"errorCode":1001,"responseBody":null})"},
        {"empty list", R"({"errorCode":null,"responseBody":[]})"},
    };
    // Set here as well, so that the test doesn't rely on the previous one having run.
    W().NodeService()->SetBaseAddress(server_->Url(""));
    // Read from the wallet instead of written out, because an earlier test may already have
    // changed built-in rows. One row from each table is watched.
    const endpointSettingS avalanche = Row(WT_avalanche, false);
    const endpointSettingS ethereum = Row(WT_ethereum, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server_->Reset());
        ASSERT_TRUE(Script(Route("POST", kEndpointsPath, c.reply)));
        W().CheckChangedEndpoints();
        // The wallet's request must have reached the server before the barrier's is sent;
        // otherwise the barrier could overtake it and prove nothing.
        ASSERT_EQ(server_->Log(1).size(), 1u);
        apitest::Completion<WebServiceQuennic::EndpointsMap> barrier;
        // EC_NO_ERROR only says that the request was accepted. It gets the same failing reply, so
        // the test waits for its completion and does not look at the result.
        ASSERT_EQ(W().NodeService()->EndpointSInfo("", barrier.Function()), EC_NO_ERROR);
        ASSERT_TRUE(barrier.WaitCalls(1));
        EXPECT_SETTING(Row(WT_avalanche, false), avalanche);
        EXPECT_SETTING(Row(WT_ethereum, true), ethereum);
    }
}
