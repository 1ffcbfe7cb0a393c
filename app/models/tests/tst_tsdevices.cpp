// The device list against the real library with simulated devices: rows as
// devices come and go (the notices relayed from the library's notifier
// thread), the current device's removal, the whole set read again, a locked
// device and its PIN, renaming, the caches of wallet and address types, the
// identity numbers and hash, and the links between hardware rows and their
// view-only copies. A model tester watches every change.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/core/tests/SimWalletDevice.h"
#include "app/models/TSDevices.h"
#include "app/models/tests/SimDeviceFacts.h"
#include "app/testing/DeviceSignalRelay.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"

using apptest::DeviceSignalRelay;
using apptest::LibraryEnvironment;
using apptest::SimDeviceFacts;
using AddressTypes = QList<TSInfo::AddressTypeE>;

namespace {

// Arrivals and removals are found by the library's re-scan, once a second.
constexpr int kNoticeWait = 90000;

const std::string kUniqueId = "TS-7Q2-00042";
// python3 -c "import hashlib;print(hashlib.sha256(b'TS-7Q2-00042').hexdigest())"
const QByteArray kUniqueIdHash = QByteArray::fromHex("4722d56756b6f1d1781e43c6718e7455c798ee6444336f8cd19eb21d50e298c3");

struct Plugged {
    std::shared_ptr<SimDeviceFacts> facts = std::make_shared<SimDeviceFacts>();
    std::shared_ptr<sim::SimDevice> device;
    uchar id = 0;
};

Plugged Plug(const std::string& uniqueId, const std::string& name, bool locked = false)
{
    Plugged plugged;
    plugged.facts->uniqueId.assign(uniqueId.begin(), uniqueId.end());
    plugged.facts->name = name;
    plugged.facts->locked = locked;
    plugged.id = LibraryEnvironment::plugDevice(
        [&](sim::SimDevice& d) { SimDeviceFacts::Script(d, plugged.facts); }, &plugged.device);
    return plugged;
}

QVariant Value(const TSDevices& devices, uchar id, int role)
{
    return devices.data(devices.index(devices.findById(id), 0), role);
}

}  // namespace

