// STUB: further channels (being written)
#include "devicelib/device/DeviceModuleHW.h"

uint16_t DeviceModuleHW::GenerateChannel(uint32_t* channel)
{
    return 0x6D00;
}

uint32_t DeviceModuleHW::CurrentChannel()
{
    return 0xFFFFFFFF;
}

uint16_t DeviceModuleHW::SelectChannel(uint32_t channel)
{
    return 0x6D00;
}

uint16_t DeviceModuleHW::TerminateChannel(uint32_t channel)
{
    return 0x6D00;
}
