// What the gateway does for the program itself rather than for a wallet:
// the update and alert checks against the maker's update server, the dated
// events and news banners of the node service, and the upload of the debug
// log for support. The update check runs on a worker of its own; the other
// three complete on the library's HTTP thread. None starts once the gateway
// is stopping.

#include "app/core/TSLib.h"

#include <QDate>

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/core/LibraryBuffers.h"
#include "app/core/UpdateAlerts.h"
#include "devicelib/api/tarvolib.h"

namespace {

TSInfo::ErrorCodeE Status(uint16_t word) { return static_cast<TSInfo::ErrorCodeE>(word); }

constexpr const char* kFirmwareComponent = "tarvo_fmwr_TarvoUSB";
constexpr const char* kProgramComponent = "tarvo_appl_TarvoUSB";
// How the program names itself to the node service.
constexpr const char* kApplicationId = "TSR_DESKTOP_V2";
// The program's own version: a.b.c.d read as major a, minor b / 100,
// revision b % 100, released on year c, month d / 100, day d % 100.
constexpr const char* kProgramVersion = TS_PROGRAM_VERSION;

// A reply of up to this size takes one call; a larger one a second call
// with the size the library asks for.
constexpr uint32_t kUpdateBufferSize = 0x100000;
// A packed log whose Base64 text reaches this size is not sent.
constexpr qsizetype kRefusedLogText = 19500001;
// Packed output is drawn from zlib in pieces of this size.
constexpr size_t kPackChunk = 8192;

const char* const kMajor = "major";
const char* const kMinor = "minor";
const char* const kRevision = "revision";
const char* const kDate = "date";
const char* const kProtoMajor = "protoMajor";
const char* const kProtoMinor = "protoMinor";

QVariantMap VersionMap(int major, int minor, int revision, QDate date, int protoMajor, int protoMinor)
{
    return {{kMajor, major},           {kMinor, minor},           {kRevision, revision},
            {kDate, date},             {kProtoMajor, protoMajor}, {kProtoMinor, protoMinor}};
}

QVariantMap ProgramVersion()
{
    const QStringList parts = QString::fromLatin1(kProgramVersion).split(QLatin1Char('.'));
    const auto part = [&](qsizetype i) { return i < parts.size() ? parts.at(i).toInt() : 0; };
    return VersionMap(part(0), part(1) / 100, part(1) % 100, QDate(part(2), part(3) / 100, part(3) % 100), 1, 0);
}

// A missing key counts as 0 and is added to `map` as an invalid value.
int Field(QVariantMap& map, const char* key)
{
    const auto it = map.constFind(QLatin1String(key));
    if (it == map.constEnd()) {
        map.insert(QLatin1String(key), QVariant());
        return 0;
    }
    return it->toInt();
}

firmwareVersionS VersionRecord(QVariantMap& map)
{
    firmwareVersionS record{};
    record.major = static_cast<uint8_t>(Field(map, kMajor));
    record.minor = static_cast<uint8_t>(Field(map, kMinor));
    record.revision = static_cast<uint16_t>(Field(map, kRevision));
    if (!map.contains(QLatin1String(kDate)))
        map.insert(QLatin1String(kDate), QVariant());
    const QDate date = map.value(QLatin1String(kDate)).toDate();
    record.day = static_cast<uint8_t>(date.day());
    record.month = static_cast<uint8_t>(date.month());
    record.year = static_cast<uint16_t>(date.year());
    record.protoMajor = static_cast<uint8_t>(Field(map, kProtoMajor));
    record.protoMinor = static_cast<uint8_t>(Field(map, kProtoMinor));
    return record;
}

QVariantMap VersionMap(const firmwareVersionS& record)
{
    return VersionMap(record.major, record.minor, record.revision, QDate(record.year, record.month, record.day),
                      record.protoMajor, record.protoMinor);
}

// The leading decimal integer of a text (after blanks, with an optional
// sign); 0 when there is none or it does not fit in 32 bits.
int LeadingInteger(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const size_t first = i;
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > int64_t(INT_MAX) + 1)
            return 0;
    }
    if (i == first)
        return 0;
    value = negative ? -value : value;
    return value < INT_MIN || value > INT_MAX ? 0 : static_cast<int>(value);
}

// "data:image/" format ";base64" separator Base64-data, as the node service
// sends its pictures; a null image for anything else.
QImage ImageFromDataUrl(const std::string& text)
{
    const QString url = QString::fromUtf8(text);
    const QString prefix = QStringLiteral("data:image/");
    if (!url.startsWith(prefix) || url.size() <= 10)
        return {};
    const qsizetype semicolon = url.indexOf(QLatin1Char(';'), prefix.size());
    if (semicolon < 0 || url.mid(semicolon + 1, 6) != QLatin1String("base64"))
        return {};
    const QByteArray format = url.mid(prefix.size(), semicolon - prefix.size()).toUpper().toLatin1();
    const auto bytes =
        QByteArray::fromBase64Encoding(url.mid(semicolon + 8).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes || bytes.decoded.isEmpty())
        return {};
    return QImage::fromData(bytes.decoded, format.isEmpty() ? nullptr : format.constData());
}

