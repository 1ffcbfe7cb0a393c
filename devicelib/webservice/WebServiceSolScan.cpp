/*
 * Talks to a Solana node over JSON-RPC: builds request bodies as text, posts them to the
 * configured URL, and reads the replies into the caller's records. An operation looks up the URL,
 * builds its body, obtains the reply through Fetch and passes it to a static reader, which needs
 * no network itself. Balance and CurrencyInfo instead hand their results to a completion. The
 * readers walk the parsed JSON through Member, which lets a missing level fall through as null,
 * and a reply of the wrong shape becomes EC_WRONG_CHECKSUM or false. The caller's buffers and
 * records serve as the only shared state, except for the counted state behind CurrencyInfo.
 */
#include "devicelib/webservice/WebServiceSolScan.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/ReplyJson.h"
#include "shared/tools/JsonText.h"
#include "shared/tools/TSTools.h"

// The balance, broadcast, status, account, token, fee, block-hash and probe
// calls; the history and its cache are in WebServiceSolScanHistory.cpp.

namespace {

// What the completions of one currency-information request share.
struct CurrencyInfoState {
    std::mutex mutex;  // the completion queue is serial, but a refused request counts on the caller's thread
    std::unordered_map<walletTypeE, currencyExtraInfoS> info;
    // Requests not yet accounted for. It has to hold the full number before the first request
    // starts, or an early reply could bring it to zero while others are still to be sent.
    std::atomic<size_t> pending{0};
    WebServiceSolScan::CurrencyInfoCompletion completion;

    // Counts one request as finished, whether it brought a block hash, failed or was never sent.
    // With three types, the calls see 3, 2 and 1 as the previous value, and just the one that sees
    // 1 goes on to call the completion.
    void Done()
    {
        // Exactly one decrement reaches zero, so the caller hears once.
        if (pending.fetch_sub(1) != 1 || !completion)
            return;
        std::unordered_map<walletTypeE, currencyExtraInfoS> answer;
        {
            // The map is copied under the lock and the completion runs after its release, so a
            // slow completion, or one that starts another request, does not hold the mutex.
            std::lock_guard lock(mutex);
            answer = info;
        }
        completion(EC_NO_ERROR, answer);
    }
};

// text, cut to length - 1 bytes, and a zero byte; length is at least 1.
void CopyCut(const char* text, size_t size, uint8_t* buffer, uint64_t length)
{
    // A length of 0 would wrap length - 1 to the largest 64-bit value and lift the limit, so
    // callers must rule it out first. With 88 bytes of text and a length of 64, n is 63 and the
    // zero byte lands at index 63.
    const size_t n = static_cast<size_t>(std::min<uint64_t>(size, length - 1));
    // An empty vector may give a null data pointer, which memcpy must not receive even for zero
    // bytes.
    if (n != 0)
        std::memcpy(buffer, text, n);
    buffer[n] = 0;
}

std::string Quote(const std::string& text)
{
    return JsonQuote(text);
}

bool IsText(const rapidjson::Value* value, const char* text)
{
    return value && value->IsString() && std::strcmp(value->GetString(), text) == 0
           && std::strlen(text) == value->GetStringLength();
}

} // namespace

WebServiceSolScan::WebServiceSolScan(WebServiceOwner* owner, const EndpointSettingsMap& explorerSettings,
                                     const EndpointSettingsMap& rpcSettings)
    : WebServiceExplorer(kServiceId, kDisplayName, owner, explorerSettings, rpcSettings)
{
}

WebServiceSolScan::~WebServiceSolScan() = default;

// Looks up a member without asserting on other JSON types, so lookups can be chained through
// replies of unknown shape. A null pointer means the member is absent, while a member holding JSON
// null gives a valid pointer whose IsNull() is true; several readers depend on that difference.
// The pointer refers into the parsed document and must not outlive it.
const rapidjson::Value* WebServiceSolScan::Member(const rapidjson::Value& value, const char* name)
{
    if (!value.IsObject())
        return nullptr;
    const auto it = value.FindMember(name);
    return it != value.MemberEnd() ? &it->value : nullptr;
}

