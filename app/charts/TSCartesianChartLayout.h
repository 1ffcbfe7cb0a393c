#pragma once

#include "TSChartFwd.h"

#include <QGraphicsLayout>
#include <QList>
#include <QMargins>

// The chart widget's layout: sizes the axis elements from their size hints,
// stacks them outward from the plot area on the side each axis is aligned
// to, and hands the rest of the widget (inside the chart margins) to the
// presenter as the plot area. It holds no layout items of its own.
class TSCartesianChartLayout : public QGraphicsLayout
{
public:
    explicit TSCartesianChartLayout(TSChartPresenter* presenter);

    void setGeometry(const QRectF& rect) override;
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;
    int count() const override { return 0; }
    QGraphicsLayoutItem* itemAt(int) const override { return nullptr; }
    void removeAt(int) override {}

    void setChartMargins(const QMargins& margins);
    QMargins chartMargins() const { return margins_; }

    QRectF contentRect(const QRectF& rect) const;
    QRectF contentMinimumRect(const QRectF& rect) const;
    QRectF layoutAxes(const QRectF& geometry, const QList<TSChartAxisElement*>& elements) const;
    QRectF axesMinimumRect(const QRectF& minimum, const QList<TSChartAxisElement*>& elements) const;

private:
    QMargins margins_{20, 20, 20, 20};
    TSChartPresenter* presenter_;
};
