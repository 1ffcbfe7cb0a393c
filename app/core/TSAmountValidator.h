#pragma once
// The validator of the fields an amount is typed into: digits, at most one
// decimal separator and at most `places` digits after it, no group
// separators. Since the fields take no group separators, a typed "." or ","
// can only mean the decimal separator, and it becomes the one the amounts
// are read with. Refused, as a plain expression of the locale's separator
// refuses the other mark, it would vanish and join the digits around it:
// "0.1" typed in a comma locale would read as 01, one whole coin.

#include <QRegularExpressionValidator>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TSAmountValidator : public QRegularExpressionValidator {
    Q_OBJECT
    QML_ELEMENT

    // The separator the field's text is read with (the default locale's
    // unless set).
    Q_PROPERTY(QString decimalSeparator READ decimalSeparator WRITE setDecimalSeparator NOTIFY
                   decimalSeparatorChanged FINAL)
    // Digits allowed after the separator; 0: whole numbers only.
    Q_PROPERTY(int places READ places WRITE setPlaces NOTIFY placesChanged FINAL)
    // Whether a digit must come before the separator.
    Q_PROPERTY(bool wholeDigitFirst READ wholeDigitFirst WRITE setWholeDigitFirst NOTIFY wholeDigitFirstChanged FINAL)

public:
    explicit TSAmountValidator(QObject* parent = nullptr);

    QString decimalSeparator() const { return decimalSeparator_; }
    void setDecimalSeparator(const QString& separator);
    int places() const { return places_; }
    void setPlaces(int places);
    bool wholeDigitFirst() const { return wholeDigitFirst_; }
    void setWholeDigitFirst(bool required);

    State validate(QString& input, int& pos) const override;

signals:
    void decimalSeparatorChanged();
    void placesChanged();
    void wholeDigitFirstChanged();

private:
    void rebuild();

    QString decimalSeparator_;
    int places_ = 0;
    bool wholeDigitFirst_ = false;
};
