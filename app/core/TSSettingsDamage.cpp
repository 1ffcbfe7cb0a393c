// A settings file the platform's reader cannot take whole. Left alone, the
// reader keeps what it could make sense of and the first sync of the run
// writes just that back over the file: a bad line, or a quotation mark that
// opens a quotation running on across the following lines, takes the entries
// after it with it, without a word (the reader flags some of these cases as a
// format error, not all of them).
//
// Such a file is copied aside byte for byte, then written again with every
// entry that can still be read: those of the lines that have the exact form
// the settings format writes, each under the last sound header above it, and
// any other entry the reader itself took. A line of any other form is left
// to the copy; so are the entries below a header that cannot be read, which
// have no group to go to. Of what can be read, only keys the store can have
// written go back: bytes of any kind (a file of random data in the
// settings' place) read as thousands of entries the program never made,
// which would bloat the live file and every later start.
//
// A file larger than any the program writes is not read at all: it is moved
// aside whole, and the store starts without it.

#include "app/core/TSSettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryFile>

#include "app/core/TSLib.h"

namespace {

Q_LOGGING_CATEGORY(lcSettings, "tessaro.settings")

// The copies made in this run, by settings file: a store made after the one
// that found the damage announces it as well (the program's early stores
// meet the file first). And the files whose failed write has been logged.
QMutex runMutex;
QHash<QString, TSSettings::Damage> runCopies;
QSet<QString> runUnwritable;

// The group prefix of a device's entries (TSSettings.cpp).
constexpr QByteArrayView kDeviceGroupPrefix("device_");

// A key, in the reader's form, that the store can have written: an entry
// below one of its groups (TSSettings.h), each part named. The groups are
// taken in any letter case: a caller's spelling of a key reaches the file
// as it is.
bool IsStoreKey(const QString& key)
{
    const QStringList parts = key.split(QLatin1Char('/'));
    if (parts.size() < 2 || parts.contains(QString()))
        return false;
    const QString& group = parts.first();
    return group.compare(QLatin1String("AppSettings"), Qt::CaseInsensitive) == 0 ||
           group.compare(QLatin1String("programSettings"), Qt::CaseInsensitive) == 0 ||
           group.startsWith(QLatin1String(kDeviceGroupPrefix), Qt::CaseInsensitive);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView Trimmed(QByteArrayView line)
{
    while (!line.isEmpty() && (IsBlank(line.front()) || line.front() == '\r'))
        line = line.sliced(1);
    while (!line.isEmpty() && (IsBlank(line.back()) || line.back() == '\r'))
        line.chop(1);
    return line;
}

// A group or entry name as the format writes it: letters, digits, "_", "-"
// and ".", every other character as a "%" escape, "\" between groups.
bool IsWrittenName(QByteArrayView name)
{
    if (name.isEmpty())
        return false;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-' || c == '.' || c == '%' || c == '\\';
        if (!plain)
            return false;
    }
    return true;
}

bool IsHeader(QByteArrayView line)
{
    return line.size() >= 2 && line.front() == '[' && line.back() == ']'
           && IsWrittenName(line.sliced(1, line.size() - 2));
}

// "name=value": UTF-8 without control bytes, every quotation closed on the
// line, every escape complete, no ";" outside quotes (the reader would end
// the line there).
bool IsEntry(QByteArrayView line)
{
    const qsizetype equals = line.indexOf('=');
    if (equals <= 0 || !IsWrittenName(Trimmed(line.first(equals))))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(line);
    if (utf8.hasError())
        return false;
    bool quoted = false;
    for (qsizetype i = equals + 1; i < line.size(); ++i) {
        const char c = line[i];
        if (static_cast<uchar>(c) < 0x20 && c != '\t')
            return false;
        if (c == '\\') {
            if (++i == line.size())
                return false;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ';' && !quoted) {
            return false;
        }
    }
    return !quoted;
}

// A line holding a setting that the rewrite leaves to the copy: the header
// above it, as written ("[" and "]" taken off), and the name before its
// "=". `entry`: the line has the written form and only its header is not
// sound, so the reader may still have taken it whole.
struct LeftLine {
    QByteArrayView group;
    QByteArrayView name;
    bool entry = false;
};

// The lines of the written form, each below the header it stood under; sets
// `sound` false when any other line (blank lines and comments aside) is met,
// and lists in `left` the lines that name a setting and are not kept.
QByteArray SoundLines(const QByteArray& bytes, bool& sound, QList<LeftLine>& left)
{
    sound = true;
    QByteArray kept;
    bool underSoundHeader = true;  // entries before any header are the top level's
    QByteArrayView group;
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView line = Trimmed(QByteArrayView(bytes).sliced(start, end - start));
        start = end + 1;
        if (line.isEmpty() || line.front() == ';')
            continue;
        const qsizetype equals = line.indexOf('=');
        const QByteArrayView name = equals > 0 ? Trimmed(line.first(equals)) : QByteArrayView();
        if (line.front() == '[') {
            underSoundHeader = IsHeader(line);
            group = line.sliced(1);
            if (group.endsWith(']'))
                group.chop(1);
            if (!underSoundHeader) {
                sound = false;
                continue;
            }
        } else if (!IsEntry(line)) {
            sound = false;
            if (!name.isEmpty())
                left.append({group, name, false});
            continue;
        } else if (!underSoundHeader) {
            left.append({group, name, true});
            continue;
        }
        kept.append(line.data(), line.size());
        kept.append('\n');
    }
    return kept;
}

