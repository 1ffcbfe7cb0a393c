// Soft shadows of rounded rectangles drawn once as pictures, and the
// Gaussian blur they and the popups' backdrop share. The interface's
// shadows are Qt5Compat drop shadows of rounded rectangles; drawn as a
// blur chain each holds several textures of its size and compiles shaders
// of its own, while its picture is a few kilobytes, made once per shape.
#pragma once

#include <QColor>
#include <QImage>
#include <QHash>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QRecursiveMutex>
#include <QString>

// Blurs a premultiplied ARGB image with a Gaussian kernel of `radius`
// pixels each side and the deviation Qt5Compat's blurs use for it,
// (radius + 1) / 3.3333, the weights summing to one. `grow` true: what lies
// outside the image is transparent and the result is `radius` pixels larger
// on every side; false: the edge pixels continue outwards and the size
// stays. A radius of 0 or less gives the image unchanged (as premultiplied
// ARGB).
QImage gaussianBlurred(const QImage& image, int radius, bool grow);

// One shadow picture: the shadow of a width x height rectangle with rounded
// corners of `corner` pixels (held to half its shorter side, as a Rectangle
// holds it), filled at `fillAlpha` and bordered `border` pixels wide at
// `borderAlpha`, blurred by `blur` pixels, tinted `colour` and shifted by
// (dx, dy). The picture is `blur` pixels larger on every side than the
// rectangle and goes at (dx - blur, dy - blur) from it. What the rectangle
// itself covers is cut out of it: the effect it stands for draws the
// rectangle again over its shadow, and the picture, drawn over the
// rectangle as the effect is, must leave it as it was.
struct ShadowShape
{
    int width = 0;
    int height = 0;
    double corner = 0;
    double border = 0;
    double fillAlpha = 1;
    double borderAlpha = 0;
    int blur = 0;
    QColor colour;
    int dx = 0;
    int dy = 0;
};

QImage makeShadowImage(const ShadowShape& shape);

// The shape a "shadows" id names: "width,height,corner,border,fillAlpha,
// borderAlpha,blur,colour,dx,dy" ("69,33,16.5,0,1,0,16,#1a000000,0,4").
// False for an id that is not one, or names a size over 4096, a blur or an
// offset over 64 pixels or an alpha outside 0 to 1.
bool parseShadowId(const QString& id, ShadowShape* shape);

// Serves makeShadowImage's pictures by their ids, each handed over to the
// renderer (no copy kept once its texture is made); a malformed id gives no
// picture. Nothing is kept here: the images' own cache keeps what is shown.
class ShadowImageProvider : public QQuickImageProvider
{
public:
    ShadowImageProvider();

    QQuickTextureFactory* requestTexture(const QString& id, QSize* size, const QSize& requestedSize) override;
    // The picture itself, as the texture is made of it.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

// The popups' backdrops: the picture of the screens behind a popup, shrunk
// (by default halved, each pixel the average of four) and blurred once by
// `radius` pixels of the shrunk picture (edges continued outwards), each
// under an id of its own so that a new showing is never served an earlier
// picture. Shrunk, the blur costs a fraction as much; shown stretched, it
// looks the same, as it leaves nothing finer than the stretch. The last two
// are kept: the one on screen and, while the next is made, the one before.
class BackdropStore
{
public:
    // The id of the blurred picture; empty, and nothing kept, for a null
    // picture.
    QString make(const QImage& picture, int radius, int shrink = 2);
    // The same from what `window` shows at this moment, read back from the
    // window at a quarter of its size; empty where it shows nothing.
    QString makeFromWindow(QQuickWindow* window, int radius);

    // What the "backdrops" provider serves, and the lock it reads under.
    QHash<QString, QImage>* images() { return &images_; }
    QRecursiveMutex* lock() { return &lock_; }

private:
    QHash<QString, QImage> images_;
    QRecursiveMutex lock_;
    quint64 made_ = 0;
};
