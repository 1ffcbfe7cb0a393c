// Sending on the account chains the other send-screen scenarios leave out:
// Tron (TRX and a TRC-20 token), Solana, Crypto.org and an EIP-1559
// (fee-market) Ethereum transfer. Each one builds with the open fields left
// to the services, holds the unsigned bytes against encodings made outside
// this library (the generator scripts of devicelib/currency/tests/data and
// the chains' public examples), has the simulated device sign (and refuses
// a device that signs something else), computes the id on its own and
// checks the broadcast in the service's own request shape.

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

constexpr const char* kInfoPath = "/api-live/rates/CryptoInfoBatch";

// ---------------------------------------------------------------------------
// Small helpers
// ---------------------------------------------------------------------------

bool StartsWith(const Bytes& data, const Bytes& prefix)
{
    return data.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), data.begin());
}

// Replaces the first `from` in `data` by `to` (same length); false when absent.
bool ReplaceOnce(Bytes& data, const Bytes& from, const Bytes& to)
{
    const auto at = std::search(data.begin(), data.end(), from.begin(), from.end());
    if (at == data.end() || from.size() != to.size())
        return false;
    std::copy(to.begin(), to.end(), at);
    return true;
}

// The estimate of the chains whose size form is a flag and a second value.
void CheckFlagSize(uint8_t device, walletTypeE type)
{
    uint32_t second = 0;
    transactionSizeParameters sizing{};
    sizing.flag.sizeFlag = 1;
    sizing.flag.sizeResult = &second;
    uint32_t size = 0;
    HT_CHECK_EQ(TL(tl_TransactionSize, device, type, &sizing, &size), kOk);
    HT_CHECK(size > 0);
    HT_CHECK_EQ(second, size);
}

std::string Sha256Hex(const Bytes& data)
{
    uint8_t digest[32];
    TSHash::Sha256(data.data(), data.size(), digest);
    return Hex(Bytes(digest, digest + 32));
}

// ---------------------------------------------------------------------------
// Protocol Buffers (the encoding guide): a length-delimited field
// ---------------------------------------------------------------------------

Bytes Varint(uint64_t n)
{
    Bytes out;
    for (;; n >>= 7) {
        out.push_back(static_cast<uint8_t>((n & 0x7F) | (n >= 0x80 ? 0x80 : 0)));
        if (n < 0x80)
            break;
    }
    return out;
}

Bytes LengthDelimited(uint8_t key, const Bytes& payload)
{
    return Cat({{key}, Varint(payload.size()), payload});
}

// Reads the length-delimited field at `p` (its key already checked) and
// answers the offset behind it; 0 when it runs past the end.
size_t SkipLengthDelimited(const Bytes& b, size_t p)
{
    ++p;
    uint64_t n = 0;
    for (int shift = 0; p < b.size(); shift += 7) {
        const uint8_t byte = b[p++];
        n |= uint64_t(byte & 0x7F) << shift;
        if (!(byte & 0x80))
            break;
    }
    return p + n <= b.size() ? static_cast<size_t>(p + n) : 0;
}

// ---------------------------------------------------------------------------
// Tron: the generator's cases (devicelib/currency/tests/data/tron_transactions.py)
// ---------------------------------------------------------------------------

constexpr const char* kTronOwner = "TF6SxEf2uXjSk44RWx6CFwWGW6DiJpWyNx";
constexpr const char* kTronTo = "TYUs4wDsrnA4UfJHzw4VasgYHZpUBEm8FQ";
constexpr const char* kTronOtherHex = "4151cda5502272ee34b5269471432ca8c2492c217f"; // THRk67cG...
constexpr const char* kTronToHex = "41f6ee9b52ccfb51fcf951d6c21066f29ac1ac15a0";
// Tether USD's TRC-20 contract, Base58Check and hexadecimal forms.
constexpr const char* kTronUsdt = "TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t";
constexpr const char* kTronUsdtHex = "41a614f803b6fd780986a42c78ec9c7f77e6ded13c";

// 1 TRX to kTronTo; reference 3c1a / 0011223344556677, timestamp 1700000000000.
constexpr const char* kTrxRaw =
    "0a023c1a2208001122334455667740c09fbaffbc315a67080112630a2d747970652e676f6f676c65617069732e636f6d2f70726f746f636f"
    "6c2e5472616e73666572436f6e747261637412320a154138372fc770724010630bb3aa51747b4fd2ec3bcb121541f6ee9b52ccfb51fcf951"
    "d6c21066f29ac1ac15a018c0843d7080d095ffbc31";
constexpr const char* kTrxId = "d98b8439ccfdafa5dc298047e6bf96309d0ee1cd98cda2e1bad6e6c5bddca541";
// 12345678 units of the token to kTronTo, fee limit 30 TRX.
constexpr const char* kTrc20Raw =
    "0a024e5f2208102030405060708040c09fbaffbc315aae01081f12a9010a31747970652e676f6f676c65617069732e636f6d2f70726f746f"
    "636f6c2e54726967676572536d617274436f6e747261637412740a154138372fc770724010630bb3aa51747b4fd2ec3bcb121541a614f803"
    "b6fd780986a42c78ec9c7f77e6ded13c2244a9059cbb000000000000000000000000f6ee9b52ccfb51fcf951d6c21066f29ac1ac15a00000"
    "000000000000000000000000000000000000000000000000000000bc614e7080d095ffbc3190018087a70e";
constexpr const char* kTrc20Id = "e47ff0844909eb14c78d68fc2c59c8f4afcc26e27d794091d8485be867543e0d";

