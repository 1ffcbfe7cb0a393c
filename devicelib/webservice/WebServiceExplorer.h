#pragma once
// The common ground of the clients of outside block-explorer and node APIs:
// how an operation finds its endpoint, calls the HTTP client and reads a
// reply, how a balance request fans out over its addresses, and how the
// account chains derive unspent outputs from their history. Each client adds
// its URLs, bodies and reply keys.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "devicelib/webservice/AsioReply.h"
#include "devicelib/webservice/HttpAsioClientBase.h"
#include "devicelib/webservice/WebService.h"

class WebServiceExplorer : public WebService {
public:
    // Every explorer request: 15 seconds of idle time-out, 3 retries,
    // logged.
    static constexpr int32_t kTimeoutSeconds = 15;
    static constexpr int32_t kRetryCount = 3;
    static constexpr const char* kContentType = "application/json";

    // Endpoint kinds of EndpointSetting; kExplorer selects the explorer
    // settings instead of the RPC settings.
    enum SettingKind : uint32_t { kUrl = 0, kApiKey = 1, kProviderName = 2, kChainId = 3, kExplorer = 0x80 };

    // Which history records become unspent outputs of an account chain.
    enum class UnspentRule {
        EveryRecord,      // every record; the source text is left alone
        IncomingRecords,  // records paying one of the addresses; the source text is written
    };

    // One request of a balance fan-out: where it goes and the address whose
    // balance it asks for.
    struct BalanceRequest {
        std::string address;
        std::string url;
        std::string body;  // empty: GET
    };
    // Reads one reply of a fan-out. key arrives holding the request's address
    // and may be changed to the text the service keys its answer by; false
    // stores nothing for the address.
    using BalanceReader = std::function<bool(const AsioReplyS& reply, std::string* key, balanceReply* balance)>;

    // The first checks of every reply: 0x6385 without an HTTP reply, 0x91CA
    // (the rate limit) for 429 Too Many Requests, its retries spent, 0x6602
    // for a body that is not bounded JSON (a byte-order mark is skipped);
    // else 0x9000 with the document parsed. No other HTTP status is looked
    // at.
    static uint16_t ReadReply(const AsioReplyS& reply, rapidjson::Document& document);

    // A URL path segment or query value: every byte but the unreserved
    // characters of RFC 3986, section 2.3, as %XX. Addresses, hexadecimal
    // hashes and paging tokens pass unchanged; "/", "?", "&", "#" or a
    // lone "." or ".." in an outside text cannot reshape the request.
    static std::string PercentEncode(std::string_view text);

protected:
    using WebService::WebService;

    // One endpoint text of the type, its parent network's setting first.
    std::string Setting(uint32_t kind, walletTypeE walletType) const;

    // A blocking request with the fixed arguments; a history page may be as
    // long as a history reply (kMaxHistoryReplyBytes).
    static AsioReplyS Fetch(const std::string& url, const std::string& body, const AsioHeaderList& headers = {},
                            int32_t timeoutSeconds = kTimeoutSeconds,
                            size_t replyLimit = HttpAsioClientBase::kMaxReplyBytes);

    // Sends every request and answers 0x9000; the completion then runs
    // exactly once with 0x9000 and the balances of the addresses that
    // answered (a failed address is absent). An empty list completes at once
    // with an empty map. With skipHttpErrors a reply whose HTTP status is 300
    // or more stores nothing.
    static uint16_t FanOutBalance(const std::vector<BalanceRequest>& requests, BalanceReader reader,
                                  BalanceCompletion completion, bool skipHttpErrors,
                                  const AsioHeaderList& headers = {});

    // UnspentTransactions of an account chain from the client's own history
    // (through the Transactions slot). sourceKind: the setting whose provider
    // name the incoming-records rule writes as source text.
    uint16_t UnspentFromHistory(walletTypeE walletType, const std::vector<std::string>& addresses,
                                std::vector<unspentOutputS>* outputs, char* sourceText, UnspentRule rule,
                                uint32_t sourceKind);
};
