#pragma once
// Records of the device link that several of its classes exchange.

#include <cstdint>
#include <vector>

// The result of one device exchange: the status word and the reply data.
struct commandReplyS {
    uint16_t status = 0;
    std::vector<uint8_t> data;
};
