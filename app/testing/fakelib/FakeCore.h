#pragma once
// Shared by the fake's export files: every fake export enters through Enter,
// which logs the call, waits at the export's gate, runs its hook and answers
// the next scripted status.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fakelib {

uint16_t Enter(const char* name, uint8_t device, uint32_t capacity = 0);
// The size or count to write back with a 0x6700 answer.
uint32_t NeededSize(const char* name);
// Notes a secret buffer the caller handed (its place and present bytes).
void CaptureSecret(const char* name, const uint8_t* data, size_t size);
std::vector<uint32_t> WalletTypesScript();

}  // namespace fakelib
