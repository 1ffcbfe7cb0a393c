// The line and spline series as QML and the chart see them: the point list
// and its signals (invalid points dropped, indices outside the list
// ignored), the pens and their signal order, the defaults QML reads, the
// domain fitted to the data, default axes, and points written in QML.
#include "ChartTestDoubles.h"

#include "app/charts/TSChart.h"
#include "app/charts/TSChartUnset.h"
#include "app/charts/TSChartW.h"
#include "app/charts/TSLineSeries.h"
#include "app/charts/TSValueAxis.h"
#include "app/charts/TSXYChartItem.h"
#include "app/charts/TSXYDomain.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QPointer>
#include <QTest>
#include <limits>
#include <memory>

// Declared here so that main can call it. The tests that load QML import the chart module, and the
// import needs its types registered first.
void qml_register_types_com_quennic_tessaro_tscharts();

using charttest::FakeAxis;

namespace {

// Coordinates that append, insert, set and replace turn away; replaceAll alone takes them as
// given.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A line series whose default axes are the test stand-in.
class SeriesWithFakeAxes : public TSLineSeries
{
public:
    // Makes a new axis on each call. The orientation is ignored because the alignment the chart
    // sets later provides it.
    TSAxis* newDefaultAxis(Qt::Orientation) override { return new FakeAxis; }
};

// Every point-list signal of a series, in the order it came, as text.
class PointLog
{
public:
    // The lambdas hold the address of this object, so it must not move; its QObject member already
    // rules out copying. The context object ends the connections when the log is destroyed, so a
    // log may go before its series, as it does in the tests.
    explicit PointLog(TSXYSeries& series)
    {
        QObject::connect(&series, &TSXYSeries::pointAdded, &context, [this](int i) { log << QStringLiteral("added %1").arg(i); });
        QObject::connect(&series, &TSXYSeries::pointRemoved, &context, [this](int i) { log << QStringLiteral("removed %1").arg(i); });
        // The second number is a count: "removed 1+2" means two points from index 1 on, while
        // "removed 1" is the signal for a single point.
        QObject::connect(&series, &TSXYSeries::pointsRemoved, &context,
            [this](int i, int n) { log << QStringLiteral("removed %1+%2").arg(i).arg(n); });
        QObject::connect(&series, &TSXYSeries::pointReplaced, &context, [this](int i) { log << QStringLiteral("replaced %1").arg(i); });
        QObject::connect(&series, &TSXYSeries::pointsReplaced, &context, [this] { log << QStringLiteral("all replaced"); });
    }

    // Empties the log as it is read, so a later call returns just what has come since.
    QStringList take() { return std::exchange(log, {}); }

    QObject context;
    QStringList log;
};

// Four points that differ in both coordinates, so a search by value can match only one of them.
QList<QPointF> four()
{
    return {{1, 10}, {2, 20}, {3, 30}, {4, 40}};
}

// A paint device that keeps the texts drawn on it and where they start.
class TextRecorder : public QPaintDevice
{
public:
    // The base class is built without any features, and every operation but text is dropped. The
    // tests thus see what is written and where, without comparing pixels.
    struct Engine : QPaintEngine
    {
        // QPainter becomes active only if this returns true; otherwise nothing would reach the
        // engine.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // The position is the start of the text's baseline, as QPainter passes it on, not the
        // corner of its box.
        void drawTextItem(const QPointF& p, const QTextItem& item) override { texts << std::make_pair(p, item.text()); }
        Type type() const override { return User; }

        QList<std::pair<QPointF, QString>> texts;
    };

    QPaintEngine* paintEngine() const override { return &engine; }
    // QPainter and the font code ask for these values. A resolution of 96 dpi and a pixel ratio of
    // 1 keep the recorded positions in the units the caller used; metrics not named here read as
    // 0.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 500;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

    // Mutable because paintEngine is const but has to return a pointer through which QPainter can
    // change the engine.
    mutable Engine engine;
};

} // namespace

