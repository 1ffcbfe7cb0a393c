// The pie chart item and its slice items on a 400 x 300 plot area: centre,
// radii, exploded slices, label placement and arms, bounds, and the input
// that reaches QML through the slice and the series.
#include "ChartTestDoubles.h"

#include "app/charts/TSChart.h"
#include "app/charts/TSChartAxisElement.h"
#include "app/charts/TSPieChartItem.h"
#include "app/charts/TSPieSeries.h"
#include "app/charts/TSXYDomain.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <cmath>

namespace {

// Builds a pie series, its chart item and a scene, then changes the series or a slice and at once
// reads back the geometry the item worked out. Most tests do this through a fresh
// charttest::PieWorld, so they share nothing but the font set before the first one. Expected
// numbers follow from the plot size: radii are fractions of half its shorter side, and angles run
// clockwise from the top. Changes to the series reach the items during the setter call, with no
// event loop in between; a new domain size is handed on by an explicit handleDomainUpdated().
bool near(QPointF a, QPointF b)
{
    // The tolerance is absolute, so it also holds for coordinates around zero: at 180 degrees and
    // radius 100 the sine leaves an x of about 1e-14 instead of 0.
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
}

} // namespace

class TestPieChartItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests. Label sizes depend on the font, and the test of a label that
    // does or does not fit the plot area needs them to be the same everywhere.
    void initTestCase() { charttest::useDejaVuSans(); }
    void centreAndRadii();
    void slicesWaitForASize();
    void explodedSliceMovesOut();
    void armKeepsOffTheBottom_data();
    void armKeepsOffTheBottom();
    void insideLabelsOnTheRing();
    void insideNormalRotation();
    void penWidthGrowsTheBounds();
    void labelPastTheEdgeIsHiddenArmStays();
    void removedSliceLosesItsItem();
    void labelsAreRichText();
    void pressReleaseAndDoubleClick();
    void chartCreatesAPieSeries();
};

// The shorter side is 300, so a full-size pie has radius 150. The default size 0.7 gives 105 and a
// hole of 0.5 gives 75. Each change must also arrive in the slice's own data, not just in the
// chart item.
void TestPieChartItem::centreAndRadii()
{
    charttest::PieWorld world;
    world.series->append(QStringLiteral("a"), 1);
    QCOMPARE(world.item->pieCentre(), QPointF(200, 150));
    QCOMPARE(world.item->pieRadius(), 105.0);
    QCOMPARE(world.item->holeRadius(), 0.0);
    QCOMPARE(world.item->boundingRect(), QRectF(0, 0, 400, 300));
    world.series->setHoleSize(0.5);
    QCOMPARE(world.item->holeRadius(), 75.0);
    const TSPieSliceData& data = world.itemAt(0)->sliceData();
    QCOMPARE(data.radius, 105.0);
    QCOMPARE(data.holeRadius, 75.0);
    QCOMPARE(data.centre, QPointF(200, 150));
    // A ring: the centre is not part of the slice.
    QVERIFY(!world.itemAt(0)->shape().contains(QPointF(200, 150)));
    // 90 above the centre lies between the hole at 75 and the rim at 105. The only slice spans the
    // whole circle, so the direction does not matter.
    QVERIFY(world.itemAt(0)->shape().contains(QPointF(200, 150 - 90)));
    world.series->setHorizontalPosition(0.25);
    QCOMPARE(world.item->pieCentre(), QPointF(100, 150));
    QCOMPARE(world.itemAt(0)->sliceData().centre, QPointF(100, 150));
}

// Without a plot size no slice items are made, although the series already holds both slices. The
// first real size has to create them with their angles: two equal values, so the second starts at
// 180.
void TestPieChartItem::slicesWaitForASize()
{
    charttest::PieWorld world(QSizeF(0, 0));
    world.series->append(QStringLiteral("a"), 1);
    world.series->append(QStringLiteral("b"), 1);
    QCOMPARE(world.item->itemCount(), 0);
    world.series->domain()->setSize(QSizeF(400, 300));
    world.item->handleDomainUpdated();
    QCOMPARE(world.item->itemCount(), 2);
    QCOMPARE(world.itemAt(1)->sliceData().startAngle, 180.0);
}

