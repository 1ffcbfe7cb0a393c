// Transaction assembly: building unsigned transactions for every chain family,
// the fee of a built transaction, spender balances and unspent outputs.
//
// GenerateUnsignedTransaction completes what the program left open in the
// request (all bits set), writes the completed values back into the record
// and hands the record to the wallet type's builder. The coin-spending
// families (Bitcoin, Cardano) continue in WalletCoinSelection.cpp.
//
// Waits for completions of asynchronous service calls are bounded: a service
// that never answers makes the build fail with EC_COMMAND_TIMEOUT instead of
// holding the caller's thread for ever. What such a late completion writes
// lives in shared state that outlives the wait.
//
// Pointers the library writes into the caller's record (the EVM and Tron call
// data, the BNB Beacon network id, the Crypto.org chain id) point into
// per-thread storage of this file. It stays valid after the call returns,
// until the next build on the same thread writes the same field, and is
// released when the thread ends. Storage of the call itself would be gone by
// the time the caller reads the record.
//
// No lock is held while a device, a service or a builder runs.

#include "devicelib/api/Wallet.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "devicelib/api/tarvolib.h"
#include "devicelib/currency/Currency.h"
#include "devicelib/currency/CurrencyEthereum.h"
#include "devicelib/currency/CurrencyPolkadot.h"
#include "devicelib/currency/CurrencySolana.h"
#include "devicelib/currency/CurrencyTron.h"
#include "devicelib/webservice/HttpAsioClientBase.h"
#include "devicelib/webservice/WebServiceQuennic.h"
#include "shared/tools/TSTools.h"

// The last unspent-output request and its answer (tl_UnspentTransactions).
struct Wallet::AssemblyState {
    // Guards the fields below. tl_UnspentTransactions takes it only to compare and copy, and
    // releases it before asking the service, so a slow service does not block other callers at
    // this lock.
    std::mutex mutex;
    // False until a first answer has been stored, so the default values of the other fields are
    // not taken for a remembered request.
    bool held = false;
    walletTypeE walletType{};
    // The address list exactly as the caller wrote it. The comparison is on the text, so the same
    // addresses in another order count as a different request.
    std::string addresses;
    bool includeUnconfirmed = false;
    int32_t serviceId = 0;
    // Wallet clock second in which the answer was stored. The entry serves only while the clock
    // still shows that second, so it joins bursts of equal calls without hiding later changes on
    // the chain.
    int64_t second = 0;
    std::vector<unspentOutputS> outputs;
};

// Creates the state on first use. The once flag makes concurrent first callers agree on one
// object, and the returned reference is good for as long as the wallet's shared pointer holds it.
Wallet::AssemblyState& Wallet::Assembly()
{
    std::call_once(assemblyOnce_, [this] { assemblyState_ = std::make_shared<AssemblyState>(); });
    return *assemblyState_;
}

