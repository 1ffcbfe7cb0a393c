// The view-only device's operations: the whole creation flow as the library
// runs it (initialise, empty password, new password, wallets copied in,
// status and label, lock, unlock, a new object on the same file), password
// checks, wallet import and look-ups, listings, channels, exchange ids,
// device data, backup and restore, and the answers to missing pointers.

#include "devicelib/device/DeviceModuleSW.h"
#include "devicelib/currency/CurrencyBitCoin.h"
#include "devicelib/currency/CurrencyEthereum.h"
#include "devicelib/currency/CurrencyVelas.h"
#include "devicelib/device/tests/DeviceModuleTestSupport.h"
#include "shared/tools/TSTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using devtest::Bytes;
using devtest::LogRecorder;

constexpr walletTypeE kNoType = static_cast<walletTypeE>(0xFFFFFFFF);
constexpr walletTypeE kErc20 = WT_ethErc20Custom; // stored under Ethereum
constexpr uint16_t kOk = EC_NO_ERROR;
constexpr uint16_t kLocked = EC_SECURITY_CONDITION_NOT_SATISFIED;
constexpr uint16_t kBadParameter = EC_WRONG_PARAMETER_VALUE;

class DataHome : public ::testing::Environment {
public:
    void SetUp() override
    {
        char pattern[] = "/tmp/view_only_device_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        setenv("XDG_DATA_HOME", root.c_str(), 1);
        ASSERT_EQ(DeviceModuleSW::DataFolder(), root + "/QUENNIC/Tessaro/");
    }
    void TearDown() override { fs::remove_all(root); }
    std::string root;
};
[[maybe_unused]] ::testing::Environment* const dataHome = ::testing::AddGlobalTestEnvironment(new DataHome);

std::string DevicesFolder() { return DeviceModuleSW::DataFolder() + "ViewOnlyDevices/"; }
std::string DeviceFile(const std::string& name) { return DevicesFolder() + name + ".ini"; }

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Bitcoin, Velas, Ethereum and an ERC-20 token type stored under Ethereum.
class Owner : public DeviceOwner {
public:
    Owner() : btc(false, "BTC"), eth(false, "ETH", 1, true), velas(false, "VLX", 106, true) {}
    Currency* GetCurrency(walletTypeE type) override
    {
        switch (static_cast<uint32_t>(type)) {
        case WT_bitCoin:
            return &btc;
        case WT_ethereum:
        case kErc20:
            return &eth;
        case WT_velas:
            return &velas;
        default:
            return nullptr;
        }
    }
    std::vector<walletTypeE> WalletTypes() override { return {WT_bitCoin, WT_velas, WT_ethereum, kErc20}; }
    CurrencyBitCoin btc;
    CurrencyEthereum eth;
    CurrencyVelas velas;
};

// The device with its own clock and its state in reach.
class Device : public DeviceModuleSW {
public:
    Device(DeviceOwner* owner, const std::string& name, deviceLogFunction log = nullptr)
        : DeviceModuleSW(owner, name, std::move(log))
    {
    }
    int64_t NowSeconds() const override { return now; }
    int64_t now = 1'700'000'000;
    using DeviceModuleSW::channels;
    using DeviceModuleSW::encryptedList;
    using DeviceModuleSW::exchangeIds;
    using DeviceModuleSW::wallets;
};

uint16_t Unlock(DeviceModule& device, const std::string& password)
{
    return device.EnterGlobalPin(reinterpret_cast<const uint8_t*>(password.data()),
                                 static_cast<uint16_t>(password.size()));
}

uint16_t SetPassword(DeviceModule& device, const std::string& oldPassword, const std::string& newPassword)
{
    return device.ChangeWalletPassword(kNoType, "", reinterpret_cast<const uint8_t*>(oldPassword.data()),
                                       static_cast<uint16_t>(oldPassword.size()),
                                       reinterpret_cast<const uint8_t*>(newPassword.data()),
                                       static_cast<uint16_t>(newPassword.size()));
}

uint16_t CheckPassword(DeviceModule& device, const char* publicId, const std::string& password)
{
    return device.CheckWalletPassword(WT_bitCoin, publicId, reinterpret_cast<const uint8_t*>(password.data()),
                                      static_cast<uint16_t>(password.size()));
}

// The export's way: the public id in the buffer with a terminating zero.
uint16_t Import(DeviceModule& device, walletTypeE type, const std::string& publicId,
                const std::vector<uint8_t>& userData = {}, const char* extra = nullptr)
{
    std::vector<char> buffer(publicId.begin(), publicId.end());
    buffer.push_back('\0');
    uint16_t length = static_cast<uint16_t>(buffer.size());
    const uint8_t placeholder[] = {1, 2, 3};
    return device.ImportWallet(type, nullptr, 0, userData.data(), static_cast<uint16_t>(userData.size()), placeholder,
                               sizeof placeholder, buffer.data(), &length, extra);
}

uint16_t SetLabel(DeviceModule& device, const std::vector<uint8_t>& label)
{
    return device.SetWalletUserData(kNoType, "", label.data(), static_cast<uint16_t>(label.size()), nullptr);
}

std::vector<uint8_t> Label(DeviceModule& device)
{
    std::vector<uint8_t> buffer(64);
    uint16_t length = static_cast<uint16_t>(buffer.size());
    EXPECT_EQ(device.WalletUserData(kNoType, "", buffer.data(), &length, nullptr, nullptr), kOk);
    buffer.resize(length);
    return buffer;
}

uint16_t StatusOf(DeviceModule& device, walletTypeE type, const std::string& publicId)
{
    uint16_t status = 0xFFFF;
    EXPECT_EQ(device.WalletStatus(type, publicId.c_str(), &status), kOk) << publicId;
    return status;
}

