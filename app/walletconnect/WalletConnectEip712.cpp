// EIP-712 typed structured data: type strings, struct encoding and
// Keccak-256. A value is encoded only when it reads exactly as its type says:
// anything a site's library could read differently (a negative unsigned
// number, a fraction, a JSON number past 2^53, hex with stray characters, an
// address or bytesN longer than its type, a missing value) refuses the whole
// request, since the device would otherwise sign a message the site never
// meant. Arrays are not supported.

#include "app/walletconnect/WalletConnectBase.h"

#include <QJsonArray>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "shared/hash/Hashes.h"

namespace {

using Word = std::array<uint8_t, 32>;  // big-endian 256-bit word

QByteArray ToBytes(const Word& w)
{
    return QByteArray(reinterpret_cast<const char*>(w.data()), static_cast<qsizetype>(w.size()));
}

int BitLength(const Word& w)
{
    for (size_t i = 0; i < w.size(); ++i)
        if (w[i] != 0)
            return static_cast<int>((w.size() - i) * 8) - std::countl_zero(w[i]);
    return 0;
}

bool IsZero(const Word& w)
{
    return BitLength(w) == 0;
}

// w = w * base + digit; false on overflow of 256 bits.
bool MulAdd(Word& w, unsigned base, unsigned digit)
{
    unsigned carry = digit;
    for (size_t i = w.size(); i-- > 0;) {
        const unsigned v = w[i] * base + carry;
        w[i] = static_cast<uint8_t>(v & 0xFF);
        carry = v >> 8;
    }
    return carry == 0;
}

int DigitValue(QChar c, unsigned base)
{
    int v = -1;
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        v = c.unicode() - '0';
    else if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        v = c.unicode() - 'a' + 10;
    else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        v = c.unicode() - 'A' + 10;
    return v >= 0 && static_cast<unsigned>(v) < base ? v : -1;
}

// An integer written as decimal digits, or as "0x" and hexadecimal digits,
// with an optional leading minus sign; nothing else.
struct Integer {
    Word magnitude{};
    bool negative = false;
};

std::optional<Integer> ParseInteger(const QJsonValue& value)
{
    Integer out;
    if (value.isDouble()) {
        // A JavaScript number is exact only up to 2^53 - 1: a larger one has
        // already been rounded by whoever wrote it.
        const double d = value.toDouble();
        if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > 9007199254740991.0)
            return std::nullopt;
        out.negative = d < 0;
        uint64_t m = static_cast<uint64_t>(std::fabs(d));
        for (size_t i = out.magnitude.size(); i-- > 0 && m != 0; m >>= 8)
            out.magnitude[i] = static_cast<uint8_t>(m & 0xFF);
        return out;
    }
    if (!value.isString())
        return std::nullopt;
    const QString whole = value.toString();
    QStringView text = whole;
    if (text.startsWith(QLatin1Char('-'))) {
        out.negative = true;
        text = text.mid(1);
    }
    unsigned base = 10;
    if (text.startsWith(QLatin1StringView("0x"))) {
        base = 16;
        text = text.mid(2);
    }
    if (text.isEmpty())
        return std::nullopt;
    for (const QChar c : text) {
        const int digit = DigitValue(c, base);
        if (digit < 0 || !MulAdd(out.magnitude, base, static_cast<unsigned>(digit)))
            return std::nullopt;
    }
    if (IsZero(out.magnitude))
        out.negative = false;
    return out;
}

// The bit width of "uintN"/"intN" ("uint" and "int" are 256 bits), or 0 when
// the name is no integer type of EIP-712.
int IntegerWidth(const QString& type, bool* isSigned)
{
    QStringView width;
    if (type.startsWith(QLatin1StringView("uint"))) {
        *isSigned = false;
        width = QStringView(type).mid(4);
    } else if (type.startsWith(QLatin1StringView("int"))) {
        *isSigned = true;
        width = QStringView(type).mid(3);
    } else {
        return 0;
    }
    if (width.isEmpty())
        return 256;
    bool ok = false;
    const int bits = width.toInt(&ok);
    if (!ok || bits < 8 || bits > 256 || bits % 8 != 0 || QString::number(bits) != width)
        return 0;
    return bits;
}

std::optional<Word> EncodeInteger(const QJsonValue& value, int bits, bool isSigned)
{
    const std::optional<Integer> n = ParseInteger(value);
    if (!n)
        return std::nullopt;
    Word w = n->magnitude;
    const int length = BitLength(w);
    if (!n->negative)
        return length <= (isSigned ? bits - 1 : bits) ? std::optional<Word>(w) : std::nullopt;
    if (!isSigned)
        return std::nullopt;
    // -m in two's complement over all 256 bits, as EIP-712 encodes signed
    // integers, is ~(m - 1); intN holds it when m - 1 fits in bits - 1.
    for (size_t i = w.size(); i-- > 0;)
        if (w[i]-- != 0)
            break;
    if (BitLength(w) > bits - 1)
        return std::nullopt;
    for (uint8_t& b : w)
        b = static_cast<uint8_t>(~b);
    return w;
}

// Hexadecimal text, "0x" in front or not, an even number of digits and
// nothing else.
std::optional<QByteArray> StrictHex(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    const QString whole = value.toString();
    QStringView text = whole;
    if (text.startsWith(QLatin1StringView("0x")))
        text = text.mid(2);
    if (text.size() % 2 != 0)
        return std::nullopt;
    for (const QChar c : text)
        if (DigitValue(c, 16) < 0)
            return std::nullopt;
    return QByteArray::fromHex(text.toLatin1());
}

