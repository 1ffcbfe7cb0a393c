// Version 2 requests of a settled session, with the relay and the site peer:
// which requests reach their handlers (and which are refused, each with a
// false acknowledgement and at once an error answer the site reads),
// events, and the answers each chain family gets for a signature, a signed
// transaction and a broadcast.

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QtTest>

#include "app/models/tests/OwnSettingsMain.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/walletconnect/tests/WalletConnect2TestSupport.h"
#include "app/walletconnect/tests/WalletConnectTestSupport.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using apptest::Peer;
using apptest::TestRelay;
using apptest::TestWallet2;

namespace {

constexpr int kWait = 90000;
const QString kChain = QStringLiteral("eip155:1");
const QString kSolanaChain = QStringLiteral("solana:5eykt4UsFv8P8NJdTREpY1vzqKqZKvdp");

using apptest::compact;
using apptest::parsed;
using apptest::randomHex;
using apptest::request;
using apptest::SolanaTransaction;
using apptest::TronCase;
using apptest::failed;
using apptest::userRejected;

}  // namespace

class TestWalletConnect2Requests : public QObject {
    Q_OBJECT

    apptest::WalletConnectWorld world;
    apptest::RelayWorld site;
    TestRelay& relay = site.relay;
    Peer& peer = site.peer;

    std::unique_ptr<TestWallet2> w;
    QString pairing;
    QString symKey;
    QString sessionTopic;
    qint64 lastId = 500000;

    // A request id of its own for each case: the session answers an id
    // once.
    qint64 freshId() { return ++lastId; }

    static QJsonObject sessionRequest(const QJsonValue& chain, const QJsonObject& inner)
    {
        return QJsonObject{{"chainId", chain}, {"request", inner}};
    }

