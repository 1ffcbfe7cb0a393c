/*
 * Connects a QGraphicsScene holding one chart widget to Qt Quick. A scene change travels through
 * sceneChanged and the queued needRender signal to renderScene, which paints the scene into
 * image_; updatePaintNode then hands that image to a TSChartNode, which shows it as a texture. In
 * the other direction, mouse and hover events are rewritten as graphics scene events and sent to
 * the scene, with the last press and positions kept between calls. Property setters pass their
 * values on to the chart widget, which holds the state.
 */
#include "TSChart.h"

#include "TSCartesianChartLayout.h"
#include "TSChartPresenter.h"
#include "TSChartW.h"
#include "TSSeries.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <cmath>

namespace {

// Halves round away from zero, as std::lround does: 2.5 becomes 3 and -2.5 becomes -3.
QPoint roundedPoint(const QPointF& point)
{
    return QPoint(int(std::lround(point.x())), int(std::lround(point.y())));
}

QPointF roundedPointF(const QPointF& point)
{
    return QPointF(roundedPoint(point));
}

} // namespace

// --- Margins ---

void TSMargins::setTop(int top)
{
    // Negative values are dropped without a signal, and an unchanged value ends here too, so a QML
    // binding that writes the same margin back does not loop. The other three setters follow the
    // same rule.
    if (top < 0 || top == top_)
        return;
    top_ = top;
    emit topChanged(top_, bottom_, left_, right_);
}

void TSMargins::setBottom(int bottom)
{
    if (bottom < 0 || bottom == bottom_)
        return;
    bottom_ = bottom;
    emit bottomChanged(top_, bottom_, left_, right_);
}

void TSMargins::setLeft(int left)
{
    if (left < 0 || left == left_)
        return;
    left_ = left;
    emit leftChanged(top_, bottom_, left_, right_);
}

void TSMargins::setRight(int right)
{
    if (right < 0 || right == right_)
        return;
    right_ = right;
    emit rightChanged(top_, bottom_, left_, right_);
}

// --- Scene-graph node ---

TSChartNode::TSChartNode(QQuickWindow* window)
    : window_(window)
{
}

TSChartNode::~TSChartNode() = default;

void TSChartNode::setImage(const QImage& image)
{
    // The alpha flag keeps the transparent parts of the rendered image see-through.
    QSGTexture* texture = window_->createTextureFromImage(
        image, QQuickWindow::CreateTextureOptions(QQuickWindow::TextureHasAlphaChannel) | QQuickWindow::TextureOwnsGLTexture);
    if (!imageNode_) {
        imageNode_ = window_->createImageNode();
        // The node tree deletes the image node together with this node, so the destructor has
        // nothing to do for it.
        imageNode_->setFlag(QSGNode::OwnedByParent);
        // An owning image node deletes its old texture when it is given a new one, so the else
        // branch below needs no delete.
        imageNode_->setOwnsTexture(true);
        imageNode_->setTexture(texture);
        prependChildNode(imageNode_);
    } else {
        imageNode_->setTexture(texture);
    }
    // On the first image rect_ is still empty, because updatePaintNode calls setImage before
    // setRect; the rectangle then arrives with that later call.
    if (rect_.width() > 0 && rect_.height() > 0)
        imageNode_->setRect(rect_);
}

void TSChartNode::setRect(const QRectF& rect)
{
    // Stored even without an image node, so that setImage can apply it once there is one.
    rect_ = rect;
    if (imageNode_)
        imageNode_->setRect(rect);
}

// --- Chart item ---

TSChart::TSChart(QQuickItem* parent)
    : QQuickItem(parent)
    , chart_(nullptr)
    , scene_(nullptr)
    , margins_(nullptr)
{
    // Without this flag Qt Quick does not call updatePaintNode.
    setFlag(QQuickItem::ItemHasContents);
    chart_ = new TSChartW;
    scene_ = new QGraphicsScene(this);
    scene_->addItem(chart_);
    setAntialiasing(antialiasing());

    connect(scene_, &QGraphicsScene::changed, this, &TSChart::sceneChanged);
    // Queued, so renderScene does not run inside the scene's own change notification.
    connect(this, &TSChart::needRender, this, &TSChart::renderScene, Qt::QueuedConnection);
    connect(this, &QQuickItem::antialiasingChanged, this, &TSChart::handleAntialiasingChanged);

    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);

    // The widget's margins are copied in before the signals are connected; otherwise these setters
    // would write half-filled margins back to the widget through changeMargins.
    margins_ = new TSMargins(this);
    const QMargins chartMargins = chart_->margins();
    margins_->setTop(chartMargins.top());
    margins_->setLeft(chartMargins.left());
    margins_->setRight(chartMargins.right());
    margins_->setBottom(chartMargins.bottom());
    connect(margins_, &TSMargins::topChanged, this, &TSChart::changeMargins);
    connect(margins_, &TSMargins::bottomChanged, this, &TSChart::changeMargins);
    connect(margins_, &TSMargins::leftChanged, this, &TSChart::changeMargins);
    connect(margins_, &TSMargins::rightChanged, this, &TSChart::changeMargins);
    connect(chart_, &TSChartW::plotAreaChanged, this, &TSChart::plotAreaChanged);
}

