/*
 * Stands between QML and two protocol objects, wc1 and wc2, one for each version a link can name.
 * connectTo picks one from the link and makes it current; the user's replies go to that one, while
 * signals of both are passed on, queued. Request ids turn into text on the way to QML and back on
 * the way in. A transaction to broadcast is noted in pendingBroadcasts before it goes to lib, and
 * onTransactionSent uses that note to match the outcome to the request and answer the site.
 */
#include "app/walletconnect/TSWalletConnect.h"

#include <QEventLoop>
#include <QMetaType>
#include <QTimer>
#include <QtEndian>

#include <algorithm>

#include "app/core/TSLib.h"

namespace {

// The context under which this object's broadcasts go out; the gateway's
// outcome reaches every model, and each acts on its own context only.
const QString kBroadcastContext = QStringLiteral("TSWalletConnect");

// QML holds a number as a double, which rounds an id past 2^53 and writes
// 1798631893000000 as 1.798631893e+15: a request's id goes to QML as the
// text its reply must carry, and comes back through requestIdFromText.
QVariant ToQml(const QVariant& id)
{
    return WalletConnectBase::requestIdText(id);
}

// The reverse of ToQml, for ids that come from QML. Ids that never left C++, such as those kept in
// pendingBroadcasts, must not pass through it.
QVariant FromQml(const QVariant& id)
{
    return WalletConnectBase::requestIdFromText(id);
}

}  // namespace

TSWalletConnect::TSWalletConnect(TSLib* lib, TSCurrencies* currencies, TSWallets* wallets,
                                 TSTransactionParameters* parameters, QObject* parent)
    : QObject(parent),
      wc1(lib, currencies, wallets, parameters, nullptr),
      wc2(lib, currencies, wallets, parameters, nullptr),
      lib(lib)
{
    // The protocol objects' signals come queued; their arguments must be
    // known to the meta-type system by name.
    qRegisterMetaType<WalletConnectBase::NameSpaces>("WalletConnectBase::NameSpaces");
    qRegisterMetaType<TSInfo::WalletTypeE>("TSInfo::WalletTypeE");
    qRegisterMetaType<TSInfo::ErrorCodeE>("TSInfo::ErrorCodeE");
    qRegisterMetaType<TSInfo::SignDataTypeE>("TSInfo::SignDataTypeE");
    qRegisterMetaType<TSInfo::WalletConnectStateE>("TSInfo::WalletConnectStateE");
    qRegisterMetaType<TSInfo::WalletConnectMessageStatusE>("TSInfo::WalletConnectMessageStatusE");
    qRegisterMetaType<TSInfo::WalletConnectSiteStateE>("TSInfo::WalletConnectSiteStateE");

    // Both objects are connected once, here, for this object's whole life. connectTo only moves
    // the current pointer, so changing versions neither loses signals nor delivers them twice.
    connectSignals(&wc1);
    connectSignals(&wc2);
    if (lib != nullptr)
        connect(lib, &TSLib::transactionSent, this, &TSWalletConnect::onTransactionSent);
}

TSWalletConnect::~TSWalletConnect()
{
    // Sessions live only in memory: the program's end ends them at the
    // site too, or the site keeps a session whose next request waits out
    // its own time. The relay or bridge is given a bounded time to take
    // the end; the engine is gone by now, so nothing on screen hears it.
    QList<WalletConnectBase*> live;
    // The casts give the braced list one element type, the base class pointer, which the loop
    // needs to run over two different members.
    for (WalletConnectBase* protocol : {static_cast<WalletConnectBase*>(&wc1), static_cast<WalletConnectBase*>(&wc2)})
        if (protocol->getConnectionState() != TSInfo::WC_Disconnected)
            live.append(protocol);
    if (live.isEmpty())
        return;
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    // The wait ends after the bound even if the far side never reports the end, so closing the
    // program cannot hang on a dead network.
    connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto allEnded = [&live] {
        return std::all_of(live.cbegin(), live.cend(), [](const WalletConnectBase* protocol) {
            return protocol->getConnectionState() == TSInfo::WC_Disconnected;
        });
    };
    // Connected before endSession is called, so no state change is missed. With two live sessions
    // the first one to end does not stop the wait; the loop quits when the last is disconnected.
    for (WalletConnectBase* protocol : std::as_const(live))
        connect(protocol, &WalletConnectBase::connectionStateChanged, &loop, [&loop, &allEnded] {
            if (allEnded())
                loop.quit();
        });
    // Each session is told to end before any waiting starts, so the two share one bound of
    // kCloseWaitMs instead of taking one after the other.
    for (WalletConnectBase* protocol : std::as_const(live))
        protocol->endSession();
    // A session may already be disconnected when endSession returns. The quit its signal asked for
    // then came before exec and has no effect on it, so without this check the loop would wait out
    // the whole bound.
    if (allEnded())
        return;
    bound.start(kCloseWaitMs);
    // Runs in the destructor's body, while wc1 and wc2 are still whole: members are destroyed only
    // after the body returns.
    loop.exec();
}

