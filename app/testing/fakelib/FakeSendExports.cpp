// The fake's building, signing and broadcast exports. Each notes what it was
// handed (FakeSend.h), answers its scripted status (FakeCore.h: gate, hook,
// status) and, on 0x9000, writes back what the test scripted. Passwords are
// captured with their place, so that a test can read them again after the
// call.

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "app/testing/fakelib/FakeCore.h"
#include "app/testing/fakelib/FakeSend.h"
#include "devicelib/api/tarvolib.h"

namespace fakelib::send {
namespace {

// Holds the record of calls and the scripted answers under one mutex. Exports append to the record
// before they enter the gate and read the answers after it, so a test can change an answer while a
// call is held.
struct State {
    std::mutex mutex;
    std::vector<Seen> seen;
    std::vector<uint8_t> transaction;
    std::function<void(generateTransactionParameters&)> writeBack;
    transactionDataS decoded;
    std::string id;
    std::vector<uint8_t> signature, publicKey;
    std::vector<unspentOutputS> unspent;
    std::string sourceInfo;
    uint32_t feeSize = 0, signedSize = 0;
};

// Reached through a function so that the state exists from its first use, whichever export or
// control comes first.
State& S()
{
    static State state;
    return state;
}

// Takes the finished record by value and moves it in, so the copying of the caller's data is done
// before the lock is taken. Exports call this before Enter: a held or failing call is therefore
// already visible to seen().
void Note(Seen seen)
{
    std::lock_guard<std::mutex> lock(S().mutex);
    S().seen.push_back(std::move(seen));
}

// Fills the fields that the exports share. A null text and an empty one both leave the string
// empty, and textNull tells them apart. Exports without a text argument pass null, so textNull is
// true for them as well.
Seen Begin(const char* name, uint8_t device, walletTypeE walletType, const char* text)
{
    Seen seen;
    seen.name = name;
    seen.device = device;
    seen.walletType = static_cast<uint32_t>(walletType);
    seen.textNull = text == nullptr;
    if (text != nullptr)
        seen.text = text;
    return seen;
}

// Copies the record during the call, so a test can compare it after the caller's own has gone. The
// pointer must lead to a whole exchangeSigInfoS, not to a lone int, because the full record is
// read through it.
void NoteExchange(Seen& seen, const int* exchange)
{
    seen.hasExchange = exchange != nullptr;
    // The library reads the record through its first member.
    if (exchange != nullptr)
        seen.exchange = *reinterpret_cast<const exchangeSigInfoS*>(exchange);
}

void NoteRequest(Seen& seen, walletTypeE walletType, const generateTransactionParameters* request)
{
    if (request == nullptr)
        return;
    // This copies the record's members, pointers included. What those point to still belongs to
    // the caller, which is why the first output is copied separately below.
    seen.request = *request;
    // Only the coin-spending forms point to their outputs: the Bitcoin
    // family (family 0 but XRP and Stellar) and Cardano.
    const uint32_t family = static_cast<uint32_t>(walletType) & 0x1FE0000;
    // The family is bits 17 to 24 of the wallet type and the coin its low 12 bits. A type of 7
    // gives family 0 and coin 7, so no outputs are looked for; a type of 2 gives family 0 and coin
    // 2, so the bitcoin form is read.
    const uint32_t coin = static_cast<uint32_t>(walletType) & 0xFFF;
    const transactionOutputS* outputs = family == 0 && coin != 6 && coin != 7 ? request->bitcoin.outputs
                                        : family == BT_cardano                ? request->cardano.outputs
                                                                              : nullptr;
    if (outputs != nullptr) {
        // Only the first output is kept, so a non-null pointer must lead to at least one.
        seen.output = outputs[0];
        seen.hasOutput = true;
    }
}

// A successful build: the scripted bytes and the library's values.
void Built(std::vector<uint8_t>* transaction, generateTransactionParameters* request)
{
    // The callback is copied under the lock and run after it is released. It is the test's code
    // and may call this namespace's controls, which take the same mutex.
    std::function<void(generateTransactionParameters&)> change;
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        if (transaction != nullptr)
            *transaction = S().transaction;
        change = S().writeBack;
    }
    // An empty function means that no write-back was scripted. Signing passes a null request,
    // which skips this step too.
    if (change && request != nullptr)
        change(*request);
}

}  // namespace

