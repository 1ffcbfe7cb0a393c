// Sending on the account chains, the way the send screen drives it: the
// open fields completed from the services, the unsigned bytes held against
// public reference encodings, the simulated device signing (and a device
// that signs something else being refused), the transaction id, the
// broadcast in the service's own request shape, decoding and size; token
// transfers, approvals and allowances on Ethereum; message signing.

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "devicelib/api/tests/host/AccountChainSupport.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"

namespace hosttest {
namespace {

using namespace accountchain;

constexpr uint32_t kServiceNode = 1;
constexpr uint32_t kServiceEtherscan = 9;
constexpr int32_t kCallApprove = static_cast<int32_t>(0x095ea7b3);

// The device takes the ticker as Base58 text of its bytes.
std::string TickerOnDevice(const std::string& ticker)
{
    return TSTools::EncodeBase58(Bytes(ticker.begin(), ticker.end()), B58_bitcoin);
}

// ---------------------------------------------------------------------------
// Ethereum, the device's side
// ---------------------------------------------------------------------------

// What an Ethereum device does with a legacy unsigned transaction: signs
// the Keccak-256 of its RLP list and writes v (EIP-155), r and s in place
// of the chain id and the two empty items. `tamper` may change the items
// first: the device then signs another transaction than it was given.
Bytes EvmDeviceSign(const Bytes& unsignedBytes, const std::function<void(std::vector<Bytes>&)>& tamper = {})
{
    size_t end = 0;
    std::vector<Bytes> items = RlpItems(unsignedBytes, 0, &end);
    if (items.size() != 9)
        return {};
    if (tamper)
        tamper(items);
    Bytes list;
    for (const Bytes& item : items)
        list = Cat({list, item});
    list = Cat({RlpHeader(0xC0, list.size()), list});
    uint8_t digest[32];
    TSHash::Keccak256(list.data(), list.size(), digest);
    int recid = 0;
    const Bytes compact = SignDigest(digest, &recid);
    uint64_t chainId = 0;
    if (items[6].size() == 1 && items[6][0] < 0x80)
        chainId = items[6][0];
    else
        for (size_t i = 1; i < items[6].size(); ++i)
            chainId = (chainId << 8) | items[6][i];
    Bytes payload;
    for (size_t i = 0; i < 6; ++i)
        payload = Cat({payload, items[i]});
    payload = Cat({payload, RlpNumber(chainId * 2 + 35 + static_cast<uint64_t>(recid)),
                   RlpString(Bytes(compact.begin(), compact.begin() + 32)),
                   RlpString(Bytes(compact.begin() + 32, compact.end()))});
    return Cat({RlpHeader(0xC0, payload.size()), payload});
}

// ---------------------------------------------------------------------------
// Ethereum: the EIP-155 example
// ---------------------------------------------------------------------------

// EIP-155, "Example": nonce 9, gas price 20 gwei, gas limit 21000, to
// 0x3535...35, 1 ether, chain id 1; its signing data and signed transaction.
constexpr const char* kEip155To = "3535353535353535353535353535353535353535";
constexpr const char* kEip155SigningData =
    "ec098504a817c800825208943535353535353535353535353535353535353535880de0b6b3a764000080018080";
constexpr const char* kEip155Signed =
    "f86c098504a817c800825208943535353535353535353535353535353535353535880de0b6b3a76400008025a028ef61340bd939bc2195fe"
    "537567866003e1a15d3c71ff63e1590620aa636276a067cbe9d8997f761aecb703304b3800ccf555c9f3dc64214b297fb1966a3b6d83";
constexpr uint64_t kOneEther = 1000000000000000000ULL;

generateTransactionParameters Eip155Request()
{
    return EvmRequest(std::string("0x") + kEip155To, kOneEther, 21000, 20000000000ULL, kOpen);
}

HOST_SCENARIO(75, "tx account: Ethereum send, nonce from the node, signed, refused when altered, broadcast",
              TxEthereumSend)
{
    std::shared_ptr<sim::SimDevice> device;
    const uint8_t id = PlugSigner(&device);
    HT_REQUIRE(id != 0);

    // What the user types is checked before the send screen builds.
    HT_CHECK_EQ(TL(tl_IsInputValid, id, WT_ethereum, kInputAddress, "0x3535353535353535353535353535353535353535"),
                static_cast<uint16_t>(EC_NO_ERROR));
    HT_CHECK_EQ(TL(tl_IsInputValid, id, WT_ethereum, kInputAddress, "0x12"), static_cast<uint16_t>(EC_WRONG_DATA));

    // The nonce is left open: the node service's "getNonce" completes it.
    HT_REQUIRE(Routes({Route("POST", NodePath("ETH", "getNonce"), NonceReply(9))}));
    generateTransactionParameters request = Eip155Request();
    Bytes unsignedTx;
    HT_REQUIRE_EQ(TL(tl_GenerateUnsignedTransaction, id, WT_ethereum, &unsignedTx, kEvmSource, &request),
                  static_cast<uint16_t>(EC_NO_ERROR));
    HT_CHECK_EQ(request.evm.nonce, 9u);
    HT_CHECK_EQ(request.evm.destination.addressType, static_cast<uint8_t>(AT_PKH));
    const auto nonceLog = Server().Log(1, 2000);
    HT_REQUIRE_EQ(nonceLog.size(), 1u);
    HT_CHECK_EQ(nonceLog[0].method, std::string("POST"));
    HT_CHECK(Lower(nonceLog[0].body).find(Lower(std::string(kEvmSource).substr(2))) != std::string::npos);
    // The RLP list the device hashes is EIP-155's signing data.
    size_t listEnd = 0;
    RlpItems(unsignedTx, 0, &listEnd);
    HT_REQUIRE(listEnd > 0 && listEnd <= unsignedTx.size());
    HT_CHECK_EQ(Hex(Bytes(unsignedTx.begin(), unsignedTx.begin() + static_cast<std::ptrdiff_t>(listEnd))),
                std::string(kEip155SigningData));

    // The device signs what it was given.
    signtest::DeviceAnswers([](const Bytes& data) { return EvmDeviceSign(data); });
    Bytes signedTx;
    HT_REQUIRE_EQ(Sign(id, WT_ethereum, kEvmSource, unsignedTx, &signedTx, kOneEther, "ETH"),
                  static_cast<uint16_t>(EC_NO_ERROR));
    HT_CHECK_EQ(Hex(signedTx), std::string(kEip155Signed));
    const auto received = signtest::DeviceReceived();
    HT_REQUIRE_EQ(received.size(), 1u);
    HT_CHECK(received[0] == unsignedTx);
    const auto commands = device->RequestsFor(signtest::kInsSignTransaction);
    HT_REQUIRE(!commands.empty());
    const std::string command = commands.back().Text();
    HT_CHECK(command.find(R"("multiplier":1000000000000000000,"ticker":")" + TickerOnDevice("ETH") + "\"")
             != std::string::npos);
    HT_CHECK(Lower(command).find(Lower(std::string(kEvmSource).substr(2))) != std::string::npos);
    HT_CHECK(command.find(signtest::kPassword) == std::string::npos);