struct Record {
    uint32_t type;
    uint16_t status;
    uint8_t passId;
    std::string address;
    std::string userData;
    std::string extra;
    bool operator==(const Record&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Record& r)
{
    return out << std::hex << r.type << std::dec << "/" << r.status << "/" << r.address << "/" << r.userData << "/"
               << r.extra;
}

uint32_t LittleEndian(const uint8_t* p, int bytes)
{
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

// Reads records back by the listing's layout, checking every length.
std::vector<Record> Records(const std::vector<uint8_t>& bytes)
{
    std::vector<Record> records;
    size_t at = 0;
    while (at < bytes.size()) {
        EXPECT_GE(bytes.size() - at, 14u);
        if (bytes.size() - at < 14)
            break;
        const uint8_t* p = bytes.data() + at;
        Record r;
        r.type = LittleEndian(p, 4);
        r.status = static_cast<uint16_t>(LittleEndian(p + 4, 2));
        r.passId = p[6];
        EXPECT_EQ(p[7], 0) << "reserved";
        const size_t a = LittleEndian(p + 8, 2);
        const size_t tail = LittleEndian(p + 10, 2);
        const size_t u = LittleEndian(p + 12, 2);
        EXPECT_LE(u, tail);
        EXPECT_LE(14 + a + tail, bytes.size() - at);
        if (u > tail || 14 + a + tail > bytes.size() - at)
            break;
        r.address.assign(reinterpret_cast<const char*>(p + 14), a);
        r.userData.assign(reinterpret_cast<const char*>(p + 14 + a), u);
        r.extra.assign(reinterpret_cast<const char*>(p + 14 + a + u), tail - u);
        records.push_back(r);
        at += 14 + a + tail;
    }
    return records;
}

std::vector<Record> List(DeviceModule& device, std::vector<uint32_t> types, uint32_t details)
{
    uint32_t length = 0;
    const uint16_t status = device.WalletsOfTypes(types.data(), static_cast<uint16_t>(types.size()), details,
                                                  nullptr, &length);
    if (length == 0) {
        EXPECT_EQ(status, kBadParameter) << "nothing to list, but no buffer either";
        return {};
    }
    EXPECT_EQ(status, EC_WRONG_LENGTH);
    std::vector<uint8_t> buffer(length);
    EXPECT_EQ(device.WalletsOfTypes(types.data(), static_cast<uint16_t>(types.size()), details, buffer.data(),
                                    &length),
              kOk);
    EXPECT_EQ(length, buffer.size());
    return Records(buffer);
}

const std::string kBtcId = "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2";
const std::string kEthId = "0x52908400098527886E0F7030069857D2E4169EE7";
const std::string kTokenId = "0xde709f2102306220921060314715629080e2fb77";

class ViewOnlyDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::remove_all(DevicesFolder());
        fs::create_directories(DevicesFolder());
    }
    // A device initialised and unlocked with the empty password.
    std::unique_ptr<Device> Fresh(const std::string& name)
    {
        auto device = std::make_unique<Device>(&owner, name, log.Function());
        EXPECT_EQ(device->InitViewOnlyDevice(std::vector<uint8_t>(32, 0x5A)), kOk);
        EXPECT_EQ(Unlock(*device, ""), kOk);
        return device;
    }
    Owner owner;
    LogRecorder log;
};

// ---------------------------------------------------------------------------
// The creation flow
// ---------------------------------------------------------------------------

TEST_F(ViewOnlyDevice, CreationFlowThenANewObjectFindsItAllAgain)
{
    const std::string password = "view-only p\xc3\xa4ssword";
    std::vector<uint8_t> id(32);
    for (size_t i = 0; i < id.size(); ++i)
        id[i] = static_cast<uint8_t>(0xF0 - i);
    const std::vector<uint8_t> label = Bytes("Office wallet");
    {
        Device device(&owner, "flow", log.Function());
        ASSERT_TRUE(device.IsReady());
        EXPECT_EQ(device.Kind(), DeviceModule::kKindViewOnly);
        EXPECT_EQ(device.Path(), "flow");
        ASSERT_EQ(device.InitViewOnlyDevice(id), kOk);
        ASSERT_EQ(Unlock(device, ""), kOk);
        ASSERT_EQ(device.ChangeWalletPassword(kNoType, "", nullptr, 0,
                                              reinterpret_cast<const uint8_t*>(password.data()),
                                              static_cast<uint16_t>(password.size())),
                  kOk);
        ASSERT_EQ(Import(device, WT_bitCoin, kBtcId, Bytes("main")), kOk);
        ASSERT_EQ(Import(device, WT_ethereum, kEthId, {}, R"({"chainId":"1"})"), kOk);
        ASSERT_EQ(Import(device, kErc20, kTokenId, Bytes("usdc"), R"({"decimals":"6"})"), kOk);
        ASSERT_EQ(device.SetWalletStatus(WT_bitCoin, kBtcId.c_str(), 0x5, 0xFFFF), kOk);
        ASSERT_EQ(device.SetWalletStatus(WT_ethereum, kEthId.c_str(), 0x4, 0x6), kOk);
        ASSERT_EQ(SetLabel(device, label), kOk);
        EXPECT_EQ(StatusOf(device, WT_bitCoin, kBtcId), 0x5);
        EXPECT_EQ(StatusOf(device, WT_ethereum, kEthId), 0x4);

        ASSERT_EQ(device.ForgetGlobalPin(), kOk);
        EXPECT_EQ(Unlock(device, "another password"), kLocked);
        EXPECT_EQ(Unlock(device, ""), kLocked) << "the empty password no longer opens it";
        ASSERT_EQ(Unlock(device, password), kOk);
        EXPECT_EQ(StatusOf(device, WT_bitCoin, kBtcId), 2) << "statuses are not stored: secure alone";
        EXPECT_EQ(StatusOf(device, WT_ethereum, kEthId), 2);
    }
    EXPECT_EQ(DeviceModuleSW::ViewOnlyDevices(), std::vector<std::string>{"flow"});

    Device device(&owner, "flow", log.Function());
    ASSERT_TRUE(device.IsReady());
    EXPECT_EQ(Label(device), label) << "the label needs no unlock";
    uint32_t length = 0;
    const uint32_t all = 0xFFFFFFFE;
    EXPECT_EQ(device.WalletsOfTypes(&all, 1, 0xFFFFFFFF, nullptr, &length), kLocked);
    EXPECT_EQ(Unlock(device, "another password"), kLocked);
    ASSERT_EQ(Unlock(device, password), kOk);
    std::vector<uint8_t> deviceId;
    EXPECT_EQ(device.DeviceID(&deviceId), kOk);
    EXPECT_EQ(deviceId, id);
    EXPECT_EQ(CheckPassword(device, nullptr, password), kOk);
    EXPECT_EQ(List(device, {0xFFFFFFFE}, 0xFFFFFFFF),
              (std::vector<Record>{
                  {WT_bitCoin, 2, 0, kBtcId, "main", ""},
                  {WT_ethereum, 2, 0, kEthId, "", R"({ "chainId": "1" })"},
                  {WT_ethereum, 2, 0, kTokenId, "usdc", R"({ "decimals": "6" })"},
              }));

    const std::string logged = log.All();
    EXPECT_EQ(logged.find(password), std::string::npos) << "the password is never logged";
    EXPECT_EQ(logged.find("view-only p"), std::string::npos);
}

// ---------------------------------------------------------------------------
// What the device is
// ---------------------------------------------------------------------------

