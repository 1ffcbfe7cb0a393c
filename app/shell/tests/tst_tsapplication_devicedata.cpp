// Device-data export and import against the real library with a simulated
// device: the settings file read by Python's json module (and its header by
// hashlib, data/check_settings_file.py), the QR pages read back by zbarimg
// carrying the same JSON text, the kinds present in a file, exports that
// have nothing to say, and imports: into a fresh installation (this program
// run again as a child process, with its own settings store and library),
// stopped by a device the library refuses, kinds skipped, the model imports
// made on the interface thread, and the application object going while a
// job runs.

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickImageProvider>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <memory>

#include "app/core/ExpandedNames.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSCustomNetworks.h"
#include "app/models/TSDevices.h"
#include "app/models/tests/CurrenciesTestSupport.h"
#include "app/models/tests/LibrarySession.h"
#include "app/shell/TSApplication.h"
#include "app/shell/tests/ApplicationTestMain.h"
#include "app/shell/tests/QrTestSupport.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"
#include "shared/tools/TSTools.h"

using apptest::Plug;
using apptest::Plugged;
using apptest::SimDeviceFacts;
using apptest::SmallWallets;

namespace {

constexpr int kWait = 90000;
const char* const kImportVariable = "TS_DEVDATA_IMPORT";
const char* const kReportVariable = "TS_DEVDATA_REPORT";
const QString kAlpha = QStringLiteral("abcdef0123456789abcdef0123456789abcdef01");
constexpr auto kAll = static_cast<TSInfo::MobileDeviceDataTypeE>(31);
constexpr auto kNoDevice = static_cast<TSInfo::MobileDeviceDataTypeE>(30);

TSInfo::MobileDeviceDataTypeE Kinds(int bits)
{
    return static_cast<TSInfo::MobileDeviceDataTypeE>(bits);
}

// The hardware's wallets: two network wallets, one with extra fields in
// another script, and a token wallet, which device data never carries.
std::string Listing()
{
    const std::string bitcoin = R"({"type":"BitCoin1","address":"1BoatSLRHtKNngkdXEeobR76b53LETtpyT","passId":1,)"
                                R"("status":{"hidden":0,"secure":1,"backedUp":1},"userData":")"
                                + SimDeviceFacts::Base58("savings") + R"(","extraFields":{"account":"Сбережения"}})";
    const std::string ethereum = R"({"type":"Ethereum","address":"5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed","passId":1,)"
                                 R"("status":{"hidden":1,"secure":0,"backedUp":0},"userData":")"
                                 + SimDeviceFacts::Base58("daily") + R"(","extraFields":{}})";
    const std::string token = R"({"type":"E2Custom","address":"5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed","passId":1,)"
                              R"("status":{"hidden":0,"secure":0,"backedUp":0},"userData":")"
                              + SimDeviceFacts::Base58("USDT") + R"(","extraFields":{}})";
    return "[" + bitcoin + "," + ethereum + "," + token + "]";
}

// A device's network wallets as a copy must hold them.
QStringList NetworkWallets(TSLib& lib, uchar device)
{
    const auto list = lib.WalletsOfTypes(device, {TSInfo::WT_any_walletType});
    if (list.err != TSInfo::EC_NO_ERROR)
        return {QStringLiteral("status %1").arg(list.err, 0, 16)};
    QStringList out;
    for (const auto& w : list.wallets) {
        const auto type = static_cast<walletTypeE>(static_cast<uint32_t>(w.type));
        if (TSTools::ParentType(type) != type)
            continue;
        out << QStringLiteral("%1 %2 status %3 user %4 extra %5")
                   .arg(uint32_t(w.type), 0, 16)
                   .arg(w.address)
                   .arg(w.status)
                   .arg(QString::fromUtf8(w.userData))
                   .arg(QString::fromUtf8(
                       QJsonDocument(QJsonObject::fromVariantMap(w.extraFields)).toJson(QJsonDocument::Compact)));
    }
    return out;
}