// Clears the records and answers of this namespace only; what was scripted by export name is
// separate state. A build that succeeds after this writes an empty transaction and leaves its
// request alone.
void reset()
{
    std::lock_guard<std::mutex> lock(S().mutex);
    S().seen.clear();
    S().transaction.clear();
    S().writeBack = {};
    S().decoded = transactionDataS{};
    S().id.clear();
    S().signature.clear();
    S().publicKey.clear();
    S().unspent.clear();
    S().sourceInfo.clear();
    S().feeSize = S().signedSize = 0;
}

std::vector<Seen> seen()
{
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().seen;
}

std::vector<Seen> seen(const std::string& name)
{
    std::vector<Seen> found;
    // The inner seen() takes the lock and returns a copy, so this function must not lock as well.
    // The loop keeps that copy alive and may move entries out of it without changing the stored
    // record.
    for (Seen& one : seen())
        if (one.name == name)
            found.push_back(std::move(one));
    return found;
}

void setTransaction(std::vector<uint8_t> bytes)
{
    std::lock_guard<std::mutex> lock(S().mutex);
    S().transaction = std::move(bytes);
}

void setWriteBack(std::function<void(generateTransactionParameters&)> change)
{
    std::lock_guard<std::mutex> lock(S().mutex);
    S().writeBack = std::move(change);
}

void setDecoded(transactionDataS decoded)
{
    std::lock_guard<std::mutex> lock(S().mutex);
    S().decoded = std::move(decoded);
}

void setTransactionId(std::string id)
{
    std::lock_guard<std::mutex> lock(S().mutex);
    S().id = std::move(id);
}

// Both values change under one lock, and tl_SignData reads both under one lock, so a call cannot
// pair a new signature with an old key.
void setSignature(std::vector<uint8_t> signature, std::vector<uint8_t> publicKey)
{
    std::lock_guard<std::mutex> lock(S().mutex);
    S().signature = std::move(signature);
    S().publicKey = std::move(publicKey);
}

void setUnspent(std::vector<unspentOutputS> outputs, std::string sourceInfo)
{
    std::lock_guard<std::mutex> lock(S().mutex);
    S().unspent = std::move(outputs);
    S().sourceInfo = std::move(sourceInfo);
}

void setSizes(uint32_t feeSize, uint32_t signedSize)
{
    std::lock_guard<std::mutex> lock(S().mutex);
    S().feeSize = feeSize;
    S().signedSize = signedSize;
}

}  // namespace fakelib::send

using fakelib::send::Seen;

TL_EXPORT uint16_t tl_GenerateTransaction(uint8_t device, walletTypeE walletType, std::vector<uint8_t>* transaction,
                                          const char* sourcePublicID, const uint8_t* password,
                                          uint16_t passwordLength, generateTransactionParameters* parameters,
                                          int* exchangeSignatureType)
{
    Seen seen = fakelib::send::Begin("tl_GenerateTransaction", device, walletType, sourcePublicID);
    seen.passwordLength = passwordLength;
    // The vector's state is noted on entry, before Built assigns to it; later, the capacity and
    // emptiness would be those of the answer.
    seen.capacity = transaction != nullptr ? transaction->capacity() : 0;
    seen.outputWasEmpty = transaction == nullptr || transaction->empty();
    fakelib::send::NoteExchange(seen, exchangeSignatureType);
    fakelib::send::NoteRequest(seen, walletType, parameters);
    fakelib::send::Note(std::move(seen));
    // The record holds only the password's length. Its bytes and place go to CaptureSecret, before
    // Enter, so they are captured even when the scripted status is a failure.
    fakelib::CaptureSecret("tl_GenerateTransaction", password, passwordLength);
    const uint16_t status = fakelib::Enter("tl_GenerateTransaction", device);
    // On any other status the output vector and the request stay as the caller passed them.
    if (status == EC_NO_ERROR)
        fakelib::send::Built(transaction, parameters);
    return status;
}