// The generator's stand-in signature: byte k is 7k + 1.
Bytes TronSignature()
{
    Bytes signature(65);
    for (size_t k = 0; k < signature.size(); ++k)
        signature[k] = static_cast<uint8_t>(7 * k + 1);
    return signature;
}

// The raw data at the start of unsigned Tron bytes, walked by its fields:
// ref_block_bytes (1), ref_block_hash (4), expiration (8), contract (11),
// timestamp (14), fee_limit (18).
Bytes TronRawData(const Bytes& u)
{
    size_t i = 0;
    const auto varint = [&] {
        while (i < u.size() && (u[i++] & 0x80)) {
        }
    };
    while (i < u.size()) {
        const uint8_t key = u[i];
        if (key == 0x0A || key == 0x22 || key == 0x5A) {
            i = SkipLengthDelimited(u, i);
            if (i == 0)
                return {};
        } else if (key == 0x40 || key == 0x70) {
            ++i;
            varint();
        } else if (key == 0x90 && i + 1 < u.size() && u[i + 1] == 0x01) {
            i += 2;
            varint();
        } else {
            break;
        }
    }
    return Bytes(u.begin(), u.begin() + static_cast<std::ptrdiff_t>(i));
}

// What a Tron device answers: the Transaction message, raw data (possibly
// altered by `tamper` first) and its signature.
Bytes TronDeviceSign(const Bytes& u, const std::function<void(Bytes&)>& tamper = {})
{
    Bytes raw = TronRawData(u);
    if (tamper)
        tamper(raw);
    return Cat({LengthDelimited(0x0A, raw), LengthDelimited(0x12, TronSignature())});
}

// Base58Check (a version byte 0x41 and the double SHA-256 checksum).
std::string TronBase58(const Bytes& address)
{
    uint8_t first[32];
    uint8_t second[32];
    TSHash::Sha256(address.data(), address.size(), first);
    TSHash::Sha256(first, sizeof first, second);
    return TSTools::EncodeBase58(Cat({address, Bytes(second, second + 4)}), B58_bitcoin);
}

