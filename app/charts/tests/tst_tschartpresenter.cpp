// The chart widget and its presenter: a series' chart item placed at the
// plot area, axis elements made and taken down, the fixed plot area, the
// animation settings, numbers in the chart's locale, and the label helpers.
#include "ChartTestDoubles.h"

#include "app/charts/TSCartesianChartLayout.h"
#include "app/charts/TSChartPresenter.h"
#include "app/charts/TSChartUnset.h"
#include "app/charts/TSChartW.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using charttest::FakeAxis;
using charttest::FakeChartItem;
using charttest::FakeSeries;

// Builds charts from fakes, drives them through the public calls of the widget and its presenter,
// and reads the outcome back from the presenter's lists, the layout and the counters the fakes
// keep. The tests share no state: those that need a chart make their own on the stack. No event
// loop runs inside a test, so layout requests and deferred deletions happen only where a test
// sends the posted events itself. Pointers to objects that are due to die are held in QPointer,
// which turns null on destruction.
class TestChartPresenter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void seriesItemIsPlacedAtThePlotArea();
    void removingTheSeriesTakesItsItemDownLater();
    void deletedSeriesLeavesTheChart();
    void axesComeAndGoWithTheSeries();
    void fixedPlotArea();
    void animationSettings();
    void formatNumber();
    void labelBoundsTurnWithTheAngle();
    void shortenedLabel_data();
    void shortenedLabel();
    void unsetMarkers();

private:
    // Brings the geometry up to date before returning. The null receiver delivers pending layout
    // requests to every object, and activating the layout then makes the plot area readable at
    // once.
    static void layOut(TSChartW& chart, QSizeF size)
    {
        chart.resize(size);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        chart.presenter()->layout()->activate();
    }
};

void TestChartPresenter::initTestCase()
{
    // Runs once, before the first test: the label tests ask for this font by name and compare
    // measured sizes.
    charttest::useDejaVuSans();
}

void TestChartPresenter::seriesItemIsPlacedAtThePlotArea()
{
    TSChartW chart;
    layOut(chart, QSizeF(400, 300));
    // The empty chart keeps a margin of 20.5 on each side: 400 - 41 = 359 and 300 - 41 = 259.
    QCOMPARE(chart.plotArea(), QRectF(20.5, 20.5, 359, 259));

    auto* series = new FakeSeries(QRectF(0, 0, 10, 100));
    chart.setAnimationOptions(TSChartInfo::AllAnimations);
    chart.addSeries(series);
    QCOMPARE(chart.series(), series);
    QCOMPARE(series->parent(), &chart);
    QCOMPARE(series->chart(), &chart);
    QCOMPARE(series->presenter(), chart.presenter());
    // The options were set before there was a series, so the single set-up comes from adding it,
    // and it already carries those options.
    QCOMPARE(series->animationSetups, 1);
    QCOMPARE(series->lastOptions, TSChartInfo::AnimationOptions(TSChartInfo::AllAnimations));

    FakeChartItem* item = series->fakeItem();
    QVERIFY(item);
    QCOMPARE(item->parentItem(), &chart);
    QCOMPARE(item->presenter(), chart.presenter());
    QCOMPARE(item->series(), series);
    QCOMPARE(chart.presenter()->seriesItemList(), QList<TSChartItem*>{item});
    // The item takes the plot area's top left corner as its position, while the domain takes only
    // its size.
    QCOMPARE(item->pos(), QPointF(20.5, 20.5));
    QCOMPARE(series->domain()->size(), QSizeF(359, 259));
    QCOMPARE(series->domain()->maxY(), 100.0); // fitted to the data
    QVERIFY(item->domainUpdates > 0);

    // Adding the same series again changes nothing.
    chart.addSeries(series);
    QCOMPARE(series->animationSetups, 1);

    // A new plot area reaches the item.
    layOut(chart, QSizeF(500, 300));
    // Only the width grew: 500 - 41 = 459, with the height still 259.
    QCOMPARE(series->domain()->size(), QSizeF(459, 259));
}

