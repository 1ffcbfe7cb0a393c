#pragma once
// A simulated device that signs: with protocol 1.2 the data to sign arrives
// as attachment 0 of the continuation (INS 0x41) behind the signing command,
// and the result goes back as attachment 0 of its reply. What the device
// answers is the test's choice: a function of the bytes it was given,
// written back with an exact length or with the length 0xFFFFFFFF ("all
// that remains"), which leaves the session cipher's space padding behind the
// result. Needs only the simulator, so the tests that link the library's
// objects and the host program that links the built library share it.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "devicelib/device/simulator/SimDevice.h"

namespace signtest {

using Bytes = std::vector<uint8_t>;

constexpr uint8_t kInsSignTransaction = 0x10;
constexpr uint8_t kInsSignData = 0x11;
constexpr uint8_t kInsExchangeSignatureTypes = 0x13;
constexpr uint8_t kInsAttachments = 0x41;
constexpr uint32_t kRestOfReply = 0xFFFFFFFF;
// The exchange signature types the device offers: ChangeNOW only.
constexpr const char* kOfferedExchanges = R"({"exchangeSignatures":["CHGNOW01"]})";

const char* const kPassword = "Tr0ub4dor&3-signing";
const char* const kWallet = "signing-test-wallet";

inline const uint8_t* Password() { return reinterpret_cast<const uint8_t*>(kPassword); }
inline uint16_t PasswordLength() { return static_cast<uint16_t>(std::char_traits<char>::length(kPassword)); }

// What the device does with the data of the next signing requests.
struct DeviceScript {
    std::mutex mutex;
    std::function<Bytes(const Bytes&)> answer;
    bool restOfReply = true;
    std::vector<Bytes> received; // attachment 0 of every continuation, in order
};

inline DeviceScript& Script()
{
    static DeviceScript script;
    return script;
}

inline uint32_t ReadU32(const Bytes& b, size_t at)
{
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8
           | static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

inline void PutU32(std::string* out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out->push_back(static_cast<char>(v >> (8 * i)));
}

// Attachment 0 of a continuation's block (count, then key, length, bytes),
// read by its own lengths; the cipher's padding behind it is left out.
inline Bytes FirstAttachment(const Bytes& block)
{
    if (block.size() < 12 || ReadU32(block, 0) == 0 || ReadU32(block, 4) != 0)
        return {};
    const uint32_t length = ReadU32(block, 8);
    if (block.size() - 12 < length)
        return {};
    return Bytes(block.begin() + 12, block.begin() + 12 + length);
}

inline sim::SimReply Answer(const sim::SimRequest& request)
{
    DeviceScript& script = Script();
    std::function<Bytes(const Bytes&)> answer;
    bool rest = true;
    const Bytes data = FirstAttachment(request.data);
    {
        std::lock_guard<std::mutex> lock(script.mutex);
        script.received.push_back(data);
        answer = script.answer;
        rest = script.restOfReply;
    }
    if (!answer)
        return sim::SimReply::Status(0x6F00);
    const Bytes result = answer(data);
    std::string block;
    PutU32(&block, 1);
    PutU32(&block, 0);
    PutU32(&block, rest ? kRestOfReply : static_cast<uint32_t>(result.size()));
    block.append(result.begin(), result.end());
    return sim::SimReply::Ok(block);
}

// The device signs with `answer` from now on.
inline void DeviceAnswers(std::function<Bytes(const Bytes&)> answer, bool restOfReply = true)
{
    DeviceScript& script = Script();
    std::lock_guard<std::mutex> lock(script.mutex);
    script.answer = std::move(answer);
    script.restOfReply = restOfReply;
    script.received.clear();
}

inline std::vector<Bytes> DeviceReceived()
{
    DeviceScript& script = Script();
    std::lock_guard<std::mutex> lock(script.mutex);
    return script.received;
}

} // namespace signtest
