// History records of each chain family turned into rows, without a device:
// direction, counterparts, amounts, kinds, statuses and the speed-up offer,
// the status rules with the grace time for transactions the service does not
// know yet, and the two rows of a transfer between own wallets.

#include <QtTest>

#include <string>
#include <vector>

#include "app/core/TSLib.h"
#include "app/models/TSTransactions.h"

using Row = TSTransactions::transactionInfo;
using Tracked = QList<TSTransactions::updaterItemS>;

// The model's two timers, as construction started them.
struct TSTransactionsTestAccess {
    static const QTimer& updateTimer(const TSTransactions& model) { return model.updateTimer_; }
    static const QTimer& statusTimer(const TSTransactions& model) { return model.statusTimer_; }
};

namespace {

constexpr auto kBtc = TSInfo::WT_bitCoin;
constexpr auto kEth = TSInfo::WT_ethereum;
// An ERC-721 token of the user's on Ethereum.
constexpr auto kEthNft = static_cast<TSInfo::WalletTypeE>(0x2B000001);
constexpr quint64 kThreshold = 4;

// Own wallet: a sending address and its change address; two foreign ones.
const QString kOwn = QStringLiteral("1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH");
const QString kChange = QStringLiteral("bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4");
const QString kChange2 = QStringLiteral("3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy");
const QString kForeign = QStringLiteral("1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2");
const QString kForeign2 = QStringLiteral("1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa");
// A second own wallet of the same chain.
const QString kOther = QStringLiteral("1Lbcfr7sAHTD9CgdQo3HTMTkV8LK4ZnX71");

transactionEntryS Entry(const QString& address, quint64 amount, const std::string& operation = {},
                        const std::string& memo = {}, int32_t index = 0, uint8_t addressType = 0)
{
    transactionEntryS entry;
    entry.address = address.toStdString();
    entry.amount = uint256_t(amount);
    entry.operation = operation;
    entry.memo = memo;
    entry.reserved2 = index;
    entry.addressType = addressType;
    return entry;
}

transactionDataS Record(const std::string& id, std::vector<transactionEntryS> inputs,
                        std::vector<transactionEntryS> outputs, uint8_t status = 2, quint64 confirmations = 0)
{
    transactionDataS record;
    record.txId = id;
    record.inputs = std::move(inputs);
    record.outputs = std::move(outputs);
    record.feeUnits = 225;
    record.feePrice = 10;
    record.confirmations = confirmations;
    record.time = 1767225600;  // 2026-01-01 00:00:00 UTC
    record.size = 225;
    record.nonce = 7;
    record.status = status;
    return record;
}

Tracked OwnWallets()
{
    return {{kBtc, kOwn, {kOwn, kChange, kChange2}}, {kBtc, kOther, {kOther}}};
}

Row Parse(const transactionDataS& record, TSInfo::WalletTypeE type, const QStringList& own,
          const QList<QStringList>& chains = {}, const Tracked& tracked = OwnWallets())
{
    return TSTransactions::parseRecord(record, type, own, chains, tracked, kThreshold);
}

}  // namespace

