// The registry behind the central object as the library's load leaves it: the
// currency objects per wallet type, the web services per id, the initial
// choice of service per network, and the built-in explorer and JSON-RPC
// endpoint tables with the copies of their rows that each client holds.
// Nothing here needs tl_Init: the registry is built while the library loads.

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "config/MakerConfig.h"
#include "devicelib/api/Wallet.h"
#include "devicelib/currency/CurrencVelasNative.h"
#include "devicelib/currency/CurrencyBitCoin.h"
#include "devicelib/currency/CurrencyBitCoinCash.h"
#include "devicelib/currency/CurrencyBnb.h"
#include "devicelib/currency/CurrencyBnbBsc.h"
#include "devicelib/currency/CurrencyCardano.h"
#include "devicelib/currency/CurrencyCardanoCustom.h"
#include "devicelib/currency/CurrencyCryptoOrg.h"
#include "devicelib/currency/CurrencyDash.h"
#include "devicelib/currency/CurrencyDogeCoin.h"
#include "devicelib/currency/CurrencyEos.h"
#include "devicelib/currency/CurrencyEthereum.h"
#include "devicelib/currency/CurrencyEvmChains.h"
#include "devicelib/currency/CurrencyGroestlCoin.h"
#include "devicelib/currency/CurrencyKusama.h"
#include "devicelib/currency/CurrencyLiteCoin.h"
#include "devicelib/currency/CurrencyPolkadot.h"
#include "devicelib/currency/CurrencyRipple.h"
#include "devicelib/currency/CurrencySolana.h"
#include "devicelib/currency/CurrencySolanaCustom.h"
#include "devicelib/currency/CurrencyStellar.h"
#include "devicelib/currency/CurrencyTon.h"
#include "devicelib/currency/CurrencyTron.h"
#include "devicelib/currency/CurrencyVelas.h"
#include "devicelib/webservice/HttpUrlPolicy.h"
#include "devicelib/webservice/WebServiceBlockCypher.h"
#include "devicelib/webservice/WebServiceBnb.h"
#include "devicelib/webservice/WebServiceBscTrace.h"
#include "devicelib/webservice/WebServiceEtherScan.h"
#include "devicelib/webservice/WebServiceGroestl.h"
#include "devicelib/webservice/WebServiceQuennic.h"
#include "devicelib/webservice/WebServiceRipple.h"
#include "devicelib/webservice/WebServiceSolScan.h"
#include "devicelib/webservice/WebServiceStellar.h"
#include "devicelib/webservice/WebServiceSubScan.h"
#include "devicelib/webservice/WebServiceTron.h"

