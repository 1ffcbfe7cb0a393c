// The gateway against the real library, with simulated devices: the wallet
// types of a hardware device and of a view-only copy arrive as signals on the
// interface thread, with the device's own refusals passed on unchanged, and
// a device action can be abandoned from the interface thread.

#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "devicelib/api/tarvolib.h"
#include "devicelib/device/simulator/SimDevice.h"

using apptest::LibraryEnvironment;
using sim::SimReply;

namespace {

using Types = QList<TSInfo::WalletTypeE>;

// Answers the worker's result for `device`: status and list.
std::pair<TSInfo::ErrorCodeE, Types> WalletTypesOf(TSLib& lib, uchar device)
{
    QueuedSpy filled(&lib, &TSLib::walletTypesFilled);
    lib.WalletTypes(device);
    if (!filled.wait())
        return {TSInfo::EC_UNKNOWN, {}};
    if (filled.threads.first() != QThread::currentThread())
        return {TSInfo::EC_UNKNOWN, {}};
    const auto& args = filled.at(0);
    if (args.at(1).value<uchar>() != device)
        return {TSInfo::EC_UNKNOWN, {}};
    return {args.at(0).value<TSInfo::ErrorCodeE>(), args.at(2).value<Types>()};
}

}  // namespace

class TestTSLib : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        lib = std::make_unique<TSLib>();
    }

    void cleanupTestCase()
    {
        lib.reset();
        LibraryEnvironment::stop();
    }

    void hardwareDevice()
    {
        const uint8_t id = LibraryEnvironment::plugDevice([](sim::SimDevice& d) {
            d.SetReply(0x05, SimReply::Ok(R"({"walletTypes":["BitCoin1","Ethereum","LiteCoi1"]})"));
        });
        QVERIFY(id != 0);
        uint8_t ids[16] = {};
        uint8_t count = sizeof ids;
        QCOMPARE(tl_Devices(ids, &count), uint16_t(EC_NO_ERROR));
        QVERIFY(std::find(ids, ids + count, id) != ids + count);

        const auto [status, types] = WalletTypesOf(*lib, id);
        QCOMPARE(status, TSInfo::EC_NO_ERROR);
        QCOMPARE(types, (Types{TSInfo::WT_bitCoin, TSInfo::WT_ethereum, TSInfo::WT_liteCoin}));
    }

    // The device's answers pass through the gateway as it gave them.
    void deviceAnswers_data()
    {
        QTest::addColumn<int>("deviceStatus");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("count");
        QTest::newRow("no wallets") << 0x9000 << R"({"walletTypes":[]})" << 0x9000 << 0;
        QTest::newRow("locked") << 0x6982 << "" << 0x6982 << 0;
        QTest::newRow("a status the program has no name for") << 0x6F42 << "" << 0x6F42 << 0;
    }
    void deviceAnswers()
    {
        QFETCH(int, deviceStatus);
        QFETCH(QString, reply);
        QFETCH(int, status);
        QFETCH(int, count);
        const uint8_t id = LibraryEnvironment::plugDevice([&](sim::SimDevice& d) {
            d.SetReply(0x05, deviceStatus == 0x9000 ? SimReply::Ok(reply.toStdString())
                                                    : SimReply::Status(uint16_t(deviceStatus)));
        });
        QVERIFY(id != 0);
        const auto [answer, types] = WalletTypesOf(*lib, id);
        QCOMPARE(int(answer), status);
        QCOMPARE(types.size(), count);
    }

    void unknownDevice()
    {
        const auto [status, types] = WalletTypesOf(*lib, 200);
        QCOMPARE(status, TSInfo::EC_WRONG_PARAMETER_VALUE);
        QVERIFY(types.isEmpty());
    }

    // A view-only copy made the way the device model makes one: its wallet
    // list comes back through the gateway like a hardware device's.
    void viewOnlyDevice()
    {
        const std::string name = "gatewayCopy";
        const std::string password = "view only password";
        const std::vector<uint8_t> passwordBytes(password.begin(), password.end());
        const std::vector<uint8_t> identity(32, 0x5A);
        uint8_t id = 0;
        QCOMPARE(tl_InitViewOnlyDevice(&name, &passwordBytes, &identity, &id), uint16_t(EC_NO_ERROR));
        QVERIFY(id != 0 && id != 255);
        QCOMPARE(tl_EnterGlobalPin(id, passwordBytes.data(), uint16_t(passwordBytes.size())), uint16_t(EC_NO_ERROR));

        // Public data only: the copy keeps no key (the import's placeholder).
        const std::string key(64, '0');
        std::string address = "1BoatSLRHtKNngkdXEeobR76b53LETtpyT";
        auto length = uint16_t(address.size());
        const std::string label = "savings";
        QCOMPARE(tl_ImportWallet(id, WT_bitCoin, nullptr, 0, reinterpret_cast<const uint8_t*>(label.data()),
                                 uint16_t(label.size()), key.data(),
                                 uint16_t(key.size()), address.data(), &length, nullptr),
                 uint16_t(EC_NO_ERROR));

        const auto [status, types] = WalletTypesOf(*lib, id);
        QCOMPARE(status, TSInfo::EC_NO_ERROR);
        // A view-only copy lists every type it can hold wallets of.
        QVERIFY(types.contains(TSInfo::WT_bitCoin));
        QCOMPARE(tl_RemoveViewOnlyDevice(id), uint16_t(EC_NO_ERROR));
    }

    // The user abandons an action the device waits on: the blocked worker
    // returns with the library's status, never success.
    void terminateBlockedAction()
    {
        std::shared_ptr<sim::SimDevice> device;
        const uint8_t id = LibraryEnvironment::plugDevice(
            [](sim::SimDevice& d) { d.SetReply(0x05, SimReply::Held(SimReply::Ok(R"({"walletTypes":[]})"))); },
            &device);
        QVERIFY(id != 0);
        QueuedSpy filled(lib.get(), &TSLib::walletTypesFilled);
        lib->WalletTypes(id);
        QVERIFY(device->WaitForRequests(0x40, 1, std::chrono::seconds(90)));
        QCOMPARE(filled.count(), 0);
        lib->TerminateCurrentAction(id);
        QVERIFY(filled.wait());
        QCOMPARE(filled.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED);
        device->ReleasePending();
    }

private:
    std::unique_ptr<TSLib> lib;
};

QTEST_MAIN(TestTSLib)
#include "tst_tslib.moc"
