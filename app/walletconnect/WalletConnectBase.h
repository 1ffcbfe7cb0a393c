#pragma once
// What both WalletConnect protocol versions share: the one WebSocket, the
// connection state and the connected site's domain, the wallets the user
// permitted for the session, the Tron requests waiting for their signature,
// the JSON writer of outgoing messages, and the dispatcher that hands a
// site's JSON-RPC request to the handler of its method.
//
// A handler checks the request against the permitted wallets, prepares the
// bytes to sign or fills the transaction parameter set, and announces the
// request with a signal; it answers with a bool only (accepted and announced,
// or refused) and never sends an error text of its own: the protocol class
// turns a refusal into its version's failure reply. Everything runs on the
// GUI thread; no lock is taken.
//
// Each family of handlers has its own source file:
//   WalletConnectBase.cpp           state, permitted wallets, message check, dispatch
//   WalletConnectJson.cpp           toJSON
//   WalletConnectEvmSigning.cpp     personal_sign, eth_sign, eth_signTypedData(_v4)
//   WalletConnectEip712.cpp         EIP-712 type strings, struct encoding and hashes
//   WalletConnectEvmTransactions.cpp eth_sendTransaction, eth_signTransaction, eth_sendRawTransaction
//   WalletConnectTron.cpp           tron_signTransaction, tron_signMessage
//   WalletConnectSolana.cpp         solana_signMessage, solana_signTransaction
//   WalletConnectPolkadot.cpp       polkadot_signMessage

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <QWebSocket>

#include <functional>
#include <memory>

#include "app/core/TSInfo.h"

class TSCurrencies;
class TSLib;
class TSTransactionParameters;
class TSWallets;

class WalletConnectBase : public QObject {
    Q_OBJECT

public:
    // One namespace of a session ("eip155", "solana", ...): the chains with
    // the addresses permitted for each (empty in a proposal), its methods and
    // its events.
    struct nameSpaceInfoS {
        QHash<TSInfo::WalletTypeE, QStringList> wallets;
        QStringList methods;
        QStringList events;
        // The chains of an optional namespace that the session leaves out:
        // unknown here, or of a currency not enabled or without wallets.
        QStringList unservedChains;
    };
    using NameSpaces = QMap<QString, nameSpaceInfoS>;

    // The rows of the dispatch table, in the order the method names are
    // tried (processSessionRequest); RH_None for a method no row names.
    enum RequestHandlerE {
        RH_None = 0,
        RH_PersonalSign,
        RH_EthSign,
        RH_EthSignTypedData,
        RH_EthSignTypedDataV4,
        RH_EthSendTransaction,
        RH_EthSignTransaction,
        RH_EthSendRawTransaction,
        RH_TronSignTransaction,
        RH_SolanaSignMessage,
        RH_SolanaSignTransaction,
        RH_PolkadotSignMessage,
        RH_TronSignMessage,
    };

    // Why a site's request is not served; each protocol version writes its
    // own error reply for it (refuseRequest).
    enum RefusalE {
        // The user refused, on screen or on the device, or the session
        // ended before the answer.
        RF_Rejected = 0,
        // A signing request the wallet cannot read or encode, or whose
        // signature is not the wallet's.
        RF_SigningError,
        // The same for a transaction request.
        RF_TransactionError,
        RF_UnsupportedChain,
        RF_UnsupportedMethod,
        // An address that is not among the session's permitted wallets.
        RF_UnsupportedAccount,
        // The site's own time for the request ran out before the answer.
        RF_Expired,
        // The user went on and the device answered with an error (or
        // none, past its time): not the user's refusal.
        RF_DeviceFailed,
        // The wallet is locked: nothing is shown or signed until the user
        // unlocks it.
        RF_Locked,
        // A member of the request that is not in the form its method
        // writes it (a transaction's quantity that is no hexadecimal
        // number, a message that is no text): the detail names it.
        RF_InvalidParams,
    };

