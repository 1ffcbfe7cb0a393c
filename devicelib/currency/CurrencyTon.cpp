// CurrencyTon: the slots of the chain, its address forms and the exchange
// check. The cells and their serialisations are in CurrencyTonCells.cpp.
#include "devicelib/currency/CurrencyTon.h"

#include <cstring>
#include <limits>
#include <new>

#include "devicelib/currency/ExchangeInfo.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"

namespace {

constexpr size_t kWalletFormLength = 56;     // Base32 of 35 bytes
constexpr uint8_t kWalletFormLead = 0x30;
constexpr size_t kFriendlyLength = 36;       // flags, workchain, account id, CRC-16
constexpr uint8_t kFlagNotBounceable = 0x40;
constexpr uint8_t kFlagTestOnly = 0x80;
constexpr size_t kAccountIdLength = 32;
constexpr uint32_t kIdLength = 65;           // 64 hexadecimal digits and a NUL
constexpr size_t kExchangeTextLimit = 13;

// A decimal integer with an optional sign that fits 64 bits.
bool ParseSignedDecimal(const std::string& text, int64_t* value)
{
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    if (i == text.size())
        return false;
    const uint64_t limit = negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1
                                    : uint64_t(std::numeric_limits<int64_t>::max());
    uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        const unsigned digit = unsigned(text[i] - '0');
        if (magnitude > (limit - digit) / 10)
            return false;
        magnitude = magnitude * 10 + digit;
    }
    *value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

} // namespace

uint16_t TonCrc16(std::span<const uint8_t> data)
{
    uint16_t reg = 0;
    for (uint8_t byte : data) {
        for (int bit = 7; bit >= 0; --bit) {
            const bool top = (reg & 0x8000u) != 0;
            reg = static_cast<uint16_t>((reg << 1) | ((byte >> bit) & 1u));
            if (top)
                reg ^= 0x1021u;
        }
    }
    return reg;
}

CurrencyTon::CurrencyTon(bool testNetwork) : Currency(testNetwork, testNetwork ? "TON-T" : "TON", true) {}

CurrencyTon::~CurrencyTon() = default;

std::string CurrencyTon::ValidatedAddress(const char* address) const
{
    if (!address)
        return {};
    const std::string text(address);
    return AddressType(text) != AT_errType ? text : std::string();
}

bool CurrencyTon::IsUtxoCoin() const
{
    return false;
}

bool CurrencyTon::IsAccountCoin() const
{
    return true;
}

bool CurrencyTon::UsesEd25519() const
{
    return true;
}

uint8_t CurrencyTon::AddressType(const std::string& address) const
{
    if (address.size() != kWalletFormLength)
        return AT_errType;
    const std::vector<uint8_t> bytes = TSTools::Base32Decode(address);
    if (bytes.size() < 3 || bytes[0] != kWalletFormLead)
        return AT_errType;
    // The wallet form runs the register over the message alone (no two zero
    // bytes behind it) and stores it low byte first.
    const size_t body = bytes.size() - 2;
    const uint16_t stored = static_cast<uint16_t>(bytes[body] | (bytes[body + 1] << 8));
    return TonCrc16(std::span<const uint8_t>(bytes.data(), body)) == stored ? AT_PKH : AT_errType;
}

TonAddress CurrencyTon::ParseTonAddress(const std::string& address) const
{
    std::vector<std::string> parts;
    for (auto& part : TSTools::SplitWithSeparator(address, ':', false))
        if (!part.empty())
            parts.push_back(std::move(part));
    if (parts.empty())
        return {};

    TonAddress out;
    if (parts.size() == 1) {
        // User-friendly: either Base64 alphabet; CRC-16/XMODEM over the 34
        // bytes before it, big-endian.
        std::string text = parts[0];
        for (char& c : text) {
            if (c == '-')
                c = '+';
            else if (c == '_')
                c = '/';
        }
        std::vector<uint8_t> bytes = TSTools::Base64Decode(text);
        if (bytes.size() != kFriendlyLength)
            return {};
        const uint8_t flags = bytes[0];
        const uint16_t stored = static_cast<uint16_t>((bytes[34] << 8) | bytes[35]);
        bytes[34] = bytes[35] = 0;
        if (TonCrc16(bytes) != stored)
            return {};
        if (((flags & kFlagTestOnly) != 0) != testNetwork_)
            return {};
        out.bounce = (flags & kFlagNotBounceable) == 0 ? 1 : 0;
        out.workchain = static_cast<int8_t>(bytes[1]);
        out.accountId.assign(bytes.begin() + 2, bytes.begin() + 34);
        return out;
    }

    // Raw: "<workchain>:<account id in hexadecimal>", never bounceable. The
    // account id must be the whole 256 bits: a shorter one would write a
    // message whose fields all land in the wrong place.
    if (!ParseSignedDecimal(parts[0], &out.workchain))
        return {};
    if (parts[1].size() != 2 * kAccountIdLength)
        return {};
    out.accountId = TSTools::DecodeHex(parts[1]);
    if (out.accountId.size() != kAccountIdLength)
        return {};
    out.bounce = 0;
    return out;
}

