// The exchange offer model: how offers merge by target, exchange id and offer
// type; which fields an update may change; removal of a target's offers and
// of buy offers in a fiat currency no longer selected; the buy and exchange
// flags; the roles; and reading rows from inside the model's own
// notifications, which go out while its plain mutex is held. Every model in
// these tests is watched by Qt's model tester.

#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include "app/models/TSExchangeData.h"
#include "app/models/tests/WatchedModel.h"

namespace {

using Offer = TSExchangeData::exchangeDetailsS;
using Target = TSInfo::walletTypeWithAddressS;

// Puts the fiat code in the low bits of a fixed base, so a fiat currency can stand as an offer's
// target type. The euro (0) gives 0x1FE0000, the New Zealand dollar (17) gives 0x1FE0011.
// fiatTypeRole() checks the way back.
TSInfo::WalletTypeE fiatType(TSInfo::FiatTypeE fiat)
{
    return static_cast<TSInfo::WalletTypeE>(0x1FE0000u | static_cast<uint32_t>(fiat));
}

const Target kEther{TSInfo::WT_ethereum, {}, {}};
// The one target here with an address. Type and address together identify a target, so this
// constant also serves the letter-case check in offersMergeByTargetIdAndType().
const Target kUsdt{TSInfo::WT_ethErc20Custom, QStringLiteral("0xdAC17F958D2ee523a2206206994597C13D831ec7"), {}};
const Target kEuro{fiatType(TSInfo::FT_Euro), {}, {}};
const Target kDollar{fiatType(TSInfo::FT_USDollar), {}, {}};

// Two calls with the same arguments give equal offers, which is how the tests deliver something
// again "unchanged". The amounts 10 and 1000 are fixed and the service name follows from the id,
// so a test that wants one field to differ sets that field on the returned copy.
Offer sell(const Target& to, const QString& id, unsigned long long value,
           TSInfo::ExchangeOfferTypeE type = TSInfo::EOT_Floating)
{
    Offer offer;
    offer.to = to;
    offer.toName = QStringLiteral("Ethereum");
    offer.value = TSAmount(value);
    offer.minAmount = TSAmount(10ull);
    offer.maxAmount = TSAmount(1000ull);
    offer.exchangeId = id;
    offer.exchangeName = QStringLiteral("service ") + id;
    offer.offerType = type;
    offer.direction = TSInfo::ED_Sell;
    offer.exchangeSigType = TSInfo::EST_changeNow;
    return offer;
}

// Starts from sell() and overrides the direction, so the offer type stays floating. The fiat being
// bought (`fiat`) and the fiat its value is expressed in (`valueFiat`) are separate arguments
// because removeObsoleteFiats() needs them to differ.
Offer buy(const Target& fiat, TSInfo::FiatTypeE valueFiat, const QString& id, unsigned long long value)
{
    Offer offer = sell(fiat, id, value);
    offer.toName = QStringLiteral("EUR");
    offer.direction = TSInfo::ED_Buy;
    offer.valueFiatType = valueFiat;
    return offer;
}

// Each test builds its own instance, so rows, flags and the refresh count start from nothing every
// time.
struct Watched : apptest::WatchedModel<TSExchangeData> {
    Watched() : WatchedModel(new TSExchangeData(QStringLiteral("BTC"), nullptr)) {}
};

} // namespace

// addColumn<QList<Offer>> in flags_data() refuses at compile time a type without a metatype, and
// Qt derives the list's from its element's. The macro specialises a Qt template, so it has to stay
// outside the anonymous namespace.
Q_DECLARE_METATYPE(TSExchangeData::exchangeDetailsS)

class TestExchangeData : public QObject {
    Q_OBJECT

private slots:
    void freshModel();
    void rolesAndNumericRoles();
    void offersMergeByTargetIdAndType();
    void emptyIdUpdatesFirstOfTarget();
    void keyFieldsStayAsFirstReceived();
    // Qt Test pairs this with flags() through the _data suffix and runs flags() once per row added
    // here. Renaming one without the other breaks the pairing.
    void flags_data();
    void flags();
    void fiatTypeRole();
    void invalidReads();
    void removeTarget();
    void removeObsoleteFiats();
    void refreshingCountsRequests();
    void errorSignalsOnChange();
    void readsInsideNotifications();
};

