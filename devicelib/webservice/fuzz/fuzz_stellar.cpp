// Horizon reply bodies, as outside input: the account reader (balance and
// sequence), the page reader with the memo and payment readers, the
// found/not-found reader and the submission reader, and the amount and time
// texts inside them. The first byte picks the HTTP status the body arrived
// with; the rest is the body.

#include "devicelib/webservice/WebServiceStellar.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int32_t kStatuses[] = {200, 404, 400, 429, 500, 503, 201, 301};

// Checks the amount reader against its definition: digits, an optional
// point, at most seven fraction digits counted, nothing else.
void CheckAmount(const std::string& text)
{
    uint64_t stroops = 0;
    if (!WebServiceStellar::decimalStroops(text, &stroops))
        return;
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos)
        __builtin_trap();
    const size_t point = text.find('.');
    const std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    if (fraction.find('.') != std::string::npos)
        __builtin_trap();
    // The fraction's first seven digits are the stroops below one lumen.
    uint64_t below = 0;
    for (size_t i = 0; i < 7; ++i)
        below = below * 10 + (i < fraction.size() ? static_cast<uint64_t>(fraction[i] - '0') : 0);
    if (stroops % WebServiceStellar::kStroopsPerLumen != below)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    AsioReplyS reply;
    reply.statusCode = kStatuses[data[0] % std::size(kStatuses)];
    reply.networkError = data[0] == 0xFF ? 1 : 0;
    reply.data.assign(data + 1, data + size);
    const std::string text(reply.data.begin(), reply.data.end());

    CheckAmount(text);
    if (WebServiceStellar::CreatedAtSeconds(text) != -1 && text.size() < 19)
        __builtin_trap();  // a time needs all of "YYYY-MM-DDTHH:MM:SS"

    std::string key = "GKEY";
    balanceReply balance{};
    if (WebServiceStellar::ReadBalance(reply, &key, &balance)) {
        if (key != "GKEY" || reply.statusCode >= 300)
            __builtin_trap();
        for (int w = 1; w < 10; ++w)
            if (balance.words[w] != 0)
                __builtin_trap();
    }

    uint64_t next = 0;
    if (WebServiceStellar::ReadSequence(reply, &next) == EC_NO_ERROR && (next == 0 || reply.statusCode >= 300))
        __builtin_trap();

    bool found = false;
    const uint16_t foundStatus = WebServiceStellar::ReadFound(reply, &found);
    if (foundStatus == EC_NO_ERROR && found && reply.statusCode >= 300)
        __builtin_trap();  // an error answer never counts as found

    std::string hash;
    if (WebServiceStellar::ReadSubmission(reply, &hash) == EC_NO_ERROR && reply.statusCode >= 300)
        __builtin_trap();

    rapidjson::Document document;
    const rapidjson::Value* records = nullptr;
    if (WebServiceStellar::ReadPage(reply, document, &records) != EC_NO_ERROR)
        return 0;
    if (!records || !records->IsArray())
        __builtin_trap();
    WebServiceStellar::MemoMap memos;
    WebServiceStellar::ReadMemos(*records, memos);
    std::string cursor;
    std::set<std::string> seen;
    std::vector<transactionDataS> listed;
    const std::optional<size_t> fresh = WebServiceStellar::ReadPayments(*records, memos, &cursor, seen, &listed);
    if (!fresh) {
        // A refused page adds nothing and moves nothing.
        if (!listed.empty() || !seen.empty() || !cursor.empty())
            __builtin_trap();
        return 0;
    }
    if (listed.size() > *fresh || *fresh > records->Size() || seen.size() != *fresh)
        __builtin_trap();
    for (const transactionDataS& record : listed) {
        // One sender and one recipient of the same amount, within 64 bits.
        if (record.inputs.size() != 1 || record.outputs.size() != 1)
            __builtin_trap();
        if (record.inputs[0].amount != record.outputs[0].amount
            || record.inputs[0].amount > uint256_t(std::numeric_limits<uint64_t>::max()))
            __builtin_trap();
    }
    // The same page again adds nothing.
    if (WebServiceStellar::ReadPayments(*records, memos, &cursor, seen, &listed) != std::optional<size_t>(0))
        __builtin_trap();
    return 0;
}
