#pragma once
// WalletConnect version 1: this wallet and the site (the peer) meet on a
// bridge server named by the pairing link, over one WebSocket. Every message
// travels as a bridge frame ("pub", "sub" or "ack"); a "pub" frame carries a
// JSON-RPC message encrypted with AES-256-CBC and authenticated with
// HMAC-SHA256 under the 32-byte key of the link.
//
// The site publishes its session request on the pairing topic; once the user
// approves, every frame this wallet sends goes to the site's own id, and the
// site's requests come to this wallet's client id.
//
// The session key is never logged and is overwritten when the session ends.
// Each payload gets 16 fresh random bytes as its initialisation vector: a
// vector that repeats under one key would tell an eavesdropper where two
// messages begin alike, and a link can be opened more than once. Everything
// runs on the GUI thread.
//
// Each half has its own source file:
//   WalletConnect1.cpp         pairing link, connection, frames, payload crypto, dispatch
//   WalletConnect1Session.cpp  session request, approval, updates, replies, end

#include <QByteArray>
#include <QHash>
#include <QJsonDocument>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstddef>
#include <cstdint>

#include "app/walletconnect/WalletConnectBase.h"

class WalletConnect1 : public WalletConnectBase {
    Q_OBJECT

public:
    // How this wallet names itself to the site: the build's own values.
    struct Settings {
        QString makerUrl;
        QString makerIcon;
        // Sets the maker's values here rather than in the header, so that
        // a build for another maker recompiles one file.
        Settings();
    };

    WalletConnect1(TSLib* lib, TSCurrencies* currencies, TSWallets* wallets, TSTransactionParameters* parameters,
                   QObject* parent = nullptr);
    ~WalletConnect1() override;

    void setSettings(const Settings& settings) { settings_ = settings; }
    const Settings& settings() const { return settings_; }

    // --- WalletConnectBase ---
    // True when the topic is not empty, "bridge" percent-decodes to a
    // non-empty URL and "key" decodes from hexadecimal to exactly 32 bytes.
    bool checkSessionParameters(const QString& topic, const QHash<QString, QString>& parameters) const override;
    // Ends any running session, then opens the bridge ("https://" read as
    // "wss://", "http://" as "ws://"). False, with nothing opened, when the
    // link fails the check.
    bool startSession(const QString& topic, const QHash<QString, QString>& parameters) override;
    // Tells the site (an update with "approved" false, when a session was
    // approved), closes the connection with 1000 and forgets the key. The
    // session also ends when the bridge closes the connection.
    void endSession() override;

    // The addresses as the site gets them: "0x" in front of each that lacks
    // it (case-sensitive), each once, in order.
    static QStringList decoratedAddresses(const QStringList& addresses);

    // This wallet's id on the bridge (8-4-4-4-12 hexadecimal digits), made
    // when the connection opens.
    QString getClientId() const { return clientId; }
    // The topic frames are published on: the pairing topic, then the site's
    // id once the session is approved; empty without a session.
    QString getTopic() const { return topic; }
    // The EVM chain id of the approved session; 0 before one.
    qint64 getChainId() const { return chainId; }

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
    // -32000 with "Signing cancelled" for a refusal, with "Failed or
    // rejected request" for what the wallet does not serve.
    void refuseRequest(const QVariant& id, const QString& topic, WalletConnectBase::RefusalE why) override;
    // The answer to networkChangeRequest: refused, the error "Can't change
    // network"; approved, the session moves to that network and its
    // addresses and the update is acknowledged on `topic`.
    void networkChangeReply(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                            const QStringList& addresses, bool approved);

signals:
    // The site's update names another EVM network, that of `walletType`.
    void networkChangeRequest(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType);

protected slots:
    void onSocketConnected() override;
    void onSocketDisconnected() override;
    void onSocketMessageReceived(const QString& message) override;

protected:
    // `length` bytes from the operating system's secure generator; aborts
    // the program rather than hand out fewer. Tests replace it.
    virtual void fillRandom(uint8_t* buffer, size_t length) const;

    // --- transport (WalletConnect1.cpp) ---
    // A frame from the bridge: checked, its payload opened, then acted on.
    void parseReceived(const QJsonDocument& doc);
    // Acts on an opened message and answers with "ack" or the error reply
    // "Failed or rejected request" (id 0 when the message has none).
    void parseReceivedPayload(const QString& frameTopic, const QString& type, const QString& message);
    // The frame's JSON text: "topic", "type" and "payload", each a string.
    static QString makeMessage(const QString& frameTopic, const QString& type, const QString& payload);
    // The payload object { "data", "hmac", "iv" } as JSON text; empty
    // without a key.
    QString encryptedPayload(const QString& plaintext) const;
    // The plaintext; empty on any failure (sizes, authentication, no key).
    QString decryptedPayload(const QString& dataHex, const QString& hmacHex, const QString& ivHex) const;
    // A request with id lastRequestId, encrypted, in a "pub" frame on topic.
    QString crossPeerRequest(const QString& method, const QVariantList& params) const;
    // A reply ("error" when isError, "result" otherwise), encrypted, in a
    // "pub" frame on topic.
    QString crossPeerReply(const QVariant& id, const QVariant& value, bool isError) const;
    // Sends the error reply with code -32000 and `reason` as its message.
    void replyError(const QVariant& id, const QString& reason);
    void replyAck(const QString& frameTopic);
    qint64 sendMessage(const QString& text);

    // --- session (WalletConnect1Session.cpp) ---
    // The site's "wc_sessionRequest": the proposal for the user.
    bool wc_sessionRequest(const QVariant& id, const QJsonValue& params);
    // The site's "wc_sessionUpdate": the end of the session or another
    // network.
    bool wc_sessionUpdate(const QVariant& id, const QJsonValue& params);
    // Overwrites and drops the session key.
    void forgetKey();
    // The session's key, topic, permitted addresses and site are forgotten.
    void forgetSession();

    Settings settings_;
    QString clientId;
    QString topic;
    QByteArray key;
    double lastRequestId = 0;
    qint64 chainId = 0;
};
