// The OpenGL render node where no OpenGL context exists (offscreen): size,
// rectangle and antialiasing are kept, and the routines and the pass before
// rendering, which need a context, do nothing instead of failing. What it
// draws, and which passes its settings mark, is tested under Xvfb
// (tst_tsopenglrendernode_xvfb).
#include "app/charts/TSOpenGLRenderNode.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QTest>

class TestOpenGLRenderNodeState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsStateWithoutAContext();
};

void TestOpenGLRenderNodeState::keepsStateWithoutAContext()
{
    QVERIFY(!QOpenGLContext::currentContext());
    QQuickWindow window;
    TSOpenGLRenderNode node(&window);
    QCOMPARE(node.size(), QSize(1, 1));
    QCOMPARE(node.rect(), QRectF());
    QVERIFY(!node.antialiasing());
    QVERIFY(!node.recreatePending());
    QVERIFY(node.drawSelectionPending());
    QVERIFY(node.drawPending());

    node.setSize(QSize(64, 48));
    QCOMPARE(node.size(), QSize(64, 48));
    QVERIFY(node.recreatePending());
    node.setAntialiasing(true);
    QVERIFY(node.antialiasing());
    node.setRect(QRectF(1, 2, 30, 40));
    QCOMPARE(node.rect(), QRectF(1, 2, 30, 40));
    QVERIFY(!node.imageNode());

    emit window.beforeRendering();
    node.setupShaderProgram();
    node.recreateFramebuffers();
    node.renderDraw();
    node.renderSelection();
    QVERIFY(!node.shaderProgram());
    QVERIFY(!node.drawTarget() && !node.resolveTarget() && !node.selectionTarget());
    QVERIFY(!node.texture());
    QVERIFY(node.recreatePending());
    QVERIFY(node.drawSelectionPending());
    QVERIFY(node.drawPending());
    QCOMPARE(node.uniformLocations(), QList<int>(5, -1));
}

QTEST_MAIN(TestOpenGLRenderNodeState)
#include "tst_tsopenglrendernode.moc"