QString Text(const std::unordered_map<std::string, std::string>& map, const char* key)
{
    const auto it = map.find(key);
    return it != map.end() ? QString::fromStdString(it->second) : QString();
}

int Number(const std::unordered_map<std::string, std::string>& map, const char* key)
{
    const auto it = map.find(key);
    return it != map.end() ? LeadingInteger(it->second) : 0;
}

// The events with the decorations whose picture decodes.
QList<TSInfo::eventInfoS> Events(const eventsInfoS& reply)
{
    QList<TSInfo::eventInfoS> events;
    for (const auto& [texts, decorations] : reply) {
        TSInfo::eventInfoS event;
        event.name = Text(texts, "name");
        event.description = Text(texts, "description");
        for (const auto& decoration : decorations) {
            TSInfo::eventItemS item;
            const auto image = decoration.find("image");
            if (image != decoration.end())
                item.image = ImageFromDataUrl(image->second);
            if (item.image.isNull())
                continue;
            item.qmlId = Text(decoration, "qmlId");
            item.baseTheme = Text(decoration, "baseTheme");
            item.marginLeft = Number(decoration, "marginLeft");
            item.marginRight = Number(decoration, "marginRight");
            item.marginTop = Number(decoration, "marginTop");
            item.marginBottom = Number(decoration, "marginBottom");
            item.rotation = Number(decoration, "rotation");
            event.items.append(item);
        }
        events.append(event);
    }
    return events;
}

QList<TSInfo::bannerInfoS> Banners(const bannersInfoS& reply)
{
    QList<TSInfo::bannerInfoS> banners;
    for (const bannerItemS& banner : reply.banners) {
        TSInfo::bannerInfoS info;
        info.image = ImageFromDataUrl(banner.image);
        if (info.image.isNull())
            continue;
        info.name = QString::fromStdString(banner.name);
        info.description = QString::fromStdString(banner.description);
        info.link = QString::fromStdString(banner.link);
        banners.append(info);
    }
    return banners;
}

// After a web operation's result: its outcome, and on failure a log line.
void Report(TSLib* lib, uint16_t status, const QString& failure)
{
    if (status == EC_NO_ERROR) {
        emit lib->networkStatus(TSInfo::NS_OK, TSInfo::EC_NO_ERROR, QString(), TSInfo::WT_err_walletType);
        return;
    }
    emit lib->networkStatus(TSInfo::NS_Failed, Status(status), QString(), TSInfo::WT_err_walletType);
    emit lib->logIt(TSInfo::DL_Warning, failure);
}

QString Hex(uint16_t status) { return QString::number(status, 16); }

// `data` as one gzip stream (RFC 1952) into `packed`. False when zlib could
// not be set up (nothing packed) or stopped with an error (`packed` holds
// what came before): the stream is then not whole.
bool Pack(const QByteArray& data, QByteArray* packed)
{
    packed->clear();
    if (data.isEmpty())
        return true;
    z_stream stream{};
    // Window bits 15 + 16: the gzip wrapper; level 9, memory level 8.
    if (deflateInit2(&stream, 9, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    // zlib counts its input in 32 bits: a larger log goes in in parts.
    const char* next = data.constData();
    size_t left = static_cast<size_t>(data.size());
    std::vector<char> chunk(kPackChunk);
    int result = Z_OK;
    while (result == Z_OK) {
        if (stream.avail_in == 0 && left > 0) {
            const size_t part = std::min<size_t>(left, std::numeric_limits<uInt>::max());
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(next));
            stream.avail_in = static_cast<uInt>(part);
            next += part;
            left -= part;
        }
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        result = deflate(&stream, left > 0 ? Z_NO_FLUSH : Z_FINISH);
        // Only what zlib wrote: the rest of the piece is not part of the stream.
        packed->append(chunk.data(), static_cast<qsizetype>(chunk.size() - stream.avail_out));
    }
    deflateEnd(&stream);
    return result == Z_STREAM_END;
}

}  // namespace

