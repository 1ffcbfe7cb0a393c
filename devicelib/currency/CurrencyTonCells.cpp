// CurrencyTon: the cells of a wallet transfer, their bag-of-cells form and
// the signing payload, written and read back.
//
// Bag of cells (crypto/tl/boc.tlb, serialized_boc#b5ee9c72) with two cells,
// one root, one-byte sizes and offsets and a CRC-32C behind:
//   b5 ee 9c 72 | 41 01 02 01 00 | size | 00 | root: 01 df <112 bytes> 01
//   | message: 00 <2 x length> <data> | CRC-32C, little-endian
#include "devicelib/currency/CurrencyTon.h"

#include <algorithm>
#include <cstring>

#include "shared/tools/TSTools.h"

namespace {

constexpr uint8_t kBocMagic[4] = {0xB5, 0xEE, 0x9C, 0x72};
// has_idx 0, has_crc32c 1, has_cache_bits 0, flags 0, size 1; off_bytes 1;
// two cells, one root, none absent.
constexpr uint8_t kBocHeader[5] = {0x41, 0x01, 0x02, 0x01, 0x00};
constexpr size_t kBocHeaderLength = 11; // magic, the five bytes, size, root index
constexpr size_t kCrcLength = 4;
constexpr unsigned int kCastagnoli = 0x82F63B78;
constexpr uint8_t kRequiredSendMode = 3;
// Gram counts are four bits; the writer counts hexadecimal digits.
constexpr unsigned kMaxGramsDigits = 15;
constexpr size_t kAccountIdLength = 32;

// Bits are written most significant first, each field where the last ended.
class BitWriter {
public:
    void Bits(uint64_t value, unsigned count)
    {
        for (unsigned i = count; i-- > 0;)
            Bit(static_cast<unsigned>((value >> i) & 1u));
    }
    void Bit(unsigned bit)
    {
        if (used_ % 8 == 0)
            bytes_.push_back(0);
        if (bit)
            bytes_.back() |= static_cast<uint8_t>(0x80u >> (used_ % 8));
        ++used_;
    }
    void Bytes(const uint8_t* data, size_t length)
    {
        for (size_t i = 0; i < length; ++i)
            Bits(data[i], 8);
    }
    size_t BitCount() const { return used_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
    size_t used_ = 0;
};

// Reads bits most significant first; every read past the end fails and
// leaves the reader failed.
class BitReader {
public:
    BitReader(const uint8_t* data, size_t length) : data_(data), bits_(length * 8) {}