// Makes `device` current and waits until the change is announced, so that
// no rebuild of the currency rows is still on its way.
bool SetCurrentDevice(TSLib& lib, uchar device)
{
    if (lib.currentDevice() == device)
        return true;
    QueuedSpy changed(&lib, &TSLib::currentDeviceChanged);
    lib.setCurrentDevice(device);
    return changed.wait(1, kWait);
}

// The models of one installation over its store, for one plugged device.
struct Installation {
    Installation(TSLib* lib, TSSettings* settings, uchar device, QQmlApplicationEngine* engine)
    {
        devices = std::make_unique<TSDevices>(lib);
        devices->setWallets(&deviceWallets);
        // The currency rows are those of the device's wallet types.
        ready = QTest::qWaitFor([&] { return !devices->knownWalletTypes(device).isEmpty(); }, kWait)
                && SetCurrentDevice(*lib, device);
        currencies = std::make_unique<TSCurrencies>(lib, settings, devices.get());
        currencies->setWallets(&wallets);
        currencies->onRefresh();
        networks = std::make_unique<TSCustomNetworks>(lib, settings, currencies.get());
        app = std::make_unique<TSApplication>(lib, qApp, engine, settings, devices.get(), currencies.get(),
                                              networks.get(), nullptr);
    }
    // The application object first: its jobs use the models.
    ~Installation()
    {
        app.reset();
        networks.reset();
        currencies.reset();
    }

    bool ready = false;
    QStandardItemModel deviceWallets;
    SmallWallets wallets;
    std::unique_ptr<TSDevices> devices;
    std::unique_ptr<TSCurrencies> currencies;
    std::unique_ptr<TSCustomNetworks> networks;
    std::unique_ptr<TSApplication> app;
};

// Every settings write with whether it was made on the test's (interface)
// thread.
struct WriteThreads {
    explicit WriteThreads(TSSettings* settings)
    {
        connection = QObject::connect(
            settings, &TSSettings::settingChanged, settings,
            [this, gui = QThread::currentThread()](QString key, QVariant) {
                QMutexLocker lock(&mutex);
                (QThread::currentThread() == gui ? onInterface : elsewhere).append(key);
            },
            Qt::DirectConnection);
    }
    ~WriteThreads() { QObject::disconnect(connection); }
    QStringList elsewhereKeys()
    {
        QMutexLocker lock(&mutex);
        return elsewhere;
    }
    QStringList interfaceKeys()
    {
        QMutexLocker lock(&mutex);
        return onInterface;
    }
    QMutex mutex;
    QStringList onInterface;
    QStringList elsewhere;
    QMetaObject::Connection connection;
};

// The state one import can change: networks, tokens, enabled flags as shown
// and as stored, preferences.
QJsonObject Snapshot(Installation& in, TSSettings& settings)
{
    return QJsonObject{{QStringLiteral("customNetworks"), in.networks->customNetworksData()},
                       {QStringLiteral("customTokens"), in.currencies->customCurrencyData()},
                       {QStringLiteral("enabledShown"), in.currencies->enabledCurrenciesData(false)},
                       {QStringLiteral("enabledStored"), in.currencies->enabledCurrenciesData(true)},
                       {QStringLiteral("preferences"), settings.applicationData()}};
}

// The entries of `part` missing from `whole` or different there.
QStringList NotIn(const QJsonObject& part, const QJsonObject& whole)
{
    QStringList differences;
    for (auto it = part.constBegin(); it != part.constEnd(); ++it) {
        if (it.value().isObject() && whole.value(it.key()).isObject()) {
            for (const QString& inner : NotIn(it.value().toObject(), whole.value(it.key()).toObject()))
                differences << it.key() + QLatin1Char('.') + inner;
        } else if (whole.value(it.key()) != it.value()) {
            differences << it.key();
        }
    }
    return differences;
}

}  // namespace