void TestChartPresenter::removingTheSeriesTakesItsItemDownLater()
{
    TSChartW chart;
    auto* series = new FakeSeries;
    chart.addSeries(series);
    // Taken before the removal, because the series forgets its item straight away and could not be
    // asked for it afterwards.
    QPointer<TSChartItem> item = series->chartItem();
    TSXYDomain* domainInChart = series->domain();
    Q_UNUSED(domainInChart)

    chart.removeAllSeries();
    QCOMPARE(chart.series(), nullptr);
    QCOMPARE(series->parent(), nullptr);
    QCOMPARE(series->chart(), nullptr);
    QCOMPARE(series->chartItem(), nullptr);
    // The series loses its item but is never without a domain, so it stays usable outside a chart.
    QVERIFY(series->domain());
    QVERIFY(chart.presenter()->seriesItemList().isEmpty());
    QVERIFY(item); // still there until the next pass
    // Hidden at once, so it is not painted while it waits for deletion.
    QVERIFY(!item->isVisible());
    // Deferred deletions are carried out here only because their event type is named explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!item);

    chart.removeAllSeries(); // nothing held: nothing happens
    QCOMPARE(chart.series(), nullptr);
    // Removal handed ownership back by clearing the parent, so the test has to delete the series.
    delete series;
}

void TestChartPresenter::deletedSeriesLeavesTheChart()
{
    TSChartW chart;
    auto* series = new FakeSeries;
    chart.addSeries(series);
    auto* left = new FakeAxis;
    chart.addAxis(left, Qt::AlignLeft);
    QVERIFY(series->bindAxis(left));
    QPointer<TSChartItem> item = series->chartItem();
    QPointer<TSChartAxisElement> element = left->element();

    // Deleted directly, without removeAllSeries: the chart has to drop its series pointer and both
    // presenter lists on its own, or they would dangle.
    delete series; // its axes go with it
    QCOMPARE(chart.series(), nullptr);
    QVERIFY(chart.presenter()->seriesItemList().isEmpty());
    QVERIFY(chart.presenter()->axisElementList().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!item);
    QVERIFY(!element);

    // The widget deletes the series it still holds.
    QPointer<FakeSeries> held = new FakeSeries;
    {
        TSChartW other;
        other.addSeries(held);
    }
    // Already null without sending deferred deletions: the series dies together with the widget.
    QVERIFY(!held);
}

void TestChartPresenter::axesComeAndGoWithTheSeries()
{
    TSChartW chart;
    QVERIFY(chart.axes(Qt::Horizontal | Qt::Vertical).isEmpty());
    auto* axis = new FakeAxis;
    chart.addAxis(axis, Qt::AlignLeft); // no series: nothing
    QVERIFY(!axis->element());
    // The axis was not adopted, so it still belongs to the test.
    delete axis;

    auto* series = new FakeSeries;
    chart.addSeries(series);
    auto* left = new FakeAxis;
    auto* bottom = new FakeAxis;
    chart.addAxis(left, Qt::AlignLeft);
    chart.addAxis(bottom, Qt::AlignBottom);
    // The series, not the chart, becomes the parent, which is why an axis dies with its series.
    QCOMPARE(left->parent(), series);
    QCOMPARE(left->chart(), &chart);
    QVERIFY(left->element());
    QCOMPARE(left->element()->presenter(), chart.presenter());
    // Elements are listed in the order their axes were added.
    QCOMPARE(chart.presenter()->axisElementList(),
        (QList<TSChartAxisElement*>{left->element(), bottom->element()}));
    QCOMPARE(chart.axes(Qt::Vertical), QList<TSAxis*>{left});
    QCOMPARE(chart.axes(Qt::Horizontal | Qt::Vertical), (QList<TSAxis*>{left, bottom}));
    QVERIFY(chart.axes(Qt::Vertical, series).isEmpty()); // adopted, not bound

    QVERIFY(series->bindAxis(left));
    QCOMPARE(chart.axes(Qt::Vertical, series), QList<TSAxis*>{left});
    // Binding on the left picks the vertical range, here 0 to 100.
    QCOMPARE(left->min(), 0.0); // took the domain's range
    QCOMPARE(left->max(), 100.0);

    // Kept before removeAxis, which clears the axis' own pointer to the element.
    QPointer<TSChartAxisElement> element = left->element();
    chart.removeAxis(left);
    QCOMPARE(left->element(), nullptr);
    QCOMPARE(left->parent(), nullptr);
    // Removal undoes the binding as well as the adoption; the other axis keeps its element.
    QCOMPARE(left->series(), nullptr);
    QCOMPARE(chart.presenter()->axisElementList(), QList<TSChartAxisElement*>{bottom->element()});
    QVERIFY(element && !element->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!element);
    delete left;
}

