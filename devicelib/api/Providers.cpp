// The registry's construction and its look-ups.

#include "devicelib/api/Providers.h"

#include <mutex>

#include "devicelib/currency/CurrencVelasNative.h"
#include "devicelib/currency/Currency.h"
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
#include "shared/tools/TSTools.h"

namespace {

using ReadLock = std::shared_lock<std::shared_mutex>;

// Tokens of these families are served by their chain's currency object.
bool SharesParentCurrency(walletTypeE walletType)
{
    // The test is on the base type, so a token gets the same answer as the network whose base it
    // shares, and CurrencyFor needs no entry per token in these three families.
    const uint32_t base = TSTools::BaseType(walletType);
    return base == BT_tron || base == BT_ethereum || base == BT_ethereumCustom;
}

}  // namespace

// The steps build on one another: the currency objects, then the endpoint tables, then the
// services that copy rows from them, then the node service that points at some of those services,
// and last the selection that points at registered services. Moving a step ahead of what it reads
// leaves empty rows or makes an at() call throw std::out_of_range.
Providers::Providers(logFunction log, registerFunction registerCleanup, unregisterFunction unregisterCleanup)
    : logCallback(log), registerCallback(registerCleanup), unregisterCallback(unregisterCleanup)
{
    // The built-in currency objects, all for the main networks.
    auto add = [this](walletTypeE type, std::shared_ptr<Currency> currency) {
        // emplace keeps the first entry, so adding a type twice would silently drop the second
        // object rather than replace the first.
        currencies.emplace(type, std::move(currency));
    };
    add(WT_bitCoin, std::make_shared<CurrencyBitCoin>(false, "BTC"));
    // The number is the network's EVM chain id: 1 for Ethereum here, 137 for Polygon and 56 for
    // BNB Smart Chain below. A wrong one would point at another network.
    add(WT_ethereum, std::make_shared<CurrencyEthereum>(false, "ETH", 1, true));
    add(WT_ripple, std::make_shared<CurrencyRipple>(false));
    add(WT_stellar, std::make_shared<CurrencyStellar>(false));
    add(WT_eos, std::make_shared<CurrencyEos>(false));
    add(WT_bnb, std::make_shared<CurrencyBnb>(false));
    add(WT_tron, std::make_shared<CurrencyTron>(false));
    add(WT_bitCoinCash, std::make_shared<CurrencyBitCoinCash>(false, "BCH"));
    add(WT_liteCoin, std::make_shared<CurrencyLiteCoin>(false, "LTC"));
    add(WT_dash, std::make_shared<CurrencyDash>(false, "DASH"));
    add(WT_dogeCoin, std::make_shared<CurrencyDogeCoin>(false, "DOGE"));
    add(WT_groestlCoin, std::make_shared<CurrencyGroestlCoin>(false, "GRS"));
    add(WT_velas, std::make_shared<CurrencyVelas>(false, "VLX", 106, true));
    add(WT_cardano, std::make_shared<CurrencyCardano>(false));
    add(WT_polkadot, std::make_shared<CurrencyPolkadot>(false));
    add(WT_kusama, std::make_shared<CurrencyKusama>(false));
    add(WT_polygon, std::make_shared<CurrencyPolygon>(false, "POL", 137, true));
    add(WT_bsc, std::make_shared<CurrencyBnbBsc>(false, "BNB", 56, true));
    add(WT_huobi, std::make_shared<CurrencyHuobi>(false, "HT", 128, true));
    add(WT_fantom, std::make_shared<CurrencyFantom>(false, "FTM", 250, true));
    add(WT_cronos, std::make_shared<CurrencyCronos>(false, "CRO", 25, true));
    add(WT_avalanche, std::make_shared<CurrencyAvalanche>(false, "AVAX", 43114, true));
    add(WT_solana, std::make_shared<CurrencySolana>(false));
    add(WT_velasNative, std::make_shared<CurrencVelasNative>(false));
    add(WT_cryptoOrg, std::make_shared<CurrencyCryptoOrg>(false));
    add(WT_ton, std::make_shared<CurrencyTon>(false));
    // CurrencyFor redirects only the families named in SharesParentCurrency and looks up every
    // other type under its own key. A custom type outside those families therefore needs its own
    // entry here, or its look-up gives null.
    add(WT_bnbBep2Custom, std::make_shared<CurrencyBnb>(false));
    add(WT_cardanoNativeCustom, std::make_shared<CurrencyCardanoCustom>(false));
    add(WT_solanaSplCustom, std::make_shared<CurrencySolanaCustom>(false));
    // Built with the same arguments as the WT_ethereum entry, yet a separate object under its own
    // key.
    add(WT_ethCustom, std::make_shared<CurrencyEthereum>(false, "ETH", 1, true));

    // Has to run before the first RowsOf call. RowsOf skips missing rows without an error, so
    // services made from unfilled tables would simply start with no endpoints.
    BuildEndpointTables();

    // The clients of outside services, each with copies of its rows.
    auto registerService = [this](std::unique_ptr<WebService> service) {
        // The key is the id the service itself reports, so the at() calls below work only while
        // each class reports the id used there. With an id already taken, the earlier service
        // stays and the new one is destroyed.
        const auto id = static_cast<uint32_t>(service->ServiceId());
        webServices.emplace(id, std::move(service));
    };
    // An empty list makes RowsOf return an empty map: the services given it start without RPC
    // rows.
    const std::vector<walletTypeE> none;
    const std::vector<walletTypeE> blockCypher = {WT_bitCoin, WT_liteCoin, WT_dogeCoin};
    // The two lists differ on purpose of content: WT_cronos and WT_cronosErc721Custom get explorer
    // rows only, while the other networks here are in the RPC list as well.
    const std::vector<walletTypeE> etherScanExplorer = {WT_ethereum, WT_polygon, WT_bsc,
                                                        WT_huobi,    WT_fantom,  WT_cronos,
                                                        WT_cronosErc721Custom, WT_avalanche};
    const std::vector<walletTypeE> etherScanRpc = {WT_ethereum, WT_polygon, WT_bsc,
                                                   WT_huobi,    WT_fantom,  WT_avalanche};
    registerService(std::make_unique<WebServiceBlockCypher>(this, RowsOf(explorerSettings, blockCypher),
                                                            RowsOf(rpcSettings, none)));
    registerService(std::make_unique<WebServiceRipple>(this, RowsOf(explorerSettings, {WT_ripple}),
                                                       RowsOf(rpcSettings, none)));
    registerService(std::make_unique<WebServiceStellar>(this, RowsOf(explorerSettings, {WT_stellar}),
                                                        RowsOf(rpcSettings, none)));
    registerService(std::make_unique<WebServiceBnb>(this, RowsOf(explorerSettings, {WT_bnb}),
                                                    RowsOf(rpcSettings, none)));
    registerService(std::make_unique<WebServiceGroestl>(this, RowsOf(explorerSettings, {WT_groestlCoin}),
                                                        RowsOf(rpcSettings, none)));
    registerService(std::make_unique<WebServiceTron>(this, RowsOf(explorerSettings, {WT_tron}),
                                                     RowsOf(rpcSettings, none)));
    // The id is passed in here, and it must be the same constant that the delegates and the
    // initial selection look up below.
    registerService(std::make_unique<WebServiceEtherScan>(this, RowsOf(explorerSettings, etherScanExplorer),
                                                          RowsOf(rpcSettings, etherScanRpc), kEtherScanServiceId,
                                                          "Etherscan"));
    // WT_bsc rows go to this service and to the one above, each with its own copy. Which of the
    // two serves the network at first is decided by the selection table below, which names this
    // one.
    registerService(std::make_unique<WebServiceBscTrace>(this, RowsOf(explorerSettings, {WT_bsc}),
                                                         RowsOf(rpcSettings, {WT_bsc})));
    registerService(std::make_unique<WebServiceSolScan>(this, RowsOf(explorerSettings, {WT_solana}),
                                                        RowsOf(rpcSettings, {WT_solana})));
    registerService(std::make_unique<WebServiceSubScan>(this, RowsOf(explorerSettings, {WT_polkadot, WT_kusama}),
                                                        RowsOf(rpcSettings, none)));

    // The node service last: it takes its delegates from the registry.
    WebServiceQuennic::Delegates delegates;
    // The delegates are plain pointers into webServices, which keeps the ownership. They stay
    // valid only while those entries live, which is why the destructor removes the node service
    // before the others.
    delegates.ripple = webServices.at(kRippleServiceId).get();
    // The literal has to equal the id WebServiceSubScan reports; at() throws out of the
    // constructor if nothing is registered under it.
    delegates.subScan = webServices.at(8).get();
    delegates.solScan = webServices.at(kSolScanServiceId).get();
    delegates.etherScan = webServices.at(kEtherScanServiceId).get();
    // An unchecked cast: it holds because the entry under this id is the WebServiceSolScan
    // registered above. The lambda below captures this pointer by value, so it does not depend on
    // the local delegates struct.
    auto* solScan = static_cast<WebServiceSolScan*>(delegates.solScan);
    delegates.solScanCurrencyInfo = [solScan](const std::vector<walletTypeE>& types,
                                              WebServiceQuennic::CurrencyInfoCompletion completion) {
        return solScan->CurrencyInfo(types, std::move(completion));
    };
    registerService(std::make_unique<WebServiceQuennic>(this, delegates));

    // The initial choice of service per parent network.
    const std::pair<walletTypeE, uint32_t> selection[] = {
        {WT_bitCoin, kNodeServiceId},   {WT_bitCoinCash, kNodeServiceId}, {WT_liteCoin, kNodeServiceId},
        {WT_dash, kNodeServiceId},      {WT_dogeCoin, kNodeServiceId},    {WT_groestlCoin, kNodeServiceId},
        {WT_ripple, kNodeServiceId},    {WT_eos, kNodeServiceId},         {WT_ethereum, kNodeServiceId},
        {WT_velas, kNodeServiceId},     {WT_cardano, kNodeServiceId},     {WT_polkadot, kNodeServiceId},
        {WT_kusama, kNodeServiceId},    {WT_cronos, kNodeServiceId},      {WT_solana, kNodeServiceId},
        {WT_velasNative, kNodeServiceId}, {WT_cryptoOrg, kNodeServiceId}, {WT_ton, kNodeServiceId},
        {WT_stellar, 4},                {WT_bnb, 5},                      {WT_tron, 7},
        {WT_polygon, kEtherScanServiceId}, {WT_huobi, kEtherScanServiceId}, {WT_fantom, kEtherScanServiceId},
        {WT_avalanche, kEtherScanServiceId}, {WT_bsc, kBscTraceServiceId},
    };
    // Also plain pointers owned by webServices. For example, WT_polygon maps to the service under
    // kEtherScanServiceId; an id that was never registered throws here instead of leaving a null
    // entry.
    for (const auto& [type, id] : selection)
        selectedServices.emplace(type, webServices.at(id).get());
    // A copy of the map, so later changes to selectedServices leave the initial choice intact.
    // Both maps point at the same service objects.
    defaultServices = selectedServices;
}

