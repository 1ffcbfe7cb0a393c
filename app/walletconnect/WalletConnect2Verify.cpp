// The site's attestation: the Verify service names the origin from which a
// proposal was really sent, and whether that origin is a known scam. The
// outcome is only reported; it never refuses a proposal by itself.

#include "app/walletconnect/WalletConnect2.h"

#include <QCryptographicHash>
#include <QJsonObject>

void WalletConnect2::startVerification(const QString& url, const QString& message)
{
    if (url == QStringLiteral("unknown")) {
        emit siteCheckState(TSInfo::WCSS_Unverified, url);
        return;
    }
    // The digest of the text's UTF-8 bytes, as the site computed it; Latin-1
    // would turn every other character into '?' and never match.
    const QString id = QString::fromLatin1(
        QCryptographicHash::hash(message.toUtf8(), QCryptographicHash::Sha256).toHex());
    if (downloader.isRunning())
        downloader.cancel();
    downloader.download(settings_.verifyUrl + QStringLiteral("/attestation/") + id, {}, {});
    emit siteCheckState(TSInfo::WCSS_Checking, url);
}

void WalletConnect2::onDownloadDone(QNetworkReply::NetworkError error, const QString&)
{
    const QString domain = getConnectedDomain();
    emit siteCheckState(attestationState(error, downloader.downloadData(), domain), domain);
}

TSInfo::WalletConnectSiteStateE WalletConnect2::attestationState(QNetworkReply::NetworkError error,
                                                                 const QByteArray& reply, const QString& domain) const
{
    const QJsonDocument doc = QJsonDocument::fromJson(reply);
    TSInfo::WalletConnectSiteStateE state = TSInfo::WCSS_NetworkError;
    if (error == QNetworkReply::NoError && doc.isObject()) {
        const QJsonObject answer = doc.object();
        if (!answer.value(QStringLiteral("attestationId")).isString() ||
            !answer.value(QStringLiteral("origin")).isString() || !answer.contains(QStringLiteral("isScam")))
            state = TSInfo::WCSS_NetworkError;
        else if (answer.value(QStringLiteral("isScam")).toBool(false))
            state = TSInfo::WCSS_KnownMalicious;
        else if (domain == QStringLiteral("unknown"))
            state = TSInfo::WCSS_Unverified;
        else {
            // Two texts without a host name none: nothing was matched.
            const QString host = justDomain(domain);
            state = !host.isEmpty() && host == justDomain(answer.value(QStringLiteral("origin")).toString())
                        ? TSInfo::WCSS_DomainMatched
                        : TSInfo::WCSS_DomainMismatched;
        }
    } else if (error == QNetworkReply::ContentNotFoundError) {
        state = TSInfo::WCSS_Unverified;
    }
    return state;
}
