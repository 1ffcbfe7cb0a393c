// The QR part format: the parts the writer makes against the ones a Python
// script made with hashlib (tests/data/make_qrparts_fixture.py), every image
// it draws read back by zbarimg and compared module for module with
// qrencode's symbol, the file form, the reader's refusals, and the QR images
// of plain text.

#include <QtTest>

#include <climits>

#include <qrencode.h>

#include "app/shell/QRParts.h"
#include "app/shell/TSQRProcessors.h"
#include "app/shell/tests/QrTestSupport.h"

using qrtest::craft;
using qrtest::pattern;

// Tests the part format at three levels: the bytes, the QR images drawn from them, and the
// decoders that take the bytes apart. A part is a 28-byte header followed by the payload. After
// the 8-byte magic come little-endian words: type at 8, part number at 12, part count at 16, set
// check at 20 and part check at 24. Most expected bytes come from m_fixture, which initTestCase
// fills before any other slot runs, so a change of layout has to be made in the fixture as well.
class TestQrParts : public QObject {
    Q_OBJECT

private:
    // Fixture entries by name, such as "qr-1-300-2" for type 1, 300 bytes of data, part 2. A name
    // that is not there yields an empty array, which sliced() in reading_data() must not be given.
    QHash<QString, QByteArray> m_fixture;

private slots:
    // A failed check in here makes Qt Test leave out the remaining test functions, so they can
    // rely on the tools and the fixture. Missing tools fail the run; they do not skip it.
    void initTestCase()
    {
        const QString missing = qrtest::missingTools();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        m_fixture = qrtest::fixture();
        QVERIFY2(!m_fixture.isEmpty(), "tests/data/qrparts_fixture.txt not found");
    }

    void checkOfNothing()
    {
        // 5d f6 e0 e2 as they stand in the digest, so the word reads them
        // little-endian.
        QCOMPARE(m_fixture.value("sha256d-empty"), QByteArray::fromHex("5df6e0e2"));
        QCOMPARE(qrparts::doubleSha256Check({}), 0xe2e0f65du);
        // The word at offset 20 of part 1 is the set check. It is computed over all 300 bytes,
        // although that part carries only the first 256 of them.
        QCOMPARE(qrparts::doubleSha256Check(pattern(300)), qFromLittleEndian<quint32>(m_fixture.value("qr-1-300-1").constData() + 20));
    }

    // The parts of each data set as bytes, then as the images the writer
    // stores: each image reads back as its part and is qrencode's symbol.
    void qrForm_data()
    {
        // A QR part holds at most 256 payload bytes, so the rows sit on both sides of that limit:
        // 256 gives one part, 257 gives 256 + 1, and 300 gives 256 + 44.
        QTest::addColumn<int>("length");
        QTest::addColumn<uint>("type");
        QTest::addColumn<int>("count");
        QTest::newRow("256 bytes, one part") << 256 << 1u << 1;
        QTest::newRow("257 bytes, 256 + 1") << 257 << 1u << 2;
        QTest::newRow("300 bytes, type 1") << 300 << 1u << 2;
        QTest::newRow("300 bytes, type 2") << 300 << 2u << 2;
        QTest::newRow("512 bytes, 256 + 256") << 512 << 1u << 2;
    }

