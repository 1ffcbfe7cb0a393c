// The XY domain: mapping data values to plot positions and back, its range
// and size signals, the range handshake with bound axes, and nice numbers.
#include "ChartTestDoubles.h"

#include <QSignalSpy>
#include <QTest>
#include <limits>

using charttest::FakeAxis;

class TestXYDomain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mapsBothWays();
    void degenerateRangeMapsToNothing();
    void isEmpty();
    void rangeSignals();
    void heldRangeSignals();
    void sizeSignalsOnce();
    void boundAxisFollowsAndLeads();
    void roundNice_data();
    void roundNice();
    void niceTickRange_data();
    void niceTickRange();
    void niceTickRangeLeavesImpossibleLayoutsAlone_data();
    void niceTickRangeLeavesImpossibleLayoutsAlone();
};

// The ranges 0..10 and 0..100 lie over 200 x 100 pixels, so one x unit is 20 pixels and one y unit
// is 1. Plot y grows downwards, so the value (0, 0) lands at the bottom left, (0, 100).
void TestXYDomain::mapsBothWays()
{
    TSXYDomain domain;
    domain.setRange(0, 10, 0, 100);
    domain.setSize(QSizeF(200, 100));

    bool ok = false;
    QCOMPARE(domain.toPlot(QPointF(5, 50), ok), QPointF(100, 50));
    QVERIFY(ok);
    QCOMPARE(domain.toPlot(QPointF(0, 0), ok), QPointF(0, 100));
    // The way back: 50 / 20 = 2.5, and y is 100 - 25 = 75.
    QCOMPARE(domain.toValue(QPointF(50, 25)), QPointF(2.5, 75));
    QCOMPARE(domain.toPlotList({QPointF(5, 50), QPointF(0, 0), QPointF(10, 100)}),
        (QList<QPointF>{QPointF(100, 50), QPointF(0, 100), QPointF(200, 0)}));
}

// A range of 3..3 would mean a division by zero. The result (0, 0) is no sign of failure in
// itself, since the top left corner of a usable domain maps there too; a caller has to look at the
// flag.
void TestXYDomain::degenerateRangeMapsToNothing()
{
    TSXYDomain domain;
    domain.setRange(3, 3, 0, 100);
    domain.setSize(QSizeF(200, 100));

    bool ok = false;
    QCOMPARE(domain.toPlot(QPointF(3, 50), ok), QPointF(0, 0));
    QVERIFY(!ok); // left as it was
    // The list version has no flag. It gives back an empty list, so its result can be shorter than
    // its input.
    QVERIFY(domain.toPlotList({QPointF(3, 50), QPointF(3, 60)}).isEmpty());
    QCOMPARE(domain.toValue(QPointF(10, 10)), QPointF(0, 0));
}

// A domain is usable only with both a range and a size that have width and height. The steps
// supply them one at a time, and a size of 0 x 100 still counts as empty.
void TestXYDomain::isEmpty()
{
    TSXYDomain domain;
    QVERIFY(domain.isEmpty()); // no range, size -1 x -1
    domain.setRange(0, 1, 0, 1);
    QVERIFY(domain.isEmpty());
    domain.setSize(QSizeF(0, 100));
    QVERIFY(domain.isEmpty());
    domain.setSize(QSizeF(10, 100));
    QVERIFY(!domain.isEmpty());
}

void TestXYDomain::rangeSignals()
{
    TSXYDomain domain;
    domain.setRange(0, 10, 0, 100);
    // All three signals write to one list, because separate spies could count them but not show
    // their order.
    QList<QString> order;
    connect(&domain, &TSXYDomain::rangeHorizontalChanged, this, [&](double min, double max) {
        order << QStringLiteral("h %1 %2").arg(min).arg(max);
    });
    connect(&domain, &TSXYDomain::rangeVerticalChanged, this, [&](double min, double max) {
        order << QStringLiteral("v %1 %2").arg(min).arg(max);
    });
    connect(&domain, &TSXYDomain::updated, this, [&] { order << QStringLiteral("updated"); });

    domain.setRange(0, 10, 0, 100);
    QVERIFY(order.isEmpty());
    // A change far below the relative tolerance is no change.
    domain.setRange(0, 10 + 1e-14, 0, 100);
    // The step of 1e-14 on 10 is a relative change of 1e-15, which is representable in a double
    // but is treated as rounding noise.
    QVERIFY(order.isEmpty());

    // Only the orientation that changed is reported, followed by one update.
    domain.setRange(0, 10, 0, 120);
    QCOMPARE(order, (QList<QString>{"v 0 120", "updated"}));

    order.clear();
    // With both ranges changed the horizontal signal comes first and the update comes once, after
    // both, so a listener to it finds the whole range in place.
    domain.setRange(1, 11, -5, 5);
    QCOMPARE(order, (QList<QString>{"h 1 11", "v -5 5", "updated"}));

    // Away from an exact zero is always a change.
    order.clear();
    domain.setRange(1, 11, 1e-300, 5);
    QCOMPARE(order.size(), 2);
}

