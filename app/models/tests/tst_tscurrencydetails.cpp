// One currency's details object: what a fresh object reads, that every
// setter notifies exactly once and only on a change, the values derived from
// the stored ones (decimal places, group key, identity, percentages, bitcoin
// value, error codes) and the market values built on the price, where an
// unknown supply or volume gives no value.

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <functional>

#include "app/models/TSCurrencyDetails.h"
#include "app/models/TSDelegatedReps.h"
#include "app/models/TSExchangeData.h"
#include "app/models/TSStakePools.h"

// Puts single TSCurrencyDetails objects through their setters and reads the results back through
// getters, static helpers and Qt's property system, counting signals with QSignalSpy. Each test
// builds its own object, without a device or settings, so the tests share no state and may run in
// any order. The setter test is driven by a table of functions and listens to every signal the
// class declares, so it also catches one that fires by mistake. This toString() overload lets
// QCOMPARE print both amounts when they differ.
char* toString(const TSAmount& amount)
{
    // Two amounts with the same number but different states are unequal, so the state is printed
    // too; otherwise a failure could show two identical texts.
    const QByteArray text = QByteArray::fromStdString(amount.value().str(10)) + " state "
                            + QByteArray::number(static_cast<int>(amount.state()));
    // Qt Test takes ownership of the returned text and releases it with delete[], so it must be a
    // fresh copy and not a pointer into the local byte array.
    return qstrdup(text.constData());
}

namespace {

using BS = TSAmount::BalanceState;
using Setter = std::function<void(TSCurrencyDetails&)>;

// 2^64 - 1, the largest unsigned 64-bit value, which stands for "unknown" in supplies, volumes and
// the bitcoin value.
constexpr unsigned long long kAllBits = 18446744073709551615ull;

// Takes text because a C++ integer literal ends at 64 bits, while some of the expected products
// have 40 digits.
uint256_t U(const char* decimal)
{
    return uint256_t(std::string(decimal));
}

} // namespace

// Lets a std::function travel through a column of the test table. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Setter)

class TestCurrencyDetails : public QObject {
    Q_OBJECT

private slots:
    void freshObject();
    // Qt Test pairs the two slots by name: the one ending in _data fills the table, and the other
    // then runs once for each row.
    void settersNotifyOnceOnChange_data();
    void settersNotifyOnceOnChange();
    void percentChangeInMillionths();
    void amountStateCountsAsChange();
    void equalExtraInfoIsNoChange();
    void decimalPlaces_data();
    void decimalPlaces();
    void groupNameOrdersByGroupThenName();
    void uniqueIdIsTheExpandedName();
    void typeDerivedValues();
    void markersReadAsZeroAndNaN();
    void networkErrorsAsUnsignedCodes();
    void marketValuesFromPrice_data();
    void marketValuesFromPrice();
    void unknownSupplyGivesNoMarketValue();
    void fiatValuesUnsetWithoutFiatModel();
    void fiatAnswerAsAmount();
    void lastPointTime();
    void propertiesForQml();
    void childModels();
};

void TestCurrencyDetails::freshObject()
{
    TSCurrencyDetails details(nullptr);
    QCOMPARE(details.type(), TSInfo::WT_err_walletType);
    // The plain number is checked as well as the enumerator, so that renumbering the error type
    // does not pass unnoticed.
    QCOMPARE(static_cast<int>(details.type()), -1);
    QCOMPARE(details.changePercent24h(), 0.0);
    QCOMPARE(details.changePercent1h(), 0.0);
    QCOMPARE(details.changePercentBtc24h(), 0.0);
    // "No value" reads differently here than for the percentages: an unknown bitcoin value is NaN,
    // an unknown change is 0.
    QVERIFY(std::isnan(details.btcValue()));
    // Supplies return their marker unchanged, so a caller has to compare with it before
    // calculating; the fees below simply start at 0.
    QCOMPARE(details.totalSupply(), kAllBits);
    QCOMPARE(details.circulatingSupply(), kAllBits);
    QCOMPARE(details.minFee(), 0ull);
    QCOMPARE(details.minSendAmount(), 0ull);
    QVERIFY(details.isEnabled());
    QVERIFY(details.newEnabled());
    QVERIFY(!details.favorite());
    QVERIFY(!details.isRemoved());
    QCOMPARE(details.group(), TSInfo::WG_Base);
    QCOMPARE(details.customType(), TSInfo::CCT_None);
    QCOMPARE(details.feeType(), TSInfo::FT_Normal);
    QCOMPARE(details.multiplier(), TSAmount(uint256_t(0)));
    // A multiplier of 0 has to give 0 places as a settled amount, since this is what an object
    // without currency information reports.
    QCOMPARE(details.decimalPlaces(), TSAmount(0ull));
    QCOMPARE(details.totalFullAmount(), TSAmount(0ull));
    QCOMPARE(details.totalAvailableAmount(), TSAmount(0ull));
    QVERIFY(!details.lastUpdate().isValid());
    QVERIFY(!details.lastUsed().isValid());
    QCOMPARE(details.networkStatus(), TSInfo::NS_OK);
    QVERIFY(details.networkError().isEmpty());
    QVERIFY(!details.hasCurrencyInfo());
    QVERIFY(!details.used());
    QCOMPARE(details.exchangeData(), nullptr);
    QCOMPARE(details.stakePoolData(), nullptr);
    QCOMPARE(details.delegatedRepData(), nullptr);

    // The record's defaults as the currency table relies on them.
    const TSCurrencyDetails::currencyInfo info;
    QVERIFY(info.isEnabled && info.newEnabled);
    QVERIFY(!info.hasGasLimit && !info.isRemoved && !info.needsMinBalance && !info.supportsStaking);
    QVERIFY(!info.childrenNewEnabled && !info.favorite);
    QCOMPARE(info.multiplier, uint256_t(0));
    QCOMPARE(info.group, TSInfo::WG_Base);
    QVERIFY(info.availableCustomTypes.isEmpty());
}

