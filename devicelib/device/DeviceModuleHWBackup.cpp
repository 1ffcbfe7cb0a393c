// STUB: firmware update and backups (being written)
#include "devicelib/device/DeviceModuleHW.h"

uint16_t DeviceModuleHW::UpdateFirmware(const uint8_t* data, uint32_t length)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::Backup(uint8_t backupType, uint8_t* buffer, uint32_t* length)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::AvailableBackups(std::vector<std::string>* names)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::Restore(uint8_t backupType, const uint8_t* data, uint32_t length)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::FormatSDCard()
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::EraseBackups(const std::vector<std::string>* names, std::vector<backupEraseResultS>* results)
{
    return 0x6D00;
}

bool DeviceModuleHW::CheckHostBackup(const std::vector<uint8_t>& reply)
{
    return false;
}

uint16_t DeviceModuleHW::ReadBackupNames(const std::vector<uint8_t>& data, std::vector<std::string>* names)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::ReadEraseResults(const std::vector<uint8_t>& data, std::vector<backupEraseResultS>* results)
{
    return 0x6D00;
}
