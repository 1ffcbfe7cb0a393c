#pragma once
// The desktop's way into the program: the freedesktop Application interface
// (org.freedesktop.Application) on the session bus under the program's
// application id. The desktop entry of that name is D-Bus activatable, so a
// desktop that honours it opens a link with the running program through
// Open, and starts the program for it through the bus's service file with no
// link on its command line, which every local account can read while the
// program starts. Links go to the platform layer (TSNativeEventFilter),
// which holds them until the window has loaded.

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class TSNativeEventFilter;

class DesktopActivation : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    // The desktop entry's name, the bus name and, as the
    // freedesktop interface derives it from the name, the object's path.
    static constexpr char kApplicationId[] = "com.quennic.Tessaro";
    static constexpr char kObjectPath[] = "/com/quennic/Tessaro";

    // `filter` is handed the links; it must outlive this object.
    explicit DesktopActivation(TSNativeEventFilter* filter, QObject* parent = nullptr);

    // Offers the interface on `bus` and takes the application id there.
    // Returns "" when the desktop can reach this run so, else why not.
    QString offer(QDBusConnection bus);

public slots:
    // The desktop asks for the program's window; platform data (startup
    // notification ids) is not used.
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
    // Links of the program's scheme, and WalletConnect pairing links
    // ("wc:"), which the program opens as its own pairing link would carry
    // them; anything else is not opened.
    Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& platformData);
    // The desktop entry names no actions: every name is refused.
    Q_SCRIPTABLE void ActivateAction(const QString& name, const QVariantList& parameter,
                                     const QVariantMap& platformData);

signals:
    void activated();

private:
    TSNativeEventFilter* filter_;
};
