// View-only devices as the program makes and uses them: the creation job
// (initialise with the source device's identity and a new password, one
// public-data import per wallet, the wallet flags, the device name), reading
// the device back the way the wallet screens do, the device file in the
// private data folder and a second device object loaded from it (what the
// next start does), a creation repeated under the same file name, the
// roll-back of a failed import, and the removal. The registry and the host's
// announcements are checked at every step.

#include "devicelib/api/tests/host/HostHarness.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <rapidjson/document.h>

namespace hosttest {
namespace {

constexpr uint16_t kOk = EC_NO_ERROR;
constexpr uint32_t kGlobalPassword = 0xFFFFFFFF;  // wallet type -1: the device itself

// The placeholder key of a public-data import: the view-only device keeps
// no secrets, the job sends sixty-four ASCII zero digits.
const std::string kPlaceholderKey(64, '0');

// The identity of the source device (32 bytes) that the copy carries.
const Bytes kSourceId =
    FromHex("8e3a1f0c5b7d9e2a4c6f8b0d1e3a5c7f9b2d4f6a8c0e1b3d5f7a9c2e4b6d8f01");

struct WalletCopy {
    walletTypeE type;
    std::string address;
    std::string userData;
    uint16_t status;  // the flags the job copies: 1 hidden, 2 secure, 4 backed up
};

// Two wallets of a source device: the Bitcoin genesis-era address and the
// mixed-case address of the EIP-55 examples.
const WalletCopy kWallets[] = {
    {WT_bitCoin, "1BoatSLRHtKNngkdXEeobR76b53LETtpyT", "savings", 0x2 | 0x4},
    {WT_ethereum, "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed", "daily", 0x1},
};

// One wallet of a listing, as the packed records carry it.
struct ListedWallet {
    uint32_t type = 0;
    uint16_t status = 0;
    std::string address;
    std::string userData;
    std::string extra;
};

uint32_t Little(const Bytes& b, size_t at, size_t width)
{
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i)
        value |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    return value;
}

// Walks the packed wallet records: a 14-byte little-endian header (type,
// status, password id, reserved, address length, tail length, user-data
// length), then the address, the user data and the extra fields.
std::vector<ListedWallet> ParseWallets(const Bytes& records)
{
    std::vector<ListedWallet> wallets;
    size_t at = 0;
    while (at + 14 <= records.size()) {
        ListedWallet w;
        w.type = Little(records, at, 4);
        w.status = static_cast<uint16_t>(Little(records, at + 4, 2));
        const size_t addressLength = Little(records, at + 8, 2);
        const size_t tailLength = Little(records, at + 10, 2);
        const size_t userLength = Little(records, at + 12, 2);
        const size_t body = at + 14;
        if (body + addressLength + tailLength > records.size() || userLength > tailLength) {
            Fail(__FILE__, __LINE__, "a wallet record runs past the listing");
            return wallets;
        }
        w.address.assign(records.begin() + body, records.begin() + body + addressLength);
        w.userData.assign(records.begin() + body + addressLength,
                          records.begin() + body + addressLength + userLength);
        w.extra.assign(records.begin() + body + addressLength + userLength,
                       records.begin() + body + addressLength + tailLength);
        wallets.push_back(std::move(w));
        at = body + addressLength + tailLength;
    }
    HT_CHECK_EQ(at, records.size());
    return wallets;
}

// Every wallet with user data and extra fields (details 0x1 | 0x2), as the
// creation job reads a device: one type, "all types" (-2).
std::vector<ListedWallet> AllWallets(uint8_t id, uint16_t* status)
{
    const uint32_t types[] = {WT_any_walletType};
    Bytes records;
    *status = GrowAndRetry<uint8_t, uint32_t>(records, [&](uint8_t* buffer, uint32_t* length) {
        return TL(tl_WalletsOfTypes, id, types, uint16_t{1}, uint32_t{0x3}, buffer, length);
    });
    return *status == kOk ? ParseWallets(records) : std::vector<ListedWallet>{};
}

std::vector<uint8_t> Devices()
{
    std::vector<uint8_t> ids;
    const uint16_t status = GrowAndRetry<uint8_t, uint8_t>(
        ids, [](uint8_t* buffer, uint8_t* count) { return TL(tl_Devices, buffer, count); });
    HT_CHECK_EQ(status, kOk);
    return ids;
}

bool Registered(uint8_t id)
{
    const auto ids = Devices();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::vector<std::string> StoredNames()
{
    std::vector<std::string> names = {"left over"};
    HT_CHECK_EQ(TL(tl_ViewOnlyDevices, &names), kOk);
    return names;
}

bool Stored(const std::string& name)
{
    const auto names = StoredNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The file of a view-only device in the private data folder.
std::string DeviceFile(const std::string& name)
{
    return DataFolder() + "/QUENNIC/Tessaro/ViewOnlyDevices/" + name + ".ini";
}

bool FileExists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The device events the host heard since `from`.
std::vector<hostrec::HostEvent> EventsSince(size_t from)
{
    const auto all = Recorder().DeviceEvents();
    return std::vector<hostrec::HostEvent>(all.begin() + static_cast<long>(std::min(from, all.size())), all.end());
}

// One public-data import as the creation job makes it.
uint16_t ImportCopy(uint8_t id, const WalletCopy& wallet, const char* extraFields = nullptr)
{
    std::string publicId = wallet.address;
    auto length = static_cast<uint16_t>(publicId.size());
    return TL(tl_ImportWallet, id, wallet.type, nullptr, uint16_t{0},
              reinterpret_cast<const uint8_t*>(wallet.userData.data()), static_cast<uint16_t>(wallet.userData.size()),
              kPlaceholderKey.data(), static_cast<uint16_t>(kPlaceholderKey.size()), publicId.data(), &length,
              extraFields);
}

uint16_t InitDevice(const std::string& name, const std::string& password, uint8_t* id)
{
    const Bytes passwordBytes(password.begin(), password.end());
    return TL(tl_InitViewOnlyDevice, &name, &passwordBytes, &kSourceId, id);
}

uint16_t EnterPassword(uint8_t id, const std::string& password)
{
    return TL(tl_EnterGlobalPin, id, reinterpret_cast<const uint8_t*>(password.data()),
              static_cast<uint16_t>(password.size()));
}

std::string Label(uint8_t id)
{
    Bytes label;
    uint16_t userDataLength = 0;
    uint8_t passId = 0;
    const uint16_t status = GrowAndRetry<uint8_t, uint16_t>(label, [&](uint8_t* buffer, uint16_t* length) {
        return TL(tl_WalletUserData, id, static_cast<walletTypeE>(kGlobalPassword), "", buffer, length,
                  &userDataLength, &passId);
    });
    HT_CHECK_EQ(status, kOk);
    return std::string(label.begin(), label.end());
}

// Checks a listing against the copied wallets; `statusOf` gives the flags
// expected for each.
void CheckListing(const std::vector<ListedWallet>& listed, const std::function<uint16_t(const WalletCopy&)>& statusOf)
{
    HT_REQUIRE_EQ(listed.size(), std::size(kWallets));
    for (const WalletCopy& wallet : kWallets) {
        const auto it = std::find_if(listed.begin(), listed.end(), [&](const ListedWallet& w) {
            return w.type == static_cast<uint32_t>(wallet.type);
        });
        HT_REQUIRE(it != listed.end());
        HT_CHECK_EQ(it->address, wallet.address);
        HT_CHECK_EQ(it->userData, wallet.userData);
        HT_CHECK_EQ(it->status, statusOf(wallet));
    }
}

}  // namespace

HOST_SCENARIO(30, "view-only: a copy made, filled, read back, kept in a file, loaded again and removed", ViewOnlyCopy)
{
    const std::string name = "hostSnapShot";
    const std::string password = "view only password";
    const std::string deviceName = "Desk Tessaro";
    HT_REQUIRE(!Stored(name));
    const size_t eventsBefore = Recorder().DeviceEvents().size();

    // The creation job: the library makes the device, announces it on the
    // calling thread, and gives it the source's identity and a password.
    uint8_t id = 255;
    HT_REQUIRE_EQ(InitDevice(name, password, &id), kOk);
    HT_REQUIRE(id != 0 && id != 255);
    {
        const auto events = EventsSince(eventsBefore);
        HT_REQUIRE_EQ(events.size(), 1u);
        HT_CHECK_EQ(events[0].message, static_cast<uint32_t>(CM_DeviceAdded));
        HT_CHECK_EQ(events[0].device, id);
        HT_CHECK(events[0].thread == MainThread());
    }
    HT_CHECK(Registered(id));
    const firmwareVersionS version = TL(tl_FirmwareVersion, id);
    HT_CHECK_EQ(version.viewOnly & 1, 1);
    // The library's own version text, "3.303.2026.0720".
    HT_CHECK(version.major == 3 && version.minor == 3 && version.revision == 3);
    HT_CHECK(version.year == 2026 && version.month == 7 && version.day == 20);
    HT_CHECK(version.protoMajor == 1 && version.protoMinor == 2);

    // One import per wallet, then its flags, then the device's name.
    for (const WalletCopy& wallet : kWallets) {
        HT_CHECK_EQ(ImportCopy(id, wallet), kOk);
        HT_CHECK_EQ(TL(tl_SetWalletStatus, id, wallet.type, wallet.address.c_str(), wallet.status, uint16_t{0xFFFF}),
                    kOk);
    }
    // The same wallet twice is one wallet.
    HT_CHECK_EQ(ImportCopy(id, kWallets[0]), static_cast<uint16_t>(EC_DF_NAME_ALREADY_EXISTS));
    HT_CHECK_EQ(TL(tl_SetWalletUserData, id, static_cast<walletTypeE>(kGlobalPassword), "",
                   reinterpret_cast<const uint8_t*>(deviceName.data()), static_cast<uint16_t>(deviceName.size()),
                   nullptr),
                kOk);

    // Read back as the wallet screens read a device.
    std::vector<uint32_t> types;
    const uint16_t typesStatus = GrowAndRetry<uint32_t, uint16_t>(
        types, [&](uint32_t* buffer, uint16_t* count) { return TL(tl_WalletTypes, id, buffer, count); });
    HT_CHECK_EQ(typesStatus, kOk);
    for (const WalletCopy& wallet : kWallets)
        HT_CHECK(std::find(types.begin(), types.end(), static_cast<uint32_t>(wallet.type)) != types.end());
    uint16_t listStatus = 0;
    CheckListing(AllWallets(id, &listStatus), [](const WalletCopy& w) { return w.status; });
    HT_CHECK_EQ(listStatus, kOk);
    HT_CHECK_EQ(Label(id), deviceName);
    Bytes identity;
    HT_CHECK_EQ(TL(tl_DeviceID, id, &identity), kOk);
    HT_CHECK_EQ(Hex(identity), Hex(kSourceId));

    // Kept as a file in the private data folder: the name (RFC 4648 Base32
    // of "Desk Tessaro") and the identity readable, the wallets not.
    HT_CHECK(Stored(name));
    const std::string text = ReadText(DeviceFile(name));
    rapidjson::Document file;
    file.Parse(text.c_str());
    HT_REQUIRE(!file.HasParseError() && file.IsObject());
    HT_REQUIRE(file.HasMember("general") && file["general"].IsObject() && file["general"].HasMember("userData"));
    HT_CHECK_EQ(std::string(file["general"]["userData"].GetString()), std::string("IRSXG2ZAKRSXG43BOJXQ===="));
    HT_REQUIRE(file.HasMember("uniqueID") && file["uniqueID"].IsString());
    std::string upper = Hex(kSourceId);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    HT_CHECK_EQ(std::string(file["uniqueID"].GetString()), upper);
    HT_CHECK(file.HasMember("quorles") && file["quorles"].IsString() && file["quorles"].GetStringLength() > 0);
    for (const WalletCopy& wallet : kWallets)
        HT_CHECK(text.find(wallet.address) == std::string::npos);

    // A second device object made from the file, as the next start makes
    // one: locked until the password opens it; the wallets come back with
    // the "secure" flag alone, since the file keeps no flags.
    const size_t beforeReload = Recorder().DeviceEvents().size();
    uint8_t reloaded = 0;
    HT_REQUIRE_EQ(TL(tl_AddViewOnlyDevice, &name, &reloaded), kOk);
    HT_REQUIRE(reloaded != id && reloaded != 0);
    {
        const auto events = EventsSince(beforeReload);
        HT_REQUIRE_EQ(events.size(), 1u);
        HT_CHECK_EQ(events[0].message, static_cast<uint32_t>(CM_DeviceAdded));
        HT_CHECK_EQ(events[0].device, reloaded);
    }
    HT_CHECK_EQ(TL(tl_FirmwareVersion, reloaded).viewOnly & 1, 1);
    HT_CHECK_EQ(Label(reloaded), deviceName);
    uint16_t lockedStatus = 0;
    AllWallets(reloaded, &lockedStatus);
    HT_CHECK_EQ(lockedStatus, static_cast<uint16_t>(EC_SECURITY_CONDITION_NOT_SATISFIED));
    HT_CHECK_EQ(EnterPassword(reloaded, "not the password"), static_cast<uint16_t>(EC_SECURITY_CONDITION_NOT_SATISFIED));
    HT_CHECK_EQ(EnterPassword(reloaded, ""), static_cast<uint16_t>(EC_SECURITY_CONDITION_NOT_SATISFIED));
    HT_CHECK_EQ(EnterPassword(reloaded, password), kOk);
    uint16_t reloadedStatus = 0;
    CheckListing(AllWallets(reloaded, &reloadedStatus), [](const WalletCopy&) { return uint16_t{0x2}; });
    HT_CHECK_EQ(reloadedStatus, kOk);
    identity.clear();
    HT_CHECK_EQ(TL(tl_DeviceID, reloaded, &identity), kOk);
    HT_CHECK_EQ(Hex(identity), Hex(kSourceId));

    // Removal: the file goes with the first of the two; the second, whose
    // file is gone, is refused and stays registered until a change of it
    // writes the file again.
    const size_t beforeRemoval = Recorder().DeviceEvents().size();
    HT_CHECK_EQ(TL(tl_RemoveViewOnlyDevice, reloaded), kOk);
    HT_CHECK(!FileExists(DeviceFile(name)));
    HT_CHECK(!Stored(name));
    HT_CHECK(!Registered(reloaded));
    HT_CHECK_EQ(TL(tl_RemoveViewOnlyDevice, id), static_cast<uint16_t>(EC_WRITE_ERROR));
    HT_CHECK(Registered(id));
    HT_CHECK_EQ(TL(tl_SetWalletUserData, id, static_cast<walletTypeE>(kGlobalPassword), "",
                   reinterpret_cast<const uint8_t*>(deviceName.data()), static_cast<uint16_t>(deviceName.size()),
                   nullptr),
                kOk);
    HT_CHECK(Stored(name));
    HT_CHECK_EQ(TL(tl_RemoveViewOnlyDevice, id), kOk);
    HT_CHECK(!FileExists(DeviceFile(name)));
    HT_CHECK(!Registered(id));
    const auto removals = EventsSince(beforeRemoval);
    HT_REQUIRE_EQ(removals.size(), 2u);
    HT_CHECK(removals[0].message == CM_DeviceRemoved && removals[0].device == reloaded);
    HT_CHECK(removals[1].message == CM_DeviceRemoved && removals[1].device == id);
    HT_CHECK_EQ(TL(tl_RemoveViewOnlyDevice, id), static_cast<uint16_t>(EC_WRONG_PARAMETER_VALUE));
}

HOST_SCENARIO(31, "view-only: creation repeated under one name, a refused import rolled back, hardware kept",
              ViewOnlyRetry)
{
    const std::string name = "hostRetry";
    HT_REQUIRE(!Stored(name));
    const size_t eventsBefore = Recorder().DeviceEvents().size();

    uint8_t id = 255;
    HT_REQUIRE_EQ(InitDevice(name, "first", &id), kOk);
    HT_CHECK_EQ(ImportCopy(id, kWallets[0]), kOk);

    // The same file name again: the same device and id, nothing announced,
    // the wallets emptied for the new copy, the new password in force.
    uint8_t again = 255;
    HT_REQUIRE_EQ(InitDevice(name, "second", &again), kOk);
    HT_CHECK_EQ(again, id);
    HT_CHECK_EQ(EventsSince(eventsBefore).size(), 1u);
    uint16_t status = 0;
    HT_CHECK(AllWallets(id, &status).empty());
    HT_CHECK_EQ(status, kOk);
    HT_CHECK_EQ(TL(tl_ForgetGlobalPin, id), kOk);
    HT_CHECK_EQ(EnterPassword(id, "first"), static_cast<uint16_t>(EC_SECURITY_CONDITION_NOT_SATISFIED));
    HT_CHECK_EQ(EnterPassword(id, "second"), kOk);

    // An import the device refuses (extra fields that are not one JSON
    // object): the job removes the half-made copy with its file.
    HT_CHECK_EQ(ImportCopy(id, kWallets[1], "[\"not an object\"]"), static_cast<uint16_t>(EC_WRONG_PARAMETER_VALUE));
    HT_CHECK_EQ(TL(tl_RemoveViewOnlyDevice, id), kOk);
    HT_CHECK(!Registered(id));
    HT_CHECK(!Stored(name));
    HT_CHECK(!FileExists(DeviceFile(name)));
    {
        const auto events = EventsSince(eventsBefore);
        HT_REQUIRE_EQ(events.size(), 2u);
        HT_CHECK(events[0].message == CM_DeviceAdded && events[0].device == id);
        HT_CHECK(events[1].message == CM_DeviceRemoved && events[1].device == id);
    }

    // A hardware device is never removed as a view-only one.
    std::shared_ptr<sim::SimDevice> hardware;
    const uint8_t hw = PlugAndWait(&hardware, [](sim::SimDevice& d) {
        d.SetReply(0x00, sim::SimReply::Ok(FirmwareJson(3, 1)));
    });
    HT_REQUIRE(hw != 0);
    HT_CHECK_EQ(TL(tl_FirmwareVersion, hw).viewOnly & 1, 0);
    HT_CHECK_EQ(TL(tl_RemoveViewOnlyDevice, hw), static_cast<uint16_t>(EC_WRONG_DATA));
    HT_CHECK(Registered(hw));
    HT_CHECK_EQ(UnplugAndWait(*hardware), hw);
    HT_CHECK(!Registered(hw));
}

}  // namespace hosttest
