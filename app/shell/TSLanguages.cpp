#include "app/shell/TSLanguages.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJSEngine>
#include <QLocale>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QStandardPaths>

#include "app/core/TSSettings.h"

#include <limits>

namespace {

const QString kBuiltInFolder = QStringLiteral(":/Translations");
const QString kSettingsKey = QStringLiteral("AppSettings.selectedLanguage");
const QString kDefault = QStringLiteral("default");

// The user's catalogues; the folder is not created: a user who wants one
// makes it, and it is then watched from the next start on.
QString userFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Translations");
}

// Loads a catalogue the one way this class does everywhere; false for a file
// that is no usable catalogue. The translator reads from `bytes`, which the
// caller keeps while the translator holds them: loaded from its path,
// QTranslator would map the file, and a catalogue rewritten in place while in
// use (lrelease writes its output so) would be read half-written, or past its
// new end, which ends the program. `bytes` is replaced only together with what
// the translator holds.
bool loadCatalogue(QTranslator& translator, const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > std::numeric_limits<int>::max())
        return false;
    const QByteArray read = file.readAll();
    if (read.isEmpty())
        return false;
    // load() lets go of the earlier bytes before it reads the new ones.
    const bool loaded = translator.load(reinterpret_cast<const uchar*>(read.constData()), int(read.size()));
    bytes = read;
    return loaded && !translator.isEmpty();
}

// A row is read again only when its file's bytes changed. A file's time
// cannot tell: two writes within one tick of the file system's clock leave
// the same modification time, and the second would go unseen.
QByteArray Digest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QByteArray FileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Digest(file.readAll());
}

} // namespace

const QStringList TSLanguages::kHumanTranslated = {
    QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("sl"), QStringLiteral("zh")};

TSLanguages::TSLanguages(QQmlEngine* engine, TSSettings* settings)
    : TSItemModel(nullptr), m_translator(new QTranslator(this)), m_watcher(new QFileSystemWatcher(this)),
      m_engine(engine), m_settings(settings)
{
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    m_roleNames = {
        {NameRole, "name"},
        {LocaleRole, "locale"},
        {PathRole, "path"},
        {AutoTranslatedRole, "autoTranslated"},
    };

    QDirIterator builtIn(kBuiltInFolder, QDir::Files, QDirIterator::Subdirectories);
    while (builtIn.hasNext()) {
        builtIn.next();
        const languageInfo record = parseLanguageFile(builtIn.fileInfo(), true);
        if (!record.name.isEmpty())
            m_languages.append(record);
    }

    const QString folder = userFolder();
    if (QFileInfo(folder).isDir())
        m_watcher->addPath(folder);
    QDirIterator user(folder, QDir::Files, QDirIterator::Subdirectories);
    while (user.hasNext()) {
        user.next();
        const languageInfo record = parseLanguageFile(user.fileInfo(), false);
        if (record.name.isEmpty())
            continue;
        const int row = translationIdxByName(record.name);
        if (row >= 0)
            m_languages[row] = record;
        else
            m_languages.append(record);
        watchFile(record.path);
    }

    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &TSLanguages::onDirectoryChanged);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &TSLanguages::onFileChanged);

    if (m_settings) {
        QString stored = m_settings->readSetting(kSettingsKey).toString();
        if (stored.isEmpty())
            stored = kDefault;
        selectLanguage(stored);
    }
}

TSLanguages::~TSLanguages()
{
    // Leaves the application, and lets go of m_catalogue, before the bytes go.
    delete m_translator;
}

int TSLanguages::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    QMutexLocker locker(&m_mutex);
    return int(m_languages.size());
}

QVariant TSLanguages::data(const QModelIndex& index, int role) const
{
    QMutexLocker locker(&m_mutex);
    if (!index.isValid() || index.row() < 0 || index.row() >= m_languages.size())
        return {};
    const languageInfo& record = m_languages.at(index.row());
    switch (role) {
    case NameRole:
        return record.name;
    case LocaleRole:
        return record.locale;
    case PathRole:
        return record.path;
    case AutoTranslatedRole:
        return record.autoTranslated;
    default:
        return {};
    }
}

QVariant TSLanguages::data(const QModelIndex& index) const
{
    return data(index, 0);
}

QList<int> TSLanguages::boolRoles() const
{
    return {AutoTranslatedRole};
}

QString TSLanguages::selectedLanguage() const
{
    QMutexLocker locker(&m_mutex);
    return m_selectedPath;
}

void TSLanguages::selectLanguage(QString path)
{
    QMutexLocker locker(&m_mutex);
    if (path == kDefault)
        path = m_systemLanguagePath.isEmpty() ? m_englishPath : m_systemLanguagePath;
    const int row = translationIdxByFile(path);
    if (row < 0 || path == m_selectedPath)
        return;
    m_selectedPath = m_languages.at(row).path;
    applyLanguageChanges(m_languages.at(row));
}

