// Prices and exchanges through the gateway, against the fake library: the
// fiat-value queue held at its export, the buffer-size retries and the
// status words the local services cannot be made to produce.

#include <QtTest>

#include <algorithm>
#include <memory>

#include "app/core/TSLib.h"
#include "app/core/tests/FakeGatewaySupport.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/fakelib/FakeLibrary.h"

using apptest::StartFake;
using apptest::FreshGateway;
using apptest::EndGateway;

namespace {

TSInfo::walletTypeWithAddressS Wallet(TSInfo::WalletTypeE type)
{
    return TSInfo::walletTypeWithAddressS{type, QString(), QString()};
}

template <class T>
T Arg(const QVariantList& call, int i)
{
    return call.at(i).value<T>();
}

TSInfo::cetParametersS Request()
{
    TSInfo::cetParametersS p;
    p.exchangeID = QStringLiteral("CHGNOW01");
    p.fromCurrency = Wallet(TSInfo::WT_bitCoin);
    p.toCurrency = Wallet(TSInfo::WT_ethereum);
    p.fromAmount = uint256_t(10000000u);
    p.deviceTxId = QStringLiteral("dev-1");
    return p;
}

}  // namespace

class TestTSLibExchangeFake : public QObject {
    Q_OBJECT

    std::unique_ptr<TSLib> lib;

private slots:
    void initTestCase() { QVERIFY(StartFake()); }

    void init() { lib = FreshGateway(); }

    void cleanup() { QVERIFY(EndGateway(lib)); }

    // Fiat requests are never merged: equal requests made while another
    // is in the library are each answered once, with their own failure
    // report, under the price service whatever the wallets asked about.
    void fiatRequestsAllAnswered()
    {
        fakelib::setStatuses("tl_ExchangeFiatValue", {0x6602});
        fakelib::hold("tl_ExchangeFiatValue");
        QueuedSpy values(lib.get(), &TSLib::exchangeFiatValueFilled);
        QueuedSpy market(lib.get(), &TSLib::exchangeCurrencyInfoFilled);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        QueuedSpy logged(lib.get(), &TSLib::logIt);
        const QList<TSInfo::FiatTypeE> fiats{TSInfo::FT_USDollar, TSInfo::FT_Euro};
        lib->ExchangeFiatValue({Wallet(TSInfo::WT_bitCoin), Wallet(TSInfo::WT_dash)}, fiats);
        QVERIFY(fakelib::waitHeld("tl_ExchangeFiatValue", 1));
        lib->ExchangeFiatValue({Wallet(TSInfo::WT_liteCoin)}, fiats);
        lib->ExchangeFiatValue({Wallet(TSInfo::WT_liteCoin)}, fiats);
        // The second request finds the queue empty and has a worker of its
        // own; the third is served by that worker or by a third.
        const bool held = fakelib::waitHeld("tl_ExchangeFiatValue", 2);
        fakelib::release("tl_ExchangeFiatValue");
        QVERIFY(held);
        QVERIFY(values.wait(3));
        QVERIFY(market.wait(3));
        QVERIFY(logged.wait(3));
        QVERIFY(status.wait(3));
        QCOMPARE(fakelib::callCount("tl_ExchangeFiatValue"), size_t(3));
        QCOMPARE(values.count(), 3);
        QList<TSInfo::WalletTypeE> reported;
        for (const QVariantList& call : status.calls) {
            QCOMPARE(Arg<TSInfo::NetworkStatusE>(call, 0), TSInfo::NS_Failed);
            QCOMPARE(Arg<TSInfo::ErrorCodeE>(call, 1), TSInfo::EC_WRONG_CHECKSUM);
            reported.append(Arg<TSInfo::WalletTypeE>(call, 3));
        }
        QCOMPARE(reported, QList<TSInfo::WalletTypeE>(3, TSLib::kPriceServiceType));
        QVERIFY(std::any_of(logged.calls.begin(), logged.calls.end(), [](const QVariantList& call) {
            return Arg<QString>(call, 1) == QStringLiteral("Exchange fiat value failed for BTC : 2 - 1 : 2");
        }));
    }

    // Other failures leave both results empty and the network counted as up.
    void fiatFailureOtherThanNetwork()
    {
        fakelib::setStatuses("tl_ExchangeFiatValue", {0x6A83});
        QueuedSpy values(lib.get(), &TSLib::exchangeFiatValueFilled);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        lib->ExchangeFiatValue({Wallet(TSInfo::WT_bitCoin)}, {TSInfo::FT_USDollar});
        QVERIFY(values.wait());
        QVERIFY(status.wait());
        QCOMPARE(int(Arg<TSInfo::ErrorCodeE>(values.at(0), 0)), 0x6A83);
        QCOMPARE(Arg<TSInfo::NetworkStatusE>(status.at(0), 0), TSInfo::NS_OK);
        QCOMPARE(Arg<TSInfo::ErrorCodeE>(status.at(0), 1), TSInfo::EC_NO_ERROR);
    }

