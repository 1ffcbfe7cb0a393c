// Version 1 with the bridge and the site peer: the pairing link, the
// connection and its subscriptions, the payloads (opened both ways by the
// site's own AES-256-CBC and HMAC-SHA256 of python3-cryptography), frames
// that are answered, refused or ignored, the session request and the
// approval, updates, the replies to requests and the end. The bridge is the
// test relay in its bridge mode, on 127.0.0.1 with a certificate of the local
// HTTPS server's per-run authority, which only this test trusts.

#include <QJsonArray>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>
#include <QtTest>

#include "app/models/tests/OwnSettingsMain.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/walletconnect/WalletConnect1.h"
#include "app/walletconnect/tests/WalletConnect2TestSupport.h"
#include "app/walletconnect/tests/WalletConnectTestSupport.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using apptest::Peer;
using apptest::RequestSpies;
using apptest::TestRelay;

using Params = QHash<QString, QString>;

namespace {

constexpr int kWait = 90000;
constexpr qint64 kFirstId = 1700000000000000;
// The site connects to the bridge before any wallet.
constexpr int kSiteClient = 0;

using apptest::compact;
using apptest::parsed;
using apptest::randomHex;

class TestWallet1 : public WalletConnect1 {
public:
    using WalletConnect1::WalletConnect1;
    using WalletConnect1::confirmedWallets;
    using WalletConnect1::decryptedPayload;
    using WalletConnect1::encryptedPayload;
    using WalletConnect1::key;
    using WalletConnect1::kMaxIncomingMessage;
    using WalletConnect1::lastRequestId;
    using WalletConnect1::makeMessage;
};

QString uuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QJsonObject rpc(qint64 id, const QString& method, const QJsonValue& params)
{
    return QJsonObject{{"id", id}, {"jsonrpc", "2.0"}, {"method", method}, {"params", params}};
}

QJsonObject errorReply(const QJsonValue& id, const QString& message)
{
    return QJsonObject{{"id", id},
                       {"jsonrpc", "2.0"},
                       {"error", QJsonObject{{"code", -32000}, {"message", message}}}};
}

}  // namespace

class TestWalletConnect1 : public QObject {
    Q_OBJECT

    apptest::WalletConnectWorld world;
    TestRelay relay;
    Peer peer;
    apptest::RelayCertificates certificates;
    QSslConfiguration systemDefault;
    QString ca;

    // One pairing in progress.
    std::unique_ptr<TestWallet1> w;
    int client = -1;
    QString pairing;
    QString sessionKey;
    QString peerId;
    qint64 requestId = 0;
    std::unique_ptr<QSignalSpy> asked;

    std::unique_ptr<TestWallet1> makeWallet()
    {
        return std::make_unique<TestWallet1>(world.lib.get(), world.currencies.get(), world.wallets.get(),
                                             world.parameters.get());
    }

    // The relay's address as a link names a bridge: https, percent-encoded.
    QString linkBridge(const TestRelay& bridge) const
    {
        QString url = bridge.Url();
        url.replace("wss://", "https://").replace("ws://", "http://");
        return QString::fromLatin1(QUrl::toPercentEncoding(url));
    }

    QList<QJsonObject> walletFrames() const { return relay.From(client); }

    // Waits for the wallet's frame number `index` (from 0) on the bridge.
    QJsonObject walletFrame(int index)
    {
        if (!QTest::qWaitFor([&] { return walletFrames().size() > index; }, kWait))
            return {};
        return walletFrames().at(index);
    }

    // The JSON-RPC message a "pub" frame of the wallet carries, opened by the
    // site's own code.
    QJsonObject opened(const QJsonObject& frame)
    {
        const QJsonObject answer = peer.Call({{"op", "open"}, {"payload", parsed(frame.value("payload").toString())}});
        return parsed(answer.value("message").toString());
    }

    // A connection for a fresh link, subscribed; the site knows the key.
    bool pair()
    {
        w = makeWallet();
        pairing = uuid();
        sessionKey = randomHex(32);
        client = int(relay.clients.size());
        if (!w->startSession(pairing, {{"bridge", linkBridge(relay)}, {"key", sessionKey}}))
            return false;
        if (!QTest::qWaitFor([&] { return walletFrames().size() >= 2; }, kWait))
            return false;
        return !peer.Call({{"op", "key"}, {"key", sessionKey}}).contains("error");
    }

    QJsonObject sessionRequest(qint64 id)
    {
        return rpc(id, "wc_sessionRequest",
                   QJsonArray{QJsonObject{{"peerId", peerId},
                                          {"peerMeta", QJsonObject{{"url", "https://dapp.example"},
                                                                   {"name", "Example dApp"},
                                                                   {"description", "d"},
                                                                   {"icons", QJsonArray{"https://dapp.example/i"}}}},
                                          {"chainId", QJsonValue::Null}}});
    }

    // The site listens on its own id and asks for a session on the pairing
    // topic; the wallet shows the proposal.
    bool propose()
    {
        peerId = uuid();
        site({{"op", "sub"}, {"topic", peerId}});
        asked = std::make_unique<QSignalSpy>(w.get(), &WalletConnectBase::sessionProposeRequest);
        requestId = kFirstId + QRandomGenerator::global()->bounded(1000);
        const int from = int(walletFrames().size());
        site({{"op", "publish"}, {"topic", pairing}, {"message", compact(sessionRequest(requestId))}});
        // The proposal, and the request's acknowledgement on the bridge.
        return QTest::qWaitFor([&] { return asked->count() == 1 && walletFrames().size() > from; }, kWait);
    }

    WalletConnectBase::NameSpaces offered() const
    {
        return asked->at(0).at(6).value<WalletConnectBase::NameSpaces>();
    }

    // The user's answer; the frame the site gets for it.
    QJsonObject answer(bool confirmed, const WalletConnectBase::NameSpaces& optional)
    {
        const int before = int(peer.Events("frame").size());
        w->sessionProposeReply(requestId, peerId, confirmed, {}, optional);
        const QList<QJsonObject> got = peer.Await("frame", before + 1);
        return got.size() > before ? got.last() : QJsonObject();
    }

    // An approved session with the wallet model's Ethereum addresses.
    bool approve()
    {
        if (!pair() || !propose())
            return false;
        WalletConnectBase::NameSpaces optional = offered();
        optional["WC1"].wallets[apptest::wallets::kEth] = world.wallets->AddressesOfType(apptest::wallets::kEth);
        const QJsonObject got = answer(true, optional);
        return parsed(got.value("message").toString()).value("result").toObject().value("approved").toBool();
    }

    // A frame the site sends through the bridge (sub, publish, frame).
    int siteFramesSent = 0;
    QJsonObject site(const QJsonObject& command)
    {
        ++siteFramesSent;
        return peer.Call(command);
    }