    // A device that signs another destination, gas price or gas limit than
    // it was shown is refused, and the caller's output stays as it was.
    const struct {
        const char* what;
        std::function<void(std::vector<Bytes>&)> tamper;
    } altered[] = {
        {"destination", [](std::vector<Bytes>& items) { items[3] = Cat({{0x94}, Bytes(20, 0x36)}); }},
        {"gas price", [](std::vector<Bytes>& items) { items[1] = RlpNumber(20000000001ULL); }},
        {"gas limit", [](std::vector<Bytes>& items) { items[2] = RlpNumber(21001); }},
        {"amount", [](std::vector<Bytes>& items) { items[4] = RlpNumber(kOneEther + 1); }},
    };
    for (const auto& change : altered) {
        signtest::DeviceAnswers([&](const Bytes& data) { return EvmDeviceSign(data, change.tamper); });
        ExpectRefused(id, WT_ethereum, kEvmSource, unsignedTx, kOneEther, "ETH", change.what);
    }

    // Build and sign in one call, as the send button does.
    signtest::DeviceAnswers([](const Bytes& data) { return EvmDeviceSign(data); });
    HT_REQUIRE(Routes({Route("POST", NodePath("ETH", "getNonce"), NonceReply(9))}));
    generateTransactionParameters again = Eip155Request();
    Bytes oneCall;
    HT_CHECK_EQ(TL(tl_GenerateTransaction, id, WT_ethereum, &oneCall, kEvmSource, signtest::Password(),
                   signtest::PasswordLength(), &again, nullptr),
                static_cast<uint16_t>(EC_NO_ERROR));
    HT_CHECK_EQ(Hex(oneCall), std::string(kEip155Signed));

    // The id is the Keccak-256 of the signed bytes.
    uint8_t hash[32];
    TSHash::Keccak256(signedTx.data(), signedTx.size(), hash);
    const std::string txId = TransactionId(WT_ethereum, signedTx);
    HT_CHECK_EQ(Lower(txId), Hex(Bytes(hash, hash + 32)));
    HT_CHECK_EQ(Lower(txId), std::string("33469b22e9f636356c4160a87eb19df52b7412e8eac32a4a55ffe88ea8350788"));

    // Decoded for the confirmation screen.
    transactionDataS decoded;
    HT_REQUIRE_EQ(TL(tl_DecodeTransaction, id, WT_ethereum, signedTx.data(), static_cast<uint32_t>(signedTx.size()),
                     true, &decoded),
                  static_cast<uint16_t>(EC_NO_ERROR));
    HT_REQUIRE(!decoded.outputs.empty());
    HT_CHECK_EQ(Lower(decoded.outputs[0].address), std::string(kEip155To));
    HT_CHECK(decoded.outputs[0].amount == uint256_t(kOneEther));
    HT_CHECK_EQ(decoded.nonce, static_cast<int64_t>(9));
    HT_CHECK_EQ(decoded.feeUnits, 21000u);
    HT_CHECK_EQ(decoded.feePrice, 20000000000u);
    HT_CHECK_EQ(decoded.chainId, static_cast<int64_t>(1));

