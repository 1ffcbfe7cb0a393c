// The OpenGL render node in a real window with OpenGL (llvmpipe under
// Xvfb): its shader program links in the profile the window's context has,
// its framebuffers follow the size with and without antialiasing, and both
// the pass before rendering and the draw routine leave the target
// transparent. The node lives in an item's paint node and is driven from
// the scene graph's synchronisation, where the context is current; the
// basic render loop keeps that on the test's thread.
#include "ChartTestDoubles.h"

#include "app/charts/TSOpenGLRenderNode.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QTest>
#include <functional>

namespace {

// An item whose paint node is the render node; each synchronisation runs
// the step the test left for it, once.
class NodeHost : public QQuickItem
{
public:
    NodeHost()
    {
        setFlag(ItemHasContents);
    }

    // Runs `step` in the next synchronisation; true when it ran.
    bool runInSync(QQuickWindow& window, std::function<void(TSOpenGLRenderNode*)> step)
    {
        ran_ = false;
        step_ = std::move(step);
        update();
        window.update();
        return QTest::qWaitFor([this] { return ran_; }, 90000);
    }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override
    {
        auto* node = static_cast<TSOpenGLRenderNode*>(old);
        if (!node)
            node = new TSOpenGLRenderNode(window());
        if (step_) {
            step_(node);
            step_ = nullptr;
            ran_ = true;
        }
        return node;
    }

private:
    std::function<void(TSOpenGLRenderNode*)> step_;
    bool ran_ = false;
};

// A window showing one host item, with the given surface format.
struct NodeWindow
{
    QQuickWindow window;
    NodeHost* host = new NodeHost;

    explicit NodeWindow(const QSurfaceFormat& format = QSurfaceFormat::defaultFormat())
    {
        window.setFormat(format);
        window.resize(200, 150);
        host->setParentItem(window.contentItem());
        host->setSize(QSizeF(200, 150));
        window.show();
    }
};

// Every pixel of the image fully transparent.
bool transparent(const QImage& image)
{
    if (image.isNull())
        return false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

// Paints the whole framebuffer opaque red.
void fillRed(QOpenGLFramebufferObject* target)
{
    QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
    target->bind();
    gl->glClearColor(1, 0, 0, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    target->release();
}

} // namespace

class TestOpenGLRenderNode : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void programLinksInTheContextsProfile_data();
    void programLinksInTheContextsProfile();
    void framebuffersFollowTheSize_data();
    void framebuffersFollowTheSize();
    void renderLeavesTheTargetTransparent_data();
    void renderLeavesTheTargetTransparent();
};

void TestOpenGLRenderNode::programLinksInTheContextsProfile_data()
{
    QTest::addColumn<bool>("core");
    QTest::newRow("compatibility") << false;
    QTest::newRow("core 3.2") << true;
}

void TestOpenGLRenderNode::programLinksInTheContextsProfile()
{
    QFETCH(bool, core);
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    if (core) {
        format.setVersion(3, 2);
        format.setProfile(QSurfaceFormat::CoreProfile);
    }
    NodeWindow w(format);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window, 90000));
    QCOMPARE(w.window.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);

    bool contextIsCore = false;
    bool linked = false;
    QString log;
    QString vertexSource;
    QList<int> locations;
    QVERIFY(w.host->runInSync(w.window, [&](TSOpenGLRenderNode* node) {
        contextIsCore = QOpenGLContext::currentContext()->format().profile() == QSurfaceFormat::CoreProfile;
        QList<int> before = node->uniformLocations();
        node->setupShaderProgram();
        linked = node->shaderProgram() && node->shaderProgram()->isLinked();
        if (node->shaderProgram()) {
            log = node->shaderProgram()->log();
            for (QOpenGLShader* shader : node->shaderProgram()->shaders()) {
                if (shader->shaderType() == QOpenGLShader::Vertex)
                    vertexSource = QString::fromLatin1(shader->sourceCode());
            }
        }
        locations = before + node->uniformLocations();
    }));
    QCOMPARE(contextIsCore, core);
    QVERIFY2(linked, qPrintable(log));
    QCOMPARE(vertexSource.startsWith(QLatin1String("#version 150")), core);
    QCOMPARE(vertexSource.contains(QLatin1String("attribute highp vec2 points")), !core);
    // -1 before the set-up; every uniform is used, so each has a place.
    QCOMPARE(locations.mid(0, 5), QList<int>(5, -1));
    for (int location : locations.mid(5))
        QVERIFY(location >= 0);
}

void TestOpenGLRenderNode::framebuffersFollowTheSize_data()
{
    QTest::addColumn<bool>("antialiasing");
    QTest::newRow("plain") << false;
    QTest::newRow("antialiased") << true;
}

