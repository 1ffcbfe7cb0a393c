// The life of a session: the site's proposal on the pairing topic, the
// user's answer (key agreement, session topic, proposal response and
// settlement), and the end, whoever asks for it.

#include "app/walletconnect/WalletConnect2.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

#include "shared/appcrypto/X25519.h"

namespace {

const QString kIrn = QStringLiteral("irn");

QVariantMap irnRelay()
{
    return QVariantMap{{QStringLiteral("protocol"), kIrn}};
}

QVariantMap errorValue(int code, const QString& message)
{
    return QVariantMap{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}};
}

bool holdsAnAccount(const QVariantMap& namespaces)
{
    for (const QVariant& entry : namespaces)
        if (!entry.toMap().value(QStringLiteral("accounts")).toStringList().isEmpty())
            return true;
    return false;
}

}  // namespace

int WalletConnect2::wc_sessionPropose(const QVariant& id, const QString& topic, const QJsonValue& paramsValue,
                                      const QString& message)
{
    if (!paramsValue.isObject())
        return 1005;
    const QJsonObject params = paramsValue.toObject();
    const QJsonValue relays = params.value(QStringLiteral("relays"));
    const QJsonValue proposer = params.value(QStringLiteral("proposer"));
    const QJsonValue required = params.value(QStringLiteral("requiredNamespaces"));
    if (!relays.isArray() || !proposer.isObject() || !required.isObject())
        return 1005;
    if (relays.toArray().isEmpty())
        return 1005;
    for (const QJsonValue relay : relays.toArray())
        if (!relay.isObject() || relay.toObject().value(QStringLiteral("protocol")) != QJsonValue(kIrn))
            return 1005;
    const QJsonObject proposerObject = proposer.toObject();
    const QJsonValue publicKey = proposerObject.value(QStringLiteral("publicKey"));
    const QJsonValue metadataValue = proposerObject.value(QStringLiteral("metadata"));
    if (!publicKey.isString() || !metadataValue.isObject())
        return 1005;
    const auto record = topicKeys.find(topic);
    if (record != topicKeys.end())
        record->peerPublicKey = QByteArray::fromHex(publicKey.toString().toLatin1());
    const QJsonObject metadata = metadataValue.toObject();
    if (!metadata.contains(QStringLiteral("url")) || !metadata.contains(QStringLiteral("name")))
        return 1005;
    const QString url = metadata.value(QStringLiteral("url")).toString();
    // The site's deadline, in seconds: past it the site has given up the
    // proposal and holds no session a settlement could join.
    const QJsonValue expiry = params.value(QStringLiteral("expiryTimestamp"));
    const qint64 expiresAtMs = expiry.isDouble() ? siteDeadline(expiry.toDouble()) : 0;
    if (expiry.isDouble() && expiresAtMs <= steadyMs()) {
        emit sessionError(proposalExpiredText());
        return 8000;
    }

    startVerification(url, message);

    NameSpaces requiredNS;
    const int result = parseNamespaces(required.toObject(), requiredNS, false);
    // Each refusal of a required namespace has told the user why.
    if (result != 0)
        return result;
    NameSpaces optionalNS;
    const QJsonValue optional = params.value(QStringLiteral("optionalNamespaces"));
    if (optional.isObject() && parseNamespaces(optional.toObject(), optionalNS, true) != 0)
        optionalNS.clear();
    // A session settled without an account serves the site nothing and
    // tells it that it is connected: a proposal naming no chain this wallet
    // holds a wallet for is refused as an unknown required chain is.
    if (!grantsAnyWallet(requiredNS) && !grantsAnyWallet(optionalNS)) {
        emit sessionError(tr("Connection request names no currency this wallet holds"));
        return 5100;
    }

    proposalExpiresAtMs_ = expiresAtMs;
    proposalTimer_.stop();
    if (expiresAtMs != 0)
        proposalTimer_.start(int(std::clamp<qint64>(expiresAtMs - steadyMs(), 0, 24 * 3600 * 1000)));
    setConnectionState(TSInfo::WC_ApproveConnecting);
    setConnectedDomain(url);
    QStringList icons;
    for (const QJsonValue icon : metadata.value(QStringLiteral("icons")).toArray())
        if (icon.isString())
            icons.append(icon.toString());
    emit sessionProposeRequest(id, topic, metadata.value(QStringLiteral("name")).toString(), url, icons, requiredNS,
                               optionalNS);
    return 0;
}

void WalletConnect2::keyGenerationFailed(const QVariant& id, const QString& topic)
{
    sendMessage(crossBridgeReply(id, topic, errorValue(7000, QStringLiteral("Key generation error.")), true,
                                 MT_SessionProposeResponse));
}