// Slots with the ending _data fill the table for the slot of the same name, which QTest then runs
// once for each row. The other slots stand alone and build their own series, chart or QML engine.
class TestXYSeries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void points_data();
    void points();
    void indicesOutsideTheListDoNothing_data();
    void indicesOutsideTheListDoNothing();
    void pointsAreaAndAt();
    void fuzzyFindAndReplaceAll();
    void defaultsAsQmlReadsThem();
    void widthChangeSignalsInOrder();
    void colourAndHoverLinePens();
    void domainFitsTheData();
    void defaultAxisOfAFlatSeries();
    void chartCreatesLineAndSplineSeries();
    void aDisplacedSeriesGoesWithItsChart();
    void pointsWrittenInQml();
    void qmlOutOfRangeCallsLeaveTheList();
    void axesNamedByTheSeriesAttach();
    void pointLabels();
};

// The font has to be set before the label test, which measures text with it.
void TestXYSeries::initTestCase()
{
    charttest::useDejaVuSans();
}

using Operation = std::function<void(TSXYSeries&)>;

// Each row holds the points before, one operation, the points after and the signals expected on
// the way. The operation travels in the table as a function, and the explicit Operation around
// each lambda is needed because a column accepts only its declared type.
void TestXYSeries::points_data()
{
    QTest::addColumn<QList<QPointF>>("start");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QList<QPointF>>("after");
    QTest::addColumn<QStringList>("expected");

    const QList<QPointF> none;
    QTest::newRow("append NaN x") << none << Operation([](TSXYSeries& s) { s.append(kNaN, 1); }) << none << QStringList();
    QTest::newRow("append infinite y") << none << Operation([](TSXYSeries& s) { s.append(1, kInf); }) << none << QStringList();
    // A list is added point by point, with one signal for each point kept. The indices count the
    // kept points: (4, 4) is fourth in the input but becomes "added 1".
    QTest::newRow("append a list, invalid dropped")
        << none << Operation([](TSXYSeries& s) { s.append(QList<QPointF>{{1, 1}, {kNaN, 2}, {3, -kInf}, {4, 4}}); })
        << QList<QPointF>{{1, 1}, {4, 4}} << QStringList{"added 0", "added 1"};
    // Replacing five points by none is one removal, not five, and no "added" follows.
    QTest::newRow("set([]) on five points") << QList<QPointF>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}
                                            << Operation([](TSXYSeries& s) { s.set({}); }) << none
                                            << QStringList{"removed 0+5"};
    // Nothing was there and nothing comes, so there must be no signal, not even a removal of zero
    // points.
    QTest::newRow("set([]) on no points") << none << Operation([](TSXYSeries& s) { s.set({}); }) << none << QStringList();
    // set works as a removal of all points followed by single additions, so a listener sees the
    // list empty in between.
    QTest::newRow("set replaces, invalid dropped")
        << four() << Operation([](TSXYSeries& s) { s.set({{7, 7}, {kNaN, kNaN}, {8, 8}}); })
        << QList<QPointF>{{7, 7}, {8, 8}} << QStringList{"removed 0+4", "added 0", "added 1"};
    // insert moves an index into the valid range: -3 becomes 0 here, and 99 becomes 4 in the next
    // row. remove and replace are different and ignore such indices.
    QTest::newRow("insert below 0 goes first")
        << four() << Operation([](TSXYSeries& s) { s.insert(-3, 1.5, 2.5); })
        << QList<QPointF>{{1.5, 2.5}, {1, 10}, {2, 20}, {3, 30}, {4, 40}} << QStringList{"added 0"};
    QTest::newRow("insert past the end goes last")
        << four() << Operation([](TSXYSeries& s) { s.insert(99, 5, 50); })
        << QList<QPointF>{{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}} << QStringList{"added 4"};
    QTest::newRow("insert NaN") << four() << Operation([](TSXYSeries& s) { s.insert(1, kNaN, 0); }) << four() << QStringList();
    // Three numbers are an index and a new point.
    QTest::newRow("replace by index")
        << four() << Operation([](TSXYSeries& s) { s.replace(2, 3.5, 35); })
        << QList<QPointF>{{1, 10}, {2, 20}, {3.5, 35}, {4, 40}} << QStringList{"replaced 2"};
    // One invalid coordinate is enough to refuse the whole replacement; the valid 35 is not taken
    // either.
    QTest::newRow("replace by index with NaN")
        << four() << Operation([](TSXYSeries& s) { s.replace(2, kNaN, 35); }) << four() << QStringList();
    // Four numbers are the old point and the new one. The signal still reports the index where the
    // old point was found, here 1.
    QTest::newRow("replace by value")
        << four() << Operation([](TSXYSeries& s) { s.replace(2, 20, -2, -20); })
        << QList<QPointF>{{1, 10}, {-2, -20}, {3, 30}, {4, 40}} << QStringList{"replaced 1"};
    QTest::newRow("replace a value not there")
        << four() << Operation([](TSXYSeries& s) { s.replace(2, 21, -2, -20); }) << four() << QStringList();
    // Two numbers are a point to look for, one number is an index. A call such as remove(3, 30)
    // therefore never means a range; removePoints does that.
    QTest::newRow("remove by value")
        << four() << Operation([](TSXYSeries& s) { s.remove(3, 30); })
        << QList<QPointF>{{1, 10}, {2, 20}, {4, 40}} << QStringList{"removed 2"};
    QTest::newRow("remove by index")
        << four() << Operation([](TSXYSeries& s) { s.remove(0); })
        << QList<QPointF>{{2, 20}, {3, 30}, {4, 40}} << QStringList{"removed 0"};
    QTest::newRow("remove points")
        << four() << Operation([](TSXYSeries& s) { s.removePoints(1, 2); })
        << QList<QPointF>{{1, 10}, {4, 40}} << QStringList{"removed 1+2"};
    // A count of 0 is valid but has no effect and sends nothing.
    QTest::newRow("remove no points") << four() << Operation([](TSXYSeries& s) { s.removePoints(1, 0); }) << four()
                                      << QStringList();
    QTest::newRow("clear") << four() << Operation([](TSXYSeries& s) { s.clear(); }) << none << QStringList{"removed 0+4"};
    // Both forms of the operator can be chained, and the list form drops invalid points just as
    // append does.
    QTest::newRow("operator<<") << none
                                << Operation([](TSXYSeries& s) { s << QPointF(1, 1) << QList<QPointF>{{2, 2}, {kNaN, 0}}; })
                                << QList<QPointF>{{1, 1}, {2, 2}} << QStringList{"added 0", "added 1"};
}

