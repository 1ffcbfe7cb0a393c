#include "app/main/StartupHelpers.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QResource>
#include <QSharedMemory>
#include <QSocketNotifier>
#include <QSplashScreen>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ipc.h>
#include <sys/resource.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

namespace {

// What a mistyped option looks like: marks, a letter, then letters, digits,
// "-" and "_", as short as the program's names are. Anything else that comes
// unknown may be a link or a part of one (a pairing's topic and key given
// without its scheme) and is not written where the name would be.
bool optionShaped(const QString& name)
{
    constexpr qsizetype kLongest = 40;
    qsizetype marks = 0;
    while (marks < name.size() && name.at(marks) == QLatin1Char('-'))
        ++marks;
    if (marks == 0 || name.size() > kLongest || marks == name.size())
        return false;
    const auto ascii = [](QChar c, bool first) {
        const char16_t u = c.unicode();
        const bool letter = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
        return letter || (!first && ((u >= u'0' && u <= u'9') || u == u'-' || u == u'_'));
    };
    for (qsizetype i = marks; i < name.size(); ++i) {
        if (!ascii(name.at(i), i == marks))
            return false;
    }
    return true;
}

}  // namespace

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
            result.unknownNames.append(optionShaped(name) ? name : QStringLiteral("(an argument not shown)"));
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

namespace {

// Through a volatile pointer: the bytes are never read again here, and a
// store the compiler took for dead would leave them.
void wipe(char* bytes, std::size_t size)
{
    volatile char* wiped = bytes;
    for (std::size_t i = 0; i < size; ++i)
        wiped[i] = '\0';
}

bool isLink(const char* argument)
{
    // Schemes are compared as ASCII (qstrnicmp folds without the C
    // library's locale).
    for (const char* scheme : {"tessaro:", "wc:"}) {
        if (qstrnicmp(argument, scheme, std::strlen(scheme)) == 0)
            return true;
    }
    return false;
}

}  // namespace

CommandLineLink takeLinks(int& argc, char** argv)
{
    CommandLineLink taken;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        char* argument = argv[i];
        if (argument == nullptr)
            continue;
        const std::size_t length = std::strlen(argument);
        if (isLink(argument)) {
            taken.link = QByteArray(argument, qsizetype(length));
            wipe(argument, length);
            continue;
        }
        argv[kept++] = argument;
        const char* equals = std::strchr(argument, '=');
        const std::size_t nameLength = equals != nullptr ? std::size_t(equals - argument) : length;
        // "-protocolUrl" or "/protocolUrl" in any ASCII case, as
        // parseCommandLine reads it; "--protocolUrl" and the like are not.
        std::size_t marks = 0;
        while (marks < nameLength && (argument[marks] == '-' || argument[marks] == '/'))
            ++marks;
        static constexpr char kName[] = "protocolUrl";
        constexpr std::size_t kLength = sizeof(kName) - 1;
        if (marks == 0 || nameLength != marks + kLength || qstrnicmp(argument + marks, kName, kLength) != 0)
            continue;
        if (equals == nullptr) {
            // The name alone: the next argument is its value, whatever it
            // holds (a link of any scheme, a pairing's topic and key without
            // one, a link after a blank), and is taken out as a link is.
            char* value = i + 1 < argc ? argv[i + 1] : nullptr;
            if (value == nullptr) {
                if (marks == 1)
                    taken.link.clear();
                continue;
            }
            ++i;
            const std::size_t valueLength = std::strlen(value);
            const QByteArray given(value, qsizetype(valueLength));
            wipe(value, valueLength);
            if (marks == 1 || isLink(given.constData()))
                taken.link = given;
            else
                taken.refused.append(QString::fromLatin1(argument, qsizetype(nameLength)));
            continue;
        }
        if (marks > 1) {
            if (equals[1] != '\0') {
                wipe(argument + nameLength + 1, length - nameLength - 1);
                taken.refused.append(QString::fromLatin1(argument, qsizetype(nameLength)));
            }
            continue;
        }
        taken.link = QByteArray(equals + 1, qsizetype(length - nameLength - 1));
        wipe(argument + nameLength + 1, length - nameLength - 1);
    }
    if (kept < argc) {
        argc = kept;
        argv[argc] = nullptr;
    }
    return taken;
}