Providers::~Providers()
{
    // Taken out under the lock, destroyed outside it: a service that calls
    // back into the registry while it goes must not find the lock held.
    std::unordered_map<uint32_t, std::unique_ptr<WebService>> services;
    std::unordered_map<walletTypeE, std::shared_ptr<Currency>> objects;
    std::vector<std::shared_ptr<Currency>> retired;
    {
        // The exclusive lock waits until look-ups already running under the shared lock have
        // finished.
        std::unique_lock<std::shared_mutex> lock(registryMutex_);
        // The maps of plain pointers are emptied in the same locked section that takes the owners
        // out, so no look-up can find a pointer to a service about to be destroyed.
        selectedServices.clear();
        defaultServices.clear();
        // The swap leaves the member empty, so a service calling back during its destruction gets
        // null from WebServiceById, not a half-destroyed neighbour.
        services.swap(webServices);
        objects.swap(currencies);
        retired.swap(retiredCurrencies);
    }
    // The node service refers to its delegates: it goes first.
    services.erase(kNodeServiceId);
    // Services go before the currency objects, so a currency pointer a service may still hold
    // refers to a live object while the service shuts down.
    services.clear();
    objects.clear();
    retired.clear();
}

// Copies the rows of the wanted types; a type without a row is left out, so the result can be
// smaller than the list. RowsOf(rpcSettings, {WT_bsc}) gives one row or none. It takes no lock
// itself.
WebService::EndpointSettingsMap Providers::RowsOf(const WebService::EndpointSettingsMap& table,
                                                  const std::vector<walletTypeE>& types) const
{
    WebService::EndpointSettingsMap rows;
    for (walletTypeE type : types) {
        auto row = table.find(type);
        if (row != table.end())
            rows.emplace(type, row->second);
    }
    return rows;
}

