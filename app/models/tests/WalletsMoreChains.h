#pragma once
// A second configuration of the wallet fixture (WalletsTestSupport.h): the
// same device, also keeping wallets of Tron, Polkadot, Stellar, Solana, BNB
// Beacon Chain and Velas, with those chains enabled beside the standard set.

#include <map>
#include <string>
#include <vector>

#include "app/models/tests/WalletsTestSupport.h"

namespace apptest {

namespace wallets {

constexpr auto kTrx = TSInfo::WT_tron;
constexpr auto kDot = TSInfo::WT_polkadot;
constexpr auto kXlm = TSInfo::WT_stellar;
constexpr auto kSol = TSInfo::WT_solana;
constexpr auto kBnb = TSInfo::WT_bnb;
constexpr auto kVlx = TSInfo::WT_velas;

// Addresses of the chains' own documentation (TronWeb, Polkadot, Stellar,
// BNB Beacon Chain); the Tron and Stellar checksums hold.
inline const QString kTrxAddress = QStringLiteral("TJRabPrwbZy45sbavfcjinPJC18kjpRTv8");
inline const QString kDotAddress = QStringLiteral("15oF4uVJwmo4TdGW7VfQxNLavjCXviqxT9S1MgbjMNHr6Sp5");
inline const QString kXlmAddress = QStringLiteral("GA7QYNF7SOWQ3GLR2BGMZEHXAVIRZA4KVWLTJJFC7MGXUA74P7UJVSGZ");
inline const QString kBnbAddress = QStringLiteral("bnb1grpf0955h0ykzq3ar5nmum7y6gdfl6lxfn46h2");
// Ed25519's base point (y = 4/5) in Base58: a key on the curve, so the
// library takes it for a Solana wallet address.
inline const QString kSolAddress = QStringLiteral("6x5SYnLroiN7WYq8NQYU9KHcH4YjpBbwpUfVu3EB7ieH");
// The Velas wallet is kept in its EVM form (EIP-55's example); the library
// derives the legacy form.
inline const QString kVlxAddress = kEthAddress;

}  // namespace wallets

inline const char* const kMoreChainsDeviceTypes =
    R"(["BitCoin1","BcCash01","Ethereum","Cardano1","Eos____1","Ripple01","LiteCoi1","EthCusto","CrypOrg1",)"
    R"("Tron___1","Polkado1","Stellar1","Solana_1","Bnb____1","Velas__1"])";
constexpr int kMoreChainsTypeCount = 15;

// The standard wallets and one wallet of each further chain.
inline std::vector<StoredWallet> MoreChainsWallets()
{
    using namespace wallets;
    const auto s = [](const QString& text) { return text.toStdString(); };
    std::vector<StoredWallet> all = StandardWallets();
    const std::vector<StoredWallet> more = {
        {"Tron___1", s(kTrxAddress), 0, 1, 1, "trx", ""},  {"Polkado1", s(kDotAddress), 0, 1, 1, "dot", ""},
        {"Stellar1", s(kXlmAddress), 0, 1, 1, "xlm", ""},  {"Solana_1", s(kSolAddress), 0, 1, 1, "sol", ""},
        {"Bnb____1", s(kBnbAddress), 0, 1, 1, "bnb", ""},  {"Velas__1", s(kVlxAddress), 0, 1, 1, "vlx", ""},
    };
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

inline std::map<std::string, std::string> MoreChainsAddressTypes()
{
    std::map<std::string, std::string> all = StandardAddressTypes();
    all["Tron___1"] = R"(["AddrBase"])";
    all["Polkado1"] = R"(["AddrBase"])";
    all["Stellar1"] = R"(["AddrBase"])";
    all["Bnb____1"] = R"(["AddrBase"])";
    all["Solana_1"] = R"(["Solana__","SolanaTo"])";
    all["Velas__1"] = R"(["PubKeyHa","VelasLeg"])";
    return all;
}

// `extra`: wallets the device keeps besides.
inline WalletDevice PlugMoreChainsDevice(const std::string& uniqueId, const std::vector<StoredWallet>& extra = {})
{
    WalletDevice plugged;
    plugged.facts->uniqueId.assign(uniqueId.begin(), uniqueId.end());
    plugged.facts->name = uniqueId;
    plugged.book->wallets = MoreChainsWallets();
    plugged.book->wallets.insert(plugged.book->wallets.end(), extra.begin(), extra.end());
    plugged.book->addressTypes = MoreChainsAddressTypes();
    plugged.id = LibraryEnvironment::plugDevice(
        [&](sim::SimDevice& d) {
            ScriptWalletDevice(d, plugged.facts, plugged.book);
            d.SetReply(0x05, sim::SimReply::Ok(std::string(R"({"walletTypes":)") + kMoreChainsDeviceTypes + "}"));
        },
        &plugged.device);
    return plugged;
}

// The standard enabled set, and the further chains on.
inline void StoreMoreChainsEnabledSet(TSSettings& settings, const TSCurrencies& currencies)
{
    using namespace wallets;
    StoreEnabledSet(settings, currencies);
    for (const auto type : {kTrx, kDot, kXlm, kSol, kBnb, kVlx}) {
        const QString name = expandedNameFromTypeWithAddress({type, currencies.customAddress(type), QString()});
        settings.writeSetting(QStringLiteral("programSettings.availableCurrencies.") + name, true);
    }
}

}  // namespace apptest
