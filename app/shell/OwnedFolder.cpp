#include "app/shell/OwnedFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ownedfolder {
namespace {

// The folder itself, opened without following a link, if it is a folder
// of this user's.
int openOwnFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The lock file inside the open folder, locked; -1 when it is missing, not
// a plain file of this user's, or locked by someone else.
int lockIn(int folderFd, int extraFlags)
{
    const int fd = ::openat(folderFd, kLockName, O_RDWR | O_NOFOLLOW | O_CLOEXEC | extraFlags, 0600);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid()
        || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

Claim::Claim(const QString& folder)
{
    const int folderFd = openOwnFolder(folder);
    if (folderFd < 0)
        return;
    fd_ = lockIn(folderFd, O_CREAT);
    ::close(folderFd);
}

Claim::~Claim()
{
    if (fd_ >= 0)
        ::close(fd_);
}

QStringList removeAbandoned(const QString& parent, const QString& prefix)
{
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(prefix) + QStringLiteral("-[A-Za-z0-9]{6}")));
    const QDir dir(parent);
    QStringList removed;
    // Links are listed too (and then refused by openOwnFolder), so that no
    // filter of QDir follows one.
    const QStringList names = dir.entryList(QDir::Dirs | QDir::Files | QDir::System | QDir::Hidden
                                            | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        if (!pattern.match(name).hasMatch())
            continue;
        const QString path = dir.filePath(name);
        const int folderFd = openOwnFolder(path);
        if (folderFd < 0)
            continue;
        // Held while the folder goes, so that no other start takes it too.
        const int lockFd = lockIn(folderFd, 0);
        ::close(folderFd);
        if (lockFd < 0)
            continue;
        // removeRecursively deletes a link inside, never what it points to.
        if (QDir(path).removeRecursively())
            removed.append(path);
        ::close(lockFd);
    }
    return removed;
}

}  // namespace ownedfolder
