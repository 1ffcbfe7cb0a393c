// The history of a list of addresses from the node service
// ("getTransactions"), merged for ERC-20 tokens of Ethereum with the
// Etherscan-style explorer's answer, and the reader of one transaction
// element that the details call shares.

#include "devicelib/webservice/WebServiceQuennic.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <utility>

#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/WebServiceQuennicDetail.h"
#include "shared/tools/TSTools.h"

using namespace quennic;

namespace {

// A batch is closed once its text reaches this many characters; the last
// address may pass it.
constexpr size_t kBatchCharacters = 1900;
// The explorer's share is waited for while no more than this many
// nanoseconds have passed since the history call started.
constexpr int64_t kExplorerWaitNanoseconds = 29'999'999'999;
constexpr auto kExplorerPollStep = std::chrono::milliseconds(10);
// Defaults of a record the reader fills: no nonce, no chain id.
constexpr int64_t kNoNonce = -1;  // all ones
constexpr int64_t kNoChainId = 0x7FFFFFFF;

// A number the service sends as text, read the way strtoull reads decimal
// text: white space and one "+" in front, then the leading digits; no digits
// give 0 and more than 64 bits give all ones. A "-" gives 0 instead of
// strtoull's negated value wrapped round to nearly 2^64. The text is read
// within its length; a zero byte ends the digits like any other character.
uint64_t TextNumber(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    if (i < text.size() && text[i] == '+')
        ++i;
    uint64_t value = 0;
    bool overflow = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const uint64_t digit = static_cast<uint64_t>(text[i] - '0');
        if (value > (UINT64_MAX - digit) / 10)
            overflow = true;
        else
            value = value * 10 + digit;
    }
    return overflow ? UINT64_MAX : value;
}

uint64_t TextNumber(const rapidjson::Value& text)
{
    return TextNumber(std::string_view(text.GetString(), text.GetStringLength()));
}

// An amount or fee of an element, read whole within max; a bad one sets
// refused, which fails the reply (a wrong amount in the history would be
// shown as one), and reads as 0 meanwhile.
uint256_t Amount(const rapidjson::Value& text, const uint256_t& max, bool& refused)
{
    uint256_t value;
    if (replyjson::ReadAmount(&text, max, &value) != NumberTextE::ok)
        refused = true;
    return value;
}

// The same for the chains whose amounts, and every fee, are 64-bit values.
uint64_t Amount64(const rapidjson::Value& text, bool& refused)
{
    uint64_t value = 0;
    if (!replyjson::ReadAmount64(&text, &value)) {
        refused = true;
        value = 0;
    }
    return value;
}

// A non-negative JSON integer; null otherwise.
const rapidjson::Value* NumberMember(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = Member(object, name);
    return value && value->IsUint64() ? value : nullptr;
}

const rapidjson::Value* ArrayMember(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = Member(object, name);
    return value && value->IsArray() ? value : nullptr;
}

const rapidjson::Value* ObjectMember(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = Member(object, name);
    return value && value->IsObject() ? value : nullptr;
}

transactionEntryS Entry(std::string address, uint256_t amount, std::string operation = {}, std::string memo = {})
{
    transactionEntryS entry;
    entry.address = std::move(address);
    entry.amount = amount;
    entry.operation = std::move(operation);
    entry.memo = std::move(memo);
    return entry;
}

// A fresh record as the reader starts it.
transactionDataS FreshRecord()
{
    transactionDataS record;
    record.nonce = kNoNonce;
    record.chainId = kNoChainId;
    record.status = 1;
    return record;
}

// The chain id of a legacy EVM signature's "v" (EIP-155: v = 2 * id + 35 or
// 36): (v - 35) / 2, truncated toward zero, signed, so "27" gives -4.
int64_t ChainIdOfV(uint64_t v)
{
    if (v >= 35)
        return static_cast<int64_t>((v - 35) / 2);
    return -static_cast<int64_t>((35 - v) / 2);
}

// ---------------------------------------------------------------------------
// EOS actions

