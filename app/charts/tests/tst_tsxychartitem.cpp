// The items that draw line and spline series: points mapped through the
// domain (one point at a time where possible), the spline's control points
// against an independent natural-spline solution, the hover line and the
// pointer signals that reach the series as data values.
#include "ChartTestDoubles.h"
#include "SplineReference.h"

#include "app/charts/TSCartesianChartLayout.h"
#include "app/charts/TSChartPresenter.h"
#include "app/charts/TSChartW.h"
#include "app/charts/TSLineSeries.h"
#include "app/charts/TSXYChartItem.h"
#include "app/charts/TSXYDomain.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QHoverEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

// The plot area of a 400 x 300 chart with the default margins.
const QRectF plot(20.5, 20.5, 359, 259);

// No event loop runs during a test, so the posted layout requests are delivered by hand and the
// layout is activated before this returns. The resize comes first so that the layout works with
// the 400 x 300 size; without these steps a test could read a plot area that has not been set yet.
void layOut(TSChartW& chart)
{
    chart.resize(QSizeF(400, 300));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    chart.presenter()->layout()->activate();
}

// The tolerance is absolute and applies to each coordinate by itself. A NaN coordinate makes the
// comparison false, so it fails the check.
bool close(QPointF a, QPointF b, double tolerance)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

// Seventeen significant digits tell any two doubles apart. This matters beyond failure messages:
// the press test compares these texts, so "(5, 50)" matches only a value that is exactly 5 and 50.
QString text(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'g', 17).arg(p.y(), 0, 'g', 17);
}

// Calls the item directly, so no scene has to find it or deliver the event. The position is in
// chart coordinates, not the item's: x = 200 here is 200 - 20.5 = 179.5 in the item.
void hover(TSChartItem* item, QPointF position)
{
    QHoverEvent event(QEvent::HoverMove, position, position, position);
    item->chartHovered(&event);
}

} // namespace

// QTest runs the slots in the order of their declaration, with initTestCase first. The class keeps
// no chart or series: each test builds what it needs, so a check that fails and returns early
// leaves no half-changed chart to the next test.
class TestXYChartItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pointsAreMappedThroughTheDomain();
    void changesFollowOnePointAtATime();
    void outOfDomainFlags();
    void twoPointControlPoints();
    void controlPointsMatchTheNaturalSpline();
    void onePointDrawsNoLine();
    void lineOutlineFollowsThePenOnlyWithPoints();
    void hoverLine();
    void noHoverLineAtWidthZero();
    void pressAndReleaseGiveDataValues();
    void paintsPointsLabelsAndDashes();
};

void TestXYChartItem::initTestCase()
{
    // Runs once before the other slots, so the font is settled before any test lays out a chart or
    // draws labels.
    charttest::useDejaVuSans();
}

// The points are added before the series joins the chart, so the domain fits them: x 0..10 and y
// 0..100 over 359 x 259 pixels. The point (5, 50) then lands at 5 / 10 * 359 = 179.5 and 259 - 50
// / 100 * 259 = 129.5; y is turned over because plot coordinates grow downwards.
void TestXYChartItem::pointsAreMappedThroughTheDomain()
{
    for (bool spline : {false, true}) {
        TSChartW chart;
        layOut(chart);
        QCOMPARE(chart.plotArea(), plot);
        TSLineSeries* series = spline ? new TSSplineSeries : new TSLineSeries;
        series->append(QList<QPointF>{{0, 0}, {10, 100}, {5, 50}});
        chart.addSeries(series);
        auto* item = qobject_cast<TSXYChartItem*>(series->chartItem());
        QVERIFY(item);
        // The item sits at the plot area's corner, so its points are relative to that corner and
        // start at 0, not at 20.5.
        QCOMPARE(item->pos(), plot.topLeft());
        QCOMPARE(item->zValue(), 4.0);
        QVERIFY(!item->isStale());
        QCOMPARE(item->plotPoints(), (QList<QPointF>{{0, 259}, {359, 0}, {179.5, 129.5}}));

        // A new domain range maps everything again.
        series->domain()->setRange(0, 20, 0, 200);
        // With the ranges doubled, (5, 50) moves to 5 / 20 * 359 = 89.75 and 259 - 50 / 200 * 259
        // = 194.25.
        QCOMPARE(item->plotPoints(), (QList<QPointF>{{0, 259}, {179.5, 129.5}, {89.75, 194.25}}));
    }
}