void TSLib::UpdateCheck(QString component, QVariantMap version, QString url, bool checkAlerts)
{
    if (stopping())
        return;
    if (version.isEmpty()) {
        if (component == QLatin1String(kFirmwareComponent))
            version = FirmwareVersion(currentDevice());
        else if (component == QLatin1String(kProgramComponent))
            version = ProgramVersion();
    }
    if (stopping())
        return;
    launch(QStringLiteral("UpdateCheck"), [this, life = life_](QString& name, QVariantMap& map, QString& address,
                                                               bool& alerts, ObjThread*) {
        firmwareVersionS record = VersionRecord(map);
        const QByteArray componentText = name.toLatin1();
        const QByteArray urlText = address.toLatin1();
        char* path = nullptr;
        uint32_t used = 0;
        std::vector<char> buffer;
        const uint16_t status = callWithBufferRetry(buffer, kUpdateBufferSize, [&](char* data, uint32_t* length) {
            const uint16_t answer =
                tl_UpdateCheck(&path, componentText.isEmpty() ? nullptr : componentText.constData(), &record, data,
                               length, urlText.isEmpty() ? nullptr : urlText.constData(), alerts);
            used = *length;
            return answer;
        });
        // The library keeps the text only until the component is checked again.
        const QString updatePath = path != nullptr ? QString::fromLatin1(path) : QString();
        const bool answered = status == EC_NO_ERROR || status == EC_DATA_MUST_BE_UPDATED;
        const size_t size = std::min<size_t>(used, buffer.size());

        QList<UpdateAlert> alertList;
        QString notes;
        if (answered && alerts) {
            alertList = UpdateAlerts(std::string_view(buffer.data(), size));
        } else if (answered) {
            // The length counts the zero byte that ends the text.
            const std::string_view text(buffer.data(), size);
            notes = QString::fromUtf8(text.substr(0, text.find('\0')));
            map = VersionMap(record);
        }

        if (Access access{life}) {
            if (answered) {
                for (const UpdateAlert& entry : alertList)
                    emit alert(name, entry.severity, entry.message, entry.date);
                Report(this, EC_NO_ERROR, QString());
            } else {
                Report(this, status, QStringLiteral("Update check failed for %1").arg(name));
            }
            if (!alerts)
                emit updateChecked(Status(status), updatePath, name, map, notes.split(QLatin1Char('\n')));
        }
    }, component, version, url, checkAlerts);
}

void TSLib::FetchEvents()
{
    if (stopping())
        return;
    const std::string application = kApplicationId;
    tl_FetchEvents(&application, [this, life = life_](uint16_t status, const eventsInfoS& reply) {
        const QList<TSInfo::eventInfoS> events = status == EC_NO_ERROR ? Events(reply) : QList<TSInfo::eventInfoS>();
        if (Access access{life}) {
            emit eventsFetched(Status(status), events);
            Report(this, status, QStringLiteral("FetchEvents failed with error %1").arg(Hex(status)));
        }
    });
}

void TSLib::FetchBanners()
{
    if (stopping())
        return;
    const std::string application = kApplicationId;
    tl_FetchBanners(&application, [this, life = life_](uint16_t status, const bannersInfoS& reply) {
        const QList<TSInfo::bannerInfoS> banners =
            status == EC_NO_ERROR ? Banners(reply) : QList<TSInfo::bannerInfoS>();
        if (Access access{life}) {
            emit bannersFetched(Status(status), banners, QString::fromStdString(reply.id));
            Report(this, status, QStringLiteral("FetchBanners failed with error %1").arg(Hex(status)));
        }
    });
}

QByteArray TSLib::gzipCompress(const QByteArray& data) const
{
    QByteArray packed;
    Pack(data, &packed);
    return packed;
}

void TSLib::SubmitDebugLog(QString ticketId, QString description, QByteArray debugLog)
{
    if (stopping())
        return;
    const bool testOnly = debugLog.isEmpty();
    QByteArray text;
    if (!testOnly) {
        QByteArray packed;
        // A cut stream would arrive as a shorter log, or as none at all:
        // a log that could not be packed whole is a failed upload.
        if (!Pack(debugLog, &packed)) {
            emit debugLogSubmitted(TSInfo::EC_UNKNOWN, ticketId, testOnly);
            Report(this, TSInfo::EC_UNKNOWN,
                   QStringLiteral("SubmitDebugLog failed with error %1 - %2")
                       .arg(Hex(TSInfo::EC_UNKNOWN), QStringLiteral("the log could not be packed")));
            return;
        }
        text = packed.toBase64();
    }
    if (text.size() >= kRefusedLogText) {
        emit debugLogSubmitted(TSInfo::EC_WRONG_LENGTH, ticketId, testOnly);
        return;
    }
    const std::string ticket = ticketId.toStdString();
    const std::string about = description.toStdString();
    const std::string log = text.toStdString();
    const uint16_t refused = tl_SubmitDebugLog(
        &ticket, &about, &log, [this, life = life_, ticketId, testOnly](uint16_t status, const std::string& reply) {
            if (Access access{life}) {
                emit debugLogSubmitted(Status(status), ticketId, testOnly);
                Report(this, status,
                       QStringLiteral("SubmitDebugLog failed with error %1 - %2")
                           .arg(Hex(status), QString::fromStdString(reply)));
            }
        });
    // A request refused outright has no completion coming: its refusal is
    // its answer, or the support popup would wait for one for ever.
    if (refused != EC_NO_ERROR) {
        emit debugLogSubmitted(Status(refused), ticketId, testOnly);
        Report(this, refused,
               QStringLiteral("SubmitDebugLog failed with error %1 - %2")
                   .arg(Hex(refused), QStringLiteral("refused at once")));
    }
}
