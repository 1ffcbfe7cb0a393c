// What the user stores for the currencies, read from the fake library's call
// log and controls: the custom endpoints handed to the library at a refresh,
// and the last token index of a chain and standard.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "app/core/ExpandedNames.h"
#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/WorkerWaits.h"
#include "app/testing/fakelib/FakeBalances.h"
#include "app/testing/fakelib/FakeLibrary.h"
#include "app/testing/fakelib/FakeOutputs.h"
#include "app/testing/fakelib/FakeProviders.h"
#include "app/models/tests/OwnSettingsMain.h"

using apptest::LibraryEnvironment;

namespace {

constexpr uchar kDevice = 3;
const QString kEndpoints = QStringLiteral("programSettings.customEndpoints.");

QString NameOf(TSInfo::WalletTypeE type)
{
    return expandedNameFromTypeWithAddress({type, QString(), QString()});
}

std::vector<std::string> Texts(const endpointSettingS& endpoint)
{
    return {endpoint.url, endpoint.providerName, endpoint.apiKey, endpoint.chainId};
}

}  // namespace

class TestTSCurrenciesUserFake : public QObject {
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
        fakelib::resetProviders();
        lib.reset();
    }

    // Each stored endpoint whose name parses reaches the library at a
    // refresh: the service type, then the explorer's and the RPC's three
    // texts unescaped; missing ones are empty, further ones ignored.
    void customEndpoints()
    {
        fakelib::reset();
        fakelib::resetOutputs();
        fakelib::resetProviders();
        fakelib::setOutput("tl_Devices", {kDevice});
        fakelib::setWalletTypes({WT_bitCoin, WT_ethereum});
        TSDevices devices(lib.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices.knownWalletTypes(kDevice).size(), 2, 90000);
        TSSettings settings(lib.get());
        settings.writeSetting(kEndpoints + NameOf(TSInfo::WT_ethereum), QStringLiteral("3"));
        settings.writeSetting(
            kEndpoints + NameOf(TSInfo::WT_bitCoin),
            QStringLiteral("x;;https://a\\2eb;;Name\\;;;key;;https://rpc;;rpc name;;rk;;extra;;more"));
        settings.writeSetting(kEndpoints + QStringLiteral("nonsense~"), QStringLiteral("1;;https://c"));

        TSCurrencies model(lib.get(), &settings, &devices);
        lib->setCurrentDevice(kDevice);
        QTRY_VERIFY_WITH_TIMEOUT(model.rowCount() > 0, 90000);
        QVERIFY(apptest::NoWorkerLeft(*lib));

        const auto calls = fakelib::webServiceInfoCalls();
        QCOMPARE(calls.size(), size_t(2));
        const std::vector<std::string> empty(4);
        for (const fakelib::WebServiceInfoCall& call : calls) {
            if (call.walletType == static_cast<uint32_t>(WT_ethereum)) {
                QCOMPARE(call.serviceType, 3u);
                QCOMPARE(Texts(call.explorer), empty);
                QCOMPARE(Texts(call.rpc), empty);
            } else {
                QCOMPARE(call.walletType, static_cast<uint32_t>(WT_bitCoin));
                // A service that is no number is the first one.
                QCOMPARE(call.serviceType, 0u);
                QCOMPARE(Texts(call.explorer), (std::vector<std::string>{"https://a.b", "Name;", "key", ""}));
                QCOMPARE(Texts(call.rpc), (std::vector<std::string>{"https://rpc", "rpc name", "rk", ""}));
            }
        }
        lib->setCurrentDevice(255);
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }

    // A chain and standard hold 4096 tokens: one more would run into the
    // next chain's wallet types (Polygon's into BNB Smart Chain's), so it is
    // refused, and other chains go on counting their own.
    void lastTokenIndex()
    {
        fakelib::reset();
        TSCurrencies model(lib.get(), nullptr, nullptr);
        for (int i = 0; i <= 0xFFF; ++i) {
            const QString n = QString::number(i);
            const QString address = QStringLiteral("%1").arg(i, 40, 16, QLatin1Char('0'));
            QCOMPARE(model.addCustomCurrency(TSInfo::WT_polygon, TSInfo::CCT_Erc20, "T" + n, "T" + n, address, 18),
                     TSInfo::EC_NO_ERROR);
        }
        QCOMPARE(model.findCurrency(TSInfo::WT_polygon, QStringLiteral("%1").arg(0xFFF, 40, 16, QLatin1Char('0'))),
                 static_cast<TSInfo::WalletTypeE>(0x23002FFF));
        const int rows = model.rowCount();
        QCOMPARE(model.addCustomCurrency(TSInfo::WT_polygon, TSInfo::CCT_Erc20, "Over", "OVR", QString(40, 'f'), 18),
                 TSInfo::EC_WRONG_DATA);
        QCOMPARE(model.rowCount(), rows);
        QCOMPARE(model.currencyName(QVariant::fromValue(0x23003000)), QString());
        QCOMPARE(model.addCustomCurrency(TSInfo::WT_bsc, TSInfo::CCT_Erc20, "Over", "OVR", QString(40, 'f'), 18),
                 TSInfo::EC_NO_ERROR);
        QCOMPARE(model.findCurrency(TSInfo::WT_bsc, QString(40, 'f')), static_cast<TSInfo::WalletTypeE>(0x23003000));
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }

private:
    std::unique_ptr<TSLib> lib;
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSCurrenciesUserFake>(argc, argv);
}
#include "tst_tscurrenciesuser_fake.moc"
