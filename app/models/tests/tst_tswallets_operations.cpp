// The wallet operations against the real library and a simulated device that
// makes, removes and changes wallets: the rows of a new wallet and of a copy,
// a removal named in another case, passwords (a wallet's and the device's
// global one), the local checks, the key shown on the device, user data that
// every row of the wallet follows, the backup reminder through all of them
// and the backups that settle it; and that no password or key text reaches a
// log. A model tester watches every change.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <mutex>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/models/TSWallets.h"
#include "app/models/tests/LibrarySession.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/models/tests/WalletOperationsSupport.h"
#include "app/models/tests/WalletsTestSupport.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/WorkerWaits.h"

using namespace apptest::wallets;
using Types = QList<TSInfo::WalletTypeE>;

// The model's backup reminder as it stands.
struct TSWalletsTestAccess {
    static QList<TSWallets::BackupChange> backupChanges(TSWallets& model)
    {
        QMutexLocker lock(&model.backupMutex_);
        return model.backupChanges_;
    }
};

// Stands in for the application object, whose backup news the model follows.
class BackupNews : public QObject {
    Q_OBJECT
signals:
    void backupDataFinished(TSInfo::ErrorCodeE err, uchar device, TSInfo::BackupTypeE type, int numImages);
};

namespace {

constexpr int kWait = 90000;
// EIP-55's second example: the address of the wallets the device makes.
const QString kNewEth = QStringLiteral("0xfB6916095ca1df60bB79Ce92cE3Ea74c37c5d359");
const QString kCopyBch = QStringLiteral("1BoatSLRHtKNngkdXEeobR76b53LETtpyT");
const QString kUnknownBtc = QStringLiteral("1JwSSubhmg6iPtRjtyqhUYYH7bZg3Lfy1T");

// Every message of the program and the library, for the log test.
std::mutex gLogMutex;
QStringList gMessages;
QtMessageHandler gPreviousHandler = nullptr;

void CaptureMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        std::lock_guard<std::mutex> lock(gLogMutex);
        gMessages.append(message);
    }
    if (gPreviousHandler != nullptr)
        gPreviousHandler(type, context, message);
}

// The fixture's wallets, every one of them backed up.
std::vector<apptest::StoredWallet> AllBackedUp()
{
    std::vector<apptest::StoredWallet> wallets = apptest::StandardWallets();
    for (apptest::StoredWallet& w : wallets)
        w.backedUp = 1;
    return wallets;
}

}  // namespace

class TestTSWalletsOperations : public QObject {
    Q_OBJECT

    struct Model {
        explicit Model(TestTSWalletsOperations& t)
            : model(t.lib.get(), nullptr, t.currencies.get(), &t.news, t.settings.get()),
              tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal)
        {
        }
        TSWallets model;
        QAbstractItemModelTester tester;

        int row(TSInfo::WalletTypeE type, const QString& address) const { return model.findAddress(type, address); }
        QVariant at(int row, int role) const { return model.data(model.index(row, 0), role); }
        bool load()
        {
            QSignalSpy ended(&model, &TSWallets::walletsAdded);
            model.refresh();
            return ended.wait(kWait) && apptest::PermitsBack();
        }
        QList<TSWallets::BackupChange> changes() { return TSWalletsTestAccess::backupChanges(model); }
    };