void TestXYSeries::points()
{
    QFETCH(QList<QPointF>, start);
    QFETCH(Operation, operation);
    QFETCH(QList<QPointF>, after);
    QFETCH(QStringList, expected);

    TSLineSeries series;
    // The start is set before the log and the spy are connected, so neither records it.
    series.replaceAll(start);
    PointLog log(series);
    QSignalSpy counts(&series, &TSLineSeries::countChanged);
    operation(series);
    QCOMPARE(series.points(), after);
    QCOMPARE(log.take(), expected);
    // Every added or removed point tells QML the new count.
    int changes = 0;
    // A removal of several points counts as one change, since it is one signal: "removed 0+5" adds
    // 1 here, not 5. Replacements leave the count alone and add nothing.
    for (const QString& s : expected)
        changes += s.startsWith(QLatin1String("added")) || s.startsWith(QLatin1String("removed"));
    QCOMPARE(counts.size(), changes);
    if (!counts.isEmpty())
        QCOMPARE(counts.last().first().toInt(), after.size());
}

// The list has four points, so 0 to 3 are valid and 4 is the first index past the end.
void TestXYSeries::indicesOutsideTheListDoNothing_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::newRow("remove(-1)") << Operation([](TSXYSeries& s) { s.remove(-1); });
    QTest::newRow("remove(count)") << Operation([](TSXYSeries& s) { s.remove(4); });
    QTest::newRow("remove(large)") << Operation([](TSXYSeries& s) { s.remove(1 << 30); });
    QTest::newRow("replace(-1)") << Operation([](TSXYSeries& s) { s.replace(-1, 0.0, 0.0); });
    QTest::newRow("replace(count)") << Operation([](TSXYSeries& s) { s.replace(4, 0.0, 0.0); });
    // Index 3 is valid but 3 + 2 = 5 is past the end. The call must be refused as a whole; point 3
    // may not be removed on its own.
    QTest::newRow("removePoints past the end") << Operation([](TSXYSeries& s) { s.removePoints(3, 2); });
    QTest::newRow("removePoints from -1") << Operation([](TSXYSeries& s) { s.removePoints(-1, 2); });
    QTest::newRow("removePoints from count") << Operation([](TSXYSeries& s) { s.removePoints(4, 1); });
    // 2 + INT_MAX does not fit in an int, so a limit check that adds index and count in int would
    // overflow. The row keeps such a check out.
    QTest::newRow("removePoints overflowing") << Operation([](TSXYSeries& s) { s.removePoints(2, INT_MAX); });
}

