// Balances, NFT holdings, spender allowances and fee ranges against the fake
// library, for what the real one cannot be made to do on demand: NFT calls
// held to fill the bound of 48, a completion run from another thread with a
// chosen status, NFT lists larger than the first buffer, answers in several
// parts, and refusals with chosen status words.

#include <QtTest>

#include <cstring>
#include <thread>

#include "app/core/TSLib.h"
#include "app/core/tests/FakeGatewaySupport.h"
#include "app/testing/WorkerWaits.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/fakelib/FakeBalances.h"
#include "app/testing/fakelib/FakeLibrary.h"
#include "devicelib/api/tarvolib.h"

using apptest::NoWorkerLeft;
using apptest::StartFake;
using apptest::FreshGateway;
using apptest::EndGateway;

namespace {

using Balances = QHash<QString, balanceReply>;
using Nfts = QHash<QString, QList<TSLib::nftItemS>>;
using Fees = QHash<TSInfo::WalletTypeE, minMaxFeesS>;
using Infos = QHash<TSInfo::WalletTypeE, currencyExtraInfoS>;

// The fake keeps statuses, holds, call counts and list capacities under the name of the library
// call, so the same text has to be used for all of them.
constexpr const char* kNft = "tl_WalletNftBalance";

// Takes the type as a plain number, because several tests use values such as 0x23002005 that they
// have no enumerator for. The address field carries the contract of a custom token.
TSInfo::walletTypeWithAddressS Type(uint32_t type, const QString& address = QString(),
                                    const QString& chainId = QString())
{
    TSInfo::walletTypeWithAddressS record;
    record.type = static_cast<TSInfo::WalletTypeE>(type);
    record.address = address;
    record.chainId = chainId;
    return record;
}

// An EVM record as the library would fill it. The token id is a big-endian number set against the
// right end of a 32-byte field: {0x01, 0x00} lands in bytes 30 and 31 and stands for 256. An id
// longer than 32 bytes would be written before the field.
nftBalanceS Evm(const char* owner, uint8_t contractFill, std::vector<uint8_t> tokenId)
{
    nftBalanceS record;
    // Everything not set below has to be zero: it ends the owner text and gives the token id its
    // leading zeros.
    std::memset(&record, 0, sizeof record);
    std::strncpy(record.evm.owner, owner, sizeof record.evm.owner);
    std::memset(record.evm.contract, contractFill, sizeof record.evm.contract);
    // The first byte differs from the fill, so a contract read from the wrong end or from the
    // wrong offset would not compare equal.
    record.evm.contract[0] = 0xAB;
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes. The id then stays all zero.
    if (!tokenId.empty())
        std::memcpy(record.evm.tokenId + 32 - tokenId.size(), tokenId.data(), tokenId.size());
    return record;
}

// A Cardano record names policy and asset in one text: the policy id first, the asset name in
// hexadecimal straight after it, with no separator. A unit longer than the field is cut to its
// size.
nftBalanceS Cardano(const char* owner, const std::string& unit)
{
    nftBalanceS record;
    std::memset(&record, 0, sizeof record);
    std::strncpy(record.cardano.owner, owner, sizeof record.cardano.owner);
    std::memcpy(record.cardano.contract, unit.data(), std::min(unit.size(), sizeof record.cardano.contract));
    return record;
}

// A Solana record carries its mint in the contract field, yet the parser is expected to hand it
// out as the token id.
nftBalanceS Solana(const char* owner, const char* mint)
{
    nftBalanceS record;
    std::memset(&record, 0, sizeof record);
    std::strncpy(record.solana.owner, owner, sizeof record.solana.owner);
    std::strncpy(record.solana.contract, mint, sizeof record.solana.contract);
    return record;
}

// Puts the three texts of an item in a fixed order, collection, info, token id, so that one
// comparison covers them all and a value in the wrong field shows up.
QStringList Strings(const TSLib::nftItemS& item)
{
    return {item.collection, item.info, item.tokenId};
}

// A policy id is 28 bytes, so 56 hexadecimal digits. That length is where the parser has to split
// a Cardano unit.
const QString kPolicy = QStringLiteral("d5e6bf0500378d4f0da4e8dde6becec7621cd8cbf5cbb9b87013d4cc");

}  // namespace