void TestPieChartItem::explodedSliceMovesOut()
{
    charttest::PieWorld world(QSizeF(400, 200));
    world.series->setPieSize(1.0);
    world.series->append(QStringLiteral("a"), 1);
    world.series->append(QStringLiteral("b"), 3);
    QCOMPARE(world.item->pieRadius(), 100.0);
    world.series->at(0)->setExploded(true);
    // The slice covers 0 to 90 degrees, so it moves along 45 degrees by 0.15 x 100 = 15. That is
    // 15 x sin 45 to the right and 15 x cos 45 up, which is negative because y grows downwards.
    // Its neighbour keeps the pie's centre.
    const QPointF expected = QPointF(200, 100) + QPointF(15 * std::sqrt(0.5), -15 * std::sqrt(0.5));
    QVERIFY(near(world.itemAt(0)->sliceData().centre, expected));
    QCOMPARE(world.itemAt(1)->sliceData().centre, QPointF(200, 100));
}

// Angles strictly between 170 and 190 go to the nearer of these two limits, and exactly 180 stays.
// Angles outside one turn are brought into it first: -185 + 360 = 175 goes to 170, and 545 - 360 =
// 185 goes to 190.
void TestPieChartItem::armKeepsOffTheBottom_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("armAngle");
    QTest::newRow("175") << 175.0 << 170.0;
    QTest::newRow("185") << 185.0 << 190.0;
    QTest::newRow("180") << 180.0 << 180.0;
    QTest::newRow("170") << 170.0 << 170.0;
    QTest::newRow("-185 is 175") << -185.0 << 170.0;
    QTest::newRow("545 is 185") << 545.0 << 190.0;
}

void TestPieChartItem::armKeepsOffTheBottom()
{
    QFETCH(double, angle);
    QFETCH(double, armAngle);
    QPointF labelCentre;
    const QPainterPath arm = TSPieSliceItem::buildLabelArmPath(QSizeF(20, 10), QPointF(0, 0), angle, 100, &labelCentre);
    const QPointF end = arm.pointAtPercent(1.0);
    QVERIFY(near(end, TSPieSliceItem::pointAtAngle(armAngle, 100)));
    const double radians = armAngle * M_PI / 180.0;
    // The label's centre lies past the arm's end by 15 across and 10 down at most, each 5 more
    // than half of the 20 x 10 text. The sine and cosine scale the two parts, so at 180 degrees
    // the label sits straight below the end.
    QVERIFY(near(labelCentre, end + QPointF(std::sin(radians) * 15, -std::cos(radians) * 10)));
}

void TestPieChartItem::insideLabelsOnTheRing()
{
    charttest::PieWorld world;
    world.series->setHoleSize(0.5);
    TSPieSlice* slice = world.series->append(QStringLiteral("ab"), 1);
    world.series->append(QStringLiteral("cd"), 3);
    slice->setLabelPosition(TSChartInfo::LabelInsideHorizontal);
    slice->setLabelVisible(true);
    TSPieSliceItem* item = world.itemAt(0);
    TSLabel* label = item->labelItem();
    QVERIFY(label->isVisible());
    QVERIFY(item->flags() & QGraphicsItem::ItemClipsChildrenToShape);
    const QPointF centre = label->pos()
        + QPointF(label->boundingRect().width() / 2.0, item->labelTextRect().height() / 2.0);
    // The slice has a quarter of the circle, hence the middle angle 45, and 90 is half-way between
    // the hole at 75 and the rim at 105.
    QVERIFY(near(centre, QPointF(200, 150) + TSPieSliceItem::pointAtAngle(45, 90)));
    QCOMPARE(label->rotation(), 0.0);
}

