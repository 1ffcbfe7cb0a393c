#pragma once
// The parts of the series a collecting QR processor holds, one row per part
// of its count (row r is part r + 1), so that the interface can list the
// parts still missing. The rows are the processor's: the model keeps only
// its row count, follows the processor's signals on the processor's thread
// and reads the processor when asked. Both live on that one thread, so the
// model needs no lock of its own.

#include <QList>
#include <QModelIndex>
#include <QVariant>

#include "app/core/TSItemModel.h"

class TSQRBackupProcessor;

class TSBackupModel : public TSItemModel {
    Q_OBJECT

public:
    static constexpr const char* kUncreatableReason = "Use the model of a QR processor";

    enum TSBackupModelRoles {
        PartNumberRole = Qt::UserRole + 1,  // 257
        AvailableRole,                      // 258
    };
    Q_ENUM(TSBackupModelRoles)

    // Shows `processor`, which owns it (as its QObject parent).
    explicit TSBackupModel(TSQRBackupProcessor* processor);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Display, edit and partNumber give the part number as unsigned; available
    // whether the processor holds the part.
    Q_INVOKABLE QVariant data(const QModelIndex& index, int role) const override;
    Q_INVOKABLE QVariant data(const QModelIndex& index) const { return data(index, Qt::DisplayRole); }
    QList<int> numRoles() const override { return {PartNumberRole}; }
    QList<int> boolRoles() const override { return {AvailableRole}; }

private slots:
    void onSizeChanged();
    void onAvailableChanged(uint idx);

private:
    TSQRBackupProcessor* m_processor;
    int m_rowCount = 0;
};
