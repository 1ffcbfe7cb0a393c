// Version 2's cryptography against an independent implementation (the site
// peer in Python, over python3-cryptography) and public vectors: type-0
// envelopes both ways and what refuses to open, the session key and topic
// of RFC 7748's keys, the refusal of a peer key that cannot agree a secret,
// and the relay token of RFC 8032's TEST 1 seed. Golden values come from
// peer/wc2_golden.py.

#include <QJsonArray>
#include <QtTest>

#include "app/walletconnect/tests/WalletConnect2TestSupport.h"

using apptest::Peer;
using apptest::TestWallet2;

namespace {

const QByteArray kKey = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
const QByteArray kOtherKey(32, '\x42');
const QString kTopic = QStringLiteral("topic-a");
const QString kOtherTopic = QStringLiteral("topic-b");

// wc2_golden.py.
const QByteArray kAlicePrivate =
    QByteArray::fromHex("77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a");
const QByteArray kAlicePublic =
    QByteArray::fromHex("8520f0098930a754748b7ddcb43ef75a0dbf3a0d26381af4eba4a98eaa9b4e6a");
const QByteArray kBobPublic = QByteArray::fromHex("de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f");
const QByteArray kGoldenSymKey =
    QByteArray::fromHex("ea1d8a20f476d1e1ec952ca42708b8f7161ce7c81eadf97e520e2b40333decd5");
const QString kGoldenTopic = QStringLiteral("1ca1d70db64cab0f93de5934e27f7114e8e9fd7dd3c7145d81ce7f2dd2cd05c8");
const QByteArray kSeed = QByteArray::fromHex("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");
const QString kGoldenToken = QStringLiteral(
    "eyJhbGciOiJFZERTQSIsInR5cCI6IkpXVCJ9."
    "eyJpc3MiOiJkaWQ6a2V5Ono2TWt0d3VwZG1MWFZWcVR6Q3c0aTQ2cjR1R3lvc0dYUm5SM1hqTjRacTdvTU1zdyIsInN1YiI6IjAxMDIwMzA0MD"
    "UwNjA3MDgwOTBhMGIwYzBkMGUwZjEwMTExMjEzMTQxNTE2MTcxODE5MWExYjFjMWQxZTFmMjAiLCJhdWQiOiJ3c3M6Ly8xMjcuMC4wLjEiLCJp"
    "YXQiOjE3MDAwMDAwMDAsImV4cCI6MTcwMDA4NjQwMH0."
    "eqXuCpnEYpbgSfWDNC9on2ooprNaHW1_E9Q5IZry3xQVzbdssi3T_Me6WmnvWMNoFRxZLzx62QhaF59GgdccBA");
const QString kGoldenEnvelopeText = QStringLiteral("{\"id\":1,\"jsonrpc\":\"2.0\",\"result\":\"\u00e9\u2713\"}");
const QString kGoldenEnvelope = QStringLiteral(
    "AKChoqOkpaanqKmqq3eJETtv3POBgmWAe5KIjZi/ZPGNbVpCj5aqvsIEDrcuVqLVI0xVbKi7ptFgUKPvCISWbN+9/LNhcw==");

QByteArray counting(int from, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out.append(char(from + i));
    return out;
}

WalletConnect2::topicKeyS record(const QByteArray& symKey)
{
    WalletConnect2::topicKeyS r;
    r.symKey = symKey;
    return r;
}

std::unique_ptr<TestWallet2> wallet()
{
    auto w = std::make_unique<TestWallet2>(nullptr, nullptr, nullptr, nullptr);
    w->setTopicKey(kTopic, record(kKey));
    w->setTopicKey(kOtherTopic, record(kOtherKey));
    return w;
}

// The user's approval of a proposal on screen, granting one account (of a
// chain the fixed table knows without a currency model).
void approve(TestWallet2& w)
{
    w.setConnectionState(TSInfo::WC_ApproveConnecting);
    WalletConnectBase::nameSpaceInfoS bitcoin;
    bitcoin.wallets[TSInfo::WT_bitCoin] = QStringList{QStringLiteral("bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq")};
    w.sessionProposeReply(7, kTopic, true, {{QStringLiteral("bip122"), bitcoin}}, {});
}

QString reencoded(QByteArray bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

}  // namespace

class TestWalletConnect2Crypto : public QObject {
    Q_OBJECT

    Peer peer;

private slots:
    void initTestCase() { QVERIFY(peer.Start()); }

