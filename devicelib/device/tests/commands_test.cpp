// The short device commands against the simulated device: maximum inputs,
// the global PIN, the device's identity, the random seed, showing an address
// or a private key on the device, and the exchange transaction id. Requests
// are compared byte for byte; Base58 and SHA-256 values come from
// tests/data/make_command_vectors.py.

#include "devicelib/device/DeviceModuleHW.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "devicelib/device/tests/DeviceModuleTestSupport.h"
#include "shared/tools/TSTools.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using devtest::Bytes;
using devtest::ModuleOnDevice;
using devtest::TestModuleHW;
using sim::SimReply;

constexpr auto kNoName = static_cast<walletTypeE>(0x00000FFF); // no row in the currency table
constexpr auto kVelasToken = static_cast<walletTypeE>(0x220C0000);
// The EIP-55 test address; a Velas id in the caller's form.
constexpr const char* kHexAddress = "0x52908400098527886E0F7030069857D2E4169EE7";
constexpr const char* kBitcoinAddress = "1BoatSLRHtKNngkdXEeobR76b53LETtpyT";

class Commands : public ModuleOnDevice {
protected:
    void SetUp() override
    {
        ModuleOnDevice::SetUp();
        Start();
        ASSERT_TRUE(module->IsReady());
        device->ClearRequests();
    }
    // The only request of a command, or an empty record when there was not
    // exactly one.
    sim::SimRequest Only(uint8_t ins) const
    {
        const auto requests = device->RequestsFor(ins);
        EXPECT_EQ(requests.size(), 1u) << "INS " << int(ins);
        return requests.size() == 1 ? requests[0] : sim::SimRequest{};
    }
    TestModuleHW& M() { return *module; }
};

// ---------------------------------------------------------------------------
// MaxInputsForOutputs
// ---------------------------------------------------------------------------

TEST_F(Commands, MaxInputsRequestNamesTheTypeAndCountsAsANumber)
{
    device->SetReply(0x0D, SimReply::Ok(R"({"MaxInputs":120})"));
    uint32_t maxInputs = 0;
    EXPECT_EQ(M().MaxInputsForOutputs(WT_bitCoin, 3, &maxInputs), 0x9000);
    EXPECT_EQ(maxInputs, 120u);
    const auto request = Only(0x0D);
    EXPECT_EQ(request.Text(), R"({"type":"BitCoin1","outputs":3})");
    EXPECT_FALSE(request.marker);

    // A token is named by its network; the largest count is a plain number.
    device->ClearRequests();
    EXPECT_EQ(M().MaxInputsForOutputs(kVelasToken, 4294967295u, &maxInputs), 0x9000);
    EXPECT_EQ(Only(0x0D).Text(), R"({"type":"Velas__1","outputs":4294967295})");
}

TEST_F(Commands, MaxInputsRefusedArgumentsSendNothing)
{
    uint32_t maxInputs = 77;
    EXPECT_EQ(M().MaxInputsForOutputs(WT_bitCoin, 0, &maxInputs), 0x6AF0);
    EXPECT_EQ(M().MaxInputsForOutputs(kNoName, 3, &maxInputs), 0x6AF0);
    EXPECT_EQ(M().MaxInputsForOutputs(WT_bitCoin, 3, nullptr), 0x6AF0);
    EXPECT_TRUE(device->RequestsFor(0x0D).empty());
    EXPECT_EQ(maxInputs, 77u);
}

