#pragma once
// How values of the parameter objects go into the library's build request:
// texts, hexadecimal byte fields and numbers, and the texts and coin list
// the request points to.
//
// What reaches a signed transaction is carried exactly or not at all: a text
// that a field cannot hold whole, a character the request cannot carry, a
// byte field that is no exact hexadecimal text or too long for its field, a
// number wider than its field, each makes the build refuse (false) instead of
// being cut or replaced. Only the texts the device merely shows (tickers)
// are cut to their fields.

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "app/core/TSAmount.h"
#include "app/core/TransactionParameterClassesCoins.h"
#include "devicelib/api/TLRecords.h"

namespace txfields {

// The bytes of a text that goes into a transaction: printable or not, every
// character must be ASCII and none may be NUL. The request's texts are read
// as Latin-1 and the chains read them as UTF-8; only in ASCII do both agree,
// and a NUL would end the text early.
std::optional<QByteArray> transactionText(const QString& text);

// `text` into a fixed field of N bytes (N - 1 characters and a NUL), whole.
template <size_t N>
bool putText(char (&field)[N], const QString& text)
{
    const std::optional<QByteArray> bytes = transactionText(text);
    if (!bytes || static_cast<size_t>(bytes->size()) > N - 1)
        return false;
    std::memcpy(field, bytes->constData(), static_cast<size_t>(bytes->size()));
    field[bytes->size()] = '\0';
    return true;
}

// A text only shown: its Latin-1 form (characters beyond it as "?"), up to
// its first NUL and at most `maxLength` characters, then a NUL.
template <size_t N>
void putShownText(char (&field)[N], const QString& text, size_t maxLength = N - 1)
{
    const QByteArray bytes = text.toLatin1();
    const size_t end = static_cast<size_t>(qstrnlen(bytes.constData(), static_cast<uint>(bytes.size())));
    const size_t n = std::min({end, maxLength, N - 1});
    std::memcpy(field, bytes.constData(), n);
    field[n] = '\0';
}

// The bytes of an even number of hexadecimal digits (no prefix, nothing
// else), at most `capacity` of them; nothing when the text is anything else.
std::optional<QByteArray> exactHex(const QString& text, size_t capacity);

// The number of a 64-bit field; nothing when the amount needs more bits.
// The amount's state does not count.
std::optional<uint64_t> word64(const TSAmount& amount);
// The low 64 bits, for fields the device only shows.
uint64_t low64(const TSAmount& amount);

// A 64-bit number that the library wrote back, as a settled amount.
TSAmount settled(uint64_t value);

// The texts the request points to. Pointers are taken only when every text
// is known and the buffer no longer grows: add() remembers the place, and
// place() lays the texts out in `buffer`, each with its NUL, and points the
// places at them. An empty text gets an empty text, never a null pointer.
class RecordTexts {
public:
    bool add(const char** place, const QString& text);
    void place(QByteArray& buffer);

private:
    std::vector<std::pair<const char**, QByteArray>> texts_;
};

// The coins to spend as the request's array, built in `buffer` (kept aligned
// for the array's numbers). Nothing for an id or address that does not fit.
struct CoinList {
    transactionInputS* inputs = nullptr;
    uint64_t count = 0;
};
std::optional<CoinList> placeCoins(const QList<TPBitcoin::unspentOutputS>& coins, QByteArray& buffer);

} // namespace txfields