// Plants false positions in the item and then changes the series. A position that survives was
// left alone, and one that turns into a real plot position was mapped again. The steps build on
// each other, so their order matters to the expected lists.
void TestXYChartItem::changesFollowOnePointAtATime()
{
    TSChartW chart;
    layOut(chart);
    auto* series = new TSLineSeries;
    series->append(QList<QPointF>{{0, 0}, {10, 100}});
    chart.addSeries(series);
    auto* item = qobject_cast<TSXYChartItem*>(series->chartItem());

    // Marked positions show which entries were mapped anew.
    const QPointF mark(-1, -1);
    // The mark lies outside the plot area, and no point used here maps to it, so it cannot be
    // mistaken for a mapped result.
    item->setPlotPoints({mark, mark});
    series->append(5, 50);
    QCOMPARE(item->plotPoints(), (QList<QPointF>{mark, mark, {179.5, 129.5}}));
    // The arguments are index, x and y: entry 0 becomes (10, 0), the bottom right corner at (359,
    // 259). The mark in entry 1 must survive.
    series->replace(0, 10, 0);
    QCOMPARE(item->plotPoints(), (QList<QPointF>{{359, 259}, mark, {179.5, 129.5}}));
    // Removing a point drops its entry and moves the later ones up without mapping them.
    series->remove(1);
    QCOMPARE(item->plotPoints(), (QList<QPointF>{{359, 259}, {179.5, 129.5}}));
    series->insert(0, 0, 100);
    QCOMPARE(item->plotPoints(), (QList<QPointF>{{0, 0}, {359, 259}, {179.5, 129.5}}));
    item->setPlotPoints({mark, mark, mark});
    // Removes one point from index 1. Both remaining marks show that a removal maps nothing, not
    // even the points behind the gap.
    series->removePoints(1, 1);
    QCOMPARE(item->plotPoints(), (QList<QPointF>{mark, mark}));

    // A stale item maps every point.
    item->setStale(true);
    // The append would normally map just the new point. Because the item is stale, the two marks
    // are replaced as well, and the flag is cleared once everything is mapped.
    series->append(10, 100);
    QVERIFY(!item->isStale());
    QCOMPARE(item->plotPoints(), (QList<QPointF>{{0, 0}, {179.5, 129.5}, {359, 0}}));
    // The domain keeps its 0..10 by 0..100 range and is not fitted to the single new point, so (0,
    // 100) still maps to the top left corner.
    series->replaceAll({{0, 100}});
    QCOMPARE(item->plotPoints(), (QList<QPointF>{{0, 0}}));
    series->clear();
    QCOMPARE(item->plotPoints(), QList<QPointF>());
}

void TestXYChartItem::outOfDomainFlags()
{
    TSChartW chart;
    layOut(chart);
    auto* series = new TSLineSeries;
    series->append(QList<QPointF>{{0, 0}, {10, 100}, {5, 50}});
    chart.addSeries(series);
    auto* item = qobject_cast<TSXYChartItem*>(series->chartItem());
    series->domain()->setRange(0, 6, 0, 100);
    // The flags stand in the order of the points. Only (10, 100) lies outside, as its x is above
    // 6; (0, 0) is on the edge of the range and counts as inside.
    QCOMPARE(item->outOfDomainFlags(), (QList<bool>{false, true, false}));
    QVERIFY(!item->isEmpty());
    // A range without width cannot be mapped, so the item reports itself empty although the series
    // still has three points.
    series->domain()->setRange(0, 0, 0, 100);
    QVERIFY(item->isEmpty());
}

void TestXYChartItem::twoPointControlPoints()
{
    // With two points the curve is a straight line, so its control points lie at one third and two
    // thirds of the way: 3 / 3 = 1 and 2 * 3 / 3 = 2.
    QCOMPARE(TSSplineChartItem::controlPointsFor({{0, 0}, {3, 3}}), (QList<QPointF>{{1, 1}, {2, 2}}));
    // One point has no segment and so no control points.
    QCOMPARE(TSSplineChartItem::controlPointsFor({{0, 0}}), QList<QPointF>());
}

void TestXYChartItem::controlPointsMatchTheNaturalSpline()
{
    for (const splineref::Case& reference : splineref::cases()) {
        const QList<QPointF> actual = TSSplineChartItem::controlPointsFor(reference.points);
        // The loop below indexes both lists with one counter. A size mismatch has to end the test
        // here, which QCOMPARE does by returning.
        QCOMPARE(actual.size(), reference.controls.size());
        for (qsizetype i = 0; i < actual.size(); ++i) {
            QVERIFY2(close(actual[i], reference.controls[i], 1e-9),
                qPrintable(QStringLiteral("%1 #%2: %3, not %4")
                        .arg(QLatin1String(reference.name))
                        .arg(i)
                        .arg(text(actual[i]), text(reference.controls[i]))));
        }
    }
}