    // What became of an answer of the user interface.
    enum ReleaseE {
        // It went to the site (or may go out, for a broadcast); a refusal
        // always goes.
        RL_Released = 0,
        // The device signed for another account than the request's wallet:
        // the site got a refusal instead, and the request is answered.
        RL_OtherSigner,
        // No such request waits (it was answered, or its session ended):
        // nothing was sent.
        RL_NotOpen,
    };

    // The four back-end objects are borrowed, never owned.
    WalletConnectBase(TSLib* lib, TSCurrencies* currencies, TSWallets* wallets, TSTransactionParameters* parameters,
                      QObject* parent = nullptr);
    ~WalletConnectBase() override;

    // Stores the state and emits connectionStateChanged; nothing when it is
    // unchanged.
    void setConnectionState(TSInfo::WalletConnectStateE state);
    TSInfo::WalletConnectStateE getConnectionState() const { return connectionState; }
    void setConnectedDomain(const QString& domain) { connectedDomain = domain; }
    QString getConnectedDomain() const { return connectedDomain; }

    // The compact JSON text of a value: null, booleans, 32- and 64-bit
    // integers, doubles (shortest text that reads back, general format),
    // texts, lists of texts or values, maps (in key order) and hashes from
    // text to value. Any other kind of value gives empty text.
    static QString toJSON(const QVariant& value);

    // Hands one JSON-RPC request to the handler of its method (the names
    // compare exactly). True when the handler accepted the request and
    // emitted its request signal; false, with no signal, otherwise.
    bool processSessionRequest(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                               const QString& method, const QJsonValue& params);
    // The dispatch table's row for a method name.
    static RequestHandlerE requestHandler(const QString& method);

    // The user interface's answers to the site's requests, each checked
    // before it leaves: an EVM or Tron signature or signed transaction goes
    // only when it recovers to the wallet the request named, a Solana one
    // only when it verifies with the wallet's key; otherwise the site gets
    // a refusal in its place. Each answer closes its request.
    ReleaseE answerSignature(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                             const QByteArray& signature);
    ReleaseE answerTransaction(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                               const QByteArray& txData);
    // The same check for a signed transaction that is to be broadcast;
    // the request stays open for answerBroadcast.
    ReleaseE releaseForBroadcast(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                                 const QByteArray& txData);
    void answerBroadcast(const QVariant& id, const QString& topic, TSInfo::ErrorCodeE status,
                         const QString& transactionId);
    // The device answered a signing with an error status: the user's
    // refusal on the device (EC_USER_CANCELLED_AUTH) is answered as the
    // user's, any other status as the device's failure.
    ReleaseE answerDeviceStatus(const QVariant& id, const QString& topic, TSInfo::ErrorCodeE status);
    // Whether the request waits for an answer.
    bool requestOpen(const QVariant& id, const QString& topic) const;
    // Whether the request waits for an answer or was answered in this
    // session: a relay may deliver the same request again.
    bool requestKnown(const QVariant& id, const QString& topic) const;
    // An id in the form its reply must carry it: digits for a number, a
    // JSON string for a text; a whole double (as QML holds numbers) in
    // digits too.
    static QString requestIdText(const QVariant& id);
    // The id that requestIdText wrote, as a 64-bit integer or a text; any
    // other value as it came (a QML number as a 64-bit integer).
    static QVariant requestIdFromText(const QVariant& text);
    // Why the last request processSessionRequest refused was refused, and
    // what the site is to read of it beyond its kind (empty for nothing).
    RefusalE lastRefusal() const { return refusal_; }
    QString lastRefusalDetail() const { return refusalDetail_; }

