#include "devicelib/currency/CurrencyEos.h"

namespace {

// addressTypeE kinds of EOS: the account name and its second form; the
// shared enumeration names neither.
constexpr uint8_t kEosAccountType = 13;
constexpr uint8_t kEosSecondType = 14;

} // namespace

CurrencyEos::CurrencyEos(bool testNetwork) : Currency(testNetwork, testNetwork ? "EOS-T" : "EOS", true) {}

CurrencyEos::~CurrencyEos() = default;

std::string CurrencyEos::ValidatedAddress(const char* address) const
{
    return address ? std::string(address) : std::string();
}

bool CurrencyEos::IsUtxoCoin() const { return false; }

bool CurrencyEos::IsAccountCoin() const { return false; }

uint32_t CurrencyEos::ParseTransaction(const uint8_t*, uint32_t, parsedTransactionS*, bool, const exchangeSigInfoS*,
                                       const uint256_t&, const char*)
{
    // The result is read as a length in which 0 means "does not parse"; a
    // status word such as EC_INS_NOT_SUPPORTED here would pass for a length
    // and let a transaction that nobody read go on to the device.
    return 0;
}

uint16_t CurrencyEos::TransactionIdFromData(const uint8_t*, uint32_t, char*, uint32_t*)
{
    return EC_INS_NOT_SUPPORTED;
}

std::vector<uint8_t> CurrencyEos::WalletAddressTypes() const { return {kEosAccountType, kEosSecondType}; }

uint8_t CurrencyEos::AddressType(const std::string&) const { return kEosAccountType; }

std::vector<std::string> CurrencyEos::RequiredExtraFields() const { return {"account"}; }
