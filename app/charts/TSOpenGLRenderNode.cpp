/*
 * Draws through OpenGL into framebuffers of its own and shows the result in the scene graph as a
 * textured image node. setupShaderProgram builds the targets and then the program; renderDraw and
 * renderSelection each bind a target and share draw, which clears it and sets the viewport.
 * setSize and setAntialiasing only record the value and raise flags, so recreateFramebuffers has
 * to run after them and before the next drawing. render answers the window's beforeRendering
 * signal and hands the OpenGL state back.
 */
#include "TSOpenGLRenderNode.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QQuickOpenGLUtils>
#include <QSGImageNode>
#include <QSGTexture>
#include <QtQuick/qsgtexture_platform.h>

namespace {

// Points are normalised from their value range (min, min + delta) to the
// target's -1..1 square and then transformed by the matrix.
const char* const vertexCore = "#version 150\n"
                               "in vec2 points;\n"
                               "uniform vec2 min;\n"
                               "uniform vec2 delta;\n"
                               "uniform float pointSize;\n"
                               "uniform mat4 matrix;\n"
                               "void main() {\n"
                               "    vec2 normalPoint = vec2(-1, -1) + ((points - min) / delta);\n"
                               "    gl_Position = matrix * vec4(normalPoint, 0, 1);\n"
                               "    gl_PointSize = pointSize;\n"
                               "}";

// Alpha is fixed at 1, so whatever is drawn is opaque over the fully transparent colour that draw
// clears to.
const char* const fragmentCore = "#version 150\n"
                                 "uniform vec3 color;\n"
                                 "out vec4 fragColor;\n"
                                 "void main() {\n"
                                 "    fragColor = vec4(color, 1);\n"
                                 "}";

// The pair for contexts without a core profile, OpenGL ES included. Its uniform and attribute
// names must match the core pair, because setupShaderProgram looks them up by the same strings for
// both.
const char* const vertexCompatible = "attribute highp vec2 points;\n"
                                     "uniform highp vec2 min;\n"
                                     "uniform highp vec2 delta;\n"
                                     "uniform highp float pointSize;\n"
                                     "uniform highp mat4 matrix;\n"
                                     "void main() {\n"
                                     "    vec2 normalPoint = vec2(-1, -1) + ((points - min) / delta);\n"
                                     "    gl_Position = matrix * vec4(normalPoint, 0, 1);\n"
                                     "    gl_PointSize = pointSize;\n"
                                     "}";

const char* const fragmentCompatible = "uniform highp vec3 color;\n"
                                       "void main() {\n"
                                       "    gl_FragColor = vec4(color, 1);\n"
                                       "}";

// Desktop OpenGL's switch for the vertex shader's gl_PointSize.
constexpr GLenum programPointSize = 0x8642;

} // namespace

TSOpenGLRenderNode::TSOpenGLRenderNode(QQuickWindow* window)
    : window_(window)
{
    // Without a current context this does nothing, and the next call that finds one initialises
    // the functions. The direct connection below keeps render on the thread that emits
    // beforeRendering, where the context is current.
    functionsReady();
    if (window_)
        connect(window_, &QQuickWindow::beforeRendering, this, &TSOpenGLRenderNode::render, Qt::DirectConnection);
}

TSOpenGLRenderNode::~TSOpenGLRenderNode()
{
    // The texture object only wraps a framebuffer's OpenGL texture, so it and the targets are
    // deleted separately. The image node is not deleted here: it is flagged as owned by its parent
    // node and goes with the tree.
    delete texture_;
    delete drawTarget_;
    delete resolveTarget_;
    delete selectionTarget_;
    delete program_;
    qDeleteAll(ownedObjects_);
}

void TSOpenGLRenderNode::setSize(const QSize& size)
{
    // The existing targets keep their old size until recreateFramebuffers runs, while draw already
    // uses the new size for its viewport.
    size_ = size;
    recreateFramebuffers_ = true;
    drawSelection_ = true;
    draw_ = true;
}

void TSOpenGLRenderNode::setRect(const QRectF& rect)
{
    rect_ = rect;
    if (imageNode_)
        imageNode_->setRect(rect);
}

void TSOpenGLRenderNode::setAntialiasing(bool enable)
{
    if (enable == antialiasing_)
        return;
    antialiasing_ = enable;
    recreateFramebuffers_ = true;
    drawSelection_ = true;
}

bool TSOpenGLRenderNode::functionsReady()
{
    // Made and driven on the render thread with the window's context
    // current; without a context there is nothing to draw with.
    if (!functionsInitialized_ && QOpenGLContext::currentContext()) {
        initializeOpenGLFunctions();
        functionsInitialized_ = true;
    }
    // The context is checked again because the functions may have been initialised by an earlier
    // call while no context is current now.
    return functionsInitialized_ && QOpenGLContext::currentContext();
}

bool TSOpenGLRenderNode::isOpenGLES() const
{
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    return context && context->isOpenGLES();
}

