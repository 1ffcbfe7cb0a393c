#include "devicelib/device/DevTransport.h"

#include <utility>

DevTransport::DevTransport(deviceLogFunction log) : log(std::move(log)) {}

DevTransport::~DevTransport() = default;

std::shared_ptr<sharedHandleS> DevTransport::SharedHandle()
{
    return nullptr;
}

uint16_t DevTransport::StatusFromError(uint8_t code)
{
    switch (code) {
    case kErrNone: return 0x9000;
    case kErrInvalidCommand: return 0x911C;
    case kErrInvalidParameter: return 0x6AF0;
    case kErrInvalidLength: return 0x6700;
    case kErrInvalidSequence: return 0x91CA;
    case kErrMessageTimeout: return 0x6401;
    case kErrChannelBusy: return 0x6901;
    case kErrLockRequired: return 0x6985;
    case kErrInvalidChannel: return 0x6881; // not a named status word; passes through
    case kErrOther: return 0x9301;
    default: return 0x6F00;
    }
}