namespace {

QString named(const QByteArray& path)
{
    return QFile::decodeName(path);
}

QString failure(const QByteArray& path, int error)
{
    return QStringLiteral("%1: %2").arg(named(path), QString::fromLocal8Bit(std::strerror(error)));
}

// Why the folder `name` in `parent` (AT_FDCWD for a whole path), found as
// `path`, could not be opened. Asked for a folder without following a link,
// the system answers for a link as for a file.
QString openFailure(int parent, const QByteArray& name, const QByteArray& path, int error)
{
    struct stat status {};
    if (error == ELOOP ||
        (error == ENOTDIR && fstatat(parent, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISLNK(status.st_mode)))
        return QStringLiteral("%1 is a link").arg(named(path));
    if (error == ENOTDIR)
        return QStringLiteral("%1 is not a folder").arg(named(path));
    return failure(path, error);
}

// The open folder `fd` (found as `path`) is this user's alone: owned by the
// user, which no one else may enter. One of the user's own left open to
// others is closed (`close`) on the descriptor.
bool privateFolder(int fd, const QByteArray& path, bool close, QString* problem)
{
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        *problem = failure(path, errno);
        return false;
    }
    if (!S_ISDIR(status.st_mode)) {
        *problem = QStringLiteral("%1 is not a folder").arg(named(path));
        return false;
    }
    if (status.st_uid != getuid()) {
        *problem = QStringLiteral("%1 belongs to another user").arg(named(path));
        return false;
    }
    if ((status.st_mode & 077) != 0 && (!close || fchmod(fd, 0700) != 0)) {
        *problem = QStringLiteral("%1 is open to other users").arg(named(path));
        return false;
    }
    return true;
}

// The open folder `fd` holds ours: no one but this user and the system may
// change what its names lead to. Whoever may write to it could move our
// folder away and put one of its own in its place for the next start to
// find, unless the folder is sticky (as /tmp is), where only an entry's
// owner may move or remove it.
bool safeParent(int fd, const QByteArray& path, QString* problem)
{
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        *problem = failure(path, errno);
        return false;
    }
    if (status.st_uid != getuid() && status.st_uid != 0) {
        *problem = QStringLiteral("%1 belongs to another user").arg(named(path));
        return false;
    }
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (status.st_mode & S_ISVTX) == 0) {
        *problem = QStringLiteral("%1 may be changed by other users").arg(named(path));
        return false;
    }
    return true;
}

// Opens `name` in the open folder `parent` (whose path is `path`) without
// following a link; `make` makes it first (mode 0700) where it is missing.
int openChild(int parent, const QByteArray& path, const QByteArray& name, bool make, QString* problem)
{
    const QByteArray child = path.endsWith('/') ? path + name : path + '/' + name;
    if (make && mkdirat(parent, name.constData(), 0700) != 0 && errno != EEXIST) {
        *problem = QStringLiteral("%1 cannot be made: %2").arg(named(child), QString::fromLocal8Bit(std::strerror(errno)));
        return -1;
    }
    const int fd = openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        *problem = openFailure(parent, name, child, errno);
    return fd;
}

// The user's cache folder, opened one name after the other from the root,
// each relative to the one before: those the program makes are opened
// without following a link, so that nothing swapped in after the making is
// taken; those that were there are followed as the system resolves them (a
// home reached through a link is the user's home all the same), and what
// they lead to is checked where it matters, on the last one.
int openCacheFolder(const QByteArray& path, QString* problem)
{
    int fd = open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *problem = failure("/", errno);
        return -1;
    }
    QByteArray reached = "/";
    for (const QByteArray& name : path.split('/')) {
        if (name.isEmpty() || name == ".")
            continue;
        const QByteArray child = reached.endsWith('/') ? reached + name : reached + '/' + name;
        int next = openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (next < 0 && errno == ENOENT)
            next = openChild(fd, reached, name, true, problem);
        else if (next < 0)
            *problem = openFailure(fd, name, child, errno);
        close(fd);
        if (next < 0)
            return -1;
        fd = next;
        reached = child;
    }
    return fd;
}

}  // namespace