void WalletConnect2::sessionProposeReply(const QVariant& id, const QString& topic, bool confirmed,
                                         const WalletConnectBase::NameSpaces& requiredNS,
                                         const WalletConnectBase::NameSpaces& optionalNS)
{
    // A proposal closed already (expired, or its session ended) has nothing
    // left to answer.
    if (getConnectionState() != TSInfo::WC_ApproveConnecting)
        return;
    if (!confirmed) {
        proposalTimer_.stop();
        sendMessage(crossBridgeReply(id, topic, errorValue(5002, QStringLiteral("User rejected methods.")), true,
                                     MT_SessionProposeResponse));
        return;
    }
    // The timer may not have run yet when the user's answer comes late.
    if (proposalExpiresAtMs_ != 0 && proposalExpiresAtMs_ <= steadyMs()) {
        onProposalExpired();
        return;
    }
    QVariantMap namespaces;
    QHash<TSInfo::WalletTypeE, QStringList> granted;
    addToNamespaces(requiredNS, namespaces, granted);
    addToNamespaces(optionalNS, namespaces, granted);
    // No session is settled without an account: the site would take itself
    // connected to a wallet that can answer nothing.
    if (!holdsAnAccount(namespaces)) {
        sendMessage(crossBridgeReply(id, topic, errorValue(5001, QStringLiteral("User rejected chains.")), true,
                                     MT_SessionProposeResponse));
        return;
    }
    const QByteArray peerKey = topicKeys.value(topic).peerPublicKey;
    // The agreement needs the peer's whole 32-byte key; a key of small order
    // gives an all-zero secret that anyone could compute (RFC 7748, 6.1).
    if (peerKey.size() != 32) {
        keyGenerationFailed(id, topic);
        return;
    }
    topicKeyS session;
    session.peerPublicKey = peerKey;
    session.privateKey = QByteArray(32, '\0');
    session.publicKey = QByteArray(32, '\0');
    uint8_t random[32];
    fillRandom(random, sizeof random);
    x25519_keygen(reinterpret_cast<uint8_t*>(session.privateKey.data()),
                  reinterpret_cast<uint8_t*>(session.publicKey.data()), random);
    wipe(random, sizeof random);
    uint8_t shared[32];
    x25519_shared(shared, reinterpret_cast<const uint8_t*>(session.privateKey.constData()),
                  reinterpret_cast<const uint8_t*>(peerKey.constData()));
    uint8_t any = 0;
    for (uint8_t byte : shared)
        any |= byte;
    session.symKey = QByteArray(32, '\0');
    const int derived = any == 0 ? 1
                                 : x25519_hkdf(shared, sizeof shared, nullptr, 0, nullptr, 0,
                                               reinterpret_cast<uint8_t*>(session.symKey.data()), 32);
    wipe(shared, sizeof shared);
    if (derived != 0) {
        keyGenerationFailed(id, topic);
        return;
    }
    const QString sessionTopic = QString::fromLatin1(
        QCryptographicHash::hash(session.symKey, QCryptographicHash::Sha256).toHex());
    const QString publicHex = QString::fromLatin1(session.publicKey.toHex());
    setTopicKey(sessionTopic, session);
    if (!sessionTopics.contains(sessionTopic))
        sessionTopics.append(sessionTopic);

    subscribe(sessionTopic);
    sendMessage(crossBridgeReply(
        id, topic,
        QVariantMap{{QStringLiteral("relay"), irnRelay()}, {QStringLiteral("responderPublicKey"), publicHex}}, false,
        MT_SessionProposeResponse));

    const quint64 settleId = nextRelayId();
    confirmedWallets = granted;
    approvedMethods_.clear();
    for (auto it = namespaces.cbegin(); it != namespaces.cend(); ++it)
        approvedMethods_.insert(it.key(), it.value().toMap().value(QStringLiteral("methods")).toStringList());
    const QVariantMap controller{
        {QStringLiteral("metadata"),
         QVariantMap{{QStringLiteral("description"), QStringLiteral("Tessaro App")},
                     {QStringLiteral("icons"), QStringList{settings_.makerIcon}},
                     {QStringLiteral("name"), QStringLiteral("Tessaro")},
                     {QStringLiteral("url"), settings_.makerUrl}}},
        {QStringLiteral("publicKey"), publicHex}};
    const QVariantMap settle{{QStringLiteral("controller"), controller},
                             {QStringLiteral("expiry"), currentMs() / 1000 + 604800},
                             {QStringLiteral("namespaces"), namespaces},
                             {QStringLiteral("relay"), irnRelay()}};
    proposalTimer_.stop();
    proposalExpiresAtMs_ = 0;
    sendMessage(crossBridgeRequest(settleId, sessionTopic, QStringLiteral("wc_sessionSettle"), settle,
                                   MT_SessionSettle));
    // The settlement's expiry is a week on this wallet's clock, which the
    // site reads as a week from now on its own.
    sessionExpiresAtMs_ = steadyMs() + kSessionLifeMs;
    armSessionExpiry();
    setConnectionState(TSInfo::WC_Connected);
}

bool WalletConnect2::wc_sessionDelete(const QVariant&, const QString&, const QJsonValue& params)
{
    return params.isObject() && params.toObject().contains(QStringLiteral("message")) &&
           params.toObject().value(QStringLiteral("code")).isDouble();
}

QString WalletConnect2::proposalExpiredText() const
{
    return tr("The connection request has expired. Open a new link from the site.");
}

