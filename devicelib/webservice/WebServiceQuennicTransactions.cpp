// Raw transactions, one transaction's details, transaction states, the
// broadcast of a signed transaction and the next nonce of an account: the
// blocking node-service calls around sending.

#include "devicelib/webservice/WebServiceQuennic.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/WebServiceQuennicDetail.h"
#include "shared/tools/TSTools.h"

using namespace quennic;

namespace {

// Answered to every broadcast made with the test-only flag: the node
// service has no test mode.
constexpr std::string_view kNoTestingText = "Quennic doesn't support testing.";

// A text of at most length - 1 bytes and a terminating zero; a buffer of
// length 0 receives nothing.
void CopyCut(std::string_view text, uint8_t* buffer, uint64_t length)
{
    if (!buffer || length == 0)
        return;
    const size_t n = static_cast<size_t>(std::min<uint64_t>(text.size(), length - 1));
    if (n > 0)
        std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
}

// A hexadecimal text of a raw-transaction element that gives at least one
// byte. An empty or undecodable text would otherwise enter the encoding as a
// zero-length item, and the unsigned transaction built from it could not be
// signed.
bool DecodesToBytes(const rapidjson::Value& text)
{
    return !TSTools::DecodeHex(TextOf(text)).empty();
}

// A nonce: decimal digits only, within 64 bits. Anything else is refused
// rather than read as 0 or wrapped, since a wrong nonce makes the next
// transaction fail or wait behind a gap.
bool ReadNonce(const rapidjson::Value& text, uint64_t* value)
{
    const char* begin = text.GetString();
    const char* end = begin + text.GetStringLength();
    if (begin == end)
        return false;
    const auto [at, error] = std::from_chars(begin, end, *value);
    return error == std::errc() && at == end;
}

} // namespace

// ---------------------------------------------------------------------------
// Raw transactions ("getRawTransaction")
// ---------------------------------------------------------------------------

uint16_t WebServiceQuennic::ReadRawTransactionReply(const AsioReplyS* reply, std::vector<uint8_t>* raw,
                                                    char* sourceText)
{
    if (!raw)
        return EC_WRONG_PARAMETER_VALUE;
    raw->clear();
    rapidjson::Document document;
    const uint16_t status = ReadEnvelope(reply, BodyKind::Array, document);
    if (status != EC_NO_ERROR)
        return status;

    // Every element is checked before anything is written, so a malformed
    // one leaves the vector empty.
    std::vector<std::string> items;
    for (const rapidjson::Value& element : document["responseBody"].GetArray()) {
        const rapidjson::Value* hash = StringMember(element, "txHash");
        const rapidjson::Value* hex = StringMember(element, "hexStr");
        if (!hash || !hex || !DecodesToBytes(*hash) || !DecodesToBytes(*hex))
            return EC_WRONG_DATA;
        // One item: a count of 2, then the hash bytes and the transaction
        // bytes, each behind its compact-size length.
        const std::vector<uint8_t> item = TSTools::RLPEncode({TextOf(*hash), TextOf(*hex)}, true);
        items.emplace_back(item.begin(), item.end());
    }
    *raw = TSTools::RLPEncode(items, false);
    CopySourceText(document, sourceText);
    return EC_NO_ERROR;
}

