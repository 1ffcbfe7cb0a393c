// The portfolio ring on screen: a real window with OpenGL (llvmpipe under
// Xvfb) shows the pie series' slices through the chart view. Each slice's
// colour is probed at its middle angle half-way across the ring, and the
// centre shows the page behind the chart. TS_SHOT_DIR, when set, keeps the
// picture as portfolio_ring.png.
#include "ChartTestDoubles.h"

#include "app/charts/TSChart.h"
#include "app/charts/TSChartW.h"
#include "app/charts/TSPieChartItem.h"
#include "app/charts/TSPieSeries.h"

#include <QApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QTest>

void qml_register_types_com_quennic_tessaro_tscharts();

class TestPiePicture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ringOnScreen();
};

namespace {

bool near(QColor actual, QColor expected, int tolerance = 24)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

} // namespace

void TestPiePicture::ringOnScreen()
{
    QQuickView view;
    view.setSource(QUrl::fromLocalFile(QFINDTESTDATA("tests/pictures/PortfolioGallery.qml")));
    QVERIFY2(view.status() == QQuickView::Ready,
        qPrintable(view.errors().isEmpty() ? QString() : view.errors().first().toString()));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);

    auto* chart = view.rootObject()->findChild<TSChart*>(QStringLiteral("chart"));
    QVERIFY(chart);
    auto* series = qobject_cast<TSPieSeries*>(chart->chartWidget()->series());
    QVERIFY(series);
    QCOMPARE(series->count(), 3);
    auto* item = qobject_cast<TSPieChartItem*>(series->chartItem());
    QVERIFY(item);
    QTRY_VERIFY(item->pieRadius() > 0);
    QTRY_COMPARE(item->itemCount(), 3);
    const QPointF origin = chart->plotArea().topLeft();
    const double ring = (item->holeRadius() + item->pieRadius()) / 2.0;

    QImage shot;
    const auto at = [&shot](QPointF p) { return shot.pixelColor(p.toPoint()); };
    const QList<TSPieSlice*> slices = series->sliceList();
    const auto middleOf = [&](TSPieSlice* slice) {
        return origin + item->pieCentre()
            + TSPieSliceItem::pointAtAngle(slice->startAngle() + slice->angleSpan() / 2.0, ring);
    };
    QTRY_VERIFY((shot = view.grabWindow(), near(at(middleOf(slices.at(0))), slices.at(0)->color())));
    for (TSPieSlice* slice : slices)
        QVERIFY2(near(at(middleOf(slice)), slice->color()),
            qPrintable(slice->label() + QLatin1Char(' ') + at(middleOf(slice)).name()));
    // The hole shows the page.
    const QColor page(QStringLiteral("#dde3ea"));
    QVERIFY2(near(at(origin + item->pieCentre()), page, 8), qPrintable(at(origin + item->pieCentre()).name()));
    // Outside the ring too.
    QVERIFY2(near(at(QPointF(10, 10)), page, 8), qPrintable(at(QPointF(10, 10)).name()));

    if (const QByteArray dir = qgetenv("TS_SHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        QVERIFY(shot.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("portfolio_ring.png"))));
    }
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    charttest::useDejaVuSans();
    qml_register_types_com_quennic_tessaro_tscharts();
    TestPiePicture test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tspieseries_xvfb.moc"