HOST_SCENARIO(79, "tx account more: Tron TRX transfer, reference block from the node, signed, id, TronGrid broadcast",
              TxTronSend)
{
    std::shared_ptr<sim::SimDevice> device;
    const uint8_t id = PlugSigner(&device);
    HT_REQUIRE(id != 0);

    // Addresses: the hexadecimal form converts to the Base58Check text
    // computed here; a changed checksum is no address.
    HT_CHECK_EQ(TronBase58(FromHex(kTronToHex)), std::string(kTronTo));
    HT_CHECK_EQ(AddressToType(id, WT_tron, kTronToHex, AT_PKH, nullptr), std::string(kTronTo));
    HT_CHECK_EQ(TL(tl_IsInputValid, id, WT_tron, kInputAddress, kTronTo), kOk);
    HT_CHECK_EQ(TL(tl_IsInputValid, id, WT_tron, kInputAddress, "TYUs4wDsrnA4UfJHzw4VasgYHZpUBEm8FR"),
                static_cast<uint16_t>(EC_WRONG_DATA));
    HT_CHECK_EQ(TL(tl_AddressType, id, WT_tron, kTronTo), static_cast<uint16_t>(AT_PKH));

    // Time and reference block open: the node service's head block fills
    // them (bytes 8 to 15 of the block id, the block number's low bits).
    const std::string blockId = "0000000000003C1A0011223344556677" + std::string(32, '0');
    HT_REQUIRE(Routes({Route("POST", kInfoPath,
                             NodeReply(R"([{"currency":"TRX","headBlockTime":1700000000,"headBlockNumber":15386,)"
                                       R"("headBlockId32":")" + blockId + R"("}])"))}));
    generateTransactionParameters request{};
    Put(request.tron.destination.address, kTronTo);
    request.tron.destination.amount[0] = 1000000;
    request.tron.timeStamp = kOpen;
    request.tron.expiration = kOpen;
    request.tron.refBlockBytes = UINT32_MAX;
    request.tron.refBlockHash = kOpen;
    request.tron.currencyType = kOpen;
    request.tron.tokenKind = 77;
    Bytes unsignedTx;
    HT_REQUIRE_EQ(TL(tl_GenerateUnsignedTransaction, id, WT_tron, &unsignedTx, kTronOwner, &request), kOk);
    HT_CHECK_EQ(request.tron.tokenKind, static_cast<uint8_t>(0));
    HT_CHECK_EQ(request.tron.timeStamp, 1700000000000u);
    HT_CHECK_EQ(request.tron.expiration, 1700000600000u);
    HT_CHECK_EQ(request.tron.refBlockBytes, 0x3C1Au);
    uint8_t hashBytes[8];
    std::memcpy(hashBytes, &request.tron.refBlockHash, sizeof hashBytes);
    HT_CHECK_EQ(Hex(Bytes(hashBytes, hashBytes + 8)), std::string("0011223344556677"));
    const auto infoLog = Server().Log(1, 2000);
    if (HT_CHECK_EQ(infoLog.size(), 1u))
        HT_CHECK(infoLog[0].body.find("TRX") != std::string::npos);
    // The raw data is the generator's, followed by the device's room.
    HT_CHECK_EQ(Hex(TronRawData(unsignedTx)), std::string(kTrxRaw));

    signtest::DeviceAnswers([](const Bytes& u) { return TronDeviceSign(u); });
    Bytes signedTx;
    HT_REQUIRE_EQ(Sign(id, WT_tron, kTronOwner, unsignedTx, &signedTx, 1000000, "TRX"), kOk);
    const Bytes expectedSigned = Cat({LengthDelimited(0x0A, FromHex(kTrxRaw)), LengthDelimited(0x12, TronSignature())});
    HT_CHECK_EQ(Hex(signedTx), Hex(expectedSigned));
    const auto received = signtest::DeviceReceived();
    HT_CHECK(received.size() == 1 && received[0] == unsignedTx);

    // Another amount or another recipient than shown is refused.
    const struct {
        const char* what;
        Bytes from, to;
    } altered[] = {
        {"amount", FromHex("18c0843d"), FromHex("18c1843d")},
        {"destination", FromHex(kTronToHex), FromHex(kTronOtherHex)},
    };
    for (const auto& change : altered) {
        signtest::DeviceAnswers([&](const Bytes& u) {
            return TronDeviceSign(u, [&](Bytes& raw) { HT_CHECK(ReplaceOnce(raw, change.from, change.to)); });
        });
        ExpectRefused(id, WT_tron, kTronOwner, unsignedTx, 1000000, "TRX", change.what);
    }

    // The id: SHA-256 of the raw data.
    const std::string txId = Lower(TransactionId(WT_tron, signedTx));
    HT_CHECK_EQ(txId, std::string(kTrxId));
    HT_CHECK_EQ(txId, Sha256Hex(FromHex(kTrxRaw)));

    transactionDataS decoded;
    HT_REQUIRE_EQ(TL(tl_DecodeTransaction, id, WT_tron, signedTx.data(), static_cast<uint32_t>(signedTx.size()), true,
                     &decoded),
                  kOk);
    if (HT_CHECK(!decoded.outputs.empty())) {
        HT_CHECK_EQ(decoded.outputs[0].address, std::string(kTronTo));
        HT_CHECK(decoded.outputs[0].amount == uint256_t(1000000u));
    }
    HT_CHECK_EQ(decoded.time, static_cast<int64_t>(1700000000000LL));
    HT_CHECK_EQ(decoded.confirmations, 1700000600000u);
    CheckFlagSize(id, WT_tron);

    // TronGrid's "/wallet/broadcasthex" with the signed bytes as hex text.
    HT_REQUIRE(Routes({Route("POST", "/wallet/broadcasthex",
                             R"({"json":{"result":true,"txid":")" + std::string(kTrxId) + R"("}})")}));
    const Bytes before = signedTx;
    HT_CHECK_EQ(TL(tl_SendTransaction, WT_tron, signedTx.data(), signedTx.size(), false), kOk);
    HT_CHECK(signedTx == before);
    const auto sendLog = Server().Log(1, 2000);
    if (HT_CHECK_EQ(sendLog.size(), 1u))
        HT_CHECK_EQ(Lower(sendLog[0].body), R"({"transaction":")" + Hex(signedTx) + R"("})");
    // A refused broadcast is no success.
    HT_REQUIRE(Routes({Route("POST", "/wallet/broadcasthex",
                             R"({"json":{"result":false,"code":"SIGERROR","message":"76616c6964617465"}})")}));
    HT_CHECK(TL(tl_SendTransaction, WT_tron, signedTx.data(), signedTx.size(), false) != kOk);

    signtest::DeviceAnswers({});
    HT_CHECK_EQ(UnplugAndWait(*device), id);
}

