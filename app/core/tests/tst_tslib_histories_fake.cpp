// Transaction histories and statuses through the gateway, against the fake
// library for what the real one cannot be made to do on demand: requests
// held waiting in their queues (every worker permit taken, or the export
// gated), chosen statuses for each row of the reporting tables, history
// answers that list a transaction twice, and a request the library refuses
// at once.

#include <QtTest>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "app/core/ExpandedNames.h"
#include "app/core/TSLib.h"
#include "app/core/tests/FakeGatewaySupport.h"
#include "app/core/tests/HistoryTestSupport.h"
#include "app/testing/WorkerWaits.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/fakelib/FakeHistories.h"
#include "app/testing/fakelib/FakeLibrary.h"
#include "devicelib/api/tarvolib.h"

using apptest::NoWorkerLeft;
using apptest::StartFake;
using apptest::FreshGateway;
using apptest::EndGateway;
using fakelib::histories::Seen;
using historytest::Trail;

namespace {

using WT = TSInfo::WalletTypeE;
WT Type(uint32_t bits) { return static_cast<WT>(bits); }

TSInfo::walletTypeWithAddressS Currency(uint32_t type, const QString& contract = QString(),
                                        const QString& chainId = QString())
{
    TSInfo::walletTypeWithAddressS currency;
    currency.type = Type(type);
    currency.address = contract;
    currency.chainId = chainId;
    return currency;
}

transactionEntryS Entry(const std::string& address, uint64_t amount, const std::string& operation = {},
                        const std::string& memo = {})
{
    transactionEntryS entry;
    entry.address = address;
    entry.amount = uint256_t(amount);
    entry.operation = operation;
    entry.memo = memo;
    return entry;
}

transactionDataS Record(const std::string& id, uint64_t size, std::vector<transactionEntryS> inputs,
                        std::vector<transactionEntryS> outputs)
{
    transactionDataS record;
    record.txId = id;
    record.size = size;
    record.inputs = std::move(inputs);
    record.outputs = std::move(outputs);
    return record;
}

// The gateway with its history and details queues open to the test.
class Gateway : public TSLib {
public:
    qsizetype historyWaiting()
    {
        std::lock_guard<std::mutex> lock(historyQueue->mutex);
        return historyQueue->pending.size();
    }
    qsizetype detailsWaiting()
    {
        std::lock_guard<std::mutex> lock(detailsQueue->mutex);
        return detailsQueue->pending.size();
    }
    auto histories() const { return historyQueue; }
    auto detailsRequests() const { return detailsQueue; }
    void stop() { life_->stopFlag = 1; }
};

}  // namespace

class TestTSLibHistoriesFake : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartFake()); }

    void init() { lib = FreshGateway<Gateway>(); }

    void cleanup() { QVERIFY(EndGateway(lib)); }

    void nothingStartsWhenStopping();
    void historyQueue();
    void historyFetchedAgainOnceTaken();
    void detailsQueue();
    void shutDownDropsWaitingRequests();
    void historyRecords_data();
    void historyRecords();
    void historyReports_data();
    void historyReports();
    void detailsReports_data();
    void detailsReports();
    void transactionStatus_data();
    void transactionStatus();
    void outboundCount_data();
    void outboundCount();
    void metaRecords();
    void metaReports_data();
    void metaReports();
    void metaRefusedAtOnce();

private:
    std::unique_ptr<Gateway> lib;
};

// Once the shut-down has begun no launcher starts a worker, calls the
// library or emits anything.
void TestTSLibHistoriesFake::nothingStartsWhenStopping()
{
    Gateway gateway;
    gateway.stop();
    Trail trail(&gateway);
    gateway.Transactions(Currency(0), {QStringLiteral("a")});
    gateway.TransactionDetails(TSInfo::WT_bitCoin, QStringLiteral("tx"), QString());
    gateway.TransactionStatus(TSInfo::WT_bitCoin, {QStringLiteral("tx")});
    gateway.OutboundTransactionsCount(TSInfo::WT_ethereum, QStringLiteral("a"));
    gateway.MetaTransactions(Currency(0), {QStringLiteral("a")});
    QCOMPARE(gateway.runningWorkerCount(), 0);
    QCOMPARE(gateway.historyWaiting(), qsizetype(0));
    QCOMPARE(gateway.detailsWaiting(), qsizetype(0));
    QCoreApplication::processEvents();
    QVERIFY(trail.entries.isEmpty());
    QVERIFY(fakelib::calls().empty());
}

