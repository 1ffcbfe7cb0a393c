// The pairing link, the relay connection's life and the relay requests this
// wallet sends: "irn_subscribe", "irn_publish" and the acknowledgements of
// deliveries.

#include "app/walletconnect/WalletConnect2.h"

#include <QJsonObject>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace {

const QString kIrn = QStringLiteral("irn");
// The pairing's ChaCha20-Poly1305 key: 32 bytes.
constexpr qsizetype kSymKeyDigits = 64;

// The link's key, or nothing unless it is written as exactly 64 hexadecimal
// digits: a shorter, longer or garbled key is no pairing a site made, and
// the envelopes sealed for it would not open.
QByteArray pairingKey(const QHash<QString, QString>& parameters)
{
    QByteArray digits = parameters.value(QStringLiteral("symKey")).toLatin1().toLower();
    if (digits.size() != kSymKeyDigits)
        return {};
    // fromHex skips what is not a digit: only a key that reads back as the
    // same digits was written in nothing else.
    QByteArray key = QByteArray::fromHex(digits);
    QByteArray again = key.toHex();
    const bool whole = again == digits;
    again.fill('\0');
    digits.fill('\0');
    if (!whole)
        key.fill('\0');
    return whole ? key : QByteArray();
}

}  // namespace

bool WalletConnect2::checkSessionParameters(const QString& topic, const QHash<QString, QString>& parameters) const
{
    if (topic.isEmpty() || parameters.value(QStringLiteral("relay-protocol")) != kIrn)
        return false;
    QByteArray key = pairingKey(parameters);
    const bool ok = !key.isEmpty();
    key.fill('\0');
    return ok;
}

bool WalletConnect2::startSession(const QString& topic, const QHash<QString, QString>& parameters)
{
    endSession();
    subscriptions.clear();
    pairingTopic = topic;
    relayUrl = parameters.value(QStringLiteral("relay-protocol")) == kIrn ? settings_.relayUrl : QString();
    QByteArray symKey = pairingKey(parameters);
    if (pairingTopic.isEmpty() || relayUrl.isEmpty() || symKey.isEmpty())
        return false;
    authToken = authorizationString(relayUrl);
    // The old session's deletes, if the relay was away at its end, go on
    // this pairing's connection.
    endUntilMs_ = 0;
    reconnectTimer_.stop();
    reconnectDelayMs_ = 0;
    topicKeyS record;
    record.symKey = symKey;
    symKey.fill('\0');
    setTopicKey(pairingTopic, record);
    setConnectionState(TSInfo::WC_StartConnecting);
    if (socket.state() == QAbstractSocket::UnconnectedState) {
        openConnection();
    } else {
        // The old connection is still closing: its disconnection, whenever
        // it comes, opens this one instead of clearing this pairing. A relay
        // that never completes the close is not waited for past a few
        // seconds.
        openAfterClose_ = true;
        QTimer::singleShot(kCloseWaitMs, this, [this] {
            if (openAfterClose_ && socket.state() != QAbstractSocket::UnconnectedState)
                socket.abort();
        });
    }
    return true;
}

bool WalletConnect2::declinePairing(const QString& topic, const QHash<QString, QString>& parameters)
{
    if (!checkSessionParameters(topic, parameters) || topic == pairingTopic || isSessionTopic(topic))
        return false;
    QByteArray symKey = pairingKey(parameters);
    topicKeyS record;
    record.symKey = symKey;
    symKey.fill('\0');
    setTopicKey(topic, record);
    if (!declinedPairings_.contains(topic))
        declinedPairings_.append(topic);
    // A connection that is not up subscribes it when it is (heldTopics).
    subscribe(topic);
    return true;
}

void WalletConnect2::leaveDeclined(const QString& topic)
{
    declinedPairings_.removeAll(topic);
    for (auto it = subscriptions.begin(); it != subscriptions.end();) {
        if (it.value() == topic) {
            sendMessage(makeMessage(nextRelayId(), QStringLiteral("irn_unsubscribe"),
                                    QVariantMap{{QStringLiteral("id"), it.key()}, {QStringLiteral("topic"), topic}}));
            it = subscriptions.erase(it);
        } else {
            ++it;
        }
    }
    topicKeys.remove(topic);
}