HOST_SCENARIO(79, "tx account more: Tron TRC-20 transfer, call data encoded, token looked up, signed, id, decoded",
              TxTronTrc20)
{
    std::shared_ptr<sim::SimDevice> device;
    const uint8_t id = PlugSigner(&device);
    HT_REQUIRE(id != 0);
    HT_CHECK_EQ(TronBase58(FromHex(kTronUsdtHex)), std::string(kTronUsdt));
    HT_CHECK_EQ(TL(tl_IsInputValid, id, WT_tron, kInputContract, kTronUsdt), kOk);
    HT_CHECK_EQ(TL(tl_IsInputValid, id, WT_tron, kInputContract, "USDT"), static_cast<uint16_t>(EC_WRONG_DATA));

    HT_REQUIRE(Routes({Route("POST", kTokenSearchPath, NodeReply("[]"))}));
    generateTransactionParameters request{};
    Put(request.tron.destination.address, kTronTo);
    request.tron.destination.amount[0] = 12345678;
    request.tron.timeStamp = 1700000000000ULL;
    request.tron.expiration = 1700000600000ULL;
    request.tron.refBlockBytes = 0x4E5F;
    const uint8_t reference[8] = {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80};
    std::memcpy(&request.tron.refBlockHash, reference, sizeof reference);
    request.tron.data = reinterpret_cast<const uint8_t*>(kTronUsdt);
    request.tron.dataLength = static_cast<uint32_t>(std::strlen(kTronUsdt));
    request.tron.multiplier[0] = 1000000;
    Put(request.tron.currencyTicker, "USDT");
    request.tron.callFunction = kCallTransfer;
    request.tron.currencyType = 30000000;
    Bytes unsignedTx;
    HT_REQUIRE_EQ(TL(tl_GenerateUnsignedTransaction, id, WT_tron, &unsignedTx, kTronOwner, &request), kOk);
    // The call goes to the contract; the record says so.
    HT_CHECK_EQ(request.tron.tokenKind, static_cast<uint8_t>(1));
    HT_CHECK_EQ(request.tron.dataLength, 68u);
    HT_CHECK_EQ(std::string(request.tron.destination.address), std::string(kTronUsdt));
    HT_CHECK(request.tron.destination.amount[0] == 0);
    const auto searchLog = Server().Log(1, 2000);
    if (HT_CHECK_EQ(searchLog.size(), 1u))
        HT_CHECK(searchLog[0].body.find(std::string(R"("contractAddress":")") + kTronUsdt + "\"") != std::string::npos);
    HT_CHECK_EQ(Hex(TronRawData(unsignedTx)), std::string(kTrc20Raw));

    signtest::DeviceAnswers([](const Bytes& u) { return TronDeviceSign(u); });
    Bytes signedTx;
    HT_REQUIRE_EQ(Sign(id, WT_tron, kTronOwner, unsignedTx, &signedTx, 1000000, "USDT"), kOk);
    HT_CHECK_EQ(Hex(signedTx),
                Hex(Cat({LengthDelimited(0x0A, FromHex(kTrc20Raw)), LengthDelimited(0x12, TronSignature())})));
    // Another token amount in the call data is refused.
    signtest::DeviceAnswers([](const Bytes& u) {
        return TronDeviceSign(u, [](Bytes& raw) { HT_CHECK(ReplaceOnce(raw, FromHex("00bc614e70"), FromHex("00bc614f70"))); });
    });
    ExpectRefused(id, WT_tron, kTronOwner, unsignedTx, 1000000, "USDT", "token amount");

    HT_CHECK_EQ(Lower(TransactionId(WT_tron, signedTx)), std::string(kTrc20Id));
    HT_CHECK_EQ(Sha256Hex(FromHex(kTrc20Raw)), std::string(kTrc20Id));

    // Decoded for the confirmation screen: the token transfer to the
    // recipient, with the contract beside it.
    transactionDataS decoded;
    HT_REQUIRE_EQ(TL(tl_DecodeTransaction, id, WT_tron, signedTx.data(), static_cast<uint32_t>(signedTx.size()), true,
                     &decoded),
                  kOk);
    if (HT_CHECK(!decoded.outputs.empty())) {
        HT_CHECK_EQ(decoded.outputs[0].address, std::string(kTronTo));
        HT_CHECK(decoded.outputs[0].amount == uint256_t(12345678u));
        HT_CHECK_EQ(decoded.outputs[0].operation, std::string(kTronUsdt));
    }
    HT_CHECK_EQ(decoded.feeUnits, 30000000u);

    signtest::DeviceAnswers({});
    HT_CHECK_EQ(UnplugAndWait(*device), id);
}

// ---------------------------------------------------------------------------
// Solana: the generator's "native" case (solana_vectors.py)
// ---------------------------------------------------------------------------

constexpr const char* kSolBlockhash = "8xSc3EQ9kQYd5TqcnGoGsX7vC9f7H9A6QVdLRA98Xiec";
constexpr const char* kSolMint = "FD9BrR9p9tNW9MbqAN6KV39y4EcyenaMj1VFUvNZaYht";
constexpr const char* kSolSourceTokenAccount = "A8BSuJzX84cxEuL8tsY5dPe9eCEhvhjrj8qk2Cu42ue8";
// The legacy message: 1 signer, source, destination, the System program;
// Transfer (2) of 1234567890 lamports.
constexpr const char* kSolMessage =
    "01000103a4b5c653888e2a8613880bed6fdd390cbd0f72dc7d854b1c0df03c6cdc303f659e8a4b9cbc09352fd7073bd862dc3bb091b528e8"
    "17f6aff17c3dd5146c4e893a00000000000000000000000000000000000000000000000000000000000000007635b4220fce45e98097095e"
    "8bf3d0b045b1548ca7bc3bf9c7a3b196e5e4c3a901020200010c02000000d202964900000000";
// The Ed25519 signature of that message by the generator's source seed.
constexpr const char* kSolSignature =
    "b21fa32c2837570d64affdd7f71d16d2c63a80358ca31c950d09ef14ba2bb49a8b70b936eca34ee328fee28c7d30e8e1a8be8bd8f15c4725"
    "a714cb604db27706";

// The device signs the message at the start of the unsigned bytes: one
// signature, then everything but the room the build left for it.
Bytes SolDeviceSign(const Bytes& u, const std::function<void(Bytes&)>& tamper = {})
{
    if (u.size() < 65)
        return {};
    Bytes body(u.begin(), u.end() - 65);
    if (tamper)
        tamper(body);
    return Cat({{1}, FromHex(kSolSignature), body});
}

