// The view-only job on the global thread pool while the interface thread
// reads the device rows and writes them (the whole set read again, the
// address-type cache filled): the job reads the current device's row and
// fills the copy under the rows' lock, and the copy's name reaches its row
// on the interface thread. Built into the threaded set, so that it also runs
// under ThreadSanitizer.

#include <QAbstractItemModelTester>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/models/TSDevices.h"
#include "app/models/tests/SimDeviceFacts.h"
#include "app/testing/DeviceSignalRelay.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/PlantedRace.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"

using apptest::DeviceSignalRelay;
using apptest::LibraryEnvironment;
using apptest::SimDeviceFacts;

class TestTSDevicesViewOnlyThreads : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        lib = std::make_unique<TSLib>();
        relay = std::make_unique<DeviceSignalRelay>();
        facts->uniqueId = {'T', 'S', '-', 't', 'h', 'r', 'e', 'a', 'd', 's'};
        facts->name = "Threaded";
        facts->walletList =
            R"([{"type":"BitCoin1","address":"1BoatSLRHtKNngkdXEeobR76b53LETtpyT","passId":1,)"
            R"("status":{"hidden":0,"secure":1,"backedUp":1},"userData":"","extraFields":{"account":"a"}},)"
            R"({"type":"Ethereum","address":"5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed","passId":1,)"
            R"("status":{"hidden":1,"secure":0,"backedUp":0},"userData":"","extraFields":{}}])";
        hardware = LibraryEnvironment::plugDevice([this](sim::SimDevice& d) { SimDeviceFacts::Script(d, facts); },
                                                  &device);
        QVERIFY(hardware != 0);
    }

    void cleanupTestCase()
    {
        relay.reset();
        lib.reset();
        LibraryEnvironment::stop();
    }

    void jobWhileRowsAreRead()
    {
        TSDevices devices(lib.get());
        QAbstractItemModelTester tester(&devices, QAbstractItemModelTester::FailureReportingMode::Fatal);
        connect(relay.get(), &DeviceSignalRelay::deviceSignal, &devices, &TSDevices::onDeviceSignal);
        QStandardItemModel wallets;
        devices.setWallets(&wallets);
        lib->setCurrentDevice(hardware);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QueuedSpy created(&devices, &TSDevices::viewOnlyDeviceCreated);

        int copy = -1;
        int overlapping = 0;  // rounds in which the rows were read during the job
        for (int round = 1; round <= 4; ++round) {
            QFuture<TSInfo::ErrorCodeE> job =
                devices.createViewOnly(QStringLiteral("threads"), QStringLiteral("pw"), TSDevices::devFullDetailsS());
            int reads = 0;
            while (!job.isFinished()) {
                for (int row = 0; row < devices.rowCount(); ++row) {
                    const QModelIndex index = devices.index(row, 0);
                    for (int role = TSDevices::IdRole; role <= TSDevices::PassIdRole; ++role)
                        devices.data(index, role);
                }
                devices.findById(hardware);
                devices.knownWalletTypes(hardware);
                devices.deviceHash(hardware);
                // Rows rewritten while the job may be reading them.
                if (++reads % 8 == 0)
                    devices.updateDevices();
            }
            overlapping += reads > 0 ? 1 : 0;
            QCOMPARE(job.result(), TSInfo::EC_NO_ERROR);
            QVERIFY(created.wait(round));
            copy = created.at(round - 1).at(2).toInt();
            QTRY_COMPARE_WITH_TIMEOUT(devices.dataFromRow(devices.findById(uchar(copy)), "userData"),
                         QVariant(QStringLiteral("Threaded")), 90000);
        }
        QVERIFY(overlapping > 0);
        QCOMPARE(devices.dataFromRow(devices.findById(hardware), "viewOnlyId"), QVariant(copy));
        QCOMPARE(lib->RemoveViewOnlyDevice(uchar(copy)), TSInfo::EC_NO_ERROR);
        QCOMPARE(devices.findById(uchar(copy)), -1);
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }

    // The race every threaded test plays on request alone
    // (app/testing/PlantedRace.h).
    void plantedRace()
    {
        if (!apptest::PlantedRaceAsked())
            QSKIP("Played on request only");
        QVERIFY(apptest::RunPlantedRace());
    }

private:
    std::unique_ptr<TSLib> lib;
    std::unique_ptr<DeviceSignalRelay> relay;
    std::shared_ptr<SimDeviceFacts> facts = std::make_shared<SimDeviceFacts>();
    std::shared_ptr<sim::SimDevice> device;
    uchar hardware = 0;
};

QTEST_MAIN(TestTSDevicesViewOnlyThreads)
#include "tst_tsdevices_viewonly_threads.moc"
