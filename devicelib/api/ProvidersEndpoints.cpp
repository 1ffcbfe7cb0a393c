// The built-in endpoint tables: the default explorer and JSON-RPC endpoints of
// the outside APIs, from which every client takes the rows of its wallet
// types. Hosts, source labels and API keys come from the maker
// configuration; the path or port each API needs is fixed here, so a host
// is only ever "https://<host>" and every URL stays https.

#include <string>
#include <string_view>

#include "config/MakerConfig.h"
#include "devicelib/api/Providers.h"
#include "devicelib/currency/CurrencyEthereum.h"

namespace {

// A row whose chain id is read from no currency object.
constexpr walletTypeE kNoChain = WT_err_walletType;

struct EndpointRow {
    walletTypeE walletType;
    const char* host;   // "https://<host>", empty when the build has none
    const char* tail;   // path or ":port" the API needs, appended to the host
    const char* label;  // source label: the provider's domain name
    const char* apiKey;
    walletTypeE chainOf;  // the EVM currency object whose chain id the row carries
};

// Explorer rows, in table order. The ERC-721 row of Cronos is the Cronos row
// itself: the same API, label, key and chain.
constexpr EndpointRow kExplorerRows[] = {
    {WT_bitCoin, MAKER_ENDPOINT_BLOCKCYPHER_HOST, "/v1/btc/main", MAKER_ENDPOINT_BLOCKCYPHER_LABEL, "", kNoChain},
    {WT_liteCoin, MAKER_ENDPOINT_BLOCKCYPHER_HOST, "/v1/ltc/main", MAKER_ENDPOINT_BLOCKCYPHER_LABEL, "", kNoChain},
    {WT_dogeCoin, MAKER_ENDPOINT_BLOCKCYPHER_HOST, "/v1/doge/main", MAKER_ENDPOINT_BLOCKCYPHER_LABEL, "", kNoChain},
    // An XRP Ledger server's JSON-RPC listens on its own port, at the root.
    {WT_ripple, MAKER_ENDPOINT_XRP_SERVER_HOST, ":51234", MAKER_ENDPOINT_XRP_SERVER_LABEL, "", kNoChain},
    {WT_stellar, MAKER_ENDPOINT_STELLAR_HORIZON_HOST, "", MAKER_ENDPOINT_STELLAR_HORIZON_LABEL, "", kNoChain},
    {WT_bnb, MAKER_ENDPOINT_BINANCE_CHAIN_HOST, "/api/v1", MAKER_ENDPOINT_BINANCE_CHAIN_LABEL, "", kNoChain},
    {WT_groestlCoin, MAKER_ENDPOINT_GROESTL_BLOCKBOOK_HOST, "/api", MAKER_ENDPOINT_GROESTL_BLOCKBOOK_LABEL, "",
     kNoChain},
    {WT_tron, MAKER_ENDPOINT_TRONGRID_HOST, "", MAKER_ENDPOINT_TRONGRID_LABEL, "", kNoChain},
    // Etherscan's version 2 API serves every chain under one URL, told apart
    // by the "chainid" parameter; each chain has a key of its own.
    {WT_ethereum, MAKER_ENDPOINT_ETHERSCAN_HOST, "/v2/api", MAKER_ENDPOINT_ETHERSCAN_LABEL,
     MAKER_ENDPOINT_ETHERSCAN_KEY_ETHEREUM, WT_ethereum},
    {WT_polygon, MAKER_ENDPOINT_ETHERSCAN_HOST, "/v2/api", MAKER_ENDPOINT_ETHERSCAN_LABEL,
     MAKER_ENDPOINT_ETHERSCAN_KEY_POLYGON, WT_polygon},
    {WT_bsc, MAKER_ENDPOINT_ETHERSCAN_HOST, "/v2/api", MAKER_ENDPOINT_ETHERSCAN_LABEL,
     MAKER_ENDPOINT_ETHERSCAN_KEY_BSC, WT_bsc},
    {WT_huobi, MAKER_ENDPOINT_HECO_EXPLORER_HOST, "/api", MAKER_ENDPOINT_HECO_EXPLORER_LABEL,
     MAKER_ENDPOINT_HECO_EXPLORER_KEY, WT_huobi},
    {WT_fantom, MAKER_ENDPOINT_FANTOM_EXPLORER_HOST, "/api", MAKER_ENDPOINT_FANTOM_EXPLORER_LABEL,
     MAKER_ENDPOINT_FANTOM_EXPLORER_KEY, WT_fantom},
    {WT_cronos, MAKER_ENDPOINT_CRONOS_EXPLORER_HOST, "/mainnet/api/v2", MAKER_ENDPOINT_CRONOS_EXPLORER_LABEL,
     MAKER_ENDPOINT_CRONOS_EXPLORER_KEY, WT_cronos},
    {WT_cronosErc721Custom, MAKER_ENDPOINT_CRONOS_EXPLORER_HOST, "/mainnet/api/v2",
     MAKER_ENDPOINT_CRONOS_EXPLORER_LABEL, MAKER_ENDPOINT_CRONOS_EXPLORER_KEY, WT_cronos},
    {WT_avalanche, MAKER_ENDPOINT_ROUTESCAN_HOST, "/v2/network/mainnet/evm/43114/etherscan/api",
     MAKER_ENDPOINT_ROUTESCAN_LABEL, MAKER_ENDPOINT_ROUTESCAN_KEY, WT_avalanche},
    {WT_solana, MAKER_ENDPOINT_SOLSCAN_HOST, "", MAKER_ENDPOINT_SOLSCAN_LABEL, "", kNoChain},
    {WT_polkadot, MAKER_ENDPOINT_SUBSCAN_POLKADOT_HOST, "", MAKER_ENDPOINT_SUBSCAN_POLKADOT_LABEL, "", kNoChain},
    {WT_kusama, MAKER_ENDPOINT_SUBSCAN_KUSAMA_HOST, "", MAKER_ENDPOINT_SUBSCAN_KUSAMA_LABEL, "", kNoChain},
};

// JSON-RPC rows, in table order after the XRP row (which repeats the
// explorer row); none carries a key or a chain id.
constexpr EndpointRow kRpcRows[] = {
    {WT_ethereum, MAKER_ENDPOINT_ETHEREUM_RPC_HOST, "", MAKER_ENDPOINT_ETHEREUM_RPC_LABEL, "", kNoChain},
    {WT_polygon, MAKER_ENDPOINT_POLYGON_RPC_HOST, "", MAKER_ENDPOINT_POLYGON_RPC_LABEL, "", kNoChain},
    // The BNB Smart Chain data-seed nodes answer at "/", the one default URL
    // that ends in a slash.
    {WT_bsc, MAKER_ENDPOINT_BSC_RPC_HOST, "/", MAKER_ENDPOINT_BSC_RPC_LABEL, "", kNoChain},
    {WT_huobi, MAKER_ENDPOINT_HECO_RPC_HOST, "", MAKER_ENDPOINT_HECO_RPC_LABEL, "", kNoChain},
    {WT_fantom, MAKER_ENDPOINT_FANTOM_RPC_HOST, "", MAKER_ENDPOINT_FANTOM_RPC_LABEL, "", kNoChain},
    {WT_avalanche, MAKER_ENDPOINT_AVALANCHE_RPC_HOST, "/ext/bc/C/rpc", MAKER_ENDPOINT_AVALANCHE_RPC_LABEL, "",
     kNoChain},
    {WT_solana, MAKER_ENDPOINT_SOLANA_RPC_HOST, "", MAKER_ENDPOINT_SOLANA_RPC_LABEL, "", kNoChain},
};

// An unconfigured host leaves the URL empty (the endpoint not configured)
// rather than a bare path.
std::string JoinUrl(std::string_view host, std::string_view tail)
{
    if (host.empty())
        return {};
    std::string url(host);
    url.append(tail);
    return url;
}

}  // namespace

void Providers::BuildEndpointTables()
{
    // Runs inside the constructor, before any service exists: no lock.
    auto chainIdText = [this](walletTypeE chainOf) -> std::string {
        if (chainOf == kNoChain)
            return {};
        const auto found = currencies.find(chainOf);
        if (found == currencies.end())
            return {};
        const auto evm = std::dynamic_pointer_cast<CurrencyEthereum>(found->second);
        return evm ? std::to_string(evm->ChainId()) : std::string();
    };
    auto makeRow = [&](const EndpointRow& row) {
        return endpointSettingS{JoinUrl(row.host, row.tail), row.label, row.apiKey, chainIdText(row.chainOf)};
    };

    for (const EndpointRow& row : kExplorerRows)
        explorerSettings.emplace(row.walletType, makeRow(row));

    // The XRP Ledger server answers both kinds of request at one endpoint.
    rpcSettings.emplace(WT_ripple, explorerSettings.at(WT_ripple));
    for (const EndpointRow& row : kRpcRows)
        rpcSettings.emplace(row.walletType, makeRow(row));
}
