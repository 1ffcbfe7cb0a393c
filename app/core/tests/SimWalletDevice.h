/*
 * Answers the wallet commands of a simulated device from a map of wallets kept by address.
 * Script() installs one handler per command byte; most of them parse the request's JSON, find the
 * wallet through WithWallet(), which checks type and password, and then read or change the entry.
 * Create() and Listing() serve the commands that name no existing wallet. A test plants and
 * inspects wallets through Put(), Has() and Get(), which share one mutex with the handlers.
 */
#pragma once
// A simulated device that keeps wallets as the hardware does, made and
// changed only by what the library sends it: creation and import, the wallet
// list, user data and extra fields, status flags, passwords, copies and the
// two displays. The gateway's tests drive the real library against it and
// read back what the device was sent and what it kept.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "devicelib/device/simulator/SimDevice.h"

namespace apptest {

// The decrypted JSON of a request.
inline rapidjson::Document RequestJson(const sim::SimRequest& request)
{
    // Parse() copies the strings into the document, so the result outlives the request's text. A
    // text that is not JSON leaves a null document, in which Member() finds nothing.
    rapidjson::Document json;
    json.Parse(request.Text().c_str());
    return json;
}

inline std::string Member(const rapidjson::Value& json, const char* name)
{
    // rapidjson may only be asked for a member of an object, and only for one that exists, so the
    // order of these tests matters. A member that is not a text counts as missing too: 35 without
    // quotes gives "<missing>".
    if (!json.IsObject() || !json.HasMember(name) || !json[name].IsString())
        return "<missing>";
    return std::string(json[name].GetString(), json[name].GetStringLength());
}

inline bool HasMember(const rapidjson::Value& json, const char* name)
{
    return json.IsObject() && json.HasMember(name);
}

inline std::string CompactJson(const rapidjson::Value& value)
{
    // Whitespace goes and the members keep their order, so a test can compare the result with a
    // literal.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

// The last request the device received with this command byte.
inline rapidjson::Document LastRequest(const sim::SimDevice& device, uint8_t ins)
{
    // Without such a request the result is a null document, so Member() on it gives "<missing>"
    // and the test fails on a comparison, not on a crash.
    const auto requests = device.RequestsFor(ins);
    if (requests.empty()) {
        rapidjson::Document none;
        none.SetNull();
        return none;
    }
    return RequestJson(requests.back());
}

// The device's "wrong password" and "no such wallet".
inline constexpr uint16_t kSimLocked = 0x6982;
inline constexpr uint16_t kSimNoWallet = 0x6A88;

struct SimWalletBook {
    struct Wallet {
        std::string type;          // the device's name of the type
        std::string passwordHash;  // as creation sent it
        std::string userData;      // Base58, as it travels
        std::string extraFields;   // compact JSON object, or empty
        // No command changes this number, so a wallet reports 1 unless a test plants another with
        // Put().
        int passId = 1;
        int hidden = 0, secure = 0, backedUp = 0;
    };

    // Not recursive: code that runs under it, such as the action given to WithWallet(), must not
    // call Put(), Has() or Get(), which would lock it again.
    std::mutex mutex;
    // The map's order makes a listing come out sorted by address, whatever the order of creation.
    std::map<std::string, Wallet> wallets;  // by address
    // The addresses the device gives a new, an imported and a copied wallet.
    std::string created = "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2";
    std::string imported = "1GAehh7TsJAHuUAeKZcXf5CnwuGuGgyX2S";
    std::string copied = "LVg2kJoFNg45Nbpy53h7Fe1wKyeXVRhMH9";

    void Put(const std::string& address, Wallet wallet)
    {
        std::lock_guard<std::mutex> guard(mutex);
        // A wallet already at this address is replaced.
        wallets[address] = std::move(wallet);
    }
    bool Has(const std::string& address)
    {
        std::lock_guard<std::mutex> guard(mutex);
        return wallets.count(address) != 0;
    }
    Wallet Get(const std::string& address)
    {
        std::lock_guard<std::mutex> guard(mutex);
        const auto found = wallets.find(address);
        // Returns a copy, which later commands do not change. An unknown address gives a default
        // wallet with an empty type, so ask Has() to tell the two apart.
        return found != wallets.end() ? found->second : Wallet{};
    }

    // Scripts the wallet commands of `device` to act on this book.
    static void Script(sim::SimDevice& device, const std::shared_ptr<SimWalletBook>& book)
    {
        // The handlers share ownership of the book, so it lives as long as they do. The address is
        // read when a request arrives: a test that wants two created wallets changes `created` in
        // between, or the second replaces the first.
        device.SetHandler(0x08, [book](const sim::SimRequest& r) { return book->Create(r, book->created); });
        device.SetHandler(0x30, [book](const sim::SimRequest& r) { return book->Create(r, book->imported); });
        device.SetHandler(0x07, [book](const sim::SimRequest& r) { return sim::SimReply::Ok(book->Listing(r)); });
        // The user data goes between the quotes unescaped, which holds for Base58 as it has no
        // quote or backslash. The extra fields are JSON already and go in without quotes.
        device.SetHandler(0x0B, [book](const sim::SimRequest& r) {
            return book->WithWallet(r, nullptr, [](Wallet& w, const rapidjson::Document&) {
                return sim::SimReply::Ok(R"({"userData":")" + w.userData + R"(","extraFields":)"
                                         + (w.extraFields.empty() ? "{}" : w.extraFields)
                                         + R"(,"passId":)" + std::to_string(w.passId) + "}");
            });
        });
        device.SetHandler(0x0C, [book](const sim::SimRequest& r) {
            return book->WithWallet(r, nullptr, [](Wallet& w, const rapidjson::Document& json) {
                w.userData = Member(json, "userData");
                // A request without extra fields clears those kept before; they are then reported
                // as {}.
                w.extraFields = HasMember(json, "extraFields") ? CompactJson(json["extraFields"]) : std::string();
                return sim::SimReply::Ok();
            });
        });
        device.SetHandler(0x0E, [book](const sim::SimRequest& r) {
            return book->WithWallet(r, nullptr, [](Wallet& w, const rapidjson::Document&) {
                return sim::SimReply::Ok(R"({"hidden":)" + std::to_string(w.hidden) + R"(,"secure":)"
                                         + std::to_string(w.secure) + R"(,"backedUp":)"
                                         + std::to_string(w.backedUp) + "}");
            });
        });
        device.SetHandler(0x0F, [book](const sim::SimRequest& r) {
            return book->WithWallet(r, nullptr, [](Wallet& w, const rapidjson::Document& json) {
                if (!HasMember(json, "status") || !json["status"].IsObject())
                    return sim::SimReply::Status(0x6A80);
                const auto& status = json["status"];
                // Only the flags the request names change: {"hidden":1} leaves the other two as
                // they were.
                for (auto [name, flag] :
                     {std::pair{"hidden", &w.hidden}, {"secure", &w.secure}, {"backedUp", &w.backedUp}})
                    if (status.HasMember(name))
                        *flag = status[name].GetInt();
                return sim::SimReply::Ok();
            });
        });
        const auto passwordOnly = [book](const sim::SimRequest& r) {
            return book->WithWallet(r, "passwordHash",
                                    [](Wallet&, const rapidjson::Document&) { return sim::SimReply::Ok(); });
        };
        device.SetHandler(0x35, passwordOnly);  // check
        device.SetHandler(0x33, passwordOnly);  // display the private key
        device.SetHandler(0x0A, [book](const sim::SimRequest& r) {
            // The old password is checked before the action runs, so a wrong one leaves the stored
            // hash as it was.
            return book->WithWallet(r, "oldPasswordHash", [](Wallet& w, const rapidjson::Document& json) {
                w.passwordHash = Member(json, "newPasswordHash");
                return sim::SimReply::Ok();
            });
        });
        device.SetHandler(0x31, [book](const sim::SimRequest& r) {
            Wallet copy;
            const sim::SimReply checked =
                book->WithWallet(r, "passwordHash", [&](Wallet& w, const rapidjson::Document& json) {
                    // The copy takes over password, user data, extra fields and flags; only its
                    // type is new. The source wallet stays.
                    copy = w;
                    copy.type = Member(json, "newType");
                    return sim::SimReply::Ok(R"({"wallet":")" + book->copied + R"("})");
                });
            // Stored only after WithWallet() has released the mutex, since Put() takes it again.
            // After a refusal the book is unchanged.
            if (checked.status == 0x9000)
                book->Put(book->copied, copy);
            return checked;
        });
        // A fixed reply: neither the wallet nor a password is looked at.
        device.SetReply(0x32, sim::SimReply::Ok());
        device.SetHandler(0x09, [book](const sim::SimRequest& r) {
            const std::string address = Member(RequestJson(r), "wallet");
            const sim::SimReply checked = book->WithWallet(
                r, "passwordHash", [](Wallet&, const rapidjson::Document&) { return sim::SimReply::Ok(); });
            // The entry goes only once the type and password have passed; the action above cannot
            // erase it, as WithWallet() still holds a reference to it.
            if (checked.status == 0x9000) {
                std::lock_guard<std::mutex> guard(book->mutex);
                book->wallets.erase(address);
            }
            return checked;
        });
    }

private:
    sim::SimReply Create(const sim::SimRequest& request, const std::string& address)
    {
        const auto json = RequestJson(request);
        // The caller's room must exceed the address by one: for 34 characters, "35" passes and
        // "34" is refused with 0x6700 and {"neededSize":35}. The size travels as text, and a
        // missing one is tested first because std::stoul throws on a text that is not a number.
        const size_t needed = address.size() + 1;
        const std::string size = Member(json, "publicIDSize");
        if (size == "<missing>" || std::stoul(size) < needed)
            return sim::SimReply::Status(0x6700, R"({"neededSize":)" + std::to_string(needed) + "}");
        Wallet wallet;
        wallet.type = Member(json, "type");
        wallet.passwordHash = Member(json, "passwordHash");
        wallet.userData = Member(json, "userData");
        if (HasMember(json, "extraFields"))
            wallet.extraFields = CompactJson(json["extraFields"]);
        Put(address, wallet);
        return sim::SimReply::Ok(R"({"wallet":")" + address + R"("})");
    }

    template <class Act>
    sim::SimReply WithWallet(const sim::SimRequest& request, const char* passwordMember, Act act)
    {
        // The wallet and its type are checked before the password, so a known address under
        // another type gets kSimNoWallet even if the password is wrong as well. A null
        // `passwordMember` skips the password check. The action runs under the lock, which keeps
        // its reference to the wallet valid.
        const auto json = RequestJson(request);
        std::lock_guard<std::mutex> guard(mutex);
        const auto found = wallets.find(Member(json, "wallet"));
        if (found == wallets.end() || found->second.type != Member(json, "type"))
            return sim::SimReply::Status(kSimNoWallet);
        if (passwordMember != nullptr && Member(json, passwordMember) != found->second.passwordHash)
            return sim::SimReply::Status(kSimLocked);
        return act(found->second, json);
    }

    std::string Listing(const sim::SimRequest& request)
    {
        // Commas at both ends make the search match whole names: "AB,C" becomes ",AB,C,", where
        // ",C," is found but ",B," is not.
        const std::string types = "," + Member(RequestJson(request), "type") + ",";
        // A device lists every wallet it holds for "AllTypes".
        const bool all = types.find(",AllTypes,") != std::string::npos;
        std::lock_guard<std::mutex> guard(mutex);
        std::string out = "[";
        for (const auto& [address, w] : wallets) {
            if (!all && types.find("," + w.type + ",") == std::string::npos)
                continue;
            // More than the opening bracket means a wallet was written before this one; wallets
            // skipped above leave no stray comma.
            if (out.size() > 1)
                out += ",";
            out += R"({"type":")" + w.type + R"(","address":")" + address + R"(","passId":)"
                   + std::to_string(w.passId) + R"(,"status":{"hidden":)" + std::to_string(w.hidden)
                   + R"(,"secure":)" + std::to_string(w.secure) + R"(,"backedUp":)" + std::to_string(w.backedUp)
                   + R"(},"userData":")" + w.userData + R"(","extraFields":)"
                   + (w.extraFields.empty() ? "{}" : w.extraFields) + "}";
        }
        return out + "]";
    }
};

}  // namespace apptest
