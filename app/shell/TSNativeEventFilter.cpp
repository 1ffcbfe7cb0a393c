#include "app/shell/TSNativeEventFilter.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

#include "app/core/TSSettings.h"
#include "app/shell/DialogHistory.h"

namespace {

// The live filters, newest last: the process has one, but it outlives no
// other, whatever order they go in.
std::mutex filtersLock;
std::vector<TSNativeEventFilter*> filters;

std::mutex chooserLock;
TSNativeEventFilter::FolderChooser chooser;

// The caps-lock indicator of the X server; nothing when the program does not
// run on X11 or the server has no such indicator (defined at the end, away
// from the X headers' macros).
std::optional<bool> x11CapsLock();

QString chooseFolder(const QString& title, const QString& startFolder)
{
    TSNativeEventFilter::FolderChooser chosen;
    {
        std::lock_guard<std::mutex> lock(chooserLock);
        chosen = chooser;
    }
    if (chosen)
        return chosen(title, startFolder);
    // QFileDialog::getExistingDirectory's own dialog, made and gone with the
    // program's own history of folders.
    std::optional<QFileDialog> dialog;
    {
        const TSOwnDialogHistory history;
        dialog.emplace(nullptr, title, startFolder);
    }
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setSupportedSchemes({QStringLiteral("file")});
    const QString folder = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty()
                               ? dialog->selectedFiles().constFirst()
                               : QString();
    const TSOwnDialogHistory history;
    dialog.reset();
    return folder;
}

// The Lock modifier of xkb's (and the X server's) modifier mask, as key
// events carry it in their native modifiers.
constexpr quint32 kXkbLockMask = 0x2;

const QString kWritableLocationKey = QStringLiteral("programSettings.writableLocation");

}  // namespace

namespace TSPermissions {

Status camera()
{
    return Status::Granted;
}

void requestCamera(QObject* context, std::function<void()> answered)
{
    // Nothing to ask: the answer is already in, delivered as an answer
    // would be, after the caller has returned.
    QTimer::singleShot(0, context, std::move(answered));
}

}  // namespace TSPermissions

TSNativeEventFilter::TSNativeEventFilter(QObject*) : QObject(nullptr)
{
    {
        std::lock_guard<std::mutex> lock(filtersLock);
        filters.push_back(this);
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this,
                &TSNativeEventFilter::onApplicationStateChanged);
}

TSNativeEventFilter::~TSNativeEventFilter()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    std::lock_guard<std::mutex> lock(filtersLock);
    filters.erase(std::remove(filters.begin(), filters.end(), this), filters.end());
}

TSNativeEventFilter* TSNativeEventFilter::instance()
{
    std::lock_guard<std::mutex> lock(filtersLock);
    return filters.empty() ? nullptr : filters.back();
}

void TSNativeEventFilter::startListening()
{
    if (listening_)
        return;
    listening_ = true;
    // Links that came while the program was starting are newer than the one
    // it was started with, which its caller opens next: they follow it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const QList<QByteArray> held = std::exchange(heldLinks_, {});
            for (const QByteArray& link : held)
                emit urlOpened(link);
        },
        Qt::QueuedConnection);
}

bool TSNativeEventFilter::capsEnabled() const
{
    if (const std::optional<bool> state = x11CapsLock())
        return *state;
    return capsFromKeys_;
}

void TSNativeEventFilter::getWritableLocation(TSSettings* settings, bool ask)
{
    QString path;
    if (!ask && settings)
        path = settings->readSetting(kWritableLocationKey, TSInfo::ST_String).toString();
    if (path.isEmpty()) {
        const QString documents = QStandardPaths::locate(QStandardPaths::DocumentsLocation, QString(),
                                                         QStandardPaths::LocateDirectory);
        path = chooseFolder(tr("Select folder to save the files in"), documents);
        if (path.isEmpty())
            return;
        if (settings)
            settings->writeSetting(kWritableLocationKey, path);
    }
    emit writableLocation(QUrl::fromLocalFile(path).toString());
}

void TSNativeEventFilter::selectAndWriteToFiles(const QMap<QString, QByteArray>&) const
{
    emit selectAndWriteToFilesResult({}, false);
}

void TSNativeEventFilter::openUrl(const QString& url)
{
    static const QString scheme = QStringLiteral("tessaro:");
    if (!url.startsWith(scheme, Qt::CaseSensitive))
        return;
    qsizetype start = scheme.size();
    while (start < url.size() && url.at(start) == QLatin1Char('/'))
        ++start;
    const QByteArray link = url.mid(start).toUtf8();
    if (!listening_) {
        heldLinks_.append(link);
        return;
    }
    emit urlOpened(link);
}

