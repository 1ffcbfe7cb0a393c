/*
 * Translates between the processor's part numbers, which start at 1, and list rows, which start at
 * 0. A size signal adds or removes rows only at the end, so the rows that stay keep their part. An
 * availability signal names one part and refreshes one role of its row; data() asks the processor
 * anew on each read.
 */
#include "app/shell/TSBackupModel.h"

#include "app/shell/TSQRProcessors.h"

TSBackupModel::TSBackupModel(TSQRBackupProcessor* processor) : TSItemModel(processor), m_processor(processor)
{
    m_roleNames.insert(PartNumberRole, "partNumber");
    m_roleNames.insert(AvailableRole, "available");
    connect(processor, &TSQRBackupProcessor::sizeChanged, this, &TSBackupModel::onSizeChanged);
    connect(processor, &TSQRBackupProcessor::availableChanged, this, &TSBackupModel::onAvailableChanged);
}

int TSBackupModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

QVariant TSBackupModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this || index.column() != 0 || index.row() >= m_rowCount)
        return {};
    const uint partNumber = uint(index.row()) + 1;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case PartNumberRole:
        return partNumber;
    case AvailableRole:
        return m_processor->holds(partNumber);
    default:
        return {};
    }
}

void TSBackupModel::onSizeChanged()
{
    const int size = m_processor->size();
    if (m_rowCount < size) {
        // Going from 3 parts to 5 announces rows 3 to 4; the count may change only between the
        // begin and end calls.
        beginInsertRows({}, m_rowCount, size - 1);
        m_rowCount = size;
        endInsertRows();
    } else if (m_rowCount > size) {
        beginRemoveRows({}, size, m_rowCount - 1);
        m_rowCount = size;
        endRemoveRows();
    }
}

void TSBackupModel::onAvailableChanged(uint idx)
{
    // Part numbers without a row stop here: with 5 rows, 5 passes and becomes row 4, while 6 does
    // not.
    if (idx == TSQRBackupProcessor::kAllParts || idx == 0 || idx > uint(m_rowCount))
        return;
    const QModelIndex changed = index(int(idx) - 1, 0);
    emit dataChanged(changed, changed, {AvailableRole});
}
