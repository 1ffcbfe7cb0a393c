// Polkadot and Kusama end to end: the addresses the receive screen shows and
// the send screen accepts, the balance from the node service, the transfer
// history, details and states from Subscan (which the node service hands
// these chains to), and a keep-alive transfer built with the nonce and the
// chain information left to the services, signed on the simulated device,
// refused when the device signs something else, identified and broadcast.
//
// The reference encodings are the "build dot_mortal_metadata" row of
// devicelib/currency/tests/data/polkadot_vectors.txt (written by
// polkadot_vectors.py from the SCALE and SS58 definitions, ids by hashlib's
// BLAKE2b); the signed extrinsic is put together again here from its parts
// so that a changed amount, recipient or tip can be made the same way. The
// chain-information blob is signed here with the node service's test
// blob-signing key (secp256k1, Keccak-256 of the payload), the way the
// service signs it.

#include <secp256k1.h>
#include <secp256k1_recovery.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "devicelib/api/tests/host/AccountChainSupport.h"
#include "devicelib/api/tests/host/ChainDataSupport.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/tests/TestKeys.h"

namespace hosttest {
namespace {

using accountchain::Cat;
using accountchain::kOk;
using accountchain::kOpen;
using accountchain::Lower;
using accountchain::NodePath;
using accountchain::NodeSentBytes;
using accountchain::Put;
using chaindata::Json;
using chaindata::NodeReply;
using chaindata::Route;
using chaindata::ScriptRoutes;
using chaindata::SW;

constexpr uint8_t kInputAddress = 0;
// The Balances pallet's transfer_keep_alive, as the send screen picks it.
constexpr uint8_t kKeepAlive = 1;

// The Substrate development keys "Alice" and "Bob" and their published SS58
// addresses: Polkadot (prefix 0), Kusama (prefix 2).
constexpr const char* kAliceKey = "d43593c715fdd31c61141abd04a99fd6822c8558854ccde39a5684e7a56da27d";
constexpr const char* kBobKey = "8eaf04151687736326c9fea17e25fc5287613693c912909cb226aa4794f26a48";
constexpr const char* kAliceDot = "15oF4uVJwmo4TdGW7VfQxNLavjCXviqxT9S1MgbjMNHr6Sp5";
constexpr const char* kBobDot = "14E5nqKAp3oAJcmzgZhUD2RcptBeUBScxKHgJKU4HPNcKVf3";
constexpr const char* kAliceKsm = "HNZata7iMYWmk5RvZRTiAsSDhV8366zq2YGb3tLH5Upf74F";
constexpr const char* kBobKsm = "FoQJpPyadYccjavVdTWxpxU7rUEaYhfLCPwXgkfD6Zat9QP";
// Alice under the generic Substrate prefix 42 (the development chains').
constexpr const char* kAliceGeneric = "5GrwvaEF5zXb26Fz9rcQpDWS57CtERHpNehXCPcNoHGKutQY";

// The chain of the "dot_mortal_metadata" row: transaction version 26, spec
// 1003000, mortal over 64 blocks from block 1000, nonce 7, no tip.
constexpr const char* kGenesis = "91b171bb158e2d3848fa23a9f1c25182fb8e20313b2c1eb49219da7a70ce90c3";
constexpr const char* kHeadBlock = "53867c609a2c0bf7077379496e456d19b5beed4b92287b685024e167d84069b5";
constexpr uint32_t kSpecVersion = 1003000;
constexpr uint64_t kHeadBlockNumber = 1000;
constexpr uint32_t kEraPeriod = 64;
constexpr uint64_t kNonce = 7;
constexpr uint64_t kAmount = 12345678900ULL;
constexpr uint64_t kPlancksPerDot = 10000000000ULL;
// The CBOR chain information: transaction version 26 and the Balances calls
// (index 5) transfer_allow_death (0) and transfer_keep_alive (3).
constexpr const char* kChainInfoPayload = "a300a200181a010001a200a2008205000182000101a200820503018200010280";
constexpr const char* kUnsignedPayload =
    "a40503008eaf04151687736326c9fea17e25fc5287613693c912909cb226aa4794f26a4807341cdcdf0285021c0000f84d0f001a000000"
    "91b171bb158e2d3848fa23a9f1c25182fb8e20313b2c1eb49219da7a70ce90c353867c609a2c0bf7077379496e456d19b5beed4b9228"
    "7b685024e167d84069b500";
constexpr const char* kSignedExtrinsic =
    "45028400d43593c715fdd31c61141abd04a99fd6822c8558854ccde39a5684e7a56da27d015a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a"
    "5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a85021c00000503"
    "008eaf04151687736326c9fea17e25fc5287613693c912909cb226aa4794f26a4807341cdcdf02";
// BLAKE2b-256 of the signed extrinsic (hashlib).
constexpr const char* kSignedId = "d0479d4e7e2a607b1549f13c81b108229a856017e4908e7fd672b70d5339ca35";
// What the unsigned bytes carry behind the payload: this marker, then the
// blob with its compact length, then room for the device.
const Bytes kBlobMarker = {0x01, 0x00, 0xED, 0xFE};

// ---------------------------------------------------------------------------
// SCALE and the extrinsic, from the SCALE codec documentation
// ---------------------------------------------------------------------------

Bytes Compact(uint64_t v)
{
    if (v < 64)
        return {static_cast<uint8_t>(v << 2)};
    if (v < (1u << 14))
        return {static_cast<uint8_t>(v << 2 | 1), static_cast<uint8_t>(v >> 6)};
    if (v < (1u << 30)) {
        const uint32_t x = static_cast<uint32_t>(v << 2 | 2);
        return {static_cast<uint8_t>(x), static_cast<uint8_t>(x >> 8), static_cast<uint8_t>(x >> 16),
                static_cast<uint8_t>(x >> 24)};
    }
    Bytes out;
    for (uint64_t x = v; x; x >>= 8)
        out.push_back(static_cast<uint8_t>(x));
    out.insert(out.begin(), static_cast<uint8_t>((out.size() - 4) << 2 | 3));
    return out;
}

// A mortal era: the period's power of two and the phase of the block in it.
Bytes MortalEra(uint32_t period, uint64_t block)
{
    uint32_t k = 0;
    while ((2u << k) <= period)
        ++k;
    const uint16_t value = static_cast<uint16_t>((k - 1) + 16 * (block % (1u << k)));
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
}

// What the device answers for a transfer it signed: the version-4 signed
// extrinsic (Alice as the signer, a stand-in sr25519 signature), then the
// marker and the chain information it was shown.
struct Transfer {
    Bytes to = FromHex(kBobKey);
    uint64_t amount = kAmount;
    uint64_t tip = 0;
};

Bytes SignedExtrinsic(const Transfer& t)
{
    const Bytes call = Cat({{0x05, 0x03, 0x00}, t.to, Compact(t.amount)});
    // Era, nonce, tip, and the metadata-hash mode (disabled) of version 26.
    const Bytes extensions = Cat({MortalEra(kEraPeriod, kHeadBlockNumber), Compact(kNonce), Compact(t.tip), {0x00}});
    const Bytes body = Cat({{0x84, 0x00}, FromHex(kAliceKey), {0x01}, Bytes(64, 0x5A), extensions, call});
    return Cat({Compact(body.size()), body});
}

// The node service's chain-information blob {0: payload, 1: r || s || v},
// ECDSA over Keccak-256 of the payload with the test blob-signing key.
Bytes SignedBlob(const Bytes& payload)
{
    uint8_t digest[32];
    TSHash::Keccak256(payload.data(), payload.size(), digest);
    secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_SIGN);
    secp256k1_ecdsa_recoverable_signature sig;
    Bytes signature(65, 0);
    int recovery = 0;
    if (secp256k1_ecdsa_sign_recoverable(ctx, &sig, digest, TestKeys::kBlobSigningPrivateKey, nullptr, nullptr) == 1)
        secp256k1_ecdsa_recoverable_signature_serialize_compact(ctx, signature.data(), &recovery, &sig);
    secp256k1_context_destroy(ctx);
    signature[64] = static_cast<uint8_t>(27 + recovery);
    // CBOR: a map of two, byte strings of one- and two-byte lengths.
    const auto byteString = [](const Bytes& b) {
        return b.size() < 24 ? Cat({{static_cast<uint8_t>(0x40 | b.size())}, b})
                             : b.size() < 256 ? Cat({{0x58, static_cast<uint8_t>(b.size())}, b})
                                              : Cat({{0x59, static_cast<uint8_t>(b.size() >> 8),
                                                      static_cast<uint8_t>(b.size())},
                                                     b});
    };
    return Cat({{0xA2, 0x00}, byteString(payload), {0x01}, byteString(signature)});
}

// One Subscan transfer object as "/api/v2/scan/transfers" and
// "/api/scan/extrinsic" list it.
std::string SubscanTransfer(const std::string& from, const std::string& to, const std::string& hash,
                            const std::string& amount, bool success, const std::string& module, uint64_t block,
                            uint64_t nonce)
{
    return R"({"from":")" + from + R"(","to":")" + to + R"(","extrinsic_index":")" + std::to_string(block)
           + R"(-2","success":)" + (success ? "true" : "false") + R"(,"hash":")" + hash + R"(","block_num":)"
           + std::to_string(block) + R"(,"block_timestamp":1699000000,"module":")" + module + R"(","amount":")"
           + amount + R"(","amount_v2":"","fee":"156000000","nonce":)" + std::to_string(nonce)
           + R"(,"asset_symbol":"DOT","event_idx":3})";
}