QString WalletConnect2::connectionAddress() const
{
    return relayUrl + QStringLiteral("/?auth=") + authToken + QStringLiteral("&projectId=") + settings_.projectId;
}

void WalletConnect2::openConnection()
{
    relayUrl.replace(QStringLiteral("https://"), QStringLiteral("wss://"));
    relayUrl.replace(QStringLiteral("http://"), QStringLiteral("ws://"));
    // A connection made only to tell the site of the end the user asked
    // for leaves them reading "Disconnected".
    if (!endPending())
        setConnectionState(TSInfo::WC_StartConnecting);
    // The authorities trusted now: the socket's own configuration is the
    // default of the moment the socket was made.
    socket.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    socket.open(QUrl(connectionAddress(), QUrl::TolerantMode));
}

void WalletConnect2::reconnect()
{
    if (endPending() && currentMs() >= endUntilMs_) {
        giveUpEnd();
        return;
    }
    if ((!keepConnected && !endPending()) || relayUrl.isEmpty())
        return;
    // The token of a session that outlives a day would have expired.
    authToken = authorizationString(relayUrl);
    openConnection();
}

quint64 WalletConnect2::nextRelayId()
{
    const quint64 fromClock = quint64(std::max<qint64>(currentMs(), 0)) * 1000;
    lastRelayId_ = std::max(fromClock, lastRelayId_ + 1000);
    return lastRelayId_;
}

void WalletConnect2::sendMessage(const QString& text)
{
    const bool connected = socket.state() == QAbstractSocket::ConnectedState;
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    if (message.value(QStringLiteral("method")).toString() == QStringLiteral("irn_publish")) {
        // A publication is the relay's only once it has answered it: an
        // answer written to a socket that closes before then is lost, and
        // the site hears nothing. It is held until then, through as many
        // connections as its deadline allows.
        const QString relayId = QString::number(message.value(QStringLiteral("id")).toInteger());
        const pendingRelayS pending = pendingRelay.take(relayId);
        if (!connected && !keepConnected && !endPending())
            return;
        held_.append({relayId, text, pending.deadlineMs, pending.answer, connected});
        if (!connected) {
            armHeld();
            return;
        }
    } else if (!connected) {
        // Subscriptions are made again on the new connection, and
        // deliveries not acknowledged come again.
        return;
    }
    socket.sendTextMessage(text);
}

void WalletConnect2::armHeld()
{
    qint64 earliest = 0;
    for (const heldPublishS& held : std::as_const(held_))
        if (!held.sent && (earliest == 0 || held.deadlineMs < earliest))
            earliest = held.deadlineMs;
    if (earliest == 0) {
        heldTimer_.stop();
        return;
    }
    heldTimer_.start(int(std::clamp<qint64>(earliest - steadyMs(), 0, 24 * 3600 * 1000)));
}

void WalletConnect2::dropHeld(bool all)
{
    const qint64 now = steadyMs();
    bool answerLost = false;
    for (qsizetype i = held_.size() - 1; i >= 0; --i) {
        const heldPublishS& held = held_.at(i);
        if (!held.sent && (all || held.deadlineMs <= now)) {
            answerLost = answerLost || held.answer;
            held_.removeAt(i);
        }
    }
    armHeld();
    if (answerLost)
        emit sessionError(tr("The site did not receive the answer: the relay could not be reached in time."));
}

void WalletConnect2::publishHeld()
{
    dropHeld(false);
    heldTimer_.stop();
    for (heldPublishS& held : held_) {
        if (held.sent)
            continue;
        held.sent = true;
        socket.sendTextMessage(held.text);
    }
}

