#include "app/core/TSValue.h"

#include <QJSEngine>
#include <QLocale>
#include <QtNumeric>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "shared/tools/TSTools.h"

namespace {

// Tokens may have far more decimal places than a 64-bit number can scale
// (10^20 already does not fit), so every power of ten here is taken in 256
// bits. 10^77 is the largest one that fits.
constexpr long long kWidestPlaces = 77;

// 10^places, or 0 for negative places. `beyond` is set when the power does
// not fit in 256 bits: then every amount is below it.
uint256_t powerOfTen(long long places, bool* beyond)
{
    *beyond = places > kWidestPlaces;
    if (places < 0 || *beyond)
        return uint256_t();
    return TSTools::DecimalPlacesToMultiplier(static_cast<unsigned long long>(places));
}

// The nearest double of the whole 256-bit value, not of its low bits.
double toDouble(const uint256_t& value)
{
    return std::ldexp(static_cast<double>(value.upper().upper()), 192)
           + std::ldexp(static_cast<double>(value.upper().lower()), 128)
           + std::ldexp(static_cast<double>(value.lower().upper()), 64)
           + static_cast<double>(value.lower().lower());
}

// The multipliers of the supported currencies, matched exactly (a settled
// value); any other is measured by its logarithm.
struct KnownMultiplier {
    unsigned long long value;
    int places;
};
constexpr KnownMultiplier kKnownMultipliers[] = {
    {1ull, 0},
    {1000ull, 3},
    {1000000ull, 6},
    {100000000ull, 8},
    {1000000000ull, 9},
    {1000000000000000000ull, 18},
};

int placesOfMultiplier(const TSAmount& multiplier)
{
    for (const KnownMultiplier& known : kKnownMultipliers) {
        if (multiplier == known.value)
            return known.places;
    }
    // A zero multiplier has no places (and no logarithm).
    if (!multiplier.value())
        return 0;
    return static_cast<int>(std::lround(std::log(toDouble(multiplier.value())) / 2.302585092994046));
}

// The last object that C++ allocated with `new` on this thread, until its
// constructor has seen it.
thread_local void* t_newlyAllocated = nullptr;

// The size of the groups after the first, as the locale writes whole
// numbers: 2 in Indian grouping ("1,00,00,000" in hi_IN and en_IN), 3
// elsewhere.
int LaterGroupOf(const QLocale& locale)
{
    const QString separator = locale.groupSeparator();
    if (separator.isEmpty())
        return 3;
    const QStringList groups = locale.toString(100000000LL).split(separator);
    return groups.size() >= 3 ? static_cast<int>(groups.at(groups.size() - 2).size()) : 3;
}

} // namespace

void* TSValue::operator new(std::size_t size)
{
    void* memory = ::operator new(size);
    t_newlyAllocated = memory;
    return memory;
}

TSValue::TSValue(QObject* parent)
    : QObject(parent), m_separator(QLocale().decimalPoint()), m_groupSeparator(QLocale().groupSeparator()),
      m_laterGroup(LaterGroupOf(QLocale()))
{
    if (t_newlyAllocated == this) {
        t_newlyAllocated = nullptr;
        QJSEngine::setObjectOwnership(this, QJSEngine::JavaScriptOwnership);
    }
}

qulonglong TSValue::number64() const
{
    return static_cast<unsigned long long>(m_number.value());
}

int TSValue::num32() const
{
    return static_cast<int>(static_cast<uint32_t>(m_number.value()));
}

double TSValue::numberDouble() const
{
    const uint256_t& multiplier = m_multiplier.value();
    if (!multiplier)
        return qQNaN();
    const auto [whole, rest] = uint256_t::divmod(m_number.value(), multiplier);
    return toDouble(whole) + toDouble(rest) / toDouble(multiplier);
}

QString TSValue::string() const
{
    return multipliedToString(m_number);
}

QString TSValue::hexString() const
{
    // The foundation writes whole bytes: "00" for 0, "0100" for 256.
    return QString::fromStdString(m_number.value().str(16));
}

QString TSValue::stringMultiplied() const
{
    QString text = QString::fromStdString(m_number.value().str(10));
    trimString(&text);
    return text;
}

