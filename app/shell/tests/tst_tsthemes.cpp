// The theme model: the built-in themes of the resources, user theme files in
// the writable "Themes" folder (the library environment's private data
// folder) read, checked, merged with their bases and followed on disk, the
// selected theme's style written into a style object, and the node service's
// event decorations, from recorded replies (data/event_banner_fixtures.json,
// made by data/make_event_banner_fixtures.py) served by the local HTTPS
// server through the real library.
//
// Parse errors are checked against rapidjson itself, parsing the same bytes
// with its default flags, as the independent reference of its messages and
// offsets. Every model is watched by Qt's model tester.

#include <QtTest>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickImageProvider>
#include <QSignalSpy>
#include <QStandardPaths>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/models/tests/WatchedModel.h"
#include "app/shell/TSThemes.h"
#include "app/testing/JsonFixtures.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"

using apptest::LibraryEnvironment;
using apptest::WatchedModel;

namespace {

constexpr const char* kEventsPath = "/api-live/blockChain/application/eventsInfo";

// The style keys of the built-in themes, in file order.
const QStringList kStyleKeys = {
    "invertedExchangeLogo", "invertedLogo", "black", "disabled", "switchPadding", "accent", "speedupIconColor",
    "bg", "settingspanebg", "inputBorder", "moreButtonHover", "exchangeRowBGSelected", "capslockWarningIndicator",
    "exchangeRowBGSelectedLine", "popupinvertedbg", "sideMenuBG", "darkInputBG", "shadowColor10", "shadowColor25",
    "progressBarBG", "menuTextWhite", "menuTextWhiteDarker", "menuTextWhiteDark", "menuMouseHover", "highlightText",
    "transparent",
    "green", "red", "yellow", "yellowAlert", "yellowBright", "violet", "blue", "white", "whiteDisabled",
    "transactionIn", "transactionAmount", "transactionOut", "transactionFeeText", "transactionLightText",
    "transactionDarkText", "transactionBG", "transactionBGExtended", "buttonBG", "buttonText", "network", "button",
    "graphLine", "rangeGraphStart", "rangeGraphEnd", "portfolioItemHovered", "searchBarBorder", "searchBarText",
    "favoritesButton", "listViewBG", "listViewText", "switchEnabledColor", "switchDisabledColor",
    "switchHandleColor", "transaprentMenu", "lockScreenText", "lockScreenText2", "scrollBarBGColor", "scrollBar",
    "popup", "popupMobile", "sliderHandle", "buttonDark", "buttonDarkText", "buttonBorder", "textlowkey",
    "popupSeperatorColor", "inputBG", "settingsTopMenuCOlor", "settingsSubMenuCOlor",
    "settingsTopMenuHoveredCOlor", "settingsRightPanelBG", "walletNameText", "cryptoIcon", "amount", "amountFiat",
    "sliderHandleColor", "gradientStartColor", "gradientStopColor", "buttonGray", "buttonGrayColor", "portfolioBG",
    "ttIcon", "activeMenuColor", "transactionDetailsYellow", "transactionDetailsRed", "transactionDetailsOrange",
    "transactionDetailsBlue", "pikiceMenuBG", "toolTipText", "toolTipBG", "bgMobile", "drawerMobile",
    "whiteMobile", "buttonBGMobile", "gradientStopColorMobile", "lockScreenPasswordHintColor", "delegateBGMobile",
    "comboIndicator", "radiusMultiplier", "inputMobile", "inputMobileBorder", "inputMobileIcon",
    "popupInvertedMobile"};

using Writes = QMap<QString, int>;

// A stand-in for the interface's Colors object: a few of its properties,
// each counting the writes it receives.
class StyleObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor bg MEMBER bg_ WRITE setBg)
    Q_PROPERTY(QColor white MEMBER white_ WRITE setWhite)
    Q_PROPERTY(QColor buttonBG MEMBER buttonBG_ WRITE setButtonBG)
    Q_PROPERTY(bool invertedLogo MEMBER invertedLogo_ WRITE setInvertedLogo)
    Q_PROPERTY(double radiusMultiplier MEMBER radiusMultiplier_ WRITE setRadiusMultiplier)
    Q_PROPERTY(QColor neoBlue MEMBER neoBlue_ WRITE setNeoBlue)

public:
    QColor bg_ = QColor("#ff00ff"), white_ = QColor("#ff00ff"), buttonBG_ = QColor("#ff00ff");
    QColor neoBlue_ = QColor("#4454FC");
    bool invertedLogo_ = false;
    double radiusMultiplier_ = 1;
    Writes writes;

    void setBg(const QColor& c) { bg_ = c, ++writes["bg"]; }
    void setWhite(const QColor& c) { white_ = c, ++writes["white"]; }
    void setButtonBG(const QColor& c) { buttonBG_ = c, ++writes["buttonBG"]; }
    void setInvertedLogo(bool b) { invertedLogo_ = b, ++writes["invertedLogo"]; }
    void setRadiusMultiplier(double r) { radiusMultiplier_ = r, ++writes["radiusMultiplier"]; }
    void setNeoBlue(const QColor& c) { neoBlue_ = c, ++writes["neoBlue"]; }
};

QJsonObject Fixtures()
{
    return apptest::ReadJsonObject(QStringLiteral("tests/data/event_banner_fixtures.json"));
}

std::string Compact(const QJsonValue& value)
{
    return apptest::CompactJson(value);
}

