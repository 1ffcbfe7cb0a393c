// Signing on the device with the read-back comparison, message signing,
// transaction ids and broadcast.
//
// A transaction leaves the library signed only when the device's result
// reads back as the same transfers as the bytes that went to the device: the
// same outputs (address, amount, token or operation, memo), the same
// information and warning lines and the same fees wherever both readings
// know them. Until then the caller's output is not written, so bytes the
// comparison refused, or a half-finished signing, never reach the caller.
//
// Replies that come back as a device attachment of "all the rest" carry the
// session cipher's space padding behind the result: a transaction is cut to
// the length its own reading reports, a message signature to the size its
// scheme fixes (see TrimCipherPadding).
//
// Passwords pass straight through to the device module, which wipes its
// request; nothing here copies or logs them.

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "devicelib/api/Wallet.h"
#include "devicelib/api/tarvolib.h"
#include "devicelib/currency/Currency.h"
#include "devicelib/webservice/WebService.h"
#include "shared/tools/TSTools.h"

namespace {

constexpr uint32_t kLogWarning = 2;
constexpr uint32_t kNoExchange = EST_unknown;
// The session cipher pads each message to its 16-byte block with spaces.
constexpr size_t kCipherBlock = 16;
constexpr uint8_t kCipherPad = 0x20;
// Signature sizes fixed by their schemes: a recoverable secp256k1 signature
// r || s || v (Ethereum's signed messages and typed data, EIP-191 and
// EIP-712; Tron's TIP-191; Bitcoin's signed messages, BIP 137, header byte
// first) and an Ed25519 signature (RFC 8032, section 5.1.6).
constexpr size_t kRecoverableSignature = 65;
constexpr size_t kEd25519Signature = 64;

// Both readings of one value, where all ones means that the reading does not
// know it (a Bitcoin-family transaction without its previous transactions
// has no fee): compared only when both know it.
bool SameWhereKnown(uint64_t a, uint64_t b)
{
    constexpr uint64_t kUnknown = std::numeric_limits<uint64_t>::max();
    return a == kUnknown || b == kUnknown || a == b;
}

// The recipient of one output, unsigned against signed. Identical texts
// match; two empty ones only where something else names the recipient on
// both sides (a Bitcoin-family output the coin has no address for carries
// its script in the memo, which is compared as well): an empty reading says
// nothing about where the amount goes. Otherwise both addresses must be there
// and one conversion must bring them together; a conversion that yields
// nothing matches nothing.
bool SameRecipient(Currency& currency, walletTypeE walletType, const transactionEntryS& u,
                   const transactionEntryS& s)
{
    const std::string& unsignedAddress = u.address;
    const std::string& signedAddress = s.address;
    if (unsignedAddress.empty() && signedAddress.empty())
        return !u.memo.empty() && !s.memo.empty();
    if (unsignedAddress == signedAddress)
        return true;
    if (unsignedAddress.empty() || signedAddress.empty())
        return false;
    const uint32_t family = static_cast<uint32_t>(TSTools::BaseType(walletType));
    switch (family) {
    case BT_ripple: {
        // The signed Payment may read back as the classic account or as the
        // X-address of the request; both come to the classic form.
        const std::string classic = currency.AddressToType(unsignedAddress, AT_PKH, "");
        if (classic.empty())
            return false;
        return classic == signedAddress || classic == currency.AddressToType(signedAddress, AT_PKH, "");
    }
    case BT_eos:
    case BT_ethereum:
    case BT_ethereumCustom:
        return false;
    default: {
        const uint8_t kind = currency.AddressType(unsignedAddress);
        if (kind == AT_errType)
            return false;
        const std::string converted = currency.AddressToType(signedAddress, kind, "");
        return !converted.empty() && converted == unsignedAddress;
    }
    }
}

// The read-back comparison: true when the signed transaction describes the
// same transfers as the unsigned one.
bool SameTransfers(Currency& currency, walletTypeE walletType, const parsedTransactionS& before,
                   const parsedTransactionS& after)
{
    if (before.entries.size() != after.entries.size())
        return false;
    if (before.infoLines != after.infoLines || before.detailLines != after.detailLines
        || before.unknownDataWarnings != after.unknownDataWarnings || before.decimalsWarnings != after.decimalsWarnings)
        return false;
    if (!SameWhereKnown(before.fee, after.fee) || !SameWhereKnown(before.feePrice, after.feePrice)
        || before.maxPriorityFee != after.maxPriorityFee)
        return false;
    for (size_t i = 0; i < before.entries.size(); ++i) {
        const transactionEntryS& u = before.entries[i];
        const transactionEntryS& s = after.entries[i];
        if (u.amount != s.amount || u.operation != s.operation || u.memo != s.memo)
            return false;
        if (!SameRecipient(currency, walletType, u, s))
            return false;
    }
    return true;
}

// The size the signature scheme of a message signature fixes, 0 where the
// device's form is not fixed by a public scheme (the result is then kept
// whole).
size_t SignatureSize(const Currency& currency, walletTypeE walletType)
{
    const uint32_t family = static_cast<uint32_t>(TSTools::BaseType(walletType));
    switch (family) {
    case BT_bitcoin:
    case BT_tron:
    case BT_ethereum:
    case BT_ethereumCustom:
        return kRecoverableSignature;
    default:
        return currency.UsesEd25519() ? kEd25519Signature : 0;
    }
}

// Cuts the cipher's padding behind a signature of a known size: only when
// fewer than a block of bytes follow it and all of them are spaces, so that
// a result of any other form is left as the device sent it.
void TrimCipherPadding(std::vector<uint8_t>* reply, size_t size)
{
    if (size == 0 || reply->size() <= size || reply->size() - size >= kCipherBlock)
        return;
    if (std::all_of(reply->begin() + static_cast<std::ptrdiff_t>(size), reply->end(),
                    [](uint8_t b) { return b == kCipherPad; }))
        reply->resize(size);
}

// Whether the device offers the exchange signature type.
bool DeviceOffers(DeviceModule& device, uint32_t sigType)
{
    const std::vector<uint32_t> offered = device.ExchangeSignatureTypes();
    return std::find(offered.begin(), offered.end(), sigType) != offered.end();
}

uint16_t SignData(Wallet& wallet, uint8_t deviceId, walletTypeE walletType, uint8_t dataType,
                  const char* sourcePublicID, const uint8_t* password, uint16_t passwordLength,
                  const std::vector<uint8_t>* source, std::vector<uint8_t>* signature, std::vector<uint8_t>* publicKey)
{
    const std::shared_ptr<DeviceModule> device = wallet.Device(deviceId);
    if (!device || signature == nullptr)
        return EC_WRONG_PARAMETER_VALUE;

    std::vector<uint8_t> reply;
    {
        auto serial = wallet.SerialiseViewOnly(*device);
        const uint16_t status =
            device->SignData(walletType, dataType, sourcePublicID, password, passwordLength, source, &reply);
        if (status != EC_NO_ERROR)
            return status;
    }

    if (TSTools::BaseType(walletType) == static_cast<walletTypeE>(BT_cardano)) {
        // [signature, public key]; the list's own lengths leave any padding
        // behind it out.
        std::vector<std::vector<uint8_t>> items = TSTools::RLPDecode(reply);
        if (items.size() != 2)
            return EC_WRONG_CHECKSUM;
        *signature = std::move(items[0]);
        if (publicKey != nullptr)
            *publicKey = std::move(items[1]);
        return EC_NO_ERROR;
    }

    if (const std::shared_ptr<Currency> currency = wallet.CurrencyFor(walletType))
        TrimCipherPadding(&reply, SignatureSize(*currency, walletType));
    *signature = std::move(reply);
    return EC_NO_ERROR;
}

uint16_t TransactionIdFromData(Wallet& wallet, walletTypeE walletType, const uint8_t* data, uint32_t length,
                               char* transactionId, uint16_t* transactionIdLength)
{
    if (data == nullptr || transactionIdLength == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const std::shared_ptr<Currency> currency = wallet.CurrencyFor(walletType);
    if (!currency)
        return EC_CONDITIONS_NOT_SATISFIED;
    uint32_t idLength = *transactionIdLength;
    const uint16_t status = currency->TransactionIdFromData(data, length, transactionId, &idLength);
    // An id text never comes near 64 KiB; a length the field cannot carry
    // still tells the caller that no buffer of its kind is large enough.
    *transactionIdLength = static_cast<uint16_t>(std::min<uint32_t>(idLength, std::numeric_limits<uint16_t>::max()));
    return status;
}

uint16_t SendTransaction(Wallet& wallet, walletTypeE walletType, const uint8_t* data, size_t length, bool testOnly)
{
    WebService* service = wallet.SelectedWebService(walletType);
    if (service == nullptr)
        return EC_REFERENCED_DATA_NOT_FOUND;
    if (data == nullptr && length != 0)
        return EC_WRONG_PARAMETER_VALUE;
    // The clients write their reply text back into the buffer they are
    // given: they get a copy, and the caller's signed bytes stay as they are.
    std::vector<uint8_t> scratch(data, data + length);
    return service->SendTransaction(walletType, scratch.empty() ? nullptr : scratch.data(), scratch.size(),
                                    testOnly);
}

}  // namespace

// ---------------------------------------------------------------------------
// Wallet
// ---------------------------------------------------------------------------

uint16_t Wallet::SignTransactionData(uint8_t deviceId, walletTypeE walletType, const char* sourcePublicID,
                                     const uint8_t* password, uint16_t passwordLength,
                                     const std::vector<uint8_t>* data, std::vector<uint8_t>* signedData,
                                     const uint64_t* multiplier, const char* ticker, int* exchangeSignatureType)
{
    const std::shared_ptr<DeviceModule> device = Device(deviceId);
    if (!device)
        return EC_WRONG_PARAMETER_VALUE;
    const std::shared_ptr<Currency> currency = CurrencyFor(walletType);
    if (!currency || data == nullptr || multiplier == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    auto serial = SerialiseViewOnly(*device);

    // The exchange argument is the caller's exchange record, whose first
    // member is the signature type; without a partner (type 4) only that
    // member is read, and neither the reader nor the device sees a record.
    const exchangeSigInfoS* exchange = nullptr;
    if (exchangeSignatureType != nullptr && static_cast<uint32_t>(*exchangeSignatureType) != kNoExchange) {
        if (!DeviceOffers(*device, static_cast<uint32_t>(*exchangeSignatureType)))
            return EC_WRONG_PARAMETER_VALUE;
        exchange = reinterpret_cast<const exchangeSigInfoS*>(exchangeSignatureType);
    }

    const uint256_t units = AmountFromWords(multiplier);
    if (data->size() > std::numeric_limits<uint32_t>::max())
        return EC_WRONG_DATA;
    parsedTransactionS before;
    if (currency->ParseTransaction(data->data(), static_cast<uint32_t>(data->size()), &before, false, exchange, units,
                                   ticker)
        == 0)
        return EC_WRONG_DATA;
    if (signedData == nullptr)
        return EC_WRONG_PARAMETER_VALUE;

    // The device signs a copy; signedData is written only once the result
    // has passed the comparison (it may be the very vector that holds data).
    std::vector<uint8_t> work = *data;
    const uint16_t status =
        device->SignTransactionData(walletType, sourcePublicID, password, passwordLength, &work, &units, ticker,
                                    exchange);
    if (status != EC_NO_ERROR)
        return status;

    parsedTransactionS after;
    const uint32_t signedLength =
        work.size() > std::numeric_limits<uint32_t>::max()
            ? 0
            : currency->ParseTransaction(work.data(), static_cast<uint32_t>(work.size()), &after, true, nullptr,
                                         units, ticker);
    if (signedLength == 0) {
        LibraryLog(kLogWarning, "SignTransactionData: the device's result does not read as a transaction");
        return EC_WRONG_DATA;
    }
    if (signedLength < work.size())
        work.resize(signedLength);

    if (!SameTransfers(*currency, walletType, before, after)) {
        LibraryLog(kLogWarning, "SignTransactionData: the signed transaction differs from the one sent to sign");
        return EC_INVALID_SIGNATURE;
    }
    *signedData = std::move(work);
    return EC_NO_ERROR;
}

// ---------------------------------------------------------------------------
// Exports
// ---------------------------------------------------------------------------

TL_EXPORT uint16_t tl_SignTransactionData(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                          const uint8_t* password, uint16_t passwordLength,
                                          const std::vector<uint8_t>* data, std::vector<uint8_t>* signedData,
                                          const uint64_t multiplier[4], const char* ticker,
                                          int* exchangeSignatureType)
{
    return RunExport([&](Wallet& wallet) {
        return wallet.SignTransactionData(device, walletType, sourcePublicID, password, passwordLength, data,
                                          signedData, multiplier, ticker, exchangeSignatureType);
    });
}

TL_EXPORT uint16_t tl_SignData(uint8_t device, walletTypeE walletType, uint8_t dataType, const char* sourcePublicID,
                               const uint8_t* password, uint16_t passwordLength, const std::vector<uint8_t>* source,
                               std::vector<uint8_t>* signature, std::vector<uint8_t>* publicKey)
{
    return RunExport([&](Wallet& wallet) {
        return SignData(wallet, device, walletType, dataType, sourcePublicID, password, passwordLength, source,
                        signature, publicKey);
    });
}

TL_EXPORT uint16_t tl_SendTransaction(walletTypeE walletType, const uint8_t* data, size_t length, bool testOnly)
{
    return RunExport([&](Wallet& wallet) { return SendTransaction(wallet, walletType, data, length, testOnly); });
}

TL_EXPORT uint16_t tl_TransactionIdFromData(walletTypeE walletType, const uint8_t* data, uint32_t length,
                                            char* transactionId, uint16_t* transactionIdLength)
{
    return RunExport([&](Wallet& wallet) {
        return TransactionIdFromData(wallet, walletType, data, length, transactionId, transactionIdLength);
    });
}
