#pragma once
// What the QR tests share: the reference parts made by
// data/make_qrparts_fixture.py, parts made by hand with any header, and the
// two outside tools that judge every drawn image: zbarimg (Debian
// zbar-tools) reads it back, qrencode (Debian qrencode) draws the symbol it
// must equal. A missing tool fails the test that needs it.

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace qrtest {

// Data set "pattern N" of the fixture script.
inline QByteArray pattern(int n)
{
    QByteArray data(n, '\0');
    for (int i = 0; i < n; ++i)
        data[i] = char((i * 7 + 3) & 0xFF);
    return data;
}

// The fixture's lines by name, bytes from hex.
inline QHash<QString, QByteArray> fixture()
{
    QHash<QString, QByteArray> lines;
    QFile file(QStringLiteral("tests/data/qrparts_fixture.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2)
            lines.insert(QString::fromLatin1(fields[0]), QByteArray::fromHex(fields[1]));
    }
    return lines;
}

// First 4 bytes of SHA-256(SHA-256(bytes)), hashed here by Qt rather than by
// the code under test.
inline QByteArray check(const QByteArray& bytes)
{
    const QByteArray once = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    return QCryptographicHash::hash(once, QCryptographicHash::Sha256).first(4);
}

inline void appendWord(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// A part with any header fields; the part check is the true one unless given.
inline QByteArray craft(quint32 type, quint32 number, quint32 count, const QByteArray& setCheck,
                        const QByteArray& payload, const QByteArray& partCheck = {})
{
    QByteArray part("TESSARO", 8);
    appendWord(part, type);
    appendWord(part, number);
    appendWord(part, count);
    part.append(setCheck);
    part.append(partCheck.isEmpty() ? check(payload) : partCheck);
    part.append(payload);
    return part;
}

// Overwrites the 32-bit header word at `offset`.
inline QByteArray withWord(QByteArray part, qsizetype offset, quint32 value)
{
    qToLittleEndian(value, part.data() + offset);
    return part;
}

// Empty when both outside tools are there; else what is missing.
inline QString missingTools()
{
    QStringList missing;
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        missing << QStringLiteral("zbarimg (Debian zbar-tools)");
    if (QStandardPaths::findExecutable(QStringLiteral("qrencode")).isEmpty())
        missing << QStringLiteral("qrencode (Debian qrencode)");
    if (missing.isEmpty())
        return {};
    return QStringLiteral("missing: %1; scripts/install-deps.sh installs them").arg(missing.join(QStringLiteral(", ")));
}

// Runs `program` with `input` on stdin and answers its stdout; fails the test
// when it cannot start or ends with an error.
inline bool runTool(const QString& program, const QStringList& arguments, const QByteArray& input, QByteArray* output)
{
    QProcess process;
    // zbarimg reads through ImageMagick's OpenMP threads, one per core, which
    // spin waiting for one another on a loaded machine; one thread reads as
    // fast.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        qWarning("%s could not start (is it installed? scripts/install-deps.sh installs it)", qPrintable(program));
        return false;
    }
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

// What zbarimg reads, as raw bytes, from `image` drawn 8 pixels per module
// over white with a quiet zone of 4 modules. Empty when it reads nothing.
inline QByteArray zbarRead(const QImage& image)
{
    QTemporaryDir dir;
    const int scale = 8, quiet = 4;
    QImage page((image.width() + 2 * quiet) * scale, (image.height() + 2 * quiet) * scale, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRect(quiet * scale, quiet * scale, image.width() * scale, image.height() * scale), image);
    }
    const QString path = dir.filePath(QStringLiteral("code.png"));
    if (!page.save(path))
        return {};
    QByteArray read;
    if (!runTool(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"), path},
                 {}, &read))
        return {};
    return read;
}

// The symbol qrencode makes of `bytes`: 8-bit mode, level M, one pixel per
// module, no margin. Null when the tool fails.
inline QImage qrencodeSymbol(const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("symbol.png"));
    if (!runTool(QStringLiteral("qrencode"),
                 {QStringLiteral("-8"), QStringLiteral("-l"), QStringLiteral("M"), QStringLiteral("-s"), QStringLiteral("1"),
                  QStringLiteral("-m"), QStringLiteral("0"), QStringLiteral("-o"), path},
                 bytes, nullptr))
        return {};
    return QImage(path);
}

// Empty when `drawn` shows exactly the modules of `reference`: its dark
// modules in `colour`, its light ones transparent; else the first difference.
inline QString moduleDifference(const QImage& drawn, const QImage& reference, const QColor& colour)
{
    if (reference.isNull())
        return QStringLiteral("no reference symbol");
    if (drawn.size() != reference.size())
        return QStringLiteral("size %1 against %2").arg(drawn.width()).arg(reference.width());
    if (drawn.format() != QImage::Format_ARGB32)
        return QStringLiteral("format %1").arg(int(drawn.format()));
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const bool dark = qGray(reference.pixel(x, y)) < 128;
            const QRgb want = dark ? colour.rgba() : 0u;
            if (drawn.pixel(x, y) != want)
                return QStringLiteral("module %1,%2: %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(drawn.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(want, 8, 16, QLatin1Char('0'));
        }
    }
    return {};
}

} // namespace qrtest
