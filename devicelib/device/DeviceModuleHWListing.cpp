// STUB: the wallet listing (being written)
#include "devicelib/device/DeviceModuleHW.h"

uint16_t DeviceModuleHW::WalletsOfTypes(const uint32_t* walletTypes, uint16_t count, uint32_t details, void* buffer, uint32_t* bufferLength)
{
    return 0x6D00;
}

std::string DeviceModuleHW::ListingRequest(const std::vector<std::string>& names, uint32_t details)
{
    return {};
}

uint16_t DeviceModuleHW::ReadWalletList(const std::vector<uint8_t>& data, uint32_t details, walletTypeE walletType, std::vector<uint8_t>* records)
{
    return 0x6D00;
}
