/*
 * Asks a JSON-RPC node or an explorer API for balances, gas prices and chain ids, and hands the
 * decoded answers to the caller. An operation builds a JSON body or a query URL and sends it
 * through fetchUrlSync or fetchUrlAsync, where CheckReply sorts the answer and a refused query is
 * sent again; a reader such as FillBalances then takes the numbers out. The gas price requests go
 * straight to the HTTP client, without that repeat. Operations that send several requests gather
 * the results in one SharedResult, which the callbacks keep alive, and its count must include a
 * request before that request is sent.
 */
#include "devicelib/webservice/WebServiceEtherScan.h"

#include <atomic>
#include <chrono>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>

#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/ReplyJson.h"
#include "shared/tools/TSTools.h"

namespace {

// The fixed bodies of the fee and probe requests carry no outside text.
constexpr const char* kGasPriceBody = "{\"method\":\"eth_gasPrice\", \"params\":[] , \"id\":1, \"jsonrpc\":\"2.0\"}";
constexpr const char* kChainIdBody = "{\"method\":\"eth_chainId\", \"params\":[] , \"id\":1, \"jsonrpc\":\"2.0\"}";
// ERC-20 balanceOf(address), its argument a 32-byte word: 12 zero bytes
// before the address.
constexpr const char* kBalanceOfPrefix = "0x70a08231000000000000000000000000";

// Blocks the thread that calls it: the caller's own in fetchUrlSync, the one delivering replies in
// SendAsync.
void PauseBeforeRepeat()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(WebServiceEtherScan::kRefusalPauseMs));
}

// Saturates instead of wrapping: a wrapped fee would look small and plausible.
uint64_t Times(uint64_t value, uint64_t factor)
{
    // The division tests for overflow before anything is multiplied, so the factor must not be
    // zero. With factor 4 the largest value still multiplied is 4611686018427387903; one more
    // gives the maximum.
    return value > std::numeric_limits<uint64_t>::max() / factor ? std::numeric_limits<uint64_t>::max()
                                                                  : value * factor;
}

// Both fields get the same number, since the replies read here carry a single figure per account.
void StoreAmount(const uint256_t& amount, balanceReply& reply)
{
    AmountToWords(amount, reply.wide.balance);
    AmountToWords(amount, reply.wide.available);
}

// What the completions of one asynchronous request with several replies
// share: the result, the count of replies still to come and the caller's
// completion, which the one that brings the count to zero calls.
template <typename Map, typename Completion>
struct SharedResult {
    // Guards map while replies merge into it. Done takes it too, and a std::mutex cannot be locked
    // twice by one thread, so a callback must release it before calling Done.
    std::mutex mutex;
    Map map;
    // Set before the first request goes out: a reply may arrive while the others are still being
    // sent, and a count that is too low would complete early.
    std::atomic<uint64_t> pending{0};
    Completion completion;

    void Done()
    {
        // fetch_sub gives the value before the subtraction, so exactly one caller sees 1. With
        // three replies the calls see 3, 2 and 1, and the last one completes, in whatever order
        // the replies arrive.
        if (pending.fetch_sub(1) == 1) {
            std::lock_guard lock(mutex);
            if (completion)
                completion(EC_NO_ERROR, map);
        }
    }
};

// The state of one asynchronous request across the repeats of refused
// answers.
struct AsyncFetch {
    std::string url;
    std::string body;
    std::string contentType;
    WebServiceEtherScan::DocumentCompletion completion;
    // Counts refused answers, not requests sent, so it is still 0 while the first request is under
    // way.
    int attempts = 0;
};

} // namespace

WebServiceEtherScan::WebServiceEtherScan(WebServiceOwner* owner, const EndpointSettingsMap& explorerSettings,
                                         const EndpointSettingsMap& rpcSettings, int32_t serviceId,
                                         std::string displayName)
    : WebServiceExplorer(serviceId, std::move(displayName), owner, explorerSettings, rpcSettings)
{
}

// ---------------------------------------------------------------------------
// Members, texts and wallet-type bits

const rapidjson::Value* WebServiceEtherScan::MemberOf(const rapidjson::Value& object, const char* name)
{
    // FindMember may be called on an object only; rapidjson asserts on any other type, and a reply
    // can hold any type here.
    if (!object.IsObject())
        return nullptr;
    // The pointer handed back leads into the caller's document and is good only while that
    // document lives unchanged.
    const auto it = object.FindMember(name);
    return it != object.MemberEnd() ? &it->value : nullptr;
}

