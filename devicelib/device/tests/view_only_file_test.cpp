// The view-only device's file: the data folder, names, listing and removal,
// the document field by field against documents built independently by
// data/make_view_only_vectors.py (pycryptodome AES-256-CBC, hashlib SHA-256,
// Python's RFC 4648 Base32 and JSON), the encryption of the wallet list and
// its opening, loading, and atomic saving with failures reported.

#include "devicelib/device/DeviceModuleSW.h"
#include "devicelib/currency/CurrencyBitCoin.h"
#include "devicelib/currency/CurrencyEthereum.h"
#include "devicelib/device/tests/DeviceModuleTestSupport.h"
#include "shared/tools/TSTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using devtest::Bytes;
using devtest::FromHex;

// Every test of this program keeps its files in a fresh folder, named before
// the data folder is first computed.
class DataHome : public ::testing::Environment {
public:
    void SetUp() override
    {
        char pattern[] = "/tmp/view_only_file_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        setenv("XDG_DATA_HOME", root.c_str(), 1);
        ASSERT_EQ(DeviceModuleSW::DataFolder(), root + "/QUENNIC/Tessaro/");
    }
    void TearDown() override { fs::remove_all(root); }
    std::string root;
};
DataHome* const dataHome = static_cast<DataHome*>(::testing::AddGlobalTestEnvironment(new DataHome));

std::map<std::string, std::string> Vectors()
{
    std::map<std::string, std::string> vectors;
    std::ifstream file("data/view_only_vectors.txt");
    std::string line;
    while (std::getline(file, line)) {
        const size_t eq = line.find('=');
        if (eq != std::string::npos)
            vectors[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return vectors;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string DevicesFolder() { return DeviceModuleSW::DataFolder() + "ViewOnlyDevices/"; }
std::string DeviceFile(const std::string& name) { return DevicesFolder() + name + ".ini"; }

// Bitcoin, Ethereum and an ERC-20 token type stored under Ethereum.
class Owner : public DeviceOwner {
public:
    Owner() : btc(false, "BTC"), eth(false, "ETH", 1, true) {}
    Currency* GetCurrency(walletTypeE type) override
    {
        if (type == WT_bitCoin)
            return &btc;
        if (type == WT_ethereum || type == WT_ethErc20Custom)
            return &eth;
        return nullptr;
    }
    std::vector<walletTypeE> WalletTypes() override { return {WT_bitCoin, WT_ethereum, WT_ethErc20Custom}; }
    CurrencyBitCoin btc;
    CurrencyEthereum eth;
};

// The device with its stored state in reach.
class Device : public DeviceModuleSW {
public:
    Device(DeviceOwner* owner, const std::string& name) : DeviceModuleSW(owner, name, nullptr) {}
    using DeviceModuleSW::deviceData;
    using DeviceModuleSW::encryptedList;
    using DeviceModuleSW::label;
    using DeviceModuleSW::moduleKey;
    using DeviceModuleSW::passId;
    using DeviceModuleSW::randSeed;
    using DeviceModuleSW::uniqueId;
    using DeviceModuleSW::wallets;
};

rapidjson::Document Parse(const std::string& text)
{
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    return document;
}

uint16_t Unlock(DeviceModule& device, const std::string& password)
{
    return device.EnterGlobalPin(reinterpret_cast<const uint8_t*>(password.data()),
                                 static_cast<uint16_t>(password.size()));
}

std::string Unhex(const std::string& hex)
{
    const std::vector<uint8_t> bytes = FromHex(hex);
    return std::string(bytes.begin(), bytes.end());
}

class ViewOnlyFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts from an empty devices' folder.
        fs::remove_all(DevicesFolder());
        fs::create_directories(DevicesFolder());
        vectors = Vectors();
        ASSERT_FALSE(vectors.empty()) << "data/view_only_vectors.txt";
    }
    Owner owner;
    std::map<std::string, std::string> vectors;
};

// ---------------------------------------------------------------------------
// Codecs the document relies on
// ---------------------------------------------------------------------------

TEST(ViewOnlyCodecs, Rfc4648Section10Vectors)
{
    // RFC 4648, section 10: BASE32 and BASE16 test vectors.
    const struct {
        const char* text;
        const char* base32;
        const char* base16;
    } cases[] = {
        {"", "", ""},
        {"f", "MY======", "66"},
        {"fo", "MZXQ====", "666F"},
        {"foo", "MZXW6===", "666F6F"},
        {"foob", "MZXW6YQ=", "666F6F62"},
        {"fooba", "MZXW6YTB", "666F6F6261"},
        {"foobar", "MZXW6YTBOI======", "666F6F626172"},
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t> bytes = Bytes(c.text);
        EXPECT_EQ(TSTools::Base32Encode(bytes), c.base32) << c.text;
        EXPECT_EQ(TSTools::Base32Decode(std::string(c.base32)), bytes) << c.text;
        EXPECT_EQ(TSTools::MakeHex(bytes, false), c.base16) << c.text;
        EXPECT_EQ(TSTools::DecodeHex(std::string(c.base16)), bytes) << c.text;
    }
}

// ---------------------------------------------------------------------------
// Data folder
// ---------------------------------------------------------------------------

TEST(ViewOnlyDataFolder, MakerAndProductFoldersUnderTheUsersDataFolderCreatedPrivate)
{
    const std::string folder = DeviceModuleSW::DataFolder();
    EXPECT_EQ(folder, dataHome->root + "/QUENNIC/Tessaro/");
    for (const std::string& path : {dataHome->root + "/QUENNIC", dataHome->root + "/QUENNIC/Tessaro"}) {
        struct stat info;
        ASSERT_EQ(stat(path.c_str(), &info), 0) << path;
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0700u) << path;
    }
}