bool TSNativeEventFilter::startKeepAlive(const QString&)
{
    return true;
}

bool TSNativeEventFilter::updateKeepAlive(const QString&)
{
    return true;
}

bool TSNativeEventFilter::stopKeepAlive()
{
    return true;
}

void TSNativeEventFilter::updateCheckStatus(int status)
{
    TSNativeEventFilter* filter = instance();
    if (!filter)
        return;
    TSInfo::ErrorCodeE code = TSInfo::EC_UNKNOWN;
    switch (status) {
    case 0: code = TSInfo::EC_NO_ERROR; break;
    case 1: code = TSInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED; break;
    case 2: code = TSInfo::EC_USER_CANCELLED_AUTH; break;
    case 3: code = TSInfo::EC_WRITE_ERROR; break;
    case -1: code = TSInfo::EC_SERVICE_NOT_AVAILABLE; break;
    default: break;
    }
    emit filter->updateChecked(code, QString(), QStringLiteral("tarvo_appl_TarvoUSB"), QVariantMap(), QStringList());
}

void TSNativeEventFilter::updateDownloadProgress(long received, long total)
{
    if (TSNativeEventFilter* filter = instance())
        emit filter->updateDownloadPart(received, total);
}

void TSNativeEventFilter::setFolderChooser(FolderChooser folderChooser)
{
    std::lock_guard<std::mutex> lock(chooserLock);
    chooser = std::move(folderChooser);
}

bool TSNativeEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // A key event reaches the window first and then, through Quick's
        // delivery, its items one after the other: only the window's copy
        // counts, so one press toggles once.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watched && watched->isWindowType()) {
            const std::optional<bool> server = x11CapsLock();
            if (key->key() == Qt::Key_CapsLock && !key->isAutoRepeat() && server) {
                emit capsPressed(*server);
            } else if (!server && key->nativeScanCode() != 0) {
                // A key from the keyboard itself carries the xkb modifier
                // state (Wayland hands the compositor's over with every
                // key, the first one after the start included): its Lock
                // bit is the state, whichever key it was. The Caps Lock
                // key's own events carry the state from before the
                // compositor's word on it, which comes after the key: xkb
                // locks on the press that finds Caps Lock off, and unlocks
                // on the release of the press that found it on, so that the
                // release which turns it off still carries the bit.
                bool locked = (key->nativeModifiers() & kXkbLockMask) != 0;
                if (key->key() == Qt::Key_CapsLock && !key->isAutoRepeat()) {
                    if (event->type() == QEvent::KeyPress) {
                        capsPressFoundLock_ = locked;
                    } else if (capsPressFoundLock_) {
                        locked = !*capsPressFoundLock_;
                        capsPressFoundLock_.reset();
                    }
                }
                if (locked != capsFromKeys_) {
                    capsFromKeys_ = locked;
                    emit capsPressed(locked);
                }
            } else if (!server && key->key() == Qt::Key_CapsLock && !key->isAutoRepeat()
                       && event->type() == QEvent::KeyPress) {
                // A key made up by a program says nothing of the state:
                // its press toggles the last one known.
                capsFromKeys_ = !capsFromKeys_;
                emit capsPressed(capsFromKeys_);
            }
        }
        emit appStillActive();
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: emit appStillActive(); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void TSNativeEventFilter::onPowerResumed()
{
    emit capsPressed(capsEnabled());
    emit powerResumed();
}

void TSNativeEventFilter::onApplicationStateChanged(Qt::ApplicationState state)
{
    if (listening_ && state == Qt::ApplicationActive)
        onPowerResumed();
}

// The X11 part, last: the X headers define macros (Status, Bool, None, ...)
// that clash with names above.
#ifdef TS_HAVE_X11
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>

namespace {

std::optional<bool> x11CapsLock()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return std::nullopt;
    const Atom capsLock = XInternAtom(display, "Caps Lock", True);
    if (capsLock == 0)
        return std::nullopt;
    int index = 0;
    int on = 0;
    if (!XkbGetNamedIndicator(display, capsLock, &index, &on, nullptr, nullptr))
        return std::nullopt;
    return on != 0;
}

}  // namespace
#else
namespace {

std::optional<bool> x11CapsLock()
{
    return std::nullopt;
}

}  // namespace
#endif
