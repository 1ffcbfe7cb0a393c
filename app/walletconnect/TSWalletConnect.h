#pragma once
// The one object through which the user interface uses WalletConnect, offered
// to QML as the singleton "TSWalletConnect" (QML cannot create it). It owns
// the protocol object of each version for the life of the program, reads a
// pairing link and starts the object of its version, turns a proposal's
// namespaces into plain maps for QML and back, relays the protocol objects'
// requests and states to QML, and routes the user's answers to the object of
// the current link. Signed transactions that are to be sent go out through
// the gateway under the context "TSWalletConnect"; each outcome is answered
// to the site under the request that asked for that transaction.
//
// Everything runs on the GUI thread; the protocol objects' signals and the
// gateway's broadcast outcome arrive queued.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app/core/TSInfo.h"
#include "app/walletconnect/WalletConnect1.h"
#include "app/walletconnect/WalletConnect2.h"
#include "app/walletconnect/WalletConnectBase.h"

class TSCurrencies;
class TSLib;
class TSTransactionParameters;
class TSWallets;

class TSWalletConnect : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Provided by C++ backend")
    Q_PROPERTY(TSInfo::WalletConnectStateE connectionState READ connectionState NOTIFY connectionStateChanged)
    // Set by the interface while the lock screen is up.
    Q_PROPERTY(bool locked READ locked WRITE setLocked NOTIFY lockedChanged)

public:
    // The four back-end objects are borrowed; the protocol objects get them
    // too.
    TSWalletConnect(TSLib* lib, TSCurrencies* currencies, TSWallets* wallets, TSTransactionParameters* parameters,
                    QObject* parent = nullptr);
    ~TSWalletConnect() override;

    // Where version 2 meets sites (relay, project id, attestation service);
    // built-in defaults until the composition root or a test sets others.
    void setVersion2Settings(const WalletConnect2::Settings& settings) { wc2.setSettings(settings); }
    const WalletConnect2::Settings& version2Settings() const { return wc2.settings(); }

    // True when the link names a protocol version whose object accepts it.
    Q_INVOKABLE bool addressValid(const QString& address) const;
    // Starts the protocol object of the link's version. A link that is not
    // accepted leaves the current object and its session as they are; a
    // link of the other version ends the current object's session first.
    // The result is the object's startSession, false for a link not accepted.
    Q_INVOKABLE bool connectTo(const QString& address);
    // The user ends the session: its requests still waiting are refused as
    // the user's; a transaction on its way to the chain is answered with
    // its outcome before the session ends.
    Q_INVOKABLE void endSession();
    // The device of the session was removed: the same end, its requests
    // refused as the device's failure, not as the user's refusal.
    Q_INVOKABLE void deviceRemoved();
    // A second site's link the user declined while a session runs: its
    // site's proposal is refused as the user's (5000). False for a link not
    // accepted, one of version 1 (whose bridge carries no answer to a site
    // not connected), or with no version 2 session running.
    Q_INVOKABLE bool declineLink(const QString& address);
    // The version of the current link: 1, 2, or -1 before any accepted link.
    Q_INVOKABLE int protocolVersion() const { return version; }

    TSInfo::WalletConnectStateE connectionState() const;
    bool locked() const { return wc2.isLocked(); }
    void setLocked(bool locked);

    Q_INVOKABLE void sessionProposeReply(const QVariant& sessionId, const QString& topic, bool confirmed,
                                         const QVariantMap& requiredNS, const QVariantMap& optionalNS);
    // An empty signature (the user refused, or signing failed) goes on as
    // it is: the protocol object answers it as a refusal. A signature of
    // an EVM chain, Tron or Solana goes only when it is the request's
    // wallet's.
    // False when nothing of it left: sessionError has told why, and a
    // signature of another account was answered to the site as a failure.
    Q_INVOKABLE bool signDataReply(const QVariant& sessionId, const QString& topic, TSInfo::WalletTypeE currency,
                                   const QByteArray& signature);
    // With sendAfter and a signed transaction, the transaction is sent and
    // the site hears its id; otherwise the protocol object answers the
    // transaction itself (empty data: a refusal). An EVM, Tron or Solana
    // transaction is neither sent nor handed back unless its signer is the
    // request's wallet; false then, as for signDataReply.
    Q_INVOKABLE bool generateTransactionReply(const QVariant& sessionId, const QString& topic,
                                              TSInfo::WalletTypeE currency, const QByteArray& txData,
                                              bool sendAfter);
    // The device answered the request's signing with an error status: the
    // site hears the user's refusal for the device's refusal
    // (EC_USER_CANCELLED_AUTH), the device's failure for any other status.
    // False when the request was answered already.
    Q_INVOKABLE bool signingFailed(const QVariant& sessionId, const QString& topic, TSInfo::ErrorCodeE status);
    // Whether the site still waits for the request's answer: it was not
    // answered, and its session has not ended.
    Q_INVOKABLE bool requestOpen(const QVariant& sessionId, const QString& topic) const;
    // Answers a broadcast's outcome: the transaction id of txData when err
    // is EC_NO_ERROR, otherwise none.
    void sendTransactionReply(const QVariant& sessionId, const QString& topic, TSInfo::WalletTypeE walletType,
                              TSInfo::ErrorCodeE err, const QByteArray& txData);

