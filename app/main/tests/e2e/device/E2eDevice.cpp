// For the end-to-end tests only (libtse2edevice.so, built with the tests,
// never part of the program): preloaded into the real program, it plays
// the hidapi of libtssimdevice.so and plugs the wallets device of the real
// scenes (app/testing/SceneDevice.h), which a test scripts from outside
// through a control channel.
//
//   TESSARO_SIM_SCENE=<n>    n scene devices (1 to 8) are plugged as the
//                            program loads: the first as "Scene wallets",
//                            the second locked as "Scene locked" (global
//                            password "scene password"), any further one
//                            as "Scene wallets <k>".
//   TESSARO_SIM_CONTROL=<p>  a thread of its own serves the Unix-domain
//                            stream socket p (made for the user alone):
//                            one JSON object per line each way, requests
//                            {"id": n, "op": "...", ...}, replies
//                            {"id": n, "ok": true, "result": ...} or
//                            {"id": n, "ok": false, "error": "text"}.
//   TESSARO_SIM_DEVICES=<n>  plain simulated devices, as libtssimdevice.so
//                            plugs them (preload/SimPreload.cpp).
//
// The operations (app/main/tests/e2e/simcontrol.py is their client):
//   plug {profile: "scene", name, uniqueId?, locked?, wallets?}
//                            -> {path, uniqueId}; wallets: the names of the
//                            scene wallets the device keeps ("Savings",
//                            "Ether", ...), all when absent, none for []
//   unplug {path}                                      -> true
//   unplugAfter {path, ins}  the device goes away once the host has read its
//                            whole answer to the next request of that
//                            command: at the host's next read   -> true
//   devices                       -> [{path, name, plugged, openHandles}]
//   displayed {path}         addresses shown on the device (0x32), in order
//   signRequests {path}      the number of sign requests (0x10) read
//   setSigningHeld / setSigningRefused {path, on}      -> true
//   heldSignatures {path}    signatures kept on the device's screen
//   release {path}           those answered now                 -> true
//   requests {path, ins}     [{text, hex}] of that command, oldest first
//   reply {path, ins, status, data | hex}  the answer to every later request
//                            of that command                    -> true
//   replyOnce {path, ins, status, data | hex}  the answer to the next
//                            request of that command only; the device's own
//                            answers (or an earlier reply) come after it
//                                                               -> true
//   unplugAtCommand {path, ins}  the device goes away as the next request of
//                            that command reaches it: the request is
//                            recorded, the device does nothing of it and
//                            answers nothing                    -> true
//   firmwareReceived {path}  {chunks, hex}: the firmware upload's requests
//                            after the opening one, their data joined
//   personalSignature {message}  the scene Ethereum key's EIP-191 signature
//                            of the message, r || s || v, in hexadecimal
//   digestSignature {hex}    the same key's signature of a 32-byte digest
//                            (typed data's, say), r || s || v
//   card                     [{name, wallets}]: the backups on the microSD
//                            card, oldest first (one card, which the user
//                            moves from device to device), and the names of
//                            the wallets each holds
//   servicesScript           the routes (testserver.py's script format) of
//                            the node service, explorers and prices for the
//                            scene wallets and of the update server offering
//                            a firmware build for the scene device
//   tryOutRoutes {serviceUrl, sent}  the routes that go before those for a
//                            person trying the program (SceneServices.h),
//                            with the pictures at serviceUrl and the Bitcoin
//                            transactions broadcast so far (`sent`, raw hex,
//                            optional) taken in
//   passwords                {global, wallet}: what a locked scene device
//                            opens for and what its wallets sign with
//
// Every scene device backs up (0x21) and restores (0x22) its wallets: to
// and from the host as one blob (length, the wallets as JSON, the first 4
// bytes of its double SHA-256), or to and from the card under a file name
// of the firmware's form; 0x23 lists the card's backups. A restore replaces
// the device's wallets with those of the backup, as the device's own does.

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "app/testing/SceneDevice.h"
#include "devicelib/currency/tests/EvmSigningFixtures.h"
#include "shared/tools/TSTools.h"
#include "app/testing/SceneServices.h"
#include "devicelib/device/simulator/SimDevice.h"

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// A request that cannot be served; its text goes back as the error.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// --- The scene devices plugged here ---

