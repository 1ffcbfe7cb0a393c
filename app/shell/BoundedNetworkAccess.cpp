#include "app/shell/BoundedNetworkAccess.h"

#include <QNetworkReply>
#include <QPointer>

BoundedNetworkAccess::BoundedNetworkAccess(QObject* parent, qint64 maxReplyBytes)
    : QNetworkAccessManager(parent), maxReplyBytes_(maxReplyBytes)
{
}

QNetworkReply* BoundedNetworkAccess::createRequest(Operation op, const QNetworkRequest& request,
                                                   QIODevice* outgoingData)
{
    QNetworkReply* reply = QNetworkAccessManager::createRequest(op, request, outgoingData);
    const qint64 bound = maxReplyBytes_;
    // The reply holds no more than one byte past the bound unread: a reader
    // that takes the body only once it is whole (as the picture loader does)
    // would otherwise get a whole oversized body that came faster than the
    // progress reports.
    reply->setReadBufferSize(bound + 1);
    QPointer<QNetworkReply> guarded(reply);
    // The announced length ends an oversized reply before its body comes; a
    // reply without one (chunked) is ended as soon as it grows past the bound.
    const auto cutIfOversized = [guarded, bound](qint64 received, qint64 total) {
        if (guarded && guarded->isRunning() && (received > bound || total > bound))
            guarded->abort();
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, [guarded, cutIfOversized] {
        if (!guarded)
            return;
        bool known = false;
        const qint64 announced = guarded->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        cutIfOversized(0, known ? announced : -1);
    });
    connect(reply, &QNetworkReply::downloadProgress, reply, cutIfOversized);
    // What waits unread counts too: progress reports may lag behind it.
    connect(reply, &QNetworkReply::readyRead, reply, [guarded, cutIfOversized] {
        if (guarded)
            cutIfOversized(guarded->bytesAvailable(), -1);
    });
    return reply;
}

QNetworkAccessManager* BoundedAccessFactory::create(QObject* parent)
{
    return new BoundedNetworkAccess(parent);
}
