// The value axis as a model: the appearance setters and their colour
// carriers, the range rules and their signals, ticks and format, nice
// numbers, the range handshake with a domain, and the axis holder.
#include "ChartTestDoubles.h"

#include "app/charts/TSChartPresenter.h"
#include "app/charts/TSChartValueAxis.h"
#include "app/charts/TSChartW.h"
#include "app/charts/TSValueAxis.h"
#include "app/charts/TSXYDomain.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <limits>

using charttest::FakeSeries;

// Drives value axes through Qt Test slots and compares what their getters return with what
// QSignalSpy recorded. Most slots use bare axes on the stack with no chart. Slots with a matching
// _data function run once per table row on fresh axes, so nothing carries over between rows.
// Within a slot the steps often share one axis and running signal counts, so their order matters.
// The later slots connect an axis to a graphics item, a domain, a chart and a holder, to follow
// the range in both directions and the clean-up when an axis is destroyed.
class TestValueAxis : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the other slots, so the font choice is in place before an
    // axis is built.
    void initTestCase() { charttest::useDejaVuSans(); }
    void defaultsAsRead();
    void setters_data();
    void setters();
    void colourCarriers_data();
    void colourCarriers();
    void rangeRules();
    void invalidWritesAreIgnored();
    void variantForms();
    void tickSettings();
    void niceNumbers_data();
    void niceNumbers();
    void niceNumbersLeaveUnmanageableRangesAlone_data();
    void niceNumbersLeaveUnmanageableRangesAlone();
    void alignmentGivesOrientationAndElement();
    void syncWithDomain();
    void rangeFollowsTheDomainBothWays();
    void axesHolderAnnouncesEveryWrite();
    void destroyedAxisLeavesTheChart();
};

void TestValueAxis::defaultsAsRead()
{
    TSValueAxis axis;
    QCOMPARE(axis.axisType(), 1);
    // Both ends start at 0. This zero-width range is what syncWithDomain below relies on as "no
    // range yet".
    QCOMPARE(axis.min(), 0.0);
    QCOMPARE(axis.max(), 0.0);
    // Later slots count on this default: they expect 5 again after refused writes, and the
    // nice-number rows start from it.
    QCOMPARE(axis.tickCount(), 5);
    QCOMPARE(axis.minorTickCount(), 0);
    QCOMPARE(axis.tickType(), TSValueAxis::TicksFixed);
    QVERIFY(axis.isVisible());
    QVERIFY(axis.isLineVisible());
    QVERIFY(axis.isGridLineVisible());
    QVERIFY(axis.isMinorGridLineVisible());
    QVERIFY(axis.labelsVisible());
    QVERIFY(axis.isTitleVisible());
    QVERIFY(!axis.shadesVisible());
    QVERIFY(!axis.extendedGrid());
    QCOMPARE(axis.linePen(), QPen());
    QCOMPARE(axis.gridLinePen(), QPen());
    QCOMPARE(axis.labelsBrush(), QBrush());
    QCOMPARE(axis.titleBrush(), QBrush());
    QCOMPARE(axis.labelsFont(), QFont());
    QCOMPARE(axis.shadesPen(), QPen());
    // Shades are filled solid black until set.
    QCOMPARE(axis.shadesBrush(), QBrush(Qt::SolidPattern));
    QCOMPARE(axis.shadesColor(), QColor(Qt::black));
    // The colour is read from the line pen. A default QPen is black, so this answers black
    // although no pen was ever set.
    QCOMPARE(axis.color(), QColor(Qt::black));
    // Zero is neither Qt::Horizontal (1) nor Qt::Vertical (2): an axis has no direction until an
    // alignment gives it one.
    QCOMPARE(axis.orientation(), Qt::Orientation(0));
}

