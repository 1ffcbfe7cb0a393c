// Further command channels on one device. Each has its own HID channel id
// (its own INIT on the broadcast id) and its own session, but all of them
// write and read through the HID handle that channel 0 opened; channel 0
// owns that handle and is never terminated here. Channel numbers are the
// library's own, unrelated to the HID channel ids.
#include "devicelib/device/DeviceModuleHW.h"

#include <algorithm>
#include <limits>

namespace {

constexpr uint16_t kStatusWrongParameter = 0x6AF0;
constexpr uint32_t kFirstChannel = 0;

} // namespace

uint16_t DeviceModuleHW::GenerateChannel(uint32_t* channel)
{
    if (channel == nullptr)
        return kStatusWrongParameter;

    auto created = std::make_shared<DeviceChannel>(log);
    uint32_t number = 0;
    std::shared_ptr<DeviceChannel> first;
    {
        std::lock_guard<std::mutex> lock(channelsMutex);
        uint32_t largest = 0;
        for (const auto& entry : channels)
            largest = std::max(largest, entry.first);
        // One more than the largest would wrap to 0 and replace channel 0,
        // the owner of the HID handle.
        if (largest == std::numeric_limits<uint32_t>::max())
            return kStatusNoChannel;
        number = largest + 1;
        channels[number] = created;
        channelList.push_back(number);
        const auto found = channels.find(kFirstChannel);
        if (found != channels.end())
            first = found->second;
    }

    // Opening takes an INIT exchange and the session: done outside the lock.
    // Without an open channel 0 there is no handle to share, and opening the
    // device afresh would make a second owner of it.
    const std::shared_ptr<sharedHandleS> handle = first && first->IsOpen() ? first->SharedHandle() : nullptr;
    if (!handle)
        Log(1, "device: channel 0 is not open, no further channel can share its handle");
    const bool opened = handle && OpenSecureChannel(*created, handle, first->WaitForPending());
    if (!opened) {
        // The failed channel stays listed under its number but not open, so
        // commands routed to it answer 0x6901; closing also gives back a
        // channel id the device may have handed out before the session failed.
        created->Close();
        return kStatusNoChannel;
    }
    *channel = number;
    return kStatusOk;
}

uint32_t DeviceModuleHW::CurrentChannel()
{
    std::lock_guard<std::mutex> lock(channelsMutex);
    return currentChannel;
}

uint16_t DeviceModuleHW::SelectChannel(uint32_t channel)
{
    std::lock_guard<std::mutex> lock(channelsMutex);
    if (channels.find(channel) == channels.end())
        return kStatusNoSuchChannel;
    currentChannel = channel;
    return kStatusOk;
}

uint16_t DeviceModuleHW::TerminateChannel(uint32_t channel)
{
    if (channel == kFirstChannel)
        return kStatusNoSuchChannel;

    std::shared_ptr<DeviceChannel> ending;
    {
        std::lock_guard<std::mutex> lock(channelsMutex);
        const auto found = channels.find(channel);
        if (found == channels.end())
            return kStatusNoSuchChannel;
        ending = std::move(found->second);
        channels.erase(found);
        channelList.erase(std::remove(channelList.begin(), channelList.end(), channel), channelList.end());
        if (currentChannel == channel)
            currentChannel = kFirstChannel;
    }
    // Closed outside the lock: a close waits for a command still running on
    // the channel, which holds its own reference and frees it when it leaves.
    ending->Close();
    ending.reset();
    return kStatusOk;
}