bool TSValue::isNegative() const
{
    return (m_number.value().upper().upper() >> 63) != 0;
}

void TSValue::setNumber(const TSAmount& number)
{
    storeNumber(number);
}

void TSValue::setNumber64(const unsigned long long& number)
{
    storeNumber(TSAmount(number));
}

void TSValue::setNum32(int number)
{
    setNumber64(static_cast<unsigned long long>(static_cast<long long>(number)));
}

void TSValue::setString(const QString& text)
{
    storeNumber(stringToMultiplied(text));
}

void TSValue::setStringMultiplied(const QString& text)
{
    storeNumber(multipliedFromMultipliedString(text));
}

void TSValue::setMultiplier(const TSAmount& multiplier)
{
    if (multiplier == m_multiplier)
        return;
    m_multiplier = multiplier;
    m_multPlaces = placesOfMultiplier(multiplier);
    fixCutoff();
    emit multiplierChanged();
    emitNumberSignals();
}

void TSValue::setDecimals(int decimals)
{
    if (decimals == m_decimals)
        return;
    m_decimals = decimals;
    fixCutoff();
    emit decimalsChanged();
    emit stringChanged();
}

void TSValue::setSeparator(const QString& separator)
{
    if (separator == m_separator)
        return;
    m_separator = separator;
    emit separatorChanged();
    emit stringChanged();
}

void TSValue::setGroupSeparator(const QString& groupSeparator)
{
    if (groupSeparator == m_groupSeparator)
        return;
    m_groupSeparator = groupSeparator;
    emit groupSeparatorChanged();
    emit stringChanged();
}

void TSValue::setTrim(bool trim)
{
    if (trim == m_trim)
        return;
    m_trim = trim;
    emit trimChanged();
    emit stringChanged();
}

void TSValue::setShowGroupSeparator(bool show)
{
    if (show == m_showGroupSeparator)
        return;
    m_showGroupSeparator = show;
    emit showGroupSeparatorChanged();
    emit stringChanged();
}

TSAmount TSValue::add(TSAmount newVal) const
{
    return m_number + newVal;
}

TSAmount TSValue::add64(qulonglong newVal) const
{
    return m_number + static_cast<unsigned long long>(newVal);
}

TSAmount TSValue::sub(TSAmount newVal) const
{
    return m_number - newVal;
}

TSAmount TSValue::sub(qulonglong newVal) const
{
    return m_number - static_cast<unsigned long long>(newVal);
}

TSAmount TSValue::mul(TSAmount newVal) const
{
    return m_number * newVal;
}

TSAmount TSValue::mul(qulonglong newVal) const
{
    return m_number * static_cast<unsigned long long>(newVal);
}

TSAmount TSValue::div(TSAmount newVal) const
{
    if (!newVal.value())
        return TSAmount();
    return m_number / newVal;
}

TSAmount TSValue::div(qulonglong newVal) const
{
    if (newVal == 0)
        return TSAmount();
    return m_number / static_cast<unsigned long long>(newVal);
}

int TSValue::compare(TSAmount newVal) const
{
    // The ordering operators look at the values alone.
    if (m_number > newVal)
        return 1;
    return m_number < newVal ? -1 : 0;
}

int TSValue::compare(qulonglong newVal) const
{
    const unsigned long long other = newVal;
    if (m_number > other)
        return 1;
    return m_number < other ? -1 : 0;
}

QString TSValue::multipliedToString(TSAmount multiplied) const
{
    const uint256_t& multiplier = m_multiplier.value();
    if (!multiplier)
        return QStringLiteral("Illegal multiplier");

    auto [whole, rest] = uint256_t::divmod(multiplied.value(), multiplier);
    QString text = QString::fromStdString(whole.str(10));
    if (m_showGroupSeparator) {
        for (qsizetype at = text.size() - 3; at > 0; at -= m_laterGroup)
            text.insert(at, m_groupSeparator);
    }

    // All places of the multiplier, counted in 256 bits, or as many as asked.
    const long long places = m_decimals == -1
                                 ? static_cast<long long>(TSTools::MultiplierToDecimalPlaces(multiplier))
                                 : m_decimals;
    if (rest) {
        text += m_separator;
        // Digit by digit, so the fraction is cut and never rounded up.
        for (long long i = 0; i < places; ++i) {
            auto [digit, left] = uint256_t::divmod(rest * 10u, multiplier);
            text += QChar(u'0' + static_cast<unsigned>(digit));
            rest = left;
        }
    }
    trimString(&text);
    return text;
}

