// Coin selection for the Bitcoin family and Cardano: which coins are spent
// (in key order, not by amount), the change or the swept fee at the dust
// edges, the address map from the device's address kinds, the previous
// transactions matched by position, Cardano's token and ADA phases, the
// delegation deposit and the validity window. Every build is read back with
// the currency's own reader (outputs, amounts, inputs, fee).
//
// Coins come from the caller's record, from a scripted service double (for
// the fine cases) and from the node service on the local HTTPS test server
// (its "getUnspent", "getRawTransaction", "CryptoInfoBatch" and token-search
// shapes). The device is a view-only device (its address kinds are the
// currency's) or a simulated hardware device whose answer is scripted.
//
// The Bitcoin wallet, its addresses and the transaction writer are those of
// BitcoinWalletFixtures.h; the addresses come from
// data/coin_selection_addresses.py (Base58Check, BIP 141 nested segwit and
// BIP 173 Bech32 written from their definitions).

#include "ApiTestSupport.h"
#include "BitcoinWalletFixtures.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

#include "devicelib/currency/CurrencyBitCoin.h"
#include "devicelib/currency/CurrencyCardano.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "devicelib/webservice/WebServiceQuennic.h"
#include "shared/tools/TSTools.h"

namespace {

using namespace std::chrono_literals;
using namespace btcwallet;
using Bytes = std::vector<uint8_t>;

const std::string kDogeSource = "DTW59qZRbzM8UwVSUAw5j12PE1HQgSDSXB";

constexpr uint16_t kNotEnough = 0x9403;
constexpr uint64_t kAllOnes = 0xFFFFFFFFFFFFFFFFULL;

std::string Joined(const std::vector<std::string>& parts)
{
    return TSTools::JoinWithSeparator(parts, ",", false);
}

transactionInputS Input(const std::string& txId, uint32_t index, uint64_t amount, const std::string& address,
                        uint8_t addressType)
{
    transactionInputS input{};
    SetText(input.txId, txId);
    input.outputIndex = index;
    input.amount = amount;
    SetText(input.address, address);
    input.addressType = addressType;
    return input;
}

unspentOutputS Coin(const std::string& txId, uint32_t index, uint64_t amount, const std::string& address,
                    uint32_t addressType)
{
    unspentOutputS coin;
    coin.txId = txId;
    coin.outputIndex = index;
    coin.amount = uint256_t(amount);
    coin.address = address;
    coin.addressType = addressType;
    return coin;
}

// --- Previous transactions --------------------------------------------------------

// A transaction whose outputs pay the wallet's key: the given amounts at the
// given indices, 1000 + index base units at the others. `seed` tells apart
// transactions with the same outputs.
struct Previous {
    std::string id; // display order, lower case
    Bytes raw;
};

Previous MakePrevious(uint8_t seed, const std::map<uint32_t, uint64_t>& amounts)
{
    Tx tx;
    TxInput in;
    in.previousId = Bytes(32, seed);
    in.index = seed;
    in.script = {0x51};
    tx.inputs.push_back(in);
    for (uint32_t i = 0; i <= amounts.rbegin()->first; ++i) {
        const auto given = amounts.find(i);
        tx.outputs.push_back({given != amounts.end() ? given->second : 1000 + i, P2pkh(kKeyHash)});
    }
    return {Lower(DisplayId(tx)), Serialize(tx, false)};
}

// The node service's raw-transaction list: per item, a list of the id bytes
// and the transaction bytes.
Bytes RawList(const std::vector<std::pair<std::string, Bytes>>& items)
{
    std::vector<std::string> encoded;
    for (const auto& [id, raw] : items) {
        const Bytes item = TSTools::RLPEncode({id, TSTools::MakeHex(raw, true)}, true);
        encoded.emplace_back(item.begin(), item.end());
    }
    return TSTools::RLPEncode(encoded, false);
}

// The outpoint of input i of an unsigned buffer: display id, index.
std::pair<std::string, uint32_t> Outpoint(const Bytes& unsignedData, size_t i)
{
    const Tx body = ReadBody(unsignedData);
    Bytes id = body.inputs.at(i).previousId;
    std::reverse(id.begin(), id.end());
    return {TSTools::MakeHex(id, true), body.inputs.at(i).index};
}

size_t InputCount(const Bytes& unsignedData) { return ReadBody(unsignedData).inputs.size(); }

// --- A service double ---------------------------------------------------------------

class FakeService : public WebService {
public:
    FakeService() : WebService(99, "fake", nullptr, {}, {}) {}

    uint16_t Balance(walletTypeE, const std::vector<std::string>&, const std::string&, BalanceCompletion) override
    {
        return EC_INS_NOT_SUPPORTED;
    }
    uint16_t UnspentTransactions(walletTypeE, const std::vector<std::string>& addresses,
                                 std::vector<unspentOutputS>* outputs, bool, char*) override
    {
        unspentAsked.push_back(addresses);
        if (unspentStatus == EC_NO_ERROR)
            outputs->insert(outputs->end(), coins.begin(), coins.end());
        return unspentStatus;
    }
    uint16_t RawTransaction(walletTypeE, const std::vector<std::string>& hashes, std::vector<uint8_t>* out,
                            char*) override
    {
        rawAsked.push_back(hashes);
        *out = raw;
        return rawStatus;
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

    std::vector<unspentOutputS> coins;
    uint16_t unspentStatus = EC_NO_ERROR;
    Bytes raw;
    uint16_t rawStatus = EC_NO_ERROR;
    std::vector<std::vector<std::string>> unspentAsked;
    std::vector<std::vector<std::string>> rawAsked;
};

// --- The library of this process ------------------------------------------------

constexpr const char* kBtcPath = "/api-live/blockChain/BTC/";
constexpr const char* kAdaPath = "/api-live/blockChain/ADA/";
constexpr const char* kInfoPath = "/api-live/rates/CryptoInfoBatch";
constexpr const char* kTokenSearchPath = "/api-live/blockChain/token/search";

std::string Route(const std::string& path, const std::string& reply)
{
    return R"({"method":"POST","path":")" + path + R"(","replies":[)" + reply + "]}";
}

std::string NodeReply(const std::string& responseBody)
{
    return R"({"json":{"errorCode":null,"responseBody":)" + responseBody + R"(,"metadata":{"providedBy":"node"}}})";
}

std::string UnspentElement(const std::string& address, const std::string& txId, uint32_t index, uint64_t amount,
                           int type)
{
    return R"({"address":")" + address + R"(","txHash":")" + txId + R"(","vOut":)" + std::to_string(index)
           + R"(,"amount":")" + std::to_string(amount) + R"(","type":)" + std::to_string(type) + "}";
}

std::string RawElement(const std::string& txId, const Bytes& raw)
{
    return R"({"txHash":")" + txId + R"(","hexStr":")" + TSTools::MakeHex(raw, true) + R"("})";
}

class CoinSelection : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        apitest::UseTemporaryDataFolder();
        server_ = apitest::StartTrustedServer();
        ASSERT_NE(server_, nullptr);
        hardware_ = sim::SimDevices::Plug();
        ASSERT_EQ(tl_Init(nullptr, nullptr, 1, 0, 0), 0);
        Wallet::Instance()->NodeService()->SetBaseAddress(server_->Url(""));
        std::array<uint8_t, 255> ids{};
        uint8_t count = static_cast<uint8_t>(ids.size());
        ASSERT_EQ(tl_Devices(ids.data(), &count), EC_NO_ERROR);
        for (uint8_t i = 0; i < count; ++i)
            if (Wallet::Instance()->Device(ids[i])->Path() == hardware_->Path())
                hardwareId_ = ids[i];
        ASSERT_NE(hardwareId_, 0);
        const std::string name = "coins";
        ASSERT_EQ(tl_AddViewOnlyDevice(&name, &viewOnlyId_), EC_NO_ERROR);
    }
    static void TearDownTestSuite()
    {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(server_, nullptr);
        ASSERT_TRUE(server_->Reset());
    }