// An EOS asset object: its "normalized" decimal text (low 64 bits) and its
// symbol text "type".
bool EosAsset(const rapidjson::Value& data, const char* name, uint64_t* amount, std::string* symbol, bool& refused)
{
    const rapidjson::Value* asset = ObjectMember(data, name);
    if (!asset)
        return false;
    const rapidjson::Value* normalized = StringMember(*asset, "normalized");
    const rapidjson::Value* type = StringMember(*asset, "type");
    if (!normalized || !type)
        return false;
    *amount = Amount64(*normalized, refused);
    *symbol = TextOf(*type);
    return true;
}

// The keys of a new account: the service's text, or the first text of a
// list of them.
bool EosFirstKey(const rapidjson::Value& data, const char* name, std::string* key)
{
    const rapidjson::Value* value = Member(data, name);
    if (!value)
        return false;
    if (value->IsString()) {
        *key = TextOf(*value);
        return true;
    }
    if (value->IsArray() && !value->Empty() && (*value)[0].IsString()) {
        *key = TextOf((*value)[0]);
        return true;
    }
    return false;
}

// The entries of one EOS action; false for an action this reader does not
// know or data that does not have its members.
bool ReadEosAction(const std::string& type, const rapidjson::Value& data, transactionDataS& record, bool& refused)
{
    const rapidjson::Value* from = StringMember(data, "from");
    const rapidjson::Value* to = StringMember(data, "to");

    if (type == "transfer" || type == "buyram") {
        const rapidjson::Value* memo = type == "transfer" ? StringMember(data, "memo") : nullptr;
        uint64_t amount = 0;
        std::string symbol;
        if (!from || !to || (type == "transfer" && !memo) || !EosAsset(data, "amount", &amount, &symbol, refused))
            return false;
        record.inputs.push_back(Entry(TextOf(*from), 0, type));
        record.outputs.push_back(Entry(TextOf(*to), amount, symbol, memo ? TextOf(*memo) : std::string()));
        return true;
    }
    if (type == "newaccount") {
        const rapidjson::Value* creator = StringMember(data, "creator");
        const rapidjson::Value* name = StringMember(data, "name");
        std::string owner;
        std::string active;
        if (!creator || !name || !EosFirstKey(data, "ownerKeys", &owner) || !EosFirstKey(data, "activeKeys", &active))
            return false;
        record.inputs.push_back(Entry(TextOf(*creator), 0, type));
        record.outputs.push_back(Entry(TextOf(*name), 0, std::move(owner), std::move(active)));
        return true;
    }
    if (type == "buyrambytes" || type == "sellram") {
        const rapidjson::Value* bytes = NumberMember(data, "bytes");
        if (!from || !bytes || (type == "buyrambytes" && !to))
            return false;
        if (type == "sellram") {
            // Selling RAM pays the seller; there is no receiving account.
            record.inputs.push_back(Entry(TextOf(*from), bytes->GetUint64(), type));
        } else {
            record.inputs.push_back(Entry(TextOf(*from), 0, type));
            record.outputs.push_back(Entry(TextOf(*to), bytes->GetUint64()));
        }
        return true;
    }
    if (type == "delegatebw" || type == "undelegatebw") {
        uint64_t net = 0;
        uint64_t cpu = 0;
        std::string netSymbol;
        std::string cpuSymbol;
        if (!from || !to || !EosAsset(data, "stakeNetwork", &net, &netSymbol, refused)
            || !EosAsset(data, "stakeCPU", &cpu, &cpuSymbol, refused))
            return false;
        int32_t transfer = 0;
        if (type == "delegatebw") {
            const rapidjson::Value* flag = Member(data, "transfer");
            if (!flag || !(flag->IsInt64() || flag->IsUint64()))
                return false;
            transfer = (flag->IsInt64() ? flag->GetInt64() != 0 : flag->GetUint64() != 0) ? 1 : 0;
        }
        record.inputs.push_back(Entry(TextOf(*from), 0, type));
        record.outputs.push_back(Entry(TextOf(*to), net, std::move(netSymbol)));
        record.outputs.back().reserved1 = transfer;
        record.outputs.push_back(Entry(TextOf(*to), cpu, std::move(cpuSymbol)));
        record.outputs.back().reserved1 = transfer;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// The explorer's share of an ERC-20 history

// Shared by the history call and its explorer thread, so that it lives
// until both are done with it.
struct EthScanState {
    std::vector<transactionDataS> transactions;
    std::string source;
    size_t leftOut = 0;  // read once status is set
    std::atomic<uint16_t> status{EC_PREVIOUS_COMMAND_NOT_COMPLETED};
    std::atomic<bool> abandoned{false};
};

// The explorer query of one history call: started before the first
// node-service request; joined when it answered in time, otherwise
// abandoned and left to finish on its own.
class ExplorerQuery {
public:
    ExplorerQuery() = default;
    ExplorerQuery(const ExplorerQuery&) = delete;
    ExplorerQuery& operator=(const ExplorerQuery&) = delete;
    ~ExplorerQuery() { Abandon(); }

    void Start(WebService* explorer, walletTypeE walletType, const std::vector<std::string>& addresses,
               const char* filter)
    {
        auto state = std::make_shared<EthScanState>();
        // The thread owns copies of everything it reads; the caller's
        // arguments may be gone before it ends.
        std::optional<std::string> filterCopy;
        if (filter)
            filterCopy.emplace(filter);
        try {
            thread_ = std::thread([state, explorer, walletType, addresses, filterCopy = std::move(filterCopy)] {
                const uint16_t status = explorer->Transactions(walletType, addresses, &state->transactions,
                                                               filterCopy ? filterCopy->c_str() : nullptr,
                                                               &state->source, &state->leftOut);
                if (!state->abandoned.load(std::memory_order_acquire))
                    state->status.store(status, std::memory_order_release);
            });
        } catch (const std::system_error&) {
            // No thread to be had: the node service's records stand alone.
            return;
        }
        state_ = std::move(state);
    }

    bool Started() const { return state_ != nullptr; }

    // Stops waiting: the thread runs on and its answer is never read.
    void Abandon()
    {
        if (!state_)
            return;
        state_->abandoned.store(true, std::memory_order_release);
        if (thread_.joinable())
            thread_.detach();
        state_.reset();
    }

    // Waits while the query runs and the bound since start is not passed;
    // then merges a successful answer into transactions.
    template <typename Clock>
    void Finish(const Clock& now, int64_t start, std::vector<transactionDataS>* transactions, std::string* sourceText,
                size_t* leftOut)
    {
        if (!state_)
            return;
        while (state_->status.load(std::memory_order_acquire) == EC_PREVIOUS_COMMAND_NOT_COMPLETED
               && now() - start <= kExplorerWaitNanoseconds)
            std::this_thread::sleep_for(kExplorerPollStep);
        if (state_->status.load(std::memory_order_acquire) == EC_PREVIOUS_COMMAND_NOT_COMPLETED) {
            Abandon();
            return;
        }
        thread_.join();
        const std::shared_ptr<EthScanState> state = std::move(state_);
        if (state->status.load(std::memory_order_relaxed) != EC_NO_ERROR)
            return;
        if (leftOut)
            *leftOut += state->leftOut;
        // Hashes compared without regard to ASCII case, as the two services
        // spell them differently.
        std::unordered_set<std::string> known;
        for (const transactionDataS& record : *transactions)
            known.insert(TSTools::AsciiLower(record.txId));
        bool appended = false;
        for (transactionDataS& record : state->transactions) {
            if (!known.insert(TSTools::AsciiLower(record.txId)).second)
                continue;
            transactions->push_back(std::move(record));
            appended = true;
        }
        if (appended && sourceText && !state->source.empty())
            *sourceText = state->source;
    }

private:
    std::shared_ptr<EthScanState> state_;
    std::thread thread_;
};

bool IsEthereumErc20(walletTypeE walletType)
{
    return (static_cast<uint32_t>(walletType) & kTokenStandardMask) == kErc20Standard
           && TSTools::ParentNonTest(walletType) == WT_ethereum;
}

} // namespace

// ---------------------------------------------------------------------------
// The history call
// ---------------------------------------------------------------------------

uint16_t WebServiceQuennic::Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                         std::vector<transactionDataS>* transactions, const char* filter,
                                         std::string* sourceText, size_t* leftOut)
{
    WebService* delegate = nullptr;
    const uint32_t family = Family(walletType);
    const walletTypeE parent = TSTools::ParentNonTest(walletType);
    bool handOver = true;
    if (family == kFamilyXrp)
        delegate = rippleService;
    else if (family == kFamilyPolkadot)
        delegate = subScanService;
    else if (family == kFamilySolana && IsConfigured(walletType))
        delegate = solScanService;
    else if (parent == WT_cronos
             || ((static_cast<uint32_t>(walletType) & kTokenStandardMask) == kErc721Standard
                 && parent == WT_ethereum))
        delegate = etherScanService;
    else
        handOver = false;
    if (handOver)
        return delegate ? delegate->Transactions(walletType, addresses, transactions, filter, sourceText, leftOut)
                        : kNoDelegate;

    if (!transactions)
        return EC_WRONG_PARAMETER_VALUE;
    if (!IsSupported(walletType))
        return EC_BAD_CURRENCY;
    const std::string base = BasePath(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;

    ExplorerQuery explorer;
    if (IsEthereumErc20(walletType) && etherScanService)
        explorer.Start(etherScanService, walletType, addresses, filter);

    const auto now = [this] {
        if (steadyClock_)
            return steadyClock_();
        return static_cast<int64_t>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count());
    };
    const int64_t start = now();

    // Every return below leaves through the explorer's destructor, which
    // abandons a query that was not finished.
    const std::vector<std::string> batches = HistoryBatches(addresses);
    if (batches.empty() && !addresses.empty())
        return EC_WRONG_PARAMETER_VALUE;  // only empty addresses: nothing to ask
    const bool token = IsToken(walletType);
    if (!batches.empty() && token && (!filter || !*filter))
        return EC_WRONG_PARAMETER_VALUE;

    for (const std::string& batch : batches) {
        std::string body = "{\"address\":" + JsonString(batch);
        if (token)
            body += ",\"contractAddress\":" + JsonString(filter);
        body += "}";
        const AsioReplyS reply =
            HttpAsioClient::OpenUrlSync(base + "getTransactions", body, kContentType, kTimeoutSeconds, kRetryCount,
                                        {}, false, HttpAsioClientBase::kMaxHistoryReplyBytes);
        const uint16_t status = ReadHistoryReply(walletType, &reply, transactions, sourceText, leftOut);
        if (status != EC_NO_ERROR)
            return status;
    }

    explorer.Finish(now, start, transactions, sourceText, leftOut);
    return EC_NO_ERROR;
}