namespace {

constexpr uint32_t kTestNetworkBit = 0x40000000;
constexpr auto kTon = static_cast<walletTypeE>(0x160000);

walletTypeE Type(uint32_t value)
{
    return static_cast<walletTypeE>(value);
}

Wallet& Registry()
{
    Wallet* wallet = Wallet::Instance();
    EXPECT_NE(wallet, nullptr);
    return *wallet;
}

// ---------------------------------------------------------------------------
// Currency objects
// ---------------------------------------------------------------------------

struct CurrencyRow {
    walletTypeE type;
    std::type_index cls;
    const char* name;       // the ticker; main-network objects carry no "-T"
    uint64_t chainId;       // 0: not an EVM object
};

// Every built-in wallet type with its class and constructor arguments.
const std::vector<CurrencyRow>& BuiltInCurrencies()
{
    static const std::vector<CurrencyRow> rows = {
        {WT_bitCoin, typeid(CurrencyBitCoin), "BTC", 0},
        {WT_ethereum, typeid(CurrencyEthereum), "ETH", 1},
        {WT_ripple, typeid(CurrencyRipple), "XRP", 0},
        {WT_stellar, typeid(CurrencyStellar), "XLM", 0},
        {WT_eos, typeid(CurrencyEos), "EOS", 0},
        {WT_bnb, typeid(CurrencyBnb), "BNB", 0},
        {WT_tron, typeid(CurrencyTron), "TRX", 0},
        {WT_bitCoinCash, typeid(CurrencyBitCoinCash), "BCH", 0},
        {WT_liteCoin, typeid(CurrencyLiteCoin), "LTC", 0},
        {WT_dash, typeid(CurrencyDash), "DASH", 0},
        {WT_dogeCoin, typeid(CurrencyDogeCoin), "DOGE", 0},
        {WT_groestlCoin, typeid(CurrencyGroestlCoin), "GRS", 0},
        {WT_velas, typeid(CurrencyVelas), "VLX", 106},
        {WT_cardano, typeid(CurrencyCardano), "ADA", 0},
        {WT_polkadot, typeid(CurrencyPolkadot), "DOT", 0},
        {WT_kusama, typeid(CurrencyKusama), "KSM", 0},
        {WT_polygon, typeid(CurrencyPolygon), "POL", 137},
        {WT_bsc, typeid(CurrencyBnbBsc), "BNB", 56},
        {WT_huobi, typeid(CurrencyHuobi), "HT", 128},
        {WT_fantom, typeid(CurrencyFantom), "FTM", 250},
        {WT_cronos, typeid(CurrencyCronos), "CRO", 25},
        {WT_avalanche, typeid(CurrencyAvalanche), "AVAX", 43114},
        {WT_solana, typeid(CurrencySolana), "SOL", 0},
        {WT_velasNative, typeid(CurrencVelasNative), "VLX", 0},
        {WT_cryptoOrg, typeid(CurrencyCryptoOrg), "CRO", 0},
        {kTon, typeid(CurrencyTon), "TON", 0},
        {WT_bnbBep2Custom, typeid(CurrencyBnb), "BNB", 0},
        {WT_cardanoNativeCustom, typeid(CurrencyCardanoCustom), "ADA", 0},
        {WT_solanaSplCustom, typeid(CurrencySolanaCustom), "SOL", 0},
        {WT_ethCustom, typeid(CurrencyEthereum), "ETH", 1},
    };
    return rows;
}

TEST(ProvidersCurrencies, EveryBuiltInTypeHasItsObject)
{
    Wallet& registry = Registry();
    std::set<Currency*> objects;
    for (const CurrencyRow& row : BuiltInCurrencies()) {
        SCOPED_TRACE(testing::Message() << std::hex << "type 0x" << row.type);
        Currency* currency = registry.GetCurrency(row.type);
        ASSERT_NE(currency, nullptr);
        EXPECT_EQ(std::type_index(typeid(*currency)), row.cls);
        // The ticker is also the sign of the main network: a test-network
        // object would be named "<ticker>-T".
        EXPECT_EQ(currency->Name(), row.name);
        EXPECT_TRUE(currency->IsBuiltIn());
        EXPECT_EQ(registry.CurrencyFor(row.type).get(), currency);
        auto* evm = dynamic_cast<CurrencyEthereum*>(currency);
        if (row.chainId != 0) {
            ASSERT_NE(evm, nullptr);
            EXPECT_EQ(evm->ChainId(), row.chainId);
            EXPECT_EQ(registry.EvmChainId(row.type), row.chainId);
        } else {
            EXPECT_EQ(evm, nullptr);
            EXPECT_FALSE(registry.EvmChainId(row.type).has_value());
        }
        objects.insert(currency);
    }
    // One object per type: BNB and its BEP2 tokens, Ethereum and the custom
    // networks each have their own object, although they are built alike.
    EXPECT_EQ(objects.size(), BuiltInCurrencies().size());
}

TEST(ProvidersCurrencies, WalletTypesAreTheBuiltInTypes)
{
    std::vector<walletTypeE> types = Registry().WalletTypes();
    EXPECT_EQ(types.size(), 30u);
    std::set<walletTypeE> expected;
    for (const CurrencyRow& row : BuiltInCurrencies())
        expected.insert(row.type);
    EXPECT_EQ(std::set<walletTypeE>(types.begin(), types.end()), expected);
    for (walletTypeE type : types)
        EXPECT_EQ(type & kTestNetworkBit, 0u);
}

TEST(ProvidersCurrencies, TokensFindTheirChainsObject)
{
    Wallet& registry = Registry();
    struct Case {
        uint32_t type;
        walletTypeE owner;   // whose object answers; WT_err_walletType: none
        const char* why;
    };
    const Case cases[] = {
        {0x23002000, WT_polygon, "ERC-20 on Polygon"},
        {0x2b006000, WT_cronos, "ERC-721 on Cronos"},
        {0x220c0000, WT_velas, "ERC-20 on Velas (an EVM family)"},
        {0x2e0a0000, WT_tron, "custom TRC-10"},
        {0x23020000, WT_ethCustom, "ERC-20 on the custom-network family"},
        {WT_solanaSplCustom, WT_solanaSplCustom, "SPL custom tokens keep an object of their own"},
        {WT_bnbBep2Custom, WT_bnbBep2Custom, "BEP2 custom tokens keep an object of their own"},
        {WT_cardanoNativeCustom, WT_cardanoNativeCustom, "Cardano native tokens keep an object of their own"},
        {0x28121000, WT_err_walletType, "SPL on the Velas native chain: no parent look-up"},
        {0x300e0000, WT_err_walletType, "Cardano NFT: looked up unchanged, no object"},
        {0x1021000, WT_err_walletType, "a custom network not added"},
        {0x2, WT_err_walletType, "no such coin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Currency* expected = c.owner == WT_err_walletType ? nullptr : registry.GetCurrency(c.owner);
        if (c.owner != WT_err_walletType) {
            ASSERT_NE(expected, nullptr);
        }
        EXPECT_EQ(registry.GetCurrency(Type(c.type)), expected);
        EXPECT_EQ(registry.CurrencyFor(Type(c.type)).get(), expected);
    }
    EXPECT_NE(registry.GetCurrency(WT_solanaSplCustom), registry.GetCurrency(WT_solana));
    EXPECT_EQ(std::type_index(typeid(*registry.GetCurrency(Type(0x23002000)))),
              std::type_index(typeid(CurrencyPolygon)));
    EXPECT_EQ(std::type_index(typeid(*registry.GetCurrency(Type(0x220c0000)))),
              std::type_index(typeid(CurrencyVelas)));
    EXPECT_EQ(std::type_index(typeid(*registry.GetCurrency(Type(0x2e0a0000)))),
              std::type_index(typeid(CurrencyTron)));
    EXPECT_EQ(registry.EvmChainId(Type(0x23002000)), 137u);
}

TEST(ProvidersCurrencies, TestNetworkTypesHaveNoObject)
{
    Wallet& registry = Registry();
    std::vector<uint32_t> types;
    for (const CurrencyRow& row : BuiltInCurrencies())
        types.push_back(row.type);
    for (uint32_t token : {0x23002000u, 0x220c0000u, 0x2e0a0000u, 0x2b006000u})
        types.push_back(token);
    for (uint32_t type : types) {
        SCOPED_TRACE(testing::Message() << std::hex << "type 0x" << (type | kTestNetworkBit));
        EXPECT_EQ(registry.GetCurrency(Type(type | kTestNetworkBit)), nullptr);
        EXPECT_EQ(registry.CurrencyFor(Type(type | kTestNetworkBit)), nullptr);
    }
}

// ---------------------------------------------------------------------------
// Web services
// ---------------------------------------------------------------------------

struct ServiceRow {
    uint32_t id;
    std::type_index cls;
    const char* name;
    std::vector<walletTypeE> explorer;
    std::vector<walletTypeE> rpc;
};

// Every service with the rows of the endpoint tables its constructor got.
const std::vector<ServiceRow>& BuiltInServices()
{
    static const std::vector<ServiceRow> rows = {
        {0, typeid(WebServiceBlockCypher), "Block Cypher", {WT_bitCoin, WT_liteCoin, WT_dogeCoin}, {}},
        {3, typeid(WebServiceRipple), "Ripple", {WT_ripple}, {}},
        {4, typeid(WebServiceStellar), "Stellar", {WT_stellar}, {}},
        {5, typeid(WebServiceBnb), "Binance", {WT_bnb}, {}},
        {6, typeid(WebServiceGroestl), "GroestlCoin", {WT_groestlCoin}, {}},
        {7, typeid(WebServiceTron), "Trongrid", {WT_tron}, {}},
        {9, typeid(WebServiceEtherScan), "Etherscan",
         {WT_ethereum, WT_polygon, WT_bsc, WT_huobi, WT_fantom, WT_cronos, WT_cronosErc721Custom, WT_avalanche},
         {WT_ethereum, WT_polygon, WT_bsc, WT_huobi, WT_fantom, WT_avalanche}},
        {11, typeid(WebServiceBscTrace), "BscTrace", {WT_bsc}, {WT_bsc}},
        {10, typeid(WebServiceSolScan), "SolScan", {WT_solana}, {WT_solana}},
        {8, typeid(WebServiceSubScan), "Subscan", {WT_polkadot, WT_kusama}, {}},
        {1, typeid(WebServiceQuennic), "Quennic", {}, {}},
    };
    return rows;
}

TEST(ProvidersServices, OneServicePerIdAndNoneUnderTwo)
{
    Wallet& registry = Registry();
    for (const ServiceRow& row : BuiltInServices()) {
        SCOPED_TRACE(row.name);
        WebService* service = registry.WebServiceById(row.id);
        ASSERT_NE(service, nullptr);
        EXPECT_EQ(std::type_index(typeid(*service)), row.cls);
        EXPECT_EQ(service->ServiceId(), static_cast<int32_t>(row.id));
        EXPECT_EQ(service->DisplayName(), row.name);
    }
    EXPECT_EQ(registry.WebServiceById(2), nullptr);  // no WS_ethereum service
    EXPECT_EQ(registry.WebServiceById(12), nullptr);
    EXPECT_EQ(registry.WebServiceById(Providers::kProbeServiceId), nullptr);
    EXPECT_EQ(registry.NodeService(), registry.WebServiceById(1));
    EXPECT_NE(registry.NodeService(), nullptr);
}

TEST(ProvidersServices, InitialSelectionPerNetwork)
{
    Wallet& registry = Registry();
    // Parent network types with their service; tokens and custom types are
    // looked up under their parent.
    const std::pair<uint32_t, int32_t> cases[] = {
        {WT_bitCoin, 1}, {WT_bitCoinCash, 1}, {WT_liteCoin, 1}, {WT_dash, 1}, {WT_dogeCoin, 1},
        {WT_groestlCoin, 1}, {WT_ripple, 1}, {WT_eos, 1}, {WT_ethereum, 1}, {WT_velas, 1},
        {WT_cardano, 1}, {WT_polkadot, 1}, {WT_kusama, 1}, {WT_cronos, 1}, {WT_solana, 1},
        {WT_velasNative, 1}, {WT_cryptoOrg, 1}, {kTon, 1},
        {WT_stellar, 4}, {WT_bnb, 5}, {WT_tron, 7},
        {WT_polygon, 9}, {WT_huobi, 9}, {WT_fantom, 9}, {WT_avalanche, 9},
        {WT_bsc, 11},
        // The node service serves Cronos NFTs, although the Etherscan client
        // holds explorer settings for that exact type.
        {WT_cronosErc721Custom, 1},
        {0x23003000, 11},  // ERC-20 on BNB Smart Chain
        {0x23002000, 9},   // ERC-20 on Polygon
        {0x2e0a0000, 7},   // custom TRC-10
        {WT_bnbBep2Custom, 5},
        {WT_cardanoNativeCustom, 1},
        {WT_solanaSplCustom, 1},
    };
    for (const auto& [type, id] : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "type 0x" << type);
        WebService* selected = registry.SelectedWebService(Type(type));
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(selected->ServiceId(), id);
        EXPECT_EQ(selected, registry.WebServiceById(static_cast<uint32_t>(id)));
    }
    // No service for user-defined networks until one is added, none for the
    // test networks, none for a coin the library does not know.
    for (uint32_t type : {uint32_t{WT_ethCustom}, 0x23020000u, WT_bitCoin | kTestNetworkBit,
                          WT_ethereum | kTestNetworkBit, 0x2u}) {
        SCOPED_TRACE(testing::Message() << std::hex << "type 0x" << type);
        EXPECT_EQ(registry.SelectedWebService(Type(type)), nullptr);
    }
}

// The services that serve a type, ordered by id (the registry's order is
// that of its hash map).
std::vector<std::pair<uint32_t, std::string>> ServingServices(walletTypeE type)
{
    std::vector<std::pair<uint32_t, std::string>> out;
    for (const webServiceDescriptionS& entry : Registry().WebServices(type)) {
        EXPECT_NE(entry.name, nullptr);
        out.emplace_back(entry.serviceType, entry.name != nullptr ? entry.name : "");
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(ProvidersServices, ServicesThatServeAType)
{
    using List = std::vector<std::pair<uint32_t, std::string>>;
    EXPECT_EQ(ServingServices(WT_bsc), (List{{9, "Etherscan"}, {11, "BscTrace"}}));
    EXPECT_EQ(ServingServices(Type(0x23003000)), (List{{9, "Etherscan"}, {11, "BscTrace"}}));
    EXPECT_EQ(ServingServices(WT_polygon), (List{{9, "Etherscan"}}));
    EXPECT_EQ(ServingServices(WT_bitCoin), (List{{0, "Block Cypher"}, {1, "Quennic"}}));
    // TON's selected service is the node service, whose served types do not
    // include TON.
    EXPECT_EQ(ServingServices(kTon), List{});
    EXPECT_EQ(ServingServices(Type(WT_bsc | kTestNetworkBit)), List{});

    // The names point into the services: the same text on every call.
    const auto first = Registry().WebServices(WT_polygon);
    const auto second = Registry().WebServices(WT_polygon);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0].name, second[0].name);
    EXPECT_EQ(first[0].name, Registry().WebServiceById(9)->DisplayName().c_str());
}

// ---------------------------------------------------------------------------
// The endpoint tables
// ---------------------------------------------------------------------------

struct EndpointRow {
    walletTypeE type;
    const char* host;
    const char* tail;  // the path or port the API needs
    const char* label;
    const char* apiKey;
    const char* chainId;
};

// Hosts, labels and keys come from the build's maker configuration; paths,
// ports and chain ids are the library's.
const std::vector<EndpointRow>& ExplorerRows()
{
    static const std::vector<EndpointRow> rows = {
        {WT_bitCoin, MAKER_ENDPOINT_BLOCKCYPHER_HOST, "/v1/btc/main", MAKER_ENDPOINT_BLOCKCYPHER_LABEL, "", ""},
        {WT_liteCoin, MAKER_ENDPOINT_BLOCKCYPHER_HOST, "/v1/ltc/main", MAKER_ENDPOINT_BLOCKCYPHER_LABEL, "", ""},
        {WT_dogeCoin, MAKER_ENDPOINT_BLOCKCYPHER_HOST, "/v1/doge/main", MAKER_ENDPOINT_BLOCKCYPHER_LABEL, "", ""},
        {WT_ripple, MAKER_ENDPOINT_XRP_SERVER_HOST, ":51234", MAKER_ENDPOINT_XRP_SERVER_LABEL, "", ""},
        {WT_stellar, MAKER_ENDPOINT_STELLAR_HORIZON_HOST, "", MAKER_ENDPOINT_STELLAR_HORIZON_LABEL, "", ""},
        {WT_bnb, MAKER_ENDPOINT_BINANCE_CHAIN_HOST, "/api/v1", MAKER_ENDPOINT_BINANCE_CHAIN_LABEL, "", ""},
        {WT_groestlCoin, MAKER_ENDPOINT_GROESTL_BLOCKBOOK_HOST, "/api", MAKER_ENDPOINT_GROESTL_BLOCKBOOK_LABEL, "",
         ""},
        {WT_tron, MAKER_ENDPOINT_TRONGRID_HOST, "", MAKER_ENDPOINT_TRONGRID_LABEL, "", ""},
        {WT_ethereum, MAKER_ENDPOINT_ETHERSCAN_HOST, "/v2/api", MAKER_ENDPOINT_ETHERSCAN_LABEL,
         MAKER_ENDPOINT_ETHERSCAN_KEY_ETHEREUM, "1"},
        {WT_polygon, MAKER_ENDPOINT_ETHERSCAN_HOST, "/v2/api", MAKER_ENDPOINT_ETHERSCAN_LABEL,
         MAKER_ENDPOINT_ETHERSCAN_KEY_POLYGON, "137"},
        {WT_bsc, MAKER_ENDPOINT_ETHERSCAN_HOST, "/v2/api", MAKER_ENDPOINT_ETHERSCAN_LABEL,
         MAKER_ENDPOINT_ETHERSCAN_KEY_BSC, "56"},
        {WT_huobi, MAKER_ENDPOINT_HECO_EXPLORER_HOST, "/api", MAKER_ENDPOINT_HECO_EXPLORER_LABEL,
         MAKER_ENDPOINT_HECO_EXPLORER_KEY, "128"},
        {WT_fantom, MAKER_ENDPOINT_FANTOM_EXPLORER_HOST, "/api", MAKER_ENDPOINT_FANTOM_EXPLORER_LABEL,
         MAKER_ENDPOINT_FANTOM_EXPLORER_KEY, "250"},
        {WT_cronos, MAKER_ENDPOINT_CRONOS_EXPLORER_HOST, "/mainnet/api/v2", MAKER_ENDPOINT_CRONOS_EXPLORER_LABEL,
         MAKER_ENDPOINT_CRONOS_EXPLORER_KEY, "25"},
        {WT_cronosErc721Custom, MAKER_ENDPOINT_CRONOS_EXPLORER_HOST, "/mainnet/api/v2",
         MAKER_ENDPOINT_CRONOS_EXPLORER_LABEL, MAKER_ENDPOINT_CRONOS_EXPLORER_KEY, "25"},
        {WT_avalanche, MAKER_ENDPOINT_ROUTESCAN_HOST, "/v2/network/mainnet/evm/43114/etherscan/api",
         MAKER_ENDPOINT_ROUTESCAN_LABEL, MAKER_ENDPOINT_ROUTESCAN_KEY, "43114"},
        {WT_solana, MAKER_ENDPOINT_SOLSCAN_HOST, "", MAKER_ENDPOINT_SOLSCAN_LABEL, "", ""},
        {WT_polkadot, MAKER_ENDPOINT_SUBSCAN_POLKADOT_HOST, "", MAKER_ENDPOINT_SUBSCAN_POLKADOT_LABEL, "", ""},
        {WT_kusama, MAKER_ENDPOINT_SUBSCAN_KUSAMA_HOST, "", MAKER_ENDPOINT_SUBSCAN_KUSAMA_LABEL, "", ""},
    };
    return rows;
}

const std::vector<EndpointRow>& RpcRows()
{
    static const std::vector<EndpointRow> rows = {
        {WT_ripple, MAKER_ENDPOINT_XRP_SERVER_HOST, ":51234", MAKER_ENDPOINT_XRP_SERVER_LABEL, "", ""},
        {WT_ethereum, MAKER_ENDPOINT_ETHEREUM_RPC_HOST, "", MAKER_ENDPOINT_ETHEREUM_RPC_LABEL, "", ""},
        {WT_polygon, MAKER_ENDPOINT_POLYGON_RPC_HOST, "", MAKER_ENDPOINT_POLYGON_RPC_LABEL, "", ""},
        {WT_bsc, MAKER_ENDPOINT_BSC_RPC_HOST, "/", MAKER_ENDPOINT_BSC_RPC_LABEL, "", ""},
        {WT_huobi, MAKER_ENDPOINT_HECO_RPC_HOST, "", MAKER_ENDPOINT_HECO_RPC_LABEL, "", ""},
        {WT_fantom, MAKER_ENDPOINT_FANTOM_RPC_HOST, "", MAKER_ENDPOINT_FANTOM_RPC_LABEL, "", ""},
        {WT_avalanche, MAKER_ENDPOINT_AVALANCHE_RPC_HOST, "/ext/bc/C/rpc", MAKER_ENDPOINT_AVALANCHE_RPC_LABEL, "",
         ""},
        {WT_solana, MAKER_ENDPOINT_SOLANA_RPC_HOST, "", MAKER_ENDPOINT_SOLANA_RPC_LABEL, "", ""},
    };
    return rows;
}

std::optional<endpointSettingS> Row(walletTypeE type, bool rpc)
{
    return Registry().DefaultEndpointSetting(type, rpc);
}

bool IsAlnum(char c, bool lowerToo)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (lowerToo && c >= 'a' && c <= 'z');
}