// Each property: a new value is stored and announced once with the value;
// the same value again announces nothing.
void TestValueAxis::setters_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    // Holds the text made by SIGNAL(), including the code character it puts in front. The string
    // constructor of QSignalSpy needs that form, so a bare signature would not do.
    QTest::addColumn<QByteArray>("signal");

    QFont big(QStringLiteral("DejaVu Sans"));
    big.setPixelSize(30);
    // Each value must differ from the property's default, or the first write would be no change
    // and the spy would stay at 0. Visible starts true, so this row writes false; shadesVisible
    // starts false, so its row writes true.
    QTest::newRow("visible") << QByteArray("visible") << QVariant(false) << QByteArray(SIGNAL(visibleChanged(bool)));
    QTest::newRow("lineVisible") << QByteArray("lineVisible") << QVariant(false)
                                 << QByteArray(SIGNAL(lineVisibleChanged(bool)));
    QTest::newRow("linePen") << QByteArray("linePen") << QVariant(QPen(Qt::red, 3))
                             << QByteArray(SIGNAL(linePenChanged(QPen)));
    QTest::newRow("labelsVisible") << QByteArray("labelsVisible") << QVariant(false)
                                   << QByteArray(SIGNAL(labelsVisibleChanged(bool)));
    QTest::newRow("labelsBrush") << QByteArray("labelsBrush") << QVariant(QBrush(Qt::blue))
                                 << QByteArray(SIGNAL(labelsBrushChanged(QBrush)));
    QTest::newRow("labelsAngle") << QByteArray("labelsAngle") << QVariant(45)
                                 << QByteArray(SIGNAL(labelsAngleChanged(int)));
    QTest::newRow("labelsFont") << QByteArray("labelsFont") << QVariant(big)
                                << QByteArray(SIGNAL(labelsFontChanged(QFont)));
    // An alignment is a flags type with no QVariant constructor of its own, so it has to be
    // wrapped with fromValue.
    QTest::newRow("labelsAlignment") << QByteArray("labelsAlignment") << QVariant::fromValue(Qt::Alignment(Qt::AlignTop))
                                     << QByteArray(SIGNAL(labelsAlignmentChanged(Qt::Alignment)));
    QTest::newRow("gridVisible") << QByteArray("gridVisible") << QVariant(false)
                                 << QByteArray(SIGNAL(gridVisibleChanged(bool)));
    QTest::newRow("gridLinePen") << QByteArray("gridLinePen") << QVariant(QPen(Qt::gray))
                                 << QByteArray(SIGNAL(gridLinePenChanged(QPen)));
    QTest::newRow("minorGridVisible") << QByteArray("minorGridVisible") << QVariant(false)
                                      << QByteArray(SIGNAL(minorGridVisibleChanged(bool)));
    QTest::newRow("minorGridLinePen") << QByteArray("minorGridLinePen") << QVariant(QPen(Qt::green))
                                      << QByteArray(SIGNAL(minorGridLinePenChanged(QPen)));
    QTest::newRow("extendedGrid") << QByteArray("extendedGrid") << QVariant(true)
                                  << QByteArray(SIGNAL(extendedGridChanged(bool)));
    QTest::newRow("shadesVisible") << QByteArray("shadesVisible") << QVariant(true)
                                   << QByteArray(SIGNAL(shadesVisibleChanged(bool)));
    QTest::newRow("shadesPen") << QByteArray("shadesPen") << QVariant(QPen(Qt::yellow))
                               << QByteArray(SIGNAL(shadesPenChanged(QPen)));
    QTest::newRow("shadesBrush") << QByteArray("shadesBrush") << QVariant(QBrush(Qt::cyan))
                                 << QByteArray(SIGNAL(shadesBrushChanged(QBrush)));
    QTest::newRow("titleText") << QByteArray("titleText") << QVariant(QStringLiteral("Price"))
                               << QByteArray(SIGNAL(titleTextChanged(QString)));
    QTest::newRow("titleBrush") << QByteArray("titleBrush") << QVariant(QBrush(Qt::magenta))
                                << QByteArray(SIGNAL(titleBrushChanged(QBrush)));
    QTest::newRow("titleVisible") << QByteArray("titleVisible") << QVariant(false)
                                  << QByteArray(SIGNAL(titleVisibleChanged(bool)));
    QTest::newRow("titleFont") << QByteArray("titleFont") << QVariant(big)
                               << QByteArray(SIGNAL(titleFontChanged(QFont)));
    QTest::newRow("tickCount") << QByteArray("tickCount") << QVariant(7) << QByteArray(SIGNAL(tickCountChanged(int)));
    QTest::newRow("minorTickCount") << QByteArray("minorTickCount") << QVariant(3)
                                    << QByteArray(SIGNAL(minorTickCountChanged(int)));
    QTest::newRow("tickInterval") << QByteArray("tickInterval") << QVariant(2.5)
                                  << QByteArray(SIGNAL(tickIntervalChanged(double)));
    QTest::newRow("tickAnchor") << QByteArray("tickAnchor") << QVariant(1.5)
                                << QByteArray(SIGNAL(tickAnchorChanged(double)));
    QTest::newRow("tickType") << QByteArray("tickType") << QVariant::fromValue(TSValueAxis::TicksDynamic)
                              << QByteArray(SIGNAL(tickTypeChanged(TSValueAxis::TickType)));
}