void TestCurrencyDetails::settersNotifyOnceOnChange_data()
{
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<Setter>("set");
    // What the setter's value feeds, which it announces as well.
    QTest::addColumn<QByteArray>("derived");

    // Each row's value must differ from what a fresh object holds, or the first call would be no
    // change and the expected signal would not come. Signal names are written with their
    // parentheses because they are compared with the full method signature.
    const auto row = [](const char* name, const char* signal, Setter set, const char* derived = "") {
        QTest::newRow(name) << QByteArray(signal) << set << QByteArray(derived);
    };
    using D = TSCurrencyDetails;
    row("type", "typeChanged()", [](D& d) { d.setType(TSInfo::WT_ethereum); });
    // A fixed time is used because the setter runs twice: the current time would differ on the
    // second call and count as a change.
    row("lastUsed", "lastUsedChanged()",
        [](D& d) { d.setLastUsed(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC)); });
    row("used", "usedChanged()", [](D& d) { d.setUsed(true); });
    row("parentName", "parentNameChanged()", [](D& d) { d.setParentName("Ethereum"); });
    // The fiat worth is read from the total, so its signal must follow; the same holds for the
    // available amount in the next row.
    row("totalFull", "totalFullAmountChanged()", [](D& d) { d.setTotalFullAmount(TSAmount(5ull)); },
        "fiatFullAmountChanged()");
    row("totalAvailable", "totalAvailableAmountChanged()", [](D& d) { d.setTotalAvailableAmount(TSAmount(5ull)); },
        "fiatAvailableAmountChanged()");
    row("1h", "changePercent1hChanged()", [](D& d) { d.setMilChangePercent1h(1); });
    row("24h", "changePercent24hChanged()", [](D& d) { d.setMilChangePercent24h(2); });
    row("7d", "changePercent7dChanged()", [](D& d) { d.setMilChangePercent7d(3); });
    row("30d", "changePercent30dChanged()", [](D& d) { d.setMilChangePercent30d(4); });
    row("btc24h", "changePercentBtc24hChanged()", [](D& d) { d.setMilChangePercentBtc24h(5); });
    row("volume", "tradingVol24hChanged()", [](D& d) { d.setMilTradingVol24h(6); });
    // A fresh supply is the all-bits marker and not 0, so even a small number such as 7 is a
    // change.
    row("totalSupply", "totalSupplyChanged()", [](D& d) { d.setTotalSupply(7); });
    row("circulating", "circulatingSupplyChanged()", [](D& d) { d.setCirculatingSupply(8); });
    row("btcValue", "btcValueChanged()", [](D& d) { d.setMilBtcValue(9); });
    row("minFee", "minFeeChanged()", [](D& d) { d.setMinFee(10); });
    row("avgFee", "avgFeeChanged()", [](D& d) { d.setAvgFee(11); });
    row("maxFee", "maxFeeChanged()", [](D& d) { d.setMaxFee(12); });
    row("baseFee", "baseFeeChanged()", [](D& d) { d.setBaseFee(13); });
    row("minAccountBalance", "minAccountBalanceChanged()", [](D& d) { d.setMinAccountBalance(14); });
    row("accountCreationFee", "accountCreationFeeChanged()", [](D& d) { d.setAccountCreationFee(15); });
    row("minSendAmount", "minSendAmountChanged()", [](D& d) { d.setMinSendAmount(16); });
    row("wallets", "availableWalletsChanged()", [](D& d) { d.setAvailableWallets({"a", "b"}); });
    row("addressTypes", "addressTypesChanged()", [](D& d) { d.setAddressTypes({TSInfo::AT_PKH, TSInfo::AT_B32}); });
    row("extraInfo", "extraInfoChanged()", [](D& d) { d.setExtraInfo({{"chainId", 1}}); });
    row("networkStatus", "networkStatusChanged()", [](D& d) { d.setNetworkStatus(TSInfo::NS_Failed); });
    row("networkErrors", "networkErrorChanged()",
        [](D& d) { d.setNetworkErrors({TSInfo::EC_SERVICE_NOT_AVAILABLE}); });
    row("hasCurrencyInfo", "hasCurrencyInfoChanged()", [](D& d) { d.setHasCurrencyInfo(true); });
    row("name", "infoNameChanged()", [](D& d) { d.setInfoName("Bitcoin"); });
    row("shortName", "infoShortNameChanged()", [](D& d) { d.setInfoShortName("BTC"); });
    row("fontTicker", "infoFontTickerChanged()", [](D& d) { d.setInfoFontTicker("btc"); });
    row("currencyAddress", "infoCurrencyAddressChanged()", [](D& d) { d.setInfoCurrencyAddress("0xab"); });
    row("extraFields", "infoExtraFieldsChanged()", [](D& d) { d.setInfoExtraFields("account"); });
    row("networkId", "infoNetworkIdChanged()", [](D& d) { d.setInfoNetworkId("250"); });
    row("multiplier", "infoMultiplierChanged()", [](D& d) { d.setInfoMultiplier(U("100000000")); });
    row("hasGasLimit", "infoHasGasLimitChanged()", [](D& d) { d.setInfoHasGasLimit(true); });
    // Both enabled flags start as true, so false is the changing value here, while the other flags
    // are set to true.
    row("isEnabled", "infoIsEnabledChanged()", [](D& d) { d.setInfoIsEnabled(false); });
    row("newEnabled", "infoNewEnabledChanged()", [](D& d) { d.setInfoNewEnabled(false); });
    row("isRemoved", "infoIsRemovedChanged()", [](D& d) { d.setInfoIsRemoved(true); });
    row("needsMinBalance", "infoNeedsMinBalanceChanged()", [](D& d) { d.setInfoNeedsMinBalance(true); });
    row("supportsStaking", "infoSupportsStakingChanged()", [](D& d) { d.setInfoSupportsStaking(true); });
    row("childrenNewEnabled", "infoChildrenNewEnabledChanged()", [](D& d) { d.setInfoChildrenNewEnabled(true); });
    row("favorite", "infoFavoriteChanged()", [](D& d) { d.setInfoFavorite(true); });
    row("customType", "infoCustomTypeChanged()", [](D& d) { d.setInfoCustomType(TSInfo::CCT_Erc20); });
    row("feeType", "infoFeeTypeChanged()", [](D& d) { d.setInfoFeeType(TSInfo::FT_Fixed); });
    row("group", "infoGroupChanged()", [](D& d) { d.setInfoGroup(TSInfo::WG_unknownGroup); });
    row("availableCustomTypes", "infoAvailableCustomTypesChanged()",
        [](D& d) { d.setInfoAvailableCustomTypes({TSInfo::CCT_Erc20, TSInfo::CCT_Erc721}); });
}