TEST(ViewOnlyDataFolder, UserDataFolderFollowsTheXdgRules)
{
    const std::string savedData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    const char* savedHomeText = std::getenv("HOME");
    const std::string savedHome = savedHomeText ? savedHomeText : "";

    const struct {
        const char* dataHome; // null: unset
        const char* home;     // null: unset
        std::string expected; // empty: the password database's home + "/.local/share"
    } cases[] = {
        {"/data/home", "/home/u", "/data/home"},
        {"/data/home/", "/home/u", "/data/home"},
        {"", "/home/u", "/home/u/.local/share"},       // empty counts as unset
        {"relative/dir", "/home/u", "/home/u/.local/share"}, // relative is ignored
        {nullptr, "/home/u/", "/home/u/.local/share"},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        if (c.dataHome)
            setenv("XDG_DATA_HOME", c.dataHome, 1);
        else
            unsetenv("XDG_DATA_HOME");
        if (c.home)
            setenv("HOME", c.home, 1);
        else
            unsetenv("HOME");
        const std::string folder = DeviceModuleSW::UserDataFolder();
        if (!c.expected.empty()) {
            EXPECT_EQ(folder, c.expected);
        } else {
            EXPECT_FALSE(folder.empty());
            EXPECT_EQ(folder.front(), '/');
            EXPECT_TRUE(folder.ends_with("/.local/share")) << folder;
        }
    }
    setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    if (savedHomeText)
        setenv("HOME", savedHome.c_str(), 1);
    // Computed once: later changes of the environment do not move it.
    EXPECT_EQ(DeviceModuleSW::DataFolder(), dataHome->root + "/QUENNIC/Tessaro/");
}

TEST(ViewOnlyDataFolder, MakePathCreatesEveryMissingFolderOnce)
{
    const std::string base = dataHome->root + "/made";
    DeviceModuleSW::MakePath(base + "//a///b/c/");
    EXPECT_TRUE(fs::is_directory(base + "/a/b/c"));
    // Existing folders stay; a file in the way is left alone.
    std::ofstream(base + "/a/file") << "x";
    DeviceModuleSW::MakePath(base + "/a/file/d");
    EXPECT_TRUE(fs::is_regular_file(base + "/a/file"));
}

// ---------------------------------------------------------------------------
// Names, listing, removal
// ---------------------------------------------------------------------------

TEST(ViewOnlyNames, OnlySingleFileNameComponents)
{
    const struct {
        std::string name;
        bool component;
        bool newName;
    } cases[] = {
        {"wallet", true, true},
        {"My Device 2", true, true},
        {"a.b", true, false}, // the listing would show "a"
        {".hidden", true, false},
        {"", false, false},
        {".", false, false},
        {"..", false, false},
        {"../escape", false, false},
        {"a/b", false, false},
        {"/abs", false, false},
        {std::string("nul\0byte", 8), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceModuleSW::IsFileNameComponent(c.name), c.component) << c.name;
        EXPECT_EQ(DeviceModuleSW::IsNewDeviceName(c.name), c.newName) << c.name;
    }
}