// ---------------------------------------------------------------------------
// Request bodies: the node's documented request shapes, outside text only
// ever as a JSON string literal (RFC 8259, section 7).
// ---------------------------------------------------------------------------

std::string WebServiceSolScan::BalanceBody(const char* method, const std::string& address)
{
    // The method name goes in unquoted, so it must be a fixed literal such as the two that Balance
    // chooses from; just the address is outside text.
    return std::string(R"({"jsonrpc":"2.0", "id":1, "method":")") + method + R"(", "params":[)" + Quote(address)
           + "]}";
}

// The address doubles as the request id. JSON-RPC servers return the id with the answer and may
// answer a batch in another order, so the id tells which address an answer belongs to.
std::string WebServiceSolScan::SignaturesCall(const std::string& address)
{
    const std::string quoted = Quote(address);
    return R"({"jsonrpc":"2.0", "id":)" + quoted + R"(, "method":"getSignaturesForAddress", "params":[)" + quoted
           + ", { \"limit\": " + std::to_string(kSignatureLimit) + " }]}";
}

// The signature serves as the id for the same reason as in SignaturesCall: answers inside a batch
// can be matched without relying on their order.
std::string WebServiceSolScan::TransactionCall(const std::string& signature)
{
    const std::string quoted = Quote(signature);
    return R"({"jsonrpc":"2.0", "id":)" + quoted + R"(, "method":"getTransaction", "params":[)" + quoted
           + R"(, { "encoding": "json", "commitment":"confirmed" }]})";
}

std::string WebServiceSolScan::Batch(const std::vector<std::string>& calls)
{
    return "[" + TSTools::JoinWithSeparator(calls, ",", false) + "]";
}

std::string WebServiceSolScan::SendBody(const std::vector<uint8_t>& transaction)
{
    // Base64 uses letters, digits, '+', '/' and '=', none of which needs escaping in a JSON
    // string, so the encoded bytes can stand directly between the quotes.
    return R"({"jsonrpc":"2.0", "id":1, "method":"sendTransaction", "params":[")" + TSTools::Base64Encode(transaction)
           + R"(",{"encoding": "base64", "preflightCommitment": "confirmed"}]})";
}

// Leaves out empty signatures by the same test that TransactionStatus uses to build its positions.
// The two filters must stay identical, or answers would be credited to the wrong hashes. The
// history option makes the node search beyond its cache of recent signatures.
std::string WebServiceSolScan::StatusBody(const std::vector<std::string>& signatures)
{
    std::vector<std::string> quoted;
    for (const std::string& signature : signatures) {
        if (!signature.empty())
            quoted.push_back(Quote(signature));
    }
    return R"({"jsonrpc":"2.0", "id":1, "method":"getSignatureStatuses", "params":[[)"
           + TSTools::JoinWithSeparator(quoted, ",", false) + R"(], {"searchTransactionHistory":true}] })";
}

std::string WebServiceSolScan::AccountInfoBody(const std::string& address)
{
    return R"({"jsonrpc":"2.0", "id":1, "method":"getAccountInfo", "params":[)" + Quote(address)
           + R"(, {"encoding":"base64"}]})";
}

// Asks for the accounts of one owner under the token program named by kTokenProgram; "jsonParsed"
// is what gives ReadTokenAccounts named fields instead of encoded bytes.
std::string WebServiceSolScan::TokenAccountsBody(const std::string& address)
{
    return R"({"jsonrpc":"2.0", "id":1, "method":"getTokenAccountsByOwner", "params":[)" + Quote(address)
           + R"(, {"programId":")" + kTokenProgram + R"("}, {"encoding":"jsonParsed"}]})";
}

std::string WebServiceSolScan::FeeBody(const std::vector<uint8_t>& message)
{
    return R"({"jsonrpc":"2.0", "id":1, "method":"getFeeForMessage", "params":[")" + TSTools::Base64Encode(message)
           + R"(", {"commitment":"processed"}]})";
}

