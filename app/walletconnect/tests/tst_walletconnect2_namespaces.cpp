// Version 2's namespaces over the real library, device, currency and wallet
// models: the site's required and optional namespaces read (CAIP-2 chain
// ids) with each refusal's code and message, the settlement's CAIP-10
// accounts, and the chain table following custom EVM networks of the
// currency model as they are added, re-keyed and removed.

#include <QJsonArray>
#include <QtTest>

#include "app/models/TSCustomNetworks.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/walletconnect/tests/WalletConnect2TestSupport.h"
#include "app/walletconnect/tests/WalletConnectTestSupport.h"

using apptest::TestWallet2;
using NameSpaces = WalletConnectBase::NameSpaces;
using Types = QList<int>;

namespace {

const QString kBtcChain = QStringLiteral("bip122:000000000019d6689c085ae165831e93");
const QString kLtcChain = QStringLiteral("bip122:12a765e31ffd4059bada1e25190f6e98");
const QString kEosChain = QStringLiteral("eosio:aca376f206b8fc25a6ed44dbdc66547c36c6c33e3a119ffbeaef943642f0e906");

QJsonObject ns(const QJsonArray& chains, const QJsonArray& methods = {}, const QJsonArray& events = {})
{
    QJsonObject o;
    if (!chains.isEmpty())
        o.insert("chains", chains);
    if (!methods.isEmpty())
        o.insert("methods", methods);
    if (!events.isEmpty())
        o.insert("events", events);
    return o;
}

}  // namespace

class TestWalletConnect2Namespaces : public QObject {
    Q_OBJECT

    apptest::WalletConnectWorld world;

    std::unique_ptr<TestWallet2> wallet()
    {
        return std::make_unique<TestWallet2>(world.lib.get(), world.currencies.get(), world.wallets.get(),
                                             world.parameters.get());
    }

private slots:
    void initTestCase()
    {
        world.Start();
        // What the rows below rely on.
        QVERIFY(world.currencies->findCurrency(TSInfo::WT_liteCoin) >= 0);
        QVERIFY(!world.currencies->isEnabled(TSInfo::WT_liteCoin, false));
        QVERIFY(world.currencies->isEnabled(TSInfo::WT_eos, false));
        QVERIFY(world.wallets->AddressesOfType(TSInfo::WT_eos).isEmpty());
    }
    void cleanupTestCase() { world.Stop(); }

