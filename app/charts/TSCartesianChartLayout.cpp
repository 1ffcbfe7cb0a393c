/*
 * Divides the chart's rectangle between the axes and the plot. setGeometry takes off the margins
 * and calls layoutAxes, which sums the axes' size hints per side, derives the plot from them,
 * gives each axis its area through setAreas and returns the plot for the presenter. The minimum
 * size hint goes the other way, adding margins and minimum axis sizes together. Hidden axes and
 * axes on none of the four sides take no space.
 */
#include "TSCartesianChartLayout.h"

#include "TSAxis.h"
#include "TSChartAxisElement.h"
#include "TSChartPresenter.h"
#include "TSChartW.h"

#include <cmath>

namespace {

// Cuts towards zero to whole pixels, so an area never grows by rounding.
QRectF truncated(double x, double y, double width, double height)
{
    return QRectF(std::trunc(x), std::trunc(y), std::trunc(width), std::trunc(height));
}

// An axis takes space only on one of the four sides.
bool onSide(Qt::Alignment alignment)
{
    return alignment == Qt::AlignLeft || alignment == Qt::AlignRight || alignment == Qt::AlignTop
        || alignment == Qt::AlignBottom;
}

} // namespace

TSCartesianChartLayout::TSCartesianChartLayout(TSChartPresenter* presenter)
    : presenter_(presenter)
{
}

void TSCartesianChartLayout::setChartMargins(const QMargins& margins)
{
    if (margins_ == margins)
        return;
    // Stored before updateGeometry, which tells the graphics layout that its cached hints and
    // geometry are out of date.
    margins_ = margins;
    updateGeometry();
}

QRectF TSCartesianChartLayout::contentRect(const QRectF& r) const
{
    // With margins of 10 on each side, 400 by 300 becomes 380 by 280, moved by 10 both ways.
    // contentMinimumRect reverses the size but leaves the position.
    return QRectF(r.x() + margins_.left(), r.y() + margins_.top(), r.width() - margins_.left() - margins_.right(),
        r.height() - margins_.top() - margins_.bottom());
}

QRectF TSCartesianChartLayout::contentMinimumRect(const QRectF& r) const
{
    return QRectF(r.x(), r.y(), r.width() + margins_.left() + margins_.right(),
        r.height() + margins_.top() + margins_.bottom());
}

QSizeF TSCartesianChartLayout::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    Q_UNUSED(constraint)
    if (which != Qt::MinimumSize)
        return QSizeF(-1, -1);
    const QRectF minimum = axesMinimumRect(contentMinimumRect(QRectF()), presenter_->axisElementList());
    return QSizeF(std::round(minimum.width()), std::round(minimum.height()));
}

void TSCartesianChartLayout::setGeometry(const QRectF& rect)
{
    // Written as a negated comparison so that NaN is turned away together with zero and negative
    // sizes.
    if (!(rect.width() > 0) || !(rect.height() > 0))
        return;
    // A hidden chart just records the rectangle; its axes and plot keep their places.
    if (presenter_->chartWidget()->isVisible()) {
        const QList<TSChartAxisElement*> elements = presenter_->axisElementList();
        presenter_->setGeometry(layoutAxes(contentRect(rect), elements));
    }
    QGraphicsLayoutItem::setGeometry(rect);
}

