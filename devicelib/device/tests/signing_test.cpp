// Signing on the hardware device against the simulated device: the request
// texts of both protocol forms (Base58 members up to 1.0, attachments
// above), multipliers, tickers and exchange signatures, the signed result
// read back from "signedData" or from the reply's attachments, and the
// reader of reply attachments on its own.
//
// Expected request texts come from data/signing_requests.txt, written by
// data/make_signing_requests.py (Base58 from its definition, Base32 by
// Python's base64.b32encode, SHA-256 by hashlib).

#include "devicelib/device/DeviceModuleHW.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "devicelib/device/tests/DeviceModuleTestSupport.h"
#include "shared/tools/TSTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

namespace {

using devtest::Bytes;
using devtest::FromHex;
using devtest::ModuleOnDevice;
using devtest::TestModuleHW;
using sim::SimReply;

constexpr uint8_t kInsTx = 0x10;
constexpr uint8_t kInsData = 0x11;
constexpr uint8_t kInsAttachments = 0x41;

// --- the fixture file and the inputs that produced it -----------------------

const std::map<std::string, std::string>& Expected()
{
    static const std::map<std::string, std::string> values = [] {
        std::map<std::string, std::string> read;
        std::ifstream file("data/signing_requests.txt");
        std::string line;
        while (std::getline(file, line)) {
            const size_t tab = line.find('\t');
            if (tab != std::string::npos)
                read[line.substr(0, tab)] = line.substr(tab + 1);
        }
        return read;
    }();
    return values;
}

std::string Fixture(const std::string& name)
{
    const auto it = Expected().find(name);
    EXPECT_NE(it, Expected().end()) << "missing fixture value " << name;
    return it == Expected().end() ? std::string() : it->second;
}

const std::string kWallet = "1BoatSLRHtKNngkdXEeobR76b53LETtpyT";
const std::string kPassword = "correct horse 7";

std::vector<uint8_t> TxBytes()
{
    std::vector<uint8_t> tx = {0x00, 0x00};
    for (int i = 0; i < 46; ++i)
        tx.push_back(static_cast<uint8_t>(3 * i + 1));
    return tx;
}

std::vector<uint8_t> MessageBytes()
{
    return Bytes("Sign in to example.org\n");
}

exchangeSigInfoS Exchange(uint32_t sigType)
{
    exchangeSigInfoS info{};
    info.sigType = sigType;
    for (int i = 0; i < 512; ++i)
        info.sigData[i] = static_cast<uint8_t>(7 * i + 3);
    info.sigDestType = WT_ethereum;
    info.sigDestMultiplier = uint256_t(1000000000000000000ULL);
    return info;
}

const uint8_t* Pw()
{
    return reinterpret_cast<const uint8_t*>(kPassword.data());
}

uint16_t PwLength()
{
    return static_cast<uint16_t>(kPassword.size());
}

// A little-endian attachment block written out by hand.
class Block {
public:
    explicit Block(uint32_t count) { U32(count); }
    Block& Entry(uint32_t key, uint32_t length, const std::vector<uint8_t>& bytes)
    {
        U32(key);
        U32(length);
        data.insert(data.end(), bytes.begin(), bytes.end());
        return *this;
    }
    Block& Raw(const std::vector<uint8_t>& bytes)
    {
        data.insert(data.end(), bytes.begin(), bytes.end());
        return *this;
    }
    std::vector<uint8_t> bytes() const { return data; }
    std::string text() const { return std::string(data.begin(), data.end()); }

private:
    void U32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            data.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    std::vector<uint8_t> data;
};

std::string SignedReply(const std::string& base58)
{
    return R"({"signedData":")" + base58 + R"("})";
}

// ---------------------------------------------------------------------------
// Whole requests, byte for byte, at both protocol forms
// ---------------------------------------------------------------------------

class Signing : public ModuleOnDevice {
protected:
    // A module at the given protocol whose device signs both kinds with the
    // fixture's signed bytes, in the form that protocol uses.
    TestModuleHW& StartAt(int32_t protocol, bool waitForPending = true)
    {
        auto& m = Start(waitForPending);
        m.SetProtocolNumber(protocol);
        if (protocol > 100) {
            device->SetReply(kInsTx, SimReply::Ok());
            device->SetReply(kInsData, SimReply::Ok());
            device->SetReply(kInsAttachments, SimReply::Ok(Block(1).Entry(0, 71, Signed()).text()));
        } else {
            device->SetReply(kInsTx, SimReply::Ok(SignedReply(Fixture("signed_base58"))));
            device->SetReply(kInsData, SimReply::Ok(SignedReply(Fixture("signed_base58"))));
        }
        device->ClearRequests();
        return m;
    }
    static std::vector<uint8_t> Signed() { return FromHex(Fixture("signed_bytes")); }

