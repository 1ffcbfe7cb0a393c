#pragma once
// The wallet device of WalletsTestSupport.h, taught the wallet operations:
// creation and import (the new wallet takes the address the test chose, not
// backed up), removal, password change and check, the wallet's status and
// user data, a copy to another type, the key and an address shown on the
// device's screen, and signing. Passwords are kept as the device receives
// them (the credential member's text) and checked on every command that
// carries one; a wallet the test stored without a password takes any. Hex
// addresses are matched without regard to case, as a device reads them.

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "app/models/tests/WalletsTestSupport.h"

namespace apptest {

// What the device answers to the operations, beside the wallet book.
struct OperationsBook {
    std::mutex mutex;
    std::string createAddress;              // the address of the next new or imported wallet
    std::string copyAddress;                // the address of the next copy
    std::map<std::string, std::string> credentials;  // by lower-case address
    std::vector<std::string> displayed;     // addresses shown on the screen

    static std::string Lower(std::string text)
    {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    }
};

namespace operations {

inline std::string Member(const rapidjson::Document& json, const char* name)
{
    return WalletBook::Member(json, name);
}

// The password member a request carries: its hash on newer firmware.
inline std::string Credential(const rapidjson::Document& json, const char* base)
{
    const std::string hashed = Member(json, (std::string(base) + "Hash").c_str());
    return !hashed.empty() ? hashed : Member(json, base);
}

inline bool SameAddress(const std::string& stored, const std::string& asked)
{
    if (stored.rfind("0x", 0) == 0)
        return OperationsBook::Lower(stored) == OperationsBook::Lower(asked);
    return stored == asked;
}

// The stored wallet a request names; null when none. Holds book->mutex.
inline StoredWallet* Find(WalletBook& book, const rapidjson::Document& json)
{
    const std::string type = Member(json, "type");
    const std::string address = Member(json, "wallet");
    for (StoredWallet& w : book.wallets)
        if (w.type == type && SameAddress(w.address, address))
            return &w;
    return nullptr;
}

inline bool PasswordFits(OperationsBook& ops, const std::string& address, const std::string& given)
{
    std::lock_guard<std::mutex> lock(ops.mutex);
    const auto found = ops.credentials.find(OperationsBook::Lower(address));
    return found == ops.credentials.end() || found->second == given;
}

inline rapidjson::Document Parse(const sim::SimRequest& r)
{
    rapidjson::Document json;
    json.Parse(r.Text().c_str());
    return json;
}

}  // namespace operations

inline void ScriptWalletOperations(sim::SimDevice& d, const std::shared_ptr<SimDeviceFacts>& facts,
                                   const std::shared_ptr<WalletBook>& book, const std::shared_ptr<OperationsBook>& ops)
{
    using namespace operations;
    constexpr uint16_t kNoWallet = 0x6A88;
    constexpr uint16_t kWrongPassword = 0x6982;
    const auto create = [book, ops](const sim::SimRequest& r) {
        const rapidjson::Document json = Parse(r);
        std::string address;
        {
            std::lock_guard<std::mutex> lock(ops->mutex);
            address = ops->createAddress;
            ops->credentials[OperationsBook::Lower(address)] = Credential(json, "password");
        }
        std::lock_guard<std::mutex> lock(book->mutex);
        bool known = false;
        for (const StoredWallet& w : book->wallets)
            known = known || (w.type == Member(json, "type") && w.address == address);
        if (!known)
            book->wallets.push_back({Member(json, "type"), address, 0, 1, 0, "", ""});
        return sim::SimReply::Ok(R"({"wallet":")" + address + R"("})");
    };
    d.SetHandler(0x08, create);
    d.SetHandler(0x30, create);
    d.SetHandler(0x0E, [book](const sim::SimRequest& r) {
        const rapidjson::Document json = Parse(r);
        std::lock_guard<std::mutex> lock(book->mutex);
        const StoredWallet* w = Find(*book, json);
        if (w == nullptr)
            return sim::SimReply::Status(kNoWallet);
        return sim::SimReply::Ok(R"({"hidden":)" + std::to_string(w->hidden) + R"(,"secure":)"
                                 + std::to_string(w->secure) + R"(,"backedUp":)" + std::to_string(w->backedUp) + "}");
    });
    // A wallet's user data, or the device's own for no wallet.
    d.SetHandler(0x0B, [facts, book](const sim::SimRequest& r) {
        const rapidjson::Document json = Parse(r);
        if (Member(json, "wallet").empty()) {
            std::lock_guard<std::mutex> lock(facts->mutex);
            return sim::SimReply::Ok(R"({"userData":")" + SimDeviceFacts::Base58(facts->name)
                                     + R"(","extraFields":{},"passId":)" + std::to_string(facts->passId) + "}");
        }
        std::lock_guard<std::mutex> lock(book->mutex);
        const StoredWallet* w = Find(*book, json);
        if (w == nullptr)
            return sim::SimReply::Status(kNoWallet);
        return sim::SimReply::Ok(R"({"userData":")" + SimDeviceFacts::Base58(w->userData) + R"(","extraFields":)"
                                 + (w->extraFields.empty() ? "{}" : w->extraFields) + R"(,"passId":7})");
    });
    d.SetHandler(0x09, [book, ops](const sim::SimRequest& r) {
        const rapidjson::Document json = Parse(r);
        std::lock_guard<std::mutex> lock(book->mutex);
        StoredWallet* w = Find(*book, json);
        if (w == nullptr)
            return sim::SimReply::Status(kNoWallet);
        if (!PasswordFits(*ops, w->address, Credential(json, "password")))
            return sim::SimReply::Status(kWrongPassword);
        book->wallets.erase(book->wallets.begin() + (w - book->wallets.data()));
        return sim::SimReply::Ok();
    });
    // A wallet's password, or with no wallet the device's global one, which
    // every wallet's backup depends on.
    d.SetHandler(0x0A, [facts, book, ops](const sim::SimRequest& r) {
        const rapidjson::Document json = Parse(r);
        if (Member(json, "wallet").empty()) {
            std::lock_guard<std::mutex> lock(facts->mutex);
            ++facts->passId;
            return sim::SimReply::Ok();
        }
        std::lock_guard<std::mutex> lock(book->mutex);
        StoredWallet* w = Find(*book, json);
        if (w == nullptr)
            return sim::SimReply::Status(kNoWallet);
        if (!PasswordFits(*ops, w->address, Credential(json, "oldPassword")))
            return sim::SimReply::Status(kWrongPassword);
        std::lock_guard<std::mutex> opsLock(ops->mutex);
        ops->credentials[OperationsBook::Lower(w->address)] = Credential(json, "newPassword");
        w->backedUp = 0;
        return sim::SimReply::Ok();
    });
    d.SetHandler(0x35, [book, ops](const sim::SimRequest& r) {
        const rapidjson::Document json = Parse(r);
        if (Member(json, "wallet").empty())
            return sim::SimReply::Ok();
        std::lock_guard<std::mutex> lock(book->mutex);
        const StoredWallet* w = Find(*book, json);
        if (w == nullptr)
            return sim::SimReply::Status(kNoWallet);
        return PasswordFits(*ops, w->address, Credential(json, "password")) ? sim::SimReply::Ok()
                                                                             : sim::SimReply::Status(kWrongPassword);
    });
    d.SetHandler(0x31, [book, ops](const sim::SimRequest& r) {
        const rapidjson::Document json = Parse(r);
        std::lock_guard<std::mutex> lock(book->mutex);
        const StoredWallet* w = Find(*book, json);
        if (w == nullptr)
            return sim::SimReply::Status(kNoWallet);
        if (!PasswordFits(*ops, w->address, Credential(json, "password")))
            return sim::SimReply::Status(kWrongPassword);
        StoredWallet copy = *w;
        copy.type = Member(json, "newType");
        copy.backedUp = 0;
        {
            std::lock_guard<std::mutex> opsLock(ops->mutex);
            copy.address = ops->copyAddress;
        }
        book->wallets.push_back(copy);
        return sim::SimReply::Ok(R"({"wallet":")" + copy.address + R"("})");
    });
    // Showing the key makes the wallet no longer secure.
    d.SetHandler(0x33, [book, ops](const sim::SimRequest& r) {
        const rapidjson::Document json = Parse(r);
        std::lock_guard<std::mutex> lock(book->mutex);
        StoredWallet* w = Find(*book, json);
        if (w == nullptr)
            return sim::SimReply::Status(kNoWallet);
        if (!PasswordFits(*ops, w->address, Credential(json, "password")))
            return sim::SimReply::Status(kWrongPassword);
        w->secure = 0;
        return sim::SimReply::Ok();
    });
    d.SetHandler(0x32, [ops](const sim::SimRequest& r) {
        const rapidjson::Document json = Parse(r);
        std::lock_guard<std::mutex> lock(ops->mutex);
        ops->displayed.push_back(Member(json, "address"));
        return sim::SimReply::Ok();
    });
}

// A wallet device that also answers the operations.
struct OperationsDevice : WalletDevice {
    std::shared_ptr<OperationsBook> ops = std::make_shared<OperationsBook>();
};

inline OperationsDevice PlugOperationsDevice(const std::string& uniqueId, std::vector<StoredWallet> stored)
{
    OperationsDevice plugged;
    plugged.facts->uniqueId.assign(uniqueId.begin(), uniqueId.end());
    plugged.facts->name = uniqueId;
    plugged.book->wallets = std::move(stored);
    plugged.book->addressTypes = StandardAddressTypes();
    plugged.id = LibraryEnvironment::plugDevice(
        [&](sim::SimDevice& d) {
            ScriptWalletDevice(d, plugged.facts, plugged.book);
            ScriptWalletOperations(d, plugged.facts, plugged.book, plugged.ops);
        },
        &plugged.device);
    return plugged;
}

}  // namespace apptest
