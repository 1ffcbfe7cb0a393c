// Smooth gradients for the interface's rectangles, drawn for the size and
// colour pair asked and served as images. The filler works on the raw pixel bytes
// in integer arithmetic, so the same request always gives the same bytes.
#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>

#include <functional>

// A width x height 32-bit ARGB image (not premultiplied) running from
// `fromColour` in the top row to `toColour` in the bottom row, each channel
// on its own. `dithered` spreads each pixel's rounding error over its
// neighbours (Floyd-Steinberg), so long gradients show no bands. A size that
// is not positive gives a null image.
QImage fillGradient(int width, int height, QRgb fromColour, QRgb toColour, bool dithered);

// The gradient of a rectangle turned by `rotation` degrees (clockwise on
// screen): the vertical fill of the turned rectangle's bounding box, turned
// and cut back to width x height around its centre. The colours are colour
// texts as QML writes them ("#rgb", "#rrggbb", "#aarrggbb", SVG names,
// "transparent", ...). A null image when a size is not positive or a colour
// does not parse.
QImage makeGradientImage(int width, int height, double rotation, const QString& fromCol, const QString& toCol,
                         bool dithered);

// The image with its corners rounded to `corner` pixels (held to half its
// shorter side): each pixel's alpha scaled by how much of it the rounded
// rectangle covers, antialiased, as premultiplied ARGB, which the renderer
// takes without another copy. A corner of 0 or less leaves the image as it
// is.
QImage roundedCorners(const QImage& image, double corner);

// The panels' gradients, one per id, each kept as the request that draws
// it. A panel asks again whenever it shows and whenever its colours or the
// theme change. A large panel's picture takes tens of milliseconds to draw,
// which the interface thread would spend before the view it opens could
// show: make() only checks and keeps the request, and the picture is drawn
// when the provider, on its own thread, takes it for the renderer, which
// holds it from then on.
class GradientStore
{
public:
    // Keeps the request for the gradient makeGradientImage makes of the
    // arguments under `id`, its corners rounded to `corner` pixels. False,
    // and the id's request left as it was, when they make no image.
    bool make(const QString& id, int width, int height, double rotation, const QString& fromCol,
              const QString& toCol, bool dithered, double corner = 0);

    // The id's picture for the provider, drawn from its latest request; null
    // for an id never asked. `redraw`, when given, gets what draws it again.
    QImage take(const QString& id, std::function<QImage()>* redraw = nullptr);

private:
    struct Request
    {
        int width = 0;
        int height = 0;
        double rotation = 0;
        QString fromCol;
        QString toCol;
        bool dithered = false;
        double corner = 0;

        QImage draw() const;
    };

    QHash<QString, Request> requests_;
    QMutex lock_;
};