const rapidjson::Value* WebServiceEtherScan::StringOf(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = MemberOf(object, name);
    return value && value->IsString() ? value : nullptr;
}

std::string WebServiceEtherScan::TextOf(const rapidjson::Value& text)
{
    // The explicit length keeps zero characters that a JSON string may contain; building from the
    // pointer alone would cut the text at the first one.
    return text.IsString() ? std::string(text.GetString(), text.GetStringLength()) : std::string();
}

uint256_t WebServiceEtherScan::NumberOf(const rapidjson::Value* text)
{
    return text && text->IsString() ? uint256_t(TextOf(*text)) : uint256_t();
}

// Takes the lower half twice, from 256 to 128 to 64 bits. Higher bits are dropped without notice,
// so 2^64 + 5 gives 5; a value that may be larger has to be checked beforehand.
uint64_t WebServiceEtherScan::Low64(const uint256_t& value)
{
    return static_cast<uint64_t>(value.lower().lower());
}

// Takes off a single lower-case prefix: "0xab" gives "ab", "0x" gives an empty text, and "0Xab"
// stays as it is.
std::string WebServiceEtherScan::Without0x(const std::string& text)
{
    return text.size() >= 2 && text[0] == '0' && text[1] == 'x' ? text.substr(2) : text;
}

bool WebServiceEtherScan::IsToken(walletTypeE walletType)
{
    // The custom token bit 0x20000000 lies outside the mask 0x1E000000, so that bit alone does not
    // make a type a token.
    return (static_cast<uint32_t>(walletType) & kTokenStandardMask) != 0;
}

bool WebServiceEtherScan::IsErc721(walletTypeE walletType)
{
    return (static_cast<uint32_t>(walletType) & kTokenStandardMask) == kErc721Standard;
}

bool WebServiceEtherScan::IsErc20(walletTypeE walletType)
{
    // The whole field is compared, not one bit: the ERC-721 value 0x0A000000 also contains the
    // ERC-20 bit 0x02000000, so a plain bit test would take ERC-721 types for ERC-20.
    return (static_cast<uint32_t>(walletType) & kTokenStandardMask) == kErc20Standard;
}

bool WebServiceEtherScan::IsCustomToken(walletTypeE walletType)
{
    return (static_cast<uint32_t>(walletType) & kCustomTokenBit) != 0;
}

std::string WebServiceEtherScan::Hex0x(const std::string& text)
{
    // An odd-length text thus ends up as the bare "0x".
    return "0x" + TSTools::no0x(text);
}

// An empty result steers the callers: Balance turns to the explorer, MinMaxFees skips the type and
// CheckProvider gives up.
std::string WebServiceEtherScan::RpcUrl(walletTypeE walletType) const
{
    return Setting(kUrl, walletType);
}

std::string WebServiceEtherScan::ExplorerBase(walletTypeE walletType) const
{
    return Setting(kExplorer | kUrl, walletType);
}

// The parameters are appended as they come, so the caller must begin them with "&" and
// percent-encode the values in them.
std::string WebServiceEtherScan::ExplorerUrl(walletTypeE walletType, const std::string& parameters) const
{
    const std::string base = ExplorerBase(walletType);
    // Without this test a missing base URL would yield a text starting with "?chainid=", which no
    // longer looks empty to a caller.
    if (base.empty())
        return {};
    return base + "?chainid=" + PercentEncode(Setting(kExplorer | kChainId, walletType)) +
           "&apikey=" + PercentEncode(Setting(kExplorer | kApiKey, walletType)) + parameters;
}

// ---------------------------------------------------------------------------
// JSON-RPC bodies

std::function<void(WebServiceEtherScan::JsonWriter&)> WebServiceEtherScan::TextParams(std::vector<std::string> texts)
{
    // The closure owns the texts because it runs later, when the body is written, and the
    // arguments of this call are gone by then.
    return [texts = std::move(texts)](JsonWriter& writer) {
        writer.StartArray();
        for (const std::string& text : texts)
            writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
        writer.EndArray();
    };
}

