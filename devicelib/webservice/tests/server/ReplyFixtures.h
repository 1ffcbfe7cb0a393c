// Replies built in memory for the reply readers' tests: the body as the
// server sent it, with an HTTP status.
#pragma once

#include <cstdint>
#include <string>

#include "devicelib/webservice/AsioReply.h"

namespace wstest {

inline AsioReplyS ReplyOf(const std::string& body, int32_t status = 200)
{
    AsioReplyS reply;
    reply.data.assign(body.begin(), body.end());
    reply.statusCode = status;
    return reply;
}

} // namespace wstest