// Requests equal to one still waiting are not asked again: the same type
// and addresses three times, and a contract text differing only in letter
// case, give one library call and one signal. Another address list, a
// list in another order, or another chain id are other requests. Every
// worker permit is taken, so that the requests stay queued.
void TestTSLibHistoriesFake::historyQueue()
{
    Trail trail(lib.get());
    threadLimiter().acquire(kWorkerPermits);
    const auto token = Currency(0x21000000, QStringLiteral("0xAbCd"));
    const QStringList ab = {QStringLiteral("a"), QStringLiteral("b")};
    std::thread first([&] { lib->Transactions(token, ab); });
    QVERIFY(QTest::qWaitFor([&] { return lib->runningWorkerCount() == 1; }, 90000));
    QCOMPARE(lib->historyWaiting(), qsizetype(1));
    // Equal to the one waiting: dropped, though it starts a further worker.
    std::thread twin([&] { lib->Transactions(Currency(0x21000000, QStringLiteral("0xabcd")), ab); });
    QVERIFY(QTest::qWaitFor([&] { return lib->runningWorkerCount() == 2; }, 90000));
    lib->Transactions(token, {QStringLiteral("b"), QStringLiteral("a")});
    // With two waiting, the third equal call starts nothing.
    lib->Transactions(token, ab);
    lib->Transactions(token, {QStringLiteral("a"), QStringLiteral("b"), QString()});
    lib->Transactions(Currency(0x21000000, QStringLiteral("0xabcd"), QStringLiteral("5")), ab);
    QCOMPARE(lib->historyWaiting(), qsizetype(4));
    threadLimiter().release(kWorkerPermits);
    first.join();
    twin.join();

    QVERIFY(trail.wait(8));
    QVERIFY(NoWorkerLeft(*lib));
    QCOMPARE(trail.entries.size(), qsizetype(8));
    // The addresses and the contract as the first caller of each request
    // gave them.
    QStringList asked;
    for (const Seen& call : fakelib::histories::seen("tl_Transactions")) {
        QCOMPARE(call.walletType, 0x21000000u);
        asked << QString::fromStdString(call.text + " " + call.contract);
    }
    asked.sort();
    QCOMPARE(asked, (QStringList{QStringLiteral("a,b 0xAbCd"), QStringLiteral("a,b 0xabcd"),
                                 QStringLiteral("a,b, 0xAbCd"), QStringLiteral("b,a 0xAbCd")}));
}

// A request a worker has already taken is not waiting any more: the same
// request made then is fetched again.
void TestTSLibHistoriesFake::historyFetchedAgainOnceTaken()
{
    Trail trail(lib.get());
    fakelib::hold("tl_Transactions");
    lib->Transactions(Currency(0), {QStringLiteral("a")});
    QVERIFY(fakelib::waitHeld("tl_Transactions", 1));
    lib->Transactions(Currency(0), {QStringLiteral("a")});
    QVERIFY(fakelib::waitHeld("tl_Transactions", 2));
    fakelib::release("tl_Transactions");
    QVERIFY(trail.wait(4));
    QVERIFY(NoWorkerLeft(*lib));
    QCOMPARE(fakelib::callCount("tl_Transactions"), size_t(2));
}