TEST_F(ViewOnlyDevice, FirmwareAnswerComesFromTheVersionTextLockedOrNot)
{
    auto device = Fresh("firmware");
    for (int pass = 0; pass < 2; ++pass) {
        const firmwareVersionS v = device->FirmwareVersion();
        EXPECT_EQ(v.major, 3);
        EXPECT_EQ(v.minor, 3);
        EXPECT_EQ(v.revision, 3);
        EXPECT_EQ(v.day, 20);
        EXPECT_EQ(v.month, 7);
        EXPECT_EQ(v.year, 2026);
        EXPECT_EQ(v.protoMajor, 1);
        EXPECT_EQ(v.protoMinor, 2);
        EXPECT_EQ(v.viewOnly, 1);
        device->ForgetGlobalPin();
    }
}

TEST_F(ViewOnlyDevice, DeviceWithoutAFileIsLockedRefusesEveryPasswordAndShowsTheDefaultLabel)
{
    Device device(&owner, "nofile", log.Function());
    EXPECT_TRUE(device.IsReady());
    for (const std::string& password : {std::string(), std::string("x"), std::string(300, 'p')})
        EXPECT_EQ(Unlock(device, password), kLocked);
    EXPECT_EQ(Label(device), Bytes("Tessaro Software device"));
    EXPECT_FALSE(fs::exists(DeviceFile("nofile"))) << "construction writes nothing";
    std::vector<uint8_t> id;
    EXPECT_EQ(device.DeviceID(&id), kLocked);
}

TEST_F(ViewOnlyDevice, CapabilityTablesAndTheirBufferRules)
{
    Device device(&owner, "tables");
    using Query = uint16_t (DeviceModuleSW::*)(uint8_t*, uint16_t*);
    const struct {
        Query query;
        std::vector<uint8_t> codes;
    } cases[] = {
        {&DeviceModuleSW::PkProtocols, {0, 1}},
        {&DeviceModuleSW::HashingAlgorithms, {0, 6, 1, 2, 3, 4, 5, 7, 8}},
        {&DeviceModuleSW::SymmetricalAlgorithms, {0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((device.*c.query)(nullptr, nullptr), EC_WRONG_DATA);
        uint16_t count = static_cast<uint16_t>(c.codes.size() - 1);
        std::vector<uint8_t> buffer(16, 0xEE);
        EXPECT_EQ((device.*c.query)(buffer.data(), &count), EC_WRONG_LENGTH);
        EXPECT_EQ(count, c.codes.size());
        EXPECT_EQ((device.*c.query)(nullptr, &count), kBadParameter);
        count = 16;
        EXPECT_EQ((device.*c.query)(buffer.data(), &count), kOk);
        ASSERT_EQ(count, c.codes.size());
        EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + count), c.codes);
    }
    EXPECT_EQ(device.ExchangeSignatureTypes(), (std::vector<uint32_t>{0, 1, 2, 3}));
    EXPECT_EQ(device.ExchangeSignatureTypes(), (std::vector<uint32_t>{0, 1, 2, 3}));

    // The wallet types of the owner, with no unlock.
    uint16_t count = 2;
    uint32_t types[8] = {};
    EXPECT_EQ(device.WalletTypes(types, nullptr), kBadParameter);
    EXPECT_EQ(device.WalletTypes(types, &count), EC_WRONG_LENGTH);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(device.WalletTypes(nullptr, &count), kBadParameter);
    count = 8;
    EXPECT_EQ(device.WalletTypes(types, &count), kOk);
    EXPECT_EQ(std::vector<uint32_t>(types, types + count),
              (std::vector<uint32_t>{WT_bitCoin, WT_velas, WT_ethereum, kErc20}));

    const std::vector<uint8_t> btcKinds = owner.btc.WalletAddressTypes();
    std::vector<uint8_t> kinds(16);
    count = 16;
    EXPECT_EQ(device.WalletAddressTypes(WT_bitCoin, kinds.data(), &count), kOk);
    EXPECT_EQ(std::vector<uint8_t>(kinds.begin(), kinds.begin() + count), btcKinds);
    count = 0;
    EXPECT_EQ(device.WalletAddressTypes(WT_bitCoin, kinds.data(), &count), EC_WRONG_LENGTH);
    EXPECT_EQ(count, btcKinds.size());
    EXPECT_EQ(device.WalletAddressTypes(WT_ripple, kinds.data(), &count), kBadParameter) << "no currency";
    EXPECT_EQ(device.WalletAddressTypes(WT_bitCoin, nullptr, &count), kBadParameter);
    EXPECT_EQ(device.WalletAddressTypes(WT_bitCoin, kinds.data(), nullptr), kBadParameter);

    uint32_t maxInputs = 0;
    EXPECT_EQ(device.MaxInputsForOutputs(WT_bitCoin, 3, &maxInputs), kOk);
    EXPECT_EQ(maxInputs, 0xFFFFFFFFu);
    EXPECT_EQ(device.MaxInputsForOutputs(WT_bitCoin, 3, nullptr), kBadParameter);
}

TEST_F(ViewOnlyDevice, OperationsThatNeedKeysOrHardwareAreRefused)
{
    auto device = Fresh("refused");
    char out[64] = {};
    uint16_t outLength = sizeof out;
    std::vector<uint8_t> data{1, 2};
    std::vector<uint8_t> signature;
    std::vector<std::string> names;
    std::vector<backupEraseResultS> results;
    uint32_t id = 0;
    const uint8_t bytes[] = {1};
    EXPECT_EQ(device->GenerateWallet(WT_bitCoin, nullptr, 0, nullptr, 0, out, &outLength, nullptr), kLocked);
    EXPECT_EQ(device->RemoveWallet(WT_bitCoin, kBtcId.c_str(), nullptr, 0), kLocked);
    EXPECT_EQ(device->CopyWalletToType(WT_bitCoin, WT_ethereum, kBtcId.c_str(), nullptr, 0, out, &outLength), kLocked);
    EXPECT_EQ(device->SignTransactionData(WT_bitCoin, kBtcId.c_str(), nullptr, 0, &data, nullptr, nullptr, nullptr),
              kLocked);
    EXPECT_EQ(device->SignData(WT_bitCoin, 0, kBtcId.c_str(), nullptr, 0, &data, &signature), kLocked);
    EXPECT_EQ(device->AvailableBackups(&names), kLocked);
    EXPECT_EQ(device->EraseBackups(&names, &results), kLocked);
    EXPECT_EQ(device->DeviceDataAdd(DDT_certificate, bytes, 1, &id), kLocked);
    EXPECT_EQ(device->DeviceDataRemove(DDT_certificate, 1), kLocked);
    EXPECT_EQ(device->UpdateFirmware(bytes, 1), EC_INS_NOT_SUPPORTED);
    EXPECT_EQ(device->FormatSDCard(), EC_INS_NOT_SUPPORTED);
    EXPECT_EQ(device->DisplayAddress(WT_bitCoin, kBtcId.c_str(), nullptr), EC_INS_NOT_SUPPORTED);
    EXPECT_EQ(device->DisplayPrivateKey(WT_bitCoin, kBtcId.c_str(), nullptr, 0), kOk) << "nothing to show";
    device->Close();
    device->TerminateCurrentAction();
    device->SetWaitForPending(true);
    EXPECT_EQ(CheckPassword(*device, nullptr, ""), kOk) << "still usable";
}