    void qrForm()
    {
        QFETCH(int, length);
        QFETCH(uint, type);
        QFETCH(int, count);
        const QByteArray data = pattern(length);

        QByteArrayList expected;
        // Part numbers start at 1 and the loop ends at the first name not found. A gap in the
        // fixture therefore shows up as a wrong size in the comparison with count.
        for (int k = 1; m_fixture.contains(QStringLiteral("qr-%1-%2-%3").arg(type).arg(length).arg(k)); ++k)
            expected.append(m_fixture.value(QStringLiteral("qr-%1-%2-%3").arg(type).arg(length).arg(k)));
        QCOMPARE(expected.size(), count);
        QCOMPARE(qrparts::encodeParts(data, type), expected);

        // The leftover image under "7" must disappear: the size check below only holds if the
        // writer empties the store before filling it.
        QHash<QString, QImage> store{{QStringLiteral("7"), QImage(3, 3, QImage::Format_ARGB32)}};
        QCOMPARE(qrparts::generateBackupParts(data, store, type), count);
        QCOMPARE(store.size(), count);
        for (int i = 0; i < count; ++i) {
            // Store keys count from 0 while part numbers count from 1, so key "0" holds part 1.
            const QImage image = store.value(QString::number(i));
            QVERIFY2(!image.isNull(), qPrintable(QStringLiteral("no image under %1").arg(i)));
            QCOMPARE(qrtest::zbarRead(image), expected.at(i));
            const QString difference = qrtest::moduleDifference(image, qrtest::qrencodeSymbol(expected.at(i)), Qt::black);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }

    void fileForm()
    {
        const QByteArray data = pattern(10000);
        QHash<QString, QImage> store{{QStringLiteral("0"), QImage(3, 3, QImage::Format_ARGB32)}};
        QByteArray file;
        // Passing a byte array selects the file form: one part whatever the length, here 28 +
        // 10000 = 10028 bytes, and no images.
        QCOMPARE(qrparts::generateBackupParts(data, store, 1, &file), 1);
        QCOMPARE(store.size(), 1);  // left alone
        QCOMPARE(file.size(), 10028);
        QCOMPARE(file.first(28), m_fixture.value("file-header-1-10000"));
        QCOMPARE(file.sliced(20, 4), file.sliced(24, 4));  // set check = part check
        QCOMPARE(file.sliced(28), data);

        TSQRBackupProcessor::bkpPartS part;
        QCOMPARE(TSQRBackupProcessor().decodeData(file, &part), TSInfo::RE_noError);
        QCOMPARE(part.partNumber, 1u);
        QCOMPARE(part.partCount, 1u);
        QCOMPARE(part.setCheck, qFromLittleEndian<quint32>(file.constData() + 20));
        QCOMPARE(part.payload, data);

        // The array still holds the 10028 bytes from before, so equality with the fixture also
        // shows that the writer replaces the content and does not append to it.
        QCOMPARE(qrparts::generateBackupParts(pattern(300), store, 2, &file), 1);
        QCOMPARE(file, m_fixture.value("file-2-300"));
    }

    void emptyData()
    {
        // Empty data gives 0 parts in both forms, with different effects. The file form leaves
        // array and store untouched, while the image form still clears the store, so no old images
        // remain.
        QHash<QString, QImage> store{{QStringLiteral("0"), QImage(3, 3, QImage::Format_ARGB32)}};
        QByteArray file("kept");
        QCOMPARE(qrparts::generateBackupParts({}, store, 1, &file), 0);
        QCOMPARE(file, QByteArray("kept"));
        QCOMPARE(store.size(), 1);
        QCOMPARE(qrparts::generateBackupParts({}, store, 1), 0);
        QVERIFY(store.isEmpty());
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<uint>("readerType");
        QTest::addColumn<int>("expected");

        // Part 2 of 300 bytes carries 300 - 256 = 44 payload bytes, 72 bytes in all. The rows
        // below change copies of it, and offset 40 lies in the payload, at its byte 12.
        const QByteArray part = m_fixture.value("qr-1-300-2");
        const QByteArray mobile = m_fixture.value("qr-2-300-2");
        const QByteArray setCheck = part.sliced(20, 4);
        const QByteArray payload = part.sliced(28);
        const QByteArray nothingsCheck = m_fixture.value("sha256d-empty");

        QTest::newRow("writer's part") << part << 1u << int(TSInfo::RE_noError);
        QTest::newRow("writer's mobile part") << mobile << 2u << int(TSInfo::RE_noError);
        QTest::newRow("27 bytes") << part.first(27) << 1u << int(TSInfo::RE_notBackup);
        QTest::newRow("header alone, check of nothing")
            << craft(1, 1, 1, nothingsCheck, {}, nothingsCheck) << 1u << int(TSInfo::RE_noError);
        QTest::newRow("header alone, other check")
            << craft(1, 1, 1, nothingsCheck, {}, QByteArray::fromHex("5df6e0e3")) << 1u << int(TSInfo::RE_crcError);
        QByteArray noTerminator = part;
        noTerminator[7] = 'X';
        QTest::newRow("TESSARO not followed by 0") << noTerminator << 1u << int(TSInfo::RE_notBackup);
        QByteArray otherMagic = part;
        otherMagic[0] = 't';
        QTest::newRow("other magic") << otherMagic << 1u << int(TSInfo::RE_notBackup);
        QTest::newRow("plain text") << QByteArray("bitcoin:bc1qexample0000000000000000") << 1u
                                    << int(TSInfo::RE_notBackup);
        QTest::newRow("type 2 to the backup reader") << mobile << 1u << int(TSInfo::RE_wrongBackupVersion);
        QTest::newRow("type 1 to the mobile reader") << part << 2u << int(TSInfo::RE_wrongBackupVersion);
        QTest::newRow("type 3") << qrtest::withWord(part, 8, 3) << 1u << int(TSInfo::RE_wrongBackupVersion);
        QByteArray changedPayload = part;
        changedPayload[40] = char(changedPayload[40] ^ 1);
        QTest::newRow("one payload byte changed") << changedPayload << 1u << int(TSInfo::RE_crcError);
        QByteArray changedPartCheck = part;
        changedPartCheck[27] = char(changedPartCheck[27] ^ 0x80);
        QTest::newRow("part check changed") << changedPartCheck << 1u << int(TSInfo::RE_crcError);
        // The part check covers the payload, not the header words before it, and a lone part lacks
        // the rest of the data that the set check was made from. A changed set check therefore
        // passes at this level.
        QTest::newRow("set check changed, not seen here")
            << qrtest::withWord(part, 20, 0x01020304) << 1u << int(TSInfo::RE_noError);
        // The inner call writes the part number and the outer one the count, turning part 2 of 2
        // into part 1 of 3.
        QTest::newRow("numbering changed, not seen here")
            << qrtest::withWord(qrtest::withWord(part, 12, 1), 16, 3) << 1u << int(TSInfo::RE_noError);
        // Numbers no writer makes.
        QTest::newRow("part 0") << craft(1, 0, 2, setCheck, payload) << 1u << int(TSInfo::RE_notBackup);
        QTest::newRow("part 3 of 2") << craft(1, 3, 2, setCheck, payload) << 1u << int(TSInfo::RE_notBackup);
        QTest::newRow("count 0") << craft(1, 1, 0, setCheck, payload) << 1u << int(TSInfo::RE_notBackup);
        QTest::newRow("count beyond int") << craft(1, 1, 0x80000000u, setCheck, payload) << 1u
                                          << int(TSInfo::RE_notBackup);
        // The number does not exceed the count here, so only the upper limit on the count can
        // refuse it. The next two rows pin that limit: 65536 is accepted, 65537 is not.
        QTest::newRow("part 2^31-1 of 2^31-1") << craft(1, INT_MAX, INT_MAX, setCheck, payload) << 1u
                                                << int(TSInfo::RE_notBackup);
        QTest::newRow("count 65537") << craft(1, 1, 65537, setCheck, payload) << 1u << int(TSInfo::RE_notBackup);
        QTest::newRow("part 65536 of 65536") << craft(1, 65536, 65536, setCheck, payload) << 1u
                                              << int(TSInfo::RE_noError);
    }

    void reading()
    {
        QFETCH(QByteArray, code);
        QFETCH(uint, readerType);
        QFETCH(int, expected);
        TSQRBackupProcessor backup;
        TSMobileQRProcessor mobile;
        TSQRBackupProcessor& reader = readerType == 1 ? backup : static_cast<TSQRBackupProcessor&>(mobile);
        TSQRBackupProcessor::bkpPartS part;
        // No row uses 77 as its part number, so finding it afterwards shows that a refused code
        // left the struct alone.
        part.partNumber = 77;
        QCOMPARE(int(reader.decodeData(code, &part)), expected);
        if (expected != TSInfo::RE_noError) {
            QCOMPARE(part.partNumber, 77u);  // nothing filled
            return;
        }
        QCOMPARE(part.partNumber, qFromLittleEndian<quint32>(code.constData() + 12));
        QCOMPARE(part.partCount, qFromLittleEndian<quint32>(code.constData() + 16));
        QCOMPARE(part.setCheck, qFromLittleEndian<quint32>(code.constData() + 20));
        QCOMPARE(part.payload, code.sliced(28));
    }

    // The shared reading takes any type: the type is the readers' business.
    void sharedReadingAnyType()
    {
        // Overwriting the type word leaves the part check valid, so the reading succeeds with type
        // 9. The length rule still applies: 27 bytes are less than a header.
        const QByteArray part = qrtest::withWord(m_fixture.value("qr-1-300-1"), 8, 9);
        TSQRBackupProcessor::bkpPartS read;
        QCOMPARE(TSQRBackupProcessor::decodeType1(part, &read), TSInfo::RE_noError);
        QCOMPARE(read.partNumber, 1u);
        QCOMPARE(read.partCount, 2u);
        QCOMPARE(TSQRBackupProcessor::decodeType1(part.first(27), &read), TSInfo::RE_notBackup);
    }

    void textImages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("address, black") << QStringLiteral("bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq") << QColor(Qt::black);
        QTest::newRow("Latin-1 letters, dark blue") << QStringLiteral("Zürich café ÿ ©") << QColor(0x10, 0x20, 0x60);
        // The length 7 is needed because the text contains a zero byte; without it the string
        // would end after "a".
        QTest::newRow("zero and control bytes") << QString::fromLatin1("a\0b\x01\x7f\x80\xff", 7) << QColor(Qt::black);
        QTest::newRow("one character") << QStringLiteral("x") << QColor(Qt::black);
        QTest::newRow("largest symbol, 2331 bytes") << QString(2331, QLatin1Char('q')) << QColor(Qt::black);
    }

