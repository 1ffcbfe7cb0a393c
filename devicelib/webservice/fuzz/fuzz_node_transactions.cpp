// Reply bodies of the node service's sending calls, as outside input: raw
// transactions, transaction details, transaction states, broadcast and
// nonce. The first byte picks the wallet type of the details reader and the
// sizes of the caller's buffers; the rest is the body. Guard bytes behind
// every caller buffer show any write past its given length.

#include "devicelib/webservice/WebServiceQuennic.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kTypes[] = {
    WT_bitCoin, WT_groestlCoin, WT_ripple, WT_eos, WT_cardano, WT_solana, WT_cryptoOrg, WT_ethereum,
};
constexpr uint8_t kGuard = 0xA5;
constexpr size_t kGuardBytes = 16;

bool GuardsIntact(const std::vector<uint8_t>& buffer, size_t length)
{
    for (size_t i = length; i < buffer.size(); ++i)
        if (buffer[i] != kGuard)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static WebServiceQuennic node(nullptr, {}, "");
    const uint8_t selector = data[0];
    const auto walletType = static_cast<walletTypeE>(kTypes[selector % std::size(kTypes)]);
    AsioReplyS reply;
    reply.data.assign(data + 1, data + size);
    reply.statusCode = 200;

    char source[WebServiceQuennic::kSourceTextMax + 1];
    std::memset(source, 0, sizeof source);

    std::vector<uint8_t> raw;
    const uint16_t rawStatus = WebServiceQuennic::ReadRawTransactionReply(&reply, &raw, source);
    // A refused reply leaves nothing; an accepted one is at least its count.
    if (rawStatus != EC_NO_ERROR ? !raw.empty() : raw.empty())
        __builtin_trap();

    transactionDataS record;
    node.ReadDetailsReply(walletType, &reply, &record, source);
    if (std::memchr(source, 0, sizeof source) == nullptr)
        __builtin_trap();

    // Hash lists from none to three entries, one of them the upper-case
    // twin of another, and arrays up to three bytes longer than the list.
    static const std::vector<std::string> allHashes = {"aa", "AA", "bb"};
    const size_t hashCount = (selector >> 3) & 3;
    const std::vector<std::string> hashes(allHashes.begin(), allHashes.begin() + hashCount);
    const size_t stateLength = hashCount + ((selector >> 5) & 3);
    std::vector<uint8_t> states(stateLength + kGuardBytes, kGuard);
    const uint16_t stateStatus =
        WebServiceQuennic::ReadStatusReply(&reply, hashes, states.data(), static_cast<uint32_t>(stateLength));
    if (!GuardsIntact(states, stateLength))
        __builtin_trap();
    for (size_t i = 0; stateStatus == EC_NO_ERROR && i < stateLength; ++i)
        if (states[i] > 3)
            __builtin_trap();

    // Broadcast buffers of 0 to 7 bytes.
    const size_t sendLength = selector & 7;
    std::vector<uint8_t> sendBuffer(sendLength + kGuardBytes, kGuard);
    WebServiceQuennic::ReadSendReply(&reply, sendBuffer.data(), sendLength);
    if (!GuardsIntact(sendBuffer, sendLength))
        __builtin_trap();

    uint64_t count = 0;
    WebServiceQuennic::ReadNonceReply(&reply, &count);
    return 0;
}