    // A frame from the bridge itself to the wallet.
    void bridgeSends(const QString& topic, const QString& type)
    {
        relay.Send(client, compact(QJsonObject{{"topic", topic}, {"type", type}, {"payload", ""}}));
    }

    // An "ack" frame from the bridge to the wallet; once its answer is
    // on the bridge, everything the wallet did with earlier frames is too.
    // The wallet's frames sent before that answer.
    QList<QJsonObject> framesBeforeSentinel(int from)
    {
        // The bridge passes the site's frames on as they come: the sentinel
        // follows them once they have all come.
        if (!QTest::qWaitFor([&] { return relay.From(kSiteClient).size() >= siteFramesSent; }, kWait))
            return {QJsonObject{{"missing", "site frames"}}};
        // On the session's topic, where nothing under test is acknowledged.
        const QString sentinelTopic = w->getTopic();
        bridgeSends(sentinelTopic, "ack");
        const auto sentinelIndex = [&]() -> qsizetype {
            const QList<QJsonObject> sent = walletFrames();
            for (qsizetype i = from; i < sent.size(); ++i)
                if (sent.at(i).value("type").toString() == "ack" &&
                    sent.at(i).value("topic").toString() == sentinelTopic)
                    return i;
            return -1;
        };
        if (!QTest::qWaitFor([&] { return sentinelIndex() >= 0; }, kWait))
            return {QJsonObject{{"missing", "sentinel"}}};
        return walletFrames().mid(from, sentinelIndex() - from);
    }

private slots:
    void initTestCase()
    {
        world.Start();
        systemDefault = QSslConfiguration::defaultConfiguration();
        ca = QString::fromStdString(apptest::LibraryEnvironment::server()->CaFile());
        QSslConfiguration tls = systemDefault;
        QVERIFY(tls.addCaCertificates(ca));
        QSslConfiguration::setDefaultConfiguration(tls);
        certificates = apptest::RelayCertificates::FromCaFile(ca);
        relay.bridge = true;
        QVERIFY(relay.Start(certificates.leaf, certificates.key));
        QVERIFY(peer.Start("wc1_peer.py"));
        QVERIFY(!peer.Call({{"op", "connect"}, {"url", relay.Url()}, {"ca", ca}}).contains("error"));
        QTRY_COMPARE_WITH_TIMEOUT(relay.clients.size(), kSiteClient + 1, kWait);
    }

    void cleanupTestCase()
    {
        w.reset();
        QSslConfiguration::setDefaultConfiguration(systemDefault);
        world.Stop();
    }

    void cleanup()
    {
        asked.reset();
        w.reset();
    }

