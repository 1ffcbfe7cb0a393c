// The WalletConnect facade as the user interface uses it, end to end: the
// real library with a simulated device that keeps Ethereum, Tron and
// Solana wallets, the local HTTPS server as the node service, the test relay and
// the Python site. A pairing link given to connectTo, the proposal and its
// approval as QML maps, the site's requests reaching QML and the popup's
// answers reaching the site; an EVM or Tron signature or signed
// transaction leaving only when it recovers to the request's wallet, a
// Solana one only when it verifies with the wallet's key, otherwise the
// site told that its request failed; signed transactions sent through the gateway
// and their outcome answered under each request's own id; a link that is
// not accepted leaving the running session alone, and one of the other
// version ending it (version 1 over the relay's bridge mode), the requests
// still open refused first. Without a network: the pairing-link table and
// the namespace maps. A QML snippet uses the registered instance.

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QJSEngine>
#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>
#include <QUuid>
#include <QtTest>

#include "app/models/tests/OwnSettingsMain.h"
#include "app/models/tests/WalletsMoreChains.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/walletconnect/TSWalletConnect.h"
#include "app/walletconnect/tests/WalletConnect2TestSupport.h"
#include "app/walletconnect/tests/WalletConnectTestSupport.h"
#include "devicelib/currency/tests/EvmSigningFixtures.h"
#include "devicelib/webservice/tests/server/TestServer.h"
#include "shared/appcrypto/Ed25519Keys.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"

using apptest::LibraryEnvironment;
using apptest::parsed;
using apptest::randomHex;
using apptest::request;
using apptest::SolanaTransaction;
using apptest::TronCase;
using apptest::failed;
using apptest::userRejected;
using Params = QHash<QString, QString>;

namespace {

constexpr int kWait = 90000;
constexpr auto kEth = apptest::wallets::kEth;
constexpr auto kSol = apptest::wallets::kSol;
constexpr auto kTrx = apptest::wallets::kTrx;
const QString kChain = QStringLiteral("eip155:1");
const QString kSolanaChain = QStringLiteral("solana:5eykt4UsFv8P8NJdTREpY1vzqKqZKvdp");
const QString kTronChain = QStringLiteral("tron:0x2b6653dc");
const char* const kSendPath = "/api-live/blockChain/ETH/sendTransaction";

// EIP-155, "Example": the signed transaction (nonce 9, 20 gwei, 21000 gas,
// 1 ether to 0x3535...35, chain 1), signed by its example key.
const QByteArray kEip155Signed = QByteArray::fromHex(
    "f86c098504a817c800825208943535353535353535353535353535353535353535880de0b6b3a76400008025a028ef61340bd939bc2195fe"
    "537567866003e1a15d3c71ff63e1590620aa636276a067cbe9d8997f761aecb703304b3800ccf555c9f3dc64214b297fb1966a3b6d83");
// The address of EIP-155's example key, which the simulated device signs
// with: the device keeps an Ethereum wallet of it beside the fixture's own
// (kEthAddress, whose key nobody holds).
const QString kSigner = QStringLiteral("9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F");
const QString kOtherAccount = apptest::wallets::kEthAddress;
// The Tron address of the same key, computed in Python (hashlib, Base58
// from its definition): Base58Check of 0x41 and the Ethereum address. The
// same computation gives the owner TF6SxEf2uXjSk44RWx6CFwWGW6DiJpWyNx of
// the library's Tron fixtures from the 41... it holds in their raw data.
const QString kTronSigner = QStringLiteral("TQLCsShbQNXMTVCjprY64qZmEA4rBarpQp");
// RFC 8032, section 7.1, TEST 2: the seed, the public key in Base58 (a
// Solana address) and the signature of the one byte 0x72 ("2y" in Base58),
// which python3-cryptography's Ed25519 gives as well; the signature's
// Base58 from the same Python computation.
const QByteArray kRfcSeed = QByteArray::fromHex("4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb");
const QString kSolSigner = QStringLiteral("586Z7H2vpX9qNhN2T4e9Utugie3ogjbxzGaMtM3E6HR5");
const QByteArray kRfcSignature = QByteArray::fromHex(
    "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302a"
    "eeb00d291612bb0c00");
const QString kRfcSignatureBase58 =
    QStringLiteral("3w2b4gJH2VXfrwycUgMiE3TZJTztazKppFVojCQ9NDMDHq8PVTHxQdQovxMFxqeqeQf1xaADvhkj2nMuB1kzouA7");

// The example key's signature r || s || v (27 or 28) over Keccak-256 of
// the bytes, as the device gives it.
QByteArray DeviceSignature(const QByteArray& signedBytes)
{
    uint8_t digest[32];
    TSHash::Keccak256(reinterpret_cast<const uint8_t*>(signedBytes.constData()), size_t(signedBytes.size()), digest);
    uint8_t compact[64];
    int recid = 0;
    if (evmsigning::SignDigestWith(evmsigning::DeviceKey().data(), digest, compact, &recid) != 1)
        return {};
    return QByteArray(reinterpret_cast<const char*>(compact), 64) + char(27 + recid);
}

// What a personal message's signer signs (EIP-191), and typed data's
// (EIP-712: 0x19 0x01, the domain separator and the message hash).
QByteArray PersonalSigned(const QByteArray& message)
{
    return "\x19" "Ethereum Signed Message:\n" + QByteArray::number(message.size()) + message;
}

// What a Tron message's signer signs (TIP-191, as TronWeb's signMessageV2).
QByteArray TronSigned(const QByteArray& message)
{
    return "\x19" "TRON Signed Message:\n" + QByteArray::number(message.size()) + message;
}

// The signature of RFC 8032's TEST 2 key over the bytes.
QByteArray RfcKeySignature(const QByteArray& message)
{
    unsigned char publicKey[32];
    unsigned char privateKey[64];
    ed25519_create_keypair(publicKey, privateKey, reinterpret_cast<const unsigned char*>(kRfcSeed.constData()));
    QByteArray signature(64, '\0');
    ed25519_sign(reinterpret_cast<unsigned char*>(signature.data()),
                 reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()), publicKey,
                 privateKey);
    return signature;
}

// EIP-155's example again with another nonce, signed by the example key:
// another transaction of the same account.
QByteArray Eip155WithNonce(uint64_t nonce)
{
    using namespace evmsigning;
    const Bytes fields = Cat({RlpNumber(nonce), RlpNumber(20000000000ULL), RlpNumber(21000),
                              RlpString(Bytes(20, 0x35)), RlpNumber(1000000000000000000ULL), RlpString({})});
    const Bytes preimage = Cat({fields, RlpNumber(1), RlpNumber(0), RlpNumber(0)});
    const Bytes unsignedList = Cat({RlpHeader(0xC0, preimage.size()), preimage});
    uint8_t digest[32];
    TSHash::Keccak256(unsignedList.data(), unsignedList.size(), digest);
    int recid = 0;
    const Bytes compact = SignDigest(digest, &recid);
    const Bytes payload = Cat({fields, RlpNumber(37 + uint64_t(recid)),
                               RlpString(Bytes(compact.begin(), compact.begin() + 32)),
                               RlpString(Bytes(compact.begin() + 32, compact.end()))});
    const Bytes signedTx = Cat({RlpHeader(0xC0, payload.size()), payload});
    return QByteArray(reinterpret_cast<const char*>(signedTx.data()), qsizetype(signedTx.size()));
}

// An EIP-1559 transaction (type 2) of the same transfer on chain 1, signed
// by the example key over the type byte and its fields.
QByteArray FeeMarketSigned()
{
    using namespace evmsigning;
    const Bytes fields = Cat({RlpNumber(1), RlpNumber(8), RlpNumber(1500000000ULL), RlpNumber(30000000000ULL),
                              RlpNumber(21000), RlpString(Bytes(20, 0x35)), RlpNumber(1000000000000000000ULL),
                              RlpString({}), Bytes{0xC0}});
    const Bytes preimage = Cat({Bytes{0x02}, RlpHeader(0xC0, fields.size()), fields});
    uint8_t digest[32];
    TSHash::Keccak256(preimage.data(), preimage.size(), digest);
    int recid = 0;
    const Bytes compact = SignDigest(digest, &recid);
    const Bytes payload = Cat({fields, RlpNumber(uint64_t(recid)),
                               RlpString(Bytes(compact.begin(), compact.begin() + 32)),
                               RlpString(Bytes(compact.begin() + 32, compact.end()))});
    const Bytes signedTx = Cat({Bytes{0x02}, RlpHeader(0xC0, payload.size()), payload});
    return QByteArray(reinterpret_cast<const char*>(signedTx.data()), qsizetype(signedTx.size()));
}

// EIP-1328's version 2 example link's topic and key.
const QString kEip1328Topic = QStringLiteral("7f6e504bfad60b485450578e05678ed3e8e8c4751d3c6160be17160d63ec90f9");
const QString kEip1328Key = QStringLiteral("587d5484ce2a2a6ee3ba1962fdd7e8588e06200c46823bd18fbd67def96ad303");

QString V2Link(const QString& topic, const QString& key)
{
    return "wc:" + topic + "@2?relay-protocol=irn&symKey=" + key;
}