    // Offers: one retry with the count the library asked for; 0x91CA counts
    // as delivered, anything else as a failure of the exchange service.
    void offerStatuses_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("failed");
        QTest::newRow("offers still coming") << 0x91CA << false;
        QTest::newRow("no offers") << 0x6A83 << true;
    }

    void offerStatuses()
    {
        QFETCH(int, answer);
        QFETCH(bool, failed);
        fakelib::setStatuses("tl_ExchangeDetails", {0x6700, uint16_t(answer)});
        fakelib::setNeededSize("tl_ExchangeDetails", 300);
        QueuedSpy filled(lib.get(), &TSLib::exchangeDetailsFilled);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        QueuedSpy logged(lib.get(), &TSLib::logIt);
        lib->ExchangeDetails({Wallet(TSInfo::WT_bitCoin), Wallet(TSInfo::WT_liteCoin)}, {Wallet(TSInfo::WT_ethereum)},
                             TSAmount(uint256_t(5u)), TSInfo::EOT_Fixed, QStringLiteral("CHGNOW01"), true);
        QVERIFY(filled.wait());
        QVERIFY(status.wait());
        QCOMPARE(fakelib::capacities("tl_ExchangeDetails"), std::vector<uint32_t>({128, 300}));
        QCOMPARE(int(Arg<TSInfo::ErrorCodeE>(filled.at(0), 0)), answer);
        QCOMPARE(Arg<QString>(filled.at(0), 4), QStringLiteral("CHGNOW01"));
        QVERIFY(Arg<bool>(filled.at(0), 5));
        if (failed) {
            QCOMPARE(Arg<TSInfo::NetworkStatusE>(status.at(0), 0), TSInfo::NS_Failed);
            // The exchange service's failure, not Bitcoin's.
            QCOMPARE(Arg<TSInfo::WalletTypeE>(status.at(0), 3), TSLib::kExchangeServiceType);
            QVERIFY(logged.wait());
            QCOMPARE(Arg<QString>(logged.at(0), 1),
                     QStringLiteral("Exchange details failed with error 6a83 for BTC,LTC to ETH"));
        } else {
            QCOMPARE(Arg<TSInfo::NetworkStatusE>(status.at(0), 0), TSInfo::NS_OK);
            QCOMPARE(logged.count(), 0);
        }
    }

    // A failed list of supported currencies is one empty id.
    void supportedCurrenciesFailure()
    {
        fakelib::setStatuses("tl_ExchangeSupportedCurrencies", {0x9789});
        QueuedSpy filled(lib.get(), &TSLib::exchangeSupportedCurrenciesFilled);
        QueuedSpy logged(lib.get(), &TSLib::logIt);
        lib->ExchangeSupportedCurrencies(TSInfo::XC_excFiat);
        QVERIFY(filled.wait());
        QCOMPARE(Arg<TSInfo::ErrorCodeE>(filled.at(0), 0), TSInfo::EC_SERVICE_NOT_AVAILABLE);
        QCOMPARE(Arg<QStringList>(filled.at(0), 2), QStringList({QString()}));
        QVERIFY(logged.wait());
        QCOMPARE(Arg<QString>(logged.at(0), 1), QStringLiteral("Exchange supported currencies failed for 1"));
    }

    // The partner information is decoded with one retry, into at least 2048
    // bytes; when that still fails the creation reports the decoding's
    // status with the filled result, and the entry waits all the same.
    void decodingRetried()
    {
        fakelib::setStatuses("tl_DecodeExchangeInfo", {0x6700});
        fakelib::setNeededSize("tl_DecodeExchangeInfo", 1500);
        QueuedSpy filled(lib.get(), &TSLib::exchangeTransactionFilled);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        lib->CreateExchangeTransaction(Request());
        QVERIFY(filled.wait());
        QCOMPARE(fakelib::capacities("tl_DecodeExchangeInfo"), std::vector<uint32_t>({1024, 2048}));
        QCOMPARE(Arg<TSInfo::ErrorCodeE>(filled.at(0), 0), TSInfo::EC_WRONG_LENGTH);
        QCOMPARE(Arg<TSInfo::fullExchangeTransactionS>(filled.at(0), 1).exchangeTransactionID, quint64(1));
        QVERIFY(status.wait());
        QCOMPARE(Arg<TSInfo::NetworkStatusE>(status.at(0), 0), TSInfo::NS_Failed);
        QCOMPARE(Arg<TSInfo::WalletTypeE>(status.at(0), 3), TSInfo::WT_bitCoin);
    }

    // The device's id: one retry with the size asked for; empty on failure.
    void deviceExchangeId()
    {
        fakelib::setStatuses("tl_CreateExchangeTransactionID", {0x6700, 0x6985});
        fakelib::setNeededSize("tl_CreateExchangeTransactionID", 300);
        const QString id = lib->CreateExchangeTransactionID(
            3, QStringLiteral("CHGNOW01"), Wallet(TSInfo::WT_bitCoin), Wallet(TSInfo::WT_ethereum),
            TSAmount(uint256_t(5u)), QStringLiteral("bc1qa"), QStringLiteral("0xb"));
        QVERIFY(id.isEmpty());
        QCOMPARE(fakelib::capacities("tl_CreateExchangeTransactionID"), std::vector<uint32_t>({256, 300}));
        QCOMPARE(fakelib::calls().front().device, uint8_t(3));
    }
};

QTEST_MAIN(TestTSLibExchangeFake)
#include "tst_tslib_exchange_fake.moc"