bool WalletConnect2::acknowledgePublish(const QString& relayId)
{
    for (qsizetype i = 0; i < held_.size(); ++i) {
        if (held_.at(i).sent && held_.at(i).relayId == relayId) {
            held_.removeAt(i);
            return true;
        }
    }
    return false;
}

QStringList WalletConnect2::heldTopics() const
{
    QStringList topics;
    if (!pairingTopic.isEmpty())
        topics.append(pairingTopic);
    for (const QString& topic : sessionTopics)
        if (isSessionTopic(topic) && !topics.contains(topic))
            topics.append(topic);
    for (const QString& topic : declinedPairings_)
        if (topicKeys.contains(topic) && !topics.contains(topic))
            topics.append(topic);
    return topics;
}

void WalletConnect2::subscribe(const QString& topic)
{
    const quint64 id = nextRelayId();
    pendingRelay.insert(QString::number(id), pendingRelayS{0, topic});
    sendMessage(makeMessage(id, QStringLiteral("irn_subscribe"), QVariantMap{{QStringLiteral("topic"), topic}}));
}

QString WalletConnect2::makeMessage(const QVariant& id, const QString& method, const QVariantMap& params) const
{
    return toJSON(QVariantMap{{QStringLiteral("id"), id},
                              {QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                              {QStringLiteral("method"), method},
                              {QStringLiteral("params"), params}});
}

QString WalletConnect2::crossBridgeRequest(const QVariant& id, const QString& topic, const QString& method,
                                           const QVariant& params, messageTagE tag)
{
    const QString request = toJSON(QVariantMap{{QStringLiteral("id"), id},
                                               {QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                                               {QStringLiteral("method"), method},
                                               {QStringLiteral("params"), params}});
    const quint64 relayId = nextRelayId();
    pendingRelay.insert(QString::number(relayId), pendingRelayS{1, topic, steadyMs() + kPublishTtlS * 1000, false});
    return makeMessage(relayId, QStringLiteral("irn_publish"),
                       QVariantMap{{QStringLiteral("message"), encryptedPayload(topic, request)},
                                   {QStringLiteral("prompt"), false},
                                   {QStringLiteral("tag"), int(tag)},
                                   {QStringLiteral("topic"), topic},
                                   {QStringLiteral("ttl"), kPublishTtlS}});
}

QString WalletConnect2::crossBridgeReply(const QVariant& id, const QString& topic, const QVariant& value,
                                         bool isError, messageTagE tag)
{
    const QString reply = toJSON(QVariantMap{{QStringLiteral("id"), id},
                                             {QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                                             {isError ? QStringLiteral("error") : QStringLiteral("result"), value}});
    const quint64 relayId = nextRelayId();
    // An answer to a site's request is of use until the request's deadline,
    // anything else as long as the relay keeps it.
    const qint64 expiry = tag == MT_SessionRequestResponse ? requestExpiry(id, topic) : 0;
    pendingRelay.insert(QString::number(relayId),
                        pendingRelayS{1, topic, expiry != 0 ? expiry : steadyMs() + kPublishTtlS * 1000,
                                      tag == MT_SessionRequestResponse});
    return makeMessage(relayId, QStringLiteral("irn_publish"),
                       QVariantMap{{QStringLiteral("message"), encryptedPayload(topic, reply)},
                                   {QStringLiteral("prompt"), false},
                                   {QStringLiteral("tag"), int(tag)},
                                   {QStringLiteral("topic"), topic},
                                   {QStringLiteral("ttl"), kPublishTtlS}});
}

void WalletConnect2::ackRequest(const QVariant& relayId, bool ok)
{
    const QString id = relayId.typeId() == QMetaType::QString ? toJSON(relayId) : relayId.toString();
    sendMessage(QStringLiteral("{\"id\":") + id + QStringLiteral(",\"jsonrpc\":\"2.0\",\"result\":") +
                (ok ? QStringLiteral("true") : QStringLiteral("false")) + QLatin1Char('}'));
}

void WalletConnect2::onSocketConnected()
{
    relayTook_ = false;
    if (endPending()) {
        // Only the ended session's deletes go: nothing is subscribed, and
        // the socket closes once the relay has taken them.
        subscriptions.clear();
        publishHeld();
        closeWhenPublished();
        return;
    }
    keepConnected = true;
    // The wait is not reset here: a relay that sheds load opens the socket
    // and closes it at once (1013). Only its first answer on this
    // connection shows that it took the wallet (parseReceived).
    // The subscriptions of the last connection are gone with it, and a
    // relay that refused that one acknowledged nothing there: what this
    // connection subscribes is what the wallet holds.
    subscriptions.clear();
    setConnectionState(TSInfo::WC_ConnectionHadshake);
    // A session that outlived its expiry while the relay was away (the
    // computer asleep) ends here rather than be subscribed again.
    if (sessionExpiresAtMs_ != 0 && sessionExpiresAtMs_ <= steadyMs()) {
        armSessionExpiry();
        return;
    }
    for (const QString& topic : heldTopics())
        subscribe(topic);
    publishHeld();
}

void WalletConnect2::onSocketDisconnected()
{
    closing_ = false;
    closeTimer_.stop();
    pendingRelay.clear();
    const bool tooLarge = takeClosedForSize();
    // What went out unacknowledged goes again on the next connection; once
    // the session has ended, what the relay took without answering is left
    // to it, and only what never went is told. The deletes of an end made
    // while the relay was away go again until it answers them: a relay
    // that refused the connection took nothing.
    if ((!keepConnected && !endPending()) || tooLarge)
        held_.removeIf([](const heldPublishS& held) { return held.sent; });
    for (heldPublishS& held : held_)
        held.sent = false;
    setConnectionState(TSInfo::WC_Disconnected);
    if (openAfterClose_) {
        openAfterClose_ = false;
        dropHeld(true);
        openConnection();
        return;
    }
    if (tooLarge && keepConnected) {
        // The relay would hand the same message over again on every new
        // connection: the session ends instead.
        emit sessionError(tooLargeMessageText());
        endSession();
        return;
    }
    if (keepConnected) {
        armHeld();
        scheduleReconnect();
        return;
    }
    if (endPending()) {
        if (!held_.isEmpty()) {
            scheduleReconnect();
            return;
        }
        endUntilMs_ = 0;
    }
    dropHeld(true);
    subscriptions.clear();
    clearTopicKeys();
    declinedPairings_.clear();
    confirmedWallets.clear();
    approvedMethods_.clear();
}

void WalletConnect2::onSocketMessageReceived(const QString& message)
{
    const QJsonDocument doc = QJsonDocument::fromJson(message.toUtf8());
    if (doc.isNull())
        return;
    parseReceived(doc);
}

void WalletConnect2::scheduleReconnect()
{
    if ((!keepConnected && !endPending()) || reconnectTimer_.isActive())
        return;
    if (endPending() && currentMs() >= endUntilMs_) {
        giveUpEnd();
        return;
    }
    // Waits 1 s after a drop, then twice as long after each attempt the
    // relay did not take (refused before the upgrade, as with HTTP 503, or
    // closed before it answered anything, as with 1013), up to 30 s. Each
    // wait is longer by a random part of up to a fifth, so that the
    // wallets a relay dropped at once do not come back at once.
    reconnectDelayMs_ =
        reconnectDelayMs_ == 0 ? kFirstReconnectMs : std::min(reconnectDelayMs_ * 2, kLastReconnectMs);
    if (!endPending())
        setConnectionState(TSInfo::WC_StartConnecting);
    reconnectTimer_.start(reconnectDelayMs_ + int(QRandomGenerator::global()->bounded(reconnectDelayMs_ / 5 + 1)));
}

void WalletConnect2::giveUpEnd()
{
    endUntilMs_ = 0;
    reconnectTimer_.stop();
    const bool lost = !held_.isEmpty();
    held_.clear();
    heldTimer_.stop();
    if (lost)
        emit sessionError(tr("The site was not told that the session ended: the relay could not be reached. "
                             "End the session on the site too."));
}
