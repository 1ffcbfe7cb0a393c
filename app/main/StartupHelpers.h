#pragma once
// The steps of the program's start that decide something on their own: the
// display, the command line, the open-file limits, the thread pool, the QML
// disk-cache guard, the single-instance guard and the link's hand-over, the exit code
// before the event loop; and the release of freed memory while it runs.
// main.cpp strings them together; each is tested alone.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QLocalServer;
class QPixmap;
class QQmlEngine;
class QQuickWindow;
class QSocketNotifier;
class QSplashScreen;
class QThreadPool;

namespace startup {

// Whether Qt has somewhere to draw: an X or a Wayland display named in the
// environment, or a platform chosen (QT_QPA_PLATFORM, or "-platform <name>"
// on the command line), whose own errors then stand. `variable` reads the
// environment; a variable set but empty names nothing.
bool displayExpected(const std::function<QByteArray(const char*)>& variable, const QStringList& arguments);

// What the command line asks for. A name is compared without regard to case;
// "/name" counts as "-name"; the value is everything behind the first "=".
// An unknown name is kept for the log only when it reads as a mistyped option
// (marks, then a short run of letters, digits, "-" and "_"); any other
// argument may be a link or a part of one, and stands as "(an argument not
// shown)".
struct CommandLine {
    std::optional<quint32> debugLevel;  // set when "-debugLevel" was given
    QString protocolUrl;
    QStringList unknownNames;
};
// `arguments` without the program path.
CommandLine parseCommandLine(const QStringList& arguments);

// Open-file limits: soft raised to 4096, hard to 65536 where lower ("no
// limit" stays). When the system refuses the hard raise the soft raise is
// tried alone, up to the hard limit, so that it is not lost with it.
struct FileLimits {
    std::uint64_t soft = 0;
    std::uint64_t hard = 0;
};
struct FileLimitCalls {
    std::function<bool(FileLimits&)> get;
    std::function<bool(const FileLimits&)> set;
};
FileLimitCalls systemFileLimits();
// Returns the log line to write ("" when all went well).
QString raiseFileLimits(const FileLimitCalls& calls);

// The pool runs at least 32 threads.
void raiseThreadPool(QThreadPool& pool);

// The program's own folders, made where missing before anything writes
// into them, each name made readable by the user alone (0700), as the
// runtime folder is: under the usual umask they were open to every account.
// One that cannot be made is told by what writes into it (the settings store
// tells its own). ownFolders() names them: the settings folder, the cache
// folder with the QML disk cache, the themes folder, each as `own` (one or
// more names) below the `base` the system names, which is made and followed
// as it is. Versions before this one made them open, and their files too
// (the settings, the file dialog's history, the debug log), which this one
// then went on writing there: at every start each name below the base, and
// the files directly in each, are closed to other users where they are the
// user's own. A folder of another user's, or a link (the user's own way of
// keeping one elsewhere), is followed to make what is missing and left as
// it is with everything below it, and told: the lines returned, for the log.
// No file is reached through a link.
struct OwnFolder {
    QString base;
    QString own;
};
QList<OwnFolder> ownFolders();
QStringList makeOwnFolders(const QList<OwnFolder>& folders);

// The QML disk cache follows the version: "version.txt" in `cacheFolder`
// holds the version the cache was made by; on a different one the folder
// "qmlcache" is removed, and when it cannot be, the disk cache is switched
// off for this run (QML_DISABLE_DISK_CACHE). `removeFolder` removes a folder
// with everything in it. Returns the log line to write ("" when none).
QString guardQmlCache(const QString& cacheFolder, const QString& version,
                      const std::function<bool(const QString&)>& removeFolder);
bool removeFolderRecursively(const QString& path);

// Every link is taken out of the process's arguments, which every local
// account can read (/proc/<pid>/cmdline) for as long as the process runs: a
// WalletConnect pairing link carries its session's key. A link is the value
// of "-protocolUrl=" (named as parseCommandLine names it), whatever argument
// follows a "-protocolUrl" without "=" (an https link that carries a
// WalletConnect link, a pairing's topic and key without a scheme, a link
// after a blank: it is taken out as a bare link is), or an argument that is a
// link of its own, beginning with "tessaro:" or "wc:" in any ASCII case (what
// a desktop's bare "%u" gives); the last one is used, and a "-protocolUrl"
// that ends the arguments leaves none. The value of an argument named so with
// more than one mark ("--protocolUrl=", or "--protocolUrl <value>" but for a
// bare link, which is used) is no option of the program's: it is wiped, not
// used, and the argument's name goes to `refused`. A value is overwritten with zero bytes and its
// name left, so that Qt and parseCommandLine find an empty one; an argument
// that is a link is overwritten whole and taken out of `argv` and `argc`.
struct CommandLineLink {
    QByteArray link;
    QStringList refused;
};
CommandLineLink takeLinks(int& argc, char** argv);

// The single-instance guard and the hand-over socket live in a folder only
// this user can write: another account that could make or hold them first
// would take the links handed over (a WalletConnect link carries its
// session's key) or keep the program from starting. That folder is
// "tessaro" in $XDG_RUNTIME_DIR when that is this user's own (a real folder
// of theirs, no link to one, that no one else may enter), else
// "tessaro-runtime" in the user's cache folder ($XDG_CACHE_HOME, else
// ~/.cache), which must be the user's (or the system's) and which no one
// else may write to unless it is sticky. The folder is opened once, without
// following a link, and checked on the open descriptor: a link, a folder of
// another owner or one others may enter is never used; a folder of the
// user's own that others may enter is closed first. Everything in it is
// reached through that descriptor, never by its name again, so that a
// folder moved or swapped meanwhile changes nothing.
struct RuntimeFolderPlaces {
    QByteArray runtime;  // $XDG_RUNTIME_DIR as set
    QByteArray cache;    // the user's cache folder
};
RuntimeFolderPlaces runtimeFolderPlaces();

class RuntimeFolder {
public:
    explicit RuntimeFolder(const RuntimeFolderPlaces& places = runtimeFolderPlaces());
    ~RuntimeFolder();
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int descriptor() const { return fd_; }
    // The name it was found by, for messages; empty without a folder.
    QString path() const { return path_; }
    // Why there is none.
    QString problem() const { return problem_; }
    // A name for the entry `name` that the kernel resolves through the
    // descriptor, whatever became of the folder's own name; valid while
    // this object lives. Empty without a folder.
    QString reach(const QString& name) const;
    // Listens on a socket made as `name` in the folder, one left there
    // before removed: the listening descriptor, or -1 with `problem` told.
    int listen(const QString& name, QString* problem) const;

private:
    void takeOwnFolder(int parent, const QByteArray& path, const char* name, QString* why);

