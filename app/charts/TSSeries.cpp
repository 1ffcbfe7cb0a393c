/*
 * Ties a series to its domain, its chart item and its axes, and owns all three. An axis passes two
 * stages: adoptAxis makes it owned, then bindAxis links it to the domain, so boundAxes_ stays a
 * subset of axes_. unbindAxis undoes the second stage, releaseAxis both. The domain's updated()
 * signal drives the chart item, whichever of the two is set first.
 */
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
    // The axes go while the domain still exists, because releaseAxis calls domain_->unbindAxis for
    // a bound one.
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
    // UniqueConnection keeps a repeated call from connecting twice, so one updated() still gives
    // one handleDomainUpdated().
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
    // Listeners hear of the removal while the axis is still in axes_ and has its parent and chart.
    // Afterwards it has no parent, so the caller must delete it or hand it on.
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
    // Held while onAxisBound and the sync may move the domain's range; a return added in between
    // would leave the signals held.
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
    // A copy, since releaseAxis shortens axes_ during the loop.
    const QList<TSAxis*> owned = axes_;
    for (TSAxis* axis : owned) {
        releaseAxis(axis);
        delete axis;
    }
}