// Values 1, 1 and 2 give middles of 45, 135 and 270 degrees. The normal position turns the text by
// the middle angle minus 90 on the right half and plus 90 on the left, which keeps it from
// standing on its head; 270 therefore gives 360, not 0. The tangential position uses the middle
// angle itself.
void TestPieChartItem::insideNormalRotation()
{
    charttest::PieWorld world;
    world.series->append(QStringLiteral("a"), 1);
    world.series->append(QStringLiteral("b"), 1);
    world.series->append(QStringLiteral("c"), 2);
    world.series->setAllLabelsPosition(TSChartInfo::LabelInsideNormal);
    world.series->setAllLabelsVisible(true);
    QCOMPARE(world.itemAt(0)->labelItem()->rotation(), -45.0); // middle 45
    QCOMPARE(world.itemAt(1)->labelItem()->rotation(), 45.0); // middle 135
    QCOMPARE(world.itemAt(2)->labelItem()->rotation(), 360.0); // middle 270
    world.series->setAllLabelsPosition(TSChartInfo::LabelInsideTangential);
    QCOMPARE(world.itemAt(2)->labelItem()->rotation(), 270.0);
}

void TestPieChartItem::penWidthGrowsTheBounds()
{
    charttest::PieWorld world;
    TSPieSlice* slice = world.series->append(QStringLiteral("a"), 1);
    world.series->append(QStringLiteral("b"), 1);
    TSPieSliceItem* item = world.itemAt(0);
    const QRectF path = item->shape().boundingRect();
    QCOMPARE(item->boundingRect(), path);
    slice->setBorderWidth(3);
    // Half the pen lies outside the path, rounded up to whole pixels: width 3 adds 2 on each side,
    // width 2 adds 1.
    QCOMPARE(item->boundingRect(), path.adjusted(-2, -2, 2, 2));
    slice->setBorderWidth(2);
    QCOMPARE(item->boundingRect(), path.adjusted(-1, -1, 1, 1));
}

void TestPieChartItem::labelPastTheEdgeIsHiddenArmStays()
{
    charttest::PieWorld world;
    TSPieSlice* slice = world.series->append(QStringLiteral("Bitcoin"), 1);
    world.series->append(QStringLiteral("Ether"), 3);
    slice->setLabelVisible(true);
    TSPieSliceItem* item = world.itemAt(0);
    // Arm 0.15 x 105: the label fits beside the pie.
    QVERIFY(item->labelItem()->isVisible());
    QVERIFY(!item->armPath().isEmpty());
    QVERIFY(item->boundingRect().contains(item->labelTextRect()));
    // A long arm takes the label out of the plot area.
    slice->setLabelArmLengthFactor(1.2);
    QVERIFY(!item->labelItem()->isVisible());
    QVERIFY(!item->armPath().isEmpty());
    // 1.2 x 105 = 126, so a length above 120 shows that the arm is not shortened along with hiding
    // the label.
    QVERIFY(item->armPath().length() > 120);
    // An outside label is a child that lies beyond the slice's shape, so clipping children to the
    // shape would cut it away.
    QVERIFY(!item->flags().testFlag(QGraphicsItem::ItemClipsChildrenToShape));
}

void TestPieChartItem::removedSliceLosesItsItem()
{
    charttest::PieWorld world;
    TSPieSlice* a = world.series->append(QStringLiteral("a"), 1);
    world.series->append(QStringLiteral("b"), 1);
    QPointer<TSPieSliceItem> item = world.itemAt(0);
    QVERIFY(world.series->remove(a));
    // The QPointer is null as soon as remove() returns, so the item is deleted at once and not
    // later through the event loop.
    QVERIFY(!item);
    QCOMPARE(world.item->itemCount(), 1);
    QCOMPARE(world.itemAt(0)->sliceData().angleSpan, 360.0);
    world.series->clear();
    QCOMPARE(world.item->itemCount(), 0);
}