    // n bytes of UTF-8 give n + 29 bytes starting 0x00; each sealing draws
    // a fresh nonce; both sides open what the other sealed.
    void envelopesOpenBothWays_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("one byte") << "x";
        QTest::newRow("JSON-RPC request") << "{\"id\":1,\"jsonrpc\":\"2.0\",\"method\":\"wc_sessionPing\",\"params\":{}}";
        QTest::newRow("non-ASCII") << QStringLiteral("caf\u00e9 \u20ac \U0001F600");
        QTest::newRow("long") << QString(5000, QLatin1Char('a'));
    }
    void envelopesOpenBothWays()
    {
        QFETCH(QString, message);
        auto w = wallet();
        const QString sealed = w->encryptedPayload(kTopic, message);
        const QByteArray bytes = QByteArray::fromBase64(sealed.toLatin1());
        QCOMPARE(bytes.size(), message.toUtf8().size() + 29);
        QCOMPARE(bytes.at(0), '\0');
        QVERIFY(sealed != w->encryptedPayload(kTopic, message));
        QCOMPARE(w->decodedMessage(sealed, kTopic), message);

        const QJsonObject opened = peer.Call({{"op", "open"}, {"key", QString::fromLatin1(kKey.toHex())}, {"envelope", sealed}});
        QCOMPARE(opened.value("message").toString(), message);
        const QJsonObject sealedByPeer =
            peer.Call({{"op", "seal"}, {"key", QString::fromLatin1(kKey.toHex())}, {"message", message}});
        QCOMPARE(w->decodedMessage(sealedByPeer.value("envelope").toString(), kTopic), message);
    }

    void goldenEnvelope()
    {
        auto w = wallet();
        w->randomBlocks = {counting(0xa0, 12)};
        QCOMPARE(w->encryptedPayload(kTopic, kGoldenEnvelopeText), kGoldenEnvelope);
        QCOMPARE(w->decodedMessage(kGoldenEnvelope, kTopic), kGoldenEnvelopeText);
    }

    void refusedEnvelopes_data()
    {
        QTest::addColumn<QString>("envelope");
        QTest::addColumn<QString>("topic");
        const QByteArray good = QByteArray::fromBase64(kGoldenEnvelope.toLatin1());
        QByteArray type1 = good;
        type1[0] = 1;
        QTest::newRow("type 1") << reencoded(type1) << kTopic;
        QByteArray type255 = good;
        type255[0] = char(0xff);
        QTest::newRow("type 255") << reencoded(type255) << kTopic;
        for (int size : {13, 20, 28})
            QTest::addRow("%d bytes", size) << reencoded(good.left(size)) << kTopic;
        for (int offset : {1, 12, 13, 30, int(good.size()) - 16, int(good.size()) - 1}) {
            QByteArray flipped = good;
            flipped[offset] = char(flipped.at(offset) ^ 0x01);
            QTest::addRow("byte %d flipped", offset) << reencoded(flipped) << kTopic;
        }
        QTest::newRow("another topic's key") << kGoldenEnvelope << kOtherTopic;
        QTest::newRow("no record") << kGoldenEnvelope << "topic-none";
        QTest::newRow("empty text") << QString() << kTopic;
    }
    void refusedEnvelopes()
    {
        QFETCH(QString, envelope);
        QFETCH(QString, topic);
        QCOMPARE(wallet()->decodedMessage(envelope, topic), QString());
    }

    // An envelope that opens to nothing carries no message.
    void emptyPlaintextRefused()
    {
        const QJsonObject sealed =
            peer.Call({{"op", "seal"}, {"key", QString::fromLatin1(kKey.toHex())}, {"message", ""}});
        const QString envelope = sealed.value("envelope").toString();
        QCOMPARE(QByteArray::fromBase64(envelope.toLatin1()).size(), 29);
        QCOMPARE(wallet()->decodedMessage(envelope, kTopic), QString());
    }

    void sealingWithoutKeyGivesNothing()
    {
        auto w = wallet();
        QCOMPARE(w->encryptedPayload("topic-none", "x"), QString());
        w->setTopicKey("short", record(QByteArray(31, 'k')));
        QCOMPARE(w->encryptedPayload("short", "x"), QString());
    }

    // RFC 7748, 6.1: the wallet's random bytes are Alice's key, the site's
    // key is Bob's; the session key and topic are those Python derives.
    void sessionKeyOfRfc7748Keys()
    {
        auto w = wallet();
        WalletConnect2::topicKeyS pairing = record(kKey);
        pairing.peerPublicKey = kBobPublic;
        w->setTopicKey(kTopic, pairing);
        w->randomBlocks = {kAlicePrivate};
        approve(*w);
        QVERIFY(w->topicKeys.contains(kGoldenTopic));
        const auto session = w->topicKeys.value(kGoldenTopic);
        QCOMPARE(session.symKey, kGoldenSymKey);
        QCOMPARE(session.publicKey, kAlicePublic);
        QCOMPARE(session.peerPublicKey, kBobPublic);
        QCOMPARE(w->sessionTopics, QStringList{kGoldenTopic});
    }

    // From the wallet's responder key the site derives the same key and topic.
    void siteDerivesTheSameSessionKey()
    {
        auto w = wallet();
        const QJsonObject pair = peer.Call({{"op", "keypair"}});
        WalletConnect2::topicKeyS pairing = record(kKey);
        pairing.peerPublicKey = QByteArray::fromHex(pair.value("public").toString().toLatin1());
        w->setTopicKey(kTopic, pairing);
        approve(*w);
        QCOMPARE(w->sessionTopics.size(), 1);
        const QString topic = w->sessionTopics.first();
        const auto session = w->topicKeys.value(topic);
        const QJsonObject agreed =
            peer.Call({{"op", "agree"}, {"responder", QString::fromLatin1(session.publicKey.toHex())}});
        QCOMPARE(agreed.value("symKey").toString(), QString::fromLatin1(session.symKey.toHex()));
        QCOMPARE(agreed.value("topic").toString(), topic);
    }

