// Replies of wallet creation, import and copy read from arbitrary bytes, for
// a Bitcoin and a Velas wallet (whose ids are converted on the way in). The
// first input byte picks the status and the type, the second the capacity;
// the rest is the reply data. Every reader answers one of its statuses,
// never writes past the capacity, writes nothing on failure, and what it
// writes is the device's id in the caller's form.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "devicelib/currency/CurrencyVelas.h"
#include "devicelib/device/DeviceModuleHW.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

class Owner : public DeviceOwner {
public:
    Currency* GetCurrency(walletTypeE walletType) override
    {
        return walletType == static_cast<walletTypeE>(0xC0000) ? &velas : nullptr;
    }
    std::vector<walletTypeE> WalletTypes() override { return {static_cast<walletTypeE>(0xC0000)}; }
    CurrencyVelas velas{false, "VLX", 106, true};
};

// Not plugged: the module's commands answer 0x6901, its readers work.
DeviceModuleHW& Module()
{
    static Owner owner;
    static DeviceModuleHW module(&owner, nullptr, "sim:not-plugged", false, nullptr);
    return module;
}

// The id the readers should have written, from a fresh parse.
bool ExpectedId(const DeviceModuleHW& module, const commandReplyS& reply, walletTypeE type, std::string* id)
{
    rapidjson::Document document;
    if (!DeviceModuleHW::ParseReply(reply.data, document) || !document.IsObject())
        return false;
    if (!document.HasMember("wallet") || !document["wallet"].IsString())
        return false;
    const rapidjson::Value& wallet = document["wallet"];
    *id = module.PublicIdFromDevice(type, std::string(wallet.GetString(), wallet.GetStringLength()));
    return true;
}

constexpr char kGuard = '\xA5';

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static constexpr uint16_t kStatuses[] = {0x9000, 0x6700, 0x6985, 0x91CA};
    const uint16_t status = kStatuses[data[0] & 3];
    const walletTypeE type = static_cast<walletTypeE>((data[0] & 4) ? 0xC0000 : 0x0);
    const uint16_t capacity = static_cast<uint16_t>(data[1] * 2);
    const commandReplyS reply{status, std::vector<uint8_t>(data + 2, data + size)};
    DeviceModuleHW& module = Module();

    std::array<char, 512 + 64> buffer;
    auto untouched = [&buffer](size_t from) {
        return std::all_of(buffer.begin() + static_cast<std::ptrdiff_t>(from), buffer.end(),
                           [](char c) { return c == kGuard; });
    };

    // Creation and import.
    buffer.fill(kGuard);
    uint16_t length = capacity;
    const uint16_t created = module.ReadNewWallet(reply, type, buffer.data(), &length);
    std::string id;
    switch (created) {
    case 0x9000:
        Check(status == 0x9000 && ExpectedId(module, reply, type, &id));
        Check(length == id.size() + 1 && length <= capacity);
        Check(std::memcmp(buffer.data(), id.data(), id.size()) == 0 && buffer[id.size()] == '\0');
        Check(std::strlen(buffer.data()) == id.size());
        Check(untouched(length));
        break;
    case 0x6700:
        Check(untouched(0));
        if (status == 0x9000)
            Check(ExpectedId(module, reply, type, &id) && length == id.size() + 1 && length > capacity);
        break;
    case 0x6602:
    case 0x6A80:
        Check(status == 0x9000 || status == 0x6700);
        Check(untouched(0) && length == capacity);
        break;
    default:
        Check(created == status && untouched(0) && length == capacity);
    }

    // Copy.
    buffer.fill(kGuard);
    length = capacity;
    const uint16_t copied = module.ReadCopiedWallet(reply, type, buffer.data(), &length);
    switch (copied) {
    case 0x9000:
        Check(status == 0x9000 && ExpectedId(module, reply, type, &id));
        Check(length == id.size() && length <= capacity);
        Check(std::memcmp(buffer.data(), id.data(), id.size()) == 0);
        Check(untouched(length));
        break;
    case 0x6602:
    case 0x6A80:
        Check(status == 0x9000 && untouched(0) && length == capacity);
        break;
    case 0x6700:
        Check(untouched(0));
        if (status == 0x9000)
            Check(ExpectedId(module, reply, type, &id) && length == id.size() && length > capacity);
        else
            Check(length == capacity);
        break;
    default:
        Check(copied == status && untouched(0) && length == capacity);
    }
    return 0;
}