bool ScriptEvents(const std::string& reply)
{
    return LibraryEnvironment::script(R"({"routes":[{"method":"POST","path":")" + std::string(kEventsPath)
                                      + R"(","replies":[)" + reply + "]}]}");
}

bool ScriptEventsJson(const QJsonValue& reply)
{
    return ScriptEvents(R"({"json":)" + Compact(reply) + "}");
}

QString ErrorText(const rapidjson::Document& document, size_t skipped)
{
    if (!document.HasParseError())
        return {};
    return QStringLiteral("%1, offset %2")
        .arg(QString::fromLatin1(rapidjson::GetParseError_En(document.GetParseError())))
        .arg(document.GetErrorOffset() + skipped);
}

// rapidjson's own verdict with its default flags on the bytes after the
// leading byte-order-mark bytes the theme reader skips (each of EF, BB, BF
// when it is the next byte), read as they are; the offset counts the
// skipped bytes.
QString ReferenceError(const QByteArray& bytes)
{
    qsizetype skipped = 0;
    for (const char mark : {'\xEF', '\xBB', '\xBF'})
        if (skipped < bytes.size() && bytes.at(skipped) == mark)
            ++skipped;
    rapidjson::Document document;
    rapidjson::MemoryStream stream(bytes.constData() + skipped, size_t(bytes.size() - skipped));
    document.ParseStream(stream);
    return ErrorText(document, size_t(skipped));
}

// rapidjson's verdict on the whole file, byte-order mark included, which it
// takes itself: for a whole mark or none the same as above.
QString WholeFileError(const QByteArray& bytes)
{
    rapidjson::Document document;
    document.Parse(bytes.constData(), size_t(bytes.size()));
    return ErrorText(document, 0);
}

QString UserFolder()
{
    return TSThemes::userThemesFolder();
}

// Writes a user theme file whole: made beside the folder and renamed into
// it, so the watcher sees one finished file. With a time, the file is given
// that modification time, as a second write within one tick of the file
// system's clock has.
void WriteTheme(const QString& name, const QByteArray& bytes, const QDateTime& modified = {})
{
    const QString path = UserFolder() + QLatin1Char('/') + name;
    const QString scratch = UserFolder() + QStringLiteral(".scratch");
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(scratch);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    // The time goes on after the bytes, which a later flush would stamp anew.
    QVERIFY(file.flush());
    if (modified.isValid())
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(std::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(path).constData()), 0);
}

// Rewrites a user theme file in place, keeping the modification time given.
void RewriteThemeInPlace(const QString& name, const QByteArray& bytes, const QDateTime& modified)
{
    QFile file(UserFolder() + QLatin1Char('/') + name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
}

QString UserPath(const QString& name)
{
    return UserFolder() + QLatin1Char('/') + name;
}

QColor ColorOf(const QVariant& value)
{
    return value.metaType().id() == QMetaType::QColor ? value.value<QColor>() : QColor();
}

}  // namespace

class TestTSThemes : public QObject {
    Q_OBJECT

    TSLib* lib = nullptr;
    QJsonObject fixtures;

    // A model, once the events it asked for as it started have arrived, so
    // that no reply of one test reaches the next. The spy listens before the
    // model asks, so a quick reply is not missed; the model's own delivery
    // of it, queued right behind the spy's, is then handed over at once.
    // (Init scripts that reply as "no events", which, should it come late
    // all the same, changes nothing a test looks at.)
    std::unique_ptr<WatchedModel<TSThemes>> makeThemes()
    {
        QueuedSpy started(lib, &TSLib::eventsFetched);
        auto watched = std::make_unique<WatchedModel<TSThemes>>(new TSThemes(lib, nullptr));
        if (!started.wait())
            qWarning("the model's first events did not arrive");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        return watched;
    }

    static int rowOf(const TSThemes& themes, const QString& path)
    {
        return themes.indexOf(QStringLiteral("path"), path);
    }

private slots:
    void initTestCase()
    {
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        fixtures = Fixtures();
        QVERIFY(!fixtures.isEmpty());
        QVERIFY(UserFolder().startsWith(LibraryEnvironment::dataFolder()));
        lib = new TSLib;
    }

    void init()
    {
        // Every model asks for events as it starts: the service has none.
        QVERIFY(ScriptEventsJson(fixtures["events"].toObject()["none"]));
        QDir(UserFolder()).removeRecursively();
    }

    void cleanupTestCase()
    {
        QVERIFY(QTest::qWaitFor([&] { return lib->runningWorkerCount() == 0; }, 90000));
        delete lib;
        LibraryEnvironment::stop();
    }

