#include "app/shell/TSThemes.h"

#include <QDir>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJSEngine>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QStandardPaths>

#include <algorithm>

#include "app/core/TSLib.h"
#include "app/shell/ImageProviders.h"

namespace {

// The built-in themes' names, as their files write them, for the catalogues:
// the files are not read by lupdate.
[[maybe_unused]] constexpr const char* kBuiltInThemeNames[] = {
    QT_TRANSLATE_NOOP("TSThemes", "Classic Mode"),
    QT_TRANSLATE_NOOP("TSThemes", "Dark Mode"),
    QT_TRANSLATE_NOOP("TSThemes", "Light Mode"),
};

QStringList ThemeFiles(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    // The order a folder lists its files in is not fixed; sorted, the first
    // of two files with one identifier keeps it on every machine.
    std::sort(files.begin(), files.end());
    return files;
}

// What a theme file holds, as far as a theme is read.
QByteArray ThemeFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(TSThemes::kMaxThemeFileSize + 1);
}

// A row is read again only when its file's bytes changed. A file's time
// cannot tell: two writes within one tick of the file system's clock leave
// the same modification time, and the second would go unseen.
QByteArray Digest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

}  // namespace

TSThemes::TSThemes(TSLib* lib, QQmlEngine* engine, QObject* parent)
    : TSItemModel(parent), m_watcher(new QFileSystemWatcher(this)), m_lib(lib)
{
    m_roleNames = {
        {NameRole, "name"},
        {KeyRole, "key"},
        {BaseIDRole, "baseID"},
        {IDRole, "ID"},
        {ApiVersionRole, "apiVersion"},
        {AuthorRole, "author"},
        {PathRole, "path"},
        {ContentRole, "content"},
        {InternalRole, "internal"},
        {ErrorRole, "error"},
        {ErrorInfoRole, "errorInfo"},
        {EventInfoRole, "eventInfo"},
    };
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);

    const QString folder = userThemesFolder();
    // Without a folder to watch only the built-in themes are offered.
    const bool watching = !folder.isEmpty() && QDir().mkpath(folder) && m_watcher->addPath(folder);

    for (const QString& path : ThemeFiles(QStringLiteral(":/Themes"))) {
        themeInfo theme = readTheme(path);
        theme.internal = true;
        checkThemeID(theme);
        m_themes.append(theme);
        resolveMissingBases();
    }
    if (watching) {
        for (const QString& path : ThemeFiles(folder)) {
            themeInfo theme = readTheme(path);
            theme.internal = false;
            checkThemeID(theme);
            m_themes.append(theme);
            m_watcher->addPath(path);
            resolveMissingBases();
        }
    }
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &TSThemes::onDirectoryChanged);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &TSThemes::onFileChanged);
    m_starting = false;
    if (!m_themes.isEmpty()) {
        beginInsertRows(QModelIndex(), 0, int(m_themes.size()) - 1);
        endInsertRows();
    }

    // The engine owns the provider; it goes before this object at shut-down.
    if (engine)
        engine->addImageProvider(QStringLiteral("events"), new BackupImageProvider(&m_eventImages, &m_eventLock));
    if (m_lib) {
        connect(m_lib, &TSLib::eventsFetched, this, &TSThemes::onEventsFetched);
        m_lib->FetchEvents();
    }
}

TSThemes::~TSThemes() = default;

QString TSThemes::userThemesFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/Themes");
}

int TSThemes::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_themes.size());
}

int TSThemes::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant TSThemes::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= m_themes.size())
        return {};
    const themeInfo& theme = m_themes.at(index.row());
    switch (role) {
    case NameRole:
        // A built-in theme's name is shown in the interface's language; a
        // user's theme names itself.
        return theme.internal ? tr(theme.name.toUtf8().constData()) : theme.name;
    case KeyRole:
    case IDRole:
        return theme.ID;
    case BaseIDRole:
        return theme.baseID;
    case ApiVersionRole:
        return theme.apiVersion;
    case AuthorRole:
        return theme.author;
    case PathRole:
        return theme.path;
    case ContentRole:
        return theme.content;
    case InternalRole:
        return theme.internal;
    case ErrorRole:
        return uint(theme.error);
    case ErrorInfoRole:
        return theme.errorInfo;
    case EventInfoRole:
        return theme.eventInfo;
    default:
        return {};
    }
}

void TSThemes::retranslate()
{
    QList<int> builtIn;
    for (int row = 0; row < m_themes.size(); ++row)
        if (m_themes.at(row).internal)
            builtIn.append(row);
    emitChanges(builtIn, {NameRole});
}

// ---------------------------------------------------------------------------
// Reading

