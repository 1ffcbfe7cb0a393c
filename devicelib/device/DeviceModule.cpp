#include "devicelib/device/DeviceModule.h"

#include <utility>

#include "devicelib/currency/Currency.h"
#include "shared/tools/TSTools.h"

namespace {

constexpr walletTypeE kVelasFamily = static_cast<walletTypeE>(0xC0000);
constexpr walletTypeE kAllTypes = static_cast<walletTypeE>(0xFFFFFFFE); // -2
constexpr walletTypeE kNoType = static_cast<walletTypeE>(0xFFFFFFFF);   // -1
constexpr uint8_t kDeviceAddressForm = 23; // the form a Velas id takes on the device
constexpr uint8_t kHostAddressForm = 2;    // and the caller's form

} // namespace

DeviceModule::DeviceModule(DeviceOwner* owner_, std::string path_, uint8_t kind_, deviceLogFunction log_)
    : log(std::move(log_)), owner(owner_), path(std::move(path_)), kind(kind_)
{
}

DeviceModule::~DeviceModule() = default;

void DeviceModule::TerminateCurrentAction() {}

void DeviceModule::SetWaitForPending(bool) {}

bool DeviceModule::IsReady() const { return ready; }

std::string DeviceModule::Path() const { return path; }

uint8_t DeviceModule::Kind() const { return kind; }

std::string DeviceModule::ConvertVelasId(walletTypeE walletType, const std::string& publicId,
                                         uint8_t addressType) const
{
    if (TSTools::ParentNonTest(walletType) != kVelasFamily || owner == nullptr)
        return publicId;
    const Currency* velas = owner->GetCurrency(kVelasFamily);
    if (velas == nullptr)
        return publicId;
    return velas->AddressToType(publicId, addressType, std::string());
}

std::string DeviceModule::PublicIdForDevice(walletTypeE walletType, const std::string& publicId) const
{
    return ConvertVelasId(walletType, publicId, kDeviceAddressForm);
}

std::string DeviceModule::PublicIdFromDevice(walletTypeE walletType, const std::string& publicId) const
{
    return ConvertVelasId(walletType, publicId, kHostAddressForm);
}

std::string DeviceModule::WalletTypeName(walletTypeE walletType)
{
    if (walletType == kAllTypes)
        return "AllTypes";
    const int row = TSTools::FindCurrency(TSTools::StorageType(walletType));
    if (row < 0)
        return std::string();
    return std::string(TSTools::cryptoDetails[row].cryptoId);
}

walletTypeE DeviceModule::WalletTypeFromName(const std::string& name)
{
    if (name.empty())
        return kNoType;
    const int row = TSTools::FindCurrency(name.c_str());
    if (row < 0)
        return kNoType;
    return TSTools::cryptoDetails[row].type;
}

void DeviceModule::Log(uint32_t level, const std::string& text) const
{
    if (log)
        log(level, text.c_str());
}
