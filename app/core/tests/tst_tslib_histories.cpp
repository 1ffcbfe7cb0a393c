// Transaction histories and statuses through the gateway against the real
// library, with the local HTTPS services playing the node service: a
// Bitcoin history that lists a transaction twice, one transaction's details
// with the caller's context, the states of watched transactions, an
// account's nonce, and the exchange records of the paying addresses, each
// with the request that reached the service and the network report behind
// it.

#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/core/tests/HistoryTestSupport.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/WorkerWaits.h"
#include "app/testing/QueuedSpy.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using apptest::LibraryEnvironment;
using apptest::NoWorkerLeft;
using apptest::PermitsBack;
using historytest::Trail;

namespace {

wstest::TestServer& Server() { return *LibraryEnvironment::server(); }

const std::string kBtcBase = "/api-live/blockChain/BTC/";
const std::string kEthBase = "/api-live/blockChain/ETH/";
const std::string kMeta = "/api-live/blockChain/exchange/getMetaTransactions";

// Two well-known main-network addresses and two transaction ids.
const char* const kBtcA = "1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa";
const char* const kBtcB = "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4";
const char* const kBtcTx = "4a5e1e4baab89f3a32518a88c31bc87f618f76673e2cc77ab2127b7afdeda33b";
const char* const kBtcTx2 = "0e3e2357e806b6cdb1f70b54c3a3a17b6714ee1f0e68bebb44a74b1efd512098";
const char* const kEvmSource = "0x9858EfFD232B4033E47d90003D41EC34EcaEda94";

std::string NodeReply(const std::string& body, const std::string& source = "node-source")
{
    return R"({"json":{"errorCode":null,"responseBody":)" + body + R"(,"metadata":{"providedBy":")" + source
           + R"("}}})";
}

std::string Route(const std::string& path, const std::string& reply)
{
    return R"({"method":"POST","path":")" + path + R"(","replies":[)" + reply + "]}";
}

// The routes replace all others, and the log starts anew.
bool Script(const std::vector<std::string>& routes)
{
    std::string joined;
    for (const std::string& route : routes)
        joined += (joined.empty() ? "" : ",") + route;
    return Server().Script(R"({"routes":[)" + joined + "]}") && Server().Reset();
}

std::vector<std::string> BodiesOn(const std::string& path)
{
    std::vector<std::string> bodies;
    for (const auto& entry : Server().Log(0, 0))
        if (entry.path == path && entry.method == "POST")
            bodies.push_back(entry.body);
    return bodies;
}

// One history element of the node service for the UTXO family.
std::string BtcElement(const std::string& id, int confirmations)
{
    return R"({"id":")" + id + R"(","time":"1700000000","size":225,"confirmations":)" + std::to_string(confirmations)
           + R"(,"inputs":[{"address":")" + kBtcB + R"(","amount":"150000","vOut":1,"type":21}],)"
           + R"("outputs":[{"address":")" + kBtcA + R"(","amount":"100000","type":16},{"address":")" + kBtcB
           + R"(","amount":"48000","type":21}]})";
}

// A request body of one text member.
std::string Body(const std::string& name, const std::string& value)
{
    return "{\"" + name + "\":\"" + value + "\"}";
}

TSInfo::walletTypeWithAddressS Currency(TSInfo::WalletTypeE type)
{
    TSInfo::walletTypeWithAddressS currency;
    currency.type = type;
    return currency;
}

}  // namespace

class TestTSLibHistories : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        QVERIFY(LibraryEnvironment::server() != nullptr);
        lib = std::make_unique<TSLib>();
    }

    void cleanupTestCase()
    {
        lib.reset();
        LibraryEnvironment::stop();
    }

    void history();
    void details();
    void states();
    void stateTexts_data();
    void stateTexts();
    void outboundCount();
    void exchangeRecords();

private:
    std::unique_ptr<TSLib> lib;
};

// A history that lists one transaction twice and another once: the
// duplicate is delivered once, the records in the service's order, with
// the service's source text; the addresses reach the service joined.
void TestTSLibHistories::history()
{
    QVERIFY(Script({Route(kBtcBase + "getTransactions",
                          NodeReply("[" + BtcElement(kBtcTx2, 6) + "," + BtcElement(kBtcTx, 3) + ","
                                        + BtcElement(kBtcTx2, 6) + "]",
                                    "history-source"))}));
    Trail trail(lib.get());
    const QStringList addresses = {QString::fromLatin1(kBtcA), QString::fromLatin1(kBtcB)};
    lib->Transactions(Currency(TSInfo::WT_bitCoin), addresses);
    QVERIFY(trail.wait(2, 20000));
    QVERIFY(NoWorkerLeft(*lib));
    QCOMPARE(trail.entries,
             (QStringList{QStringLiteral("transactionsFilled 9000 0 '' [%1|%2] 2 'history-source'").arg(kBtcA, kBtcB),
                          QStringLiteral("networkStatus OK 9000 '' ffffffff")}));
    const QList<transactionDataS>& records = trail.histories.at(0);
    QCOMPARE(records.at(0).txId, std::string(kBtcTx2));
    QCOMPARE(records.at(0).confirmations, uint64_t(6));
    QCOMPARE(records.at(0).size, uint64_t(225));
    QCOMPARE(records.at(0).outputs.size(), size_t(2));
    QCOMPARE(records.at(1).txId, std::string(kBtcTx));
    QCOMPARE(BodiesOn(kBtcBase + "getTransactions"),
             std::vector<std::string>{Body("address", std::string(kBtcA) + "," + kBtcB)});
}

