// STUB: signing (being written)
#include "devicelib/device/DeviceModuleHW.h"

uint16_t DeviceModuleHW::SignTransactionData(walletTypeE walletType, const char* sourcePublicID, const uint8_t* password, uint16_t passwordLength, std::vector<uint8_t>* data, const uint256_t* multiplier, const char* ticker, const exchangeSigInfoS* exchange)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::SignData(walletTypeE walletType, uint8_t dataType, const char* sourcePublicID, const uint8_t* password, uint16_t passwordLength, const std::vector<uint8_t>* data, std::vector<uint8_t>* out)
{
    return 0x6D00;
}

std::string DeviceModuleHW::BinaryMember(const char* name, const std::vector<uint8_t>& data, uint32_t key) const
{
    return {};
}

deviceAttachmentsT DeviceModuleHW::ReadAttachments(const std::vector<uint8_t>& reply)
{
    return {};
}

std::string DeviceModuleHW::MultiplierText(const uint256_t& multiplier)
{
    return {};
}

std::string DeviceModuleHW::SignatureTypeName(uint8_t kind)
{
    return {};
}