    // The text of the only request with this INS.
    std::string OnlyRequest(uint8_t ins)
    {
        const auto requests = device->RequestsFor(ins);
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? std::string() : requests[0].Text();
    }

    // Signs the fixture's transaction; the request text.
    std::string TxRequest(TestModuleHW& m, const uint256_t& multiplier, const char* ticker,
                          const exchangeSigInfoS* exchange, uint16_t expected = 0x9000)
    {
        device->ClearRequests();
        auto data = TxBytes();
        EXPECT_EQ(m.SignTransactionData(WT_bitCoin, kWallet.c_str(), Pw(), PwLength(), &data, &multiplier, ticker,
                                        exchange),
                  expected);
        return OnlyRequest(kInsTx);
    }
};

TEST_F(Signing, TransactionRequestAndResultAtBothProtocols)
{
    for (const int32_t protocol : {100, 101}) {
        SCOPED_TRACE(protocol);
        TearDown();
        SetUp();
        auto& m = StartAt(protocol);
        auto data = TxBytes();
        const uint256_t multiplier(100000000ULL);
        const exchangeSigInfoS exchange = Exchange(EST_changeNow);
        EXPECT_EQ(m.SignTransactionData(WT_bitCoin, kWallet.c_str(), Pw(), PwLength(), &data, &multiplier, "BTC",
                                        &exchange),
                  0x9000);
        EXPECT_EQ(data, Signed());

        const auto requests = device->Requests();
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests[0].ins, kInsTx);
        EXPECT_TRUE(requests[0].marker);
        EXPECT_TRUE(requests[0].encrypted);
        EXPECT_EQ(requests[0].Text(), Fixture("sign_tx_" + std::to_string(protocol)));
        if (protocol > 100) {
            // The data follows as one continuation after the command's 0x9000.
            ASSERT_EQ(requests.size(), 2u);
            EXPECT_EQ(requests[1].ins, kInsAttachments);
            EXPECT_EQ(requests[1].p1, std::vector<uint8_t>{0});
            EXPECT_EQ(Bytes(requests[1].Text()), FromHex(Fixture("attachments_tx")));
        } else {
            EXPECT_EQ(requests.size(), 1u) << "no continuation up to protocol 1.0";
        }
    }
}

TEST_F(Signing, DataRequestAndResultAtBothProtocols)
{
    for (const int32_t protocol : {100, 101}) {
        SCOPED_TRACE(protocol);
        TearDown();
        SetUp();
        auto& m = StartAt(protocol);
        const auto message = MessageBytes();
        std::vector<uint8_t> out = {0xEE};
        EXPECT_EQ(m.SignData(WT_ethereum, 1, kWallet.c_str(), Pw(), PwLength(), &message, &out), 0x9000);
        EXPECT_EQ(out, Signed());
        EXPECT_EQ(message, MessageBytes()) << "the data signed is not touched";

        const auto requests = device->Requests();
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests[0].ins, kInsData);
        EXPECT_TRUE(requests[0].marker);
        EXPECT_EQ(requests[0].Text(), Fixture("sign_data_" + std::to_string(protocol)));
        if (protocol > 100) {
            ASSERT_EQ(requests.size(), 2u);
            EXPECT_EQ(requests[1].ins, kInsAttachments);
            EXPECT_EQ(Bytes(requests[1].Text()), FromHex(Fixture("attachments_data")));
        } else {
            EXPECT_EQ(requests.size(), 1u);
        }
    }
}

