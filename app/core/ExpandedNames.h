#pragma once
// The text forms of a currency shared with the device library and the
// settings store, and the program's records for them:
//
//   expanded name       <chain>[_<chain id>][~<standard>~<contract address>]
//                       or FIAT~<currency code>
//   expanded type name  <chain>[_<chain id>][~<standard>]
//
// <chain> is the parent chain's internal name (MATIC for Polygon, ETHCUSTOM
// for a user-defined EVM network, which adds its chain id). The expanded type
// name names a kind of token, not one token. Texts cross to the foundation as
// UTF-8. None of these fails loudly: a name that means nothing gives
// WT_err_walletType.

#include <QString>

#include "app/core/TSInfo.h"

// The currency an expanded name names; WT_err_walletType with empty texts
// when it names none.
TSInfo::walletTypeWithAddressS typeWithAddressFromExpandedName(const QString& name);

// The expanded name of a currency. A custom token's own index in the low 12
// bits is not part of the name.
QString expandedNameFromTypeWithAddress(const TSInfo::walletTypeWithAddressS& type);

// The kind of token an expanded name (or expanded type name) belongs to: its
// parent chain and token standard; a token's contract address is dropped.
// "erc20" alone, in any letter case, means ERC-20 tokens on Ethereum.
TSInfo::fullCustomTypeS customTypeFromExpandedName(const QString& name);

// The expanded type name of a kind of token, or of a chain when the custom
// type is CCT_None.
QString expandedTypeFromCustomType(const TSInfo::fullCustomTypeS& type);
