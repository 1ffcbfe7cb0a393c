// The validator of a name kept in a room of UTF-8 bytes: what it takes and
// what it refuses at a room of 32, counted as the name is kept (plain, or
// with "<" and ">" escaped), and the refusal it tells with the bytes the
// text would take.

#include <QSignalSpy>
#include <QtTest>

#include "app/core/TSByteLimitValidator.h"

class TestTSByteLimitValidator : public QObject {
    Q_OBJECT

private slots:
    // Each row's byte count is written out by hand from the UTF-8
    // definition, not taken from an encoder.
    void room_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("escaped");
        QTest::addColumn<int>("bytes");

        QTest::newRow("empty") << QString() << false << 0;
        QTest::newRow("32 ASCII") << QString(32, QLatin1Char('a')) << false << 32;
        QTest::newRow("33 ASCII") << QString(33, QLatin1Char('a')) << false << 33;
        // 15 Cyrillic letters of two bytes, two blanks, "2026".
        QTest::newRow("Cyrillic savings") << QStringLiteral(u"Сбережения семьи 2026") << false << 36;
        QTest::newRow("Cyrillic, its first 17 characters") << QStringLiteral(u"Сбережения семьи ") << false << 32;
        // U+0301 is two bytes (CC 81): 30 + 1 + 2.
        QTest::newRow("e and a combining acute at 31-33")
            << QString(30, QLatin1Char('x')) + QStringLiteral(u"e\u0301") << false << 33;
        QTest::newRow("e and a combining acute at 30-32")
            << QString(29, QLatin1Char('x')) + QStringLiteral(u"e\u0301") << false << 32;
        // Four bytes each, eight fill the room.
        QTest::newRow("eight emoji") << QStringLiteral(u"\U0001F4B0").repeated(8) << false << 32;
        // Three bytes each.
        QTest::newRow("twelve CJK") << QStringLiteral(u"家庭储蓄账户冷钱包备用金") << false << 36;
        QTest::newRow("ten CJK and two ASCII") << QStringLiteral(u"家庭储蓄账户冷钱包备ab") << false << 32;
        // Kept escaped, "<" and ">" take four bytes ("&lt;", "&gt;").
        QTest::newRow("eight angles, escaped") << QStringLiteral("<><><><>") << true << 32;
        QTest::newRow("eight angles, plain") << QStringLiteral("<><><><>") << false << 8;
        QTest::newRow("a tag and 25 letters, escaped") << QStringLiteral("<b>") + QString(25, QLatin1Char('n'))
                                                       << true << 34;
        QTest::newRow("an ampersand is kept as it is") << QStringLiteral("&lt;") << true << 4;
    }

    void room()
    {
        QFETCH(QString, text);
        QFETCH(bool, escaped);
        QFETCH(int, bytes);

        TSByteLimitValidator validator;
        validator.setBytes(32);
        validator.setMarkupEscaped(escaped);
        QSignalSpy refused(&validator, &TSByteLimitValidator::refused);
        QCOMPARE(validator.bytesOf(text), bytes);
        QString input = text;
        int pos = 0;
        QCOMPARE(validator.validate(input, pos), bytes <= 32 ? QValidator::Acceptable : QValidator::Invalid);
        QCOMPARE(input, text);
        if (bytes <= 32) {
            QCOMPARE(refused.size(), 0);
        } else {
            QCOMPARE(refused.size(), 1);
            QCOMPARE(refused.at(0).at(0).toInt(), bytes);
        }
    }

    // Without a room every text is taken; a field re-validates when the
    // room or the way the name is kept changes.
    void settings()
    {
        TSByteLimitValidator validator;
        QSignalSpy changed(&validator, &QValidator::changed);
        QString long_(600, QLatin1Char('a'));
        int pos = 0;
        QCOMPARE(validator.validate(long_, pos), QValidator::Acceptable);
        validator.setBytes(-5);
        QCOMPARE(validator.bytes(), 0);
        QCOMPARE(changed.size(), 0);
        validator.setBytes(32);
        validator.setBytes(32);
        validator.setMarkupEscaped(true);
        validator.setMarkupEscaped(true);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(validator.validate(long_, pos), QValidator::Invalid);
    }
};

QTEST_GUILESS_MAIN(TestTSByteLimitValidator)
#include "tst_tsbytelimitvalidator.moc"
