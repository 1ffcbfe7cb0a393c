// Providers, web services and address checks against the fake library, for
// what the real one cannot show: the exact endpoint records and wallet
// types the library is handed, the key text of an EOS verification, results
// chosen here, and a gateway that is stopping.

#include <QtTest>

#include <algorithm>

#include <atomic>
#include <memory>

#include "app/core/TSLib.h"
#include "app/core/tests/FakeGatewaySupport.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/fakelib/FakeLibrary.h"
#include "app/testing/fakelib/FakeProviders.h"
#include "devicelib/api/tarvolib.h"

using apptest::StartFake;
using apptest::FreshGateway;
using apptest::EndGateway;

namespace {

// A gateway whose shut-down has begun.
class StoppingGateway : public TSLib {
public:
    void stop() { life_->stopFlag = 1; }
};

using Verified = QHash<QString, TSInfo::AddressVerifiedE>;
using Account = QMap<QString, QString>;

}  // namespace

class TestTSLibProvidersFake : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartFake()); }

    void init() { lib = FreshGateway(); }

    void cleanup() { QVERIFY(EndGateway(lib)); }

    // Four explorer texts and three RPC texts plus an empty chain id, whatever
    // the caller gave; the settings go to the parent chain's type, a
    // user-defined network keeping its own.
    void webServiceInfoSent_data()
    {
        QTest::addColumn<int>("walletType");
        QTest::addColumn<int>("sentType");
        QTest::newRow("custom ERC-20 token of Polygon") << 0x23002005 << int(TSInfo::WT_polygon);
        const int network = int(TSInfo::WT_ethCustom) + 0x1000;
        QTest::newRow("user-defined network") << network << network;
    }

    void webServiceInfoSent()
    {
        QFETCH(int, walletType);
        QFETCH(int, sentType);
        const TSInfo::ErrorCodeE status =
            lib->SetWebServiceInfo(TSInfo::WalletTypeE(walletType), TSInfo::WS_err_webServiceType,
                                   {QStringLiteral("https://x.example"), QStringLiteral("X")},
                                   {"https://rpc.example", "R", "key", "surplus 1", "surplus 2"});
        QCOMPARE(status, TSInfo::EC_NO_ERROR);
        const auto calls = fakelib::webServiceInfoCalls();
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(calls[0].walletType, uint32_t(sentType));
        QCOMPARE(calls[0].serviceType, uint32_t(0xFFFFFFFF));
        QCOMPARE(calls[0].explorer, (endpointSettingS{"https://x.example", "X", "", ""}));
        QCOMPARE(calls[0].rpc, (endpointSettingS{"https://rpc.example", "R", "key", ""}));
    }

    // The library's status comes back unchanged.
    void webServiceInfoStatus()
    {
        fakelib::setStatuses("tl_SetWebServiceInfo", {TSInfo::EC_REFERENCED_DATA_NOT_FOUND});
        QCOMPARE(lib->SetWebServiceInfo(TSInfo::WT_bitCoin, TSInfo::WebServiceTypeE(0), {}, {}),
                 TSInfo::EC_REFERENCED_DATA_NOT_FOUND);
    }

    // The library knows a custom token by its chain and standard only; the
    // answer names the caller's own type.
    void addressExistsType_data()
    {
        QTest::addColumn<int>("walletType");
        QTest::addColumn<uint>("sentType");
        QTest::newRow("custom token") << 0x2B000005 << 0x2B000000u;
        QTest::newRow("any type") << int(TSInfo::WT_any_walletType) << 0xFFFFFFFEu;
    }

    void addressExistsType()
    {
        QFETCH(int, walletType);
        QFETCH(uint, sentType);
        fakelib::setAddressExists(true);
        QueuedSpy filled(lib.get(), &TSLib::addressExistsFilled);
        lib->AddressExists(TSInfo::WalletTypeE(walletType), QStringLiteral("0xabc"), false, true);
        QVERIFY(filled.wait());
        QCOMPARE(filled.at(0).at(1).value<TSInfo::WalletTypeE>(), TSInfo::WalletTypeE(walletType));
        QCOMPARE(filled.at(0).at(3).toBool(), true);
        const auto calls = fakelib::addressExistsCalls();
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(calls[0].walletType, sentType);
        QCOMPARE(calls[0].text, std::string("0xabc"));
    }

    // One "account:owner:active" per map, absent entries empty, and the
    // results read back in the same order.
    void verifyKeyText()
    {
        fakelib::setVerifyResults({0, 2});
        QueuedSpy filled(lib.get(), &TSLib::addressVerifiedFilled);
        lib->AddressesVerify(TSInfo::WT_eos, {Account{{"account", "solo"}}});
        lib->AddressesVerify(TSInfo::WT_eos, {Account{{"account", "alice"}, {"owner", "EOS6o"}, {"active", "EOS6a"}},
                                              Account{{"account", "bob"}, {"active", "EOS7a"}}});
        QVERIFY(filled.wait(2));
        // Two workers: the library may hear them in either order.
        auto calls = fakelib::verifyAddressCalls();
        QCOMPARE(calls.size(), size_t(2));
        std::sort(calls.begin(), calls.end(), [](const auto& a, const auto& b) { return a.count < b.count; });
        QCOMPARE(calls[0].text, std::string("solo::"));
        QCOMPARE(calls[0].count, 1);
        QCOMPARE(calls[1].text, std::string("alice:EOS6o:EOS6a,bob::EOS7a"));
        QCOMPARE(calls[1].count, 2);
        QVariantList second = filled.at(0).at(2).value<Verified>().size() == 2 ? filled.at(0) : filled.at(1);
        const Verified results = second.at(2).value<Verified>();
        QCOMPARE(results.value("alice"), TSInfo::AV_OK);
        QCOMPARE(results.value("bob"), TSInfo::AV_Mismatched);
    }

    // Once the shut-down has begun nothing reaches the library and nothing
    // is emitted; the endpoint settings are refused.
    void nothingStartsWhenStopping()
    {
        StoppingGateway gateway;
        gateway.stop();
        std::atomic<int> emitted{0};
        const auto count = [&] { ++emitted; };
        connect(&gateway, &TSLib::providerInfoChecked, this, count, Qt::DirectConnection);
        connect(&gateway, &TSLib::addressExistsFilled, this, count, Qt::DirectConnection);
        connect(&gateway, &TSLib::addressVerifiedFilled, this, count, Qt::DirectConnection);
        connect(&gateway, &TSLib::networkStatus, this, count, Qt::DirectConnection);
        QCOMPARE(gateway.SetWebServiceInfo(TSInfo::WT_bitCoin, TSInfo::WS_err_webServiceType, {}, {}),
                 TSInfo::EC_COMMAND_NOT_ACCEPTED);
        gateway.CheckProviderInfo(TSInfo::BT_ethereum, QStringLiteral("https://rpc"), QString(), QString(), 1);
        gateway.AddressExists(TSInfo::WT_eos, QStringLiteral("alice"), true, true);
        gateway.AddressesVerify(TSInfo::WT_eos, {Account{{"account", "alice"}}});
        QCOMPARE(gateway.runningWorkerCount(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(emitted.load(), 0);
        QVERIFY(fakelib::calls().empty());
    }

private:
    std::unique_ptr<TSLib> lib;
};

QTEST_MAIN(TestTSLibProvidersFake)
#include "tst_tslib_providers_fake.moc"
