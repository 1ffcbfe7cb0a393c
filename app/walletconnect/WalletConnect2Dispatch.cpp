// What the relay sends: answers to this wallet's requests, and deliveries
// ("irn_subscription") whose envelopes carry the site's JSON-RPC messages.

#include "app/walletconnect/WalletConnect2.h"

#include <QJsonObject>

#include <cmath>

namespace {

// The relay id as its text: a string as it is, a number in decimal. A
// number beyond 64-bit integers reads as the nearest one the double gives.
QString relayIdText(const QJsonValue& id)
{
    if (id.isString())
        return id.toString();
    const QVariant v = id.toVariant();
    if (v.typeId() == QMetaType::LongLong)
        return QString::number(quint64(v.toLongLong()));
    const double d = id.toDouble();
    if (!std::isfinite(d) || d < 0 || d >= 18446744073709551616.0)
        return QStringLiteral("0");
    return QString::number(quint64(d));
}

// The id as the acknowledgement echoes it.
QVariant relayIdValue(const QJsonValue& id)
{
    if (id.isString())
        return id.toString();
    return relayIdText(id).toULongLong();
}

}  // namespace

bool WalletConnect2::isSessionTopic(const QString& topic) const
{
    return sessionTopics.contains(topic) && topicKeys.contains(topic);
}

void WalletConnect2::parseReceived(const QJsonDocument& doc)
{
    if (!doc.isObject())
        return;
    const QJsonObject message = doc.object();
    if (!message.contains(QStringLiteral("id")) || !message.contains(QStringLiteral("jsonrpc")))
        return;
    const QJsonValue rawId = message.value(QStringLiteral("id"));
    const QString idText = relayIdText(rawId);
    if (!confirmedWallets.isEmpty())
        setConnectionState(TSInfo::WC_Connected);

    const auto pending = pendingRelay.find(idText);
    if (pending != pendingRelay.end()) {
        if (pending->kind == 1) {
            pendingRelay.erase(pending);
        } else if (message.contains(QStringLiteral("result"))) {
            subscriptions.insert(message.value(QStringLiteral("result")).toVariant().toString(), pending->topic);
            pendingRelay.erase(pending);
        }
        return;
    }

    if (message.value(QStringLiteral("method")).toString() != QStringLiteral("irn_subscription"))
        return;
    const QJsonValue paramsValue = message.value(QStringLiteral("params"));
    if (!paramsValue.isObject())
        return;
    const QJsonObject params = paramsValue.toObject();
    if (!params.contains(QStringLiteral("id")) || !params.value(QStringLiteral("data")).isObject())
        return;
    const QString subscription = params.value(QStringLiteral("id")).toString();
    const auto subscribed = subscriptions.constFind(subscription);
    if (subscribed == subscriptions.cend())
        return;
    const QString topic = *subscribed;
    const QJsonObject data = params.value(QStringLiteral("data")).toObject();
    if (!data.contains(QStringLiteral("topic")) || !data.contains(QStringLiteral("message")) ||
        data.value(QStringLiteral("topic")).toString() != topic)
        return;
    const QString text = decodedMessage(data.value(QStringLiteral("message")).toString(), topic);
    if (text.isEmpty())
        return;
    const QJsonValue tagValue = data.value(QStringLiteral("tag"));
    const double tagNumber = tagValue.toDouble();
    const int tag = tagValue.isDouble() && tagNumber == std::floor(tagNumber) && std::abs(tagNumber) < 2147483647.0
                        ? int(tagNumber)
                        : 0;
    parseReceivedPayload(relayIdValue(rawId), topic, text, messageTagE(tag));
}

void WalletConnect2::parseReceivedPayload(const QVariant& relayId, const QString& topic, const QString& text,
                                          messageTagE tag)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject())
        return;
    const QJsonObject message = doc.object();
    if (!message.contains(QStringLiteral("id")) || !message.contains(QStringLiteral("jsonrpc")))
        return;
    const QVariant id = message.value(QStringLiteral("id")).toVariant();

    if (message.contains(QStringLiteral("method")) && message.contains(QStringLiteral("params"))) {
        const QString method = message.value(QStringLiteral("method")).toString();
        const QJsonValue params = message.value(QStringLiteral("params"));
        // The pairing key travels in a QR code others may see: whoever holds
        // it may propose, but only the settled session's topic carries the
        // session's requests, events and deletion.
        const bool onPairing = topic == pairingTopic && !isSessionTopic(topic);
        const bool onSession = isSessionTopic(topic);
        if (method == QStringLiteral("wc_sessionPropose") && onPairing) {
            const int code = wc_sessionPropose(id, topic, params, text);
            ackRequest(relayId, code == 0);
            if (code != 0) {
                sendMessage(crossBridgeReply(id, topic,
                                             QVariantMap{{QStringLiteral("code"), code},
                                                         {QStringLiteral("message"), QStringLiteral("See error code")}},
                                             true, MT_SessionProposeResponse));
                endSession();
            }
        } else if (method == QStringLiteral("wc_sessionRequest") && onSession) {
            ackRequest(relayId, wc_sessionRequest(id, topic, params));
        } else if (method == QStringLiteral("wc_sessionDelete") && onSession) {
            ackRequest(relayId, wc_sessionDelete(id, topic, params));
            sendMessage(crossBridgeReply(id, topic, true, false, MT_SessionDeleteResponse));
            endSession();
        } else if (method == QStringLiteral("wc_sessionEvent") && onSession) {
            ackRequest(relayId, wc_sessionEvent(id, topic, params));
            sendMessage(crossBridgeReply(id, topic, true, false, MT_SessionEventResponse));
        } else if (method == QStringLiteral("wc_sessionPing")) {
            ackRequest(relayId, true);
            sendMessage(crossBridgeReply(id, topic, true, false, MT_SessionPingResponse));
        } else {
            ackRequest(relayId, false);
        }
        return;
    }

    if (!message.contains(QStringLiteral("result"))) {
        ackRequest(relayId, false);
        return;
    }
    if (tag == MT_SessionSettleResponse && !message.value(QStringLiteral("result")).toBool(false)) {
        emit sessionError(tr("Remote server doesn't support proposed wallets"));
        endSession();
        return;
    }
    ackRequest(relayId, true);
}

bool WalletConnect2::wc_sessionRequest(const QVariant&, const QString&, const QJsonValue&)
{
    // The session's signing requests arrive with the next part of version 2.
    return false;
}

bool WalletConnect2::wc_sessionEvent(const QVariant&, const QString&, const QJsonValue&)
{
    return false;
}

void WalletConnect2::signDataReply(const QVariant&, const QString&, TSInfo::WalletTypeE, const QByteArray&) {}

void WalletConnect2::generateTransactionReply(const QVariant&, const QString&, TSInfo::WalletTypeE,
                                              const QByteArray&)
{
}

void WalletConnect2::sendTransactionReply(const QVariant&, const QString&, TSInfo::ErrorCodeE, const QString&) {}
