#pragma once
// A simulated hardware device with the facts the device list reads: its
// firmware, free space, unique id, name, password id, exchange partners,
// wallet and address types, and a global lock opened by any PIN and closed
// when the device forgets it. The facts
// change under a mutex while the library talks to the device.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "devicelib/device/simulator/SimDevice.h"
#include "shared/tools/TSTools.h"

namespace apptest {

struct SimDeviceFacts {
    std::mutex mutex;
    std::vector<uint8_t> uniqueId;  // as the device gives it
    bool idFails = false;           // the id query is refused (0x6A88)
    std::string name;               // device-level user data
    int passId = 1;
    bool locked = false;
    std::string addressTypes = R"(["PubKeyHa","ScriptHa","WPubKeyH"])";
    std::string walletList = "[]";  // the answer of the wallet list (0x07)

    static std::string Base58(const std::string& bytes)
    {
        return TSTools::EncodeBase58(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), B58_bitcoin);
    }

    // Sets up `device` to answer from `facts`.
    static void Script(sim::SimDevice& device, const std::shared_ptr<SimDeviceFacts>& facts)
    {
        device.SetReply(0x00, sim::SimReply::Ok(R"({"type":"SIM","major":3,"minor":4,"revision":513,)"
                                                R"("protoVer":"1.2","date":"2024-05-17"})"));
        device.SetReply(0x01, sim::SimReply::Ok(R"({"free":786432,"complete":4194304})"));
        device.SetReply(0x05, sim::SimReply::Ok(R"({"walletTypes":["BitCoin1","Ethereum"]})"));
        device.SetReply(0x13, sim::SimReply::Ok(R"({"exchangeSignatures":["URL_REF1","CHANGE01"]})"));
        device.SetHandler(0x12, [facts](const sim::SimRequest&) {
            std::lock_guard<std::mutex> guard(facts->mutex);
            return sim::SimReply::Ok(R"({"addressTypes":)" + facts->addressTypes + "}");
        });
        device.SetHandler(0x07, [facts](const sim::SimRequest&) {
            std::lock_guard<std::mutex> guard(facts->mutex);
            return sim::SimReply::Ok(facts->walletList);
        });
        device.SetHandler(0x52, [facts](const sim::SimRequest&) {
            std::lock_guard<std::mutex> guard(facts->mutex);
            if (facts->locked)
                return sim::SimReply::Status(0x6982);
            if (facts->idFails)
                return sim::SimReply::Status(0x6A88);
            const std::string id(facts->uniqueId.begin(), facts->uniqueId.end());
            return sim::SimReply::Ok(R"({"deviceID":")" + Base58(id) + R"("})");
        });
        device.SetHandler(0x0B, [facts](const sim::SimRequest&) {
            std::lock_guard<std::mutex> guard(facts->mutex);
            if (facts->locked)
                return sim::SimReply::Status(0x6982);
            return sim::SimReply::Ok(R"({"userData":")" + Base58(facts->name) + R"(","extraFields":{},"passId":)"
                                     + std::to_string(facts->passId) + "}");
        });
        device.SetHandler(0x0C, [facts](const sim::SimRequest& request) {
            rapidjson::Document json;
            json.Parse(request.Text().c_str());
            std::vector<uint8_t> name;
            if (!json.IsObject() || !json.HasMember("userData") || !json["userData"].IsString()
                || !TSTools::DecodeBase58(std::string(json["userData"].GetString()), &name, B58_bitcoin))
                return sim::SimReply::Status(0x6A80);
            std::lock_guard<std::mutex> guard(facts->mutex);
            facts->name.assign(name.begin(), name.end());
            return sim::SimReply::Ok();
        });
        // A new global password: the device numbers it anew.
        device.SetHandler(0x0A, [facts](const sim::SimRequest&) {
            std::lock_guard<std::mutex> guard(facts->mutex);
            ++facts->passId;
            return sim::SimReply::Ok();
        });
        device.SetReply(0x53, sim::SimReply::Ok());
        device.SetHandler(0x54, [facts](const sim::SimRequest&) {
            std::lock_guard<std::mutex> guard(facts->mutex);
            facts->locked = true;
            return sim::SimReply::Ok();
        });
        device.SetHandler(0x51, [facts](const sim::SimRequest&) {
            std::lock_guard<std::mutex> guard(facts->mutex);
            facts->locked = false;
            return sim::SimReply::Ok();
        });
    }
};

}  // namespace apptest