    // Each row read as required and as optional: the code, the wallet types
    // of its one key, its methods, and the message for the user.
    void parsing_data()
    {
        QTest::addColumn<QJsonObject>("object");
        QTest::addColumn<bool>("optional");
        QTest::addColumn<int>("code");
        QTest::addColumn<Types>("types");
        QTest::addColumn<QStringList>("methods");
        QTest::addColumn<QString>("error");
        const int eth = int(TSInfo::WT_ethereum), btc = int(TSInfo::WT_bitCoin), ltc = int(TSInfo::WT_liteCoin),
                  eos = int(TSInfo::WT_eos);
        const auto both = [](const char* tag, const QJsonObject& object, int requiredCode, Types requiredTypes,
                             QStringList requiredMethods, QString error, int optionalCode, Types optionalTypes,
                             QStringList optionalMethods) {
            QTest::addRow("%s, required", tag)
                << object << false << requiredCode << requiredTypes << requiredMethods << error;
            QTest::addRow("%s, optional", tag)
                << object << true << optionalCode << optionalTypes << optionalMethods << QString();
        };
        both("eip155 main network", {{"eip155", ns({"eip155:1"}, {"personal_sign"}, {"chainChanged"})}}, 0, {eth},
             {"personal_sign"}, {}, 0, {eth}, {"personal_sign"});
        const QString unknown = QStringLiteral("Connection request contains an unknown currency");
        both("unknown chain", {{"eip155", ns({"eip155:1", "eip155:999999"}, {"personal_sign"})}}, 5100, {}, {}, unknown,
             0, {eth}, {"personal_sign"});
        both("chain without colon", {{"eip155", ns({"eip155"})}}, 5100, {}, {}, unknown, 0, {}, {});
        // Tron is a currency the wallet knows: a proposal requiring it
        // where the device holds no Tron wallet says so, not that the
        // currency is unknown.
        both("tron without a Tron wallet", {{"tron", ns({"tron:0x2b6653dc"}, {"tron_signTransaction"})}}, 5100, {}, {},
             "No wallets for required currency " + world.currencies->currencyName(int(TSInfo::WT_tron)), 0, {},
             {"tron_signTransaction"});
        both("disabled currency", {{"bip122", ns({kLtcChain})}}, 5100, {}, {},
             "Required currency " + world.currencies->currencyName(ltc) + " is not enabled", 0, {ltc}, {});
        both("no wallets", {{"eosio", ns({kEosChain})}}, 5100, {}, {},
             "No wallets for required currency " + world.currencies->currencyName(eos), 0, {eos}, {});
        both("unsupported method", {{"eip155", ns({"eip155:1"}, {"personal_sign", "eth_accounts", "eth_sign"})}}, 5101,
             {}, {}, {}, 0, {eth}, {"personal_sign", "eth_sign"});
        both("unsupported event", {{"eip155", ns({"eip155:1"}, {}, {"chainChanged", "blockChanged"})}}, 5102, {}, {}, {},
             0, {eth}, {});
        both("method not a string", {{"eip155", ns({"eip155:1"}, {1})}}, 1001, {}, {}, {}, 1001, {}, {});
        both("event not a string", {{"eip155", ns({"eip155:1"}, {}, {1})}}, 1002, {}, {}, {}, 1002, {}, {});
        both("chain not a string", {{"eip155", ns({1})}}, 1005, {}, {}, {}, 1005, {}, {});
        both("value not an object", {{"eip155", QJsonArray{"eip155:1"}}}, 1005, {}, {}, {}, 1005, {}, {});
        both("stellar without chains", {{"stellar", QJsonObject{{"methods", QJsonArray{"stellar_signXDR"}}}}}, 0, {},
             {"stellar_signXDR"}, {}, 0, {}, {"stellar_signXDR"});
        both("bip122 with a method", {{"bip122", ns({kBtcChain}, {"personal_sign"})}}, 5101, {}, {}, {}, 0, {btc}, {});
        both("bip122 without methods", {{"bip122", ns({kBtcChain})}}, 0, {btc}, {}, {}, 0, {btc}, {});
    }
    void parsing()
    {
        QFETCH(QJsonObject, object);
        QFETCH(bool, optional);
        QFETCH(int, code);
        QFETCH(Types, types);
        QFETCH(QStringList, methods);
        QFETCH(QString, error);
        auto w = wallet();
        QSignalSpy errors(w.get(), &WalletConnectBase::sessionError);
        NameSpaces set{{"kept", {}}};
        QCOMPARE(w->parseNamespaces(object, set, optional), code);
        if (code != 0) {
            QCOMPARE(set.keys(), QStringList{"kept"});
        } else {
            const QString key = object.keys().first();
            QCOMPARE(set.keys(), QStringList{key});
            Types got;
            for (auto t : set.value(key).wallets.keys())
                got.append(int(t));
            std::sort(got.begin(), got.end());
            QCOMPARE(got, types);
            QCOMPARE(set.value(key).methods, methods);
        }
        if (error.isEmpty()) {
            QCOMPARE(errors.count(), 0);
        } else {
            QCOMPARE(errors.count(), 1);
            QCOMPARE(errors.at(0).at(0).toString(), error);
        }
    }

    // The chains of an optional namespace that the session leaves out,
    // each once, in the site's order, for the proposal's screen to name; a
    // required namespace names none (one such chain refuses the proposal).
    void unservedChains_data()
    {
        QTest::addColumn<QJsonObject>("object");
        QTest::addColumn<bool>("optional");
        QTest::addColumn<QStringList>("unserved");
        QTest::newRow("unknown chains beside a served one")
            << QJsonObject{{"eip155", ns({"eip155:1", "eip155:999999", "eip155:888888", "eip155:999999"})}} << true
            << QStringList{"eip155:999999", "eip155:888888"};
        QTest::newRow("the key is the chain") << QJsonObject{{"eip155:999999", ns({})}} << true
                                              << QStringList{"eip155:999999"};
        QTest::newRow("disabled currency") << QJsonObject{{"bip122", ns({kLtcChain, kBtcChain})}} << true
                                           << QStringList{kLtcChain};
        QTest::newRow("no wallets") << QJsonObject{{"eosio", ns({kEosChain})}} << true << QStringList{kEosChain};
        QTest::newRow("required") << QJsonObject{{"eip155", ns({"eip155:1"})}} << false << QStringList{};
    }
    void unservedChains()
    {
        QFETCH(QJsonObject, object);
        QFETCH(bool, optional);
        QFETCH(QStringList, unserved);
        auto w = wallet();
        NameSpaces set;
        QCOMPARE(w->parseNamespaces(object, set, optional), 0);
        QCOMPARE(set.value(object.keys().first()).unservedChains, unserved);
    }

