// View-only copies against the real library with a simulated hardware
// device: the copy of the current device and what the library then keeps,
// the same file name used twice, the library's announcement of a new copy
// taken before and after the copy has its id, the device members of the
// device-data JSON (data/device_data.json, read by Python's json module as
// well) and their import, and copies and imports that the library refuses
// on the way.

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtConcurrent>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/models/TSDevices.h"
#include "app/models/tests/SimDeviceFacts.h"
#include "app/testing/DeviceSignalRelay.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"

using apptest::DeviceSignalRelay;
using apptest::LibraryEnvironment;
using apptest::SimDeviceFacts;

namespace {

// A wallet listing of the hardware: two network wallets and a token wallet,
// which no copy takes.
std::string Listing(bool withEthereum = true)
{
    const std::string bitcoin = R"({"type":"BitCoin1","address":"1BoatSLRHtKNngkdXEeobR76b53LETtpyT","passId":1,)"
                                R"("status":{"hidden":0,"secure":1,"backedUp":1},"userData":")"
                                + SimDeviceFacts::Base58("savings") + R"(","extraFields":{"account":"Сбережения"}})";
    const std::string ethereum = R"({"type":"Ethereum","address":"5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed","passId":1,)"
                                 R"("status":{"hidden":1,"secure":0,"backedUp":0},"userData":")"
                                 + SimDeviceFacts::Base58("daily") + R"(","extraFields":{}})";
    const std::string token = R"({"type":"E2Custom","address":"5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed","passId":1,)"
                              R"("status":{"hidden":0,"secure":0,"backedUp":0},"userData":")"
                              + SimDeviceFacts::Base58("USDT") + R"(","extraFields":{}})";
    return "[" + bitcoin + (withEthereum ? "," + ethereum : std::string()) + "," + token + "]";
}

// A wallet as a copy must hold it; the password number is the device's own.
QString Describe(const TSLib::libWalletDetailsS& w)
{
    return QStringLiteral("%1 %2 status %3 user %4 extra %5")
        .arg(uint32_t(w.type), 0, 16)
        .arg(w.address)
        .arg(w.status)
        .arg(QString::fromUtf8(w.userData))
        .arg(QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(w.extraFields)).toJson(QJsonDocument::Compact)));
}

QStringList NetworkWallets(TSLib& lib, uchar device)
{
    const auto list = lib.WalletsOfTypes(device, {TSInfo::WT_any_walletType});
    QStringList out;
    if (list.err != TSInfo::EC_NO_ERROR)
        return {QStringLiteral("status %1").arg(list.err, 0, 16)};
    for (const auto& w : list.wallets) {
        const auto type = static_cast<walletTypeE>(static_cast<uint32_t>(w.type));
        if (TSTools::ParentType(type) == type)
            out << Describe(w);
    }
    return out;
}

// The device that `after` lists and `before` did not; 0 when none.
uchar NewDevice(const QList<int>& before, const QList<int>& after)
{
    for (int id : after) {
        if (!before.contains(id))
            return uchar(id);
    }
    return 0;
}