// Every test function and every data row runs between init and cleanup, so each has its own
// gateway. The fake's records are reached through free functions and not through the gateway, and
// the tests compare whole call lists and exact counts, so a test must start with none recorded.
// The usual course is to set the fake's answers, call the gateway, then wait on spies, whose
// counts keep growing through the test.
class TestTSLibBalancesFake : public QObject {
    Q_OBJECT

    std::unique_ptr<TSLib> lib;

private slots:
    void initTestCase() { QVERIFY(StartFake()); }

    // The spies connect to this object, so they have to be made inside the test, after this has
    // run.
    void init() { lib = FreshGateway(); }

    // Qt Test runs this after a failed test as well, so a test that stops at a failed check still
    // has its gateway ended.
    void cleanup() { QVERIFY(EndGateway(lib)); }

    // What the library is handed: the type in its library form, the
    // contract only for a custom token, the non-empty addresses.
    void walletBalanceArguments_data()
    {
        // The first two columns go into the gateway, the last two are what must come out at the
        // library.
        QTest::addColumn<uint32_t>("type");
        QTest::addColumn<QString>("contract");
        QTest::addColumn<uint32_t>("libraryType");
        QTest::addColumn<QString>("libraryContract");
        const QString usdc = QStringLiteral("2791bca1f2de4661ed88a30c99a7a9449aa84174");
        // The library form of 0x23002005 is 0x23002000: the low part is dropped, and the contract
        // tells which token is meant.
        QTest::newRow("ERC-20 token") << 0x23002005u << usdc << 0x23002000u << usdc;
        // A contract is passed in on purpose here, to show that it is held back for a coin that
        // has none. The expected null string compares equal to the empty one the fake recorded.
        QTest::newRow("chain's own coin") << uint32_t(TSInfo::WT_polygon) << usdc << uint32_t(TSInfo::WT_polygon)
                                          << QString();
        QTest::newRow("any type") << uint32_t(TSInfo::WT_any_walletType) << QString()
                                  << uint32_t(TSInfo::WT_any_walletType) << QString();
    }

    void walletBalanceArguments()
    {
        QFETCH(uint32_t, type);
        QFETCH(QString, contract);
        QFETCH(uint32_t, libraryType);
        QFETCH(QString, libraryContract);
        // The empty entry stands between two others, so leaving it out must also close the gap:
        // the library sees a1 and b2 only.
        QVERIFY(lib->WalletBalance(Type(type, contract), {QStringLiteral("a1"), QString(), QStringLiteral("b2")}));
        const auto calls = fakelib::walletBalanceCalls();
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(calls[0].walletType, libraryType);
        QCOMPARE(QString::fromStdString(calls[0].contract), libraryContract);
        QCOMPARE(calls[0].addresses, (std::vector<std::string>{"a1", "b2"}));
        // The fake keeps the request open until it is told to complete it. Answering it here
        // leaves nothing pending when cleanup ends the gateway.
        fakelib::completeBalances(EC_NO_ERROR, {});
    }

