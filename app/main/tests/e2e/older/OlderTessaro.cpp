// Exists for the end-to-end tests only: a run of a version of the program
// from before its one-instance lock, as a later start meets it
// (older-version.sh). It marks its run as that version did, with the 16-byte
// segment QSharedMemory keeps under "TESSARO.event.<uid>", and takes links as
// it did, on the local socket "tsrevent.<uid>" in the temporary folder (only
// this user may connect), a link being the bytes a connection sends before it
// closes.
//
//   tsoldertessaro <log>
// Appends each link it is handed to <log>, one a line; prints "listening"
// once the segment and the socket are in place, and runs until it is killed,
// two minutes at most. Killed with -9, it leaves both behind as a crashed
// run of that version did.
//
//   tsoldertessaro --start [link]
// That version's start while another run holds the segment: it clears a
// segment nobody holds and tries once more; the segment held, it writes the
// link to the socket and ends with 0 ("handed over"), or without a link ends
// with 1 ("only one copy", where that version showed its box); the segment
// its own, it would have run: it ends with 3 ("would run").

#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSharedMemory>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

int startBeside(const QByteArray& link)
{
    QSharedMemory marker(QStringLiteral("TESSARO.event.%1").arg(getuid()));
    if (!marker.create(16, QSharedMemory::ReadWrite)) {
        if (marker.attach())
            marker.detach();
        if (!marker.create(16, QSharedMemory::ReadWrite)) {
            if (marker.error() != QSharedMemory::AlreadyExists) {
                std::fprintf(stderr, "the marker: %s\n", qPrintable(marker.errorString()));
                return 2;
            }
            if (link.isEmpty()) {
                std::puts("only one copy");
                return 1;
            }
            QLocalSocket socket;
            socket.connectToServer(QStringLiteral("tsrevent.%1").arg(getuid()), QIODevice::WriteOnly);
            if (socket.waitForConnected(5000)) {
                socket.write(link);
                socket.waitForBytesWritten(5000);
                socket.disconnectFromServer();
                if (socket.state() != QLocalSocket::UnconnectedState)
                    socket.waitForDisconnected(5000);
                std::puts("handed over");
            } else {
                std::printf("not handed over: %s\n", qPrintable(socket.errorString()));
            }
            return 0;
        }
    }
    std::puts("would run");
    return 3;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2 || (argc != 2 && std::strcmp(argv[1], "--start") != 0) || argc > 3) {
        std::fputs("usage: tsoldertessaro <log> | --start [link]\n", stderr);
        return 2;
    }
    if (std::strcmp(argv[1], "--start") == 0)
        return startBeside(argc > 2 ? QByteArray(argv[2]) : QByteArray());
    const QString logPath = QFile::decodeName(argv[1]);

    QSharedMemory marker(QStringLiteral("TESSARO.event.%1").arg(getuid()));
    if (!marker.create(16, QSharedMemory::ReadWrite)) {
        std::fprintf(stderr, "the marker: %s\n", qPrintable(marker.errorString()));
        return 1;
    }
    QLocalServer server;
    server.setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = QStringLiteral("tsrevent.%1").arg(getuid());
    QLocalServer::removeServer(name);
    if (!server.listen(name)) {
        std::fprintf(stderr, "the socket: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            auto* link = new QByteArray;
            QObject::connect(socket, &QLocalSocket::readyRead, [socket, link] { link->append(socket->readAll()); });
            QObject::connect(socket, &QLocalSocket::disconnected, [socket, link, logPath] {
                link->append(socket->readAll());
                if (!link->isEmpty()) {
                    QFile log(logPath);
                    if (log.open(QIODevice::Append))
                        log.write(*link + '\n');
                }
                delete link;
                socket->deleteLater();
            });
        }
    });
    QTimer::singleShot(120000, &application, &QCoreApplication::quit);
    std::puts("listening");
    std::fflush(stdout);
    return application.exec();
}
