// The amount value: its states through construction and arithmetic, the
// wrapping arithmetic, division by zero, comparisons, and the amount as a
// meta-type in variants, queued signals and QML.

#include <QJSValue>
#include <QQmlEngine>
#include <QVariant>
#include <QtTest>

#include <climits>
#include <string>
#include <type_traits>

#include "app/core/TSAmount.h"

using BS = TSAmount::BalanceState;

// One byte is enough for the states. The casts of 7 and 200 further down still fit in it, which
// lets the tests check that unlisted states are stored unchanged.
static_assert(sizeof(TSAmount::BalanceState) == 1);
// These checks are made by the compiler: giving the amount a member whose construction, copy or
// move may throw stops the build here.
static_assert(std::is_nothrow_default_constructible_v<TSAmount>);
static_assert(std::is_nothrow_copy_constructible_v<TSAmount>);
static_assert(std::is_nothrow_move_constructible_v<TSAmount>);
// The operand is not evaluated, only its exception specification is read. An operator marked
// noexcept that did throw would end the program, so a zero divisor has to be dealt with before the
// division; divisionByZero() checks the result.
static_assert(noexcept(TSAmount() / TSAmount()));
static_assert(noexcept(std::declval<TSAmount&>() /= uint256_t()));

// QCOMPARE calls this overload to print an amount when a comparison fails. It shows the state next
// to the number because two amounts can differ in state alone: a settled 10 and a partial 10 both
// begin with "0xa".
char* toString(const TSAmount& amount)
{
    const QByteArray text = "0x" + QByteArray::fromStdString(amount.value().str(16)) + " state "
                            + QByteArray::number(static_cast<int>(amount.state()));
    // QtTest releases the returned text with delete[], which matches the new[] inside qstrdup().
    // The copy is also needed because the byte array is gone once the function returns.
    return qstrdup(text.constData());
}

namespace {

// Numbers are written out in hexadecimal here and read by the foundation's
// own text reader, so that the expected values do not come from the
// arithmetic under test.
uint256_t U(const QByteArray& hex)
{
    // The prefix marks the digits as hexadecimal, so "10" means 16 here. The table columns hold
    // bare digits and must not bring a prefix of their own.
    return uint256_t("0x" + hex.toStdString());
}

// Each hexadecimal digit stands for four bits, so 64 digits fill the 256 bits, and a 1 followed by
// 16 zeros is 2^(16 * 4) = 2^64. An 8 in the top place is 2^3 * 2^252 = 2^255.
const QByteArray kMax(64, 'f');                                // 2^256 - 1
const QByteArray kMaxMinus1 = QByteArray(63, 'f') + "e";       // 2^256 - 2
const QByteArray k2p64 = "1" + QByteArray(16, '0');            // 2^64
const QByteArray k2p128 = "1" + QByteArray(32, '0');           // 2^128
const QByteArray k2p128m1(32, 'f');                            // 2^128 - 1
const QByteArray k2p128m2 = QByteArray(31, 'f') + "e";         // 2^128 - 2
const QByteArray k2p200 = "1" + QByteArray(50, '0');           // 2^200
const QByteArray k2p255 = "8" + QByteArray(63, '0');           // 2^255
const QByteArray k2p254 = "4" + QByteArray(63, '0');           // 2^254

// The value fits the 64-bit operand forms.
bool fits64(const uint256_t& value)
{
    // The number is two 128-bit halves of two 64-bit words each. It fits when the upper half and
    // the upper word of the lower half are zero: 2^64 - 1 passes, while 2^64 has a 1 in that word
    // and fails.
    return !value.upper() && !value.lower().upper();
}

} // namespace

// The slots share no data, so the order they run in does not matter. Most pairs consist of a table
// and a test that runs once for each of its rows.
class TestTSAmount : public QObject {
    Q_OBJECT

signals:
    // Exists for queuedSignal() alone. It passes a reference, so a queued connection has to copy
    // the amount to deliver it later.
    void amountReady(const TSAmount& amount);

private slots:
    void construction();
    void assignment();
    void stateAndReset();
    // QtTest finds the table of a test by the suffix _data and calls it before the test. Renaming
    // one of the two without the other leaves QFETCH with no data.
    void pairStates_data();
    void pairStates();
    void plainStates_data();
    void plainStates();
    void accumulators();
    void wrappingValues_data();
    void wrappingValues();
    void divisionByZero_data();
    void divisionByZero();
    void amountComparisons_data();
    void amountComparisons();
    void plainComparisons_data();
    void plainComparisons();
    void metaType();
    void queuedSignal();
    void qmlSeesNothingInside();
};

