#pragma once
// What the account-chain send scenarios have in common: the service replies
// they script, the signing device they plug, the calls they make the way the
// send screen makes them, and the device's side of Ethereum (RLP and
// secp256k1). Kept in its own namespace so that the other scenario files'
// helpers of the same names never meet these in one program.

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devicelib/api/tests/SimSigningDevice.h"
#include "devicelib/api/tests/host/HostHarness.h"
#include "devicelib/currency/tests/EvmSigningFixtures.h"

namespace hosttest::accountchain {

// The device's side of Ethereum, written once for these scenarios and the
// currency tests.
using evmsigning::Cat;
using evmsigning::DeviceKey;
using evmsigning::RecoverAddress;
using evmsigning::RlpHeader;
using evmsigning::RlpItems;
using evmsigning::RlpNumber;
using evmsigning::RlpString;
using evmsigning::SignDigest;

// A field the send screen leaves open for the services to complete.
inline constexpr uint64_t kOpen = UINT64_MAX;
// The chain id that means "the currency's own".
inline constexpr uint64_t kOwnChainId = 0x7FFFFFFFFFFFFFFFULL;
// tl_IsInputValid's kinds of input.
inline constexpr uint8_t kInputAddress = 0;
inline constexpr uint8_t kInputContract = 2;
// The token call every chain with tokens sends: transfer(address, uint256).
inline constexpr int32_t kCallTransfer = static_cast<int32_t>(0xa9059cbb);
// Where the node service is asked about a token contract.
inline constexpr const char* kTokenSearchPath = "/api-live/blockChain/token/search";
inline constexpr uint16_t kOk = EC_NO_ERROR;

// The Ethereum wallet that sends: the address of the key its simulated
// device signs with (EIP-155's example key), so that what the device signs
// is the wallet's own, as a chain or a site checks it.
inline constexpr const char* kEvmSource = "0x9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F";

// The Solana wallet and recipient of the generator's "native" case, which
// both the send and the fee scenarios build on.
inline constexpr const char* kSolSource = "C5xdFCPS9HLmz8oVLRJg53UdVFfLKsgemXx8QRRd1hcQ";
inline constexpr const char* kSolTo = "Bfsj58E5JX6YvU5UoPvid4EpaY2St427AiKHHSAUJxB3";

// ---------------------------------------------------------------------------
// Bytes and text
// ---------------------------------------------------------------------------

// Hexadecimal digits and addresses compare in one case.
inline std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The request records hold text in fixed arrays; this fills one, cut short.
template <size_t N>
void Put(char (&field)[N], const std::string& text)
{
    const size_t n = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), n);
    field[n] = 0;
}

// An amount of the library's four words from its lowest one.
inline std::array<uint64_t, 4> Words(uint64_t low)
{
    return {low, 0, 0, 0};
}

// ---------------------------------------------------------------------------
// The local services' scripts
// ---------------------------------------------------------------------------

// A node-service reply wrapping `body` in its envelope.
inline std::string NodeReply(const std::string& body)
{
    return R"({"json":{"errorCode":null,"responseBody":)" + body + R"(,"metadata":{"providedBy":"node-test"}}})";
}

inline std::string Route(const std::string& method, const std::string& path, const std::string& reply)
{
    return R"({"method":")" + method + R"(","path":")" + path + R"(","replies":[)" + reply + "]}";
}

// Replaces the server's routes with these and clears its log.
inline bool Routes(const std::vector<std::string>& routes)
{
    std::string joined;
    for (const std::string& route : routes)
        joined += (joined.empty() ? "" : ",") + route;
    return Script(R"({"routes":[)" + joined + "]}");
}

inline std::string NodePath(const std::string& ticker, const std::string& call)
{
    return "/api-live/blockChain/" + ticker + "/" + call;
}

// The node service's "getNonce" reply, which completes an open nonce.
// The signed bytes of a node service "sendTransaction" body
// ({"hexStr":"<hex>"}, either letter case); empty for another body.
inline Bytes NodeSentBytes(const std::string& body)
{
    const std::string key = R"({"hexStr":")";
    if (body.rfind(key, 0) != 0)
        return {};
    const size_t end = body.find('"', key.size());
    return end == std::string::npos ? Bytes{} : FromHex(body.substr(key.size(), end - key.size()));
}

