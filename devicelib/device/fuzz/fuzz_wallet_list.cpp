// Wallet listing replies read from arbitrary bytes, in both forms, for a
// Bitcoin and a Velas wallet type. The module is not plugged, so the
// per-wallet reads of the address form answer 0x6901 at once and the
// records take their defaults.
//
// Input: byte 0 picks the details (0, 1, 2, 4 or all) and the type; the rest
// is the reply data.
// Invariants: one of the reader's statuses; records already in the list are
// kept; every record is whole: a 14-byte header, then A + tail bytes inside
// the output, U <= tail, the reserved byte 0; the tail holds only what the
// details asked for.
#include <cstddef>
#include <cstdint>
#include <vector>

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

size_t Le16(const uint8_t* p)
{
    return size_t(p[0]) | size_t(p[1]) << 8;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static constexpr uint32_t kDetails[] = {0, 1, 2, 4, 0xFFFFFFFF};
    const uint32_t details = kDetails[(data[0] & 0x7) % 5];
    const walletTypeE type = static_cast<walletTypeE>((data[0] & 0x8) ? 0xC0000 : 0x0);
    const std::vector<uint8_t> reply(data + 1, data + size);

    // A record of an earlier reply that must survive this one.
    const std::vector<uint8_t> earlier = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 'x'};
    std::vector<uint8_t> records = earlier;
    const uint16_t status = Module().ReadWalletList(reply, details, type, &records);
    Check(status == 0x9000 || status == 0x6602 || status == 0x6A80);
    Check(records.size() >= earlier.size());
    Check(std::equal(earlier.begin(), earlier.end(), records.begin()));

    size_t at = earlier.size();
    while (at < records.size()) {
        Check(records.size() - at >= 14);
        const uint8_t* p = records.data() + at;
        const size_t a = Le16(p + 8);
        const size_t tail = Le16(p + 10);
        const size_t u = Le16(p + 12);
        Check(p[7] == 0);
        Check(u <= tail);
        Check(records.size() - at - 14 >= a + tail);
        if (!(details & 1))
            Check(u == 0);
        if (!(details & 2))
            Check(tail == u);
        at += 14 + a + tail;
    }
    Check(at == records.size());
    return 0;
}