// Each setter emits its own signal once for a new value and nothing when the
// same value comes again; no other signal of the object fires but that of
// the value read from it (a total's fiat worth), and that once as well.
void TestCurrencyDetails::settersNotifyOnceOnChange()
{
    QFETCH(QByteArray, signal);
    QFETCH(Setter, set);
    QFETCH(QByteArray, derived);

    TSCurrencyDetails details(nullptr);
    const QMetaObject* meta = details.metaObject();
    QList<QSignalSpy*> spies;
    QSignalSpy* own = nullptr;
    QSignalSpy* follower = nullptr;
    // Starting at methodOffset() leaves out the signals inherited from the base class, such as
    // destroyed().
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        // A spy cannot be copied, so the list holds pointers; they are deleted together at the end
        // of the test.
        auto* spy = new QSignalSpy(&details, method);
        spies.append(spy);
        if (method.methodSignature() == signal)
            own = spy;
        if (method.methodSignature() == derived)
            follower = spy;
    }
    // A misspelt signal in the table fails here with its name, before the null pointer would be
    // used below.
    QVERIFY2(own, signal.constData());
    QVERIFY2(derived.isEmpty() || follower, derived.constData());

    set(details);
    QCOMPARE(own->count(), 1);
    set(details);
    // The same function ran a second time with an equal value, so the count has to stay at 1.
    QCOMPARE(own->count(), 1);
    // Counts cover both calls. The follower must have fired once and all others not at all:
    // setType(), for instance, fires typeChanged alone, although baseType and parentType have
    // change signals of their own.
    for (QSignalSpy* spy : spies) {
        if (spy != own)
            QCOMPARE(spy->count(), spy == follower ? 1 : 0);
    }
    qDeleteAll(spies);
}

void TestCurrencyDetails::percentChangeInMillionths()
{
    TSCurrencyDetails details(nullptr);
    QSignalSpy changed(&details, &TSCurrencyDetails::changePercent24hChanged);
    // The setter takes millionths of a percent and the getter divides by 1,000,000, keeping the
    // sign: -1250000 reads as -1.25.
    details.setMilChangePercent24h(-1250000);
    QCOMPARE(details.changePercent24h(), -1.25);
    QCOMPARE(changed.count(), 1);
    details.setMilChangePercent24h(-1250000);
    QCOMPARE(changed.count(), 1);

    details.setMilChangePercent7d(2500000);
    QCOMPARE(details.changePercent7d(), 2.5);
}

