// Stored passwords over an encryptor that reports biometry available (the
// platform's own reports it unavailable on Linux; see
// tests/secretservice/tst_tsbiometricslinux.cpp), with the real device,
// currency and wallet models on two simulated devices: the global record
// shared across devices, stale password ids, one record per wallet, persist
// off, invalid stored groups, the stored keys and values against digests
// computed by coreutils, and the device a store was asked for.

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <mutex>
#include <thread>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/models/TSPassMan.h"
#include "app/models/TSWallets.h"
#include "app/models/tests/LibrarySession.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/models/tests/ScriptedBiometrics.h"
#include "app/models/tests/WalletsTestSupport.h"
#include "app/testing/WorkerWaits.h"

using namespace apptest::wallets;

// Gives a row the password id the device would report after a change.
struct TSWalletsTestAccess {
    static void setPassId(TSWallets& model, int row, quint8 passId) { model.rows_[row].passId = passId; }
};

namespace {

constexpr int kWait = 90000;
const QString kRoot = QStringLiteral("programSettings.managedCredentials");
// SHA-256 of the empty text, the global password's address hash and store key.
const QString kEmptyHash = QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");

// Every message the program writes while the test runs.
std::mutex logMutex;
QStringList logged;
QtMessageHandler previousHandler = nullptr;
void CaptureMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        std::lock_guard<std::mutex> lock(logMutex);
        logged.append(message);
    }
    if (previousHandler != nullptr)
        previousHandler(type, context, message);
}