// Details requests are equal when type, id and context are: the same
// twice while the first waits gives one call and one signal, another
// context or an id in other letter case another call.
void TestTSLibHistoriesFake::detailsQueue()
{
    QueuedSpy filled(lib.get(), &TSLib::transactionDetailsFilled);
    threadLimiter().acquire(kWorkerPermits);
    std::thread first([&] { lib->TransactionDetails(TSInfo::WT_ethereum, QStringLiteral("ab"), QStringLiteral("x")); });
    QVERIFY(QTest::qWaitFor([&] { return lib->runningWorkerCount() == 1; }, 90000));
    std::thread twin([&] { lib->TransactionDetails(TSInfo::WT_ethereum, QStringLiteral("ab"), QStringLiteral("x")); });
    QVERIFY(QTest::qWaitFor([&] { return lib->runningWorkerCount() == 2; }, 90000));
    lib->TransactionDetails(TSInfo::WT_ethereum, QStringLiteral("ab"), QStringLiteral("txSpeedup;;1"));
    lib->TransactionDetails(TSInfo::WT_ethereum, QStringLiteral("AB"), QStringLiteral("x"));
    QCOMPARE(lib->detailsWaiting(), qsizetype(3));
    threadLimiter().release(kWorkerPermits);
    first.join();
    twin.join();

    QVERIFY(filled.wait(3));
    QVERIFY(NoWorkerLeft(*lib));
    QCOMPARE(filled.count(), qsizetype(3));
    QStringList contexts;
    for (const QVariantList& call : filled.calls)
        contexts << call.at(2).toString() + QLatin1Char(' ') + call.at(5).toString();
    contexts.sort();
    QCOMPARE(contexts, (QStringList{QStringLiteral("AB x"), QStringLiteral("ab txSpeedup;;1"),
                                    QStringLiteral("ab x")}));
    QCOMPARE(fakelib::callCount("tl_TransactionDetails"), size_t(3));
}

// At shut-down the requests still waiting in both queues are dropped: the
// queues are empty once the gateway is gone, and nothing is asked.
void TestTSLibHistoriesFake::shutDownDropsWaitingRequests()
{
    auto gateway = std::make_unique<Gateway>();
    const auto histories = gateway->histories();
    const auto details = gateway->detailsRequests();
    threadLimiter().acquire(kWorkerPermits);
    std::thread history([&] { gateway->Transactions(Currency(0), {QStringLiteral("a")}); });
    std::thread detail([&] { gateway->TransactionDetails(TSInfo::WT_bitCoin, QStringLiteral("t"), QString()); });
    QVERIFY(QTest::qWaitFor([&] { return gateway->runningWorkerCount() == 2; }, 90000));
    gateway->Transactions(Currency(0), {QStringLiteral("b")});
    gateway->TransactionDetails(TSInfo::WT_bitCoin, QStringLiteral("u"), QString());
    QCOMPARE(gateway->historyWaiting(), qsizetype(2));
    QCOMPARE(gateway->detailsWaiting(), qsizetype(2));
    // The launchers get their permits once the library has been closed.
    fakelib::setHook("tl_Finish", [] { threadLimiter().release(kWorkerPermits); });
    gateway.reset();
    fakelib::setHook("tl_Finish", {});
    history.join();
    detail.join();
    {
        std::lock_guard<std::mutex> lock(histories->mutex);
        QCOMPARE(histories->pending.size(), qsizetype(0));
    }
    {
        std::lock_guard<std::mutex> lock(details->mutex);
        QCOMPARE(details->pending.size(), qsizetype(0));
    }
    QCOMPARE(fakelib::callCount("tl_Transactions"), size_t(0));
    QCOMPARE(fakelib::callCount("tl_TransactionDetails"), size_t(0));
}

