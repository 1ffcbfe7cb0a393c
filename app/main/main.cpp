// The program's entry: prepares the process, lets one instance run per user,
// shows the splash, keeps the QML disk cache in step with the version, builds
// the back end and loads the main window.

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFontDatabase>
#include <QLocalServer>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUrl>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>

#include "app/core/TSInfo.h"
#include "app/main/BenchProbe.h"
#include "app/main/DesktopActivation.h"
#include "app/core/TSSettings.h"
#include "app/main/SceneGraphDefaults.h"
#include "app/main/SessionBus.h"
#include "app/main/StartupHelpers.h"
#include "app/main/TarvoLibData.h"
#include "app/shell/OwnedFolder.h"
#include "app/shell/TSNativeEventFilter.h"
#include "app/shell/TSLanguages.h"
#include "app/shell/TSSplashScreen.h"
#ifdef TS_TEST_DRIVER
#include "app/main/TSTestDriver.h"
#endif


namespace {

constexpr const char* kVersion = TS_PROGRAM_VERSION;

// The faces Style loads.
const QStringList kInterfaceFonts = {
    QStringLiteral(":/Fonts/Common/Fonts/fa-solid.ttf"),           QStringLiteral(":/Fonts/Common/Fonts/fa-regular.ttf"),
    QStringLiteral(":/Fonts/Common/Fonts/fa-light.ttf"),           QStringLiteral(":/Fonts/Common/Fonts/Montserrat-Regular.ttf"),
    QStringLiteral(":/Fonts/Common/Fonts/Montserrat-Light.ttf"),   QStringLiteral(":/Fonts/Common/Fonts/Montserrat-Thin.ttf"),
    QStringLiteral(":/Fonts/Common/Fonts/Montserrat-Medium.ttf"),
};

QStringList splashTexts()
{
    return {
        QObject::tr("safe by default"),
        QObject::tr("not mining bitcoins"),
        QObject::tr("setting up exchanges"),
        QObject::tr("preloading 1 BTC"),
        QObject::tr("all your crypto are belong to us"),
        QObject::tr("your safekeeping quorle"),
        QObject::tr("never gonna give your keys up"),
        QObject::tr("we are not watching you"),
        QObject::tr("does not contain mercury"),
        QObject::tr("brace yourselves"),
        QObject::tr("i'm in it for the technology"),
        QObject::tr("get your lambo ready"),
        QObject::tr("vroom vroom"),
        QObject::tr("getting funds ready for what's next"),
        QObject::tr("downloading the entire blockchain"),
        QObject::tr("please hodl on"),
        QObject::tr("it is I, Tessaro!"),
        QObject::tr("contains Quennic"),
        QObject::tr("by the power of blockchain!"),
        QObject::tr("preparing a cunning plan..."),
        QObject::tr("it's pronounced 'Tessaro'"),
        QObject::tr("free your crypto"),
        QObject::tr("trying SCE to AUX"),
        QObject::tr("grand central station"),
        QObject::tr("creating 2000 wallets..."),
        QObject::tr("please insert floppy disk #5 to continue"),
        QObject::tr("ozzo fennik"),
        QObject::tr("please wait rewinding tape"),
    };
}

QQuickWindow* findWindow(QObject* object)
{
    if (auto* window = qobject_cast<QQuickWindow*>(object))
        return window;
    return object->findChild<QQuickWindow*>(QString(), Qt::FindChildrenRecursively);
}

}  // namespace

