/*
 * Takes a series in, gives it a domain, a parent and a chart, and then tells the presenter;
 * removal unbinds the axes and undoes this. Adding or removing an axis goes on to the held series,
 * so it has no effect without one. Margins live in the presenter's layout, the other settings go
 * through the presenter itself. The view in the second half hosts a chart widget and resizes it to
 * fit, also when the view is rotated.
 */
#include "TSChartW.h"

#include "TSAxis.h"
#include "TSCartesianChartLayout.h"
#include "TSChartPresenter.h"
#include "TSSeries.h"
#include "TSXYDomain.h"

#include <cmath>

TSChartW::TSChartW(QGraphicsItem* parent, Qt::WindowFlags flags)
    : QGraphicsWidget(parent, flags)
    , presenter_(new TSChartPresenter(this))
{
    connect(presenter_, &TSChartPresenter::plotAreaChanged, this, &TSChartW::plotAreaChanged);
    setLayout(presenter_->layout());
}

TSChartW::~TSChartW()
{
    // The chart goes with its series: no need to take it out first.
    TSSeries* series = series_;
    // Cleared first, so that a call back into the chart while the series is being destroyed finds
    // none; removeAxis(), for one, then does nothing.
    series_ = nullptr;
    if (series)
        series->setChart(nullptr);
    // Deleting a child also takes it off the widget's child list, so the QObject destructor does
    // not delete it again.
    delete series;
}

void TSChartW::addSeries(TSSeries* series)
{
    // Adding the held series again changes nothing, so its domain and connections are not made
    // twice.
    if (!series || series == series_)
        return;
    series_ = series;
    connect(series, &TSSeries::axisAdded, presenter_, &TSChartPresenter::handleAxisAdded);
    connect(series, &TSSeries::axisRemoved, presenter_, &TSChartPresenter::handleAxisRemoved);
    series->setDomain(new TSXYDomain);
    series->setupDomain();
    series->setParent(this);
    series->setChart(this);
    // Comes last, so that the presenter meets a series that already has its domain, parent and
    // chart.
    presenter_->handleSeriesAdded(series);
}

void TSChartW::removeAllSeries()
{
    if (!series_)
        return;
    TSSeries* series = series_;
    const QList<TSAxis*> bound = series->boundAxes();
    // Runs over a copy, since unbinding may change the series' own list, and while series_ is
    // still set, so that calls back into the chart find it.
    for (TSAxis* axis : bound)
        series->unbindAxis(axis);
    presenter_->handleSeriesRemoved(series);
    series->setDomain(new TSXYDomain);
    // The series is not deleted: without a parent it belongs to the caller from here on.
    series->setParent(nullptr);
    series->setChart(nullptr);
    series_ = nullptr;
}

QList<TSAxis*> TSChartW::axes(Qt::Orientations orientations, TSSeries* series) const
{
    // An axis without orientation counts only when no orientation is asked.
    const auto wanted = [orientations](const TSAxis* axis) {
        if (!axis->orientation())
            return !orientations;
        return orientations.testFlag(axis->orientation());
    };
    QList<TSAxis*> result;
    if (series) {
        const QList<TSAxis*> bound = series->boundAxes();
        for (TSAxis* axis : bound) {
            if (wanted(axis))
                result.append(axis);
        }
        return result;
    }
    if (!series_)
        return result;
    const QList<TSAxis*> adopted = series_->axes();
    for (TSAxis* axis : adopted) {
        if (wanted(axis) && !result.contains(axis))
            result.append(axis);
    }
    return result;
}

void TSChartW::addAxis(TSAxis* axis, Qt::Alignment alignment)
{
    if (series_)
        series_->adoptAxis(axis, alignment);
}

void TSChartW::removeAxis(TSAxis* axis)
{
    if (series_)
        series_->releaseAxis(axis);
}