TSChart::~TSChart()
{
    // Deleting the widget takes it out of the scene, so the scene, a child object destroyed later,
    // does not delete it a second time.
    delete chart_;
    chart_ = nullptr;
    delete image_;
}

// --- Properties ---

TSChartInfo::AnimationOption TSChart::animationOptions() const
{
    const int flags = int(chart_->animationOptions());
    if ((flags & 3) == 3)
        return TSChartInfo::AllAnimations;
    return TSChartInfo::AnimationOption(flags & TSChartInfo::SeriesAnimations);
}

void TSChart::setAnimationOptions(TSChartInfo::AnimationOption options)
{
    if (int(chart_->animationOptions()) != int(options))
        chart_->setAnimationOptions(TSChartInfo::AnimationOptions(options));
}

int TSChart::animationDuration() const
{
    return chart_->animationDuration();
}

void TSChart::setAnimationDuration(int msecs)
{
    if (msecs == chart_->animationDuration())
        return;
    chart_->setAnimationDuration(msecs);
    emit animationDurationChanged(msecs);
}

QEasingCurve TSChart::animationEasingCurve() const
{
    return chart_->animationEasingCurve();
}

void TSChart::setAnimationEasingCurve(const QEasingCurve& curve)
{
    if (curve == chart_->animationEasingCurve())
        return;
    chart_->setAnimationEasingCurve(curve);
    emit animationEasingCurveChanged(curve);
}

int TSChart::count() const
{
    return chart_->series() ? 1 : 0;
}

QRectF TSChart::plotArea() const
{
    return chart_->plotArea();
}

void TSChart::setPlotArea(const QRectF& rect)
{
    // No signal is emitted here: plotAreaChanged is passed on from the widget's signal of the same
    // name, connected in the constructor.
    chart_->setPlotArea(rect);
}

bool TSChart::localizeNumbers() const
{
    return chart_->localizeNumbers();
}

void TSChart::setLocalizeNumbers(bool localize)
{
    if (localize == chart_->localizeNumbers())
        return;
    chart_->setLocalizeNumbers(localize);
    emit localizeNumbersChanged();
}

QLocale TSChart::locale() const
{
    return chart_->locale();
}

void TSChart::setLocale(const QLocale& locale)
{
    if (locale == chart_->locale())
        return;
    chart_->setLocale(locale);
    emit localeChanged();
}

void TSChart::changeMargins(int top, int bottom, int left, int right)
{
    // QMargins takes left, top, right, bottom, while the signals carry top, bottom, left, right,
    // so the values are reordered here.
    chart_->setMargins(QMargins(left, top, right, bottom));
    emit marginsChanged();
}

// --- Rendering ---

void TSChart::sceneChanged(const QList<QRectF>& region)
{
    if (region.isEmpty() || renderPending_)
        return;
    // Changes smaller than a hundredth of a square unit are not worth a new
    // image (they come from items that only touched their geometry).
    double area = 0.0;
    // The areas add up, so several tiny changes can together cause a render: two rectangles of 0.1
    // by 0.06 give 0.006 and then 0.012, which passes the limit.
    for (const QRectF& rect : region) {
        area += rect.width() * rect.height();
        if (area >= 0.01) {
            renderPending_ = true;
            emit needRender();
            return;
        }
    }
    // Below the limit the item is repainted with the image it already has.
    update();
}

void TSChart::handleAntialiasingChanged(bool enable)
{
    setAntialiasing(enable);
    emit needRender();
}

void TSChart::renderScene()
{
    imageUpdated_ = true;
    // Cleared before painting, so a scene change reported from now on can request another render.
    renderPending_ = false;
    const QSizeF widgetSize = chart_->size();
    const QSize target(int(std::lround(widgetSize.width())), int(std::lround(widgetSize.height())));
    // An item outside a window has no pixel ratio to ask for and renders at 1.
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // The image is sized in device pixels: a widget of 101 by 50 at ratio 1.5 gives 152 by 75.
    const QSize pixels(int(std::lround(target.width() * ratio)), int(std::lround(target.height() * ratio)));
    if (image_ && image_->size() == pixels) {
        // A reused image must be cleared, or the old chart would show through the transparent
        // parts of the new one.
        image_->fill(Qt::transparent);
    } else {
        delete image_;
        image_ = new QImage(pixels, QImage::Format_ARGB32);
        image_->setDevicePixelRatio(ratio);
        image_->fill(Qt::transparent);
    }
    {
        QPainter painter(image_);
        if (antialiasing()) {
            painter.setRenderHints(
                QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        }
        const QRectF rect(0, 0, target.width(), target.height());
        // Source and target are the same rectangle, so the scene is drawn unscaled in logical
        // units and the image's pixel ratio does the scaling.
        scene_->render(&painter, rect, rect, Qt::KeepAspectRatio);
    }
    update();
}

QSGNode* TSChart::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* node = static_cast<TSChartNode*>(oldNode);
    if (!node) {
        node = new TSChartNode(window());
        // A new node has no texture yet, so an image rendered earlier must be uploaded again even
        // if it was already shown by a former node.
        if (image_)
            imageUpdated_ = true;
    }
    if (imageUpdated_ && image_) {
        node->setImage(*image_);
        imageUpdated_ = false;
    }
    node->setRect(boundingRect());
    return node;
}

