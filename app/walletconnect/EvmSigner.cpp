// Signers recovered with libsecp256k1's recovery module over the digests
// the signatures are made of; an EVM transaction's signing payload is
// rebuilt from its RLP (Yellow Paper, appendix B) as EIP-155, EIP-2930 and
// EIP-1559 define it.

#include "app/walletconnect/EvmSigner.h"

#include <secp256k1.h>
#include <secp256k1_recovery.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"

namespace evmsigner {

namespace {

QByteArray keccak(const QByteArray& data)
{
    QByteArray digest(32, '\0');
    TSHash::Keccak256(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()),
                      reinterpret_cast<uint8_t*>(digest.data()));
    return digest;
}

// One RLP item: where its encoding starts and ends, and its payload.
struct Item {
    qsizetype begin = 0;
    qsizetype payload = 0;
    qsizetype end = 0;
    bool list = false;
};

// The item at `at`; none when its encoding does not fit in the bytes, or
// is not the one encoding RLP allows (a node refuses the others): a single
// byte below 0x80 stands for itself, a length of 55 or less is told in the
// head, and a longer one without leading zero bytes.
std::optional<Item> readItem(const QByteArray& data, qsizetype at)
{
    if (at < 0 || at >= data.size())
        return std::nullopt;
    const auto head = static_cast<uint8_t>(data.at(at));
    Item item;
    item.begin = at;
    qsizetype length = 0;
    if (head < 0x80) {
        item.payload = at;
        item.end = at + 1;
        return item;
    }
    const bool list = head >= 0xC0;
    const uint8_t base = list ? 0xC0 : 0x80;
    item.list = list;
    if (head - base <= 55) {
        length = head - base;
        item.payload = at + 1;
    } else {
        const int lengthBytes = head - base - 55;
        if (lengthBytes > 4 || at + 1 + lengthBytes > data.size() || data.at(at + 1) == '\0')
            return std::nullopt;
        for (int i = 0; i < lengthBytes; ++i)
            length = length << 8 | static_cast<uint8_t>(data.at(at + 1 + i));
        if (length <= 55)
            return std::nullopt;
        item.payload = at + 1 + lengthBytes;
    }
    if (length > data.size() - item.payload)
        return std::nullopt;
    if (!list && length == 1 && static_cast<uint8_t>(data.at(item.payload)) < 0x80)
        return std::nullopt;
    item.end = item.payload + length;
    return item;
}

// The items of the list at `at`, as their whole encodings.
std::optional<std::vector<Item>> readList(const QByteArray& data, qsizetype at)
{
    const std::optional<Item> list = readItem(data, at);
    if (!list || !list->list)
        return std::nullopt;
    std::vector<Item> items;
    for (qsizetype p = list->payload; p < list->end;) {
        const std::optional<Item> item = readItem(data, p);
        if (!item || item->end > list->end)
            return std::nullopt;
        items.push_back(*item);
        p = item->end;
    }
    return items;
}

QByteArray encoding(const QByteArray& data, const Item& item)
{
    return data.mid(item.begin, item.end - item.begin);
}

QByteArray payloadOf(const QByteArray& data, const Item& item)
{
    return data.mid(item.payload, item.end - item.payload);
}

QByteArray header(uint8_t base, qsizetype length)
{
    if (length <= 55)
        return QByteArray(1, char(base + length));
    QByteArray bytes;
    for (qsizetype rest = length; rest > 0; rest >>= 8)
        bytes.prepend(char(rest & 0xFF));
    return char(base + 55 + bytes.size()) + bytes;
}

QByteArray listOf(const QByteArray& payload)
{
    return header(0xC0, payload.size()) + payload;
}

// A number as RLP writes it: big-endian without leading zeros.
QByteArray number(quint64 value)
{
    QByteArray bytes;
    for (; value != 0; value >>= 8)
        bytes.prepend(char(value & 0xFF));
    if (bytes.size() == 1 && static_cast<uint8_t>(bytes.at(0)) < 0x80)
        return bytes;
    return header(0x80, bytes.size()) + bytes;
}

// A number item's value; none beyond 64 bits or for a list.
std::optional<quint64> valueOf(const QByteArray& data, const Item& item)
{
    if (item.list)
        return std::nullopt;
    const QByteArray bytes = payloadOf(data, item);
    if (bytes.size() > 8)
        return std::nullopt;
    quint64 value = 0;
    for (const char byte : bytes)
        value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

// An integer field as a node reads it: a string of `widest` bytes at most
// (8 for a nonce and a gas limit, 32 for the others), without leading zero
// bytes; zero is the empty string.
bool canonicalInteger(const QByteArray& data, const Item& item, qsizetype widest)
{
    return !item.list && item.end - item.payload <= widest
           && (item.end == item.payload || data.at(item.payload) != '\0');
}

// r and s of 32 bytes at most each, right-aligned, then the recovery id.
QByteArray signatureOf(const QByteArray& r, const QByteArray& s, int parity)
{
    if (r.size() > 32 || s.size() > 32 || parity < 0 || parity > 1)
        return {};
    return QByteArray(32 - r.size(), '\0') + r + QByteArray(32 - s.size(), '\0') + s + char(parity);
}

}  // namespace

QString recoverSigner(const QByteArray& digest, const QByteArray& signature)
{
    if (digest.size() != 32 || signature.size() != 65)
        return {};
    int recid = static_cast<uint8_t>(signature.at(64));
    if (recid >= 27)
        recid -= 27;
    if (recid < 0 || recid > 1)
        return {};
    // The context lives only for this call, so nothing is shared between
    // threads.
    secp256k1_context* context = secp256k1_context_create(SECP256K1_CONTEXT_VERIFY);
    if (context == nullptr)
        return {};
    secp256k1_ecdsa_recoverable_signature parsed;
    secp256k1_pubkey key;
    QString signer;
    if (secp256k1_ecdsa_recoverable_signature_parse_compact(
            context, &parsed, reinterpret_cast<const unsigned char*>(signature.constData()), recid) == 1 &&
        secp256k1_ecdsa_recover(context, &key, &parsed, reinterpret_cast<const unsigned char*>(digest.constData())) ==
            1) {
        unsigned char raw[65];
        size_t rawLength = sizeof raw;
        secp256k1_ec_pubkey_serialize(context, raw, &rawLength, &key, SECP256K1_EC_UNCOMPRESSED);
        const QByteArray hash = keccak(QByteArray(reinterpret_cast<const char*>(raw + 1), 64));
        signer = QString::fromLatin1(hash.right(20).toHex());
    }
    secp256k1_context_destroy(context);
    return signer;
}

QByteArray personalMessageDigest(const QByteArray& message)
{
    return keccak(QByteArrayLiteral("\x19"
                                    "Ethereum Signed Message:\n") +
                  QByteArray::number(message.size()) + message);
}

QByteArray typedDataDigest(const QByteArray& separatorAndHash)
{
    return keccak(QByteArrayLiteral("\x19\x01") + separatorAndHash);
}

QString transactionSigner(const QByteArray& signedTransaction)
{
    const QByteArray& tx = signedTransaction;
    if (tx.isEmpty())
        return {};
    const auto type = static_cast<uint8_t>(tx.at(0));
    if (type == 0x01 || type == 0x02) {
        // The type byte, then the fields, the y parity, r and s; the payload
        // signed is the type byte and the list of the fields.
        const qsizetype fields = type == 0x02 ? 9 : 8;
        const std::optional<std::vector<Item>> items = readList(tx, 1);
        if (!items || qsizetype(items->size()) != fields + 3)
            return {};
        QByteArray unsignedFields;
        for (qsizetype i = 0; i < fields; ++i)
            unsignedFields += encoding(tx, items->at(size_t(i)));
        const std::optional<quint64> parity = valueOf(tx, items->at(size_t(fields)));
        if (!parity || *parity > 1)
            return {};
        return recoverSigner(keccak(char(type) + listOf(unsignedFields)),
                             signatureOf(payloadOf(tx, items->at(size_t(fields + 1))),
                                         payloadOf(tx, items->at(size_t(fields + 2))), int(*parity)));
    }
    // Nonce, gas price, gas limit, to, value and data, then v, r and s.
    const std::optional<std::vector<Item>> items = readList(tx, 0);
    if (!items || items->size() != 9)
        return {};
    QByteArray unsignedFields;
    for (size_t i = 0; i < 6; ++i)
        unsignedFields += encoding(tx, items->at(i));
    const std::optional<quint64> v = valueOf(tx, items->at(6));
    if (!v)
        return {};
    int parity = 0;
    if (*v == 27 || *v == 28) {
        parity = int(*v - 27);
    } else if (*v >= 37) {
        // EIP-155: v = chain id * 2 + 35 + parity, and the chain id, 0, 0
        // close the signed list.
        const quint64 chainId = (*v - 35) / 2;
        parity = int((*v - 35) % 2);
        unsignedFields += number(chainId) + number(0) + number(0);
    } else {
        return {};
    }
    return recoverSigner(keccak(listOf(unsignedFields)),
                         signatureOf(payloadOf(tx, items->at(7)), payloadOf(tx, items->at(8)), parity));
}

std::optional<TransactionSummary> readTransaction(const QByteArray& signedTransaction)
{
    const QByteArray& tx = signedTransaction;
    if (tx.isEmpty())
        return std::nullopt;
    const auto type = static_cast<uint8_t>(tx.at(0));
    const bool typed = type == 0x01 || type == 0x02;
    const qsizetype at = typed ? 1 : 0;
    const std::optional<Item> whole = readItem(tx, at);
    const std::optional<std::vector<Item>> items = readList(tx, at);
    if (!whole || whole->end != tx.size() || !items)
        return std::nullopt;
    TransactionSummary summary;
    summary.signer = transactionSigner(tx);
    if (summary.signer.isEmpty())
        return std::nullopt;
    // Where the recipient stands: after the chain id, nonce and fees of a
    // typed transaction, after the nonce, gas price and gas of a legacy one.
    const size_t toAt = type == 0x02 ? 5 : type == 0x01 ? 4 : 3;
    // Each integer field and the width a node reads it in: the amount can
    // neither run past 2^256 nor be padded to read as another. The typed
    // ones' access list is a list.
    constexpr qsizetype k64 = 8;
    constexpr qsizetype k256 = 32;
    struct Field {
        size_t at;
        qsizetype widest;
    };
    static const std::vector<Field> kLegacy{{0, k64}, {1, k256}, {2, k64}, {4, k256}, {6, k256}, {7, k256}, {8, k256}};
    static const std::vector<Field> kAccessList{{0, k256}, {1, k64}, {2, k256}, {3, k64},
                                                {5, k256}, {8, k256}, {9, k256}, {10, k256}};
    static const std::vector<Field> kFeeMarket{{0, k256}, {1, k64}, {2, k256}, {3, k256}, {4, k64},
                                               {6, k256}, {9, k256}, {10, k256}, {11, k256}};
    for (const Field& field : type == 0x02 ? kFeeMarket : type == 0x01 ? kAccessList : kLegacy) {
        if (!canonicalInteger(tx, items->at(field.at), field.widest))
            return std::nullopt;
    }
    if (typed && !items->at(toAt + 3).list)
        return std::nullopt;
    const Item& to = items->at(toAt);
    const Item& value = items->at(toAt + 1);
    const Item& data = items->at(toAt + 2);
    if (to.list || data.list)
        return std::nullopt;
    const QByteArray recipient = payloadOf(tx, to);
    if (!recipient.isEmpty() && recipient.size() != 20)
        return std::nullopt;
    summary.to = QString::fromLatin1(recipient.toHex());
    const QByteArray amount = payloadOf(tx, value);
    summary.value = QStringLiteral("0x") + (amount.isEmpty() ? QStringLiteral("0") : QString::fromLatin1(amount.toHex()));
    summary.dataSize = data.end - data.payload;
    if (typed) {
        summary.chainId = valueOf(tx, items->at(0));
        if (!summary.chainId)
            return std::nullopt;
    } else if (const std::optional<quint64> v = valueOf(tx, items->at(6)); v && *v >= 37) {
        summary.chainId = (*v - 35) / 2;
    }
    summary.hash = QStringLiteral("0x") + QString::fromLatin1(keccak(tx).toHex());
    return summary;
}

QByteArray tronMessageDigest(const QByteArray& message)
{
    return keccak(QByteArrayLiteral("\x19"
                                    "TRON Signed Message:\n") +
                  QByteArray::number(message.size()) + message);
}

QString tronAddress(const QString& signer)
{
    const QByteArray account = QByteArray::fromHex(signer.toLatin1());
    if (signer.size() != 40 || account.size() != 20 || account.toHex() != signer.toLatin1().toLower())
        return {};
    const QByteArray payload = char(0x41) + account;
    uint8_t once[32];
    uint8_t twice[32];
    TSHash::Sha256(reinterpret_cast<const uint8_t*>(payload.constData()), size_t(payload.size()), once);
    TSHash::Sha256(once, sizeof once, twice);
    const QByteArray checked = payload + QByteArray(reinterpret_cast<const char*>(twice), 4);
    return QString::fromStdString(TSTools::EncodeBase58(reinterpret_cast<const unsigned char*>(checked.constData()),
                                                        static_cast<unsigned long>(checked.size()), B58_bitcoin));
}

QString normalizedAddress(const QString& address)
{
    return (address.startsWith(QLatin1StringView("0x")) || address.startsWith(QLatin1StringView("0X"))
                ? address.mid(2)
                : address)
        .toLower();
}

}  // namespace evmsigner