void WalletConnect2::onProposalExpired()
{
    // Only a proposal still waiting for the user closes: the site hears
    // nothing of it, it has stopped listening for the answer.
    if (getConnectionState() != TSInfo::WC_ApproveConnecting || proposalExpiresAtMs_ == 0)
        return;
    emit sessionError(proposalExpiredText());
    endSession();
}

void WalletConnect2::armSessionExpiry()
{
    if (sessionExpiresAtMs_ == 0) {
        sessionExpiryTimer_.stop();
        return;
    }
    const qint64 left = sessionExpiresAtMs_ - steadyMs();
    if (left > 0) {
        // A timer's wait stands still while the computer sleeps, the
        // session's time does not: the timer looks again every hour.
        sessionExpiryTimer_.start(int(std::min<qint64>(left, 3600 * 1000)));
        return;
    }
    // The site's client dropped the session at the same moment, without a
    // word: a delete from here would be one it cannot match.
    sessionExpiresAtMs_ = 0;
    sessionTopics.clear();
    emit sessionError(tr("The session with the site has expired. Open a new link from the site to connect again."));
    endSession();
}

void WalletConnect2::onSessionExpiryTimer()
{
    armSessionExpiry();
}

void WalletConnect2::endSession()
{
    setConnectedDomain(QString());
    proposalTimer_.stop();
    proposalExpiresAtMs_ = 0;
    sessionExpiryTimer_.stop();
    sessionExpiresAtMs_ = 0;
    // A session that was to stay while the relay is away: its end is held
    // for the relay, which is tried again for it a bounded time, so that
    // the site does not keep a session the user ended.
    const bool relayAway = keepConnected && (socket.state() != QAbstractSocket::ConnectedState || !relayTook_);
    keepConnected = false;
    dropHeld(true);
    openAfterClose_ = false;
    if (relayAway) {
        endUntilMs_ = currentMs() + kEndReconnectMs;
    } else {
        endUntilMs_ = 0;
        reconnectTimer_.stop();
        reconnectDelayMs_ = 0;
    }
    // Each delete goes only to its own kind of topic: a site's client
    // library refuses a session's delete on the pairing topic (it holds no
    // session there) and then never learns that the session ended. The
    // session's end goes first; a session the site deleted itself is gone
    // from sessionTopics and is not deleted again.
    const QVariantMap reason = errorValue(6000, QStringLiteral("User disconnected"));
    // The requests still waiting are refused first, while their session's
    // key is held: a site's request() would otherwise wait on for its own
    // time-out. A session the site deleted itself hears nothing more.
    const RefusalE why = endRefusal();
    for (const openRequestS& open : takeOpenRequests())
        if (isSessionTopic(open.topic))
            refuseRequest(open.id, open.topic, why);
    // Every session and pairing held is deleted, whatever the relay has
    // acknowledged of their subscriptions on this connection.
    for (const QString& topic : heldTopics())
        if (isSessionTopic(topic))
            sendMessage(crossBridgeRequest(nextRelayId(), topic, QStringLiteral("wc_sessionDelete"), reason,
                                           MT_SessionDelete));
    if (topicKeys.contains(pairingTopic))
        sendMessage(crossBridgeRequest(nextRelayId(), pairingTopic, QStringLiteral("wc_pairingDelete"), reason,
                                       MT_PairingDelete));
    for (auto it = subscriptions.cbegin(); it != subscriptions.cend(); ++it)
        sendMessage(makeMessage(nextRelayId(), QStringLiteral("irn_unsubscribe"),
                                QVariantMap{{QStringLiteral("id"), it.key()}, {QStringLiteral("topic"), it.value()}}));
    subscriptions.clear();
    clearTopicKeys();
    declinedPairings_.clear();
    // What the user permitted belongs to the ended session: a new pairing
    // opened while this connection still closes must not start with it
    // (nor be reported connected by it).
    confirmedWallets.clear();
    approvedMethods_.clear();
    if (endPending() && held_.isEmpty())
        endUntilMs_ = 0;
    if (socket.state() == QAbstractSocket::UnconnectedState) {
        // No disconnection will come to finish the end.
        setConnectionState(TSInfo::WC_Disconnected);
        if (endPending())
            scheduleReconnect();
        return;
    }
    // An attempt under way carries the held deletes once it connects.
    if (endPending() && socket.state() != QAbstractSocket::ConnectedState) {
        setConnectionState(TSInfo::WC_Disconnected);
        return;
    }
    closeWhenPublished();
}

bool WalletConnect2::publishPending() const
{
    for (const heldPublishS& held : held_)
        if (held.sent)
            return true;
    return false;
}

void WalletConnect2::closeWhenPublished()
{
    // A publication is the relay's once it has answered it; closing before
    // then may lose the deletes and last replies that tell the site the
    // session ended. The answers are awaited in the event loop, never past
    // a bound.
    if (!publishPending()) {
        closeSocket();
        return;
    }
    closing_ = true;
    if (!closeTimer_.isActive())
        closeTimer_.start(kPublishWaitMs);
}

void WalletConnect2::closeSocket()
{
    closing_ = false;
    closeTimer_.stop();
    socket.close(QWebSocketProtocol::CloseCodeNormal, QString());
}
