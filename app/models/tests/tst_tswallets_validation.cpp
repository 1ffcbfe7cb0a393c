// The checks of EOS accounts against their keys, against the real library,
// simulated devices and the local node service: the queue that sends an
// address once, a refused account that is never stored, the stored record's
// form, and two devices that keep the same keys under accounts of their own,
// each with its own checked set in its own settings group; and the answers
// of the account-existence checks.

#include <QAbstractItemModelTester>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <string>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/models/TSWallets.h"
#include "app/models/tests/LibrarySession.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/models/tests/WalletsTestSupport.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/WorkerWaits.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using namespace apptest::wallets;

struct TSWalletsTestAccess {
    static void queue(TSWallets& model, TSInfo::WalletTypeE type, const QStringList& addresses)
    {
        model.adressesVerify(type, addresses);
    }
    static QStringList validated(const TSWallets& model, TSInfo::WalletTypeE type)
    {
        return model.validatedAddresses_.value(type);
    }
    static bool savedValid(const TSWallets& model, TSInfo::WalletTypeE type, const QString& address)
    {
        return model.savedAddressValid(type, address);
    }
};

namespace {

constexpr int kWait = 20000;
constexpr const char* kVerifyPath = "/api-live/blockChain/EOS/verifyAccounts";
constexpr const char* kExistsPath = "/api-live/blockChain/EOS/accountExists";
// Device A keeps the EOS keys under its account, device B the same keys
// (restored from a backup) under another, which the service refuses.
const QString kAccountA = QStringLiteral("tessaroaccta");
const QString kAccountB = QStringLiteral("tessaroacctb");
const QString kEosKeys = kEosOwner + QLatin1Char(';') + kEosActive;
const QString kValidatedKey = QStringLiteral("curDevice.validatedAddresses.%1").arg(static_cast<uint>(kEos));

std::string Node(const std::string& body)
{
    return R"({"json":{"errorCode":null,"responseBody":)" + body + R"(,"metadata":{"providedBy":"node-test"}}})";
}

bool ScriptServices()
{
    const std::string verified = Node(R"([{"accountName":"tessaroaccta","status":"Valid"},)"
                                      R"({"accountName":"tessaroacctb","status":"Invalid"}])");
    return apptest::LibraryEnvironment::script(
        std::string(R"({"routes":[{"method":"POST","path":")") + kVerifyPath + R"(","replies":[)" + verified
        + R"(]},{"method":"POST","path":")" + kExistsPath + R"(","replies":[)" + Node(R"({"exists":true})")
        + "]}]}");
}

// The bodies of the account checks the service has received so far.
QList<QString> VerifyBodies()
{
    QList<QString> bodies;
    for (const wstest::LoggedRequest& request : apptest::LibraryEnvironment::requests(0, 0))
        if (request.path == kVerifyPath)
            bodies.append(QString::fromStdString(request.body));
    return bodies;
}

std::vector<apptest::StoredWallet> EosWallet(const QString& account)
{
    return {{"Eos____1", kEosKeys.toStdString(), 0, 1, 1, "eos",
             R"({"account":")" + account.toStdString() + R"("})"}};
}

}  // namespace

class TestTSWalletsValidation : public QObject {
    Q_OBJECT

    struct Model {
        explicit Model(TestTSWalletsValidation& t)
            : model(t.lib.get(), nullptr, t.currencies.get(), nullptr, t.settings.get()),
              tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal)
        {
        }
        TSWallets model;
        QAbstractItemModelTester tester;

        int row(const QString& account) const { return model.findAddress(kEos, account); }
        QVariant at(int row, int role) const { return model.data(model.index(row, 0), role); }
    };

private slots:
    void initTestCase()
    {
        QVERIFY(apptest::StartSession(lib, settings));
        a = apptest::PlugWalletDevice("TS-validation-A", EosWallet(kAccountA));
        b = apptest::PlugWalletDevice("TS-validation-B", EosWallet(kAccountB));
        QVERIFY(a.id != 0 && b.id != 0);
        devices = std::make_unique<TSDevices>(lib.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(a.id).size(), 9, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(b.id).size(), 9, kWait);
        currencies = std::make_unique<TSCurrencies>(lib.get(), settings.get(), devices.get());
        apptest::StoreEnabledSet(*settings, *currencies);
        QVERIFY(ScriptServices());
    }

    void cleanup()
    {
        QVERIFY(apptest::PermitsBack());
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }

    void cleanupTestCase() { apptest::StopSession(lib, settings, devices); }

