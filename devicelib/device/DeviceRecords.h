#pragma once
// Records of the device link that several of its classes exchange.

#include <cstdint>
#include <string>
#include <vector>

#include "shared/types/Enumerations.h"

// The result of one device exchange: the status word and the reply data.
struct commandReplyS {
    uint16_t status = 0;
    std::vector<uint8_t> data;
};

// One wallet as a listing answers it (walletListRecordS): the record is
// 14 header bytes, little-endian, without padding: type (4), status (2),
// password id (1), reserved 0 (1), address length (2), tail length (2),
// user data length (2), then the address, the user data and the extra
// fields text.
struct walletListEntryS {
    walletTypeE type = static_cast<walletTypeE>(0xFFFFFFFF);
    uint16_t status = 0;
    uint8_t passId = 0;
    std::string address;            // in the caller's form
    std::vector<uint8_t> userData;  // taken when details bit 0x1 is set
    std::string extraFields;        // compact JSON, taken when details bit 0x2 is set
};

// Appends the wallet's record with what details asks for. False, with
// nothing appended, when a length would not fit its 16-bit field: a wrapped
// length would make the caller read the next record from the wrong place.
bool AppendWalletListRecord(std::vector<uint8_t>& records, const walletListEntryS& wallet, uint32_t details);

// Hands a listing to the caller: the size goes to *bufferLength (0x6A80 when
// it would not fit 32 bits); 0x6700 when the capacity given there is
// smaller, 0x6AF0 without a buffer, else the bytes are copied and 0x9000.
uint16_t CopyWalletListRecords(const std::vector<uint8_t>& records, void* buffer, uint32_t* bufferLength);
