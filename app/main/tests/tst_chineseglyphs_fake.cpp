// Chinese draws: every text of the Chinese catalogue, in each face of
// Montserrat the interface writes with (which holds no CJK), is shaped with
// a glyph for each of its characters, taken from a font of the system that
// holds it (Debian's fonts-wqy-microhei, scripts/install-deps.sh), and no
// character is left to the empty box. The texts are drawn once more on a
// picture, kept as chinese_texts.png in TS_SHOT_DIR when set. (Linked with
// the fake library only because the program's objects need its exports.)

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <QXmlStreamReader>

#include "app/main/StartupHelpers.h"

#include <algorithm>

namespace {

const QStringList kTextFaces = {
    QStringLiteral(":/Fonts/Common/Fonts/Montserrat-Regular.ttf"),
    QStringLiteral(":/Fonts/Common/Fonts/Montserrat-Light.ttf"),
    QStringLiteral(":/Fonts/Common/Fonts/Montserrat-Thin.ttf"),
    QStringLiteral(":/Fonts/Common/Fonts/Montserrat-Medium.ttf"),
};

// The translations of the catalogue's source, plural forms each on its own;
// unfinished ones are not in the built catalogue and are left out.
QStringList CatalogueTexts(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    QXmlStreamReader xml(&file);
    bool plural = false;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("translation")) {
            if (xml.attributes().hasAttribute(QLatin1String("type"))) {
                xml.skipCurrentElement();
            } else if (!plural) {
                texts.append(xml.readElementText());
            } else {
                while (xml.readNextStartElement())
                    texts.append(xml.readElementText());
            }
        }
    }
    texts.removeIf([](const QString& text) { return text.trimmed().isEmpty(); });
    return xml.hasError() ? QStringList() : texts;
}

bool IsHan(char32_t ucs4)
{
    return QChar::script(ucs4) == QChar::Script_Han;
}

// What a text drawn in the face leaves without a glyph: the characters no
// font holds, and the glyph runs that fell to the empty box (glyph 0).
QStringList Missing(const QString& text, const QFont& font)
{
    QStringList missing;
    const QFontMetrics metrics(font);
    for (const char32_t ucs4 : text.toUcs4()) {
        if (!QChar::isSpace(ucs4) && QChar::category(ucs4) != QChar::Other_Format && !metrics.inFontUcs4(ucs4))
            missing.append(QStringLiteral("U+%1").arg(uint(ucs4), 4, 16, QLatin1Char('0')));
    }
    // One line: the layout would draw a line break as a glyph of its own.
    QString line = text;
    line.replace(u'\n', u' ');
    QTextLayout layout(line, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0)
                missing.append(QStringLiteral("an empty box in %1").arg(run.rawFont().familyName()));
        }
    }
    return missing;
}

} // namespace

class TestChineseGlyphs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        families_ = startup::registerCarriedFonts(kTextFaces);
        QVERIFY(!families_.contains(QString()));
        texts_ = CatalogueTexts(QStringLiteral(TS_SOURCE_DIR "/resources/translations/Tessaro_zh.ts"));
        const auto han = [](const QString& text) {
            return std::any_of(text.begin(), text.end(), [](QChar c) { return IsHan(c.unicode()); });
        };
        // Ten of the splash screen's quotes at least, in Chinese characters.
        QVERIFY2(std::count_if(texts_.begin(), texts_.end(), han) >= 10, qPrintable(texts_.join(u'|')));
    }

    void everyCharacterHasAGlyph_data()
    {
        QTest::addColumn<QString>("family");
        for (const QString& family : families_)
            QTest::newRow(qPrintable(family)) << family;
    }

    // The face itself holds no Chinese (or the fall-back would go
    // unchecked); each character is drawn from a font that holds it.
    void everyCharacterHasAGlyph()
    {
        QFETCH(QString, family);
        QFont font(family);
        font.setPixelSize(15);
        const QRawFont face = QRawFont::fromFont(font);
        QCOMPARE(face.familyName(), family);
        QVERIFY(!face.supportsCharacter(QChar(0x5B89)));

        QStringList faults;
        for (const QString& text : std::as_const(texts_)) {
            const QStringList missing = Missing(text, font);
            if (!missing.isEmpty())
                faults.append(QStringLiteral("\"%1\": %2").arg(text, missing.join(QStringLiteral(", "))));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

        // The Chinese characters come from a face that holds them, not the
        // interface's own.
        QTextLayout layout(QStringLiteral("安全"), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QCOMPARE(runs.size(), 1);
        QVERIFY(runs.first().rawFont().familyName() != family);
        QVERIFY(runs.first().rawFont().supportsCharacter(QChar(0x5B89)));
    }

    // The texts drawn, for a developer to look at: each line in the
    // regular face, with nothing left empty above.
    void picture()
    {
        QFont font(families_.first());
        font.setPixelSize(15);
        const QFontMetrics metrics(font);
        const int shown = int(std::min<qsizetype>(texts_.size(), 60));
        QImage picture(900, 16 + shown * metrics.lineSpacing(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(Qt::black);
        int baseline = 8 + metrics.ascent();
        for (int i = 0; i < shown; ++i, baseline += metrics.lineSpacing())
            painter.drawText(8, baseline, texts_.at(i));
        painter.end();
        // Something was drawn on every line.
        for (int line = 0; line < shown; ++line) {
            const int top = 8 + line * metrics.lineSpacing();
            bool inked = false;
            for (int y = top; y < top + metrics.height() && !inked; ++y) {
                for (int x = 0; x < picture.width() && !inked; ++x)
                    inked = qGray(picture.pixel(x, y)) < 128;
            }
            QVERIFY2(inked, qPrintable(texts_.at(line)));
        }
        const QByteArray dir = qgetenv("TS_SHOT_DIR");
        if (!dir.isEmpty()) {
            QVERIFY(QDir().mkpath(QString::fromLocal8Bit(dir)));
            QVERIFY(picture.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("chinese_texts.png"))));
        }
    }

private:
    QStringList families_;
    QStringList texts_;
};

QTEST_MAIN(TestChineseGlyphs)
#include "tst_chineseglyphs_fake.moc"
