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
#include "app/testing/QueuedSpy.h"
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

constexpr int kWait = 90000;
constexpr const char* kVerifyPath = "/api-live/blockChain/EOS/verifyAccounts";
constexpr const char* kExistsPath = "/api-live/blockChain/EOS/accountExists";
// Device A keeps the EOS keys under its account, device B the same keys
// (restored from a backup) under another, which the service refuses.
const QString kAccountA = QStringLiteral("tessaroaccta");
const QString kAccountB = QStringLiteral("tessaroacctb");
const QString kEosKeys = kEosOwner + QLatin1Char(';') + kEosActive;
const QString kValidatedKey = QStringLiteral("curDevice.validatedAddresses.%1").arg(static_cast<uint>(kEos));

// The node service's envelope around a reply body.
std::string Envelope(const std::string& body)
{
    return R"({"errorCode":null,"responseBody":)" + body + R"(,"metadata":{"providedBy":"node-test"}})";
}

std::string Node(const std::string& body)
{
    return R"({"json":)" + Envelope(body) + "}";
}

// The account check answers `first` after `delayMs`, every later one
// `later`; the existence check answers `exists`.
bool ScriptServices(const std::string& first, int delayMs, const std::string& later, bool exists)
{
    return apptest::LibraryEnvironment::script(
        std::string(R"({"routes":[{"method":"POST","path":")") + kVerifyPath + R"(","replies":[{"json":)"
        + Envelope(first) + R"(,"delayMs":)" + std::to_string(delayMs) + R"(},)" + Node(later) + R"(]},{"method":"POST","path":")" + kExistsPath + R"(","replies":[)"
        + Node(exists ? R"({"exists":true})" : R"({"exists":false})") + "]}]}");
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
        // Other keys under B's account.
        c = apptest::PlugWalletDevice("TS-validation-C",
                                      {{"Eos____1", (kEosActive + QLatin1Char(';') + kEosOwner).toStdString(), 0,
                                        1, 1, "eos", R"({"account":")" + kAccountB.toStdString() + R"("})"}});
        QVERIFY(a.id != 0 && b.id != 0 && c.id != 0);
        devices = std::make_unique<TSDevices>(lib.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(a.id).size(), 9, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(b.id).size(), 9, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(c.id).size(), 9, kWait);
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

    // A new account name for the keys: the check made for the old name no
    // longer holds, here or in the stored record, and the new name is
    // checked; the old name, checked again, is valid again.
    void anAccountChangeIsCheckedAgain()
    {
        Model m(*this);
        QVERIFY(use(a.id, m, kAccountA));
        QTRY_VERIFY_WITH_TIMEOUT(m.at(m.row(kAccountA), TSWallets::ValidRole).toBool(), kWait);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QCOMPARE(settings->readSetting(kValidatedKey).toString(), kEosKeys);
        const int checksBefore = static_cast<int>(VerifyBodies().size());

        QSignalSpy set(&m.model, &TSWallets::walletUserDataSet);
        const int row = m.row(kAccountA);
        QVERIFY(m.model.setData(m.model.index(row, 0), QVariantMap{{"account", kAccountB}},
                                TSWallets::ExtraFieldsRole));
        QVERIFY(set.wait(kWait));
        QCOMPARE(m.row(kAccountB), row);
        QCOMPARE(m.at(row, TSWallets::DisplayNameRole).toString(), kAccountB);
        QVERIFY(!m.at(row, TSWallets::ValidRole).toBool());
        QVERIFY(!settings->readSetting(kValidatedKey).isValid());
        QTRY_COMPARE_WITH_TIMEOUT(VerifyBodies().size(), checksBefore + 1, kWait);
        QVERIFY(VerifyBodies().last().contains(kAccountB));
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QVERIFY(!m.at(row, TSWallets::ValidRole).toBool());

        QVERIFY(m.model.setData(m.model.index(row, 0), QVariantMap{{"account", kAccountA}},
                                TSWallets::ExtraFieldsRole));
        QVERIFY(set.wait(kWait));
        QTRY_VERIFY_WITH_TIMEOUT(m.at(row, TSWallets::ValidRole).toBool(), kWait);
        QCOMPARE(settings->readSetting(kValidatedKey).toString(), kEosKeys);
        QVERIFY(apptest::NoWorkerLeft(*lib));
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

    // A check sent for one device's wallets and answered after another
    // device became current proves nothing for that device's wallets, even
    // one with the same account name: here device C keeps other keys under
    // B's account, and the service refuses them.
    void aLateAnswerBelongsToItsDevice()
    {
        Model m(*this);
        QVERIFY(use(a.id, m, kAccountA));
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QVERIFY(ScriptServices(R"([{"accountName":"tessaroacctb","status":"Valid"}])", 5000,
                               R"([{"accountName":"tessaroacctb","status":"Invalid"}])", true));
        // B's check goes out with B's rows and is held; C becomes current
        // before the answer (the log holds answered requests only).
        const auto shows = [&](const QString& keys) {
            const int row = m.row(kAccountB);
            return row >= 0 && m.at(row, TSWallets::PublicAddressRole).toString() == keys;
        };
        lib->setCurrentDevice(b.id);
        QVERIFY(QTest::qWaitFor([&] { return shows(kEosKeys); }, kWait));
        lib->setCurrentDevice(c.id);
        QVERIFY(QTest::qWaitFor([&] { return shows(kEosActive + QLatin1Char(';') + kEosOwner); }, kWait));
        const QString keysOfB = QStringLiteral("\"ownerPubKey\":\"%1\"").arg(kEosOwner);
        for (const QString& body : VerifyBodies())
            QVERIFY(!body.contains(keysOfB));
        QTRY_COMPARE_WITH_TIMEOUT(VerifyBodies().size(), 2, kWait);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QVERIFY(!m.at(m.row(kAccountB), TSWallets::ValidRole).toBool());
        QVERIFY(settings->enumerateKeys(QStringLiteral("curDevice.validatedAddresses")).isEmpty());
        QVERIFY(use(b.id, m, kAccountB));
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QVERIFY(ScriptServices());
    }

    // Existence answers: only the model's own kind of check moves a row,
    // and only when the answer differs.
    void existenceAnswers()
    {
        Model m(*this);
        QVERIFY(use(b.id, m, kAccountB));
        const int row = m.row(kAccountB);
        QTRY_VERIFY_WITH_TIMEOUT(m.at(row, TSWallets::ExistsRole).toBool(), kWait);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QVERIFY(ScriptServices(R"([])", 0, R"([])", false));
        QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
        QueuedSpy answered(lib.get(), &TSLib::addressExistsFilled);
        // The transaction views' kind of check.
        lib->AddressExists(kEos, kAccountB, true, false);
        QVERIFY(answered.wait(1, kWait));
        QVERIFY(m.at(row, TSWallets::ExistsRole).toBool());
        QCOMPARE(changed.count(), 0);
        lib->AddressExists(kEos, kAccountB, true, true);
        QVERIFY(answered.wait(2, kWait));
        QVERIFY(!m.at(row, TSWallets::ExistsRole).toBool());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{TSWallets::ExistsRole});
        // The same answer again: nothing.
        lib->AddressExists(kEos, kAccountB, true, true);
        QVERIFY(answered.wait(3, kWait));
        QCOMPARE(changed.count(), 1);
        QVERIFY(ScriptServices());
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
    apptest::WalletDevice c;
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSWalletsValidation>(argc, argv);
}

#include "tst_tswallets_validation.moc"
