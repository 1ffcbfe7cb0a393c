/*
 * Draws shadow pictures from a textual id and blurred backdrops from a picture or a window. For a
 * shadow, parseShadowId turns the id into a shape and makeShadowImage paints its coverage, blurs
 * it, tints it and cuts the shape out again. BackdropStore shrinks and blurs a picture, then files
 * it under a fresh id. Both rely on gaussianBlurred, which works on premultiplied pixels in two
 * one-dimensional passes. The shadow side keeps no state; the store's pictures are changed under
 * its lock.
 */
#include "app/shell/Shadows.h"

#include "app/shell/ImageProviders.h"

#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kLargestSide = 4096;
constexpr int kLargestBlur = 64;

std::vector<float> gaussianWeights(int radius)
{
    // The deviation grows with the radius, so the kernel is nearly zero where it is cut off:
    // radius 16 gives about 5.1, and the outermost raw weight is about 0.007 of the middle one.
    const double deviation = (radius + 1.0) / 3.3333;
    std::vector<float> weights(size_t(2 * radius + 1));
    double sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        const double w = std::exp(-double(i) * i / (2 * deviation * deviation));
        weights[size_t(i + radius)] = float(w);
        sum += w;
    }
    // Dividing by the sum keeps evenly coloured areas as they were. Radius 1 has raw weights of
    // about 0.249, 1, 0.249, which become 0.166, 0.667, 0.166.
    for (float& w : weights)
        w = float(w / sum);
    return weights;
}

// One pass along rows (or, transposed, columns) of 4-channel floats.
// `in` is inWidth x lines; the output is outWidth x lines, its pixel x the
// weighted sum of input pixels x - offset - radius ... x - offset + radius,
// those outside taken as transparent (grow) or as the nearest edge pixel.
void blurLines(const std::vector<float>& in, int inWidth, int lines, std::vector<float>& out, int outWidth,
               int offset, const std::vector<float>& weights, bool clampEdges)
{
    const int radius = int(weights.size() / 2);
    out.assign(size_t(outWidth) * lines * 4, 0.0f);
    for (int line = 0; line < lines; ++line) {
        const float* src = in.data() + size_t(line) * inWidth * 4;
        float* dst = out.data() + size_t(line) * outWidth * 4;
        for (int x = 0; x < outWidth; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int k = -radius; k <= radius; ++k) {
                // The offset shifts the output against the input. With offset and radius both 4,
                // output pixel 0 covers inputs -8 to 0, so it just touches the first real pixel.
                int sx = x - offset + k;
                if (sx < 0 || sx >= inWidth) {
                    // A skipped weight is not made up for by the others, and that is what fades a
                    // grown picture out towards its border.
                    if (!clampEdges)
                        continue;
                    sx = std::clamp(sx, 0, inWidth - 1);
                }
                const float w = weights[size_t(k + radius)];
                const float* p = src + size_t(sx) * 4;
                acc[0] += w * p[0];
                acc[1] += w * p[1];
                acc[2] += w * p[2];
                acc[3] += w * p[3];
            }
            std::copy(acc, acc + 4, dst + size_t(x) * 4);
        }
    }
}

// Swaps rows and columns, so that blurLines can serve for the vertical pass too; the result is
// `height` pixels wide and has `width` lines.
std::vector<float> transposed(const std::vector<float>& in, int width, int height)
{
    std::vector<float> out(in.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            std::copy_n(in.data() + (size_t(y) * width + x) * 4, 4, out.data() + (size_t(x) * height + y) * 4);
    return out;
}

uchar toByte(float v)
{
    // The weights are rounded floats, so a sum may land slightly past 1; the clamp keeps such a
    // value from wrapping round in the cast.
    return uchar(std::clamp(int(std::lround(v * 255.0f)), 0, 255));
}

}  // namespace

