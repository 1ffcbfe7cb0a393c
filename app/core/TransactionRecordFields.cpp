/*
 * Checks texts, hexadecimal digits, amounts and coins one by one, and answers with an empty
 * optional or false for a value that does not fit. Texts behind pointers take two steps: add()
 * keeps a checked copy with the place to fill, then place() joins the copies in the caller's
 * buffer. placeCoins() fills its entries first and then copies them into a buffer of their own.
 * The pointers lead into those buffers, which must therefore outlive them and stay unchanged.
 */
#include "app/core/TransactionRecordFields.h"

#include <memory>

namespace txfields {

std::optional<QByteArray> transactionText(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        // Both halves of a surrogate pair lie above 0x7F, so characters outside the 16-bit range
        // are refused here too.
        if (unit == 0 || unit > 0x7F)
            return std::nullopt;
        bytes.append(static_cast<char>(unit));
    }
    return bytes;
}

std::optional<QByteArray> exactHex(const QString& text, size_t capacity)
{
    // With a capacity of 32, 64 digits pass, 65 fail as odd and 66 fail as 33 bytes. An empty text
    // passes and gives empty bytes, not nothing.
    if (text.size() % 2 != 0 || static_cast<size_t>(text.size() / 2) > capacity)
        return std::nullopt;
    // QByteArray::fromHex skips characters that are no digits, so without this check a mistyped
    // text would turn into other bytes.
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        const bool hex = (unit >= '0' && unit <= '9') || (unit >= 'a' && unit <= 'f') || (unit >= 'A' && unit <= 'F');
        if (!hex)
            return std::nullopt;
    }
    return QByteArray::fromHex(text.toLatin1());
}

std::optional<uint64_t> word64(const TSAmount& amount)
{
    const uint256_t& value = amount.value();
    // 2^64 - 1 passes; 2^64 sets the lowest bit of lower().upper() and is refused.
    if (value.upper() || value.lower().upper())
        return std::nullopt;
    return value.lower().lower();
}

uint64_t low64(const TSAmount& amount)
{
    return amount.value().lower().lower();
}

TSAmount settled(uint64_t value)
{
    return TSAmount(uint256_t(static_cast<unsigned long long>(value)), TSAmount::BS_Normal);
}

bool RecordTexts::add(const char** place, const QString& text)
{
    std::optional<QByteArray> bytes = transactionText(text);
    if (!bytes)
        return false;
    texts_.emplace_back(place, std::move(*bytes));
    return true;
}

void RecordTexts::place(QByteArray& buffer)
{
    QByteArray laid;
    std::vector<qsizetype> offsets;
    offsets.reserve(texts_.size());
    // Offsets stand in for pointers because an append may move the bytes: "ab" and an empty text
    // get offsets 0 and 3 in 4 bytes.
    for (const auto& [place, bytes] : texts_) {
        offsets.push_back(laid.size());
        laid.append(bytes);
        laid.append('\0');
    }
    buffer = std::move(laid);
    for (size_t i = 0; i < texts_.size(); ++i)
        *texts_[i].first = buffer.constData() + offsets[i];
    // The places are forgotten once filled; another call without new texts would empty the buffer
    // under the pointers already given out.
    texts_.clear();
}

std::optional<CoinList> placeCoins(const QList<TPBitcoin::unspentOutputS>& coins, QByteArray& buffer)
{
    // No coins is a success with a null array and count 0, and the buffer keeps its content.
    if (coins.isEmpty())
        return CoinList{};
    std::vector<transactionInputS> entries(static_cast<size_t>(coins.size()));
    for (qsizetype i = 0; i < coins.size(); ++i) {
        const TPBitcoin::unspentOutputS& coin = coins.at(i);
        transactionInputS& entry = entries[static_cast<size_t>(i)];
        entry = transactionInputS{};
        if (!putText(entry.txId, coin.txId) || !putText(entry.address, coin.address))
            return std::nullopt;
        entry.outputIndex = coin.outputIndex;
        // A coin's value never needs more than 64 bits.
        const std::optional<uint64_t> amount = word64(TSAmount(coin.amount));
        if (!amount)
            return std::nullopt;
        entry.amount = *amount;
        entry.addressType = coin.addressType;
    }
    // A byte array's data need not be aligned for the entries' numbers: room
    // for one entry's alignment more, and the array starts where it fits.
    const size_t bytes = entries.size() * sizeof(transactionInputS);
    QByteArray storage(static_cast<qsizetype>(bytes + alignof(transactionInputS)), '\0');
    void* start = storage.data();
    size_t space = static_cast<size_t>(storage.size());
    // Moves start up to the next aligned address: with an alignment of 8, data 4 bytes past a
    // multiple of 8 gives offset 4.
    if (std::align(alignof(transactionInputS), bytes, start, space) == nullptr)
        return std::nullopt;
    std::memcpy(start, entries.data(), bytes);
    const qsizetype offset = static_cast<char*>(start) - storage.data();
    // Moved, the bytes stay where they are; the buffer is their only owner,
    // so nothing detaches them later.
    buffer = std::move(storage);
    return CoinList{reinterpret_cast<transactionInputS*>(const_cast<char*>(buffer.constData()) + offset),
                    entries.size()};
}

} // namespace txfields
