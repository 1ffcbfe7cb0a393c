#include "app/main/DesktopActivation.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QUrl>

#include "app/shell/TSNativeEventFilter.h"

DesktopActivation::DesktopActivation(TSNativeEventFilter* filter, QObject* parent) : QObject(parent), filter_(filter)
{
}

QString DesktopActivation::offer(QDBusConnection bus)
{
    QDBusConnectionInterface* names = bus.interface();
    if (!bus.isConnected() || names == nullptr)
        return bus.lastError().message();
    // The object first: a call the bus holds for the name while it starts
    // the program is delivered as soon as the name is taken.
    if (!bus.registerObject(QString::fromLatin1(kObjectPath), this, QDBusConnection::ExportScriptableSlots))
        return QStringLiteral("%1 is offered already").arg(QString::fromLatin1(kObjectPath));
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        names->registerService(QString::fromLatin1(kApplicationId), QDBusConnectionInterface::DontQueueService,
                               QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return {};
    bus.unregisterObject(QString::fromLatin1(kObjectPath));
    if (!reply.isValid())
        return reply.error().message();
    return QStringLiteral("%1 is held by another program").arg(QString::fromLatin1(kApplicationId));
}

void DesktopActivation::Activate(const QVariantMap&)
{
    emit activated();
}

void DesktopActivation::Open(const QStringList& uris, const QVariantMap&)
{
    for (const QString& uri : uris) {
        // A pairing link alone is what the program's own pairing link
        // carries in its "uri" parameter.
        if (uri.startsWith(QLatin1String("wc:"), Qt::CaseInsensitive))
            filter_->openUrl(QStringLiteral("tessaro:wc?uri=") + QString::fromLatin1(QUrl::toPercentEncoding(uri)));
        else
            filter_->openUrl(uri);
    }
}

void DesktopActivation::ActivateAction(const QString&, const QVariantList&, const QVariantMap&)
{
    if (calledFromDBus())
        sendErrorReply(QDBusError::NotSupported, QStringLiteral("Tessaro has no actions"));
}
