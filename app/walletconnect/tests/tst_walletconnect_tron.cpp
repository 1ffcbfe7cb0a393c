// Tron requests over the real library, simulated device, currency and wallet
// models: transactions built by hand from Tron's public protocol
// (devicelib/currency/tests/data/tron_transactions.py: TRX, TRC-20 transfer
// and approve, contract calls) decoded into TPTron, the token search answered
// by the local HTTPS server playing the node service, the Tron transactions
// kept for the reply, and text messages to sign.

#include <QCryptographicHash>
#include <QFile>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QtTest>

#include <string>

#include "app/models/tests/OwnSettingsMain.h"
#include "app/models/tests/WalletsMoreChains.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/walletconnect/EvmSigner.h"
#include "app/walletconnect/tests/WalletConnectTestSupport.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using apptest::LibraryEnvironment;
using apptest::RequestSpies;
using apptest::wallets::kTrx;
using apptest::wallets::kTrxAddress;
using apptest::TronCase;
using apptest::walletconnect::kWait;

namespace {

// Used both to script the server's route and to pick searches out of the recorded requests, so one
// change here moves both together.
constexpr const char* kTokenSearchPath = "/api-live/blockChain/token/search";
// The USDT TRC-20 contract, as Tron's block explorers show it.
const QString kUsdt = QStringLiteral("TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t");

// Wraps a body in the node service's successful answer. The body goes in unescaped, so it has to
// be complete JSON already, such as "[]" or an array of objects.
std::string Node(const std::string& body)
{
    return "{\"json\":{\"errorCode\":null,\"responseBody\":" + body
           + ",\"metadata\":{\"providedBy\":\"node-test\"}}}";
}

// The node service's answers to a token search.
std::string Token(const std::string& ticker, int decimals, int kind)
{
    // The contract is the kUsdt one whatever ticker is asked for, so the answer fits any fixture
    // that calls that contract. The kind lands in "type": the rows below expect 1 to be read as
    // CCT_Erc20 and 2 as CCT_Erc721.
    return Node("[{\"contractAddress\":\"TRX~TRC20~TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t\",\"name\":\"Token\","
                "\"shortName\":\"" + ticker + "\",\"decimals\":" + std::to_string(decimals)
                + ",\"isDeprecated\":false,\"canTransferTo\":[],\"type\":" + std::to_string(kind) + "}]");
}
// A successful answer with an empty list, as opposed to the errorCode of kSearchFails. The rows
// for both expect the same outcome: no ticker and a multiplier of 1.
const std::string kNoToken = Node("[]");
// "Record not found": the search fails.
const std::string kSearchFails = "{\"json\":{\"errorCode\":3011,\"responseBody\":[],"
                                 "\"metadata\":{\"providedBy\":\"node-test\"}}}";

// Gives the search route a single reply, which must be JSON text. Call it before the request that
// triggers the search, and check the result, or the test would run against whatever was scripted
// earlier.
bool ScriptSearch(const std::string& reply)
{
    return LibraryEnvironment::script("{\"routes\":[{\"method\":\"POST\",\"path\":\"" + std::string(kTokenSearchPath)
                                      + "\",\"replies\":[" + reply + "]}]}");
}

// The SHA-256 of the raw data, as TronWeb writes a transaction's id.
QString RawId(const QString& rawHex)
{
    // QByteArray::fromHex skips the "x" but would count the "0" before it as a digit, so "0x0a02"
    // would be hashed as three bytes instead of two.
    const QString digits = rawHex.startsWith("0x") ? rawHex.mid(2) : rawHex;
    // toHex writes lower case, so the ids made here are lower case whatever the case of the raw
    // data.
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray::fromHex(digits.toLatin1()), QCryptographicHash::Sha256).toHex());
}

// The txId argument has three states: Undefined computes the right id from rawHex, Null leaves the
// member out, and any other value goes in as given, even one of the wrong type. That lets one
// builder serve both the accepted and the refused requests.
QJsonObject SiteTransaction(const QString& rawHex, const QJsonValue& txId = QJsonValue::Undefined)
{
    // As TronWeb builds it: the id, the raw data as JSON and as hexadecimal.
    QJsonObject transaction{{"visible", false},
                            {"txID", txId.isUndefined() ? QJsonValue(RawId(rawHex)) : txId},
                            {"raw_data", QJsonObject{{"expiration", 1}}},
                            {"raw_data_hex", rawHex}};
    // An absent txID and a txID of JSON null are different objects, so the member is taken out
    // rather than left as null.
    if (txId.isNull())
        transaction.remove("txID");
    return transaction;
}