void TSWalletConnect::connectSignals(WalletConnectBase* protocol)
{
    // Queued, so that a request announced in the middle of a protocol
    // object's message handling reaches the user interface after it.
    // Both objects stay connected: a late signal of an earlier link's
    // object still reaches QML.
    connect(protocol, &WalletConnectBase::sessionProposeRequest, this, &TSWalletConnect::onSessionProposeRequest,
            Qt::QueuedConnection);
    connect(protocol, &WalletConnectBase::signDataRequest, this, &TSWalletConnect::onSignDataRequest,
            Qt::QueuedConnection);
    connect(protocol, &WalletConnectBase::generateTransactionRequest, this,
            &TSWalletConnect::onGenerateTransactionRequest, Qt::QueuedConnection);
    // A lambda rather than a plain signal to signal connection, because the id must be turned into
    // its text form on the way. Passing this as the context drops the connection together with the
    // object.
    connect(
        protocol, &WalletConnectBase::requestClosed, this,
        [this](const QVariant& id, const QString& topic) { emit requestClosed(ToQml(id), topic); },
        Qt::QueuedConnection);
    connect(
        protocol, &WalletConnectBase::requestRefused, this,
        [this](const QVariant& id, const QString& topic, const QString& reason) {
            emit requestRefused(ToQml(id), topic, reason);
        },
        Qt::QueuedConnection);
    // Unlike the other requests, this one goes to a slot that acts on it: the bytes are already a
    // transaction, so they are broadcast from here and the id keeps its protocol form.
    connect(protocol, &WalletConnectBase::sendTransactionRequest, this, &TSWalletConnect::onSendTransactionRequest,
            Qt::QueuedConnection);
    // Since delivery is queued, a handler that calls connectionState() reads the state at that
    // moment, and of the current object, which may differ from the change being announced.
    connect(protocol, &WalletConnectBase::connectionStateChanged, this, &TSWalletConnect::connectionStateChanged,
            Qt::QueuedConnection);
    connect(protocol, &WalletConnectBase::sessionError, this, &TSWalletConnect::sessionError, Qt::QueuedConnection);
    connect(protocol, &WalletConnectBase::siteCheckState, this, &TSWalletConnect::siteCheckState,
            Qt::QueuedConnection);
}

// Takes addressVersion's result as it is: -1 for a link not accepted becomes null, so connectTo
// has a single failure to test.
WalletConnectBase* TSWalletConnect::protocolOf(int linkVersion)
{
    switch (linkVersion) {
    case 1:
        return &wc1;
    case 2:
        return &wc2;
    default:
        return nullptr;
    }
}

// Splits a link and lets the protocol object of its version judge the parts. "wc:abc@2?x=1&y=2"
// gives the topic "abc", version 2 and the parameters x and y. The topic and parameters may be
// filled even when the result is -1, so a caller must look at the result before using them.
int TSWalletConnect::addressVersion(const QString& address, QString& topic,
                                    QHash<QString, QString>& parameters) const
{
    static const QString scheme = QStringLiteral("wc:");
    if (!address.startsWith(scheme))
        return -1;
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    if (at < 0)
        return -1;
    // Searched from the '@' on, so a '?' inside the topic is not taken for the start of the
    // parameters.
    const qsizetype question = address.indexOf(QLatin1Char('?'), at);
    if (question < 0)
        return -1;
    topic = address.mid(scheme.size(), at - scheme.size());
    bool ok = false;
    // The whole text between '@' and '?' must be a number: "2x" fails, becomes 0 and ends in the
    // default case below as -1.
    int linkVersion = address.mid(at + 1, question - at - 1).toInt(&ok, 10);
    if (!ok)
        linkVersion = 0;
    // Keys and values stay as the link has them: each protocol object
    // decodes what it needs.
    const QStringList pieces = address.mid(question + 1).split(QLatin1Char('&'), Qt::KeepEmptyParts);
    for (const QString& piece : pieces) {
        // A piece counts only with exactly one '='. "a=" is kept with an empty value, while "a"
        // and "a=b=c" are skipped. When a key is repeated, the last value stands.
        const QStringList pair = piece.split(QLatin1Char('='), Qt::KeepEmptyParts);
        if (pair.size() == 2)
            parameters.insert(pair.at(0), pair.at(1));
    }
    switch (linkVersion) {
    case 1:
        return wc1.checkSessionParameters(topic, parameters) ? 1 : -1;
    case 2:
        return wc2.checkSessionParameters(topic, parameters) ? 2 : -1;
    default:
        return -1;
    }
}