const std::string& WebServiceSolScan::LatestBlockhashBody()
{
    // Built once on first use, which C++ makes thread-safe; the returned reference stays valid for
    // later calls.
    static const std::string body =
        R"({"jsonrpc":"2.0", "id":1, "method":"getLatestBlockhash", "params":[{"commitment":"confirmed"}]})";
    return body;
}

const std::string& WebServiceSolScan::VersionBody()
{
    static const std::string body = R"({"jsonrpc":"2.0", "id":1, "method":"getVersion", "params":null})";
    return body;
}

// ---------------------------------------------------------------------------
// Operations
// ---------------------------------------------------------------------------

uint16_t WebServiceSolScan::Balance(walletTypeE walletType, const std::vector<std::string>& addresses,
                                    const std::string& contract, BalanceCompletion completion)
{
    const std::string url = Setting(kUrl, walletType);
    if (url.empty())
        return EC_BAD_CURRENCY;
    // A token balance is asked of the address itself, so with a contract the addresses must be
    // token accounts, not their owners. The contract text only selects the method and is not sent.
    const char* method = contract.empty() ? "getBalance" : "getTokenAccountBalance";
    std::vector<BalanceRequest> requests;
    requests.reserve(addresses.size());
    for (const std::string& address : addresses)
        requests.push_back({address, url, BalanceBody(method, address)});
    return FanOutBalance(
        requests, [](const AsioReplyS& reply, std::string*, balanceReply* balance) { return ReadBalance(reply, balance); },
        std::move(completion), true);
}

uint16_t WebServiceSolScan::TransactionDetails(walletTypeE, const std::string&, transactionDataS*, char*)
{
    return EC_INS_NOT_SUPPORTED;
}

// The buffer works both ways: it brings the raw transaction and takes back the signature or the
// node's message. Its length is therefore also the limit for the answer: a 215-byte transaction
// leaves room for 214 characters and the zero byte.
uint16_t WebServiceSolScan::SendTransaction(walletTypeE walletType, uint8_t* buffer, uint64_t length, bool)
{
    if (!buffer || length == 0)
        return EC_WRONG_PARAMETER_VALUE;
    // The transaction is copied into the body before ReadSendReply overwrites the same buffer.
    const std::string body = SendBody(std::vector<uint8_t>(buffer, buffer + length));
    const std::string url = Setting(kUrl, walletType);
    if (url.empty())
        return EC_BAD_CURRENCY;
    return ReadSendReply(Fetch(url, body), buffer, length);
}

uint16_t WebServiceSolScan::TransactionStatus(walletTypeE walletType, const std::vector<std::string>& hashes,
                                              uint8_t* statuses, uint32_t count)
{
    if (count == 0 || !statuses || hashes.empty())
        return EC_WRONG_PARAMETER_VALUE;
    // Clearing comes before the URL lookup and the request, so after a failure in either the
    // caller finds unknown states rather than old bytes. count may differ from the number of
    // hashes; ReadStatuses drops positions beyond it.
    std::fill_n(statuses, count, uint8_t{0});
    // The node answers in the order of the signatures sent; empty ones are
    // not sent, so each answer goes back to its signature's own position.
    std::vector<size_t> positions;
    for (size_t i = 0; i < hashes.size(); ++i) {
        // For the hashes "a", "" and "b" the positions are 0 and 2, so the node's second answer is
        // written to statuses[2].
        if (!hashes[i].empty())
            positions.push_back(i);
    }
    const std::string url = Setting(kUrl, walletType);
    if (url.empty())
        return EC_BAD_CURRENCY;
    if (positions.empty())
        return EC_NO_ERROR;  // nothing to ask: every state stays unknown
    rapidjson::Document document;
    const uint16_t status = ReadReply(Fetch(url, StatusBody(hashes)), document);
    if (status != EC_NO_ERROR)
        return status;
    return ReadStatuses(document, positions, statuses, count);
}