// Checks value and state separately and not by comparing amounts, so a mistake in the equality
// operator cannot hide one in a constructor.
void TestTSAmount::construction()
{
    const TSAmount none;
    QCOMPARE(none.value(), uint256_t());
    QCOMPARE(none.state(), TSAmount::BS_Unset);

    const TSAmount big(U(kMax));
    QCOMPARE(big.value(), U(kMax));
    // A number given without a state counts as settled.
    QCOMPARE(big.state(), TSAmount::BS_Normal);

    // A 64-bit number fills the lowest word only.
    const TSAmount word(ULLONG_MAX);
    QVERIFY(!word.value().upper());
    // The check covers all three higher words, so a 64-bit maximum that was sign-extended would be
    // caught.
    QVERIFY(!word.value().lower().upper());
    QCOMPARE(word.value().lower().lower(), uint64_t(ULLONG_MAX));
    QCOMPARE(word.state(), TSAmount::BS_Normal);

    const TSAmount partial(U(k2p200), TSAmount::BS_Partial);
    QCOMPARE(partial.value(), U(k2p200));
    QCOMPARE(partial.state(), TSAmount::BS_Partial);
    // An unset amount may carry a value when a caller says so.
    const TSAmount unsetThree(uint256_t(3), TSAmount::BS_Unset);
    QCOMPARE(unsetThree.value(), uint256_t(3));
    // Unset and zero are independent: code must ask for the state and must not take a non-zero
    // value as proof that the amount is known.
    QCOMPARE(unsetThree.state(), TSAmount::BS_Unset);
    // A state outside the three is kept as given.
    const TSAmount odd(uint256_t(1), static_cast<BS>(7));
    QCOMPARE(static_cast<int>(odd.state()), 7);

    TSAmount copy(partial);
    QCOMPARE(copy.value(), partial.value());
    QCOMPARE(copy.state(), TSAmount::BS_Partial);
    // Only the new amount is examined; nothing is assumed about what the moved-from one still
    // holds.
    const TSAmount moved(std::move(copy));
    QCOMPARE(moved.value(), U(k2p200));
    QCOMPARE(moved.state(), TSAmount::BS_Partial);
}

// Covers assignment from another amount, which takes over its state, and from a plain number,
// which sets the state to settled.
void TestTSAmount::assignment()
{
    TSAmount target(uint256_t(9), TSAmount::BS_Partial);
    const TSAmount source(uint256_t(4), TSAmount::BS_Unset);
    target = source;
    QCOMPARE(target.value(), uint256_t(4));
    // The target was partial and is now unset, so the state is replaced and not combined as it is
    // in arithmetic.
    QCOMPARE(target.state(), TSAmount::BS_Unset);

    TSAmount temporary(U(kMax), TSAmount::BS_Partial);
    target = std::move(temporary);
    QCOMPARE(target.value(), U(kMax));
    QCOMPARE(target.state(), TSAmount::BS_Partial);

    // Moving an amount onto itself keeps it.
    TSAmount& alias = target;
    // The reference hides from the compiler that both sides are the same object, which it might
    // otherwise warn about.
    target = std::move(alias);
    QCOMPARE(target.value(), U(kMax));
    QCOMPARE(target.state(), TSAmount::BS_Partial);

    // A plain number is a settled value, whatever the amount was before.
    TSAmount fromWide;
    fromWide = U(k2p128);
    QCOMPARE(fromWide.value(), U(k2p128));
    // Before the assignment the amount was unset; the next case does the same from partial and
    // with a 64-bit number.
    QCOMPARE(fromWide.state(), TSAmount::BS_Normal);
    TSAmount fromWord(uint256_t(1), TSAmount::BS_Partial);
    fromWord = 12345ULL;
    QCOMPARE(fromWord.value(), uint256_t(12345));
    QCOMPARE(fromWord.state(), TSAmount::BS_Normal);
}

// setState() touches only the state, while reset() clears both parts, so a value does not survive
// a reset.
void TestTSAmount::stateAndReset()
{
    TSAmount amount(U(k2p200));
    amount.setState(TSAmount::BS_Partial);
    QCOMPARE(amount.value(), U(k2p200));
    QCOMPARE(amount.state(), TSAmount::BS_Partial);
    amount.setState(static_cast<BS>(200));
    // No range check and no mapping to a known state takes place. The value comes back as 200 and
    // not as a negative number.
    QCOMPARE(static_cast<int>(amount.state()), 200);
    QCOMPARE(amount.value(), U(k2p200));

    amount.reset();
    QCOMPARE(amount.value(), uint256_t());
    QCOMPARE(amount.state(), TSAmount::BS_Unset);
    // Equality includes the state, so this confirms that a reset amount cannot be told from a
    // default one.
    QCOMPARE(amount, TSAmount());
}

