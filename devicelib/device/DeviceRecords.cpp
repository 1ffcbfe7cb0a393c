#include "devicelib/device/DeviceRecords.h"

#include <cstring>
#include <limits>

namespace {

constexpr size_t kRecordHeader = 14;
constexpr size_t kMaxField = std::numeric_limits<uint16_t>::max();

void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

} // namespace

bool AppendWalletListRecord(std::vector<uint8_t>& records, const walletListEntryS& wallet, uint32_t details)
{
    const size_t userLength = (details & 0x1) ? wallet.userData.size() : 0;
    const size_t extraLength = (details & 0x2) ? wallet.extraFields.size() : 0;
    const size_t tailLength = userLength + extraLength;
    if (wallet.address.size() > kMaxField || userLength > kMaxField || tailLength > kMaxField)
        return false;

    records.reserve(records.size() + kRecordHeader + wallet.address.size() + tailLength);
    PutLittleEndian(records, static_cast<uint32_t>(wallet.type), 4);
    PutLittleEndian(records, wallet.status, 2);
    records.push_back(wallet.passId);
    records.push_back(0);
    PutLittleEndian(records, static_cast<uint32_t>(wallet.address.size()), 2);
    PutLittleEndian(records, static_cast<uint32_t>(tailLength), 2);
    PutLittleEndian(records, static_cast<uint32_t>(userLength), 2);
    records.insert(records.end(), wallet.address.begin(), wallet.address.end());
    if (userLength != 0)
        records.insert(records.end(), wallet.userData.begin(), wallet.userData.end());
    if (extraLength != 0)
        records.insert(records.end(), wallet.extraFields.begin(), wallet.extraFields.end());
    return true;
}

uint16_t CopyWalletListRecords(const std::vector<uint8_t>& records, void* buffer, uint32_t* bufferLength)
{
    // The length goes back in 32 bits; a list that would not fit it is
    // refused rather than reported with a wrapped size.
    if (records.size() > std::numeric_limits<uint32_t>::max())
        return EC_WRONG_DATA;
    const uint32_t capacity = *bufferLength;
    *bufferLength = static_cast<uint32_t>(records.size());
    if (capacity < records.size())
        return EC_WRONG_LENGTH;
    if (buffer == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    if (!records.empty())
        std::memcpy(buffer, records.data(), records.size());
    return EC_NO_ERROR;
}