// A name as the settings format writes it, in the reader's key form
// ("group/name"; the top level's alone).
QString ReaderKey(QByteArrayView group, QByteArrayView name)
{
    QString key = QString::fromLatin1(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (group.isEmpty() || group == "General")
        return key;
    return QString::fromLatin1(group) + QLatin1Char('/') + key;
}

// The store's dotted name of a left line, or empty when it names no
// setting: a damaged line may be any bytes at all, and the name is shown to
// the user. The name must have the form the format writes; the header may
// be any printable ASCII, shown as it stands (a damaged header is how the
// user finds the lines in the copy).
QString ShownName(QByteArrayView group, QByteArrayView name)
{
    constexpr qsizetype kLongest = 160;
    if (group.size() + name.size() > kLongest || !IsWrittenName(name))
        return {};
    for (const char c : group) {
        if (static_cast<uchar>(c) < 0x20 || static_cast<uchar>(c) > 0x7e)
            return {};
    }
    // A device's group holds encrypted names.
    if (group.startsWith(kDeviceGroupPrefix))
        return QStringLiteral("curDevice");
    return ReaderKey(group, name).replace(QLatin1Char('/'), QLatin1Char('.'));
}

// The settings of the left lines that the reader did not take as they were
// written, each once, in file order. A line that was not whole is listed
// even when the reader took something of it: what it took is the reader's
// guess.
QStringList UnreadNames(const QList<LeftLine>& left, const QSet<QString>& taken)
{
    QStringList unread;
    for (const LeftLine& line : left) {
        if (line.entry && IsWrittenName(line.group) && taken.contains(ReaderKey(line.group, line.name)))
            continue;
        const QString shown = ShownName(line.group, line.name);
        if (!shown.isEmpty() && !unread.contains(shown))
            unread.append(shown);
    }
    return unread;
}

// What the format's reader takes from `lines`, read from a file of the
// user's alone beside the settings file: the store's keys with their values,
// and in `taken` every key it took.
QMap<QString, QVariant> ReadLines(const QByteArray& lines, const QString& folder, QSet<QString>& taken)
{
    QMap<QString, QVariant> entries;
    QTemporaryFile file(folder + QStringLiteral("/.sound-XXXXXX.conf"));
    if (!file.open() || file.write(lines) != lines.size() || !file.flush())
        return entries;
    file.close();
    const QSettings reader(file.fileName(), QSettings::IniFormat);
    for (const QString& key : reader.allKeys()) {
        taken.insert(key);
        if (IsStoreKey(key))
            entries.insert(key, reader.value(key));
    }
    return entries;
}

// The names a copy of the settings file at `path` may take, the first one
// free being used: "<file>.damaged-<UTC time>", then "-2" and on.
QStringList AsideNames(const QString& path)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString base = path + QStringLiteral(".damaged-") + stamp;
    QStringList names{base};
    for (int attempt = 2; attempt < 100; ++attempt)
        names.append(base + QLatin1Char('-') + QString::number(attempt));
    return names;
}

// A new file of the user's alone holding `bytes`; its path, or empty.
QString CopyAside(const QString& path, const QByteArray& bytes)
{
    for (const QString& copyPath : AsideNames(path)) {
        QFile copy(copyPath);
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) {
            if (QFileInfo::exists(copyPath))
                continue;
            return {};
        }
        const bool written = copy.write(bytes) == bytes.size() && copy.flush();
        copy.close();
        if (written && copy.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
            return copyPath;
        copy.remove();
        return {};
    }
    return {};
}

// The file at `path` renamed to a free copy's name, the user's alone: its
// bytes are neither read nor written again, and no room is needed for
// them. The new path, or empty when it stays where it was.
QString MoveAside(const QString& path)
{
    for (const QString& copyPath : AsideNames(path)) {
        // A rename never replaces a file that is there.
        if (QFile::rename(path, copyPath)) {
            QFile::setPermissions(copyPath, QFile::ReadOwner | QFile::WriteOwner);
            return copyPath;
        }
        if (!QFileInfo::exists(copyPath))
            return {};
    }
    return {};
}

