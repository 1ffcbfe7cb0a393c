// The language list against the built-in catalogues and user catalogues that
// lrelease builds from the fixtures in data/lang: rows and their fields, the
// "default" choice, the stored choice, installing a catalogue, the watched
// user folder, and a QML text translated again.

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "app/core/TSSettings.h"
#include "app/models/tests/WatchedModel.h"
#include "app/shell/TSLanguages.h"

namespace {

const QString kSettingsKey = QStringLiteral("AppSettings.selectedLanguage");

QString fixture(const QString& name)
{
    return QStringLiteral(TS_LANG_FIXTURES "/") + name;
}

QString userFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Translations");
}

QString userFile(const QString& name)
{
    return userFolder() + u'/' + name;
}

// The built-in catalogue of a code, wherever below ":/Translations" it sits.
QString builtIn(const QString& code)
{
    QDirIterator it(QStringLiteral(":/Translations"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileName() == QStringLiteral("Tessaro_%1.qm").arg(code))
            return it.filePath();
    }
    return {};
}

// The splash text every catalogue here translates, as the application now
// translates it.
QString safeByDefault()
{
    return QCoreApplication::translate("QObject", "safe by default");
}

// Writes `bytes` to the user file `name` in place (as lrelease writes its
// output). With a time, the file is given that modification time, as a
// second write within one tick of the file system's clock has.
void writeUserFile(const QString& name, const QByteArray& bytes, const QDateTime& modified = {})
{
    QDir().mkpath(userFolder());
    QFile file(userFile(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    QVERIFY(file.flush());
    if (modified.isValid())
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

QByteArray read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void placeFixture(const QString& fixtureName, const QString& name)
{
    const QByteArray bytes = read(fixture(fixtureName));
    QVERIFY2(!bytes.isEmpty(), qPrintable(fixture(fixtureName)));
    writeUserFile(name, bytes);
}

// Rows by role, as QML reads them.
QVariant at(const TSLanguages& model, int row, TSLanguages::TSLanguagesRoles role)
{
    return model.data(model.index(row, 0), role);
}

} // namespace

class TestTSLanguages : public QObject {
    Q_OBJECT

    QLocale m_systemLocale;

private slots:
    void initTestCase()
    {
        m_systemLocale = QLocale();
        for (const QString name : {"Tessaro_de.qm", "Tessaro_pt_BR.qm", "changed/Tessaro_de.qm",
                                   "changed/Tessaro_pt_BR.qm", "empty/Tessaro_it.qm"})
            QVERIFY2(QFile::exists(fixture(name)), qPrintable(fixture(name)));
    }

    void cleanup()
    {
        QDir(userFolder()).removeRecursively();
        QLocale::setDefault(m_systemLocale);
        TSSettings settings(nullptr);
        settings.removeSetting(kSettingsKey);
    }

    // The eight catalogues the program carries, each a row of its own.
    void builtInCatalogues_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("autoTranslated");
        QTest::newRow("de") << "de" << false;
        QTest::newRow("en") << "en" << false;
        QTest::newRow("es") << "es" << true;
        QTest::newRow("fr") << "fr" << true;
        QTest::newRow("hr") << "hr" << true;
        QTest::newRow("it") << "it" << true;
        QTest::newRow("sl") << "sl" << false;
        QTest::newRow("zh") << "zh" << false;
    }

    void builtInCatalogues()
    {
        QFETCH(QString, code);
        QFETCH(bool, autoTranslated);

        TSLanguages languages(nullptr, nullptr);
        QCOMPARE(languages.rowCount(), 8);
        const int row = languages.indexOf(QStringLiteral("locale"), code);
        QVERIFY(row >= 0);
        QCOMPARE(at(languages, row, TSLanguages::NameRole).toString(), QLocale(code).nativeLanguageName());
        QCOMPARE(at(languages, row, TSLanguages::PathRole).toString(), builtIn(code));
        QVERIFY(builtIn(code).startsWith(QStringLiteral(":/Translations/")));
        QCOMPARE(at(languages, row, TSLanguages::AutoTranslatedRole).toBool(), autoTranslated);
        QCOMPARE(languages.translationIdxByFile(builtIn(code)), row);
        QCOMPARE(languages.translationIdxByName(QLocale(code).nativeLanguageName()), row);
        // Without a settings store nothing is selected.
        QCOMPARE(languages.selectedLanguage(), QString());
    }

    void rolesOutsideTheRows()
    {
        TSLanguages languages(nullptr, nullptr);
        QCOMPARE(languages.roleNames().value(TSLanguages::NameRole), QByteArray("name"));
        QCOMPARE(languages.roleNames().value(TSLanguages::LocaleRole), QByteArray("locale"));
        QCOMPARE(languages.roleNames().value(TSLanguages::PathRole), QByteArray("path"));
        QCOMPARE(languages.roleNames().value(TSLanguages::AutoTranslatedRole), QByteArray("autoTranslated"));
        QVERIFY(!languages.data(languages.index(0, 0), TSLanguages::AutoTranslatedRole + 1).isValid());
        QVERIFY(!languages.data(languages.index(0, 0)).isValid());
        QVERIFY(!languages.data(languages.index(8, 0), TSLanguages::NameRole).isValid());
        QCOMPARE(languages.translationIdxByName(QStringLiteral("Klingon")), -1);
        QCOMPARE(languages.translationIdxByFile(QStringLiteral("/nowhere/Tessaro_de.qm")), -1);
    }

    // What the file name of a user catalogue makes of it at start.
    void userCatalogueNames_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("locale");  // empty: no row
        QTest::addColumn<bool>("autoTranslated");
        QTest::addColumn<int>("rows");
        const QByteArray de = read(fixture("Tessaro_de.qm"));

        // The second "_" ends the code: a region does not reach it.
        QTest::newRow("region after the code") << "Tessaro_pt_BR.qm" << read(fixture("Tessaro_pt_BR.qm")) << "pt" << true << 9;
        // Takes the built-in German row over.
        QTest::newRow("built-in language") << "Tessaro_de.qm" << de << "de" << false << 8;
        // The comparison with the human-translated codes is exact.
        QTest::newRow("code in capitals") << "Tessaro_DE.qm" << de << "DE" << true << 8;
        QTest::newRow("no _ in the name") << "Tessaro.qm" << de << "" << false << 8;
        QTest::newRow("not a catalogue") << "Tessaro_fr.qm" << QByteArray("not a catalogue") << "" << false << 8;
        QTest::newRow("empty catalogue") << "Tessaro_it.qm" << read(fixture("empty/Tessaro_it.qm")) << "" << false << 8;
        QTest::newRow("empty file") << "Tessaro_hr.qm" << QByteArray() << "" << false << 8;
    }

    void userCatalogueNames()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, locale);
        QFETCH(bool, autoTranslated);
        QFETCH(int, rows);

        writeUserFile(fileName, bytes);
        TSLanguages languages(nullptr, nullptr);
        QCOMPARE(languages.rowCount(), rows);
        const int row = languages.translationIdxByFile(userFile(fileName));
        if (locale.isEmpty()) {
            QCOMPARE(row, -1);
            // The built-in rows stay as they are.
            for (const QString code : {"de", "fr", "hr", "it"})
                QVERIFY(languages.translationIdxByFile(builtIn(code)) >= 0);
            return;
        }
        QVERIFY(row >= 0);
        QCOMPARE(at(languages, row, TSLanguages::LocaleRole).toString(), locale);
        QCOMPARE(at(languages, row, TSLanguages::NameRole).toString(), QLocale(locale).nativeLanguageName());
        QCOMPARE(at(languages, row, TSLanguages::AutoTranslatedRole).toBool(), autoTranslated);
        // A row of a language that has a built-in catalogue is that row.
        const int builtInRow = languages.indexOf(QStringLiteral("name"), QLocale(locale).nativeLanguageName());
        QCOMPARE(builtInRow, row);
        if (rows == 8)
            QCOMPARE(languages.translationIdxByFile(builtIn(QStringLiteral("de"))), -1);
    }

    // The stored choice, and "default" under the system's language.
    void startingLanguage_data()
    {
        QTest::addColumn<QLocale>("system");
        QTest::addColumn<QVariant>("stored");  // invalid: no entry
        QTest::addColumn<QString>("userCatalogue");
        QTest::addColumn<QString>("selected");  // a built-in code, or "user" for the user catalogue
        QTest::addColumn<QString>("translation");

        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("default on a German system") << german << QVariant("default") << "" << "de" << "standardmäßig sicher";
        QTest::newRow("nothing stored") << german << QVariant() << "" << "de" << "standardmäßig sicher";
        QTest::newRow("empty text stored") << german << QVariant("") << "" << "de" << "standardmäßig sicher";
        QTest::newRow("default, no catalogue of the system's language")
            << QLocale(QLocale::Japanese, QLocale::Japan) << QVariant("default") << "" << "en" << "safe by default";
        QTest::newRow("default, a user catalogue of the system's language")
            << QLocale(QLocale::Portuguese, QLocale::Brazil) << QVariant("default") << "Tessaro_pt_BR.qm" << "user"
            << "seguro por padrão";
        QTest::newRow("a stored path") << german << QVariant(builtIn("zh")) << "" << "zh" << "默认安全";
        QTest::newRow("a stored path that no row has")
            << german << QVariant("/nowhere/Tessaro_de.qm") << "" << "" << "safe by default";
    }

    void startingLanguage()
    {
        QFETCH(QLocale, system);
        QFETCH(QVariant, stored);
        QFETCH(QString, userCatalogue);
        QFETCH(QString, selected);
        QFETCH(QString, translation);

        QLocale::setDefault(system);
        if (!userCatalogue.isEmpty())
            placeFixture(userCatalogue, userCatalogue);
        TSSettings settings(nullptr);
        if (stored.isValid())
            QVERIFY(settings.writeSetting(kSettingsKey, stored));
        {
            TSLanguages languages(nullptr, &settings);
            const QString expected = selected == QStringLiteral("user") ? userFile(userCatalogue)
                                     : selected.isEmpty()               ? QString()
                                                                         : builtIn(selected);
            QCOMPARE(languages.selectedLanguage(), expected);
            QCOMPARE(safeByDefault(), translation);
        }
        // The catalogue leaves with its object.
        QCOMPARE(safeByDefault(), QStringLiteral("safe by default"));
    }

    void selecting()
    {
        QQmlApplicationEngine engine;
        TSLanguages languages(&engine, nullptr);
        QSignalSpy changed(&languages, &TSLanguages::languageChanged);

        languages.selectLanguage(builtIn("de"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(languages.selectedLanguage(), builtIn("de"));
        QCOMPARE(safeByDefault(), QStringLiteral("standardmäßig sicher"));

        // The selected one again: nothing is loaded, nothing signalled.
        languages.selectLanguage(builtIn("de"));
        QCOMPARE(changed.count(), 1);
        // A path that no row has changes nothing.
        languages.selectLanguage(QStringLiteral("/nowhere/Tessaro_fr.qm"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(languages.selectedLanguage(), builtIn("de"));

        languages.selectLanguage(builtIn("sl"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(safeByDefault(), QStringLiteral("privzeto varno"));
    }

    // Without an engine (the program entry's early instance) the catalogue is
    // installed, and nothing is signalled.
    void withoutEngine()
    {
        TSLanguages languages(nullptr, nullptr);
        QSignalSpy changed(&languages, &TSLanguages::languageChanged);
        languages.selectLanguage(builtIn("de"));
        QCOMPARE(safeByDefault(), QStringLiteral("standardmäßig sicher"));
        QCOMPARE(changed.count(), 0);
    }

    // A catalogue that no longer loads when selected: none of this object's
    // stays installed, the choice is taken all the same, nothing signalled.
    void catalogueFailsWhenApplied()
    {
        placeFixture("Tessaro_pt_BR.qm", "Tessaro_pt_BR.qm");
        QQmlApplicationEngine engine;
        TSLanguages languages(&engine, nullptr);
        languages.selectLanguage(builtIn("de"));
        QSignalSpy changed(&languages, &TSLanguages::languageChanged);

        // Spoilt before the watcher has been heard.
        writeUserFile("Tessaro_pt_BR.qm", "spoilt");
        languages.selectLanguage(userFile("Tessaro_pt_BR.qm"));
        QCOMPARE(languages.selectedLanguage(), userFile("Tessaro_pt_BR.qm"));
        QCOMPARE(safeByDefault(), QStringLiteral("safe by default"));
        QCOMPARE(changed.count(), 0);
    }

    // The catalogue in use rewritten in place, as lrelease writes: the
    // translations already installed keep working until the watcher reads
    // the new file (a mapped file would be read past its new end).
    void catalogueInUseRewrittenInPlace()
    {
        placeFixture("Tessaro_de.qm", "Tessaro_de.qm");
        TSLanguages languages(nullptr, nullptr);
        languages.selectLanguage(userFile("Tessaro_de.qm"));
        QCOMPARE(safeByDefault(), QStringLiteral("sicher (Benutzerkatalog)"));

        QFile file(userFile("Tessaro_de.qm"));
        QVERIFY(file.resize(0));
        QCOMPARE(safeByDefault(), QStringLiteral("sicher (Benutzerkatalog)"));
    }

    // A QML text follows the language: it is translated again before
    // languageChanged is heard.
    void qmlTextTranslated()
    {
        placeFixture("Tessaro_pt_BR.qm", "Tessaro_pt_BR.qm");
        QQmlApplicationEngine engine;
        QQmlComponent component(&engine);
        // qsTr takes its context from the file name.
        component.setData("import QtQml\nQtObject { property string text: qsTr(\"hold on\") }",
                          QUrl(QStringLiteral("qrc:/probe/LanguageProbe.qml")));
        std::unique_ptr<QObject> probe(component.create());
        QVERIFY2(probe, qPrintable(component.errorString()));
        QCOMPARE(probe->property("text").toString(), QStringLiteral("hold on"));

        TSLanguages languages(&engine, nullptr);
        QStringList heard;
        connect(&languages, &TSLanguages::languageChanged, this,
                [&] { heard.append(probe->property("text").toString()); });
        languages.selectLanguage(userFile("Tessaro_pt_BR.qm"));
        QCOMPARE(heard, QStringList{QStringLiteral("aguarde")});
    }

    // A built-in row in use taken over by a user catalogue put there while
    // the program runs: the user's catalogue is installed at once.
    void selectedRowTakenOver()
    {
        QDir().mkpath(userFolder());
        QQmlApplicationEngine engine;
        apptest::WatchedModel<TSLanguages> watched(new TSLanguages(&engine, nullptr));
        TSLanguages& languages = *watched.model;
        languages.selectLanguage(builtIn("de"));
        QSignalSpy changed(&languages, &TSLanguages::languageChanged);

        placeFixture("Tessaro_de.qm", "Tessaro_de.qm");
        QTRY_COMPARE_WITH_TIMEOUT(safeByDefault(), QStringLiteral("sicher (Benutzerkatalog)"), 90000);
        QCOMPARE(changed.count(), 1);
        const int row = languages.indexOf(QStringLiteral("locale"), QStringLiteral("de"));
        QCOMPARE(at(languages, row, TSLanguages::PathRole).toString(), userFile("Tessaro_de.qm"));
        // The row stays the one in use under its new file.
        QCOMPARE(languages.selectedLanguage(), userFile("Tessaro_de.qm"));
    }

    // The watched user folder while the program runs: catalogues added,
    // changed and removed, with the model under Qt's model tester. Only the
    // catalogue in use is installed again when it changes.
    void watchedFolder()
    {
        QDir().mkpath(userFolder());
        QQmlApplicationEngine engine;
        apptest::WatchedModel<TSLanguages> watched(new TSLanguages(&engine, nullptr));
        TSLanguages& languages = *watched.model;
        QSignalSpy changed(&languages, &TSLanguages::languageChanged);
        QList<int> changedRows;
        connect(&languages, &QAbstractItemModel::dataChanged, this,
                [&](const QModelIndex& first, const QModelIndex& last) {
                    for (int row = first.row(); row <= last.row(); ++row)
                        changedRows.append(row);
                });
        const QString de = userFile("Tessaro_de.qm");
        const QString pt = userFile("Tessaro_pt_BR.qm");

        // Added: a new language is a new last row.
        placeFixture("Tessaro_pt_BR.qm", "Tessaro_pt_BR.qm");
        QTRY_COMPARE_WITH_TIMEOUT(languages.rowCount(), 9, 90000);
        QCOMPARE(at(languages, 8, TSLanguages::PathRole).toString(), pt);
        QCOMPARE(at(languages, 8, TSLanguages::LocaleRole).toString(), QStringLiteral("pt"));

        // Added: a language with a built-in row takes the row over, and is
        // not installed, since another language (none) is in use.
        const int deRow = languages.translationIdxByFile(builtIn("de"));
        placeFixture("Tessaro_de.qm", "Tessaro_de.qm");
        QTRY_COMPARE_WITH_TIMEOUT(at(languages, deRow, TSLanguages::PathRole).toString(), de, 90000);
        QCOMPARE(languages.rowCount(), 9);
        QCOMPARE(safeByDefault(), QStringLiteral("safe by default"));
        QCOMPARE(changed.count(), 0);

        languages.selectLanguage(de);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(safeByDefault(), QStringLiteral("sicher (Benutzerkatalog)"));

        // Changed, in use: installed again at once.
        placeFixture("changed/Tessaro_de.qm", "Tessaro_de.qm");
        QTRY_COMPARE_WITH_TIMEOUT(safeByDefault(), QStringLiteral("sicher (geänderter Benutzerkatalog)"), 90000);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(languages.selectedLanguage(), de);

        // Changed, not in use: the row is read again, the language in use
        // stays.
        const int ptRow = languages.translationIdxByFile(pt);
        changedRows.clear();
        placeFixture("changed/Tessaro_pt_BR.qm", "Tessaro_pt_BR.qm");
        QTRY_VERIFY_WITH_TIMEOUT(changedRows.contains(ptRow), 90000);
        QCOMPARE(safeByDefault(), QStringLiteral("sicher (geänderter Benutzerkatalog)"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(languages.selectedLanguage(), de);

        // Removed: the row goes.
        QVERIFY(QFile::remove(pt));
        QTRY_COMPARE_WITH_TIMEOUT(languages.translationIdxByFile(pt), -1, 90000);
        QCOMPARE(languages.rowCount(), 8);
        // A built-in row taken over goes with the user's file, until the
        // next start.
        QVERIFY(QFile::remove(de));
        QTRY_COMPARE_WITH_TIMEOUT(languages.translationIdxByFile(de), -1, 90000);
        QCOMPARE(languages.rowCount(), 7);
        QCOMPARE(languages.indexOf(QStringLiteral("locale"), QStringLiteral("de")), -1);
    }

    // The catalogue in use rewritten within one tick of the file system's
    // clock keeps its modification time: the new one is installed all the
    // same.
    void rewriteOfTheSameTime()
    {
        const QDateTime at = QDateTime::currentDateTime().addSecs(-50000);
        const QString de = userFile("Tessaro_de.qm");
        writeUserFile("Tessaro_de.qm", read(fixture("Tessaro_de.qm")), at);
        TSLanguages languages(nullptr, nullptr);
        languages.selectLanguage(de);
        QCOMPARE(safeByDefault(), QStringLiteral("sicher (Benutzerkatalog)"));

        writeUserFile("Tessaro_de.qm", read(fixture("changed/Tessaro_de.qm")), at);
        QCOMPARE(QFileInfo(de).lastModified(), at);
        QTRY_COMPARE_WITH_TIMEOUT(safeByDefault(), QStringLiteral("sicher (geänderter Benutzerkatalog)"), 90000);
    }

    // A user catalogue caught half-written (or spoilt) keeps its row as it
    // was read last; the next change that makes it usable is read again.
    void spoiltUserCatalogueKeepsItsRow()
    {
        placeFixture("Tessaro_pt_BR.qm", "Tessaro_pt_BR.qm");
        apptest::WatchedModel<TSLanguages> watched(new TSLanguages(nullptr, nullptr));
        TSLanguages& languages = *watched.model;
        const QString pt = userFile("Tessaro_pt_BR.qm");
        const int row = languages.translationIdxByFile(pt);
        QVERIFY(row >= 0);

        writeUserFile("Tessaro_pt_BR.qm", "half a catalo");
        // The watcher's two ways in, called at once rather than waited for.
        QVERIFY(QMetaObject::invokeMethod(&languages, "onFileChanged", Q_ARG(QString, pt)));
        QVERIFY(QMetaObject::invokeMethod(&languages, "onDirectoryChanged", Q_ARG(QString, userFolder())));
        QCOMPARE(languages.translationIdxByFile(pt), row);
        QCOMPARE(at(languages, row, TSLanguages::LocaleRole).toString(), QStringLiteral("pt"));
        QCOMPARE(at(languages, row, TSLanguages::NameRole).toString(), QLocale(QStringLiteral("pt")).nativeLanguageName());

        placeFixture("changed/Tessaro_pt_BR.qm", "Tessaro_pt_BR.qm");
        languages.selectLanguage(pt);
        QCOMPARE(safeByDefault(), QStringLiteral("seguro por padrão (alterado)"));
    }

    void dumpsTheRows()
    {
        placeFixture("Tessaro_pt_BR.qm", "Tessaro_pt_BR.qm");
        TSLanguages languages(nullptr, nullptr);
        QTest::ignoreMessage(QtDebugMsg, "Languages:");
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Name: %1 Locale: pt Path: %2")
                                                        .arg(QLocale(QStringLiteral("pt")).nativeLanguageName(),
                                                             userFile("Tessaro_pt_BR.qm"))));
        for (int row = 0; row < 8; ++row)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Name: .+ Locale: .+ Path: :/Translations/")));
        languages.dumpLanugages();
    }
};

int main(int argc, char** argv)
{
    // A settings file and a writable data folder of this run's own: QSettings
    // and QStandardPaths read their folders from these.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    QGuiApplication app(argc, argv);
    TestTSLanguages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tslanguages.moc"
