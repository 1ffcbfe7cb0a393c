#include "app/core/TSAmountValidator.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

// What grouping takes besides the locale's own separator: the blanks a page,
// a mail or the French locale groups digits with.
bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2009);
}

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A mark as grouping sees it: every blank is one kind.
QChar Kind(QChar c)
{
    return IsBlank(c) ? QChar(QLatin1Char(' ')) : c;
}

QChar FirstOf(const QString& text)
{
    return text.isEmpty() ? QChar() : text.front();
}

// One way of writing numbers: its decimal point, its group mark (a blank
// too groups in every way), and the mark that, standing alone where
// grouping cannot be meant, is the decimal point as well.
struct Writing {
    QChar point;
    QChar group;
    QChar other;
};

enum class Shape { None, Prefix, Complete };

// The digit runs split by marks, from the first group to the last.
// Complete: each group after the first three digits, the first one to
// three without a leading zero; Prefix: so far, the last group still short.
Shape GroupShape(const QStringList& runs)
{
    if (runs.size() < 2)
        return Shape::None;
    const QString& first = runs.front();
    if (first.isEmpty() || first.size() > 3 || first.front() == QLatin1Char('0'))
        return Shape::None;
    for (qsizetype i = 1; i + 1 < runs.size(); ++i)
        if (runs.at(i).size() != 3)
            return Shape::None;
    const qsizetype last = runs.back().size();
    return last == 3 ? Shape::Complete : last < 3 ? Shape::Prefix : Shape::None;
}

struct Parsed {
    QStringList runs;  // digits between the marks, possibly empty
    QList<QChar> marks;
};

struct Result {
    Shape shape = Shape::None;
    QString whole;
    QString fraction;
    bool point = false;
};

bool AllOf(const QList<QChar>& marks, qsizetype count, QChar kind)
{
    return std::all_of(marks.cbegin(), marks.cbegin() + count, [kind](QChar m) { return m == kind; });
}

// The integer part's marks all one group kind of the writing, and its
// grouping complete (or no marks at all).
bool GroupedWhole(const Parsed& p, qsizetype runs, const Writing& w)
{
    if (runs == 1)
        return true;
    const QChar kind = p.marks.front();
    if (kind != w.group && kind != QLatin1Char(' '))
        return false;
    if (!AllOf(p.marks, runs - 1, kind))
        return false;
    return GroupShape(p.runs.mid(0, runs)) == Shape::Complete;
}

Result ReadAs(const Parsed& p, const Writing& w)
{
    Result r;
    if (p.marks.isEmpty()) {
        r.shape = Shape::Complete;
        r.whole = p.runs.front();
        return r;
    }
    // Every mark grouping.
    const QChar first = p.marks.front();
    if ((first == w.group || first == QLatin1Char(' ')) && AllOf(p.marks, p.marks.size(), first)) {
        const Shape shape = GroupShape(p.runs);
        if (shape == Shape::Complete) {
            r.shape = shape;
            r.whole = p.runs.join(QString());
            return r;
        }
        r.shape = shape;
    }
    // The last mark the decimal point, alone of its kind.
    const QChar last = p.marks.back();
    if (last != w.point && (w.other.isNull() || last != w.other))
        return r;
    if (std::count(p.marks.cbegin(), p.marks.cend(), last) != 1)
        return r;
    const qsizetype wholeRuns = p.runs.size() - 1;
    if (!GroupedWhole(p, wholeRuns, w))
        return r;
    const QString& fraction = p.runs.back();
    if (last != w.point) {
        // "1.000" in German is a thousand, "0.1" and "1.5" a point.
        const QString& whole = p.runs.front();
        const bool groupingMeant = wholeRuns == 1 && fraction.size() == 3 && !whole.isEmpty() && whole.size() <= 3
                                   && whole.front() != QLatin1Char('0');
        if (groupingMeant)
            return r;
    }
    r.shape = Shape::Complete;
    r.point = true;
    r.fraction = fraction;
    for (qsizetype i = 0; i < wholeRuns; ++i)
        r.whole += p.runs.at(i);
    return r;
}

} // namespace

struct TSAmountValidator::Reading {
    enum Kind {
        Amount,     // one meaning, in whole and fraction
        TwoWays,    // the locale's writing reads none, another one does
        Unfinished, // grouping begun and not ended ("1,000,0")
        Nothing,    // no writing makes a number of it
        Foreign     // a character no number has
    };
    Kind kind = Nothing;
    QString whole;
    QString fraction;
    bool point = false;
};

TSAmountValidator::TSAmountValidator(QObject* parent)
    : QValidator(parent), decimalSeparator_(QLocale().decimalPoint()), groupSeparator_(QLocale().groupSeparator())
{
}

void TSAmountValidator::setDecimalSeparator(const QString& separator)
{
    if (separator == decimalSeparator_)
        return;
    decimalSeparator_ = separator;
    emit decimalSeparatorChanged();
    emit changed();
}

void TSAmountValidator::setGroupSeparator(const QString& separator)
{
    if (separator == groupSeparator_)
        return;
    groupSeparator_ = separator;
    emit groupSeparatorChanged();
    emit changed();
}

void TSAmountValidator::setPlaces(int places)
{
    places = std::max(places, 0);
    if (places == places_)
        return;
    places_ = places;
    emit placesChanged();
    emit changed();
}

