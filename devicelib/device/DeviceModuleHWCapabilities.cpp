// What the device supports: public-key protocols, hashing, exchange-partner
// signatures, symmetric algorithms, the wallet types it can create, the
// address forms of a wallet type and the wallet types it holds. Each reply is
// one array of 8-character names; all but the saved wallet types are asked
// once and kept for the module's life.
#include "devicelib/device/DeviceModuleHW.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "devicelib/device/DeviceJson.h"
#include "shared/tools/TSTools.h"

namespace {

constexpr uint16_t kStatusWrongParameter = 0x6AF0;
constexpr uint16_t kStatusWrongLength = 0x6700;
constexpr uint16_t kStatusWrongData = 0x6A80;
constexpr uint16_t kStatusNotJson = 0x6602;
constexpr size_t kNameLength = 8;

// One member of the family: its command, the reply's key, the name table and
// the value that table gives a name it does not know.
struct NameQuery {
    uint8_t ins;
    const char* key;
    uint32_t (*map)(const std::string& name);
    uint32_t unknown;
};

uint32_t PkProtocolValue(const std::string& name)
{
    return static_cast<uint32_t>(TSTools::PubkeyAlgoType(name));
}

uint32_t HashingValue(const std::string& name)
{
    return static_cast<uint32_t>(TSTools::HashingAlgoType(name));
}

uint32_t ExchangeSignatureValue(const std::string& name)
{
    return static_cast<uint32_t>(TSTools::ExchangeSignatureType(name));
}

uint32_t SymmetricalValue(const std::string& name)
{
    return static_cast<uint32_t>(TSTools::SymmetricalAlgoType(name));
}

uint32_t WalletTypeValue(const std::string& name)
{
    return static_cast<uint32_t>(DeviceModule::WalletTypeFromName(name));
}

uint32_t AddressTypeValue(const std::string& name)
{
    return static_cast<uint32_t>(TSTools::AddressType(name));
}

constexpr uint32_t kNoWalletType = 0xFFFFFFFF; // WalletTypeFromName's "unknown"

const NameQuery kPkProtocols{DeviceModuleHW::kInsPkProtocols, "pkProtocols", PkProtocolValue, 2};
const NameQuery kHashingAlgorithms{DeviceModuleHW::kInsHashingAlgorithms, "hashingAlgorithms", HashingValue,
                                   HA_unknown};
const NameQuery kExchangeSignatures{DeviceModuleHW::kInsExchangeSignatureTypes, "exchangeSignatures",
                                    ExchangeSignatureValue, EST_unknown};
const NameQuery kSymmetricalAlgorithms{DeviceModuleHW::kInsSymmetricalAlgorithms, "symmetricalAlgorithms",
                                       SymmetricalValue, 1};
const NameQuery kWalletTypes{DeviceModuleHW::kInsWalletTypes, "walletTypes", WalletTypeValue, kNoWalletType};
const NameQuery kSavedWalletTypes{DeviceModuleHW::kInsSavedWalletTypes, "savedWalletTypes", WalletTypeValue,
                                  kNoWalletType};
const char* const kAddressTypesKey = "addressTypes";

// Statuses that the host side makes when the exchange itself went wrong, as
// opposed to a device that answered and refused: no current channel
// (0x6901), request not written (0x6501), device gone during the read
// (0x6401), no reply in time (0x6700), an encrypted reply of a wrong length
// (0x6669), the channel closed while a command waited (0x911C) or before
// its read (0x6985), and a pending operation not waited for (0x91CA). Such
// an answer says nothing about what the device supports, so it must never
// be kept as the device's answer. A device that sends one of these words
// itself is treated the same way: asking again later is the safe side.
bool IsTransportFailure(uint16_t status)
{
    switch (status) {
    case DeviceModuleHW::kStatusNoChannel:
    case DeviceModuleHW::kStatusNotWritten:
    case 0x6401:
    case DeviceChannel::kStatusTooShort:
    case DeviceChannel::kStatusBadCipherLength:
    case DeviceChannel::kStatusClosedWhilePending:
    case DeviceChannel::kStatusNotOpen:
    case DeviceChannel::kStatusPending:
        return true;
    default:
        return false;
    }
}

// One query to the device: command with an empty request and the marker,
// reply read with the poller. values receives the known names' values.
uint16_t AskNames(DeviceModuleHW& module, const NameQuery& query, std::vector<uint32_t>* values)
{
    const commandReplyS reply = module.ExchangeCommand(DeviceModuleHW::kCla, query.ins, std::string(), {}, true, false);
    if (reply.status != DeviceModuleHW::kStatusOk)
        return reply.status;
    return DeviceModuleHW::ReadNameList(reply.data, query.key, query.map, query.unknown, values);
}

// The result-buffer convention: count holds the capacity and receives the
// number of elements available; 0x6700 when they do not fit, 0x6AF0 for a
// missing buffer. The lists never exceed 65,535 elements (ReadNameList
// refuses longer ones), so the count cannot wrap.
template <typename Element, typename Value>
uint16_t CopyOut(const std::vector<Value>& list, Element* buffer, uint16_t* count)
{
    const uint16_t capacity = *count;
    *count = static_cast<uint16_t>(list.size());
    if (capacity < list.size())
        return kStatusWrongLength;
    if (buffer == nullptr)
        return kStatusWrongParameter;
    std::transform(list.begin(), list.end(), buffer, [](Value v) { return static_cast<Element>(v); });
    return DeviceModuleHW::kStatusOk;
}

} // namespace

