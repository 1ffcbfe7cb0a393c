#pragma once

#include "app/shell/quick/QtQuickPin.h"

#include <QColor>
#include <QElapsedTimer>
#include <QPointF>
#include <QQuickItem>
#include <QSGNode>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The ring of the busy indicator, as pure functions of the item's size and of
// the animation time, so that both are checked without a scene graph.
namespace busyring {

inline constexpr int kCircles = 10;
inline constexpr int kPeriodMs = 2000;
// The lit table changes only every 100 ms: the ring is drawn in these
// steps, each picture once, instead of at every frame the window could draw.
inline constexpr int kStepMs = 100;
inline constexpr int kSteps = kPeriodMs / kStepMs;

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

// The step shown at time t (ms within the period), and whether circle i is
// lit in step s: as at the middle of the step, where no edge of the table lies.
inline int step(int t) { return t / kStepMs % kSteps; }
inline bool litInStep(int i, int s) { return lit(i, s * kStepMs + kStepMs / 2); }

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

  // The animation time (ms within the period): running on while the ring
  // shows, kept while it is hidden, so that it resumes where it stopped.
  int elapsed() const;
  // The step of the lit table the ring shows (busyring::step).
  int currentStep() const { return m_step; }

signals:
  void runningChanged();

protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
  // Starts or stops the clock as the ring shows or hides.
  void followVisibility();
  // Shows the step the clock has reached, asking for a frame only when it
  // differs from the one shown, and waits for the next step's start.
  void advance();

  bool m_running = false;
  int m_kept = 0;
  int m_step = 0;
  QElapsedTimer m_clock;
  QTimer m_stepTimer;
  QColor m_pen;
  QColor m_fill;
};

// The ring's nodes: made and synchronised while the GUI thread is blocked,
// with the item's geometry, colours and step.
class TSQuickBusyIndicatorNode : public QSGNode {
public:
  explicit TSQuickBusyIndicatorNode(TSQuickBusyIndicator* item);

  void sync(TSQuickBusyIndicator* item);
};