TSThemes::themeInfo TSThemes::readTheme(const QString& path)
{
    themeInfo theme;
    theme.path = path;

    const QByteArray bytes = ThemeFileBytes(path);
    theme.digest = Digest(bytes);
    theme.content = readThemeContent(bytes, &theme.error, &theme.errorInfo);
    if (theme.content.isEmpty())
        return theme;

    const auto text = [&](const char* member, QString* field) {
        const auto it = theme.content.constFind(QLatin1String(member));
        if (it != theme.content.constEnd())
            *field = it->toString();
    };
    text("themeName", &theme.name);
    text("themeBaseId", &theme.baseID);
    text("themeId", &theme.ID);
    text("author", &theme.author);
    const auto api = theme.content.constFind(QStringLiteral("themeApiVersion"));
    if (api != theme.content.constEnd())
        theme.apiVersion = api->toInt();

    if (theme.baseID.isEmpty() && m_reference.isEmpty())
        m_reference = theme.content;
    if (!m_reference.isEmpty())
        checkTheme(theme);
    if (theme.error == TSInfo::THE_NoError && !theme.baseID.isEmpty()) {
        QStringList visited;
        applyBaseTheme(theme, &visited);
    }
    return theme;
}

void TSThemes::checkThemeID(themeInfo& theme) const
{
    if (themeIdxByID(theme.ID) < 0)
        return;
    theme.errorInfo = theme.ID;
    int number = 1;
    while (themeIdxByID(QStringLiteral("Wrong ID: %1").arg(number)) >= 0)
        ++number;
    theme.ID = QStringLiteral("Wrong ID: %1").arg(number);
    theme.error = TSInfo::THE_DuplicateThemeID;
}

bool TSThemes::checkTheme(themeInfo& theme) const
{
    for (auto it = theme.content.constBegin(); it != theme.content.constEnd(); ++it) {
        const auto reference = m_reference.constFind(it.key());
        if (reference == m_reference.constEnd())
            continue;
        QString below;
        if (!sameType(*reference, *it, &below)) {
            theme.error = TSInfo::THE_WrongMemberType;
            theme.errorInfo = below.isEmpty() ? it.key() : it.key() + QLatin1Char('.') + below;
            return false;
        }
    }
    return true;
}

bool TSThemes::sameType(const QVariant& a, const QVariant& b, QString* errorInfo)
{
    if (a.metaType() != b.metaType())
        return false;
    if (a.metaType().id() != QMetaType::QVariantMap)
        return true;
    const QVariantMap left = a.toMap();
    const QVariantMap right = b.toMap();
    for (auto it = right.constBegin(); it != right.constEnd(); ++it) {
        const auto other = left.constFind(it.key());
        if (other == left.constEnd())
            continue;
        QString below;
        if (!sameType(*other, *it, &below)) {
            *errorInfo = below.isEmpty() ? it.key() : it.key() + QLatin1Char('.') + below;
            return false;
        }
    }
    return true;
}

bool TSThemes::applyBaseTheme(themeInfo& theme, QStringList* visited)
{
    if (theme.baseID.isEmpty()) {
        theme.error = TSInfo::THE_NoError;
        theme.errorInfo.clear();
        return true;
    }
    const int baseRow = themeIdxByID(theme.baseID);
    if (baseRow < 0) {
        theme.error = TSInfo::THE_MissingBaseClass;
        theme.errorInfo = theme.baseID;
        return false;
    }
    themeInfo& base = m_themes[baseRow];
    if (base.error == TSInfo::THE_MissingBaseClass) {
        // A base id met before on this chain closes a loop: the chain would
        // never resolve.
        if (visited->contains(base.baseID)) {
            theme.error = TSInfo::THE_BaseClassLoop;
            return false;
        }
        visited->append(base.baseID);
        applyBaseTheme(base, visited);
    }
    if (base.error == TSInfo::THE_BaseClassLoop) {
        theme.error = TSInfo::THE_BaseClassLoop;
        return false;
    }
    // A copy: a theme may name itself as its base.
    const QVariantMap inherited = base.content;
    for (auto it = inherited.constBegin(); it != inherited.constEnd(); ++it) {
        auto own = theme.content.find(it.key());
        if (own == theme.content.end())
            theme.content.insert(it.key(), *it);
        else
            applyBaseProperty(*own, *it);
    }
    if (base.error == TSInfo::THE_MissingBaseClass) {
        theme.error = TSInfo::THE_MissingBaseClass;
        theme.errorInfo = theme.baseID;
        return false;
    }
    theme.error = TSInfo::THE_NoError;
    theme.errorInfo.clear();
    return true;
}

void TSThemes::applyBaseProperty(QVariant& target, const QVariant& base)
{
    if (target.metaType().id() != QMetaType::QVariantMap || base.metaType().id() != QMetaType::QVariantMap)
        return;
    QVariantMap merged = target.toMap();
    const QVariantMap inherited = base.toMap();
    for (auto it = inherited.constBegin(); it != inherited.constEnd(); ++it) {
        auto own = merged.find(it.key());
        if (own == merged.end())
            merged.insert(it.key(), *it);
        else
            applyBaseProperty(*own, *it);
    }
    target = merged;
}