void TSAmountValidator::setWholeDigitFirst(bool required)
{
    if (required == wholeDigitFirst_)
        return;
    wholeDigitFirst_ = required;
    emit wholeDigitFirstChanged();
    emit changed();
}

TSAmountValidator::Reading TSAmountValidator::read(const QString& given) const
{
    Reading reading;
    const QString text = given.trimmed();
    const QChar point = FirstOf(decimalSeparator_);
    const QChar group = Kind(FirstOf(groupSeparator_));
    Parsed parsed;
    parsed.runs.append(QString());
    for (const QChar c : text) {
        if (IsDigit(c)) {
            parsed.runs.back().append(c);
            continue;
        }
        const QChar kind = Kind(c);
        if (kind != QLatin1Char('.') && kind != QLatin1Char(',') && kind != QLatin1Char(' ') && kind != point
            && kind != group) {
            reading.kind = Reading::Foreign;
            return reading;
        }
        parsed.marks.append(kind);
        parsed.runs.append(QString());
    }

    const QChar dot(QLatin1Char('.'));
    const QChar comma(QLatin1Char(','));
    const QChar other = point == dot ? comma : point == comma ? dot : QChar();
    const Result own = ReadAs(parsed, {point, group, other});
    if (own.shape == Shape::Complete) {
        reading.kind = Reading::Amount;
        reading.whole = own.whole;
        reading.fraction = own.fraction;
        reading.point = own.point;
        return reading;
    }
    // The two common writings, where they are not the locale's: what one
    // of them reads is a number the user may have meant.
    for (const Writing& w : {Writing{dot, comma, QChar()}, Writing{comma, dot, QChar()}}) {
        if (w.point == point && w.group == group)
            continue;
        if (ReadAs(parsed, w).shape != Shape::None) {
            reading.kind = Reading::TwoWays;
            return reading;
        }
    }
    reading.kind = own.shape == Shape::Prefix ? Reading::Unfinished : Reading::Nothing;
    return reading;
}

QString TSAmountValidator::howToWrite() const
{
    const QString point = decimalSeparator_.isEmpty() ? QStringLiteral(".") : decimalSeparator_;
    const QString grouped = QLatin1Char('1') + groupSeparator_ + QStringLiteral("000") + point + QLatin1Char('5');
    const QString plain = QStringLiteral("1000") + point + QLatin1Char('5');
    return groupSeparator_.isEmpty() ? plain : tr("%1 or %2").arg(grouped, plain);
}

QValidator::State TSAmountValidator::validate(QString& input, int& pos) const
{
    // Blanks around a pasted amount go; one blank after digits stays while
    // it may be the grouping the user is typing.
    qsizetype lead = 0;
    while (lead < input.size() && input.at(lead).isSpace())
        ++lead;
    if (lead > 0) {
        input.remove(0, lead);
        pos = std::max(0, pos - static_cast<int>(lead));
    }
    qsizetype end = input.size();
    while (end > 0 && input.at(end - 1).isSpace())
        --end;
    if (end < input.size()) {
        const QString body = input.left(end);
        const bool groupingSoFar = std::all_of(body.cbegin(), body.cend(), [](QChar c) {
            return IsDigit(c) || IsBlank(c);
        });
        qsizetype lastRun = 0;
        while (lastRun < body.size() && IsDigit(body.at(body.size() - 1 - lastRun)))
            ++lastRun;
        const bool keepOne = groupingSoFar && lastRun >= 1 && lastRun <= 3 && IsBlank(input.at(end));
        input.truncate(keepOne ? end + 1 : end);
        pos = std::min(pos, static_cast<int>(input.size()));
    }

    const Reading reading = read(input);
    const auto refuse = [&](const QString& reason) {
        emit refused(input, reason);
        return Invalid;
    };
    switch (reading.kind) {
    case Reading::Foreign:
    case Reading::Nothing:
        return refuse(tr("Not an amount. Write it as %1.").arg(howToWrite()));
    case Reading::TwoWays:
    case Reading::Unfinished:
        return Intermediate;
    case Reading::Amount:
        break;
    }
    if (reading.point && places_ == 0)
        return refuse(tr("Whole numbers only."));
    if (reading.fraction.size() > places_)
        return refuse(tr("At most %n decimal places.", nullptr, places_));
    if (wholeDigitFirst_ && reading.whole.isEmpty())
        return reading.point ? refuse(tr("Write a digit before the decimal separator.")) : Intermediate;
    return Acceptable;
}

QString TSAmountValidator::amountText(const QString& text) const
{
    const Reading reading = read(text);
    if (reading.kind != Reading::Amount)
        return QString();
    if (reading.fraction.isEmpty())
        return reading.whole;
    return reading.whole + decimalSeparator_ + reading.fraction;
}

QString TSAmountValidator::problem(const QString& text) const
{
    switch (read(text).kind) {
    case Reading::Amount:
        return QString();
    case Reading::TwoWays:
        return tr("This amount can be read two ways. Write it as %1.").arg(howToWrite());
    case Reading::Unfinished:
    case Reading::Nothing:
    case Reading::Foreign:
        break;
    }
    return tr("Write the amount as %1.").arg(howToWrite());
}

int TSAmountValidator::stateOf(const QString& text) const
{
    QString copy = text;
    int pos = static_cast<int>(copy.size());
    // A check, not a refusal the user made: nothing is told.
    const QSignalBlocker quiet(const_cast<TSAmountValidator*>(this));
    return validate(copy, pos);
}
