// The life of a session: the site's request becomes a proposal for the user,
// the user's answer goes back, the site's updates end the session or ask for
// another network, the results of signing and transaction requests go back,
// and the session ends.

#include "app/walletconnect/WalletConnect1.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

#include "app/models/TSCurrencies.h"
#include "shared/tools/TSTools.h"

namespace {

// The name of the single namespace a version 1 proposal offers.
const QString kNamespace = QStringLiteral("WC1");

// The error object of a JSON-RPC reply. The code -32000 lies in the range the standard leaves to
// implementations, so the cases that share it differ by their message alone.
QVariantMap errorValue(const QString& message)
{
    return QVariantMap{{QStringLiteral("code"), -32000}, {QStringLiteral("message"), message}};
}

// Two lower-case digits a byte, leading zeros kept: the bytes 01 AB become "0x01ab". Empty input
// would give a bare "0x", so the callers test for it first.
QString hex0x(const QByteArray& bytes)
{
    return QStringLiteral("0x") + QString::fromLatin1(bytes.toHex());
}

// The first element of "params" when it is an object; otherwise none.
bool firstObject(const QJsonValue& params, QJsonObject& object)
{
    if (!params.isArray() || params.toArray().isEmpty() || !params.toArray().at(0).isObject())
        return false;
    object = params.toArray().at(0).toObject();
    return true;
}

}  // namespace

// Keeps the order and drops repeats after prefixing, so "ab12" and "0xab12" give one entry. The
// comparison is case-sensitive: "0xAB12" and "0xab12" both stay.
QStringList WalletConnect1::decoratedAddresses(const QStringList& addresses)
{
    QStringList out;
    for (const QString& address : addresses) {
        const QString decorated = address.startsWith(QStringLiteral("0x")) ? address : QStringLiteral("0x") + address;
        if (!out.contains(decorated))
            out.append(decorated);
    }
    return out;
}

// False means the request was malformed and nothing was changed, as both checks come before the
// state, the domain and the signal. On success the proposal only goes out; topic, chainId and
// confirmedWallets wait for sessionProposeReply.
bool WalletConnect1::wc_sessionRequest(const QVariant& id, const QJsonValue& params)
{
    QJsonObject request;
    if (!firstObject(params, request) || !request.contains(QStringLiteral("peerId")) ||
        !request.value(QStringLiteral("peerMeta")).isObject())
        return false;
    const QJsonObject meta = request.value(QStringLiteral("peerMeta")).toObject();
    if (!meta.contains(QStringLiteral("url")) || !meta.contains(QStringLiteral("name")))
        return false;
    setConnectionState(TSInfo::WC_ApproveConnecting);

    nameSpaceInfoS offered;
    // Without a currency model the offer stays empty, yet the proposal is still emitted.
    if (currencies != nullptr) {
        const int rows = currencies->rowCount(QModelIndex());
        for (int row = 0; row < rows; ++row) {
            const auto type = static_cast<walletTypeE>(
                currencies->index(row, 0).data(TSCurrencies::TypeRole).toUInt());
            // Rows are folded into their parent type, so several rows with one parent add a single
            // entry. The address lists start empty, and sessionProposeReply skips a network whose
            // list is still empty.
            const walletTypeE parent = TSTools::ParentType(type);
            const auto base = static_cast<uint32_t>(TSTools::BaseType(parent));
            const auto parentType = TSInfo::WalletTypeE(static_cast<uint32_t>(parent));
            if ((base == uint32_t(TSInfo::BT_ethereum) || base == uint32_t(TSInfo::BT_ethereumCustom)) &&
                !offered.wallets.contains(parentType) && currencies->isEnabled(parentType, true))
                offered.wallets.insert(parentType, QStringList());
        }
    }
    const QString url = meta.value(QStringLiteral("url")).toString();
    setConnectedDomain(url);
    // The site's peerId goes out here, and sessionProposeReply takes it as peerTopic. The required
    // namespaces are left empty; the offer is the optional set, the one that the reply reads.
    emit sessionProposeRequest(id, request.value(QStringLiteral("peerId")).toString(),
                               meta.value(QStringLiteral("name")).toString(), url, QStringList(), NameSpaces(),
                               NameSpaces{{kNamespace, offered}});
    return true;
}

