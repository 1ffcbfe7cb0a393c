#include "app/main/DesktopActivation.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>

#include "app/shell/TSNativeEventFilter.h"

DesktopActivation::DesktopActivation(TSNativeEventFilter* filter, QObject* parent)
    : DesktopActivation([filter](const QString& link) { filter->openUrl(link); }, parent)
{
}

DesktopActivation::DesktopActivation(std::function<void(const QString&)> open, QObject* parent)
    : QObject(parent), open_(std::move(open))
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
            open_(QStringLiteral("tessaro:wc?uri=") + QString::fromLatin1(QUrl::toPercentEncoding(uri)));
        else
            open_(uri);
    }
}

void DesktopActivation::ActivateAction(const QString&, const QVariantList&, const QVariantMap&)
{
    if (calledFromDBus())
        sendErrorReply(QDBusError::NotSupported, QStringLiteral("Tessaro has no actions"));
}

std::optional<QString> relayToOlder(QDBusConnection bus, int waitMs,
                                    const std::function<QString(const QString&)>& handOver)
{
    QStringList links;
    QEventLoop loop;
    DesktopActivation desktop([&links, &loop](const QString& link) {
        // The rest of the call's links come before the loop sees this.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        // What the platform layer would not open is not handed on either.
        if (link.startsWith(QLatin1String("tessaro:"), Qt::CaseInsensitive))
            links.append(link);
    });
    QObject::connect(&desktop, &DesktopActivation::activated, &loop, &QEventLoop::quit);
    if (!desktop.offer(bus).isEmpty())
        return std::nullopt;
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    loop.exec();
    bus.unregisterService(QString::fromLatin1(DesktopActivation::kApplicationId));
    bus.unregisterObject(QString::fromLatin1(DesktopActivation::kObjectPath));
    if (links.isEmpty())
        return std::nullopt;
    QString problem;
    for (const QString& link : links) {
        const QString failed = handOver(link);
        if (problem.isEmpty())
            problem = failed;
    }
    return problem;
}