namespace {

// Marks a 64-bit request field as left open. Zero could not serve, because 0 is a real nonce; in
// return a caller cannot pass this value itself as data.
constexpr uint64_t kOpen64 = UINT64_MAX;
constexpr uint32_t kOpen32 = UINT32_MAX;
// Counted in bytes before the NUL: a memo of 128 bytes passes and one of 129 is refused.
constexpr size_t kMaxMemo = 128;
// Combined by OR with a parent type in TokenDescriptor, to name the token group in which the
// search runs.
constexpr uint32_t kAnyTokenBits = 0x1E000000;
// Tested in SigningUnit for types without a row in the currency table: for Tron, Solana and
// Cardano it decides whether the record's own multiplier and ticker are used.
constexpr uint32_t kCustomTokenBit = 0x20000000;
constexpr uint32_t kBnbTransferOut = 0x800819C0;
constexpr size_t kBnbSymbolLength = 15;
constexpr uint16_t kUserDataBuffer = 2048;
constexpr int64_t kEosExpirySeconds = 600;
constexpr int64_t kBnbTransferOutExpirySeconds = 3600;
// In milliseconds, like the Tron time stamp it is added to; the EOS and BNB spans above are in
// seconds, as is the head block time.
constexpr uint64_t kTronExpiryMs = 600000;
// A number of blocks, not a time: it is added to the head block number.
constexpr uint64_t kCryptoOrgTimeOutBlocks = 360;
constexpr auto kPollStep = std::chrono::milliseconds(10);

// How long a completion of the library's own requests is waited for: every
// attempt of a node-service request at its idle time-out, the longest delay
// between attempts that a waiting caller sits out, and a margin for the
// completion queue.
constexpr int64_t kCompletionWaitSeconds =
    (WebServiceQuennic::kRetryCount + 1) * WebServiceQuennic::kTimeoutSeconds
    + WebServiceQuennic::kRetryCount * (HttpAsioClientBase::kWaitedRetryLimitMs / 1000) + 15;

walletTypeE WT(uint32_t value)
{
    return static_cast<walletTypeE>(value);
}

uint32_t BaseOf(walletTypeE walletType)
{
    return static_cast<uint32_t>(TSTools::BaseType(walletType));
}

bool IsEmpty(const char* text)
{
    return text == nullptr || text[0] == '\0';
}

// The text of a fixed field that need not end in a NUL.
template <size_t N>
std::string FieldText(const char (&field)[N])
{
    // The search for the NUL stops at N, so a field filled to its last byte gives N characters
    // instead of reading on into the next member.
    return std::string(field, strnlen(field, N));
}

// Writes a text into a fixed field and ends it with a NUL in all cases. A longer text is cut: with
// N = 4, "abcdef" is stored as "abc" and the NUL. Bytes behind the NUL keep their old content, so
// readers have to stop at it, as FieldText does.
template <size_t N>
void PutField(char (&field)[N], const std::string& text)
{
    const size_t n = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

// A null memo counts as fitting. The scan ends after 129 bytes, one more than allowed, which is
// enough to tell "too long" without walking through the rest of the text.
bool MemoTooLong(const char* memo)
{
    return memo != nullptr && strnlen(memo, kMaxMemo + 1) > kMaxMemo;
}

// Reads up to eight bytes with the least significant first. The loop runs from the last byte down:
// for 01 02 it takes 02 first, then shifts it and adds 01, giving 0x0201. With more than eight
// bytes the highest ones would be shifted out.
uint64_t LittleEndian(const uint8_t* bytes, size_t count)
{
    uint64_t value = 0;
    for (size_t i = count; i-- > 0;)
        value = (value << 8) | bytes[i];
    return value;
}

// The storage behind the pointers written into callers' records (see the
// top of the file).
struct RecordStorage {
    std::vector<uint8_t> callData;
    std::string networkId;
    std::string chainId;
};

// Gives each thread its own storage, so builds on different threads do not overwrite each other's
// pointers. The fields are independent: a BNB Beacon build replaces the network id and leaves the
// call data of an earlier EVM build alone.
RecordStorage& ThreadStorage()
{
    thread_local RecordStorage storage;
    return storage;
}

// The end of one bounded wait, taken before its request starts: by the
// steady clock and by the wall clock of the caches (which tests move).
struct WaitBound {
    std::chrono::steady_clock::time_point steadyEnd;
    int64_t wallEnd;
};

// Both ends lie the same span ahead, and whichever clock reaches its end first stops the wait. A
// wall clock that is set back therefore cannot prolong it beyond the steady end.
WaitBound BoundFromNow(const Wallet& wallet)
{
    return {std::chrono::steady_clock::now() + std::chrono::seconds(kCompletionWaitSeconds),
            wallet.Now() + kCompletionWaitSeconds};
}

// Waits until `done` is set by a completion, in steps of 10 ms; false when
// the bound ran out first.
bool WaitForCompletion(const Wallet& wallet, const std::atomic<bool>& done, const WaitBound& bound)
{
    while (!done.load(std::memory_order_acquire)) {
        // The flag is read once more after the bound has passed, because a completion may have
        // landed between the loop's test and the clock check; such an answer still counts.
        if (std::chrono::steady_clock::now() >= bound.steadyEnd || wallet.Now() >= bound.wallEnd)
            return done.load(std::memory_order_acquire);
        std::this_thread::sleep_for(kPollStep);
    }
    return true;
}

// One awaited answer: what the completion writes, shared with it so that a
// completion arriving after the wait gave up writes into live memory. The
// first completion answers; the flag is set last.
template <class Value>
struct Awaited {
    // Guards status, found and value. The flag is atomic, so the polling loop can read it without
    // taking this lock.
    std::mutex mutex;
    std::atomic<bool> done{false};
    uint16_t status = EC_NO_ERROR;
    // Separates "the service answered" from "the answer held the item asked for"; a success
    // without the item becomes EC_RECORD_NOT_FOUND in Await.
    bool found = false;
    Value value{};
};

// Starts a request whose completion fills `answer` and waits for it. The
// request's own refusal is the result and is not waited for.
template <class Value, class Start>
uint16_t Await(const Wallet& wallet, const std::shared_ptr<Awaited<Value>>& answer, Start&& start)
{
    // Taken before the start, so that time spent inside the starting call itself is charged to the
    // same bound.
    const WaitBound bound = BoundFromNow(wallet);
    uint16_t started = EC_NO_ERROR;
    {
        // A service's delay longer than the bound allows is answered with
        // its refusal rather than waited for until the bound.
        const HttpAsioClientBase::RetryWaitLimit retryLimit(HttpAsioClientBase::kWaitedRetryLimitMs);
        // The retry limit object lives only around this call and is gone before the polling
        // begins; the request has to be started inside these braces for the limit to apply to it.
        started = start();
    }
    if (started != EC_NO_ERROR)
        return started;
    if (!WaitForCompletion(wallet, answer->done, bound))
        return EC_COMMAND_TIMEOUT;
    // The acquire read of the flag already pairs with the completion's release store. The lock
    // additionally waits for the completion to leave its own locked section, since it sets the
    // flag while still holding the mutex.
    std::lock_guard<std::mutex> lock(answer->mutex);
    if (answer->status != EC_NO_ERROR)
        return answer->status;
    // Success without the asked-for item would let the build go on with
    // zeros in place of chain data.
    return answer->found ? EC_NO_ERROR : EC_RECORD_NOT_FOUND;
}

// The account number of one address from a balance request.
uint16_t AwaitedAccountNumber(const Wallet& wallet, WebService* service, walletTypeE walletType,
                              const std::string& address, bool wide, uint64_t* accountNumber)
{
    // The completion takes its own copies of this pointer and of the address. References to the
    // caller's variables would dangle if the answer came after the wait had been given up.
    auto answer = std::make_shared<Awaited<uint64_t>>();
    auto completion = [answer, address, wide](uint16_t status,
                                              const std::unordered_map<std::string, balanceReply>& balances) {
        std::lock_guard<std::mutex> lock(answer->mutex);
        // Only the first completion is recorded; a second one must not change values the waiter
        // may already be reading. A relaxed read is enough, as the mutex orders the completions
        // among themselves.
        if (answer->done.load(std::memory_order_relaxed))
            return;
        answer->status = status;
        if (status == EC_NO_ERROR) {
            // Looked up by the very text that was asked for. A reply that names the account in
            // another spelling leaves found unset, and the caller gets EC_RECORD_NOT_FOUND instead
            // of account number 0.
            const auto found = balances.find(address);
            if (found != balances.end()) {
                // BNB Beacon keeps it in the third word; the wide form
                // (Crypto.org) behind the two amounts.
                answer->value = wide ? found->second.wide.accountNumber : found->second.basic.accountNumber;
                answer->found = true;
            }
        }
        answer->done.store(true, std::memory_order_release);
    };
    const uint16_t status = Await(wallet, answer, [&] {
        return service->Balance(walletType, {address}, std::string(), std::move(completion));
    });
    // The target is written only on success. It is usually a field of the caller's record, so
    // after a failure it keeps what it held, such as the open mark.
    if (status == EC_NO_ERROR) {
        std::lock_guard<std::mutex> lock(answer->mutex);
        *accountNumber = answer->value;
    }
    return status;
}

// Fetches the next sequence number of an account. Callers pass the address of the record's own
// field; going through a local value keeps the open mark there when the service fails, so a
// repeated build asks again.
uint16_t Nonce(WebService* service, walletTypeE walletType, const std::string& address, uint64_t* nonce)
{
    // The build allows a missing service, since a request with everything filled in may not need
    // one; the check comes here, where one is really needed.
    if (service == nullptr)
        return EC_REFERENCED_DATA_NOT_FOUND;
    uint64_t value = 0;
    const uint16_t status = service->OutboundTransactionsCount(walletType, address, &value);
    if (status == EC_NO_ERROR)
        *nonce = value;
    return status;
}

// Asks whether an account is present on the chain. An empty address is refused before the service
// is consulted, which also catches a failed conversion passed straight in, as BuildSolana may do
// with its token account. The result is written only on success.
uint16_t AddressExists(WebService* service, walletTypeE walletType, const std::string& address, bool* exists)
{
    if (address.empty())
        return EC_WRONG_PARAMETER_VALUE;
    if (service == nullptr)
        return EC_REFERENCED_DATA_NOT_FOUND;
    bool found = false;
    const uint16_t status = service->AddressExists(walletType, address, &found);
    if (status == EC_NO_ERROR)
        *exists = found;
    return status;
}

// Everything the branches share: the call's arguments, checked.
struct Build {
    // This and the other references and pointers are borrowed. GenerateUnsignedTransaction holds
    // the shared pointers that keep device and currency alive, so a Build must not outlive that
    // call.
    Wallet& wallet;
    walletTypeE walletType;
    // Chain information is requested under this type, so that a token takes block and network data
    // from the chain it lives on.
    walletTypeE parent;
    DeviceModule& device;
    Currency& currency;
    // May be null. A branch has to test it itself or go through Nonce or AddressExists, which do.
    WebService* service;
    // The validated form of the caller's public id, never empty here.
    std::string source;
    std::vector<uint8_t>* transaction;
    generateTransactionParameters* parameters;
};

// --- Stellar and XRP --------------------------------------------------------------

uint16_t BuildStellarOrRipple(Build& b, bool stellar)
{
    // The destination is read through the Stellar record for XRP as well, while the nonce is
    // chosen per chain. Both records therefore have to keep the destination in the same place.
    transactionOutputS& destination = b.parameters->stellar.destination;
    const std::string validated = b.currency.ValidatedAddress(destination.address);
    if (validated.empty())
        return EC_WRONG_PARAMETER_VALUE;
    uint64_t& nonce = stellar ? b.parameters->stellar.nonce : b.parameters->ripple.nonce;

    if (stellar) {
        uint8_t& create = b.parameters->stellar.createDestination;
        // 255 leaves the choice to the chain: an existing destination gives 0, a missing one gives
        // 1. A caller's 0 or 1 is taken as it is without asking the service, and 2 to 254 are
        // refused.
        if (create == 255) {
            bool exists = false;
            const uint16_t status = AddressExists(b.service, b.walletType, validated, &exists);
            if (status != EC_NO_ERROR)
                return status;
            create = exists ? 0 : 1;
        } else if (create > 1) {
            return EC_WRONG_PARAMETER_VALUE;
        }
    }
    // The fetched number stays in the caller's record. Building again from the same record reuses
    // it, unless the caller opens the field again.
    if (nonce == kOpen64) {
        const uint16_t status = Nonce(b.service, b.walletType, b.source, &nonce);
        if (status != EC_NO_ERROR)
            return status;
    }
    return b.currency.GenerateUnsignedTransaction(b.source.c_str(), b.transaction, b.parameters, {});
}

// --- EOS ----------------------------------------------------------------------------

// The wallet's account name from the extra fields behind its user data.
uint16_t EosAccount(Build& b, std::string* account)
{
    std::vector<uint8_t> buffer(kUserDataBuffer);
    uint16_t length = kUserDataBuffer;
    uint16_t userDataLength = 0;
    uint16_t status = EC_NO_ERROR;
    {
        // One guard covers both device calls, so the length learned from the first attempt is used
        // for the second without giving up the guard in between.
        auto serial = b.wallet.SerialiseViewOnly(b.device);
        status = b.device.WalletUserData(b.walletType, b.source.c_str(), buffer.data(), &length, &userDataLength,
                                         nullptr);
        // The first call has left the size it wants in length. The buffer is rebuilt to that size
        // and the call repeated once; a second refusal is returned as the error.
        if (status == EC_WRONG_LENGTH) {
            buffer.assign(length, 0);
            userDataLength = 0;
            status = b.device.WalletUserData(b.walletType, b.source.c_str(), buffer.data(), &length, &userDataLength,
                                             nullptr);
        }
    }
    if (status != EC_NO_ERROR)
        return status;
    // The lengths are the device's: never read past the buffer.
    const size_t end = std::min<size_t>(length, buffer.size());
    // The extra fields lie between userDataLength and length. With a buffer of 2048 bytes and
    // reported values of 2100 and 3000, both limits become 2048, the text is empty and the account
    // counts as not found.
    const size_t start = std::min<size_t>(userDataLength, end);
    const std::string extra(buffer.begin() + static_cast<std::ptrdiff_t>(start),
                            buffer.begin() + static_cast<std::ptrdiff_t>(end));
    if (extra.empty())
        return EC_REFERENCED_DATA_NOT_FOUND;
    const auto fields = TSTools::ExtraDataFromJson(extra);
    const auto found = fields.find("account");
    if (found == fields.end() || found->second.empty())
        return EC_REFERENCED_DATA_NOT_FOUND;
    *account = found->second;
    return EC_NO_ERROR;
}

// Builds an EOS transaction. Unlike the other branches it hands the builder the account name
// stored on the device instead of the validated source, so a wallet without a stored name fails
// before anything else is examined.
uint16_t BuildEos(Build& b)
{
    eosParametersS& eos = b.parameters->eos;
    std::string account;
    uint16_t status = EosAccount(b, &account);
    if (status != EC_NO_ERROR)
        return status;

    // RAM can be bought by bytes or by value, not both in one request: at most one of the two
    // fields may differ from zero.
    const std::string destination = b.currency.ValidatedAddress(eos.destination.address);
    if (destination.empty() || (eos.ramBytesValue != 0 && eos.ramValue != 0))
        return EC_WRONG_PARAMETER_VALUE;

    // An owner key means that the destination account is to be created, so the usual test is
    // turned round: a name that exists is an error. A failed query ends the build as well, because
    // the name's state would then be unknown.
    if (!IsEmpty(eos.destinationOwner)) {
        bool exists = false;
        status = AddressExists(b.service, b.walletType, destination, &exists);
        if (status != EC_NO_ERROR)
            return status;
        if (exists)
            return EC_DF_NAME_ALREADY_EXISTS;
        if (b.currency.ValidatedAddress(eos.destinationOwner).empty())
            return EC_WRONG_PARAMETER_VALUE;
        if (!IsEmpty(eos.destinationActive)) {
            if (b.currency.ValidatedAddress(eos.destinationActive).empty())
                return EC_WRONG_PARAMETER_VALUE;
        } else {
            // Copies the pointer, not the text: both fields now share the caller's owner string,
            // and the new account gets one key for both permissions.
            eos.destinationActive = eos.destinationOwner;
        }
    }

    // One open field is enough to replace all three, including values the caller did give. Block
    // number and prefix have to describe the same block, so they are taken together from one
    // answer.
    if (eos.expiration == kOpen64 || eos.refBlockNum == kOpen32 || eos.refBlockPrefix == kOpen64) {
        currencyExtraInfoS info{};
        status = b.wallet.awaitedCurrencyInfo(b.parent, &info);
        if (status != EC_NO_ERROR)
            return status;
        eos.expiration = static_cast<uint64_t>(info.headBlockTime + kEosExpirySeconds);
        // An EOS block id starts with the block number, high byte first, and the transaction
        // carries its low 16 bits. For block 123456 the id starts 00 01 E2 40, and bytes 2 and 3
        // give 0xE240, which is 57920.
        eos.refBlockNum = (static_cast<uint32_t>(info.headBlockId[2]) << 8) | info.headBlockId[3];
        // The prefix is the 32-bit number at byte 8 of the block id, low byte first: 78 56 34 12
        // gives 0x12345678.
        eos.refBlockPrefix = LittleEndian(info.headBlockId + 8, 4);
    }
    return b.currency.GenerateUnsignedTransaction(account.c_str(), b.transaction, b.parameters, {});
}

// --- BNB Beacon ----------------------------------------------------------------------

uint16_t BuildBnb(Build& b)
{
    bnbParametersS& bnb = b.parameters->bnb;
    // A transfer out leads to another chain, so its destination need not be a valid address of
    // this one; every other call is refused without a valid destination. The memo limit holds for
    // both.
    const bool transferOut = bnb.callFunction == kBnbTransferOut;
    if ((b.currency.ValidatedAddress(bnb.destination.address).empty() && !transferOut) || MemoTooLong(bnb.memo))
        return EC_WRONG_PARAMETER_VALUE;

    uint16_t status = EC_NO_ERROR;
    if (bnb.nonce == kOpen64) {
        status = Nonce(b.service, b.walletType, b.source, &bnb.nonce);
        if (status != EC_NO_ERROR)
            return status;
    }
    if (bnb.accountNumber == kOpen64) {
        // AwaitedAccountNumber calls through the pointer without testing it, so the null check has
        // to happen here.
        if (b.service == nullptr)
            return EC_REFERENCED_DATA_NOT_FOUND;
        status = AwaitedAccountNumber(b.wallet, b.service, b.walletType, b.source, false, &bnb.accountNumber);
        if (status != EC_NO_ERROR)
            return status;
    }
    // Only a transfer out has its open expiry filled in; for other calls the field is left as the
    // caller gave it.
    const bool openExpiry = transferOut && bnb.expiration == kOpen64;
    // Network id and expiry come from the same answer, so one request serves both. When neither is
    // needed, the chain is not asked at all.
    if (IsEmpty(bnb.networkId) || openExpiry) {
        currencyExtraInfoS info{};
        status = b.wallet.awaitedCurrencyInfo(b.parent, &info);
        if (status != EC_NO_ERROR)
            return status;
        if (IsEmpty(bnb.networkId)) {
            RecordStorage& storage = ThreadStorage();
            // The text is first copied into the thread's storage, because info is a local variable
            // and a pointer into it would dangle once this function returns.
            storage.networkId = FieldText(info.networkId);
            bnb.networkId = storage.networkId.c_str();
        }
        if (openExpiry)
            bnb.expiration = static_cast<uint64_t>(info.headBlockTime + kBnbTransferOutExpirySeconds);
    }

    const std::string symbol(bnb.symbol, strnlen(bnb.symbol, kBnbSymbolLength));
    std::vector<uint8_t> descriptor;
    // Plain BNB needs no descriptor, with the symbol left empty or written out. A transfer out
    // needs one even for BNB itself, so there an empty symbol is looked up as "BNB".
    if ((!symbol.empty() && symbol != "BNB") || transferOut) {
        status = b.wallet.TokenDescriptor(b.walletType, symbol.empty() ? std::string("BNB") : symbol, &descriptor);
        if (status != EC_NO_ERROR)
            return status;
        // For an ordinary token a missing descriptor is passed on empty; a transfer out cannot go
        // on without it.
        if (transferOut && descriptor.empty())
            return EC_REFERENCED_DATA_NOT_FOUND;
    }
    return b.currency.GenerateUnsignedTransaction(b.source.c_str(), b.transaction, b.parameters, descriptor);
}

// --- Tron --------------------------------------------------------------------------------

// 40 hexadecimal digits of a Tron address (its "41" dropped), for the EVM
// call encoder.
std::string TronHex(const std::string& address)
{
    // The hexadecimal form has 42 digits, "41" and then 20 bytes. Only a text of exactly that
    // length is shortened; one of any other length is returned unchanged.
    std::string hex = CurrencyTron::AddressToHex(address);
    if (hex.size() == 42)
        hex.erase(0, 2);
    return hex;
}

uint16_t BuildTron(Build& b)
{
    tronParametersS& tron = b.parameters->tron;
    std::string token;
    uint16_t status = EC_NO_ERROR;
    // Calls 0 and 1 fix the token kind by themselves. They leave the token name empty, so no
    // descriptor is looked up and the caller's data is not re-encoded. For other calls the kind is
    // derived from the data.
    if (tron.callFunction == 0) {
        tron.tokenKind = kTronKindTrx;
    } else if (tron.callFunction == 1) {
        tron.tokenKind = kTronKindOther;
    } else {
        const std::string destination = b.currency.ValidatedAddress(tron.destination.address);
        if (destination.empty())
            return EC_WRONG_PARAMETER_VALUE;
        const char* input = reinterpret_cast<const char*>(tron.data);
        tron.tokenKind = CurrencyTron::InputKind(input, tron.dataLength);
        if (tron.tokenKind == kTronKindTrc10) {
            // For TRC10 the data field holds the token's name as text. It need not end in a NUL,
            // so dataLength bounds the scan.
            token.assign(input, strnlen(input, tron.dataLength));
        } else if (tron.tokenKind == kTronKindTrc20) {
            ContractCallRequest request;
            request.call = tron.callFunction;
            request.parameters = b.parameters;
            // The encoder receives the addresses of the record's data pointer and length, because
            // it both reads the old values and replaces them with the encoded call.
            request.callData = &tron.data;
            request.callDataLength = &tron.dataLength;
            request.source = TronHex(b.source);
            request.destination = TronHex(destination);
            // Encoded into a local vector first: in a reused record the data pointer may still
            // refer to this thread's storage, which must stay intact while the encoder reads it. A
            // failed encoding leaves that storage untouched.
            std::vector<uint8_t> callData;
            std::string contract;
            status = CurrencyEthereum::EncodeContractCall(request, &callData, &contract);
            if (status != EC_NO_ERROR)
                return status;
            // The record points at these bytes; moving keeps their address.
            ThreadStorage().callData = std::move(callData);
            const std::string converted =
                b.currency.AddressToType(FieldText(tron.destination.address), tron.destination.addressType, "");
            if (!converted.empty())
                PutField(tron.destination.address, converted);
            // From here a TRC20 token is known by its contract, which is the key for the
            // descriptor lookup below.
            token = contract;
        }
    }

    std::vector<uint8_t> descriptor;
    if (!token.empty()) {
        status = b.wallet.TokenDescriptor(b.walletType, token, &descriptor);
        if (status != EC_NO_ERROR)
            return status;
    }
    // One request covers all three fields, but unlike EOS only the open ones are filled; values
    // given by the caller stay.
    if (tron.timeStamp == kOpen64 || tron.refBlockBytes == kOpen32 || tron.refBlockHash == kOpen64) {
        currencyExtraInfoS info{};
        status = b.wallet.awaitedCurrencyInfo(b.parent, &info);
        if (status != EC_NO_ERROR)
            return status;
        if (tron.timeStamp == kOpen64)
            tron.timeStamp = static_cast<uint64_t>(info.headBlockTime) * 1000;
        if (tron.refBlockBytes == kOpen32)
            tron.refBlockBytes = static_cast<uint32_t>(info.headBlockNumber);
        // Takes bytes 8 to 15 of the block id as one number, low byte first, which keeps their
        // order in memory on a little-endian machine.
        if (tron.refBlockHash == kOpen64)
            tron.refBlockHash = LittleEndian(info.headBlockId + 8, 8);
    }
    // Has to follow the time stamp, from which it is derived. Were both still open, the sum would
    // wrap round to 599999, an expiry far in the past.
    if (tron.expiration == kOpen64)
        tron.expiration = tron.timeStamp + kTronExpiryMs;
    return b.currency.GenerateUnsignedTransaction(b.source.c_str(), b.transaction, b.parameters, descriptor);
}

// --- Polkadot and Kusama ---------------------------------------------------------------------

uint16_t BuildPolkadot(Build& b)
{
    polkadotParametersS& dot = b.parameters->polkadot;
    // The general builder call has no room for runtime data, version and block hashes, so the
    // concrete class is needed. A currency object of another class is refused.
    auto* polkadot = dynamic_cast<CurrencyPolkadot*>(&b.currency);
    if (polkadot == nullptr || b.currency.ValidatedAddress(dot.destination.address).empty())
        return EC_WRONG_PARAMETER_VALUE;
    // Asked for on every build, even with the nonce given: the record supplies none of the chain
    // values used below.
    currencyExtraInfoS info{};
    uint16_t status = b.wallet.awaitedCurrencyInfo(b.parent, &info);
    if (status != EC_NO_ERROR)
        return status;
    if (dot.nonce == kOpen64) {
        status = Nonce(b.service, b.walletType, b.source, &dot.nonce);
        if (status != EC_NO_ERROR)
            return status;
    }
    // The reported length is limited to the array's size, so a wrong length in the answer cannot
    // make the copy read past it.
    const size_t runtimeLength =
        std::min<size_t>(info.polkadot.runtimeDataLength, sizeof info.polkadot.runtimeData);
    const std::vector<uint8_t> chainInfo(info.polkadot.runtimeData, info.polkadot.runtimeData + runtimeLength);
    // A span of fixed extent compiles only if the array has exactly 32 elements. It is a view into
    // info, which therefore has to stay alive until the extrinsic is built.
    const std::span<const uint8_t, 32> genesis(info.polkadot.genesisHash);
    // Hash and number of the block come from the same answer. Taken from two requests they could
    // name different blocks.
    const std::span<const uint8_t, 32> block(info.headBlockId);
    return polkadot->GenerateExtrinsic(b.source.c_str(), b.transaction, *b.parameters, chainInfo,
                                       info.polkadot.specVersion, genesis, block,
                                       static_cast<uint32_t>(info.headBlockNumber));
}

// --- Solana ----------------------------------------------------------------------------------------

bool AllZero(const uint8_t* bytes, size_t count)
{
    // Used where zeros stand for "not given": a zero mint means a transfer of lamports, a zero
    // block hash means that it is still to be fetched.
    return std::all_of(bytes, bytes + count, [](uint8_t byte) { return byte == 0; });
}

uint16_t BuildSolana(Build& b)
{
    solanaParametersS& sol = b.parameters->solana;
    // This field is a result, not a choice of the caller. Clearing it first keeps a 1 from an
    // earlier build with the same record from asking for an account that exists by now.
    sol.createAccount = 0;
    std::vector<uint8_t> descriptor;
    uint16_t status = EC_NO_ERROR;
    // Custom instructions carry their own accounts, so destination, mint and token account are not
    // examined for them; only the block hash is still filled in below.
    if (sol.type != TSInfo::SF_CustomInstructions) {
        const std::string destination = FieldText(sol.destination.address);
        const uint8_t kind = b.currency.AddressType(destination);
        if (kind == AT_errType)
            return EC_WRONG_PARAMETER_VALUE;
        if (AllZero(sol.mint, sizeof sol.mint)) {
            // Lamports sent to a token account would be lost.
            if (kind == AT_SolanaToken)
                return EC_WRONG_PARAMETER_VALUE;
        } else {
            // Tokens are looked up by the Base58 text of their mint, and the same text goes into
            // deriving the recipient's token account.
            const std::string mint = TSTools::EncodeBase58(sol.mint, sizeof sol.mint, B58_bitcoin);
            status = b.wallet.TokenDescriptor(b.walletType, mint, &descriptor);
            if (status != EC_NO_ERROR)
                return status;
            const std::string account =
                kind == AT_Solana ? b.currency.AddressToType(destination, AT_SolanaToken, mint) : destination;
            // What is tested is the token account, not the wallet behind it. For a wallet address
            // it is derived from wallet and mint; a token account given directly is tested as it
            // stands.
            bool exists = false;
            // Every failure here, a refused derivation as well as a service error, is reported
            // with the same code. Treating it as "missing" would wrongly add the creation of an
            // account.
            if (AddressExists(b.service, b.walletType, account, &exists) != EC_NO_ERROR)
                return EC_REFERENCED_DATA_NOT_FOUND;
            if (!exists) {
                // A missing account can be created only for a known owner. A wallet address is
                // that owner; the address of a token account does not reveal it, so the caller has
                // to supply more.
                if (kind == AT_SolanaToken)
                    return EC_NO_INFORMATION_GIVEN;
                sol.createAccount = 1;
            }
        }
    }
    // The fetched hash remains in the record, so a later build from it uses the same block until
    // the caller sets the field to zeros again.
    if (AllZero(sol.refBlockHash, sizeof sol.refBlockHash)) {
        currencyExtraInfoS info{};
        status = b.wallet.awaitedCurrencyInfo(b.parent, &info);
        if (status != EC_NO_ERROR)
            return status;
        std::memcpy(sol.refBlockHash, info.headBlockId, sizeof sol.refBlockHash);
    }
    return b.currency.GenerateUnsignedTransaction(b.source.c_str(), b.transaction, b.parameters, descriptor);
}

// --- Crypto.org --------------------------------------------------------------------------------

uint16_t BuildCryptoOrg(Build& b)
{
    cryptoOrgParametersS& cro = b.parameters->cryptoOrg;
    // The service knows the account by its bech32 address, so nonce and account number are
    // requested under this form. The builder still receives the validated source.
    const std::string bech32 = b.currency.AddressToType(b.source, AT_B32, "");
    if (bech32.empty() || MemoTooLong(cro.memo))
        return EC_WRONG_PARAMETER_VALUE;
    // Checked before anything else is fetched, because the account number is always requested,
    // even when the nonce is given.
    if (b.service == nullptr)
        return EC_REFERENCED_DATA_NOT_FOUND;
    uint16_t status = EC_NO_ERROR;
    if (cro.nonce == kOpen64) {
        status = Nonce(b.service, b.walletType, bech32, &cro.nonce);
        if (status != EC_NO_ERROR)
            return status;
    }
    // Overwrites whatever account number the record held. The wide flag selects the reply layout
    // of this chain.
    status = AwaitedAccountNumber(b.wallet, b.service, b.walletType, bech32, true, &cro.accountNumber);
    if (status != EC_NO_ERROR)
        return status;
    currencyExtraInfoS info{};
    status = b.wallet.awaitedCurrencyInfo(b.parent, &info);
    if (status != EC_NO_ERROR)
        return status;
    RecordStorage& storage = ThreadStorage();
    // Unlike BNB Beacon, where a caller's network id is respected, the chain id is always taken
    // from the network's answer. Stored per thread because the record keeps only a pointer.
    storage.chainId = FieldText(info.networkId);
    cro.chainId = storage.chainId.c_str();
    // A transaction built at head block 1000 gets 1360 as its last block.
    if (cro.timeOutBlock == kOpen64)
        cro.timeOutBlock = info.headBlockNumber + kCryptoOrgTimeOutBlocks;
    return b.currency.GenerateUnsignedTransaction(b.source.c_str(), b.transaction, b.parameters, {});
}

// --- EVM families ---------------------------------------------------------------------------------

uint16_t BuildEvm(Build& b)
{
    evmParametersS& evm = b.parameters->evm;
    // Gives access to the bridge contract and bridge address helpers, which the general currency
    // interface used here does not offer.
    auto* chain = dynamic_cast<CurrencyEthereum*>(&b.currency);
    if (chain == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string given = FieldText(evm.destination.address);
    // Records the form in which the caller wrote the address. The validated text replaces it for
    // the encoder further down, and this kind is what brings the record back to the caller's form
    // afterwards.
    evm.destination.addressType = b.currency.AddressType(given);
    std::string destination = b.currency.ValidatedAddress(evm.destination.address);
    const bool transferOut = evm.callFunction == static_cast<int32_t>(ETHC_TransferOut);
    if (evm.callFunction == static_cast<int32_t>(ETHC_Approve) && destination.empty()) {
        // The bridge contract as the spender; its kind, not that of the
        // empty text, is what the destination is converted to below.
        destination = chain->BridgeContractAddress();
        evm.destination.addressType = b.currency.AddressType(destination);
    }
    // A transfer out names a recipient on the other chain, which need not validate here, so its
    // text stays as given. For every other call the encoder sees the validated form.
    if (!transferOut) {
        if (destination.empty())
            return EC_WRONG_PARAMETER_VALUE;
        PutField(evm.destination.address, destination);
    }

    uint16_t status = EC_NO_ERROR;
    if (evm.nonce == kOpen64) {
        status = Nonce(b.service, b.walletType, b.source, &evm.nonce);
        if (status != EC_NO_ERROR)
            return status;
    }
    // Stays zero for calls other than a transfer out, although its address goes to the encoder in
    // either case; only a transfer out pays for the request.
    currencyExtraInfoS info{};
    if (transferOut) {
        status = b.wallet.awaitedCurrencyInfo(b.parent, &info);
        if (status != EC_NO_ERROR)
            return status;
        // The chain on the other side of the bridge must be one this wallet has a currency for;
        // otherwise its recipient cannot be handled.
        if (b.wallet.CurrencyFor(WT(chain->BridgeWalletType())) == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
    }

    ContractCallRequest request;
    request.call = evm.callFunction;
    request.parameters = b.parameters;
    request.callData = &evm.data;
    request.callDataLength = &evm.dataLength;
    request.source = b.source;
    // Read from the record rather than from the local text, so it sees the validated address or
    // the bridge contract that was just put there.
    request.destination = b.currency.AddressToType(FieldText(evm.destination.address), AT_PKH, "");
    request.chainState = &info;
    request.bridgeContract = chain->BridgeContractAddress();
    request.bridgeRecipient = chain->BridgeAddressToHex(FieldText(evm.destination.address));
    std::vector<uint8_t> callData;
    std::string contract;
    // The status is kept and not returned at once: the destination has to be turned back into the
    // caller's form first, so that a refused call does not leave the library's own form in the
    // record.
    const uint16_t encoded = CurrencyEthereum::EncodeContractCall(request, &callData, &contract);
    if (encoded == EC_NO_ERROR && !callData.empty())
        // The record points at these bytes; moving keeps their address.
        ThreadStorage().callData = std::move(callData);
    // A text that does not convert (a failed transfer out) leaves the
    // caller's destination as it was rather than empty.
    const std::string converted =
        b.currency.AddressToType(FieldText(evm.destination.address), evm.destination.addressType, "");
    if (!converted.empty())
        PutField(evm.destination.address, converted);
    if (encoded != EC_NO_ERROR)
        return encoded;

    std::vector<uint8_t> descriptor;
    // Without a contract there is no token to describe, and the builder gets an empty descriptor.
    if (!contract.empty()) {
        bool canTransferTo = false;
        status = b.wallet.TokenDescriptor(b.walletType, contract, &descriptor, &canTransferTo);
        if (status != EC_NO_ERROR)
            return status;
        // A transfer out needs both a usable descriptor and a token marked as transferable to
        // another chain. For other calls an unknown token goes on with an empty descriptor.
        if (transferOut && (descriptor.empty() || !canTransferTo))
            return EC_REFERENCED_DATA_NOT_FOUND;
    }
    return b.currency.GenerateUnsignedTransaction(b.source.c_str(), b.transaction, b.parameters, descriptor);
}

// Multiplier (amount words) and ticker handed to signing.
void SigningUnit(walletTypeE walletType, const generateTransactionParameters& parameters, uint64_t multiplier[4],
                 std::string* ticker)
{
    // All four words are cleared first, because some branches set only the first one and some
    // types set none. What stays zero or empty means that no unit is known.
    std::fill(multiplier, multiplier + 4, 0);
    ticker->clear();
    // The library's own table comes first. A negative row means that the type is not listed, and
    // only then are the values in the caller's record considered.
    const int row = TSTools::FindCurrency(walletType);
    if (row >= 0) {
        AmountToWords(TSTools::cryptoDetails[row].multiplier, multiplier);
        *ticker = FieldText(TSTools::cryptoDetails[row].shortName);
        // Ends here so that a record cannot replace the decimals or the ticker of a listed
        // currency.
        return;
    }
    const uint32_t base = BaseOf(walletType);
    const bool custom = (static_cast<uint32_t>(walletType) & kCustomTokenBit) != 0;
    // For EVM chains any type missing from the table takes its unit from the record; the other
    // families need the custom token bit as well.
    if (base == BT_ethereum || base == BT_ethereumCustom) {
        std::copy(parameters.evm.multiplier, parameters.evm.multiplier + 4, multiplier);
        *ticker = FieldText(parameters.evm.currencyTicker);
    } else if (custom && base == BT_tron) {
        std::copy(parameters.tron.multiplier, parameters.tron.multiplier + 4, multiplier);
        *ticker = FieldText(parameters.tron.currencyTicker);
    } else if (custom && base == BT_solana) {
        // The record holds a single 64-bit multiplier here. It fills the first word, and the
        // others keep the zeros set at the start.
        multiplier[0] = parameters.solana.multiplier;
        *ticker = FieldText(parameters.solana.currencyTicker);
    } else if (custom && base == BT_cardano) {
        multiplier[0] = parameters.cardano.multiplier;
        *ticker = FieldText(parameters.cardano.currencyTicker);
    }
}

std::vector<std::string> SplitList(const char* text)
{
    return TSTools::SplitWithSeparator(text, ',', true);
}

} // namespace

// ---------------------------------------------------------------------------
// Currency information and token descriptors
// ---------------------------------------------------------------------------

uint16_t Wallet::awaitedCurrencyInfo(walletTypeE walletType, currencyExtraInfoS* info)
{
    if (info == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    auto answer = std::make_shared<Awaited<currencyExtraInfoS>>();
    // The record is cleared and copied as raw bytes throughout this function, so
    // currencyExtraInfoS has to stay trivially copyable; a member such as std::string would break
    // it.
    std::memset(&answer->value, 0, sizeof answer->value);
    CurrencyInfoCompletion completion = [answer, walletType](
                                            uint16_t status,
                                            const std::unordered_map<walletTypeE, currencyExtraInfoS>& infos) {
        std::lock_guard<std::mutex> lock(answer->mutex);
        // Later completions are dropped, as the waiter may already be copying the first answer.
        if (answer->done.load(std::memory_order_relaxed))
            return;
        answer->status = status;
        if (status == EC_NO_ERROR) {
            // The answer is searched under the type that was asked for. An answer without it ends
            // as EC_RECORD_NOT_FOUND, not as a block of zeros.
            const auto found = infos.find(walletType);
            if (found != infos.end()) {
                std::memcpy(&answer->value, &found->second, sizeof answer->value);
                answer->found = true;
            }
        }
        answer->done.store(true, std::memory_order_release);
    };
    const uint16_t status =
        Await(*this, answer, [&] { return CurrencyInfo({walletType}, std::move(completion), true, false); });
    // On failure the caller's record is not touched.
    if (status == EC_NO_ERROR) {
        std::lock_guard<std::mutex> lock(answer->mutex);
        std::memcpy(info, &answer->value, sizeof *info);
    }
    return status;
}

// Finds a token by symbol, id or contract and returns its signed description. EC_NO_ERROR does not
// mean that one was found: no match, and a blob that does not parse, both give success with an
// empty descriptor. Callers that depend on it have to test for that, as the transfer-out branches
// do.
uint16_t Wallet::TokenDescriptor(walletTypeE walletType, const std::string& token, std::vector<uint8_t>* descriptor,
                                 bool* canTransferTo)
{
    if (descriptor == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    // Both results are reset before the search, so an early return cannot leave values of an
    // earlier lookup behind.
    descriptor->clear();
    if (canTransferTo != nullptr)
        *canTransferTo = false;
    const walletTypeE anyToken = WT(static_cast<uint32_t>(TSTools::ParentType(walletType)) | kAnyTokenBits);
    // The request borrows the token's text, which therefore has to stay unchanged until the search
    // returns.
    const tokenSearchRequestS request{token.c_str(), nullptr, nullptr, true};
    std::vector<tokenInfoS> tokens;
    const uint16_t status = TokenSearch(ExpandedTypeName(anyToken), &request, &tokens);
    // With no tokens found the status returned is EC_NO_ERROR, and the cleared descriptor is the
    // only sign of it.
    if (status != EC_NO_ERROR || tokens.empty())
        return status;
    // If several tokens match, the first in the answer decides.
    const tokenInfoS& first = tokens.front();
    // Set from the search result alone, so it can be true although the blob below is rejected; a
    // caller needing both has to check both.
    if (canTransferTo != nullptr)
        *canTransferTo = !first.canTransferTo.empty();
    const size_t length = std::min<size_t>(first.signedBlobLength, sizeof first.signedBlob);
    if (length != 0) {
        // Works on a copy, which reaches the caller only if it parses. A damaged blob is thus
        // treated like a missing one and never gets to a builder.
        std::vector<uint8_t> blob(first.signedBlob, first.signedBlob + length);
        if (!TSTools::ParseSignedBlob(blob).empty())
            *descriptor = std::move(blob);
    }
    return EC_NO_ERROR;
}

// ---------------------------------------------------------------------------
// Building
// ---------------------------------------------------------------------------

uint16_t Wallet::GenerateUnsignedTransaction(uint8_t device, walletTypeE walletType, std::vector<uint8_t>* transaction,
                                             const char* sourcePublicID, generateTransactionParameters* parameters)
{
    // Held for the whole build: the branches see only a reference to the module, so this pointer
    // is what keeps it alive. The currency below is held for the same reason.
    const std::shared_ptr<DeviceModule> module = Device(device);
    if (!module)
        return EC_WRONG_PARAMETER_VALUE;
    const std::shared_ptr<Currency> currency = CurrencyFor(walletType);
    if (parameters == nullptr || sourcePublicID == nullptr || currency == nullptr || transaction == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string source = currency->ValidatedAddress(sourcePublicID);
    if (source.empty())
        return EC_WRONG_PARAMETER_VALUE;
    // A null service is not an error yet, since a fully filled request may be built without one;
    // each branch decides when it needs it.
    WebService* service = SelectedWebService(walletType);

    // The values are assigned by position and must follow the order of the members in Build.
    Build b{*this,  walletType,  TSTools::ParentType(walletType), *module, *currency, service, source, transaction,
            parameters};
    // Chosen by base type, so a token or custom type takes the branch of its chain and the branch
    // itself tells it from the native coin.
    switch (BaseOf(walletType)) {
    case BT_bitcoin:
        return GenerateBitcoinFamilyTransaction(device, walletType, source, parameters, transaction, service);
    case BT_cardano:
        // The device names a Cardano wallet by its key material, from which
        // the validated (base) address alone cannot give back the reward or
        // Byron addresses that staking and old coins need: the branch gets
        // the key material itself.
        return GenerateCardanoTransaction(
            device, walletType,
            currency->AddressType(sourcePublicID) == AT_Base ? std::string(sourcePublicID) : source, parameters,
            transaction, service);
    case BT_stellar:
        return BuildStellarOrRipple(b, true);
    case BT_ripple:
        return BuildStellarOrRipple(b, false);
    case BT_eos:
        return BuildEos(b);
    case BT_bnb:
        return BuildBnb(b);
    case BT_tron:
        return BuildTron(b);
    case BT_polkadot:
        return BuildPolkadot(b);
    case BT_solana:
        return BuildSolana(b);
    case BT_cryptoOrg:
        return BuildCryptoOrg(b);
    case BT_ethereum:
    case BT_ethereumCustom:
        return BuildEvm(b);
    default:
        // TON among them: its builder is reached only through the currency
        // slots, never through the facade.
        return EC_WRONG_PARAMETER_VALUE;
    }
}

// ---------------------------------------------------------------------------
// Exports
// ---------------------------------------------------------------------------

TL_EXPORT uint16_t tl_GenerateTransaction(uint8_t device, walletTypeE walletType, std::vector<uint8_t>* transaction,
                                          const char* sourcePublicID, const uint8_t* password,
                                          uint16_t passwordLength, generateTransactionParameters* parameters,
                                          int* exchangeSignatureType)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        // Signing starts only after a complete build. If the build fails, the record may already
        // hold some of the fetched values.
        const uint16_t status =
            w.GenerateUnsignedTransaction(device, walletType, transaction, sourcePublicID, parameters);
        if (status != EC_NO_ERROR)
            return status;
        uint64_t multiplier[4];
        std::string ticker;
        // The build has refused a null record, so it can be dereferenced here. Its values are also
        // complete by now, as signing should see the same record the builder used.
        SigningUnit(walletType, *parameters, multiplier, &ticker);
        // The same vector is input and output. Signing replaces its content only after the
        // comparison has succeeded, so after a failure it still holds the unsigned transaction. An
        // empty ticker is passed as null.
        return w.SignTransactionData(device, walletType, sourcePublicID, password, passwordLength, transaction,
                                     transaction, multiplier, ticker.empty() ? nullptr : ticker.c_str(),
                                     exchangeSignatureType);
    });
}

// Stops after the build, for callers that sign separately. The completed fields in the record are
// part of the result.
TL_EXPORT uint16_t tl_GenerateUnsignedTransaction(uint8_t device, walletTypeE walletType,
                                                  std::vector<uint8_t>* transaction, const char* sourcePublicID,
                                                  generateTransactionParameters* parameters)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        return w.GenerateUnsignedTransaction(device, walletType, transaction, sourcePublicID, parameters);
    });
}