TSLanguages::languageInfo TSLanguages::parseLanguageFile(const QFileInfo& info, bool internal)
{
    const QString fileName = info.fileName();
    const qsizetype u1 = fileName.indexOf(u'_');
    if (u1 < 0)
        return {};
    QByteArray bytes;
    QTranslator probe;
    if (!loadCatalogue(probe, info.filePath(), bytes))
        return {};

    // The code ends at a second "_" (a region such as "pt_BR" gives "pt") or
    // at the first ".".
    qsizetype end = fileName.indexOf(u'_', u1 + 1);
    if (end < 0)
        end = fileName.indexOf(u'.');
    const QString code = end < 0 ? fileName.mid(u1 + 1) : fileName.mid(u1 + 1, end - u1 - 1);
    const QLocale locale(code);

    languageInfo record;
    record.name = locale.nativeLanguageName();
    record.locale = code;
    record.path = info.filePath();
    // Only a user's catalogue can change under the program: a built-in one
    // is never read again, and hashing the eight at each start cost the
    // interface's start some 12 ms.
    if (!internal)
        record.digest = Digest(bytes);
    record.internal = internal;
    record.autoTranslated = !kHumanTranslated.contains(code);

    if (locale.language() == QLocale().language())
        m_systemLanguagePath = record.path;
    if (locale.language() == QLocale::English)
        m_englishPath = record.path;
    return record;
}

void TSLanguages::applyLanguageChanges(const languageInfo& record)
{
    QCoreApplication::removeTranslator(m_translator);
    if (!loadCatalogue(*m_translator, record.path, m_catalogue))
        return;
    QCoreApplication::installTranslator(m_translator);
    if (m_engine) {
        m_engine->retranslate();
        emit languageChanged();
    }
}

int TSLanguages::translationIdxByName(const QString& name) const
{
    QMutexLocker locker(&m_mutex);
    for (int row = 0; row < m_languages.size(); ++row) {
        if (m_languages.at(row).name == name)
            return row;
    }
    return -1;
}

int TSLanguages::translationIdxByFile(const QString& path) const
{
    QMutexLocker locker(&m_mutex);
    for (int row = 0; row < m_languages.size(); ++row) {
        if (m_languages.at(row).path == path)
            return row;
    }
    return -1;
}

void TSLanguages::dumpLanugages() const
{
    QMutexLocker locker(&m_mutex);
    qDebug().noquote() << "Languages:";
    for (const languageInfo& record : m_languages)
        qDebug().noquote() << "Name: " + record.name + " Locale: " + record.locale + " Path: " + record.path;
}

void TSLanguages::onDirectoryChanged(QString folderPath)
{
    QMutexLocker locker(&m_mutex);
    QStringList found;
    QDirIterator files(folderPath, {QStringLiteral("*.qm")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        const QFileInfo info = files.fileInfo();
        found.append(info.filePath());
        const int known = translationIdxByFile(info.filePath());
        if (known >= 0 && FileDigest(info.filePath()) == m_languages.at(known).digest)
            continue;
        const languageInfo record = parseLanguageFile(info, false);
        // A file still being written reads as no catalogue; its next change
        // brings it back here.
        if (record.name.isEmpty())
            continue;
        const int row = translationIdxByName(record.name);
        if (row < 0) {
            beginInsertRows({}, int(m_languages.size()), int(m_languages.size()));
            m_languages.append(record);
            endInsertRows();
            watchFile(record.path);
            continue;
        }
        // Only the language in use is installed again: a change to any other
        // catalogue must not switch the interface's language behind the
        // user's choice.
        const bool selected = !m_selectedPath.isEmpty() && m_languages.at(row).path == m_selectedPath;
        watchFile(record.path);
        replaceRow(row, record);
        if (selected) {
            // The row stays the selected one under its new file.
            m_selectedPath = record.path;
            applyLanguageChanges(record);
        }
    }

    for (int row = int(m_languages.size()) - 1; row >= 0; --row) {
        const languageInfo& record = m_languages.at(row);
        if (record.internal || found.contains(record.path))
            continue;
        m_watcher->removePath(record.path);
        dropRow(row);
    }
}

void TSLanguages::onFileChanged(QString folderPath)
{
    QMutexLocker locker(&m_mutex);
    const QString& path = folderPath;
    const QFileInfo info(path);
    const int row = translationIdxByFile(path);
    if (!info.exists()) {
        if (row >= 0)
            dropRow(row);
        m_watcher->removePath(path);
        return;
    }
    // A file replaced by a new one (saved through a rename) is no longer
    // watched under its path; it is watched again from here on.
    watchFile(path);
    if (row < 0 || FileDigest(path) == m_languages.at(row).digest)
        return;
    const languageInfo record = parseLanguageFile(info, false);
    if (record.name.isEmpty())
        return;
    const bool selected = !m_selectedPath.isEmpty() && m_languages.at(row).path == m_selectedPath;
    replaceRow(row, record);
    if (selected)
        applyLanguageChanges(record);
}

void TSLanguages::replaceRow(int row, const languageInfo& record)
{
    m_languages[row] = record;
    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed);
}

void TSLanguages::dropRow(int row)
{
    beginRemoveRows({}, row, row);
    m_languages.removeAt(row);
    endRemoveRows();
}

void TSLanguages::watchFile(const QString& path)
{
    if (QFileInfo::exists(path) && !m_watcher->files().contains(path))
        m_watcher->addPath(path);
}