    // The completion from the library's own thread: keys lowered on
    // success; on failure nothing of what the library had, the failure
    // report with the caller's type and the log record.
    void balanceCompletion()
    {
        QueuedSpy finished(lib.get(), &TSLib::walletBalanceFinished);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        QueuedSpy log(lib.get(), &TSLib::logIt);
        const auto type = Type(0x23002005u, QStringLiteral("2791bca1f2de4661ed88a30c99a7a9449aa84174"));
        const QStringList asked{QStringLiteral("0xAbCd"), QString()};
        balanceReply record;
        std::memset(&record, 0, sizeof record);
        // 77 is only a mark to recognise the record by after its way through the completion and
        // the signal.
        record.wide.balance[0] = 77;

        // Two equal balance requests are both accepted, unlike equal NFT requests waiting in the
        // queue. One run of the fake's completions answers both, hence the two results below.
        QVERIFY(lib->WalletBalance(type, asked));
        QVERIFY(lib->WalletBalance(type, asked));
        std::thread first([&] { fakelib::completeBalances(EC_NO_ERROR, {{"0xAbCd", record}}); });
        // Joined before any event is processed: the completion has to end without the interface
        // thread's help, or this would never return. The spies receive the results afterwards, in
        // wait.
        first.join();
        QVERIFY(finished.wait(2));
        QVERIFY(status.wait(2));
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(finished.at(i)[0].value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
            QCOMPARE(finished.at(i)[1].value<TSInfo::walletTypeWithAddressS>().type, type.type);
            // Only the keys of the balances are lowered. The caller's list comes back with its
            // letter case and its empty entry, so the model can match it to what it asked.
            QCOMPARE(finished.at(i)[2].toStringList(), asked);
            const auto balances = finished.at(i)[3].value<Balances>();
            QCOMPARE(balances.keys(), QStringList{QStringLiteral("0xabcd")});
            QCOMPARE(balances.value(QStringLiteral("0xabcd")).wide.balance[0], 77u);
            QCOMPARE(status.at(i)[0].value<TSInfo::NetworkStatusE>(), TSInfo::NS_OK);
        }

        QVERIFY(lib->WalletBalance(type, asked));
        // The failing completion is given a record too. The empty result below therefore shows
        // that the gateway drops it, not that there was nothing to pass on.
        std::thread second([&] { fakelib::completeBalances(EC_SERVICE_NOT_AVAILABLE, {{"0xAbCd", record}}); });
        second.join();
        // The spies still hold the two successes, so the failure is the third result, at index 2.
        // The log spy has received nothing so far, so its record is at index 0.
        QVERIFY(finished.wait(3));
        QVERIFY(status.wait(3));
        QVERIFY(log.wait());
        QCOMPARE(finished.at(2)[0].value<TSInfo::ErrorCodeE>(), TSInfo::EC_SERVICE_NOT_AVAILABLE);
        QVERIFY(finished.at(2)[3].value<Balances>().isEmpty());
        QCOMPARE(status.at(2)[0].value<TSInfo::NetworkStatusE>(), TSInfo::NS_Failed);
        QCOMPARE(status.at(2)[1].value<TSInfo::ErrorCodeE>(), TSInfo::EC_SERVICE_NOT_AVAILABLE);
        // The report names the caller's 0x23002005, not the 0x23002000 the library was handed.
        QCOMPARE(status.at(2)[3].value<TSInfo::WalletTypeE>(), type.type);
        QCOMPARE(log.at(0)[0].value<TSInfo::DebugLevelE>(), TSInfo::DL_Warning);
        QVERIFY(log.at(0)[1].toString().startsWith(QStringLiteral("Wallet balance failed for ")));
        // The comma at the end comes from joining the whole list, whose second entry is empty.
        QVERIFY(log.at(0)[1].toString().endsWith(QStringLiteral(" : 0xAbCd,")));
        QCOMPARE(log.count(), 1);
    }

    // Refused at once with a chosen status: answered with it before the
    // call returns, once, and never left pending.
    void refusedBalance()
    {
        fakelib::setStatuses("tl_WalletBalance", {EC_CONDITIONS_NOT_SATISFIED});
        int beforeReturn = 0;
        bool inCall = false;
        QObject context;
        // A direct connection runs the lambda inside the emit itself, so inCall tells whether the
        // answer came before WalletBalance returned. A queued spy could not see that.
        connect(lib.get(), &TSLib::walletBalanceFinished, &context,
                [&](TSInfo::ErrorCodeE err, TSInfo::walletTypeWithAddressS, QStringList, Balances) {
                    if (inCall && err == TSInfo::EC_CONDITIONS_NOT_SATISFIED)
                        ++beforeReturn;
                },
                Qt::DirectConnection);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        inCall = true;
        // The call answers true although the library refused: true means that the caller gets an
        // answer through the signal, not that the library took the request.
        QVERIFY(lib->WalletBalance(Type(TSInfo::WT_bitCoin), {QStringLiteral("1abc")}));
        inCall = false;
        QCOMPARE(beforeReturn, 1);
        QVERIFY(status.wait());
        QCOMPARE(status.at(0)[0].value<TSInfo::NetworkStatusE>(), TSInfo::NS_Failed);
        QCOMPARE(status.at(0)[1].value<TSInfo::ErrorCodeE>(), TSInfo::EC_CONDITIONS_NOT_SATISFIED);
        // The fake has no completion left to run, so no second answer can follow the refusal.
        QCOMPARE(fakelib::completeBalances(EC_NO_ERROR, {}), size_t(0));
    }