HOST_SCENARIO(79, "tx account more: Solana SOL transfer, recent blockhash from the node, signed, id, broadcast",
              TxSolanaSend)
{
    std::shared_ptr<sim::SimDevice> device;
    const uint8_t id = PlugSigner(&device);
    HT_REQUIRE(id != 0);
    HT_CHECK_EQ(TL(tl_IsInputValid, id, WT_solana, kInputAddress, kSolTo), kOk);
    HT_CHECK_EQ(TL(tl_IsInputValid, id, WT_solana, kInputAddress, "Bfsj58E5JX6YvU5UoPvid4EpaY2St427AiKHHSAUJxB"),
                static_cast<uint16_t>(EC_WRONG_DATA));
    // The wallet's associated token account for a mint (the generator's
    // program-derived address).
    HT_CHECK_EQ(AddressToType(id, WT_solana, kSolSource, AT_SolanaToken, kSolMint), std::string(kSolSourceTokenAccount));

    // The blockhash is left open: the RPC node's latest (or the node
    // service's head block, whichever the wallet's service asks).
    Bytes blockhash;
    HT_REQUIRE(TSTools::DecodeBase58(kSolBlockhash, &blockhash, B58_bitcoin) && blockhash.size() == 32);
    HT_REQUIRE(Routes({Route("POST", "/",
                             R"({"json":{"jsonrpc":"2.0","id":1,"result":{"context":{"slot":7},"value":{"blockhash":")"
                                 + std::string(kSolBlockhash) + R"(","lastValidBlockHeight":150}}}})"),
                       Route("POST", kInfoPath,
                             NodeReply(R"([{"currency":"SOL","headBlockId32":")" + Hex(blockhash) + R"("}])"))}));
    generateTransactionParameters request{};
    Put(request.solana.destination.address, kSolTo);
    request.solana.destination.amount[0] = 1234567890;
    request.solana.type = 0;
    request.solana.createAccount = 9;
    Bytes unsignedTx;
    HT_REQUIRE_EQ(TL(tl_GenerateUnsignedTransaction, id, WT_solana, &unsignedTx, kSolSource, &request), kOk);
    HT_CHECK(Bytes(request.solana.refBlockHash, request.solana.refBlockHash + 32) == blockhash);
    HT_CHECK_EQ(request.solana.createAccount, static_cast<uint8_t>(0));
    const auto infoLog = Server().Log(1, 2000);
    HT_CHECK_EQ(infoLog.size(), 1u);
    const Bytes message = FromHex(kSolMessage);
    HT_CHECK(StartsWith(unsignedTx, message));

    signtest::DeviceAnswers([](const Bytes& u) { return SolDeviceSign(u); });
    Bytes signedTx;
    HT_REQUIRE_EQ(Sign(id, WT_solana, kSolSource, unsignedTx, &signedTx, 1000000000, "SOL"), kOk);
    // One signature and the message: what goes on the wire.
    HT_CHECK_EQ(Hex(signedTx), Hex(Cat({{1}, FromHex(kSolSignature), message})));
    const auto received = signtest::DeviceReceived();
    HT_CHECK(received.size() == 1 && received[0] == unsignedTx);
    // Lamports or recipient changed in what the device signed: refused.
    const struct {
        const char* what;
        Bytes from, to;
    } altered[] = {
        {"amount", FromHex("02000000d2029649"), FromHex("02000000d3029649")},
        {"destination", FromHex("9e8a4b9cbc09352f"), FromHex("9e8a4b9cbc09352e")},
    };
    for (const auto& change : altered) {
        signtest::DeviceAnswers([&](const Bytes& u) {
            return SolDeviceSign(u, [&](Bytes& body) { HT_CHECK(ReplaceOnce(body, change.from, change.to)); });
        });
        ExpectRefused(id, WT_solana, kSolSource, unsignedTx, 1000000000, "SOL", change.what);
    }

    // The id: the first signature in Base58.
    const std::string signature58 = TSTools::EncodeBase58(FromHex(kSolSignature), B58_bitcoin);
    HT_CHECK_EQ(TransactionId(WT_solana, signedTx), signature58);

    transactionDataS decoded;
    HT_CHECK_EQ(TL(tl_DecodeTransaction, id, WT_solana, signedTx.data(), static_cast<uint32_t>(signedTx.size()), true,
                   &decoded),
                kOk);
    HT_CHECK_EQ(Lower(decoded.extraInfo), Hex(blockhash));
    HT_CHECK_EQ(decoded.feeUnits, 1u);
    CheckFlagSize(id, WT_solana);

    // Broadcast: the RPC node's "sendTransaction" with the signed bytes in
    // Base64, or the node service's "sendTransaction" with their hex text,
    // whichever server the node service uses for Solana.
    HT_REQUIRE(Routes({Route("POST", "/", R"({"json":{"jsonrpc":"2.0","id":1,"result":")" + signature58 + R"("}})"),
                       Route("POST", NodePath("SOL", "sendTransaction"), NodeReply("\"" + signature58 + "\""))}));
    const Bytes before = signedTx;
    HT_CHECK_EQ(TL(tl_SendTransaction, WT_solana, signedTx.data(), signedTx.size(), false), kOk);
    HT_CHECK(signedTx == before);
    const auto sendLog = Server().Log(1, 2000);
    if (HT_CHECK_EQ(sendLog.size(), 1u)) {
        const std::string& body = sendLog[0].body;
        if (sendLog[0].path == "/") {
            HT_CHECK(body.find(R"("method":"sendTransaction")") != std::string::npos);
            HT_CHECK(body.find(R"("encoding": "base64")") != std::string::npos
                     || body.find(R"("encoding":"base64")") != std::string::npos);
            const size_t open = body.find("\"params\":[\"");
            if (HT_CHECK(open != std::string::npos)) {
                const size_t start = open + 11;
                HT_CHECK(TSTools::Base64Decode(body.substr(start, body.find('"', start) - start)) == signedTx);
            }
        } else {
            HT_CHECK(NodeSentBytes(body) == signedTx);
        }
    }
    // The node refuses (a blockhash too old): no success.
    HT_REQUIRE(Routes({Route("POST", "/", R"({"json":{"jsonrpc":"2.0","id":1,"error":{"code":-32002,)"
                                          R"("message":"Transaction simulation failed: Blockhash not found"}}})"),
                       Route("POST", NodePath("SOL", "sendTransaction"),
                             R"({"json":{"errorCode":3005,"responseBody":"Blockhash not found",)"
                             R"("metadata":{"providedBy":"node-test"}}})")}));
    HT_CHECK(TL(tl_SendTransaction, WT_solana, signedTx.data(), signedTx.size(), false) != kOk);

    signtest::DeviceAnswers({});
    HT_CHECK_EQ(UnplugAndWait(*device), id);
}