// ---------------------------------------------------------------------------
// Look-ups
// ---------------------------------------------------------------------------

std::shared_ptr<Currency> Providers::CurrencyFor(walletTypeE walletType) const
{
    // A type whose base is BT_tron is looked up under its parent type, while one outside the
    // shared families keeps its own key.
    const walletTypeE key = SharesParentCurrency(walletType) ? TSTools::ParentType(walletType) : walletType;
    ReadLock lock(registryMutex_);
    auto found = currencies.find(key);
    // The shared_ptr is copied before the lock is released, so the caller's object stays alive
    // even if the registry lets go of it afterwards. Null means no object for the key.
    return found != currencies.end() ? found->second : nullptr;
}

Currency* Providers::GetCurrency(walletTypeE walletType) const
{
    // The temporary shared_ptr ends with this statement, so the plain pointer is good only while
    // the registry or another owner keeps the object. Callers that need it longer should hold the
    // result of CurrencyFor.
    return CurrencyFor(walletType).get();
}

WebService* Providers::SelectedWebService(walletTypeE walletType) const
{
    ReadLock lock(registryMutex_);
    // Every type is reduced to its parent here, unlike in CurrencyFor, so a token follows the
    // choice made for its network. Null when that network has no selection.
    auto found = selectedServices.find(TSTools::ParentType(walletType));
    return found != selectedServices.end() ? found->second : nullptr;
}