    // The three built-in themes: rows in resource order, their header
    // fields, the 109 style keys in file order, and what JSON makes of the
    // names that stand twice.
    void builtInThemes()
    {
        auto watched = makeThemes();
        TSThemes& themes = *watched->model;
        QVERIFY(QDir(UserFolder()).exists());
        QCOMPARE(themes.rowCount(), 3);
        const QStringList ids = {"classic", "dark", "light"};
        const QStringList names = {"Classic Mode", "Dark Mode", "Light Mode"};
        for (int row = 0; row < 3; ++row) {
            const QString path = QStringLiteral(":/Themes/Common/Themes/%1.json").arg(ids[row]);
            QCOMPARE(watched->at(row, TSThemes::KeyRole).toString(), ids[row]);
            QCOMPARE(watched->at(row, TSThemes::IDRole).toString(), ids[row]);
            QCOMPARE(watched->at(row, TSThemes::NameRole).toString(), names[row]);
            QCOMPARE(watched->at(row, TSThemes::PathRole).toString(), path);
            QCOMPARE(watched->at(row, TSThemes::InternalRole), QVariant(true));
            QCOMPARE(watched->at(row, TSThemes::ErrorRole), QVariant(0u));
            QCOMPARE(watched->at(row, TSThemes::ApiVersionRole), QVariant(0));
            QCOMPARE(watched->at(row, TSThemes::BaseIDRole).toString(), QString());
            QCOMPARE(watched->at(row, TSThemes::AuthorRole).toString(), QStringLiteral("Quennic"));
            QCOMPARE(watched->at(row, TSThemes::EventInfoRole).toMap(), QVariantMap());
            QCOMPARE(watched->at(row, 269), QVariant());

            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            rapidjson::Document document;
            document.Parse(bytes.constData(), size_t(bytes.size()));
            QVERIFY(!document.HasParseError());
            QStringList order;
            const rapidjson::Value& styleMembers = document["style"];
            for (auto member = styleMembers.MemberBegin(); member != styleMembers.MemberEnd(); ++member)
                if (!order.contains(QString::fromUtf8(member->name.GetString())))
                    order.append(QString::fromUtf8(member->name.GetString()));
            QCOMPARE(order, kStyleKeys);
            const QVariantMap style = watched->at(row, TSThemes::ContentRole).toMap()["style"].toMap();
            QCOMPARE(style.size(), 109);
            int colours = 0;
            for (const QVariant& value : style)
                colours += value.metaType().id() == QMetaType::QColor;
            QCOMPARE(colours, 105);
            QCOMPARE(style["switchPadding"], QVariant(1.0));
            QCOMPARE(style["radiusMultiplier"], QVariant(1.0));
            QCOMPARE(ColorOf(style["exchangeRowBGSelected"]), QColor("#0B6203"));
            QCOMPARE(ColorOf(style["capslockWarningIndicator"]), QColor("#ddf9a23b"));
            QCOMPARE(ColorOf(style["capslockWarningIndicator"]).alpha(), 0xdd);
        }
        const auto styleOf = [&](int row) { return watched->at(row, TSThemes::ContentRole).toMap()["style"].toMap(); };
        QCOMPARE(ColorOf(styleOf(0)["popupMobile"]), QColor("#1B1E2E"));
        QCOMPARE(ColorOf(styleOf(1)["popupMobile"]), QColor("#222222"));
        QCOMPARE(ColorOf(styleOf(2)["white"]), QColor("#0F172A"));
        QCOMPARE(ColorOf(styleOf(1)["white"]), QColor("#FFFFFF"));
        QCOMPARE(ColorOf(styleOf(1)["transaprentMenu"]), QColor("#fA1F1F1F"));
        QCOMPARE(styleOf(2)["invertedLogo"], QVariant(true));
        QCOMPARE(styleOf(2)["invertedExchangeLogo"], QVariant(false));
        QCOMPARE(styleOf(0)["invertedExchangeLogo"], QVariant(true));
        QCOMPARE(themes.indexOfKey("light"), 2);
        QCOMPARE(themes.indexOfKey("Light"), -1);
        QCOMPARE(themes.columnCount(), 1);
    }