// Takes a series of one point through both item types. The spline item must draw nothing at all,
// while the line item keeps a path with a start that grows a circle when points are shown.
void TestXYChartItem::onePointDrawsNoLine()
{
    TSChartW chart;
    layOut(chart);
    auto* spline = new TSSplineSeries;
    spline->append(3, 4);
    chart.addSeries(spline);
    // One point fits a zero-width domain: nothing is mapped until an axis
    // gives a range.
    auto* splineItem = qobject_cast<TSSplineChartItem*>(spline->chartItem());
    // The fitted domain is 3..3 by 4..4.
    QVERIFY(splineItem->plotPoints().isEmpty());
    spline->domain()->setRange(0, 10, 0, 10);
    QCOMPARE(splineItem->plotPoints().size(), 1);
    // The point is mapped now, yet the control points, the curve and the bounding rectangle must
    // stay empty, since a curve needs two points.
    QVERIFY(splineItem->controlPoints().isEmpty());
    QVERIFY(splineItem->curve().isEmpty());
    QCOMPARE(splineItem->boundingRect(), QRectF());

    TSChartW lineChart;
    layOut(lineChart);
    auto* line = new TSLineSeries;
    line->append(3, 4);
    lineChart.addSeries(line);
    line->domain()->setRange(0, 10, 0, 10);
    auto* lineItem = qobject_cast<TSLineChartItem*>(line->chartItem());
    const QPainterPath path = lineItem->linePath();
    QCOMPARE(path.elementCount(), 1); // only the start, no segment
    // The width is 3 before the points are shown. The point maps to 3 / 10 * 359 = 107.7 and 259 -
    // 4 / 10 * 259 = 155.4, and the circle reaches 3 to each side of it: the width serves as the
    // radius, which gives a 6 x 6 box.
    line->setWidth(3);
    line->setPointsVisible(true);
    // With points shown the one point gets its circle of the pen's width.
    QCOMPARE(lineItem->linePath().boundingRect(), QRectF(QPointF(107.7, 155.4) - QPointF(3, 3), QSizeF(6, 6)));
}

void TestXYChartItem::lineOutlineFollowsThePenOnlyWithPoints()
{
    TSChartW chart;
    layOut(chart);
    auto* series = new TSLineSeries;
    series->append(QList<QPointF>{{0, 0}, {10, 100}});
    chart.addSeries(series);
    auto* item = qobject_cast<TSLineChartItem*>(series->chartItem());
    const QRectF thin = item->shape().boundingRect();
    series->setWidth(6);
    // Hidden points: the new width only repaints.
    QCOMPARE(item->shape().boundingRect(), thin);
    // Showing the points rebuilds the outline with the width set earlier, so circles of radius 6
    // now reach past both ends of the line.
    series->setPointsVisible(true);
    const QRectF wide = item->shape().boundingRect();
    QVERIFY(wide.width() > thin.width() + 6);
    // While points are shown, a new width must change the outline at once, because it sets the
    // size of the circles.
    series->setWidth(2);
    QVERIFY(item->shape().boundingRect().width() < wide.width());
}