std::vector<std::string> WebServiceQuennic::HistoryBatches(const std::vector<std::string>& addresses)
{
    std::vector<std::string> batches;
    std::string text;
    for (const std::string& address : addresses) {
        if (address.empty())
            continue;
        text += address;
        text += ',';
        if (text.size() >= kBatchCharacters) {
            text.pop_back();
            batches.push_back(std::move(text));
            text.clear();
        }
    }
    if (!text.empty()) {
        text.pop_back();
        batches.push_back(std::move(text));
    }
    return batches;
}

void WebServiceQuennic::SetSteadyClock(SteadyClock clock)
{
    steadyClock_ = std::move(clock);
}

// ---------------------------------------------------------------------------
// Replies
// ---------------------------------------------------------------------------

uint16_t WebServiceQuennic::ReadHistoryReply(walletTypeE walletType, const AsioReplyS* reply,
                                             std::vector<transactionDataS>* transactions,
                                             std::string* sourceText, size_t* leftOut) const
{
    if (!transactions)
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document document;
    const uint16_t status = ReadEnvelope(reply, BodyKind::Array, document);
    if (status != EC_NO_ERROR)
        return status;
    std::vector<transactionDataS> records;
    for (const rapidjson::Value& element : document["responseBody"].GetArray()) {
        transactionDataS record;
        const ElementE read = ReadTransaction(walletType, element, &record);
        // A record with an amount that is no number, or does not fit, is
        // left out rather than shown wrong; the others stay.
        if (read == ElementE::refused && leftOut != nullptr)
            ++*leftOut;
        if (read == ElementE::taken)
            records.push_back(std::move(record));
    }
    transactions->insert(transactions->end(), std::make_move_iterator(records.begin()),
                         std::make_move_iterator(records.end()));
    if (!sourceText)
        return EC_NO_ERROR;
    SourceText(document, sourceText);
    // The service cut the history short; callers that derive unspent
    // outputs from it ask without a source text and never see the marker.
    const rapidjson::Value* metadata = ObjectMember(document, "metadata");
    const rapidjson::Value* cutoff = metadata ? Member(*metadata, "cutoffAny") : nullptr;
    if (cutoff && cutoff->IsTrue()) {
        transactionDataS marker;
        marker.status = 1;
        transactions->push_back(std::move(marker));
    }
    return EC_NO_ERROR;
}

