// The interface's amount object: text for display and from input with
// multipliers, decimals, separators and the cut-off flag; the properties,
// their signals and when they fire; the arithmetic offered to QML; and the
// object used from QML.

#include <QLocale>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <cmath>
#include <memory>
#include <string>

#include "app/core/MetaTypes.h"
#include "app/core/TSValue.h"

using BS = TSAmount::BalanceState;

// QCOMPARE finds this overload by argument-dependent lookup, so it stands in the global namespace
// beside TSAmount and not in the unnamed namespace below. It prints the state next to the number
// because two amounts can differ in state alone: without it a failed comparison of an unset 0 with
// a settled 0 would show the same text on both sides.
char* toString(const TSAmount& amount)
{
    const QByteArray text = QByteArray::fromStdString(amount.value().str(10)) + " state "
                            + QByteArray::number(static_cast<int>(amount.state()));
    // The text is a local, so its bytes must be copied out. QtTest releases the result with
    // delete[], which matches the new[] inside qstrdup.
    return qstrdup(text.constData());
}

namespace {

// Expected numbers are written out in decimal and read by the foundation's own
// text reader, not computed with the arithmetic under test.
uint256_t U(const QByteArray& decimal)
{
    // Goes through text because most of the interesting amounts do not fit a 64-bit literal, for
    // example 10^24 or 2^256 - 1.
    return uint256_t(decimal.toStdString());
}

// Gives the decimal text of a power of ten: tenTo(8) is 100000000 and tenTo(0) is 1. The largest
// power that fits 256 bits is tenTo(77), since 2^256 is about 1.16 times 10^77.
QByteArray tenTo(int places)
{
    return "1" + QByteArray(places, '0');
}

// The largest amount, with every bit set. Adding 1 would wrap to 0.
const QByteArray k2p256m1 =
    "115792089237316195423570985008687907853269984665640564039457584007913129639935"; // 2^256 - 1
// What -2 becomes in unsigned 256-bit arithmetic, which is the result of 7 - 9 in the arithmetic
// test.
const QByteArray k2p256m2 =
    "115792089237316195423570985008687907853269984665640564039457584007913129639934"; // 2^256 - 2

// The signals that a change of the amount emits, in their order.
const QStringList kNumberSignals = {"numberChanged", "stringChanged",     "isPartialChanged",
                                    "isValidChanged", "isNegativeChanged", "isZeroChanged"};

// A value with the separators of the worked examples, whatever the locale.
std::unique_ptr<TSValue> makeValue()
{
    // The separators are set before the caller can attach a SignalLog, so signals from this
    // preparation never reach a log. The other settings stay as a new object has them: 8 places,
    // decimals -1, trimming and grouping on.
    auto value = std::make_unique<TSValue>();
    value->setSeparator(QStringLiteral("."));
    value->setGroupSeparator(QStringLiteral(","));
    return value;
}

} // namespace

// Records every signal of one TSValue by name, in the order they come.
class SignalLog : public QObject {
    Q_OBJECT

public:
    // Connects through the meta-object, so a signal added to TSValue later is recorded without a
    // change here. Starting at methodOffset() leaves out what QObject itself declares, such as
    // destroyed and objectNameChanged.
    explicit SignalLog(TSValue* value)
    {
        const QMetaObject& meta = TSValue::staticMetaObject;
        // The unqualified staticMetaObject is the log's own, unlike meta above. The slot is looked
        // up by its signature as text, so renaming record() without changing this string gives
        // index -1 and no connection is made.
        const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("record()"));
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            if (meta.method(i).methodType() == QMetaMethod::Signal)
                connect(value, meta.method(i), this, slot);
        }
    }

    // The names so far; the log starts afresh.
    QStringList take() { return std::exchange(m_names, {}); }

public slots:
    // sender() and senderSignalIndex() are valid only while a signal is calling this slot, so it
    // must not be called directly. Value and log live in one thread, which makes the connections
    // direct: names are appended at the moment of emission, and the list order is the emission
    // order.
    void record() { m_names << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name()); }

private:
    // Names since construction or since the last take(), repeated when a signal comes more than
    // once.
    QStringList m_names;
};

// QtTest runs the private slots in the order they are declared, with initTestCase() first. A slot
// ending in _data fills the table for the slot of the same name, which then runs once for each
// row.
class TestTSValue : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void newObject();
    void separatorsFollowTheLocale();
    void groupingFollowsTheLocale_data();
    void groupingFollowsTheLocale();
    void interface_data();
    void interface();
    void formatting_data();
    void formatting();
    void multPlaces_data();
    void multPlaces();
    void parsing_data();
    void parsing();
    void integerText_data();
    void integerText();
    void otherForms();
    void emptySeparatorLeavesWholeNumbers();
    void writeSignals_data();
    void writeSignals();
    void stateChangeAloneSignals();
    void cutFlag();
    void emitAllSignals_data();
    void emitAllSignals();
    void arithmetic();
    void divisionByZero();
    void fromQml();
};

// Runs once before the first test. The default locale is shared by the whole process, so a test
// that changes it must put the C locale back or the tests after it would get other separators.
void TestTSValue::initTestCase()
{
    registerSharedMetaTypes();
    // The C locale is what CI runs under; the tests that depend on the
    // locale's separators say so and set their own.
    QLocale::setDefault(QLocale::c());
}

// A new object shows "0" for an unset amount with the multiplier of 8 places.
void TestTSValue::newObject()
{
    // Made with new, the engine may delete it; on the stack, never.
    const std::unique_ptr<TSValue> made(new TSValue);
    // No engine exists in this test, so JavaScript ownership has no effect here and the unique_ptr
    // remains the one that deletes the object.
    QCOMPARE(QJSEngine::objectOwnership(made.get()), QJSEngine::JavaScriptOwnership);
    TSValue value;
    QCOMPARE(QJSEngine::objectOwnership(&value), QJSEngine::CppOwnership);

    // The number is an unset 0. That is why isZero() holds below while isValid() does not: the
    // first looks at the value, the second at the state.
    QCOMPARE(value.number(), TSAmount());
    QCOMPARE(value.string(), QStringLiteral("0"));
    QVERIFY(!value.isValid());
    QVERIFY(!value.isPartial());
    QVERIFY(value.isZero());
    QVERIFY(!value.isNegative());
    // 100000000 is 10^8, from which the 8 places checked below are derived.
    QCOMPARE(value.multiplier(), TSAmount(100000000ull));
    QCOMPARE(value.multiplier().state(), TSAmount::BS_Normal);
    QCOMPARE(value.multPlaces(), 8);
    QCOMPARE(value.decimals(), -1);
    QVERIFY(!value.isCutMsd());
    QVERIFY(value.trim());
    QVERIFY(value.showGroupSeparator());
    QCOMPARE(value.separator(), QStringLiteral("."));
    QCOMPARE(value.groupSeparator(), QStringLiteral(","));
    // Hexadecimal text comes in whole bytes, so even 0 takes two digits.
    QCOMPARE(value.hexString(), QStringLiteral("00"));
    QCOMPARE(value.stringMultiplied(), QStringLiteral("0"));
    QCOMPARE(value.numberDouble(), 0.0);
    QCOMPARE(value.number64(), 0ull);
    QCOMPARE(value.num32(), 0);
}

