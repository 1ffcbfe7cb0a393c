// The transaction model against the real library, its settings store and
// currency model, with a simulated device current: what each role reads, the
// description and tag writes and the saved records they leave, the stored
// form of saved transactions of every chain family read back, values written
// by earlier versions, and the speed-up chains. A model tester watches every
// change.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <limits>
#include <memory>

#include "app/core/ExpandedNames.h"
#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/SettingsText.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/models/TSTransactions.h"
#include "app/models/tests/LibrarySession.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/models/tests/WalletsTestSupport.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/WorkerWaits.h"

using Row = TSTransactions::transactionInfo;
using Saved = TSTransactions::savedTxInfo;

// Puts rows and exchange records in place, as the history and exchange
// replies would.
struct TSTransactionsTestAccess {
    // Appends with the insert signals a view expects, so the model tester sees a regular change.
    // The announced range is inclusive: three rows put into an empty model are announced as 0 to
    // 2. The list must hold at least one row, since an empty one would announce a last row below
    // the first.
    static void addRows(TSTransactions& model, const QList<Row>& rows)
    {
        const int first = static_cast<int>(model.rows_.size());
        model.beginInsertRows(QModelIndex(), first, first + static_cast<int>(rows.size()) - 1);
        model.rows_.append(rows);
        model.endInsertRows();
    }
    static void clearRows(TSTransactions& model)
    {
        // With no rows the range would be 0 to -1, which beginRemoveRows does not accept.
        if (model.rows_.isEmpty())
            return;
        model.beginRemoveRows(QModelIndex(), 0, static_cast<int>(model.rows_.size()) - 1);
        model.rows_.clear();
        model.endRemoveRows();
    }
    // Hands out the model's own map by reference, so a test can fill it or drop an entry in memory
    // while the settings store stays as it is.
    static QHash<QString, Saved>& saved(TSTransactions& model) { return model.savedTransactions_; }
    static const QList<QStringList>& replacements(TSTransactions& model) { return model.replacements_; }
    // Appends without a model signal. A row picks the record up when applyExchangeInfo is run on
    // it.
    static void addExchange(TSTransactions& model, const TSTransactions::exchangeTransactionS& record)
    {
        model.exchangeRecords_.append(record);
    }
};

namespace {

// Upper limit in milliseconds for the QTRY waits. They poll and go on as soon as the condition
// holds, so a large value costs time only on failure.
constexpr int kWait = 90000;
// Each saved transaction is one setting below this root, with the transaction's id as the last
// part of its name.
const QString kSavedRoot = QStringLiteral("curDevice.transactions");
const QString kChainsRoot = QStringLiteral("curDevice.txReplacements");
// Every character the stored form has to protect, and the tag separator.
const QString kAwkward = QStringLiteral("a;;b ~~ c.d/e\\f;g \\2e \"q\"");
// A JSON array of eleven type names. initTestCase puts it in the device's reply and waits for
// exactly eleven known types, so a name added or removed here changes that number too.
const char* const kDeviceTypes = R"(["BitCoin1","BcCash01","Ethereum","Cardano1","Eos____1","Ripple01",)"
                                 R"("LiteCoi1","EthCusto","CrypOrg1","Polkado1","Solana_1"])";
// Has separators and escape characters like the text above but no "~~", because the stored form
// takes the tag from what follows the last "~~".
const QString kAwkwardTag = QStringLiteral("x;;y.z/w\\v;u");

// Builds a finished incoming transfer with fixed values, so tests can compare against literals
// such as the amount 1234. The hash is also the single entry of the row's hash list, which makes
// the row no speed-up; a test that wants a chain sets a longer list afterwards.
Row MakeRow(TSInfo::WalletTypeE type, const QString& hash)
{
    Row row;
    row.walletType = type;
    row.hash = hash;
    row.setHashes({hash});
    row.type = TSInfo::TT_Transfer;
    row.status = TSInfo::TS_Finished;
    row.direction = TSInfo::TD_Received;
    row.from = QStringLiteral("sender");
    row.to = QStringLiteral("receiver");
    row.time = QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6));
    row.amount = TSAmount(1234ull);
    return row;
}

}  // namespace

// One library session, one settings store and one simulated device serve all tests, set up once in
// initTestCase. What separates the tests is init, which empties the stored transactions and
// chains, and a fresh Model in each test that needs one. Q_OBJECT stands in a source file here,
// which is why the moc output is included at the end.
class TestTSTransactions : public QObject {
    Q_OBJECT

    struct Model {
        // The model gets the library, the settings and the currencies; its other collaborators are
        // null, so tests must keep to calls that work without them. In Fatal mode a wrong or
        // missing model signal ends the whole test program at the point where it happens.
        explicit Model(TestTSTransactions& t)
            : model(t.lib.get(), t.settings.get(), nullptr, nullptr, t.currencies.get(), nullptr, nullptr, nullptr),
              tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal)
        {
        }
        // Must stay declared before the tester: members are built in this order, so the tester
        // gets a finished model, and they are destroyed in reverse, so the tester goes first.
        TSTransactions model;
        QAbstractItemModelTester tester;

        // Does not check the row: roles() asks for one past the end and expects an invalid value
        // back.
        QVariant at(int row, int role) const { return model.data(model.index(row, 0), role); }
    };

    // The name that stands as the first field of a stored record. It is looked up in the currency
    // model, so it can be used only after initTestCase has waited for the currencies.
    QString nameOf(TSInfo::WalletTypeE type) const
    {
        return expandedNameFromTypeWithAddress(currencies->typeWithAddress(type));
    }
    // Returns the raw stored text, still escaped. A setting that does not exist gives an empty
    // string, which removeSaved uses as the sign that an entry is gone.
    QString stored(const QString& id) const
    {
        return settings->readSetting(kSavedRoot + QLatin1Char('.') + id).toString();
    }
    // The device's entries are removed one by one: their names are
    // encrypted, a group is not.
    void removeAllSaved()
    {
        // The keys come back relative to the root, so the root and a dot are put in front again
        // before removal.
        for (const QString& root : {kSavedRoot, kChainsRoot})
            for (const QString& key : settings->enumerateKeys(root, false))
                settings->removeSetting(root + QLatin1Char('.') + key);
    }

    // Every stored field of two records equal (the registration address is
    // kept in memory only).
    static void compareSaved(const Saved& read, const Saved& written)
    {
        // Covers the fields that all chain families share. The fields of a single family are
        // compared by the caller, because a record stores just those of its own wallet type.
        QCOMPARE(read.walletTypeName, written.walletTypeName);
        QCOMPARE(read.description, written.description);
        QCOMPARE(read.tag, written.tag);
        QCOMPARE(read.time, written.time);
        QCOMPARE(read.from, written.from);
        QCOMPARE(read.to, written.to);
        // Compares the plain integers, so the check is about the number and not about how an
        // amount object is built.
        QCOMPARE(read.amount.value(), written.amount.value());
        QCOMPARE(read.fee, written.fee);
        QCOMPARE(read.feePrice, written.feePrice);
        QCOMPARE(read.memo, written.memo);
        QCOMPARE(read.type, written.type);
        QCOMPARE(read.status, written.status);
    }