void TSOpenGLRenderNode::setupShaderProgram()
{
    if (!functionsReady())
        return;
    // Creating the targets needs the context but not the program, so a repeated set-up replaces
    // both.
    recreateFramebuffers();
    delete program_;
    program_ = new QOpenGLShaderProgram;
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    const bool core = context && context->format().profile() == QSurfaceFormat::CoreProfile;
    program_->addShaderFromSourceCode(QOpenGLShader::Vertex, core ? vertexCore : vertexCompatible);
    program_->addShaderFromSourceCode(QOpenGLShader::Fragment, core ? fragmentCore : fragmentCompatible);
    // Attribute locations take effect at link time, so this must come before link; draw enables
    // attribute 0 and relies on it. The uniform locations, in turn, can be read only after
    // linking.
    program_->bindAttributeLocation("points", 0);
    program_->link();
    program_->bind();
    colorLocation_ = program_->uniformLocation("color");
    minLocation_ = program_->uniformLocation("min");
    deltaLocation_ = program_->uniformLocation("delta");
    pointSizeLocation_ = program_->uniformLocation("pointSize");
    matrixLocation_ = program_->uniformLocation("matrix");
    // A core profile accepts vertex attribute set-up only with a vertex array object bound. It is
    // created once and reused when the program is set up again.
    if (!vao_.isCreated())
        vao_.create();
    vao_.bind();
    // OpenGL ES honours gl_PointSize without a switch and does not know this one.
    if (!isOpenGLES())
        glEnable(programPointSize);
    program_->release();
    vao_.release();
}

void TSOpenGLRenderNode::recreateFramebuffers()
{
    if (!functionsReady() || !window_)
        return;
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::NoAttachment);
    bool resolve = false;
    if (antialiasing_) {
        const QOpenGLContext* context = QOpenGLContext::currentContext();
        // OpenGL ES 2 has no multisample framebuffers to resolve.
        const bool es2 = context && context->isOpenGLES() && context->format().majorVersion() < 3;
        format.setSamples(es2 ? 0 : 4);
        resolve = !es2;
    } else {
        format.setSamples(0);
    }

    delete drawTarget_;
    delete resolveTarget_;
    delete selectionTarget_;
    // Cleared because a new one is made only for the multisample case, and the choice of the shown
    // texture below tests this pointer.
    resolveTarget_ = nullptr;
    drawTarget_ = new QOpenGLFramebufferObject(size_, format);
    if (resolve)
        resolveTarget_ = new QOpenGLFramebufferObject(size_, GL_TEXTURE_2D);
    selectionTarget_ = new QOpenGLFramebufferObject(size_, GL_TEXTURE_2D);

    delete texture_;
    // A multisampled target has no texture that can be sampled directly, so the resolve target's
    // texture is shown when there is one.
    const GLuint shown = resolveTarget_ ? resolveTarget_->texture() : drawTarget_->texture();
    texture_ = QNativeInterface::QSGOpenGLTexture::fromNative(shown, window_, size_, textureOptions_);

    if (!imageNode_) {
        imageNode_ = window_->createImageNode();
        imageNode_->setFiltering(QSGTexture::Linear);
        // OpenGL framebuffers have their origin at the bottom left and the scene graph at the top
        // left; without the mirroring the picture would be upside down.
        imageNode_->setTextureCoordinatesTransform(QSGImageNode::MirrorVertically);
        imageNode_->setFlag(QSGNode::OwnedByParent, true);
        if (rect_.width() > 0 && rect_.height() > 0)
            imageNode_->setRect(rect_);
        appendChildNode(imageNode_);
    }
    // The node still refers to the texture deleted above, so it must get the new one before the
    // scene graph renders again.
    imageNode_->setTexture(texture_);
    recreateFramebuffers_ = false;
}

void TSOpenGLRenderNode::draw()
{
    glClearColor(0, 0, 0, 0);
    // The caller has already bound the target. The vertex array object is bound before attribute 0
    // is enabled, so that the enabled state is stored in it; the program stays bound on return.
    vao_.bind();
    if (program_)
        program_->bind();
    glClear(GL_COLOR_BUFFER_BIT);
    glEnableVertexAttribArray(0);
    glViewport(0, 0, size_.width(), size_.height());
    vao_.release();
}

void TSOpenGLRenderNode::renderDraw()
{
    if (!drawTarget_ || !functionsReady())
        return;
    drawTarget_->bind();
    draw();
    if (resolveTarget_) {
        // A QRect made from two points includes both corners: a size of 100 x 50 gives (0, 0) to
        // (99, 49), which is again 100 wide and 50 high.
        const QRect whole(QPoint(0, 0), QPoint(size_.width() - 1, size_.height() - 1));
        QOpenGLFramebufferObject::blitFramebuffer(resolveTarget_, whole, drawTarget_, whole, GL_COLOR_BUFFER_BIT,
            GL_NEAREST);
    }
    // The texture object is the same as before and only its contents changed, so the scene graph
    // has to be told to draw the node again.
    if (imageNode_)
        imageNode_->markDirty(QSGNode::DirtyMaterial);
}

void TSOpenGLRenderNode::renderSelection()
{
    if (!selectionTarget_ || !functionsReady())
        return;
    selectionTarget_->bind();
    draw();
    draw_ = false;
}

void TSOpenGLRenderNode::render()
{
    if (!functionsReady())
        return;
    if (drawSelection_ && imageNode_ && !imageNode_->rect().isEmpty()) {
        drawTarget_->bind();
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        // This also empties rect_, so the node shows nothing until setRect is called with a new
        // rectangle.
        setRect(QRectF());
    }
    drawSelection_ = false;
    QQuickOpenGLUtils::resetOpenGLState();
}