void TestTSValue::separatorsFollowTheLocale()
{
    // The default must change before the object is made, because a new TSValue takes its
    // separators from the locale in force at that time.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // A failing QCOMPARE returns from the function at once. The guard restores the C locale on
    // that path too, which a plain call at the end would miss.
    auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    TSValue value;
    QCOMPARE(value.separator(), QStringLiteral(","));
    QCOMPARE(value.groupSeparator(), QStringLiteral("."));
    // 123456789012 units divided by 10^8 are 1234.56789012 coins, shown here with a dot for the
    // groups and a comma before the fraction.
    value.setNumber64(123456789012ull);
    QCOMPARE(value.string(), QStringLiteral("1.234,56789012"));
    // The dot is dropped as group separator, which leaves 9876,5. Times 10^8 that is 987650000000;
    // read with the C separators the same text would mean another amount.
    value.setString(QStringLiteral("9.876,5"));
    QCOMPARE(value.number(), TSAmount(987650000000ull));
}

// A locale of Indian grouping groups by two after the first three, as it
// writes numbers itself; the text reads back as the same amount.
void TestTSValue::groupingFollowsTheLocale_data()
{
    // All rows show one amount, 1000000050000000 units or 10000000.5 coins, so they differ just in
    // how the locale groups the digits and which sign it uses. The Swiss row has a group separator
    // outside ASCII.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shown");
    QTest::newRow("hi_IN") << "hi_IN" << "1,00,00,000.5";
    QTest::newRow("en_IN") << "en_IN" << "1,00,00,000.5";
    QTest::newRow("en_US") << "en_US" << "10,000,000.5";
    QTest::newRow("de_CH") << "de_CH" << "10\u2019000\u2019000.5";
}

void TestTSValue::groupingFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, shown);
    QLocale::setDefault(QLocale(locale));
    auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    TSValue value;
    value.setNumber64(1000000050000000ull);
    QCOMPARE(value.string(), shown);
    // Feeds the row's expected text back in, so reading must accept the uneven groups that writing
    // produces.
    value.setString(shown);
    QCOMPARE(value.number(), TSAmount(1000000050000000ull));
    // 123456 coins have six digits, where the groupings part: 1,23,456 in India and 123,456 in the
    // United States. Removing the separators must leave the same digits in every locale.
    value.setNumber64(12345600000000ull);
    QCOMPARE(value.string().remove(value.groupSeparator()), QStringLiteral("123456"));
}

// Every property with its type, whether QML may write it and the signal that
// tells of a change; then the signals in their declared order.
void TestTSValue::interface_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QByteArray>("notify");

    // The row name is the property name that interface() looks up. The QByteArray is spelled out
    // because QtTest stores a bare string literal as a QString, which would not match the column
    // type.
    QTest::newRow("number") << QByteArray("TSAmount") << true << QByteArray("numberChanged");
    QTest::newRow("number64") << QByteArray("qulonglong") << true << QByteArray("numberChanged");
    QTest::newRow("num32") << QByteArray("int") << true << QByteArray("numberChanged");
    QTest::newRow("numberDouble") << QByteArray("double") << false << QByteArray("numberChanged");
    QTest::newRow("multiplier") << QByteArray("TSAmount") << true << QByteArray("multiplierChanged");
    QTest::newRow("string") << QByteArray("QString") << true << QByteArray("stringChanged");
    // The two derived texts differ in their signal: hexString is announced with stringChanged, but
    // stringMultiplied with numberChanged.
    QTest::newRow("hexString") << QByteArray("QString") << false << QByteArray("stringChanged");
    QTest::newRow("stringMultiplied") << QByteArray("QString") << true << QByteArray("numberChanged");
    QTest::newRow("decimals") << QByteArray("int") << true << QByteArray("decimalsChanged");
    QTest::newRow("separator") << QByteArray("QString") << true << QByteArray("separatorChanged");
    QTest::newRow("groupSeparator") << QByteArray("QString") << true << QByteArray("groupSeparatorChanged");
    QTest::newRow("trim") << QByteArray("bool") << true << QByteArray("trimChanged");
    QTest::newRow("isCutMsd") << QByteArray("bool") << false << QByteArray("isCutMsdChanged");
    QTest::newRow("multPlaces") << QByteArray("int") << false << QByteArray("multiplierChanged");
    QTest::newRow("showGroupSeparator") << QByteArray("bool") << true << QByteArray("showGroupSeparatorChanged");
    QTest::newRow("isPartial") << QByteArray("bool") << false << QByteArray("isPartialChanged");
    QTest::newRow("isValid") << QByteArray("bool") << false << QByteArray("isValidChanged");
    QTest::newRow("isNegative") << QByteArray("bool") << false << QByteArray("isNegativeChanged");
    QTest::newRow("isZero") << QByteArray("bool") << false << QByteArray("isZeroChanged");
}