TEST_F(Commands, MaxInputsReplies)
{
    struct Row {
        const char* why;
        SimReply reply;
        uint16_t status;
        uint32_t maxInputs; // 77 = untouched
    } rows[] = {
        {"a count", SimReply::Ok(R"({"MaxInputs":120})"), 0x9000, 120},
        {"zero", SimReply::Ok(R"({"MaxInputs":0})"), 0x9000, 0},
        {"the largest 32-bit count", SimReply::Ok(R"({"MaxInputs":4294967295})"), 0x9000, 4294967295u},
        {"byte-order mark and other members", SimReply::Ok("\xEF\xBB\xBF{\"x\":1,\"MaxInputs\":9}"), 0x9000, 9},
        {"after a pending wait", SimReply::Pending(2, SimReply::Ok(R"({"MaxInputs":5})")), 0x9000, 5},
        {"without MaxInputs", SimReply::Ok(R"({"maxInputs":5})"), 0x6A80, 77},
        {"a count given as text", SimReply::Ok(R"({"MaxInputs":"5"})"), 0x6A80, 77},
        {"not an integer", SimReply::Ok(R"({"MaxInputs":5.5})"), 0x6A80, 77},
        // Stored in 32 bits, these would arrive as other counts.
        {"wider than 32 bits", SimReply::Ok(R"({"MaxInputs":4294967296})"), 0x6A80, 77},
        {"negative", SimReply::Ok(R"({"MaxInputs":-1})"), 0x6A80, 77},
        {"an array", SimReply::Ok(R"([{"MaxInputs":5}])"), 0x6A80, 77},
        {"not JSON", SimReply::Ok("MaxInputs=5"), 0x6602, 77},
        {"no data", SimReply::Ok(), 0x6602, 77},
        {"the device's status passes", SimReply::Status(0x6985, R"({"MaxInputs":5})"), 0x6985, 77},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        device->SetReply(0x0D, row.reply);
        uint32_t maxInputs = 77;
        EXPECT_EQ(M().MaxInputsForOutputs(WT_bitCoin, 2, &maxInputs), row.status);
        EXPECT_EQ(maxInputs, row.maxInputs);
    }
}

// ---------------------------------------------------------------------------
// Global PIN
// ---------------------------------------------------------------------------

TEST_F(Commands, EnterGlobalPinSendsThePasswordMember)
{
    const std::string pin = "2580";
    const auto* bytes = reinterpret_cast<const uint8_t*>(pin.data());
    device->SetReply(0x51, SimReply::Ok());

    EXPECT_EQ(M().EnterGlobalPin(bytes, 4), 0x9000);
    auto request = Only(0x51);
    EXPECT_EQ(request.Text(), R"({"password":"2HSFtb"})");
    EXPECT_FALSE(request.marker);

    // Newer firmware receives only the digest: neither the PIN nor its
    // Base58 text travels.
    M().SetProtocolNumber(101);
    device->ClearRequests();
    EXPECT_EQ(M().EnterGlobalPin(bytes, 4), 0x9000);
    request = Only(0x51);
    EXPECT_EQ(request.Text(), R"({"passwordHash":"74ob2sqDNE8KoGWb1BZqjbGHDRjzUHvJ4rUDiGM9fr9y"})");
    const std::string data(request.data.begin(), request.data.end());
    EXPECT_EQ(data.find("2580"), std::string::npos);
    EXPECT_EQ(data.find("2HSFtb"), std::string::npos);

    // A refusal is passed on; the PIN reaches no log line either way.
    device->SetReply(0x51, SimReply::Status(0x6982));
    EXPECT_EQ(M().EnterGlobalPin(bytes, 4), 0x6982);
    const std::string lines = log.All();
    EXPECT_EQ(lines.find("2580"), std::string::npos);
    EXPECT_EQ(lines.find("2HSFtb"), std::string::npos);
    EXPECT_EQ(lines.find("74ob2sqDNE8KoGWb1BZqjbGHDRjzUHvJ4rUDiGM9fr9y"), std::string::npos);
}

TEST_F(Commands, MissingPinIsWrongData)
{
    EXPECT_EQ(M().EnterGlobalPin(nullptr, 4), 0x6A80);
    EXPECT_EQ(M().EnterGlobalPin(nullptr, 0), 0x6A80);
    EXPECT_TRUE(device->RequestsFor(0x51).empty());

    // An empty PIN that is given is sent.
    device->SetReply(0x51, SimReply::Ok());
    const uint8_t none = 0;
    EXPECT_EQ(M().EnterGlobalPin(&none, 0), 0x9000);
    EXPECT_EQ(Only(0x51).Text(), R"({"password":""})");
}

