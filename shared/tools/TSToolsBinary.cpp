// Small binary formats of the chains and the device: protobuf varints and a
// flat protobuf reader, Bitcoin compact sizes and the lists built from them,
// CBOR heads (RFC 8949), CRC-32 and tagged records.
//
// Every reader works on a cursor and an end pointer. Lengths read from the
// data are compared with what remains (end - cursor) before anything is read
// or allocated, never by forming a pointer past the end.
#include "shared/tools/TSTools.h"

#include <limits>

namespace {

size_t Remaining(const unsigned char* cursor, const unsigned char* end)
{
    return cursor < end ? static_cast<size_t>(end - cursor) : 0;
}

uint64_t ReadLittleEndian(const unsigned char* p, int bytes)
{
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

void AppendLittleEndian(std::vector<uint8_t>& out, uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

} // namespace

// --- protobuf varints

void TSTools::AddVarintEncode(std::vector<uint8_t>& out, uint256_t value)
{
    while (value >= 128u) {
        out.push_back(static_cast<uint8_t>(static_cast<unsigned int>(value & 0x7fu) | 0x80u));
        value >>= 7;
    }
    out.push_back(static_cast<uint8_t>(static_cast<unsigned int>(value)));
}

uint256_t TSTools::VarintDecode(const unsigned char** cursor, const unsigned char* end)
{
    uint256_t result;
    unsigned int shift = 0;
    const unsigned char* p = *cursor;
    while (p < end) {
        const unsigned char b = *p++;
        // A shift of 256 or more gives 0, so groups beyond bit 255 are dropped.
        if (shift < 256) {
            result += uint256_t(b & 0x7fu) << shift;
            shift += 7;
        }
        if (!(b & 0x80))
            break;
    }
    *cursor = p;
    return result;
}

std::unordered_map<int, std::string> TSTools::ProtoDecode(const std::vector<uint8_t>& message)
{
    std::unordered_map<int, std::string> fields;
    const unsigned char* cursor = message.data();
    const unsigned char* end = cursor + message.size();
    while (cursor < end) {
        const uint64_t key = static_cast<uint64_t>(VarintDecode(&cursor, end));
        if (cursor >= end)
            return {};
        const int field = static_cast<int>(static_cast<uint32_t>(key >> 3));
        switch (key & 7) {
        case 0:
            fields[field] = VarintDecode(&cursor, end).str(10);
            break;
        case 1:
            if (Remaining(cursor, end) < 8)
                return {};
            fields[field] = uint256_t(ReadLittleEndian(cursor, 8)).str(10);
            cursor += 8;
            break;
        case 2: {
            const uint64_t length = static_cast<uint64_t>(VarintDecode(&cursor, end));
            if (length > Remaining(cursor, end))
                return {};
            fields[field] = std::string(reinterpret_cast<const char*>(cursor), static_cast<size_t>(length));
            cursor += length;
            break;
        }
        case 5:
            if (Remaining(cursor, end) < 4)
                return {};
            fields[field] = uint256_t(ReadLittleEndian(cursor, 4)).str(10);
            cursor += 4;
            break;
        default: // groups (3, 4) and the unassigned 6 and 7
            return {};
        }
    }
    return fields;
}

// --- Bitcoin compact sizes and the lists built from them

void TSTools::AppendVarInt(std::vector<uint8_t>* out, unsigned long long value)
{
    if (value <= 252) {
        out->push_back(static_cast<uint8_t>(value));
    } else if (value <= 0xffff) {
        out->push_back(0xfd);
        AppendLittleEndian(*out, value, 2);
    } else if (value <= 0xffffffffULL) {
        out->push_back(0xfe);
        AppendLittleEndian(*out, value, 4);
    } else {
        out->push_back(0xff);
        AppendLittleEndian(*out, value, 8);
    }
}

bool TSTools::GetVarInt(const unsigned char** cursor, unsigned long long* value, const unsigned char* end)
{
    const unsigned char* p = *cursor;
    if (p >= end)
        return false;
    int bytes = 0;
    switch (*p) {
    case 0xfd: bytes = 2; break;
    case 0xfe: bytes = 4; break;
    case 0xff: bytes = 8; break;
    default: break;
    }
    if (Remaining(p + 1, end) < static_cast<size_t>(bytes))
        return false;
    *value = bytes ? ReadLittleEndian(p + 1, bytes) : *p;
    *cursor = p + 1 + bytes;
    return true;
}

std::vector<uint8_t> TSTools::RLPEncode(const std::vector<std::string>& items, bool hex)
{
    std::vector<uint8_t> body;
    for (const auto& item : items) {
        if (hex) {
            const std::vector<uint8_t> bytes = DecodeHex(item);
            AppendVarInt(&body, bytes.size());
            body.insert(body.end(), bytes.begin(), bytes.end());
        } else {
            AppendVarInt(&body, item.size());
            body.insert(body.end(), item.begin(), item.end());
        }
    }
    std::vector<uint8_t> out;
    AppendVarInt(&out, items.size());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<std::vector<uint8_t>> TSTools::RLPDecode(const std::vector<uint8_t>& data)
{
    const unsigned char* cursor = data.data();
    const unsigned char* end = cursor + data.size();
    unsigned long long count = 0;
    if (!GetVarInt(&cursor, &count, end))
        return {};
    // The count comes from outside: nothing is reserved for it. Each item
    // takes at least one byte, so a count above the remaining bytes fails on
    // the way without having allocated for it.
    std::vector<std::vector<uint8_t>> items;
    for (unsigned long long i = 0; i < count; ++i) {
        unsigned long long length = 0;
        if (!GetVarInt(&cursor, &length, end) || length > Remaining(cursor, end))
            return {};
        items.emplace_back(cursor, cursor + length);
        cursor += length;
    }
    return items;
}

// --- CBOR heads (RFC 8949, section 3)

cbPairS TSTools::ParseCbor(const unsigned char** cursor, const unsigned char* end)
{
    const cbPairS error{0xff, 0};
    const unsigned char* p = *cursor;
    if (p >= end)
        return error;
    const unsigned char b = *p++;
    *cursor = p;
    switch (b) {
    case 0xf4: return {0xf4, 0};
    case 0xf5: return {0xf4, 1};
    case 0xf6: return {0xf6, 0};
    default: break;
    }
    // Tags, floating-point numbers, other simple values and the break byte.
    if (b >= 0xc0)
        return error;
    const uint8_t type = b & 0xe0;
    const uint8_t info = b & 0x1f;
    if (info < 24)
        return {type, info};
    if (info > 27) // reserved, or an indefinite length
        return error;
    const int bytes = 1 << (info - 24);
    if (Remaining(p, end) < static_cast<size_t>(bytes))
        return error;
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | p[i];
    *cursor = p + bytes;
    return {type, value};
}

void TSTools::AppendCborType(cbPairS item, std::vector<uint8_t>* out)
{
    if (item.type == 0xf4) {
        out->push_back(item.value ? 0xf5 : 0xf4);
        return;
    }
    if (item.type == 0xf6) {
        out->push_back(0xf6);
        return;
    }
    // Only a major type in its place can take an argument; anything else
    // (the error head among them) would turn into some other byte.
    if (item.type & 0x1f)
        return;
    const uint64_t argument = item.type == 0x20 ? ~item.value : item.value;
    int bytes;
    if (argument <= 23) {
        out->push_back(static_cast<uint8_t>(item.type + argument));
        return;
    } else if (argument <= 0xff) {
        out->push_back(item.type + 24);
        bytes = 1;
    } else if (argument <= 0xffff) {
        out->push_back(item.type + 25);
        bytes = 2;
    } else if (argument <= 0xffffffffULL) {
        out->push_back(item.type + 26);
        bytes = 4;
    } else {
        out->push_back(item.type + 27);
        bytes = 8;
    }
    for (int i = bytes - 1; i >= 0; --i)
        out->push_back(static_cast<uint8_t>(argument >> (8 * i)));
}

bool TSTools::CborDataArray(const unsigned char** cursor, const unsigned char* end, std::vector<uint8_t>* out)
{
    const cbPairS head = ParseCbor(cursor, end);
    if (head.type != 0x40 && head.type != 0x60)
        return false;
    if (head.value > Remaining(*cursor, end))
        return false;
    out->assign(*cursor, *cursor + head.value);
    *cursor += head.value;
    return true;
}

// --- CRC-32, reflected (ISO 3309 / zlib with 0xedb88320, iSCSI CRC-32C with 0x82f63b78)

unsigned int TSTools::Crc32(const unsigned char* data, unsigned long length, unsigned int polynomial)
{
    uint32_t crc = 0xffffffffu;
    for (unsigned long i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1u) ? polynomial : 0u);
    }
    return ~crc;
}

// --- tagged records: 32-bit tag, 32-bit length, both little-endian, then the data

void TSTools::AppendBlob(const std::vector<uint8_t>& data, std::vector<uint8_t>& out, unsigned int tag)
{
    // A length that does not fit the 32-bit field would write a record that
    // reads back as something else; such data is not written at all.
    if (data.empty() || data.size() > std::numeric_limits<uint32_t>::max())
        return;
    AppendLittleEndian(out, tag, 4);
    AppendLittleEndian(out, data.size(), 4);
    out.insert(out.end(), data.begin(), data.end());
}

std::vector<uint8_t> TSTools::BlobIfExists(const unsigned char** cursor, const unsigned char* end, unsigned int tag)
{
    const unsigned char* p = *cursor;
    if (Remaining(p, end) < 8 || ReadLittleEndian(p, 4) != tag)
        return {};
    const uint64_t length = ReadLittleEndian(p + 4, 4);
    // A record that claims more than is there is not read at all.
    if (length > Remaining(p + 8, end))
        return {};
    std::vector<uint8_t> data(p + 8, p + 8 + length);
    *cursor = p + 8 + length;
    return data;
}
