// Shut-down as the program does it, last of the run: tl_Finish closes the
// devices and silences every host for good, also after another tl_Init.

#include "devicelib/api/tests/host/HostHarness.h"

#include <thread>

namespace hosttest {

HOST_SCENARIO(1000, "finish: tl_Finish silences every host, also after another tl_Init", Finish)
{
    std::shared_ptr<sim::SimDevice> device;
    const uint8_t id = PlugAndWait(&device, [](sim::SimDevice& d) {
        d.SetReply(0x00, sim::SimReply::Ok(FirmwareJson(3, 1)));
        d.SetReply(0x05, sim::SimReply::Ok(R"({"walletTypes":[1]})"));
    });
    HT_REQUIRE(id != 0);

    TL(tl_Finish);
    const size_t heard = Recorder().Events().size();

    // Still initialised: the registry answers, the closed device refuses.
    uint8_t ids[255];
    uint8_t count = 255;
    HT_CHECK_EQ(TL(tl_Devices, ids, &count), static_cast<uint16_t>(EC_NO_ERROR));
    uint32_t types[8];
    uint16_t typeCount = 8;
    HT_CHECK(TL(tl_WalletTypes, id, types, &typeCount) != EC_NO_ERROR);

    // Arrivals and removals after tl_Finish, before and after another
    // tl_Init, reach nobody: the notifier re-scans every second, so three
    // seconds give it several chances.
    std::shared_ptr<sim::SimDevice> later = sim::SimDevices::Plug(
        [](sim::SimDevice& d) { d.SetReply(0x00, sim::SimReply::Ok(FirmwareJson(3, 1))); });
    device->Unplug();
    std::this_thread::sleep_for(3s);
    HT_CHECK_EQ(Recorder().Events().size(), heard);

    HT_CHECK_EQ(TL(tl_Init, &hostrec::Host::Callback, &Recorder(), 1, 5, 0), 0);
    std::shared_ptr<sim::SimDevice> third = sim::SimDevices::Plug(
        [](sim::SimDevice& d) { d.SetReply(0x00, sim::SimReply::Ok(FirmwareJson(3, 1))); });
    later->Unplug();
    std::this_thread::sleep_for(3s);
    HT_CHECK_EQ(Recorder().Events().size(), heard);
    TL(tl_Finish);
    sim::SimDevices::Reset();
}

}  // namespace hosttest
