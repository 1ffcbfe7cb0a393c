#pragma once
// Where the application object meets the desktop: links of the program's URL
// scheme, the application becoming active again, the caps-lock state, the
// user's activity, the writable folder, and the hooks of an in-app updater,
// of keeping the process awake and of writing several chosen files (which do
// nothing here).
//
// On Linux the desktop's links come over the session bus (the freedesktop
// Application interface, app/main/DesktopActivation), which hands them to
// openUrl(); the command line's and a second start's reach TSApplication
// through the program entry and the composition root. Activation is the application's state becoming active. Caps
// lock is read from the X server's keyboard indicators when the program runs
// on X11; elsewhere (Wayland) from the Lock bit of the xkb modifiers every
// key from the keyboard carries, and, where keys carry none (offscreen, keys
// a program made up), it follows the Caps Lock presses that reach the
// program's windows, starting from off.
//
// Everything here runs on the interface thread.

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

#include "app/core/TSInfo.h"

class QEvent;
class TSSettings;

// The camera permission of the platform. Linux has no permission store for
// the camera: access is granted.
namespace TSPermissions {
enum class Status { Undetermined, Denied, Granted };
Status camera();
// Asks the user; `answered` runs on the caller's thread once the answer is in.
void requestCamera(QObject* context, std::function<void()> answered);
}  // namespace TSPermissions

class TSNativeEventFilter : public QObject {
    Q_OBJECT

public:
    // The folder chooser: returns the chosen folder's local path, or an empty
    // text when the user cancelled. The default shows the platform's dialog.
    using FolderChooser = std::function<QString(const QString& title, const QString& startFolder)>;

    // The argument is not used: the filter has no parent, its owner deletes it.
    explicit TSNativeEventFilter(QObject* unused = nullptr);
    ~TSNativeEventFilter() override;

    // The one filter of the process (the newest where tests make several);
    // null when none exists.
    static TSNativeEventFilter* instance();

    // From here on links and activation notices are delivered; links handed
    // in before follow from the event loop, in the order they came.
    void startListening();
    bool capsEnabled() const;
    // Emits writableLocation with the stored folder, or, when none is stored
    // or `ask` is set, with the folder the user chooses (then stored).
    void getWritableLocation(TSSettings* settings, bool ask);
    void selectAndWriteToFiles(const QMap<QString, QByteArray>& files) const;
    bool inAppUpdateHandler() const { return false; }
    void checkForUpdate() {}
    void cancelUpdate() {}

    // A link handed in from outside: only a link that begins with "tessaro:"
    // (in that case) is taken; the scheme and every "/" after it are
    // removed and the rest goes out with urlOpened as UTF-8.
    void openUrl(const QString& url);

    static bool startKeepAlive(const QString& reason);
    static bool updateKeepAlive(const QString& reason);
    static bool stopKeepAlive();
    static void updateCheckStatus(int status);
    static void updateDownloadProgress(long received, long total);

    // Replaces the folder chooser (tests answer it without a dialog); an
    // empty function brings the dialog back.
    static void setFolderChooser(FolderChooser chooser);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void capsPressed(bool state);
    void powerResumed();
    void urlOpened(QByteArray url);
    void appStillActive();
    void updateChecked(TSInfo::ErrorCodeE err, QString updatePath, QString component, QVariantMap version,
                       QStringList releaseNotes);
    void updateDownloadPart(qlonglong received, qlonglong total);
    void writableLocation(QString location) const;
    void selectAndWriteToFilesResult(QStringList files, bool success) const;

private slots:
    void onPowerResumed();

private:
    void onApplicationStateChanged(Qt::ApplicationState state);

    bool listening_ = false;
    QList<QByteArray> heldLinks_;
    // The state the last key event carried, or the Caps Lock presses left,
    // where the X server cannot be asked.
    bool capsFromKeys_ = false;
    // Whether the Lock bit was set on the Caps Lock key's last press, until
    // its release.
    std::optional<bool> capsPressFoundLock_;
};