// Two amounts: the state depends on both states, never on the values, and is
// the same for all four operators, new and compound.
void TestTSAmount::pairStates_data()
{
    // The order of the columns is the order in which each row must feed its values, and the names
    // must match those given to QFETCH.
    QTest::addColumn<BS>("lhs");
    QTest::addColumn<BS>("rhs");
    QTest::addColumn<BS>("expected");

    const BS N = TSAmount::BS_Normal, P = TSAmount::BS_Partial, X = TSAmount::BS_Unset;
    QTest::newRow("normal, normal") << N << N << N;
    QTest::newRow("normal, partial") << N << P << P;
    // A known number combined with an unknown one gives a result that is only part of the answer,
    // hence partial and not unset.
    QTest::newRow("normal, unset") << N << X << P;
    QTest::newRow("partial, normal") << P << N << P;
    QTest::newRow("partial, partial") << P << P << P;
    QTest::newRow("partial, unset") << P << X << P;
    QTest::newRow("unset, normal") << X << N << P;
    QTest::newRow("unset, partial") << X << P << P;
    // The one pair that stays unset, which allows empty amounts to be added up without claiming a
    // value.
    QTest::newRow("unset, unset") << X << X << X;
    // Only the class's own three states combine to settled or unset.
    QTest::newRow("odd, odd") << BS(7) << BS(7) << P;
}

void TestTSAmount::pairStates()
{
    QFETCH(BS, lhs);
    QFETCH(BS, rhs);
    QFETCH(BS, expected);

    // With 6 and 3 the four operators give 9, 3, 18 and 2, all different, so an operator that did
    // the work of another would be noticed.
    const TSAmount a(uint256_t(6), lhs);
    const TSAmount b(uint256_t(3), rhs);
    // QCOMPARE uses the amount's own equality, which looks at value and state, so one line checks
    // both.
    QCOMPARE(a + b, TSAmount(uint256_t(9), expected));
    QCOMPARE(a - b, TSAmount(uint256_t(3), expected));
    QCOMPARE(a * b, TSAmount(uint256_t(18), expected));
    QCOMPARE(a / b, TSAmount(uint256_t(2), expected));

    TSAmount c = a;
    // Comparing addresses shows that the operator returns the amount itself and not a copy, so
    // calls can be chained.
    QCOMPARE(&(c += b), &c);
    QCOMPARE(c, TSAmount(uint256_t(9), expected));
    // The amount is restored before each operator, because the one before has changed both its
    // value and its state.
    c = a;
    QCOMPARE(&(c -= b), &c);
    QCOMPARE(c, TSAmount(uint256_t(3), expected));
    c = a;
    QCOMPARE(&(c *= b), &c);
    QCOMPARE(c, TSAmount(uint256_t(18), expected));
    c = a;
    QCOMPARE(&(c /= b), &c);
    QCOMPARE(c, TSAmount(uint256_t(2), expected));

    // The operands are left as they were.
    QCOMPARE(a, TSAmount(uint256_t(6), lhs));
    QCOMPARE(b, TSAmount(uint256_t(3), rhs));

    // An amount with itself: both operands have the same state.
    const BS selfState = lhs == TSAmount::BS_Normal || lhs == TSAmount::BS_Unset ? lhs : TSAmount::BS_Partial;
    TSAmount self = a;
    const TSAmount& same = self;
    // The right operand is the object being changed. The operator must not overwrite anything that
    // it still has to read: 6 + 6 gives 12, and the state follows from the two equal states.
    self += same;
    QCOMPARE(self, TSAmount(uint256_t(12), selfState));
}

// A plain number (uint256_t or 64-bit) on the right: the new-amount forms
// take the left state, turning anything unsettled into partial; the compound
// forms change only an unset amount, into settled when it held 0.
void TestTSAmount::plainStates_data()
{
    // Two state columns are needed because `a + 3` and `a += 3` can end in different states for
    // the same amount.
    QTest::addColumn<TSAmount>("lhs");
    QTest::addColumn<BS>("newState");
    QTest::addColumn<BS>("compoundState");

    const BS N = TSAmount::BS_Normal, P = TSAmount::BS_Partial, X = TSAmount::BS_Unset;
    QTest::newRow("normal 0") << TSAmount(uint256_t(0), N) << N << N;
    QTest::newRow("normal 6") << TSAmount(uint256_t(6), N) << N << N;
    QTest::newRow("partial 0") << TSAmount(uint256_t(0), P) << P << P;
    QTest::newRow("partial 6") << TSAmount(uint256_t(6), P) << P << P;
    // The row where both forms part: `a + 3` is partial, while `a += 3` makes an empty amount a
    // settled 3.
    QTest::newRow("unset 0") << TSAmount(uint256_t(0), X) << P << N;
    QTest::newRow("unset 6") << TSAmount(uint256_t(6), X) << P << P;
    // Every bit counts as a value, not only the lowest word.
    QTest::newRow("unset 2^200") << TSAmount(U(k2p200), X) << P << P;
    // The new amount turns the unlisted state into partial, but the compound form leaves it at 7,
    // since it changes an unset state only.
    QTest::newRow("odd 6") << TSAmount(uint256_t(6), BS(7)) << P << BS(7);
}

