#include "app/shell/Gradient.h"

#include <QColor>
#include <QMutexLocker>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// One channel's target for row y in 1/256 steps. The product is taken in 64
// bits: for heights beyond 32,896 rows a 32-bit product would overflow, and
// below that the two agree. C++ division truncates toward zero, as the
// gradient's arithmetic asks.
int channelTarget(int start, int stop, int y, int height)
{
    if (height == 1)
        return start * 256;
    const int64_t span = int64_t(stop) * 256 - int64_t(start) * 256;
    return int(int64_t(start) * 256 + (int64_t(y) * span) / (height - 1));
}

std::array<int, 4> channels(QRgb colour)
{
    return {qAlpha(colour), qRed(colour), qGreen(colour), qBlue(colour)};
}

// The colour texts QML writes, read by Qt's own colour-name parser. Qt 6.4's
// QColor(QString) takes the same forms as the later QColor::fromString.
bool parseColour(const QString& text, QRgb* colour)
{
    if (!QColor::isValidColor(text))
        return false;
    *colour = QColor(text).rgba();
    return true;
}

}  // namespace

QImage fillGradient(int width, int height, QRgb fromColour, QRgb toColour, bool dithered)
{
    if (width <= 0 || height <= 0)
        return {};
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    image.fill(0);

    const std::array<int, 4> from = channels(fromColour);
    const std::array<int, 4> to = channels(toColour);

    // The diffused error of the current and the next row, per pixel and
    // channel. A residue lies in -128..127 and the four shares a pixel can
    // receive add up to at most -128..124, so a signed byte holds it.
    std::vector<int8_t> errorRow, errorNext;
    if (dithered) {
        errorRow.assign(size_t(width) * 4, 0);
        errorNext.assign(size_t(width) * 4, 0);
    }

    for (int y = 0; y < height; ++y) {
        std::array<int, 4> target;
        for (int c = 0; c < 4; ++c)
            target[c] = channelTarget(from[c], to[c], y, height);

        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (!dithered) {
            const QRgb pixel = qRgba(target[1] >> 8, target[2] >> 8, target[3] >> 8, target[0] >> 8);
            for (int x = 0; x < width; ++x)
                line[x] = pixel;
            continue;
        }

        std::fill(errorNext.begin(), errorNext.end(), int8_t(0));
        const bool lastRow = y == height - 1;
        for (int x = 0; x < width; ++x) {
            std::array<int, 4> out;
            for (int c = 0; c < 4; ++c) {
                const int v = target[c] + errorRow[size_t(x) * 4 + c];
                // v + 128 is never negative (v >= -128), so the shift floors.
                out[c] = (v + 128) >> 8;
                const int residue = v - 256 * out[c];
                if (x + 1 < width)
                    errorRow[size_t(x + 1) * 4 + c] = int8_t(errorRow[size_t(x + 1) * 4 + c] + residue * 7 / 16);
                if (!lastRow) {
                    if (x > 0)
                        errorNext[size_t(x - 1) * 4 + c] = int8_t(errorNext[size_t(x - 1) * 4 + c] + residue * 3 / 16);
                    errorNext[size_t(x) * 4 + c] = int8_t(errorNext[size_t(x) * 4 + c] + residue * 5 / 16);
                    if (x + 1 < width)
                        errorNext[size_t(x + 1) * 4 + c] = int8_t(errorNext[size_t(x + 1) * 4 + c] + residue / 16);
                }
            }
            line[x] = qRgba(out[1], out[2], out[3], out[0]);
        }
        errorRow.swap(errorNext);
    }
    return image;
}

namespace {

// The integer bounding box of the turned rectangle, false when the request
// makes no image. A turn that is no number (NaN, infinite) has no bounding
// box: the corners come back as NaN and the integer box's edges as the ends
// of int, whose difference overflows. Such a request is refused, as is a box
// too large for an image's line to hold, before the integer box is taken.
bool gradientBox(int width, int height, double rotation, const QString& fromCol, const QString& toCol,
                 QRgb* from, QRgb* to, QRect* box)
{
    if (width <= 0 || height <= 0 || !parseColour(fromCol, from) || !parseColour(toCol, to))
        return false;
    if (!std::isfinite(rotation))
        return false;
    QTransform turn;
    turn.rotate(rotation);
    const QRectF exactBounds = turn.mapRect(QRectF(0, 0, width, height));
    constexpr double largestSide = 1 << 29;
    if (!(exactBounds.width() < largestSide && exactBounds.height() < largestSide))
        return false;
    *box = turn.mapRect(QRect(0, 0, width, height));
    return true;
}

} // namespace

QImage makeGradientImage(int width, int height, double rotation, const QString& fromCol, const QString& toCol,
                         bool dithered)
{
    QRgb from = 0, to = 0;
    QRect bounds;
    if (!gradientBox(width, height, rotation, fromCol, toCol, &from, &to, &bounds))
        return {};
    QImage image = fillGradient(bounds.width(), bounds.height(), from, to, dithered);

    if (!image.isNull() && rotation != 0) {
        QTransform turn;
        turn.rotate(rotation);
        image = image.transformed(turn, Qt::FastTransformation);
        image = image.copy((image.width() - width) / 2, (image.height() - height) / 2, width, height);
    }
    return image;
}

QImage roundedCorners(const QImage& image, double corner)
{
    if (!(corner > 0) || image.isNull())
        return image;
    QImage shape(image.size(), QImage::Format_Alpha8);
    if (shape.isNull())
        return {};
    shape.fill(0);
    {
        QPainter painter(&shape);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        const double held = std::min(corner, std::min(image.width(), image.height()) / 2.0);
        painter.drawRoundedRect(QRectF(0, 0, image.width(), image.height()), held, held);
    }
    QImage rounded = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (rounded.isNull())
        return {};
    for (int y = 0; y < rounded.height(); ++y) {
        const uchar* cover = shape.constScanLine(y);
        auto* line = reinterpret_cast<QRgb*>(rounded.scanLine(y));
        for (int x = 0; x < rounded.width(); ++x) {
            if (cover[x] == 255)
                continue;
            const auto scale = [c = cover[x]](int v) { return (v * c + 127) / 255; };
            line[x] = qRgba(scale(qRed(line[x])), scale(qGreen(line[x])), scale(qBlue(line[x])), scale(qAlpha(line[x])));
        }
    }
    return rounded;
}

QImage GradientStore::Request::draw() const
{
    return roundedCorners(makeGradientImage(width, height, rotation, fromCol, toCol, dithered), corner);
}

bool GradientStore::make(const QString& id, int width, int height, double rotation, const QString& fromCol,
                         const QString& toCol, bool dithered, double corner)
{
    QRgb from = 0, to = 0;
    QRect box;
    if (!gradientBox(width, height, rotation, fromCol, toCol, &from, &to, &box))
        return false;
    QMutexLocker lock(&lock_);
    requests_.insert(id, Request{width, height, rotation, fromCol, toCol, dithered, corner});
    return true;
}

QImage GradientStore::take(const QString& id, std::function<QImage()>* redraw)
{
    Request asked;
    {
        QMutexLocker lock(&lock_);
        const auto found = requests_.constFind(id);
        if (found == requests_.constEnd())
            return {};
        asked = found.value();
    }
    if (redraw)
        *redraw = [asked] { return asked.draw(); };
    return asked.draw();
}
