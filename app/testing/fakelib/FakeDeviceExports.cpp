// The fake's exports of device queries and wallet lookups, and the output
// controls of FakeOutputs.h that these and the wallet exports share.

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

#include "app/testing/fakelib/FakeCore.h"
#include "app/testing/fakelib/FakeDeviceLists.h"
#include "app/testing/fakelib/FakeOutputs.h"
#include "devicelib/api/tarvolib.h"

namespace fakelib {
namespace {

// Plays the device and wallet lookups from two maps keyed by export name: the raw bytes a test
// scripted as output, and the arguments the calls were handed. An export that has arguments worth
// checking hands them in first, then passes Enter for its status, and last copies the scripted
// bytes out, mostly through WriteList. The mutex is held only inside the small control functions,
// so it is free while a call waits in Enter. Output set from a hook or during that wait still
// reaches the same call.
struct Outputs {
    std::mutex mutex;
    std::map<std::string, std::vector<uint8_t>> bytes;
    std::map<std::string, std::vector<Handed>> handed;
};

Outputs& O()
{
    static Outputs outputs;
    return outputs;
}

// Building a std::string from a null pointer is undefined, and the marker also keeps a null
// argument apart from an empty one.
std::string TextOf(const char* text) { return text != nullptr ? std::string(text) : std::string("<null>"); }

}  // namespace

void setOutput(const std::string& name, std::vector<uint8_t> bytes)
{
    std::lock_guard<std::mutex> lock(O().mutex);
    // Replaces what was set before. The exports copy these bytes unconverted, so numbers must be
    // scripted in the machine's own byte order.
    O().bytes[name] = std::move(bytes);
}

std::vector<uint8_t> output(const std::string& name)
{
    std::lock_guard<std::mutex> lock(O().mutex);
    // Looked up with find, since operator[] would add an entry for a name that was merely asked
    // about. An unscripted name and one scripted empty both answer an empty vector.
    const auto found = O().bytes.find(name);
    return found != O().bytes.end() ? found->second : std::vector<uint8_t>();
}

void hand(const std::string& name, Handed handed)
{
    std::lock_guard<std::mutex> lock(O().mutex);
    O().handed[name].push_back(std::move(handed));
}

std::vector<Handed> handed(const std::string& name)
{
    std::lock_guard<std::mutex> lock(O().mutex);
    const auto found = O().handed.find(name);
    return found != O().handed.end() ? found->second : std::vector<Handed>();
}

void resetOutputs()
{
    std::lock_guard<std::mutex> lock(O().mutex);
    O().bytes.clear();
    O().handed.clear();
}

// The linkable form of TextOf, declared in FakeDeviceLists.h for other export files.
std::string Text(const char* text) { return TextOf(text); }

}  // namespace fakelib

using fakelib::Enter;
using fakelib::Text;
using fakelib::WriteList;

TL_EXPORT uint16_t tl_Devices(uint8_t* ids, uint8_t* count)
{
    const uint16_t status = Enter("tl_Devices", 0, count != nullptr ? *count : 0);
    return WriteList("tl_Devices", status, ids, count);
}

TL_EXPORT firmwareVersionS tl_FirmwareVersion(uint8_t device)
{
    // The scripted status is dropped, as the return type has no place for it; the call is still
    // logged and passes the gate and the hook.
    Enter("tl_FirmwareVersion", device);
    return firmwareVersionS{};
}

TL_EXPORT availableSpaceS tl_AvailableSpace(uint8_t device)
{
    Enter("tl_AvailableSpace", device);
    return availableSpaceS{0, 0};
}

TL_EXPORT uint16_t tl_ExchangeSignatureTypes(uint8_t device, uint32_t* types, uint16_t* count)
{
    const uint16_t status = Enter("tl_ExchangeSignatureTypes", device, count != nullptr ? *count : 0);
    // Entries here are four bytes wide: 10 scripted bytes make 2 entries and the odd 2 bytes are
    // ignored; a capacity of 1 takes one entry and sets the count to 1.
    return WriteList("tl_ExchangeSignatureTypes", status, types, count);
}

TL_EXPORT uint16_t tl_WalletAddressTypes(uint8_t device, walletTypeE walletType, uint8_t* addressTypes,
                                         uint16_t* count)
{
    fakelib::hand("tl_WalletAddressTypes", {{walletType}, {}});
    const uint16_t status = Enter("tl_WalletAddressTypes", device, count != nullptr ? *count : 0);
    return WriteList("tl_WalletAddressTypes", status, addressTypes, count);
}