uint16_t WebServiceSolScan::AddressExists(walletTypeE walletType, const std::string& address, bool* exists)
{
    const std::string url = Setting(kUrl, walletType);
    if (url.empty())
        return EC_BAD_CURRENCY;
    if (!exists || address.empty())
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document document;
    const uint16_t status = ReadReply(Fetch(url, AccountInfoBody(address)), document);
    if (status != EC_NO_ERROR)
        return status;
    return ReadAccountInfo(document, exists);
}

uint16_t WebServiceSolScan::TokenSearch(const std::string& typeName, const tokenSearchRequestS* request,
                                        std::vector<tokenInfoS>* tokens)
{
    walletTypeE walletType{};
    std::string nameAddress;
    std::string chainId;
    if (!TSTools::WalletTypeAddressFromExpandedName(typeName, &walletType, &nameAddress, &chainId))
        return EC_BAD_CURRENCY;
    const std::string url = Setting(kUrl, walletType);
    if (url.empty())
        return EC_BAD_CURRENCY;
    if (!request || !tokens)
        return EC_WRONG_PARAMETER_VALUE;
    // No address to search is a success that adds nothing, not a parameter error.
    if (!request->address || request->address[0] == '\0')
        return EC_NO_ERROR;

    // The token standard is a bit field inside the wallet type; masking and shifting turn it into
    // the plain number to compare.
    const bool nft = ((static_cast<uint32_t>(walletType) & WalletTypeMask::Standard) >> WalletTypeMask::StandardShift)
                     == kSplNftStandard;
    // Shared by the whole loop, so a mint held by two of the owners is listed once. Tokens found
    // for earlier owners stay in the caller's vector when a later owner ends the search with an
    // error.
    std::set<std::string> seen;
    for (const std::string& owner : TSTools::SplitWithSeparator(request->address, ',', false)) {
        // An empty part ("a,,b") names no owner; asking the node about it
        // would only fetch an error that ends the whole search.
        if (owner.empty())
            continue;
        const AsioReplyS reply = Fetch(url, TokenAccountsBody(owner));
        if (reply.networkError)
            return TransportFailureStatus(reply);
        // A 404 concerns this owner alone, so the search moves on; it has to be tested before
        // ReadReply, whose failure would end the search.
        if (reply.statusCode == 404)
            continue;
        rapidjson::Document document;
        uint16_t status = ReadReply(reply, document);
        if (status == EC_NO_ERROR)
            status = ReadTokenAccounts(document, nft, &seen, tokens);
        if (status != EC_NO_ERROR)
            return status;
    }
    return EC_NO_ERROR;
}

// The bytes are sent to "getFeeForMessage", so they must be the serialized message, without the
// signatures that precede it in a full transaction.
uint16_t WebServiceSolScan::FeeForTransaction(walletTypeE walletType, const std::vector<uint8_t>& transaction,
                                              uint256_t* fee)
{
    const std::string url = Setting(kUrl, walletType);
    if (url.empty())
        return EC_BAD_CURRENCY;
    if (!fee)
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document document;
    const uint16_t status = ReadReply(Fetch(url, FeeBody(transaction)), document);
    if (status != EC_NO_ERROR)
        return status;
    return ReadFee(document, fee);
}