void TestTSValue::interface()
{
    QFETCH(QByteArray, type);
    QFETCH(bool, writable);
    QFETCH(QByteArray, notify);

    const QMetaObject& meta = TSValue::staticMetaObject;
    const int index = meta.indexOfProperty(QTest::currentDataTag());
    // Fails for an unknown name, where the index is -1, and also for a property that TSValue
    // merely inherits from QObject.
    QVERIFY(index >= meta.propertyOffset());
    const QMetaProperty property = meta.property(index);
    QCOMPARE(QByteArray(property.typeName()), type);
    QCOMPARE(property.isWritable(), writable);
    // A final property cannot be overridden or shadowed by a type derived in QML, so reading it
    // gives the value of this class.
    QVERIFY(property.isFinal());
    QVERIFY(property.hasNotifySignal());
    QCOMPARE(property.notifySignal().name(), notify);
    // The signals carry no value, so a handler has to read the property again.
    QCOMPARE(property.notifySignal().parameterCount(), 0);

    // Nineteen properties, thirteen signals in this order.
    QCOMPARE(meta.propertyCount() - meta.propertyOffset(), 19);
    QStringList signalNames;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            signalNames << QString::fromLatin1(meta.method(i).name());
    }
    // This is the order of declaration, not of emission. Writing decimals, for example, can emit
    // isCutMsdChanged before decimalsChanged, although it is declared after it.
    const QStringList declared = {"numberChanged",     "stringChanged",        "decimalsChanged",
                                  "multiplierChanged", "separatorChanged",     "groupSeparatorChanged",
                                  "trimChanged",       "isCutMsdChanged",      "showGroupSeparatorChanged",
                                  "isPartialChanged",  "isValidChanged",       "isNegativeChanged",
                                  "isZeroChanged"};
    QCOMPARE(signalNames, declared);

    // QML_ELEMENT leaves this class info behind; the value auto means that the QML name is the
    // class name.
    const int element = meta.indexOfClassInfo("QML.Element");
    QVERIFY(element >= 0);
    QCOMPARE(QByteArray(meta.classInfo(element).value()), QByteArray("auto"));
}

// The text shown for an amount: the worked examples, then what each setting
// does to it.
void TestTSValue::formatting_data()
{
    // Amounts travel as decimal text because they can need 256 bits; formatting() turns them into
    // numbers with U(). The bare literals in the text column are stored as QString, as that column
    // expects.
    QTest::addColumn<QByteArray>("multiplier");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("trim");
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("groupSeparator");
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");

    const QByteArray btc = tenTo(8);
    const int normal = TSAmount::BS_Normal;
    const QString dot = QStringLiteral(".");
    const QString comma = QStringLiteral(",");

    // Worked examples with the initial settings.
    QTest::newRow("one coin") << btc << -1 << true << true << dot << comma << QByteArray("100000000") << normal << "1" << false;
    QTest::newRow("one and a half") << btc << -1 << true << true << dot << comma << QByteArray("150000000") << normal << "1.5" << false;
    QTest::newRow("thousands grouped") << btc << -1 << true << true << dot << comma << QByteArray("123456789012") << normal << "1,234.56789012" << false;
    QTest::newRow("unset zero") << btc << -1 << true << true << dot << comma << QByteArray("0") << int(TSAmount::BS_Unset) << "0" << false;
    // Worked examples with two decimals: the digits are cut, and an amount
    // cut to zeros keeps one zero after the separator.
    QTest::newRow("2 places") << btc << 2 << true << true << dot << comma << QByteArray("123456789") << normal << "1.23" << false;
    // 5000 units are 0.00005 coins. Two decimals leave 0.00, and trimming stops at 0.0 to show
    // that a fraction was there. The cut unit is 10^(8-2) = 1000000; 5000 is below it, so the flag
    // is set.
    QTest::newRow("2 places, cut to zeros") << btc << 2 << true << true << dot << comma << QByteArray("5000") << normal << "0.0" << true;
    // A true zero has no fraction to hint at and stays a plain 0, yet the flag is set, because 0
    // is below the cut unit of 1000000 as well.
    QTest::newRow("2 places, zero") << btc << 2 << true << true << dot << comma << QByteArray("0") << normal << "0" << true;
    QTest::newRow("2 places, cut not rounded") << btc << 2 << true << true << dot << comma << QByteArray("199999999") << normal << "1.99" << false;
    QTest::newRow("trim off") << btc << -1 << false << true << dot << comma << QByteArray("150000000") << normal << "1.50000000" << false;
    QTest::newRow("trim off, cut to zeros") << btc << 2 << false << true << dot << comma << QByteArray("5000") << normal << "0.00" << true;
    // With this row and the next, the text tells a whole amount from a cut one: exactly two coins
    // give 2, while one unit more gives 2.0. Neither sets the flag, since both are well above the
    // cut unit.
    QTest::newRow("two coins") << btc << 2 << true << true << dot << comma << QByteArray("200000000") << normal << "2" << false;
    QTest::newRow("two coins and a unit") << btc << 2 << true << true << dot << comma << QByteArray("200000001") << normal << "2.0" << false;
    // Trimming takes zeros from the fraction alone: 10000000000 units are 100 coins and must not
    // shrink to 1.
    QTest::newRow("whole zeros kept") << btc << -1 << true << false << dot << comma << QByteArray("10000000000") << normal << "100" << false;
    QTest::newRow("million grouped") << btc << -1 << true << true << dot << comma << QByteArray("100000000000000") << normal << "1,000,000" << false;
    QTest::newRow("fraction not grouped") << btc << -1 << true << true << dot << comma << QByteArray("100000012345678") << normal << "1,000,000.12345678" << false;
    QTest::newRow("grouping off") << btc << -1 << true << false << dot << comma << QByteArray("123456789012") << normal << "1234.56789012" << false;
    QTest::newRow("separators swapped") << btc << -1 << true << true << comma << dot << QByteArray("123456789012") << normal << "1.234,56789012" << false;
    QTest::newRow("longer separators") << btc << -1 << true << true << QStringLiteral(" . ") << QStringLiteral("\u2009") << QByteArray("123456789012") << normal << "1\u2009234 . 56789012" << false;
    // More decimals than the multiplier has places are filled with zeros: the 8 places of
    // 1.50000000 grow to ten digits.
    QTest::newRow("decimals past the places") << btc << 10 << false << true << dot << comma << QByteArray("150000000") << normal << "1.5000000000" << false;
    QTest::newRow("partial shows its number") << btc << -1 << true << true << dot << comma << QByteArray("150000000") << int(TSAmount::BS_Partial) << "1.5" << false;
    // The text treats the number as unsigned even with bit 255 set, the bit that isNegative()
    // reads as a sign.
    QTest::newRow("top bit set") << QByteArray("1") << -1 << true << true << dot << comma << k2p256m1 << normal
                                 << "115,792,089,237,316,195,423,570,985,008,687,907,853,269,984,665,640,564,039,457,584,007,913,129,639,935" << false;
    // A multiplier of 0 cannot divide the amount. The error comes back through the string property
    // itself, and the flag stays off.
    QTest::newRow("illegal multiplier") << QByteArray("0") << -1 << true << true << dot << comma << QByteArray("150000000") << normal << "Illegal multiplier" << false;
    QTest::newRow("no places") << QByteArray("1") << -1 << true << true << dot << comma << QByteArray("12345") << normal << "12,345" << false;
    QTest::newRow("18 places") << tenTo(18) << -1 << true << true << dot << comma << QByteArray("1000000000000000001") << normal << "1.000000000000000001" << false;
    // The cut unit is 10^(18-2) = 10^16 and this amount is one less, the largest that still counts
    // as cut.
    QTest::newRow("18 places, 2 shown") << tenTo(18) << 2 << true << true << dot << comma << QByteArray("9999999999999999") << normal << "0.0" << true;

    // Places beyond what 64 bits can scale: 10^20 and up.
    QTest::newRow("24 places") << tenTo(24) << -1 << true << true << dot << comma << QByteArray("1500000000000000000000000") << normal << "1.5" << false;
    QTest::newRow("24 places, every digit") << tenTo(24) << -1 << false << true << dot << comma << QByteArray("1000000000000000000000001") << normal
                                            << "1.000000000000000000000001" << false;
    // The cut unit is 10^(24-2) = 10^22, which 64 bits cannot hold. The amount here is below it;
    // the next row is the unit itself, shows 0.01 and is not cut.
    QTest::newRow("24 places, 2 shown, cut") << tenTo(24) << 2 << true << true << dot << comma << QByteArray("9999999999999999999999") << normal << "0.0" << true;
    QTest::newRow("24 places, 2 shown, kept") << tenTo(24) << 2 << true << true << dot << comma << tenTo(22) << normal << "0.01" << false;
    // 2^256 - 1 over 10^77 is about 1.157. With no decimals the whole fraction goes, and the added
    // zero says that there was one.
    QTest::newRow("77 places, none shown") << tenTo(77) << 0 << true << true << dot << comma << k2p256m1 << normal << "1.0" << false;
    QTest::newRow("77 places, none shown, cut") << tenTo(77) << 0 << true << true << dot << comma << tenTo(76) << normal << "0.0" << true;
    // A cut unit past 2^256 is above every amount.
    QTest::newRow("cut unit past 256 bits") << tenTo(77) << -2 << true << true << dot << comma << k2p256m1 << normal << "1.0" << true;
}