// An amount is its number and its state together, so a change of state alone has to be announced,
// for example when a total moves from unset to settled.
void TestCurrencyDetails::amountStateCountsAsChange()
{
    TSCurrencyDetails details(nullptr);
    QSignalSpy full(&details, &TSCurrencyDetails::totalFullAmountChanged);
    QSignalSpy available(&details, &TSCurrencyDetails::totalAvailableAmountChanged);

    // The fresh totals are a settled 0: an unset 0 is another value.
    details.setTotalFullAmount(TSAmount(uint256_t(0), TSAmount::BS_Unset));
    QCOMPARE(full.count(), 1);
    details.setTotalFullAmount(TSAmount(uint256_t(42), TSAmount::BS_Unset));
    details.setTotalFullAmount(TSAmount(uint256_t(42), TSAmount::BS_Normal));
    // Three changes so far: 0 settled to 0 unset, then to 42 unset, then to 42 settled. The last
    // differs from the one before in its state only.
    QCOMPARE(full.count(), 3);
    QCOMPARE(details.totalFullAmount(), TSAmount(42ull));
    // An amount built from a plain number is in the normal state, so this equals the stored value
    // and nothing is announced.
    details.setTotalFullAmount(TSAmount(42ull));
    QCOMPARE(full.count(), 3);

    // A partial 0 differs from the settled 0 of a fresh object, so the available total announces
    // as well.
    details.setTotalAvailableAmount(TSAmount(uint256_t(0), TSAmount::BS_Partial));
    QCOMPARE(available.count(), 1);
}

void TestCurrencyDetails::equalExtraInfoIsNoChange()
{
    TSCurrencyDetails details(nullptr);
    QSignalSpy changed(&details, &TSCurrencyDetails::extraInfoChanged);
    // One value is text and the other a number, so the comparison has to work across mixed value
    // types.
    details.setExtraInfo({{"chainId", "56"}, {"relayFee", 1000}});
    QCOMPARE(changed.count(), 1);
    // Built afresh, in another order: the same keys and values.
    QVariantMap same;
    same.insert("relayFee", 1000);
    same.insert("chainId", QString("56"));
    details.setExtraInfo(same);
    QCOMPARE(changed.count(), 1);
    // One changed value under an existing key is enough to count as a change.
    same.insert("relayFee", 1001);
    details.setExtraInfo(same);
    QCOMPARE(changed.count(), 2);
    // Clearing a filled map is a change too, which brings the count to 3.
    details.setExtraInfo({});
    QCOMPARE(changed.count(), 3);
}

// The number of places is the exponent of the multiplier as a power of ten: 10^8 gives 8 and 1
// gives 0. Zero is no power of ten and is defined to give 0. The multiplier is passed as text and
// converted to 256 bits in the test.
void TestCurrencyDetails::decimalPlaces_data()
{
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<qulonglong>("places");

    QTest::newRow("ether") << "1000000000000000000" << 18ull;
    QTest::newRow("bitcoin") << "100000000" << 8ull;
    QTest::newRow("XRP") << "1000000" << 6ull;
    QTest::newRow("one") << "1" << 0ull;
    QTest::newRow("zero") << "0" << 0ull;
}

void TestCurrencyDetails::decimalPlaces()
{
    QFETCH(QString, multiplier);
    QFETCH(qulonglong, places);

    TSCurrencyDetails details(nullptr);
    details.setInfoMultiplier(U(multiplier.toLatin1().constData()));
    QCOMPARE(details.decimalPlaces(), TSAmount(static_cast<unsigned long long>(places)));
    // The state is normal in every row, also for the multiplier 0: the places are then a known 0
    // and not a missing value.
    QCOMPARE(details.decimalPlaces().state(), TSAmount::BS_Normal);
    // The multiplier has to come back unchanged, so that working out the places does not consume
    // the stored value.
    QCOMPARE(details.multiplier(), TSAmount(U(multiplier.toLatin1().constData())));
}

// The key is the letter A, one character whose code is the group, and the name. Plain string
// comparison then sorts by group before it looks at the name.
void TestCurrencyDetails::groupNameOrdersByGroupThenName()
{
    TSCurrencyDetails salt(nullptr);
    salt.setInfoGroup(TSInfo::WG_Token);
    salt.setInfoName("Salt");
    const QString expected = QString("A") + QChar(0x0001) + QString("Salt");
    QCOMPARE(salt.groupName(), expected);
    // One letter, one group character and the four of "Salt" make 6. The size check shows that the
    // group takes a single character, which would not be visible in printed text.
    QCOMPARE(salt.groupName().size(), 6);

    TSCurrencyDetails unknown(nullptr);
    unknown.setInfoGroup(TSInfo::WG_unknownGroup);
    unknown.setInfoName("Abc");
    QCOMPARE(unknown.groupName(), QString("A") + QChar(0x00FF) + QString("Abc"));

    // The names are chosen against the order of the groups: "Zcash" in the base group must still
    // come before the token "Salt", and "Aaa" in the custom network group after it.
    TSCurrencyDetails base(nullptr);
    base.setInfoName("Zcash");
    TSCurrencyDetails network(nullptr);
    network.setInfoGroup(TSInfo::WG_CustomNetworkCustom);
    network.setInfoName("Aaa");
    // Group first, then name; the unknown group last.
    QVERIFY(base.groupName() < salt.groupName());
    QVERIFY(salt.groupName() < network.groupName());
    QVERIFY(network.groupName() < unknown.groupName());
}