void TestTSAmount::plainStates()
{
    QFETCH(TSAmount, lhs);
    QFETCH(BS, newState);
    QFETCH(BS, compoundState);

    // The expected values come from uint256_t directly. For a value of 0 the subtraction wraps on
    // both sides in the same way, to 2^256 - 3.
    const uint256_t v = lhs.value();
    const uint256_t three(3);
    // The type selects the 64-bit overloads; with the uint256_t above, both sets of operators get
    // the same checks.
    const unsigned long long word = 3;

    QCOMPARE(lhs + three, TSAmount(v + three, newState));
    QCOMPARE(lhs - three, TSAmount(v - three, newState));
    QCOMPARE(lhs * three, TSAmount(v * three, newState));
    QCOMPARE(lhs / three, TSAmount(v / three, newState));
    QCOMPARE(lhs + word, TSAmount(v + three, newState));
    QCOMPARE(lhs - word, TSAmount(v - three, newState));
    QCOMPARE(lhs * word, TSAmount(v * three, newState));
    QCOMPARE(lhs / word, TSAmount(v / three, newState));

    // A fresh copy goes into each operator, because an unset amount would already be settled or
    // partial when the second one ran.
    TSAmount c = lhs;
    QCOMPARE(&(c += three), &c);
    QCOMPARE(c, TSAmount(v + three, compoundState));
    c = lhs;
    QCOMPARE(&(c -= three), &c);
    QCOMPARE(c, TSAmount(v - three, compoundState));
    c = lhs;
    QCOMPARE(&(c *= three), &c);
    QCOMPARE(c, TSAmount(v * three, compoundState));
    c = lhs;
    QCOMPARE(&(c /= three), &c);
    QCOMPARE(c, TSAmount(v / three, compoundState));

    c = lhs;
    QCOMPARE(&(c += word), &c);
    QCOMPARE(c, TSAmount(v + three, compoundState));
    c = lhs;
    QCOMPARE(&(c -= word), &c);
    QCOMPARE(c, TSAmount(v - three, compoundState));
    c = lhs;
    QCOMPARE(&(c *= word), &c);
    QCOMPARE(c, TSAmount(v * three, compoundState));
    c = lhs;
    QCOMPARE(&(c /= word), &c);
    QCOMPARE(c, TSAmount(v / three, compoundState));
}

// How totals come out in practice.
void TestTSAmount::accumulators()
{
    // An empty accumulator fed plain numbers is a settled total...
    TSAmount total;
    total += 5ULL;
    QCOMPARE(total, TSAmount(uint256_t(5)));
    // The total has been settled since the first addition, and adding a plain number does not
    // alter that.
    total += U(k2p64);
    QCOMPARE(total, TSAmount(U(k2p64) + uint256_t(5)));
    // ... while a new amount made from it is not.
    QCOMPARE(TSAmount() + 5ULL, TSAmount(uint256_t(5), TSAmount::BS_Partial));

    // An unset amount that holds a value is not an empty accumulator, even
    // when nothing is added.
    TSAmount three(uint256_t(3), TSAmount::BS_Unset);
    three += 0ULL;
    // The value stays 3 but the state changes, so adding a plain 0 is not without effect.
    QCOMPARE(three, TSAmount(uint256_t(3), TSAmount::BS_Partial));

    // Amounts: nothing plus nothing is still nothing; one unknown part makes
    // the total partial.
    QCOMPARE(TSAmount() + TSAmount(), TSAmount());
    // The result is partial even though the unset side adds nothing to the 5. A total that should
    // be settled must therefore start from 0ULL, as the next loop does, or be fed plain numbers.
    QCOMPARE(TSAmount() + TSAmount(5ULL), TSAmount(uint256_t(5), TSAmount::BS_Partial));
    QCOMPARE(TSAmount(2ULL) + TSAmount(5ULL), TSAmount(7ULL));

    TSAmount sum(0ULL);
    // The running total is a settled 5, then a partial 5 after the unset part, then a partial 12.
    // The later settled part does not repair the state.
    for (const TSAmount& part : {TSAmount(5ULL), TSAmount(), TSAmount(7ULL)})
        sum += part;
    QCOMPARE(sum, TSAmount(uint256_t(12), TSAmount::BS_Partial));
    // Once partial, always partial.
    sum += TSAmount(1ULL);
    QCOMPARE(sum.state(), TSAmount::BS_Partial);
}