// A bare domain name: labels of letters, digits and "-", at least two.
bool IsDomainName(const std::string& text)
{
    size_t label = 0;
    size_t dots = 0;
    for (char c : text) {
        if (c == '.') {
            if (label == 0)
                return false;
            label = 0;
            ++dots;
        } else if (IsAlnum(c, true) || c == '-') {
            ++label;
        } else {
            return false;
        }
    }
    return dots > 0 && label > 0;
}

// An API key of the explorers' forms: length characters, upper-case letters
// and digits, or letters of both cases and digits.
bool IsKeyOfForm(const std::string& key, size_t length, bool lowerToo)
{
    return key.size() == length
        && std::all_of(key.begin(), key.end(), [&](char c) { return IsAlnum(c, lowerToo); });
}

// Every named wallet type, built-in or not, and a few tokens: only the
// table's types may have rows.
std::vector<walletTypeE> ProbeTypes()
{
    std::vector<walletTypeE> types;
    for (const CurrencyRow& row : BuiltInCurrencies())
        types.push_back(row.type);
    for (uint32_t type : {0x2b000000u, 0x23000000u, 0x23002000u, 0x2b002000u, 0x23003000u, 0x2b003000u,
                          0x23004000u, 0x2b004000u, 0x23005000u, 0x2b005000u, 0x23006000u, 0x2b006000u,
                          0x23007000u, 0x2b007000u, 0x300e0000u, 0x2e0a0000u, 0x220c0000u, 0x28121000u,
                          0x2u, 0x1021000u})
        types.push_back(Type(type));
    const size_t n = types.size();
    for (size_t i = 0; i < n; ++i)
        types.push_back(Type(types[i] | kTestNetworkBit));
    return types;
}