// Sends one request per listed type and returns without waiting for the replies. EC_NO_ERROR means
// only that the work was taken on: a network that failed is simply absent from the map given to
// the completion. If no request can be started, the completion runs on the caller's thread before
// this returns.
uint16_t WebServiceSolScan::CurrencyInfo(const std::vector<walletTypeE>& walletTypes,
                                         CurrencyInfoCompletion completion)
{
    if (walletTypes.empty())
        return EC_WRONG_DATA;
    // Each reply handler holds a share of the state, which keeps it alive after this function has
    // returned and until the last handler is gone.
    auto state = std::make_shared<CurrencyInfoState>();
    state->completion = std::move(completion);
    state->pending = walletTypes.size();
    for (const walletTypeE walletType : walletTypes) {
        // Keyed by the network: two tokens of one network fill one entry.
        const walletTypeE parent = TSTools::ParentType(walletType);
        const std::string url = Setting(kUrl, parent);
        if (url.empty()) {
            // A type without a URL still counts as finished, since pending already includes it.
            state->Done();
            continue;
        }
        AsioCompletion onReply = [state, parent](const AsioReplyS* reply) {
            currencyExtraInfoS info{};
            if (reply && ReadBlockhash(*reply, &info)) {
                // The lock must end with this block: Done takes the same non-recursive mutex when
                // the last request finishes, and calling it with the lock held would deadlock.
                std::lock_guard lock(state->mutex);
                state->info[parent] = info;
            }
            state->Done();
            return true;
        };
        // A request that was not accepted is counted here in place of its handler; otherwise
        // pending would never reach zero and the caller would wait for ever.
        if (!HttpAsioClient::OpenUrl(url, LatestBlockhashBody(), std::move(onReply), kContentType, kTimeoutSeconds,
                                     kRetryCount, {}, false))
            state->Done();
    }
    return EC_NO_ERROR;
}

// Probes the server configured for WT_solana by asking for its version; the chain id argument is
// left untouched.
uint16_t WebServiceSolScan::CheckProvider(uint64_t*)
{
    const std::string url = Setting(kUrl, WT_solana);
    if (url.empty())
        return EC_BAD_CURRENCY;
    rapidjson::Document document;
    const uint16_t status = ReadReply(Fetch(url, VersionBody()), document);
    if (status != EC_NO_ERROR)
        return status;
    return ReadVersion(document);
}

// ---------------------------------------------------------------------------
// Readers
// ---------------------------------------------------------------------------

bool WebServiceSolScan::ReadBalance(const AsioReplyS& reply, balanceReply* balance)
{
    if (!balance || reply.networkError || reply.statusCode >= 300)
        return false;
    rapidjson::Document document;
    if (ReadReply(reply, document) != EC_NO_ERROR)
        return false;
    const rapidjson::Value* result = Member(document, "result");
    const rapidjson::Value* value = result && result->IsObject() ? Member(*result, "value") : nullptr;
    if (!value)
        return false;
    // Lamports as a JSON integer, or a token's smallest units as decimal
    // text, both 64-bit on the chain; anything else (a negative number, a
    // fraction, text that is no whole number) is no balance, not 0 or its
    // leading digits.
    uint64_t amount = 0;
    // The plain number 5000 is taken as it is, and {"amount":"1500000","decimals":6} gives
    // 1500000, with no scaling by the decimals. The numbers -5 and 1.5 are not IsUint64 and end in
    // false.
    if (value->IsUint64()) {
        amount = value->GetUint64();
    } else if (value->IsObject()) {
        if (!replyjson::ReadAmount64(Member(*value, "amount"), &amount))
            return false;
    } else if (!value->IsNull()) {
        // A "value" that is present but JSON null passes this test and is reported as a balance of
        // 0, unlike a missing "value", which has failed above.
        return false;
    }
    *balance = balanceReply{};
    balance->basic.balance = amount;
    return true;
}

