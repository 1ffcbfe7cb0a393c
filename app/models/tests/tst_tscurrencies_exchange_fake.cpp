// The currency model's offer requests against the fake library, which
// answers them with chosen statuses: requests the service answered as not
// complete yet (0x91CA) are asked again one per 30-second tick, and a failed
// request marks the offer models that waited for it.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/models/TSExchangeData.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"
#include "app/testing/fakelib/FakeLibrary.h"
#include "app/testing/fakelib/FakeOutputs.h"

using apptest::LibraryEnvironment;
using Identity = TSInfo::walletTypeWithAddressS;
using Identities = QList<Identity>;

namespace {

constexpr uchar kDevice = 3;
constexpr const char* kDetails = "tl_ExchangeDetails";
constexpr auto kUsd = static_cast<TSInfo::WalletTypeE>(0x1FE0001);

Identity Id(TSInfo::WalletTypeE type)
{
    return Identity{type, QString(), QString()};
}

// US dollars selected and listed; no price known.
TSCurrencies::FiatLookup Dollars()
{
    TSCurrencies::FiatLookup lookup;
    lookup.selected = [] { return TSInfo::FT_USDollar; };
    lookup.listed = [](TSInfo::FiatTypeE f) { return f == TSInfo::FT_USDollar; };
    lookup.code = [](TSInfo::FiatTypeE) { return QStringLiteral("USD"); };
    lookup.price = [](TSInfo::WalletTypeE, TSInfo::FiatTypeE) { return TSAmount(uint256_t(0)); };
    return lookup;
}

}  // namespace

class TestTSCurrenciesExchangeFake : public QObject {
    Q_OBJECT

    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSDevices> devices;

    // A model over Bitcoin, Ethereum and Litecoin with Bitcoin selected,
    // its first offer requests answered.
    std::unique_ptr<TSCurrencies> selectedBitcoin()
    {
        auto model = std::make_unique<TSCurrencies>(lib.get(), nullptr, devices.get());
        model->onRefresh();
        model->setFiatLookup(Dollars());
        QueuedSpy answered(lib.get(), &TSLib::exchangeDetailsFilled);
        model->selectCurrency(TSInfo::WT_bitCoin);
        if (!answered.wait(2) || !QTest::qWaitFor([&] { return !model->refreshingExchangeDetails(); }, 90000))
            return nullptr;
        return model;
    }

    static void tick(TSCurrencies& model) { QMetaObject::invokeMethod(&model, "onPendingExchangesTimeout"); }

private slots:
    void initTestCase()
    {
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        lib = std::make_unique<TSLib>();
        fakelib::reset();
        fakelib::resetOutputs();
        fakelib::setOutput("tl_Devices", {kDevice});
        fakelib::setWalletTypes({WT_bitCoin, WT_ethereum, WT_liteCoin});
        devices = std::make_unique<TSDevices>(lib.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(kDevice).size(), 3, 90000);
        lib->setCurrentDevice(kDevice);
        QTRY_COMPARE_WITH_TIMEOUT(lib->currentDevice(), kDevice, 90000);
    }

    void cleanup()
    {
        QVERIFY(apptest::NoWorkerLeft(*lib));
        fakelib::setStatuses(kDetails, {0x9000});
    }

    void cleanupTestCase()
    {
        QVERIFY(apptest::NoWorkerLeft(*lib));
        devices.reset();
        fakelib::reset();
        fakelib::resetOutputs();
        lib.reset();
    }

    // Answers with 0x91CA wait in order; each tick asks one of them again:
    // a buy request's entry asks only for the buy offers of the currency
    // selected then, an exchange request's entry asks its targets again.
    void incompleteAnswersRetriedOnePerTick()
    {
        const auto model = selectedBitcoin();
        QVERIFY(model);
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        const int btc = model->findCurrency(TSInfo::WT_bitCoin);
        const int eth = model->findCurrency(TSInfo::WT_ethereum);
        fakelib::setStatuses(kDetails, {0x91CA});

        // Bitcoin's own identity alone: the buy request only.
        size_t calls = fakelib::callCount(kDetails);
        {
            QueuedSpy answered(lib.get(), &TSLib::exchangeDetailsFilled);
            model->getExchangeDetails(btc, {Id(TSInfo::WT_bitCoin)});
            QVERIFY(answered.wait(1));
            QCOMPARE(answered.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED);
        }
        QCOMPARE(fakelib::callCount(kDetails), calls + 1);
        // Without the fiat model only the exchange request goes out.
        model->setFiatLookup({});
        {
            QueuedSpy answered(lib.get(), &TSLib::exchangeDetailsFilled);
            model->getExchangeDetails(eth, {Id(TSInfo::WT_liteCoin)});
            QVERIFY(answered.wait(1));
        }
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QVERIFY(!model->refreshingExchangeDetails());
        model->setFiatLookup(Dollars());
        fakelib::setStatuses(kDetails, {0x9000});

        calls = fakelib::callCount(kDetails);
        {
            QueuedSpy asked(lib.get(), &TSLib::exchangeDetailsFilled);
            tick(*model);
            QVERIFY(asked.wait(1));
            QVERIFY(apptest::NoWorkerLeft(*lib));
            QCOMPARE(fakelib::callCount(kDetails), calls + 1);
            QCOMPARE(asked.at(0).at(1).value<Identities>(), Identities{Id(kUsd)});
            QCOMPARE(asked.at(0).at(2).value<Identities>(), Identities{Id(TSInfo::WT_bitCoin)});
        }
        {
            QueuedSpy asked(lib.get(), &TSLib::exchangeDetailsFilled);
            tick(*model);
            QVERIFY(asked.wait(2));
            QVERIFY(apptest::NoWorkerLeft(*lib));
            QCOMPARE(fakelib::callCount(kDetails), calls + 3);
            bool exchangeAsked = false;
            for (qsizetype i = 0; i < asked.count(); ++i)
                if (asked.at(i).at(1).value<Identities>() == Identities{Id(TSInfo::WT_ethereum)}) {
                    QCOMPARE(asked.at(i).at(2).value<Identities>(), Identities{Id(TSInfo::WT_liteCoin)});
                    exchangeAsked = true;
                }
            QVERIFY(exchangeAsked);
        }
        // The queue is empty now.
        tick(*model);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QCOMPARE(fakelib::callCount(kDetails), calls + 3);
        QTRY_VERIFY_WITH_TIMEOUT(!model->refreshingExchangeDetails(), 90000);
    }