// The platform store's file, found without reading it (a settings object
// of the file reads it whole as it is made). The application's file is
// "<application>.conf" in a folder named after the organisation, beside
// the organisation's own "<organisation>.conf": an object of the latter
// reads that small file alone.
QString StoreFilePath()
{
    const QFileInfo organisation(QSettings(QCoreApplication::organizationName(), QString()).fileName());
    const QString application = QCoreApplication::applicationName();
    if (application.isEmpty())
        return organisation.filePath();
    return organisation.path() + QLatin1Char('/') + organisation.completeBaseName() + QLatin1Char('/') + application +
           QStringLiteral(".conf");
}

}  // namespace

TSSettings::Damage TSSettings::setAsideDamagedFile()
{
    {
        const QString path = StoreFilePath();
        const QFileInfo file(path);
        if (file.size() > kLargestFile) {
            const QString copyPath = MoveAside(path);
            if (copyPath.isEmpty()) {
                // Read rather than lost: the platform store takes it as it is.
                qCWarning(lcSettings).noquote() << "The settings file" << path << "is larger than any the program"
                                                << "writes and could not be moved aside";
            } else {
                qCWarning(lcSettings).noquote()
                    << QStringLiteral("The settings file %1 is larger than any the program writes (%2 bytes); it "
                                      "was moved unchanged to %3 and not read")
                           .arg(path)
                           .arg(file.size())
                           .arg(copyPath);
                const Damage damage{copyPath, {}};
                QMutexLocker locker(&runMutex);
                runCopies.insert(path, damage);
                return damage;
            }
        }
    }
    // The platform store's own view: its reading is shared with the store
    // made after this, as long as the file does not change.
    QSettings probe;
    const QString path = probe.fileName();
    QByteArray bytes;
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    bool sound = true;
    QList<LeftLine> left;
    const QByteArray soundLines = SoundLines(bytes, sound, left);
    // Reads every group, so that a group's format error shows now.
    (void)probe.allKeys();
    if (bytes.isEmpty() || (sound && probe.status() != QSettings::FormatError)) {
        QMutexLocker locker(&runMutex);
        return runCopies.value(path);
    }

    const QString copyPath = CopyAside(path, bytes);
    if (copyPath.isEmpty()) {
        // Nothing is rewritten that cannot be had back.
        qCWarning(lcSettings).noquote() << "The settings file" << path
                                        << "could not be read whole and could not be copied aside";
        return {};
    }
    // Every key the reader took, kept or not: a line it took whole is not
    // one the user lost.
    QSet<QString> taken;
    QMap<QString, QVariant> entries = ReadLines(soundLines, QFileInfo(path).absolutePath(), taken);
    {
        // The file alone, without the fallbacks of the platform store's view.
        QSettings file(path, QSettings::IniFormat);
        for (const QString& key : file.allKeys()) {
            taken.insert(key);
            if (IsStoreKey(key) && !entries.contains(key))
                entries.insert(key, file.value(key));
        }
        file.setAtomicSyncRequired(true);
        file.clear();
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            if (it.value().isValid())
                file.setValue(it.key(), it.value());
        }
        file.sync();
    }
    const Damage damage{copyPath, UnreadNames(left, taken)};
    const QString unread =
        damage.unread.isEmpty() ? QStringLiteral("no named setting") : damage.unread.join(QStringLiteral(", "));
    qCWarning(lcSettings).noquote()
        << QStringLiteral("The settings file %1 could not be read whole; it was copied unchanged to %2; "
                          "not read back: %3")
               .arg(path, copyPath, unread);
    QMutexLocker locker(&runMutex);
    runCopies.insert(path, damage);
    return damage;
}

void TSSettings::announceProblem(StoreProblemE kind, const QString& path, const QStringList& unread)
{
    QMetaObject::invokeMethod(
        this,
        [this, kind, path, unread] {
            if (lib_ != nullptr) {
                emit lib_->logIt(TSInfo::DL_Warning,
                                 kind == SP_Damaged
                                     ? QStringLiteral("Settings file damaged, copied unchanged to %1").arg(path)
                                     : QStringLiteral("Settings file %1 could not be written").arg(path));
            }
            emit storeProblem(kind, path, unread);
        },
        Qt::QueuedConnection);
}

void TSSettings::notWritable()
{
    if (notWritableAnnounced_.exchange(true))
        return;
    const QString path = settings_.fileName();
    {
        QMutexLocker locker(&runMutex);
        if (!runUnwritable.contains(path)) {
            runUnwritable.insert(path);
            qCWarning(lcSettings).noquote() << "Changes to the settings file" << path << "could not be written";
        }
    }
    announceProblem(SP_NotWritable, path);
}
