// The Solana address classifier and the associated-token-account conversion
// over arbitrary text: the input as an address with a fixed mint, and split
// at its first newline into an address and a mint.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "devicelib/currency/CurrencySolana.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void Convert(const CurrencySolana& sol, const std::string& address, const std::string& mint)
{
    const uint8_t type = sol.AddressType(address);
    Check(type == AT_Solana || type == AT_SolanaToken || type == AT_errType);
    // The NUL-terminated form ends at an embedded NUL: only whole texts compare.
    if (address.find('\0') == std::string::npos)
        Check(sol.ValidatedAddress(address.c_str()).empty() == (type == AT_errType));
    if (type != AT_errType) {
        std::vector<uint8_t> key;
        Check(TSTools::DecodeBase58(address, &key, B58_bitcoin) && key.size() == 32);
    }
    const std::string account = sol.AddressToType(address, AT_SolanaToken, mint);
    if (type == AT_SolanaToken)
        Check(account == address);
    else if (!account.empty())
        Check(type == AT_Solana && sol.AddressType(account) == AT_SolanaToken);
    const std::string wallet = sol.AddressToType(address, AT_Solana, mint);
    Check(wallet.empty() || (type == AT_Solana && wallet == address));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const CurrencySolana sol(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    Convert(sol, text, "EPjFWdd5AufqSSqeM2qN1xzybapC8G4wEGGkZwyTDt1v");
    const size_t split = text.find('\n');
    if (split != std::string::npos)
        Convert(sol, text.substr(0, split), text.substr(split + 1));
    return 0;
}
