#include "app/walletconnect/WalletConnectBase.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <sys/random.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "app/core/TSLib.h"
#include "app/walletconnect/EvmSigner.h"
#include "shared/appcrypto/X25519.h"
#include "shared/ed25519/Ed25519Verify.h"
#include "shared/tools/TSTools.h"

namespace {

// A request's id and topic as one text.
QString requestKey(const QVariant& id, const QString& topic)
{
    return WalletConnectBase::requestIdText(id) + QLatin1Char('\n') + topic;
}

// The chains whose signatures are checked before they leave: those whose
// signer can be computed here. Polkadot's sr25519 has no verifier in the
// program, so its signatures go as the device gives them.
enum class Signing { Unchecked, Evm, Tron, Solana };

Signing SigningOf(TSInfo::WalletTypeE walletType)
{
    const auto base = static_cast<uint32_t>(
        TSTools::BaseType(static_cast<walletTypeE>(static_cast<uint32_t>(walletType))));
    if (base == uint32_t(TSInfo::BT_ethereum) || base == uint32_t(TSInfo::BT_ethereumCustom))
        return Signing::Evm;
    if (base == uint32_t(TSInfo::BT_tron))
        return Signing::Tron;
    if (base == uint32_t(TSInfo::BT_solana))
        return Signing::Solana;
    return Signing::Unchecked;
}

// Whether the 64-byte Ed25519 signature over the message is of the Solana
// wallet, whose address is its public key in Base58.
bool SolanaSigned(const QString& wallet, const QByteArray& message, const QByteArray& signature)
{
    std::vector<uint8_t> key;
    if (signature.size() != 64 || !TSTools::DecodeBase58(wallet.toStdString(), &key, B58_bitcoin) ||
        key.size() != 32)
        return false;
    return Ed25519Verify(reinterpret_cast<const uint8_t*>(signature.constData()),
                         reinterpret_cast<const uint8_t*>(message.constData()), size_t(message.size()),
                         key.data()) == 1;
}

// Whether a signed Solana transaction carries the wallet's signature in
// the fee payer's place, the first. The wire form: the number of
// signatures (compact-u16: 7 bits a byte, low first, at most 3 bytes),
// the signatures of 64 bytes each, then the message they sign.
bool SolanaTransactionSigned(const QString& wallet, const QByteArray& tx)
{
    qsizetype count = 0;
    qsizetype at = 0;
    for (int shift = 0;; shift += 7) {
        if (at >= tx.size() || shift > 14)
            return false;
        const auto byte = static_cast<uint8_t>(tx.at(at++));
        count |= qsizetype(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            break;
    }
    if (count < 1 || count > (tx.size() - at) / 64)
        return false;
    const qsizetype message = at + count * 64;
    return SolanaSigned(wallet, tx.mid(message), tx.mid(at, 64));
}

bool IsTransactionHandler(WalletConnectBase::RequestHandlerE handler)
{
    switch (handler) {
    case WalletConnectBase::RH_EthSendTransaction:
    case WalletConnectBase::RH_EthSignTransaction:
    case WalletConnectBase::RH_EthSendRawTransaction:
    case WalletConnectBase::RH_TronSignTransaction:
    case WalletConnectBase::RH_SolanaSignTransaction:
        return true;
    default:
        return false;
    }
}

}  // namespace

void WalletConnectBase::secureRandom(uint8_t* buffer, size_t length)
{
    size_t filled = 0;
    while (filled < length) {
        const ssize_t got = getrandom(buffer + filled, length - filled, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // A key, nonce or vector made of anything but secure random
            // bytes would be worse than no WalletConnect at all.
            std::abort();
        }
        filled += size_t(got);
    }
}

void WalletConnectBase::wipeIfOwned(QByteArray& bytes)
{
    if (!bytes.isEmpty() && bytes.isDetached())
        wipe(bytes.data(), size_t(bytes.size()));
}

WalletConnectBase::WalletConnectBase(TSLib* lib, TSCurrencies* currencies, TSWallets* wallets,
                                     TSTransactionParameters* parameters, QObject* parent)
    : QObject(parent),
      socket(QString(), QWebSocketProtocol::Version13, nullptr),
      currencies(currencies),
      walletModel(wallets),
      lib(lib),
      parameters(parameters)
{
    socketConnections_ = {
        connect(&socket, &QWebSocket::connected, this, &WalletConnectBase::onSocketConnected),
        connect(&socket, &QWebSocket::disconnected, this, &WalletConnectBase::onSocketDisconnected),
        connect(&socket, &QWebSocket::textMessageReceived, this, &WalletConnectBase::onSocketMessageReceived),
    };
    // What a request was announced with is what its answer is checked
    // against: the wallet it names and the bytes the device is to sign.
    connect(this, &WalletConnectBase::signDataRequest, this,
            [this](const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType, const QString& walletId,
                   const QByteArray& toSign, TSInfo::SignDataTypeE dataType) {
                openRequestS& open = openRequest(id, topic);
                open.walletType = walletType;
                open.walletId = walletId;
                open.toSign = toSign;
                open.dataType = dataType;
            });
    connect(this, &WalletConnectBase::generateTransactionRequest, this,
            [this](const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                   const QString& walletId) {
                openRequestS& open = openRequest(id, topic);
                open.walletType = walletType;
                open.walletId = walletId;
            });
}

WalletConnectBase::~WalletConnectBase()
{
    // The derived class is gone by now: its slots must not hear the close.
    for (const QMetaObject::Connection& c : std::as_const(socketConnections_))
        disconnect(c);
    if (socket.state() != QAbstractSocket::UnconnectedState) {
        socket.close(QWebSocketProtocol::CloseCodeNormal, QString());
        socket.disconnect();
    }
}

void WalletConnectBase::setConnectionState(TSInfo::WalletConnectStateE state)
{
    if (state == connectionState)
        return;
    connectionState = state;
    emit connectionStateChanged(state);
}

WalletConnectBase::RequestHandlerE WalletConnectBase::requestHandler(const QString& method)
{
    // Tried from the top, names compared exactly.
    static const std::array<std::pair<QLatin1StringView, RequestHandlerE>, 12> table = {{
        {QLatin1StringView("personal_sign"), RH_PersonalSign},
        {QLatin1StringView("eth_sign"), RH_EthSign},
        {QLatin1StringView("eth_signTypedData"), RH_EthSignTypedData},
        {QLatin1StringView("eth_signTypedData_v4"), RH_EthSignTypedDataV4},
        {QLatin1StringView("eth_sendTransaction"), RH_EthSendTransaction},
        {QLatin1StringView("eth_signTransaction"), RH_EthSignTransaction},
        {QLatin1StringView("eth_sendRawTransaction"), RH_EthSendRawTransaction},
        {QLatin1StringView("tron_signTransaction"), RH_TronSignTransaction},
        {QLatin1StringView("solana_signMessage"), RH_SolanaSignMessage},
        {QLatin1StringView("solana_signTransaction"), RH_SolanaSignTransaction},
        {QLatin1StringView("polkadot_signMessage"), RH_PolkadotSignMessage},
        {QLatin1StringView("tron_signMessage"), RH_TronSignMessage},
    }};
    for (const auto& [name, handler] : table)
        if (method == name)
            return handler;
    return RH_None;
}

bool WalletConnectBase::processSessionRequest(const QVariant& id, const QString& topic,
                                              TSInfo::WalletTypeE walletType, const QString& method,
                                              const QJsonValue& params)
{
    const RequestHandlerE handler = requestHandler(method);
    // The session is ending once a broadcast is answered: nothing new is
    // shown or signed in it.
    if (endPending_) {
        refuseWith(endRefusal_, QString());
        return false;
    }
    // A handler that refuses tells no reason; one that finds no permitted
    // wallet marks it (permittedWallet).
    refusal_ = handler == RH_None             ? RF_UnsupportedMethod
               : IsTransactionHandler(handler) ? RF_TransactionError
                                               : RF_SigningError;
    refusalDetail_.clear();
    const bool accepted = dispatch(handler, id, topic, walletType, params);
    if (accepted) {
        openRequestS& open = openRequest(id, topic);
        open.handler = handler;
        // A site's signed transaction goes to the chain as it came.
        open.broadcasting = handler == RH_EthSendRawTransaction;
        // A request announced later (after a token search) still has no
        // wallet of its own.
        if (open.walletId.isEmpty())
            open.walletType = walletType;
    }
    return accepted;
}

bool WalletConnectBase::dispatch(RequestHandlerE handler, const QVariant& id, const QString& topic,
                                 TSInfo::WalletTypeE walletType, const QJsonValue& params)
{
    switch (handler) {
    case RH_PersonalSign:
        return eth_sign(id, topic, walletType, params, false);
    case RH_EthSign:
        return eth_sign(id, topic, walletType, params, true);
    case RH_EthSignTypedData:
    case RH_EthSignTypedDataV4:
        return eth_signTypedData(id, topic, walletType, params);
    case RH_EthSendTransaction:
        return eth_sendTransaction(id, topic, walletType, params, true);
    case RH_EthSignTransaction:
        return eth_sendTransaction(id, topic, walletType, params, false);
    case RH_EthSendRawTransaction:
        return eth_sendRawTransaction(id, topic, walletType, params);
    case RH_TronSignTransaction:
        return tron_signTransaction(id, topic, walletType, params);
    case RH_SolanaSignMessage:
        return solana_signMessage(id, topic, walletType, params);
    case RH_SolanaSignTransaction:
        return solana_signTransaction(id, topic, walletType, params);
    case RH_PolkadotSignMessage:
        return polkadot_signMessage(id, topic, walletType, params);
    case RH_TronSignMessage:
        return tron_signMessage(id, topic, walletType, params);
    case RH_None:
        break;
    }
    return false;
}

bool WalletConnectBase::refuseWith(RefusalE why, const QString& detail)
{
    refusal_ = why;
    refusalDetail_ = detail;
    return false;
}

QString WalletConnectBase::permittedWallet(TSInfo::WalletTypeE walletType, const QString& address)
{
    const QString walletId = confirmedWallet(walletType, address);
    if (walletId.isEmpty())
        refusal_ = RF_UnsupportedAccount;
    return walletId;
}

qsizetype WalletConnectBase::openIndex(const QVariant& id, const QString& topic) const
{
    const QString key = requestKey(id, topic);
    for (qsizetype i = 0; i < openRequests_.size(); ++i)
        if (openRequests_.at(i).key == key)
            return i;
    return -1;
}

WalletConnectBase::openRequestS& WalletConnectBase::openRequest(const QVariant& id, const QString& topic)
{
    const qsizetype at = openIndex(id, topic);
    if (at >= 0)
        return openRequests_[at];
    openRequestS open;
    open.id = id;
    open.topic = topic;
    open.key = requestKey(id, topic);
    openRequests_.append(open);
    return openRequests_.last();
}

void WalletConnectBase::closeRequest(const QVariant& id, const QString& topic)
{
    const qsizetype at = openIndex(id, topic);
    if (at >= 0)
        openRequests_.removeAt(at);
    noteAnswered(id, topic);
}

void WalletConnectBase::noteAnswered(const QVariant& id, const QString& topic)
{
    answered_.insert(requestKey(id, topic));
}

bool WalletConnectBase::requestKnown(const QVariant& id, const QString& topic) const
{
    return openIndex(id, topic) >= 0 || answered_.contains(requestKey(id, topic));
}

QString WalletConnectBase::requestIdText(const QVariant& id)
{
    const int type = id.typeId();
    if (type == QMetaType::Double || type == QMetaType::Float) {
        const double value = id.toDouble();
        if (std::isfinite(value) && value == std::floor(value) && std::abs(value) < 9223372036854775808.0)
            return QString::number(qint64(value));
    }
    const QString json = toJSON(id);
    return json.isEmpty() ? id.toString() : json;
}

QVariant WalletConnectBase::requestIdFromText(const QVariant& text)
{
    if (text.typeId() != QMetaType::QString) {
        const QString digits = requestIdText(text);
        bool ok = false;
        const qint64 number = digits.toLongLong(&ok);
        return ok ? QVariant(number) : text;
    }
    const QString written = text.toString();
    if (written.startsWith(QLatin1Char('"'))) {
        const QJsonArray one = QJsonDocument::fromJson((QLatin1Char('[') + written + QLatin1Char(']')).toUtf8()).array();
        if (one.size() == 1 && one.at(0).isString())
            return one.at(0).toString();
        return written;
    }
    bool ok = false;
    const qint64 number = written.toLongLong(&ok);
    if (ok)
        return number;
    const quint64 large = written.toULongLong(&ok);
    if (ok)
        return large;
    return written;
}

void WalletConnectBase::setRequestExpiry(const QVariant& id, const QString& topic, qint64 expiresAtMs)
{
    const qsizetype at = openIndex(id, topic);
    if (at >= 0)
        openRequests_[at].expiresAtMs = expiresAtMs;
}

qint64 WalletConnectBase::requestExpiry(const QVariant& id, const QString& topic) const
{
    const qsizetype at = openIndex(id, topic);
    return at >= 0 ? openRequests_.at(at).expiresAtMs : 0;
}

qint64 WalletConnectBase::earliestExpiry() const
{
    qint64 earliest = 0;
    for (const openRequestS& open : openRequests_)
        if (open.expiresAtMs != 0 && (earliest == 0 || open.expiresAtMs < earliest))
            earliest = open.expiresAtMs;
    return earliest;
}

QList<WalletConnectBase::openRequestS> WalletConnectBase::takeExpired()
{
    const qint64 now = clockMs();
    QList<openRequestS> expired;
    for (qsizetype i = 0; i < openRequests_.size();) {
        if (openRequests_.at(i).expiresAtMs != 0 && openRequests_.at(i).expiresAtMs <= now) {
            expired.append(openRequests_.takeAt(i));
            answered_.insert(expired.last().key);
        } else {
            ++i;
        }
    }
    return expired;
}

qint64 WalletConnectBase::clockMs() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

bool WalletConnectBase::requestOpen(const QVariant& id, const QString& topic) const
{
    return openIndex(id, topic) >= 0;
}

QList<WalletConnectBase::openRequestS> WalletConnectBase::takeOpenRequests()
{
    answered_.clear();
    endPending_ = false;
    endRefusal_ = RF_Rejected;
    const QList<openRequestS> open = std::exchange(openRequests_, {});
    for (const openRequestS& request : open)
        emit requestClosed(request.id, request.topic);
    return open;
}

bool WalletConnectBase::signedByWallet(const openRequestS& open, const QByteArray& bytes, bool transaction) const
{
    switch (SigningOf(open.walletType)) {
    case Signing::Evm: {
        QString signer;
        if (transaction)
            signer = evmsigner::transactionSigner(bytes);
        else if (open.dataType == TSInfo::SDT_Default)
            signer = evmsigner::recoverSigner(evmsigner::personalMessageDigest(open.toSign), bytes);
        else if (open.dataType == TSInfo::SDT_Eip712)
            signer = evmsigner::recoverSigner(evmsigner::typedDataDigest(open.toSign), bytes);
        return !signer.isEmpty() && signer == evmsigner::normalizedAddress(open.walletId);
    }
    case Signing::Tron: {
        const QString signer = transaction ? tronTransactionSigner(open.walletType, bytes)
                                           : evmsigner::recoverSigner(evmsigner::tronMessageDigest(open.toSign), bytes);
        const QString address = evmsigner::tronAddress(signer);
        // Base58 keeps the letters' case: the address compares exactly.
        return !address.isEmpty() && address == open.walletId;
    }
    case Signing::Solana:
        return transaction ? SolanaTransactionSigned(open.walletId, bytes)
                           : SolanaSigned(open.walletId, open.toSign, bytes);
    case Signing::Unchecked:
        break;
    }
    return true;
}

QString WalletConnectBase::tronTransactionSigner(TSInfo::WalletTypeE walletType, const QByteArray& signedTx) const
{
    // A Tron transaction is signed over its id, the SHA-256 of its raw data;
    // the library reads both the id and the signature out of the bytes.
    QString transactionId;
    transactionDataS decoded;
    if (lib == nullptr || lib->TransactionIdFromData(walletType, signedTx, &transactionId) != TSInfo::EC_NO_ERROR ||
        lib->DecodeTransaction(lib->currentDevice(), walletType, signedTx, true, &decoded) != TSInfo::EC_NO_ERROR ||
        decoded.outputs.size() < 2)
        return {};
    return evmsigner::recoverSigner(QByteArray::fromHex(transactionId.toLatin1()),
                                    QByteArray::fromHex(QByteArray::fromStdString(decoded.outputs.at(1).address)));
}

WalletConnectBase::ReleaseE WalletConnectBase::release(const QVariant& id, const QString& topic,
                                                       TSInfo::WalletTypeE walletType, const QByteArray& bytes,
                                                       bool transaction)
{
    const qsizetype at = openIndex(id, topic);
    // The site has its answer already (a refusal, an expiry, the other
    // answer of a prompt): a second one under the same id is never sent.
    if (at < 0 && answered_.contains(requestKey(id, topic)))
        return RL_NotOpen;
    // Past the site's deadline the site has been told so: the signature
    // stays here.
    if (at >= 0 && openRequests_.at(at).expiresAtMs != 0 && openRequests_.at(at).expiresAtMs <= clockMs()) {
        refuseRequest(id, topic, RF_Expired);
        closeRequest(id, topic);
        emit requestClosed(id, topic);
        return RL_NotOpen;
    }
    // A refusal goes as it is, and so does a signature of a chain whose
    // signer cannot be computed here.
    if (bytes.isEmpty() || SigningOf(at >= 0 ? openRequests_.at(at).walletType : walletType) == Signing::Unchecked)
        return RL_Released;
    if (at < 0)
        return RL_NotOpen;
    if (signedByWallet(openRequests_.at(at), bytes, transaction))
        return RL_Released;
    // What a site or the chain would take for another account's never
    // leaves; the site hears that its request failed.
    refuseRequest(id, topic, transaction ? RF_TransactionError : RF_SigningError);
    closeRequest(id, topic);
    return RL_OtherSigner;
}

WalletConnectBase::ReleaseE WalletConnectBase::answerSignature(const QVariant& id, const QString& topic,
                                                               TSInfo::WalletTypeE walletType,
                                                               const QByteArray& signature)
{
    const ReleaseE released = release(id, topic, walletType, signature, false);
    if (released == RL_Released) {
        signDataReply(id, topic, walletType, signature);
        closeRequest(id, topic);
    }
    return released;
}

WalletConnectBase::ReleaseE WalletConnectBase::answerTransaction(const QVariant& id, const QString& topic,
                                                                 TSInfo::WalletTypeE walletType,
                                                                 const QByteArray& txData)
{
    const ReleaseE released = release(id, topic, walletType, txData, true);
    if (released == RL_Released) {
        generateTransactionReply(id, topic, walletType, txData);
        closeRequest(id, topic);
    }
    return released;
}

WalletConnectBase::ReleaseE WalletConnectBase::releaseForBroadcast(const QVariant& id, const QString& topic,
                                                                   TSInfo::WalletTypeE walletType,
                                                                   const QByteArray& txData)
{
    const ReleaseE released = release(id, topic, walletType, txData, true);
    // Once on its way to the chain the transaction's outcome is the answer,
    // whenever it comes: no deadline closes the request meanwhile, nor the
    // session's end.
    const qsizetype at = openIndex(id, topic);
    if (released == RL_Released && at >= 0) {
        openRequests_[at].expiresAtMs = 0;
        openRequests_[at].broadcasting = true;
    }
    return released;
}

WalletConnectBase::ReleaseE WalletConnectBase::answerDeviceStatus(const QVariant& id, const QString& topic,
                                                                  TSInfo::ErrorCodeE status)
{
    if (!requestOpen(id, topic) && answered_.contains(requestKey(id, topic)))
        return RL_NotOpen;
    refuseRequest(id, topic, status == TSInfo::EC_USER_CANCELLED_AUTH ? RF_Rejected : RF_DeviceFailed);
    closeRequest(id, topic);
    return RL_Released;
}

void WalletConnectBase::answerBroadcast(const QVariant& id, const QString& topic, TSInfo::ErrorCodeE status,
                                        const QString& transactionId)
{
    sendTransactionReply(id, topic, status, transactionId);
    closeRequest(id, topic);
    if (endPending_ && std::none_of(openRequests_.cbegin(), openRequests_.cend(),
                                    [](const openRequestS& open) { return open.broadcasting; }))
        endSession();
}

void WalletConnectBase::endSessionWhenAnswered(RefusalE why)
{
    endRefusal_ = why;
    if (std::none_of(openRequests_.cbegin(), openRequests_.cend(),
                     [](const openRequestS& open) { return open.broadcasting; })) {
        endSession();
        return;
    }
    // A transaction that went out must not read as refused at the site,
    // which would ask for it again: the session is held for its outcome,
    // and only what is not under way is refused now.
    endPending_ = true;
    for (qsizetype i = 0; i < openRequests_.size();) {
        if (openRequests_.at(i).broadcasting) {
            ++i;
            continue;
        }
        const openRequestS open = openRequests_.takeAt(i);
        refuseRequest(open.id, open.topic, why);
        noteAnswered(open.id, open.topic);
        emit requestClosed(open.id, open.topic);
    }
}

QString WalletConnectBase::confirmedWallet(TSInfo::WalletTypeE walletType, QString address) const
{
    // Only the lower-case prefix is dropped: an address written "0X..." keeps
    // it and matches only a stored entry that carries a prefix itself.
    if (address.startsWith(QLatin1StringView("0x")))
        address.remove(0, 2);
    const auto found = confirmedWallets.constFind(walletType);
    if (found == confirmedWallets.cend())
        return {};
    for (const QString& permitted : *found)
        if (permitted.compare(address, Qt::CaseInsensitive) == 0)
            return permitted;
    return {};
}

TSInfo::WalletConnectMessageStatusE WalletConnectBase::checkMessage(const QByteArray& message) const
{
    // Controls draw as nothing or as empty boxes: a message holding one
    // other than a tab or a line break is shown as the bytes it is, as is
    // one that is no UTF-8 (a lone byte would show as U+FFFD, which the
    // device does not sign).
    const auto control = [](char32_t c) {
        return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || (c >= 0x7F && c <= 0x9F);
    };
    const QString text = QString::fromUtf8(message);
    if (text.toUtf8() != message)
        return TSInfo::WCMS_NonText;
    for (const char32_t c : text.toUcs4())
        if (control(c))
            return TSInfo::WCMS_NonText;
    if (!text.contains(QLatin1StringView("wants you to sign in with your Ethereum account")))
        return TSInfo::WCMS_Normal;
    // The Sign-In with Ethereum layout (EIP-4361). Its statement is optional:
    // without one the address is followed by three line feeds, not four.
    static const QRegularExpression signIn(
        QStringLiteral("^(.*) wants you to sign in with your Ethereum account:\n0x[a-fA-F0-9]{40}\n\n(?:.*\n)?\n"
                       "URI: .*\nVersion: .*\nChain ID: [0-9]*\nNonce: [0-9a-zA-Z]*\nIssued At: .*"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = signIn.match(text);
    if (!match.hasMatch())
        return TSInfo::WCMS_WarnSignIn;
    // No host on either side is never a match: a message naming no site is
    // not one for the connected site, and without a site nothing matches.
    const QString named = justDomain(match.captured(1));
    const QString connected = justDomain(connectedDomain);
    if (!named.isEmpty() && named.compare(connected, Qt::CaseInsensitive) == 0)
        return TSInfo::WCMS_Normal;
    return TSInfo::WCMS_MismatchedDomain;
}

QString WalletConnectBase::shownMessage(const QByteArray& message, TSInfo::WalletConnectMessageStatusE status)
{
    if (status == TSInfo::WCMS_NonText)
        return QStringLiteral("0x") + QString::fromLatin1(message.toHex());
    return QString::fromUtf8(message);
}

QString WalletConnectBase::justDomain(const QString& text) const
{
    // Only a scheme at the very start is dropped (RFC 3986's form of one): a
    // "://" further on belongs to the path or query, and skipping up to it
    // would take the host of a URL that merely appears there.
    static const QRegularExpression host(QStringLiteral("^(?:[A-Za-z][A-Za-z0-9+.-]*://)?([^:/\n]+)"));
    const QRegularExpressionMatch match = host.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}