void TestXYChartItem::hoverLine()
{
    TSChartW chart;
    layOut(chart);
    auto* series = new TSSplineSeries;
    series->append(QList<QPointF>{{0, 0}, {10, 100}});
    // The hover line is off at width 0, the default, so without this no signal would come.
    series->setVLineWidth(1);
    chart.addSeries(series);
    TSChartItem* item = series->chartItem();
    QSignalSpy spy(series, &TSXYSeries::hoveredVLine);

    // The pointer's y does not matter; the signal reports the curve's point at the pointer's x.
    // Here x is 179.5 in the item, the middle, where the curve is at 129.5. That is (200, 150) in
    // the chart and (5, 50) as a value.
    hover(item, QPointF(200, 100));
    QCOMPARE(spy.size(), 1);
    QVERIFY2(close(spy.last().at(0).toPointF(), QPointF(200, 150), 0.5), qPrintable(text(spy.last().at(0).toPointF())));
    QVERIFY2(close(spy.last().at(1).toPointF(), QPointF(5, 50), 0.2), qPrintable(text(spy.last().at(1).toPointF())));
    QCOMPARE(spy.last().at(2).toBool(), true);
    // The line spans the full height of the plot area in item coordinates, at one x, hence the
    // width of 0.
    QCOMPARE(qobject_cast<TSSplineChartItem*>(item)->hoverLine().boundingRect(), QRectF(179.5, 0, 0, 259));

    // The same x again: nothing new.
    hover(item, QPointF(200, 40));
    QCOMPARE(spy.size(), 1);
    // 92.3 - 20.5 = 71.8, which is a fifth of 359, so the value is x = 2 and y = 20.
    hover(item, QPointF(92.3, 40));
    QCOMPARE(spy.size(), 2);
    QVERIFY(close(spy.last().at(1).toPointF(), QPointF(2, 20), 0.2));

    // Leaving the plot area: once, with state false.
    hover(item, QPointF(5, 7));
    QCOMPARE(spy.size(), 3);
    // Outside the plot area the first argument is the pointer itself in item coordinates, (-15.5,
    // -13.5), and the value is a null point.
    QCOMPARE(spy.last().at(0).toPointF(), QPointF(5, 7) - plot.topLeft());
    QCOMPARE(spy.last().at(1).toPointF(), QPointF());
    QCOMPARE(spy.last().at(2).toBool(), false);
    // Moving on outside the plot area must not repeat the leave signal.
    hover(item, QPointF(6, 7));
    QCOMPARE(spy.size(), 3);

    // Back inside at the last x: it was not forgotten.
    hover(item, QPointF(92.3, 60));
    QCOMPARE(spy.size(), 3);
}

void TestXYChartItem::noHoverLineAtWidthZero()
{
    TSChartW chart;
    layOut(chart);
    auto* series = new TSSplineSeries;
    series->append(QList<QPointF>{{0, 0}, {10, 100}});
    chart.addSeries(series);
    QSignalSpy spy(series, &TSXYSeries::hoveredVLine);
    hover(series->chartItem(), QPointF(200, 100));
    // The second position is outside the plot area: with no hover line there is no leave signal
    // either.
    hover(series->chartItem(), QPointF(5, 5));
    QCOMPARE(spy.size(), 0);
    QVERIFY(qobject_cast<TSSplineChartItem*>(series->chartItem())->hoverLine().isEmpty());
}

void TestXYChartItem::pressAndReleaseGiveDataValues()
{
    for (bool spline : {false, true}) {
        QGraphicsScene scene;
        auto* chart = new TSChartW;
        // The scene takes ownership of the chart, so the chart is made on the heap and not deleted
        // here.
        scene.addItem(chart);
        layOut(*chart);
        TSLineSeries* series = spline ? new TSSplineSeries : new TSLineSeries;
        series->append(QList<QPointF>{{0, 0}, {10, 100}});
        series->setWidth(4);
        chart->addSeries(series);
        QStringList log;
        connect(series, &TSXYSeries::pressed, this, [&](QPointF p) { log << "pressed " + text(p); });
        connect(series, &TSXYSeries::released, this, [&](QPointF p) { log << "released " + text(p); });
        connect(series, &TSXYSeries::clicked, this, [&](QPointF p) { log << "clicked " + text(p); });

        // Sends the event straight to the scene, so no view or window is needed. Positions are
        // scene coordinates, which equal the chart's as the chart sits at the scene's origin.
        const auto send = [&scene](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
            QGraphicsSceneMouseEvent event(type);
            event.setScenePos(at);
            event.setButtonDownScenePos(Qt::LeftButton, QPointF(200, 150));
            event.setButton(Qt::LeftButton);
            event.setButtons(buttons);
            event.setAccepted(false);
            QCoreApplication::sendEvent(&scene, &event);
        };
        // Press on the line's middle, release far from it.
        send(QEvent::GraphicsSceneMousePress, QPointF(200, 150), Qt::LeftButton);
        // The release and the click report the pressed value, not the one under the pointer, which
        // would be about (7.79, 92.47).
        send(QEvent::GraphicsSceneMouseRelease, QPointF(300, 40), Qt::NoButton);
        QCOMPARE(log, (QStringList{"pressed (5, 50)", "released (5, 50)", "clicked (5, 50)"}));
        connect(series, &TSXYSeries::doubleClicked, this, [&](QPointF p) { log << "double " + text(p); });
        log.clear();
        send(QEvent::GraphicsSceneMouseDoubleClick, QPointF(200, 150), Qt::LeftButton);
        // Qt's own handling of a double click presses again.
        QCOMPARE(log, (QStringList{"double (5, 50)", "pressed (5, 50)"}));
        // Hovering onto the line (the scene looks for the hovered item again
        // when the release lets the item go) and off it: the value under the
        // pointer; the line item gives its own coordinates, the spline item
        // the chart's.
        QList<QVariantList> hovers;
        // Connected only now, so hovers caused by the earlier presses and releases are not
        // counted.
        connect(series, &TSXYSeries::hovered, this,
            [&](QPointF value, QPointF coor, bool state) { hovers << QVariantList{value, coor, state}; });
        send(QEvent::GraphicsSceneMouseRelease, QPointF(200, 150), Qt::NoButton);
        // While an item holds the mouse grab, moves go to it; the grab must be gone before the
        // move below can count as hovering.
        QVERIFY(!scene.mouseGrabberItem());
        QCOMPARE(hovers.size(), 1);
        send(QEvent::GraphicsSceneMouseMove, QPointF(300, 40), Qt::NoButton);
        QCOMPARE(hovers.size(), 2);
        QVERIFY(close(hovers[0][0].toPointF(), QPointF(5, 50), 1e-9));
        QCOMPARE(hovers[0][1].toPointF(), spline ? QPointF(200, 150) : QPointF(179.5, 129.5));
        QCOMPARE(hovers[0][2].toBool(), true);
        // One x unit is 359 / 10 = 35.9 pixels and one y unit 259 / 100 = 2.59. In the item the
        // pointer is at (279.5, 19.5), so the value is about (7.79, 92.47), although that spot is
        // not on the line.
        QVERIFY(close(hovers[1][0].toPointF(), QPointF(279.5 / 35.9, (259 - 19.5) / 2.59), 1e-9));
        QCOMPARE(hovers[1][1].toPointF(), spline ? QPointF(300, 40) : QPointF(279.5, 19.5));
        QCOMPARE(hovers[1][2].toBool(), false);
    }
}