    // Broadcast through the explorer's node: "eth_sendRawTransaction" with
    // exactly the signed bytes; the caller's bytes stay as they are.
    HT_REQUIRE_EQ(TL(tl_SelectWebService, WT_ethereum, kServiceEtherscan), static_cast<uint16_t>(EC_NO_ERROR));
    HT_CHECK(Routes({Route("POST", "/", R"({"json":{"jsonrpc":"2.0","id":1,"result":"0x)" + Hex(Bytes(hash, hash + 32)) + R"("}})")}));
    const Bytes sent = signedTx;
    HT_CHECK_EQ(TL(tl_SendTransaction, WT_ethereum, signedTx.data(), signedTx.size(), false),
                static_cast<uint16_t>(EC_NO_ERROR));
    HT_CHECK(signedTx == sent);
    const auto sendLog = Server().Log(1, 2000);
    if (HT_CHECK_EQ(sendLog.size(), 1u)) {
        HT_CHECK(sendLog[0].body.find(R"("method":"eth_sendRawTransaction")") != std::string::npos);
        // Hexadecimal digits in either case carry the same bytes.
        HT_CHECK(Lower(sendLog[0].body).find(R"("params":["0x)" + std::string(kEip155Signed) + R"("])") != std::string::npos);
        HT_CHECK(sendLog[0].body.find(R"("jsonrpc":"2.0")") != std::string::npos);
    }
    // The node refuses a nonce already used: the wallet is told so.
    HT_CHECK(Routes({Route("POST", "/", R"({"json":{"jsonrpc":"2.0","id":1,"error":{"code":-32000,"message":"nonce too low"}}})")}));
    HT_CHECK_EQ(TL(tl_SendTransaction, WT_ethereum, signedTx.data(), signedTx.size(), false),
                static_cast<uint16_t>(0x6A89));
    HT_CHECK_EQ(TL(tl_SelectWebService, WT_ethereum, kServiceNode), static_cast<uint16_t>(EC_NO_ERROR));

