// The pairing link, the bridge connection, the frames, the payloads'
// encryption and authentication, and what arrives from the bridge.

#include "app/walletconnect/WalletConnect1.h"

#include <QJsonObject>
#include <QSslConfiguration>
#include <QUrl>

#include "config/MakerConfig.h"
#include "shared/appcrypto/Sha2Hmac.h"
#include "shared/appcrypto/X25519.h"
#include "shared/crypto/Aes256.h"

namespace {

constexpr qsizetype kKeySize = AES_KEYLEN;
constexpr qsizetype kIvSize = AES_BLOCKLEN;
constexpr qsizetype kMacSize = SHA256HashSize;

const QString kFailed = QStringLiteral("Failed or rejected request");
// JSON-RPC's code for params the method cannot take.
constexpr int kInvalidParams = -32602;

QString bridgeOf(const QHash<QString, QString>& parameters)
{
    return QUrl::fromPercentEncoding(parameters.value(QStringLiteral("bridge")).toLatin1());
}

// Characters that are not hexadecimal digits are skipped.
QByteArray keyOf(const QHash<QString, QString>& parameters)
{
    return QByteArray::fromHex(parameters.value(QStringLiteral("key")).toLatin1());
}

// HMAC-SHA256 under `key` of the ciphertext followed by the vector.
QByteArray payloadMac(const QByteArray& key, const QByteArray& data, const QByteArray& iv)
{
    const QByteArray text = data + iv;
    uint8_t digest[USHAMaxHashSize];
    if (hmac(SHA256, reinterpret_cast<const unsigned char*>(text.constData()), int(text.size()),
             reinterpret_cast<const unsigned char*>(key.constData()), int(key.size()), digest) != shaSuccess)
        return {};
    QByteArray mac(reinterpret_cast<const char*>(digest), kMacSize);
    wipe(digest, sizeof digest);
    return mac;
}

// Equal lengths and bytes, in time that does not depend on where they
// differ: a forger learns nothing from how fast a wrong code is refused.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

void cbc(const QByteArray& key, const QByteArray& iv, QByteArray& buffer, bool encrypt)
{
    AES_ctx context;
    AES_init_ctx_iv(&context, reinterpret_cast<const uint8_t*>(key.constData()),
                    reinterpret_cast<const uint8_t*>(iv.constData()));
    auto* bytes = reinterpret_cast<uint8_t*>(buffer.data());
    if (encrypt)
        AES_CBC_encrypt_buffer(&context, bytes, uint32_t(buffer.size()));
    else
        AES_CBC_decrypt_buffer(&context, bytes, uint32_t(buffer.size()));
    wipe(&context, sizeof context);
}

}  // namespace

WalletConnect1::Settings::Settings()
    : makerUrl(QStringLiteral(MAKER_SITE_URL)), makerIcon(QStringLiteral(MAKER_ICON_URL))
{
}

WalletConnect1::WalletConnect1(TSLib* lib, TSCurrencies* currencies, TSWallets* wallets,
                               TSTransactionParameters* parameters, QObject* parent)
    : WalletConnectBase(lib, currencies, wallets, parameters, parent)
{
    limitIncomingMessages();
}

WalletConnect1::~WalletConnect1()
{
    // The base class closes the socket after this part is gone: nothing of
    // it may hear that.
    socket.disconnect(this);
    forgetKey();
}

void WalletConnect1::fillRandom(uint8_t* buffer, size_t length) const
{
    secureRandom(buffer, length);
}

void WalletConnect1::forgetKey()
{
    wipeIfOwned(key);
    key.clear();
}

void WalletConnect1::forgetSession()
{
    setConnectedDomain(QString());
    forgetKey();
    topic.clear();
    confirmedWallets.clear();
    // With the bridge gone no answer reaches the site.
    takeOpenRequests();
}

bool WalletConnect1::checkSessionParameters(const QString& pairingTopic,
                                            const QHash<QString, QString>& parameters) const
{
    QByteArray linkKey = keyOf(parameters);
    const bool ok = !pairingTopic.isEmpty() && !bridgeOf(parameters).isEmpty() && linkKey.size() == kKeySize;
    wipeIfOwned(linkKey);
    return ok;
}