// ---------------------------------------------------------------------------
// Commands without data: identity, seed, forgetting the PIN
// ---------------------------------------------------------------------------

TEST_F(Commands, StatusOnlyCommandsPassTheStatus)
{
    struct Row {
        const char* name;
        uint8_t ins;
        std::function<uint16_t(TestModuleHW&)> call;
    } rows[] = {
        {"ResetRNGSeed", 0x53, [](TestModuleHW& m) { return m.ResetRNGSeed(); }},
        {"ForgetGlobalPin", 0x54, [](TestModuleHW& m) { return m.ForgetGlobalPin(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const SimReply& reply : {SimReply::Ok(), SimReply::Status(0x6985),
                                      SimReply::Pending(2, SimReply::Status(0x6982))}) {
            device->ClearRequests();
            device->SetReply(row.ins, reply);
            EXPECT_EQ(row.call(M()), reply.status);
            const auto request = Only(row.ins);
            EXPECT_TRUE(request.data.empty()) << "no data";
            EXPECT_FALSE(request.marker);
        }
    }
}

TEST_F(Commands, DeviceIdDecodesBase58)
{
    struct Row {
        const char* why;
        SimReply reply;
        uint16_t status;
        std::vector<uint8_t> id; // {0xEE} = untouched
    } rows[] = {
        {"leading ones are zero bytes", SimReply::Ok(R"({"deviceID":"1113yKA7LqT"})"), 0x9000,
         devtest::FromHex("00000005f74e886f66")},
        {"an empty text is no bytes", SimReply::Ok(R"({"deviceID":""})"), 0x9000, {}},
        {"after a pending wait", SimReply::Pending(2, SimReply::Ok(R"({"deviceID":"2"})")), 0x9000, {0x01}},
        {"a zero is outside the alphabet", SimReply::Ok(R"({"deviceID":"3yKA0"})"), 0x6A80, {0xEE}},
        {"so is a capital O", SimReply::Ok(R"({"deviceID":"O"})"), 0x6A80, {0xEE}},
        {"and a capital I", SimReply::Ok(R"({"deviceID":"3yKAI"})"), 0x6A80, {0xEE}},
        {"a zero byte inside the text", SimReply::Ok(R"({"deviceID":"3y\u0000K"})"), 0x6A80, {0xEE}},
        {"not a text", SimReply::Ok(R"({"deviceID":123})"), 0x6A80, {0xEE}},
        {"missing", SimReply::Ok(R"({"deviceId":"2"})"), 0x6A80, {0xEE}},
        {"not JSON", SimReply::Ok("deviceID 2"), 0x6602, {0xEE}},
        {"the device's status passes", SimReply::Status(0x6982, R"({"deviceID":"2"})"), 0x6982, {0xEE}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        device->ClearRequests();
        device->SetReply(0x52, row.reply);
        std::vector<uint8_t> id = {0xEE};
        EXPECT_EQ(M().DeviceID(&id), row.status);
        EXPECT_EQ(id, row.id);
        const auto request = Only(0x52);
        EXPECT_TRUE(request.marker);
        EXPECT_TRUE(request.data.empty());
    }
    device->ClearRequests();
    EXPECT_EQ(M().DeviceID(nullptr), 0x6AF0);
    EXPECT_TRUE(device->RequestsFor(0x52).empty());
}

// ---------------------------------------------------------------------------
// Showing an address or a private key on the device
// ---------------------------------------------------------------------------

TEST_F(Commands, DisplayAddressRequests)
{
    const std::string velasForm = owner.velas.AddressToType(kHexAddress, AT_VelasLegacy, "");
    ASSERT_FALSE(velasForm.empty());
    ASSERT_NE(velasForm, kHexAddress);
    struct Row {
        const char* why;
        walletTypeE type;
        const char* address;
        const char* extraInfo;
        std::string request;
    } rows[] = {
        {"with extra information", WT_bitCoin, kBitcoinAddress, "m/44'/0'/0'",
         std::string(R"({"type":"BitCoin1","address":")") + kBitcoinAddress + R"(","extraInfo":"m/44'/0'/0'"})"},
        {"empty extra information is left out", WT_bitCoin, kBitcoinAddress, "",
         std::string(R"({"type":"BitCoin1","address":")") + kBitcoinAddress + R"("})"},
        {"missing extra information is left out", WT_bitCoin, kBitcoinAddress, nullptr,
         std::string(R"({"type":"BitCoin1","address":")") + kBitcoinAddress + R"("})"},
        {"an empty address is still sent", WT_bitCoin, "", nullptr, R"({"type":"BitCoin1","address":""})"},
        {"texts are escaped", WT_bitCoin, "a\"b\x01" "c\\", "x\ny",
         R"({"type":"BitCoin1","address":"a\"b\u0001c\\","extraInfo":"x\ny"})"},
        {"a Velas id goes in the device's form", WT_velas, kHexAddress, nullptr,
         R"({"type":"Velas__1","address":")" + velasForm + R"("})"},
        {"so does a Velas token's", kVelasToken, kHexAddress, nullptr,
         R"({"type":"Velas__1","address":")" + velasForm + R"("})"},
        {"other families' ids are unchanged", WT_ethereum, kHexAddress, nullptr,
         std::string(R"({"type":"Ethereum","address":")") + kHexAddress + R"("})"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        device->ClearRequests();
        device->SetReply(0x32, SimReply::Ok());
        EXPECT_EQ(M().DisplayAddress(row.type, row.address, row.extraInfo), 0x9000);
        const auto request = Only(0x32);
        EXPECT_EQ(request.Text(), row.request);
        EXPECT_FALSE(request.marker);
    }

    device->ClearRequests();
    EXPECT_EQ(M().DisplayAddress(WT_bitCoin, nullptr, "x"), 0x6AF0);
    EXPECT_EQ(M().DisplayAddress(kNoName, kBitcoinAddress, nullptr), 0x6AF0);
    EXPECT_TRUE(device->RequestsFor(0x32).empty());
    device->SetReply(0x32, SimReply::Status(0x6985));
    EXPECT_EQ(M().DisplayAddress(WT_bitCoin, kBitcoinAddress, nullptr), 0x6985);
}

TEST_F(Commands, DisplayPrivateKeyRequests)
{
    const std::string velasForm = owner.velas.AddressToType(kHexAddress, AT_VelasLegacy, "");
    ASSERT_FALSE(velasForm.empty());
    const std::string password = "hunter2";
    const auto* bytes = reinterpret_cast<const uint8_t*>(password.data());
    struct Row {
        const char* why;
        walletTypeE type;
        const char* id;
        int32_t protocol;
        std::string request;
    } rows[] = {
        {"Base58 password up to protocol 100", WT_bitCoin, kBitcoinAddress, 100,
         std::string(R"({"type":"BitCoin1","wallet":")") + kBitcoinAddress + R"(","password":"4xbTD11oSH"})"},
        {"the digest above", WT_bitCoin, kBitcoinAddress, 101,
         std::string(R"({"type":"BitCoin1","wallet":")") + kBitcoinAddress
             + R"(","passwordHash":"7USMPU8PXgqiBParXrqZbeRuQioh5wWyhGekopmQPTpw"})"},
        {"a Velas id goes in the device's form", WT_velas, kHexAddress, 100,
         R"({"type":"Velas__1","wallet":")" + velasForm + R"(","password":"4xbTD11oSH"})"},
        {"other families' ids are unchanged", WT_ethereum, kHexAddress, 100,
         std::string(R"({"type":"Ethereum","wallet":")") + kHexAddress + R"(","password":"4xbTD11oSH"})"},
        {"the id is escaped", WT_bitCoin, "q\"\t", 100,
         R"({"type":"BitCoin1","wallet":"q\"\t","password":"4xbTD11oSH"})"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        M().SetProtocolNumber(row.protocol);
        device->ClearRequests();
        device->SetReply(0x33, SimReply::Ok());
        EXPECT_EQ(M().DisplayPrivateKey(row.type, row.id, bytes, uint16_t(password.size())), 0x9000);
        const auto request = Only(0x33);
        EXPECT_EQ(request.Text(), row.request);
        EXPECT_FALSE(request.marker);
    }

    // Unlike the address, an empty id is refused.
    device->ClearRequests();
    EXPECT_EQ(M().DisplayPrivateKey(WT_bitCoin, "", bytes, 7), 0x6AF0);
    EXPECT_EQ(M().DisplayPrivateKey(WT_bitCoin, nullptr, bytes, 7), 0x6AF0);
    EXPECT_EQ(M().DisplayPrivateKey(kNoName, kBitcoinAddress, bytes, 7), 0x6AF0);
    EXPECT_TRUE(device->RequestsFor(0x33).empty());

    device->SetReply(0x33, SimReply::Status(0x6982));
    EXPECT_EQ(M().DisplayPrivateKey(WT_bitCoin, kBitcoinAddress, bytes, 7), 0x6982);
    const std::string lines = log.All();
    EXPECT_EQ(lines.find("hunter2"), std::string::npos);
    EXPECT_EQ(lines.find("4xbTD11oSH"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Exchange transaction id
// ---------------------------------------------------------------------------

// The first character of an exchange partner's code sits in the lowest byte.
constexpr uint64_t kChnow = 0x776f6e6863; // "chnow" and three zero bytes

TEST_F(Commands, ExchangeIdRequest)
{
    device->SetReply(0x34, SimReply::Ok(R"({"exchangeTransactionID":"tx-1"})"));
    struct Row {
        const char* why;
        uint64_t exchangeId;
        uint256_t amount;
        std::string from, to, fromAddress, toAddress, refund;
        std::string request;
    } rows[] = {
        {"five characters, the amount 10^18 in decimal", kChnow, uint256_t(1000000000000000000ULL), "BTC", "ETH",
         "bc1qsender", "0xreceiver", "",
         R"({"exchangeID":"chnow","fromCurrency":"BTC","toCurrency":"ETH","fromAmount":"1000000000000000000",)"
         R"("fromAddress":"bc1qsender","toAddress":"0xreceiver","refundAddress":""})"},
        {"an amount above 64 bits", 0x3130303030303030ULL, uint256_t(1) << 200, "a", "b", "", "", "r",
         R"({"exchangeID":"00000001","fromCurrency":"a","toCurrency":"b",)"
         R"("fromAmount":"1606938044258990275541962092341162602522202993782792835301376",)"
         R"("fromAddress":"","toAddress":"","refundAddress":"r"})"},
        {"the code ends at its first zero byte; texts are escaped", 0x6400006261ULL, uint256_t(0), "B\"TC", "E\x1f",
         "x\\y", "", "",
         R"({"exchangeID":"ab","fromCurrency":"B\"TC","toCurrency":"E\u001f","fromAmount":"0",)"
         R"("fromAddress":"x\\y","toAddress":"","refundAddress":""})"},
        {"a control byte inside the code", 0x0A41ULL, uint256_t(7), "a", "b", "", "", "",
         R"({"exchangeID":"A\n","fromCurrency":"a","toCurrency":"b","fromAmount":"7",)"
         R"("fromAddress":"","toAddress":"","refundAddress":""})"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        device->ClearRequests();
        char buffer[16] = {};
        uint32_t length = sizeof buffer;
        EXPECT_EQ(M().CreateExchangeTransactionID(row.exchangeId, row.from, row.to, row.amount, row.fromAddress,
                                                  row.toAddress, row.refund, buffer, &length),
                  0x9000);
        EXPECT_EQ(length, 4u);
        EXPECT_EQ(std::string(buffer), "tx-1");
        const auto request = Only(0x34);
        EXPECT_EQ(request.Text(), row.request);
        EXPECT_TRUE(request.marker);
    }
}

TEST_F(Commands, ExchangeIdResultBuffer)
{
    const SimReply eight = SimReply::Ok(R"({"exchangeTransactionID":"ABCDEFGH"})");
    struct Row {
        const char* why;
        SimReply reply;
        uint32_t capacity;
        bool withBuffer;
        uint16_t status;
        uint32_t length;    // afterwards; a failed read leaves the capacity
        std::string buffer; // what the 12-byte buffer holds afterwards, '*' untouched
    } rows[] = {
        {"fits: copied without a terminating zero", eight, 12, true, 0x9000, 8, "ABCDEFGH****"},
        {"fits exactly", eight, 8, true, 0x9000, 8, "ABCDEFGH****"},
        {"capacity 0 asks for 8", eight, 0, true, 0x6700, 8, "************"},
        {"one short", eight, 7, true, 0x6700, 8, "************"},
        {"no buffer", eight, 12, false, 0x6AF0, 8, "************"},
        {"an empty id", SimReply::Ok(R"({"exchangeTransactionID":""})"), 12, true, 0x9000, 0, "************"},
        {"a zero byte is part of the id", SimReply::Ok(R"({"exchangeTransactionID":"a\u0000b"})"), 12, true, 0x9000,
         3, std::string("a\0b*********", 12)},
        {"not a text", SimReply::Ok(R"({"exchangeTransactionID":12345678})"), 12, true, 0x6A80, 12, "************"},
        {"missing", SimReply::Ok(R"({"exchangeTransactionId":"x"})"), 12, true, 0x6A80, 12, "************"},
        {"not an object", SimReply::Ok(R"(["ABCDEFGH"])"), 12, true, 0x6A80, 12, "************"},
        {"not JSON", SimReply::Ok("ABCDEFGH"), 12, true, 0x6602, 12, "************"},
        {"the device's status passes", SimReply::Status(0x6A88), 12, true, 0x6A88, 12, "************"},
        {"after a pending wait", SimReply::Pending(2, eight), 12, true, 0x9000, 8, "ABCDEFGH****"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        device->SetReply(0x34, row.reply);
        char buffer[12];
        std::memset(buffer, '*', sizeof buffer);
        uint32_t length = row.capacity;
        EXPECT_EQ(M().CreateExchangeTransactionID(kChnow, "BTC", "ETH", uint256_t(1), "", "", "",
                                                  row.withBuffer ? buffer : nullptr, &length),
                  row.status);
        EXPECT_EQ(length, row.length);
        EXPECT_EQ(std::string(buffer, sizeof buffer), row.buffer);
    }

    device->ClearRequests();
    EXPECT_EQ(M().CreateExchangeTransactionID(kChnow, "BTC", "ETH", uint256_t(1), "", "", "", nullptr, nullptr),
              0x6AF0);
    EXPECT_TRUE(device->RequestsFor(0x34).empty());
}

// ---------------------------------------------------------------------------
// The exchange's own failures reach every command
// ---------------------------------------------------------------------------

TEST_F(Commands, WithoutAChannelEveryCommandAnswers6901)
{
    M().Close();
    uint32_t count = 0;
    std::vector<uint8_t> id;
    const uint8_t pin[] = {'1'};
    char buffer[8];
    uint32_t length = sizeof buffer;
    EXPECT_EQ(M().MaxInputsForOutputs(WT_bitCoin, 1, &count), 0x6901);
    EXPECT_EQ(M().EnterGlobalPin(pin, 1), 0x6901);
    EXPECT_EQ(M().DisplayPrivateKey(WT_bitCoin, kBitcoinAddress, pin, 1), 0x6901);
    EXPECT_EQ(M().DeviceID(&id), 0x6901);
    EXPECT_EQ(M().ResetRNGSeed(), 0x6901);
    EXPECT_EQ(M().ForgetGlobalPin(), 0x6901);
    EXPECT_EQ(M().DisplayAddress(WT_bitCoin, kBitcoinAddress, nullptr), 0x6901);
    EXPECT_EQ(M().CreateExchangeTransactionID(kChnow, "a", "b", uint256_t(1), "", "", "", buffer, &length), 0x6901);
    EXPECT_EQ(length, sizeof buffer);
}

} // namespace
