// The freedesktop Application interface on a session bus of the test's own
// (dbus-daemon), called as a desktop calls it, by GLib's D-Bus client
// (gdbus): Open's links reach the platform layer once it listens, a
// WalletConnect pairing link as the program's own pairing link carries it;
// Activate asks for the window; ActivateAction is refused; the application
// id is taken once per bus. Beside an older version, a start takes the
// name for the call the bus holds for it and hands an Open's links on.
// (Linked with the fake library only because the
// program's objects need its exports; nothing here calls it.)

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/main/DesktopActivation.h"
#include "app/shell/TSNativeEventFilter.h"
#include "app/testing/SkipOutsideCi.h"

namespace {

struct Call {
    int code = -1;
    QString out;
    QString err;
};

}  // namespace

class TestDesktopActivation : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    QProcess daemon;
    QString address;

    // gdbus on the test's bus, with the application's name and path; the
    // test's own event loop serves the call meanwhile.
    Call gdbus(const QStringList& arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral("gdbus"), arguments);
        if (!process.waitForStarted(30000))
            return {};
        // Waited for with the event loop running, which serves the call.
        QDeadlineTimer deadline(60000);
        while (process.state() != QProcess::NotRunning && !deadline.hasExpired())
            QTest::qWait(10);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    Call call(const QString& method, const QStringList& arguments)
    {
        return gdbus(QStringList{"call", "--session", "--dest", DesktopActivation::kApplicationId, "--object-path",
                                 DesktopActivation::kObjectPath, "--method",
                                 QStringLiteral("org.freedesktop.Application.") + method} +
                     arguments);
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("gdbus")).isEmpty())
            TS_SKIP_OUTSIDE_CI("no dbus-daemon or gdbus (packages dbus-daemon, libglib2.0-bin)");
        QVERIFY(folder.isValid());
        daemon.start(QStringLiteral("dbus-daemon"),
                     {"--session", "--nofork", "--nopidfile", "--print-address=1",
                      "--address=unix:path=" + folder.filePath(QStringLiteral("bus"))});
        QVERIFY(daemon.waitForStarted(30000));
        QTRY_VERIFY_WITH_TIMEOUT(daemon.canReadLine() || daemon.state() != QProcess::Running, 60000);
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        QVERIFY2(!address.isEmpty(), daemon.readAllStandardError().constData());
    }

    void cleanupTestCase()
    {
        daemon.terminate();
        daemon.waitForFinished(30000);
    }

    void onItsBus()
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("program"));
        QVERIFY(bus.isConnected());
        TSNativeEventFilter filter;
        QList<QByteArray> links;
        connect(&filter, &TSNativeEventFilter::urlOpened, this, [&links](const QByteArray& url) { links.append(url); });
        DesktopActivation desktop(&filter);
        QSignalSpy activated(&desktop, &DesktopActivation::activated);
        QCOMPARE(desktop.offer(bus), QString());
        QCOMPARE(bus.interface()->serviceOwner(DesktopActivation::kApplicationId).value(), bus.baseService());

        // Another run on the same bus finds the name taken and says so.
        {
            QDBusConnection other = QDBusConnection::connectToBus(address, QStringLiteral("other"));
            TSNativeEventFilter otherFilter;
            DesktopActivation second(&otherFilter);
            QVERIFY(second.offer(other).contains(QStringLiteral("held by another program")));
            QDBusConnection::disconnectFromBus(QStringLiteral("other"));
        }
        QCOMPARE(bus.interface()->serviceOwner(DesktopActivation::kApplicationId).value(), bus.baseService());

        // What the desktop reads of the object: the interface and its three
        // methods with their signatures.
        const Call introspected = gdbus({"introspect", "--session", "--xml", "--dest",
                                         DesktopActivation::kApplicationId, "--object-path",
                                         DesktopActivation::kObjectPath});
        QCOMPARE(introspected.code, 0);
        QVERIFY(introspected.out.contains(QStringLiteral("<interface name=\"org.freedesktop.Application\">")));

        // The links wait for the platform layer to listen; a WalletConnect
        // pairing link goes as the program's pairing link carries it, and a
        // link of another scheme is not opened.
        const QString pairing = QStringLiteral("wc:a1b2c3@2?relay-protocol=irn&symKey=5f3c0a9e");
        const Call opened =
            call(QStringLiteral("Open"),
                 {QStringLiteral("['%1', 'tessaro://wc?uri=x', 'https://example.com/']").arg(pairing), "{}"});
        QCOMPARE(opened.code, 0);
        QCOMPARE(opened.out.trimmed(), QStringLiteral("()"));
        QVERIFY(links.isEmpty());
        filter.startListening();
        QTRY_COMPARE_WITH_TIMEOUT(links.size(), 2, 60000);
        QCOMPARE(QByteArray::fromPercentEncoding(links.at(0)), "wc?uri=" + pairing.toUtf8());
        QCOMPARE(links.at(1), QByteArray("wc?uri=x"));
        // Once listening, each goes at once.
        QCOMPARE(call(QStringLiteral("Open"), {"['tessaro:x']", "{'desktop-startup-id': <'a'>}"}).code, 0);
        QTRY_COMPARE_WITH_TIMEOUT(links.size(), 3, 60000);
        QCOMPARE(links.at(2), QByteArray("x"));

        QVERIFY(activated.isEmpty());
        QCOMPARE(call(QStringLiteral("Activate"), {"{}"}).code, 0);
        QTRY_COMPARE_WITH_TIMEOUT(activated.size(), 1, 60000);

        const Call action = call(QStringLiteral("ActivateAction"), {"'quit'", "[]", "{}"});
        QVERIFY(action.code != 0);
        QVERIFY2(action.err.contains(QStringLiteral("org.freedesktop.DBus.Error.NotSupported")), qPrintable(action.err));
        QCOMPARE(activated.size(), 1);
        QCOMPARE(links.size(), 3);
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
    }

    // What reaches the older version: an Open's links of the program's
    // scheme, as the platform layer would take them, and the first failure
    // of handing them over; an Activate or no call within the wait is a
    // start of the user's own. The name is free again after.
    void relayedToOlder_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QStringList>("handed");
        QTest::addColumn<bool>("relayed");
        QTest::newRow("a link of the program's, one of another scheme")
            << "Open" << QStringList{"['tessaro://wc?uri=x', 'https://example.com/']", "{}"} << QString()
            << QStringList{"tessaro://wc?uri=x"} << true;
        QTest::newRow("a pairing link, not taken")
            << "Open" << QStringList{"['wc:ab@2', 'tessaro:y']", "{}"} << "refused"
            << QStringList{"tessaro:wc?uri=wc%3Aab%402", "tessaro:y"} << true;
        QTest::newRow("another scheme alone") << "Open" << QStringList{"['https://example.com/']", "{}"} << QString()
                                              << QStringList{} << false;
        QTest::newRow("Activate") << "Activate" << QStringList{"{}"} << QString() << QStringList{} << false;
        QTest::newRow("no call") << QString() << QStringList{} << QString() << QStringList{} << false;
    }

    void relayedToOlder()
    {
        QFETCH(QString, method);
        QFETCH(QStringList, arguments);
        QFETCH(QString, failure);
        QFETCH(QStringList, handed);
        QFETCH(bool, relayed);
        QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("relay"));
        QVERIFY(bus.isConnected());
        Call answered;
        if (!method.isEmpty())
            QTimer::singleShot(0, this, [&] { answered = call(method, arguments); });
        QStringList links;
        const std::optional<QString> result =
            relayToOlder(bus, method.isEmpty() ? 300 : 60000, [&](const QString& link) {
                links.append(link);
                return failure;
            });
        QCOMPARE(result.has_value(), relayed);
        if (relayed)
            QCOMPARE(*result, failure);
        QCOMPARE(links, handed);
        if (!method.isEmpty())
            QCOMPARE(answered.code, 0);
        QVERIFY(!bus.interface()->isServiceRegistered(DesktopActivation::kApplicationId).value());
        QDBusConnection::disconnectFromBus(QStringLiteral("relay"));
    }
};

QTEST_MAIN(TestDesktopActivation)
#include "tst_desktopactivation_fake.moc"