int main(int argc, char* argv[])
{
#ifdef __linux__
    // No core file and no reading of the memory (/proc/<pid>/mem, environ)
    // by the same account without the right to trace: the process holds
    // handed-over keys and PINs. Its own /proc/self stays open to it, which
    // the runtime folder's hand-over goes through.
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
#endif
    // Then, before anything else: every local account can read the arguments for
    // as long as the process runs, and a WalletConnect link carries its
    // session's key. The run keeps its own copy. (The desktop's way hands
    // the link over the session bus instead, DesktopActivation: this one is
    // for desktops that start the desktop entry's command all the same.)
    const startup::CommandLineLink taken = startup::takeLinks(argc, argv);
    const QString protocolUrl = QString::fromLocal8Bit(taken.link);
    for (const QString& name : taken.refused)
        std::fprintf(stderr, "The link given with %s= is not opened: Tessaro takes a link as -protocolUrl=<link>.\n",
                     qPrintable(name));
#ifdef __GLIBC__
    // glibc raises its threshold for mapping a block on its own (up to 32 MB)
    // whenever such a block is freed; from then on the window's pictures (a
    // popup's backdrop read back from a 1920 x 900 window is 7 MB) come from
    // the heap, where, freed, they stay resident: in about a third of the
    // runs 14 MB more at rest after the first popup. Held at 4 MB, pictures
    // that large are mapped and given back when freed.
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
#endif
    // Without a display Qt aborts with advice to reinstall; say what is
    // missing instead, before anything is touched.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (!startup::displayExpected([](const char* name) { return qgetenv(name); }, arguments)) {
        std::fputs("No display found: Tessaro needs a desktop session, or xvfb-run for a virtual one.\n", stderr);
        return 1;
    }

    // Before anything of Qt's asks the session bus, which it would wait on
    // for good: a bus that does not answer within three seconds is absent
    // for this run, and the splash and the window come all the same. What
    // the start leaves out, and why, is said on stderr now and in the log
    // once there is one, at its default level.
    QStringList toldAtStart = startup::keepSilentBusesOut(3000);
    for (const QString& line : toldAtStart)
        std::fprintf(stderr, "%s\n", qPrintable(line));

    // A desktop scaled by 125 % or 150 % gets its own factor, not one rounded
    // to a whole number.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);

    startup::chooseSceneGraphDefaults();

    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QUENNIC"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("quennic.com"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessaro"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quennic.Tessaro"));

    const QString limitsLog = startup::raiseFileLimits(startup::systemFileLimits());
    if (!limitsLog.isEmpty())
        qDebug().noquote() << limitsLog;

    std::signal(SIGPIPE, SIG_IGN);

    for (const QString& line : startup::makeOwnFolders(startup::ownFolders())) {
        qWarning().noquote() << line;
        toldAtStart.append(line);
    }

    // Read before the library starts, so without its gateway: every key is
    // plain, and no device's settings can be read here.
    TSSettings startSettings(nullptr);
    quint32 debugLevel = 0;
    const QVariant storedLevel = startSettings.readSetting(QStringLiteral("programSettings.debugLevel"));
    if (storedLevel.isValid()) {
        debugLevel = storedLevel.toUInt();
        // A stored level applies to one start only. The interface stores
        // the error level for the next start at every start (AppSettings),
        // so that one is left as it is: removed here and written again
        // there, it would cost every start two writes of the file for
        // nothing.
        if (debugLevel != TSInfo::DL_Error)
            startSettings.removeSetting(QStringLiteral("programSettings.debugLevel"));
    }

    const startup::CommandLine commandLine = startup::parseCommandLine(application.arguments().mid(1));
    if (commandLine.debugLevel)
        debugLevel = *commandLine.debugLevel;
    if (!commandLine.unknownNames.isEmpty())
        qInfo() << "Unknown parameters" << commandLine.unknownNames.join(QStringLiteral(", "));

    // Another copy runs: a link given goes to it (`handedOver` says why it
    // could not), or the user is told.
    const auto anotherCopyRuns = [](bool withLink, const QString& handedOver) {
        if (withLink) {
            // The desktop that started this run shows nothing of it: what
            // went wrong goes to its log.
            if (handedOver.isEmpty())
                return 0;
            qWarning().noquote() << "The link could not be handed to the running Tessaro:" << handedOver;
            return 1;
        }
        QMessageBox::critical(nullptr, QObject::tr("Error!"),
                              QObject::tr("You can only run one copy of application!"), QMessageBox::Close);
        return 1;
    };
    const startup::RuntimeFolder& runtimeFolder = startup::runFolder();
    startup::InstanceMarker instanceMarker(runtimeFolder);
    if (!instanceMarker.claim())
        return anotherCopyRuns(!protocolUrl.isEmpty(),
                               protocolUrl.isEmpty() ? QString()
                                                     : startup::handOverLink(startup::eventSocketName(),
                                                                             protocolUrl.toUtf8(), 5000));
    // An older version still running beside this one would otherwise go
    // unnoticed, both windows writing one settings file.
    const startup::OlderRun older = startup::findOlderRun(protocolUrl.toUtf8(), 5000);
    if (older.running) {
        // Started by the bus for a link the desktop opens, which the older
        // version cannot take there: it goes to that version as a second
        // start's link does.
        if (protocolUrl.isEmpty()) {
            const std::optional<QString> relayed =
                relayToOlder(QDBusConnection::sessionBus(), 3000, [](const QString& link) {
                    return startup::findOlderRun(link.toUtf8(), 5000).problem;
                });
            if (relayed)
                return anotherCopyRuns(true, *relayed);
        }
        // This start does not run: the next one (the bus's, for a link the
        // desktop opens while the box below is open) is to find the guard
        // free and relay its link in turn.
        instanceMarker.release();
        return anotherCopyRuns(!protocolUrl.isEmpty(), older.problem);
    }
    if (!instanceMarker.held()) {
        const QString line = QStringLiteral("Running without the one-instance guard: ") +
                             (runtimeFolder.isOpen() ? instanceMarker.problem() : runtimeFolder.problem());
        qWarning().noquote() << line;
        toldAtStart.append(line);
    }
    // And an older version started after this one sees this run by its own
    // marks: it hands its link here, or says another copy runs, rather than
    // opening a second window on the same settings.
    startup::OlderVersionMark olderMark;
    QLocalServer olderLinks;
    const QString olderUnseen =
        instanceMarker.held() ? startup::serveOlderLinks(olderLinks, olderMark) : QStringLiteral("no guard");
    // A start at the same moment finds the guard held and hands its link
    // over: the socket is there before anything slow is built, and the link
    // waits in it until the back end takes it.
    TarvoLibData::LinkSocket links;
    links.descriptor = runtimeFolder.listen(QStringLiteral("tsrevent"), &links.problem);

    // Runs that were killed leave their temporary folders behind; the first
    // instance clears them before it makes its own.
    ownedfolder::removeAbandoned(QDir::tempPath(), QCoreApplication::applicationName());

    TSSettings languageSettings(nullptr);
    // Until the interface's own language list has installed its catalogue;
    // kept installed after, this one would answer every text the catalogue
    // a user switches to leaves out, in the language of the start.
    std::optional<TSLanguages> startLanguages(std::in_place, nullptr, &languageSettings);

    const QStringList texts = splashTexts();
    QFont splashFont(startup::addResourceFont(QStringLiteral(":/Fonts/Common/Fonts/Montserrat-Medium.ttf")));
    splashFont.setPixelSize(17);

    const bool advancedMode = startSettings.readSetting(QStringLiteral("AppSettings.AdvancedMode"),
                                                        TSInfo::ST_Bool).toBool();

    // Start-up alone needs the splash: it goes, with its picture, once the
    // main window has shown its first frame.
    auto splash =
        std::make_unique<TSSplashScreen>(startup::splashPicture(QStringLiteral(":/splash/Images/plsholdon.png")));
    splash->setMessageRect(QRect(46, 97, 367, 40), Qt::AlignHCenter | Qt::TextWordWrap);
    splash->setFont(splashFont);

    std::srand(unsigned(std::time(nullptr)));
    const int textIndex = advancedMode ? std::rand() % int(texts.size()) : 0;
    splash->showStatusMessage(texts.at(textIndex), QColor(255, 255, 255));
    splash->show();
    QCoreApplication::processEvents();

    // scripts/bench.sh times the start to the lock screen's first frame, the
    // first openings of popups after the click, and a history's listing.
    const bool markFirstFrame = qEnvironmentVariable("TESSARO_BENCH_FIRST_FRAME") == QLatin1String("1");
    const bool markOpenings = qEnvironmentVariable("TESSARO_BENCH_OPENINGS") == QLatin1String("1");
    bool markListing = false;
    const int listedRows = qEnvironmentVariableIntValue("TESSARO_BENCH_HISTORY", &markListing);

    const QString cacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString cacheLog = startup::guardQmlCache(cacheFolder, QString::fromLatin1(kVersion),
                                                    &startup::removeFolderRecursively);
    if (!cacheLog.isEmpty())
        qInfo().noquote() << cacheLog;
    // Made again where the guard removed it, before the engine makes it as
    // any folder.
    for (const QString& line : startup::makeOwnFolders({{cacheFolder, QStringLiteral("qmlcache")}}))
        qWarning().noquote() << line;

    startup::raiseThreadPool(*QThreadPool::globalInstance());
    // Checked every two seconds; eight megabytes is well above what a
    // screen at rest frees and uses again.
    startup::FreedMemoryRelease freedMemory(startup::systemFreedMemory(), 2000, std::size_t{8} << 20);

    auto* engine = new QQmlApplicationEngine;
    auto* root = new TarvoLibData(&application, engine, static_cast<TSInfo::DebugLevelE>(debugLevel), links);
    for (const QString& line : toldAtStart)
        root->onLogData(TSInfo::DL_Error, line);
    if (olderUnseen.isEmpty())
        root->serveLinks(&olderLinks, &startup::takesPeer, [&olderLinks, &olderMark] {
            return startup::serveOlderLinks(olderLinks, olderMark).isEmpty();
        });
    else if (instanceMarker.held()) {
        // Something under the older version's names that is not this
        // user's, as another account may plant it: said where the user's
        // session keeps a program's messages, whatever the log's level.
        const QString line = QStringLiteral("An older version started now would not see this run: ") + olderUnseen;
        qWarning().noquote() << line;
        root->onLogData(TSInfo::DL_Error, line);
    }

    // Where the desktop opens links with this run, and starts it for one.
    // A session without a bus (a container, a login without a session
    // manager) has the command line and the second start's hand-over alone.
    std::unique_ptr<DesktopActivation> desktop;
    if (TSNativeEventFilter* filter = TSNativeEventFilter::instance()) {
        desktop = std::make_unique<DesktopActivation>(filter);
        const QDBusConnection bus = QDBusConnection::sessionBus();
        const QString problem = desktop->offer(bus);
        if (!problem.isEmpty()) {
            const QString line = QStringLiteral("Links from the desktop cannot reach this run: ") + problem;
            if (bus.isConnected()) {
                // The bus is there and the program's name is not this
                // run's: the desktop's Open waits out its own time and the
                // link is lost.
                qWarning().noquote() << line;
                root->onLogData(TSInfo::DL_Error, line);
            } else {
                // No bus (a container, a login without a session manager,
                // one the start found silent and said so).
                root->onLogData(TSInfo::DL_Info, line);
            }
        }
        QObject::connect(desktop.get(), &DesktopActivation::activated, engine, [engine] {
            for (QObject* object : engine->rootObjects()) {
                if (QQuickWindow* window = findWindow(object)) {
                    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
                    window->raise();
                    window->requestActivate();
                    return;
                }
            }
        });
    }