    // The permitted address of the session that equals `address` (a leading
    // "0x" dropped, letter case ignored), as it was stored; empty when none.
    QString confirmedWallet(TSInfo::WalletTypeE walletType, QString address) const;
    // How a message that is to be signed as text reads: not text, a
    // sign-in message whose layout is not the standard one, a sign-in for
    // another site, or normal.
    TSInfo::WalletConnectMessageStatusE checkMessage(const QByteArray& message) const;
    // The host of a URL: a leading scheme dropped, then everything up to the
    // first ":", "/" or line feed.
    QString justDomain(const QString& text) const;

public slots:
    virtual void sessionProposeReply(const QVariant& id, const QString& topic, bool confirmed,
                                     const WalletConnectBase::NameSpaces& requiredNS,
                                     const WalletConnectBase::NameSpaces& optionalNS) = 0;
    virtual void signDataReply(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                               const QByteArray& signature) = 0;
    virtual void generateTransactionReply(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                                          const QByteArray& txData) = 0;
    virtual void sendTransactionReply(const QVariant& id, const QString& topic, TSInfo::ErrorCodeE status,
                                      const QString& transactionId) = 0;
    // Answers a request the wallet does not serve with the version's error
    // reply for the reason, at once.
    virtual void refuseRequest(const QVariant& id, const QString& topic, WalletConnectBase::RefusalE why) = 0;

protected slots:
    virtual void onSocketConnected() = 0;
    virtual void onSocketDisconnected() = 0;
    virtual void onSocketMessageReceived(const QString& message) = 0;

public:
    // The user interface's lock: while it is on, a site's requests are
    // refused as the wallet's being locked, and the user is told of them at
    // the unlock.
    virtual void setLocked(bool locked) { locked_ = locked; }
    bool isLocked() const { return locked_; }

    virtual bool checkSessionParameters(const QString& topic, const QHash<QString, QString>& parameters) const = 0;
    virtual bool startSession(const QString& topic, const QHash<QString, QString>& parameters) = 0;
    virtual void endSession() = 0;
    // The user's end of the session (RF_Rejected), or the end of its device
    // (RF_DeviceFailed): the requests still waiting are refused for `why`
    // now, while a signed transaction on its way to the chain is answered
    // with its outcome first; the session ends once the last such outcome
    // has been answered (at once when none is under way). Meanwhile a new
    // request is refused for `why` too.
    void endSessionWhenAnswered(RefusalE why);

signals:
    void sessionProposeRequest(const QVariant& id, const QString& topic, const QString& name, const QString& url,
                               const QStringList& icons, const WalletConnectBase::NameSpaces& requiredNS,
                               const WalletConnectBase::NameSpaces& optionalNS);
    void signDataRequest(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                         const QString& walletId, const QByteArray& toSign, TSInfo::SignDataTypeE dataType,
                         TSInfo::WalletConnectMessageStatusE messageStatus, const QString& message);
    void generateTransactionRequest(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                                    const QString& walletId, bool sendAfter);
    // A signed transaction the site sent, to be broadcast as it is; `shown`
    // is what the user reads of it (sender, recipient, amount, hash).
    void sendTransactionRequest(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                                const QByteArray& txData, const QString& shown);
    void sessionError(const QString& reason);
    // A request closed without the user interface's answer: its session
    // ended or its time ran out. What is on screen for it goes.
    void requestClosed(const QVariant& id, const QString& topic);
    // A request the wallet cannot serve and refused at once, with what the
    // user is to read of why; the site hears the refusal.
    void requestRefused(const QVariant& id, const QString& topic, const QString& reason);
    void connectionStateChanged(TSInfo::WalletConnectStateE state);
    void networkChangeApproval(bool approved);
    void siteCheckState(TSInfo::WalletConnectSiteStateE state, const QString& url);

protected:
    // Fills `buffer` from the kernel's random source (getrandom(2)); aborts
    // rather than hand out keys, nonces or vectors that are not random.
    static void secureRandom(uint8_t* buffer, size_t length);
    // Zeros over the key bytes when this array is their only holder; a copy
    // that shares them wipes them when it goes last.
    static void wipeIfOwned(QByteArray& bytes);