// ---------------------------------------------------------------------------
// Crypto.org: the generator's "plain" case (cryptoorg_vectors.py)
// ---------------------------------------------------------------------------

// The key of the generator point (BIP-173's example program under "cro").
constexpr const char* kCroSourceKey = "Anm+Zn753LusVaBilc6HCwcCm/zbLc4o2VnygVsW+BeY";
constexpr const char* kCroSource = "cro1w508d6qejxtdg4y5r3zarvary0c5xw7kzxlrnf";
constexpr const char* kCroTo = "cro1q6hag67dl53wl99vzg42z8eyzfz2xlkvgcw92a";
constexpr const char* kCroChain = "crypto-org-chain-mainnet-1";
// MsgSend of 123456789 basecro, account 12, sequence 3, gas 200000, fee 5000.
constexpr const char* kCroSignDoc =
    "0a95010a8e010a1c2f636f736d6f732e62616e6b2e763162657461312e4d736753656e64126e0a2a63726f3177353038643671656a787464"
    "6734793572337a6172766172793063357877376b7a786c726e66122a63726f3171366861673637646c3533776c3939767a6734327a386579"
    "7a667a32786c6b766763773932611a140a076261736563726f12093132333435363738391200180012690a500a460a1f2f636f736d6f732e"
    "63727970746f2e736563703235366b312e5075624b657912230a210279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b"
    "16f8179812040a020801180312150a0f0a076261736563726f12043530303010c09a0c1a1a63727970746f2d6f72672d636861696e2d6d61"
    "696e6e65742d31200c";
constexpr const char* kCroId = "2c602ff835a27b2ddeeeef3af7a30abb628efed7d8060d5979b5ce83823cd04a";

// The device's TxRaw: the SignDoc's body and auth-info fields as they are
// (after `tamper`), then the 64-byte signature (the generator's 0x11s).
Bytes CroDeviceSign(const Bytes& u, const std::function<void(Bytes&)>& tamper = {})
{
    size_t p = 0;
    for (int field = 0; field < 2 && p < u.size(); ++field)
        p = SkipLengthDelimited(u, p);
    if (p == 0)
        return {};
    Bytes fields(u.begin(), u.begin() + static_cast<std::ptrdiff_t>(p));
    if (tamper)
        tamper(fields);
    return Cat({fields, LengthDelimited(0x1A, Bytes(64, 0x11))});
}