// Writes one state per answered signature: 0 stays for unknown, 1 is finalized, 2 is known but not
// yet finalized, 3 is failed. The caller must have cleared the array, because skipped elements are
// not written.
uint16_t WebServiceSolScan::ReadStatuses(const rapidjson::Value& reply, const std::vector<size_t>& positions,
                                         uint8_t* statuses, uint32_t count)
{
    const rapidjson::Value* result = Member(reply, "result");
    const rapidjson::Value* context = result ? Member(*result, "context") : nullptr;
    const rapidjson::Value* value = result ? Member(*result, "value") : nullptr;
    if (!reply.IsObject() || Member(reply, "error") || !context || !IsU64(Member(*context, "slot")) || !value
        || !value->IsArray() || !statuses)
        return EC_WRONG_CHECKSUM;
    // The shorter of the two lists sets the limit, so surplus answers are ignored and signatures
    // without an answer keep their state.
    const size_t n = std::min<size_t>(value->Size(), positions.size());
    for (size_t j = 0; j < n; ++j) {
        const size_t position = positions[j];
        const rapidjson::Value& element = (*value)[static_cast<rapidjson::SizeType>(j)];
        const rapidjson::Value* confirmation = Member(element, "confirmationStatus");
        const rapidjson::Value* error = Member(element, "err");
        if (position >= count || !confirmation || !confirmation->IsString() || !error)
            continue;  // null: a signature the node does not know
        // The error is looked at before the confirmation, because a failed transaction can be
        // finalized too and must still be reported as 3.
        if (!error->IsNull())
            statuses[position] = 3;
        else
            statuses[position] = IsText(confirmation, "finalized") ? 1 : 2;
    }
    return EC_NO_ERROR;
}

// On success the buffer receives the signature. On a refusal it receives the reply body as it
// came, cut to fit, together with EC_WRONG_CHECKSUM. After a network error it is not written and
// still holds the transaction.
uint16_t WebServiceSolScan::ReadSendReply(const AsioReplyS& reply, uint8_t* buffer, uint64_t length)
{
    if (reply.networkError)
        return TransportFailureStatus(reply);
    if (!buffer || length == 0)
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document document;
    if (!reply.data.empty() && ReadReply(reply, document) == EC_NO_ERROR && document.IsObject()
        && !Member(document, "error")) {
        const rapidjson::Value* signature = Member(document, "result");
        if (signature && signature->IsString()) {
            CopyCut(signature->GetString(), signature->GetStringLength(), buffer, length);
            return EC_NO_ERROR;
        }
    }
    // The caller shows the node's own words.
    CopyCut(reinterpret_cast<const char*>(reply.data.data()), reply.data.size(), buffer, length);
    return EC_WRONG_CHECKSUM;
}

// The node answers a JSON null "value" for an account it does not have, so null means false here,
// while an absent "value" or an "error" member is a failure that leaves exists untouched.
uint16_t WebServiceSolScan::ReadAccountInfo(const rapidjson::Value& reply, bool* exists)
{
    const rapidjson::Value* result = Member(reply, "result");
    const rapidjson::Value* value = result ? Member(*result, "value") : nullptr;
    if (!exists || Member(reply, "error") || !value)
        return EC_WRONG_CHECKSUM;
    *exists = !value->IsNull();
    return EC_NO_ERROR;
}

