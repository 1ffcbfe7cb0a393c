// Start-up as the program does it: the gate before tl_Init, tl_Init with the
// host callback, the devices present at start (listed, not announced), and
// a device that arrives and leaves while the library runs.

#include "devicelib/api/tests/host/HostHarness.h"

namespace hosttest {
namespace {

std::vector<uint8_t> Devices()
{
    std::vector<uint8_t> ids;
    const uint16_t status = GrowAndRetry<uint8_t, uint8_t>(
        ids, [](uint8_t* buffer, uint8_t* count) { return TL(tl_Devices, buffer, count); });
    HT_CHECK_EQ(status, static_cast<uint16_t>(EC_NO_ERROR));
    return ids;
}

}  // namespace

HOST_SCENARIO(10, "frame: the gate before tl_Init", FrameGate)
{
    uint8_t ids[4] = {0};
    uint8_t count = 4;
    HT_CHECK_EQ(TL(tl_Devices, ids, &count), static_cast<uint16_t>(EC_CONDITIONS_NOT_SATISFIED));
    const firmwareVersionS version = TL(tl_FirmwareVersion, 1);
    HT_CHECK(version.major == 0 && version.minor == 0 && version.revision == 0 && version.year == 0);
    HT_CHECK(version.protoMajor == 1 && version.protoMinor == 2 && version.viewOnly == 0);
    const availableSpaceS space = TL(tl_AvailableSpace, 1);
    HT_CHECK(space.available == 0 && space.complete == 0);
    HT_CHECK_EQ(TL(tl_AddressType, 1, WT_bitCoin, "1BoatSLRHtKNngkdXEeobR76b53LETtpyT"), static_cast<uint16_t>(24));
    HT_CHECK_EQ(TL(tl_CurrentChannel, 1), 0xFFFFFFFFu);
    TL(tl_TerminateCurrentAction, 1);
    HT_CHECK(Recorder().Events().empty());
}

HOST_SCENARIO(11, "frame: tl_Init, devices present at start, arrival and removal", FrameStart)
{
    // Present before tl_Init: registered by it, never announced.
    std::shared_ptr<sim::SimDevice> first = sim::SimDevices::Plug(
        [](sim::SimDevice& d) { d.SetReply(0x00, sim::SimReply::Ok(FirmwareJson(3, 1))); });
    HT_REQUIRE_EQ(TL(tl_Init, &hostrec::Host::Callback, &Recorder(), 1, 5, 0), 0);
    const std::vector<uint8_t> atStart = Devices();
    HT_REQUIRE_EQ(atStart.size(), 1u);
    HT_CHECK_EQ(atStart[0], static_cast<uint8_t>(1));
    HT_CHECK(Recorder().DeviceEvents().empty());
    const firmwareVersionS version = TL(tl_FirmwareVersion, atStart[0]);
    HT_CHECK(version.major == 3 && version.minor == 1 && version.protoMajor == 1 && version.protoMinor == 2);

    // Arrivals and removals come from the library's notifier thread.
    std::shared_ptr<sim::SimDevice> second;
    const uint8_t added = PlugAndWait(&second, [](sim::SimDevice& d) {
        d.SetReply(0x00, sim::SimReply::Ok(FirmwareJson(3, 1)));
    });
    HT_CHECK_EQ(added, static_cast<uint8_t>(2));
    HT_CHECK_EQ(Devices().size(), 2u);
    for (const auto& event : Recorder().DeviceEvents())
        HT_CHECK(event.thread != MainThread());

    HT_CHECK_EQ(UnplugAndWait(*second), added);
    HT_CHECK_EQ(UnplugAndWait(*first), atStart[0]);
    HT_CHECK(Devices().empty());

    // Log lines never exceed the threshold given to tl_Init.
    for (const auto& event : Recorder().Events())
        if (event.message == CM_LogMessage)
            HT_CHECK(event.level <= 5);
}

}  // namespace hosttest