    // A frame larger than any request closes the connection, with the
    // reason; one up to the limit is read (and dropped: it is no JSON) with
    // the connection kept.
    void oversizedBridgeFrame_data() { apptest::OversizedMessageRows(TestWallet1::kMaxIncomingMessage); }
    void oversizedBridgeFrame()
    {
        QFETCH(quint64, bytes);
        QFETCH(bool, oneFrame);
        QFETCH(bool, refused);
        QVERIFY(pair());
        QSignalSpy errors(w.get(), &WalletConnectBase::sessionError);
        const int from = int(walletFrames().size());
        apptest::SendOversized(relay.clients.at(client), bytes, oneFrame);
        if (refused) {
            QTRY_COMPARE_WITH_TIMEOUT(relay.closeCodes.at(client), int(QWebSocketProtocol::CloseCodeTooMuchData),
                                      kWait);
            QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, kWait);
            QCOMPARE(errors.at(0).at(0).toString(),
                     "The site sent a message larger than any request, and the connection was closed.");
            QCOMPARE(w->getConnectionState(), TSInfo::WC_Disconnected);
            QVERIFY(w->key.isEmpty());
            return;
        }
        QCOMPARE(framesBeforeSentinel(from), QList<QJsonObject>{});
        QCOMPARE(relay.closeCodes.at(client), -1);
        QVERIFY(errors.isEmpty());
    }

    // The link's check: EIP-1328's version 1 example passes; the topic, the
    // bridge and a key of exactly 32 bytes are required (characters that
    // are not hexadecimal digits are skipped). A refused link opens nothing.
    void linkParameters_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<Params>("params");
        QTest::addColumn<bool>("ok");
        const QString eipKey = "41791102999c339c844880b23950704cc43aa840f3739e365323cda4dfa89e7a";
        const QString eipBridge = "https%3A%2F%2Fbridge.walletconnect.org";
        QTest::newRow("EIP-1328") << "8a5e5bdc-a0e4-4702-ba63-8f1a5655744f"
                                  << Params{{"bridge", eipBridge}, {"key", eipKey}} << true;
        QTest::newRow("key with separators")
            << "t" << Params{{"bridge", eipBridge}, {"key", "41:79:11:02:99:9c:33:9c:84:48:80:b2:39:50:70:4c:"
                                                            "c4:3a:a8:40:f3:73:9e:36:53:23:cd:a4:df:a8:9e:7a"}}
            << true;
        QTest::newRow("no topic") << "" << Params{{"bridge", eipBridge}, {"key", eipKey}} << false;
        QTest::newRow("no bridge") << "t" << Params{{"key", eipKey}} << false;
        QTest::newRow("empty bridge") << "t" << Params{{"bridge", ""}, {"key", eipKey}} << false;
        QTest::newRow("no key") << "t" << Params{{"bridge", eipBridge}} << false;
        QTest::newRow("key of 31 bytes") << "t" << Params{{"bridge", eipBridge}, {"key", eipKey.left(62)}} << false;
        QTest::newRow("key of 33 bytes") << "t" << Params{{"bridge", eipBridge}, {"key", eipKey + "00"}} << false;
    }
    void linkParameters()
    {
        QFETCH(QString, topic);
        QFETCH(Params, params);
        QFETCH(bool, ok);
        w = makeWallet();
        QCOMPARE(w->checkSessionParameters(topic, params), ok);
        if (ok)
            return;
        QSignalSpy states(w.get(), &WalletConnectBase::connectionStateChanged);
        params["bridge"] = params.contains("bridge") && !params.value("bridge").isEmpty() ? linkBridge(relay) : "";
        QVERIFY(!w->startSession(topic, params));
        QCOMPARE(states.count(), 0);
        QCOMPARE(w->getTopic(), QString());
        QCOMPARE(w->encryptedPayload("x"), QString());
    }

    // A bridge named "https://" (percent-encoded, as links carry it) is
    // opened as "wss://", one named "http://" as "ws://". Once connected
    // the wallet has an id of 8-4-4-4-12 lower-case hexadecimal digits and
    // subscribes to the pairing topic, then to that id; a new connection
    // makes a new id.
    void bridgeConnects_data()
    {
        QTest::addColumn<bool>("secure");
        QTest::newRow("https") << true;
        QTest::newRow("http") << false;
    }
    void bridgeConnects()
    {
        QFETCH(bool, secure);
        TestRelay plain(QWebSocketServer::NonSecureMode);
        plain.bridge = true;
        if (!secure)
            QVERIFY(plain.Start());
        TestRelay& bridge = secure ? relay : plain;
        QStringList ids;
        for (int round = 0; round < 2; ++round) {
            w = makeWallet();
            QSignalSpy states(w.get(), &WalletConnectBase::connectionStateChanged);
            const int index = int(bridge.clients.size());
            const QString topic = uuid();
            QVERIFY(w->startSession(topic, {{"bridge", linkBridge(bridge)}, {"key", randomHex(32)}}));
            QTRY_COMPARE_WITH_TIMEOUT(bridge.From(index).size(), 2, kWait);
            const QString id = w->getClientId();
            QVERIFY2(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
                         .match(id)
                         .hasMatch(),
                     qPrintable(id));
            ids.append(id);
            QCOMPARE(bridge.frames.at(bridge.frames.size() - 2).text,
                     "{\"topic\":\"" + topic + "\",\"type\":\"sub\",\"payload\":\"\"}");
            QCOMPARE(bridge.frames.last().text, "{\"topic\":\"" + id + "\",\"type\":\"sub\",\"payload\":\"\"}");
            QCOMPARE(states.count(), 2);
            QCOMPARE(states.at(0).at(0).value<TSInfo::WalletConnectStateE>(), TSInfo::WC_StartConnecting);
            QCOMPARE(states.at(1).at(0).value<TSInfo::WalletConnectStateE>(), TSInfo::WC_ConnectionHadshake);
        }
        QVERIFY(ids.at(0) != ids.at(1));
    }

    // What the wallet seals the site opens and the other way round; the
    // padding is PKCS#7 (32 bytes of text give 48 of ciphertext, the last
    // block all 0x10).
    void payloadsOpenBothWays_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cipherBytes");
        QTest::newRow("empty") << QString() << 16;
        QTest::newRow("15 bytes") << QString(15, 'a') << 16;
        QTest::newRow("16 bytes") << QString(16, 'b') << 32;
        QTest::newRow("32 bytes") << "{\"id\":1,\"jsonrpc\":\"2.0\",\"r\":123}" << 48;
        QTest::newRow("UTF-8") << QString::fromUtf8("{\"result\":\"\xc3\xa9\xe2\x9c\x93\"}") << 32;
        QTest::newRow("1000 bytes") << QString(1000, 'z') << 1008;
    }
    void payloadsOpenBothWays()
    {
        QFETCH(QString, text);
        QFETCH(int, cipherBytes);
        w = makeWallet();
        w->key = QByteArray::fromHex(randomHex(32).toLatin1());
        peer.Call({{"op", "key"}, {"key", QString::fromLatin1(w->key.toHex())}});

        const QJsonObject sealed = parsed(w->encryptedPayload(text));
        QCOMPARE(QStringList(sealed.keys()), (QStringList{"data", "hmac", "iv"}));
        QCOMPARE(QByteArray::fromHex(sealed.value("data").toString().toLatin1()).size(), cipherBytes);
        const QJsonObject siteOpened = peer.Call({{"op", "open"}, {"payload", sealed}});
        QCOMPARE(siteOpened.value("message").toString(), text);
        const QString padded = siteOpened.value("padded").toString();
        const int padding = 16 - text.toUtf8().size() % 16;
        QCOMPARE(padded.right(padding * 2), QString::fromLatin1(QByteArray(padding, char(padding)).toHex()));

        const QJsonObject siteSealed = peer.Call({{"op", "seal"}, {"message", text}}).value("payload").toObject();
        QCOMPARE(w->decryptedPayload(siteSealed.value("data").toString(), siteSealed.value("hmac").toString(),
                                     siteSealed.value("iv").toString()),
                 text);
    }

    // Every payload gets a fresh random vector: the first of a session is
    // not all zeros, two payloads of one text differ, and a link opened a
    // second time does not start over with the vectors it had.
    void payloadVectorsAreFresh()
    {
        QStringList vectors;
        QStringList ciphertexts;
        QString linkKey;
        for (int round = 0; round < 2; ++round) {
            QVERIFY(pair());
            if (round == 0)
                linkKey = sessionKey;
            w->key = QByteArray::fromHex(linkKey.toLatin1());
            for (int i = 0; i < 2; ++i) {
                const QJsonObject sealed = parsed(w->encryptedPayload("{\"id\":1}"));
                vectors.append(sealed.value("iv").toString());
                ciphertexts.append(sealed.value("data").toString());
            }
        }
        QVERIFY(!vectors.contains(QString(32, '0')));
        vectors.removeDuplicates();
        ciphertexts.removeDuplicates();
        QCOMPARE(vectors.size(), 4);
        QCOMPARE(ciphertexts.size(), 4);
    }

    // Payloads that fail the size or authentication checks are answered
    // with the error reply with id 0; one without its three members gets no
    // answer at all.
    void refusedPayloads_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("answered");
        QTest::newRow("hmac of 31 bytes") << "hmac31" << true;
        QTest::newRow("iv of 15 bytes") << "iv15" << true;
        QTest::newRow("data of 0 bytes") << "data0" << true;
        QTest::newRow("data of 17 bytes") << "data17" << true;
        QTest::newRow("MAC wrong in its first byte") << "macFirst" << true;
        QTest::newRow("MAC wrong in its last byte") << "macLast" << true;
        QTest::newRow("ciphertext changed") << "data" << true;
        QTest::newRow("vector changed") << "iv" << true;
        QTest::newRow("another key") << "key" << true;
        QTest::newRow("no iv member") << "noIv" << false;
    }
    void refusedPayloads()
    {
        QFETCH(QString, fault);
        QFETCH(bool, answered);
        QVERIFY(approve());
        const QJsonObject good =
            peer.Call({{"op", "seal"}, {"message", compact(rpc(kFirstId + 7, "personal_sign", QJsonArray{}))}})
                .value("payload")
                .toObject();
        QByteArray data = QByteArray::fromHex(good.value("data").toString().toLatin1());
        QByteArray mac = QByteArray::fromHex(good.value("hmac").toString().toLatin1());
        QByteArray iv = QByteArray::fromHex(good.value("iv").toString().toLatin1());
        if (fault == "hmac31")
            mac.chop(1);
        else if (fault == "iv15")
            iv.chop(1);
        else if (fault == "data0")
            data.clear();
        else if (fault == "data17")
            data.append('\0');
        else if (fault == "macFirst")
            mac[0] = char(mac.at(0) ^ 1);
        else if (fault == "macLast")
            mac[31] = char(mac.at(31) ^ 0x80);
        else if (fault == "data")
            data[3] = char(data.at(3) ^ 1);
        else if (fault == "iv")
            iv[15] = char(iv.at(15) ^ 1);
        QJsonObject payload{{"data", QString::fromLatin1(data.toHex())},
                            {"hmac", QString::fromLatin1(mac.toHex())},
                            {"iv", QString::fromLatin1(iv.toHex())}};
        if (fault == "noIv")
            payload.remove("iv");
        if (fault == "key") {
            peer.Call({{"op", "key"}, {"key", randomHex(32)}});
            const QString message = compact(rpc(kFirstId + 7, "personal_sign", QJsonArray{}));
            payload = peer.Call({{"op", "seal"}, {"message", message}}).value("payload").toObject();
            peer.Call({{"op", "key"}, {"key", sessionKey}});
        }
        RequestSpies spies(w.get());
        const int from = int(walletFrames().size());
        site({{"op", "frame"}, {"topic", w->getClientId()}, {"type", "pub"}, {"payload", compact(payload)}});
        const QList<QJsonObject> sent = framesBeforeSentinel(from);
        QCOMPARE(spies.total(), 0);
        if (!answered) {
            QCOMPARE(sent.size(), 0);
            return;
        }
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).value("topic").toString(), peerId);
        QCOMPARE(sent.at(0).value("type").toString(), "pub");
        QCOMPARE(opened(sent.at(0)), errorReply(0, "Failed or rejected request"));
    }

    // Frames by type and topic: "ack" is answered by "ack" on its topic,
    // "sub" and a JSON-RPC reply of the site by the error reply with id 0;
    // frames for another topic (the pairing topic too, once the session is
    // approved), text that is not JSON and frames that lack a member get
    // nothing. A request needs an approved session.
    void frames_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");  // "ack", "error0", "none"
        QTest::newRow("ack") << "ack" << "ack";
        QTest::newRow("sub") << "sub" << "error0";
        QTest::newRow("reply of the site") << "reply" << "error0";
        QTest::newRow("ack for another topic") << "ackOther" << "none";
        QTest::newRow("pub on the pairing topic") << "pubPairing" << "none";
        QTest::newRow("not JSON") << "text" << "none";
        QTest::newRow("array") << "array" << "none";
        QTest::newRow("no payload member") << "noPayload" << "none";
    }
    void frames()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        QVERIFY(approve());
        const QString id = w->getClientId();
        const int from = int(walletFrames().size());
        if (kind == "ack" || kind == "sub")
            bridgeSends(id, kind);
        else if (kind == "reply")
            site({{"op", "publish"},
                       {"topic", id},
                       {"message", compact(QJsonObject{{"id", kFirstId + 3}, {"jsonrpc", "2.0"}, {"result", true}})}});
        else if (kind == "ackOther")
            bridgeSends(uuid(), "ack");
        else if (kind == "pubPairing")
            site({{"op", "publish"}, {"topic", pairing}, {"message", compact(sessionRequest(kFirstId + 4))}});
        else if (kind == "text")
            relay.Send(client, "{\"topic\":");
        else if (kind == "array")
            relay.Send(client, "[{\"topic\":\"" + id + "\",\"type\":\"ack\",\"payload\":\"\"}]");
        else if (kind == "noPayload")
            relay.Send(client, "{\"topic\":\"" + id + "\",\"type\":\"ack\"}");

        const QList<QJsonObject> sent = framesBeforeSentinel(from);
        if (expected == "none") {
            QCOMPARE(sent.size(), 0);
        } else if (expected == "ack") {
            QCOMPARE(sent.size(), 1);
            QCOMPARE(compact(sent.at(0)), "{\"payload\":\"\",\"topic\":\"" + id + "\",\"type\":\"ack\"}");
        } else {
            QCOMPARE(sent.size(), 1);
            QCOMPARE(sent.at(0).value("topic").toString(), peerId);
            QCOMPARE(opened(sent.at(0)), errorReply(0, "Failed or rejected request"));
        }
    }

    // A request before any approval is refused under its own id.
    void requestBeforeApproval()
    {
        QVERIFY(pair());
        peerId = uuid();
        site({{"op", "sub"}, {"topic", pairing}});
        RequestSpies spies(w.get());
        const int from = int(walletFrames().size());
        const QJsonArray params{"0x4d657373616765", "0x" + apptest::walletconnect::kRefAddress};
        site({{"op", "publish"}, {"topic", pairing}, {"message", compact(rpc(kFirstId + 9, "personal_sign", params))}});
        const QJsonObject reply = walletFrame(from);
        QCOMPARE(reply.value("topic").toString(), pairing);
        QCOMPARE(opened(reply), errorReply(kFirstId + 9, "Failed or rejected request"));
        QCOMPARE(spies.total(), 0);
    }

    // The frame writer: topic, type and payload are JSON strings, whatever
    // characters the link or the site put in them.
    void frameWriter_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("exact");  // empty: only read back
        QTest::newRow("plain") << "t-1" << "pub" << "{\"data\":\"00\"}"
                               << "{\"topic\":\"t-1\",\"type\":\"pub\",\"payload\":\"{\\\"data\\\":\\\"00\\\"}\"}";
        QTest::newRow("quote in topic") << "a\",\"type\":\"pub" << "sub" << "" << "";
        QTest::newRow("backslash in topic") << "a\\" << "sub" << "" << "";
        QTest::newRow("control characters") << "a\nb\x01" << "ack\t" << "" << "";
        QTest::newRow("quote in type") << "t" << "ack\"}" << "x\\y\"" << "";
    }
    void frameWriter()
    {
        QFETCH(QString, topic);
        QFETCH(QString, type);
        QFETCH(QString, payload);
        QFETCH(QString, exact);
        const QString text = TestWallet1::makeMessage(topic, type, payload);
        if (!exact.isEmpty())
            QCOMPARE(text, exact);
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(doc.object(), (QJsonObject{{"topic", topic}, {"type", type}, {"payload", payload}}));
        QCOMPARE(doc.object().keys().size(), 3);
    }

    // A pairing topic with a quote still subscribes to exactly that topic.
    void linkTopicIsNotSpliced()
    {
        w = makeWallet();
        client = int(relay.clients.size());
        const QString topic = "x\",\"type\":\"pub";
        QVERIFY(w->startSession(topic, {{"bridge", linkBridge(relay)}, {"key", randomHex(32)}}));
        const QJsonObject first = walletFrame(0);
        QCOMPARE(first, (QJsonObject{{"topic", topic}, {"type", "sub"}, {"payload", ""}}));
    }

    // The session request becomes the proposal: the request's id as it came,
    // the site's id as topic, its name and URL, no icons, no required
    // namespaces, one optional namespace "WC1" offering each enabled EVM
    // network once (Ethereum; its two enabled tokens add no key) with no
    // addresses. The frame is acknowledged and the site's URL is the
    // connected domain.
    void sessionRequestBecomesProposal()
    {
        QVERIFY(pair());
        QSignalSpy states(w.get(), &WalletConnectBase::connectionStateChanged);
        const int from = int(walletFrames().size());
        QVERIFY(propose());
        QCOMPARE(walletFrames().size(), from + 1);
        const QList<QVariant> args = asked->at(0);
        QCOMPARE(args.at(0).toLongLong(), requestId);
        QCOMPARE(args.at(1).toString(), peerId);
        QCOMPARE(args.at(2).toString(), "Example dApp");
        QCOMPARE(args.at(3).toString(), "https://dapp.example");
        QCOMPARE(args.at(4).toStringList(), QStringList());
        QVERIFY(args.at(5).value<WalletConnectBase::NameSpaces>().isEmpty());
        const WalletConnectBase::NameSpaces optional = offered();
        QCOMPARE(optional.keys(), QStringList{"WC1"});
        QCOMPARE(optional.value("WC1").wallets.keys(), QList<TSInfo::WalletTypeE>{apptest::wallets::kEth});
        QCOMPARE(optional.value("WC1").wallets.value(apptest::wallets::kEth), QStringList());
        QVERIFY(optional.value("WC1").methods.isEmpty() && optional.value("WC1").events.isEmpty());
        QCOMPARE(w->getConnectedDomain(), "https://dapp.example");
        QCOMPARE(states.last().at(0).value<TSInfo::WalletConnectStateE>(), TSInfo::WC_ApproveConnecting);
        const QJsonObject ack = walletFrame(from);
        QCOMPARE(ack, (QJsonObject{{"topic", pairing}, {"type", "ack"}, {"payload", ""}}));
    }

    // Requests that lack what the proposal needs: the error reply under
    // their id, no proposal, the state as it was.
    void sessionRequestRefused_data()
    {
        QTest::addColumn<QJsonValue>("params");
        const QJsonObject meta{{"url", "u"}, {"name", "n"}};
        QTest::newRow("params an object") << QJsonValue(QJsonObject{{"peerId", "p"}, {"peerMeta", meta}});
        QTest::newRow("empty params") << QJsonValue(QJsonArray{});
        QTest::newRow("no peerId") << QJsonValue(QJsonArray{QJsonObject{{"peerMeta", meta}}});
        QTest::newRow("peerMeta a text") << QJsonValue(QJsonArray{QJsonObject{{"peerId", "p"}, {"peerMeta", "m"}}});
        QTest::newRow("no url")
            << QJsonValue(QJsonArray{QJsonObject{{"peerId", "p"}, {"peerMeta", QJsonObject{{"name", "n"}}}}});
        QTest::newRow("no name")
            << QJsonValue(QJsonArray{QJsonObject{{"peerId", "p"}, {"peerMeta", QJsonObject{{"url", "u"}}}}});
    }
    void sessionRequestRefused()
    {
        QFETCH(QJsonValue, params);
        QVERIFY(pair());
        site({{"op", "sub"}, {"topic", pairing}});
        QSignalSpy proposals(w.get(), &WalletConnectBase::sessionProposeRequest);
        const int from = int(walletFrames().size());
        const QString message = compact(rpc(kFirstId + 11, "wc_sessionRequest", params));
        site({{"op", "publish"}, {"topic", pairing}, {"message", message}});
        const QJsonObject reply = walletFrame(from);
        QCOMPARE(opened(reply), errorReply(kFirstId + 11, "Failed or rejected request"));
        QCOMPARE(proposals.count(), 0);
        QCOMPARE(w->getConnectionState(), TSInfo::WC_ConnectionHadshake);
    }

    // The user's answer. Approved with addresses: the result, on the site's
    // id, with the addresses decorated, the chain id of the network, the
    // wallet's id and its metadata; only one network is kept. Refused, or
    // approved without an address: "Connection not approved" reaches the
    // site on its own id, and the session ends.
    void approval_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QStringList>("ethAddresses");
        QTest::addColumn<QStringList>("btcAddresses");
        QTest::addColumn<bool>("approved");
        const QString ref = apptest::walletconnect::kRefAddress;
        const QString eip55 = apptest::walletconnect::kEip55Address;
        QTest::newRow("two addresses") << true << QStringList{ref, eip55} << QStringList{} << true;
        QTest::newRow("one given with 0x") << true << QStringList{"0x" + ref, ref} << QStringList{} << true;
        QTest::newRow("two networks") << true << QStringList{ref} << QStringList{apptest::wallets::kBtcKeyHash} << true;
        QTest::newRow("no address") << true << QStringList{} << QStringList{} << false;
        QTest::newRow("refused") << false << QStringList{ref} << QStringList{} << false;
    }
    void approval()
    {
        QFETCH(bool, confirmed);
        QFETCH(QStringList, ethAddresses);
        QFETCH(QStringList, btcAddresses);
        QFETCH(bool, approved);
        QVERIFY(pair());
        QVERIFY(propose());
        WalletConnectBase::NameSpaces optional = offered();
        optional["WC1"].wallets[apptest::wallets::kEth] = ethAddresses;
        if (!btcAddresses.isEmpty())
            optional["other"].wallets[apptest::wallets::kBtc] = btcAddresses;
        const QJsonObject frame = answer(confirmed, optional);
        QCOMPARE(frame.value("topic").toString(), peerId);
        const QJsonObject reply = parsed(frame.value("message").toString());
        if (!approved) {
            QCOMPARE(reply, errorReply(requestId, "Connection not approved"));
            QTRY_COMPARE_WITH_TIMEOUT(relay.closeCodes.at(client), 1000, kWait);
            QTRY_COMPARE_WITH_TIMEOUT(w->getConnectionState(), TSInfo::WC_Disconnected, kWait);
            QCOMPARE(w->encryptedPayload("x"), QString());
            return;
        }
        const QJsonObject result = reply.value("result").toObject();
        QCOMPARE(reply.value("id").toInteger(), requestId);
        QCOMPARE(result.value("approved"), QJsonValue(true));
        QCOMPARE(result.value("rpcUrl"), QJsonValue(""));
        QCOMPARE(result.value("peerId").toString(), w->getClientId());
        QCOMPARE(result.value("peerMeta").toObject(),
                 (QJsonObject{{"description", "Tessaro App"},
                              {"url", w->settings().makerUrl},
                              {"icons", QJsonArray{w->settings().makerIcon}},
                              {"name", "Tessaro"}}));
        QCOMPARE(w->confirmedWallets.size(), 1);
        const TSInfo::WalletTypeE kept = w->confirmedWallets.constBegin().key();
        const QStringList keptAddresses = kept == apptest::wallets::kEth ? ethAddresses : btcAddresses;
        QJsonArray expected;
        for (const QString& a : WalletConnect1::decoratedAddresses(keptAddresses))
            expected.append(a);
        QCOMPARE(result.value("accounts").toArray(), expected);
        QCOMPARE(result.value("chainId").toInteger(), world.currencies->chainId(kept));
        if (kept == apptest::wallets::kEth)
            QCOMPARE(result.value("chainId").toInteger(), 1);
        QCOMPARE(w->getConnectionState(), TSInfo::WC_Connected);
        QCOMPARE(w->getTopic(), peerId);
    }

    void decoratedAddresses_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("none") << QStringList{} << QStringList{};
        QTest::newRow("prefix added, order kept") << QStringList{"bb", "0xaa"} << QStringList{"0xbb", "0xaa"};
        QTest::newRow("with and without prefix") << QStringList{"abc", "0xabc"} << QStringList{"0xabc"};
        QTest::newRow("upper-case 0X") << QStringList{"0Xabc"} << QStringList{"0x0Xabc"};
        QTest::newRow("letter case differs") << QStringList{"0xAbC", "0xabc"} << QStringList{"0xAbC", "0xabc"};
    }
    void decoratedAddresses()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, sent);
        QCOMPARE(WalletConnect1::decoratedAddresses(given), sent);
    }

    // The site's updates in a session on chain 1: a chain id is read only
    // as a JSON number, truncated; one that no enabled network has is
    // refused; "approved" must be a boolean and "accounts" present;
    // "approved" false ends the session.
    void updates_data()
    {
        QTest::addColumn<QJsonValue>("params");
        QTest::addColumn<QString>("expected");  // "ack", "error", "end"
        const QJsonArray accounts{"0x" + apptest::walletconnect::kRefAddress};
        const auto update = [&](const QJsonValue& approved, const QJsonValue& chain) {
            QJsonObject o{{"approved", approved}, {"accounts", accounts}};
            if (!chain.isUndefined())
                o.insert("chainId", chain);
            return QJsonValue(QJsonArray{o});
        };
        QTest::newRow("same chain") << update(true, 1) << "ack";
        QTest::newRow("no chain") << update(true, QJsonValue(QJsonValue::Undefined)) << "ack";
        QTest::newRow("\"1\" as text") << update(true, "1") << "ack";
        QTest::newRow("\"137\" as text") << update(true, "137") << "ack";
        QTest::newRow("1.9 read as 1") << update(true, 1.9) << "ack";
        QTest::newRow("137.9 read as 137, no such network") << update(true, 137.9) << "error";
        QTest::newRow("approved as text") << update("true", 1) << "error";
        QTest::newRow("no accounts") << QJsonValue(QJsonArray{QJsonObject{{"approved", true}}}) << "error";
        QTest::newRow("empty params") << QJsonValue(QJsonArray{}) << "error";
        QTest::newRow("approved false") << update(false, 1) << "end";
    }
    void updates()
    {
        QFETCH(QJsonValue, params);
        QFETCH(QString, expected);
        QVERIFY(approve());
        QSignalSpy changes(w.get(), &WalletConnect1::networkChangeRequest);
        const int from = int(walletFrames().size());
        const int peerFrames = int(peer.Events("frame").size());
        const qint64 updateId = kFirstId + 21;
        const QString message = compact(rpc(updateId, "wc_sessionUpdate", params));
        site({{"op", "publish"}, {"topic", w->getClientId()}, {"message", message}});
        if (expected == "end") {
            const QList<QJsonObject> got = peer.Await("frame", peerFrames + 1);
            QCOMPARE(got.size(), peerFrames + 1);
            const QJsonObject message = parsed(got.last().value("message").toString());
            QCOMPARE(message.value("method").toString(), "wc_sessionUpdate");
            QCOMPARE(message.value("id").toInteger(), updateId);
            QCOMPARE(message.value("params").toArray().at(0).toObject().value("approved"), QJsonValue(false));
            QTRY_COMPARE_WITH_TIMEOUT(relay.closeCodes.at(client), 1000, kWait);
            QCOMPARE(w->getTopic(), QString());
            return;
        }
        const QList<QJsonObject> sent = framesBeforeSentinel(from);
        QCOMPARE(sent.size(), 1);
        if (expected == "ack") {
            QCOMPARE(sent.at(0), (QJsonObject{{"topic", w->getClientId()}, {"type", "ack"}, {"payload", ""}}));
        } else {
            QCOMPARE(sent.at(0).value("topic").toString(), peerId);
            QCOMPARE(opened(sent.at(0)), errorReply(updateId, "Failed or rejected request"));
        }
        QCOMPARE(changes.count(), 0);
        QCOMPARE(w->getChainId(), 1);
        QCOMPARE(w->getConnectionState(), TSInfo::WC_Connected);
    }

    // The answer to a network change: refused, the error under the last
    // session message's id; approved, the session moves to the network
    // with the given addresses and the update is acknowledged.
    void networkChangeReply()
    {
        QVERIFY(approve());
        w->lastRequestId = double(kFirstId + 31);
        int from = int(walletFrames().size());
        w->networkChangeReply(kFirstId + 31, w->getClientId(), apptest::wallets::kEth, {"ab"}, false);
        QCOMPARE(opened(walletFrame(from)), errorReply(kFirstId + 31, "Can't change network"));
        QCOMPARE(w->confirmedWallets.value(apptest::wallets::kEth),
                 world.wallets->AddressesOfType(apptest::wallets::kEth));

        from = int(walletFrames().size());
        w->networkChangeReply(kFirstId + 31, w->getClientId(), apptest::wallets::kEth, {"ab"}, true);
        QCOMPARE(walletFrame(from), (QJsonObject{{"topic", w->getClientId()}, {"type", "ack"}, {"payload", ""}}));
        QCOMPARE(w->confirmedWallets, (QHash<TSInfo::WalletTypeE, QStringList>{{apptest::wallets::kEth, {"ab"}}}));
        QCOMPARE(w->getChainId(), 1);
    }

    // A site's request in the session reaches the user interface and is
    // acknowledged; the answers reach the site in their forms, under the
    // request's id.
    void requestAndReplies_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QJsonObject>("expected");
        const qint64 id = kFirstId + 41;
        QByteArray signature(65, '\0');
        for (int i = 0; i < 65; ++i)
            signature[i] = char(0xa0 + i);
        QTest::newRow("signature") << "sign" << signature
                                   << QJsonObject{{"id", id}, {"jsonrpc", "2.0"},
                                                  {"result", "0x" + QString::fromLatin1(signature.toHex())}};
        QTest::newRow("no signature") << "sign" << QByteArray() << errorReply(id, "Signing cancelled");
        QTest::newRow("signed transaction") << "generate" << QByteArray::fromHex("f86c098504a817c800")
                                            << QJsonObject{{"id", id}, {"jsonrpc", "2.0"},
                                                           {"result", "0xf86c098504a817c800"}};
        QTest::newRow("no transaction") << "generate" << QByteArray() << errorReply(id, "Signing cancelled");
        QTest::newRow("sent, upper-case id") << "sent" << QByteArray("ABCDEF0123")
                                             << QJsonObject{{"id", id}, {"jsonrpc", "2.0"}, {"result", "0xabcdef0123"}};
        QTest::newRow("not sent") << "failed" << QByteArray()
                                  << errorReply(id, "Error submitting transaction to the blockchain");
    }
    void requestAndReplies()
    {
        QFETCH(QString, reply);
        QFETCH(QByteArray, bytes);
        QFETCH(QJsonObject, expected);
        QVERIFY(approve());
        RequestSpies spies(w.get());
        const qint64 id = kFirstId + 41;
        const int from = int(walletFrames().size());
        const QJsonArray params{"0x4d657373616765", "0x" + apptest::walletconnect::kRefAddress};
        site({{"op", "publish"}, {"topic", w->getClientId()}, {"message", compact(rpc(id, "personal_sign", params))}});
        QTRY_COMPARE_WITH_TIMEOUT(spies.sign.count(), 1, kWait);
        QCOMPARE(spies.sign.at(0).at(0).toLongLong(), id);
        QCOMPARE(spies.sign.at(0).at(4).toByteArray(), QByteArray("Message"));
        QCOMPARE(walletFrame(from), (QJsonObject{{"topic", w->getClientId()}, {"type", "ack"}, {"payload", ""}}));

        const int peerFrames = int(peer.Events("frame").size());
        const QVariant requestIdValue = spies.sign.at(0).at(0);
        if (reply == "sign")
            w->signDataReply(requestIdValue, "ignored", apptest::wallets::kEth, bytes);
        else if (reply == "generate")
            w->generateTransactionReply(requestIdValue, "ignored", apptest::wallets::kEth, bytes);
        else if (reply == "sent")
            w->sendTransactionReply(requestIdValue, "ignored", TSInfo::EC_NO_ERROR, QString::fromLatin1(bytes));
        else
            w->sendTransactionReply(requestIdValue, "ignored", TSInfo::ErrorCodeE(0x6985), "00");
        const QList<QJsonObject> got = peer.Await("frame", peerFrames + 1);
        QCOMPARE(got.size(), peerFrames + 1);
        QCOMPARE(got.last().value("topic").toString(), peerId);
        QCOMPARE(parsed(got.last().value("message").toString()), expected);
    }

    // A member the wallet cannot read is named to the site in JSON-RPC's
    // code for params the method cannot take, rather than the plain
    // failure, and nothing is shown.
    void unreadableMemberNamed()
    {
        QVERIFY(approve());
        RequestSpies spies(w.get());
        const QString permitted = "0x" + apptest::walletconnect::kRefAddress;
        const struct {
            qint64 id;
            const char* method;
            QJsonArray params;
            const char* named;
        } requests[] = {
            {kFirstId + 61, "eth_sendTransaction",
             QJsonArray{QJsonObject{{"from", permitted}, {"to", permitted}, {"value", "-1"}}}, "value"},
            {kFirstId + 62, "personal_sign", QJsonArray{QJsonValue(QJsonValue::Null), permitted}, "message"},
        };
        for (const auto& r : requests) {
            const int peerFrames = int(peer.Events("frame").size());
            site({{"op", "publish"}, {"topic", w->getClientId()}, {"message", compact(rpc(r.id, r.method, r.params))}});
            const QList<QJsonObject> got = peer.Await("frame", peerFrames + 1);
            QCOMPARE(got.size(), peerFrames + 1);
            QCOMPARE(parsed(got.last().value("message").toString()),
                     (QJsonObject{{"id", r.id},
                                  {"jsonrpc", "2.0"},
                                  {"error", QJsonObject{{"code", -32602},
                                                        {"message", QStringLiteral("Invalid params: %1")
                                                                        .arg(QLatin1StringView(r.named))}}}}));
        }
        QCOMPARE(spies.total(), 0);
    }

    // The bridge hands the same request again (to a wallet that came back,
    // say): while it is on screen, after the user's answer, or after a
    // refusal it is acknowledged, and neither shown nor answered again.
    void deliveredAgain_data()
    {
        QTest::addColumn<int>("when");  // 0 on screen, 1 answered, 2 refused at once
        QTest::newRow("while on screen") << 0;
        QTest::newRow("after the answer") << 1;
        QTest::newRow("after a refusal") << 2;
    }
    void deliveredAgain()
    {
        QFETCH(int, when);
        QVERIFY(approve());
        RequestSpies spies(w.get());
        const qint64 id = kFirstId + 57;
        const QJsonObject request = when == 2 ? rpc(id, "eth_fly", QJsonArray{})
                                              : rpc(id, "personal_sign",
                                                    QJsonArray{"0x4d657373616765", "0x" + apptest::walletconnect::kRefAddress});
        const QString message = compact(request);
        int peerFrames = int(peer.Events("frame").size());
        const int first = int(walletFrames().size());
        site({{"op", "publish"}, {"topic", w->getClientId()}, {"message", message}});
        if (when == 2) {
            const QList<QJsonObject> got = peer.Await("frame", peerFrames + 1);
            QCOMPARE(got.size(), peerFrames + 1);
            QCOMPARE(parsed(got.last().value("message").toString()), errorReply(id, "Failed or rejected request"));
            ++peerFrames;
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(spies.sign.count(), 1, kWait);
        }
        const QString topic = w->getClientId();
        if (when == 1) {
            QCOMPARE(w->answerSignature(id, topic, apptest::wallets::kEth, {}), WalletConnectBase::RL_Released);
            QCOMPARE(peer.Await("frame", peerFrames + 1).size(), peerFrames + 1);
            ++peerFrames;
        }
        // Everything the wallet sent for the first delivery (its
        // acknowledgement) is on the bridge before the second.
        QVERIFY(!framesBeforeSentinel(first).isEmpty());
        const int from = int(walletFrames().size());
        site({{"op", "publish"}, {"topic", topic}, {"message", message}});
        const QList<QJsonObject> frames = framesBeforeSentinel(from);
        QCOMPARE(frames, (QList<QJsonObject>{QJsonObject{{"topic", topic}, {"type", "ack"}, {"payload", ""}}}));
        QCOMPARE(spies.sign.count(), when == 2 ? 0 : 1);
        QCOMPARE(peer.Events("frame").size(), peerFrames);
        if (when == 0)
            QCOMPARE(w->answerSignature(id, topic, apptest::wallets::kEth, {}), WalletConnectBase::RL_Released);
        QCOMPARE(w->answerSignature(id, topic, apptest::wallets::kEth, {}), WalletConnectBase::RL_NotOpen);
    }

    // The end: the update with "approved" false under the last session
    // message's id, with the chain and the decorated addresses, then the
    // close with 1000; the key is gone. A request the site still waits for
    // is refused first. Without an approved session only the close.
    void endSession_data()
    {
        QTest::addColumn<bool>("approved");
        QTest::addColumn<bool>("waiting");
        QTest::newRow("approved session") << true << false;
        QTest::newRow("approved session, a request waiting") << true << true;
        QTest::newRow("before approval") << false << false;
    }
    void endSession()
    {
        QFETCH(bool, approved);
        QFETCH(bool, waiting);
        if (approved)
            QVERIFY(approve());
        else
            QVERIFY(pair() && propose());
        const qint64 waitingId = kFirstId + 43;
        int from = int(walletFrames().size());
        if (waiting) {
            RequestSpies spies(w.get());
            const QJsonArray params{"0x4d657373616765", "0x" + apptest::walletconnect::kRefAddress};
            site({{"op", "publish"},
                  {"topic", w->getClientId()},
                  {"message", compact(rpc(waitingId, "personal_sign", params))}});
            QTRY_COMPARE_WITH_TIMEOUT(spies.sign.count(), 1, kWait);
            QVERIFY(w->requestOpen(spies.sign.at(0).at(0), spies.sign.at(0).at(1).toString()));
            // The request's acknowledgement comes before the end.
            QTRY_COMPARE_WITH_TIMEOUT(int(walletFrames().size()), from + 1, kWait);
            ++from;
        }
        w->endSession();
        QTRY_COMPARE_WITH_TIMEOUT(relay.closeCodes.at(client), 1000, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(w->getConnectionState(), TSInfo::WC_Disconnected, kWait);
        QCOMPARE(w->encryptedPayload("x"), QString());
        QCOMPARE(w->getTopic(), QString());
        QCOMPARE(w->getConnectedDomain(), QString());
        QList<QJsonObject> sent = walletFrames().mid(from);
        if (!approved) {
            QCOMPARE(sent.size(), 0);
            return;
        }
        if (waiting) {
            QVERIFY(!sent.isEmpty());
            QCOMPARE(sent.at(0).value("topic").toString(), peerId);
            QCOMPARE(opened(sent.takeFirst()), errorReply(waitingId, "Signing cancelled"));
        }
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).value("topic").toString(), peerId);
        QJsonArray accounts;
        const QStringList addresses = world.wallets->AddressesOfType(apptest::wallets::kEth);
        for (const QString& a : WalletConnect1::decoratedAddresses(addresses))
            accounts.append(a);
        QCOMPARE(opened(sent.at(0)),
                 rpc(requestId, "wc_sessionUpdate",
                     QJsonArray{QJsonObject{{"approved", false}, {"chainId", 1}, {"accounts", accounts}}}));
    }

    // A bridge that cannot be reached, or whose certificate no trusted
    // authority signed, leaves the wallet disconnected, not connecting.
    void bridgeNotReached_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::newRow("nothing listening") << false;
        QTest::newRow("untrusted certificate") << true;
    }
    void bridgeNotReached()
    {
        QFETCH(bool, listening);
        TestRelay bridge;
        bridge.bridge = true;
        QVERIFY(bridge.Start(certificates.untrustedLeaf, certificates.untrustedKey));
        if (!listening)
            bridge.StopListening();
        w = makeWallet();
        QSignalSpy states(w.get(), &WalletConnectBase::connectionStateChanged);
        QVERIFY(w->startSession(uuid(), {{"bridge", linkBridge(bridge)}, {"key", randomHex(32)}}));
        QCOMPARE(w->getConnectionState(), TSInfo::WC_StartConnecting);
        QTRY_COMPARE_WITH_TIMEOUT(w->getConnectionState(), TSInfo::WC_Disconnected, kWait);
        QVERIFY(bridge.frames.isEmpty());
        QCOMPARE(states.count(), 2);
    }

    // The bridge dropping the connection ends the session: the key and the
    // permitted addresses are gone, and an answer the user gives to the
    // proposal afterwards claims no connection.
    void bridgeDropEndsSession()
    {
        QVERIFY(pair() && propose());
        relay.Drop(client);
        QTRY_COMPARE_WITH_TIMEOUT(w->getConnectionState(), TSInfo::WC_Disconnected, kWait);
        QCOMPARE(w->encryptedPayload("x"), QString());
        QCOMPARE(w->getTopic(), QString());
        QCOMPARE(w->getConnectedDomain(), QString());
        QSignalSpy states(w.get(), &WalletConnectBase::connectionStateChanged);
        WalletConnectBase::NameSpaces optional = offered();
        optional["WC1"].wallets[apptest::wallets::kEth] = world.wallets->AddressesOfType(apptest::wallets::kEth);
        w->sessionProposeReply(requestId, peerId, true, {}, optional);
        QCOMPARE(states.count(), 0);
        QCOMPARE(w->getConnectionState(), TSInfo::WC_Disconnected);
        QVERIFY(w->confirmedWallets.isEmpty());
    }

    // A new link while a session runs: the old session ends (its update
    // and the close) and the new link connects and subscribes.
    void newLinkEndsSession()
    {
        QVERIFY(approve());
        const int oldClient = client;
        const QString oldPeer = peerId;
        const int peerFrames = int(peer.Events("frame").size());
        client = int(relay.clients.size());
        const QString topic = uuid();
        QSignalSpy states(w.get(), &WalletConnectBase::connectionStateChanged);
        QVERIFY(w->startSession(topic, {{"bridge", linkBridge(relay)}, {"key", randomHex(32)}}));
        const QList<QJsonObject> got = peer.Await("frame", peerFrames + 1);
        QCOMPARE(got.size(), peerFrames + 1);
        QCOMPARE(got.last().value("topic").toString(), oldPeer);
        QCOMPARE(parsed(got.last().value("message").toString()).value("method").toString(), "wc_sessionUpdate");
        QTRY_COMPARE_WITH_TIMEOUT(relay.closeCodes.at(oldClient), 1000, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(walletFrames().size(), 2, kWait);
        QCOMPARE(walletFrames().at(0), (QJsonObject{{"topic", topic}, {"type", "sub"}, {"payload", ""}}));
        QTRY_COMPARE_WITH_TIMEOUT(w->getConnectionState(), TSInfo::WC_ConnectionHadshake, kWait);
        QCOMPARE(w->getTopic(), topic);
        QVERIFY(w->confirmedWallets.isEmpty());
        // The new session works once the old connection is gone.
        pairing = topic;
        w->key = QByteArray::fromHex(randomHex(32).toLatin1());
        peer.Call({{"op", "key"}, {"key", QString::fromLatin1(w->key.toHex())}});
        QVERIFY(propose());
        QCOMPARE(w->getConnectionState(), TSInfo::WC_ApproveConnecting);
    }
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestWalletConnect1>(argc, argv);
}

#include "tst_walletconnect1.moc"