std::string SubscanReply(const std::string& data, int code = 0)
{
    return Json(R"({"code":)" + std::to_string(code) + R"(,"message":")" + (code == 0 ? "Success" : "Record Not Found")
                + R"(","generated_at":1699000000,"data":)" + data + "}");
}

constexpr const char* kHashIn = "0x2f3e6c1b0b7f6a9e8d2c4b5a69788796a5b4c3d2e1f00112233445566778899a";
constexpr const char* kHashOut = "0xa1b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3d4e5f60718293a4b5c6d7e8f90";

}  // namespace

HOST_SCENARIO(79, "polkadot: SS58 addresses, DOT balance (node), Subscan history, details and states (DOT, KSM)",
              PolkadotChainData)
{
    std::shared_ptr<sim::SimDevice> device;
    const uint8_t id =
        PlugAndWait(&device, [](sim::SimDevice& d) { d.SetReply(0x00, sim::SimReply::Ok(FirmwareJson(3, 1))); });
    HT_REQUIRE(id != 0);

    // The published development-key addresses: each is an address of its
    // own network only; a changed character breaks the checksum.
    {
        std::string broken = kBobDot;
        broken.back() = broken.back() == '3' ? '4' : '3';
        const struct {
            walletTypeE type;
            const char* text;
            bool valid;
        } cases[] = {
            {WT_polkadot, kAliceDot, true},      {WT_polkadot, kBobDot, true},
            {WT_kusama, kAliceKsm, true},        {WT_kusama, kBobKsm, true},
            {WT_polkadot, kAliceKsm, false},     {WT_kusama, kAliceDot, false},
            {WT_polkadot, kAliceGeneric, false}, {WT_polkadot, broken.c_str(), false},
        };
        for (const auto& c : cases) {
            if (!HT_CHECK_EQ(TL(tl_IsInputValid, id, c.type, kInputAddress, c.text),
                             SW(c.valid ? EC_NO_ERROR : EC_WRONG_DATA)))
                Fail(__FILE__, __LINE__, c.text);
            HT_CHECK_EQ(TL(tl_AddressType, id, c.type, c.text), static_cast<uint16_t>(c.valid ? AT_PKH : AT_errType));
        }
        // The one address form there is converts to itself; no other form.
        HT_CHECK_EQ(accountchain::AddressToType(id, WT_polkadot, kAliceDot, AT_PKH, nullptr), std::string(kAliceDot));
        HT_CHECK_EQ(accountchain::AddressToType(id, WT_kusama, kBobKsm, AT_PKH, nullptr), std::string(kBobKsm));
        char out[8];
        uint16_t length = sizeof out;
        HT_CHECK_EQ(TL(tl_AddressToType, id, WT_polkadot, kAliceDot, AT_XRipple, out, &length, nullptr),
                    SW(EC_RECORD_NOT_FOUND));
    }

    // The balance: the node service's "getBalances", four words each.
    {
        // 2^64 + 5 plancks in all, 7 of them transferable.
        HT_REQUIRE(ScriptRoutes({Route("POST", NodePath("DOT", "getBalances"),
                                       {NodeReply(std::string(R"([{"address":")") + kAliceDot
                                                  + R"(","totalBalance":"18446744073709551621","availableBalance":"7"}])")})}));
        hostrec::Completion<chaindata::BalanceMap> balances;
        const std::vector<std::string> addresses = {kAliceDot};
        HT_REQUIRE_EQ(TL(tl_WalletBalance, WT_polkadot, &addresses, nullptr, balances.Function()), kOk);
        HT_REQUIRE(balances.WaitCalls(1));
        const auto calls = balances.Calls();
        HT_REQUIRE_EQ(calls.size(), 1u);
        HT_CHECK_EQ(calls[0].first, kOk);
        HT_REQUIRE_EQ(calls[0].second.count(kAliceDot), 1u);
        const balanceReply& r = calls[0].second.at(kAliceDot);
        HT_CHECK(r.wide.balance[0] == 5 && r.wide.balance[1] == 1 && r.wide.balance[2] == 0 && r.wide.balance[3] == 0);
        HT_CHECK(r.wide.available[0] == 7 && r.wide.available[1] == 0);
        const auto log = Server().Log(1, 2000);
        if (HT_CHECK_EQ(log.size(), 1u))
            HT_CHECK_EQ(log[0].body, std::string(R"({"address":")") + kAliceDot + R"(","includeUnconfirmed":false})");
    }

    // The history, from Subscan: balance transfers only, amounts in whole
    // coins turned into plancks with the chain's own decimals (10 for DOT,
    // 12 for KSM), a failed transfer kept with its state.
    {
        const struct {
            walletTypeE type;
            const char* self;
            const char* peer;
            uint64_t unit;
        } chains[] = {
            {WT_polkadot, kAliceDot, kBobDot, kPlancksPerDot},
            {WT_kusama, kAliceKsm, kBobKsm, 1000000000000ULL},
        };
        for (const auto& chain : chains) {
            const std::string list =
                SubscanTransfer(chain.peer, chain.self, kHashIn, "1.5", true, "balances", 18000000, 12) + ","
                + SubscanTransfer(chain.self, chain.peer, kHashOut, "2", false, "balances", 18000010, 3) + ","
                + SubscanTransfer(chain.self, chain.peer, kHashOut, "9", true, "assets", 18000020, 4);
            HT_REQUIRE(ScriptRoutes({Route("POST", "/api/v2/scan/transfers",
                                           {SubscanReply(R"({"count":3,"transfers":[)" + list + "]}")})}));
            std::vector<transactionDataS> history;
            std::string source;
            HT_REQUIRE_EQ(TL(tl_Transactions, chain.type, chain.self, &history, nullptr, &source), kOk);
            HT_CHECK(!source.empty());
            const auto log = Server().Log(1, 2000);
            if (HT_CHECK_EQ(log.size(), 1u)) {
                HT_CHECK_EQ(log[0].method, std::string("POST"));
                HT_CHECK_EQ(log[0].body, std::string(R"({"row":100,"page":0,"address":")") + chain.self + "\"}");
                HT_CHECK(log[0].Header("Content-Type").find("application/json") == 0);
            }
            HT_REQUIRE_EQ(history.size(), 2u);
            const struct {
                const char* hash;
                const char* from;
                const char* to;
                uint64_t amount;
                uint8_t status;
                int64_t nonce;
            } expected[] = {
                {kHashIn, chain.peer, chain.self, 3 * chain.unit / 2, 1, 12},
                {kHashOut, chain.self, chain.peer, 2 * chain.unit, 3, 3},
            };
            for (size_t i = 0; i < 2; ++i) {
                const transactionDataS& tx = history[i];
                HT_CHECK_EQ(tx.txId, std::string(expected[i].hash + 2));
                HT_CHECK_EQ(tx.status, expected[i].status);
                HT_CHECK_EQ(tx.time, static_cast<int64_t>(1699000000));
                HT_CHECK_EQ(tx.feeUnits, 156000000u);
                HT_CHECK_EQ(tx.nonce, expected[i].nonce);
                HT_REQUIRE(tx.inputs.size() == 1 && tx.outputs.size() == 1);
                HT_CHECK_EQ(tx.inputs[0].address, std::string(expected[i].from));
                HT_CHECK_EQ(tx.outputs[0].address, std::string(expected[i].to));
                HT_CHECK(tx.outputs[0].amount == uint256_t(expected[i].amount));
            }
        }
    }

    // One transfer's details, and the states of two sent transfers: in a
    // block, and failed.
    {
        HT_REQUIRE(ScriptRoutes({Route(
            "POST", "/api/scan/extrinsic",
            {SubscanReply(R"({"block_num":18000000,"success":true,"transfer":)"
                          + SubscanTransfer(kBobDot, kAliceDot, kHashIn, "0.25", true, "balances", 18000000, 12) + "}"),
             SubscanReply(R"({"block_num":18000000,"extrinsic_index":"18000000-2","success":true})"),
             SubscanReply(R"({"block_num":18000010,"success":false})")})}));
        transactionDataS details;
        char source[128] = {};
        HT_REQUIRE_EQ(TL(tl_TransactionDetails, WT_polkadot, kHashIn, &details, source), kOk);
        HT_CHECK(source[0] != 0);
        HT_CHECK_EQ(details.txId, std::string(kHashIn + 2));
        HT_CHECK_EQ(details.status, static_cast<uint8_t>(1));
        HT_REQUIRE(details.outputs.size() == 1 && details.inputs.size() == 1);
        HT_CHECK_EQ(details.outputs[0].address, std::string(kAliceDot));
        HT_CHECK(details.outputs[0].amount == uint256_t(kPlancksPerDot / 4));

        // The status screen keeps the ids as the id export writes them:
        // upper case, no prefix; Subscan is asked with "0x" and lower case.
        std::string upperIn = std::string(kHashIn + 2), upperOut = std::string(kHashOut + 2);
        std::transform(upperIn.begin(), upperIn.end(), upperIn.begin(), ::toupper);
        std::transform(upperOut.begin(), upperOut.end(), upperOut.begin(), ::toupper);
        uint8_t states[2] = {9, 9};
        const std::string ids = upperIn + "," + upperOut;
        HT_REQUIRE_EQ(TL(tl_TransactionStatus, WT_polkadot, ids.c_str(), states, 2), kOk);
        HT_CHECK_EQ(states[0], static_cast<uint8_t>(1));
        HT_CHECK_EQ(states[1], static_cast<uint8_t>(3));
        const auto log = Server().Log(3, 2000);
        if (HT_CHECK_EQ(log.size(), 3u)) {
            HT_CHECK_EQ(log[0].body, std::string(R"({"hash":")") + kHashIn + "\"}");
            HT_CHECK_EQ(log[1].body, std::string(R"({"hash":")") + kHashIn + "\"}");
            HT_CHECK_EQ(log[2].body, std::string(R"({"hash":")") + kHashOut + "\"}");
        }
    }

    HT_CHECK_EQ(UnplugAndWait(*device), id);
}

HOST_SCENARIO(79, "polkadot: DOT keep-alive transfer, chain information and nonce from the node, signed, refused "
                  "when altered, id, sized, broadcast",
              PolkadotSend)
{
    std::shared_ptr<sim::SimDevice> device;
    const uint8_t id = accountchain::PlugSigner(&device);
    HT_REQUIRE(id != 0);

    // The chain information (signed blob, spec version, genesis, head
    // block) and the nonce are left to the node service.
    const Bytes blob = SignedBlob(FromHex(kChainInfoPayload));
    HT_REQUIRE(ScriptRoutes(
        {Route("POST", chaindata::kInfoPath,
               {NodeReply(R"([{"currency":"DOT","specVersion":)" + std::to_string(kSpecVersion) + R"(,"runtimeData":")"
                          + Hex(blob) + R"(","genesisHash":")" + kGenesis + R"(","headBlockId32":")" + kHeadBlock
                          + R"(","headBlockNumber":)" + std::to_string(kHeadBlockNumber) + "}]")}),
         Route("POST", NodePath("DOT", "getNonce"),
               {NodeReply(R"([{"from":"x","nonce":")" + std::to_string(kNonce) + "\"}]")})}));
    generateTransactionParameters request{};
    Put(request.polkadot.destination.address, kBobDot);
    request.polkadot.destination.amount[0] = kAmount;
    request.polkadot.type = kKeepAlive;
    request.polkadot.tip = 0;
    request.polkadot.era = kEraPeriod;
    request.polkadot.nonce = kOpen;
    Bytes unsignedTx;
    HT_REQUIRE_EQ(TL(tl_GenerateUnsignedTransaction, id, WT_polkadot, &unsignedTx, kAliceDot, &request), kOk);
    HT_CHECK_EQ(request.polkadot.nonce, kNonce);
    {
        const auto log = Server().Log(2, 2000);
        HT_CHECK_EQ(log.size(), 2u);
        for (const auto& r : log) {
            if (r.path == chaindata::kInfoPath)
                HT_CHECK(r.body.find("\"DOT\"") != std::string::npos);
            else if (HT_CHECK_EQ(r.path, NodePath("DOT", "getNonce")))
                HT_CHECK(r.body.find(kAliceDot) != std::string::npos);
        }
    }
    // The signing payload, then the chain information for the device to
    // check, then room for its answer.
    const Bytes expectedUnsigned = Cat({FromHex(kUnsignedPayload), kBlobMarker, Compact(blob.size()), blob, Bytes(32, 0)});
    HT_CHECK_EQ(Hex(unsignedTx), Hex(expectedUnsigned));
    // The extrinsic made here from its parts is the generator's.
    HT_CHECK_EQ(Hex(SignedExtrinsic({})), std::string(kSignedExtrinsic));

    // The device answers the signed extrinsic followed by what it was shown
    // of the chain information; the library keeps only the extrinsic.
    const auto deviceAnswer = [&](const Transfer& t) {
        return [&, t](const Bytes&) { return Cat({SignedExtrinsic(t), kBlobMarker, Compact(blob.size()), blob}); };
    };
    const uint64_t unit[4] = {kPlancksPerDot, 0, 0, 0};
    signtest::DeviceAnswers(deviceAnswer({}));
    Bytes signedTx;
    HT_REQUIRE_EQ(TL(tl_SignTransactionData, id, WT_polkadot, kAliceDot, signtest::Password(),
                     signtest::PasswordLength(), &unsignedTx, &signedTx, unit, "DOT", nullptr),
                  kOk);
    HT_CHECK_EQ(Hex(signedTx), std::string(kSignedExtrinsic));
    const auto received = signtest::DeviceReceived();
    HT_CHECK(received.size() == 1 && received[0] == unsignedTx);

    // A device that signs another amount, recipient or tip is refused.
    {
        Transfer amount, recipient, tip;
        amount.amount = kAmount + 1;
        recipient.to = Bytes(32, 0x77);
        tip.tip = 1;
        const struct {
            const char* what;
            Transfer t;
        } altered[] = {{"amount", amount}, {"destination", recipient}, {"tip", tip}};
        for (const auto& change : altered) {
            signtest::DeviceAnswers(deviceAnswer(change.t));
            accountchain::ExpectRefused(id, WT_polkadot, kAliceDot, unsignedTx, kPlancksPerDot, "DOT", change.what);
        }
    }

    // The id: BLAKE2b-256 of the signed extrinsic.
    HT_CHECK_EQ(Lower(accountchain::TransactionId(WT_polkadot, signedTx)), std::string(kSignedId));

    // The size estimate of the send screen: compact fields sized as 0.
    {
        transactionSizeParameters sizing{};
        const auto words = accountchain::Words(kAmount);
        std::copy(words.begin(), words.end(), sizing.polkadot.amount);
        uint32_t size = 0;
        HT_CHECK_EQ(TL(tl_TransactionSize, id, WT_polkadot, &sizing, &size), kOk);
        HT_CHECK(size > 0);
    }

    // Polkadot has no decoder for display: the export says so rather than
    // handing back an empty record.
    {
        transactionDataS decoded;
        HT_CHECK_EQ(TL(tl_DecodeTransaction, id, WT_polkadot, signedTx.data(), static_cast<uint32_t>(signedTx.size()),
                       true, &decoded),
                    SW(EC_WRONG_DATA));
    }

    // Broadcast through the node service: "sendTransaction" with the
    // signed bytes as hexadecimal text; a refusal is no success.
    HT_REQUIRE(ScriptRoutes({Route("POST", NodePath("DOT", "sendTransaction"),
                                   {NodeReply(std::string("\"0x") + kSignedId + "\"")})}));
    const Bytes before = signedTx;
    HT_CHECK_EQ(TL(tl_SendTransaction, WT_polkadot, signedTx.data(), signedTx.size(), false), kOk);
    HT_CHECK(signedTx == before);
    {
        const auto log = Server().Log(1, 2000);
        if (HT_CHECK_EQ(log.size(), 1u))
            HT_CHECK(NodeSentBytes(log[0].body) == signedTx);
    }
    HT_REQUIRE(ScriptRoutes({Route("POST", NodePath("DOT", "sendTransaction"),
                                   {Json(R"({"errorCode":1010,"responseBody":"Invalid Transaction: Stale",)"
                                         R"("metadata":{"providedBy":"node-test"}})")})}));
    HT_CHECK(TL(tl_SendTransaction, WT_polkadot, signedTx.data(), signedTx.size(), false) != kOk);

    signtest::DeviceAnswers({});
    HT_CHECK_EQ(UnplugAndWait(*device), id);
}

}  // namespace hosttest
