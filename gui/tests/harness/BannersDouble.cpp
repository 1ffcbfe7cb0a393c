/*
 * Runs the inherited model's slots by name, so that a test can start a banner fetch and end it
 * with its own list, the pictures being loaded before the slot sees them.
 */
#include "gui/tests/harness/BannersDouble.h"

#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QUrl>
#include <QVariantMap>

#include "app/core/TSInfo.h"

namespace {

// A colon before the path turns a qrc URL into a resource name: qrc:/img/a.png is read as
// :/img/a.png. A scheme other than qrc or file gives a null image.
QImage PictureAt(const QString& address)
{
    const QUrl url(address);
    if (url.scheme() == QLatin1String("qrc"))
        return QImage(QLatin1Char(':') + url.path());
    if (url.isLocalFile())
        return QImage(url.toLocalFile());
    return {};
}

}  // namespace

BannersDouble::BannersDouble(QQmlEngine* engine, QObject* parent) : TSBanners(nullptr, nullptr, engine, parent) {}

// The model's own slots, as the library's answer and the model's timer
// reach them.
void BannersDouble::refresh()
{
    QMetaObject::invokeMethod(this, "onUpdateTimer", Qt::DirectConnection);
}

void BannersDouble::deliver(bool ok, const QString& blockId, const QVariantList& banners)
{
    QList<TSInfo::bannerInfoS> fetched;
    for (const QVariant& entry : banners) {
        const QVariantMap map = entry.toMap();
        fetched.append({map.value(QStringLiteral("name")).toString(),
                        map.value(QStringLiteral("description")).toString(),
                        PictureAt(map.value(QStringLiteral("picture")).toString()),
                        map.value(QStringLiteral("link")).toString()});
    }
    // The slot is looked up at run time, so its name and these argument types must match its
    // declaration; the compiler checks neither.
    QMetaObject::invokeMethod(this, "onBannersFetched", Qt::DirectConnection,
                              Q_ARG(TSInfo::ErrorCodeE, ok ? TSInfo::EC_NO_ERROR : TSInfo::EC_SERVICE_NOT_AVAILABLE),
                              Q_ARG(QList<TSInfo::bannerInfoS>, fetched), Q_ARG(QString, blockId));
}
