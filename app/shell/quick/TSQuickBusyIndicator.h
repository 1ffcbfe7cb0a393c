#pragma once

#include "app/shell/quick/QtQuickPin.h"

#include <QColor>
#include <QPointF>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <QtQuickControls2Impl/private/qquickanimatednode_p.h>

// The ring of the busy indicator, as pure functions of the item's size and of
// the animation time, so that both are checked without a scene graph.
namespace busyring {

inline constexpr int kCircles = 10;
inline constexpr int kPeriodMs = 2000;

struct Geometry {
  qreal dx = 0;  // offset of the ring's square within the item
  qreal dy = 0;
  int r = 0;     // circle radius
  qreal R = 0;   // distance of the circles' corners from the ring's corner
};

// The largest square that fits the item, centred, with circles one twelfth
// of its side in radius.
Geometry geometry(qreal width, qreal height);

// The translation of circle i's bounding square (0, 0, 2r, 2r): circle 0 at
// the top, the others clockwise, 36 degrees apart.
QPointF translation(const Geometry& g, int i);

// Whether circle i is lit at time t (ms within the period): in the first
// half they light one after the other every 100 ms from the top, in the
// second half they go dark in the same order.
bool lit(int i, int t);

}  // namespace busyring

class TSQuickBusyIndicator : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  // No change signals: only the scene graph reads the colours.
  Q_PROPERTY(QColor pen READ pen WRITE setPen)
  Q_PROPERTY(QColor fill READ fill WRITE setFill)
  Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
public:
  explicit TSQuickBusyIndicator(QQuickItem* parent = nullptr);

  QColor pen() const { return m_pen; }
  void setPen(const QColor& pen);
  QColor fill() const { return m_fill; }
  void setFill(const QColor& fill);

  // Reads whether the ring shows (the item's visibility); a written change
  // of the flag shows or hides it, an unchanged write does nothing.
  bool isRunning() const;
  void setRunning(bool running);

  // The animation time kept while no scene-graph node exists, so that the
  // ring resumes where it stopped when it shows again.
  int elapsed() const { return m_elapsed; }

signals:
  void runningChanged();

protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
  bool m_running = false;
  int m_elapsed = 0;
  QColor m_pen;
  QColor m_fill;
};

// Lives in the scene graph: sync() runs while the GUI thread is blocked,
// updateCurrentTime() on the render thread for each frame, on the node's own
// copies of the colours.
class TSQuickBusyIndicatorNode : public QQuickAnimatedNode {
public:
  explicit TSQuickBusyIndicatorNode(TSQuickBusyIndicator* item);

  void sync(QQuickItem* item) override;

protected:
  void updateCurrentTime(int time) override;

private:
  QColor m_pen;
  QColor m_fill;
};