// --- Series model: default axes. Until the series make their own default
// axes, a chart without given axes stays without. ---
void TSChartW::makeDefaultAxes()
{
}

QMargins TSChartW::margins() const
{
    return presenter_->layout()->chartMargins();
}

void TSChartW::setMargins(const QMargins& margins)
{
    presenter_->layout()->setChartMargins(margins);
}

QRectF TSChartW::plotArea() const
{
    return presenter_->plotArea();
}

void TSChartW::setPlotArea(const QRectF& rect)
{
    presenter_->setPlotArea(rect);
}

TSChartInfo::AnimationOptions TSChartW::animationOptions() const
{
    return TSChartInfo::AnimationOptions(presenter_->animationOptions());
}

void TSChartW::setAnimationOptions(TSChartInfo::AnimationOptions options)
{
    presenter_->setAnimationOptions(int(options));
}

int TSChartW::animationDuration() const
{
    return presenter_->animationDuration();
}

void TSChartW::setAnimationDuration(int msecs)
{
    presenter_->setAnimationDuration(msecs);
}

QEasingCurve TSChartW::animationEasingCurve() const
{
    return presenter_->animationEasingCurve();
}

void TSChartW::setAnimationEasingCurve(const QEasingCurve& curve)
{
    presenter_->setAnimationEasingCurve(curve);
}

bool TSChartW::localizeNumbers() const
{
    return presenter_->localizeNumbers();
}

void TSChartW::setLocalizeNumbers(bool localize)
{
    presenter_->setLocalizeNumbers(localize);
}

QLocale TSChartW::locale() const
{
    return presenter_->locale();
}

void TSChartW::setLocale(const QLocale& locale)
{
    presenter_->setLocale(locale);
}

// --- Graphics view ---

TSChartView::TSChartView(QWidget* parent)
    : QGraphicsView(parent)
    , scene_(this)
{
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Window);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setScene(&scene_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TSChartView::setChart(QGraphicsWidget* chart)
{
    if (chart == chart_)
        return;
    // removeItem hands the old chart back without deleting it, while addItem makes the scene the
    // owner of the new one.
    if (chart_)
        scene_.removeItem(chart_);
    chart_ = chart;
    if (chart_)
        scene_.addItem(chart_);
    fitChart();
}

void TSChartView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    fitChart();
}

void TSChartView::fitChart()
{
    const QTransform t = transform();
    // For a pure rotation these are the sine and cosine of the angle, without sign.
    const double s = std::abs(t.m21());
    const double c = std::abs(t.m11());
    const double w = width();
    const double h = height();
    QSizeF target(w, h);
    // A quarter turn swaps the sides: a view of 400 x 300 gets a chart of 300 x 400.
    if (s == 1.0) {
        target = QSizeF(h, w);
    } else if (t.m21() != 0.0) {
        const double d = std::min(w, h);
        // For a rotation this comes to d / (s + c), the largest square whose turned outline fits
        // into d: at 45 degrees and d = 300 that is 150 / 0.7071, cut to 212.
        const double side = std::trunc((d - d / (s / c + 1)) / s);
        target = QSizeF(side, side);
    }
    if (!chart_)
        return;
    chart_->resize(target);
    const QSizeF chartMinimum = chart_->minimumSize();
    const QSizeF chartMaximum = chart_->maximumSize();
    // Limits only tighten: the view keeps its own minimum when that is larger and its own maximum
    // when that is smaller, also after a change of chart.
    setMinimumSize(std::max<int>(std::lround(chartMinimum.width()), minimumWidth()),
        std::max<int>(std::lround(chartMinimum.height()), minimumHeight()));
    setMaximumSize(std::min<qint64>(maximumWidth(), qint64(std::min(chartMaximum.width(), 16777215.0))),
        std::min<qint64>(maximumHeight(), qint64(std::min(chartMaximum.height(), 16777215.0))));
    scene_.setSceneRect(chart_->geometry());
}