void TestXYChartItem::paintsPointsLabelsAndDashes()
{
    for (bool spline : {false, true}) {
        QGraphicsScene scene;
        auto* chart = new TSChartW;
        scene.addItem(chart);
        layOut(*chart);
        TSLineSeries* series = spline ? new TSSplineSeries : new TSLineSeries;
        series->append(QList<QPointF>{{0, 0}, {5, 80}, {10, 100}});
        series->setColor(Qt::blue);
        series->setWidth(3);
        series->setPointsVisible(true);
        series->setPointLabelsVisible(true);
        series->setPointLabelsColor(Qt::red);
        chart->addSeries(series);

        QImage image(400, 300, QImage::Format_ARGB32);
        image.fill(Qt::white);
        // The painter ends with the lambda, so the image is complete before its pixels are read.
        // Source and target are the same rectangle, which makes one scene unit one pixel.
        const auto render = [&] {
            image.fill(Qt::white);
            QPainter painter(&image);
            scene.render(&painter, QRectF(0, 0, 400, 300), QRectF(0, 0, 400, 300));
        };
        render();
        // Looks for one matching pixel in a square of 2 * radius + 1 pixels a side, so small
        // shifts in drawing do not matter. The square must lie inside the image.
        const auto colourNear = [&image](QPoint centre, int radius, auto test) {
            for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
                for (int y = centre.y() - radius; y <= centre.y() + radius; ++y) {
                    if (test(image.pixelColor(x, y)))
                        return true;
                }
            }
            return false;
        };
        // White has all three channels high, so the background passes neither this test nor the
        // red one; the margins leave room for blended edges.
        const auto blue = [](QColor c) { return c.blue() > 200 && c.red() < 80 && c.green() < 80; };
        const auto red = [](QColor c) { return c.red() > 200 && c.blue() < 80 && c.green() < 80; };
        // The middle point (179.5, 51.8 in the item) is drawn, and its label
        // sits above it.
        const QPoint middle(20 + 180, 20 + 52);
        QVERIFY(colourNear(middle, 1, blue));
        QVERIFY(colourNear(middle - QPoint(0, 10), 8, red));
        // Thirty pixels below the point there must be no blue, which shows that the area under the
        // line is not filled.
        QVERIFY(!colourNear(middle + QPoint(0, 30), 3, blue));

        // Dashes draw the line as one path; nothing outside the plot area.
        series->setPointsVisible(false);
        series->setPointLabelsVisible(false);
        series->setStyle(Qt::DashLine);
        render();
        // This square covers 2..18 both ways, all of it in the margin before the plot area begins
        // at 20.5.
        QVERIFY(!colourNear(QPoint(10, 10), 8, blue));
        QVERIFY(!colourNear(middle - QPoint(0, 10), 8, red));
    }
}

// The charts are graphics widgets, which need a QApplication, so it is made before the test object
// and outlives it.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestXYChartItem test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tsxychartitem.moc"
