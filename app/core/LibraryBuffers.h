#pragma once
// The buffer rule of the exports that fill a caller buffer: they take the
// capacity in a size argument and answer 0x6700 with the size they need
// written back when it is too small. The gateway calls once with its first
// size, once more with exactly the size asked for, and takes the second
// status as final: never a third call.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "shared/types/Enumerations.h"

// `call(data, &size)` calls the export. On success the buffer holds exactly
// the entries written back (never more than it has room for).
template <class T, class Size, class Call>
uint16_t callWithBufferRetry(std::vector<T>& buffer, Size firstSize, Call call)
{
    buffer.assign(static_cast<size_t>(firstSize), T{});
    Size size = firstSize;
    uint16_t status = call(buffer.data(), &size);
    if (status == EC_WRONG_LENGTH) {
        buffer.resize(static_cast<size_t>(size), T{});
        status = call(buffer.data(), &size);
    }
    if (status == EC_NO_ERROR)
        buffer.resize(std::min(buffer.size(), static_cast<size_t>(size)));
    return status;
}
