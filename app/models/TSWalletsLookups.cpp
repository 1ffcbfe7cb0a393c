// Finding wallets by address, their address lists and the read-only balance
// queries. All on the interface thread, where the rows change.

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/core/TSValue.h"
#include "app/models/FoundationTypes.h"
#include "app/models/TSWallets.h"
#include "config/MakerConfig.h"
#include "shared/tools/TSTools.h"

namespace {

constexpr uchar kNoDevice = 255;

// The two enums are unrelated types, so both sides are brought to walletTypeE before they are
// compared.
bool IsBase(TSInfo::WalletTypeE type, TSInfo::BaseTypeE base)
{
    return TSTools::BaseType(FoundationType(type)) == static_cast<walletTypeE>(base);
}

// Duplicates out (the first kept), then the first empty entry.
void Tidy(QStringList& list)
{
    // The order matters: removeOne drops a single match, so duplicates must go first to leave at
    // most one empty entry. {"", "a", "", "a"} becomes {"", "a"}, then {"a"}. The comparison is
    // case-sensitive, so two spellings of one address both stay.
    list.removeDuplicates();
    list.removeOne(QString());
}

}  // namespace

const QString& TSWallets::bountyAddress()
{
    // The same configured value the interface's own warnings compare with.
    static const QString address = QStringLiteral(MAKER_BOUNTY_WALLET_ADDRESS);
    return address;
}

const QStringList& TSWallets::bountyAddresses()
{
    // Built once, at the first call; forms configured as empty are left out, so the list can be
    // shorter than three or empty.
    static const QStringList addresses = [] {
        QStringList all{QStringLiteral(MAKER_BOUNTY_WALLET_ADDRESS), QStringLiteral(MAKER_BOUNTY_WALLET_P2SH_ADDRESS),
                        QStringLiteral(MAKER_BOUNTY_WALLET_BECH32_ADDRESS)};
        all.removeAll(QString());
        return all;
    }();
    return addresses;
}

QStringList TSWallets::addressSet(const walletInfo& row) const
{
    // For bases not named below, the public address is part of the set only if allAddresses
    // already holds it.
    QStringList set = row.allAddresses.values();
    // These chains show another form than the key the device keeps.
    if (IsBase(row.walletType, TSInfo::BT_eos) || IsBase(row.walletType, TSInfo::BT_cardano)
        || IsBase(row.walletType, TSInfo::BT_cryptoOrg))
        set.append(row.publicAddress);
    Tidy(set);
    return set;
}

// Gives row indexes in row order, not in the order of the request, and they hold only until rows
// are inserted or removed. Case is ignored on both sides, for every chain. An empty request finds
// nothing.
QList<int> TSWallets::findAddresses(TSInfo::WalletTypeE walletType, QStringList addresses) const
{
    QList<int> found;
    for (int r = 0; r < rows_.size(); ++r) {
        const walletInfo& row = rows_.at(r);
        if (row.walletType != walletType)
            continue;
        QStringList set = addressSet(row);
        for (QString& entry : set)
            entry = entry.toLower();
        bool matched = false;
        for (const QString& address : std::as_const(addresses)) {
            if (set.contains(address.toLower())) {
                found.append(r);
                matched = true;
                // A row is listed once even when several of its forms were asked for.
                break;
            }
        }
        // One address names one wallet: the first.
        if (matched && addresses.size() < 2)
            break;
    }
    return found;
}

// The match may be on any form in addressSet, so the row's publicAddress can differ from the
// address given; -1 means no row.
int TSWallets::findAddress(TSInfo::WalletTypeE walletType, QString address) const
{
    const QList<int> found = findAddresses(walletType, {address});
    return found.isEmpty() ? -1 : found.first();
}

bool TSWallets::walletExists(TSInfo::WalletTypeE walletType, QString publicAddress) const
{
    return findAddress(walletType, publicAddress) != -1;
}

QStringList TSWallets::AddressesOfType(TSInfo::WalletTypeE walletType) const
{
    QStringList all;
    for (const walletInfo& row : rows_)
        if (row.walletType == walletType)
            all.append(addressSet(row));
    // Each set is tidy by itself, but two rows may share a form.
    Tidy(all);
    return all;
}