signals:
    void lockedChanged();
    void sessionError(const QString& reason);
    void connectionStateChanged(TSInfo::WalletConnectStateE state);
    void sessionProposeRequest(const QVariant& sessionId, const QString& topic, const QString& name,
                               const QString& url, const QStringList& icons, const QVariantMap& requiredNS,
                               const QVariantMap& optionalNS);
    void signDataRequest(const QVariant& sessionId, const QString& topic, TSInfo::WalletTypeE currency,
                         const QString& walletId, const QByteArray& toSign, TSInfo::SignDataTypeE dataType,
                         TSInfo::WalletConnectMessageStatusE messageStatus, const QString& message);
    void generateTransactionRequest(const QVariant& sessionId, const QString& topic, TSInfo::WalletTypeE currency,
                                    const QString& walletId, bool sendAfter);
    // A WalletConnect broadcast ended; `shown` is what the user reads of a
    // transaction the site sent signed (empty for one of the popup's).
    void transactionSent(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, const QByteArray& txData,
                         const QString& shown);
    // The request closed without the popup's answer (its session ended, or
    // the site's deadline passed): what is on screen for it goes.
    void requestClosed(const QVariant& sessionId, const QString& topic);
    // A request the wallet cannot serve was refused at once; the reason is
    // for the user, who did not see the request.
    void requestRefused(const QVariant& sessionId, const QString& topic, const QString& reason);
    void siteCheckState(TSInfo::WalletConnectSiteStateE state, const QString& url);

protected:
    // The version a link names when that version's object accepts it (1 or
    // 2), otherwise -1; fills the topic and the query's pairs.
    int addressVersion(const QString& address, QString& topic, QHash<QString, QString>& parameters) const;
    QVariantMap nsInfoToMap(const WalletConnectBase::NameSpaces& namespaces) const;
    WalletConnectBase::NameSpaces mapToNsInfo(const QVariantMap& map) const;

private slots:
    void onSessionProposeRequest(const QVariant& sessionId, const QString& topic, const QString& name,
                                 const QString& url, const QStringList& icons,
                                 const WalletConnectBase::NameSpaces& requiredNS,
                                 const WalletConnectBase::NameSpaces& optionalNS);
    // `shown` is what the user reads of a transaction the site sent signed
    // once it is broadcast; empty for one of the popup's.
    void onSendTransactionRequest(const QVariant& sessionId, const QString& topic, TSInfo::WalletTypeE currency,
                                  const QByteArray& txData, const QString& shown);
    void onSignDataRequest(const QVariant& sessionId, const QString& topic, TSInfo::WalletTypeE currency,
                           const QString& walletId, const QByteArray& toSign, TSInfo::SignDataTypeE dataType,
                           TSInfo::WalletConnectMessageStatusE messageStatus, const QString& message);
    void onGenerateTransactionRequest(const QVariant& sessionId, const QString& topic, TSInfo::WalletTypeE currency,
                                      const QString& walletId, bool sendAfter);
    void onTransactionSent(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, const QByteArray& txData,
                           qulonglong exchangeTransactionID, bool testOnly, const QString& replacingTxHash,
                           const QString& context);

private:
    void connectSignals(WalletConnectBase* protocol);
    // True when the answer was released; otherwise tells the user why not.
    bool released(WalletConnectBase::ReleaseE outcome);
    // The protocol object of a version; none for a version not served.
    WalletConnectBase* protocolOf(int linkVersion);

    // The request that asked for a broadcast, kept until its outcome.
    struct pendingBroadcastS {
        QVariant sessionId;
        QString topic;
        QString shown;
    };
    // The key under which a signed transaction's request waits: the wallet
    // type and the bytes, as the gateway reports them back.
    static QByteArray broadcastKey(TSInfo::WalletTypeE walletType, const QByteArray& txData);

    // How long the program's end waits at most for the relay or bridge to
    // take the end of a session.
    static constexpr int kCloseWaitMs = 2000;

    // Members, in this order.
    int version = -1;
    WalletConnectBase* current = nullptr;
    WalletConnect1 wc1;
    WalletConnect2 wc2;
    TSLib* lib;
    // The broadcasts under way, in the order they were started per
    // transaction: two broadcasts never share one request's id and topic.
    QHash<QByteArray, QList<pendingBroadcastS>> pendingBroadcasts;
};
