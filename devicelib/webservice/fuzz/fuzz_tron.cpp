// TronGrid replies as outside input: the account reader (TRX, a TRC-10 id, a
// TRC-20 contract), the history page reader with each kind of filter, and the
// readers of the broadcast, newest-block, transaction-info and account
// replies. The first byte picks the filter and the buffer length; the rest
// is the body.

#include "devicelib/webservice/WebServiceTron.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const kFilters[] = {"", "1002000", "TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static WebServiceTron client(nullptr, {}, {});
    const std::string filter = kFilters[data[0] % std::size(kFilters)];
    AsioReplyS reply;
    reply.data.assign(data + 1, data + size);
    reply.statusCode = 200;

    balanceReply balance{};
    if (WebServiceTron::ReadBalance(reply, filter, &balance) && balance.wide.available[0] != 0)
        __builtin_trap();

    std::set<std::string> seen;
    std::vector<transactionDataS> records;
    WebServiceTron::PageResult page;
    const uint16_t status = client.ReadHistoryPage(WT_tron, reply, filter, seen, &records, &page);
    if (status != EC_NO_ERROR && !records.empty())
        __builtin_trap();
    // A second reading of the same page adds nothing.
    const size_t first = records.size();
    if (status == EC_NO_ERROR && page.success) {
        WebServiceTron::PageResult again;
        client.ReadHistoryPage(WT_tron, reply, filter, seen, &records, &again);
        if (again.addedNew || records.size() != first)
            __builtin_trap();
    }
    for (const transactionDataS& record : records) {
        if (record.inputs.size() != 1 || record.outputs.size() != 1)
            __builtin_trap();
        if (record.status != 1 && record.status != 3)
            __builtin_trap();
    }

    // The answer always lands inside the buffer, zero-terminated.
    const size_t length = 1 + data[0] % 64;
    uint8_t buffer[64 + 1];
    std::memset(buffer, 0xAA, sizeof buffer);
    WebServiceTron::ReadSendReply(reply, buffer, length);
    if (buffer[length] != 0xAA || std::memchr(buffer, 0, length) == nullptr)
        __builtin_trap();

    uint64_t stamp = 0;
    WebServiceTron::ReadBlockTimestamp(reply, &stamp);
    if (WebServiceTron::ReadTransactionInfo(reply) > 1)
        __builtin_trap();
    bool exists = false;
    WebServiceTron::ReadAccountNet(reply, &exists);
    return 0;
}
