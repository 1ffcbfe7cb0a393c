// The signed endpoint list, debug-log and EVM chain-list replies as outside
// input, the caller JSON that goes into the chain-list request, and the
// secret redaction of a debug log, both as plain text and as the Base64 of
// the bytes (so that gzip streams among the inputs reach the inflater).

#include "devicelib/webservice/WebServiceQuennic.h"
#include "shared/tools/JsonText.h"
#include "shared/tools/TSTools.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    AsioReplyS reply;
    reply.data.assign(data, data + size);
    reply.statusCode = 200;

    WebServiceQuennic::EndpointsMap endpoints;
    if (WebServiceQuennic::ReadEndpointsReply(&reply, &endpoints) != 0x9000 && !endpoints.empty())
        __builtin_trap();

    std::string text;
    WebServiceQuennic::ReadDebugLogReply(&reply, &text);

    std::vector<evmChainInfoS> chains;
    if (WebServiceQuennic::ReadEvmChainListReply(&reply, &chains) != 0x9000 && !chains.empty())
        __builtin_trap();

    const std::string input(reinterpret_cast<const char*>(data), size);
    // Whatever the caller passes, the request stays one object with at most
    // the one member.
    std::string body;
    if (WebServiceQuennic::EvmChainListBody(input, &body)) {
        rapidjson::Document document;
        if (!ParseJsonText(body, document) || !document.IsObject() || document.MemberCount() > 1
            || (document.MemberCount() == 1 && !document.HasMember("testnets")))
            __builtin_trap();
    }

    std::string redacted;
    WebServiceQuennic::RedactDebugLog(input, &redacted);
    WebServiceQuennic::RedactDebugLog(TSTools::Base64Encode(std::vector<uint8_t>(data, data + size)), &redacted);
    return 0;
}
