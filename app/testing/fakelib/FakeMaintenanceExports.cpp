// The fake's device-maintenance exports: firmware, backups, the global PIN,
// the random seed and view-only devices. Each answers its scripted status;
// the buffers a test must see as they were handed (the PIN, the view-only
// password, the firmware image) are captured with their place, so that a
// test can tell whose buffer the library read and read it again later.

#include <algorithm>
#include <string>
#include <vector>

#include "app/testing/fakelib/FakeCore.h"
#include "devicelib/api/tarvolib.h"

TL_EXPORT uint16_t tl_UpdateFirmware(uint8_t device, const uint8_t* image, uint32_t length)
{
    fakelib::CaptureSecret("tl_UpdateFirmware", image, length);
    return fakelib::Enter("tl_UpdateFirmware", device, length);
}

TL_EXPORT uint16_t tl_AvailableBackups(uint8_t device, std::vector<std::string>* names)
{
    const uint16_t status = fakelib::Enter("tl_AvailableBackups", device);
    if (status == EC_NO_ERROR && names != nullptr)
        names->clear();
    return status;
}

// A card backup leaves buffer and length as they were. A host backup of
// the scripted size is written as bytes (i * 7 + 3) mod 256, as much as
// fits; 0x6700 writes the scripted size back.
TL_EXPORT uint16_t tl_Backup(uint8_t device, uint8_t backupType, uint8_t* buffer, uint32_t* length)
{
    const uint32_t capacity = length != nullptr ? *length : 0;
    const uint16_t status = fakelib::Enter("tl_Backup", device, capacity);
    if (length == nullptr)
        return status;
    if (status == EC_WRONG_LENGTH) {
        *length = fakelib::NeededSize("tl_Backup");
        return status;
    }
    if (status != EC_NO_ERROR || backupType != 0)
        return status;
    const uint32_t written = std::min(fakelib::NeededSize("tl_Backup"), capacity);
    for (uint32_t i = 0; i < written; ++i)
        buffer[i] = static_cast<uint8_t>(i * 7 + 3);
    *length = written;
    return status;
}

TL_EXPORT uint16_t tl_Restore(uint8_t device, uint8_t, const uint8_t*, uint32_t length)
{
    return fakelib::Enter("tl_Restore", device, length);
}

TL_EXPORT uint16_t tl_FormatSDCard(uint8_t device)
{
    return fakelib::Enter("tl_FormatSDCard", device);
}

// One result per name, whatever the status: results 0, 1, 2, 0, ... in turn.
TL_EXPORT uint16_t tl_EraseBackups(uint8_t device, const std::vector<std::string>* names,
                                   std::vector<backupEraseResultS>* results)
{
    const size_t count = names != nullptr ? names->size() : 0;
    const uint16_t status = fakelib::Enter("tl_EraseBackups", device, static_cast<uint32_t>(count));
    if (results == nullptr)
        return status;
    results->clear();
    for (size_t i = 0; i < count; ++i)
        results->push_back({(*names)[i], static_cast<uint8_t>(i % 3)});
    return status;
}

TL_EXPORT uint16_t tl_EnterGlobalPin(uint8_t device, const uint8_t* pin, uint16_t length)
{
    fakelib::CaptureSecret("tl_EnterGlobalPin", pin, length);
    return fakelib::Enter("tl_EnterGlobalPin", device, length);
}

TL_EXPORT uint16_t tl_ResetRNGSeed(uint8_t device)
{
    return fakelib::Enter("tl_ResetRNGSeed", device);
}

TL_EXPORT uint16_t tl_ForgetGlobalPin(uint8_t device)
{
    return fakelib::Enter("tl_ForgetGlobalPin", device);
}

TL_EXPORT uint16_t tl_InitViewOnlyDevice(const std::string*, const std::vector<uint8_t>* newPassword,
                                         const std::vector<uint8_t>* uniqueId, uint8_t*)
{
    if (newPassword != nullptr)
        fakelib::CaptureSecret("tl_InitViewOnlyDevice", newPassword->data(), newPassword->size());
    // The capacity logged is the unique id's length.
    const uint32_t identity = uniqueId != nullptr ? static_cast<uint32_t>(uniqueId->size()) : 0;
    return fakelib::Enter("tl_InitViewOnlyDevice", 0, identity);
}

TL_EXPORT uint16_t tl_RemoveViewOnlyDevice(uint8_t device)
{
    return fakelib::Enter("tl_RemoveViewOnlyDevice", device);
}