    // A → B → A: each device shows the accounts checked on it. A's check is
    // stored in A's group only; B's refused account is never stored, and
    // A's keys, checked for A's account, do not make B's account valid.
    void eachDeviceKeepsItsOwnCheckedSet()
    {
        Model m(*this);
        QVERIFY(use(a.id, m, kAccountA));
        const int rowA = m.row(kAccountA);
        QTRY_VERIFY_WITH_TIMEOUT(m.at(rowA, TSWallets::ValidRole).toBool(), kWait);
        QCOMPARE(settings->readSetting(kValidatedKey).toString(), kEosKeys);
        // The existence check of the model's own asking.
        QTRY_VERIFY_WITH_TIMEOUT(m.at(rowA, TSWallets::ExistsRole).toBool(), kWait);

        const int checksBefore = static_cast<int>(VerifyBodies().size());
        QVERIFY(use(b.id, m, kAccountB));
        QTRY_COMPARE_WITH_TIMEOUT(VerifyBodies().size(), checksBefore + 1, kWait);
        QVERIFY(VerifyBodies().last().contains(kAccountB));
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QVERIFY(!m.at(m.row(kAccountB), TSWallets::ValidRole).toBool());
        QVERIFY(!TSWalletsTestAccess::savedValid(m.model, kEos, kEosKeys));
        QVERIFY(!settings->readSetting(kValidatedKey).isValid());
        QVERIFY(settings->enumerateKeys(QStringLiteral("curDevice.validatedAddresses")).isEmpty());

        // Back on A: valid from A's own record, without asking again.
        QVERIFY(use(a.id, m, kAccountA));
        QVERIFY(m.at(m.row(kAccountA), TSWallets::ValidRole).toBool());
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QCOMPARE(VerifyBodies().size(), checksBefore + 1);

        // B's group still holds nothing.
        QVERIFY(use(b.id, m, kAccountB));
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QVERIFY(settings->enumerateKeys(QStringLiteral("curDevice.validatedAddresses")).isEmpty());
        QVERIFY(!m.at(m.row(kAccountB), TSWallets::ValidRole).toBool());
    }

    // An address queued twice before the queue is sent goes out once, in
    // one request.
    void aTwiceQueuedAddressGoesOutOnce()
    {
        Model m(*this);
        QVERIFY(use(b.id, m, kAccountB));
        QVERIFY(apptest::NoWorkerLeft(*lib));
        const int checksBefore = static_cast<int>(VerifyBodies().size());
        {
            const QSignalBlocker hold(&m.model);
            TSWalletsTestAccess::queue(m.model, kEos, {kEosKeys});
            TSWalletsTestAccess::queue(m.model, kEos, {kEosKeys});
        }
        // Not EOS: never queued.
        TSWalletsTestAccess::queue(m.model, kBtc, {kBtcKeyHash});
        emit m.model.validateAddressesSignal();
        QTRY_COMPARE_WITH_TIMEOUT(VerifyBodies().size(), checksBefore + 1, kWait);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QCOMPARE(VerifyBodies().size(), checksBefore + 1);
        QCOMPARE(VerifyBodies().last().count(kAccountB), 1);
        QCOMPARE(VerifyBodies().last().count(QStringLiteral("accountName")), 1);
        // Sent: the queue is empty.
        emit m.model.validateAddressesSignal();
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QCOMPARE(VerifyBodies().size(), checksBefore + 1);
    }

    // The stored record: addresses joined by ";;", read back with the empty
    // ones; wallets of other chains are always valid.
    void storedRecordForm()
    {
        Model m(*this);
        QVERIFY(use(b.id, m, kAccountB));
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QVERIFY(settings->writeSetting(kValidatedKey, QStringLiteral("a;;;;b")));
        Model reread(*this);
        QCOMPARE(TSWalletsTestAccess::validated(reread.model, kEos),
                 (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
        QVERIFY(TSWalletsTestAccess::savedValid(reread.model, kEos, QString()));
        QVERIFY(!TSWalletsTestAccess::savedValid(reread.model, kEos, QStringLiteral("A")));
        QVERIFY(TSWalletsTestAccess::savedValid(reread.model, kBtc, QStringLiteral("anything")));
        QVERIFY(TSWalletsTestAccess::savedValid(reread.model, kEth, QString()));
        QVERIFY(settings->removeSetting(QStringLiteral("curDevice.validatedAddresses")));
    }

private:
    // Makes `id` current and waits for the model's load of its wallets.
    bool use(uchar id, Model& m, const QString& account)
    {
        // A model made while the device is current loads when told to.
        if (lib->currentDevice() == id)
            m.model.refresh();
        else
            lib->setCurrentDevice(id);
        const bool loaded = QTest::qWaitFor(
            [&] { return lib->currentDevice() == id && m.row(account) >= 0; }, kWait);
        return loaded && apptest::PermitsBack();
    }

    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    std::unique_ptr<TSCurrencies> currencies;
    apptest::WalletDevice a;
    apptest::WalletDevice b;
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSWalletsValidation>(argc, argv);
}

#include "tst_tswallets_validation.moc"