TSAmount TSValue::stringToMultiplied(QString string) const
{
    QString text = withoutGroupSeparators(std::move(string));
    qsizetype fractionDigits = 0;
    const qsizetype at = separatorIndex(text);
    if (at >= 0) {
        text.remove(at, m_separator.size());
        fractionDigits = text.size() - at;
    }

    // The typed places scale the multiplier down; places beyond the
    // multiplier's own are divided away, which cuts them.
    const long long scaled = std::min<long long>(fractionDigits, m_multPlaces);
    const long long excess = fractionDigits - scaled;
    uint256_t unit = m_multiplier.value();
    for (long long i = 0; i < scaled; ++i)
        unit /= 10u;
    bool beyond = false;
    const uint256_t cut = powerOfTen(excess, &beyond);
    if (beyond)
        return TSAmount(uint256_t());
    return TSAmount(multipliedFromMultipliedString(text).value() * unit / cut);
}

TSAmount TSValue::multipliedFromMultipliedString(QString string) const
{
    QString text = withoutGroupSeparators(std::move(string));
    const qsizetype at = separatorIndex(text);
    if (at >= 0)
        text.truncate(at);
    // Anything but digits (or hexadecimal digits after "0x") reads as 0.
    return TSAmount(uint256_t(text.toStdString()));
}

void TSValue::fixCutoff()
{
    bool cut = false;
    if (m_decimals == -1) {
        m_cutUnit = uint256_t();
    } else {
        bool beyond = false;
        m_cutUnit = powerOfTen(static_cast<long long>(m_multPlaces) - m_decimals, &beyond);
        cut = beyond || m_number.value() < m_cutUnit;
    }
    if (cut != m_isCutMsd) {
        m_isCutMsd = cut;
        emit isCutMsdChanged();
    }
}

void TSValue::trimString(QString* text) const
{
    if (!m_trim || !text || separatorIndex(*text) < 0)
        return;
    while (text->endsWith(u'0'))
        text->chop(1);
    // One zero stays after the separator: the user sees that a remainder
    // was cut away rather than a whole amount.
    if (text->endsWith(m_separator))
        text->append(u'0');
}

void TSValue::emitAllSignals(signalE group)
{
    switch (group) {
    case SE_Number:
        emitNumberSignals();
        break;
    case SE_Multiplier:
        emit multiplierChanged();
        emitNumberSignals();
        break;
    case SE_Decimals:
        emit decimalsChanged();
        emit stringChanged();
        break;
    case SE_Separator:
        emit separatorChanged();
        emit stringChanged();
        break;
    case SE_GroupSeparator:
        emit groupSeparatorChanged();
        emit stringChanged();
        break;
    case SE_Trim:
        emit trimChanged();
        emit stringChanged();
        break;
    case SE_ShowGroupSeparator:
        emit showGroupSeparatorChanged();
        emit stringChanged();
        break;
    case SE_None:
    default:
        break;
    }
}

void TSValue::storeNumber(const TSAmount& number)
{
    if (number == m_number)
        return;
    m_number = number;
    fixCutoff();
    emitNumberSignals();
}

void TSValue::emitNumberSignals()
{
    emit numberChanged();
    emit stringChanged();
    emit isPartialChanged();
    emit isValidChanged();
    emit isNegativeChanged();
    emit isZeroChanged();
}

qsizetype TSValue::separatorIndex(const QString& text) const
{
    if (m_separator.isEmpty())
        return -1;
    return text.indexOf(m_separator);
}

QString TSValue::withoutGroupSeparators(QString text) const
{
    if (!m_groupSeparator.isEmpty())
        text.remove(m_groupSeparator);
    return text;
}