    // 48 NFT calls held: a 49th request waits in the queue, an equal one
    // (contract and chain-id texts in other letter case) is not queued
    // again, the same addresses in another order are. Released, every
    // request runs once and the equal pair has one answer.
    void nftQueueBoundAndDuplicates()
    {
        // From here on each NFT call stays blocked inside the fake, and its worker with it, until
        // release.
        fakelib::hold(kNft);
        QueuedSpy finished(lib.get(), &TSLib::walletNftBalanceFinished);
        const uint32_t erc721 = TSInfo::WT_polygonErc721Custom;
        // Each request has its own address, because an equal one could be turned away as a
        // duplicate and the bound would not be reached.
        for (int i = 0; i < 48; ++i)
            QVERIFY(lib->WalletBalance(Type(erc721), {QStringLiteral("holder%1").arg(i)}));
        // All 48 must have arrived before more is asked, otherwise the next requests could still
        // find a free place and would not wait in the queue.
        QVERIFY(fakelib::waitHeld(kNft, 48));

        const QStringList pair{QStringLiteral("a"), QStringLiteral("b")};
        QVERIFY(lib->WalletBalance(Type(erc721, QStringLiteral("abc"), QStringLiteral("x")), pair));
        // Refused because its equal is still waiting: abc and ABC, x and X count as the same.
        // False means that no answer of its own will come, the queued request's answer serves
        // both.
        QVERIFY(!lib->WalletBalance(Type(erc721, QStringLiteral("ABC"), QStringLiteral("X")), pair));
        QVERIFY(lib->WalletBalance(Type(erc721, QStringLiteral("abc"), QStringLiteral("x")),
                                   {QStringLiteral("b"), QStringLiteral("a")}));
        // The dispatcher waits for a permit with two requests queued: no
        // 49th call reaches the library (which, unbounded, it would within
        // moments), and the workers are the 48 and the dispatcher.
        QVERIFY(!fakelib::waitHeld(kNft, 49, 1500));
        QCOMPARE(fakelib::callCount(kNft), size_t(48));
        QCOMPARE(lib->runningWorkerCount(), 49);

        fakelib::release(kNft);
        // The 48 held requests and the two from the queue make 50. The refused duplicate adds
        // none.
        QVERIFY(finished.wait(50));
        QVERIFY(NoWorkerLeft(*lib));
        // The wait is content with 50 even if more are on their way, so the exact number is
        // compared after the workers have ended.
        QCOMPARE(finished.count(), 50);
        const auto calls = fakelib::nftCalls();
        QCOMPARE(calls.size(), size_t(50));
        // Started in queue order, they reach the library in any order.
        QSet<QString> held;
        // The first 48 recorded calls are the held ones, since the other two could reach the
        // library only after the release. Collecting them in a set ignores their order, and 48
        // distinct entries mean that none ran twice.
        for (size_t i = 0; i < 48; ++i)
            held.insert(QString::fromStdString(calls[i].addresses));
        QCOMPARE(held.size(), 48);
        QVERIFY(held.contains(QStringLiteral("holder0")) && held.contains(QStringLiteral("holder47")));
        // Both queued requests start once places are free and may overtake each other, so these
        // two are compared as a set as well.
        const QSet<QString> last{QString::fromStdString(calls[48].addresses),
                                 QString::fromStdString(calls[49].addresses)};
        QCOMPARE(last, (QSet<QString>{QStringLiteral("a,b"), QStringLiteral("b,a")}));
        int pairAnswers = 0;
        // Lists are compared with their order, so the request for b, a is not counted. Had the
        // duplicate been queued, this would find two.
        for (const QVariantList& call : finished.calls)
            if (call[2].toStringList() == pair)
                ++pairAnswers;
        QCOMPARE(pairAnswers, 1);
    }

