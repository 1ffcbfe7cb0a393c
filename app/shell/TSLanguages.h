#pragma once
// The interface languages: one row per translation catalogue (".qm") built
// into the program under ":/Translations" or put by the user into the
// "Translations" folder of the writable application-data folder. The object
// installs the selected language's catalogue in the application, makes the
// QML engine translate again, and follows the user's folder while the program
// runs: catalogues added there appear as rows, removed ones disappear, and a
// changed one is read again (and installed again when it is the one in use).
//
// A user catalogue whose language has a built-in row takes that row over, so a
// user can correct a shipped translation without a new program build.
//
// Everything runs on the GUI thread: the constructor, the watcher's signals
// and QML's calls. The rows are guarded by a recursive mutex all the same, as
// in the other list models, and the row notifications go out while it is held.
//
// The program entry makes a first instance without an engine, so that the
// stored language is installed before the splash texts are translated; the
// composition root makes the one QML uses.

#include <QByteArray>
#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QList>
#include <QModelIndex>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "app/core/TSItemModel.h"

class QQmlEngine;
class TSSettings;

class TSLanguages : public TSItemModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("TSLanguages is provided by the back end")

public:
    struct languageInfo {
        QString name;            // the language's own name; empty: no usable catalogue
        QString locale;          // the code taken from the file name, such as "de"
        QString path;
        QByteArray digest;       // of a user's file's bytes when it was read; empty when built in
        bool internal = false;   // built in, not from the user's folder
        bool autoTranslated = false;
    };

    enum TSLanguagesRoles {
        NameRole = Qt::UserRole + 1,  // 257
        LocaleRole,
        PathRole,
        AutoTranslatedRole,  // 260
    };
    Q_ENUM(TSLanguagesRoles)

    // Languages that people translated; every other catalogue counts as made
    // by machine translation. The comparison is exact, letter case included.
    static const QStringList kHumanTranslated;

    // The settings store, when given, names the language to select at once
    // ("AppSettings.selectedLanguage"); without an engine the catalogue is
    // installed but nothing translates again and nothing is signalled.
    TSLanguages(QQmlEngine* engine, TSSettings* settings);
    // Destroying the translator removes it from the application.
    ~TSLanguages() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex& index, int role) const override;
    // Role 0, which has no value.
    Q_INVOKABLE QVariant data(const QModelIndex& index) const;
    QList<int> boolRoles() const override;

    // The path of the selected catalogue; empty until one is selected.
    Q_INVOKABLE QString selectedLanguage() const;
    // Selects a catalogue by its path; "default" stands for the system's
    // language when it has a catalogue, else English. A path no row has, or
    // the selected one again, changes nothing.
    Q_INVOKABLE void selectLanguage(QString path);

    // One catalogue file as a row; an empty name when the file is no usable
    // catalogue (no "_" in its name, unreadable, or empty). Notes the file as
    // the system language's or English catalogue as it goes.
    languageInfo parseLanguageFile(const QFileInfo& info, bool internal);
    // Installs the record's catalogue; a catalogue that fails to load leaves
    // none of this object's installed and signals nothing.
    void applyLanguageChanges(const languageInfo& record);
    // The first row with exactly that name, respectively path; -1 if none.
    int translationIdxByName(const QString& name) const;
    int translationIdxByFile(const QString& path) const;
    // The rows, to the debug output.
    void dumpLanugages() const;

signals:
    // A catalogue was installed and the engine translated again.
    void languageChanged();

private slots:
    // The user's Translations folder changed: catalogues added, changed or
    // removed.
    void onDirectoryChanged(QString folderPath);
    // A watched catalogue changed or went away (the argument is its path).
    void onFileChanged(QString folderPath);

private:
    // Row `row` takes every field of `record`; announced as a change of the row.
    void replaceRow(int row, const languageInfo& record);
    void dropRow(int row);
    void watchFile(const QString& path);

    mutable QRecursiveMutex m_mutex;
    QList<languageInfo> m_languages;
    QString m_selectedPath;
    // The catalogue of the system's language and the English one, as the
    // last parsed file of each left them; "default" selects one of them.
    QString m_systemLanguagePath;
    QString m_englishPath;
    QTranslator* m_translator = nullptr;
    // What the translator reads from; the destructor deletes the translator
    // before this goes.
    QByteArray m_catalogue;
    QFileSystemWatcher* m_watcher = nullptr;
    QQmlEngine* m_engine = nullptr;
    TSSettings* m_settings = nullptr;
};