void TestExchangeData::freshModel()
{
    Watched w;
    QVERIFY(w.model->isEmpty());
    QVERIFY(!w.model->canBuy());
    QVERIFY(!w.model->canExchange());
    QVERIFY(!w.model->refreshing());
    QVERIFY(!w.model->errorFetching());
    QCOMPARE(w.model->rowCount(), 0);
    // The model has no parent, and a QML engine may garbage-collect a parentless object that is
    // under JavaScript ownership.
    QCOMPARE(QQmlEngine::objectOwnership(w.model.get()), QQmlEngine::CppOwnership);
    QCOMPARE(QString(TSExchangeData::kUncreatableReason), QStringLiteral("Created from currency"));
}

void TestExchangeData::rolesAndNumericRoles()
{
    Watched w;
    // Custom roles start just above Qt::UserRole (256). The numbers are written out, so inserting
    // or reordering a role in the model fails here.
    const QHash<int, QByteArray> expected = {
        {257, "toType"},     {258, "toName"},       {259, "value"},     {260, "minAmount"},
        {261, "maxAmount"},  {262, "exchangeId"},   {263, "exchangeName"}, {264, "offerType"},
        {265, "direction"},  {266, "exchangeSigType"}, {267, "fiatType"},
    };
    QCOMPARE(w.model->roleNames(), expected);
    QCOMPARE(w.model->numRoles(), (QList<int>{257, 259, 260, 262, 264, 265, 266}));
    QVERIFY(w.model->boolRoles().isEmpty());
    QVERIFY(w.model->dateTimeRoles().isEmpty());

    w.model->AddDetails({sell(kUsdt, "changenw", 5)});
    QCOMPARE(w.at(0, 257), QVariant(static_cast<uint>(0x23000000u)));
    QCOMPARE(w.at(0, 258), QVariant(QStringLiteral("Ethereum")));
    QCOMPARE(w.at(0, 259).value<TSAmount>(), TSAmount(5ull));
    QCOMPARE(w.at(0, 260).value<TSAmount>(), TSAmount(10ull));
    QCOMPARE(w.at(0, 261).value<TSAmount>(), TSAmount(1000ull));
    QCOMPARE(w.at(0, 262), QVariant(QStringLiteral("changenw")));
    QCOMPARE(w.at(0, 263), QVariant(QStringLiteral("service changenw")));
    QCOMPARE(w.at(0, 264), QVariant(0u));
    QCOMPARE(w.at(0, 265), QVariant(1u));
    QCOMPARE(w.at(0, 266), QVariant(1u));
    // Comparing QVariants converts between number types, so the check of role 264 above would also
    // pass for a signed 0. This line pins the unsigned type.
    QCOMPARE(w.at(0, 264).typeId(), QMetaType::UInt);
    QCOMPARE(w.model->dataFromRow(0, QStringLiteral("exchangeId")), QVariant(QStringLiteral("changenw")));
}