// ---------------------------------------------------------------------------
// Passwords
// ---------------------------------------------------------------------------

TEST_F(ViewOnlyDevice, PasswordChecksAndChanges)
{
    auto device = Fresh("passwords");
    EXPECT_EQ(CheckPassword(*device, nullptr, ""), kOk);
    EXPECT_EQ(CheckPassword(*device, "", ""), kOk);
    EXPECT_EQ(CheckPassword(*device, kBtcId.c_str(), ""), kLocked) << "a public id: even the right password";
    EXPECT_EQ(CheckPassword(*device, nullptr, " "), kLocked);

    EXPECT_EQ(SetPassword(*device, "wrong", "new"), kLocked);
    EXPECT_EQ(device->ChangeWalletPassword(kNoType, kBtcId.c_str(), nullptr, 0, nullptr, 0), kLocked);
    ASSERT_EQ(SetPassword(*device, "", "first"), kOk);
    EXPECT_EQ(CheckPassword(*device, nullptr, "first"), kOk);
    EXPECT_EQ(CheckPassword(*device, nullptr, ""), kLocked);
    ASSERT_EQ(SetPassword(*device, "first", "second"), kOk);

    device->ForgetGlobalPin();
    EXPECT_EQ(CheckPassword(*device, nullptr, "second"), kLocked) << "locked";
    EXPECT_EQ(SetPassword(*device, "second", "third"), kLocked);
    EXPECT_EQ(Unlock(*device, "first"), kLocked);
    EXPECT_EQ(Unlock(*device, "second"), kOk);
    EXPECT_TRUE(List(*device, {0xFFFFFFFE}, 0).empty()) << "an initialised device lists no wallets";
    EXPECT_NE(ReadFile(DeviceFile("passwords")).find(R"("passId":2,)"), std::string::npos);

    const std::string logged = log.All();
    for (const char* secret : {"first", "second", "third"})
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
}

// ---------------------------------------------------------------------------
// Import and look-ups
// ---------------------------------------------------------------------------

TEST_F(ViewOnlyDevice, ImportRules)
{
    auto device = Fresh("imports");
    EXPECT_EQ(Import(*device, WT_ripple, "rXRP"), kBadParameter) << "no currency object";
    EXPECT_EQ(Import(*device, WT_bitCoin, kBtcId, {}, "not json"), kBadParameter);
    EXPECT_EQ(Import(*device, WT_bitCoin, kBtcId, {}, R"({"a":"b"} {"c":"d"})"), kBadParameter);
    EXPECT_EQ(Import(*device, WT_bitCoin, kBtcId, {}, "[]"), kBadParameter);
    EXPECT_EQ(Import(*device, WT_bitCoin, ""), kBadParameter) << "a wallet needs a public id";
    EXPECT_TRUE(device->wallets.empty());

    ASSERT_EQ(Import(*device, WT_bitCoin, kBtcId, std::vector<uint8_t>(40, 'u'), ""), kOk);
    EXPECT_EQ(Import(*device, WT_bitCoin, kBtcId), EC_DF_NAME_ALREADY_EXISTS);
    EXPECT_EQ(Import(*device, kErc20, kEthId), kOk);
    EXPECT_EQ(Import(*device, WT_ethereum, kEthId), EC_DF_NAME_ALREADY_EXISTS) << "the same storage type";
    ASSERT_EQ(device->wallets.size(), 2u);
    EXPECT_EQ(device->wallets[0].userData, std::vector<uint8_t>(32, 'u')) << "40 bytes keep their first 32";
    EXPECT_EQ(device->wallets[0].status, 0);
    EXPECT_EQ(device->wallets[1].type, WT_ethereum) << "stored under its storage type";

    // The buffer is read up to its first zero within the length, and not written.
    char buffer[] = {'1', 'a', 'b', 'c', '\0', 'z', 'z'};
    uint16_t length = 7;
    EXPECT_EQ(device->ImportWallet(WT_bitCoin, nullptr, 0, nullptr, 0, nullptr, 0, buffer, &length, nullptr), kOk);
    char unterminated[] = {'1', 'x', 'y', 'z'};
    length = 3;
    EXPECT_EQ(device->ImportWallet(WT_bitCoin, nullptr, 0, nullptr, 0, nullptr, 0, unterminated, &length, nullptr),
              kOk);
    EXPECT_EQ(length, 3);
    EXPECT_EQ(device->wallets[2].publicId, "1abc");
    EXPECT_EQ(device->wallets[3].publicId, "1xy");

    device->ForgetGlobalPin();
    EXPECT_EQ(Import(*device, WT_bitCoin, "1locked"), kLocked);
}

TEST_F(ViewOnlyDevice, LookUpsTryTheExactIdBeforeOneThatDiffersInCase)
{
    auto device = Fresh("cases");
    const std::string lower = "0xabcdef0000000000000000000000000000000001";
    const std::string upper = "0xABCDEF0000000000000000000000000000000001";
    ASSERT_EQ(Import(*device, WT_ethereum, lower, Bytes("lower")), kOk);
    ASSERT_EQ(Import(*device, WT_ethereum, upper, Bytes("upper")), kOk) << "both are stored";
    ASSERT_EQ(device->SetWalletStatus(WT_ethereum, upper.c_str(), 0x1, 0x7), kOk);

    EXPECT_EQ(StatusOf(*device, WT_ethereum, upper), 0x1) << "the exact id, though another matches first";
    EXPECT_EQ(StatusOf(*device, WT_ethereum, lower), 0x0);
    EXPECT_EQ(StatusOf(*device, kErc20, "0xAbCdEf0000000000000000000000000000000001"), 0x0)
        << "otherwise the first one that differs only in case";

    std::vector<uint8_t> buffer(64);
    uint16_t length = 64;
    ASSERT_EQ(device->WalletUserData(WT_ethereum, upper.c_str(), buffer.data(), &length, nullptr, nullptr), kOk);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + length), "upper");

    uint16_t status = 0;
    EXPECT_EQ(device->WalletStatus(WT_bitCoin, lower.c_str(), &status), EC_RECORD_NOT_FOUND) << "another type";
    EXPECT_EQ(device->WalletStatus(WT_ethereum, "0xother", &status), EC_RECORD_NOT_FOUND);
    EXPECT_EQ(device->SetWalletStatus(WT_ethereum, "0xother", 1, 1), EC_RECORD_NOT_FOUND);
    EXPECT_EQ(device->WalletStatus(WT_ripple, lower.c_str(), &status), kBadParameter) << "no currency";
}