    signtest::DeviceAnswers({});
    HT_CHECK_EQ(UnplugAndWait(*device), id);
}

// ---------------------------------------------------------------------------
// Ethereum: an ERC-20 transfer, an approval and the allowance
// ---------------------------------------------------------------------------

constexpr const char* kUsdt = "dAC17F958D2ee523a2206206994597C13D831ec7";
constexpr const char* kRecipient = "5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed";
constexpr const char* kSpender = "fB6916095ca1df60bB79Ce92cE3Ea74c37c5d359";

// The call the unsigned transaction carries: to, value and data items.
struct EvmCall {
    std::string to;
    Bytes value;
    std::string data;
};

EvmCall CallOf(const Bytes& unsignedTx)
{
    size_t end = 0;
    const std::vector<Bytes> items = RlpItems(unsignedTx, 0, &end);
    if (items.size() != 9)
        return {};
    auto payload = [](const Bytes& item) {
        if (item.size() == 1 && item[0] < 0x80)
            return item;
        size_t skip = 1;
        if (item[0] > 0xB7)
            skip += item[0] - 0xB7;
        return Bytes(item.begin() + static_cast<std::ptrdiff_t>(skip), item.end());
    };
    return {Hex(payload(items[3])), payload(items[4]), Hex(payload(items[5]))};
}

generateTransactionParameters TokenCall(int32_t function, const std::string& to, uint64_t amount)
{
    generateTransactionParameters request = EvmRequest(to, amount, 60000, 30000000000ULL, kOpen);
    request.evm.callFunction = function;
    request.evm.data = reinterpret_cast<const uint8_t*>(kUsdt);
    request.evm.dataLength = static_cast<uint32_t>(std::strlen(kUsdt));
    request.evm.multiplier[0] = 1000000;
    Put(request.evm.currencyTicker, "USDT");
    return request;
}

HOST_SCENARIO(76, "tx account: ERC-20 transfer and approve signed on the device, allowance through the node",
              TxErc20)
{
    std::shared_ptr<sim::SimDevice> device;
    const uint8_t id = PlugSigner(&device);
    HT_REQUIRE(id != 0);
    HT_CHECK_EQ(TL(tl_IsInputValid, id, WT_ethereum, kInputContract, (std::string("0x") + kUsdt).c_str()),
                static_cast<uint16_t>(EC_NO_ERROR));
    HT_CHECK_EQ(TL(tl_IsInputValid, id, WT_ethereum, kInputContract, "USDT"), static_cast<uint16_t>(EC_WRONG_DATA));

    const std::string search = Route("POST", kTokenSearchPath, NodeReply("[]"));
    const std::string word = "000000000000000000000000";
    const struct {
        const char* what;
        int32_t function;
        const char* to;
        uint64_t amount;
        std::string call; // Solidity ABI, written out by hand
    } cases[] = {
        {"transfer", kCallTransfer, kRecipient, 0x1234,
         "a9059cbb" + word + Lower(kRecipient) + "0000000000000000000000000000000000000000000000000000000000001234"},
        {"approve", kCallApprove, kSpender, 0xFFFFFFFFFFFFFFFFULL,
         "095ea7b3" + word + Lower(kSpender) + "000000000000000000000000000000000000000000000000ffffffffffffffff"},
    };
    for (const auto& c : cases) {
        HT_REQUIRE(Routes({Route("POST", NodePath("ETH", "getNonce"), NonceReply(3)), search}));
        generateTransactionParameters request = TokenCall(c.function, c.to, c.amount);
        Bytes unsignedTx;
        const uint16_t built = TL(tl_GenerateUnsignedTransaction, id, WT_ethereum, &unsignedTx, kEvmSource, &request);
        if (!HT_CHECK_EQ(built, static_cast<uint16_t>(EC_NO_ERROR))) {
            Fail(__FILE__, __LINE__, c.what);
            continue;
        }
        // The call goes to the contract with no ether; the record shows it.
        const EvmCall call = CallOf(unsignedTx);
        HT_CHECK_EQ(call.to, Lower(kUsdt));
        HT_CHECK(call.value.empty());
        HT_CHECK_EQ(call.data, c.call);
        HT_CHECK_EQ(request.evm.nonce, 3u);
        HT_CHECK_EQ(Lower(request.evm.destination.address), Lower(kUsdt));
        HT_CHECK(request.evm.dataLength == c.call.size() / 2);
        const auto log = Server().Log(2, 2000);
        if (HT_CHECK_EQ(log.size(), 2u))
            HT_CHECK_EQ(log[1].body, std::string(R"({"type":"ETH~ANY","contractAddress":")") + kUsdt
                                         + R"(","signedBlob":true})");

        // Signed with the token's unit and ticker, which the device shows.
        signtest::DeviceAnswers([](const Bytes& data) { return EvmDeviceSign(data); });
        Bytes signedTx;
        HT_CHECK_EQ(Sign(id, WT_ethereum, kEvmSource, unsignedTx, &signedTx, 1000000, "USDT"),
                    static_cast<uint16_t>(EC_NO_ERROR));
        const auto commands = device->RequestsFor(signtest::kInsSignTransaction);
        if (HT_CHECK(!commands.empty()))
            HT_CHECK(commands.back().Text().find(R"("multiplier":1000000,"ticker":")" + TickerOnDevice("USDT") + "\"") != std::string::npos);
        size_t end = 0;
        const std::vector<Bytes> items = RlpItems(signedTx, 0, &end);
        HT_CHECK(items.size() == 9 && end == signedTx.size());
        // Another call than the one shown is refused.
        signtest::DeviceAnswers([](const Bytes& data) {
            return EvmDeviceSign(data, [](std::vector<Bytes>& items) {
                Bytes changed = items[5];
                changed.back() ^= 1;
                items[5] = changed;
            });
        });
        Bytes refused;
        HT_CHECK_EQ(Sign(id, WT_ethereum, kEvmSource, unsignedTx, &refused, 1000000, "USDT"),
                    static_cast<uint16_t>(EC_INVALID_SIGNATURE));
        HT_CHECK(refused.empty());
    }

    // What the spender may still take: ERC-20 "allowance(owner, spender)"
    // through the chain's JSON-RPC node, one eth_call per owner.
    HT_REQUIRE_EQ(TL(tl_SelectWebService, WT_ethereum, kServiceEtherscan), static_cast<uint16_t>(EC_NO_ERROR));
    const std::string owner = std::string(kEvmSource).substr(2);
    HT_CHECK(Routes({Route("POST", "/", R"({"json":[{"jsonrpc":"2.0","id":")" + owner
                                            + R"(","result":"0x0000000000000000000000000000000000000000000000000de0b6b3a7640000"}]})")}));
    balanceReply replies[1];
    std::memset(replies, 0xAB, sizeof replies);
    HT_CHECK_EQ(TL(tl_SpenderBalance, WT_ethErc20Custom, owner.c_str(), replies, 1, kUsdt, kSpender),
                static_cast<uint16_t>(EC_NO_ERROR));
    HT_CHECK_EQ(replies[0].wide.balance[0], kOneEther);
    HT_CHECK(replies[0].wide.balance[1] == 0 && replies[0].wide.balance[2] == 0 && replies[0].wide.balance[3] == 0);
    const auto log = Server().Log(1, 2000);
    if (HT_CHECK_EQ(log.size(), 1u)) {
        const std::string expected = R"([{"method":"eth_call","params":[{"to":"0x)" + std::string(kUsdt)
                                     + R"(","data":"0xdd62ed3e)" + word + owner + word + kSpender + R"("},"latest"],"id":")"
                                     + owner + R"(","jsonrpc":"2.0"}])";
        HT_CHECK_EQ(log[0].body, expected);
    }
    HT_CHECK_EQ(TL(tl_SelectWebService, WT_ethereum, kServiceNode), static_cast<uint16_t>(EC_NO_ERROR));

    signtest::DeviceAnswers({});
    HT_CHECK_EQ(UnplugAndWait(*device), id);
}

// ---------------------------------------------------------------------------
// Message signing
// ---------------------------------------------------------------------------

