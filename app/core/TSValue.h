#pragma once
// The amount as the interface shows, enters and computes it: one TSAmount in
// a currency's smallest unit, the currency's multiplier (smallest units per
// whole coin) and the settings the amount is written with. The text is cut,
// never rounded: an amount must never show more than it is. When the shown
// places cut every digit away, isCutMsd says so and the text keeps one zero
// after the separator ("0.0"), so the user sees that something was there.
//
// Every setter compares first and signals only a real change (a new amount
// then signals everything read from it); an amount compares with its state,
// so an unset 0 and a settled 0 differ.
//
// GUI thread only.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstddef>

#include "app/core/TSAmount.h"
#include "shared/bigint/uint256_t.h"

class TSValue : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(TSAmount number READ number WRITE setNumber NOTIFY numberChanged FINAL)
    Q_PROPERTY(qulonglong number64 READ number64 WRITE setNumber64 NOTIFY numberChanged FINAL)
    Q_PROPERTY(int num32 READ num32 WRITE setNum32 NOTIFY numberChanged FINAL)
    Q_PROPERTY(double numberDouble READ numberDouble NOTIFY numberChanged FINAL)
    Q_PROPERTY(TSAmount multiplier READ multiplier WRITE setMultiplier NOTIFY multiplierChanged FINAL)
    Q_PROPERTY(QString string READ string WRITE setString NOTIFY stringChanged FINAL)
    Q_PROPERTY(QString hexString READ hexString NOTIFY stringChanged FINAL)
    Q_PROPERTY(QString stringMultiplied READ stringMultiplied WRITE setStringMultiplied NOTIFY numberChanged FINAL)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals NOTIFY decimalsChanged FINAL)
    Q_PROPERTY(QString separator READ separator WRITE setSeparator NOTIFY separatorChanged FINAL)
    Q_PROPERTY(QString groupSeparator READ groupSeparator WRITE setGroupSeparator NOTIFY groupSeparatorChanged FINAL)
    Q_PROPERTY(bool trim READ trim WRITE setTrim NOTIFY trimChanged FINAL)
    Q_PROPERTY(bool isCutMsd READ isCutMsd NOTIFY isCutMsdChanged FINAL)
    Q_PROPERTY(int multPlaces READ multPlaces NOTIFY multiplierChanged FINAL)
    Q_PROPERTY(bool showGroupSeparator READ showGroupSeparator WRITE setShowGroupSeparator NOTIFY showGroupSeparatorChanged FINAL)
    Q_PROPERTY(bool isPartial READ isPartial NOTIFY isPartialChanged FINAL)
    Q_PROPERTY(bool isValid READ isValid NOTIFY isValidChanged FINAL)
    Q_PROPERTY(bool isNegative READ isNegative NOTIFY isNegativeChanged FINAL)
    Q_PROPERTY(bool isZero READ isZero NOTIFY isZeroChanged FINAL)