// Approval needs both the user's consent and at least one network with addresses. Everything else
// falls through to the refusal at the end, which also ends the session.
void WalletConnect1::sessionProposeReply(const QVariant& id, const QString& peerTopic, bool confirmed,
                                         const WalletConnectBase::NameSpaces&,
                                         const WalletConnectBase::NameSpaces& optionalNS)
{
    // The session ended while the user was deciding: no one is left to
    // answer, and nothing is connected.
    if (key.isEmpty())
        return;
    if (confirmed && !optionalNS.isEmpty()) {
        confirmedWallets.clear();
        // Networks without addresses are left out. One named in two namespaces keeps the list read
        // last, since insert replaces the earlier value.
        for (const nameSpaceInfoS& space : optionalNS)
            for (auto it = space.wallets.cbegin(); it != space.wallets.cend(); ++it)
                if (!it.value().isEmpty())
                    confirmedWallets.insert(it.key(), it.value());
        if (!confirmedWallets.isEmpty()) {
            // A version 1 session holds one network.
            while (confirmedWallets.size() > 1)
                confirmedWallets.erase(confirmedWallets.begin());
            // One entry is left here: of three approved networks the loop above erased two.
            // Without a currency model chainId becomes -1.
            const TSInfo::WalletTypeE type = confirmedWallets.constBegin().key();
            chainId = currencies != nullptr ? currencies->chainId(type) : -1;
            topic = peerTopic;
            const QVariantMap result{
                {QStringLiteral("approved"), true},
                {QStringLiteral("chainId"), chainId},
                {QStringLiteral("accounts"), decoratedAddresses(confirmedWallets.constBegin().value())},
                {QStringLiteral("rpcUrl"), QString()},
                {QStringLiteral("peerId"), clientId},
                {QStringLiteral("peerMeta"),
                 QVariantMap{{QStringLiteral("description"), QStringLiteral("Tessaro App")},
                             {QStringLiteral("url"), settings_.makerUrl},
                             {QStringLiteral("icons"), QStringList{settings_.makerIcon}},
                             {QStringLiteral("name"), QStringLiteral("Tessaro")}}}};
            sendMessage(crossPeerReply(id, result, false));
            setConnectionState(TSInfo::WC_Connected);
            return;
        }
    }
    // The site waits for the answer under its own id, as it would for an
    // approval; on the pairing topic no site hears it.
    if (!peerTopic.isEmpty())
        topic = peerTopic;
    // The refusal must go before endSession, which closes the socket and forgets the session. When
    // no network was confirmed, endSession adds no wc_sessionUpdate to it.
    replyError(id, QStringLiteral("Connection not approved"));
    endSession();
}

// True means the update was acceptable, whether or not anything follows from it. False covers a
// malformed update, an unusable chain id and an update that ended the session. The accounts need
// only be present; their content is not read.
bool WalletConnect1::wc_sessionUpdate(const QVariant& id, const QJsonValue& params)
{
    QJsonObject update;
    if (!firstObject(params, update) || !update.value(QStringLiteral("approved")).isBool() ||
        !update.contains(QStringLiteral("accounts")))
        return false;
    if (!update.value(QStringLiteral("approved")).toBool()) {
        endSession();
        return false;
    }
    const QJsonValue chain = update.value(QStringLiteral("chainId"));
    // A missing or non-numeric chainId asks for no change of network and is accepted.
    if (!chain.isDouble())
        return true;
    // The fraction is dropped, so 137.9 asks for network 137. The range test that follows must
    // stay ahead of the casts to qint64, which are undefined for NaN, infinity and values from
    // 2^63 up.
    const double wanted = std::trunc(chain.toDouble());
    // Beyond 64-bit integers no network has the id.
    if (!std::isfinite(wanted) || std::abs(wanted) >= 9223372036854775808.0)
        return false;
    if (qint64(wanted) == chainId)
        return true;
    const int type = currencies != nullptr ? int(currencies->typeFromEthChainId(qint64(wanted))) : -1;
    if (type == -1)
        return false;
    // Nothing is switched yet: chainId and confirmedWallets keep the old network until
    // networkChangeReply is called with an approval.
    emit networkChangeRequest(id, topic, TSInfo::WalletTypeE(type));
    return true;
}