namespace {

// `place` below `base` where it lies there, else the last name below its
// parent.
OwnFolder below(const QString& base, const QString& place)
{
    if (!base.isEmpty() && place.startsWith(base + QLatin1Char('/')))
        return {base, place.mid(base.size() + 1)};
    const QFileInfo info(place);
    return {info.path(), info.fileName()};
}

QString othersFolder(const QByteArray& path)
{
    return QStringLiteral("%1 belongs to another user: it and what it holds are left as they are").arg(named(path));
}

// The open folder `fd`, found as `path`, closed to others, and the user's
// files directly in it; told in `lines` when it is not the user's own.
// False when what lies below it is to be left as it is.
bool closeOwnFolder(int fd, const QByteArray& path, QStringList* lines)
{
    struct stat status {};
    if (fstat(fd, &status) != 0)
        return false;
    if (status.st_uid != getuid()) {
        *lines << othersFolder(path);
        return false;
    }
    if ((status.st_mode & 077) != 0 && fchmod(fd, status.st_mode & 07700) != 0)
        *lines << QStringLiteral("%1 cannot be closed to other users: %2")
                      .arg(named(path), QString::fromLocal8Bit(std::strerror(errno)));
    const int listed = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    DIR* entries = listed < 0 ? nullptr : fdopendir(listed);
    if (entries == nullptr) {
        if (listed >= 0)
            close(listed);
        return true;
    }
    while (const dirent* entry = readdir(entries)) {
        if (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN)
            continue;
        struct stat seen {};
        if (fstatat(fd, entry->d_name, &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode) ||
            (seen.st_mode & 077) == 0)
            continue;
        // Opened without following a link, and without blocking on a
        // pipe's other end, and looked at again on what was opened: only a
        // file of the user's own is closed.
        const int file = openat(fd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (file < 0)
            continue;
        struct stat fileStatus {};
        if (fstat(file, &fileStatus) == 0 && S_ISREG(fileStatus.st_mode) && fileStatus.st_uid == getuid() &&
            (fileStatus.st_mode & 077) != 0 && fchmod(file, fileStatus.st_mode & 07700) != 0)
            *lines << QStringLiteral("%1/%2 cannot be closed to other users: %3")
                          .arg(named(path), QFile::decodeName(entry->d_name),
                               QString::fromLocal8Bit(std::strerror(errno)));
        close(file);
    }
    closedir(entries);
    return true;
}

}  // namespace

QList<OwnFolder> ownFolders()
{
    QList<OwnFolder> folders;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!config.isEmpty())
        folders.append({config, QCoreApplication::organizationName()});
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!cache.isEmpty())
        folders.append(below(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation),
                             cache + QStringLiteral("/qmlcache")));
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!data.isEmpty())
        folders.append(below(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                             data + QStringLiteral("/Themes")));
    return folders;
}

