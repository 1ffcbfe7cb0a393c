/*
 * Keeps a list of Cardano delegated representatives and serves it to views as a flat model, one
 * row per representative. A batch enters through AddDetails, which hands the shared merge routine
 * two callbacks: findDetails to look up a row by id, and updateDrepData to bring a row up to date.
 * The lookups and the view-facing reads take m_mutex before touching m_rows.
 */
#include "app/models/TSDelegatedReps.h"

#include <QByteArray>
#include <QMutexLocker>

TSDelegatedReps::TSDelegatedReps(TSInfo::WalletTypeE walletType, QObject* parent)
    : TSStakingTargets(walletType, RefreshEnds::Counted, parent)
{
    // A new field needs an entry here, a case in data() and a line in updateDrepData(); without
    // the last, a change to a row already listed is not carried over.
    m_roleNames = {
        {IdRole, "id"},
        {PaymentAddressRole, "paymentAddress"},
        {GivenNameRole, "givenName"},
        {ObjectivesRole, "objectives"},
        {MotivationsRole, "motivations"},
        {QualificationsRole, "qualifications"},
        {ImageUrlRole, "imageUrl"},
        {DepositRole, "deposit"},
        {PowerRole, "power"},
        {ActiveRole, "active"},
        {DelegatedRepresentativeRole, "delegatedRepresentative"},
    };
}

TSDelegatedReps::~TSDelegatedReps() = default;

int TSDelegatedReps::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a row reports no children of its own.
    if (parent.isValid())
        return 0;
    QMutexLocker locker(&m_mutex);
    return static_cast<int>(m_rows.size());
}

QVariant TSDelegatedReps::data(const QModelIndex& index, int role) const
{
    QMutexLocker locker(&m_mutex);
    // The range is checked under the lock, because an index made earlier may point past the end
    // once the rows have changed.
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    // This reference is good only while the lock is held; each case builds its QVariant before the
    // locker is released.
    const TSInfo::dRepInfoS& row = m_rows.at(index.row());
    switch (role) {
    case IdRole:
        return row.id;
    case PaymentAddressRole:
        return row.paymentAddress;
    case GivenNameRole:
        return row.givenName;
    case ObjectivesRole:
        return row.objectives;
    case MotivationsRole:
        return row.motivations;
    case QualificationsRole:
        return row.qualifications;
    case ImageUrlRole:
        return row.imageUrl;
    case DepositRole:
        return QVariant::fromValue<quint64>(row.deposit);
    case PowerRole:
        return QVariant::fromValue<quint64>(row.power);
    case ActiveRole:
        return row.active;
    case DelegatedRepresentativeRole:
        // The raw bytes go out as lowercase hex text, the form findDetails() decodes again for the
        // same role.
        return QString::fromLatin1(row.delegatedRepresentative.toHex());
    default:
        return {};
    }
}

QList<int> TSDelegatedReps::numRoles() const
{
    return {DepositRole, PowerRole};
}

QString TSDelegatedReps::delegatedRepresentative(TSInfo::DRepTypeE type) const
{
    // The kind's byte, then room for a 28-byte credential hash left zero.
    QByteArray target(29, '\0');
    // Only the low byte of the kind is kept. A kind of numeric value 2 gives "02" followed by 56
    // zeros, 58 characters in all.
    target[0] = static_cast<char>(static_cast<uint32_t>(type) & 0xFF);
    return QString::fromLatin1(target.toHex());
}

void TSDelegatedReps::AddDetails(const QList<TSInfo::dRepInfoS>& reps)
{
    // The id alone decides whether an incoming entry belongs to an existing row; findDetails()
    // answers -1 for a new one.
    mergeRows(
        m_rows, reps, [this](const TSInfo::dRepInfoS& rep) { return findDetails(IdRole, rep.id); },
        [this](const TSInfo::dRepInfoS& rep, TSInfo::dRepInfoS& row) { return updateDrepData(rep, row); });
}

int TSDelegatedReps::findDetails(TSDelegatedRepsRoles role, const QVariant& value) const
{
    QMutexLocker locker(&m_mutex);
    const QString text = value.toString();
    QByteArray credential;
    // Decoded once before the loop and compared as bytes, so upper and lower case hex find the
    // same row.
    if (role == DelegatedRepresentativeRole)
        credential = QByteArray::fromHex(text.toLatin1());
    for (qsizetype at = 0; at < m_rows.size(); ++at) {
        const TSInfo::dRepInfoS& row = m_rows.at(at);
        switch (role) {
        case IdRole:
            if (row.id == text)
                return static_cast<int>(at);
            break;
        case PaymentAddressRole:
            if (row.paymentAddress == text)
                return static_cast<int>(at);
            break;
        case DelegatedRepresentativeRole:
            if (row.delegatedRepresentative == credential)
                return static_cast<int>(at);
            break;
        default:
            // A role that cannot be searched gives -1, the same answer as no match.
            return -1;
        }
    }
    return -1;
}

QList<int> TSDelegatedReps::updateDrepData(const TSInfo::dRepInfoS& incoming, TSInfo::dRepInfoS& row) const
{
    // Stays empty on the early return below, so on another network an existing row keeps its
    // values.
    QList<int> roles;
    // Only the main network's representatives are kept up to date.
    if (m_walletType != TSInfo::WT_cardano)
        return roles;
    takeIfDifferent(incoming.id, row.id, IdRole, roles);
    takeIfDifferent(incoming.delegatedRepresentative, row.delegatedRepresentative, DelegatedRepresentativeRole, roles);
    takeIfDifferent(incoming.paymentAddress, row.paymentAddress, PaymentAddressRole, roles);
    takeIfDifferent(incoming.givenName, row.givenName, GivenNameRole, roles);
    takeIfDifferent(incoming.objectives, row.objectives, ObjectivesRole, roles);
    takeIfDifferent(incoming.motivations, row.motivations, MotivationsRole, roles);
    takeIfDifferent(incoming.qualifications, row.qualifications, QualificationsRole, roles);
    takeIfDifferent(incoming.imageUrl, row.imageUrl, ImageUrlRole, roles);
    takeIfDifferent(incoming.deposit, row.deposit, DepositRole, roles);
    takeIfDifferent(incoming.power, row.power, PowerRole, roles);
    takeIfDifferent(incoming.active, row.active, ActiveRole, roles);
    return roles;
}
