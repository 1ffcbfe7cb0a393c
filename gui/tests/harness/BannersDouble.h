#pragma once
// TSBanners for the QML tests: the real model, made without a device
// library, so its first fetch stays in flight until a test delivers what a
// fetch of the node service would bring. Everything after that (a set
// replaced only for a new block id, `refreshing` lowered by every ended
// fetch, the pictures served by the engine's "banners" provider) is the real
// class's own.

#include <QString>
#include <QVariantList>

#include "app/shell/TSBanners.h"

class QQmlEngine;

class BannersDouble : public TSBanners {
    Q_OBJECT

public:
    explicit BannersDouble(QQmlEngine* engine, QObject* parent = nullptr);

    // A refresh as the model's hourly tick starts one (none while a fetch is
    // in flight).
    Q_INVOKABLE void refresh();
    // The end of the fetch in flight: with `ok`, the set `blockId` of
    // `banners`, each a map of "name", "description", "link" and "picture"
    // (a qrc: or file: URL read from disk, never from the network); without,
    // a failed fetch.
    Q_INVOKABLE void deliver(bool ok, const QString& blockId, const QVariantList& banners);
};
