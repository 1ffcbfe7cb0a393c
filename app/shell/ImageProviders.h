// The image providers through which QML shows pictures made at run time
// ("image://<provider>/<id>").
#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QRecursiveMutex>
#include <QString>

#include <functional>

class GradientStore;

// Serves the images of one store (QR pages, QR codes, gradients, event and
// banner pictures) by their exact id. It owns neither the store nor its
// mutex; the writers of the store hold the same mutex while they change it,
// so a request sees the store before or after a whole change. Requests come
// on the engine's image-loading threads, or, with `asynchronous` false, on
// the interface thread as the image asks (a picture that must be on screen
// the frame it is set).
class BackupImageProvider : public QQuickImageProvider
{
public:
    BackupImageProvider(QHash<QString, QImage>* store, QRecursiveMutex* lock, bool asynchronous = true);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QHash<QString, QImage>* m_store;
    QRecursiveMutex* m_lock;
};

// A picture handed to the renderer: the texture is made from it and the
// picture let go, so that it is not held twice (here and in the texture)
// for as long as it shows. Should the renderer ask again (its textures lost
// with its window), `redraw` draws it anew.
class HandedOverTexture : public QQuickTextureFactory
{
public:
    HandedOverTexture(const QImage& image, std::function<QImage()> redraw);

    QSGTexture* createTexture(QQuickWindow* window) const override;
    QSize textureSize() const override { return size_; }
    int textureByteCount() const override { return bytes_; }
    QImage image() const override;

private:
    mutable QImage image_;
    mutable QMutex lock_;
    std::function<QImage()> redraw_;
    QSize size_;
    int bytes_;
};

// Serves the panels' gradients of a GradientStore, each handed over to the
// renderer (the store keeps no copy once it is served), on the engine's
// image-loading threads; a request whose picture was served before is drawn
// again there.
class GradientImageProvider : public QQuickImageProvider
{
public:
    explicit GradientImageProvider(GradientStore* store);

    QQuickTextureFactory* requestTexture(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    GradientStore* m_store;
};

// Draws the SVG icons of one resource folder in the colour the id asks for:
// the id is the icon's name, optionally followed by "#" and a colour text
// ("copy##ffa500", "usdt_eth##80ff0000"). Every white fill="#fff" and
// stroke="#fff" of the file takes that colour. A name with "_" is a token
// icon ("usdt_eth" draws usdt.svg); the provider with the token mask fades it
// through the token mask. Rendered icons are kept for the whole run, per id
// and size.
class CryptoImageProvider : public QQuickImageProvider
{
public:
    CryptoImageProvider(const QString& folder, bool tokenMask);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QString m_folder;
    bool m_tokenMask;
    QHash<QString, QImage> m_cache;
    QMutex m_cacheLock;
};
