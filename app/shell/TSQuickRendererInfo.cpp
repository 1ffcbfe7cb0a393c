#include "app/shell/TSQuickRendererInfo.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSGRendererInterface>

#include <array>
#include <atomic>

namespace renderer {

bool drawsOnProcessor(QByteArrayView glRenderer)
{
    // "llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer"
    // (Mesa's swrast), "Apple Software Renderer", "GDI Generic",
    // "D3D12 (Microsoft Basic Render Driver)". A graphics card's driver may
    // name LLVM too ("AMD Radeon RX 580 (polaris10, LLVM 15.0.6, ...)"),
    // so the rasteriser's own name is looked for, not its compiler's.
    static constexpr std::array<QByteArrayView, 7> kNames = {
        "llvmpipe", "softpipe", "swrast", "software rasterizer", "software renderer",
        "gdi generic", "basic render driver"};
    const QByteArray lower = glRenderer.toByteArray().toLower();
    for (QByteArrayView name : kNames) {
        if (lower.contains(name))
            return true;
    }
    return false;
}

}  // namespace renderer

namespace {

enum Kind : int { Unknown, Hardware, Software };

// Written on the render thread that learns it, read on the interface thread.
std::atomic<int> g_kind{Unknown};

// On the thread that draws the window, with its context current.
void learn(QQuickWindow* window)
{
    if (g_kind.load(std::memory_order_acquire) != Unknown)
        return;
    Kind kind = Hardware;
    if (QOpenGLContext* context = QOpenGLContext::currentContext()) {
        const auto* name = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
        if (name != nullptr && renderer::drawsOnProcessor(name))
            kind = Software;
    } else if (QSGRendererInterface* rif = window->rendererInterface();
               rif != nullptr && rif->graphicsApi() == QSGRendererInterface::Software) {
        kind = Software;
    }
    g_kind.store(kind, std::memory_order_release);
}

}  // namespace

TSQuickRendererInfo::TSQuickRendererInfo(QQuickItem* parent) : QQuickItem(parent)
{
    // Put in its parent's window by the base's constructor, before this
    // class's itemChange could hear of it.
    if (window() != nullptr)
        watch(window());
}

TSQuickRendererInfo::~TSQuickRendererInfo()
{
    forget();
}

void TSQuickRendererInfo::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemSceneChange)
        watch(data.window);
    QQuickItem::itemChange(change, data);
}

void TSQuickRendererInfo::watch(QQuickWindow* window)
{
    forget();
    if (window == nullptr || apply())
        return;
    // The renderer is asked where the window is drawn, at the start of a
    // frame; the answer is taken here once that frame has synchronised. The
    // asking is tied to the window (which outlives its render thread's
    // signals), not to this item, which the interface may drop meanwhile.
    m_probe = connect(window, &QQuickWindow::beforeSynchronizing, window, [window] { learn(window); },
                      Qt::DirectConnection);
    m_told = connect(window, &QQuickWindow::afterSynchronizing, this, [this] {
        if (apply())
            forget();
    }, Qt::QueuedConnection);
    // A window that has drawn already and shows nothing new draws no frame
    // by itself.
    window->update();
}

void TSQuickRendererInfo::forget()
{
    disconnect(m_probe);
    disconnect(m_told);
}

bool TSQuickRendererInfo::apply()
{
    const int kind = g_kind.load(std::memory_order_acquire);
    if (kind == Unknown)
        return false;
    const bool software = kind == Software;
    if (software != m_software) {
        m_software = software;
        emit softwareChanged();
    }
    return true;
}
