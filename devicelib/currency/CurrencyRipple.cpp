#include "devicelib/currency/CurrencyRipple.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "devicelib/currency/ExchangeInfo.h"
#include "shared/hash/Hashes.h"

namespace {

constexpr size_t kAccountIdLength = 20;
constexpr size_t kChecksumLength = 4;
constexpr size_t kClassicLength = 1 + kAccountIdLength + kChecksumLength;     // 25
constexpr size_t kXAddressLength = 2 + kAccountIdLength + 1 + 8 + kChecksumLength; // 35
constexpr uint8_t kClassicVersion = 0x00;
// XLS-5d, "Prefix": 05 44 gives an "X" on the main network, 04 93 a "T".
constexpr uint8_t kMainPrefix[2] = {0x05, 0x44};
constexpr uint8_t kTestPrefix[2] = {0x04, 0x93};
// XLS-5d, "Flags": NO_TAG, TAG_32 and the reserved TAG_64.
constexpr uint8_t kFlagNoTag = 0, kFlagTag32 = 1, kFlagTag64 = 2;

constexpr uint32_t kFullyCanonical = 0x80000000u;
constexpr uint32_t kXAddressMarker = 0x00000001u;
// A native amount: bit 63 clear (XRP, not a token), bit 62 set (positive),
// the drops in the 62 bits below.
constexpr uint64_t kNativePositive = 0x4000000000000000ull;
constexpr uint64_t kAmountTopBits = 0xC000000000000000ull;
constexpr uint64_t kMaxDrops = kNativePositive - 1;
// A variable-length field up to 192 bytes carries its length in one byte.
constexpr size_t kMaxShortLength = 192;
constexpr size_t kKeyLength = 33;

constexpr uint32_t kSignedSize = 188;
constexpr uint32_t kUnsignedSize = 115;
constexpr uint32_t kIdText = 65;
constexpr uint8_t kTxIdPrefix[4] = {0x54, 0x58, 0x4E, 0x00}; // "TXN\0"

// XRP Ledger binary format: field ids of the fields a Payment carries here
// (type code << 4 | field code; LastLedgerSequence's field code is past 15,
// so it takes a second byte).
constexpr uint8_t kTransactionTypeId = 0x12;
constexpr uint8_t kFlagsId = 0x22;
constexpr uint8_t kSequenceId = 0x24;
constexpr uint8_t kDestinationTagId = 0x2E;
constexpr uint8_t kLastLedgerId[2] = {0x20, 0x1B};
constexpr uint8_t kAmountId = 0x61;
constexpr uint8_t kFeeId = 0x68;
constexpr uint8_t kSigningPubKeyId = 0x73;
constexpr uint8_t kTxnSignatureId = 0x74;
constexpr uint8_t kAccountId = 0x81;
constexpr uint8_t kDestinationId = 0x83;
// Offset of the low byte of Flags, which holds the X-address marker.
constexpr size_t kFlagsLowByte = 7;

void PutBig(std::vector<uint8_t>& out, uint64_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutBlob(std::vector<uint8_t>& out, uint8_t id, const std::vector<uint8_t>& bytes)
{
    out.push_back(id);
    out.push_back(static_cast<uint8_t>(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// A cursor that never reads past `end`.
struct Reader {
    const uint8_t* p;
    const uint8_t* end;

    size_t left() const { return static_cast<size_t>(end - p); }
    bool Skip(size_t n)
    {
        if (left() < n)
            return false;
        p += n;
        return true;
    }
    uint64_t Big(int bytes)
    {
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | *p++;
        return v;
    }
    // The id byte, a one-byte length and that many bytes.
    bool Blob(uint8_t id, std::vector<uint8_t>* out)
    {
        if (left() < 2 || p[0] != id || p[1] > kMaxShortLength || left() - 2 < p[1])
            return false;
        const size_t n = p[1];
        out->assign(p + 2, p + 2 + n);
        p += 2 + n;
        return true;
    }
    // The id byte and a positive native amount.
    bool Amount(uint8_t id, uint64_t* out)
    {
        if (left() < 9 || *p != id)
            return false;
        ++p;
        const uint64_t raw = Big(8);
        if ((raw & kAmountTopBits) != kNativePositive)
            return false;
        *out = raw & ~kAmountTopBits;
        return true;
    }
};

// --- Fields in general (XRP Ledger binary format), for the fields a signed
// Payment may hold behind Destination, which the reader does not show but the
// transaction id covers.

struct FieldCode {
    uint32_t type = 0;
    uint32_t field = 0;
    bool operator==(const FieldCode&) const = default;
    bool operator<(const FieldCode& other) const
    {
        return type != other.type ? type < other.type : field < other.field;
    }
};

constexpr uint32_t kTypeObject = 14;
constexpr uint32_t kTypeArray = 15;
constexpr FieldCode kDestinationField{8, 3};
constexpr FieldCode kObjectEnd{kTypeObject, 1};
constexpr FieldCode kArrayEnd{kTypeArray, 1};
// The ledger itself nests no deeper.
constexpr int kMaxNesting = 10;

// A field id: type code in the high nibble, field code in the low one; a code
// of 16 or more is 0 there and takes a byte of its own, the type's first. A
// code below 16 in a byte of its own is not the form the ledger writes.
bool ReadFieldCode(Reader& r, FieldCode* code)
{
    if (r.left() < 1)
        return false;
    const uint8_t first = *r.p++;
    code->type = first >> 4;
    code->field = first & 0x0Fu;
    if (code->type == 0) {
        if (r.left() < 1 || *r.p < 16)
            return false;
        code->type = *r.p++;
    }
    if (code->field == 0) {
        if (r.left() < 1 || *r.p < 16)
            return false;
        code->field = *r.p++;
    }
    return true;
}

// A length prefix of one, two or three bytes and that many bytes.
bool SkipVariableLength(Reader& r)
{
    if (r.left() < 1)
        return false;
    const size_t b1 = *r.p++;
    size_t n = 0;
    if (b1 <= 192) {
        n = b1;
    } else if (b1 <= 240) {
        if (r.left() < 1)
            return false;
        n = 193 + (b1 - 193) * 256 + *r.p++;
    } else if (b1 <= 254) {
        if (r.left() < 2)
            return false;
        n = 12481 + (b1 - 241) * 65536 + size_t{r.p[0]} * 256 + r.p[1];
        r.p += 2;
    } else {
        return false;
    }
    return r.Skip(n);
}

bool SkipFields(Reader& r, FieldCode previous, bool inObject, int depth);

// The value of one field of the given type. Types whose size this reader
// does not know (path sets, issues, bridges and any later one) fail.
bool SkipValue(Reader& r, uint32_t type, int depth)
{
    switch (type) {
    case 16: return r.Skip(1);                        // UInt8
    case 1: return r.Skip(2);                         // UInt16
    case 2: case 10: return r.Skip(4);                // UInt32, Int32
    case 3: case 11: return r.Skip(8);                // UInt64, Int64
    case 9: case 20: return r.Skip(12);               // Number, UInt96
    case 4: return r.Skip(16);                        // Hash128
    case 17: case 26: return r.Skip(20);              // Hash160, Currency
    case 21: return r.Skip(24);                       // Hash192
    case 5: return r.Skip(32);                        // Hash256
    case 22: return r.Skip(48);                       // Hash384
    case 23: return r.Skip(64);                       // Hash512
    case 7: case 8: case 19: return SkipVariableLength(r); // Blob, AccountID, Vector256
    case 6:                                           // Amount: token, MPT or XRP
        if (r.left() < 1)
            return false;
        return r.Skip((*r.p & 0x80) ? 48 : (*r.p & 0x20) ? 33 : 8);
    case kTypeObject:
        return depth < kMaxNesting && SkipFields(r, FieldCode{}, true, depth + 1);
    case kTypeArray:
        if (depth >= kMaxNesting)
            return false;
        for (;;) {
            FieldCode element;
            if (!ReadFieldCode(r, &element))
                return false;
            if (element == kArrayEnd)
                return true;
            if (element.type != kTypeObject || element == kObjectEnd
                || !SkipFields(r, FieldCode{}, true, depth + 1))
                return false;
        }
    default:
        return false;
    }
}

// Fields after `previous`, each after the one before it, to the end of the
// bytes (inObject false) or to the end marker of an object. The ledger
// identifies a transaction by its fields written in that order, so bytes in
// any other order would get an id that is no transaction's.
bool SkipFields(Reader& r, FieldCode previous, bool inObject, int depth)
{
    for (;;) {
        if (r.left() == 0)
            return !inObject;
        FieldCode code;
        if (!ReadFieldCode(r, &code))
            return false;
        if (code == kObjectEnd)
            return inObject;
        if (code == kArrayEnd || !(previous < code) || !SkipValue(r, code.type, depth))
            return false;
        previous = code;
    }
}

// Exactly 1 to 10 decimal digits with a value that fits in 32 bits; nothing
// else is a destination tag.
bool ParseTag(const char* text, uint32_t* tag)
{
    const size_t n = strnlen(text, 11);
    if (n == 0 || n > 10)
        return false;
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        v = v * 10 + static_cast<uint64_t>(text[i] - '0');
    }
    if (v > UINT32_MAX)
        return false;
    *tag = static_cast<uint32_t>(v);
    return true;
}

} // namespace

CurrencyRipple::CurrencyRipple(bool testNetwork) : Currency(testNetwork, testNetwork ? "XRP-T" : "XRP", true) {}

CurrencyRipple::~CurrencyRipple() = default;

// --- addresses

xrpAddressS CurrencyRipple::DecodeAddress(const std::string& address) const
{
    xrpAddressS out;
    std::vector<uint8_t> raw;
    if (!TSTools::DecodeBase58(address, &raw, B58_ripple) || raw.size() < kChecksumLength)
        return out;
    const size_t body = raw.size() - kChecksumLength;
    uint8_t digest[32];
    Hash(raw.data(), body, digest, sizeof digest);
    if (std::memcmp(digest, raw.data() + body, kChecksumLength) != 0)
        return out;

    if (raw.size() == kClassicLength && raw[0] == kClassicVersion) {
        out.type = AT_PKH;
        out.accountId.assign(raw.begin() + 1, raw.begin() + 1 + kAccountIdLength);
        return out;
    }
    const uint8_t* prefix = testNetwork_ ? kTestPrefix : kMainPrefix;
    if (raw.size() != kXAddressLength || raw[0] != prefix[0] || raw[1] != prefix[1])
        return out;
    const uint8_t flag = raw[22];
    uint64_t tag = 0;
    for (int i = 7; i >= 0; --i)
        tag = (tag << 8) | raw[23 + static_cast<size_t>(i)];
    if (flag > kFlagTag64 || (flag == kFlagNoTag && tag != 0) || (flag == kFlagTag32 && tag > UINT32_MAX))
        return out;
    out.type = AT_XRipple;
    out.hasTag = flag != kFlagNoTag;
    out.tag = tag;
    out.accountId.assign(raw.begin() + 2, raw.begin() + 2 + kAccountIdLength);
    return out;
}

std::string CurrencyRipple::EncodeAddress(const xrpAddressS& address) const
{
    if (address.type == AT_errType || address.accountId.size() != kAccountIdLength)
        return {};
    std::vector<uint8_t> raw;
    raw.reserve(kXAddressLength);
    if (address.type == AT_PKH) {
        raw.push_back(kClassicVersion);
    } else {
        const uint8_t* prefix = testNetwork_ ? kTestPrefix : kMainPrefix;
        raw.insert(raw.end(), prefix, prefix + 2);
    }
    raw.insert(raw.end(), address.accountId.begin(), address.accountId.end());
    if (address.type == AT_XRipple) {
        // A tag past 32 bits only reads back under the 64-bit flag.
        const uint64_t tag = address.hasTag ? address.tag : 0;
        raw.push_back(!address.hasTag ? kFlagNoTag : (tag > UINT32_MAX ? kFlagTag64 : kFlagTag32));
        for (int i = 0; i < 8; ++i)
            raw.push_back(static_cast<uint8_t>(tag >> (8 * i)));
    }
    uint8_t digest[32];
    Hash(raw.data(), raw.size(), digest, sizeof digest);
    raw.insert(raw.end(), digest, digest + kChecksumLength);
    return TSTools::EncodeBase58(raw, B58_ripple);
}

std::string CurrencyRipple::ValidatedAddress(const char* address) const
{
    if (!address)
        return {};
    try {
        const std::string text(address);
        return AddressType(text) != AT_errType ? text : std::string();
    } catch (const std::bad_alloc&) {
        return {};
    }
}

uint8_t CurrencyRipple::AddressType(const std::string& address) const
{
    if (address.empty())
        return AT_errType;
    return DecodeAddress(address).type;
}

std::string CurrencyRipple::AddressToType(const std::string& address, uint8_t type, const std::string&) const
{
    if (type != AT_PKH && type != AT_XRipple)
        return {};
    xrpAddressS decoded = DecodeAddress(address);
    if (decoded.type == AT_errType)
        return {};
    decoded.type = type;
    if (type == AT_PKH) {
        decoded.hasTag = false;
        decoded.tag = 0;
    }
    return EncodeAddress(decoded);
}

bool CurrencyRipple::IsUtxoCoin() const { return false; }

bool CurrencyRipple::IsAccountCoin() const { return true; }

std::vector<uint8_t> CurrencyRipple::WalletAddressTypes() const { return {AT_PKH, AT_XRipple}; }

uint32_t CurrencyRipple::TransactionSize(const sizeParametersS& parameters) const
{
    const uint32_t size = parameters.sizeFlag ? kSignedSize : kUnsignedSize;
    if (parameters.sizeResult)
        *parameters.sizeResult = size;
    return size;
}

// --- Payments

void CurrencyRipple::WritePayment(const xrpPaymentS& payment, std::vector<uint8_t>& out)
{
    out.push_back(kTransactionTypeId);
    PutBig(out, payment.transactionType, 2);
    out.push_back(kFlagsId);
    PutBig(out, payment.flags, 4);
    out.push_back(kSequenceId);
    PutBig(out, payment.sequence, 4);
    if (payment.hasDestinationTag) {
        out.push_back(kDestinationTagId);
        PutBig(out, payment.destinationTag, 4);
    }
    if (payment.lastLedgerSequence != 0) {
        out.insert(out.end(), kLastLedgerId, kLastLedgerId + 2);
        PutBig(out, payment.lastLedgerSequence, 4);
    }
    out.push_back(kAmountId);
    PutBig(out, kNativePositive | (payment.amount & kMaxDrops), 8);
    out.push_back(kFeeId);
    PutBig(out, kNativePositive | (payment.fee & kMaxDrops), 8);
    PutBlob(out, kSigningPubKeyId, payment.signingPubKey);
    if (!payment.txnSignature.empty())
        PutBlob(out, kTxnSignatureId, payment.txnSignature);
    PutBlob(out, kAccountId, payment.account);
    PutBlob(out, kDestinationId, payment.destination);
}

size_t CurrencyRipple::ReadPayment(const uint8_t* data, size_t length, bool isSigned, xrpPaymentS* payment)
{
    if (!data || !payment || length <= 7)
        return 0;
    xrpPaymentS tx;
    Reader r{data, data + length};
    if (r.p[0] != kTransactionTypeId || r.p[1] != 0 || r.p[2] != 0 || r.p[3] != kFlagsId)
        return 0;
    r.p += 4;
    tx.flags = static_cast<uint32_t>(r.Big(4));

    if (r.left() <= 4 || *r.p != kSequenceId)
        return 0;
    ++r.p;
    tx.sequence = static_cast<uint32_t>(r.Big(4));

    if (r.left() > 4 && *r.p == kDestinationTagId) {
        ++r.p;
        tx.hasDestinationTag = true;
        tx.destinationTag = static_cast<uint32_t>(r.Big(4));
    }
    if (r.left() <= 5)
        return 0;
    if (r.p[0] == kLastLedgerId[0] && r.p[1] == kLastLedgerId[1]) {
        r.p += 2;
        tx.lastLedgerSequence = static_cast<uint32_t>(r.Big(4));
    }
    if (!r.Amount(kAmountId, &tx.amount) || !r.Amount(kFeeId, &tx.fee))
        return 0;
    if (!r.Blob(kSigningPubKeyId, &tx.signingPubKey))
        return 0;
    // A signed Payment carries a signature; an empty one would not be
    // written back, and the id would be that of other bytes.
    if (isSigned && (!r.Blob(kTxnSignatureId, &tx.txnSignature) || tx.txnSignature.empty()))
        return 0;
    if (!r.Blob(kAccountId, &tx.account) || !r.Blob(kDestinationId, &tx.destination))
        return 0;
    // An AccountID is always 20 bytes; any other length is no Payment.
    if (tx.account.size() != kAccountIdLength || tx.destination.size() != kAccountIdLength)
        return 0;
    tx.length = static_cast<uint64_t>(r.p - data);
    *payment = std::move(tx);
    return static_cast<size_t>(payment->length);
}

uint16_t CurrencyRipple::GenerateUnsignedTransaction(const char* sourceAddress, std::vector<uint8_t>* output,
                                                     generateTransactionParameters* parameters,
                                                     const std::vector<uint8_t>&)
{
    if (!output || !parameters || !sourceAddress)
        return EC_WRONG_PARAMETER_VALUE;
    try {
        const rippleParametersS& request = parameters->ripple;
        const xrpAddressS source = DecodeAddress(sourceAddress);
        const std::string destinationText(request.destination.address,
                                          strnlen(request.destination.address, sizeof request.destination.address));
        const xrpAddressS destination = DecodeAddress(destinationText);
        if (source.type == AT_errType || destination.type == AT_errType)
            return EC_WRONG_PARAMETER_VALUE;

        // An amount or fee the 62 drop bits cannot hold would be written as
        // another number; refuse it rather than cut it.
        const uint256_t amount = AmountFromWords(request.destination.amount);
        if (amount > uint256_t(kMaxDrops) || request.fee > kMaxDrops)
            return EC_WRONG_PARAMETER_VALUE;

        xrpPaymentS payment;
        payment.transactionType = 0;
        payment.flags = kFullyCanonical;
        payment.sequence = static_cast<uint32_t>(request.nonce);
        payment.lastLedgerSequence = 0;
        payment.amount = static_cast<uint64_t>(amount);
        payment.fee = request.fee;
        payment.signingPubKey.assign(kKeyLength, 0);
        payment.account = source.accountId;
        payment.destination = destination.accountId;
        const bool xDestination = destination.type == AT_XRipple;
        if (xDestination)
            payment.flags |= kXAddressMarker;

        if (request.destinationTag && request.destinationTag[0] != '\0') {
            uint32_t tag = 0;
            if (!ParseTag(request.destinationTag, &tag))
                return EC_WRONG_PARAMETER_VALUE;
            if (xDestination && (!destination.hasTag || destination.tag != tag))
                return EC_WRONG_DATA;
            payment.hasDestinationTag = true;
            payment.destinationTag = tag;
        } else if (xDestination && destination.hasTag) {
            // A 64-bit tag has no place in the 32-bit field.
            if (destination.tag > UINT32_MAX)
                return EC_WRONG_PARAMETER_VALUE;
            payment.hasDestinationTag = true;
            payment.destinationTag = static_cast<uint32_t>(destination.tag);
        }

        std::vector<uint8_t> bytes;
        bytes.reserve(kSignedSize);
        WritePayment(payment, bytes);
        bytes.resize(kSignedSize, 0);
        *output = std::move(bytes);
        return EC_NO_ERROR;
    } catch (const std::bad_alloc&) {
        return EC_INSUFFICIENT_MEMORY;
    }
}

bool CurrencyRipple::CheckExchange(const exchangeSigInfoS* exchange, const uint256_t& multiplier,
                                   const parsedTransactionS& parsed) const
{
    return CheckSingleOutputExchange(*this, exchange, multiplier, parsed);
}

uint32_t CurrencyRipple::ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed,
                                          bool isSigned, const exchangeSigInfoS* exchange,
                                          const uint256_t& multiplier, const char*)
{
    if (parsed) {
        parsed->valid = 0;
        parsed->fee = UINT64_MAX;
    }
    try {
        xrpPaymentS payment;
        if (ReadPayment(data, length, isSigned, &payment) == 0)
            return 0;

        xrpAddressS destination;
        destination.type = (payment.flags & kXAddressMarker) ? AT_XRipple : AT_PKH;
        destination.accountId = payment.destination;
        destination.hasTag = payment.hasDestinationTag;
        destination.tag = payment.destinationTag;

        parsedTransactionS record;
        transactionEntryS entry;
        entry.address = EncodeAddress(destination);
        entry.amount = uint256_t(payment.amount);
        entry.operation = name_;
        entry.memo = payment.hasDestinationTag ? std::to_string(payment.destinationTag) : std::string();
        entry.reserved1 = 0;
        entry.reserved2 = 0;
        entry.addressType = AT_errType;
        record.entries.push_back(std::move(entry));
        record.fee = payment.fee;
        record.feePrice = 1;
        record.valid = 1;
        if (!CheckExchange(exchange, multiplier, record))
            return 0;
        record.size = static_cast<uint32_t>(payment.length);
        record.currencyName = name_;
        if (parsed)
            *parsed = std::move(record);
        return static_cast<uint32_t>(payment.length);
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

uint16_t CurrencyRipple::TransactionIdFromData(const uint8_t* data, uint32_t length, char* output,
                                               uint32_t* outputLength)
{
    if (!outputLength)
        return EC_WRONG_LENGTH;
    const uint32_t capacity = *outputLength;
    *outputLength = kIdText;
    if (!output || capacity < kIdText)
        return EC_WRONG_LENGTH;
    try {
        xrpPaymentS payment;
        const size_t read = ReadPayment(data, length, true, &payment);
        if (read == 0)
            return EC_WRONG_CHECKSUM;
        // The id covers every byte given. Fields behind Destination (memos,
        // for one) belong to the transaction; bytes that are no such fields
        // make it no transaction at all, and leaving them out would give the
        // id of another one.
        Reader rest{data + read, data + length};
        if (!SkipFields(rest, kDestinationField, false, 0))
            return EC_WRONG_CHECKSUM;
        std::vector<uint8_t> bytes(kTxIdPrefix, kTxIdPrefix + sizeof kTxIdPrefix);
        bytes.insert(bytes.end(), data, data + length);
        // Bit 0 of Flags is the wallet's own marker; the signature is taken
        // without it.
        bytes[sizeof kTxIdPrefix + kFlagsLowByte] &= static_cast<uint8_t>(~kXAddressMarker);
        uint8_t digest[64];
        TSHash::Sha512(bytes.data(), bytes.size(), digest);
        const std::string id = TSTools::MakeHex(std::vector<uint8_t>(digest, digest + 32), false);
        std::memcpy(output, id.c_str(), kIdText);
        return EC_NO_ERROR;
    } catch (const std::bad_alloc&) {
        return EC_INSUFFICIENT_MEMORY;
    }
}