    // More NFTs than the first list holds: one more call with the list the
    // library asked for. A second 0x6700 is a failure; empty entries
    // travel as empty fields.
    void nftListGrowsOnce()
    {
        QueuedSpy finished(lib.get(), &TSLib::walletNftBalanceFinished);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        QueuedSpy log(lib.get(), &TSLib::logIt);
        std::vector<nftBalanceS> records;
        // One record more than the 10000 the first list holds, the smallest number that forces a
        // second call. Each id is the index in two bytes, high byte first: index 10000 gives 0x27,
        // 0x10, read back below as 2710.
        for (int i = 0; i < 10001; ++i)
            records.push_back(Evm("0xowner", 0x11, {uint8_t(i >> 8), uint8_t(i)}));
        fakelib::setNftRecords(records);

        QVERIFY(lib->WalletBalance(Type(TSInfo::WT_polygonErc721Custom), {QStringLiteral("0xowner")}));
        QVERIFY(finished.wait());
        // The second list is exactly as large as the library asked for, neither doubled nor
        // rounded up.
        QCOMPARE(fakelib::capacities(kNft), (std::vector<uint32_t>{10000, 10001}));
        QCOMPARE(finished.at(0)[0].value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        const auto nfts = finished.at(0)[3].value<Nfts>();
        QCOMPARE(nfts.value(QStringLiteral("0xowner")).size(), 10001);
        QCOMPARE(nfts.value(QStringLiteral("0xowner")).last().tokenId, QStringLiteral("2710"));
        QVERIFY(status.wait());
        QCOMPARE(status.at(0)[0].value<TSInfo::NetworkStatusE>(), TSInfo::NS_OK);

        // Clears the calls counted so far, so that the count of 2 below belongs to the next
        // request alone. The spies are not touched and go on from one result.
        fakelib::reset();
        // Both the first call and its repeat are answered with the length status. A third call
        // would show in the count.
        fakelib::setStatuses(kNft, {EC_WRONG_LENGTH, EC_WRONG_LENGTH});
        const QStringList asked{QStringLiteral("a"), QString(), QStringLiteral("b")};
        QVERIFY(lib->WalletBalance(Type(TSInfo::WT_polygonErc721Custom), asked));
        QVERIFY(finished.wait(2));
        QCOMPARE(fakelib::callCount(kNft), size_t(2));
        // NFT addresses keep their places, so the empty one is sent as nothing between two commas.
        // The plain balance call leaves empty addresses out instead.
        QCOMPARE(fakelib::nftCalls().back().addresses, std::string("a,,b"));
        QCOMPARE(finished.at(1)[0].value<TSInfo::ErrorCodeE>(), TSInfo::EC_WRONG_LENGTH);
        QCOMPARE(finished.at(1)[2].toStringList(), asked);
        QVERIFY(finished.at(1)[3].value<Nfts>().isEmpty());
        QVERIFY(status.wait(2));
        QCOMPARE(status.at(1)[0].value<TSInfo::NetworkStatusE>(), TSInfo::NS_Failed);
        QCOMPARE(status.at(1)[3].value<TSInfo::WalletTypeE>(), TSInfo::WT_polygonErc721Custom);
        QVERIFY(log.wait());
        QVERIFY(log.at(0)[1].toString().endsWith(QStringLiteral(" : a,,b")));
    }

    // The records of each chain family read into items, by owner, in
    // record order; a family without NFT records gives nothing.
    void parseNftRecords()
    {
        const uint32_t erc721 = TSInfo::WT_polygonErc721Custom;
        // Twenty bytes in lower case: 0xAB and nineteen times 0xCC, which makes 38 digits c.
        const QString contract = QStringLiteral("ab") + QString(38, QLatin1Char('c'));
        // The record of 0xB stands among those of 0xA, so the items have to be gathered by owner
        // and still keep the order of the records.
        const auto evm = lib->parseNftBalances(static_cast<TSInfo::WalletTypeE>(erc721),
                                               {Evm("0xA", 0xCC, {0x01, 0x00}), Evm("0xA", 0xCC, {}),
                                                Evm("0xB", 0xCC, {0x01}), Evm("0xA", 0xCC, {0xFF})});
        QCOMPARE(evm.size(), 2);
        const QList<TSLib::nftItemS> a = evm.value(QStringLiteral("0xA"));
        QCOMPARE(a.size(), 3);
        QCOMPARE(a[0].walletType, static_cast<TSInfo::WalletTypeE>(erc721));
        // The id loses its leading zero bytes but not the zero digit of its first byte: 256
        // becomes 0100, not 100.
        QCOMPARE(Strings(a[0]), (QStringList{contract, QString(), QStringLiteral("0100")}));
        // An id of zero keeps one byte, so token 0 is not mistaken for an item without an id.
        QCOMPARE(a[1].tokenId, QStringLiteral("00"));
        // Ids are written in upper case, contracts in lower case.
        QCOMPARE(a[2].tokenId, QStringLiteral("FF"));
        QCOMPARE(evm.value(QStringLiteral("0xB")).value(0).tokenId, QStringLiteral("01"));

        // The first unit ends with the policy id, so its token id is empty. The second has the six
        // digits 4e4654 after the 56 of the policy, and they stay hexadecimal text.
        const auto cardano = lib->parseNftBalances(
            TSInfo::WT_cardanoNativeNftCustom,
            {Cardano("addr1x", kPolicy.toStdString()), Cardano("addr1x", kPolicy.toStdString() + "4e4654")});
        const QList<TSLib::nftItemS> c = cardano.value(QStringLiteral("addr1x"));
        QCOMPARE(c.size(), 2);
        QCOMPARE(Strings(c[0]), (QStringList{kPolicy, QString(), QString()}));
        QCOMPARE(Strings(c[1]), (QStringList{kPolicy, QString(), QStringLiteral("4e4654")}));

        const auto solana = lib->parseNftBalances(static_cast<TSInfo::WalletTypeE>(0x2C120000u),
                                                  {Solana("Owner1", "Mint1"), Solana("Owner2", "Mint2")});
        QCOMPARE(Strings(solana.value(QStringLiteral("Owner1")).value(0)),
                 (QStringList{QString(), QString(), QStringLiteral("Mint1")}));
        QCOMPARE(solana.value(QStringLiteral("Owner2")).value(0).tokenId, QStringLiteral("Mint2"));

        // The type decides how a record is read. A well-filled EVM record under a type without
        // NFTs must give an empty result, not an item.
        QVERIFY(lib->parseNftBalances(TSInfo::WT_bitCoin, {Evm("0xA", 0xCC, {1})}).isEmpty());
    }

    // Allowances of two owners, in owner order; on failure none, with the
    // failure report ahead of the result.
    void spenderBalances()
    {
        QueuedSpy finished(lib.get(), &TSLib::spenderBalanceFinished);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        QueuedSpy log(lib.get(), &TSLib::logIt);
        std::vector<balanceReply> replies(2);
        std::memset(replies.data(), 0, replies.size() * sizeof(balanceReply));
        // Different amounts for the two owners, so that a swapped order would be noticed.
        replies[0].wide.balance[0] = 5;
        replies[1].wide.balance[0] = 9;
        fakelib::setSpenderReplies(replies);
        const auto token = Type(0x23002005u, QStringLiteral("token"));
        const QStringList owners{QStringLiteral("owner1"), QStringLiteral("owner2")};

        lib->SpenderBalance(token, owners, QStringLiteral("router"));
        QVERIFY(finished.wait());
        const auto calls = fakelib::spenderCalls();
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(calls[0].walletType, 0x23002000u);
        // The owners travel as one text joined by commas, with their number beside it. The two
        // have to agree.
        QCOMPARE(calls[0].owners, std::string("owner1,owner2"));
        QCOMPARE(calls[0].count, 2u);
        QCOMPARE(calls[0].contract, std::string("token"));
        QCOMPARE(calls[0].spender, std::string("router"));
        QCOMPARE(finished.at(0)[0].value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(finished.at(0)[3].toString(), QStringLiteral("router"));
        const auto list = finished.at(0)[4].value<QList<balanceReply>>();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].wide.balance[0], 5u);
        QCOMPARE(list[1].wide.balance[0], 9u);
        // Read without a wait of its own: the report is sent ahead of the result, so it is here
        // once the result is.
        QCOMPARE(status.at(0)[0].value<TSInfo::NetworkStatusE>(), TSInfo::NS_OK);

        fakelib::setStatuses("tl_SpenderBalance", {EC_INS_NOT_SUPPORTED});
        bool reportFirst = false;
        QObject context;
        // Connected after the first result, so this runs for the failure only. Queued events reach
        // a thread in the order they were posted, so at the second result the status spy must
        // already hold two reports, one for the success and one for the failure.
        connect(lib.get(), &TSLib::spenderBalanceFinished, &context,
                [&] { reportFirst = status.count() == 2; }, Qt::QueuedConnection);
        lib->SpenderBalance(token, owners, QStringLiteral("router"));
        QVERIFY(finished.wait(2));
        QVERIFY(reportFirst);
        QCOMPARE(finished.at(1)[0].value<TSInfo::ErrorCodeE>(), TSInfo::EC_INS_NOT_SUPPORTED);
        QVERIFY(finished.at(1)[4].value<QList<balanceReply>>().isEmpty());
        QCOMPARE(status.at(1)[0].value<TSInfo::NetworkStatusE>(), TSInfo::NS_Failed);
        QVERIFY(log.wait());
        QVERIFY(log.at(0)[1].toString().startsWith(QStringLiteral("Spender balance failed for ")));
        QVERIFY(log.at(0)[1].toString().endsWith(QStringLiteral(" : owner1,owner2")));
    }

