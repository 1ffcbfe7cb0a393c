/*
 * Connects the chart's series and axes to their graphics items, passes the plot area on to the
 * series items, and formats and measures label text. Adding or removing a series or axis sets up
 * or tears down its item and invalidates the layout. The plot area is the last geometry received
 * unless a fixed one is set; applyPlotArea carries either to the items. Animation settings are
 * stored here and handed to the current series when it is added and again when they change.
 */
#include "TSChartPresenter.h"

#include "TSAxis.h"
#include "TSCartesianChartLayout.h"
#include "TSChartAxisElement.h"
#include "TSChartElement.h"
#include "TSChartW.h"
#include "TSSeries.h"
#include "TSXYDomain.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QGraphicsTextItem>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTimer>
#include <QTransform>

namespace {

bool sameRect(const QRectF& a, const QRectF& b)
{
    // The comparison is relative, so 0 matches only an exact 0: x values of 0 and 1e-15 count as
    // different.
    return qFuzzyCompare(a.x(), b.x()) && qFuzzyCompare(a.y(), b.y()) && qFuzzyCompare(a.width(), b.width())
        && qFuzzyCompare(a.height(), b.height());
}

QGraphicsTextItem* measuringItem = nullptr;

// The shared text item holds fonts and a text document: it must go before
// the application object does, or the program's exit touches freed font
// data.
void destroyMeasuringItem()
{
    delete measuringItem;
    measuringItem = nullptr;
}

} // namespace

TSChartPresenter::TSChartPresenter(TSChartW* chart)
    : QObject(chart)
    , chart_(chart)
    , layout_(new TSCartesianChartLayout(this))
{
}

void TSChartPresenter::invalidateLayout()
{
    layout_->invalidate();
}

// --- Series and axes ---

void TSChartPresenter::handleSeriesAdded(TSSeries* series)
{
    series->createChartItem(chart_);
    series->setupAnimations(TSChartInfo::AnimationOptions(animationOptions_), animationDuration_, animationCurve_);
    series->setPresenter(this);
    TSChartItem* item = series->chartItem();
    if (!item)
        return;
    item->setPresenter(this);
    // The item finds its domain through this series, so it has to be set before domain() is asked
    // for below.
    item->setSeries(chart_->series());
    // applyPlotArea reaches only the items already in the list, so a new item takes the current
    // area here.
    const QRectF area = plotArea();
    if (TSXYDomain* domain = item->domain())
        domain->setSize(area.size());
    item->setPos(area.topLeft());
    item->handleDomainUpdated();
    chartItems_.append(item);
    series_ = series;
    invalidateLayout();
}

void TSChartPresenter::handleSeriesRemoved(TSSeries* series)
{
    TSChartItem* item = series->chartItem();
    if (item) {
        item->hide();
        item->cleanup();
        // cleanup() cuts what the item sends; this cuts what the series sends to the item while it
        // waits to be deleted.
        disconnect(series, nullptr, item, nullptr);
        // Deletion waits for the event loop, so the item can still be asked for its animation
        // below.
        item->deleteLater();
        if (TSChartAnimation* animation = item->animation())
            animation->stopAndDiscard();
        chartItems_.removeAll(item);
        series->forgetChartItem();
    }
    if (series_ == series)
        series_ = nullptr;
    invalidateLayout();
}

void TSChartPresenter::handleAxisAdded(TSAxis* axis)
{
    axis->createElement(chart_);
    TSChartAxisElement* element = axis->element();
    if (!element)
        return;
    element->setPresenter(this);
    axisElements_.append(element);
    axes_.append(axis);
    invalidateLayout();
}

void TSChartPresenter::handleAxisRemoved(TSAxis* axis)
{
    TSChartAxisElement* element = axis->takeElement();
    if (element) {
        if (TSChartAnimation* animation = element->animation())
            animation->stopAndDiscard();
        element->hide();
        disconnect(element, nullptr, nullptr, nullptr);
        element->deleteLater();
        axisElements_.removeAll(element);
    }
    axes_.removeAll(axis);
    invalidateLayout();
}