void TestXYDomain::heldRangeSignals()
{
    TSXYDomain domain;
    QSignalSpy horizontal(&domain, &TSXYDomain::rangeHorizontalChanged);
    QSignalSpy vertical(&domain, &TSXYDomain::rangeVerticalChanged);
    QSignalSpy updated(&domain, &TSXYDomain::updated);

    domain.holdRangeSignals(true);
    QVERIFY(domain.rangeSignalsHeld());
    // Holding stops the two range signals but not the update: whoever redraws on it still hears of
    // the new range at once.
    domain.setRange(0, 10, 0, 100);
    QCOMPARE(horizontal.count(), 0);
    QCOMPARE(vertical.count(), 0);
    QCOMPARE(updated.count(), 1);

    // Holding is a switch, not a count. After two calls with true, the single call with false
    // below is enough to release the signals.
    domain.holdRangeSignals(true); // already held: nothing
    QCOMPARE(horizontal.count(), 0);

    // The release sends the range as it stands now, once for each orientation, and does not repeat
    // the update.
    domain.holdRangeSignals(false);
    QCOMPARE(horizontal.count(), 1);
    QCOMPARE(horizontal.at(0), (QVariantList{0.0, 10.0}));
    QCOMPARE(vertical.count(), 1);
    QCOMPARE(vertical.at(0), (QVariantList{0.0, 100.0}));
    QCOMPARE(updated.count(), 1);
}

void TestXYDomain::sizeSignalsOnce()
{
    TSXYDomain domain;
    QSignalSpy updated(&domain, &TSXYDomain::updated);
    QSignalSpy vertical(&domain, &TSXYDomain::rangeVerticalChanged);
    domain.setSize(QSizeF(200, 100));
    // Setting the same size again must stay silent, so that a repeated layout causes no new
    // mapping.
    domain.setSize(QSizeF(200, 100));
    QCOMPARE(updated.count(), 1);
    QCOMPARE(domain.size(), QSizeF(200, 100));
    // A size without height is still accepted and announced; it makes the domain empty but changes
    // no range.
    domain.setSize(QSizeF(200, 0));
    QCOMPARE(updated.count(), 2);
    QCOMPARE(vertical.count(), 0);
}

void TestXYDomain::boundAxisFollowsAndLeads()
{
    TSXYDomain domain;
    domain.setRange(0, 10, 0, 100);
    FakeAxis vertical;
    // The alignment gives the axis its orientation, so it is set before binding; the loose axis at
    // the end shows what happens otherwise.
    vertical.setAlignment(Qt::AlignLeft);
    FakeAxis horizontal;
    horizontal.setAlignment(Qt::AlignBottom);
    QVERIFY(domain.bindAxis(&vertical));
    QVERIFY(domain.bindAxis(&horizontal));

    // The axis leads: the domain follows and its answer stops at the axis,
    // which finds the value unchanged.
    QSignalSpy axisRange(&vertical, &TSAxis::rangeChanged);
    vertical.setRange(-50, 50);
    QCOMPARE(domain.minY(), -50.0);
    QCOMPARE(domain.maxY(), 50.0);
    // One signal only: a second would mean that the domain's answer had changed the axis again.
    QCOMPARE(axisRange.count(), 1);
    QCOMPARE(domain.maxX(), 10.0);

    // The domain leads: only the axis of that orientation follows.
    domain.setRangeX(2, 4);
    QCOMPARE(horizontal.min(), 2.0);
    QCOMPARE(horizontal.max(), 4.0);
    QCOMPARE(vertical.min(), -50.0);

    // Unbound, neither side hears the other.
    QVERIFY(domain.unbindAxis(&horizontal));
    // The axis must keep the 4 it had when it was unbound, and its own change below must not reach
    // the domain.
    domain.setRangeX(5, 6);
    QCOMPARE(horizontal.max(), 4.0);
    horizontal.setRange(0, 1);
    QCOMPARE(domain.maxX(), 6.0);

    // An axis the chart has not placed has no orientation and gets no link.
    FakeAxis loose;
    // Binding still succeeds here, so the return value does not tell whether a link was made. The
    // domain's x range of 5..6 proves that there is none.
    QVERIFY(domain.bindAxis(&loose));
    loose.setRange(7, 8);
    QCOMPARE(domain.minX(), 5.0);
}

