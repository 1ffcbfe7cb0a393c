// For the tests only (libtsswaplink.so, built with the tests, never part of
// the program): preloaded into a test, it plays another account that swaps
// a file for a link between the program's look at a name and its opening of
// it. Once lstat has found the regular file TS_SWAP_LINK_PATH, and before
// the caller goes on, that name becomes a symbolic link to
// TS_SWAP_LINK_TO; each path is swapped once. Other calls pass through.

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace {

using LstatFunction = int (*)(const char*, struct stat*);

std::mutex swapped_lock;
std::string swapped;

void SwapAfterLook(const char* path, int result, const struct stat* status)
{
    const char* watched = std::getenv("TS_SWAP_LINK_PATH");
    const char* to = std::getenv("TS_SWAP_LINK_TO");
    if (result != 0 || watched == nullptr || to == nullptr || std::strcmp(path, watched) != 0
        || !S_ISREG(status->st_mode))
        return;
    std::lock_guard<std::mutex> lock(swapped_lock);
    if (swapped == watched)
        return;
    swapped = watched;
    const std::string link = std::string(watched) + ".swapping";
    ::unlink(link.c_str());
    if (::symlink(to, link.c_str()) != 0 || ::rename(link.c_str(), watched) != 0)
        std::fprintf(stderr, "libtsswaplink: %s could not be swapped\n", watched);
}

int Look(const char* name, const char* path, struct stat* status)
{
    static const auto real = reinterpret_cast<LstatFunction>(::dlsym(RTLD_NEXT, name));
    const int result = real(path, status);
    const int kept = errno;
    SwapAfterLook(path, result, status);
    errno = kept;
    return result;
}

}  // namespace

extern "C" {

// Whether the shim is loaded, for the test to tell a swap that never came.
int ts_swap_link_loaded()
{
    return 1;
}

int lstat(const char* path, struct stat* status)
{
    return Look("lstat", path, status);
}

int lstat64(const char* path, struct stat64* status)
{
    return Look("lstat64", path, reinterpret_cast<struct stat*>(status));
}

}  // extern "C"