class TestTSDevices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        lib = std::make_unique<TSLib>();
        relay = std::make_unique<DeviceSignalRelay>();
    }

    void cleanup()
    {
        for (const auto& device : sim::SimDevices::All())
            device->Unplug();
        QTRY_VERIFY_WITH_TIMEOUT(lib->Devices().isEmpty(), kNoticeWait);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        lib->setCurrentDevice(255);
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }

    void cleanupTestCase()
    {
        relay.reset();
        lib.reset();
        LibraryEnvironment::stop();
    }

    // A device's row as it arrives, and its removal while it is current.
    void arrivalAndRemoval()
    {
        TSDevices devices(lib.get());
        QAbstractItemModelTester tester(&devices, QAbstractItemModelTester::FailureReportingMode::Fatal);
        connect(relay.get(), &DeviceSignalRelay::deviceSignal, &devices, &TSDevices::onDeviceSignal);
        QCOMPARE(devices.rowCount(), 0);
        QSignalSpy changes(&devices, &TSDevices::deviceConnectionChange);

        const Plugged one = Plug(kUniqueId, "Desk Tessaro");
        QVERIFY(one.id != 0);
        QTRY_COMPARE_WITH_TIMEOUT(devices.rowCount(), 1, kNoticeWait);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).value<TSInfo::DeviceConnectionChangeE>(), TSInfo::DCC_Added);
        QCOMPARE(changes.at(0).at(1).value<uchar>(), one.id);

        const QModelIndex row = devices.index(0, 0);
        QCOMPARE(devices.data(row, TSDevices::IdRole), QVariant(int(one.id)));
        QCOMPARE(devices.data(row), QVariant(QStringLiteral("Desk Tessaro")));
        QCOMPARE(devices.data(row, Qt::EditRole), QVariant(QStringLiteral("Desk Tessaro")));
        QCOMPARE(devices.dataFromRow(0, "userData"), QVariant(QStringLiteral("Desk Tessaro")));
        const QVariantMap version = devices.data(row, TSDevices::VersionRole).toMap();
        QCOMPARE(version.keys(), (QStringList{"date", "major", "minor", "protoMajor", "protoMinor", "revision"}));
        QCOMPARE(version.value("major"), QVariant(3));
        QCOMPARE(version.value("date"), QVariant(QDate(2024, 5, 17)));
        QCOMPARE(devices.data(row, TSDevices::AvailableSpaceRole).toMap().value("available"),
                 QVariant(qint64(786432)));
        QCOMPARE(devices.data(row, TSDevices::LockedRole), QVariant(false));
        QCOMPARE(devices.data(row, TSDevices::DeviceIdRole),
                 QVariant(QString::fromLatin1(QByteArray::fromStdString(kUniqueId).toHex())));
        QCOMPARE(devices.data(row, TSDevices::ExchangeSignatureTypesRole),
                 QVariant(QStringList{"URL_REF1", "CHANGE01"}));
        QCOMPARE(devices.data(row, TSDevices::ViewOnlyRole), QVariant(false));
        QCOMPARE(devices.data(row, TSDevices::ViewOnlyIdRole), QVariant(-1));
        QCOMPARE(devices.data(row, TSDevices::PassIdRole), QVariant(1));
        QCOMPARE(devices.numRoles(), QList<int>{257});
        QCOMPARE(devices.exchangeSignatureTypes(one.id),
                 (std::set<TSInfo::ExchangeSigTypeE>{TSInfo::EST_changelly, TSInfo::EST_refLink1}));
        QVERIFY(devices.exchangeSignatureTypes(200).empty());
        // The wallet types arrive after the row.
        QTRY_COMPARE_WITH_TIMEOUT(devices.knownWalletTypes(one.id),
                     (QList<TSInfo::WalletTypeE>{TSInfo::WT_bitCoin, TSInfo::WT_ethereum}), 90000);

        // The stored passwords' name: SHA-256 of the unique id.
        QCOMPARE(devices.deviceHash(one.id), kUniqueIdHash);
        QVERIFY(devices.deviceHash(200).isEmpty());

        // Its removal while current: currentRemoved before the row goes, the
        // current device still set until the lock is released.
        devices.selectDevice(one.id);
        QStringList order;
        connect(&devices, &TSDevices::currentRemoved, this, [&] {
            order << QStringLiteral("currentRemoved rows %1 current %2").arg(devices.rowCount()).arg(lib->currentDevice());
        });
        connect(&devices, &QAbstractItemModel::rowsRemoved, this, [&] {
            order << QStringLiteral("rowsRemoved rows %1 current %2").arg(devices.rowCount()).arg(lib->currentDevice());
        });
        connect(&devices, &TSDevices::deviceConnectionChange, this, [&](TSInfo::DeviceConnectionChangeE change) {
            order << QStringLiteral("change %1 current %2").arg(change).arg(lib->currentDevice());
        });
        one.device->Unplug();
        QTRY_COMPARE_WITH_TIMEOUT(devices.rowCount(), 0, kNoticeWait);
        QCOMPARE(order, (QStringList{QStringLiteral("currentRemoved rows 1 current %1").arg(one.id),
                                     QStringLiteral("rowsRemoved rows 0 current %1").arg(one.id),
                                     QStringLiteral("change 1 current 255")}));
        QCOMPARE(changes.last().at(1).value<uchar>(), one.id);

        // A notice for an id without a row that is current: nothing removed,
        // the current device reset all the same.
        devices.selectDevice(77);
        devices.onDeviceSignal(CM_DeviceRemoved, QByteArray(1, char(77)));
        QCOMPARE(lib->currentDevice(), uchar(255));
        QCOMPARE(changes.last().at(1).value<uchar>(), uchar(77));
        devices.selectDevice(-1);
        QCOMPARE(lib->currentDevice(), uchar(255));
    }

    // A notice for a listed id, as when the whole set was read while the
    // notice was on its way (at start): the device keeps its one row, read
    // again with the types it had collected, and the arrival is reported.
    void repeatedArrival()
    {
        const Plugged one = Plug(kUniqueId, "One");
        QVERIFY(one.id != 0);
        TSDevices devices(lib.get());
        QAbstractItemModelTester tester(&devices, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QCOMPARE(devices.rowCount(), 1);
        const QList<TSInfo::WalletTypeE> types{TSInfo::WT_bitCoin, TSInfo::WT_ethereum};
        QTRY_COMPARE_WITH_TIMEOUT(devices.knownWalletTypes(one.id), types, 90000);
        {
            std::lock_guard<std::mutex> guard(one.facts->mutex);
            one.facts->name = "One renamed";
        }
        QSignalSpy inserted(&devices, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&devices, &QAbstractItemModel::dataChanged);
        QSignalSpy changes(&devices, &TSDevices::deviceConnectionChange);

        devices.onDeviceSignal(CM_DeviceAdded, QByteArray(1, char(one.id)));
        QCOMPARE(devices.rowCount(), 1);
        QCOMPARE(devices.allIndexesOf("id", int(one.id)), QList<int>{0});
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>());
        QCOMPARE(Value(devices, one.id, Qt::DisplayRole), QVariant(QStringLiteral("One renamed")));
        QCOMPARE(devices.knownWalletTypes(one.id), types);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).value<TSInfo::DeviceConnectionChangeE>(), TSInfo::DCC_Added);
    }

    // The whole set read again (message 2): the rows follow the library with
    // removals and insertions announced around the change, and every role of
    // every row is announced as changed.
    void wholeSetReadAgain()
    {
        const Plugged one = Plug(kUniqueId, "One");
        QVERIFY(one.id != 0);
        TSDevices devices(lib.get());
        QAbstractItemModelTester tester(&devices, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QCOMPARE(devices.rowCount(), 1);
        // The notices are not passed on here: only message 2 brings the
        // model up to date.
        const Plugged two = Plug("TS-second", "Two");
        const Plugged three = Plug("TS-third", "Three");
        QVERIFY(two.id != 0 && three.id != 0);

        QStringList seen;
        const auto note = [&](const QString& what, int first, int last) {
            seen << QStringLiteral("%1 %2-%3 with %4 rows").arg(what).arg(first).arg(last).arg(devices.rowCount());
        };
        connect(&devices, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [&](const QModelIndex&, int first, int last) { note("insert", first, last); });
        connect(&devices, &QAbstractItemModel::rowsInserted, this,
                [&](const QModelIndex&, int first, int last) { note("inserted", first, last); });
        connect(&devices, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [&](const QModelIndex&, int first, int last) { note("remove", first, last); });
        connect(&devices, &QAbstractItemModel::rowsRemoved, this,
                [&](const QModelIndex&, int first, int last) { note("removed", first, last); });
        connect(&devices, &QAbstractItemModel::dataChanged, this,
                [&](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                    seen << QStringLiteral("changed %1-%2 roles %3").arg(from.row()).arg(to.row()).arg(roles.size());
                });
        QSignalSpy refresh(&devices, &TSDevices::refreshNeeded);
        QSignalSpy changes(&devices, &TSDevices::deviceConnectionChange);

        devices.onDeviceSignal(CM_DevicesChanged, QByteArray());
        QCOMPARE(devices.rowCount(), 3);
        QCOMPARE(seen, (QStringList{"insert 1-2 with 1 rows", "inserted 1-2 with 3 rows", "changed 0-2 roles 0"}));
        QCOMPARE(Value(devices, three.id, Qt::DisplayRole), QVariant(QStringLiteral("Three")));
        QCOMPARE(refresh.count(), 1);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).value<TSInfo::DeviceConnectionChangeE>(), TSInfo::DCC_Changed);
        QCOMPARE(changes.at(0).at(1).value<uchar>(), uchar(255));

        // The same devices again: still every role of every row, and each
        // keeps the types it collected while it is asked them again (a
        // device chosen meanwhile found none and showed no currency).
        const QList<TSInfo::WalletTypeE> types{TSInfo::WT_bitCoin, TSInfo::WT_ethereum};
        QTRY_COMPARE_WITH_TIMEOUT(devices.knownWalletTypes(one.id), types, kNoticeWait);
        seen.clear();
        devices.onDeviceSignal(CM_DevicesChanged, QByteArray());
        QCOMPARE(seen, QStringList{"changed 0-2 roles 0"});
        QCOMPARE(devices.knownWalletTypes(one.id), types);

        two.device->Unplug();
        three.device->Unplug();
        QTRY_COMPARE_WITH_TIMEOUT(lib->Devices().size(), 1, kNoticeWait);
        seen.clear();
        devices.onDeviceSignal(CM_DevicesChanged, QByteArray());
        QCOMPARE(seen, (QStringList{"remove 1-2 with 3 rows", "removed 1-2 with 1 rows", "changed 0-0 roles 0"}));
        QCOMPARE(devices.findById(one.id), 0);

        // Nothing at all: every row removed, nothing changed.
        one.device->Unplug();
        QTRY_VERIFY_WITH_TIMEOUT(lib->Devices().isEmpty(), kNoticeWait);
        seen.clear();
        devices.onDeviceSignal(CM_DevicesChanged, QByteArray());
        QCOMPARE(seen, (QStringList{"remove 0-0 with 1 rows", "removed 0-0 with 0 rows"}));
        // Other messages are not for this model.
        devices.onDeviceSignal(CM_LogMessage, QByteArray());
        QCOMPARE(refresh.count(), 4);
    }

    // A locked device reads as locked until its PIN is entered; the row is
    // then read again and keeps the wallet and address types it had.
    void lockedDeviceAndPin()
    {
        const Plugged one = Plug(kUniqueId, "Locked one", true);
        QVERIFY(one.id != 0);
        TSDevices devices(lib.get());
        QAbstractItemModelTester tester(&devices, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QCOMPARE(Value(devices, one.id, TSDevices::LockedRole), QVariant(true));
        QCOMPARE(Value(devices, one.id, Qt::DisplayRole), QVariant(QString()));
        // The id query failed: no id, and no hash to share with other such
        // devices.
        QCOMPARE(Value(devices, one.id, TSDevices::DeviceIdRole), QVariant(QString()));
        QVERIFY(devices.deviceHash(one.id).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(devices.knownWalletTypes(one.id).size(), 2, 90000);
        // Both address-type answers are in the cache.
        QTRY_VERIFY_WITH_TIMEOUT(apptest::NoWorkerLeft(*lib, 100), 90000);
        const size_t asked = one.device->RequestsFor(0x12).size();
        QCOMPARE(asked, size_t(2));

        QueuedSpy entered(&devices, &TSDevices::globalPinEntered);
        devices.enterGlobalPin(one.id, QStringLiteral("1234"));
        QVERIFY(entered.wait());
        QCOMPARE(entered.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(Value(devices, one.id, TSDevices::LockedRole), QVariant(false));
        QCOMPARE(Value(devices, one.id, Qt::DisplayRole), QVariant(QStringLiteral("Locked one")));
        QCOMPARE(devices.deviceHash(one.id), kUniqueIdHash);
        QCOMPARE(devices.knownWalletTypes(one.id),
                 (QList<TSInfo::WalletTypeE>{TSInfo::WT_bitCoin, TSInfo::WT_ethereum}));
        QCOMPARE(devices.knownAddressTypes(one.id, TSInfo::WT_bitCoin),
                 (AddressTypes{TSInfo::AT_PKH, TSInfo::AT_PSH, TSInfo::AT_P2WPKH}));
        QCOMPARE(one.device->RequestsFor(0x12).size(), asked);
    }

    // A new global password gives the row the device's new password number
    // (without an announcement); seed and forgotten PIN are passed on.
    void globalPasswordAndSeed()
    {
        const Plugged one = Plug(kUniqueId, "One");
        QVERIFY(one.id != 0);
        TSDevices devices(lib.get());
        QAbstractItemModelTester tester(&devices, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QCOMPARE(Value(devices, one.id, TSDevices::PassIdRole), QVariant(1));
        QSignalSpy changed(&devices, &QAbstractItemModel::dataChanged);

        devices.changeGlobalPin(one.id, QStringLiteral("old"), QStringLiteral("new"));
        QTRY_COMPARE_WITH_TIMEOUT(Value(devices, one.id, TSDevices::PassIdRole), QVariant(2), 90000);
        QCOMPARE(apptest::Member(apptest::LastRequest(*one.device, 0x0A), "wallet"), std::string(""));
        QCOMPARE(changed.count(), 0);

        QueuedSpy reset(&devices, &TSDevices::rNGSeedReset);
        devices.resetRNGSeed(one.id);
        QVERIFY(reset.wait());
        QCOMPARE(reset.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(reset.at(0).at(1).value<uchar>(), one.id);
        QCOMPARE(one.device->RequestsFor(0x53).size(), size_t(1));

        QueuedSpy forgotten(&devices, &TSDevices::globalPinForgotten);
        devices.forgetGlobalPin(one.id);
        QVERIFY(forgotten.wait());
        QCOMPARE(forgotten.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(forgotten.at(0).at(1).value<uchar>(), one.id);

        // A failed PIN entry changes no row and is still reported.
        one.device->SetReply(0x51, sim::SimReply::Status(0x6982));
        QueuedSpy entered(&devices, &TSDevices::globalPinEntered);
        devices.enterGlobalPin(one.id, QStringLiteral("wrong"));
        QVERIFY(entered.wait());
        QCOMPARE(entered.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_SECURITY_CONDITION_NOT_SATISFIED);
        QCOMPARE(Value(devices, one.id, TSDevices::LockedRole), QVariant(false));
        QCOMPARE(changed.count(), 0);
    }

    // Renaming: a new name goes to the device and reaches the row when the
    // device took it; the same name answers at once without the device.
    void rename()
    {
        const Plugged one = Plug(kUniqueId, "Old name");
        QVERIFY(one.id != 0);
        TSDevices devices(lib.get());
        QAbstractItemModelTester tester(&devices, QAbstractItemModelTester::FailureReportingMode::Fatal);
        const QModelIndex row = devices.index(0, 0);
        QSignalSpy set(&devices, &TSDevices::deviceUserDataSet);
        QSignalSpy changed(&devices, &QAbstractItemModel::dataChanged);

        QVERIFY(devices.setData(row, QStringLiteral("Old name")));
        QCOMPARE(set.count(), 1);
        QCOMPARE(set.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(set.at(0).at(1).value<uchar>(), one.id);
        QCOMPARE(set.at(0).at(2).value<TSInfo::WalletTypeE>(), TSInfo::WalletTypeE(-1));
        QCOMPARE(set.at(0).at(4).toByteArray(), QByteArray("Old name"));
        QVERIFY(one.device->RequestsFor(0x0C).empty());

        const QString name = QStringLiteral(u"Schreibtisch — Ürün");
        QVERIFY(devices.setData(row, name, TSDevices::UserDataRole));
        QCOMPARE(set.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(set.count(), 2, 90000);
        QCOMPARE(set.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(set.at(1).at(4).toByteArray(), name.toUtf8());
        QCOMPARE(devices.data(row), QVariant(name));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{TSDevices::UserDataRole});
        std::lock_guard<std::mutex> guard(one.facts->mutex);
        QCOMPARE(QString::fromStdString(one.facts->name), name);

        // Other roles and rows are not names.
        QVERIFY(!devices.setData(row, QStringLiteral("x"), TSDevices::VersionRole));
        QVERIFY(!devices.setData(devices.index(3, 0), QStringLiteral("x")));
        QVERIFY(!devices.setData(QModelIndex(), QStringLiteral("x")));
    }

    // Address types: a user-defined EVM network reads Ethereum's, a cached
    // list is not asked again, an empty one is.
    void addressTypeCache()
    {
        const Plugged one = Plug(kUniqueId, "One");
        QVERIFY(one.id != 0);
        TSDevices devices(lib.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices.knownWalletTypes(one.id).size(), 2, 90000);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        one.device->ClearRequests();
        {
            std::lock_guard<std::mutex> guard(one.facts->mutex);
            one.facts->addressTypes = R"(["PubKeyHa"])";
        }
        const auto custom = static_cast<TSInfo::WalletTypeE>(0x1020000);
        // Ethereum's types came with the wallet types: from the cache.
        const AddressTypes ethereum = devices.knownAddressTypes(one.id, TSInfo::WT_ethereum);
        QVERIFY(!ethereum.isEmpty());
        QCOMPARE(devices.knownAddressTypes(one.id, custom), ethereum);
        QVERIFY(one.device->RequestsFor(0x12).empty());

        // Not cached: read once, then from the cache.
        QCOMPARE(devices.knownAddressTypes(one.id, TSInfo::WT_liteCoin), AddressTypes{TSInfo::AT_PKH});
        QCOMPARE(devices.knownAddressTypes(one.id, TSInfo::WT_liteCoin), AddressTypes{TSInfo::AT_PKH});
        QCOMPARE(one.device->RequestsFor(0x12).size(), size_t(1));

        // An empty answer is asked again every time.
        {
            std::lock_guard<std::mutex> guard(one.facts->mutex);
            one.facts->addressTypes = "[]";
        }
        const auto dash = TSInfo::WT_dash;
        QVERIFY(devices.knownAddressTypes(one.id, dash).isEmpty());
        QVERIFY(devices.knownAddressTypes(one.id, dash).isEmpty());
        QCOMPARE(one.device->RequestsFor(0x12).size(), size_t(3));
        QVERIFY(devices.knownAddressTypes(200, dash).isEmpty());
        QCOMPARE(one.device->RequestsFor(0x12).size(), size_t(3));
    }

    // The first four bytes of the unique id, little-endian; -1 is read as
    // 0, a failed query as -1.
    void deviceIdNumber_data()
    {
        QTest::addColumn<QByteArray>("uniqueId");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<int>("number");
        QTest::newRow("ascii") << QByteArray::fromStdString(kUniqueId) << false << 925717332;
        QTest::newRow("all bits set") << QByteArray::fromHex("ffffffff01") << false << 0;
        QTest::newRow("negative") << QByteArray::fromHex("feffffff01") << false << -2;
        QTest::newRow("query refused") << QByteArray("TS") << true << -1;
    }
    void deviceIdNumber()
    {
        QFETCH(QByteArray, uniqueId);
        QFETCH(bool, fails);
        QFETCH(int, number);
        Plugged one = Plug(uniqueId.toStdString(), "One");
        QVERIFY(one.id != 0);
        {
            std::lock_guard<std::mutex> guard(one.facts->mutex);
            one.facts->idFails = fails;
        }
        TSDevices devices(lib.get());
        QCOMPARE(devices.deviceID(one.id), number);
        QCOMPARE(devices.deviceHash(one.id).isEmpty(), fails);
        // Asked on a worker, the same number.
        QueuedSpy answered(&devices, &TSDevices::deviceIDAnswered);
        devices.askDeviceID(one.id);
        QVERIFY(answered.wait());
        QCOMPARE(answered.at(0).at(0).value<uchar>(), one.id);
        QCOMPARE(answered.at(0).at(1).toInt(), number);
    }

    // The device takes the PIN and is pulled out before its answer is
    // handled: the answer unlocks nothing, and the row keeps what the
    // device said while it was there.
    void pinAnsweredByGoneDevice()
    {
        const Plugged one = Plug(kUniqueId, "Locked one", true);
        QVERIFY(one.id != 0);
        TSDevices devices(lib.get());
        QAbstractItemModelTester tester(&devices, QAbstractItemModelTester::FailureReportingMode::Fatal);
        const QVariant version = Value(devices, one.id, TSDevices::VersionRole);
        QVERIFY(!version.toMap().isEmpty());
        sim::SimFault gone;
        gone.kind = sim::SimFaultKind::UnplugMidReply;
        gone.ins = 0x51;
        gone.count = 1 << 20;
        one.device->InjectFault(gone);
        QueuedSpy entered(&devices, &TSDevices::globalPinEntered);
        devices.enterGlobalPin(one.id, QStringLiteral("1234"));
        QVERIFY(entered.wait());
        QVERIFY(one.device->RequestsFor(0x51).size() == 1);
        QVERIFY(entered.at(0).at(0).value<TSInfo::ErrorCodeE>() != TSInfo::EC_NO_ERROR);
        QCOMPARE(entered.at(0).at(1).value<uchar>(), one.id);
        QCOMPARE(Value(devices, one.id, TSDevices::VersionRole), version);
        QCOMPARE(Value(devices, one.id, TSDevices::LockedRole), QVariant(true));
    }

    // Removal clears the links that point to the removed device: a hardware
    // row loses its copy's id when the copy goes, whatever the current
    // device, and a view-only row keeps its own id.
    void copyLinks()
    {
        const Plugged hardware = Plug(kUniqueId, "Hardware");
        const Plugged other = Plug("TS-other", "Other");
        QVERIFY(hardware.id != 0 && other.id != 0);
        TSDevices devices(lib.get());
        QAbstractItemModelTester tester(&devices, QAbstractItemModelTester::FailureReportingMode::Fatal);
        connect(relay.get(), &DeviceSignalRelay::deviceSignal, &devices, &TSDevices::onDeviceSignal);
        devices.setWallets(&wallets);

        lib->setCurrentDevice(hardware.id);
        QueuedSpy created(&devices, &TSDevices::viewOnlyDeviceCreated);
        devices.createViewOnly(QStringLiteral("linkCopy"), QStringLiteral("copy password"));
        QVERIFY(created.wait());
        const int copy = created.at(0).at(2).toInt();
        QCOMPARE(created.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QTRY_VERIFY_WITH_TIMEOUT(devices.findById(copy) >= 0, 90000);
        QCOMPARE(Value(devices, copy, TSDevices::ViewOnlyRole), QVariant(true));
        QCOMPARE(Value(devices, copy, TSDevices::ViewOnlyIdRole), QVariant(copy));
        QCOMPARE(Value(devices, hardware.id, TSDevices::ViewOnlyIdRole), QVariant(copy));
        QCOMPARE(Value(devices, other.id, TSDevices::ViewOnlyIdRole), QVariant(-1));

        // Another device goes while the copy is current.
        lib->setCurrentDevice(uchar(copy));
        other.device->Unplug();
        QTRY_COMPARE_WITH_TIMEOUT(devices.findById(other.id), -1, kNoticeWait);
        QCOMPARE(Value(devices, copy, TSDevices::ViewOnlyIdRole), QVariant(copy));
        QCOMPARE(Value(devices, hardware.id, TSDevices::ViewOnlyIdRole), QVariant(copy));

        // The copy goes while the hardware is current.
        lib->setCurrentDevice(hardware.id);
        QSignalSpy changed(&devices, &QAbstractItemModel::dataChanged);
        QCOMPARE(devices.removeViewOnly(uchar(copy)), TSInfo::EC_NO_ERROR);
        QTRY_COMPARE_WITH_TIMEOUT(devices.findById(uchar(copy)), -1, 90000);
        QCOMPARE(Value(devices, hardware.id, TSDevices::ViewOnlyIdRole), QVariant(-1));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), devices.findById(hardware.id));
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{TSDevices::ViewOnlyIdRole});
        QCOMPARE(lib->currentDevice(), hardware.id);
    }

private:
    std::unique_ptr<TSLib> lib;
    std::unique_ptr<DeviceSignalRelay> relay;
    // Only its presence counts for the copies.
    QStandardItemModel wallets;
};

QTEST_MAIN(TestTSDevices)
#include "tst_tsdevices.moc"