void TestExchangeData::offersMergeByTargetIdAndType()
{
    Watched w;
    // Both spies exist before the first batch, so their counts below run over the whole test: one
    // insertion per batch with new offers, one dataChanged per row that really changed.
    QSignalSpy changed(w.model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(w.model.get(), &QAbstractItemModel::rowsInserted);

    w.model->AddDetails({sell(kEther, "changelly", 100), sell(kEther, "changenw", 90)});
    QCOMPARE(w.model->rowCount(), 2);
    // Two new offers in one call arrive as a single insertion covering rows 0 to 1, not as two.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    QCOMPARE(inserted.at(0).at(2).toInt(), 1);

    // The same offer with another value: updated in place, value role only.
    w.model->AddDetails({sell(kEther, "changenw", 95)});
    QCOMPARE(w.model->rowCount(), 2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 1);
    QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{259});
    QCOMPARE(w.at(1, 259).value<TSAmount>(), TSAmount(95ull));

    // Delivered again unchanged: nothing.
    w.model->AddDetails({sell(kEther, "changenw", 95)});
    QCOMPARE(changed.count(), 1);

    // A fixed offer of the same service is another row; so is another target,
    // while the address of a known target matches in any letter case.
    Target usdtLower = kUsdt;
    usdtLower.address = usdtLower.address.toLower();
    w.model->AddDetails({sell(kEther, "changenw", 80, TSInfo::EOT_Fixed), sell(kUsdt, "changenw", 1)});
    QCOMPARE(w.model->rowCount(), 4);
    // The two new keys are again appended together, as rows 2 and 3. The existing rows keep their
    // positions.
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(inserted.at(1).at(1).toInt(), 2);
    QCOMPARE(inserted.at(1).at(2).toInt(), 3);
    // Same type, id and offer type as row 3, with the address in lower case, so this must land on
    // that row and not add a fifth.
    Offer update = sell(usdtLower, "changenw", 2);
    update.toName = QStringLiteral("Tether");
    update.minAmount = TSAmount(11ull);
    // The number is still 1000 and just the amount's state differs. Role 261 is nevertheless
    // expected in the list below, so two amounts with equal numbers but different states count as
    // different.
    update.maxAmount = TSAmount(uint256_t(1000), TSAmount::BS_Partial);
    update.direction = TSInfo::ED_Buy;
    update.exchangeSigType = TSInfo::EST_changelly;
    w.model->AddDetails({update});
    QCOMPARE(w.model->rowCount(), 4);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).value<QModelIndex>().row(), 3);
    // Six changed fields give one dataChanged with their roles in ascending order. The id, the
    // service name and the offer type are absent because they did not change.
    QCOMPARE(changed.at(1).at(2).value<QList<int>>(), (QList<int>{258, 259, 260, 261, 265, 266}));
}

void TestExchangeData::emptyIdUpdatesFirstOfTarget()
{
    Watched w;
    w.model->AddDetails({sell(kUsdt, "changenw", 1), sell(kEther, "changelly", 100),
                         sell(kEther, "changenw", 90, TSInfo::EOT_Fixed)});
    QSignalSpy changed(w.model.get(), &QAbstractItemModel::dataChanged);
    // With an empty id the offer type plays no part in the match either: EOT_Invalid fits neither
    // of the Ethereum rows, yet the first of them, row 1, takes the value 70. Its own id stays,
    // and row 2 keeps its 90.
    w.model->AddDetails({sell(kEther, QString(), 70, TSInfo::EOT_Invalid)});
    QCOMPARE(w.model->rowCount(), 3);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 1);
    QCOMPARE(w.at(1, 259).value<TSAmount>(), TSAmount(70ull));
    QCOMPARE(w.at(1, 262), QVariant(QStringLiteral("changelly")));
    QCOMPARE(w.at(2, 259).value<TSAmount>(), TSAmount(90ull));

    // Asks for a fixed offer but gets row 1, a floating one, because an empty id matches on the
    // target alone.
    QCOMPARE(w.model->findDetails(kEther, QString(), TSInfo::EOT_Fixed), 1);
    QCOMPARE(w.model->findDetails(kEther, "changenw", TSInfo::EOT_Fixed), 2);
    // Once an id is given the offer type must match too. This service has a fixed Ethereum offer
    // and no floating one, hence -1.
    QCOMPARE(w.model->findDetails(kEther, "changenw", TSInfo::EOT_Floating), -1);
    QCOMPARE(w.model->findDetails(kDollar, QString(), TSInfo::EOT_Fixed), -1);
}