void ExpectTable(const std::vector<EndpointRow>& rows, bool rpc)
{
    std::set<walletTypeE> listed;
    for (const EndpointRow& expected : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << (rpc ? "rpc" : "explorer") << " row 0x" << expected.type);
        listed.insert(expected.type);
        const auto row = Row(expected.type, rpc);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->url, std::string(expected.host) + expected.tail);
        EXPECT_EQ(row->providerName, expected.label);
        EXPECT_EQ(row->apiKey, expected.apiKey);
        EXPECT_EQ(row->chainId, expected.chainId);
    }
    for (walletTypeE type : ProbeTypes()) {
        if (listed.count(type) == 0) {
            SCOPED_TRACE(testing::Message() << std::hex << "no row for 0x" << type);
            EXPECT_FALSE(Row(type, rpc).has_value());
        }
    }
}

TEST(ProvidersEndpoints, ExplorerTable)
{
    ASSERT_EQ(ExplorerRows().size(), 19u);
    ExpectTable(ExplorerRows(), false);
}

TEST(ProvidersEndpoints, RpcTable)
{
    ASSERT_EQ(RpcRows().size(), 8u);
    ExpectTable(RpcRows(), true);
    // Cronos has no node endpoint of its own.
    EXPECT_FALSE(Row(WT_cronos, true).has_value());
    EXPECT_FALSE(Row(WT_cronosErc721Custom, true).has_value());
}

