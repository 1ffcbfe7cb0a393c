#pragma once
// The hardware device over USB HID: its start-up (channel 0, the encrypted
// session, the date and time), the command exchange that every hardware
// operation uses, the firmware version and the available space. The other
// hardware operations live in their own files beside this one.
//
//   DeviceModuleHW.cpp          start-up, channels, close, abort, wait flag
//   DeviceModuleHWSession.cpp   key agreement and session set-up
//   DeviceModuleHWExchange.cpp  ExchangeCommand and the multi-part sender
//   DeviceModuleHWInfo.cpp      firmware version, available space, JSON replies

#include <array>
#include <atomic>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <rapidjson/document.h>

#include "devicelib/device/DeviceAttachments.h"
#include "devicelib/device/DeviceChannel.h"
#include "devicelib/device/DeviceModule.h"

class USBNotifications;

class DeviceModuleHW : public DeviceModule {
public:
    static constexpr uint8_t kCla = 0x69;

    // Command codes of this file's operations and of the start-up.
    static constexpr uint8_t kInsFirmwareVersion = 0x00;
    static constexpr uint8_t kInsAvailableSpace = 0x01;
    static constexpr uint8_t kInsAttachments = 0x41;
    static constexpr uint8_t kInsDateTime = 0x50;
    static constexpr uint8_t kInsSessionSetUp = 0x60;

    // Status words the module makes itself.
    static constexpr uint16_t kStatusOk = 0x9000;
    static constexpr uint16_t kStatusNoChannel = 0x6901;
    static constexpr uint16_t kStatusNotWritten = 0x6501;
    static constexpr uint16_t kStatusNothingToSend = 0x6F00;

    static constexpr int kReplyWaitMs = 2000;
    static constexpr int kOpenRetryWaitMs = 100;
    static constexpr size_t kChunkSize = DeviceChannel::kMaxChunk; // 7424
    // Above this protocol number (major x 100 + minor) attachments follow a
    // command as INS 0x41.
    static constexpr int32_t kAttachmentsFromProtocol = 100;

    // Constructs and starts the device; IsReady tells whether that worked.
    DeviceModuleHW(DeviceOwner* owner, USBNotifications* notifier, const std::string& path, bool waitForPending,
                   deviceLogFunction log);
    // Closes every channel.
    ~DeviceModuleHW() override;

    // --- Operations of this file -------------------------------------------
    void Close() override;
    void TerminateCurrentAction() override;
    firmwareVersionS FirmwareVersion() override;
    availableSpaceS AvailableSpace() override;
    void SetWaitForPending(bool waitForPending) override;

    // One command on the current channel: the request text's bytes as the
    // data, the reply read directly (direct) or through the channel's poller,
    // and, with protocol above 100 and a 0x9000 reply, the attachments as
    // INS 0x41 whose result then replaces the reply. The request text is
    // wiped before returning: callers move password-bearing requests in.
    commandReplyS ExchangeCommand(uint8_t cla, uint8_t ins, std::string request,
                                  const deviceAttachmentsT& attachments, bool withMarker, bool direct);

    // Sends data as requests of one chunk (at most 7424 bytes) each, P1
    // counting the chunks still to follow (at most 255), and reads the reply
    // after each; stops at the first reply other than 0x9000. The caller
    // holds the channel's command lock. 0x6F00 for no data, 0x6501 when a
    // request cannot be written.
    static commandReplyS SendMultiPart(DeviceChannel& channel, uint8_t ins, const uint8_t* data, uint32_t length,
                                       int firstWait, int finalWait);
    // The reply wait for the chunk with index chunkIndex after which
    // remainingAfter bytes are still unsent.
    static int MultiPartWait(size_t chunkIndex, size_t remainingAfter, int firstWait, int finalWait);
    // P1 of a chunk that starts with remaining bytes still unsent.
    static int PartsToCome(size_t remaining);

    // The session set-up on an open channel (command 0x60): true when the
    // device proved that it holds the family's private key.
    static bool SetUpSecureChannel(DeviceChannel& channel);
    // A fresh ephemeral key agreed with the device family's key: the session
    // key and the host's compressed public key. False when the agreement
    // fails (no usable family key, no random source).
    static bool AgreeSessionKey(std::array<uint8_t, 32>& sessionKey, std::array<uint8_t, 33>& hostPubkey);

    // The date-and-time request of the start-up for a local time.
    static std::string DateTimeRequest(const std::tm& localTime);

    // Parses JSON reply data: a UTF-8 byte-order mark at the start is
    // skipped, the session cipher's space padding at the end accepted.
    static bool ParseReply(const std::vector<uint8_t>& data, rapidjson::Document& document);

    // The firmware's protocol version, major x 100 + minor; 0 until read.
    int32_t ProtocolNumber() const;

protected:
    // The channel that commands use, shared so that a Close from another
    // thread never frees it under a running command.
    std::shared_ptr<DeviceChannel> FindCurrentChannel() const;
    // Opens a channel on the device's path (a second try after 100 ms),
    // sets its wait flag and sets up its session: the start-up's way of
    // opening channel 0 and the way of every further channel, which passes
    // channel 0's shared handle.
    bool OpenSecureChannel(DeviceChannel& channel, std::shared_ptr<sharedHandleS> sharedHandle,
                           bool waitForPending);

    // Guards the channel map, the channel list and the current number.
    mutable std::mutex channelsMutex;
    std::unordered_map<uint32_t, std::shared_ptr<DeviceChannel>> channels;
    std::vector<uint32_t> channelList;
    uint32_t currentChannel = 0;

    USBNotifications* notifier;
    std::atomic<int32_t> protocolNumber{0};

private:
    void StartUp(bool waitForPending);
    static firmwareVersionS EmptyFirmwareRecord();

    std::mutex firmwareMutex; // the firmware record and type; held across its exchange
    firmwareVersionS firmware;
    std::string firmwareType;
};
