#pragma once
// The reply record handed to every HTTP completion, and the types of the
// client's arguments that callers spell out.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "shared/types/Enumerations.h"

struct AsioReplyS {
    std::vector<uint8_t> data;  // the response body exactly as received
    int32_t statusCode = 0;     // HTTP status of the last attempt; 0 without a response
    int32_t networkError = 0;   // 1: the transport failed and no usable reply came
    // With networkError: the reply was longer than the request's limit, so
    // the server answered but too much to take.
    bool tooLarge = false;
    // With networkError: the peer's certificate was refused (not trusted,
    // not for the host, not the pinned key), where any other failure is a
    // connection that did not carry a reply.
    bool certificateRefused = false;
    // With networkError: the host's name did not resolve (no such host, or
    // no name service reached), where the other failures reached a host.
    bool hostNotFound = false;
    std::unordered_map<std::string, std::string> headers;  // response header fields
};

// The status word of a reply with networkError set: the service answered
// more than the request may take, its certificate was refused, or no reply
// came at all (refused, reset, timed out, name not found, TLS failure).
inline uint16_t TransportFailureStatus(const AsioReplyS& reply)
{
    if (reply.tooLarge)
        return EC_MEMORY_FAILURE;
    if (reply.certificateRefused)
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
}

// The HTTP status of a service's refusal to answer until later (RFC 6585),
// told as its rate limit (0x91CA) once the retries are spent.
inline constexpr int32_t kTooManyRequests = 429;

// A completion receives a pointer valid only during the call; the reply is
// dropped once the call returns, so a completion may move its body away
// instead of copying it. The client ignores the returned value.
using AsioCompletion = std::function<bool(AsioReplyS*)>;

// Extra request header fields, sent in order after the content type.
using AsioHeaderList = std::vector<std::pair<std::string, std::string>>;

// Receives each log line of the client with its level.
using HttpLogFunction = void (*)(unsigned level, const char* text);
// Told when a service has answered 429 and a request waits `delayMs` before
// asking again: `tag` is what its caller set for it (HttpAsioClientBase::
// RequestTag), kNoRequestTag when nothing. Called on the completion thread.
using HttpLimitFunction = void (*)(uint32_t tag, int64_t delayMs);
inline constexpr uint32_t kNoRequestTag = UINT32_MAX;
// Told once a request when an attempt of it has waited `waitedMs` with no
// answer yet (HttpAsioClientTesting::SlowAnswerMs): the request still
// waits, and its completion comes as ever. Called on the completion thread.
using HttpSlowFunction = void (*)(uint32_t tag, int64_t waitedMs);
// Told when a service has answered an attempt of a tagged request with a
// success (a status from 200 to 299), before its completion runs: a host
// that showed the service failing or late knows it answers again. Requests
// with no tag tell nothing. Called on the completion thread.
using HttpAnswerFunction = void (*)(uint32_t tag);
