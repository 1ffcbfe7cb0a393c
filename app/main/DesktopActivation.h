#pragma once
// The desktop's way into the program: the freedesktop Application interface
// (org.freedesktop.Application) on the session bus under the program's
// application id. The desktop entry of that name is D-Bus activatable, so a
// desktop that honours it opens a link with the running program through
// Open, and starts the program for it through the bus's service file with no
// link on its command line, which every local account can read while the
// program starts. Links go to the platform layer (TSNativeEventFilter),
// which holds them until the window has loaded; beside an older version,
// which has no bus name, they go on to that version (relayToOlder).

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <optional>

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
    // `open` is handed each link as the platform layer takes it.
    explicit DesktopActivation(std::function<void(const QString&)> open, QObject* parent = nullptr);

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
    std::function<void(const QString&)> open_;
};

// A start beside an older version still running, with no link on its
// command line: the bus may have started it for a link the desktop opens
// (the desktop entry is D-Bus activatable), and holds that Open for the
// name, which the older version never takes. The name is taken on `bus` for
// up to `waitMs`; the links of an Open are handed to `handOver`, which
// answers why one could not be ("" when it was). The result is empty when
// no Open came (an Activate, a start of the user's own), else what
// `handOver` answered, the first failure first.
std::optional<QString> relayToOlder(QDBusConnection bus, int waitMs,
                                    const std::function<QString(const QString&)>& handOver);
