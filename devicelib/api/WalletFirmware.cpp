// The firmware update, the update check and the hash dispatcher.

#include "devicelib/api/Wallet.h"
#include "devicelib/api/tarvolib.h"

namespace {

// Until this family's work arrives, its exports pass the gate and answer
// "not supported", never success, and write nothing.
uint16_t NotYet() noexcept
{
    return RunExport([](Wallet&) -> uint16_t { return EC_INS_NOT_SUPPORTED; });
}

}  // namespace

TL_EXPORT uint16_t tl_UpdateFirmware(uint8_t, const uint8_t*, uint32_t)
{
    return NotYet();
}

TL_EXPORT uint16_t tl_UpdateCheck(char**, const char*, firmwareVersionS*, char*, uint32_t*, const char*, bool)
{
    return NotYet();
}