TEST_F(ViewOnlyDevice, UserDataAndLabel)
{
    auto device = Fresh("userdata");
    ASSERT_EQ(Import(*device, WT_bitCoin, kBtcId, Bytes("data"), R"({"b":"2","a":"1"})"), kOk);

    // User data alone, then with the extra fields behind it.
    std::vector<uint8_t> buffer(64, 0);
    uint16_t length = 64;
    uint8_t passId = 0xEE;
    ASSERT_EQ(device->WalletUserData(WT_bitCoin, kBtcId.c_str(), buffer.data(), &length, nullptr, &passId), kOk);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + length), "data");
    EXPECT_EQ(passId, 0);
    uint16_t userDataLength = 0;
    const std::string extra =
        TSTools::ExtraDataToJson(std::unordered_map<std::string, std::string>{{"a", "1"}, {"b", "2"}});
    length = 3;
    EXPECT_EQ(device->WalletUserData(WT_bitCoin, kBtcId.c_str(), buffer.data(), &length, &userDataLength, nullptr),
              EC_WRONG_LENGTH);
    EXPECT_EQ(length, 4 + extra.size());
    length = 64;
    ASSERT_EQ(device->WalletUserData(WT_bitCoin, kBtcId.c_str(), buffer.data(), &length, &userDataLength, nullptr),
              kOk);
    EXPECT_EQ(userDataLength, 4);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + length), "data" + extra);

    // The label: 40 bytes keep 32; a public id refuses the write.
    const std::vector<uint8_t> longLabel(40, 'L');
    ASSERT_EQ(SetLabel(*device, longLabel), kOk);
    EXPECT_EQ(Label(*device), std::vector<uint8_t>(32, 'L'));
    EXPECT_EQ(device->SetWalletUserData(WT_bitCoin, kBtcId.c_str(), longLabel.data(), 4, nullptr), kLocked);
    length = 31;
    EXPECT_EQ(device->WalletUserData(kNoType, nullptr, buffer.data(), &length, nullptr, nullptr), EC_WRONG_LENGTH);
    EXPECT_EQ(length, 32);
    ASSERT_EQ(device->SetWalletUserData(kNoType, nullptr, nullptr, 0, nullptr), kOk);
    EXPECT_TRUE(Label(*device).empty());

    device->ForgetGlobalPin();
    length = 64;
    EXPECT_EQ(device->WalletUserData(WT_bitCoin, kBtcId.c_str(), buffer.data(), &length, nullptr, nullptr), kLocked);
    EXPECT_EQ(SetLabel(*device, Bytes("x")), kLocked);
}

// ---------------------------------------------------------------------------
// Listings
// ---------------------------------------------------------------------------

TEST_F(ViewOnlyDevice, SavedTypesNameEverySupportedTypeOfTheStorageType)
{
    auto device = Fresh("saved");
    uint16_t count = 8;
    uint32_t types[8] = {};
    EXPECT_EQ(device->SavedWalletTypes(types, &count), kOk);
    EXPECT_EQ(count, 0) << "no wallets";

    ASSERT_EQ(Import(*device, kErc20, kTokenId), kOk);
    ASSERT_EQ(Import(*device, WT_ethereum, kEthId), kOk);
    ASSERT_EQ(Import(*device, WT_bitCoin, kBtcId), kOk);
    count = 2;
    EXPECT_EQ(device->SavedWalletTypes(types, &count), EC_WRONG_LENGTH);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(device->SavedWalletTypes(nullptr, &count), kBadParameter);
    EXPECT_EQ(device->SavedWalletTypes(types, nullptr), kBadParameter);
    count = 8;
    ASSERT_EQ(device->SavedWalletTypes(types, &count), kOk);
    EXPECT_EQ(std::vector<uint32_t>(types, types + count), (std::vector<uint32_t>{WT_bitCoin, WT_ethereum, kErc20}))
        << "ascending, without repeats";
    device->ForgetGlobalPin();
    EXPECT_EQ(device->SavedWalletTypes(types, &count), kLocked);
}