void TestTSValue::formatting()
{
    QFETCH(QByteArray, multiplier);
    QFETCH(int, decimals);
    QFETCH(bool, trim);
    QFETCH(bool, grouped);
    QFETCH(QString, separator);
    QFETCH(QString, groupSeparator);
    QFETCH(QByteArray, number);
    QFETCH(int, state);
    QFETCH(QString, text);
    QFETCH(bool, cut);

    TSValue value;
    // All settings come before the number, so text and flag are checked for the finished
    // combination. The flag depends on multiplier, decimals and number together.
    value.setMultiplier(TSAmount(U(multiplier)));
    value.setDecimals(decimals);
    value.setTrim(trim);
    value.setShowGroupSeparator(grouped);
    value.setSeparator(separator);
    value.setGroupSeparator(groupSeparator);
    const TSAmount amount(U(number), static_cast<BS>(state));
    value.setNumber(amount);

    QCOMPARE(value.number(), amount);
    QCOMPARE(value.string(), text);
    // multipliedToString() formats a given amount with the settings of the object, so for the
    // object's own number it must agree with string().
    QCOMPARE(value.multipliedToString(amount), text);
    QCOMPARE(value.isCutMsd(), cut);
}

// The places derived from a multiplier: the currencies' multipliers by value
// (settled only), any other by its rounded logarithm.
void TestTSValue::multPlaces_data()
{
    QTest::addColumn<QByteArray>("multiplier");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("places");

    const int normal = TSAmount::BS_Normal;
    QTest::newRow("1") << QByteArray("1") << normal << 0;
    QTest::newRow("1000") << QByteArray("1000") << normal << 3;
    QTest::newRow("10^6") << tenTo(6) << normal << 6;
    QTest::newRow("10^8") << tenTo(8) << normal << 8;
    QTest::newRow("10^9") << tenTo(9) << normal << 9;
    QTest::newRow("10^18") << tenTo(18) << normal << 18;
    QTest::newRow("100") << QByteArray("100") << normal << 2;
    QTest::newRow("10^12") << tenTo(12) << normal << 12;
    // The unset state keeps this multiplier out of the match by value, so its 3 places come from
    // the logarithm and must agree with the settled row for 1000.
    QTest::newRow("unset 1000") << QByteArray("1000") << int(TSAmount::BS_Unset) << 3;
    // The logarithm of 25 is about 1.40 and gives 1. In the next two rows 5 has about 0.70 and
    // goes up to 1, and 3 has about 0.48 and goes down to 0.
    QTest::newRow("25 rounds down") << QByteArray("25") << normal << 1;
    QTest::newRow("5 rounds up") << QByteArray("5") << normal << 1;
    QTest::newRow("3 rounds down") << QByteArray("3") << normal << 0;
    // Zero has no logarithm, so it needs a result of its own.
    QTest::newRow("zero") << QByteArray("0") << normal << 0;
    // Beyond 64 bits the whole value counts, not its low bits.
    QTest::newRow("10^20") << tenTo(20) << normal << 20;
    // The low 64 bits of 10^20 are 7766279631452241920, whose logarithm is about 18.9. Derived
    // from those, the row above would give 19 places instead of 20.
    QTest::newRow("10^24") << tenTo(24) << normal << 24;
    QTest::newRow("10^77") << tenTo(77) << normal << 77;
    // The largest multiplier has a logarithm of about 77.06, so 77 is the highest number of places
    // that can occur.
    QTest::newRow("2^256 - 1") << k2p256m1 << normal << 77;
}

void TestTSValue::multPlaces()
{
    QFETCH(QByteArray, multiplier);
    QFETCH(int, state);
    QFETCH(int, places);

    TSValue value;
    value.setMultiplier(TSAmount(U(multiplier), static_cast<BS>(state)));
    QCOMPARE(value.multPlaces(), places);
}

