// Names of addresses through the wallet model, against the real library and
// the local node service: a name turned into its address, the names behind an
// address, the names of the device's own wallets in their rows, and the
// user's setting that keeps every address in the program. What the service
// answers is scripted per case; the service's request log shows what left.

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/models/TSWallets.h"
#include "app/models/tests/LibrarySession.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/models/tests/WalletsTestSupport.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using namespace apptest::wallets;
using apptest::LibraryEnvironment;

// The rows' own-name state, which no role shows.
struct TSWalletsTestAccess {
    static bool requested(TSWallets& model, int row) { return model.rows_[row].domainNamesRequested; }
    static void setNames(TSWallets& model, int row, const QVariantList& names) { model.rows_[row].domainNames = names; }
};
using Access = TSWalletsTestAccess;

namespace {

constexpr int kWait = 90000;
constexpr const char* kResolveName = "/api-live/blockChain/CRYPTO/resolveName";
constexpr const char* kResolveAddress = "/api-live/blockChain/CRYPTO/resolveAddress";
const QString kLookupKey = QStringLiteral("programSettings.addressDomainLookup");

// A name service's answer in the node service's envelope, or a failure.
std::string Route(const char* path, const std::string& responseBody)
{
    return std::string(R"({"method":"POST","path":")") + path
           + R"(","replies":[{"json":{"errorCode":null,"responseBody":)" + responseBody + "}}]}";
}
std::string FailingRoute(const char* path)
{
    return std::string(R"({"method":"POST","path":")") + path + R"(","replies":[{"status":500,"body":"busy"}]})";
}
bool Script(const std::vector<std::string>& routes)
{
    std::string joined;
    for (const std::string& route : routes)
        joined += (joined.empty() ? "" : ",") + route;
    return LibraryEnvironment::script(R"({"routes":[)" + joined + "]}");
}

// The bodies of the requests that reached `path` since the last script, in
// the order they arrived, once there are at least `atLeast` of them.
QList<QJsonObject> Bodies(const char* path, qsizetype atLeast = 0)
{
    QList<QJsonObject> bodies;
    // A wait that runs out leaves fewer bodies, which the caller sees.
    (void)QTest::qWaitFor(
        [&] {
            bodies.clear();
            for (const wstest::LoggedRequest& request : LibraryEnvironment::requests(0, 0))
                if (request.path == path)
                    bodies.append(QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object());
            return bodies.size() >= atLeast;
        },
        kWait);
    return bodies;
}

QVariantMap Name(const QString& name, const QString& provider)
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("provider"), provider}};
}

// The gateway's answer to a lookup of addresses.
using AddressReplies = QueuedSpy<TSLib, TSInfo::ErrorCodeE, TSInfo::walletTypeWithAddressS, QStringList,
                                 QHash<QString, QList<TSLib::resolvedAddressS>>, bool>;

}  // namespace

class TestTSWalletsNames : public QObject, public apptest::WalletTestCase {
    Q_OBJECT

    struct Model : apptest::TestedWallets {
        explicit Model(TestTSWalletsNames& t) : TestedWallets(t, nullptr, &t.clock) {}
    };

    void select(TSInfo::WalletTypeE type) { emit currencies->selectedCurrencyChanged(type); }
    bool setLookup(bool on) { return settings->writeSetting(kLookupKey, on) && settings->addressDomainLookup() == on; }

private slots:
    void initTestCase()
    {
        openSession([] { return apptest::PlugWalletDevice("TS-names-A", apptest::StandardWallets()); }, 9,
                    apptest::StoreEnabledSet, kEth);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(currencies->isEnabled(kZrx, false) && currencies->isEnabled(kCnd, false));
    }

    void init() { QVERIFY(setLookup(true)); }

    void cleanup() { checkSettled(); }

    void cleanupTestCase() { closeSession(); }