    // A request of the site that waits for its answer: taken in when its
    // handler accepts it, given its wallet and the bytes to sign when it is
    // announced, closed by its answer.
    struct openRequestS {
        QVariant id;
        QString topic;
        QString key;
        TSInfo::WalletTypeE walletType = TSInfo::WalletTypeE(0);
        RequestHandlerE handler = RH_None;
        QString walletId;
        QByteArray toSign;
        TSInfo::SignDataTypeE dataType = TSInfo::SDT_Default;
        // The site's deadline on clockMs; 0 for none.
        qint64 expiresAtMs = 0;
        // Its signed transaction is on its way to the chain: the outcome
        // is its answer.
        bool broadcasting = false;
    };
    // The open requests, oldest first, handed over and forgotten with the
    // answered ones, each announced closed: the session they belong to
    // ends. An end held for broadcasts (endSessionWhenAnswered) is over.
    QList<openRequestS> takeOpenRequests();
    // What the session's end answers its open requests with: RF_Rejected,
    // unless endSessionWhenAnswered named another reason; read before
    // takeOpenRequests, which sets it back.
    RefusalE endRefusal() const { return endRefusal_; }
    // Records that a request was answered without being open (refused at
    // once).
    void noteAnswered(const QVariant& id, const QString& topic);
    // The site's deadline of an open request, on clockMs.
    void setRequestExpiry(const QVariant& id, const QString& topic, qint64 expiresAtMs);
    // The earliest deadline among the open requests; 0 for none.
    qint64 earliestExpiry() const;
    // The site's deadline of an open request; 0 for none or no such request.
    qint64 requestExpiry(const QVariant& id, const QString& topic) const;
    // The open requests whose deadline has passed, closed; the caller tells
    // the site and announces them closed.
    QList<openRequestS> takeExpired();
    // Milliseconds on the clock the protocol class keeps its requests'
    // deadlines on; UTC since the Unix epoch unless it keeps another.
    virtual qint64 clockMs() const;
    // confirmedWallet for the handlers: no match marks the request's
    // refusal as one of an account not in the session.
    QString permittedWallet(TSInfo::WalletTypeE walletType, const QString& address);
    // Whether a chain id the site wrote into what is signed (a number, or a
    // text in hexadecimal after "0x" or in decimal) is the chain of the
    // request's wallet type; any other marks the refusal as one of an
    // unsupported chain.
    bool onRequestChain(TSInfo::WalletTypeE walletType, const QJsonValue& chainId);
    // Marks the request's refusal with what the site reads of it; false,
    // for the handler to return.
    bool refuseWith(RefusalE why, const QString& detail);
    // The text a message to be signed is shown as: its UTF-8 text, or "0x"
    // and its bytes in hexadecimal when checkMessage finds it no text, so
    // that what is shown and copied is what the device signs.
    static QString shownMessage(const QByteArray& message, TSInfo::WalletConnectMessageStatusE status);

    // --- EVM message and typed-data signing (WalletConnectEvmSigning.cpp) ---
    // "personal_sign" (message, address) and "eth_sign" (address, message).
    bool eth_sign(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType, const QJsonValue& params,
                  bool addressFirst);
    // "eth_signTypedData" and "eth_signTypedData_v4": (address, typed data
    // as a JSON text); signs the domain separator and the message hash.
    bool eth_signTypedData(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                           const QJsonValue& params);

    // --- EIP-712 (WalletConnectEip712.cpp) ---
    // The struct types that `typeName` refers to, itself first, each once,
    // appended to `found` in depth-first order.
    QStringList eip712_dependencies(const QString& typeName, const QJsonObject& types, QStringList& found) const;
    // The type string: the type itself, then the types it refers to in name
    // order; empty for a type that `types` does not define.
    QString eip712_encodeType(const QString& typeName, const QJsonObject& types) const;
    // The type hash followed by one 32-byte word per field. False, with
    // `encoded` untouched, when a value cannot be encoded exactly as its type
    // says, for an array type, or when structs nest too deep.
    bool eip712_encodeData(const QString& typeName, const QJsonObject& value, const QJsonObject& types,
                           QByteArray& encoded) const;
    // How deep typed data's structs may nest below the primary type (or the
    // domain's): a struct may refer to itself, and its value can then nest
    // as deep as its JSON does. Real domains nest a few levels.
    static constexpr int kMaxStructDepth = 32;
    // Keccak-256 as Ethereum uses it (not SHA3-256).
    QByteArray eip712_hash(const QByteArray& data) const;
    // The first array type among the fields of `typeName` and the struct
    // types it refers to, as written; empty for none.
    QString firstArrayType(const QString& typeName, const QJsonObject& types) const;

