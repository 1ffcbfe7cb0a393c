// STUB: wallet creation, import, removal, copy and passwords (being written)
#include "devicelib/device/DeviceModuleHW.h"

uint16_t DeviceModuleHW::GenerateWallet(walletTypeE walletType, const uint8_t* password, uint16_t passwordLength, const uint8_t* userData, uint16_t userDataLength, char* publicID, uint16_t* publicIDLength, const char* extraFields)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::ImportWallet(walletTypeE walletType, const uint8_t* password, uint16_t passwordLength, const uint8_t* userData, uint16_t userDataLength, const uint8_t* privateKey, uint16_t privateKeyLength, char* publicID, uint16_t* publicIDLength, const char* extraFields)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::RemoveWallet(walletTypeE walletType, const char* sourcePublicID, const uint8_t* password, uint16_t passwordLength)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::ChangeWalletPassword(walletTypeE walletType, const char* sourcePublicID, const uint8_t* oldPassword, uint16_t oldPasswordLength, const uint8_t* newPassword, uint16_t newPasswordLength)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::CheckWalletPassword(walletTypeE walletType, const char* sourcePublicID, const uint8_t* password, uint16_t passwordLength)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::CopyWalletToType(walletTypeE walletType, walletTypeE newWalletType, const char* sourcePublicID, const uint8_t* password, uint16_t passwordLength, char* newPublicID, uint16_t* newPublicIDLength)
{
    return 0x6D00;
}

std::string DeviceModuleHW::PasswordMember(const char* name, const uint8_t* password, uint16_t length) const
{
    return {};
}
