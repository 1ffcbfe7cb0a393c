// The collector of scanned backup parts over any sequence of codes: codes of
// any bytes, true parts of one series (whole or with one byte changed),
// parts made here with any header and a true part check, and resets. After
// every code the collector's state agrees with itself and with its part
// model and what the model announced, a refused code changes nothing, a taken
// one is the part it claims to be, and a complete series joins to data
// whose check is the series'. At the end, after a reset, the true series
// read in reverse completes to its data.
//
// Byte 0: bit 0 the mobile collector (type 2) in place of the backup one
// (type 1). Bytes 1-2 (little-endian): the length of the true series' data,
// byte 3 its payload bytes per part less one; then the data, then the
// steps, each a byte whose value modulo 5 picks one:
//   0  a true part: 2 bytes, its index modulo the part count
//   1  any code: 1 byte length, then the bytes
//   2  a made part: 1 byte whose bit 0 picks the other type, 4 bytes part
//      number, 4 bytes count, 1 byte whose bit 0 takes the true series' set
//      check (else 4 bytes of set check follow), 1 byte payload length and
//      the payload
//   3  a true part with one byte changed: 2 bytes index, 2 bytes offset
//      (modulo the part's size), 1 byte XORed in (0 taken as 1)
//   4  a reset

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QtEndian>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>

#include "app/shell/TSBackupModel.h"
#include "app/shell/TSQRProcessors.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

constexpr quint32 kMaxParts = 65536; // what a printout can hold, as the collector bounds it

// First 4 bytes of SHA-256(SHA-256(bytes)), hashed by Qt rather than by
// the code under test.
QByteArray CheckBytes(const QByteArray& bytes)
{
    const QByteArray once = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    return QCryptographicHash::hash(once, QCryptographicHash::Sha256).first(4);
}