QStringList makeOwnFolders(const QList<OwnFolder>& folders)
{
    QStringList lines;
    for (const OwnFolder& folder : folders) {
        QString problem;
        QByteArray reached = QFile::encodeName(folder.base);
        int fd = openCacheFolder(reached, &problem);
        // Closed as far as the names lead to the user's own folders.
        bool closing = true;
        for (const QString& part : folder.own.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            if (fd < 0)
                break;
            const QByteArray name = QFile::encodeName(part);
            const QByteArray child = reached + '/' + name;
            int next = openChild(fd, reached, name, true, &problem);
            struct stat status {};
            const bool there = next < 0 && fstatat(fd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
            if (there && !S_ISLNK(status.st_mode) && status.st_uid != getuid() && closing) {
                // One that cannot even be opened.
                lines << othersFolder(child);
                closing = false;
            }
            if (there && S_ISLNK(status.st_mode)) {
                // The user's own way of keeping it elsewhere, followed as
                // before to make what is missing; what it leads to is not
                // ours to change.
                if (closing)
                    lines << QStringLiteral("%1 is a link: what it leads to is left as it is").arg(named(child));
                closing = false;
                next = openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            }
            close(fd);
            fd = next;
            reached = child;
            if (fd >= 0 && closing)
                closing = closeOwnFolder(fd, reached, &lines);
        }
        if (fd >= 0)
            close(fd);
    }
    return lines;
}

RuntimeFolderPlaces runtimeFolderPlaces()
{
    RuntimeFolderPlaces places;
    places.runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray cacheHome = qgetenv("XDG_CACHE_HOME");
    places.cache = cacheHome.startsWith('/') ? cacheHome : QFile::encodeName(QDir::homePath()) + "/.cache";
    return places;
}

// The program's own folder <name> in the open folder <parent> (at <path>),
// made when missing: held from here on when it is a private folder of this
// user's.
void RuntimeFolder::takeOwnFolder(int parent, const QByteArray& path, const char* name, QString* why)
{
    const QByteArray own = path + '/' + name;
    const int fd = openChild(parent, path, name, true, why);
    if (fd < 0)
        return;
    if (!privateFolder(fd, own, true, why)) {
        close(fd);
        return;
    }
    fd_ = fd;
    path_ = named(own);
}

RuntimeFolder::RuntimeFolder(const RuntimeFolderPlaces& places)
{
    QStringList problems;
    if (!places.runtime.startsWith('/')) {
        problems << QStringLiteral("XDG_RUNTIME_DIR names no folder");
    } else {
        // The session's folder is taken where its variable points, but not
        // through a link there, which Qt refuses as well.
        QString why;
        const int session = open(places.runtime.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (session < 0) {
            why = openFailure(AT_FDCWD, places.runtime, places.runtime, errno);
        } else {
            if (privateFolder(session, places.runtime, false, &why))
                takeOwnFolder(session, places.runtime, "tessaro", &why);
            close(session);
        }
        if (fd_ >= 0)
            return;
        problems << why;
    }
    // A session without a runtime folder of its own (a login without a
    // session manager, a container): the user's cache folder, which lies in
    // the home as the settings do.
    QString why;
    const int cache = openCacheFolder(places.cache, &why);
    if (cache >= 0) {
        if (safeParent(cache, places.cache, &why))
            takeOwnFolder(cache, places.cache, "tessaro-runtime", &why);
        close(cache);
    }
    if (fd_ >= 0)
        return;
    problems << why;
    problem_ = problems.join(QStringLiteral("; "));
}

RuntimeFolder::~RuntimeFolder()
{
    if (fd_ >= 0)
        close(fd_);
}

QString RuntimeFolder::reach(const QString& name) const
{
    // The kernel's own link of the descriptor leads to the folder held,
    // wherever it lies now and whatever lies at its old name.
    return fd_ < 0 ? QString() : QStringLiteral("/proc/self/fd/%1/%2").arg(fd_).arg(name);
}

int RuntimeFolder::listen(const QString& name, QString* problem) const
{
    if (fd_ < 0) {
        *problem = problem_;
        return -1;
    }
    // A socket is bound by a path: Linux has no bind relative to a folder's
    // descriptor, and fchdir to the folder would move the working folder of
    // the whole process under the threads already running (the library's),
    // whose relative paths would then lead there. The path through
    // /proc/self/fd reaches the folder held from any thread.
    const QByteArray entry = QFile::encodeName(name);
    const QByteArray path = QFile::encodeName(reach(name));
    sockaddr_un address {};
    if (std::size_t(path.size()) >= sizeof(address.sun_path)) {
        *problem = QStringLiteral("%1: the name is too long").arg(path_);
        return -1;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *problem = QStringLiteral("%1: %2").arg(path_, QString::fromLocal8Bit(std::strerror(errno)));
        return -1;
    }
    // A run that crashed left its socket; the folder is ours alone, so
    // whatever is there was left by one of our runs.
    unlinkat(fd_, entry.constData(), 0);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        fchmodat(fd_, entry.constData(), 0600, 0) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        *problem = QStringLiteral("%1/%2: %3").arg(path_, name, QString::fromLocal8Bit(std::strerror(errno)));
        close(fd);
        return -1;
    }
    return fd;
}

const RuntimeFolder& runFolder()
{
    // Never closed: a descriptor number let go of could be given to another
    // file while a name through it is still in use.
    static const RuntimeFolder* const folder = new RuntimeFolder;
    return *folder;
}

QString eventSocketName(QString* problem)
{
    const RuntimeFolder& folder = runFolder();
    if (!folder.isOpen() && problem != nullptr)
        *problem = folder.problem();
    return folder.reach(QStringLiteral("tsrevent"));
}

InstanceMarker::InstanceMarker(const RuntimeFolder& folder) : folder_(folder) {}

InstanceMarker::~InstanceMarker()
{
    release();
}

void InstanceMarker::release()
{
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
}

bool InstanceMarker::claim()
{
    if (fd_ >= 0)
        return true;
    if (!folder_.isOpen()) {
        problem_ = QStringLiteral("no folder of this user's own to keep it in");
        return true;
    }
    const QString path = folder_.path() + QStringLiteral("/TESSARO.event");
    const int fd = openat(folder_.descriptor(), "TESSARO.event", O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        problem_ = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return true;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        return true;
    }
    const int error = errno;
    close(fd);
    if (error == EWOULDBLOCK)
        return false;
    problem_ = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error)));
    return true;
}

