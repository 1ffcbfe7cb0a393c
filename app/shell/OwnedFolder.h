#pragma once
// The program's temporary folder is claimed by an exclusive lock on a file
// inside it, held for as long as the run lives. The kernel lets the lock go
// when the process ends, however it ends, so a later start can tell the
// folders of runs that were killed from those of runs still going, without
// trusting process ids that the system may have handed out again.

#include <QString>
#include <QStringList>

namespace ownedfolder {

// The lock file's name inside a claimed folder.
inline constexpr const char* kLockName = ".owner-lock";

// Holds the lock on `folder` until destroyed. Not held when the folder is
// missing, is not this user's, or another claim holds it already.
class Claim {
public:
    explicit Claim(const QString& folder);
    ~Claim();
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Removes from `parent` the folders a killed run left: those named `prefix`,
// "-" and six letters or digits (QTemporaryDir's pattern), that are real
// folders and not links, that this user owns, and whose lock file is free.
// A folder without the lock file stays, since nothing says its run ended.
// Returns the folders removed.
QStringList removeAbandoned(const QString& parent, const QString& prefix);

}  // namespace ownedfolder