QStringList TSWallets::BalanceAddresses(TSInfo::WalletTypeE walletType, QStringList addresses) const
{
    QStringList all;
    for (const int r : findAddresses(walletType, addresses))
        all.append(balanceAddresses(rows_.at(r)));
    Tidy(all);
    return all;
}

// An address with no matching row, or a role not handled here, comes back unchanged, so the caller
// gets its own text and no error.
QString TSWallets::convertAddressToRole(TSInfo::WalletTypeE walletType, QString address, QString role) const
{
    const int id = roleForName(role);
    if (id == PublicAddressRole) {
        const int r = findAddress(walletType, address);
        return r >= 0 ? data(index(r, 0), PublicAddressRole).toString() : address;
    }
    if (id == DisplayNameRole
        && (IsBase(walletType, TSInfo::BT_bitcoin) || IsBase(walletType, TSInfo::BT_eos)
            || IsBase(walletType, TSInfo::BT_cardano) || IsBase(walletType, TSInfo::BT_cryptoOrg))) {
        const int r = findAddress(walletType, address);
        return r >= 0 ? data(index(r, 0), DisplayNameRole).toString() : address;
    }
    return address;
}

QString TSWallets::addressToType(TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                 TSInfo::AddressTypeE toType) const
{
    if (lib_ == nullptr)
        return {};
    return lib_->AddressToType(lib_->currentDevice(), walletType, sourcePublicID, toType, QString());
}

bool TSWallets::getBalance(TSInfo::WalletTypeE walletType, QString publicAddress, TSValue* fullBalance,
                           TSValue* availableBalance) const
{
    if (fullBalance == nullptr || availableBalance == nullptr)
        return false;
    const int r = findAddress(walletType, publicAddress);
    if (r < 0) {
        // Both outputs are overwritten here too, so reused objects don't keep an earlier wallet's
        // amounts.
        fullBalance->setNumber(TSAmount());
        availableBalance->setNumber(TSAmount());
        return false;
    }
    fullBalance->setNumber(rows_.at(r).fullAmount);
    availableBalance->setNumber(rows_.at(r).availableAmount);
    return true;
}

// 0 stands for a missing device and for a failed query alike.
uint TSWallets::MaxInputsForOutputs(TSInfo::WalletTypeE walletType, uint outputs) const
{
    if (lib_ == nullptr || lib_->currentDevice() == kNoDevice)
        return 0;
    quint32 inputs = 0;
    return lib_->MaxInputsForOutputs(lib_->currentDevice(), walletType, outputs, &inputs) == TSInfo::EC_NO_ERROR
               ? inputs
               : 0;
}

// The reserve is held back from each wallet, not once from the sum: with a reserve of 10 and
// available amounts of 25, 10 and 4, the spare part is 15, not 29.
std::pair<TSAmount, TSAmount> TSWallets::TotalAmountOfType(TSInfo::WalletTypeE walletType, quint64 reserve) const
{
    const bool countHidden = settings_ == nullptr || settings_->countHiddenWalletBalance();
    TSAmount total(quint64(0));
    TSAmount spare(quint64(0));
    bool anyNormal = false;
    const uint256_t kept(reserve);
    for (const walletInfo& row : rows_) {
        // Without the isEmpty test, an unset bounty address would exclude rows whose public
        // address is empty.
        if (row.walletType != walletType || (row.hidden && !countHidden)
            || (!bountyAddress().isEmpty() && row.publicAddress == bountyAddress()))
            continue;
        if (row.fullAmount.state() == TSAmount::BS_Normal)
            anyNormal = true;
        total += row.fullAmount;
        // The amounts are unsigned, so a wallet below the reserve must be skipped or the
        // subtraction would wrap round.
        if (row.availableAmount.value() > kept)
            spare += row.availableAmount - kept;
    }
    // One row with a Normal full amount is enough to skip this. With none, or no row counted at
    // all, the zero sums are marked Unset so that they don't pass for known balances.
    if (!anyNormal) {
        total.setState(TSAmount::BS_Unset);
        spare.setState(TSAmount::BS_Unset);
    }
    return {total, spare};
}