TEST_F(Signing, PasswordStaysOutOfTheLog)
{
    for (const int32_t protocol : {100, 101}) {
        SCOPED_TRACE(protocol);
        TearDown();
        SetUp();
        auto& m = StartAt(protocol);
        // A refusal, a success and a reply that does not read: each path
        // that might log.
        device->PushReply(kInsTx, SimReply::Status(0x6982));
        device->PushReply(kInsData, SimReply::Ok("not json"));
        auto data = TxBytes();
        const uint256_t multiplier(1);
        m.SignTransactionData(WT_bitCoin, kWallet.c_str(), Pw(), PwLength(), &data, &multiplier, nullptr, nullptr);
        m.SignTransactionData(WT_bitCoin, kWallet.c_str(), Pw(), PwLength(), &data, &multiplier, nullptr, nullptr);
        const auto message = MessageBytes();
        std::vector<uint8_t> out;
        m.SignData(WT_ethereum, 0, kWallet.c_str(), Pw(), PwLength(), &message, &out);
        const std::string all = log.All();
        EXPECT_EQ(all.find(kPassword), std::string::npos);
        EXPECT_EQ(all.find(Fixture("password_base58")), std::string::npos);
    }
}

// ---------------------------------------------------------------------------
// Members of the transaction request
// ---------------------------------------------------------------------------

TEST_F(Signing, MultiplierIsANumberUpTo64BitsAndAStringAbove)
{
    auto& m = StartAt(100);
    const uint256_t two64 = uint256_t(1) << 64;
    struct Row {
        const char* why;
        uint256_t value;
        std::string json;
    } rows[] = {
        {"10^18 as a number", uint256_t(1000000000000000000ULL), "1000000000000000000"},
        {"2^64 - 1 still a number", two64 - 1, "18446744073709551615"},
        {"2^64 a string of twenty digits", two64, "\"18446744073709551616\""},
        {"2^256 - 1 a string", ~uint256_t(),
         "\"115792089237316195423570985008687907853269984665640564039457584007913129639935\""},
        {"zero", uint256_t(), "0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(DeviceModuleHW::MultiplierText(row.value), row.json);
        const std::string text = TxRequest(m, row.value, "BTC", nullptr);
        EXPECT_NE(text.find(",\"multiplier\":" + row.json + ",\"ticker\":"), std::string::npos) << text;

        // The exchange partner's multiplier is written the same way.
        exchangeSigInfoS exchange = Exchange(EST_changelly);
        exchange.sigDestMultiplier = row.value;
        const std::string withExchange = TxRequest(m, uint256_t(1), "BTC", &exchange);
        EXPECT_NE(withExchange.find(",\"sigDestMultiplier\":" + row.json + "}}"), std::string::npos) << withExchange;
    }
}

TEST_F(Signing, TickerIsTheBase58OfAtMostEightBytes)
{
    auto& m = StartAt(100);
    const char unterminated[8] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}; // no zero byte
    struct Row {
        const char* why;
        const char* ticker;
        std::string expected;
    } rows[] = {
        {"no ticker", nullptr, ""},
        {"an empty ticker", "", ""},
        {"a short ticker", "BTC", TSTools::EncodeBase58(Bytes("BTC"), B58_bitcoin)},
        {"longer than 8 bytes is cut", "ABCDEFGHIJ", Fixture("ticker_cut")},
        {"exactly 8 bytes", "ABCDEFGH", Fixture("ticker_cut")},
        {"8 bytes read, never the 9th", unterminated, Fixture("ticker_cut")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        const std::string text = TxRequest(m, uint256_t(8), row.ticker, nullptr);
        EXPECT_NE(text.find(",\"ticker\":\"" + row.expected + "\"}"), std::string::npos) << text;
    }
}

TEST_F(Signing, ExchangeSignatureMemberOnlyForAPartner)
{
    auto& m = StartAt(100);
    const std::string base32 = Fixture("sigdata_base32");
    ASSERT_EQ(base32.size(), 824u);
    struct Row {
        const char* why;
        std::optional<uint32_t> sigType;
        std::string member; // empty: no member
    } rows[] = {
        {"no exchange information", std::nullopt, ""},
        {"sigType 4 means none", EST_unknown, ""},
        {"ChangeNOW", EST_changeNow,
         R"(,"exchangeSigInfo":{"sigType":"CHGNOW01","sigData":")" + base32
             + R"(","sigDestType":"Ethereum","sigDestMultiplier":1000000000000000000}})"},
        {"changelly", EST_changelly, R"(,"exchangeSigInfo":{"sigType":"CHANGE01","sigData":")" + base32},
        {"referral link", EST_refLink1, R"(,"exchangeSigInfo":{"sigType":"URL_REF1","sigData":")" + base32},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        exchangeSigInfoS exchange{};
        if (row.sigType)
            exchange = Exchange(*row.sigType);
        const std::string text = TxRequest(m, uint256_t(8), "BTC", row.sigType ? &exchange : nullptr);
        if (row.member.empty()) {
            EXPECT_EQ(text.find("exchangeSigInfo"), std::string::npos) << text;
            EXPECT_EQ(text.back(), '}');
            EXPECT_NE(text.find(R"(,"ticker":")"), std::string::npos);
        } else {
            EXPECT_NE(text.find(row.member), std::string::npos) << text;
        }
    }
}

