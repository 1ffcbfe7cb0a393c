// The NFT model against the real library, the simulated wallet device and
// the local HTTPS services: the NFT type of each chain, the holdings and the
// collection details as the services answer them, the rows that follow the
// wallets and the hidden-wallet setting, the 16-second window of new
// wallets, the watch after a transaction, and the count behind refreshing.
// Replies of the test's own are handed to the model through the gateway's
// signals, on the interface thread as the queued ones arrive.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/models/TSNFTs.h"
#include "app/models/TSWallets.h"
#include "app/models/tests/LibrarySession.h"
#include "app/models/tests/NftsTestSupport.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using namespace apptest::nfts;
using apptest::wallets::kEthAddress;
using Access = TSNFTsTestAccess;
using Holdings = QHash<QString, QList<TSLib::nftItemS>>;
using Collections = QHash<TSInfo::WalletTypeE, QList<TSInfo::nftTokenInfoReplyS>>;

namespace {

constexpr int kWait = 20000;
const QString kCountHidden = QStringLiteral("programSettings.countHiddenWalletBalance");

// The addresses each holdings reply of the gateway answered, in order.
QList<QStringList> AskedLists(const QList<QVariantList>& replies)
{
    QList<QStringList> lists;
    for (const QVariantList& reply : replies)
        lists.append(reply.at(2).toStringList());
    return lists;
}

}  // namespace

class TestTSNFTs : public QObject {
    Q_OBJECT

    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    std::unique_ptr<TSCurrencies> currencies;
    std::unique_ptr<TSWallets> wallets;
    apptest::WalletDevice device;
    apptest::TestClock clock;

    // A model on the loaded wallets under the model tester.
    struct Model {
        explicit Model(TestTSNFTs& t)
            : model(t.lib.get(), t.settings.get(), t.wallets.get()),
              tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal)
        {
            model.setClock(t.clock.hook());
        }
        TSNFTs model;
        QAbstractItemModelTester tester;

        QVariant at(int row, int role) const { return model.data(model.index(row, 0), role); }
        // Every request sent has been answered.
        bool settled() const { return QTest::qWaitFor([&] { return !model.refreshing(); }, kWait); }
    };

    // A holdings reply of the gateway, as it reaches the models.
    void reply(const QStringList& asked, const Holdings& held, TSInfo::ErrorCodeE err = TSInfo::EC_NO_ERROR,
               TSInfo::WalletTypeE type = kEthNft)
    {
        emit lib->walletNftBalanceFinished(err, Key(type), asked, held);
    }

    int walletRow(const QString& address) const { return wallets->findAddress(TSInfo::WT_ethereum, address); }

private slots:
    void initTestCase()
    {
        QVERIFY(apptest::StartSession(lib, settings));
        QVERIFY(Script({}));
        device = apptest::PlugWalletDevice("TS-nfts-A", NftWallets());
        QVERIFY(device.id != 0);
        devices = std::make_unique<TSDevices>(lib.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(device.id).size(), 9, kWait);
        currencies = std::make_unique<TSCurrencies>(lib.get(), settings.get(), devices.get());
        apptest::StoreEnabledSet(*settings, *currencies);
        settings->writeSetting(kCountHidden, false);
        wallets = std::make_unique<TSWallets>(lib.get(), nullptr, currencies.get(), nullptr, settings.get());
        wallets->setClock(clock.hook());
        QSignalSpy loaded(wallets.get(), &TSWallets::walletsAdded);
        lib->setCurrentDevice(device.id);
        QVERIFY(loaded.wait(kWait));
        QVERIFY(QTest::qWaitFor([&] { return !wallets->refreshingBalance(); }, kWait));
        QVERIFY(walletRow(kEthAddress) >= 0);
        QVERIFY(walletRow(kEthHidden) >= 0);
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }

    void cleanup()
    {
        QVERIFY(apptest::PermitsBack());
        QVERIFY(apptest::NoWorkerLeft(*lib));
        settings->writeSetting(kCountHidden, false);
        clock.now = clock.now.addSecs(3600);
    }

    void cleanupTestCase()
    {
        wallets.reset();
        currencies.reset();
        apptest::StopSession(lib, settings, devices);
    }

    // The type each chain's NFTs are filed under.
    void nftTypeTable_data()
    {
        QTest::addColumn<uint>("walletType");
        QTest::addColumn<uint>("expected");
        QTest::newRow("Ethereum") << uint(TSInfo::WT_ethereum) << 0x2B000000u;
        QTest::newRow("Polygon") << uint(TSInfo::WT_polygon) << 0x2B002000u;
        QTest::newRow("Ethereum token") << uint(apptest::wallets::kZrx) << 0x2B000000u;
        QTest::newRow("Cardano") << uint(TSInfo::WT_cardano) << 0x300E0000u;
        QTest::newRow("Solana") << 0x120000u << 0x2C120000u;
        QTest::newRow("Velas") << uint(TSInfo::WT_velas) << uint(TSInfo::WT_err_walletType);
        QTest::newRow("Bitcoin") << uint(TSInfo::WT_bitCoin) << uint(TSInfo::WT_err_walletType);
        QTest::newRow("no type") << uint(TSInfo::WT_err_walletType) << uint(TSInfo::WT_err_walletType);
    }
    void nftTypeTable()
    {
        QFETCH(uint, walletType);
        QFETCH(uint, expected);
        QCOMPARE(uint(TSNFTs::nftType(static_cast<TSInfo::WalletTypeE>(walletType))), expected);
    }

    // Polygon's holdings are asked under its ERC-721 type, of Polygon's
    // explorer; Bitcoin and Velas ask nothing and leave refreshing alone.
    void fetchTokensByChain()
    {
        Model m(*this);
        QSignalSpy refreshing(&m.model, &TSNFTs::refreshingChanged);
        QueuedSpy replies(lib.get(), &TSLib::walletNftBalanceFinished);
        m.model.fetchTokens(TSInfo::WT_bitCoin, {apptest::wallets::kBtcKeyHash}, true);
        m.model.fetchTokens(TSInfo::WT_velas, {kEthAddress}, true);
        QCOMPARE(refreshing.count(), 0);
        QCOMPARE(Access::watches(m.model), 0);

        QVERIFY(Script({Route("GET", kExplorerPath, ExplorerList({}))}));
        const QString holder = QStringLiteral("71c7656ec7ab88b098defb751b7401b5f6d8976f");
        m.model.fetchTokens(TSInfo::WT_polygon, {holder}, false);
        QVERIFY(m.model.refreshing());
        QVERIFY(replies.wait());
        QVERIFY(m.settled());
        QCOMPARE(replies.count(), 1);
        QCOMPARE(replies.at(0).at(1).value<TSInfo::walletTypeWithAddressS>(), Key(kPolygonNft));
        const auto requests = apptest::LibraryEnvironment::requests(1, 5000);
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(requests[0].path, std::string(kExplorerPath));
        QVERIFY2(requests[0].query.find("chainid=137") != std::string::npos, requests[0].query.c_str());
        QVERIFY2(requests[0].query.find("address=0x" + holder.toStdString()) != std::string::npos,
                 requests[0].query.c_str());
        QCOMPARE(refreshing.count(), 2);
    }
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSNFTs>(argc, argv);
}

#include "tst_tsnfts.moc"