TEST_F(ViewOnlyDevice, WalletListingFiltersDetailsAndEmitsEachWalletOnce)
{
    auto device = Fresh("listing");
    ASSERT_EQ(Import(*device, WT_bitCoin, kBtcId, Bytes("ud"), R"({"k":"v"})"), kOk);
    ASSERT_EQ(Import(*device, kErc20, kTokenId), kOk);
    // A list read from a file may hold one wallet twice.
    device->wallets.push_back(device->wallets[0]);
    ASSERT_EQ(device->SetWalletStatus(WT_bitCoin, kBtcId.c_str(), 0x7, 0x7), kOk);

    const std::string extra = R"({ "k": "v" })";
    const struct {
        std::vector<uint32_t> types;
        uint32_t details;
        std::vector<Record> expected;
    } cases[] = {
        {{0xFFFFFFFE}, 0, {{WT_bitCoin, 7, 0, kBtcId, "", ""}, {WT_ethereum, 0, 0, kTokenId, "", ""}}},
        {{0xFFFFFFFE}, 0x1, {{WT_bitCoin, 7, 0, kBtcId, "ud", ""}, {WT_ethereum, 0, 0, kTokenId, "", ""}}},
        {{0xFFFFFFFE}, 0x2, {{WT_bitCoin, 7, 0, kBtcId, "", extra}, {WT_ethereum, 0, 0, kTokenId, "", ""}}},
        {{WT_bitCoin}, 0xFFFFFFFF, {{WT_bitCoin, 7, 0, kBtcId, "ud", extra}}},
        {{kErc20}, 0x4, {{WT_ethereum, 0, 0, kTokenId, "", ""}}}, // the filter is the storage type
        {{WT_ripple, WT_velas}, 0xFFFFFFFF, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(List(*device, c.types, c.details), c.expected) << c.details;

    // A count of 0 lists nothing: length 0 with a buffer, 0x6AF0 without.
    const uint32_t type = WT_bitCoin;
    uint8_t buffer[4];
    uint32_t length = sizeof buffer;
    EXPECT_EQ(device->WalletsOfTypes(&type, 0, 0, buffer, &length), kOk);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(device->WalletsOfTypes(&type, 0, 0, nullptr, &length), kBadParameter);
    EXPECT_EQ(device->WalletsOfTypes(nullptr, 1, 0, buffer, &length), kBadParameter);
    EXPECT_EQ(device->WalletsOfTypes(&type, 1, 0, buffer, nullptr), kBadParameter);
    length = 13;
    std::vector<uint8_t> small(13);
    EXPECT_EQ(device->WalletsOfTypes(&type, 1, 0, small.data(), &length), EC_WRONG_LENGTH);
    EXPECT_EQ(length, 14 + kBtcId.size());

    // Lengths that do not fit their 16-bit fields are refused, not wrapped.
    device->wallets[0].extraFields["big"] = std::string(70000, 'x');
    length = 0;
    EXPECT_EQ(device->WalletsOfTypes(&type, 1, 0x2, nullptr, &length), EC_WRONG_DATA);
    uint16_t userLength = 0;
    uint16_t bufferLength = 0;
    EXPECT_EQ(device->WalletUserData(WT_bitCoin, kBtcId.c_str(), nullptr, &bufferLength, &userLength, nullptr),
              EC_WRONG_DATA);
}

TEST_F(ViewOnlyDevice, VelasIdsAreLookedUpInTheDeviceFormAndListedInTheCallersForm)
{
    auto device = Fresh("velas");
    const std::string legacy = owner.velas.AddressToType(kEthId, AT_VelasLegacy, "");
    ASSERT_FALSE(legacy.empty());
    ASSERT_EQ(Import(*device, WT_velas, legacy), kOk);
    EXPECT_EQ(StatusOf(*device, WT_velas, kEthId), 0) << "found through the device form";
    EXPECT_EQ(List(*device, {WT_velas}, 0),
              (std::vector<Record>{{WT_velas, 0, 0, owner.velas.AddressToType(legacy, AT_PKH, ""), "", ""}}));
}

// The host copies ids from the hardware listing, which gives them in its own
// form: such a wallet must be found by status and user-data look-ups too.
TEST_F(ViewOnlyDevice, VelasIdsImportedInTheCallersFormAreFound)
{
    auto device = Fresh("velas-caller");
    ASSERT_EQ(Import(*device, WT_velas, kEthId), kOk);
    EXPECT_EQ(device->SetWalletStatus(WT_velas, kEthId.c_str(), 4, 7), kOk);
    EXPECT_EQ(StatusOf(*device, WT_velas, kEthId), 4);
    EXPECT_EQ(Import(*device, WT_velas, kEthId), EC_DF_NAME_ALREADY_EXISTS);
    EXPECT_EQ(List(*device, {WT_velas}, 0), (std::vector<Record>{{WT_velas, 4, 0, kEthId, "", ""}}));
}

// ---------------------------------------------------------------------------
// Lock state, channels
// ---------------------------------------------------------------------------

TEST_F(ViewOnlyDevice, LockedDeviceAnswers)
{
    auto device = Fresh("locked");
    availableSpaceS space = device->AvailableSpace();
    EXPECT_EQ(space.available, INT64_MAX);
    EXPECT_EQ(space.complete, INT64_MAX);

    ASSERT_EQ(device->ForgetGlobalPin(), kOk);
    space = device->AvailableSpace();
    EXPECT_EQ(space.available, 0);
    EXPECT_EQ(space.complete, 0);
    const uint32_t all = 0xFFFFFFFE;
    uint32_t length = 0;
    std::vector<uint8_t> id;
    EXPECT_EQ(device->WalletsOfTypes(&all, 1, 0, nullptr, &length), kLocked);
    EXPECT_EQ(device->DeviceID(&id), kLocked);
    uint16_t status = 0;
    EXPECT_EQ(device->WalletStatus(WT_bitCoin, kBtcId.c_str(), &status), kLocked);
    EXPECT_EQ(device->SetWalletStatus(WT_bitCoin, kBtcId.c_str(), 1, 1), kLocked);
    uint32_t types[4];
    uint16_t count = 4;
    EXPECT_EQ(device->WalletTypes(types, &count), kOk) << "no unlock needed";
    EXPECT_EQ(device->Backup(0, nullptr, &length), kLocked);
    EXPECT_EQ(device->Restore(0, reinterpret_cast<const uint8_t*>("{}"), 2), kLocked);
}

TEST_F(ViewOnlyDevice, ChannelsKeepTheirOwnLock)
{
    auto device = Fresh("channels");
    uint32_t channel = 0;
    EXPECT_EQ(device->GenerateChannel(nullptr), kBadParameter);
    ASSERT_EQ(device->GenerateChannel(&channel), kOk);
    EXPECT_EQ(channel, 1u);
    ASSERT_EQ(device->GenerateChannel(&channel), kOk);
    EXPECT_EQ(channel, 2u);
    EXPECT_EQ(device->CurrentChannel(), 0u) << "generated, not selected";

    EXPECT_EQ(device->SelectChannel(7), DeviceModuleSW::kStatusNoSuchChannel);
    ASSERT_EQ(device->SelectChannel(2), kOk);
    EXPECT_EQ(CheckPassword(*device, nullptr, ""), kLocked) << "a new channel starts locked";
    ASSERT_EQ(Unlock(*device, ""), kOk);
    EXPECT_EQ(CheckPassword(*device, nullptr, ""), kOk);
    ASSERT_EQ(device->SelectChannel(1), kOk);
    EXPECT_EQ(CheckPassword(*device, nullptr, ""), kLocked);

    EXPECT_EQ(device->TerminateChannel(0), DeviceModuleSW::kStatusNoSuchChannel);
    EXPECT_EQ(device->TerminateChannel(9), DeviceModuleSW::kStatusNoSuchChannel);
    ASSERT_EQ(device->TerminateChannel(1), kOk);
    EXPECT_EQ(device->CurrentChannel(), 0u) << "terminating the selected channel selects 0";
    EXPECT_EQ(CheckPassword(*device, nullptr, ""), kOk) << "channel 0 kept its unlock";
    ASSERT_EQ(device->GenerateChannel(&channel), kOk);
    EXPECT_EQ(channel, 3u) << "one above the highest";

    // A current channel that is gone: no unlock, no lock.
    device->channels.erase(0);
    EXPECT_EQ(Unlock(*device, ""), kLocked);
    EXPECT_EQ(device->ForgetGlobalPin(), kLocked);
}

// ---------------------------------------------------------------------------
// Exchange ids, device data, seed
// ---------------------------------------------------------------------------

TEST_F(ViewOnlyDevice, ExchangeIdsAreEightLettersUniqueForTwoMinutes)
{
    Device device(&owner, "exchange");
    const uint256_t amount(12345);
    auto create = [&](char* out, uint32_t* length, const std::string& from = "BTC", const std::string& to = "ETH") {
        return device.CreateExchangeTransactionID(0x3130454741484322ull, from, to, amount, "a", "b", "c", out, length);
    };
    char id[9] = {};
    uint32_t length = 7;
    EXPECT_EQ(create(id, &length), EC_WRONG_LENGTH);
    EXPECT_EQ(length, 8u);
    EXPECT_EQ(create(nullptr, &length), kBadParameter);
    EXPECT_EQ(create(id, nullptr), kBadParameter);
    EXPECT_EQ(create(id, &length, "NOSUCHCOIN"), kBadParameter);
    EXPECT_TRUE(device.exchangeIds.empty());

    std::set<std::string> ids;
    for (int i = 0; i < 20; ++i) {
        length = 8;
        std::memset(id, 0, sizeof id);
        ASSERT_EQ(create(id, &length), kOk) << "no unlock needed";
        EXPECT_EQ(length, 8u);
        const std::string text(id, 8);
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) << text;
        ids.insert(text);
    }
    EXPECT_EQ(ids.size(), 20u);
    ASSERT_EQ(device.exchangeIds.size(), 20u);
    const exchangeIdRecordS& record = device.exchangeIds.begin()->second;
    EXPECT_EQ(record.fromType, WT_bitCoin);
    EXPECT_EQ(record.toType, WT_ethereum);
    EXPECT_EQ(record.fromAmount, amount);

    device.now += 120;
    length = 8;
    ASSERT_EQ(create(id, &length), kOk);
    EXPECT_EQ(device.exchangeIds.size(), 21u) << "120 seconds old: still kept";
    device.now += 1;
    ASSERT_EQ(create(id, &length), kOk);
    EXPECT_EQ(device.exchangeIds.size(), 2u) << "older records dropped";
}

TEST_F(ViewOnlyDevice, DeviceDataComesFromTheFile)
{
    std::ofstream(DeviceFile("data"))
        << R"({"general":{},"deviceData":[{"type":"CERT0000","ID":4,"data":"MFRGG==="},)"
           R"({"type":"CERT0000","ID":-1,"data":""}]})";
    Device device(&owner, "data");
    std::vector<deviceDataRecordS> entries{{9, 9, {9}}};
    EXPECT_EQ(device.DeviceDataList(DDT_certificate, nullptr), kBadParameter);
    EXPECT_EQ(device.DeviceDataList(DDT_unknown, &entries), kBadParameter);
    ASSERT_EQ(device.DeviceDataList(DDT_certificate, &entries), kOk) << "no unlock needed";
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].type, 0u);
    EXPECT_EQ(entries[0].id, 4u);
    EXPECT_EQ(entries[0].data, Bytes("abc"));
    EXPECT_EQ(entries[1].id, 0xFFFFFFFFu);
    EXPECT_TRUE(entries[1].data.empty());
}