#ifdef TS_TEST_DRIVER
    // The end-to-end tests drive the program through this socket; a test
    // build without TESSARO_TEST_DRIVER runs as any other.
    std::unique_ptr<TSTestDriver> testDriver;
    if (const QString driverPath = qEnvironmentVariable("TESSARO_TEST_DRIVER"); !driverPath.isEmpty()) {
        testDriver = std::make_unique<TSTestDriver>(engine, root);
        if (!testDriver->listen(driverPath)) {
            std::fprintf(stderr, "The test driver cannot listen on %s: %s\n", qPrintable(driverPath),
                         qPrintable(testDriver->errorString()));
            return 1;
        }
    }
#endif

    const QString base = QStringLiteral("qrc:/com/quennic/tessaro/gui/");
    engine->addImportPath(QStringLiteral(":/"));
    engine->addImportPath(base + QStringLiteral("Common/Styles"));
    engine->addImportPath(base + QStringLiteral("Desktop/Styles"));
    // The media module's plugin (camera, QR scanner, file dialogs): beside
    // the program in its build folder, below the library folder installed.
    const QString programDir = QCoreApplication::applicationDirPath();
    engine->addImportPath(programDir + QStringLiteral("/../") + QStringLiteral(TS_QML_PLUGIN_DIR));
    engine->addImportPath(programDir + QStringLiteral("/qml"));
    QQuickStyle::setStyle(QStringLiteral("TSStyle"));
    // The interface's own texts are drawn as the system draws text; the few
    // items that name no way (input fields, plain texts) follow them rather
    // than keep a second glyph cache and its shaders for distance fields.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);

    bool created = false;
    const std::optional<int> early = startup::loadOrFail(
        root->initResult, splash.get(),
        [](int result) {
            QMessageBox::critical(nullptr, QObject::tr("ERROR!"),
                                  QObject::tr("Error %1 initializing library").arg(result), QMessageBox::Ok);
        },
        [&] {
            startLanguages.reset();
            QObject::connect(
                engine, &QQmlApplicationEngine::objectCreated, &application,
                [&, root](QObject* object, const QUrl&) {
                    if (created)
                        return;
                    created = true;
                    if (object == nullptr) {
                        splash.reset();
                        return;
                    }
                    QQuickWindow* window = findWindow(object);
                    if (window == nullptr) {
                        splash.reset();
                        return;
                    }
                    object->setProperty("visible", true);
                    root->appLoaded(protocolUrl.toUtf8());
                    startup::releaseAtFirstFrame(window, std::move(splash), [markFirstFrame] {
                        if (!markFirstFrame)
                            return;
                        std::printf("first frame %lld\n", static_cast<long long>(startup::msSinceProcessStart()));
                        std::fflush(stdout);
                    });
                    if (markListing) {
                        bench::reportListing(window, listedRows, [listedRows](qint64 ms) {
                            std::printf("history of %d rows listed %lld ms after the click\n", listedRows,
                                        static_cast<long long>(ms));
                            std::fflush(stdout);
                        });
                    }
                    if (markOpenings) {
                        bench::reportOpenings(window, [](bench::Opening what, const QString& id, qint64 ms) {
                            if (what == bench::Opening::Responded)
                                std::printf("busy ring shown %lld ms after the click\n", static_cast<long long>(ms));
                            else
                                std::printf("popup %s opened %lld ms after the click\n", qPrintable(id),
                                            static_cast<long long>(ms));
                            std::fflush(stdout);
                        });
                    }
                },
                Qt::AutoConnection);
            startup::preferCarriedFonts(*engine, kInterfaceFonts);
            engine->load(QUrl(QStringLiteral("qrc:/com/quennic/tessaro/gui/Desktop/Main.qml")));
            return !engine->rootObjects().isEmpty();
        });

    // A session's end closes the window as the user would; before there is
    // one, the start simply ends.
    const startup::EndOnSignals endOnSignals([engine] {
        for (QObject* object : engine->rootObjects()) {
            if (QQuickWindow* window = findWindow(object)) {
                window->close();
                return;
            }
        }
        QCoreApplication::quit();
    });
    const int code = early ? *early : application.exec();
#ifdef TS_TEST_DRIVER
    testDriver.reset();
#endif
    desktop.reset();
    delete engine;
    delete root;
    return code;
}
