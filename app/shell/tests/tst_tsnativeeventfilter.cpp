// The Linux platform layer: links handed in by the program entry, activation,
// caps lock from the keyboard's modifiers and the Caps Lock key (offscreen
// there is no X server to ask),
// the user's activity, the writable folder through its chooser, and the
// hooks that do nothing here.

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>

#include <memory>

#include "app/core/MetaTypes.h"
#include "app/core/TSSettings.h"
#include "app/shell/TSNativeEventFilter.h"
#include "app/shell/tests/ApplicationTestMain.h"
#include "app/testing/SkipOutsideCi.h"

#if __has_include(<X11/XKBlib.h>)
#define TS_TEST_X11 1
#endif

namespace {

// Locks or unlocks the X server's Caps Lock as another program would;
// false without an X server (defined at the end, away from the X headers'
// macros).
bool SetServerCapsLock(bool on);

}  // namespace

namespace {

// What the filter reported, in order, in one list.
struct Reports : QObject {
    explicit Reports(TSNativeEventFilter* filter)
    {
        connect(filter, &TSNativeEventFilter::capsPressed, this,
                [this](bool state) { seen.append(state ? "caps on" : "caps off"); });
        connect(filter, &TSNativeEventFilter::powerResumed, this, [this] { seen.append("resumed"); });
        connect(filter, &TSNativeEventFilter::appStillActive, this, [this] { seen.append("active"); });
        connect(filter, &TSNativeEventFilter::urlOpened, this,
                [this](const QByteArray& url) { seen.append("url " + url); });
    }
    QList<QByteArray> seen;
};

}  // namespace