void TestXYSeries::indicesOutsideTheListDoNothing()
{
    QFETCH(Operation, operation);
    TSLineSeries series;
    series.append(four());
    PointLog log(series);
    operation(series);
    QCOMPARE(series.points(), four());
    // The list alone would not show a signal sent for a change that never happened, so the log is
    // checked as well.
    QCOMPARE(log.take(), QStringList());
}

void TestXYSeries::pointsAreaAndAt()
{
    TSLineSeries series;
    QCOMPARE(series.pointsArea(), QRectF());
    series.append(1, 5);
    series.append(3, 2);
    // The box runs from the smallest x and y, (1, 2), and is 3 - 1 = 2 wide and 5 - 2 = 3 high.
    // The points are not in y order, so the ends have to be searched for.
    QCOMPARE(series.pointsArea(), QRectF(1, 2, 2, 3));
    QCOMPARE(series.at(1), QPointF(3, 2));
    // An index outside the list gives (0, 0), which a real point could also be; a caller that must
    // tell them apart has to compare with the count.
    QCOMPARE(series.at(-1), QPointF(0, 0));
    QCOMPARE(series.at(2), QPointF(0, 0));
    QCOMPARE(series.count(), 2);
}

void TestXYSeries::fuzzyFindAndReplaceAll()
{
    TSLineSeries series;
    // The last two points are equal on purpose, so that a search by value has two candidates.
    series.append(QList<QPointF>{{0, 1}, {1e6, 2}, {1e6, 2}});
    PointLog log(series);
    // Equal within the relative tolerance; the first match is taken.
    series.remove(1e6 * (1 + 1e-13), 2);
    // The factor 1 + 1e-13 is off by 0.0000001 at this size, yet it is within the tolerance. The
    // two candidates look alike, so it is the log at the end, with "removed 1", that shows which
    // one went.
    QCOMPARE(series.points(), (QList<QPointF>{{0, 1}, {1e6, 2}}));
    // A zero coordinate compares absolutely.
    series.replace(1e-13, 1, 5, 5);
    // A relative comparison with 0 would not accept 1e-13, however small it is, so x is compared
    // with a fixed limit in that case.
    QCOMPARE(series.points(), (QList<QPointF>{{5, 5}, {1e6, 2}}));
    // replaceAll keeps the list as given, even invalid points.
    series.replaceAll({{kNaN, 1}});
    QCOMPARE(series.count(), 1);
    // NaN is not equal to itself, so the point cannot be compared with an expected one.
    QVERIFY(std::isnan(series.at(0).x()));
    // replaceAll sends one signal for the whole list, without any single removals or additions.
    QCOMPARE(log.take(), (QStringList{"removed 1", "replaced 0", "all replaced"}));
}

// Reads each default through the property system, as QML does, so a missing or renamed property
// fails as well as a wrong value. The spline series must agree with the line series in all but its
// type.
void TestXYSeries::defaultsAsQmlReadsThem()
{
    TSLineSeries line;
    TSSplineSeries spline;
    QCOMPARE(line.property("type").value<TSChartInfo::SeriesType>(), TSChartInfo::SeriesTypeLine);
    QCOMPARE(spline.property("type").value<TSChartInfo::SeriesType>(), TSChartInfo::SeriesTypeSpline);
    const QList<std::pair<const char*, QVariant>> expected{
        {"visible", true},
        {"opacity", 1.0},
        {"pointsVisible", false},
        {"color", QColor(Qt::black)},
        {"vLineColor", QColor(Qt::black)},
        {"pointLabelsFormat", QStringLiteral("@xPoint, @yPoint")},
        {"pointLabelsVisible", false},
        {"pointLabelsFont", unsetFont()},
        {"pointLabelsColor", QColor(Qt::black)},
        {"pointLabelsClipping", true},
        {"count", 0},
        {"width", 1.0},
        {"vLineWidth", 0.0},
        {"style", QVariant::fromValue(Qt::SolidLine)},
        {"capStyle", QVariant::fromValue(Qt::SquareCap)},
    };
    // The cast gives both entries one pointer type, which the braces need.
    for (TSLineSeries* series : {&line, static_cast<TSLineSeries*>(&spline)}) {
        for (const auto& [name, value] : expected) {
            const QVariant actual = series->property(name);
            // An unknown property name gives an invalid variant; this separates a missing property
            // from a wrong default.
            QVERIFY2(actual.isValid(), name);
            if (value.metaType() == QMetaType::fromType<Qt::PenStyle>())
                QCOMPARE(actual.value<Qt::PenStyle>(), value.value<Qt::PenStyle>());
            else if (value.metaType() == QMetaType::fromType<Qt::PenCapStyle>())
                QCOMPARE(actual.value<Qt::PenCapStyle>(), value.value<Qt::PenCapStyle>());
            else
                QVERIFY2(actual == value, name);
        }
        QVERIFY(!series->axisX() && !series->axisY() && !series->axisXTop() && !series->axisYRight());
        // The pen is still the default one. A default QPen is black, solid, 1 wide and
        // square-capped, which is what the table above expects to read.
        QCOMPARE(series->pen(), QPen());
        QCOMPARE(series->brush(), QBrush());
        // A width of 0 means that no hover line is drawn.
        QCOMPARE(series->vLinePen().widthF(), 0.0);
        QCOMPARE(series->vLinePen().color(), QColor(Qt::black));
    }
}

