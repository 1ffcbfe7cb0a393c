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

QValidator::State TSByteLimitValidator::validate(QString& input, int&) const
{
    if (bytes_ > 0 && bytesOf(input) > bytes_)
        return Invalid;
    return Acceptable;
}

int TSByteLimitValidator::bytesOf(const QString& text) const
{
    return static_cast<int>(text.toUtf8().size());
}
