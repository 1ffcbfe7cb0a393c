#include "app/core/TSByteLimitValidator.h"

#include <algorithm>

TSByteLimitValidator::TSByteLimitValidator(QObject* parent) : QValidator(parent) {}

void TSByteLimitValidator::setBytes(int bytes)
{
    bytes = std::max(bytes, 0);
    if (bytes == bytes_)
        return;
    bytes_ = bytes;
    emit bytesChanged();
    emit changed();
}

void TSByteLimitValidator::setMarkupEscaped(bool escaped)
{
    if (escaped == markupEscaped_)
        return;
    markupEscaped_ = escaped;
    emit markupEscapedChanged();
    emit changed();
}

QValidator::State TSByteLimitValidator::validate(QString& input, int&) const
{
    if (bytes_ == 0)
        return Acceptable;
    const int taken = bytesOf(input);
    if (taken <= bytes_)
        return Acceptable;
    // QValidator's validate is const; the refusal changes nothing of the
    // validator, it only tells the field's holder.
    emit const_cast<TSByteLimitValidator*>(this)->refused(taken);
    return Invalid;
}

int TSByteLimitValidator::bytesOf(const QString& text) const
{
    qsizetype taken = text.toUtf8().size();
    // "&lt;" and "&gt;" stand for one byte each: three more.
    if (markupEscaped_)
        taken += 3 * (text.count(QLatin1Char('<')) + text.count(QLatin1Char('>')));
    return static_cast<int>(taken);
}
