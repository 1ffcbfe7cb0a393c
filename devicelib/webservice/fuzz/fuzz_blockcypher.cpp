// BlockCypher replies as outside input: the first byte picks the reader
// (balance, unspent outputs, history page, broadcast acceptance, "received"
// time), the rest is the body. Each reader must stay within its input and
// keep its promises about what it hands back.

#include "devicelib/webservice/WebServiceBlockCypher.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    AsioReplyS reply;
    reply.data.assign(data + 1, data + size);
    reply.statusCode = (data[0] & 0x80) ? 400 : 200;

    switch (data[0] % 5) {
    case 0: {
        balanceReply balance{};
        std::string key = "addr";
        if (WebServiceBlockCypher::ReadBalance(reply, &key, &balance)) {
            // The entry stays under its address and only the two words of
            // the Bitcoin family are written.
            if (key != "addr")
                __builtin_trap();
            for (size_t i = 2; i < 10; ++i)
                if (balance.words[i] != 0)
                    __builtin_trap();
        }
        break;
    }
    case 1: {
        rapidjson::Document document;
        if (WebServiceExplorer::ReadReply(reply, document) != EC_NO_ERROR)
            break;
        std::vector<unspentOutputS> outputs;
        const uint16_t status = WebServiceBlockCypher::ReadUnspent(document, &outputs);
        if (status != EC_NO_ERROR && status != EC_WRONG_DATA && status != EC_RECORD_NOT_FOUND)
            __builtin_trap();
        if (status == EC_RECORD_NOT_FOUND && !outputs.empty())
            __builtin_trap();
        for (const unspentOutputS& output : outputs)
            if (output.amount == uint256_t(0) || !output.address.empty())
                __builtin_trap();
        break;
    }
    case 2: {
        rapidjson::Document document;
        if (WebServiceExplorer::ReadReply(reply, document) != EC_NO_ERROR)
            break;
        WebServiceBlockCypher::HistoryPage page;
        const uint16_t status = WebServiceBlockCypher::ReadHistoryPage(document, &page);
        if (status != EC_NO_ERROR && status != EC_RECORD_NOT_FOUND && status != EC_WRONG_DATA)
            __builtin_trap();
        // A height comes from a record kept or one left out for its value.
        if (page.lowestHeight && (*page.lowestHeight < 0 || (page.records.empty() && page.leftOut == 0)))
            __builtin_trap();
        for (const transactionDataS& record : page.records)
            // Times are those of years 0000 to 9999 (before 1970 negative).
            if (record.status != 1 || record.nonce != -1 || record.feePrice != 0 || record.time < -62167219200
                || record.time > 253402300800)
                __builtin_trap();
        break;
    }
    case 3:
        if (WebServiceBlockCypher::BroadcastAccepted(reply) && reply.statusCode != 200)
            __builtin_trap();
        break;
    default: {
        const int64_t time = WebServiceBlockCypher::ReceivedTime(
            std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
        // Years 0000 to 9999 only.
        if (time < -62167219200 || time > 253402300800)
            __builtin_trap();
        break;
    }
    }
    return 0;
}