// Parses into throwaway variables and touches no session, so it can be called on text that is
// still being typed.
bool TSWalletConnect::addressValid(const QString& address) const
{
    QString topic;
    QHash<QString, QString> parameters;
    return addressVersion(address, topic, parameters) > 0;
}

bool TSWalletConnect::connectTo(const QString& address)
{
    QString topic;
    QHash<QString, QString> parameters;
    WalletConnectBase* chosen = protocolOf(addressVersion(address, topic, parameters));
    // A link not accepted changes nothing: the running session stays the
    // current object's, and can still be ended.
    if (chosen == nullptr)
        return false;
    // Only one session runs: the other version's object ends its own before
    // this one starts (the same object ends its own in startSession).
    if (current != nullptr && current != chosen)
        current->endSession();
    // Set before startSession runs, so even if that returns false the chosen object stays current,
    // and endSession and connectionState refer to it.
    version = chosen == &wc2 ? 2 : 1;
    current = chosen;
    return current->startSession(topic, parameters);
}

bool TSWalletConnect::declineLink(const QString& address)
{
    QString topic;
    QHash<QString, QString> parameters;
    // Goes on only for a link of version 2 that passed its checks, and only while wc2 is the
    // current object and not disconnected. A valid version 1 link gives 1 here and is left alone.
    if (addressVersion(address, topic, parameters) != 2 || current != &wc2 ||
        wc2.getConnectionState() == TSInfo::WC_Disconnected)
        return false;
    return wc2.declinePairing(topic, parameters);
}

// Takes endSessionWhenAnswered, where connectTo and the destructor call the plain endSession. The
// current pointer is kept, so later replies and state queries still reach the same object.
void TSWalletConnect::endSession()
{
    if (current != nullptr)
        current->endSessionWhenAnswered(WalletConnectBase::RF_Rejected);
}

// The same path as endSession with another reason code, so the protocol object can tell a lost
// device from a user's refusal.
void TSWalletConnect::deviceRemoved()
{
    if (current != nullptr)
        current->endSessionWhenAnswered(WalletConnectBase::RF_DeviceFailed);
}

// Both objects are told, not just the current one, so a session later started with the other
// version finds the same lock state. The signal goes out only on a real change.
void TSWalletConnect::setLocked(bool locked)
{
    if (locked == this->locked())
        return;
    wc1.setLocked(locked);
    wc2.setLocked(locked);
    emit lockedChanged();
}

// Before the first accepted link there is no current object, which counts as disconnected.
TSInfo::WalletConnectStateE TSWalletConnect::connectionState() const
{
    return current != nullptr ? current->getConnectionState() : TSInfo::WC_Disconnected;
}

// Gives QML plain maps, one for each namespace: "eip155" leads to "wallets", a list with one entry
// of "currency" and an empty "wallets" for each chain, and to "methods", "events" and "unserved".
// The key names must match those mapToNsInfo reads; "unserved" is for display and is not read
// back.
QVariantMap TSWalletConnect::nsInfoToMap(const WalletConnectBase::NameSpaces& namespaces) const
{
    QVariantMap out;
    for (auto it = namespaces.cbegin(); it != namespaces.cend(); ++it) {
        QVariantList chains;
        for (auto chain = it->wallets.cbegin(); chain != it->wallets.cend(); ++chain)
            // The popup fills the addresses with the user's choice.
            chains.append(QVariantMap{{QStringLiteral("currency"), uint(chain.key())},
                                      {QStringLiteral("wallets"), QStringList()}});
        out.insert(it.key(), QVariantMap{{QStringLiteral("wallets"), chains},
                                         {QStringLiteral("methods"), it->methods},
                                         {QStringLiteral("events"), it->events},
                                         {QStringLiteral("unserved"), it->unservedChains}});
    }
    return out;
}

