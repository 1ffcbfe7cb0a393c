// What a user types or pastes into an amount field, whatever its text and
// whichever way of writing numbers the field reads it with: the first byte
// picks the separators and the locale, the second the places (its low five
// bits) and whether a digit must come first; the rest is the text, as
// UTF-8. The reader ends, and keeps its promises: an amount, or none and
// a word of why; an amount written in ASCII digits and the decimal
// separator alone, within the places the field takes, that reads as itself
// again; validate() only takes blanks and format characters off the ends,
// and takes the text as acceptable when it means an amount, and otherwise
// only where it has nothing to say against it.

#include <QString>
#include <QValidator>

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "app/core/TSAmountValidator.h"

namespace {

// The ways of writing numbers the program's languages and their neighbours
// use: the separators as the locale gives them, and the locale.
struct Writing {
    const char16_t* decimal;
    const char16_t* group;
    const char* locale;
};
const Writing kWritings[] = {
    {u".", u",", "en_US"},      {u",", u".", "de_DE"},      {u",", u"\u202f", "fr_FR"},
    {u",", u"\u00a0", "ru_RU"}, {u".", u"'", "de_CH"},      {u"\u066b", u"\u066c", "ar_EG"},
    {u"\u066b", u"\u066c", "fa_IR"}, {u".", u",", "hi_IN"}, {u".", u",", "zh_CN"},
    {u",", u" ", "pl_PL"},      {u".", u",", "ja_JP"},      {u",", u".", "tr_TR"},
};

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const Writing& writing = kWritings[data[0] % std::size(kWritings)];
    TSAmountValidator reader;
    reader.setDecimalSeparator(QString::fromUtf16(writing.decimal));
    reader.setGroupSeparator(QString::fromUtf16(writing.group));
    reader.setLocaleName(QString::fromLatin1(writing.locale));
    const int places = data[1] & 0x1F;
    reader.setPlaces(places);
    reader.setWholeDigitFirst((data[1] & 0x20) != 0);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data) + 2, qsizetype(size - 2));

    const QString amount = reader.amountText(text);
    const QString problem = reader.problem(text);
    if (!amount.isEmpty()) {
        // Digits, at most one separator and no more places than taken.
        const QString point = reader.decimalSeparator();
        const qsizetype at = amount.indexOf(point);
        const QString whole = at < 0 ? amount : amount.left(at);
        const QString fraction = at < 0 ? QString() : amount.mid(at + point.size());
        for (const QString& part : {whole, fraction})
            for (const QChar c : part)
                if (!IsAsciiDigit(c))
                    __builtin_trap();
        if (!problem.isEmpty() || (whole.isEmpty() && fraction.isEmpty()) || fraction.size() > places
            || (places == 0 && at >= 0) || (reader.wholeDigitFirst() && whole.isEmpty()))
            __builtin_trap();
        // The amount as written reads as itself.
        if (reader.amountText(amount) != amount)
            __builtin_trap();
    }

    QString edited = text;
    int pos = int(text.size() / 2);
    const QValidator::State state = reader.validate(edited, pos);
    if (pos < 0 || pos > edited.size() || !text.contains(edited) || state != reader.stateOf(text))
        __builtin_trap();
    // An amount is acceptable; a text of none is only where nothing is
    // wrong with it (an empty field, a separator still waiting for its
    // digits).
    const bool means = !reader.amountText(edited).isEmpty();
    if ((means && state != QValidator::Acceptable)
        || (!means && state == QValidator::Acceptable && !reader.problem(edited).isEmpty()))
        __builtin_trap();
    return 0;
}
