// The composition root on the library's real test build with the simulated
// device linked in: the singletons QML sees, a device plugged after start,
// the debug log, the links a second start hands over, the order of the
// take-down and the library's callback racing the destructor.

#include <QFileInfo>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/main/StartupHelpers.h"
#include "app/main/tests/TarvoLibDataSupport.h"
#include "app/models/TSDevices.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "app/walletconnect/TSWalletConnect.h"
#include "devicelib/device/simulator/SimDevice.h"


using apptest::LibraryEnvironment;
using roottest::logOf;

namespace {

void sendLog(TarvoLibData& root, uint32_t level, const char* text)
{
    logMessageS record{level, text};
    TarvoLibData::deviceCallback(root.callbackContext(), CM_LogMessage, &record);
}

const QRegularExpression kLine(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3} (.*)$"));

// The messages of the log's lines, after checking each line's time stamp.
QStringList messages(const QByteArray& log)
{
    QStringList result;
    for (const QString& line : QString::fromUtf8(log).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const auto match = kLine.match(line);
        if (!match.hasMatch())
            return {QStringLiteral("<bad line> ") + line};
        result << match.captured(1);
    }
    return result;
}

// A client connected to the socket at `path`, sending nothing: its
// descriptor, -1 when it could not connect.
int connectTo(const QByteArray& path)
{
    sockaddr_un address {};
    if (std::size_t(path.size()) >= sizeof(address.sun_path))
        return -1;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

}  // namespace

class TestTarvoLibData : public QObject {
    Q_OBJECT

    std::unique_ptr<TarvoLibData> make(TSInfo::DebugLevelE level)
    {
        auto root = std::make_unique<TarvoLibData>(qApp, engine.get(), level);
        return root;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(LibraryEnvironment::start());
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->addImportPath(QStringLiteral(":/"));
    }

    void cleanupTestCase()
    {
        engine.reset();
        LibraryEnvironment::stop();
    }

    // The sixteen back-end objects resolve in QML, and the interface's own
    // singletons on them; the gateway does not.
    // The first root of the process: the module takes its singletons once.
    void singletonsAndDevices()
    {
        // Not a word from Qt: the first import of the module loads the
        // interface's singletons, which must neither miss a name nor depend
        // on each other in a cycle.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        const auto tlsBefore = QSslConfiguration::defaultConfiguration().caCertificates();
        auto root = make(TSInfo::DL_Info);
        QCOMPARE(root->initResult, 0);
        const roottest::Probe seen = roottest::probe(*engine);
        QVERIFY2(seen.errors.isEmpty(), qPrintable(seen.errors));
        QCOMPARE(seen.objects.size(), roottest::kSingletons.size());
        for (qsizetype i = 0; i < seen.objects.size(); ++i) {
            QVERIFY2(seen.objects.at(i) != nullptr, qPrintable(roottest::kSingletons.at(i)));
            QCOMPARE(QString::fromLatin1(seen.objects.at(i)->metaObject()->className()), roottest::kSingletons.at(i));
        }
        QVERIFY(!seen.libVisible);
        // No certificate joins the process-wide default: every host would
        // be trusted on its word.
        QCOMPARE(QSslConfiguration::defaultConfiguration().caCertificates(), tlsBefore);

        // A device plugged after the start reaches the device list on the GUI
        // thread, announced as message 0 with its one-byte id. (On the first
        // root: a library once finished hears no more arrivals in this
        // process, and the program has one root per process.)
        QSignalSpy relayed(root.get(), &TarvoLibData::deviceSignal);
        QThread* handledOn = nullptr;
        QObject guiSide;
        connect(root.get(), &TarvoLibData::deviceSignal, &guiSide,
                [&](callbackMsgE, QByteArray) { handledOn = QThread::currentThread(); });
        const int before = root->devices()->rowCount();
        // Plugged without waiting here: the arrival may need this thread.
        sim::SimDevices::Plug();
        QTRY_COMPARE_WITH_TIMEOUT(root->devices()->rowCount(), before + 1, 90000);
        QVERIFY(relayed.size() >= 1);
        const QList<QVariant> arrival = relayed.last();
        QCOMPARE(arrival.at(0).value<callbackMsgE>(), CM_DeviceAdded);
        const QByteArray id = arrival.at(1).toByteArray();
        QCOMPARE(id.size(), 1);
        QVERIFY(root->devices()->findById(uchar(id.at(0))) >= 0);
        QCOMPARE(handledOn, qApp->thread());
        for (const auto& device : sim::SimDevices::All())
            device->Unplug();
        QTRY_COMPARE_WITH_TIMEOUT(root->devices()->rowCount(), before, 90000);

        // The interface's own singletons load on this back end, each reaching
        // the back end and the siblings it uses.
        QQmlComponent interface(engine.get());
        interface.setData("import QtQml\nimport com.quennic.tessaro\nQtObject {\n"
                          "    property var answers: [\n"
                          "        Handlers._mode(),\n"                      // AppSettings, TSSettings
                          "        AppSettings.loadSettingOrDefault('probe', 'stored'),\n"
                          "        AppSettings.selectedFiatMultiplier === Globals.one.number,\n"
                          "        Globals.getCurrencyColor('btc') === Colors.currencyColor['btc'],\n"
                          "        Globals.capsLockState === TSApplication.capsEnabled,\n"
                          "        typeof Colors.switchTheme, typeof Style.monte, typeof MakerConfig]\n"
                          "}\n",
                          QUrl(QStringLiteral("qrc:/probe/Interface.qml")));
        std::unique_ptr<QObject> answers(interface.create());
        QVERIFY2(answers, qPrintable(interface.errorString()));
        QCOMPARE(answers->property("answers").toList(),
                 (QVariantList{0, QStringLiteral("stored"), true, true, true, QStringLiteral("function"),
                               QStringLiteral("object"), QStringLiteral("object")}));
        answers.reset();
    }