    bool Bits(unsigned count, uint64_t* value)
    {
        if (count > 64 || bits_ - pos_ < count)
            return false;
        uint64_t v = 0;
        for (unsigned i = 0; i < count; ++i, ++pos_)
            v = (v << 1) | ((data_[pos_ / 8] >> (7 - pos_ % 8)) & 1u);
        *value = v;
        return true;
    }
    // A field that must hold this value.
    bool Expect(unsigned count, uint64_t expected)
    {
        uint64_t v = 0;
        return Bits(count, &v) && v == expected;
    }
    bool Bytes(size_t count, std::vector<uint8_t>* out)
    {
        if ((bits_ - pos_) / 8 < count)
            return false;
        out->resize(count);
        for (size_t i = 0; i < count; ++i) {
            uint64_t v = 0;
            Bits(8, &v);
            (*out)[i] = static_cast<uint8_t>(v);
        }
        return true;
    }
    size_t Position() const { return pos_; }
    size_t Remaining() const { return bits_ - pos_; }

private:
    const uint8_t* data_;
    size_t bits_;
    size_t pos_ = 0;
};

uint32_t WalletId(int8_t workchain)
{
    return CurrencyTon::kWalletIdBase + static_cast<uint32_t>(static_cast<int32_t>(workchain));
}

uint32_t ReadBigEndian32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// The number of hexadecimal digits of the amount: the Grams count this
// wallet writes (1 TON, 0x3B9ACA00, takes eight bytes, four of them zero).
unsigned HexDigits(const uint256_t& amount)
{
    return (static_cast<unsigned>(amount.bits()) + 3) / 4;
}

// Wallet id, valid-until, sequence number, send mode.
void WriteSigningHeader(BitWriter& w, const TonTransaction& t)
{
    w.Bits(WalletId(t.workchain), 32);
    w.Bits(t.validUntil, 32);
    w.Bits(t.sequence, 32);
    w.Bits(t.sendMode, 8);
}

// Reads the header and holds its wallet id to the workchain it names: the
// id of a wallet on workchain w is kWalletIdBase + w, so its last byte less
// 23 gives the workchain back.
bool ReadSigningHeader(const uint8_t* p, TonTransaction* t)
{
    const uint32_t walletId = ReadBigEndian32(p);
    const auto workchain = static_cast<int8_t>(static_cast<uint8_t>(p[3] - 23));
    if (walletId != WalletId(workchain) || p[12] != kRequiredSendMode)
        return false;
    t->workchain = workchain;
    t->validUntil = ReadBigEndian32(p + 4);
    t->sequence = ReadBigEndian32(p + 8);
    t->sendMode = p[12];
    return true;
}

// The root cell: ext_in_msg_info$10, src addr_none$00, dest addr_std$10 with
// no anycast, workchain, account id, import fee 0, no state init, body
// inline; the body is the signature (zeros until signed) and the signing
// header. The builder has no wallet address, so the destination field
// repeats the internal message's; the reader holds the two to agree.
std::vector<uint8_t> EncodeRoot(const TonTransaction& t)
{
    BitWriter w;
    w.Bits(0b10, 2);
    w.Bits(0b00, 2);
    w.Bits(0b10, 2);
    w.Bit(0);
    w.Bits(static_cast<uint8_t>(t.workchain), 8);
    w.Bytes(t.destination.data(), t.destination.size());
    w.Bits(0, 4);
    w.Bit(0);
    w.Bit(0);
    for (size_t i = 0; i < CurrencyTon::kSignatureLength; ++i)
        w.Bits(t.signature.size() == CurrencyTon::kSignatureLength ? t.signature[i] : 0, 8);
    WriteSigningHeader(w, t);
    // Completion tag: the data is 893 bits, not whole bytes.
    w.Bit(1);
    while (w.BitCount() % 8 != 0)
        w.Bit(0);
    return w.Take();
}

bool ReadRoot(const uint8_t* data, TonTransaction* t)
{
    BitReader r(data, CurrencyTon::kRootDataLength);
    uint64_t workchain = 0;
    std::vector<uint8_t> account, signature, header;
    if (!r.Expect(7, 0b1000100) || !r.Bits(8, &workchain) || !r.Bytes(kAccountIdLength, &account))
        return false;
    // Import fee zero (a Grams count of 0), no state init, body inline.
    if (!r.Expect(4, 0) || !r.Expect(2, 0))
        return false;
    if (!r.Bytes(CurrencyTon::kSignatureLength, &signature) || !r.Bytes(CurrencyTon::kSigningHeaderLength, &header))
        return false;
    // Completion tag of the 893 data bits.
    if (!r.Expect(3, 0b100) || r.Remaining() != 0)
        return false;
    if (!ReadSigningHeader(header.data(), t) || static_cast<uint8_t>(t->workchain) != workchain)
        return false;
    t->destination = std::move(account);
    // An unsigned transaction carries zeros where the signature goes.
    const bool signedRoot = std::any_of(signature.begin(), signature.end(), [](uint8_t b) { return b != 0; });
    t->signature = signedRoot ? std::move(signature) : std::vector<uint8_t>{};
    return true;
}

bool ReadBagOfCells(const uint8_t* data, size_t length, TonTransaction* t)
{
    if (length < 13 || std::memcmp(data + 4, kBocHeader, sizeof kBocHeader) != 0)
        return false;
    const size_t cellsSize = data[9];
    if (cellsSize + kBocHeaderLength + kCrcLength > length)
        return false;
    if (data[10] != 0 || data[11] != 1 || data[12] != CurrencyTon::kRootDescriptor2)
        return false;
    const size_t cellsEnd = kBocHeaderLength + cellsSize;
    // Root descriptors, root data, its reference, the message's descriptors.
    const size_t messageAt = 13 + CurrencyTon::kRootDataLength + 3;
    if (messageAt > cellsEnd)
        return false;
    const uint8_t* reference = data + 13 + CurrencyTon::kRootDataLength;
    if (reference[0] != 1 || reference[1] != 0)
        return false;
    // Whole bytes only: this wallet's message never ends mid-byte.
    const uint8_t d2 = reference[2];
    if (d2 % 2 != 0)
        return false;
    const size_t messageLength = d2 / 2;
    if (messageAt + messageLength != cellsEnd)
        return false;

    const unsigned int crc = TSTools::Crc32(data, cellsEnd, kCastagnoli);
    const uint32_t stored = uint32_t(data[cellsEnd]) | (uint32_t(data[cellsEnd + 1]) << 8)
                            | (uint32_t(data[cellsEnd + 2]) << 16) | (uint32_t(data[cellsEnd + 3]) << 24);
    if (crc != stored)
        return false;

    TonTransaction root;
    if (!ReadRoot(data + 13, &root))
        return false;
    TonTransaction message;
    if (!CurrencyTon::ReadInternalMessage(data + messageAt, messageLength, &message))
        return false;
    if (message.workchain != root.workchain || message.destination != root.destination)
        return false;
    root.bounce = message.bounce;
    root.amount = message.amount;
    root.comment = std::move(message.comment);
    *t = std::move(root);
    return true;
}

bool ReadSigningPayload(const uint8_t* data, size_t length, TonTransaction* t)
{
    if (length < CurrencyTon::kSigningHeaderLength)
        return false;
    TonTransaction header;
    if (!ReadSigningHeader(data, &header))
        return false;
    TonTransaction message;
    if (!CurrencyTon::ReadInternalMessage(data + CurrencyTon::kSigningHeaderLength,
                                          length - CurrencyTon::kSigningHeaderLength, &message))
        return false;
    if (message.workchain != header.workchain)
        return false;
    message.validUntil = header.validUntil;
    message.sequence = header.sequence;
    message.sendMode = header.sendMode;
    *t = std::move(message);
    return true;
}

} // namespace

std::vector<uint8_t> CurrencyTon::EncodeInternalMessage(const TonTransaction& t)
{
    const unsigned digits = HexDigits(t.amount);
    if (digits > kMaxGramsDigits || t.destination.size() != kAccountIdLength)
        return {};
    if (48 + digits + (t.comment.empty() ? 0 : 4 + t.comment.size()) > kMaxCellBytes)
        return {};

    BitWriter w;
    // int_msg_info$0, IHR disabled, bounce, not bounced, src addr_none$00,
    // dest addr_std$10, no anycast: 0x62 bounceable, 0x42 not.
    w.Bit(0);
    w.Bit(1);
    w.Bit(t.bounce ? 1 : 0);
    w.Bit(0);
    w.Bits(0b00, 2);
    w.Bits(0b10, 2);
    w.Bit(0);
    w.Bits(static_cast<uint8_t>(t.workchain), 8);
    w.Bytes(t.destination.data(), t.destination.size());
    w.Bits(digits, 4);
    for (unsigned i = digits; i-- > 0;)
        w.Bits(static_cast<uint8_t>(static_cast<unsigned>(t.amount >> (8 * i))), 8);
    w.Bit(0);       // no extra currencies
    w.Bits(0, 4);   // IHR fee
    w.Bits(0, 4);   // forwarding fee
    w.Bits(0, 64);  // logical time
    w.Bits(0, 32);  // creation time
    w.Bit(0);       // no state init
    w.Bit(0);       // body inline
    if (!t.comment.empty()) {
        w.Bits(0, 32); // text comment
        w.Bytes(reinterpret_cast<const uint8_t*>(t.comment.data()), t.comment.size());
    }
    return w.Take();
}

bool CurrencyTon::ReadInternalMessage(const uint8_t* data, size_t length, TonTransaction* t)
{
    if (!data || !t || length == 0 || length > kMaxCellBytes)
        return false;
    if (data[0] != 0x62 && data[0] != 0x42)
        return false;
    BitReader r(data, length);
    uint64_t ignored = 0, workchain = 0, count = 0;
    std::vector<uint8_t> account, amount;
    if (!r.Bits(8, &ignored) || !r.Expect(1, 0) || !r.Bits(8, &workchain) || !r.Bytes(kAccountIdLength, &account))
        return false;
    if (!r.Bits(4, &count) || !r.Bytes(static_cast<size_t>(count), &amount))
        return false;
    // No extra currencies, zero fees, logical and creation time, no state
    // init, body inline: all as the writer puts them.
    if (!r.Expect(1, 0) || !r.Expect(4, 0) || !r.Expect(4, 0) || !r.Expect(64, 0) || !r.Expect(32, 0)
        || !r.Expect(2, 0))
        return false;

    TonTransaction out;
    out.bounce = data[0] == 0x62 ? 1 : 0;
    out.workchain = static_cast<int8_t>(static_cast<uint8_t>(workchain));
    out.destination = std::move(account);
    for (uint8_t b : amount)
        out.amount = (out.amount << 8) | uint256_t(b);
    // The message fields end on a byte boundary (384 + 8 x count bits).
    const size_t at = r.Position() / 8;
    if (length - at >= 4) {
        if (ReadBigEndian32(data + at) != 0)
            return false;
        out.comment.assign(reinterpret_cast<const char*>(data + at + 4), length - at - 4);
    }
    *t = std::move(out);
    return true;
}

std::vector<uint8_t> CurrencyTon::EncodeTonTransaction(const TonTransaction& t)
{
    if (!t.signature.empty() && t.signature.size() != kSignatureLength)
        return {};
    const std::vector<uint8_t> message = EncodeInternalMessage(t);
    if (message.empty())
        return {};

    if (!t.signature.empty()) {
        BitWriter w;
        WriteSigningHeader(w, t);
        std::vector<uint8_t> out = w.Take();
        out.insert(out.end(), message.begin(), message.end());
        return out;
    }

    const std::vector<uint8_t> root = EncodeRoot(t);
    // Both cells' serialisations must fit the one-byte size field; with the
    // cell limits above they always do, and this keeps it so.
    const size_t cellsSize = root.size() + message.size() + 5;
    if (root.size() != kRootDataLength || cellsSize > 0xFF)
        return {};

    std::vector<uint8_t> out(kBocMagic, kBocMagic + sizeof kBocMagic);
    out.insert(out.end(), kBocHeader, kBocHeader + sizeof kBocHeader);
    out.push_back(static_cast<uint8_t>(cellsSize));
    out.push_back(0x00);                            // the root is cell 0
    out.push_back(0x01);                            // one reference
    out.push_back(kRootDescriptor2);
    out.insert(out.end(), root.begin(), root.end());
    out.push_back(0x01);                            // the reference: cell 1
    out.push_back(0x00);                            // no references
    out.push_back(static_cast<uint8_t>(2 * message.size()));
    out.insert(out.end(), message.begin(), message.end());
    const unsigned int crc = TSTools::Crc32(out.data(), out.size(), kCastagnoli);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(crc >> (8 * i)));
    return out;
}

bool CurrencyTon::ReadTonTransaction(const uint8_t* data, size_t length, TonTransaction* t)
{
    if (!data || !t || length < 4)
        return false;
    if (std::memcmp(data, kBocMagic, sizeof kBocMagic) == 0)
        return ReadBagOfCells(data, length, t);
    return ReadSigningPayload(data, length, t);
}
