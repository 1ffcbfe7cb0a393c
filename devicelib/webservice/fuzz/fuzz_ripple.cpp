// Replies of an XRP Ledger server, as outside input: the reply check, then
// every reader of the client on the same body. The first byte picks the
// submit buffer's length; the rest is the body.

#include "devicelib/webservice/WebServiceRipple.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t length = data[0] % 80;
    AsioReplyS reply;
    reply.data.assign(data + 1, data + size);
    reply.statusCode = 200;

    balanceReply balance{};
    WebServiceRipple::ReadBalance(reply, &balance);

    rapidjson::Document document;
    if (WebServiceExplorer::ReadReply(reply, document) != EC_NO_ERROR)
        return 0;

    std::set<std::string> seen;
    std::vector<transactionDataS> records;
    WebServiceRipple::HistoryPage page;
    const uint16_t status = WebServiceRipple::ReadHistoryPage(document, seen, records, &page);
    if (status != EC_NO_ERROR && (status != EC_RECORD_NOT_FOUND || !records.empty()))
        __builtin_trap();
    for (const transactionDataS& record : records) {
        // Every listed payment has one sender and one recipient of the same
        // amount, a result and a time after the ledger's epoch.
        if (record.inputs.size() != 1 || record.outputs.size() != 1
            || record.inputs[0].amount != record.outputs[0].amount || (record.status != 1 && record.status != 3)
            || record.time < WebServiceRipple::kRippleEpochOffset || record.nonce != -1)
            __builtin_trap();
    }
    // A second reading of the same page brings nothing new.
    WebServiceRipple::HistoryPage again;
    std::vector<transactionDataS> repeated;
    if (status == EC_NO_ERROR
        && (WebServiceRipple::ReadHistoryPage(document, seen, repeated, &again) != EC_NO_ERROR || again.addedNew
            || !repeated.empty() || again.marker != page.marker))
        __builtin_trap();

    // The submit reader writes within the buffer and terminates its text.
    std::vector<uint8_t> buffer(length + 8, 0xA5);
    const uint16_t sent = WebServiceRipple::ReadSubmitReply(document, buffer.data(), length);
    for (size_t i = length; i < buffer.size(); ++i)
        if (buffer[i] != 0xA5)
            __builtin_trap();
    if (sent != EC_RECORD_NOT_FOUND && length != 0 && std::memchr(buffer.data(), 0, length) == nullptr)
        __builtin_trap();

    const rapidjson::Value* result = document.IsObject() && document.HasMember("result") ? &document["result"] : nullptr;
    if (result) {
        const uint8_t state = WebServiceRipple::ReadTransactionState(*result);
        if (state != 0 && state != 1 && state != 3)
            __builtin_trap();
        transactionDataS detail;
        if (result->IsObject() && result->HasMember("meta"))
            WebServiceRipple::parseTransaction(*result, (*result)["meta"], &detail);
    }
    uint64_t sequence = 0;
    WebServiceRipple::ReadSequence(document, &sequence);
    bool exists = false;
    WebServiceRipple::ReadAccountExists(document, &exists);
    WebServiceRipple::ReadLedgerCurrent(document);
    return 0;
}
