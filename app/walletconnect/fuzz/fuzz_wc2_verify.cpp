// The Verify service's reply, whatever its bytes: the site state it gives
// is one of those a reply can give, a known scam is never reported as a
// match, and a match names a host both texts share. The first byte picks
// the network outcome and the domain the proposal named; the rest is the
// reply.

#include <QNetworkReply>

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "app/walletconnect/WalletConnect2.h"

namespace {

class FuzzWallet : public WalletConnect2 {
public:
    FuzzWallet() : WalletConnect2(nullptr, nullptr, nullptr, nullptr) {}
    using WalletConnect2::attestationState;
};

const QString kDomains[] = {
    QStringLiteral("https://app.example.org"), QStringLiteral("unknown"), QString(), QStringLiteral("://"),
    QStringLiteral("app.example.org:8443/path"), QStringLiteral("https://"),
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzWallet wallet;
    if (size == 0)
        return 0;
    const QNetworkReply::NetworkError errors[] = {QNetworkReply::NoError, QNetworkReply::ContentNotFoundError,
                                                  QNetworkReply::TimeoutError};
    const auto error = errors[(data[0] >> 4) % std::size(errors)];
    const QString& domain = kDomains[(data[0] & 0x0f) % std::size(kDomains)];
    const QByteArray reply(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));

    const TSInfo::WalletConnectSiteStateE state = wallet.attestationState(error, reply, domain);
    switch (state) {
    case TSInfo::WCSS_NetworkError:
    case TSInfo::WCSS_Unverified:
        break;
    case TSInfo::WCSS_KnownMalicious:
    case TSInfo::WCSS_DomainMismatched:
        if (error != QNetworkReply::NoError)
            __builtin_trap();
        break;
    case TSInfo::WCSS_DomainMatched: {
        if (error != QNetworkReply::NoError)
            __builtin_trap();
        const QJsonObject answer = QJsonDocument::fromJson(reply).object();
        if (answer.value(QStringLiteral("isScam")).toBool(false))
            __builtin_trap();
        const QString host = wallet.justDomain(domain);
        if (host.isEmpty() || host != wallet.justDomain(answer.value(QStringLiteral("origin")).toString()))
            __builtin_trap();
        break;
    }
    default:
        __builtin_trap();
    }
    return 0;
}
