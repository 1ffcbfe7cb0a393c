// The application object against the real library with a simulated device:
// its interface as QML sees it, links handed in (the edge cases and the
// decoding against Python's urllib), the clipboard, caps lock, the
// inactivity lock, the writable folder, camera permission, token colours,
// the forwarders to the gateway, wiping texts, and the amount arithmetic
// (the table of cases and random operands against Python's integers).

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMetaMethod>
#include <QQmlApplicationEngine>
#include <QQuickImageProvider>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <QtTest>

#include <memory>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSCustomNetworks.h"
#include "app/models/TSDevices.h"
#include "app/models/tests/CurrenciesTestSupport.h"
#include "app/models/tests/LibrarySession.h"
#include "app/shell/QRParts.h"
#include "app/shell/TSApplication.h"
#include "app/shell/TSNativeEventFilter.h"
#include "app/shell/tests/ApplicationTestMain.h"
#include "app/testing/WorkerWaits.h"

using apptest::Plug;
using apptest::Plugged;

namespace {

const QString kInactivity = QStringLiteral("programSettings.inactivityTimeoutMinutes");

TSAmount Amount(const QByteArray& hex, TSAmount::BalanceState state = TSAmount::BS_Normal)
{
    return TSAmount(uint256_t("0x" + hex.toStdString()), state);
}

QByteArray Hex(const TSAmount& amount)
{
    // The text conversion writes whole bytes; Python's "%x" does not.
    QByteArray hex = QByteArray::fromStdString(amount.value().str(16));
    if (hex.size() > 1 && hex.startsWith('0'))
        hex.remove(0, 1);
    return hex;
}

}  // namespace

