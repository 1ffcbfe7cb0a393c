// Replies of the BNB Beacon Chain API as outside input. The first byte picks
// the reader (its low three bits) and a parameter (its high bits: the asset,
// the broadcast buffer's length, whether a time needs its zone); the rest
// is the body: an account, a page of history, a broadcast answer, a
// transaction, an amount text or a time text.

#include "devicelib/webservice/WebServiceBnb.h"
#include "devicelib/webservice/ReplyJson.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

void Account(const AsioReplyS& reply, bool token)
{
    balanceReply balance{};
    if (!WebServiceBnb::ReadBalance(reply, token ? "XYZ-123" : "BNB", &balance))
        return;
    // Available never exceeds the balance: the difference does not wrap.
    if (balance.basic.available > balance.basic.balance)
        __builtin_trap();
    for (int i = 3; i < 10; ++i)
        if (balance.words[i] != 0)
            __builtin_trap();
}

void History(const AsioReplyS& reply)
{
    rapidjson::Document document;
    if (WebServiceExplorer::ReadReply(reply, document) != EC_NO_ERROR || !document.IsObject())
        return;
    if (!document.HasMember("tx") || !document["tx"].IsArray())
        return;
    for (const rapidjson::Value& element : document["tx"].GetArray()) {
        transactionDataS record;
        if (WebServiceBnb::ReadHistoryEntry(element, &record) != replyjson::ElementE::taken)
            continue;
        if (record.outputs.size() != 1 || record.inputs.empty() || record.inputs.size() > 2)
            __builtin_trap();
        if (record.status != 1 || record.feePrice != 1 || record.nonce != -1)
            __builtin_trap();
        if (record.inputs.size() == 2
            && (record.inputs[1].operation != "TRANSFEROUT" || record.inputs[1].addressType != 24))
            __builtin_trap();
        if (record.inputs[0].amount != record.outputs[0].amount)
            __builtin_trap();
    }
}

void Broadcast(const AsioReplyS& reply, size_t length)
{
    std::vector<uint8_t> buffer(length, 0xEE);
    const uint16_t status = WebServiceBnb::ReadBroadcast(reply, buffer.data(), buffer.size());
    if (status != EC_NO_ERROR && status != EC_WRONG_CHECKSUM)
        __builtin_trap();
    // The answer always ends inside the buffer.
    bool terminated = false;
    for (const uint8_t b : buffer)
        terminated = terminated || b == 0;
    if (!terminated)
        __builtin_trap();
}

void Status(const AsioReplyS& reply)
{
    rapidjson::Document document;
    if (!ParseReplyJson(reply.data, document))
        return;
    const std::optional<uint8_t> status = WebServiceBnb::ReadTxStatus(document);
    if (status && *status != 1 && *status != 2)
        __builtin_trap();
}

void Amount(const std::string& text)
{
    const std::optional<uint64_t> units = WebServiceBnb::AmountUnits(text);
    if (!units)
        return;
    // Written back with 8 decimals, the value reads the same.
    char again[48];
    std::snprintf(again, sizeof again, "%llu.%08llu",
                  static_cast<unsigned long long>(*units / WebServiceBnb::kUnitsPerCoin),
                  static_cast<unsigned long long>(*units % WebServiceBnb::kUnitsPerCoin));
    if (WebServiceBnb::AmountUnits(again) != units)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    AsioReplyS reply;
    reply.data.assign(data + 1, data + size);
    reply.statusCode = 200;
    const std::string text(reply.data.begin(), reply.data.end());
    switch (data[0] & 0x07) {
    case 0:
        Account(reply, (data[0] & 0x80) != 0);
        break;
    case 1:
        History(reply);
        break;
    case 2:
        Broadcast(reply, 1 + (data[0] >> 3));
        break;
    case 3:
        Status(reply);
        break;
    case 4:
        Amount(text);
        break;
    default:
        WebServiceBnb::UtcSeconds(text, (data[0] & 0x80) != 0);
        break;
    }
    return 0;
}
