// Address and transaction queries answered by the currency objects alone:
// address conversion and classification, the check of a typed address,
// private key or token contract, the decoding of transaction bytes for
// display and the size estimate. The device id is only looked up in the
// registry; no device and no web service is asked.
//
// The currency object is held by its shared pointer while it works, so a
// custom network removed meanwhile is released only afterwards.

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <mbedtls/platform_util.h>

#include "devicelib/api/Wallet.h"
#include "devicelib/api/tarvolib.h"
#include "devicelib/currency/Currency.h"
#include "devicelib/currency/CurrencySolana.h"
#include "devicelib/currency/CurrencyTron.h"
#include "shared/tools/TSTools.h"

namespace {

// The kinds of input that tl_IsInputValid checks (the program's InputTypeE).
constexpr uint8_t IT_address = 0;
constexpr uint8_t IT_privateKey = 1;
constexpr uint8_t IT_contractAddress = 2;

// Shortest text taken for a private key: anything shorter is none of any
// chain.
constexpr size_t kMinimumKeyText = 16;
// A key is a whole number of 32-byte scalars.
constexpr size_t kKeyUnit = 32;

// A BNB Beacon asset symbol: "<name>-<suffix>".
constexpr size_t kBnbSymbolMaximum = 13;
constexpr size_t kBnbSuffixMinimum = 2; // the dash included
constexpr size_t kBnbSuffixMaximum = 5;

// A Cardano asset id: the 28-byte policy id and an asset name of up to 32
// bytes, in hexadecimal.
constexpr size_t kCardanoAssetMinimum = 56;
constexpr size_t kCardanoAssetMaximum = 120;

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The currency object of a type for an export on a registered device: the
// lookup order of every export of this file (device first).
struct Lookup {
    bool knownDevice = false;
    std::shared_ptr<Currency> currency;
};

Lookup Find(Wallet& wallet, uint8_t device, walletTypeE walletType)
{
    Lookup found;
    found.knownDevice = wallet.Device(device) != nullptr;
    if (found.knownDevice)
        found.currency = wallet.CurrencyFor(walletType);
    return found;
}

// A caller's text owned for one call; it may be a private key, so it is
// overwritten with zeros before its storage is released.
struct WipedText {
    explicit WipedText(const char* text) : value(text) {}
    WipedText(const WipedText&) = delete;
    WipedText& operator=(const WipedText&) = delete;
    ~WipedText() { mbedtls_platform_zeroize(value.data(), value.size()); }
    std::string value;
};

// Key bytes owned for one call and overwritten with zeros before their
// storage is released.
struct WipedKey {
    ~WipedKey() { mbedtls_platform_zeroize(bytes.data(), bytes.size()); }
    std::vector<uint8_t> bytes;
};

// The key text's bytes: the chain's own key form first, then hexadecimal
// with or without "0x". Empty when neither reads.
void DecodeKey(const Currency* currency, const std::string& text, WipedKey* key)
{
    if (currency == nullptr || text.size() < kMinimumKeyText)
        return;
    key->bytes = currency->DecodePrivateKey(text);
    if (!key->bytes.empty())
        return;
    // The first two characters may be the "0x" prefix; DecodeHex checks
    // them as digits when they are not.
    if (text.size() % 2 != 0)
        return;
    for (size_t i = 2; i < text.size(); ++i) {
        if (!IsHexDigit(text[i]))
            return;
    }
    key->bytes = TSTools::DecodeHex(text);
}

bool IsBnbSymbol(const std::string& text)
{
    if (text.size() > kBnbSymbolMaximum)
        return false;
    const size_t dash = text.find('-');
    if (dash == std::string::npos || text.find('-', dash + 1) != std::string::npos || dash == 0)
        return false;
    const size_t suffix = text.size() - dash;
    return suffix >= kBnbSuffixMinimum && suffix <= kBnbSuffixMaximum;
}

bool IsCardanoAssetId(const std::string& text)
{
    if (text.size() % 2 != 0 || text.size() < kCardanoAssetMinimum || text.size() > kCardanoAssetMaximum)
        return false;
    for (char c : text) {
        if (!IsHexDigit(c))
            return false;
    }
    return true;
}

bool IsContract(walletTypeE walletType, const Currency& currency, const std::string& input)
{
    switch (static_cast<uint32_t>(TSTools::BaseType(walletType))) {
    case BT_ethereum:
    case BT_ethereumCustom:
    case BT_solana:
        return currency.AddressType(input) != AT_errType;
    case BT_bnb:
        return IsBnbSymbol(input);
    case BT_tron: {
        const uint8_t kind = CurrencyTron::InputKind(input.c_str(), static_cast<uint32_t>(input.size()));
        return kind == kTronKindTrc20 || kind == kTronKindTrc10;
    }
    case BT_cardano:
        return IsCardanoAssetId(input);
    default:
        return false;
    }
}

// The currency slot's record from the export's per-family form. The slot
// takes one record type; the chains whose estimate reads another shape
// (Tron, Solana) get their own form written into its leading bytes.
sizeParametersS SlotRecord(walletTypeE walletType, const transactionSizeParameters& form)
{
    sizeParametersS record;
    std::memset(&record, 0, sizeof record);
    switch (static_cast<uint32_t>(TSTools::BaseType(walletType))) {
    case BT_bitcoin:
        record.inputCount = form.bitcoin.inputCount;
        record.outputCount = form.bitcoin.outputCount;
        record.sizeFlag = form.bitcoin.sizeFlag;
        record.inputTypes = form.bitcoin.inputTypes;
        record.outputTypes = form.bitcoin.outputTypes;
        record.sizeResult = form.bitcoin.sizeResult;
        break;
    case BT_stellar:
        record.inputCount = form.stellar.inputCount;
        record.outputCount = form.stellar.outputCount;
        record.sizeFlag = form.stellar.sizeFlag;
        record.sizeResult = form.stellar.sizeResult;
        break;
    case BT_cardano:
        record.inputCount = form.cardano.inputCount;
        record.outputCount = form.cardano.outputCount;
        record.delegation = form.cardano.delegation;
        record.sizeFlag = form.cardano.sizeFlag;
        record.inputTypes = form.cardano.inputTypes;
        record.outputTypes = form.cardano.outputTypes;
        record.sizeResult = form.cardano.sizeResult;
        break;
    case BT_polkadot:
        // The chain's estimate sizes a transfer with nonce, tip and amount
        // of 0 and reads only the result pointer; the record has no place
        // for the compact values or the amount.
        record.sizeResult = form.polkadot.sizeResult;
        break;
    case BT_bnb:
        record.sizeResult = form.bnb.sizeResult;
        break;
    case BT_tron: {
        // The export's form has no contract kind: the program's record is
        // zero there, which is a TRX transfer.
        tronSizeParametersS tron{};
        tron.signedFlag = form.flag.sizeFlag;
        tron.contractKind = kTronKindTrx;
        tron.result = form.flag.sizeResult;
        static_assert(sizeof tron <= sizeof record);
        std::memcpy(&record, &tron, sizeof tron);
        break;
    }
    case BT_solana: {
        // Likewise no account-creation or token flag: a plain transfer.
        solanaSizeParametersS solana{};
        solana.signedFlag = form.flag.sizeFlag;
        solana.sizeResult = form.flag.sizeResult;
        std::memcpy(&record, &solana, sizeof solana);
        break;
    }
    case BT_ripple:
    case BT_eos:
        record.sizeFlag = form.flag.sizeFlag;
        record.sizeResult = form.flag.sizeResult;
        break;
    default:
        // EVM families, Crypto.org, TON: the program fills nothing.
        break;
    }
    return record;
}

} // namespace