TEST(ProvidersEndpoints, RowsThatRepeatOthers)
{
    // The Cronos NFT row is the Cronos row, chain id included.
    ASSERT_TRUE(Row(WT_cronos, false).has_value());
    EXPECT_EQ(Row(WT_cronosErc721Custom, false), Row(WT_cronos, false));
    EXPECT_EQ(Row(WT_cronos, false)->chainId, "25");
    // The XRP Ledger server answers both kinds of request at one endpoint.
    ASSERT_TRUE(Row(WT_ripple, true).has_value());
    EXPECT_EQ(Row(WT_ripple, true), Row(WT_ripple, false));
}

// The EVM chain ids come from the registry's currency objects.
TEST(ProvidersEndpoints, ChainIdsFollowTheCurrencyObjects)
{
    for (const EndpointRow& expected : ExplorerRows()) {
        const auto chain = Registry().EvmChainId(expected.type);
        const auto row = Row(expected.type, false);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->chainId, chain ? std::to_string(*chain) : std::string()) << std::hex << expected.type;
    }
}

TEST(ProvidersEndpoints, EveryUrlIsHttpsAndOnlyTheBscNodeEndsInASlash)
{
    for (bool rpc : {false, true}) {
        for (const EndpointRow& expected : rpc ? RpcRows() : ExplorerRows()) {
            SCOPED_TRACE(testing::Message() << std::hex << (rpc ? "rpc" : "explorer") << " row 0x"
                                            << expected.type);
            const auto row = Row(expected.type, rpc);
            ASSERT_TRUE(row.has_value());
            ASSERT_FALSE(row->url.empty());
            EXPECT_EQ(row->url.rfind("https://", 0), 0u);
            EXPECT_EQ(HttpUrlPolicy::Check(row->url), HttpUrlPolicy::Access::Https);
            const bool bscNode = rpc && expected.type == WT_bsc;
            EXPECT_EQ(row->url.back() == '/', bscNode);
        }
    }
}

