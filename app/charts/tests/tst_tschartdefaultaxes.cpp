// The axes a line or spline series gets when the chart item completes: the
// ones its axis holder names are announced again, a missing one is the
// chart's value axis of that direction or a new value axis with the
// series' data range (widened by 0.5 on each side when the data is flat).
#include "ChartTestDoubles.h"

#include "app/charts/TSChart.h"
#include "app/charts/TSChartW.h"
#include "app/charts/TSValueAxis.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

// QML gives an item its declared children without a child event, and the
// item takes them up when it completes; a series made with the item as its
// parent does the same here.
class OpenChart : public TSChart
{
public:
    using TSChart::componentComplete;
};

// A line series with the axis holder an XY series keeps as its child.
class HeldSeries : public charttest::FakeSeries
{
public:
    using FakeSeries::FakeSeries;

    TSAxes* holder = new TSAxes(this);
};

} // namespace

class TestChartDefaultAxes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { charttest::useDejaVuSans(); }
    void missingAxesAreMadeWithTheDataRange();
    void namedAxesAreAnnouncedAgain();
};

void TestChartDefaultAxes::missingAxesAreMadeWithTheDataRange()
{
    OpenChart chart;
    // Flat in x at 7, y from 3 to 8.
    auto* series = new HeldSeries(QRectF(7, 3, 0, 5), &chart);
    chart.componentComplete();

    auto* x = qobject_cast<TSValueAxis*>(series->holder->axisX());
    auto* y = qobject_cast<TSValueAxis*>(series->holder->axisY());
    QVERIFY(x && y);
    QCOMPARE(x->min(), 6.5);
    QCOMPARE(x->max(), 7.5);
    QCOMPARE(y->min(), 3.0);
    QCOMPARE(y->max(), 8.0);
    QVERIFY(!series->holder->axisXTop() && !series->holder->axisYRight());
}

void TestChartDefaultAxes::namedAxesAreAnnouncedAgain()
{
    OpenChart chart;
    auto* series = new HeldSeries(QRectF(0, 0, 10, 100), &chart);
    TSValueAxis top;
    TSValueAxis right;
    series->holder->setAxisXTop(&top);
    series->holder->setAxisYRight(&right);
    QSignalSpy tops(series->holder, &TSAxes::axisXTopChanged);
    QSignalSpy rights(series->holder, &TSAxes::axisYRightChanged);
    QSignalSpy xs(series->holder, &TSAxes::axisXChanged);
    chart.componentComplete();
    QCOMPARE(tops.count(), 1);
    QCOMPARE(tops.at(0).at(0).value<TSAxis*>(), &top);
    QCOMPARE(rights.count(), 1);
    QCOMPARE(xs.count(), 0);
    QVERIFY(!series->holder->axisX());
}

QTEST_MAIN(TestChartDefaultAxes)
#include "tst_tschartdefaultaxes.moc"