// coreutils' view of a text: SHA-256 in hex (sha256sum) and that digest in
// URL-safe Base64 (basenc), as a shell computes them.
QStringList Coreutils(const QString& text)
{
    QProcess shell;
    shell.start(QStringLiteral("bash"),
                {QStringLiteral("-c"),
                 QStringLiteral("h=$(printf %s \"$1\" | sha256sum | cut -c1-64); echo \"$h\"; "
                                "printf \"$(printf %s \"$h\" | sed 's/../\\\\x&/g')\" | basenc --base64url"),
                 QStringLiteral("sh"), text});
    if (!shell.waitForFinished(kWait) || shell.exitCode() != 0)
        return {};
    return QString::fromLatin1(shell.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

class TestTSPassMan : public QObject {
    Q_OBJECT

    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    std::unique_ptr<TSCurrencies> currencies;
    std::unique_ptr<TSWallets> wallets;
    apptest::WalletDevice deviceA;
    apptest::WalletDevice deviceB;
    // A device whose unique id cannot be read: it has no hash to file under.
    apptest::WalletDevice deviceNoId;

    // A stored-password service over a scripted encryptor it owns.
    struct Service {
        explicit Service(TestTSPassMan& t)
            : encryptor(new ScriptedBiometrics),
              passMan(t.settings.get(), t.currencies.get(), t.wallets.get(), t.devices.get(), encryptor),
              stored(&passMan, &TSPassMan::passStored),
              cancelled(&passMan, &TSPassMan::passCancelled),
              available(&passMan, &TSPassMan::passAvailable),
              availability(&passMan, &TSPassMan::bioAvailability)
        {
        }
        // Reports biometry available and waits for the report.
        bool ready()
        {
            passMan.biometricsAvailability();
            return availability.wait(kWait);
        }
        // The password a request hands back; empty when it was refused.
        QString request(uchar device, TSInfo::WalletTypeE type, const QString& address)
        {
            const auto availableBefore = available.size();
            const auto cancelledBefore = cancelled.size();
            passMan.requestPassword(device, type, address);
            if (!QTest::qWaitFor(
                    [&] { return available.size() > availableBefore || cancelled.size() > cancelledBefore; }, kWait))
                return QStringLiteral("<no answer>");
            if (cancelled.size() > cancelledBefore)
                return QString();
            return available.last().at(2).toString();
        }
        TSInfo::BiometricsError lastCancelCode() const
        {
            return cancelled.last().at(0).value<TSInfo::BiometricsError>();
        }

        ScriptedBiometrics* encryptor;
        TSPassMan passMan;
        QSignalSpy stored;
        QSignalSpy cancelled;
        QSignalSpy available;
        QSignalSpy availability;
    };

    // Selects `device` and waits until its wallets are the model's rows.
    void makeCurrent(const apptest::WalletDevice& device, const QString& walletAddress)
    {
        lib->setCurrentDevice(device.id);
        QTRY_VERIFY_WITH_TIMEOUT(lib->currentDevice() == device.id, kWait);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QSignalSpy ended(wallets.get(), &TSWallets::walletsAdded);
        wallets->refresh();
        QVERIFY(ended.wait(kWait));
        QVERIFY(apptest::PermitsBack());
        QTRY_VERIFY_WITH_TIMEOUT(wallets->findAddress(kBtc, walletAddress) >= 0, kWait);
    }

    QString storeKeyName(const apptest::WalletDevice& device) const
    {
        return QString::fromLatin1(devices->deviceHash(device.id).toBase64(QByteArray::Base64UrlEncoding));
    }

private slots:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(&CaptureMessage);
        QVERIFY(apptest::StartSession(lib, settings));
        deviceA = apptest::PlugWalletDevice("TS-pass-A", apptest::StandardWallets());
        deviceB = apptest::PlugWalletDevice("TS-pass-B", {{"BitCoin1", kBchLegacy.toStdString(), 0, 1, 1, "b", ""}});
        deviceNoId = apptest::PlugWalletDevice("TS-pass-C", {});
        {
            std::lock_guard<std::mutex> guard(deviceNoId.facts->mutex);
            deviceNoId.facts->idFails = true;
        }
        QVERIFY(deviceA.id != 0 && deviceB.id != 0 && deviceNoId.id != 0);
        devices = std::make_unique<TSDevices>(lib.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(deviceA.id).size(), 9, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(deviceB.id).size(), 9, kWait);
        currencies = std::make_unique<TSCurrencies>(lib.get(), settings.get(), devices.get());
        apptest::StoreEnabledSet(*settings, *currencies);
        lib->setCurrentDevice(deviceA.id);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QTRY_VERIFY_WITH_TIMEOUT(currencies->findCurrency(kEth) >= 0, kWait);
        wallets = std::make_unique<TSWallets>(lib.get(), nullptr, currencies.get(), nullptr, settings.get());
        makeCurrent(deviceA, kBtcKeyHash);
    }

    void init()
    {
        settings->removeSetting(kRoot);
        if (lib->currentDevice() != deviceA.id)
            makeCurrent(deviceA, kBtcKeyHash);
    }

    void cleanupTestCase()
    {
        wallets.reset();
        currencies.reset();
        apptest::StopSession(lib, settings, devices);
        qInstallMessageHandler(previousHandler);
        std::lock_guard<std::mutex> lock(logMutex);
        for (const QString& message : logged)
            QVERIFY2(!message.contains(QStringLiteral("pw-")), qPrintable(message));
    }

    // Before biometry has been reported available, and for what has no row,
    // everything answers BE_DontUse at once and nothing reaches the
    // encryptor; an encryptor's failure comes back with its own code.
    void refusals()
    {
        Service s(*this);
        s.passMan.requestPassword(deviceA.id, kBtc, QString());
        s.passMan.storePassword(deviceA.id, kBtc, QString(), QStringLiteral("pw-early"), true);
        QCOMPARE(s.cancelled.size(), 2);
        QCOMPARE(s.lastCancelCode(), TSInfo::BE_DontUse);
        QVERIFY(s.encryptor->calls.isEmpty());

        QVERIFY(s.ready());
        QCOMPARE(s.availability.first().at(0).value<TSInfo::BiometricsAvailability>(), TSInfo::BA_Available);
        // No such wallet, no such device.
        s.passMan.storePassword(deviceA.id, kEth, QStringLiteral("0x0000000000000000000000000000000000000001"),
                                QStringLiteral("pw-nowallet"), true);
        s.passMan.storePassword(200, kBtc, QString(), QStringLiteral("pw-nodevice"), true);
        QCOMPARE(s.cancelled.size(), 4);
        QCOMPARE(s.cancelled.last().at(2).toString(), QString());
        QCOMPARE(s.lastCancelCode(), TSInfo::BE_DontUse);
        // A device without a unique id has no hash to file a wallet's
        // password under (devices without an id share none); its global
        // password needs none.
        QTRY_VERIFY_WITH_TIMEOUT(devices->findById(deviceNoId.id) >= 0, kWait);
        QVERIFY(devices->deviceHash(deviceNoId.id).isEmpty());
        s.passMan.storePassword(deviceNoId.id, kEth, kEthAddress, QStringLiteral("pw-noid"), true);
        QCOMPARE(s.cancelled.size(), 5);
        QCOMPARE(s.lastCancelCode(), TSInfo::BE_DontUse);
        QVERIFY(s.encryptor->calls.isEmpty());
        QVERIFY(!s.passMan.isPassAvailable(deviceNoId.id, kEth, kEthAddress));

        // A second store while one is pending is refused, not queued.
        s.encryptor->hold = true;
        s.passMan.storePassword(deviceA.id, kBtc, QString(), QStringLiteral("pw-first"), true);
        s.passMan.storePassword(deviceA.id, kEth, kEthAddress, QStringLiteral("pw-second"), true);
        QCOMPARE(s.encryptor->calls.size(), 1);
        QCOMPARE(s.cancelled.size(), 6);
        QCOMPARE(s.cancelled.last().at(2).toString(), kEthAddress);
        s.encryptor->failWith = TSInfo::BE_Cancelled;
        s.encryptor->answer(0);
        QCOMPARE(s.cancelled.size(), 7);
        QCOMPARE(s.lastCancelCode(), TSInfo::BE_Cancelled);
        QCOMPARE(s.cancelled.last().at(1).value<TSInfo::WalletTypeE>(), kBtc);
        QVERIFY(s.stored.isEmpty());
        QVERIFY(!s.passMan.isGlobalPassStored());

        // Reported unavailable again: refused again.
        s.encryptor->availability = TSInfo::BA_NotSetUp;
        QVERIFY(s.ready());
        s.passMan.storePassword(deviceA.id, kBtc, QString(), QStringLiteral("pw-late"), true);
        QCOMPARE(s.cancelled.size(), 8);
        QCOMPARE(s.lastCancelCode(), TSInfo::BE_DontUse);
        QCOMPARE(s.encryptor->calls.size(), 1);
    }

    // The global password is filed under no device: stored while another
    // device is current it replaces the same record, and it is offered to
    // every device whose password id matches.
    void globalRecordIsSharedAcrossDevices()
    {
        Service s(*this);
        QVERIFY(s.ready());
        s.passMan.storePassword(deviceA.id, kBtc, QString(), QStringLiteral("pw-global-1"), true);
        QTRY_COMPARE_WITH_TIMEOUT(s.stored.size(), 1, kWait);
        QVERIFY(s.passMan.isGlobalPassStored());

        // coreutils agrees on SHA-256 of the empty text.
        QCOMPARE(Coreutils(QString()).value(0), kEmptyHash);

        makeCurrent(deviceB, kBchLegacy);
        s.passMan.storePassword(deviceB.id, kBtc, QString(), QStringLiteral("pw-global-2"), true);
        QTRY_COMPARE_WITH_TIMEOUT(s.stored.size(), 2, kWait);
        QCOMPARE(settings->enumerateKeys(kRoot, true), QStringList{Coreutils(QString()).value(1)});
        QCOMPARE(settings->enumerateKeys(kRoot + QLatin1Char('.') + Coreutils(QString()).value(1) + ".BTC"),
                 QStringList{kEmptyHash});
        for (const auto& device : {deviceA, deviceB}) {
            QVERIFY(s.passMan.isPassAvailable(device.id, kBtc, QString()));
            s.passMan.requestPassword(device.id, kBtc, QString());
            QTRY_VERIFY_WITH_TIMEOUT(!s.available.isEmpty(), kWait);
            QCOMPARE(s.available.takeLast().at(2).toString(), QStringLiteral("pw-global-2"));
        }

        // A new global password on device B: its stored one is stale there,
        // still offered on A, and still counted as stored.
        {
            std::lock_guard<std::mutex> guard(deviceB.facts->mutex);
            deviceB.facts->passId = 2;
        }
        devices->updateDevices();
        QCOMPARE(devices->data(devices->index(devices->findById(deviceB.id), 0), TSDevices::PassIdRole).toInt(), 2);
        QVERIFY(!s.passMan.isPassAvailable(deviceB.id, kBtc, QString()));
        s.passMan.requestPassword(deviceB.id, kBtc, QString());
        QCOMPARE(s.lastCancelCode(), TSInfo::BE_DontUse);
        QVERIFY(s.passMan.isPassAvailable(deviceA.id, kBtc, QString()));
        QVERIFY(s.passMan.isGlobalPassStored());
        {
            std::lock_guard<std::mutex> guard(deviceB.facts->mutex);
            deviceB.facts->passId = 1;
        }
        devices->updateDevices();
    }

    // A wallet's stored password serves while the wallet's row reports the
    // password id it was stored with; one record per wallet (a token shares
    // its chain's wallet), holding the newer bytes; the settings key and
    // value are the ones coreutils computes.
    void walletRecords()
    {
        Service s(*this);
        QVERIFY(s.ready());
        s.passMan.storePassword(deviceA.id, kEth, kEthAddress, QStringLiteral("pw-eth-1"), true);
        QTRY_COMPARE_WITH_TIMEOUT(s.stored.size(), 1, kWait);
        s.passMan.storePassword(deviceA.id, kZrx, kEthAddress, QStringLiteral("pw-eth-2"), true);
        QTRY_COMPARE_WITH_TIMEOUT(s.stored.size(), 2, kWait);
        QCOMPARE(s.stored.last().at(0).value<TSInfo::WalletTypeE>(), kZrx);

        const QStringList device = Coreutils(QStringLiteral("TS-pass-A"));
        const QStringList address = Coreutils(kEthAddress);
        QCOMPARE(device.size(), 2);
        QCOMPARE(address.size(), 2);
        QCOMPARE(device.at(1).size(), 44);
        QCOMPARE(settings->enumerateKeys(kRoot, true), QStringList{device.at(1)});
        const QString typeGroup = kRoot + QLatin1Char('.') + device.at(1) + QStringLiteral(".ETH");
        QCOMPARE(settings->enumerateKeys(typeGroup), QStringList{address.at(0)});
        QCOMPARE(settings->readSetting(typeGroup + QLatin1Char('.') + address.at(0)).toString(),
                 QStringLiteral("1;;") + QString::fromLatin1(ScriptedBiometrics::Seal("pw-eth-2").toHex()));

        QVERIFY(s.passMan.isPassAvailable(deviceA.id, kEth, kEthAddress));
        QVERIFY(s.passMan.isPassAvailable(deviceA.id, kCnd, kEthAddress));
        QCOMPARE(s.request(deviceA.id, kEth, kEthAddress), QStringLiteral("pw-eth-2"));

        // The wallet's password changed on the device: the record is stale.
        const int row = wallets->findAddress(kEth, kEthAddress);
        TSWalletsTestAccess::setPassId(*wallets, row, 2);
        QVERIFY(!s.passMan.isPassAvailable(deviceA.id, kEth, kEthAddress));
        const auto cancelledBefore = s.cancelled.size();
        s.passMan.requestPassword(deviceA.id, kEth, kEthAddress);
        QCOMPARE(s.cancelled.size(), cancelledBefore + 1);
        QCOMPARE(s.lastCancelCode(), TSInfo::BE_DontUse);
        // Stored again, it serves under the new id.
        s.passMan.storePassword(deviceA.id, kEth, kEthAddress, QStringLiteral("pw-eth-3"), true);
        QTRY_COMPARE_WITH_TIMEOUT(s.stored.size(), 3, kWait);
        QVERIFY(s.passMan.isPassAvailable(deviceA.id, kEth, kEthAddress));
        QCOMPARE(settings->readSetting(typeGroup + QLatin1Char('.') + address.at(0)).toString(),
                 QStringLiteral("2;;") + QString::fromLatin1(ScriptedBiometrics::Seal("pw-eth-3").toHex()));
        TSWalletsTestAccess::setPassId(*wallets, row, 1);

        // A later run reads the same records back.
        Service later(*this);
        QVERIFY(later.ready());
        QVERIFY(!later.passMan.isPassAvailable(deviceA.id, kEth, kEthAddress));
        TSWalletsTestAccess::setPassId(*wallets, row, 2);
        QVERIFY(later.passMan.isPassAvailable(deviceA.id, kEth, kEthAddress));
        QCOMPARE(later.request(deviceA.id, kEth, kEthAddress), QStringLiteral("pw-eth-3"));
        TSWalletsTestAccess::setPassId(*wallets, row, 1);

        QVERIFY(later.passMan.removeAllStoredPasswords());
        QVERIFY(!later.passMan.isPassAvailable(deviceA.id, kEth, kEthAddress));
        QVERIFY(settings->enumerateKeys(kRoot, true).isEmpty());
    }

    // With persist off the password serves for this run and nothing is
    // written.
    void persistFalseWritesNothing()
    {
        Service s(*this);
        QVERIFY(s.ready());
        s.passMan.storePassword(deviceA.id, kBtc, kBtcKeyHash, QStringLiteral("pw-session"), false);
        QTRY_COMPARE_WITH_TIMEOUT(s.stored.size(), 1, kWait);
        QVERIFY(!s.encryptor->calls.first().persist);
        QVERIFY(s.passMan.isPassAvailable(deviceA.id, kBtc, kBtcKeyHash));
        QCOMPARE(s.request(deviceA.id, kBtc, kBtcKeyHash), QStringLiteral("pw-session"));
        QVERIFY(settings->enumerateKeys(kRoot, true).isEmpty());
        QVERIFY(settings->enumerateKeys(kRoot, false).isEmpty());
    }

    // Groups whose names are no store key are removed at the first read;
    // values without two parts or with an unreadable id are skipped.
    void invalidStoredGroups()
    {
        const QStringList device = Coreutils(QStringLiteral("TS-pass-A"));
        const QStringList btc = Coreutils(kBtcKeyHash);
        const QString good = kRoot + QLatin1Char('.') + device.at(1) + QStringLiteral(".BTC.");
        const QString sealed = QString::fromLatin1(ScriptedBiometrics::Seal("pw-read").toHex());
        QVERIFY(settings->writeSetting(good + btc.at(0), QStringLiteral("1;;") + sealed));
        QVERIFY(settings->writeSetting(good + Coreutils(kBtcWitness).at(0), QStringLiteral("1")));
        QVERIFY(settings->writeSetting(good + Coreutils(kEthAddress).at(0), QStringLiteral("x;;") + sealed));
        // Lengths 3 and 43 (not multiples of 4), a character outside the
        // alphabet, and padding only.
        const QStringList bad = {QStringLiteral("abc"), device.at(1).left(43), QStringLiteral("ab*d"),
                                 QStringLiteral("====")};
        for (const QString& name : bad)
            QVERIFY(settings->writeSetting(kRoot + QLatin1Char('.') + name + QStringLiteral(".BTC.") + btc.at(0),
                                           QStringLiteral("1;;") + sealed));
        QCOMPARE(settings->enumerateKeys(kRoot, true).size(), 5);

        Service s(*this);
        QVERIFY(s.ready());
        QCOMPARE(settings->enumerateKeys(kRoot, true), QStringList{device.at(1)});
        QVERIFY(s.passMan.isPassAvailable(deviceA.id, kBtc, kBtcKeyHash));
        QCOMPARE(s.request(deviceA.id, kBtc, kBtcKeyHash), QStringLiteral("pw-read"));
        QVERIFY(!s.passMan.isPassAvailable(deviceA.id, kBtc, kBtcWitness));
        QVERIFY(!s.passMan.isPassAvailable(deviceA.id, kBtc, kEthAddress));
    }

    // The answer of a store is filed under the device the store was asked
    // for, even when another device became current before the encryptor
    // answered.
    void storeIsFiledUnderTheAskedDevice()
    {
        Service s(*this);
        QVERIFY(s.ready());
        s.encryptor->hold = true;
        s.passMan.storePassword(deviceA.id, kEth, kEthAddress, QStringLiteral("pw-asked"), true);
        QCOMPARE(s.encryptor->calls.size(), 1);
        makeCurrent(deviceB, kBchLegacy);
        s.encryptor->answer(0);
        QCOMPARE(s.stored.size(), 1);
        QCOMPARE(settings->enumerateKeys(kRoot, true), QStringList{storeKeyName(deviceA)});
        makeCurrent(deviceA, kBtcKeyHash);
        s.encryptor->hold = false;
        QVERIFY(s.passMan.isPassAvailable(deviceA.id, kEth, kEthAddress));
        QCOMPARE(s.request(deviceA.id, kEth, kEthAddress), QStringLiteral("pw-asked"));
    }

    // An encryptor answering from another thread reaches the service queued,
    // on the interface thread.
    void answersFromAnotherThread()
    {
        Service s(*this);
        QVERIFY(s.ready());
        s.encryptor->hold = true;
        QThread* seenOn = nullptr;
        connect(&s.passMan, &TSPassMan::passStored, &s.passMan, [&] { seenOn = QThread::currentThread(); },
                Qt::DirectConnection);
        s.passMan.storePassword(deviceA.id, kBtc, kBtcKeyHash, QStringLiteral("pw-thread"), true);
        QCOMPARE(s.encryptor->calls.size(), 1);
        std::thread reporter([&] { s.encryptor->answer(0); });
        reporter.join();
        QCOMPARE(s.stored.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(s.stored.size(), 1, kWait);
        QCOMPARE(seenOn, QThread::currentThread());
        QVERIFY(s.passMan.isPassAvailable(deviceA.id, kBtc, kBtcKeyHash));
    }

    // The password's bytes handed to the encryptor are wiped once the call
    // returns, and so is the plaintext the encryptor answers with once it
    // has been handed on; neither reaches the log.
    void passwordBytesAreWiped()
    {
        Service s(*this);
        QVERIFY(s.ready());
        s.encryptor->hold = true;
        s.passMan.storePassword(deviceA.id, kBtc, QString(), QStringLiteral("pw-wiped"), true);
        QCOMPARE(s.encryptor->calls.size(), 1);
        QCOMPARE(s.encryptor->calls.first().copy, QByteArray("pw-wiped"));
        QCOMPARE(s.encryptor->calls.first().handed.size(), 8);
        QVERIFY(ScriptedBiometrics::AllZero(s.encryptor->calls.first().handed));
        s.encryptor->answer(0);
        QCOMPARE(s.stored.size(), 1);

        s.passMan.requestPassword(deviceA.id, kBtc, QString());
        QCOMPARE(s.encryptor->calls.size(), 2);
        s.encryptor->answer(1);
        QCOMPARE(s.available.size(), 1);
        QCOMPARE(s.available.first().at(2).toString(), QStringLiteral("pw-wiped"));
        QCOMPARE(s.encryptor->answeredPlain.size(), 1);
        QCOMPARE(s.encryptor->answeredPlain.first().size(), 8);
        QVERIFY(ScriptedBiometrics::AllZero(s.encryptor->answeredPlain.first()));
    }
};

int main(int argc, char** argv) { return apptest::RunWithOwnSettings<TestTSPassMan>(argc, argv); }

#include "tst_tspassman.moc"