private slots:
    // The order matters: the session comes first, the device's facts are filled before it is
    // plugged in, and the currency model is built once the device's wallet types are known. The
    // steps marked by QTRY waits finish in the background, so nothing may rely on them before the
    // wait is over.
    void initTestCase()
    {
        // Fills both pointers; the rest of the setup and the tests use them without a null check.
        QVERIFY(apptest::StartSession(lib, settings));
        // The wallet fixture's device, which also knows Polkadot and Solana.
        const std::string id = "TS-transactions-A";
        // Identity, wallets and address types are put in place before the plug, because the
        // callback below scripts the device from these same objects.
        device.facts->uniqueId.assign(id.begin(), id.end());
        device.facts->name = id;
        device.book->wallets = apptest::StandardWallets();
        device.book->addressTypes = apptest::StandardAddressTypes();
        device.id = apptest::LibraryEnvironment::plugDevice(
            [this](sim::SimDevice& d) {
                apptest::ScriptWalletDevice(d, device.facts, device.book);
                // Set after the shared wallet script, so that the eleven types listed here are
                // what the device reports.
                d.SetReply(0x05, sim::SimReply::Ok(std::string(R"({"walletTypes":)") + kDeviceTypes + "}"));
            },
            &device.device);
        // An id of 0 counts as a failed plug, and the waits below would have no device to wait
        // for.
        QVERIFY(device.id != 0);
        devices = std::make_unique<TSDevices>(lib.get());
        // The count is that of kDeviceTypes. Waiting for the full list keeps the currency model
        // from being built on a partly read device.
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(device.id).size(), 11, kWait);
        currencies = std::make_unique<TSCurrencies>(lib.get(), settings.get(), devices.get());
        lib->setCurrentDevice(device.id);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        // findCurrency gives a negative result for a type it does not hold, so this waits until
        // the currency list has been filled.
        QTRY_VERIFY_WITH_TIMEOUT(currencies->findCurrency(TSInfo::WT_ethereum) >= 0, kWait);
        // The device's own settings group is open once its identity is read.
        QTRY_VERIFY_WITH_TIMEOUT(settings->writeSetting(QStringLiteral("curDevice.probe"), 1), kWait);
        // The types whose names the tests below put into stored values. An empty name would make
        // those values start without a type and fail far from the cause, so it is caught here,
        // with the type shown in hex.
        for (const auto type : {TSInfo::WT_bitCoin, TSInfo::WT_eos, TSInfo::WT_cardano, TSInfo::WT_polkadot,
                                TSInfo::WT_solana, TSInfo::WT_cryptoOrg, TSInfo::WT_ethereum, TSInfo::WT_ripple})
            QVERIFY2(!nameOf(type).isEmpty(), qPrintable(QString::number(type, 16)));
    }

    // QtTest runs this before each test function and again before each data row, so a row of
    // roundTripPerFamily finds no record left by the row before it. The checks stop a test from
    // running on leftovers.
    void init()
    {
        removeAllSaved();
        QVERIFY(settings->enumerateKeys(kSavedRoot, false).isEmpty());
        QVERIFY(settings->enumerateKeys(kChainsRoot, false).isEmpty());
    }

    void cleanupTestCase()
    {
        // Done while the session is still up, since removing a setting needs the open store.
        removeAllSaved();
        // The currency model was given plain pointers to the library, the settings and the
        // devices, so it goes before StopSession takes those three.
        currencies.reset();
        apptest::StopSession(lib, settings, devices);
    }

    // The values each role reads, by chain family.
    // The interface calls the model's invokables by name; one that moc
    // files as private is not there for QML, and the fakes the interface's
    // tests run against would not show it.
    void invokablesReachQml()
    {
        // The static meta object is enough here; no model has to be built.
        const QMetaObject& meta = TSTransactions::staticMetaObject;
        int invokables = 0;
        // Starts at methodOffset, which skips the methods inherited from the Qt base classes and
        // leaves those the model declares itself.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            // Passes over signals and slots: QMetaMethod::Method is the kind moc gives to
            // Q_INVOKABLE functions.
            if (method.methodType() != QMetaMethod::Method)
                continue;
            ++invokables;
            QVERIFY2(method.access() == QMetaMethod::Public, method.methodSignature().constData());
        }
        // Without this the test would also pass if the loop had met no invokable.
        QVERIFY(invokables > 0);
        // indexOfMethod compares the signature as text and returns -1 when there is none, so a
        // changed parameter type or order fails here.
        QVERIFY(meta.indexOfMethod("fillUnspentTransactions(TSInfo::WalletTypeE,QString,bool)") >= 0);
    }

    void roles()
    {
        Model m(*this);
        Row speedUp = MakeRow(TSInfo::WT_bitCoin, QStringLiteral("B2"));
        // Two hashes make this row a speed-up; its own hash, B2, is the later one. The other rows
        // keep the single hash from MakeRow.
        speedUp.setHashes({QStringLiteral("A1"), QStringLiteral("B2")});
        Row cro = MakeRow(TSInfo::WT_cryptoOrg, QStringLiteral("C3"));
        // The values tell the two fee rules apart: as a product 0 times 5000 would be 0, while the
        // total expected for this row is 5000.
        cro.fee = 0;
        cro.feePrice = 5000;
        Row eth = MakeRow(TSInfo::WT_ethereum, QStringLiteral("D4"));
        eth.fee = 21000;
        eth.feePrice = 3;
        // chainToWrite gives access to the chain fields for writing. The plain Bitcoin rows do not
        // call it, so they have no chain details to report.
        eth.chainToWrite().contract = QStringLiteral("dac17f958d2ee523a2206206994597c13d831ec7");
        eth.function = TSInfo::ETHC_Approve;
        Row btc = MakeRow(TSInfo::WT_bitCoin, QStringLiteral("E5"));
        btc.fee = 0;
        btc.feePrice = 7;
        Row ada = MakeRow(TSInfo::WT_cardano, QStringLiteral("F6"));
        ada.chainToWrite().delegation = TSInfo::DT_Delegate;
        ada.chainToWrite().delegatedTo = QStringLiteral("pool1");
        // The checks below go by position: 0 is the speed-up, 1 Crypto.org, 2 Ethereum, 3 plain
        // Bitcoin, 4 Cardano.
        TSTransactionsTestAccess::addRows(m.model, {speedUp, cro, eth, btc, ada});

        QCOMPARE(m.at(0, Qt::DisplayRole).toString(), QStringLiteral("B2"));
        QCOMPARE(m.at(0, Qt::EditRole).toString(), QStringLiteral("B2"));
        QCOMPARE(m.at(0, TSTransactions::IsSpeedupRole).toBool(), true);
        QCOMPARE(m.at(1, TSTransactions::IsSpeedupRole).toBool(), false);
        QCOMPARE(m.at(0, TSTransactions::AllHashesRole).toStringList(),
                 (QStringList{QStringLiteral("A1"), QStringLiteral("B2")}));

        // Crypto.org reports the whole fee as the price; elsewhere it is the
        // product, so a fee of 0 costs nothing.
        QCOMPARE(m.at(1, TSTransactions::TotalFeeRole).value<TSAmount>().value(), uint256_t(5000));
        // 21000 units at a price of 3 make 63000. The Bitcoin row after it has 0 units at a price
        // of 7, so its total is 0.
        QCOMPARE(m.at(2, TSTransactions::TotalFeeRole).value<TSAmount>().value(), uint256_t(63000));
        QCOMPARE(m.at(3, TSTransactions::TotalFeeRole).value<TSAmount>().value(), uint256_t(0));
        QCOMPARE(m.at(2, TSTransactions::FeeRole).value<TSAmount>().value(), uint256_t(21000));
        QCOMPARE(m.at(0, TSTransactions::AmountRole).value<TSAmount>().value(), uint256_t(1234));
        QCOMPARE(m.at(0, TSTransactions::WalletTypeRole).toUInt(), uint(TSInfo::WT_bitCoin));
        QCOMPARE(m.at(0, TSTransactions::StatusRole).toUInt(), uint(TSInfo::TS_Finished));

        // No exchange: an invalid value, not an empty map.
        QVERIFY(!m.at(0, TSTransactions::ExchangeInfoRole).isValid());
        // A Bitcoin row without chain fields has no extra details, and this too reads as an
        // invalid value.
        QVERIFY(!m.at(3, TSTransactions::ExtraInfoRole).isValid());
        const QVariantMap evm = m.at(2, TSTransactions::ExtraInfoRole).toMap();
        QCOMPARE(evm.value(QStringLiteral("contract")).toString(), eth.chain().contract);
        QCOMPARE(evm.value(QStringLiteral("function")).value<TSInfo::EthCallE>(), TSInfo::ETHC_Approve);
        const QVariantMap cardano = m.at(4, TSTransactions::ExtraInfoRole).toMap();
        // QVariantMap keeps its keys sorted, so the expected list must be in alphabetical order.
        // The token address is in the map although this row did not set one.
        QCOMPARE(cardano.keys(), (QStringList{QStringLiteral("delegatedTo"), QStringLiteral("delegation"),
                                              QStringLiteral("tokenAddress")}));
        QCOMPARE(cardano.value(QStringLiteral("delegatedTo")).toString(), QStringLiteral("pool1"));

        // Rows run from 0 to 4, so 5 is the first position past the end; 999 is no role of the
        // model.
        QVERIFY(!m.at(5, TSTransactions::HashRole).isValid());
        QVERIFY(!m.at(0, 999).isValid());
        // Written as numbers on purpose of the check: Qt::UserRole is 256, and a role inserted in
        // the middle of the enum shifts those after it and shows up here, where enum names would
        // shift along unnoticed.
        QCOMPARE(m.model.numRoles(), (QList<int>{257, 258, 262, 263, 264, 267, 268, 276}));
        QCOMPARE(m.model.dateTimeRoles(), QList<int>{269});
        QVERIFY(m.model.boolRoles().isEmpty());
        QCOMPARE(m.model.roleForName(QStringLiteral("tag")), 282);
        QCOMPARE(m.model.roleForName(QStringLiteral("exchangeInfo")), 280);
    }

    // A transfer linked with an exchange record reads that record.
    void exchangeInfoOfALinkedRow()
    {
        Model m(*this);
        TSTransactions::exchangeTransactionS record;
        // Wallet type and hash are the same as in the row made below; these are what the two have
        // in common.
        record.walletType = TSInfo::WT_bitCoin;
        record.hash = QStringLiteral("E1");
        record.status = TSInfo::ETS_Exchanging;
        record.fromType = TSInfo::WT_bitCoin;
        record.toType = TSInfo::WT_ethereum;
        record.exchangeId = QStringLiteral("changer");
        record.amountFrom = TSAmount(100ull);
        TSTransactionsTestAccess::addExchange(m.model, record);
        Row row = MakeRow(TSInfo::WT_bitCoin, QStringLiteral("E1"));
        // Changes the row it is given, from a transfer to an exchange, and returns the roles that
        // changed. The row is not in the model yet, so no signal belongs to this step.
        QCOMPARE(m.model.applyExchangeInfo(row, {}), (QList<int>{TSTransactions::TransactionTypeRole,
                                                                  TSTransactions::ExchangeInfoRole}));
        QCOMPARE(row.type, TSInfo::TT_Exchange);
        TSTransactionsTestAccess::addRows(m.model, {row});
        const QVariantMap info = m.at(0, TSTransactions::ExchangeInfoRole).toMap();
        QCOMPARE(info.value(QStringLiteral("status")).toUInt(), uint(TSInfo::ETS_Exchanging));
        QCOMPARE(info.value(QStringLiteral("exchangeId")).toString(), QStringLiteral("changer"));
        // The ticker is not part of the record; it is worked out from the record's target type
        // through the currency model.
        QCOMPARE(info.value(QStringLiteral("toTicker")).toString(), currencies->customTicker(TSInfo::WT_ethereum));
        QCOMPARE(info.value(QStringLiteral("amountFrom")).value<TSAmount>().value(), uint256_t(100));
    }

    // Only the description and the tag are written; each write keeps a
    // saved record, written once however often the same text is set, and
    // every row of the transaction changes.
    void tagWrites()
    {
        Model m(*this);
        // This row and the next share the hash AA11, like a transfer between two own wallets,
        // which shows as a sent and a received row. BB22 is there to prove that an unrelated row
        // stays untouched.
        Row sent = MakeRow(TSInfo::WT_bitCoin, QStringLiteral("AA11"));
        sent.direction = TSInfo::TD_Sent;
        Row received = sent;
        received.direction = TSInfo::TD_Received;
        received.time = sent.time.addSecs(1);
        const Row other = MakeRow(TSInfo::WT_bitCoin, QStringLiteral("BB22"));
        TSTransactionsTestAccess::addRows(m.model, {sent, received, other});

        // The memo is not writable, and row 3 does not exist as the model holds rows 0 to 2. Both
        // writes must be refused without a trace.
        QVERIFY(!m.model.setData(m.model.index(0, 0), QStringLiteral("m"), TSTransactions::MemoRole));
        QVERIFY(!m.model.setData(m.model.index(3, 0), QStringLiteral("spam"), TSTransactions::TagRole));
        QVERIFY(m.at(0, TSTransactions::MemoRole).toString().isEmpty());

        // Both spies start after the rows were inserted and the refused writes were made, so the
        // counts below belong to the accepted writes alone.
        QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
        QSignalSpy written(settings.get(), &TSSettings::settingChanged);
        // Written through the second row on purpose of the check that the first one, with the same
        // hash, changes along with it.
        QVERIFY(m.model.setData(m.model.index(1, 0), QStringLiteral("spam"), TSTransactions::TagRole));
        QCOMPARE(m.at(0, TSTransactions::TagRole).toString(), QStringLiteral("spam"));
        QCOMPARE(m.at(1, TSTransactions::TagRole).toString(), QStringLiteral("spam"));
        QVERIFY(m.at(2, TSTransactions::TagRole).toString().isEmpty());
        // The two rows are one run: one announcement.
        QCOMPARE(changed.size(), 1);
        // The arguments of dataChanged are the first index, the last index and the roles, so this
        // one signal covers rows 0 and 1 with just the tag role.
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{TSTransactions::TagRole});
        // Two rows changed but one setting was written, because the record is stored under the
        // hash they share.
        QCOMPARE(written.size(), 1);
        QCOMPARE(written.at(0).at(0).toString(), kSavedRoot + QStringLiteral(".AA11"));

        // Setting the same text again, through the other row, still reports success, but it
        // neither writes to the store nor announces a change.
        QVERIFY(m.model.setData(m.model.index(0, 0), QStringLiteral("spam"), TSTransactions::TagRole));
        QCOMPARE(written.size(), 1);
        QCOMPARE(changed.size(), 1);

        QVERIFY(m.model.setData(m.model.index(0, 0), QStringLiteral("rent"), TSTransactions::DescriptionRole));
        QCOMPARE(written.size(), 2);
        // The saved record keeps both and reads back from the store.
        QHash<QString, Saved> read;
        // Fills a map of the test's own from the store, so these checks do not depend on what the
        // model holds in memory. The in-memory record is checked separately at the end.
        m.model.readTransactions(read);
        QVERIFY(read.contains(QStringLiteral("AA11")));
        QCOMPARE(read.value(QStringLiteral("AA11")).tag, QStringLiteral("spam"));
        QCOMPARE(read.value(QStringLiteral("AA11")).description, QStringLiteral("rent"));
        QCOMPARE(read.value(QStringLiteral("AA11")).walletTypeName, nameOf(TSInfo::WT_bitCoin));
        QCOMPARE(TSTransactionsTestAccess::saved(m.model).value(QStringLiteral("AA11")).tag, QStringLiteral("spam"));
    }

    // A write the store could not keep is reported: here the row's wallet
    // type names no currency, so its saved record has no stored form.
    void writeReportsTheStoresResult()
    {
        Model m(*this);
        // The cast makes a wallet type that no currency has, so there is no name for the record's
        // first field.
        TSTransactionsTestAccess::addRows(m.model, {MakeRow(static_cast<TSInfo::WalletTypeE>(0x7E000), "CC33")});
        QSignalSpy written(settings.get(), &TSSettings::settingChanged);
        // False means that the text was not stored, not that the row was left alone: the row shows
        // the new tag all the same, as the last check proves.
        QVERIFY(!m.model.setData(m.model.index(0, 0), QStringLiteral("spam"), TSTransactions::TagRole));
        QVERIFY(!m.model.setData(m.model.index(0, 0), QStringLiteral("note"), TSTransactions::DescriptionRole));
        QCOMPARE(written.size(), 0);
        // The rows show the text for this run.
        QCOMPARE(m.at(0, TSTransactions::TagRole).toString(), QStringLiteral("spam"));
    }

    // Every chain family's record, with every character the stored form must
    // protect in its texts, reads back as written.
    void roundTripPerFamily_data()
    {
        QTest::addColumn<int>("walletType");
        // The Solana id has mixed case and must come back exactly so. The other id is already in
        // upper case, so putting it in upper case on reading does not change it.
        QTest::addColumn<QString>("id");
        // The first entry spells out std::pair so that the bare braces after it can take its type.
        for (const auto& [type, name] : {std::pair{TSInfo::WT_bitCoin, "Bitcoin"}, {TSInfo::WT_eos, "EOS"},
                                         {TSInfo::WT_cardano, "Cardano"}, {TSInfo::WT_polkadot, "Polkadot"},
                                         {TSInfo::WT_solana, "Solana"}, {TSInfo::WT_cryptoOrg, "Crypto.org"},
                                         {TSInfo::WT_ethereum, "Ethereum"}, {TSInfo::WT_ripple, "XRP"}})
            QTest::newRow(name) << int(type)
                                << (type == TSInfo::WT_solana ? QStringLiteral("5VfYiNbQ3kdp")
                                                              : QStringLiteral("ABCDEF0123"));
    }
    void roundTripPerFamily()
    {
        QFETCH(int, walletType);
        QFETCH(QString, id);
        const auto type = static_cast<TSInfo::WalletTypeE>(walletType);
        Model m(*this);
        // The fields of all the families are filled in the same record. Which of them come back
        // depends on the wallet type's name alone, and the switch at the end looks at the ones of
        // that family.
        Saved record;
        record.walletTypeName = nameOf(type);
        record.description = kAwkward;
        record.tag = kAwkwardTag;
        // Ends in a single semicolon, right before the ";;" that closes the field. Stored
        // unprotected, the three semicolons would be split one character too early and the last
        // one would move into the next field.
        record.memo = kAwkward + QStringLiteral(";");
        record.time = QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9));
        record.from = QStringLiteral("from1");
        record.to = QStringLiteral("to2");
        // Thirty digits do not fit in 64 bits, so the amount is given as text and must survive as
        // a 256-bit number.
        record.amount = TSAmount(uint256_t(std::string("123456789012345678901234567890")));
        record.fee = 21000;
        record.feePrice = 30000000000ull;
        record.type = TSInfo::TT_TransferFunction;
        record.status = TSInfo::TS_Rejected;
        // 4294967295 is the largest unsigned 32-bit value; reading the output index as a signed
        // 32-bit number would lose it.
        record.inputs = {{QStringLiteral("AA"), 1, uint256_t(500), QStringLiteral("in1"), 2},
                         {QStringLiteral("BB"), 4294967295u, uint256_t(600), QStringLiteral("in2"), 4}};
        // The stakes and the RAM bytes are signed, so the minus sign has to pass through the
        // stored text.
        record.cpuStake = -5;
        record.netStake = 7;
        record.ramBytesValue = -8192;
        record.ramValue = 99;
        // Delegation kinds are flags and are stored as one combined number, so three at once check
        // that none is lost.
        record.delegation = TSInfo::DT_Register | TSInfo::DT_Delegate | TSInfo::DT_DelegateRep;
        record.registrationFee = 2000000;
        record.registrationAddress = QStringLiteral("stake1kept-in-memory");
        record.delegatedTo = kAwkward;
        record.withdrawAmount = 77;
        record.delegatedRepresentativeType = TSInfo::DRT_ScriptHash;
        record.delegatedRepresentativeId = kAwkwardTag;
        record.tip = TSAmount(10ull);
        record.dotNonce = 12;
        record.dotFunction = TSInfo::DF_BalanceSend;
        record.solType = TSInfo::SF_TransferToken;
        record.refBlockHash = QStringLiteral("9xQeWvG816bUx9EPjHmaT23yvVM2ZWbrrpZb9PusVFin");
        record.cryptoOrgNonce = 42;
        record.nonce = 9;
        record.chainId = 1;
        record.callFunction = TSInfo::ETHC_SafeTransferFrom;
        record.currencyAddress = QStringLiteral("06012c8cf97bead5deae237070f9587f8e7a266d");

        QVERIFY(m.model.writeTransaction(id, record));
        QVERIFY(!stored(id).isEmpty());
        QHash<QString, Saved> read;
        m.model.readTransactions(read);
        // Exactly one record, because init emptied the store before this data row.
        QCOMPARE(read.size(), 1);
        QVERIFY(read.contains(id));
        const Saved back = read.value(id);
        compareSaved(back, record);
        // A failed QCOMPARE inside compareSaved returns from that helper only. This check ends the
        // test as well, so the family checks do not run on a record already known to be wrong.
        QVERIFY(!QTest::currentTestFailed());

        // Bitcoin's wallet type is turned into 0 to reach its branch; the other types are cast as
        // they are. A new data row whose wallet type is not itself a base type value would land in
        // the default branch and needs its own mapping here.
        switch (TSInfo::BaseTypeE(type == TSInfo::WT_bitCoin ? 0 : type)) {
        case TSInfo::BT_bitcoin: QCOMPARE(back.inputs, record.inputs); break;
        case TSInfo::BT_eos:
            QCOMPARE(back.cpuStake, qint64(-5));
            QCOMPARE(back.netStake, qint64(7));
            QCOMPARE(back.ramBytesValue, qint64(-8192));
            QCOMPARE(back.ramValue, qint64(99));
            break;
        case TSInfo::BT_cardano:
            QCOMPARE(back.delegation, record.delegation);
            QCOMPARE(back.registrationFee, record.registrationFee);
            // The record had an address here, and it must not come back, since this field is not
            // written to the store.
            QVERIFY(back.registrationAddress.isEmpty());
            QCOMPARE(back.delegatedTo, kAwkward);
            QCOMPARE(back.withdrawAmount, quint64(77));
            QCOMPARE(back.delegatedRepresentativeType, TSInfo::DRT_ScriptHash);
            QCOMPARE(back.delegatedRepresentativeId, kAwkwardTag);
            break;
        case TSInfo::BT_polkadot:
            QCOMPARE(back.dotNonce, quint64(12));
            QCOMPARE(back.dotFunction, TSInfo::DF_BalanceSend);
            QCOMPARE(back.tip.value(), uint256_t(10));
            break;
        case TSInfo::BT_solana:
            QCOMPARE(back.solType, TSInfo::SF_TransferToken);
            QCOMPARE(back.refBlockHash, record.refBlockHash);
            break;
        case TSInfo::BT_cryptoOrg: QCOMPARE(back.cryptoOrgNonce, quint64(42)); break;
        case TSInfo::BT_ethereum:
            QCOMPARE(back.nonce, quint64(9));
            QCOMPARE(back.chainId, qint64(1));
            QCOMPARE(back.callFunction, TSInfo::ETHC_SafeTransferFrom);
            QCOMPARE(back.currencyAddress, record.currencyAddress);
            break;
        default:
            // XRP keeps no chain fields.
            QVERIFY(back.inputs.isEmpty());
            // The record was written with a nonce of 9, so 0 shows that the field was left out and
            // took its default.
            QCOMPARE(back.nonce, quint64(0));
            break;
        }
    }

    // The tag is what follows the last "~~": a description holding "~~"
    // stays whole, and values written before read as they did.
    void descriptionHoldingTheTagSeparator()
    {
        Model m(*this);
        Saved record;
        record.walletTypeName = nameOf(TSInfo::WT_bitCoin);
        // The trailing tilde touches the separator: joined as plain text the end would be
        // "march~~~ok". Splitting at the last "~~" gives "march~" and "ok", while splitting at the
        // first "~~" in the text would leave just "rent " as the description.
        record.description = QStringLiteral("rent ~~ march~");
        record.tag = QStringLiteral("ok");
        QVERIFY(m.model.writeTransaction(QStringLiteral("D1"), record));
        const QString btc = nameOf(TSInfo::WT_bitCoin);
        // These three go straight into the store, past writeTransaction. They hold a type and a
        // description field and stop there: one with both texts, one without a separator, whose
        // whole text is the description, and one that starts with the separator and so has just a
        // tag.
        settings->writeSetting(kSavedRoot + QStringLiteral(".D2"), btc + QStringLiteral(";;lunch~~spam"));
        settings->writeSetting(kSavedRoot + QStringLiteral(".D3"), btc + QStringLiteral(";;lunch"));
        settings->writeSetting(kSavedRoot + QStringLiteral(".D4"), btc + QStringLiteral(";;~~ok"));

        QHash<QString, Saved> read;
        m.model.readTransactions(read);
        QCOMPARE(read.value(QStringLiteral("D1")).description, QStringLiteral("rent ~~ march~"));
        QCOMPARE(read.value(QStringLiteral("D1")).tag, QStringLiteral("ok"));
        QCOMPARE(read.value(QStringLiteral("D2")).description, QStringLiteral("lunch"));
        QCOMPARE(read.value(QStringLiteral("D2")).tag, QStringLiteral("spam"));
        QCOMPARE(read.value(QStringLiteral("D3")).description, QStringLiteral("lunch"));
        QVERIFY(read.value(QStringLiteral("D3")).tag.isEmpty());
        QVERIFY(read.value(QStringLiteral("D4")).description.isEmpty());
        QCOMPARE(read.value(QStringLiteral("D4")).tag, QStringLiteral("ok"));
    }

    // Short and older values: the type field alone is a pending transfer; a
    // spent output of four parts is dropped; an older numeric wallet type
    // reads as its currency.
    void shortAndOlderValues()
    {
        Model m(*this);
        const QString btc = nameOf(TSInfo::WT_bitCoin);
        settings->writeSetting(kSavedRoot + QStringLiteral(".T1"), btc);
        // The fields in order are type, description and tag, time, sender, receiver, amount, fee,
        // fee price, an empty memo, type and status as "0_1", and the spent outputs, which are
        // joined by "||" with their parts joined by "_".
        settings->writeSetting(kSavedRoot + QStringLiteral(".T2"),
                               btc + QStringLiteral(";;~~;;2026-01-02 03:04:05;;f;;t;;10;;1;;2;;;;0_1;;"
                                                    "AA_1_500_in1_2||BB_2_600_in2||CC_3_700_in3_4"));
        // The 0 stands where the currency's name stands today and must read as Bitcoin.
        settings->writeSetting(kSavedRoot + QStringLiteral(".T3"), QStringLiteral("0;;old~~ok"));

        QHash<QString, Saved> read;
        m.model.readTransactions(read);
        const Saved alone = read.value(QStringLiteral("T1"));
        QCOMPARE(alone.walletTypeName, btc);
        QCOMPARE(alone.type, TSInfo::TT_Transfer);
        QCOMPARE(alone.status, TSInfo::TS_Pending);
        // Fields missing at the end leave empty texts and an invalid time; the record is still
        // read and not dropped.
        QVERIFY(alone.description.isEmpty() && alone.from.isEmpty() && !alone.time.isValid());
        QVERIFY(alone.inputs.isEmpty());

        const Saved inputs = read.value(QStringLiteral("T2"));
        QCOMPARE(inputs.time, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        QCOMPARE(inputs.status, TSInfo::TS_Pending);
        // BB has just four parts, without the address type at the end, and is left out. CC
        // therefore moves up to position 1, and its last part, 4, is the address type.
        QCOMPARE(inputs.inputs.size(), 2);
        QCOMPARE(inputs.inputs.at(0).hash, QStringLiteral("AA"));
        QCOMPARE(inputs.inputs.at(1).hash, QStringLiteral("CC"));
        QCOMPARE(inputs.inputs.at(1).addressType, quint8(4));

        const Saved numeric = read.value(QStringLiteral("T3"));
        QCOMPARE(numeric.walletTypeName, btc);
        QCOMPARE(numeric.description, QStringLiteral("old"));
        QCOMPARE(numeric.tag, QStringLiteral("ok"));
        // Once read it is written in today's form.
        QVERIFY(m.model.writeTransaction(QStringLiteral("T3"), numeric));
        QVERIFY(stored(QStringLiteral("T3")).startsWith(btc + QStringLiteral(";;")));
    }

    // An EVM value without its chain field reads with the defaults and the
    // addresses in lower case without "0x"; a key stored in lower case is
    // held upper-cased for an EVM wallet and as it is for a Solana wallet.
    void evmDefaultsAndKeyCase()
    {
        Model m(*this);
        // The value ends after "0_1", so the EVM chain field is missing altogether. The two
        // addresses carry the prefix as "0x" and as "0X", and both spellings must be removed.
        settings->writeSetting(
            kSavedRoot + QStringLiteral(".abc123"),
            nameOf(TSInfo::WT_ethereum)
                + QStringLiteral(";;;;2026-01-02 03:04:05;;0x5AAEB6053F;;0XfB69160;;5;;1;;2;;;;0_1"));
        // Just the type name, which is enough for a record; what matters here is the mixed case of
        // the key.
        settings->writeSetting(kSavedRoot + QStringLiteral(".solAbc"), nameOf(TSInfo::WT_solana));
        // The nonce unknown: all bits set, read back as such.
        Saved unknownNonce;
        unknownNonce.walletTypeName = nameOf(TSInfo::WT_ethereum);
        // The largest 64-bit value marks an unknown nonce. 0 could not do so, because it is a
        // valid first nonce.
        unknownNonce.nonce = std::numeric_limits<quint64>::max();
        QVERIFY(m.model.writeTransaction(QStringLiteral("EE"), unknownNonce));

        QHash<QString, Saved> read;
        m.model.readTransactions(read);
        QVERIFY(read.contains(QStringLiteral("ABC123")));
        QVERIFY(!read.contains(QStringLiteral("abc123")));
        QVERIFY(read.contains(QStringLiteral("solAbc")));
        const Saved evm = read.value(QStringLiteral("ABC123"));
        // Without the chain field the nonce is the unknown mark and the chain id is the largest
        // signed 64-bit value, so neither can be mistaken for a real 0.
        QCOMPARE(evm.nonce, std::numeric_limits<quint64>::max());
        QCOMPARE(evm.chainId, std::numeric_limits<qint64>::max());
        QCOMPARE(evm.callFunction, TSInfo::ETHC_Transfer);
        QVERIFY(evm.currencyAddress.isEmpty());
        QCOMPARE(evm.from, QStringLiteral("5aaeb6053f"));
        // The address has an odd number of digits and comes back without padding: just the prefix
        // and the case change.
        QCOMPARE(evm.to, QStringLiteral("fb69160"));
        QCOMPARE(read.value(QStringLiteral("EE")).nonce, std::numeric_limits<quint64>::max());
    }

    // Removing saved transactions touches only the ids the model holds.
    void removeSaved()
    {
        Model m(*this);
        Saved record;
        record.walletTypeName = nameOf(TSInfo::WT_bitCoin);
        QVERIFY(m.model.writeTransaction(QStringLiteral("R1"), record));
        QVERIFY(m.model.writeTransaction(QStringLiteral("R2"), record));
        // Reads into the model's own map, because removeSavedTransactions goes by what that map
        // holds.
        m.model.readTransactions(TSTransactionsTestAccess::saved(m.model));
        // Leaves R2 in the store but unknown to the model. The call below names both ids, yet R2
        // must stay stored.
        TSTransactionsTestAccess::saved(m.model).remove(QStringLiteral("R2"));
        m.model.removeSavedTransactions({QStringLiteral("R1"), QStringLiteral("R2")});
        QVERIFY(stored(QStringLiteral("R1")).isEmpty());
        QVERIFY(!stored(QStringLiteral("R2")).isEmpty());
        QVERIFY(TSTransactionsTestAccess::saved(m.model).isEmpty());
    }

    // Speed-up chains: one id is no chain; three ids are stored under the
    // first and read back in order; a chain is found by any of its ids in
    // any case.
    void replacementChains()
    {
        Model m(*this);
        // A chain says which transaction replaced which, so it needs at least two ids. The refusal
        // must also leave nothing in the store.
        QVERIFY(!m.model.writeReplacement({QStringLiteral("A1")}));
        QVERIFY(settings->enumerateKeys(kChainsRoot, false).isEmpty());

        QVERIFY(m.model.writeReplacement({QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("C3")}));
        // The first id is the setting's name and the value holds the rest, "B2;;C3" in escaped
        // form. The reader has to put A1 back in front to get the full chain.
        QCOMPARE(settings->readSetting(kChainsRoot + QStringLiteral(".A1")).toString(),
                 escapeSettingsText(QStringLiteral("B2;;C3")));
        m.model.readReplacements();
        const QList<QStringList> chains = TSTransactionsTestAccess::replacements(m.model);
        QCOMPARE(chains.size(), 1);
        QCOMPARE(chains.first(), (QStringList{QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("C3")}));
        // Looks up the middle id in lower case and gets the whole chain, from its first id on.
        QCOMPARE(m.model.replacementsOf(QStringLiteral("b2")), chains.first());
        // An empty id must not match a chain; a row without a hash would otherwise show as a
        // speed-up.
        QVERIFY(m.model.replacementsOf(QString()).isEmpty());
        QVERIFY(m.model.replacementsOf(QStringLiteral("D4")).isEmpty());

        // A saved row of that chain shows as a speed-up.
        Saved record;
        record.walletTypeName = nameOf(TSInfo::WT_bitCoin);
        record.from = QStringLiteral("own");
        // The last argument lists the own addresses, which make this a sent transaction. The id
        // arrives in lower case and becomes C3, and the row takes over the three hashes of the
        // chain read above.
        const Row row = m.model.transactionFromSaved(record, QStringLiteral("c3"), {QStringLiteral("own")});
        QCOMPARE(row.hash, QStringLiteral("C3"));
        QCOMPARE(row.hashes().size(), 3);

        // The chain is removed by its first id, the one it is stored under.
        QVERIFY(m.model.removeReplacement(QStringLiteral("A1")));
        QVERIFY(settings->readSetting(kChainsRoot + QStringLiteral(".A1")).toString().isEmpty());
    }

    // A saved transaction from one own wallet to another gives its row as
    // sent and, a second later, as received; with the recipient foreign it
    // is one row.
    void savedOwnToOwn()
    {
        Model m(*this);
        Saved record;
        record.walletTypeName = nameOf(TSInfo::WT_bitCoin);
        record.from = QStringLiteral("ownA");
        record.to = QStringLiteral("ownB");
        record.amount = TSAmount(900ull);
        record.time = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
        record.status = TSInfo::TS_Pending;
        record.type = TSInfo::TT_Transfer;
        record.description = QStringLiteral("to savings");
        const QStringList own{QStringLiteral("ownA"), QStringLiteral("ownB")};
        // The sender is in the own list, so the row is a sent one; the receiver is there too and
        // is noted as an own receiver. That note is what tells createAllTransactions to add a
        // second row.
        const Row row = m.model.transactionFromSaved(record, QStringLiteral("ab"), own);
        QCOMPARE(row.walletType, TSInfo::WT_bitCoin);
        QCOMPARE(row.hash, QStringLiteral("AB"));
        QCOMPARE(row.direction, TSInfo::TD_Sent);
        QCOMPARE(row.ownReceivers, QStringList{QStringLiteral("ownB")});
        QCOMPARE(row.description(), QStringLiteral("to savings"));
        // The transaction is pending and was sent from an own wallet. The received row made from
        // it below must not offer the speed-up.
        QVERIFY(row.canSpeedup);
        const QList<Row> rows = m.model.createAllTransactions(row, &record, 0);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(1).direction, TSInfo::TD_Received);
        QCOMPARE(rows.at(1).ownAddress, QStringLiteral("ownB"));
        // Sent at 03:04:05, received at 03:04:06, so the two rows have a fixed order by time.
        QCOMPARE(rows.at(1).time, record.time.addSecs(1));
        QVERIFY(!rows.at(1).canSpeedup);

        // The same record with ownB no longer in the own list: the receiver is foreign and no
        // received row is added.
        const Row toForeign = m.model.transactionFromSaved(record, QStringLiteral("ab"), {QStringLiteral("ownA")});
        QCOMPARE(m.model.createAllTransactions(toForeign, &record, 0).size(), 1);
    }

    // Values stored before the chain fields left the row read into rows that
    // hold them, and the rows give the same values back to be stored.
    void storedChainFieldsRoundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("fields");  // after the wallet type's name
        // The part shared by the data rows: description and tag, time, sender, receiver, amount
        // 900, fee 10, fee price 2 and an empty memo. Each row then adds its type and status, such
        // as "12_1", and what its chain family stores.
        const QString common = QStringLiteral(";;lunch~~ok;;2026-01-02 03:04:05;;from1;;to1;;900;;10;;2;;;;");
        // Delegation to "pool1" (4), a withdrawal of 77 (8) and a vote for a
        // key-hash representative (16 and type 0).
        QTest::newRow("Cardano") << int(TSInfo::WT_cardano)
                                 << common + QStringLiteral("12_1;;28;;0;;pool1;;77;;0;;drep1keyhash");
        // A send that keeps the account alive (1) with a tip of 5.
        QTest::newRow("Polkadot") << int(TSInfo::WT_polkadot) << common + QStringLiteral("1_1;;9;;1;;5");
        // The contract address is the last part of the EVM field, after three numbers joined by
        // underscores.
        QTest::newRow("Ethereum") << int(TSInfo::WT_ethereum)
                                  << common + QStringLiteral("1_1;;7_1_1_dac17f958d2ee523a2206206994597c13d831ec7");
        // Bitcoin stores a spent output in this place, so the row must come out with one input and
        // untouched chain fields.
        QTest::newRow("Bitcoin, no chain fields") << int(TSInfo::WT_bitCoin)
                                                  << common + QStringLiteral("1_1;;AA_1_500_in1_2");
    }

    void storedChainFieldsRoundTrip()
    {
        QFETCH(int, type);
        QFETCH(QString, fields);
        Model m(*this);
        // These values are compared as text at the end, so a new data row has to be spelled
        // exactly as the model writes it, including the date form and the empty fields.
        const QString value = nameOf(static_cast<TSInfo::WalletTypeE>(type)) + fields;
        settings->writeSetting(kSavedRoot + QStringLiteral(".A1"), value);
        QHash<QString, Saved> read;
        m.model.readTransactions(read);
        QVERIFY(read.contains(QStringLiteral("A1")));
        // "from1" is the sender in the shared fields, so the row is built as a sent transaction.
        const Row row = m.model.transactionFromSaved(read.value(QStringLiteral("A1")), QStringLiteral("A1"),
                                                     {QStringLiteral("from1")});
        switch (type) {
        case TSInfo::WT_cardano:
            // The stored 28 is 4 + 8 + 16: delegation, withdrawal and vote together.
            QCOMPARE(row.chain().delegation, int(TSInfo::DT_Delegate | TSInfo::DT_Withdraw | TSInfo::DT_DelegateRep));
            QCOMPARE(row.chain().delegatedTo, QStringLiteral("pool1"));
            QCOMPARE(row.chain().withdrawAmount, quint64(77));
            QCOMPARE(row.chain().delegatedRepresentativeId, QStringLiteral("drep1keyhash"));
            break;
        case TSInfo::WT_polkadot:
            QCOMPARE(row.chain().dotFunction, TSInfo::DF_BalanceSendKeepAlive);
            QCOMPARE(row.chain().tip, TSAmount(5ull));
            break;
        case TSInfo::WT_ethereum:
            QCOMPARE(row.chain().contract, QStringLiteral("dac17f958d2ee523a2206206994597c13d831ec7"));
            break;
        default:
            // Reading chain() of a row without chain fields gives the defaults, the same as for a
            // new row.
            QCOMPARE(row.chain(), Row().chain());
            QCOMPARE(row.inputs.size(), 1);
        }
        // Closes the circle from stored text to record to row and back to text. A field dropped or
        // reordered at one of these steps shows up here, even one that the checks above do not
        // name.
        QCOMPARE(m.model.savedValueText(m.model.savedFromTx(row)), value);
    }

    // A row's chain fields are its own: a copy that writes them leaves the
    // original as it was, and a row whose fields were made but hold the
    // defaults equals a row that never made them.
    void chainFieldsByValue()
    {
        Row plain;
        plain.hash = QStringLiteral("A1");
        Row made = plain;
        // Makes the chain fields without setting one, so the next check compares a row that has
        // them with one that does not.
        made.chainToWrite();
        QVERIFY(made == plain);
        made.chainToWrite().contract = QStringLiteral("c1");
        QVERIFY(!(made == plain));
        Row copy = made;
        // Both rows have the same chain fields after the copy. This write must give the copy its
        // own, or the original would read "c2" as well.
        copy.chainToWrite().contract = QStringLiteral("c2");
        QCOMPARE(made.chain().contract, QStringLiteral("c1"));
        QCOMPARE(copy.chain().contract, QStringLiteral("c2"));
        // The row that did not make its fields can still be read and gives an empty contract.
        QVERIFY(plain.chain().contract.isEmpty());
    }

private:
    // Members are destroyed in reverse order, so the currencies go before the devices, the
    // settings and the library they were built on. Keep that order when adding members, for the
    // case where the setup fails early.
    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    std::unique_ptr<TSCurrencies> currencies;
    // The plug callback scripts the simulated device from the facts and the book held here, so
    // they belong to the test object and not to initTestCase.
    apptest::WalletDevice device;
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSTransactions>(argc, argv);
}

#include "tst_tstransactions.moc"