TEST_F(ViewOnlyFile, ListingCutsAtTheFirstPointAndNamesEachDeviceOnce)
{
    for (const char* entry : {"a.ini", "a.ini.bak", ".hidden", "x.txt", "b.ini"})
        std::ofstream(DevicesFolder() + entry) << "{}";
    fs::create_directory(DevicesFolder() + "folder");
    std::vector<std::string> names = DeviceModuleSW::ViewOnlyDevices();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "folder", "x"}));

    fs::remove_all(DevicesFolder());
    EXPECT_TRUE(DeviceModuleSW::ViewOnlyDevices().empty()) << "a missing folder lists nothing";
}

TEST_F(ViewOnlyFile, RemovalDeletesOnlyThatDevicesFile)
{
    std::ofstream(DeviceFile("gone")) << "{}";
    std::ofstream(DeviceModuleSW::DataFolder() + "outside.ini") << "{}";
    EXPECT_TRUE(DeviceModuleSW::RemoveViewOnlyDevice("gone"));
    EXPECT_FALSE(fs::exists(DeviceFile("gone")));
    EXPECT_FALSE(DeviceModuleSW::RemoveViewOnlyDevice("gone")) << "no file";
    EXPECT_FALSE(DeviceModuleSW::RemoveViewOnlyDevice("../outside"));
    EXPECT_FALSE(DeviceModuleSW::RemoveViewOnlyDevice(""));
    EXPECT_TRUE(fs::exists(DeviceModuleSW::DataFolder() + "outside.ini"));
}

TEST_F(ViewOnlyFile, NamesThatAreNotOneComponentGetNoFile)
{
    const std::vector<uint8_t> id(32, 1);
    for (const std::string name : {"../escape", "a/b", "", ".."}) {
        Device device(&owner, name);
        EXPECT_FALSE(device.IsReady()) << name;
        EXPECT_EQ(device.InitViewOnlyDevice(id), DeviceModuleSW::kStatusNotSaved) << name;
    }
    EXPECT_FALSE(fs::exists(DeviceModuleSW::DataFolder() + "escape.ini"));
    EXPECT_TRUE(DeviceModuleSW::ViewOnlyDevices().empty());

    // A new name with a point is not created (the listing would cut it) ...
    {
        Device device(&owner, "a.b");
        EXPECT_FALSE(device.IsReady());
        EXPECT_EQ(device.InitViewOnlyDevice(id), DeviceModuleSW::kStatusNotSaved);
        EXPECT_FALSE(fs::exists(DeviceFile("a.b")));
    }
    // ... but a file that is already there under such a name stays usable.
    std::ofstream(DeviceFile("a.b")) << vectors["empty_document"];
    Device device(&owner, "a.b");
    EXPECT_TRUE(device.IsReady());
    EXPECT_EQ(device.uniqueId, FromHex("000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F"));
    EXPECT_EQ(device.InitViewOnlyDevice(id), EC_NO_ERROR);
}

// ---------------------------------------------------------------------------
// The document, against independently built ones
// ---------------------------------------------------------------------------