void TestExchangeData::keyFieldsStayAsFirstReceived()
{
    Watched w;
    w.model->AddDetails({buy(kEuro, TSInfo::FT_Euro, "changelly", 100)});
    QSignalSpy changed(w.model.get(), &QAbstractItemModel::dataChanged);

    // Only the service's name differs.
    Offer renamed = buy(kEuro, TSInfo::FT_Euro, "changelly", 100);
    renamed.exchangeName = QStringLiteral("another name");
    // No role exposes this field, so what the test sees of it is that a different value raises no
    // dataChanged.
    renamed.valueFiatType = TSInfo::FT_USDollar;
    w.model->AddDetails({renamed});
    // Without an id the offer type and id are no part of the key either.
    Offer retyped = buy(kEuro, TSInfo::FT_Euro, QString(), 100);
    // The empty id makes this match the euro row by target. The value is the same 100, so nothing
    // is signalled, and the row must not take over the fixed type or the empty id.
    retyped.offerType = TSInfo::EOT_Fixed;
    w.model->AddDetails({retyped});

    QCOMPARE(changed.count(), 0);
    QCOMPARE(w.model->rowCount(), 1);
    QCOMPARE(w.at(0, 263), QVariant(QStringLiteral("service changelly")));
    QCOMPARE(w.at(0, 264), QVariant(0u));
    QCOMPARE(w.at(0, 262), QVariant(QStringLiteral("changelly")));
}

// A sell offer turns on canExchange even when its target is a fiat type, while a buy offer turns
// on canBuy when it is for fiat. A buy offer towards a coin turns on neither.
void TestExchangeData::flags_data()
{
    QTest::addColumn<QList<Offer>>("offers");
    QTest::addColumn<bool>("canBuy");
    QTest::addColumn<bool>("canExchange");

    QTest::newRow("buy with fiat") << QList<Offer>{buy(kEuro, TSInfo::FT_Euro, "a", 1)} << true << false;
    Offer sellToFiat = sell(kEuro, "a", 1);
    QTest::newRow("sell towards a fiat type") << QList<Offer>{sellToFiat} << false << true;
    Offer buyCrypto = sell(kEther, "a", 1);
    buyCrypto.direction = TSInfo::ED_Buy;
    QTest::newRow("buy towards a coin") << QList<Offer>{buyCrypto} << false << false;
    QTest::newRow("both") << QList<Offer>{sell(kEther, "a", 1), buy(kDollar, TSInfo::FT_USDollar, "b", 1)} << true
                          << true;
}

void TestExchangeData::flags()
{
    QFETCH(QList<Offer>, offers);
    QFETCH(bool, canBuy);
    QFETCH(bool, canExchange);

    Watched w;
    QSignalSpy buySpy(w.model.get(), &TSExchangeData::canBuyChanged);
    QSignalSpy exchangeSpy(w.model.get(), &TSExchangeData::canExchangeChanged);
    QSignalSpy emptySpy(w.model.get(), &TSExchangeData::isEmptyChanged);
    w.model->AddDetails(offers);
    QCOMPARE(w.model->canBuy(), canBuy);
    QCOMPARE(w.model->canExchange(), canExchange);
    QVERIFY(!w.model->isEmpty());
    // A flag that starts false and stays false must not signal, so the expected count follows the
    // expected value.
    QCOMPARE(buySpy.count(), canBuy ? 1 : 0);
    QCOMPARE(exchangeSpy.count(), canExchange ? 1 : 0);
    QCOMPARE(emptySpy.count(), 1);

    // Again: nothing changes, nothing is signalled.
    w.model->AddDetails(offers);
    QCOMPARE(buySpy.count(), canBuy ? 1 : 0);
    QCOMPARE(exchangeSpy.count(), canExchange ? 1 : 0);
    QCOMPARE(emptySpy.count(), 1);

    // In the "both" row this removes two targets in turn. The model is empty after the second, so
    // isEmptyChanged goes out once more, making two in total.
    for (const Offer& offer : offers)
        w.model->RemoveDetails(offer.to);
    QVERIFY(w.model->isEmpty());
    QVERIFY(!w.model->canBuy());
    QVERIFY(!w.model->canExchange());
    QCOMPARE(emptySpy.count(), 2);
}

