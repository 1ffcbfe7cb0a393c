// The steps of the program's start that decide something on their own, each
// on its own: the command line, the open-file limits, the thread pool, the
// program's own folders closed, the QML disk-cache guard, the single-instance guard and the link's hand-over in
// a folder of the user's alone, the exit code before the event loop, and the splash that goes with its picture
// at the main window's first frame. (Linked with the fake library only
// because the program's objects need its exports; nothing here calls it.)

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QResource>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <cerrno>
#include <csignal>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "app/main/StartupHelpers.h"
#include "app/testing/SkipOutsideCi.h"

using startup::FileLimits;

namespace {
constexpr std::uint64_t kNoLimit = ~std::uint64_t(0);
// Sets an environment variable for as long as it lives (unset when `value`
// is null), and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value) : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

int modeOf(const QString& path)
{
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

// The descriptor's own name for the folder it holds, and the folder it
// leads to now.
QString held(const startup::RuntimeFolder& folder)
{
    return QStringLiteral("/proc/self/fd/%1").arg(folder.descriptor());
}

QString heldFolder(const startup::RuntimeFolder& folder)
{
    return QFileInfo(held(folder)).canonicalFilePath();
}

// The uid of another account, to plant what it could make: only root can
// give a file away.
constexpr uid_t kOtherUser = 65534;

const QString kVersion = QStringLiteral("3.303.2026.0720");
constexpr const char* kSplashPicture = ":/splash/Images/plsholdon.png";
}  // namespace

class TestStartupHelpers : public QObject {
    Q_OBJECT

private slots:
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("level");  // -1: no level given
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("unknown");

