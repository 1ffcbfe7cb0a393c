// The currency model's first requests for a device, read from the fake
// library's call log: the fee ranges of the enabled networks first, then
// their currency information, then what the library itself knows of the EVM
// networks shown only through their tokens; each device change asks again.

#include <QAbstractItemModelTester>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/WorkerWaits.h"
#include "app/testing/fakelib/FakeBalances.h"
#include "app/testing/fakelib/FakeLibrary.h"
#include "app/testing/fakelib/FakeOutputs.h"

using apptest::LibraryEnvironment;
using Networks = std::vector<walletTypeE>;

namespace {

constexpr uchar kFirst = 3;
constexpr uchar kSecond = 4;

// The fee and information calls, in the order the library got them.
std::vector<std::string> RequestOrder()
{
    std::vector<std::string> order;
    for (const fakelib::Call& call : fakelib::calls())
        if (call.name == "tl_MinMaxFees" || call.name == "tl_CurrencyInfo")
            order.push_back(call.name);
    return order;
}

}  // namespace

class TestTSCurrenciesFake : public QObject {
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
        QVERIFY(apptest::NoWorkerLeft(*lib));
        fakelib::reset();
        fakelib::resetOutputs();
        fakelib::resetFees();
        lib.reset();
    }

    void requestOrder()
    {
        fakelib::reset();
        fakelib::resetOutputs();
        fakelib::resetFees();
        fakelib::setOutput("tl_Devices", {kFirst, kSecond});
        // A user-defined network as such is no currency and asks nothing.
        fakelib::setWalletTypes({WT_bitCoin, WT_ethereum, WT_liteCoin, 0x1020000});
        TSDevices devices(lib.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices.knownWalletTypes(kFirst).size(), 4, 90000);
        QTRY_COMPARE_WITH_TIMEOUT(devices.knownWalletTypes(kSecond).size(), 4, 90000);

        TSCurrencies model(lib.get(), nullptr, &devices);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        const Networks enabled = {WT_bitCoin, WT_ethereum, WT_liteCoin};
        const Networks tokensOnly = {WT_ethereum};

        // Each device change: the same three requests, in the same order.
        const uchar devicesInTurn[] = {kFirst, kSecond, kFirst};
        size_t turn = 0;
        for (const uchar device : devicesInTurn) {
            ++turn;
            lib->setCurrentDevice(device);
            QTRY_COMPARE_WITH_TIMEOUT(fakelib::infoCalls().size(), 2 * turn, 90000);
            QVERIFY(apptest::NoWorkerLeft(*lib));
            // Bitcoin, Ethereum, Litecoin and Ethereum's nine built-in tokens.
            QCOMPARE(model.rowCount(), 12);

            std::vector<std::string> expectedOrder;
            for (size_t i = 0; i < turn; ++i)
                expectedOrder.insert(expectedOrder.end(), {"tl_MinMaxFees", "tl_CurrencyInfo", "tl_CurrencyInfo"});
            QCOMPARE(RequestOrder(), expectedOrder);

            const auto fees = fakelib::feeCalls();
            const auto info = fakelib::infoCalls();
            QCOMPARE(fees.size(), turn);
            QCOMPARE(fees.back().walletTypes, enabled);
            // Information for every enabled network, since Bitcoin needs it.
            QCOMPARE(info.at(2 * turn - 2).walletTypes, enabled);
            QCOMPARE(info.at(2 * turn - 2).onlyInternal, false);
            // The tokens are not shown: their network is asked for what the
            // library knows of it.
            QCOMPARE(info.at(2 * turn - 1).walletTypes, tokensOnly);
            QCOMPARE(info.at(2 * turn - 1).onlyInternal, true);
        }
    }

private:
    std::unique_ptr<TSLib> lib;
};

QTEST_GUILESS_MAIN(TestTSCurrenciesFake)
#include "tst_tscurrencies_fake.moc"