TL_EXPORT uint16_t tl_AddressToType(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                    uint8_t newType, char* output, uint16_t* outputLength, const char* extraData)
{
    fakelib::hand("tl_AddressToType", {{walletType, newType}, {Text(sourcePublicID), Text(extraData)}});
    const uint16_t status = Enter("tl_AddressToType", device, outputLength != nullptr ? *outputLength : 0);
    // Copies characters without adding a NUL, so a test that needs an ended text must script the
    // NUL as one of the bytes.
    return WriteList("tl_AddressToType", status, output, outputLength);
}

TL_EXPORT uint16_t tl_SavedWalletTypes(uint8_t device, uint32_t* walletTypes, uint16_t* count)
{
    const uint16_t status = Enter("tl_SavedWalletTypes", device, count != nullptr ? *count : 0);
    return WriteList("tl_SavedWalletTypes", status, walletTypes, count);
}

TL_EXPORT uint16_t tl_WalletsOfTypes(uint8_t device, const uint32_t* walletTypes, uint16_t count, uint32_t details,
                                     void* buffer, uint32_t* bufferLength)
{
    fakelib::Handed handed;
    if (walletTypes != nullptr)
        handed.numbers.assign(walletTypes, walletTypes + count);
    // The details come last, after the types: types 1 and 2 with details 7 are noted as 1, 2, 7. A
    // null type list leaves the details alone in the list.
    handed.numbers.push_back(details);
    fakelib::hand("tl_WalletsOfTypes", std::move(handed));
    const uint16_t status = Enter("tl_WalletsOfTypes", device, bufferLength != nullptr ? *bufferLength : 0);
    // Viewed as bytes, which makes the length a count of bytes and not of wallets.
    return WriteList("tl_WalletsOfTypes", status, static_cast<uint8_t*>(buffer), bufferLength);
}

TL_EXPORT uint16_t tl_WalletStatus(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                   uint16_t* status)
{
    fakelib::hand("tl_WalletStatus", {{walletType}, {Text(sourcePublicID)}});
    const uint16_t answer = Enter("tl_WalletStatus", device);
    const std::vector<uint8_t> bytes = fakelib::output("tl_WalletStatus");
    // With fewer than two scripted bytes the caller's status keeps its value although the call
    // succeeds.
    if (answer == EC_NO_ERROR && status != nullptr && bytes.size() >= 2)
        std::memcpy(status, bytes.data(), 2);
    return answer;
}

TL_EXPORT uint16_t tl_SetWalletStatus(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                      uint16_t status, uint16_t mask)
{
    fakelib::hand("tl_SetWalletStatus", {{walletType, status, mask}, {Text(sourcePublicID)}});
    return Enter("tl_SetWalletStatus", device);
}

TL_EXPORT uint16_t tl_MaxInputsForOutputs(uint8_t device, walletTypeE walletType, uint32_t outputs,
                                          uint32_t* maxInputs)
{
    fakelib::hand("tl_MaxInputsForOutputs", {{walletType, outputs}, {}});
    const uint16_t status = Enter("tl_MaxInputsForOutputs", device);
    const std::vector<uint8_t> bytes = fakelib::output("tl_MaxInputsForOutputs");
    if (status == EC_NO_ERROR && maxInputs != nullptr && bytes.size() >= 4)
        std::memcpy(maxInputs, bytes.data(), 4);
    return status;
}

TL_EXPORT uint16_t tl_IsInputValid(uint8_t device, walletTypeE walletType, uint8_t inputType, const char* input)
{
    fakelib::hand("tl_IsInputValid", {{walletType, inputType}, {Text(input)}});
    return Enter("tl_IsInputValid", device);
}

// Answers the scripted "status" as the address type; 24 (none) unscripted.
TL_EXPORT uint16_t tl_AddressType(uint8_t device, walletTypeE walletType, const char* address)
{
    fakelib::hand("tl_AddressType", {{walletType}, {Text(address)}});
    const uint16_t answer = Enter("tl_AddressType", device);
    // The return value doubles as the address type, so a success status must not pass through as
    // if it were one. A scripted 3 comes back as 3.
    return answer == EC_NO_ERROR ? uint16_t(AT_errType) : answer;
}

TL_EXPORT uint16_t tl_DeviceID(uint8_t device, std::vector<uint8_t>* id)
{
    const uint16_t status = Enter("tl_DeviceID", device);
    if (status == EC_NO_ERROR && id != nullptr)
        *id = fakelib::output("tl_DeviceID");
    return status;
}
