#pragma once
// The interface's colour themes as a list model: the built-in themes of the
// resources (":/Themes") and the user's theme files of the writable "Themes"
// folder, each checked against the first base-less theme read (the
// reference), with base themes merged in. The "style" values of the selected
// theme are written into the properties of the style object that QML hands
// over. Every row also carries the decoration of the node service's current
// event (TSThemesEvents.cpp), whose pictures QML reads through the "events"
// image provider.
//
// Everything but the event image table lives on the GUI thread; the table
// is also read by the QML image loader, under eventImageLock().

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app/core/TSInfo.h"
#include "app/core/TSItemModel.h"

class QFileSystemWatcher;
class QQmlEngine;
class TSLib;

class TSThemes : public TSItemModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("TSThemes is provided by the back end")

public:
    struct themeInfo {
        QString name;
        QString baseID;
        QString ID;
        int apiVersion = 0;
        QString author;
        QString path;
        QVariantMap content;
        bool internal = true;
        TSInfo::ThemeErrorE error = TSInfo::THE_NoError;
        QString errorInfo;
        QByteArray digest;  // of the file's bytes when it was read
        QVariantMap eventInfo;
    };

    enum Roles {
        NameRole = Qt::UserRole + 1,  // 257
        KeyRole,
        BaseIDRole,
        IDRole,
        ApiVersionRole,
        AuthorRole,
        PathRole,
        ContentRole,
        InternalRole,
        ErrorRole,
        ErrorInfoRole,
        EventInfoRole,  // 268
    };

    // Limits of a theme file: a larger file, or objects and arrays nested
    // deeper, read as a parse error, so a hostile file in the writable folder
    // can neither exhaust memory nor the stack of the recursive merges.
    static constexpr qint64 kMaxThemeFileSize = 1024 * 1024;
    static constexpr int kMaxThemeDepth = 64;

    TSThemes(TSLib* lib, QQmlEngine* engine, QObject* parent = nullptr);
    ~TSThemes() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex& index, int role) const override;
    Q_INVOKABLE QVariant data(const QModelIndex& index) const { return data(index, 0); }

    // Stores the object whose properties take the selected theme's "style"
    // values; applies nothing by itself.
    Q_INVOKABLE void setStyleObject(QObject* styleObj);
    // Selects the first theme with this identifier and writes its style
    // values into the style object; false (nothing changed) when no row has
    // it or the theme has no "style". The row's error is not consulted: QML
    // checks it first.
    Q_INVOKABLE bool selectKey(const QString& key);
    Q_INVOKABLE int indexOfKey(const QString& key) const { return themeIdxByID(key); }
    Q_INVOKABLE void refreshEvents();
    // Kept for the interface; has no effect.
    Q_INVOKABLE void bgColorChanged(const QString& color);
    Q_INVOKABLE QString selectedKey() const { return m_selectedKey; }

    // The converted content of a theme file's bytes; on failure empty, with
    // `error` and `errorInfo` set (THE_ParseError: rapidjson's English
    // message and the byte offset counted from the file's first byte).
    static QVariantMap readThemeContent(const QByteArray& bytes, TSInfo::ThemeErrorE* error, QString* errorInfo);

    // The pictures of the current event's decorations, by qmlId followed by
    // baseTheme, for the "events" image provider; read and written under
    // eventImageLock().
    QHash<QString, QImage>* eventImages() { return &m_eventImages; }
    QRecursiveMutex* eventImageLock() { return &m_eventLock; }

    // The writable folder of user theme files.
    static QString userThemesFolder();

public slots:
    // The built-in themes' names follow the interface's language.
    void retranslate();

signals:
    // A row whose identifier is the selected key, or whose file is the
    // selected file, has changed.
    void currentThemeModified();

private slots:
    void onDirectoryChanged(const QString& folderPath);
    void onFileChanged(const QString& folderPath);
    void onEventsFetched(TSInfo::ErrorCodeE err, QList<TSInfo::eventInfoS> events);

private:
    themeInfo readTheme(const QString& path);
    void checkThemeID(themeInfo& theme) const;
    bool checkTheme(themeInfo& theme) const;
    static bool sameType(const QVariant& a, const QVariant& b, QString* errorInfo);
    bool applyBaseTheme(themeInfo& theme, QStringList* visited);
    static void applyBaseProperty(QVariant& target, const QVariant& base);
    void resolveMissingBases();
    void applyThemeChanges(int row);
    bool isSelected(const themeInfo& theme) const;
    void applySelectedTheme();
    int themeIdxByID(const QString& id) const;
    int themeIdxByFile(const QString& path) const;
    void readUserFile(const QString& path, int row);

    QList<themeInfo> m_themes;
    QVariantMap m_reference;
    QPointer<QObject> m_styleObject;
    QFileSystemWatcher* m_watcher = nullptr;
    QString m_selectedKey;
    QString m_selectedFile;
    TSLib* m_lib = nullptr;
    // While the constructor reads the first rows nobody can see them yet, so
    // their changes are not announced one by one.
    bool m_starting = true;

    QHash<QString, QImage> m_eventImages;
    QRecursiveMutex m_eventLock;
};
