// The registry under concurrent use: custom networks are added and removed,
// services selected and configured, while other threads look types up, list
// services and ask for locally answered currency information. Runs under
// ThreadSanitizer in CI; a lost lock or a freed currency object shows there.

#include "ApiTestSupport.h"

#include <atomic>

#include "devicelib/currency/Currency.h"

namespace {

TEST(ProvidersThreads, LookUpsWhileNetworksComeAndGo)
{
    apitest::UseTemporaryDataFolder();
    ASSERT_EQ(tl_Init(nullptr, nullptr, 1, 0, 0), 0);
    Wallet* wallet = Wallet::Instance();

    std::atomic<bool> stop{false};
    std::atomic<int> added{0};
    std::atomic<int> answered{0};

    // Writers: add a custom network, configure and select its service, then
    // remove it again.
    auto writer = [&](int seed) {
        const std::string ticker = "T" + std::to_string(seed);
        const std::string empty;
        const std::string source = "example.org";
        const std::string rpc = "https://127.0.0.1:1";
        int round = 0;
        while (!stop) {
            walletTypeE type = WT_err_walletType;
            const uint16_t status = tl_AddProvider(WT_ethereum, &ticker, 1000 + seed, &empty, &source, &empty,
                                                   &empty, &rpc, &type);
            if (status == EC_NO_ERROR) {
                ++added;
                endpointSettingS explorer{"https://127.0.0.1:2", "example.org", "", std::to_string(1000 + seed)};
                endpointSettingS node{"https://127.0.0.1:3", "example.org", "", ""};
                tl_SetWebServiceInfo(type, 0, &explorer, &node);
                tl_SelectWebService(type, Providers::kEtherScanServiceId);
                EXPECT_EQ(tl_RemoveProvider(type), EC_NO_ERROR);
            }
            if ((round++ % 2) == 0)
                tl_SelectWebService(WT_bitCoin, 0);
            else
                tl_SetDefaultWebService(WT_bitCoin);
        }
    };

    // Readers: every look-up the exports make, on whatever exists now.
    auto reader = [&](int seed) {
        int round = 0;
        while (!stop) {
            const auto type = static_cast<walletTypeE>(WT_ethCustom + 0x1000 * (1 + (round++ + seed) % 4));
            if (auto currency = wallet->CurrencyFor(type))
                EXPECT_FALSE(currency->IsBuiltIn());
            wallet->SelectedWebService(type);
            wallet->ExpandedTypeName(type);
            webServiceDescriptionS services[16];
            uint16_t count = 16;
            tl_WebServices(type, services, &count);
            count = 16;
            tl_WebServices(WT_bitCoin, services, &count);
            wallet->SelectedWebService(WT_bitCoin);
            const std::vector<walletTypeE> types = {type, WT_ethCustom};
            tl_CurrencyInfo(&types,
                            [&](uint16_t, const std::unordered_map<walletTypeE, currencyExtraInfoS>&) { ++answered; },
                            true);
            wallet->WalletTypes();
        }
    };

    std::vector<std::thread> threads;
    for (int i = 0; i < 2; ++i)
        threads.emplace_back(writer, i);
    for (int i = 0; i < 3; ++i)
        threads.emplace_back(reader, i);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    stop = true;
    for (auto& thread : threads)
        thread.join();

    EXPECT_GT(added.load(), 0);
    EXPECT_GT(answered.load(), 0);
    // Every custom network is gone again; the built-in ones are untouched.
    EXPECT_EQ(wallet->WalletTypes().size(), 30u);
}

}  // namespace
