// The device command exports against a simulated hardware device (found by
// tl_Init's enumeration) and a view-only device added through the export:
// the gate and the device lookup, the status words passed on unchanged, the
// exports that do more than forward (extra fields, key decoding, the two list
// copies, the exchange id's conversions), and the outputs that must never be
// written through a null pointer.
//
// Every test of this binary shares one library, started once: tl_Init may
// run only after the simulated device is plugged in and the view-only data
// folder is private, and the test before it checks the library before
// tl_Init.

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "devicelib/api/tests/ApiTestSupport.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "shared/tools/TSTools.h"

namespace {

using sim::SimReply;

// Ids no test registers: the registry gives the smallest free ids from 1.
constexpr uint8_t kUnknownId = 200;

// Programmed as the simulated device's refusal. A call that returns this word must have carried it
// up from the device, which a code the library also produces itself, such as 0x6AF0, could not
// prove.
constexpr uint16_t kDeviceStatus = 0x6A82; // a device's "not found", made by no library layer
const char* const kPublicId = "1PMycacnJaSqwwJqjawXBErnLsZ7RkXUAs";
// Two bytes without a terminator, so every call passes the length 2 beside it. It stands at
// namespace scope because the call tables hold lambdas without captures, which can use such
// constants but no locals of a test.
const uint8_t kPassword[] = {'p', 'w'};

// A 32-byte key as 64 hexadecimal digits, and the Base58 text of its bytes
// (computed once with a from-the-definition Base58 encoder in Python).
const char* const kHexKey = "e9873d79c6d87dc0fb6a5778633389f4453213303da61f20bd67fc233aa33262";
// Expected as the "privateKey" member of the import request, and searched for in the log: this is
// the form in which the key leaves the library.
const char* const kHexKeyBase58 = "GibbqZhygNfhbfz4fb2vDg19Ym5v696w52iqZEQySHTw";
// The Bitcoin wiki's "Wallet import format" example: the WIF text and the
// Base58 text of the 32 key bytes it carries (0C28FCA3...9D72AA1D).
const char* const kWifKey = "5HueCGU8rMjxEXxiPuD5BDku4MkFqeZyd4dZ1jvhTVqvbTLvyTJ";
// The WIF text also carries a version byte and a checksum. This text covers the 32 key bytes
// alone, so a match shows that the decoder stripped the rest.
const char* const kWifKeyBase58 = "pU9CZmxPZKqcp9Y4d1kaThFkPCdTqgaXEYgJwDnnYQt";

// The library of this process: a private data folder, one simulated device
// plugged in before tl_Init, the host recording every callback.
struct Library {
    // tl_Init receives the address of this member as callback context, so it must outlive the
    // library's last callback.
    apitest::Host host;
    // The handle through which tests program replies and read the request log; it refers to the
    // same device that tl_Init enumerated.
    std::shared_ptr<sim::SimDevice> device;
    // 0 means that no registered module matched the simulated device. Ids start at 1, so the
    // marker cannot collide with a real one.
    uint8_t deviceId = 0;
    // Stays -1 until tl_Init has run; success is 0.
    int initResult = -1;
};

// Starts the library on the first call and returns the same object from then on. The first fixture
// test gets here through SetUp; the test that runs before tl_Init must not call it, or the gate it
// checks would already be open.
Library& Lib()
{
    // The object is allocated and not deleted, so no destructor runs at process exit and the host
    // pointer held by the library stays valid to the end.
    static Library* library = [] {
        auto* lib = new Library;
        apitest::UseTemporaryDataFolder();
        lib->device = sim::SimDevices::Plug();
        // The result is stored instead of asserted: gtest's ASSERT macros return without a value,
        // which does not compile in a lambda that returns a pointer. SetUp asserts it for each
        // test.
        lib->initResult = tl_Init(&apitest::Host::Callback, &lib->host, 1, 5, 0);
        std::array<uint8_t, 255> ids{};
        // In and out: the capacity on entry, here 255, the largest value the type holds, and the
        // number of ids written on return.
        uint8_t count = static_cast<uint8_t>(ids.size());
        if (lib->initResult == 0 && tl_Devices(ids.data(), &count) == 0x9000) {
            for (uint8_t i = 0; i < count; ++i) {
                // An id does not tell which device it stands for, so the module behind it is
                // matched to the plugged device by path. The null check covers an id whose module
                // cannot be had.
                const auto module = Wallet::Instance()->Device(ids[i]);
                if (module && module->Path() == lib->device->Path())
                    lib->deviceId = ids[i];
            }
        }
        return lib;
    }();
    return *library;
}

// All tests of this fixture work on one device. Replies programmed with SetReply survive
// ClearRequests, and SetUp clears nothing but the request log, so a reply set in one test is still
// in force in the next. A test must therefore program each command whose answer it relies on.
class DeviceCommands : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs against a library
    // that did not start or with device id 0.
    void SetUp() override
    {
        ASSERT_EQ(Lib().initResult, 0);
        ASSERT_NE(Lib().deviceId, 0) << "the simulated device was not registered by tl_Init";
        device = Lib().device;
        id = Lib().deviceId;
        // Empties the log that earlier tests filled, so that request counts and "nothing was sent"
        // checks refer to the running test.
        device->ClearRequests();
    }

    // The decrypted request texts of one command.
    std::vector<std::string> Sent(uint8_t ins) const
    {
        std::vector<std::string> texts;
        for (const auto& request : device->RequestsFor(ins))
            texts.push_back(request.Text());
        return texts;
    }

    // The single request of one command as JSON.
    rapidjson::Document SentJson(uint8_t ins) const
    {
        rapidjson::Document json;
        const auto texts = Sent(ins);
        // EXPECT rather than ASSERT, because the function returns a value. If nothing was sent,
        // the document stays JSON null, which Member reports as "<missing>"; if several requests
        // were sent, the last one is parsed after the failure is recorded.
        EXPECT_EQ(texts.size(), 1u);
        if (!texts.empty())
            json.Parse(texts.back().c_str());
        return json;
    }

    // Reads a text member without tripping rapidjson's own assertions. The "<missing>" answer
    // differs from an empty text, which matters where a member is expected to be present but
    // empty, as toAddress is for a null destination.
    static std::string Member(const rapidjson::Document& json, const char* name)
    {
        // The order of the conditions matters: HasMember needs an object, and operator[] needs an
        // existing member.
        if (!json.IsObject() || !json.HasMember(name) || !json[name].IsString())
            return "<missing>";
        return json[name].GetString();
    }

    // gtest builds a new fixture object for each test, so these two members are filled again from
    // Lib() every time, but they refer to the same shared device.
    std::shared_ptr<sim::SimDevice> device;
    uint8_t id = 0;
};

// One call of a status-word export on a device id, with arguments that the
// device modules accept, and the command byte the hardware device receives.
struct Call {
    // Shown by SCOPED_TRACE, since a failure inside the table loops would otherwise not tell which
    // export it belongs to.
    const char* name;
    // The forwarding test programs the refusal under this byte and then expects exactly one
    // request carrying it.
    uint8_t ins;
    // A plain function pointer, so a row can hold only a lambda without captures. Its arguments
    // come from namespace constants, from the shared outputs or from the lambda's own locals.
    uint16_t (*call)(uint8_t device);
};