    // Each network once, in the order first asked; every part of the
    // answer is its own signal, all of them here before the call returns;
    // a failure other than an unreachable or garbled service is not logged.
    void feesInParts()
    {
        minMaxFeesS one{1, 2, 3};
        minMaxFeesS two{4, 5, 6};
        // Three parts for one request, the last a failure that still carries a fee. That fee must
        // not reach the models.
        fakelib::setFeeAnswers({{EC_NO_ERROR, {{WT_polygon, one}}},
                                {EC_NO_ERROR, {{static_cast<walletTypeE>(0x1C0E0000u), two}}},
                                {EC_WRONG_DATA, {{WT_bitCoin, one}}}});
        int beforeReturn = 0;
        bool inCall = false;
        QObject context;
        connect(lib.get(), &TSLib::minMaxFeesFilled, &context, [&] { beforeReturn += inCall ? 1 : 0; },
                Qt::DirectConnection);
        QueuedSpy filled(lib.get(), &TSLib::minMaxFeesFilled);
        QueuedSpy log(lib.get(), &TSLib::logIt);

        inCall = true;
        // The token counts as its network, so Polygon takes the first place and its later entry
        // adds nothing. Four types become two: Polygon, then Bitcoin.
        lib->MinMaxFees({TSInfo::WT_polygonErc20Custom, TSInfo::WT_bitCoin, TSInfo::WT_polygon, TSInfo::WT_bitCoin});
        inCall = false;
        QCOMPARE(beforeReturn, 3);
        const auto calls = fakelib::feeCalls();
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(calls[0].walletTypes, (std::vector<walletTypeE>{WT_polygon, WT_bitCoin}));
        QVERIFY(filled.wait(3));
        // The fees were given as 1, 2, 3, so the average is the middle one.
        QCOMPARE(filled.at(0)[1].value<Fees>().value(TSInfo::WT_polygon).avgFee, 2u);
        QCOMPARE(filled.at(1)[1].value<Fees>().size(), 1);
        QCOMPARE(filled.at(2)[0].value<TSInfo::ErrorCodeE>(), TSInfo::EC_WRONG_DATA);
        QVERIFY(filled.at(2)[1].value<Fees>().isEmpty());
        QCOMPARE(log.count(), 0);

        // An empty request still asks; nothing answers, nothing is signalled.
        fakelib::setFeeAnswers({});
        lib->MinMaxFees({});
        QCOMPARE(fakelib::feeCalls().size(), size_t(2));
        QVERIFY(fakelib::feeCalls().back().walletTypes.empty());
        // Gives a wrongly sent signal the chance to arrive, otherwise the unchanged count of 3
        // would prove nothing.
        QCoreApplication::processEvents();
        QCOMPARE(filled.count(), 3);
    }

