#pragma once

// Small stand-ins for the axis, axis element, series and chart item of the
// chart module, with just what the chart, its presenter and its layout ask
// of them, so those can be tested on their own; a pie drawn without a
// chart; and what the picture tests (tst_*_xvfb) share: their window, the
// colour probe, the kept shots and their main().
#include "app/charts/TSAxis.h"
#include "app/charts/TSChartAxisElement.h"
#include "app/charts/TSChartElement.h"
#include "app/charts/TSPieChartItem.h"
#include "app/charts/TSPieSeries.h"
#include "app/charts/TSSeries.h"
#include "app/charts/TSXYDomain.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QTest>
#include <QRectF>
#include <QSizeF>
#include <cmath>

namespace charttest {

// Text measures alike on every machine in this font.
inline void useDejaVuSans()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    QApplication::setFont(font);
}

// An axis element with fixed size hints that records the areas the layout
// hands it.
class FakeAxisElement : public TSChartAxisElement
{
public:
    FakeAxisElement(TSAxis* axis, QGraphicsItem* parent, QSizeF preferred, QSizeF minimum)
        : TSChartAxisElement(axis, parent)
        , preferred_(preferred)
        , minimum_(minimum)
    {
    }

    QRectF gridArea() const override { return gridArea_; }
    void setAreas(const QRectF& axisArea, const QRectF& gridArea) override
    {
        axisArea_ = axisArea;
        gridArea_ = gridArea;
        ++setAreasCalls;
    }
    bool isDegenerate() const override { return false; }
    QRectF axisArea() const { return axisArea_; }
    QList<double> computeTickPositions() override { return {}; }
    void applyTickPositions(const QList<double>&) override {}
    void handleShadesBrushChanged(const QBrush&) override {}
    void handleShadesPenChanged(const QPen&) override {}
    void handleArrowPenChanged(const QPen&) override {}
    void handleGridPenChanged(const QPen&) override {}
    void handleMinorArrowPenChanged(const QPen&) override {}
    void handleMinorGridPenChanged(const QPen&) override {}
    void handleMinorGridLineColorChanged(const QColor&) override {}
    void handleGridLineColorChanged(const QColor&) override {}

    int setAreasCalls = 0;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& = QSizeF()) const override
    {
        if (which == Qt::MinimumSize)
            return minimum_;
        if (which == Qt::MaximumSize)
            return QSizeF(1e6, 1e6);
        return preferred_;
    }

private:
    QSizeF preferred_;
    QSizeF minimum_;
    QRectF axisArea_;
    QRectF gridArea_;
};

// A value-like axis: a range with the plain setter rules and an element of
// chosen size hints.
class FakeAxis : public TSAxis
{
public:
    explicit FakeAxis(QSizeF preferred = {}, QSizeF minimum = {}, QObject* parent = nullptr)
        : TSAxis(parent)
        , preferred_(preferred)
        , minimum_(minimum)
    {
    }

    int axisType() const override { return 1; }
    void syncWithDomain(TSXYDomain* domain) override
    {
        const bool empty = std::abs(max_ - min_) <= 1e-12;
        if (orientation() == Qt::Vertical) {
            if (empty)
                setRange(domain->minY(), domain->maxY());
            else
                domain->setRangeY(min_, max_);
        } else if (orientation() == Qt::Horizontal) {
            if (empty)
                setRange(domain->minX(), domain->maxX());
            else
                domain->setRangeX(min_, max_);
        }
    }
    void createElement(QGraphicsItem* parent) override
    {
        setElement(new FakeAxisElement(this, parent, preferred_, minimum_));
    }
    void setMin(const QVariant& min) override { setRange(min.toDouble(), std::max(min.toDouble(), max_)); }
    void setMax(const QVariant& max) override { setRange(std::min(min_, max.toDouble()), max.toDouble()); }
    void setRange(const QVariant& min, const QVariant& max) override { setRange(min.toDouble(), max.toDouble()); }
    void setRange(double min, double max) override
    {
        if (min > max || !std::isfinite(min) || !std::isfinite(max) || (min == min_ && max == max_))
            return;
        min_ = min;
        max_ = max;
        emit rangeChanged(min, max);
    }
    double min() const override { return min_; }
    double max() const override { return max_; }

    FakeAxisElement* fakeElement() const { return static_cast<FakeAxisElement*>(element()); }

private:
    QSizeF preferred_;
    QSizeF minimum_;
    double min_ = 0.0;
    double max_ = 0.0;
};