// Text typed in whole coins to smallest units: the parse table, then the
// separators, excess places and texts that are no number.
void TestTSValue::parsing_data()
{
    QTest::addColumn<QByteArray>("multiplier");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("groupSeparator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("number");

    const QByteArray btc = tenTo(8);
    const QString dot = QStringLiteral(".");
    const QString comma = QStringLiteral(",");

    // The group separators are dropped first, which leaves 1234.5; times 10^8 that is
    // 123450000000.
    QTest::newRow("grouped") << btc << dot << comma << "1,234.5" << QByteArray("123450000000");
    // Nine places against the eight of the multiplier: the last digit is cut, not rounded, so
    // 12345678 remains although the next digit is a 9.
    QTest::newRow("extra place cut") << btc << dot << comma << "0.123456789" << QByteArray("12345678");
    QTest::newRow("whole") << btc << dot << comma << "12" << QByteArray("1200000000");
    QTest::newRow("letters") << btc << dot << comma << "abc" << QByteArray("0");
    QTest::newRow("minus") << btc << dot << comma << "-1" << QByteArray("0");
    // The prefix makes the text hexadecimal but it still counts coins: 0x10 is 16, and 16 times
    // 10^8 is 1600000000.
    QTest::newRow("hexadecimal") << btc << dot << comma << "0x10" << QByteArray("1600000000");
    // 1200000 units are 0.012 coins, or 12 times 10^5. The three characters after the first
    // separator count as places, while the digits that enter the number are the 1 and the 2.
    QTest::newRow("second separator") << btc << dot << comma << "1.2.3" << QByteArray("1200000");
    QTest::newRow("nine places") << btc << dot << comma << "0.000000001" << QByteArray("0");
    QTest::newRow("empty") << btc << dot << comma << "" << QByteArray("0");
    QTest::newRow("space") << btc << dot << comma << " 1" << QByteArray("0");
    QTest::newRow("trailing separator") << btc << dot << comma << "1." << QByteArray("100000000");
    QTest::newRow("leading separator") << btc << dot << comma << ".5" << QByteArray("50000000");
    // Group separators are removed wherever they stand; they need not mark groups of three.
    QTest::newRow("every group separator") << btc << dot << comma << "1,2,3,4.5" << QByteArray("123450000000");
    QTest::newRow("smallest unit") << btc << dot << comma << "0.00000001" << QByteArray("1");
    QTest::newRow("separators swapped") << btc << comma << dot << "1.234,5" << QByteArray("123450000000");
    QTest::newRow("longer separators") << btc << QStringLiteral(" . ") << QStringLiteral("\u2009") << "1\u2009234 . 5" << QByteArray("123450000000");
    // The capital K does not match the separator k, so it stays in the text, which is then no
    // number and gives 0.
    QTest::newRow("group separator is case-sensitive") << btc << dot << QStringLiteral("k") << "1K5" << QByteArray("0");
    QTest::newRow("illegal multiplier") << QByteArray("0") << dot << comma << "1.5" << QByteArray("0");
    QTest::newRow("18 places") << tenTo(18) << dot << comma << "1.000000000000000001" << QByteArray("1000000000000000001");
    QTest::newRow("no places") << QByteArray("1") << dot << comma << "7.9" << QByteArray("7");

    // Scaling by more than 19 places.
    QTest::newRow("24 places") << tenTo(24) << dot << comma << "1.5" << QByteArray("1500000000000000000000000");
    QTest::newRow("24 places, smallest unit") << tenTo(24) << dot << comma << "0.000000000000000000000001" << QByteArray("1");
    // 28 places are 20 more than the multiplier has. Removing them means dividing by 10^20, which
    // is above the 64-bit limit of about 1.8 times 10^19.
    QTest::newRow("20 excess places") << btc << dot << comma << "1.0000000000000000000000000000" << QByteArray("100000000");
    QTest::newRow("30 excess places") << btc << dot << comma << "0.12345678" + QString(30, u'9') << QByteArray("12345678");
    QTest::newRow("72 excess places") << btc << dot << comma << "0." + QString(79, u'0') + "1" << QByteArray("0");
    // 86 places are 78 too many, and 10^78 does not fit 256 bits, so there is no divisor of that
    // size. The result still has to be 0, as for the 72 excess places above.
    QTest::newRow("excess past 256 bits") << btc << dot << comma << "0." + QString(85, u'0') + "1" << QByteArray("0");
}

void TestTSValue::parsing()
{
    QFETCH(QByteArray, multiplier);
    QFETCH(QString, separator);
    QFETCH(QString, groupSeparator);
    QFETCH(QString, text);
    QFETCH(QByteArray, number);

    TSValue value;
    value.setMultiplier(TSAmount(U(multiplier)));
    value.setSeparator(separator);
    value.setGroupSeparator(groupSeparator);

    // Text that is no number is a settled 0, like a typed one.
    const TSAmount expected(U(number));
    // The conversion is checked by itself first and then through the setter, so a failure shows
    // whether the reading or the storing went wrong.
    QCOMPARE(value.stringToMultiplied(text), expected);
    value.setString(text);
    QCOMPARE(value.number(), expected);
}

// Text that already counts smallest units.
void TestTSValue::integerText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("number");

    QTest::newRow("decimal") << "123" << QByteArray("123");
    QTest::newRow("grouped") << "1,234" << QByteArray("1234");
    // Smallest units have no fraction, so what follows the separator is dropped: 12.9 gives 12,
    // not 13.
    QTest::newRow("fraction dropped") << "12.9" << QByteArray("12");
    QTest::newRow("hexadecimal") << "0xff" << QByteArray("255");
    // The prefix is recognised with a small x, as in the row above; with a capital X the text is
    // no number.
    QTest::newRow("upper-case prefix") << "0XFF" << QByteArray("0");
    QTest::newRow("exponent") << "1e3" << QByteArray("0");
    QTest::newRow("empty") << "" << QByteArray("0");
    // These are the Arabic-Indic digits one and two. QChar would class them as digits, but the
    // amount takes the ASCII ones.
    QTest::newRow("not ASCII digits") << "\u0661\u0662" << QByteArray("0");
    QTest::newRow("largest") << QString::fromLatin1(k2p256m1) << k2p256m1;
    // The text is 2^256 + 5, so the part above 256 bits is lost and 5 remains. A number that is
    // too large does not turn into 0 as bad text does.
    QTest::newRow("2^256 wraps") << "115792089237316195423570985008687907853269984665640564039457584007913129639941" << QByteArray("5");
}

