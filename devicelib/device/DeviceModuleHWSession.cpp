#include <algorithm>
#include <cstring>

#include <mbedtls/platform_util.h>

#include "devicelib/device/DevSession.h"
#include "devicelib/device/DeviceModuleHW.h"
#include "devicelib/device/TimingCritical.h"

bool DeviceModuleHW::AgreeSessionKey(std::array<uint8_t, 32>& sessionKey, std::array<uint8_t, 33>& hostPubkey)
{
    uint8_t secret[32];
    bool ok = SessionRandomBytes(secret, sizeof secret)
              && SessionAgree(secret, DeviceFamilyPubkey(), sessionKey.data(), hostPubkey.data());
    mbedtls_platform_zeroize(secret, sizeof secret);
    if (!ok) {
        mbedtls_platform_zeroize(sessionKey.data(), sessionKey.size());
        hostPubkey.fill(0);
    }
    return ok;
}

bool DeviceModuleHW::SetUpSecureChannel(DeviceChannel& channel)
{
    std::array<uint8_t, 32> sessionKey;
    std::array<uint8_t, 33> hostPubkey;
    if (!AgreeSessionKey(sessionKey, hostPubkey))
        return false;

    // mode, host public key, challenge under the session key: 50 bytes,
    // sent in clear (the channel does not encrypt INS 0x60).
    std::vector<uint8_t> request;
    request.reserve(1 + hostPubkey.size() + kSessionTextSize);
    request.push_back(kSessionSetUpMode);
    request.insert(request.end(), hostPubkey.begin(), hostPubkey.end());

    // The key is set before the exchange so that the reply is decrypted;
    // it stays set whatever the outcome.
    channel.SetSessionKey(true, sessionKey);
    const auto challenge = SessionChallengeText();
    const std::vector<uint8_t> encrypted = channel.Encrypt(challenge);
    mbedtls_platform_zeroize(sessionKey.data(), sessionKey.size());
    request.insert(request.end(), encrypted.begin(), encrypted.end());

    if (!channel.IsOpen())
        return false;

    commandReplyS reply;
    channel.LockCommands();
    {
        TimingCriticalScope activity;
        if (channel.SendCommand(kCla, kInsSessionSetUp, request, true, -1))
            reply = channel.Receive(false, kReplyWaitMs);
    }
    channel.UnlockCommands();

    const auto answer = SessionAnswerText();
    return reply.status == kStatusOk && reply.data.size() == answer.size()
           && std::equal(answer.begin(), answer.end(), reply.data.begin());
}
