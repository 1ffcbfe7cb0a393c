#pragma once
// The Cardano delegated representatives (DReps) offered for governance
// delegation, for one staking currency. The staking flow merges each list
// the node service answers; QML lists them, finds the DRep a wallet votes
// for and builds the target of a vote that goes to no DRep.
//
// Rows are never removed: a DRep missing from a later answer keeps its row.

#include <QList>
#include <QString>
#include <QVariant>

#include "app/core/TSInfo.h"
#include "app/models/TSStakingTargets.h"

class TSDelegatedReps : public TSStakingTargets {
    Q_OBJECT

public:
    // Why QML may not create the model itself.
    static constexpr const char* kUncreatableReason = "Use the default instance";

    enum TSDelegatedRepsRoles {
        IdRole = Qt::UserRole + 1,  // 257
        PaymentAddressRole,
        GivenNameRole,
        ObjectivesRole,
        MotivationsRole,
        QualificationsRole,
        ImageUrlRole,
        DepositRole,
        PowerRole,
        ActiveRole,
        DelegatedRepresentativeRole,  // 267
    };
    Q_ENUM(TSDelegatedRepsRoles)

    TSDelegatedReps(TSInfo::WalletTypeE walletType, QObject* parent);
    ~TSDelegatedReps() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Role 0 (the form with the index alone) gives an invalid value.
    Q_INVOKABLE QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QList<int> numRoles() const override;

    // The vote target of a kind without a credential (abstain, no
    // confidence, none): the kind's byte and 28 zero bytes as lower-case hex.
    Q_INVOKABLE QString delegatedRepresentative(TSInfo::DRepTypeE type) const;

    // Merges a DRep list: a known id is updated in place, a new one appended.
    void AddDetails(const QList<TSInfo::dRepInfoS>& reps);
    // The first row whose id (257), payment address (258) or credential (267,
    // given as hex in either letter case) equals `value`; -1 otherwise.
    int findDetails(TSDelegatedRepsRoles role, const QVariant& value) const;
    // Copies the fields of `incoming` that differ into `row` and answers their
    // roles. Only a Cardano main-network model updates known DReps.
    QList<int> updateDrepData(const TSInfo::dRepInfoS& incoming, TSInfo::dRepInfoS& row) const;

private:
    QList<TSInfo::dRepInfoS> m_rows;
};
