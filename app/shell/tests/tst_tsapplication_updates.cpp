// The application object's updates against the real library, with the local
// HTTPS server playing the maker's update server and a simulated device: the
// component and alert tables, installers downloaded, saved under their name
// and opened only with the maker's signature, cancelled or refused; firmware
// files reaching the device, one update at a time; the debug log sent or
// only its ticket checked.
//
// The installer and its signatures come from data/updates/installer_fixture.json,
// made by data/updates/make_installer_fixture.py with python3-cryptography and
// the test build's update signing key, independently of the code under test.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <future>
#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSDevices.h"
#include "app/models/tests/LibrarySession.h"
#include "app/shell/TSApplication.h"
#include "app/shell/tests/ApplicationTestMain.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using apptest::LibraryEnvironment;

namespace {

constexpr uint8_t kInsUpdateFirmware = 0x20;
constexpr const char* kDebugLogPath = "/api-live/blockChain/application/submitDebugLog";
const QString kInstallerPath = QStringLiteral("/app/tessaro-test_3.4.0_amd64.deb");

// What the composition root answers: the debug log and the level chosen at
// start, counting the log's readers.
class Root : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE QByteArray currentLog()
    {
        ++reads;
        return log;
    }
    Q_INVOKABLE int logLevel() const { return level; }

    QByteArray log;
    int level = TSInfo::DL_None;
    int reads = 0;
};

