#pragma once
// More controls of the fake libtarvolib, for the exports of device queries
// and wallet management (FakeDeviceExports.cpp, FakeWalletExports.cpp):
// what an export writes into its output when it answers 0x9000, and what it
// was handed. fakelib::reset() does not touch them: call resetOutputs().

#include <cstdint>
#include <string>
#include <vector>

namespace fakelib {

// The bytes the export writes into its output buffer (as many whole entries
// as fit; the count or length written back is that number of entries). An
// export without scripted bytes writes back a count or length of 0.
void setOutput(const std::string& name, std::vector<uint8_t> bytes);
std::vector<uint8_t> output(const std::string& name);

// What one call was handed, in the order of the export's arguments: its
// wallet types and other numbers, and its texts and byte arguments.
struct Handed {
    std::vector<uint32_t> numbers;
    std::vector<std::string> texts;
};
void hand(const std::string& name, Handed handed);
std::vector<Handed> handed(const std::string& name);

// Forgets every output and every record of what was handed.
void resetOutputs();

}  // namespace fakelib