// The results are 1, 2, 5 or 10 times a power of ten. Ceiling takes the first of these not below
// x: 0.12 is 1.2 * 0.1 and becomes 0.2. Rounding switches at fixed limits, as the rows on both
// sides of 1.5 and 3 show.
void TestXYDomain::roundNice_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("ceiling");
    QTest::addColumn<double>("nice");
    QTest::newRow("4.2 rounding") << 4.2 << false << 5.0;
    QTest::newRow("4.2 ceiling") << 4.2 << true << 5.0;
    QTest::newRow("7.5 rounding") << 7.5 << false << 10.0;
    QTest::newRow("0.12 ceiling") << 0.12 << true << 0.2;
    QTest::newRow("1.4 rounding") << 1.4 << false << 1.0;
    QTest::newRow("1.5 rounding") << 1.5 << false << 2.0;
    QTest::newRow("2.9 rounding") << 2.9 << false << 2.0;
    // The limit is not the midpoint: 3 is nearer to 2 than to 5 and still goes to 5.
    QTest::newRow("3 rounding") << 3.0 << false << 5.0;
    // A value that is already nice must stay as it is; ceiling may not push it to the next step.
    QTest::newRow("1 ceiling") << 1.0 << true << 1.0;
    QTest::newRow("2 ceiling") << 2.0 << true << 2.0;
    QTest::newRow("5.01 ceiling") << 5.01 << true << 10.0;
    QTest::newRow("94 ceiling") << 94.0 << true << 100.0;
    QTest::newRow("25 rounding") << 25.0 << false << 20.0;
}

void TestXYDomain::roundNice()
{
    QFETCH(double, x);
    QFETCH(bool, ceiling);
    QFETCH(double, nice);
    // QCOMPARE allows doubles a small relative error, so a 0.2 computed as 2 * 0.1 or the like
    // still passes.
    QCOMPARE(TSXYDomain::roundNice(x, ceiling), nice);
}

// The number of ticks asked for is a hint, not a promise. For 3..97 with 5 ticks, 100 over 4 gaps
// is 25, which rounds to a nice step of 20. The ends move out to 0 * 20 = 0 and 5 * 20 = 100, and
// that takes 6 ticks.
void TestXYDomain::niceTickRange_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<double>("niceMin");
    QTest::addColumn<double>("niceMax");
    QTest::addColumn<int>("niceTicks");
    QTest::newRow("3..97, 5 ticks") << 3.0 << 97.0 << 5 << 0.0 << 100.0 << 6;
    QTest::newRow("0..100, 5 ticks") << 0.0 << 100.0 << 5 << 0.0 << 100.0 << 6;
    QTest::newRow("0.3..9.7, 5 ticks") << 0.3 << 9.7 << 5 << 0.0 << 10.0 << 6;
    // Below zero the minimum also moves outwards: with a step of 10, -12 goes to -20 and 7 to 10,
    // and -20, -10, 0 and 10 make 4 ticks.
    QTest::newRow("-12..7, 3 ticks") << -12.0 << 7.0 << 3 << -20.0 << 10.0 << 4;
}

void TestXYDomain::niceTickRange()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, ticks);
    // All three arguments are both input and output, so the fetched values are overwritten here
    // and then compared with the nice columns.
    QVERIFY(TSXYDomain::niceTickRange(min, max, ticks));
    QTEST(min, "niceMin");
    QTEST(max, "niceMax");
    QTEST(ticks, "niceTicks");
}

// A zero-width range has no nice step (its logarithm is not finite), and
// step counts beyond 32 bits cannot be held: such ranges stay as they are.
void TestXYDomain::niceTickRangeLeavesImpossibleLayoutsAlone_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("ticks");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("zero width") << 5.0 << 5.0 << 5;
    QTest::newRow("reversed") << 5.0 << 1.0 << 5;
    // One tick has no gap, so there is no step to compute.
    QTest::newRow("one tick") << 0.0 << 1.0 << 1;
    QTest::newRow("infinite") << 0.0 << inf << 5;
    QTest::newRow("NaN") << std::nan("") << 1.0 << 5;
    // The width of 10 is harmless, but with a step of 2 the minimum is step number 5e11, far above
    // the 32-bit limit of about 2.1e9.
    QTest::newRow("quotients beyond 32 bits") << 1e12 << 1e12 + 10 << 5;
    // Each end is finite, but the width of 2e308 overflows a double to infinity.
    QTest::newRow("whole double range") << -1e308 << 1e308 << 5;
}

void TestXYDomain::niceTickRangeLeavesImpossibleLayoutsAlone()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, ticks);
    // The function works on copies, so the fetched values remain to show that a refusal wrote
    // nothing, not even to one of the three.
    double lo = min;
    double hi = max;
    int n = ticks;
    QVERIFY(!TSXYDomain::niceTickRange(lo, hi, n));
    // NaN is not equal to itself, so the row with a NaN minimum needs its own check.
    QVERIFY(lo == min || (std::isnan(lo) && std::isnan(min)));
    QCOMPARE(hi, max);
    QCOMPARE(n, ticks);
}

QTEST_MAIN(TestXYDomain)
#include "tst_tsxydomain.moc"