// Collects four signals in one list to fix their order. Handlers in QML may depend on it: when the
// width is announced, the update and the pen signal have already gone out.
void TestXYSeries::widthChangeSignalsInOrder()
{
    TSLineSeries series;
    QStringList order;
    connect(&series, &TSXYSeries::updated, this, [&] { order << "updated"; });
    connect(&series, &TSXYSeries::colorChanged, this, [&](const QColor& c) { order << "color " + c.name(); });
    connect(&series, &TSXYSeries::penChanged, this, [&](const QPen& p) { order << QStringLiteral("pen %1").arg(p.widthF()); });
    connect(&series, &TSLineSeries::widthChanged, this, [&](double w) { order << QStringLiteral("width %1").arg(w); });

    // 1.0 is what the unset pen already reads as: the pen stays unset.
    series.setWidth(1.0);
    QCOMPARE(order, QStringList());
    series.setColor(Qt::black);
    QCOMPARE(order, QStringList());

    series.setWidth(2);
    // One change of width sends all four, and the colour is reported too although it is still
    // black.
    QCOMPARE(order, (QStringList{"updated", "color #000000", "pen 2", "width 2"}));
    order.clear();
    // Values equal to the current ones send nothing, which keeps a binding that writes a value
    // back from running in a circle.
    series.setWidth(2);
    series.setStyle(Qt::SolidLine);
    QCOMPARE(order, QStringList());

    // A new colour keeps the width; the style and cap keep the rest.
    series.setColor(QColor(0x1f, 0x77, 0xb4));
    series.setStyle(Qt::DashLine);
    series.setCapStyle(Qt::RoundCap);
    // Comparing the whole pen shows that no setter resets what another has set: colour, width 2,
    // dashes and round caps are all present.
    QCOMPARE(series.pen(), QPen(QBrush(QColor(0x1f, 0x77, 0xb4)), 2, Qt::DashLine, Qt::RoundCap));
    QCOMPARE(series.width(), 2.0);
}

void TestXYSeries::colourAndHoverLinePens()
{
    TSSplineSeries series;
    QSignalSpy vLineColours(&series, &TSXYSeries::vLineColorChanged);
    QSignalSpy vLineWidths(&series, &TSLineSeries::vLineWidthChanged);
    QSignalSpy colours(&series, &TSXYSeries::colorChanged);
    series.setVLineWidth(1.5);
    series.setVLineColor(Qt::red);
    series.setVLineColor(Qt::red);
    QCOMPARE(vLineWidths.size(), 1);
    QCOMPARE(vLineColours.size(), 1);
    // Setting the colour after the width must keep the 1.5, since both are parts of one pen.
    QCOMPARE(series.vLinePen().widthF(), 1.5);
    QCOMPARE(series.vLineColor(), QColor(Qt::red));
    // The hover line's pen is its own: the line keeps its colour.
    QCOMPARE(colours.size(), 0);
    QCOMPARE(series.color(), QColor(Qt::black));

    QSignalSpy labelColours(&series, &TSXYSeries::pointLabelsColorChanged);
    series.setPointLabelsColor(Qt::blue);
    series.setPointLabelsColor(Qt::blue);
    QCOMPARE(labelColours.size(), 1);
    QCOMPARE(series.pointLabelsColor(), QColor(Qt::blue));

    // The spy is made here, so the changes above are not counted. The expected 2 are one for
    // showing the points, with the repeat ignored, and one for the brush.
    QSignalSpy updates(&series, &TSXYSeries::updated);
    series.setPointsVisible(true);
    series.setPointsVisible(true);
    series.setBrush(Qt::green);
    QCOMPARE(updates.size(), 2);

    QSignalSpy visible(&series, &TSSeries::visibleChanged);
    QSignalSpy opacity(&series, &TSSeries::opacityChanged);
    // hide already makes the series invisible, so setVisible(false) changes nothing and only one
    // signal is expected.
    series.hide();
    series.setVisible(false);
    series.setOpacity(0.5);
    series.setOpacity(0.5);
    // NaN is not equal to itself, so each of the two calls counts as a change. With the single
    // signal for 0.5 that makes 3.
    series.setOpacity(kNaN);
    series.setOpacity(kNaN);
    QCOMPARE(visible.size(), 1);
    QCOMPARE(opacity.size(), 3);
}