    // With the setting off, both requests are refused before they return and
    // nothing is sent; so is an address lookup for no type. The setting back
    // on, the next request is the first the service sees.
    void settingOffRefusesAtOnce()
    {
        QVERIFY(Script({Route(kResolveName, "[]"), Route(kResolveAddress, "[]")}));
        Model m(*this);
        QSignalSpy names(&m.model, &TSWallets::nameResolved);
        QSignalSpy addresses(&m.model, &TSWallets::addressResolved);
        QVERIFY(setLookup(false));
        m.model.resolveName(kEth, QStringLiteral("vitalik.eth"));
        QCOMPARE(names.count(), 1);
        QCOMPARE(names.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_COMMAND_NOT_ALLOWED);
        QCOMPARE(names.at(0).at(1).value<TSInfo::WalletTypeE>(), kEth);
        QCOMPARE(names.at(0).at(2).toString(), QStringLiteral("vitalik.eth"));
        QCOMPARE(names.at(0).at(3).toString(), QString());
        m.model.resolveAddress(kEth, kEthAddress);
        QCOMPARE(addresses.count(), 1);
        QCOMPARE(addresses.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_COMMAND_NOT_ALLOWED);
        QCOMPARE(addresses.at(0).at(2).toString(), kEthAddress);
        QVERIFY(addresses.at(0).at(3).toList().isEmpty());

        QVERIFY(setLookup(true));
        m.model.resolveAddress(static_cast<TSInfo::WalletTypeE>(-1), kEthAddress);
        QCOMPARE(addresses.count(), 2);
        QCOMPARE(addresses.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_COMMAND_NOT_ALLOWED);
        QCOMPARE(addresses.at(1).at(1).value<TSInfo::WalletTypeE>(), static_cast<TSInfo::WalletTypeE>(-1));

        m.model.resolveName(kEth, QStringLiteral("after.eth"));
        QVERIFY(names.wait(kWait));
        const QList<QJsonObject> sent = Bodies(kResolveName, 1);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).value("names").toString(), QStringLiteral("after.eth"));
        QVERIFY(Bodies(kResolveAddress).isEmpty());
    }

    // A name the service knows gives its address as the library hands it
    // on; one it leaves out gives 0x6A88 and no address; a failed lookup
    // reaches QML once, with the gateway's status.
    void namesToAddresses()
    {
        QVERIFY(Script({Route(
            kResolveName,
            R"([{"crypto":"ETH","name":"vitalik.eth","address":"0xd8dA6BF26964aF9D7eEd9e03E53415D37aA96045"},)"
            R"({"crypto":"ETH","name":"other.eth","address":"0x8aaD44321A86b170879d7A244c1e8d360c99DdA8"}])")}));
        Model m(*this);
        QSignalSpy names(&m.model, &TSWallets::nameResolved);
        m.model.resolveName(kEth, QStringLiteral("vitalik.eth"));
        QVERIFY(names.wait(kWait));
        QCOMPARE(names.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(names.at(0).at(1).value<TSInfo::WalletTypeE>(), kEth);
        QCOMPARE(names.at(0).at(2).toString(), QStringLiteral("vitalik.eth"));
        QCOMPARE(names.at(0).at(3).toString(), QStringLiteral("d8dA6BF26964aF9D7eEd9e03E53415D37aA96045"));
        QCOMPARE(Bodies(kResolveName, 1).at(0).value("crypto").toString(), QStringLiteral("ETH"));

        // The service answers, but not for this name; letter case counts.
        m.model.resolveName(kEth, QStringLiteral("Vitalik.eth"));
        QVERIFY(QTest::qWaitFor([&] { return names.count() == 2; }, kWait));
        QCOMPARE(names.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_REFERENCED_DATA_NOT_FOUND);
        QCOMPARE(names.at(1).at(2).toString(), QStringLiteral("Vitalik.eth"));
        QCOMPARE(names.at(1).at(3).toString(), QString());

        QVERIFY(Script({FailingRoute(kResolveName)}));
        QueuedSpy gateway(lib.get(), &TSLib::resolveNameFilled);
        m.model.resolveName(kEth, QStringLiteral("down.eth"));
        QVERIFY(gateway.wait(1, kWait));
        const auto failure = gateway.at(0).at(0).value<TSInfo::ErrorCodeE>();
        QVERIFY(failure != TSInfo::EC_NO_ERROR);
        // A later answer shows the failed one came once.
        QVERIFY(Script({Route(kResolveName, "[]")}));
        m.model.resolveName(kEth, QStringLiteral("later.eth"));
        QVERIFY(gateway.wait(2, kWait));
        QCOMPARE(names.count(), 4);
        QCOMPARE(names.at(2).at(0).value<TSInfo::ErrorCodeE>(), failure);
        QCOMPARE(names.at(2).at(2).toString(), QStringLiteral("down.eth"));
        QCOMPARE(names.at(2).at(3).toString(), QString());
        QCOMPARE(names.at(3).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_REFERENCED_DATA_NOT_FOUND);
    }

    // An address QML wrote with "0x" finds the names the service keys
    // without it, both of them in the service's order with their services;
    // the answer carries the address as QML wrote it. An address the reply
    // leaves out gives 0x6A88 and no names.
    void addressesToNames()
    {
        const QString address = QStringLiteral("0xd8dA6BF26964aF9D7eEd9e03E53415D37aA96045");
        QVERIFY(Script({Route(
            kResolveAddress,
            R"([{"name":"vitalik.eth","address":"0xd8dA6BF26964aF9D7eEd9e03E53415D37aA96045","provider":"ENS____1"},)"
            R"({"name":"vitalik.crypto","address":"0xd8dA6BF26964aF9D7eEd9e03E53415D37aA96045",)"
            R"("provider":"UNSTDOM1"}])")}));
        Model m(*this);
        QSignalSpy answers(&m.model, &TSWallets::addressResolved);
        m.model.resolveAddress(kEth, address);
        QVERIFY(answers.wait(kWait));
        QCOMPARE(answers.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(answers.at(0).at(1).value<TSInfo::WalletTypeE>(), kEth);
        QCOMPARE(answers.at(0).at(2).toString(), address);
        QCOMPARE(answers.at(0).at(3).toList(),
                 (QVariantList{Name("vitalik.eth", "Ethereum Name Service"),
                               Name("vitalik.crypto", "Unstoppable Domains")}));
        const QList<QJsonObject> sent = Bodies(kResolveAddress, 1);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).value("address").toString(), address);

        m.model.resolveAddress(kEth, kEthAddress);
        QVERIFY(QTest::qWaitFor([&] { return answers.count() == 2; }, kWait));
        QCOMPARE(answers.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_REFERENCED_DATA_NOT_FOUND);
        QCOMPARE(answers.at(1).at(2).toString(), kEthAddress);
        QVERIFY(answers.at(1).at(3).toList().isEmpty());
    }

    // The chain's own lookup names the chain's wallet and the token wallets
    // on its address that have no names yet, and leaves a token wallet that
    // has names alone; a reply of exactly a wallet's type renews its names.
    // No signal reaches QML.
    void ownLookupFillsOnlyEmptyTokenRows()
    {
        Model m(*this);
        QVERIFY(m.load());
        QVERIFY(Script({Route(kResolveAddress,
                              R"([{"name":"ether.eth","address":")" + kEthAddress.toStdString()
                                  + R"(","provider":"ENS____1"}])")}));
        const int eth = m.row(kEth, kEthAddress);
        const int zrx = m.row(kZrx, kEthAddress);
        const int cnd = m.row(kCnd, kEthAddress);
        QVERIFY(eth >= 0 && zrx >= 0 && cnd >= 0);
        const QVariantList known{Name("known.eth", "Ethereum Name Service")};
        Access::setNames(m.model, zrx, known);

        AddressReplies replies(lib.get(), &TSLib::resolveAddressFilled);
        QSignalSpy answers(&m.model, &TSWallets::addressResolved);
        QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
        select(kEth);
        QVERIFY(replies.wait(1, kWait));
        QVERIFY(replies.at(0).at(4).toBool());
        const QVariantList found{Name("ether.eth", "Ethereum Name Service")};
        QCOMPARE(m.at(eth, TSWallets::DomainNamesRole).toList(), found);
        QCOMPARE(m.at(cnd, TSWallets::DomainNamesRole).toList(), found);
        QCOMPARE(m.at(zrx, TSWallets::DomainNamesRole).toList(), known);
        QList<int> rows;
        for (const QList<QVariant>& change : std::as_const(changed)) {
            QCOMPARE(change.at(2).value<QList<int>>(), QList<int>{TSWallets::DomainNamesRole});
            for (int r = change.at(0).value<QModelIndex>().row(); r <= change.at(1).value<QModelIndex>().row(); ++r)
                rows.append(r);
        }
        std::sort(rows.begin(), rows.end());
        QList<int> expected{eth, cnd};
        std::sort(expected.begin(), expected.end());
        QCOMPARE(rows, expected);
        QCOMPARE(answers.count(), 0);

        // The token's own reply renews the token's names, and only its.
        const TSLib::resolvedAddressS tokenName{QStringLiteral("token.crypto"), QStringLiteral("Unstoppable Domains")};
        const QHash<QString, QList<TSLib::resolvedAddressS>> renewed{{kEthAddress, {tokenName}}};
        emit lib->resolveAddressFilled(TSInfo::EC_NO_ERROR, currencies->typeWithAddress(kZrx), {kEthAddress}, renewed,
                                       true);
        QCOMPARE(m.at(zrx, TSWallets::DomainNamesRole).toList(),
                 QVariantList{Name("token.crypto", "Unstoppable Domains")});
        QCOMPARE(m.at(eth, TSWallets::DomainNamesRole).toList(), found);
        QCOMPARE(m.at(cnd, TSWallets::DomainNamesRole).toList(), found);
        QCOMPARE(answers.count(), 0);
    }

    // A failed own lookup changes no names and lets the next selection ask
    // again; a successful one, even without names, does not.
    void failedOwnLookupIsAskedAgain()
    {
        Model m(*this);
        QVERIFY(m.load());
        QVERIFY(Script({FailingRoute(kResolveAddress)}));
        const int xrp = m.row(kXrp, kXrpAddress);
        AddressReplies replies(lib.get(), &TSLib::resolveAddressFilled);
        select(kXrp);
        QVERIFY(Access::requested(m.model, xrp));
        QVERIFY(replies.wait(1, kWait));
        QVERIFY(replies.at(0).at(0).value<TSInfo::ErrorCodeE>() != TSInfo::EC_NO_ERROR);
        QVERIFY(!Access::requested(m.model, xrp));
        QVERIFY(m.at(xrp, TSWallets::DomainNamesRole).toList().isEmpty());

        QVERIFY(Script({Route(kResolveAddress, "[]")}));
        select(kXrp);
        QVERIFY(replies.wait(2, kWait));
        QCOMPARE(replies.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QVERIFY(Access::requested(m.model, xrp));
        QCOMPARE(Bodies(kResolveAddress, 1).size(), 1);
    }

    // Selecting the same currency again asks nothing: the next selection,
    // of another currency, is the next request the service sees.
    void repeatedSelectionAsksNothing()
    {
        Model m(*this);
        QVERIFY(m.load());
        QVERIFY(Script({Route(kResolveAddress, "[]")}));
        AddressReplies replies(lib.get(), &TSLib::resolveAddressFilled);
        select(kBtc);
        QVERIFY(replies.wait(1, kWait));
        select(kBtc);
        select(kXrp);
        QVERIFY(replies.wait(2, kWait));
        QCOMPARE(replies.at(1).at(1).value<TSInfo::walletTypeWithAddressS>().type, kXrp);
        const QList<QJsonObject> sent = Bodies(kResolveAddress, 2);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0).value("crypto").toString(), QStringLiteral("BTC"));
        QCOMPARE(sent.at(1).value("crypto").toString(), QStringLiteral("XRP"));
        QCOMPARE(replies.count(), 2);
    }

    // With the setting off, selecting a currency sends none of its wallets'
    // addresses; once it is back on, the next selection of that currency
    // asks.
    void ownLookupRespectsTheSetting()
    {
        Model m(*this);
        QVERIFY(m.load());
        QVERIFY(Script({Route(kResolveAddress, "[]")}));
        AddressReplies replies(lib.get(), &TSLib::resolveAddressFilled);
        QVERIFY(setLookup(false));
        select(kBtc);
        QVERIFY(setLookup(true));
        select(kXrp);
        QVERIFY(replies.wait(1, kWait));
        QCOMPARE(replies.at(0).at(1).value<TSInfo::walletTypeWithAddressS>().type, kXrp);
        select(kBtc);
        QVERIFY(replies.wait(2, kWait));
        const QList<QJsonObject> sent = Bodies(kResolveAddress, 2);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0).value("crypto").toString(), QStringLiteral("XRP"));
        QCOMPARE(sent.at(1).value("crypto").toString(), QStringLiteral("BTC"));
        QCOMPARE(replies.at(1).at(1).value<TSInfo::walletTypeWithAddressS>().type, kBtc);
    }

};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSWalletsNames>(argc, argv);
}

#include "tst_tswallets_names.moc"
