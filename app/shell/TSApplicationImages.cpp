// The pictures the application object makes at run time: receive-address QR
// codes, gradients, QR parts, and the providers that serve them and the
// icons to QML.

#include <QMutexLocker>
#include <QQmlEngine>

#include "app/shell/Gradient.h"
#include "app/shell/ImageProviders.h"
#include "app/shell/QRParts.h"
#include "app/shell/Shadows.h"
#include "app/shell/TSApplication.h"

namespace {

// Indexes of the QR store; QML uses 0 (screen) and 1 (printing).
constexpr int kMaxQrIndex = 50;

}  // namespace

// The providers get the addresses of this object's stores and locks, not copies, so a picture put
// into a store later can be served without registering again. The stores must outlive the engine's
// use of them.
void TSApplication::registerImageProviders()
{
    if (!engine_)
        return;
    engine_->addImageProvider(QStringLiteral("backup"), new BackupImageProvider(&backupImages_, &backupImagesLock_));
    engine_->addImageProvider(QStringLiteral("qr"), new BackupImageProvider(&qrImages_, &qrImagesLock_));
    engine_->addImageProvider(QStringLiteral("gradients"), new GradientImageProvider(&gradients_));
    engine_->addImageProvider(QStringLiteral("mobileQr"),
                              new BackupImageProvider(&mobileQrImages_, &mobileQrImagesLock_));
    engine_->addImageProvider(QStringLiteral("cryptoIcons"),
                              new CryptoImageProvider(QStringLiteral(":/cryptoIcons/Images/crypto/"), true));
    engine_->addImageProvider(QStringLiteral("icons"),
                              new CryptoImageProvider(QStringLiteral(":/Icons/Common/Images/Icons/"), false));
    engine_->addImageProvider(QStringLiteral("shadows"), new ShadowImageProvider);
    // At once, not on a loading thread: the popup shows its backdrop the
    // frame it appears.
    engine_->addImageProvider(QStringLiteral("backdrops"),
                              new BackupImageProvider(backdrops_.images(), backdrops_.lock(), false));
}

// The picture is kept under its index: 50 is the last one accepted, 51 is refused before anything
// is drawn. On false, whatever the index held before stays in place.
bool TSApplication::makeQRCode(QString text, QColor fgColor, int idx)
{
    if (idx > kMaxQrIndex)
        return false;
    // Drawn before the lock is taken, so a thread waiting for the QR store is held up only by the
    // insert.
    const QImage image = qrparts::textToQrImage(text, fgColor);
    if (image.isNull())
        return false;
    QMutexLocker lock(&qrImagesLock_);
    qrImages_.insert(QString::number(idx), image);
    return true;
}

// Shares index 0 with the overload without a colour, so each call replaces the other's picture.
bool TSApplication::makeQRCode(QString text, QColor fgColor)
{
    return makeQRCode(text, fgColor, 0);
}

bool TSApplication::makeQRCode(QString text)
{
    return makeQRCode(text, QColor(Qt::black), 0);
}

bool TSApplication::makeGradient(int width, int height, double rotation, QString fromCol, QString toCol,
                                 bool dithered, QString id)
{
    return gradients_.make(id, width, height, rotation, fromCol, toCol, dithered);
}

bool TSApplication::makeGradient(int width, int height, double rotation, QString fromCol, QString toCol,
                                 bool dithered, QString id, double corner)
{
    return gradients_.make(id, width, height, rotation, fromCol, toCol, dithered, corner);
}

QString TSApplication::makeBackdrop(const QImage& picture, int radius)
{
    const QString id = backdrops_.make(picture, radius);
    // The prefix must match the name in registerImageProviders. An empty id gives an empty string
    // instead of a bare prefix, so callers can test the result for failure.
    return id.isEmpty() ? QString() : QStringLiteral("image://backdrops/") + id;
}

QString TSApplication::makeWindowBackdrop(QQuickWindow* window, int radius)
{
    const QString id = backdrops_.makeFromWindow(window, radius);
    return id.isEmpty() ? QString() : QStringLiteral("image://backdrops/") + id;
}

// Takes no lock and passes none on: a caller that fills a store a provider reads must hold that
// store's lock.
int TSApplication::generateBackupParts(const QByteArray& data, QHash<QString, QImage>& store, unsigned int type,
                                       QByteArray* fileForm)
{
    return qrparts::generateBackupParts(data, store, type, fileForm);
}

QImage TSApplication::QRCodetoQImage(QRcode* code, const QColor& colour) const
{
    return qrparts::qrCodeToImage(code, colour);
}
