#include "devicelib/currency/CurrencyStellar.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "devicelib/currency/ExchangeInfo.h"
#include "shared/hash/Hashes.h"

namespace {

// SEP-0023: version byte 6 << 3 ("G"), 32 key bytes, CRC-16/XMODEM
// little-endian: 35 bytes, 56 Base32 characters without padding.
constexpr uint8_t kAccountVersion = 6 << 3;
constexpr size_t kKeyLength = 32;
constexpr size_t kStrKeyBytes = 1 + kKeyLength + 2;
constexpr size_t kStrKeyLength = 56;

constexpr char kMainPassphrase[] = "Public Global Stellar Network ; September 2015";
constexpr char kTestPassphrase[] = "Test SDF Network ; September 2015";

constexpr uint32_t kEnvelopeTypeTx = 2;
constexpr uint32_t kOpCreateAccount = 0;
constexpr uint32_t kOpPayment = 1;
constexpr uint32_t kMemoNone = 0, kMemoText = 1, kMemoId = 2;
// Memo.text is string<28>.
constexpr size_t kMaxMemoText = 28;
constexpr size_t kSignatureLength = 64;

// Size estimate: the signature base with the longest memo and no operation,
// a Payment operation, a decorated signature; the signed form drops network
// id and envelope type (36) and adds the signature count (4).
constexpr uint64_t kBaseSize = 132;
constexpr uint64_t kOperationSize = 56;
constexpr uint64_t kSignatureSize = 72;
constexpr uint64_t kSignedAdjust = 32;
constexpr uint32_t kIdText = 65;

// CRC-16/XMODEM: polynomial 0x1021, initial value 0, no reflection.
uint16_t Crc16Xmodem(const uint8_t* data, size_t length)
{
    uint16_t crc = 0;
    for (size_t i = 0; i < length; ++i) {
        crc = static_cast<uint16_t>(crc ^ (data[i] << 8));
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutU64(std::vector<uint8_t>& out, uint64_t v)
{
    for (int i = 7; i >= 0; --i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A cursor that never reads past `end`; callers check left() first.
struct Reader {
    const uint8_t* p;
    const uint8_t* end;

    size_t left() const { return static_cast<size_t>(end - p); }
    uint32_t U32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | *p++;
        return v;
    }
    uint64_t U64()
    {
        const uint64_t high = U32();
        return (high << 32) | U32();
    }
    template <size_t N> void Bytes(std::array<uint8_t, N>& out)
    {
        std::copy_n(p, N, out.begin());
        p += N;
    }
};

// The memo id a memo text stands for: canonical decimal digits (no sign, no
// blank, no leading zero but in "0" itself) or "0x"/"0X" and hexadecimal
// digits, within 64 bits and not all ones. Anything else, "010" among it, is
// a text memo and never silently another number.
bool MemoIdFromText(const std::string& text, uint64_t* id)
{
    auto digitValue = [](char c, unsigned base) -> int {
        int v = -1;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        return v >= 0 && static_cast<unsigned>(v) < base ? v : -1;
    };
    unsigned base = 10;
    size_t start = 0;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        start = 2;
    } else if (text.size() > 1 && text[0] == '0') {
        return false;
    }
    if (start >= text.size())
        return false;
    uint64_t v = 0;
    for (size_t i = start; i < text.size(); ++i) {
        const int d = digitValue(text[i], base);
        if (d < 0 || v > (UINT64_MAX - static_cast<uint64_t>(d)) / base)
            return false;
        v = v * base + static_cast<uint64_t>(d);
    }
    if (v == UINT64_MAX)
        return false;
    *id = v;
    return true;
}

} // namespace

CurrencyStellar::CurrencyStellar(bool testNetwork) : Currency(testNetwork, testNetwork ? "XLM-T" : "XLM", true) {}

CurrencyStellar::~CurrencyStellar() = default;

std::array<uint8_t, 32> CurrencyStellar::NetworkId() const
{
    const char* passphrase = testNetwork_ ? kTestPassphrase : kMainPassphrase;
    std::array<uint8_t, 32> id{};
    TSHash::Sha256(reinterpret_cast<const uint8_t*>(passphrase), std::strlen(passphrase), id.data());
    return id;
}

// --- account ids

std::vector<uint8_t> CurrencyStellar::DecodeAccount(const std::string& address)
{
    // SEP-0023 allows one text per key: upper-case RFC 4648 letters and
    // digits, no padding. 56 such characters carry exactly 35 bytes, so the
    // text re-encodes to itself.
    if (address.size() != kStrKeyLength)
        return {};
    for (const char c : address) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '2' && c <= '7')))
            return {};
    }
    const std::vector<uint8_t> raw = TSTools::Base32Decode(address);
    if (raw.size() != kStrKeyBytes || raw[0] != kAccountVersion)
        return {};
    const uint16_t crc = Crc16Xmodem(raw.data(), raw.size() - 2);
    if (raw[kStrKeyBytes - 2] != (crc & 0xFF) || raw[kStrKeyBytes - 1] != (crc >> 8))
        return {};
    return std::vector<uint8_t>(raw.begin() + 1, raw.begin() + 1 + kKeyLength);
}