TEST_F(ViewOnlyFile, DocumentOfAKnownDeviceEqualsTheIndependentOne)
{
    const std::string password = Unhex(vectors["flow_password"]);
    std::vector<uint8_t> id(32);
    for (size_t i = 0; i < id.size(); ++i)
        id[i] = static_cast<uint8_t>(i);

    Device device(&owner, "known");
    ASSERT_EQ(device.InitViewOnlyDevice(id), EC_NO_ERROR);
    ASSERT_EQ(Unlock(device, ""), EC_NO_ERROR);
    ASSERT_EQ(device.ChangeWalletPassword(static_cast<walletTypeE>(0xFFFFFFFF), "", nullptr, 0,
                                          reinterpret_cast<const uint8_t*>(password.data()),
                                          static_cast<uint16_t>(password.size())),
              EC_NO_ERROR);

    const struct {
        walletTypeE type;
        std::string publicId;
        std::vector<uint8_t> userData;
        const char* extra;
    } imports[] = {
        {WT_bitCoin, "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2", Bytes("savings"), nullptr},
        {WT_ethereum, "0x52908400098527886E0F7030069857D2E4169EE7", {},
         R"({"note":"a \"quoted\" \\ value","chainId":"1","Zeta":"z"})"},
        {WT_ethErc20Custom, "0xde709f2102306220921060314715629080e2fb77",
         Bytes("ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefgh"), R"( {"decimals":"6"} )"},
    };
    for (const auto& w : imports) {
        std::vector<char> buffer(w.publicId.begin(), w.publicId.end());
        buffer.push_back('\0');
        uint16_t length = static_cast<uint16_t>(buffer.size());
        ASSERT_EQ(device.ImportWallet(w.type, nullptr, 0, w.userData.data(), static_cast<uint16_t>(w.userData.size()),
                                      nullptr, 0, buffer.data(), &length, w.extra),
                  EC_NO_ERROR)
            << w.publicId;
    }
    const std::vector<uint8_t> label = Bytes("Tessaro \xe2\x82\xac vault");
    ASSERT_EQ(device.SetWalletUserData(static_cast<walletTypeE>(0xFFFFFFFF), "", label.data(),
                                       static_cast<uint16_t>(label.size()), nullptr),
              EC_NO_ERROR);

    EXPECT_EQ(ReadFile(DeviceFile("known")), vectors["flow_document"]);
    EXPECT_EQ(device.encryptedList, FromHex(vectors["flow_encrypted"]));
    EXPECT_EQ(device.moduleKey, FromHex(vectors["flow_key"]));
    EXPECT_EQ(device.SaveFile(""), vectors["flow_document"]) << "the same text without a path";

    struct stat info;
    ASSERT_EQ(stat(DeviceFile("known").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the user's alone";
    for (const auto& entry : fs::directory_iterator(DevicesFolder()))
        EXPECT_EQ(entry.path().filename(), "known.ini") << "no temporary file is left behind";
}

TEST_F(ViewOnlyFile, EmptyListIsOneBlockAndFourCheckBytes)
{
    std::vector<uint8_t> id(32);
    for (size_t i = 0; i < id.size(); ++i)
        id[i] = static_cast<uint8_t>(i);
    Device device(&owner, "empty");
    ASSERT_EQ(device.InitViewOnlyDevice(id), EC_NO_ERROR);
    const std::string text = ReadFile(DeviceFile("empty"));
    EXPECT_EQ(text, vectors["empty_document"]) << "an empty label is written as empty text";
    const rapidjson::Document document = Parse(text);
    ASSERT_TRUE(document.IsObject());
    EXPECT_EQ(document["quorles"].GetStringLength(), 32u);
    EXPECT_EQ(device.encryptedList.size(), 20u);
}

TEST_F(ViewOnlyFile, PaddingFillsWithSpacesToWholeBlocksOnly)
{
    Device device(&owner, "padding");
    EXPECT_TRUE(device.EncryptWalletList("[]").empty()) << "no key, no list";
    device.moduleKey = FromHex(vectors["flow_key"]);
    ASSERT_EQ(vectors["text32"].size(), 32u);
    ASSERT_EQ(vectors["text33"].size(), 33u);
    EXPECT_EQ(device.EncryptWalletList(vectors["text32"]), FromHex(vectors["text32_encrypted"]));
    EXPECT_EQ(device.EncryptWalletList(vectors["text32"]).size(), 32u + 4);
    EXPECT_EQ(device.EncryptWalletList(vectors["text33"]), FromHex(vectors["text33_encrypted"]));
    EXPECT_EQ(device.EncryptWalletList(vectors["text33"]).size(), 48u + 4);
}

TEST_F(ViewOnlyFile, OpeningTheIndependentListWithItsPasswordOnly)
{
    const std::string password = Unhex(vectors["flow_password"]);
    Device device(&owner, "opening");
    ASSERT_TRUE(device.LoadDocument(Parse(vectors["flow_document"])));
    EXPECT_TRUE(device.wallets.empty()) << "opened on unlock, not on load";

    const std::vector<uint8_t> before = device.encryptedList;
    for (const std::string& wrong : {std::string(), std::string("correct horse battery stapl"), password + " "})
        EXPECT_EQ(Unlock(device, wrong), EC_SECURITY_CONDITION_NOT_SATISFIED);
    EXPECT_TRUE(device.moduleKey.empty()) << "a refused password changes nothing";

    ASSERT_EQ(Unlock(device, password), EC_NO_ERROR);
    EXPECT_EQ(device.moduleKey, FromHex(vectors["flow_key"]));
    ASSERT_EQ(device.wallets.size(), 3u);
    EXPECT_EQ(device.wallets[0].type, WT_bitCoin);
    EXPECT_EQ(device.wallets[0].publicId, "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2");
    EXPECT_EQ(device.wallets[0].userData, Bytes("savings"));
    EXPECT_EQ(device.wallets[1].type, WT_ethereum);
    EXPECT_EQ(device.wallets[1].extraFields,
              (std::map<std::string, std::string>{{"Zeta", "z"}, {"chainId", "1"}, {"note", "a \"quoted\" \\ value"}}));
    EXPECT_EQ(device.wallets[2].userData, Bytes("ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"));
    for (const auto& wallet : device.wallets) {
        EXPECT_EQ(wallet.status, 2u) << "secure alone";
        EXPECT_EQ(wallet.passId, 0u);
    }
    EXPECT_EQ(device.encryptedList, before);
}

TEST_F(ViewOnlyFile, ListOfAWrongLengthRefusesEveryPassword)
{
    const std::string password = Unhex(vectors["flow_password"]);
    const std::vector<uint8_t> good = FromHex(vectors["flow_encrypted"]);
    Device device(&owner, "lengths");
    for (size_t cut : {size_t(1), size_t(4), size_t(16), good.size() - 4, good.size()}) {
        device.encryptedList.assign(good.begin(), good.end() - cut);
        EXPECT_EQ(Unlock(device, password), EC_SECURITY_CONDITION_NOT_SATISFIED) << cut;
    }
    device.encryptedList = good;
    device.encryptedList[5] ^= 1;
    EXPECT_EQ(Unlock(device, password), EC_SECURITY_CONDITION_NOT_SATISFIED) << "the check catches a changed byte";
}

TEST_F(ViewOnlyFile, LoadingThenSavingKeepsTheKnownDataEntriesAndTheList)
{
    Device device(&owner, "loaded");
    ASSERT_TRUE(device.LoadDocument(Parse(vectors["loaded_input"])));
    EXPECT_EQ(device.label, Bytes("kept"));
    EXPECT_EQ(device.passId, 200u) << "the counter is read where it is written";
    EXPECT_EQ(device.uniqueId, std::vector<uint8_t>(32, 0xAB)) << "\"uniqueID\" wins over the seed";
    ASSERT_EQ(device.deviceData.size(), 1u) << "only CERT0000 entries with all three members";
    EXPECT_EQ(device.deviceData[0].id, -7);
    EXPECT_EQ(device.deviceData[0].data, FromHex("3082010a0282010100c0ffee"));

    ASSERT_EQ(Unlock(device, Unhex(vectors["flow_password"])), EC_NO_ERROR);
    EXPECT_EQ(device.SaveFile(""), vectors["loaded_saved"]);

    // An entry whose type has no name is not written.
    device.deviceData.push_back(viewOnlyDeviceDataS{DDT_unknown, 5, Bytes("x")});
    EXPECT_EQ(device.SaveFile(""), vectors["loaded_saved"]);
}

TEST_F(ViewOnlyFile, SeedsGiveWholeWordsAndTheirIdWhenNoUniqueIdIsUsable)
{
    const std::string seed10 = vectors["seed10_text"];
    const std::string seed1100 = vectors["seed1100_text"];
    const struct {
        std::string document;
        std::string expectedId; // empty: the constructed id stays
    } cases[] = {
        {R"({"general":{"randSeed":")" + seed10 + R"("}})", vectors["seed10_id"]},
        {R"({"general":{"randSeed":")" + seed1100 + R"("}})", vectors["seed1100_id"]},
        {R"({"general":{"randSeed":")" + seed10 + R"("},"uniqueID":7})", vectors["seed10_id"]},
        {R"({"general":{"randSeed":5},"uniqueID":["00"]})", ""},
        {R"({"general":{}})", ""},
    };
    for (const auto& c : cases) {
        Device device(&owner, "seeds");
        const std::vector<uint8_t> constructed = device.uniqueId;
        ASSERT_EQ(constructed.size(), 32u);
        ASSERT_TRUE(device.LoadDocument(Parse(c.document))) << c.document;
        EXPECT_EQ(device.uniqueId, c.expectedId.empty() ? constructed : FromHex(c.expectedId)) << c.document;
    }
    Device device(&owner, "seeds");
    ASSERT_TRUE(device.LoadDocument(Parse(R"({"general":{"randSeed":")" + seed10 + R"("}})")));
    std::vector<uint8_t> expectedSeed(1024, 0);
    for (int i = 0; i < 8; ++i)
        expectedSeed[i] = static_cast<uint8_t>(i);
    EXPECT_EQ(device.randSeed, expectedSeed) << "10 bytes give two words";
}

TEST_F(ViewOnlyFile, DocumentsWithoutAGeneralObjectChangeNothing)
{
    Device device(&owner, "rejected");
    device.encryptedList = Bytes("kept");
    device.wallets.push_back(viewOnlyWalletS{WT_bitCoin, 2, 0, {}, "1abc", {}});
    const std::vector<uint8_t> id = device.uniqueId;
    for (const char* text : {"[]", "{}", R"({"general":[]})", R"({"general":"x","quorles":"AAAAAAAA"})", "7"}) {
        EXPECT_FALSE(device.LoadDocument(Parse(text))) << text;
        EXPECT_EQ(device.label, Bytes("Tessaro Software device")) << text;
        EXPECT_EQ(device.uniqueId, id);
        EXPECT_EQ(device.encryptedList, Bytes("kept"));
        EXPECT_EQ(device.wallets.size(), 1u);
    }
    // Files that are missing or not JSON at all.
    EXPECT_FALSE(device.LoadFile(DeviceFile("missing")));
    std::ofstream(DeviceFile("broken")) << R"({"general":{})";
    EXPECT_FALSE(device.LoadFile(DeviceFile("broken")));
    fs::create_directory(DeviceFile("folder"));
    EXPECT_FALSE(device.LoadFile(DeviceFile("folder")));
    EXPECT_EQ(device.encryptedList, Bytes("kept"));
}

TEST_F(ViewOnlyFile, MembersOfUnexpectedTypesAreIgnored)
{
    Device device(&owner, "types");
    ASSERT_TRUE(device.LoadDocument(Parse(
        R"({"general":{"userData":7},"passId":"3","quorles":5,"uniqueID":null,)"
        R"("deviceData":[{"type":"CERT0000","ID":"1","data":"ME======"},{"type":"CERT0000","ID":1.5,"data":"ME======"},)"
        R"({"type":"CERT0000","ID":4294967295,"data":"ME======"},{"type":0,"ID":1,"data":"ME======"},)"
        R"({"type":"CERT0000","ID":-2147483648,"data":"ME======"},"CERT0000"]})")));
    EXPECT_TRUE(device.label.empty());
    EXPECT_EQ(device.passId, 0u);
    EXPECT_TRUE(device.encryptedList.empty());
    EXPECT_EQ(device.uniqueId.size(), 32u);
    ASSERT_EQ(device.deviceData.size(), 1u) << "\"ID\" only as a signed 32-bit integer";
    EXPECT_EQ(device.deviceData[0].id, INT32_MIN);
    EXPECT_EQ(device.deviceData[0].data, Bytes("a"));

    ASSERT_TRUE(device.LoadDocument(Parse(R"({"general":{},"deviceData":{"type":"CERT0000"}})")));
    EXPECT_TRUE(device.deviceData.empty());
}

TEST_F(ViewOnlyFile, WalletsOfUnknownTypeOrWithoutPublicIdAreDroppedAndNotSavedAgain)
{
    Device device(&owner, "dropped");
    device.moduleKey = FromHex(vectors["flow_key"]);
    device.wallets.push_back(viewOnlyWalletS{WT_bitCoin, 0, 0, {}, "old", {}});
    device.LoadWalletList(Parse(R"({"not":"an array"})"));
    EXPECT_EQ(device.wallets.size(), 1u) << "only an array replaces the list";

    device.LoadWalletList(Parse(
        R"([{"pubKey":"1a","type":"NoSuch00"},{"type":"BitCoin1"},{"pubKey":"1b","type":"BitCoin1",)"
        R"("userData":"MFRGG===","extraFields":{"k":"v","n":5}},{"pubKey":7,"type":"BitCoin1"},)"
        R"({"pubKey":"1c","type":"Ethereum","userData":3,"extraFields":[]},"BitCoin1",)"
        R"({"pubKey":"1d","type":""}])"));
    ASSERT_EQ(device.wallets.size(), 2u);
    EXPECT_EQ(device.wallets[0].publicId, "1b");
    EXPECT_EQ(device.wallets[0].userData, Bytes("abc"));
    EXPECT_EQ(device.wallets[0].extraFields, (std::map<std::string, std::string>{{"k", "v"}}));
    EXPECT_EQ(device.wallets[1].publicId, "1c");
    EXPECT_EQ(device.wallets[1].type, WT_ethereum);
    EXPECT_TRUE(device.wallets[1].userData.empty());

    // The next save holds the two and nothing else.
    device.SaveFile("");
    Device reader(&owner, "reader");
    reader.encryptedList = device.encryptedList;
    ASSERT_EQ(Unlock(reader, Unhex(vectors["flow_password"])), EC_NO_ERROR);
    ASSERT_EQ(reader.wallets.size(), 2u);
    EXPECT_EQ(reader.wallets[0].publicId, "1b");
    EXPECT_EQ(reader.wallets[1].publicId, "1c");
}

TEST_F(ViewOnlyFile, CounterWrapsAfter255)
{
    Device device(&owner, "counter");
    ASSERT_EQ(device.InitViewOnlyDevice(std::vector<uint8_t>(32, 3)), EC_NO_ERROR);
    ASSERT_EQ(Unlock(device, ""), EC_NO_ERROR);
    device.passId = 255;
    ASSERT_EQ(device.ChangeWalletPassword(WT_bitCoin, nullptr, nullptr, 0, nullptr, 0), EC_NO_ERROR);
    EXPECT_EQ(Parse(ReadFile(DeviceFile("counter")))["passId"].GetUint(), 0u);
}

// ---------------------------------------------------------------------------
// Saving
// ---------------------------------------------------------------------------

TEST_F(ViewOnlyFile, FailedSaveIsReportedAndTheOldFileAndMemoryStand)
{
    Device device(&owner, "unwritable");
    ASSERT_EQ(device.InitViewOnlyDevice(std::vector<uint8_t>(32, 9)), EC_NO_ERROR);
    ASSERT_EQ(Unlock(device, ""), EC_NO_ERROR);
    const std::string before = ReadFile(DeviceFile("unwritable"));

    // The devices' folder is replaced by a plain file: nothing can be
    // created in it, not even by the superuser.
    const std::string moved = DeviceModuleSW::DataFolder() + "moved";
    fs::rename(DevicesFolder(), moved);
    std::ofstream(DevicesFolder().substr(0, DevicesFolder().size() - 1)) << "in the way";

    const std::vector<uint8_t> label = Bytes("new label");
    EXPECT_EQ(device.SetWalletUserData(WT_bitCoin, "", label.data(), static_cast<uint16_t>(label.size()), nullptr),
              DeviceModuleSW::kStatusNotSaved);
    EXPECT_EQ(device.label, label) << "the in-memory state stands";
    bool written = true;
    EXPECT_EQ(device.SaveFile(DeviceFile("unwritable"), &written), "");
    EXPECT_FALSE(written);

    fs::remove(DevicesFolder().substr(0, DevicesFolder().size() - 1));
    fs::rename(moved, DevicesFolder());
    EXPECT_EQ(ReadFile(DeviceFile("unwritable")), before) << "the old file is whole";

    // A target that cannot be replaced (a folder holding a file).
    fs::create_directories(DeviceFile("blocked"));
    std::ofstream(DeviceFile("blocked") + "/inside") << "x";
    Device blocked(&owner, "blocked");
    EXPECT_EQ(blocked.InitViewOnlyDevice(std::vector<uint8_t>(32, 1)), DeviceModuleSW::kStatusNotSaved);
    EXPECT_TRUE(fs::is_directory(DeviceFile("blocked")));

    // Once writable again the next save succeeds.
    EXPECT_EQ(device.SetWalletUserData(WT_bitCoin, "", label.data(), static_cast<uint16_t>(label.size()), nullptr),
              EC_NO_ERROR);
    Device again(&owner, "unwritable");
    EXPECT_EQ(again.label, label);
}

} // namespace
