// For the end-to-end tests only (libtsfulldisk.so, built with the tests,
// never part of the program): preloaded into the real program, it makes one
// folder a full disk. Every write of a byte or more (write and writev, the
// calls Qt's files make) to a file below TS_FULL_DISK fails with ENOSPC, as
// on a file system that has no free block left: files can still be made,
// opened, read, renamed and removed. Pipes, sockets and files elsewhere are
// written as usual. With TS_FULL_DISK_LOG set, the path of each refused
// write is appended to that file (a line each), so that a test can tell
// which writes met the full disk and when.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The folder, without a trailing "/"; empty when nothing is full.
const std::string& FullFolder()
{
    static const std::string folder = [] {
        const char* value = std::getenv("TS_FULL_DISK");
        std::string text = value != nullptr ? value : "";
        while (text.size() > 1 && text.back() == '/')
            text.pop_back();
        return text;
    }();
    return folder;
}

template <typename Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// One line, written whole with the real write (a line is short enough for
// O_APPEND to keep lines of several threads apart).
void LogRefused(const char* path)
{
    static const char* const log = std::getenv("TS_FULL_DISK_LOG");
    if (log == nullptr || *log == '\0')
        return;
    static const auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
    const int fd = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    std::string line = path;
    line += '\n';
    (void)real(fd, line.data(), line.size());
    ::close(fd);
}

bool OnFullDisk(int fd)
{
    const std::string& folder = FullFolder();
    if (folder.empty())
        return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[4096];
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return false;
    path[length] = '\0';
    const bool below = std::strncmp(path, folder.c_str(), folder.size()) == 0 &&
                       (path[folder.size()] == '/' || path[folder.size()] == '\0');
    if (below)
        LogRefused(path);
    return below;
}

// Keeps errno as the refused call leaves it, whatever the look at the
// descriptor did to it.
bool Refused(int fd, size_t bytes)
{
    const int saved = errno;
    const bool full = bytes > 0 && OnFullDisk(fd);
    errno = full ? ENOSPC : saved;
    return full;
}

size_t Total(const iovec* vectors, int count)
{
    size_t total = 0;
    for (int i = 0; i < count; ++i)
        total += vectors[i].iov_len;
    return total;
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t bytes)
{
    static const auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
    return Refused(fd, bytes) ? -1 : real(fd, data, bytes);
}

ssize_t writev(int fd, const iovec* vectors, int count)
{
    static const auto real = Next<ssize_t (*)(int, const iovec*, int)>("writev");
    return Refused(fd, Total(vectors, count)) ? -1 : real(fd, vectors, count);
}

}  // extern "C"