// A chart item that only counts what reaches it.
class FakeChartItem : public TSChartItem
{
public:
    using TSChartItem::TSChartItem;

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
    void handleDomainUpdated() override { ++domainUpdates; }
    void chartHovered(QHoverEvent*) override { ++hovers; }

    int domainUpdates = 0;
    int hovers = 0;
};

// A series with a fixed data range and a counting chart item.
class FakeSeries : public TSSeries
{
public:
    explicit FakeSeries(QRectF data = QRectF(0, 0, 10, 100), QObject* parent = nullptr)
        : TSSeries(parent)
        , data_(data)
    {
    }

    TSChartInfo::SeriesType type() const override { return TSChartInfo::SeriesTypeLine; }
    void setupDomain() override
    {
        domain()->setRange(data_.left(), data_.right(), data_.top(), data_.bottom());
    }
    void createChartItem(QGraphicsItem* parent) override { setChartItem(new FakeChartItem(this, parent)); }
    void setupAnimations(TSChartInfo::AnimationOptions options, int, const QEasingCurve&) override
    {
        ++animationSetups;
        lastOptions = options;
    }
    void onAxisBound() override {}
    int defaultAxisKind(Qt::Orientation) const override { return 1; }
    TSAxis* newDefaultAxis(Qt::Orientation) override { return nullptr; }

    FakeChartItem* fakeItem() const { return static_cast<FakeChartItem*>(chartItem()); }

    int animationSetups = 0;
    TSChartInfo::AnimationOptions lastOptions;

private:
    QRectF data_;
};

// A rectangle that counts how often it is painted (once per render of the
// scene it is in).
class PaintCounter : public QGraphicsRectItem
{
public:
    using QGraphicsRectItem::QGraphicsRectItem;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        ++paints;
        QGraphicsRectItem::paint(painter, option, widget);
    }

    int paints = 0;
};

// A pie series drawn in a scene on a plot area of the given size, without a
// chart around it.
struct PieWorld
{
    QGraphicsScene scene;
    TSPieSeries* series = new TSPieSeries;
    TSPieChartItem* item = nullptr;

    explicit PieWorld(QSizeF size = QSizeF(400, 300))
    {
        series->setDomain(new TSXYDomain);
        series->createChartItem(nullptr);
        item = qobject_cast<TSPieChartItem*>(series->chartItem());
        scene.addItem(item);
        resize(size);
    }
    ~PieWorld()
    {
        scene.removeItem(item);
        delete series; // deletes its chart item
    }
    void resize(QSizeF size)
    {
        series->domain()->setSize(size);
        item->handleDomainUpdated();
    }
    TSPieSliceItem* itemAt(int index) const { return item->itemFor(series->at(index)); }
};

// Red, green and blue each within `tolerance` of the expected colour.
inline bool near(QColor actual, QColor expected, int tolerance = 24)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// Loads a gallery page into the view and shows it, drawn with OpenGL.
// Gives back what went wrong, or an empty text.
inline QString showGallery(QQuickView& view, const QString& page)
{
    view.setSource(QUrl::fromLocalFile(page));
    if (view.status() != QQuickView::Ready)
        return view.errors().isEmpty() ? QStringLiteral("the page did not load") : view.errors().first().toString();
    view.show();
    if (!QTest::qWaitForWindowExposed(&view, 90000))
        return QStringLiteral("the window was not exposed");
    if (view.rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
        return QStringLiteral("the window is not drawn with OpenGL");
    return {};
}

// Keeps a picture as TS_SHOT_DIR/name for a developer to look at; true
// when it was kept or nobody asked for it.
inline bool keepShot(const QImage& shot, const QString& name)
{
    const QByteArray dir = qgetenv("TS_SHOT_DIR");
    if (dir.isEmpty())
        return true;
    const QDir shots(QString::fromLocal8Bit(dir));
    return QDir().mkpath(shots.path()) && shot.save(shots.filePath(name));
}

} // namespace charttest

void qml_register_types_com_quennic_tessaro_tscharts();

// The main() of a picture test: a widget application (the chart is a
// graphics scene), the fixed font and the chart module's QML types.
#define TS_CHART_PICTURE_TEST_MAIN(TestClass)                                                                      \
    int main(int argc, char** argv)                                                                                \
    {                                                                                                              \
        QApplication app(argc, argv);                                                                              \
        charttest::useDejaVuSans();                                                                                \
        qml_register_types_com_quennic_tessaro_tscharts();                                                         \
        TestClass test;                                                                                            \
        return QTest::qExec(&test, argc, argv);                                                                    \
    }