std::function<void(WebServiceEtherScan::JsonWriter&)> WebServiceEtherScan::CallParams(std::string to,
                                                                                      std::string data)
{
    // Owns both texts for the same reason as in TextParams.
    return [to = std::move(to), data = std::move(data)](JsonWriter& writer) {
        writer.StartArray();
        writer.StartObject();
        writer.Key("to");
        writer.String(to.data(), static_cast<rapidjson::SizeType>(to.size()));
        writer.Key("data");
        writer.String(data.data(), static_cast<rapidjson::SizeType>(data.size()));
        writer.EndObject();
        // The block the call is evaluated at: the newest one the node has.
        writer.String("latest");
        writer.EndArray();
    };
}

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// Writes one call into a writer that is already open, so RpcBody and RpcBatch share it. The params
// function must write exactly one complete JSON value; none or two would break the alternation of
// keys and values.
void WriteCall(Writer& writer, const std::string& method, const std::function<void(Writer&)>& params,
               const std::variant<int64_t, std::string>& id)
{
    writer.StartObject();
    writer.Key("method");
    writer.String(method.data(), static_cast<rapidjson::SizeType>(method.size()));
    writer.Key("params");
    // An empty function stands for a call without parameters; "params" is still written, as an
    // empty array.
    if (params) {
        params(writer);
    } else {
        writer.StartArray();
        writer.EndArray();
    }
    writer.Key("id");
    // A text id is written as a JSON string. The balance batch uses the address as id, and
    // RebuildRpcBalances accepts only string ids in the answer.
    if (const auto* text = std::get_if<std::string>(&id))
        writer.String(text->data(), static_cast<rapidjson::SizeType>(text->size()));
    else
        writer.Int64(std::get<int64_t>(id));
    writer.Key("jsonrpc");
    writer.String("2.0");
    writer.EndObject();
}

} // namespace

std::string WebServiceEtherScan::RpcBody(const RpcCall& call)
{
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    WriteCall(writer, call.method, call.params, call.id);
    return std::string(buffer.GetString(), buffer.GetSize());
}

// A server may answer the calls of a batch in any order, so replies have to be matched by id and
// not by position.
std::string WebServiceEtherScan::RpcBatch(const std::vector<RpcCall>& calls)
{
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartArray();
    for (const RpcCall& call : calls)
        WriteCall(writer, call.method, call.params, call.id);
    writer.EndArray();
    return std::string(buffer.GetString(), buffer.GetSize());
}

// ---------------------------------------------------------------------------
// Reply check and request functions