void TestCurrencyDetails::uniqueIdIsTheExpandedName()
{
    TSCurrencyDetails coin(nullptr);
    coin.setType(TSInfo::WT_bitCoin);
    QCOMPARE(coin.uniqueId(), QStringLiteral("BTC"));

    const QString usdt = QStringLiteral("0xdAC17F958D2ee523a2206206994597C13D831ec7");
    TSCurrencyDetails token(nullptr);
    // The low bits carry the token's index, 5 here. The index does not appear in the identity
    // below, which uses the address, so the same token keeps its identity under another index.
    token.setType(static_cast<TSInfo::WalletTypeE>(static_cast<uint32_t>(TSInfo::WT_ethErc20Custom) | 0x5));
    token.setInfoCurrencyAddress(usdt);
    QCOMPARE(token.uniqueId(), "ETH~ERC20~" + usdt);

    TSCurrencyDetails network(nullptr);
    // A custom network is told apart by its network id and not by its type number: id 2222 gives
    // ETHCUSTOM_2222.
    network.setType(static_cast<TSInfo::WalletTypeE>(0x1023000));
    network.setInfoNetworkId("2222");
    QCOMPARE(network.uniqueId(), QStringLiteral("ETHCUSTOM_2222"));
}

void TestCurrencyDetails::typeDerivedValues()
{
    TSCurrencyDetails token(nullptr);
    // Index 3 in Polygon's range of custom ERC-20 tokens. The parent is the Polygon chain, while
    // the base type is Ethereum's, so the two answers differ for one type.
    token.setType(static_cast<TSInfo::WalletTypeE>(static_cast<uint32_t>(TSInfo::WT_polygonErc20Custom) | 0x3));
    QCOMPARE(token.baseType(), TSInfo::BT_ethereum);
    QCOMPARE(token.parentType(), TSInfo::WT_polygon);
    QVERIFY(token.hasParent());

    TSCurrencyDetails coin(nullptr);
    coin.setType(TSInfo::WT_ripple);
    QCOMPARE(coin.baseType(), TSInfo::BT_ripple);
    // A coin is its own parent type, and hasParent() is false for it. Code that walks upwards must
    // ask hasParent() and not wait for an empty parent.
    QCOMPARE(coin.parentType(), TSInfo::WT_ripple);
    QVERIFY(!coin.hasParent());
}

void TestCurrencyDetails::markersReadAsZeroAndNaN()
{
    TSCurrencyDetails details(nullptr);
    // A real value goes in first, so that the 0.0 read afterwards comes from the marker and not
    // from the object's initial state.
    details.setMilChangePercent1h(1000000);
    // The largest signed 64-bit value marks an unknown change and must read as 0, not as about 9.2
    // trillion percent.
    details.setMilChangePercent1h(9223372036854775807ll);
    QCOMPARE(details.changePercent1h(), 0.0);
    // One below the marker is a real (if absurd) value.
    details.setMilChangePercent30d(9223372036854775806ll);
    QVERIFY(details.changePercent30d() > 9.2e12);
    details.setMilChangePercentBtc24h(-500000);
    QCOMPARE(details.changePercentBtc24h(), -0.5);

    details.setMilBtcValue(1234567);
    QCOMPARE(details.btcValue(), 1.234567);
    // Zero is a real value here and must not be mistaken for unknown; only the all-bits marker
    // further down reads as NaN.
    details.setMilBtcValue(0);
    QCOMPARE(details.btcValue(), 0.0);
    details.setMilBtcValue(kAllBits);
    QVERIFY(std::isnan(details.btcValue()));
}

void TestCurrencyDetails::networkErrorsAsUnsignedCodes()
{
    TSCurrencyDetails details(nullptr);
    // The same code is given twice on purpose: the list keeps its order and its duplicates.
    details.setNetworkErrors({TSInfo::EC_SERVICE_NOT_AVAILABLE, TSInfo::EC_BAD_CURRENCY,
                              TSInfo::EC_SERVICE_NOT_AVAILABLE});
    const QVariantList codes = details.networkError();
    QCOMPARE(codes.size(), 3);
    QCOMPARE(codes.at(0), QVariant(0x9789u));
    QCOMPARE(codes.at(1), QVariant(0x9407u));
    QCOMPARE(codes.at(2), QVariant(0x9789u));
    // The type is checked separately because QVariant compares numbers of different types by
    // value, so the comparisons above would also pass for a signed integer.
    QCOMPARE(codes.at(0).typeId(), QMetaType::UInt);
}