TEST_F(Signing, VelasWalletGoesInTheDeviceForm)
{
    auto& m = StartAt(100);
    const std::string hex = "0x52908400098527886E0F7030069857D2E4169EE7"; // EIP-55 test address
    const std::string legacy = owner.velas.AddressToType(hex, AT_VelasLegacy, "");
    ASSERT_FALSE(legacy.empty());
    const auto message = MessageBytes();
    std::vector<uint8_t> out;
    EXPECT_EQ(m.SignData(WT_velas, 0, hex.c_str(), Pw(), PwLength(), &message, &out), 0x9000);
    EXPECT_NE(OnlyRequest(kInsData).find(R"("type":"Velas__1","signatureType":"SDTDefau","wallet":")" + legacy + "\""),
              std::string::npos);
}

// ---------------------------------------------------------------------------
// Signature kinds, binary members
// ---------------------------------------------------------------------------

TEST_F(Signing, SignatureKindNames)
{
    const std::pair<uint8_t, const char*> rows[] = {
        {0, "SDTDefau"}, {1, "SDTEi712"}, {2, "SDTBTPKH"}, {3, "SDTBTPSH"}, {4, "SDTBWPKH"},
        {5, "SDTCSHEL"}, {6, "SDTCSTAK"}, {7, "SDTCNOST"}, {8, "SDTDefau"}, {255, "SDTDefau"},
    };
    for (const auto& [kind, name] : rows)
        EXPECT_EQ(DeviceModuleHW::SignatureTypeName(kind), name) << int(kind);

    // Kinds 0 and 8 both go out as the default.
    auto& m = StartAt(100);
    for (const uint8_t kind : {0, 8}) {
        SCOPED_TRACE(int(kind));
        device->ClearRequests();
        const auto message = MessageBytes();
        std::vector<uint8_t> out;
        EXPECT_EQ(m.SignData(WT_ethereum, kind, kWallet.c_str(), Pw(), PwLength(), &message, &out), 0x9000);
        EXPECT_NE(OnlyRequest(kInsData).find(R"({"type":"Ethereum","signatureType":"SDTDefau","wallet":)"),
                  std::string::npos);
    }
}

TEST_F(Signing, BinaryMemberFollowsTheProtocol)
{
    auto& m = Start();
    const std::vector<uint8_t> bytes = {0x00, 0x01, 0x02};
    m.SetProtocolNumber(100);
    EXPECT_EQ(m.BinaryMember("data", bytes, 0), R"("data":"15T")");
    EXPECT_EQ(m.BinaryMember("data", {}, 0), R"("data":"")");
    m.SetProtocolNumber(101);
    EXPECT_EQ(m.BinaryMember("data", bytes, 0), R"("dataBinaryID":0)");
    EXPECT_EQ(m.BinaryMember("blob", bytes, 4294967295u), R"("blobBinaryID":4294967295)");
}