namespace {

// Connects `socket` to `socketName` for writing when a server of this same
// user answers there; else why not. With `awaitServer`, a run is known to
// hold its guard: started at the same moment as this one, it may not listen
// yet, and its socket is waited for up to `waitMs` as well. With
// `ownSocketOnly`, nothing at the name that is not this user's socket is
// connected to.
QString connectOwnServer(QLocalSocket& socket, const QString& socketName, int waitMs, bool awaitServer,
                         bool ownSocketOnly = false)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (ownSocketOnly) {
            // In a folder every account may write, what lies at the name may
            // be anyone's: another account's is not connected to at all, as
            // one that takes no connection would hold this start meanwhile.
            struct stat status {};
            if (lstat(QFile::encodeName(socketName).constData(), &status) == 0) {
                if (status.st_uid != getuid())
                    return QStringLiteral("%1 is another user's").arg(socketName);
                if (!S_ISSOCK(status.st_mode))
                    return QStringLiteral("%1 is no socket").arg(socketName);
            }
        }
        socket.connectToServer(socketName, QIODevice::WriteOnly);
        if (socket.waitForConnected(waitMs))
            break;
        // No socket yet, or one a crashed run left that nobody listens on
        // yet.
        const bool notYet = socket.error() == QLocalSocket::ServerNotFoundError ||
                            socket.error() == QLocalSocket::ConnectionRefusedError;
        if (!awaitServer || !notYet || waited.elapsed() >= waitMs)
            return QStringLiteral("%1: %2").arg(socketName, socket.errorString());
        socket.abort();
        QThread::msleep(50);
    }
    // Checked before the link (and a WalletConnect key with it) is written,
    // whoever may make the name.
    if (!takesPeer(socket.socketDescriptor())) {
        socket.abort();
        return QStringLiteral("%1 is served by another user").arg(socketName);
    }
    return {};
}

QString writeLink(QLocalSocket& socket, const QString& socketName, const QByteArray& link, int waitMs)
{
    socket.write(link);
    if (!socket.waitForBytesWritten(waitMs) && socket.bytesToWrite() > 0)
        return QStringLiteral("%1: %2").arg(socketName, socket.errorString());
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(waitMs);
    return {};
}

}  // namespace

QString handOverLink(const QString& socketName, const QByteArray& link, int waitMs)
{
    if (socketName.isEmpty())
        return QStringLiteral("there is no folder of this user's own to find it in");
    QLocalSocket socket;
    const QString failed = connectOwnServer(socket, socketName, waitMs, true);
    return failed.isEmpty() ? writeLink(socket, socketName, link, waitMs) : failed;
}

QString olderEventSocketName()
{
    // The older server listened on the bare name, which Qt puts in the
    // temporary folder.
    return QDir::tempPath() + QStringLiteral("/tsrevent.%1").arg(getuid());
}

