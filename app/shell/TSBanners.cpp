/*
 * Fetches banners and swaps in the whole set when a new one arrives. The constructor and the timer
 * both go through startFetch(), which raises the refreshing counter and asks the gateway; the
 * reply comes back queued to onBannersFetched(), which replaces rows and pictures under the lock.
 * The counter is both what `refreshing` reports and the gate that holds back a second fetch, so
 * each reply, a failed one included, has to lower it.
 */
#include "app/shell/TSBanners.h"

#include <QJSEngine>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QTimer>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/shell/ImageProviders.h"

TSBanners::TSBanners(TSLib* lib, TSSettings* settings, QQmlEngine* engine, QObject* parent)
    : TSItemModel(parent), m_lib(lib), m_timer(new QTimer(this))
{
    m_roleNames = {
        {NameRole, "name"},
        {DescriptionRole, "description"},
        {ImageRole, "image"},
        {LinkRole, "link"},
    };
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    // The engine owns the provider; it goes before this object at shut-down.
    if (engine)
        engine->addImageProvider(QStringLiteral("banners"), new BackupImageProvider(&m_bannerImages, &m_lock));

    // Connected before the first fetch below, so that its reply cannot be missed; queued, so that
    // the slot runs from the event loop and not inside FetchBanners().
    if (m_lib)
        connect(m_lib, &TSLib::bannersFetched, this, &TSBanners::onBannersFetched, Qt::QueuedConnection);
    startFetch();
    connect(m_timer, &QTimer::timeout, this, &TSBanners::onUpdateTimer, Qt::QueuedConnection);
    m_timer->setSingleShot(false);
    m_timer->start(std::chrono::seconds(settings ? settings->bannerRefreshInterval() : 3600));
}

TSBanners::~TSBanners()
{
    m_timer->disconnect(this);
    if (m_lib)
        disconnect(m_lib, nullptr, this, nullptr);
    m_timer->stop();
}

int TSBanners::rowCount(const QModelIndex& parent) const
{
    QMutexLocker lock(&m_lock);
    return parent.isValid() ? 0 : int(m_banners.size());
}

int TSBanners::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant TSBanners::data(const QModelIndex& index, int role) const
{
    QMutexLocker lock(&m_lock);
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= m_banners.size())
        return {};
    const bannerRow& banner = m_banners.at(index.row());
    switch (role) {
    case NameRole:
        return banner.name;
    case DescriptionRole:
        return banner.description;
    case ImageRole:
        return banner.image;
    case LinkRole:
        return banner.link;
    default:
        return {};
    }
}

void TSBanners::updateRefreshing(bool raise)
{
    if (raise) {
        if (m_refreshing.fetchAndAddOrdered(1) == 0)
            emit refreshingChanged();
        return;
    }
    // A reply that no fetch of this model asked for (another caller of the
    // shared gateway) must not take the counter below 0: it would read as a
    // fetch under way for good, and no timer tick would fetch again.
    for (int count = m_refreshing.loadAcquire(); count > 0; count = m_refreshing.loadAcquire()) {
        // Fails when the counter changed since it was read, and the loop then reads it again. Only
        // the step from 1 to 0 signals.
        if (m_refreshing.testAndSetOrdered(count, count - 1)) {
            if (count == 1)
                emit refreshingChanged();
            return;
        }
    }
}

// One fetch at a time: a tick while a reply is awaited asks nothing more.
void TSBanners::startFetch()
{
    if (m_refreshing.loadAcquire() != 0)
        return;
    // Raised before asking: a reply handled at 0 would lower nothing, and the raise after it would
    // block later fetches.
    updateRefreshing(true);
    if (m_lib)
        m_lib->FetchBanners();
}

void TSBanners::onUpdateTimer()
{
    startFetch();
}

void TSBanners::onBannersFetched(TSInfo::ErrorCodeE err, QList<TSInfo::bannerInfoS> newBanners, QString bundleId)
{
    // A failed reply, or the set already held, leaves rows, pictures and id as they are. A new id
    // without banners still empties the model and is recorded.
    if (err == TSInfo::EC_NO_ERROR && bundleId != m_blockId) {
        {
            // Held across the row notifications: a view answering them calls rowCount() and data()
            // on this thread, which lock again, so the mutex has to be recursive.
            QMutexLocker lock(&m_lock);
            if (!m_banners.isEmpty()) {
                beginRemoveRows(QModelIndex(), 0, int(m_banners.size()) - 1);
                m_banners.clear();
                endRemoveRows();
            }
            m_bannerImages.clear();
            if (!newBanners.isEmpty()) {
                beginInsertRows(QModelIndex(), 0, int(newBanners.size()) - 1);
                int position = 1;
                for (const TSInfo::bannerInfoS& banner : newBanners) {
                    const QString key = QString::number(position++);
                    m_bannerImages.insert(key, banner.image);
                    m_banners.append({banner.name, banner.description, QStringLiteral("image://banners/") + key,
                                      banner.link});
                }
                endInsertRows();
            }
        }
        m_blockId = bundleId;
        emit blockIdChanged();
    }
    updateRefreshing(false);
}