struct ScenePlug {
    std::string name;
    apptest::WalletDevice plugged;
    std::shared_ptr<scenefixture::DisplayedAddresses> displayed =
        std::make_shared<scenefixture::DisplayedAddresses>();
    std::shared_ptr<scenefixture::SigningDesk> desk = std::make_shared<scenefixture::SigningDesk>();
};

// Never destroyed: the control thread and the library's threads may still
// reach the devices while the process ends.
struct Plugs {
    std::mutex mutex;
    std::vector<std::shared_ptr<ScenePlug>> all;
    int made = 0;
};

Plugs& ThePlugs()
{
    static Plugs* const plugs = new Plugs;
    return *plugs;
}

// --- Backups ---

// The microSD card: file name and blob of each backup, oldest first.
struct Card {
    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> backups;
};

Card& TheCard()
{
    static Card* const card = new Card;
    return *card;
}

std::string Le32(uint32_t n)
{
    return {static_cast<char>(n & 0xFF), static_cast<char>(n >> 8 & 0xFF), static_cast<char>(n >> 16 & 0xFF),
            static_cast<char>(n >> 24 & 0xFF)};
}

std::string CheckOf(const std::string& data)
{
    uint8_t once[32];
    uint8_t twice[32];
    TSHash::Sha256(reinterpret_cast<const uint8_t*>(data.data()), data.size(), once);
    TSHash::Sha256(once, sizeof once, twice);
    return std::string(reinterpret_cast<const char*>(twice), 4);
}

// The wallets as the device's backup holds them: length, JSON, check.
std::string BackupBlob(apptest::WalletBook& book)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> out(buffer);
    {
        std::lock_guard<std::mutex> guard(book.mutex);
        out.StartArray();
        for (const apptest::StoredWallet& w : book.wallets) {
            out.StartObject();
            out.Key("type");
            out.String(w.type.c_str());
            out.Key("address");
            out.String(w.address.c_str());
            out.Key("hidden");
            out.Int(w.hidden);
            out.Key("secure");
            out.Int(w.secure);
            out.Key("backedUp");
            out.Int(w.backedUp);
            out.Key("userData");
            out.String(w.userData.c_str());
            out.Key("extraFields");
            out.String(w.extraFields.c_str());
            out.EndObject();
        }
        out.EndArray();
    }
    const std::string json(buffer.GetString(), buffer.GetSize());
    return Le32(static_cast<uint32_t>(json.size())) + json + CheckOf(json);
}

enum class Blob { Incomplete, Damaged, Whole };

// The wallets of the blob at the start of `data` (the session's padding may
// follow it).
Blob ReadBlob(const std::string& data, std::vector<apptest::StoredWallet>* wallets)
{
    if (data.size() < 8)
        return Blob::Incomplete;
    const auto at = [&data](size_t k) { return uint32_t(static_cast<uint8_t>(data[k])); };
    const uint64_t n = at(0) | at(1) << 8 | at(2) << 16 | at(3) << 24;
    if (4 + n + 4 > data.size())
        return Blob::Incomplete;
    const std::string json = data.substr(4, n);
    if (data.compare(4 + n, 4, CheckOf(json)) != 0)
        return Blob::Damaged;
    // The check holds: the JSON is this file's own.
    rapidjson::Document list;
    list.Parse(json.c_str(), json.size());
    if (!list.IsArray())
        return Blob::Damaged;
    wallets->clear();
    for (const auto& w : list.GetArray()) {
        apptest::StoredWallet stored;
        stored.type = w["type"].GetString();
        stored.address = w["address"].GetString();
        stored.hidden = w["hidden"].GetInt();
        stored.secure = w["secure"].GetInt();
        stored.backedUp = w["backedUp"].GetInt();
        stored.userData = w["userData"].GetString();
        stored.extraFields = w["extraFields"].GetString();
        wallets->push_back(std::move(stored));
    }
    return Blob::Whole;
}