std::string CurrencyStellar::EncodeAccount(const std::vector<uint8_t>& key)
{
    if (key.size() != kKeyLength)
        return {};
    std::vector<uint8_t> raw;
    raw.reserve(kStrKeyBytes);
    raw.push_back(kAccountVersion);
    raw.insert(raw.end(), key.begin(), key.end());
    const uint16_t crc = Crc16Xmodem(raw.data(), raw.size());
    raw.push_back(static_cast<uint8_t>(crc & 0xFF));
    raw.push_back(static_cast<uint8_t>(crc >> 8));
    return TSTools::Base32Encode(raw);
}

uint8_t CurrencyStellar::AddressType(const std::string& address) const
{
    return DecodeAccount(address).empty() ? AT_errType : AT_PKH;
}

std::string CurrencyStellar::ValidatedAddress(const char* address) const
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

bool CurrencyStellar::IsUtxoCoin() const { return false; }

bool CurrencyStellar::IsAccountCoin() const { return true; }

bool CurrencyStellar::UsesEd25519() const { return true; }

uint32_t CurrencyStellar::TransactionSize(const sizeParametersS& parameters) const
{
    uint64_t size = kBaseSize + kOperationSize * parameters.outputCount;
    if (parameters.sizeFlag)
        size += kSignatureSize * parameters.inputCount - kSignedAdjust;
    const uint32_t result = static_cast<uint32_t>(std::min<uint64_t>(size, UINT32_MAX));
    if (parameters.sizeResult)
        *parameters.sizeResult = result;
    return result;
}

// --- transactions

void CurrencyStellar::WriteTransaction(const xlmTransactionS& transaction, std::vector<uint8_t>& out)
{
    const bool isSigned = !transaction.signatures.empty();
    if (!isSigned) {
        out.insert(out.end(), transaction.networkId.begin(), transaction.networkId.end());
        PutU32(out, transaction.envelopeType);
    }
    PutU32(out, transaction.sourceKeyType);
    out.insert(out.end(), transaction.sourceKey.begin(), transaction.sourceKey.end());
    PutU32(out, transaction.fee);
    PutU64(out, static_cast<uint64_t>(transaction.sequenceNumber));
    PutU32(out, transaction.preconditionsType);
    PutU32(out, transaction.memoType);
    if (transaction.memoType == kMemoText) {
        PutU32(out, static_cast<uint32_t>(transaction.memoText.size()));
        out.insert(out.end(), transaction.memoText.begin(), transaction.memoText.end());
        out.insert(out.end(), (4 - transaction.memoText.size() % 4) % 4, 0);
    } else if (transaction.memoType == kMemoId) {
        PutU64(out, transaction.memoId);
    }
    PutU32(out, static_cast<uint32_t>(transaction.operations.size()));
    for (const xlmOperationS& op : transaction.operations) {
        PutU32(out, op.sourcePresent);
        PutU32(out, op.type);
        PutU32(out, op.destinationKeyType);
        out.insert(out.end(), op.destination.begin(), op.destination.end());
        if (op.type == kOpPayment)
            PutU32(out, op.assetType);
        PutU64(out, static_cast<uint64_t>(op.amount));
    }
    PutU32(out, transaction.ext);
    if (isSigned) {
        PutU32(out, static_cast<uint32_t>(transaction.signatures.size()));
        for (const xlmSignatureS& sig : transaction.signatures) {
            out.insert(out.end(), sig.hint.begin(), sig.hint.end());
            PutU32(out, static_cast<uint32_t>(sig.signature.size()));
            out.insert(out.end(), sig.signature.begin(), sig.signature.end());
        }
    }
}