// The importing side, run as a child process with a settings store and a
// library of its own: plugs a hardware device of its own, imports the file
// named by TS_DEVDATA_IMPORT and writes what it then holds to the file named
// by TS_DEVDATA_REPORT.
class FreshImport : public QObject {
    Q_OBJECT

private slots:
    void importIntoFreshInstallation()
    {
        std::unique_ptr<TSLib> lib;
        std::unique_ptr<TSSettings> settings;
        std::unique_ptr<TSDevices> unused;
        QVERIFY(apptest::StartSession(lib, settings));
        Plugged hardware = Plug("TS-devdata-B", R"(["BitCoin1","Ethereum"])");
        QVERIFY(hardware.id != 0);
        QFile file(qEnvironmentVariable(kImportVariable));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        QJsonObject report;
        {
            Installation in(lib.get(), settings.get(), hardware.id, nullptr);
            QVERIFY(in.ready);
            QTRY_VERIFY_WITH_TIMEOUT(in.currencies->rowCount() > 0, kWait);
            const QJsonObject before = Snapshot(in, *settings);
            const QList<int> devicesBefore = lib->Devices();
            WriteThreads writes(settings.get());
            QueuedSpy imported(in.app.get(), &TSApplication::deviceDataImported);
            const TSInfo::MobileDeviceDataTypeE kinds = in.app->deviceDataType(data);
            in.app->importDeviceData(data, kinds, QStringLiteral("deviceSnapShot"), QStringLiteral("view only"));
            QVERIFY(imported.wait(1, kWait));

            QJsonArray copies;
            for (int id : lib->Devices()) {
                if (devicesBefore.contains(id))
                    continue;
                QByteArray uniqueId;
                lib->DeviceID(uchar(id), &uniqueId);
                copies.append(QJsonObject{{QStringLiteral("uniqueId"), QString::fromUtf8(uniqueId)},
                                          {QStringLiteral("wallets"),
                                           QJsonArray::fromStringList(NetworkWallets(*lib, uchar(id)))}});
            }
            report = Snapshot(in, *settings);
            report.insert(QStringLiteral("before"), before);
            report.insert(QStringLiteral("kinds"), int(kinds));
            report.insert(QStringLiteral("status"), int(imported.at(0).at(0).value<TSInfo::ErrorCodeE>()));
            report.insert(QStringLiteral("copies"), copies);
            report.insert(QStringLiteral("writesOnInterface"), QJsonArray::fromStringList(writes.interfaceKeys()));
            report.insert(QStringLiteral("writesElsewhere"), QJsonArray::fromStringList(writes.elsewhereKeys()));
            QVERIFY(apptest::NoWorkerLeft(*lib));
        }
        QFile out(qEnvironmentVariable(kReportVariable));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(report).toJson());
        out.close();
        apptest::StopSession(lib, settings, unused);
    }
};