// One transaction's details for the speed-up path: the record, the
// service's source text and the caller's context back unchanged.
void TestTSLibHistories::details()
{
    QVERIFY(Script({Route(kBtcBase + "getTransactionDetails", NodeReply("[" + BtcElement(kBtcTx, 7) + "]",
                                                                         "details-source"))}));
    Trail trail(lib.get());
    const QString context = QStringLiteral("txSpeedup;;row 3");
    lib->TransactionDetails(TSInfo::WT_bitCoin, QString::fromLatin1(kBtcTx), context);
    QVERIFY(trail.wait(2, 20000));
    QVERIFY(NoWorkerLeft(*lib));
    QCOMPARE(trail.entries,
             (QStringList{QStringLiteral("transactionDetailsFilled 9000 0 %1 'details-source' '%2'").arg(kBtcTx, context),
                          QStringLiteral("networkStatus OK 9000 '' ffffffff")}));
    QCOMPARE(trail.details.at(0).txId, std::string(kBtcTx));
    QCOMPARE(trail.details.at(0).confirmations, uint64_t(7));
    QCOMPARE(trail.details.at(0).inputs.size(), size_t(1));
    QCOMPARE(BodiesOn(kBtcBase + "getTransactionDetails"),
             std::vector<std::string>{Body("txHash", kBtcTx)});
}

// The states of watched transactions: an id given twice is asked once and
// an empty one not at all; each state comes under its id in upper case, in
// the program's numbers.
void TestTSLibHistories::states()
{
    const std::string reply = std::string(R"([{"id":")") + kBtcTx2 + R"(","txStatus":"inMempool"},{"id":")" + kBtcTx
                              + R"(","txStatus":"inBlockchain"}])";
    QVERIFY(Script({Route(kBtcBase + "getTransactionStatus", NodeReply(reply))}));
    QueuedSpy filled(lib.get(), &TSLib::transactionStatusFilled);
    Trail trail(lib.get());
    lib->TransactionStatus(TSInfo::WT_bitCoin,
                           {QString::fromLatin1(kBtcTx), QString(), QString::fromLatin1(kBtcTx2),
                            QString::fromLatin1(kBtcTx)});
    QVERIFY(trail.wait(2, 20000));
    QVERIFY(NoWorkerLeft(*lib));
    QCOMPARE(trail.entries.at(1), QStringLiteral("networkStatus OK 9000 '' ffffffff"));
    QCOMPARE(filled.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
    const auto stats = filled.at(0).at(2).value<QHash<QString, TSInfo::TransactionStatusE>>();
    // The node service's "inBlockchain" is finished, "inMempool" pending.
    QCOMPARE(stats, (QHash<QString, TSInfo::TransactionStatusE>{
                        {QString::fromLatin1(kBtcTx).toUpper(), TSInfo::TS_Finished},
                        {QString::fromLatin1(kBtcTx2).toUpper(), TSInfo::TS_Pending}}));
    QCOMPARE(BodiesOn(kBtcBase + "getTransactionStatus"),
             std::vector<std::string>{Body("txHash", std::string(kBtcTx) + "," + kBtcTx2)});
}

// Each state the node service names, as the program reads it.
void TestTSLibHistories::stateTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("in the chain") << "inBlockchain" << int(TSInfo::TS_Finished);
    QTest::newRow("in the mempool") << "inMempool" << int(TSInfo::TS_Pending);
    QTest::newRow("rejected") << "rejected" << int(TSInfo::TS_Rejected);
    QTest::newRow("never seen") << "nonExistant" << int(TSInfo::TS_NonExistant);
    // An unknown text leaves the id unanswered: the chain has not seen it.
    QTest::newRow("a text no one defines") << "lost" << int(TSInfo::TS_NonExistant);
}