QJsonObject Golden()
{
    QFile file(QStringLiteral("tests/data/device_data.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

}  // namespace

class TestTSDevicesViewOnly : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        lib = std::make_unique<TSLib>();
        relay = std::make_unique<DeviceSignalRelay>();
        QVERIFY(!Golden().isEmpty());

        facts->uniqueId = {'T', 'S', '-', '7', 'Q', '2', '-', '0', '0', '0', '4', '2'};
        facts->name = "Desk Tessaro";
        facts->walletList = Listing();
        hardware = LibraryEnvironment::plugDevice([this](sim::SimDevice& d) { SimDeviceFacts::Script(d, facts); },
                                                  &device);
        QVERIFY(hardware != 0);
    }

    void init()
    {
        {
            std::lock_guard<std::mutex> guard(facts->mutex);
            facts->walletList = Listing();
            facts->name = "Desk Tessaro";
        }
        devices = std::make_unique<TSDevices>(lib.get());
        tester = std::make_unique<QAbstractItemModelTester>(devices.get(),
                                                           QAbstractItemModelTester::FailureReportingMode::Fatal);
        connect(relay.get(), &DeviceSignalRelay::deviceSignal, devices.get(), &TSDevices::onDeviceSignal);
        devices->setWallets(&wallets);
        lib->setCurrentDevice(hardware);
    }

    // Removes every copy, waits until the model has seen the removals.
    void cleanup()
    {
        for (int id : lib->Devices()) {
            if (id != hardware)
                QCOMPARE(lib->RemoveViewOnlyDevice(uchar(id)), TSInfo::EC_NO_ERROR);
        }
        // The removals reach the model through the library's queued device
        // signals: on a loaded two-core machine that took over 5 s once.
        QTRY_COMPARE_WITH_TIMEOUT(devices->rowCount(), 1, 90000);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        tester.reset();
        devices.reset();
    }

    void cleanupTestCase()
    {
        relay.reset();
        lib.reset();
        LibraryEnvironment::stop();
    }

    // The copy of the current device holds its network wallets whole; a
    // second copy under the same file name keeps its id and takes the
    // wallets the hardware has then. The name reaches the row on the model's
    // own thread.
    void copyOfCurrentDevice()
    {
        const QStringList expected = NetworkWallets(*lib, hardware);
        QCOMPARE(expected.size(), 2);
        QueuedSpy created(devices.get(), &TSDevices::viewOnlyDeviceCreated);
        devices->createViewOnly(QStringLiteral("deviceSnapShot"), QStringLiteral("view only password"));
        QVERIFY(created.wait());
        QCOMPARE(created.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(created.at(0).at(1).toString(), QStringLiteral("deviceSnapShot"));
        const int copy = created.at(0).at(2).toInt();
        QVERIFY(copy > 0 && copy < 255 && copy != hardware);

        QTRY_VERIFY_WITH_TIMEOUT(devices->findById(uchar(copy)) >= 0, 90000);
        const QModelIndex row = devices->index(devices->findById(uchar(copy)), 0);
        QTRY_COMPARE_WITH_TIMEOUT(devices->data(row), QVariant(QStringLiteral("Desk Tessaro")), 90000);
        QCOMPARE(devices->data(row, TSDevices::ViewOnlyRole), QVariant(true));
        QCOMPARE(devices->data(row, TSDevices::DeviceIdRole),
                 devices->data(devices->index(devices->findById(hardware), 0), TSDevices::DeviceIdRole));
        QCOMPARE(devices->data(devices->index(devices->findById(hardware), 0), TSDevices::ViewOnlyIdRole),
                 QVariant(copy));
        QCOMPARE(NetworkWallets(*lib, uchar(copy)), expected);

        // Again under the same file name, the hardware having one network
        // wallet fewer.
        {
            std::lock_guard<std::mutex> guard(facts->mutex);
            facts->walletList = Listing(false);
            facts->name = "Desk Tessaro 2";
        }
        QList<QThread*> changeThreads;
        QList<QList<int>> changeRoles;
        QObject context;  // ends the connection with this test
        connect(devices.get(), &QAbstractItemModel::dataChanged, &context,
                [&](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                    changeThreads << QThread::currentThread();
                    changeRoles << roles;
                },
                Qt::DirectConnection);
        devices->setData(devices->index(devices->findById(hardware), 0), QStringLiteral("Desk Tessaro 2"));
        QTRY_COMPARE_WITH_TIMEOUT(devices->data(devices->index(devices->findById(hardware), 0)),
                     QVariant(QStringLiteral("Desk Tessaro 2")), 90000);
        devices->createViewOnly(QStringLiteral("deviceSnapShot"), QStringLiteral("second password"));
        QVERIFY(created.wait(2));
        QCOMPARE(created.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(created.at(1).at(2).toInt(), copy);
        QTRY_COMPARE_WITH_TIMEOUT(devices->data(row), QVariant(QStringLiteral("Desk Tessaro 2")), 90000);
        QCOMPARE(NetworkWallets(*lib, uchar(copy)), expected.mid(0, 1));
        QCOMPARE(changeRoles.size(), 2);
        QCOMPARE(changeRoles.last(), QList<int>{TSDevices::UserDataRole});
        for (QThread* thread : changeThreads)
            QCOMPARE(thread, QThread::currentThread());
    }

    // The library announces a new copy before the copy has its unique id.
    // Whether the interface thread takes that arrival first or only after
    // the job has ended, the copy is listed once, with the id, and the
    // hardware row links to it by the time the copy is reported.
    void arrivalAndIdInEitherOrder_data()
    {
        QTest::addColumn<bool>("arrivalFirst");
        QTest::newRow("arrival taken before the copy has its id") << true;
        QTest::newRow("arrival taken after the job") << false;
    }
    void arrivalAndIdInEitherOrder()
    {
        QFETCH(bool, arrivalFirst);
        QObject context;  // ends the connections with this test
        QSemaphore taken;
        QVariant idWhenTaken;
        // Queued after the model's own connection (init), so it runs once
        // the model has taken the arrival.
        connect(relay.get(), &DeviceSignalRelay::deviceSignal, &context,
                [&](callbackMsgE message, QByteArray parameters) {
                    if (message != CM_DeviceAdded)
                        return;
                    const uchar id = uchar(parameters.at(0));
                    idWhenTaken = devices->data(devices->index(devices->findById(id), 0), TSDevices::DeviceIdRole);
                    taken.release();
                },
                Qt::QueuedConnection);
        std::atomic<bool> held{false};
        if (arrivalFirst) {
            // On the library's thread, inside its announcement: the job goes
            // on only once the interface thread has taken the arrival.
            connect(relay.get(), &DeviceSignalRelay::deviceSignal, &context,
                    [&](callbackMsgE message, QByteArray) {
                        if (message == CM_DeviceAdded)
                            held = taken.tryAcquire(1, 20000);
                    },
                    Qt::DirectConnection);
        }
        QueuedSpy created(devices.get(), &TSDevices::viewOnlyDeviceCreated);
        QFuture<TSInfo::ErrorCodeE> job = devices->createViewOnly(
            QStringLiteral("eitherOrder"), QStringLiteral("pw"), TSDevices::devFullDetailsS());
        // The interface thread takes no event until the job has ended on its
        // pool thread (waitForFinished could run the job here instead).
        if (!arrivalFirst) {
            QDeadlineTimer deadline(20000);
            while (!job.isFinished() && !deadline.hasExpired())
                QThread::yieldCurrentThread();
        }
        QVERIFY(created.wait());
        QCOMPARE(job.result(), TSInfo::EC_NO_ERROR);
        QCOMPARE(held.load(), arrivalFirst);
        const QString hardwareId = devices->data(devices->index(devices->findById(hardware), 0),
                                                 TSDevices::DeviceIdRole).toString();
        QCOMPARE(idWhenTaken.toString(), arrivalFirst ? QString() : hardwareId);

        const int copy = created.at(0).at(2).toInt();
        QCOMPARE(devices->allIndexesOf("id", copy).size(), 1);
        QCOMPARE(devices->rowCount(), 2);
        const QModelIndex row = devices->index(devices->findById(uchar(copy)), 0);
        QCOMPARE(devices->data(row, TSDevices::ViewOnlyRole), QVariant(true));
        QCOMPARE(devices->data(row, TSDevices::DeviceIdRole).toString(), hardwareId);
        QCOMPARE(devices->data(row), QVariant(QStringLiteral("Desk Tessaro")));
        QCOMPARE(devices->data(devices->index(devices->findById(hardware), 0), TSDevices::ViewOnlyIdRole),
                 QVariant(copy));
    }

    // The device members of the export, as the committed file holds them:
    // "addresses" one string, extra fields in any script, no tokens.
    void deviceDataExport()
    {
        const QJsonObject data = devices->deviceData();
        QCOMPARE(QJsonDocument(data).toJson(), QJsonDocument(Golden()).toJson());
        QVERIFY(!data.contains(QStringLiteral("idHex")));

        // Without a wallet model, or without a current device: nothing.
        TSDevices bare(lib.get());
        QVERIFY(bare.deviceData().isEmpty());
        lib->setCurrentDevice(255);
        QVERIFY(devices->deviceData().isEmpty());
    }

    // An import of those members makes the same copy, and reports only
    // through its result.
    void deviceDataImport()
    {
        const QStringList expected = NetworkWallets(*lib, hardware);
        QueuedSpy created(devices.get(), &TSDevices::viewOnlyDeviceCreated);
        const QList<int> before = lib->Devices();
        QCOMPARE(Import(Golden(), QStringLiteral("imported")),
                 TSInfo::EC_NO_ERROR);
        const QList<int> after = lib->Devices();
        QCOMPARE(after.size(), before.size() + 1);
        const uchar copy = NewDevice(before, after);
        QCOMPARE(NetworkWallets(*lib, copy), expected);
        QByteArray uniqueId;
        QCOMPARE(lib->DeviceID(copy, &uniqueId), TSInfo::EC_NO_ERROR);
        QCOMPARE(uniqueId, QByteArray("TS-7Q2-00042"));
        QTRY_COMPARE_WITH_TIMEOUT(devices->dataFromRow(devices->findById(copy), "userData"), QVariant("Desk Tessaro"), 90000);

        // Extra fields written by hand in UTF-8 rather than escaped.
        QJsonObject raw = Golden();
        QJsonArray wallets = raw.value("walletData").toArray();
        QJsonObject first = wallets.at(0).toObject();
        first.insert("extraData", QStringLiteral(u"{\"account\":\"Сбережения\"}"));
        wallets.replace(0, first);
        raw.insert("walletData", wallets);
        const QList<int> beforeRaw = lib->Devices();
        QCOMPARE(Import(raw, QStringLiteral("importedRaw")), TSInfo::EC_NO_ERROR);
        QCOMPARE(NetworkWallets(*lib, NewDevice(beforeRaw, lib->Devices())), expected);

        QVERIFY(apptest::NoWorkerLeft(*lib));
        QCOMPARE(created.count(), 0);
    }

    // Imports that the library refuses on the way, and data without the
    // source's id: no device is left behind and nothing is announced.
    void refusedImports_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<TSInfo::ErrorCodeE>("status");
        const QJsonObject golden = Golden();
        QJsonObject notAnObject = golden;
        QJsonArray wallets = golden.value("walletData").toArray();
        QJsonObject second = wallets.at(1).toObject();
        second.insert("extraData", R"(["not an object"])");
        wallets.replace(1, second);
        notAnObject.insert("walletData", wallets);
        QTest::newRow("extra fields not an object") << notAnObject << TSInfo::EC_WRONG_PARAMETER_VALUE;
        QJsonObject noType = golden;
        wallets = golden.value("walletData").toArray();
        second = wallets.at(1).toObject();
        second.remove("type");
        wallets.replace(1, second);
        // Type -1, which the library has no currency for.
        noType.insert("walletData", wallets);
        QTest::newRow("a wallet without a type") << noType << TSInfo::EC_WRONG_PARAMETER_VALUE;
        QJsonObject noId = golden;
        noId.remove("id");
        QTest::newRow("no id") << noId << TSInfo::EC_WRONG_DATA;
        QJsonObject emptyId = golden;
        emptyId.insert("id", "");
        QTest::newRow("empty id") << emptyId << TSInfo::EC_WRONG_DATA;
        QJsonObject badHex = golden;
        badHex.remove("id");
        badHex.insert("idHex", "not hex");
        QTest::newRow("no id, idHex not hex") << badHex << TSInfo::EC_WRONG_DATA;
    }
    void refusedImports()
    {
        QFETCH(QJsonObject, json);
        QFETCH(TSInfo::ErrorCodeE, status);
        QueuedSpy created(devices.get(), &TSDevices::viewOnlyDeviceCreated);
        const QList<int> before = lib->Devices();
        QCOMPARE(Import(json, QStringLiteral("refused")), status);
        QCOMPARE(lib->Devices(), before);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QCOMPARE(devices->rowCount(), 1);
        QCOMPARE(created.count(), 0);
    }

    // A unique id that is not UTF-8 also travels as hex and comes back whole.
    void idThatIsNotUtf8()
    {
        const QByteArray odd = QByteArray::fromHex("fffe545380c0");
        {
            std::lock_guard<std::mutex> guard(facts->mutex);
            facts->uniqueId.assign(odd.begin(), odd.end());
        }
        devices->onDeviceSignal(CM_DevicesChanged, QByteArray());
        const QJsonObject data = devices->deviceData();
        QCOMPARE(data.value("idHex").toString(), QStringLiteral("fffe545380c0"));
        QCOMPARE(data.value("id").toString(), QString::fromUtf8(odd));
        const QList<int> before = lib->Devices();
        QCOMPARE(Import(data, QStringLiteral("oddId")), TSInfo::EC_NO_ERROR);
        const uchar copy = NewDevice(before, lib->Devices());
        QByteArray uniqueId;
        QCOMPARE(lib->DeviceID(copy, &uniqueId), TSInfo::EC_NO_ERROR);
        QCOMPARE(uniqueId.toHex(), odd.toHex());
        QTRY_COMPARE_WITH_TIMEOUT(devices->dataFromRow(devices->findById(hardware), "viewOnlyId"), QVariant(int(copy)), 90000);
        {
            std::lock_guard<std::mutex> guard(facts->mutex);
            facts->uniqueId = {'T', 'S', '-', '7', 'Q', '2', '-', '0', '0', '0', '4', '2'};
        }
    }

    // Copies that cannot be made: reported with -1, no device left.
    void refusedCopies()
    {
        QueuedSpy created(devices.get(), &TSDevices::viewOnlyDeviceCreated);
        const QList<int> before = lib->Devices();

        // The hardware lists one wallet twice: the second import is refused.
        {
            std::lock_guard<std::mutex> guard(facts->mutex);
            facts->walletList = Listing().substr(0, Listing().size() - 1) + "," + Listing().substr(1);
        }
        devices->createViewOnly(QStringLiteral("twice"), QStringLiteral("pw"));
        QVERIFY(created.wait());
        QCOMPARE(created.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_DF_NAME_ALREADY_EXISTS);
        QCOMPARE(created.at(0).at(1).toString(), QStringLiteral("twice"));
        QCOMPARE(created.at(0).at(2).toInt(), -1);
        QCOMPARE(lib->Devices(), before);

        // No current device: nothing to copy.
        lib->setCurrentDevice(255);
        devices->createViewOnly(QStringLiteral("nothing"), QStringLiteral("pw"));
        QVERIFY(created.wait(2));
        QCOMPARE(created.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_WRONG_DATA);
        QCOMPARE(created.at(1).at(2).toInt(), -1);
        QCOMPARE(lib->Devices(), before);
        QTRY_COMPARE_WITH_TIMEOUT(devices->rowCount(), 1, 90000);
    }

    // The model going while a copy is being made waits for the job, which
    // uses the model's rows to its end.
    void modelGoesWhileCopying()
    {
        auto model = std::make_unique<TSDevices>(lib.get());
        model->setWallets(&wallets);
        // The wallet list is answered once the device is told to.
        device->PushReply(0x07, sim::SimReply::Held(sim::SimReply::Ok(Listing())));
        const size_t asked = device->RequestsFor(0x07).size();
        QFuture<TSInfo::ErrorCodeE> job =
            model->createViewOnly(QStringLiteral("goneModel"), QStringLiteral("pw"), TSDevices::devFullDetailsS());
        QTRY_COMPARE_WITH_TIMEOUT(device->RequestsFor(0x07).size(), asked + 1, 90000);
        QVERIFY(!job.isFinished());
        std::thread release([this] { device->ReleasePending(); });
        model.reset();
        release.join();
        QVERIFY(job.isFinished());
        QCOMPARE(job.result(), TSInfo::EC_NO_ERROR);
    }

private:
    // deviceImport as the settings import calls it, on a thread of the
    // global pool; the interface thread goes on delivering events.
    TSInfo::ErrorCodeE Import(const QJsonObject& json, const QString& fileName)
    {
        QFuture<TSInfo::ErrorCodeE> job = QtConcurrent::run(
            [this, json, fileName] { return devices->deviceImport(json, fileName, QStringLiteral("pw")); });
        if (!QTest::qWaitFor([&] { return job.isFinished(); }, 20000))
            return TSInfo::EC_UNKNOWN;
        QCoreApplication::processEvents();
        return job.result();
    }

    std::unique_ptr<TSLib> lib;
    std::unique_ptr<DeviceSignalRelay> relay;
    std::unique_ptr<TSDevices> devices;
    std::unique_ptr<QAbstractItemModelTester> tester;
    QStandardItemModel wallets;
    std::shared_ptr<SimDeviceFacts> facts = std::make_shared<SimDeviceFacts>();
    std::shared_ptr<sim::SimDevice> device;
    uchar hardware = 0;
};

QTEST_MAIN(TestTSDevicesViewOnly)
#include "tst_tsdevices_viewonly.moc"
