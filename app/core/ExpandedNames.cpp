#include "app/core/ExpandedNames.h"

#include <string>

#include "shared/tools/TSTools.h"
#include "shared/types/Enumerations.h"

namespace {

walletTypeE toFoundation(TSInfo::WalletTypeE type)
{
    return static_cast<walletTypeE>(static_cast<uint32_t>(type));
}

TSInfo::WalletTypeE fromFoundation(walletTypeE type)
{
    return static_cast<TSInfo::WalletTypeE>(static_cast<int32_t>(static_cast<uint32_t>(type)));
}

} // namespace

TSInfo::walletTypeWithAddressS typeWithAddressFromExpandedName(const QString& name)
{
    walletTypeE type = WT_err_walletType;
    std::string address;
    std::string chainId;
    if (!TSTools::WalletTypeAddressFromExpandedName(name.toStdString(), &type, &address, &chainId))
        return {};
    return {fromFoundation(type), QString::fromStdString(address), QString::fromStdString(chainId)};
}

QString expandedNameFromTypeWithAddress(const TSInfo::walletTypeWithAddressS& type)
{
    // "No type" carries the custom-token bit; without its low bits it would
    // read as the first fiat currency and name the euro.
    if (type.type == TSInfo::WT_err_walletType)
        return QString();
    // The library knows a custom token by its kind and contract address, not
    // by the program's index in the low bits.
    const walletTypeE libraryType = toFoundation(TSInfo::libraryForm(type.type));
    return QString::fromStdString(
        TSTools::WalletExpandedNameFromType(libraryType, type.address.toStdString(), type.chainId.toStdString()));
}

TSInfo::fullCustomTypeS customTypeFromExpandedName(const QString& name)
{
    // A bare "erc20" stands for Ethereum's ERC-20 tokens; it has no chain part
    // for the foundation to find.
    if (name.compare(QLatin1String("erc20"), Qt::CaseInsensitive) == 0)
        return {TSInfo::WT_ethereum, TSInfo::CCT_Erc20, QString()};

    const TSInfo::walletTypeWithAddressS record = typeWithAddressFromExpandedName(name);
    if (record.type == TSInfo::WT_err_walletType)
        return {TSInfo::WT_err_walletType, TSInfo::CCT_None, QString()};

    const auto bits = static_cast<uint32_t>(record.type);
    TSInfo::CustomizableCurrencyTypeE custom = TSInfo::CCT_None;
    if ((bits & WalletTypeMask::Custom) != 0 && (bits & WalletTypeMask::Standard) != 0)
        custom = static_cast<TSInfo::CustomizableCurrencyTypeE>(bits & (WalletTypeMask::Custom | WalletTypeMask::Standard));
    return {fromFoundation(TSTools::ParentType(toFoundation(record.type))), custom, record.chainId};
}

QString expandedTypeFromCustomType(const TSInfo::fullCustomTypeS& type)
{
    const uint32_t bits = static_cast<uint32_t>(type.parentType) | static_cast<uint32_t>(type.customType);
    return QString::fromStdString(
        TSTools::WalletExpandedTypeFromType(static_cast<walletTypeE>(bits), type.chainId.toStdString()));
}
