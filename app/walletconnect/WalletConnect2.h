#pragma once
// WalletConnect version 2: the site (the peer) and this wallet both hold a
// WebSocket to a relay, subscribe to topics and publish encrypted envelopes
// to them. A pairing link names the pairing topic and its key; the site's
// proposal arrives there, the user's approval agrees a session key by X25519
// and settles the session on the topic that key names.
//
// Nothing of a session is kept on disk. Pairing links, symmetric keys, the
// relay token and the relay identity are never logged; private and symmetric
// keys are overwritten when their records go. Everything runs on the GUI
// thread; no pause blocks it: relay ids differ by construction
// (nextRelayId).
//
// Each concern has its own source file:
//   WalletConnect2.cpp            construction, settings, clock, random bytes
//   WalletConnect2Envelope.cpp    key records, sealing and opening envelopes
//   WalletConnect2Token.cpp       the relay authentication token
//   WalletConnect2Relay.cpp       pairing link, connection, relay messages
//   WalletConnect2Dispatch.cpp    deliveries and the peer's JSON-RPC messages
//   WalletConnect2Namespaces.cpp  supported chains, methods, events; parsing
//   WalletConnect2Verify.cpp      the site's attestation
//   WalletConnect2Session.cpp     proposal, approval, settlement and end

#include <QByteArray>
#include <QHash>
#include <QJsonDocument>
#include <QJsonValue>
#include <QModelIndex>
#include <QNetworkReply>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <cstddef>
#include <cstdint>

#include "app/core/Downloader.h"
#include "app/walletconnect/WalletConnectBase.h"

class WalletConnect2 : public WalletConnectBase {
    Q_OBJECT

public:
    // Where this wallet meets sites. Built-in defaults; a deployment or a
    // test replaces them before the first pairing link.
    struct Settings {
        // The relay's "wss://" address, without path.
        QString relayUrl = QStringLiteral("wss://relay.walletconnect.com");
        // 32 lower-case hexadecimal digits.
        QString projectId = QStringLiteral("5b7e0c94da1f63e28c40b7a95d2e1c36");
        // The attestation service's "https://" address, without path.
        QString verifyUrl = QStringLiteral("https://verify.walletconnect.com");
        // The maker's web site and the product's icon, as the settlement
        // names this wallet to the site: the build's own values.
        QString makerUrl;
        QString makerIcon;
        // Sets the maker's values here rather than in the header, so that
        // a build for another maker recompiles one file.
        Settings();
    };

    // The key record of one topic; an unset field is empty. The bytes are
    // overwritten when the record goes, as long as no copy shares them.
    struct topicKeyS {
        QByteArray symKey;
        QByteArray peerPublicKey;
        QByteArray privateKey;
        QByteArray publicKey;
        topicKeyS() = default;
        topicKeyS(const topicKeyS&) = default;
        topicKeyS& operator=(const topicKeyS& other);
        ~topicKeyS();
        void wipe();
    };

    // The relay's tag of each publication.
    enum messageTagE {
        MT_PairingDelete = 1000,
        MT_PairingPingResponse = 1003,
        MT_SessionProposeResponse = 1101,
        MT_SessionSettle = 1102,
        MT_SessionSettleResponse = 1103,
        MT_SessionUpdateResponse = 1105,
        MT_SessionExtendResponse = 1107,
        MT_SessionRequestResponse = 1109,
        MT_SessionEventResponse = 1111,
        MT_SessionDelete = 1112,
        MT_SessionDeleteResponse = 1113,
        MT_SessionPingResponse = 1115,
    };

    WalletConnect2(TSLib* lib, TSCurrencies* currencies, TSWallets* wallets, TSTransactionParameters* parameters,
                   QObject* parent = nullptr);
    ~WalletConnect2() override;

    void setSettings(const Settings& settings) { settings_ = settings; }
    const Settings& settings() const { return settings_; }