QJsonObject Fixture()
{
    QFile file(QStringLiteral("tests/data/updates/installer_fixture.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QByteArray FixtureBytes(const QJsonObject& fixture, const char* name)
{
    return QByteArray::fromBase64(fixture.value(QLatin1String(name)).toString().toLatin1());
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One route with one reply given as JSON text.
std::string Route(const QString& path, const std::string& reply, const char* method)
{
    const QJsonObject route{{"method", method}, {"path", path}};
    std::string text = QJsonDocument(route).toJson(QJsonDocument::Compact).toStdString();
    text.pop_back();
    return text + R"(,"replies":[)" + reply + "]}";
}

std::string Body(const QByteArray& bytes) { return R"({"bodyBase64":")" + bytes.toBase64().toStdString() + "\"}"; }

std::string Json(const std::string& json) { return R"({"json":)" + json + "}"; }

bool Script(const std::vector<std::string>& routes)
{
    std::string joined;
    for (const std::string& route : routes)
        joined += (joined.empty() ? "" : ",") + route;
    return LibraryEnvironment::script(R"({"routes":[)" + joined + "]}");
}

QString Url(const QString& path)
{
    return QString::fromStdString(LibraryEnvironment::server()->Url(path.toStdString()));
}

// The library asks the node service for its endpoint list by itself, at
// times of its own choosing.
constexpr const char* kEndpointsPath = "/api-live/blockChain/application/endpointsInfo";

// "METHOD path" of every request the server logged since the last script,
// once at least `atLeast` have arrived, but the library's own endpoint list.
QStringList Logged(size_t atLeast = 0, int waitMs = 90000)
{
    QStringList lines;
    for (const wstest::LoggedRequest& request : LibraryEnvironment::requests(atLeast, waitMs)) {
        if (request.path != kEndpointsPath)
            lines.append(QString::fromStdString(request.method + " " + request.path));
    }
    return lines;
}

// The body of the first logged request to `path`.
std::string RequestBody(const std::string& path)
{
    for (const wstest::LoggedRequest& request : LibraryEnvironment::requests(0, 0)) {
        if (request.path == path)
            return request.body;
    }
    return "<no request>";
}

std::string BodyMember(const std::string& body, const char* name)
{
    rapidjson::Document document;
    document.Parse(body.c_str());
    if (!document.IsObject() || !document.HasMember(name) || !document[name].IsString())
        return "<missing>";
    return document[name].GetString();
}

// Saved copies of `name` anywhere under the system's temporary folder, one
// level of folders down, where the application object keeps its own.
QStringList SavedCopies(const QString& name)
{
    QStringList found;
    QDirIterator folders(QDir::tempPath(), QDir::Dirs | QDir::NoDotAndDotDot);
    while (folders.hasNext()) {
        const QString candidate = QDir(folders.next()).filePath(name);
        if (QFile::exists(candidate))
            found.append(candidate);
    }
    return found;
}

// The firmware image as the device received it: the upload requests after
// the empty opening one, joined, without the cipher's padding.
QByteArray Uploaded(const sim::SimDevice& device, qsizetype length, size_t from = 0)
{
    QByteArray image;
    const auto requests = device.RequestsFor(kInsUpdateFirmware);
    for (size_t i = from + 1; i < requests.size() && image.size() < length; ++i) {
        const auto& data = requests[i].data;
        const qsizetype take = std::min<qsizetype>(length - image.size(), static_cast<qsizetype>(data.size()));
        image.append(reinterpret_cast<const char*>(data.data()), take);
    }
    return image;
}

}  // namespace

class TestTSApplicationUpdates : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(apptest::StartSession(lib, settings));
        fixture = Fixture();
        QVERIFY(!fixture.isEmpty());
        installer = FixtureBytes(fixture, "installer");
        signature = FixtureBytes(fixture, "signature");
        QCOMPARE(signature.size(), 64);
        // The program trusts its own authorities through the application's
        // default TLS configuration; the local server's is one of them here.
        systemTls = QSslConfiguration::defaultConfiguration();
        QSslConfiguration tls = systemTls;
        QVERIFY(tls.addCaCertificates(QString::fromStdString(LibraryEnvironment::server()->CaFile())));
        QSslConfiguration::setDefaultConfiguration(tls);

        // Made by devicelib/api/tests/data/make_firmware_images.py: three
        // upload parts after the opening request.
        firmware = ReadAll(QStringLiteral("../../devicelib/api/tests/data/firmware_image.bin"));
        QCOMPARE(firmware.size(), 20032);
        std::shared_ptr<sim::SimDevice> plugged;
        deviceId = LibraryEnvironment::plugDevice(
            [&](sim::SimDevice& d) {
                d.SetHandler(kInsUpdateFirmware, [this](const sim::SimRequest&) {
                    // The first upload request waits while a test holds the
                    // device busy.
                    std::shared_future<void> hold;
                    {
                        std::lock_guard<std::mutex> lock(holdLock);
                        hold = deviceHold;
                    }
                    if (hold.valid())
                        hold.wait();
                    return sim::SimReply::Ok();
                });
            },
            &plugged);
        device = plugged;
        QVERIFY(deviceId != 0);

        app = std::make_unique<TSApplication>(lib.get(), qApp, nullptr, settings.get(), nullptr, nullptr, nullptr,
                                              &root);
        app->setInstallerOpener([this](const QUrl& file) {
            opened.append(file);
            openedBytes.append(ReadAll(file.toLocalFile()));
            return openAnswer;
        });
    }

    void init()
    {
        opened.clear();
        openedBytes.clear();
        openAnswer = true;
        device->ClearRequests();
    }

    void cleanup() { QVERIFY(apptest::NoWorkerLeft(*lib)); }

    void cleanupTestCase()
    {
        app.reset();
        QSslConfiguration::setDefaultConfiguration(systemTls);
        device.reset();
        apptest::StopSession(lib, settings, devices);
    }

    // The update server's names of the components, in both directions.
    void componentNames_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("firmware") << int(TSInfo::UC_firmware) << "tarvo_fmwr_TarvoUSB";
        QTest::newRow("C API") << int(TSInfo::UC_cApi) << "tarvo_capi_TarvoUSB";
        QTest::newRow("application") << int(TSInfo::UC_app) << "tarvo_appl_TarvoUSB";
        QTest::newRow("daemon") << int(TSInfo::UC_daemon) << "tarvo_daem_TarvoUSB";
        QTest::newRow("outside the table") << 4 << "";
        QTest::newRow("negative") << -1 << "";
    }

    void componentNames()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(TSApplication::updateComponent(static_cast<TSInfo::UpdateCodeE>(code)), name);
    }

    // Each check asks the server about its component and hands back the
    // gateway's result as it came; without arguments it is the firmware's,
    // with the device's own version and the built-in server.
    void updateCheckAsksForComponent_data()
    {
        QTest::addColumn<int>("code");  // -1: no argument at all
        QTest::addColumn<QString>("component");
        QTest::newRow("no arguments: firmware") << -1 << "tarvo_fmwr_TarvoUSB";
        QTest::newRow("C API") << int(TSInfo::UC_cApi) << "tarvo_capi_TarvoUSB";
        QTest::newRow("application") << int(TSInfo::UC_app) << "tarvo_appl_TarvoUSB";
        QTest::newRow("daemon") << int(TSInfo::UC_daemon) << "tarvo_daem_TarvoUSB";
    }

    void updateCheckAsksForComponent()
    {
        QFETCH(int, code);
        QFETCH(QString, component);
        const std::string offer =
            R"([{"major":9,"minor":1,"revision":2,"date":1700000000,"path":"https://127.0.0.1/app/next.deb",)"
            R"("releaseNotesHtml":"<p>Notes</p>"}])";
        QVERIFY(Script({Route("/", Json(offer), "POST")}));
        lib->setCurrentDevice(deviceId);
        QSignalSpy checked(app.get(), &TSApplication::updateChecked);

        if (code < 0)
            app->updateCheck();
        else
            app->updateCheck(static_cast<TSInfo::UpdateCodeE>(code));
        QVERIFY(checked.wait(90000));
        QCOMPARE(checked.count(), 1);
        QCOMPARE(checked.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_DATA_MUST_BE_UPDATED);
        QCOMPARE(checked.at(0).at(1).toString(), QStringLiteral("https://127.0.0.1/app/next.deb"));
        QCOMPARE(checked.at(0).at(2).toString(), component);
        QCOMPARE(checked.at(0).at(3).toMap().value("major").toInt(), 9);
        QCOMPARE(checked.at(0).at(4).toStringList(), QStringList({"<p>Notes</p>", QString()}));
        QCOMPARE(Logged(1), QStringList({"POST /"}));
        const std::string body = RequestBody("/");
        QCOMPARE(BodyMember(body, "component"), component.toStdString());
        if (code < 0)  // the simulated device's firmware, 3.1 revision 260
            QCOMPARE(BodyMember(body, "version"), std::string("3.1.260"));
        lib->setCurrentDevice(255);
    }

    // A version given goes as it is; a url given is where the check goes.
    void updateCheckWithVersionAndUrl()
    {
        QVERIFY(Script({Route("/elsewhere", Json("[]"), "POST")}));
        QSignalSpy checked(app.get(), &TSApplication::updateChecked);
        const QVariantMap version{{"major", 5}, {"minor", 6}, {"revision", 7}, {"date", QDate(2025, 1, 2)},
                                  {"protoMajor", 1}, {"protoMinor", 2}};
        app->updateCheck(TSInfo::UC_daemon, version, Url("/elsewhere"));
        QVERIFY(checked.wait(90000));
        QCOMPARE(checked.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(checked.at(0).at(3).toMap(), version);
        QCOMPARE(Logged(1), QStringList({"POST /elsewhere"}));
        QCOMPARE(BodyMember(RequestBody("/elsewhere"), "version"), std::string("5.6.7"));
    }

    // An alert's code is found from its component's name, with case; any
    // other name is the application's. The rest passes unchanged.
    void alertCodes_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<int>("code");
        QTest::newRow("firmware") << "tarvo_fmwr_TarvoUSB" << int(TSInfo::UC_firmware);
        QTest::newRow("C API") << "tarvo_capi_TarvoUSB" << int(TSInfo::UC_cApi);
        QTest::newRow("application") << "tarvo_appl_TarvoUSB" << int(TSInfo::UC_app);
        QTest::newRow("daemon") << "tarvo_daem_TarvoUSB" << int(TSInfo::UC_daemon);
        QTest::newRow("daemon in capitals") << "TARVO_DAEM_TARVOUSB" << int(TSInfo::UC_app);
        QTest::newRow("unlisted") << "tarvo_wallet_TarvoUSB" << int(TSInfo::UC_app);
        QTest::newRow("empty") << "" << int(TSInfo::UC_app);
    }

    void alertCodes()
    {
        QFETCH(QString, component);
        QFETCH(int, code);
        QCOMPARE(int(TSApplication::updateCodeOf(component)), code);

        QSignalSpy alerts(app.get(), &TSApplication::alert);
        const QDateTime date = QDateTime::fromSecsSinceEpoch(1700000000);
        emit lib->alert(component, 4000000000u, QStringLiteral("Ünïcode notice"), date);
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(int(alerts.at(0).at(0).value<TSInfo::UpdateCodeE>()), code);
        QCOMPARE(alerts.at(0).at(1).toUInt(), 4000000000u);
        QCOMPARE(alerts.at(0).at(2).toString(), QStringLiteral("Ünïcode notice"));
        QCOMPARE(alerts.at(0).at(3).toDateTime(), date);
    }

    // Alerts asked of the server for a component come back with its code,
    // in order; without arguments the firmware's are asked for.
    void alertsFromServer_data()
    {
        QTest::addColumn<int>("code");  // -1: no argument at all
        QTest::addColumn<QString>("component");
        QTest::newRow("no arguments: firmware") << -1 << "tarvo_fmwr_TarvoUSB";
        QTest::newRow("daemon") << int(TSInfo::UC_daemon) << "tarvo_daem_TarvoUSB";
        QTest::newRow("C API") << int(TSInfo::UC_cApi) << "tarvo_capi_TarvoUSB";
    }

    void alertsFromServer()
    {
        QFETCH(int, code);
        QFETCH(QString, component);
        QVERIFY(Script({Route("/alerts",
                              Json(R"([{"severity":2,"message":"first","date":1700000000},)"
                                   R"({"severity":5,"message":"second","date":1700000100}])"),
                              "POST")}));
        QSignalSpy alerts(app.get(), &TSApplication::alert);
        QSignalSpy checked(app.get(), &TSApplication::updateChecked);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);

        if (code < 0)
            app->alertsCheck();
        else
            app->alertsCheck(static_cast<TSInfo::UpdateCodeE>(code));
        QVERIFY(status.wait(1, 20000));
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QCoreApplication::processEvents();
        const int expected = code < 0 ? int(TSInfo::UC_firmware) : code;
        QCOMPARE(alerts.count(), 2);
        QCOMPARE(int(alerts.at(0).at(0).value<TSInfo::UpdateCodeE>()), expected);
        QCOMPARE(alerts.at(0).at(2).toString(), QStringLiteral("first"));
        QCOMPARE(int(alerts.at(1).at(0).value<TSInfo::UpdateCodeE>()), expected);
        QCOMPARE(alerts.at(1).at(1).toUInt(), 5u);
        QCOMPARE(checked.count(), 0);
        QCOMPARE(Logged(1), QStringList({"POST /alerts"}));
        QCOMPARE(BodyMember(RequestBody("/alerts"), "component"), component.toStdString());
    }

    // An installer from the server: its progress, then the end of the
    // download, saved under its name in the temporary folder, its signature
    // fetched beside it and checked, then opened from there: the desktop is
    // given the file's URL, whose bytes are the server's.
    void installerSavedCheckedAndOpened()
    {
        QVERIFY(Script({Route(kInstallerPath, Body(installer), "GET"),
                        Route(kInstallerPath + ".sig", Body(signature), "GET")}));
        QStringList heard;
        QSignalSpy parts(app.get(), &TSApplication::downloadPart);
        QSignalSpy finished(app.get(), &TSApplication::downloadFinished);
        QSignalSpy errors(app.get(), &TSApplication::updateError);
        connect(app.get(), &TSApplication::downloadFinished, this, [&] { heard.append("downloadFinished"); });
        connect(app.get(), &TSApplication::updateError, this, [&] { heard.append("updateError"); });

        app->downloadUpdate(Url(kInstallerPath));
        QVERIFY(errors.wait(90000));
        disconnect(app.get(), nullptr, this, nullptr);
        QCOMPARE(heard, QStringList({"downloadFinished", "updateError"}));
        QCOMPARE(finished.at(0).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::NoError);
        QCOMPARE(errors.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QVERIFY(!parts.isEmpty());
        QCOMPARE(parts.last().at(0).toLongLong(), qlonglong(installer.size()));
        QCOMPARE(parts.last().at(1).toLongLong(), qlonglong(installer.size()));

        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.at(0).isLocalFile());
        const QString saved = opened.at(0).toLocalFile();
        QCOMPARE(QFileInfo(saved).fileName(), QStringLiteral("tessaro-test_3.4.0_amd64.deb"));
        QVERIFY(QFileInfo(saved).absolutePath() != QDir::tempPath());
        QCOMPARE(openedBytes.at(0), installer);
        QCOMPARE(ReadAll(saved), installer);
        QCOMPARE(Logged(2), QStringList({"GET " + kInstallerPath, "GET " + kInstallerPath + ".sig"}));

        // The platform refusing to open it is the installer path's failure.
        openAnswer = false;
        QVERIFY(Script({Route(kInstallerPath, Body(installer), "GET"),
                        Route(kInstallerPath + ".sig", Body(signature), "GET")}));
        app->downloadUpdate(Url(kInstallerPath));
        QVERIFY(errors.wait(90000));
        QCOMPARE(errors.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_FILE_INVALID);
        QCOMPARE(opened.size(), 2);
    }

    // An installer whose signature does not check is never opened and is
    // not left behind; the download itself ended well.
    void failedCheckNeverOpened_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<QString>("signatureReply");  // JSON of the server's reply
        const auto body = [](const QByteArray& bytes) { return QString::fromStdString(Body(bytes)); };
        const QByteArray good = FixtureBytes(Fixture(), "signature");
        const QByteArray mine = FixtureBytes(Fixture(), "installer");
        QByteArray changed = mine;
        changed[changed.size() / 2] = char(changed[changed.size() / 2] ^ 0x01);
        QTest::newRow("signed by another key")
            << "/a/other-key.deb" << mine << body(FixtureBytes(Fixture(), "otherKeySignature"));
        QTest::newRow("installer changed after signing") << "/a/changed.deb" << changed << body(good);
        QTest::newRow("signature one byte short") << "/a/short.deb" << mine << body(good.left(63));
        QTest::newRow("signature one byte long") << "/a/long.deb" << mine << body(good + '\0');
        QTest::newRow("signature as hexadecimal text") << "/a/hex.deb" << mine << body(good.toHex());
        QTest::newRow("empty signature") << "/a/empty.deb" << mine << body(QByteArray());
        QTest::newRow("no signature published") << "/a/unsigned.deb" << mine
                                                << QStringLiteral(R"({"status":404,"body":"no such file"})");
    }

    void failedCheckNeverOpened()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, served);
        QFETCH(QString, signatureReply);
        QVERIFY(Script({Route(path, Body(served), "GET"),
                        Route(path + ".sig", signatureReply.toStdString(), "GET")}));
        QSignalSpy finished(app.get(), &TSApplication::downloadFinished);
        QSignalSpy errors(app.get(), &TSApplication::updateError);

        app->downloadUpdate(Url(path));
        QVERIFY(errors.wait(90000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::NoError);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_FILE_INVALID);
        QVERIFY(opened.isEmpty());
        QCOMPARE(SavedCopies(QUrl(path).fileName()), QStringList());
        QCOMPARE(Logged(2), QStringList({"GET " + path, "GET " + path + ".sig"}));
    }

    // Only an https address of a Debian package, named by the last piece of
    // its path, is fetched: anything else ends at once with EC_FILE_INVALID,
    // nothing asked of any server and nothing opened.
    void refusedAddresses_data()
    {
        QTest::addColumn<QString>("address");
        const QString base = Url("/").chopped(1);
        QTest::newRow("plain http") << QString(base).replace("https://", "http://") + "/app/x.deb";
        QTest::newRow("file URL") << "file:///tmp/x.deb";
        QTest::newRow("no scheme") << "/tmp/x.deb";
        QTest::newRow("empty") << "";
        QTest::newRow("ends in a slash") << base + "/app/x.deb/";
        QTest::newRow("no path") << base;
        QTest::newRow("dot") << base + "/app/.";
        QTest::newRow("dot dot") << base + "/app/..";
        QTest::newRow("disk image") << base + "/app/setup.dmg";
        QTest::newRow("package in capitals") << base + "/app/setup.DEB";
        QTest::newRow("signature file") << base + "/app/x.deb.sig";
        QTest::newRow("only the suffix") << base + "/app/.deb";
        QTest::newRow("suffix in the query only") << base + "/app/setup.sh?f=x.deb";
        QTest::newRow("encoded control character") << base + "/app/x%0A.deb";
    }

    void refusedAddresses()
    {
        QFETCH(QString, address);
        QVERIFY(Script({Route(kInstallerPath, Body(installer), "GET"),
                        Route(kInstallerPath + ".sig", Body(signature), "GET")}));
        QSignalSpy finished(app.get(), &TSApplication::downloadFinished);
        QSignalSpy errors(app.get(), &TSApplication::updateError);

        app->downloadUpdate(address);
        QVERIFY(errors.wait(90000));
        QCOMPARE(errors.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_FILE_INVALID);
        QCOMPARE(finished.count(), 0);

        // A good download after it: the server's log then holds its two
        // requests alone.
        app->downloadUpdate(Url(kInstallerPath));
        QVERIFY(errors.wait(90000));
        QCOMPARE(errors.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(Logged(2), QStringList({"GET " + kInstallerPath, "GET " + kInstallerPath + ".sig"}));
        QCOMPARE(opened.size(), 1);
    }

    // A cancelled download ends with the cancellation and
    // EC_USER_CANCELLED_AUTH; a new download ends the running one the same
    // way and then goes its own way.
    void cancelledDownloads()
    {
        const std::string stalled = R"({"body":"0123456789","delayMs":300,"headers":{"Content-Length":"100"}})";
        QVERIFY(Script({Route("/app/stalled.deb", stalled, "GET"), Route(kInstallerPath, Body(installer), "GET"),
                        Route(kInstallerPath + ".sig", Body(signature), "GET")}));
        QSignalSpy parts(app.get(), &TSApplication::downloadPart);
        QSignalSpy finished(app.get(), &TSApplication::downloadFinished);
        QSignalSpy errors(app.get(), &TSApplication::updateError);

        app->downloadUpdate(Url("/app/stalled.deb"));
        QVERIFY(parts.wait(90000));
        app->cancelUpdate();
        QVERIFY(errors.count() == 1 || errors.wait(90000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::OperationCanceledError);
        QCOMPARE(errors.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_USER_CANCELLED_AUTH);
        QCOMPARE(SavedCopies("stalled.deb"), QStringList());

        const int seen = parts.count();
        app->downloadUpdate(Url("/app/stalled.deb"));
        QVERIFY(parts.wait(90000));
        QVERIFY(parts.count() > seen);
        app->downloadUpdate(Url(kInstallerPath));
        QVERIFY(errors.count() == 3 || errors.wait(90000));
        QCOMPARE(finished.at(1).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::OperationCanceledError);
        QCOMPARE(errors.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_USER_CANCELLED_AUTH);
        QCOMPARE(finished.at(2).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::NoError);
        QCOMPARE(errors.at(2).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(QFileInfo(opened.at(0).toLocalFile()).fileName(), QStringLiteral("tessaro-test_3.4.0_amd64.deb"));
        QVERIFY(!Logged(4).contains("GET /app/stalled.deb.sig"));
    }

    // A download the server fails: its network error first, then
    // EC_FILE_INVALID; no signature asked for.
    void failedDownload()
    {
        QVERIFY(Script({Route("/app/gone.deb", R"({"status":404,"body":"gone"})", "GET")}));
        QSignalSpy finished(app.get(), &TSApplication::downloadFinished);
        QSignalSpy errors(app.get(), &TSApplication::updateError);
        app->downloadUpdate(Url("/app/gone.deb"));
        QVERIFY(errors.wait(90000));
        QCOMPARE(finished.at(0).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::ContentNotFoundError);
        QCOMPARE(errors.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_FILE_INVALID);
        QCOMPARE(Logged(1), QStringList({"GET /app/gone.deb"}));
        QVERIFY(opened.isEmpty());
    }

    // The chosen file, given as the file dialog's URL or as a plain path,
    // reaches the device whole.
    void firmwareFileReachesDevice_data()
    {
        QTest::addColumn<bool>("asUrl");
        QTest::newRow("file URL") << true;
        QTest::newRow("plain path") << false;
    }

    void firmwareFileReachesDevice()
    {
        QFETCH(bool, asUrl);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("tarvo firmware #1.bin");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(firmware), firmware.size());
        file.close();
        QVERIFY(Script({}));
        QSignalSpy updated(app.get(), &TSApplication::firmwareUpdated);

        app->updateFirmware(deviceId, asUrl ? QUrl::fromLocalFile(path).toString() : path);
        QVERIFY(updated.wait(90000));
        QCOMPARE(updated.count(), 1);
        QCOMPARE(updated.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(updated.at(0).at(1).value<uchar>(), deviceId);
        QCOMPARE(device->RequestsFor(kInsUpdateFirmware).size(), size_t(4));
        QCOMPARE(Uploaded(*device, firmware.size()), firmware);
        QCOMPARE(Logged(), QStringList());
    }

    // Without a file the library fetches the firmware the update server
    // offers for the device, and that is what the device receives.
    void firmwareWithoutFileFetched_data()
    {
        QTest::addColumn<bool>("emptyPath");
        QTest::newRow("no path") << false;
        QTest::newRow("empty path") << true;
    }

    void firmwareWithoutFileFetched()
    {
        QFETCH(bool, emptyPath);
        const std::string offer =
            R"([{"major":3,"minor":2,"revision":5,"date":1700000000,"path":"https://127.0.0.1/firmware/next.bin"}])";
        QVERIFY(Script({Route("/", Json(offer), "POST"), Route("/firmware/next.bin", Body(firmware), "GET")}));
        QSignalSpy updated(app.get(), &TSApplication::firmwareUpdated);

        if (emptyPath)
            app->updateFirmware(deviceId, QString());
        else
            app->updateFirmware(deviceId);
        QVERIFY(updated.wait(90000));
        QCOMPARE(updated.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(Uploaded(*device, firmware.size()), firmware);
        QCOMPARE(Logged(2), QStringList({"POST /", "GET /firmware/next.bin"}));
    }

    // A chosen file that cannot be read ends with EC_FILE_INVALID and no
    // update: nothing reaches the device, nothing is fetched instead.
    void unreadableFirmwareRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing file") << "missing";
        QTest::newRow("missing file as URL") << "missingUrl";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("an empty file") << "empty";
        QTest::newRow("a web address") << "web";
    }

    void unreadableFirmwareRefused()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString path;
        if (kind == "missing")
            path = folder.filePath("missing.bin");
        else if (kind == "missingUrl")
            path = QUrl::fromLocalFile(folder.filePath("missing.bin")).toString();
        else if (kind == "folder")
            path = folder.path();
        else if (kind == "web")
            path = Url("/firmware/next.bin");
        else {
            path = folder.filePath("empty.bin");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const std::string offer =
            R"([{"major":3,"minor":2,"revision":5,"date":1700000000,"path":"https://127.0.0.1/firmware/next.bin"}])";
        QVERIFY(Script({Route("/", Json(offer), "POST"), Route("/firmware/next.bin", Body(firmware), "GET")}));
        QSignalSpy updated(app.get(), &TSApplication::firmwareUpdated);

        app->updateFirmware(deviceId, path);
        QVERIFY(updated.wait(90000));
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QCOMPARE(updated.count(), 1);
        QCOMPARE(updated.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_FILE_INVALID);
        QCOMPARE(updated.at(0).at(1).value<uchar>(), deviceId);
        QVERIFY(device->RequestsFor(kInsUpdateFirmware).empty());
        QCOMPARE(Logged(), QStringList());

        // Nothing is left running: the next update is taken.
        app->updateFirmware(deviceId);
        QVERIFY(updated.wait(90000));
        QCOMPARE(updated.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
    }

    // A second update while one runs is refused at once; the first goes on
    // undisturbed with its own image, and once it has reported a new one is
    // taken.
    void secondFirmwareUpdateRefused()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString first = folder.filePath("first.bin");
        const QString second = folder.filePath("second.bin");
        for (const QString& path : {first, second}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(firmware), firmware.size());
        }
        QVERIFY(Script({}));
        std::promise<void> release;
        {
            std::lock_guard<std::mutex> lock(holdLock);
            deviceHold = release.get_future().share();
        }
        // The device is let go however the test ends.
        bool released = false;
        const auto letGo = [&] {
            if (released)
                return;
            released = true;
            {
                std::lock_guard<std::mutex> lock(holdLock);
                deviceHold = {};
            }
            release.set_value();
        };
        const auto guard = qScopeGuard(letGo);
        QSignalSpy updated(app.get(), &TSApplication::firmwareUpdated);

        app->updateFirmware(deviceId, QUrl::fromLocalFile(first).toString());
        app->updateFirmware(deviceId, QUrl::fromLocalFile(second).toString());
        QVERIFY(updated.wait(90000));
        QCOMPARE(updated.count(), 1);
        QCOMPARE(updated.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED);
        QCOMPARE(updated.at(0).at(1).value<uchar>(), deviceId);
        app->updateFirmware(deviceId);
        QVERIFY(updated.wait(90000));
        QCOMPARE(updated.count(), 2);
        QCOMPARE(updated.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED);

        letGo();
        QVERIFY(updated.wait(90000));
        QCOMPARE(updated.count(), 3);
        QCOMPARE(updated.at(2).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(device->RequestsFor(kInsUpdateFirmware).size(), size_t(4));
        QCOMPARE(Uploaded(*device, firmware.size()), firmware);

        app->updateFirmware(deviceId, second);
        QVERIFY(updated.wait(90000));
        QCOMPARE(updated.at(3).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(device->RequestsFor(kInsUpdateFirmware).size(), size_t(8));
        QCOMPARE(Uploaded(*device, firmware.size(), 4), firmware);
        QCOMPARE(Logged(), QStringList());
    }

    // Checking the ticket sends no log, and the root is not asked for one;
    // sending the log sends the root's whole log.
    void debugLogSubmitted_data()
    {
        QTest::addColumn<bool>("onlyCheckTicket");
        QTest::addColumn<bool>("withRoot");
        QTest::addColumn<bool>("testOnly");
        QTest::newRow("ticket check") << true << true << true;
        QTest::newRow("log sent") << false << true << false;
        QTest::newRow("no root: nothing to send") << false << false << true;
    }

    void debugLogSubmitted()
    {
        QFETCH(bool, onlyCheckTicket);
        QFETCH(bool, withRoot);
        QFETCH(bool, testOnly);
        root.log = "2026-07-20 10:00:00 [info] started\n2026-07-20 10:00:01 [warning] balance late\n";
        root.reads = 0;
        QVERIFY(Script({Route(kDebugLogPath, Json(R"({"errorCode":null,"responseBody":"stored"})"), "POST")}));
        std::unique_ptr<TSApplication> rootless;
        TSApplication* sender = app.get();
        if (!withRoot) {
            rootless = std::make_unique<TSApplication>(lib.get(), qApp, nullptr, settings.get(), nullptr, nullptr,
                                                       nullptr, nullptr);
            sender = rootless.get();
        }
        QSignalSpy submitted(sender, &TSApplication::debugLogSubmitted);

        sender->submitDebugLog(QStringLiteral("T-4711"), QStringLiteral("Balance late"), onlyCheckTicket);
        QVERIFY(submitted.wait(90000));
        QCOMPARE(submitted.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(submitted.at(0).at(1).toString(), QStringLiteral("T-4711"));
        QCOMPARE(submitted.at(0).at(2).toBool(), testOnly);
        QCOMPARE(root.reads, withRoot && !onlyCheckTicket ? 1 : 0);
        QCOMPARE(Logged(1), QStringList({QStringLiteral("POST ") + kDebugLogPath}));
        const std::string body = RequestBody(kDebugLogPath);
        QCOMPARE(BodyMember(body, "ticketId"), std::string("T-4711"));
        const std::string sent = BodyMember(body, "debugLog");
        if (testOnly) {
            QCOMPARE(sent, std::string());
        } else {
            const QByteArray packed = QByteArray::fromBase64(QByteArray::fromStdString(sent));
            QCOMPARE(lib->gzipCompress(root.log), packed);
        }
    }

    // The root's whole log is what is packed: one whose Base64 text would
    // pass 19,500,000 bytes is refused with EC_WRONG_LENGTH, and nothing is
    // sent.
    void oversizedDebugLogRefused()
    {
        // Random bytes do not pack: 15,000,000 of them are about 20,000,000
        // in Base64.
        root.log.resize(15000000);
        QRandomGenerator generator(34);
        generator.fillRange(reinterpret_cast<quint32*>(root.log.data()), root.log.size() / 4);
        root.reads = 0;
        QVERIFY(Script({Route(kDebugLogPath, Json(R"({"errorCode":null,"responseBody":"stored"})"), "POST")}));
        QSignalSpy submitted(app.get(), &TSApplication::debugLogSubmitted);

        // The gateway refuses before any request, on the caller's thread.
        app->submitDebugLog(QStringLiteral("T-9"), QStringLiteral("large"), false);
        QVERIFY(submitted.count() == 1 || submitted.wait(60000));
        QCOMPARE(submitted.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_WRONG_LENGTH);
        QCOMPARE(submitted.at(0).at(2).toBool(), false);
        QCOMPARE(root.reads, 1);
        QCOMPARE(Logged(), QStringList());
        root.log.clear();
    }

    // A line of the debug log goes out as the gateway's log signal; the level
    // is the root's.
    void debugLogLineAndLevel()
    {
        QSignalSpy logged(lib.get(), &TSLib::logIt);
        app->debugLog(TSInfo::DL_Warning, QStringLiteral("firmware popup closed"));
        QCOMPARE(logged.count(), 1);
        QCOMPARE(logged.at(0).at(0).value<TSInfo::DebugLevelE>(), TSInfo::DL_Warning);
        QCOMPARE(logged.at(0).at(1).toString(), QStringLiteral("firmware popup closed"));

        for (int level : {int(TSInfo::DL_None), int(TSInfo::DL_Verbose), int(TSInfo::DL_Extended)}) {
            root.level = level;
            QCOMPARE(int(app->logLevel()), level);
        }
        root.level = 17;
        QCOMPARE(app->logLevel(), TSInfo::DL_None);
        root.level = TSInfo::DL_None;

        QObject plain;
        QTest::ignoreMessage(QtWarningMsg, "QMetaObject::invokeMethod: No such method QObject::logLevel()");
        TSApplication rootless(lib.get(), qApp, nullptr, settings.get(), nullptr, nullptr, nullptr, &plain);
        QCOMPARE(rootless.logLevel(), TSInfo::DL_None);
    }

private:
    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    std::unique_ptr<TSApplication> app;
    std::shared_ptr<sim::SimDevice> device;
    uchar deviceId = 0;
    Root root;
    QJsonObject fixture;
    QByteArray installer;
    QByteArray signature;
    QByteArray firmware;
    QSslConfiguration systemTls;
    QList<QUrl> opened;
    QList<QByteArray> openedBytes;
    bool openAnswer = true;
    std::mutex holdLock;
    std::shared_future<void> deviceHold;
};

int main(int argc, char** argv)
{
    return apptest::RunApplicationTest<TestTSApplicationUpdates>(argc, argv);
}
#include "tst_tsapplication_updates.moc"