void TestTSValue::integerText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, number);

    auto value = makeValue();
    const TSAmount expected(U(number));
    QCOMPARE(value->multipliedFromMultipliedString(text), expected);
    value->setStringMultiplied(text);
    QCOMPARE(value->number(), expected);
    // Reading back gives plain decimal digits whatever was written: 1,234 returns as 1234 and 0xff
    // as 255.
    QCOMPARE(value->stringMultiplied(), QString::fromLatin1(number));
}

// The amount as hexadecimal, as a 64-bit and 32-bit number and as a double.
void TestTSValue::otherForms()
{
    auto value = makeValue();
    value->setNumber64(255);
    QCOMPARE(value->hexString(), QStringLiteral("ff"));
    value->setNumber64(256);
    // 256 is 100 in hexadecimal, and the leading zero fills up the second byte.
    QCOMPARE(value->hexString(), QStringLiteral("0100"));
    // Digits only, so trimming leaves the zeros of a whole number.
    value->setNumber(TSAmount(U(tenTo(20))));
    QCOMPARE(value->stringMultiplied(), QString::fromLatin1(tenTo(20)));

    // The low bits of a wider number.
    value->setNumber(TSAmount(U("18446744073709551621"))); // 2^64 + 5
    QCOMPARE(value->number64(), 5ull);
    value->setNumber64(0xFFFFFFFFull);
    // The low 32 bits are all set, which as a signed number is -1.
    QCOMPARE(value->num32(), -1);

    // A 32-bit write is sign-extended: -1 is 2^64 - 1, not 2^32 - 1.
    QVERIFY(value->setProperty("num32", -1));
    QCOMPARE(value->number(), TSAmount(U("18446744073709551615")));
    QCOMPARE(value->string(), QStringLiteral("184,467,440,737.09551615"));
    // Bit 63 is set here, but the sign is read from bit 255, so a sign-extended 32-bit write does
    // not count as negative.
    QVERIFY(!value->isNegative());

    value->setNumber64(150000000);
    QCOMPARE(value->numberDouble(), 1.5);
    QCOMPARE(value->property("numberDouble").toDouble(), 1.5);

    // Bit 255 is the sign of a difference that went below zero.
    value->setNumber(TSAmount(U(k2p256m2)));
    QVERIFY(value->isNegative());
    QVERIFY(!value->isZero());

    // A multiplier and a fraction past 64 bits still give the right double.
    value->setMultiplier(TSAmount(U(tenTo(24))));
    value->setNumber(TSAmount(U("1250000000000000000000000")));
    QCOMPARE(value->numberDouble(), 1.25);
    // 2 times 10^30 units over 10^24 are 2000000 coins. Neither the number nor the multiplier fits
    // 64 bits, so both must enter the division whole.
    value->setNumber(TSAmount(U("2000000000000000000000000000000"))); // two million coins
    QCOMPARE(value->numberDouble(), 2e6);

    value->setMultiplier(TSAmount(uint256_t()));
    // A multiplier of 0 gives no usable quotient. NaN is not equal to itself, so the check asks
    // std::isnan.
    QVERIFY(std::isnan(value->numberDouble()));
}

// An empty separator is never found: whole numbers keep their zeros when
// trimmed, and a typed number counts whole coins.
void TestTSValue::emptySeparatorLeavesWholeNumbers()
{
    auto value = makeValue();
    value->setSeparator(QString());
    value->setNumber64(10000000000ull);
    // Trimming must notice that no separator is there; otherwise the zeros of 100 would go like
    // those of a fraction and leave 1.
    QCOMPARE(value->string(), QStringLiteral("100"));
    value->setString(QStringLiteral("12"));
    QCOMPARE(value->number(), TSAmount(1200000000ull));
    value->setStringMultiplied(QStringLiteral("500"));
    QCOMPARE(value->number(), TSAmount(500ull));
}

// Each writable property, written through the meta-object as QML does: the
// signals of a change in their order, and nothing when the same value comes
// again.
void TestTSValue::writeSignals_data()
{
    // Each written value must differ from what makeValue() gives, because the first write has to
    // be a change. Trim is written as false, for example, since it starts as true.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QStringList>("emitted");

    QTest::newRow("number") << QByteArray("number") << QVariant::fromValue(TSAmount(5ull)) << kNumberSignals;
    QTest::newRow("number64") << QByteArray("number64") << QVariant::fromValue(qulonglong(5)) << kNumberSignals;
    QTest::newRow("num32") << QByteArray("num32") << QVariant(-7) << kNumberSignals;
    // A text write changes the amount, so it emits the whole group for the number and not just
    // stringChanged. numberChanged comes first.
    QTest::newRow("string") << QByteArray("string") << QVariant(QStringLiteral("1.5")) << kNumberSignals;
    QTest::newRow("stringMultiplied") << QByteArray("stringMultiplied") << QVariant(QStringLiteral("150")) << kNumberSignals;
    QTest::newRow("multiplier") << QByteArray("multiplier") << QVariant::fromValue(TSAmount(1000ull))
                                << QStringList{"multiplierChanged"} + kNumberSignals;
    // The unset 0 is below the cut unit of two places: the flag comes first.
    QTest::newRow("decimals") << QByteArray("decimals") << QVariant(2)
                              << QStringList{"isCutMsdChanged", "decimalsChanged", "stringChanged"};
    QTest::newRow("separator") << QByteArray("separator") << QVariant(QStringLiteral(","))
                               << QStringList{"separatorChanged", "stringChanged"};
    QTest::newRow("groupSeparator") << QByteArray("groupSeparator") << QVariant(QStringLiteral("'"))
                                    << QStringList{"groupSeparatorChanged", "stringChanged"};
    QTest::newRow("trim") << QByteArray("trim") << QVariant(false) << QStringList{"trimChanged", "stringChanged"};
    QTest::newRow("showGroupSeparator") << QByteArray("showGroupSeparator") << QVariant(false)
                                        << QStringList{"showGroupSeparatorChanged", "stringChanged"};
}

void TestTSValue::writeSignals()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, written);
    QFETCH(QStringList, emitted);

    auto value = makeValue();
    SignalLog log(value.get());
    // setProperty() returns false when the class declares no such property, so a misspelt row
    // fails here and does not quietly create a dynamic property.
    QVERIFY(value->setProperty(property.constData(), written));
    QCOMPARE(log.take(), emitted);
    // take() has emptied the log, so whatever is found after this second write comes from the
    // second write alone.
    QVERIFY(value->setProperty(property.constData(), written));
    QCOMPARE(log.take(), QStringList());
}