// Values wrap modulo 2^256 and quotients round towards zero, for every
// operand form.
void TestTSAmount::wrappingValues_data()
{
    // All columns are hexadecimal digits for U(). In the first row 7 * 2 is 14, written "e", and 7
    // / 2 is 3 with the remainder dropped.
    QTest::addColumn<QByteArray>("lhs");
    QTest::addColumn<QByteArray>("rhs");
    QTest::addColumn<QByteArray>("sum");
    QTest::addColumn<QByteArray>("difference");
    QTest::addColumn<QByteArray>("product");
    QTest::addColumn<QByteArray>("quotient");

    QTest::newRow("7 and 2") << QByteArray("7") << QByteArray("2") << QByteArray("9") << QByteArray("5")
                             << QByteArray("e") << QByteArray("3");
    // The difference is -2, which modulo 2^256 is 2^256 - 2. No operator reports the wrap, so a
    // caller who must not go below zero has to compare first.
    QTest::newRow("3 - 5 wraps to 2^256 - 2") << QByteArray("3") << QByteArray("5") << QByteArray("8") << kMaxMinus1
                                              << QByteArray("f") << QByteArray("0");
    QTest::newRow("2^256 - 1 + 1 wraps to 0") << kMax << QByteArray("1") << QByteArray("0") << kMaxMinus1 << kMax
                                              << kMax;
    // All 128 bits of the lower half are set, so adding 1 must carry into the upper half, and the
    // result has nothing left in the lower one.
    QTest::newRow("carry between halves") << k2p128m1 << QByteArray("1") << k2p128 << k2p128m2 << k2p128m1
                                          << k2p128m1;
    // The sum 2^255 + 2 still fits. The difference 2^255 - 2 has to borrow across all the zero
    // digits, which gives a 7, 62 times f and an e.
    QTest::newRow("2^255 * 2 wraps to 0") << k2p255 << QByteArray("2") << "8" + QByteArray(62, '0') + "2"
                                          << "7" + QByteArray(62, 'f') + "e" << QByteArray("0") << k2p254;
    // (2^128 + 1)^2 = 2^256 + 2^129 + 1: the product keeps its low 256 bits.
    const QByteArray k2p128p1 = "1" + QByteArray(31, '0') + "1";
    // The sum is 2^129 + 2. In the product the 2^256 term falls away and 2^129 + 1 remains, a 2 in
    // the upper half and a 1 in the lower.
    QTest::newRow("product keeps its low bits") << k2p128p1 << k2p128p1 << "2" + QByteArray(31, '0') + "2"
                                                << QByteArray("0") << "2" + QByteArray(31, '0') + "1"
                                                << QByteArray("1");
    // 2^256 - 1 - 2^128 and -2^128 modulo 2^256.
    QTest::newRow("2^256 - 1 and 2^128") << kMax << k2p128 << k2p128m1 << k2p128m2 + QByteArray(32, 'f')
                                         << QByteArray(32, 'f') + QByteArray(32, '0') << k2p128m1;
}

void TestTSAmount::wrappingValues()
{
    QFETCH(QByteArray, lhs);
    QFETCH(QByteArray, rhs);
    QFETCH(QByteArray, sum);
    QFETCH(QByteArray, difference);
    QFETCH(QByteArray, product);
    QFETCH(QByteArray, quotient);

    // Both sides are settled, so every expected result is settled too and the comparisons turn on
    // the value.
    const TSAmount a(U(lhs));
    const uint256_t r = U(rhs);
    const TSAmount expectedSum(U(sum)), expectedDifference(U(difference)), expectedProduct(U(product)),
        expectedQuotient(U(quotient));

    QCOMPARE(a + TSAmount(r), expectedSum);
    QCOMPARE(a - TSAmount(r), expectedDifference);
    QCOMPARE(a * TSAmount(r), expectedProduct);
    QCOMPARE(a / TSAmount(r), expectedQuotient);
    QCOMPARE(a + r, expectedSum);
    QCOMPARE(a - r, expectedDifference);
    QCOMPARE(a * r, expectedProduct);
    QCOMPARE(a / r, expectedQuotient);
    TSAmount c = a;
    // What the operator returns is compared here, which for a compound form is the changed amount.
    QCOMPARE(c += TSAmount(r), expectedSum);
    c = a;
    QCOMPARE(c -= TSAmount(r), expectedDifference);
    c = a;
    QCOMPARE(c *= TSAmount(r), expectedProduct);
    c = a;
    QCOMPARE(c /= TSAmount(r), expectedQuotient);
    c = a;
    QCOMPARE(c += r, expectedSum);
    c = a;
    QCOMPARE(c -= r, expectedDifference);
    c = a;
    QCOMPARE(c *= r, expectedProduct);
    c = a;
    QCOMPARE(c /= r, expectedQuotient);

    // The two rows with 2^128 + 1 and 2^128 on the right end here, since a 64-bit operand would
    // cut them to 1 and 0.
    if (!fits64(r))
        return;
    // fits64() has shown that the other three words are zero, so the lowest word is the whole
    // number.
    const unsigned long long w = r.lower().lower();
    QCOMPARE(a + w, expectedSum);
    QCOMPARE(a - w, expectedDifference);
    QCOMPARE(a * w, expectedProduct);
    QCOMPARE(a / w, expectedQuotient);
    c = a;
    QCOMPARE(c += w, expectedSum);
    c = a;
    QCOMPARE(c -= w, expectedDifference);
    c = a;
    QCOMPARE(c *= w, expectedProduct);
    c = a;
    QCOMPARE(c /= w, expectedQuotient);
}