TL_EXPORT uint16_t tl_GenerateUnsignedTransaction(uint8_t device, walletTypeE walletType,
                                                  std::vector<uint8_t>* transaction, const char* sourcePublicID,
                                                  generateTransactionParameters* parameters)
{
    Seen seen = fakelib::send::Begin("tl_GenerateUnsignedTransaction", device, walletType, sourcePublicID);
    seen.capacity = transaction != nullptr ? transaction->capacity() : 0;
    seen.outputWasEmpty = transaction == nullptr || transaction->empty();
    fakelib::send::NoteRequest(seen, walletType, parameters);
    fakelib::send::Note(std::move(seen));
    // No password is passed to this export, so nothing is captured before the gate.
    const uint16_t status = fakelib::Enter("tl_GenerateUnsignedTransaction", device);
    if (status == EC_NO_ERROR)
        fakelib::send::Built(transaction, parameters);
    return status;
}

TL_EXPORT uint16_t tl_SignTransactionData(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                          const uint8_t* password, uint16_t passwordLength,
                                          const std::vector<uint8_t>* data, std::vector<uint8_t>* signedData,
                                          const uint64_t multiplier[4], const char* ticker,
                                          int* exchangeSignatureType)
{
    Seen seen = fakelib::send::Begin("tl_SignTransactionData", device, walletType, sourcePublicID);
    seen.passwordLength = passwordLength;
    if (data != nullptr)
        seen.data = *data;
    // An array parameter is really a pointer, so it can be null; the noted words then stay 0.
    // Otherwise four words are read.
    if (multiplier != nullptr)
        std::copy(multiplier, multiplier + 4, seen.multiplier.begin());
    // Keeps a null ticker distinct from an empty one, as textNull does for the source text.
    seen.tickerNull = ticker == nullptr;
    if (ticker != nullptr)
        seen.ticker = ticker;
    fakelib::send::NoteExchange(seen, exchangeSignatureType);
    fakelib::send::Note(std::move(seen));
    fakelib::CaptureSecret("tl_SignTransactionData", password, passwordLength);
    const uint16_t status = fakelib::Enter("tl_SignTransactionData", device);
    // Signing shares the scripted bytes of the builds: setTransaction decides what lands in
    // signedData. There is no request here, so the write-back is not run.
    if (status == EC_NO_ERROR)
        fakelib::send::Built(signedData, nullptr);
    return status;
}

TL_EXPORT uint16_t tl_SignData(uint8_t device, walletTypeE walletType, uint8_t dataType, const char* sourcePublicID,
                               const uint8_t* password, uint16_t passwordLength, const std::vector<uint8_t>* source,
                               std::vector<uint8_t>* signature, std::vector<uint8_t>* publicKey)
{
    Seen seen = fakelib::send::Begin("tl_SignData", device, walletType, sourcePublicID);
    seen.number = dataType;
    seen.passwordLength = passwordLength;
    if (source != nullptr)
        seen.data = *source;
    fakelib::send::Note(std::move(seen));
    fakelib::CaptureSecret("tl_SignData", password, passwordLength);
    const uint16_t status = fakelib::Enter("tl_SignData", device);
    if (status == EC_NO_ERROR) {
        auto& s = fakelib::send::S();
        // The lock is taken only now, after Enter, so a hook could use the controls. Each output
        // is optional and is written on its own.
        std::lock_guard<std::mutex> lock(s.mutex);
        if (signature != nullptr)
            *signature = s.signature;
        if (publicKey != nullptr)
            *publicKey = s.publicKey;
    }
    return status;
}