// Capitalisation is price times whole coins. Volume comes in millionths of a coin, so its product
// is divided by 1,000,000 and stays in the unit of the price.
void TestCurrencyDetails::marketValuesFromPrice_data()
{
    QTest::addColumn<TSAmount>("price");
    QTest::addColumn<qulonglong>("coins");
    QTest::addColumn<TSAmount>("capitalisation");
    QTest::addColumn<qulonglong>("milVolume");
    QTest::addColumn<TSAmount>("volume");

    // A price of 2.5 fiat units (in millionths).
    const TSAmount price(2500000ull);
    // 2,500,000 times 19,000,000 coins is 47,500,000,000,000. For the volume, 2,500,000 times
    // 3,000,000 divided by 1,000,000 is 7,500,000.
    QTest::newRow("supply and volume") << price << 19000000ull << TSAmount(U("47500000000000"))
                                       << 3000000ull << TSAmount(7500000ull);
    // The volume is truncated after the division.
    QTest::newRow("truncated volume") << price << 1ull << TSAmount(2500000ull) << 1ull << TSAmount(2ull);
    // A known supply of zero coins is worth a settled 0, unlike an unknown supply, which has no
    // value at all.
    QTest::newRow("no supply") << price << 0ull << TSAmount(0ull) << 0ull << TSAmount(0ull);
    // A big supply times a big price stays exact in 256 bits.
    QTest::newRow("wide product") << TSAmount(U("100000000000000000000")) << 18446744073709551614ull
                                  << TSAmount(U("1844674407370955161400000000000000000000")) << 1000000ull
                                  << TSAmount(U("100000000000000000000"));
}

// In the wide row the price alone exceeds 64 bits, and the number of coins is one below the
// unknown marker, so it is the largest that still counts as real.
void TestCurrencyDetails::marketValuesFromPrice()
{
    QFETCH(TSAmount, price);
    QFETCH(qulonglong, coins);
    QFETCH(TSAmount, capitalisation);
    QFETCH(qulonglong, milVolume);
    QFETCH(TSAmount, volume);

    QCOMPARE(TSCurrencyDetails::valueOfCoins(price, coins), capitalisation);
    // The product has to be formed before the division: for a volume of 1, dividing it by
    // 1,000,000 first would give 0, where the table expects 2.
    QCOMPARE(TSCurrencyDetails::valueOfMilCoins(price, milVolume), volume);
}

// An unknown supply or volume (all bits set) is no number of coins: the
// market values read as no value, never as a product with 2^64 - 1.
void TestCurrencyDetails::unknownSupplyGivesNoMarketValue()
{
    const TSAmount price(2500000ull);
    // A price is known here, so the missing result comes from the supply alone.
    QCOMPARE(TSCurrencyDetails::valueOfCoins(price, kAllBits), TSAmount());
    QCOMPARE(TSCurrencyDetails::valueOfMilCoins(price, kAllBits), TSAmount());
    // The state is checked by name as well, so that the result is known to be unset and not just
    // equal to a default amount.
    QCOMPARE(TSCurrencyDetails::valueOfCoins(price, kAllBits).state(), TSAmount::BS_Unset);

    // The object's properties on top of them: a fresh object knows no supply.
    TSCurrencyDetails details(nullptr);
    // These two read the circulating and the total supply, and the next one the trading volume; a
    // fresh object knows none of them and has no price either.
    QCOMPARE(details.marketCap(), TSAmount());
    QCOMPARE(details.dilutedValuation(), TSAmount());
    QCOMPARE(details.tradingVol24h(), TSAmount());
}

// Until there is a fiat model the fiat values, prices and histories are
// unknown rather than zero.
void TestCurrencyDetails::fiatValuesUnsetWithoutFiatModel()
{
    TSCurrencyDetails details(nullptr);
    // Non-zero totals are set first, so that an unset fiat value cannot be explained by an empty
    // balance.
    details.setTotalFullAmount(TSAmount(100000000ull));
    details.setTotalAvailableAmount(TSAmount(50000000ull));
    // Views can tell these from a real zero by the state, and so avoid showing a holding as
    // worthless before a price is known.
    QCOMPARE(details.fiatFullAmount(), TSAmount());
    QCOMPARE(details.fiatAvailableAmount(), TSAmount());
    QCOMPARE(details.currentValue(), TSAmount());
    QCOMPARE(details.min24h(), TSAmount());
    QCOMPARE(details.max24h(), TSAmount());
    // With no prices there are no points either, so the histories are empty lists and not lists of
    // zeros.
    QVERIFY(details.historyDay().isEmpty());
    QVERIFY(details.historyWeek().isEmpty());
    QVERIFY(details.historyMonth().isEmpty());
    QVERIFY(details.historyYear().isEmpty());
    QVERIFY(!details.lastUpdate().isValid());
}