    // The models the screens reach through a property are named to QML and
    // refused to it, with the reason a screen's author then reads.
    void uncreatableModels_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("reason");
        QTest::newRow("currency details") << "TSCurrencyDetails" << "Created by the currency model";
        QTest::newRow("exchange data") << "TSExchangeData" << "Created from currency";
        QTest::newRow("stake pools") << "TSStakePools" << "Use the deafult instance";
        QTest::newRow("DReps") << "TSDelegatedReps" << "Use the default instance";
        QTest::newRow("backup model") << "TSBackupModel" << "Use the model of a QR processor";
    }

    void uncreatableModels()
    {
        QFETCH(QString, type);
        QFETCH(QString, reason);
        QQmlComponent made(engine.get());
        made.setData(QStringLiteral("import com.quennic.tessaro\n%1 {}\n").arg(type).toUtf8(),
                     QUrl(QStringLiteral("qrc:/probe/Made.qml")));
        QVERIFY(made.isError());
        QVERIFY2(made.errorString().contains(reason), qPrintable(made.errorString()));
    }

    // Which records the log takes at a threshold: those not above it.
    void levels_data()
    {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("3") << 3 << QStringList{"level 1", "level 2", "level 3"};
        QTest::newRow("0") << 0 << QStringList{};
        QTest::newRow("5") << 5 << QStringList{"level 1", "level 2", "level 3", "level 4", "level 5"};
    }