// A history answer that lists a transaction twice delivers it once; on the
// EOS family two records equal but for their size are two actions and both
// stay, while the same action listed twice (same size) is dropped.
void TestTSLibHistoriesFake::historyRecords_data()
{
    QTest::addColumn<uint32_t>("type");
    QTest::addColumn<std::vector<transactionDataS>>("records");
    QTest::addColumn<QStringList>("delivered");  // ids with sizes, in order

    const auto in = std::vector<transactionEntryS>{Entry("from", 5, "op", "memo")};
    const auto out = std::vector<transactionEntryS>{Entry("to", 4), Entry("change", 1)};
    const transactionDataS a = Record("A", 200, in, out);
    const transactionDataS aResized = Record("A", 300, in, out);
    const transactionDataS b = Record("B", 200, in, out);
    QTest::newRow("listed twice") << 0u << std::vector{a, b, a} << QStringList{"A200", "B200"};
    QTest::newRow("sizes ignored outside EOS") << 0u << std::vector{a, aResized} << QStringList{"A200"};
    auto otherAmount = a;
    otherAmount.outputs[0].amount = uint256_t(3u);
    auto otherMemo = a;
    otherMemo.inputs[0].memo = "other";
    auto otherOperation = a;
    otherOperation.inputs[0].operation = "other";
    auto fewerOutputs = a;
    fewerOutputs.outputs.pop_back();
    QTest::newRow("entries differ")
        << 0u << std::vector{a, otherAmount, otherMemo, otherOperation, fewerOutputs}
        << QStringList{"A200", "A200", "A200", "A200", "A200"};
    QTest::newRow("EOS same size") << 0x60000u << std::vector{a, a} << QStringList{"A200", "A200"};
    QTest::newRow("EOS other size") << 0x60000u << std::vector{a, aResized} << QStringList{"A200"};
}

void TestTSLibHistoriesFake::historyRecords()
{
    QFETCH(uint32_t, type);
    QFETCH(std::vector<transactionDataS>, records);
    QFETCH(QStringList, delivered);
    fakelib::histories::setHistory(records, "explorer");
    Trail trail(lib.get());
    lib->Transactions(Currency(type), {QStringLiteral("a")});
    QVERIFY(trail.wait(2));
    QVERIFY(NoWorkerLeft(*lib));
    QCOMPARE(trail.histories.size(), qsizetype(1));
    QStringList got;
    for (const transactionDataS& record : trail.histories.at(0))
        got << QString::fromStdString(record.txId) + QString::number(record.size);
    QCOMPARE(got, delivered);
}

// What each status of a history answer gives: the records (kept on a
// rate limit, with the source text marked), the network report and the
// log line. A service without histories and a user-defined EVM network
// without an explorer are no network failures; a rate limit always is.
void TestTSLibHistoriesFake::historyReports_data()
{
    QTest::addColumn<uint32_t>("type");
    QTest::addColumn<uint16_t>("status");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("leftOut");
    const QString failed = QStringLiteral("logIt 2 Transactions history failed for %1 : a,,b");
    QTest::newRow("success") << 0x1002000u << uint16_t(0x9000)
                             << QStringList{"transactionsFilled 9000 1002000 '' [a||b] 1 'explorer'",
                                            "networkStatus OK 9000 '' ffffffff"} << 0;
    QTest::newRow("rate limit") << 0x1002000u << uint16_t(0x91CA)
                                << QStringList{"transactionsFilled 91ca 1002000 '' [a||b] 1 'explorer - rate limit reached!'",
                                               "networkStatus Failed 91ca '' 1002000", failed.arg("1002000")} << 0;
    QTest::newRow("too large") << 0x1002000u << uint16_t(0x6581)
                               << QStringList{"transactionsFilled 6581 1002000 '' [a||b] 0 'the service, but it is too large to show'",
                                              "networkStatus OK 9000 '' ffffffff",
                                              "logIt 2 Transactions history of 1002000 is larger than a reply may be: a,,b"} << 0;
    QTest::newRow("not supported") << 0x1002000u << uint16_t(0x6D00)
                                   << QStringList{"transactionsFilled 6d00 1002000 '' [a||b] 0 ''",
                                                  "networkStatus OK 9000 '' ffffffff"} << 0;
    QTest::newRow("unreachable") << 0x1002000u << uint16_t(0x9789)
                                 << QStringList{"transactionsFilled 9789 1002000 '' [a||b] 0 ''",
                                                "networkStatus Failed 9789 '' 1002000", failed.arg("1002000")} << 0;
    QTest::newRow("user EVM unreachable") << 0x1023000u << uint16_t(0x9789)
                                          << QStringList{"transactionsFilled 9789 1023000 '' [a||b] 0 ''",
                                                         "networkStatus OK 9000 '' ffffffff"} << 0;
    QTest::newRow("user EVM rate limit")
        << 0x1023000u << uint16_t(0x91CA)
        << QStringList{"transactionsFilled 91ca 1023000 '' [a||b] 1 'explorer - rate limit reached!'",
                       "networkStatus Failed 91ca '' 1023000", failed.arg("1023000")} << 0;
    // Records the library left out: the source text says so, and the
    // records read are listed.
    QTest::newRow("records left out")
        << 0x1002000u << uint16_t(0x9000)
        << QStringList{"transactionsFilled 9000 1002000 '' [a||b] 1 'explorer, but some records could not be read'",
                       "networkStatus OK 9000 '' ffffffff"}
        << 2;
    QTest::newRow("records left out before a rate limit")
        << 0x1002000u << uint16_t(0x91CA)
        << QStringList{"transactionsFilled 91ca 1002000 '' [a||b] 1 "
                       "'explorer, but some records could not be read - rate limit reached!'",
                       "networkStatus Failed 91ca '' 1002000", failed.arg("1002000")}
        << 1;
    QTest::newRow("any type") << 0xFFFFFFFEu << uint16_t(0x6A88)
                              << QStringList{"transactionsFilled 6a88 fffffffe '' [a||b] 0 ''",
                                             "networkStatus Failed 6a88 '' fffffffe", failed.arg("fffffffe")} << 0;
}

