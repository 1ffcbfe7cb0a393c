#include "devicelib/webservice/WebServiceExplorer.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>

#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/ReplyJson.h"

namespace {

// What the completions of one balance request share.
struct FanOutState {
    std::mutex mutex;  // the completion queue is serial, but the last request may fail on the caller's thread
    std::unordered_map<std::string, balanceReply> balances;
    std::atomic<uint64_t> pending{0};
    WebService::BalanceCompletion completion;

    void Done()
    {
        // Exactly one decrement reaches zero, so the caller hears once.
        if (pending.fetch_sub(1) == 1 && completion) {
            std::lock_guard lock(mutex);
            completion(EC_NO_ERROR, balances);
        }
    }
};

constexpr size_t kSourceTextMax = 127;

} // namespace

uint16_t WebServiceExplorer::ReadReply(const AsioReplyS& reply, rapidjson::Document& document)
{
    // The service answered, with more than the request may take: said as
    // such, not as a connection that failed.
    if (reply.networkError)
        return TransportFailureStatus(reply);
    // The service refuses the requests until later (RFC 6585): whatever its
    // body says, the user is told of the rate limit.
    if (reply.statusCode == kTooManyRequests)
        return EC_PREVIOUS_COMMAND_NOT_COMPLETED;
    if (!ParseReplyJson(reply.data, document))
        return EC_WRONG_CHECKSUM;
    return EC_NO_ERROR;
}

std::string WebServiceExplorer::PercentEncode(std::string_view text)
{
    // "." and ".." alone would step through the path (RFC 3986, section
    // 5.2.4); encoded they are plain data.
    if (text == "." || text == "..")
        return text.size() == 1 ? "%2E" : "%2E%2E";
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        const bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9')
            || b == '-' || b == '.' || b == '_' || b == '~';
        if (unreserved) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kDigits[b >> 4]);
            out.push_back(kDigits[b & 0x0F]);
        }
    }
    return out;
}

std::string WebServiceExplorer::Setting(uint32_t kind, walletTypeE walletType) const
{
    return EndpointSetting(kind, walletType, true);
}

AsioReplyS WebServiceExplorer::Fetch(const std::string& url, const std::string& body, const AsioHeaderList& headers,
                                     int32_t timeoutSeconds, size_t replyLimit)
{
    return HttpAsioClient::OpenUrlSync(url, body, kContentType, timeoutSeconds, kRetryCount, headers, false,
                                       replyLimit);
}

uint16_t WebServiceExplorer::FanOutBalance(const std::vector<BalanceRequest>& requests, BalanceReader reader,
                                           BalanceCompletion completion, bool skipHttpErrors,
                                           const AsioHeaderList& headers)
{
    auto state = std::make_shared<FanOutState>();
    state->completion = std::move(completion);
    if (requests.empty()) {
        // Nothing to ask: the caller still hears once.
        if (state->completion)
            state->completion(EC_NO_ERROR, state->balances);
        return EC_NO_ERROR;
    }
    state->pending = requests.size();
    auto shared = std::make_shared<BalanceReader>(std::move(reader));
    for (const BalanceRequest& request : requests) {
        AsioCompletion onReply = [state, shared, address = request.address, skipHttpErrors](const AsioReplyS* reply) {
            if (reply && !(skipHttpErrors && reply->statusCode >= 300)) {
                std::string key = address;
                balanceReply balance{};
                if (*shared && (*shared)(*reply, &key, &balance)) {
                    std::lock_guard lock(state->mutex);
                    state->balances[key] = balance;
                }
            }
            state->Done();
            return true;
        };
        if (!HttpAsioClient::OpenUrl(request.url, request.body, std::move(onReply), kContentType, kTimeoutSeconds,
                                     kRetryCount, headers, false))
            state->Done();
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceExplorer::UnspentFromHistory(walletTypeE walletType, const std::vector<std::string>& addresses,
                                                std::vector<unspentOutputS>* outputs, char* sourceText,
                                                UnspentRule rule, uint32_t sourceKind)
{
    if (rule == UnspentRule::IncomingRecords && sourceText) {
        const std::string source = Setting(sourceKind, walletType);
        const size_t n = std::min(source.size(), kSourceTextMax);
        std::memcpy(sourceText, source.data(), n);
        sourceText[n] = '\0';
    }
    if (!outputs)
        return EC_WRONG_PARAMETER_VALUE;

    std::vector<transactionDataS> history;
    const uint16_t status = Transactions(walletType, addresses, &history, nullptr, nullptr);
    if (status != EC_NO_ERROR)
        return status;

    const std::set<std::string> own(addresses.begin(), addresses.end());
    for (const transactionDataS& record : history) {
        // A record without a sender entry has no amount to offer.
        if (record.inputs.empty())
            continue;
        if (rule == UnspentRule::IncomingRecords) {
            bool incoming = false;
            for (const transactionEntryS& entry : record.outputs)
                incoming = incoming || own.count(entry.address) != 0;
            if (!incoming)
                continue;
        }
        unspentOutputS output;
        output.txId = record.txId;
        output.amount = record.inputs.front().amount;
        outputs->push_back(std::move(output));
    }
    return EC_NO_ERROR;
}