// The size of "bytesN" (1 to 32), or 0.
int FixedBytesSize(const QString& type)
{
    const QStringView size = QStringView(type).mid(5);
    bool ok = false;
    const int n = size.toInt(&ok);
    if (!ok || n < 1 || n > 32 || QString::number(n) != size)
        return 0;
    return n;
}

}  // namespace

QStringList WalletConnectBase::eip712_dependencies(const QString& typeName, const QJsonObject& types,
                                                   QStringList& found) const
{
    if (found.contains(typeName) || !types.contains(typeName))
        return found;
    found.append(typeName);
    const QJsonValue definition = types.value(typeName);
    if (definition.isArray()) {
        for (const QJsonValue field : definition.toArray()) {
            if (!field.isObject() || !field.toObject().contains(QLatin1StringView("type")))
                continue;
            eip712_dependencies(field.toObject().value(QLatin1StringView("type")).toString(), types, found);
        }
    }
    return found;
}

QString WalletConnectBase::eip712_encodeType(const QString& typeName, const QJsonObject& types) const
{
    QStringList found;
    QStringList order = eip712_dependencies(typeName, types, found);
    order.removeOne(typeName);
    std::sort(order.begin(), order.end());
    order.prepend(typeName);

    QString out;
    for (const QString& name : std::as_const(order)) {
        const QJsonValue definition = types.value(name);
        if (!definition.isArray())
            continue;
        QStringList fields;
        for (const QJsonValue field : definition.toArray()) {
            const QJsonObject f = field.toObject();
            if (!field.isObject() || !f.contains(QLatin1StringView("type")) || !f.contains(QLatin1StringView("name")))
                continue;
            fields.append(f.value(QLatin1StringView("type")).toString() + QLatin1Char(' ')
                          + f.value(QLatin1StringView("name")).toString());
        }
        out += name + QLatin1Char('(') + fields.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return out;
}

bool WalletConnectBase::eip712_encodeData(const QString& typeName, const QJsonObject& value,
                                          const QJsonObject& types, QByteArray& encoded) const
{
    eip712TooDeep_ = false;
    return eip712_encodeStruct(typeName, value, types, encoded, 0);
}

bool WalletConnectBase::eip712_encodeStruct(const QString& typeName, const QJsonObject& value,
                                            const QJsonObject& types, QByteArray& encoded, int depth) const
{
    if (depth > kMaxStructDepth) {
        eip712TooDeep_ = true;
        return false;
    }
    // A type without a definition has no encoding a site's library would
    // make (they fail on it); hashing it as an empty type string would sign
    // data no one can verify.
    const QJsonValue definition = types.value(typeName);
    if (!definition.isArray())
        return false;
    QByteArray out = eip712_hash(eip712_encodeType(typeName, types).toUtf8());
    const QJsonArray fields = definition.toArray();
    for (const QJsonValue entry : fields) {
        const QJsonObject field = entry.toObject();
        if (!entry.isObject() || !field.contains(QLatin1StringView("type"))
            || !field.contains(QLatin1StringView("name")))
            continue;
        const QString type = field.value(QLatin1StringView("type")).toString();
        const QJsonValue fieldValue = value.value(field.value(QLatin1StringView("name")).toString());

        if (type == QLatin1StringView("string")) {
            if (!fieldValue.isString())
                return false;
            out += eip712_hash(fieldValue.toString().toUtf8());
        } else if (type == QLatin1StringView("bytes")) {
            const std::optional<QByteArray> bytes = StrictHex(fieldValue);
            if (!bytes)
                return false;
            out += eip712_hash(*bytes);
        } else if (types.contains(type)) {
            // A missing struct reads as zero bytes to some clients and as an
            // error to others: no encoding of it is one the site verifies.
            if (!fieldValue.isObject())
                return false;
            QByteArray inner;
            if (!eip712_encodeStruct(type, fieldValue.toObject(), types, inner, depth + 1))
                return false;
            out += eip712_hash(inner);
        } else if (type.endsWith(QLatin1Char(']'))) {
            return false;
        } else if (type == QLatin1StringView("address")) {
            const std::optional<QByteArray> bytes = StrictHex(fieldValue);
            if (!bytes || bytes->size() > 20)
                return false;
            out += QByteArray(32 - bytes->size(), '\0') + *bytes;
        } else if (type.startsWith(QLatin1StringView("bytes"))) {
            const int size = FixedBytesSize(type);
            const std::optional<QByteArray> bytes = StrictHex(fieldValue);
            if (size == 0 || !bytes || bytes->size() > size)
                return false;
            out += *bytes + QByteArray(32 - bytes->size(), '\0');
        } else if (type == QLatin1StringView("bool")) {
            // JSON booleans only, or the numbers 0 and 1: clients read any
            // other value by its truth in JavaScript ("false" is true).
            Word w{};
            if (fieldValue.isBool())
                w[31] = fieldValue.toBool() ? 1 : 0;
            else if (fieldValue.isDouble() && (fieldValue.toDouble() == 0.0 || fieldValue.toDouble() == 1.0))
                w[31] = fieldValue.toDouble() == 1.0 ? 1 : 0;
            else
                return false;
            out += ToBytes(w);
        } else {
            bool isSigned = false;
            const int bits = IntegerWidth(type, &isSigned);
            if (bits == 0)
                return false;
            const std::optional<Word> w = EncodeInteger(fieldValue, bits, isSigned);
            if (!w)
                return false;
            out += ToBytes(*w);
        }
    }
    encoded = out;
    return true;
}

QByteArray WalletConnectBase::eip712_hash(const QByteArray& data) const
{
    QByteArray digest(32, '\0');
    TSHash::Keccak256(reinterpret_cast<const uint8_t*>(data.constData()), static_cast<size_t>(data.size()),
                      reinterpret_cast<uint8_t*>(digest.data()));
    return digest;
}
