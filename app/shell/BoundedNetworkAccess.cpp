#include "app/shell/BoundedNetworkAccess.h"

#include <QNetworkReply>
#include <QPointer>

#include "config/MakerConfig.h"

#if MAKER_TEST_ENVIRONMENT
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace {

// Test builds only: the local test services serve the pictures too, so the
// authority the library's HTTP client is given for them
// (TESSARO_TEST_CA_FILE) is trusted here as well, beside what the default
// configuration trusts. Read again only when the name changes; engines ask
// from the picture loader's thread and from their own. Shipped builds read
// nothing.
QList<QSslCertificate> TestAuthorities()
{
    static QMutex mutex;
    static QByteArray named;
    static QList<QSslCertificate> authorities;
    const QByteArray file = qgetenv("TESSARO_TEST_CA_FILE");
    QMutexLocker lock(&mutex);
    if (file != named) {
        named = file;
        authorities = file.isEmpty() ? QList<QSslCertificate>()
                                     : QSslCertificate::fromPath(QFile::decodeName(file), QSsl::Pem,
                                                                 QSslCertificate::PatternSyntax::FixedString);
    }
    return authorities;
}

QNetworkRequest TrustingTestAuthorities(const QNetworkRequest& request)
{
    const QList<QSslCertificate> authorities = TestAuthorities();
    if (authorities.isEmpty() || request.url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return request;
    QNetworkRequest trusting(request);
    QSslConfiguration tls = request.sslConfiguration();
    tls.addCaCertificates(authorities);
    trusting.setSslConfiguration(tls);
    return trusting;
}

}  // namespace
#endif

BoundedNetworkAccess::BoundedNetworkAccess(QObject* parent, qint64 maxReplyBytes)
    : QNetworkAccessManager(parent), maxReplyBytes_(maxReplyBytes)
{
}

QNetworkReply* BoundedNetworkAccess::createRequest(Operation op, const QNetworkRequest& request,
                                                   QIODevice* outgoingData)
{
#if MAKER_TEST_ENVIRONMENT
    QNetworkReply* reply = QNetworkAccessManager::createRequest(op, TrustingTestAuthorities(request), outgoingData);
#else
    QNetworkReply* reply = QNetworkAccessManager::createRequest(op, request, outgoingData);
#endif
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