void TestTSLibHistories::stateTexts()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    const std::string reply =
        std::string(R"([{"id":")") + kBtcTx + R"(","txStatus":")" + text.toStdString() + R"("}])";
    QVERIFY(Script({Route(kBtcBase + "getTransactionStatus", NodeReply(reply))}));
    QueuedSpy filled(lib.get(), &TSLib::transactionStatusFilled);
    lib->TransactionStatus(TSInfo::WT_bitCoin, {QString::fromLatin1(kBtcTx)});
    QVERIFY(filled.wait(1, 20000));
    const auto stats = filled.at(0).at(2).value<QHash<QString, TSInfo::TransactionStatusE>>();
    QCOMPARE(int(stats.value(QString::fromLatin1(kBtcTx).toUpper(), TSInfo::TransactionStatusE(-1))), expected);
}

// An account's nonce; an answer without one counts 0, is a network
// failure and is logged with the address.
void TestTSLibHistories::outboundCount()
{
    const std::string nonce = std::string(R"([{"from":")") + kEvmSource + R"(","nonce":"9"}])";
    QVERIFY(Script({Route(kEthBase + "getNonce", NodeReply(nonce))}));
    {
        Trail trail(lib.get());
        lib->OutboundTransactionsCount(TSInfo::WT_ethereum, QString::fromLatin1(kEvmSource));
        QVERIFY(trail.wait(2, 20000));
        QVERIFY(NoWorkerLeft(*lib));
        QCOMPARE(trail.entries,
                 (QStringList{QStringLiteral("outboundTransactionsCountFilled 9000 1000000 %1 9").arg(kEvmSource),
                              QStringLiteral("networkStatus OK 9000 '' ffffffff")}));
        QCOMPARE(BodiesOn(kEthBase + "getNonce"),
                 std::vector<std::string>{Body("address", kEvmSource)});
    }
    QVERIFY(Script({Route(kEthBase + "getNonce", NodeReply("[]"))}));
    {
        Trail trail(lib.get());
        lib->OutboundTransactionsCount(TSInfo::WT_ethereum, QString::fromLatin1(kEvmSource));
        QVERIFY(trail.wait(3, 20000));
        QVERIFY(NoWorkerLeft(*lib));
        QCOMPARE(trail.entries,
                 (QStringList{QStringLiteral("outboundTransactionsCountFilled 6602 1000000 %1 0").arg(kEvmSource),
                              QStringLiteral("networkStatus Failed 6602 '' 1000000"),
                              QStringLiteral("logIt 2 Outbound transactions count failed for 1000000 : %1")
                                  .arg(kEvmSource)}));
    }
}

// The exchange records of the paying addresses: only exchanges, each
// with its state, time and texts in the library's order; the request
// names the currency by its expanded name.
void TestTSLibHistories::exchangeRecords()
{
    const std::string history =
        R"([{"txType":"Exchange","txDetails":{"timestamp":1700000500,"status":3,"txType":1,)"
        R"("exchangeTxString":"ex-1","exchangeId":"CHGNOW01","fromCurrency":"BTC","toCurrency":"ETH",)"
        R"("fromAmount":"10000000","toAmount":"1498000000000000000","kycAddress":"",)"
        R"("payinTxId":"aa11","payoutTxId":null,)"
        R"("fromAddress":{"publicAddress":"bc1qpayer","extraId":""},)"
        R"("toAddress":{"publicAddress":"0x52908400098527886E0F7030069857D2E4169EE7","extraId":"7"},)"
        R"("refundAddress":{"publicAddress":"bc1qrefund"}}},)"
        R"({"txType":"Buy","txDetails":{"timestamp":1700000400}}])";
    QVERIFY(Script({Route(kMeta, NodeReply(history))}));
    Trail trail(lib.get());
    lib->MetaTransactions(Currency(TSInfo::WT_bitCoin), {QStringLiteral("bc1qpayer"), QStringLiteral("bc1qother")});
    QVERIFY(trail.wait(2, 20000));
    QCOMPARE(trail.entries, (QStringList{QStringLiteral("metaTransactionsFilled 9000 0 '' [bc1qpayer|bc1qother] 1"),
                                         QStringLiteral("networkStatus OK 9000 '' ffffffff")}));
    const TSInfo::metaTransactionS record = trail.exchanges.at(0).at(0);
    QCOMPARE(record.kind, uint8_t(0));
    QCOMPARE(record.status, 3);
    QCOMPARE(record.time.toSecsSinceEpoch(), qint64(1700000500));
    QCOMPARE(record.values,
             (QStringList{"BTC", "ETH", "10000000", "1498000000000000000", "aa11", "", "bc1qpayer", "",
                          "0x52908400098527886E0F7030069857D2E4169EE7", "7", "bc1qrefund", "", "ex-1", "CHGNOW01", "1",
                          ""}));
    const std::vector<std::string> bodies = BodiesOn(kMeta);
    QCOMPARE(bodies.size(), size_t(1));
    const std::string addressMember = "\"address\":\"bc1qpayer,bc1qother\"";
    QVERIFY(bodies[0].find(addressMember) != std::string::npos);
}

QTEST_MAIN(TestTSLibHistories)
#include "tst_tslib_histories.moc"