QRectF TSCartesianChartLayout::layoutAxes(const QRectF& g, const QList<TSChartAxisElement*>& elements) const
{
    double leftWidth = 0, rightWidth = 0, topHeight = 0, bottomHeight = 0;
    int leftCount = 0, rightCount = 0, topCount = 0, bottomCount = 0;
    double vMin = 0, vPref = 0, hMin = 0, hPref = 0;

    // The first pass only measures. Axes on one side stack, so their thickness adds up, while
    // lengthwise the largest hint counts.
    for (TSChartAxisElement* element : elements) {
        if (!element->isVisible())
            continue;
        const Qt::Alignment alignment = element->axis()->alignment();
        if (!onSide(alignment))
            continue;
        const QSizeF preferred = element->effectiveSizeHint(Qt::PreferredSize);
        const QSizeF minimum = element->effectiveSizeHint(Qt::MinimumSize);
        if (alignment == Qt::AlignLeft) {
            leftWidth += preferred.width();
            ++leftCount;
        } else if (alignment == Qt::AlignRight) {
            rightWidth += preferred.width();
            ++rightCount;
        } else if (alignment == Qt::AlignTop) {
            topHeight += preferred.height();
            ++topCount;
        } else {
            bottomHeight += preferred.height();
            ++bottomCount;
        }
        if (alignment == Qt::AlignLeft || alignment == Qt::AlignRight) {
            vMin = std::max(vMin, minimum.height());
            vPref = std::max(vPref, preferred.height());
        } else {
            hMin = std::max(hMin, minimum.width());
            hPref = std::max(hPref, preferred.width());
        }
    }

    // No side of axes may take more than 40 % of the content per axis.
    const auto cap = [](int count, double share, double& extent, double& scale) {
        // With a width of 500, two left axes and one right axis, the share is 200 / 3, so the left
        // side may take trunc(133.3) = 133. If it asks for 200, the scale is 0.665, and the second
        // pass shrinks each left axis by it.
        scale = 1.0;
        if (count <= 0)
            return;
        const double limit = std::trunc(count * share);
        if (extent > limit) {
            scale = limit / extent;
            extent = limit;
        }
    };
    const int verticalCount = leftCount + rightCount;
    const double verticalShare = verticalCount ? 0.4 * g.width() / verticalCount : 0.0;
    const int horizontalCount = topCount + bottomCount;
    const double horizontalShare = horizontalCount ? 0.4 * g.height() / horizontalCount : 0.0;
    double leftScale, rightScale, topScale, bottomScale;
    cap(leftCount, verticalShare, leftWidth, leftScale);
    cap(rightCount, verticalShare, rightWidth, rightScale);
    cap(topCount, horizontalShare, topHeight, topScale);
    cap(bottomCount, horizontalShare, bottomHeight, bottomScale);

    // Each margin is the largest of three: half the minimum length of the axes running towards
    // that edge, the thickness of the axes on that side, and the preferred length of those running
    // towards it. With hMin 49, leftWidth 60 and hPref 30, the left margin is max(25, 60, 30) =
    // 60.
    const double halfV = (vMin + 1) * 0.5;
    const double halfH = (hMin + 1) * 0.5;
    const double top = std::max({halfV, topHeight, vPref});
    const double bottom = std::max({halfV, bottomHeight, vPref});
    const double left = std::max({halfH, leftWidth, hPref});
    const double right = std::max({halfH, rightWidth, hPref});
    QRectF plot(g.x() + left, g.y() + top, g.width() - left - right, g.height() - top - bottom);
    // A fixed plot replaces the computed one, and the axes are then placed outwards from it.
    if (presenter_->isPlotAreaFixed())
        plot = presenter_->plotArea();

    // The second pass must skip the same axes as the first, or the offsets would not match the
    // measured sides. The first axis listed for a side ends up nearest the plot.
    double leftOffset = 0, rightOffset = 0, topOffset = 0, bottomOffset = 0;
    for (TSChartAxisElement* element : elements) {
        if (!element->isVisible())
            continue;
        const Qt::Alignment alignment = element->axis()->alignment();
        if (!onSide(alignment))
            continue;
        const QSizeF preferred = element->effectiveSizeHint(Qt::PreferredSize);
        if (alignment == Qt::AlignLeft) {
            const double w = leftScale < 1 ? preferred.width() * leftScale : preferred.width();
            // Added before placing, because x is the area's left edge: widths of 40 and 30 beside
            // a plot at 100 give areas at 60 and 30. The right and bottom sides add afterwards, so
            // their first axis touches the plot.
            leftOffset += w;
            element->setAreas(truncated(plot.x() - leftOffset, g.y(), w, g.height()), plot);
        } else if (alignment == Qt::AlignRight) {
            const double w = rightScale < 1 ? preferred.width() * rightScale : preferred.width();
            element->setAreas(truncated(plot.x() + plot.width() + rightOffset, g.y(), w, g.height()), plot);
            rightOffset += w;
        } else if (alignment == Qt::AlignTop) {
            const double h = topScale < 1 ? preferred.height() * topScale : preferred.height();
            element->setAreas(truncated(g.x(), plot.y() - topOffset - h, g.width(), h), plot);
            topOffset += h;
        } else {
            const double h = bottomScale < 1 ? preferred.height() * bottomScale : preferred.height();
            element->setAreas(truncated(g.x(), plot.y() + plot.height() + bottomOffset, g.width(), h), plot);
            bottomOffset += h;
        }
    }
    return plot;
}

QRectF TSCartesianChartLayout::axesMinimumRect(const QRectF& m, const QList<TSChartAxisElement*>& elements) const
{
    double leftWidth = -1, rightWidth = -1, topHeight = -1, bottomHeight = -1;
    double leftHeight = -1, rightHeight = -1, topWidth = -1, bottomWidth = -1;
    for (TSChartAxisElement* element : elements) {
        if (!element->isVisible())
            continue;
        const QSizeF minimum = element->effectiveSizeHint(Qt::MinimumSize);
        // As in layoutAxes, thickness adds up per side and length takes the maximum.
        switch (element->axis()->alignment()) {
        case Qt::AlignLeft:
            leftWidth += minimum.width();
            leftHeight = std::max(leftHeight, minimum.height());
            break;
        case Qt::AlignRight:
            rightWidth += minimum.width();
            rightHeight = std::max(rightHeight, minimum.height());
            break;
        case Qt::AlignTop:
            topHeight += minimum.height();
            topWidth = std::max(topWidth, minimum.width());
            break;
        case Qt::AlignBottom:
            bottomHeight += minimum.height();
            bottomWidth = std::max(bottomWidth, minimum.width());
            break;
        default:
            break;
        }
    }
    // Opposite sides run along the same stretch of plot, so only the longer of the two lengths
    // counts, while both thicknesses do.
    return QRectF(m.x(), m.y(), m.width() + std::max(topWidth, bottomWidth) + leftWidth + rightWidth,
        m.height() + std::max(leftHeight, rightHeight) + topHeight + bottomHeight);
}