    // The key itself may be the chain; "stellar" names no chain of ours;
    // "polkadot" names Kusama by its id when the currency is listed.
    void keysAndNamespacesWithoutChains()
    {
        auto w = wallet();
        NameSpaces set;
        QCOMPARE(w->parseNamespaces({{"eip155:1", QJsonObject{}}}, set, false), 0);
        QCOMPARE(set.value("eip155:1").wallets.keys(), QList<TSInfo::WalletTypeE>{TSInfo::WT_ethereum});
        QCOMPARE(w->parseNamespaces({{"stellar", QJsonObject{{"methods", QJsonArray{"stellar_signXDR"}}}}}, set, false),
                 0);
        QVERIFY(set.value("stellar").wallets.isEmpty());
        QCOMPARE(set.value("stellar").methods, QStringList{"stellar_signXDR"});
        QCOMPARE(w->parseNamespaces({{"stellar", ns({"stellar:pubnet"})}}, set, false), 5100);
        QCOMPARE(w->parseNamespaces({}, set, false), 0);
        QVERIFY(set.isEmpty());
    }

    // Accounts are CAIP-10, each once; EVM addresses get "0x", others not;
    // a key named by both sets is one entry, the required set's first.
    void settlementAccounts()
    {
        auto w = wallet();
        const QStringList eth = world.wallets->AddressesOfType(TSInfo::WT_ethereum);
        const QStringList btc = world.wallets->AddressesOfType(TSInfo::WT_bitCoin);
        QCOMPARE(eth.size(), 2);
        QVERIFY(!btc.isEmpty());
        NameSpaces required, optional;
        required["eip155"].wallets[TSInfo::WT_ethereum] = eth + QStringList{eth.at(0)};
        required["eip155"].methods = {"personal_sign", "eth_sign"};
        required["eip155"].events = {"chainChanged"};
        optional["eip155"].methods = {"eth_sign", "eth_signTypedData"};
        optional["bip122"].wallets[TSInfo::WT_bitCoin] = btc;
        QVariantMap namespaces;
        QHash<TSInfo::WalletTypeE, QStringList> confirmed;
        w->addToNamespaces(required, namespaces, confirmed);
        w->addToNamespaces(optional, namespaces, confirmed);
        QCOMPARE(namespaces.keys(), (QStringList{"bip122", "eip155"}));
        const QVariantMap e = namespaces.value("eip155").toMap();
        QCOMPARE(e.value("accounts").toStringList(), (QStringList{"eip155:1:0x" + eth.at(0), "eip155:1:0x" + eth.at(1)}));
        QCOMPARE(e.value("methods").toStringList(), (QStringList{"personal_sign", "eth_sign", "eth_signTypedData"}));
        QCOMPARE(e.value("events").toStringList(), QStringList{"chainChanged"});
        QCOMPARE(namespaces.value("bip122").toMap().value("accounts").toStringList().first(), kBtcChain + ":" + btc.first());
        QCOMPARE(confirmed.value(TSInfo::WT_bitCoin), btc);
        QCOMPARE(WalletConnectBase::toJSON(namespaces).count("\"chains\""), 0);
    }

