// Version 2 with the relay and the site peer: the pairing link's connection
// (token and query), the relay requests' exact texts, acknowledgements and
// deliveries that are refused, the proposal's answers, the approval with its
// settlement, the end (the wallet's and the site's, each delete on its own
// kind of topic, the close after the relay's answers), a drop mid-session,
// reconnections the relay refuses, and a new pairing while the old
// connection is still closing. The relay is a QWebSocketServer on 127.0.0.1
// whose certificate comes from the local HTTPS server's per-run authority,
// which only this test adds to the trusted ones.

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QUrlQuery>
#include <QtTest>

#include "app/models/tests/OwnSettingsMain.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/walletconnect/tests/WalletConnect2TestSupport.h"
#include "app/walletconnect/tests/WalletConnectTestSupport.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using apptest::Peer;
using apptest::TestRelay;
using apptest::TestWallet2;

using Params = QHash<QString, QString>;

namespace {

constexpr int kWait = 90000;

using apptest::compact;
using apptest::parsed;
using apptest::randomHex;
using apptest::request;

// Where the site's answer is when the relay drops the wallet: none given,
// given while the relay is away, taken by the relay but not acknowledged,
// or given while away and its time run out before a connection is taken.
enum class Answer { None, WhileAway, OnTheWire, TooLate };

}  // namespace

Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(TestRelay::Refusal)
Q_DECLARE_METATYPE(QList<TestRelay::Refusal>)

class TestWalletConnect2Session : public QObject {
    Q_OBJECT

    apptest::WalletConnectWorld world;
    apptest::RelayWorld site;
    TestRelay& relay = site.relay;
    Peer& peer = site.peer;

    // One pairing in progress.
    std::unique_ptr<TestWallet2> w;
    QString pairing;
    QString symKey;
    int proposalId = 0;
    QString sessionTopic;

    std::unique_ptr<TestWallet2> makeWallet()
    {
        auto made = std::make_unique<TestWallet2>(world.lib.get(), world.currencies.get(), world.wallets.get(),
                                                  world.parameters.get());
        made->setSettings(site.Settings());
        return made;
    }

    // A pairing link's connection, subscribed to its topic, with the peer
    // listening on it.
    bool pair()
    {
        w = makeWallet();
        pairing = randomHex(32);
        symKey = randomHex(32);
        const int clientsBefore = int(relay.clients.size());
        if (!w->startSession(pairing, {{"relay-protocol", "irn"}, {"symKey", symKey}}))
            return false;
        if (!QTest::qWaitFor([&] { return w->subscriptions.size() == 1 && relay.clients.size() > clientsBefore; },
                             kWait))
            return false;
        peer.Call({{"op", "key"}, {"topic", pairing}, {"key", symKey}});
        return peer.Call({{"op", "subscribe"}, {"topic", pairing}}).contains("subscription");
    }

    QJsonObject proposal(const QString& peerPublic)
    {
        return QJsonObject{
            {"relays", QJsonArray{QJsonObject{{"protocol", "irn"}}}},
            {"proposer",
             QJsonObject{{"publicKey", peerPublic},
                         {"metadata", QJsonObject{{"name", "Example Site"},
                                                  {"url", "unknown"},
                                                  {"description", "d"},
                                                  {"icons", QJsonArray{1, "https://site.example/a.png"}}}}}},
            {"requiredNamespaces",
             QJsonObject{{"eip155", QJsonObject{{"chains", QJsonArray{"eip155:1"}},
                                                {"methods", QJsonArray{"personal_sign"}},
                                                {"events", QJsonArray{"chainChanged"}}}}}},
        };
    }

    // Proposes, waits for the user's question and approves with the wallet
    // model's Ethereum addresses; the peer subscribes to the session topic.
    bool settle()
    {
        const QString peerPublic = peer.Call({{"op", "keypair"}}).value("public").toString();
        QSignalSpy asked(w.get(), &WalletConnectBase::sessionProposeRequest);
        proposalId = 1700000000000100 + QRandomGenerator::global()->bounded(1000);
        const int delivered = int(peer.Delivered().size());
        site.Publish(pairing, request(proposalId, "wc_sessionPropose", proposal(peerPublic)), 1100);
        if (!QTest::qWaitFor([&] { return asked.count() == 1; }, kWait))
            return false;
        auto required = asked.at(0).at(5).value<WalletConnectBase::NameSpaces>();
        required["eip155"].wallets[apptest::wallets::kEth] =
            world.wallets->AddressesOfType(apptest::wallets::kEth);
        w->nowMs = QDateTime::currentMSecsSinceEpoch();
        w->sessionProposeReply(proposalId, pairing, true, required, {});
        const QList<QJsonObject> answers = peer.Deliveries(delivered + 1);
        if (answers.size() <= delivered)
            return false;
        const QJsonObject reply = parsed(answers.last().value("message").toString());
        const QJsonObject agreed = peer.Call(
            {{"op", "agree"}, {"responder", reply.value("result").toObject().value("responderPublicKey").toString()}});
        sessionTopic = agreed.value("topic").toString();
        return peer.Call({{"op", "subscribe"}, {"topic", sessionTopic}}).contains("subscription") &&
               peer.Deliveries(delivered + 2).size() == delivered + 2;
    }

    QList<QJsonObject> walletFrames() const { return relay.From(site.WalletClient()); }

    // Once the wallet's connection has closed: waits until the site has
    // heard every publication the wallet made on the site's topics from its
    // frame `fromFrame` on, and returns those deliveries.
    QList<QJsonObject> siteHeard(int client, qsizetype fromFrame, int delivered)
    {
        int published = 0;
        for (const QJsonObject& o : relay.From(client).mid(fromFrame)) {
            const QString topic = o.value("params").toObject().value("topic").toString();
            if (o.value("method").toString() == "irn_publish" && (topic == pairing || topic == sessionTopic))
                ++published;
        }
        return peer.Deliveries(delivered + published).mid(delivered);
    }

    // Each delete only on its own kind of topic, once: "wc_sessionDelete"
    // (tag 1112) on the session topic, "wc_pairingDelete" (tag 1000) on the
    // pairing topic, as the relay saw the wallet publish them.
    void deletesOnTheirOwnTopics(int client, int sessionDeletes)
    {
        QCOMPARE(relay.PublishedTags(client, sessionTopic).count(1112), sessionDeletes);
        QCOMPARE(relay.PublishedTags(client, sessionTopic).count(1000), 0);
        QCOMPARE(relay.PublishedTags(client, pairing).count(1000), 1);
        QCOMPARE(relay.PublishedTags(client, pairing).count(1112), 0);
    }

private slots:
    void initTestCase()
    {
        world.Start();
        QVERIFY(site.Start());
    }

    void cleanupTestCase()
    {
        w.reset();
        site.Stop();
        world.Stop();
    }