void TestTSLibHistoriesFake::historyReports()
{
    QFETCH(uint32_t, type);
    QFETCH(uint16_t, status);
    QFETCH(QStringList, entries);
    QFETCH(int, leftOut);
    fakelib::setStatuses("tl_Transactions", {status});
    fakelib::histories::setHistory({Record("A", 1, {}, {})}, "explorer", static_cast<size_t>(leftOut));
    Trail trail(lib.get());
    lib->Transactions(Currency(type), {QStringLiteral("a"), QString(), QStringLiteral("b")});
    QVERIFY(trail.wait(entries.size()));
    QVERIFY(NoWorkerLeft(*lib));
    QCOMPARE(trail.entries, entries);
    const auto calls = fakelib::histories::seen("tl_Transactions");
    QCOMPARE(calls.size(), size_t(1));
    QCOMPARE(calls[0].walletType, type);
    QCOMPARE(calls[0].text, std::string("a,,b"));
    QCOMPARE(calls[0].contract, std::string());
    QVERIFY(!calls[0].contractNull);
    QVERIFY(calls[0].outputWasDefault);
}

// Details: the signal on every status with the record as the library left
// it; only an unreachable service (no reply: a time-out or a refused
// connection), an unreadable reply and the service's rate limit are network
// failures. The library gets the library form of a custom token, a fresh
// record and a zero-filled buffer.
void TestTSLibHistoriesFake::detailsReports_data()
{
    QTest::addColumn<uint16_t>("status");
    QTest::addColumn<QStringList>("entries");
    const QString failed = QStringLiteral("logIt 2 Transaction details failed for 23002005 : 0xId");
    QTest::newRow("success") << uint16_t(0x9000)
                             << QStringList{"transactionDetailsFilled 9000 23002005 0xId 'polygonscan' 'txSpeedup;;7'",
                                            "networkStatus OK 9000 '' ffffffff"};
    QTest::newRow("unreachable") << uint16_t(0x9789)
                                 << QStringList{"transactionDetailsFilled 9789 23002005 0xId 'polygonscan' 'txSpeedup;;7'",
                                                "networkStatus Failed 9789 '' 23002005", failed};
    QTest::newRow("no reply") << uint16_t(0x6385)
                              << QStringList{"transactionDetailsFilled 6385 23002005 0xId 'polygonscan' 'txSpeedup;;7'",
                                             "networkStatus Failed 6385 '' 23002005", failed};
    QTest::newRow("rate limit") << uint16_t(0x91CA)
                                << QStringList{"transactionDetailsFilled 91ca 23002005 0xId 'polygonscan' 'txSpeedup;;7'",
                                               "networkStatus Failed 91ca '' 23002005", failed};
    QTest::newRow("unreadable") << uint16_t(0x6602)
                                << QStringList{"transactionDetailsFilled 6602 23002005 0xId 'polygonscan' 'txSpeedup;;7'",
                                               "networkStatus Failed 6602 '' 23002005", failed};
    QTest::newRow("no web service") << uint16_t(0x6A88)
                                    << QStringList{"transactionDetailsFilled 6a88 23002005 0xId 'polygonscan' 'txSpeedup;;7'",
                                                   "networkStatus OK 9000 '' ffffffff"};
    QTest::newRow("not supported") << uint16_t(0x6D00)
                                   << QStringList{"transactionDetailsFilled 6d00 23002005 0xId 'polygonscan' 'txSpeedup;;7'",
                                                  "networkStatus OK 9000 '' ffffffff"};
}