void TestChartPresenter::fixedPlotArea()
{
    TSChartW chart;
    auto* series = new FakeSeries;
    chart.addSeries(series);
    layOut(chart, QSizeF(400, 300));
    const QRectF automatic = chart.plotArea();
    // Created after the first layout pass, so it counts only changes made by setPlotArea.
    QSignalSpy changed(&chart, &TSChartW::plotAreaChanged);

    chart.setPlotArea(QRectF(10, 10, 100, 100));
    QVERIFY(chart.presenter()->isPlotAreaFixed());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toRectF(), QRectF(10, 10, 100, 100));
    // Item and domain follow within the setPlotArea call; no layout pass is needed in between.
    QCOMPARE(series->chartItem()->pos(), QPointF(10, 10));
    QCOMPARE(series->domain()->size(), QSizeF(100, 100));
    chart.setPlotArea(QRectF(10, 10, 100, 100));
    // Setting an equal rectangle sends no second signal.
    QCOMPARE(changed.count(), 1);

    // Back to automatic: the layout's area is in force again.
    chart.setPlotArea(QRectF());
    QVERIFY(!chart.presenter()->isPlotAreaFixed());
    // Restored before any layout pass; the pass below must then leave it alone.
    QCOMPARE(chart.plotArea(), automatic);
    QCOMPARE(series->chartItem()->pos(), automatic.topLeft());
    layOut(chart, QSizeF(400, 300));
    QCOMPARE(chart.plotArea(), automatic);
}

void TestChartPresenter::animationSettings()
{
    TSChartW chart;
    auto* series = new FakeSeries;
    chart.addSeries(series);
    // Adding a series sets up its animation even while series animation is off.
    QCOMPARE(series->animationSetups, 1);
    QCOMPARE(chart.animationDuration(), 1000);
    QCOMPARE(chart.animationEasingCurve(), QEasingCurve(QEasingCurve::OutQuart));

    chart.setAnimationDuration(1000);
    chart.setAnimationEasingCurve(QEasingCurve::OutQuart);
    // Both values equal the defaults checked above, so nothing is set up again.
    QCOMPARE(series->animationSetups, 1);
    chart.setAnimationDuration(250);
    QCOMPARE(series->animationSetups, 2);
    chart.setAnimationEasingCurve(QEasingCurve::Linear);
    QCOMPARE(series->animationSetups, 3);

    // Only the series bit matters to the series.
    chart.setAnimationOptions(TSChartInfo::AnimationOptions(1));
    QCOMPARE(series->animationSetups, 3);
    chart.setAnimationOptions(TSChartInfo::AllAnimations);
    // The series bit goes from off to on, which counts as a change.
    QCOMPARE(series->animationSetups, 4);
    QCOMPARE(series->lastOptions, TSChartInfo::AnimationOptions(TSChartInfo::AllAnimations));
    chart.setAnimationOptions(TSChartInfo::SeriesAnimations);
    // Dropping the other bits leaves the series bit on, so the count stays at 4.
    QCOMPARE(series->animationSetups, 4);
}