// ---------------------------------------------------------------------------
// Checks before the exchange
// ---------------------------------------------------------------------------

TEST_F(Signing, MissingArgumentsSendNothing)
{
    auto& m = StartAt(100);
    const uint256_t multiplier(8);
    const auto message = MessageBytes();
    auto data = TxBytes();
    std::vector<uint8_t> out;
    const auto unknownType = static_cast<walletTypeE>(0x00000FFF);
    struct Row {
        const char* why;
        std::function<uint16_t()> call;
    } rows[] = {
        {"tx: no address", [&] { return m.SignTransactionData(WT_bitCoin, nullptr, Pw(), PwLength(), &data, &multiplier, nullptr, nullptr); }},
        {"tx: empty address", [&] { return m.SignTransactionData(WT_bitCoin, "", Pw(), PwLength(), &data, &multiplier, nullptr, nullptr); }},
        {"tx: no device name", [&] { return m.SignTransactionData(unknownType, kWallet.c_str(), Pw(), PwLength(), &data, &multiplier, nullptr, nullptr); }},
        {"tx: no data", [&] { return m.SignTransactionData(WT_bitCoin, kWallet.c_str(), Pw(), PwLength(), nullptr, &multiplier, nullptr, nullptr); }},
        {"tx: no multiplier", [&] { return m.SignTransactionData(WT_bitCoin, kWallet.c_str(), Pw(), PwLength(), &data, nullptr, nullptr, nullptr); }},
        {"data: no address", [&] { return m.SignData(WT_ethereum, 0, nullptr, Pw(), PwLength(), &message, &out); }},
        {"data: empty address", [&] { return m.SignData(WT_ethereum, 0, "", Pw(), PwLength(), &message, &out); }},
        {"data: no device name", [&] { return m.SignData(unknownType, 0, kWallet.c_str(), Pw(), PwLength(), &message, &out); }},
        {"data: no data", [&] { return m.SignData(WT_ethereum, 0, kWallet.c_str(), Pw(), PwLength(), nullptr, &out); }},
        {"data: no output", [&] { return m.SignData(WT_ethereum, 0, kWallet.c_str(), Pw(), PwLength(), &message, nullptr); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        device->ClearRequests();
        EXPECT_EQ(row.call(), 0x6AF0);
        EXPECT_TRUE(device->Requests().empty());
    }
    EXPECT_EQ(data, TxBytes());
    EXPECT_TRUE(out.empty());
}

// ---------------------------------------------------------------------------
// Replies up to protocol 1.0: "signedData"
// ---------------------------------------------------------------------------

TEST_F(Signing, SignedDataRepliesUpToProtocol100)
{
    const std::string bom = "\xEF\xBB\xBF";
    struct Row {
        const char* why;
        SimReply reply;
        uint16_t status;
        bool signedResult; // the output holds the fixture's signed bytes
        bool waitForPending = true;
    } rows[] = {
        {"the result", SimReply::Ok(SignedReply(Fixture("signed_base58"))), 0x9000, true},
        {"after a byte-order mark", SimReply::Ok(bom + SignedReply(Fixture("signed_base58"))), 0x9000, true},
        {"after the user confirmed", SimReply::Pending(3, SimReply::Ok(SignedReply(Fixture("signed_base58")))),
         0x9000, true},
        {"no signedData", SimReply::Ok(R"({"signed":"2g"})"), 0x6A80, false},
        {"an empty signedData", SimReply::Ok(SignedReply("")), 0x6A80, false},
        {"signedData not a string", SimReply::Ok(R"({"signedData":12})"), 0x6A80, false},
        {"signedData not Base58", SimReply::Ok(SignedReply("0OIl")), 0x6A80, false},
        {"not an object", SimReply::Ok(R"(["2g"])"), 0x6A80, false},
        {"not JSON", SimReply::Ok(R"({"signedData":)"), 0x6602, false},
        {"no data at all", SimReply::Ok(), 0x6602, false},
        {"a wrong password", SimReply::Status(0x6982, SignedReply("2g")), 0x6982, false},
        {"a refusal on the device", SimReply::Status(0x6985), 0x6985, false},
        {"still pending with waiting off", SimReply::Held(SimReply::Ok(SignedReply("2g"))), 0x91CA, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        TearDown();
        SetUp();
        auto& m = StartAt(100, row.waitForPending);
        device->SetReply(kInsTx, row.reply);
        device->SetReply(kInsData, row.reply);

        auto data = TxBytes();
        const uint256_t multiplier(8);
        EXPECT_EQ(m.SignTransactionData(WT_bitCoin, kWallet.c_str(), Pw(), PwLength(), &data, &multiplier, "BTC",
                                        nullptr),
                  row.status);
        EXPECT_EQ(data, row.signedResult ? Signed() : TxBytes());

        const auto message = MessageBytes();
        std::vector<uint8_t> out = {0xEE};
        EXPECT_EQ(m.SignData(WT_ethereum, 0, kWallet.c_str(), Pw(), PwLength(), &message, &out), row.status);
        EXPECT_EQ(out, row.signedResult ? Signed() : std::vector<uint8_t>{0xEE});
        EXPECT_TRUE(device->RequestsFor(kInsAttachments).empty());
    }
}

// ---------------------------------------------------------------------------
// Replies above protocol 1.0: the continuation's attachments
// ---------------------------------------------------------------------------

TEST_F(Signing, AttachmentRepliesAboveProtocol100)
{
    const std::vector<uint8_t> four = {0xDE, 0xAD, 0xBE, 0xEF};
    struct Row {
        const char* why;
        SimReply command;      // the reply to INS 0x10 / 0x11
        SimReply continuation; // the reply to INS 0x41
        uint16_t status;
        std::optional<std::vector<uint8_t>> result; // none: output unchanged
        bool continued = true;
    } rows[] = {
        // 12 header bytes + 4 fill one cipher block: no padding joins the rest.
        {"length 0xFFFFFFFF on the only attachment takes the rest", SimReply::Ok(),
         SimReply::Ok(Block(1).Entry(0, 0xFFFFFFFF, four).text()), 0x9000, four},
        {"an exact attachment; the cipher's padding after it is ignored", SimReply::Ok(),
         SimReply::Ok(Block(1).Entry(0, 3, {1, 2, 3}).text()), 0x9000, std::vector<uint8_t>{1, 2, 3}},
        {"key 0 among others", SimReply::Ok(),
         SimReply::Ok(Block(2).Entry(9, 1, {7}).Entry(0, 2, {5, 6}).text()), 0x9000, std::vector<uint8_t>{5, 6}},
        {"an empty result", SimReply::Ok(), SimReply::Ok(Block(1).Entry(0, 0, {}).text()), 0x9000,
         std::vector<uint8_t>{}},
        {"count 2 with one complete attachment", SimReply::Ok(),
         SimReply::Ok(Block(2).Entry(0, 3, {1, 2, 3}).text()), 0x6A80, std::nullopt},
        {"a length beyond the reply", SimReply::Ok(),
         SimReply::Ok(Block(1).Entry(0, 0xFFFFFFFE, four).text()), 0x6A80, std::nullopt},
        {"no attachment 0", SimReply::Ok(), SimReply::Ok(Block(1).Entry(1, 4, four).text()), 0x6A80, std::nullopt},
        {"JSON instead of attachments", SimReply::Ok(), SimReply::Ok(SignedReply("2g")), 0x6A80, std::nullopt},
        {"the continuation refused", SimReply::Ok(), SimReply::Status(0x6985), 0x6985, std::nullopt},
        {"the command refused: nothing follows", SimReply::Status(0x6982),
         SimReply::Ok(Block(1).Entry(0, 4, four).text()), 0x6982, std::nullopt, false},
        {"the command confirmed after a wait", SimReply::Pending(2, SimReply::Ok()),
         SimReply::Ok(Block(1).Entry(0, 0xFFFFFFFF, four).text()), 0x9000, four},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        TearDown();
        SetUp();
        auto& m = StartAt(101);
        device->SetReply(kInsTx, row.command);
        device->SetReply(kInsData, row.command);
        device->SetReply(kInsAttachments, row.continuation);

        auto data = TxBytes();
        const uint256_t multiplier(8);
        EXPECT_EQ(m.SignTransactionData(WT_bitCoin, kWallet.c_str(), Pw(), PwLength(), &data, &multiplier, "BTC",
                                        nullptr),
                  row.status);
        EXPECT_EQ(data, row.result ? *row.result : TxBytes());

        const auto message = MessageBytes();
        std::vector<uint8_t> out = {0xEE};
        EXPECT_EQ(m.SignData(WT_ethereum, 0, kWallet.c_str(), Pw(), PwLength(), &message, &out), row.status);
        EXPECT_EQ(out, row.result ? *row.result : std::vector<uint8_t>{0xEE});

        EXPECT_EQ(device->RequestsFor(kInsAttachments).size(), row.continued ? 2u : 0u);
    }
}

// ---------------------------------------------------------------------------
// The reader of reply attachments
// ---------------------------------------------------------------------------

TEST(ReadAttachments, Layouts)
{
    const std::vector<uint8_t> abc = {'a', 'b', 'c'};
    struct Row {
        const char* why;
        std::vector<uint8_t> reply;
        deviceAttachmentsT expected;
    } rows[] = {
        {"nothing", {}, {}},
        {"a cut count", {1, 0, 0}, {}},
        {"count 0", Block(0).Entry(0, 3, abc).bytes(), {}},
        {"one attachment", Block(1).Entry(5, 3, abc).bytes(), {{5, abc}}},
        {"bytes after the last one are ignored", Block(1).Entry(5, 3, abc).Raw({9, 9, 9, 9, 9, 9, 9, 9, 9}).bytes(),
         {{5, abc}}},
        {"a later key replaces an earlier one", Block(2).Entry(5, 3, abc).Entry(5, 1, {'z'}).bytes(),
         {{5, {'z'}}}},
        {"an empty attachment", Block(1).Entry(0, 0, {}).bytes(), {{0, {}}}},
        {"the rest on the last one", Block(2).Entry(1, 1, {'x'}).Entry(0, 0xFFFFFFFF, abc).bytes(),
         {{1, {'x'}}, {0, abc}}},
        {"the rest when nothing remains", Block(1).Entry(0, 0xFFFFFFFF, {}).bytes(), {{0, {}}}},
        {"the rest on an earlier one stops", Block(2).Entry(0, 0xFFFFFFFF, abc).Entry(1, 0, {}).bytes(), {}},
        {"count beyond the attachments", Block(2).Entry(0, 3, abc).bytes(), {}},
        {"a cut entry header", Block(1).Raw({0, 0, 0, 0, 3, 0, 0}).bytes(), {}},
        {"a length one past the end", Block(1).Entry(0, 4, abc).bytes(), {}},
        {"a length near 2^32 does not wrap", Block(2).Entry(0, 0xFFFFFFF8, abc).Entry(1, 0, {}).bytes(), {}},
        {"the largest count, one attachment", Block(0xFFFFFFFF).Entry(0, 3, abc).bytes(), {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(DeviceModuleHW::ReadAttachments(row.reply), row.expected);
    }
}

TEST(ReadAttachments, ReadsWhatTheWriterWrites)
{
    // SerializeAttachments writes the request side in the same layout.
    deviceAttachmentsT map = {{0, std::vector<uint8_t>(9000, 0x5A)}, {7, {}}, {0xFFFFFFFF, {1, 2}}};
    EXPECT_EQ(DeviceModuleHW::ReadAttachments(SerializeAttachments(map)), map);
}

} // namespace