// The transaction sits two levels deep, "transaction" inside "transaction".
// refusesMalformedRequests checks that a single level is refused.
QJsonObject TransactionParams(const QString& rawHex, const QString& address = kTrxAddress,
                              const QJsonValue& txId = QJsonValue::Undefined)
{
    return QJsonObject{{"address", address},
                       {"transaction", QJsonObject{{"transaction", SiteTransaction(rawHex, txId)}}}};
}

// The low 64 bits of an amount.
quint64 Low(const TSAmount& amount)
{
    // Takes the lower half twice, from 256 to 128 to 64 bits. Higher bits are dropped, so compare
    // amount().value() itself where a larger value has to be noticed, as transactionFillsTron
    // does.
    return static_cast<quint64>(amount.value().lower().lower());
}

QString UpperHex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

}  // namespace

// One world with its simulated device serves the whole class, and each test makes its own protocol
// object. The Tron parameters belong to the world, so they carry over from one test to the next;
// tests therefore write a marker such as "kept" or "stale" before checking that a request did or
// did not change them.
class TestWalletConnectTron : public QObject {
    Q_OBJECT

    apptest::WalletConnectWorld world;

    // Confirms the device's Tron addresses for the new protocol object, which is what permits
    // requests for them: an address outside this list is refused, and endedSessionAnnouncesNothing
    // empties it to end the session. Keep the pointer alive longer than the spies attached to it.
    std::unique_ptr<apptest::TestProtocol> Protocol()
    {
        auto p = world.Protocol();
        p->confirmedWallets[kTrx] = world.wallets->AddressesOfType(kTrx);
        return p;
    }

    // The same object for each request, overwritten by the next one that is announced. Read it
    // before another request can replace its values.
    TPTron* Tron() { return world.parameters->tron(); }

private slots:
    void initTestCase()
    {
        world.Start([] { return apptest::PlugMoreChainsDevice("TS-walletconnect-tron"); },
                    apptest::kMoreChainsTypeCount, apptest::StoreMoreChainsEnabledSet);
        // The later tests rest on these three facts: the device has exactly this one Tron address,
        // the network's ticker is TRX, and the fixture file can be read. Failing here is clearer
        // than failing in each test.
        QCOMPARE(world.wallets->AddressesOfType(kTrx), QStringList{kTrxAddress});
        QCOMPARE(world.currencies->customTicker(kTrx), QStringLiteral("TRX"));
        QVERIFY(!TronCase("trx").isEmpty());
    }

    void cleanupTestCase() { world.Stop(); }

    // Every fixture kind: the decoded transaction in TPTron, the call kind,
    // and the token's details from the search (or the network's own).
    void transactionFillsTron_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("searchReply");  // empty: no search expected
        QTest::addColumn<int>("callFunction");
        QTest::addColumn<int>("currencyType");
        QTest::addColumn<QString>("ticker");
        // The token's smallest units in one whole token, 10 to the power of its decimals: 6 gives
        // 1000000 and 0 gives 1. It is also 1 when the search brings no usable token.
        QTest::addColumn<quint64>("multiplier");
        QTest::addColumn<QString>("currencyAddress");

