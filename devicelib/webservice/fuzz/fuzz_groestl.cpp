// Blockbook replies for Groestlcoin as outside input: the first byte picks
// the reader (balance, unspent outputs, one transaction, the exact decimal
// readers), the rest is the body. Each reader must stay within its input and
// keep its promises about what it hands back.

#include "devicelib/webservice/WebServiceGroestl.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const WebServiceGroestl client(nullptr, {}, {});
    AsioReplyS reply;
    reply.data.assign(data + 1, data + size);
    reply.statusCode = 200;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    switch (data[0] % 4) {
    case 0: {
        balanceReply balance{};
        std::string key = "addr";
        if (WebServiceGroestl::ReadBalance(reply, &key, &balance)) {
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
        const uint16_t status = client.ReadUnspent(WT_groestlCoin, document, "FVGCPF4WzDZ9V1gWiHUPnKTcRLg5WopWUk",
                                                   &outputs);
        if (status != EC_NO_ERROR && status != EC_WRONG_DATA && status != EC_WRONG_CHECKSUM)
            __builtin_trap();
        for (const unspentOutputS& output : outputs)
            if (output.address != "FVGCPF4WzDZ9V1gWiHUPnKTcRLg5WopWUk" || output.addressType != AT_PKH
                || output.amount > uint256_t(UINT64_MAX))
                __builtin_trap();
        break;
    }
    case 2: {
        rapidjson::Document document;
        if (WebServiceExplorer::ReadReply(reply, document) != EC_NO_ERROR)
            break;
        transactionDataS record;
        record.chainId = 42;
        const replyjson::ElementE read = client.ReadTransaction(WT_groestlCoin, document, &record);
        if (read == replyjson::ElementE::taken) {
            if (record.status != 1 || record.time < 0 || record.chainId != 42 || record.size != 0)
                __builtin_trap();
            // Outputs that pay nothing are left out; amounts fit 64 bits.
            for (const transactionEntryS& entry : record.outputs)
                if (entry.amount == uint256_t(0) || entry.amount > uint256_t(UINT64_MAX))
                    __builtin_trap();
            for (const transactionEntryS& entry : record.inputs)
                if (entry.amount > uint256_t(UINT64_MAX))
                    __builtin_trap();
        } else if (!record.txId.empty() || !record.inputs.empty() || !record.outputs.empty()) {
            // Neither a skipped nor a refused transaction touches the record.
            __builtin_trap();
        }
        break;
    }
    default: {
        // The exact readers agree with each other.
        const auto narrow = WebServiceGroestl::Amount64(text);
        const auto with = WebServiceGroestl::Signed64(text);
        if (narrow && (!with || *with != static_cast<__int128>(*narrow)))
            __builtin_trap();
        // Without a sign both read the same digits.
        if (!text.empty() && text.front() != '-' && with.has_value() != narrow.has_value())
            __builtin_trap();
        break;
    }
    }
    return 0;
}