void TestXYSeries::domainFitsTheData()
{
    TSLineSeries series;
    series.setDomain(new TSXYDomain);
    // A series without points gets the range 0..1 both ways, so the domain is usable before any
    // data comes.
    series.setupDomain();
    const TSXYDomain* domain = series.domain();
    QCOMPARE((QList<double>{domain->minX(), domain->maxX(), domain->minY(), domain->maxY()}), (QList<double>{0, 1, 0, 1}));

    series.append(3, 4);
    // The fit is exact and adds no margin: one point gives the ranges 3..3 and 4..4, which have no
    // width. Widening them is left to the axis range, as the next test shows.
    series.setupDomain();
    QCOMPARE((QList<double>{domain->minX(), domain->maxX(), domain->minY(), domain->maxY()}), (QList<double>{3, 3, 4, 4}));

    series.append(QList<QPointF>{{-2, 9}, {0.1, -7.25}});
    series.setupDomain();
    // The earlier point (3, 4) still provides the largest x, while the new points provide the
    // other three ends.
    QCOMPARE((QList<double>{domain->minX(), domain->maxX(), domain->minY(), domain->maxY()}),
        (QList<double>{-2, 3, -7.25, 9}));
}

void TestXYSeries::defaultAxisOfAFlatSeries()
{
    TSChartW chart;
    auto* series = new SeriesWithFakeAxes;
    series->append(QList<QPointF>{{0, 7}, {4, 7}, {10, 7}});
    chart.addSeries(series);
    double min = 0;
    double max = 0;
    // All y values are 7, so the range would have no width; it is widened by 0.5 each way to
    // 6.5..7.5. The x range of 0..10 needs no such help and is taken over as it is below.
    series->axisRangeFor(Qt::Vertical, min, max);
    QCOMPARE(min, 6.5);
    QCOMPARE(max, 7.5);

    chart.makeDefaultAxes();
    const QList<TSAxis*> horizontal = chart.axes(Qt::Horizontal, series);
    const QList<TSAxis*> vertical = chart.axes(Qt::Vertical, series);
    QCOMPARE(horizontal.size(), 1);
    QCOMPARE(vertical.size(), 1);
    QCOMPARE(horizontal.first()->alignment(), Qt::AlignBottom);
    QCOMPARE(vertical.first()->alignment(), Qt::AlignLeft);
    // The series, not the chart, is the parent of its default axes and so deletes them with
    // itself.
    QCOMPARE(horizontal.first()->parent(), series);
    QCOMPARE(horizontal.first()->min(), 0.0);
    QCOMPARE(horizontal.first()->max(), 10.0);
    QCOMPARE(vertical.first()->min(), 6.5);
    QCOMPARE(vertical.first()->max(), 7.5);
    // The bound axis widened the domain with it.
    QCOMPARE(series->domain()->minY(), 6.5);
    QCOMPARE(series->domain()->maxY(), 7.5);

    // Making them again replaces them.
    QPointer<TSAxis> old = vertical.first();
    chart.makeDefaultAxes();
    QVERIFY(old.isNull());
    // Two axes again, not four: the old pair was taken off the series as well as deleted.
    QCOMPARE(series->axes().size(), 2);
}

