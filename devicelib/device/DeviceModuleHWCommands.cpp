// STUB: PIN, identity, display, exchange id and device data (being written)
#include "devicelib/device/DeviceModuleHW.h"

uint16_t DeviceModuleHW::MaxInputsForOutputs(walletTypeE walletType, uint32_t outputs, uint32_t* maxInputs)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::EnterGlobalPin(const uint8_t* pin, uint16_t length)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::DisplayPrivateKey(walletTypeE walletType, const char* sourcePublicID, const uint8_t* password, uint16_t passwordLength)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::DeviceID(std::vector<uint8_t>* id)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::ResetRNGSeed()
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::ForgetGlobalPin()
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::DisplayAddress(walletTypeE walletType, const char* sourcePublicID, const char* extraInfo)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::CreateExchangeTransactionID(uint64_t exchangeId, const std::string& fromCurrency, const std::string& toCurrency, const uint256_t& fromAmount, const std::string& fromAddress, const std::string& toAddress, const std::string& refundAddress, char* transactionId, uint32_t* transactionIdLength)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::DeviceDataAdd(deviceDataTypeE dataType, const uint8_t* data, uint32_t length, uint32_t* id)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::DeviceDataRemove(deviceDataTypeE dataType, uint32_t id)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::DeviceDataList(deviceDataTypeE dataType, std::vector<deviceDataRecordS>* entries)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::ReadDeviceDataList(const std::vector<uint8_t>& data, std::vector<deviceDataRecordS>* entries)
{
    return 0x6D00;
}