TEST(ProvidersEndpoints, LabelsAreDomainNamesAndKeysHaveTheirForms)
{
    for (bool rpc : {false, true}) {
        for (const EndpointRow& expected : rpc ? RpcRows() : ExplorerRows()) {
            const auto row = Row(expected.type, rpc);
            ASSERT_TRUE(row.has_value());
            EXPECT_TRUE(IsDomainName(row->providerName)) << row->providerName;
        }
    }
    // The Subscan client names its source by the table's label in every
    // answer; its extrinsic details use a fixed name, which the default
    // configuration matches.
    EXPECT_EQ(Row(WT_polkadot, false)->providerName, WebServiceSubScan::kSourceName);
    EXPECT_EQ(Row(WT_kusama, false)->providerName, WebServiceSubScan::kSourceName);

    // Keys have the explorers' forms (the test configuration holds made-up
    // ones; a build without keys leaves them empty).
    std::set<std::string> etherscanKeys;
    size_t etherscanKeyed = 0;
    for (walletTypeE type : {WT_ethereum, WT_polygon, WT_bsc, WT_huobi, WT_fantom, WT_avalanche}) {
        const std::string key = Row(type, false)->apiKey;
        EXPECT_TRUE(key.empty() || IsKeyOfForm(key, 34, false)) << std::hex << type;
        if ((type == WT_ethereum || type == WT_polygon || type == WT_bsc) && !key.empty()) {
            etherscanKeys.insert(key);
            ++etherscanKeyed;
        }
    }
    // Ethereum, Polygon and BNB Smart Chain: different keys for one API.
    EXPECT_EQ(etherscanKeys.size(), etherscanKeyed);
    const std::string cronosKey = Row(WT_cronos, false)->apiKey;
    EXPECT_TRUE(cronosKey.empty() || IsKeyOfForm(cronosKey, 32, true));
    for (const EndpointRow& expected : RpcRows()) {
        EXPECT_TRUE(Row(expected.type, true)->apiKey.empty());
        EXPECT_TRUE(Row(expected.type, true)->chainId.empty());
    }
}