// A zero divisor never throws: every form gives no value (0, unset),
// whatever the dividend and the divisor's state.
void TestTSAmount::divisionByZero_data()
{
    // The rows mix states and values to show that neither plays a part: even a settled 0 divided
    // by 0 has no value.
    QTest::addColumn<TSAmount>("dividend");
    QTest::newRow("settled 7") << TSAmount(7ULL);
    QTest::newRow("settled 0") << TSAmount(0ULL);
    QTest::newRow("unset") << TSAmount();
    QTest::newRow("partial 2^256 - 1") << TSAmount(U(kMax), TSAmount::BS_Partial);
    QTest::newRow("unset 3") << TSAmount(uint256_t(3), TSAmount::BS_Unset);
}

void TestTSAmount::divisionByZero()
{
    QFETCH(TSAmount, dividend);
    const TSAmount none;

    // The divisor's value decides, not its state, so an amount that is merely unset and a settled
    // 0 have the same effect.
    for (const BS divisorState : {TSAmount::BS_Normal, TSAmount::BS_Partial, TSAmount::BS_Unset}) {
        const TSAmount zero(uint256_t(), divisorState);
        QCOMPARE(dividend / zero, none);
        TSAmount c = dividend;
        QCOMPARE(&(c /= zero), &c);
        QCOMPARE(c, none);
    }
    QCOMPARE(dividend / uint256_t(), none);
    // The suffix selects the 64-bit overload, which needs a zero check of its own.
    QCOMPARE(dividend / 0ULL, none);
    TSAmount c = dividend;
    QCOMPARE(&(c /= uint256_t()), &c);
    QCOMPARE(c, none);
    c = dividend;
    QCOMPARE(&(c /= 0ULL), &c);
    QCOMPARE(c, none);

    // An amount divided by itself: zero gives no value, anything else 1.
    const BS st = dividend.state();
    const BS selfState = st == TSAmount::BS_Normal || st == TSAmount::BS_Unset ? st : TSAmount::BS_Partial;
    c = dividend;
    const TSAmount& same = c;
    // Divisor and dividend are one object, so clearing or changing it too early would spoil the
    // division. An unset 3 becomes an unset 1, a partial 2^256 - 1 becomes a partial 1, and each
    // zero becomes no value.
    c /= same;
    QCOMPARE(c, dividend.value() ? TSAmount(uint256_t(1), selfState) : none);

    // A divisor whose low words are zero is not zero.
    QCOMPARE(TSAmount(U(k2p200) * uint256_t(6)) / U(k2p200), TSAmount(6ULL));
    QCOMPARE(TSAmount(U(k2p64) * uint256_t(6)) / TSAmount(U(k2p64)), TSAmount(6ULL));
}

void TestTSAmount::amountComparisons_data()
{
    // Three separate flags are used because two amounts can be neither equal nor ordered: all
    // three are false for the same number in different states.
    QTest::addColumn<TSAmount>("lhs");
    QTest::addColumn<TSAmount>("rhs");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<bool>("less");
    QTest::addColumn<bool>("greater");

    const BS P = TSAmount::BS_Partial, X = TSAmount::BS_Unset;
    QTest::newRow("unset, unset") << TSAmount() << TSAmount() << true << false << false;
    // Equality tells an unset 0 from a settled 0; ordering does not.
    QTest::newRow("unset, settled 0") << TSAmount() << TSAmount(0ULL) << false << false << false;
    // Since `<=` is tested as not greater and `>=` as not less, both hold for this pair although
    // `==` does not. Code must not conclude equality from the two of them.
    QTest::newRow("settled 5, partial 5") << TSAmount(5ULL) << TSAmount(uint256_t(5), P) << false << false << false;
    QTest::newRow("partial 5, partial 5") << TSAmount(uint256_t(5), P) << TSAmount(uint256_t(5), P) << true << false
                                          << false;
    QTest::newRow("unset 5, unset 5") << TSAmount(uint256_t(5), X) << TSAmount(uint256_t(5), X) << true << false
                                      << false;
    QTest::newRow("settled 3, settled 5") << TSAmount(3ULL) << TSAmount(5ULL) << false << true << false;
    QTest::newRow("partial 3, unset 5") << TSAmount(uint256_t(3), P) << TSAmount(uint256_t(5), X) << false << true
                                        << false;
    QTest::newRow("unset 0, settled 1") << TSAmount() << TSAmount(1ULL) << false << true << false;
    // The lower halves alone would order this pair the wrong way round, 0 against all ones, so the
    // upper halves have to decide first.
    QTest::newRow("2^128, 2^128 - 1") << TSAmount(U(k2p128)) << TSAmount(U(k2p128m1)) << false << false << true;
    QTest::newRow("2^256 - 1, 2^256 - 2") << TSAmount(U(kMax)) << TSAmount(U(kMaxMinus1)) << false << false << true;
    QTest::newRow("2^200, 2^64") << TSAmount(U(k2p200)) << TSAmount(U(k2p64)) << false << false << true;
}

