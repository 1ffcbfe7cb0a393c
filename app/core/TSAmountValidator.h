#pragma once
// The validator of the fields an amount is typed or pasted into. The text
// stays as the user wrote it; what it means is read apart from it
// (amountText), and never as a number other than the one written:
// - the locale's group separator, or a blank (plain, no-break or narrow
//   no-break space), is grouping where the text is a well-formed grouped
//   number ("1,000.5" in English is 1000.5, "1 000,5" in French);
// - the locale's decimal separator is the decimal point, and so is the
//   other of "." and "," standing alone where grouping cannot be meant
//   ("0.1" in German, "0,5" in English);
// - anything else that some way of writing numbers reads ("1.000" in
//   French, "1.000,5" in English) is held with no amount, and problem()
//   says how to write it.
// What other scripts and input methods type reads as what it means: the
// decimal digits of every script (Arabic-Indic, Persian, Devanagari, Thai,
// full-width, ...) are digits; U+066B is the
// decimal separator and U+066C grouping in every locale; the Arabic comma
// and the full-width comma are a comma; the ideographic and full-width full
// stops and the middle dot are a full stop; in Persian a "/" is the decimal
// separator; Indian grouping ("1,00,000") groups in every locale.
// No key is ever refused: a key the field drops would join the digits
// around it into another number ("0x1" into 01). A text that is no amount,
// or has more places than `places`, stays as typed, takes no amount and
// problem() says why; so does a text longer than the field's `room`, which a
// length limit would have cut without a word ("1" and 30 zeros read as a
// tenth of it). Blanks and invisible format characters before the
// text and after it go.

#include <QString>
#include <QValidator>
#include <QtQml/qqmlregistration.h>

class TSAmountValidator : public QValidator {
    Q_OBJECT
    QML_ELEMENT

    // The separators the field's text is read with (the default locale's
    // unless set).
    Q_PROPERTY(QString decimalSeparator READ decimalSeparator WRITE setDecimalSeparator NOTIFY
                   decimalSeparatorChanged FINAL)
    Q_PROPERTY(QString groupSeparator READ groupSeparator WRITE setGroupSeparator NOTIFY groupSeparatorChanged FINAL)
    // Digits allowed after the separator; 0: whole numbers only.
    Q_PROPERTY(int places READ places WRITE setPlaces NOTIFY placesChanged FINAL)
    // Whether a digit must come before the separator.
    Q_PROPERTY(bool wholeDigitFirst READ wholeDigitFirst WRITE setWholeDigitFirst NOTIFY wholeDigitFirstChanged FINAL)
    // The characters an amount may take, blanks around it aside; 0: any.
    Q_PROPERTY(int room READ room WRITE setRoom NOTIFY roomChanged FINAL)
    // The locale whose habits beyond its separators the text is read with
    // (Persian's "/"); the default locale's unless set.
    Q_PROPERTY(QString localeName READ localeName WRITE setLocaleName NOTIFY localeNameChanged FINAL)

public:
    explicit TSAmountValidator(QObject* parent = nullptr);

    QString decimalSeparator() const { return decimalSeparator_; }
    void setDecimalSeparator(const QString& separator);
    QString groupSeparator() const { return groupSeparator_; }
    void setGroupSeparator(const QString& separator);
    int places() const { return places_; }
    void setPlaces(int places);
    bool wholeDigitFirst() const { return wholeDigitFirst_; }
    void setWholeDigitFirst(bool required);
    int room() const { return room_; }
    void setRoom(int room);
    QString localeName() const { return localeName_; }
    void setLocaleName(const QString& name);

    State validate(QString& input, int& pos) const override;

    // The amount the text means, in ASCII digits and the decimal separator
    // only ("1000,5" for "1.000,5" in German); empty when it means none,
    // or more places than the field takes.
    Q_INVOKABLE QString amountText(const QString& text) const;
    // What to tell of a text the field holds but takes no amount from;
    // empty for a text that means an amount (or is empty, or unfinished
    // only by a missing digit before the separator).
    Q_INVOKABLE QString problem(const QString& text) const;
    // The state validate() gives the text, for the callers that check a
    // text before it is set.
    Q_INVOKABLE int stateOf(const QString& text) const;

signals:
    void decimalSeparatorChanged();
    void groupSeparatorChanged();
    void placesChanged();
    void wholeDigitFirstChanged();
    void roomChanged();
    void localeNameChanged();

private:
    struct Reading;
    struct Verdict {
        State state = Intermediate;
        QString problem;
        QString amount;
    };
    Reading read(const QString& text) const;
    Verdict judge(const QString& text) const;
    QString howToWrite() const;

    QString decimalSeparator_;
    QString groupSeparator_;
    int places_ = 0;
    bool wholeDigitFirst_ = false;
    int room_ = 0;
    QString localeName_;
    bool slashPoint_ = false;
};