// Outputs the calls write into; never read by the tests below.
struct Outputs {
    // Holds 16 elements, the capacity that the rows writing into it pass as count16. Both numbers
    // must change together, or a call could write past the array.
    std::array<uint32_t, 16> words{};
    std::array<uint8_t, 512> bytes{};
    std::array<char, 512> text{};
    uint16_t count16 = 0;
    uint32_t count32 = 0;
    uint64_t count64 = 0;
    uint8_t passId = 0;
    std::vector<std::string> names;
    std::vector<backupEraseResultS> results;
    std::vector<uint8_t> deviceId;
};
// One object serves all rows, and a call may leave its own count or length behind. Rows whose size
// argument also states a capacity therefore set it again right before the call.
Outputs out;

// The arguments of each row must pass the library's own checks, because a call refused there would
// send nothing and the forwarding test would find no request. A new row also has to answer 0x6985
// before tl_Init and 0x6AF0 for an unknown id, as the same table is run in those tests.
const std::vector<Call>& ForwardingCalls()
{
    // Static, so the table is built once and its address, which the loops over both tables take,
    // stays valid after the return.
    static const std::vector<Call> calls = {
        {"tl_WalletTypes", 0x05,
         [](uint8_t d) {
             // A capacity in elements, not bytes.
             out.count16 = 16;
             return tl_WalletTypes(d, out.words.data(), &out.count16);
         }},
        {"tl_SavedWalletTypes", 0x06,
         [](uint8_t d) {
             out.count16 = 16;
             return tl_SavedWalletTypes(d, out.words.data(), &out.count16);
         }},
        {"tl_WalletsOfTypes", 0x07,
         [](uint8_t d) {
             const uint32_t types[] = {WT_bitCoin};
             out.count32 = static_cast<uint32_t>(out.bytes.size());
             return tl_WalletsOfTypes(d, types, 1, 0xFFFFFFFF, out.bytes.data(), &out.count32);
         }},
        {"tl_GenerateWallet", 0x08,
         [](uint8_t d) {
             out.count16 = static_cast<uint16_t>(out.text.size());
             return tl_GenerateWallet(d, WT_bitCoin, kPassword, 2, nullptr, 0, out.text.data(), &out.count16,
                                      nullptr);
         }},
        {"tl_ImportWallet", 0x30,
         [](uint8_t d) {
             out.count16 = static_cast<uint16_t>(out.text.size());
             // The 64 is the number of digits in kHexKey. The key has to decode, since an
             // undecodable one is refused before command 0x30 is sent.
             return tl_ImportWallet(d, WT_bitCoin, kPassword, 2, nullptr, 0, kHexKey, 64, out.text.data(),
                                    &out.count16, nullptr);
         }},
        {"tl_WalletUserData", 0x0B,
         [](uint8_t d) {
             out.count16 = static_cast<uint16_t>(out.bytes.size());
             return tl_WalletUserData(d, WT_bitCoin, kPublicId, out.bytes.data(), &out.count16, nullptr,
                                      &out.passId);
         }},
        {"tl_SetWalletUserData", 0x0C,
         [](uint8_t d) {
             const uint8_t data[] = {'u', 'd'};
             return tl_SetWalletUserData(d, WT_bitCoin, kPublicId, data, 2, nullptr);
         }},
        {"tl_WalletStatus", 0x0E,
         [](uint8_t d) { return tl_WalletStatus(d, WT_bitCoin, kPublicId, &out.count16); }},
        {"tl_SetWalletStatus", 0x0F, [](uint8_t d) { return tl_SetWalletStatus(d, WT_bitCoin, kPublicId, 1, 1); }},
        {"tl_RemoveWallet", 0x09, [](uint8_t d) { return tl_RemoveWallet(d, WT_bitCoin, kPublicId, kPassword, 2); }},
        {"tl_ChangeWalletPassword", 0x0A,
         [](uint8_t d) {
             const uint8_t fresh[] = {'n', 'e', 'w'};
             return tl_ChangeWalletPassword(d, WT_bitCoin, kPublicId, kPassword, 2, fresh, 3);
         }},
        {"tl_CheckWalletPassword", 0x35,
         [](uint8_t d) { return tl_CheckWalletPassword(d, WT_bitCoin, kPublicId, kPassword, 2); }},
        {"tl_CopyWalletToType", 0x31,
         [](uint8_t d) {
             out.count16 = static_cast<uint16_t>(out.text.size());
             return tl_CopyWalletToType(d, WT_bitCoin, WT_bitCoinCash, kPublicId, kPassword, 2, out.text.data(),
                                        &out.count16);
         }},
        {"tl_Backup", 0x21,
         [](uint8_t d) {
             // The buffer serves as input here: it carries the four bytes of the backup's name on
             // entry, without a terminator, and count32 tells their number. Both are set on each
             // call because other rows share them.
             std::memcpy(out.bytes.data(), "name", 4);
             out.count32 = 4;
             return tl_Backup(d, 1, out.bytes.data(), &out.count32);
         }},
        {"tl_AvailableBackups", 0x23, [](uint8_t d) { return tl_AvailableBackups(d, &out.names); }},
        {"tl_Restore", 0x22,
         [](uint8_t d) {
             const uint8_t name[] = {'n', 'a', 'm', 'e'};
             return tl_Restore(d, 1, name, 4);
         }},
        {"tl_FormatSDCard", 0x24, [](uint8_t d) { return tl_FormatSDCard(d); }},
        {"tl_EraseBackups", 0x25,
         [](uint8_t d) {
             const std::vector<std::string> names{"old"};
             return tl_EraseBackups(d, &names, &out.results);
         }},
        {"tl_MaxInputsForOutputs", 0x0D,
         [](uint8_t d) { return tl_MaxInputsForOutputs(d, WT_bitCoin, 2, &out.count32); }},
        {"tl_EnterGlobalPin", 0x51,
         [](uint8_t d) {
             // The PIN is passed as characters, so the first byte is '1' (0x31) and not the number
             // 1.
             const uint8_t pin[] = {'1', '2', '3', '4'};
             return tl_EnterGlobalPin(d, pin, 4);
         }},
        {"tl_DisplayPrivateKey", 0x33,
         [](uint8_t d) { return tl_DisplayPrivateKey(d, WT_bitCoin, kPublicId, kPassword, 2); }},
        {"tl_DeviceID", 0x52, [](uint8_t d) { return tl_DeviceID(d, &out.deviceId); }},
        {"tl_ResetRNGSeed", 0x53, [](uint8_t d) { return tl_ResetRNGSeed(d); }},
        {"tl_ForgetGlobalPin", 0x54, [](uint8_t d) { return tl_ForgetGlobalPin(d); }},
        {"tl_DisplayAddress", 0x32, [](uint8_t d) { return tl_DisplayAddress(d, WT_bitCoin, kPublicId, nullptr); }},
        {"tl_CreateExchangeTransactionID", 0x34,
         [](uint8_t d) {
             // The lowest word comes first, so this is the amount 1000.
             const uint64_t amount[4] = {1000, 0, 0, 0};
             out.count32 = static_cast<uint32_t>(out.text.size());
             return tl_CreateExchangeTransactionID(d, 0, "BTC", "ETH", amount, kPublicId, "to", "refund",
                                                   out.text.data(), &out.count32);
         }},
        {"tl_DeviceDataAdd", 0x71,
         [](uint8_t d) {
             const uint8_t data[] = {'a', 'b', 'c'};
             return tl_DeviceDataAdd(d, DDT_certificate, data, 3, &out.count32);
         }},
        {"tl_DeviceDataRemove", 0x72, [](uint8_t d) { return tl_DeviceDataRemove(d, DDT_certificate, 1); }},
        {"tl_DeviceDataList", 0x70,
         [](uint8_t d) {
             out.count64 = out.bytes.size();
             return tl_DeviceDataList(d, DDT_certificate, out.bytes.data(), &out.count64);
         }},
    };
    return calls;
}