void TestTSLibHistoriesFake::detailsReports()
{
    QFETCH(uint16_t, status);
    QFETCH(QStringList, entries);
    fakelib::setStatuses("tl_TransactionDetails", {status});
    // Written whatever the status: the signal carries what the library left.
    fakelib::histories::setDetails(Record("ID", 77, {}, {Entry("to", 9)}), "polygonscan", true);
    Trail trail(lib.get());
    lib->TransactionDetails(Type(0x23002005), QStringLiteral("0xId"), QStringLiteral("txSpeedup;;7"));
    QVERIFY(trail.wait(entries.size()));
    QVERIFY(NoWorkerLeft(*lib));
    QCOMPARE(trail.entries, entries);
    QCOMPARE(trail.details.size(), qsizetype(1));
    QCOMPARE(trail.details.at(0).txId, std::string("ID"));
    QCOMPARE(trail.details.at(0).size, uint64_t(77));
    QCOMPARE(trail.details.at(0).outputs.size(), size_t(1));
    const auto calls = fakelib::histories::seen("tl_TransactionDetails");
    QCOMPARE(calls.size(), size_t(1));
    QCOMPARE(calls[0].walletType, 0x23002000u);
    QCOMPARE(calls[0].text, std::string("0xId"));
    QVERIFY(calls[0].outputWasDefault);
    QCOMPARE(calls[0].sourceOnEntry, std::vector<char>(128, '\0'));
}

// Statuses: duplicate ids asked once and an empty one not at all, the
// states keyed by the id in upper case (Solana's ids as they are); a
// failure gives an empty hash, a network failure and the ids left in the
// log line.
void TestTSLibHistoriesFake::transactionStatus_data()
{
    QTest::addColumn<uint32_t>("type");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<uint16_t>("status");
    QTest::addColumn<std::string>("asked");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("Ethereum, twice and empty")
        << 0x1000000u << QStringList{"0xab", "", "0xab"} << uint16_t(0x9000) << std::string("0xab") << 1
        << QStringList{"transactionStatusFilled 9000 1000000 {0XAB=1}", "networkStatus OK 9000 '' ffffffff"};
    QTest::newRow("Ethereum token, two ids")
        << 0x21000003u << QStringList{"0xab", "0xcd"} << uint16_t(0x9000) << std::string("0xab,0xcd") << 2
        << QStringList{"transactionStatusFilled 9000 21000003 {0XAB=1 0XCD=3}", "networkStatus OK 9000 '' ffffffff"};
    QTest::newRow("Solana keeps the case")
        << 0x120000u << QStringList{"5aBc", "5aBc", "5abc"} << uint16_t(0x9000) << std::string("5aBc,5abc") << 2
        << QStringList{"transactionStatusFilled 9000 120000 {5aBc=1 5abc=3}", "networkStatus OK 9000 '' ffffffff"};
    QTest::newRow("failure")
        << 0x1002000u << QStringList{"0xab", "0xcd", "0xab"} << uint16_t(0x9789) << std::string("0xab,0xcd") << 2
        << QStringList{"transactionStatusFilled 9789 1002000 {}", "networkStatus Failed 9789 '' 1002000",
                       "logIt 2 Transaction status failed for 1002000 : 0xab,0xcd"};
    QTest::newRow("nothing left")
        << 0x0u << QStringList{""} << uint16_t(0x6AF0) << std::string() << 0
        << QStringList{"transactionStatusFilled 6af0 0 {}", "networkStatus Failed 6af0 '' 0",
                       "logIt 2 Transaction status failed for 0 : "};
}