// --- Plot area ---

void TSChartPresenter::setGeometry(const QRectF& rect)
{
    if (sameRect(rect, geometry_))
        return;
    geometry_ = rect;
    // While a fixed area is set the new geometry is only stored; it takes effect once the fixed
    // area is cleared.
    if (!isPlotAreaFixed())
        applyPlotArea(rect);
}

void TSChartPresenter::setPlotArea(const QRectF& rect)
{
    if (rect == fixedPlotArea_)
        return;
    // Taken before the old area is overwritten. If that area matched the geometry, clearing it
    // moves nothing, so the items need no update.
    const bool wasGeometry = sameRect(fixedPlotArea_, geometry_);
    fixedPlotArea_ = rect;
    // A rectangle with neither width nor height clears the fixed area and returns the items to the
    // stored geometry.
    if (rect.width() == 0 && rect.height() == 0) {
        if (wasGeometry)
            return;
        applyPlotArea(geometry_);
        layout_->updateGeometry();
        return;
    }
    applyPlotArea(rect);
}

QRectF TSChartPresenter::plotArea() const
{
    return isPlotAreaFixed() ? fixedPlotArea_ : geometry_;
}

void TSChartPresenter::applyPlotArea(const QRectF& rect)
{
    for (TSChartItem* item : std::as_const(chartItems_)) {
        // The size goes to the domain and the position to the item: an area at (40, 10) of 300 by
        // 200 gives a 300 by 200 domain and an item at (40, 10).
        if (TSXYDomain* domain = item->domain())
            domain->setSize(rect.size());
        item->setPos(rect.topLeft());
    }
    emit plotAreaChanged(rect);
}

// --- Animation settings and numbers ---

void TSChartPresenter::setAnimationOptions(int options)
{
    if (options == animationOptions_)
        return;
    // XOR leaves the bits that differ: going from 0 to 3 changes the series bit (3 & 2 is 2),
    // going from 2 to 3 does not (1 & 2 is 0).
    const bool seriesBitChanged = (options ^ animationOptions_) & TSChartInfo::SeriesAnimations;
    animationOptions_ = options;
    if (seriesBitChanged && series_)
        series_->setupAnimations(TSChartInfo::AnimationOptions(animationOptions_), animationDuration_, animationCurve_);
    invalidateLayout();
}

void TSChartPresenter::setAnimationDuration(int msecs)
{
    if (msecs == animationDuration_)
        return;
    animationDuration_ = msecs;
    if (series_)
        series_->setupAnimations(TSChartInfo::AnimationOptions(animationOptions_), animationDuration_, animationCurve_);
    invalidateLayout();
}

void TSChartPresenter::setAnimationEasingCurve(const QEasingCurve& curve)
{
    if (curve == animationCurve_)
        return;
    animationCurve_ = curve;
    if (series_)
        series_->setupAnimations(TSChartInfo::AnimationOptions(animationOptions_), animationDuration_, animationCurve_);
    invalidateLayout();
}

void TSChartPresenter::setLocalizeNumbers(bool localize)
{
    localizeNumbers_ = localize;
    invalidateLayout();
}

void TSChartPresenter::setLocale(const QLocale& locale)
{
    locale_ = locale;
    invalidateLayout();
}

QString TSChartPresenter::formatNumber(double value, char format, int precision) const
{
    // The locale may add group separators and its own decimal sign, such as 1,234.5 in US English;
    // QString::number gives plain 1234.5.
    if (localizeNumbers_)
        return locale_.toString(value, format, precision);
    return QString::number(value, format, precision);
}

QString TSChartPresenter::formatNumber(int value) const
{
    if (localizeNumbers_)
        return locale_.toString(qlonglong(value));
    return QString::number(value);
}

void TSChartPresenter::setVisible(bool visible)
{
    chart_->setVisible(visible);
}

