// User text in stored settings records: the exact stored forms, the round
// trip of awkward fields through escape, join, split and unescape, and the
// promise to the records already stored: whatever the earlier reader (five
// whole-text replacements, a plain split at ";;") read correctly, this one
// reads the same, checked over every short text of the characters that
// matter.

#include <QtTest>

#include <functional>

#include "app/models/SettingsText.h"

namespace {

// The earlier reader, kept here as the measure of compatibility.
QString earlierUnescape(QString text)
{
    text.replace(QStringLiteral("\\;"), QStringLiteral(";"));
    text.replace(QStringLiteral("\\22"), QStringLiteral("\""));
    text.replace(QStringLiteral("\\2f"), QStringLiteral("/"));
    text.replace(QStringLiteral("\\2e"), QStringLiteral("."));
    text.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return text;
}

QStringList earlierSplit(const QString& value)
{
    return value.split(QStringLiteral(";;"));
}

// Every text of up to `maxLength` characters from `alphabet`.
void forEachText(const QString& alphabet, int maxLength, const std::function<void(const QString&)>& visit)
{
    QString text;
    std::function<void()> grow = [&] {
        visit(text);
        if (text.size() == maxLength)
            return;
        for (const QChar c : alphabet) {
            text.append(c);
            grow();
            text.chop(1);
        }
    };
    grow();
}

} // namespace

class TestSettingsText : public QObject {
    Q_OBJECT

private slots:
    void storedForms_data();
    void storedForms();
    void fieldsRoundTrip_data();
    void fieldsRoundTrip();
    void unescapedTextChangesOnlyEscapes_data();
    void unescapedTextChangesOnlyEscapes();
    void earlierRecordsReadTheSame();
};

// The forms written to the store; records of every model depend on them.
void TestSettingsText::storedForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("full stop") << "." << "\\2e";
    QTest::newRow("slash") << "/" << "\\2f";
    QTest::newRow("double quote") << "\"" << "\\22";
    QTest::newRow("semicolon") << ";" << "\\;";
    QTest::newRow("backslash") << "\\" << "\\\\";
    QTest::newRow("letters and digits") << "Token42abcXYZ" << "Token42abcXYZ";
    QTest::newRow("non-ASCII and blanks") << QStringLiteral("Z\u00fcrich \u20ac \U0001F600")
                                          << QStringLiteral("Z\u00fcrich \u20ac \U0001F600");
    QTest::newRow("URL") << "https://rpc.example.org/v1;x" << "https:\\2f\\2frpc\\2eexample\\2eorg\\2fv1\\;x";
    QTest::newRow("backslash before code") << "\\2e" << "\\\\2e";
    QTest::newRow("every kind") << "a\\.\"/;b" << "a\\\\\\2e\\22\\2f\\;b";
}

void TestSettingsText::storedForms()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QCOMPARE(escapeSettingsText(text), stored);
    QCOMPARE(unescapeSettingsText(stored), text);
}

// Fields escaped one by one, joined, split and unescaped come back as they
// were, whatever their content, empty fields and a field ending in ";"
// included.
void TestSettingsText::fieldsRoundTrip_data()
{
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("one empty field") << QStringList{QString()};
    QTest::newRow("empty fields around text") << QStringList{QString(), "x", QString()};
    QTest::newRow("full stops and slashes") << QStringList{"a.b", "/", "."};
    QTest::newRow("semicolons") << QStringList{";", ";;", "a;b"};
    QTest::newRow("user text holding \\2e") << QStringList{"price \\2e", "\\2f\\22", "\\"};
    QTest::newRow("field ending in ;") << QStringList{"first;", "second"};
    QTest::newRow("every field ending in ;") << QStringList{"a;", ";", "b;;"};
    QTest::newRow("field ending in backslash") << QStringList{"a\\", "b"};
    QTest::newRow("name, ticker, address, multiplier")
        << QStringList{"My.Token;", "MT/1", "dAC17F958D2ee523a2206206994597C13D831ec7", "1000000"};
}

void TestSettingsText::fieldsRoundTrip()
{
    QFETCH(QStringList, fields);
    QStringList escaped;
    for (const QString& field : fields)
        escaped.append(escapeSettingsText(field));
    const QString value = joinSettingsFields(escaped);

    const QStringList parts = splitSettingsFields(value);
    QCOMPARE(parts, escaped);
    QStringList read;
    for (const QString& part : parts)
        read.append(unescapeSettingsText(part));
    QCOMPARE(read, fields);
    // A key part holds no character the store would split at.
    for (const QString& part : parts) {
        QVERIFY(!part.contains(u'.'));
        QVERIFY(!part.contains(u'/'));
    }
}

// Text stored without escaping: only the sequences of the table change.
void TestSettingsText::unescapedTextChangesOnlyEscapes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("text");

    QTest::newRow("code anywhere") << "a\\2eb\\2e" << "a.b.";
    QTest::newRow("upper-case code stays") << "\\2E\\2F" << "\\2E\\2F";
    QTest::newRow("lone backslash") << "C:\\x" << "C:\\x";
    QTest::newRow("backslash at the end") << "ab\\" << "ab\\";
    QTest::newRow("short code at the end") << "ab\\2" << "ab\\2";
    QTest::newRow("other codes stay") << "\\20\\2a" << "\\20\\2a";
}

void TestSettingsText::unescapedTextChangesOnlyEscapes()
{
    QFETCH(QString, stored);
    QFETCH(QString, text);
    QCOMPARE(unescapeSettingsText(stored), text);
    QCOMPARE(unescapeSettingsText(stored), earlierUnescape(stored));
}

// Every text of up to five characters of backslash, ".", "/", '"', ";", "2",
// "e", "f" and a letter. Stored by escaping, it reads back whole, so every
// record the earlier reader read right reads the same, and those it read
// wrong (a user's own "\2e") read right now. Stored as it is, without a
// doubled backslash, it reads as the earlier reader read it. Two escaped
// fields joined split back into themselves, also where the first ends in ";"
// and the earlier split cut one character early.
void TestSettingsText::earlierRecordsReadTheSame()
{
    const QString alphabet = QStringLiteral("\\./\";2efa");
    int earlierRight = 0;
    int earlierWrong = 0;
    int earlierCutWrong = 0;
    forEachText(alphabet, 5, [&](const QString& text) {
        const QString stored = escapeSettingsText(text);
        QCOMPARE(unescapeSettingsText(stored), text);
        if (earlierUnescape(stored) == text)
            ++earlierRight;
        else
            ++earlierWrong;

        if (!text.contains(QStringLiteral("\\\\")))
            QCOMPARE(unescapeSettingsText(text), earlierUnescape(text));

        if (text.size() <= 3) {
            const QStringList fields{stored, escapeSettingsText(QStringLiteral("x") + text)};
            const QString value = joinSettingsFields(fields);
            QCOMPARE(splitSettingsFields(value), fields);
            if (earlierSplit(value) != fields)
                ++earlierCutWrong;
        }
    });
    QVERIFY(earlierRight > 10000);
    QVERIFY(earlierWrong > 0);
    QVERIFY(earlierCutWrong > 0);
}

QTEST_GUILESS_MAIN(TestSettingsText)
#include "tst_settingstext.moc"