void AppendWord(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

quint32 WordAt(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// A part in the layout of a printed backup: "TESSARO\0", type, part number,
// count, set check, part check (each 4 bytes, words little-endian), payload.
QByteArray Part(quint32 type, quint32 number, quint32 count, const QByteArray& setCheck, const QByteArray& payload)
{
    QByteArray part("TESSARO", 8);
    AppendWord(part, type);
    AppendWord(part, number);
    AppendWord(part, count);
    part.append(setCheck);
    part.append(CheckBytes(payload));
    part.append(payload);
    return part;
}

class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool empty() const { return m_at >= m_size; }
    uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    quint32 Word(int bytes)
    {
        quint32 value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= quint32(Byte()) << (8 * i);
        return value;
    }
    QByteArray Bytes(size_t n)
    {
        n = std::min(n, m_size - std::min(m_at, m_size));
        QByteArray bytes(reinterpret_cast<const char*>(m_data + m_at), qsizetype(n));
        m_at += n;
        return bytes;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// What the collector said about one code.
struct Heard {
    QList<uint> available;
    int errors = 0;
    TSInfo::RestoreErrorE error = TSInfo::RE_noError;
    int sizeChanges = 0;
    int completeChanges = 0;
};

class Harness {
public:
    explicit Harness(bool mobile)
        : m_processor(mobile ? new TSMobileQRProcessor : new TSQRBackupProcessor), m_type(mobile ? 2 : 1)
    {
        // The model's announcements, against what the processor holds when
        // they come: rows added or taken at the end, one part's row changed
        // when that part came. (Qt's model tester walks every row on each
        // change, too slow for series of thousands of parts.)
        TSItemModel* model = m_processor->model();
        using Index = const QModelIndex&;
        QObject::connect(model, &QAbstractItemModel::rowsInserted, [this](Index parent, int first, int last) {
            Check(!parent.isValid() && first == m_rows && last == m_processor->size() - 1);
            m_rows = last + 1;
        });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, [this](Index parent, int first, int last) {
            Check(!parent.isValid() && first == m_processor->size() && last == m_rows - 1);
            m_rows = first;
        });
        QObject::connect(model, &QAbstractItemModel::dataChanged, [this](Index from, Index to, QList<int> roles) {
            Check(from == to && from.row() < m_rows && roles == QList<int>{TSBackupModel::AvailableRole});
            Check(m_processor->holds(quint32(from.row()) + 1));
            Check(from.data(TSBackupModel::AvailableRole).toBool());
        });
        QObject::connect(model, &QAbstractItemModel::modelReset, [] { Check(false); });
        QObject::connect(model, &QAbstractItemModel::layoutChanged, [] { Check(false); });
        QObject::connect(m_processor.get(), &TSQRBackupProcessor::availableChanged,
                         [this](uint idx) { m_heard.available.append(idx); });
        QObject::connect(m_processor.get(), &TSQRBackupProcessor::errorDetected, [this](TSInfo::RestoreErrorE e) {
            ++m_heard.errors;
            m_heard.error = e;
        });
        QObject::connect(m_processor.get(), &TSQRBackupProcessor::sizeChanged, [this] { ++m_heard.sizeChanges; });
        QObject::connect(m_processor.get(), &TSQRBackupProcessor::completeChanged,
                         [this] { ++m_heard.completeChanges; });
    }

    TSQRBackupProcessor& processor() { return *m_processor; }

    void Code(const QByteArray& code)
    {
        TSQRBackupProcessor& p = *m_processor;
        const int sizeBefore = p.size();
        const bool completeBefore = p.complete();
        const quint32 claimed = code.size() >= 28 ? WordAt(code, 12) : 0;
        const bool claimedHeld = p.holds(claimed);
        m_heard = {};
        p.onCodeDetected(code);
        const Heard heard = m_heard;
        Check(heard.errors <= 1);
        if (heard.errors == 1) {
            Check(heard.error != TSInfo::RE_noError);
            if (heard.error == TSInfo::RE_crcError && !heard.available.isEmpty()) {
                // A series that joined to other data is dropped whole.
                Check(heard.available == QList<uint>{TSQRBackupProcessor::kAllParts});
                Check(p.size() == 0 && !p.complete());
                m_held.clear();
                m_bytes = 0;
                m_setCheck.clear();
            } else {
                // Anything else refused leaves the series as it was.
                Check(heard.available.isEmpty() && heard.sizeChanges == 0 && heard.completeChanges == 0);
                Check(p.size() == sizeBefore && p.holds(claimed) == claimedHeld);
            }
            CheckState();
            return;
        }
        if (heard.available.isEmpty()) {
            // Silent: a part already held, nothing changed.
            Check(heard.sizeChanges == 0 && heard.completeChanges == 0);
            Check(claimedHeld && m_held.count(claimed) == 1);
            CheckState();
            return;
        }
        // Taken: the code is a well-formed part of the series now held.
        Check(heard.available.size() == 1);
        Check(code.size() >= 28 && code.startsWith(QByteArray("TESSARO", 8)) && WordAt(code, 8) == m_type);
        const quint32 number = claimed;
        const quint32 count = WordAt(code, 16);
        const QByteArray payload = code.sliced(28);
        Check(code.sliced(24, 4) == CheckBytes(payload));
        Check(heard.available.first() == number && !claimedHeld && m_held.count(number) == 0);
        Check(number >= 1 && number <= count && count <= kMaxParts);
        Check(p.size() == int(count));
        Check(m_held.empty() || sizeBefore == int(count));
        Check(!m_held.empty() || heard.sizeChanges == (sizeBefore != int(count) ? 1 : 0));
        Check(m_held.empty() || m_setCheck == code.sliced(20, 4));
        m_setCheck = code.sliced(20, 4);
        m_held.insert(number);
        m_bytes += payload.size();
        Check(heard.completeChanges == (p.complete() && !completeBefore ? 1 : 0));
        CheckState(number);
    }

    void Reset()
    {
        m_processor->reset();
        m_held.clear();
        m_bytes = 0;
        m_setCheck.clear();
        CheckState();
        Check(m_processor->size() == 0);
    }

private:
    // `part`: the number of the part that just came, 0 for none. The whole
    // of the state is compared once a series is complete or gone; between,
    // to keep series of thousands of parts quick, what the part touched.
    void CheckState(quint32 part = 0)
    {
        TSQRBackupProcessor& p = *m_processor;
        TSItemModel* model = p.model();
        Check(p.size() >= 0 && quint32(p.size()) <= kMaxParts);
        Check(model->rowCount() == p.size() && m_rows == p.size());
        Check(m_held.empty() == (p.size() == 0));
        Check(m_held.empty() || (*m_held.begin() >= 1 && *m_held.rbegin() <= quint32(p.size())));
        Check(p.complete() == (p.size() != 0 && m_held.size() == size_t(p.size())));
        // Each row says its part number and whether that part is held.
        auto rowAgrees = [&](int row) {
            const QModelIndex index = model->index(row, 0);
            Check(index.data(TSBackupModel::PartNumberRole).toUInt() == quint32(row) + 1);
            Check(index.data(TSBackupModel::AvailableRole).toBool() == (m_held.count(quint32(row) + 1) == 1));
        };
        if (p.complete() || m_held.empty()) {
            Check(p.available() == QList<quint32>(m_held.begin(), m_held.end()));
            Check(p.backupData().size() == m_bytes);
            for (int row = 0; row < p.size(); ++row)
                rowAgrees(row);
        } else {
            for (const int row : {0, p.size() - 1, int(part) - 1}) {
                if (row >= 0 && row < p.size())
                    rowAgrees(row);
            }
        }
        if (p.complete())
            Check(CheckBytes(p.backupData()) == m_setCheck);
    }

    std::unique_ptr<TSQRBackupProcessor> m_processor;
    quint32 m_type;           // the one type of part it takes
    int m_rows = 0;           // the model's rows as its announcements tell
    std::set<quint32> m_held; // the parts taken, as the announcements tell
    qsizetype m_bytes = 0;    // their payload bytes
    QByteArray m_setCheck;    // of the series held, as its parts carry it
    Heard m_heard;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in(data, size);
    const bool mobile = in.Byte() & 1;
    const quint32 type = mobile ? 2 : 1;
    const size_t length = in.Word(2);
    const qsizetype partSize = qsizetype(in.Byte()) + 1;
    const QByteArray series = in.Bytes(length);
    const QByteArray setCheck = CheckBytes(series);
    QList<QByteArray> parts;
    const quint32 count = quint32((series.size() + partSize - 1) / partSize);
    for (quint32 i = 0; i < count; ++i)
        parts.append(Part(type, i + 1, count, setCheck, series.mid(qsizetype(i) * partSize, partSize)));

    Harness harness(mobile);
    while (!in.empty()) {
        switch (in.Byte() % 5) {
        case 0: {
            const quint32 index = in.Word(2);
            if (!parts.isEmpty())
                harness.Code(parts.at(index % parts.size()));
            break;
        }
        case 1:
            harness.Code(in.Bytes(in.Byte()));
            break;
        case 2: {
            const quint32 partType = (in.Byte() & 1) ? 3 - type : type;
            const quint32 number = in.Word(4);
            const quint32 partCount = in.Word(4);
            const QByteArray check = (in.Byte() & 1) ? setCheck : in.Bytes(4).leftJustified(4, '\0');
            const QByteArray payload = in.Bytes(in.Byte());
            harness.Code(Part(partType, number, partCount, check, payload));
            break;
        }
        case 3: {
            const quint32 index = in.Word(2);
            const quint32 offset = in.Word(2);
            const uint8_t mask = in.Byte();
            if (parts.isEmpty())
                break;
            QByteArray part = parts.at(index % parts.size());
            part[offset % part.size()] = char(part.at(offset % part.size()) ^ (mask == 0 ? 1 : mask));
            harness.Code(part);
            break;
        }
        default:
            harness.Reset();
            break;
        }
    }

    harness.Reset();
    if (parts.isEmpty())
        return 0;
    for (qsizetype i = parts.size() - 1; i >= 0; --i)
        harness.Code(parts.at(i));
    Check(harness.processor().complete() && harness.processor().backupData() == series);
    return 0;
}