uint16_t CurrencyTon::GenerateUnsignedTransaction(const char* /*sourceAddress*/, std::vector<uint8_t>* output,
                                                  generateTransactionParameters* parameters,
                                                  const std::vector<uint8_t>& /*tokenData*/)
{
    if (!output || !parameters)
        return EC_WRONG_PARAMETER_VALUE;
    try {
        const tonParametersS& request = parameters->ton;
        const std::string destination(request.destination.address,
                                      strnlen(request.destination.address, sizeof request.destination.address));
        const TonAddress address = ParseTonAddress(destination);
        if (address.accountId.empty())
            return EC_WRONG_PARAMETER_VALUE;
        // The message keeps the workchain in one signed byte.
        if (address.workchain < std::numeric_limits<int8_t>::min()
            || address.workchain > std::numeric_limits<int8_t>::max())
            return EC_WRONG_DATA;

        TonTransaction t;
        t.workchain = static_cast<int8_t>(address.workchain);
        t.bounce = address.bounce;
        t.destination = address.accountId;
        t.amount = AmountFromWords(request.destination.amount);
        t.validUntil = request.validUntil;
        t.sequence = request.sequence;
        t.sendMode = request.sendMode;
        if (request.comment && request.comment[0] != '\0') {
            const size_t length = strnlen(request.comment, kMaxCommentLength + 1);
            if (length > kMaxCommentLength)
                return EC_WRONG_DATA;
            t.comment.assign(request.comment, length);
        }

        // What a cell or a field cannot hold is refused: a bag of cells cut
        // to size would reach the device broken and could never be read back
        // or named by an id.
        std::vector<uint8_t> encoded = EncodeTonTransaction(t);
        if (encoded.empty() || encoded.size() > kTransactionSize)
            return EC_WRONG_DATA;
        encoded.resize(kTransactionSize, 0);
        *output = std::move(encoded);
        return EC_NO_ERROR;
    } catch (const std::bad_alloc&) {
        return EC_INSUFFICIENT_MEMORY;
    }
}

uint32_t CurrencyTon::ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed,
                                       bool /*isSigned*/, const exchangeSigInfoS* exchange,
                                       const uint256_t& multiplier, const char* /*tokenId*/)
{
    try {
        if (parsed)
            *parsed = parsedTransactionS{};
        TonTransaction t;
        if (!ReadTonTransaction(data, length, &t))
            return 0;
        std::vector<std::string> texts;
        if (!DecodeExchangeInfo(exchange, multiplier, &texts))
            return 0;
        // The summary lists no entries, so any exchange instruction fails.
        const std::vector<transactionEntryS> entries;
        if (!CheckExchangeOutput(entries, texts))
            return 0;
        if (parsed) {
            parsed->size = kTransactionSize;
            parsed->currencyName = name_;
        }
        return kTransactionSize;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

uint16_t CurrencyTon::TransactionIdFromData(const uint8_t* data, uint32_t length, char* output,
                                            uint32_t* outputLength)
{
    if (!outputLength)
        return EC_WRONG_LENGTH;
    const uint32_t capacity = *outputLength;
    *outputLength = kIdLength;
    if (capacity < kIdLength || !output)
        return EC_WRONG_LENGTH;
    try {
        TonTransaction t;
        if (!ReadTonTransaction(data, length, &t))
            return EC_WRONG_CHECKSUM;
        // The id names the transaction, not its signature: the unsigned bag
        // of cells that was built for it.
        t.signature.clear();
        const std::vector<uint8_t> encoded = EncodeTonTransaction(t);
        if (encoded.empty())
            return EC_WRONG_CHECKSUM;
        const std::string hex = TSTools::MakeHex(TSHash::Sha256(encoded), false);
        std::memcpy(output, hex.data(), hex.size());
        output[hex.size()] = '\0';
        return EC_NO_ERROR;
    } catch (const std::bad_alloc&) {
        return EC_INSUFFICIENT_MEMORY;
    }
}

uint32_t CurrencyTon::TransactionSize(const sizeParametersS& parameters) const
{
    if (parameters.sizeResult)
        *parameters.sizeResult = kTransactionSize;
    return kTransactionSize;
}

bool CurrencyTon::CheckExchangeOutput(const std::vector<transactionEntryS>& entries,
                                      const std::vector<std::string>& texts) const
{
    if (texts.empty())
        return true;
    if (texts.size() > kExchangeTextLimit || texts.size() < 9 || entries.size() != 1)
        return false;
    const transactionEntryS& entry = entries[0];
    uint256_t amount;
    return NormalizedAddress(entry.address) == NormalizedAddress(texts[0]) && ParseDecimalAmount(texts[8], &amount)
           && amount == entry.amount && texts[1] == entry.memo;
}