    static bool Script(const std::vector<std::string>& routes)
    {
        return server_->Script(R"({"routes":[)" + Joined(routes) + "]}");
    }
    // The bodies the server received on a path, in order.
    static std::vector<std::string> Bodies(const std::string& path)
    {
        std::vector<std::string> bodies;
        for (const auto& entry : server_->Log())
            if (entry.path == path)
                bodies.push_back(entry.body);
        return bodies;
    }

    static Wallet& Lib() { return *Wallet::Instance(); }

    static wstest::TestServer* server_;
    static std::shared_ptr<sim::SimDevice> hardware_;
    static uint8_t hardwareId_;
    static uint8_t viewOnlyId_;
};

wstest::TestServer* CoinSelection::server_ = nullptr;
std::shared_ptr<sim::SimDevice> CoinSelection::hardware_;
uint8_t CoinSelection::hardwareId_ = 0;
uint8_t CoinSelection::viewOnlyId_ = 0;

// ---------------------------------------------------------------------------
// Bitcoin family
// ---------------------------------------------------------------------------

// Three coins: X:10 (100 000), X:2 (30 000), Y:0 (50 000), where the id of
// X sorts before the id of Y. Key order: "X10" < "X2" < "Y0".
struct ThreeCoins {
    Previous x;
    Previous y;
    ThreeCoins()
    {
        x = MakePrevious(1, {{2, 30000}, {10, 100000}});
        for (uint8_t seed = 2; y.id.empty() || y.id < x.id; ++seed)
            y = MakePrevious(seed, {{0, 50000}});
    }
};

struct BitcoinCase {
    const char* why;
    uint64_t send;
    uint64_t fee;
    std::vector<std::string> chosen; // "X10", "X2", "Y0"
    uint64_t change;                 // 0: no change output
    uint64_t feeAfter;
    uint16_t status;
};

// Hand-computed: the coins are taken in key order until send + fee is
// covered; a rest above 546 is change to the nested-segwit address.
const BitcoinCase kBitcoinCases[] = {
    {"one coin, exactly", 90000, 10000, {"X10"}, 0, 10000, EC_NO_ERROR},
    {"key order, not amount: X:10 first although X:2 or Y:0 alone covers", 20000, 1000, {"X10"}, 79000, 1000,
     EC_NO_ERROR},
    {"two coins, change", 100000, 1000, {"X10", "X2"}, 29000, 1000, EC_NO_ERROR},
    {"rest of 546 goes to the fee", 128454, 1000, {"X10", "X2"}, 0, 1546, EC_NO_ERROR},
    {"rest of 547 is change", 128453, 1000, {"X10", "X2"}, 547, 1000, EC_NO_ERROR},
    {"every coin, exactly", 179000, 1000, {"X10", "X2", "Y0"}, 0, 1000, EC_NO_ERROR},
    {"one unit short", 179001, 1000, {}, 0, 1000, kNotEnough},
};

TEST_F(CoinSelection, BitcoinCoinsFromTheNodeServiceInKeyOrder)
{
    const ThreeCoins three;
    const std::map<std::string, std::pair<std::string, uint32_t>> coinOf = {
        {"X10", {three.x.id, 10}}, {"X2", {three.x.id, 2}}, {"Y0", {three.y.id, 0}}};
    // The service lists them out of order and in upper case.
    const std::string unspent = NodeReply("[" + UnspentElement(kSource, Upper(three.y.id), 0, 50000, 16) + ","
                                          + UnspentElement(kNested, Upper(three.x.id), 2, 30000, 18) + ","
                                          + UnspentElement(kNative, Upper(three.x.id), 10, 100000, 21) + "]");
    CurrencyBitCoin reader(false, "BTC");

    for (const BitcoinCase& c : kBitcoinCases) {
        SCOPED_TRACE(c.why);
        std::vector<std::string> rawItems;
        for (const std::string& name : c.chosen)
            rawItems.push_back(RawElement(coinOf.at(name).first, name[0] == 'X' ? three.x.raw : three.y.raw));
        ASSERT_TRUE(Script({Route(std::string(kBtcPath) + "getUnspent", unspent),
                            Route(std::string(kBtcPath) + "getRawTransaction", NodeReply("[" + Joined(rawItems) + "]"))}));
        ASSERT_TRUE(server_->Reset());

        transactionOutputS outputs[] = {Output(kRecipient, c.send)};
        generateTransactionParameters parameters{};
        parameters.bitcoin.outputs = outputs;
        parameters.bitcoin.outputCount = 1;
        parameters.bitcoin.fee = c.fee;
        parameters.bitcoin.fetchPreviousTransactions = 1;
        Bytes built = {0xEE};
        ASSERT_EQ(Lib().GenerateBitcoinFamilyTransaction(viewOnlyId_, WT_bitCoin, kSource, &parameters, &built,
                                                         Lib().SelectedWebService(WT_bitCoin)),
                  c.status);
        EXPECT_EQ(parameters.bitcoin.fee, c.feeAfter);
        // The view-only device offers kinds 2, 3 and 4: the service is asked
        // for the three addresses of the key.
        EXPECT_EQ(Bodies(std::string(kBtcPath) + "getUnspent"),
                  std::vector<std::string>{R"({"address":")" + Joined({kSource, kNested, kNative}) + R"("})"});
        if (c.status != EC_NO_ERROR) {
            EXPECT_EQ(built, Bytes{0xEE});
            EXPECT_TRUE(Bodies(std::string(kBtcPath) + "getRawTransaction").empty());
            continue;
        }
        // The previous transactions of the chosen coins, in their order, by
        // lower-case id.
        std::vector<std::string> ids;
        for (const std::string& name : c.chosen)
            ids.push_back(coinOf.at(name).first);
        EXPECT_EQ(Bodies(std::string(kBtcPath) + "getRawTransaction"),
                  std::vector<std::string>{R"({"txHash":")" + Joined(ids) + R"("})"});

        ASSERT_EQ(InputCount(built), c.chosen.size());
        for (size_t i = 0; i < c.chosen.size(); ++i)
            EXPECT_EQ(Outpoint(built, i), coinOf.at(c.chosen[i])) << "input " << i;
        parsedTransactionS parsed;
        ASSERT_GT(reader.ParseTransaction(built.data(), static_cast<uint32_t>(built.size()), &parsed, false, nullptr,
                                          uint256_t(100000000), nullptr),
                  0u);
        ASSERT_EQ(parsed.entries.size(), c.change != 0 ? 2u : 1u);
        EXPECT_EQ(parsed.entries[0].address, kRecipient);
        EXPECT_EQ(parsed.entries[0].amount, uint256_t(c.send));
        if (c.change != 0) {
            EXPECT_EQ(parsed.entries[1].address, kNested) << "change goes to the script-hash form";
            EXPECT_EQ(parsed.entries[1].amount, uint256_t(c.change));
        }
        // What the inputs hold less what the outputs pay: the fee written back.
        EXPECT_EQ(parsed.fee, c.feeAfter);
    }
}