// --- Text helpers ---

QGraphicsTextItem* TSChartPresenter::labelMeasuringItem()
{
    if (!measuringItem) {
        measuringItem = new QGraphicsTextItem;
        // The margin applies on each side, so it adds 1 unit to both the width and the height of a
        // measured label.
        measuringItem->document()->setDocumentMargin(0.5);
        qAddPostRoutine(destroyMeasuringItem);
    }
    return measuringItem;
}

QRectF TSChartPresenter::labelBounds(const QFont& font, const QString& text, double angle)
{
    // Called only to make sure the shared item exists. Its font and text are overwritten by each
    // measurement, so nothing may rely on them between calls.
    labelMeasuringItem();
    measuringItem->setFont(font);
    measuringItem->setHtml(text);
    const QRectF bounds = measuringItem->boundingRect();
    if (angle == 0.0)
        return bounds;
    QTransform turn;
    turn.rotate(angle);
    // Gives the upright box around the turned text: 40 by 10 turned by 90 degrees becomes 10 by
    // 40.
    return turn.mapRect(bounds);
}

QString TSChartPresenter::shortenedLabel(const QFont& font, const QString& text, double angle, double maxWidth,
    double maxHeight, QRectF& boundingRect)
{
    boundingRect = labelBounds(font, text, angle);
    if (boundingRect.width() <= maxWidth && boundingRect.height() <= maxHeight)
        return text;

    static const QRegularExpression entityAtEnd(QStringLiteral("&#?[0-9a-zA-Z]*;$"));
    static const QString ellipsis = QStringLiteral("...");

    QStringList candidates;
    QString working = text;
    // Each pass drops one character, or a whole entity or tag at the end, so that no candidate
    // shows half of one: "a&amp;b" gives "a&amp;..." and then "a...". Text shorter than two
    // characters yields no candidates.
    while (working.size() >= 2) {
        qsizetype cut = working.size() - 1;
        if (working.endsWith(QLatin1Char(';'))) {
            const QRegularExpressionMatch match = entityAtEnd.match(working);
            if (match.hasMatch())
                cut = match.capturedStart();
        } else if (working.endsWith(QLatin1Char('>'))) {
            const qsizetype open = working.lastIndexOf(QLatin1Char('<'));
            if (open >= 0)
                cut = open;
        }
        working.truncate(cut);
        candidates.append(working + ellipsis);
    }

    // Longest first: search for the longest candidate that fits.
    QString best;
    QRectF bestRect;
    // Candidates get shorter as the index grows, so a fit moves the search to lower indexes and a
    // miss to higher ones. With seven candidates of which index 2 is the first to fit, it tries 3,
    // 1 and 2, laying out three texts instead of seven.
    qsizetype low = 0;
    qsizetype high = candidates.size() - 1;
    while (low <= high) {
        const qsizetype middle = (low + high) / 2;
        const QRectF rect = labelBounds(font, candidates.at(middle), angle);
        if (rect.width() <= maxWidth && rect.height() <= maxHeight) {
            best = candidates.at(middle);
            bestRect = rect;
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    // The bare ellipsis is the last resort and is not checked against the limits; boundingRect
    // tells the caller its real size.
    if (best.isEmpty()) {
        boundingRect = labelBounds(font, ellipsis, angle);
        return ellipsis;
    }
    boundingRect = bestRect;
    return best;
}

void TSChartPresenter::queueAnimationStart(QAbstractAnimation* animation)
{
    animation->stop();
    // The animation is also the timer's context object, so a start still queued when it is
    // destroyed is dropped.
    QTimer::singleShot(0, animation, [animation] {
        // start() is not virtual, so the cast is what leads chart animations through their check
        // for having been discarded.
        if (auto* chartAnimation = qobject_cast<TSChartAnimation*>(animation))
            chartAnimation->startChartAnimation();
        else
            animation->start(QAbstractAnimation::KeepWhenStopped);
    });
}
