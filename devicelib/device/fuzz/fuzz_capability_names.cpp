// Capability replies of the device: JSON objects with one array of
// 8-character names, read against every name table the module uses. The
// first input byte picks the table and the key, the rest is the reply.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "devicelib/device/DeviceModuleHW.h"
#include "shared/tools/TSTools.h"

namespace {

struct Table {
    const char* key;
    uint32_t (*map)(const std::string& name);
    uint32_t unknown;
};

const Table kTables[] = {
    {"pkProtocols", [](const std::string& n) { return static_cast<uint32_t>(TSTools::PubkeyAlgoType(n)); }, 2},
    {"hashingAlgorithms", [](const std::string& n) { return static_cast<uint32_t>(TSTools::HashingAlgoType(n)); },
     HA_unknown},
    {"exchangeSignatures",
     [](const std::string& n) { return static_cast<uint32_t>(TSTools::ExchangeSignatureType(n)); }, EST_unknown},
    {"symmetricalAlgorithms",
     [](const std::string& n) { return static_cast<uint32_t>(TSTools::SymmetricalAlgoType(n)); }, 1},
    {"walletTypes", [](const std::string& n) { return static_cast<uint32_t>(DeviceModule::WalletTypeFromName(n)); },
     0xFFFFFFFF},
    {"savedWalletTypes",
     [](const std::string& n) { return static_cast<uint32_t>(DeviceModule::WalletTypeFromName(n)); }, 0xFFFFFFFF},
    {"addressTypes", [](const std::string& n) { return static_cast<uint32_t>(TSTools::AddressType(n)); },
     AT_errType},
};

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const Table& table = kTables[data[0] % (sizeof kTables / sizeof kTables[0])];
    const std::vector<uint8_t> reply(data + 1, data + size);

    std::vector<uint32_t> values{0xA5A5A5A5};
    const uint16_t status = DeviceModuleHW::ReadNameList(reply, table.key, table.map, table.unknown, &values);
    Check(status == 0x9000 || status == 0x6602 || status == 0x6A80);
    Check(!values.empty() && values[0] == 0xA5A5A5A5); // what was there stays first
    if (status != 0x9000) {
        Check(values.size() == 1); // a refused reply appends nothing
        return 0;
    }
    // Each known name costs at least its 8 characters and two quotes.
    Check(values.size() - 1 <= 65535);
    Check((values.size() - 1) * 10 <= reply.size());
    for (size_t i = 1; i < values.size(); ++i)
        Check(values[i] != table.unknown);
    return 0;
}