void TestXYSeries::chartCreatesLineAndSplineSeries()
{
    // The engine is declared before the created object here and in the QML tests below, so it is
    // destroyed after it; the object must not outlive its engine.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import com.quennic.tessaro.tscharts 1.0\nTSChartView { width: 300; height: 200 }", QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto* chart = qobject_cast<TSChart*>(root.get());

    TSSeries* spline = chart->createSeries(TSChartInfo::SeriesTypeSpline);
    QVERIFY(qobject_cast<TSSplineSeries*>(spline));
    // A created series is at once the one the chart shows, with its item already made.
    QCOMPARE(chart->chartWidget()->series(), spline);
    QVERIFY(qobject_cast<TSSplineChartItem*>(spline->chartItem()));
    QVERIFY(qobject_cast<TSLineSeries*>(chart->createSeries(TSChartInfo::SeriesTypeLine)));
    // A number that names no known series type gives a null pointer, so the result has to be
    // checked when the type comes from outside.
    QVERIFY(!chart->createSeries(7));
}

// A chart shows one series at a time, so adding the second takes the first one's place. The
// QPointers show what becomes of both when the chart is deleted.
void TestXYSeries::aDisplacedSeriesGoesWithItsChart()
{
    auto* chart = new TSChartW;
    QPointer<TSLineSeries> first = new TSLineSeries;
    first->append(1, 1);
    chart->addSeries(first);
    QPointer<TSSplineSeries> second = new TSSplineSeries;
    chart->addSeries(second);
    // The first keeps its item and its parent: it still belongs to the chart.
    QCOMPARE(first->parent(), chart);
    QVERIFY(first->chartItem());
    // The displaced series must go too. If it had lost its parent when it was replaced, nobody
    // would delete it.
    delete chart;
    QVERIFY(first.isNull());
    QVERIFY(second.isNull());
}

// The points are written as child objects and must end up in the series in the order they were
// written. No chart takes part, so the series has to collect them by itself.
void TestXYSeries::pointsWrittenInQml()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import com.quennic.tessaro.tscharts 1.0
        TSSplineSeries {
            width: 3
            vLineWidth: 1
            TSXYPoint { x: 1; y: 10 }
            TSXYPoint { x: 2; y: 25 }
            TSXYPoint { x: 3; y: 15 }
        })", QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto* series = qobject_cast<TSSplineSeries*>(root.get());
    QVERIFY(series);
    QCOMPARE(series->points(), (QList<QPointF>{{1, 10}, {2, 25}, {3, 15}}));
    QCOMPARE(series->property("count").toInt(), 3);
    QCOMPARE(series->width(), 3.0);
    QCOMPARE(series->vLineWidth(), 1.0);
}

// Makes the calls from a QML function, so the arguments and the choice between overloads go
// through the QML engine and not through C++.
void TestXYSeries::qmlOutOfRangeCallsLeaveTheList()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import com.quennic.tessaro.tscharts 1.0
        TSLineSeries {
            function run() {
                set([Qt.point(0, 1), Qt.point(1, 3), Qt.point(2, 2)])
                remove(5)
                remove(-1)
                replace(3, 9, 9)
                removePoints(2, 4)
                removePoints(-2, 1)
                insert(1, 0.5, 2)
                return at(1)
            }
        })", QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto* series = qobject_cast<TSLineSeries*>(root.get());
    // Connected after the object is made and before run is called, so it holds just what the
    // function does.
    PointLog log(*series);
    QVariant result;
    // Returns false if the function is missing, so a QML error is not taken for an empty result.
    QVERIFY(QMetaObject::invokeMethod(series, "run", Q_RETURN_ARG(QVariant, result)));
    QCOMPARE(result.toPointF(), QPointF(0.5, 2));
    // With three points, remove(5), replace(3, ...) and both removePoints calls lie outside the
    // list. What remains is the set and the insertion of (0.5, 2) at index 1.
    QCOMPARE(series->points(), (QList<QPointF>{{0, 1}, {0.5, 2}, {1, 3}, {2, 2}}));
    // set starts on an empty list, so no removal comes first. The last "added 1" is the insertion;
    // the refused calls leave no trace.
    QCOMPARE(log.take(), (QStringList{"added 0", "added 1", "added 2", "added 1"}));
}