uint16_t DeviceModuleHW::ReadNameList(const std::vector<uint8_t>& data, const char* key,
                                      uint32_t (*map)(const std::string& name), uint32_t unknown,
                                      std::vector<uint32_t>* values)
{
    if (key == nullptr || map == nullptr || values == nullptr)
        return kStatusWrongParameter;
    rapidjson::Document json;
    if (!ParseReply(data, json))
        return kStatusNotJson;
    if (!json.IsObject())
        return kStatusWrongData;
    if (!json.HasMember(key) || !json[key].IsArray())
        return kStatusWrongData;

    std::vector<uint32_t> known;
    for (const auto& element : json[key].GetArray()) {
        // Only a text of exactly 8 characters can be a name; a NUL inside
        // would let a C-string look-up match a shorter text.
        if (!element.IsString() || element.GetStringLength() != kNameLength)
            continue;
        const std::string name(element.GetString(), element.GetStringLength());
        if (name.find('\0') != std::string::npos)
            continue;
        const uint32_t value = map(name);
        if (value != unknown)
            known.push_back(value);
    }
    // Counts travel as 16-bit numbers: a longer list is refused, not wrapped.
    if (known.size() > std::numeric_limits<uint16_t>::max())
        return kStatusWrongData;
    values->insert(values->end(), known.begin(), known.end());
    return kStatusOk;
}

uint16_t DeviceModuleHW::PkProtocols(uint8_t* buffer, uint16_t* count)
{
    if (count == nullptr)
        return kStatusWrongParameter;
    std::lock_guard<std::mutex> lock(capabilityMutex);
    if (keptPkProtocols.empty()) {
        const uint16_t status = AskNames(*this, kPkProtocols, &keptPkProtocols);
        if (status != kStatusOk)
            return status;
    }
    return CopyOut(keptPkProtocols, buffer, count);
}

uint16_t DeviceModuleHW::HashingAlgorithms(uint8_t* buffer, uint16_t* count)
{
    if (count == nullptr)
        return kStatusWrongParameter;
    std::lock_guard<std::mutex> lock(capabilityMutex);
    if (keptHashingAlgorithms.empty()) {
        const uint16_t status = AskNames(*this, kHashingAlgorithms, &keptHashingAlgorithms);
        if (status != kStatusOk)
            return status;
    }
    return CopyOut(keptHashingAlgorithms, buffer, count);
}