    int fd_ = -1;
    QString path_;
    QString problem_;
};

// The run's own folder, opened at the first call and held until the
// process ends: the names that reach through it must stay valid as long as
// anything listens or connects there.
const RuntimeFolder& runFolder();
// "tsrevent" in the run's folder; empty without one.
QString eventSocketName(QString* problem = nullptr);

// The mark of the running instance: an exclusive lock on "TESSARO.event" in
// `folder`, which the system lets go of when the process ends however it
// ends, so that a killed run leaves nothing that keeps the next start out.
class InstanceMarker {
public:
    // `folder` must outlive the marker.
    explicit InstanceMarker(const RuntimeFolder& folder);
    ~InstanceMarker();
    InstanceMarker(const InstanceMarker&) = delete;
    InstanceMarker& operator=(const InstanceMarker&) = delete;

    // False only when a running program holds the mark. True when it is
    // taken, and when it cannot be had for another reason (no folder, the
    // file cannot be made): the program then runs unguarded, and
    // `problem()` says why.
    bool claim();
    bool held() const { return fd_ >= 0; }
    // Lets go of the mark, for a start that ends without running.
    void release();
    QString problem() const { return problem_; }

private:
    const RuntimeFolder& folder_;
    QString problem_;
    int fd_ = -1;
};

// Hands `link` to the running instance over `socketName`, waiting up to
// `waitMs` for each step: one started at the same moment as this start
// holds the guard before it listens, and its socket is waited for as
// well. Only a server of this same user is given it. Returns "" when
// handed over, else why not.
QString handOverLink(const QString& socketName, const QByteArray& link, int waitMs);

// A version from before the guard above, still running (the tray keeps it
// while a package upgrade puts this one in its place), knows neither that
// lock nor that socket: it marks its run with the shared-memory segment
// QSharedMemory keeps under "TESSARO.event.<uid>" and takes links on the
// local socket "tsrevent.<uid>" in the temporary folder, the link's bytes
// ended by the close, as this version takes them. It runs when its segment
// is held (some process attached to a segment this user made); a segment a
// run that crashed left behind is no run. Nothing is asked of its socket
// without a link to hand to it, nor of a socket at the name that is not
// this user's (another account's that takes no connection would hold the
// start for `waitMs`). Given `link`, it is handed over there, waiting up to
// `waitMs` for each step (a run whose segment is held, for its socket too:
// that version listens only once its start is done), and a server of this
// user's that answers there is a run as well, one without its segment;
// `problem` then says why it could not be handed over.
struct OlderRun {
    bool running = false;
    QString problem;
};
OlderRun findOlderRun(const QByteArray& link, int waitMs);

// The other way round: an older version started while this one runs looks
// for its own segment and socket alone. This run holds that segment as the
// older version does (one a crashed run left is cleared first), so that the
// older start hands its link to this run, or says another copy runs, and
// the socket it hands links to (olderEventSocketName) is served beside this
// run's own: only a client of this same user is heard there (takesPeer).
// A segment or a socket another account made under the names is left
// alone, and this run is then not seen by an older start.
// The segment, the semaphore QSharedMemory keeps beside it and their key
// files are made and let go of here by the System V calls themselves, never
// through QSharedMemory: that one finds its semaphore again by the key
// file's name whenever it lets go, and waits on whatever it finds there,
// which another account can make once an older start has removed the
// user's.
class OlderVersionMark {
public:
    OlderVersionMark();
    ~OlderVersionMark();
    OlderVersionMark(const OlderVersionMark&) = delete;
    OlderVersionMark& operator=(const OlderVersionMark&) = delete;

