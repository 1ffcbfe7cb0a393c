/*
 * Does the arithmetic on uint256_t and works out the state of each result beside it. Operations on
 * two amounts take their state from pairState; with a plain number on the right, the operators
 * that return a new amount use plainState and the compound ones compoundPlainState. The two can
 * disagree: for an unset 0, a + 5 is a partial 5, while a += 5 leaves a settled 5. The unsigned
 * long long forms widen their operand and hand over to the uint256_t forms, so a rule changed
 * there holds for both.
 */
#include "app/core/TSAmount.h"

namespace {

using State = TSAmount::BalanceState;

// The state of a result of two amounts.
State pairState(State lhs, State rhs) noexcept
{
    if (lhs == TSAmount::BS_Normal && rhs == TSAmount::BS_Normal)
        return TSAmount::BS_Normal;
    if (lhs == TSAmount::BS_Unset && rhs == TSAmount::BS_Unset)
        return TSAmount::BS_Unset;
    // Mixed states end here, as does a state outside the three named ones, even when both sides
    // share it. Settled with unset gives partial: a sum with one part missing is not a settled
    // total.
    return TSAmount::BS_Partial;
}

// The state of a new amount made from an amount and a plain number.
State plainState(State lhs) noexcept
{
    // Unset becomes partial too, whatever its value.
    return lhs == TSAmount::BS_Normal ? TSAmount::BS_Normal : TSAmount::BS_Partial;
}

// The state an amount takes when a plain number is folded into it: an unset
// accumulator that still holds 0 starts a settled sum.
State compoundPlainState(State lhs, const uint256_t& valueBefore) noexcept
{
    // Settled and partial amounts keep their state; a plain number cannot settle a partial sum.
    if (lhs != TSAmount::BS_Unset)
        return lhs;
    // An unset amount can hold a number, since state and value are set separately: an unset 7 += 1
    // gives a partial 8, an unset 0 += 1 a settled 1.
    return valueBefore ? TSAmount::BS_Partial : TSAmount::BS_Normal;
}

} // namespace

// A plain 0 is settled as well, unlike the default constructor's unset 0.
TSAmount::TSAmount(uint256_t value) noexcept : m_value(std::move(value)), m_state(BS_Normal) {}

TSAmount::TSAmount(const unsigned long long& value) noexcept : m_value(value), m_state(BS_Normal) {}

TSAmount::TSAmount(uint256_t value, const BalanceState& state) noexcept : m_value(std::move(value)), m_state(state) {}

TSAmount& TSAmount::operator=(const uint256_t& value) noexcept
{
    m_value = value;
    // The former state is dropped, so assigning a number to a partial total settles it.
    m_state = BS_Normal;
    return *this;
}

TSAmount& TSAmount::operator=(const unsigned long long& value) noexcept
{
    return *this = uint256_t(value);
}

void TSAmount::reset() noexcept
{
    m_value = uint256_t();
    m_state = BS_Unset;
}

// New amounts.

TSAmount TSAmount::operator+(const TSAmount& rhs) const noexcept
{
    return TSAmount(m_value + rhs.m_value, pairState(m_state, rhs.m_state));
}

TSAmount TSAmount::operator-(const TSAmount& rhs) const noexcept
{
    // A difference below zero wraps without a trace in the state: settled 3 - 5 gives a settled
    // 2^256 - 2. Compare first where that can happen.
    return TSAmount(m_value - rhs.m_value, pairState(m_state, rhs.m_state));
}

TSAmount TSAmount::operator*(const TSAmount& rhs) const noexcept
{
    return TSAmount(m_value * rhs.m_value, pairState(m_state, rhs.m_state));
}

TSAmount TSAmount::operator/(const TSAmount& rhs) const noexcept
{
    // uint256_t refuses a zero divisor with an exception; no caller of an
    // amount is prepared for one.
    if (!rhs.m_value)
        return TSAmount();
    // Whole-number division drops the remainder, and the state does not show it: settled 7 / 2 is
    // a settled 3.
    return TSAmount(m_value / rhs.m_value, pairState(m_state, rhs.m_state));
}

TSAmount TSAmount::operator+(const uint256_t& rhs) const noexcept
{
    return TSAmount(m_value + rhs, plainState(m_state));
}

TSAmount TSAmount::operator-(const uint256_t& rhs) const noexcept
{
    return TSAmount(m_value - rhs, plainState(m_state));
}

TSAmount TSAmount::operator*(const uint256_t& rhs) const noexcept
{
    return TSAmount(m_value * rhs, plainState(m_state));
}

TSAmount TSAmount::operator/(const uint256_t& rhs) const noexcept
{
    if (!rhs)
        return TSAmount();
    return TSAmount(m_value / rhs, plainState(m_state));
}

TSAmount TSAmount::operator+(const unsigned long long& rhs) const noexcept
{
    // Widening comes before the sum, so 2^64 - 1 plus 1 gives 2^64 rather than wrapping at 64
    // bits.
    return *this + uint256_t(rhs);
}

TSAmount TSAmount::operator-(const unsigned long long& rhs) const noexcept
{
    return *this - uint256_t(rhs);
}

TSAmount TSAmount::operator*(const unsigned long long& rhs) const noexcept
{
    return *this * uint256_t(rhs);
}

TSAmount TSAmount::operator/(const unsigned long long& rhs) const noexcept
{
    return *this / uint256_t(rhs);
}

// Compound forms. The new state is stored first; the value is computed from
// the right operand as it is then, which for `a op= a` is still the old value.

