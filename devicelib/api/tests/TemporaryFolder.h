#pragma once
// A fresh folder in the system's temporary folder ($TMPDIR, else /tmp), removed
// with everything in it when the object ends. Held in a static, it goes when
// the test program exits, whether its tests passed or failed, so runs leave
// nothing behind. Only the process that made the folder removes it: a forked
// child that exits must not take its parent's folder away.

#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace apitest {

class TemporaryFolder {
public:
    // The folder is named prefix + six random characters; Path() is empty
    // when it could not be made.
    explicit TemporaryFolder(const std::string& prefix)
    {
        std::error_code error;
        std::filesystem::path parent = std::filesystem::temp_directory_path(error);
        if (error)
            parent = "/tmp";
        std::string pattern = (parent / (prefix + "XXXXXX")).string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
            owner_ = getpid();
        }
    }

    ~TemporaryFolder()
    {
        if (path_.empty() || getpid() != owner_)
            return;
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
    pid_t owner_ = 0;
};

}  // namespace apitest