bool takesPeer(qintptr descriptor)
{
    ucred peer{};
    socklen_t size = sizeof(peer);
    return getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

namespace {

QString olderMarkerKey()
{
    return QStringLiteral("TESSARO.event.%1").arg(getuid());
}

// Read only: attaching and detaching, as the older version does, would
// remove a segment nobody holds, and so would the older version's own
// start. A key file or a segment another account made under the name is
// not the older version's.
bool olderMarkerHeld()
{
    const QSharedMemory marker(olderMarkerKey());
    const QByteArray keyFile = QFile::encodeName(marker.nativeKey());
    struct stat status {};
    if (lstat(keyFile.constData(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != getuid())
        return false;
    // The key QSharedMemory derives from its key file.
    const key_t key = ftok(keyFile.constData(), 'Q');
    if (key == -1)
        return false;
    const int id = shmget(key, 0, 0);
    if (id < 0)
        return false;
    shmid_ds segment {};
    if (shmctl(id, IPC_STAT, &segment) != 0)
        return false;
    return segment.shm_nattch > 0 && segment.shm_perm.cuid == getuid() && segment.shm_perm.uid == getuid();
}

}  // namespace

OlderVersionMark::OlderVersionMark() = default;

OlderVersionMark::~OlderVersionMark()
{
    release();
}

namespace {

// The key file of the semaphore Qt guards the segment's making with: named
// as the segment's, with its own prefix, in the temporary folder.
QString semaphoreKeyFile(const QSharedMemory& marker)
{
    QString name = marker.nativeKey();
    const qsizetype at = name.lastIndexOf(QLatin1String("/qipc_sharedmemory_"));
    if (at < 0)
        return {};
    return name.replace(at, qsizetype(sizeof("/qipc_sharedmemory_") - 1), QStringLiteral("/qipc_systemsem_"));
}

// A System V object's owner and maker are this user.
bool ownIpc(const ipc_perm& permissions)
{
    return permissions.uid == getuid() && permissions.cuid == getuid();
}

// The key file `name` of the `what` ("segment", "semaphore"), made this
// user's where missing (`made` then says so) as Qt makes one; "" when it is
// this user's plain file, else why it is not to be used. Another account's
// key file is the name of objects that account made.
QString ownKeyFile(const QString& name, const char* what, bool* made)
{
    const QByteArray path = QFile::encodeName(name);
    *made = false;
    const int fd = open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0640);
    if (fd >= 0) {
        close(fd);
        *made = true;
        return {};
    }
    struct stat status {};
    if (errno != EEXIST || lstat(path.constData(), &status) != 0)
        return QStringLiteral("the %1's key file %2: %3")
            .arg(QLatin1String(what), name, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(status.st_mode) || status.st_uid != getuid())
        return QStringLiteral("the %1's key file %2 is not this user's").arg(QLatin1String(what), name);
    return {};
}

union SemaphoreArgument {
    int value;
    semid_ds* status;
    unsigned short* values;
};

// The semaphore with the id `id` is this user's.
bool ownSemaphoreId(int id)
{
    semid_ds semaphore {};
    SemaphoreArgument argument {};
    argument.status = &semaphore;
    return semctl(id, 0, IPC_STAT, argument) == 0 && ownIpc(semaphore.sem_perm);
}

// The semaphore under the key file `name`: made now as this user's alone,
// or one there already of this user's (a crashed run's); another account's
// is neither used nor waited on. `id` is the one of this user's, `made`
// says whether it was made here.
QString ownSemaphore(const QString& name, int* id, bool* made)
{
    *id = -1;
    *made = false;
    const key_t key = ftok(QFile::encodeName(name).constData(), 'Q');
    if (key == -1)
        return QStringLiteral("%1: %2").arg(name, QString::fromLocal8Bit(std::strerror(errno)));
    int found = semget(key, 1, 0600 | IPC_CREAT | IPC_EXCL);
    if (found >= 0) {
        *made = true;
    } else {
        if (errno != EEXIST)
            return QStringLiteral("%1: %2").arg(name, QString::fromLocal8Bit(std::strerror(errno)));
        found = semget(key, 0, 0);
        if (found < 0 || !ownSemaphoreId(found))
            return QStringLiteral("the semaphore of %1 is not this user's").arg(name);
    }
    // Unlocked, as QSharedMemory sets the one it takes, for the older start
    // that locks with it.
    SemaphoreArgument argument {};
    argument.value = 1;
    semctl(found, 0, SETVAL, argument);
    *id = found;
    return {};
}

// The segment under the key file `name`, made now as this user's alone,
// 16 bytes as the older version makes it; one there already of this
// user's that nobody is attached to (a crashed run's) is cleared first, as
// the older version clears one. `id` is the one made.
QString ownSegment(const QString& name, int* id)
{
    *id = -1;
    const key_t key = ftok(QFile::encodeName(name).constData(), 'Q');
    if (key == -1)
        return QStringLiteral("%1: %2").arg(name, QString::fromLocal8Bit(std::strerror(errno)));
    for (int tries = 0; tries < 2; ++tries) {
        const int made = shmget(key, 16, 0600 | IPC_CREAT | IPC_EXCL);
        if (made >= 0) {
            *id = made;
            return {};
        }
        if (errno != EEXIST)
            break;
        const int found = shmget(key, 0, 0);
        shmid_ds segment {};
        if (found < 0 || shmctl(found, IPC_STAT, &segment) != 0 || !ownIpc(segment.shm_perm))
            return QStringLiteral("the segment of %1 is not this user's").arg(name);
        if (segment.shm_nattch > 0)
            return QStringLiteral("the segment of %1 is held by another run").arg(name);
        shmctl(found, IPC_RMID, nullptr);
    }
    return QStringLiteral("%1: %2").arg(name, QString::fromLocal8Bit(std::strerror(errno)));
}

OlderVersionMark::KeyFile checkedKeyFile(const QString& name)
{
    OlderVersionMark::KeyFile file;
    file.path = QFile::encodeName(name);
    struct stat status {};
    if (lstat(file.path.constData(), &status) == 0) {
        file.device = status.st_dev;
        file.inode = status.st_ino;
    }
    return file;
}

// Removes the key file where its name still leads to the file checked, of
// this user's; what another account made there since is left alone.
void removeKeyFile(const OlderVersionMark::KeyFile& file)
{
    if (file.path.isEmpty())
        return;
    struct stat status {};
    if (lstat(file.path.constData(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == getuid() &&
        quint64(status.st_dev) == file.device && quint64(status.st_ino) == file.inode)
        unlink(file.path.constData());
}

}  // namespace

void OlderVersionMark::release()
{
    if (attached_ != nullptr) {
        shmdt(attached_);
        attached_ = nullptr;
    }
    // As QSharedMemory lets go: the segment goes with its last detach, and
    // its key file with it.
    if (segment_ >= 0) {
        shmid_ds segment {};
        if (shmctl(segment_, IPC_STAT, &segment) == 0 && ownIpc(segment.shm_perm) && segment.shm_nattch == 0) {
            shmctl(segment_, IPC_RMID, nullptr);
            removeKeyFile(segmentFile_);
        }
        segment_ = -1;
    }
    // An older start takes the semaphore as its own and removes it, with
    // its key file, when it ends: the id then names nothing, or, made again
    // under a name another account made meanwhile, nothing of this user's.
    if (semaphore_ >= 0) {
        if (ownSemaphoreId(semaphore_))
            semctl(semaphore_, 0, IPC_RMID);
        removeKeyFile(semaphoreFile_);
        semaphore_ = -1;
    }
    segmentFile_ = {};
    semaphoreFile_ = {};
}

QString OlderVersionMark::hold()
{
    if (attached_ != nullptr)
        return {};
    // Names only: the key files in the temporary folder, as QSharedMemory
    // derives them, name the segment and the semaphore the older version
    // makes and waits on around it. Nothing of another account's under them
    // is taken: a semaphore of another account's would keep an older start
    // waiting for good, and so would that account's segment.
    const QSharedMemory naming(olderMarkerKey());
    const QString segmentFile = naming.nativeKey();
    const QString semaphoreFile = semaphoreKeyFile(naming);
    bool madeSegmentFile = false;
    bool madeSemaphoreFile = false;
    bool madeSemaphore = false;
    int semaphore = -1;
    int segment = -1;
    QString problem = ownKeyFile(segmentFile, "segment", &madeSegmentFile);
    if (problem.isEmpty())
        problem = semaphoreFile.isEmpty() ? QStringLiteral("%1 has no semaphore's name").arg(segmentFile)
                                          : ownKeyFile(semaphoreFile, "semaphore", &madeSemaphoreFile);
    if (problem.isEmpty())
        problem = ownSemaphore(semaphoreFile, &semaphore, &madeSemaphore);
    if (problem.isEmpty())
        problem = ownSegment(segmentFile, &segment);
    void* attached = nullptr;
    if (problem.isEmpty()) {
        attached = shmat(segment, nullptr, SHM_RDONLY);
        if (attached == reinterpret_cast<void*>(-1)) {
            attached = nullptr;
            problem = QStringLiteral("%1: %2").arg(segmentFile, QString::fromLocal8Bit(std::strerror(errno)));
            shmctl(segment, IPC_RMID, nullptr);
        }
    }
    if (problem.isEmpty()) {
        attached_ = attached;
        segment_ = segment;
        semaphore_ = semaphore;
        segmentFile_ = checkedKeyFile(segmentFile);
        semaphoreFile_ = checkedKeyFile(semaphoreFile);
        return {};
    }
    if (madeSemaphore)
        semctl(semaphore, 0, IPC_RMID);
    if (madeSemaphoreFile)
        unlink(QFile::encodeName(semaphoreFile).constData());
    if (madeSegmentFile)
        unlink(QFile::encodeName(segmentFile).constData());
    return problem;
}

QString serveOlderLinks(QLocalServer& server, OlderVersionMark& mark)
{
    const QString name = olderEventSocketName();
    const QByteArray path = QFile::encodeName(name);
    // What is left under the name is a crashed older run's or this
    // version's: a running one was found before. The sticky temporary
    // folder keeps another account's from being removed, but not for an
    // administrator, whose start would take it over.
    struct stat status {};
    if (lstat(path.constData(), &status) == 0 && S_ISSOCK(status.st_mode) && status.st_uid == getuid())
        unlink(path.constData());
    // Qt binds a socket of the user's alone elsewhere and renames it to the
    // name, which would replace whatever lies there where the system lets
    // it.
    if (lstat(path.constData(), &status) == 0) {
        mark.release();
        return status.st_uid == getuid() ? QStringLiteral("%1 is no socket").arg(name)
                                         : QStringLiteral("%1 is another user's").arg(name);
    }
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(name)) {
        mark.release();
        return QStringLiteral("%1: %2").arg(name, server.errorString());
    }
    const QString unheld = mark.hold();
    if (!unheld.isEmpty())
        server.close();
    return unheld;
}

OlderRun findOlderRun(const QByteArray& link, int waitMs)
{
    OlderRun older;
    older.running = olderMarkerHeld();
    if (link.isEmpty())
        return older;
    // Its server may also run without its segment (one it could not make);
    // another account's server under the name is none of ours.
    const QString socketName = olderEventSocketName();
    QLocalSocket socket;
    const QString failed = connectOwnServer(socket, socketName, waitMs, older.running, true);
    if (!failed.isEmpty()) {
        older.problem = failed;
        return older;
    }
    older.running = true;
    older.problem = writeLink(socket, socketName, link, waitMs);
    return older;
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
    // Drawn at twice the splash's size: a screen of a pixel ratio of 2 (or
    // more) takes it pixel for pixel, another gets it made at its own ratio,
    // where half of it enlarged was blurred.
    const qreal ratio = qBound(1.0, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0, 2.0);
    QPixmap shown = ratio == 2.0 ? QPixmap::fromImage(picture)
                                 : QPixmap::fromImage(picture.scaledToWidth(
                                       qRound(picture.width() / 2 * ratio),
                                       ratio == 1.0 ? Qt::FastTransformation : Qt::SmoothTransformation));
    shown.setDevicePixelRatio(ratio);
    return shown;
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

namespace {

// The write end the signal handler tells through; -1 while no one listens.
int signalWriteEnd = -1;
constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

void onEndSignal(int number)
{
    // Only what is safe in a handler: the default comes back for a second
    // signal, and one byte goes to the interface thread. A full pipe
    // already holds one.
    std::signal(number, SIG_DFL);
    const char byte = static_cast<char>(number);
    if (signalWriteEnd >= 0 && write(signalWriteEnd, &byte, 1) < 0)
        return;
}

}  // namespace

EndOnSignals::EndOnSignals(std::function<void()> end, QObject* parent) : QObject(parent), end_(std::move(end))
{
    if (pipe2(ends_, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning().noquote() << "The program cannot end on signals as on a close:" << std::strerror(errno);
        ends_[0] = ends_[1] = -1;
        return;
    }
    signalWriteEnd = ends_[1];
    notifier_ = new QSocketNotifier(ends_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        while (read(ends_[0], &byte, 1) == 1) {
        }
        // One end is enough; a later signal of any of them takes the
        // default's way.
        notifier_->setEnabled(false);
        for (const int number : kEndSignals)
            std::signal(number, SIG_DFL);
        if (end_)
            end_();
    });
    for (const int number : kEndSignals) {
        struct sigaction action {};
        action.sa_handler = &onEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(number, &action, nullptr);
    }
}

EndOnSignals::~EndOnSignals()
{
    if (ends_[1] < 0)
        return;
    for (const int number : kEndSignals)
        std::signal(number, SIG_DFL);
    signalWriteEnd = -1;
    delete notifier_;
    close(ends_[0]);
    close(ends_[1]);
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
