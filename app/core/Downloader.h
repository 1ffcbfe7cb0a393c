#pragma once
// The program's own HTTPS client for the few requests that do not go through
// the device library (RPC probes of EVM chains, update downloads, a dapp's
// domain check). One request at a time: a GET without a body, a POST with
// one; a new download aborts the running one. The reply's bytes collect in
// downloadData(), progress comes as downloadPart and the end as downloadDone
// with the network layer's error.
//
// Every request verifies the server's certificate against the application's
// default TLS configuration (the system's authorities plus those the program
// adds at start) and its host name; a failed check ends the request with the
// network layer's TLS error and no body.
//
// A request that moves no byte either way for the idle limit ends as a
// network error (QNetworkReply's time-out), keeping what had arrived: a
// server that never answers does not hold a request for good. Only bytes
// count: the network layer also reports progress when none moved.
//
// The whole body is held in memory, so it has a size limit fitting what the
// caller fetches; a body announced or grown beyond it ends the request as
// QNetworkReply::UnknownContentError with no data.
//
// Used on the thread it lives on; no locks.

#include <QByteArray>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

class Downloader : public QObject {
    Q_OBJECT

public:
    explicit Downloader(QObject* parent = nullptr);
    // Emits nothing: a running reply is aborted unheard.
    ~Downloader() override;

    // Starts a request and returns at once; an empty body sends a GET.
    void download(const QString& url, const QHash<QString, QString>& headers, const QByteArray& body);
    bool isRunning() const;
    // Aborts the running reply; its end comes through downloadDone.
    void cancel();
    // The bytes of the latest request; the next download clears them.
    const QByteArray& downloadData() const { return data; }

    // The library's web requests give up after the same idle time.
    static constexpr std::chrono::milliseconds kIdleLimit{15000};
    // For the requests started from now on.
    void setIdleLimit(std::chrono::milliseconds limit) { idleLimit = limit; }

    // The library's cap on a web reply: ample for a JSON answer or a list.
    static constexpr qint64 kSizeLimit = qint64(8) << 20;
    // For the requests started from now on.
    void setSizeLimit(qint64 bytes) { sizeLimit = bytes; }

signals:
    void downloadDone(QNetworkReply::NetworkError finished, QString address);
    void downloadPart(qlonglong received, qlonglong total);

private slots:
    void downloadFinished(QNetworkReply* ended);
    void downloadProgress(qlonglong received, qlonglong total);
    void bytesArrived();
    void idleTimeout();

private:
    QNetworkAccessManager manager{this};
    QNetworkReply* reply = nullptr;  // the running one; owned by the manager
    QByteArray data;
    QString address;
    std::chrono::milliseconds idleLimit = kIdleLimit;
    qint64 sizeLimit = kSizeLimit;
    qint64 replyLimit = kSizeLimit;  // sizeLimit when the running reply started
    qint64 bytesSent = 0;            // of the running reply's body, as last reported
    QTimer idleTimer{this};  // runs while a reply does
    bool timedOut = false;   // the running reply was ended by idleTimer
    bool tooLarge = false;   // the running reply was ended for its size

    // Takes what the running reply has unread; false (and the reply ended)
    // when that passes the limit.
    bool take();
    void endTooLarge();
};