// The fiat answer arrives as a QVariant, and only one that holds a TSAmount is accepted. Its state
// has to come through as well, so the first check uses a partial amount.
void TestCurrencyDetails::fiatAnswerAsAmount()
{
    const TSAmount partial(uint256_t(1234), TSAmount::BS_Partial);
    QCOMPARE(TSCurrencyDetails::amountFromVariant(QVariant::fromValue(partial)), partial);
    // An answer of 0 stays a settled 0; it must not fall in with the missing answers below.
    QCOMPARE(TSCurrencyDetails::amountFromVariant(QVariant::fromValue(TSAmount(0ull))), TSAmount(0ull));
    // No answer, or one no conversion makes an amount of: no value, not 0.
    QCOMPARE(TSCurrencyDetails::amountFromVariant(QVariant()), TSAmount());
    QCOMPARE(TSCurrencyDetails::amountFromVariant(QVariant(QStringLiteral("12"))), TSAmount());
    // A bare number is refused although it could be read as an amount, because it says nothing
    // about its state.
    QCOMPARE(TSCurrencyDetails::amountFromVariant(QVariant(12ull)), TSAmount());
}

void TestCurrencyDetails::lastPointTime()
{
    // An empty history has no last point to read, so the result is an invalid time and not the
    // start of 1970.
    QVERIFY(!TSCurrencyDetails::lastPointTime({}).isValid());
    // The last point's x, truncated toward zero to whole seconds, in local time.
    const QDateTime last = TSCurrencyDetails::lastPointTime({{1.0, 5.0}, {1700000000.9, 6.0}});
    QCOMPARE(last.timeSpec(), Qt::LocalTime);
    // The fraction .9 is dropped and not rounded up. The earlier point at 1.0 plays no part.
    QCOMPARE(last.toSecsSinceEpoch(), 1700000000);
    // Truncation goes towards zero, so -1.9 becomes -1; rounding down would give -2.
    QCOMPARE(TSCurrencyDetails::lastPointTime({{-1.9, 1.0}}).toSecsSinceEpoch(), -1);
    // Converting a NaN, or a number beyond the integer range such as 1e300, to an integer is
    // undefined in C++, so both must be refused before the conversion.
    QVERIFY(!TSCurrencyDetails::lastPointTime({{std::nan(""), 1.0}}).isValid());
    QVERIFY(!TSCurrencyDetails::lastPointTime({{1e300, 1.0}}).isValid());
}