// The same value with another state is a change; the same value with the
// same state is none. A new object's unset 0 is not the settled 0.
void TestTSValue::stateChangeAloneSignals()
{
    auto value = makeValue();
    SignalLog log(value.get());

    value->setNumber(TSAmount());
    QCOMPARE(log.take(), QStringList());

    value->setNumber64(0);
    QCOMPARE(log.take(), kNumberSignals);
    QVERIFY(value->isValid());
    QVERIFY(value->isZero());

    value->setNumber(TSAmount(uint256_t(), TSAmount::BS_Partial));
    QCOMPARE(log.take(), kNumberSignals);
    QVERIFY(value->isPartial());
    QVERIFY(!value->isValid());

    // Two writes are read from the log together. Partial again is no change and settled is one, so
    // finding the group a single time proves that the first write was silent.
    value->setNumber(TSAmount(uint256_t(), TSAmount::BS_Partial));
    value->setNumber64(0);
    QCOMPARE(log.take(), kNumberSignals);
    // Three ways to write a settled 0 over a settled 0: as a number, as coins and as hexadecimal
    // units. All must end in the same value and state, or the log would not be empty.
    value->setNumber64(0);
    value->setString(QStringLiteral("0"));
    value->setStringMultiplied(QStringLiteral("0x00"));
    QCOMPARE(log.take(), QStringList());

    // A multiplier compares with its state too.
    value->setMultiplier(TSAmount(U(tenTo(8)), TSAmount::BS_Unset));
    QCOMPARE(log.take(), (QStringList{"multiplierChanged"} + kNumberSignals));
    // The places come out the same for the unset multiplier; the signals above were caused by its
    // state alone.
    QCOMPARE(value->multPlaces(), 8);
    value->setMultiplier(TSAmount(U(tenTo(8)), TSAmount::BS_Unset));
    QCOMPARE(log.take(), QStringList());
}

// The cut-off flag follows every setter that can move it, signalled once per
// flip and before the amount's own signals.
void TestTSValue::cutFlag()
{
    auto value = makeValue();
    SignalLog log(value.get());

    value->setDecimals(2);
    value->setNumber64(5000);
    QVERIFY(value->isCutMsd());
    // The flag goes up at setDecimals(), where the unset 0 is already below the cut unit of 10^6.
    // 5000 is below it too, so the second write adds the number's signals but no second flip.
    QCOMPARE(log.take(), (QStringList{"isCutMsdChanged", "decimalsChanged", "stringChanged"} + kNumberSignals));

    // 10^6 is the cut unit itself: shown as 0.01.
    value->setNumber64(1000000);
    QVERIFY(!value->isCutMsd());
    QCOMPARE(log.take(), (QStringList{"isCutMsdChanged"} + kNumberSignals));
    QCOMPARE(value->string(), QStringLiteral("0.01"));

    // Nine places per coin: the same number is below a hundredth of a coin.
    value->setMultiplier(TSAmount(U(tenTo(9))));
    // The cut unit has moved from 10^(8-2) to 10^(9-2) = 10000000, while the number is still
    // 1000000 and now lies below it.
    QVERIFY(value->isCutMsd());
    QCOMPARE(log.take(), (QStringList{"isCutMsdChanged", "multiplierChanged"} + kNumberSignals));

    value->setDecimals(-1);
    QVERIFY(!value->isCutMsd());
    QCOMPARE(log.take(), (QStringList{"isCutMsdChanged", "decimalsChanged", "stringChanged"}));

    // More places shown than the multiplier has: nothing is ever cut.
    value->setDecimals(12);
    value->setNumber64(1);
    QVERIFY(!value->isCutMsd());
    // Working out the flag again without a change must be silent. The expected list below
    // therefore has no isCutMsdChanged, for this call or for the two writes before it.
    value->fixCutoff();
    QCOMPARE(log.take(), (QStringList{"decimalsChanged", "stringChanged"} + kNumberSignals));
}

void TestTSValue::emitAllSignals_data()
{
    // The group is kept as an int so that the table can also hold 99, which names no group and
    // must emit nothing.
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("emitted");

    QTest::newRow("number") << int(TSValue::SE_Number) << kNumberSignals;
    QTest::newRow("multiplier") << int(TSValue::SE_Multiplier) << QStringList{"multiplierChanged"} + kNumberSignals;
    QTest::newRow("none") << int(TSValue::SE_None) << QStringList();
    QTest::newRow("decimals") << int(TSValue::SE_Decimals) << QStringList{"decimalsChanged", "stringChanged"};
    QTest::newRow("separator") << int(TSValue::SE_Separator) << QStringList{"separatorChanged", "stringChanged"};
    QTest::newRow("groupSeparator") << int(TSValue::SE_GroupSeparator) << QStringList{"groupSeparatorChanged", "stringChanged"};
    QTest::newRow("trim") << int(TSValue::SE_Trim) << QStringList{"trimChanged", "stringChanged"};
    QTest::newRow("showGroupSeparator") << int(TSValue::SE_ShowGroupSeparator) << QStringList{"showGroupSeparatorChanged", "stringChanged"};
    QTest::newRow("unknown") << 99 << QStringList();
}

void TestTSValue::emitAllSignals()
{
    QFETCH(int, group);
    QFETCH(QStringList, emitted);

    auto value = makeValue();
    SignalLog log(value.get());
    // No property is written, so the signals come without any change behind them. The flag's
    // signal belongs to none of these groups: it is missing even for decimals.
    value->emitAllSignals(static_cast<TSValue::signalE>(group));
    QCOMPARE(log.take(), emitted);
}

