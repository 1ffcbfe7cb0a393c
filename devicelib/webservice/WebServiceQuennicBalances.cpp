// Balances (asynchronous, "getBalances") and unspent outputs (blocking,
// "getUnspent"; derived from the history for the account chains) of the
// node-service client.

#include "devicelib/webservice/WebServiceQuennic.h"

#include <charconv>
#include <utility>

#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/WebServiceQuennicDetail.h"
#include "shared/tools/TSTools.h"

namespace {

using namespace quennic;

// One EOS resource object: its decimal strings, 0 where absent. Not amounts:
// the chain reports an unlimited resource as -1, which reads as 0 here.
void EosLimit(const rapidjson::Value& element, const char* name, uint64_t* used, uint64_t* total, uint64_t* owned)
{
    auto it = element.FindMember(name);
    if (it == element.MemberEnd() || !it->value.IsObject())
        return;
    *used = Decimal64(StringMember(it->value, "used"));
    *total = Decimal64(StringMember(it->value, "total"));
    if (owned)
        *owned = Decimal64(StringMember(it->value, "owned"));
}

} // namespace

// ---------------------------------------------------------------------------
// Balances
// ---------------------------------------------------------------------------

std::string WebServiceQuennic::BalanceBody(walletTypeE walletType, const std::vector<std::string>& addresses,
                                           const std::string& contract)
{
    std::string body = "{\"address\":" + JsonString(JoinList(addresses));
    if (IsToken(walletType))
        body += ",\"contractAddress\":" + JsonString(contract);
    body += ",\"includeUnconfirmed\":false}";
    return body;
}

WebServiceQuennic::ElementE WebServiceQuennic::ReadBalanceElement(walletTypeE walletType,
                                                                  const rapidjson::Value& element,
                                                                  std::string* address, balanceReply* reply)
{
    if (!element.IsObject())
        return ElementE::skipped;
    const rapidjson::Value* totalText = StringMember(element, "totalBalance");
    const rapidjson::Value* addressText = StringMember(element, "address");
    if (!totalText || !addressText)
        return ElementE::skipped;

    const uint32_t family = Family(walletType);
    const bool wide = family == kFamilyCryptoOrg || family == kFamilyPolkadot || family == kFamilyEvm
                      || family == kFamilyEvmCustom;
    const bool known = wide || family == kFamilyUtxo || family == kFamilyXrp || family == kFamilyStellar
                       || family == kFamilyCardano || family == kFamilySolana || family == kFamilyEos;
    if (!known)
        return ElementE::skipped;
    // The other families carry a balance in one 64-bit word.
    const uint256_t max = wide ? ~uint256_t(0) : uint256_t(UINT64_MAX);
    uint256_t total;
    if (replyjson::ReadAmount(totalText, max, &total) != NumberTextE::ok)
        return ElementE::refused;
    uint256_t available = total;
    if (const rapidjson::Value* availableText = StringMember(element, "availableBalance"))
        if (replyjson::ReadAmount(availableText, max, &available) != NumberTextE::ok)
            return ElementE::refused;

    balanceReply out{};
    switch (family) {
    case kFamilyUtxo:
    case kFamilyXrp:
        out.words[0] = Low64(total);
        out.words[1] = Low64(available);
        break;
    case kFamilyStellar:
    case kFamilyCardano:
    case kFamilySolana:
        out.words[0] = Low64(total);
        break;
    case kFamilyEos:
        out.eos.balance = Low64(total);
        out.eos.available = Low64(available);
        EosLimit(element, "netLimit", &out.eos.netUsed, &out.eos.netTotal, &out.eos.netOwned);
        EosLimit(element, "cpuLimit", &out.eos.cpuUsed, &out.eos.cpuTotal, &out.eos.cpuOwned);
        EosLimit(element, "ramLimit", &out.eos.ramUsed, &out.eos.ramTotal, nullptr);
        break;
    case kFamilyCryptoOrg:
        out.wide.accountNumber = Decimal64(StringMember(element, "accountId"));
        [[fallthrough]];
    default:
        // The library's four-word amounts stand least significant first;
        // the program reads them that way.
        AmountToWords(total, out.wide.balance);
        AmountToWords(available, out.wide.available);
        break;
    }
    *address = TextOf(*addressText);
    *reply = out;
    return ElementE::taken;
}