class TestDeviceData : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(apptest::StartSession(lib, settings));
        hardware = Plug("TS-devdata-A", R"(["BitCoin1","Ethereum"])");
        QVERIFY(hardware.id != 0);
        {
            std::lock_guard<std::mutex> guard(hardware.facts->mutex);
            hardware.facts->walletList = Listing();
            hardware.facts->name = "Desk Tessaro";
        }
        engine = std::make_unique<QQmlApplicationEngine>();
        in = std::make_unique<Installation>(lib.get(), settings.get(), hardware.id, engine.get());
        QVERIFY(in->ready);
        QTRY_VERIFY_WITH_TIMEOUT(in->devices->findById(hardware.id) >= 0, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(in->currencies->rowCount() > 0, kWait);
        provider = static_cast<QQuickImageProvider*>(engine->imageProvider(QStringLiteral("mobileQr")));
        QVERIFY(provider != nullptr);
    }

    void init() { QVERIFY(SetCurrentDevice(*lib, hardware.id)); }
    void cleanup() { QVERIFY(apptest::NoWorkerLeft(*lib)); }

    void cleanupTestCase()
    {
        in.reset();
        engine.reset();
        std::unique_ptr<TSDevices> none;
        apptest::StopSession(lib, settings, none);
    }

    // Only the networks, with none made: the member is there, empty.
    void networksOnlyWithNone()
    {
        QVERIFY(in->networks->customNetworksData().isEmpty());
        QCOMPARE(Export(Kinds(2)).mid(28), QByteArray(R"({"customNetworks":{}})"));
        QCOMPARE(Pages(Kinds(2)), 1);
    }

    // Every kind in one settings file: the header and the JSON as Python's
    // hashlib and json read them, compact; each kind as its source gives it.
    // The QR pages of the same data, read back by zbarimg, carry the same
    // text, under the same set check.
    void exportForms()
    {
        MakeUserState();
        const QByteArray file = Export(kAll);
        QVERIFY(file.size() > 28);
        const QByteArray text = file.mid(28);
        const QJsonObject root = QJsonDocument::fromJson(text).object();
        QCOMPARE(root.value("id").toString(), QStringLiteral("TS-devdata-A"));
        QCOMPARE(root.value("walletData").toArray().size(), 2);
        QCOMPARE(root.value("customNetworks").toObject(), in->networks->customNetworksData());
        QCOMPARE(root.value("customTokens").toObject(), in->currencies->customCurrencyData());
        QCOMPARE(root.value("enabledCurrencies").toObject(), in->currencies->enabledCurrenciesData(false));
        QCOMPARE(root.value("preferences").toObject(), settings->applicationData());
        QCOMPARE(root.value("customTokens").toObject().size(), 1);
        QCOMPARE(root.value("preferences").toObject().value("AppSettings").toObject().value("Fiat"),
                 QJsonValue("EUR"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("export.tsrSettings"));
        QVERIFY(WriteFile(path, file));
        QByteArray printed;
        QVERIFY(qrtest::runTool(QStringLiteral("python3"), {QStringLiteral("tests/data/check_settings_file.py"), path},
                                {}, &printed));
        const QList<QByteArray> lines = printed.trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(QJsonDocument::fromJson(lines.at(0)).object(), root);
        QCOMPARE(lines.at(1), QByteArray("compact"));

        QueuedSpy pages(in->app.get(), &TSApplication::mobileQrFinished);
        in->app->generateMobileQR(kAll);
        QVERIFY(pages.wait(1, kWait));
        QCOMPARE(pages.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        const int count = pages.at(0).at(1).toInt();
        QCOMPARE(count, int((text.size() + 255) / 256));
        QVERIFY(count >= 2);
        QByteArray joined;
        for (int i = 0; i < count; ++i) {
            QSize size;
            const QByteArray part = qrtest::zbarRead(provider->requestImage(QString::number(i), &size, QSize()));
            QVERIFY2(part.size() > 28, qPrintable(QString::number(i)));
            QCOMPARE(part.first(20), qrtest::craft(2, i + 1, count, {}, {}).first(20));
            QCOMPARE(part.mid(20, 4), file.mid(20, 4));
            joined += part.mid(28);
        }
        QVERIFY(provider->requestImage(QString::number(count), nullptr, QSize()).isNull());
        QCOMPARE(joined, text);
        QCOMPARE(in->app->deviceDataType(file), kAll);
        QCOMPARE(in->app->deviceDataType(joined), kAll);
    }

    // The file carried to a fresh installation (this program again, with its
    // own store and library) makes the view-only copy of the device and
    // brings the networks, tokens, enabled flags and preferences; every
    // model import writes on the interface thread.
    void importIntoFreshInstallation()
    {
        MakeUserState();
        const QByteArray file = Export(kAll);
        QVERIFY(!file.isEmpty());
        // What the fresh side must hold afterwards is what the file carries.
        const QJsonObject carried = QJsonDocument::fromJson(file.mid(28)).object();
        const QJsonObject expected{{"customNetworks", carried.value("customNetworks")},
                                   {"customTokens", carried.value("customTokens")},
                                   {"enabledShown", carried.value("enabledCurrencies")},
                                   {"preferences", carried.value("preferences")}};
        QVERIFY(!expected.value("customNetworks").toObject().isEmpty());
        QVERIFY(!expected.value("customTokens").toObject().isEmpty());
        const QStringList hardwareWallets = NetworkWallets(*lib, hardware.id);
        QCOMPARE(hardwareWallets.size(), 2);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("carried.tsrSettings"));
        const QString reportPath = dir.filePath(QStringLiteral("report.json"));
        QVERIFY(WriteFile(path, file));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kImportVariable), path);
        environment.insert(QString::fromLatin1(kReportVariable), reportPath);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QFile reportFile(reportPath);
        QVERIFY(reportFile.open(QIODevice::ReadOnly));
        const QJsonObject report = QJsonDocument::fromJson(reportFile.readAll()).object();

        QCOMPARE(report.value("status").toInt(), int(TSInfo::EC_NO_ERROR));
        QCOMPARE(report.value("kinds").toInt(), 31);
        const QJsonArray copies = report.value("copies").toArray();
        QCOMPARE(copies.size(), 1);
        QCOMPARE(copies.at(0)["uniqueId"].toString(), QStringLiteral("TS-devdata-A"));
        QCOMPARE(copies.at(0)["wallets"].toArray(), QJsonArray::fromStringList(hardwareWallets));
        // The fresh side had none of it before.
        const QJsonObject before = report.value("before").toObject();
        QVERIFY(before.value("customNetworks").toObject().isEmpty());
        QVERIFY(before.value("customTokens").toObject().isEmpty());
        QVERIFY(before.value("enabledShown") != expected.value("enabledShown"));
        QVERIFY(!NotIn(expected.value("preferences").toObject(), before.value("preferences").toObject()).isEmpty());
        for (const char* kind : {"customNetworks", "customTokens", "enabledShown"})
            QCOMPARE(report.value(kind).toObject(), expected.value(kind).toObject());
        // Where an installation keeps its data and how much it logs are its
        // own, never imported.
        QJsonObject preferences = expected.value("preferences").toObject();
        QJsonObject program = preferences.value("programSettings").toObject();
        program.remove("writableLocation");
        program.remove("debugLevel");
        preferences.insert("programSettings", program);
        QCOMPARE(NotIn(preferences, report.value("preferences").toObject()), QStringList());
        QCOMPARE(report.value("writesElsewhere").toArray(), QJsonArray());
        const QStringList written = report.value("writesOnInterface").toVariant().toStringList();
        for (const QString& group : {QStringLiteral("programSettings.customNetworks."),
                                     QStringLiteral("programSettings.customCurrencies."),
                                     QStringLiteral("programSettings.availableCurrencies."),
                                     QStringLiteral("AppSettings.Fiat")}) {
            QVERIFY2(std::any_of(written.begin(), written.end(), [&](const QString& key) { return key.startsWith(group); }),
                     qPrintable(group + " not written: " + written.join(' ')));
        }
    }

    // The kinds present: the file and the plain JSON alike; members of
    // another type or empty count as absent; anything that is not a JSON
    // object, plain or in an intact type-2 part, is an error.
    void kindsPresent_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("kinds");
        const QByteArray preferences = Export(Kinds(8));
        QVERIFY(!preferences.isEmpty());
        const QByteArray text = preferences.mid(28);
        QTest::newRow("file of the preferences") << preferences << 8;
        QTest::newRow("the same JSON as plain text") << text << 8;
        QTest::newRow("everything but the device") << Export(kNoDevice) << 30;
        QTest::newRow("empty wallet list") << QByteArray(R"({"walletData":[]})") << 0;
        QTest::newRow("wallets, networks") << QByteArray(R"({"walletData":[{}],"customNetworks":{"a":1}})") << 3;
        QTest::newRow("empty objects")
            << QByteArray(R"({"customNetworks":{},"customTokens":{},"enabledCurrencies":{},"preferences":{}})") << 0;
        QTest::newRow("members of other types")
            << QByteArray(R"({"walletData":{"a":1},"customNetworks":[1],"customTokens":"x",)"
                          R"("enabledCurrencies":true,"preferences":7})")
            << 0;
        QTest::newRow("an empty object") << QByteArray("{}") << -1;
        QTest::newRow("an array") << QByteArray(R"([{"preferences":{"a":1}}])") << -1;
        QTest::newRow("not JSON") << QByteArray("preferences") << -1;
        QTest::newRow("nothing") << QByteArray() << -1;
        QByteArray damaged = preferences;
        damaged[40] = char(damaged[40] ^ 1);
        QTest::newRow("file with a changed byte") << damaged << -1;
        QTest::newRow("the same part as a paper backup (type 1)") << qrtest::withWord(preferences, 8, 1) << -1;
        QTest::newRow("first page of two") << qrtest::craft(2, 1, 2, qrtest::check(text), text) << -1;
        QTest::newRow("a part holding no object") << qrtest::craft(2, 1, 1, qrtest::check("[]"), "[]") << -1;
    }
    void kindsPresent()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, kinds);
        QCOMPARE(int(in->app->deviceDataType(data)), kinds);
    }

    // Exports with nothing to carry end with EC_WRONG_DATA and leave the
    // page store empty.
    void emptyExports()
    {
        QVERIFY(Pages(kAll) > 0);
        QCOMPARE(Pages(Kinds(0)), -int(TSInfo::EC_WRONG_DATA));
        QVERIFY(provider->requestImage(QStringLiteral("0"), nullptr, QSize()).isNull());
        QCOMPARE(ExportStatus(Kinds(0)), TSInfo::EC_WRONG_DATA);

        // No current device: the device kind makes the whole export empty.
        QVERIFY(Pages(kAll) > 0);
        QVERIFY(SetCurrentDevice(*lib, 255));
        QCOMPARE(ExportStatus(kAll), TSInfo::EC_WRONG_DATA);
        QCOMPARE(Pages(kAll), -int(TSInfo::EC_WRONG_DATA));
        QVERIFY(provider->requestImage(QStringLiteral("0"), nullptr, QSize()).isNull());
        QVERIFY(SetCurrentDevice(*lib, hardware.id));
    }

    // A device the library refuses stops the import before anything else
    // is taken; no copy is left.
    void deviceErrorStopsImport()
    {
        MakeUserState();
        QJsonObject root = QJsonDocument::fromJson(Export(kAll).mid(28)).object();
        QJsonArray wallets = root.value("walletData").toArray();
        QJsonObject second = wallets.at(1).toObject();
        second.insert("extraData", R"(["not an object"])");
        wallets.replace(1, second);
        root.insert("walletData", wallets);
        root.insert("customNetworks", QJsonObject{{"ETH.6006", "Other;;https:\\2f\\2fother\\2eexample;;OTH"}});
        root.insert("customTokens",
                    QJsonObject{{"ETH~ERC20.Gamma", "GAM;;1111111111111111111111111111111111111111;;1000000"}});
        QJsonObject enabled = root.value("enabledCurrencies").toObject();
        for (auto it = enabled.begin(); it != enabled.end(); ++it)
            it.value() = !it.value().toBool();
        root.insert("enabledCurrencies", enabled);
        root.insert("preferences", QJsonObject{{"AppSettings", QJsonObject{{"Fiat", "JPY"}}}});

        const QJsonObject before = Snapshot(*in, *settings);
        const QList<int> devicesBefore = lib->Devices();
        QCOMPARE(Import(QJsonDocument(root).toJson(QJsonDocument::Compact), kAll),
                 TSInfo::EC_WRONG_PARAMETER_VALUE);
        QCOMPARE(lib->Devices(), devicesBefore);
        QCOMPARE(Snapshot(*in, *settings), before);

        // The same without the device kind takes the rest.
        QCOMPARE(Import(QJsonDocument(root).toJson(QJsonDocument::Compact), kNoDevice), TSInfo::EC_NO_ERROR);
        QCOMPARE(settings->readSetting("AppSettings.Fiat").toString(), QStringLiteral("JPY"));
        QVERIFY(in->networks->customNetworksData().contains("ETH.6006"));
        QVERIFY(in->currencies->customCurrencyData().contains("ETH~ERC20.Gamma"));
    }

    // Kinds not asked for, members of another type and unreadable data
    // change nothing; the model imports are made on the interface thread,
    // one kind after the other in the fixed order.
    void importChoices()
    {
        MakeUserState();
        const QJsonObject before = Snapshot(*in, *settings);
        const QJsonObject root{
            {"customNetworks", QJsonArray{QJsonObject{{"ETH.7007", "Array;;;;ARR"}}}},
            {"customTokens", QJsonObject{{"ETH~ERC20.Delta", "DEL;;2222222222222222222222222222222222222222;;100"}}},
            {"preferences", QJsonObject{{"AppSettings", QJsonObject{{"Fiat", "CHF"}}}}}};
        const QByteArray data = QJsonDocument(root).toJson(QJsonDocument::Compact);
        QCOMPARE(Import(data, Kinds(2 | 16)), TSInfo::EC_NO_ERROR);
        QCOMPARE(Snapshot(*in, *settings), before);
        QCOMPARE(Import("not device data", kAll), TSInfo::EC_WRONG_DATA);
        QCOMPARE(Import("{}", kAll), TSInfo::EC_WRONG_DATA);
        QCOMPARE(Snapshot(*in, *settings), before);

        WriteThreads writes(settings.get());
        QCOMPARE(Import(data, kNoDevice), TSInfo::EC_NO_ERROR);
        QCOMPARE(writes.elsewhereKeys(), QStringList());
        const QStringList written = writes.interfaceKeys();
        const auto firstWith = [&](const QString& prefix) {
            for (qsizetype i = 0; i < written.size(); ++i)
                if (written.at(i).startsWith(prefix))
                    return i;
            return qsizetype(-1);
        };
        const qsizetype token = firstWith(QStringLiteral("programSettings.customCurrencies."));
        const qsizetype fiat = firstWith(QStringLiteral("AppSettings.Fiat"));
        QVERIFY2(token >= 0 && fiat > token, qPrintable(written.join(' ')));
        QCOMPARE(firstWith(QStringLiteral("programSettings.customNetworks.")), -1);
        QCOMPARE(settings->readSetting("AppSettings.Fiat").toString(), QStringLiteral("CHF"));
    }

    // The application object going while its jobs wait for the interface
    // thread, which is the thread destroying it: it neither hangs nor lets a
    // job go on, and no job reports once it has begun to go.
    void destroyedWhileJobsRun()
    {
        settings->writeSetting("AppSettings.Fiat", "EUR");
        const QByteArray data = R"({"preferences":{"AppSettings":{"Fiat":"SEK"}}})";
        for (int round = 0; round < 20; ++round) {
            auto app = std::make_unique<TSApplication>(lib.get(), qApp, nullptr, settings.get(), in->devices.get(),
                                                       in->currencies.get(), in->networks.get(), nullptr);
            std::atomic<int> reports{0};
            const auto count = [&reports] { ++reports; };
            QObject::connect(app.get(), &TSApplication::deviceDataImported, app.get(), count, Qt::DirectConnection);
            QObject::connect(app.get(), &TSApplication::mobileQrFinished, app.get(), count, Qt::DirectConnection);
            QObject::connect(app.get(), &TSApplication::deviceDataFinished, app.get(), count, Qt::DirectConnection);
            app->importDeviceData(data, Kinds(8), QString(), QString());
            app->generateMobileQR(Kinds(16));
            app->generateDeviceData(Kinds(4 | 16));
            // No event is delivered here: the jobs' calls to this thread wait.
            app.reset();
            QCOMPARE(reports.load(), 0);
        }
        QCoreApplication::processEvents();
        QCOMPARE(settings->readSetting("AppSettings.Fiat").toString(), QStringLiteral("EUR"));
    }

