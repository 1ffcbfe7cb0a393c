#include "app/core/TSAmountValidator.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

TSAmountValidator::TSAmountValidator(QObject* parent)
    : QRegularExpressionValidator(parent), decimalSeparator_(QLocale().decimalPoint())
{
    rebuild();
}

void TSAmountValidator::setDecimalSeparator(const QString& separator)
{
    if (separator == decimalSeparator_)
        return;
    decimalSeparator_ = separator;
    rebuild();
    emit decimalSeparatorChanged();
}

void TSAmountValidator::setPlaces(int places)
{
    places = std::max(places, 0);
    if (places == places_)
        return;
    places_ = places;
    rebuild();
    emit placesChanged();
}

void TSAmountValidator::setWholeDigitFirst(bool required)
{
    if (required == wholeDigitFirst_)
        return;
    wholeDigitFirst_ = required;
    rebuild();
    emit wholeDigitFirstChanged();
}

void TSAmountValidator::rebuild()
{
    QString pattern = QStringLiteral("^[0-9]") + (wholeDigitFirst_ ? QLatin1Char('+') : QLatin1Char('*'));
    if (places_ > 0 && !decimalSeparator_.isEmpty())
        pattern += QStringLiteral("(%1[0-9]{0,%2})?")
                       .arg(QRegularExpression::escape(decimalSeparator_), QString::number(places_));
    pattern += QLatin1Char('$');
    setRegularExpression(QRegularExpression(pattern));
}

QValidator::State TSAmountValidator::validate(QString& input, int& pos) const
{
    if (!decimalSeparator_.isEmpty()) {
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar mark = input.at(i);
            if (mark != QLatin1Char('.') && mark != QLatin1Char(','))
                continue;
            if (input.mid(i, decimalSeparator_.size()) == decimalSeparator_) {
                i += decimalSeparator_.size() - 1;
                continue;
            }
            input.replace(i, 1, decimalSeparator_);
            if (i < pos)
                pos += static_cast<int>(decimalSeparator_.size()) - 1;
            i += decimalSeparator_.size() - 1;
        }
    }
    return QRegularExpressionValidator::validate(input, pos);
}
