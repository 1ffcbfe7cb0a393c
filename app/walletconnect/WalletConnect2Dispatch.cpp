// What the relay sends: answers to this wallet's requests, and deliveries
// ("irn_subscription") whose envelopes carry the site's JSON-RPC messages.

#include "app/walletconnect/WalletConnect2.h"

#include <QCryptographicHash>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/core/TSLib.h"
#include "shared/tools/TSTools.h"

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

// The codes a site's client reads: the sign client's own table for the
// user's refusal (5000) and for what a session does not permit (51xx),
// JSON-RPC's server error (-32000, as WalletConnect's libraries answer a
// wallet's failure given as a text) for what failed here. A failure is
// never the user's code: sites tell the user that they declined.
constexpr int kUserRejected = 5000;
constexpr int kServerError = -32000;
// JSON-RPC's own code for a request whose params its method cannot take.
constexpr int kInvalidParams = -32602;

QVariantMap replyError(const QString& message, int code = kServerError)
{
    return QVariantMap{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}};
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

    // The relay has taken this connection: the next drop waits from the
    // start again.
    if (message.contains(QStringLiteral("result")) || message.contains(QStringLiteral("method"))) {
        relayTook_ = true;
        reconnectDelayMs_ = 0;
    }
    if (acknowledgePublish(idText)) {
        if (closing_ && !publishPending())
            closeSocket();
        return;
    }
    const auto pending = pendingRelay.find(idText);
    if (pending != pendingRelay.end()) {
        if (message.contains(QStringLiteral("result"))) {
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
    const QJsonValue published = data.value(QStringLiteral("publishedAt"));
    publishedAtMs_ = published.isDouble() && published.toDouble() > 0 ? qint64(published.toDouble()) : 0;
    parseReceivedPayload(relayIdValue(rawId), topic, text, messageTagE(tag));
    publishedAtMs_ = 0;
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
        if (method == QStringLiteral("wc_sessionPropose") && declinedPairings_.contains(topic)) {
            // The user declined this site's link: its connect() hears so
            // rather than wait out its own time.
            ackRequest(relayId, true);
            sendMessage(crossBridgeReply(id, topic, replyError(QStringLiteral("User rejected."), kUserRejected), true,
                                         MT_SessionProposeResponse));
            leaveDeclined(topic);
        } else if (method == QStringLiteral("wc_sessionPropose") && onPairing) {
            const int code = wc_sessionPropose(id, topic, params, text);
            ackRequest(relayId, code == 0);
            if (code != 0) {
                // Each refusal names its own reason on screen; the chains'
                // and the expiry's reasons were told with their checks.
                const QString reason = proposalRefusalText(code);
                if (!reason.isEmpty())
                    emit sessionError(reason);
                sendMessage(crossBridgeReply(id, topic,
                                             QVariantMap{{QStringLiteral("code"), code},
                                                         {QStringLiteral("message"), QStringLiteral("See error code")}},
                                             true, MT_SessionProposeResponse));
                endSession();
            }
        } else if (method == QStringLiteral("wc_sessionRequest") && onSession) {
            // A relay may deliver a message again: a request on screen or
            // answered already is neither shown nor answered twice.
            if (requestKnown(id, topic)) {
                ackRequest(relayId, true);
                return;
            }
            const bool accepted = wc_sessionRequest(id, topic, params);
            // An expired request was handled: its answer is the expiry, and
            // a locked wallet's is the lock.
            ackRequest(relayId, accepted || sessionRequestRefusal_ == RF_Expired || sessionRequestRefusal_ == RF_Locked);
            // The site's request() waits for an answer under its id: a
            // request not served is told so at once, not left to time out.
            if (!accepted) {
                refuseRequest(id, topic, sessionRequestRefusal_, sessionRequestRefusalDetail_);
                noteAnswered(id, topic);
            }
        } else if (method == QStringLiteral("wc_sessionDelete") && onSession) {
            ackRequest(relayId, wc_sessionDelete(id, topic, params));
            sendMessage(crossBridgeReply(id, topic, true, false, MT_SessionDeleteResponse));
            // The site has ended this session itself and holds it no more:
            // a delete of it from here would be one the site cannot match.
            sessionTopics.removeAll(topic);
            endSession();
        } else if (method == QStringLiteral("wc_sessionEvent") && onSession) {
            const bool valid = wc_sessionEvent(id, topic, params);
            ackRequest(relayId, valid);
            // An event belongs to a chain of the session; one for another
            // chain is the site's mistake, and it hears so. A locked
            // wallet's currencies are not at hand to tell.
            const QString chain = params.toObject().value(QStringLiteral("chainId")).toString();
            if (valid && !isLocked() && !sessionHasChain(chain))
                sendMessage(crossBridgeReply(id, topic, replyError(QStringLiteral("Unsupported chains."), 5100), true,
                                             MT_SessionEventResponse));
            else
                sendMessage(crossBridgeReply(id, topic, true, false, MT_SessionEventResponse));
        } else if (method == QStringLiteral("wc_sessionExtend") && onSession) {
            // The sign client sends no expiry (it takes a week from now
            // itself); one that is sent is a number, on the site's clock. An
            // extension reaches a week from now at most and never shortens
            // the session; the site's clock may run a few minutes ahead of
            // the relay's.
            const QJsonValue expiry = params.toObject().value(QStringLiteral("expiry"));
            const bool wellFormed = params.isObject() && (expiry.isUndefined() || expiry.isDouble());
            const qint64 now = steadyMs();
            const qint64 until = expiry.isDouble() ? siteDeadline(expiry.toDouble()) : now + kSessionLifeMs;
            const bool valid =
                wellFormed && until <= now + kSessionLifeMs + kExtendSlackMs && until >= sessionExpiresAtMs_;
            ackRequest(relayId, wellFormed);
            if (valid) {
                sessionExpiresAtMs_ = until;
                armSessionExpiry();
            }
            sendMessage(crossBridgeReply(
                id, topic, valid ? QVariant(true) : QVariant(replyError(QStringLiteral("Invalid extend request."), 1004)),
                !valid, MT_SessionExtendResponse));
        } else if (method == QStringLiteral("wc_sessionUpdate") && onSession) {
            // The accounts and methods of a session are the user's choice,
            // made when they approved it; the site cannot rewrite them, and
            // hears so rather than wait.
            ackRequest(relayId, true);
            sendMessage(crossBridgeReply(id, topic, replyError(QStringLiteral("Unauthorized update request."), 3003),
                                         true, MT_SessionUpdateResponse));
        } else if (method == QStringLiteral("wc_sessionPing")) {
            ackRequest(relayId, true);
            sendMessage(crossBridgeReply(id, topic, true, false, MT_SessionPingResponse));
        } else if (method == QStringLiteral("wc_pairingPing") && topic == pairingTopic) {
            // The site's pairing.ping() waits for this answer as its
            // session ping does.
            ackRequest(relayId, true);
            sendMessage(crossBridgeReply(id, topic, true, false, MT_PairingPingResponse));
        } else {
            // Left unanswered on purpose, wc_sessionAuthenticate among them:
            // a site that asks it proposes a session on the same pairing as
            // its fallback, and an answer here would fail its connect()
            // rather than let the proposal through.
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

QString WalletConnect2::proposalRefusalText(int code) const
{
    switch (code) {
    case 5101:
        return tr("Connection request asks for a method this wallet does not support");
    case 5102:
        return tr("Connection request asks for an event this wallet does not support");
    case 5100:
    case 8000:
        return QString();
    default:
        return tr("Connection request is malformed");
    }
}

QStringList WalletConnect2::approvedMethods(const QString& chain) const
{
    // A namespace is named by its family ("eip155") or by one chain of it
    // ("eip155:1"); both grant their methods to the chain.
    const qsizetype colon = chain.indexOf(QLatin1Char(':'));
    QStringList methods = approvedMethods_.value(colon < 0 ? chain : chain.left(colon));
    if (colon >= 0)
        methods += approvedMethods_.value(chain);
    return methods;
}

bool WalletConnect2::wc_sessionRequest(const QVariant& id, const QString& topic, const QJsonValue& paramsValue)
{
    const auto refuse = [this](RefusalE why, const QString& detail = QString()) {
        sessionRequestRefusal_ = why;
        sessionRequestRefusalDetail_ = detail;
        return false;
    };
    if (!paramsValue.isObject())
        return refuse(RF_UnsupportedMethod);
    const QJsonObject params = paramsValue.toObject();
    const QJsonValue chain = params.value(QStringLiteral("chainId"));
    const QJsonValue requestValue = params.value(QStringLiteral("request"));
    if (!chain.isString())
        return refuse(RF_UnsupportedChain);
    if (!requestValue.isObject())
        return refuse(RF_UnsupportedMethod);
    const QJsonObject request = requestValue.toObject();
    const QJsonValue method = request.value(QStringLiteral("method"));
    if (!method.isString() || !request.contains(QStringLiteral("params")))
        return refuse(RF_UnsupportedMethod);
    // A locked wallet's currencies are not at hand: the session's own chain
    // would read as one it does not support. The site hears why instead,
    // and the user, who saw nothing, what it asked, at the unlock.
    if (isLocked()) {
        lockedRefusals_.id = id;
        lockedRefusals_.topic = topic;
        if (!lockedRefusals_.methods.contains(method.toString()))
            lockedRefusals_.methods.append(method.toString());
        return refuse(RF_Locked);
    }
    const int type = typeFromChain(chain.toString());
    if (type == -1)
        return refuse(RF_UnsupportedChain);
    const auto walletType = TSInfo::WalletTypeE(type);
    // The user permitted this chain for the session, and the methods of its
    // namespace only (the address list may be empty).
    if (!confirmedWallets.contains(walletType))
        return refuse(RF_UnsupportedChain);
    if (!approvedMethods(chain.toString()).contains(method.toString()))
        return refuse(RF_UnsupportedMethod);
    // The site's deadline, in seconds: past it the site takes no answer,
    // and no prompt may ask the device for one.
    const QJsonValue expiry = request.value(QStringLiteral("expiryTimestamp"));
    const qint64 expiresAtMs = expiry.isDouble() ? siteDeadline(expiry.toDouble()) : 0;
    if (expiry.isDouble() && expiresAtMs <= steadyMs())
        return refuse(RF_Expired);
    if (!processSessionRequest(id, topic, walletType, method.toString(), request.value(QStringLiteral("params"))))
        return refuse(lastRefusal(), lastRefusalDetail());
    if (expiresAtMs != 0) {
        setRequestExpiry(id, topic, expiresAtMs);
        armExpiry();
    }
    return true;
}

void WalletConnect2::setLocked(bool locked)
{
    WalletConnectBase::setLocked(locked);
    if (locked || lockedRefusals_.methods.isEmpty())
        return;
    const lockedRefusalsS refused = std::exchange(lockedRefusals_, lockedRefusalsS{});
    // A session ended meanwhile has no site left to name.
    if (!isSessionTopic(refused.topic))
        return;
    emit requestRefused(refused.id, refused.topic,
                        tr("While the wallet was locked it asked for %1, which was refused: the site was told that "
                           "the wallet is locked.")
                            .arg(refused.methods.join(QStringLiteral(", "))));
}

qint64 WalletConnect2::siteDeadline(double expirySeconds) const
{
    // Both ends of the span are the site's side of the clock: its expiry,
    // and the relay's moment of taking the message. Without that moment the
    // span starts at the arrival. The bound only keeps the sum in range.
    const qint64 sentAtMs = publishedAtMs_ != 0 ? publishedAtMs_ : currentMs();
    const double leftMs = expirySeconds * 1000.0 - double(sentAtMs);
    const qint64 left = std::isfinite(leftMs) ? qint64(std::clamp<double>(leftMs, -1.0, 1e13)) : -1;
    return steadyMs() + left;
}

void WalletConnect2::armExpiry()
{
    const qint64 earliest = earliestExpiry();
    if (earliest == 0) {
        expiryTimer_.stop();
        return;
    }
    expiryTimer_.start(int(std::clamp<qint64>(earliest - steadyMs(), 0, 24 * 3600 * 1000)));
}

bool WalletConnect2::sessionHasChain(const QString& chain) const
{
    const int type = typeFromChain(chain);
    return type != -1 && confirmedWallets.contains(TSInfo::WalletTypeE(type));
}

void WalletConnect2::onExpiryTimer()
{
    // Each is told while its prompt is still up, so that the line comes
    // back with the popup the prompt gives way to rather than bring one
    // more.
    for (const openRequestS& open : takeExpired()) {
        if (isSessionTopic(open.topic))
            refuseRequest(open.id, open.topic, RF_Expired);
        emit requestClosed(open.id, open.topic);
    }
    armExpiry();
}

bool WalletConnect2::wc_sessionEvent(const QVariant&, const QString&, const QJsonValue& params)
{
    // Events are checked and acknowledged, never passed on.
    return params.isObject() && params.toObject().value(QStringLiteral("event")).isObject() &&
           params.toObject().value(QStringLiteral("chainId")).isString();
}

namespace {

uint32_t baseOf(TSInfo::WalletTypeE type)
{
    return static_cast<uint32_t>(TSTools::BaseType(static_cast<walletTypeE>(static_cast<uint32_t>(type))));
}

QString base58(const QByteArray& bytes)
{
    return QString::fromStdString(TSTools::EncodeBase58(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                                        static_cast<unsigned long>(bytes.size()), B58_bitcoin));
}

QString hex0x(const QByteArray& bytes)
{
    return QStringLiteral("0x") + QString::fromLatin1(bytes.toHex());
}

}  // namespace

void WalletConnect2::signDataReply(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                                   const QByteArray& signature)
{
    QVariant value;
    bool isError = false;
    const uint32_t base = baseOf(walletType);
    if (signature.isEmpty()) {
        value = replyError(QStringLiteral("User rejected."), kUserRejected);
        isError = true;
    } else if (base == uint32_t(TSInfo::BT_tron)) {
        value = QVariantMap{{QStringLiteral("signature"), hex0x(signature)}};
    } else if (base == uint32_t(TSInfo::BT_polkadot) || base == uint32_t(TSInfo::BT_solana)) {
        value = QVariantMap{{QStringLiteral("signature"), base58(signature)}};
    } else if (base == uint32_t(TSInfo::BT_ethereum) || base == uint32_t(TSInfo::BT_ethereumCustom)) {
        value = hex0x(signature);
    } else {
        value = replyError(QStringLiteral("Data signing error."));
        isError = true;
    }
    sendMessage(crossBridgeReply(id, topic, value, isError, MT_SessionRequestResponse));
}

bool WalletConnect2::tronMatches(TSInfo::WalletTypeE walletType, const QByteArray& signedTx,
                                 const QJsonObject& requested) const
{
    QString signedId;
    if (lib->TransactionIdFromData(walletType, signedTx, &signedId) != TSInfo::EC_NO_ERROR || signedId.isEmpty())
        return false;
    // The request's own reading of its hexadecimal: an optional "0x".
    const std::vector<uint8_t> decodedRaw =
        TSTools::DecodeHex(requested.value(QStringLiteral("raw_data_hex")).toString().toLatin1().toStdString());
    if (decodedRaw.empty())
        return false;
    const QByteArray raw(reinterpret_cast<const char*>(decodedRaw.data()), qsizetype(decodedRaw.size()));
    // Sites send the raw data, some the whole signed transaction: its id is
    // the SHA-256 of the raw data either way.
    const QString rawId = QString::fromLatin1(QCryptographicHash::hash(raw, QCryptographicHash::Sha256).toHex());
    QString wholeId;
    if (lib->TransactionIdFromData(walletType, raw, &wholeId) != TSInfo::EC_NO_ERROR)
        wholeId.clear();
    return signedId.compare(rawId, Qt::CaseInsensitive) == 0 ||
           (!wholeId.isEmpty() && signedId.compare(wholeId, Qt::CaseInsensitive) == 0);
}

void WalletConnect2::generateTransactionReply(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                                              const QByteArray& txData)
{
    const QVariantMap transactionError = replyError(QStringLiteral("Transaction error."));
    if (txData.isEmpty()) {
        sendMessage(crossBridgeReply(id, topic, replyError(QStringLiteral("User rejected."), kUserRejected), true,
                                     MT_SessionRequestResponse));
        return;
    }
    const uint32_t base = baseOf(walletType);
    if (base == uint32_t(TSInfo::BT_tron)) {
        const QString key = id.toString() + topic;
        transactionDataS decoded;
        const TSInfo::ErrorCodeE status =
            lib->DecodeTransaction(lib->currentDevice(), walletType, txData, true, &decoded);
        const auto pending = pendingTronTransactions.constFind(key);
        // Only the transaction the site asked for is answered as signed:
        // the device's raw data must be the request's.
        if (status != TSInfo::EC_NO_ERROR || decoded.outputs.size() < 2 || pending == pendingTronTransactions.cend() ||
            !tronMatches(walletType, txData, *pending)) {
            sendMessage(crossBridgeReply(id, topic, transactionError, true, MT_SessionRequestResponse));
            return;
        }
        QVariantMap transaction = pending->toVariantMap();
        transaction.insert(QStringLiteral("signature"),
                           QStringList{QString::fromStdString(decoded.outputs.at(1).address).toLower()});
        pendingTronTransactions.remove(key);
        sendMessage(crossBridgeReply(id, topic, QVariantMap{{QStringLiteral("result"), transaction}}, false,
                                     MT_SessionRequestResponse));
        return;
    }
    if (base == uint32_t(TSInfo::BT_solana)) {
        QString transactionId;
        if (lib->TransactionIdFromData(walletType, txData, &transactionId) == TSInfo::EC_NO_ERROR)
            sendMessage(crossBridgeReply(id, topic, QVariantMap{{QStringLiteral("signature"), transactionId}}, false,
                                         MT_SessionRequestResponse));
        else
            sendMessage(crossBridgeReply(id, topic, transactionError, true, MT_SessionRequestResponse));
        return;
    }
    sendMessage(crossBridgeReply(id, topic, hex0x(txData), false, MT_SessionRequestResponse));
}

void WalletConnect2::refuseRequest(const QVariant& id, const QString& topic, RefusalE why)
{
    refuseRequest(id, topic, why, QString());
}

void WalletConnect2::refuseRequest(const QVariant& id, const QString& topic, RefusalE why, const QString& detail)
{
    // The user's refusal in the code sites read as the user's, what a
    // session does not permit in WalletConnect's own codes for it, and
    // what failed here as the server error, with a text that says what
    // failed (the handler's own, when it gave one).
    QVariantMap error;
    switch (why) {
    case RF_Rejected:
        error = replyError(QStringLiteral("User rejected."), kUserRejected);
        break;
    case RF_DeviceFailed:
        error = replyError(QStringLiteral("Signing failed on the hardware wallet."));
        break;
    case RF_SigningError:
        error = replyError(detail.isEmpty() ? QStringLiteral("Data signing error.") : detail);
        break;
    case RF_TransactionError:
        error = replyError(detail.isEmpty() ? QStringLiteral("Transaction error.") : detail);
        break;
    case RF_UnsupportedChain:
        error = replyError(QStringLiteral("Unsupported chains."), 5100);
        break;
    case RF_UnsupportedMethod:
        error = replyError(detail.isEmpty() ? QStringLiteral("Unsupported methods.") : detail, 5101);
        break;
    case RF_UnsupportedAccount:
        error = replyError(QStringLiteral("Unsupported accounts."), 5103);
        break;
    case RF_Expired:
        error = replyError(QStringLiteral("Request expired"), 8000);
        // Whether it expired on arrival or on screen, the user saw no
        // answer of theirs go and reads why.
        emit requestRefused(id, topic, tr("Its request expired before it was answered. The site was told so."));
        break;
    case RF_Locked:
        error = replyError(QStringLiteral("The wallet is locked."));
        break;
    case RF_InvalidParams:
        error = replyError(detail.isEmpty() ? QStringLiteral("Invalid params") : detail, kInvalidParams);
        break;
    }
    sendMessage(crossBridgeReply(id, topic, error, true, MT_SessionRequestResponse));
}

void WalletConnect2::sendTransactionReply(const QVariant& id, const QString& topic, TSInfo::ErrorCodeE status,
                                          const QString& transactionId)
{
    // A hash is answered in JSON-RPC's form, lower-case hexadecimal, which
    // sites compare with a node's receipt.
    if (status == TSInfo::EC_NO_ERROR)
        sendMessage(crossBridgeReply(id, topic, QStringLiteral("0x") + transactionId.toLower(), false,
                                     MT_SessionRequestResponse));
    else
        sendMessage(crossBridgeReply(id, topic,
                                     replyError(QStringLiteral("Error submitting transaction to the blockchain")),
                                     true, MT_SessionRequestResponse));
}