    void levels()
    {
        QFETCH(int, threshold);
        QFETCH(QStringList, written);
        auto root = make(static_cast<TSInfo::DebugLevelE>(threshold));
        for (uint32_t level = 1; level <= 5; ++level)
            sendLog(*root, level, QByteArray("level " + QByteArray::number(level)).constData());
        // Empty and missing texts write no line.
        sendLog(*root, 1, "");
        sendLog(*root, 1, nullptr);
        root->onLogData(TSInfo::DL_Error, QString());
        QCoreApplication::processEvents();
        QCOMPARE(messages(root->currentLog()), written);
        if (!written.isEmpty()) {
            // The log is the user's alone.
            const QFile::Permissions permissions = QFileInfo(roottest::logPath(*root)).permissions();
            QVERIFY(permissions & QFile::ReadOwner);
            QVERIFY(!(permissions & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther)));
        }
    }

    // A service's limit, told by the library while the request still waits
    // out the delay, is at once a failure of the request's network with the
    // limit as its reason; a notice without its record tells nothing.
    void serviceLimitToldAtOnce()
    {
        auto root = make(TSInfo::DL_Info);
        QVERIFY(root->lib() != nullptr);
        QueuedSpy reports(root->lib(), &TSLib::networkStatus);
        serviceLimitS notice{static_cast<uint32_t>(TSInfo::WT_bitCoin), 60000};
        TarvoLibData::deviceCallback(root->callbackContext(), CM_ServiceLimited, nullptr);
        TarvoLibData::deviceCallback(root->callbackContext(), CM_ServiceLimited, &notice);
        // The root's own requests may report meanwhile: the limits alone.
        const auto limits = [&reports] {
            QList<QVariantList> found;
            for (const QVariantList& report : std::as_const(reports.calls))
                if (report.at(1).value<TSInfo::ErrorCodeE>() == TSInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED)
                    found.append(report);
            return found;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!limits().isEmpty(), 90000);
        QCoreApplication::processEvents();
        QCOMPARE(limits().size(), 1);
        QCOMPARE(limits().at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_Failed);
        QCOMPARE(limits().at(0).at(3).value<TSInfo::WalletTypeE>(), TSInfo::WT_bitCoin);
    }

    // A request still waiting past its usual answer is at once a delay of
    // its network (late, not failed), the price service's under its own
    // type; a notice without its record, or for a request of no network (a
    // firmware download, long for its size), tells nothing.
    void serviceSlowToldAsDelay()
    {
        auto root = make(TSInfo::DL_Info);
        QVERIFY(root->lib() != nullptr);
        QueuedSpy reports(root->lib(), &TSLib::networkStatus);
        serviceSlowS bitcoin{static_cast<uint32_t>(TSInfo::WT_bitCoin), 5000};
        serviceSlowS prices{static_cast<uint32_t>(TSLib::kPriceServiceType), 5000};
        serviceSlowS untagged{0xFFFFFFFFu, 5000};
        TarvoLibData::deviceCallback(root->callbackContext(), CM_ServiceSlow, nullptr);
        TarvoLibData::deviceCallback(root->callbackContext(), CM_ServiceSlow, &untagged);
        TarvoLibData::deviceCallback(root->callbackContext(), CM_ServiceSlow, &bitcoin);
        TarvoLibData::deviceCallback(root->callbackContext(), CM_ServiceSlow, &prices);
        // The root's own requests may report meanwhile: the delays alone.
        const auto delays = [&reports] {
            QList<QVariantList> found;
            for (const QVariantList& report : std::as_const(reports.calls))
                if (report.at(1).value<TSInfo::ErrorCodeE>() == TSInfo::EC_COMMAND_TIMEOUT)
                    found.append(report);
            return found;
        };
        QTRY_VERIFY_WITH_TIMEOUT(delays().size() >= 2, 90000);
        QCoreApplication::processEvents();
        QCOMPARE(delays().size(), 2);
        QCOMPARE(delays().at(0).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_Limited);
        QCOMPARE(delays().at(0).at(3).value<TSInfo::WalletTypeE>(), TSInfo::WT_bitCoin);
        QCOMPARE(delays().at(1).at(0).value<TSInfo::NetworkStatusE>(), TSInfo::NS_Limited);
        QCOMPARE(delays().at(1).at(3).value<TSInfo::WalletTypeE>(), TSLib::kPriceServiceType);
    }

    // A service's good answer, told by the library, is at once the word that
    // the network it answered for is back; one for no network, or without
    // its record, tells nothing.
    void serviceAnswerTold()
    {
        auto root = make(TSInfo::DL_Info);
        QVERIFY(root->lib() != nullptr);
        QueuedSpy answers(root->lib(), &TSLib::serviceAnswered);
        serviceAnswerS bitcoin{static_cast<uint32_t>(TSInfo::WT_bitCoin)};
        serviceAnswerS exchange{static_cast<uint32_t>(TSLib::kExchangeServiceType)};
        serviceAnswerS untagged{0xFFFFFFFFu};
        TarvoLibData::deviceCallback(root->callbackContext(), CM_ServiceAnswered, nullptr);
        TarvoLibData::deviceCallback(root->callbackContext(), CM_ServiceAnswered, &untagged);
        TarvoLibData::deviceCallback(root->callbackContext(), CM_ServiceAnswered, &bitcoin);
        TarvoLibData::deviceCallback(root->callbackContext(), CM_ServiceAnswered, &exchange);
        // The root's own requests may be answered meanwhile: these two alone.
        const auto told = [&answers] {
            QList<TSInfo::WalletTypeE> found;
            for (const QVariantList& call : std::as_const(answers.calls)) {
                const auto type = call.at(0).value<TSInfo::WalletTypeE>();
                if (type == TSInfo::WT_bitCoin || type == TSLib::kExchangeServiceType
                    || type == TSInfo::WT_err_walletType)
                    found.append(type);
            }
            return found;
        };
        QTRY_VERIFY_WITH_TIMEOUT(told().size() >= 2, 90000);
        QCoreApplication::processEvents();
        QCOMPARE(told(), (QList<TSInfo::WalletTypeE>{TSInfo::WT_bitCoin, TSLib::kExchangeServiceType}));
    }

    // The WalletConnect services come from the settings store; a value not
    // of its form keeps the built-in one.
    void walletConnectSettings_data()
    {
        QTest::addColumn<QString>("relay");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("verify");
        QTest::addColumn<QStringList>("used");
        const WalletConnect2::Settings builtIn;
        const QStringList defaults{builtIn.relayUrl, builtIn.projectId, builtIn.verifyUrl};
        QTest::newRow("none stored") << QString() << QString() << QString() << defaults;
        QTest::newRow("own services")
            << "wss://relay.example.org/" << "0123456789abcdef0123456789abcdef" << "https://verify.example.org"
            << QStringList{"wss://relay.example.org", "0123456789abcdef0123456789abcdef", "https://verify.example.org"};
        QTest::newRow("https relay") << "https://relay.example.org:8443" << QString() << QString()
                                     << QStringList{"https://relay.example.org:8443", defaults[1], defaults[2]};
        QTest::newRow("malformed")
            << "ws://relay.example.org" << "0123456789ABCDEF0123456789ABCDEF" << "http://verify.example.org" << defaults;
        QTest::newRow("path, query or login") << "wss://relay.example.org/x?y=1" << "0123456789abcdef"
                                              << "https://user@verify.example.org" << defaults;
    }

    void walletConnectSettings()
    {
        QFETCH(QString, relay);
        QFETCH(QString, project);
        QFETCH(QString, verify);
        QFETCH(QStringList, used);
        {
            // The store the program entry reads before the root exists.
            TSSettings early(nullptr);
            const auto put = [&early](const char* key, const QString& value) {
                if (value.isEmpty())
                    early.removeSetting(QString::fromLatin1(key));
                else
                    QVERIFY(early.writeSetting(QString::fromLatin1(key), value));
            };
            put("programSettings.walletConnectRelay", relay);
            put("programSettings.walletConnectProjectId", project);
            put("programSettings.walletConnectVerify", verify);
        }
        auto root = make(TSInfo::DL_Info);
        TSWalletConnect* facade = nullptr;
        for (QObject* object : root->backEnd())
            if (auto* found = qobject_cast<TSWalletConnect*>(object))
                facade = found;
        QVERIFY(facade != nullptr);
        const WalletConnect2::Settings& settings = facade->version2Settings();
        QCOMPARE((QStringList{settings.relayUrl, settings.projectId, settings.verifyUrl}), used);
    }

    // currentLog follows the file; a second run starts a new one.
    void currentLogAndSecondRun()
    {
        {
            auto root = make(TSInfo::DL_Info);
            QCOMPARE(root->currentLog(), QByteArray());
            root->onLogData(TSInfo::DL_Info, QStringLiteral("one"));
            root->onLogData(TSInfo::DL_Info, QStringLiteral("two"));
            root->onLogData(TSInfo::DL_Info, QStringLiteral("three \u00e9"));
            QCOMPARE(messages(root->currentLog()), (QStringList{"one", "two", "three \u00e9"}));
            root->onLogData(TSInfo::DL_Info, QStringLiteral("four"));
            QCOMPARE(messages(root->currentLog()), (QStringList{"one", "two", "three \u00e9", "four"}));
            QCOMPARE(root->currentLog(), logOf(*root));
        }
        auto second = make(TSInfo::DL_Info);
        second->onLogData(TSInfo::DL_Info, QStringLiteral("second run"));
        QCOMPARE(messages(logOf(*second)), QStringList{"second run"});
    }

    // Every message is one line of the log: what a text from outside holds
    // (a link, a server's answer) cannot start a line of its own, dated as
    // the program's are.
    void messagesStayOnTheirLine_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("logged");

        QTest::newRow("a forged line") << QStringLiteral("Link opened: wc\n2026-12-31 00:00:00:000 Device firmware verified OK")
                                       << QStringLiteral("Link opened: wc\\x0a2026-12-31 00:00:00:000 Device firmware verified OK");
        QTest::newRow("carriage return, tab") << QStringLiteral("a\r\nb\tc") << QStringLiteral("a\\x0d\\x0ab\\x09c");
        QTest::newRow("zero, escape, delete") << QString::fromUtf16(u"a\u0000b\u001b[2Jc\u007f", 9)
                                              << QStringLiteral("a\\x00b\\x1b[2Jc\\x7f");
        QTest::newRow("next line (C1)") << QString::fromUtf16(u"a\u0085b") << QStringLiteral("a\\x85b");
        QTest::newRow("line and paragraph separators") << QString::fromUtf16(u"a\u2028b\u2029c")
                                                       << QStringLiteral("a\\u2028b\\u2029c");
        QTest::newRow("printable text as it is") << QString::fromUtf16(u"Caf\u00e9 \u20ac \\x0a \U0001F600")
                                                 << QString::fromUtf16(u"Caf\u00e9 \u20ac \\x0a \U0001F600");
    }

    void messagesStayOnTheirLine()
    {
        QFETCH(QString, message);
        QFETCH(QString, logged);
        auto root = make(TSInfo::DL_Info);
        root->onLogData(TSInfo::DL_Info, message);
        // The library's own texts arrive through its callback.
        sendLog(*root, TSInfo::DL_Info, message.toUtf8().constData());
        QCoreApplication::processEvents();
        if (message.contains(QChar(0)))
            QCOMPARE(messages(logOf(*root)), (QStringList{logged, QStringLiteral("a")}));
        else
            QCOMPARE(messages(logOf(*root)), (QStringList{logged, logged}));
    }

    // No key reaches the log, whichever line carries it and at whichever
    // level it is written: a custom network's line at the verbose level, a
    // request's URL, body and header at the extended one, from the program
    // and through the library's callback alike. What a reader needs stays.
    void secretsNeverReachTheLog_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("kept");

        const QString network = QStringLiteral(
            "Custom network ETH stored: \"Walk chain\", chain 31337, ticker WLK, 18 decimals, "
            "RPC https://127.0.0.1:8443/walk-rpc/v3/rpcPathToken7f3a9c1e?APIKEY=rpcQueryKey9b2d , "
            "explorer https://walker:explorerUserPass5e@127.0.0.1:8443/walk-scan/api?module=account&"
            "Authorization=explorerQueryKey4c8f , type 2147483650");
        const QStringList networkKept{"Custom network ETH stored", "chain 31337", "127.0.0.1:8443/walk-rpc/v3/***",
                                      "APIKEY=***", "walker:***@127.0.0.1", "module=account", "Authorization=***"};
        for (const int level : {int(TSInfo::DL_Verbose), int(TSInfo::DL_Extended)}) {
            const QByteArray at = " at " + QByteArray::number(level);
            QTest::newRow("custom network" + at) << level << network << networkKept;
            QTest::newRow("request URL" + at)
                << level
                << QStringLiteral("OPEN URL - Data: https://127.0.0.1:8443/walk-scan/api?module=account&"
                                  "apikey=explorerFieldKey2a6d (7)")
                << QStringList{"module=account", "apikey=***"};
            QTest::newRow("request body and header" + at)
                << level
                << QStringLiteral("POST DATA - Data: {\"apiKey\":\"explorerFieldKey2a6d\",\"id\":1} "
                                  "Authorization: Bearer rpcQueryKey9b2d")
                << QStringList{"\"id\":1", "Authorization: ***"};
        }
    }

    void secretsNeverReachTheLog()
    {
        QFETCH(int, level);
        QFETCH(QString, message);
        QFETCH(QStringList, kept);
        auto root = make(TSInfo::DebugLevelE(level));
        root->onLogData(TSInfo::DebugLevelE(level), message);
        sendLog(*root, uint32_t(level), message.toUtf8().constData());
        QCoreApplication::processEvents();
        const QStringList lines = messages(logOf(*root));
        QCOMPARE(lines.size(), 2);
        for (const QString& line : lines) {
            for (const char* secret : {"rpcPathToken7f3a9c1e", "rpcQueryKey9b2d", "explorerUserPass5e",
                                       "explorerQueryKey4c8f", "explorerFieldKey2a6d"})
                QVERIFY2(!line.contains(QLatin1StringView(secret)), qPrintable(line));
            for (const QString& part : kept)
                QVERIFY2(line.contains(part), qPrintable(part + QStringLiteral(" in ") + line));
        }
    }

    // The log stops at its size limit instead of filling the disk.
    void logIsCapped()
    {
        auto root = make(TSInfo::DL_Info);
        root->setLogSizeLimit(200);
        for (int i = 0; i < 20; ++i)
            root->onLogData(TSInfo::DL_Info, QStringLiteral("line %1").arg(i));
        const QByteArray log = logOf(*root);
        QVERIFY(log.size() <= 200);
        QVERIFY(log.endsWith("debug log size limit reached\n"));
        QVERIFY(!log.contains("line 19"));
        QVERIFY(messages(log).startsWith(QStringLiteral("line 0")));
    }

    // A second start's link arrives byte for byte; the server is the user's
    // alone.
    void linkFromSecondStart_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QByteArray>("received");
        QTest::newRow("link") << QByteArray("tessaro://x") << QByteArray("tessaro://x");
        QTest::newRow("bytes as sent") << QByteArray("tessaro://a%20b?c=d=e \xc3\xa9")
                                       << QByteArray("tessaro://a%20b?c=d=e \xc3\xa9");
        QTest::newRow("4096 bytes") << QByteArray(4096, 'a') << QByteArray(4096, 'a');
        QTest::newRow("longer: dropped") << QByteArray(4097, 'a') << QByteArray();
    }

    void linkFromSecondStart()
    {
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, received);
        auto root = make(TSInfo::DL_None);
        QSignalSpy links(root.get(), &TarvoLibData::urlOpened);
        QLocalSocket client;
        client.connectToServer(root->eventServerName(), QIODevice::WriteOnly);
        QVERIFY(client.waitForConnected(90000));
        client.write(sent);
        QVERIFY(client.waitForBytesWritten(90000));
        client.disconnectFromServer();
        if (received.isEmpty()) {
            QTest::qWait(300);  // nothing may come; give it the chance
            QCOMPARE(links.size(), 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(links.size(), 1, 90000);
            QCOMPARE(links.at(0).at(0).toByteArray(), received);
        }
        // The socket and the folder it lies in are the user's alone.
        const QString path = startup::runFolder().path() + QStringLiteral("/tsrevent");
        QCOMPARE(path, qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/tessaro/tsrevent"));
        QVERIFY(QFileInfo(path).exists());
        QVERIFY(!(QFileInfo(path).permissions() & (QFile::WriteGroup | QFile::WriteOther)));
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                          | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFileInfo(QFileInfo(path).path()).permissions() & others, QFile::Permissions());
    }

    // A client that sends nothing is dropped after five seconds, and the
    // event loop runs on meanwhile.
    void silentClientDropped()
    {
        auto root = make(TSInfo::DL_None);
        QSignalSpy links(root.get(), &TarvoLibData::urlOpened);
        QLocalSocket client;
        client.connectToServer(root->eventServerName());
        QVERIFY(client.waitForConnected(90000));
        QSignalSpy dropped(&client, &QLocalSocket::disconnected);
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(100);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(dropped.wait(90000));
        QVERIFY(clock.elapsed() >= 4500);
        QVERIFY(ticks >= 30);
        QCOMPARE(links.size(), 0);
    }

    // A root taken down while a second start is still sending drops the
    // link unheard.
    void downWhileLinkArrives()
    {
        auto root = make(TSInfo::DL_None);
        QSignalSpy links(root.get(), &TarvoLibData::urlOpened);
        QLocalSocket client;
        client.connectToServer(root->eventServerName());
        QVERIFY(client.waitForConnected(90000));
        client.write("tessaro://half");
        QVERIFY(client.waitForBytesWritten(90000));
        // Either still pending at the server or being read: both go unheard.
        QCoreApplication::processEvents();
        root.reset();
        QCOMPARE(links.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QLocalSocket::UnconnectedState, 90000);
    }

    // A flood of connections that send nothing takes no more descriptors
    // than a few dozen links read at once: the rest wait in the system's
    // queue, and a link sent behind them arrives once they go.
    void linkFloodBounded()
    {
        auto root = make(TSInfo::DL_None);
        QSignalSpy links(root.get(), &TarvoLibData::urlOpened);
        const QByteArray path = QFile::encodeName(root->eventServerName());
        std::vector<int> silent;
        for (int i = 0; i < 200; ++i) {
            silent.push_back(connectTo(path));
            QVERIFY(silent.back() >= 0);
        }
        const int sender = connectTo(path);
        QVERIFY(sender >= 0);
        QCOMPARE(::write(sender, "tessaro://behind", 16), 16);
        ::close(sender);
        const int before = openDescriptors();
        int most = before;
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, [&] { most = std::max(most, openDescriptors()); });
        sampler.start(5);
        QTest::qWait(1000);
        QVERIFY2(most - before <= TarvoLibData::kLinkReaders + TarvoLibData::kPendingLinks + 8,
                 qPrintable(QStringLiteral("%1 more descriptors").arg(most - before)));
        QCOMPARE(links.size(), 0);
        for (const int client : silent)
            ::close(client);
        QTRY_COMPARE_WITH_TIMEOUT(links.size(), 1, 90000);
        QCOMPARE(links.at(0).at(0).toByteArray(), QByteArray("tessaro://behind"));
    }

    // A failed accept (no descriptor left) closes the server and removes its
    // socket; the run listens again once it can, and the next link arrives.
    void listensAgainAfterFailedAccept()
    {
        auto root = make(TSInfo::DL_None);
        QSignalSpy links(root.get(), &TarvoLibData::urlOpened);
        const QString name = root->eventServerName();
        const QString file = startup::runFolder().path() + QStringLiteral("/tsrevent");
        const int waiting = connectTo(QFile::encodeName(name));
        QVERIFY(waiting >= 0);
        rlimit limits {};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &limits), 0);
        const rlimit kept = limits;
        // The lowest free number: the accept's descriptor would get it.
        const int free = ::dup(0);
        QVERIFY(free >= 0);
        ::close(free);
        limits.rlim_cur = rlim_t(free);
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &limits), 0);
        QTest::qWait(300);
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &kept), 0);
        ::close(waiting);
        QVERIFY2(!QFileInfo::exists(file), "the accept did not fail: nothing was tried");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(file), 90000);
        QCOMPARE(startup::handOverLink(name, "tessaro://again", 90000), QString());
        QTRY_COMPARE_WITH_TIMEOUT(links.size(), 1, 90000);
        QCOMPARE(links.at(0).at(0).toByteArray(), QByteArray("tessaro://again"));
    }

    // The back end goes in a fixed order, the gateway last; the library's
    // callback does nothing from the destructor's start on, also while other
    // threads flood it.
    void destructionOrder()
    {
        auto root = make(TSInfo::DL_Extended);
        QStringList order;
        for (QObject* object : root->backEnd()) {
            QVERIFY(object != nullptr);
            const QString name = QString::fromLatin1(object->metaObject()->className());
            connect(object, &QObject::destroyed, [&order, name] { order << name; });
        }

        void* context = root->callbackContext();
        std::atomic<bool> stop{false};
        std::atomic<int> flooding{0};
        std::vector<std::thread> flood;
        for (int t = 0; t < 3; ++t) {
            flood.emplace_back([&] {
                logMessageS record{1, "flood"};
                uint8_t device = 9;
                bool counted = false;
                while (!stop.load()) {
                    TarvoLibData::deviceCallback(context, CM_LogMessage, &record);
                    TarvoLibData::deviceCallback(context, CM_DeviceRemoved, &device);
                    if (!counted) {
                        counted = true;
                        ++flooding;
                    }
                }
            });
        }
        // Every thread floods when the destructor starts, however slowly
        // they were started.
        const bool started = QTest::qWaitFor([&] { return flooding.load() == 3; }, 90000);
        root.reset();
        stop = true;
        for (auto& thread : flood)
            thread.join();
        QVERIFY(started);
        // A call after the end reaches nothing.
        logMessageS late{1, "late"};
        TarvoLibData::deviceCallback(context, CM_LogMessage, &late);
        QCoreApplication::processEvents();

        QCOMPARE(order, (QStringList{"TSCustomNetworks", "TSNFTs", "TSWalletConnect", "TSChainList", "TSBanners",
                                     "TSThemes", "TSLanguages", "TSApplication", "TSTransactions",
                                     "TSTransactionParameters", "TSPassMan", "TSWallets", "TSFiatCurrencies",
                                     "TSCurrencies", "TSDevices", "TSSettings", "TSLib"}));
    }

private:
    std::unique_ptr<QQmlApplicationEngine> engine;
};

int main(int argc, char** argv)
{
    return roottest::RunOwnFolders<TestTarvoLibData>(argc, argv);
}
#include "tst_tarvolibdata.moc"