// Works by name through the meta-object, so one body serves all rows and checks the declared
// property together with its getter, setter and signal.
void TestValueAxis::setters()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, signal);

    TSValueAxis axis;
    // The spy has to exist before the first write. If the signal name did not match, the spy would
    // record nothing and the count below would fail the row.
    QSignalSpy spy(&axis, signal.constData());
    // setProperty returns true only for a declared property that accepts the value. A misspelt
    // name would merely create a dynamic property and return false, so it is caught here.
    QVERIFY(axis.setProperty(property.constData(), value));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(axis.property(property.constData()), value);
    // First emission, first argument: the signal must carry the new value, not just report that
    // something changed.
    QCOMPARE(spy.at(0).at(0), value);
    // Writing an unchanged value still counts as a successful write, so this returns true; only
    // the signal is held back.
    QVERIFY(axis.setProperty(property.constData(), value));
    QCOMPARE(spy.count(), 1);
}

// A colour property reads and writes the colour of its pen or brush; the
// first colour on an unset carrier makes a real one, and both signals go.
void TestValueAxis::colourCarriers_data()
{
    QTest::addColumn<QByteArray>("colour");
    QTest::addColumn<QByteArray>("carrier");
    QTest::addColumn<QByteArray>("colourSignal");
    QTest::addColumn<QByteArray>("carrierSignal");
    QTest::addColumn<QVariant>("expected");

    QPen redPen;
    redPen.setColor(Qt::red);
    // Setting only the colour leaves a default brush with the style Qt::NoBrush. QBrush(Qt::red)
    // would be solid and would not compare equal, so the expected brush is built in two steps.
    QBrush redBrush;
    redBrush.setColor(Qt::red);
    QTest::newRow("color") << QByteArray("color") << QByteArray("linePen") << QByteArray(SIGNAL(colorChanged(QColor)))
                           << QByteArray(SIGNAL(linePenChanged(QPen))) << QVariant(redPen);
    QTest::newRow("labelsColor") << QByteArray("labelsColor") << QByteArray("labelsBrush")
                                 << QByteArray(SIGNAL(labelsColorChanged(QColor)))
                                 << QByteArray(SIGNAL(labelsBrushChanged(QBrush))) << QVariant(redBrush);
    QTest::newRow("gridLineColor") << QByteArray("gridLineColor") << QByteArray("gridLinePen")
                                   << QByteArray(SIGNAL(gridLineColorChanged(QColor)))
                                   << QByteArray(SIGNAL(gridLinePenChanged(QPen))) << QVariant(redPen);
    QTest::newRow("minorGridLineColor") << QByteArray("minorGridLineColor") << QByteArray("minorGridLinePen")
                                        << QByteArray(SIGNAL(minorGridLineColorChanged(QColor)))
                                        << QByteArray(SIGNAL(minorGridLinePenChanged(QPen))) << QVariant(redPen);
    // The shades brush starts out solid, and a colour write keeps the pattern. The expected brush
    // is therefore solid here, unlike the one for labelsColor.
    QTest::newRow("shadesColor") << QByteArray("shadesColor") << QByteArray("shadesBrush")
                                 << QByteArray(SIGNAL(shadesColorChanged(QColor)))
                                 << QByteArray(SIGNAL(shadesBrushChanged(QBrush)))
                                 << QVariant(QBrush(Qt::red, Qt::SolidPattern));
    QTest::newRow("shadesBorderColor") << QByteArray("shadesBorderColor") << QByteArray("shadesPen")
                                       << QByteArray(SIGNAL(shadesBorderColorChanged(QColor)))
                                       << QByteArray(SIGNAL(shadesPenChanged(QPen))) << QVariant(redPen);
}

