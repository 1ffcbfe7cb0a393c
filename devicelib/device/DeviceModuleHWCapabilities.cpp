// STUB: what the device supports (being written)
#include "devicelib/device/DeviceModuleHW.h"

uint16_t DeviceModuleHW::PkProtocols(uint8_t* buffer, uint16_t* count)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::HashingAlgorithms(uint8_t* buffer, uint16_t* count)
{
    return 0x6D00;
}

std::vector<uint32_t> DeviceModuleHW::ExchangeSignatureTypes()
{
    return {};
}

uint16_t DeviceModuleHW::SymmetricalAlgorithms(uint8_t* buffer, uint16_t* count)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::WalletTypes(uint32_t* walletTypes, uint16_t* count)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::WalletAddressTypes(walletTypeE walletType, uint8_t* addressTypes, uint16_t* count)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::SavedWalletTypes(uint32_t* walletTypes, uint16_t* count)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::ReadNameList(const std::vector<uint8_t>& data, const char* key, uint32_t (*map)(const std::string& name), uint32_t unknown, std::vector<uint32_t>* values)
{
    return 0x6D00;
}