inline std::string NonceReply(uint64_t nonce)
{
    return NodeReply(R"([{"from":"x","nonce":")" + std::to_string(nonce) + R"("}])");
}

// ---------------------------------------------------------------------------
// The device and the exports, as the send screen drives them
// ---------------------------------------------------------------------------

// The device that signs: protocol 1.2, the data to sign as an attachment.
inline uint8_t PlugSigner(std::shared_ptr<sim::SimDevice>* device)
{
    signtest::DeviceAnswers({});
    return PlugAndWait(device, [](sim::SimDevice& d) {
        d.SetReply(0x00, sim::SimReply::Ok(FirmwareJson(3, 1)));
        d.SetReply(signtest::kInsSignTransaction, sim::SimReply::Ok());
        d.SetReply(signtest::kInsSignData, sim::SimReply::Ok());
        d.SetReply(signtest::kInsExchangeSignatureTypes, sim::SimReply::Ok(signtest::kOfferedExchanges));
        d.SetHandler(signtest::kInsAttachments, signtest::Answer);
    });
}

// Signs with the test password, the amount unit given as its lowest word.
inline uint16_t Sign(uint8_t device, walletTypeE type, const char* source, const Bytes& data, Bytes* out,
                     uint64_t multiplier, const char* ticker)
{
    const auto words = Words(multiplier);
    return TL(tl_SignTransactionData, device, type, source, signtest::Password(), signtest::PasswordLength(), &data,
              out, words.data(), ticker, nullptr);
}

// A device that signs another transaction than it was shown is refused, and
// the caller's output stays as it was.
inline void ExpectRefused(uint8_t device, walletTypeE type, const char* source, const Bytes& data,
                          uint64_t multiplier, const char* ticker, const char* what)
{
    Bytes out = {0xEE, 0xEE};
    const uint16_t status = Sign(device, type, source, data, &out, multiplier, ticker);
    if (!HT_CHECK_EQ(status, static_cast<uint16_t>(EC_INVALID_SIGNATURE)) || !HT_CHECK(out == Bytes({0xEE, 0xEE})))
        Fail(__FILE__, __LINE__, std::string("altered ") + what);
}

// The transaction id as the library writes it, read with the size protocol.
inline std::string TransactionId(walletTypeE type, const Bytes& data)
{
    std::vector<char> id;
    const uint16_t status = GrowAndRetry<char, uint16_t>(id, [&](char* buffer, uint16_t* capacity) {
        return TL(tl_TransactionIdFromData, type, data.data(), static_cast<uint32_t>(data.size()), buffer, capacity);
    });
    HT_CHECK_EQ(status, kOk);
    return std::string(id.data(), strnlen(id.data(), id.size()));
}

// Another form of an address, read with the size protocol.
inline std::string AddressToType(uint8_t device, walletTypeE type, const char* address, uint8_t newType,
                                 const char* extra)
{
    std::vector<char> text;
    const uint16_t status = GrowAndRetry<char, uint16_t>(text, [&](char* buffer, uint16_t* capacity) {
        return TL(tl_AddressToType, device, type, address, newType, buffer, capacity, extra);
    });
    HT_CHECK_EQ(status, kOk);
    HT_CHECK(!text.empty() && text.back() == '\0');
    return std::string(text.data(), strnlen(text.data(), text.size()));
}

// An Ethereum send with the nonce and the chain id left to the services;
// a priority fee of kOpen makes it a legacy transaction.
inline generateTransactionParameters EvmRequest(const std::string& to, uint64_t amount, uint64_t gasLimit,
                                                uint64_t gasPrice, uint64_t maxPriorityFee)
{
    generateTransactionParameters request{};
    Put(request.evm.destination.address, to);
    request.evm.destination.amount[0] = amount;
    request.evm.gasLimit = gasLimit;
    request.evm.gasPrice = gasPrice;
    request.evm.maxPriorityFee = maxPriorityFee;
    request.evm.nonce = kOpen;
    request.evm.chainId = kOwnChainId;
    return request;
}

}  // namespace hosttest::accountchain
