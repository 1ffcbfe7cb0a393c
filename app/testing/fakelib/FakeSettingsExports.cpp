// The fake's exports that the settings store calls: the device identity that
// keys a device's entries. Weak, so that the device queries' own fake of the
// same export, when there is one, is the one the fake library carries.

#include <vector>

#include "app/testing/fakelib/FakeCore.h"
#include "devicelib/api/tarvolib.h"

// Answers the scripted status; on success the identity is 16 bytes of the
// device id, so that two fake devices have different keys.
TL_EXPORT __attribute__((weak)) uint16_t tl_DeviceID(uint8_t device, std::vector<uint8_t>* id)
{
    if (id == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const uint16_t status = fakelib::Enter("tl_DeviceID", device);
    if (status == EC_NO_ERROR)
        id->assign(16, device);
    return status;
}
