// The currency model against the real library with simulated devices: the
// built-in table before any device, the roles, the rows rebuilt at each
// change of the current device with their per-device last-used dates, the
// lookups over the rows, the wallet totals following a small wallet model,
// and the network status of each currency. A model tester watches every
// change.

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <thread>

#include "app/core/ExpandedNames.h"
#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDelegatedReps.h"
#include "app/models/TSDevices.h"
#include "app/models/TSExchangeData.h"
#include "app/models/TSStakePools.h"
#include "app/models/WalletModelInterface.h"
#include "app/models/tests/CurrenciesTestSupport.h"
#include "app/models/tests/LibrarySession.h"
#include "app/models/tests/SimDeviceFacts.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"
#include "shared/tools/TSTools.h"

using apptest::LibraryEnvironment;
using apptest::Plug;
using apptest::Plugged;
using apptest::SimDeviceFacts;
using apptest::Announcements;
using apptest::SmallWallets;
using Types = QList<TSInfo::WalletTypeE>;
using Outcomes = TSCurrencies::NetworkOutcomes;

namespace {

// Milliseconds, so 90 seconds. The QTRY macros poll and go on as soon as their condition holds, so
// the full time passes just when a check is about to fail.
constexpr int kWait = 90000;

// The roles totalFullAmount, totalAvailableAmount, fiatFullAmount and fiatAvailableAmount, in the
// order the model announces them. QList compares element by element, so another order would fail
// the checks.
const QList<int> kTotals = {269, 270, 271, 272};

// The row is looked up anew at each call, so the helper stays right after a rebuild has moved or
// replaced the rows. For a type without a row findCurrency gives -1, which makes an invalid index.
QVariant Value(const TSCurrencies& model, TSInfo::WalletTypeE type, int role)
{
    return model.data(model.index(model.findCurrency(type), 0), role);
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and here that order matters. The
// library session, the settings and the two simulated devices are shared, while each test builds
// its own model on the stack. The table test expects no current device, so it has to stay ahead of
// refreshRowsAndRoles, the first to set one. Favourites and last-used dates written by one test
// are still in the store for the next.
class TestTSCurrencies : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Nothing below works without the session: both smart pointers are empty until this call
        // fills them, and the models take raw pointers from them.
        QVERIFY(apptest::StartSession(lib, settings));
        // Seven wallet types, of which five get a row of their own. Ethereum adds its nine
        // built-in tokens, so a refresh for this device gives 5 + 9 = 14 rows, the number the
        // later tests compare with.
        first = Plug("TS-currencies-A",
                     R"(["BitCoin1","Ethereum","Bnb____1","BnbBsc_1","Cardano1","EthCusto","Ton____1"])");
        // Two types without tokens, hence two rows. Litecoin is on this device alone and Ethereum
        // on the other alone, so finding one of them tells which device the rows were built for.
        second = Plug("TS-currencies-B", R"(["BitCoin1","LiteCoi1"])");
        QVERIFY(first.id != 0 && second.id != 0);
        devices = std::make_unique<TSDevices>(lib.get());
        // The wallet types become known some time after the plug. The tests compare exact row
        // counts, so both lists have to be complete before the first of them starts.
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(first.id).size(), 7, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(second.id).size(), 2, kWait);
    }

    // Runs after each test function. A worker still busy here fails the test that started it, and
    // does not disturb the next one.
    void cleanup() { QVERIFY(apptest::NoWorkerLeft(*lib)); }

    void cleanupTestCase()
    {
        // The device model is handed over together with the library, since it was built on the
        // library's raw pointer and must not be used after the library is gone.
        apptest::StopSession(lib, settings, devices);
    }

    // What the table answers before any device: lookups on the table work,
    // lookups on the rows find nothing.
    void tableBeforeAnyDevice()
    {
        TSCurrencies model(lib.get(), settings.get(), devices.get());
        // In fatal mode the tester aborts the run at the first breach of the item model rules,
        // such as rows changing without the matching begin and end calls. It has to exist before
        // the first change it is to watch.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 1);
        QCOMPARE(model.findCurrency(TSInfo::WT_bitCoin), -1);
        // The argument may be a plain number, as here, or an enum value wrapped in a QVariant, as
        // in the next line.
        QCOMPARE(model.currencyName(0), QStringLiteral("Bitcoin"));
        QCOMPARE(model.currencyShortName(QVariant::fromValue(TSInfo::WT_bsc)), QStringLiteral("BNB"));
        // The multiplier is ten to the number of decimal places: 18 places for Ethereum, and 6 for
        // Ripple, which gives 1000000. A type the table does not know gives 0, so a caller has to
        // test for that before dividing.
        QVERIFY(model.walletMultiplier(TSInfo::WT_ethereum) == TSTools::DecimalPlacesToMultiplier(18));
        QVERIFY(model.walletMultiplier(TSInfo::WT_ripple) == uint256_t(1000000));
        QVERIFY(model.walletMultiplier(static_cast<TSInfo::WalletTypeE>(WT_ton)) == uint256_t(0));
        QVERIFY(model.hasStaking(TSInfo::WT_cardano));
        QVERIFY(!model.hasStaking(TSInfo::WT_ethereum));
        QCOMPARE(model.customTicker(TSInfo::WT_velasNative), QStringLiteral("VLX"));
        QCOMPARE(model.customAddress(TSInfo::WT_bsc), QString(40, QLatin1Char('0')));
        QCOMPARE(model.currencyName(QVariant::fromValue(static_cast<TSInfo::WalletTypeE>(WT_ton))), QString());
        // The value -1 cast to the enum stands for no currency throughout these tests. It has no
        // object here because no fiat model has been attached; fiatReannouncement shows the other
        // case.
        QVERIFY(model.currencyObject(static_cast<TSInfo::WalletTypeE>(-1)) == nullptr);
        QCOMPARE(model.typeFromEthChainId(1), static_cast<TSInfo::WalletTypeE>(-1));
        // Without a row the answer is -1. This differs from the 0 that Bitcoin's row gives in
        // refreshRowsAndRoles, so a caller can tell a missing row from a currency without a chain
        // id.
        QCOMPARE(model.chainId(TSInfo::WT_ethereum), qint64(-1));
        QCOMPARE(model.lastUsedIndex(), -1);
        QCOMPARE(model.transferOutCurrency(TSInfo::WT_bnb), static_cast<TSInfo::WalletTypeE>(-1));
        QCOMPARE(model.currencyFromSetting(QStringLiteral("programSettings.favoriteCurrencies"), {}), -1);
        QCOMPARE(model.selectedType(), static_cast<TSInfo::WalletTypeE>(-1));

        // The built-in tokens: Ethereum's ERC-20 tokens from the first index.
        const QStringList names = {"Salt",     "Polymath",    "0X",      "Cindicator", "CargoX",
                                   "Viberate", "OriginTrail", "OmiseGo", "BlockBank"};
        for (int i = 0; i < names.size(); ++i) {
            // The type of a token is its network's base value plus its index, so the order of the
            // names is part of the check: index 2, the name 0X, is type 0x23000002.
            const auto type = static_cast<TSInfo::WalletTypeE>(0x23000000 + i);
            QCOMPARE(model.currencyName(QVariant::fromValue(type)), names.at(i));
            // Salt, at index 0, has 8 decimal places; the other eight tokens have 18.
            QVERIFY(model.walletMultiplier(type) == TSTools::DecimalPlacesToMultiplier(i == 0 ? 8 : 18));
        }
        // A new token gets the next free index of its network. Ethereum's built-in tokens take 0
        // to 8, so the next is 9; Polygon has a range of its own, from 0x23002000, and starts at
        // its beginning. Asking for a type adds nothing to the table: the family counted below is
        // still ten.
        QCOMPARE(model.createNewTypeOf({TSInfo::WT_ethereum, TSInfo::CCT_Erc20, QString()}),
                 static_cast<TSInfo::WalletTypeE>(0x23000009));
        QCOMPARE(model.createNewTypeOf({TSInfo::WT_polygon, TSInfo::CCT_Erc20, QString()}),
                 static_cast<TSInfo::WalletTypeE>(0x23002000));
        // The storage type's family: the network and its tokens.
        Types ethereum = model.allOfType(TSInfo::WT_ethereum);
        // Sorted so that the check does not depend on the order in which allOfType lists the
        // family. The network's own value is lower than its tokens' values and comes first,
        // followed by the nine tokens, ten in all.
        std::sort(ethereum.begin(), ethereum.end());
        QCOMPARE(ethereum.size(), 10);
        QCOMPARE(ethereum.first(), TSInfo::WT_ethereum);
        QCOMPARE(ethereum.last(), static_cast<TSInfo::WalletTypeE>(0x23000008));
        QCOMPARE(model.allOfType(TSInfo::WT_bitCoin), Types{TSInfo::WT_bitCoin});
    }

    // The mixed-case token addresses carry their EIP-55 checksum, and the
    // lower-case ones are the same addresses: the Keccak-256 digests and
    // checksummed forms come from pycryptodome (tests/data/make_eip55_tokens.py).
    void tokenAddressChecksums()
    {
        TSCurrencies model(lib.get(), settings.get(), devices.get());
        // The path is relative, so the test has to be started from the directory that holds
        // tests/data.
        QFile file(QStringLiteral("tests/data/eip55_tokens.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        // Without trimmed a newline at the end of the file would split into one more, empty entry
        // and break the count of nine.
        const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
        QCOMPARE(lines.size(), 9);
        int mixed = 0;
        for (int i = 0; i < lines.size(); ++i) {
            // Line i belongs to token i. The first field is the address in lower case and the
            // third its checksummed form; the middle one is not used here.
            const QList<QByteArray> fields = lines.at(i).split(' ');
            QCOMPARE(fields.size(), 3);
            const QString address = model.customAddress(static_cast<TSInfo::WalletTypeE>(0x23000000 + i));
            QCOMPARE(address.toLower(), QString::fromLatin1(fields.at(0)));
            // EIP-55 puts the checksum into the letter case of the hex digits. An address wholly
            // in lower case carries none, so for it the comparison above is all there is to check.
            if (address != address.toLower()) {
                QCOMPARE(address, QString::fromLatin1(fields.at(2)));
                ++mixed;
            }
        }
        // The count keeps the check above from passing for nothing: if the table's addresses were
        // all in lower case, no checksum would ever be compared.
        QCOMPARE(mixed, 3);
    }

    // A device change rebuilds the rows: the chain tokens come with their
    // chain, a user-defined network as such and unknown types make no row,
    // and the unknown ones are logged. Every role reads by name, setData
    // writes only newEnabled and favorite, and the lookups find the rows.
    void refreshRowsAndRoles()
    {
        TSCurrencies model(lib.get(), settings.get(), devices.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // This spy, the next one and the connection below have to be in place before the device
        // changes, or they would miss the signals of the rebuild.
        QueuedSpy logs(lib.get(), &TSLib::logIt);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        // Rows are announced before they are counted: a proxy reads the old
        // count in the announcement.
        QList<int> countsAnnounced;
        // The row count is read inside the slot, while the announcement is being made. Reading it
        // after the signal would give 14 and prove nothing.
        connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [&] { countsAnnounced.append(model.rowCount()); });
        lib->setCurrentDevice(first.id);
        QTRY_VERIFY_WITH_TIMEOUT(model.rowCount() > 0, kWait);
        // The whole rebuild is a single insertion, with 0 and 13 as first and last row. Inserting
        // row by row would send views and proxies fourteen rounds of signals.
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        QCOMPARE(inserted.at(0).at(2).toInt(), 13);
        QCOMPARE(countsAnnounced, QList<int>{0});

        Types types;
        for (int row = 0; row < model.rowCount(); ++row)
            types.append(static_cast<TSInfo::WalletTypeE>(model.data(model.index(row, 0), 257).toUInt()));
        // The chains come first, in the order of the device's list, and the tokens after the last
        // chain, by index. Ethereum's tokens thus do not follow Ethereum directly.
        Types expected = {TSInfo::WT_bitCoin, TSInfo::WT_ethereum, TSInfo::WT_bnb, TSInfo::WT_bsc, TSInfo::WT_cardano};
        for (int i = 0; i < 9; ++i)
            expected.append(static_cast<TSInfo::WalletTypeE>(0x23000000 + i));
        QCOMPARE(types, expected);
        QVERIFY(logs.wait());
        // Other log lines may arrive before the warning, so the whole list is searched again at
        // each poll, not just its last entry.
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(logs.calls.begin(), logs.calls.end(), [](const QVariantList& call) {
            return call.at(0).value<TSInfo::DebugLevelE>() == TSInfo::DL_Warning
                   && call.at(1).toString() == QStringLiteral("Unknown currency 160000");
        }), 90000);

        // The role names are exactly the table's, and every role reads by name.
        const QHash<int, QByteArray> roles = model.roleNames();
        // The model's own roles run without a gap from 257, one above Qt::UserRole, to 320, which
        // makes 64.
        QCOMPARE(roles.size(), 64);
        const QList<QByteArray> names = {
            "type", "baseType", "parentType", "parentName", "hasParent", "name", "shortName", "fontTicker",
            "multiplier", "decimalPlaces", "lastUsed", "used", "totalFullAmount", "totalAvailableAmount",
            "fiatFullAmount", "fiatAvailableAmount", "changePercent1h", "changePercent24h", "changePercent7d",
            "changePercent30d", "changePercentBtc24h", "historyDay", "historyWeek", "historyMonth", "historyYear",
            "lastUpdate", "currentValue", "min24h", "max24h", "tradingVol24h", "totalSupply", "circulatingSupply",
            "btcValue", "marketCap", "dilutedValuation", "minFee", "avgFee", "maxFee", "baseFee",
            "minAccountBalance", "accountCreationFee", "minSendAmount", "hasGasLimit", "isEnabled", "newEnabled",
            "isRemoved", "childrenNewEnabled", "customType", "addressTypes", "currencyAddress", "feeType",
            "extraFields", "extraInfo", "networkId", "group", "groupName", "exchangeData", "stakePoolData",
            "delegatedRepData", "uniqueId", "availableCustomTypes", "favorite", "networkStatus", "networkError"};
        // The position in the list fixes the number: "used" is at index 11, so its role is 257 +
        // 11 = 268. A name inserted in the middle would shift every later role, and with them the
        // bare numbers used in these tests.
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(roles.value(257 + i), names.at(i));
            for (int row = 0; row < model.rowCount(); ++row) {
                const QVariant byRole = model.data(model.index(row, 0), 257 + i);
                // A role without a value yet still has to give a valid QVariant of its type, for
                // instance an empty date or a null pointer. An invalid one is kept for unknown
                // roles and bad rows.
                QVERIFY2(byRole.isValid(), names.at(i).constData());
                const QVariant byName = model.dataFromRow(row, QString::fromLatin1(names.at(i)));
                // NaN is not equal to itself, so a price or percentage that is not known would
                // fail a plain comparison although both ways of reading agree.
                if (byRole.typeId() == QMetaType::Double && qIsNaN(byRole.toDouble()))
                    QVERIFY(qIsNaN(byName.toDouble()));
                else
                    QCOMPARE(byName, byRole);
            }
        }
        const QModelIndex bitcoin = model.index(model.findCurrency(TSInfo::WT_bitCoin), 0);
        QCOMPARE(model.data(bitcoin), QVariant(QStringLiteral("Bitcoin")));
        QCOMPARE(model.data(bitcoin, Qt::EditRole), QVariant(QStringLiteral("Bitcoin")));
        // Roles the model does not serve give an invalid QVariant. Tried are the two numbers just
        // outside its range, 256 and 321, one of Qt's own roles and a negative one.
        QVERIFY(!model.data(bitcoin, 1).isValid());
        QVERIFY(!model.data(bitcoin, 256).isValid());
        QVERIFY(!model.data(bitcoin, 321).isValid());
        QVERIFY(!model.data(bitcoin, -1).isValid());
        QVERIFY(!model.data(model.index(model.rowCount(), 0), 262).isValid());

        // Row values prepared by the refresh.
        const QModelIndex token = model.index(model.findCurrency(static_cast<TSInfo::WalletTypeE>(0x23000002)), 0);
        // Role 260 is parentName. A currency without a parent gives an empty string that is still
        // a valid value, as the next line shows for Bitcoin.
        QCOMPARE(model.data(token, 260), QVariant(QStringLiteral("Ethereum")));
        QCOMPARE(model.data(bitcoin, 260), QVariant(QString()));
        QCOMPARE(model.data(token, 300), QVariant(false));
        QCOMPARE(model.data(token, 311), QVariant(quint32(TSInfo::WG_Token)));
        QCOMPARE(model.data(token, 304).value<TSInfo::CustomizableCurrencyTypeE>(), TSInfo::CCT_Erc20);
        // The helper objects depend on the currency: Bitcoin's row has exchange data but a null
        // stake pool pointer, while Cardano's row has both stake pools and delegated
        // representatives.
        QVERIFY(model.data(bitcoin, 313).value<TSExchangeData*>() != nullptr);
        QVERIFY(model.data(bitcoin, 314).value<TSStakePools*>() == nullptr);
        QVERIFY(Value(model, TSInfo::WT_cardano, 314).value<TSStakePools*>() != nullptr);
        QVERIFY(Value(model, TSInfo::WT_cardano, 315).value<TSDelegatedReps*>() != nullptr);
        QVERIFY(model.refreshingStakePools());
        QCOMPARE(model.data(bitcoin, 319).value<TSInfo::NetworkStatusE>(), TSInfo::NS_OK);
        QCOMPARE(model.data(bitcoin, 320), QVariant(QVariantList()));
        // Role 267 is lastUsed; the invalid date means that the currency has not been selected on
        // this device.
        QCOMPARE(model.data(bitcoin, 267), QVariant(QDateTime()));
        const QVariantMap extra = model.data(bitcoin, 309).toMap();
        // An amount that is not known is marked as unset. It is not a zero, which would read as a
        // real deposit of nothing.
        QCOMPARE(extra.value("keyDeposit").value<TSAmount>().state(), TSAmount::BS_Unset);
        QCOMPARE(extra.value("canTransferTo"), QVariant(QVariantList()));

        // Lookups over the rows.
        QCOMPARE(model.findCurrency({TSInfo::WT_bsc, QString(), QString()}), model.findCurrency(TSInfo::WT_bsc));
        QCOMPARE(model.findCurrency({TSInfo::WT_ethereum, QString(), QString()}),
                 model.findCurrency(TSInfo::WT_ethereum));
        // The address matches whatever its letter case. The overloads differ in what they return:
        // findCurrencyIdx gives the row, while findCurrency with a type and an address gives the
        // type, and with a type alone the row.
        QCOMPARE(model.findCurrencyIdx(TSInfo::WT_ethereum, QStringLiteral("E41D2489571D322189246DAFA5EBDE1F4699F498")),
                 token.row());
        QCOMPARE(model.findCurrency(TSInfo::WT_ethereum, QStringLiteral("e41d2489571d322189246dafa5ebde1f4699f498")),
                 static_cast<TSInfo::WalletTypeE>(0x23000002));
        // A token address counts only within its network: the address found on Ethereum is not
        // found on BNB Smart Chain.
        QCOMPARE(model.findCurrencyIdx(TSInfo::WT_bsc, QStringLiteral("e41d2489571d322189246dafa5ebde1f4699f498")),
                 -1);
        // The answer depends on the rows: BNB leads to BNB Smart Chain now that both have one,
        // while the same call gave -1 before any device was set.
        QCOMPARE(model.transferOutCurrency(TSInfo::WT_bnb), TSInfo::WT_bsc);
        QCOMPARE(model.transferOutCurrency(TSInfo::WT_bitCoin), static_cast<TSInfo::WalletTypeE>(-1));
        QCOMPARE(model.typeWithAddress(static_cast<TSInfo::WalletTypeE>(0x23000000)).address,
                 QStringLiteral("4156D3342D5c385a87D264F90653733592000581"));
        // Without a row the type is -1, but the address is not a null string. The type is
        // therefore what tells whether anything was found.
        QCOMPARE(model.typeWithAddress(TSInfo::WT_liteCoin).type, static_cast<TSInfo::WalletTypeE>(-1));
        QVERIFY(!model.typeWithAddress(TSInfo::WT_liteCoin).address.isNull());
        QCOMPARE(model.typeWithoutAddress({TSInfo::WT_ethereum,
                                           QStringLiteral("4156d3342d5c385a87d264f90653733592000581"),
                                           QString()}),
                 static_cast<TSInfo::WalletTypeE>(0x23000000));
        // The parent itself is counted along with its nine tokens.
        QCOMPARE(model.allOfParentType(TSInfo::WT_ethereum).size(), 10);
        // Ethereum's chain id is the library's own answer to the refresh.
        QCOMPARE(model.chainId(TSInfo::WT_ethereum), qint64(1));
        QCOMPARE(model.typeFromEthChainId(1), TSInfo::WT_ethereum);
        QCOMPARE(model.chainId(TSInfo::WT_bitCoin), qint64(0));
        QCOMPARE(model.currencyObject(TSInfo::WT_bsc)->name(), QStringLiteral("BNB Smart Chain"));

        // setData: newEnabled and favorite only.
        Announcements announced(&model);
        // The value is already false, so the call succeeds without an announcement. False is
        // returned for a role that cannot be written or an index without a row, as in the next two
        // checks.
        QVERIFY(model.setData(token, false, 301));
        QVERIFY(announced.seen.isEmpty());
        QVERIFY(!model.setData(token, true, 300));
        QVERIFY(!model.setData(model.index(model.rowCount(), 0), true, 301));
        QVERIFY(model.setData(token, true, 301));
        QCOMPARE(model.data(token, 301), QVariant(true));
        // The token, then its chain, which now has a token staged.
        QCOMPARE(announced.seen.size(), 2);
        QCOMPARE(announced.seen.at(0).roles, QList<int>{301});
        QCOMPARE(announced.seen.at(1).first, model.findCurrency(TSInfo::WT_ethereum));
        QCOMPARE(model.data(model.index(model.findCurrency(TSInfo::WT_ethereum), 0), 303), QVariant(true));
        // Unlike newEnabled, a favourite goes to the settings store at once, which is why the key
        // is read back below without any further step.
        QVERIFY(model.setData(token, true, 318));
        QCOMPARE(model.data(token, 318), QVariant(true));
        QCOMPARE(announced.seen.size(), 3);
        QCOMPARE(announced.seen.at(2).roles, QList<int>{318});
        // The key is made from the network and the token's address, which the store can find
        // again, and the setting's path is put in front of it.
        const QString favourite = expandedNameFromTypeWithAddress(
            {static_cast<TSInfo::WalletTypeE>(0x23000002), QStringLiteral("e41d2489571d322189246dafa5ebde1f4699f498"),
             QString()});
        QVERIFY(!favourite.isEmpty());
        QCOMPARE(settings->readSetting(QStringLiteral("programSettings.favoriteCurrencies.") + favourite),
                 QVariant(true));
        // A refresh starts again from the table, where newEnabled was
        // staged; the favourite comes back from the store.
        model.onRefresh();
        // The rebuild has replaced the rows, so the old QModelIndex must not be used any more and
        // the token is looked up again.
        const QModelIndex again = model.index(model.findCurrency(static_cast<TSInfo::WalletTypeE>(0x23000002)), 0);
        QCOMPARE(model.data(again, 301), QVariant(true));
        QCOMPARE(model.data(again, 318), QVariant(true));
    }

    // Selecting a currency dates it for the current device; another device
    // has its own dates, and switching back finds the first device's again.
    void deviceSwitchAndLastUsed()
    {
        TSCurrencies model(lib.get(), settings.get(), devices.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The first device may still be current from the test before, and setting it again need
        // not be a change. Going to the second device and back makes sure that this model sees two
        // rebuilds.
        lib->setCurrentDevice(second.id);
        QTRY_VERIFY_WITH_TIMEOUT(model.findCurrency(TSInfo::WT_liteCoin) >= 0, kWait);
        lib->setCurrentDevice(first.id);
        QTRY_VERIFY_WITH_TIMEOUT(model.findCurrency(TSInfo::WT_ethereum) >= 0, kWait);
        // Waits for work still under way, so that its late announcements are not counted among
        // those of the selection below.
        QVERIFY(apptest::NoWorkerLeft(*lib));

        QSignalSpy selected(&model, &TSCurrencies::selectedCurrencyChanged);
        Announcements announced(&model);
        model.selectCurrency(TSInfo::WT_ethereum);
        const QDateTime chosen = Value(model, TSInfo::WT_ethereum, 267).toDateTime();
        QVERIFY(chosen.isValid());
        QCOMPARE(model.selectedType(), TSInfo::WT_ethereum);
        QCOMPARE(announced.withRole(267), 1);
        // The index is the row with the newest date. No other row has one on this device so far.
        QCOMPARE(model.lastUsedIndex(), model.findCurrency(TSInfo::WT_ethereum));
        // No row: stored all the same, the selection stays.
        model.selectCurrency(TSInfo::WT_dash);
        QCOMPARE(model.selectedType(), TSInfo::WT_ethereum);
        model.selectCurrency(static_cast<TSInfo::WalletTypeE>(-1));
        QCOMPARE(model.selectedType(), TSInfo::WT_ethereum);
        // The signal follows each call, even the two that leave the selection as it was. A
        // receiver must not take its argument for the selected type.
        QCOMPARE(selected.count(), 3);
        QCOMPARE(selected.at(0).at(0).value<TSInfo::WalletTypeE>(), TSInfo::WT_ethereum);
        QCOMPARE(selected.at(1).at(0).value<TSInfo::WalletTypeE>(), TSInfo::WT_dash);
        QCOMPARE(selected.at(2).at(0).value<TSInfo::WalletTypeE>(), static_cast<TSInfo::WalletTypeE>(-1));

        // The other device: its rows, without the first device's date.
        lib->setCurrentDevice(second.id);
        QTRY_VERIFY_WITH_TIMEOUT(model.findCurrency(TSInfo::WT_liteCoin) >= 0, kWait);
        QCOMPARE(model.rowCount(), 2);
        // The second device has been current before, but nothing was selected on it, so it has no
        // date of its own and the answer is -1.
        QCOMPARE(model.lastUsedIndex(), -1);
        model.selectCurrency(TSInfo::WT_liteCoin);
        QCOMPARE(model.lastUsedIndex(), model.findCurrency(TSInfo::WT_liteCoin));

        // Back: the date whole to the second, the other device's not seen.
        lib->setCurrentDevice(first.id);
        QTRY_VERIFY_WITH_TIMEOUT(model.findCurrency(TSInfo::WT_ethereum) >= 0, kWait);
        QCOMPARE(model.rowCount(), 14);
        const QDateTime stored = Value(model, TSInfo::WT_ethereum, 267).toDateTime();
        // The store keeps whole seconds, so the milliseconds are taken off before comparing: a
        // choice at 12:00:05.678 comes back as 12:00:05.000.
        QCOMPARE(stored, chosen.addMSecs(-chosen.time().msec()));
        QVERIFY(!Value(model, TSInfo::WT_bitCoin, 267).toDateTime().isValid());
        QCOMPARE(model.lastUsedIndex(), model.findCurrency(TSInfo::WT_ethereum));
        // The selection survives the rebuilds.
        QCOMPARE(model.selectedType(), TSInfo::WT_liteCoin);

        // No device: no rows.
        lib->setCurrentDevice(255);
        QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), 0, kWait);
        lib->setCurrentDevice(first.id);
        QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), 14, kWait);
    }

    // Each currency's addresses, `used` flag and totals follow the wallet
    // model's insertions, removals and value changes.
    void walletSignals()
    {
        // Done before the model exists, so that the device change cannot set off a rebuild in the
        // middle of the counting below. The test calls onRefresh itself instead.
        makeCurrent(first.id);
        TSCurrencies model(lib.get(), settings.get(), devices.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        SmallWallets wallets;
        wallets.add(TSInfo::WT_ethereum, QStringLiteral("0xabc"), 40);
        model.setWallets(&wallets);
        model.onRefresh();
        QCOMPARE(model.rowCount(), 14);
        // The wallets that already exist count at the refresh.
        QCOMPARE(Value(model, TSInfo::WT_ethereum, 268), QVariant(true));
        QVERIFY(Value(model, TSInfo::WT_ethereum, 269).value<TSAmount>().value() == uint256_t(40));
        // Addresses are kept in upper case, so "0xabc" is listed as "0XABC".
        QCOMPARE(model.currencyObject(TSInfo::WT_ethereum)->availableWallets(), QStringList{"0XABC"});
        // With the wallet model attached, a settings key names its row.
        const QString ethereumKey = QStringLiteral("programSettings.availableCurrencies.")
                                    + expandedNameFromTypeWithAddress({TSInfo::WT_ethereum, QString(), QString()});
        QCOMPARE(model.currencyFromSetting(ethereumKey, true), model.findCurrency(TSInfo::WT_ethereum));
        QCOMPARE(model.currencyFromSetting(QStringLiteral("programSettings.availableCurrencies.nonsense~"), true), -1);

        const int bitcoin = model.findCurrency(TSInfo::WT_bitCoin);
        Announcements announced(&model);
        // Two wallets whose addresses differ in letter case, and one of a
        // type without a row.
        wallets.add(TSInfo::WT_bitCoin, QStringLiteral("bc1qxy"), 5);
        wallets.add(TSInfo::WT_bitCoin, QStringLiteral("BC1QXY"), 7);
        wallets.add(TSInfo::WT_dash, QStringLiteral("Xdash"), 9);
        // Both spellings fold to one entry, yet the two wallets still count separately in the
        // total: 5 + 7 = 12. The used flag is announced once, at the first wallet, and the totals
        // at each of the two.
        QCOMPARE(model.currencyObject(TSInfo::WT_bitCoin)->availableWallets(), QStringList{"BC1QXY"});
        QCOMPARE(Value(model, TSInfo::WT_bitCoin, 268), QVariant(true));
        QCOMPARE(announced.withRole(268), 1);
        QVERIFY(Value(model, TSInfo::WT_bitCoin, 269).value<TSAmount>().value() == uint256_t(12));
        QCOMPARE(announced.withRole(269), 2);
        QCOMPARE(announced.seen.last().roles, kTotals);
        // The Dash wallet was added last, but the last announcement is still Bitcoin's: a type
        // without a row announces nothing.
        QCOMPARE(announced.seen.last().first, bitcoin);

        struct Change {
            const char* what;
            QList<int> roles;
            bool recomputed;
        };
        // These role numbers are the wallet model's, not those of the currency model. One role
        // that matters is enough among others, as in {266, 258}, and an empty list means in Qt
        // that anything may have changed.
        const QList<Change> changes = {
            {"display name alone", {258}, false},
            {"address alone", {260}, false},
            {"empty list", {}, true},
            {"full amount", {265}, true},
            {"available amount", {266, 258}, true},
            {"hidden", {262}, true},
        };
        for (const Change& change : changes) {
            announced.seen.clear();
            // The small wallet model counts how often it is asked for totals. This shows that a
            // change of no interest causes no recomputing at all, not merely no announcement.
            const int before = wallets.totalCalls;
            // Row 0 is the Ethereum wallet and row 1 the first Bitcoin wallet. Raising it from 5
            // to 20 makes the total 20 + 7 = 27.
            wallets.setFull(1, 20);
            wallets.announce(1, change.roles);
            QVERIFY2((wallets.totalCalls > before) == change.recomputed, change.what);
            QVERIFY2(announced.seen.size() == (change.recomputed ? 1 : 0), change.what);
            if (change.recomputed) {
                QCOMPARE(announced.seen.at(0).roles, kTotals);
                QVERIFY(Value(model, TSInfo::WT_bitCoin, 269).value<TSAmount>().value() == uint256_t(27));
            }
            // Puts the old amount back and announces it, so that each case starts from the total
            // of 12. The announcement this causes is cleared at the top of the next round.
            wallets.setFull(1, 5);
            wallets.announce(1, {265});
        }

        // One of two wallets goes: still used, totals recomputed; the last
        // goes: no longer used.
        announced.seen.clear();
        wallets.removeRow(1);
        QCOMPARE(Value(model, TSInfo::WT_bitCoin, 268), QVariant(true));
        QCOMPARE(announced.withRole(268), 0);
        QCOMPARE(announced.withRole(269), 1);
        QVERIFY(Value(model, TSInfo::WT_bitCoin, 269).value<TSAmount>().value() == uint256_t(7));
        QCOMPARE(model.currencyObject(TSInfo::WT_bitCoin)->availableWallets(), QStringList());
        announced.seen.clear();
        // The rows have moved up: row 1 is now the second Bitcoin wallet, and after this removal
        // it is the Dash wallet.
        wallets.removeRow(1);
        QCOMPARE(Value(model, TSInfo::WT_bitCoin, 268), QVariant(false));
        QCOMPARE(announced.withRole(268), 1);
        QCOMPARE(announced.withRole(269), 1);
        // With the last wallet gone the total is unset, not zero, so an empty balance can be told
        // from having no wallet.
        QCOMPARE(Value(model, TSInfo::WT_bitCoin, 269).value<TSAmount>().state(), TSAmount::BS_Unset);
        // A wallet of a type without a row goes unnoticed.
        announced.seen.clear();
        wallets.removeRow(1);
        QVERIFY(announced.seen.isEmpty());
        QCOMPARE(Value(model, TSInfo::WT_ethereum, 268), QVariant(true));
    }

    // Two addresses compare in the address form of the first, as the
    // library converts them for the current device.
    void addressComparison()
    {
        makeCurrent(first.id);
        TSCurrencies model(lib.get(), settings.get(), devices.get());
        const QString keyHash = QStringLiteral("1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH");
        const QString witness = QStringLiteral("bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4");
        // The two strings are the Base58 and the bech32 form of one key hash. Both orders are
        // tried, since the first argument decides which form the second is converted to.
        QVERIFY(model.compareAddresses(TSInfo::WT_bitCoin, witness, keyHash));
        QVERIFY(model.compareAddresses(TSInfo::WT_bitCoin, keyHash, witness));
        QVERIFY(model.compareAddresses(TSInfo::WT_bitCoin, keyHash, keyHash));
        const QString other = QStringLiteral("1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2");
        QVERIFY(!model.compareAddresses(TSInfo::WT_bitCoin, keyHash, other));
        // Text that cannot be converted counts as different; the caller gets false and no error.
        QVERIFY(!model.compareAddresses(TSInfo::WT_bitCoin, QStringLiteral("not an address"), keyHash));
    }

    // Another fiat choice re-announces every fiat value of every row at once,
    // and each row's own notices follow; the placeholder currency exists once
    // a fiat model is attached.
    void fiatReannouncement()
    {
        makeCurrent(first.id);
        TSCurrencies model(lib.get(), settings.get(), devices.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QVERIFY(model.currencyObject(static_cast<TSInfo::WalletTypeE>(-1)) == nullptr);
        // A null model is enough to create the placeholder. It is an object outside the rows, so
        // the row count below stays 0.
        model.setFiatCurrencies(nullptr);
        const TSCurrencyDetails* placeholder = model.currencyObject(static_cast<TSInfo::WalletTypeE>(-1));
        QVERIFY(placeholder != nullptr);
        QCOMPARE(placeholder->name(), QStringLiteral("Bitcoin"));
        QCOMPARE(model.rowCount(), 0);

        Announcements announced(&model);
        // Called by name through the meta-object. The model lives in this thread, so the slot has
        // run by the time the call returns and the result can be checked at once. With no rows
        // there must be no announcement, as its range would be empty.
        QVERIFY(QMetaObject::invokeMethod(&model, "onFiatChanged", Q_ARG(TSInfo::FiatTypeE, TSInfo::FT_USDollar)));
        QVERIFY(announced.seen.isEmpty());

        model.onRefresh();
        QCOMPARE(model.rowCount(), 14);
        // The two spies watch the last row and the first, so a loop that stops early or starts
        // late would show. They are set up after the refresh, once the rows exist.
        QSignalSpy lastRowPrice(model.currencyObject(static_cast<TSInfo::WalletTypeE>(0x23000008)),
                                &TSCurrencyDetails::currentValueChanged);
        QSignalSpy firstRowHistory(model.currencyObject(TSInfo::WT_bitCoin), &TSCurrencyDetails::historyYearChanged);
        // The refresh's own announcements (stored choices, the chain ids the
        // library answers at once) are not the fiat's.
        announced.seen.clear();
        QVERIFY(QMetaObject::invokeMethod(&model, "onFiatChanged", Q_ARG(TSInfo::FiatTypeE, TSInfo::FT_USDollar)));
        QCOMPARE(announced.seen.size(), 1);
        QCOMPARE(announced.seen.at(0).first, 0);
        QCOMPARE(announced.seen.at(0).last, 13);
        // The fiat totals, the four price histories, the current, lowest and highest price, the
        // trading volume and the two market values. The percentages, 273 to 277, are not among
        // them. The list is compared in order, so 291 before 290 is part of the check.
        QCOMPARE(announced.seen.at(0).roles, (QList<int>{271, 272, 278, 279, 280, 281, 283, 284, 285, 286, 291, 290}));
        QCOMPARE(lastRowPrice.count(), 1);
        QCOMPARE(firstRowHistory.count(), 1);
    }

    // The network status of each currency from the outcomes of its requests,
    // also when they are reported on another thread.
    void networkErrors()
    {
        makeCurrent(first.id);
        TSCurrencies model(lib.get(), settings.get(), devices.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.onRefresh();
        QCOMPARE(model.rowCount(), 14);
        // An outcome is a pair of a status and an error code. The helpers keep the table below
        // readable.
        const auto failed = [](TSInfo::ErrorCodeE code) { return std::make_pair(TSInfo::NS_Failed, code); };
        const auto ok = std::make_pair(TSInfo::NS_OK, TSInfo::EC_NO_ERROR);

        struct Case {
            const char* what;
            Outcomes outcomes;
            TSInfo::NetworkStatusE status;
            QVariantList codes;
            bool announced;
        };
        // One success among failures gives Limited, failures without a success give Failed, and a
        // late request alone gives Limited. No outcomes, or successes alone, give OK. A code is
        // listed once however often it occurs: two failures with 0x9789 leave one entry. The cases
        // share a model and their order counts, since an announcement is due just when the result
        // differs from the one before, even if the outcomes themselves differ.
        const QList<Case> cases = {
            {"some failed", {ok, failed(TSInfo::EC_SERVICE_NOT_AVAILABLE), failed(TSInfo::EC_SERVICE_NOT_AVAILABLE)},
             TSInfo::NS_Limited, {0x9789u}, true},
            {"the same again", {ok, failed(TSInfo::EC_SERVICE_NOT_AVAILABLE)}, TSInfo::NS_Limited, {0x9789u}, false},
            {"all failed", {failed(TSInfo::EC_UNKNOWN), failed(TSInfo::EC_SERVICE_NOT_AVAILABLE)},
             TSInfo::NS_Failed, {0x6F00u, 0x9789u}, true},
            // A delay: the request still waits, late but not failed.
            {"only late", {std::make_pair(TSInfo::NS_Limited, TSInfo::EC_COMMAND_TIMEOUT)}, TSInfo::NS_Limited,
             {0x6401u}, true},
            {"late, then failed", {std::make_pair(TSInfo::NS_Limited, TSInfo::EC_COMMAND_TIMEOUT),
                                   failed(TSInfo::EC_SERVICE_NOT_AVAILABLE)},
             TSInfo::NS_Failed, {0x6401u, 0x9789u}, true},
            {"none", {}, TSInfo::NS_OK, {}, true},
            {"only ok", {ok, ok}, TSInfo::NS_OK, {}, false},
        };
        const int cardano = model.findCurrency(TSInfo::WT_cardano);
        for (const Case& c : cases) {
            // Created anew in each round, so it holds the announcements of this case alone.
            Announcements announced(&model);
            // Litecoin has no row here.
            model.setNetworkErrors(
                {{TSInfo::WT_cardano, c.outcomes}, {TSInfo::WT_liteCoin, {failed(TSInfo::EC_UNKNOWN)}}});
            QVERIFY2(Value(model, TSInfo::WT_cardano, 319).value<TSInfo::NetworkStatusE>() == c.status, c.what);
            QVERIFY2(Value(model, TSInfo::WT_cardano, 320).toList() == c.codes, c.what);
            QVERIFY2(announced.seen.size() == (c.announced ? 1 : 0), c.what);
            if (c.announced) {
                QCOMPARE(announced.seen.at(0).first, cardano);
                QCOMPARE(announced.seen.at(0).roles, (QList<int>{319, 320}));
            }
            // Rows not in the map keep what they had.
            QCOMPARE(Value(model, TSInfo::WT_bitCoin, 319).value<TSInfo::NetworkStatusE>(), TSInfo::NS_OK);
        }

        // From a worker thread: applied on the model's thread.
        Announcements announced(&model);
        std::thread worker([&] {
            model.setNetworkErrors({{TSInfo::WT_bitCoin, {failed(TSInfo::EC_SERVICE_NOT_AVAILABLE)}}});
        });
        // The event loop does not run during the join. The call on the worker therefore has to
        // queue its map and return; waiting for the model's thread there would block both threads
        // for good.
        worker.join();
        // The polling runs the event loop, and that is what delivers the queued map to the model.
        QTRY_COMPARE_WITH_TIMEOUT(Value(model, TSInfo::WT_bitCoin, 319).value<TSInfo::NetworkStatusE>(), TSInfo::NS_Failed, 90000);
        QCOMPARE(announced.seen.size(), 1);
        QCOMPARE(Value(model, TSInfo::WT_bitCoin, 320), QVariant(QVariantList{0x9789u}));

        // A map from a worker still on its way when a later one is handed in
        // on the model's thread: the later one stands.
        std::thread earlier([&] { model.setNetworkErrors({{TSInfo::WT_bitCoin, {failed(TSInfo::EC_UNKNOWN)}}}); });
        // After the join the earlier map is queued but not yet applied, because no events have
        // been processed since. That makes the order the same in every run.
        earlier.join();
        model.setNetworkErrors({{TSInfo::WT_bitCoin, {ok}}});
        QCOMPARE(Value(model, TSInfo::WT_bitCoin, 319).value<TSInfo::NetworkStatusE>(), TSInfo::NS_OK);
        // Delivers the queued call now. The model has to drop the older map, so the status is
        // checked both before and after.
        QCoreApplication::sendPostedEvents(&model, QEvent::MetaCall);
        QCOMPARE(Value(model, TSInfo::WT_bitCoin, 319).value<TSInfo::NetworkStatusE>(), TSInfo::NS_OK);
    }

private:
    // The gateway's notice of the change, and the settings store's reaction
    // to it, are delivered before this returns.
    void makeCurrent(uchar id)
    {
        // Tests that call onRefresh themselves use this ahead of building their model, so that no
        // notice of the device change is left to reach it.
        lib->setCurrentDevice(id);
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }

    // Members are destroyed in reverse order, so the device model goes before the settings and the
    // library it was built on. Keep the library first.
    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    // The two simulated devices. Their ids, set in initTestCase, are what setCurrentDevice takes.
    Plugged first;
    Plugged second;
};

int main(int argc, char** argv)
{
    // The helper takes the place of QTEST_MAIN, which would offer no point at which to give the
    // run its own settings.
    return apptest::RunWithOwnSettings<TestTSCurrencies>(argc, argv);
}
#include "tst_tscurrencies.moc"
