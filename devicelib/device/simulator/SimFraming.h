#pragma once
// Report framing of the device side: the U2F HID layout of 64-byte reports.
// INIT report: channel id (4), command (1), big-endian length (2), 57 payload
// bytes; continuation report: channel id (4), sequence 0..127 (1), 59 bytes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace sim {

inline constexpr uint8_t kCmdInit = 0x86;
inline constexpr uint8_t kCmdMsg = 0x83;
inline constexpr uint8_t kCmdError = 0xBF;
inline constexpr size_t kInitData = 57;
inline constexpr size_t kContData = 59;

// The channel id travels as its four bytes unchanged; as a number it is
// their little-endian reading.
uint32_t ReadChannelId(const uint8_t* bytes);
void WriteChannelId(uint8_t* bytes, uint32_t channelId);

// Frames a payload of at most 7609 bytes into 64-byte reports; a longer
// payload gives no reports.
std::vector<std::vector<uint8_t>> FrameMessage(uint32_t channelId, uint8_t command, std::span<const uint8_t> payload);

// An ERROR report carrying code.
std::vector<uint8_t> ErrorReport(uint32_t channelId, uint8_t code);

} // namespace sim
