// Which web service answers for a wallet type and where it sends its
// requests: selection, endpoint settings, custom EVM networks, provider
// probes and the node service's signed endpoint list; and the exports that
// reach them.
//
// registryMutex_ is taken only to read or change the tables. Every call into
// a service or a currency object happens with it released: a service's
// SetEndpointSettings asks DefaultEndpointSetting, which takes the lock
// shared. Services live as long as the registry, so a pointer taken under
// the lock stays good after it is released.

#include "devicelib/api/Providers.h"

#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <utility>
#include <vector>

#include "devicelib/api/Wallet.h"
#include "devicelib/api/tarvolib.h"
#include "devicelib/currency/CurrencyEthereum.h"
#include "devicelib/webservice/HttpUrlPolicy.h"
#include "devicelib/webservice/WebServiceEtherScan.h"
#include "devicelib/webservice/WebServiceQuennic.h"
#include "devicelib/webservice/WebServiceRipple.h"
#include "devicelib/webservice/WebServiceSolScan.h"
#include "shared/tools/TSTools.h"

namespace {

using ReadLock = std::shared_lock<std::shared_mutex>;
using WriteLock = std::unique_lock<std::shared_mutex>;

// Added EVM networks: BT_ethereumCustom plus an index in bits 12 to 16.
// Index 0 is the built-in WT_ethCustom; an index of 32 would carry into the
// family bits and name another family altogether.
constexpr uint32_t kCustomNetworkStep = 0x1000;
constexpr uint32_t kCustomNetworkIndices = 32;

// Endpoint kinds as WebService::EndpointSetting reads them.
constexpr uint32_t kUrl = 0;
constexpr uint32_t kApiKey = 1;
constexpr uint32_t kExplorer = 0x80;

std::string WithoutTrailingSlashes(std::string url)
{
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    return url;
}

// An endpoint the HTTP client would fetch: https, or plain http to the
// loopback host. Empty means "not given" and is left to the caller.
bool FetchableOrEmpty(const std::string& url)
{
    return url.empty() || HttpUrlPolicy::Check(url) != HttpUrlPolicy::Access::Refused;
}

// TSTools::BaseType as the baseTypeE value it is.
uint32_t BaseOf(walletTypeE walletType)
{
    return static_cast<uint32_t>(TSTools::BaseType(walletType));
}

std::string TextOf(const std::string* text)
{
    return text != nullptr ? *text : std::string();
}

}  // namespace

// ---------------------------------------------------------------------------
// Selection
// ---------------------------------------------------------------------------

uint16_t Providers::SelectWebService(walletTypeE walletType, uint32_t serviceType)
{
    WebService* service = WebServiceById(serviceType);
    if (service == nullptr)
        return EC_REFERENCED_DATA_NOT_FOUND;
    const walletTypeE parent = TSTools::ParentType(walletType);
    if (service->SupportedTypes().count(parent) == 0)
        return EC_WRONG_PARAMETER_VALUE;
    WriteLock lock(registryMutex_);
    selectedServices[parent] = service;
    return EC_NO_ERROR;
}

uint16_t Providers::SetDefaultWebService(walletTypeE walletType)
{
    WriteLock lock(registryMutex_);
    const auto found = defaultServices.find(walletType);
    if (found == defaultServices.end())
        return EC_REFERENCED_DATA_NOT_FOUND;
    selectedServices[walletType] = found->second;
    return EC_NO_ERROR;
}

