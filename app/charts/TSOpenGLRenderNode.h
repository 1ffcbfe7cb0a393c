#pragma once

#include <QList>
#include <QObject>
#include <QOpenGLFunctions>
#include <QOpenGLVertexArrayObject>
#include <QQuickWindow>
#include <QRectF>
#include <QSGRootNode>
#include <QSize>

class QOpenGLFramebufferObject;
class QOpenGLShaderProgram;
class QSGImageNode;
class QSGTexture;

// A scene-graph node that draws with OpenGL into framebuffers of its own
// and shows the result through an image node.
class TSAbstractRenderNode : public QSGRootNode, protected QOpenGLFunctions
{
public:
    virtual void setSize(const QSize& size) = 0;
    virtual QSize size() const = 0;
    virtual void setRect(const QRectF& rect) = 0;
    virtual void setAntialiasing(bool enable) = 0;

    void preprocess() override {}
};

// The chart module's OpenGL node for point series: a shader program that
// maps points from a value range onto the target, a drawing target (with a
// multisample resolve target when antialiased) and a selection target, and
// an image node that shows the drawn texture. The chart view does not use
// it (its image goes through TSChartNode), and nothing in the program
// creates it or feeds it points: it draws no geometry, only clears its
// targets. Every operation runs on the scene graph's render thread with the
// window's OpenGL context current.
class TSOpenGLRenderNode : public QObject, public TSAbstractRenderNode
{
    Q_OBJECT

public:
    explicit TSOpenGLRenderNode(QQuickWindow* window);
    ~TSOpenGLRenderNode() override;

    QSize size() const override { return size_; }
    void setSize(const QSize& size) override;
    void setRect(const QRectF& rect) override;
    void setAntialiasing(bool enable) override;

    // The routines a driver of the node calls (nothing in the program
    // does). The shader set-up makes the framebuffers first.
    void setupShaderProgram();
    void recreateFramebuffers();
    // Draws into the drawing target and resolves it into the texture.
    void renderDraw();
    // Draws into the selection target.
    void renderSelection();

    QOpenGLShaderProgram* shaderProgram() const { return program_; }
    // The uniform locations of "color", "min", "delta", "pointSize" and
    // "matrix", in that order (-1 until the program is set up).
    QList<int> uniformLocations() const
    {
        return {colorLocation_, minLocation_, deltaLocation_, pointSizeLocation_, matrixLocation_};
    }
    QOpenGLFramebufferObject* drawTarget() const { return drawTarget_; }
    QOpenGLFramebufferObject* resolveTarget() const { return resolveTarget_; }
    QOpenGLFramebufferObject* selectionTarget() const { return selectionTarget_; }
    QSGTexture* texture() const { return texture_; }
    QSGImageNode* imageNode() const { return imageNode_; }
    QRectF rect() const { return rect_; }
    bool antialiasing() const { return antialiasing_; }
    bool recreatePending() const { return recreateFramebuffers_; }
    bool drawSelectionPending() const { return drawSelection_; }
    bool drawPending() const { return draw_; }

public Q_SLOTS:
    // Before the scene graph renders: a pending selection pass empties the
    // shown picture; the OpenGL state is handed back to the scene graph.
    void render();

private:
    // Clears the bound target and sets up the program and the viewport.
    void draw();
    bool isOpenGLES() const;
    // Initialises the OpenGL functions on first use; false without a
    // current context.
    bool functionsReady();

    QQuickWindow* window_;
    bool functionsInitialized_ = false;
    QSGTexture* texture_ = nullptr;
    QSGImageNode* imageNode_ = nullptr;
    QQuickWindow::CreateTextureOptions textureOptions_ = QQuickWindow::TextureHasAlphaChannel;
    QSize size_{1, 1};
    bool recreateFramebuffers_ = false;
    bool drawSelection_ = true;
    bool draw_ = true;
    QOpenGLFramebufferObject* drawTarget_ = nullptr;
    QOpenGLFramebufferObject* resolveTarget_ = nullptr;
    QOpenGLFramebufferObject* selectionTarget_ = nullptr;
    QOpenGLShaderProgram* program_ = nullptr;
    int colorLocation_ = -1;
    int minLocation_ = -1;
    int deltaLocation_ = -1;
    int pointSizeLocation_ = -1;
    int matrixLocation_ = -1;
    QOpenGLVertexArrayObject vao_;
    QRectF rect_;
    bool antialiasing_ = false;

    // What a producer of points would hand the node: objects it owns and
    // the records of the points (x, y and a size). Nothing fills them.
    struct PointRecord
    {
        float x;
        float y;
        float size;
    };
    static_assert(sizeof(PointRecord) == 12);
    QList<QObject*> ownedObjects_;
    QList<PointRecord> points_;
};