class TestTransactionsParsing : public QObject {
    Q_OBJECT

private slots:
    // A Bitcoin payment from the own wallet, its change output placed first
    // or second, and one of three recipients: only a payment whose foreign
    // output comes first, with fewer than three outputs, can be sped up.
    void bitcoinPayment_data()
    {
        QTest::addColumn<QStringList>("outputs");
        QTest::addColumn<bool>("speedup");
        QTest::addColumn<QString>("to");
        QTest::newRow("change second") << QStringList{kForeign, kChange} << true << kForeign;
        QTest::newRow("change first") << QStringList{kChange, kForeign} << false << kChange;
        QTest::newRow("three recipients") << QStringList{kForeign, kChange, kChange2} << false << kForeign;
    }
    void bitcoinPayment()
    {
        QFETCH(QStringList, outputs);
        QFETCH(bool, speedup);
        QFETCH(QString, to);
        std::vector<transactionEntryS> entries;
        for (int i = 0; i < outputs.size(); ++i)
            entries.push_back(Entry(outputs.at(i), outputs.at(i) == kForeign ? 50000 : 1000 + i));
        const auto record = Record("ab12cd", {Entry(kOwn, 60000, "SPENT01", {}, 3, 2)}, entries);
        const Row row = Parse(record, kBtc, {kOwn, kChange, kChange2});

        QCOMPARE(row.direction, TSInfo::TD_Sent);
        QCOMPARE(row.from, kOwn);
        QCOMPARE(row.to, to);
        QCOMPARE(row.ownAddress, kOwn);
        // The sending wallet's change counts as no receiver.
        QVERIFY(row.ownReceivers.isEmpty());
        QCOMPARE(row.status, TSInfo::TS_Pending);
        QCOMPARE(row.type, TSInfo::TT_Transfer);
        QCOMPARE(row.canSpeedup, speedup);
        QCOMPARE(row.hash, QStringLiteral("AB12CD"));
        QCOMPARE(row.hashes(), QStringList{QStringLiteral("AB12CD")});
        QCOMPARE(row.fee, quint64(225));
        QCOMPARE(row.feePrice, quint64(10));
        QCOMPARE(row.time, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
        // The spent output is kept as reported, for a later speed-up, and
        // only while there can be one.
        if (speedup) {
            QCOMPARE(row.inputs.size(), 1);
            QCOMPARE(row.inputs.first(),
                     (TSTransactions::spentInputS{QStringLiteral("SPENT01"), 3, uint256_t(60000), kOwn, 2}));
        } else {
            QVERIFY(row.inputs.isEmpty());
        }
        if (to == kForeign)
            QCOMPARE(row.amount.value(), uint256_t(50000));
    }

    // Confirmed, pending and foreign-sent records never offer a speed-up;
    // neither does Bitcoin Cash, whose chain cannot replace a transaction.
    void speedupOnlyWhileReplaceable()
    {
        const auto payment = [](uint8_t status, quint64 confirmations) {
            return Record("01", {Entry(kOwn, 60000)}, {Entry(kForeign, 50000), Entry(kChange, 9000)}, status,
                          confirmations);
        };
        const QStringList own{kOwn, kChange};
        QVERIFY(Parse(payment(2, 0), kBtc, own).canSpeedup);
        QCOMPARE(Parse(payment(2, 0), kBtc, own).inputs.size(), 1);
        QVERIFY(!Parse(payment(1, 1), kBtc, own).canSpeedup);
        // A confirmed row keeps no spent outputs: nothing will replace it.
        QVERIFY(Parse(payment(1, 1), kBtc, own).inputs.isEmpty());
        QVERIFY(!Parse(payment(3, 0), kBtc, own).canSpeedup);
        QVERIFY(!Parse(payment(2, 0), TSInfo::WT_bitCoinCash, own).canSpeedup);
        QVERIFY(!Parse(payment(2, 0), static_cast<TSInfo::WalletTypeE>(0x40000004), own).canSpeedup);
        // Someone else's input in the transaction: not ours to replace.
        auto shared = payment(2, 0);
        shared.inputs.push_back(Entry(kForeign2, 100));
        QVERIFY(!Parse(shared, kBtc, own).canSpeedup);
        // A row of a speed-up chain carries the whole chain, found whatever
        // the letter case.
        const Row replaced = Parse(payment(2, 0), kBtc, own, {{QStringLiteral("ff00"), QStringLiteral("01")}});
        QCOMPARE(replaced.hashes(), (QStringList{QStringLiteral("ff00"), QStringLiteral("01")}));
    }

    // A coinbase record has no senders: the row is received from "Mining".
    void miningReward()
    {
        const Row row = Parse(Record("c0", {}, {Entry(kOwn, 625000000)}, 1, 100), kBtc, {kOwn});
        QCOMPARE(row.direction, TSInfo::TD_Received);
        QCOMPARE(row.from, QStringLiteral("Mining"));
        QCOMPARE(row.to, kOwn);
        QCOMPARE(row.ownAddress, kOwn);
        QCOMPARE(row.ownReceivers, QStringList{kOwn});
        QCOMPARE(row.amount.value(), uint256_t(625000000));
        QCOMPARE(row.status, TSInfo::TS_Finished);
        QVERIFY(!row.canSpeedup);
    }

    // An EVM approval named by the history: its call and kind, the contract
    // taken from the sender, the addresses in lower case.
    void evmApprove()
    {
        const QString own = QStringLiteral("5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed");
        const QString spender = QStringLiteral("fB6916095ca1df60bB79Ce92cE3Ea74c37c5d359");
        const auto record = Record("0a0B", {Entry(own, 0, "dAC17F958D2ee523a2206206994597C13D831ec7")},
                                   {Entry(spender, 1000, "APPROVE")});
        const Row row = Parse(record, kEth, {own.toLower()}, {}, {{kEth, own.toLower(), {own.toLower()}}});
        QCOMPARE(row.function, TSInfo::ETHC_Approve);
        QCOMPARE(row.type, TSInfo::TT_Approve);
        QCOMPARE(row.direction, TSInfo::TD_Sent);
        QCOMPARE(row.from, own.toLower());
        QCOMPARE(row.to, spender.toLower());
        QCOMPARE(row.chain().contract, QStringLiteral("dAC17F958D2ee523a2206206994597C13D831ec7"));
        QCOMPARE(row.hash, QStringLiteral("0A0B"));
        QCOMPARE(row.nonce, quint64(7));
        QVERIFY(row.inputs.isEmpty());
    }

    // A token of a contract older than ERC-721's safe transfer moves with a
    // plain transfer; the row still shows an NFT transfer.
    void legacyNftContract()
    {
        const QString own = QStringLiteral("5aaeb6053f3e94c9b9a09f33669435e7ef1beaed");
        const auto record = Record("77", {Entry(QStringLiteral("fb6916095ca1df60bb79ce92ce3ea74c37c5d359"), 0,
                                                "06012C8CF97BEAD5DEAE237070F9587F8E7A266D")},
                                   {Entry(own, 1)}, 1, 12);
        const Row row = Parse(record, kEthNft, {own});
        QCOMPARE(row.function, TSInfo::ETHC_SafeTransferFrom);
        QCOMPARE(row.type, TSInfo::TT_TransferFunction);
        QCOMPARE(row.direction, TSInfo::TD_Received);
        // Any other contract's transfer stays a transfer.
        auto plain = record;
        plain.inputs.front().operation = "dac17f958d2ee523a2206206994597c13d831ec7";
        QCOMPARE(Parse(plain, kEthNft, {own}).type, TSInfo::TT_Transfer);
    }

    // Cardano certificates arrive as pseudo-addressed entries: a vote for
    // "abstain" names no representative.
    void cardanoDRepAbstain()
    {
        const QString own = QStringLiteral("addr1qxown");
        const auto record = Record("ada1", {Entry(own, 5000000)},
                                   {Entry(own, 4800000), Entry(QStringLiteral("drepDelegation"), 0, {},
                                                               "drep_always_abstain")},
                                   1, 0);
        const Row row = Parse(record, TSInfo::WT_cardano, {own}, {}, {{TSInfo::WT_cardano, own, {own}}});
        QCOMPARE(row.chain().delegation, int(TSInfo::DT_DelegateRep));
        QCOMPARE(row.chain().delegatedRepresentativeType, TSInfo::DRT_Abstain);
        QVERIFY(row.chain().delegatedRepresentativeId.isEmpty());
        QCOMPARE(row.type, TSInfo::TT_DelegateDrep);
        QCOMPARE(row.status, TSInfo::TS_Finished);

        auto keyHash = record;
        keyHash.outputs.back().memo = "drep1keyhash";
        const Row voted = Parse(keyHash, TSInfo::WT_cardano, {own});
        QCOMPARE(voted.chain().delegatedRepresentativeType, TSInfo::DRT_KeyHash);
        QCOMPARE(voted.chain().delegatedRepresentativeId, QStringLiteral("drep1keyhash"));
    }

    // Solana ids are Base58 and keep their case; every other id is held in
    // upper case.
    void idCase()
    {
        const auto record = Record("5VfYiNbQ3kdp", {}, {Entry(kOwn, 1)});
        QCOMPARE(Parse(record, TSInfo::WT_solana, {kOwn}).hash, QStringLiteral("5VfYiNbQ3kdp"));
        QCOMPARE(Parse(record, kBtc, {kOwn}).hash, QStringLiteral("5VFYINBQ3KDP"));
        QCOMPARE(Parse(record, kEth, {kOwn}).hash, QStringLiteral("5VFYINBQ3KDP"));
    }

    // A final record below the threshold is pending where confirmations
    // count (Bitcoin) and finished where the service lists only final ones
    // (Stellar).
    void confirmations_data()
    {
        QTest::addColumn<int>("walletType");
        QTest::addColumn<int>("confirmations");
        QTest::addColumn<int>("status");
        QTest::newRow("Bitcoin 3") << int(kBtc) << 3 << int(TSInfo::TS_Pending);
        QTest::newRow("Stellar 3") << int(TSInfo::WT_stellar) << 3 << int(TSInfo::TS_Finished);
        QTest::newRow("Bitcoin 4") << int(kBtc) << 4 << int(TSInfo::TS_Finished);
        QTest::newRow("Stellar 4") << int(TSInfo::WT_stellar) << 4 << int(TSInfo::TS_Finished);
        QTest::newRow("Ethereum 3") << int(kEth) << 3 << int(TSInfo::TS_Pending);
        QTest::newRow("Polkadot 3") << int(TSInfo::WT_polkadot) << 3 << int(TSInfo::TS_Pending);
        QTest::newRow("Tron 0") << int(TSInfo::WT_tron) << 0 << int(TSInfo::TS_Finished);
    }
    void confirmations()
    {
        QFETCH(int, walletType);
        QFETCH(int, confirmations);
        QFETCH(int, status);
        const auto record = Record("01", {}, {Entry(kOwn, 1)}, 1, static_cast<quint64>(confirmations));
        QCOMPARE(int(Parse(record, static_cast<TSInfo::WalletTypeE>(walletType), {kOwn}).status), status);
    }

    // The status codes of a record: not found, pending, failed.
    void statusCodes()
    {
        const auto status = [](uint8_t code) {
            return Parse(Record("01", {}, {Entry(kOwn, 1)}, code), kBtc, {kOwn}).status;
        };
        QCOMPARE(status(0), TSInfo::TS_NonExistant);
        QCOMPARE(status(4), TSInfo::TS_NonExistant);
        QCOMPARE(status(2), TSInfo::TS_Pending);
        QCOMPARE(status(3), TSInfo::TS_Rejected);
    }

    // A transaction the service does not know yet is pending for 1800 s
    // after its time, then rejected; known statuses pass unchanged. The
    // model reads its own clock.
    void timedStatus()
    {
        const QDateTime sent(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
        QCOMPARE(TSTransactions::timedStatusAt(TSInfo::TS_NonExistant, sent, sent.addSecs(1799)),
                 TSInfo::TS_Pending);
        QCOMPARE(TSTransactions::timedStatusAt(TSInfo::TS_NonExistant, sent, sent.addSecs(1800)),
                 TSInfo::TS_Rejected);
        QCOMPARE(TSTransactions::timedStatusAt(TSInfo::TS_Finished, sent, sent.addSecs(3600)), TSInfo::TS_Finished);
        QCOMPARE(TSTransactions::timedStatusAt(TSInfo::TS_Pending, sent, sent.addSecs(3600)), TSInfo::TS_Pending);

        TSTransactions model(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        QDateTime now = sent.addSecs(1799);
        model.setClock([&now] { return now; });
        QCOMPARE(model.timedStatus(TSInfo::TS_NonExistant, sent), TSInfo::TS_Pending);
        now = sent.addSecs(1800);
        QCOMPARE(model.timedStatus(TSInfo::TS_NonExistant, sent), TSInfo::TS_Rejected);
    }

    // A payment from one own wallet to another shows as sent and, a second
    // later and without a speed-up, as received by the other wallet.
    void ownToOwnGivesTwoRows()
    {
        const auto record = Record("0f", {Entry(kOwn, 60000)}, {Entry(kOther, 50000), Entry(kChange, 9000)});
        const Row row = Parse(record, kBtc, {kOwn, kChange, kOther});
        QCOMPARE(row.ownReceivers, QStringList{kOther});
        QVERIFY(row.canSpeedup);

        const TSTransactions model(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const QList<Row> rows = model.createAllTransactions(row, nullptr, 0);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).direction, TSInfo::TD_Sent);
        QCOMPARE(rows.at(0).ownAddress, kOwn);
        QVERIFY(rows.at(0).canSpeedup);
        QCOMPARE(rows.at(1).direction, TSInfo::TD_Received);
        QCOMPARE(rows.at(1).ownAddress, kOther);
        QCOMPARE(rows.at(1).time, rows.at(0).time.addSecs(1));
        QVERIFY(!rows.at(1).canSpeedup);
        QCOMPARE(rows.at(1).hash, rows.at(0).hash);
        QCOMPARE(rows.at(1).amount.value(), uint256_t(50000));

        // Paid to a foreign address only: one row.
        const auto foreign = Record("10", {Entry(kOwn, 60000)}, {Entry(kForeign, 50000), Entry(kChange, 9000)});
        QCOMPARE(model.createAllTransactions(Parse(foreign, kBtc, {kOwn, kChange, kOther}), nullptr, 0).size(), 1);
    }

    // EOS actions other than transfers are network rows; a saved record of
    // several actions shows a row per action, and a history stake of both
    // resources a row per resource.
    void eosActions()
    {
        const TSTransactions model(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const QString own = QStringLiteral("tessaroacct1");
        Row row = Parse(Record("e0", {Entry(own, 0, "delegatebw")}, {Entry(QStringLiteral("eosio"), 100)}),
                        TSInfo::WT_eos, {own});
        QCOMPARE(row.type, TSInfo::TT_NetStake);
        QCOMPARE(row.direction, TSInfo::TD_Sent);

        QList<Row> rows = model.createAllTransactions(row, nullptr, 40);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).type, TSInfo::TT_NetStake);
        QCOMPARE(rows.at(0).direction, TSInfo::TD_Network);
        QCOMPARE(rows.at(1).type, TSInfo::TT_CpuStake);
        QCOMPARE(rows.at(1).amount.value(), uint256_t(40));
        QCOMPARE(rows.at(1).direction, TSInfo::TD_Network);
        // A stake of CPU alone: the empty network row goes.
        row.amount = TSAmount(0ull);
        rows = model.createAllTransactions(row, nullptr, 40);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).type, TSInfo::TT_CpuStake);