    // Pairs and settles a session whose "eip155" namespace permits the
    // wallet model's Ethereum addresses on chain 1 for personal_sign,
    // eth_signTypedData_v4 and eth_sendTransaction; the peer listens on the
    // session topic.
    bool settle()
    {
        w = std::make_unique<TestWallet2>(world.lib.get(), world.currencies.get(), world.wallets.get(),
                                          world.parameters.get());
        w->setSettings(site.Settings());
        pairing = randomHex(32);
        symKey = randomHex(32);
        const int clientsBefore = int(relay.clients.size());
        if (!w->startSession(pairing, {{"relay-protocol", "irn"}, {"symKey", symKey}}))
            return false;
        if (!QTest::qWaitFor([&] { return w->subscriptions.size() == 1 && relay.clients.size() > clientsBefore; },
                             kWait))
            return false;
        peer.Call({{"op", "key"}, {"topic", pairing}, {"key", symKey}});
        if (!peer.Call({{"op", "subscribe"}, {"topic", pairing}}).contains("subscription"))
            return false;

        const QString peerPublic = peer.Call({{"op", "keypair"}}).value("public").toString();
        const QJsonObject proposal{
            {"relays", QJsonArray{QJsonObject{{"protocol", "irn"}}}},
            {"proposer", QJsonObject{{"publicKey", peerPublic},
                                     {"metadata", QJsonObject{{"name", "Example Site"}, {"url", "unknown"}}}}},
            {"requiredNamespaces",
             QJsonObject{{"eip155", QJsonObject{{"chains", QJsonArray{kChain}},
                                                {"methods", QJsonArray{"personal_sign", "eth_signTypedData_v4",
                                                                       "eth_sendTransaction"}},
                                                {"events", QJsonArray{"chainChanged"}}}}}},
        };
        QSignalSpy asked(w.get(), &WalletConnectBase::sessionProposeRequest);
        const int delivered = int(peer.Delivered().size());
        site.Publish(pairing, request(1700000100, "wc_sessionPropose", proposal), 1100);
        if (!QTest::qWaitFor([&] { return asked.count() == 1; }, kWait))
            return false;
        auto required = asked.at(0).at(5).value<WalletConnectBase::NameSpaces>();
        required["eip155"].wallets[apptest::wallets::kEth] = world.wallets->AddressesOfType(apptest::wallets::kEth);
        w->sessionProposeReply(1700000100, pairing, true, required, {});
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

    // The next message the peer hears, with its tag.
    QJsonObject nextAnswer(int delivered, int* tag = nullptr)
    {
        const QList<QJsonObject> got = peer.Deliveries(delivered + 1);
        if (got.size() <= delivered)
            return {};
        if (tag)
            *tag = got.at(delivered).value("tag").toInt();
        return parsed(got.at(delivered).value("message").toString());
    }

    // The envelope of the site's last publication on a topic, as the relay
    // passed it on.
    QString lastSiteEnvelope(const QString& topic) const
    {
        const int wallet = site.WalletClient();
        for (qsizetype i = relay.frames.size() - 1; i >= 0; --i) {
            const TestRelay::Frame& f = relay.frames.at(i);
            const QJsonObject o = f.json();
            if (f.fromClient && f.client != wallet && o.value("method").toString() == "irn_publish" &&
                o.value("params").toObject().value("topic").toString() == topic)
                return o.value("params").toObject().value("message").toString();
        }
        return {};
    }

    // personal_sign of the permitted account, with the request's own
    // members added.
    static QJsonObject personalSign(const QJsonObject& extra = {})
    {
        QJsonObject inner{{"method", "personal_sign"},
                          {"params", QJsonArray{"0x48656c6c6f", "0x" + apptest::walletconnect::kRefAddress}}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            inner.insert(it.key(), it.value());
        return inner;
    }

    // Nothing more reaches the site: a ping after `delivered` messages is
    // the next thing it hears.
    bool nothingMoreAfter(int delivered)
    {
        const qint64 ping = freshId();
        site.Publish(sessionTopic, request(ping, "wc_sessionPing", QJsonObject{}), 1114);
        return nextAnswer(delivered).value("id").toInteger() == ping;
    }

private slots:
    void initTestCase()
    {
        world.Start();
        QVERIFY(site.Start());
        QVERIFY(settle());
    }

    void cleanupTestCase()
    {
        w.reset();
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

    // personal_sign on the permitted chain reaches the user interface; the
    // device's 65 bytes go back as one JSON string, "0x" and 130 digits.
    void signatureRoundTrip()
    {
        const int client = site.WalletClient();
        const int acks = int(relay.Acks(client).size());
        QSignalSpy asked(w.get(), &WalletConnectBase::signDataRequest);
        const QJsonObject inner{{"method", "personal_sign"},
                                {"params", QJsonArray{"0x48656c6c6f", "0x" + apptest::walletconnect::kRefAddress}}};
        site.Publish(sessionTopic, request(41, "wc_sessionRequest", sessionRequest(kChain, inner)), 1108);
        QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(relay.Acks(client).size(), acks + 1, kWait);
        QCOMPARE(relay.Acks(client).last().json().value("result"), QJsonValue(true));
        QCOMPARE(asked.at(0).at(0).toInt(), 41);
        QCOMPARE(asked.at(0).at(1).toString(), sessionTopic);
        QCOMPARE(asked.at(0).at(2).value<TSInfo::WalletTypeE>(), apptest::wallets::kEth);

        QByteArray signature(65, '\0');
        for (int i = 0; i < signature.size(); ++i)
            signature[i] = char(0xA0 + i);
        const int delivered = int(peer.Delivered().size());
        w->signDataReply(41, sessionTopic, apptest::wallets::kEth, signature);
        int tag = 0;
        const QJsonObject answer = nextAnswer(delivered, &tag);
        QCOMPARE(tag, 1109);
        QCOMPARE(answer.value("id").toInt(), 41);
        QVERIFY(answer.value("result").isString());
        const QString text = answer.value("result").toString();
        QCOMPARE(text.size(), 132);
        QCOMPARE(text, "0x" + QString::fromLatin1(signature.toHex()));
    }

    // Requests the wallet refuses or cannot serve: acknowledged false and
    // answered at once under their id, before anything that comes after
    // them, so that the site's request() ends: what the session does not
    // permit in WalletConnect's codes for it, what the wallet cannot read or
    // encode as JSON-RPC's server error with the text of its kind.
    void refusedRequests_data()
    {
        QTest::addColumn<QJsonValue>("params");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const QString permitted = "0x" + apptest::walletconnect::kRefAddress;
        const QJsonObject sign{{"method", "personal_sign"}, {"params", QJsonArray{"0x48", permitted}}};
        const int chains = 5100, methods = 5101, accounts = 5103;
        QTest::newRow("chainId as a number") << QJsonValue(sessionRequest(1, sign)) << chains << "Unsupported chains.";
        QJsonObject noMethod = sign;
        noMethod.remove("method");
        QTest::newRow("no method") << QJsonValue(sessionRequest(kChain, noMethod)) << methods
                                   << "Unsupported methods.";
        QJsonObject noParams = sign;
        noParams.remove("params");
        QTest::newRow("no params") << QJsonValue(sessionRequest(kChain, noParams)) << methods
                                   << "Unsupported methods.";
        QTest::newRow("request not an object")
            << QJsonValue(QJsonObject{{"chainId", kChain}, {"request", "personal_sign"}}) << methods
            << "Unsupported methods.";
        QTest::newRow("params not an object") << QJsonValue(QJsonArray{kChain}) << methods << "Unsupported methods.";
        QTest::newRow("unknown chain") << QJsonValue(sessionRequest("eip155:987654321", sign)) << chains
                                       << "Unsupported chains.";
        QTest::newRow("chain not permitted") << QJsonValue(sessionRequest(kSolanaChain, sign)) << chains
                                             << "Unsupported chains.";
        // The handler exists, but the user approved other methods only.
        QTest::newRow("method not approved")
            << QJsonValue(sessionRequest(kChain, QJsonObject{{"method", "eth_sign"},
                                                             {"params", QJsonArray{permitted, "0x48"}}}))
            << methods << "Unsupported methods.";
        QTest::newRow("method unknown")
            << QJsonValue(sessionRequest(kChain, QJsonObject{{"method", "eth_fly"}, {"params", QJsonArray{}}}))
            << methods << "Unsupported methods.";
        QTest::newRow("message of an account not in the session")
            << QJsonValue(sessionRequest(
                   kChain, QJsonObject{{"method", "personal_sign"},
                                       {"params", QJsonArray{"0x48", "0x1111111111111111111111111111111111111111"}}}))
            << accounts << "Unsupported accounts.";
        QTest::newRow("transaction of an account not in the session")
            << QJsonValue(sessionRequest(
                   kChain, QJsonObject{{"method", "eth_sendTransaction"},
                                       {"params", QJsonArray{QJsonObject{
                                                      {"from", "0x1111111111111111111111111111111111111111"},
                                                      {"to", permitted}}}}}))
            << accounts << "Unsupported accounts.";
        QTest::newRow("message without its address")
            << QJsonValue(sessionRequest(kChain, QJsonObject{{"method", "personal_sign"},
                                                             {"params", QJsonArray{"0x48"}}}))
            << -32000 << "Data signing error.";
        // Arrays are not encoded: the site hears so, and which type it was,
        // rather than waiting.
        const QString withArray = QString::fromUtf8(QJsonDocument(QJsonObject{
            {"types", QJsonObject{{"EIP712Domain", QJsonArray{QJsonObject{{"name", "name"}, {"type", "string"}}}},
                                  {"Batch", QJsonArray{QJsonObject{{"name", "amounts"}, {"type", "uint256[]"}}}}}},
            {"primaryType", "Batch"},
            {"domain", QJsonObject{{"name", "Example"}}},
            {"message", QJsonObject{{"amounts", QJsonArray{"1", "2"}}}}}).toJson(QJsonDocument::Compact));
        QTest::newRow("typed data with an array field")
            << QJsonValue(sessionRequest(kChain, QJsonObject{{"method", "eth_signTypedData_v4"},
                                                             {"params", QJsonArray{permitted, withArray}}}))
            << -32000 << "Typed data with the array type uint256[] is not supported.";
        // A contract's creation names no recipient: refused at once as a
        // method not served, saying which, rather than a form that waits.
        const QString creation = "0x6080604052348015600f57600080fd5b50";
        for (const auto& [name, to] : {std::pair{"creation without a recipient", QJsonValue(QJsonValue::Undefined)},
                                       std::pair{"creation with a null recipient", QJsonValue(QJsonValue::Null)},
                                       std::pair{"creation with an empty recipient", QJsonValue("0x")}}) {
            QJsonObject transaction{{"from", permitted}, {"data", creation}, {"value", "0x0"}};
            if (!to.isUndefined())
                transaction.insert("to", to);
            QTest::newRow(name) << QJsonValue(sessionRequest(kChain, QJsonObject{{"method", "eth_sendTransaction"},
                                                                                {"params", QJsonArray{transaction}}}))
                                << methods << "Contract creation is not supported.";
        }
        // A member the wallet cannot read is named in JSON-RPC's code for
        // params the method cannot take, not signed as a guess.
        const int invalid = -32602;
        for (const auto& [member, value] : {std::pair{"value", QJsonValue("abc")},
                                            std::pair{"nonce", QJsonValue("-1")},
                                            std::pair{"gasPrice", QJsonValue(1e30)},
                                            std::pair{"maxFeePerGas", QJsonValue("")}}) {
            QJsonObject transaction{{"from", permitted}, {"to", permitted}, {member, value}};
            QTest::addRow("transaction with an unreadable %s", member)
                << QJsonValue(sessionRequest(kChain, QJsonObject{{"method", "eth_sendTransaction"},
                                                                 {"params", QJsonArray{transaction}}}))
                << invalid << QStringLiteral("Invalid params: %1").arg(QLatin1StringView(member));
        }
        QTest::newRow("message that is a number")
            << QJsonValue(sessionRequest(kChain, QJsonObject{{"method", "personal_sign"},
                                                             {"params", QJsonArray{123, permitted}}}))
            << invalid << "Invalid params: message";
        QTest::newRow("transaction not in a list")
            << QJsonValue(sessionRequest(kChain, QJsonObject{{"method", "eth_sendTransaction"},
                                                             {"params", QJsonObject{{"from", permitted}}}}))
            << -32000 << "Transaction error.";
    }
    void refusedRequests()
    {
        QFETCH(QJsonValue, params);
        QFETCH(int, code);
        QFETCH(QString, message);
        const int client = site.WalletClient();
        const int acks = int(relay.Acks(client).size());
        const int delivered = int(peer.Delivered().size());
        QSignalSpy asked(w.get(), &WalletConnectBase::signDataRequest);
        QSignalSpy transactions(w.get(), &WalletConnectBase::generateTransactionRequest);
        const qint64 id = freshId();
        site.Publish(sessionTopic, request(id, "wc_sessionRequest", params), 1108);
        site.Publish(sessionTopic, request(43, "wc_sessionPing", QJsonObject{}), 1114);
        int tag = 0;
        const QJsonObject answer = nextAnswer(delivered, &tag);
        QCOMPARE(answer.value("id").toInteger(), id);
        QCOMPARE(tag, 1109);
        QCOMPARE(answer.value("result"), QJsonValue(QJsonValue::Undefined));
        QCOMPARE(answer.value("error"), QJsonValue(QJsonObject{{"code", code}, {"message", message}}));
        QCOMPARE(nextAnswer(delivered + 1).value("id").toInt(), 43);
        QTRY_COMPARE_WITH_TIMEOUT(relay.Acks(client).size(), acks + 2, kWait);
        QCOMPARE(relay.Acks(client).at(acks).json().value("result"), QJsonValue(false));
        QCOMPARE(asked.count() + transactions.count(), 0);
        QVERIFY(!w->requestOpen(id, sessionTopic));
    }

    // Requests while the wallet is locked, whose lock leaves the currency
    // lookup empty (the session's own chain then reads as unknown): each is
    // refused at once with -32000 "The wallet is locked.", nothing shown;
    // the unlock tells the user once what the session's site asked, each
    // method once; a request after the unlock is shown.
    void requestsWhileLocked_data()
    {
        QTest::addColumn<QStringList>("methods");
        QTest::addColumn<QString>("told");
        const QString told = "While the wallet was locked it asked for %1, which was refused: the site was told "
                             "that the wallet is locked.";
        QTest::newRow("none") << QStringList{} << QString();
        QTest::newRow("a message") << QStringList{"personal_sign"} << told.arg("personal_sign");
        QTest::newRow("a message twice and a transaction")
            << QStringList{"personal_sign", "eth_sendTransaction", "personal_sign"}
            << told.arg("personal_sign, eth_sendTransaction");
    }
    void requestsWhileLocked()
    {
        QFETCH(QStringList, methods);
        QFETCH(QString, told);
        const QString permitted = "0x" + apptest::walletconnect::kRefAddress;
        QSignalSpy asked(w.get(), &WalletConnectBase::signDataRequest);
        QSignalSpy transactions(w.get(), &WalletConnectBase::generateTransactionRequest);
        QSignalSpy refused(w.get(), &WalletConnectBase::requestRefused);
        w->setLocked(true);
        const TSInfo::WalletTypeE chainType = w->chainTypes.take(kChain);
        // The cases after this one find the session as it was.
        bool unlocked = false;
        const auto unlock = [&] {
            if (std::exchange(unlocked, true))
                return;
            w->chainTypes.insert(kChain, chainType);
            w->setLocked(false);
        };
        const auto unlockAnyway = qScopeGuard(unlock);
        int delivered = int(peer.Delivered().size());
        QList<qint64> ids;
        for (const QString& method : std::as_const(methods)) {
            const QJsonObject inner =
                method == "personal_sign"
                    ? personalSign()
                    : QJsonObject{{"method", method},
                                  {"params", QJsonArray{QJsonObject{{"from", permitted}, {"to", permitted}}}}};
            ids.append(freshId());
            site.Publish(sessionTopic, request(ids.last(), "wc_sessionRequest", sessionRequest(kChain, inner)), 1108);
            int tag = 0;
            const QJsonObject answer = nextAnswer(delivered++, &tag);
            QCOMPARE(tag, 1109);
            QCOMPARE(answer.value("id").toInteger(), ids.last());
            QCOMPARE(answer.value("error"),
                     QJsonValue(QJsonObject{{"code", -32000}, {"message", "The wallet is locked."}}));
        }
        QVERIFY(nothingMoreAfter(delivered++));
        QCOMPARE(refused.count(), 0);
        unlock();
        QCOMPARE(refused.count(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty()) {
            QCOMPARE(refused.at(0).at(0).toLongLong(), ids.last());
            QCOMPARE(refused.at(0).at(1).toString(), sessionTopic);
            QCOMPARE(refused.at(0).at(2).toString(), told);
        }
        // Told once: a lock and an unlock with nothing asked tell nothing.
        w->setLocked(true);
        w->setLocked(false);
        QCOMPARE(refused.count(), told.isEmpty() ? 0 : 1);
        QCOMPARE(asked.count() + transactions.count(), 0);
        const qint64 after = freshId();
        site.Publish(sessionTopic, request(after, "wc_sessionRequest", sessionRequest(kChain, personalSign())), 1108);
        QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, kWait);
        w->signDataReply(after, sessionTopic, apptest::wallets::kEth, QByteArray());
        QCOMPARE(nextAnswer(delivered).value("id").toInteger(), after);
    }

    // Typed data past what the wallet encodes: a list, or structs nested
    // deeper than 32 levels, are refused at once, the site reading what
    // was past the limit and the user what the site asked; nested 32
    // levels deep it is shown.
    void typedDataPastItsLimits_data()
    {
        QTest::addColumn<QString>("typedData");
        QTest::addColumn<QString>("siteReads");
        QTest::addColumn<QString>("userReads");
        const auto nested = [](int depth) {
            // L0 holds L1 ... holds L<depth>, which holds a number.
            QJsonObject types{{"EIP712Domain", QJsonArray{QJsonObject{{"name", "name"}, {"type", "string"}}}}};
            QJsonObject value{{"v", "1"}};
            types.insert(QStringLiteral("L%1").arg(depth), QJsonArray{QJsonObject{{"name", "v"}, {"type", "uint256"}}});
            for (int level = depth - 1; level >= 0; --level) {
                types.insert(QStringLiteral("L%1").arg(level),
                             QJsonArray{QJsonObject{{"name", "inner"}, {"type", QStringLiteral("L%1").arg(level + 1)}}});
                value = QJsonObject{{"inner", value}};
            }
            return QString::fromUtf8(QJsonDocument(QJsonObject{{"types", types},
                                                                {"primaryType", "L0"},
                                                                {"domain", QJsonObject{{"name", "Example"}}},
                                                                {"message", value}})
                                         .toJson(QJsonDocument::Compact));
        };
        const QString withArray = QString::fromUtf8(QJsonDocument(QJsonObject{
            {"types", QJsonObject{{"EIP712Domain", QJsonArray{QJsonObject{{"name", "name"}, {"type", "string"}}}},
                                  {"Batch", QJsonArray{QJsonObject{{"name", "amounts"}, {"type", "uint256[][]"}}}}}},
            {"primaryType", "Batch"},
            {"domain", QJsonObject{{"name", "Example"}}},
            {"message", QJsonObject{{"amounts", QJsonArray{QJsonArray{"1"}}}}}}).toJson(QJsonDocument::Compact));
        QTest::newRow("a list of lists")
            << withArray << "Typed data with the array type uint256[][] is not supported."
            << "It asked to sign typed data holding a list (uint256[][]), which this wallet cannot sign. The site "
               "was told so.";
        QTest::newRow("nested 33 deep")
            << nested(33) << "Typed data nested deeper than 32 levels is not supported."
            << "It asked to sign typed data nested deeper than 32 levels, which this wallet cannot sign. The site "
               "was told so.";
        QTest::newRow("nested 64 deep")
            << nested(64) << "Typed data nested deeper than 32 levels is not supported."
            << "It asked to sign typed data nested deeper than 32 levels, which this wallet cannot sign. The site "
               "was told so.";
        QTest::newRow("nested 32 deep") << nested(32) << QString() << QString();
    }
    void typedDataPastItsLimits()
    {
        QFETCH(QString, typedData);
        QFETCH(QString, siteReads);
        QFETCH(QString, userReads);
        const QString permitted = "0x" + apptest::walletconnect::kRefAddress;
        QSignalSpy asked(w.get(), &WalletConnectBase::signDataRequest);
        QSignalSpy refused(w.get(), &WalletConnectBase::requestRefused);
        const int delivered = int(peer.Delivered().size());
        const qint64 id = freshId();
        site.Publish(sessionTopic,
                     request(id, "wc_sessionRequest",
                             sessionRequest(kChain, QJsonObject{{"method", "eth_signTypedData_v4"},
                                                                {"params", QJsonArray{permitted, typedData}}})),
                     1108);
        if (siteReads.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, kWait);
            QCOMPARE(refused.count(), 0);
            w->signDataReply(id, sessionTopic, apptest::wallets::kEth, QByteArray());
            QCOMPARE(nextAnswer(delivered).value("id").toInteger(), id);
            return;
        }
        const QJsonObject answer = nextAnswer(delivered);
        QCOMPARE(answer.value("id").toInteger(), id);
        QCOMPARE(answer.value("error"), QJsonValue(QJsonObject{{"code", -32000}, {"message", siteReads}}));
        QCOMPARE(asked.count(), 0);
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.at(0).at(2).toString(), userReads);
    }

    // Events are answered true either way; the acknowledgement says whether
    // the event was well formed.
    void events_data()
    {
        QTest::addColumn<QJsonValue>("params");
        QTest::addColumn<bool>("acknowledged");
        const QJsonObject event{{"name", "chainChanged"}, {"data", 1}};
        QTest::newRow("well formed") << QJsonValue(QJsonObject{{"event", event}, {"chainId", kChain}}) << true;
        QTest::newRow("no chainId") << QJsonValue(QJsonObject{{"event", event}}) << false;
        QTest::newRow("event not an object")
            << QJsonValue(QJsonObject{{"event", "chainChanged"}, {"chainId", kChain}}) << false;
    }
    void events()
    {
        QFETCH(QJsonValue, params);
        QFETCH(bool, acknowledged);
        const int client = site.WalletClient();
        const int acks = int(relay.Acks(client).size());
        const int delivered = int(peer.Delivered().size());
        site.Publish(sessionTopic, request(44, "wc_sessionEvent", params), 1110);
        int tag = 0;
        const QJsonObject answer = nextAnswer(delivered, &tag);
        QCOMPARE(tag, 1111);
        QCOMPARE(answer.value("result"), QJsonValue(true));
        QTRY_COMPARE_WITH_TIMEOUT(relay.Acks(client).size(), acks + 1, kWait);
        QCOMPARE(relay.Acks(client).last().json().value("result"), QJsonValue(acknowledged));
    }

    // Each reply operation's answer, as the peer reads it. The Base58 forms
    // are Bitcoin Core's base58_encode_decode vectors.
    void replies_data()
    {
        QTest::addColumn<int>("operation");  // 0 signature, 1 transaction, 2 broadcast
        QTest::addColumn<TSInfo::WalletTypeE>("walletType");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("transactionId");
        QTest::addColumn<QJsonValue>("result");
        QTest::addColumn<QJsonValue>("error");
        const QByteArray b58 = QByteArray::fromHex("ecac89cad93923c02321");
        const QJsonValue none(QJsonValue::Undefined);
        QTest::newRow("signature refused") << 0 << TSInfo::WT_ethereum << QByteArray() << 0 << QString() << none
                                           << QJsonValue(userRejected());
        QTest::newRow("Solana signature") << 0 << TSInfo::WT_solana << b58 << 0 << QString()
                                          << QJsonValue(QJsonObject{{"signature", "EJDM8drfXA6uyA"}}) << none;
        QTest::newRow("Polkadot signature") << 0 << TSInfo::WT_polkadot << b58 << 0 << QString()
                                            << QJsonValue(QJsonObject{{"signature", "EJDM8drfXA6uyA"}}) << none;
        QTest::newRow("Kusama signature") << 0 << TSInfo::WT_kusama << QByteArray::fromHex("516b6fcd0f") << 0
                                          << QString() << QJsonValue(QJsonObject{{"signature", "ABnLTmg"}}) << none;
        QTest::newRow("Tron signature") << 0 << TSInfo::WT_tron << QByteArray::fromHex("00AbFF") << 0 << QString()
                                        << QJsonValue(QJsonObject{{"signature", "0x00abff"}}) << none;
        QTest::newRow("Bitcoin signature") << 0 << TSInfo::WT_bitCoin << b58 << 0 << QString() << none
                                           << QJsonValue(failed("Data signing error."));
        QTest::newRow("transaction refused") << 1 << TSInfo::WT_ethereum << QByteArray() << 0 << QString() << none
                                             << QJsonValue(userRejected());
        QTest::newRow("EVM signed transaction") << 1 << TSInfo::WT_ethereum << QByteArray::fromHex("f86C09")
                                                << 0 << QString() << QJsonValue("0xf86c09") << none;
        // Its id is the first signature in Base58, computed in Python:
        //   n = int.from_bytes(tx[1:65], "big"); digits of n in base 58, Bitcoin alphabet
        QTest::newRow("Solana signed transaction")
            << 1 << TSInfo::WT_solana << SolanaTransaction("native_signed") << 0 << QString()
            << QJsonValue(QJsonObject{
                   {"signature", "4ZZ5kPCBKoCGFtP8Pw6gXeTaZWbg1XcNX3gx5uMQDvPvKvG3"
                                 "Ef7VWQ143XjpJdC68CBgWuHRukYckAR2dYNt65WD"}})
            << none;
        QTest::newRow("Solana unsigned transaction")
            << 1 << TSInfo::WT_solana << SolanaTransaction("native_unsigned") << 0 << QString() << none
            << QJsonValue(failed("Transaction error."));
        QTest::newRow("Solana bytes that are no transaction")
            << 1 << TSInfo::WT_solana << QByteArray::fromHex("0001") << 0 << QString() << none
            << QJsonValue(failed("Transaction error."));
        // A hash in JSON-RPC's lower-case form, however the library wrote it.
        QTest::newRow("broadcast") << 2 << TSInfo::WT_ethereum << QByteArray() << int(TSInfo::EC_NO_ERROR)
                                   << "AbCdEf01" << QJsonValue("0xabcdef01") << none;
        QTest::newRow("broadcast failed")
            << 2 << TSInfo::WT_ethereum << QByteArray() << 0x6985 << "AbCdEf01" << none
            << QJsonValue(failed("Error submitting transaction to the blockchain"));
    }
    void replies()
    {
        QFETCH(int, operation);
        QFETCH(TSInfo::WalletTypeE, walletType);
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(QString, transactionId);
        QFETCH(QJsonValue, result);
        QFETCH(QJsonValue, error);
        const int delivered = int(peer.Delivered().size());
        if (operation == 0)
            w->signDataReply(45, sessionTopic, walletType, bytes);
        else if (operation == 1)
            w->generateTransactionReply(45, sessionTopic, walletType, bytes);
        else
            w->sendTransactionReply(45, sessionTopic, TSInfo::ErrorCodeE(status), transactionId);
        int tag = 0;
        const QJsonObject answer = nextAnswer(delivered, &tag);
        QCOMPARE(tag, 1109);
        QCOMPARE(answer.value("id").toInt(), 45);
        QCOMPARE(answer.value("result"), result);
        QCOMPARE(answer.value("error"), error);
    }

    // The answers of a request the user let go on to the device: the
    // device's refusal is the user's (the code sites read as "declined"),
    // any other status the device's failure; the request is answered once.
    void deviceStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonValue>("error");
        QTest::newRow("refused on the device") << int(TSInfo::EC_USER_CANCELLED_AUTH) << QJsonValue(userRejected());
        QTest::newRow("wrong data") << int(TSInfo::EC_WRONG_DATA)
                                    << QJsonValue(failed("Signing failed on the hardware wallet."));
        QTest::newRow("command timeout") << int(TSInfo::EC_COMMAND_TIMEOUT)
                                         << QJsonValue(failed("Signing failed on the hardware wallet."));
    }
    void deviceStatus()
    {
        QFETCH(int, status);
        QFETCH(QJsonValue, error);
        QSignalSpy asked(w.get(), &WalletConnectBase::signDataRequest);
        const qint64 id = freshId();
        int delivered = int(peer.Delivered().size());
        site.Publish(sessionTopic, request(id, "wc_sessionRequest", sessionRequest(kChain, personalSign())), 1108);
        QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, kWait);
        QCOMPARE(w->answerDeviceStatus(id, sessionTopic, TSInfo::ErrorCodeE(status)), WalletConnectBase::RL_Released);
        const QJsonObject answer = nextAnswer(delivered);
        QCOMPARE(answer.value("id").toInteger(), id);
        QCOMPARE(answer.value("result"), QJsonValue(QJsonValue::Undefined));
        QCOMPARE(answer.value("error"), error);
        QVERIFY(!w->requestOpen(id, sessionTopic));
        QCOMPARE(w->answerDeviceStatus(id, sessionTopic, TSInfo::ErrorCodeE(status)), WalletConnectBase::RL_NotOpen);
        QCOMPARE(w->answerSignature(id, sessionTopic, apptest::wallets::kEth, {}), WalletConnectBase::RL_NotOpen);
    }

    // A Tron transaction is answered as signed only when the device signed
    // the raw data the request gave (stored under the id and topic) and only
    // once; the answer is the site's object with the signature added.
    void tronTransactionReplies()
    {
        const QHash<QString, QString> trx = TronCase("trx");
        const QHash<QString, QString> other = TronCase("trx_large");
        QVERIFY(!trx.isEmpty() && !other.isEmpty());
        const QByteArray signedTx = QByteArray::fromHex(trx.value("signed").toLatin1());
        // The signature: the last 65 bytes of the fixture's signed form.
        const QString signature = QString::fromLatin1(signedTx.right(65).toHex());
        const QJsonObject site{{"visible", false}, {"txID", trx.value("id").toLower()},
                               {"raw_data_hex", trx.value("raw")}};
        const auto answer = [&](int id, const QByteArray& bytes) {
            const int delivered = int(peer.Delivered().size());
            w->generateTransactionReply(id, sessionTopic, TSInfo::WT_tron, bytes);
            return nextAnswer(delivered);
        };

        // The id the library gives the signed bytes is the SHA-256 of the
        // raw data, as Tron defines it.
        QCOMPARE(QCryptographicHash::hash(QByteArray::fromHex(trx.value("raw").toLatin1()),
                                          QCryptographicHash::Sha256).toHex().toUpper(),
                 trx.value("id").toLatin1());

        w->pendingTronTransactions.insert("46" + sessionTopic, site);
        QJsonObject expected = site;
        expected.insert("signature", QJsonArray{signature});
        QCOMPARE(answer(46, signedTx).value("result"), QJsonValue(QJsonObject{{"result", expected}}));
        QVERIFY(!w->pendingTronTransactions.contains("46" + sessionTopic));
        // Answered already: nothing stored any more.
        QCOMPARE(answer(46, signedTx).value("error"), QJsonValue(failed("Transaction error.")));

        // The site gave the signed form as its raw data: the same id.
        QJsonObject signedSite = site;
        signedSite.insert("raw_data_hex", "0x" + trx.value("signed"));
        w->pendingTronTransactions.insert("47" + sessionTopic, signedSite);
        QVERIFY(answer(47, signedTx).contains("result"));

        // Another transaction's signature is no answer to this request.
        QJsonObject otherSite = site;
        otherSite.insert("raw_data_hex", other.value("raw"));
        w->pendingTronTransactions.insert("48" + sessionTopic, otherSite);
        QCOMPARE(answer(48, signedTx).value("error"), QJsonValue(failed("Transaction error.")));
        QVERIFY(w->pendingTronTransactions.contains("48" + sessionTopic));
        // Unsigned bytes are no signed transaction either.
        QCOMPARE(answer(48, QByteArray::fromHex(other.value("raw").toLatin1())).value("error"),
                 QJsonValue(failed("Transaction error.")));
        QVERIFY(w->pendingTronTransactions.contains("48" + sessionTopic));
    }
    // A relay may deliver the same message again. A request on screen, or
    // answered already (by the popup or refused at once), is neither shown
    // again nor answered again; a Cancel after the answer sends nothing.
    void deliveredAgain_data()
    {
        QTest::addColumn<int>("when");  // 0 on screen, 1 answered by the popup, 2 refused at once
        QTest::newRow("while on screen") << 0;
        QTest::newRow("after the popup's answer") << 1;
        QTest::newRow("after a refusal") << 2;
    }
    void deliveredAgain()
    {
        QFETCH(int, when);
        const int client = site.WalletClient();
        const qint64 id = freshId();
        QSignalSpy asked(w.get(), &WalletConnectBase::signDataRequest);
        int delivered = int(peer.Delivered().size());
        const QJsonObject inner =
            when == 2 ? QJsonObject{{"method", "eth_fly"}, {"params", QJsonArray{}}} : personalSign();
        site.Publish(sessionTopic, request(id, "wc_sessionRequest", sessionRequest(kChain, inner)), 1108);
        if (when == 2) {
            QCOMPARE(nextAnswer(delivered).value("error").toObject().value("code").toInt(), 5101);
            ++delivered;
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, kWait);
        }
        if (when == 1) {
            QCOMPARE(w->answerSignature(id, sessionTopic, apptest::wallets::kEth, {}), WalletConnectBase::RL_Released);
            QCOMPARE(nextAnswer(delivered).value("error"), QJsonValue(userRejected()));
            ++delivered;
        }
        const QString envelope = lastSiteEnvelope(sessionTopic);
        QVERIFY(!envelope.isEmpty());
        const int acks = int(relay.Acks(client).size());
        relay.Deliver(client, "1800000000000000001", relay.SubscriptionOf(client, sessionTopic), sessionTopic,
                      envelope, 1108);
        QTRY_COMPARE_WITH_TIMEOUT(relay.Acks(client).size(), acks + 1, kWait);
        QCOMPARE(relay.Acks(client).last().json().value("result"), QJsonValue(true));
        QVERIFY(nothingMoreAfter(delivered));
        ++delivered;
        QCOMPARE(asked.count(), when == 2 ? 0 : 1);
        if (when == 0) {
            QCOMPARE(w->answerSignature(id, sessionTopic, apptest::wallets::kEth, {}), WalletConnectBase::RL_Released);
            QCOMPARE(nextAnswer(delivered).value("id").toInteger(), id);
            ++delivered;
        }
        QCOMPARE(w->answerSignature(id, sessionTopic, apptest::wallets::kEth, {}), WalletConnectBase::RL_NotOpen);
        QVERIFY(nothingMoreAfter(delivered));
    }

    // The site's extend() and update() settle: an extension reaches a week
    // from now at most and never shortens the session; its accounts and
    // methods are the user's, so an update is refused in the protocol's
    // words; an event names a chain of the session.
    void sessionExtendAndUpdate_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QJsonValue>("params");
        QTest::addColumn<bool>("acknowledged");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QJsonValue>("result");
        QTest::addColumn<QJsonValue>("error");
        const QJsonValue none(QJsonValue::Undefined);
        const qint64 inAWeek = QDateTime::currentSecsSinceEpoch() + 604800;
        QTest::newRow("extend") << "wc_sessionExtend" << QJsonValue(QJsonObject{{"expiry", inAWeek}}) << true
                                << 1107 << QJsonValue(true) << none;
        // As @walletconnect/sign-client 2.21 sends it.
        QTest::newRow("extend without expiry")
            << "wc_sessionExtend" << QJsonValue(QJsonObject{}) << true << 1107 << QJsonValue(true) << none;
        QTest::newRow("extend with an expiry that is no number")
            << "wc_sessionExtend" << QJsonValue(QJsonObject{{"expiry", "next week"}}) << false << 1107 << none
            << QJsonValue(QJsonObject{{"code", 1004}, {"message", "Invalid extend request."}});
        const QJsonValue invalidExtend(QJsonObject{{"code", 1004}, {"message", "Invalid extend request."}});
        QTest::newRow("extend to 30 days ahead")
            << "wc_sessionExtend" << QJsonValue(QJsonObject{{"expiry", inAWeek + 23 * 86400}}) << true << 1107
            << none << invalidExtend;
        QTest::newRow("extend to a time past")
            << "wc_sessionExtend" << QJsonValue(QJsonObject{{"expiry", inAWeek - 2 * 604800}}) << true << 1107
            << none << invalidExtend;
        QTest::newRow("extend to a day from now, shorter than the session's week")
            << "wc_sessionExtend" << QJsonValue(QJsonObject{{"expiry", inAWeek - 6 * 86400}}) << true << 1107
            << none << invalidExtend;
        const QJsonObject chainChanged{{"name", "chainChanged"}, {"data", 1}};
        QTest::newRow("event for the session's chain")
            << "wc_sessionEvent" << QJsonValue(QJsonObject{{"event", chainChanged}, {"chainId", kChain}}) << true
            << 1111 << QJsonValue(true) << none;
        QTest::newRow("event for a chain not in the session")
            << "wc_sessionEvent" << QJsonValue(QJsonObject{{"event", chainChanged}, {"chainId", "eip155:137"}})
            << true << 1111 << none
            << QJsonValue(QJsonObject{{"code", 5100}, {"message", "Unsupported chains."}});
        QTest::newRow("update")
            << "wc_sessionUpdate"
            << QJsonValue(QJsonObject{{"namespaces", QJsonObject{{"eip155", QJsonObject{{"accounts", QJsonArray{}}}}}}})
            << true << 1105 << none
            << QJsonValue(QJsonObject{{"code", 3003}, {"message", "Unauthorized update request."}});
    }
    void sessionExtendAndUpdate()
    {
        QFETCH(QString, method);
        QFETCH(QJsonValue, params);
        QFETCH(bool, acknowledged);
        QFETCH(int, tag);
        QFETCH(QJsonValue, result);
        QFETCH(QJsonValue, error);
        const int client = site.WalletClient();
        const int acks = int(relay.Acks(client).size());
        const int delivered = int(peer.Delivered().size());
        const qint64 id = freshId();
        site.Publish(sessionTopic, request(id, method, params), tag - 1);
        int heardTag = 0;
        const QJsonObject answer = nextAnswer(delivered, &heardTag);
        QCOMPARE(answer.value("id").toInteger(), id);
        QCOMPARE(heardTag, tag);
        QCOMPARE(answer.value("result"), result);
        QCOMPARE(answer.value("error"), error);
        QTRY_COMPARE_WITH_TIMEOUT(relay.Acks(client).size(), acks + 1, kWait);
        QCOMPARE(relay.Acks(client).last().json().value("result"), QJsonValue(acknowledged));
    }

    // A request past the site's deadline ("expiryTimestamp", in seconds) is
    // not signed: one expired on arrival never reaches the user interface,
    // one that expires on screen closes; the site hears 8000 "Request
    // expired" once, and a signature that comes later stays here.
    void expiredRequests_data()
    {
        QTest::addColumn<qint64>("secondsLeft");
        QTest::newRow("expired on arrival") << qint64(-1);
        QTest::newRow("expires on screen") << qint64(2);
    }
    void expiredRequests()
    {
        QFETCH(qint64, secondsLeft);
        const int client = site.WalletClient();
        const int acks = int(relay.Acks(client).size());
        const qint64 id = freshId();
        QSignalSpy asked(w.get(), &WalletConnectBase::signDataRequest);
        QSignalSpy closed(w.get(), &WalletConnectBase::requestClosed);
        QSignalSpy told(w.get(), &WalletConnectBase::requestRefused);
        const int delivered = int(peer.Delivered().size());
        const qint64 deadline = QDateTime::currentSecsSinceEpoch() + secondsLeft;
        site.Publish(sessionTopic,
                     request(id, "wc_sessionRequest",
                             sessionRequest(kChain, personalSign({{"expiryTimestamp", deadline}}))),
                     1108);
        int tag = 0;
        const QJsonObject answer = nextAnswer(delivered, &tag);
        QCOMPARE(answer.value("id").toInteger(), id);
        QCOMPARE(tag, 1109);
        QCOMPARE(answer.value("error"), QJsonValue(QJsonObject{{"code", 8000}, {"message", "Request expired"}}));
        QVERIFY(QDateTime::currentSecsSinceEpoch() >= deadline);
        QTRY_COMPARE_WITH_TIMEOUT(relay.Acks(client).size(), acks + 1, kWait);
        QCOMPARE(relay.Acks(client).at(acks).json().value("result"), QJsonValue(true));
        QCOMPARE(asked.count(), secondsLeft > 0 ? 1 : 0);
        QCOMPARE(closed.count(), secondsLeft > 0 ? 1 : 0);
        QCOMPARE(told.count(), 1);
        QVERIFY(!w->requestOpen(id, sessionTopic));
        QCOMPARE(w->answerSignature(id, sessionTopic, apptest::wallets::kEth, QByteArray(65, 'a')),
                 WalletConnectBase::RL_NotOpen);
        QVERIFY(nothingMoreAfter(delivered + 1));
    }

    // This computer's clock fast or slow (the site's and the relay's right):
    // a request lasts the time the site gave it from when the relay took
    // it, neither refused at once nor shortened; one that does expire is
    // told to the user. Answered with the user's refusal, which goes as it
    // is while the request is open.
    void skewedClock_data()
    {
        QTest::addColumn<qint64>("aheadS");
        QTest::addColumn<qint64>("passedS");
        QTest::addColumn<bool>("inTime");
        QTest::newRow("280 s fast, answered after 30 s") << qint64(280) << qint64(30) << true;
        QTest::newRow("600 s fast, answered after 30 s") << qint64(600) << qint64(30) << true;
        QTest::newRow("280 s fast, answered after 301 s") << qint64(280) << qint64(301) << false;
        QTest::newRow("600 s slow, answered after 301 s") << qint64(-600) << qint64(301) << false;
    }
    void skewedClock()
    {
        QFETCH(qint64, aheadS);
        QFETCH(qint64, passedS);
        QFETCH(bool, inTime);
        const qint64 id = freshId();
        QSignalSpy asked(w.get(), &WalletConnectBase::signDataRequest);
        QSignalSpy refused(w.get(), &WalletConnectBase::requestRefused);
        const int delivered = int(peer.Delivered().size());
        w->clockAheadMs = aheadS * 1000;
        const qint64 deadline = QDateTime::currentSecsSinceEpoch() + 300;
        site.Publish(sessionTopic,
                     request(id, "wc_sessionRequest",
                             sessionRequest(kChain, personalSign({{"expiryTimestamp", deadline}}))),
                     1108);
        QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, kWait);
        QVERIFY(nothingMoreAfter(delivered));
        w->nowMs = QDateTime::currentMSecsSinceEpoch() + passedS * 1000;
        QCOMPARE(w->answerSignature(id, sessionTopic, apptest::wallets::kEth, {}),
                 inTime ? WalletConnectBase::RL_Released : WalletConnectBase::RL_NotOpen);
        const QJsonObject answer = nextAnswer(delivered + 1);
        w->nowMs = 0;
        w->clockAheadMs = 0;
        QCOMPARE(answer.value("id").toInteger(), id);
        QCOMPARE(answer.value("error"), inTime ? QJsonValue(userRejected())
                                               : QJsonValue(QJsonObject{{"code", 8000}, {"message", "Request expired"}}));
        QCOMPARE(refused.count(), inTime ? 0 : 1);
        if (!inTime)
            QCOMPARE(refused.at(0).at(2).toString(),
                     QStringLiteral("Its request expired before it was answered. The site was told so."));
        QVERIFY(!w->requestOpen(id, sessionTopic));
    }

    // The site ends the session while its request is on screen: the request
    // closes with it, and the device's signature that comes afterwards
    // goes nowhere. (Last: the session is gone afterwards.)
    void requestOfAnEndedSession()
    {
        const qint64 id = freshId();
        QSignalSpy asked(w.get(), &WalletConnectBase::signDataRequest);
        QSignalSpy closed(w.get(), &WalletConnectBase::requestClosed);
        site.Publish(sessionTopic, request(id, "wc_sessionRequest", sessionRequest(kChain, personalSign())), 1108);
        QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, kWait);
        const int delivered = int(peer.Delivered().size());
        site.Publish(sessionTopic,
                     request(freshId(), "wc_sessionDelete", QJsonObject{{"code", 6000}, {"message", "bye"}}), 1112);
        // Every request still open closes with the session, this one among
        // them.
        const auto closedThis = [&] {
            for (const QList<QVariant>& c : std::as_const(closed))
                if (c.at(0).toLongLong() == id && c.at(1).toString() == sessionTopic)
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(closedThis(), kWait);
        QVERIFY(!w->requestOpen(id, sessionTopic));
        QCOMPARE(w->answerSignature(id, sessionTopic, apptest::wallets::kEth, QByteArray(65, 'a')),
                 WalletConnectBase::RL_NotOpen);
        // The site heard the answer to its delete and nothing under the
        // request's id.
        const QList<QJsonObject> heard = peer.Deliveries(delivered + 1);
        for (qsizetype i = delivered; i < heard.size(); ++i)
            QVERIFY(parsed(heard.at(i).value("message").toString()).value("id").toInteger() != id);
    }
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestWalletConnect2Requests>(argc, argv);
}

#include "tst_walletconnect2_requests.moc"