uint16_t WebServiceQuennic::ReadBalanceReply(walletTypeE walletType, const AsioReplyS* reply,
                                             std::unordered_map<std::string, balanceReply>& balances)
{
    balances.clear();
    rapidjson::Document document;
    // A null or non-array "responseBody" is a malformed reply even when an
    // error code comes with it.
    const uint16_t status = ReadEnvelope(reply, BodyKind::Array, document, true);
    if (status != EC_NO_ERROR)
        return status;
    for (const rapidjson::Value& element : document["responseBody"].GetArray()) {
        std::string address;
        balanceReply record{};
        const ElementE read = ReadBalanceElement(walletType, element, &address, &record);
        if (read == ElementE::refused) {
            // No balance at all rather than the others alone: the program
            // keeps the last good ones and reports the network failed.
            balances.clear();
            return EC_WRONG_DATA;
        }
        if (read == ElementE::taken)
            balances[address] = record;
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceQuennic::Balance(walletTypeE walletType, const std::vector<std::string>& addresses,
                                    const std::string& contract, BalanceCompletion completion)
{
    const uint32_t family = Family(walletType);
    if (family == kFamilyXrp && IsConfigured(walletType))
        return rippleService ? rippleService->Balance(walletType, addresses, contract, std::move(completion))
                             : kNoDelegate;
    if (family == kFamilySolana && IsConfigured(walletType))
        return solScanService ? solScanService->Balance(walletType, addresses, contract, std::move(completion))
                              : kNoDelegate;

    if (!IsSupported(walletType))
        return EC_BAD_CURRENCY;
    if (addresses.empty())
        return EC_WRONG_PARAMETER_VALUE;
    if (IsToken(walletType) && contract.empty())
        return EC_WRONG_PARAMETER_VALUE;
    const std::string base = BasePath(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;

    using Balances = std::unordered_map<std::string, balanceReply>;
    return PostForCompletion<Balances>(
        base + "getBalances", BalanceBody(walletType, addresses, contract), false,
        [walletType](const AsioReplyS* reply, Balances* balances) {
            return ReadBalanceReply(walletType, reply, *balances);
        },
        std::move(completion));
}

// ---------------------------------------------------------------------------
// Unspent outputs
// ---------------------------------------------------------------------------

std::string WebServiceQuennic::UnspentBody(const std::vector<std::string>& addresses, bool includeUnconfirmed)
{
    std::string body = "{\"address\":" + JsonString(JoinList(addresses));
    if (includeUnconfirmed)
        body += ",\"ignoreMempoolFilter\":true";
    body += "}";
    return body;
}

uint16_t WebServiceQuennic::ReadUnspentReply(walletTypeE walletType, const AsioReplyS* reply,
                                             std::vector<unspentOutputS>* outputs, char* sourceText) const
{
    rapidjson::Document document;
    const uint16_t status = ReadEnvelope(reply, BodyKind::Array, document);
    if (status != EC_NO_ERROR)
        return status;
    for (const rapidjson::Value& element : document["responseBody"].GetArray()) {
        if (!element.IsObject())
            return EC_WRONG_DATA;
        const rapidjson::Value* address = StringMember(element, "address");
        const rapidjson::Value* hash = StringMember(element, "txHash");
        const rapidjson::Value* amount = StringMember(element, "amount");
        auto vOut = element.FindMember("vOut");
        if (!address || !hash || !amount || vOut == element.MemberEnd())
            return EC_WRONG_DATA;

        unspentOutputS output;
        // The coin selection and the builders spend an output's amount as a
        // 64-bit value.
        if (replyjson::ReadAmount(amount, uint256_t(UINT64_MAX), &output.amount) != NumberTextE::ok)
            return EC_WRONG_DATA;
        if (output.amount == uint256_t(0))
            continue;
        output.txId = TextOf(*hash);
        // An index that is not a 32-bit unsigned integer is not an index the
        // builders can spend; it reads as 0.
        output.outputIndex = vOut->value.IsUint() ? vOut->value.GetUint() : 0;
        output.address = TextOf(*address);
        auto type = element.FindMember("type");
        output.addressType =
            AddressKind(walletType, output.address, type != element.MemberEnd() ? &type->value : nullptr);
        outputs->push_back(std::move(output));
    }
    CopySourceText(document, sourceText);
    return EC_NO_ERROR;
}

uint16_t WebServiceQuennic::AccountUnspent(walletTypeE walletType, const std::vector<std::string>& addresses,
                                           std::vector<unspentOutputS>* outputs)
{
    if (!outputs)
        return EC_WRONG_PARAMETER_VALUE;
    std::vector<transactionDataS> history;
    const uint16_t status = Transactions(walletType, addresses, &history, nullptr, nullptr);
    if (status != EC_NO_ERROR)
        return status;
    const bool eos = Family(walletType) == kFamilyEos;
    for (const transactionDataS& record : history) {
        if (eos) {
            for (const transactionEntryS& entry : record.outputs) {
                unspentOutputS output;
                output.txId = record.txId;
                output.amount = entry.amount;
                output.address = entry.address;
                outputs->push_back(std::move(output));
            }
        } else if (!record.inputs.empty()) {
            unspentOutputS output;
            output.txId = record.txId;
            output.amount = record.inputs.front().amount;
            outputs->push_back(std::move(output));
        }
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceQuennic::UnspentTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                                std::vector<unspentOutputS>* outputs, bool includeUnconfirmed,
                                                char* sourceText)
{
    WebService* delegate = nullptr;
    bool handOver = true;
    const uint32_t family = Family(walletType);
    if (family == kFamilyXrp)
        delegate = rippleService;
    else if (family == kFamilyPolkadot)
        delegate = subScanService;
    else if (family == kFamilySolana && IsConfigured(walletType))
        delegate = solScanService;
    else if ((static_cast<uint32_t>(TSTools::ParentType(walletType)) & ~kTestNetworkBit) == WT_cronos)
        delegate = etherScanService;
    else
        handOver = false;
    if (handOver)
        return delegate ? delegate->UnspentTransactions(walletType, addresses, outputs, includeUnconfirmed, sourceText)
                        : kNoDelegate;

    if (family == kFamilyEos || family == kFamilyCryptoOrg || family == kFamilyEvm || family == kFamilyEvmCustom)
        return AccountUnspent(walletType, addresses, outputs);

    if (!outputs)
        return EC_WRONG_PARAMETER_VALUE;
    if (!IsSupported(walletType))
        return EC_BAD_CURRENCY;
    if (addresses.empty())
        return EC_WRONG_PARAMETER_VALUE;
    const std::string base = BasePath(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;

    const AsioReplyS reply = HttpAsioClient::OpenUrlSync(base + "getUnspent", UnspentBody(addresses, includeUnconfirmed),
                                                         kContentType, kTimeoutSeconds, kRetryCount, {}, false);
    return ReadUnspentReply(walletType, &reply, outputs, sourceText);
}
