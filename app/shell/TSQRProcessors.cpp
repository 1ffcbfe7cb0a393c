#include "app/shell/TSQRProcessors.h"

#include <QtEndian>

#include <climits>
#include <cstring>

#include "app/shell/QRParts.h"
#include "app/shell/TSBackupModel.h"

namespace {

quint32 wordAt(const QByteArray& data, qsizetype offset)
{
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

} // namespace

void TSQRTextProcessor::onCodeDetected(QByteArray data)
{
    const qsizetype end = data.indexOf('\0');
    emit codeProcessed(QString::fromUtf8(end < 0 ? data : data.first(end)));
}

TSQRBackupProcessor::TSQRBackupProcessor(QObject* parent) : QRProcessor(parent)
{
    // A child, so that it follows the processor to another thread.
    m_model = new TSBackupModel(this);
}

TSQRBackupProcessor::~TSQRBackupProcessor()
{
    delete m_model;
}

TSItemModel* TSQRBackupProcessor::model() const
{
    return m_model;
}

TSInfo::RestoreErrorE TSQRBackupProcessor::decodeData(const QByteArray& data, bkpPartS* part)
{
    return decodeOfType(data, 1, part);
}

TSInfo::RestoreErrorE TSMobileQRProcessor::decodeData(const QByteArray& data, bkpPartS* part)
{
    return decodeOfType(data, 2, part);
}

TSInfo::RestoreErrorE TSQRBackupProcessor::decodeOfType(const QByteArray& data, quint32 type, bkpPartS* part)
{
    if (data.size() < qrparts::kHeaderSize)
        return TSInfo::RE_notBackup;
    if (std::memcmp(data.constData(), qrparts::kMagic, sizeof qrparts::kMagic) != 0)
        return TSInfo::RE_notBackup;
    if (wordAt(data, qrparts::kTypeOffset) != type)
        return TSInfo::RE_wrongBackupVersion;
    return decodeType1(data, part);
}

TSInfo::RestoreErrorE TSQRBackupProcessor::decodeType1(const QByteArray& data, bkpPartS* part)
{
    if (data.size() < qrparts::kHeaderSize)
        return TSInfo::RE_notBackup;
    const QByteArray payload = data.sliced(qrparts::kHeaderSize);
    if (qrparts::doubleSha256Check(payload) != wordAt(data, qrparts::kPartCheckOffset))
        return TSInfo::RE_crcError;
    // No writer numbers a part 0 or beyond its count; taking one would hold
    // a part no series completes with, or a count the model cannot show.
    const quint32 number = wordAt(data, qrparts::kPartNumberOffset);
    const quint32 count = wordAt(data, qrparts::kPartCountOffset);
    if (number == 0 || number > count || count > qrparts::kMaxPartCount)
        return TSInfo::RE_notBackup;
    if (part != nullptr) {
        part->partNumber = number;
        part->partCount = count;
        part->setCheck = wordAt(data, qrparts::kSetCheckOffset);
        part->payload = payload;
    }
    return TSInfo::RE_noError;
}

void TSQRBackupProcessor::onCodeDetected(QByteArray data)
{
    bkpPartS part;
    const TSInfo::RestoreErrorE error = decodeData(data, &part);
    if (error != TSInfo::RE_noError) {
        emit errorDetected(error);
        return;
    }
    // Held parts, not a non-zero set check, tell that a series is held: a
    // series whose check happens to be 0 must not take in another's parts.
    if (!m_parts.isEmpty() && (part.setCheck != m_setCheck || int(part.partCount) != m_size)) {
        emit errorDetected(TSInfo::RE_differentBackup);
        return;
    }
    if (m_parts.contains(part.partNumber))
        return;
    if (m_parts.size() + 1 == qsizetype(part.partCount)) {
        // A part check covers its payload alone: a part whose number or
        // count was misread, or one made up to look like the series, passes
        // it. Only the set check over the joined data shows such a part.
        QMap<quint32, QByteArray> parts = m_parts;
        parts.insert(part.partNumber, part.payload);
        QByteArray joined;
        for (const QByteArray& payload : std::as_const(parts))
            joined.append(payload);
        if (qrparts::doubleSha256Check(joined) != part.setCheck) {
            emit errorDetected(TSInfo::RE_crcError);
            reset();
            return;
        }
    }
    m_setCheck = part.setCheck;
    m_parts.insert(part.partNumber, part.payload);
    if (int(part.partCount) != m_size) {
        m_size = int(part.partCount);
        emit sizeChanged();
    }
    emit availableChanged(part.partNumber);
    if (complete())
        emit completeChanged();
}

void TSQRBackupProcessor::reset()
{
    const bool wasComplete = complete();
    if (!m_parts.isEmpty()) {
        m_parts.clear();
        emit availableChanged(kAllParts);
    }
    if (m_size != 0) {
        m_size = 0;
        emit sizeChanged();
    }
    m_setCheck = 0;
    if (wasComplete)
        emit completeChanged();
}

QByteArray TSQRBackupProcessor::backupData() const
{
    QByteArray joined;
    for (const QByteArray& payload : m_parts)
        joined.append(payload);
    return joined;
}