// The exports whose call above reaches no command byte of their own, or
// whose module turns a device refusal into an answer of its own.
const std::vector<Call>& OtherStatusCalls()
{
    // These rows run beside ForwardingCalls in the tests for the closed gate and for unknown ids,
    // where no device is reached. The forwarding test leaves them out.
    static const std::vector<Call> calls = {
        {"tl_ExchangeSignatureTypes", 0x13,
         [](uint8_t d) {
             out.count16 = 16;
             return tl_ExchangeSignatureTypes(d, out.words.data(), &out.count16);
         }},
        {"tl_WalletAddressTypes", 0x12,
         [](uint8_t d) {
             out.count16 = 16;
             return tl_WalletAddressTypes(d, WT_bitCoin, out.bytes.data(), &out.count16);
         }},
        {"tl_GenerateChannel", 0x60, [](uint8_t d) { return tl_GenerateChannel(d, &out.count32); }},
        {"tl_SelectChannel", 0x00, [](uint8_t d) { return tl_SelectChannel(d, 0); }},
        {"tl_TerminateChannel", 0x61, [](uint8_t d) { return tl_TerminateChannel(d, 9); }},
    };
    return calls;
}

// Builds the expected value for ExpectFirmware. The parameters are the fields that differ between
// the answers tested here.
firmwareVersionS Firmware(uint8_t major, uint8_t minor, uint16_t revision, uint16_t year, uint8_t month, uint8_t day,
                          uint8_t viewOnly)
{
    firmwareVersionS version{};
    version.major = major;
    version.minor = minor;
    version.revision = revision;
    version.year = year;
    version.month = month;
    version.day = day;
    // Protocol 1.2 is expected in all the answers compared here, even before tl_Init and for an
    // unknown id, so it is fixed instead of being a parameter.
    version.protoMajor = 1;
    version.protoMinor = 2;
    version.viewOnly = viewOnly;
    return version;
}

// Compares field by field: a failure then names the field that differs, and padding bytes in the
// structure cannot influence the result.
void ExpectFirmware(const firmwareVersionS& got, const firmwareVersionS& expected)
{
    EXPECT_EQ(got.major, expected.major);
    EXPECT_EQ(got.minor, expected.minor);
    EXPECT_EQ(got.revision, expected.revision);
    EXPECT_EQ(got.year, expected.year);
    EXPECT_EQ(got.month, expected.month);
    EXPECT_EQ(got.day, expected.day);
    EXPECT_EQ(got.protoMajor, expected.protoMajor);
    EXPECT_EQ(got.protoMinor, expected.protoMinor);
    EXPECT_EQ(got.viewOnly, expected.viewOnly);
}

// Decodes with the Bitcoin alphabet. A text that does not decode, such as Member's "<missing>", is
// reported here with its content, and the caller's size check then works on whatever bytes there
// are.
std::vector<uint8_t> Base58Bytes(const std::string& text)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(TSTools::DecodeBase58(text, &bytes, B58_bitcoin)) << text;
    return bytes;
}

// ---------------------------------------------------------------------------
// Before tl_Init. Must stay the first test of the binary: every later test
// starts the library.
// ---------------------------------------------------------------------------

TEST(DeviceCommandsBeforeInit, GateAndValuesWithoutStatusWord)
{
    // Once tl_Init has run, the gate is open and 0x6985 can no longer be expected. GTEST_SKIP
    // leaves the test at once, so a shuffled order gives a skip and not a failure.
    if (Wallet::Initialised())
        GTEST_SKIP() << "the library was started by an earlier test (shuffled order)";

    // Not initialised: zero version, protocol 1.2, view-only flag clear.
    ExpectFirmware(tl_FirmwareVersion(1), Firmware(0, 0, 0, 0, 0, 0, 0));
    const availableSpaceS space = tl_AvailableSpace(1);
    EXPECT_EQ(space.available, 0);
    EXPECT_EQ(space.complete, 0);
    // 0xFFFFFFFF says that there is no device to have a channel. It has to differ from 0, which a
    // registered device reports for its default channel.
    EXPECT_EQ(tl_CurrentChannel(1), 0xFFFFFFFFu);
    // Nothing is returned that could be compared; the call just has to come back without a library
    // behind it.
    tl_TerminateCurrentAction(1);

    for (const auto* table : {&ForwardingCalls(), &OtherStatusCalls()}) {
        for (const Call& row : *table) {
            SCOPED_TRACE(row.name);
            // No device is registered yet, and still the answer is 0x6985 and not the 0x6AF0 of an
            // unknown id. The gate is therefore judged before the id is looked up, for each export
            // in both tables.
            EXPECT_EQ(row.call(1), 0x6985);
        }
    }
}

// ---------------------------------------------------------------------------
// Ids that name no device
// ---------------------------------------------------------------------------

TEST_F(DeviceCommands, UnknownIdAnswers6AF0AndTheTableValues)
{
    // Unknown id: zero version, protocol 1.2, view-only flag set.
    ExpectFirmware(tl_FirmwareVersion(kUnknownId), Firmware(0, 0, 0, 0, 0, 0, 1));
    const availableSpaceS space = tl_AvailableSpace(kUnknownId);
    EXPECT_EQ(space.available, 0);
    EXPECT_EQ(space.complete, 0);
    // The same value as before tl_Init. A caller can tell the two states apart by the view-only
    // flag of the firmware version or by a status word, but not by the channel.
    EXPECT_EQ(tl_CurrentChannel(kUnknownId), 0xFFFFFFFFu);
    tl_TerminateCurrentAction(kUnknownId);

    for (const auto* table : {&ForwardingCalls(), &OtherStatusCalls()}) {
        for (const Call& row : *table) {
            SCOPED_TRACE(row.name);
            // The arguments are the valid ones of the tables, so the id is the one thing left to
            // refuse.
            EXPECT_EQ(row.call(kUnknownId), 0x6AF0);
            // Id 0 (never registered) and 255 (the host's "none") too.
            EXPECT_EQ(row.call(0), 0x6AF0);
            EXPECT_EQ(row.call(255), 0x6AF0);
        }
    }
    // The log was emptied in SetUp, so a request found here would mean that an unknown id had been
    // routed to the hardware device.
    EXPECT_TRUE(device->Requests().empty()) << "no device was asked";
}

// ---------------------------------------------------------------------------
// Forwarding
// ---------------------------------------------------------------------------

// Each export reaches its command, and the device's refusal comes back as
// the device said it.
TEST_F(DeviceCommands, EachExportReachesItsCommandAndReturnsTheDeviceStatus)
{
    // All refusals are programmed before the first call. They stay in force while the loop below
    // clears the request log for each row.
    for (const Call& row : ForwardingCalls())
        device->SetReply(row.ins, SimReply::Status(kDeviceStatus));
    for (const Call& row : ForwardingCalls()) {
        SCOPED_TRACE(row.name);
        // Without this, requests of earlier rows would remain in the log and the count of one
        // below would not be this row's own.
        device->ClearRequests();
        EXPECT_EQ(row.call(id), kDeviceStatus);
        // One request means that the command was sent and was not repeated after the refusal.
        // Requests with other command bytes are not counted here.
        EXPECT_EQ(device->RequestsFor(row.ins).size(), 1u);
    }
}