// Prices a request by building it for real into a local vector. The fields left open are filled in
// the caller's record as a side effect, so building from the same record afterwards uses the same
// nonce.
TL_EXPORT uint16_t tl_FeeForTransaction(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                        generateTransactionParameters* parameters, uint256_t* fee)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        WebService* service = w.SelectedWebService(walletType);
        const std::shared_ptr<Currency> currency = w.CurrencyFor(walletType);
        if (service == nullptr || currency == nullptr || fee == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        std::vector<uint8_t> scratch;
        const uint16_t status = w.GenerateUnsignedTransaction(device, walletType, &scratch, sourcePublicID, parameters);
        if (status != EC_NO_ERROR)
            return status;
        // Run without a target for the parsed values: only the length is wanted, and 0 says that
        // the bytes do not read as a transaction.
        const uint32_t length = currency->ParseTransaction(scratch.data(), static_cast<uint32_t>(scratch.size()),
                                                           nullptr, false, nullptr, uint256_t(0u), nullptr);
        if (length == 0)
            return EC_WRONG_DATA;
        // The service gets exactly the length the reader reported, without anything that may
        // follow the transaction in the vector.
        scratch.resize(length, 0);
        return service->FeeForTransaction(walletType, scratch, fee);
    });
}

TL_EXPORT uint16_t tl_SpenderBalance(walletTypeE walletType, const char* owners, balanceReply* replies, uint32_t count,
                                     const char* contract, const char* spender)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (IsEmpty(owners) || replies == nullptr || count == 0)
            return EC_WRONG_PARAMETER_VALUE;
        WebService* service = w.SelectedWebService(walletType);
        if (service == nullptr)
            return EC_REFERENCED_DATA_NOT_FOUND;
        // Null texts become empty ones before they reach the service, because constructing a
        // std::string from a null pointer is undefined.
        return service->SpenderBalance(walletType, SplitList(owners), replies, count,
                                       contract != nullptr ? contract : "", spender != nullptr ? spender : "");
    });
}