        TSTransactions::savedTxInfo record;
        record.ramBytesValue = -4096;
        record.netStake = -5;
        record.cpuStake = 6;
        record.amount = TSAmount(7ull);
        rows = model.createAllTransactions(row, &record, 0);
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0).type, TSInfo::TT_SellRam);
        QCOMPARE(rows.at(0).amount.value(), uint256_t(4096));
        QCOMPARE(rows.at(1).type, TSInfo::TT_NetUnstake);
        QCOMPARE(rows.at(1).amount.value(), uint256_t(5));
        QCOMPARE(rows.at(2).type, TSInfo::TT_CpuStake);
        QCOMPARE(rows.at(3).type, TSInfo::TT_Transfer);
        QCOMPARE(rows.at(3).direction, TSInfo::TD_Sent);
        QCOMPARE(rows.at(3).amount.value(), uint256_t(7));

        Row created = row;
        created.type = TSInfo::TT_CreateAccount;
        record = {};
        record.ramValue = 30;
        record.netStake = 10;
        rows = model.createAllTransactions(created, &record, 0);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).type, TSInfo::TT_CreateAccount);
        QCOMPARE(rows.at(1).type, TSInfo::TT_BuyRam);
        QCOMPARE(rows.at(1).amount.value(), uint256_t(30));
        QCOMPARE(rows.at(2).type, TSInfo::TT_NetStake);
    }

    // Calls other than transfers are network rows, shown once.
    void networkRows()
    {
        const TSTransactions model(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        Row approve;
        approve.walletType = kEth;
        approve.type = TSInfo::TT_Approve;
        approve.direction = TSInfo::TD_Sent;
        approve.ownReceivers = {QStringLiteral("own")};
        const QList<Row> rows = model.createAllTransactions(approve, nullptr, 0);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).direction, TSInfo::TD_Network);
        Row delegation;
        delegation.walletType = TSInfo::WT_cardano;
        delegation.type = TSInfo::TT_Delegate;
        delegation.direction = TSInfo::TD_Sent;
        delegation.ownReceivers = {QStringLiteral("own")};
        QCOMPARE(model.createAllTransactions(delegation, nullptr, 0).at(0).direction, TSInfo::TD_Network);
        QCOMPARE(model.createAllTransactions(delegation, nullptr, 0).size(), 1);
    }

    // refreshingTransactions follows the count of unanswered requests and
    // is announced only when it turns; the timers run from construction,
    // the history refresh never faster than once a minute.
    void outstandingRequestsAndTimers()
    {
        TSTransactions model(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        QSignalSpy turned(&model, &TSTransactions::refreshingTransactionsChanged);
        QVERIFY(!model.refreshingTransactions());
        model.updateOutstandingRequests(2);
        QVERIFY(model.refreshingTransactions());
        QCOMPARE(turned.size(), 1);
        model.updateOutstandingRequests(2);
        model.updateOutstandingRequests(-1);
        model.updateOutstandingRequests(-1);
        model.updateOutstandingRequests(-1);
        QCOMPARE(turned.size(), 1);
        model.updateOutstandingRequests(-1);
        QVERIFY(!model.refreshingTransactions());
        QCOMPARE(turned.size(), 2);

        QVERIFY(TSTransactionsTestAccess::updateTimer(model).isActive());
        QCOMPARE(TSTransactionsTestAccess::updateTimer(model).interval(), 180000);
        QVERIFY(!TSTransactionsTestAccess::updateTimer(model).isSingleShot());
        QVERIFY(TSTransactionsTestAccess::statusTimer(model).isActive());
        QCOMPARE(TSTransactionsTestAccess::statusTimer(model).interval(), 15000);
    }
};

QTEST_GUILESS_MAIN(TestTransactionsParsing)
#include "tst_tstransactions_parsing.moc"