private:
    // A network, a token, two enabled flags turned over and two
    // preferences, as the user would have made them.
    void MakeUserState()
    {
        in->networks->customNetworksImport(
            QJsonDocument::fromJson(R"({"ETH.5005": "Three;;https:\\2f\\2frpc\\2eexample;;THR"})").object(), true);
        QVERIFY(!in->networks->customNetworksData().isEmpty());
        if (in->currencies->customCurrencyData().isEmpty()) {
            QCOMPARE(in->currencies->addCustomCurrency(TSInfo::WT_ethereum, TSInfo::CCT_Erc20, "Alpha", "ALP",
                                                       "0x" + kAlpha, 6),
                     TSInfo::EC_NO_ERROR);
        }
        QJsonObject shown = in->currencies->enabledCurrenciesData(false);
        QVERIFY(shown.size() >= 2);
        QJsonObject turned;
        for (const QString& key : shown.keys().mid(0, 2))
            turned.insert(key, !shown.value(key).toBool());
        if (settings->readSetting("AppSettings.Fiat").toString() != "EUR") {
            in->currencies->enabledCurrenciesImport(turned, true);
            settings->writeSetting("AppSettings.Fiat", "EUR");
            settings->writeSetting("programSettings.feeUpdateInterval", 7);
        }
    }

    // The settings-file bytes of an export; empty when it failed.
    QByteArray Export(TSInfo::MobileDeviceDataTypeE kinds)
    {
        QueuedSpy done(in->app.get(), &TSApplication::deviceDataFinished);
        in->app->generateDeviceData(kinds);
        if (!done.wait(1, kWait))
            return {};
        return done.at(0).at(1).toByteArray();
    }
    TSInfo::ErrorCodeE ExportStatus(TSInfo::MobileDeviceDataTypeE kinds)
    {
        QueuedSpy done(in->app.get(), &TSApplication::deviceDataFinished);
        in->app->generateDeviceData(kinds);
        if (!done.wait(1, kWait))
            return TSInfo::EC_UNKNOWN;
        if (done.at(0).at(0).value<TSInfo::ErrorCodeE>() != TSInfo::EC_NO_ERROR
            && !done.at(0).at(1).toByteArray().isEmpty())
            return TSInfo::EC_UNKNOWN;
        return done.at(0).at(0).value<TSInfo::ErrorCodeE>();
    }
    // The number of pages, or minus the status of a failed export.
    int Pages(TSInfo::MobileDeviceDataTypeE kinds)
    {
        QueuedSpy done(in->app.get(), &TSApplication::mobileQrFinished);
        in->app->generateMobileQR(kinds);
        if (!done.wait(1, kWait))
            return 0;
        const auto status = done.at(0).at(0).value<TSInfo::ErrorCodeE>();
        return status == TSInfo::EC_NO_ERROR ? done.at(0).at(1).toInt() : -int(status);
    }
    TSInfo::ErrorCodeE Import(const QByteArray& data, TSInfo::MobileDeviceDataTypeE kinds)
    {
        QueuedSpy done(in->app.get(), &TSApplication::deviceDataImported);
        in->app->importDeviceData(data, kinds, QStringLiteral("deviceSnapShot"), QStringLiteral("pw"));
        if (!done.wait(1, kWait))
            return TSInfo::EC_UNKNOWN;
        return done.at(0).at(0).value<TSInfo::ErrorCodeE>();
    }
    static bool WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<Installation> in;
    Plugged hardware;
    QQuickImageProvider* provider = nullptr;
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kImportVariable))
        return apptest::RunApplicationTest<FreshImport>(argc, argv);
    return apptest::RunApplicationTest<TestDeviceData>(argc, argv);
}

#include "tst_tsapplication_devicedata.moc"
