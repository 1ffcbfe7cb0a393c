// STUB: wallet user data and status (being written)
#include "devicelib/device/DeviceModuleHW.h"

uint16_t DeviceModuleHW::WalletUserData(walletTypeE walletType, const char* sourcePublicID, uint8_t* buffer, uint16_t* bufferLength, uint16_t* userDataLength, uint8_t* passId)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::SetWalletUserData(walletTypeE walletType, const char* sourcePublicID, const uint8_t* userData, uint16_t userDataLength, const char* extraFields)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::WalletStatus(walletTypeE walletType, const char* sourcePublicID, uint16_t* status)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::SetWalletStatus(walletTypeE walletType, const char* sourcePublicID, uint16_t status, uint16_t mask)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::WalletStatusFromJson(const rapidjson::Value& object)
{
    return 0x6D00;
}
