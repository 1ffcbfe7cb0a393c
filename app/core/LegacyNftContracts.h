#pragma once
// NFT contracts written before ERC-721 settled on safeTransferFrom: their
// tokens move with a plain transfer call. The transaction build sends such
// a contract's safe transfer as ETHC_Transfer, and the transaction model
// maps a stored ETHC_Transfer on one back to ETHC_SafeTransferFrom.

#include <QString>

// Whether `contract` (40 hexadecimal digits, with or without "0x", in any
// letter case) is one of them.
bool isLegacyNftContract(const QString& contract);