        QTest::newRow("slash form, any case") << QStringList{"/DEBUGLEVEL=4"} << 4 << "" << QStringList{};
        QTest::newRow("double dash is unknown") << QStringList{"--debugLevel=4"} << -1 << ""
                                                << QStringList{"--debugLevel"};
        QTest::newRow("not a number") << QStringList{"-debugLevel=abc"} << 0 << "" << QStringList{};
        QTest::newRow("negative") << QStringList{"-debugLevel=-1"} << 0 << "" << QStringList{};
        QTest::newRow("no value") << QStringList{"-debugLevel"} << 0 << "" << QStringList{};
        QTest::newRow("no range check") << QStringList{"-debugLevel=77"} << 77 << "" << QStringList{};
        QTest::newRow("later wins") << QStringList{"-debugLevel=2", "-debuglevel=5"} << 5 << "" << QStringList{};
        QTest::newRow("url keeps its equals signs")
            << QStringList{"-protocolUrl=tessaro://x?a=b=c"} << -1 << "tessaro://x?a=b=c" << QStringList{};
        QTest::newRow("empty parts kept") << QStringList{"-protocolUrl==x="} << -1 << "=x=" << QStringList{};
        QTest::newRow("unknown names, values dropped")
            << QStringList{"-foo=1", "-bar", "/baz=2"} << -1 << "" << QStringList{"-foo", "-bar", "-baz"};
        // A pairing's topic and key with no scheme, a link, text that is no
        // option's name: nothing of them goes to the log's line.
        const QString hidden = QStringLiteral("(an argument not shown)");
        QTest::newRow("arguments that may hold a key")
            << QStringList{"7f7f7f7f@2?symKey=feed", "https://x.example/?uri=wc%3Aa%402", "-topic@2?symKey=feed",
                           "-ключ=1", "-" + QString(48, QLatin1Char('a')), "--", "-9ab", "--known-ish_name=2"}
            << -1 << ""
            << QStringList{hidden, hidden, hidden, hidden, hidden, hidden, hidden, "--known-ish_name"};
        QTest::newRow("nothing") << QStringList{} << -1 << "" << QStringList{};
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, level);
        QFETCH(QString, url);
        QFETCH(QStringList, unknown);
        const startup::CommandLine parsed = startup::parseCommandLine(arguments);
        QCOMPARE(parsed.debugLevel.has_value(), level >= 0);
        if (level >= 0)
            QCOMPARE(*parsed.debugLevel, quint32(level));
        QCOMPARE(parsed.protocolUrl, url);
        QCOMPARE(parsed.unknownNames, unknown);
        // The log line joins them with ", ".
        if (arguments == QStringList{"-foo=1", "-bar", "/baz=2"})
            QCOMPARE(parsed.unknownNames.join(QStringLiteral(", ")), QStringLiteral("-foo, -bar, -baz"));
    }

    // Every form of a link is taken out of the arguments: what is left reads
    // as no link at all, and the bytes the process's arguments held are zero
    // (what /proc/<pid>/cmdline shows of them). The program's option and a
    // bare link are used, the last one given; a value of a name the program
    // does not know is refused, named.
    void linksTaken_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("refused");

        const QString pairing = QStringLiteral("tessaro://wc?uri=wc%3Aa%402%3FsymKey%3Dfeed");
        const QString bare = QStringLiteral("wc:a1b2@2?relay-protocol=irn&symKey=feed");
        QTest::newRow("-protocolUrl=<link>") << QStringList{"-protocolUrl=" + pairing} << QStringList{"-protocolUrl="}
                                             << pairing << QStringList{};
        QTest::newRow("slash form, any case") << QStringList{"/PROTOCOLURL=tessaro://x"} << QStringList{"/PROTOCOLURL="}
                                              << "tessaro://x" << QStringList{};
        QTest::newRow("equals signs in the value") << QStringList{"-protocolUrl=a=b=c"} << QStringList{"-protocolUrl="}
                                                   << "a=b=c" << QStringList{};
        QTest::newRow("-protocolUrl <link>") << QStringList{"-protocolUrl", pairing, "-debugLevel=5"}
                                             << QStringList{"-protocolUrl", "-debugLevel=5"} << pairing << QStringList{};
        // Whatever follows the name alone is its value, of any form.
        const QString wrapped = QStringLiteral("https://walk.example/wc?uri=wc%3Aa%402%3FsymKey%3Dfeed");
        QTest::newRow("-protocolUrl <https link>") << QStringList{"-protocolUrl", wrapped, "-debugLevel=5"}
                                                   << QStringList{"-protocolUrl", "-debugLevel=5"} << wrapped
                                                   << QStringList{};
        QTest::newRow("-protocolUrl <topic>@2?symKey=")
            << QStringList{"-debugLevel=5", "/PROTOCOLURL", "7f7f7f7f@2?relay-protocol=irn&symKey=feed"}
            << QStringList{"-debugLevel=5", "/PROTOCOLURL"} << "7f7f7f7f@2?relay-protocol=irn&symKey=feed"
            << QStringList{};
        QTest::newRow("-protocolUrl < link>") << QStringList{"-protocolUrl", " " + pairing}
                                              << QStringList{"-protocolUrl"} << " " + pairing << QStringList{};
        QTest::newRow("-protocolUrl <option-like value>")
            << QStringList{"-protocolUrl", "-x?symKey=feed"} << QStringList{"-protocolUrl"} << "-x?symKey=feed"
            << QStringList{};
        QTest::newRow("--protocolUrl <https link> refused")
            << QStringList{"--protocolUrl", wrapped, "-debugLevel=5"} << QStringList{"--protocolUrl", "-debugLevel=5"}
            << "" << QStringList{"--protocolUrl"};
        QTest::newRow("bare tessaro: link") << QStringList{pairing} << QStringList{} << pairing << QStringList{};
        QTest::newRow("bare wc: link") << QStringList{"-debugLevel=5", bare} << QStringList{"-debugLevel=5"} << bare
                                       << QStringList{};
        QTest::newRow("schemes in any ASCII case") << QStringList{"WC:x?symKey=feed", "Tessaro:y"} << QStringList{}
                                                   << "Tessaro:y" << QStringList{};
        QTest::newRow("--protocolUrl=<link> refused")
            << QStringList{"--protocolUrl=" + pairing, "-debugLevel=5"} << QStringList{"--protocolUrl=", "-debugLevel=5"}
            << "" << QStringList{"--protocolUrl"};
        QTest::newRow("--protocolUrl <link>: the bare link used")
            << QStringList{"--PROTOCOLURL", bare} << QStringList{"--PROTOCOLURL"} << bare << QStringList{};
        QTest::newRow("later wins, all taken")
            << QStringList{"-protocolUrl=first", bare, "-debugLevel=5", "-protocolurl=second", "//protocolUrl=third"}
            << QStringList{"-protocolUrl=", "-debugLevel=5", "-protocolurl=", "//protocolUrl="} << "second"
            << QStringList{"//protocolUrl"};
        QTest::newRow("a later one without a value")
            << QStringList{"-protocolUrl=first", "-protocolUrl"} << QStringList{"-protocolUrl=", "-protocolUrl"} << ""
            << QStringList{};
        QTest::newRow("other names and schemes left")
            << QStringList{"-protocolUrlx=y", "protocolUrl=z", "https://x?k=feed", "x-wc:y", "-platform", "xcb"}
            << QStringList{"-protocolUrlx=y", "protocolUrl=z", "https://x?k=feed", "x-wc:y", "-platform", "xcb"}
            << "" << QStringList{};
        QTest::newRow("nothing") << QStringList{} << QStringList{} << "" << QStringList{};
    }

    void linksTaken()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, left);
        QFETCH(QString, link);
        QFETCH(QStringList, refused);
        // Laid out as the kernel lays them out: one after the other, each
        // ending with a zero byte.
        QByteArray area("tessaro");
        area.append('\0');
        QList<qsizetype> starts;
        for (const QString& argument : arguments) {
            starts.append(area.size());
            area.append(argument.toUtf8());
            area.append('\0');
        }
        QList<char*> argv{area.data()};
        for (const qsizetype start : starts)
            argv.append(area.data() + start);
        argv.append(nullptr);
        const QByteArray before = area;

        int argc = int(argv.size() - 1);
        const startup::CommandLineLink taken = startup::takeLinks(argc, argv.data());
        QCOMPARE(QString::fromUtf8(taken.link), link);
        QCOMPARE(taken.refused, refused);
        QCOMPARE(argv.at(0), area.data());
        QCOMPARE(argv.at(argc), nullptr);
        QStringList now;
        for (int i = 1; i < argc; ++i)
            now.append(QString::fromUtf8(argv.at(i)));
        QCOMPARE(now, left);
        QCOMPARE(startup::parseCommandLine(now).protocolUrl, QString());
        // Every byte is as it was, or zero where a link lay; no key is left.
        for (qsizetype i = 0; i < area.size(); ++i)
            QVERIFY(area.at(i) == before.at(i) || area.at(i) == '\0');
        QVERIFY(!area.contains("symKey"));
        if (!link.isEmpty())
            QVERIFY(!area.contains(link.toUtf8()));
    }

    void fileLimits_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::addColumn<quint64>("soft");
        QTest::addColumn<quint64>("hard");
        QTest::addColumn<QList<bool>>("setAnswers");  // what each set call answers
        QTest::addColumn<QList<quint64>>("written");  // soft and hard of each set call, in order
        QTest::addColumn<QString>("log");

        QTest::newRow("256, no hard limit") << true << quint64(256) << quint64(kNoLimit) << QList<bool>{true}
                                            << QList<quint64>{4096, kNoLimit} << "";
        QTest::newRow("high soft stays") << true << quint64(10240) << quint64(kNoLimit) << QList<bool>{true}
                                         << QList<quint64>{10240, kNoLimit} << "";
        QTest::newRow("both raised") << true << quint64(1024) << quint64(4096) << QList<bool>{true}
                                     << QList<quint64>{4096, 65536} << "";
        QTest::newRow("written back unchanged") << true << quint64(4096) << quint64(65536) << QList<bool>{true}
                                                << QList<quint64>{4096, 65536} << "";
        QTest::newRow("hard refused: soft still raised")
            << true << quint64(1024) << quint64(524288) << QList<bool>{false, true}
            << QList<quint64>{4096, 524288, 4096, 524288} << "";
        QTest::newRow("hard refused: soft up to the hard limit")
            << true << quint64(1024) << quint64(2048) << QList<bool>{false, true}
            << QList<quint64>{4096, 65536, 2048, 2048} << "";
        QTest::newRow("nothing settable") << true << quint64(1024) << quint64(2048) << QList<bool>{false, false}
                                          << QList<quint64>{4096, 65536, 2048, 2048}
                                          << "Unable to set file descriptor limits";
        QTest::newRow("unreadable") << false << quint64(0) << quint64(0) << QList<bool>{} << QList<quint64>{}
                                    << "Unable to get file descriptor limits";
    }

    void fileLimits()
    {
        QFETCH(bool, readable);
        QFETCH(quint64, soft);
        QFETCH(quint64, hard);
        QFETCH(QList<bool>, setAnswers);
        QFETCH(QList<quint64>, written);
        QFETCH(QString, log);
        QList<quint64> calls;
        startup::FileLimitCalls system;
        system.get = [&](FileLimits& limits) {
            limits = {soft, hard};
            return readable;
        };
        system.set = [&](const FileLimits& limits) {
            const qsizetype n = calls.size() / 2;
            calls << limits.soft << limits.hard;
            return n < setAnswers.size() && setAnswers.at(n);
        };
        QCOMPARE(startup::raiseFileLimits(system), log);
        QCOMPARE(calls, written);
    }

    void threadPool_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("8") << 8 << 32;
        QTest::newRow("31") << 31 << 32;
        QTest::newRow("32") << 32 << 32;
        QTest::newRow("64") << 64 << 64;
    }

    void threadPool()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QThreadPool pool;
        pool.setMaxThreadCount(before);
        startup::raiseThreadPool(pool);
        QCOMPARE(pool.maxThreadCount(), after);
    }

    void cacheGuard_data()
    {
        QTest::addColumn<QByteArray>("stored");  // "<none>": no version.txt
        QTest::addColumn<bool>("removable");
        QTest::addColumn<QByteArray>("storedAfter");
        QTest::addColumn<bool>("cacheKept");
        QTest::addColumn<bool>("diskCacheOff");

        QTest::newRow("missing: written, cache untouched") << QByteArray("<none>") << true << kVersion.toUtf8()
                                                           << true << false;
        QTest::newRow("equal") << kVersion.toUtf8() << true << kVersion.toUtf8() << true << false;
        QTest::newRow("trailing line feed counts")
            << (kVersion + "\n").toUtf8() << true << kVersion.toUtf8() << false << false;
        QTest::newRow("different") << QByteArray("3.302.2025.0101") << true << kVersion.toUtf8() << false << false;
        QTest::newRow("removal fails: disk cache off")
            << QByteArray("3.302.2025.0101") << false << kVersion.toUtf8() << true << true;
    }

    void cacheGuard()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, removable);
        QFETCH(QByteArray, storedAfter);
        QFETCH(bool, cacheKept);
        QFETCH(bool, diskCacheOff);
        qunsetenv("QML_DISABLE_DISK_CACHE");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("qmlcache")));
        QFile cached(folder.filePath(QStringLiteral("qmlcache/a.qmlc")));
        QVERIFY(cached.open(QIODevice::WriteOnly));
        cached.close();
        if (stored != "<none>") {
            QFile version(folder.filePath(QStringLiteral("version.txt")));
            QVERIFY(version.open(QIODevice::WriteOnly));
            version.write(stored);
        }
        QStringList asked;
        const QString log = startup::guardQmlCache(folder.path(), kVersion, [&](const QString& path) {
            asked << path;
            return removable && startup::removeFolderRecursively(path);
        });

        QFile version(folder.filePath(QStringLiteral("version.txt")));
        QVERIFY(version.open(QIODevice::ReadOnly));
        QCOMPARE(version.readAll(), storedAfter);
        QCOMPARE(QFile::exists(cached.fileName()), cacheKept);
        QCOMPARE(qEnvironmentVariable("QML_DISABLE_DISK_CACHE"), diskCacheOff ? QStringLiteral("1") : QString());
        if (diskCacheOff) {
            QCOMPARE(log, QStringLiteral("\"%1\" could not be removed - disabling QML disk cache")
                              .arg(folder.filePath(QStringLiteral("qmlcache"))));
        } else {
            QVERIFY(log.isEmpty());
        }
        qunsetenv("QML_DISABLE_DISK_CACHE");
    }

    void cacheGuardWithoutFolderDoesNothing()
    {
        QTemporaryDir folder;
        const QString missing = folder.filePath(QStringLiteral("not-there"));
        QVERIFY(startup::guardQmlCache(missing, kVersion, &startup::removeFolderRecursively).isEmpty());
        QVERIFY(!QFile::exists(missing));
    }

    // A profile an older version made under the usual umask: the program's
    // folders below the base, and the files directly in them, are closed;
    // the base is not the program's, and a file reached through a link is
    // not changed; a folder missing is made closed.
    void ownFoldersOpenedByAnOlderVersion()
    {
        QTemporaryDir base;
        const QString own = base.filePath(QStringLiteral("QUENNIC/Tessaro"));
        QVERIFY(QDir().mkpath(own));
        for (const QString& folder : {base.path(), base.filePath(QStringLiteral("QUENNIC")), own})
            QVERIFY(chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        const QString outside = base.filePath(QStringLiteral("outside.txt"));
        for (const QString& file : {base.filePath(QStringLiteral("QUENNIC/QtProject.conf")),
                                    own + QStringLiteral("/TS_DebugLog.txt"), outside}) {
            QFile made(file);
            QVERIFY(made.open(QIODevice::WriteOnly));
            QVERIFY(chmod(QFile::encodeName(file).constData(), 0644) == 0);
        }
        QVERIFY(QFile::link(outside, own + QStringLiteral("/linked.txt")));

        const QStringList lines = startup::makeOwnFolders({{base.path(), QStringLiteral("QUENNIC/Tessaro/qmlcache")}});
        QCOMPARE(lines, QStringList());
        QCOMPARE(modeOf(base.path()), 0755);
        QCOMPARE(modeOf(base.filePath(QStringLiteral("QUENNIC"))), 0700);
        QCOMPARE(modeOf(own), 0700);
        QCOMPARE(modeOf(own + QStringLiteral("/qmlcache")), 0700);
        QCOMPARE(modeOf(base.filePath(QStringLiteral("QUENNIC/QtProject.conf"))), 0600);
        QCOMPARE(modeOf(own + QStringLiteral("/TS_DebugLog.txt")), 0600);
        QCOMPARE(modeOf(outside), 0644);
    }

    // The user's own folder kept elsewhere through a link is followed to
    // make what is missing, as before, but what it leads to is told and
    // left as it is, its files with it.
    void ownFolderThroughALink()
    {
        QTemporaryDir base;
        const QString elsewhere = base.filePath(QStringLiteral("elsewhere"));
        QVERIFY(mkdir(QFile::encodeName(elsewhere).constData(), 0755) == 0);
        QVERIFY(chmod(QFile::encodeName(elsewhere).constData(), 0755) == 0);
        const QString file = elsewhere + QStringLiteral("/Tessaro.conf");
        QFile made(file);
        QVERIFY(made.open(QIODevice::WriteOnly));
        QVERIFY(chmod(QFile::encodeName(file).constData(), 0644) == 0);
        QVERIFY(QFile::link(elsewhere, base.filePath(QStringLiteral("QUENNIC"))));

        const QStringList lines = startup::makeOwnFolders({{base.path(), QStringLiteral("QUENNIC/Themes")}});
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().endsWith(QStringLiteral("QUENNIC is a link: what it leads to is left as it is")),
                 qPrintable(lines.first()));
        QCOMPARE(modeOf(elsewhere), 0755);
        QCOMPARE(modeOf(file), 0644);
        QCOMPARE(modeOf(elsewhere + QStringLiteral("/Themes")), 0700);
    }

    // A folder of the program's that another account owns is told and left
    // as it is, with everything below it, even what is the user's there.
    void ownFolderOfAnotherAccount()
    {
        if (getuid() != 0)
            TS_SKIP_OUTSIDE_CI("only root can make a folder of another account's");
        QTemporaryDir base;
        const QString foreign = base.filePath(QStringLiteral("QUENNIC"));
        const QString below = foreign + QStringLiteral("/Tessaro");
        QVERIFY(QDir().mkpath(below));
        const QString file = foreign + QStringLiteral("/Tessaro.conf");
        QFile made(file);
        QVERIFY(made.open(QIODevice::WriteOnly));
        for (const QString& path : {foreign, below})
            QVERIFY(chmod(QFile::encodeName(path).constData(), 0755) == 0);
        QVERIFY(chmod(QFile::encodeName(file).constData(), 0644) == 0);
        QVERIFY(chown(QFile::encodeName(foreign).constData(), kOtherUser, kOtherUser) == 0);

        const QStringList lines = startup::makeOwnFolders({{base.path(), QStringLiteral("QUENNIC/Tessaro")}});
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(foreign + QStringLiteral(" belongs to another user")), qPrintable(lines.first()));
        QCOMPARE(modeOf(foreign), 0755);
        QCOMPARE(QFileInfo(foreign).ownerId(), kOtherUser);
        QCOMPARE(modeOf(below), 0755);
        QCOMPARE(modeOf(file), 0644);
    }

    // The guard and the socket live in a folder of this user's alone: the
    // session's runtime folder when it is the user's own, else one in the
    // user's cache folder; whatever another account could have planted or
    // may enter is passed over, and so is a session folder reached through
    // a link (as Qt passes it over).
    void runtimeFolder_data()
    {
        QTest::addColumn<QString>("runtime");  // how XDG_RUNTIME_DIR is laid out
        QTest::addColumn<QString>("chosen");   // "runtime", "cache"

        QTest::newRow("the session's own") << "private" << "runtime";
        QTest::newRow("unset") << "unset" << "cache";
        QTest::newRow("relative") << "relative" << "cache";
        QTest::newRow("open to others") << "open" << "cache";
        QTest::newRow("not a folder") << "file" << "cache";
        QTest::newRow("a link to a private folder") << "link" << "cache";
        QTest::newRow("our folder in it a link") << "linked tessaro" << "cache";
        QTest::newRow("our folder in it left open") << "open tessaro" << "runtime";
        QTest::newRow("our folder in it another's") << "foreign tessaro" << "cache";
    }

    void runtimeFolder()
    {
        QFETCH(QString, runtime);
        QFETCH(QString, chosen);
        if (runtime == QLatin1String("foreign tessaro") && getuid() != 0)
            TS_SKIP_OUTSIDE_CI("only root can plant another account's folder");
        QTemporaryDir base;
        const QString session = base.filePath(QStringLiteral("run"));
        const QString elsewhere = base.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(session) && QDir().mkpath(elsewhere));
        QVERIFY(chmod(QFile::encodeName(session).constData(), 0700) == 0);
        QVERIFY(chmod(QFile::encodeName(elsewhere).constData(), 0700) == 0);
        const QString own = session + QStringLiteral("/tessaro");
        QByteArray variable = QFile::encodeName(session);
        if (runtime == QLatin1String("unset")) {
            variable = QByteArray();
        } else if (runtime == QLatin1String("relative")) {
            variable = "run";
        } else if (runtime == QLatin1String("open")) {
            QVERIFY(chmod(QFile::encodeName(session).constData(), 0755) == 0);
        } else if (runtime == QLatin1String("file")) {
            variable = QFile::encodeName(base.filePath(QStringLiteral("file")));
            QFile file(QFile::decodeName(variable));
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (runtime == QLatin1String("link")) {
            variable = QFile::encodeName(base.filePath(QStringLiteral("link")));
            QVERIFY(QFile::link(session, QFile::decodeName(variable)));
        } else if (runtime == QLatin1String("linked tessaro")) {
            QVERIFY(QFile::link(elsewhere, own));
        } else if (runtime == QLatin1String("open tessaro")) {
            QVERIFY(mkdir(QFile::encodeName(own).constData(), 0777) == 0);
            QVERIFY(chmod(QFile::encodeName(own).constData(), 0777) == 0);
        } else if (runtime == QLatin1String("foreign tessaro")) {
            QVERIFY(mkdir(QFile::encodeName(own).constData(), 0700) == 0);
            QVERIFY(chown(QFile::encodeName(own).constData(), kOtherUser, kOtherUser) == 0);
        }
        const ScopedVariable runtimeDir("XDG_RUNTIME_DIR", variable);
        const ScopedVariable cacheHome("XDG_CACHE_HOME", QFile::encodeName(base.filePath(QStringLiteral("cache"))));

        const startup::RuntimeFolder folder;
        const QString expected = chosen == QLatin1String("cache")
                                     ? base.filePath(QStringLiteral("cache/tessaro-runtime"))
                                     : QFile::decodeName(variable) + QStringLiteral("/tessaro");
        QVERIFY2(folder.isOpen(), qPrintable(folder.problem()));
        QCOMPARE(folder.path(), expected);
        QCOMPARE(modeOf(folder.path()), 0700);
        QCOMPARE(QFileInfo(folder.path()).isSymLink(), false);
        QCOMPARE(heldFolder(folder), QFileInfo(expected).canonicalFilePath());
        QCOMPARE(folder.reach(QStringLiteral("tsrevent")), held(folder) + QStringLiteral("/tsrevent"));
        // What was passed over is left as it was.
        QCOMPARE(QDir(elsewhere).isEmpty(), true);
        if (runtime == QLatin1String("foreign tessaro"))
            QCOMPARE(QFileInfo(own).ownerId(), kOtherUser);
        if (runtime == QLatin1String("link"))
            QVERIFY(!QFileInfo::exists(own));
    }

    // The fallback lies in the user's cache folder, which the program makes
    // where it is missing and which no one else may change: a cache folder
    // another account may write to (or a link to one) could have ours
    // swapped for one of its own between two starts.
    void cacheFallback_data()
    {
        QTest::addColumn<QString>("cache");    // how the cache folder is laid out
        QTest::addColumn<QString>("refused");  // what the problem says; empty: taken

        QTest::newRow("missing, made") << "missing" << "";
        QTest::newRow("the user's own") << "own" << "";
        QTest::newRow("a link to the user's own") << "link" << "";
        QTest::newRow("sticky, open to all") << "sticky" << "";
        QTest::newRow("open to others' writes") << "open" << "may be changed by other users";
        QTest::newRow("open to the group's writes") << "group" << "may be changed by other users";
        QTest::newRow("a link into one open to others' writes") << "link to open" << "may be changed by other users";
        QTest::newRow("another's") << "foreign" << "belongs to another user";
        QTest::newRow("our folder in it a link") << "linked tessaro-runtime" << "is a link";
        QTest::newRow("a file in its way") << "file" << "is not a folder";
    }

    void cacheFallback()
    {
        QFETCH(QString, cache);
        QFETCH(QString, refused);
        if (cache == QLatin1String("foreign") && getuid() != 0)
            TS_SKIP_OUTSIDE_CI("only root can plant another account's folder");
        QTemporaryDir base;
        const QString real = base.filePath(QStringLiteral("real"));
        const QString elsewhere = base.filePath(QStringLiteral("elsewhere"));
        QVERIFY(mkdir(QFile::encodeName(real).constData(), 0700) == 0);
        QVERIFY(mkdir(QFile::encodeName(elsewhere).constData(), 0700) == 0);
        QString path = real;
        const auto mode = [&](int bits) { QVERIFY(chmod(QFile::encodeName(real).constData(), bits) == 0); };
        if (cache == QLatin1String("missing")) {
            path = base.filePath(QStringLiteral("made/on/the/way"));
        } else if (cache == QLatin1String("link") || cache == QLatin1String("link to open")) {
            path = base.filePath(QStringLiteral("link"));
            QVERIFY(QFile::link(real, path));
            if (cache == QLatin1String("link to open"))
                mode(0777);
        } else if (cache == QLatin1String("sticky")) {
            mode(01777);
        } else if (cache == QLatin1String("open")) {
            mode(0777);
        } else if (cache == QLatin1String("group")) {
            mode(0770);
        } else if (cache == QLatin1String("foreign")) {
            QVERIFY(chown(QFile::encodeName(real).constData(), kOtherUser, kOtherUser) == 0);
            mode(0755);
        } else if (cache == QLatin1String("linked tessaro-runtime")) {
            QVERIFY(QFile::link(elsewhere, real + QStringLiteral("/tessaro-runtime")));
        } else if (cache == QLatin1String("file")) {
            QFile file(base.filePath(QStringLiteral("file")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            path = base.filePath(QStringLiteral("file/cache"));
        }

        const startup::RuntimeFolder folder({QByteArray(), QFile::encodeName(path)});
        QCOMPARE(folder.isOpen(), refused.isEmpty());
        if (!refused.isEmpty()) {
            QVERIFY2(folder.problem().contains(refused), qPrintable(folder.problem()));
            QCOMPARE(folder.path(), QString());
            QCOMPARE(folder.reach(QStringLiteral("tsrevent")), QString());
            QVERIFY(!QFileInfo::exists(path + QStringLiteral("/tessaro-runtime")) ||
                    cache == QLatin1String("linked tessaro-runtime"));
        } else {
            QCOMPARE(folder.path(), path + QStringLiteral("/tessaro-runtime"));
            QCOMPARE(modeOf(folder.path()), 0700);
            QCOMPARE(heldFolder(folder), QFileInfo(folder.path()).canonicalFilePath());
        }
        if (cache == QLatin1String("missing")) {
            // The folders made on the way are the user's alone.
            for (const char* made : {"made", "made/on", "made/on/the", "made/on/the/way"})
                QCOMPARE(modeOf(base.filePath(QString::fromLatin1(made))), 0700);
        }
        QCOMPARE(QDir(elsewhere).isEmpty(), true);
    }

    // The folder is found by its name once: the mark and the socket are
    // made in the folder opened, wherever it was moved since and whatever
    // now lies at its name, and the server's close removes its socket there.
    void folderMovedAway()
    {
        QTemporaryDir base;
        const QString session = base.filePath(QStringLiteral("run"));
        QVERIFY(mkdir(QFile::encodeName(session).constData(), 0700) == 0);
        const startup::RuntimeFolder folder({QFile::encodeName(session), QFile::encodeName(base.filePath(QStringLiteral("cache")))});
        QVERIFY2(folder.isOpen(), qPrintable(folder.problem()));
        const QString moved = base.filePath(QStringLiteral("moved"));
        QVERIFY(rename(QFile::encodeName(folder.path()).constData(), QFile::encodeName(moved).constData()) == 0);
        QVERIFY(mkdir(QFile::encodeName(folder.path()).constData(), 0700) == 0);

        startup::InstanceMarker marker(folder);
        QVERIFY(marker.claim());
        QVERIFY(marker.held());
        QVERIFY(QFileInfo::exists(moved + QStringLiteral("/TESSARO.event")));

        QString problem;
        const int listening = folder.listen(QStringLiteral("tsrevent"), &problem);
        QVERIFY2(listening >= 0, qPrintable(problem));
        QCOMPARE(modeOf(moved + QStringLiteral("/tsrevent")) & 077, 0);
        {
            QLocalServer server;
            QVERIFY(server.listen(qintptr(listening)));
            QByteArray received;
            connect(&server, &QLocalServer::newConnection, [&] {
                QLocalSocket* socket = server.nextPendingConnection();
                connect(socket, &QLocalSocket::readyRead, [&, socket] { received += socket->readAll(); });
            });
            QString failed;
            std::thread client([&] { failed = startup::handOverLink(folder.reach(QStringLiteral("tsrevent")), "tessaro://x", 5000); });
            QTRY_COMPARE_WITH_TIMEOUT(received, QByteArray("tessaro://x"), 90000);
            client.join();
            QCOMPARE(failed, QString());
        }
        QVERIFY(!QFileInfo::exists(moved + QStringLiteral("/tsrevent")));
        QCOMPARE(QDir(folder.path()).isEmpty(), true);
    }

    // Without a folder of its own anywhere there is no name to listen on
    // or connect to, and the guard says why the program runs without it.
    void noRuntimeFolderAnywhere()
    {
        if (getuid() != 0)
            TS_SKIP_OUTSIDE_CI("only root can plant another account's folder");
        QTemporaryDir base;
        const QString planted = base.filePath(QStringLiteral("tessaro-runtime"));
        QVERIFY(mkdir(QFile::encodeName(planted).constData(), 0700) == 0);
        QVERIFY(chown(QFile::encodeName(planted).constData(), kOtherUser, kOtherUser) == 0);

        const startup::RuntimeFolder folder({QByteArray(), QFile::encodeName(base.path())});
        QVERIFY(!folder.isOpen());
        QVERIFY2(folder.problem().contains(QStringLiteral("belongs to another user")), qPrintable(folder.problem()));
        QCOMPARE(folder.reach(QStringLiteral("tsrevent")), QString());
        QString problem;
        QCOMPARE(folder.listen(QStringLiteral("tsrevent"), &problem), -1);
        QCOMPARE(problem, folder.problem());
        startup::InstanceMarker marker(folder);
        QVERIFY(marker.claim());
        QVERIFY(!marker.held());
        QVERIFY(!marker.problem().isEmpty());
        QVERIFY(!startup::handOverLink(folder.reach(QStringLiteral("tsrevent")), "tessaro://x", 1000).isEmpty());
    }

    // One holder at a time, across processes; the system lets go of a
    // killed holder's mark, so a run killed with -9 keeps no one out.
    void instanceMarker()
    {
        QTemporaryDir session;
        const startup::RuntimeFolder folder({QFile::encodeName(session.path()), QByteArray()});
        const QString path = folder.path() + QStringLiteral("/TESSARO.event");
        {
            startup::InstanceMarker running(folder);
            QVERIFY(running.claim());
            QVERIFY(running.held());
            QCOMPARE(modeOf(path), 0600);
            startup::InstanceMarker second(folder);
            QVERIFY(!second.claim());
            QVERIFY(!second.held());
        }
        startup::InstanceMarker afterQuit(folder);
        QVERIFY(afterQuit.claim());
        QVERIFY(afterQuit.held());
    }

    void instanceMarkerOfAKilledRun()
    {
        QTemporaryDir session;
        const startup::RuntimeFolder folder({QFile::encodeName(session.path()), QByteArray()});
        const QString path = folder.path() + QStringLiteral("/TESSARO.event");
        // Another process holds the same kind of lock (flock(2)) until it
        // is killed.
        QProcess other;
        other.start(QStringLiteral("python3"),
                    {QStringLiteral("-c"),
                     QStringLiteral("import fcntl, os, sys, time\n"
                                    "fd = os.open(sys.argv[1], os.O_RDWR | os.O_CREAT, 0o600)\n"
                                    "fcntl.flock(fd, fcntl.LOCK_EX)\n"
                                    "print('held', flush=True)\n"
                                    "time.sleep(60)\n"),
                     path});
        QTRY_VERIFY2_WITH_TIMEOUT(other.canReadLine(), "the other process took no lock", 90000);
        QCOMPARE(other.readLine(), QByteArray("held\n"));
        startup::InstanceMarker marker(folder);
        QVERIFY(!marker.claim());
        other.kill();
        QVERIFY(other.waitForFinished(90000));
        QVERIFY(marker.claim());
        QVERIFY(marker.held());
    }

    // A link in a file planted as a mark is not followed.
    void instanceMarkerIsNoLink()
    {
        QTemporaryDir session;
        const startup::RuntimeFolder folder({QFile::encodeName(session.path()), QByteArray()});
        const QString target = session.filePath(QStringLiteral("target"));
        QVERIFY(QFile::link(target, folder.path() + QStringLiteral("/TESSARO.event")));
        startup::InstanceMarker marker(folder);
        QVERIFY(marker.claim());
        QVERIFY(!marker.held());
        QVERIFY(!QFile::exists(target));
    }

    // The link reaches a server of this user's; no server is said.
    void handOver()
    {
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("tsrevent"));
        QCOMPARE(startup::handOverLink(name, "tessaro://x", 1000).isEmpty(), false);
        QLocalServer server;
        QVERIFY(server.listen(name));
        QByteArray received;
        connect(&server, &QLocalServer::newConnection, [&] {
            QLocalSocket* socket = server.nextPendingConnection();
            connect(socket, &QLocalSocket::readyRead, [&, socket] { received += socket->readAll(); });
        });
        QString failed;
        std::thread client([&] { failed = startup::handOverLink(name, "tessaro://wc?uri=a", 5000); });
        QTRY_COMPARE_WITH_TIMEOUT(received, QByteArray("tessaro://wc?uri=a"), 90000);
        client.join();
        QCOMPARE(failed, QString());
    }

    // A session's end ends the program as a close does, once: the first of
    // the signals runs the end on the event loop, and from then on each of
    // them has its default again, so that a close that hangs does not keep
    // the program from going.
    void endOnSignals_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void endOnSignals()
    {
        QFETCH(int, number);
        const auto disposition = [](int signal) {
            struct sigaction now {};
            sigaction(signal, nullptr, &now);
            return now.sa_handler;
        };
        int ends = 0;
        {
            startup::EndOnSignals watcher([&] { ++ends; });
            for (const int signal : {SIGTERM, SIGINT, SIGHUP})
                QVERIFY(disposition(signal) != SIG_DFL);
            QCOMPARE(::raise(number), 0);
            QCOMPARE(ends, 0);  // not in the handler: on the event loop
            QTRY_COMPARE_WITH_TIMEOUT(ends, 1, 90000);
            for (const int signal : {SIGTERM, SIGINT, SIGHUP})
                QVERIFY(disposition(signal) == SIG_DFL);
        }
        QCOMPARE(ends, 1);
    }

    // Qt aborts when it finds nowhere to draw; the program says why first,
    // unless the user chose a platform (offscreen, vnc, ...), whose own
    // errors are then the ones to see.
    void displayExpected_data()
    {
        QTest::addColumn<QVariantMap>("environment");  // absent: not set
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("expected");

        QTest::newRow("nothing") << QVariantMap{} << QStringList{} << false;
        QTest::newRow("all empty") << QVariantMap{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}
                                   << QStringList{} << false;
        QTest::newRow("X display") << QVariantMap{{"DISPLAY", ":0"}} << QStringList{} << true;
        QTest::newRow("Wayland display") << QVariantMap{{"WAYLAND_DISPLAY", "wayland-0"}} << QStringList{} << true;
        QTest::newRow("platform chosen") << QVariantMap{{"QT_QPA_PLATFORM", "offscreen"}} << QStringList{} << true;
        QTest::newRow("-platform") << QVariantMap{} << QStringList{"-platform", "offscreen"} << true;
        QTest::newRow("--platform") << QVariantMap{} << QStringList{"--platform", "vnc"} << true;
        QTest::newRow("-platform without a name") << QVariantMap{} << QStringList{"-platform"} << false;
        QTest::newRow("other arguments") << QVariantMap{} << QStringList{"-debugLevel=5", "offscreen"} << false;
        QTest::newRow("other variables") << QVariantMap{{"XDG_SESSION_TYPE", "x11"}, {"TERM", "xterm"}}
                                         << QStringList{} << false;
    }

    void displayExpected()
    {
        QFETCH(QVariantMap, environment);
        QFETCH(QStringList, arguments);
        QFETCH(bool, expected);
        const auto variable = [&](const char* name) {
            return environment.value(QString::fromLatin1(name)).toString().toUtf8();
        };
        QCOMPARE(startup::displayExpected(variable, arguments), expected);
    }

    void exitCodes_data()
    {
        QTest::addColumn<int>("initResult");
        QTest::addColumn<bool>("rootCreated");
        QTest::addColumn<int>("code");  // 1000: the event loop runs
        QTest::addColumn<int>("errorShown");
        QTest::addColumn<bool>("loaded");

        QTest::newRow("library failed") << 4 << true << -2 << 4 << false;
        QTest::newRow("library missing") << 10 << true << -2 << 10 << false;
        QTest::newRow("no root object") << 0 << false << -1 << -1 << true;
        QTest::newRow("runs") << 0 << true << 1000 << -1 << true;
    }

    void exitCodes()
    {
        QFETCH(int, initResult);
        QFETCH(bool, rootCreated);
        QFETCH(int, code);
        QFETCH(int, errorShown);
        QFETCH(bool, loaded);
        QSplashScreen splash;
        splash.show();
        int shown = -1;
        bool loadCalled = false;
        const std::optional<int> result = startup::loadOrFail(
            initResult, &splash, [&](int value) { shown = value; },
            [&] {
                loadCalled = true;
                return rootCreated;
            });
        QCOMPARE(result.value_or(1000), code);
        QCOMPARE(shown, errorShown);
        QCOMPARE(loadCalled, loaded);
        if (code == -2)
            QVERIFY(!splash.isVisible());
    }

    void mainWithoutRootEndsWithMinusOne()
    {
        // An engine that loads nothing holds no root object.
        QQmlApplicationEngine engine;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*No such file.*"));
        const std::optional<int> result = startup::loadOrFail(0, nullptr, [](int) {}, [&] {
            engine.load(QUrl(QStringLiteral("qrc:/not/there/Main.qml")));
            return !engine.rootObjects().isEmpty();
        });
        QCOMPARE(result.value_or(1000), -1);
    }

    // The program's own picture at half its size; the copy handed out is the
    // only one, so nothing keeps the picture once the splash lets go of it.
    void splashPictureIsTheOnlyCopy()
    {
        QPixmap picture = startup::splashPicture(QString::fromLatin1(kSplashPicture));
        QCOMPARE(picture.size(), QSize(460, 180));
        QVERIFY(picture.isDetached());
        QVERIFY(startup::splashPicture(QStringLiteral(":/not/there.png")).isNull());
    }

    // Made at the screens' pixel ratio: at 2 the picture's own pixels, at 1
    // every other one; at either the splash is 460 x 180, the band of its
    // message where it was. Runs once more at a ratio of 2
    // (tst_startuphelpers_fake_ratio2).
    void splashPictureAtTheScreensRatio()
    {
        const qreal ratio = qApp->devicePixelRatio();
        QImage source(QString::fromLatin1(kSplashPicture));
        QCOMPARE(source.size(), QSize(920, 360));
        const QPixmap picture = startup::splashPicture(QString::fromLatin1(kSplashPicture));
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(460, 180));
        QCOMPARE(picture.size(), QSize(qRound(460 * ratio), qRound(180 * ratio)));
        if (ratio == 2.0) {
            QImage drawn = picture.toImage().convertToFormat(source.format());
            drawn.setDevicePixelRatio(1.0);
            QVERIFY(drawn == source);
        }
        QSplashScreen splash(picture);
        QCOMPARE(splash.size(), QSize(460, 180));
    }

    // Each face the interface draws with is carried uncompressed, so that it
    // is registered from the program's own bytes, under the family of its
    // own that each face was given.
    void resourceFonts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("family");
        const QString folder = QStringLiteral(":/Fonts/Common/Fonts/");
        QTest::newRow("regular") << folder + "Montserrat-Regular.ttf" << "Montserrat";
        QTest::newRow("light") << folder + "Montserrat-Light.ttf" << "Montserrat Light";
        QTest::newRow("thin") << folder + "Montserrat-Thin.ttf" << "Montserrat Thin";
        QTest::newRow("medium") << folder + "Montserrat-Medium.ttf" << "Montserrat Medium";
        QTest::newRow("icons solid") << folder + "fa-solid.ttf" << "Font Awesome 5 Free Solid";
        QTest::newRow("icons regular") << folder + "fa-regular.ttf" << "Font Awesome 5 Free Regular";
        QTest::newRow("icons light") << folder + "fa-light.ttf" << "Font Awesome 5 Free Light";
    }

    void resourceFonts()
    {
        QFETCH(QString, path);
        QFETCH(QString, family);
        const QResource resource(path);
        QVERIFY(resource.isValid());
        QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
        QCOMPARE(startup::addResourceFont(path), family);
    }

    // The carried faces take the place of every earlier registration, the
    // copies a registration by path reads whole among them, and still name
    // their families; one that cannot be read gives an empty family.
    void carriedFontsReplaceCopies()
    {
        const QString light = QStringLiteral(":/Fonts/Common/Fonts/Montserrat-Light.ttf");
        const QString icons = QStringLiteral(":/Fonts/Common/Fonts/fa-solid.ttf");
        QVERIFY(QFontDatabase::addApplicationFont(light) >= 0);
        QVERIFY(QFontDatabase::addApplicationFont(icons) >= 0);
        const QStringList families =
            startup::registerCarriedFonts({light, icons, QStringLiteral(":/Fonts/not-there.ttf")});
        QCOMPARE(families, (QStringList{"Montserrat Light", "Font Awesome 5 Free Solid", QString()}));
        QStringList registered;
        for (int id = 0; id < 64; ++id)
            registered += QFontDatabase::applicationFontFamilies(id);
        QCOMPARE(registered, (QStringList{"Montserrat Light", "Font Awesome 5 Free Solid"}));
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Montserrat Light")));
    }

    void resourceFontThatIsNotThere()
    {
        QCOMPARE(startup::addResourceFont(QStringLiteral(":/Fonts/not-there.ttf")), QString());
    }

    // Shown until the main window's first frame, then deleted with its
    // picture; the first-frame call comes once.
    void splashGoesAtTheFirstFrame()
    {
        auto splash = std::make_unique<QSplashScreen>(startup::splashPicture(QString::fromLatin1(kSplashPicture)));
        splash->show();
        QPointer<QSplashScreen> watched(splash.get());
        // A copy of the picture stays here to see whether anything else
        // still holds it.
        const QPixmap held = splash->pixmap();
        QVERIFY(!held.isDetached());

        QQuickWindow window;
        window.resize(200, 100);
        int frames = 0;
        bool splashAtCall = true;
        startup::releaseAtFirstFrame(&window, std::move(splash), [&] {
            ++frames;
            splashAtCall = watched && watched->isVisible();
        });
        QVERIFY(watched);
        QVERIFY(watched->isVisible());
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(watched.isNull(), 90000);
        QCOMPARE(frames, 1);
        QVERIFY(!splashAtCall);
        QVERIFY(held.isDetached());
        // Later frames call nothing more.
        int swapped = 0;
        connect(&window, &QQuickWindow::frameSwapped, &window, [&] { ++swapped; });
        window.update();
        QTRY_VERIFY_WITH_TIMEOUT(swapped >= 1, 90000);
        QCOMPARE(frames, 1);
    }

    void windowGoneBeforeItsFirstFrameTakesTheSplash()
    {
        auto splash = std::make_unique<QSplashScreen>(startup::splashPicture(QString::fromLatin1(kSplashPicture)));
        QPointer<QSplashScreen> watched(splash.get());
        bool called = false;
        {
            QQuickWindow window;
            startup::releaseAtFirstFrame(&window, std::move(splash), [&] { called = true; });
        }
        QTRY_VERIFY_WITH_TIMEOUT(watched.isNull(), 90000);
        QVERIFY(!called);
    }

    void processStartIsBehindUs()
    {
        const qint64 first = startup::msSinceProcessStart();
        QVERIFY(first >= 0);
        // Since main began at the latest; the kernel counts in clock ticks.
        QVERIFY2(first + 20 >= sinceMain.elapsed(), qPrintable(QString::number(first)));
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 120) {
        }
        const qint64 second = startup::msSinceProcessStart();
        QVERIFY(second - first >= 120);
        QVERIFY(second - first < 1000);
    }

    // The allocator's free bytes as read at each check, in megabytes, and
    // the checks after which freed memory goes back (8 MB of growth).
    void freedMemory_data()
    {
        QTest::addColumn<QList<int>>("readings");
        QTest::addColumn<QList<int>>("releasedAfter");
        QTest::newRow("at rest") << QList<int>{20, 20, 20, 20} << QList<int>{};
        QTest::newRow("less than the growth") << QList<int>{20, 27, 21, 27} << QList<int>{};
        QTest::newRow("a start's work freed, once") << QList<int>{20, 60, 60, 61} << QList<int>{1};
        QTest::newRow("used and freed again") << QList<int>{20, 60, 30, 60, 60} << QList<int>{1, 3};
        QTest::newRow("counted from the lowest") << QList<int>{20, 10, 17, 18} << QList<int>{3};
    }

    void freedMemory()
    {
        QFETCH(QList<int>, readings);
        QFETCH(QList<int>, releasedAfter);
        constexpr std::size_t mb = std::size_t{1} << 20;
        qsizetype at = 0;
        QList<int> released;
        startup::FreedMemoryRelease release(
            {[&] { return readings.at(at) * mb; }, [&] { released.append(int(at)); }}, 3600 * 1000, 8 * mb);
        for (at = 1; at < readings.size(); ++at)
            release.check();
        QCOMPARE(released, releasedAfter);
    }

    void freedMemoryIsCheckedWhileTheProgramRuns()
    {
        std::size_t free = 0;
        int released = 0;
        startup::FreedMemoryRelease release({[&] { return free; }, [&] { ++released; }}, 5, 1);
        free = 2;
        QTRY_COMPARE_WITH_TIMEOUT(released, 1, 90000);
        // Nothing grew since: no second release.
        QTest::qWait(50);
        QCOMPARE(released, 1);
        // The calls the program makes, which on glibc read and trim its arenas.
        const startup::FreedMemoryCalls system = startup::systemFreedMemory();
        system.freeBytes();
        system.release();
    }

public:
    QElapsedTimer sinceMain;
};

int main(int argc, char* argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication application(argc, argv);
    TestStartupHelpers test;
    test.sinceMain = sinceMain;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_startuphelpers_fake.moc"