// Writes only the colour and then reads the whole carrier, so a write that changed the width or
// pattern as well would show up.
void TestValueAxis::colourCarriers()
{
    QFETCH(QByteArray, colour);
    QFETCH(QByteArray, carrier);
    QFETCH(QByteArray, colourSignal);
    QFETCH(QByteArray, carrierSignal);
    QFETCH(QVariant, expected);

    TSValueAxis axis;
    QSignalSpy colours(&axis, colourSignal.constData());
    QSignalSpy carriers(&axis, carrierSignal.constData());
    QVERIFY(axis.setProperty(colour.constData(), QColor(Qt::red)));
    QCOMPARE(axis.property(carrier.constData()), expected);
    QCOMPARE(axis.property(colour.constData()).value<QColor>(), QColor(Qt::red));
    QCOMPARE(colours.count(), 1);
    QCOMPARE(carriers.count(), 1);
    // The carrier is now real and already red, so neither signal may be sent a second time.
    QVERIFY(axis.setProperty(colour.constData(), QColor(Qt::red)));
    QCOMPARE(colours.count(), 1);
    QCOMPARE(carriers.count(), 1);

    // Black on a fresh axis: the carrier already reads black, but it is
    // still unset, so the colour turns it into a real one.
    TSValueAxis fresh;
    QSignalSpy freshColours(&fresh, colourSignal.constData());
    QVERIFY(fresh.setProperty(colour.constData(), QColor(Qt::black)));
    QCOMPARE(freshColours.count(), 1);
}

// One axis goes through all the steps, and the spies are never cleared. Each expected count
// includes the earlier steps, so a new step in the middle shifts the numbers after it.
void TestValueAxis::rangeRules()
{
    TSValueAxis axis;
    QSignalSpy mins(&axis, &TSValueAxis::minChanged);
    QSignalSpy maxs(&axis, &TSValueAxis::maxChanged);
    QSignalSpy ranges(&axis, &TSAxis::rangeChanged);

    // From 0..0 to 1..5 both ends move, yet rangeChanged is sent once for the pair, with min first
    // and max second.
    axis.setRange(1.0, 5.0);
    QCOMPARE(mins.count(), 1);
    QCOMPARE(maxs.count(), 1);
    QCOMPARE(ranges.count(), 1);
    QCOMPARE(ranges.last(), QVariantList({1.0, 5.0}));

    // The same range again: nothing.
    axis.setRange(1.0, 5.0);
    QCOMPARE(ranges.count(), 1);

    // Only max: no minChanged.
    axis.setProperty("max", 8.0);
    QCOMPARE(mins.count(), 1);
    QCOMPARE(maxs.count(), 2);
    QCOMPARE(ranges.last(), QVariantList({1.0, 8.0}));

    // min above max pulls max up; max below min pulls min down.
    axis.setProperty("min", 10.0);
    // The range was 1..8. A min of 10 lies above 8, so both ends become 10; the write is not
    // refused.
    QCOMPARE(axis.min(), 10.0);
    QCOMPARE(axis.max(), 10.0);
    axis.setProperty("max", -2.0);
    // Now the other way round: a max of -2 lies below 10, so min follows it down to -2.
    QCOMPARE(axis.min(), -2.0);
    QCOMPARE(axis.max(), -2.0);
    QCOMPARE(ranges.last(), QVariantList({-2.0, -2.0}));

    // The slot the domain drives.
    axis.handleRangeChanged(3.0, 4.0);
    QCOMPARE(axis.min(), 3.0);
    QCOMPARE(axis.max(), 4.0);
}