void TestOpenGLRenderNode::framebuffersFollowTheSize()
{
    QFETCH(bool, antialiasing);
    NodeWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window, 90000));

    struct Targets
    {
        QSize draw, resolve, selection, texture;
        int samples = -1;
        bool shown = false;
        bool pending = true;
    };
    const auto targetsOf = [](TSOpenGLRenderNode* node) {
        Targets t;
        t.draw = node->drawTarget()->size();
        t.samples = node->drawTarget()->format().samples();
        t.resolve = node->resolveTarget() ? node->resolveTarget()->size() : QSize();
        t.selection = node->selectionTarget()->size();
        t.texture = node->texture()->textureSize();
        t.shown = node->imageNode() && node->imageNode()->texture() == node->texture();
        t.pending = node->recreatePending();
        return t;
    };
    bool pendingAfterSize = false;
    Targets first;
    QVERIFY(w.host->runInSync(w.window, [&](TSOpenGLRenderNode* node) {
        node->setAntialiasing(antialiasing);
        node->setSize(QSize(64, 48));
        pendingAfterSize = node->recreatePending();
        node->setupShaderProgram();
        first = targetsOf(node);
        node->renderSelection();
    }));
    // After a selection pass and a pass before rendering nothing is
    // pending. The same antialiasing marks nothing; another marks new
    // framebuffers and a selection pass; a size marks a draw too.
    struct Flags
    {
        bool recreate, selection, draw;
        bool operator==(const Flags&) const = default;
    };
    const auto flagsOf = [](TSOpenGLRenderNode* node) {
        return Flags{node->recreatePending(), node->drawSelectionPending(), node->drawPending()};
    };
    QList<Flags> flags;
    Targets second;
    QVERIFY(w.host->runInSync(w.window, [&](TSOpenGLRenderNode* node) {
        flags << flagsOf(node);
        node->setAntialiasing(antialiasing);
        flags << flagsOf(node);
        node->setAntialiasing(!antialiasing);
        flags << flagsOf(node);
        node->setAntialiasing(antialiasing);
        node->setSize(QSize(30, 20));
        flags << flagsOf(node);
        node->recreateFramebuffers();
        second = targetsOf(node);
    }));
    QCOMPARE(flags, (QList<Flags>{{false, false, false}, {false, false, false}, {true, true, false},
                        {true, true, true}}));
    QVERIFY(pendingAfterSize);
    for (const Targets& t : {first, second}) {
        QVERIFY(!t.pending);
        QVERIFY(t.shown);
        QCOMPARE(t.selection, t.draw);
        QCOMPARE(t.texture, t.draw);
        if (antialiasing) {
            QCOMPARE(t.samples, 4);
            QCOMPARE(t.resolve, t.draw);
        } else {
            QCOMPARE(t.samples, 0);
            QVERIFY(!t.resolve.isValid());
        }
    }
    QCOMPARE(first.draw, QSize(64, 48));
    QCOMPARE(second.draw, QSize(30, 20));
}

void TestOpenGLRenderNode::renderLeavesTheTargetTransparent_data()
{
    framebuffersFollowTheSize_data();
}

void TestOpenGLRenderNode::renderLeavesTheTargetTransparent()
{
    QFETCH(bool, antialiasing);
    NodeWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window, 90000));

    // A pending selection pass with a picture shown: the window's next
    // pass before rendering empties the target and the picture.
    bool pendingSelection = false;
    QVERIFY(w.host->runInSync(w.window, [&](TSOpenGLRenderNode* node) {
        node->setAntialiasing(antialiasing);
        node->setSize(QSize(40, 30));
        node->setupShaderProgram();
        node->setRect(QRectF(10, 10, 40, 30));
        fillRed(node->drawTarget());
        pendingSelection = node->drawSelectionPending();
    }));
    QVERIFY(pendingSelection);
    bool filledBefore = false;
    QImage afterRender;
    QRectF shownRect(1, 1, 1, 1);
    bool stillPending = true;
    QVERIFY(w.host->runInSync(w.window, [&](TSOpenGLRenderNode* node) {
        afterRender = node->drawTarget()->toImage();
        shownRect = node->imageNode()->rect();
        stillPending = node->drawSelectionPending();
        // The draw routine clears too, and resolves into what is shown.
        fillRed(node->drawTarget());
        filledBefore = !transparent(node->drawTarget()->toImage());
        if (node->resolveTarget()) {
            fillRed(node->resolveTarget());
            filledBefore = filledBefore && !transparent(node->resolveTarget()->toImage());
        }
        node->renderDraw();
    }));
    QVERIFY(transparent(afterRender));
    QVERIFY(shownRect.isEmpty());
    QVERIFY(!stillPending);
    QVERIFY(filledBefore);
    QImage drawn;
    QImage resolved;
    QImage selection;
    bool drawPending = false;
    QVERIFY(w.host->runInSync(w.window, [&](TSOpenGLRenderNode* node) {
        drawn = node->drawTarget()->toImage();
        if (node->resolveTarget())
            resolved = node->resolveTarget()->toImage();
        fillRed(node->selectionTarget());
        node->renderSelection();
        selection = node->selectionTarget()->toImage();
        drawPending = node->drawPending();
    }));
    QVERIFY(transparent(drawn));
    QCOMPARE(drawn.size(), QSize(40, 30));
    QCOMPARE(transparent(resolved), antialiasing);
    QVERIFY(transparent(selection));
    QVERIFY(!drawPending);
}

int main(int argc, char** argv)
{
    // Synchronisation and rendering on this thread, so the node is driven
    // where the test can see it.
    qputenv("QSG_RENDER_LOOP", "basic");
    QApplication app(argc, argv);
    TestOpenGLRenderNode test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tsopenglrendernode_xvfb.moc"