HOST_SCENARIO(77, "tx account: message signing on the device (EIP-191 personal message, typed data)", TxSignMessage)
{
    std::shared_ptr<sim::SimDevice> device;
    const uint8_t id = PlugSigner(&device);
    HT_REQUIRE(id != 0);

    // The device signs "\x19Ethereum Signed Message:\n" + length + message
    // (EIP-191 version 0x45) and answers r || s || v.
    const auto personalDigest = [](const Bytes& message, uint8_t digest[32]) {
        const std::string prefix = "\x19" "Ethereum Signed Message:\n" + std::to_string(message.size());
        const Bytes all = Cat({Bytes(prefix.begin(), prefix.end()), message});
        TSHash::Keccak256(all.data(), all.size(), digest);
    };
    signtest::DeviceAnswers([&](const Bytes& message) {
        uint8_t digest[32];
        personalDigest(message, digest);
        int recid = 0;
        Bytes signature = SignDigest(digest, &recid);
        signature.push_back(static_cast<uint8_t>(27 + recid));
        return signature;
    });

    const std::string text = "Sign in to Tessaro, nonce 42";
    const Bytes message(text.begin(), text.end());
    const struct {
        uint8_t dataType;
        const char* name;
    } kinds[] = {{0, "SDTDefau"}, {1, "SDTEi712"}};
    for (const auto& kind : kinds) {
        device->ClearRequests();
        Bytes signature;
        Bytes publicKey = {0xEE};
        HT_REQUIRE_EQ(TL(tl_SignData, id, WT_ethereum, kind.dataType, kEvmSource, signtest::Password(),
                         signtest::PasswordLength(), &message, &signature, &publicKey),
                      static_cast<uint16_t>(EC_NO_ERROR));
        // The device received the message as it is, under the asked form.
        const auto received = signtest::DeviceReceived();
        HT_CHECK(!received.empty() && received.back() == message);
        const auto commands = device->RequestsFor(signtest::kInsSignData);
        if (HT_CHECK_EQ(commands.size(), 1u)) {
            const std::string command = commands[0].Text();
            HT_CHECK(command.find(std::string("\"signatureType\":\"") + kind.name + "\"") != std::string::npos);
            HT_CHECK(Lower(command).find(Lower(std::string(kEvmSource).substr(2))) != std::string::npos);
        }
        // The signature recovers to the wallet's own address; only Cardano
        // answers a public key.
        HT_REQUIRE_EQ(signature.size(), 65u);
        uint8_t digest[32];
        personalDigest(message, digest);
        const int v = signature[64] >= 27 ? signature[64] - 27 : signature[64];
        HT_CHECK_EQ(Hex(RecoverAddress(digest, Bytes(signature.begin(), signature.begin() + 32),
                                       Bytes(signature.begin() + 32, signature.begin() + 64), v)),
                    Lower(std::string(kEvmSource).substr(2)));
        HT_CHECK(publicKey == Bytes({0xEE}));
    }

    // The user declines on the device: the status comes back, nothing is
    // written.
    device->PushReply(signtest::kInsSignData, sim::SimReply::Status(0x6985));
    Bytes signature = {0xEE};
    HT_CHECK_EQ(TL(tl_SignData, id, WT_ethereum, 0, kEvmSource, signtest::Password(), signtest::PasswordLength(),
                   &message, &signature, nullptr),
                static_cast<uint16_t>(0x6985));
    HT_CHECK(signature == Bytes({0xEE}));

    signtest::DeviceAnswers({});
    HT_CHECK_EQ(UnplugAndWait(*device), id);
}

// ---------------------------------------------------------------------------
// XRP
// ---------------------------------------------------------------------------

// Accounts of the XRP Ledger's documentation and XLS-5d: the classic
// address and its X-address without a tag.
constexpr const char* kXrpSource = "rnbFJHJJTRi88tjmARfHCS87WRojtfU5MD";
constexpr const char* kXrpDestination = "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh";
constexpr const char* kXrpClassic = "rGWrZyQqhTp9Xu7G5Pkayo7bXjH4k4QYpf";
constexpr const char* kXrpXAddress = "XVLhHMPHU98es4dbozjVtdWzVrDjtV5fdx1mHp98tDMoQXb";

// The device puts its key in place of the empty SigningPubKey (field 7/3)
// and the signature (TxnSignature, field 7/4) behind it, then the Account
// and Destination fields (2 x 22 bytes); the padding of the buffer goes.
Bytes XrpDeviceSign(const Bytes& u)
{
    static const Bytes key = FromHex("02A0057EF02E551A43D2B102B0EC7F6170CB0EFAE707FF760B025227A41D1BB060");
    static const Bytes signature = FromHex(
        "3044022020734273E6F8833C4F2E4DFEE4D5557EB4A1B7F687CD110456F19A2B21B044C202200D6007E5BD8703FBD17C038E222D96233A9B"
        "304E69E880B01F15F5AB202F6244");
    Bytes emptyKey = {0x73, 0x21};
    emptyKey.insert(emptyKey.end(), 33, 0x00);
    const auto at = std::search(u.begin(), u.end(), emptyKey.begin(), emptyKey.end());
    if (at == u.end() || u.end() - at < static_cast<std::ptrdiff_t>(emptyKey.size() + 44))
        return {};
    Bytes out(u.begin(), at);
    out = Cat({out, {0x73, static_cast<uint8_t>(key.size())}, key, {0x74, static_cast<uint8_t>(signature.size())},
               signature});
    const auto rest = at + static_cast<std::ptrdiff_t>(emptyKey.size());
    out.insert(out.end(), rest, rest + 44);
    return out;
}