void TestTSLibHistoriesFake::transactionStatus()
{
    QFETCH(uint32_t, type);
    QFETCH(QStringList, ids);
    QFETCH(uint16_t, status);
    QFETCH(std::string, asked);
    QFETCH(int, count);
    QFETCH(QStringList, entries);
    fakelib::setStatuses("tl_TransactionStatus", {status});
    // The library's states: in the mempool, never seen, rejected.
    fakelib::histories::setStates({2, 0, 3});
    Trail trail(lib.get());
    lib->TransactionStatus(Type(type), ids);
    QVERIFY(trail.wait(entries.size()));
    QVERIFY(NoWorkerLeft(*lib));
    QCOMPARE(trail.entries, entries);
    const auto calls = fakelib::histories::seen("tl_TransactionStatus");
    QCOMPARE(calls.size(), size_t(1));
    QCOMPARE(calls[0].walletType, type & ((type & 0x20000000u) != 0 ? ~0xFFFu : ~0u));
    QCOMPARE(calls[0].text, asked);
    QCOMPARE(calls[0].count, count);
    QCOMPARE(calls[0].states, std::vector<uint8_t>(static_cast<size_t>(count), 0));
}

// The outbound count: what the library wrote on success, 0 when it failed
// before writing, with the address in the log line.
void TestTSLibHistoriesFake::outboundCount_data()
{
    QTest::addColumn<uint16_t>("status");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("success") << uint16_t(0x9000)
                             << QStringList{"outboundTransactionsCountFilled 9000 1002000 0xA 42",
                                            "networkStatus OK 9000 '' ffffffff"};
    QTest::newRow("not supported") << uint16_t(0x6D00)
                                   << QStringList{"outboundTransactionsCountFilled 6d00 1002000 0xA 0",
                                                  "networkStatus Failed 6d00 '' 1002000",
                                                  "logIt 2 Outbound transactions count failed for 1002000 : 0xA"};
}

void TestTSLibHistoriesFake::outboundCount()
{
    QFETCH(uint16_t, status);
    QFETCH(QStringList, entries);
    fakelib::setStatuses("tl_OutboundTransactionsCount", {status});
    fakelib::histories::setCount(42);
    Trail trail(lib.get());
    lib->OutboundTransactionsCount(TSInfo::WT_polygon, QStringLiteral("0xA"));
    QVERIFY(trail.wait(entries.size()));
    QVERIFY(NoWorkerLeft(*lib));
    QCOMPARE(trail.entries, entries);
    const auto calls = fakelib::histories::seen("tl_OutboundTransactionsCount");
    QCOMPARE(calls.size(), size_t(1));
    QCOMPARE(calls[0].text, std::string("0xA"));
}