// Keys of version 2 links that are not the 32 bytes of a pairing, written
// as 64 hexadecimal digits.
QList<std::pair<const char*, QString>> BadPairingKeys()
{
    return {{"symKey of 1 byte", "01"},
            {"symKey of 31 bytes", kEip1328Key.left(62)},
            {"symKey of 33 bytes", kEip1328Key + "00"},
            {"symKey of 40 bytes", kEip1328Key + "0102030405060708"},
            {"symKey not hexadecimal", "zz01zz"},
            {"symKey of 64 characters, two not digits", "zz" + kEip1328Key.left(62)},
            {"symKey of 64 characters with a blank", kEip1328Key.left(31) + " " + kEip1328Key.mid(32)},
            {"symKey of 64 characters percent-encoded", "%35" + kEip1328Key.mid(3)},
            {"symKey with a non-Latin digit", QString(QChar(0x0661)) + kEip1328Key.mid(1)},
            {"symKey with a 0x prefix", "0x" + kEip1328Key.mid(2)}};
}

// A transaction id answered as "0x" and hexadecimal digits, as bytes (the
// digits' case is the gateway's); empty for any other answer.
QByteArray HexResult(const QJsonObject& answer)
{
    const QString text = answer.value("result").toString();
    if (!text.startsWith(QLatin1String("0x")) || text.size() != 66)
        return {};
    return QByteArray::fromHex(text.mid(2).toLatin1());
}

std::string NodeReply(const std::string& body)
{
    return "{\"json\":{\"errorCode\":null,\"responseBody\":" + body + ",\"metadata\":{\"providedBy\":\"node\"}}}";
}
const std::string kRefused =
    "{\"json\":{\"errorCode\":3007,\"responseBody\":null,\"metadata\":{\"providedBy\":\"node\"}}}";

// The node service's broadcast route answers `replies` in turn.
bool ScriptBroadcast(const std::vector<std::string>& replies)
{
    std::string joined;
    for (const std::string& reply : replies)
        joined += (joined.empty() ? "" : ",") + reply;
    return LibraryEnvironment::script(std::string("{\"routes\":[{\"method\":\"POST\",\"path\":\"") + kSendPath
                                      + "\",\"replies\":[" + joined + "]}]}");
}

size_t Broadcasts()
{
    size_t count = 0;
    for (const wstest::LoggedRequest& logged : LibraryEnvironment::requests(0, 0))
        count += logged.path == kSendPath ? 1 : 0;
    return count;
}