// A card backup's file name as the firmware makes it: a prefix, the date and
// time, the Base58 of the user's name.
std::string CardFileName(const std::string& base58Name)
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char when[32];
    std::strftime(when, sizeof when, "%Y%m%d_%H%M%S", &utc);
    return std::string("TS_") + when + "_" + base58Name + ".bkp";
}

struct Restoring {
    std::mutex mutex;
    bool host = false;
    std::string received;
};

void KeepBackups(sim::SimDevice& device, const std::shared_ptr<apptest::WalletBook>& book)
{
    device.SetHandler(0x21, [book](const sim::SimRequest& request) {
        rapidjson::Document json;
        json.Parse(request.Text().c_str());
        const bool host = json.IsObject() && json.HasMember("type") && json["type"].IsString()
                          && std::string(json["type"].GetString()) == "host";
        const std::string blob = BackupBlob(*book);
        if (host)
            return sim::SimReply::Ok(blob);
        const std::string name = json.IsObject() && json.HasMember("name") && json["name"].IsString()
                                     ? json["name"].GetString()
                                     : "";
        Card& card = TheCard();
        std::lock_guard<std::mutex> guard(card.mutex);
        card.backups.emplace_back(CardFileName(name), blob);
        return sim::SimReply::Ok();
    });
    device.SetHandler(0x23, [](const sim::SimRequest&) {
        Card& card = TheCard();
        std::lock_guard<std::mutex> guard(card.mutex);
        std::string out = R"({"backups":[)";
        for (size_t i = 0; i < card.backups.size(); ++i)
            out += (i == 0 ? "\"" : ",\"") + card.backups[i].first + "\"";
        return sim::SimReply::Ok(out + "]}");
    });
    // The opening request carries the type, and a card backup's name ended
    // by a zero byte; a host backup's blob follows in the parts after it.
    const auto restoring = std::make_shared<Restoring>();
    device.SetHandler(0x22, [book, restoring](const sim::SimRequest& request) {
        const std::string data(request.data.begin(), request.data.end());
        std::lock_guard<std::mutex> guard(restoring->mutex);
        std::vector<apptest::StoredWallet> wallets;
        if (!restoring->host) {
            if (data.empty() || (data[0] != 0 && data[0] != 1))
                return sim::SimReply::Status(0x6A80);
            if (data[0] == 0) {
                restoring->host = true;
                restoring->received.clear();
                return sim::SimReply::Ok();
            }
            const std::string name = data.substr(1, data.find('\0', 1) - 1);
            Card& card = TheCard();
            std::lock_guard<std::mutex> cardGuard(card.mutex);
            for (const auto& [fileName, blob] : card.backups) {
                if (fileName == name && ReadBlob(blob, &wallets) == Blob::Whole) {
                    std::lock_guard<std::mutex> bookGuard(book->mutex);
                    book->wallets = wallets;
                    return sim::SimReply::Ok();
                }
            }
            return sim::SimReply::Status(0x6A82);
        }
        restoring->received += data;
        const Blob read = ReadBlob(restoring->received, &wallets);
        if (read == Blob::Incomplete)
            return sim::SimReply::Ok();
        restoring->host = false;
        restoring->received.clear();
        if (read == Blob::Damaged)
            return sim::SimReply::Status(0x6A80);
        std::lock_guard<std::mutex> bookGuard(book->mutex);
        book->wallets = wallets;
        return sim::SimReply::Ok();
    });
}

