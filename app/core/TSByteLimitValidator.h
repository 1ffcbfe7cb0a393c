#pragma once
// The validator of a name the device keeps in a fixed room of UTF-8 bytes
// (a wallet's or a device's name): a text whose UTF-8 form would not fit is
// refused as it is typed or pasted, so that nothing the field took is cut
// on the way to the device. A character limit alone lets "€" through ten
// times more often than the room holds. A refusal is told (refused), so
// that the field's holder can say why the key or the paste did nothing.

#include <QValidator>
#include <QtQml/qqmlregistration.h>

class TSByteLimitValidator : public QValidator {
    Q_OBJECT
    QML_ELEMENT

    // The room in UTF-8 bytes; 0: no limit.
    Q_PROPERTY(int bytes READ bytes WRITE setBytes NOTIFY bytesChanged FINAL)
    // The name is kept with "<" and ">" written as "&lt;" and "&gt;" (the
    // device's name, kept escaped for rich text): each takes four bytes of
    // the room.
    Q_PROPERTY(bool markupEscaped READ markupEscaped WRITE setMarkupEscaped NOTIFY markupEscapedChanged FINAL)

public:
    explicit TSByteLimitValidator(QObject* parent = nullptr);

    int bytes() const { return bytes_; }
    void setBytes(int bytes);
    bool markupEscaped() const { return markupEscaped_; }
    void setMarkupEscaped(bool escaped);

    State validate(QString& input, int& pos) const override;

    // The UTF-8 bytes the text takes as it is kept.
    Q_INVOKABLE int bytesOf(const QString& text) const;

signals:
    void bytesChanged();
    void markupEscapedChanged();
    // A text of `bytes` bytes was refused.
    void refused(int bytes);

private:
    int bytes_ = 0;
    bool markupEscaped_ = false;
};
