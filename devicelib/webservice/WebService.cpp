// The WebService base: construction, the answers of the operations a service
// does not support, and the endpoint settings. The history helpers are in
// WebServiceHistory.cpp.

#include "devicelib/webservice/WebService.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "devicelib/webservice/HttpUrlPolicy.h"
#include "shared/tools/TSTools.h"

WebService::WebService(int32_t serviceId, std::string displayName, WebServiceOwner* owner,
                       const EndpointSettingsMap& explorerSettings, const EndpointSettingsMap& rpcSettings)
    : serviceId_(serviceId), displayName_(std::move(displayName)), owner_(owner)
{
    SetEndpointSettings(explorerSettings, false);
    SetEndpointSettings(rpcSettings, true);
}

WebService::~WebService() = default;

// ---------------------------------------------------------------------------
// Base answers
// ---------------------------------------------------------------------------

uint16_t WebService::SpenderBalance(walletTypeE, const std::vector<std::string>&, balanceReply*, uint32_t,
                                    const std::string&, const std::string&)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebService::RawTransaction(walletTypeE, const std::vector<std::string>&, std::vector<uint8_t>*, char*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebService::OutboundTransactionsCount(walletTypeE, const std::string&, uint64_t*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebService::TransactionStatus(walletTypeE, const std::vector<std::string>&, uint8_t* statuses,
                                       uint32_t count)
{
    if (statuses && count != 0)
        std::fill_n(statuses, count, uint8_t{1});
    return EC_NO_ERROR;
}

uint16_t WebService::AddressExists(walletTypeE, const std::string&, bool*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebService::VerifyAddress(walletTypeE, const std::vector<std::string>& addresses, uint32_t* results,
                                   uint32_t count)
{
    if (results && count != 0) {
        const size_t n = std::min<size_t>(count, addresses.size());
        std::fill_n(results, n, uint32_t{3});
    }
    return EC_NO_ERROR;
}

uint16_t WebService::TokenSearch(const std::string&, const tokenSearchRequestS*, std::vector<tokenInfoS>*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebService::MinMaxFees(const std::vector<walletTypeE>&, MinMaxFeesCompletion)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebService::FeeForTransaction(walletTypeE, const std::vector<uint8_t>&, uint256_t*)
{
    return EC_BAD_CURRENCY;
}

// ---------------------------------------------------------------------------
// Endpoint settings
// ---------------------------------------------------------------------------

void WebService::SetEndpointSettings(const EndpointSettingsMap& settings, bool rpc)
{
    std::lock_guard lock(settingsMutex_);
    EndpointSettingsMap& map = rpc ? rpcSettings : explorerSettings;
    std::set<walletTypeE>& custom = rpc ? customRpcTypes : customExplorerTypes;

    for (const auto& [walletType, given] : settings) {
        std::optional<endpointSettingS> fallback;
        if (owner_)
            fallback = owner_->DefaultEndpointSetting(walletType, rpc);
        const endpointSettingS reference = fallback.value_or(endpointSettingS{});

        endpointSettingS setting = given;
        if (setting.url.empty()) {
            if (!fallback) {
                map.erase(walletType);
                continue;
            }
            setting.url = fallback->url;
        }
        if (setting.apiKey.empty() && fallback)
            setting.apiKey = fallback->apiKey;

        // Settings come from the user and from the node service's endpoint
        // list; a URL the HTTP client would refuse (or fetch in the clear
        // from another host) never becomes the service's endpoint.
        if (HttpUrlPolicy::Check(setting.url) == HttpUrlPolicy::Access::Refused)
            continue;

        map[walletType] = setting;
        supportedTypes.insert(walletType);
        if (setting == reference)
            custom.erase(walletType);
        else
            custom.insert(walletType);
    }
}

std::string WebService::EndpointSetting(uint32_t kind, walletTypeE walletType, bool preferParent) const
{
    std::lock_guard lock(settingsMutex_);
    const EndpointSettingsMap& map = (kind & 0x80) ? explorerSettings : rpcSettings;
    if (map.empty())
        return {};

    const auto own = map.find(walletType);
    const auto parent = map.find(TSTools::ParentType(walletType));
    auto chosen = map.end();
    if (preferParent)
        chosen = parent != map.end() ? parent : own;
    else
        chosen = own != map.end() ? own : parent;
    if (chosen == map.end())
        return {};

    const endpointSettingS& s = chosen->second;
    switch (kind) {
    case 0x00:
    case 0x80:
        return s.url;
    case 0x01:
    case 0x81:
        return s.apiKey;
    case 0x02:
    case 0x82:
        return s.providerName;
    case 0x03:
    case 0x83:
        return s.chainId;
    default:
        return {};
    }
}

bool WebService::HasCustomSettings(walletTypeE walletType, bool rpc) const
{
    std::lock_guard lock(settingsMutex_);
    return (rpc ? customRpcTypes : customExplorerTypes).count(walletType) != 0;
}

bool WebService::HasEndpointSettings(walletTypeE walletType) const
{
    std::lock_guard lock(settingsMutex_);
    return rpcSettings.count(walletType) != 0 || explorerSettings.count(walletType) != 0;
}

void WebService::AddSupportedTypes(const std::vector<walletTypeE>& types)
{
    std::lock_guard lock(settingsMutex_);
    supportedTypes.insert(types.begin(), types.end());
}

std::set<walletTypeE> WebService::SupportedTypes() const
{
    std::lock_guard lock(settingsMutex_);
    return supportedTypes;
}

// ---------------------------------------------------------------------------
// Clock
// ---------------------------------------------------------------------------

void WebService::SetWallClock(WallClock clock)
{
    std::lock_guard lock(cacheMutex_);
    clock_ = std::move(clock);
}

int64_t WebService::Now() const
{
    if (clock_)
        return clock_();
    return WallSeconds();
}

int64_t WebService::WallSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}
