#pragma once
// The version 2 tests' world: a protocol object whose clock and random bytes
// the test sets, the relay (TLS on 127.0.0.1 with the local HTTPS server's
// per-run authority), and the site peer in Python (peer/wc2_peer.py) driven
// by JSON lines. The relay also serves as a version 1 bridge, and the peer
// as a version 1 site (peer/wc1_peer.py).

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTest>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>

#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include "app/testing/LibraryEnvironment.h"
#include "app/walletconnect/WalletConnect2.h"
#include "devicelib/webservice/tests/server/TestServer.h"

namespace apptest {

// The user's refusal as the sign client's error table writes it.
inline QJsonObject userRejected()
{
    return QJsonObject{{"code", 5000}, {"message", "User rejected."}};
}

// A failure on the wallet's side: JSON-RPC's server error with its text.
inline QJsonObject failed(const QString& message)
{
    return QJsonObject{{"code", -32000}, {"message", message}};
}

// Random bytes as hex, for topics and keys of a test pairing.
inline QString randomHex(int bytes)
{
    QByteArray b(bytes, '\0');
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(b.data()), bytes / 4);
    return QString::fromLatin1(b.toHex());
}

// Messages as the relay and the site write them.
inline QString compact(const QJsonObject& o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

inline QJsonObject parsed(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Clock and random bytes under the test's control; the rest as shipped.
class TestWallet2 : public WalletConnect2 {
public:
    using WalletConnect2::WalletConnect2;
    using WalletConnect2::ackRequest;
    using WalletConnect2::addToNamespaces;
    using WalletConnect2::authorizationString;
    using WalletConnect2::chainTypes;
    using WalletConnect2::confirmedWallets;
    using WalletConnect2::crossBridgeReply;
    using WalletConnect2::crossBridgeRequest;
    using WalletConnect2::decodedMessage;
    using WalletConnect2::encryptedPayload;
    using WalletConnect2::nextRelayId;
    using WalletConnect2::pairingTopic;
    using WalletConnect2::parseNamespaces;
    using WalletConnect2::parseReceived;
    using WalletConnect2::pendingTronTransactions;
    using WalletConnect2::relayPublicKey;
    using WalletConnect2::sessionTopics;
    using WalletConnect2::setTopicKey;
    using WalletConnect2::subscriptions;
    using WalletConnect2::topicKeys;
    using WalletConnect2::typeFromChain;
    using WalletConnect2::wc_sessionPropose;
    using WalletConnect2::keepConnected;
    using WalletConnect2::kMaxIncomingMessage;

    // Milliseconds since the epoch; 0 reads the real clock. Setting it is
    // time passing: the steady clock moves with it.
    qint64 nowMs = 0;
    // How far this computer's wall clock runs ahead of the world's (behind
    // when negative): the wall clock alone moves, time does not pass.
    qint64 clockAheadMs = 0;
    // Blocks handed out first, each for a request of its own length; then
    // the operating system's bytes.
    QList<QByteArray> randomBlocks;

    qint64 currentMs() const override
    {
        return (nowMs != 0 ? nowMs : WalletConnect2::currentMs()) + clockAheadMs;
    }
    qint64 steadyMs() const override
    {
        return WalletConnect2::steadyMs() + (nowMs != 0 ? nowMs - WalletConnect2::currentMs() : 0);
    }
    void fillRandom(uint8_t* buffer, size_t length) const override
    {
        auto* self = const_cast<TestWallet2*>(this);
        if (!self->randomBlocks.isEmpty() && size_t(self->randomBlocks.first().size()) == length) {
            std::memcpy(buffer, self->randomBlocks.takeFirst().constData(), length);
            return;
        }
        WalletConnect2::fillRandom(buffer, length);
    }
};

// The local HTTPS server's files of this run (testserver.py writes the leaf
// beside its authority).
struct RelayCertificates {
    QString ca, leaf, key, untrustedLeaf, untrustedKey;
    static RelayCertificates FromCaFile(const QString& caFile)
    {
        const QDir dir = QFileInfo(caFile).dir();
        return {caFile, dir.filePath("trusted-leaf.pem"), dir.filePath("trusted-leaf-key.pem"),
                dir.filePath("untrusted-leaf.pem"), dir.filePath("untrusted-leaf-key.pem")};
    }
};

// A relay that speaks the requests the wallet and the sites send: subscribe
// (answered with a subscription id), publish (answered, then delivered to
// every other client subscribed to the topic), unsubscribe, their batch
// forms that the sign client sends after a reconnect, its session proposal
// (published on the pairing's topic), and the acknowledgements of
// deliveries. Every frame is logged; faults are set by the test, among them
// the refusals of a relay that restarts or sheds load: the wallet's new
// connections closed before anything it sent there is answered.
//
// In bridge mode it is a version 1 bridge instead: frames {"topic", "type",
// "payload"}; "sub" subscribes the client to the topic, "pub" is passed on
// unchanged to every other client subscribed to its topic (or kept for the
// next one that subscribes), "ack" is only logged.
class TestRelay : public QObject {
public:
    // Plain WebSocket (ws://) with NonSecureMode; then Start needs no files.
    explicit TestRelay(QWebSocketServer::SslMode mode = QWebSocketServer::SecureMode)
        : server(QStringLiteral("test relay"), mode)
    {
    }

    struct Frame {
        int client;        // order of connection, from 0
        bool fromClient;   // false: sent by the relay
        QString text;
        QJsonObject json() const { return QJsonDocument::fromJson(text.toUtf8()).object(); }
    };

    // Faults.
    bool answerSubscribeWithError = false;
    // The client whose "irn_publish" requests are delivered but not yet
    // answered: the answers wait for ReleaseHeldAnswers. -1: none held.
    int holdPublishAnswersOf = -1;
    // Version 1 bridge frames instead of relay requests; set before Start.
    bool bridge = false;

    // How a connection of the wallet is refused. Nothing the wallet sends
    // on it is taken: its frames are logged, none is answered, subscribed
    // or published.
    enum class Refusal {
        // Closed with 1013 (Try Again Later) right after the handshake.
        TryAgainLater,
        // Dropped without a close once the wallet's first request came.
        DropAfterRequests,
    };
    // The refusals of the wallet's next connections, one each, in order.
    QList<Refusal> refusals;
    // While set, every new connection of the wallet is refused so.
    std::optional<Refusal> refuseEvery;

    bool Start(const QString& leafFile = {}, const QString& keyFile = {})
    {
        if (server.secureMode() == QWebSocketServer::NonSecureMode)
            return Listen();
        QFile cert(leafFile), key(keyFile);
        if (!cert.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
            return false;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(&cert, QSsl::Pem));
        tls.setPrivateKey(QSslKey(&key, QSsl::Ec, QSsl::Pem));
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        server.setSslConfiguration(tls);
        return Listen();
    }
    QString Url() const
    {
        return (server.secureMode() == QWebSocketServer::SecureMode ? QStringLiteral("wss://127.0.0.1:%1")
                                                                     : QStringLiteral("ws://127.0.0.1:%1"))
            .arg(port_);
    }
    // Stops listening (open connections stay) and listens again on the
    // same port.
    void StopListening() { server.close(); }
    bool ListenAgain() { return server.listen(QHostAddress::LocalHost, port_); }

    QList<Frame> frames;
    QList<QWebSocket*> clients;
    QList<QUrl> requestUrls;
    // The close code each client's connection ended with (-1 while open).
    QList<int> closeCodes;
    // Whether each client's connection was refused.
    QList<bool> refused;
    // When each client's connection was taken, in the real clock's
    // milliseconds.
    QList<qint64> openedAtMs;

    // Whether a client is the wallet: its address has a query that names
    // no "ua" (the sign client names itself there, the Python site's
    // address has no query at all).
    bool IsWallet(int client) const
    {
        const QUrlQuery query(requestUrls.at(client));
        return !query.isEmpty() && !query.hasQueryItem(QStringLiteral("ua"));
    }

    // Frames one client sent, in order.
    QList<QJsonObject> From(int client) const
    {
        QList<QJsonObject> out;
        for (const Frame& f : frames)
            if (f.client == client && f.fromClient)
                out.append(f.json());
        return out;
    }
    // Frames of a client whose "method" is `method`.
    QList<QJsonObject> Requests(int client, const QString& method) const
    {
        QList<QJsonObject> out;
        for (const QJsonObject& o : From(client))
            if (o.value("method").toString() == method)
                out.append(o);
        return out;
    }
    // The tags of the publications a client made on a topic, in order.
    QList<int> PublishedTags(int client, const QString& topic) const
    {
        QList<int> out;
        for (const QJsonObject& o : Requests(client, QStringLiteral("irn_publish")))
            if (o.value("params").toObject().value("topic").toString() == topic)
                out.append(o.value("params").toObject().value("tag").toInt());
        return out;
    }
    // Sends the held answers, in order; a client whose connection is gone
    // or closing gets none. The number sent.
    int ReleaseHeldAnswers()
    {
        holdPublishAnswersOf = -1;
        int sent = 0;
        for (const auto& [client, id] : std::as_const(held)) {
            if (clients.at(client) == nullptr || clients.at(client)->state() != QAbstractSocket::ConnectedState)
                continue;
            Answer(client, id, true);
            ++sent;
        }
        held.clear();
        return sent;
    }
    // Acknowledgements a client sent: frames with "result" and no "method".
    QList<Frame> Acks(int client) const
    {
        QList<Frame> out;
        for (const Frame& f : frames)
            if (f.client == client && f.fromClient && f.json().contains("result") && !f.json().contains("method"))
                out.append(f);
        return out;
    }

    void Send(int client, const QString& text)
    {
        frames.append({client, false, text});
        if (clients.at(client) != nullptr)
            clients.at(client)->sendTextMessage(text);
    }
    // A delivery with a chosen id text (a JSON number or string) and topic.
    void Deliver(int client, const QString& idJson, const QString& subscription, const QString& topic,
                 const QString& message, int tag)
    {
        // Stamped with the moment the relay took the message, as the
        // WalletConnect relay stamps it.
        const QJsonObject data{{"topic", topic}, {"message", message}, {"tag", tag},
                               {"publishedAt", QDateTime::currentMSecsSinceEpoch()}};
        const QJsonObject params{{"id", subscription}, {"data", data}};
        Send(client, QStringLiteral("{\"id\":%1,\"jsonrpc\":\"2.0\",\"method\":\"irn_subscription\",\"params\":%2}")
                         .arg(idJson, QString::fromUtf8(QJsonDocument(params).toJson(QJsonDocument::Compact))));
    }
    // The subscription id the relay gave `client` for `topic`; empty if none.
    QString SubscriptionOf(int client, const QString& topic) const
    {
        for (const auto& s : subscriptions)
            if (s.client == client && s.topic == topic)
                return s.id;
        return {};
    }
    // Drops a connection without a close handshake.
    void Drop(int client)
    {
        if (clients.at(client) != nullptr)
            clients.at(client)->abort();
    }

    // Delivers the last publication with `tag` on `topic` once more to the
    // clients subscribed to it but its sender, as a relay may; the number
    // of clients it went to.
    int DeliverAgain(const QString& topic, int tag)
    {
        const auto found = last.constFind({topic, tag});
        if (found == last.cend())
            return 0;
        int sent = 0;
        for (const Subscription& s : std::as_const(subscriptions))
            if (s.client != found->sender && s.topic == topic && clients.at(s.client)) {
                Deliver(s.client, QString::number(1700000000000000000LL + nextDelivery++), s.id, topic,
                        found->message, found->tag);
                ++sent;
            }
        return sent;
    }

private:
    bool Listen()
    {
        connect(&server, &QWebSocketServer::newConnection, this, &TestRelay::onNewConnection);
        if (!server.listen(QHostAddress::LocalHost, 0))
            return false;
        port_ = server.serverPort();
        return true;
    }

    struct Subscription {
        int client;
        QString id, topic;
    };
    QList<Subscription> subscriptions;
    // Publications no other client was subscribed to: delivered to the next
    // client that subscribes to their topic, as a relay keeps them.
    struct Kept {
        int sender;
        QString topic, message;
        int tag;
    };
    QList<Kept> kept;
    // The last publication on each topic with each tag.
    QHash<std::pair<QString, int>, Kept> last;

    // A publication: answered, then delivered to every other client
    // subscribed to its topic, or kept for the next one.
    void OnPublish(int client, const QJsonValue& id, const QString& topic, const QString& message, int tag)
    {
        last[{topic, tag}] = {client, topic, message, tag};
        if (client == holdPublishAnswersOf)
            held.append({client, id});
        else
            Answer(client, id, true);
        bool delivered = false;
        for (const Subscription& s : std::as_const(subscriptions))
            if (s.client != client && s.topic == topic && clients.at(s.client)) {
                Deliver(s.client, QString::number(1700000000000000000LL + nextDelivery++), s.id, s.topic, message,
                        tag);
                delivered = true;
            }
        if (!delivered)
            kept.append({client, topic, message, tag});
    }

    void DeliverKept(int client, const QString& topic, const QString& subscription)
    {
        for (qsizetype i = 0; i < kept.size();) {
            if (kept.at(i).topic == topic && kept.at(i).sender != client) {
                const Kept k = kept.takeAt(i);
                Deliver(client, QString::number(1700000000000000000LL + nextDelivery++), subscription, topic,
                        k.message, k.tag);
            } else {
                ++i;
            }
        }
    }
    QList<std::pair<int, QJsonValue>> held;
    int nextSubscription = 1;
    qint64 nextDelivery = 1;

    void onNewConnection()
    {
        while (QWebSocket* socket = server.nextPendingConnection()) {
            const int index = int(clients.size());
            clients.append(socket);
            requestUrls.append(socket->requestUrl());
            closeCodes.append(-1);
            openedAtMs.append(QDateTime::currentMSecsSinceEpoch());
            const std::optional<Refusal> refusal = RefusalOf(index);
            refused.append(refusal.has_value());
            socket->setParent(this);
            connect(socket, &QWebSocket::textMessageReceived, this,
                    [this, index](const QString& text) { onText(index, text); });
            connect(socket, &QWebSocket::disconnected, this, [this, index, socket] {
                closeCodes[index] = int(socket->closeCode());
                clients[index] = nullptr;
                subscriptions.removeIf([index](const Subscription& s) { return s.client == index; });
            });
            if (refusal == Refusal::TryAgainLater)
                socket->close(QWebSocketProtocol::CloseCode(1013), QStringLiteral("Try Again Later"));
        }
    }

    // How a new connection is refused; none for one that is taken.
    std::optional<Refusal> RefusalOf(int client)
    {
        if (!IsWallet(client))
            return std::nullopt;
        if (refuseEvery)
            return refuseEvery;
        if (refusals.isEmpty())
            return std::nullopt;
        return refusals.takeFirst();
    }

    void Answer(int client, const QJsonValue& id, const QJsonValue& result)
    {
        QJsonObject answer{{"id", id}, {"jsonrpc", "2.0"}, {"result", result}};
        Send(client, QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
    }

    void onBridgeFrame(int client, const QJsonObject& o, const QString& text)
    {
        const QString type = o.value("type").toString();
        const QString topic = o.value("topic").toString();
        if (type == "sub") {
            subscriptions.append({client, QString(), topic});
            for (qsizetype i = 0; i < kept.size();) {
                if (kept.at(i).topic == topic && kept.at(i).sender != client)
                    Send(client, kept.takeAt(i).message);
                else
                    ++i;
            }
        } else if (type == "pub") {
            bool delivered = false;
            for (const Subscription& s : std::as_const(subscriptions))
                if (s.client != client && s.topic == topic && clients.at(s.client)) {
                    Send(s.client, text);
                    delivered = true;
                }
            if (!delivered)
                kept.append({client, topic, text, 0});
        }
    }

    void onText(int client, const QString& text)
    {
        frames.append({client, true, text});
        if (refused.at(client)) {
            // A connection closed with 1013 has nothing more to drop.
            if (QWebSocket* socket = clients.at(client); socket && socket->state() == QAbstractSocket::ConnectedState)
                QMetaObject::invokeMethod(socket, &QWebSocket::abort, Qt::QueuedConnection);
            return;
        }
        const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
        if (bridge) {
            onBridgeFrame(client, o, text);
            return;
        }
        const QString method = o.value("method").toString();
        const QJsonObject params = o.value("params").toObject();
        if (method == "irn_subscribe") {
            if (answerSubscribeWithError) {
                const QJsonObject error{{"id", o.value("id")},
                                        {"jsonrpc", "2.0"},
                                        {"error", QJsonObject{{"code", -32000}, {"message", "refused"}}}};
                Send(client, QString::fromUtf8(QJsonDocument(error).toJson(QJsonDocument::Compact)));
                return;
            }
            const QString id = QStringLiteral("sub%1").arg(nextSubscription++);
            const QString topic = params.value("topic").toString();
            subscriptions.append({client, id, topic});
            Answer(client, o.value("id"), id);
            DeliverKept(client, topic, id);
        } else if (method == "irn_publish") {
            OnPublish(client, o.value("id"), params.value("topic").toString(), params.value("message").toString(),
                      params.value("tag").toInt());
        } else if (method == "wc_proposeSession") {
            // The sign client's proposal since 2.21.8: the relay subscribes
            // the proposer to the pairing's topic, where the answer comes,
            // and publishes the proposal there.
            const QString topic = params.value("pairingTopic").toString();
            if (SubscriptionOf(client, topic).isEmpty())
                subscriptions.append({client, QStringLiteral("sub%1").arg(nextSubscription++), topic});
            OnPublish(client, o.value("id"), topic, params.value("sessionProposal").toString(), 1100);
        } else if (method == "irn_batchSubscribe") {
            // The sign client's form after a reconnect: one id per topic.
            QJsonArray ids;
            for (const QJsonValue& topic : params.value("topics").toArray()) {
                const QString id = QStringLiteral("sub%1").arg(nextSubscription++);
                subscriptions.append({client, id, topic.toString()});
                ids.append(id);
            }
            Answer(client, o.value("id"), ids);
            for (const QJsonValue& topic : params.value("topics").toArray())
                DeliverKept(client, topic.toString(), SubscriptionOf(client, topic.toString()));
        } else if (method == "irn_batchFetchMessages") {
            // What is kept goes out as deliveries when a client subscribes.
            Answer(client, o.value("id"), QJsonObject{{"messages", QJsonArray()}, {"hasMore", false}});
        } else if (method == "irn_batchUnsubscribe") {
            for (const QJsonValue& s : params.value("subscriptions").toArray())
                subscriptions.removeIf([&](const Subscription& sub) {
                    return sub.client == client && sub.id == s.toObject().value("id").toString();
                });
            Answer(client, o.value("id"), true);
        } else if (method == "irn_unsubscribe") {
            subscriptions.removeIf([&](const Subscription& s) {
                return s.client == client && s.id == params.value("id").toString();
            });
            Answer(client, o.value("id"), true);
        }
    }

    QWebSocketServer server;
    quint16 port_ = 0;
};

// The site: peer/wc2_peer.py (or another script of peer/, such as the
// version 1 site wc1_peer.py) as a child process. Call() writes one command
// and waits for its answer; events (deliveries, frames, close) collect in
// Events.
class Peer {
public:
    bool Start(const QString& name = QStringLiteral("wc2_peer.py"))
    {
        process.setProgram(QStringLiteral("/usr/bin/python3"));
        // From the source tree, whatever folder the test was started in.
        const QString script = QStringLiteral(TS_SOURCE_DIR "/app/walletconnect/tests/peer/") + name;
        if (!QFileInfo::exists(script))
            return false;
        process.setArguments({script});
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start();
        return process.waitForStarted(90000);
    }
    ~Peer()
    {
        process.closeWriteChannel();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(5000);
    }

    QJsonObject Call(QJsonObject command)
    {
        const QString op = command.value("op").toString();
        process.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
        QJsonObject answer;
        const bool got = QTest::qWaitFor(
            [&] {
                Read();
                if (process.state() != QProcess::Running)
                    return true;
                for (int i = 0; i < answers.size(); ++i)
                    if (answers.at(i).value("op").toString() == op) {
                        answer = answers.takeAt(i);
                        return true;
                    }
                return false;
            },
            30000);
        if (!got)
            answer.insert("error", "no answer to " + op);
        return answer;
    }
    // Waits until `count` deliveries have arrived; all of them, in order.
    QList<QJsonObject> Deliveries(int count, int timeoutMs = 90000)
    {
        (void)QTest::qWaitFor(
            [&] {
                Read();
                return Delivered().size() >= count;
            },
            timeoutMs);
        return Delivered();
    }
    // Waits until `count` events named `event` have arrived; all of them,
    // in order.
    QList<QJsonObject> Await(const QString& event, int count, int timeoutMs = 90000)
    {
        (void)QTest::qWaitFor(
            [&] {
                Read();
                return Events(event).size() >= count;
            },
            timeoutMs);
        return Events(event);
    }
    QList<QJsonObject> Events(const QString& event) const
    {
        QList<QJsonObject> out;
        for (const QJsonObject& e : events)
            if (e.value("event").toString() == event)
                out.append(e);
        return out;
    }
    // The site's complaints (see peer/wc2_peer.py); taken, so each is
    // reported once.
    QStringList TakeErrors()
    {
        Read();
        QStringList out;
        for (qsizetype i = 0; i < events.size();) {
            if (events.at(i).value("event").toString() == "error")
                out.append(events.takeAt(i).value("error").toString());
            else
                ++i;
        }
        return out;
    }
    QList<QJsonObject> Delivered() const
    {
        QList<QJsonObject> out;
        for (const QJsonObject& e : events)
            if (e.value("event").toString() == "delivery")
                out.append(e);
        return out;
    }
    void Read()
    {
        process.waitForReadyRead(10);
        while (process.canReadLine()) {
            const QJsonObject o = QJsonDocument::fromJson(process.readLine()).object();
            (o.contains("event") ? events : answers).append(o);
        }
    }

    QList<QJsonObject> events;

private:
    QProcess process;
    QList<QJsonObject> answers;
};

// The relay and the site, and the trust they need: the local HTTPS server's
// per-run authority is added to the process's default TLS configuration
// (so the wallet and the Python site both trust the relay) and taken out
// again by Stop. Start in initTestCase, after the library's world has
// started; Stop in cleanupTestCase.
struct RelayWorld {
    TestRelay relay;
    Peer peer;
    RelayCertificates certificates;
    QSslConfiguration systemDefault;

    bool Start() { return Start(QString::fromStdString(LibraryEnvironment::server()->CaFile())); }
    // The same with another authority of testserver.py's layout (its
    // trusted leaf beside it), for a relay outside a library test.
    bool Start(const QString& ca)
    {
        systemDefault = QSslConfiguration::defaultConfiguration();
        QSslConfiguration tls = systemDefault;
        if (!tls.addCaCertificates(ca))
            return false;
        QSslConfiguration::setDefaultConfiguration(tls);
        certificates = RelayCertificates::FromCaFile(ca);
        return relay.Start(certificates.leaf, certificates.key) && peer.Start() &&
               !peer.Call({{"op", "connect"}, {"url", relay.Url()}, {"ca", ca}}).contains("error");
    }
    void Stop() { QSslConfiguration::setDefaultConfiguration(systemDefault); }

    // Version 2 settings that lead to this relay and to the local HTTPS
    // server as the attestation service.
    WalletConnect2::Settings Settings() const
    {
        WalletConnect2::Settings settings;
        settings.relayUrl = relay.Url();
        settings.verifyUrl = QString::fromStdString(LibraryEnvironment::server()->Url(""));
        return settings;
    }

    // The wallet's last connection that the relay took (the site's
    // connection has no query; a refused one is passed over).
    int WalletClient() const
    {
        for (qsizetype i = relay.requestUrls.size() - 1; i >= 0; --i)
            if (relay.requestUrls.at(i).hasQuery() && !relay.refused.at(i))
                return int(i);
        return -1;
    }

    // The site publishes a message on a topic whose key it holds.
    void Publish(const QString& topic, const QJsonObject& message, int tag)
    {
        peer.Call({{"op", "publish"}, {"topic", topic}, {"message", compact(message)}, {"tag", tag}});
    }
};

// A JSON-RPC request as the site writes it.
inline QJsonObject request(qint64 id, const QString& method, const QJsonValue& params)
{
    return QJsonObject{{"id", id}, {"jsonrpc", "2.0"}, {"method", method}, {"params", params}};
}

// Messages a bridge or relay sends: the size of a large real request, the
// most the wallet takes, and one byte more, in one frame or in the frames
// the sender's own library cuts. The columns: bytes, one frame, refused.
inline void OversizedMessageRows(quint64 limit)
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<bool>("oneFrame");
    QTest::addColumn<bool>("refused");
    QTest::newRow("large request, cut in frames") << (quint64(2) << 20) << false << false;
    QTest::newRow("the most, in one frame") << limit << true << false;
    QTest::newRow("one byte over, in one frame") << limit + 1 << true << true;
    QTest::newRow("one byte over, cut in frames") << limit + 1 << false << true;
}
// Sends `bytes` of text that is no JSON to a relay's client, in one frame
// or cut as its library cuts frames.
inline void SendOversized(QWebSocket* client, quint64 bytes, bool oneFrame)
{
    if (oneFrame)
        client->setOutgoingFrameSize(bytes);
    client->sendTextMessage(QString(qsizetype(bytes), QLatin1Char('x')));
}

}  // namespace apptest
