#include "app/shell/ImageProviders.h"

#include "app/shell/Gradient.h"

#include <QFile>
#include <QMutexLocker>
#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>

#include <utility>

namespace {

const QString tokenMaskFile = QStringLiteral(":/cryptoIcons/Images/crypto/token_only.svg");

// Renders SVG text over the whole of a transparent w x h image; a null image
// when the text is no valid SVG.
QImage renderSvg(const QByteArray& svg, int w, int h)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QImage image(w, h, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, w, h));
    painter.end();
    return image;
}

QByteArray readSvgFile(const QString& path, bool* ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly | QIODevice::Text);
    return *ok ? file.readAll() : QByteArray();
}

// The id comes from QML, which may build it from outside text (a token's
// ticker). The icon's name must stay a file name inside the folder.
bool isPlainName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QStringLiteral("..")) && !name.contains(QChar(0));
}

// The colour is written into the SVG text as an attribute value: only a
// colour's own characters (a name, or "#" and hex digits) may go there, never
// a quote or a bracket that would end the attribute and add markup.
bool isPlainColour(const QString& colour)
{
    for (const QChar c : colour) {
        if (!(c == QLatin1Char('#') || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
              || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return false;
    }
    return !colour.isEmpty();
}

}  // namespace

BackupImageProvider::BackupImageProvider(QHash<QString, QImage>* store, QRecursiveMutex* lock, bool asynchronous)
    : QQuickImageProvider(QQmlImageProviderBase::Image,
                          asynchronous ? QQmlImageProviderBase::ForceAsynchronousImageLoading : QQmlImageProviderBase::Flags()),
      m_store(store),
      m_lock(lock)
{
}

QImage BackupImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QImage image;
    {
        QMutexLocker locker(m_lock);
        const auto found = m_store->constFind(id);
        if (found == m_store->constEnd())
            return {};
        image = found.value();
    }
    if (size)
        *size = image.size();
    if (requestedSize.width() < 0 || requestedSize.height() < 0)
        return image;
    return image.scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

HandedOverTexture::HandedOverTexture(const QImage& image, std::function<QImage()> redraw)
    : image_(image), redraw_(std::move(redraw)), size_(image.size()), bytes_(int(image.sizeInBytes()))
{
}

QSGTexture* HandedOverTexture::createTexture(QQuickWindow* window) const
{
    QImage picture;
    {
        QMutexLocker locker(&lock_);
        picture = std::exchange(image_, QImage());
    }
    if (picture.isNull() && redraw_)
        picture = redraw_();
    // The atlas, as for the engine's own pictures: small ones share a texture
    // and draw in one batch.
    return picture.isNull() ? nullptr : window->createTextureFromImage(picture, QQuickWindow::TextureCanUseAtlas);
}

QImage HandedOverTexture::image() const
{
    {
        QMutexLocker locker(&lock_);
        if (!image_.isNull())
            return image_;
    }
    return redraw_ ? redraw_() : QImage();
}

GradientImageProvider::GradientImageProvider(GradientStore* store)
    : QQuickImageProvider(QQmlImageProviderBase::Texture, QQmlImageProviderBase::ForceAsynchronousImageLoading),
      m_store(store)
{
}

QQuickTextureFactory* GradientImageProvider::requestTexture(const QString& id, QSize* size,
                                                              const QSize& /*requestedSize*/)
{
    std::function<QImage()> redraw;
    const QImage image = m_store->take(id, &redraw);
    if (size)
        *size = image.size();
    return image.isNull() ? nullptr : new HandedOverTexture(image, std::move(redraw));
}

CryptoImageProvider::CryptoImageProvider(const QString& folder, bool tokenMask)
    : QQuickImageProvider(QQmlImageProviderBase::Image), m_folder(folder), m_tokenMask(tokenMask)
{
}

QImage CryptoImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QString name = id.toLower();
    int w = requestedSize.width();
    int h = requestedSize.height();
    if (w < 0 || h < 0)
        w = h = 300;
    if (w == 0 || h == 0)
        return {};

    // One pass of arg(), so that a "%" in the id stays text.
    const QString key = QStringLiteral("%1{%2x%3}").arg(name, QString::number(w), QString::number(h));
    {
        QMutexLocker locker(&m_cacheLock);
        const auto cached = m_cache.constFind(key);
        if (cached != m_cache.constEnd())
            return cached.value();
    }

    const int hash = name.indexOf(QLatin1Char('#'));
    QString colour = hash < 0 ? QStringLiteral("white") : name.mid(hash + 1);
    if (!isPlainColour(colour))
        return {};
    // "#aarrggbb": SVG colours carry no alpha, so the alpha becomes the
    // opacity of the fill and of the stroke, as two attributes that follow
    // the colour's own attribute.
    if (colour.startsWith(QLatin1Char('#')) && colour.size() == 9) {
        bool isHex = false;
        const int alpha = colour.mid(1, 2).toInt(&isHex, 16);
        colour.remove(1, 2);
        if (isHex) {
            const QString opacity = QString::number(alpha / 255.0, 'f', 3);
            colour += QStringLiteral("\" fill-opacity=\"%1\" stroke-opacity=\"%1").arg(opacity);
        }
    }

    if (hash >= 0)
        name.truncate(hash);
    const int underscore = name.indexOf(QLatin1Char('_'));
    const bool tokenIcon = underscore >= 0;
    if (tokenIcon)
        name.truncate(underscore);
    if (!isPlainName(name))
        return {};

    bool opened = false;
    const QByteArray file = readSvgFile(m_folder + name + QStringLiteral(".svg"), &opened);
    if (!opened)
        return {};
    QString svg = QString::fromUtf8(file);
    svg.replace(QStringLiteral("fill=\"#fff\""), QStringLiteral("fill=\"%1\"").arg(colour), Qt::CaseSensitive);
    svg.replace(QStringLiteral("stroke=\"#fff\""), QStringLiteral("stroke=\"%1\"").arg(colour), Qt::CaseSensitive);

    QImage image = renderSvg(svg.toLatin1(), w, h);
    if (image.isNull())
        return {};
    if (size)
        *size = QSize(w, h);

    if (tokenIcon && m_tokenMask) {
        // The mask is drawn as it is: only its alpha counts, whatever colour
        // the icon was asked in.
        bool maskOpened = false;
        const QImage mask = renderSvg(readSvgFile(tokenMaskFile, &maskOpened), w, h);
        if (mask.isNull()) {
            qWarning("Token icon mask %s is missing or invalid", qPrintable(tokenMaskFile));
        } else {
            for (int y = 0; y < h; ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                const auto* maskLine = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
                for (int x = 0; x < w; ++x)
                    line[x] = (line[x] & 0x00FFFFFFu) | (QRgb(qAlpha(maskLine[x]) * qAlpha(line[x]) / 255) << 24);
            }
        }
    }

    QMutexLocker locker(&m_cacheLock);
    m_cache.insert(key, image);
    return image;
}
