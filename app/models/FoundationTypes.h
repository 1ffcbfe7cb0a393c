#pragma once
// What the models' sources share when they speak to the foundation: its form
// of a wallet type, and a contract address as the rows hold it.

#include <QLatin1String>
#include <QString>

#include <cstdint>

#include "app/core/TSInfo.h"
#include "shared/types/Enumerations.h"

// The program's wallet type as the foundation's tables take it.
inline walletTypeE FoundationType(TSInfo::WalletTypeE type)
{
    return static_cast<walletTypeE>(static_cast<uint32_t>(type));
}

// A contract address without its "0x": the services write EVM addresses
// with it, the rows and the stored entries without.
inline QString WithoutHexPrefix(const QString& address)
{
    return address.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? address.mid(2) : address;
}