bool WalletConnect1::startSession(const QString& pairingTopic, const QHash<QString, QString>& parameters)
{
    endSession();
    if (!checkSessionParameters(pairingTopic, parameters))
        return false;
    QString bridge = bridgeOf(parameters);
    key = keyOf(parameters);
    topic = pairingTopic;
    setConnectionState(TSInfo::WC_StartConnecting);
    bridge.replace(QStringLiteral("https://"), QStringLiteral("wss://"));
    bridge.replace(QStringLiteral("http://"), QStringLiteral("ws://"));
    // The authorities trusted now: the socket's own configuration is the
    // default of the moment the socket was made.
    socket.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    socket.open(QUrl(bridge, QUrl::TolerantMode));
    return true;
}

void WalletConnect1::onSocketConnected()
{
    uint8_t random[16];
    fillRandom(random, sizeof random);
    QString id = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(random), sizeof random).toHex());
    for (const int at : {8, 13, 18, 23})
        id.insert(at, QLatin1Char('-'));
    clientId = id;
    setConnectionState(TSInfo::WC_ConnectionHadshake);
    sendMessage(makeMessage(topic, QStringLiteral("sub"), QString()));
    sendMessage(makeMessage(clientId, QStringLiteral("sub"), QString()));
}

void WalletConnect1::onSocketDisconnected()
{
    // A late report of a connection that a new link has already replaced
    // must not end the new one.
    if (socket.state() != QAbstractSocket::UnconnectedState)
        return;
    // Nothing reconnects: the session ends with its connection, whoever
    // closed it, and its key goes with it.
    const bool tooLarge = takeClosedForSize();
    forgetSession();
    if (tooLarge)
        emit sessionError(tooLargeMessageText());
    setConnectionState(TSInfo::WC_Disconnected);
}

void WalletConnect1::onSocketMessageReceived(const QString& message)
{
    const QJsonDocument doc = QJsonDocument::fromJson(message.toUtf8());
    if (doc.isNull())
        return;
    parseReceived(doc);
}

QString WalletConnect1::makeMessage(const QString& frameTopic, const QString& type, const QString& payload)
{
    // Topic and type come from the link and the peer: written as JSON
    // strings, a quote or backslash in them cannot change the frame.
    return QStringLiteral("{\"topic\":") + toJSON(frameTopic) + QStringLiteral(",\"type\":") + toJSON(type) +
           QStringLiteral(",\"payload\":") + toJSON(payload) + QLatin1Char('}');
}

QString WalletConnect1::encryptedPayload(const QString& plaintext) const
{
    if (key.size() != kKeySize)
        return {};
    QByteArray data = plaintext.toUtf8();
    const int padding = int(kIvSize - data.size() % kIvSize);
    data.append(padding, char(padding));
    QByteArray iv(kIvSize, '\0');
    fillRandom(reinterpret_cast<uint8_t*>(iv.data()), size_t(iv.size()));
    cbc(key, iv, data, true);
    const QByteArray mac = payloadMac(key, data, iv);
    return toJSON(QVariantMap{{QStringLiteral("data"), QString::fromLatin1(data.toHex())},
                              {QStringLiteral("hmac"), QString::fromLatin1(mac.toHex())},
                              {QStringLiteral("iv"), QString::fromLatin1(iv.toHex())}});
}

QString WalletConnect1::decryptedPayload(const QString& dataHex, const QString& hmacHex, const QString& ivHex) const
{
    if (key.size() != kKeySize)
        return {};
    QByteArray data = QByteArray::fromHex(dataHex.toLatin1());
    const QByteArray mac = QByteArray::fromHex(hmacHex.toLatin1());
    const QByteArray iv = QByteArray::fromHex(ivHex.toLatin1());
    if (mac.size() != kMacSize || iv.size() != kIvSize || data.isEmpty() || data.size() % kIvSize != 0)
        return {};
    if (!sameBytes(payloadMac(key, data, iv), mac))
        return {};
    cbc(key, iv, data, false);
    // The padding is covered by the code that was just checked.
    const int padding = static_cast<unsigned char>(data.back());
    data.chop(std::min<qsizetype>(padding, data.size()));
    const QString plaintext = QString::fromUtf8(data);
    wipeIfOwned(data);
    return plaintext;
}

