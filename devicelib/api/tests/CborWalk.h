#pragma once
// Enough CBOR (RFC 8949, definite lengths only) to walk a Cardano
// transaction: an item's head, and whole items skipped. The send tests of
// the host program and of the program's transaction model read the device's
// and the library's Cardano bytes with it, never with the library's own
// reader. Needs nothing beyond the standard library.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cborwalk {

struct Cbor {
    const std::vector<uint8_t>& data;
    size_t at = 0;
    // The major type and the argument of the item at `at`; false when the
    // bytes end first or the argument is no definite number.
    bool Head(uint8_t* major, uint64_t* value)
    {
        if (at >= data.size())
            return false;
        const uint8_t first = data[at++];
        *major = first >> 5;
        const uint8_t info = first & 31;
        if (info < 24) {
            *value = info;
            return true;
        }
        const int bytes = info == 24 ? 1 : info == 25 ? 2 : info == 26 ? 4 : info == 27 ? 8 : 0;
        if (bytes == 0 || at + bytes > data.size())
            return false;
        *value = 0;
        for (int i = 0; i < bytes; ++i)
            *value = *value << 8 | data[at++];
        return true;
    }
    // Moves `at` past the whole item there.
    bool Skip()
    {
        uint8_t major = 0;
        uint64_t value = 0;
        if (!Head(&major, &value))
            return false;
        switch (major) {
        case 2:
        case 3:
            if (at + value > data.size())
                return false;
            at += value;
            return true;
        case 4:
            for (uint64_t i = 0; i < value; ++i)
                if (!Skip())
                    return false;
            return true;
        case 5:
            for (uint64_t i = 0; i < 2 * value; ++i)
                if (!Skip())
                    return false;
            return true;
        case 6:
            return Skip();
        default:
            return true;
        }
    }
};

}  // namespace cborwalk
