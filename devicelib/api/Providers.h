#pragma once
// The registry behind the library's central object: one currency object per
// wallet type, one web service per service id, the current and the default
// choice of service per parent network type, and the built-in endpoint
// tables from which every client takes its defaults.
//
//   Providers.cpp            construction, destruction and the look-ups
//   ProvidersEndpoints.cpp   the built-in explorer and RPC endpoint tables
//   ProvidersSelection.cpp   choosing services, endpoint settings, custom EVM
//                            networks, provider probes, the node service's
//                            endpoint list
//   WalletChainData.cpp      fee ranges and currency information by service,
//                            expanded type names (with the chain-data exports)
//
// Threads: look-ups run on every thread of the library (exports on the
// host's threads, completions on the HTTP thread), while the configuration
// operations change the tables. registryMutex_ guards every table below; it
// is never held while a web service or currency object is called, since a
// service calls back into DefaultEndpointSetting, which takes it again.
// Web services live as long as the registry. Currency objects are
// shared-owned: a custom network removed while an export still uses its
// object keeps the object alive until that export returns, and raw pointers
// handed to the device layer stay valid because removed objects are retired,
// not destroyed, until the registry goes.

#include <cstdint>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "devicelib/api/TLRecords.h"
#include "devicelib/webservice/WebService.h"
#include "shared/types/Enumerations.h"

class Currency;
class WebServiceQuennic;

class Providers : public WebServiceOwner {
public:
    // The library's log bridge and its clean-up table (see Wallet).
    using logFunction = void (*)(uint32_t level, const char* text);
    using cleanupFunction = void (*)(uint64_t key);
    using registerFunction = void (*)(cleanupFunction function, uint64_t key);
    using unregisterFunction = void (*)(uint64_t key);
    using CurrencyInfoCompletion =
        std::function<void(uint16_t status, const std::unordered_map<walletTypeE, currencyExtraInfoS>& info)>;

    // Service ids; no service is registered under 2.
    static constexpr uint32_t kNodeServiceId = 1;
    static constexpr uint32_t kRippleServiceId = 3;
    static constexpr uint32_t kEtherScanServiceId = 9;
    static constexpr uint32_t kSolScanServiceId = 10;
    static constexpr uint32_t kBscTraceServiceId = 11;
    // The id of the temporary client of a provider probe.
    static constexpr uint32_t kProbeServiceId = 0x10000000;

    Providers(logFunction log, registerFunction registerCleanup, unregisterFunction unregisterCleanup);
    ~Providers();
    Providers(const Providers&) = delete;
    Providers& operator=(const Providers&) = delete;

    // --- Look-ups (Providers.cpp) ----------------------------------------------

    // The chain logic of a wallet type, or of the chain a Tron or EVM token
    // lives on; null when none.
    std::shared_ptr<Currency> CurrencyFor(walletTypeE walletType) const;
    // The same as a plain pointer, for the device layer; valid for the life
    // of the registry.
    Currency* GetCurrency(walletTypeE walletType) const;
    // The service selected for the type's parent network; null when none.
    WebService* SelectedWebService(walletTypeE walletType) const;
    WebService* WebServiceById(uint32_t id) const;
    // The maker's node service (id 1); never null.
    WebServiceQuennic* NodeService() const;
    // Every wallet type with a currency object.
    std::vector<walletTypeE> WalletTypes() const;
    // Every service that serves the type's parent network; the names point
    // into the services and live as long as they do.
    std::vector<webServiceDescriptionS> WebServices(walletTypeE walletType) const;
    // The chain id of the type's EVM currency object (ParentType for tokens);
    // none when the type has no EVM currency object.
    std::optional<uint64_t> EvmChainId(walletTypeE walletType) const;

    // --- WebServiceOwner ------------------------------------------------------------

    std::optional<endpointSettingS> DefaultEndpointSetting(walletTypeE walletType, bool rpc) override;
    std::string TransferOutAddress(walletTypeE walletType, const std::string& hexAddress) override;

    // --- Selection and endpoint configuration (ProvidersSelection.cpp) -----------------

    uint16_t SelectWebService(walletTypeE walletType, uint32_t serviceType);
    // Without a service id: the selected service of the type.
    uint16_t SetWebServiceInfo(walletTypeE walletType, std::optional<uint32_t> serviceId,
                               const endpointSettingS* explorerInfo, const endpointSettingS* rpcInfo);
    uint16_t SetDefaultWebService(walletTypeE walletType);
    uint16_t AddProvider(walletTypeE parentCryptoType, const std::string& ticker, int64_t chainId,
                         const std::string& wsSource, const std::string& endpoint, const std::string& wsApiKey,
                         const std::string& rpcUrl, walletTypeE* addedCryptoType);
    // Without the currency-information cache eviction, which the Wallet adds.
    uint16_t RemoveProvider(walletTypeE walletType);
    uint16_t CheckProviderInfo(uint32_t baseType, const std::string& rpcAddr, const std::string& explorerAddr,
                               const std::string& apiKey, uint64_t* chainId);
    // Asks the node service for its signed endpoint list; the answer is
    // applied on the HTTP thread by ApplyChangedEndpoints.
    void CheckChangedEndpoints();
    // One verified endpoint list: built-in rows change in place and pass on
    // to the selected services that do not have the type customised.
    void ApplyChangedEndpoints(
        const std::unordered_map<walletTypeE, std::pair<optWebServiceSettingS, optWebServiceSettingS>>& changes);

    // --- Chain data by service (WalletChainData.cpp) -------------------------------------

    uint16_t MinMaxFees(const std::vector<walletTypeE>& walletTypes, WebService::MinMaxFeesCompletion completion);
    uint16_t CurrencyInfo(const std::vector<walletTypeE>& walletTypes, CurrencyInfoCompletion completion,
                          bool fresh, bool localEvm);
    std::string ExpandedTypeName(walletTypeE walletType) const;

protected:
    logFunction LogFunction() const { return logCallback; }
    registerFunction RegisterFunction() const { return registerCallback; }
    unregisterFunction UnregisterFunction() const { return unregisterCallback; }

private:
    // Builds explorerSettings and rpcSettings (ProvidersEndpoints.cpp); needs
    // the currency objects for the EVM chain ids.
    void BuildEndpointTables();
    // The rows of the given types, for one service's constructor.
    WebService::EndpointSettingsMap RowsOf(const WebService::EndpointSettingsMap& table,
                                           const std::vector<walletTypeE>& types) const;

    // Every member below is guarded by registryMutex_.
    mutable std::shared_mutex registryMutex_;
    std::unordered_map<walletTypeE, std::shared_ptr<Currency>> currencies;
    std::unordered_map<uint32_t, std::unique_ptr<WebService>> webServices;
    std::unordered_map<walletTypeE, WebService*> selectedServices;
    std::unordered_map<walletTypeE, WebService*> defaultServices;
    WebService::EndpointSettingsMap explorerSettings;
    WebService::EndpointSettingsMap rpcSettings;
    // Custom networks' objects after their removal (see the top).
    std::vector<std::shared_ptr<Currency>> retiredCurrencies;

    const logFunction logCallback;
    const registerFunction registerCallback;
    const unregisterFunction unregisterCallback;
};