public:
    // The groups of emitAllSignals: each emits its property's signal and then
    // what depends on it. SE_None, and any value outside the eight (the
    // fixed type lets one arrive), emits nothing.
    enum signalE : int {
        SE_Number = 0,
        SE_Multiplier = 1,
        SE_None = 2,
        SE_Decimals = 3,
        SE_Separator = 4,
        SE_GroupSeparator = 5,
        SE_Trim = 6,
        SE_ShowGroupSeparator = 7,
    };

    // An object made with `new` in C++ is owned by the QML engine, so that it
    // goes once no expression refers to it. QML owns what it makes itself,
    // and an object on the stack must never be deleted by an engine.
    explicit TSValue(QObject* parent = nullptr);

    // Qt 6.4's object creator builds its objects in place and then installs
    // QML data of its own, dropping (and leaking) any the constructor made.
    // So the constructor takes the engine's ownership only for objects that
    // came through this allocation, and QML's placement stays as it was.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void* memory) noexcept { ::operator delete(memory); }

    const TSAmount& number() const { return m_number; }
    qulonglong number64() const;
    int num32() const;
    double numberDouble() const;
    const TSAmount& multiplier() const { return m_multiplier; }
    QString string() const;
    QString hexString() const;
    QString stringMultiplied() const;
    int decimals() const { return m_decimals; }
    const QString& separator() const { return m_separator; }
    const QString& groupSeparator() const { return m_groupSeparator; }
    bool trim() const { return m_trim; }
    bool isCutMsd() const { return m_isCutMsd; }
    int multPlaces() const { return m_multPlaces; }
    bool showGroupSeparator() const { return m_showGroupSeparator; }
    bool isPartial() const { return m_number.state() == TSAmount::BS_Partial; }
    bool isValid() const { return m_number.state() == TSAmount::BS_Normal; }
    bool isNegative() const;
    bool isZero() const { return !m_number.value(); }

    void setNumber(const TSAmount& number);
    void setNumber64(const unsigned long long& number);
    // QML's 32-bit integers are signed: -1 stands for 2^64 - 1.
    void setNum32(int number);
    void setMultiplier(const TSAmount& multiplier);
    void setString(const QString& text);
    void setStringMultiplied(const QString& text);
    void setDecimals(int decimals);
    void setSeparator(const QString& separator);
    void setGroupSeparator(const QString& groupSeparator);
    void setTrim(bool trim);
    void setShowGroupSeparator(bool show);

    // Arithmetic on number; none changes the object.
    Q_INVOKABLE TSAmount add(TSAmount newVal) const;
    Q_INVOKABLE TSAmount add64(qulonglong newVal) const;
    Q_INVOKABLE TSAmount sub(TSAmount newVal) const;
    Q_INVOKABLE TSAmount sub(qulonglong newVal) const;
    Q_INVOKABLE TSAmount mul(TSAmount newVal) const;
    Q_INVOKABLE TSAmount mul(qulonglong newVal) const;
    // A zero divisor gives no value (0, unset).
    Q_INVOKABLE TSAmount div(TSAmount newVal) const;
    Q_INVOKABLE TSAmount div(qulonglong newVal) const;
    // 1, -1 or 0 by value alone.
    Q_INVOKABLE int compare(TSAmount newVal) const;
    Q_INVOKABLE int compare(qulonglong newVal) const;

    // Whole coins as decimal text with this object's settings.
    Q_INVOKABLE QString multipliedToString(TSAmount multiplied) const;
    // Decimal text in whole coins to smallest units; fraction digits beyond
    // the multiplier's places are cut. Text that is no number reads as 0.
    Q_INVOKABLE TSAmount stringToMultiplied(QString string) const;
    // Text that already counts smallest units (decimal, or hexadecimal after
    // "0x"); a fraction is dropped.
    Q_INVOKABLE TSAmount multipliedFromMultipliedString(QString string) const;

    void fixCutoff();
    void trimString(QString* text) const;
    void emitAllSignals(signalE group);

signals:
    void numberChanged();
    void stringChanged();
    void decimalsChanged();
    void multiplierChanged();
    void separatorChanged();
    void groupSeparatorChanged();
    void trimChanged();
    void isCutMsdChanged();
    void showGroupSeparatorChanged();
    void isPartialChanged();
    void isValidChanged();
    void isNegativeChanged();
    void isZeroChanged();

private:
    void storeNumber(const TSAmount& number);
    void emitNumberSignals();
    // Where the first separator starts, or -1; an empty separator is never
    // found, or every text would have a fraction.
    qsizetype separatorIndex(const QString& text) const;
    QString withoutGroupSeparators(QString text) const;

    TSAmount m_number;
    TSAmount m_multiplier{100000000ull};
    int m_multPlaces = 8;
    int m_decimals = -1;
    // 10^(multPlaces - decimals): every amount below it shows as zeros.
    uint256_t m_cutUnit;
    bool m_isCutMsd = false;
    QString m_separator;
    QString m_groupSeparator;
    bool m_trim = true;
    bool m_showGroupSeparator = true;
    // The digits of each group after the first, as the default locale
    // groups them (2 in Indian grouping).
    int m_laterGroup = 3;
};