TL_EXPORT uint16_t tl_AddressToType(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                    uint8_t newType, char* output, uint16_t* outputLength, const char* extraData)
{
    return RunExport([&](Wallet& wallet) -> uint16_t {
        if (sourcePublicID == nullptr || sourcePublicID[0] == '\0' || outputLength == nullptr || output == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        const Lookup found = Find(wallet, device, walletType);
        if (!found.knownDevice)
            return EC_WRONG_PARAMETER_VALUE;
        if (!found.currency)
            return EC_RECORD_NOT_FOUND;
        const std::string converted =
            found.currency->AddressToType(sourcePublicID, newType, extraData != nullptr ? extraData : "");
        // A text whose length with its NUL does not fit the 16-bit length
        // cannot be handed over at all.
        if (converted.empty() || converted.size() >= std::numeric_limits<uint16_t>::max())
            return EC_RECORD_NOT_FOUND;
        const uint16_t capacity = *outputLength;
        const uint16_t needed = static_cast<uint16_t>(converted.size() + 1);
        *outputLength = needed;
        if (capacity < needed)
            return EC_WRONG_LENGTH;
        std::memcpy(output, converted.c_str(), needed);
        return EC_NO_ERROR;
    });
}

TL_EXPORT uint16_t tl_IsInputValid(uint8_t device, walletTypeE walletType, uint8_t inputType, const char* input)
{
    return RunExport([&](Wallet& wallet) -> uint16_t {
        if (input == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        const Lookup found = Find(wallet, device, walletType);
        if (!found.knownDevice)
            return EC_WRONG_PARAMETER_VALUE;
        const WipedText owned(input);
        const std::string& text = owned.value;
        switch (inputType) {
        case IT_address: {
            if (!found.currency)
                return EC_CONDITIONS_NOT_SATISFIED;
            const uint8_t kind = found.currency->AddressType(text);
            if (kind == AT_errType)
                return EC_WRONG_DATA;
            for (uint8_t accepted : found.currency->DestinationAddressTypes()) {
                if (accepted == kind)
                    return EC_NO_ERROR;
            }
            return EC_WRONG_DATA;
        }
        case IT_privateKey: {
            WipedKey key;
            DecodeKey(found.currency.get(), text, &key);
            return !key.bytes.empty() && key.bytes.size() % kKeyUnit == 0 ? EC_NO_ERROR : EC_WRONG_DATA;
        }
        case IT_contractAddress:
            if (!found.currency)
                return EC_CONDITIONS_NOT_SATISFIED;
            return IsContract(walletType, *found.currency, text) ? EC_NO_ERROR : EC_WRONG_DATA;
        default:
            return EC_WRONG_PARAMETER_VALUE;
        }
    });
}

// Answers an address type, not a status word: 24 for anything that cannot
// be classified, an uninitialised library included.
TL_EXPORT uint16_t tl_AddressType(uint8_t device, walletTypeE walletType, const char* address)
{
    try {
        Wallet* wallet = Wallet::Initialised() ? Wallet::Instance() : nullptr;
        if (wallet == nullptr || address == nullptr)
            return AT_errType;
        const Lookup found = Find(*wallet, device, walletType);
        if (!found.currency)
            return AT_errType;
        return found.currency->AddressType(address);
    } catch (...) {
        return AT_errType;
    }
}

TL_EXPORT uint16_t tl_DecodeTransaction(uint8_t device, walletTypeE walletType, const uint8_t* data,
                                        uint32_t length, bool isSigned, transactionDataS* output)
{
    return RunExport([&](Wallet& wallet) -> uint16_t {
        // Bytes promised by the length must be there to read.
        if (output == nullptr || (data == nullptr && length != 0))
            return EC_WRONG_PARAMETER_VALUE;
        const Lookup found = Find(wallet, device, walletType);
        if (!found.knownDevice)
            return EC_WRONG_PARAMETER_VALUE;
        if (!found.currency)
            return EC_CONDITIONS_NOT_SATISFIED;
        return found.currency->DecodeTransaction(data, length, isSigned, output) ? EC_NO_ERROR : EC_WRONG_DATA;
    });
}

TL_EXPORT uint16_t tl_TransactionSize(uint8_t device, walletTypeE walletType,
                                      const transactionSizeParameters* parameters, uint32_t* size)
{
    return RunExport([&](Wallet& wallet) -> uint16_t {
        // The program always passes its record; without one there is
        // nothing to estimate from.
        if (size == nullptr || parameters == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        const Lookup found = Find(wallet, device, walletType);
        if (!found.knownDevice)
            return EC_WRONG_PARAMETER_VALUE;
        if (!found.currency)
            return EC_RECORD_NOT_FOUND;
        const sizeParametersS record = SlotRecord(walletType, *parameters);
        *size = found.currency->TransactionSize(record);
        return EC_NO_ERROR;
    });
}