// The arithmetic works on number and changes nothing; the states follow the
// amount's rules: for two amounts, or for an amount and a plain number.
void TestTSValue::arithmetic()
{
    auto value = makeValue();
    SignalLog log(value.get());

    // An unset 0 with a settled amount is partial, as it is with a plain number.
    QCOMPARE(value->add(TSAmount(5ull)), TSAmount(5ull, TSAmount::BS_Partial));
    // Two unset amounts stay unset; mixing unset with settled is what makes a partial one.
    QCOMPARE(value->add(TSAmount()), TSAmount());
    QCOMPARE(value->add64(5), TSAmount(5ull, TSAmount::BS_Partial));

    value->setNumber64(7);
    // Throws away the signals of the setter, so the empty log expected at the end speaks for the
    // arithmetic alone.
    log.take();
    QCOMPARE(value->add(TSAmount(5ull)), TSAmount(12ull));
    QCOMPARE(value->add64(5), TSAmount(12ull));
    QCOMPARE(value->sub(TSAmount(2ull)), TSAmount(5ull));
    // The cast picks the overload for plain numbers. Addition has a name of its own for that form,
    // add64, while the other operations share one name for both.
    QCOMPARE(value->sub(qulonglong(2)), TSAmount(5ull));
    // 7 - 9 is not stopped at zero but wraps to 2^256 - 2, the pattern that isNegative() reports
    // as below zero.
    QCOMPARE(value->sub(TSAmount(9ull)), TSAmount(U(k2p256m2)));
    QCOMPARE(value->sub(qulonglong(9)), TSAmount(U(k2p256m2)));
    QCOMPARE(value->mul(TSAmount(3ull)), TSAmount(21ull));
    QCOMPARE(value->mul(qulonglong(3)), TSAmount(21ull));
    QCOMPARE(value->mul(TSAmount(3ull, TSAmount::BS_Unset)), TSAmount(21ull, TSAmount::BS_Partial));
    // Division drops the remainder: 7 over 2 is 3.
    QCOMPARE(value->div(TSAmount(2ull)), TSAmount(3ull));
    QCOMPARE(value->div(qulonglong(2)), TSAmount(3ull));
    QCOMPARE(value->div(TSAmount(2ull, TSAmount::BS_Partial)), TSAmount(3ull, TSAmount::BS_Partial));

    QCOMPARE(value->compare(TSAmount(6ull)), 1);
    QCOMPARE(value->compare(TSAmount(8ull)), -1);
    QCOMPARE(value->compare(TSAmount(7ull, TSAmount::BS_Unset)), 0);
    QCOMPARE(value->compare(qulonglong(6)), 1);
    QCOMPARE(value->compare(qulonglong(8)), -1);
    QCOMPARE(value->compare(qulonglong(7)), 0);

    // States play no part in the comparison.
    value->setNumber(TSAmount());
    log.take();
    QCOMPARE(value->compare(TSAmount(0ull)), 0);
    QCOMPARE(value->compare(qulonglong(0)), 0);
    value->setNumber(TSAmount(U(k2p256m1), TSAmount::BS_Partial));
    log.take();
    // The low 64 bits of the number equal the argument, so a comparison of those alone would give
    // 0. Reading bit 255 as a sign would give -1. The full unsigned comparison gives 1.
    QCOMPARE(value->compare(qulonglong(~0ull)), 1);
    QCOMPARE(value->compare(TSAmount(U(k2p256m1))), 0);

    QCOMPARE(value->number(), TSAmount(U(k2p256m1), TSAmount::BS_Partial));
    QCOMPARE(log.take(), QStringList());
}

// Dividing by zero gives no value, whatever the state of either side.
void TestTSValue::divisionByZero()
{
    auto value = makeValue();
    value->setNumber64(7);
    // The result is the unset 0, not a settled one, so a caller can tell it from a real quotient
    // of 0 through isValid.
    QCOMPARE(value->div(TSAmount(0ull)), TSAmount());
    QCOMPARE(value->div(TSAmount(uint256_t(), TSAmount::BS_Partial)), TSAmount());
    QCOMPARE(value->div(TSAmount()), TSAmount());
    QCOMPARE(value->div(qulonglong(0)), TSAmount());
    value->setNumber(TSAmount(7ull, TSAmount::BS_Partial));
    QCOMPARE(value->div(qulonglong(0)), TSAmount());
    // The failed divisions leave the operand alone, both its value and its state.
    QCOMPARE(value->number(), TSAmount(7ull, TSAmount::BS_Partial));
}

// QML makes amount objects, writes them as text and numbers, and picks the
// plain-number or the amount form of each operation by its argument.
void TestTSValue::fromQml()
{
    // Must run before the component is loaded, or the import in the script would not find the
    // type. No QML name is passed; it comes from the class info that interface() checks.
    qmlRegisterTypesAndRevisions<TSValue>("com.quennic.tessaro", 1);
    // The engine is declared first so that it is destroyed last, after the component and the
    // objects made from it.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import com.quennic.tessaro 1.0
        QtObject {
            property TSValue price: TSValue { separator: "."; groupSeparator: ","; string: "1,234.5" }
            property TSValue fee: TSValue { separator: "."; groupSeparator: "," }
            property TSValue result: TSValue { separator: "."; groupSeparator: ","; decimals: 2 }
            function run() {
                var texts = []
                fee.number64 = 50000000
                result.number = price.add(fee.number)
                texts.push(result.string)
                result.number = price.sub(100000000)
                texts.push(result.string)
                result.num32 = -1
                texts.push(result.stringMultiplied)
                result.number = price.div(0)
                texts.push(result.isValid ? "valid" : "no value")
                texts.push(String(price.compare(fee.number)))
                texts.push(String(fee.compare(50000000)))
                result.stringMultiplied = "5000"
                texts.push(result.isCutMsd ? result.string + " cut" : result.string)
                return texts
            }
        }
    )",
                      QUrl(QStringLiteral("qrc:/fromQml.qml")));
    // create() returns null when the script does not load. The check after it prints the
    // component's errors, which would otherwise be lost.
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));

    QVariant texts;
    // A function written in QML returns its result as a QVariant, so the return argument must have
    // that type for the call to be found.
    QVERIFY(QMetaObject::invokeMethod(root.get(), "run", Q_RETURN_ARG(QVariant, texts)));
    // In order: 1234.5 + 0.5 coins; 1234.5 less 100000000 units, which is one coin; the
    // sign-extended -1; a division by zero; 1234.5 against 0.5 coins; 50000000 units against the
    // same number; and 5000 units at two decimals, below the cut unit of 1000000.
    const QStringList expected = {"1,235", "1,233.5", "18446744073709551615", "no value", "1", "0", "0.0 cut"};
    QCOMPARE(texts.toStringList(), expected);
}

// The moc output is included below because the classes with Q_OBJECT are defined in a source file
// and not in a header; without it their meta-objects would be missing at link time.
QTEST_MAIN(TestTSValue)
#include "tst_tsvalue.moc"
