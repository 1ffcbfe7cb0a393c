// Whether the window an item is in is drawn by the processor. Where it is
// (Mesa's llvmpipe on a machine without a graphics driver, a virtual
// display, Qt's software adaptation), every frame of an animation costs the
// processor the whole window, and nothing waits for the display's refresh:
// an animation drawn in fewer steps there rests the machine more.
#pragma once

#include <QByteArrayView>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace renderer {

// Whether the OpenGL renderer this GL_RENDERER text names draws on the
// processor: Mesa's software rasterisers, Apple's and Windows' software
// renderers, and Windows' basic render driver behind Mesa's D3D12 layer.
bool drawsOnProcessor(QByteArrayView glRenderer);

}  // namespace renderer

// An item without content that reads the renderer of the window it is put in:
// `software` is false until the scene graph has said otherwise, which it
// does with the first frame drawn. Every window of the program draws through the same driver, so
// what one window learnt holds for the items of any other.
class TSQuickRendererInfo : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool software READ isSoftware NOTIFY softwareChanged)
public:
    explicit TSQuickRendererInfo(QQuickItem* parent = nullptr);
    ~TSQuickRendererInfo() override;

    bool isSoftware() const { return m_software; }

signals:
    void softwareChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void watch(QQuickWindow* window);
    void forget();
    // Takes what the scene graph said, once it has; true when it had.
    bool apply();

    bool m_software = false;
    QMetaObject::Connection m_probe;
    QMetaObject::Connection m_told;
};
