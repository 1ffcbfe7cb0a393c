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

// The digit a character writes: a decimal digit of any script (ASCII,
// Arabic-Indic, Persian, Devanagari, Bengali, Thai, full-width, ...) is the
// digit it writes, as an input method of that script types it; -1 for
// anything else. Other characters with a numeric value (superscripts,
// circled or Roman numerals, the ideographic 〇) are no decimal digit and
// would make a number out of a text nobody wrote as one ("1²" read as 12).
int DigitOf(QChar c)
{
    return c.category() == QChar::Number_DecimalDigit ? c.digitValue() : -1;
}

// What goes around a pasted text: blanks and the invisible format
// characters (direction marks, zero-width spaces) that pages and
// right-to-left text carry along.
bool IsAround(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Format;
}

QString Trimmed(const QString& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && IsAround(text.at(from)))
        ++from;
    while (to > from && IsAround(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

// A mark as grouping sees it: every blank is one kind.
QChar Kind(QChar c)
{
    return IsBlank(c) ? QChar(QLatin1Char(' ')) : c;
}

// The mark a character stands for in an amount: the decimal separator of
// Arabic script (U+066B) is the locale's in every locale, its thousands
// separator (U+066C) and the ideographic space are grouping as a blank is;
// the Arabic and full-width commas are a comma, the full stops of Chinese
// and Japanese input methods (ideographic, full-width, half-width) and the
// middle dot some of them send for "." are a full stop; in Persian a "/"
// is the decimal separator, as written by hand and typed on its keyboards.
QChar MarkOf(QChar c, QChar point, bool slashPoint)
{
    switch (c.unicode()) {
    case 0x066B:
        return point;
    case 0x066C:
    case 0x3000:
        return QLatin1Char(' ');
    case 0x060C:
    case 0xFF0C:
        return QLatin1Char(',');
    case 0x00B7:
    case 0x3002:
    case 0xFF0E:
    case 0xFF61:
        return QLatin1Char('.');
    case u'/':
        return slashPoint ? point : c;
    default:
        return Kind(c);
    }
}

QChar FirstOf(const QString& text)
{
    return text.isEmpty() ? QChar() : text.front();
}

// One way of writing numbers: its decimal point, its group mark (a blank
// too groups in every way), and the marks that, standing alone where
// grouping cannot be meant, are the decimal point as well.
struct Writing {
    QChar point;
    QChar group;
    QString others;
};

enum class Shape { None, Prefix, Complete };

bool MiddleRunsOf(const QStringList& runs, qsizetype size)
{
    for (qsizetype i = 1; i + 1 < runs.size(); ++i)
        if (runs.at(i).size() != size)
            return false;
    return true;
}

// The digit runs split by marks, from the first group to the last.
// Complete: the last group three digits, those between three each after a
// first of one to three, or (Indian grouping, "12,34,567") two each after
// a first of one or two; the first without a leading zero. Prefix: so far,
// the last group still short.
Shape GroupShape(const QStringList& runs)
{
    if (runs.size() < 2)
        return Shape::None;
    const QString& first = runs.front();
    if (first.isEmpty() || first.front() == QLatin1Char('0'))
        return Shape::None;
    const bool thousands = first.size() <= 3 && MiddleRunsOf(runs, 3);
    const bool indian = first.size() <= 2 && MiddleRunsOf(runs, 2);
    if (!thousands && !indian)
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
    if (last != w.point && !w.others.contains(last))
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
    setLocaleName(QLocale().name());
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

void TSAmountValidator::setRoom(int room)
{
    room = std::max(room, 0);
    if (room == room_)
        return;
    room_ = room;
    emit roomChanged();
    emit changed();
}

void TSAmountValidator::setLocaleName(const QString& name)
{
    if (name == localeName_)
        return;
    localeName_ = name;
    slashPoint_ = QLocale(name).language() == QLocale::Persian;
    emit localeNameChanged();
    emit changed();
}

TSAmountValidator::Reading TSAmountValidator::read(const QString& given) const
{
    Reading reading;
    const QString text = Trimmed(given);
    const QChar point = FirstOf(decimalSeparator_);
    const QChar group = MarkOf(FirstOf(groupSeparator_), point, false);
    Parsed parsed;
    parsed.runs.append(QString());
    for (const QChar c : text) {
        const int digit = DigitOf(c);
        if (digit >= 0) {
            parsed.runs.back().append(QChar(u'0' + digit));
            continue;
        }
        const QChar kind = MarkOf(c, point, slashPoint_);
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
    // Of "." and ",", those that are not the locale's own point: in a
    // locale whose point is neither (Arabic script's), both.
    QString others;
    for (const QChar mark : {dot, comma})
        if (mark != point)
            others += mark;
    const Result own = ReadAs(parsed, {point, group, others});
    if (own.shape == Shape::Complete) {
        reading.kind = Reading::Amount;
        reading.whole = own.whole;
        reading.fraction = own.fraction;
        reading.point = own.point;
        return reading;
    }
    // The two common writings, where they are not the locale's: what one
    // of them reads is a number the user may have meant. A text that both
    // the locale's writing and another read as begun and not ended ("1 2",
    // a blank grouping in every writing) is unfinished, not two numbers.
    for (const Writing& w : {Writing{dot, comma, {}}, Writing{comma, dot, {}}}) {
        if (w.point == point && w.group == group)
            continue;
        const Shape other = ReadAs(parsed, w).shape;
        if (other == Shape::Complete || (other == Shape::Prefix && own.shape != Shape::Prefix)) {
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
    // A field of whole numbers shows whole numbers: a fraction in its
    // example would invite one.
    const QString fraction = places_ > 0 ? point + QLatin1Char('5') : QString();
    const QString grouped = QLatin1Char('1') + groupSeparator_ + QStringLiteral("000") + fraction;
    const QString plain = QStringLiteral("1000") + fraction;
    return groupSeparator_.isEmpty() ? plain : tr("%1 or %2").arg(grouped, plain);
}

TSAmountValidator::Verdict TSAmountValidator::judge(const QString& text) const
{
    Verdict verdict;
    if (room_ > 0 && Trimmed(text).size() > room_) {
        verdict.problem = tr("Too long: at most %n characters.", nullptr, room_);
        return verdict;
    }
    const Reading reading = read(text);
    switch (reading.kind) {
    case Reading::Foreign:
    case Reading::Nothing:
        verdict.problem = tr("Not an amount. Write it as %1.").arg(howToWrite());
        return verdict;
    case Reading::TwoWays:
        verdict.problem = tr("This amount can be read two ways. Write it as %1.").arg(howToWrite());
        return verdict;
    case Reading::Unfinished:
        verdict.problem = tr("Write the amount as %1.").arg(howToWrite());
        return verdict;
    case Reading::Amount:
        break;
    }
    if (reading.point && places_ == 0)
        verdict.problem = tr("Whole numbers only.");
    else if (reading.fraction.size() > places_)
        verdict.problem = tr("At most %n decimal places.", nullptr, places_);
    else if (wholeDigitFirst_ && reading.whole.isEmpty() && reading.point)
        verdict.problem = tr("Write a digit before the decimal separator.");
    if (!verdict.problem.isEmpty() || (wholeDigitFirst_ && reading.whole.isEmpty()))
        return verdict;
    verdict.state = Acceptable;
    verdict.amount = reading.fraction.isEmpty() ? reading.whole : reading.whole + decimalSeparator_ + reading.fraction;
    return verdict;
}

QValidator::State TSAmountValidator::validate(QString& input, int& pos) const
{
    // Blanks and format characters around a pasted amount go; one blank
    // after digits stays while it may be the grouping the user is typing.
    qsizetype lead = 0;
    while (lead < input.size() && IsAround(input.at(lead)))
        ++lead;
    if (lead > 0) {
        input.remove(0, lead);
        pos = std::max(0, pos - static_cast<int>(lead));
    }
    qsizetype end = input.size();
    while (end > 0 && IsAround(input.at(end - 1)))
        --end;
    if (end < input.size()) {
        const QString body = input.left(end);
        const bool groupingSoFar = std::all_of(body.cbegin(), body.cend(), [](QChar c) {
            return DigitOf(c) >= 0 || IsBlank(c);
        });
        qsizetype lastRun = 0;
        while (lastRun < body.size() && DigitOf(body.at(body.size() - 1 - lastRun)) >= 0)
            ++lastRun;
        const bool keepOne = groupingSoFar && lastRun >= 1 && lastRun <= 3 && IsBlank(input.at(end));
        input.truncate(keepOne ? end + 1 : end);
        pos = std::min(pos, static_cast<int>(input.size()));
    }
    // Nothing is refused: the text stays as typed, and what it lacks to be
    // an amount is told by problem().
    return judge(input).state;
}

QString TSAmountValidator::amountText(const QString& text) const
{
    return judge(text).amount;
}

QString TSAmountValidator::problem(const QString& text) const
{
    return judge(text).problem;
}

int TSAmountValidator::stateOf(const QString& text) const
{
    QString copy = text;
    int pos = static_cast<int>(copy.size());
    return validate(copy, pos);
}