uint16_t WebServiceEtherScan::CheckReply(const AsioReplyS& reply, rapidjson::Document& document, bool* refused)
{
    // Set before the first return, so the caller's flag is defined on every path out.
    if (refused)
        *refused = false;
    const uint16_t read = ReadReply(reply, document);
    if (read != EC_NO_ERROR)
        return read;
    // Tested before "result" is looked for, because a batch has no such member at its root and
    // would otherwise be turned away below.
    if (document.IsArray())
        return EC_NO_ERROR;  // a JSON-RPC batch; its elements are read by the caller
    if (!document.IsObject() || !document.HasMember("result"))
        return EC_WRONG_CHECKSUM;
    const rapidjson::Value* status = StringOf(document, "status");
    const rapidjson::Value* message = StringOf(document, "message");
    // Both texts must match. An answer with status "0" and a different message passes as accepted,
    // and its "result" goes on to the reader.
    if (status && message && TextOf(*status) == "0" && TextOf(*message) == "NOTOK") {
        // A rejected key is told apart from the other refusals because asking again with the same
        // key cannot help: refused stays false and the request functions stop at once.
        const rapidjson::Value* result = StringOf(document, "result");
        if (result && TextOf(*result) == "Invalid API Key")
            return EC_COMMAND_NOT_ALLOWED;
        if (refused)
            *refused = true;
        return EC_PREVIOUS_COMMAND_NOT_COMPLETED;
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceEtherScan::fetchUrlSync(const std::string& url, const std::string& body,
                                           const std::string& contentType, rapidjson::Document& document,
                                           std::vector<uint8_t>* rawBody, size_t replyLimit, bool* hostNotFound)
{
    uint16_t status = EC_PREVIOUS_COMMAND_NOT_COMPLETED;
    // Only refusals go round again. Five refused requests mean four pauses of 500 ms, so 2 seconds
    // of waiting on top of the time the requests take.
    for (int attempt = 1; attempt <= kRefusedAttempts; ++attempt) {
        if (attempt > 1)
            PauseBeforeRepeat();
        const AsioReplyS reply =
            HttpAsioClient::OpenUrlSync(url, body, contentType, kTimeoutSeconds, kRetryCount, {}, false, replyLimit);
        if (rawBody)
            *rawBody = reply.data;
        if (hostNotFound)
            *hostNotFound = reply.networkError && reply.hostNotFound;
        // Drops the previous attempt's tree, so nothing of a refused answer can be taken for part
        // of the next one.
        document.SetNull();
        bool refused = false;
        status = CheckReply(reply, document, &refused);
        // Any other outcome, success or failure, ends the loop here.
        if (!refused)
            return status;
    }
    return status;
}

namespace {

// Sends one request whose callback may call this function again. Each callback holds the same
// AsyncFetch, so the texts, the attempt count and the caller's completion last until the final
// answer. True means the HTTP client took the request.
bool SendAsync(const std::shared_ptr<AsyncFetch>& fetch)
{
    AsioCompletion onReply = [fetch](const AsioReplyS* reply) {
        rapidjson::Document document;
        bool refused = false;
        // Without a reply the document stays null, and readers such as FillBalances find no object
        // in it.
        uint16_t status = reply ? WebServiceEtherScan::CheckReply(*reply, document, &refused)
                                : uint16_t{EC_SECURED_TRANSMISSION_NOT_SUPPORTED};
        if (refused) {
            // The explorer's rate limit: the completion thread waits, so
            // nothing else is delivered meanwhile.
            PauseBeforeRepeat();
            // Refusals one to four raise the count to at most 4 and send again. The fifth makes it
            // 5, so control falls through and the caller gets the status CheckReply gave.
            if (++fetch->attempts < WebServiceEtherScan::kRefusedAttempts) {
                if (SendAsync(fetch))
                    return true;  // the repeat's completion answers the caller
                status = EC_CONDITIONS_NOT_SATISFIED;
                // The document still holds the refusal text, which must not reach the caller
                // beside the new status.
                document.SetNull();
            }
        }
        // The document is local to this callback, so the completion has to copy whatever it wants
        // to keep.
        if (fetch->completion)
            fetch->completion(status, document);
        return true;
    };
    return HttpAsioClient::OpenUrl(fetch->url, fetch->body, std::move(onReply), fetch->contentType,
                                   WebServiceEtherScan::kTimeoutSeconds, WebServiceEtherScan::kRetryCount, {},
                                   false) != nullptr;
}

} // namespace

bool WebServiceEtherScan::fetchUrlAsync(const std::string& url, const std::string& body,
                                        const std::string& contentType, DocumentCompletion completion)
{
    // The texts are copied onto the heap because the request and its repeats outlast this call.
    auto fetch = std::make_shared<AsyncFetch>();
    fetch->url = url;
    fetch->body = body;
    fetch->contentType = contentType;
    fetch->completion = std::move(completion);
    return SendAsync(fetch);
}

// ---------------------------------------------------------------------------
// Balances

bool WebServiceEtherScan::FillBalances(uint16_t status, const rapidjson::Document& document,
                                       const std::string& groupKey, BalanceMap& balances)
{
    // True means that no unreadable balance was met, not that one was stored: a failed request
    // also returns true and leaves the map as it was.
    if (status != EC_NO_ERROR || !document.IsObject())
        return true;
    const rapidjson::Value* result = MemberOf(document, "result");
    if (!result)
        return true;
    if (result->IsString()) {
        // A lone balance names no account, so without a key it cannot be assigned and is passed
        // over. The node path of Balance relies on this, as it gives no key.
        if (groupKey.empty())
            return true;
        uint256_t amount;
        // The limit ~uint256_t(0) is 2^256 - 1, the largest value the type can hold.
        if (replyjson::ReadAmount(result, ~uint256_t(0), &amount) != NumberTextE::ok)
            return false;
        balanceReply reply{};
        StoreAmount(amount, reply);
        balances[groupKey] = reply;
        return true;
    }
    if (!result->IsArray())
        return true;
    for (const rapidjson::Value& element : result->GetArray()) {
        const rapidjson::Value* account = StringOf(element, "account");
        const rapidjson::Value* balance = StringOf(element, "balance");
        // An element lacking either text is skipped, whereas an unreadable balance further down
        // fails the whole reply.
        if (!account || !balance)
            continue;
        uint256_t amount;
        // Elements read earlier are already in the map at this point, so a caller that gets false
        // must discard it. Balance clears its map on the node path and drops the group's local map
        // on the explorer path.
        if (replyjson::ReadAmount(balance, ~uint256_t(0), &amount) != NumberTextE::ok)
            return false;
        balanceReply reply{};
        StoreAmount(amount, reply);
        // An account listed twice keeps its later balance.
        balances[Without0x(TextOf(*account))] = reply;
    }
    return true;
}

// Brings a node's batch into the explorer's form, so FillBalances can read both. For example
// [{"id":"ab12","result":"0x5"}] becomes {"result":[{"account":"ab12","balance":"0x5"}]}.
bool WebServiceEtherScan::RebuildRpcBalances(const rapidjson::Value& batch, rapidjson::Document& rebuilt)
{
    if (!batch.IsArray())
        return false;
    // Built as values, not as text: ids and results come from outside.
    auto& allocator = rebuilt.GetAllocator();
    rapidjson::Value items(rapidjson::kArrayType);
    for (const rapidjson::Value& element : batch.GetArray()) {
        const rapidjson::Value* id = StringOf(element, "id");
        const rapidjson::Value* result = StringOf(element, "result");
        if (!id || !result)
            continue;
        rapidjson::Value item(rapidjson::kObjectType);
        // Copied with the allocator of the new document, since the batch belongs to another
        // document that may be gone sooner.
        item.AddMember("account", rapidjson::Value(*id, allocator), allocator);
        item.AddMember("balance", rapidjson::Value(*result, allocator), allocator);
        items.PushBack(item, allocator);
    }
    rebuilt.SetObject();
    // AddMember moves the array instead of copying it; items is null afterwards.
    rebuilt.AddMember("result", items, allocator);
    return true;
}

bool WebServiceEtherScan::balanceRpc(const std::string& rpcUrl, const std::vector<std::string>& addresses,
                                     const std::string& contract, DocumentCompletion completion)
{
    std::vector<RpcCall> calls;
    calls.reserve(addresses.size());
    for (const std::string& address : addresses) {
        // The contract alone decides the kind of query, not the wallet type. In both cases the id
        // is the address without the added "0x", and it comes back as the key of its balance.
        if (contract.empty())
            calls.push_back({"eth_getBalance", TextParams({Hex0x(address), "latest"}), address});
        else
            calls.push_back({"eth_call", CallParams(Hex0x(contract), kBalanceOfPrefix + TSTools::no0x(address)),
                             address});
    }
    return fetchUrlAsync(rpcUrl, RpcBatch(calls), kContentType,
                         [completion = std::move(completion)](uint16_t status, const rapidjson::Document& reply) {
                             if (status == EC_NO_ERROR && reply.IsArray()) {
                                 rapidjson::Document rebuilt;
                                 // The result can be ignored: the only failure is a root that is
                                 // no array, which the condition above has ruled out.
                                 RebuildRpcBalances(reply, rebuilt);
                                 if (completion)
                                     completion(status, rebuilt);
                             } else if (completion) {
                                 // Failures and single objects go on unchanged, so the caller's
                                 // completion sees the status of the check.
                                 completion(status, reply);
                             }
                         });
}

// The node, when configured, is asked with one batch; the explorer with one query per group, whose
// replies are merged. The completion answers the caller only if this returns EC_NO_ERROR: every
// other return value means that it will not run.
uint16_t WebServiceEtherScan::Balance(walletTypeE walletType, const std::vector<std::string>& addresses,
                                      const std::string& contract, BalanceCompletion completion)
{
    if (addresses.empty()) {
        // Nothing to ask; the caller still hears exactly once.
        if (completion)
            completion(EC_NO_ERROR, BalanceMap{});
        return EC_NO_ERROR;
    }

    const std::string rpcUrl = RpcUrl(walletType);
    if (!rpcUrl.empty()) {
        auto map = std::make_shared<BalanceMap>();
        const bool sent = balanceRpc(rpcUrl, addresses, contract,
                                     [map, completion](uint16_t status, const rapidjson::Document& document) {
                                         // The rebuilt reply keys every balance by its account.
                                         if (!FillBalances(status, document, std::string(), *map)) {
                                             // Balances read before the unreadable one are
                                             // removed, so the caller never gets a partial map
                                             // along with the error.
                                             map->clear();
                                             status = EC_WRONG_DATA;
                                         }
                                         if (completion)
                                             completion(status, *map);
                                     });
        return sent ? EC_NO_ERROR : EC_CONDITIONS_NOT_SATISFIED;
    }

    std::string action;
    std::vector<std::string> groups;
    // On the explorer path token types need the custom bit and a contract. These checks come
    // before anything is sent.
    if (IsToken(walletType)) {
        if (!IsCustomToken(walletType))
            return EC_BAD_CURRENCY;
        if (contract.empty())
            return EC_WRONG_PARAMETER_VALUE;
        // A token query names a single address, so each address becomes a group of its own.
        action = "action=tokenbalance&contractaddress=0x" + PercentEncode(contract);
        for (const std::string& address : addresses)
            groups.push_back(PercentEncode(address));
    } else {
        action = "action=balancemulti";
        // Cuts the list into runs of 20: with 45 addresses, i takes the values 0, 20 and 40, and
        // the groups hold 20, 20 and 5.
        for (size_t i = 0; i < addresses.size(); i += kBalanceGroupSize) {
            std::string group;
            // The first address goes without "0x" because the URL below puts it after "&address=".
            // The addresses a and b form the group "a,0xb" and so the query value "0xa,0xb".
            for (size_t j = i; j < addresses.size() && j < i + kBalanceGroupSize; ++j)
                group += (j == i ? "" : ",0x") + PercentEncode(addresses[j]);
            groups.push_back(std::move(group));
        }
    }
    // Checked once here because ExplorerUrl returns an empty text without a base URL, and that
    // would be sent as a request.
    if (ExplorerBase(walletType).empty())
        return EC_BAD_CURRENCY;

    using Shared = SharedResult<BalanceMap, BalanceCompletion>;
    auto shared = std::make_shared<Shared>();
    shared->completion = std::move(completion);
    // Covers all groups before the first is sent, so early replies cannot bring the count to zero.
    shared->pending = groups.size();
    for (size_t g = 0; g < groups.size(); ++g) {
        // A token balance is keyed by its address as given.
        const std::string key = IsToken(walletType) ? addresses[g] : groups[g];
        const std::string url = ExplorerUrl(walletType, "&module=account&" + action + "&address=0x" + groups[g] +
                                                            "&tag=latest");
        const bool sent =
            fetchUrlAsync(url, {}, {}, [shared, key](uint16_t status, const rapidjson::Document& document) {
                // A group whose reply holds a balance that is no number is a
                // failed group: none of its addresses is trusted, and the
                // other groups' balances stand.
                BalanceMap group;
                // Read into a local map without the lock; the shared map is locked only for the
                // merge.
                if (FillBalances(status, document, key, group)) {
                    std::lock_guard lock(shared->mutex);
                    for (auto& [account, balance] : group)
                        shared->map[account] = balance;
                }
                // Runs for failed groups as well, or the count would never reach zero. It stands
                // outside the block above so that the lock is released first.
                shared->Done();
            });
        // The groups not sent never answer, so the caller's completion never
        // runs, as the refused call promises.
        if (!sent)
            return EC_CONDITIONS_NOT_SATISFIED;
    }
    return EC_NO_ERROR;
}

// ---------------------------------------------------------------------------
// Fees, probe, unspent outputs

bool WebServiceEtherScan::ReadGasPrice(const AsioReplyS& reply, minMaxFeesS* fees)
{
    rapidjson::Document document;
    uint64_t price = 0;
    if (ReadReply(reply, document) != EC_NO_ERROR || ReadResultNumber(document, &price) != EC_NO_ERROR)
        return false;
    // For a price of 20 this gives 20, 40 and 80. For 5 * 10^18 the double still fits in 64 bits,
    // but four times the price does not and becomes the maximum.
    if (fees)
        *fees = {price, Times(price, 2), Times(price, 4)};
    return true;
}

uint16_t WebServiceEtherScan::MinMaxFees(const std::vector<walletTypeE>& walletTypes,
                                         MinMaxFeesCompletion completion)
{
    // Unlike an empty address list in Balance, an empty type list is an error, and the completion
    // is not called.
    if (walletTypes.empty())
        return EC_WRONG_DATA;

    using FeeMap = std::unordered_map<walletTypeE, minMaxFeesS>;
    using Shared = SharedResult<FeeMap, MinMaxFeesCompletion>;
    auto shared = std::make_shared<Shared>();
    shared->completion = std::move(completion);
    // One guard count held by this call: a type without an RPC URL sends
    // nothing, so the count is of the requests actually sent, and the guard
    // released after the last one lets the caller hear exactly once even
    // when nothing was sent.
    shared->pending = 1;
    for (const walletTypeE walletType : walletTypes) {
        // Requests and results go by the parent type, so the caller finds a token's fees under its
        // chain. Two types of one chain send two requests and share one entry.
        const walletTypeE chainType = TSTools::ParentType(walletType);
        const std::string rpcUrl = RpcUrl(chainType);
        if (rpcUrl.empty())
            continue;
        // Counted before sending, because the reply may be handled before OpenUrl returns.
        ++shared->pending;
        AsioCompletion onReply = [shared, chainType](const AsioReplyS* reply) {
            minMaxFeesS fees{};
            // A missing or unreadable reply only leaves its chain out of the map; the request
            // still counts as answered below.
            if (reply && ReadGasPrice(*reply, &fees)) {
                std::lock_guard lock(shared->mutex);
                shared->map[chainType] = fees;
            }
            shared->Done();
            return true;
        };
        if (!HttpAsioClient::OpenUrl(rpcUrl, kGasPriceBody, std::move(onReply), kContentType, kTimeoutSeconds,
                                     kRetryCount, {}, false))
            return EC_CONDITIONS_NOT_SATISFIED;  // the guard stays: the completion never runs
    }
    // Releases the guard. With one request sent the count goes from 2 to 1 to 0, whether the reply
    // or this line comes first. If all replies are already in, the completion runs here, on the
    // caller's thread, before this function returns.
    shared->Done();
    return EC_NO_ERROR;
}

// Blocks through two steps: the node must report the expected chain id, and only then is the
// explorer asked, which tests the API key for that chain.
uint16_t WebServiceEtherScan::CheckProvider(uint64_t* chainId)
{
    const std::string rpcUrl = RpcUrl(WT_ethereum);
    if (!chainId || rpcUrl.empty())
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document document;
    uint64_t nodeChainId = 0;
    // A host that cannot be found is no URL typed wrong: the user is sent to
    // the name and the network, not to the URL's form.
    bool hostNotFound = false;
    if (fetchUrlSync(rpcUrl, kChainIdBody, kContentType, document, nullptr, HttpAsioClientBase::kMaxReplyBytes,
                     &hostNotFound) != EC_NO_ERROR || !document.IsObject() ||
        ReadResultNumber(document, &nodeChainId) != EC_NO_ERROR)
        return hostNotFound ? EC_REFERENCED_DATA_NOT_FOUND : EC_WRONG_CHECKSUM;
    // The explorer is not asked on a mismatch. The caller's value now holds the node's id, so a
    // caller that needs the entered one must keep a copy.
    if (nodeChainId != *chainId) {
        *chainId = nodeChainId;
        return EC_CANDIDATE_S2_INVALID;
    }

    const std::string base = ExplorerBase(WT_ethereum);
    if (base.empty())
        return EC_SERVICE_NOT_AVAILABLE;
    // Built by hand because ExplorerUrl would take the chain id from the settings, while the id
    // under test is the one passed in.
    const std::string url = base +
                            "?module=account&action=balancemulti&address=0x0000000000000000000000000000000000000000"
                            "&tag=latest&chainid=" +
                            std::to_string(*chainId) + "&apikey=" + PercentEncode(Setting(kExplorer | kApiKey, WT_ethereum));
    const uint16_t status = fetchUrlSync(url, {}, {}, document);
    // A rejected API key keeps its own status so the caller can tell it apart; every other
    // failure, including a query still refused after all repeats, is reported as an unavailable
    // service.
    return status == EC_NO_ERROR || status == EC_COMMAND_NOT_ALLOWED ? status : uint16_t{EC_SERVICE_NOT_AVAILABLE};
}

uint16_t WebServiceEtherScan::UnspentTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                                  std::vector<unspentOutputS>* outputs, bool, char* sourceText)
{
    // The flag for unconfirmed outputs is unnamed above and has no effect, since the rule passed
    // here does not depend on it.
    return UnspentFromHistory(walletType, addresses, outputs, sourceText, UnspentRule::EveryRecord,
                              kExplorer | kProviderName);
}