// Exchange records: the library's record read field by field, its texts in
// the library's order; the request named by its expanded name, its
// addresses as UTF-8 with the empty ones kept, and an empty second list.
// Here the completion runs before the call returns.
void TestTSLibHistoriesFake::metaRecords()
{
    metaTransactionDetailS detail;
    detail.status = 4;
    detail.timestamp = 1700000000;
    detail.fromCurrency = "Bitcoin";
    detail.toCurrency = "Ethereum";
    detail.fromAmount = "0.5";
    detail.toAmount = "8.1";
    detail.payinTxId = "in";
    detail.payoutTxId = "out";
    detail.fromAddress = {"from", "fromExtra"};
    detail.toAddress = {"to", "toExtra"};
    detail.refundAddress = {"refund", ""};
    detail.exchangeTxString = "ex-1";
    detail.exchangeId = "9";
    detail.txType = "1";
    detail.kycAddress = "k\xc3\xa4";
    fakelib::histories::setMetaBefore(true, 0x9000, {detail});
    Trail trail(lib.get());
    const auto currency = Currency(TSInfo::WT_bitCoin);
    lib->MetaTransactions(currency, {QStringLiteral("ä"), QString()});
    QVERIFY(trail.wait(2));
    QCOMPARE(trail.entries, (QStringList{QStringLiteral("metaTransactionsFilled 9000 0 '' [ä|] 1"),
                                         QStringLiteral("networkStatus OK 9000 '' ffffffff")}));
    const TSInfo::metaTransactionS record = trail.exchanges.at(0).at(0);
    QCOMPARE(record.kind, uint8_t(0));
    QCOMPARE(record.status, 4);
    QCOMPARE(record.time, QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    QCOMPARE(record.values, (QStringList{"Bitcoin", "Ethereum", "0.5", "8.1", "in", "out", "from", "fromExtra", "to",
                                         "toExtra", "refund", "", "ex-1", "9", "1", QStringLiteral("kä")}));
    const auto calls = fakelib::histories::seen("tl_MetaTransactions");
    QCOMPARE(calls.size(), size_t(1));
    QCOMPARE(QString::fromStdString(calls[0].typeName), expandedNameFromTypeWithAddress(currency));
    QCOMPARE(calls[0].addresses, (std::vector<std::string>{"\xc3\xa4", ""}));
    QCOMPARE(calls[0].unusedSize, size_t(0));
}

// The completion's statuses: no records and no network failure for an
// empty answer; a failure logged, except on a user-defined EVM network.
void TestTSLibHistoriesFake::metaReports_data()
{
    QTest::addColumn<uint32_t>("type");
    QTest::addColumn<uint16_t>("status");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("empty") << 0x1002000u << uint16_t(0x9000)
                           << QStringList{"metaTransactionsFilled 9000 1002000 '' [a|b] 0",
                                          "networkStatus OK 9000 '' ffffffff"};
    QTest::newRow("unreadable") << 0x1002000u << uint16_t(0x6602)
                                << QStringList{"metaTransactionsFilled 6602 1002000 '' [a|b] 0",
                                               "networkStatus Failed 6602 '' 1fe0001",
                                               "logIt 2 Meta transactions history failed for 1002000 : a,b"};
    QTest::newRow("user EVM") << 0x1023000u << uint16_t(0x6602)
                              << QStringList{"metaTransactionsFilled 6602 1023000 '' [a|b] 0",
                                             "networkStatus OK 9000 '' ffffffff"};
}

void TestTSLibHistoriesFake::metaReports()
{
    QFETCH(uint32_t, type);
    QFETCH(uint16_t, status);
    QFETCH(QStringList, entries);
    Trail trail(lib.get());
    lib->MetaTransactions(Currency(type), {QStringLiteral("a"), QStringLiteral("b")});
    // The answer comes later, from another thread.
    // A failure's records, had the library any, are not delivered.
    std::vector<metaTransactionDetailS> records;
    if (status != 0x9000)
        records.resize(1);
    size_t completed = 0;
    std::thread http([&] { completed = fakelib::histories::completeMeta(status, records); });
    http.join();
    QCOMPARE(completed, size_t(1));
    QVERIFY(trail.wait(entries.size()));
    QCOMPARE(trail.entries, entries);
}

// A request the library refuses at once never reaches its completion: it
// is answered at once with the library's status and no records, reported
// and logged like any failure, so the transaction model does not wait for
// ever.
void TestTSLibHistoriesFake::metaRefusedAtOnce()
{
    fakelib::setStatuses("tl_MetaTransactions", {0x6985});
    Trail trail(lib.get());
    lib->MetaTransactions(Currency(TSInfo::WT_polygon), {QStringLiteral("a")});
    QVERIFY(trail.wait(3));
    QCOMPARE(trail.entries, (QStringList{QStringLiteral("metaTransactionsFilled 6985 1002000 '' [a] 0"),
                                         QStringLiteral("networkStatus Failed 6985 '' 1fe0001"),
                                         QStringLiteral("logIt 2 Meta transactions history failed for 1002000 : a")}));
    QCOMPARE(fakelib::histories::completeMeta(0x9000, {}), size_t(0));
    QCoreApplication::processEvents();
    QCOMPARE(trail.entries.size(), qsizetype(3));
}

QTEST_MAIN(TestTSLibHistoriesFake)
#include "tst_tslib_histories_fake.moc"