// The same through the export, with the coins given by the caller: the
// service is asked only for their previous transactions.
TEST_F(CoinSelection, BitcoinThroughTheExportWithTheCallersCoins)
{
    const ThreeCoins three;
    ASSERT_TRUE(Script({Route(std::string(kBtcPath) + "getRawTransaction",
                              NodeReply("[" + RawElement(three.x.id, three.x.raw) + "," + RawElement(three.x.id, three.x.raw)
                                        + "]"))}));
    transactionInputS inputs[] = {Input(three.y.id, 0, 50000, kSource, AT_PKH),
                                  Input(three.x.id, 2, 30000, kSource, AT_PKH),
                                  Input(three.x.id, 10, 100000, kSource, AT_PKH)};
    transactionOutputS outputs[] = {Output(kRecipient, 60000), Output(kSource, 40000)};
    const std::string change = kNative;
    generateTransactionParameters parameters{};
    parameters.bitcoin.outputs = outputs;
    parameters.bitcoin.outputCount = 2;
    parameters.bitcoin.fee = 2000;
    parameters.bitcoin.fetchPreviousTransactions = 1;
    parameters.bitcoin.changeAddress = change.c_str();
    parameters.bitcoin.inputs = inputs;
    parameters.bitcoin.inputCount = 3;
    Bytes built;
    ASSERT_EQ(tl_GenerateUnsignedTransaction(viewOnlyId_, WT_bitCoin, &built, kSource.c_str(), &parameters),
              EC_NO_ERROR);
    EXPECT_TRUE(Bodies(std::string(kBtcPath) + "getUnspent").empty());
    EXPECT_EQ(Bodies(std::string(kBtcPath) + "getRawTransaction"),
              std::vector<std::string>{R"({"txHash":")" + Joined({three.x.id, three.x.id}) + R"("})"});
    // 130 000 in, 100 000 + 2000 out and fee: 28 000 change to the given address.
    parsedTransactionS parsed;
    ASSERT_GT(CurrencyBitCoin(false, "BTC").ParseTransaction(built.data(), static_cast<uint32_t>(built.size()), &parsed,
                                                            false, nullptr, uint256_t(100000000), nullptr),
              0u);
    ASSERT_EQ(parsed.entries.size(), 3u);
    EXPECT_EQ(parsed.entries[2].address, change);
    EXPECT_EQ(parsed.entries[2].amount, uint256_t(28000));
    EXPECT_EQ(parsed.fee, 2000u);
    EXPECT_EQ(parameters.bitcoin.fee, 2000u);
}

// Raw transactions are matched to the chosen coins by position; the id
// comparison ignores letter case.
TEST_F(CoinSelection, BitcoinPreviousTransactionReplies)
{
    const Previous a = MakePrevious(1, {{0, 70000}});
    const Previous b = MakePrevious(2, {{1, 70000}});
    const Previous* first = a.id < b.id ? &a : &b;
    const Previous* second = a.id < b.id ? &b : &a;
    const uint32_t firstIndex = first == &a ? 0 : 1;
    const uint32_t secondIndex = first == &a ? 1 : 0;
    auto item = [](const Previous* p) { return std::pair(p->id, p->raw); };

    struct Case {
        const char* why;
        Bytes raw;
        uint16_t rawStatus;
        uint16_t status;
    } cases[] = {
        {"both, in order", RawList({item(first), item(second)}), EC_NO_ERROR, EC_NO_ERROR},
        {"ids sent in upper case", RawList({{Upper(first->id), first->raw}, {Upper(second->id), second->raw}}), EC_NO_ERROR,
         EC_NO_ERROR},
        {"swapped: the first item names another transaction", RawList({item(second), item(first)}), EC_NO_ERROR,
         EC_WRONG_DATA},
        {"one item for two coins", RawList({item(first)}), EC_NO_ERROR, EC_REFERENCED_DATA_NOT_FOUND},
        {"three items for two coins", RawList({item(first), item(second), item(second)}), EC_NO_ERROR,
         EC_REFERENCED_DATA_NOT_FOUND},
        {"empty raw bytes", RawList({item(first), {second->id, {}}}), EC_NO_ERROR, EC_WRONG_DATA},
        {"an item of three parts",
         [&] {
             const Bytes good = RawList({item(first)});
             const Bytes three = TSTools::RLPEncode({second->id, TSTools::MakeHex(second->raw, true), "00"}, true);
             std::vector<std::string> items = {std::string(good.begin() + 1, good.end()),
                                               std::string(three.begin(), three.end())};
             return TSTools::RLPEncode(items, false);
         }(),
         EC_NO_ERROR, EC_WRONG_DATA},
        {"not a list at all", Bytes{0xFF}, EC_NO_ERROR, EC_REFERENCED_DATA_NOT_FOUND},
        {"the service's failure", {}, 0x9407, 0x9407},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        FakeService service;
        service.coins = {Coin(a.id, 0, 70000, kSource, AT_PKH), Coin(b.id, 1, 70000, kSource, AT_PKH)};
        service.raw = c.raw;
        service.rawStatus = c.rawStatus;
        transactionOutputS outputs[] = {Output(kRecipient, 100000)};
        generateTransactionParameters parameters{};
        parameters.bitcoin.outputs = outputs;
        parameters.bitcoin.outputCount = 1;
        parameters.bitcoin.fee = 1000;
        parameters.bitcoin.fetchPreviousTransactions = 1;
        Bytes built;
        EXPECT_EQ(Lib().GenerateBitcoinFamilyTransaction(viewOnlyId_, WT_bitCoin, kSource, &parameters, &built,
                                                         &service),
                  c.status);
        ASSERT_EQ(service.rawAsked.size(), 1u);
        EXPECT_EQ(service.rawAsked[0], (std::vector<std::string>{first->id, second->id}));
        if (c.status == EC_NO_ERROR) {
            EXPECT_EQ(Outpoint(built, 0), std::pair(first->id, firstIndex));
            EXPECT_EQ(Outpoint(built, 1), std::pair(second->id, secondIndex));
        }
    }
}