// The wallets device, set up whole before the library can see it; a locked
// one opens for the locked scene device's global password.
std::shared_ptr<ScenePlug> PlugScene(const std::string& name, std::string uniqueId, bool locked,
                                     const std::vector<std::string>* walletNames = nullptr)
{
    Plugs& plugs = ThePlugs();
    {
        std::lock_guard<std::mutex> guard(plugs.mutex);
        ++plugs.made;
        if (uniqueId.empty())
            uniqueId = "TS-e2e-scene-" + std::to_string(plugs.made);
    }
    auto scene = std::make_shared<ScenePlug>();
    scene->name = name;
    scene->plugged = scenefixture::SceneDeviceFacts(uniqueId, name, locked);
    if (walletNames != nullptr) {
        auto& wallets = scene->plugged.book->wallets;
        std::erase_if(wallets, [walletNames](const apptest::StoredWallet& w) {
            return std::find(walletNames->begin(), walletNames->end(), w.userData) == walletNames->end();
        });
    }
    scene->plugged.device = sim::SimDevices::Plug([&scene, locked](sim::SimDevice& d) {
        using namespace scenefixture;
        ScriptSceneDevice(d, scene->plugged);
        if (locked)
            KeepGlobalPassword(d, scene->plugged.facts, kLockedPassword);
        KeepWalletPassword(d, kWalletPassword);
        KeepDisplayedAddresses(d, scene->displayed);
        KeepSigning(d, kWalletPassword, scene->desk);
        KeepCreatedWallets(d, scene->plugged.book);
        KeepWalletCopies(d, scene->plugged.book, kWalletPassword);
        KeepBackups(d, scene->plugged.book);
    });
    std::lock_guard<std::mutex> guard(plugs.mutex);
    plugs.all.push_back(scene);
    return scene;
}

std::shared_ptr<ScenePlug> SceneAt(const std::string& path)
{
    Plugs& plugs = ThePlugs();
    std::lock_guard<std::mutex> guard(plugs.mutex);
    for (const auto& scene : plugs.all) {
        if (scene->plugged.device && scene->plugged.device->Path() == path)
            return scene;
    }
    throw Refused("no scene device at " + path);
}

std::shared_ptr<sim::SimDevice> DeviceAt(const std::string& path)
{
    std::shared_ptr<sim::SimDevice> device = sim::SimDevices::Find(path);
    if (!device)
        throw Refused("no simulated device at " + path);
    return device;
}

// --- Requests ---

const rapidjson::Value& Member(const rapidjson::Value& request, const char* name)
{
    const auto found = request.FindMember(name);
    if (found == request.MemberEnd())
        throw Refused(std::string("\"") + name + "\" is missing");
    return found->value;
}

std::string Text(const rapidjson::Value& request, const char* name)
{
    const rapidjson::Value& value = Member(request, name);
    if (!value.IsString())
        throw Refused(std::string("\"") + name + "\" is no text");
    return {value.GetString(), value.GetStringLength()};
}

std::string OptionalText(const rapidjson::Value& request, const char* name, std::string fallback)
{
    return request.HasMember(name) ? Text(request, name) : fallback;
}

bool Flag(const rapidjson::Value& request, const char* name, bool fallback)
{
    if (!request.HasMember(name))
        return fallback;
    const rapidjson::Value& value = Member(request, name);
    if (!value.IsBool())
        throw Refused(std::string("\"") + name + "\" is no true or false");
    return value.GetBool();
}

int Number(const rapidjson::Value& request, const char* name, int lowest, int highest)
{
    const rapidjson::Value& value = Member(request, name);
    if (!value.IsInt() || value.GetInt() < lowest || value.GetInt() > highest)
        throw Refused(std::string("\"") + name + "\" is no whole number from " + std::to_string(lowest) + " to "
                      + std::to_string(highest));
    return value.GetInt();
}

std::string Hex(const std::vector<uint8_t>& bytes)
{
    return TSTools::MakeHex(bytes, true);
}

std::string Unhex(const std::string& text)
{
    if (text.size() % 2 != 0)
        throw Refused("\"hex\" has an odd number of digits");
    const std::vector<uint8_t> bytes = TSTools::DecodeHex(text);
    if (bytes.empty() && !text.empty())
        throw Refused("\"hex\" holds a character that is no hexadecimal digit");
    return std::string(bytes.begin(), bytes.end());
}

// A request's data as text: JSON carries UTF-8 only, so each byte that is
// not part of a well-formed UTF-8 sequence becomes U+FFFD (as the test
// server's log shows a body).
std::string AsText(const std::string& bytes)
{
    std::string out;
    size_t i = 0;
    while (i < bytes.size()) {
        const auto at = [&bytes](size_t k) { return static_cast<uint8_t>(bytes[k]); };
        const uint8_t lead = at(i);
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        bool whole = length != 0 && i + length <= bytes.size();
        for (size_t k = 1; whole && k < length; ++k)
            whole = (at(i + k) & 0xC0) == 0x80;
        if (whole && length > 1) {
            // Overlong forms, surrogates and values past U+10FFFF are no UTF-8.
            uint32_t value = lead & (0x7F >> length);
            for (size_t k = 1; k < length; ++k)
                value = value << 6 | (at(i + k) & 0x3F);
            static const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
            whole = value >= least[length] && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
        }
        if (!whole) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        out.append(bytes, i, length);
        i += length;
    }
    return out;
}

