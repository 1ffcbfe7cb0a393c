#pragma once

// The network access of the interface's QML engine. Pictures it loads come
// from outside (NFT pictures name any address): a reply that announces or
// delivers more than the bound is cut off, so that a huge download cannot
// fill the memory before the picture is ever decoded (TSImage bounds the
// decoded size, not the download). A cut reply fails as any failed
// download does, and the picture shows its placeholder. A test build trusts
// the local test services' authority besides, as the library's HTTP client
// does.

#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>

class BoundedNetworkAccess : public QNetworkAccessManager {
public:
    // Larger than any picture a wallet shows; far below what would hurt.
    static constexpr qint64 kMaxReplyBytes = 8 * 1024 * 1024;

    explicit BoundedNetworkAccess(QObject* parent = nullptr, qint64 maxReplyBytes = kMaxReplyBytes);

    qint64 maxReplyBytes() const { return maxReplyBytes_; }

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    qint64 maxReplyBytes_;
};

// Serves every engine of the program a BoundedNetworkAccess. The engine
// does not own it; it must outlive the engines it serves.
class BoundedAccessFactory : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override;
};
