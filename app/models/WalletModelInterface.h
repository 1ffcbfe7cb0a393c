#pragma once
// What the currency model needs of the wallet model besides its rows: the
// totals of a wallet type, whether a type has wallets, and loading or
// dropping the wallets of some types. The wallet model implements it beside
// its list model; the currency model finds it on the model it is given.
//
// The wallet model lives on the interface thread; every call here is made
// there.

#include <QList>
#include <QtGlobal>

#include <utility>

#include "app/core/TSAmount.h"
#include "app/core/TSInfo.h"

class WalletModelInterface {
public:
    // The wallet model's roles that other models read.
    enum WalletRoles {
        WalletTypeRole = 257,       // TSInfo::WalletTypeE
        DisplayNameRole = 258,      // QString
        PublicAddressRole = 260,    // QString
        HiddenRole = 262,           // bool
        FullAmountRole = 265,       // TSAmount
        AvailableAmountRole = 266,  // TSAmount
    };

    virtual ~WalletModelInterface() = default;

    // The sum of the full amounts of the type's wallets (hidden ones only
    // when the user counts them), and the sum of each wallet's excess over
    // `reserve`; both unset when no wallet had a settled balance.
    virtual std::pair<TSAmount, TSAmount> TotalAmountOfType(TSInfo::WalletTypeE type, quint64 reserve) const = 0;
    // Whether some wallet row has the type.
    virtual bool typeExists(TSInfo::WalletTypeE type) const = 0;
    // Loads, in the background, the wallets of the listed types that have no
    // row yet; returns at once.
    virtual void addWalletsOfTypesEx(QList<TSInfo::WalletTypeE> types) = 0;
    // Removes every wallet row whose type is listed.
    virtual void removeWalletsOfTypes(QList<TSInfo::WalletTypeE> types) = 0;
};