    // While the service holds the offer requests (a Retry-After, a hang),
    // the wallet switches, refreshes and ticks that ask the same again find
    // them on their way and send nothing; an answer the service tells
    // incomplete waits once for the tick however often it came. Once
    // answered they are asked again.
    void aRequestOnItsWayIsAskedOnce()
    {
        const auto model = selectedBitcoin();
        QVERIFY(model);
        fakelib::setStatuses(kDetails, {0x91CA});
        fakelib::hold(kDetails);
        const size_t calls = fakelib::callCount(kDetails);
        QueuedSpy answered(lib.get(), &TSLib::exchangeDetailsFilled);
        model->selectCurrency(TSInfo::WT_bitCoin);
        // The exchange request and the buy request.
        const bool held = fakelib::waitHeld(kDetails, 2);
        model->selectCurrency(TSInfo::WT_bitCoin);
        model->refreshExchangeInfo(TSInfo::WT_bitCoin);
        tick(*model);
        QCoreApplication::processEvents();
        fakelib::release(kDetails);
        QVERIFY(held);
        QVERIFY(answered.wait(2));
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QTRY_VERIFY_WITH_TIMEOUT(!model->refreshingExchangeDetails(), 90000);
        QCOMPARE(fakelib::callCount(kDetails), calls + 2);
        QCOMPARE(answered.count(), 2);

        // Asked again and incomplete again: each still waits once, asked at
        // its tick.
        model->selectCurrency(TSInfo::WT_bitCoin);
        QVERIFY(answered.wait(4));
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QCOMPARE(fakelib::callCount(kDetails), calls + 4);
        // The exchange request's entry asks the buy offers too.
        fakelib::setStatuses(kDetails, {0x9000});
        for (int i = 0; i < 4; ++i) {
            tick(*model);
            QVERIFY(apptest::NoWorkerLeft(*lib));
        }
        QCOMPARE(fakelib::callCount(kDetails), calls + 7);
        QTRY_VERIFY_WITH_TIMEOUT(!model->refreshingExchangeDetails(), 90000);
    }

    // A failed exchange request marks its source; a failed buy request,
    // which names fiat money alone, marks the bought currency, whose offer
    // model was told it waited for it. No model is left waiting.
    void failedRequestsMarkTheWaitingModels()
    {
        const auto model = selectedBitcoin();
        QVERIFY(model);
        TSExchangeData* btc = model->currencyObject(TSInfo::WT_bitCoin)->exchangeData();
        TSExchangeData* eth = model->currencyObject(TSInfo::WT_ethereum)->exchangeData();
        TSExchangeData* ltc = model->currencyObject(TSInfo::WT_liteCoin)->exchangeData();
        QVERIFY(!btc->refreshing() && !btc->errorFetching());
        fakelib::setStatuses(kDetails, {0x6F00});

        QueuedSpy answered(lib.get(), &TSLib::exchangeDetailsFilled);
        model->getExchangeDetails(model->findCurrency(TSInfo::WT_ethereum), {Id(TSInfo::WT_liteCoin)});
        QVERIFY(btc->refreshing());
        QVERIFY(eth->refreshing());
        QVERIFY(answered.wait(2));
        QTRY_VERIFY_WITH_TIMEOUT(!model->refreshingExchangeDetails(), 90000);
        QVERIFY(!eth->refreshing());
        QVERIFY(eth->errorFetching());
        QVERIFY(!btc->refreshing());
        QVERIFY(btc->errorFetching());
        QVERIFY(!ltc->refreshing() && !ltc->errorFetching());
    }
};

QTEST_GUILESS_MAIN(TestTSCurrenciesExchangeFake)
#include "tst_tscurrencies_exchange_fake.moc"