    // --- EVM transactions (WalletConnectEvmTransactions.cpp) ---
    // "eth_sendTransaction" (sendAfter true) and "eth_signTransaction"
    // (false): fill TPEthereum and emit generateTransactionRequest.
    bool eth_sendTransaction(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                             const QJsonValue& params, bool sendAfter);
    bool eth_sendRawTransaction(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                                const QJsonValue& params);
    // The token search of a token call runs on a worker thread. The requests'
    // writes to TPEthereum keep their arrival order: while one request waits
    // for its search, the later requests' writes wait in evmWaiting_ and run
    // after its generateTransactionRequest.
    struct EvmTokenAnswer;
    void evmInOrder(std::function<void()> step);
    void evmSearchToken(TSInfo::WalletTypeE walletType, const QString& contract,
                        std::function<void(const EvmTokenAnswer&)> done);
    void evmSearchEnded();
    // The workers' way back, cleared when this object goes, so that a search
    // ending later reports to no one.
    struct EvmSearchLink {
        QMutex mutex;
        WalletConnectBase* owner = nullptr;
    };
    struct EvmSearchLinkHolder {
        std::shared_ptr<EvmSearchLink> link = std::make_shared<EvmSearchLink>();
        ~EvmSearchLinkHolder()
        {
            QMutexLocker lock(&link->mutex);
            link->owner = nullptr;
        }
    };
    EvmSearchLinkHolder evmSearchLink_;
    bool evmSearching_ = false;
    QList<std::function<void()>> evmWaiting_;

    // --- Tron (WalletConnectTron.cpp) ---
    bool tron_signTransaction(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                              const QJsonValue& params);
    bool tron_signMessage(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                          const QJsonValue& params);
    // A decoded transaction request waiting for its token search, or for the
    // requests accepted before it, to be announced.
    struct tronRequestS;
    // Announces the waiting requests in the order they came, starting the
    // token search of the first when it needs one; nothing while one runs.
    void tronServeWaiting();
    // Fills TPTron and pendingTronTransactions and emits the request.
    void tronAnnounce(const tronRequestS& request);
    // Whether `id` (hexadecimal, any case) is the id of the transaction
    // whose raw data (`whole` false) or whole signed form `bytes` holds.
    bool tronIdOf(TSInfo::WalletTypeE walletType, const QByteArray& bytes, bool whole, const QString& id) const;
    QList<std::shared_ptr<tronRequestS>> tronWaiting_;
    bool tronSearching_ = false;

    // --- Solana (WalletConnectSolana.cpp) ---
    bool solana_signMessage(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                            const QJsonValue& params);
    bool solana_signTransaction(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                                const QJsonValue& params);
    // A message given in Base58 (Bitcoin alphabet) under "message", signed
    // by the permitted wallet named by `addressMember`; shared with
    // polkadot_signMessage.
    bool signBase58Message(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                           const QJsonValue& params, QLatin1StringView addressMember);

    // --- Polkadot (WalletConnectPolkadot.cpp) ---
    bool polkadot_signMessage(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                              const QJsonValue& params);

    // The largest message or frame a bridge or relay may send. The largest
    // request the program takes is 256 KB of data to sign or send; written
    // as hexadecimal inside the request's JSON, encrypted, and then written
    // as hexadecimal (a bridge's payload) or Base64 (a relay's envelope)
    // inside the frame's JSON, it arrives as little more than 1 MB. 8 MB
    // leaves room for any real request and still bounds what a peer can make
    // the program hold: the socket refuses a frame by the length in its
    // header, before reading it.
    static constexpr quint64 kMaxIncomingMessage = quint64(8) << 20;

