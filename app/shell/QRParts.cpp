/*
 * Cuts data into parts that describe themselves and draws them, or plain text, as QR images.
 * generateBackupParts gets its parts from encodeParts and either hands back a single one or draws
 * them all; parts and text alike go through encodeBytes, which passes the encoder's symbol on to
 * qrCodeToImage. A failed encoding travels as a null symbol, then a null image, which callers must
 * check for.
 */
#include "app/shell/QRParts.h"

#include <QtEndian>

#include <memory>

#include "app/core/TSSettings.h"

namespace qrparts {

namespace {

void appendWord(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof bytes);
}

struct SymbolFree {
    void operator()(QRcode* symbol) const { QRcode_free(symbol); }
};
using Symbol = std::unique_ptr<QRcode, SymbolFree>;

QImage encodeBytes(const QByteArray& bytes, const QColor& colour)
{
    // Version 0 lets libqrencode pick the symbol size; it answers null when the bytes fit none,
    // and qrCodeToImage turns that into a null image.
    const Symbol symbol(QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()),
                                          0, QR_ECLEVEL_M));
    return qrCodeToImage(symbol.get(), colour);
}

} // namespace

quint32 doubleSha256Check(const QByteArray& bytes)
{
    uint8_t digest[32];
    TSSettings::MakeHash(HA_sha2_256, reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()),
                         digest);
    TSSettings::MakeHash(HA_sha2_256, digest, sizeof digest, digest);
    // Reading little-endian here and writing little-endian in appendWord cancel out on any host: a
    // digest starting 01 02 03 04 becomes 0x04030201 and is written as 01 02 03 04.
    return qFromLittleEndian<quint32>(digest);
}

QByteArrayList encodeParts(const QByteArray& data, unsigned int type, qsizetype partSize)
{
    QByteArrayList parts;
    if (data.isEmpty() || partSize < 1)
        return parts;
    // Rounds up: 600 bytes at 256 per part give (600 + 255) / 256 = 3, and mid() cuts the last
    // payload short at 88.
    const qsizetype count = (data.size() + partSize - 1) / partSize;
    const quint32 setCheck = doubleSha256Check(data);
    parts.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArray payload = data.mid(i * partSize, partSize);
        QByteArray part;
        part.reserve(kHeaderSize + payload.size());
        part.append(kMagic, sizeof kMagic);
        appendWord(part, type);
        appendWord(part, quint32(i + 1));
        appendWord(part, quint32(count));
        appendWord(part, setCheck);
        appendWord(part, doubleSha256Check(payload));
        part.append(payload);
        parts.append(part);
    }
    return parts;
}

int generateBackupParts(const QByteArray& data, QHash<QString, QImage>& store, unsigned int type,
                        QByteArray* fileForm)
{
    if (fileForm != nullptr) {
        // The whole length as part size makes the count 1; for empty data that size is 0 and no
        // part comes back.
        const QByteArrayList parts = encodeParts(data, type, data.size());
        if (parts.isEmpty())
            return 0;
        *fileForm = parts.constFirst();
        return 1;
    }
    store.clear();
    const QByteArrayList parts = encodeParts(data, type);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QImage image = encodeBytes(parts.at(i), Qt::black);
        if (image.isNull())
            return 0;
        // Keys count from 0 but headers from 1, so key "0" holds part 1.
        store.insert(QString::number(i), image);
    }
    return int(parts.size());
}

QImage qrCodeToImage(const QRcode* symbol, const QColor& colour)
{
    if (symbol == nullptr || symbol->width <= 0 || symbol->data == nullptr)
        return {};
    const int width = symbol->width;
    QImage image(width, width, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QRgb dark = colour.rgba();
    for (int y = 0; y < width; ++y) {
        // The encoder stores one byte per module, row after row without padding; bit 0 alone tells
        // dark from light.
        const unsigned char* modules = symbol->data + qsizetype(y) * width;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (modules[x] & 1)
                line[x] = dark;
        }
    }
    return image;
}

QImage textToQrImage(const QString& text, const QColor& colour)
{
    // Latin-1 conversion would turn any other character into "?" and so
    // draw a code that reads as a different text.
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return {};
    }
    return encodeBytes(text.toLatin1(), colour);
}

} // namespace qrparts