void Put(Writer& out, const std::string& text) { out.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size())); }

// The services' script, made once: the firmware image is large.
const std::string& ServicesScript()
{
    static const std::string script = scenefixture::ServicesScript(
        QString::fromLatin1(scenefixture::kSceneAdaAddress),
        scenefixture::UpdateServerRoutes(scenefixture::FirmwareImage(20000)));
    return script;
}

// Writes the result of one request.
void Serve(const rapidjson::Value& request, const std::string& op, Writer& out)
{
    if (op == "plug") {
        const std::string profile = OptionalText(request, "profile", "scene");
        if (profile != "scene")
            throw Refused("unknown profile \"" + profile + "\"");
        const bool locked = Flag(request, "locked", false);
        std::vector<std::string> names;
        if (request.HasMember("wallets")) {
            const rapidjson::Value& list = request["wallets"];
            if (!list.IsArray())
                throw Refused("\"wallets\" is no list");
            for (const auto& entry : list.GetArray()) {
                if (!entry.IsString())
                    throw Refused("\"wallets\" holds something that is no name");
                names.emplace_back(entry.GetString(), entry.GetStringLength());
            }
        }
        const auto scene = PlugScene(OptionalText(request, "name", locked ? "Scene locked" : "Scene wallets"),
                                     OptionalText(request, "uniqueId", ""), locked,
                                     request.HasMember("wallets") ? &names : nullptr);
        const auto& id = scene->plugged.facts->uniqueId;
        out.StartObject();
        out.Key("path");
        Put(out, scene->plugged.device->Path());
        out.Key("uniqueId");
        Put(out, std::string(id.begin(), id.end()));
        out.EndObject();
    } else if (op == "unplug") {
        DeviceAt(Text(request, "path"))->Unplug();
        out.Bool(true);
    } else if (op == "unplugAfter") {
        // An answer that arrives and a device that is gone before the
        // program has handled it.
        sim::SimFault fault;
        fault.kind = sim::SimFaultKind::UnplugMidReply;
        fault.ins = Number(request, "ins", 0, 0xFF);
        fault.count = 1 << 20;
        DeviceAt(Text(request, "path"))->InjectFault(fault);
        out.Bool(true);
    } else if (op == "devices") {
        std::vector<std::shared_ptr<ScenePlug>> scenes;
        {
            std::lock_guard<std::mutex> guard(ThePlugs().mutex);
            scenes = ThePlugs().all;
        }
        out.StartArray();
        for (const auto& device : sim::SimDevices::All()) {
            // A plain device goes by its product name.
            const std::wstring product = device->Product();
            std::string name(product.begin(), product.end());
            for (const auto& scene : scenes) {
                if (scene->plugged.device == device)
                    name = scene->name;
            }
            out.StartObject();
            out.Key("path");
            Put(out, device->Path());
            out.Key("name");
            Put(out, name);
            out.Key("plugged");
            out.Bool(device->Plugged());
            // The handles the program holds open: it lets go of an
            // unplugged device once it notices.
            out.Key("openHandles");
            out.Uint64(device->OpenHandleCount());
            out.EndObject();
        }
        out.EndArray();
    } else if (op == "displayed") {
        out.StartArray();
        for (const std::string& address : SceneAt(Text(request, "path"))->displayed->list())
            Put(out, address);
        out.EndArray();
    } else if (op == "signRequests") {
        const auto scene = SceneAt(Text(request, "path"));
        out.Uint64(scene->plugged.device->RequestsFor(0x10).size());
    } else if (op == "setSigningHeld" || op == "setSigningRefused") {
        const auto scene = SceneAt(Text(request, "path"));
        const bool on = Flag(request, "on", true);
        {
            std::lock_guard<std::mutex> guard(scene->desk->mutex);
            (op == "setSigningHeld" ? scene->desk->held : scene->desk->refused) = on;
        }
        // Signatures no longer held are answered.
        if (op == "setSigningHeld" && !on)
            scene->plugged.device->ReleasePending();
        out.Bool(true);
    } else if (op == "heldSignatures") {
        out.Uint64(SceneAt(Text(request, "path"))->plugged.device->PendingCount());
    } else if (op == "release") {
        SceneAt(Text(request, "path"))->plugged.device->ReleasePending();
        out.Bool(true);
    } else if (op == "requests") {
        const auto device = DeviceAt(Text(request, "path"));
        out.StartArray();
        for (const sim::SimRequest& r : device->RequestsFor(static_cast<uint8_t>(Number(request, "ins", 0, 0xFF)))) {
            out.StartObject();
            out.Key("text");
            Put(out, AsText(r.Text()));
            out.Key("hex");
            Put(out, Hex(r.data));
            out.EndObject();
        }
        out.EndArray();
    } else if (op == "reply" || op == "replyOnce") {
        const auto device = DeviceAt(Text(request, "path"));
        const int ins = Number(request, "ins", 0, 0xFF);
        const int status = Number(request, "status", 0, 0xFFFF);
        if (request.HasMember("data") == request.HasMember("hex"))
            throw Refused("one of \"data\" and \"hex\" is needed");
        const std::string data = request.HasMember("hex") ? Unhex(Text(request, "hex")) : Text(request, "data");
        sim::SimReply reply = sim::SimReply::Status(static_cast<uint16_t>(status), data);
        // A data signing's answers taken once leave the attachments' command
        // (0x41) to the transaction signing that follows.
        if (op == "replyOnce")
            device->PushReply(static_cast<uint8_t>(ins), std::move(reply));
        else
            device->SetReply(static_cast<uint8_t>(ins), std::move(reply));
        out.Bool(true);
    } else if (op == "unplugAtCommand") {
        const auto device = DeviceAt(Text(request, "path"));
        const int ins = Number(request, "ins", 0, 0xFF);
        // The reply taken once stands in for the command's handler, so the
        // device does nothing of the request; the fault pulls the device
        // out in place of that reply.
        device->PushReply(static_cast<uint8_t>(ins), sim::SimReply::Ok());
        device->InjectFault({.kind = sim::SimFaultKind::UnplugBeforeReply, .ins = ins});
        out.Bool(true);
    } else if (op == "firmwareReceived") {
        const auto requests = DeviceAt(Text(request, "path"))->RequestsFor(0x20);
        std::vector<uint8_t> sent;
        for (size_t i = 1; i < requests.size(); ++i)
            sent.insert(sent.end(), requests[i].data.begin(), requests[i].data.end());
        out.StartObject();
        out.Key("chunks");
        out.Uint64(requests.empty() ? 0 : requests.size() - 1);
        out.Key("hex");
        Put(out, Hex(sent));
        out.EndObject();
    } else if (op == "personalSignature" || op == "digestSignature") {
        // What the scene device's Ethereum key signs for an EIP-191
        // personal message, or for a digest the test computed (typed
        // data's), r || s || v (27 or 28), as the device answers a site's
        // request: the walk scripts that answer with it.
        if (op == "personalSignature") {
            const std::string text = Text(request, "message");
            const std::vector<uint8_t> signature = scenefixture::MessageSignature(
                "Ethereum", "SDTDefau", std::vector<uint8_t>(text.begin(), text.end()));
            if (signature.empty())
                throw Refused("the key did not sign");
            Put(out, Hex(signature));
            return;
        }
        uint8_t digest[32];
        const std::string bytes = Unhex(Text(request, "hex"));
        if (bytes.size() != sizeof digest)
            throw Refused("a digest has 32 bytes");
        std::memcpy(digest, bytes.data(), sizeof digest);
        uint8_t compact[65];
        int recid = 0;
        if (evmsigning::SignDigestWith(evmsigning::DeviceKey().data(), digest, compact, &recid) != 1)
            throw Refused("the key did not sign");
        compact[64] = static_cast<uint8_t>(27 + recid);
        Put(out, Hex(std::vector<uint8_t>(compact, compact + 65)));
    } else if (op == "card") {
        Card& card = TheCard();
        std::lock_guard<std::mutex> guard(card.mutex);
        out.StartArray();
        for (const auto& [fileName, blob] : card.backups) {
            std::vector<apptest::StoredWallet> wallets;
            out.StartObject();
            out.Key("name");
            Put(out, fileName);
            out.Key("wallets");
            out.StartArray();
            if (ReadBlob(blob, &wallets) == Blob::Whole) {
                for (const auto& w : wallets)
                    Put(out, w.userData);
            }
            out.EndArray();
            out.EndObject();
        }
        out.EndArray();
    } else if (op == "servicesScript") {
        const std::string& script = ServicesScript();
        out.RawValue(script.c_str(), script.size(), rapidjson::kObjectType);
    } else if (op == "tryOutRoutes") {
        std::vector<std::string> sent;
        if (request.HasMember("sent")) {
            const rapidjson::Value& list = Member(request, "sent");
            if (!list.IsArray())
                throw Refused("\"sent\" is no list");
            for (const rapidjson::Value& hex : list.GetArray()) {
                if (!hex.IsString())
                    throw Refused("\"sent\" holds no text");
                sent.emplace_back(hex.GetString(), hex.GetStringLength());
            }
        }
        out.StartArray();
        for (const std::string& route : scenefixture::TryOutRoutes(Text(request, "serviceUrl"), sent))
            out.RawValue(route.c_str(), route.size(), rapidjson::kObjectType);
        out.EndArray();
    } else if (op == "passwords") {
        out.StartObject();
        out.Key("global");
        Put(out, scenefixture::kLockedPassword);
        out.Key("wallet");
        Put(out, scenefixture::kWalletPassword);
        out.EndObject();
    } else {
        throw Refused("unknown op \"" + op + "\"");
    }
}