// EIP-712's "Mail" example and its two hashes, from the fixture that
// data/eip712_vectors.py wrote.
QJsonObject MailVector()
{
    QFile file(QFINDTESTDATA("tests/data/eip712_vectors.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QJsonValue& v : QJsonDocument::fromJson(file.readAll()).array())
        if (v.toObject().value("name").toString() == QStringLiteral("EIP-712 example (Mail)"))
            return v.toObject();
    return {};
}

}  // namespace

// The facade with its helpers in reach.
class Facade : public TSWalletConnect {
public:
    using TSWalletConnect::addressVersion;
    using TSWalletConnect::mapToNsInfo;
    using TSWalletConnect::nsInfoToMap;
    using TSWalletConnect::TSWalletConnect;
};

class TestTSWalletConnect : public QObject {
    Q_OBJECT

    apptest::WalletConnectWorld world;
    apptest::RelayWorld site;
    apptest::Peer& peer = site.peer;
    std::unique_ptr<Facade> facade;
    QString sessionTopic;
    qint64 lastId = 500000;

    // A request id of its own for each case: the session answers an id
    // once.
    qint64 freshId() { return ++lastId; }

    // Keccak-256 of the bytes as the Python site computes it (pycryptodome),
    // in hexadecimal digits.
    QString keccak(const QByteArray& bytes)
    {
        return peer.Call({{"op", "keccak"}, {"hex", QString::fromLatin1(bytes.toHex())}}).value("digest").toString();
    }

    // The next message the site hears after `delivered` earlier ones.
    QJsonObject nextAnswer(int delivered, int* tag = nullptr)
    {
        const QList<QJsonObject> got = peer.Deliveries(delivered + 1);
        if (got.size() <= delivered)
            return {};
        if (tag)
            *tag = got.at(delivered).value("tag").toInt();
        return parsed(got.at(delivered).value("message").toString());
    }

    // On the shared session's topic unless another is named.
    void sessionRequest(qint64 id, const QString& chain, const QString& method, const QJsonValue& params,
                        const QString& topic = QString())
    {
        site.Publish(topic.isEmpty() ? sessionTopic : topic,
                     request(id, "wc_sessionRequest",
                             QJsonObject{{"chainId", chain},
                                         {"request", QJsonObject{{"method", method}, {"params", params}}}}),
                     1108);
    }

    // A facade of its own, paired with the site: the site proposes a
    // session on Ethereum whose approval permits kSigner; the facade, the
    // session's topic and the facade's connection at the relay. The
    // facade stays unset when the pairing failed.
    void pairFacade(std::unique_ptr<Facade>& paired, QString* sessionTopicOut, int* clientOut)
    {
        auto ending = std::make_unique<Facade>(world.lib.get(), world.currencies.get(), world.wallets.get(),
                                               world.parameters.get());
        ending->setVersion2Settings(site.Settings());
        const QString pairing = randomHex(32);
        const QString symKey = randomHex(32);
        QSignalSpy proposals(ending.get(), &TSWalletConnect::sessionProposeRequest);
        const int clientsBefore = int(site.relay.clients.size());
        QVERIFY(ending->connectTo(V2Link(pairing, symKey)));
        QTRY_VERIFY_WITH_TIMEOUT(site.WalletClient() >= clientsBefore, kWait);
        const int client = site.WalletClient();
        QTRY_VERIFY_WITH_TIMEOUT(!site.relay.Requests(client, "irn_subscribe").isEmpty(), kWait);
        peer.Call({{"op", "key"}, {"topic", pairing}, {"key", symKey}});
        QVERIFY(peer.Call({{"op", "subscribe"}, {"topic", pairing}}).contains("subscription"));
        const QJsonObject proposal{
            {"relays", QJsonArray{QJsonObject{{"protocol", "irn"}}}},
            {"proposer", QJsonObject{{"publicKey", peer.Call({{"op", "keypair"}}).value("public").toString()},
                                     {"metadata", QJsonObject{{"name", "Ending Site"}, {"url", "unknown"}}}}},
            {"requiredNamespaces", QJsonObject{{"eip155", QJsonObject{{"chains", QJsonArray{kChain}},
                                                                      {"methods", QJsonArray{"personal_sign",
                                                                                             "eth_sendTransaction"}},
                                                                      {"events", QJsonArray{}}}}}},
        };
        const int delivered = int(peer.Delivered().size());
        site.Publish(pairing, request(1700000200, "wc_sessionPropose", proposal), 1100);
        QTRY_COMPARE_WITH_TIMEOUT(proposals.count(), 1, kWait);
        QVariantMap required = proposals.first().at(5).toMap();
        QVariantMap eip155 = required["eip155"].toMap();
        QVariantList chains = eip155["wallets"].toList();
        QVariantMap chain = chains.first().toMap();
        chain["wallets"] = QStringList{kSigner};
        chains.first() = chain;
        eip155["wallets"] = chains;
        required["eip155"] = eip155;
        ending->sessionProposeReply(proposals.first().at(0), pairing, true, required, {});
        const QJsonObject reply = nextAnswer(delivered);
        const QString responder = reply.value("result").toObject().value("responderPublicKey").toString();
        QVERIFY2(!responder.isEmpty(), qPrintable(apptest::compact(reply)));
        const QString topic = peer.Call({{"op", "agree"}, {"responder", responder}}).value("topic").toString();
        QVERIFY(peer.Call({{"op", "subscribe"}, {"topic", topic}}).contains("subscription"));
        QCOMPARE(nextAnswer(delivered + 1).value("method").toString(), "wc_sessionSettle");
        QTRY_COMPARE_WITH_TIMEOUT(ending->connectionState(), TSInfo::WC_Connected, kWait);
        *sessionTopicOut = topic;
        *clientOut = client;
        paired = std::move(ending);
    }

private slots:
    void initTestCase()
    {
        world.Start(
            [] {
                return apptest::PlugMoreChainsDevice(
                    "TS-walletconnect-facade", {{"Ethereum", kSigner.toStdString(), 0, 1, 1, "signer", ""},
                                                {"Tron___1", kTronSigner.toStdString(), 0, 1, 1, "trxsigner", ""},
                                                {"Solana_1", kSolSigner.toStdString(), 0, 1, 1, "solsigner", ""}});
            },
            apptest::kMoreChainsTypeCount, apptest::StoreMoreChainsEnabledSet);
        QVERIFY(world.wallets->AddressesOfType(kEth).contains(kSigner));
        QVERIFY(world.wallets->AddressesOfType(kEth).contains(kOtherAccount));
        QVERIFY(world.wallets->AddressesOfType(kSol).contains(apptest::wallets::kSolAddress));
        QVERIFY(world.wallets->AddressesOfType(kSol).contains(kSolSigner));
        QVERIFY(world.wallets->AddressesOfType(kTrx).contains(kTronSigner));
        QVERIFY(world.wallets->AddressesOfType(kTrx).contains(apptest::wallets::kTrxAddress));
        // The test key's signature is RFC 8032's.
        QCOMPARE(RfcKeySignature("\x72"), kRfcSignature);
        QVERIFY(site.Start());
        facade = std::make_unique<Facade>(world.lib.get(), world.currencies.get(), world.wallets.get(),
                                          world.parameters.get());
        facade->setVersion2Settings(site.Settings());
    }

    void cleanupTestCase()
    {
        facade.reset();
        site.Stop();
        world.Stop();
    }

    // The site's complaints (a delete on a topic that holds no session or
    // pairing of its kind) fail the case that drew them.
    void cleanup()
    {
        const QStringList complaints = peer.TakeErrors();
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join("; ")));
    }

    // Pairing links as the facade reads them: EIP-1328's examples and the
    // edge cases of the link's form.
    void addressVersion_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<Params>("params");
        const QString key = kEip1328Key;
        const Params v2{{"relay-protocol", "irn"}, {"symKey", key}};
        QTest::newRow("EIP-1328 version 2") << V2Link(kEip1328Topic, key) << 2 << kEip1328Topic << v2;
        QTest::newRow("EIP-1328 pairing with methods and expiry")
            << "wc:c9e6d30fb34afe70a15c14e9337ba8e4d5a35dd695c39b94884b0ee60c69d168@2?relay-protocol=irn&symKey="
               "7ff3e362f825ab868e20e767fe580d0311181632707e7c878cbeca0238d45b8b&methods=[wc_sessionPropose],"
               "[wc_authRequest,wc_authBatchRequest]&expiryTimestamp=1705934757"
            << 2 << "c9e6d30fb34afe70a15c14e9337ba8e4d5a35dd695c39b94884b0ee60c69d168"
            << Params{{"relay-protocol", "irn"},
                      {"symKey", "7ff3e362f825ab868e20e767fe580d0311181632707e7c878cbeca0238d45b8b"},
                      {"methods", "[wc_sessionPropose],[wc_authRequest,wc_authBatchRequest]"},
                      {"expiryTimestamp", "1705934757"}};
        QTest::newRow("EIP-1328 version 1")
            << "wc:8a5e5bdc-a0e4-4702-ba63-8f1a5655744f@1?bridge=https%3A%2F%2Fbridge.walletconnect.org&key="
               "41791102999c339c844880b23950704cc43aa840f3739e365323cda4dfa89e7a"
            << 1 << "8a5e5bdc-a0e4-4702-ba63-8f1a5655744f"
            << Params{{"bridge", "https%3A%2F%2Fbridge.walletconnect.org"},
                      {"key", "41791102999c339c844880b23950704cc43aa840f3739e365323cda4dfa89e7a"}};
        QTest::newRow("version 1 without key")
            << "wc:8a5e5bdc-a0e4-4702-ba63-8f1a5655744f@1?bridge=https%3A%2F%2Fbridge.walletconnect.org" << -1
            << "8a5e5bdc-a0e4-4702-ba63-8f1a5655744f"
            << Params{{"bridge", "https%3A%2F%2Fbridge.walletconnect.org"}};
        QTest::newRow("version 1 without ?")
            << "wc:8a5e5bdc-a0e4-4702-ba63-8f1a5655744f@1" << -1 << QString() << Params{};
        QTest::newRow("no symKey") << "wc:" + kEip1328Topic + "@2?relay-protocol=irn" << -1 << kEip1328Topic
                                   << Params{{"relay-protocol", "irn"}};
        QTest::newRow("another relay protocol")
            << "wc:" + kEip1328Topic + "@2?relay-protocol=waku&symKey=" + key << -1 << kEip1328Topic
            << Params{{"relay-protocol", "waku"}, {"symKey", key}};
        QTest::newRow("version 1 without bridge")
            << "wc:" + kEip1328Topic + "@1?relay-protocol=irn&symKey=" + key << -1 << kEip1328Topic << v2;
        QTest::newRow("no ? after @") << "wc:" + kEip1328Topic + "@2" << -1 << QString() << Params{};
        QTest::newRow("? only before @") << "wc:a?b@2" << -1 << QString() << Params{};
        QTest::newRow("capital WC:") << "WC:" + kEip1328Topic + "@2?relay-protocol=irn&symKey=" + key << -1
                                     << QString() << Params{};
        QTest::newRow("no wc: at all") << kEip1328Topic + "@2?relay-protocol=irn&symKey=" + key << -1 << QString()
                                       << Params{};
        QTest::newRow("version 02") << "wc:" + kEip1328Topic + "@02?relay-protocol=irn&symKey=" + key << 2
                                    << kEip1328Topic << v2;
        QTest::newRow("version with a letter") << "wc:" + kEip1328Topic + "@2a?relay-protocol=irn&symKey=" + key
                                               << -1 << kEip1328Topic << v2;
        // 2^32 + 2: read whole, never wrapped to 2.
        QTest::newRow("version past 32 bits")
            << "wc:" + kEip1328Topic + "@4294967298?relay-protocol=irn&symKey=" + key << -1 << kEip1328Topic << v2;
        QTest::newRow("first @ ends the topic") << "wc:ab@2?relay-protocol=irn&symKey=" + key + "&note=x@y" << 2
                                                << "ab" << Params{{"relay-protocol", "irn"}, {"symKey", key},
                                                                  {"note", "x@y"}};
        QTest::newRow("empty topic") << "wc:@2?relay-protocol=irn&symKey=" + key << -1 << QString() << v2;
        QTest::newRow("pieces with two =, none, or an empty value")
            << "wc:ab@2?relay-protocol=irn&symKey=" + key + "&a=b=c&&flag&empty=" << 2 << "ab"
            << Params{{"relay-protocol", "irn"}, {"symKey", key}, {"empty", ""}};
        QTest::newRow("a later key replaces an earlier")
            << "wc:ab@2?symKey=zz&relay-protocol=irn&symKey=" + key << 2 << "ab" << v2;
        QTest::newRow("a later empty key wins too")
            << "wc:ab@2?relay-protocol=irn&symKey=" + key + "&symKey=" << -1 << "ab"
            << Params{{"relay-protocol", "irn"}, {"symKey", ""}};
        QTest::newRow("percent signs stay as they are")
            << "wc:ab@2?relay-protocol=irn&symKey=" + key + "&url=https%3A%2F%2Fa" << 2 << "ab"
            << Params{{"relay-protocol", "irn"}, {"symKey", key}, {"url", "https%3A%2F%2Fa"}};
        QTest::newRow("symKey in capitals") << V2Link(kEip1328Topic, key.toUpper()) << 2 << kEip1328Topic
                                            << Params{{"relay-protocol", "irn"}, {"symKey", key.toUpper()}};
        for (const auto& [name, badKey] : BadPairingKeys())
            QTest::newRow(name) << V2Link(kEip1328Topic, badKey) << -1 << kEip1328Topic
                                << Params{{"relay-protocol", "irn"}, {"symKey", badKey}};
    }
    void addressVersion()
    {
        QFETCH(QString, link);
        QFETCH(int, version);
        QFETCH(QString, topic);
        QFETCH(Params, params);
        QString gotTopic;
        Params gotParams;
        QCOMPARE(facade->addressVersion(link, gotTopic, gotParams), version);
        QCOMPARE(facade->addressValid(link), version > 0);
        if (!params.isEmpty() || !topic.isEmpty()) {
            QCOMPARE(gotTopic, topic);
            QCOMPARE(gotParams, params);
        }
    }

    // A link whose key is not a pairing's starts nothing: the state never
    // leaves "disconnected".
    void badPairingKeyConnectsNothing_data()
    {
        QTest::addColumn<QString>("key");
        for (const auto& [name, badKey] : BadPairingKeys())
            QTest::newRow(name) << badKey;
    }
    void badPairingKeyConnectsNothing()
    {
        QFETCH(QString, key);
        QSignalSpy states(facade.get(), &TSWalletConnect::connectionStateChanged);
        QVERIFY(!facade->connectTo(V2Link(kEip1328Topic, key)));
        QCOMPARE(facade->connectionState(), TSInfo::WC_Disconnected);
        QCoreApplication::processEvents();
        QVERIFY(states.isEmpty());
    }

    // A proposal's namespaces reach QML as maps with the chains' wallet
    // types and empty address lists; the popup's filled maps come back as
    // the same namespaces with its addresses.
    void namespacesRoundTrip()
    {
        WalletConnectBase::NameSpaces proposed;
        proposed["eip155"].wallets = {{TSInfo::WT_ethereum, {}}};
        proposed["eip155"].methods = {"personal_sign", "eth_sendTransaction"};
        proposed["eip155"].events = {"chainChanged"};
        proposed["eip155"].unservedChains = {"eip155:10", "eip155:8453"};
        proposed["solana"].wallets = {{TSInfo::WT_solana, {"ignored"}}};
        proposed["solana"].methods = {"solana_signMessage"};
        QVariantMap map = facade->nsInfoToMap(proposed);

        const QVariantMap expected{
            {"eip155", QVariantMap{{"wallets", QVariantList{QVariantMap{{"currency", uint(TSInfo::WT_ethereum)},
                                                                        {"wallets", QStringList()}}}},
                                   {"methods", QStringList{"personal_sign", "eth_sendTransaction"}},
                                   {"events", QStringList{"chainChanged"}},
                                   {"unserved", QStringList{"eip155:10", "eip155:8453"}}}},
            {"solana", QVariantMap{{"wallets", QVariantList{QVariantMap{{"currency", uint(TSInfo::WT_solana)},
                                                                        {"wallets", QStringList()}}}},
                                   {"methods", QStringList{"solana_signMessage"}},
                                   {"events", QStringList()},
                                   {"unserved", QStringList()}}},
        };
        QCOMPARE(map, expected);

        // The popup's choice, its numbers as QML writes them (doubles).
        QVariantMap eip155 = map["eip155"].toMap();
        eip155["wallets"] = QVariantList{QVariantMap{{"currency", double(TSInfo::WT_ethereum)},
                                                     {"wallets", QStringList{"0xabc", "0xdef"}}}};
        map["eip155"] = eip155;
        QVariantMap solana = map["solana"].toMap();
        solana["wallets"] = QVariantList{QVariantMap{{"currency", uint(TSInfo::WT_solana)},
                                                     {"wallets", QVariantList{"sol1"}}}};
        map["solana"] = solana;
        WalletConnectBase::NameSpaces back = facade->mapToNsInfo(map);
        QCOMPARE(back.keys(), QStringList({"eip155", "solana"}));
        QCOMPARE(back["eip155"].wallets, (QHash<TSInfo::WalletTypeE, QStringList>{
                                             {TSInfo::WT_ethereum, {"0xabc", "0xdef"}}}));
        QCOMPARE(back["eip155"].methods, proposed["eip155"].methods);
        QCOMPARE(back["eip155"].events, proposed["eip155"].events);
        QCOMPARE(back["solana"].wallets, (QHash<TSInfo::WalletTypeE, QStringList>{{TSInfo::WT_solana, {"sol1"}}}));
        QCOMPARE(back["solana"].events, QStringList());
    }

    // What mapToNsInfo makes of chain entries that are not as the popup
    // writes them.
    void chainEntries_data()
    {
        QTest::addColumn<QVariantList>("chains");
        QTest::addColumn<QList<uint>>("types");
        QTest::addColumn<QStringList>("lastAddresses");
        QTest::newRow("currency not a number")
            << QVariantList{QVariantMap{{"currency", "ether"}, {"wallets", QStringList{"a"}}}} << QList<uint>{0u}
            << QStringList{"a"};
        QTest::newRow("currency missing") << QVariantList{QVariantMap{{"wallets", QStringList{"a"}}}}
                                          << QList<uint>{0u} << QStringList{"a"};
        QTest::newRow("wallets missing") << QVariantList{QVariantMap{{"currency", 60}}} << QList<uint>{60u}
                                         << QStringList();
        QTest::newRow("a later entry of the same type replaces an earlier")
            << QVariantList{QVariantMap{{"currency", 60}, {"wallets", QStringList{"a"}}},
                            QVariantMap{{"currency", 60.0}, {"wallets", QStringList{"b"}}}}
            << QList<uint>{60u} << QStringList{"b"};
    }
    void chainEntries()
    {
        QFETCH(QVariantList, chains);
        QFETCH(QList<uint>, types);
        QFETCH(QStringList, lastAddresses);
        const WalletConnectBase::NameSpaces got =
            facade->mapToNsInfo(QVariantMap{{"eip155", QVariantMap{{"wallets", chains}}}});
        QList<uint> gotTypes;
        for (TSInfo::WalletTypeE type : got["eip155"].wallets.keys())
            gotTypes.append(uint(type));
        QCOMPARE(gotTypes, types);
        QCOMPARE(got["eip155"].wallets.value(TSInfo::WalletTypeE(types.last())), lastAddresses);
        QCOMPARE(got["eip155"].methods, QStringList());
    }

    // Before any link: nothing current, and a link not accepted starts
    // nothing.
    void noLinkYet()
    {
        QCOMPARE(facade->protocolVersion(), -1);
        QCOMPARE(facade->connectionState(), TSInfo::WC_Disconnected);
        QSignalSpy states(facade.get(), &TSWalletConnect::connectionStateChanged);
        QVERIFY(!facade->connectTo("wc:" + kEip1328Topic + "@2?relay-protocol=irn"));
        QCOMPARE(facade->protocolVersion(), -1);
        QCOMPARE(facade->connectionState(), TSInfo::WC_Disconnected);
        facade->endSession();
        facade->signDataReply(1, "t", kEth, QByteArray(65, 'a'));
        QCoreApplication::processEvents();
        QCOMPARE(states.count(), 0);
    }

    // A link given to connectTo, the site's proposal reaching QML with its
    // namespaces as maps, and the popup's approval settling the session.
    void connectAndApprove()
    {
        const QString pairing = randomHex(32);
        const QString symKey = randomHex(32);
        QSignalSpy states(facade.get(), &TSWalletConnect::connectionStateChanged);
        QSignalSpy proposals(facade.get(), &TSWalletConnect::sessionProposeRequest);
        QVERIFY(facade->connectTo(V2Link(pairing, symKey)));
        QCOMPARE(facade->protocolVersion(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(!states.isEmpty(), kWait);
        QCOMPARE(states.first().at(0).value<TSInfo::WalletConnectStateE>(), TSInfo::WC_StartConnecting);
        peer.Call({{"op", "key"}, {"topic", pairing}, {"key", symKey}});
        QVERIFY(peer.Call({{"op", "subscribe"}, {"topic", pairing}}).contains("subscription"));

        const QString peerPublic = peer.Call({{"op", "keypair"}}).value("public").toString();
        const QJsonObject proposal{
            {"relays", QJsonArray{QJsonObject{{"protocol", "irn"}}}},
            {"proposer",
             QJsonObject{{"publicKey", peerPublic},
                         {"metadata", QJsonObject{{"name", "Example Site"},
                                                  {"url", "unknown"},
                                                  {"icons", QJsonArray{"https://site.example/a.png"}}}}}},
            {"requiredNamespaces",
             QJsonObject{{"eip155", QJsonObject{{"chains", QJsonArray{kChain}},
                                                {"methods", QJsonArray{"personal_sign", "eth_signTypedData_v4",
                                                                       "eth_sendTransaction", "eth_signTransaction",
                                                                       "eth_sendRawTransaction"}},
                                                {"events", QJsonArray{"chainChanged"}}}},
                         {"solana", QJsonObject{{"chains", QJsonArray{kSolanaChain}},
                                                {"methods", QJsonArray{"solana_signMessage", "solana_signTransaction"}},
                                                {"events", QJsonArray{}}}},
                         {"tron", QJsonObject{{"chains", QJsonArray{kTronChain}},
                                              {"methods", QJsonArray{"tron_signMessage", "tron_signTransaction"}},
                                              {"events", QJsonArray{}}}}}},
        };
        const int delivered = int(peer.Delivered().size());
        site.Publish(pairing, request(1700000100, "wc_sessionPropose", proposal), 1100);
        QTRY_COMPARE_WITH_TIMEOUT(proposals.count(), 1, kWait);
        const QList<QVariant> asked = proposals.takeFirst();
        QCOMPARE(asked.at(0).toLongLong(), 1700000100);
        QCOMPARE(asked.at(1).toString(), pairing);
        QCOMPARE(asked.at(2).toString(), QStringLiteral("Example Site"));
        QCOMPARE(asked.at(4).toStringList(), QStringList{"https://site.example/a.png"});
        QVariantMap required = asked.at(5).toMap();
        QCOMPARE(required.keys(), QStringList({"eip155", "solana", "tron"}));

        // The popup puts the user's wallets in each chain's list.
        for (auto ns = required.begin(); ns != required.end(); ++ns) {
            QVariantMap entry = ns->toMap();
            QVariantList chains = entry["wallets"].toList();
            QCOMPARE(chains.size(), 1);
            for (QVariant& chain : chains) {
                QVariantMap fields = chain.toMap();
                QCOMPARE(fields["wallets"].toStringList(), QStringList());
                fields["wallets"] = world.wallets->AddressesOfType(TSInfo::WalletTypeE(fields["currency"].toUInt()));
                QVERIFY(!fields["wallets"].toStringList().isEmpty());
                chain = fields;
            }
            entry["wallets"] = chains;
            *ns = entry;
        }
        facade->sessionProposeReply(asked.at(0), pairing, true, required, asked.at(6).toMap());
        const QJsonObject reply = nextAnswer(delivered);
        const QString responder = reply.value("result").toObject().value("responderPublicKey").toString();
        QVERIFY2(!responder.isEmpty(), qPrintable(apptest::compact(reply)));
        sessionTopic = peer.Call({{"op", "agree"}, {"responder", responder}}).value("topic").toString();
        QVERIFY(peer.Call({{"op", "subscribe"}, {"topic", sessionTopic}}).contains("subscription"));
        const QJsonObject settle = nextAnswer(delivered + 1);
        QCOMPARE(settle.value("method").toString(), QStringLiteral("wc_sessionSettle"));
        QTRY_COMPARE_WITH_TIMEOUT(facade->connectionState(), TSInfo::WC_Connected, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(states.last().at(0).value<TSInfo::WalletConnectStateE>(), TSInfo::WC_Connected,
                                  kWait);
    }

    // A link that is not accepted while a session runs: the session stays
    // the facade's, its state readable, and it can still be ended (the
    // last case ends it).
    void badLinkKeepsTheSession()
    {
        QVERIFY(!facade->connectTo("wc:" + kEip1328Topic + "@2"));
        QVERIFY(!facade->connectTo("WC:" + kEip1328Topic + "@2?relay-protocol=irn&symKey=" + kEip1328Key));
        QCOMPARE(facade->protocolVersion(), 2);
        QCOMPARE(facade->connectionState(), TSInfo::WC_Connected);
    }

    // A request's id goes back to the site as it came, digit for digit,
    // after its trip through QML, which holds numbers as doubles: one with
    // trailing zeros would come back as 1.798631893e+15, one past 2^53
    // rounded.
    void replyIdsAsTheyCame_data()
    {
        QTest::addColumn<QString>("idJson");
        QTest::newRow("trailing zeros") << "1798631893000000";
        QTest::newRow("past 2^53") << "9007199254740993";
        QTest::newRow("19 digits") << "1700000000000000001";
        QTest::newRow("largest 64-bit") << "9223372036854775807";
        QTest::newRow("text") << "\"req-1\"";
        QTest::newRow("digits as text") << "\"1798631893000001\"";
    }
    void replyIdsAsTheyCame()
    {
        QFETCH(QString, idJson);
        QSignalSpy asked(facade.get(), &TSWalletConnect::signDataRequest);
        const QJsonObject params{
            {"chainId", kChain},
            {"request", QJsonObject{{"method", "personal_sign"},
                                    {"params", QJsonArray{"0x48656c6c6f", "0x" + kSigner}}}}};
        peer.Call({{"op", "publish"},
                   {"topic", sessionTopic},
                   {"message", "{\"id\":" + idJson + ",\"jsonrpc\":\"2.0\",\"method\":\"wc_sessionRequest\",\"params\":"
                                   + apptest::compact(params) + "}"},
                   {"tag", 1108}});
        QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, kWait);
        QJSEngine qml;
        const QVariant held = qml.toScriptValue(asked.at(0).at(0)).toVariant();
        QVERIFY(facade->requestOpen(held, sessionTopic));
        const int delivered = int(peer.Delivered().size());
        QVERIFY(facade->signDataReply(held, sessionTopic, kEth, QByteArray()));
        const QList<QJsonObject> got = peer.Deliveries(delivered + 1);
        QVERIFY(got.size() > delivered);
        const QString reply = got.at(delivered).value("message").toString();
        QVERIFY2(reply.contains(",\"id\":" + idJson + ","), qPrintable(reply));
        QVERIFY(!facade->requestOpen(held, sessionTopic));
    }

    // The site's signing requests reach QML as signDataRequest; the popup's
    // answer reaches the site in its chain family's form. An EVM signature
    // goes only when it recovers to the request's account, as the site will
    // check it: the device's signature for another account never leaves,
    // the site hears that its request failed and the user why.
    void signingRequests_data()
    {
        QTest::addColumn<QString>("chain");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QJsonValue>("params");
        QTest::addColumn<TSInfo::WalletTypeE>("walletType");
        QTest::addColumn<QString>("walletId");
        QTest::addColumn<QByteArray>("toSign");
        QTest::addColumn<TSInfo::SignDataTypeE>("dataType");
        QTest::addColumn<QByteArray>("signature");
        QTest::addColumn<QJsonValue>("result");
        QTest::addColumn<QJsonValue>("error");
        const QJsonValue none(QJsonValue::Undefined);
        const QJsonValue signingFailed(failed("Data signing error."));

        const QByteArray hello = DeviceSignature(PersonalSigned("Hello"));
        QTest::newRow("personal_sign")
            << kChain << "personal_sign" << QJsonValue(QJsonArray{"0x48656c6c6f", "0x" + kSigner}) << kEth << kSigner
            << QByteArray("Hello") << TSInfo::SDT_Default << hello
            << QJsonValue("0x" + QString::fromLatin1(hello.toHex())) << none;
        QTest::newRow("personal_sign of another account")
            << kChain << "personal_sign" << QJsonValue(QJsonArray{"0x48656c6c6f", "0x" + kOtherAccount}) << kEth
            << kOtherAccount << QByteArray("Hello") << TSInfo::SDT_Default << hello << none << signingFailed;
        // A signature of other bytes is no signature of the message.
        QTest::newRow("personal_sign signed over another message")
            << kChain << "personal_sign" << QJsonValue(QJsonArray{"0x48656c6c6f", "0x" + kSigner}) << kEth << kSigner
            << QByteArray("Hello") << TSInfo::SDT_Default << DeviceSignature(PersonalSigned("Hallo")) << none
            << signingFailed;
        QTest::newRow("personal_sign, bytes that are no signature")
            << kChain << "personal_sign" << QJsonValue(QJsonArray{"0x48656c6c6f", "0x" + kSigner}) << kEth << kSigner
            << QByteArray("Hello") << TSInfo::SDT_Default << QByteArray(65, char(0xA0)) << none << signingFailed;

        const QJsonObject mail = MailVector();
        const QByteArray mailHashes = QByteArray::fromHex(
            (mail.value("domainSeparator").toString() + mail.value("messageHash").toString()).toLatin1());
        const QByteArray mailSigned = DeviceSignature("\x19\x01" + mailHashes);
        QTest::newRow("eth_signTypedData_v4 Mail")
            << kChain << "eth_signTypedData_v4"
            << QJsonValue(QJsonArray{"0x" + kSigner, mail.value("typedData").toString()}) << kEth << kSigner
            << mailHashes << TSInfo::SDT_Eip712 << mailSigned
            << QJsonValue("0x" + QString::fromLatin1(mailSigned.toHex())) << none;
        // The personal form of the same bytes is another digest.
        QTest::newRow("eth_signTypedData_v4 Mail, signed as a personal message")
            << kChain << "eth_signTypedData_v4"
            << QJsonValue(QJsonArray{"0x" + kSigner, mail.value("typedData").toString()}) << kEth << kSigner
            << mailHashes << TSInfo::SDT_Eip712 << DeviceSignature(PersonalSigned(mailHashes)) << none << signingFailed;
        QTest::newRow("eth_signTypedData_v4 Mail, refused")
            << kChain << "eth_signTypedData_v4"
            << QJsonValue(QJsonArray{"0x" + kOtherAccount, mail.value("typedData").toString()}) << kEth
            << kOtherAccount << mailHashes << TSInfo::SDT_Eip712 << QByteArray() << none
            << QJsonValue(userRejected());

        // A Tron message is signed under TIP-191's prefix with the key of
        // its Tron address.
        const QByteArray tronHello = DeviceSignature(TronSigned("Hello"));
        QTest::newRow("tron_signMessage")
            << kTronChain << "tron_signMessage"
            << QJsonValue(QJsonObject{{"message", "Hello"}, {"address", kTronSigner}}) << kTrx << kTronSigner
            << QByteArray("Hello") << TSInfo::SDT_Default << tronHello
            << QJsonValue(QJsonObject{{"signature", "0x" + QString::fromLatin1(tronHello.toHex())}}) << none;
        QTest::newRow("tron_signMessage of another account")
            << kTronChain << "tron_signMessage"
            << QJsonValue(QJsonObject{{"message", "Hello"}, {"address", apptest::wallets::kTrxAddress}}) << kTrx
            << apptest::wallets::kTrxAddress << QByteArray("Hello") << TSInfo::SDT_Default << tronHello << none
            << signingFailed;
        QTest::newRow("tron_signMessage signed as an Ethereum message")
            << kTronChain << "tron_signMessage"
            << QJsonValue(QJsonObject{{"message", "Hello"}, {"address", kTronSigner}}) << kTrx << kTronSigner
            << QByteArray("Hello") << TSInfo::SDT_Default << hello << none << signingFailed;

        // A Solana signature verifies with the wallet's key, its address.
        QTest::newRow("solana_signMessage")
            << kSolanaChain << "solana_signMessage"
            << QJsonValue(QJsonObject{{"message", "2y"}, {"pubkey", kSolSigner}}) << kSol << kSolSigner
            << QByteArray("\x72") << TSInfo::SDT_Default << kRfcSignature
            << QJsonValue(QJsonObject{{"signature", kRfcSignatureBase58}}) << none;
        QTest::newRow("solana_signMessage of another key")
            << kSolanaChain << "solana_signMessage"
            << QJsonValue(QJsonObject{{"message", "2y"}, {"pubkey", apptest::wallets::kSolAddress}}) << kSol
            << apptest::wallets::kSolAddress << QByteArray("\x72") << TSInfo::SDT_Default << kRfcSignature << none
            << signingFailed;
        // "Hello World!" in Base58 is the Base58 draft's own example.
        QTest::newRow("solana_signMessage signed over another message")
            << kSolanaChain << "solana_signMessage"
            << QJsonValue(QJsonObject{{"message", "2NEpo7TZRRrLZSi2U"}, {"pubkey", kSolSigner}}) << kSol
            << kSolSigner << QByteArray("Hello World!") << TSInfo::SDT_Default << kRfcSignature << none << signingFailed;
    }
    void signingRequests()
    {
        QFETCH(QString, chain);
        QFETCH(QString, method);
        QFETCH(QJsonValue, params);
        QFETCH(TSInfo::WalletTypeE, walletType);
        QFETCH(QString, walletId);
        QFETCH(QByteArray, toSign);
        QFETCH(TSInfo::SignDataTypeE, dataType);
        QFETCH(QByteArray, signature);
        QFETCH(QJsonValue, result);
        QFETCH(QJsonValue, error);
        QVERIFY(!toSign.isEmpty());
        QSignalSpy asked(facade.get(), &TSWalletConnect::signDataRequest);
        QSignalSpy told(facade.get(), &TSWalletConnect::sessionError);
        const qint64 id = freshId();
        sessionRequest(id, chain, method, params);
        QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, kWait);
        const QList<QVariant> a = asked.takeFirst();
        QCOMPARE(a.at(0).toLongLong(), id);
        QCOMPARE(a.at(1).toString(), sessionTopic);
        QCOMPARE(a.at(2).value<TSInfo::WalletTypeE>(), walletType);
        QCOMPARE(a.at(3).toString(), walletId);
        QCOMPARE(a.at(4).toByteArray(), toSign);
        QCOMPARE(a.at(5).value<TSInfo::SignDataTypeE>(), dataType);
        QVERIFY(facade->requestOpen(a.at(0), a.at(1).toString()));

        const int delivered = int(peer.Delivered().size());
        // The popup hands the id back as QML holds it, a double.
        const bool sent = facade->signDataReply(a.at(0).toDouble(), a.at(1).toString(), walletType, signature);
        QCOMPARE(sent, !error.isObject() || signature.isEmpty());
        // The user is told why nothing went; a refusal needs no word.
        QCOMPARE(told.count(), sent ? 0 : 1);
        int tag = 0;
        const QJsonObject answer = nextAnswer(delivered, &tag);
        QCOMPARE(tag, 1109);
        QCOMPARE(answer.value("id").toInteger(), id);
        QCOMPARE(answer.value("result"), result);
        QCOMPARE(answer.value("error"), error);
        QVERIFY(!facade->requestOpen(a.at(0), a.at(1).toString()));
        // Answered once: a second EVM signature finds nothing waiting and
        // stays here; a ping afterwards is the next thing the site hears.
        if (!signature.isEmpty()) {
            QVERIFY(!facade->signDataReply(a.at(0), a.at(1).toString(), walletType, signature));
            site.Publish(sessionTopic, request(59, "wc_sessionPing", QJsonObject{}), 1114);
            QCOMPARE(nextAnswer(delivered + 1).value("id").toInt(), 59);
        }
    }

    // Answers of wallets that no request of this session names, as the
    // popup would give them through the facade.
    void otherSignatureForms_data()
    {
        QTest::addColumn<TSInfo::WalletTypeE>("walletType");
        QTest::addColumn<QJsonValue>("result");
        QTest::addColumn<QJsonValue>("error");
        const QJsonValue none(QJsonValue::Undefined);
        QTest::newRow("Polkadot") << TSInfo::WT_polkadot << QJsonValue(QJsonObject{{"signature", "EJDM8drfXA6uyA"}})
                                  << none;
        QTest::newRow("Bitcoin") << TSInfo::WT_bitCoin << none << QJsonValue(failed("Data signing error."));
    }
    void otherSignatureForms()
    {
        QFETCH(TSInfo::WalletTypeE, walletType);
        QFETCH(QJsonValue, result);
        QFETCH(QJsonValue, error);
        const int delivered = int(peer.Delivered().size());
        const qint64 id = freshId();
        facade->signDataReply(id, sessionTopic, walletType, QByteArray::fromHex("ecac89cad93923c02321"));
        const QJsonObject answer = nextAnswer(delivered);
        QCOMPARE(answer.value("id").toInteger(), id);
        QCOMPARE(answer.value("result"), result);
        QCOMPARE(answer.value("error"), error);
    }

    // The Ethereum JSON-RPC documentation's eth_sendTransaction example,
    // sent from `from` with `method`, as it reaches QML.
    QList<QVariant> transactionRequest(qint64 id, const QString& from,
                                       const QString& method = QStringLiteral("eth_sendTransaction"))
    {
        QSignalSpy asked(facade.get(), &TSWalletConnect::generateTransactionRequest);
        const QJsonObject example{
            {"from", "0x" + from},
            {"to", "0xd46e8dd67c5d32be8058bb8eb970870f07244567"},
            {"gas", "0x76c0"},
            {"gasPrice", "0x9184e72a000"},
            {"value", "0x9184e72a"},
            {"data", "0xd46e8dd67c5d32be8d46e8dd67c5d32be8058bb8eb970870f072445675058bb8eb970870f072445675"}};
        sessionRequest(id, kChain, method, QJsonArray{example});
        if (!asked.wait(kWait) && asked.isEmpty())
            return {};
        return asked.takeFirst();
    }

    // eth_sendTransaction from the wallet of the device's key reaches QML
    // as a transaction to build and send; the popup's signed transaction
    // goes out through the gateway to the node service, and the site gets
    // "0x" and its id, Keccak-256 of the bytes as Python computes it.
    void sendTransactionEndToEnd()
    {
        const std::string id = keccak(kEip155Signed).toStdString();
        QCOMPARE(id.size(), size_t(64));
        QVERIFY(ScriptBroadcast({NodeReply("\"0x" + id + "\"")}));
        QSignalSpy sent(facade.get(), &TSWalletConnect::transactionSent);
        const QList<QVariant> a = transactionRequest(61, kSigner);
        QCOMPARE(a.size(), 5);
        QCOMPARE(a.at(0).toInt(), 61);
        QCOMPARE(a.at(1).toString(), sessionTopic);
        QCOMPARE(a.at(2).value<TSInfo::WalletTypeE>(), kEth);
        QCOMPARE(a.at(3).toString(), kSigner);
        QCOMPARE(a.at(4).toBool(), true);
        QCOMPARE(world.parameters->ethereum()->values().destination,
                 QStringLiteral("d46e8dd67c5d32be8058bb8eb970870f07244567"));

        const int delivered = int(peer.Delivered().size());
        QVERIFY(facade->generateTransactionReply(a.at(0).toDouble(), a.at(1).toString(), kEth, kEip155Signed,
                                                 a.at(4).toBool()));
        const QJsonObject answer = nextAnswer(delivered);
        QCOMPARE(answer.value("id").toInt(), 61);
        QCOMPARE(HexResult(answer), QByteArray::fromHex(QByteArray::fromStdString(id)));
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(sent.at(0).at(1).value<TSInfo::WalletTypeE>(), kEth);
        QCOMPARE(sent.at(0).at(2).toByteArray(), kEip155Signed);
        QCOMPARE(Broadcasts(), size_t(1));
        QVERIFY(!facade->requestOpen(a.at(0), a.at(1).toString()));
    }

    // A signed transaction goes to the chain or back to the site only when
    // its signer is the request's account: one of another account would
    // move that account's funds. It is neither sent nor handed back, the
    // site hears that its request failed and the user why; a transaction
    // of the right account signed only goes back as it is.
    void signedTransactionsChecked_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("released");
        const QByteArray truncated = kEip155Signed.left(kEip155Signed.size() - 1);
        QTest::newRow("sent, another account") << "eth_sendTransaction" << kOtherAccount << kEip155Signed << false;
        QTest::newRow("sent, bytes that are no signed transaction")
            << "eth_sendTransaction" << kSigner << truncated << false;
        QTest::newRow("signed only, another account") << "eth_signTransaction" << kOtherAccount << kEip155Signed
                                                      << false;
        QTest::newRow("signed only, the request's account") << "eth_signTransaction" << kSigner << kEip155Signed
                                                            << true;
        QTest::newRow("signed only, EIP-1559, the request's account")
            << "eth_signTransaction" << kSigner << FeeMarketSigned() << true;
        QTest::newRow("signed only, EIP-1559, another account")
            << "eth_signTransaction" << kOtherAccount << FeeMarketSigned() << false;
    }
    void signedTransactionsChecked()
    {
        QFETCH(QString, method);
        QFETCH(QString, from);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, released);
        QVERIFY(ScriptBroadcast({NodeReply("\"0x\"")}));
        QSignalSpy sent(facade.get(), &TSWalletConnect::transactionSent);
        QSignalSpy told(facade.get(), &TSWalletConnect::sessionError);
        const QList<QVariant> a = transactionRequest(freshId(), from, method);
        QCOMPARE(a.size(), 5);
        const int delivered = int(peer.Delivered().size());
        QCOMPARE(facade->generateTransactionReply(a.at(0).toDouble(), a.at(1).toString(), kEth, bytes,
                                                  a.at(4).toBool()),
                 released);
        const QJsonObject answer = nextAnswer(delivered);
        QCOMPARE(answer.value("id").toInteger(), a.at(0).toLongLong());
        if (released) {
            QCOMPARE(answer.value("result").toString(), "0x" + QString::fromLatin1(bytes.toHex()));
        } else {
            QCOMPARE(answer.value("error"), QJsonValue(failed("Transaction error.")));
            QCOMPARE(told.count(), 1);
        }
        QCOMPARE(Broadcasts(), size_t(0));
        QCOMPARE(sent.count(), 0);
        QVERIFY(!facade->requestOpen(a.at(0), a.at(1).toString()));
    }

    // A Tron or Solana transaction signed for the site goes back only when
    // it is the request's wallet's: a Tron signer recovered over the
    // transaction's id, a Solana fee payer's signature verified over the
    // message. One of another account is not handed back; the site hears
    // that its request failed and the user why.
    void otherChainTransactionsChecked_data()
    {
        QTest::addColumn<QString>("chain");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QJsonValue>("params");
        QTest::addColumn<TSInfo::WalletTypeE>("walletType");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QJsonValue>("signature");  // what the site is given; undefined: refused

        // The library's fixture of a TRX transfer, signed by the device's
        // key over the SHA-256 of its raw data (its id).
        const QHash<QString, QString> trx = TronCase("trx");
        const QByteArray fixture = QByteArray::fromHex(trx.value("signed").toLatin1());
        uint8_t digest[32];
        const QByteArray raw = QByteArray::fromHex(trx.value("raw").toLatin1());
        TSHash::Sha256(reinterpret_cast<const uint8_t*>(raw.constData()), size_t(raw.size()), digest);
        uint8_t compact[64];
        int recid = 0;
        QVERIFY(evmsigning::SignDigestWith(evmsigning::DeviceKey().data(), digest, compact, &recid) == 1);
        const QByteArray tronSignature = QByteArray(reinterpret_cast<const char*>(compact), 64) + char(27 + recid);
        // The fixture's signed form ends with its 65 signature bytes.
        const QByteArray tronSigned = fixture.left(fixture.size() - 65) + tronSignature;
        const auto tronRequest = [&](const QString& address) {
            return QJsonValue(QJsonObject{
                {"address", address},
                {"transaction",
                 QJsonObject{{"transaction", QJsonObject{{"visible", false},
                                                         {"txID", trx.value("id").toLower()},
                                                         {"raw_data_hex", trx.value("raw")}}}}}});
        };
        QTest::newRow("Tron, the request's account")
            << kTronChain << "tron_signTransaction" << tronRequest(kTronSigner) << kTrx << tronSigned
            << QJsonValue(QJsonArray{QString::fromLatin1(tronSignature.toHex())});
        QTest::newRow("Tron, another account")
            << kTronChain << "tron_signTransaction" << tronRequest(apptest::wallets::kTrxAddress) << kTrx
            << tronSigned << QJsonValue(QJsonValue::Undefined);
        // The fixture itself carries bytes that are no signature.
        QTest::newRow("Tron, no signature of any key")
            << kTronChain << "tron_signTransaction" << tronRequest(kTronSigner) << kTrx << fixture
            << QJsonValue(QJsonValue::Undefined);

        // The library's unsigned Solana message, signed by the RFC key as
        // the only signer.
        const QByteArray message = SolanaTransaction("native_unsigned");
        const QByteArray solanaSignature = RfcKeySignature(message);
        const QByteArray solanaSigned = char(1) + solanaSignature + message;
        const auto solanaRequest = [](const QString& feePayer) {
            return QJsonValue(QJsonObject{
                {"feePayer", feePayer},
                {"recentBlockhash", "blockhash"},
                {"instructions", QJsonArray{QJsonObject{{"programId", "11111111111111111111111111111111"},
                                                        {"keys", QJsonArray{}}}}}});
        };
        QTest::newRow("Solana, the request's wallet")
            << kSolanaChain << "solana_signTransaction" << solanaRequest(kSolSigner) << kSol << solanaSigned
            << QJsonValue(QString::fromStdString(TSTools::EncodeBase58(
                   reinterpret_cast<const unsigned char*>(solanaSignature.constData()), 64, B58_bitcoin)));
        QTest::newRow("Solana, another wallet")
            << kSolanaChain << "solana_signTransaction" << solanaRequest(apptest::wallets::kSolAddress) << kSol
            << solanaSigned << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("Solana, signed over another message")
            << kSolanaChain << "solana_signTransaction" << solanaRequest(kSolSigner) << kSol
            << QByteArray(char(1) + RfcKeySignature(message + '\0') + message) << QJsonValue(QJsonValue::Undefined);
    }
    void otherChainTransactionsChecked()
    {
        QFETCH(QString, chain);
        QFETCH(QString, method);
        QFETCH(QJsonValue, params);
        QFETCH(TSInfo::WalletTypeE, walletType);
        QFETCH(QByteArray, bytes);
        QFETCH(QJsonValue, signature);
        QSignalSpy asked(facade.get(), &TSWalletConnect::generateTransactionRequest);
        QSignalSpy told(facade.get(), &TSWalletConnect::sessionError);
        const qint64 id = freshId();
        sessionRequest(id, chain, method, params);
        QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, kWait);
        const QList<QVariant> a = asked.takeFirst();
        QCOMPARE(a.at(2).value<TSInfo::WalletTypeE>(), walletType);
        QCOMPARE(a.at(4).toBool(), false);
        const int delivered = int(peer.Delivered().size());
        const bool released = !signature.isUndefined();
        QCOMPARE(facade->generateTransactionReply(a.at(0).toDouble(), a.at(1).toString(), walletType, bytes, false),
                 released);
        QCOMPARE(told.count(), released ? 0 : 1);
        const QJsonObject answer = nextAnswer(delivered);
        QCOMPARE(answer.value("id").toInteger(), id);
        if (!released)
            QCOMPARE(answer.value("error"), QJsonValue(failed("Transaction error.")));
        else if (walletType == kTrx)
            QCOMPARE(answer.value("result").toObject().value("result").toObject().value("signature"), signature);
        else
            QCOMPARE(answer.value("result").toObject().value("signature"), signature);
        QVERIFY(!facade->requestOpen(a.at(0), a.at(1).toString()));
    }

    // Broadcast outcomes and refusals, each answered under its own request:
    // a refused broadcast, empty data (refused, not sent, whether it came
    // as the popup's answer or as a raw transaction of the site), and a raw
    // transaction of the site sent as it is.
    void broadcastOutcomes_data()
    {
        QTest::addColumn<int>("route");  // 0: the popup's answer; 1: eth_sendRawTransaction
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<size_t>("broadcasts");
        QTest::addColumn<QJsonValue>("error");
        const QJsonValue none(QJsonValue::Undefined);
        QTest::newRow("refused by the network")
            << 0 << kEip155Signed << false << size_t(1)
            << QJsonValue(failed("Error submitting transaction to the blockchain"));
        QTest::newRow("empty answer") << 0 << QByteArray() << true << size_t(0)
                                      << QJsonValue(userRejected());
        QTest::newRow("raw transaction") << 1 << kEip155Signed << true << size_t(1) << none;
        // Refused before the broadcast: no signed transaction.
        QTest::newRow("empty raw transaction")
            << 1 << QByteArray() << true << size_t(0)
            << QJsonValue(failed("The raw transaction is no signed transaction."));
    }
    void broadcastOutcomes()
    {
        QFETCH(int, route);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QFETCH(size_t, broadcasts);
        QFETCH(QJsonValue, error);
        const QString id = keccak(bytes);
        QVERIFY(ScriptBroadcast({accepted ? NodeReply("\"0x" + id.toStdString() + "\"") : kRefused}));
        QSignalSpy sent(facade.get(), &TSWalletConnect::transactionSent);
        const qint64 requestId = freshId();
        if (route == 0)
            QCOMPARE(transactionRequest(requestId, kSigner).size(), 5);
        const int delivered = int(peer.Delivered().size());
        if (route == 0)
            facade->generateTransactionReply(requestId, sessionTopic, kEth, bytes, true);
        else
            sessionRequest(requestId, kChain, "eth_sendRawTransaction",
                           QJsonArray{bytes.isEmpty() ? QString() : "0x" + QString::fromLatin1(bytes.toHex())});
        const QJsonObject answer = nextAnswer(delivered);
        QCOMPARE(answer.value("id").toInteger(), requestId);
        QCOMPARE(answer.value("error"), error);
        if (error.isUndefined())
            QCOMPARE(HexResult(answer), QByteArray::fromHex(id.toLatin1()));
        QCOMPARE(Broadcasts(), broadcasts);
        QCOMPARE(sent.count(), int(broadcasts));
        if (broadcasts == 1 && !accepted)
            QVERIFY(sent.at(0).at(0).value<TSInfo::ErrorCodeE>() != TSInfo::EC_NO_ERROR);
        // The user reads what went out for the site, the popup's own
        // transaction having been shown before it was signed.
        if (broadcasts == 1)
            QCOMPARE(sent.at(0).at(3).toString(),
                     route == 0 ? QString()
                                : "From: 0x9d8a62f656a8d1615c1294fd71e9cfb3e4855a4f\n"
                                  "To: 0x3535353535353535353535353535353535353535\nAmount: 1 ETH\nTransaction: 0x"
                                      + id.toLower());
        QVERIFY(!facade->requestOpen(requestId, sessionTopic));
    }

    // Two broadcasts started before either ends are each answered under
    // the id that asked for that transaction; an outcome reported for
    // another model's context, even of the same bytes, is not the
    // facade's.
    void overlappingBroadcasts()
    {
        const QByteArray second = Eip155WithNonce(10);
        const QString firstId = keccak(kEip155Signed);
        const QString secondId = keccak(second);
        // The service answers slowly, so both are under way together.
        const std::string slow = NodeReply("\"0x\"");
        const std::string delayed = slow.substr(0, slow.size() - 1) + ",\"delayMs\":500}";
        QVERIFY(ScriptBroadcast({delayed, delayed}));
        QCOMPARE(transactionRequest(71, kSigner).size(), 5);
        QCOMPARE(transactionRequest(72, kSigner).size(), 5);
        QSignalSpy sent(facade.get(), &TSWalletConnect::transactionSent);
        const int delivered = int(peer.Delivered().size());
        QVERIFY(facade->generateTransactionReply(71, sessionTopic, kEth, kEip155Signed, true));
        QVERIFY(facade->generateTransactionReply(72, sessionTopic, kEth, second, true));
        emit world.lib->transactionSent(TSInfo::EC_NO_ERROR, kEth, kEip155Signed, 0, false, QString(),
                                        QStringLiteral("TSTransactions"));
        QCOMPARE(sent.count(), 0);

        const QList<QJsonObject> got = peer.Deliveries(delivered + 2);
        QCOMPARE(got.size(), delivered + 2);
        QHash<int, QByteArray> results;
        for (int i = delivered; i < got.size(); ++i) {
            const QJsonObject answer = parsed(got.at(i).value("message").toString());
            results.insert(answer.value("id").toInt(), HexResult(answer));
        }
        QCOMPARE(results.value(71), QByteArray::fromHex(firstId.toLatin1()));
        QCOMPARE(results.value(72), QByteArray::fromHex(secondId.toLatin1()));
        QCOMPARE(sent.count(), 2);
        QCOMPARE(Broadcasts(), size_t(2));
    }

    // QML reads the state and checks links through the registered
    // instance, and cannot make one of its own.
    void qmlUsesTheInstance()
    {
        qmlRegisterTypesAndRevisions<TSInfo>("com.quennic.tessaro", 1);
        qmlRegisterSingletonInstance<TSWalletConnect>("com.quennic.tessaro", 1, 0, "TSWalletConnect", facade.get());
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQml\n"
                                         "import com.quennic.tessaro 1.0\n"
                                         "QtObject {\n"
                                         "    property int state: TSWalletConnect.connectionState\n"
                                         "    property bool connected: TSWalletConnect.connectionState"
                                         " === TSInfo.WC_Connected\n"
                                         "    property bool good: TSWalletConnect.addressValid(\"%1\")\n"
                                         "    property bool bad: TSWalletConnect.addressValid(\"%2\")\n"
                                         "}\n")
                              .arg(V2Link(kEip1328Topic, kEip1328Key), "wc:" + kEip1328Topic + "@2")
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/snippet.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("state").toInt(), int(TSInfo::WC_Connected));
        QVERIFY(object->property("connected").toBool());
        QVERIFY(object->property("good").toBool());
        QVERIFY(!object->property("bad").toBool());

        QQmlComponent maker(&engine);
        maker.setData("import QtQml\nimport com.quennic.tessaro 1.0\nTSWalletConnect {}\n",
                      QUrl(QStringLiteral("qrc:/maker.qml")));
        std::unique_ptr<QObject> made(maker.create());
        QVERIFY(!made);
        QVERIFY2(maker.errorString().contains(QStringLiteral("Element is not creatable")),
                 qPrintable(maker.errorString()));
    }

    // A link of the other version while a session runs: the running
    // session (the one the bad links left current) ends first, and the site
    // hears so, after the refusal of the request it still waited for; then
    // the new link's object is current, and endSession ends its connection
    // with 1000.
    void otherVersionEndsTheSession()
    {
        QSignalSpy asked(facade.get(), &TSWalletConnect::signDataRequest);
        sessionRequest(81, kChain, "personal_sign", QJsonArray{"0x48656c6c6f", "0x" + kSigner});
        QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, kWait);
        QVERIFY(facade->requestOpen(81, sessionTopic));

        apptest::TestRelay bridge;
        bridge.bridge = true;
        QVERIFY(bridge.Start(site.certificates.leaf, site.certificates.key));
        QString bridgeUrl = bridge.Url();
        bridgeUrl.replace("wss://", "https://");
        const QString link = "wc:" + QUuid::createUuid().toString(QUuid::WithoutBraces) + "@1?bridge=" +
                             QString::fromLatin1(QUrl::toPercentEncoding(bridgeUrl)) + "&key=" + randomHex(32);
        const int delivered = int(peer.Delivered().size());
        QVERIFY(facade->connectTo(link));
        QCOMPARE(facade->protocolVersion(), 1);
        // What the site heard on the session's topic, in order: the
        // refusal's id, then the delete's method.
        const auto heard = [&] {
            peer.Read();
            QStringList onSession;
            const QList<QJsonObject> got = peer.Delivered();
            for (qsizetype i = delivered; i < got.size(); ++i) {
                if (got.at(i).value("topic").toString() != sessionTopic)
                    continue;
                const QJsonObject message = parsed(got.at(i).value("message").toString());
                const bool refusal = message.value("error") == userRejected();
                onSession.append(refusal ? QString::number(message.value("id").toInt())
                                         : message.value("method").toString());
            }
            return onSession;
        };
        QTRY_COMPARE_WITH_TIMEOUT(heard(), (QStringList{"81", "wc_sessionDelete"}), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(bridge.clients.size(), 1, kWait);
        QVERIFY(facade->connectionState() != TSInfo::WC_Disconnected);

        facade->endSession();
        QTRY_COMPARE_WITH_TIMEOUT(bridge.closeCodes.value(0), 1000, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(facade->connectionState(), TSInfo::WC_Disconnected, kWait);
    }

    // The program's end (the facade going) with a session live: the site
    // hears its session deleted with 6000 "User disconnected" before the
    // connection closes, and the end waits for the relay at most two
    // seconds, even when the relay never answers the publications.
    void programEndEndsTheSession_data()
    {
        QTest::addColumn<bool>("relayAnswers");
        QTest::newRow("relay answers") << true;
        QTest::newRow("relay never answers") << false;
    }
    void programEndEndsTheSession()
    {
        QFETCH(bool, relayAnswers);
        QString topic;
        int client = -1;
        std::unique_ptr<Facade> ending;
        pairFacade(ending, &topic, &client);
        QVERIFY(ending);

        if (!relayAnswers)
            site.relay.holdPublishAnswersOf = client;
        QElapsedTimer took;
        took.start();
        ending.reset();
        // The end waits for its own two seconds at most, never for the
        // relay: a relay that holds its answer would keep it forever. What
        // the machine adds to the two seconds under load is no fault.
        QVERIFY2(took.elapsed() < 20000, qPrintable(QString::number(took.elapsed())));
        site.relay.ReleaseHeldAnswers();
        const auto deletedHeard = [&] {
            peer.Read();
            return !peer.Events("session_deleted").isEmpty() &&
                   peer.Events("session_deleted").last().value("topic").toString() == topic;
        };
        QTRY_VERIFY_WITH_TIMEOUT(deletedHeard(), kWait);
        QJsonObject deleted;
        for (const QJsonObject& got : peer.Delivered())
            if (got.value("topic").toString() == topic && got.value("tag").toInt() == 1112)
                deleted = parsed(got.value("message").toString());
        QCOMPARE(deleted.value("method").toString(), "wc_sessionDelete");
        QCOMPARE(deleted.value("params").toObject(), (QJsonObject{{"code", 6000}, {"message", "User disconnected"}}));
        QTRY_COMPARE_WITH_TIMEOUT(site.relay.closeCodes.at(client), 1000, kWait);
    }

    // The session ended, by the user or by its device's removal, while its
    // site's signed transaction is on its way to the chain and another
    // request still waits: the waiting one is refused at once (as the
    // user's refusal, or as the device's failure, never the user's), the
    // transaction's hash reaches the site once the node has taken it, and
    // only then the session's delete. A request sent meanwhile is refused
    // the same way and never shown; the chain gets the transaction once.
    void endWaitsForTheBroadcast_data()
    {
        QTest::addColumn<bool>("deviceGone");
        QTest::addColumn<QJsonValue>("refusal");
        QTest::newRow("the user ends it") << false << QJsonValue(userRejected());
        QTest::newRow("its device is removed")
            << true << QJsonValue(failed("Signing failed on the hardware wallet."));
    }
    void endWaitsForTheBroadcast()
    {
        QFETCH(bool, deviceGone);
        QFETCH(QJsonValue, refusal);
        QString topic;
        int client = -1;
        std::unique_ptr<Facade> ending;
        pairFacade(ending, &topic, &client);
        QVERIFY(ending);
        const QString hash = keccak(kEip155Signed);
        // The node takes its time, so that the end comes while it holds
        // the transaction.
        const std::string slow = NodeReply("\"0x" + hash.toStdString() + "\"");
        QVERIFY(ScriptBroadcast({slow.substr(0, slow.size() - 1) + ",\"delayMs\":3000}"}));
        const size_t broadcastsBefore = Broadcasts();
        QSignalSpy transactions(ending.get(), &TSWalletConnect::generateTransactionRequest);
        QSignalSpy signings(ending.get(), &TSWalletConnect::signDataRequest);
        const QJsonObject transaction{{"from", "0x" + kSigner},
                                      {"to", "0x3535353535353535353535353535353535353535"},
                                      {"gas", "0x5208"},
                                      {"gasPrice", "0x4a817c800"},
                                      {"value", "0xde0b6b3a7640000"}};
        sessionRequest(91, kChain, "eth_sendTransaction", QJsonArray{transaction}, topic);
        QTRY_COMPARE_WITH_TIMEOUT(transactions.count(), 1, kWait);
        sessionRequest(92, kChain, "personal_sign", QJsonArray{"0x48656c6c6f", "0x" + kSigner}, topic);
        QTRY_COMPARE_WITH_TIMEOUT(signings.count(), 1, kWait);
        const int delivered = int(peer.Delivered().size());
        QVERIFY(ending->generateTransactionReply(91, topic, kEth, kEip155Signed, true));
        if (deviceGone)
            ending->deviceRemoved();
        else
            ending->endSession();
        QVERIFY(!ending->requestOpen(92, topic));
        QCOMPARE(ending->connectionState(), TSInfo::WC_Connected);
        sessionRequest(93, kChain, "personal_sign", QJsonArray{"0x48656c6c6f", "0x" + kSigner}, topic);

        // What the site heard on the session's topic: each answer by its
        // id, with "refused" for the expected refusal and the hash for
        // the broadcast's, and the delete by its method.
        const auto heard = [&] {
            peer.Read();
            QStringList onSession;
            const QList<QJsonObject> got = peer.Delivered();
            for (qsizetype i = delivered; i < got.size(); ++i) {
                if (got.at(i).value("topic").toString() != topic)
                    continue;
                const QJsonObject message = parsed(got.at(i).value("message").toString());
                if (message.contains("method"))
                    onSession.append(message.value("method").toString());
                else if (message.value("error") == refusal)
                    onSession.append(QString::number(message.value("id").toInt()) + " refused");
                else if (message.contains("result"))
                    onSession.append(QString::number(message.value("id").toInt()) + " " +
                                     QString::fromLatin1(HexResult(message).toHex()));
                else
                    onSession.append(apptest::compact(message));
            }
            return onSession;
        };
        QTRY_VERIFY_WITH_TIMEOUT(heard().contains("wc_sessionDelete"), kWait);
        const QStringList order = heard();
        // The meanwhile request's refusal and the hash come in the order
        // the relay and the node answer.
        const QStringList expected{"92 refused", "93 refused", "91 " + hash.toLower(), "wc_sessionDelete"};
        QVERIFY2(order.size() == expected.size() && order.first() == expected.first() &&
                     order.last() == expected.last() &&
                     QSet<QString>(order.cbegin(), order.cend()) == QSet<QString>(expected.cbegin(), expected.cend()),
                 qPrintable(order.join(", ")));
        QCOMPARE(signings.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(ending->connectionState(), TSInfo::WC_Disconnected, kWait);
        QCOMPARE(Broadcasts(), broadcastsBefore + 1);
    }
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSWalletConnect>(argc, argv);
}

#include "tst_tswalletconnect.moc"