void TestValueAxis::invalidWritesAreIgnored()
{
    TSValueAxis axis;
    // Set before the spies exist, so this valid write is not counted, and it gives the refused
    // writes a known range to leave untouched.
    axis.setRange(1.0, 2.0);
    QSignalSpy ranges(&axis, &TSAxis::rangeChanged);
    QSignalSpy ticks(&axis, &TSValueAxis::tickCountChanged);
    QSignalSpy minors(&axis, &TSValueAxis::minorTickCountChanged);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A reversed pair is dropped as a whole, neither swapped nor pulled together. Pulling the
    // other end along happens only when one end is written alone.
    axis.setRange(3.0, 2.0);
    axis.setRange(nan, 2.0);
    // Both ends must be finite: NaN and either infinity are refused even when the other end is
    // usable.
    axis.setRange(0.0, inf);
    axis.setRange(-inf, 0.0);
    axis.setTickCount(1);
    axis.setMinorTickCount(-1);
    // The text is no number. A plain conversion to double would give 0 and move min from 1, so the
    // failed conversion has to be noticed.
    axis.setMin(QVariant(QStringLiteral("abc")));
    // One bad end discards the pair: 4.0 is a valid max, but max stays 2.
    axis.setRange(QVariant(QStringLiteral("x")), QVariant(4.0));
    QCOMPARE(ranges.count(), 0);
    QCOMPARE(ticks.count(), 0);
    QCOMPARE(minors.count(), 0);
    QCOMPARE(axis.min(), 1.0);
    QCOMPARE(axis.max(), 2.0);
    QCOMPARE(axis.tickCount(), 5);
}

void TestValueAxis::variantForms()
{
    TSValueAxis axis;
    // Text that reads as a number is accepted, as are integers below, so callers need not convert
    // to double first.
    axis.setMax(QVariant(QStringLiteral("7.5")));
    QCOMPARE(axis.max(), 7.5);
    axis.setMin(QVariant(2));
    QCOMPARE(axis.min(), 2.0);
    axis.setRange(QVariant(1), QVariant(3.25));
    QCOMPARE(axis.min(), 1.0);
    QCOMPARE(axis.max(), 3.25);
}

void TestValueAxis::tickSettings()
{
    TSValueAxis axis;
    QSignalSpy formats(&axis, &TSValueAxis::labelFormatChanged);
    axis.setLabelFormat(QStringLiteral("%.2f"));
    axis.setLabelFormat(QStringLiteral("%.2f"));
    // The same format still makes the labels again.
    QCOMPARE(formats.count(), 2);

    QSignalSpy intervals(&axis, &TSValueAxis::tickIntervalChanged);
    // NaN is accepted as an interval, although range ends refuse it.
    axis.setTickInterval(std::numeric_limits<double>::quiet_NaN());
    axis.setTickInterval(std::numeric_limits<double>::quiet_NaN());
    // NaN never equals itself, so the second write also counts as a change and is announced.
    QCOMPARE(intervals.count(), 2);
}

void TestValueAxis::niceNumbers_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<double>("niceMin");
    QTest::addColumn<double>("niceMax");
    QTest::addColumn<int>("niceTicks");

    // Six ticks over 0..10 stand 2 apart: 0, 2, 4, 6, 8, 10. The range grows outwards to whole
    // steps, so the original 0.3..9.7 stays inside.
    QTest::newRow("0.3..9.7") << 0.3 << 9.7 << 5 << 0.0 << 10.0 << 6;
    // The ends are already round and stay put. Only the tick count changes, because a step of 20
    // needs six ticks where five would stand 25 apart.
    QTest::newRow("0..100") << 0.0 << 100.0 << 5 << 0.0 << 100.0 << 6;
    QTest::newRow("3..97") << 3.0 << 97.0 << 5 << 0.0 << 100.0 << 6;
}