// The last offer buys New Zealand dollars valued in euros and must read 17, not 0: the role comes
// from the target's type, not from valueFiatType.
void TestExchangeData::fiatTypeRole()
{
    Watched w;
    w.model->AddDetails({sell(kEther, "a", 1), buy(kEuro, TSInfo::FT_Euro, "b", 1),
                         buy(kDollar, TSInfo::FT_USDollar, "c", 1),
                         buy(Target{fiatType(TSInfo::FT_NewZealandDollar), {}, {}}, TSInfo::FT_Euro, "d", 1)});
    // A target that is no fiat currency reads as -1 seen as an unsigned 32-bit number.
    QCOMPARE(w.at(0, 267), QVariant(4294967295u));
    QCOMPARE(w.at(1, 267), QVariant(0u));
    QCOMPARE(w.at(2, 267), QVariant(1u));
    QCOMPARE(w.at(3, 267), QVariant(17u));
    QCOMPARE(w.at(1, 257), QVariant(0x1FE0000u));
}

void TestExchangeData::invalidReads()
{
    Watched w;
    w.model->AddDetails({sell(kEther, "a", 1)});
    QVERIFY(!w.model->data(QModelIndex(), 257).isValid());
    QVERIFY(!w.at(1, 257).isValid());
    QVERIFY(!w.at(0, 0).isValid());
    // 256 and 268 are the neighbours of the valid range 257 to 267.
    QVERIFY(!w.at(0, 256).isValid());
    QVERIFY(!w.at(0, 268).isValid());
    QVERIFY(!w.model->data(w.model->index(0, 0)).isValid());
    // The QML form with the index alone.
    QVariant viaMeta;
    // invokeMethod looks the method up at run time by name and argument types and returns false if
    // none fits. It therefore checks that the one-argument form is invokable, which a plain C++
    // call would not show.
    QVERIFY(QMetaObject::invokeMethod(w.model.get(), "data", Q_RETURN_ARG(QVariant, viaMeta),
                                      Q_ARG(QModelIndex, w.model->index(0, 0))));
    QVERIFY(!viaMeta.isValid());
    QVERIFY(QMetaObject::invokeMethod(w.model.get(), "data", Q_RETURN_ARG(QVariant, viaMeta),
                                      Q_ARG(QModelIndex, w.model->index(0, 0)), Q_ARG(int, 262)));
    QCOMPARE(viaMeta, QVariant(QStringLiteral("a")));
}

void TestExchangeData::removeTarget()
{
    Watched w;
    w.model->AddDetails({sell(kEther, "a", 1), sell(kUsdt, "a", 2), sell(kEther, "b", 3), sell(kEther, "c", 4),
                         buy(kEuro, TSInfo::FT_Euro, "a", 5)});
    QSignalSpy removed(w.model.get(), &QAbstractItemModel::rowsRemoved);
    Target etherAgain = kEther;
    w.model->RemoveDetails(etherAgain);
    QCOMPARE(w.model->rowCount(), 2);
    // One row at a time.
    QCOMPARE(removed.count(), 3);
    for (const QList<QVariant>& args : removed)
        QCOMPARE(args.at(1).toInt(), args.at(2).toInt());
    QCOMPARE(w.at(0, 259).value<TSAmount>(), TSAmount(2ull));
    QCOMPARE(w.at(1, 259).value<TSAmount>(), TSAmount(5ull));
    // Both flags survive because a row for each is left: the euro purchase and the USDT sale.
    QVERIFY(w.model->canBuy());
    QVERIFY(w.model->canExchange());

    // A target without rows is accepted and changes nothing.
    w.model->RemoveDetails(kDollar);
    QCOMPARE(w.model->rowCount(), 2);
}