    void textImages()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        // Every character in these rows is at most U+00FF, so this gives one byte per character.
        // "Zürich café ÿ ©" must read back as 15 bytes, where UTF-8 would take 19.
        const QByteArray bytes = text.toLatin1();
        const QImage image = qrparts::textToQrImage(text, colour);
        QVERIFY(!image.isNull());
        QCOMPARE(qrtest::zbarRead(image), bytes);
        const QString difference = qrtest::moduleDifference(image, qrtest::qrencodeSymbol(bytes), colour);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A colour with alpha is stored as given, not blended.
    void textImageColourStandsAsGiven()
    {
        const QColor colour(0x12, 0x34, 0x56, 0x80);
        const QImage image = qrparts::textToQrImage(QStringLiteral("abc"), colour);
        const QString difference = qrtest::moduleDifference(image, qrtest::qrencodeSymbol("abc"), colour);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Rather no image than the code of a different text.
    void textImageRefused_data()
    {
        // The first four rows contain UTF-16 units above 0xFF, which have no Latin-1 byte; the
        // emoji is two such units. The last row is one byte longer than the largest text accepted
        // in textImages_data().
        QTest::addColumn<QString>("text");
        QTest::newRow("euro sign") << QStringLiteral("€");
        QTest::newRow("one letter beyond Latin-1 inside") << QStringLiteral("pay Dvořák");
        QTest::newRow("U+0100") << QString(QChar(0x100));
        QTest::newRow("emoji (surrogate pair)") << QStringLiteral("a\U0001F600");
        QTest::newRow("empty") << QString();
        QTest::newRow("2332 bytes, more than any symbol holds") << QString(2332, QLatin1Char('q'));
    }

    void textImageRefused()
    {
        QFETCH(QString, text);
        QVERIFY(qrparts::textToQrImage(text, Qt::black).isNull());
    }

    // libqrencode returns a null symbol when it cannot encode its input, so the drawing step has
    // to turn null into a null image.
    void nullSymbol() { QVERIFY(qrparts::qrCodeToImage(nullptr, Qt::black).isNull()); }
};

QTEST_MAIN(TestQrParts)
#include "tst_qrparts.moc"