// A row a service refused (a URL the HTTP client would not fetch) would be
// gone without a word: every client holds every row it was given, unchanged
// and not counted as customised, and serves exactly those types.
TEST(ProvidersEndpoints, EveryClientHoldsItsRows)
{
    Wallet& registry = Registry();
    for (const ServiceRow& expected : BuiltInServices()) {
        if (expected.id == Providers::kNodeServiceId)
            continue;  // its endpoints are its own
        SCOPED_TRACE(expected.name);
        WebService* service = registry.WebServiceById(expected.id);
        ASSERT_NE(service, nullptr);
        std::set<walletTypeE> served;
        for (bool rpc : {false, true}) {
            const uint32_t base = rpc ? 0 : 0x80;
            for (walletTypeE type : rpc ? expected.rpc : expected.explorer) {
                SCOPED_TRACE(testing::Message() << std::hex << (rpc ? "rpc" : "explorer") << " 0x" << type);
                served.insert(type);
                const auto row = Row(type, rpc);
                ASSERT_TRUE(row.has_value());
                EXPECT_EQ(service->EndpointSetting(base + 0, type, false), row->url);
                EXPECT_EQ(service->EndpointSetting(base + 1, type, false), row->apiKey);
                EXPECT_EQ(service->EndpointSetting(base + 2, type, false), row->providerName);
                EXPECT_EQ(service->EndpointSetting(base + 3, type, false), row->chainId);
                EXPECT_FALSE(service->HasCustomSettings(type, rpc));
                EXPECT_TRUE(service->HasEndpointSettings(type));
            }
        }
        EXPECT_EQ(service->SupportedTypes(), served);
    }
}

