// The custom-network model against the fake library, for what the real one
// cannot show: the endpoint records a built-in network's edit hands the
// library, and a library that refuses the new ones.

#include <QAbstractItemModelTester>
#include <QJsonObject>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSCustomNetworks.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/WorkerWaits.h"
#include "app/testing/fakelib/FakeLibrary.h"
#include "app/testing/fakelib/FakeProviders.h"

using apptest::LibraryEnvironment;

namespace {

const QString kStored = QStringLiteral("programSettings.customNetworks.MATIC.137");
// The user's endpoints of the built-in Polygon network, as stored.
const QString kPolygon = QStringLiteral(R"(Polygon;;https:\2f\2frpc\2eexample;;POL;;https:\2f\2fscan\2eexample;;)"
                                        R"(KEY;;18;;16785408)");

std::vector<std::string> Texts(const endpointSettingS& endpoint)
{
    return {endpoint.url, endpoint.providerName, endpoint.apiKey, endpoint.chainId};
}

}  // namespace

class TestTSCustomNetworksFake : public QObject {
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
        fakelib::resetProviders();
        lib.reset();
    }

    // New endpoints of a built-in network that the library refuses: it has
    // already gone back to the network's default service, and is handed the
    // user's endpoints of before again; the row and the stored entry keep
    // them, and the refusal is the edit's answer.
    void refusedEndpointsPutBack()
    {
        fakelib::reset();
        fakelib::resetProviders();
        TSSettings settings(lib.get());
        QVERIFY(settings.writeSetting(kStored, kPolygon));
        TSCustomNetworks model(lib.get(), &settings, nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QCOMPARE(model.rowCount(), 1);
        const std::vector<fakelib::WebServiceInfoCall> atStart = fakelib::webServiceInfoCalls();
        QCOMPARE(atStart.size(), size_t(1));

        fakelib::setStatuses("tl_SetWebServiceInfo", {TSInfo::EC_WRONG_PARAMETER_VALUE, TSInfo::EC_NO_ERROR});
        QCOMPARE(model.changeNetwork(TSInfo::WT_polygon, TSInfo::WT_polygon, "Polygon", "http://rpc.example", "POL",
                                     137, "https://scan.example", "KEY", 18),
                 TSInfo::EC_UNKNOWN);
        const std::vector<fakelib::WebServiceInfoCall> calls = fakelib::webServiceInfoCalls();
        QCOMPARE(calls.size(), size_t(3));
        QCOMPARE(Texts(calls[1].rpc), (std::vector<std::string>{"http://rpc.example", "Polygon", "", ""}));
        QCOMPARE(calls[2].walletType, uint32_t(TSInfo::WT_polygon));
        QCOMPARE(Texts(calls[2].explorer), Texts(atStart[0].explorer));
        QCOMPARE(Texts(calls[2].rpc), Texts(atStart[0].rpc));
        QCOMPARE(Texts(calls[2].rpc), (std::vector<std::string>{"https://rpc.example", "Polygon", "", ""}));
        const QModelIndex row = model.index(0, 0);
        QCOMPARE(model.data(row, TSCustomNetworks::RpcUrlRole).toString(), QStringLiteral("https://rpc.example"));
        QCOMPARE(settings.readSetting(kStored).toString(), kPolygon);
    }

private:
    std::unique_ptr<TSLib> lib;
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSCustomNetworksFake>(argc, argv);
}
#include "tst_tscustomnetworks_fake.moc"
