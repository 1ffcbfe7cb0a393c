#include "TSSeries.h"

#include "TSAxis.h"
#include "TSChartElement.h"
#include "TSChartW.h"
#include "TSXYDomain.h"

TSSeries::TSSeries(QObject* parent)
    : QObject(parent)
{
}

TSSeries::~TSSeries()
{
    // A series deleted while a chart holds it (QML destroys it, say) first
    // leaves the chart, so the presenter keeps no item of it.
    if (chart_ && chart_->series() == this)
        chart_->removeAllSeries();
    deleteAllAxes();
    delete domain_;
    delete chartItem_;
}

void TSSeries::setDomain(TSXYDomain* domain)
{
    if (!domain || domain == domain_)
        return;
    if (chartItem_ && domain_)
        disconnect(domain_, &TSXYDomain::updated, chartItem_, &TSChartItem::handleDomainUpdated);
    delete domain_;
    domain_ = domain;
    if (chartItem_) {
        connect(domain_, &TSXYDomain::updated, chartItem_, &TSChartItem::handleDomainUpdated);
        chartItem_->handleDomainUpdated();
    }
}

void TSSeries::setChartItem(TSChartItem* item)
{
    if (item == chartItem_)
        return;
    delete chartItem_;
    chartItem_ = item;
    linkDomainToItem();
}

void TSSeries::linkDomainToItem()
{
    if (domain_ && chartItem_)
        connect(domain_, &TSXYDomain::updated, chartItem_, &TSChartItem::handleDomainUpdated, Qt::UniqueConnection);
}

void TSSeries::adoptAxis(TSAxis* axis, Qt::Alignment alignment)
{
    if (!axis || axes_.contains(axis))
        return;
    axis->setAlignment(alignment);
    if (!axis->alignment())
        return;
    // A fresh, empty domain leaves an axis' own range as it is and gives
    // an axis without one nothing to take yet.
    TSXYDomain scratch;
    axis->syncWithDomain(&scratch);
    axis->setParent(this);
    axis->setChart(chart_);
    axes_.append(axis);
    emit axisAdded(axis);
}

void TSSeries::releaseAxis(TSAxis* axis)
{
    if (!axes_.contains(axis))
        return;
    if (boundAxes_.contains(axis)) {
        if (domain_)
            domain_->unbindAxis(axis);
        boundAxes_.removeAll(axis);
        axis->setSeries(nullptr);
    }
    emit axisRemoved(axis);
    axes_.removeAll(axis);
    axis->setParent(nullptr);
    axis->setChart(nullptr);
}

bool TSSeries::bindAxis(TSAxis* axis)
{
    if (!axis || !axes_.contains(axis) || boundAxes_.contains(axis) || axis->series() == this || !domain_)
        return false;
    if (!domain_->bindAxis(axis))
        return false;
    domain_->holdRangeSignals(true);
    boundAxes_.append(axis);
    axis->setSeries(this);
    onAxisBound();
    axis->syncWithDomain(domain_);
    domain_->holdRangeSignals(false);
    return true;
}

bool TSSeries::unbindAxis(TSAxis* axis)
{
    if (!axis || !axes_.contains(axis) || !boundAxes_.contains(axis) || axis->series() != this)
        return false;
    if (domain_)
        domain_->unbindAxis(axis);
    boundAxes_.removeAll(axis);
    axis->setSeries(nullptr);
    return true;
}

void TSSeries::deleteAllAxes()
{
    const QList<TSAxis*> owned = axes_;
    for (TSAxis* axis : owned) {
        releaseAxis(axis);
        delete axis;
    }
}

// --- Series model: visibility, opacity, default axes ---

void TSSeries::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    emit visibleChanged();
}

void TSSeries::setOpacity(double opacity)
{
    if (opacity == opacity_)
        return;
    opacity_ = opacity;
    emit opacityChanged();
}

void TSSeries::makeDefaultAxes()
{
    const int horizontal = defaultAxisKind(Qt::Horizontal);
    const int vertical = defaultAxisKind(Qt::Vertical);
    deleteAllAxes();
    addDefaultAxis(horizontal, Qt::Horizontal);
    addDefaultAxis(vertical, Qt::Vertical);
}

void TSSeries::addDefaultAxis(int kind, Qt::Orientation orientation)
{
    const Qt::Alignment alignment = orientation == Qt::Horizontal ? Qt::AlignBottom : Qt::AlignLeft;
    // newDefaultAxis answers the series' own kind of axis (a value axis for
    // kind 1); the series becomes its parent when it adopts it.
    TSAxis* axis = newDefaultAxis(orientation);
    if (!axis)
        return;
    adoptAxis(axis, alignment);
    if (!axes_.contains(axis)) {
        delete axis;
        return;
    }
    if (kind != 1) {
        bindAxis(axis);
        return;
    }
    double min = 0.0;
    double max = 0.0;
    axisRangeFor(orientation, min, max);
    bindAxis(axis);
    axis->setRange(min, max);
}

void TSSeries::axisRangeFor(Qt::Orientation orientation, double& min, double& max) const
{
    if (!domain_)
        return;
    min = orientation == Qt::Horizontal ? domain_->minX() : domain_->minY();
    max = orientation == Qt::Horizontal ? domain_->maxX() : domain_->maxY();
    // A flat series still needs a range the axis can show.
    if (min == max) {
        min -= 0.5;
        max += 0.5;
    }
}