        const auto none = QByteArray();
        QTest::newRow("TRX") << "trx" << none << int(TSInfo::ETHC_None) << int(TSInfo::CCT_None) << "TRX"
                             << quint64(1000000) << QString();
        QTest::newRow("TRX, int64 max") << "trx_max" << none << int(TSInfo::ETHC_None) << int(TSInfo::CCT_None)
                                        << "TRX" << quint64(1000000) << QString();
        QTest::newRow("TRC-20 transfer, 6 decimals")
            << "trc20_transfer" << QByteArray::fromStdString(Token("USDT", 6, 1)) << int(TSInfo::ETHC_Transfer)
            << int(TSInfo::CCT_Erc20) << "USDT" << quint64(1000000) << kUsdt;
        // The second argument, 0 decimals, gives the multiplier 1, and kind 2 turns the currency
        // type into CCT_Erc721. The call alone could not tell a collection from a plain token.
        QTest::newRow("TRC-20 approve, collection")
            << "trc20_approve" << QByteArray::fromStdString(Token("CATS", 0, 2)) << int(TSInfo::ETHC_Approve)
            << int(TSInfo::CCT_Erc721) << "CATS" << quint64(1) << kUsdt;
        // The contract's address and the call kind come from the raw data, so they are expected
        // even though the search finds nothing. Only the ticker and the multiplier depend on the
        // answer.
        QTest::newRow("TRC-20 transfer, no token") << "trc20_transfer" << QByteArray::fromStdString(kNoToken)
                                                   << int(TSInfo::ETHC_Transfer) << int(TSInfo::CCT_Erc20)
                                                   << QString() << quint64(1) << kUsdt;
        QTest::newRow("TRC-20 transfer, search fails") << "trc20_transfer" << QByteArray::fromStdString(kSearchFails)
                                                       << int(TSInfo::ETHC_Transfer) << int(TSInfo::CCT_Erc20)
                                                       << QString() << quint64(1) << kUsdt;
        // A unit of 10^78 does not fit 256 bits: as good as no answer.
        QTest::newRow("TRC-20 transfer, 78 decimals")
            << "trc20_transfer" << QByteArray::fromStdString(Token("BIG", 78, 1)) << int(TSInfo::ETHC_Transfer)
            << int(TSInfo::CCT_Erc20) << QString() << quint64(1) << kUsdt;
        // A contract call that is neither a transfer nor an approval stays ETHC_Unknown. It has no
        // token, so its amount is in TRX, and its call data is kept for customData.
        QTest::newRow("call sending TRX") << "trigger_call_value" << none << int(TSInfo::ETHC_Unknown)
                                          << int(TSInfo::CCT_None) << "TRX" << quint64(1000000) << QString();
        QTest::newRow("other contract") << "freeze" << none << int(TSInfo::ETHC_Unknown) << int(TSInfo::CCT_None)
                                        << "TRX" << quint64(1000000) << QString();
    }

    void transactionFillsTron()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, searchReply);
        QFETCH(int, callFunction);
        QFETCH(int, currencyType);
        QFETCH(QString, ticker);
        QFETCH(quint64, multiplier);
        QFETCH(QString, currencyAddress);
        const QHash<QString, QString> fixture = TronCase(name);
        QVERIFY(!fixture.isEmpty());
        // Scripted for rows without a search too, so that no reply of an earlier row is left on
        // the route.
        QVERIFY(ScriptSearch(searchReply.isEmpty() ? kNoToken : searchReply.toStdString()));

        auto p = Protocol();
        RequestSpies spies(p.get());
        // The parameters are shared, so a ticker from an earlier row could hide a missing one.
        // With this marker in place, the rows expecting an empty ticker prove that the request
        // clears it.
        Tron()->setCurrencyTicker(QStringLiteral("stale"));
        QVERIFY(p->processSessionRequest(5, "topic", kTrx, "tron_signTransaction",
                                         TransactionParams(fixture.value("raw"))));
        // Being accepted is not being announced: with a token to look up, the signal comes only
        // after the search has answered, so the test has to wait with the event loop running.
        QTRY_COMPARE_WITH_TIMEOUT(spies.transaction.count(), 1, kWait);
        const QList<QVariant> announced = spies.transaction.at(0);
        QCOMPARE(announced.at(0), QVariant(5));
        QCOMPARE(announced.at(1).toString(), QStringLiteral("topic"));
        QCOMPARE(announced.at(2).value<TSInfo::WalletTypeE>(), kTrx);
        QCOMPARE(announced.at(3).toString(), kTrxAddress);
        QCOMPARE(announced.at(4).toBool(), false);
        QCOMPARE(spies.total(), 1);

        TPTron* tron = Tron();
        // A contract call goes to the contract it calls.
        const QString called = name == "trigger_call_value" ? kUsdt : QString();
        // The fixture writes "-" where the transaction has no recipient. The destination is then
        // empty, except for the contract call, where it is the contract.
        QCOMPARE(tron->destination(), fixture.value("to") == "-" ? called : fixture.value("to"));
        // Compared in all 256 bits, unlike the values that go through Low.
        QCOMPARE(tron->amount().value(), uint256_t(fixture.value("amount").toStdString()));
        QCOMPARE(Low(tron->timeStamp()), fixture.value("timestamp").toULongLong());
        QCOMPARE(Low(tron->expiration()), fixture.value("expiration").toULongLong());
        QCOMPARE(tron->refBlockBytes(), fixture.value("refbits").toUInt(nullptr, 16));
        // The hash's eight bytes in the library's order, as the builder
        // reads them back.
        const QByteArray hash = QByteArray::fromHex(fixture.value("refhash").toLatin1());
        // The copy keeps the machine's own byte order: on a little-endian one the bytes 01 02 03
        // 04 05 06 07 08 become 0x0807060504030201. Parsing the hexadecimal text as a number would
        // give the reverse. The fixture's hash must hold at least eight bytes for the copy to be
        // valid.
        quint64 hashWord = 0;
        std::memcpy(&hashWord, hash.constData(), sizeof hashWord);
        QCOMPARE(Low(tron->refBlockHash()), hashWord);
        const QString feeLimit = fixture.value("feelimit");
        // "-" stands for a transaction without a fee limit, which the parameters hold as -1 and
        // not as 0.
        QCOMPARE(tron->feeLimit(), feeLimit == "-" ? qint64(-1) : feeLimit.toLongLong());
        QCOMPARE(int(tron->callFunction()), callFunction);
        // Only a call the library does not recognise keeps its data here. For transfers and
        // approvals the meaning is already in the other fields, and customData stays empty.
        QCOMPARE(UpperHex(*tron->customData()),
                 callFunction == int(TSInfo::ETHC_Unknown) ? fixture.value("data").toUpper() : QString());
        QCOMPARE(tron->currencyAddress(), currencyAddress);
        QCOMPARE(int(tron->currencyType()), currencyType);
        QCOMPARE(tron->currencyTicker(), ticker);
        QCOMPARE(Low(tron->multiplier()), multiplier);
        // A request that brings its own token keeps it through the build.
        QCOMPARE(tron->autoParameters(), currencyAddress.isEmpty());

        QCOMPARE(p->pendingTronTransactions.value(QStringLiteral("5topic")),
                 SiteTransaction(fixture.value("raw")));

        // Only the rows that script a token answer count their searches.
        if (!searchReply.isEmpty()) {
            // One search, for the contract of the call.
            const auto requests = LibraryEnvironment::requests(1, kWait);
            int searches = 0;
            for (const auto& request : requests) {
                // Requests to other paths may be recorded as well and are not part of the count.
                if (request.path != kTokenSearchPath)
                    continue;
                ++searches;
                // Any kind of token of the network, no holders, no name.
                QCOMPARE(request.body, "{\"type\":\"TRX~ANY\",\"contractAddress\":\"" + kUsdt.toStdString() + "\"}");
            }
            // Checked after the loop, so that no search at all fails just as two would.
            QCOMPARE(searches, 1);
        }
    }

    // The calls that move someone else's tokens (tests/data/tron_transfer_from.py).
    void transferFromKinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("callFunction");
        QTest::newRow("transferFrom") << "trc20_transfer_from" << int(TSInfo::ETHC_TransferFrom);
        QTest::newRow("safeTransferFrom") << "trc721_safe_transfer_from" << int(TSInfo::ETHC_SafeTransferFrom);
    }

    void transferFromKinds()
    {
        QFETCH(QString, name);
        QFETCH(int, callFunction);
        // These fixtures lie in a file of their own, so the path is passed. TS_SOURCE_DIR must be
        // a string literal for the compiler to join it to the rest.
        const QHash<QString, QString> fixture =
            TronCase(name, QStringLiteral(TS_SOURCE_DIR "/app/walletconnect/tests/data/tron_transfer_from.txt"));
        QVERIFY(!fixture.isEmpty());
        QVERIFY(ScriptSearch(Token("USDT", 6, 1)));
        auto p = Protocol();
        RequestSpies spies(p.get());
        QVERIFY(p->processSessionRequest(3, "t", kTrx, "tron_signTransaction",
                                         TransactionParams(fixture.value("raw"))));
        QTRY_COMPARE_WITH_TIMEOUT(spies.transaction.count(), 1, kWait);
        QCOMPARE(int(Tron()->callFunction()), callFunction);
        // The destination is the one who receives the tokens, while the contract that is called
        // goes to currencyAddress.
        QCOMPARE(Tron()->destination(), fixture.value("to"));
        QCOMPARE(Low(Tron()->amount()), fixture.value("amount").toULongLong());
        QCOMPARE(Tron()->currencyAddress(), fixture.value("token"));
        QCOMPARE(Tron()->currencyTicker(), QStringLiteral("USDT"));
        // The limit counts in millionths of a TRX, so 40000000 is 40 TRX.
        QCOMPARE(Tron()->feeLimit(), qint64(40000000));
        QCOMPARE(spies.total(), 1);
    }

    // The raw data's forms: "0x" or not, signed (decoded on the retry), odd
    // length (refused quietly), and bytes the library cannot read.
    void rawDataForms()
    {
        const QHash<QString, QString> trx = TronCase("trx");
        QVERIFY(ScriptSearch(kNoToken));
        auto p = Protocol();
        RequestSpies spies(p.get());

        QVERIFY(p->processSessionRequest(1, "t", kTrx, "tron_signTransaction",
                                         TransactionParams("0x" + trx.value("raw"))));
        // No waiting here: a plain TRX transfer needs no token search, so it is announced before
        // processSessionRequest returns.
        QCOMPARE(spies.transaction.count(), 1);
        // The first request already set the same recipient. Overwriting it makes the check below
        // prove that the signed form was decoded too.
        Tron()->setDestination(QStringLiteral("kept"));
        // The id is passed explicitly because the helper would hash the whole signed bytes, and
        // that hash is not the transaction's id.
        QVERIFY(p->processSessionRequest(2, "t", kTrx, "tron_signTransaction",
                                         TransactionParams(trx.value("signed"), kTrxAddress, trx.value("id"))));
        QCOMPARE(spies.transaction.count(), 2);
        QCOMPARE(Tron()->destination(), trx.value("to"));
        QCOMPARE(Low(Tron()->amount()), quint64(1000000));

        Tron()->setDestination(QStringLiteral("kept"));
        // One digit short leaves an odd number of digits, which cannot be whole bytes. This, the
        // non-hexadecimal text and the empty text are refused without an error signal.
        QVERIFY(!p->processSessionRequest(3, "t", kTrx, "tron_signTransaction",
                                          TransactionParams(trx.value("raw").chopped(1))));
        QVERIFY(!p->processSessionRequest(3, "t", kTrx, "tron_signTransaction", TransactionParams("0xzz")));
        QVERIFY(!p->processSessionRequest(3, "t", kTrx, "tron_signTransaction", TransactionParams("")));
        QCOMPARE(spies.error.count(), 0);

        // Readable hexadecimal that is no Tron transaction, in either form.
        QVERIFY(!p->processSessionRequest(4, "t", kTrx, "tron_signTransaction", TransactionParams("00ff")));
        QCOMPARE(spies.error.count(), 1);
        // The helper computed the matching id of the two bytes 00 ff, so the txID is right and it
        // is the decoding that fails. Unlike the refusals above, this one is announced as an
        // error.
        QCOMPARE(spies.error.at(0).at(0).toString(), QStringLiteral("Error decoding transaction data"));
        // A failed decoding leaves the parameters as they were, and the two stored transactions
        // are those of requests 1 and 2.
        QCOMPARE(Tron()->destination(), QStringLiteral("kept"));
        QCOMPARE(spies.transaction.count(), 2);
        QCOMPARE(p->pendingTronTransactions.size(), 2);
    }

    // The site's txID goes back to it with the signature: it must be the
    // id of the raw data the device signs (the fixture's own, in either
    // case, or of the signed form the raw data may be), or be absent. Any
    // other is refused at once, the site reading why and the user which
    // site sent what; nothing is kept for the reply.
    void checksTheSitesTxId_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QJsonValue>("txId");  // null: no txID member
        QTest::addColumn<bool>("accepted");
        const QHash<QString, QString> trx = TronCase("trx");
        const QString id = trx.value("id");
        QTest::newRow("the id, upper case") << trx.value("raw") << QJsonValue(id.toUpper()) << true;
        QTest::newRow("the id, lower case") << trx.value("raw") << QJsonValue(id.toLower()) << true;
        // The id covers the raw data inside the signed form, without the signature, so it is the
        // same id as for the unsigned transaction.
        QTest::newRow("signed form, its id") << trx.value("signed") << QJsonValue(id) << true;
        // Null makes SiteTransaction drop the member; a site that sends no txID is accepted.
        QTest::newRow("no txID") << trx.value("raw") << QJsonValue(QJsonValue::Null) << true;
        QString flipped = id.toLower();
        // A first digit of 0 becomes 1 and any other becomes 0, so the text always differs from
        // the id in one place and remains 64 hexadecimal digits. The refusal is then due to the
        // value and not to the form.
        flipped[0] = flipped[0] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        QTest::newRow("one digit off") << trx.value("raw") << QJsonValue(flipped) << false;
        QTest::newRow("another transaction's") << trx.value("raw") << QJsonValue(TronCase("trx_large").value("id"))
                                               << false;
        QTest::newRow("the signed form's bytes hashed")
            << trx.value("signed") << QJsonValue(RawId(trx.value("signed"))) << false;
        // Present but empty is not the same as absent: it is compared like any other text and
        // refused.
        QTest::newRow("empty") << trx.value("raw") << QJsonValue("") << false;
        QTest::newRow("a number") << trx.value("raw") << QJsonValue(5) << false;
    }

    void checksTheSitesTxId()
    {
        QFETCH(QString, raw);
        QFETCH(QJsonValue, txId);
        QFETCH(bool, accepted);
        QVERIFY(ScriptSearch(kNoToken));
        auto p = Protocol();
        RequestSpies spies(p.get());
        // Needs its own spy, as RequestSpies does not count this signal: a refusal leaves
        // spies.total() at 0.
        QSignalSpy refused(p.get(), &WalletConnectBase::requestRefused);
        QCOMPARE(p->processSessionRequest(6, "t", kTrx, "tron_signTransaction", TransactionParams(raw, kTrxAddress, txId)),
                 accepted);
        QCOMPARE(spies.transaction.count(), accepted ? 1 : 0);
        QCOMPARE(p->pendingTronTransactions.size(), accepted ? 1 : 0);
        if (accepted) {
            QCOMPARE(refused.count(), 0);
            return;
        }
        QCOMPARE(p->lastRefusal(), WalletConnectBase::RF_TransactionError);
        QCOMPARE(p->lastRefusalDetail(), QStringLiteral("The txID is not the SHA-256 of raw_data_hex."));
        QCOMPARE(refused.count(), 1);
        // The third argument is the text for the user. It quotes the txID as the site sent it, or
        // says "not a text" for a value such as the number 5.
        QCOMPARE(refused.at(0).at(2).toString(),
                 QStringLiteral("It asked to sign a Tron transaction whose txID (%1) is not the hash of its raw data, "
                                "which this wallet does not sign. The site was told so.")
                     .arg(txId.isString() ? txId.toString() : QStringLiteral("not a text")));
        QCOMPARE(spies.total(), 0);
    }

    // What is not a transaction request of a permitted Tron wallet.
    void refusesMalformedRequests()
    {
        const QString raw = TronCase("trx").value("raw");
        auto p = Protocol();
        RequestSpies spies(p.get());
        // Varies one thing at a time from a request that would be accepted: the shape of the
        // parameters, the address, or the network the request came in for.
        const auto refused = [&](const QJsonValue& params, TSInfo::WalletTypeE type = kTrx) {
            return !p->processSessionRequest(1, "t", type, "tron_signTransaction", params);
        };
        QVERIFY(refused(QJsonArray{kTrxAddress}));
        QVERIFY(refused(QJsonObject{{"transaction", QJsonObject{{"transaction", SiteTransaction(raw)}}}}));
        QVERIFY(refused(
            QJsonObject{{"address", 7}, {"transaction", QJsonObject{{"transaction", SiteTransaction(raw)}}}}));
        // One "transaction" level is missing, so the raw data is not where it is looked for.
        QVERIFY(refused(QJsonObject{{"address", kTrxAddress}, {"transaction", SiteTransaction(raw)}}));
        QVERIFY(refused(QJsonObject{{"address", kTrxAddress},
                                    {"transaction", QJsonObject{{"transaction", QJsonObject{{"raw_data_hex", 5}}}}}}));
        QVERIFY(refused(QJsonObject{{"address", kTrxAddress}, {"transaction", QJsonObject{{"transaction", raw}}}}));
        // An address outside the confirmed wallets, with everything else in order.
        QVERIFY(refused(TransactionParams(raw, QStringLiteral("T9yD14Nj9j7xAB4dbGeiX9h8unkKHxuWwb"))));
        // Good Tron parameters, but sent for the Ethereum network.
        QVERIFY(refused(TransactionParams(raw), apptest::wallets::kEth));
        QCOMPARE(spies.total(), 0);
        QVERIFY(p->pendingTronTransactions.isEmpty());
    }

    // Kept under the request id as text followed by the topic.
    void keepsTransactionsPerIdAndTopic()
    {
        QVERIFY(ScriptSearch(kNoToken));
        const QHash<QString, QString> trx = TronCase("trx");
        const QHash<QString, QString> large = TronCase("trx_large");
        auto p = Protocol();
        RequestSpies spies(p.get());
        // Above 2^53, and odd: doubles of this size lie 256 apart, so an id that passed through
        // one would come out rounded and the keys below would not match.
        const qint64 id = 1700000000000123457;
        QVERIFY(p->processSessionRequest(id, "a", kTrx, "tron_signTransaction", TransactionParams(trx.value("raw"))));
        QVERIFY(p->processSessionRequest(id, "b", kTrx, "tron_signTransaction", TransactionParams(trx.value("raw"))));
        QCOMPARE(p->pendingTronTransactions.keys().size(), 2);
        QVERIFY(p->pendingTronTransactions.contains(QStringLiteral("1700000000000123457a")));
        QVERIFY(p->pendingTronTransactions.contains(QStringLiteral("1700000000000123457b")));
        // The same id and topic replace the stored transaction instead of adding one, so the size
        // stays at 2 while a third announcement is still made.
        QVERIFY(p->processSessionRequest(id, "a", kTrx, "tron_signTransaction", TransactionParams(large.value("raw"))));
        QCOMPARE(p->pendingTronTransactions.size(), 2);
        QCOMPARE(p->pendingTronTransactions.value(QStringLiteral("1700000000000123457a")),
                 SiteTransaction(large.value("raw")));
        QCOMPARE(spies.transaction.count(), 3);
    }

    // The token search runs off the GUI thread: a request that comes while
    // one waits for its search is announced after it, each with its own
    // parameters.
    void requestsKeepTheirOrder()
    {
        QVERIFY(ScriptSearch(Token("USDT", 6, 1)));
        auto p = Protocol();
        RequestSpies spies(p.get());
        QList<QString> seen;
        // The ticker is read inside the slot, at the moment of the signal. Read after both
        // announcements, the shared parameters would show only the second request's values.
        connect(p.get(), &WalletConnectBase::generateTransactionRequest, this,
                [&](const QVariant& id) { seen.append(id.toString() + Tron()->currencyTicker()); });
        QVERIFY(p->processSessionRequest(1, "t", kTrx, "tron_signTransaction",
                                         TransactionParams(TronCase("trc20_transfer").value("raw"))));
        // Accepted, and announced once the search has answered.
        QCOMPARE(spies.transaction.count(), 0);
        QVERIFY(p->processSessionRequest(2, "t", kTrx, "tron_signTransaction",
                                         TransactionParams(TronCase("trx").value("raw"))));
        // A TRX transfer alone would be announced at once, as in rawDataForms. Here it is held
        // back behind request 1, which still waits for its token.
        QCOMPARE(spies.transaction.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 2, kWait);
        QCOMPARE(seen, (QList<QString>{"1USDT", "2TRX"}));
        QCOMPARE(spies.total(), 2);
    }

    // A session that ends while a request waits for its search: the
    // request is never announced.
    void endedSessionAnnouncesNothing()
    {
        QVERIFY(ScriptSearch(Token("USDT", 6, 1)));
        auto p = Protocol();
        RequestSpies spies(p.get());
        Tron()->setDestination(QStringLiteral("kept"));
        QVERIFY(p->processSessionRequest(1, "t", kTrx, "tron_signTransaction",
                                         TransactionParams(TronCase("trc20_transfer").value("raw"))));
        // Cleared before the event loop runs again, so the search's result cannot have been
        // handled yet.
        p->confirmedWallets.clear();
        // Nothing happening needs an end to wait for. Once the protocol has no future watcher left
        // among its children, the search is over, and the checks below would see an announcement
        // had there been one.
        QTRY_VERIFY_WITH_TIMEOUT(p->findChildren<QFutureWatcherBase*>().isEmpty(), kWait);
        QCOMPARE(spies.total(), 0);
        QCOMPARE(Tron()->destination(), QStringLiteral("kept"));
        QVERIFY(p->pendingTronTransactions.isEmpty());
    }

    void signsMessages_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::newRow("five letters") << "Hello" << QByteArray("Hello") << int(TSInfo::WCMS_Normal);
        // Decoded, these digits would be "Hello". The prefix and digits themselves are the message
        // to be signed.
        QTest::newRow("hex-looking text stays text") << "0x48656c6c6f" << QByteArray("0x48656c6c6f")
                                                     << int(TSInfo::WCMS_Normal);
        // The expected bytes are UTF-8. The literal is split after \x9f because a hexadecimal
        // escape takes in every digit that follows, and the "e" would become part of it.
        QTest::newRow("outside ASCII") << QString::fromUtf8("Grüße €")
                                       << QByteArray("Gr\xc3\xbc\xc3\x9f" "e \xe2\x82\xac")
                                       << int(TSInfo::WCMS_Normal);
        // Built from a QChar so that the text has length 1; it is a message of one zero byte and
        // not an empty one.
        QTest::newRow("zero byte") << QString(QChar(0)) << QByteArray(1, '\0') << int(TSInfo::WCMS_NonText);
    }

    void signsMessages()
    {
        QFETCH(QString, message);
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        auto p = Protocol();
        RequestSpies spies(p.get());
        QVERIFY(p->processSessionRequest(9, "t", kTrx, "tron_signMessage",
                                         QJsonObject{{"message", message}, {"address", kTrxAddress}}));
        QCOMPARE(spies.sign.count(), 1);
        const QList<QVariant> request = spies.sign.at(0);
        QCOMPARE(request.at(0), QVariant(9));
        QCOMPARE(request.at(2).value<TSInfo::WalletTypeE>(), kTrx);
        QCOMPARE(request.at(3).toString(), kTrxAddress);
        QCOMPARE(request.at(4).toByteArray(), bytes);
        QCOMPARE(request.at(5).value<TSInfo::SignDataTypeE>(), TSInfo::SDT_Default);
        QCOMPARE(int(request.at(6).value<TSInfo::WalletConnectMessageStatusE>()), status);
        // Text is shown as it was sent, while a message marked as non-text is shown in
        // hexadecimal: the single zero byte becomes "0x00".
        QCOMPARE(request.at(7).toString(),
                 status == int(TSInfo::WCMS_NonText) ? "0x" + QString::fromLatin1(bytes.toHex()) : message);
        QCOMPARE(spies.total(), 1);
    }

    void refusesMessages()
    {
        auto p = Protocol();
        RequestSpies spies(p.get());
        const auto refused = [&](const QJsonValue& params, TSInfo::WalletTypeE type = kTrx) {
            return !p->processSessionRequest(1, "t", type, "tron_signMessage", params);
        };
        // The message and address are valid here, so the refusal comes from the network alone.
        QVERIFY(refused(QJsonObject{{"message", "Hello"}, {"address", kTrxAddress}}, apptest::wallets::kEth));
        QVERIFY(refused(QJsonObject{{"message", "Hello"}, {"address", "T9yD14Nj9j7xAB4dbGeiX9h8unkKHxuWwb"}}));
        QVERIFY(refused(QJsonObject{{"message", 5}, {"address", kTrxAddress}}));
        QVERIFY(refused(QJsonObject{{"message", "Hello"}}));
        // The message and the address must be named members of an object; the same values by
        // position in an array are refused.
        QVERIFY(refused(QJsonArray{"Hello", kTrxAddress}));
        QCOMPARE(spies.total(), 0);
    }

    // The Tron address a recovered signer is compared as: Base58Check of
    // 0x41 and the account's 20 bytes. TRON's documentation's example pair
    // (41 8840E6C5... is TNPeeaaF...), the owner of the library's fixtures
    // beside the 41... of their raw data, and EIP-155's example key's
    // account; each cross-checked with Python's hashlib and Base58 from its
    // definition. Anything but 40 hexadecimal digits has no address.
    void derivesTronAddresses_data()
    {
        QTest::addColumn<QString>("signer");
        QTest::addColumn<QString>("address");
        QTest::newRow("TRON's documentation")
            << "8840e6c55b9ada326d211d818c34a994aeced808" << "TNPeeaaFB7K9cmo4uQpcU32zGK8G1NYqeL";
        QTest::newRow("the fixtures' owner")
            << "38372fc770724010630bb3aa51747b4fd2ec3bcb" << "TF6SxEf2uXjSk44RWx6CFwWGW6DiJpWyNx";
        QTest::newRow("EIP-155's example key")
            << "9d8a62f656a8d1615c1294fd71e9cfb3e4855a4f" << "TQLCsShbQNXMTVCjprY64qZmEA4rBarpQp";
        QTest::newRow("none") << QString() << QString();
        QTest::newRow("39 digits") << "9d8a62f656a8d1615c1294fd71e9cfb3e4855a4" << QString();
        // The length of 40 is right and only the last character, "g", is wrong, so this row checks
        // the digits where the one above checks the length.
        QTest::newRow("not hexadecimal") << "9d8a62f656a8d1615c1294fd71e9cfb3e4855a4g" << QString();
    }
    void derivesTronAddresses()
    {
        QFETCH(QString, signer);
        QFETCH(QString, address);
        // A plain function of its argument: this test needs neither a protocol object nor the
        // device.
        QCOMPARE(evmsigner::tronAddress(signer), address);
    }
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestWalletConnectTron>(argc, argv);
}
#include "tst_walletconnect_tron.moc"
