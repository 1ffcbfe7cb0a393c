// Arithmetic on amounts for the interface, whose numbers cannot hold 256
// bits. Values wrap modulo 2^256; the result's state follows the amount's
// own operators: two amounts give a settled result only when both are
// settled and an unset one only when both are unset, an amount and a plain
// number keep a settled state and turn any other into partial. Division by
// zero gives no value.

#include "app/shell/TSApplication.h"

TSAmount TSApplication::add256(TSAmount left, TSAmount right) const
{
    return left + right;
}

TSAmount TSApplication::add256(TSAmount left, qulonglong right) const
{
    return left + right;
}

TSAmount TSApplication::sub256(TSAmount left, TSAmount right) const
{
    return left - right;
}

TSAmount TSApplication::sub256(TSAmount left, qulonglong right) const
{
    return left - right;
}

TSAmount TSApplication::mul256(TSAmount left, TSAmount right) const
{
    return left * right;
}

TSAmount TSApplication::mul256(TSAmount left, qulonglong right) const
{
    return left * right;
}

TSAmount TSApplication::div256(TSAmount left, TSAmount right) const
{
    return left / right;
}

TSAmount TSApplication::div256(TSAmount left, qulonglong right) const
{
    return left / right;
}

int TSApplication::compare256(TSAmount left, TSAmount right) const
{
    // Values only: the states play no part.
    if (left.value() > right.value())
        return 1;
    return left.value() < right.value() ? -1 : 0;
}

int TSApplication::compare256(TSAmount left, qulonglong right) const
{
    return compare256(left, TSAmount(uint256_t(right)));
}

TSAmount TSApplication::min256(TSAmount left, TSAmount right) const
{
    return left.value() < right.value() ? left : right;
}

TSAmount TSApplication::max256(TSAmount left, TSAmount right) const
{
    return left.value() > right.value() ? left : right;
}

TSAmount TSApplication::abs256(TSAmount val) const
{
    // A two's-complement negative: its negation, as a settled zero minus it.
    if (!isNegative256(val))
        return val;
    return TSAmount(uint256_t(0u), TSAmount::BS_Normal) - val;
}

bool TSApplication::isNegative256(TSAmount value) const
{
    return static_cast<bool>(value.value() >> 255);
}

bool TSApplication::isValidAmount(TSAmount value) const
{
    return value.state() == TSAmount::BS_Normal;
}