void TSChart::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    // An item without area leaves the widget at its last size.
    if (newGeometry.width() > 0 && newGeometry.height() > 0)
        chart_->resize(newGeometry.size());
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

// --- Pointer input ---

void TSChart::sendPressLike(QMouseEvent* event, QEvent::Type type)
{
    // At a press the last positions equal the button-down positions, so the scene sees no movement
    // yet. These members also feed the release and hover events that follow.
    buttonDownScenePos_ = roundedPointF(event->position());
    lastScenePos_ = buttonDownScenePos_;
    buttonDownScreenPos_ = roundedPoint(event->globalPosition());
    lastScreenPos_ = buttonDownScreenPos_;
    button_ = event->button();
    buttons_ = event->buttons();

    QGraphicsSceneMouseEvent sceneEvent(type);
    sceneEvent.setWidget(nullptr);
    sceneEvent.setButtonDownScenePos(button_, buttonDownScenePos_);
    sceneEvent.setButtonDownScreenPos(button_, buttonDownScreenPos_);
    sceneEvent.setScenePos(buttonDownScenePos_);
    sceneEvent.setScreenPos(buttonDownScreenPos_);
    sceneEvent.setLastScenePos(lastScenePos_);
    sceneEvent.setLastScreenPos(lastScreenPos_);
    sceneEvent.setButtons(buttons_);
    sceneEvent.setButton(button_);
    sceneEvent.setModifiers(event->modifiers());
    sceneEvent.setAccepted(false);
    QCoreApplication::sendEvent(scene_, &sceneEvent);
}

void TSChart::mousePressEvent(QMouseEvent* event)
{
    sendPressLike(event, QEvent::GraphicsSceneMousePress);
}

void TSChart::mouseDoubleClickEvent(QMouseEvent* event)
{
    sendPressLike(event, QEvent::GraphicsSceneMouseDoubleClick);
}

void TSChart::mouseReleaseEvent(QMouseEvent* event)
{
    QGraphicsSceneMouseEvent sceneEvent(QEvent::GraphicsSceneMouseRelease);
    sceneEvent.setWidget(nullptr);
    sceneEvent.setButtonDownScenePos(button_, buttonDownScenePos_);
    sceneEvent.setButtonDownScreenPos(button_, buttonDownScreenPos_);
    sceneEvent.setScenePos(roundedPointF(event->position()));
    sceneEvent.setScreenPos(roundedPoint(event->globalPosition()));
    sceneEvent.setLastScenePos(lastScenePos_);
    sceneEvent.setLastScreenPos(lastScreenPos_);
    sceneEvent.setButtons(event->buttons());
    sceneEvent.setButton(event->button());
    sceneEvent.setModifiers(event->modifiers());
    sceneEvent.setAccepted(false);
    QCoreApplication::sendEvent(scene_, &sceneEvent);
    buttons_ = event->buttons();
    // Reset after sending, since the release event above still needed button_ to report where the
    // button went down.
    button_ = Qt::NoButton;
}

void TSChart::hoverMoveEvent(QHoverEvent* event)
{
    QGraphicsSceneMouseEvent sceneEvent(QEvent::GraphicsSceneMouseMove);
    sceneEvent.setWidget(nullptr);
    sceneEvent.setButtonDownScenePos(button_, buttonDownScenePos_);
    sceneEvent.setButtonDownScreenPos(button_, buttonDownScreenPos_);
    const QPointF scenePos = roundedPointF(event->position());
    const QPoint screenPos = roundedPoint(event->globalPosition());
    sceneEvent.setScenePos(scenePos);
    sceneEvent.setScreenPos(screenPos);
    sceneEvent.setLastScenePos(lastScenePos_);
    sceneEvent.setLastScreenPos(lastScreenPos_);
    sceneEvent.setButtons(buttons_);
    sceneEvent.setButton(button_);
    sceneEvent.setModifiers(event->modifiers());
    sceneEvent.setAccepted(false);
    // The event already carries the former position; the new one is stored to become the last
    // position of the next event.
    lastScenePos_ = scenePos;
    lastScreenPos_ = screenPos;
    QCoreApplication::sendEvent(scene_, &sceneEvent);
    emit chartHovered(event);
}