HOST_SCENARIO(79, "tx account more: Crypto.org send, sequence, account number and chain id completed, signed, broadcast",
              TxCryptoOrgSend)
{
    std::shared_ptr<sim::SimDevice> device;
    const uint8_t id = PlugSigner(&device);
    HT_REQUIRE(id != 0);
    HT_CHECK_EQ(AddressToType(id, WT_cryptoOrg, kCroSourceKey, AT_B32, nullptr), std::string(kCroSource));
    HT_CHECK_EQ(TL(tl_IsInputValid, id, WT_cryptoOrg, kInputAddress, kCroTo), kOk);
    HT_CHECK_EQ(TL(tl_IsInputValid, id, WT_cryptoOrg, kInputAddress, "cro1q6hag67dl53wl99vzg42z8eyzfz2xlkvgcw92b"),
                static_cast<uint16_t>(EC_WRONG_DATA));

    HT_REQUIRE(Routes({Route("POST", NodePath("CRORG", "getNonce"), NonceReply(3)),
                       Route("POST", NodePath("CRORG", "getBalances"),
                             NodeReply(R"([{"address":")" + std::string(kCroSource)
                                       + R"(","totalBalance":"500000000","accountId":"12"}])")),
                       Route("POST", kInfoPath,
                             NodeReply(R"([{"currency":"CRORG","networkId":")" + std::string(kCroChain)
                                       + R"(","headBlockNumber":4000000}])"))}));
    generateTransactionParameters request{};
    Put(request.cryptoOrg.destination.address, kCroTo);
    request.cryptoOrg.destination.amount[0] = 123456789;
    request.cryptoOrg.gasLimit = 200000;
    request.cryptoOrg.gasPrice = 5000;
    request.cryptoOrg.nonce = kOpen;
    request.cryptoOrg.timeOutBlock = 0;
    request.cryptoOrg.accountNumber = 999;
    Bytes unsignedTx;
    HT_REQUIRE_EQ(TL(tl_GenerateUnsignedTransaction, id, WT_cryptoOrg, &unsignedTx, kCroSourceKey, &request), kOk);
    HT_CHECK_EQ(request.cryptoOrg.nonce, 3u);
    HT_CHECK_EQ(request.cryptoOrg.accountNumber, 12u);
    HT_CHECK_EQ(request.cryptoOrg.timeOutBlock, 0u);
    // The service was asked about the Bech32 form of the source.
    const auto log = Server().Log(3, 2000);
    if (HT_CHECK_EQ(log.size(), 3u))
        for (size_t i = 0; i < 2; ++i)
            HT_CHECK(log[i].body.rfind(std::string(R"({"address":")") + kCroSource + "\"", 0) == 0);
    // The SignDoc the device signs, then room for its signature.
    HT_CHECK_EQ(Hex(unsignedTx), std::string(kCroSignDoc) + std::string(128, '0'));

    signtest::DeviceAnswers([](const Bytes& u) { return CroDeviceSign(u); });
    Bytes signedTx;
    HT_REQUIRE_EQ(Sign(id, WT_cryptoOrg, kCroSourceKey, unsignedTx, &signedTx, 100000000, "CRO"), kOk);
    const Bytes signDoc = FromHex(kCroSignDoc);
    const Bytes expectedSigned = CroDeviceSign(signDoc);
    HT_CHECK_EQ(Hex(signedTx), Hex(expectedSigned));
    const auto received = signtest::DeviceReceived();
    HT_CHECK(received.size() == 1 && received[0] == unsignedTx);
    const auto textOf = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
    const struct {
        const char* what;
        Bytes from, to;
    } altered[] = {
        {"amount", textOf("123456789"), textOf("123456788")},
        {"destination", textOf(kCroTo), textOf("cro1q6hag67dl53wl99vzg42z8eyzfz2xlkvgcw92b")},
        {"fee", textOf("basecro\x12\x04" "5000"), textOf("basecro\x12\x04" "5001")},
    };
    for (const auto& change : altered) {
        signtest::DeviceAnswers([&](const Bytes& u) {
            return CroDeviceSign(u, [&](Bytes& fields) { HT_CHECK(ReplaceOnce(fields, change.from, change.to)); });
        });
        ExpectRefused(id, WT_cryptoOrg, kCroSourceKey, unsignedTx, 100000000, "CRO", change.what);
    }

    // The id: SHA-256 of the TxRaw.
    const std::string txId = Lower(TransactionId(WT_cryptoOrg, signedTx));
    HT_CHECK_EQ(txId, std::string(kCroId));
    HT_CHECK_EQ(txId, Sha256Hex(signedTx));

    // No decoder for display; the size form has nothing to fill.
    transactionDataS decoded;
    HT_CHECK_EQ(TL(tl_DecodeTransaction, id, WT_cryptoOrg, signedTx.data(), static_cast<uint32_t>(signedTx.size()),
                   true, &decoded),
                static_cast<uint16_t>(EC_WRONG_DATA));
    transactionSizeParameters sizing{};
    uint32_t size = 0xFFFFFFFF;
    HT_CHECK_EQ(TL(tl_TransactionSize, id, WT_cryptoOrg, &sizing, &size), kOk);

    // The node service's "sendTransaction" with the hexadecimal text.
    HT_REQUIRE(Routes({Route("POST", NodePath("CRORG", "sendTransaction"), NodeReply("\"" + txId + "\""))}));
    HT_CHECK_EQ(TL(tl_SendTransaction, WT_cryptoOrg, signedTx.data(), signedTx.size(), false), kOk);
    const auto sendLog = Server().Log(1, 2000);
    if (HT_CHECK_EQ(sendLog.size(), 1u))
        HT_CHECK(NodeSentBytes(sendLog[0].body) == signedTx);

    signtest::DeviceAnswers({});
    HT_CHECK_EQ(UnplugAndWait(*device), id);
}

// ---------------------------------------------------------------------------
// Ethereum, EIP-1559: the generator's "type2" case (evm_vectors.py)
// ---------------------------------------------------------------------------

// Chain 1, nonce 7, priority fee 1.5 gwei, max fee 30 gwei, gas 21000, to
// 0x3535...35, 0.1 ether, no data, empty access list.
constexpr const char* kType2Unsigned =
    "02f001078459682f008506fc23ac0082520894353535353535353535353535353535353535353588016345785d8a000080c0";
constexpr const char* kType2Hash = "aef978f7d74545691d2355e34ec219fb0a8a4f4259475edb670b1afd8839321b";

// An EIP-1559 device: signs Keccak-256(0x02 || rlp(items)) and answers
// 0x02 || rlp(items, y parity, r, s). `tamper` may change the items first.
Bytes FeeMarketDeviceSign(const Bytes& u, const std::function<void(std::vector<Bytes>&)>& tamper = {})
{
    size_t end = 0;
    std::vector<Bytes> items = RlpItems(u, 1, &end);
    if (u.empty() || u[0] != 0x02 || items.size() != 9)
        return {};
    if (tamper)
        tamper(items);
    Bytes list;
    for (const Bytes& item : items)
        list = Cat({list, item});
    const Bytes preimage = Cat({{0x02}, RlpHeader(0xC0, list.size()), list});
    uint8_t digest[32];
    TSHash::Keccak256(preimage.data(), preimage.size(), digest);
    int recid = 0;
    const Bytes compact = SignDigest(digest, &recid);
    const Bytes payload = Cat({list, RlpNumber(static_cast<uint64_t>(recid)),
                               RlpString(Bytes(compact.begin(), compact.begin() + 32)),
                               RlpString(Bytes(compact.begin() + 32, compact.end()))});
    return Cat({{0x02}, RlpHeader(0xC0, payload.size()), payload});
}