void TestTSAmount::amountComparisons()
{
    QFETCH(TSAmount, lhs);
    QFETCH(TSAmount, rhs);
    QFETCH(bool, equal);
    QFETCH(bool, less);
    QFETCH(bool, greater);

    // Only three results come from the table; the other operators are derived from them, and
    // swapping the operands swaps less and greater.
    QCOMPARE(lhs == rhs, equal);
    QCOMPARE(lhs != rhs, !equal);
    QCOMPARE(lhs < rhs, less);
    QCOMPARE(lhs > rhs, greater);
    QCOMPARE(lhs <= rhs, !greater);
    QCOMPARE(lhs >= rhs, !less);
    // And the other way round.
    QCOMPARE(rhs == lhs, equal);
    QCOMPARE(rhs != lhs, !equal);
    QCOMPARE(rhs < lhs, greater);
    QCOMPARE(rhs > lhs, less);
    QCOMPARE(rhs <= lhs, !less);
    QCOMPARE(rhs >= lhs, !greater);
}

// Against a plain number only a settled amount can be equal; ordering looks at
// the value alone.
void TestTSAmount::plainComparisons_data()
{
    QTest::addColumn<TSAmount>("lhs");
    // Held as digits so that one row can serve the uint256_t comparison and, where the number
    // fits, the 64-bit one.
    QTest::addColumn<QByteArray>("rhs");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<bool>("less");
    QTest::addColumn<bool>("greater");

    const BS P = TSAmount::BS_Partial, X = TSAmount::BS_Unset;
    QTest::newRow("settled 5, 5") << TSAmount(5ULL) << QByteArray("5") << true << false << false;
    QTest::newRow("partial 5, 5") << TSAmount(uint256_t(5), P) << QByteArray("5") << false << false << false;
    QTest::newRow("unset 5, 5") << TSAmount(uint256_t(5), X) << QByteArray("5") << false << false << false;
    QTest::newRow("odd 5, 5") << TSAmount(uint256_t(5), BS(7)) << QByteArray("5") << false << false << false;
    // An unset amount is not equal to 0, so a test such as `amount == 0ULL` is false for an amount
    // that is not known. Asking for the value or the state is the way to tell.
    QTest::newRow("unset, 0") << TSAmount() << QByteArray("0") << false << false << false;
    QTest::newRow("unset, 1") << TSAmount() << QByteArray("1") << false << true << false;
    QTest::newRow("settled 4, 5") << TSAmount(4ULL) << QByteArray("5") << false << true << false;
    QTest::newRow("settled 6, 5") << TSAmount(6ULL) << QByteArray("5") << false << false << true;
    // Upper bits make a value greater than every 64-bit number, and unequal to
    // one with the same low word.
    QTest::newRow("2^64 + 5, 5") << TSAmount(U(k2p64) + uint256_t(5)) << QByteArray("5") << false << false << true;
    QTest::newRow("2^255, 2^64 - 1") << TSAmount(U(k2p255)) << QByteArray(16, 'f') << false << false << true;
    QTest::newRow("2^64 - 1, 2^64 - 1") << TSAmount(ULLONG_MAX) << QByteArray(16, 'f') << true << false << false;
    QTest::newRow("2^128, 2^128") << TSAmount(U(k2p128)) << k2p128 << true << false << false;
    // Too large for a 64-bit operand, so this row and the others with such a number check the
    // uint256_t overloads alone.
    QTest::newRow("2^128 - 1, 2^128") << TSAmount(U(k2p128m1)) << k2p128 << false << true << false;
    QTest::newRow("partial 2^256 - 1, same") << TSAmount(U(kMax), P) << kMax << false << false << false;
}

void TestTSAmount::plainComparisons()
{
    QFETCH(TSAmount, lhs);
    QFETCH(QByteArray, rhs);
    QFETCH(bool, equal);
    QFETCH(bool, less);
    QFETCH(bool, greater);

    const uint256_t r = U(rhs);
    QCOMPARE(lhs == r, equal);
    QCOMPARE(lhs != r, !equal);
    QCOMPARE(lhs < r, less);
    QCOMPARE(lhs > r, greater);
    QCOMPARE(lhs <= r, !greater);
    QCOMPARE(lhs >= r, !less);

    // The overloads for a 64-bit number are a second implementation to check, and a larger right
    // side cannot be passed to them.
    if (!fits64(r))
        return;
    const unsigned long long w = r.lower().lower();
    QCOMPARE(lhs == w, equal);
    QCOMPARE(lhs != w, !equal);
    QCOMPARE(lhs < w, less);
    QCOMPARE(lhs > w, greater);
    QCOMPARE(lhs <= w, !greater);
    QCOMPARE(lhs >= w, !less);
}

