// The session bus asked before Qt asks it: the sockets a D-Bus address names,
// a bus that answers (dbus-daemon itself), and sockets that take the
// connection and never answer, or keep it waiting, each given up within the
// time asked; a session bus that does not answer is made absent for the run.
// (Linked with the fake library only because the program's objects need
// its exports; nothing here calls it.)

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/main/SessionBus.h"
#include "app/testing/SkipOutsideCi.h"

using startup::BusAnswer;

namespace {

// A listening socket at `path` with room for `room` waiting connections;
// -1 when it cannot be made.
int listenAt(const QByteArray& path, int room)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, path.constData(), sizeof(address.sun_path));
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, room) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    return fd;
}

int connectTo(const QByteArray& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, path.constData(), sizeof(address.sun_path));
    ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    return fd;
}

// Sets an environment variable for as long as it lives and puts the old
// value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name))
    {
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

}  // namespace

class TestSessionBus : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    QByteArray place(const char* name) const { return QFile::encodeName(folder.filePath(QString::fromLatin1(name))); }

private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }

    void socketsOfAnAddress_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QStringList>("sockets");
        QTest::addColumn<bool>("complete");
        QTest::newRow("path") << QByteArray("unix:path=/run/user/1000/bus") << QStringList{"/run/user/1000/bus"} << true;
        QTest::newRow("abstract, with its guid")
            << QByteArray("unix:abstract=/tmp/dbus-Xq3,guid=0123456789abcdef") << QStringList{"@/tmp/dbus-Xq3"} << true;
        QTest::newRow("escaped") << QByteArray("unix:path=/tmp/a%20b%2cc%3bd") << QStringList{"/tmp/a b,c;d"} << true;
        QTest::newRow("two, in their order")
            << QByteArray("unix:path=/first;unix:abstract=second") << QStringList{"/first", "@second"} << true;
        QTest::newRow("where a bus listens") << QByteArray("unix:tmpdir=/tmp;unix:runtime=yes") << QStringList{}
                                             << true;
        QTest::newRow("tcp first") << QByteArray("tcp:host=127.0.0.1,port=4711;unix:path=/later") << QStringList{}
                                   << false;
        QTest::newRow("autolaunch after") << QByteArray("unix:path=/first;autolaunch:") << QStringList{"/first"}
                                          << false;
        QTest::newRow("none") << QByteArray() << QStringList{} << true;
    }
    void socketsOfAnAddress()
    {
        QFETCH(QByteArray, address);
        QFETCH(QStringList, sockets);
        QFETCH(bool, complete);
        const startup::BusSockets found = startup::busSockets(address);
        QStringList named;
        for (const startup::BusSocket& socket : found.sockets)
            named.append((socket.abstract ? QStringLiteral("@") : QString()) + QString::fromUtf8(socket.name));
        QCOMPARE(named, sockets);
        QCOMPARE(found.complete, complete);
    }

    // Nothing at the name, or nobody listening: libdbus fails at once as
    // well, and nothing is changed.
    void absentBus()
    {
        QCOMPARE(startup::askBus("unix:path=" + place("nothing"), 3000).answer, BusAnswer::Absent);
        const int fd = listenAt(place("closed"), 1);
        QVERIFY(fd >= 0);
        ::close(fd);
        QCOMPARE(startup::askBus("unix:path=" + place("closed"), 3000).answer, BusAnswer::Absent);
    }

    // A socket that takes the connection and never answers, one that says
    // OK to the authentication and no more, and one whose queue is full and
    // takes no connection at all: each is given up, within the time asked.
    void silentBuses_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("takes and never answers") << QStringLiteral("silent");
        QTest::newRow("authenticates, no Hello") << QStringLiteral("auth");
        QTest::newRow("takes no connection") << QStringLiteral("full");
    }
    void silentBuses()
    {
        QFETCH(QString, kind);
        const QByteArray path = place(qPrintable(kind));
        ::unlink(path.constData());
        const int server = listenAt(path, kind == QLatin1String("full") ? 0 : 4);
        QVERIFY(server >= 0);
        int filler = -1;
        std::atomic<bool> done {false};
        std::thread answering;
        if (kind == QLatin1String("full")) {
            // The one place of the queue taken.
            filler = connectTo(path);
        } else if (kind == QLatin1String("auth")) {
            answering = std::thread([server, &done] {
                const int client = ::accept(server, nullptr, nullptr);
                char line[256];
                ssize_t got = 0;
                // The whole first line, AUTH EXTERNAL <uid in hex>.
                while (got < 2 || line[got - 1] != '\n') {
                    const ssize_t more = ::read(client, line + got, sizeof(line) - size_t(got));
                    if (more <= 0)
                        break;
                    got += more;
                }
                const char ok[] = "OK 0123456789abcdef0123456789abcdef\r\n";
                (void)!::write(client, ok, sizeof(ok) - 1);
                while (!done) {
                    pollfd ready {client, POLLIN, 0};
                    if (::poll(&ready, 1, 50) > 0 && ::read(client, line, sizeof(line)) <= 0)
                        break;
                }
                ::close(client);
            });
        }
        QElapsedTimer waited;
        waited.start();
        const startup::BusReach reach = startup::askBus("unix:path=" + path, 1500);
        const qint64 took = waited.elapsed();
        done = true;
        if (answering.joinable())
            answering.join();
        if (filler >= 0)
            ::close(filler);
        ::close(server);
        QCOMPARE(reach.answer, BusAnswer::Silent);
        QVERIFY2(!reach.problem.isEmpty(), "no reason");
        QVERIFY2(took >= 1400 && took < 1500 + 5000, qPrintable(QString::number(took)));
    }

    // dbus-daemon answers, and a start on it changes nothing; a silent one
    // is made absent for the run, and said.
    void realBusAndSilentOne()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            TS_SKIP_OUTSIDE_CI("no dbus-daemon (package dbus-daemon)");
        QProcess daemon;
        daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--nopidfile", "--print-address=1",
                                                     "--address=unix:path=" + QString::fromUtf8(place("real"))});
        QVERIFY(daemon.waitForStarted(30000));
        QTRY_VERIFY_WITH_TIMEOUT(daemon.canReadLine() || daemon.state() != QProcess::Running, 60000);
        const QByteArray address = daemon.readLine().trimmed();
        QVERIFY2(!address.isEmpty(), daemon.readAllStandardError().constData());
        QCOMPARE(startup::askBus(address, 30000).answer, BusAnswer::Answered);
        {
            ScopedVariable session("DBUS_SESSION_BUS_ADDRESS", address);
            ScopedVariable a11y("AT_SPI_BUS_ADDRESS", QByteArray());
            QCOMPARE(startup::keepSilentBusesOut(30000), QStringList());
            QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), address);
            QVERIFY(qgetenv("AT_SPI_BUS_ADDRESS").isEmpty());
        }
        daemon.terminate();
        daemon.waitForFinished(30000);

        const QByteArray silent = place("silent-session");
        ::unlink(silent.constData());
        const int server = listenAt(silent, 4);
        QVERIFY(server >= 0);
        ScopedVariable session("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + silent);
        const QStringList told = startup::keepSilentBusesOut(1000);
        ::close(server);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith(QLatin1String("The session bus does not answer")), qPrintable(told.first()));
        // No transport of that name: libdbus gives up at once.
        QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("disabled:"));
    }
};

QTEST_GUILESS_MAIN(TestSessionBus)
#include "tst_sessionbus_fake.moc"
