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

#include <algorithm>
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

constexpr int kWait = 90000;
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

    // Rows {2, 3, 4, 7} go in runs, the highest first, and the others keep
    // their order.
    void removeRowsInRuns()
    {
        Model m(*this);
        QList<TSNFTs::nftDetailsS> items;
        for (int i = 0; i < 8; ++i)
            items.append(Item(kEthAddress, QString::number(i)));
        QVERIFY(Access::addItemDetails(m.model, items));
        QCOMPARE(m.model.rowCount(), 8);
        QSignalSpy removing(&m.model, &QAbstractItemModel::rowsAboutToBeRemoved);
        Access::removeItemRows(m.model, {3, 7, 2, 4});
        QCOMPARE(removing.count(), 2);
        QCOMPARE(removing.at(0).at(1).toInt(), 7);
        QCOMPARE(removing.at(0).at(2).toInt(), 7);
        QCOMPARE(removing.at(1).at(1).toInt(), 2);
        QCOMPARE(removing.at(1).at(2).toInt(), 4);
        QStringList left;
        for (int r = 0; r < m.model.rowCount(); ++r)
            left.append(m.at(r, TSNFTs::ItemTokenIdRole).toString());
        QCOMPARE(left, (QStringList{"0", "1", "5", "6"}));
        // Past the end, and roles outside the model's, read as nothing.
        QVERIFY(!m.at(4, TSNFTs::ItemTokenIdRole).isValid());
        QVERIFY(!m.at(0, Qt::UserRole).isValid());
        QVERIFY(!m.at(0, TSNFTs::ItemSourceInfoRole + 1).isValid());
        // No collection record: the collection's texts are empty, its
        // address is the key's.
        QCOMPARE(m.at(0, TSNFTs::CollectionNameRole).toString(), QString());
        QCOMPARE(m.at(0, TSNFTs::CollectionHashRole).toString(), kContract);
        QCOMPARE(m.at(0, TSNFTs::WalletTypeRole).toUInt(), uint(TSInfo::WT_ethereum));
    }

    // Items merge by token id within their collection, whatever the owner:
    // a second owner of a token takes its row over, the token id takes the
    // new spelling, and a record without an owner only describes.
    void itemsMergeByTokenId()
    {
        Model m(*this);
        QVERIFY(Access::addItemDetails(
            m.model, {Item(kEthAddress, "0a"), Item(kEthAddress, "0a", Key(kPolygonNft, kContract))}));
        QCOMPARE(m.model.rowCount(), 2);
        QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
        QVERIFY(Access::addItemDetails(m.model, {Item(kEthHidden, "0A")}));
        QCOMPARE(m.model.rowCount(), 2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(),
                 (QList<int>{TSNFTs::ItemOwnerRole, TSNFTs::ItemTokenIdRole}));
        QCOMPARE(m.at(0, TSNFTs::ItemOwnerRole).toString(), kEthHidden);
        QCOMPARE(m.at(1, TSNFTs::ItemOwnerRole).toString(), kEthAddress);
        QCOMPARE(m.at(1, TSNFTs::WalletTypeRole).toUInt(), uint(TSInfo::WT_polygon));

        // Nothing new in it, or no owner and no row: nothing changes.
        QVERIFY(!Access::addItemDetails(m.model, {Item(QString(), "0A"), Item(QString(), "0c")}));
        QCOMPARE(m.model.rowCount(), 2);
        QCOMPARE(changed.count(), 1);
    }

    // The Ethereum wallet's holdings from the explorer, then its
    // collection's details from the node service: one row for the token
    // still held, under the owner as asked, and the names once described.
    void holdingsAndDetailsFromServices()
    {
        Model m(*this);
        settings->writeSetting(kCountHidden, true);
        const QString owner = QStringLiteral("71c7656ec7ab88b098defb751b7401b5f6d8976f");
        const std::string holder = owner.toStdString();
        const std::string peer = "ab5801a7d398351b8be11c439e05c5b3259aec9b";
        const std::string details = Node(
            "[{\"contract\":\"0x2953399124F0CBB46D2CBACD8A89CF0599974963\",\"name\":\"Cats\",\"description\":"
            "\"A collection\",\"imageUrl\":\"https://img/c\",\"projectUrl\":\"https://cats\",\"sourceInfo\":\"src\","
            "\"items\":[{\"id\":\"0007\",\"name\":\"Cat 7\",\"description\":\"seven\",\"imageUrl\":\"https://img/7\","
            "\"sourceInfo\":\"s7\"}]}]");
        QVERIFY(Script({Route("GET", kExplorerPath,
                              ExplorerList({NftTransfer(std::string(40, '0'), holder, "7", '1', "300"),
                                            NftTransfer(peer, holder, "9", '2', "200"),
                                            NftTransfer(holder, peer, "9", '3', "100")})),
                        Route("POST", kTokenDetailsPath, details)}));
        QueuedSpy described(lib.get(), &TSLib::nftCollectionsFilled);
        QSignalSpy empty(&m.model, &TSNFTs::isEmptyChanged);
        QVERIFY(m.model.isEmpty());

        // The explorer is asked for the address as given, after a "0x" of
        // its own; the owner is kept as asked.
        m.model.fetchTokens(TSInfo::WT_ethereum, {owner}, false);
        QVERIFY(described.wait());
        QVERIFY(m.settled());
        QCOMPARE(m.model.rowCount(), 1);
        QCOMPARE(m.at(0, TSNFTs::ItemOwnerRole).toString(), owner);
        QCOMPARE(m.at(0, TSNFTs::ItemTokenIdRole).toString(), QStringLiteral("07"));
        QCOMPARE(m.at(0, TSNFTs::CollectionHashRole).toString(), kContract);
        QCOMPARE(m.at(0, TSNFTs::FullTypeRole).value<TSInfo::walletTypeWithAddressS>(), Key(kEthNft, kContract));
        QCOMPARE(m.at(0, TSNFTs::WalletTypeRole).toUInt(), uint(TSInfo::WT_ethereum));
        QCOMPARE(m.at(0, TSNFTs::CollectionNameRole).toString(), QStringLiteral("Cats"));
        QCOMPARE(m.at(0, TSNFTs::CollectionProjectUrlRole).toString(), QStringLiteral("https://cats"));
        QCOMPARE(m.at(0, TSNFTs::ItemNameRole).toString(), QStringLiteral("Cat 7"));
        QCOMPARE(m.at(0, TSNFTs::ItemImageUrlRole).toString(), QStringLiteral("https://img/7"));
        QVERIFY(!m.model.isEmpty());
        QCOMPARE(empty.count(), 1);
        QCOMPARE(m.model.dataFromRow(0, QStringLiteral("itemName")).toString(), QStringLiteral("Cat 7"));
        QCOMPARE(m.model.indexOf(QStringLiteral("collectionHash"), kContract), 0);

        // The details asked for: the collection, by its expanded name, and
        // the token without a description.
        std::vector<wstest::LoggedRequest> asked;
        for (const wstest::LoggedRequest& request : apptest::LibraryEnvironment::requests(2, 5000))
            if (request.path == kTokenDetailsPath)
                asked.push_back(request);
        QCOMPARE(asked.size(), size_t(1));
        QVERIFY2(asked[0].body.find("ERC721~") != std::string::npos, asked[0].body.c_str());
        QVERIFY2(asked[0].body.find(kContract.toStdString()) != std::string::npos, asked[0].body.c_str());
        QVERIFY2(asked[0].body.find("\"tokens\":\"07\"") != std::string::npos, asked[0].body.c_str());
    }

    // With the setting off, only the items of shown wallets stay; switching
    // it asks the chains of the rows again, and the next reply keeps the
    // items of the hidden wallet and of strangers too.
    void hiddenOwnersFollowTheSetting()
    {
        Model m(*this);
        QVERIFY(Script({}));  // every request the setting sends fails
        const QStringList asked{kEthAddress, kEthHidden, kStranger};
        const Holdings held{{kEthAddress, {Held("0a")}}, {kEthHidden, {Held("0b")}}, {kStranger, {Held("0c")}}};
        reply(asked, held);
        QCOMPARE(m.model.rowCount(), 1);
        QCOMPARE(m.at(0, TSNFTs::ItemOwnerRole).toString(), kEthAddress);
        QVERIFY(m.settled());
        QueuedSpy replies(lib.get(), &TSLib::walletNftBalanceFinished);

        settings->writeSetting(kCountHidden, true);
        QVERIFY(m.model.refreshing());
        QVERIFY(replies.wait());
        QVERIFY(m.settled());
        QCOMPARE(replies.at(0).at(1).value<TSInfo::walletTypeWithAddressS>(), Key(kEthNft));
        QCOMPARE(replies.at(0).at(2).toStringList(), wallets->AddressesOfType(TSInfo::WT_ethereum));
        reply(asked, held);
        QCOMPARE(m.model.rowCount(), 3);

        // Written in capitals, the key is the same setting.
        settings->writeSetting(kCountHidden.toUpper(), false);
        QVERIFY(replies.wait(3));
        QVERIFY(m.settled());
        reply(asked, held);
        QCOMPARE(m.model.rowCount(), 1);
        QCOMPARE(m.at(0, TSNFTs::ItemOwnerRole).toString(), kEthAddress);
    }

    // Wallets of one chain in batches: 5 seconds after the first only the
    // new addresses are asked; a batch within 16 seconds of the one before
    // asks nothing known; 20 seconds after that, all again.
    void newWalletsAskEachAddressOncePerWindow()
    {
        Model m(*this);
        QVERIFY(Script({}));
        QueuedSpy replies(lib.get(), &TSLib::walletNftBalanceFinished);
        m.model.FetchTokensRateLimited(TSInfo::WT_ethereum, {kEthAddress});
        clock.now = clock.now.addSecs(5);
        m.model.FetchTokensRateLimited(TSInfo::WT_ethereum, {kEthAddress, kEthHidden});
        clock.now = clock.now.addSecs(12);
        m.model.FetchTokensRateLimited(TSInfo::WT_ethereum, {kEthHidden, kEthAddress});
        QVERIFY(replies.wait(2));
        QVERIFY(m.settled());
        QList<QStringList> asked = AskedLists(replies.calls);
        std::sort(asked.begin(), asked.end());
        QList<QStringList> expected{{kEthAddress}, {kEthHidden}};
        std::sort(expected.begin(), expected.end());
        QCOMPARE(asked, expected);

        clock.now = clock.now.addSecs(20);
        m.model.FetchTokensRateLimited(TSInfo::WT_ethereum, {kEthAddress, kEthHidden});
        QVERIFY(replies.wait(3));
        QVERIFY(m.settled());
        QCOMPARE(replies.at(2).at(2).toStringList(), (QStringList{kEthAddress, kEthHidden}));
        // Bitcoin keeps no NFTs: nothing is asked.
        m.model.FetchTokensRateLimited(TSInfo::WT_bitCoin, {apptest::wallets::kBtcKeyHash});
        QVERIFY(!m.model.refreshing());
    }

    // A watch for a change is kept once per request; every 10 seconds each
    // is asked again until a reply shows a change, and none outlives ten
    // minutes.
    void watchAfterTransaction()
    {
        Model m(*this);
        QVERIFY(Script({}));  // the watched holdings are not answered
        QueuedSpy replies(lib.get(), &TSLib::walletNftBalanceFinished);
        QTimer& timer = Access::watchTimer(m.model);
        m.model.fetchTokens(TSInfo::WT_ethereum, {kEthAddress}, true);
        QVERIFY(m.settled());
        m.model.fetchTokens(TSInfo::WT_ethereum, {kEthAddress}, true);
        QVERIFY(m.settled());
        QCOMPARE(Access::watches(m.model), 1);
        QVERIFY(timer.isActive());
        QCOMPARE(timer.interval(), 10000);
        clock.now = clock.now.addSecs(30);
        m.model.fetchTokens(TSInfo::WT_ethereum, {kEthHidden}, true);
        QVERIFY(m.settled());
        QCOMPARE(Access::watches(m.model), 2);

        // A failed reply leaves the watches; each tick asks both again.
        Access::tick(m.model);
        QVERIFY(m.model.refreshing());
        QVERIFY(replies.wait(5));
        QVERIFY(m.settled());
        QCOMPARE(Access::watches(m.model), 2);
        // Served side by side: the replies come in either order.
        QList<QStringList> again = AskedLists(replies.calls).mid(3);
        std::sort(again.begin(), again.end());
        QList<QStringList> watched{{kEthAddress}, {kEthHidden}};
        std::sort(watched.begin(), watched.end());
        QCOMPARE(again, watched);

        // A reply that changes nothing keeps its watch; one that changes
        // the rows ends it.
        reply({kEthAddress}, {});
        QCOMPARE(Access::watches(m.model), 2);
        reply({kEthAddress}, {{kEthAddress, {Held("0a")}}});
        QVERIFY(m.settled());
        QCOMPARE(Access::watches(m.model), 1);
        QVERIFY(timer.isActive());

        // Ten minutes after the second began, it ends unasked.
        QVERIFY(replies.wait(7));
        clock.now = clock.now.addSecs(10 * 60);
        Access::tick(m.model);
        QVERIFY(m.settled());
        QCoreApplication::processEvents();
        QCOMPARE(replies.count(), 7);
        QCOMPARE(Access::watches(m.model), 0);
        QVERIFY(!timer.isActive());
    }

    // An empty name or text in a details reply never clears a known one;
    // a later holdings reply keeps the item described and asks nothing.
    void detailsNeverClearKnownTexts()
    {
        // A collection of this case's own, and the services answer its
        // details at once: the earlier cases' requests for their collection,
        // still retried after their 404s, and this case's own, retried, would
        // pass for requests made after the second reply.
        const QString ownContract = QStringLiteral("ca75ca75ca75ca75ca75ca75ca75ca75ca75ca75");
        const std::string described = Route("POST", kTokenDetailsPath, Node("[]"));
        Model m(*this);
        QVERIFY(Script({described}));
        reply({kEthAddress}, {{kEthAddress, {Held("0a", ownContract), Held("0b", ownContract)}}});
        QCOMPARE(m.model.rowCount(), 2);
        const auto key = Key(kEthNft, ownContract);
        QCOMPARE(Access::missingDetails(m.model, key), (QStringList{"0a", "0b"}));

        TSInfo::nftTokenInfoReplyS cats{ownContract, "Cats", "first", "", "", "", {{"0A", "Cat a", "", "", ""}}};
        emit lib->nftCollectionsFilled(Collections{{kEthNft, {cats}}});
        QCOMPARE(m.at(1, TSNFTs::CollectionNameRole).toString(), QStringLiteral("Cats"));
        QCOMPARE(m.at(0, TSNFTs::ItemNameRole).toString(), QStringLiteral("Cat a"));
        QCOMPARE(m.at(0, TSNFTs::ItemTokenIdRole).toString(), QStringLiteral("0A"));
        QCOMPARE(Access::missingDetails(m.model, key), QStringList{"0b"});

        QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
        cats = {ownContract, "", "second", "", "", "", {{"0b", "", "", "", ""}, {"0c", "Stray", "", "", ""}}};
        emit lib->nftCollectionsFilled(Collections{{kEthNft, {cats}}});
        QCOMPARE(m.model.rowCount(), 2);
        QCOMPARE(m.at(0, TSNFTs::CollectionNameRole).toString(), QStringLiteral("Cats"));
        QCOMPARE(m.at(1, TSNFTs::CollectionDescriptionRole).toString(), QStringLiteral("second"));
        QCOMPARE(m.at(0, TSNFTs::ItemNameRole).toString(), QStringLiteral("Cat a"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{TSNFTs::CollectionDescriptionRole});
        QVERIFY(Access::missingDetails(m.model, key).isEmpty());

        // The first reply's request for details goes out on a library
        // thread; it must be logged before the log is cleared, or it would
        // pass for a request made after the second reply.
        const auto askedDetails = [&] {
            for (const wstest::LoggedRequest& request : apptest::LibraryEnvironment::requests(0, 0))
                if (request.path == kTokenDetailsPath && request.body.find(ownContract.toStdString()) != std::string::npos)
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(askedDetails(), 90000);
        QVERIFY(Script({described}));
        reply({kEthAddress}, {{kEthAddress, {Held("0a", ownContract), Held("0b", ownContract)}}});
        QVERIFY(Access::missingDetails(m.model, key).isEmpty());
        // No details are asked again (other traffic of the wallets may go
        // on). A request would leave on a library thread: give it the time
        // one takes to be logged.
        QVERIFY(!QTest::qWaitFor(askedDetails, 700));

        // An owner that holds nothing any more takes its rows and the
        // emptied collection with it.
        reply({kEthAddress}, {});
        QCOMPARE(m.model.rowCount(), 0);
        QVERIFY(!Access::hasCollection(m.model, key));
        QVERIFY(m.model.isEmpty());
    }

    // A failed reply lowers the count once: a second copy of it, or a reply
    // to a request never made, leaves the count of the requests still out.
    void failedReplyLowersRefreshingOnce()
    {
        Model m(*this);
        QVERIFY(Script({}));
        QSignalSpy refreshing(&m.model, &TSNFTs::refreshingChanged);
        QueuedSpy replies(lib.get(), &TSLib::walletNftBalanceFinished);
        m.model.fetchTokens(TSInfo::WT_ethereum, {kEthAddress}, false);
        QVERIFY(replies.wait());
        QVERIFY(m.settled());
        QCOMPARE(replies.at(0).at(0).value<TSInfo::ErrorCodeE>() != TSInfo::EC_NO_ERROR, true);
        QCOMPARE(refreshing.count(), 2);
        reply({kEthAddress}, {}, replies.at(0).at(0).value<TSInfo::ErrorCodeE>());
        QCOMPARE(refreshing.count(), 2);
        QVERIFY(!m.model.refreshing());

        // A slow reply is still out while another list's reply comes.
        QVERIFY(Script({Route("GET", kExplorerPath, R"({"status":404,"body":"slow","delayMs":1500})")}));
        m.model.fetchTokens(TSInfo::WT_ethereum, {kEthHidden}, false);
        QVERIFY(m.model.refreshing());
        reply({kStranger}, {}, TSInfo::EC_RECORD_NOT_FOUND);
        QVERIFY(m.model.refreshing());
        QVERIFY(replies.wait(2));
        QVERIFY(m.settled());
        QCOMPARE(refreshing.count(), 4);
    }

    // The rows follow the wallet list: a change of amounts asks nothing, a
    // change of any role asks each plain EVM chain once, wallets that go
    // take their items, and wallets that come are asked for, also when they
    // come back within the window of their last request.
    void rowsFollowTheWallets()
    {
        Model m(*this);
        QVERIFY(Script({}));
        settings->writeSetting(kCountHidden, true);
        // The wallets were asked for just now: their window is open.
        m.model.FetchTokensRateLimited(TSInfo::WT_ethereum, {kEthAddress, kEthHidden});
        QVERIFY(m.settled());
        reply({kEthAddress, kEthHidden}, {{kEthAddress, {Held("0a")}}, {kEthHidden, {Held("0b")}}});
        QCOMPARE(m.model.rowCount(), 2);
        QVERIFY(m.settled());
        QueuedSpy replies(lib.get(), &TSLib::walletNftBalanceFinished);

        const QModelIndex first = wallets->index(0, 0);
        const QModelIndex last = wallets->index(wallets->rowCount() - 1, 0);
        emit wallets->dataChanged(first, last, {TSWallets::FullAmountRole});
        QVERIFY(!m.model.refreshing());
        emit wallets->dataChanged(first, last, {});
        QVERIFY(m.model.refreshing());
        QVERIFY(replies.wait());
        QVERIFY(m.settled());
        QCoreApplication::processEvents();
        QCOMPARE(replies.count(), 1);
        QCOMPARE(replies.at(0).at(1).value<TSInfo::walletTypeWithAddressS>(), Key(kEthNft));

        // The wallets go: their items go, the collection stays.
        QSignalSpy removing(&m.model, &QAbstractItemModel::rowsAboutToBeRemoved);
        wallets->clear();
        QCOMPARE(m.model.rowCount(), 0);
        QCOMPARE(removing.count(), 1);
        QVERIFY(Access::hasCollection(m.model, Key(kEthNft, kContract)));

        // They come back within the window: their items went with them, so
        // their addresses are asked for again.
        clock.now = clock.now.addSecs(2);
        QSignalSpy loaded(wallets.get(), &TSWallets::walletsAdded);
        wallets->refresh();
        QVERIFY(loaded.wait(kWait));
        QVERIFY(replies.wait(2));
        QVERIFY(m.settled());
        QVERIFY(QTest::qWaitFor([&] { return !wallets->refreshingBalance(); }, kWait));
        QStringList asked = replies.at(1).at(2).toStringList();
        asked.sort();
        QStringList expected{kEthAddress, kEthHidden};
        expected.sort();
        QCOMPARE(asked, expected);
    }
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSNFTs>(argc, argv);
}

#include "tst_tsnfts.moc"