void TestValueAxis::niceNumbers()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, ticks);
    QFETCH(double, niceMin);
    QFETCH(double, niceMax);
    QFETCH(int, niceTicks);

    TSValueAxis axis;
    axis.setRange(min, max);
    axis.setTickCount(ticks);
    // The spies come after the range and tick count are set, so they see only what
    // applyNiceNumbers sends.
    QSignalSpy mins(&axis, &TSValueAxis::minChanged);
    QSignalSpy maxs(&axis, &TSValueAxis::maxChanged);
    QSignalSpy ranges(&axis, &TSAxis::rangeChanged);
    QSignalSpy tickCounts(&axis, &TSValueAxis::tickCountChanged);
    axis.applyNiceNumbers();
    // QCOMPARE allows doubles a small relative error, which shrinks to nothing at zero. An
    // expected 0.0 therefore has to be met exactly.
    QCOMPARE(axis.min(), niceMin);
    QCOMPARE(axis.max(), niceMax);
    QCOMPARE(axis.tickCount(), niceTicks);
    // An end that does not move is not announced. For 0..100 all three range counts are 0; for
    // 3..97 each is 1, with a single rangeChanged although both ends move.
    QCOMPARE(mins.count(), min == niceMin ? 0 : 1);
    QCOMPARE(maxs.count(), max == niceMax ? 0 : 1);
    QCOMPARE(ranges.count(), min == niceMin && max == niceMax ? 0 : 1);
    // Holds for every row because each goes from 5 ticks to 6. A row whose tick count stays the
    // same would need another expectation.
    QCOMPARE(tickCounts.count(), 1);
}

// A zero-width range (the logarithm is not finite) or step counts beyond
// 32 bits have no nice layout: the axis keeps its range and tick count.
void TestValueAxis::niceNumbersLeaveUnmanageableRangesAlone_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");

    QTest::newRow("zero width") << 4.0 << 4.0;
    QTest::newRow("both zero") << 0.0 << 0.0;
    // The width is only 10, but the ends lie far from zero. With a step of 2, the lower end is
    // 5e14 steps away, while a signed 32-bit integer stops near 2.1e9.
    QTest::newRow("beyond 32 bits") << 1e15 << 1e15 + 10;
    // Each end is finite, so setRange takes them, but the width of 2e308 is beyond the largest
    // double (about 1.8e308) and becomes infinite.
    QTest::newRow("huge") << -1e308 << 1e308;
}

void TestValueAxis::niceNumbersLeaveUnmanageableRangesAlone()
{
    QFETCH(double, min);
    QFETCH(double, max);

    TSValueAxis axis;
    axis.setRange(min, max);
    QSignalSpy ranges(&axis, &TSAxis::rangeChanged);
    QSignalSpy ticks(&axis, &TSValueAxis::tickCountChanged);
    axis.applyNiceNumbers();
    // For the row at 1e15 this count is the strict check, because the relative comparison of the
    // ends below is coarse for numbers of that size.
    QCOMPARE(ranges.count(), 0);
    QCOMPARE(ticks.count(), 0);
    QCOMPARE(axis.min(), min);
    QCOMPARE(axis.max(), max);
    QCOMPARE(axis.tickCount(), 5);
}

void TestValueAxis::alignmentGivesOrientationAndElement()
{
    // The parent item goes last: the axis deletes its element first.
    QGraphicsRectItem parent;
    TSValueAxis axis;
    axis.createElement(&parent);
    // Without an alignment there is no direction to pick an element for, so the call makes none.
    QVERIFY(!axis.element());

    axis.setAlignment(Qt::AlignLeft);
    QCOMPARE(axis.orientation(), Qt::Vertical);
    axis.createElement(&parent);
    // The cast gives null for a missing element as well as for one of the other class, so this
    // checks both.
    QVERIFY(dynamic_cast<TSChartValueAxisY*>(axis.element()));

    // Centre names no side, so the direction set before is kept and not reset.
    axis.setAlignment(Qt::AlignCenter);
    QCOMPARE(axis.orientation(), Qt::Vertical);
    axis.setAlignment(Qt::AlignBottom);
    QCOMPARE(axis.orientation(), Qt::Horizontal);
    // The axis still has its vertical element from before. Creating again after the change of
    // direction puts the horizontal kind in its place.
    axis.createElement(&parent);
    QVERIFY(dynamic_cast<TSChartValueAxisX*>(axis.element()));
}