class TestTSNativeEventFilter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerSharedMetaTypes();
        settings = std::make_unique<TSSettings>(nullptr);
    }

    void cleanup() { TSNativeEventFilter::setFolderChooser({}); }

    void cleanupTestCase() { settings.reset(); }

    // Only links of the program's scheme, in that very case, pass; the
    // scheme and the slashes after it go, the rest leaves as UTF-8. Links
    // handed in before listening wait for it and then for the event loop.
    void links()
    {
        TSNativeEventFilter filter;
        QCOMPARE(TSNativeEventFilter::instance(), &filter);
        {
            // Another one comes and goes: the first is the instance again.
            auto other = std::make_unique<TSNativeEventFilter>();
            QCOMPARE(TSNativeEventFilter::instance(), other.get());
        }
        QCOMPARE(TSNativeEventFilter::instance(), &filter);
        Reports reports(&filter);
        filter.openUrl(QStringLiteral("tessaro://held?x=1"));
        filter.openUrl(QStringLiteral("https://held"));
        QVERIFY(reports.seen.isEmpty());
        filter.startListening();
        QVERIFY(reports.seen.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(reports.seen, QList<QByteArray>{"url held?x=1"}, 90000);

        const struct {
            QString link;
            QList<QByteArray> expected;
        } cases[] = {
            {QStringLiteral("tessaro:wc?uri=x"), {"url wc?uri=x"}},
            {QStringLiteral("tessaro:///wc?uri=x"), {"url wc?uri=x"}},
            {QStringLiteral("tessaro://x"), {"url x"}},
            {QStringLiteral("tessaro:"), {"url "}},
            {QStringLiteral("tessaro:a/b//"), {"url a/b//"}},
            {QStringLiteral("tessaro:caf\u00e9"), {"url caf\xc3\xa9"}},
            {QStringLiteral("Tessaro:wc?uri=x"), {}},
            {QStringLiteral("TESSARO://wc"), {}},
            {QStringLiteral("https://example.com/tessaro:wc"), {}},
            {QStringLiteral(" tessaro:wc"), {}},
            {QString(), {}},
        };
        for (const auto& c : cases) {
            reports.seen.clear();
            filter.openUrl(c.link);
            QVERIFY2(reports.seen == c.expected, qPrintable(c.link));
        }
    }

    // The application becoming active again reports the caps-lock state and
    // then the activation, once listening has begun; other state changes
    // report nothing.
    void activation()
    {
        TSNativeEventFilter filter;
        Reports reports(&filter);
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(reports.seen.isEmpty());
        filter.startListening();
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        emit qApp->applicationStateChanged(Qt::ApplicationHidden);
        QVERIFY(reports.seen.isEmpty());
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(reports.seen, (QList<QByteArray>{"caps off", "resumed"}));

        // Caps lock turned on meanwhile: the activation says so.
        QWindow window;
        qApp->installEventFilter(&filter);
        QTest::keyClick(&window, Qt::Key_CapsLock);
        reports.seen.clear();
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(reports.seen, (QList<QByteArray>{"caps on", "resumed"}));
        QTest::keyClick(&window, Qt::Key_CapsLock);
        QVERIFY(!filter.capsEnabled());
    }

    // Without an X server the Caps Lock presses that reach a window toggle
    // the state: on, then off. Releases, held-key repeats, other modifiers
    // and the copies of the same press that Quick hands on to its items do
    // not.
    void capsLockFromKeys()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        TSNativeEventFilter filter;
        qApp->installEventFilter(&filter);
        QSignalSpy caps(&filter, &TSNativeEventFilter::capsPressed);
        QWindow window;
        QObject item;
        QCOMPARE(filter.capsEnabled(), false);

        QTest::keyPress(&window, Qt::Key_CapsLock);
        QCOMPARE(caps.count(), 1);
        QCOMPARE(caps.takeFirst().at(0).toBool(), true);
        QVERIFY(filter.capsEnabled());
        QKeyEvent itemCopy(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier);
        QCoreApplication::sendEvent(&item, &itemCopy);
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(&window, &repeat);
        QTest::keyRelease(&window, Qt::Key_CapsLock);
        for (const Qt::Key other : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_NumLock, Qt::Key_A})
            QTest::keyClick(&window, other);
        QCOMPARE(caps.count(), 0);
        QVERIFY(filter.capsEnabled());

        QTest::keyClick(&window, Qt::Key_CapsLock);
        QCOMPARE(caps.count(), 1);
        QCOMPARE(caps.takeFirst().at(0).toBool(), false);
        QVERIFY(!filter.capsEnabled());
    }

    // Keys from the keyboard (a scan code of their own) carry the xkb
    // modifiers, as Wayland gives them: the Lock bit (0x2) is the state,
    // the first key after the start included, whichever key it is. The
    // Caps Lock key's own press and release carry the state from before the
    // compositor tells the change (Weston's order): the release that turns
    // it off still has the bit, the one that turns it on has it already;
    // the press says which it is. Only a change is reported; keys a program
    // made up (no scan code) leave the state alone unless they are Caps Lock.
    void capsLockFromKeyboardModifiers()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        TSNativeEventFilter filter;
        qApp->installEventFilter(&filter);
        QSignalSpy caps(&filter, &TSNativeEventFilter::capsPressed);
        QWindow window;
        const quint32 lock = 0x2, shift = 0x1, numLock = 0x10;
        const struct {
            const char* what;
            QEvent::Type type;
            int key;
            quint32 scanCode;
            quint32 modifiers;
            bool autoRepeat;
            QList<bool> reported;
            bool state;
        } steps[] = {
            {"the first key, caps lock on before the start", QEvent::KeyPress, Qt::Key_A, 38, lock, false, {true}, true},
            {"its release", QEvent::KeyRelease, Qt::Key_A, 38, lock, false, {}, true},
            {"another key with shift and num lock", QEvent::KeyPress, Qt::Key_B, 56, lock | shift | numLock, false, {}, true},
            {"a made-up key without modifiers", QEvent::KeyPress, Qt::Key_C, 0, 0, false, {}, true},
            {"caps lock pressed: still the state before", QEvent::KeyPress, Qt::Key_CapsLock, 66, lock, false, {}, true},
            {"caps lock released: off, the bit not yet cleared", QEvent::KeyRelease, Qt::Key_CapsLock, 66, lock, false,
             {false}, false},
            {"the next key, the bit cleared", QEvent::KeyPress, Qt::Key_A, 38, 0, false, {}, false},
            {"caps lock pressed again", QEvent::KeyPress, Qt::Key_CapsLock, 66, 0, false, {}, false},
            {"released: on, the bit set already", QEvent::KeyRelease, Qt::Key_CapsLock, 66, lock, false, {true}, true},
            {"and pressed", QEvent::KeyPress, Qt::Key_CapsLock, 66, lock, false, {}, true},
            {"released: off, the bit cleared already", QEvent::KeyRelease, Qt::Key_CapsLock, 66, 0, false, {false},
             false},
            {"a key, off", QEvent::KeyPress, Qt::Key_A, 38, numLock, false, {}, false},
            {"caps lock pressed", QEvent::KeyPress, Qt::Key_CapsLock, 66, 0, false, {}, false},
            {"held, repeating", QEvent::KeyPress, Qt::Key_CapsLock, 66, 0, true, {}, false},
            {"caps lock released: on", QEvent::KeyRelease, Qt::Key_CapsLock, 66, lock, false, {true}, true},
            {"turned off elsewhere, the next key says so", QEvent::KeyPress, Qt::Key_Space, 65, 0, false, {false}, false},
        };
        for (const auto& step : steps) {
            caps.clear();
            QKeyEvent key(step.type, step.key, Qt::NoModifier, step.scanCode, 0, step.modifiers, QString(),
                          step.autoRepeat);
            QCoreApplication::sendEvent(&window, &key);
            QList<bool> reported;
            for (const QList<QVariant>& signal : caps)
                reported.append(signal.at(0).toBool());
            QVERIFY2(reported == step.reported, step.what);
            QVERIFY2(filter.capsEnabled() == step.state, step.what);
        }
    }

    // On X11 the state is the server's Caps Lock indicator, whatever the
    // program saw of the key: locked and unlocked from outside, it reads on
    // and off, and a Caps Lock key event reports what the server says. Runs
    // under Xvfb (tst_tsnativeeventfilter_x11); skipped elsewhere.
    void capsLockFromX11()
    {
#ifdef TS_TEST_X11
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("not on X11");
        const auto lock = [](bool on) { QVERIFY(SetServerCapsLock(on)); };
        TSNativeEventFilter filter;
        qApp->installEventFilter(&filter);
        QSignalSpy caps(&filter, &TSNativeEventFilter::capsPressed);
        QWindow window;
        lock(true);
        QVERIFY(filter.capsEnabled());
        // The key's event says what the server says, not a toggle.
        QTest::keyPress(&window, Qt::Key_CapsLock);
        QTest::keyRelease(&window, Qt::Key_CapsLock);
        QCOMPARE(caps.count(), 2);
        QCOMPARE(caps.at(0).at(0).toBool(), true);
        QCOMPARE(caps.at(1).at(0).toBool(), true);
        lock(false);
        QVERIFY(!filter.capsEnabled());
        filter.startListening();
        caps.clear();
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(caps.count(), 1);
        QCOMPARE(caps.at(0).at(0).toBool(), false);
#else
        TS_SKIP_OUTSIDE_CI("built without the X11 headers");
#endif
    }

    // Button and key presses and releases are activity; moves and the wheel
    // are not.
    void activity()
    {
        TSNativeEventFilter filter;
        qApp->installEventFilter(&filter);
        QSignalSpy active(&filter, &TSNativeEventFilter::appStillActive);
        QWindow window;
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, 90000));
        active.clear();

        QTest::mouseMove(&window, QPoint(10, 10));
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &wheel);
        QCOMPARE(active.count(), 0);

        const struct {
            const char* what;
            std::function<void()> act;
        } events[] = {
            {"button press", [&] { QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(5, 5)); }},
            {"button release", [&] { QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(5, 5)); }},
            {"key press", [&] { QTest::keyPress(&window, Qt::Key_A); }},
            {"key release", [&] { QTest::keyRelease(&window, Qt::Key_A); }},
        };
        for (const auto& e : events) {
            active.clear();
            e.act();
            QVERIFY2(active.count() >= 1, e.what);
        }
    }

    // The platform's folder chooser (Qt's widget dialog, offscreen) keeps the
    // folders the user went to in the program's own settings folder, never
    // in QtProject.conf beside it, which the user's other Qt programs share
    // and every account may read. Here the settings folders are a temporary
    // folder's, given to the chooser alone.
    void chooserHistoryIsTheProgramsOwn()
    {
        TSNativeEventFilter filter;
        QTemporaryDir config;
        QTemporaryDir chosen;
        QVERIFY(config.isValid() && chosen.isValid());
        const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
        const QString organisation = QCoreApplication::organizationName();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        QCoreApplication::setOrganizationName(QStringLiteral("QUENNIC"));
        bool shown = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(widget);
                if (dialog == nullptr || !dialog->isVisible())
                    continue;
                shown = true;
                dialog->setDirectory(chosen.path());
                static_cast<QDialog*>(dialog)->accept();
            }
        });
        filter.getWritableLocation(settings.get(), true);
        QCoreApplication::setOrganizationName(organisation);
        qputenv("XDG_CONFIG_HOME", configHome);
        if (configHome.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        QVERIFY2(shown, "no chooser was shown");
        QVERIFY(!QFile::exists(config.filePath(QStringLiteral("QtProject.conf"))));
        QFile own(config.filePath(QStringLiteral("QUENNIC/QtProject.conf")));
        QVERIFY2(own.open(QIODevice::ReadOnly), "the chooser kept no history of its own");
        QVERIFY(own.readAll().contains(QFile::encodeName(chosen.path())));
    }

    // A stored folder comes back at once without asking; no stored folder,
    // or the ask flag, shows the chooser, whose choice is stored; a
    // cancelled chooser changes nothing and reports nothing.
    void writableFolder()
    {
        TSNativeEventFilter filter;
        QSignalSpy reported(&filter, &TSNativeEventFilter::writableLocation);
        QStringList asked;
        QString answer;
        TSNativeEventFilter::setFolderChooser([&](const QString& title, const QString& start) {
            asked.append(title + QLatin1Char('|') + start);
            return answer;
        });
        const QString key = QStringLiteral("programSettings.writableLocation");
        const QString documents = QStandardPaths::locate(QStandardPaths::DocumentsLocation, QString(),
                                                         QStandardPaths::LocateDirectory);
        const QString expectedAsk = QStringLiteral("Select folder to save the files in|") + documents;
        settings->removeSetting(key);

        // Nothing stored: asked even without the flag; cancelled.
        filter.getWritableLocation(settings.get(), false);
        QCOMPARE(asked, QStringList{expectedAsk});
        QCOMPARE(reported.count(), 0);
        QCOMPARE(settings->readSetting(key, TSInfo::ST_String).toString(), QString());

        // Chosen: stored and reported as a file URL.
        QTemporaryDir chosen;
        answer = chosen.path() + QStringLiteral("/with space");
        filter.getWritableLocation(settings.get(), false);
        QCOMPARE(reported.count(), 1);
        QCOMPARE(reported.takeFirst().at(0).toString(), QUrl::fromLocalFile(answer).toString());
        QCOMPARE(settings->readSetting(key, TSInfo::ST_String).toString(), answer);

        // Stored: at once, without the chooser.
        asked.clear();
        filter.getWritableLocation(settings.get(), false);
        QVERIFY(asked.isEmpty());
        QCOMPARE(reported.count(), 1);
        QCOMPARE(reported.takeFirst().at(0).toString(), QUrl::fromLocalFile(answer).toString());

        // The flag always asks; a cancel keeps the stored folder.
        const QString stored = answer;
        answer.clear();
        filter.getWritableLocation(settings.get(), true);
        QCOMPARE(asked, QStringList{expectedAsk});
        QCOMPARE(reported.count(), 0);
        QCOMPARE(settings->readSetting(key, TSInfo::ST_String).toString(), stored);
        answer = chosen.path();
        filter.getWritableLocation(settings.get(), true);
        QCOMPARE(reported.count(), 1);
        QCOMPARE(reported.takeFirst().at(0).toString(), QUrl::fromLocalFile(chosen.path()).toString());
        QCOMPARE(settings->readSetting(key, TSInfo::ST_String).toString(), chosen.path());
        settings->removeSetting(key);
    }

    // The hooks this platform does not have: several files write nothing and
    // report so at once; no in-app updater; keep-alive succeeds doing
    // nothing; the updater's entry points still report through the filter.
    void hooks()
    {
        TSNativeEventFilter filter;
        QSignalSpy files(&filter, &TSNativeEventFilter::selectAndWriteToFilesResult);
        filter.selectAndWriteToFiles({{QStringLiteral("a.txt"), "a"}, {QStringLiteral("b.txt"), "b"}});
        QCOMPARE(files.count(), 1);
        QCOMPARE(files.at(0).at(0).toStringList(), QStringList());
        QCOMPARE(files.at(0).at(1).toBool(), false);
        QVERIFY(!filter.inAppUpdateHandler());
        QVERIFY(TSNativeEventFilter::startKeepAlive(QStringLiteral("why")));
        QVERIFY(TSNativeEventFilter::updateKeepAlive(QStringLiteral("why")));
        QVERIFY(TSNativeEventFilter::stopKeepAlive());
        QCOMPARE(TSPermissions::camera(), TSPermissions::Status::Granted);

        QSignalSpy checked(&filter, &TSNativeEventFilter::updateChecked);
        const QList<std::pair<int, TSInfo::ErrorCodeE>> codes = {
            {0, TSInfo::EC_NO_ERROR},           {1, TSInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED},
            {2, TSInfo::EC_USER_CANCELLED_AUTH}, {3, TSInfo::EC_WRITE_ERROR},
            {-1, TSInfo::EC_SERVICE_NOT_AVAILABLE}, {-2, TSInfo::EC_UNKNOWN},
            {4, TSInfo::EC_UNKNOWN},            {-3, TSInfo::EC_UNKNOWN},
        };
        for (const auto& [status, code] : codes) {
            checked.clear();
            TSNativeEventFilter::updateCheckStatus(status);
            QCOMPARE(checked.count(), 1);
            QCOMPARE(checked.at(0).at(0).value<TSInfo::ErrorCodeE>(), code);
            QCOMPARE(checked.at(0).at(1).toString(), QString());
            QCOMPARE(checked.at(0).at(2).toString(), QStringLiteral("tarvo_appl_TarvoUSB"));
            QVERIFY(checked.at(0).at(3).toMap().isEmpty());
            QVERIFY(checked.at(0).at(4).toStringList().isEmpty());
        }
        QSignalSpy progress(&filter, &TSNativeEventFilter::updateDownloadPart);
        TSNativeEventFilter::updateDownloadProgress(5, 10);
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.at(0).at(0).toLongLong(), 5);
        QCOMPARE(progress.at(0).at(1).toLongLong(), 10);
    }

private:
    std::unique_ptr<TSSettings> settings;
};

int main(int argc, char** argv)
{
    return apptest::RunApplicationTest<TestTSNativeEventFilter>(argc, argv);
}
#include "tst_tsnativeeventfilter.moc"

#ifdef TS_TEST_X11
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>

namespace {

bool SetServerCapsLock(bool on)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display || !XkbLockModifiers(display, XkbUseCoreKbd, LockMask, on ? LockMask : 0))
        return false;
    XSync(display, False);
    return true;
}

}  // namespace
#endif
