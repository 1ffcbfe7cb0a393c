#include "devicelib/device/DeviceModuleHW.h"

#include <chrono>
#include <thread>

DeviceModuleHW::DeviceModuleHW(DeviceOwner* owner_, USBNotifications* notifier_, const std::string& path_,
                               bool waitForPending, deviceLogFunction log_)
    : DeviceModule(owner_, path_, kKindHardware, std::move(log_)), notifier(notifier_),
      firmware(EmptyFirmwareRecord())
{
    StartUp(waitForPending);
}

DeviceModuleHW::~DeviceModuleHW()
{
    Close();
}

void DeviceModuleHW::StartUp(bool waitForPending)
{
    auto channel = std::make_shared<DeviceChannel>(log);
    {
        std::lock_guard<std::mutex> lock(channelsMutex);
        channels[0] = channel;
        channelList.push_back(0);
        currentChannel = 0;
    }

    if (!OpenSecureChannel(*channel, nullptr, waitForPending))
        return;

    // The device keeps its clock from this; its answer is not examined.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    ExchangeCommand(kCla, kInsDateTime, DateTimeRequest(local), {}, false, true);

    ready = true;
}

bool DeviceModuleHW::OpenSecureChannel(DeviceChannel& channel, std::shared_ptr<sharedHandleS> sharedHandle,
                                       bool waitForPending)
{
    if (!channel.Open(path, 0, sharedHandle)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kOpenRetryWaitMs));
        if (!channel.Open(path, 0, sharedHandle)) {
            Log(1, "device: the device did not open a channel");
            return false;
        }
    }
    channel.SetWaitForPending(waitForPending);
    if (!SetUpSecureChannel(channel)) {
        Log(1, "device: the device did not complete the session");
        return false;
    }
    return true;
}

std::string DeviceModuleHW::DateTimeRequest(const std::tm& localTime)
{
    char date[32];
    char time[32];
    if (std::strftime(date, sizeof date, "%Y-%m-%d", &localTime) == 0)
        date[0] = '\0';
    if (std::strftime(time, sizeof time, "%H:%M:%S", &localTime) == 0)
        time[0] = '\0';
    return std::string("{\"date\":\"") + date + "\", \"time\":\"" + time + "\"}";
}

std::shared_ptr<DeviceChannel> DeviceModuleHW::FindCurrentChannel() const
{
    std::lock_guard<std::mutex> lock(channelsMutex);
    const auto it = channels.find(currentChannel);
    return it == channels.end() ? nullptr : it->second;
}

void DeviceModuleHW::Close()
{
    // Take the channels out under the lock and close them outside it: a
    // close waits for the channel's calls to leave, and a command on
    // another thread keeps its own reference, so the last one out frees it.
    std::vector<std::shared_ptr<DeviceChannel>> closing;
    {
        std::lock_guard<std::mutex> lock(channelsMutex);
        for (auto it = channelList.rbegin(); it != channelList.rend(); ++it) {
            const auto found = channels.find(*it);
            if (found == channels.end())
                continue;
            closing.push_back(std::move(found->second));
            channels.erase(found);
        }
        channelList.clear();
    }
    for (auto& channel : closing) {
        channel->Close();
        channel.reset();
    }
}

void DeviceModuleHW::TerminateCurrentAction()
{
    const auto channel = FindCurrentChannel();
    if (channel && channel->IsOpen())
        channel->Abort();
}

void DeviceModuleHW::SetWaitForPending(bool waitForPending)
{
    const auto channel = FindCurrentChannel();
    if (channel)
        channel->SetWaitForPending(waitForPending);
}

int32_t DeviceModuleHW::ProtocolNumber() const
{
    return protocolNumber.load();
}