uint16_t Providers::SetWebServiceInfo(walletTypeE walletType, std::optional<uint32_t> serviceId,
                                      const endpointSettingS* explorerInfo, const endpointSettingS* rpcInfo)
{
    if (explorerInfo == nullptr || rpcInfo == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    WebService* service = serviceId ? WebServiceById(*serviceId) : SelectedWebService(walletType);
    if (service == nullptr)
        return EC_WRONG_PARAMETER_VALUE;

    const WebService::EndpointSettingsMap explorer = {{walletType, *explorerInfo}};
    const WebService::EndpointSettingsMap rpc = {{walletType, *rpcInfo}};
    service->SetEndpointSettings(explorer, false);
    service->SetEndpointSettings(rpc, true);

    // The node service hands XRP and Solana work to these two clients, so
    // they follow the host's endpoints whichever service is selected.
    WebService* follower = nullptr;
    const uint32_t base = BaseOf(walletType);
    if (base == BT_ripple)
        follower = WebServiceById(kRippleServiceId);
    else if (base == BT_solana)
        follower = WebServiceById(kSolScanServiceId);
    if (follower != nullptr) {
        follower->SetEndpointSettings(explorer, false);
        follower->SetEndpointSettings(rpc, true);
    }

    return serviceId ? SelectWebService(walletType, *serviceId) : uint16_t{EC_NO_ERROR};
}

// ---------------------------------------------------------------------------
// Custom EVM networks
// ---------------------------------------------------------------------------

uint16_t Providers::AddProvider(walletTypeE parentCryptoType, const std::string& ticker, int64_t chainId,
                                const std::string& wsSource, const std::string& endpoint,
                                const std::string& wsApiKey, const std::string& rpcUrl,
                                walletTypeE* addedCryptoType)
{
    if (addedCryptoType == nullptr)
        return EC_WRONG_PARAMETER_VALUE;

    std::string explorerUrl = endpoint;
    std::string apiKey = wsApiKey;
    if (explorerUrl.empty()) {
        ReadLock lock(registryMutex_);
        const auto ethereum = explorerSettings.find(WT_ethereum);
        if (ethereum != explorerSettings.end())
            explorerUrl = ethereum->second.url;
        if (apiKey.empty()) {
            const auto polygon = explorerSettings.find(WT_polygon);
            if (polygon != explorerSettings.end())
                apiKey = polygon->second.apiKey;
        }
    }
    explorerUrl = WithoutTrailingSlashes(explorerUrl);
    const std::string nodeUrl = WithoutTrailingSlashes(rpcUrl);

    if (BaseOf(parentCryptoType) != BT_ethereum)
        return EC_WRONG_PARAMETER_VALUE;
    // Chain ids are positive (EIP-155); a negative one would be signed with
    // its unsigned wrap while the endpoint carried the negative text.
    if (chainId <= 0)
        return EC_WRONG_PARAMETER_VALUE;
    // A network whose explorer or node the HTTP client would not fetch (or
    // would fetch in the clear from another host) is not added at all.
    if (!FetchableOrEmpty(explorerUrl) || !FetchableOrEmpty(nodeUrl))
        return EC_WRONG_PARAMETER_VALUE;

    auto currency = std::make_shared<CurrencyEthereum>(false, ticker, static_cast<uint64_t>(chainId), false);
    walletTypeE added{};
    {
        WriteLock lock(registryMutex_);
        uint32_t index = 0;
        while (index < kCustomNetworkIndices
               && currencies.count(static_cast<walletTypeE>(BT_ethereumCustom + index * kCustomNetworkStep)) != 0)
            ++index;
        if (index == kCustomNetworkIndices)
            return EC_INSUFFICIENT_MEMORY;
        added = static_cast<walletTypeE>(BT_ethereumCustom + index * kCustomNetworkStep);
        currencies.emplace(added, std::move(currency));
    }

    const std::string chainText = std::to_string(chainId);
    const endpointSettingS explorer{explorerUrl, wsSource, apiKey, chainText};
    const endpointSettingS rpc{nodeUrl, wsSource, "", ""};
    SetWebServiceInfo(added, kEtherScanServiceId, &explorer, &rpc);

    *addedCryptoType = added;
    return EC_NO_ERROR;
}

uint16_t Providers::RemoveProvider(walletTypeE walletType)
{
    std::shared_ptr<Currency> currency;
    WebService* selected = nullptr;
    {
        ReadLock lock(registryMutex_);
        const auto found = currencies.find(walletType);
        if (found == currencies.end())
            return EC_BAD_CURRENCY;
        currency = found->second;
        const auto chosen = selectedServices.find(walletType);
        if (chosen != selectedServices.end())
            selected = chosen->second;
    }

    if (selected != nullptr) {
        const endpointSettingS empty;
        SetWebServiceInfo(walletType, static_cast<uint32_t>(selected->ServiceId()), &empty, &empty);
        WriteLock lock(registryMutex_);
        selectedServices.erase(walletType);
    }

    if (currency->IsBuiltIn()) {
        SetDefaultWebService(walletType);
        return EC_NO_ERROR;
    }
    // Retired, not destroyed: the device layer may still hold a plain
    // pointer to the object.
    WriteLock lock(registryMutex_);
    const auto found = currencies.find(walletType);
    if (found != currencies.end() && found->second == currency) {
        retiredCurrencies.push_back(std::move(found->second));
        currencies.erase(found);
    }
    return EC_NO_ERROR;
}

// ---------------------------------------------------------------------------
// Provider probe
// ---------------------------------------------------------------------------

uint16_t Providers::CheckProviderInfo(uint32_t baseType, const std::string& rpcAddr, const std::string& explorerAddr,
                                      const std::string& apiKey, uint64_t* chainId)
{
    if (chainId == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    std::string explorerUrl = WithoutTrailingSlashes(explorerAddr);
    std::string nodeUrl = WithoutTrailingSlashes(rpcAddr);
    std::string key = apiKey;

    // Gaps are filled from a known network of the same chain id, as its
    // selected service (or, for the node service, the EVM client) has it.
    if (explorerUrl.empty() || nodeUrl.empty()) {
        struct Candidate {
            walletTypeE type;
            std::shared_ptr<Currency> currency;
            WebService* service;
        };
        std::vector<Candidate> candidates;
        WebService* etherScan = nullptr;
        {
            ReadLock lock(registryMutex_);
            for (const auto& [type, currency] : currencies) {
                const uint32_t base = BaseOf(type);
                if (base != BT_ethereum && base != BT_ethereumCustom)
                    continue;
                const auto selected = selectedServices.find(TSTools::ParentType(type));
                if (selected != selectedServices.end())
                    candidates.push_back({type, currency, selected->second});
            }
            const auto found = webServices.find(kEtherScanServiceId);
            if (found != webServices.end())
                etherScan = found->second.get();
        }
        for (const Candidate& candidate : candidates) {
            const auto* evm = dynamic_cast<const CurrencyEthereum*>(candidate.currency.get());
            if (evm == nullptr || evm->ChainId() != *chainId)
                continue;
            WebService* service =
                candidate.service->ServiceId() == static_cast<int32_t>(kNodeServiceId) ? etherScan : candidate.service;
            if (service != nullptr) {
                if (nodeUrl.empty())
                    nodeUrl = service->EndpointSetting(kUrl, candidate.type, true);
                if (explorerUrl.empty())
                    explorerUrl = service->EndpointSetting(kExplorer | kUrl, candidate.type, true);
                if (key.empty())
                    key = service->EndpointSetting(kExplorer | kApiKey, candidate.type, true);
            }
            break;
        }
    }

    // Nothing typed by the user goes out unless the HTTP client would fetch
    // it: https, or plain http to the loopback host.
    if (!FetchableOrEmpty(explorerUrl) || !FetchableOrEmpty(nodeUrl))
        return EC_WRONG_PARAMETER_VALUE;

    const endpointSettingS explorer{explorerUrl, "", key, std::to_string(*chainId)};
    const endpointSettingS rpc{nodeUrl, "", "", ""};
    switch (baseType) {
    case BT_ethereum:
    case BT_ethereumCustom: {
        WebServiceEtherScan probe(this, {{WT_ethereum, explorer}}, {{WT_ethereum, rpc}}, kProbeServiceId, "");
        return probe.CheckProvider(chainId);
    }
    case BT_ripple: {
        WebServiceRipple probe(this, {{WT_ripple, explorer}}, {{WT_ripple, rpc}});
        return probe.CheckProvider(chainId);
    }
    case BT_solana: {
        WebServiceSolScan probe(this, {{WT_solana, explorer}}, {{WT_solana, rpc}});
        return probe.CheckProvider(chainId);
    }
    default:
        return EC_WRONG_PARAMETER_VALUE;
    }
}

// ---------------------------------------------------------------------------
// The node service's endpoint list
// ---------------------------------------------------------------------------

void Providers::CheckChangedEndpoints()
{
    WebServiceQuennic* node = NodeService();
    if (node == nullptr)
        return;
    // A failed request, a refused signature or an empty list changes
    // nothing: the built-in settings stay as built.
    node->EndpointSInfo("", [this](uint16_t status, const WebServiceQuennic::EndpointsMap& endpoints) {
        if (status == EC_NO_ERROR && !endpoints.empty())
            ApplyChangedEndpoints(endpoints);
    });
}

void Providers::ApplyChangedEndpoints(
    const std::unordered_map<walletTypeE, std::pair<optWebServiceSettingS, optWebServiceSettingS>>& changes)
{
    for (const auto& [walletType, change] : changes) {
        for (const bool rpc : {false, true}) {
            const optWebServiceSettingS& given = rpc ? change.second : change.first;
            endpointSettingS row;
            WebService* service = nullptr;
            bool urlRefused = false;
            {
                WriteLock lock(registryMutex_);
                auto& table = rpc ? rpcSettings : explorerSettings;
                const auto found = table.find(walletType);
                if (found == table.end())
                    continue;
                // Even a signed list does not make a built-in endpoint one
                // the HTTP client would refuse or fetch in the clear.
                if (given.url) {
                    if (HttpUrlPolicy::Check(*given.url) != HttpUrlPolicy::Access::Refused)
                        found->second.url = *given.url;
                    else
                        urlRefused = true;
                }
                if (given.providerName)
                    found->second.providerName = *given.providerName;
                if (given.apiKey)
                    found->second.apiKey = *given.apiKey;
                row = found->second;
                const auto selected = selectedServices.find(TSTools::ParentType(walletType));
                if (selected != selectedServices.end())
                    service = selected->second;
            }
            if (urlRefused && logCallback != nullptr)
                logCallback(2, ("Endpoint list: refused a URL that is not https for wallet type "
                                + std::to_string(static_cast<uint32_t>(walletType)))
                                   .c_str());
            // Settings the host chose stay; the others follow the new row.
            if (service != nullptr && !service->HasCustomSettings(walletType, rpc))
                service->SetEndpointSettings({{walletType, row}}, rpc);
        }
    }
}

// ---------------------------------------------------------------------------
// Exports
// ---------------------------------------------------------------------------

TL_EXPORT uint16_t tl_WebServices(walletTypeE walletType, webServiceDescriptionS* services, uint16_t* count)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (count == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        const std::vector<webServiceDescriptionS> list = w.WebServices(walletType);
        const uint16_t capacity = *count;
        *count = static_cast<uint16_t>(list.size());
        if (capacity < list.size())
            return EC_WRONG_LENGTH;
        if (list.empty())
            return EC_NO_ERROR;
        if (services == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        for (size_t i = 0; i < list.size(); ++i)
            services[i] = list[i];
        return EC_NO_ERROR;
    });
}

TL_EXPORT uint16_t tl_SelectWebService(walletTypeE walletType, uint32_t serviceType)
{
    return RunExport([&](Wallet& w) -> uint16_t { return w.SelectWebService(walletType, serviceType); });
}

TL_EXPORT uint16_t tl_SetWebServiceInfo(walletTypeE walletType, uint32_t /*serviceType*/,
                                        const endpointSettingS* explorerInfo, const endpointSettingS* rpcInfo)
{
    // The endpoints always go to the service selected for the type; a host
    // that wants another service's endpoints selects it first.
    return RunExport([&](Wallet& w) -> uint16_t {
        return w.SetWebServiceInfo(walletType, std::nullopt, explorerInfo, rpcInfo);
    });
}

TL_EXPORT uint16_t tl_SetDefaultWebService(walletTypeE walletType)
{
    return RunExport([&](Wallet& w) -> uint16_t { return w.SetDefaultWebService(walletType); });
}

TL_EXPORT uint16_t tl_AddProvider(walletTypeE parentCryptoType, const std::string* ticker, int64_t chainId,
                                  const std::string* /*wsName*/, const std::string* wsSource,
                                  const std::string* endpoint, const std::string* wsApiKey,
                                  const std::string* rpcUrl, walletTypeE* addedCryptoType)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        return w.AddProvider(parentCryptoType, TextOf(ticker), chainId, TextOf(wsSource), TextOf(endpoint),
                             TextOf(wsApiKey), TextOf(rpcUrl), addedCryptoType);
    });
}

TL_EXPORT uint16_t tl_RemoveProvider(walletTypeE walletType)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        const uint16_t status = w.RemoveProvider(walletType);
        // Also for a type that had no currency object: a stale entry must
        // not outlive the network.
        w.EvictCurrencyInfo(walletType);
        return status;
    });
}

TL_EXPORT uint16_t tl_CheckProviderInfo(uint32_t baseType, const std::string* rpcAddr,
                                        const std::string* explorerAddr, const std::string* apiKey,
                                        uint64_t* chainId)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        return w.CheckProviderInfo(baseType, TextOf(rpcAddr), TextOf(explorerAddr), TextOf(apiKey), chainId);
    });
}