void WalletConnect1::networkChangeReply(const QVariant&, const QString& replyTopic, TSInfo::WalletTypeE walletType,
                                        const QStringList& addresses, bool approved)
{
    if (!approved) {
        replyError(lastRequestId, QStringLiteral("Can't change network"));
        return;
    }
    chainId = currencies != nullptr ? currencies->chainId(walletType) : -1;
    // Cleared first so that a single network remains, as after the approval; endSession reports
    // the accounts of the first entry alone.
    confirmedWallets.clear();
    confirmedWallets.insert(walletType, addresses);
    replyAck(replyTopic);
}

// An empty signature stands for a cancelled request, so the site gets an error rather than a bare
// "0x".
void WalletConnect1::signDataReply(const QVariant& id, const QString&, TSInfo::WalletTypeE,
                                   const QByteArray& signature)
{
    if (signature.isEmpty())
        sendMessage(crossPeerReply(id, errorValue(QStringLiteral("Signing cancelled")), true));
    else
        sendMessage(crossPeerReply(id, hex0x(signature), false));
}

// Works as signDataReply does: empty data is answered as cancelled, otherwise the transaction
// bytes go back to the site as hex text.
void WalletConnect1::generateTransactionReply(const QVariant& id, const QString&, TSInfo::WalletTypeE,
                                              const QByteArray& txData)
{
    if (txData.isEmpty())
        sendMessage(crossPeerReply(id, errorValue(QStringLiteral("Signing cancelled")), true));
    else
        sendMessage(crossPeerReply(id, hex0x(txData), false));
}

// The transaction id is read only on EC_NO_ERROR. "AB12" goes out as "0xab12"; the prefix is added
// without a test, so the id must come without one.
void WalletConnect1::sendTransactionReply(const QVariant& id, const QString&, TSInfo::ErrorCodeE status,
                                          const QString& transactionId)
{
    if (status == TSInfo::EC_NO_ERROR)
        sendMessage(crossPeerReply(id, QStringLiteral("0x") + transactionId.toLower(), false));
    else
        sendMessage(
            crossPeerReply(id, errorValue(QStringLiteral("Error submitting transaction to the blockchain")), true));
}

void WalletConnect1::refuseRequest(const QVariant& id, const QString&, RefusalE why)
{
    // This reason has its own code, -32602, which JSON-RPC reserves for invalid parameters; the
    // other reasons use the general code of errorValue.
    if (why == RF_InvalidParams) {
        sendMessage(crossPeerReply(
            id, QVariantMap{{QStringLiteral("code"), -32602}, {QStringLiteral("message"), QStringLiteral("Invalid params")}},
            true));
        return;
    }
    const QString message =
        why == RF_Rejected ? QStringLiteral("Signing cancelled") : QStringLiteral("Failed or rejected request");
    sendMessage(crossPeerReply(id, errorValue(message), true));
}

// With no key nothing is sent, but the socket is still closed and the session forgotten.
void WalletConnect1::endSession()
{
    // The requests still waiting are refused while the session's key and
    // topic are held, before the site hears that the session ended.
    const RefusalE why = endRefusal();
    const QList<openRequestS> open = takeOpenRequests();
    if (!key.isEmpty())
        for (const openRequestS& request : open)
            refuseRequest(request.id, request.topic, why);
    // A proposal that was never approved has no confirmed wallets and ends without this message.
    // The test also guarantees that constBegin has an entry to read.
    if (!key.isEmpty() && !confirmedWallets.isEmpty()) {
        const QVariantMap update{
            {QStringLiteral("approved"), false},
            {QStringLiteral("chainId"), chainId},
            {QStringLiteral("accounts"), decoratedAddresses(confirmedWallets.constBegin().value())}};
        sendMessage(crossPeerRequest(QStringLiteral("wc_sessionUpdate"), QVariantList{update}));
    }
    socket.close(QWebSocketProtocol::CloseCodeNormal, QString());
    // Comes last because the messages above still need the key, topic, chainId and
    // confirmedWallets.
    forgetSession();
}