TEST_F(ViewOnlyDevice, NewSeedGivesANewIdKeptUntilTheNextSave)
{
    auto device = Fresh("seed");
    std::vector<uint8_t> before;
    ASSERT_EQ(device->DeviceID(&before), kOk);
    ASSERT_EQ(device->ResetRNGSeed(), kOk);
    std::vector<uint8_t> after;
    ASSERT_EQ(device->DeviceID(&after), kOk);
    EXPECT_EQ(after.size(), 32u);
    EXPECT_NE(after, before);
    EXPECT_NE(ReadFile(DeviceFile("seed")).find(TSTools::MakeHex(before, false)), std::string::npos);
    ASSERT_EQ(SetLabel(*device, Bytes("x")), kOk);
    EXPECT_NE(ReadFile(DeviceFile("seed")).find(TSTools::MakeHex(after, false)), std::string::npos);
}

// ---------------------------------------------------------------------------
// Backup and restore
// ---------------------------------------------------------------------------

TEST_F(ViewOnlyDevice, BackupIsTheDocumentText)
{
    auto device = Fresh("backup");
    ASSERT_EQ(Import(*device, WT_bitCoin, kBtcId), kOk);
    uint32_t length = 5;
    EXPECT_EQ(device->Backup(1, nullptr, &length), kOk);
    EXPECT_EQ(length, 5u) << "type 1 produces nothing";
    EXPECT_EQ(device->Backup(0, nullptr, nullptr), kBadParameter);
    length = 5;
    EXPECT_EQ(device->Backup(0, nullptr, &length), EC_WRONG_LENGTH);
    const std::string document = ReadFile(DeviceFile("backup"));
    EXPECT_EQ(length, document.size());
    EXPECT_EQ(device->Backup(0, nullptr, &length), kBadParameter);
    std::vector<uint8_t> buffer(length + 10, 0xEE);
    length = static_cast<uint32_t>(buffer.size());
    ASSERT_EQ(device->Backup(0, buffer.data(), &length), kOk);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + length), document);
    EXPECT_EQ(buffer[length], 0xEE) << "no terminating zero";
}

std::string BackupText(DeviceModule& device)
{
    uint32_t length = 0;
    device.Backup(0, nullptr, &length);
    std::vector<uint8_t> buffer(length);
    EXPECT_EQ(device.Backup(0, buffer.data(), &length), kOk);
    return std::string(buffer.begin(), buffer.end());
}

uint16_t RestoreText(DeviceModule& device, uint8_t type, const std::string& text)
{
    return device.Restore(type, reinterpret_cast<const uint8_t*>(text.data()), static_cast<uint32_t>(text.size()));
}

TEST_F(ViewOnlyDevice, RestoreUnderTheSameKeyKeepsTheRestoredWallets)
{
    auto device = Fresh("restore");
    ASSERT_EQ(Import(*device, WT_bitCoin, kBtcId, Bytes("one")), kOk);
    ASSERT_EQ(SetLabel(*device, Bytes("before")), kOk);
    const std::string backup = BackupText(*device);
    ASSERT_EQ(Import(*device, WT_ethereum, kEthId), kOk);
    ASSERT_EQ(SetLabel(*device, Bytes("after")), kOk);

    ASSERT_EQ(RestoreText(*device, 0, backup), kOk);
    EXPECT_EQ(Label(*device), Bytes("before"));
    EXPECT_EQ(List(*device, {0xFFFFFFFE}, 0x1),
              (std::vector<Record>{{WT_bitCoin, 2, 0, kBtcId, "one", ""}}))
        << "the restored list, not an empty one";

    Device reopened(&owner, "restore");
    ASSERT_EQ(Unlock(reopened, ""), kOk);
    EXPECT_EQ(List(reopened, {0xFFFFFFFE}, 0), (std::vector<Record>{{WT_bitCoin, 2, 0, kBtcId, "", ""}}));
}