// One reply line for one request line.
std::string Answer(const std::string& line)
{
    rapidjson::Document request;
    request.Parse(line.c_str(), line.size());
    rapidjson::StringBuffer buffer;
    Writer out(buffer);
    out.StartObject();
    out.Key("id");
    const bool hasId = request.IsObject() && request.HasMember("id");
    if (hasId)
        request["id"].Accept(out);
    else
        out.Null();
    std::string error;
    if (!request.IsObject()) {
        error = "the request is no JSON object";
    } else if (!request.HasMember("op") || !request["op"].IsString()) {
        error = "\"op\" is missing";
    } else {
        // The result goes out only once it is whole.
        rapidjson::StringBuffer result;
        Writer resultOut(result);
        try {
            Serve(request, request["op"].GetString(), resultOut);
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (error.empty()) {
            out.Key("ok");
            out.Bool(true);
            out.Key("result");
            out.RawValue(result.GetString(), result.GetSize(), rapidjson::kObjectType);
        }
    }
    if (!error.empty()) {
        out.Key("ok");
        out.Bool(false);
        out.Key("error");
        Put(out, error);
    }
    out.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

// --- The control channel ---

// A request line longer than this closes the connection: no request of the
// protocol comes near it.
constexpr size_t kLongestLine = 1 << 20;
constexpr int kPollMs = 200;

class ControlChannel {
public:
    // False when the socket cannot be made; the program then runs without.
    bool start(const std::string& path)
    {
        sockaddr_un address{};
        if (path.empty() || path.size() >= sizeof address.sun_path)
            return false;
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.c_str(), path.size());
        // A socket left by an earlier run goes; nothing else is removed.
        struct stat found {};
        if (lstat(path.c_str(), &found) == 0 && S_ISSOCK(found.st_mode))
            unlink(path.c_str());
        listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listener_ < 0)
            return false;
        // Only the user may script the device: the socket is made without
        // rights for anyone else.
        const mode_t before = umask(077);
        const bool bound = bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        umask(before);
        if (!bound || listen(listener_, 4) != 0) {
            close(listener_);
            listener_ = -1;
            return false;
        }
        path_ = path;
        thread_ = std::thread([this] { run(); });
        return true;
    }

    // At exit: the thread ends within one poll and the socket goes.
    void stop()
    {
        if (!thread_.joinable())
            return;
        stopping_ = true;
        thread_.join();
        close(listener_);
        unlink(path_.c_str());
    }

private:
    struct Client {
        int fd;
        std::string pending;
    };

    void run()
    {
        std::vector<Client> clients;
        while (!stopping_) {
            std::vector<pollfd> fds{{listener_, POLLIN, 0}};
            for (const Client& c : clients)
                fds.push_back({c.fd, POLLIN, 0});
            if (poll(fds.data(), fds.size(), kPollMs) <= 0)
                continue;
            std::vector<Client> kept;
            for (size_t i = 0; i < clients.size(); ++i) {
                if (fds[i + 1].revents == 0 || serve(clients[i]))
                    kept.push_back(std::move(clients[i]));
                else
                    close(clients[i].fd);
            }
            clients.swap(kept);
            if (fds[0].revents & POLLIN) {
                const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd >= 0)
                    clients.push_back({fd, {}});
            }
        }
        for (const Client& c : clients)
            close(c.fd);
    }

    // Reads what came and answers each whole line; false when the client
    // went or broke the protocol.
    static bool serve(Client& client)
    {
        char chunk[4096];
        const ssize_t got = read(client.fd, chunk, sizeof chunk);
        if (got <= 0)
            return got < 0 && (errno == EINTR || errno == EAGAIN);
        client.pending.append(chunk, static_cast<size_t>(got));
        size_t end = 0;
        while ((end = client.pending.find('\n')) != std::string::npos) {
            const std::string line = client.pending.substr(0, end);
            client.pending.erase(0, end + 1);
            if (line.find_first_not_of(" \t\r") == std::string::npos)
                continue;
            if (!send(client.fd, Answer(line)))
                return false;
        }
        return client.pending.size() <= kLongestLine;
    }

    static bool send(int fd, const std::string& text)
    {
        size_t sent = 0;
        while (sent < text.size()) {
            const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }

    int listener_ = -1;
    std::string path_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

ControlChannel& TheChannel()
{
    static ControlChannel* const channel = new ControlChannel;
    return *channel;
}

void StopChannel() { TheChannel().stop(); }

// A count from 1 to 8 in the variable, 0 when it holds none.
long DeviceCount(const char* variable)
{
    const char* text = std::getenv(variable);
    if (text == nullptr)
        return 0;
    char* end = nullptr;
    const long count = std::strtol(text, &end, 10);
    return end == text || *end != '\0' || count < 1 || count > 8 ? 0 : count;
}

void StartScene()
{
    // The preload is the program's alone: a process the program starts
    // (the sanitizers' symbolizer, the desktop's opener, GStreamer's plugin
    // scanner for the camera) would otherwise load a device and a control
    // channel of its own, or fail to load it.
    unsetenv("LD_PRELOAD");
    const long scenes = DeviceCount("TESSARO_SIM_SCENE");
    for (long i = 0; i < scenes; ++i) {
        if (i == 0)
            PlugScene("Scene wallets", "TS-scene-wallets", false);
        else if (i == 1)
            PlugScene("Scene locked", "TS-scene-locked", true);
        else
            PlugScene("Scene wallets " + std::to_string(i + 1), "TS-scene-wallets-" + std::to_string(i + 1), false);
    }
    const char* control = std::getenv("TESSARO_SIM_CONTROL");
    if (control != nullptr && TheChannel().start(control))
        std::atexit(StopChannel);
}

// The scenes start with this file's own C++ initialisation, not from an ELF
// constructor function: the scene's wallets take their addresses from the
// fixture's QString constants (app/models/tests/WalletsTestSupport.h), which
// C++ initialisation makes, and a constructor function can run before any of
// it (gcc's link puts it first), plugging wallets without their addresses.
// An object defined here, after those inline constants, is initialised after
// them ([basic.start.dynamic]).
[[maybe_unused]] const bool sceneStarted = (StartScene(), true);

}  // namespace
