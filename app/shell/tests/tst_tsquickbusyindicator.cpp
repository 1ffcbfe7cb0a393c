// The busy indicator: the ring's geometry and the lit table as pure
// functions, and the item in a window: its scene-graph node, the pictures it
// draws step by step, when it repaints, how running and visibility follow
// each other, and the animation time kept across a hide. How many frames a
// shown ring draws is gui/tests' (frames counted in a real window).

#include <QtTest>

#include <QQuickWindow>
#include <QtQuick/private/qquickitem_p.h>

#include <cmath>

#include "app/shell/quick/TSQuickBusyIndicator.h"

namespace {

// Counts the scene graph's paint-node updates: each one is a repaint.
class CountingIndicator : public TSQuickBusyIndicator {
public:
  using TSQuickBusyIndicator::TSQuickBusyIndicator;
  int paints = 0;

protected:
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override {
    ++paints;
    return TSQuickBusyIndicator::updatePaintNode(oldNode, data);
  }
};

QSGNode* paintNode(QQuickItem* item) { return QQuickItemPrivate::get(item)->paintNode; }

}  // namespace

class TestBusyIndicator : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    // Nodes are read from this thread: keep the scene graph on it too.
    qputenv("QSG_RENDER_LOOP", "basic");
  }

  void geometry_data() {
    QTest::addColumn<qreal>("w");
    QTest::addColumn<qreal>("h");
    QTest::addColumn<qreal>("dx");
    QTest::addColumn<qreal>("dy");
    QTest::addColumn<int>("r");
    QTest::addColumn<qreal>("R");
    QTest::newRow("48x48") << 48.0 << 48.0 << 0.0 << 0.0 << 4 << 20.0;
    QTest::newRow("100x40 centred across") << 100.0 << 40.0 << 30.0 << 0.0 << 3 << 17.0;
    QTest::newRow("40x100 centred down") << 40.0 << 100.0 << 0.0 << 30.0 << 3 << 17.0;
    QTest::newRow("radius truncated") << 35.0 << 35.0 << 0.0 << 0.0 << 2 << 15.5;
    QTest::newRow("too small for a circle") << 11.0 << 20.0 << 0.0 << 4.5 << 0 << 5.5;
  }

  void geometry() {
    QFETCH(qreal, w);
    QFETCH(qreal, h);
    QFETCH(qreal, dx);
    QFETCH(qreal, dy);
    QFETCH(int, r);
    QFETCH(qreal, R);
    const busyring::Geometry g = busyring::geometry(w, h);
    QCOMPARE(g.dx, dx);
    QCOMPARE(g.dy, dy);
    QCOMPARE(g.r, r);
    QCOMPARE(g.R, R);

    // Every circle's centre lies on the ring around the item's centre, the
    // first straight above it, the rest clockwise 36 degrees apart.
    const QPointF centre(w / 2, h / 2);
    for (int i = 0; i < busyring::kCircles; ++i) {
      const QPointF c = busyring::translation(g, i) + QPointF(g.r, g.r);
      const QPointF v = c - centre;
      QVERIFY2(qAbs(std::hypot(v.x(), v.y()) - R) < 1e-9, qPrintable(QString::number(i)));
      // Screen angle measured clockwise from straight up.
      qreal angle = std::atan2(v.x(), -v.y()) * 180 / M_PI;
      if (angle < -1e-9)
        angle += 360;
      QVERIFY2(qAbs(angle - 36 * i) < 1e-9, qPrintable(QStringLiteral("%1: %2").arg(i).arg(angle)));
    }
    const QPointF top = busyring::translation(g, 0);
    QCOMPARE(top, QPointF(dx + R, dy));
  }

  void litTable_data() {
    QTest::addColumn<int>("t");
    QTest::addColumn<QList<int>>("lit");
    QTest::newRow("0 ms: none") << 0 << QList<int>{};
    QTest::newRow("150 ms: first two") << 150 << QList<int>{0, 1};
    QTest::newRow("950 ms: all") << 950 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("1000 ms: all") << 1000 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("1001 ms: circle 0 dark at once") << 1001 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("1150 ms: 2 to 9") << 1150 << QList<int>{2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("1950 ms: none") << 1950 << QList<int>{};
  }

  void litTable() {
    QFETCH(int, t);
    QFETCH(QList<int>, lit);
    QList<int> got;
    for (int i = 0; i < busyring::kCircles; ++i) {
      if (busyring::lit(i, t))
        got << i;
    }
    QCOMPARE(got, lit);
  }

  void stepsHoldTheTable() {
    // Within each step the table holds still, and the next step's picture
    // differs: each of the 20 steps is a picture drawn once.
    for (int s = 0; s < busyring::kSteps; ++s) {
      QList<bool> shown;
      for (int i = 0; i < busyring::kCircles; ++i)
        shown << busyring::litInStep(i, s);
      for (int t = s * busyring::kStepMs + 1; t < (s + 1) * busyring::kStepMs; ++t) {
        QCOMPARE(busyring::step(t), s);
        for (int i = 0; i < busyring::kCircles; ++i)
          QVERIFY2(busyring::lit(i, t) == shown[i], qPrintable(QStringLiteral("%1 ms, circle %2").arg(t).arg(i)));
      }
      QList<bool> next;
      for (int i = 0; i < busyring::kCircles; ++i)
        next << busyring::litInStep(i, (s + 1) % busyring::kSteps);
      QVERIFY2(next != shown, qPrintable(QString::number(s)));
    }
    QCOMPARE(busyring::step(busyring::kPeriodMs), 0);
  }

  void runningFollowsVisibility() {
    TSQuickBusyIndicator item;
    QSignalSpy changed(&item, &TSQuickBusyIndicator::runningChanged);

    // A new item is visible with its flag false; writing false again
    // changes nothing, so only a ring that ran is hidden by stopping.
    QVERIFY(item.isVisible());
    item.setRunning(false);
    QVERIFY(item.isVisible());
    QVERIFY(item.isRunning());
    QCOMPARE(changed.size(), 0);

    item.setVisible(false);
    QVERIFY(!item.isRunning());
    item.setRunning(true);
    QVERIFY(item.isVisible());
    QVERIFY(item.isRunning());
    QCOMPARE(changed.size(), 1);
    item.setRunning(true);
    QCOMPARE(changed.size(), 1);

    item.setRunning(false);
    QVERIFY(!item.isVisible());
    QCOMPARE(changed.size(), 2);
  }

  void signalComesBeforeTheVisibility() {
    // A binding on the flag reads the visibility from before the change, as
    // the QML wrapper's fade relies on.
    TSQuickBusyIndicator item;
    QList<bool> seen;
    connect(&item, &TSQuickBusyIndicator::runningChanged, &item, [&] { seen << item.isVisible(); });
    item.setRunning(true);
    item.setRunning(false);
    item.setRunning(true);
    QCOMPARE(seen, (QList<bool>{true, true, false}));
    QVERIFY(item.isVisible());
  }

  void fadingOutHidesOnlyAStoppedRing() {
    TSQuickBusyIndicator item;
    item.setRunning(true);
    item.setOpacity(0);
    QVERIFY(item.isVisible());

    item.setOpacity(1);
    item.setRunning(false);
    item.setVisible(true);  // as a fade starting from a shown ring
    item.setOpacity(0.5);
    QVERIFY(item.isVisible());
    item.setOpacity(1e-13);
    QVERIFY(!item.isVisible());
  }

  void nodeDrawsTheRing() {
    QQuickWindow window;
    window.resize(120, 60);
    CountingIndicator item(window.contentItem());
    item.setSize(QSizeF(100, 40));
    item.setRunning(true);
    item.setFill(Qt::red);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 90000));
    window.grabWindow();

    QSGNode* node = paintNode(&item);
    QVERIFY(node);
    QCOMPARE(node->childCount(), busyring::kCircles);
    for (QSGNode* child = node->firstChild(); child; child = child->nextSibling()) {
      QCOMPARE(child->type(), QSGNode::GeometryNodeType);
      QCOMPARE(child->childCount(), 0);
    }
  }

  // The ring as the window draws it: each circle's middle holds the fill
  // exactly where the step shown lights it, in the first picture and in
  // pictures of later steps, and in its place in the item (centred across
  // the wider side). The software renderer that offscreen windows use once
  // drew later steps away from the item.
  void picturesFollowTheSteps() {
    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(180, 110);
    TSQuickBusyIndicator item(window.contentItem());
    item.setPosition(QPointF(10, 5));
    item.setSize(QSizeF(160, 96));
    item.setPen(Qt::black);
    item.setFill(Qt::red);
    item.setRunning(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 90000));
    const busyring::Geometry g = busyring::geometry(160, 96);
    QCOMPARE(g.dx, 32.0);

    int pictures = 0;
    int last = -1;
    while (pictures < 4) {
      if (pictures > 0) {
        QTRY_VERIFY_WITH_TIMEOUT(item.currentStep() != last, 90000);
      }
      // No events between the grab and the step read: the step is the one
      // the picture shows.
      const QImage image = window.grabWindow();
      last = item.currentStep();
      for (int i = 0; i < busyring::kCircles; ++i) {
        const QPointF middle = item.position() + busyring::translation(g, i) + QPointF(g.r, g.r);
        const QColor drawn = image.pixelColor(middle.toPoint());
        const QColor want = busyring::litInStep(i, last) ? QColor(Qt::red) : QColor(Qt::white);
        QVERIFY2(drawn == want, qPrintable(QStringLiteral("step %1, circle %2: %3").arg(last).arg(i).arg(drawn.name())));
      }
      ++pictures;
    }
  }

  void sameColourDoesNotRepaint() {
    QQuickWindow window;
    window.resize(60, 60);
    CountingIndicator item(window.contentItem());
    item.setSize(QSizeF(48, 48));
    item.setRunning(true);
    item.setPen(Qt::transparent);
    item.setFill(Qt::blue);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 90000));
    window.grabWindow();
    const int painted = item.paints;
    QVERIFY(painted > 0);

    item.setPen(Qt::transparent);
    item.setFill(Qt::blue);
    window.grabWindow();
    QCOMPARE(item.paints, painted);

    item.setFill(Qt::green);
    window.grabWindow();
    QCOMPARE(item.paints, painted + 1);
    item.setPen(Qt::black);
    window.grabWindow();
    QCOMPARE(item.paints, painted + 2);
    QCOMPARE(item.fill(), QColor(Qt::green));
    QCOMPARE(item.pen(), QColor(Qt::black));
  }

  void hidingKeepsTheAnimationTime() {
    QQuickWindow window;
    window.resize(60, 60);
    CountingIndicator item(window.contentItem());
    item.setSize(QSizeF(48, 48));
    item.setRunning(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 90000));
    window.grabWindow();
    QVERIFY(paintNode(&item));
    // The clock runs while the ring shows, and the step follows it.
    QTRY_VERIFY_WITH_TIMEOUT(item.currentStep() >= 2, 90000);

    // Hiding drops the node and keeps the time.
    item.setRunning(false);
    const int kept = item.elapsed();
    window.grabWindow();
    QVERIFY(!paintNode(&item));
    const int step = item.currentStep();

    // A repaint while hidden (a new colour) keeps it too, and the step
    // timer is still: the time does not move however long it stays hidden.
    item.setFill(Qt::red);
    window.grabWindow();
    QTest::qWait(busyring::kStepMs * 2);
    QCOMPARE(item.elapsed(), kept);
    QCOMPARE(item.currentStep(), step);

    // Shown again, the ring resumes where it stopped (the time goes round
    // the period, and was at least two steps in).
    item.setRunning(true);
    const int since = (item.elapsed() - kept + busyring::kPeriodMs) % busyring::kPeriodMs;
    QVERIFY2(since < busyring::kPeriodMs / 2, qPrintable(QStringLiteral("%1 after %2").arg(item.elapsed()).arg(kept)));
    window.grabWindow();
    QVERIFY(paintNode(&item));

    // A ring of no size draws nothing.
    item.setWidth(0);
    window.grabWindow();
    QVERIFY(!paintNode(&item));
  }
};

QTEST_MAIN(TestBusyIndicator)
#include "tst_tsquickbusyindicator.moc"