    // The site's complaints fail the case that drew them.
    void cleanup()
    {
        w.reset();
        relay.ReleaseHeldAnswers();
        const QStringList complaints = peer.TakeErrors();
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join("; ")));
    }

    // EIP-1328's version 2 example and the pairing-URI form with "methods"
    // and "expiryTimestamp" connect; the query is exactly auth, then
    // projectId; the first connection subscribes the pairing topic alone.
    void pairingLinksConnect_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<Params>("params");
        QTest::newRow("EIP-1328")
            << "7f6e504bfad60b485450578e05678ed3e8e8c4751d3c6160be17160d63ec90f9"
            << Params{{"relay-protocol", "irn"},
                                       {"symKey", "587d5484ce2a2a6ee3ba1962fdd7e8588e06200c46823bd18fbd67def96ad303"},
                                       {"methods", "[wc_sessionPropose],[wc_authRequest,wc_authBatchRequest]"},
                                       {"expiryTimestamp", "1705934757"}};
        QTest::newRow("without methods")
            << "c9e6d30fb34afe70a15c14e9337ba8e4d5a35dd695c39b94884b0ee60c69d168"
            << Params{{"relay-protocol", "irn"},
                                       {"symKey", "7ff3e362f825ab868e20e767fe580d0311181632707e7c878cbeca0238d45b8b"}};
    }
    void pairingLinksConnect()
    {
        QFETCH(QString, topic);
        QFETCH(Params, params);
        w = makeWallet();
        QVERIFY(w->checkSessionParameters(topic, params));
        QSignalSpy states(w.get(), &WalletConnectBase::connectionStateChanged);
        const qsizetype before = relay.clients.size();
        QVERIFY(w->startSession(topic, params));
        QTRY_COMPARE_WITH_TIMEOUT(w->subscriptions.size(), 1, kWait);
        QCOMPARE(relay.clients.size(), before + 1);
        const QUrl url = relay.requestUrls.last();
        const QUrlQuery query(url);
        QCOMPARE(query.queryItems().size(), 2);
        QCOMPARE(query.queryItems().at(0).first, "auth");
        QCOMPARE(query.queryItems().at(1).first, "projectId");
        QCOMPARE(query.queryItems().at(1).second, "5b7e0c94da1f63e28c40b7a95d2e1c36");
        QCOMPARE(url.path(), "/");
        const QJsonObject verified = peer.Call({{"op", "verify"}, {"token", query.queryItems().at(0).second}});
        QVERIFY(verified.value("valid").toBool());
        QVERIFY(verified.value("claims").toString().contains("\"aud\":\"" + relay.Url() + "\""));
        const QList<QJsonObject> sent = walletFrames();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(compact(sent.at(0)), QStringLiteral("{\"id\":%1,\"jsonrpc\":\"2.0\",\"method\":\"irn_subscribe\","
                                                     "\"params\":{\"topic\":\"%2\"}}")
                                          .arg(sent.at(0).value("id").toInteger())
                                          .arg(topic));
        QCOMPARE(w->subscriptions.values(), QStringList{topic});
        QCOMPARE(states.at(0).at(0).value<TSInfo::WalletConnectStateE>(), TSInfo::WC_StartConnecting);
        QCOMPARE(states.at(1).at(0).value<TSInfo::WalletConnectStateE>(), TSInfo::WC_ConnectionHadshake);
    }

    void linksThatDoNotConnect_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QString>("key");
        QTest::newRow("IRN") << "IRN" << randomHex(32);
        QTest::newRow("waku") << "waku" << randomHex(32);
        QTest::newRow("no key") << "irn" << "";
        QTest::newRow("key without hex digits") << "irn" << "zz";
    }
    void linksThatDoNotConnect()
    {
        QFETCH(QString, protocol);
        QFETCH(QString, key);
        w = makeWallet();
        const Params params{{"relay-protocol", protocol}, {"symKey", key}};
        QVERIFY(!w->checkSessionParameters("abc", params));
        const qsizetype before = relay.clients.size();
        QVERIFY(!w->startSession("abc", params));
        QTest::qWait(200);
        QCOMPARE(relay.clients.size(), before);
    }

    // A relay whose certificate no trusted authority signed: no connection.
    void untrustedRelayIsRefused()
    {
        TestRelay untrusted;
        QVERIFY(untrusted.Start(site.certificates.untrustedLeaf, site.certificates.untrustedKey));
        w = makeWallet();
        auto settings = w->settings();
        settings.relayUrl = untrusted.Url();
        w->setSettings(settings);
        QSignalSpy states(w.get(), &WalletConnectBase::connectionStateChanged);
        QVERIFY(w->startSession(randomHex(32), {{"relay-protocol", "irn"}, {"symKey", randomHex(32)}}));
        QTRY_COMPARE_WITH_TIMEOUT(w->getConnectionState(), TSInfo::WC_Disconnected, kWait);
        QTest::qWait(300);
        QVERIFY(untrusted.frames.isEmpty());
        for (const auto& s : states)
            QVERIFY(s.at(0).value<TSInfo::WalletConnectStateE>() != TSInfo::WC_ConnectionHadshake);
    }

    // An authority trusted after the wallet was made (the end-to-end tests
    // trust their local services' authority in a running program) reaches
    // the relay: each connection takes the default configuration of its
    // start.
    void authorityTrustedLaterIsUsed()
    {
        const QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
        QSslConfiguration::setDefaultConfiguration(site.systemDefault);
        w = makeWallet();
        QSslConfiguration::setDefaultConfiguration(trusted);
        const qsizetype before = relay.clients.size();
        QVERIFY(w->startSession(randomHex(32), {{"relay-protocol", "irn"}, {"symKey", randomHex(32)}}));
        QTRY_COMPARE_WITH_TIMEOUT(w->subscriptions.size(), 1, kWait);
        QCOMPARE(relay.clients.size(), before + 1);
    }

    // Pings, the session's and the pairing's: acknowledged true, answered
    // true with tags 1115 and 1003; an unknown method: acknowledged false,
    // no answer.
    void pingAndUnknownMethod()
    {
        QVERIFY(pair());
        const int client = site.WalletClient();
        const int delivered = int(peer.Delivered().size());
        site.Publish(pairing, request(5, "wc_sessionPing", QJsonObject{}), 1114);
        const QList<QJsonObject> got = peer.Deliveries(delivered + 1);
        QCOMPARE(got.size(), delivered + 1);
        QCOMPARE(got.last().value("tag").toInt(), 1115);
        QCOMPARE(got.last().value("message").toString(), "{\"id\":5,\"jsonrpc\":\"2.0\",\"result\":true}");
        QTRY_COMPARE_WITH_TIMEOUT(relay.Acks(client).size(), 1, kWait);
        const QJsonObject ack = relay.Acks(client).at(0).json();
        QCOMPARE(relay.Acks(client).at(0).text,
                 QStringLiteral("{\"id\":%1,\"jsonrpc\":\"2.0\",\"result\":true}").arg(ack.value("id").toInteger()));
        // The publish request's exact text.
        const QJsonObject publishRequest = relay.Requests(client, "irn_publish").last();
        const QJsonObject params = publishRequest.value("params").toObject();
        QCOMPARE(QStringList(params.keys()), (QStringList{"message", "prompt", "tag", "topic", "ttl"}));
        QCOMPARE(params.value("prompt"), QJsonValue(false));
        QCOMPARE(params.value("ttl").toInt(), 300);
        QCOMPARE(params.value("topic").toString(), pairing);

        // The pairing's own ping, on the pairing topic.
        site.Publish(pairing, request(8, "wc_pairingPing", QJsonObject{}), 1002);
        const QList<QJsonObject> pong = peer.Deliveries(delivered + 2);
        QCOMPARE(pong.size(), delivered + 2);
        QCOMPARE(pong.last().value("tag").toInt(), 1003);
        QCOMPARE(pong.last().value("message").toString(), "{\"id\":8,\"jsonrpc\":\"2.0\",\"result\":true}");
        QTRY_COMPARE_WITH_TIMEOUT(relay.Acks(client).size(), 2, kWait);
        QCOMPARE(relay.Acks(client).at(1).json().value("result"), QJsonValue(true));

        site.Publish(pairing, request(6, "wc_sessionFly", QJsonObject{}), 1114);
        QTRY_COMPARE_WITH_TIMEOUT(relay.Acks(client).size(), 3, kWait);
        QCOMPARE(relay.Acks(client).at(2).json().value("result"), QJsonValue(false));
        QTest::qWait(200);
        QCOMPARE(peer.Delivered().size(), delivered + 2);
    }

    // A message larger than any request ends the session, with the reason,
    // instead of reconnecting to be handed it again; one up to the limit
    // leaves the connection as it was.
    void oversizedRelayMessage_data() { apptest::OversizedMessageRows(TestWallet2::kMaxIncomingMessage); }
    void oversizedRelayMessage()
    {
        QFETCH(quint64, bytes);
        QFETCH(bool, oneFrame);
        QFETCH(bool, refused);
        QVERIFY(pair());
        const int client = site.WalletClient();
        QSignalSpy errors(w.get(), &WalletConnectBase::sessionError);
        apptest::SendOversized(relay.clients.at(client), bytes, oneFrame);
        if (refused) {
            QTRY_COMPARE_WITH_TIMEOUT(relay.closeCodes.at(client), int(QWebSocketProtocol::CloseCodeTooMuchData),
                                      kWait);
            QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, kWait);
            QCOMPARE(errors.at(0).at(0).toString(),
                     "The site sent a message larger than any request, and the connection was closed.");
            QCOMPARE(w->getConnectionState(), TSInfo::WC_Disconnected);
            QVERIFY(!w->keepConnected);
            QVERIFY(w->topicKeys.isEmpty());
            return;
        }
        // Deliveries are taken in order: the ping's answer comes after the
        // large message was read.
        const int delivered = int(peer.Delivered().size());
        site.Publish(pairing, request(7, "wc_sessionPing", QJsonObject{}), 1114);
        QCOMPARE(peer.Deliveries(delivered + 1).size(), delivered + 1);
        QCOMPARE(relay.closeCodes.at(client), -1);
        QVERIFY(errors.isEmpty());
    }

    // Acknowledgements echo the relay's id: a string in quotes, 19 digits
    // exactly; deliveries for an unknown subscription or another topic, or
    // that do not open, get none.
    void acknowledgementsAndRefusedDeliveries()
    {
        QVERIFY(pair());
        const int client = site.WalletClient();
        const QString subscription = w->subscriptions.key(pairing);
        const QString ping = w->encryptedPayload(pairing, compact(request(9, "wc_sessionPing", QJsonObject{})));
        relay.Deliver(client, "\"relay-id-7\"", subscription, pairing, ping, 1114);
        relay.Deliver(client, "9223372036854775806", subscription, pairing, ping, 1114);
        QTRY_COMPARE_WITH_TIMEOUT(relay.Acks(client).size(), 2, kWait);
        QCOMPARE(relay.Acks(client).at(0).text, "{\"id\":\"relay-id-7\",\"jsonrpc\":\"2.0\",\"result\":true}");
        QCOMPARE(relay.Acks(client).at(1).text,
                 "{\"id\":9223372036854775806,\"jsonrpc\":\"2.0\",\"result\":true}");

        relay.Deliver(client, "1", "sub-unknown", pairing, ping, 1114);
        relay.Deliver(client, "2", subscription, "other-topic", ping, 1114);
        relay.Deliver(client, "3", subscription, pairing, ping.left(20), 1114);
        relay.Send(client, "{\"id\":4,\"jsonrpc\":\"2.0\",\"result\":true}");
        relay.Deliver(client, "5", subscription, pairing, ping, 1114);
        QTRY_COMPARE_WITH_TIMEOUT(relay.Acks(client).size(), 3, kWait);
        QCOMPARE(relay.Acks(client).at(2).json().value("id").toInteger(), 5);
    }

    // A relay that refuses the subscription: no subscription is recorded,
    // so nothing delivered for the topic is taken.
    void refusedSubscription()
    {
        relay.answerSubscribeWithError = true;
        w = makeWallet();
        const QString topic = randomHex(32);
        const QString key = randomHex(32);
        const qsizetype before = relay.clients.size();
        QVERIFY(w->startSession(topic, {{"relay-protocol", "irn"}, {"symKey", key}}));
        QTRY_COMPARE_WITH_TIMEOUT(relay.clients.size(), before + 1, kWait);
        const int client = site.WalletClient();
        QTRY_COMPARE_WITH_TIMEOUT(relay.Requests(client, "irn_subscribe").size(), 1, kWait);
        QTest::qWait(200);
        relay.answerSubscribeWithError = false;
        QVERIFY(w->subscriptions.isEmpty());
        const QString ping = w->encryptedPayload(topic, compact(request(1, "wc_sessionPing", QJsonObject{})));
        relay.Deliver(client, "77", "sub-any", topic, ping, 1114);
        QTest::qWait(200);
        QVERIFY(relay.Acks(client).isEmpty());
    }

    // The proposal's codes: the peer gets the error with "See error code"
    // under tag 1101, and the session ends.
    void refusedProposals_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");
        const QString unknown = "Connection request contains an unknown currency";
        const QString none = "Connection request names no currency this wallet holds";
        const QString malformed = "Connection request is malformed";
        QTest::newRow("relays empty") << "relays-empty" << 1005 << malformed;
        QTest::newRow("protocol IRN") << "relays-IRN" << 1005 << malformed;
        QTest::newRow("no metadata url") << "no-url" << 1005 << malformed;
        QTest::newRow("unknown required chain") << "unknown-chain" << 5100 << unknown;
        QTest::newRow("unknown required method")
            << "unknown-method" << 5101 << "Connection request asks for a method this wallet does not support";
        QTest::newRow("unknown required event")
            << "unknown-event" << 5102 << "Connection request asks for an event this wallet does not support";
        // Nothing the wallet could grant: a session without an account.
        QTest::newRow("only chains the wallet lacks") << "lacked-chains" << 5100 << none;
        QTest::newRow("required namespace without chains") << "no-chains" << 5100 << none;
    }
    void refusedProposals()
    {
        QFETCH(QString, change);
        QFETCH(int, code);
        QFETCH(QString, reason);
        QVERIFY(pair());
        const int client = site.WalletClient();
        QJsonObject params = proposal(peer.Call({{"op", "keypair"}}).value("public").toString());
        if (change == "relays-empty")
            params["relays"] = QJsonArray{};
        if (change == "relays-IRN")
            params["relays"] = QJsonArray{QJsonObject{{"protocol", "IRN"}}};
        if (change == "no-url") {
            QJsonObject proposer = params["proposer"].toObject();
            QJsonObject metadata = proposer["metadata"].toObject();
            metadata.remove("url");
            proposer["metadata"] = metadata;
            params["proposer"] = proposer;
        }
        if (change == "unknown-chain")
            params["requiredNamespaces"] = QJsonObject{{"eip155", QJsonObject{{"chains", QJsonArray{"eip155:999999"}}}}};
        if (change == "unknown-method" || change == "unknown-event")
            params["requiredNamespaces"] = QJsonObject{
                {"eip155", QJsonObject{{"chains", QJsonArray{"eip155:1"}},
                                       {change == "unknown-method" ? "methods" : "events",
                                        QJsonArray{"tessaro_unknown"}}}}};
        if (change == "lacked-chains") {
            params["requiredNamespaces"] = QJsonObject{};
            params["optionalNamespaces"] = QJsonObject{
                {"eip155", QJsonObject{{"chains", QJsonArray{"eip155:999999"}}, {"methods", QJsonArray{"personal_sign"}}}},
                {"cosmos", QJsonObject{{"chains", QJsonArray{"cosmos:cosmoshub-4"}},
                                       {"methods", QJsonArray{"cosmos_signDirect"}}}}};
        }
        if (change == "no-chains")
            params["requiredNamespaces"] = QJsonObject{{"eip155", QJsonObject{{"methods", QJsonArray{"personal_sign"}}}}};
        QSignalSpy errors(w.get(), &WalletConnectBase::sessionError);
        const int delivered = int(peer.Delivered().size());
        const qsizetype fromFrame = walletFrames().size();
        site.Publish(pairing, request(11, "wc_sessionPropose", params), 1100);
        // The answer, then the end's delete of the pairing, the only topic:
        // no session was settled, so none is deleted.
        QTRY_COMPARE_WITH_TIMEOUT(relay.closeCodes.at(client), 1000, kWait);
        const QList<QJsonObject> got = siteHeard(client, fromFrame, delivered);
        QCOMPARE(got.size(), 2);
        QCOMPARE(got.at(0).value("tag").toInt(), 1101);
        QCOMPARE(got.at(0).value("message").toString(),
                 QStringLiteral("{\"error\":{\"code\":%1,\"message\":\"See error code\"},\"id\":11,\"jsonrpc\":\"2.0\"}")
                     .arg(code));
        QCOMPARE(got.at(1).value("tag").toInt(), 1000);
        QCOMPARE(parsed(got.at(1).value("message").toString()).value("method").toString(), "wc_pairingDelete");
        QCOMPARE(peer.Events("pairing_deleted").last().value("topic").toString(), pairing);
        QCOMPARE(relay.Acks(client).first().json().value("result"), QJsonValue(false));
        QCOMPARE(errors.isEmpty() ? QString() : errors.last().at(0).toString(), reason);
    }

    // The proposal's expiryTimestamp (seconds): past it on arrival it is
    // refused (8000) and never shown; past it on screen it closes by itself;
    // approved after it (the clock moved on) it settles nothing. Each time
    // the user reads why, and the site is left no session.
    void expiredProposals_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("expired on arrival") << "arrival";
        QTest::newRow("expires on screen") << "screen";
        QTest::newRow("approved after its expiry") << "approval";
    }
    void expiredProposals()
    {
        QFETCH(QString, when);
        QVERIFY(pair());
        const int client = site.WalletClient();
        QSignalSpy asked(w.get(), &WalletConnectBase::sessionProposeRequest);
        QSignalSpy errors(w.get(), &WalletConnectBase::sessionError);
        QJsonObject params = proposal(peer.Call({{"op", "keypair"}}).value("public").toString());
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        params["expiryTimestamp"] = when == "arrival" ? now - 5 : when == "screen" ? now + 2 : now + 300;
        const int delivered = int(peer.Delivered().size());
        const qsizetype fromFrame = walletFrames().size();
        site.Publish(pairing, request(15, "wc_sessionPropose", params), 1100);
        if (when != "arrival") {
            QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, kWait);
            QCOMPARE(w->getConnectionState(), TSInfo::WC_ApproveConnecting);
        }
        if (when == "approval") {
            auto required = asked.at(0).at(5).value<WalletConnectBase::NameSpaces>();
            required["eip155"].wallets[apptest::wallets::kEth] =
                world.wallets->AddressesOfType(apptest::wallets::kEth);
            w->nowMs = (now + 301) * 1000;
            w->sessionProposeReply(15, pairing, true, required, {});
        }
        QTRY_COMPARE_WITH_TIMEOUT(relay.closeCodes.at(client), 1000, kWait);
        QCOMPARE(asked.count(), when == "arrival" ? 0 : 1);
        QVERIFY(!errors.isEmpty());
        QCOMPARE(errors.last().at(0).toString(), "The connection request has expired. Open a new link from the site.");
        const QList<int> tags = relay.PublishedTags(client, pairing);
        QCOMPARE(tags.count(1101), when == "arrival" ? 1 : 0);
        QVERIFY(w->sessionTopics.isEmpty());
        for (const QJsonObject& o : relay.Requests(client, "irn_publish"))
            QVERIFY2(o.value("params").toObject().value("tag").toInt() != 1102, "a session was settled");
        if (when == "arrival") {
            const QList<QJsonObject> got = siteHeard(client, fromFrame, delivered);
            QVERIFY(!got.isEmpty());
            QCOMPARE(parsed(got.at(0).value("message").toString()).value("error").toObject().value("code").toInt(),
                     8000);
        }
        // A late answer from the screen settles nothing either.
        w->sessionProposeReply(15, pairing, true, {}, {});
        QCOMPARE(relay.PublishedTags(client, pairing).count(1101), tags.count(1101));
    }

    void rejection()
    {
        QVERIFY(pair());
        QSignalSpy asked(w.get(), &WalletConnectBase::sessionProposeRequest);
        const int delivered = int(peer.Delivered().size());
        site.Publish(pairing,
                request(12, "wc_sessionPropose", proposal(peer.Call({{"op", "keypair"}}).value("public").toString())),
                1100);
        QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, kWait);
        QCOMPARE(asked.at(0).at(2).toString(), "Example Site");
        QCOMPARE(asked.at(0).at(4).toStringList(), QStringList{"https://site.example/a.png"});
        QCOMPARE(w->getConnectionState(), TSInfo::WC_ApproveConnecting);
        w->sessionProposeReply(12, pairing, false, {}, {});
        const QList<QJsonObject> got = peer.Deliveries(delivered + 1);
        QCOMPARE(got.size(), delivered + 1);
        QCOMPARE(got.last().value("tag").toInt(), 1101);
        QCOMPARE(got.last().value("message").toString(),
                 "{\"error\":{\"code\":5002,\"message\":\"User rejected methods.\"},\"id\":12,\"jsonrpc\":\"2.0\"}");
    }

    // A site key the agreement cannot use is answered with 7000.
    void unusableSiteKey()
    {
        QVERIFY(pair());
        QSignalSpy asked(w.get(), &WalletConnectBase::sessionProposeRequest);
        const int delivered = int(peer.Delivered().size());
        site.Publish(pairing, request(13, "wc_sessionPropose", proposal(QString(64, '0'))), 1100);
        QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, kWait);
        auto required = asked.at(0).at(5).value<WalletConnectBase::NameSpaces>();
        required["eip155"].wallets[apptest::wallets::kEth] = world.wallets->AddressesOfType(apptest::wallets::kEth);
        w->sessionProposeReply(13, pairing, true, required, {});
        const QList<QJsonObject> got = peer.Deliveries(delivered + 1);
        QCOMPARE(got.size(), delivered + 1);
        QCOMPARE(got.last().value("message").toString(),
                 "{\"error\":{\"code\":7000,\"message\":\"Key generation error.\"},\"id\":13,\"jsonrpc\":\"2.0\"}");
        QVERIFY(w->sessionTopics.isEmpty());
        QCOMPARE(w->getConnectionState(), TSInfo::WC_ApproveConnecting);
    }

    // Approved with no wallet ticked: the site hears its chains refused
    // (5001) and no session is settled.
    void approvalWithoutAnAccount()
    {
        QVERIFY(pair());
        QSignalSpy asked(w.get(), &WalletConnectBase::sessionProposeRequest);
        const int delivered = int(peer.Delivered().size());
        site.Publish(pairing,
                request(14, "wc_sessionPropose", proposal(peer.Call({{"op", "keypair"}}).value("public").toString())),
                1100);
        QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, kWait);
        const auto required = asked.at(0).at(5).value<WalletConnectBase::NameSpaces>();
        QVERIFY(required.contains("eip155"));
        const qsizetype framesBefore = walletFrames().size();
        w->sessionProposeReply(14, pairing, true, required, {});
        const QList<QJsonObject> got = peer.Deliveries(delivered + 1);
        QCOMPARE(got.size(), delivered + 1);
        QCOMPARE(got.last().value("tag").toInt(), 1101);
        QCOMPARE(got.last().value("message").toString(),
                 "{\"error\":{\"code\":5001,\"message\":\"User rejected chains.\"},\"id\":14,\"jsonrpc\":\"2.0\"}");
        for (const QJsonObject& frame : walletFrames().mid(framesBefore))
            QVERIFY2(frame.value("method").toString() != "irn_subscribe", "a session topic was subscribed");
        QVERIFY(w->sessionTopics.isEmpty());
        QCOMPARE(w->getConnectionState(), TSInfo::WC_ApproveConnecting);
    }

    // Approval: subscribe, 1101, 1102 in order; the settlement's content;
    // the settlement's answer.
    void approvalAndSettlement()
    {
        QVERIFY(pair());
        const int client = site.WalletClient();
        const qsizetype framesBefore = walletFrames().size();
        QVERIFY(settle());
        const QList<QJsonObject> sent = walletFrames().mid(framesBefore);
        QList<QJsonObject> requests;
        for (const QJsonObject& o : sent)
            if (o.contains("method"))
                requests.append(o);
        QCOMPARE(requests.size(), 3);
        QCOMPARE(requests.at(0).value("method").toString(), "irn_subscribe");
        QCOMPARE(requests.at(0).value("params").toObject().value("topic").toString(), sessionTopic);
        QCOMPARE(requests.at(1).value("params").toObject().value("tag").toInt(), 1101);
        QCOMPARE(requests.at(1).value("params").toObject().value("topic").toString(), pairing);
        QCOMPARE(requests.at(2).value("params").toObject().value("tag").toInt(), 1102);
        QCOMPARE(requests.at(2).value("params").toObject().value("topic").toString(), sessionTopic);

        const QList<QJsonObject> delivered = peer.Delivered();
        const QJsonObject reply = parsed(delivered.at(delivered.size() - 2).value("message").toString());
        const QJsonObject settleRequest = parsed(delivered.last().value("message").toString());
        QCOMPARE(settleRequest.value("method").toString(), "wc_sessionSettle");
        const QJsonObject params = settleRequest.value("params").toObject();
        QCOMPARE(params.value("expiry").toInteger(), w->nowMs / 1000 + 604800);
        QCOMPARE(params.value("controller").toObject().value("publicKey"),
                 reply.value("result").toObject().value("responderPublicKey"));
        QCOMPARE(params.value("relay").toObject().value("protocol").toString(), "irn");
        const QJsonObject eip155 = params.value("namespaces").toObject().value("eip155").toObject();
        QStringList expected;
        for (const QString& a : world.wallets->AddressesOfType(apptest::wallets::kEth))
            expected.append("eip155:1:0x" + a);
        QStringList accounts;
        for (const QJsonValue v : eip155.value("accounts").toArray())
            accounts.append(v.toString());
        accounts.sort();
        expected.sort();
        QCOMPARE(accounts, expected);
        QCOMPARE(eip155.value("methods").toArray(), QJsonArray{"personal_sign"});
        QCOMPARE(w->getConnectionState(), TSInfo::WC_Connected);

        // The site accepts the settlement: acknowledged true.
        const int acks = int(relay.Acks(client).size());
        site.Publish(sessionTopic, QJsonObject{{"id", settleRequest.value("id")}, {"jsonrpc", "2.0"}, {"result", true}},
                1103);
        QTRY_COMPARE_WITH_TIMEOUT(relay.Acks(client).size(), acks + 1, kWait);
        QCOMPARE(relay.Acks(client).last().json().value("result"), QJsonValue(true));
    }

    // The wallet's end: "wc_sessionDelete" on the session topic and
    // "wc_pairingDelete" on the pairing topic, each once and nowhere else,
    // then both unsubscribed, four different ids, and the close with 1000.
    // The site, strict as sites' client libraries are, hears its session
    // and its pairing end without complaint.
    void walletEndsTheSession()
    {
        QVERIFY(pair());
        QVERIFY(settle());
        const int client = site.WalletClient();
        const qsizetype beforeEnd = walletFrames().size();
        const int delivered = int(peer.Delivered().size());
        w->endSession();
        QTRY_COMPARE_WITH_TIMEOUT(relay.closeCodes.at(client), 1000, kWait);
        const QList<QJsonObject> endFrames = walletFrames().mid(beforeEnd);
        QStringList methods;
        QSet<qint64> ids;
        for (const QJsonObject& o : endFrames) {
            methods.append(o.value("method").toString());
            ids.insert(o.value("id").toInteger());
        }
        QCOMPARE(methods, (QStringList{"irn_publish", "irn_publish", "irn_unsubscribe", "irn_unsubscribe"}));
        QCOMPARE(ids.size(), 4);
        deletesOnTheirOwnTopics(client, 1);
        QTRY_COMPARE_WITH_TIMEOUT(w->getConnectionState(), TSInfo::WC_Disconnected, kWait);
        QVERIFY(w->confirmedWallets.isEmpty());
        QVERIFY(w->topicKeys.isEmpty());

        // The session's end reaches the site first.
        const QList<QJsonObject> heard = siteHeard(client, beforeEnd, delivered);
        QCOMPARE(heard.size(), 2);
        QCOMPARE(heard.at(0).value("topic").toString(), sessionTopic);
        QCOMPARE(parsed(heard.at(0).value("message").toString()).value("method").toString(), "wc_sessionDelete");
        QCOMPARE(parsed(heard.at(0).value("message").toString()).value("params").toObject(),
                 (QJsonObject{{"code", 6000}, {"message", "User disconnected"}}));
        QCOMPARE(peer.Events("session_deleted").last().value("topic").toString(), sessionTopic);
        QCOMPARE(peer.Events("pairing_deleted").last().value("topic").toString(), pairing);
        const QStringList complaints = peer.TakeErrors();
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join("; ")));
    }

    // The end's publications are answered by the relay before the socket
    // closes. The wait runs in the event loop (the relay on this thread
    // answers during it, while endSession has long returned), and a relay
    // that never answers is not waited for past a bound of a second or two.
    void closingWaitsForTheRelay_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("answered") << true;
        QTest::newRow("never answered") << false;
    }
    void closingWaitsForTheRelay()
    {
        QFETCH(bool, answered);
        QVERIFY(pair());
        QVERIFY(settle());
        const int client = site.WalletClient();
        relay.holdPublishAnswersOf = client;
        QElapsedTimer timer;
        timer.start();
        w->endSession();
        QTRY_COMPARE_WITH_TIMEOUT(relay.Requests(client, "irn_unsubscribe").size(), 2, kWait);
        if (answered) {
            QCOMPARE(relay.closeCodes.at(client), -1);
            QCOMPARE(relay.ReleaseHeldAnswers(), 2);
            QTRY_COMPARE_WITH_TIMEOUT(relay.closeCodes.at(client), 1000, kWait);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(relay.closeCodes.at(client), 1000, kWait);
            QVERIFY2(timer.elapsed() >= 1000, qPrintable(QString::number(timer.elapsed())));
        }
        QTRY_COMPARE_WITH_TIMEOUT(w->getConnectionState(), TSInfo::WC_Disconnected, kWait);
    }

    // The pairing topic (its key may have been seen in the QR code) carries
    // proposals only; a settled session's topic carries no proposal.
    void topicsCarryTheirOwnMethods()
    {
        QVERIFY(pair());
        QVERIFY(settle());
        const int client = site.WalletClient();
        const int acks = int(relay.Acks(client).size());
        QSignalSpy asked(w.get(), &WalletConnectBase::sessionProposeRequest);
        site.Publish(pairing, request(21, "wc_sessionDelete", QJsonObject{{"code", 6000}, {"message", "bye"}}), 1112);
        site.Publish(sessionTopic, request(22, "wc_sessionPropose", proposal(QString(64, '1'))), 1100);
        site.Publish(pairing, request(23, "wc_sessionRequest", QJsonObject{}), 1108);
        QTRY_COMPARE_WITH_TIMEOUT(relay.Acks(client).size(), acks + 3, kWait);
        for (int i = acks; i < acks + 3; ++i)
            QCOMPARE(relay.Acks(client).at(i).json().value("result"), QJsonValue(false));
        QCOMPARE(asked.count(), 0);
        QCOMPARE(w->getConnectionState(), TSInfo::WC_Connected);
        QCOMPARE(relay.closeCodes.at(client), -1);
    }

    // The site's own delete on the session topic ends the session: answered
    // first with 1113 (acknowledged true only when "code" is a number), and
    // never deleted a second time by the wallet, which only ends the
    // pairing; the site, whose session is gone, hears no delete of it.
    void siteDeletesTheSession_data()
    {
        QTest::addColumn<QJsonValue>("code");
        QTest::addColumn<bool>("acknowledged");
        QTest::newRow("code a number") << QJsonValue(6000) << true;
        QTest::newRow("code a text") << QJsonValue("6000") << false;
    }
    void siteDeletesTheSession()
    {
        QFETCH(QJsonValue, code);
        QFETCH(bool, acknowledged);
        QVERIFY(pair());
        QVERIFY(settle());
        const int client = site.WalletClient();
        const qsizetype fromFrame = walletFrames().size();
        const int delivered = int(peer.Delivered().size());
        site.Publish(sessionTopic, request(24, "wc_sessionDelete", QJsonObject{{"code", code}, {"message", "bye"}}),
                     1112);
        QTRY_COMPARE_WITH_TIMEOUT(relay.closeCodes.at(client), 1000, kWait);
        QCOMPARE(relay.Acks(client).last().json().value("result"), QJsonValue(acknowledged));
        deletesOnTheirOwnTopics(client, 0);
        const QList<QJsonObject> got = siteHeard(client, fromFrame, delivered);
        QCOMPARE(got.size(), 2);
        QCOMPARE(got.at(0).value("tag").toInt(), 1113);
        QCOMPARE(got.at(0).value("message").toString(), "{\"id\":24,\"jsonrpc\":\"2.0\",\"result\":true}");
        QCOMPARE(got.at(1).value("topic").toString(), pairing);
        QCOMPARE(got.at(1).value("tag").toInt(), 1000);
        const QStringList complaints = peer.TakeErrors();
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join("; ")));
    }

    // The session's own expiry, a week after the settlement or after the
    // site's last extension, ends it here too, told as a close is: the
    // site's client dropped it at that moment without a word, so no delete
    // of it goes and no extension is asked. A session the relay brings back
    // past its expiry (the computer slept) ends at once.
    void sessionExpires_data()
    {
        QTest::addColumn<qint64>("extendedAtS");
        QTest::addColumn<bool>("onReconnect");
        QTest::newRow("a week after the settlement") << qint64(-1) << false;
        QTest::newRow("a week after the site's extension") << qint64(6 * 86400) << false;
        QTest::newRow("back from the relay past its expiry") << qint64(-1) << true;
    }
    void sessionExpires()
    {
        QFETCH(qint64, extendedAtS);
        QFETCH(bool, onReconnect);
        QVERIFY(pair());
        QVERIFY(settle());
        const qint64 settledMs = w->nowMs;
        const int client = site.WalletClient();
        QSignalSpy errors(w.get(), &WalletConnectBase::sessionError);
        const auto expiryCheck = [&](qint64 afterS) {
            w->nowMs = settledMs + afterS * 1000;
            QMetaObject::invokeMethod(w.get(), "onSessionExpiryTimer");
        };
        qint64 endsAtS = 604800;
        if (extendedAtS >= 0) {
            w->nowMs = settledMs + extendedAtS * 1000;
            const int delivered = int(peer.Delivered().size());
            site.Publish(sessionTopic, request(41, "wc_sessionExtend", QJsonObject{}), 1106);
            const QList<QJsonObject> got = peer.Deliveries(delivered + 1);
            QCOMPARE(got.size(), delivered + 1);
            QCOMPARE(got.last().value("message").toString(), "{\"id\":41,\"jsonrpc\":\"2.0\",\"result\":true}");
            endsAtS = extendedAtS + 604800;
            expiryCheck(604801);
        }
        expiryCheck(endsAtS - 60);
        QCOMPARE(w->getConnectionState(), TSInfo::WC_Connected);
        QCOMPARE(errors.count(), 0);

        int ended = client;
        if (onReconnect) {
            w->nowMs = settledMs + (endsAtS + 1) * 1000;
            relay.Drop(client);
            QTRY_VERIFY_WITH_TIMEOUT(site.WalletClient() > client, kWait);
            ended = site.WalletClient();
        } else {
            expiryCheck(endsAtS + 1);
        }
        QTRY_COMPARE_WITH_TIMEOUT(relay.closeCodes.at(ended), 1000, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(w->getConnectionState(), TSInfo::WC_Disconnected, kWait);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(),
                 "The session with the site has expired. Open a new link from the site to connect again.");
        QCOMPARE(relay.PublishedTags(ended, sessionTopic).count(1112), 0);
        if (onReconnect)
            QCOMPARE(relay.Requests(ended, "irn_subscribe").size(), 0);
        w->nowMs = 0;
    }

    // The site refuses the settlement: the session ends unacknowledged.
    void refusedSettlement()
    {
        QVERIFY(pair());
        QVERIFY(settle());
        const int client = site.WalletClient();
        const int acks = int(relay.Acks(client).size());
        QSignalSpy errors(w.get(), &WalletConnectBase::sessionError);
        site.Publish(sessionTopic, QJsonObject{{"id", 1}, {"jsonrpc", "2.0"}, {"result", false}}, 1103);
        QTRY_COMPARE_WITH_TIMEOUT(relay.closeCodes.at(client), 1000, kWait);
        QCOMPARE(relay.Acks(client).size(), acks);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), "Remote server doesn't support proposed wallets");
    }

    // A drop mid-session: a new connection after a pause, with a new token
    // of the same identity, both topics subscribed again, keys kept.
    void dropMidSessionReconnects()
    {
        QVERIFY(pair());
        QVERIFY(settle());
        const int client = site.WalletClient();
        const QString firstToken = QUrlQuery(relay.requestUrls.at(client)).queryItemValue("auth");
        QElapsedTimer timer;
        timer.start();
        relay.Drop(client);
        QTRY_VERIFY_WITH_TIMEOUT(site.WalletClient() > client, kWait);
        QVERIFY(timer.elapsed() >= 900);
        const int again = site.WalletClient();
        QTRY_COMPARE_WITH_TIMEOUT(relay.Requests(again, "irn_subscribe").size(), 2, kWait);
        const auto subscribes = relay.Requests(again, "irn_subscribe");
        QSet<QString> topics{subscribes.at(0).value("params").toObject().value("topic").toString(),
                             subscribes.at(1).value("params").toObject().value("topic").toString()};
        QCOMPARE(topics, (QSet<QString>{pairing, sessionTopic}));
        QVERIFY(subscribes.at(1).value("id").toInteger() - subscribes.at(0).value("id").toInteger() >= 1000);

        const QString secondToken = QUrlQuery(relay.requestUrls.at(again)).queryItemValue("auth");
        QVERIFY(firstToken != secondToken);
        const auto claims = [&](const QString& token) {
            return parsed(peer.Call({{"op", "verify"}, {"token", token}}).value("claims").toString());
        };
        QCOMPARE(claims(firstToken).value("iss"), claims(secondToken).value("iss"));
        QVERIFY(claims(firstToken).value("sub") != claims(secondToken).value("sub"));
        QVERIFY(peer.Call({{"op", "verify"}, {"token", secondToken}}).value("valid").toBool());

        QTRY_COMPARE_WITH_TIMEOUT(w->subscriptions.size(), 2, kWait);
        const int delivered = int(peer.Delivered().size());
        site.Publish(sessionTopic, request(31, "wc_sessionPing", QJsonObject{}), 1114);
        const QList<QJsonObject> got = peer.Deliveries(delivered + 1);
        QCOMPARE(got.size(), delivered + 1);
        QCOMPARE(got.last().value("message").toString(), "{\"id\":31,\"jsonrpc\":\"2.0\",\"result\":true}");
    }

    // An answer given while the relay is away waits for it: published on
    // the connection that is back, unless its time ran out meanwhile, when
    // it is dropped and the user told that the site did not receive it.
    void answerWhileTheRelayIsAway_data()
    {
        QTest::addColumn<bool>("inTime");
        QTest::newRow("relay back in time") << true;
        QTest::newRow("relay back too late") << false;
    }
    void answerWhileTheRelayIsAway()
    {
        QFETCH(bool, inTime);
        QVERIFY(pair());
        QVERIFY(settle());
        const int client = site.WalletClient();
        QSignalSpy errors(w.get(), &WalletConnectBase::sessionError);
        relay.StopListening();
        relay.Drop(client);
        QTRY_COMPARE_WITH_TIMEOUT(w->getConnectionState(), TSInfo::WC_StartConnecting, kWait);
        const QByteArray signature(65, '\x11');
        w->signDataReply(41, sessionTopic, apptest::wallets::kEth, signature);
        if (!inTime)
            w->nowMs = QDateTime::currentMSecsSinceEpoch() + 301 * 1000;
        const int delivered = int(peer.Delivered().size());
        QVERIFY(relay.ListenAgain());
        QTRY_VERIFY_WITH_TIMEOUT(site.WalletClient() > client, kWait);
        const int again = site.WalletClient();
        QTRY_COMPARE_WITH_TIMEOUT(w->subscriptions.size(), 2, kWait);
        // A ping after it: its answer comes after any answer published first.
        site.Publish(sessionTopic, request(42, "wc_sessionPing", QJsonObject{}), 1114);
        const QList<QJsonObject> got = peer.Deliveries(delivered + (inTime ? 2 : 1));
        QStringList heard;
        for (const QJsonObject& o : got.mid(delivered))
            heard.append(o.value("message").toString());
        const QString answer = "{\"id\":41,\"jsonrpc\":\"2.0\",\"result\":\"0x" + QString(130, '1') + "\"}";
        const QString pong = "{\"id\":42,\"jsonrpc\":\"2.0\",\"result\":true}";
        QCOMPARE(heard, inTime ? QStringList({answer, pong}) : QStringList{pong});
        QCOMPARE(relay.PublishedTags(again, sessionTopic).count(1109), inTime ? 1 : 0);
        QCOMPARE(errors.isEmpty() ? QString() : errors.last().at(0).toString(),
                 inTime ? QString() : "The site did not receive the answer: the relay could not be reached in time.");
    }

    // Attempts that fail wait twice as long each time: 1 s after the drop,
    // then 2 s, so a relay back after 1.5 s is reached only at about 3 s.
    void reconnectionBacksOff()
    {
        QVERIFY(pair());
        const int client = site.WalletClient();
        QElapsedTimer timer;
        timer.start();
        relay.StopListening();
        relay.Drop(client);
        QTest::qWait(1500);
        QVERIFY(relay.ListenAgain());
        QTRY_VERIFY_WITH_TIMEOUT(site.WalletClient() > client, kWait);
        QVERIFY2(timer.elapsed() >= 2800, qPrintable(QString::number(timer.elapsed())));
        QTRY_COMPARE_WITH_TIMEOUT(w->subscriptions.values(), QStringList{pairing}, kWait);
    }

    // Reconnections the relay refuses, as one that restarts or sheds load
    // does: each socket sequence is a drop, the wallet's next connections
    // closed before anything on them is acknowledged, then one taken. The
    // connection taken subscribes every topic the wallet holds, whatever the
    // relay acknowledged last; an answer the relay has not acknowledged is
    // published on it once, byte for byte as first written (a relay names a
    // message by its SHA-256, and a site drops one it has heard), unless its
    // time ran out meanwhile, when the user is told; the site's next request
    // is heard, and the end deletes the session.
    void refusedReconnects_data()
    {
        using R = TestRelay::Refusal;
        QTest::addColumn<QList<R>>("refusals");
        QTest::addColumn<Answer>("answer");
        QTest::newRow("1013, no answer") << QList<R>{R::TryAgainLater} << Answer::None;
        QTest::newRow("dropped after the requests, answered while away")
            << QList<R>{R::DropAfterRequests} << Answer::WhileAway;
        QTest::newRow("1013, dropped, 1013, answered while away")
            << QList<R>{R::TryAgainLater, R::DropAfterRequests, R::TryAgainLater} << Answer::WhileAway;
        QTest::newRow("1013, answered on the wire, unacknowledged")
            << QList<R>{R::TryAgainLater} << Answer::OnTheWire;
        QTest::newRow("dropped after the requests, the answer's time runs out")
            << QList<R>{R::DropAfterRequests} << Answer::TooLate;
    }
    void refusedReconnects()
    {
        QFETCH(QList<TestRelay::Refusal>, refusals);
        QFETCH(Answer, answer);
        QVERIFY(pair());
        QVERIFY(settle());
        const int client = site.WalletClient();
        QSignalSpy errors(w.get(), &WalletConnectBase::sessionError);
        const int delivered = int(peer.Delivered().size());
        // The answers a connection carried, as the frames' texts.
        const auto answers = [&](int of) {
            QStringList texts;
            for (const TestRelay::Frame& f : std::as_const(relay.frames))
                if (f.client == of && f.fromClient && f.json().value("method").toString() == "irn_publish" &&
                    f.json().value("params").toObject().value("tag").toInt() == 1109)
                    texts.append(f.text);
            return texts;
        };
        const QByteArray signature(65, '\x11');
        if (answer == Answer::OnTheWire) {
            // The relay takes the answer and delivers it, but the connection
            // drops before its acknowledgement.
            relay.holdPublishAnswersOf = client;
            w->signDataReply(41, sessionTopic, apptest::wallets::kEth, signature);
            QTRY_COMPARE_WITH_TIMEOUT(answers(client).size(), 1, kWait);
            relay.refusals = refusals;
            relay.Drop(client);
        } else if (answer != Answer::None) {
            relay.StopListening();
            relay.Drop(client);
            QTRY_COMPARE_WITH_TIMEOUT(w->getConnectionState(), TSInfo::WC_StartConnecting, kWait);
            w->signDataReply(41, sessionTopic, apptest::wallets::kEth, signature);
            // A deadline is passed only once a refused connection has
            // carried the answer: until then every connection is refused.
            if (answer == Answer::TooLate)
                relay.refuseEvery = refusals.first();
            else
                relay.refusals = refusals;
            QVERIFY(relay.ListenAgain());
        } else {
            relay.refusals = refusals;
            relay.Drop(client);
        }
        const int first = int(relay.clients.size());
        if (answer == Answer::TooLate) {
            // The first refused connection had the answer written with its
            // subscriptions, the first of which the relay read.
            QTRY_VERIFY_WITH_TIMEOUT(relay.clients.size() > first && relay.closeCodes.at(first) != -1, kWait);
            w->nowMs = QDateTime::currentMSecsSinceEpoch() + 301 * 1000;
            relay.refuseEvery.reset();
        }
        QTRY_VERIFY_WITH_TIMEOUT(site.WalletClient() > client, kWait);
        const int again = site.WalletClient();
        if (answer != Answer::TooLate)
            QCOMPARE(again, first + int(refusals.size()));
        QVERIFY(again > first);
        for (int refusedClient = first; refusedClient < again; ++refusedClient)
            QVERIFY(relay.refused.at(refusedClient));

        // The answer goes once on the connection taken, as first written,
        // or the user hears that its time ran out.
        const bool published = answer == Answer::OnTheWire || answer == Answer::WhileAway;
        QTRY_COMPARE_WITH_TIMEOUT(answers(again).size(), published ? 1 : 0, kWait);
        if (answer == Answer::OnTheWire)
            QCOMPARE(answers(again).first(), answers(client).first());
        if (answer == Answer::WhileAway) {
            for (int refusedClient = first; refusedClient < again; ++refusedClient)
                for (const QString& text : answers(refusedClient))
                    QCOMPARE(text, answers(again).first());
        }
        const QString lost = "The site did not receive the answer: the relay could not be reached in time.";
        if (answer == Answer::TooLate)
            QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), kWait);
        QCOMPARE(errors.isEmpty() ? QString() : errors.last().at(0).toString(),
                 answer == Answer::TooLate ? lost : QString());

        const auto subscribed = [&] {
            QSet<QString> topics;
            for (const QJsonObject& o : relay.Requests(again, "irn_subscribe"))
                topics.insert(o.value("params").toObject().value("topic").toString());
            return topics;
        };
        QTRY_COMPARE_WITH_TIMEOUT(subscribed(), (QSet<QString>{pairing, sessionTopic}), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(w->subscriptions.size(), 2, kWait);

        // The site hears the answer, then its ping's answer.
        site.Publish(sessionTopic, request(42, "wc_sessionPing", QJsonObject{}), 1114);
        const QString answerText = "{\"id\":41,\"jsonrpc\":\"2.0\",\"result\":\"0x" + QString(130, '1') + "\"}";
        const QString pong = "{\"id\":42,\"jsonrpc\":\"2.0\",\"result\":true}";
        QStringList expected;
        if (published)
            expected.append(answerText);
        // This relay keeps no record of what it took: the copy it took
        // before the drop reaches this site too. The sign client, which
        // drops a message it has heard, reads it once (the walk shows it).
        if (answer == Answer::OnTheWire)
            expected.append(answerText);
        expected.append(pong);
        const QList<QJsonObject> got = peer.Deliveries(delivered + int(expected.size()));
        QStringList heard;
        for (const QJsonObject& o : got.mid(delivered))
            heard.append(o.value("message").toString());
        QCOMPARE(heard, expected);

        const int deleted = int(peer.Events("session_deleted").size());
        w->endSession();
        QTRY_COMPARE_WITH_TIMEOUT(relay.closeCodes.at(again), 1000, kWait);
        deletesOnTheirOwnTopics(again, 1);
        const QList<QJsonObject> ended = peer.Await("session_deleted", deleted + 1);
        QCOMPARE(ended.size(), deleted + 1);
        QCOMPARE(ended.last().value("topic").toString(), sessionTopic);
    }

    // Attempts the relay does not take wait twice as long each time,
    // whether it closes the socket with 1013 right after the handshake or
    // drops it once the wallet's requests came: 1 s after the drop, then
    // 2 s, then 4 s (each up to a fifth longer, at random), as attempts
    // refused before the upgrade wait.
    void refusedAttemptsBackOff_data()
    {
        using R = TestRelay::Refusal;
        QTest::addColumn<R>("refusal");
        QTest::newRow("closed with 1013") << R::TryAgainLater;
        QTest::newRow("dropped after the requests") << R::DropAfterRequests;
    }
    void refusedAttemptsBackOff()
    {
        QFETCH(TestRelay::Refusal, refusal);
        QVERIFY(pair());
        const int client = site.WalletClient();
        relay.refuseEvery = refusal;
        const qint64 droppedAt = QDateTime::currentMSecsSinceEpoch();
        relay.Drop(client);
        const auto attempts = [&] {
            QList<qint64> at{droppedAt};
            for (int c = client + 1; c < relay.clients.size(); ++c)
                if (relay.IsWallet(c))
                    at.append(relay.openedAtMs.at(c));
            return at;
        };
        QTRY_VERIFY_WITH_TIMEOUT(attempts().size() == 4, kWait);
        const QList<qint64> at = attempts();
        relay.refuseEvery.reset();
        w.reset();
        // A timer may fire a little early: a tenth of each wait is allowed.
        for (int i = 1; i < at.size(); ++i)
            QVERIFY2(at.at(i) - at.at(i - 1) >= 900 << (i - 1),
                     qPrintable(QStringLiteral("wait %1: %2 ms").arg(i).arg(at.at(i) - at.at(i - 1))));
    }

    // The user ends the session while the relay is away (not listening, or
    // closing each connection with 1013): the user reads "Disconnected" at
    // once and nothing else after it, the session's and the pairing's
    // deletes are held, and the relay is tried again for them alone,
    // nothing subscribed; the site hears the delete once the relay takes
    // the wallet, and that connection closes. Past two minutes the wallet
    // gives up, telling the user that the site was not told, and a later
    // pairing carries nothing of the old end.
    void endWhileTheRelayIsAway_data()
    {
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("inTime");
        QTest::newRow("not listening, back in time") << false << true;
        QTest::newRow("closing with 1013, back in time") << true << true;
        QTest::newRow("closing with 1013, back too late") << true << false;
    }
    void endWhileTheRelayIsAway()
    {
        QFETCH(bool, closes);
        QFETCH(bool, inTime);
        QVERIFY(pair());
        QVERIFY(settle());
        const int client = site.WalletClient();
        QSignalSpy errors(w.get(), &WalletConnectBase::sessionError);
        if (closes)
            relay.refuseEvery = TestRelay::Refusal::TryAgainLater;
        else
            relay.StopListening();
        relay.Drop(client);
        QTRY_COMPARE_WITH_TIMEOUT(w->getConnectionState(), TSInfo::WC_StartConnecting, kWait);
        if (closes)
            QTRY_VERIFY_WITH_TIMEOUT(relay.clients.size() > client + 1 && relay.refused.last(), kWait);
        const int deleted = int(peer.Events("session_deleted").size());
        QSignalSpy states(w.get(), &WalletConnectBase::connectionStateChanged);
        w->endSession();
        QCOMPARE(w->getConnectionState(), TSInfo::WC_Disconnected);
        const int refusedBefore = int(relay.clients.size());
        if (closes)
            // One more attempt is refused after the end.
            QTRY_VERIFY_WITH_TIMEOUT(relay.clients.size() > refusedBefore, kWait);
        const QString notTold = "The site was not told that the session ended: the relay could not be reached. "
                                "End the session on the site too.";
        if (!inTime) {
            w->nowMs = w->currentMs() + 121 * 1000;
            QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), kWait);
            QCOMPARE(errors.last().at(0).toString(), notTold);
        }
        const int firstBack = int(relay.clients.size());
        relay.refuseEvery.reset();
        if (!closes)
            QVERIFY(relay.ListenAgain());
        if (!inTime) {
            // A new pairing's connection carries nothing of the old end.
            QVERIFY(w->startSession(randomHex(32), {{"relay-protocol", "irn"}, {"symKey", randomHex(32)}}));
            QTRY_COMPARE_WITH_TIMEOUT(w->subscriptions.size(), 1, kWait);
            QCOMPARE(relay.PublishedTags(site.WalletClient(), sessionTopic), QList<int>{});
            QCOMPARE(relay.PublishedTags(site.WalletClient(), pairing), QList<int>{});
            QCOMPARE(peer.Events("session_deleted").size(), deleted);
            return;
        }
        const QList<QJsonObject> ended = peer.Await("session_deleted", deleted + 1);
        QCOMPARE(ended.size(), deleted + 1);
        QCOMPARE(ended.last().value("topic").toString(), sessionTopic);
        const int again = site.WalletClient();
        QVERIFY(again >= firstBack);
        QTRY_COMPARE_WITH_TIMEOUT(relay.closeCodes.at(again), 1000, kWait);
        deletesOnTheirOwnTopics(again, 1);
        QCOMPARE(relay.Requests(again, "irn_subscribe").size(), 0);
        for (const auto& state : std::as_const(states))
            QCOMPARE(state.at(0).value<TSInfo::WalletConnectStateE>(), TSInfo::WC_Disconnected);
        QCOMPARE(w->getConnectionState(), TSInfo::WC_Disconnected);
        QVERIFY(errors.isEmpty());
    }

    // A second site's link that the user declines while a session runs:
    // its proposal, whether the relay kept it from before or it comes
    // after, is answered on that pairing with the user's refusal (5000)
    // and shown to no one, the pairing is left, and the running session
    // goes on.
    void declinedSecondPairing_data()
    {
        QTest::addColumn<bool>("proposedFirst");
        QTest::newRow("proposal kept by the relay") << true;
        QTest::newRow("proposal after the decline") << false;
    }
    void declinedSecondPairing()
    {
        QFETCH(bool, proposedFirst);
        QVERIFY(pair());
        QVERIFY(settle());
        const int client = site.WalletClient();
        const QString second = randomHex(32);
        const QString secondKey = randomHex(32);
        peer.Call({{"op", "key"}, {"topic", second}, {"key", secondKey}});
        QVERIFY(peer.Call({{"op", "subscribe"}, {"topic", second}}).contains("subscription"));
        const QString peerPublic = peer.Call({{"op", "keypair"}}).value("public").toString();
        QSignalSpy asked(w.get(), &WalletConnectBase::sessionProposeRequest);
        const int delivered = int(peer.Delivered().size());
        const auto propose = [&] {
            site.Publish(second, request(1700000000000777, "wc_sessionPropose", proposal(peerPublic)), 1100);
        };
        if (proposedFirst)
            propose();
        QVERIFY(w->declinePairing(second, {{"relay-protocol", "irn"}, {"symKey", secondKey}}));
        if (!proposedFirst) {
            QTRY_VERIFY_WITH_TIMEOUT(w->subscriptions.values().contains(second), kWait);
            propose();
        }
        const QList<QJsonObject> got = peer.Deliveries(delivered + 1);
        QCOMPARE(got.size(), delivered + 1);
        QCOMPARE(got.last().value("topic").toString(), second);
        QCOMPARE(got.last().value("tag").toInt(), 1101);
        QCOMPARE(parsed(got.last().value("message").toString()),
                 (QJsonObject{{"id", qint64(1700000000000777)},
                              {"jsonrpc", "2.0"},
                              {"error", QJsonObject{{"code", 5000}, {"message", "User rejected."}}}}));
        QTRY_COMPARE_WITH_TIMEOUT(relay.Requests(client, "irn_unsubscribe").size(), 1, kWait);
        QCOMPARE(relay.Requests(client, "irn_unsubscribe").first().value("params").toObject().value("topic").toString(),
                 second);
        QVERIFY(!w->topicKeys.contains(second));
        QVERIFY(!w->subscriptions.values().contains(second));
        QCOMPARE(asked.count(), 0);
        QCOMPARE(w->getConnectionState(), TSInfo::WC_Connected);
        // The running session goes on.
        site.Publish(sessionTopic, request(51, "wc_sessionPing", QJsonObject{}), 1114);
        const QList<QJsonObject> pong = peer.Deliveries(delivered + 2);
        QCOMPARE(pong.size(), delivered + 2);
        QCOMPARE(pong.last().value("message").toString(), "{\"id\":51,\"jsonrpc\":\"2.0\",\"result\":true}");
        // The running pairing's own link is no second site's.
        QVERIFY(!w->declinePairing(pairing, {{"relay-protocol", "irn"}, {"symKey", symKey}}));
    }

    // A new pairing while connected, with or without a settled session:
    // the old connection's disconnection, however late, leaves the new
    // pairing's key and subscription alone, and the relay's last answers on
    // the old connection never report the new pairing as connected.
    void newPairingWhileConnected_data()
    {
        QTest::addColumn<bool>("settled");
        QTest::newRow("pairing only") << false;
        QTest::newRow("settled session") << true;
    }
    void newPairingWhileConnected()
    {
        QFETCH(bool, settled);
        QVERIFY(pair());
        if (settled)
            QVERIFY(settle());
        const int oldClient = site.WalletClient();
        const QString second = randomHex(32);
        const QString secondKey = randomHex(32);
        QSignalSpy states(w.get(), &WalletConnectBase::connectionStateChanged);
        QVERIFY(w->startSession(second, {{"relay-protocol", "irn"}, {"symKey", secondKey}}));
        QTRY_COMPARE_WITH_TIMEOUT(relay.closeCodes.at(oldClient), 1000, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(site.WalletClient() > oldClient, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(w->subscriptions.values(), QStringList{second}, kWait);
        QTest::qWait(300);
        QCOMPARE(w->topicKeys.value(second).symKey, QByteArray::fromHex(secondKey.toLatin1()));
        QCOMPARE(w->getConnectionState(), TSInfo::WC_ConnectionHadshake);
        for (const auto& s : std::as_const(states))
            QVERIFY(s.at(0).value<TSInfo::WalletConnectStateE>() != TSInfo::WC_Connected);
        // The site of the new link is heard.
        peer.Call({{"op", "key"}, {"topic", second}, {"key", secondKey}});
        peer.Call({{"op", "subscribe"}, {"topic", second}});
        const int delivered = int(peer.Delivered().size());
        site.Publish(second, request(41, "wc_sessionPing", QJsonObject{}), 1114);
        QCOMPARE(peer.Deliveries(delivered + 1).size(), delivered + 1);
    }
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestWalletConnect2Session>(argc, argv);
}

#include "tst_walletconnect2_session.moc"