TL_EXPORT uint16_t tl_DecodeTransaction(uint8_t device, walletTypeE walletType, const uint8_t* data,
                                        uint32_t length, bool isSigned, transactionDataS* output)
{
    Seen seen = fakelib::send::Begin("tl_DecodeTransaction", device, walletType, nullptr);
    // The bytes are copied because the caller's buffer need not outlive the call. With null data
    // the length is not used for reading, though it is still passed to Enter.
    if (data != nullptr)
        seen.data.assign(data, data + length);
    seen.flag = isSigned;
    fakelib::send::Note(std::move(seen));
    const uint16_t status = fakelib::Enter("tl_DecodeTransaction", device, length);
    if (status == EC_NO_ERROR && output != nullptr) {
        auto& s = fakelib::send::S();
        std::lock_guard<std::mutex> lock(s.mutex);
        *output = s.decoded;
    }
    return status;
}

// The size record's form by the chain family; its arrays are read with the
// counts it gives.
TL_EXPORT uint16_t tl_TransactionSize(uint8_t device, walletTypeE walletType,
                                      const transactionSizeParameters* parameters, uint32_t* size)
{
    Seen seen = fakelib::send::Begin("tl_TransactionSize", device, walletType, nullptr);
    // The fee size goes back through a pointer inside the parameter record, the signed size
    // through the size argument. This one stays null when there is no record or the family has no
    // branch below, and then only the signed size can be written.
    uint32_t* feeSize = nullptr;
    if (parameters != nullptr) {
        const transactionSizeParameters& p = *parameters;
        seen.size = p;
        const uint32_t type = static_cast<uint32_t>(walletType);
        const uint32_t family = type & 0x1FE0000;
        const uint32_t coin = type & 0xFFF;
        // Copies the kind arrays while the caller still holds them, since the copied record keeps
        // only their addresses. A null array leaves its list empty whatever its count says.
        const auto kinds = [&seen](const uint8_t* in, uint32_t inCount, const uint8_t* out, uint32_t outCount) {
            if (in != nullptr)
                seen.inputTypes.assign(in, in + inCount);
            if (out != nullptr)
                seen.outputTypes.assign(out, out + outCount);
        };
        // The order of the tests matters within family 0: coin 7 must be taken out here and coin 6
        // passed over by the next test, because neither uses the bitcoin form.
        if (family == 0 && coin == 7) {
            feeSize = p.stellar.sizeResult;
        } else if (family == 0 && coin != 6) {
            kinds(p.bitcoin.inputTypes, p.bitcoin.inputCount, p.bitcoin.outputTypes, p.bitcoin.outputCount);
            feeSize = p.bitcoin.sizeResult;
        } else if (family == BT_cardano) {
            kinds(p.cardano.inputTypes, p.cardano.inputCount, p.cardano.outputTypes, p.cardano.outputCount);
            feeSize = p.cardano.sizeResult;
        } else if (family == 0 || family == BT_eos || family == BT_tron || family == BT_solana) {
            // Family 0 gets this far only with coin 6, as the first two branches took the others.
            // It shares the flag form with the three families named beside it.
            feeSize = p.flag.sizeResult;
        } else if (family == BT_bnb) {
            feeSize = p.bnb.sizeResult;
        } else if (family == BT_polkadot) {
            feeSize = p.polkadot.sizeResult;
        }
    }
    // Addresses are noted, not values, so that a test can compare them with the pointers it
    // expects the caller to have passed.
    seen.sizeResult = feeSize;
    seen.signedSize = size;
    fakelib::send::Note(std::move(seen));
    const uint16_t status = fakelib::Enter("tl_TransactionSize", device);
    if (status == EC_NO_ERROR) {
        auto& s = fakelib::send::S();
        std::lock_guard<std::mutex> lock(s.mutex);
        // The pointer was taken from the caller's record before the gate, so its target must stay
        // alive until the call returns, however long it is held.
        if (feeSize != nullptr)
            *feeSize = s.feeSize;
        if (size != nullptr)
            *size = s.signedSize;
    }
    return status;
}