private slots:
    void initTestCase()
    {
        QVERIFY(apptest::StartSession(lib, settings));
        device = apptest::PlugOperationsDevice("TS-operations-A", AllBackedUp());
        QVERIFY(device.id != 0);
        devices = std::make_unique<TSDevices>(lib.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(device.id).size(), 9, kWait);
        currencies = std::make_unique<TSCurrencies>(lib.get(), settings.get(), devices.get());
        apptest::StoreEnabledSet(*settings, *currencies);
        lib->setCurrentDevice(device.id);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QTRY_VERIFY_WITH_TIMEOUT(currencies->findCurrency(kEth) >= 0, kWait);
        QVERIFY(currencies->isEnabled(kZrx, false) && currencies->isEnabled(kCnd, false));
    }

    void init()
    {
        // Each case starts from the fixture's wallets, all backed up.
        std::lock_guard<std::mutex> lock(device.book->mutex);
        device.book->wallets = AllBackedUp();
        std::lock_guard<std::mutex> opsLock(device.ops->mutex);
        device.ops->credentials.clear();
        device.ops->createAddress = kNewEth.toStdString();
        device.ops->copyAddress = kCopyBch.toStdString();
    }

    void cleanup()
    {
        QVERIFY(apptest::PermitsBack());
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }

    void cleanupTestCase() { apptest::StopSession(lib, settings, devices); }

    // A new Ethereum wallet shows as Ethereum and its two enabled tokens, in
    // one insertion, in the currency model's order; a second answer for the
    // same address adds no row but is owed to the backup all the same.
    void creationInsertsEveryCurrencyOfTheKey()
    {
        Model m(*this);
        QVERIFY(m.load());
        QVERIFY(m.model.allBackedUp());
        QVERIFY(!m.model.needsBackup());
        const int before = m.model.rowCount();

        QSignalSpy inserted(&m.model, &QAbstractItemModel::rowsInserted);
        QSignalSpy created(&m.model, &TSWallets::walletCreated);
        QSignalSpy backup(&m.model, &TSWallets::allBackedUpChanged);
        m.model.createWallet(QVariant::fromValue(static_cast<uint>(kEth)), QStringLiteral("pw"),
                             QStringLiteral("fresh"), QVariantMap(), QStringLiteral("ui:1"));
        QVERIFY(created.wait(kWait));
        QCOMPARE(created.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(created.at(0).at(3).toString(), kNewEth);
        QCOMPARE(created.at(0).at(4).toString(), kNewEth);
        QCOMPARE(created.at(0).at(5).toString(), QStringLiteral("fresh"));
        QCOMPARE(created.at(0).at(6).toString(), QStringLiteral("ui:1"));

        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), before);
        QCOMPARE(inserted.at(0).at(2).toInt(), before + 2);
        Types expected;
        for (const auto type : currencies->allOfType(kEth))
            if (currencies->isEnabled(type, false))
                expected.append(type);
        QCOMPARE(expected.size(), 3);
        for (int k = 0; k < 3; ++k) {
            const int r = before + k;
            QCOMPARE(m.at(r, TSWallets::WalletTypeRole).toUInt(), static_cast<uint>(expected.at(k)));
            QCOMPARE(m.at(r, TSWallets::PublicAddressRole).toString(), kNewEth);
            QCOMPARE(m.at(r, TSWallets::UserDataRole).toString(), QStringLiteral("fresh"));
            // What the device said of the new wallet: shown, secure, not
            // backed up.
            QCOMPARE(m.at(r, TSWallets::HiddenRole).toBool(), false);
            QCOMPARE(m.at(r, TSWallets::SecureRole).toBool(), true);
            QCOMPARE(m.at(r, TSWallets::BackedUpRole).toBool(), false);
        }
        QVERIFY(!m.model.allBackedUp());
        QVERIFY(m.model.needsBackup());
        QCOMPARE(backup.count(), 1);
        QCOMPARE(m.changes().size(), 1);
        QCOMPARE(m.changes().at(0).kind, TSWallets::BCK_Created);
        QCOMPARE(m.changes().at(0).walletType, kEth);

        created.clear();
        m.model.createWallet(QVariant::fromValue(static_cast<uint>(kEth)), QStringLiteral("pw"), QString());
        QVERIFY(created.wait(kWait));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(m.model.rowCount(), before + 3);
        QCOMPARE(m.changes().size(), 2);
    }

    // Removing the wallet made since the last backup leaves the backup as it
    // was, though QML names it in lower case: every row of it goes.
    void removingANewWalletRestoresTheBackup()
    {
        Model m(*this);
        QVERIFY(m.load());
        const int before = m.model.rowCount();
        QSignalSpy created(&m.model, &TSWallets::walletCreated);
        m.model.createWallet(QVariant::fromValue(static_cast<uint>(kEth)), QStringLiteral("pw"), QString());
        QVERIFY(created.wait(kWait));
        QCOMPARE(m.model.rowCount(), before + 3);
        QVERIFY(!m.model.allBackedUp());

        QSignalSpy removed(&m.model, &TSWallets::walletRemoved);
        QSignalSpy backup(&m.model, &TSWallets::allBackedUpChanged);
        m.model.removeWallet(kEth, kNewEth.toLower(), QStringLiteral("pw"));
        QVERIFY(removed.wait(kWait));
        QCOMPARE(removed.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(m.model.rowCount(), before);
        for (const auto type : {kEth, kZrx, kCnd})
            QCOMPARE(m.row(type, kNewEth), -1);
        QVERIFY(m.model.allBackedUp());
        QCOMPARE(backup.count(), 1);
    }

    // Removing a wallet that is in the last backup is owed to the next one;
    // a host backup changes nothing, a microSD backup settles everything.
    void removalsAndBackups()
    {
        Model m(*this);
        QVERIFY(m.load());
        QSignalSpy removed(&m.model, &TSWallets::walletRemoved);
        m.model.removeWallet(kXrp, kXrpAddress, QStringLiteral("any"));
        QVERIFY(removed.wait(kWait));
        QCOMPARE(m.row(kXrp, kXrpAddress), -1);
        QVERIFY(!m.model.allBackedUp());
        QCOMPARE(m.changes().size(), 1);
        QCOMPARE(m.changes().at(0).kind, TSWallets::BCK_Removed);

        // The device's own change of the Litecoin wallet's password, which
        // no row shows, leaves the rows as they are but the backup owed.
        QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
        QSignalSpy backup(&m.model, &TSWallets::allBackedUpChanged);
        emit news.backupDataFinished(TSInfo::EC_NO_ERROR, device.id, TSInfo::BT_host, 3);
        QVERIFY(!m.model.allBackedUp());
        QCOMPARE(m.changes().size(), 1);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(backup.count(), 0);

        // A failed microSD backup settles nothing either.
        emit news.backupDataFinished(TSInfo::EC_WRONG_PARAMETER_VALUE, device.id, TSInfo::BT_microSD, 0);
        QVERIFY(!m.model.allBackedUp());

        emit news.backupDataFinished(TSInfo::EC_NO_ERROR, device.id, TSInfo::BT_microSD, 0);
        QVERIFY(m.model.allBackedUp());
        QCOMPARE(backup.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 0);
        QCOMPARE(changed.at(0).at(1).value<QModelIndex>().row(), m.model.rowCount() - 1);

        // Nothing owed: a microSD backup says nothing.
        emit news.backupDataFinished(TSInfo::EC_NO_ERROR, device.id, TSInfo::BT_microSD, 0);
        QCOMPARE(backup.count(), 1);
        QCOMPARE(changed.count(), 1);
    }

    // The device's global password (wallet type 0, no address, as the
    // device list sends it): every wallet's backup is out of date.
    void globalPasswordChange()
    {
        Model m(*this);
        QVERIFY(m.load());
        QVERIFY(m.model.allBackedUp());
        QSignalSpy changedPassword(&m.model, &TSWallets::passwordChanged);
        QSignalSpy backup(&m.model, &TSWallets::allBackedUpChanged);
        devices->changeGlobalPin(device.id, QStringLiteral("old pin"), QStringLiteral("new pin"));
        QVERIFY(changedPassword.wait(kWait));
        QCOMPARE(changedPassword.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(changedPassword.at(0).at(4).toString(), QString());
        for (int r = 0; r < m.model.rowCount(); ++r)
            QVERIFY(!m.at(r, TSWallets::BackedUpRole).toBool());
        QCOMPARE(m.changes().size(), m.model.rowCount());
        for (const TSWallets::BackupChange& change : m.changes())
            QCOMPARE(change.kind, TSWallets::BCK_PasswordChanged);
        QCOMPARE(backup.count(), 1);
        QVERIFY(m.model.needsBackup());

        // The model's own call without an address is never refused here:
        // it reaches the device.
        const size_t changes = device.device->RequestsFor(0x0A).size();
        m.model.changeWalletPassword(TSInfo::WalletTypeE(0), QString(), QStringLiteral("new pin"),
                                     QStringLiteral("third pin"));
        QVERIFY(changedPassword.wait(kWait));
        QCOMPARE(changedPassword.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(device.device->RequestsFor(0x0A).size(), changes + 1);
        QCOMPARE(m.changes().size(), 2 * m.model.rowCount());
        QCOMPARE(backup.count(), 1);
    }

    // A wallet's own password: its row, its name in the answer, and the
    // local checks that answer without the device.
    void walletPasswords()
    {
        Model m(*this);
        QVERIFY(m.load());
        const int xrp = m.row(kXrp, kXrpAddress);
        QVERIFY(xrp >= 0);
        QSignalSpy changedPassword(&m.model, &TSWallets::passwordChanged);
        QSignalSpy checked(&m.model, &TSWallets::passwordChecked);

        m.model.changeWalletPassword(kXrp, kXrpAddress, QStringLiteral("a"), QStringLiteral("b"));
        QVERIFY(changedPassword.wait(kWait));
        QCOMPARE(changedPassword.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(changedPassword.at(0).at(4).toString(), m.at(xrp, TSWallets::DisplayNameRole).toString());
        QVERIFY(!m.at(xrp, TSWallets::BackedUpRole).toBool());
        QCOMPARE(m.at(xrp, TSWallets::PassIdRole).toInt(), 7);
        QCOMPARE(m.changes().size(), 1);
        QCOMPARE(m.changes().at(0).kind, TSWallets::BCK_PasswordChanged);

        // The new password opens it, the old one no longer does.
        m.model.checkWalletPassword(kXrp, kXrpAddress, QStringLiteral("b"));
        QVERIFY(checked.wait(kWait));
        QCOMPARE(checked.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(checked.at(0).at(4).toString(), m.at(xrp, TSWallets::DisplayNameRole).toString());
        m.model.checkWalletPassword(kXrp, kXrpAddress, QStringLiteral("a"));
        QVERIFY(checked.wait(kWait));
        QCOMPARE(checked.at(1).at(0).value<TSInfo::ErrorCodeE>(), static_cast<TSInfo::ErrorCodeE>(0x6982));

        // The device's answer for no row carries no name.
        m.model.checkWalletPassword(kBtc, QString(), QStringLiteral("pin"));
        QVERIFY(checked.wait(kWait));
        QCOMPARE(checked.at(2).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(checked.at(2).at(4).toString(), QString());

        // An address of no row: answered at once with the address as its
        // name; the device is not asked.
        const size_t checks = device.device->RequestsFor(0x35).size();
        const size_t changes = device.device->RequestsFor(0x0A).size();
        const size_t removals = device.device->RequestsFor(0x09).size();
        const size_t copies = device.device->RequestsFor(0x31).size();
        QSignalSpy removed(&m.model, &TSWallets::walletRemoved);
        QSignalSpy copied(&m.model, &TSWallets::walletCopied);
        m.model.checkWalletPassword(kBtc, kUnknownBtc, QStringLiteral("pw"));
        m.model.changeWalletPassword(kBtc, kUnknownBtc, QStringLiteral("pw"), QStringLiteral("new"));
        m.model.removeWallet(kBtc, kUnknownBtc, QStringLiteral("pw"));
        m.model.copyWalletToType(kBtc, kUnknownBtc, QStringLiteral("pw"), kBch);
        QCOMPARE(checked.count(), 4);
        QCOMPARE(changedPassword.count(), 2);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(copied.count(), 1);
        const QList<QVariantList> answers = {checked.at(3), changedPassword.at(1)};
        for (const QVariantList& answer : answers) {
            QCOMPARE(answer.at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_WRONG_PARAMETER_VALUE);
            QCOMPARE(answer.at(1).value<uchar>(), device.id);
            QCOMPARE(answer.at(3).toString(), kUnknownBtc);
            QCOMPARE(answer.at(4).toString(), kUnknownBtc);
        }
        QCOMPARE(removed.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_WRONG_PARAMETER_VALUE);
        QCOMPARE(copied.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_WRONG_PARAMETER_VALUE);
        QCOMPARE(copied.at(0).at(3).value<TSInfo::WalletTypeE>(), kBch);
        QCOMPARE(copied.at(0).at(4).toString(), kUnknownBtc);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QCOMPARE(device.device->RequestsFor(0x35).size(), checks);
        QCOMPARE(device.device->RequestsFor(0x0A).size(), changes);
        QCOMPARE(device.device->RequestsFor(0x09).size(), removals);
        QCOMPARE(device.device->RequestsFor(0x31).size(), copies);
    }

    // A copy to Bitcoin Cash becomes a row of its own, owed to the backup.
    void copyToAnotherType()
    {
        Model m(*this);
        QVERIFY(m.load());
        const int before = m.model.rowCount();
        QSignalSpy copied(&m.model, &TSWallets::walletCopied);
        m.model.copyWalletToType(kBtc, kBtcKeyHash, QStringLiteral("pw"), kBch);
        QVERIFY(copied.wait(kWait));
        QCOMPARE(copied.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(copied.at(0).at(4).toString(), kCopyBch);
        QCOMPARE(copied.at(0).at(5).toString(), QStringLiteral("savings"));
        QCOMPARE(m.model.rowCount(), before + 1);
        const int copy = m.row(kBch, kCopyBch);
        QVERIFY(copy >= 0);
        QCOMPARE(m.at(copy, TSWallets::UserDataRole).toString(), QStringLiteral("savings"));
        QCOMPARE(m.changes().size(), 1);
        QCOMPARE(m.changes().at(0).kind, TSWallets::BCK_Created);
        QCOMPARE(m.changes().at(0).walletType, kBch);
    }

    // New user data reaches every row of the wallet, and only that wallet's
    // rows: not the Bitcoin wallet whose key-hash form's witness form is
    // another wallet's address.
    void userDataFollowsTheWallet()
    {
        Model m(*this);
        QVERIFY(m.load());
        int keyHash = -1;
        for (int r = 0; r < m.model.rowCount(); ++r)
            if (m.at(r, TSWallets::PublicAddressRole).toString() == kBtcKeyHash)
                keyHash = r;
        QVERIFY(keyHash >= 0);
        int witnessRow = -1;
        for (int r = 0; r < m.model.rowCount(); ++r)
            if (m.at(r, TSWallets::PublicAddressRole).toString() == kBtcWitness)
                witnessRow = r;
        QVERIFY(witnessRow >= 0);

        QSignalSpy set(&m.model, &TSWallets::walletUserDataSet);
        QVERIFY(m.model.setData(m.model.index(witnessRow, 0), QStringLiteral("renamed"), TSWallets::UserDataRole));
        QVERIFY(set.wait(kWait));
        QCOMPARE(m.at(witnessRow, TSWallets::UserDataRole).toString(), QStringLiteral("renamed"));
        QCOMPARE(m.at(keyHash, TSWallets::UserDataRole).toString(), QStringLiteral("savings"));
        QCOMPARE(m.changes().size(), 1);
        QCOMPARE(m.changes().at(0).kind, TSWallets::BCK_Changed);

        const int eth = m.row(kEth, kEthAddress);
        QVERIFY(m.model.setData(m.model.index(eth, 0), QStringLiteral("ether 2"), TSWallets::UserDataRole));
        QVERIFY(set.wait(kWait));
        for (const auto type : {kEth, kZrx, kCnd})
            QCOMPARE(m.at(m.row(type, kEthAddress), TSWallets::UserDataRole).toString(), QStringLiteral("ether 2"));
    }

    // Showing the key: the device now counts the wallet as not secure.
    void showingTheKey()
    {
        Model m(*this);
        QVERIFY(m.load());
        const int xrp = m.row(kXrp, kXrpAddress);
        QVERIFY(m.at(xrp, TSWallets::SecureRole).toBool());
        QSignalSpy shown(&m.model, &TSWallets::privateKeyDisplayed);
        QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
        m.model.displayPrivateKey(kXrp, kXrpAddress, QStringLiteral("pw"));
        QVERIFY(shown.wait(kWait));
        QCOMPARE(shown.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QVERIFY(!m.at(xrp, TSWallets::SecureRole).toBool());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{TSWallets::SecureRole});

        QSignalSpy displayed(&m.model, &TSWallets::addressDisplayed);
        m.model.displayAddress(kXrp, kXrpAddress);
        QVERIFY(displayed.wait(kWait));
        QCOMPARE(displayed.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        std::lock_guard<std::mutex> lock(device.ops->mutex);
        QCOMPARE(device.ops->displayed.back(), kXrpAddress.toStdString());
    }

    // No password and no private key reaches a log line, whatever the
    // device answers: neither the program's messages, nor the gateway's log
    // signal, nor the library's own log.
    void noSecretIsLogged()
    {
        const QString password = QStringLiteral("Pw-Sesame-4711");
        const QString newPassword = QStringLiteral("Pw-Other-0815");
        // An Ethereum key as hex (the web3.js documentation's example).
        const QString privateKey = QStringLiteral("4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318");
        QStringList logIt;
        std::mutex logItMutex;
        const auto connection = connect(
            lib.get(), &TSLib::logIt, this,
            [&](TSInfo::DebugLevelE, QString message) {
                std::lock_guard<std::mutex> lock(logItMutex);
                logIt.append(message);
            },
            Qt::DirectConnection);
        const size_t libraryLinesBefore = apptest::LibraryEnvironment::host().Events().size();
        gPreviousHandler = qInstallMessageHandler(CaptureMessage);

        {
            Model m(*this);
            QVERIFY(m.load());
            QSignalSpy created(&m.model, &TSWallets::walletCreated);
            QSignalSpy removed(&m.model, &TSWallets::walletRemoved);
            QSignalSpy changedPassword(&m.model, &TSWallets::passwordChanged);
            QSignalSpy checked(&m.model, &TSWallets::passwordChecked);
            QSignalSpy shown(&m.model, &TSWallets::privateKeyDisplayed);
            QSignalSpy signedData(&m.model, &TSWallets::dataSigned);
            QSignalSpy copied(&m.model, &TSWallets::walletCopied);

            // An import, then every operation with the right and a wrong
            // password.
            m.model.createWallet(QVariant::fromValue(static_cast<uint>(kEth)), password, QStringLiteral("imported"),
                                 QVariantMap(), QStringLiteral("ui:2"), privateKey);
            QVERIFY(created.wait(kWait));
            QCOMPARE(created.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
            for (const QString& given : {newPassword, password}) {
                m.model.checkWalletPassword(kEth, kNewEth, given);
                QVERIFY(checked.wait(kWait));
                m.model.displayPrivateKey(kEth, kNewEth, given);
                QVERIFY(shown.wait(kWait));
                m.model.copyWalletToType(kEth, kNewEth, given, kBch);
                QVERIFY(copied.wait(kWait));
                m.model.signData(kEth, QByteArray("message"), kNewEth, given, TSInfo::SignDataTypeE(0));
                QVERIFY(signedData.wait(kWait));
            }
            m.model.changeWalletPassword(kEth, kNewEth, newPassword, password);
            QVERIFY(changedPassword.wait(kWait));
            m.model.changeWalletPassword(kEth, kNewEth, password, newPassword);
            QVERIFY(changedPassword.wait(kWait));
            m.model.removeWallet(kEth, kNewEth, password);
            QVERIFY(removed.wait(kWait));
            m.model.removeWallet(kEth, kNewEth, newPassword);
            QVERIFY(removed.wait(kWait));
            QCOMPARE(removed.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
            QVERIFY(apptest::NoWorkerLeft(*lib));
        }
        qInstallMessageHandler(gPreviousHandler);
        disconnect(connection);

        QStringList lines;
        {
            std::lock_guard<std::mutex> lock(gLogMutex);
            lines = gMessages;
        }
        {
            std::lock_guard<std::mutex> lock(logItMutex);
            lines.append(logIt);
        }
        const auto events = apptest::LibraryEnvironment::host().Events();
        for (size_t i = libraryLinesBefore; i < events.size(); ++i)
            lines.append(QString::fromStdString(events[i].text));
        // Something was logged, or the test proves nothing: at least the
        // refused password.
        QVERIFY(!lines.isEmpty());
        QStringList secrets;
        // As typed, and as they travel to the device (Base58 of the text, or
        // of the key's bytes).
        for (const QString& secret : {password, newPassword, privateKey}) {
            secrets.append(secret);
            secrets.append(QString::fromStdString(apptest::SimDeviceFacts::Base58(secret.toStdString())));
        }
        secrets.append(QString::fromStdString(
            apptest::SimDeviceFacts::Base58(QByteArray::fromHex(privateKey.toLatin1()).toStdString())));
        for (const QString& line : std::as_const(lines))
            for (const QString& secret : std::as_const(secrets))
                QVERIFY2(!line.contains(secret), qPrintable(line));
    }

    void needsBackupOfNoRows()
    {
        TSWallets empty(lib.get(), nullptr, currencies.get(), nullptr, settings.get());
        QVERIFY(!empty.needsBackup());
    }

private:
    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    std::unique_ptr<TSCurrencies> currencies;
    apptest::OperationsDevice device;
    BackupNews news;
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSWalletsOperations>(argc, argv);
}

#include "tst_tswallets_operations.moc"