uint16_t WebServiceSolScan::ReadTokenAccounts(const rapidjson::Value& reply, bool nft, std::set<std::string>* seen,
                                              std::vector<tokenInfoS>* tokens)
{
    const rapidjson::Value* result = Member(reply, "result");
    const rapidjson::Value* value = result ? Member(*result, "value") : nullptr;
    if (!value || !value->IsArray() || !seen || !tokens)
        return EC_WRONG_CHECKSUM;
    for (const rapidjson::Value& element : value->GetArray()) {
        // account.data.parsed.info, as "jsonParsed" writes an SPL token account.
        const rapidjson::Value* info = Member(element, "account");
        // One missing level turns info to null and the remaining steps keep it so; the element is
        // then skipped through the null mint.
        for (const char* name : {"data", "parsed", "info"})
            info = info ? Member(*info, name) : nullptr;
        const rapidjson::Value* mint = info ? Member(*info, "mint") : nullptr;
        if (!mint || !mint->IsString())
            continue;
        const std::string mintText(mint->GetString(), mint->GetStringLength());
        if (seen->count(mintText) != 0)
            continue;

        tokenInfoS token;
        token.contractAddress = mintText;
        token.name = "UNKNOWN";
        token.shortName = "UNK";
        std::string amount;
        // info cannot be null here, as a mint was found in it.
        const rapidjson::Value* tokenAmount = Member(*info, "tokenAmount");
        const rapidjson::Value* decimals = tokenAmount ? Member(*tokenAmount, "decimals") : nullptr;
        const rapidjson::Value* amountText = tokenAmount ? Member(*tokenAmount, "amount") : nullptr;
        // Both fields must be readable to be used, and the upper limit keeps the cast to int32_t
        // in range. Otherwise amount stays empty, so the entry is kept with 8 decimals in a token
        // search and dropped in an NFT search.
        if (decimals && decimals->IsUint() && decimals->GetUint() <= INT32_MAX && amountText
            && amountText->IsString()) {
            amount.assign(amountText->GetString(), amountText->GetStringLength());
            if (amount == "0")
                continue;  // an emptied account holds no token
            token.decimals = static_cast<int32_t>(decimals->GetUint());
        } else {
            token.decimals = 8;
        }
        const rapidjson::Value* type = Member(*info, "type");
        token.type = type && type->IsInt() ? type->GetInt() : 0;
        if (nft) {
            // An NFT is a mint of no decimals of which the account holds the one unit.
            const rapidjson::Value* owner = Member(*info, "owner");
            // The amount is compared as text in smallest units, so with 0 decimals "1" is exactly
            // one whole unit. A search without nft does not apply this test and lists such mints
            // as well.
            if (token.decimals != 0 || !owner || !owner->IsString() || amount != "1")
                continue;
            // For an NFT the name field carries the address of the owner instead of "UNKNOWN".
            token.name.assign(owner->GetString(), owner->GetStringLength());
        }
        tokens->push_back(std::move(token));
        // A mint is remembered only once it has been listed. If its first account is empty ("0")
        // and a second one holds "5", the second is still found.
        seen->insert(mintText);
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceSolScan::ReadFee(const rapidjson::Value& reply, uint256_t* fee)
{
    const rapidjson::Value* result = Member(reply, "result");
    const rapidjson::Value* value = result ? Member(*result, "value") : nullptr;
    // The type has to be checked before GetUint64, which asserts on anything but an unsigned
    // integer; a null "value" therefore gives no fee rather than a fee of 0.
    if (!fee || !IsU64(value))
        return EC_WRONG_CHECKSUM;
    *fee = uint256_t(value->GetUint64());
    return EC_NO_ERROR;
}

bool WebServiceSolScan::ReadBlockhash(const AsioReplyS& reply, currencyExtraInfoS* info)
{
    // The HTTP status is not looked at: the body decides.
    rapidjson::Document document;
    if (!info || ReadReply(reply, document) != EC_NO_ERROR || Member(document, "error"))
        return false;
    const rapidjson::Value* result = Member(document, "result");
    const rapidjson::Value* value = result ? Member(*result, "value") : nullptr;
    const rapidjson::Value* hash = value ? Member(*value, "blockhash") : nullptr;
    // Limits the text before decoding, since the work of Base58 decoding grows faster than the
    // length of its input.
    if (!hash || !hash->IsString() || hash->GetStringLength() > kBase58TextMax)
        return false;
    std::vector<uint8_t> bytes;
    // The decoded size must match the field exactly, so the copy below can neither overrun
    // headBlockId nor leave part of it unset.
    if (!TSTools::DecodeBase58(std::string(hash->GetString(), hash->GetStringLength()), &bytes, B58_bitcoin)
        || bytes.size() != sizeof(info->headBlockId))
        return false;
    *info = currencyExtraInfoS{};
    std::memcpy(info->headBlockId, bytes.data(), bytes.size());
    return true;
}

uint16_t WebServiceSolScan::ReadVersion(const rapidjson::Value& reply)
{
    const rapidjson::Value* result = Member(reply, "result");
    const rapidjson::Value* core = result ? Member(*result, "solana-core") : nullptr;
    // A text under "solana-core" is what marks the server as a Solana node; its content is not
    // compared, so any release passes.
    return core && core->IsString() ? EC_NO_ERROR : EC_WRONG_CHECKSUM;
}