std::vector<uint32_t> DeviceModuleHW::ExchangeSignatureTypes()
{
    std::lock_guard<std::mutex> lock(capabilityMutex);
    // A failed query leaves the list empty, and the caller sees no types.
    if (keptExchangeSignatureTypes.empty())
        AskNames(*this, kExchangeSignatures, &keptExchangeSignatureTypes);
    return keptExchangeSignatureTypes;
}

uint16_t DeviceModuleHW::SymmetricalAlgorithms(uint8_t* buffer, uint16_t* count)
{
    if (count == nullptr)
        return kStatusWrongParameter;
    std::lock_guard<std::mutex> lock(capabilityMutex);
    if (keptSymmetricalAlgorithms.empty()) {
        const uint16_t status = AskNames(*this, kSymmetricalAlgorithms, &keptSymmetricalAlgorithms);
        if (status != kStatusOk)
            return status;
    }
    return CopyOut(keptSymmetricalAlgorithms, buffer, count);
}

uint16_t DeviceModuleHW::WalletTypes(uint32_t* walletTypes, uint16_t* count)
{
    if (count == nullptr)
        return kStatusWrongParameter;
    std::lock_guard<std::mutex> lock(capabilityMutex);
    if (keptWalletTypes.empty()) {
        const uint16_t status = AskNames(*this, kWalletTypes, &keptWalletTypes);
        if (status != kStatusOk)
            return status;
    }
    return CopyOut(keptWalletTypes, walletTypes, count);
}

uint16_t DeviceModuleHW::WalletAddressTypes(walletTypeE walletType, uint8_t* addressTypes, uint16_t* count)
{
    if (count == nullptr)
        return kStatusWrongParameter;
    std::lock_guard<std::mutex> lock(capabilityMutex);
    const auto kept = keptAddressTypes.find(walletType);
    if (kept != keptAddressTypes.end())
        return CopyOut(kept->second, addressTypes, count);

    const std::string name = WalletTypeName(walletType);
    if (name.empty())
        return kStatusWrongParameter;
    // The device reads this request with the spaces as written here.
    std::string request = "{ \"type\": " + JsonQuote(name) + " }";
    const commandReplyS reply = ExchangeCommand(kCla, kInsWalletAddressTypes, std::move(request), {}, true, false);

    if (reply.status != kStatusOk) {
        if (IsTransportFailure(reply.status))
            return reply.status; // nothing learned: the next call asks again
        // A device that refuses the query supports public-key hashes only.
        if (*count == 0) {
            *count = 1;
            return kStatusWrongLength;
        }
        const auto& stored = keptAddressTypes[walletType] = std::vector<uint8_t>{AT_PKH};
        return CopyOut(stored, addressTypes, count);
    }

    std::vector<uint32_t> values;
    const uint16_t status = ReadNameList(reply.data, kAddressTypesKey, AddressTypeValue, AT_errType, &values);
    if (status != kStatusOk)
        return status;
    const std::vector<uint8_t> forms(values.begin(), values.end());
    if (forms.empty())
        return CopyOut(forms, addressTypes, count); // an empty answer is asked again
    const auto& stored = keptAddressTypes[walletType] = forms;
    return CopyOut(stored, addressTypes, count);
}

uint16_t DeviceModuleHW::SavedWalletTypes(uint32_t* walletTypes, uint16_t* count)
{
    if (count == nullptr)
        return kStatusWrongParameter;
    // What the device holds changes with every wallet made or removed: asked
    // on every call, without the capability lock.
    std::vector<uint32_t> saved;
    const uint16_t status = AskNames(*this, kSavedWalletTypes, &saved);
    if (status != kStatusOk)
        return status;
    return CopyOut(saved, walletTypes, count);
}
