#include "app/shell/quick/TSQuickBusyIndicator.h"

#include <QTransform>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qsgadaptationlayer_p.h>
#include <QtQuick/private/qsgcontext_p.h>

#include <algorithm>

namespace busyring {

Geometry geometry(qreal width, qreal height) {
  Geometry g;
  const qreal side = std::min(width, height);
  g.dx = (width - side) / 2;
  g.dy = (height - side) / 2;
  g.r = int(side / 12);
  g.R = side / 2 - g.r;
  return g;
}

QPointF translation(const Geometry& g, int i) {
  QTransform rotation;
  rotation.rotate(360.0 / kCircles * i);
  const QPointF p = rotation.map(QPointF(0, g.R));
  return QPointF(g.R - p.x() + g.dx, g.R - p.y() + g.dy);
}

bool lit(int i, int t) {
  const qreal q = qreal(t) / kPeriodMs;
  const qreal first = q <= 0.5 ? 2 * q : 0;
  const qreal second = q > 0.5 ? 2 * (q - 0.5) : 0;
  const qreal step = qreal(i) / kCircles;
  return first > step || (second > 0 && second < step);
}

}  // namespace busyring

TSQuickBusyIndicator::TSQuickBusyIndicator(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  // A step due at its start, not up to 5 % off as a coarse timer may be.
  m_stepTimer.setTimerType(Qt::PreciseTimer);
  m_stepTimer.setSingleShot(true);
  connect(&m_stepTimer, &QTimer::timeout, this, &TSQuickBusyIndicator::advance);
  followVisibility();
}

int TSQuickBusyIndicator::elapsed() const {
  if (!m_clock.isValid()) {
    return m_kept;
  }
  return int((m_kept + m_clock.elapsed()) % busyring::kPeriodMs);
}

void TSQuickBusyIndicator::followVisibility() {
  if (isVisible() && !m_clock.isValid()) {
    m_clock.start();
    advance();
  } else if (!isVisible() && m_clock.isValid()) {
    m_kept = elapsed();
    m_clock.invalidate();
    m_stepTimer.stop();
  }
}

void TSQuickBusyIndicator::advance() {
  const int t = elapsed();
  const int now = busyring::step(t);
  if (now != m_step) {
    m_step = now;
    update();
  }
  // The clock decides the step, so a late timer on a busy machine shows the
  // step that is due rather than slowing the ring down; a timer a little
  // early only comes once more.
  m_stepTimer.start(busyring::kStepMs - t % busyring::kStepMs);
}

void TSQuickBusyIndicator::setPen(const QColor& pen) {
  if (pen == m_pen) {
    return;
  }
  m_pen = pen;
  update();
}

void TSQuickBusyIndicator::setFill(const QColor& fill) {
  if (fill == m_fill) {
    return;
  }
  m_fill = fill;
  update();
}

bool TSQuickBusyIndicator::isRunning() const { return isVisible(); }

void TSQuickBusyIndicator::setRunning(bool running) {
  // Only a change shows or hides the ring: a new item is visible with its
  // flag false, and a caller binding the flag to a false busy condition must
  // not hide a ring whose visibility it decides itself. The signal comes
  // before the visibility changes, so a binding on it still reads the old one.
  if (running == m_running) {
    return;
  }
  m_running = running;
  emit runningChanged();
  setVisible(running);
}

void TSQuickBusyIndicator::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged) {
    followVisibility();
    update();
  } else if (change == ItemOpacityHasChanged && qFuzzyIsNull(data.realValue) && !m_running) {
    // Faded out after it stopped: nothing left to draw.
    setVisible(false);
  }
}

QSGNode* TSQuickBusyIndicator::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
  auto* node = static_cast<TSQuickBusyIndicatorNode*>(oldNode);
  if (!isVisible() || width() <= 0 || height() <= 0) {
    delete node;
    return nullptr;
  }
  if (!node) {
    node = new TSQuickBusyIndicatorNode(this);
  }
  node->sync(this);
  return node;
}

TSQuickBusyIndicatorNode::TSQuickBusyIndicatorNode(TSQuickBusyIndicator* item) {
  QSGContext* context = QQuickItemPrivate::get(item)->sceneGraphContext();
  for (int i = 0; i < busyring::kCircles; ++i) {
    QSGInternalRectangleNode* circle = context->createInternalRectangleNode();
    circle->setAntialiasing(true);
    appendChildNode(circle);
  }
}

void TSQuickBusyIndicatorNode::sync(TSQuickBusyIndicator* item) {
  const busyring::Geometry g = busyring::geometry(item->width(), item->height());
  const int step = item->currentStep();
  QSGNode* child = firstChild();
  for (int i = 0; i < busyring::kCircles && child; ++i, child = child->nextSibling()) {
    // Each circle is placed by its own rectangle, with no transform node
    // above it: the software renderer drew the circles away from the item
    // once a transform node's matrix was set again after the first frame,
    // which every step does.
    auto* circle = static_cast<QSGInternalRectangleNode*>(child);
    circle->setRect(QRectF(busyring::translation(g, i), QSizeF(2 * g.r, 2 * g.r)));
    circle->setRadius(g.r);
    circle->setColor(busyring::litInStep(i, step) ? item->fill() : QColor(Qt::transparent));
    circle->setPenColor(item->pen());
    circle->setPenWidth(1);
    circle->update();
  }
}