TEST(ProvidersEndpoints, ClientsReadThroughTheParentType)
{
    Wallet& registry = Registry();
    WebService* etherScan = registry.WebServiceById(9);
    WebService* bscTrace = registry.WebServiceById(11);
    ASSERT_NE(etherScan, nullptr);
    ASSERT_NE(bscTrace, nullptr);
    // An ERC-20 type on Polygon has no row: its chain id and key are the
    // network's.
    EXPECT_EQ(etherScan->EndpointSetting(0x83, Type(0x23002000), true), "137");
    EXPECT_EQ(etherScan->EndpointSetting(0x83, Type(0x23002000), false), "137");
    EXPECT_EQ(etherScan->EndpointSetting(0x81, Type(0x23002000), true), MAKER_ENDPOINT_ETHERSCAN_KEY_POLYGON);
    // Key C is BNB Smart Chain's, at both clients that read it.
    EXPECT_EQ(etherScan->EndpointSetting(0x81, WT_bsc, true), MAKER_ENDPOINT_ETHERSCAN_KEY_BSC);
    EXPECT_EQ(bscTrace->EndpointSetting(0x81, WT_bsc, true), MAKER_ENDPOINT_ETHERSCAN_KEY_BSC);
    // Cronos has no node endpoint: its RPC base URL is empty.
    EXPECT_EQ(etherScan->EndpointSetting(0, WT_cronos, true), "");
    EXPECT_EQ(etherScan->EndpointSetting(0, WT_cronosErc721Custom, true), "");
    EXPECT_NE(etherScan->EndpointSetting(0x80, WT_cronos, true), "");
}

TEST(ProvidersEndpoints, RippleClientStartsWithoutItsServer)
{
    WebService* ripple = Registry().WebServiceById(3);
    ASSERT_NE(ripple, nullptr);
    // The client talks to the server of its RPC settings, which it was not
    // given: until one is configured its server URL stays empty.
    EXPECT_EQ(ripple->EndpointSetting(0, WT_ripple, false), "");
    EXPECT_EQ(ripple->EndpointSetting(0x80, WT_ripple, false), Row(WT_ripple, false)->url);
    EXPECT_TRUE(Row(WT_ripple, true).has_value());
}

}  // namespace