// The device's answers reach the caller's outputs.
TEST_F(DeviceCommands, OutputsOfTheDeviceReachTheCaller)
{
    device->SetReply(0x0D, SimReply::Ok(R"({"MaxInputs":7})"));
    // Starts with a value other than the answer, so an output that was left unwritten cannot pass
    // for a correct one.
    uint32_t maxInputs = 0;
    EXPECT_EQ(tl_MaxInputsForOutputs(id, WT_bitCoin, 3, &maxInputs), 0x9000);
    EXPECT_EQ(maxInputs, 7u);

    // Base58 "2g": digit values 1 and 39, 1 x 58 + 39 = 97 = 0x61.
    device->SetReply(0x52, SimReply::Ok(R"({"deviceID":"2g"})"));
    std::vector<uint8_t> deviceId;
    EXPECT_EQ(tl_DeviceID(id, &deviceId), 0x9000);
    EXPECT_EQ(deviceId, std::vector<uint8_t>{0x61});

    device->SetReply(0x0E, SimReply::Ok(R"({"hidden":0,"secure":1,"backedUp":1})"));
    // Starts with all bits set, so the comparison below fails if the status is not written, or is
    // merged into the old value instead of replacing it.
    uint16_t status = 0xFFFF;
    EXPECT_EQ(tl_WalletStatus(id, WT_bitCoin, kPublicId, &status), 0x9000);
    // hidden is 0 and adds nothing; secure and backedUp add the two bits, so the status goes from
    // 0xFFFF to 6.
    EXPECT_EQ(status, 0x2 | 0x4);

    device->SetReply(0x12, SimReply::Ok(R"({"addressTypes":["PubKeyHa"]})"));
    std::array<uint8_t, 4> forms{};
    // The capacity on entry; the device names one address type, so it comes back as 1.
    uint16_t count = 4;
    EXPECT_EQ(tl_WalletAddressTypes(id, WT_bitCoin, forms.data(), &count), 0x9000);
    // Fatal, because forms[0] means something only if an entry was written.
    ASSERT_EQ(count, 1);
    EXPECT_EQ(forms[0], AT_PKH);

    device->SetReply(0x08, SimReply::Ok(R"({"wallet":"newWallet"})"));
    // Filled with zeros, so EXPECT_STREQ finds a terminator within the array after a short id.
    std::array<char, 64> publicId{};
    uint16_t length = publicId.size();
    EXPECT_EQ(tl_GenerateWallet(id, WT_bitCoin, kPassword, 2, nullptr, 0, publicId.data(), &length, nullptr),
              0x9000);
    EXPECT_STREQ(publicId.data(), "newWallet");

    // This has to come before the reply for 0x01 is programmed below, because from then on the
    // default answer is gone.
    const availableSpaceS space = tl_AvailableSpace(id);
    EXPECT_EQ(space.available, 1048576); // the simulated device's default answer
    EXPECT_EQ(space.complete, 4194304);
    device->SetReply(0x01, SimReply::Ok(R"({"free":5,"complete":9})"));
    // The values change with the new reply, from 1048576 to 5, so the export asks the device again
    // on each call and does not keep its first answer. "free" in the reply becomes the available
    // member.
    EXPECT_EQ(tl_AvailableSpace(id).available, 5);
    EXPECT_EQ(tl_AvailableSpace(id).complete, 9);

    // The simulated device's firmware answer: 3.1.260 of 2024-05-17, protocol 1.2.
    ExpectFirmware(tl_FirmwareVersion(id), Firmware(3, 1, 260, 2024, 5, 17, 0));
}

// Walks one channel through its life: generate, select, use, terminate. The device is shared
// between the tests, so channel 0 has to be current at the start and is current again at the end.
TEST_F(DeviceCommands, ChannelsAreTheDevicesOwn)
{
    EXPECT_EQ(tl_CurrentChannel(id), 0u);
    uint32_t channel = 0;
    ASSERT_EQ(tl_GenerateChannel(id, &channel), 0x9000);
    EXPECT_EQ(channel, 1u);
    EXPECT_EQ(tl_CurrentChannel(id), 0u) << "a new channel is not selected by itself";

    // A command after the selection travels on the new channel's own HID
    // channel id, the one its session was set up on.
    const auto newChannelId = device->RequestsFor(0x60).at(0).channelId;
    // The channel id was read from the log before this point because the ClearRequests below also
    // removes the 0x60 request that carries it.
    ASSERT_EQ(tl_SelectChannel(id, channel), 0x9000);
    EXPECT_EQ(tl_CurrentChannel(id), channel);
    // The forwarding test programs a refusal for 0x53 on this same device, and replies outlive a
    // test, so success has to be set explicitly here.
    device->SetReply(0x53, SimReply::Ok());
    device->ClearRequests();
    EXPECT_EQ(tl_ResetRNGSeed(id), 0x9000);
    ASSERT_EQ(device->RequestsFor(0x53).size(), 1u);
    EXPECT_EQ(device->RequestsFor(0x53)[0].channelId, newChannelId);

    EXPECT_EQ(tl_TerminateChannel(id, channel), 0x9000);
    // Terminating the selected channel falls back to channel 0; the number of the closed channel
    // does not stay current.
    EXPECT_EQ(tl_CurrentChannel(id), 0u);
    // The module's own answer for a channel it does not have, unchanged.
    EXPECT_EQ(tl_SelectChannel(id, 7), 0x6881);
    // Channel 7 was not generated, and the answer is the same word as for selecting it.
    EXPECT_EQ(tl_TerminateChannel(id, 7), 0x6881);
}

// The program aborts a command that waits for the user from another thread.
TEST_F(DeviceCommands, TerminateCurrentActionEndsAWaitingCommand)
{
    // The reply is held back, so the command stays pending until it is aborted or the reply is
    // released.
    device->SetReply(0x54, SimReply::Held(SimReply::Ok()));
    uint16_t status = 0;
    // The command blocks its caller, so it needs a thread of its own; the abort has to come from
    // this one.
    std::thread worker([&] { status = tl_ForgetGlobalPin(id); });
    // The first 0x40 request shows that the command is pending. Aborting before that could come
    // too early to meet a running command, and the worker would then go on waiting. The 90 seconds
    // are a limit for slow machines.
    ASSERT_TRUE(device->WaitForRequests(0x40, 1, std::chrono::seconds(90))) << "the command never went pending";
    tl_TerminateCurrentAction(id);
    // The worker writes status without a lock, so it may be read only after the join.
    worker.join();
    EXPECT_EQ(status, 0x91CA) << "the aborted operation answers with its last poll";
    // Lets go of the held reply, because later tests use the same device.
    device->ReleasePending();
}

// ---------------------------------------------------------------------------
// Null outputs: refused before the device is asked
// ---------------------------------------------------------------------------