void TestValueAxis::syncWithDomain()
{
    TSXYDomain domain;
    // The arguments are min X, max X, min Y, max Y. The two directions have different ranges, so
    // an axis reading the wrong one would be noticed.
    domain.setRange(0, 10, 100, 200);

    // No range yet: the axis takes the domain's.
    TSValueAxis vertical;
    // The alignment must come before the sync, because the direction decides whether the X or the
    // Y range is used.
    vertical.setAlignment(Qt::AlignLeft);
    vertical.syncWithDomain(&domain);
    QCOMPARE(vertical.min(), 100.0);
    QCOMPARE(vertical.max(), 200.0);

    // With a range: the domain takes the axis'.
    TSValueAxis horizontal;
    horizontal.setAlignment(Qt::AlignBottom);
    horizontal.setRange(2, 4);
    horizontal.syncWithDomain(&domain);
    QCOMPARE(domain.minX(), 2.0);
    QCOMPARE(domain.maxX(), 4.0);

    // Neither orientation: nothing.
    TSValueAxis loose;
    loose.syncWithDomain(&domain);
    // The domain has real ranges in both directions by now, so a max still at 0 shows that nothing
    // was taken over.
    QCOMPARE(loose.max(), 0.0);
}

void TestValueAxis::rangeFollowsTheDomainBothWays()
{
    TSChartW chart;
    // The rectangle is x, y, width, height, so the values run from 50 to 50 + 100 = 150 in Y.
    auto* series = new FakeSeries(QRectF(0, 50, 10, 100));
    chart.addSeries(series);
    auto* y = new TSValueAxis;
    chart.addAxis(y, Qt::AlignLeft);
    // The new axis has no range of its own, so binding hands it the domain's Y range.
    QVERIFY(series->bindAxis(y));
    QCOMPARE(y->min(), 50.0);
    QCOMPARE(y->max(), 150.0);

    // From the axis to the domain first, then below from the domain back to the axis. Both
    // directions are live after the one bindAxis call.
    y->setRange(0, 400);
    QCOMPARE(series->domain()->minY(), 0.0);
    QCOMPARE(series->domain()->maxY(), 400.0);
    series->domain()->setRangeY(10, 20);
    QCOMPARE(y->min(), 10.0);
    QCOMPARE(y->max(), 20.0);
}

void TestValueAxis::axesHolderAnnouncesEveryWrite()
{
    TSAxes holder;
    TSValueAxis axis;
    QSignalSpy xs(&holder, &TSAxes::axisXChanged);
    QSignalSpy tops(&holder, &TSAxes::axisXTopChanged);
    holder.setAxisX(&axis);
    holder.setAxisX(&axis);
    // Unlike the axis' own setters, the holder announces a write of the same pointer again.
    QCOMPARE(xs.count(), 2);
    // Sends the signal with the axis already held, without a write.
    holder.notifyAxisX();
    QCOMPARE(xs.count(), 3);
    QCOMPARE(xs.last().at(0).value<TSAxis*>(), &axis);
    holder.notifyAxisXTop();
    QCOMPARE(tops.count(), 1);
    // No top axis was set, so the announcement carries a null pointer; receivers have to expect
    // that.
    QCOMPARE(tops.last().at(0).value<TSAxis*>(), nullptr);
    QVERIFY(!holder.axisY() && !holder.axisYRight());
}

void TestValueAxis::destroyedAxisLeavesTheChart()
{
    TSChartW chart;
    auto* series = new FakeSeries;
    chart.addSeries(series);
    auto* axis = new TSValueAxis;
    chart.addAxis(axis, Qt::AlignBottom);
    // The element is listed as soon as the axis is added, without waiting for a layout pass.
    QCOMPARE(chart.presenter()->axisElementList().size(), 1);
    // Deleted directly and not with deleteLater, so the presenter must have let go of the element
    // by the time the destructor returns; no event loop runs in between.
    delete axis;
    QVERIFY(chart.presenter()->axisElementList().isEmpty());
    QVERIFY(series->axes().isEmpty());
}

// Supplies main() and the application object, which must exist before fonts and graphics items are
// used.
QTEST_MAIN(TestValueAxis)
#include "tst_tsvalueaxis.moc"