// What decides is the fiat a buy offer's value is expressed in, not the fiat being bought: the
// dollar purchase is valued in euros, so it stays when the euro is selected and goes when the
// dollar is. Sell offers stay in both cases.
void TestExchangeData::removeObsoleteFiats()
{
    Watched w;
    w.model->AddDetails({sell(kEther, "a", 1), buy(kEuro, TSInfo::FT_Euro, "a", 2),
                         buy(kDollar, TSInfo::FT_Euro, "b", 3), buy(kEuro, TSInfo::FT_Euro, "c", 4),
                         sell(kUsdt, "a", 5)});
    QSignalSpy removed(w.model.get(), &QAbstractItemModel::rowsRemoved);

    // The fiat the buy rows were converted into: nothing goes.
    w.model->RemoveObsoleteFiats(TSInfo::FT_Euro);
    QCOMPARE(w.model->rowCount(), 5);
    QCOMPARE(removed.count(), 0);

    // Another fiat: the three adjacent buy rows go, the exchange rows stay.
    QSignalSpy buySpy(w.model.get(), &TSExchangeData::canBuyChanged);
    w.model->RemoveObsoleteFiats(TSInfo::FT_USDollar);
    QCOMPARE(w.model->rowCount(), 2);
    // Rows 1, 2 and 3 lie side by side, so a loop that stepped past the next row after each
    // removal would leave one behind. canBuyChanged still goes out once for the three.
    QCOMPARE(removed.count(), 3);
    QCOMPARE(w.at(0, 259).value<TSAmount>(), TSAmount(1ull));
    QCOMPARE(w.at(1, 259).value<TSAmount>(), TSAmount(5ull));
    QVERIFY(!w.model->canBuy());
    QCOMPARE(buySpy.count(), 1);
    QVERIFY(w.model->canExchange());
}

// Refreshing is a count, not a switch: true, true, false leaves one request open, so the model
// still refreshes. Signals go out on the way from 0 to 1 and from 1 to 0, so every true needs its
// own false.
void TestExchangeData::refreshingCountsRequests()
{
    Watched w;
    QSignalSpy spy(w.model.get(), &TSExchangeData::refreshingChanged);
    w.model->updateRefreshing(true);
    w.model->updateRefreshing(true);
    QCOMPARE(spy.count(), 1);
    QVERIFY(w.model->refreshing());
    w.model->updateRefreshing(false);
    QCOMPARE(spy.count(), 1);
    QVERIFY(w.model->refreshing());
    w.model->updateRefreshing(false);
    QCOMPARE(spy.count(), 2);
    QVERIFY(!w.model->refreshing());
}

// Unlike refreshing, the error is a plain flag: two calls with true are undone by a single false.
void TestExchangeData::errorSignalsOnChange()
{
    Watched w;
    QSignalSpy spy(w.model.get(), &TSExchangeData::errorFetchingChanged);
    w.model->setError(false);
    QCOMPARE(spy.count(), 0);
    w.model->setError(true);
    w.model->setError(true);
    QCOMPARE(spy.count(), 1);
    QVERIFY(w.model->errorFetching());
    w.model->setError(false);
    QCOMPARE(spy.count(), 2);
}

// A view reads rows from inside the notifications, on the thread that holds
// the model's plain mutex: the read must neither wait nor miss the row.
void TestExchangeData::readsInsideNotifications()
{
    Watched w;
    QStringList seen;
    // Connections within one thread are direct, so this runs inside the model's emit, before
    // AddDetails or RemoveDetails returns.
    const auto read = [&](int row) { seen.append(w.at(row, 262).toString()); };
    connect(w.model.get(), &QAbstractItemModel::rowsInserted, this,
            [&](const QModelIndex&, int first, int last) {
                for (int row = first; row <= last; ++row)
                    read(row);
            });
    connect(w.model.get(), &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex& topLeft, const QModelIndex&, const QList<int>&) { read(topLeft.row()); });
    // Listens before the removal, while the row can still be read. By rowsRemoved its id would be
    // gone.
    connect(w.model.get(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [&](const QModelIndex&, int first, int) { read(first); });
    connect(w.model.get(), &TSExchangeData::canExchangeChanged, this, [&] {
        if (w.model->rowCount() > 0)
            read(0);
    });

    w.model->AddDetails({sell(kEther, "a", 1), sell(kUsdt, "b", 2)});
    w.model->AddDetails({sell(kUsdt, "b", 3)});
    w.model->RemoveDetails(kEther);
    // Inserting reads "a" and "b", then canExchangeChanged reads row 0, "a", so that signal
    // follows the insertion. The new value reads "b", and the coming removal reads "a". The
    // remaining USDT sale keeps canExchange true, so no sixth entry appears.
    QCOMPARE(seen, (QStringList{"a", "b", "a", "b", "a"}));
}

// The test needs an event-loop application but no GUI. The moc output is included below because
// the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestExchangeData)
#include "tst_tsexchangedata.moc"