HOST_SCENARIO(78, "tx account: XRP payment with a tag, sequence completed, signed, id, broadcast, sized",
              TxXrpSend)
{
    std::shared_ptr<sim::SimDevice> device;
    const uint8_t id = PlugSigner(&device);
    HT_REQUIRE(id != 0);

    // The receive screen offers the X-address form of an account.
    HT_CHECK_EQ(AddressToType(id, WT_ripple, kXrpClassic, AT_XRipple, nullptr), std::string(kXrpXAddress));
    HT_CHECK_EQ(TL(tl_IsInputValid, id, WT_ripple, kInputAddress, kXrpXAddress), static_cast<uint16_t>(EC_NO_ERROR));
    HT_CHECK_EQ(TL(tl_IsInputValid, id, WT_ripple, kInputAddress, "rXYZ"), static_cast<uint16_t>(EC_WRONG_DATA));

    // The account's sequence, from whichever server the node service uses
    // for XRP: its own "getNonce" or the XRP Ledger server's "account_info".
    HT_REQUIRE(Routes({Route("POST", NodePath("XRP", "getNonce"), NonceReply(77)),
                       Route("POST", "/", R"({"json":{"result":{"account_data":{"Account":")" + std::string(kXrpSource)
                                              + R"(","Sequence":77},"status":"success"}}})")}));
    generateTransactionParameters request{};
    Put(request.ripple.destination.address, kXrpDestination);
    request.ripple.destination.amount[0] = 1500000;
    request.ripple.fee = 12;
    request.ripple.nonce = kOpen;
    request.ripple.destinationTag = "42";
    Bytes unsignedTx;
    HT_REQUIRE_EQ(TL(tl_GenerateUnsignedTransaction, id, WT_ripple, &unsignedTx, kXrpSource, &request),
                  static_cast<uint16_t>(EC_NO_ERROR));
    HT_CHECK_EQ(request.ripple.nonce, 77u);
    const auto nonceLog = Server().Log(1, 2000);
    if (HT_CHECK_EQ(nonceLog.size(), 1u))
        HT_CHECK(nonceLog[0].body.find(kXrpSource) != std::string::npos);
    // Payment (TransactionType 0), the tag 42, the sequence 77, amount and
    // fee in drops as the binary format writes them.
    const std::string hex = Lower(Hex(unsignedTx));
    HT_CHECK(hex.rfind("120000", 0) == 0);
    HT_CHECK(hex.find("2e0000002a") != std::string::npos);
    HT_CHECK(hex.find("240000004d") != std::string::npos);
    HT_CHECK(hex.find("61400000000016e360") != std::string::npos);
    HT_CHECK(hex.find("68400000000000000c") != std::string::npos);

    signtest::DeviceAnswers(XrpDeviceSign);
    Bytes signedTx;
    HT_REQUIRE_EQ(Sign(id, WT_ripple, kXrpSource, unsignedTx, &signedTx, 1000000, "XRP"),
                  static_cast<uint16_t>(EC_NO_ERROR));
    HT_CHECK(signedTx == XrpDeviceSign(unsignedTx));

    // The id: SHA-512Half of the prefix "TXN\0" and the signed bytes.
    const Bytes prefixed = Cat({{0x54, 0x58, 0x4E, 0x00}, signedTx});
    uint8_t half[64];
    TSHash::Sha512(prefixed.data(), prefixed.size(), half);
    const std::string expectedId = Hex(Bytes(half, half + 32));
    HT_CHECK_EQ(Lower(TransactionId(WT_ripple, signedTx)), expectedId);

    // XRP has no decoder for display: the export says so rather than
    // handing back an empty record.
    transactionDataS decoded;
    HT_CHECK_EQ(TL(tl_DecodeTransaction, id, WT_ripple, signedTx.data(), static_cast<uint32_t>(signedTx.size()), true,
                   &decoded),
                static_cast<uint16_t>(EC_WRONG_DATA));

    uint32_t second = 0;
    transactionSizeParameters sizing{};
    sizing.flag.sizeFlag = 1;
    sizing.flag.sizeResult = &second;
    uint32_t size = 0;
    HT_CHECK_EQ(TL(tl_TransactionSize, id, WT_ripple, &sizing, &size), static_cast<uint16_t>(EC_NO_ERROR));
    HT_CHECK(size > 0);

    // Broadcast: the server's "submit" with the signed blob, or the node
    // service's "sendTransaction" with its hexadecimal text.
    HT_REQUIRE(Routes({Route("POST", NodePath("XRP", "sendTransaction"), NodeReply("\"" + expectedId + "\"")),
                       Route("POST", "/", R"({"json":{"result":{"status":"success","engine_result":"tesSUCCESS",)"
                                              R"("engine_result_message":"The transaction was applied.",)"
                                              R"("tx_json":{"hash":")" + expectedId + R"("}}}})")}));
    const Bytes before = signedTx;
    HT_CHECK_EQ(TL(tl_SendTransaction, WT_ripple, signedTx.data(), signedTx.size(), false),
                static_cast<uint16_t>(EC_NO_ERROR));
    HT_CHECK(signedTx == before);
    const auto sendLog = Server().Log(1, 2000);
    if (HT_CHECK_EQ(sendLog.size(), 1u)) {
        const std::string body = Lower(sendLog[0].body);
        if (sendLog[0].path == "/")
            HT_CHECK_EQ(body, R"({"method":"submit","params":[{"tx_blob":")" + Lower(Hex(signedTx)) + R"("}]})");
        else
            HT_CHECK(body.find(R"({"hexstr":")" + Lower(Hex(signedTx)) + "\"") == 0);
    }

    signtest::DeviceAnswers({});
    HT_CHECK_EQ(UnplugAndWait(*device), id);
}

// ---------------------------------------------------------------------------
// Stellar
// ---------------------------------------------------------------------------

constexpr const char* kXlmSource = "GCEMDXUSAS5QSKG2CPKIBGMBQGVDPQPH3XKCBV7NN3ZDRJ6PAMQ6ZTYA";
constexpr const char* kXlmDestination = "GA7QYNF7SOWQ3GLR2BGMZEHXAVIRZA4KVWLTJJFC7MGXUA74P7UJVSGZ";