HOST_SCENARIO(79, "tx account more: Ethereum EIP-1559 transfer, nonce from the node, signed, refused when altered, "
                  "decoded, broadcast",
              TxEthereumFeeMarket)
{
    std::shared_ptr<sim::SimDevice> device;
    const uint8_t id = PlugSigner(&device);
    HT_REQUIRE(id != 0);

    HT_REQUIRE(Routes({Route("POST", NodePath("ETH", "getNonce"), NonceReply(7))}));
    generateTransactionParameters request =
        EvmRequest("0x3535353535353535353535353535353535353535", 100000000000000000ULL, 21000, 30000000000ULL,
                   1500000000ULL);
    Bytes unsignedTx;
    HT_REQUIRE_EQ(TL(tl_GenerateUnsignedTransaction, id, WT_ethereum, &unsignedTx, kEvmSource, &request), kOk);
    HT_CHECK_EQ(request.evm.nonce, 7u);
    HT_CHECK_EQ(request.evm.destination.addressType, static_cast<uint8_t>(AT_PKH));
    const auto nonceLog = Server().Log(1, 2000);
    if (HT_CHECK_EQ(nonceLog.size(), 1u))
        HT_CHECK(Lower(nonceLog[0].body).find(Lower(std::string(kEvmSource).substr(2))) != std::string::npos);
    // The typed transaction the device hashes is the generator's.
    const Bytes expectedUnsigned = FromHex(kType2Unsigned);
    HT_CHECK(StartsWith(unsignedTx, expectedUnsigned));
    uint8_t digest[32];
    TSHash::Keccak256(expectedUnsigned.data(), expectedUnsigned.size(), digest);
    HT_CHECK_EQ(Hex(Bytes(digest, digest + 32)), std::string(kType2Hash));

    signtest::DeviceAnswers([](const Bytes& u) { return FeeMarketDeviceSign(u); });
    Bytes signedTx;
    HT_REQUIRE_EQ(Sign(id, WT_ethereum, kEvmSource, unsignedTx, &signedTx, 1000000000000000000ULL, "ETH"), kOk);
    const auto received = signtest::DeviceReceived();
    HT_CHECK(received.size() == 1 && received[0] == unsignedTx);
    // The signed transaction carries the signed fields and a signature over
    // the generator's hash that recovers to the sending wallet.
    size_t end = 0;
    const std::vector<Bytes> items = RlpItems(signedTx, 1, &end);
    HT_REQUIRE(signedTx.size() > 1 && signedTx[0] == 0x02 && items.size() == 12 && end == signedTx.size());
    Bytes fields;
    for (size_t i = 0; i < 9; ++i)
        fields = Cat({fields, items[i]});
    HT_CHECK(Cat({{0x02}, RlpHeader(0xC0, fields.size()), fields}) == expectedUnsigned);
    const auto payload = [](const Bytes& item) { return item.size() > 1 ? Bytes(item.begin() + 1, item.end()) : item; };
    const int parity = items[9] == Bytes({0x01}) ? 1 : 0;
    HT_CHECK_EQ(Hex(RecoverAddress(digest, payload(items[10]), payload(items[11]), parity)),
                Lower(std::string(kEvmSource).substr(2)));

    const struct {
        const char* what;
        size_t item;
        uint64_t value;
    } altered[] = {
        {"priority fee", 2, 1500000001ULL},
        {"max fee", 3, 30000000001ULL},
        {"gas limit", 4, 21001},
        {"amount", 6, 100000000000000001ULL},
    };
    for (const auto& change : altered) {
        signtest::DeviceAnswers([&](const Bytes& u) {
            return FeeMarketDeviceSign(u, [&](std::vector<Bytes>& list) { list[change.item] = RlpNumber(change.value); });
        });
        ExpectRefused(id, WT_ethereum, kEvmSource, unsignedTx, 1000000000000000000ULL, "ETH", change.what);
    }

    // The id: Keccak-256 of the typed signed transaction.
    uint8_t hash[32];
    TSHash::Keccak256(signedTx.data(), signedTx.size(), hash);
    HT_CHECK_EQ(Lower(TransactionId(WT_ethereum, signedTx)), Hex(Bytes(hash, hash + 32)));

    transactionDataS decoded;
    HT_REQUIRE_EQ(TL(tl_DecodeTransaction, id, WT_ethereum, signedTx.data(), static_cast<uint32_t>(signedTx.size()),
                     true, &decoded),
                  kOk);
    if (HT_CHECK(!decoded.outputs.empty())) {
        HT_CHECK_EQ(Lower(decoded.outputs[0].address), std::string("3535353535353535353535353535353535353535"));
        HT_CHECK(decoded.outputs[0].amount == uint256_t(100000000000000000ULL));
    }
    HT_CHECK_EQ(decoded.nonce, static_cast<int64_t>(7));
    HT_CHECK_EQ(decoded.feeUnits, 21000u);
    HT_CHECK_EQ(decoded.feePrice, 30000000000u);
    HT_CHECK_EQ(decoded.chainId, static_cast<int64_t>(1));
    transactionSizeParameters sizing{};
    uint32_t size = 0;
    HT_CHECK_EQ(TL(tl_TransactionSize, id, WT_ethereum, &sizing, &size), kOk);

    // Broadcast through the node service: "sendTransaction", hex text.
    HT_REQUIRE(Routes({Route("POST", NodePath("ETH", "sendTransaction"),
                             NodeReply("\"0x" + Hex(Bytes(hash, hash + 32)) + "\""))}));
    const Bytes before = signedTx;
    HT_CHECK_EQ(TL(tl_SendTransaction, WT_ethereum, signedTx.data(), signedTx.size(), false), kOk);
    HT_CHECK(signedTx == before);
    const auto sendLog = Server().Log(1, 2000);
    if (HT_CHECK_EQ(sendLog.size(), 1u))
        HT_CHECK(NodeSentBytes(sendLog[0].body) == signedTx);

    signtest::DeviceAnswers({});
    HT_CHECK_EQ(UnplugAndWait(*device), id);
}

}  // namespace
}  // namespace hosttest
