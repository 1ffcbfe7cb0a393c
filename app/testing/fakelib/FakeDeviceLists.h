#pragma once
// How the fake's device and wallet exports fill a caller's list or buffer:
// 0x6700 writes back the size set with setNeededSize, 0x9000 the scripted
// output (as many whole entries as the capacity takes) and its count, any
// other status nothing.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/testing/fakelib/FakeCore.h"
#include "app/testing/fakelib/FakeOutputs.h"
#include "shared/types/Enumerations.h"

namespace fakelib {

// A text argument as handed ("<null>" for a null pointer).
std::string Text(const char* text);

template <class Entry, class Count>
uint16_t WriteList(const char* name, uint16_t status, Entry* out, Count* count)
{
    if (count == nullptr)
        return status;
    if (status == EC_WRONG_LENGTH) {
        *count = static_cast<Count>(NeededSize(name));
        return status;
    }
    if (status != EC_NO_ERROR)
        return status;
    const std::vector<uint8_t> bytes = output(name);
    const size_t entries = std::min<size_t>(bytes.size() / sizeof(Entry), static_cast<size_t>(*count));
    if (entries > 0 && out != nullptr)
        std::memcpy(out, bytes.data(), entries * sizeof(Entry));
    *count = static_cast<Count>(entries);
    return status;
}

}  // namespace fakelib
