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

    timedOut = false;
    tooLarge = false;
    bytesSent = 0;
    replyLimit = sizeLimit;
    reply = body.isEmpty() ? manager.get(request) : manager.post(request, body);
    connect(reply, &QNetworkReply::downloadProgress, this, &Downloader::downloadProgress);
    // The idle time is counted afresh whenever a byte moves either way, so a
    // long download that keeps coming is never cut: on every body part and
    // on the headers coming in, and when the upload count grows. The network
    // layer reports progress also when nothing moved (once more at the end,
    // on an abort), which must not keep a silent server's request alive.
    connect(reply, &QNetworkReply::readyRead, this, &Downloader::bytesArrived);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        if (reply == nullptr || reply->isFinished())
            return;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > replyLimit) {
            endTooLarge();
            return;
        }
        idleTimer.start(idleLimit);
    });
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64) {
        if (sent > bytesSent && reply != nullptr && !reply->isFinished()) {
            bytesSent = sent;
            idleTimer.start(idleLimit);
        }
    });
    idleTimer.start(idleLimit);
}

bool Downloader::take()
{
    // An aborted reply is closed and has nothing more to give.
    if (reply == nullptr || !reply->isOpen())
        return true;
    const qint64 waiting = reply->bytesAvailable();
    if (waiting <= 0)
        return true;
    if (waiting > replyLimit - data.size()) {
        endTooLarge();
        return false;
    }
    data.append(reply->read(waiting));
    return true;
}

void Downloader::endTooLarge()
{
    // A body cut at the limit is no body: nothing of it is kept. The abort
    // ends the reply through downloadFinished, which reports it.
    tooLarge = true;
    data.clear();
    reply->abort();
}

void Downloader::bytesArrived()
{
    if (reply == nullptr || reply->isFinished())
        return;
    if (take())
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
    emit downloadPart(received, total);
}

void Downloader::downloadFinished(QNetworkReply* ended)
{
    // What is still unread is taken before the end is reported, so a
    // receiver of downloadDone reads the whole body.
    if (ended == reply && !tooLarge && ended->isOpen()) {
        const QByteArray rest = ended->readAll();
        if (rest.size() > replyLimit - data.size()) {
            tooLarge = true;
            data.clear();
        } else {
            data.append(rest);
        }
    }
    QNetworkReply::NetworkError error = ended->error();
    if (ended == reply) {
        idleTimer.stop();
        if (timedOut)
            error = QNetworkReply::TimeoutError;
        if (tooLarge)
            error = QNetworkReply::UnknownContentError;
        timedOut = false;
        tooLarge = false;
    }
    emit downloadDone(error, address);
    ended->deleteLater();
    if (ended == reply)
        reply = nullptr;
}