TSAmount& TSAmount::operator+=(const TSAmount& rhs) noexcept
{
    m_state = pairState(m_state, rhs.m_state);
    m_value = m_value + rhs.m_value;
    return *this;
}

TSAmount& TSAmount::operator-=(const TSAmount& rhs) noexcept
{
    m_state = pairState(m_state, rhs.m_state);
    m_value = m_value - rhs.m_value;
    return *this;
}

TSAmount& TSAmount::operator*=(const TSAmount& rhs) noexcept
{
    m_state = pairState(m_state, rhs.m_state);
    m_value = m_value * rhs.m_value;
    return *this;
}

TSAmount& TSAmount::operator/=(const TSAmount& rhs) noexcept
{
    // Tested before anything is stored. The operator is noexcept, so an exception from the
    // division would end the program.
    if (!rhs.m_value) {
        // The old number is lost: a settled 10 divided by 0 becomes an unset 0.
        reset();
        return *this;
    }
    m_state = pairState(m_state, rhs.m_state);
    m_value = m_value / rhs.m_value;
    return *this;
}

TSAmount& TSAmount::operator+=(const uint256_t& rhs) noexcept
{
    // The state must be worked out before the value changes, because compoundPlainState reads the
    // old value. The other way round, an unset 0 += 5 would be judged by the 5 and end partial.
    m_state = compoundPlainState(m_state, m_value);
    m_value = m_value + rhs;
    return *this;
}

TSAmount& TSAmount::operator-=(const uint256_t& rhs) noexcept
{
    m_state = compoundPlainState(m_state, m_value);
    m_value = m_value - rhs;
    return *this;
}

TSAmount& TSAmount::operator*=(const uint256_t& rhs) noexcept
{
    // The accumulator rule holds for products too: an unset 0 *= 5 is a settled 0.
    m_state = compoundPlainState(m_state, m_value);
    m_value = m_value * rhs;
    return *this;
}

TSAmount& TSAmount::operator/=(const uint256_t& rhs) noexcept
{
    if (!rhs) {
        reset();
        return *this;
    }
    m_state = compoundPlainState(m_state, m_value);
    m_value = m_value / rhs;
    return *this;
}

TSAmount& TSAmount::operator+=(const unsigned long long& rhs) noexcept
{
    return *this += uint256_t(rhs);
}

TSAmount& TSAmount::operator-=(const unsigned long long& rhs) noexcept
{
    return *this -= uint256_t(rhs);
}

TSAmount& TSAmount::operator*=(const unsigned long long& rhs) noexcept
{
    return *this *= uint256_t(rhs);
}

TSAmount& TSAmount::operator/=(const unsigned long long& rhs) noexcept
{
    // A zero divisor is caught in the uint256_t form.
    return *this /= uint256_t(rhs);
}

// Comparisons.

bool TSAmount::operator==(const TSAmount& rhs) const noexcept
{
    return m_value == rhs.m_value && m_state == rhs.m_state;
}

bool TSAmount::operator!=(const TSAmount& rhs) const noexcept
{
    return !(*this == rhs);
}

bool TSAmount::operator<(const TSAmount& rhs) const noexcept
{
    // The state plays no part, so an unset 0 is less than a settled 1.
    return m_value < rhs.m_value;
}

bool TSAmount::operator>(const TSAmount& rhs) const noexcept
{
    return m_value > rhs.m_value;
}

bool TSAmount::operator<=(const TSAmount& rhs) const noexcept
{
    // Not the same as "less or equal by ==": for a partial 5 and a settled 5 both <= and >= hold,
    // yet == is false.
    return m_value <= rhs.m_value;
}

bool TSAmount::operator>=(const TSAmount& rhs) const noexcept
{
    return m_value >= rhs.m_value;
}

bool TSAmount::operator==(const uint256_t& rhs) const noexcept
{
    // A partial or unset amount equals no plain number, so comparing with 0 does not detect an
    // unset amount.
    return m_state == BS_Normal && m_value == rhs;
}

bool TSAmount::operator!=(const uint256_t& rhs) const noexcept
{
    // True for an unset 0 against 0, so this does not prove that the value differs.
    return !(*this == rhs);
}

bool TSAmount::operator<(const uint256_t& rhs) const noexcept
{
    // Unlike equality, this accepts an unsettled amount; check state() first where a missing value
    // must not pass as 0.
    return m_value < rhs;
}

bool TSAmount::operator>(const uint256_t& rhs) const noexcept
{
    return m_value > rhs;
}

bool TSAmount::operator<=(const uint256_t& rhs) const noexcept
{
    return m_value <= rhs;
}

bool TSAmount::operator>=(const uint256_t& rhs) const noexcept
{
    return m_value >= rhs;
}

bool TSAmount::operator==(const unsigned long long& rhs) const noexcept
{
    // The explicit uint256_t selects the plain-number comparison, which demands a settled amount.
    return *this == uint256_t(rhs);
}

bool TSAmount::operator!=(const unsigned long long& rhs) const noexcept
{
    return *this != uint256_t(rhs);
}

bool TSAmount::operator<(const unsigned long long& rhs) const noexcept
{
    return *this < uint256_t(rhs);
}

bool TSAmount::operator>(const unsigned long long& rhs) const noexcept
{
    return *this > uint256_t(rhs);
}

bool TSAmount::operator<=(const unsigned long long& rhs) const noexcept
{
    return *this <= uint256_t(rhs);
}

bool TSAmount::operator>=(const unsigned long long& rhs) const noexcept
{
    return *this >= uint256_t(rhs);
}