    // Answers "" when the segment is held (or was already), else why not.
    QString hold();
    // Lets go of the segment, through the objects hold() checked alone: it
    // waits on nothing, and touches nothing that is not this user's and
    // the one checked.
    void release();

    // A key file as checked: removed only while its name still leads to
    // that same file of this user's.
    struct KeyFile {
        QByteArray path;
        quint64 device = 0;
        quint64 inode = 0;
    };

private:
    void* attached_ = nullptr;
    int segment_ = -1;
    int semaphore_ = -1;
    KeyFile segmentFile_;
    KeyFile semaphoreFile_;
};
QString olderEventSocketName();
// Serves olderEventSocketName() on `server` and then holds `mark`: an older
// start that finds the mark held writes its link to that socket, so the
// mark is held only while this run serves the socket itself. A socket a
// crashed run of this user's left there goes first; anything else under the
// name (another account's socket, a file, a folder, a link) is left as it
// is, whoever runs the program. Answers "" when both are in place, else
// why not, with neither held. Called again for a server that stopped
// listening, it listens again, or lets go of the mark.
QString serveOlderLinks(QLocalServer& server, OlderVersionMark& mark);
// Whether the client on `descriptor` (a connected local socket) runs as
// this user.
bool takesPeer(qintptr descriptor);

// Steps after the composition root exists: a library that did not start
// hides the splash, shows `showLibraryError` and ends with -2 (Main never
// loads); otherwise `loadMain` runs, and no root object ends with -1. An
// empty result means: run the event loop.
std::optional<int> loadOrFail(int initResult, QSplashScreen* splash,
                              const std::function<void(int)>& showLibraryError,
                              const std::function<bool()>& loadMain);

// The splash's picture: the file at `path` at half its size, made at the
// screens' highest pixel ratio (up to 2, where it is the file's own pixels).
// It is read as an image, not through QPixmap's file cache, which would keep
// the full-size picture for the whole run: the splash then holds the only
// copy.
QPixmap splashPicture(const QString& path);

// Registers the font at the resource `path` ("qrc:" left out) and gives
// its first family, empty when it cannot be read. An uncompressed resource
// is registered from the bytes the program carries, without a copy: a font
// registered by its resource path is read whole into memory, and again by
// every thread that draws with it.
QString addResourceFont(const QString& path);

// Style's font loaders register each face by its resource path, which Qt
// reads whole for the loader and again for every thread that draws with it
// (about 5 MB at the lock screen). Registered from the carried bytes in
// their place (registerCarriedFonts), the faces at `paths` are drawn from
// the program's own bytes by every thread. So Style is made here, before
// the window that would make it at its first text; its loaders keep the
// family names the components take.
void preferCarriedFonts(QQmlEngine& engine, const QStringList& paths);

// Drops every registered application font, the copies read whole with
// them, and registers the faces at `paths` from the carried bytes; gives
// each one's family (empty when it cannot be read). Before any window has
// drawn with the dropped ones: a face registered from a copy and again from
// the carried bytes would keep the copy for the whole run.
QStringList registerCarriedFonts(const QStringList& paths);

// What start-up alone needs goes once `window` has shown its first frame:
// the splash is hidden and deleted, its picture with it. `firstFrame` then
// runs on the interface thread. A window destroyed before its first frame
// takes the splash with it.
void releaseAtFirstFrame(QQuickWindow* window, std::unique_ptr<QSplashScreen> splash,
                         std::function<void()> firstFrame);

// Memory the program has freed goes back to the system. glibc's allocator
// keeps what a thread frees in that thread's arena, resident, and hands it
// back only when asked: the passing work of a start and of an unlock (QML
// compiled and made, pictures decoded, the render thread's uploads, replies
// parsed) left about 55 MB there in a build that compiles its QML at run
// time, about 10 MB where it is compiled ahead. Every
// `intervalMs` the allocator's free bytes are read; once they stand `growth`
// bytes above their lowest since the last release, `release` runs. At rest
// nothing grows, and nothing runs.
struct FreedMemoryCalls {
    std::function<std::size_t()> freeBytes;
    std::function<void()> release;
};
FreedMemoryCalls systemFreedMemory();

class FreedMemoryRelease : public QObject {
public:
    FreedMemoryRelease(FreedMemoryCalls calls, int intervalMs, std::size_t growth, QObject* parent = nullptr);
    // One reading, as the timer makes it.
    void check();

private:
    FreedMemoryCalls calls_;
    std::size_t growth_;
    std::size_t lowest_;
};

// A session's end (SIGTERM at logout or from systemctl and kill, SIGHUP
// when the terminal goes, SIGINT from Ctrl-C) ends the program as closing
// its window does, so that what a close keeps (the window's place, the
// temporary folder and the link socket removed) is kept. The first of
// these signals runs `end` on the interface thread; a second one, should
// the close hang, ends the process as the signal would by default.
class EndOnSignals : public QObject {
public:
    explicit EndOnSignals(std::function<void()> end, QObject* parent = nullptr);
    ~EndOnSignals() override;

private:
    std::function<void()> end_;
    int ends_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};

// Milliseconds since the kernel started this process (its start time in
// /proc/self/stat, to the clock tick), -1 when it cannot be read.
qint64 msSinceProcessStart();

}  // namespace startup