QImage gaussianBlurred(const QImage& image, int radius, bool grow)
{
    // Premultiplied channels can be averaged directly: a transparent pixel adds no colour of its
    // own, where plain ARGB would bleed its hidden colour into the neighbours.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (radius <= 0 || source.isNull())
        return source;
    const int w = source.width(), h = source.height();
    std::vector<float> pixels(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            float* p = pixels.data() + (size_t(y) * w + x) * 4;
            p[0] = qRed(line[x]) / 255.0f;
            p[1] = qGreen(line[x]) / 255.0f;
            p[2] = qBlue(line[x]) / 255.0f;
            p[3] = qAlpha(line[x]) / 255.0f;
        }
    }
    const std::vector<float> weights = gaussianWeights(radius);
    const int margin = grow ? radius : 0;
    const int outW = w + 2 * margin, outH = h + 2 * margin;
    std::vector<float> across, down;
    blurLines(pixels, w, h, across, outW, margin, weights, !grow);
    // The second pass runs over the transposed picture and its output stays transposed. A 69 x 33
    // image grown by 16 goes from 101 x 33 to 33 x 101 and ends as lines of 65 pixels, 101 of
    // them; the loop below swaps the indices back as it reads.
    blurLines(transposed(across, outW, h), h, outW, down, outH, margin, weights, !grow);

    QImage result(outW, outH, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return {};
    for (int y = 0; y < outH; ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < outW; ++x) {
            const float* p = down.data() + (size_t(x) * outH + y) * 4;
            const uchar a = toByte(p[3]);
            // Rounding each channel on its own could leave one above the
            // alpha, which premultiplied pixels may not.
            line[x] = qRgba(std::min(toByte(p[0]), a), std::min(toByte(p[1]), a), std::min(toByte(p[2]), a), a);
        }
    }
    return result;
}

QImage makeShadowImage(const ShadowShape& shape)
{
    // The limits parseShadowId applies to size, blur, offset and colour are checked here as well,
    // since a shape can be passed in without going through an id. They also bound the memory the
    // float buffers take.
    if (shape.width <= 0 || shape.height <= 0 || shape.width > kLargestSide || shape.height > kLargestSide
        || shape.blur < 0 || shape.blur > kLargestBlur || !shape.colour.isValid() || std::abs(shape.dx) > kLargestBlur
        || std::abs(shape.dy) > kLargestBlur)
        return {};

    // The rectangle's coverage in the alpha channel: fill and border are
    // drawn apart and added, so their antialiased edges meet without a seam.
    QImage coverage(shape.width, shape.height, QImage::Format_ARGB32_Premultiplied);
    if (coverage.isNull())
        return {};
    coverage.fill(Qt::transparent);
    {
        // The block ends the painter before the coverage is blurred and read.
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // With the usual source-over mode, a pixel half covered by an opaque border and half by an
        // opaque fill would come to 0.75; adding gives the full 1.
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        const QRectF outer(0, 0, shape.width, shape.height);
        const double corner = std::clamp(shape.corner, 0.0, std::min(shape.width, shape.height) / 2.0);
        QPainterPath outline;
        outline.addRoundedRect(outer, corner, corner);
        const double border = std::clamp(shape.border, 0.0, std::min(shape.width, shape.height) / 2.0);
        QPainterPath inside = outline;
        if (border > 0 && shape.borderAlpha > 0) {
            inside = QPainterPath();
            // Taking the border off the radius keeps both curves concentric: corner 16.5 with
            // border 2 leaves 14.5 inside.
            const double innerCorner = std::max(0.0, corner - border);
            inside.addRoundedRect(outer.adjusted(border, border, -border, -border), innerCorner, innerCorner);
            painter.setBrush(QColor(0, 0, 0, int(std::lround(shape.borderAlpha * 255))));
            painter.drawPath(outline.subtracted(inside));
        }
        painter.setBrush(QColor(0, 0, 0, int(std::lround(shape.fillAlpha * 255))));
        painter.drawPath(inside);
    }

    // Growing puts shadow pixel (0, 0) at (-blur, -blur) from the rectangle; the coverage itself
    // is kept for the cut-out below.
    QImage shadow = gaussianBlurred(coverage, shape.blur, true);
    if (shadow.isNull())
        return {};
    const QRgb tint = shape.colour.rgba();
    const double tintAlpha = qAlpha(tint) / 255.0;
    for (int y = 0; y < shadow.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < shadow.width(); ++x) {
            const double a = qAlpha(line[x]) / 255.0 * tintAlpha;
            // Translates a shadow pixel into the rectangle's coordinates with the offset applied.
            // At blur 16 and dy 4, shadow row 12 lies on the rectangle's row 0.
            const int sx = x + shape.dx - shape.blur, sy = y + shape.dy - shape.blur;
            const bool over = sx >= 0 && sy >= 0 && sx < shape.width && sy < shape.height;
            // The cut follows the coverage's alpha, so an antialiased edge pixel keeps part of its
            // shadow, and a half transparent fill lets half of it through.
            const double seen = a * (over ? 1.0 - qAlpha(coverage.pixel(sx, sy)) / 255.0 : 1.0);
            // The picture stays premultiplied, so the tint's channels are scaled by the same
            // factor as the alpha and cannot exceed it.
            line[x] = qRgba(int(std::lround(qRed(tint) * seen)), int(std::lround(qGreen(tint) * seen)),
                            int(std::lround(qBlue(tint) * seen)), int(std::lround(255 * seen)));
        }
    }
    return shadow;
}

