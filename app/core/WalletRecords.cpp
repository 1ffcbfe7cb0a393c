#include "app/core/WalletRecords.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <string>
#include <unordered_map>

#include "shared/tools/TSTools.h"

namespace walletrecords {
namespace {

constexpr qsizetype kHeaderSize = 14;

uint32_t Little(QByteArrayView bytes, qsizetype at, int width)
{
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

}  // namespace

QList<TSLib::libWalletDetailsS> read(QByteArrayView reply)
{
    QList<TSLib::libWalletDetailsS> wallets;
    qsizetype at = 0;
    while (at < reply.size()) {
        if (reply.size() - at < kHeaderSize)
            break;
        const uint32_t type = Little(reply, at, 4);
        const auto status = static_cast<quint16>(Little(reply, at + 4, 2));
        const auto passId = static_cast<uint8_t>(reply[at + 6]);
        const qsizetype addressLength = Little(reply, at + 8, 2);
        const qsizetype dataLength = Little(reply, at + 10, 2);
        const qsizetype userLength = std::min<qsizetype>(Little(reply, at + 12, 2), dataLength);
        const qsizetype body = at + kHeaderSize;
        // The lengths are 16 bits each, so their sum cannot overflow.
        if (addressLength + dataLength > reply.size() - body)
            break;

        TSLib::libWalletDetailsS wallet;
        wallet.type = static_cast<TSInfo::WalletTypeE>(type);
        wallet.status = status;
        wallet.passId = passId;
        wallet.address = QString::fromLatin1(reply.sliced(body, addressLength));
        const qsizetype data = body + addressLength;
        wallet.userData = reply.sliced(data, userLength).toByteArray();
        wallet.extraFields = fromJson(textFromDevice(reply.sliced(data + userLength, dataLength - userLength)));
        wallets.append(wallet);
        at = data + dataLength;
    }
    return wallets;
}

QString toJson(const QVariantMap& fields)
{
    if (fields.isEmpty())
        return QString();
    std::unordered_map<std::string, std::string> texts;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        texts[it.key().toStdString()] = it.value().toString().toStdString();
    // Outside ASCII a character can only stand inside a JSON string, where
    // its escape means the same.
    const QString json = QString::fromStdString(TSTools::ExtraDataToJson(texts));
    QString escaped;
    escaped.reserve(json.size());
    for (const QChar c : json) {
        if (c.unicode() < 0x80)
            escaped.append(c);
        else
            escaped.append(QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')));
    }
    return escaped;
}

QVariantMap fromJson(const QString& json)
{
    QVariantMap fields;
    if (json.isEmpty())
        return fields;
    for (const auto& [key, value] : TSTools::ExtraDataFromJson(json.toStdString()))
        fields.insert(QString::fromStdString(key), QString::fromStdString(value));
    return fields;
}

QString textFromDevice(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

QByteArray cutUserData(const QByteArray& utf8, qsizetype room)
{
    if (room < 0)
        room = 0;
    if (utf8.size() <= room)
        return utf8;
    // Text is cut where a character as a reader sees it ends (QTextBoundaryFinder's
    // graphemes), so that "e" and its combining accent, or a flag's two
    // regional indicators, go or stay together.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(utf8);
    if (!decoder.hasError()) {
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
        qsizetype kept = 0;
        qsizetype bytes = 0;
        for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
            bytes += QStringView(text).mid(kept, at - kept).toUtf8().size();
            if (bytes > room)
                break;
            kept = at;
        }
        return text.left(kept).toUtf8();
    }
    // Bytes that are not UTF-8: the first byte left out, while it continues
    // a character, takes that character's first bytes out with it.
    qsizetype end = room;
    while (end > 0 && (static_cast<uchar>(utf8.at(end)) & 0xC0) == 0x80)
        --end;
    return utf8.left(end);
}

}  // namespace walletrecords
