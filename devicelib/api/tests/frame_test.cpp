// The library frame: the gate before tl_Init, the results of tl_Init, the
// host callbacks and the log threshold, and the exports whose work is not
// part of the frame yet (never success, never a crash).

#include "ApiTestSupport.h"

#include <algorithm>
#include <array>
#include <set>
#include <cstring>

namespace {

using apitest::Host;
using apitest::HostEvent;

size_t CountLines(const std::vector<HostEvent>& events, const std::string& text)
{
    size_t n = 0;
    for (const auto& event : events)
        if (event.message == CM_LogMessage && event.text == text)
            ++n;
    return n;
}

// Every export that answers a status word, called with empty arguments.
struct GatedCall {
    const char* name;
    std::function<uint16_t()> call;
};

std::vector<GatedCall> StatusWordExports()
{
    const walletTypeE btc = WT_bitCoin;
    return {
        {"tl_Devices", [] { uint8_t n = 0; return tl_Devices(nullptr, &n); }},
        {"tl_AddViewOnlyDevice", [] { return tl_AddViewOnlyDevice(nullptr, nullptr); }},
        {"tl_ViewOnlyDevices", [] { return tl_ViewOnlyDevices(nullptr); }},
        {"tl_RemoveViewOnlyDevice", [] { return tl_RemoveViewOnlyDevice(1); }},
        {"tl_InitViewOnlyDevice", [] { return tl_InitViewOnlyDevice(nullptr, nullptr, nullptr, nullptr); }},
        {"tl_ExchangeSignatureTypes", [] { return tl_ExchangeSignatureTypes(1, nullptr, nullptr); }},
        {"tl_WalletTypes", [] { return tl_WalletTypes(1, nullptr, nullptr); }},
        {"tl_WalletAddressTypes", [=] { return tl_WalletAddressTypes(1, btc, nullptr, nullptr); }},
        {"tl_SavedWalletTypes", [] { return tl_SavedWalletTypes(1, nullptr, nullptr); }},
        {"tl_WalletsOfTypes", [] { return tl_WalletsOfTypes(1, nullptr, 0, 0, nullptr, nullptr); }},
        {"tl_GenerateWallet",
         [=] { return tl_GenerateWallet(1, btc, nullptr, 0, nullptr, 0, nullptr, nullptr, nullptr); }},
        {"tl_ImportWallet",
         [=] { return tl_ImportWallet(1, btc, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, nullptr, nullptr); }},
        {"tl_WalletUserData", [=] { return tl_WalletUserData(1, btc, nullptr, nullptr, nullptr, nullptr, nullptr); }},
        {"tl_SetWalletUserData", [=] { return tl_SetWalletUserData(1, btc, nullptr, nullptr, 0, nullptr); }},
        {"tl_WalletStatus", [=] { return tl_WalletStatus(1, btc, nullptr, nullptr); }},
        {"tl_SetWalletStatus", [=] { return tl_SetWalletStatus(1, btc, nullptr, 0, 0); }},
        {"tl_RemoveWallet", [=] { return tl_RemoveWallet(1, btc, nullptr, nullptr, 0); }},
        {"tl_ChangeWalletPassword", [=] { return tl_ChangeWalletPassword(1, btc, nullptr, nullptr, 0, nullptr, 0); }},
        {"tl_CheckWalletPassword", [=] { return tl_CheckWalletPassword(1, btc, nullptr, nullptr, 0); }},
        {"tl_CopyWalletToType",
         [=] { return tl_CopyWalletToType(1, btc, btc, nullptr, nullptr, 0, nullptr, nullptr); }},
        {"tl_Backup", [] { return tl_Backup(1, 0, nullptr, nullptr); }},
        {"tl_AvailableBackups", [] { return tl_AvailableBackups(1, nullptr); }},
        {"tl_Restore", [] { return tl_Restore(1, 0, nullptr, 0); }},
        {"tl_FormatSDCard", [] { return tl_FormatSDCard(1); }},
        {"tl_EraseBackups", [] { return tl_EraseBackups(1, nullptr, nullptr); }},
        {"tl_MaxInputsForOutputs", [=] { return tl_MaxInputsForOutputs(1, btc, 0, nullptr); }},
        {"tl_EnterGlobalPin", [] { return tl_EnterGlobalPin(1, nullptr, 0); }},
        {"tl_DisplayPrivateKey", [=] { return tl_DisplayPrivateKey(1, btc, nullptr, nullptr, 0); }},
        {"tl_DeviceID", [] { return tl_DeviceID(1, nullptr); }},
        {"tl_ResetRNGSeed", [] { return tl_ResetRNGSeed(1); }},
        {"tl_ForgetGlobalPin", [] { return tl_ForgetGlobalPin(1); }},
        {"tl_DisplayAddress", [=] { return tl_DisplayAddress(1, btc, nullptr, nullptr); }},
        {"tl_GenerateChannel", [] { return tl_GenerateChannel(1, nullptr); }},
        {"tl_SelectChannel", [] { return tl_SelectChannel(1, 0); }},
        {"tl_TerminateChannel", [] { return tl_TerminateChannel(1, 0); }},
        {"tl_CreateExchangeTransactionID",
         [] {
             return tl_CreateExchangeTransactionID(1, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                   nullptr, nullptr);
         }},
        {"tl_DeviceDataAdd", [] { return tl_DeviceDataAdd(1, 0, nullptr, 0, nullptr); }},
        {"tl_DeviceDataRemove", [] { return tl_DeviceDataRemove(1, 0, 0); }},
        {"tl_DeviceDataList", [] { return tl_DeviceDataList(1, 0, nullptr, nullptr); }},
        {"tl_GenerateTransaction",
         [=] { return tl_GenerateTransaction(1, btc, nullptr, nullptr, nullptr, 0, nullptr, nullptr); }},
        {"tl_GenerateUnsignedTransaction",
         [=] { return tl_GenerateUnsignedTransaction(1, btc, nullptr, nullptr, nullptr); }},
        {"tl_FeeForTransaction", [=] { return tl_FeeForTransaction(1, btc, nullptr, nullptr, nullptr); }},
        {"tl_SpenderBalance", [=] { return tl_SpenderBalance(btc, nullptr, nullptr, 0, nullptr, nullptr); }},
        {"tl_UnspentTransactions", [=] { return tl_UnspentTransactions(btc, nullptr, nullptr, false, nullptr); }},
        {"tl_SignTransactionData",
         [=] {
             return tl_SignTransactionData(1, btc, nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr,
                                           nullptr);
         }},
        {"tl_SignData", [=] { return tl_SignData(1, btc, 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr); }},
        {"tl_SendTransaction", [=] { return tl_SendTransaction(btc, nullptr, 0, false); }},
        {"tl_TransactionIdFromData", [=] { return tl_TransactionIdFromData(btc, nullptr, 0, nullptr, nullptr); }},
        {"tl_AddressToType", [=] { return tl_AddressToType(1, btc, nullptr, 0, nullptr, nullptr, nullptr); }},
        {"tl_IsInputValid", [=] { return tl_IsInputValid(1, btc, 0, nullptr); }},
        {"tl_DecodeTransaction", [=] { return tl_DecodeTransaction(1, btc, nullptr, 0, false, nullptr); }},
        {"tl_TransactionSize", [=] { return tl_TransactionSize(1, btc, nullptr, nullptr); }},
        {"tl_UpdateFirmware", [] { return tl_UpdateFirmware(1, nullptr, 0); }},
        {"tl_UpdateCheck", [] { return tl_UpdateCheck(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false); }},
        {"tl_WebServices", [=] { return tl_WebServices(btc, nullptr, nullptr); }},
        {"tl_SelectWebService", [=] { return tl_SelectWebService(btc, 0); }},
        {"tl_SetWebServiceInfo", [=] { return tl_SetWebServiceInfo(btc, 0, nullptr, nullptr); }},
        {"tl_SetDefaultWebService", [=] { return tl_SetDefaultWebService(btc); }},
        {"tl_AddProvider",
         [=] { return tl_AddProvider(btc, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }},
        {"tl_RemoveProvider", [=] { return tl_RemoveProvider(btc); }},
        {"tl_CheckProviderInfo", [] { return tl_CheckProviderInfo(0, nullptr, nullptr, nullptr, nullptr); }},
        {"tl_WalletBalance", [=] { return tl_WalletBalance(btc, nullptr, nullptr, {}); }},
        {"tl_Transactions", [=] { return tl_Transactions(btc, nullptr, nullptr, nullptr, nullptr, nullptr); }},
        {"tl_TransactionDetails", [=] { return tl_TransactionDetails(btc, nullptr, nullptr, nullptr); }},
        {"tl_TransactionStatus", [=] { return tl_TransactionStatus(btc, nullptr, nullptr, 0); }},
        {"tl_OutboundTransactionsCount", [=] { return tl_OutboundTransactionsCount(btc, nullptr, nullptr); }},
        {"tl_AddressExists", [=] { return tl_AddressExists(btc, nullptr, nullptr); }},
        {"tl_VerifyAddress", [=] { return tl_VerifyAddress(btc, nullptr, nullptr, 0); }},
        {"tl_MinMaxFees", [] { return tl_MinMaxFees(nullptr, {}); }},
        {"tl_CurrencyInfo", [] { return tl_CurrencyInfo(nullptr, {}, false); }},
        {"tl_TokenSearch", [] { return tl_TokenSearch(nullptr, nullptr, nullptr); }},
        {"tl_WalletNftBalance", [=] { return tl_WalletNftBalance(btc, nullptr, nullptr, nullptr); }},
        {"tl_ExchangeSupportedCurrencies", [] { return tl_ExchangeSupportedCurrencies(0, nullptr, nullptr); }},
        {"tl_ExchangeFiatValue", [] { return tl_ExchangeFiatValue(nullptr, nullptr, nullptr); }},
        {"tl_ExchangeMarketCap", [] { return tl_ExchangeMarketCap(nullptr, 0, nullptr); }},
        {"tl_ExchangeDetails",
         [] { return tl_ExchangeDetails(nullptr, nullptr, nullptr, 0, 0, false, nullptr, nullptr); }},
        {"tl_CreateExchangeTransaction",
         [] {
             return tl_CreateExchangeTransaction(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr);
         }},
        {"tl_ExchangeTransactionSent", [] { return tl_ExchangeTransactionSent(0); }},
        {"tl_DecodeExchangeInfo", [] { return tl_DecodeExchangeInfo(nullptr, nullptr, nullptr, nullptr); }},
        {"tl_MetaTransactions", [] { return tl_MetaTransactions(nullptr, nullptr, nullptr, {}); }},
        {"tl_StakePoolInfo", [=] { return tl_StakePoolInfo(btc, nullptr, {}); }},
        {"tl_DrepInfo", [=] { return tl_DrepInfo(btc, nullptr, {}); }},
        {"tl_WalletStakingInfo", [=] { return tl_WalletStakingInfo(btc, nullptr, {}); }},
        {"tl_TokenDetailsInfo", [=] { return tl_TokenDetailsInfo(btc, nullptr, {}); }},
        {"tl_ResolveName", [] { return tl_ResolveName(nullptr, nullptr, {}); }},
        {"tl_ResolveAddress", [] { return tl_ResolveAddress(nullptr, nullptr, {}); }},
        {"tl_FetchEvents", [] { return tl_FetchEvents(nullptr, {}); }},
        {"tl_FetchBanners", [] { return tl_FetchBanners(nullptr, {}); }},
        {"tl_EvmChainList", [] { return tl_EvmChainList(nullptr, {}); }},
        {"tl_SubmitDebugLog", [] { return tl_SubmitDebugLog(nullptr, nullptr, nullptr, {}); }},
    };
}

Host firstHost;
Host secondHost;

// The tests of this file run in order: the first one sees the library before
// any tl_Init.
TEST(Frame, BeforeInitEveryGatedExportAnswersConditionsNotSatisfied)
{
    ASSERT_FALSE(Wallet::Initialised());
    for (const auto& gated : StatusWordExports())
        EXPECT_EQ(gated.call(), EC_CONDITIONS_NOT_SATISFIED) << gated.name;

    // The four exports without a status word answer their fixed values.
    const firmwareVersionS version = tl_FirmwareVersion(1);
    EXPECT_EQ(version.major, 0);
    EXPECT_EQ(version.minor, 0);
    EXPECT_EQ(version.revision, 0);
    EXPECT_EQ(version.year, 0);
    EXPECT_EQ(version.protoMajor, 1);
    EXPECT_EQ(version.protoMinor, 2);
    EXPECT_EQ(version.viewOnly, 0);
    const availableSpaceS space = tl_AvailableSpace(1);
    EXPECT_EQ(space.available, 0);
    EXPECT_EQ(space.complete, 0);
    EXPECT_EQ(tl_AddressType(1, WT_bitCoin, "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2"), AT_errType);
    EXPECT_EQ(tl_CurrentChannel(1), 0xFFFFFFFFu);
    tl_TerminateCurrentAction(1);  // does nothing, must not crash
}

TEST(Frame, InitWithANullCallbackStillInitialises)
{
    apitest::UseTemporaryDataFolder();
    EXPECT_EQ(tl_Init(nullptr, nullptr, 1, 0, 0), 0);
    EXPECT_TRUE(Wallet::Initialised());
    uint8_t ids[255];
    uint8_t count = 255;
    EXPECT_EQ(tl_Devices(ids, &count), EC_NO_ERROR);
    // Nothing was registered: a log line reaches nobody and nothing breaks.
    Wallet::LibraryLog(0, "to nobody");
}

TEST(Frame, ACallbackRegisteredTwiceHearsEverythingTwice)
{
    ASSERT_EQ(tl_Init(&Host::Callback, &firstHost, 1, 0, 0), 0);
    ASSERT_EQ(tl_Init(&Host::Callback, &firstHost, 1, 0, 0), 0);
    ASSERT_EQ(tl_Init(&Host::Callback, &secondHost, 1, 0, 0), 0);
    Wallet::LibraryLog(0, "twice");
    EXPECT_EQ(CountLines(firstHost.Events(), "twice"), 2u);
    EXPECT_EQ(CountLines(secondHost.Events(), "twice"), 1u);
    // The line's data: level and text, on the logging thread.
    for (const auto& event : secondHost.Events())
        if (event.text == "twice") {
            EXPECT_EQ(event.level, 0u);
            EXPECT_EQ(event.thread, std::this_thread::get_id());
        }
}

TEST(Frame, TheLogThresholdPassesLevelsUpToItself)
{
    struct Case {
        int threshold;
        uint32_t level;
        bool passes;
    };
    const Case cases[] = {
        {0, 0, true}, {0, 1, false}, {3, 4, false}, {4, 4, true}, {5, 4, true},
        {5, 5, true}, {2, 2, true},  {2, 3, false}, {-1, 0, true},  // -1 is 0xFFFFFFFF as an unsigned threshold
    };
    for (const auto& c : cases) {
        ASSERT_EQ(tl_Init(nullptr, nullptr, 1, c.threshold, 0), 0);
        const std::string text = "threshold " + std::to_string(c.threshold) + " level " + std::to_string(c.level);
        secondHost.Clear();
        Wallet::LibraryLog(c.level, text.c_str());
        EXPECT_EQ(CountLines(secondHost.Events(), text), c.passes ? 1u : 0u) << text;
    }
    ASSERT_EQ(tl_Init(nullptr, nullptr, 1, 0, 0), 0);
}

TEST(Frame, NoGatedExportThrowsOrCrashesOnEmptyArgumentsOnceInitialised)
{
    ASSERT_TRUE(Wallet::Initialised());
    // These take no pointer: for Bitcoin and service 0 they succeed.
    const std::set<std::string> noPointers = {"tl_SelectWebService", "tl_SetDefaultWebService",
                                              "tl_RemoveProvider"};
    for (const auto& gated : StatusWordExports()) {
        const uint16_t status = gated.call();
        EXPECT_NE(status, EC_CONDITIONS_NOT_SATISFIED) << gated.name;
        if (noPointers.count(gated.name) == 0)
            EXPECT_NE(status, EC_NO_ERROR) << gated.name << " accepted empty arguments";
    }
    EXPECT_EQ(tl_SetDefaultWebService(WT_bitCoin), EC_NO_ERROR);
}

TEST(Frame, CleanUpsAreKeyedAndReplaced)
{
    static std::vector<uint64_t> ran;
    ran.clear();
    Wallet::RegisterCleanup([](uint64_t key) { ran.push_back(key); }, 7);
    Wallet::RegisterCleanup([](uint64_t key) { ran.push_back(key + 1000); }, 7);  // replaces the first
    Wallet::RegisterCleanup([](uint64_t key) { ran.push_back(key); }, 8);
    Wallet::UnregisterCleanup(8);
    Wallet::UnregisterCleanup(99);  // unknown: nothing
    // They run at tl_Finish, in the binary that tests it; here they are
    // taken back so that nothing runs at exit.
    Wallet::UnregisterCleanup(7);
    EXPECT_TRUE(ran.empty());
}

}  // namespace
