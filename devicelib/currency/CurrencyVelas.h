#pragma once
// CurrencyVelas: the Velas EVM chain. An EVM currency in every respect except
// that the chain also knows a legacy address form, "V" followed by Base58 of
// the 20 address bytes and a 4-byte checksum. Users may give either form; the
// transaction always carries the 20 bytes, and the trailer the form the user
// gave so that the device and the summary show it back.

#include "devicelib/currency/CurrencyEthereum.h"

class CurrencyVelas : public CurrencyEthereum {
public:
    CurrencyVelas(bool testNetwork, const std::string& name, uint64_t chainId, bool builtIn);
    ~CurrencyVelas() override;

    // The text unchanged (with its "0x" when present) when it is an address
    // in either form, else empty.
    std::string ValidatedAddress(const char* address) const override;
    // {AT_PKH, AT_VelasLegacy}.
    std::vector<uint8_t> WalletAddressTypes() const override;
    // Converts between the two forms (target AT_PKH gives EIP-55 without "0x").
    std::string AddressToType(const std::string& address, uint8_t type, const std::string& extra) const override;
    // AT_PKH for an EVM address, AT_VelasLegacy for the legacy form, else AT_errType.
    uint8_t AddressType(const std::string& address) const override;
    // Rewrites the destination to its 40 hexadecimal digits on a private copy
    // of the request, then builds as every EVM chain does.
    uint16_t GenerateUnsignedTransaction(const char* sourceAddress, std::vector<uint8_t>* output,
                                         generateTransactionParameters* parameters,
                                         const std::vector<uint8_t>& tokenData) override;
    std::string NormalizedAddress(const std::string& address) const override;
    // The legacy form of the key's address.
    std::string AddressFromPublicKey(const std::vector<uint8_t>& publicKey, bool checksum) const override;

    // The 20 bytes of an address in either form; empty when it is neither.
    std::vector<uint8_t> AddressBytes(const std::string& address) const;
    // The legacy text of 20 address bytes.
    static std::string LegacyAddress(const std::vector<uint8_t>& address);
};