uint16_t WebServiceQuennic::RawTransaction(walletTypeE walletType, const std::vector<std::string>& hashes,
                                           std::vector<uint8_t>* raw, char* sourceText)
{
    if (!raw)
        return EC_WRONG_PARAMETER_VALUE;
    raw->clear();
    if (!IsSupported(walletType))
        return EC_BAD_CURRENCY;
    const std::string joined = JoinList(hashes);
    if (joined.empty())
        return EC_WRONG_PARAMETER_VALUE;
    const std::string base = BasePath(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;

    const AsioReplyS reply = HttpAsioClient::OpenUrlSync(base + "getRawTransaction",
                                                         "{\"txHash\":" + JsonString(joined) + "}", kContentType,
                                                         kTimeoutSeconds, kRetryCount, {}, false);
    return ReadRawTransactionReply(&reply, raw, sourceText);
}

// ---------------------------------------------------------------------------
// Transaction details ("getTransactionDetails")
// ---------------------------------------------------------------------------

uint16_t WebServiceQuennic::ReadDetailsReply(walletTypeE walletType, const AsioReplyS* reply,
                                             transactionDataS* transaction, char* sourceText) const
{
    if (!transaction)
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document document;
    const uint16_t status = ReadEnvelope(reply, BodyKind::Array, document);
    if (status != EC_NO_ERROR)
        return status;
    const auto elements = document["responseBody"].GetArray();
    if (elements.Empty())
        return EC_WRONG_CHECKSUM;
    // Only the first element counts; the caller's record changes only when
    // it reads.
    transactionDataS fresh;
    const ElementE read = ReadTransaction(walletType, elements[0], &fresh);
    if (read != ElementE::taken)
        return read == ElementE::refused ? EC_WRONG_DATA : EC_WRONG_CHECKSUM;
    *transaction = std::move(fresh);
    CopySourceText(document, sourceText);
    return EC_NO_ERROR;
}

uint16_t WebServiceQuennic::TransactionDetails(walletTypeE walletType, const std::string& hash,
                                               transactionDataS* transaction, char* sourceText)
{
    WebService* delegate = nullptr;
    bool handOver = true;
    const uint32_t family = Family(walletType);
    if (family == kFamilyPolkadot)
        delegate = subScanService;
    else if (family == kFamilyXrp && IsConfigured(walletType))
        delegate = rippleService;
    else if (IsCronos(walletType))
        delegate = etherScanService;
    else
        handOver = false;
    if (handOver)
        return delegate ? delegate->TransactionDetails(walletType, hash, transaction, sourceText) : kNoDelegate;

    if (!transaction || hash.empty())
        return EC_WRONG_PARAMETER_VALUE;
    if (!IsSupported(walletType))
        return EC_BAD_CURRENCY;
    const std::string base = BasePath(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;

    const AsioReplyS reply = HttpAsioClient::OpenUrlSync(base + "getTransactionDetails",
                                                         "{\"txHash\":" + JsonString(hash) + "}", kContentType,
                                                         kTimeoutSeconds, kRetryCount, {}, false);
    return ReadDetailsReply(walletType, &reply, transaction, sourceText);
}

// ---------------------------------------------------------------------------
// Transaction states ("getTransactionStatus")
// ---------------------------------------------------------------------------

uint16_t WebServiceQuennic::ReadStatusReply(const AsioReplyS* reply, const std::vector<std::string>& hashes,
                                            uint8_t* statuses, uint32_t count)
{
    if (!statuses)
        return EC_WRONG_PARAMETER_VALUE;
    // Every position written below is an index into hashes, so an array
    // that holds them all keeps every write inside it.
    if (count < hashes.size())
        return EC_WRONG_LENGTH;
    rapidjson::Document document;
    const uint16_t status = ReadEnvelope(reply, BodyKind::Any, document);
    if (status != EC_NO_ERROR)
        return status;

    std::memset(statuses, 0, count);
    const rapidjson::Value& body = document["responseBody"];
    if (!body.IsArray())
        return EC_WRONG_CHECKSUM;
    for (const rapidjson::Value& element : body.GetArray()) {
        const rapidjson::Value* id = StringMember(element, "id");
        const rapidjson::Value* text = StringMember(element, "txStatus");
        if (!id || !text)
            continue;
        const uint8_t state = TransactionState(std::string_view(text->GetString(), text->GetStringLength()));
        if (state == 4)
            continue;
        const int index = TSTools::IndexOf(hashes, TextOf(*id), false);
        if (index >= 0)
            statuses[index] = state;
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceQuennic::TransactionStatus(walletTypeE walletType, const std::vector<std::string>& hashes,
                                              uint8_t* statuses, uint32_t count)
{
    WebService* delegate = nullptr;
    bool handOver = true;
    const uint32_t family = Family(walletType);
    if (family == kFamilyXrp && IsConfigured(walletType))
        delegate = rippleService;
    else if (family == kFamilyPolkadot)
        delegate = subScanService;
    else if (family == kFamilySolana)
        delegate = solScanService;
    else
        handOver = false;
    if (handOver)
        return delegate ? delegate->TransactionStatus(walletType, hashes, statuses, count) : kNoDelegate;

    if (hashes.empty() || !statuses)
        return EC_WRONG_PARAMETER_VALUE;
    if (!IsSupported(walletType))
        return EC_BAD_CURRENCY;
    if (count < hashes.size())
        return EC_WRONG_LENGTH;
    const std::string base = BasePath(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;

    const AsioReplyS reply = HttpAsioClient::OpenUrlSync(base + "getTransactionStatus",
                                                         "{\"txHash\":" + JsonString(JoinList(hashes)) + "}",
                                                         kContentType, kTimeoutSeconds, kRetryCount, {}, false);
    return ReadStatusReply(&reply, hashes, statuses, count);
}

// ---------------------------------------------------------------------------
// Broadcast ("sendTransaction")
// ---------------------------------------------------------------------------

std::string WebServiceQuennic::SendBody(walletTypeE walletType, const uint8_t* buffer, uint64_t length) const
{
    std::vector<uint8_t> bytes;
    if (buffer)
        bytes.assign(buffer, buffer + length);
    // An EOS transaction arrives as the signed transaction's JSON, which
    // the node service takes as it is.
    if (Family(walletType) == kFamilyEos)
        return std::string(bytes.begin(), bytes.end());
    const std::string hex = TSTools::MakeHex(std::move(bytes), false);
    return "{\"hexStr\":" + JsonString(hex) + ",\"version\":" + std::to_string(versionCode) + "}";
}

uint16_t WebServiceQuennic::ReadSendReply(const AsioReplyS* reply, uint8_t* buffer, uint64_t length)
{
    rapidjson::Document document;
    const uint16_t status = ReadEnvelope(reply, BodyKind::Any, document);
    if (status != EC_NO_ERROR)
        return status;
    const rapidjson::Value& body = document["responseBody"];
    if (body.IsString())
        CopyCut(std::string_view(body.GetString(), body.GetStringLength()), buffer, length);
    else
        CopyCut({}, buffer, length);
    return EC_NO_ERROR;
}

uint16_t WebServiceQuennic::SendTransaction(walletTypeE walletType, uint8_t* buffer, uint64_t length,
                                            bool testOnly)
{
    WebService* delegate = nullptr;
    bool handOver = true;
    const uint32_t family = Family(walletType);
    if (family == kFamilyXrp && IsConfigured(walletType))
        delegate = rippleService;
    else if (family == kFamilySolana && IsConfigured(walletType))
        delegate = solScanService;
    else
        handOver = false;
    if (handOver)
        return delegate ? delegate->SendTransaction(walletType, buffer, length, testOnly) : kNoDelegate;

    if (testOnly) {
        CopyCut(kNoTestingText, buffer, length);
        return EC_SERVICE_NOT_AVAILABLE;
    }
    if (length == 0 || !IsSupported(walletType))
        return EC_BAD_CURRENCY;
    // A length without bytes behind it is a caller's fault, not a
    // transaction to read from.
    if (!buffer)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string base = BasePath(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;

    const AsioReplyS reply = HttpAsioClient::OpenUrlSync(base + "sendTransaction", SendBody(walletType, buffer, length),
                                                         kContentType, kTimeoutSeconds, kRetryCount, {}, false);
    return ReadSendReply(&reply, buffer, length);
}

// ---------------------------------------------------------------------------
// Nonce ("getNonce")
// ---------------------------------------------------------------------------

uint16_t WebServiceQuennic::ReadNonceReply(const AsioReplyS* reply, uint64_t* count)
{
    if (!count)
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document document;
    const uint16_t status = ReadEnvelope(reply, BodyKind::Array, document);
    if (status != EC_NO_ERROR)
        return status;
    const auto elements = document["responseBody"].GetArray();
    if (elements.Empty())
        return EC_WRONG_CHECKSUM;
    // The last good element wins; a bad one ends the reading, and what an
    // earlier one wrote stays.
    for (const rapidjson::Value& element : elements) {
        const rapidjson::Value* nonce = StringMember(element, "nonce");
        uint64_t value = 0;
        if (!Member(element, "from") || !nonce || !ReadNonce(*nonce, &value))
            return EC_WRONG_DATA;
        *count = value;
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceQuennic::OutboundTransactionsCount(walletTypeE walletType, const std::string& address,
                                                      uint64_t* count)
{
    if (Family(walletType) == kFamilyXrp && IsConfigured(walletType))
        return rippleService ? rippleService->OutboundTransactionsCount(walletType, address, count)
                             : kNoDelegate;

    if (!IsSupported(walletType))
        return EC_BAD_CURRENCY;
    if (!count || address.empty())
        return EC_WRONG_PARAMETER_VALUE;
    const std::string base = BasePath(walletType);
    if (base.empty())
        return EC_BAD_CURRENCY;

    const AsioReplyS reply = HttpAsioClient::OpenUrlSync(base + "getNonce",
                                                         "{\"address\":" + JsonString(address) + "}", kContentType,
                                                         kTimeoutSeconds, kRetryCount, {}, false);
    return ReadNonceReply(&reply, count);
}