size_t CurrencyStellar::ReadTransaction(const uint8_t* data, size_t length, bool isSigned,
                                        xlmTransactionS* transaction) const
{
    if (!data || !transaction)
        return 0;
    xlmTransactionS tx;
    Reader r{data, data + length};
    tx.networkId = NetworkId();
    if (!isSigned) {
        if (r.left() < 36 || !std::equal(tx.networkId.begin(), tx.networkId.end(), r.p))
            return 0;
        r.p += 32;
        if (r.U32() != kEnvelopeTypeTx)
            return 0;
    }
    tx.envelopeType = kEnvelopeTypeTx;

    if (r.left() < 60)
        return 0;
    tx.sourceKeyType = r.U32();
    if (tx.sourceKeyType != 0)
        return 0;
    r.Bytes(tx.sourceKey);
    tx.fee = r.U32();
    tx.sequenceNumber = static_cast<int64_t>(r.U64());
    tx.preconditionsType = r.U32();
    if (tx.preconditionsType != 0)
        return 0;

    tx.memoType = r.U32();
    if (tx.memoType == kMemoText) {
        if (r.left() < 4)
            return 0;
        const uint32_t n = r.U32();
        const size_t padded = (static_cast<size_t>(n) + 3) / 4 * 4;
        if (n > kMaxMemoText || r.left() < padded)
            return 0;
        tx.memoText.assign(reinterpret_cast<const char*>(r.p), n);
        // XDR pads with zero bytes; any other padding would not write back
        // to the same bytes, nor hash to the same id.
        if (std::any_of(r.p + n, r.p + padded, [](uint8_t b) { return b != 0; }))
            return 0;
        r.p += padded;
    } else if (tx.memoType == kMemoId) {
        if (r.left() < 8)
            return 0;
        tx.memoId = r.U64();
    } else if (tx.memoType != kMemoNone) {
        return 0;
    }

    if (r.left() < 4)
        return 0;
    const uint32_t count = r.U32();
    for (uint32_t i = 0; i < count; ++i) {
        if (r.left() < 48)
            return 0;
        xlmOperationS op;
        op.sourcePresent = r.U32();
        op.type = r.U32();
        op.destinationKeyType = r.U32();
        if (op.sourcePresent != 0 || (op.type != kOpCreateAccount && op.type != kOpPayment)
            || op.destinationKeyType != 0)
            return 0;
        r.Bytes(op.destination);
        if (op.type == kOpPayment) {
            op.assetType = r.U32();
            if (op.assetType != 0)
                return 0;
        }
        if (r.left() < 8)
            return 0;
        op.amount = static_cast<int64_t>(r.U64());
        // A negative amount is no payment; shown as unsigned it would be a
        // number past 2^63.
        if (op.amount < 0)
            return 0;
        tx.operations.push_back(op);
    }

    if (r.left() < 4)
        return 0;
    tx.ext = r.U32();
    if (tx.ext != 0)
        return 0;

    if (isSigned) {
        if (r.left() < 4)
            return 0;
        const uint32_t signatures = r.U32();
        for (uint32_t i = 0; i < signatures; ++i) {
            if (r.left() <= 7)
                return 0;
            xlmSignatureS sig;
            r.Bytes(sig.hint);
            if (r.U32() != kSignatureLength || r.left() < kSignatureLength)
                return 0;
            r.Bytes(sig.signature);
            tx.signatures.push_back(sig);
        }
    }
    tx.length = static_cast<uint64_t>(r.p - data);
    *transaction = std::move(tx);
    return static_cast<size_t>(transaction->length);
}