// QML binds to the properties by name and follows their change signals.
void TestCurrencyDetails::propertiesForQml()
{
    // The order matters: entry i is compared with the i-th property the class declares, so a new
    // property has to be entered here at the same place. Signal names do not always follow the
    // property's name, as delegatedRepData with delegatedRepsChanged shows.
    const QList<QPair<QByteArray, QByteArray>> expected = {
        {"type", "typeChanged"},
        {"baseType", "baseTypeChanged"},
        {"parentType", "parentTypeChanged"},
        {"hasParent", "hasParentChanged"},
        {"decimalPlaces", "decimalPlacesChanged"},
        {"groupName", "groupNameChanged"},
        {"uniqueId", "uniqueIdChanged"},
        {"parentName", "parentNameChanged"},
        {"lastUsed", "lastUsedChanged"},
        {"used", "usedChanged"},
        {"totalFullAmount", "totalFullAmountChanged"},
        {"totalAvailableAmount", "totalAvailableAmountChanged"},
        {"changePercent1h", "changePercent1hChanged"},
        {"changePercent24h", "changePercent24hChanged"},
        {"changePercent7d", "changePercent7dChanged"},
        {"changePercent30d", "changePercent30dChanged"},
        {"changePercentBtc24h", "changePercentBtc24hChanged"},
        {"tradingVol24h", "tradingVol24hChanged"},
        {"totalSupply", "totalSupplyChanged"},
        {"circulatingSupply", "circulatingSupplyChanged"},
        {"btcValue", "btcValueChanged"},
        {"minFee", "minFeeChanged"},
        {"avgFee", "avgFeeChanged"},
        {"maxFee", "maxFeeChanged"},
        {"baseFee", "baseFeeChanged"},
        {"minAccountBalance", "minAccountBalanceChanged"},
        {"accountCreationFee", "accountCreationFeeChanged"},
        {"minSendAmount", "minSendAmountChanged"},
        {"availableWallets", "availableWalletsChanged"},
        {"addressTypes", "addressTypesChanged"},
        {"extraInfo", "extraInfoChanged"},
        {"networkStatus", "networkStatusChanged"},
        {"networkError", "networkErrorChanged"},
        {"hasCurrencyInfo", "hasCurrencyInfoChanged"},
        {"exchangeData", "exchangeDataChanged"},
        {"stakePoolData", "stakePoolDataChanged"},
        {"delegatedRepData", "delegatedRepsChanged"},
        {"fiatFullAmount", "fiatFullAmountChanged"},
        {"fiatAvailableAmount", "fiatAvailableAmountChanged"},
        {"historyDay", "historyDayChanged"},
        {"historyWeek", "historyWeekChanged"},
        {"historyMonth", "historyMonthChanged"},
        {"historyYear", "historyYearChanged"},
        {"lastUpdate", "lastUpdateChanged"},
        {"currentValue", "currentValueChanged"},
        {"min24h", "min24hChanged"},
        {"max24h", "max24hChanged"},
        {"marketCap", "marketCapChanged"},
        {"dilutedValuation", "dilutedValuationChanged"},
        {"name", "infoNameChanged"},
        {"shortName", "infoShortNameChanged"},
        {"fontTicker", "infoFontTickerChanged"},
        {"currencyAddress", "infoCurrencyAddressChanged"},
        {"multiplier", "infoMultiplierChanged"},
        {"hasGasLimit", "infoHasGasLimitChanged"},
        {"isEnabled", "infoIsEnabledChanged"},
        {"newEnabled", "infoNewEnabledChanged"},
        {"isRemoved", "infoIsRemovedChanged"},
        {"customType", "infoCustomTypeChanged"},
        {"feeType", "infoFeeTypeChanged"},
        {"needsMinBalance", "infoNeedsMinBalanceChanged"},
        {"supportsStaking", "infoSupportsStakingChanged"},
        {"extraFields", "infoExtraFieldsChanged"},
        {"group", "infoGroupChanged"},
        {"availableCustomTypes", "infoAvailableCustomTypesChanged"},
        {"childrenNewEnabled", "infoChildrenNewEnabledChanged"},
        {"networkId", "infoNetworkIdChanged"},
        {"favorite", "infoFavoriteChanged"},
    };
    const QMetaObject& meta = TSCurrencyDetails::staticMetaObject;
    // propertyOffset() leaves out inherited properties such as objectName. Comparing the counts
    // makes a property missing from the list fail, which the loop alone would not notice at the
    // end.
    QCOMPARE(meta.propertyCount() - meta.propertyOffset(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QMetaProperty property = meta.property(meta.propertyOffset() + i);
        QCOMPARE(QByteArray(property.name()), expected.at(i).first);
        // QML may only read these; values change through the C++ setters, which compare and
        // announce.
        QVERIFY(!property.isWritable());
        QCOMPARE(property.notifySignal().name(), expected.at(i).second);
    }

    TSCurrencyDetails details(nullptr);
    details.setMilChangePercent24h(2500000);
    details.setInfoName("Bitcoin");
    // Reading by name goes through the meta-object, as a QML binding does. An unknown name would
    // give an invalid variant, which converts to 0 or an empty text and fails these comparisons.
    QCOMPARE(details.property("changePercent24h").toDouble(), 2.5);
    QCOMPARE(details.property("name").toString(), QStringLiteral("Bitcoin"));
    // The unknown marker has to survive the trip through QVariant with all 64 bits, so it is read
    // back as an unsigned number.
    QCOMPARE(details.property("totalSupply").toULongLong(), kAllBits);
}

void TestCurrencyDetails::childModels()
{
    TSCurrencyDetails details(nullptr);
    // The details object is the parent of all three models, so it deletes them at the end; the
    // setters only store the pointers.
    auto* offers = new TSExchangeData(QStringLiteral("ADA"), &details);
    auto* pools = new TSStakePools(TSInfo::WT_cardano, &details);
    auto* reps = new TSDelegatedReps(TSInfo::WT_cardano, &details);
    QSignalSpy offersChanged(&details, &TSCurrencyDetails::exchangeDataChanged);
    QSignalSpy poolsChanged(&details, &TSCurrencyDetails::stakePoolDataChanged);
    QSignalSpy repsChanged(&details, &TSCurrencyDetails::delegatedRepsChanged);
    details.setExchangeData(offers);
    details.setStakePoolData(pools);
    details.setDelegatedReps(reps);
    // Setting the same model again is no change, so the count below stays at 1.
    details.setDelegatedReps(reps);
    QCOMPARE(offersChanged.count(), 1);
    QCOMPARE(poolsChanged.count(), 1);
    QCOMPARE(repsChanged.count(), 1);
    QCOMPARE(details.property("exchangeData").value<TSExchangeData*>(), offers);
    QCOMPARE(details.property("stakePoolData").value<TSStakePools*>(), pools);
    QCOMPARE(details.property("delegatedRepData").value<TSDelegatedReps*>(), reps);

    // Replacing a model leaves the old one alone: it goes with its parent.
    QPointer<TSExchangeData> old(offers);
    details.setExchangeData(nullptr);
    QCOMPARE(offersChanged.count(), 2);
    // An object released with deleteLater() lives until its event is handled. Handling those
    // events now makes sure that the check below would notice a delayed deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old.isNull());
}

// Supplies a main() with a QCoreApplication and no GUI, which is enough because nothing here
// draws.
QTEST_GUILESS_MAIN(TestCurrencyDetails)
#include "tst_tscurrencydetails.moc"