TL_EXPORT uint16_t tl_TransactionIdFromData(walletTypeE walletType, const uint8_t* data, uint32_t length,
                                            char* transactionId, uint16_t* transactionIdLength)
{
    Seen seen = fakelib::send::Begin("tl_TransactionIdFromData", 0, walletType, nullptr);
    if (data != nullptr)
        seen.data.assign(data, data + length);
    // The length argument serves both ways: the buffer's size on entry, the number of characters
    // on return. It is read before Enter and that value limits the copy below, even if the
    // caller's variable changes meanwhile.
    const uint16_t capacity = transactionIdLength != nullptr ? *transactionIdLength : 0;
    seen.lengthIn = capacity;
    fakelib::send::Note(std::move(seen));
    const uint16_t status = fakelib::Enter("tl_TransactionIdFromData", 0, capacity);
    if (transactionIdLength == nullptr)
        return status;
    // The size query: only the length is written back, from the scripted size and not from the
    // id's own length.
    if (status == EC_WRONG_LENGTH) {
        *transactionIdLength = static_cast<uint16_t>(fakelib::NeededSize("tl_TransactionIdFromData"));
        return status;
    }
    if (status != EC_NO_ERROR)
        return status;
    auto& s = fakelib::send::S();
    std::lock_guard<std::mutex> lock(s.mutex);
    // An id of 64 characters with a capacity of 40 is cut to 40, and 40 is written back. No NUL is
    // added, so the caller must go by the length. An empty id or a zero capacity copies nothing
    // and writes back 0.
    const size_t written = std::min<size_t>(s.id.size(), capacity);
    if (written > 0)
        std::memcpy(transactionId, s.id.data(), written);
    *transactionIdLength = static_cast<uint16_t>(written);
    return status;
}

TL_EXPORT uint16_t tl_SendTransaction(walletTypeE walletType, const uint8_t* data, size_t length, bool testOnly)
{
    Seen seen = fakelib::send::Begin("tl_SendTransaction", 0, walletType, nullptr);
    if (data != nullptr)
        seen.data.assign(data, data + length);
    seen.flag = testOnly;
    fakelib::send::Note(std::move(seen));
    // The length goes to Enter as 32 bits, while the record above holds the data itself.
    return fakelib::Enter("tl_SendTransaction", 0, static_cast<uint32_t>(length));
}

TL_EXPORT uint16_t tl_ExchangeTransactionSent(uint64_t id)
{
    // This export has no wallet type; the one given here only fills the parameter, and exchangeId
    // is the field to check.
    Seen seen = fakelib::send::Begin("tl_ExchangeTransactionSent", 0, WT_bitCoin, nullptr);
    seen.exchangeId = id;
    fakelib::send::Note(std::move(seen));
    return fakelib::Enter("tl_ExchangeTransactionSent", 0);
}

TL_EXPORT uint16_t tl_UnspentTransactions(walletTypeE walletType, const char* addresses,
                                          std::vector<unspentOutputS>* outputs, bool includeUnconfirmed,
                                          char* sourceInfo)
{
    Seen seen = fakelib::send::Begin("tl_UnspentTransactions", 0, walletType, addresses);
    seen.flag = includeUnconfirmed;
    fakelib::send::Note(std::move(seen));
    const uint16_t status = fakelib::Enter("tl_UnspentTransactions", 0);
    // A failure leaves both outputs untouched, so a test can check that the caller does not take
    // old contents for an answer.
    if (status != EC_NO_ERROR)
        return status;
    auto& s = fakelib::send::S();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (outputs != nullptr)
        *outputs = s.unspent;
    // The buffer holds 128 bytes, its text ended by a NUL.
    if (sourceInfo != nullptr) {
        // Leaves room for the NUL: a text of 200 characters is cut to 127 and the NUL goes to
        // index 127, the last byte. An empty text writes just the NUL at index 0.
        const size_t n = std::min<size_t>(s.sourceInfo.size(), 127);
        std::memcpy(sourceInfo, s.sourceInfo.data(), n);
        sourceInfo[n] = '\0';
    }
    return status;
}