class TestTSApplication : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(apptest::StartSession(lib, settings));
        device = Plug("TS-application-A", R"(["BitCoin1","Ethereum"])");
        QVERIFY(device.id != 0);
        devices = std::make_unique<TSDevices>(lib.get());
        currencies = std::make_unique<TSCurrencies>(lib.get(), settings.get(), devices.get());
        networks = std::make_unique<TSCustomNetworks>(lib.get(), settings.get(), currencies.get());

        // The cache folder is made by the application object.
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QVERIFY(cache.startsWith(apptest::RunCacheHome()));
        QVERIFY(!QDir(cache).exists());
        app = std::make_unique<TSApplication>(lib.get(), qApp, nullptr, settings.get(), devices.get(),
                                              currencies.get(), networks.get(), nullptr);
        QVERIFY(QDir(cache).exists());
        QCOMPARE(app->writableLocation(), QUrl::fromLocalFile(cache).toString());
    }

    void cleanup()
    {
        TSNativeEventFilter::setFolderChooser({});
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }

    void cleanupTestCase()
    {
        app.reset();
        networks.reset();
        currencies.reset();
        apptest::StopSession(lib, settings, devices);
    }

    // What QML binds to: the properties and the signals in their order, with
    // their argument names; the constants.
    void interface()
    {
        const QMetaObject& meta = TSApplication::staticMetaObject;
        QStringList properties;
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            const QMetaProperty p = meta.property(i);
            properties.append(QStringLiteral("%1 %2%3%4%5")
                                  .arg(QLatin1String(p.typeName()), QLatin1String(p.name()),
                                       p.isWritable() ? QStringLiteral(" w") : QString(),
                                       p.isConstant() ? QStringLiteral(" c") : QString(),
                                       p.hasNotifySignal() ? QStringLiteral(" ") + p.notifySignal().name() : QString()));
        }
        QCOMPARE(properties, (QStringList{
                                 "QString clipboard w clipboardChanged",
                                 "QVariant availableBackups availableBackupsChanged",
                                 "bool isRelease c",
                                 "QString writableLocation writableLocationChanged",
                                 "TSInfo::NetworkStatusE networkStatus networkStatusChanged",
                                 "QVariantList failedCurrencies failedCurrenciesChanged",
                                 "QString versionNumber c",
                                 "bool capsEnabled capsEnabledChanged",
                                 "QString openedLinkUrl w openedLinkUrlChanged",
                                 "TSInfo::OSTypeE currentOS c",
                                 "bool updateServiceConfigured c",
                             }));
        QStringList signalList;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod m = meta.method(i);
            if (m.methodType() != QMetaMethod::Signal)
                continue;
            QStringList arguments;
            for (int a = 0; a < m.parameterCount(); ++a)
                arguments.append(QString::fromLatin1(m.parameterTypes().at(a) + ' ' + m.parameterNames().at(a)));
            signalList.append(QString::fromLatin1(m.name()) + QLatin1Char('(') + arguments.join(QLatin1String(", ")) +
                              QLatin1Char(')'));
        }
        QCOMPARE(signalList,
                 (QStringList{
                     "clipboardChanged()",
                     "availableBackupsChanged()",
                     "firmwareUpdated(TSInfo::ErrorCodeE err, uchar device)",
                     "updateChecked(TSInfo::ErrorCodeE err, QString updatePath, QString component, QVariantMap "
                     "version, QStringList releaseNotes)",
                     "alert(TSInfo::UpdateCodeE updateCode, uint severity, QString message, QDateTime date)",
                     "backupDataFinished(TSInfo::ErrorCodeE err, uchar device, TSInfo::BackupTypeE type, int "
                     "numImages)",
                     "restoreDataFinished(TSInfo::ErrorCodeE err, uchar device, TSInfo::BackupTypeE type)",
                     "formatSDCardFinished(TSInfo::ErrorCodeE err, uchar device)",
                     "downloadFinished(QNetworkReply::NetworkError err)",
                     "updateError(TSInfo::ErrorCodeE err)",
                     "availableBackupsDone(TSInfo::ErrorCodeE err, uchar device)",
                     "backupsErased(TSInfo::ErrorCodeE err, uchar device, QVariantMap results)",
                     "networkStatusChanged()",
                     "failedCurrenciesChanged()",
                     "writableLocationChanged()",
                     "capsEnabledChanged()",
                     "openedLinkUrlChanged()",
                     "downloadPart(qlonglong received, qlonglong total)",
                     "mobileQrFinished(TSInfo::ErrorCodeE err, int numImages)",
                     "deviceDataFinished(TSInfo::ErrorCodeE err, QByteArray data)",
                     "deviceDataImported(TSInfo::ErrorCodeE err)",
                     "appInactiveTimeout()",
                     "cameraPermitted(bool permitted)",
                     "debugLogSubmitted(TSInfo::ErrorCodeE err, QString ticketId, bool testOnly)",
                     "selectAndWriteToFilesResult(QStringList files, bool success)",
                 }));

        QCOMPARE(app->property("isRelease").toBool(), true);
        QCOMPARE(app->property("versionNumber").toString(), QStringLiteral("3.303.2026.0720"));
        QCOMPARE(app->property("currentOS").value<TSInfo::OSTypeE>(), TSInfo::OST_Linux);
        // The test builds name the local services' update server.
        QCOMPARE(app->property("updateServiceConfigured").toBool(), true);
        QCOMPARE(app->property("networkStatus").value<TSInfo::NetworkStatusE>(), TSInfo::NS_OK);
        QVERIFY(app->property("failedCurrencies").toList().isEmpty());
        QCOMPARE(app->property("availableBackups"), QVariant(QVariantList()));
        QVERIFY(!app->isMobile());
        QCOMPARE(app->safeAreaMargins(),
                 (QVariantMap{{"top", 25}, {"right", 0}, {"bottom", 20}, {"left", 0}}));
        QCOMPARE(app->shortcutName(QKeySequence::Copy), QStringLiteral("Ctrl+C"));
        QCOMPARE(app->keyboardModifiers(), Qt::NoModifier);
    }

    // Links handed in: at most 4096 bytes, each from 0x09 to 0x7F, and so
    // are the bytes they decode to; "tessaro://" taken off in that case
    // only; every link announced, also the same one twice. Links the native
    // layer receives arrive without their scheme once the main window has
    // loaded.
    void links()
    {
        QSignalSpy changed(app.get(), &TSApplication::openedLinkUrlChanged);
        const auto hand = [&](const QByteArray& link) {
            changed.clear();
            app->setOpenedLinkUrl(QStringLiteral("before"));
            changed.clear();
            app->onUrlOpened(link);
            return changed.count() == 1 ? app->openedLinkUrl() : QStringLiteral("<ignored>");
        };
        QCOMPARE(hand(QByteArray(4096, 'a')), QString(4096, QLatin1Char('a')));
        QCOMPARE(hand(QByteArray(4097, 'a')), QStringLiteral("<ignored>"));
        QCOMPARE(hand(QByteArray("tessaro://" + QByteArray(4086, 'b'))), QString(4086, QLatin1Char('b')));
        QCOMPARE(hand("a\tb"), QStringLiteral("a\tb"));
        QCOMPARE(hand("a\x7f"), QStringLiteral("a\x7f"));
        QCOMPARE(hand("a\x80"), QStringLiteral("<ignored>"));
        QCOMPARE(hand("a\xff"), QStringLiteral("<ignored>"));
        QCOMPARE(hand("a\x08"), QStringLiteral("<ignored>"));
        QCOMPARE(hand(QByteArray("a\0b", 3)), QStringLiteral("<ignored>"));
        QCOMPARE(hand("tessaro://x"), QStringLiteral("x"));
        QCOMPARE(hand("TESSARO://x"), QStringLiteral("TESSARO://x"));
        QCOMPARE(hand("tessaro%3A%2F%2Fx"), QStringLiteral("x"));
        // Decoded, the bytes are weighed as those handed in are.
        QCOMPARE(hand("a%09b%7F"), QStringLiteral("a\tb\x7f"));
        QCOMPARE(hand("a%0Ab"), QStringLiteral("a\nb"));
        QCOMPARE(hand("a%00b"), QStringLiteral("<ignored>"));
        QCOMPARE(hand("a%08"), QStringLiteral("<ignored>"));
        QCOMPARE(hand("a%80"), QStringLiteral("<ignored>"));
        QCOMPARE(hand("a%C3%A9"), QStringLiteral("<ignored>"));
        QCOMPARE(hand("a%E2%80%AEb"), QStringLiteral("<ignored>"));
        QCOMPARE(hand("tessaro://tessaro://x"), QStringLiteral("tessaro://x"));

        changed.clear();
        app->onUrlOpened("same");
        app->onUrlOpened("same");
        QCOMPARE(changed.count(), 2);
        app->setOpenedLinkUrl(QString());
        app->setOpenedLinkUrl(QString());
        QCOMPARE(changed.count(), 4);

        // Decoding as Python's urllib.parse.unquote_to_bytes
        // (data/make_link_cases.py).
        QFile file(QStringLiteral("tests/data/link_cases.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        int checked = 0;
        while (!file.atEnd()) {
            const QList<QByteArray> fields = file.readLine().trimmed().split(' ');
            QCOMPARE(fields.size(), 2);
            const QByteArray link = QByteArray::fromHex(fields.at(0));
            QString expected = fields.at(1) == "-"         ? QString()
                               : fields.at(1) == "refused" ? QStringLiteral("<ignored>")
                                                           : QString::fromLatin1(QByteArray::fromHex(fields.at(1)));
            if (expected.startsWith(QLatin1String("tessaro://")))
                expected.remove(0, 10);
            QVERIFY2(hand(link) == expected, link.constData());
            ++checked;
        }
        QVERIFY(checked > 900);

        // Through the native layer: held until the window has loaded, and
        // then newer than the link the program was started with.
        TSNativeEventFilter* filter = TSNativeEventFilter::instance();
        QVERIFY(filter);
        app->setOpenedLinkUrl(QString());
        filter->openUrl(QStringLiteral("tessaro:///wc?uri=held"));
        QCoreApplication::processEvents();
        QCOMPARE(app->openedLinkUrl(), QString());
        changed.clear();
        app->appLoaded("tessaro://from-command-line");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(app->openedLinkUrl(), QStringLiteral("from-command-line"));
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 90000);
        QCOMPARE(app->openedLinkUrl(), QStringLiteral("wc?uri=held"));
        for (const auto& [link, expected] : QList<std::pair<QString, QString>>{
                 {"tessaro:wc?uri=x", "wc?uri=x"},
                 {"tessaro:///wc?uri=x%3D1", "wc?uri=x=1"},
                 {"Tessaro:wc?uri=y", "<none>"},
                 {"https://wc?uri=y", "<none>"}}) {
            app->setOpenedLinkUrl(QStringLiteral("<none>"));
            filter->openUrl(link);
            QCOMPARE(app->openedLinkUrl(), expected);
        }
    }

    // Every link taken is logged for a bug report, but only up to its query
    // or fragment: a WalletConnect pairing link carries the session's key
    // there. A refused or empty link logs nothing.
    void linksAreLoggedWithoutTheirQuery_data()
    {
        QTest::addColumn<QByteArray>("link");
        QTest::addColumn<QString>("logged");  // empty: nothing logged

        QTest::newRow("path only") << QByteArray("tessaro://x") << "Link opened: x";
        QTest::newRow("pairing link")
            << QByteArray("tessaro://wc?uri=wc%3Aa1b2%402%3Frelay-protocol%3Dirn%26symKey%3Dfeedc0de")
            << "Link opened: wc";
        QTest::newRow("pairing uri alone") << QByteArray("wc:a1b2@2?symKey=feedc0de") << "Link opened: wc:a1b2@2";
        QTest::newRow("fragment") << QByteArray("tessaro://x#symKey=feedc0de") << "Link opened: x";
        QTest::newRow("fragment before query") << QByteArray("x#a?symKey=feedc0de") << "Link opened: x";
        QTest::newRow("encoded question mark") << QByteArray("wc%3FsymKey%3Dfeedc0de") << "Link opened: wc";
        QTest::newRow("query only") << QByteArray("tessaro://?symKey=feedc0de") << "Link opened: ";
        QTest::newRow("refused") << QByteArray("x?symKey=feedc0de\x80") << "";
        QTest::newRow("none: a start without a link") << QByteArray() << "";
        QTest::newRow("none: only the scheme") << QByteArray("tessaro://") << "";
    }

    void linksAreLoggedWithoutTheirQuery()
    {
        QFETCH(QByteArray, link);
        QFETCH(QString, logged);
        QSignalSpy log(lib.get(), &TSLib::logIt);
        app->onUrlOpened(link);
        QStringList lines;
        for (const QList<QVariant>& record : log)
            lines.append(record.at(1).toString());
        QCOMPARE(lines, logged.isEmpty() ? QStringList{} : QStringList{logged});
        for (const QList<QVariant>& record : log)
            QCOMPARE(record.at(0).value<TSInfo::DebugLevelE>(), TSInfo::DL_Info);
    }

    // The clipboard reads and writes the system's; a change of the plain
    // clipboard is announced when its text differs from the last one seen.
    void clipboard()
    {
        QClipboard* system = QGuiApplication::clipboard();
        QSignalSpy changed(app.get(), &TSApplication::clipboardChanged);
        QSignalSpy systemChanged(system, &QClipboard::changed);
        app->setProperty("clipboard", QStringLiteral("first"));
        QCOMPARE(system->text(), QStringLiteral("first"));
        QCOMPARE(app->property("clipboard").toString(), QStringLiteral("first"));
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 90000);

        // The same text again: the system clipboard is left alone.
        systemChanged.clear();
        app->setClipboard(QStringLiteral("first"));
        QCOMPARE(systemChanged.count(), 0);

        // Another program's copy.
        system->setText(QStringLiteral("second"));
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 90000);
        QCOMPARE(app->clipboard(), QStringLiteral("second"));
        // A change that leaves the text as it was is no change.
        system->setText(QStringLiteral("second"));
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 2);
    }

    // Caps lock follows the native layer, announced only when it changes.
    void capsLock()
    {
        QSignalSpy changed(app.get(), &TSApplication::capsEnabledChanged);
        QWindow window;
        QCOMPARE(app->capsEnabled(), false);
        QTest::keyClick(&window, Qt::Key_CapsLock);
        QCOMPARE(changed.count(), 1);
        QVERIFY(app->property("capsEnabled").toBool());
        app->refreshCaps();
        QCOMPARE(changed.count(), 1);
        // Returning to the program reports the state again: no change.
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(changed.count(), 1);
        QTest::keyClick(&window, Qt::Key_CapsLock);
        QCOMPARE(changed.count(), 2);
        QVERIFY(!app->capsEnabled());
    }

    // The inactivity countdown: started by a good global PIN and by the
    // setting, stopped by a zero (half a minute is zero), untouched by a bad
    // PIN, restarted by presses but not by moves, suspended and resumed.
    void inactivity()
    {
        auto* timer = app->findChild<QTimer*>(QStringLiteral("inactivityTimer"));
        QVERIFY(timer);
        QVERIFY(timer->isSingleShot());
        QVERIFY(!timer->isActive());

        // Without a setting a good PIN starts nothing.
        emit lib->globalPinEntered(TSInfo::EC_NO_ERROR, device.id);
        QVERIFY(!timer->isActive());

        QVERIFY(settings->writeSetting(kInactivity, 5));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 300000);
        QVERIFY(settings->writeSetting(kInactivity, 0.5));
        QVERIFY(!timer->isActive());
        emit settings->settingChanged(QStringLiteral("PROGRAMSETTINGS.INACTIVITYTIMEOUTMINUTES"), 2.9);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 120000);
        emit settings->settingChanged(QStringLiteral("programSettings.other"), 0);
        QVERIFY(timer->isActive());

        // The cached setting (0 after the half minute) decides at a PIN.
        emit lib->globalPinEntered(TSInfo::EC_NO_ERROR, device.id);
        QVERIFY(!timer->isActive());
        QVERIFY(settings->writeSetting(kInactivity, 7));
        QVERIFY(settings->writeSetting(kInactivity, 0));
        QVERIFY(!timer->isActive());
        QVERIFY(settings->writeSetting(kInactivity, 5));
        timer->stop();
        emit lib->globalPinEntered(TSInfo::ErrorCodeE(0x6982), device.id);
        QVERIFY(!timer->isActive());
        emit lib->globalPinEntered(TSInfo::EC_NO_ERROR, device.id);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 300000);
        // A bad PIN leaves a running countdown running.
        emit lib->globalPinEntered(TSInfo::ErrorCodeE(0x6982), device.id);
        QVERIFY(timer->isActive());

        // Activity restarts the countdown: the time left grows back. A
        // precise timer, so that the time left is not rounded to seconds.
        timer->setTimerType(Qt::PreciseTimer);
        timer->start();
        QWindow window;
        window.resize(50, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, 90000));
        const auto wound = [&] { return timer->remainingTime() <= 299500; };
        QTRY_VERIFY_WITH_TIMEOUT(wound(), 90000);
        QTest::mouseMove(&window, QPoint(10, 10));
        QVERIFY(wound());
        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!wound());
        QTRY_VERIFY_WITH_TIMEOUT(wound(), 90000);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!wound());
        QTRY_VERIFY_WITH_TIMEOUT(wound(), 90000);
        QTest::keyPress(&window, Qt::Key_A);
        QVERIFY(!wound());
        QTRY_VERIFY_WITH_TIMEOUT(wound(), 90000);
        QTest::keyRelease(&window, Qt::Key_A);
        QVERIFY(!wound());

        // Suspended: stopped, and activity does not wake it.
        app->suspendInactiveTimeout(true);
        QVERIFY(!timer->isActive());
        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!timer->isActive());
        app->suspendInactiveTimeout(false);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 300000);
        QVERIFY(settings->writeSetting(kInactivity, 0));
        app->suspendInactiveTimeout(false);
        QVERIFY(!timer->isActive());

        // Running out is announced once, and leaves it stopped.
        QSignalSpy timeout(app.get(), &TSApplication::appInactiveTimeout);
        timer->start(1);
        QVERIFY(timeout.wait(90000));
        QCOMPARE(timeout.count(), 1);
        QVERIFY(!timer->isActive());
    }

    // The carets' rest: once the countdown (ten seconds) runs out without a
    // key or a click, the flash time is 0, so that every caret stays lit
    // and still; the next press or key brings the platform's flash time
    // back and counts again. Pointer moves neither wake nor restart it.
    void caretRest()
    {
        auto* timer = app->findChild<QTimer*>(QStringLiteral("caretRestTimer"));
        QVERIFY(timer);
        QVERIFY(timer->isSingleShot());
        QStyleHints* hints = QGuiApplication::styleHints();
        const int flash = hints->cursorFlashTime();
        QVERIFY(flash > 0);
        QWindow window;
        window.resize(50, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, 90000));
        QTest::keyClick(&window, Qt::Key_A);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 10000);
        QCOMPARE(hints->cursorFlashTime(), flash);

        QSignalSpy changed(hints, &QStyleHints::cursorFlashTimeChanged);
        const auto rest = [&] {
            timer->start(0);
            QTRY_COMPARE_WITH_TIMEOUT(hints->cursorFlashTime(), 0, 90000);
        };
        rest();
        QCOMPARE(changed.count(), 1);
        QVERIFY(!timer->isActive());
        QTest::mouseMove(&window, QPoint(10, 10));
        QCOMPARE(hints->cursorFlashTime(), 0);
        QVERIFY(!timer->isActive());

        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(hints->cursorFlashTime(), flash);
        QCOMPARE(changed.count(), 2);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 10000);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(changed.count(), 2);

        rest();
        QTest::keyClick(&window, Qt::Key_Shift);
        QCOMPARE(hints->cursorFlashTime(), flash);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 10000);
    }

    // The writable folder: a new choice is taken and announced, the same one
    // or a cancel is not. An empty location asks once, at the first read.
    void writableLocation()
    {
        QString answer;
        int asked = 0;
        TSNativeEventFilter::setFolderChooser([&](const QString&, const QString&) {
            ++asked;
            return answer;
        });
        QSignalSpy changed(app.get(), &TSApplication::writableLocationChanged);
        QTemporaryDir chosen;
        answer = chosen.path();
        app->getNewWritableLocation();
        QVERIFY(changed.wait(90000));
        QCOMPARE(app->writableLocation(), QUrl::fromLocalFile(chosen.path()).toString());
        app->getNewWritableLocation();
        answer.clear();
        app->getNewWritableLocation();
        QCoreApplication::processEvents();
        QCOMPARE(asked, 3);
        QCOMPARE(changed.count(), 1);

        // A cache folder that cannot be made: the first read asks the native
        // layer, which has the stored choice; later reads do not ask again.
        const QByteArray cacheHome = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", "/dev/null/cache");
        {
            TSApplication second(lib.get(), qApp, nullptr, settings.get(), devices.get(), currencies.get(),
                                 networks.get(), nullptr);
            QSignalSpy secondChanged(&second, &TSApplication::writableLocationChanged);
            QCOMPARE(second.writableLocation(), QString());
            QVERIFY(secondChanged.wait(90000));
            QCOMPARE(second.writableLocation(), QUrl::fromLocalFile(chosen.path()).toString());
            QCOMPARE(asked, 3);
        }
        qputenv("XDG_CACHE_HOME", cacheHome);
        {
            settings->removeSetting(QStringLiteral("programSettings.writableLocation"));
            qputenv("XDG_CACHE_HOME", "/dev/null/cache");
            TSApplication third(lib.get(), qApp, nullptr, settings.get(), devices.get(), currencies.get(),
                                networks.get(), nullptr);
            qputenv("XDG_CACHE_HOME", cacheHome);
            QCOMPARE(third.writableLocation(), QString());
            QCOMPARE(asked, 4);
            QCOMPARE(third.writableLocation(), QString());
            QCOMPARE(asked, 4);
        }
    }

    // What the gateway and the native layer report for the interface comes
    // out of the application object with its arguments.
    void passedOn()
    {
        QSignalSpy firmware(app.get(), &TSApplication::firmwareUpdated);
        QSignalSpy checked(app.get(), &TSApplication::updateChecked);
        QSignalSpy formatted(app.get(), &TSApplication::formatSDCardFinished);
        QSignalSpy submitted(app.get(), &TSApplication::debugLogSubmitted);
        QSignalSpy progress(app.get(), &TSApplication::downloadPart);
        QSignalSpy files(app.get(), &TSApplication::selectAndWriteToFilesResult);

        QByteArray image("image");
        emit lib->firmwareUpdated(TSInfo::EC_WRONG_DATA, 7, &image);
        QTRY_COMPARE_WITH_TIMEOUT(firmware.count(), 1, 90000);
        QCOMPARE(firmware.at(0), (QVariantList{QVariant::fromValue(TSInfo::EC_WRONG_DATA), QVariant::fromValue(uchar(7))}));
        const QVariantMap version{{"major", 3}};
        emit lib->updateChecked(TSInfo::EC_NO_ERROR, "path", "component", version, {"note"});
        QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, 90000);
        QCOMPARE(checked.at(0).at(1).toString(), QStringLiteral("path"));
        QCOMPARE(checked.at(0).at(2).toString(), QStringLiteral("component"));
        QCOMPARE(checked.at(0).at(3).toMap(), version);
        QCOMPARE(checked.at(0).at(4).toStringList(), QStringList{"note"});
        emit lib->formatSDCardFinished(TSInfo::EC_NO_ERROR, 9);
        QTRY_COMPARE_WITH_TIMEOUT(formatted.count(), 1, 90000);
        QCOMPARE(formatted.at(0).at(1).value<uchar>(), uchar(9));
        emit lib->debugLogSubmitted(TSInfo::EC_NO_ERROR, "ticket", true);
        QTRY_COMPARE_WITH_TIMEOUT(submitted.count(), 1, 90000);
        QCOMPARE(submitted.at(0).at(1).toString(), QStringLiteral("ticket"));
        QCOMPARE(submitted.at(0).at(2).toBool(), true);

        TSNativeEventFilter::updateCheckStatus(2);
        QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 2, 90000);
        QCOMPARE(checked.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_USER_CANCELLED_AUTH);
        TSNativeEventFilter::updateDownloadProgress(4, 8);
        QTRY_COMPARE_WITH_TIMEOUT(progress.count(), 1, 90000);
        QCOMPARE(progress.at(0).at(0).toLongLong(), 4);
        TSNativeEventFilter::instance()->selectAndWriteToFiles({{"a", "b"}});
        QTRY_COMPARE_WITH_TIMEOUT(files.count(), 1, 90000);
        QCOMPARE(files.at(0).at(1).toBool(), false);
    }

    void cameraPermission()
    {
        QSignalSpy permitted(app.get(), &TSApplication::cameraPermitted);
        app->requestCameraPermision();
        QCOMPARE(permitted.count(), 1);
        QCOMPARE(permitted.at(0).at(0).toBool(), true);
    }

    // Tokens take the offered colours in turn and keep theirs for the run.
    void tokenColours()
    {
        const QStringList two = {"red", "blue"};
        QCOMPARE(app->cachedMapping("A", two), QStringLiteral("red"));
        QCOMPARE(app->cachedMapping("B", two), QStringLiteral("blue"));
        QCOMPARE(app->cachedMapping("C", two), QStringLiteral("red"));
        QCOMPARE(app->cachedMapping("A", two), QStringLiteral("red"));
        QCOMPARE(app->cachedMapping("A", {}), QStringLiteral("red"));
        QCOMPARE(app->cachedMapping("D", {}), QString());
        QCOMPARE(app->cachedMapping("D", {"green", "grey", "gold"}), QStringLiteral("grey"));
    }

    // What goes to the gateway answers as the gateway does for the current
    // device; the type helpers answer as the foundation.
    void forwarders()
    {
        const QString address = QStringLiteral("1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH");
        const QString witness = QStringLiteral("bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4");
        QVERIFY(!app->isInputValid(TSInfo::WT_bitCoin, TSInfo::IT_address, address));
        lib->setCurrentDevice(device.id);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QVERIFY(app->isInputValid(TSInfo::WT_bitCoin, TSInfo::IT_address, address));
        QVERIFY(!app->isInputValid(TSInfo::WT_bitCoin, TSInfo::IT_address, address.chopped(1) + "J"));
        QCOMPARE(app->addressType(device.id, TSInfo::WT_bitCoin, witness), TSInfo::AT_P2WPKH);
        QCOMPARE(app->addressType(device.id, TSInfo::WT_bitCoin, "not an address"), TSInfo::AT_errType);
        QCOMPARE(app->addressToType(device.id, TSInfo::WT_bitCoin, address, TSInfo::AT_P2WPKH, QString()), witness);
        QCOMPARE(app->addressToType(device.id, TSInfo::WT_bitCoin, "nothing", TSInfo::AT_PKH, QString()), QString());
        app->terminateCurrentAction();
        lib->setCurrentDevice(255);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QCOMPARE(app->property("availableBackups"), QVariant(QVariantList()));

        QCOMPARE(app->baseType(TSInfo::WT_bitCoin), TSInfo::BT_bitcoin);
        QCOMPARE(app->baseType(TSInfo::WT_ripple), TSInfo::BT_ripple);
        QCOMPARE(app->baseType(TSInfo::WalletTypeE(0x23000001)), TSInfo::BT_ethereum);
        QCOMPARE(app->parentType(TSInfo::WalletTypeE(0x23000001)), TSInfo::WT_ethereum);
        QCOMPARE(app->parentType(TSInfo::WT_bitCoin), TSInfo::WT_bitCoin);
    }

    // Texts of an amount in a base; the state plays no part. A base the
    // conversion does not know gives no text instead of ending the program.
    void amountTexts()
    {
        const TSAmount max = Amount(QByteArray(64, 'f'), TSAmount::BS_Unset);
        QCOMPARE(app->amountToString(TSAmount(255ull), 16), QStringLiteral("ff"));
        // Hexadecimal in whole bytes, as the conversion writes it.
        QCOMPARE(app->amountToString(TSAmount(15ull), 16), QStringLiteral("0f"));
        QCOMPARE(app->amountToString(TSAmount(255ull), 2), QStringLiteral("11111111"));
        QCOMPARE(app->amountToString(TSAmount(0ull), 10), QStringLiteral("0"));
        QCOMPARE(app->amountToString(max, 10),
                 QStringLiteral("115792089237316195423570985008687907853269984665640564039457584007913129639935"));
        QCOMPARE(app->amountToString(TSAmount(255ull), 256 + 16), QStringLiteral("ff"));
        for (const int base : {0, 1, 17, 36, -1, 256})
            QVERIFY2(app->amountToString(TSAmount(255ull), base).isEmpty(), qPrintable(QString::number(base)));
    }

    // A wiped text reads as zeros to every holder of its storage; a literal
    // or a text over someone else's bytes is left alone; other values too.
    void wipe()
    {
        QString password = QString::fromUtf8("s3cr\xc3\xa9t");
        const QString copy = password;
        app->wipe(password);
        QCOMPARE(password, QString(6, QChar(0)));
        QCOMPARE(copy, QString(6, QChar(0)));

        const QString literal = QStringLiteral("literal secret");
        app->wipe(literal);
        QCOMPARE(literal, QStringLiteral("literal secret"));
        static const char16_t rawText[] = u"in read-only memory";
        const QString readOnly = QString::fromRawData(reinterpret_cast<const QChar*>(rawText), 19);
        app->wipe(readOnly);
        QCOMPARE(readOnly, QStringLiteral("in read-only memory"));
        char16_t buffer[] = u"someone else's";
        const QString borrowed = QString::fromRawData(reinterpret_cast<const QChar*>(buffer), 14);
        app->wipe(borrowed);
        QCOMPARE(QString::fromUtf16(buffer), QStringLiteral("someone else's"));

        QByteArray bytes("bytes");
        app->wipe(QVariant(bytes));
        QCOMPARE(bytes, QByteArray("bytes"));
        app->wipe(QVariant(42));
        QString empty;
        app->wipe(empty);
        QCOMPARE(empty, QString());
        app->wipe(QVariant());
    }

    // The cases of the arithmetic's states, comparisons and wrap-around.
    // The pictures QML asks for by URL: the six providers on the engine, the
    // QR codes by index (0 to 50) and the gradients by id; a QR that cannot
    // stand for its text is not stored.
    void imagesServedToQml()
    {
        QQmlApplicationEngine engine;
        TSApplication withEngine(lib.get(), qApp, &engine, settings.get(), devices.get(), currencies.get(),
                                 networks.get(), nullptr);
        for (const char* name : {"backup", "qr", "gradients", "mobileQr", "cryptoIcons", "icons"})
            QVERIFY2(engine.imageProvider(QLatin1String(name)) != nullptr, name);
        auto* qr = static_cast<QQuickImageProvider*>(engine.imageProvider(QStringLiteral("qr")));
        QSize size;
        QVERIFY(qr->requestImage(QStringLiteral("1"), &size, QSize()).isNull());

        QVERIFY(withEngine.makeQRCode(QStringLiteral("bc1qexample"), QColor(Qt::red), 1));
        const QImage one = qr->requestImage(QStringLiteral("1"), &size, QSize());
        QCOMPARE(one, qrparts::textToQrImage(QStringLiteral("bc1qexample"), QColor(Qt::red)));
        QVERIFY(withEngine.makeQRCode(QStringLiteral("x"), QColor(Qt::black), 50));
        QVERIFY(!qr->requestImage(QStringLiteral("50"), &size, QSize()).isNull());
        QVERIFY(!withEngine.makeQRCode(QStringLiteral("x"), QColor(Qt::black), 51));
        QVERIFY(qr->requestImage(QStringLiteral("51"), &size, QSize()).isNull());
        QVERIFY(withEngine.makeQRCode(QStringLiteral("short form")));
        QCOMPARE(qr->requestImage(QStringLiteral("0"), &size, QSize()),
                 qrparts::textToQrImage(QStringLiteral("short form"), QColor(Qt::black)));
        // Text outside Latin-1 leaves the earlier code in place.
        QVERIFY(!withEngine.makeQRCode(QStringLiteral("\u20ac 5"), QColor(Qt::black), 1));
        QCOMPARE(qr->requestImage(QStringLiteral("1"), &size, QSize()), one);

        // The gradients come as textures handed to the renderer, served again
        // when asked again.
        auto* gradients = static_cast<QQuickImageProvider*>(engine.imageProvider(QStringLiteral("gradients")));
        QCOMPARE(gradients->imageType(), QQmlImageProviderBase::Texture);
        QVERIFY(withEngine.makeGradient(100, 1, 0, QStringLiteral("#102030"), QStringLiteral("white"), true,
                                        QStringLiteral("bar")));
        for (int asked = 0; asked < 2; ++asked) {
            std::unique_ptr<QQuickTextureFactory> bar(gradients->requestTexture(QStringLiteral("bar"), &size, QSize()));
            QVERIFY(bar);
            QCOMPARE(size, QSize(100, 1));
            QCOMPARE(bar->textureSize(), QSize(100, 1));
            QCOMPARE(bar->image().pixel(50, 0), qRgb(0x10, 0x20, 0x30));
        }
        QVERIFY(!withEngine.makeGradient(0, 10, 0, QStringLiteral("red"), QStringLiteral("blue"), false,
                                         QStringLiteral("none")));
        QVERIFY(!gradients->requestTexture(QStringLiteral("none"), &size, QSize()));
    }

    void amountTable()
    {
        const TSAmount unset;
        const TSAmount normal0(0ull);
        const TSAmount one(1ull);
        const TSAmount two(2ull);
        const TSAmount five(5ull);
        const TSAmount mixed(uint256_t(7u), TSAmount::BS_Partial);
        const TSAmount top = Amount("8" + QByteArray(63, '0'));

        const TSAmount minusOne = app->sub256(one, two);
        QCOMPARE(Hex(minusOne), QByteArray(64, 'f'));
        QVERIFY(app->isNegative256(minusOne));
        QVERIFY(app->abs256(minusOne) == one);
        QCOMPARE(app->compare256(minusOne, 0ull), 1);
        QCOMPARE(app->compare256(minusOne, normal0), 1);

        for (const TSAmount& zeroDivided : {app->div256(five, normal0), app->div256(five, unset), app->div256(five, 0ull)}) {
            QVERIFY(zeroDivided.value() == uint256_t(0u));
            QCOMPARE(zeroDivided.state(), TSAmount::BS_Unset);
            QVERIFY(!app->isValidAmount(zeroDivided));
        }
        QCOMPARE(app->add256(unset, 5ull).state(), TSAmount::BS_Partial);
        QVERIFY(app->add256(unset, 5ull).value() == uint256_t(5u));
        QCOMPARE(app->add256(unset, unset).state(), TSAmount::BS_Unset);
        QCOMPARE(app->add256(five, unset).state(), TSAmount::BS_Partial);
        QCOMPARE(app->add256(unset, five).state(), TSAmount::BS_Partial);
        QCOMPARE(app->add256(five, 5ull).state(), TSAmount::BS_Normal);
        QCOMPARE(app->add256(mixed, 5ull).state(), TSAmount::BS_Partial);
        QCOMPARE(app->add256(mixed, mixed).state(), TSAmount::BS_Partial);
        QCOMPARE(app->sub256(mixed, five).state(), TSAmount::BS_Partial);
        QCOMPARE(app->mul256(unset, 3ull).state(), TSAmount::BS_Partial);
        QCOMPARE(app->div256(five, 2ull).state(), TSAmount::BS_Normal);
        QVERIFY(app->div256(five, 2ull).value() == uint256_t(2u));
        QCOMPARE(app->div256(unset, five).state(), TSAmount::BS_Partial);
        QCOMPARE(app->compare256(unset, normal0), 0);
        QCOMPARE(app->compare256(one, two), -1);
        QCOMPARE(app->compare256(two, 1ull), 1);
        QCOMPARE(app->compare256(two, 3ull), -1);
        QCOMPARE(app->compare256(two, 2ull), 0);

        // Equal values: the right operand, state and all.
        const TSAmount fiveMixed(uint256_t(5u), TSAmount::BS_Partial);
        QCOMPARE(app->min256(five, fiveMixed).state(), TSAmount::BS_Partial);
        QCOMPARE(app->max256(five, fiveMixed).state(), TSAmount::BS_Partial);
        QCOMPARE(app->min256(fiveMixed, five).state(), TSAmount::BS_Normal);
        QCOMPARE(app->max256(fiveMixed, five).state(), TSAmount::BS_Normal);
        QCOMPARE(app->min256(fiveMixed, mixed).state(), TSAmount::BS_Partial);
        QVERIFY(app->min256(two, five) == two);
        QVERIFY(app->max256(two, five) == five);
        QCOMPARE(app->max256(mixed, two).state(), TSAmount::BS_Partial);

        const TSAmount wrapped = app->mul256(top, two);
        QVERIFY(wrapped.value() == uint256_t(0u));
        QCOMPARE(wrapped.state(), TSAmount::BS_Normal);
        QVERIFY(app->mul256(top, 2ull).value() == uint256_t(0u));

        // The magnitude of a negative: a normal zero minus it (settled stays
        // settled, the rest becomes partial); a positive comes back as it is.
        QCOMPARE(app->abs256(TSAmount(minusOne.value(), TSAmount::BS_Unset)).state(), TSAmount::BS_Partial);
        QCOMPARE(app->abs256(TSAmount(uint256_t(3u), TSAmount::BS_Unset)).state(), TSAmount::BS_Unset);
        QVERIFY(app->abs256(top) == top);
        QVERIFY(app->isNegative256(top));
        QVERIFY(!app->isNegative256(Amount("7" + QByteArray(63, 'f'))));
        QVERIFY(app->isValidAmount(five));
        QVERIFY(!app->isValidAmount(mixed));
        QVERIFY(!app->isValidAmount(unset));
    }

    // Random operands against Python's integers modulo 2^256
    // (data/make_amount_cases.py).
    void amountsAgainstPython()
    {
        QFile file(QStringLiteral("tests/data/amount_cases.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        int checked = 0;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            const QList<QByteArray> f = line.split(' ');
            QCOMPARE(f.size(), 9);
            const TSAmount a = Amount(f.at(0));
            const TSAmount b = Amount(f.at(1));
            QVERIFY2(Hex(app->add256(a, b)) == f.at(2), line.constData());
            QVERIFY2(Hex(app->sub256(a, b)) == f.at(3), line.constData());
            QVERIFY2(Hex(app->mul256(a, b)) == f.at(4), line.constData());
            const TSAmount quotient = app->div256(a, b);
            QVERIFY2(f.at(5) == "-" ? quotient.state() == TSAmount::BS_Unset : Hex(quotient) == f.at(5),
                     line.constData());
            QVERIFY2(app->compare256(a, b) == f.at(6).toInt(), line.constData());
            QVERIFY2(app->isNegative256(a) == (f.at(7) == "1"), line.constData());
            QVERIFY2(Hex(app->abs256(a)) == f.at(8), line.constData());
            // A second operand that fits 64 bits, as a plain number too.
            if (b.value().upper() == 0u && (b.value().lower() >> 64) == 0u) {
                const qulonglong small = static_cast<qulonglong>(b.value());
                QVERIFY2(Hex(app->add256(a, small)) == f.at(2), line.constData());
                QVERIFY2(Hex(app->sub256(a, small)) == f.at(3), line.constData());
                QVERIFY2(Hex(app->mul256(a, small)) == f.at(4), line.constData());
                if (f.at(5) != "-")
                    QVERIFY2(Hex(app->div256(a, small)) == f.at(5), line.constData());
                QVERIFY2(app->compare256(a, small) == f.at(6).toInt(), line.constData());
            }
            ++checked;
        }
        QCOMPARE(checked, 2006);
    }

private:
    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    std::unique_ptr<TSCurrencies> currencies;
    std::unique_ptr<TSCustomNetworks> networks;
    std::unique_ptr<TSApplication> app;
    Plugged device;
};

int main(int argc, char** argv)
{
    return apptest::RunApplicationTest<TestTSApplication>(argc, argv);
}
#include "tst_tsapplication.moc"