// A coin listed twice (here under two letter cases) is one coin: counted
// once, spent once.
TEST_F(CoinSelection, BitcoinCoinListedTwiceCountsOnce)
{
    const Previous p = MakePrevious(7, {{0, 60000}});
    FakeService service;
    service.coins = {Coin(p.id, 0, 60000, kSource, AT_PKH), Coin(Upper(p.id), 0, 60000, kNested, AT_PSH)};
    service.raw = RawList({{p.id, p.raw}});
    transactionOutputS outputs[] = {Output(kRecipient, 100000)};
    generateTransactionParameters parameters{};
    parameters.bitcoin.outputs = outputs;
    parameters.bitcoin.outputCount = 1;
    parameters.bitcoin.fetchPreviousTransactions = 1;
    Bytes built;
    EXPECT_EQ(Lib().GenerateBitcoinFamilyTransaction(viewOnlyId_, WT_bitCoin, kSource, &parameters, &built, &service),
              kNotEnough);
    outputs[0] = Output(kRecipient, 50000);
    ASSERT_EQ(Lib().GenerateBitcoinFamilyTransaction(viewOnlyId_, WT_bitCoin, kSource, &parameters, &built, &service),
              EC_NO_ERROR);
    EXPECT_EQ(InputCount(built), 1u);
    EXPECT_EQ(service.rawAsked.back(), std::vector<std::string>{p.id});
}