void TestPieChartItem::labelsAreRichText()
{
    // Markup in a label is interpreted; a caller escapes outside text first.
    charttest::PieWorld world;
    TSPieSlice* slice = world.series->append(QStringLiteral("<b>BTC</b>"), 1);
    world.series->append(QString(QStringLiteral("<b>ETH</b>")).toHtmlEscaped(), 1);
    world.series->setAllLabelsVisible(true);
    QCOMPARE(world.item->itemFor(slice)->labelItem()->toPlainText(), QStringLiteral("BTC"));
    QCOMPARE(world.itemAt(1)->labelItem()->toPlainText(), QStringLiteral("<b>ETH</b>"));
}

void TestPieChartItem::pressReleaseAndDoubleClick()
{
    charttest::PieWorld world;
    TSPieSlice* first = world.series->append(QStringLiteral("a"), 1);
    world.series->append(QStringLiteral("b"), 1);
    QStringList log;
    connect(world.series, &TSPieSeries::pressed, this, [&](TSPieSlice* s) { log << "pressed " + s->label(); });
    connect(world.series, &TSPieSeries::released, this, [&](TSPieSlice* s) { log << "released " + s->label(); });
    connect(world.series, &TSPieSeries::clicked, this, [&](TSPieSlice* s) { log << "clicked " + s->label(); });
    connect(world.series, &TSPieSeries::doubleClicked, this,
        [&](TSPieSlice* s) { log << "doubleClicked " + s->label(); });
    QSignalSpy buttons(first, &TSPieSlice::pressed);

    const QPointF inFirst(250, 150); // right half: slice "a" (0 to 180)
    // Feeds the scene directly, without a view. The held argument is the button state after the
    // event, as Qt reports it: the left button on a press, none on a release.
    const auto send = [&world](QEvent::Type type, Qt::MouseButtons held) {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(QPointF(250, 150));
        event.setButtonDownScenePos(Qt::LeftButton, QPointF(250, 150));
        event.setButton(Qt::LeftButton);
        event.setButtons(held);
        event.setAccepted(false);
        QCoreApplication::sendEvent(&world.scene, &event);
    };
    QVERIFY(world.itemAt(0)->shape().contains(inFirst));
    send(QEvent::GraphicsSceneMousePress, Qt::LeftButton);
    send(QEvent::GraphicsSceneMouseRelease, Qt::NoButton);
    QCOMPARE(log, (QStringList{"pressed a", "released a", "clicked a"}));
    QCOMPARE(buttons.at(0).at(0).value<Qt::MouseButtons>(), Qt::MouseButtons(Qt::LeftButton));

    log.clear();
    send(QEvent::GraphicsSceneMousePress, Qt::LeftButton);
    send(QEvent::GraphicsSceneMouseRelease, Qt::NoButton);
    send(QEvent::GraphicsSceneMouseDoubleClick, Qt::LeftButton);
    send(QEvent::GraphicsSceneMouseRelease, Qt::NoButton);
    // Qt sends the double click in place of the second press. The slice answers it with pressed
    // and then doubleClicked, and the release after it still gives released and clicked, so four
    // events make seven entries.
    QCOMPARE(log,
        (QStringList{"pressed a", "released a", "clicked a", "pressed a", "doubleClicked a", "released a",
            "clicked a"}));
}

// The chart makes the series by type and counts it, and a chart item exists for it without any
// window being shown.
void TestPieChartItem::chartCreatesAPieSeries()
{
    TSChart chart;
    auto* series = qobject_cast<TSPieSeries*>(chart.createSeries(TSChartInfo::SeriesTypePie));
    QVERIFY(series);
    QCOMPARE(chart.count(), 1);
    QVERIFY(series->append(QStringLiteral("a"), 2));
    QVERIFY(qobject_cast<TSPieChartItem*>(series->chartItem()));
}

// The macro creates the application object that graphics and text items need. The .moc include has
// to follow because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestPieChartItem)
#include "tst_tspiechartitem.moc"