    // --- WalletConnectBase ---
    bool checkSessionParameters(const QString& topic, const QHash<QString, QString>& parameters) const override;
    bool startSession(const QString& topic, const QHash<QString, QString>& parameters) override;
    void endSession() override;
    void setLocked(bool locked) override;
    // A second site's pairing link while this session runs, which the user
    // declined: its proposal is read on this connection only to be answered
    // with the user's refusal (5000), and the pairing is then left. False
    // for a link not accepted, or the running pairing's own.
    bool declinePairing(const QString& topic, const QHash<QString, QString>& parameters);

public slots:
    void sessionProposeReply(const QVariant& id, const QString& topic, bool confirmed,
                             const WalletConnectBase::NameSpaces& requiredNS,
                             const WalletConnectBase::NameSpaces& optionalNS) override;
    void signDataReply(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                       const QByteArray& signature) override;
    void generateTransactionReply(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                                  const QByteArray& txData) override;
    void sendTransactionReply(const QVariant& id, const QString& topic, TSInfo::ErrorCodeE status,
                              const QString& transactionId) override;
    void refuseRequest(const QVariant& id, const QString& topic, WalletConnectBase::RefusalE why) override;

protected slots:
    void onSocketConnected() override;
    void onSocketDisconnected() override;
    void onSocketMessageReceived(const QString& message) override;

protected:
    // --- clock and random bytes (WalletConnect2.cpp); tests replace them ---
    // UTC milliseconds since the Unix epoch.
    virtual qint64 currentMs() const;
    // Milliseconds on a clock that only runs forward, through a suspend
    // too, and that no setting of the wall clock moves: every deadline of a
    // site's request or session is kept on it.
    virtual qint64 steadyMs() const;
    qint64 clockMs() const override { return steadyMs(); }
    // `length` bytes from the operating system's secure generator
    // (getrandom(2)); aborts the program rather than hand out fewer.
    virtual void fillRandom(uint8_t* buffer, size_t length) const;

    // --- envelopes (WalletConnect2Envelope.cpp) ---
    // The type-0 envelope's Base64 text; empty when the topic has no key.
    QString encryptedPayload(const QString& topic, const QString& message) const;
    // The opened message; empty when it cannot be opened.
    QString decodedMessage(const QString& envelope, const QString& topic) const;
    // Replaces a topic's record whole, wiping the old one.
    void setTopicKey(const QString& topic, const topicKeyS& record);
    void clearTopicKeys();

    // --- relay authentication token (WalletConnect2Token.cpp) ---
    QString authorizationString(const QString& audience);

    // --- relay (WalletConnect2Relay.cpp) ---
    // The relay id: the clock's microseconds, at least 1000 above the last.
    quint64 nextRelayId();
    QString connectionAddress() const;
    void openConnection();
    // After a drop or a failed attempt while the session is to stay, or
    // while an end's deletes wait for the relay.
    void scheduleReconnect();
    // Whether the user ended the session while the relay was away and its
    // deletes still wait for the relay.
    bool endPending() const { return endUntilMs_ != 0; }
    // The end's deletes did not reach the relay in time: they go, and the
    // user is told that the site still holds the session.
    void giveUpEnd();
    // Whether a publication still awaits the relay's answer.
    bool publishPending() const;
    // Closes the socket with 1000 once the relay has answered every
    // publication, or after kPublishWaitMs; the event loop runs meanwhile.
    void closeWhenPublished();
    void closeSocket();
    void sendMessage(const QString& text);
    // The held publications, written on a connection that is up; those
    // waiting past their deadline, or all waiting when `all`, are dropped
    // instead, and the user is told of any answer among them.
    void publishHeld();
    void dropHeld(bool all);
    void armHeld();
    // Whether the relay's answer with this id acknowledges a held
    // publication, which then goes.
    bool acknowledgePublish(const QString& relayId);
    // The topics a connection subscribes: the pairing's and every held
    // session's, whatever the relay acknowledged before.
    QStringList heldTopics() const;
    void subscribe(const QString& topic);
    QString makeMessage(const QVariant& id, const QString& method, const QVariantMap& params) const;
    QString crossBridgeRequest(const QVariant& id, const QString& topic, const QString& method,
                               const QVariant& params, messageTagE tag);
    QString crossBridgeReply(const QVariant& id, const QString& topic, const QVariant& value, bool isError,
                             messageTagE tag);
    void ackRequest(const QVariant& relayId, bool ok);