    // A namespace the wallet holds no account of is not settled, nor are
    // its wallet types granted: the site would take the chain as served
    // (a tron namespace with "accounts": [] and every tron_* refused).
    // Its chains are the ones the proposal's screen named as left out; a
    // namespace that shares its key with a settled one adds its methods.
    void namespacesWithoutAccountsNotSettled_data()
    {
        QTest::addColumn<QJsonObject>("optional");
        QTest::addColumn<QStringList>("settled");
        QTest::addColumn<QStringList>("methods");
        QTest::newRow("chain of a currency without wallets")
            << QJsonObject{{"eosio", ns({kEosChain}, {"eosio_signTransaction"})}} << QStringList{"eip155"}
            << QStringList{"personal_sign"};
        QTest::newRow("tron without a Tron wallet")
            << QJsonObject{{"tron", ns({"tron:0x2b6653dc"}, {"tron_signTransaction", "tron_signMessage"})}}
            << QStringList{"eip155"} << QStringList{"personal_sign"};
        QTest::newRow("methods without chains")
            << QJsonObject{{"stellar", QJsonObject{{"methods", QJsonArray{"stellar_signXDR"}}}}}
            << QStringList{"eip155"} << QStringList{"personal_sign"};
        QTest::newRow("unknown chain") << QJsonObject{{"eip155:999999", ns({}, {"eth_sign"})}}
                                       << QStringList{"eip155"} << QStringList{"personal_sign"};
        QTest::newRow("beside the settled key")
            << QJsonObject{{"eip155", ns({"eip155:1"}, {"eth_sign"})}, {"eosio", ns({kEosChain})}}
            << QStringList{"eip155"} << QStringList{"personal_sign", "eth_sign"};
    }

    void namespacesWithoutAccountsNotSettled()
    {
        QFETCH(QJsonObject, optional);
        QFETCH(QStringList, settled);
        QFETCH(QStringList, methods);
        QVERIFY(world.wallets->AddressesOfType(TSInfo::WT_tron).isEmpty());
        auto w = wallet();
        NameSpaces required;
        QCOMPARE(w->parseNamespaces({{"eip155", ns({"eip155:1"}, {"personal_sign"})}}, required, false), 0);
        NameSpaces offered;
        QCOMPARE(w->parseNamespaces(optional, offered, true), 0);
        // What the proposal's screen returns: the addresses the wallet holds
        // for each chain (none for the types it lacks).
        for (NameSpaces* set : {&required, &offered})
            for (auto& record : *set)
                for (auto it = record.wallets.begin(); it != record.wallets.end(); ++it)
                    it.value() = world.wallets->AddressesOfType(it.key());
        QVariantMap namespaces;
        QHash<TSInfo::WalletTypeE, QStringList> confirmed;
        w->addToNamespaces(required, namespaces, confirmed);
        w->addToNamespaces(offered, namespaces, confirmed);
        QCOMPARE(namespaces.keys(), settled);
        QCOMPARE(namespaces.value("eip155").toMap().value("methods").toStringList(), methods);
        QCOMPARE(confirmed.keys(), QList<TSInfo::WalletTypeE>{TSInfo::WT_ethereum});
    }

    // A custom EVM network of the currency model: its chain id resolves as
    // soon as it is added, follows a change of id, and is unknown once gone.
    void customNetworksFollowTheCurrencyModel()
    {
        auto w = wallet();
        TSCustomNetworks networks(world.lib.get(), world.settings.get(), world.currencies.get());
        QSignalSpy added(&networks, &TSCustomNetworks::networkAdded);
        QCOMPARE(w->typeFromChain("eip155:31337"), -1);
        QCOMPARE(networks.addNetwork(TSInfo::WT_ethereum, "Local", "https://127.0.0.1:1/rpc", "LOC", 31337, QString(),
                                     QString(), 18),
                 TSInfo::EC_NO_ERROR);
        QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, 90000);
        const auto type = added.at(0).at(0).value<TSInfo::WalletTypeE>();
        QTRY_COMPARE_WITH_TIMEOUT(w->typeFromChain("eip155:31337"), int(type), 90000);
        QCOMPARE(networks.changeNetwork(type, TSInfo::WT_ethereum, "Local", "https://127.0.0.1:1/rpc", "LOC", 31338,
                                        QString(), QString(), 18),
                 TSInfo::EC_NO_ERROR);
        QTRY_COMPARE_WITH_TIMEOUT(w->typeFromChain("eip155:31338"), int(type), 90000);
        QCOMPARE(w->typeFromChain("eip155:31337"), -1);
        QCOMPARE(networks.removeNetwork(type), TSInfo::EC_NO_ERROR);
        QTRY_COMPARE_WITH_TIMEOUT(w->typeFromChain("eip155:31338"), -1, 90000);
        QVERIFY(!w->chainTypes.contains("eip155:31338"));
    }
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestWalletConnect2Namespaces>(argc, argv);
}

#include "tst_walletconnect2_namespaces.moc"