bool parseShadowId(const QString& id, ShadowShape* shape)
{
    const QStringList parts = id.split(QLatin1Char(','));
    if (parts.size() != 10)
        return false;
    // Ten fields but nine flags: the colour has none and is judged by isValid() below, so from dx
    // on the flag index is one behind the field index.
    bool ok[9] = {};
    ShadowShape s;
    s.width = parts[0].toInt(&ok[0]);
    s.height = parts[1].toInt(&ok[1]);
    s.corner = parts[2].toDouble(&ok[2]);
    s.border = parts[3].toDouble(&ok[3]);
    s.fillAlpha = parts[4].toDouble(&ok[4]);
    s.borderAlpha = parts[5].toDouble(&ok[5]);
    s.blur = parts[6].toInt(&ok[6]);
    s.colour = QColor::fromString(parts[7]);
    s.dx = parts[8].toInt(&ok[7]);
    s.dy = parts[9].toInt(&ok[8]);
    if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }))
        return false;
    const auto unit = [](double v) { return v >= 0 && v <= 1; };
    if (s.width <= 0 || s.height <= 0 || s.width > kLargestSide || s.height > kLargestSide || s.blur < 0
        || s.blur > kLargestBlur || !(s.corner >= 0) || !(s.border >= 0) || !unit(s.fillAlpha)
        || !unit(s.borderAlpha) || !s.colour.isValid() || std::abs(s.dx) > kLargestBlur
        || std::abs(s.dy) > kLargestBlur)
        return false;
    *shape = s;
    return true;
}

ShadowImageProvider::ShadowImageProvider() : QQuickImageProvider(QQmlImageProviderBase::Texture) {}

QQuickTextureFactory* ShadowImageProvider::requestTexture(const QString& id, QSize* size, const QSize& /*requestedSize*/)
{
    // The shape, not the provider, goes with the texture: the engine may
    // keep its textures past its providers.
    ShadowShape shape;
    const QImage image = parseShadowId(id, &shape) ? makeShadowImage(shape) : QImage();
    if (size)
        *size = image.size();
    // The function captures the shape by value, so it can draw the same picture again without the
    // provider.
    return image.isNull() ? nullptr : new HandedOverTexture(image, [shape] { return makeShadowImage(shape); });
}

QImage ShadowImageProvider::requestImage(const QString& id, QSize* size, const QSize& /*requestedSize*/)
{
    ShadowShape shape;
    const QImage image = parseShadowId(id, &shape) ? makeShadowImage(shape) : QImage();
    if (size)
        *size = image.size();
    return image;
}

QString BackdropStore::make(const QImage& picture, int radius, int shrink)
{
    if (picture.isNull())
        return {};
    shrink = std::max(1, shrink);
    // The lower bound of 1 keeps a side shorter than the divisor from vanishing: 3 / 4 would be 0.
    const QImage shrunk = picture.scaled(std::max(1, picture.width() / shrink), std::max(1, picture.height() / shrink),
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage blurred = gaussianBlurred(shrunk, radius, false);
    // Taken only after the scaling and blurring, so a reader waits for no more than the change to
    // the map.
    QMutexLocker lock(&lock_);
    const QString id = QString::number(++made_);
    // Making id 5 drops "3" and leaves "4" and "5". For the first picture the unsigned subtraction
    // wraps to a number no entry has, and for the second it names "0", which is never given out;
    // removing either does nothing.
    images_.remove(QString::number(made_ - 2));
    images_.insert(id, blurred);
    return id;
}

QString BackdropStore::makeFromWindow(QQuickWindow* window, int radius)
{
    // Read back from the window rather than drawn again into a texture: a
    // capture drawn into a texture has the renderer prepare everything it
    // draws once more for that target, and keep it for the rest of the run.
    if (!window || !window->isVisible() || window->width() < 1 || window->height() < 1)
        return {};
    // The radius counts pixels of the shrunk picture, so 8 here reaches 32 pixels of the grabbed
    // one. A failed grab is a null image, for which make returns the empty id.
    return make(window->grabWindow(), radius, 4);
}