TEST_F(ViewOnlyDevice, RestoreOfAnotherPasswordsListKeepsItsBytesAndLocks)
{
    auto other = Fresh("other");
    ASSERT_EQ(Import(*other, WT_ethereum, kEthId, Bytes("theirs")), kOk);
    ASSERT_EQ(SetPassword(*other, "", "other password"), kOk);
    const std::string backup = BackupText(*other);
    const std::vector<uint8_t> restoredList = other->encryptedList;

    auto device = Fresh("mine");
    ASSERT_EQ(Import(*device, WT_bitCoin, kBtcId), kOk);
    ASSERT_EQ(RestoreText(*device, 0, backup), kOk);
    EXPECT_EQ(device->encryptedList, restoredList) << "not encrypted over with the empty in-memory list";
    EXPECT_NE(ReadFile(DeviceFile("mine")).find(TSTools::Base32Encode(restoredList)), std::string::npos);
    uint32_t length = 0;
    const uint32_t all = 0xFFFFFFFE;
    EXPECT_EQ(device->WalletsOfTypes(&all, 1, 0, nullptr, &length), kLocked)
        << "locked until the restored list's password opens it";
    EXPECT_EQ(Unlock(*device, ""), kLocked);
    ASSERT_EQ(Unlock(*device, "other password"), kOk);
    EXPECT_EQ(List(*device, {0xFFFFFFFE}, 0x1), (std::vector<Record>{{WT_ethereum, 2, 0, kEthId, "theirs", ""}}));
}

TEST_F(ViewOnlyDevice, RestoreThatDoesNotApplyChangesNothing)
{
    auto device = Fresh("norestore");
    ASSERT_EQ(Import(*device, WT_bitCoin, kBtcId), kOk);
    const std::string file = ReadFile(DeviceFile("norestore"));
    for (const std::string& text : {std::string("not json"), std::string("[]"), std::string(R"({"general":1})"),
                                    std::string(R"({"general":{}} x)")})
        EXPECT_EQ(RestoreText(*device, 0, text), EC_WRONG_DATA) << text;
    EXPECT_EQ(device->Restore(0, nullptr, 0), EC_WRONG_DATA);
    EXPECT_EQ(device->Restore(0, nullptr, 5), kBadParameter);
    EXPECT_EQ(device->Restore(1, nullptr, 0), EC_WRONG_DATA);
    EXPECT_EQ(ReadFile(DeviceFile("norestore")), file);
    EXPECT_EQ(device->wallets.size(), 1u);
}

TEST_F(ViewOnlyDevice, RestoreFromTheBackupFolderTakesOneFileName)
{
    auto source = Fresh("source");
    ASSERT_EQ(Import(*source, WT_bitCoin, kBtcId), kOk);
    ASSERT_EQ(SetLabel(*source, Bytes("from backup")), kOk);
    const std::string backupFolder = DeviceModuleSW::DataFolder() + "SWBackup/";
    fs::create_directories(backupFolder);
    std::ofstream(backupFolder + "saved") << ReadFile(DeviceFile("source"));
    std::ofstream(DeviceModuleSW::DataFolder() + "outside") << ReadFile(DeviceFile("source"));

    auto device = Fresh("target");
    for (const std::string& name : {std::string("../outside"), std::string("."), std::string(".."),
                                    std::string("a/saved"), std::string("missing"), std::string("saved\0x", 7)})
        EXPECT_EQ(RestoreText(*device, 1, name), EC_WRONG_DATA) << name;
    EXPECT_TRUE(Label(*device).empty());

    ASSERT_EQ(RestoreText(*device, 1, "saved"), kOk);
    EXPECT_EQ(Label(*device), Bytes("from backup"));
    EXPECT_EQ(List(*device, {0xFFFFFFFE}, 0), (std::vector<Record>{{WT_bitCoin, 2, 0, kBtcId, "", ""}}));
    std::vector<uint8_t> id;
    ASSERT_EQ(device->DeviceID(&id), kOk);
    EXPECT_EQ(id, std::vector<uint8_t>(32, 0x5A));
}

// ---------------------------------------------------------------------------
// Missing pointers
// ---------------------------------------------------------------------------

TEST_F(ViewOnlyDevice, MissingPointersAnswer6AF0)
{
    auto device = Fresh("pointers");
    ASSERT_EQ(Import(*device, WT_bitCoin, kBtcId, Bytes("ud")), kOk);
    char publicId[] = "1new";
    uint16_t length = 4;
    uint16_t length16 = 64;
    uint32_t length32 = 1 << 20; // room for the whole document
    const char* id = kBtcId.c_str();
    const struct {
        const char* what;
        uint16_t status;
    } cases[] = {
        {"import, no id buffer",
         device->ImportWallet(WT_bitCoin, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, &length, nullptr)},
        {"import, no id length",
         device->ImportWallet(WT_bitCoin, nullptr, 0, nullptr, 0, nullptr, 0, publicId, nullptr, nullptr)},
        {"import, null password with a length",
         device->ImportWallet(WT_bitCoin, nullptr, 3, nullptr, 0, nullptr, 0, publicId, &length, nullptr)},
        {"import, null user data with a length",
         device->ImportWallet(WT_bitCoin, nullptr, 0, nullptr, 3, nullptr, 0, publicId, &length, nullptr)},
        {"import, null key with a length",
         device->ImportWallet(WT_bitCoin, nullptr, 0, nullptr, 0, nullptr, 3, publicId, &length, nullptr)},
        {"pin", device->EnterGlobalPin(nullptr, 4)},
        {"check", device->CheckWalletPassword(WT_bitCoin, nullptr, nullptr, 4)},
        {"change, old", device->ChangeWalletPassword(kNoType, nullptr, nullptr, 4, nullptr, 0)},
        {"change, new", device->ChangeWalletPassword(kNoType, nullptr, nullptr, 0, nullptr, 4)},
        {"label", device->SetWalletUserData(kNoType, nullptr, nullptr, 4, nullptr)},
        {"user data, no length", device->WalletUserData(WT_bitCoin, id, nullptr, nullptr, nullptr, nullptr)},
        {"user data, no buffer", device->WalletUserData(WT_bitCoin, id, nullptr, &length16, nullptr, nullptr)},
        {"label, no buffer", device->WalletUserData(kNoType, nullptr, nullptr, &length16, nullptr, nullptr)},
        {"status, no output", device->WalletStatus(WT_bitCoin, id, nullptr)},
        {"status, no id", device->WalletStatus(WT_bitCoin, nullptr, nullptr)},
        {"set status, no id", device->SetWalletStatus(WT_bitCoin, nullptr, 1, 1)},
        {"set status, empty id", device->SetWalletStatus(WT_bitCoin, "", 1, 1)},
        {"device id", device->DeviceID(nullptr)},
        {"backup, no buffer", device->Backup(0, nullptr, &length32)},
        {"restore, no data", device->Restore(0, nullptr, 10)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.status, kBadParameter) << c.what;
    EXPECT_EQ(device->wallets.size(), 1u);
    EXPECT_EQ(CheckPassword(*device, nullptr, ""), kOk) << "nothing changed the password";
}

} // namespace