    // A request the library refuses outright (not initialised) is answered
    // with that status and no fees, not left unanswered; a garbled service's
    // status is logged with the whole request.
    void refusedFeesAndInfo()
    {
        QueuedSpy fees(lib.get(), &TSLib::minMaxFeesFilled);
        QueuedSpy info(lib.get(), &TSLib::currencyExtraInfoFilled);
        QueuedSpy log(lib.get(), &TSLib::logIt);
        // Two refusals of different kinds in one test: the first status is not one that gets
        // logged, the second is, so exactly one log record is expected.
        fakelib::setStatuses("tl_MinMaxFees", {EC_CONDITIONS_NOT_SATISFIED});
        fakelib::setStatuses("tl_CurrencyInfo", {EC_WRONG_CHECKSUM});

        lib->MinMaxFees({TSInfo::WT_bitCoin});
        lib->CurrencyExtraInfo({TSInfo::WT_bitCoin, TSInfo::WT_ethereum}, true);
        QVERIFY(fees.wait());
        QVERIFY(info.wait());
        QCOMPARE(fees.at(0)[0].value<TSInfo::ErrorCodeE>(), TSInfo::EC_CONDITIONS_NOT_SATISFIED);
        QVERIFY(fees.at(0)[1].value<Fees>().isEmpty());
        QCOMPARE(info.at(0)[0].value<TSInfo::ErrorCodeE>(), TSInfo::EC_WRONG_CHECKSUM);
        QVERIFY(info.at(0)[1].value<Infos>().isEmpty());
        // The flag given to the gateway reaches the library as it was.
        QCOMPARE(fakelib::infoCalls().at(0).onlyInternal, true);
        QVERIFY(log.wait());
        QCOMPARE(log.count(), 1);
        // The types are written as decimal numbers in the order asked: Bitcoin is 0, Ethereum
        // 16777216, which is 0x01000000.
        QCOMPARE(log.at(0)[1].toString(), QStringLiteral("Min max fees failed for 0,16777216"));
    }

