// Where the wallet list meets the balances, the staking information and the
// validation of EOS accounts: the places the loading and the lookups call.
// They do nothing yet beyond what the rows need to be read: no request is
// sent, and an address counts as validated as the device keeps it.

#include "app/models/FoundationTypes.h"
#include "app/models/TSWallets.h"
#include "shared/tools/TSTools.h"

void TSWallets::requestBalances(TSInfo::WalletTypeE, const QStringList&)
{
}

QStringList TSWallets::balanceAddresses(const walletInfo&) const
{
    return {};
}

bool TSWallets::savedAddressValid(TSInfo::WalletTypeE walletType, const QString& address) const
{
    // Only EOS accounts are validated; the others are valid as they are.
    if (TSTools::BaseType(FoundationType(walletType)) != static_cast<walletTypeE>(TSInfo::BT_eos))
        return true;
    return validatedAddresses_.value(walletType).contains(address);
}

void TSWallets::adressesVerify(TSInfo::WalletTypeE, const QStringList&)
{
}