    // --- dispatch (WalletConnect2Dispatch.cpp) ---
    void parseReceived(const QJsonDocument& doc);
    void parseReceivedPayload(const QVariant& relayId, const QString& topic, const QString& text, messageTagE tag);
    // A topic whose key came from a settled session's key agreement.
    bool isSessionTopic(const QString& topic) const;
    // False, with the reason in sessionRequestRefusal_, for a request that
    // is not served.
    bool wc_sessionRequest(const QVariant& id, const QString& topic, const QJsonValue& params);
    bool wc_sessionEvent(const QVariant& id, const QString& topic, const QJsonValue& params);
    // Whether the user permitted the chain ("eip155:1") for the session.
    bool sessionHasChain(const QString& chain) const;
    // What the user reads of a refused proposal's code; empty for the codes
    // whose checks told their own reason.
    QString proposalRefusalText(int code) const;
    // The methods the user approved for a chain ("eip155:1") in the session.
    QStringList approvedMethods(const QString& chain) const;
    // A site's "expiry" (seconds on the site's clock) as a deadline on the
    // steady clock: what was left of it when the relay took the message,
    // counted from its arrival here. This computer's clock, fast or slow,
    // neither refuses nor shortens it.
    qint64 siteDeadline(double expirySeconds) const;
    // Starts the timer for the earliest deadline of the open requests.
    void armExpiry();
    // Starts the session's timer for its expiry, or ends the session at
    // once when that is past.
    void armSessionExpiry();
    // refuseRequest with the site's text for a refusal of a failed kind;
    // the kind's own text when it is empty.
    void refuseRequest(const QVariant& id, const QString& topic, RefusalE why, const QString& detail);
    // The signed Tron transaction carries the raw data the request gave.
    bool tronMatches(TSInfo::WalletTypeE walletType, const QByteArray& signedTx, const QJsonObject& requested) const;

    // --- namespaces (WalletConnect2Namespaces.cpp) ---
    void fillTables();
    int typeFromChain(const QString& chain) const;
    bool isMethodSupported(const QString& method, const QString& key) const;
    bool isEventSupported(const QString& event, const QString& key) const;
    void addToNamespaces(const NameSpaces& set, QVariantMap& namespaces,
                         QHash<TSInfo::WalletTypeE, QStringList>& confirmed) const;
    int parseNamespaces(const QJsonObject& object, NameSpaces& set, bool optional);
    // Whether a chain of the set is one of an enabled currency with wallets.
    bool grantsAnyWallet(const NameSpaces& set) const;
    // Whether the currency is enabled and has wallets.
    bool servesType(TSInfo::WalletTypeE type) const;

    // --- site verification (WalletConnect2Verify.cpp) ---
    void startVerification(const QString& url, const QString& message);
    // What the Verify service's reply says of the site whose proposal named
    // `domain`.
    TSInfo::WalletConnectSiteStateE attestationState(QNetworkReply::NetworkError error, const QByteArray& reply,
                                                     const QString& domain) const;

    // --- session (WalletConnect2Session.cpp) ---
    int wc_sessionPropose(const QVariant& id, const QString& topic, const QJsonValue& params, const QString& message);
    bool wc_sessionDelete(const QVariant& id, const QString& topic, const QJsonValue& params);
    // Unsubscribes a declined pairing and forgets its key.
    void leaveDeclined(const QString& topic);
    // Answers the proposal with 7000 "Key generation error.".
    void keyGenerationFailed(const QVariant& id, const QString& topic);
    QString proposalExpiredText() const;

private slots:
    // A new token (same identity), then the same relay again.
    void reconnect();
    // The requests whose deadline passed are told so and closed.
    void onExpiryTimer();
    // The proposal on screen passed its expiry: it closes, nothing settled.
    void onProposalExpired();
    // The session reached its expiry: the site holds it no more.
    void onSessionExpiryTimer();
    void onDownloadDone(QNetworkReply::NetworkError error, const QString& address);
    void onCurrenciesInserted(const QModelIndex& parent, int first, int last);
    void onCurrenciesAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onCurrenciesDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                 const QList<int>& walletRoles);