    // Holds the socket to kMaxIncomingMessage; the derived classes call it
    // once, when they are made.
    void limitIncomingMessages()
    {
        socket.setMaxAllowedIncomingFrameSize(kMaxIncomingMessage);
        socket.setMaxAllowedIncomingMessageSize(kMaxIncomingMessage);
        // The close code is read as the close begins: the socket keeps it
        // past a later connection that drops without a close of its own.
        connect(&socket, &QWebSocket::aboutToClose, this, [this] {
            closedForSize_ = socket.closeCode() == QWebSocketProtocol::CloseCodeTooMuchData;
        });
    }
    // Whether the connection that has just ended was closed over a message
    // larger than kMaxIncomingMessage; asked once per disconnection.
    bool takeClosedForSize() { return std::exchange(closedForSize_, false); }
    static QString tooLargeMessageText()
    {
        return tr("The site sent a message larger than any request, and the connection was closed.");
    }

    // Members, in this order.
    QWebSocket socket;
    TSInfo::WalletConnectStateE connectionState = TSInfo::WC_Disconnected;
    TSCurrencies* currencies;
    TSWallets* walletModel;
    TSLib* lib;
    // The addresses the user permitted for the session, per chain wallet
    // type; rebuilt by the protocol classes when the user approves a session
    // and cleared when it ends. Read only through confirmedWallet.
    QHash<TSInfo::WalletTypeE, QStringList> confirmedWallets;
    // Tron transactions waiting for the device's signature, keyed by the
    // request id as text followed by the topic.
    QHash<QString, QJsonObject> pendingTronTransactions;
    TSTransactionParameters* parameters;
    // The connected site's URL as its metadata gave it; empty without a site.
    QString connectedDomain;

private:
    // Calls the handler of a dispatch table's row.
    bool dispatch(RequestHandlerE handler, const QVariant& id, const QString& topic,
                  TSInfo::WalletTypeE walletType, const QJsonValue& params);
    // The request's place in openRequests_, or -1.
    qsizetype openIndex(const QVariant& id, const QString& topic) const;
    // The open request of the id, made when there is none yet.
    openRequestS& openRequest(const QVariant& id, const QString& topic);
    void closeRequest(const QVariant& id, const QString& topic);
    // The check of answerSignature, answerTransaction and
    // releaseForBroadcast; a mismatch refuses the request.
    ReleaseE release(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                     const QByteArray& bytes, bool transaction);
    // Whether the signature or signed transaction is of the request's
    // wallet: an EVM or Tron signer recovered from it, a Solana signature
    // verified with the wallet's key; true for a chain with no check here.
    bool signedByWallet(const openRequestS& open, const QByteArray& bytes, bool transaction) const;
    // The account (as evmsigner writes it) whose key signed a Tron
    // transaction; empty when the bytes are no signed transaction.
    QString tronTransactionSigner(TSInfo::WalletTypeE walletType, const QByteArray& signedTx) const;

    QList<openRequestS> openRequests_;
    // The keys of the requests answered in this session.
    QSet<QString> answered_;
    RefusalE refusal_ = RF_UnsupportedMethod;
    QString refusalDetail_;
    // endSessionWhenAnswered's reason, and whether the end waits for a
    // broadcast's outcome.
    RefusalE endRefusal_ = RF_Rejected;
    bool endPending_ = false;

    bool locked_ = false;
    // Whether the last eip712_encodeData failed on structs nested past
    // kMaxStructDepth.
    mutable bool eip712TooDeep_ = false;
    // eip712_encodeData at a nesting depth.
    bool eip712_encodeStruct(const QString& typeName, const QJsonObject& value, const QJsonObject& types,
                             QByteArray& encoded, int depth) const;

    QList<QMetaObject::Connection> socketConnections_;
    bool closedForSize_ = false;
};