// A key missing from the map gives an empty list rather than an error, so a partly filled answer
// still converts.
WalletConnectBase::NameSpaces TSWalletConnect::mapToNsInfo(const QVariantMap& map) const
{
    WalletConnectBase::NameSpaces out;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QVariantMap entry = it.value().toMap();
        WalletConnectBase::nameSpaceInfoS info;
        info.methods = entry.value(QStringLiteral("methods")).toStringList();
        info.events = entry.value(QStringLiteral("events")).toStringList();
        const QVariantList chains = entry.value(QStringLiteral("wallets")).toList();
        for (const QVariant& chain : chains) {
            const QVariantMap fields = chain.toMap();
            // QML hands numbers over as doubles; anything that is no number
            // gives 0.
            bool ok = false;
            uint type = fields.value(QStringLiteral("currency")).toUInt(&ok);
            if (!ok)
                type = 0;
            info.wallets.insert(TSInfo::WalletTypeE(type), fields.value(QStringLiteral("wallets")).toStringList());
        }
        out.insert(it.key(), info);
    }
    return out;
}

void TSWalletConnect::sessionProposeReply(const QVariant& sessionId, const QString& topic, bool confirmed,
                                          const QVariantMap& requiredNS, const QVariantMap& optionalNS)
{
    if (current != nullptr)
        current->sessionProposeReply(FromQml(sessionId), topic, confirmed, mapToNsInfo(requiredNS), mapToNsInfo(optionalNS));
}

// Turns the protocol object's verdict into the bool QML gets, and tells the user why when nothing
// went out. The switch has no default: a value it does not name falls through to the last return
// and counts as not released.
bool TSWalletConnect::released(WalletConnectBase::ReleaseE outcome)
{
    switch (outcome) {
    case WalletConnectBase::RL_Released:
        return true;
    case WalletConnectBase::RL_OtherSigner:
        emit sessionError(tr("The device signed for another account than the wallet's. Nothing was sent: the "
                             "site was told that the request failed."));
        return false;
    case WalletConnectBase::RL_NotOpen:
        emit sessionError(tr("The site no longer waits for this answer. Nothing was sent."));
        return false;
    }
    return false;
}

bool TSWalletConnect::signDataReply(const QVariant& sessionId, const QString& topic, TSInfo::WalletTypeE currency,
                                    const QByteArray& signature)
{
    if (current == nullptr)
        return false;
    return released(current->answerSignature(FromQml(sessionId), topic, currency, signature));
}

// There are two routes. With sendAfter the transaction is checked, then broadcast, and the site is
// answered when the outcome arrives; otherwise the signed bytes themselves are the answer. Empty
// bytes take the second route even with sendAfter, as there is nothing to broadcast.
bool TSWalletConnect::generateTransactionReply(const QVariant& qmlId, const QString& topic,
                                               TSInfo::WalletTypeE currency, const QByteArray& txData,
                                               bool sendAfter)
{
    if (current == nullptr)
        return false;
    const QVariant sessionId = FromQml(qmlId);
    if (sendAfter && !txData.isEmpty()) {
        // Broadcast, a transaction of another account would move that
        // account's funds: it is checked before it goes.
        if (!released(current->releaseForBroadcast(sessionId, topic, currency, txData)))
            return false;
        // The id is already in protocol form, as this slot expects. The true that follows means
        // the transaction was handed on, not that the network took it.
        onSendTransactionRequest(sessionId, topic, currency, txData, QString());
        return true;
    }
    return released(current->answerTransaction(sessionId, topic, currency, txData));
}

bool TSWalletConnect::signingFailed(const QVariant& sessionId, const QString& topic, TSInfo::ErrorCodeE status)
{
    if (current == nullptr)
        return false;
    return released(current->answerDeviceStatus(FromQml(sessionId), topic, status));
}

// Only asks: unlike the replies, it raises no sessionError when the request is gone.
bool TSWalletConnect::requestOpen(const QVariant& sessionId, const QString& topic) const
{
    return current != nullptr && current->requestOpen(FromQml(sessionId), topic);
}