WebServiceQuennic::ElementE WebServiceQuennic::ReadTransaction(walletTypeE walletType,
                                                               const rapidjson::Value& element,
                                                               transactionDataS* record) const
{
    if (!record || !element.IsObject())
        return ElementE::skipped;
    transactionDataS out = FreshRecord();
    const uint32_t family = Family(walletType);
    bool refused = false;
    const uint256_t max64(UINT64_MAX);

    switch (family) {
    case kFamilyXrp: {
        const rapidjson::Value* id = StringMember(element, "id");
        const rapidjson::Value* from = StringMember(element, "from");
        const rapidjson::Value* to = StringMember(element, "to");
        const rapidjson::Value* memo = StringMember(element, "memo");
        const rapidjson::Value* fee = StringMember(element, "fee");
        const rapidjson::Value* amount = StringMember(element, "amount");
        const rapidjson::Value* time = NumberMember(element, "time");
        const rapidjson::Value* state = StringMember(element, "txStatus");
        if (!id || !from || !to || !memo || !fee || !amount || !time || !state)
            return ElementE::skipped;
        out.txId = TextOf(*id);
        out.feeUnits = Amount64(*fee, refused);
        out.feePrice = 1;
        out.time = static_cast<int64_t>(time->GetUint64());
        out.status = TransactionState(TextOf(*state));
        const uint256_t value = Amount(*amount, max64, refused);
        out.inputs.push_back(Entry(TextOf(*from), value));
        out.outputs.push_back(Entry(TextOf(*to), value, {}, TextOf(*memo)));
        break;
    }
    case kFamilySolana: {
        const rapidjson::Value* hash = StringMember(element, "txHash");
        const rapidjson::Value* time = StringMember(element, "time");
        const rapidjson::Value* fee = StringMember(element, "fee");
        const rapidjson::Value* state = StringMember(element, "txStatus");
        const rapidjson::Value* instructions = ArrayMember(element, "instructions");
        if (!hash || !time || !fee || !state || !instructions)
            return ElementE::skipped;
        out.txId = TextOf(*hash);
        out.feeUnits = Amount64(*fee, refused);
        out.feePrice = 1;
        out.time = static_cast<int64_t>(TextNumber(*time));
        out.status = TransactionState(TextOf(*state));
        for (const rapidjson::Value& instruction : instructions->GetArray()) {
            const rapidjson::Value* name = StringMember(instruction, "instruction");
            const rapidjson::Value* parameters = ArrayMember(instruction, "parameters");
            if (!name || TextOf(*name) != "TRANSFER" || !parameters || parameters->Size() != 3)
                continue;
            const auto& p = *parameters;
            if (!p[0].IsString() || !p[1].IsString() || !p[2].IsString())
                continue;
            // Lamports and SPL token amounts are 64-bit on the chain.
            const uint256_t value = Amount(p[2], max64, refused);
            out.inputs.push_back(Entry(TextOf(p[0]), value));
            out.outputs.push_back(Entry(TextOf(p[1]), value));
        }
        break;
    }
    case kFamilyCryptoOrg:
    case kFamilyEvm:
    case kFamilyEvmCustom: {
        const bool evm = family != kFamilyCryptoOrg;
        const rapidjson::Value* hash = StringMember(element, "txHash");
        const rapidjson::Value* from = StringMember(element, "from");
        const rapidjson::Value* to = StringMember(element, "to");
        const rapidjson::Value* gas = StringMember(element, "gas");
        const rapidjson::Value* gasPrice = StringMember(element, "gasPrice");
        const rapidjson::Value* value = StringMember(element, "value");
        const rapidjson::Value* time = StringMember(element, "time");
        const rapidjson::Value* confirmations = StringMember(element, "confirmations");
        const rapidjson::Value* memo = evm ? nullptr : StringMember(element, "memo");
        const rapidjson::Value* nonce = evm ? StringMember(element, "nonce") : nullptr;
        if (!hash || !from || !to || !gas || !gasPrice || !value || !time || !confirmations || (evm ? !nonce : !memo))
            return ElementE::skipped;
        out.txId = TextOf(*hash);
        const uint256_t amount = Amount(*value, ~uint256_t(0), refused);
        out.inputs.push_back(Entry(TextOf(*from), amount));
        out.outputs.push_back(Entry(TextOf(*to), amount, {}, memo ? TextOf(*memo) : std::string()));
        out.feeUnits = Amount64(*gas, refused);
        out.feePrice = Amount64(*gasPrice, refused);
        out.confirmations = TextNumber(*confirmations);  // all ones beyond 64 bits
        out.time = static_cast<int64_t>(TextNumber(*time));
        if (!evm) {
            out.size = 0;
            out.nonce = 0;
            break;
        }
        out.nonce = static_cast<int64_t>(TextNumber(*nonce));
        if (const rapidjson::Value* contract = StringMember(element, "contractAddress")) {
            out.outputs.front().address = TextOf(*contract);
            out.inputs.front().operation = TextOf(*contract);
        }
        if (const rapidjson::Value* v = StringMember(element, "v"))
            out.chainId = ChainIdOfV(TextNumber(*v));
        if (const rapidjson::Value* input = StringMember(element, "input"); input && input->GetStringLength() > 2)
            DecodeContractInput(walletType, out, TextOf(*input));
        break;
    }
    case kFamilyEos: {
        const rapidjson::Value* type = StringMember(element, "type");
        const rapidjson::Value* data = ObjectMember(element, "data");
        const rapidjson::Value* confirmations = NumberMember(element, "confirmations");
        const rapidjson::Value* timestamp = NumberMember(element, "timestamp");
        const rapidjson::Value* id = StringMember(element, "txid");
        const rapidjson::Value* account = StringMember(element, "reqAddress");
        if (!type || !data || !confirmations || !timestamp || !id || !account)
            return ElementE::skipped;
        if (!ReadEosAction(TextOf(*type), *data, out, refused))
            return refused ? ElementE::refused : ElementE::skipped;
        out.txId = TextOf(*id);
        out.time = static_cast<int64_t>(timestamp->GetUint64());
        out.confirmations = confirmations->GetUint64();
        break;
    }
    default: {
        // UTXO coins, Stellar, Cardano and every other family.
        const rapidjson::Value* id = StringMember(element, "id");
        const rapidjson::Value* time = StringMember(element, "time");
        const rapidjson::Value* size = NumberMember(element, "size");
        const rapidjson::Value* confirmations = NumberMember(element, "confirmations");
        const rapidjson::Value* inputs = ArrayMember(element, "inputs");
        const rapidjson::Value* outputs = ArrayMember(element, "outputs");
        if (!id || !time || !size || !confirmations || !inputs || !outputs)
            return ElementE::skipped;
        const bool cardano = family == kFamilyCardano;
        const auto entry = [&](const rapidjson::Value& item, const rapidjson::Value* address,
                               const rapidjson::Value& amount) {
            transactionEntryS e;
            if (address && address->IsString())
                e.address = TextOf(*address);
            // The coins of this family count their amounts in 64 bits.
            e.amount = uint256_t(Amount64(amount, refused));
            if (const rapidjson::Value* spent = StringMember(item, "spent"))
                e.operation = TextOf(*spent);
            const rapidjson::Value* vOut = Member(item, "vOut");
            e.reserved2 = vOut && vOut->IsInt() ? vOut->GetInt() : 0;
            e.addressType = AddressKind(walletType, e.address, Member(item, "type"));
            return e;
        };
        for (const rapidjson::Value& item : inputs->GetArray()) {
            const rapidjson::Value* address = Member(item, "address");
            const rapidjson::Value* amount = StringMember(item, "amount");
            if (!address || !amount)
                return ElementE::skipped;
            out.inputs.push_back(entry(item, address, *amount));
        }
        for (const rapidjson::Value& item : outputs->GetArray()) {
            const rapidjson::Value* address = Member(item, "address");
            const rapidjson::Value* amount = Member(item, "amount");
            if (!address || !amount)
                return ElementE::skipped;
            // Cardano lists certificates as outputs without address or amount.
            if (cardano && address->IsNull() && amount->IsNull())
                continue;
            if (!address->IsString() || !amount->IsString())
                return ElementE::skipped;
            out.outputs.push_back(entry(item, address, *amount));
        }
        out.txId = TextOf(*id);
        out.time = static_cast<int64_t>(TextNumber(*time));
        out.size = size->GetUint64();
        out.confirmations = confirmations->GetUint64();
        out.feePrice = 1;
        if (!cardano) {
            out.feeUnits = FeeFromEntries(out.inputs, out.outputs);
            break;
        }

        // Cardano certificates: a deposit paid for a stake registration is
        // not fee, a deposit refunded and rewards withdrawn are money in.
        // They enter the difference before it is clamped, so a transaction
        // whose outputs pass its inputs only by a refund or a withdrawal
        // still shows its true fee.
        std::vector<transactionEntryS> gained;
        std::vector<transactionEntryS> paid;
        for (const transactionEntryS& e : out.inputs)
            gained.push_back(Entry({}, e.amount));
        for (const transactionEntryS& e : out.outputs)
            paid.push_back(Entry({}, e.amount));
        const rapidjson::Value* cost = NumberMember(element, "registrationCost");
        const uint64_t deposit = cost ? cost->GetUint64() : 0;
        if (const rapidjson::Value* v = StringMember(element, "registeredAddress")) {
            out.outputs.push_back(Entry("registeredAddress", deposit, {}, TextOf(*v)));
            paid.push_back(Entry({}, deposit));
        }
        if (const rapidjson::Value* v = StringMember(element, "deregisteredAddress")) {
            out.outputs.push_back(Entry("deregisteredAddress", deposit, {}, TextOf(*v)));
            gained.push_back(Entry({}, deposit));
        }
        if (const rapidjson::Value* v = StringMember(element, "delegatedTo"))
            out.outputs.push_back(Entry("delegatedTo", 0, {}, TextOf(*v)));
        if (const rapidjson::Value* v = StringMember(element, "withdrawAmount")) {
            const uint256_t withdrawn = Amount(*v, max64, refused);
            out.inputs.push_back(Entry("withdrawAmount", withdrawn));
            gained.push_back(Entry({}, withdrawn));
        }
        out.feeUnits = FeeFromEntries(gained, paid);
        if (const rapidjson::Value* v = StringMember(element, "txFee"))
            out.feeUnits = Amount64(*v, refused);
        if (const rapidjson::Value* v = StringMember(element, "drepDelegation"))
            out.outputs.push_back(Entry("drepDelegation", 0, {}, TextOf(*v)));
        break;
    }
    }
    if (refused)
        return ElementE::refused;
    *record = std::move(out);
    return ElementE::taken;
}