void TestTSAmount::metaType()
{
    const QMetaType type = QMetaType::fromType<TSAmount>();
    QVERIFY(type.isValid());
    QCOMPARE(QByteArray(type.name()), QByteArray("TSAmount"));
    // Qt derives these two flags from the operators `==` and `<` it can see for the type. Without
    // them QVariant could not compare amounts by their content.
    QVERIFY(type.isEqualityComparable());
    QVERIFY(type.isOrdered());
    // The type carries a static meta-object, through which QML looks for properties and methods;
    // qmlSeesNothingInside() checks that it offers none.
    QCOMPARE(type.metaObject(), &TSAmount::staticMetaObject);

    // A default-constructed instance is no value.
    QVariant made(type);
    // Code that makes an amount from its meta-type alone gets an unset 0 and not a settled one.
    QCOMPARE(made.value<TSAmount>(), TSAmount());

    const TSAmount amount(U(kMax), TSAmount::BS_Partial);
    const QVariant held = QVariant::fromValue(amount);
    QCOMPARE(held.metaType(), type);
    QVERIFY(held.canConvert<TSAmount>());
    QCOMPARE(held.value<TSAmount>(), amount);
    // Copying the variant copies the state as well.
    QCOMPARE(qvariant_cast<TSAmount>(QVariant(held)).state(), TSAmount::BS_Partial);

    // Variants compare as the amounts do: equality with the state, ordering by
    // value; equal values of different states are neither equal nor ordered.
    const auto v = [](const TSAmount& a) { return QVariant::fromValue(a); };
    QVERIFY(v(TSAmount()) == v(TSAmount()));
    QVERIFY(v(TSAmount()) != v(TSAmount(0ULL)));
    QVERIFY(v(TSAmount(5ULL)) != v(TSAmount(uint256_t(5), TSAmount::BS_Partial)));
    // The states differ, yet 3 and 5 are ordered, because the values alone decide the ordering.
    QCOMPARE(QVariant::compare(v(TSAmount(3ULL)), v(TSAmount(uint256_t(5), TSAmount::BS_Unset))),
             QPartialOrdering::Less);
    QCOMPARE(QVariant::compare(v(TSAmount(U(k2p200))), v(TSAmount(ULLONG_MAX))), QPartialOrdering::Greater);
    QCOMPARE(QVariant::compare(v(TSAmount(5ULL)), v(TSAmount(5ULL))), QPartialOrdering::Equivalent);
    // The two are not equal because of their states, and neither is less than the other because
    // both values are 0. Code that sorts variants has to expect this fourth outcome.
    QCOMPARE(QVariant::compare(v(TSAmount()), v(TSAmount(0ULL))), QPartialOrdering::Unordered);
}

void TestTSAmount::queuedSignal()
{
    QList<TSAmount> received;
    // The connection is queued although sender and receiver are the same object, so the call waits
    // in the event queue. Qt can store the argument until then because the amount is a meta-type.
    connect(this, &TestTSAmount::amountReady, this, [&received](const TSAmount& a) { received.append(a); },
            Qt::QueuedConnection);
    {
        // The inner block ends the life of both amounts before delivery, so the receiver can only
        // be working on copies.
        const TSAmount sent(U(k2p200), TSAmount::BS_Partial);
        emit amountReady(sent);
        emit amountReady(TSAmount());
    }
    // A direct connection would already have delivered both amounts by now.
    QVERIFY(received.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(received.size(), 2);
    QCOMPARE(received.at(0), TSAmount(U(k2p200), TSAmount::BS_Partial));
    QCOMPARE(received.at(1), TSAmount());
    // The lambda refers to the local list. The connection has to go before the list does, because
    // the test object lives on and a later signal would write to a destroyed list.
    disconnect(this, &TestTSAmount::amountReady, this, nullptr);
}

// QML can hold an amount and hand it back, but sees no properties or methods.
void TestTSAmount::qmlSeesNothingInside()
{
    QQmlEngine engine;
    // The parentheses around the function make the script evaluate to the function itself. Its
    // result has five entries: four type names and, last, the amount it was given.
    QJSValue probe = engine.evaluate(QStringLiteral(
        "(function(a) { return [typeof a.value, typeof a.state, typeof a.setState, typeof a.reset, a]; })"));
    // On a script error the value is an error object and not callable, and its text then appears
    // as the failure message.
    QVERIFY2(probe.isCallable(), qPrintable(probe.toString()));

    const TSAmount amount(U(kMax), TSAmount::BS_Partial);
    const QJSValue result = probe.call({engine.toScriptValue(amount)});
    QVERIFY2(!result.isError(), qPrintable(result.toString()));
    // typeof yields the text "undefined" for a name the object does not have. Making any of these
    // four visible to QML fails here.
    for (quint32 i = 0; i < 4; ++i)
        QCOMPARE(result.property(i).toString(), QStringLiteral("undefined"));
    // The amount passes through the script with value and state intact, though the script can look
    // at neither.
    QCOMPARE(engine.fromScriptValue<TSAmount>(result.property(4)), amount);
}

// Creates a QCoreApplication only, which is enough for the event queue in queuedSignal() and for
// the QML engine, so no display is needed.
QTEST_GUILESS_MAIN(TestTSAmount)
#include "tst_tsamount.moc"