void TestChartPresenter::formatNumber()
{
    TSChartW chart;
    TSChartPresenter* presenter = chart.presenter();
    presenter->setLocale(QLocale(QLocale::German, QLocale::Germany));
    // Until localizing is switched on, the German locale has no effect: point as decimal mark, no
    // grouping.
    QCOMPARE(presenter->formatNumber(1234.5, 'f', 2), QStringLiteral("1234.50"));
    QCOMPARE(presenter->formatNumber(1234567), QStringLiteral("1234567"));
    presenter->setLocalizeNumbers(true);
    // Now the comma is the decimal mark and the point groups thousands.
    QCOMPARE(presenter->formatNumber(1234.5, 'f', 2), QStringLiteral("1.234,50"));
    QCOMPARE(presenter->formatNumber(1234567), QStringLiteral("1.234.567"));
}

void TestChartPresenter::labelBoundsTurnWithTheAngle()
{
    const QFont font(QStringLiteral("DejaVu Sans"), 10);
    const QRectF flat = TSChartPresenter::labelBounds(font, QStringLiteral("1234.50 USD"));
    QVERIFY(flat.width() > flat.height());
    // A quarter turn swaps the sides of the bounding box.
    const QRectF turned = TSChartPresenter::labelBounds(font, QStringLiteral("1234.50 USD"), 90);
    QCOMPARE(turned.width(), flat.height());
    QCOMPARE(turned.height(), flat.width());
    // The text is rich text: markup is not measured as characters.
    QCOMPARE(TSChartPresenter::labelBounds(font, QStringLiteral("<b></b>ab")).width(),
        TSChartPresenter::labelBounds(font, QStringLiteral("ab")).width());
}

void TestChartPresenter::shortenedLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fitting"); // the widest text allowed
    QTest::addColumn<QString>("answer");
    QTest::newRow("fits") << "abcdef" << "abcdef" << "abcdef";
    // Characters go from the end until the text with its dots fits: "abcde...", "abcd...", then
    // "abc...".
    QTest::newRow("plain") << "abcdef" << "abc..." << "abc...";
    QTest::newRow("entity goes in one cut") << "a&amp;WW" << "a&amp;..." << "a&amp;...";
    // One step further than the row above: the five characters of the entity leave together, so no
    // broken "a&am..." is tried.
    QTest::newRow("entity, shorter") << "a&amp;WW" << "a..." << "a...";
    // The line break makes the text too tall; the tag goes as a whole.
    QTest::newRow("tag goes in one cut") << "abcdef<br>" << "abcdef..." << "abcdef...";
    QTest::newRow("one character") << "W" << "." << "...";
    // The dots alone are the last resort and are returned even though they are wider than the
    // single point allowed.
    QTest::newRow("nothing fits") << "abcdef" << "." << "...";
}

void TestChartPresenter::shortenedLabel()
{
    QFETCH(QString, text);
    QFETCH(QString, fitting);
    QFETCH(QString, answer);
    const QFont font(QStringLiteral("DejaVu Sans"), 10);
    // The limit is measured from a sample text, so the rows need no pixel sizes.
    const QRectF allowed = TSChartPresenter::labelBounds(font, fitting);
    QRectF bounds;
    QCOMPARE(TSChartPresenter::shortenedLabel(font, text, 0, allowed.width(), allowed.height(), bounds), answer);
    // The last argument is an output: it receives the bounds of the returned label, not those of
    // the full text.
    QCOMPARE(bounds, TSChartPresenter::labelBounds(font, answer));
}

void TestChartPresenter::unsetMarkers()
{
    QCOMPARE(unsetPen().color(), QColor(1, 2, 0));
    QCOMPARE(unsetPen().widthF(), 0.93247536);
    QCOMPARE(unsetPen().capStyle(), Qt::SquareCap);
    QCOMPARE(unsetPen().joinStyle(), Qt::BevelJoin);
    QCOMPARE(unsetBrush().style(), Qt::Dense7Pattern);
    QCOMPARE(unsetFont().pointSizeF(), 8.34563465);
    // The markers must differ from default-made objects, or "not set" could not be told from a
    // plain default.
    QVERIFY(unsetPen() != QPen());
    QVERIFY(unsetBrush() != QBrush());
    // Each call returns a reference to the same object, not a fresh copy.
    QCOMPARE(&unsetPen(), &unsetPen());
}

// Supplies main() with the application object; the moc include below is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestChartPresenter)
#include "tst_tschartpresenter.moc"