// After a file was read: themes waiting for their base try again, and those
// that now resolve are announced.
void TSThemes::resolveMissingBases()
{
    for (int row = 0; row < m_themes.size(); ++row) {
        if (m_themes.at(row).error != TSInfo::THE_MissingBaseClass)
            continue;
        QStringList visited;
        if (applyBaseTheme(m_themes[row], &visited))
            applyThemeChanges(row);
    }
}

int TSThemes::themeIdxByID(const QString& id) const
{
    for (int row = 0; row < m_themes.size(); ++row)
        if (m_themes.at(row).ID == id)
            return row;
    return -1;
}

int TSThemes::themeIdxByFile(const QString& path) const
{
    for (int row = 0; row < m_themes.size(); ++row)
        if (m_themes.at(row).path == path)
            return row;
    return -1;
}

// ---------------------------------------------------------------------------
// The watched folder

// Reads a user file into a new last row (row < 0) or over an existing row.
void TSThemes::readUserFile(const QString& path, int row)
{
    if (row >= 0) {
        // An editor that saves by renaming a new file over the old one ends
        // the watch on the old file, whenever the watcher learns of that:
        // the file now under the path is watched afresh before it is read,
        // so no later save is missed.
        m_watcher->removePath(path);
        m_watcher->addPath(path);
    }
    themeInfo theme = readTheme(path);
    theme.internal = false;
    if (row < 0) {
        checkThemeID(theme);
        const int last = int(m_themes.size());
        beginInsertRows(QModelIndex(), last, last);
        m_themes.append(theme);
        endInsertRows();
        m_watcher->addPath(path);
    } else {
        m_themes[row] = theme;
        applyThemeChanges(row);
    }
    resolveMissingBases();
}

void TSThemes::onDirectoryChanged(const QString& folderPath)
{
    const QStringList files = ThemeFiles(folderPath);
    for (const QString& path : files) {
        const int row = themeIdxByFile(path);
        if (row >= 0 && Digest(ThemeFileBytes(path)) == m_themes.at(row).digest)
            continue;
        readUserFile(path, row);
    }
    for (int row = int(m_themes.size()) - 1; row >= 0; --row) {
        const themeInfo& theme = m_themes.at(row);
        if (theme.internal || files.contains(theme.path))
            continue;
        m_watcher->removePath(theme.path);
        beginRemoveRows(QModelIndex(), row, row);
        m_themes.removeAt(row);
        endRemoveRows();
    }
}

void TSThemes::onFileChanged(const QString& folderPath)
{
    const int row = themeIdxByFile(folderPath);
    const QFileInfo file(folderPath);
    if (file.exists()) {
        if (row < 0 || Digest(ThemeFileBytes(folderPath)) == m_themes.at(row).digest)
            return;
        readUserFile(folderPath, row);
        return;
    }
    if (row >= 0 && !m_themes.at(row).internal) {
        beginRemoveRows(QModelIndex(), row, row);
        m_themes.removeAt(row);
        endRemoveRows();
    }
    m_watcher->removePath(folderPath);
}

// ---------------------------------------------------------------------------
// Selecting

void TSThemes::setStyleObject(QObject* styleObj)
{
    m_styleObject = styleObj;
}

bool TSThemes::selectKey(const QString& key)
{
    const int row = themeIdxByID(key);
    if (row < 0 || !m_themes.at(row).content.contains(QStringLiteral("style")))
        return false;
    m_selectedKey = key;
    m_selectedFile = m_themes.at(row).path;
    applySelectedTheme();
    return true;
}

void TSThemes::applySelectedTheme()
{
    const int row = themeIdxByID(m_selectedKey);
    if (row < 0)
        return;
    const auto style = m_themes.at(row).content.constFind(QStringLiteral("style"));
    if (style == m_themes.at(row).content.constEnd() || !m_styleObject)
        return;
    const QVariantMap values = style->toMap();
    const QMetaObject* meta = m_styleObject->metaObject();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const int index = meta->indexOfProperty(it.key().toLatin1().constData());
        if (index < 0)
            continue;
        const QMetaProperty property = meta->property(index);
        // Writing an equal value would still wake every binding on it.
        if (property.read(m_styleObject) == *it)
            continue;
        property.write(m_styleObject, *it);
    }
}

void TSThemes::applyThemeChanges(int row)
{
    if (m_starting)
        return;
    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed, {});
    if (isSelected(m_themes.at(row)))
        emit currentThemeModified();
}

// Before the first selection no row is the selected one, not even a row
// whose file gave no identifier.
bool TSThemes::isSelected(const themeInfo& theme) const
{
    return (!m_selectedKey.isEmpty() && theme.ID == m_selectedKey)
           || (!m_selectedFile.isEmpty() && theme.path == m_selectedFile);
}

void TSThemes::bgColorChanged(const QString&) {}