// The 32-byte key of a strkey account id (RFC 4648 Base32: version byte,
// key, CRC-16).
Bytes StrKeyBytes(const std::string& text)
{
    Bytes out;
    uint32_t buffer = 0;
    int bits = 0;
    for (const char c : text) {
        const char* at = std::strchr("ABCDEFGHIJKLMNOPQRSTUVWXYZ234567", c);
        if (at == nullptr || c == 0)
            return {};
        buffer = (buffer << 5) | static_cast<uint32_t>(at - "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567");
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>(buffer >> bits));
        }
    }
    return out.size() == 35 ? Bytes(out.begin() + 1, out.begin() + 33) : Bytes{};
}

uint32_t BigU32(const Bytes& b, size_t at)
{
    return at + 4 > b.size() ? 0
                             : uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// The length of the XDR Transaction at `at`: source, fee, sequence, no
// preconditions, memo, payment or create-account operations, extension.
size_t XdrTransactionLength(const Bytes& b, size_t at)
{
    size_t p = at + 4 + 32 + 4 + 8 + 4;
    const uint32_t memo = BigU32(b, p);
    p += 4;
    if (memo == 1)
        p += 4 + (BigU32(b, p) + 3) / 4 * 4;
    else if (memo == 2)
        p += 8;
    const uint32_t operations = BigU32(b, p);
    p += 4;
    for (uint32_t i = 0; i < operations && p < b.size(); ++i) {
        const uint32_t type = BigU32(b, p + 4);
        p += 12 + 32 + (type == 1 ? 4 : 0) + 8;
    }
    return p + 4 - at;
}

// What the device hands back: the Transaction and one decorated signature
// (the key's last four bytes as hint).
Bytes XlmDeviceSign(const Bytes& u)
{
    const Bytes key = StrKeyBytes(kXlmSource);
    if (u.size() < 36 || key.empty())
        return {};
    const size_t length = XdrTransactionLength(u, 36);
    if (36 + length > u.size())
        return {};
    Bytes out(u.begin() + 36, u.begin() + 36 + static_cast<std::ptrdiff_t>(length));
    out = Cat({out, {0, 0, 0, 1}, Bytes(key.end() - 4, key.end()), {0, 0, 0, 64}, Bytes(64, 0x3C)});
    return out;
}

HOST_SCENARIO(79, "tx account: Stellar payment, sequence from Horizon, signed, id, broadcast, sized",
              TxStellarSend)
{
    std::shared_ptr<sim::SimDevice> device;
    const uint8_t id = PlugSigner(&device);
    HT_REQUIRE(id != 0);
    HT_CHECK_EQ(TL(tl_IsInputValid, id, WT_stellar, kInputAddress, kXlmDestination), static_cast<uint16_t>(EC_NO_ERROR));

    // The destination exists (a payment, not an account creation); the
    // source's sequence is the one after Horizon's.
    HT_REQUIRE(Routes({Route("GET", std::string("/accounts/") + kXlmDestination,
                             R"({"json":{"id":")" + std::string(kXlmDestination) + R"(","sequence":"1"}})"),
                       Route("GET", std::string("/accounts/") + kXlmSource,
                             R"({"json":{"id":")" + std::string(kXlmSource) + R"(","sequence":"4294967300"}})")}));
    generateTransactionParameters request{};
    Put(request.stellar.destination.address, kXlmDestination);
    request.stellar.destination.amount[0] = 25000000;
    request.stellar.fee = 100;
    request.stellar.nonce = kOpen;
    request.stellar.createDestination = 255;
    request.stellar.memo = "rent";
    Bytes unsignedTx;
    HT_REQUIRE_EQ(TL(tl_GenerateUnsignedTransaction, id, WT_stellar, &unsignedTx, kXlmSource, &request),
                  static_cast<uint16_t>(EC_NO_ERROR));
    HT_CHECK_EQ(request.stellar.createDestination, static_cast<uint8_t>(0));
    HT_CHECK_EQ(request.stellar.nonce, 4294967301u);
    // The signature payload: the network id (SHA-256 of the passphrase),
    // ENVELOPE_TYPE_TX, then the transaction from the source's key.
    const std::string passphrase = "Public Global Stellar Network ; September 2015";
    uint8_t network[32];
    TSHash::Sha256(reinterpret_cast<const uint8_t*>(passphrase.data()), passphrase.size(), network);
    HT_REQUIRE(unsignedTx.size() > 76);
    HT_CHECK(Bytes(unsignedTx.begin(), unsignedTx.begin() + 32) == Bytes(network, network + 32));
    HT_CHECK_EQ(BigU32(unsignedTx, 32), 2u);
    HT_CHECK(Bytes(unsignedTx.begin() + 40, unsignedTx.begin() + 72) == StrKeyBytes(kXlmSource));

    signtest::DeviceAnswers(XlmDeviceSign);
    Bytes signedTx;
    HT_REQUIRE_EQ(Sign(id, WT_stellar, kXlmSource, unsignedTx, &signedTx, 10000000, "XLM"),
                  static_cast<uint16_t>(EC_NO_ERROR));
    HT_CHECK(signedTx == XlmDeviceSign(unsignedTx));

    // The id: SHA-256 of the signature payload.
    const size_t length = XdrTransactionLength(unsignedTx, 36);
    uint8_t hash[32];
    TSHash::Sha256(unsignedTx.data(), 36 + length, hash);
    const std::string expectedId = Hex(Bytes(hash, hash + 32));
    HT_CHECK_EQ(Lower(TransactionId(WT_stellar, signedTx)), expectedId);

    // Stellar has no decoder for display either.
    transactionDataS decoded;
    HT_CHECK_EQ(TL(tl_DecodeTransaction, id, WT_stellar, signedTx.data(), static_cast<uint32_t>(signedTx.size()),
                   true, &decoded),
                static_cast<uint16_t>(EC_WRONG_DATA));

    uint32_t second = 0;
    transactionSizeParameters sizing{};
    sizing.stellar.inputCount = 1;
    sizing.stellar.outputCount = 1;
    sizing.stellar.sizeFlag = 1;
    sizing.stellar.sizeResult = &second;
    uint32_t size = 0;
    HT_CHECK_EQ(TL(tl_TransactionSize, id, WT_stellar, &sizing, &size), static_cast<uint16_t>(EC_NO_ERROR));
    HT_CHECK(size > 0);

    // Horizon's "POST /transactions" with the form field "tx": the signed
    // bytes in Base64.
    HT_REQUIRE(Routes({Route("POST", "/transactions",
                             R"({"json":{"hash":")" + expectedId + R"(","successful":true,"ledger":1}})")}));
    HT_CHECK_EQ(TL(tl_SendTransaction, WT_stellar, signedTx.data(), signedTx.size(), false),
                static_cast<uint16_t>(EC_NO_ERROR));
    const auto log = Server().Log(1, 2000);
    if (HT_CHECK_EQ(log.size(), 1u)) {
        HT_CHECK(log[0].body.rfind("tx=", 0) == 0);
        std::string form = log[0].body.substr(std::min<size_t>(3, log[0].body.size()));
        TSTools::ReplaceAll(form, "%2B", "+");
        TSTools::ReplaceAll(form, "%2F", "/");
        TSTools::ReplaceAll(form, "%3D", "=");
        const Bytes submitted = TSTools::Base64Decode(form);
        HT_CHECK(submitted == signedTx || submitted == Cat({{0, 0, 0, 2}, signedTx}));
    }

    signtest::DeviceAnswers({});
    HT_CHECK_EQ(UnplugAndWait(*device), id);
}

// ---------------------------------------------------------------------------
// Solana: the fee of the transaction about to be sent
// ---------------------------------------------------------------------------

HOST_SCENARIO(79, "tx account: Solana transfer decoded, its fee from the RPC node (getFeeForMessage)", TxSolanaFee)
{
    std::shared_ptr<sim::SimDevice> device;
    const uint8_t id = PlugSigner(&device);
    HT_REQUIRE(id != 0);
    generateTransactionParameters request{};
    Put(request.solana.destination.address, kSolTo);
    request.solana.destination.amount[0] = 1234567;
    request.solana.type = 0;  // a transfer of SOL
    std::memset(request.solana.refBlockHash, 0x42, 32);
    generateTransactionParameters copy = request;

    Bytes unsignedTx;
    HT_REQUIRE_EQ(TL(tl_GenerateUnsignedTransaction, id, WT_solana, &unsignedTx, kSolSource, &copy),
                  static_cast<uint16_t>(EC_NO_ERROR));
    // Decoded for the confirmation screen: the transfer and the recent
    // blockhash it was built on.
    transactionDataS decoded;
    HT_CHECK_EQ(TL(tl_DecodeTransaction, id, WT_solana, unsignedTx.data(), static_cast<uint32_t>(unsignedTx.size()),
                   false, &decoded),
                static_cast<uint16_t>(EC_NO_ERROR));
    if (HT_CHECK(!decoded.outputs.empty())) {
        // The instruction as the chain holds it: the accounts it touches
        // (the destination among them) and the System program's transfer
        // data, index 2 and the lamports, little-endian.
        Bytes destination;
        HT_CHECK(TSTools::DecodeBase58(kSolTo, &destination, B58_bitcoin));
        HT_CHECK(Lower(decoded.outputs[0].address).find(Hex(destination)) != std::string::npos);
        const std::string shown = Lower(decoded.outputs[0].memo);
        HT_CHECK(shown.find("0200000087d6120000000000") != std::string::npos);
    }
    HT_CHECK_EQ(Lower(decoded.extraInfo), Hex(Bytes(32, 0x42)));

    HT_REQUIRE(Routes({Route("POST", "/", R"({"json":{"jsonrpc":"2.0","id":1,"result":{"context":{"slot":5},"value":5000}}})")}));
    uint256_t fee;
    HT_CHECK_EQ(TL(tl_FeeForTransaction, id, WT_solana, kSolSource, &request, &fee), static_cast<uint16_t>(EC_NO_ERROR));
    HT_CHECK(fee == uint256_t(5000u));
    const auto log = Server().Log(1, 2000);
    if (HT_CHECK_EQ(log.size(), 1u)) {
        HT_CHECK(log[0].body.find(R"("method":"getFeeForMessage")") != std::string::npos);
        // The message asked about is the one the build wrote, in Base64.
        const size_t open = log[0].body.find("\"params\":[\"");
        HT_REQUIRE(open != std::string::npos);
        const size_t start = open + 11;
        const std::string text = log[0].body.substr(start, log[0].body.find('"', start) - start);
        const Bytes message = TSTools::Base64Decode(text);
        HT_CHECK(!message.empty()
                 && std::search(unsignedTx.begin(), unsignedTx.end(), message.begin(), message.end()) != unsignedTx.end());
    }
    HT_CHECK_EQ(UnplugAndWait(*device), id);
}

}  // namespace
}  // namespace hosttest