QString WalletConnect1::crossPeerRequest(const QString& method, const QVariantList& params) const
{
    const QString request = toJSON(QVariantMap{{QStringLiteral("id"), lastRequestId},
                                               {QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                                               {QStringLiteral("method"), method},
                                               {QStringLiteral("params"), params}});
    return makeMessage(topic, QStringLiteral("pub"), encryptedPayload(request));
}

QString WalletConnect1::crossPeerReply(const QVariant& id, const QVariant& value, bool isError) const
{
    const QString reply = toJSON(QVariantMap{{QStringLiteral("id"), id},
                                             {QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                                             {isError ? QStringLiteral("error") : QStringLiteral("result"), value}});
    return makeMessage(topic, QStringLiteral("pub"), encryptedPayload(reply));
}

void WalletConnect1::replyError(const QVariant& id, const QString& reason)
{
    sendMessage(crossPeerReply(
        id, QVariantMap{{QStringLiteral("code"), -32000}, {QStringLiteral("message"), reason}}, true));
}

void WalletConnect1::replyAck(const QString& frameTopic)
{
    sendMessage(makeMessage(frameTopic, QStringLiteral("ack"), QString()));
}

qint64 WalletConnect1::sendMessage(const QString& text)
{
    return socket.sendTextMessage(text);
}

void WalletConnect1::parseReceived(const QJsonDocument& doc)
{
    if (!doc.isObject())
        return;
    const QJsonObject frame = doc.object();
    if (!frame.contains(QStringLiteral("topic")) || !frame.contains(QStringLiteral("type")) ||
        !frame.contains(QStringLiteral("payload")))
        return;
    const QString frameTopic = frame.value(QStringLiteral("topic")).toString();
    // Before the connection has its id, or after the session has ended, an
    // empty topic names nothing of ours.
    if (frameTopic.isEmpty() || (frameTopic != topic && frameTopic != clientId))
        return;
    const QString payload = frame.value(QStringLiteral("payload")).toString();
    const QJsonDocument payloadDoc = QJsonDocument::fromJson(payload.toUtf8());
    QString message = payload;
    if (payloadDoc.isObject()) {
        const QJsonObject sealed = payloadDoc.object();
        if (!sealed.contains(QStringLiteral("data")) || !sealed.contains(QStringLiteral("hmac")) ||
            !sealed.contains(QStringLiteral("iv")))
            return;
        message = decryptedPayload(sealed.value(QStringLiteral("data")).toString(),
                                   sealed.value(QStringLiteral("hmac")).toString(),
                                   sealed.value(QStringLiteral("iv")).toString());
    }
    parseReceivedPayload(frameTopic, frame.value(QStringLiteral("type")).toString(), message);
}

void WalletConnect1::parseReceivedPayload(const QString& frameTopic, const QString& type, const QString& message)
{
    QVariant replyId = 0;
    bool ok = false;
    if (type != QStringLiteral("pub")) {
        ok = type == QStringLiteral("ack");
    } else {
        const QJsonDocument doc = QJsonDocument::fromJson(message.toUtf8());
        const QJsonObject request = doc.object();
        if (doc.isObject() && request.contains(QStringLiteral("id")) && request.contains(QStringLiteral("jsonrpc")) &&
            request.contains(QStringLiteral("method")) && request.contains(QStringLiteral("params"))) {
            const QJsonValue id = request.value(QStringLiteral("id"));
            replyId = id.toVariant();
            const QString method = request.value(QStringLiteral("method")).toString();
            const QJsonValue params = request.value(QStringLiteral("params"));
            if (method == QStringLiteral("wc_sessionRequest")) {
                lastRequestId = id.toDouble();
                ok = wc_sessionRequest(replyId, params);
            } else if (method == QStringLiteral("wc_sessionUpdate")) {
                lastRequestId = id.toDouble();
                ok = wc_sessionUpdate(replyId, params);
            } else if (!confirmedWallets.isEmpty()) {
                // The bridge hands a message again to a wallet that comes
                // back: a request on screen or answered already is neither
                // shown nor answered twice.
                if (requestKnown(replyId, frameTopic)) {
                    replyAck(frameTopic);
                    return;
                }
                ok = processSessionRequest(replyId, frameTopic, confirmedWallets.constBegin().key(), method, params);
                if (!ok)
                    noteAnswered(replyId, frameTopic);
                // A member the wallet cannot read is named to the site, in
                // JSON-RPC's own code for it.
                if (!ok && lastRefusal() == RF_InvalidParams) {
                    sendMessage(crossPeerReply(replyId,
                                               QVariantMap{{QStringLiteral("code"), kInvalidParams},
                                                           {QStringLiteral("message"), lastRefusalDetail()}},
                                               true));
                    return;
                }
            }
        }
    }
    if (ok)
        replyAck(frameTopic);
    else
        replyError(replyId, kFailed);
}