    // A key that is not 32 bytes, or one of small order whose shared secret
    // is all zero (RFC 7748, 6.1), agrees no session.
    void unusablePeerKeysAgreeNothing_data()
    {
        QTest::addColumn<QByteArray>("peerKey");
        QTest::newRow("none") << QByteArray();
        QTest::newRow("31 bytes") << kBobPublic.left(31);
        QTest::newRow("33 bytes") << kBobPublic + '\0';
        QTest::newRow("zero point") << QByteArray(32, '\0');
        QByteArray one(32, '\0');
        one[0] = 1;
        QTest::newRow("point of order 1") << one;
        // Order 8 (the curve's small-order points listed by libsodium's
        // blocklist, public).
        QTest::newRow("point of order 8")
            << QByteArray::fromHex("e0eb7a7c3b41b8ae1656e3faf19fc46ada098deb9c32b1fd866205165f49b800");
    }
    void unusablePeerKeysAgreeNothing()
    {
        QFETCH(QByteArray, peerKey);
        auto w = wallet();
        WalletConnect2::topicKeyS pairing = record(kKey);
        pairing.peerPublicKey = peerKey;
        w->setTopicKey(kTopic, pairing);
        approve(*w);
        QCOMPARE(w->topicKeys.size(), 2);
        QVERIFY(w->sessionTopics.isEmpty());
        QCOMPARE(w->getConnectionState(), TSInfo::WC_ApproveConnecting);
    }

    // RFC 8032, 7.1, TEST 1's seed as the relay identity, a token id of the
    // bytes 1 to 32 and a fixed clock: the token Python signs.
    void goldenToken()
    {
        auto w = wallet();
        w->nowMs = 1700000000123;
        w->randomBlocks = {kSeed, counting(1, 32)};
        QCOMPARE(w->authorizationString("wss://127.0.0.1"), kGoldenToken);
    }

    // Another token of the same identity: same issuer, a new id, a day's
    // validity; the site checks its signature.
    void tokensOfOneIdentity()
    {
        auto w = wallet();
        const auto claimsOf = [](const QString& token) {
            return QJsonDocument::fromJson(
                       QByteArray::fromBase64(token.split('.').at(1).toLatin1(), QByteArray::Base64UrlEncoding))
                .object();
        };
        const QString first = w->authorizationString("wss://relay.example");
        const QString second = w->authorizationString("wss://relay.example");
        for (const QString& token : {first, second}) {
            QCOMPARE(token.split('.').size(), 3);
            QVERIFY(!token.contains('+') && !token.contains('/') && !token.contains('='));
            const QJsonObject verified = peer.Call({{"op", "verify"}, {"token", token}});
            QVERIFY(verified.value("valid").toBool());
            QCOMPARE(verified.value("header").toString(), "{\"alg\":\"EdDSA\",\"typ\":\"JWT\"}");
            const QJsonObject claims = claimsOf(token);
            QCOMPARE(claims.keys().size(), 5);
            QVERIFY(verified.value("claims").toString().startsWith("{\"iss\":\"did:key:z"));
            QVERIFY(verified.value("claims").toString().contains("\",\"sub\":\""));
            QCOMPARE(claims.value("exp").toInteger() - claims.value("iat").toInteger(), 86400);
            QCOMPARE(claims.value("aud").toString(), "wss://relay.example");
            QCOMPARE(claims.value("sub").toString().size(), 64);
        }
        QCOMPARE(claimsOf(first).value("iss"), claimsOf(second).value("iss"));
        QVERIFY(claimsOf(first).value("sub") != claimsOf(second).value("sub"));
        // A token whose claims changed after signing does not verify.
        QStringList parts = second.split('.');
        parts[1] = QString::fromLatin1(
            QByteArray::fromBase64(parts[1].toLatin1(), QByteArray::Base64UrlEncoding)
                .replace("relay.example", "relay.exampl3")
                .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        QVERIFY(!peer.Call({{"op", "verify"}, {"token", parts.join('.')}}).value("valid").toBool());
    }

    // Relay ids come from the clock in microseconds, and ids made within one
    // millisecond still differ by 1000.
    void relayIdsDiffer()
    {
        auto w = wallet();
        w->nowMs = 1700000000000;
        QCOMPARE(w->nextRelayId(), quint64(1700000000000000));
        QCOMPARE(w->nextRelayId(), quint64(1700000000001000));
        w->nowMs = 1700000000500;
        QCOMPARE(w->nextRelayId(), quint64(1700000000500000));
    }
};

QTEST_GUILESS_MAIN(TestWalletConnect2Crypto)
#include "tst_walletconnect2_crypto.moc"