void TestXYSeries::axesNamedByTheSeriesAttach()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import com.quennic.tessaro.tscharts 1.0
        TSChartView {
            width: 300; height: 200
            TSLineSeries { TSXYPoint { x: 0; y: 5 } TSXYPoint { x: 4; y: 9 } }
        })", QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto* chart = qobject_cast<TSChart*>(root.get());
    auto* series = qobject_cast<TSLineSeries*>(chart->chartWidget()->series());
    QVERIFY(series);
    QCOMPARE(series->count(), 2);
    // Named no axes, the series gets a value axis each way over its data.
    const QList<TSAxis*> defaults = series->boundAxes();
    // One axis for each orientation; their order in the list is not relied on, so the loop below
    // looks for the vertical one.
    QCOMPARE(defaults.size(), 2);
    TSAxis* defaultY = nullptr;
    for (TSAxis* axis : defaults) {
        QVERIFY(qobject_cast<TSValueAxis*>(axis));
        if (axis->orientation() == Qt::Vertical)
            defaultY = axis;
    }
    QVERIFY(defaultY);
    // The y values 5 and 9 differ, so the range is the data's own, without the widening that a
    // flat series gets.
    QCOMPARE(defaultY->min(), 5.0);
    QCOMPARE(defaultY->max(), 9.0);

    // Naming an axis on the series attaches and binds it in the default's place.
    auto* axisY = new FakeAxis;
    // The axis has its range before it is attached, so it leads and the domain takes over its 20.
    // The top axis further down has none and follows the domain instead.
    axisY->setRange(0, 20);
    series->setAxisY(axisY);
    QVERIFY(series->boundAxes().contains(axisY));
    // From here on the old default is used only as an address to compare; it is not read again, as
    // it may have been deleted.
    QVERIFY(!series->boundAxes().contains(defaultY));
    // The property decides the side: axisY puts the axis on the left, axisXTop at the top.
    QCOMPARE(axisY->alignment(), Qt::AlignLeft);
    QCOMPARE(series->domain()->maxY(), 20.0);
    auto* axisXTop = new FakeAxis;
    series->setAxisXTop(axisXTop);
    QCOMPARE(axisXTop->alignment(), Qt::AlignTop);
    // An axis without a range takes the domain's.
    QCOMPARE(axisXTop->max(), 4.0);
    // The chart must find the same axis for this series as the one named on the series.
    QCOMPARE(chart->axisY(series), axisY);
}

void TestXYSeries::pointLabels()
{
    TSChartW chart;
    auto* series = new TSLineSeries;
    series->append(QList<QPointF>{{1.5, 20}, {2, 1234567}, {3, 4}});
    chart.addSeries(series);
    // With localized numbers the labels follow the chart's locale, so 1.5 is written with a German
    // decimal comma.
    chart.setLocalizeNumbers(true);
    chart.setLocale(QLocale(QLocale::German, QLocale::Germany));
    // Placeholders are case-sensitive and may occur more than once: both @yPoint are filled in,
    // while @XPoint stays as plain text.
    series->setPointLabelsFormat(QStringLiteral("@yPoint/@yPoint @XPoint @xPoint"));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    series->setPointLabelsFont(font);

    TextRecorder device;
    {
        // The block ends the painter before the recorded texts are read.
        QPainter painter(&device);
        // One position fewer than points: only two labels.
        series->drawPointLabels(&painter, {{100, 50}, {200, 80}}, 3);
    }
    const auto& texts = device.engine.texts;
    // The series has three points but only two positions were given, so the third point must be
    // left out, not read past the end of the list.
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts[0].second, QStringLiteral("20/20 @XPoint 1,5"));
    // Six significant digits are kept, so 1234567 becomes 1,23457E+06.
    QCOMPARE(texts[1].second, QStringLiteral("1,23457E+06/1,23457E+06 @XPoint 2"));
    // Centred above the position by half the advance (whole units), the
    // offset and 2 more above it.
    const int width = QFontMetrics(font).horizontalAdvance(texts[0].second);
    // The baseline is at 50 - (3 + 2) = 45, where 3 is the offset passed in. The width is an int,
    // so its half is cut to whole units, and the expected value has to divide the same way.
    QCOMPARE(texts[0].first, QPointF(100 - width / 2, 50 - 5));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Registered once before any test runs; without it the QML tests could fail at their import
    // line.
    qml_register_types_com_quennic_tessaro_tscharts();
    TestXYSeries test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tsxyseries.moc"