    // A gateway that is shutting down asks the library for nothing: the
    // operations are called from inside tl_Finish, after the stop has begun.
    void nothingStartsWhileStopping()
    {
        // A plain pointer is needed because reset empties the unique_ptr before it deletes the
        // gateway, so lib would already be null when the hook runs.
        TSLib* stopping = lib.get();
        QList<bool> accepted;
        // The hook runs inside the gateway's destruction, while the object can still be called. It
        // tries the plain and the NFT path, which both report refusal by their return value, and
        // the three operations that return nothing.
        fakelib::setHook("tl_Finish", [stopping, &accepted] {
            accepted.append(stopping->WalletBalance(Type(TSInfo::WT_bitCoin), {QStringLiteral("1A")}));
            accepted.append(stopping->WalletBalance(Type(TSInfo::WT_polygonErc721Custom), {QStringLiteral("0xA")}));
            stopping->SpenderBalance(Type(0x23002005u, QStringLiteral("token")), {QStringLiteral("0xA")},
                                     QStringLiteral("router"));
            stopping->MinMaxFees({TSInfo::WT_bitCoin});
            stopping->CurrencyExtraInfo({TSInfo::WT_bitCoin}, false);
        });
        lib.reset();
        QCoreApplication::processEvents();

        // Without this the zero counts below would also hold if the hook had not run at all.
        QCOMPARE(fakelib::callCount("tl_Finish"), size_t(1));
        QCOMPARE(accepted, (QList<bool>{false, false}));
        for (const char* name :
             {"tl_WalletBalance", "tl_WalletNftBalance", "tl_SpenderBalance", "tl_MinMaxFees", "tl_CurrencyInfo"})
            QCOMPARE(fakelib::callCount(name), size_t(0));
        // cleanup expects a gateway to end, so the destroyed one is replaced.
        lib = std::make_unique<TSLib>();
    }
};

QTEST_MAIN(TestTSLibBalancesFake)
#include "tst_tslib_balances_fake.moc"
