#include "app/main/StartupHelpers.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QResource>
#include <QSplashScreen>
#include <QThreadPool>
#include <QTimer>

#include <ctime>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/resource.h>
#include <unistd.h>

namespace startup {

bool displayExpected(const std::function<QByteArray(const char*)>& variable, const QStringList& arguments)
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!variable(name).isEmpty())
            return true;
    }
    // Qt reads "-platform" and "--platform" alike, each followed by the name.
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-platform") || arguments.at(i) == QLatin1String("--platform"))
            return true;
    }
    return false;
}

CommandLine parseCommandLine(const QStringList& arguments)
{
    CommandLine result;
    for (const QString& argument : arguments) {
        QString name = argument;
        QString value;
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (equals >= 0) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
        }
        if (name.startsWith(QLatin1Char('/')))
            name[0] = QLatin1Char('-');
        if (name.compare(QLatin1String("-debugLevel"), Qt::CaseInsensitive) == 0) {
            bool ok = false;
            const uint level = value.toUInt(&ok, 10);
            result.debugLevel = ok ? level : 0;
        } else if (name.compare(QLatin1String("-protocolUrl"), Qt::CaseInsensitive) == 0) {
            result.protocolUrl = value;
        } else {
            result.unknownNames.append(name);
        }
    }
    return result;
}

FileLimitCalls systemFileLimits()
{
    FileLimitCalls calls;
    calls.get = [](FileLimits& limits) {
        rlimit current{};
        if (getrlimit(RLIMIT_NOFILE, &current) != 0)
            return false;
        limits.soft = current.rlim_cur;
        limits.hard = current.rlim_max;
        return true;
    };
    calls.set = [](const FileLimits& limits) {
        rlimit wanted{};
        wanted.rlim_cur = static_cast<rlim_t>(limits.soft);
        wanted.rlim_max = static_cast<rlim_t>(limits.hard);
        return setrlimit(RLIMIT_NOFILE, &wanted) == 0;
    };
    return calls;
}

QString raiseFileLimits(const FileLimitCalls& calls)
{
    FileLimits current;
    if (!calls.get(current))
        return QStringLiteral("Unable to get file descriptor limits");
    FileLimits wanted = current;
    if (wanted.soft <= 4095)
        wanted.soft = 4096;
    if (wanted.hard <= 65535)
        wanted.hard = 65536;
    if (calls.set(wanted))
        return {};
    // Raising the hard limit needs a privilege most users lack; the soft
    // limit can still go up to the hard one.
    FileLimits softOnly = current;
    softOnly.soft = std::max<std::uint64_t>(current.soft, std::min<std::uint64_t>(4096, current.hard));
    if (calls.set(softOnly))
        return {};
    return QStringLiteral("Unable to set file descriptor limits");
}

void raiseThreadPool(QThreadPool& pool)
{
    if (pool.maxThreadCount() <= 31)
        pool.setMaxThreadCount(32);
}

namespace {

bool writeVersion(const QString& path, const QString& version)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = version.toUtf8();
    return file.write(bytes) == bytes.size();
}

}  // namespace

QString guardQmlCache(const QString& cacheFolder, const QString& version,
                      const std::function<bool(const QString&)>& removeFolder)
{
    const QString versionPath = cacheFolder + QStringLiteral("/version.txt");
    QFile file(versionPath);
    if (!file.open(QIODevice::ReadOnly)) {
        writeVersion(versionPath, version);
        return {};
    }
    const QString stored = QString::fromUtf8(file.readAll());
    file.close();
    if (stored == version)
        return {};
    if (QFile::remove(versionPath))
        writeVersion(versionPath, version);
    const QString cachePath = cacheFolder + QStringLiteral("/qmlcache");
    if (removeFolder(cachePath))
        return {};
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    return QStringLiteral("\"%1\" could not be removed - disabling QML disk cache")
        .arg(QFileInfo(cachePath).absoluteFilePath());
}

bool removeFolderRecursively(const QString& path)
{
    return QDir(path).removeRecursively();
}

QString instanceKey()
{
    return QStringLiteral("TESSARO.event.%1").arg(getuid());
}

QString eventSocketName()
{
    return QStringLiteral("tsrevent.%1").arg(getuid());
}

bool claimInstance(QSharedMemory& marker)
{
    // A segment nobody is attached to is stale: a run that was killed leaves
    // its own behind, and so does any program whose key file is gone, since
    // a System V key keeps only the low bits of its key file's inode and the
    // filesystem gives a removed file's inode to the next file made. Attaching
    // and detaching removes a stale segment with its key file; the key file
    // made next may meet another stale segment, so this goes on while each
    // try removes one. A segment that stays after the detach is held.
    constexpr int kStaleTries = 8;
    for (int tries = 0;; ++tries) {
        if (marker.create(16, QSharedMemory::ReadWrite))
            return true;
        if (marker.error() != QSharedMemory::AlreadyExists)
            return true;
        if (tries == kStaleTries)
            return false;
        if (marker.attach()) {
            marker.detach();
            if (QFile::exists(marker.nativeKey()))
                return false;
        }
    }
}