// Refusals before any coin is spent, and the statuses passed on.
TEST_F(CoinSelection, BitcoinRefusals)
{
    const Previous p = MakePrevious(3, {{0, 60000}});
    const std::string badChange = "1PMycacnJaSqwwJqjawXBErnLsZ7RkXUAt"; // checksum off by one letter
    struct Case {
        const char* why;
        std::function<void(generateTransactionParameters&, FakeService&, transactionOutputS*)> change;
        bool withService;
        uint16_t status;
    } cases[] = {
        {"change address that does not validate",
         [&](auto& r, auto&, auto*) { r.bitcoin.changeAddress = badChange.c_str(); }, true, EC_WRONG_PARAMETER_VALUE},
        {"output address that does not validate", [](auto&, auto&, auto* o) { SetText(o->address, "1abc"); },
         true, EC_WRONG_PARAMETER_VALUE},
        {"output amount beyond 64 bits", [](auto&, auto&, auto* o) { o->amount[1] = 1; }, true,
         EC_WRONG_PARAMETER_VALUE},
        {"no service for the coins", [](auto&, auto&, auto*) {}, false, EC_REFERENCED_DATA_NOT_FOUND},
        {"the service's failure", [](auto&, auto& s, auto*) { s.unspentStatus = 0x9407; }, true, 0x9407},
        {"no coins at all", [](auto&, auto& s, auto*) { s.coins.clear(); }, true, kNotEnough},
        {"nothing to send, no fee and no coins", [](auto& r, auto& s, auto* o) {
             s.coins.clear();
             o->amount[0] = 0;
             r.bitcoin.fee = 0;
         },
         true, kNotEnough},
        {"a coin beyond 64 bits", [](auto&, auto& s, auto*) { s.coins[0].amount = uint256_t(1) << 64; }, true,
         EC_WRONG_DATA},
        {"previous transactions without a service",
         [&](auto& r, auto&, auto*) {
             static transactionInputS given[1];
             given[0] = Input(p.id, 0, 60000, kSource, AT_PKH);
             r.bitcoin.inputs = given;
             r.bitcoin.inputCount = 1;
         },
         false, EC_REFERENCED_DATA_NOT_FOUND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        FakeService service;
        service.coins = {Coin(p.id, 0, 60000, kSource, AT_PKH)};
        service.raw = RawList({{p.id, p.raw}});
        transactionOutputS outputs[] = {Output(kRecipient, 10000)};
        generateTransactionParameters parameters{};
        parameters.bitcoin.outputs = outputs;
        parameters.bitcoin.outputCount = 1;
        parameters.bitcoin.fee = 500;
        parameters.bitcoin.fetchPreviousTransactions = 1;
        c.change(parameters, service, &outputs[0]);
        Bytes built = {0xEE};
        EXPECT_EQ(Lib().GenerateBitcoinFamilyTransaction(viewOnlyId_, WT_bitCoin, kSource, &parameters, &built,
                                                         c.withService ? &service : nullptr),
                  c.status);
        EXPECT_EQ(built, Bytes{0xEE}) << "only the builder writes the transaction";
    }
    // Unknown device, missing record or vector.
    generateTransactionParameters parameters{};
    Bytes built;
    FakeService service;
    EXPECT_EQ(Lib().GenerateBitcoinFamilyTransaction(200, WT_bitCoin, kSource, &parameters, &built, &service),
              EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(Lib().GenerateBitcoinFamilyTransaction(viewOnlyId_, WT_bitCoin, kSource, nullptr, &built, &service),
              EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(Lib().GenerateBitcoinFamilyTransaction(viewOnlyId_, WT_bitCoin, kSource, &parameters, nullptr, &service),
              EC_WRONG_PARAMETER_VALUE);
}

// Bitcoin Cash: the script-hash kinds the device offers are left out of the
// address map, and the change goes back to the source.
TEST_F(CoinSelection, BitcoinCashNeverGetsScriptHashChange)
{
    const std::shared_ptr<Currency> bch = Lib().CurrencyFor(WT_bitCoinCash);
    ASSERT_NE(bch, nullptr);
    const std::string cash = bch->AddressToType(kSource, AT_BCHPKH, {});
    ASSERT_FALSE(cash.empty());
    hardware_->SetReply(0x12, sim::SimReply::Ok(R"({"addressTypes":["PubKeyHa","ScriptHa","Bch1____","BchPsh1_"]})"));
    const Previous p = MakePrevious(4, {{0, 60000}});
    for (const uint8_t device : {hardwareId_, viewOnlyId_}) {
        SCOPED_TRACE(device == hardwareId_ ? "hardware" : "view-only");
        FakeService service;
        service.coins = {Coin(p.id, 0, 60000, kSource, AT_PKH)};
        service.raw = RawList({{p.id, p.raw}});
        transactionOutputS outputs[] = {Output(kRecipient, 10000)};
        generateTransactionParameters parameters{};
        parameters.bitcoin.outputs = outputs;
        parameters.bitcoin.outputCount = 1;
        parameters.bitcoin.fee = 500;
        parameters.bitcoin.fetchPreviousTransactions = 1;
        Bytes built;
        ASSERT_EQ(Lib().GenerateBitcoinFamilyTransaction(device, WT_bitCoinCash, kSource, &parameters, &built, &service),
                  EC_NO_ERROR);
        ASSERT_EQ(service.unspentAsked.size(), 1u);
        EXPECT_EQ(service.unspentAsked[0], (std::vector<std::string>{kSource, cash}));
        parsedTransactionS parsed;
        ASSERT_GT(bch->ParseTransaction(built.data(), static_cast<uint32_t>(built.size()), &parsed, false, nullptr,
                                        uint256_t(100000000), nullptr),
                  0u);
        ASSERT_EQ(parsed.entries.size(), 2u);
        EXPECT_EQ(parsed.entries[1].address, kSource);
        EXPECT_EQ(parsed.entries[1].amount, uint256_t(49500));
    }
}

// The device's list is asked with room for 32 kinds and once more with the
// room it asks for; a device that cannot answer leaves the map empty.
TEST_F(CoinSelection, AddressKindsOfAHardwareDevice)
{
    std::string many = R"({"addressTypes":[)";
    for (int i = 0; i < 39; ++i)
        many += R"("PubKeyHa",)";
    many += R"("WPubKeyH"]})";
    hardware_->SetReply(0x12, sim::SimReply::Ok(many));
    FakeService service;
    transactionOutputS outputs[] = {Output(kLtcSource, 10000)};
    generateTransactionParameters parameters{};
    parameters.bitcoin.outputs = outputs;
    parameters.bitcoin.outputCount = 1;
    Bytes built;
    EXPECT_EQ(Lib().GenerateBitcoinFamilyTransaction(hardwareId_, WT_liteCoin, kLtcSource, &parameters, &built,
                                                     &service),
              kNotEnough);
    ASSERT_EQ(service.unspentAsked.size(), 1u);
    EXPECT_EQ(service.unspentAsked[0], (std::vector<std::string>{kLtcSource, kLtcNative}));

    // The exchange fails on the host side: no address, so the service is
    // not asked.
    hardware_->InjectFault({.kind = sim::SimFaultKind::ReplaceStatus, .ins = 0x12, .status = 0x6501});
    FakeService other;
    outputs[0] = Output(kDogeSource, 10000);
    EXPECT_EQ(Lib().GenerateBitcoinFamilyTransaction(hardwareId_, WT_dogeCoin, kDogeSource, &parameters, &built,
                                                     &other),
              EC_WRONG_PARAMETER_VALUE);
    EXPECT_TRUE(other.unspentAsked.empty());
}

// ---------------------------------------------------------------------------
// Cardano
// ---------------------------------------------------------------------------

// Key material of a wallet (payment key, chain code, stake key); the
// addresses are derived from it by hashing only, so any bytes will do.
std::string KeyMaterial()
{
    Bytes key(96);
    for (size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<uint8_t>(0x40 + 3 * i);
    return TSTools::Base64Encode(key);
}

const std::string kPolicyT(56, 'a');
const std::string kTokenT = kPolicyT + "545352";           // asset "TSR"
const std::string kTokenU = std::string(56, 'b') + "55";   // another asset
constexpr uint64_t kSlot = 50000000;
constexpr uint64_t kKeyDeposit = 2000000;

std::string TxId(char c) { return std::string(64, c); }

struct CardanoWallet {
    std::shared_ptr<Currency> held = Wallet::Instance()->CurrencyFor(WT_cardano);
    CurrencyCardano* currency = dynamic_cast<CurrencyCardano*>(held.get());
    std::string source = KeyMaterial();
    std::string shelley = currency->AddressToType(source, AT_CardanoShelley, {});
    std::string byron = currency->AddressToType(source, AT_CardanoByron, {});
    // Another wallet's enterprise address as the recipient.
    std::string recipient = [this] {
        std::string other = TSTools::Base64Encode(Bytes(96, 0x77));
        return currency->AddressToType(other, 17, {});
    }();

    // Coins A (3 ADA, Shelley), B (2 ADA, Byron), C (5 ADA and 100 T),
    // D (1.5 ADA and 7 U, id "55...5"); key order A < B and D < C.
    std::vector<unspentOutputS> Coins() const
    {
        return {Coin(TxId('5'), 0, 1500000, shelley, AT_CardanoShelley), Coin(TxId('5'), 0, 7, kTokenU, 19),
                Coin(TxId('b'), 1, 2000000, byron, AT_CardanoByron),
                Coin(TxId('c'), 0, 5000000, shelley, AT_CardanoShelley), Coin(TxId('c'), 0, 100, kTokenT, 19),
                Coin(TxId('a'), 0, 3000000, shelley, AT_CardanoShelley)};
    }
};

std::string InfoReply(uint64_t keyDeposit, uint64_t slot)
{
    return NodeReply(R"([{"currency":"ADA","keyDeposit":)" + std::to_string(keyDeposit) + R"(,"headBlockNumber":)"
                     + std::to_string(slot) + "}]");
}

// One output as the test reads it back: address text, lovelace, token and
// its quantity.
struct ReadOutput {
    std::string address;
    uint64_t lovelace;
    std::string token;
    uint64_t quantity;
    bool operator==(const ReadOutput&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ReadOutput& o)
{
    return out << o.address << " " << o.lovelace << " " << o.token << " " << o.quantity;
}

struct ReadBack {
    std::vector<std::string> inputs; // txid:index
    std::vector<ReadOutput> outputs;
    uint64_t fee = 0;
    uint64_t ttl = 0;
    uint32_t tasks = 0;
};

ReadBack Read(const CurrencyCardano& currency, const Bytes& built)
{
    ReadBack back;
    const auto tx = currency.ParseCardanoTransaction(built.data(), static_cast<uint32_t>(built.size()), false);
    EXPECT_TRUE(tx.has_value());
    if (!tx)
        return back;
    for (const CardanoInput& in : tx->inputs)
        back.inputs.push_back(TSTools::MakeHex(in.hash, true) + ":" + std::to_string(in.index));
    for (const CardanoOutput& out : tx->outputs) {
        Bytes token = out.policyId;
        token.insert(token.end(), out.assetName.begin(), out.assetName.end());
        back.outputs.push_back({currency.AddressText(out.address), out.lovelace, TSTools::MakeHex(token, true),
                                out.tokenQuantity});
    }
    back.fee = tx->fee;
    back.ttl = tx->timeToLive;
    back.tasks = tx->taskFlags;
    return back;
}

std::string In(char c, uint32_t index) { return TxId(c) + ":" + std::to_string(index); }

struct CardanoCase {
    const char* why;
    uint64_t send;
    std::string token; // empty: ADA
    std::vector<std::string> inputs;
    std::vector<std::pair<int, uint64_t>> outputs; // 0 recipient ADA, 1 recipient token, 2 change ADA,
                                                   // 3 change T, 4 change U
    uint64_t feeAfter;
    uint16_t status;
};

// Hand-computed with a fee of 0.2 ADA: pure-ADA coins A, B first, then the
// token-carrying D, C; every token that comes along goes back to the change
// address with 1.6 ADA more required.
const CardanoCase kCardanoCases[] = {
    {"one coin, the rest below 1 ADA goes to the fee", 2500000, "", {In('a', 0)}, {{0, 2500000}}, 500000,
     EC_NO_ERROR},
    {"a change of exactly 1 ADA is an output", 3800000, "", {In('a', 0), In('b', 1)}, {{0, 3800000}, {2, 1000000}},
     200000, EC_NO_ERROR},
    {"a change of 999 999 lovelace goes to the fee", 3800001, "", {In('a', 0), In('b', 1)}, {{0, 3800001}},
     1199999, EC_NO_ERROR},
    // A + B = 5 < 5.2; D: 6.5 < 6.8 (U back); C: 11.5 >= 8.4 (T back): 3.1 change.
    {"token-carrying coins taken for their ADA return their tokens", 5000000, "",
     {In('a', 0), In('b', 1), In('5', 0), In('c', 0)}, {{0, 5000000}, {4, 7}, {3, 100}, {2, 3100000}}, 200000,
     EC_NO_ERROR},
    {"every coin and still short", 9000000, "", {}, {}, 200000, kNotEnough},
    // D holds no T and is passed over; C brings 100 T, 40 go back; the ADA
    // phase takes at least one coin: A.
    {"token: its coin first, the excess back, one ADA coin", 60, kTokenT, {In('c', 0), In('a', 0)},
     {{1, 60}, {3, 40}, {2, 4600000}}, 200000, EC_NO_ERROR},
    {"token: all of it", 100, kTokenT, {In('c', 0), In('a', 0)},
     {{1, 100}, {2, 6200000}}, 200000, EC_NO_ERROR},
    {"token: more than there is", 101, kTokenT, {}, {}, 200000, kNotEnough},
};

class CardanoSelection : public CoinSelection {
protected:
    void Prepare(const std::string& unspent)
    {
        ASSERT_TRUE(Script({Route(kInfoPath, InfoReply(kKeyDeposit, kSlot)),
                            Route(std::string(kAdaPath) + "getUnspent", unspent),
                            Route(kTokenSearchPath, NodeReply("[]"))}));
    }
    std::string UnspentReply() const
    {
        std::vector<std::string> elements;
        for (const unspentOutputS& coin : wallet.Coins())
            elements.push_back(UnspentElement(coin.address, coin.txId, coin.outputIndex,
                                              static_cast<uint64_t>(coin.amount),
                                              coin.addressType == 19 ? 130 : coin.addressType == 15 ? 128 : 129));
        return NodeReply("[" + Joined(elements) + "]");
    }
    CardanoWallet wallet;
};

TEST_F(CardanoSelection, CoinsFromTheNodeServiceInTwoPhases)
{
    ASSERT_NE(wallet.currency, nullptr);
    ASSERT_FALSE(wallet.byron.empty());
    for (const CardanoCase& c : kCardanoCases) {
        SCOPED_TRACE(c.why);
        Prepare(UnspentReply());
        ASSERT_TRUE(server_->Reset());
        transactionOutputS outputs[] = {Output(wallet.recipient, c.send)};
        generateTransactionParameters parameters{};
        parameters.cardano.outputs = outputs;
        parameters.cardano.outputCount = 1;
        parameters.cardano.fee = 200000;
        parameters.cardano.ttl = kAllOnes;
        SetText(parameters.cardano.currencyAddress, c.token);
        Bytes built = {0xEE};
        ASSERT_EQ(Lib().GenerateCardanoTransaction(viewOnlyId_, WT_cardano, wallet.source, &parameters, &built,
                                                   Lib().SelectedWebService(WT_cardano)),
                  c.status);
        EXPECT_EQ(parameters.cardano.fee, c.feeAfter);
        // No task: the coins of both address kinds the device offers.
        EXPECT_EQ(Bodies(std::string(kAdaPath) + "getUnspent"),
                  std::vector<std::string>{R"({"address":")" + Joined({wallet.byron, wallet.shelley}) + R"("})"});
        if (c.status != EC_NO_ERROR) {
            EXPECT_EQ(built, Bytes{0xEE});
            continue;
        }
        EXPECT_EQ(parameters.cardano.ttl, 3600u);
        EXPECT_EQ(parameters.cardano.deposit, 0u);
        const ReadBack back = Read(*wallet.currency, built);
        EXPECT_EQ(back.inputs, c.inputs);
        std::vector<ReadOutput> expected;
        for (const auto& [kind, amount] : c.outputs) {
            switch (kind) {
            case 0: expected.push_back({wallet.recipient, amount, "", 0}); break;
            case 1: expected.push_back({wallet.recipient, 1600000, kTokenT, amount}); break;
            case 2: expected.push_back({wallet.shelley, amount, "", 0}); break;
            case 3: expected.push_back({wallet.shelley, 1600000, kTokenT, amount}); break;
            default: expected.push_back({wallet.shelley, 1600000, kTokenU, amount}); break;
            }
        }
        EXPECT_EQ(back.outputs, expected);
        EXPECT_EQ(back.fee, c.feeAfter);
        EXPECT_EQ(back.ttl, kSlot + 3600);
        EXPECT_EQ(back.tasks, 0u);
    }
}

// A registration with no output: the deposit alone is required, the coins
// come from the Shelley address alone, at least one coin is spent.
TEST_F(CardanoSelection, RegistrationWithoutOutputs)
{
    Prepare(UnspentReply());
    generateTransactionParameters parameters{};
    parameters.cardano.fee = 200000;
    parameters.cardano.ttl = 100;
    parameters.cardano.delegation = CurrencyCardano::DT_Register;
    parameters.cardano.deposit = 12345; // written by the library
    Bytes built;
    ASSERT_EQ(Lib().GenerateCardanoTransaction(viewOnlyId_, WT_cardano, wallet.source, &parameters, &built,
                                               Lib().SelectedWebService(WT_cardano)),
              EC_NO_ERROR);
    EXPECT_EQ(Bodies(std::string(kAdaPath) + "getUnspent"),
              std::vector<std::string>{R"({"address":")" + wallet.shelley + R"("})"});
    EXPECT_EQ(parameters.cardano.deposit, kKeyDeposit);
    // 3 ADA in, 2 ADA deposit and 0.2 fee: 0.8 ADA goes to the fee.
    EXPECT_EQ(parameters.cardano.fee, 1000000u);
    EXPECT_EQ(parameters.cardano.ttl, 100u) << "a given window comes back unchanged";
    const ReadBack back = Read(*wallet.currency, built);
    EXPECT_EQ(back.inputs, std::vector<std::string>{In('a', 0)});
    EXPECT_TRUE(back.outputs.empty());
    EXPECT_EQ(back.fee, 1000000u);
    EXPECT_EQ(back.ttl, kSlot + 100);
    EXPECT_EQ(back.tasks, CurrencyCardano::DT_Register);
}

// The same registration through the export: the wallet is named by its key
// material, which reaches the branch whole (the reward address comes from it).
TEST_F(CardanoSelection, RegistrationThroughTheExport)
{
    Prepare(UnspentReply());
    generateTransactionParameters parameters{};
    parameters.cardano.fee = 200000;
    parameters.cardano.ttl = 100;
    parameters.cardano.delegation = CurrencyCardano::DT_Register;
    Bytes built;
    ASSERT_EQ(tl_GenerateUnsignedTransaction(viewOnlyId_, WT_cardano, &built, wallet.source.c_str(), &parameters),
              EC_NO_ERROR);
    EXPECT_EQ(parameters.cardano.deposit, kKeyDeposit);
    const ReadBack back = Read(*wallet.currency, built);
    EXPECT_EQ(back.inputs, std::vector<std::string>{In('a', 0)});
    EXPECT_EQ(back.tasks, CurrencyCardano::DT_Register);
}

// A payment through the export: the node service's coins, the first in key
// order covers it.
TEST_F(CardanoSelection, PaymentThroughTheExport)
{
    Prepare(UnspentReply());
    transactionOutputS outputs[] = {Output(wallet.recipient, 1500000)};
    generateTransactionParameters parameters{};
    parameters.cardano.outputs = outputs;
    parameters.cardano.outputCount = 1;
    parameters.cardano.fee = 180000;
    parameters.cardano.ttl = kAllOnes;
    Bytes built;
    ASSERT_EQ(tl_GenerateUnsignedTransaction(viewOnlyId_, WT_cardano, &built, wallet.source.c_str(), &parameters),
              EC_NO_ERROR);
    EXPECT_EQ(parameters.cardano.ttl, 3600u);
    EXPECT_EQ(parameters.cardano.fee, 180000u);
    const ReadBack back = Read(*wallet.currency, built);
    EXPECT_EQ(back.inputs, std::vector<std::string>{In('a', 0)});
    // 3 ADA in, 1.5 out, 0.18 fee: 1.32 ADA change.
    EXPECT_EQ(back.outputs, (std::vector<ReadOutput>{{wallet.recipient, 1500000, "", 0},
                                                     {wallet.shelley, 1320000, "", 0}}));
    EXPECT_EQ(back.ttl, kSlot + 3600);
}

// DT_FixByron: every coin is spent to the Shelley address; the builder sees
// no task bit, the caller's record keeps it.
TEST_F(CardanoSelection, FixByronSpendsEverything)
{
    Prepare(UnspentReply());
    generateTransactionParameters parameters{};
    parameters.cardano.fee = 200000;
    parameters.cardano.ttl = kAllOnes;
    parameters.cardano.delegation = 0x10000;
    Bytes built;
    ASSERT_EQ(Lib().GenerateCardanoTransaction(viewOnlyId_, WT_cardano, wallet.source, &parameters, &built,
                                               Lib().SelectedWebService(WT_cardano)),
              EC_NO_ERROR);
    const ReadBack back = Read(*wallet.currency, built);
    EXPECT_EQ(back.inputs, (std::vector<std::string>{In('a', 0), In('b', 1), In('5', 0), In('c', 0)}));
    // 11.5 ADA in; two token outputs of 1.6 ADA and the fee: 8.1 ADA change.
    EXPECT_EQ(back.outputs, (std::vector<ReadOutput>{{wallet.shelley, 1600000, kTokenU, 7},
                                                     {wallet.shelley, 1600000, kTokenT, 100},
                                                     {wallet.shelley, 8100000, "", 0}}));
    EXPECT_EQ(back.tasks, 0u);
    EXPECT_EQ(parameters.cardano.delegation, 0x10000u);
    EXPECT_EQ(parameters.cardano.ttl, 3600u);
}

// Deregistration and withdrawal bring ADA in; the caller's coins, a record
// per asset, gathered by coin.
TEST_F(CardanoSelection, DeregistrationAndWithdrawalWithTheCallersCoins)
{
    Prepare(NodeReply("[]"));
    transactionInputS inputs[] = {Input(TxId('e'), 3, 100, kTokenT, 19),
                                  Input(TxId('e'), 3, 1700000, wallet.shelley, AT_CardanoShelley),
                                  Input(TxId('f'), 0, 1000000, wallet.shelley, AT_CardanoShelley)};
    transactionOutputS outputs[] = {Output(wallet.recipient, 4000000)};
    generateTransactionParameters parameters{};
    parameters.cardano.outputs = outputs;
    parameters.cardano.outputCount = 1;
    parameters.cardano.fee = 300000;
    parameters.cardano.ttl = kAllOnes;
    parameters.cardano.inputs = inputs;
    parameters.cardano.inputCount = 3;
    parameters.cardano.delegation = CurrencyCardano::DT_Unregister | CurrencyCardano::DT_Withdraw;
    parameters.cardano.withdrawAmount = 500000;
    Bytes built;
    EXPECT_EQ(Lib().GenerateCardanoTransaction(viewOnlyId_, WT_cardano, wallet.source, &parameters, &built, nullptr),
              kNotEnough);
    EXPECT_EQ(parameters.cardano.deposit, kKeyDeposit);
    // Brought in: 2 deposit + 0.5 withdrawal, then F (1 ADA): 3.5 < 4.3; then
    // E (1.7 ADA, 100 T back: 1.6 more required): 5.2 < 5.9; no coin left.
    EXPECT_EQ(parameters.cardano.fee, 300000u);
    // With a second pure-ADA coin the same request goes through.
    transactionInputS more[] = {inputs[0], inputs[1], inputs[2],
                                Input(TxId('0'), 0, 2000000, wallet.shelley, AT_CardanoShelley)};
    parameters.cardano.inputs = more;
    parameters.cardano.inputCount = 4;
    ASSERT_EQ(Lib().GenerateCardanoTransaction(viewOnlyId_, WT_cardano, wallet.source, &parameters, &built, nullptr),
              EC_NO_ERROR);
    const ReadBack back = Read(*wallet.currency, built);
    // Key order "00...0" first: 2.5 + 2 = 4.5 covers 4.3; the rest of 0.2
    // ADA goes to the fee.
    EXPECT_EQ(back.inputs, std::vector<std::string>{In('0', 0)});
    EXPECT_EQ(back.outputs, (std::vector<ReadOutput>{{wallet.recipient, 4000000, "", 0}}));
    EXPECT_EQ(back.fee, 500000u);
    EXPECT_EQ(parameters.cardano.fee, 500000u);
    EXPECT_EQ(back.tasks, CurrencyCardano::DT_Unregister | CurrencyCardano::DT_Withdraw);
}

TEST_F(CardanoSelection, Refusals)
{
    Prepare(NodeReply("[]"));
    const std::string bad = "addr1qx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzer3n0d3vllmyqwsx5wktcd8cc3sq835lu7drv2xwl2wywfgse35a3y";
    struct Case {
        const char* why;
        std::function<void(cardanoParametersS&, transactionOutputS*)> change;
        uint16_t status;
    } cases[] = {
        {"neither outputs nor a task", [](auto& r, auto*) { r.outputs = nullptr; }, EC_WRONG_PARAMETER_VALUE},
        {"an output address that does not validate", [](auto&, auto* o) { SetText(o->address, "addr1xyz"); },
         EC_WRONG_PARAMETER_VALUE},
        {"a change address that does not validate", [&](auto& r, auto*) { r.changeAddress = bad.c_str(); },
         EC_WRONG_PARAMETER_VALUE},
        {"an amount beyond 64 bits", [](auto&, auto* o) { o->amount[2] = 1; }, EC_WRONG_PARAMETER_VALUE},
        {"a coin given without its ADA entry",
         [&](auto& r, auto*) {
             static transactionInputS tokenOnly[1];
             tokenOnly[0] = Input(TxId('9'), 0, 5, kTokenT, 19);
             r.inputs = tokenOnly;
             r.inputCount = 1;
         },
         EC_WRONG_DATA},
        {"no service for the coins", [](auto&, auto*) {}, EC_REFERENCED_DATA_NOT_FOUND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        transactionOutputS outputs[] = {Output(wallet.recipient, 1000000)};
        generateTransactionParameters parameters{};
        parameters.cardano.outputs = outputs;
        parameters.cardano.outputCount = 1;
        parameters.cardano.fee = 200000;
        c.change(parameters.cardano, &outputs[0]);
        Bytes built = {0xEE};
        EXPECT_EQ(Lib().GenerateCardanoTransaction(viewOnlyId_, WT_cardano, wallet.source, &parameters, &built,
                                                   nullptr),
                  c.status);
        EXPECT_EQ(built, Bytes{0xEE});
    }

    // The currency information's failure is the answer.
    ASSERT_TRUE(Script({Route(kInfoPath, R"({"json":{"errorCode":3009,"responseBody":[]}})")}));
    transactionOutputS outputs[] = {Output(wallet.recipient, 1000000)};
    generateTransactionParameters parameters{};
    parameters.cardano.outputs = outputs;
    parameters.cardano.outputCount = 1;
    Bytes built;
    FakeService service;
    EXPECT_EQ(Lib().GenerateCardanoTransaction(viewOnlyId_, WT_cardano, wallet.source, &parameters, &built, &service),
              0x9407);
    EXPECT_TRUE(service.unspentAsked.empty());
}

// The same coin twice (both of its records repeated) counts once.
TEST_F(CardanoSelection, RecordsRepeatedCountOnce)
{
    Prepare(NodeReply("[]"));
    FakeService service;
    service.coins = {Coin(TxId('a'), 0, 3000000, wallet.shelley, AT_CardanoShelley),
                     Coin(TxId('a'), 0, 3000000, wallet.shelley, AT_CardanoShelley),
                     Coin(Upper(TxId('a')), 0, 3000000, wallet.shelley, AT_CardanoShelley)};
    transactionOutputS outputs[] = {Output(wallet.recipient, 3000000)};
    generateTransactionParameters parameters{};
    parameters.cardano.outputs = outputs;
    parameters.cardano.outputCount = 1;
    parameters.cardano.fee = 200000;
    Bytes built;
    EXPECT_EQ(Lib().GenerateCardanoTransaction(viewOnlyId_, WT_cardano, wallet.source, &parameters, &built, &service),
              kNotEnough);
    outputs[0] = Output(wallet.recipient, 2800000);
    ASSERT_EQ(Lib().GenerateCardanoTransaction(viewOnlyId_, WT_cardano, wallet.source, &parameters, &built, &service),
              EC_NO_ERROR);
    EXPECT_EQ(Read(*wallet.currency, built).inputs, std::vector<std::string>{In('a', 0)});
}

} // namespace
