#pragma once

#include "TSChartFwd.h"
#include "TSAxis.h"
#include "TSChartInfo.h"
#include "TSSeries.h"

#include <QEasingCurve>
#include <QImage>
#include <QLocale>
#include <QPointer>
#include <QQuickItem>
#include <QSGRootNode>

class QGraphicsScene;
class QSGImageNode;

// The four chart margins for QML (read through TSChartView.margins). Every
// change signal carries all four values.
class TSMargins : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Can only use existing")
    Q_PROPERTY(int top READ top WRITE setTop NOTIFY topChanged)
    Q_PROPERTY(int bottom READ bottom WRITE setBottom NOTIFY bottomChanged)
    Q_PROPERTY(int left READ left WRITE setLeft NOTIFY leftChanged)
    Q_PROPERTY(int right READ right WRITE setRight NOTIFY rightChanged)

public:
    explicit TSMargins(QObject* parent = nullptr) : QObject(parent) {}

    int top() const { return top_; }
    void setTop(int top);
    int bottom() const { return bottom_; }
    void setBottom(int bottom);
    int left() const { return left_; }
    void setLeft(int left);
    int right() const { return right_; }
    void setRight(int right);

Q_SIGNALS:
    void topChanged(int top, int bottom, int left, int right);
    void bottomChanged(int top, int bottom, int left, int right);
    void leftChanged(int top, int bottom, int left, int right);
    void rightChanged(int top, int bottom, int left, int right);

private:
    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
};

// Shows the chart's last rendered image as a texture.
class TSChartNode : public QSGRootNode
{
public:
    explicit TSChartNode(QQuickWindow* window);
    ~TSChartNode() override;

    void setImage(const QImage& image);
    void setRect(const QRectF& rect);

private:
    QQuickWindow* window_;
    QRectF rect_;
    QSGImageNode* imageNode_ = nullptr;
};

// The chart item of QML (TSChartView). Lays out and paints a private graphics
// scene that holds one chart widget; whenever the scene changes, the whole
// scene is rendered into an image on the next pass of the event loop (at
// most once per pass) and the image is shown through the scene graph.
// Presses, releases, double clicks and hover moves reach the scene; hover
// moves are also announced as chartHovered (the XY items' hover line).
// The module needs a QApplication: the scene is a Widgets class.
class TSChart : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TSChartView)
    Q_PROPERTY(TSChartInfo::AnimationOption animationOptions READ animationOptions WRITE setAnimationOptions)
    Q_PROPERTY(int animationDuration READ animationDuration WRITE setAnimationDuration NOTIFY animationDurationChanged)
    Q_PROPERTY(QEasingCurve animationEasingCurve READ animationEasingCurve WRITE setAnimationEasingCurve NOTIFY
            animationEasingCurveChanged)
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(TSMargins* margins READ margins NOTIFY marginsChanged)
    Q_PROPERTY(QRectF plotArea READ plotArea WRITE setPlotArea NOTIFY plotAreaChanged)
    Q_PROPERTY(bool localizeNumbers READ localizeNumbers WRITE setLocalizeNumbers NOTIFY localizeNumbersChanged)
    Q_PROPERTY(QLocale locale READ locale WRITE setLocale NOTIFY localeChanged)

public:
    explicit TSChart(QQuickItem* parent = nullptr);
    ~TSChart() override;

    TSChartW* chartWidget() const { return chart_; }
    QGraphicsScene* scene() const { return scene_; }
    // The last rendered image (null before the first render).
    const QImage* image() const { return image_; }

    TSChartInfo::AnimationOption animationOptions() const;
    void setAnimationOptions(TSChartInfo::AnimationOption options);
    int animationDuration() const;
    void setAnimationDuration(int msecs);
    QEasingCurve animationEasingCurve() const;
    void setAnimationEasingCurve(const QEasingCurve& curve);
    int count() const;
    TSMargins* margins() const { return margins_; }
    QRectF plotArea() const;
    void setPlotArea(const QRectF& rect);
    bool localizeNumbers() const;
    void setLocalizeNumbers(bool localize);
    QLocale locale() const;
    void setLocale(const QLocale& locale);

    Q_INVOKABLE TSSeries* series(int index);
    Q_INVOKABLE TSSeries* createSeries(int type, const QString& name = QString(), TSAxis* axisX = nullptr,
        TSAxis* axisY = nullptr);
    Q_INVOKABLE void removeSeries(TSSeries* series);
    Q_INVOKABLE void removeAllSeries();
    Q_INVOKABLE void setAxisX(TSAxis* axis, TSSeries* series = nullptr);
    Q_INVOKABLE void setAxisY(TSAxis* axis, TSSeries* series = nullptr);
    Q_INVOKABLE TSAxis* axisX(TSSeries* series = nullptr);
    Q_INVOKABLE TSAxis* axisY(TSSeries* series = nullptr);

Q_SIGNALS:
    void marginsChanged();
    void plotAreaChanged(const QRectF& plotArea);
    void seriesAdded(TSSeries* series);
    void seriesRemoved(TSSeries* series);
    void plotAreaColorChanged();
    void localizeNumbersChanged();
    void localeChanged();
    void animationDurationChanged(int msecs);
    void animationEasingCurveChanged(const QEasingCurve& curve);
    void needRender();
    void chartHovered(QHoverEvent* event);

protected:
    void childEvent(QChildEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private Q_SLOTS:
    void handleAntialiasingChanged(bool enable);
    void sceneChanged(const QList<QRectF>& region);
    void renderScene();
    void changeMargins(int top, int bottom, int left, int right);
    void handleAxisXSet(TSAxis* axis);
    void handleAxisYSet(TSAxis* axis);
    void handleAxisXTopSet(TSAxis* axis);
    void handleAxisYRightSet(TSAxis* axis);
    void handleSeriesAdded(TSSeries* series);

private:
    void sendPressLike(QMouseEvent* event, QEvent::Type type);

    // --- Series and axes (TSChartSeries.cpp) ---
    void attachSeries(TSSeries* series);
    void setSeriesAxis(TSSeries* series, TSAxis* axis, Qt::Orientation orientation, Qt::Alignment alignment);
    void setupAxes(TSSeries* series);
    TSAxis* defaultAxisFor(Qt::Orientation orientation, TSSeries* series);
    static TSSeries* newSeries(int type);

    TSChartW* chart_;
    QGraphicsScene* scene_;
    TSMargins* margins_;
    QImage* image_ = nullptr;
    bool imageUpdated_ = false;
    bool renderPending_ = false;
    QPointF buttonDownScenePos_;
    QPoint buttonDownScreenPos_;
    QPointF lastScenePos_;
    QPoint lastScreenPos_;
    Qt::MouseButton button_ = Qt::NoButton;
    Qt::MouseButtons buttons_ = Qt::NoButton;
};