// The id comes from pendingBroadcasts in protocol form, so FromQml is not applied.
void TSWalletConnect::sendTransactionReply(const QVariant& sessionId, const QString& topic,
                                           TSInfo::WalletTypeE walletType, TSInfo::ErrorCodeE err,
                                           const QByteArray& txData)
{
    QString transactionId;
    // The broadcast's outcome carries no transaction id, so it is worked out from the bytes. After
    // a failure it stays empty and the error code speaks for itself.
    if (err == TSInfo::EC_NO_ERROR && lib != nullptr)
        lib->TransactionIdFromData(walletType, txData, &transactionId);
    if (current != nullptr)
        current->answerBroadcast(sessionId, topic, err, transactionId);
}

void TSWalletConnect::onSessionProposeRequest(const QVariant& sessionId, const QString& topic, const QString& name,
                                              const QString& url, const QStringList& icons,
                                              const WalletConnectBase::NameSpaces& requiredNS,
                                              const WalletConnectBase::NameSpaces& optionalNS)
{
    emit sessionProposeRequest(ToQml(sessionId), topic, name, url, icons, nsInfoToMap(requiredNS),
                               nsInfoToMap(optionalNS));
}

void TSWalletConnect::onSignDataRequest(const QVariant& sessionId, const QString& topic, TSInfo::WalletTypeE currency,
                                        const QString& walletId, const QByteArray& toSign,
                                        TSInfo::SignDataTypeE dataType,
                                        TSInfo::WalletConnectMessageStatusE messageStatus, const QString& message)
{
    emit signDataRequest(ToQml(sessionId), topic, currency, walletId, toSign, dataType, messageStatus, message);
}

// Nothing is remembered here: sendAfter travels to QML and comes back as an argument of
// generateTransactionReply, which chooses its route by it.
void TSWalletConnect::onGenerateTransactionRequest(const QVariant& sessionId, const QString& topic,
                                                   TSInfo::WalletTypeE currency, const QString& walletId,
                                                   bool sendAfter)
{
    emit generateTransactionRequest(ToQml(sessionId), topic, currency, walletId, sendAfter);
}

// The currency leads the key because the same bytes can be valid on more than one EVM chain. Its
// width is fixed at 4 bytes, so two different pairs cannot give one key: type 60 with the bytes 02
// F8 becomes 00 00 00 3C 02 F8.
QByteArray TSWalletConnect::broadcastKey(TSInfo::WalletTypeE walletType, const QByteArray& txData)
{
    QByteArray key(4, '\0');
    qToBigEndian(quint32(walletType), key.data());
    return key + txData;
}

void TSWalletConnect::onSendTransactionRequest(const QVariant& sessionId, const QString& topic,
                                               TSInfo::WalletTypeE currency, const QByteArray& txData,
                                               const QString& shown)
{
    // Answered at once, since without a broadcast no outcome would ever come to answer the site.
    if (txData.isEmpty()) {
        if (current != nullptr)
            current->answerBroadcast(sessionId, topic, TSInfo::EC_WRONG_DATA, QString());
        return;
    }
    if (lib == nullptr)
        return;
    // Noted before the send, because an outcome reported from within SendTransaction would
    // otherwise find no request waiting.
    pendingBroadcasts[broadcastKey(currency, txData)].append({sessionId, topic, shown});
    lib->SendTransaction(currency, txData, 0, false, QString(), kBroadcastContext);
}

void TSWalletConnect::onTransactionSent(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType,
                                        const QByteArray& txData, qulonglong /*exchangeTransactionID*/,
                                        bool /*testOnly*/, const QString& /*replacingTxHash*/,
                                        const QString& context)
{
    if (context != kBroadcastContext)
        return;
    // The same transaction sent twice is answered in the order it was sent.
    const auto waiting = pendingBroadcasts.find(broadcastKey(walletType, txData));
    // No request waits for these bytes, so the outcome is still shown to the user but no site is
    // answered.
    if (waiting == pendingBroadcasts.end()) {
        emit transactionSent(err, walletType, txData, QString());
        return;
    }
    // Taken out by value, so it outlives the erase below. If requests A and B sent the same bytes,
    // the first outcome answers A and leaves B, and the second answers B.
    const pendingBroadcastS request = waiting->takeFirst();
    // An emptied list is removed at once, so a key that is found has at least one request and
    // takeFirst never meets an empty list.
    if (waiting->isEmpty())
        pendingBroadcasts.erase(waiting);
    emit transactionSent(err, walletType, txData, request.shown);
    sendTransactionReply(request.sessionId, request.topic, walletType, err, txData);
}