std::optional<int> loadOrFail(int initResult, QSplashScreen* splash,
                              const std::function<void(int)>& showLibraryError,
                              const std::function<bool()>& loadMain)
{
    if (initResult != 0) {
        if (splash != nullptr)
            splash->hide();
        showLibraryError(initResult);
        return -2;
    }
    if (!loadMain())
        return -1;
    return std::nullopt;
}

QPixmap splashPicture(const QString& path)
{
    const QImage picture(path);
    if (picture.isNull())
        return {};
    return QPixmap::fromImage(picture.scaledToWidth(picture.width() / 2, Qt::FastTransformation));
}

QString addResourceFont(const QString& path)
{
    const QResource resource(path);
    int id = -1;
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.size() > 0)
        id = QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())));
    else
        id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

void preferCarriedFonts(QQmlEngine& engine, const QStringList& paths)
{
    QQmlComponent maker(&engine);
    maker.setData("import QtQml\nimport com.quennic.tessaro\nQtObject { readonly property var face: Style.monte }\n",
                  QUrl(QStringLiteral("qrc:/com/quennic/tessaro/gui/StyleMaker.qml")));
    const std::unique_ptr<QObject> made(maker.create());
    if (!made)
        qWarning().noquote() << "Style could not be made ahead:" << maker.errorString();
    registerCarriedFonts(paths);
}

QStringList registerCarriedFonts(const QStringList& paths)
{
    QFontDatabase::removeAllApplicationFonts();
    QStringList families;
    for (const QString& path : paths)
        families.append(addResourceFont(path));
    return families;
}

void releaseAtFirstFrame(QQuickWindow* window, std::unique_ptr<QSplashScreen> splash,
                         std::function<void()> firstFrame)
{
    // The one owner of the splash is the connection's function: the first
    // frame lets go of it, and so does a window destroyed before one.
    std::shared_ptr<QSplashScreen> kept(splash.release(), [](QSplashScreen* shown) {
        if (shown == nullptr)
            return;
        shown->hide();
        shown->deleteLater();
    });
    // frameSwapped comes from the render thread; the window as context
    // brings it to the interface thread, where widgets live.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [kept, firstFrame = std::move(firstFrame)]() mutable {
            kept.reset();
            if (firstFrame)
                firstFrame();
        },
        static_cast<Qt::ConnectionType>(Qt::AutoConnection | Qt::SingleShotConnection));
}

FreedMemoryCalls systemFreedMemory()
{
#if defined(__GLIBC__) && __GLIBC_PREREQ(2, 33)
    return {[] { return static_cast<std::size_t>(mallinfo2().fordblks); }, [] { malloc_trim(0); }};
#else
    // Another allocator returns memory by its own rules.
    return {[] { return std::size_t{0}; }, [] {}};
#endif
}

FreedMemoryRelease::FreedMemoryRelease(FreedMemoryCalls calls, int intervalMs, std::size_t growth, QObject* parent)
    : QObject(parent), calls_(std::move(calls)), growth_(growth), lowest_(calls_.freeBytes())
{
    auto* timer = new QTimer(this);
    timer->setInterval(intervalMs);
    connect(timer, &QTimer::timeout, this, [this] { check(); });
    timer->start();
}

void FreedMemoryRelease::check()
{
    // A release leaves the allocator's count of free bytes as it was (the
    // blocks stay free, only their pages go): what grows past the lowest
    // count since then was used and freed again, resident once more.
    const std::size_t now = calls_.freeBytes();
    if (now < lowest_) {
        lowest_ = now;
        return;
    }
    if (now - lowest_ < growth_)
        return;
    calls_.release();
    lowest_ = now;
}

qint64 msSinceProcessStart()
{
    QFile file(QStringLiteral("/proc/self/stat"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = file.readAll();
    // The command name in parentheses may hold spaces; the fields count from
    // behind its closing parenthesis, where field 3 (the state) begins.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return -1;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    constexpr int kStartTime = 22 - 3;
    if (fields.size() <= kStartTime)
        return -1;
    bool ok = false;
    const qulonglong ticks = fields.at(kStartTime).toULongLong(&ok);
    const long perSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (!ok || perSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return -1;
    const qint64 startMs = qint64(ticks) * 1000 / perSecond;
    const qint64 nowMs = qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    return nowMs >= startMs ? nowMs - startMs : -1;
}

}  // namespace startup
