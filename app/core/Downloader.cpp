#include "app/core/Downloader.h"

#include <QCoreApplication>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QThread>
#include <QUrl>

Downloader::Downloader(QObject* parent) : QObject(parent)
{
    connect(&manager, &QNetworkAccessManager::finished, this, &Downloader::downloadFinished);
    idleTimer.setSingleShot(true);
    // A coarse timer may fire a little early; the limit is a promise.
    idleTimer.setTimerType(Qt::PreciseTimer);
    connect(&idleTimer, &QTimer::timeout, this, &Downloader::idleTimeout);
}

Downloader::~Downloader()
{
    disconnect(&manager, &QNetworkAccessManager::finished, this, &Downloader::downloadFinished);
    idleTimer.stop();
    if (reply != nullptr && !reply->isFinished()) {
        // The abort reports progress once more on its way out; nobody may
        // hear from an object that is going away.
        reply->disconnect(this);
        reply->abort();
        while (!reply->isFinished()) {
            QThread::msleep(10);
            QCoreApplication::processEvents();
        }
    }
    manager.blockSignals(true);
}

void Downloader::download(const QString& url, const QHash<QString, QString>& headers, const QByteArray& body)
{
    if (reply != nullptr)
        reply->abort();
    data.clear();
    address = url;

    QNetworkRequest request(QUrl::fromEncoded(url.toLocal8Bit(), QUrl::TolerantMode));
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    // The application's authorities, and never less than a verified peer,
    // whatever else has been done to the default configuration.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);

    reply = body.isEmpty() ? manager.get(request) : manager.post(request, body);
    connect(reply, &QNetworkReply::downloadProgress, this, &Downloader::downloadProgress);
    // Counted afresh whenever a byte moves either way, so a long download
    // that keeps coming is never cut.
    connect(reply, &QNetworkReply::uploadProgress, this, [this] { idleTimer.start(idleLimit); });
    timedOut = false;
    idleTimer.start(idleLimit);
}

void Downloader::idleTimeout()
{
    if (reply == nullptr || reply->isFinished())
        return;
    // The abort ends the reply through downloadFinished, which reports it.
    timedOut = true;
    reply->abort();
}

bool Downloader::isRunning() const
{
    return reply != nullptr && !reply->isFinished();
}

void Downloader::cancel()
{
    if (reply != nullptr)
        reply->abort();
}

void Downloader::downloadProgress(qlonglong received, qlonglong total)
{
    if (reply != nullptr && !reply->isFinished())
        idleTimer.start(idleLimit);
    // An aborted reply is closed and has nothing more to give.
    if (reply != nullptr && reply->isOpen())
        data.append(reply->readAll());
    emit downloadPart(received, total);
}

void Downloader::downloadFinished(QNetworkReply* ended)
{
    // The progress notices collect the bytes while the reply runs, but the
    // network layer thins them out and need not send one after the last
    // bytes: what is still unread is taken before the end is reported, so a
    // receiver of downloadDone reads the whole body.
    if (ended == reply && ended->isOpen())
        data.append(ended->readAll());
    QNetworkReply::NetworkError error = ended->error();
    if (ended == reply) {
        idleTimer.stop();
        if (timedOut)
            error = QNetworkReply::TimeoutError;
        timedOut = false;
    }
    emit downloadDone(error, address);
    ended->deleteLater();
    if (ended == reply)
        reply = nullptr;
}