protected:
    struct pendingRelayS {
        int kind = 0;  // 0 subscribe, 1 publish
        QString topic;
        // A publication's last moment of use to the site (steadyMs), and
        // whether it answers one of its requests.
        qint64 deadlineMs = 0;
        bool answer = false;
    };
    // A publication the relay has not acknowledged. It is written again, as
    // it was (its relay id and envelope), on each new connection: the relay
    // names a message by its SHA-256 and a site drops one it has heard, so
    // a copy the relay had taken after all reaches the site once.
    struct heldPublishS {
        QString relayId;
        QString text;
        qint64 deadlineMs = 0;
        bool answer = false;
        // Written on the connection that is up.
        bool sent = false;
    };

    Settings settings_;
    QString relayUrl;
    QString pairingTopic;
    bool keepConnected = false;
    QByteArray relayPublicKey;
    QByteArray relayPrivateKey;
    QString authToken;
    Downloader downloader;
    QHash<QString, topicKeyS> topicKeys;
    // The topics whose keys a settled session's key agreement made.
    QStringList sessionTopics;
    // The pairings declined while this one runs, until their proposals are
    // answered.
    QStringList declinedPairings_;
    // The approved session's methods per namespace key ("eip155" or
    // "eip155:1"); set with confirmedWallets.
    QHash<QString, QStringList> approvedMethods_;
    // The relay's subscription ids on this connection, and their topics.
    QHash<QString, QString> subscriptions;
    // The requests sent on this connection that await the relay's answer;
    // a publication's entry passes to held_ once it is written.
    QHash<QString, pendingRelayS> pendingRelay;
    // The publications not yet acknowledged, in the order they were made.
    QList<heldPublishS> held_;
    QTimer heldTimer_;
    QHash<QString, TSInfo::WalletTypeE> chainTypes;
    QHash<QString, QStringList> supportedMethods;
    QHash<QString, QStringList> supportedEvents;

    // The requests refused while the wallet was locked, told at the unlock:
    // the last one's id and topic, and each method once, in order.
    struct lockedRefusalsS {
        QVariant id;
        QString topic;
        QStringList methods;
    };
    lockedRefusalsS lockedRefusals_;
    RefusalE sessionRequestRefusal_ = RF_UnsupportedMethod;
    QString sessionRequestRefusalDetail_;
    QTimer expiryTimer_;
    // When the relay took the message being dispatched, in UTC milliseconds
    // on the relay's clock (its "publishedAt"); 0 when it gave none.
    qint64 publishedAtMs_ = 0;
    // The proposal waiting for the user: its site's deadline on the steady
    // clock (0: none).
    qint64 proposalExpiresAtMs_ = 0;
    // The settled session's expiry on the steady clock (0: no session), as
    // agreed at the settlement or as the site extended it.
    qint64 sessionExpiresAtMs_ = 0;
    QTimer sessionExpiryTimer_;
    // A session lasts a week from its settlement or from its last
    // extension, and no extension takes it further.
    static constexpr qint64 kSessionLifeMs = 604800LL * 1000;
    static constexpr qint64 kExtendSlackMs = 300LL * 1000;
    QTimer proposalTimer_;
    quint64 lastRelayId_ = 0;
    // A new pairing's connection waits for the old one's disconnection, so
    // that the late report of the old one cannot touch the new pairing.
    bool openAfterClose_ = false;
    // Reconnection: waits 1 s, doubling to 30 s, after each drop that did
    // not reach a connection the relay answered on; reset by the relay's
    // first answer on a connection. Each wait adds up to a fifth, at
    // random.
    QTimer reconnectTimer_;
    int reconnectDelayMs_ = 0;
    static constexpr int kFirstReconnectMs = 1000;
    static constexpr int kLastReconnectMs = 30000;
    // The user's end while the relay was away: its deletes are held, and
    // the relay tried again for them, until this moment (0: no such end).
    qint64 endUntilMs_ = 0;
    // Whether the relay has answered anything on this connection.
    bool relayTook_ = false;
    static constexpr int kEndReconnectMs = 120000;
    static constexpr int kCloseWaitMs = 5000;
    // The end's last publications await the relay's answers this long at
    // most before the socket closes.
    bool closing_ = false;
    QTimer closeTimer_;
    static constexpr int kPublishWaitMs = 1500;
    // How long the relay keeps a publication for a site not listening.
    static constexpr int kPublishTtlS = 300;
};