// The registry keeps ownership, and the pointer ends with it. An unknown id gives null.
WebService* Providers::WebServiceById(uint32_t id) const
{
    ReadLock lock(registryMutex_);
    auto found = webServices.find(id);
    return found != webServices.end() ? found->second.get() : nullptr;
}

WebServiceQuennic* Providers::NodeService() const
{
    // The cast is unchecked and relies on the node service being the one registered under this id.
    // A null result stays null, as it does during construction before that service is registered.
    return static_cast<WebServiceQuennic*>(WebServiceById(kNodeServiceId));
}

std::vector<walletTypeE> Providers::WalletTypes() const
{
    // A snapshot taken under the lock, in no particular order because the map is unordered. It
    // lists the keys of the currency objects, so tokens that only share their parent's object do
    // not appear.
    ReadLock lock(registryMutex_);
    std::vector<walletTypeE> types;
    types.reserve(currencies.size());
    for (const auto& entry : currencies)
        types.push_back(entry.first);
    return types;
}

std::vector<webServiceDescriptionS> Providers::WebServices(walletTypeE walletType) const
{
    const walletTypeE parent = TSTools::ParentType(walletType);
    std::vector<WebService*> services;
    {
        // Only the pointers are gathered here, so the registry lock is never held while a service
        // takes its own.
        ReadLock lock(registryMutex_);
        for (const auto& entry : webServices)
            services.push_back(entry.second.get());
    }
    // The served sets are the services' own, read under their own locks.
    std::vector<webServiceDescriptionS> out;
    for (WebService* service : services) {
        // Matching is by parent network, so a token lists the services of its chain. The result is
        // empty when none serves it.
        if (service->SupportedTypes().count(parent) != 0)
            out.push_back({static_cast<uint32_t>(service->ServiceId()), service->DisplayName().c_str()});
    }
    return out;
}

std::optional<uint64_t> Providers::EvmChainId(walletTypeE walletType) const
{
    // The cast gives null both for a type without a currency object and for one whose object is
    // not a CurrencyEthereum; either way the answer is nullopt. A token of the Ethereum family
    // reaches its parent's object and so reports that network's id.
    auto currency = std::dynamic_pointer_cast<CurrencyEthereum>(CurrencyFor(walletType));
    if (!currency)
        return std::nullopt;
    return currency->ChainId();
}

// ---------------------------------------------------------------------------
// What the services ask of their owner
// ---------------------------------------------------------------------------

std::optional<endpointSettingS> Providers::DefaultEndpointSetting(walletTypeE walletType, bool rpc)
{
    // The type is looked up exactly as given, with no step to the parent, so a token without its
    // own row gets nullopt. The row is returned as a copy made under the lock, and these tables
    // are separate from the copies handed to the services.
    ReadLock lock(registryMutex_);
    const auto& table = rpc ? rpcSettings : explorerSettings;
    auto found = table.find(walletType);
    if (found == table.end())
        return std::nullopt;
    return found->second;
}

std::string Providers::TransferOutAddress(walletTypeE walletType, const std::string& hexAddress)
{
    // The local shared_ptr keeps the object alive during the conversion, which runs after
    // CurrencyFor has released the lock. An empty string is returned for a type without a
    // CurrencyEthereum object.
    auto currency = std::dynamic_pointer_cast<CurrencyEthereum>(CurrencyFor(walletType));
    return currency ? currency->HexToBridgeAddress(hexAddress) : std::string();
}