TEST_F(DeviceCommands, NullRequiredOutputsAreRefusedBeforeTheDeviceIsAsked)
{
    // These buffers are static so that the lambdas below can name them without a capture and still
    // convert to function pointers.
    static std::array<uint32_t, 4> words{};
    static std::array<char, 64> text{};
    static std::array<uint8_t, 64> bytes{};
    // Holds one name, so in the row that uses it the null results pointer is what has to be
    // refused, not an empty list.
    static std::vector<std::string> names{"a"};
    const struct Row {
        const char* what;
        uint16_t (*call)(uint8_t device);
    } rows[] = {
        {"tl_WalletStatus, null status",
         [](uint8_t d) { return tl_WalletStatus(d, WT_bitCoin, kPublicId, nullptr); }},
        {"tl_ExchangeSignatureTypes, null count",
         [](uint8_t d) { return tl_ExchangeSignatureTypes(d, words.data(), nullptr); }},
        {"tl_ExchangeSignatureTypes, null types with a capacity",
         [](uint8_t d) {
             // A capacity above zero makes the null array an error. With a count of 0 the same
             // null pointer is a valid size query, answered with 0x6700 and the number of types.
             uint16_t count = 2;
             return tl_ExchangeSignatureTypes(d, nullptr, &count);
         }},
        {"tl_WalletTypes, null count", [](uint8_t d) { return tl_WalletTypes(d, words.data(), nullptr); }},
        {"tl_WalletAddressTypes, null count",
         [](uint8_t d) { return tl_WalletAddressTypes(d, WT_liteCoin, bytes.data(), nullptr); }},
        {"tl_SavedWalletTypes, null count", [](uint8_t d) { return tl_SavedWalletTypes(d, words.data(), nullptr); }},
        {"tl_WalletsOfTypes, null length",
         [](uint8_t d) {
             const uint32_t types[] = {WT_bitCoin};
             return tl_WalletsOfTypes(d, types, 1, 0xFFFFFFFF, bytes.data(), nullptr);
         }},
        {"tl_GenerateWallet, null id",
         [](uint8_t d) {
             // A usable length, which leaves the null id buffer as the cause of the refusal.
             uint16_t length = 64;
             return tl_GenerateWallet(d, WT_bitCoin, kPassword, 2, nullptr, 0, nullptr, &length, nullptr);
         }},
        {"tl_GenerateWallet, null id length",
         [](uint8_t d) {
             return tl_GenerateWallet(d, WT_bitCoin, kPassword, 2, nullptr, 0, text.data(), nullptr, nullptr);
         }},
        {"tl_ImportWallet, null id",
         [](uint8_t d) {
             uint16_t length = 64;
             return tl_ImportWallet(d, WT_bitCoin, kPassword, 2, nullptr, 0, kHexKey, 64, nullptr, &length, nullptr);
         }},
        {"tl_ImportWallet, null key",
         [](uint8_t d) {
             // The length still claims 64 characters, so a missing check would read the key
             // through a null pointer.
             uint16_t length = 64;
             return tl_ImportWallet(d, WT_bitCoin, kPassword, 2, nullptr, 0, nullptr, 64, text.data(), &length,
                                    nullptr);
         }},
        {"tl_WalletUserData, null length",
         [](uint8_t d) {
             return tl_WalletUserData(d, WT_bitCoin, kPublicId, bytes.data(), nullptr, nullptr, nullptr);
         }},
        {"tl_CopyWalletToType, null id length",
         [](uint8_t d) {
             return tl_CopyWalletToType(d, WT_bitCoin, WT_liteCoin, kPublicId, kPassword, 2, text.data(), nullptr);
         }},
        {"tl_Backup, null length", [](uint8_t d) { return tl_Backup(d, 1, bytes.data(), nullptr); }},
        {"tl_AvailableBackups, null names", [](uint8_t d) { return tl_AvailableBackups(d, nullptr); }},
        {"tl_EraseBackups, null results", [](uint8_t d) { return tl_EraseBackups(d, &names, nullptr); }},
        {"tl_EraseBackups, null names",
         [](uint8_t d) {
             std::vector<backupEraseResultS> results;
             return tl_EraseBackups(d, nullptr, &results);
         }},
        {"tl_MaxInputsForOutputs, null result",
         [](uint8_t d) { return tl_MaxInputsForOutputs(d, WT_bitCoin, 2, nullptr); }},
        {"tl_DeviceID, null id", [](uint8_t d) { return tl_DeviceID(d, nullptr); }},
        {"tl_GenerateChannel, null channel", [](uint8_t d) { return tl_GenerateChannel(d, nullptr); }},
        {"tl_CreateExchangeTransactionID, null id length",
         [](uint8_t d) {
             const uint64_t amount[4] = {1, 0, 0, 0};
             return tl_CreateExchangeTransactionID(d, 0, "BTC", "ETH", amount, "a", "b", "c", text.data(), nullptr);
         }},
        {"tl_DeviceDataAdd, null id",
         [](uint8_t d) { return tl_DeviceDataAdd(d, DDT_certificate, bytes.data(), 3, nullptr); }},
        {"tl_DeviceDataList, null length",
         [](uint8_t d) { return tl_DeviceDataList(d, DDT_certificate, bytes.data(), nullptr); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        device->ClearRequests();
        // The id is that of the registered hardware device, so gate and lookup both pass and
        // 0x6AF0 comes from the check of the pointers.
        EXPECT_EQ(row.call(id), 0x6AF0);
        // The order is the point: a command that ran first, such as generating a wallet or a
        // channel, would change the device while the caller had no way to learn the new id.
        EXPECT_TRUE(device->Requests().empty());
    }
}

// ---------------------------------------------------------------------------
// Extra fields
// ---------------------------------------------------------------------------

TEST_F(DeviceCommands, ExtraFieldsAreCheckedBeforeTheDeviceIsAsked)
{
    // Successful replies are needed for all three commands, since the forwarding test programs a
    // refusal for the same bytes and the passing rows expect 0x9000.
    device->SetReply(0x08, SimReply::Ok(R"({"wallet":"made"})"));
    device->SetReply(0x0C, SimReply::Ok());
    device->SetReply(0x30, SimReply::Ok(R"({"wallet":"imported"})"));
    const uint8_t userData[] = {'u'};
    // Everything but the wallet type and the extra fields is fixed and valid, so these two decide
    // the result. The buffer and its length are made anew for each call because the export writes
    // to them.
    const auto generate = [&](walletTypeE type, const char* extra) {
        std::array<char, 64> publicId{};
        uint16_t length = publicId.size();
        return tl_GenerateWallet(id, type, kPassword, 2, nullptr, 0, publicId.data(), &length, extra);
    };
    const auto import = [&](walletTypeE type, const char* extra) {
        std::array<char, 64> publicId{};
        uint16_t length = publicId.size();
        return tl_ImportWallet(id, type, kPassword, 2, nullptr, 0, kHexKey, 64, publicId.data(), &length, extra);
    };
    const auto setUserData = [&](walletTypeE type, const char* extra) {
        return tl_SetWalletUserData(id, type, kPublicId, userData, 1, extra);
    };

    const struct Row {
        const char* why;
        walletTypeE type;
        const char* extra;
        // Null and an empty text both mean "no extra fields" and pass, while "{}" is refused: an
        // object that is given has to contain texts.
        bool passes;
    } rows[] = {
        {"no extra fields", WT_bitCoin, nullptr, true},
        {"an empty text", WT_bitCoin, "", true},
        {"a flat object of texts", WT_bitCoin, R"({"memo":"x"})", true},
        {"an empty object", WT_bitCoin, "{}", false},
        {"an object without texts", WT_bitCoin, R"({"n":1})", false},
        {"not JSON", WT_bitCoin, "memo=x", false},
        {"an array", WT_bitCoin, R"(["memo","x"])", false},
        // A wallet type without a currency object cannot judge its fields.
        {"a type without a currency object", static_cast<walletTypeE>(0x7E000000), R"({"memo":"x"})", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const uint16_t refused = 0x6AF0;
        struct Export {
            uint8_t ins;
            // std::function instead of a function pointer, because the three lambdas capture the
            // fixture and local variables.
            std::function<uint16_t(walletTypeE, const char*)> call;
        } exports[] = {{0x08, generate}, {0x30, import}, {0x0C, setUserData}};
        // Each of the 8 rows goes through all 3 exports, which makes 24 calls, so the exports
        // cannot drift apart in what they accept.
        for (const Export& e : exports) {
            // Cleared for each export and not once for each row; otherwise the request of one
            // export would break the check of the next.
            device->ClearRequests();
            const uint16_t status = e.call(row.type, row.extra);
            if (row.passes) {
                // The cast to int matters for the message: a uint8_t would be streamed as a
                // character instead of a number.
                EXPECT_EQ(status, 0x9000) << std::hex << int(e.ins);
                EXPECT_EQ(device->RequestsFor(e.ins).size(), 1u);
            } else {
                EXPECT_EQ(status, refused) << std::hex << int(e.ins);
                EXPECT_TRUE(device->Requests().empty()) << std::hex << int(e.ins);
            }
        }
    }

    // Accepted fields travel to the device.
    device->ClearRequests();
    // The loop above shows that the fields are accepted; this call checks that they also arrive.
    // The log is cleared first because SentJson expects a single request.
    ASSERT_EQ(generate(WT_bitCoin, R"({"memo":"x"})"), 0x9000);
    const auto json = SentJson(0x08);
    // Fatal, because rapidjson's operator[] on a missing member or on a value that is no object
    // would trip its own assertion.
    ASSERT_TRUE(json.IsObject() && json.HasMember("extraFields") && json["extraFields"].IsObject());
    EXPECT_EQ(std::string(json["extraFields"]["memo"].GetString()), "x");
}

// ---------------------------------------------------------------------------
// Importing a key
// ---------------------------------------------------------------------------

TEST_F(DeviceCommands, ImportDecodesTheKeyAndNamesTheParentType)
{
    device->SetReply(0x30, SimReply::Ok(R"({"wallet":"imported"})"));
    // A std::string, so the rows can cut it with substr and add a prefix or a wrong digit.
    const std::string hexKey = kHexKey;
    const struct Row {
        const char* why;
        walletTypeE type;
        std::string key;
        const char* deviceType; // null: refused, nothing sent
        // Null in an accepted row means that the number of decoded bytes is checked instead of the
        // text.
        const char* keyBase58;
    } rows[] = {
        // The Bitcoin wiki's WIF example, read by the chain's own decoder.
        {"a WIF key", WT_bitCoin, kWifKey, "BitCoin1", kWifKeyBase58},
        // A chain whose decoder rejects 64 hexadecimal digits takes them as
        // 32 bytes; a token's key goes to its chain's wallet type.
        {"hex for an ERC-20 token", WT_ethErc20Custom, hexKey, "Ethereum", kHexKeyBase58},
        {"hex with 0x", WT_ethereum, "0x" + hexKey, "Ethereum", kHexKeyBase58},
        {"upper-case hex", WT_ethereum, "E9873D79C6D87DC0FB6A5778633389F4453213303DA61F20BD67FC233AA33262",
         "Ethereum", kHexKeyBase58},
        {"15 characters", WT_ethereum, hexKey.substr(0, 15), nullptr, nullptr},
        {"16 hex digits are 8 bytes", WT_ethereum, hexKey.substr(0, 16), "Ethereum", nullptr},
        {"an odd number of digits", WT_ethereum, hexKey.substr(0, 63), nullptr, nullptr},
        {"a letter that is no hex digit", WT_ethereum, hexKey.substr(0, 62) + "g2", nullptr, nullptr},
        {"no digits after the prefix position", WT_ethereum, "zz" + hexKey.substr(2), nullptr, nullptr},
        // Its checksum broken, the WIF text is neither a key nor hexadecimal.
        {"a WIF key with a wrong checksum", WT_bitCoin, std::string(kWifKey, 50) + "K", nullptr, nullptr},
        {"a type without a currency object", static_cast<walletTypeE>(0x7E000000), hexKey, nullptr, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        device->ClearRequests();
        std::array<char, 64> publicId{};
        uint16_t length = publicId.size();
        // The key goes in as pointer and length, and the length is the row's own, so the shortened
        // keys are seen as short by the export.
        const uint16_t status = tl_ImportWallet(id, row.type, kPassword, 2, nullptr, 0, row.key.data(),
                                                static_cast<uint16_t>(row.key.size()), publicId.data(), &length,
                                                nullptr);
        if (row.deviceType == nullptr) {
            EXPECT_EQ(status, 0x6AF0);
            EXPECT_TRUE(device->Requests().empty());
            // Nothing was sent, so there is no request to parse; SentJson would record a failure.
            continue;
        }
        EXPECT_EQ(status, 0x9000);
        EXPECT_STREQ(publicId.data(), "imported");
        const auto json = SentJson(0x30);
        // The wallet type named to the device is the chain's, not the token's: WT_ethErc20Custom
        // arrives as "Ethereum", the same name that WT_ethereum gives.
        EXPECT_EQ(Member(json, "type"), row.deviceType);
        // With an expected text, the bytes themselves are compared. Without one, two digits make
        // one byte, so the 16-digit key must decode to 16 / 2 = 8 bytes.
        if (row.keyBase58 != nullptr)
            EXPECT_EQ(Member(json, "privateKey"), row.keyBase58);
        else
            EXPECT_EQ(Base58Bytes(Member(json, "privateKey")).size(), row.key.size() / 2);
    }

    // The key text is read to the length given, not to a zero byte.
    device->ClearRequests();
    // The text has 68 digits, of which 64 are passed. Reading on to the terminator would give 34
    // bytes and a different Base58 text.
    const std::string padded = hexKey + "ffff";
    std::array<char, 64> publicId{};
    uint16_t length = publicId.size();
    EXPECT_EQ(tl_ImportWallet(id, WT_ethereum, kPassword, 2, nullptr, 0, padded.data(), 64, publicId.data(), &length,
                              nullptr),
              0x9000);
    EXPECT_EQ(Member(SentJson(0x30), "privateKey"), kHexKeyBase58);
}

TEST_F(DeviceCommands, ImportNeverLogsTheKey)
{
    // The device refuses, so both imports decode the key, send it and then fail. Whatever is
    // logged on the way and about the failure is searched below.
    device->SetReply(0x30, SimReply::Status(kDeviceStatus));
    // Drops the callbacks of earlier tests, so the events below belong to the two imports.
    Lib().host.Clear();
    std::array<char, 64> publicId{};
    for (const char* key : {kHexKey, kWifKey}) {
        uint16_t length = publicId.size();
        // The device's own status shows that the import got as far as the device. Had the key been
        // refused earlier, its Base58 form would not have been sent and the search for it would
        // prove little.
        EXPECT_EQ(tl_ImportWallet(id, WT_bitCoin, kPassword, 2, nullptr, 0, key,
                                  static_cast<uint16_t>(std::strlen(key)), publicId.data(), &length, nullptr),
                  kDeviceStatus);
    }
    for (const auto& event : Lib().host.Events()) {
        if (event.message != CM_LogMessage)
            continue;
        // Both the texts given by the caller and the Base58 forms made from them are searched for,
        // because either one reveals the key.
        for (const char* secret : {kHexKey, kWifKey, kHexKeyBase58, kWifKeyBase58})
            EXPECT_EQ(event.text.find(secret), std::string::npos) << event.text;
    }
}

// ---------------------------------------------------------------------------
// Exchange signature types
// ---------------------------------------------------------------------------

TEST_F(DeviceCommands, ExchangeSignatureTypesFollowTheSizeProtocol)
{
    device->SetReply(0x13, SimReply::Ok(R"({"exchangeSignatures":["CHANGE01","CHGNOW01"]})"));

    // A null array with a count of 0 is the size query: it answers 0x6700 and replaces the count
    // with the number needed.
    uint16_t count = 0;
    EXPECT_EQ(tl_ExchangeSignatureTypes(id, nullptr, &count), 0x6700);
    EXPECT_EQ(count, 2);

    // The filler differs from the type values 0 and 1, so an element that was not written can be
    // recognised.
    std::array<uint32_t, 3> types = {0xAAAAAAAA, 0xAAAAAAAA, 0xAAAAAAAA};
    // One less than the two types of the reply, the closest case that does not fit.
    count = 1;
    EXPECT_EQ(tl_ExchangeSignatureTypes(id, types.data(), &count), 0x6700);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(types[0], 0xAAAAAAAAu) << "nothing is copied when the list does not fit";

    // More room than needed: the count comes back as the 2 types written, and the third element
    // keeps its filler.
    count = 3;
    EXPECT_EQ(tl_ExchangeSignatureTypes(id, types.data(), &count), 0x9000);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(types[0], 0u); // CHANGE01
    EXPECT_EQ(types[1], 1u); // CHGNOW01
    EXPECT_EQ(types[2], 0xAAAAAAAAu);
}

// ---------------------------------------------------------------------------
// Exchange transaction id
// ---------------------------------------------------------------------------

TEST_F(DeviceCommands, ExchangeIdConvertsItsArguments)
{
    device->SetReply(0x34, SimReply::Ok(R"({"exchangeTransactionID":"XKCD1234"})"));
    // "ChangeNO" as the program packs it: the first character in the lowest byte.
    const uint64_t exchangeId = 0x4F4E65676E616843ull;
    // Least significant word first: 1 + 2^65 + 3 x 2^128 + 4 x 2^192.
    const uint64_t amount[4] = {1, 2, 3, 4};
    std::array<char, 16> transactionId{};
    uint32_t length = transactionId.size();
    EXPECT_EQ(tl_CreateExchangeTransactionID(id, exchangeId, "BITCOIN", "ETHEREUM", amount, "from", nullptr,
                                             nullptr, transactionId.data(), &length),
              0x9000);
    // The length was 16, the capacity, and is now the number of characters without a terminator.
    // That is why the text is built with an explicit length in the next check.
    EXPECT_EQ(length, 8u);
    EXPECT_EQ(std::string(transactionId.data(), length), "XKCD1234");

    const auto json = SentJson(0x34);
    // The lowest byte of exchangeId is 0x43, 'C', the next 0x68, 'h', and the highest 0x4F, 'O'.
    // Reading from the highest byte down would give the name reversed.
    EXPECT_EQ(Member(json, "exchangeID"), "ChangeNO");
    EXPECT_EQ(Member(json, "fromCurrency"), "BITCOIN");
    EXPECT_EQ(Member(json, "toCurrency"), "ETHEREUM");
    // Python: 1 + (2 << 64) + (3 << 128) + (4 << 192)
    EXPECT_EQ(Member(json, "fromAmount"), "25108406941546723056364004793593481054836439088298861789185");
    EXPECT_EQ(Member(json, "fromAddress"), "from");
    EXPECT_EQ(Member(json, "toAddress"), "") << "a null destination is sent empty";
    EXPECT_EQ(Member(json, "refundAddress"), "");

    // Amount and currencies are required, unlike the addresses, for which null was accepted above
    // and sent as empty text. Each row has exactly one null.
    const struct Row {
        const char* why;
        const char* from;
        const char* to;
        const uint64_t* amount;
    } refused[] = {
        {"null amount", "BITCOIN", "ETHEREUM", nullptr},
        {"null source currency", nullptr, "ETHEREUM", amount},
        {"null destination currency", "BITCOIN", nullptr, amount},
    };
    for (const Row& row : refused) {
        SCOPED_TRACE(row.why);
        device->ClearRequests();
        // The length is in and out, so the capacity is restored before each call instead of
        // relying on what the last one left.
        length = transactionId.size();
        EXPECT_EQ(tl_CreateExchangeTransactionID(id, exchangeId, row.from, row.to, row.amount, "a", "b", "c",
                                                 transactionId.data(), &length),
                  0x6AF0);
        EXPECT_TRUE(device->Requests().empty());
    }
}

// ---------------------------------------------------------------------------
// Device data list
// ---------------------------------------------------------------------------

TEST_F(DeviceCommands, DeviceDataListIsLaidOutInTheCallersBuffer)
{
    // The data of an entry is its JSON value as compact text: "abc" is 5
    // bytes with its quotation marks, "abcde" 7.
    device->SetReply(0x70, SimReply::Ok(R"([{"ID":1,"type":"CERT0000","data":"abc"},)"
                                        R"({"ID":2,"type":"CERT0000","data":"abcde"}])"));

    // 16 + 2 x 24 + 5 + 7 = 76 bytes.
    uint64_t length = 75;
    // Starts as zeros, which lets the check after the failed call show that no byte was written,
    // not even the header.
    std::array<uint8_t, 128> storage{};
    EXPECT_EQ(tl_DeviceDataList(id, DDT_certificate, storage.data(), &length), 0x6700);
    // The 75 is replaced by the needed size, so a caller can allocate and call again.
    EXPECT_EQ(length, 76u);
    EXPECT_TRUE(std::all_of(storage.begin(), storage.end(), [](uint8_t b) { return b == 0; }));

    length = 76;
    // With a sufficient length a null buffer is an error, 0x6AF0. With too small a length it is a
    // size query and answers 0x6700, as the empty list below shows.
    EXPECT_EQ(tl_DeviceDataList(id, DDT_certificate, nullptr, &length), 0x6AF0);
    EXPECT_EQ(length, 76u);

    // One byte into the storage: the records are not aligned for their types.
    storage.fill(0xEE);
    uint8_t* buffer = storage.data() + 1;
    length = 76;
    ASSERT_EQ(tl_DeviceDataList(id, DDT_certificate, buffer, &length), 0x9000);
    EXPECT_EQ(length, 76u);
    // The buffer starts at storage[1], so its 76 bytes end at storage[76], and storage[77] is the
    // first byte that must keep its filler.
    EXPECT_EQ(storage[77], 0xEE) << "nothing is written past the size";

    deviceDataListS list;
    // Copied out instead of read through a cast pointer, because access to a misaligned structure
    // is undefined behaviour in C++.
    std::memcpy(&list, buffer, sizeof list);
    EXPECT_EQ(list.count, 2u);
    // The header holds an absolute address inside the caller's own buffer, right after its 16
    // bytes. The list is therefore usable where it was written; a copy made elsewhere would still
    // point back here.
    EXPECT_EQ(reinterpret_cast<uint8_t*>(list.entries), buffer + 16);
    deviceDataEntryS entries[2];
    std::memcpy(entries, buffer + 16, sizeof entries);
    EXPECT_EQ(entries[0].type, DDT_certificate);
    EXPECT_EQ(entries[0].id, 1u);
    EXPECT_EQ(entries[0].length, 5u);
    // The data starts after both records: 16 + 2 x 24 = 64.
    EXPECT_EQ(entries[0].data, buffer + 64);
    // The data has no terminator, as the byte after the first text already belongs to the second,
    // so the length is needed to read it.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(entries[0].data), entries[0].length), "\"abc\"");
    EXPECT_EQ(entries[1].type, DDT_certificate);
    EXPECT_EQ(entries[1].id, 2u);
    EXPECT_EQ(entries[1].length, 7u);
    // The texts follow each other without a gap: 64 + 5 = 69, and 69 + 7 = 76 is the end of the
    // list.
    EXPECT_EQ(entries[1].data, buffer + 69);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(entries[1].data), entries[1].length), "\"abcde\"");

    // An empty list is the header alone.
    device->SetReply(0x70, SimReply::Ok("[]"));
    length = 0;
    EXPECT_EQ(tl_DeviceDataList(id, DDT_certificate, nullptr, &length), 0x6700);
    EXPECT_EQ(length, 16u);
    // The length of 16 that the size query has just written serves as the capacity here.
    EXPECT_EQ(tl_DeviceDataList(id, DDT_certificate, buffer, &length), 0x9000);
    std::memcpy(&list, buffer, sizeof list);
    EXPECT_EQ(list.count, 0u);
    // The pointer is set even when count is 0 and then points just behind the header, so count has
    // to be checked before it is followed.
    EXPECT_EQ(reinterpret_cast<uint8_t*>(list.entries), buffer + 16);
}

// ---------------------------------------------------------------------------
// A view-only device
// ---------------------------------------------------------------------------

TEST_F(DeviceCommands, AddedViewOnlyDeviceAnswersWhileLocked)
{
    const std::string name = "added";
    uint8_t added = 0;
    // No password is given here, unlike with tl_InitViewOnlyDevice, and the device stays locked:
    // the wallet query below answers 0x6982.
    ASSERT_EQ(tl_AddViewOnlyDevice(&name, &added), 0x9000);
    ASSERT_NE(added, 0);
    device->ClearRequests();

    ExpectFirmware(tl_FirmwareVersion(added), Firmware(3, 3, 3, 2026, 7, 20, 1));
    const availableSpaceS space = tl_AvailableSpace(added);
    EXPECT_EQ(space.available, 0);
    EXPECT_EQ(space.complete, 0);
    // Locked: its own refusal, unchanged; a null output is refused first.
    uint16_t status = 0;
    EXPECT_EQ(tl_WalletStatus(added, WT_bitCoin, kPublicId, &status), 0x6982);
    EXPECT_EQ(tl_WalletStatus(added, WT_bitCoin, kPublicId, nullptr), 0x6AF0);
    uint32_t maxInputs = 0;
    // Answered although the device is locked, in contrast to the wallet status.
    EXPECT_EQ(tl_MaxInputsForOutputs(added, WT_bitCoin, 2, &maxInputs), 0x9000);
    EXPECT_EQ(maxInputs, 0xFFFFFFFFu) << "a view-only device sets no limit";
    EXPECT_TRUE(device->Requests().empty()) << "the hardware device is not asked";
}

TEST_F(DeviceCommands, ViewOnlyDevice)
{
    const std::string name = "viewer";
    const std::vector<uint8_t> password{'s', 'e', 'c', 'r', 'e', 't'};
    const std::vector<uint8_t> uniqueId{1, 2, 3, 4};
    uint8_t viewer = 0;
    // The device is created with a password and is ready to use: wallet queries below succeed,
    // where the device of the previous test answers 0x6982.
    ASSERT_EQ(tl_InitViewOnlyDevice(&name, &password, &uniqueId, &viewer), 0x9000);
    ASSERT_NE(viewer, 0);
    // Both devices live in one registry, so a shared id would send the calls below to the hardware
    // device.
    ASSERT_NE(viewer, id);
    device->ClearRequests();

    // The library's own version, 3.303.2026.0720, with the view-only flag.
    ExpectFirmware(tl_FirmwareVersion(viewer), Firmware(3, 3, 3, 2026, 7, 20, 1));
    EXPECT_EQ(tl_CurrentChannel(viewer), 0u);
    tl_TerminateCurrentAction(viewer);

    // The device's own refusal comes back unchanged.
    std::array<char, 64> publicId{};
    uint16_t length = publicId.size();
    EXPECT_EQ(tl_GenerateWallet(viewer, WT_bitCoin, password.data(), 6, nullptr, 0, publicId.data(), &length,
                                nullptr),
              0x6982);
    // The same call with "{}" as extra fields gives 0x6AF0 instead of the device's 0x6982, so the
    // extra fields are checked before the device gets to answer, for a view-only device too.
    EXPECT_EQ(tl_GenerateWallet(viewer, WT_bitCoin, password.data(), 6, nullptr, 0, publicId.data(), &length, "{}"),
              0x6AF0);

    // Its exchange signature types come from the library's table.
    uint16_t count = 0;
    EXPECT_EQ(tl_ExchangeSignatureTypes(viewer, nullptr, &count), 0x6700);
    EXPECT_GT(count, 0);
    // Sized from the count that the query returned; the second call then uses the same count as
    // its capacity.
    std::vector<uint32_t> types(count);
    EXPECT_EQ(tl_ExchangeSignatureTypes(viewer, types.data(), &count), 0x9000);
    // The second call must report the same number, or the two answers would not describe the same
    // list.
    EXPECT_EQ(types.size(), count);

    // A token's wallet is kept under its chain: the view-only device keeps
    // the address given in the id buffer.
    const std::string address = "52908400098527886E0F7030069857D2E4169EE7"; // EIP-55's example
    // The id buffer is an input in this call. Zeros are written first, so the address of 40
    // characters is followed by a terminator and the earlier content is gone.
    publicId = {};
    std::copy(address.begin(), address.end(), publicId.begin());
    // The whole capacity of 64, not the 40 characters of the address.
    length = publicId.size();
    EXPECT_EQ(tl_ImportWallet(viewer, WT_ethErc20Custom, password.data(), 6, nullptr, 0, kHexKey, 64,
                              publicId.data(), &length, nullptr),
              0x9000);
    uint16_t status = 0xFFFF;
    // The wallet was imported as WT_ethErc20Custom and is found under WT_ethereum with the same
    // address.
    EXPECT_EQ(tl_WalletStatus(viewer, WT_ethereum, address.c_str(), &status), 0x9000);
    EXPECT_EQ(status, 0);
    // The wallet exists and the device would answer, so the refusal can come only from the null
    // output.
    EXPECT_EQ(tl_WalletStatus(viewer, WT_ethereum, address.c_str(), nullptr), 0x6AF0);

    // An exchange id of the view-only device: eight letters.
    const uint64_t amount[4] = {5, 0, 0, 0};
    const std::string from = TSTools::WalletExpandedNameFromType(WT_bitCoin, "", "");
    const std::string to = TSTools::WalletExpandedNameFromType(WT_ethereum, "", "");
    std::array<char, 16> exchange{};
    uint32_t exchangeLength = exchange.size();
    EXPECT_EQ(tl_CreateExchangeTransactionID(viewer, 0, from.c_str(), to.c_str(), amount, kPublicId, nullptr,
                                             nullptr, exchange.data(), &exchangeLength),
              0x9000);
    EXPECT_EQ(exchangeLength, 8u);

    // No device data yet: the list header alone.
    uint64_t listLength = 0;
    EXPECT_EQ(tl_DeviceDataList(viewer, DDT_certificate, nullptr, &listLength), 0x6700);
    EXPECT_EQ(listLength, 16u);

    // Channels of the view-only device.
    uint32_t channel = 0;
    EXPECT_EQ(tl_GenerateChannel(viewer, &channel), 0x9000);
    EXPECT_EQ(tl_SelectChannel(viewer, channel), 0x9000);
    // Selected first, as on the hardware device; terminating it below leads back to channel 0 here
    // as well.
    EXPECT_EQ(tl_CurrentChannel(viewer), channel);
    EXPECT_EQ(tl_TerminateChannel(viewer, channel), 0x9000);
    EXPECT_EQ(tl_CurrentChannel(viewer), 0u);

    // The log was last cleared right after the device was created, so this covers all the
    // view-only calls since then.
    EXPECT_TRUE(device->Requests().empty()) << "the hardware device is not asked";
}

} // namespace