    // Malformed files: rapidjson's English message and offset for the same
    // bytes, the offset counting a byte-order mark the reader skipped.
    void parseErrors_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("whitespace") << QByteArray(" \t\r\n");
        QTest::newRow("bom only") << QByteArray("\xEF\xBB\xBF");
        QTest::newRow("no value") << QByteArray("x");
        QTest::newRow("closing brace") << QByteArray("  }");
        QTest::newRow("zero byte") << QByteArray("\0,\0\x08}\0},", 8);
        QTest::newRow("zero byte in a member") << QByteArray("{\"a\":\0}", 7);
        QTest::newRow("bom then no value") << QByteArray("\xEF\xBB\xBF  nope");
        QTest::newRow("partial bom") << QByteArray("\xEF\xBB{\"a\":}");
        QTest::newRow("bom without its middle") << QByteArray("\xEF\xBF  }");
        QTest::newRow("bom twice") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF{}");
        QTest::newRow("bom then partial") << QByteArray("\xEF\xBB\xBF\xEF{}");
        QTest::newRow("bom then bad member") << QByteArray("\xEF\xBB\xBF{\"a\":}");
        QTest::newRow("unclosed object") << QByteArray("{\"a\":1");
        QTest::newRow("missing name") << QByteArray("{1:2}");
        QTest::newRow("missing colon") << QByteArray("{\"a\" 1}");
        QTest::newRow("trailing comma") << QByteArray("{\"a\":1,}");
        QTest::newRow("array trailing comma") << QByteArray("{\"a\":[1,]}");
        QTest::newRow("array missing comma") << QByteArray("{\"a\":[1 2]}");
        QTest::newRow("bad hex escape") << QByteArray("{\"a\":\"\\u12G4\"}");
        QTest::newRow("lone surrogate") << QByteArray("{\"a\":\"\\uD800x\"}");
        QTest::newRow("bad escape") << QByteArray("{\"a\":\"\\x\"}");
        QTest::newRow("unclosed string") << QByteArray("{\"a\":\"abc");
        QTest::newRow("number too big") << QByteArray("{\"a\":1e400}");
        QTest::newRow("no fraction") << QByteArray("{\"a\":1.}");
        QTest::newRow("no exponent") << QByteArray("{\"a\":1e}");
        QTest::newRow("two roots") << QByteArray("{} {}");
        QTest::newRow("NaN") << QByteArray("{\"a\":NaN}");
        QTest::newRow("comment") << QByteArray("{/* c */}");
        QTest::newRow("true misspelt") << QByteArray("\t{\"a\":tru}");
    }
    void parseErrors()
    {
        QFETCH(QByteArray, bytes);
        const QString expected = ReferenceError(bytes);
        QVERIFY(!expected.isEmpty());
        const bool partialMark = (bytes.startsWith('\xEF') || bytes.startsWith('\xBB') || bytes.startsWith('\xBF'))
                                 && !bytes.startsWith("\xEF\xBB\xBF");
        if (!partialMark)
            QCOMPARE(WholeFileError(bytes), expected);
        TSInfo::ThemeErrorE error = TSInfo::THE_NoError;
        QString info;
        QCOMPARE(TSThemes::readThemeContent(bytes, &error, &info), QVariantMap());
        QCOMPARE(error, TSInfo::THE_ParseError);
        QCOMPARE(info, expected);

        // The same bytes as a user file: a row with empty fields.
        WriteTheme("broken.json", bytes);
        auto watched = makeThemes();
        const int row = rowOf(*watched->model, UserPath("broken.json"));
        QVERIFY(row >= 3);
        QCOMPARE(watched->at(row, TSThemes::ErrorRole), QVariant(100u));
        QCOMPARE(watched->at(row, TSThemes::ErrorInfoRole).toString(), expected);
        QCOMPARE(watched->at(row, TSThemes::IDRole).toString(), QString());
        QCOMPARE(watched->at(row, TSThemes::ContentRole).toMap(), QVariantMap());
        QCOMPARE(watched->at(row, TSThemes::InternalRole), QVariant(false));
        QVERIFY(!watched->model->selectKey(QString()));
    }

    // Files beyond the size and nesting limits are parse errors, read
    // without exhausting the stack; files at the limits read.
    void limits_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("errorInfo");
        const auto nested = [](int depth) {
            QByteArray text;
            for (int i = 0; i < depth; ++i)
                text += "{\"a\":";
            text += "true";
            text += QByteArray(depth, '}');
            return text;
        };
        QTest::newRow("objects 64 deep") << nested(64) << true << QString();
        QTest::newRow("objects 65 deep") << nested(65) << false
                                         << "Objects and arrays nested deeper than 64 levels., offset 320";
        QTest::newRow("100000 objects deep")
            << nested(100000) << false << "Objects and arrays nested deeper than 64 levels., offset 320";
        QTest::newRow("a million arrays deep") << QByteArray("{\"a\":") + QByteArray(1000000, '[') << false
                                               << "Objects and arrays nested deeper than 64 levels., offset 68";
        QByteArray largest = "{\"a\":true}";
        largest += QByteArray(TSThemes::kMaxThemeFileSize - largest.size(), ' ');
        QTest::newRow("1 MiB") << largest << true << QString();
        QTest::newRow("1 MiB and a byte") << largest + ' ' << false
                                          << "The theme file is larger than 1048576 bytes., offset 1048576";
    }
    void limits()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QFETCH(QString, errorInfo);
        TSInfo::ThemeErrorE error = TSInfo::THE_NoError;
        QString info;
        const QVariantMap content = TSThemes::readThemeContent(bytes, &error, &info);
        QCOMPARE(error, accepted ? TSInfo::THE_NoError : TSInfo::THE_ParseError);
        QCOMPARE(info, errorInfo);
        QCOMPARE(content.isEmpty(), !accepted);

        WriteTheme("limit.json", bytes);
        auto watched = makeThemes();
        const int row = rowOf(*watched->model, UserPath("limit.json"));
        QCOMPARE(watched->at(row, TSThemes::ErrorRole), QVariant(accepted ? 0u : 100u));
        QCOMPARE(watched->at(row, TSThemes::ErrorInfoRole).toString(), errorInfo);
    }

    // What user files become, file by file: state, detail and identifier.
    // Files are read in name order.
    void userFiles_data()
    {
        QTest::addColumn<QStringList>("files");  // name, content, name, content, ...
        QTest::addColumn<QStringList>("expected");  // name|error|errorInfo|ID per file

        QTest::newRow("byte-order mark") << QStringList{"a.json", "\xEF\xBB\xBF{\"themeId\":\"bom\"}"}
                                         << QStringList{"a.json|0||bom"};
        QTest::newRow("two empty objects") << QStringList{"a.json", "{}", "b.json", "{}"}
                                           << QStringList{"a.json|0||", "b.json|1||Wrong ID: 1"};
        QTest::newRow("two dark themes")
            << QStringList{"a.json", R"({"themeId":"dark"})", "b.json", R"({"themeId":"dark"})"}
            << QStringList{"a.json|1|dark|Wrong ID: 1", "b.json|1|dark|Wrong ID: 2"};
        QTest::newRow("null colour") << QStringList{"a.json", R"({"themeId":"u","style":{"bg":null}})"}
                                     << QStringList{"a.json|101|style.bg|"};
        QTest::newRow("empty style") << QStringList{"a.json", R"({"themeId":"u","style":{}})"}
                                     << QStringList{"a.json|101|style|"};
        QTest::newRow("empty object deeper")
            << QStringList{"a.json", R"({"themeId":"u","extra":{"b":{"c":1,"d":{}}}})"}
            << QStringList{"a.json|101|extra.b.d|"};
        QTest::newRow("array") << QStringList{"a.json", R"({"themeId":"u","list":[1]})"}
                               << QStringList{"a.json|101|list|"};
        QTest::newRow("number for a colour") << QStringList{"a.json", R"({"themeId":"u","style":{"bg":5}})"}
                                             << QStringList{"a.json|101|style.bg|u"};
        QTest::newRow("colour name for a text") << QStringList{"a.json", R"({"themeId":"white"})"}
                                                << QStringList{"a.json|101|themeId|#ffffff"};
        QTest::newRow("root not an object") << QStringList{"a.json", "[1]"}
                                            << QStringList{"a.json|100|The document root must be an object., offset 0|"};
        QTest::newRow("missing base") << QStringList{"a.json", R"({"themeId":"orphan","themeBaseId":"nowhere"})"}
                                      << QStringList{"a.json|2|nowhere|orphan"};
        QTest::newRow("base read after")
            << QStringList{"a.json", "{\"themeId\":\"child\",\"themeBaseId\":\"parent\",\"style\":{\"bg\":\"#010203\"}}",
                           "b.json", R"({"themeId":"parent","themeBaseId":"dark"})"}
            << QStringList{"a.json|0||child", "b.json|0||parent"};
        QTest::newRow("two-theme loop")
            << QStringList{"a.json", R"({"themeId":"A","themeBaseId":"B"})", "b.json",
                           R"({"themeId":"B","themeBaseId":"A"})"}
            << QStringList{"a.json|3|B|A", "b.json|3||B"};
        QTest::newRow("own base") << QStringList{"a.json", R"({"themeId":"S","themeBaseId":"S"})"}
                                  << QStringList{"a.json|3|S|S"};
        QTest::newRow("three-theme loop")
            << QStringList{"a.json", R"({"themeId":"A","themeBaseId":"B"})", "b.json",
                           R"({"themeId":"B","themeBaseId":"C"})", "c.json", R"({"themeId":"C","themeBaseId":"A"})"}
            << QStringList{"a.json|3|B|A", "b.json|3|C|B", "c.json|3||C"};
        QTest::newRow("subfolder and other suffixes")
            << QStringList{"sub/deeper/a.json", R"({"themeId":"deep"})", "b.txt", R"({"themeId":"txt"})"}
            << QStringList{"sub/deeper/a.json|0||deep"};
    }
    void userFiles()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, expected);
        for (int i = 0; i + 1 < files.size(); i += 2)
            WriteTheme(files[i], files[i + 1].toUtf8());
        auto watched = makeThemes();
        TSThemes& themes = *watched->model;
        QCOMPARE(themes.rowCount(), 3 + expected.size());
        QCOMPARE(watched->at(1, TSThemes::IDRole).toString(), QStringLiteral("dark"));
        for (const QString& line : expected) {
            const QStringList parts = line.split(QLatin1Char('|'));
            const int row = rowOf(themes, UserPath(parts[0]));
            QVERIFY2(row >= 3, qPrintable(parts[0]));
            QCOMPARE(watched->at(row, TSThemes::ErrorRole).toUInt(), parts[1].toUInt());
            if (parts[1] != "3")  // a loop keeps whatever detail it had
                QCOMPARE(watched->at(row, TSThemes::ErrorInfoRole).toString(), parts[2]);
            QCOMPARE(watched->at(row, TSThemes::IDRole).toString(), parts[3]);
            QCOMPARE(watched->at(row, TSThemes::InternalRole), QVariant(false));
        }
    }

    // Member conversion: numbers as doubles, colour names as colours, other
    // texts as texts, the later of two equal names, the header fields.
    void contentConversion()
    {
        WriteTheme("a.json", "{\"themeName\":\"Mine\",\"author\":\"Me\",\"themeApiVersion\":\"7\",\"themeId\":"
                             "\"mine\",\"style\":{\"bg\":\"#111111\",\"bg\":\"#222222\",\"accent\":\"red\","
                             "\"switchPadding\":2},\"extra\":{\"n\":3,\"t\":\"words\",\"f\":false}}");
        auto watched = makeThemes();
        const int row = rowOf(*watched->model, UserPath("a.json"));
        QCOMPARE(watched->at(row, TSThemes::ErrorRole), QVariant(0u));
        QCOMPARE(watched->at(row, TSThemes::NameRole).toString(), QStringLiteral("Mine"));
        QCOMPARE(watched->at(row, TSThemes::AuthorRole).toString(), QStringLiteral("Me"));
        QCOMPARE(watched->at(row, TSThemes::ApiVersionRole), QVariant(7));
        const QVariantMap content = watched->at(row, TSThemes::ContentRole).toMap();
        const QVariantMap style = content["style"].toMap();
        QCOMPARE(ColorOf(style["bg"]), QColor("#222222"));
        QCOMPARE(ColorOf(style["accent"]), QColor(Qt::red));
        QCOMPARE(style["switchPadding"], QVariant(2.0));
        const QVariantMap extra = content["extra"].toMap();
        QCOMPARE(extra["n"], QVariant(3.0));
        QCOMPARE(extra["t"], QVariant(QStringLiteral("words")));
        QCOMPARE(extra["f"], QVariant(false));
    }

    // A theme on the dark base holds every style value of dark but its own
    // "bg"; selecting writes only the properties whose values differ, and
    // nothing a theme does not name.
    void selectKeyWritesOnlyChanges()
    {
        WriteTheme("a.json", "{\"themeId\":\"mine\",\"themeBaseId\":\"dark\",\"style\":{\"bg\":\"#123456\"}}");
        WriteTheme("b.json", R"({"themeId":"bare"})");
        auto watched = makeThemes();
        TSThemes& themes = *watched->model;
        const int mine = rowOf(themes, UserPath("a.json"));
        QCOMPARE(watched->at(mine, TSThemes::ErrorRole), QVariant(0u));
        const QVariantMap mineStyle = watched->at(mine, TSThemes::ContentRole).toMap()["style"].toMap();
        QVariantMap darkStyle = watched->at(1, TSThemes::ContentRole).toMap()["style"].toMap();
        QCOMPARE(mineStyle.size(), 109);
        darkStyle["bg"] = QColor("#123456");
        QCOMPARE(mineStyle, darkStyle);

        StyleObject style;
        // Before a style object is set, selecting applies nothing.
        QVERIFY(themes.selectKey("classic"));
        themes.setStyleObject(&style);
        QVERIFY(style.writes.isEmpty());

        QVERIFY(themes.selectKey("light"));
        QCOMPARE(themes.selectedKey(), QStringLiteral("light"));
        QCOMPARE(style.white_, QColor("#0F172A"));
        QCOMPARE(style.bg_, QColor("#FFFFFF"));
        QCOMPARE(style.buttonBG_, QColor("#4454FC"));
        QCOMPARE(style.invertedLogo_, true);
        // radiusMultiplier is 1 already; neoBlue is no theme key.
        QCOMPARE(style.writes, (Writes{{"bg", 1}, {"white", 1}, {"buttonBG", 1}, {"invertedLogo", 1}}));

        style.writes.clear();
        QVERIFY(themes.selectKey("light"));
        QVERIFY(style.writes.isEmpty());

        QVERIFY(themes.selectKey("dark"));
        QCOMPARE(style.writes, (Writes{{"bg", 1}, {"white", 1}, {"invertedLogo", 1}}));
        QCOMPARE(style.white_, QColor("#FFFFFF"));

        style.writes.clear();
        QVERIFY(themes.selectKey("mine"));
        QCOMPARE(style.writes, (Writes{{"bg", 1}}));
        QCOMPARE(style.bg_, QColor("#123456"));

        style.writes.clear();
        QVERIFY(!themes.selectKey("nothing"));
        QVERIFY(!themes.selectKey("bare"));
        QCOMPARE(themes.selectedKey(), QStringLiteral("mine"));
        QVERIFY(style.writes.isEmpty());
        QCOMPARE(style.neoBlue_, QColor("#4454FC"));
    }

    // The watched folder: a new file adds a row, a changed file replaces
    // its row and tells the selected theme, a theme waiting for its base
    // resolves when the base arrives, and a deleted file takes its row
    // away without telling.
    void followsTheFolder()
    {
        auto watched = makeThemes();
        TSThemes& themes = *watched->model;
        StyleObject style;
        themes.setStyleObject(&style);
        QSignalSpy inserted(&themes, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&themes, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&themes, &QAbstractItemModel::dataChanged);
        QSignalSpy modified(&themes, &TSThemes::currentThemeModified);

        // Before any selection no row is the selected one, not even one
        // whose file gave no identifier.
        WriteTheme("broken.json", "{");
        QVERIFY(inserted.wait(90000));
        WriteTheme("broken.json", "{\"themeName\":\"fixed\"}");
        QTRY_COMPARE_WITH_TIMEOUT(watched->at(3, TSThemes::NameRole).toString(), QStringLiteral("fixed"), 90000);
        QVERIFY(!changed.isEmpty());
        QVERIFY(QFile::remove(UserPath("broken.json")));
        QVERIFY(removed.wait(90000));
        QCOMPARE(modified.count(), 0);
        inserted.clear();
        removed.clear();

        WriteTheme("child.json", "{\"themeId\":\"child\",\"themeBaseId\":\"parent\",\"style\":{\"bg\":\"#010203\"}}");
        QVERIFY(inserted.wait(90000));
        const int child = rowOf(themes, UserPath("child.json"));
        QCOMPARE(child, 3);
        QCOMPARE(watched->at(child, TSThemes::ErrorRole), QVariant(2u));
        QCOMPARE(watched->at(child, TSThemes::ErrorInfoRole).toString(), QStringLiteral("parent"));
        QVERIFY(themes.selectKey("child"));
        QCOMPARE(style.writes, (Writes{{"bg", 1}}));

        changed.clear();
        WriteTheme("parent.json", R"({"themeId":"parent","themeBaseId":"light"})");
        QTRY_COMPARE_WITH_TIMEOUT(themes.rowCount(), 5, 90000);
        QCOMPARE(watched->at(child, TSThemes::ErrorRole), QVariant(0u));
        QCOMPARE(ColorOf(watched->at(child, TSThemes::ContentRole).toMap()["style"].toMap()["white"]),
                 QColor("#0F172A"));
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed.last().at(0).value<QModelIndex>().row(), child);
        QCOMPARE(modified.count(), 1);
        // QML answers by selecting again.
        style.writes.clear();
        QVERIFY(themes.selectKey("child"));
        QCOMPARE(style.white_, QColor("#0F172A"));
        QVERIFY(!style.writes.contains("bg"));

        // The selected file changes on disk.
        modified.clear();
        changed.clear();
        WriteTheme("child.json", "{\"themeId\":\"child\",\"themeBaseId\":\"parent\",\"style\":{\"bg\":\"#040506\"}}");
        QTRY_VERIFY_WITH_TIMEOUT(modified.count() >= 1, 90000);
        QCOMPARE(ColorOf(watched->at(child, TSThemes::ContentRole).toMap()["style"].toMap()["bg"]),
                 QColor("#040506"));
        QCOMPARE(themes.rowCount(), 5);

        // The file that came by rename is watched in its turn: written in
        // place, it is read again.
        modified.clear();
        {
            QFile file(UserPath("child.json"));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("{\"themeId\":\"child\",\"themeBaseId\":\"parent\",\"style\":{\"bg\":\"#070809\"}}");
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        }
        QTRY_COMPARE_WITH_TIMEOUT(
            ColorOf(watched->at(child, TSThemes::ContentRole).toMap()["style"].toMap()["bg"]), QColor("#070809"), 10000);
        QVERIFY(modified.count() >= 1);
        QCOMPARE(themes.rowCount(), 5);

        // The selected file goes.
        modified.clear();
        QVERIFY(QFile::remove(UserPath("child.json")));
        QVERIFY(removed.wait(90000));
        QTRY_COMPARE_WITH_TIMEOUT(themes.rowCount(), 4, 90000);
        QCOMPARE(rowOf(themes, UserPath("child.json")), -1);
        QCOMPARE(modified.count(), 0);
        QCOMPARE(themes.indexOfKey("parent"), 3);
    }

    // A file rewritten within one tick of the file system's clock keeps its
    // modification time; the new content is read all the same, whether the
    // file was replaced by a rename (the folder's change) or written in
    // place (the file's own), and a second notice of the same content
    // changes nothing.
    void followsARewriteOfTheSameTime_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("replaced by a rename") << false;
        QTest::newRow("written in place") << true;
    }

    void followsARewriteOfTheSameTime()
    {
        QFETCH(bool, inPlace);
        auto watched = makeThemes();
        TSThemes& themes = *watched->model;
        StyleObject style;
        themes.setStyleObject(&style);
        QSignalSpy inserted(&themes, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&themes, &QAbstractItemModel::dataChanged);
        QSignalSpy modified(&themes, &TSThemes::currentThemeModified);
        const QDateTime at = QDateTime::currentDateTime().addSecs(-50000);

        WriteTheme("same.json", "{\"themeId\":\"same\",\"themeBaseId\":\"light\",\"style\":{\"bg\":\"#010203\"}}", at);
        QVERIFY(inserted.wait(90000));
        const int row = rowOf(themes, UserPath("same.json"));
        QVERIFY(row >= 3);
        QVERIFY(themes.selectKey("same"));
        QCOMPARE(QFileInfo(UserPath("same.json")).lastModified(), at);

        const QByteArray second = "{\"themeId\":\"same\",\"themeBaseId\":\"light\",\"style\":{\"bg\":\"#040506\"}}";
        if (inPlace)
            RewriteThemeInPlace("same.json", second, at);
        else
            WriteTheme("same.json", second, at);
        QCOMPARE(QFileInfo(UserPath("same.json")).lastModified(), at);
        QTRY_COMPARE_WITH_TIMEOUT(
            ColorOf(watched->at(row, TSThemes::ContentRole).toMap()["style"].toMap()["bg"]), QColor("#040506"), 10000);
        QCOMPARE(modified.count(), 1);
        QCOMPARE(themes.rowCount(), 4);

        // Another file's arrival is a change of the folder: the unchanged
        // file is not reported again.
        changed.clear();
        modified.clear();
        inserted.clear();
        WriteTheme("other.json", R"({"themeId":"other","themeBaseId":"dark"})", at);
        QVERIFY(inserted.wait(90000));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(modified.count(), 0);
    }

    // The decoration pictures reach QML through the "events" provider on
    // the engine, under the keys the rows name.
    void picturesServedToQml()
    {
        QQmlApplicationEngine engine;
        QueuedSpy started(lib, &TSLib::eventsFetched);
        TSThemes themes(lib, &engine);
        QVERIFY(started.wait());
        auto* provider = static_cast<QQuickImageProvider*>(engine.imageProvider(QStringLiteral("events")));
        QVERIFY(provider != nullptr);
        QVERIFY(ScriptEventsJson(fixtures["events"].toObject()["headers"]));
        QueuedSpy fetched(lib, &TSLib::eventsFetched);
        themes.refreshEvents();
        QVERIFY(fetched.wait());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QMutexLocker lock(themes.eventImageLock());
        QVERIFY(!themes.eventImages()->isEmpty());
        QSize size;
        for (auto it = themes.eventImages()->cbegin(); it != themes.eventImages()->cend(); ++it)
            QCOMPARE(provider->requestImage(it.key(), &size, QSize()), it.value());
    }

    // Decorations from the node service: a theme's own element stands in
    // for the generic one of the same element, and is dropped without one;
    // every row carries the last event's texts with the elements of all the
    // reply's events; pictures are kept by qmlId and theme; an empty reply
    // clears every row without a signal; a failed fetch keeps them.
    void eventDecorations()
    {
        const QJsonObject events = fixtures["events"].toObject();
        const QJsonObject colors = fixtures["colors"].toObject();
        const auto pixel = [&](const QString& name) { return QColor::fromRgba(colors[name].toString().toUInt(nullptr, 16)); };
        auto watched = makeThemes();
        TSThemes& themes = *watched->model;

        StyleObject style;
        themes.setStyleObject(&style);
        QVERIFY(themes.selectKey("dark"));
        style.writes.clear();

        QSignalSpy changed(&themes, &QAbstractItemModel::dataChanged);
        QSignalSpy modified(&themes, &TSThemes::currentThemeModified);
        const auto fetch = [&](const QJsonValue& reply) {
            QVERIFY(ScriptEventsJson(reply));
            QueuedSpy fetched(lib, &TSLib::eventsFetched);
            changed.clear();
            modified.clear();
            themes.refreshEvents();
            QVERIFY(fetched.wait());
        };
        const auto elementsOf = [&](int row) {
            QMap<QString, QVariantMap> found;
            for (const QVariant& element : watched->at(row, TSThemes::EventInfoRole).toMap()["elements"].toList())
                found.insert(element.toMap()["qmlId"].toString(), element.toMap());
            return found;
        };
        const auto image = [&](const QString& key) {
            QMutexLocker lock(themes.eventImageLock());
            const QImage picture = themes.eventImages()->value(key);
            return picture.isNull() ? QColor() : picture.pixelColor(0, 0);
        };

        fetch(events["headers"]);
        QCOMPARE(changed.count(), 3);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(changed.at(row).at(0).value<QModelIndex>().row(), row);
        QCOMPARE(modified.count(), 1);
        QVERIFY(style.writes.isEmpty());
        for (int row = 0; row < 3; ++row) {
            const QVariantMap info = watched->at(row, TSThemes::EventInfoRole).toMap();
            QCOMPARE(info["name"].toString(), QStringLiteral("Winter"));
            QCOMPARE(info["description"].toString(), QStringLiteral("Snow everywhere"));
            QCOMPARE(info["elements"].toList().size(), 2);
            const QMap<QString, QVariantMap> elements = elementsOf(row);
            const QVariantMap header = elements["header"];
            const bool dark = row == 1;
            QCOMPARE(header["imagePath"].toString(), dark ? QStringLiteral("image://events/headerdark")
                                                          : QStringLiteral("image://events/header"));
            QCOMPARE(header["marginLeft"], QVariant(dark ? 6 : 1));
            QCOMPARE(header["marginRight"], QVariant(dark ? 7 : 2));
            QCOMPARE(header["marginTop"], QVariant(dark ? 8 : 3));
            QCOMPARE(header["marginBottom"], QVariant(dark ? 9 : 4));
            QCOMPARE(header["rotation"], QVariant(dark ? 10 : 5));
            QCOMPARE(elements["logo"]["imagePath"].toString(), QStringLiteral("image://events/logo"));
            QCOMPARE(info["elements"].toList().at(0).toMap()["qmlId"].toString(), QStringLiteral("header"));
        }
        QCOMPARE(image("header"), pixel("red"));
        QCOMPARE(image("headerdark"), pixel("blue"));
        QCOMPARE(image("logo"), pixel("green"));

        // A failed fetch keeps the decorations.
        QVERIFY(ScriptEvents(R"({"status":503,"body":"maintenance"})"));
        QueuedSpy failed(lib, &TSLib::eventsFetched);
        changed.clear();
        themes.refreshEvents();
        QVERIFY(failed.wait());
        QVERIFY(failed.at(0).at(0).value<TSInfo::ErrorCodeE>() != TSInfo::EC_NO_ERROR);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(elementsOf(1)["header"]["imagePath"].toString(), QStringLiteral("image://events/headerdark"));

        // The dark theme's own header alone: no row shows a header.
        fetch(events["darkOnly"]);
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(watched->at(row, TSThemes::EventInfoRole).toMap()["name"].toString(), QStringLiteral("Winter"));
            QCOMPARE(watched->at(row, TSThemes::EventInfoRole).toMap()["elements"].toList(), QVariantList());
        }
        QCOMPARE(image("headerdark"), pixel("blue"));

        // Two events: the second's texts, the elements of both; the later of
        // two pictures under one key is kept.
        fetch(events["twoEvents"]);
        QCOMPARE(changed.count(), 6);
        QCOMPARE(modified.count(), 2);
        for (int row = 0; row < 3; ++row) {
            const QVariantMap info = watched->at(row, TSThemes::EventInfoRole).toMap();
            QCOMPARE(info["name"].toString(), QStringLiteral("Carnival"));
            QCOMPARE(info["description"].toString(), QStringLiteral("Masks"));
            QCOMPARE(elementsOf(row).keys(), QStringList({"badge", "snow"}));
        }
        QCOMPARE(elementsOf(2)["badge"]["marginLeft"], QVariant(4));
        QCOMPARE(elementsOf(2)["badge"]["imagePath"].toString(), QStringLiteral("image://events/badgelight"));
        QCOMPARE(elementsOf(0)["badge"]["marginLeft"], QVariant(2));
        QCOMPARE(image("badgelight"), pixel("cyan"));
        QCOMPARE(image("badge"), pixel("magenta"));
        QCOMPARE(image("snow"), pixel("white"));

        // No events: every row's decoration goes, without a signal.
        fetch(events["none"]);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(modified.count(), 0);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(watched->at(row, TSThemes::EventInfoRole).toMap(), QVariantMap());
        // The pictures stay for the life of the model.
        QCOMPARE(image("header"), pixel("red"));
    }
};

QTEST_GUILESS_MAIN(TestTSThemes)
#include "tst_tsthemes.moc"
