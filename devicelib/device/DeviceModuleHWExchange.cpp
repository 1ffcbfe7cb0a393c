#include <algorithm>

#include <mbedtls/platform_util.h>

#include "devicelib/device/DeviceModuleHW.h"
#include "devicelib/device/TimingCritical.h"

namespace {

constexpr int kMaxPartsToCome = 255; // P1 is one byte
constexpr int kIntermediateWaitMs = 2000;

// Wipes a buffer that may have held a password, PIN or key.
void Wipe(std::string& text)
{
    if (!text.empty())
        mbedtls_platform_zeroize(text.data(), text.size());
    text.clear();
}

void Wipe(std::vector<uint8_t>& bytes)
{
    if (!bytes.empty())
        mbedtls_platform_zeroize(bytes.data(), bytes.size());
    bytes.clear();
}

} // namespace

commandReplyS DeviceModuleHW::ExchangeCommand(uint8_t cla, uint8_t ins, std::string request,
                                              const deviceAttachmentsT& attachments, bool withMarker, bool direct)
{
    const auto channel = FindCurrentChannel();
    if (!channel || !channel->IsOpen()) {
        Wipe(request);
        return commandReplyS{kStatusNoChannel, {}};
    }

    commandReplyS answer{kStatusNotWritten, {}};
    channel->LockCommands();
    {
        TimingCriticalScope activity;
        const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(request.data()), request.size());
        if (channel->SendCommand(cla, ins, bytes, withMarker, -1)) {
            answer = direct ? channel->Receive(false, kReplyWaitMs) : channel->ReceiveWithPoller(kReplyWaitMs);
            if (protocolNumber.load() > kAttachmentsFromProtocol && answer.status == kStatusOk
                && !attachments.empty()) {
                std::vector<uint8_t> block = SerializeAttachments(attachments);
                answer = SendMultiPart(*channel, kInsAttachments, block.data(), static_cast<uint32_t>(block.size()),
                                       kReplyWaitMs, kReplyWaitMs);
                Wipe(block);
            }
        }
    }
    channel->UnlockCommands();
    Wipe(request);
    return answer;
}

int DeviceModuleHW::PartsToCome(size_t remaining)
{
    if (remaining == 0)
        return 0;
    return static_cast<int>(std::min<size_t>((remaining - 1) / kChunkSize, kMaxPartsToCome));
}

int DeviceModuleHW::MultiPartWait(size_t chunkIndex, size_t remainingAfter, int firstWait, int finalWait)
{
    if (chunkIndex == 0)
        return firstWait;
    return remainingAfter <= kChunkSize ? finalWait : kIntermediateWaitMs;
}

commandReplyS DeviceModuleHW::SendMultiPart(DeviceChannel& channel, uint8_t ins, const uint8_t* data,
                                            uint32_t length, int firstWait, int finalWait)
{
    if (length == 0 || data == nullptr)
        return commandReplyS{kStatusNothingToSend, {}};

    commandReplyS reply;
    size_t offset = 0;
    for (size_t index = 0; offset < length; ++index) {
        const size_t remaining = length - offset;
        const size_t chunk = std::min(remaining, kChunkSize);
        const std::span<const uint8_t> bytes(data + offset, chunk);
        // A chunk fits one message, so the channel sends it alone and reads
        // no acknowledgement itself; P1 tells the device what still follows.
        if (!channel.SendCommand(kCla, ins, bytes, false, PartsToCome(remaining)))
            return commandReplyS{kStatusNotWritten, {}};
        offset += chunk;
        reply = channel.ReceiveWithPoller(MultiPartWait(index, length - offset, firstWait, finalWait));
        if (reply.status != kStatusOk)
            return reply;
    }
    return reply;
}