// Lists unspent outputs and remembers the last successful answer. The same request repeated within
// one second of the wallet clock, to the same service, is answered from memory; a change in type,
// address text, unconfirmed flag or service asks again. Only one request is remembered, so
// alternating requests replace each other.
TL_EXPORT uint16_t tl_UnspentTransactions(walletTypeE walletType, const char* addresses,
                                          std::vector<unspentOutputS>* outputs, bool includeUnconfirmed,
                                          char* sourceInfo)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        WebService* service = w.SelectedWebService(walletType);
        if (service == nullptr)
            return EC_REFERENCED_DATA_NOT_FOUND;
        if (outputs == nullptr || addresses == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        Wallet::AssemblyState& state = w.Assembly();
        const std::string text = addresses;
        {
            // Covers comparing and copying only. Two threads that both miss each ask the service,
            // and the one finishing last leaves its answer in the state.
            std::lock_guard<std::mutex> lock(state.mutex);
            if (state.held && state.walletType == walletType && state.addresses == text
                && state.includeUnconfirmed == includeUnconfirmed && state.serviceId == service->ServiceId()
                && state.second == w.Now()) {
                *outputs = state.outputs;
                return EC_NO_ERROR;
            }
        }
        // The services append; what is kept and handed back is the answer
        // alone, the same as a cached answer, never what the caller's vector
        // held before.
        std::vector<unspentOutputS> answer;
        const uint16_t status =
            service->UnspentTransactions(walletType, SplitList(addresses), &answer, includeUnconfirmed, sourceInfo);
        // A failed request leaves the remembered answer and the caller's vector as they were.
        if (status != EC_NO_ERROR)
            return status;
        // Read after the service has answered. With the time of the request, an answer that took
        // longer than a second would be out of date before it was stored.
        const int64_t second = w.Now();
        {
            std::lock_guard<std::mutex> lock(state.mutex);
            state.held = true;
            state.walletType = walletType;
            state.addresses = text;
            state.includeUnconfirmed = includeUnconfirmed;
            state.serviceId = service->ServiceId();
            state.second = second;
            // Copied, not moved, because the same answer goes to the caller below.
            state.outputs = answer;
        }
        *outputs = std::move(answer);
        return EC_NO_ERROR;
    });
}