uint16_t CurrencyStellar::GenerateUnsignedTransaction(const char* sourceAddress, std::vector<uint8_t>* output,
                                                      generateTransactionParameters* parameters,
                                                      const std::vector<uint8_t>&)
{
    if (!output || !parameters || !sourceAddress)
        return EC_WRONG_PARAMETER_VALUE;
    try {
        const stellarParametersS& request = parameters->stellar;
        xlmTransactionS tx;
        tx.networkId = NetworkId();
        tx.envelopeType = kEnvelopeTypeTx;
        const std::vector<uint8_t> source = DecodeAccount(sourceAddress);
        if (source.empty())
            return EC_WRONG_PARAMETER_VALUE;
        std::copy(source.begin(), source.end(), tx.sourceKey.begin());
        // The fee is a uint32 on the chain: a larger one is refused rather
        // than cut to its low bits, which the read-back could not tell from
        // a request for that smaller fee.
        if (request.fee > UINT32_MAX)
            return EC_WRONG_PARAMETER_VALUE;
        tx.fee = static_cast<uint32_t>(request.fee);
        tx.sequenceNumber = static_cast<int64_t>(request.nonce);

        if (request.memo && request.memo[0] != '\0') {
            const size_t n = strnlen(request.memo, kMaxMemoText + 1);
            if (n > kMaxMemoText)
                return EC_WRONG_DATA;
            tx.memoText.assign(request.memo, n);
            if (MemoIdFromText(tx.memoText, &tx.memoId)) {
                tx.memoType = kMemoId;
                tx.memoText.clear();
            } else {
                tx.memoType = kMemoText;
            }
        }

        // 0 Payment, 1 CreateAccount; anything else (0xFF among it: the
        // facade has not decided) is no instruction to build from.
        if (request.createDestination > 1)
            return EC_WRONG_PARAMETER_VALUE;
        const std::string destinationText(request.destination.address,
                                          strnlen(request.destination.address, sizeof request.destination.address));
        const std::vector<uint8_t> destination = DecodeAccount(destinationText);
        if (destination.empty())
            return EC_WRONG_PARAMETER_VALUE;
        // The amount is an int64 on the chain: a larger one would be cut or
        // turn negative.
        const uint256_t amount = AmountFromWords(request.destination.amount);
        if (amount > uint256_t(static_cast<uint64_t>(INT64_MAX)))
            return EC_WRONG_PARAMETER_VALUE;

        xlmOperationS op;
        op.type = request.createDestination ? kOpCreateAccount : kOpPayment;
        std::copy(destination.begin(), destination.end(), op.destination.begin());
        op.amount = static_cast<int64_t>(static_cast<uint64_t>(amount));
        tx.operations.push_back(op);

        std::vector<uint8_t> bytes;
        WriteTransaction(tx, bytes);
        bytes.resize(kBaseSize + kOperationSize + kSignatureSize - kSignedAdjust, 0);
        *output = std::move(bytes);
        return EC_NO_ERROR;
    } catch (const std::bad_alloc&) {
        return EC_INSUFFICIENT_MEMORY;
    }
}

bool CurrencyStellar::CheckExchange(const exchangeSigInfoS* exchange, const uint256_t& multiplier,
                                    const parsedTransactionS& parsed) const
{
    return CheckSingleOutputExchange(*this, exchange, multiplier, parsed);
}

uint32_t CurrencyStellar::ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed,
                                           bool isSigned, const exchangeSigInfoS* exchange,
                                           const uint256_t& multiplier, const char*)
{
    if (parsed) {
        parsed->valid = 0;
        parsed->fee = UINT64_MAX;
    }
    try {
        xlmTransactionS tx;
        if (ReadTransaction(data, length, isSigned, &tx) == 0 || tx.operations.empty())
            return 0;
        const std::string memo = tx.memoType == kMemoText ? tx.memoText
                                 : tx.memoType == kMemoId ? std::to_string(tx.memoId)
                                                          : std::string();
        parsedTransactionS record;
        // One entry per operation: an operation left out of the record would
        // pass the comparison of the unsigned and the signed transaction
        // unseen.
        for (const xlmOperationS& op : tx.operations) {
            transactionEntryS entry;
            entry.address = EncodeAccount(std::vector<uint8_t>(op.destination.begin(), op.destination.end()));
            entry.amount = uint256_t(static_cast<uint64_t>(op.amount));
            entry.operation = name_;
            entry.memo = memo;
            entry.reserved1 = 0;
            entry.reserved2 = 0;
            entry.addressType = AT_errType;
            record.entries.push_back(std::move(entry));
        }
        record.fee = tx.fee;
        record.feePrice = 1;
        record.valid = 1;
        if (!CheckExchange(exchange, multiplier, record))
            return 0;
        record.size = static_cast<uint32_t>(tx.length);
        record.currencyName = name_;
        if (parsed)
            *parsed = std::move(record);
        return static_cast<uint32_t>(tx.length);
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

uint16_t CurrencyStellar::TransactionIdFromData(const uint8_t* data, uint32_t length, char* output,
                                                uint32_t* outputLength)
{
    if (!outputLength)
        return EC_WRONG_LENGTH;
    const uint32_t capacity = *outputLength;
    *outputLength = kIdText;
    if (!output || capacity < kIdText)
        return EC_WRONG_LENGTH;
    try {
        xlmTransactionS tx;
        if (ReadTransaction(data, length, true, &tx) == 0)
            return EC_WRONG_CHECKSUM;
        tx.signatures.clear();
        tx.networkId = NetworkId();
        tx.envelopeType = kEnvelopeTypeTx;
        std::vector<uint8_t> base;
        WriteTransaction(tx, base);
        std::vector<uint8_t> digest(32);
        TSHash::Sha256(base.data(), base.size(), digest.data());
        const std::string id = TSTools::MakeHex(digest, false);
        std::memcpy(output, id.c_str(), kIdText);
        return EC_NO_ERROR;
    } catch (const std::bad_alloc&) {
        return EC_INSUFFICIENT_MEMORY;
    }
}
