#pragma once
// The program's amount: an unsigned 256-bit number in a currency's smallest
// unit with a one-byte state that says whether the number is settled, was
// computed from at least one unsettled operand, or is no value at all. A total
// summed over several wallets thereby shows whether every part was known.
//
// Arithmetic wraps modulo 2^256 like uint256_t's; the resulting state follows
// from the operands' states, not from their values (see the operators). QML
// can hold and pass an amount on but sees nothing inside it: formatting and
// arithmetic for the interface live elsewhere.

#include <QMetaType>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

#include "shared/bigint/uint256_t.h"

class TSAmount {
    Q_GADGET
    QML_VALUE_TYPE(tsAmount)

public:
    enum BalanceState : uint8_t {
        BS_Normal = 0,  // a settled value
        BS_Partial = 1, // computed from at least one operand that was not settled
        BS_Unset = 2,   // no value
    };

    TSAmount() noexcept = default;
    TSAmount(uint256_t value) noexcept;
    TSAmount(const unsigned long long& value) noexcept;
    // The state is stored as given, even outside the three named ones.
    TSAmount(uint256_t value, const BalanceState& state) noexcept;
    TSAmount(const TSAmount&) noexcept = default;
    TSAmount(TSAmount&&) noexcept = default;
    TSAmount& operator=(const TSAmount&) noexcept = default;
    TSAmount& operator=(TSAmount&&) noexcept = default;
    // A plain number is a settled value.
    TSAmount& operator=(const uint256_t& value) noexcept;
    TSAmount& operator=(const unsigned long long& value) noexcept;

    const uint256_t& value() const noexcept { return m_value; }
    BalanceState state() const noexcept { return m_state; }
    void setState(BalanceState state) noexcept { m_state = state; }
    // Back to no value: 0, BS_Unset.
    void reset() noexcept;

    // Two amounts: settled only if both are, unset only if both are, partial
    // otherwise. A plain number right of a new-amount operator: the left
    // state, except that anything unsettled becomes partial. In the compound
    // forms with a plain number an unset amount becomes settled when it was 0
    // (an accumulator that starts empty) and partial otherwise; settled and
    // partial amounts keep their state.
    //
    // Division by zero never throws: the result is no value (0, BS_Unset),
    // in every form.
    TSAmount operator+(const TSAmount& rhs) const noexcept;
    TSAmount operator-(const TSAmount& rhs) const noexcept;
    TSAmount operator*(const TSAmount& rhs) const noexcept;
    TSAmount operator/(const TSAmount& rhs) const noexcept;
    TSAmount operator+(const uint256_t& rhs) const noexcept;
    TSAmount operator-(const uint256_t& rhs) const noexcept;
    TSAmount operator*(const uint256_t& rhs) const noexcept;
    TSAmount operator/(const uint256_t& rhs) const noexcept;
    TSAmount operator+(const unsigned long long& rhs) const noexcept;
    TSAmount operator-(const unsigned long long& rhs) const noexcept;
    TSAmount operator*(const unsigned long long& rhs) const noexcept;
    TSAmount operator/(const unsigned long long& rhs) const noexcept;

    TSAmount& operator+=(const TSAmount& rhs) noexcept;
    TSAmount& operator-=(const TSAmount& rhs) noexcept;
    TSAmount& operator*=(const TSAmount& rhs) noexcept;
    TSAmount& operator/=(const TSAmount& rhs) noexcept;
    TSAmount& operator+=(const uint256_t& rhs) noexcept;
    TSAmount& operator-=(const uint256_t& rhs) noexcept;
    TSAmount& operator*=(const uint256_t& rhs) noexcept;
    TSAmount& operator/=(const uint256_t& rhs) noexcept;
    TSAmount& operator+=(const unsigned long long& rhs) noexcept;
    TSAmount& operator-=(const unsigned long long& rhs) noexcept;
    TSAmount& operator*=(const unsigned long long& rhs) noexcept;
    TSAmount& operator/=(const unsigned long long& rhs) noexcept;

    // Equality includes the state: against an amount the states must match,
    // against a plain number the amount must be settled. So an unset 0 is not
    // a settled 0. Ordering looks at the values alone.
    bool operator==(const TSAmount& rhs) const noexcept;
    bool operator!=(const TSAmount& rhs) const noexcept;
    bool operator<(const TSAmount& rhs) const noexcept;
    bool operator>(const TSAmount& rhs) const noexcept;
    bool operator<=(const TSAmount& rhs) const noexcept;
    bool operator>=(const TSAmount& rhs) const noexcept;
    bool operator==(const uint256_t& rhs) const noexcept;
    bool operator!=(const uint256_t& rhs) const noexcept;
    bool operator<(const uint256_t& rhs) const noexcept;
    bool operator>(const uint256_t& rhs) const noexcept;
    bool operator<=(const uint256_t& rhs) const noexcept;
    bool operator>=(const uint256_t& rhs) const noexcept;
    bool operator==(const unsigned long long& rhs) const noexcept;
    bool operator!=(const unsigned long long& rhs) const noexcept;
    bool operator<(const unsigned long long& rhs) const noexcept;
    bool operator>(const unsigned long long& rhs) const noexcept;
    bool operator<=(const unsigned long long& rhs) const noexcept;
    bool operator>=(const unsigned long long& rhs) const noexcept;

private:
    uint256_t m_value;
    BalanceState m_state = BS_Unset;
};

Q_DECLARE_METATYPE(TSAmount)
