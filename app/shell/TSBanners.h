#pragma once
// The node service's banners as a list model: fetched at start and then
// every banner refresh interval, with each picture kept in an image table
// that QML reads through the "banners" image provider. `blockId` names the
// set held, so the interface can show a new set again after the user hid an
// older one.
//
// The rows and the image table change on the GUI thread under the model's
// recursive mutex; the QML image loader reads the table under the same lock.

#include <QAtomicInt>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRecursiveMutex>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/core/TSInfo.h"
#include "app/core/TSItemModel.h"

class QQmlEngine;
class QTimer;
class TSLib;
class TSSettings;

class TSBanners : public TSItemModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("TSBanners is provided by the back end")
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(QString blockId READ blockId NOTIFY blockIdChanged)

public:
    struct bannerRow {
        QString name;
        QString description;
        QString image;
        QString link;
    };

    enum Roles {
        NameRole = Qt::UserRole + 1,  // 257
        DescriptionRole,
        ImageRole,
        LinkRole,
    };

    TSBanners(TSLib* lib, TSSettings* settings, QQmlEngine* engine, QObject* parent = nullptr);
    ~TSBanners() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex& index, int role) const override;
    Q_INVOKABLE QVariant data(const QModelIndex& index) const { return data(index, 0); }

    bool refreshing() const { return m_refreshing.loadAcquire() != 0; }
    QString blockId() const { return m_blockId; }

    // The banners' pictures by position ("1", "2", ...), for the "banners"
    // image provider; read and written under bannerLock().
    QHash<QString, QImage>* bannerImages() { return &m_bannerImages; }
    QRecursiveMutex* bannerLock() { return &m_lock; }
    // The periodic refresh's timer, so that a test can check its period and
    // make it fire instead of waiting an hour.
    QTimer* updateTimer() const { return m_timer; }

signals:
    void refreshingChanged();
    void blockIdChanged();

private slots:
    void onBannersFetched(TSInfo::ErrorCodeE err, QList<TSInfo::bannerInfoS> newBanners, QString bundleId);
    void onUpdateTimer();

private:
    void updateRefreshing(bool raise);
    void startFetch();

    TSLib* m_lib = nullptr;
    QList<bannerRow> m_banners;
    mutable QRecursiveMutex m_lock;
    QAtomicInt m_refreshing = 0;
    QString m_blockId;
    QHash<QString, QImage> m_bannerImages;
    QTimer* m_timer = nullptr;
};
