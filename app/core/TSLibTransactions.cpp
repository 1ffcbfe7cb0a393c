// The parameter objects' values into the library's build request, and what
// the library worked out back into the objects.

#include "app/core/TSLib.h"

#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

#include "app/core/LegacyNftContracts.h"
#include "app/core/TransactionRecordFields.h"
#include "devicelib/api/TLRecords.h"
#include "shared/tools/TSTools.h"

using namespace txfields;

namespace {

// The bits of a wallet type that mark a token standard. 0x2120000 has one of them set and counts
// as a token; 0x120000 has none and counts as the chain's own coin.
constexpr uint32_t kTokenStandardBits = 0x1E000000;

// The base type as a plain number, so that the switches below can compare it with the BT_ values.
uint32_t familyOf(TSInfo::WalletTypeE walletType)
{
    return static_cast<uint32_t>(TSTools::BaseType(static_cast<walletTypeE>(walletType)));
}

bool isTokenType(TSInfo::WalletTypeE walletType)
{
    return (static_cast<uint32_t>(walletType) & kTokenStandardBits) != 0;
}

// The selectors of EthCallE as the 32-bit patterns the request carries;
// several are negative as enumerators.
constexpr uint32_t call(TSInfo::EthCallE value)
{
    return static_cast<uint32_t>(value);
}

// Exactly 32 bytes of Base58 (Bitcoin alphabet), or nothing.
std::optional<std::array<uint8_t, 32>> base58Key(const QString& text)
{
    std::vector<uint8_t> bytes;
    // The length check matters as much as the decoding: the copy below fills a fixed array of 32
    // bytes.
    if (!TSTools::DecodeBase58(text.toLatin1().toStdString(), &bytes, B58_bitcoin) || bytes.size() != 32)
        return std::nullopt;
    std::array<uint8_t, 32> key{};
    std::copy(bytes.begin(), bytes.end(), key.begin());
    return key;
}

// A recent blockhash in Base58 or in hexadecimal; nothing lets the library
// fetch one.
std::optional<std::array<uint8_t, 32>> blockhash(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    // Base58 can be tried first without misreading hexadecimal: 32 bytes in hexadecimal are 64
    // digits, and 64 Base58 characters stand for more than 32 bytes. Besides, the digit 0 is not
    // in the Base58 alphabet. Such a text therefore falls through to the hexadecimal branch.
    if (auto key = base58Key(text))
        return key;
    const std::vector<uint8_t> bytes = TSTools::DecodeHex(text.toLatin1().toStdString());
    // Any other length counts as no blockhash, just like an empty text; it is not an error for the
    // request.
    if (bytes.size() != 32)
        return std::nullopt;
    std::array<uint8_t, 32> key{};
    std::copy(bytes.begin(), bytes.end(), key.begin());
    return key;
}

bool putOutput(transactionOutputS& output, const QString& destination, const TSAmount& amount)
{
    // An address that putText does not accept fails the whole request before the amount is
    // written.
    if (!putText(output.address, destination))
        return false;
    AmountToWords(amount.value(), output.amount);
    return true;
}

bool putWord(uint64_t& field, const TSAmount& amount)
{
    // An amount for which word64 gives no value makes the request fail instead of going in cut
    // short.
    const std::optional<uint64_t> word = word64(amount);
    if (!word)
        return false;
    field = *word;
    return true;
}

// A byte field from hexadecimal. The field goes into the transaction only
// when `used`; otherwise a text that is no exact fit leaves it zero.
template <size_t N>
bool putHexField(uint8_t (&field)[N], const QString& text, bool used)
{
    // N comes from the array's own type, so the expected length follows the field. A blank pool
    // hash is accepted when nothing is being delegated and rejected when it is. A text that fits
    // is copied in either case.
    const std::optional<QByteArray> bytes = exactHex(text, N);
    if (!bytes)
        return !used;
    std::memcpy(field, bytes->constData(), static_cast<size_t>(bytes->size()));
    return true;
}

// The contract call of an EVM or Tron request: which call, what `data`
// holds, and whether the ticker goes with it.
template <class Form>
void putCall(Form& form, TSInfo::WalletTypeE walletType, TSInfo::EthCallE callFunction,
             const QString& currencyAddress, const QByteArray& customData, const QString& ticker, size_t tickerLength,
             QByteArray& callData)
{
    // A plain send of a token is a contract call as well: with no call chosen, a token type gets a
    // transfer, while the chain's own coin keeps ETHC_None.
    uint32_t effective = call(callFunction);
    if (effective == call(TSInfo::ETHC_None) && isTokenType(walletType))
        effective = call(TSInfo::ETHC_Transfer);
    form.callFunction = static_cast<int32_t>(effective);
    // Only the selector in the request changes here. effective keeps its value, and both calls
    // lead to the same branch below, so the contract address and ticker are filled in alike.
    if (effective == call(TSInfo::ETHC_SafeTransferFrom) && isLegacyNftContract(currencyAddress))
        form.callFunction = static_cast<int32_t>(call(TSInfo::ETHC_Transfer));

    switch (effective) {
    case call(TSInfo::ETHC_Unknown):
        // form.data points into callData, not into the local texts. The array belongs to the
        // caller's Buffers and must not be changed once the pointer is taken.
        callData = customData;
        form.data = reinterpret_cast<const uint8_t*>(callData.constData());
        form.dataLength = static_cast<uint32_t>(callData.size());
        break;
    case call(TSInfo::ETHC_Transfer):
    case call(TSInfo::ETHC_TransferOut):
    case call(TSInfo::ETHC_Approve):
    case call(TSInfo::ETHC_TransferFrom):
    case call(TSInfo::ETHC_SafeTransferFrom):
        // These calls carry the contract address as text, not as decoded bytes; the length leaves
        // out the terminating zero.
        callData = currencyAddress.toLatin1();
        form.data = reinterpret_cast<const uint8_t*>(callData.constData());
        form.dataLength = static_cast<uint32_t>(callData.size());
        putShownText(form.currencyTicker, ticker, tickerLength);
        break;
    case call(TSInfo::ETHC_None):
        // Cleared by hand because the form begins as a copy of the caller's record and could still
        // hold an earlier call.
        form.data = nullptr;
        form.dataLength = 0;
        form.currencyTicker[0] = '\0';
        break;
    // Another selector goes into the request with data and ticker left as the record had them.
    default:
        break;
    }
}

// --- the families -----------------------------------------------------------------

// The request's own texts, the coin list and the call data, kept apart until
// the whole request is known.
struct Buffers {
    // Texts that the request refers to by pointer. add() is given the address of the pointer
    // field, and place() moves on to the caller's array once the request is complete.
    RecordTexts texts;
    // The coin list that placeCoins lays out; the input pointer of the Bitcoin form comes from it.
    QByteArray inputs;
    QByteArray callData;
};

bool putBitcoin(const TPBitcoin::Values& v, generateTransactionParameters& r, transactionOutputS& output, Buffers& b)
{
    bitcoinParametersS& form = r.bitcoin;
    // The checks run from left to right and the first value that does not fit ends them. What was
    // already written stays in the working copy, which is then thrown away.
    if (!putOutput(output, v.destination, v.amount) || !putWord(form.fee, v.fee)
        || !b.texts.add(&form.changeAddress, v.changeAddress))
        return false;
    // Without a usable coin list there is no Bitcoin request; for Cardano, in contrast, the list
    // is left empty on purpose.
    const std::optional<CoinList> coins = placeCoins(v.unspentOutputs, b.inputs);
    if (!coins)
        return false;
    form.outputCount = 1;
    // The library fetches the chosen coins' previous transactions itself.
    form.fetchPreviousTransactions = 1;
    form.inputs = coins->inputs;
    form.inputCount = coins->count;
    return true;
}

bool putCardano(const TPCardano::Values& v, generateTransactionParameters& r, transactionOutputS& output, Buffers& b)
{
    cardanoParametersS& form = r.cardano;
    // The delegation value is a set of bits, and each hash is required only if its bit is set.
    // With DT_DelegateRep alone, delegatedRep must be exact hexadecimal while an empty poolHash
    // passes.
    const auto tasks = static_cast<uint32_t>(v.delegation);
    if (!putOutput(output, v.destination, v.amount) || !putWord(form.fee, v.fee)
        || !b.texts.add(&form.changeAddress, v.changeAddress) || !putWord(form.withdrawAmount, v.withdrawAmount)
        || !putHexField(form.poolHash, v.poolHash, (tasks & TSInfo::DT_Delegate) != 0)
        || !putHexField(form.delegatedRep, v.delegatedRep, (tasks & TSInfo::DT_DelegateRep) != 0)
        || !putText(form.currencyAddress, v.currencyAddress))
        return false;
    form.outputCount = 1;
    form.ttl = v.ttl;
    // The library chooses the coins.
    form.inputs = nullptr;
    form.inputCount = 0;
    form.delegation = tasks;
    // Unlike the values that go through putWord, the multiplier cannot fail the request.
    form.multiplier = low64(v.multiplier);
    putShownText(form.currencyTicker, v.currencyTicker, 32);
    return true;
}

bool putStellar(const TPStellar::Values& v, generateTransactionParameters& r, Buffers& b)
{
    // The destination is part of the form here, so no separate output is needed as with Bitcoin
    // and Cardano.
    stellarParametersS& form = r.stellar;
    if (!putOutput(form.destination, v.destination, v.amount) || !putWord(form.fee, v.fee)
        || !putWord(form.nonce, v.nonce) || !b.texts.add(&form.memo, v.memo))
        return false;
    form.createDestination = v.createDestination;
    return true;
}

bool putRipple(const TPRipple::Values& v, generateTransactionParameters& r, Buffers& b)
{
    // The destination tag travels as text, by pointer, and so goes through the Buffers like a
    // memo.
    rippleParametersS& form = r.ripple;
    return putOutput(form.destination, v.destination, v.amount) && putWord(form.fee, v.fee)
           && putWord(form.nonce, v.nonce) && b.texts.add(&form.destinationTag, v.destinationTag);
}

bool putEos(const TPEos::Values& v, generateTransactionParameters& r, Buffers& b)
{
    eosParametersS& form = r.eos;
    if (!putOutput(form.destination, v.destination, v.amount)
        || !b.texts.add(&form.destinationOwner, v.destinationOwner)
        || !b.texts.add(&form.destinationActive, v.destinationActive) || !putWord(form.expiration, v.expiration)
        || !putWord(form.refBlockPrefix, v.refBlockPrefix) || !b.texts.add(&form.memo, v.memo))
        return false;
    // The stake and RAM fields are assigned directly; only the amounts and texts above can make
    // the request fail.
    form.netStake = v.netStake;
    form.cpuStake = v.cpuStake;
    form.ramBytesValue = v.ramBytesValue;
    form.ramValue = v.ramValue;
    form.refBlockNum = v.refBlockNum;
    return true;
}

bool putBnb(const TPBnb::Values& v, generateTransactionParameters& r, Buffers& b)
{
    bnbParametersS& form = r.bnb;
    // The token symbol of this family is taken from currencyAddress, since the values have no
    // separate symbol for it.
    if (!putOutput(form.destination, v.destination, v.amount) || !putWord(form.accountNumber, v.accountNumber)
        || !putWord(form.nonce, v.nonce) || !b.texts.add(&form.memo, v.memo)
        || !b.texts.add(&form.networkId, v.networkId) || !putText(form.symbol, v.currencyAddress))
        return false;
    form.callFunction = static_cast<uint32_t>(v.callFunction);
    // A transfer out's expiry is always the library's.
    form.expiration = UINT64_MAX;
    form.sourceNum = v.sourceNum;
    return true;
}

bool putTron(TSInfo::WalletTypeE walletType, const TPTron::Values& v, generateTransactionParameters& r, Buffers& b)
{
    tronParametersS& form = r.tron;
    // The reference block hash is a single 64-bit word for Tron, not a byte array as for Solana.
    if (!putOutput(form.destination, v.destination, v.amount) || !putWord(form.timeStamp, v.timeStamp)
        || !putWord(form.expiration, v.expiration) || !putWord(form.refBlockHash, v.refBlockHash))
        return false;
    form.refBlockBytes = v.refBlockBytes;
    AmountToWords(v.multiplier.value(), form.multiplier);
    // The limit of 39 for the ticker belongs to the Tron form; the EVM form passes 8 to the same
    // helper.
    putCall(form, walletType, v.callFunction, v.currencyAddress, v.customData, v.currencyTicker, 39, b.callData);
    // The request keeps the fee limit in this field; -1 is all ones, the
    // library's default.
    form.currencyType = static_cast<uint64_t>(v.feeLimit);
    return true;
}

bool putPolkadot(const TPPolkadot::Values& v, generateTransactionParameters& r)
{
    polkadotParametersS& form = r.polkadot;
    if (!putOutput(form.destination, v.destination, v.amount) || !putWord(form.tip, v.tip)
        || !putWord(form.nonce, v.nonce))
        return false;
    // The type is narrowed to the one byte that the form has for it.
    form.type = static_cast<uint8_t>(v.type);
    form.era = v.era;
    return true;
}

bool putSolana(const TPSolana::Values& v, generateTransactionParameters& r)
{
    solanaParametersS& form = r.solana;
    if (!putOutput(form.destination, v.destination, v.amount))
        return false;
    // Starts as the chosen type and may be replaced below; v itself stays unchanged.
    TSInfo::SolFunctionE function = v.type;
    if (!v.currencyAddress.isEmpty()) {
        const std::optional<std::array<uint8_t, 32>> mint = base58Key(v.currencyAddress);
        // A mint that is no mint would send SOL in place of the token.
        if (!mint && v.type != TSInfo::SF_CustomInstructions)
            return false;
        // A valid mint wins over the chosen type, so even SF_CustomInstructions becomes a token
        // transfer. With custom instructions and a text that is no mint, the type stays and the
        // mint field is not written.
        if (mint) {
            std::copy(mint->begin(), mint->end(), form.mint);
            function = TSInfo::SF_TransferToken;
        }
    }
    form.type = static_cast<uint8_t>(function);
    // Without a readable hash the field keeps what the caller's record held.
    if (const auto hash = blockhash(v.refBlockHash))
        std::copy(hash->begin(), hash->end(), form.refBlockHash);
    form.multiplier = low64(v.multiplier);
    putShownText(form.currencyTicker, v.currencyTicker, 32);
    // These pointers lead straight into the caller's Values and nothing is copied into the
    // Buffers. The Values must therefore stay alive and unchanged for as long as the record is
    // used. An empty list is passed as null.
    form.instructions = v.instructionList.empty() ? nullptr : &v.instructionList;
    form.signatures = v.signatureEntries.empty() ? nullptr : &v.signatureEntries;
    form.accountKeys = v.messageAccountKeys.empty() ? nullptr : &v.messageAccountKeys;
    std::copy(v.headerBytes.begin(), v.headerBytes.end(), form.header);
    form.lookups = v.additionalData.empty() ? nullptr : &v.additionalData;
    return true;
}

bool putCryptoOrg(const TPCryptoOrg::Values& v, generateTransactionParameters& r, Buffers& b)
{
    cryptoOrgParametersS& form = r.cryptoOrg;
    // One chain of conditions is enough, as every field of this form can refuse its value.
    return putOutput(form.destination, v.destination, v.amount) && putWord(form.gasPrice, v.gasPrice)
           && putWord(form.gasLimit, v.gasLimit) && putText(form.currencyAddress, v.currencyAddress)
           && putWord(form.nonce, v.nonce) && b.texts.add(&form.memo, v.memo)
           && putWord(form.timeOutBlock, v.timeOutBlock);
}

bool putEvm(TSInfo::WalletTypeE walletType, const TPEthereum::Values& v, generateTransactionParameters& r,
            Buffers& b)
{
    evmParametersS& form = r.evm;
    if (!putOutput(form.destination, v.destination, v.amount) || !putWord(form.gasLimit, v.gasLimit)
        || !putWord(form.gasPrice, v.gasPrice) || !putWord(form.nonce, v.nonce))
        return false;
    // All ones builds a legacy transaction with its single gas price; any
    // other priority fee an EIP-1559 one whose max fee is the gas price. A
    // priority fee above the max fee (the user lowered the site's max fee)
    // is no transaction a node takes: it is held to the max fee, which is
    // then the whole price per gas.
    if (!putWord(form.maxPriorityFee, v.maxPriorityFee))
        return false;
    // Without this test the all-ones mark would itself be lowered to the gas price and turn a
    // legacy transaction into an EIP-1559 one. With a gas price of 30, a priority fee of 50
    // becomes 30 and one of 2 stays 2.
    if (form.maxPriorityFee != UINT64_MAX)
        form.maxPriorityFee = std::min(form.maxPriorityFee, form.gasPrice);
    form.chainId = static_cast<uint64_t>(v.chainId);
    AmountToWords(v.multiplier.value(), form.multiplier);
    // Both the currency address and the custom data are passed; the call chosen inside decides
    // which of them becomes the data.
    putCall(form, walletType, v.callFunction, v.currencyAddress, v.customData, v.currencyTicker, 8, b.callData);
    return true;
}

// The value the library wrote back: what a property is to become.
using Change = std::function<void(TSTransactionParameters&)>;

// Picks what the library filled in for the family. The closures hold copies of the values and no
// reference to the record, because they may run on another thread after the record is gone.
Change changeBack(uint32_t family, const generateTransactionParameters& r)
{
    switch (family) {
    case BT_bitcoin:
        return [fee = settled(r.bitcoin.fee)](TSTransactionParameters& p) { p.bitcoin()->setFee(fee); };
    case BT_cardano:
        return [ttl = quint64(r.cardano.ttl), fee = settled(r.cardano.fee)](TSTransactionParameters& p) {
            p.cardano()->setTtl(ttl);
            p.cardano()->setFee(fee);
        };
    // Stellar also returns createDestination, so the object shows what the library settled on
    // rather than what was asked.
    case BT_stellar:
        return [nonce = settled(r.stellar.nonce), create = quint8(r.stellar.createDestination)](
                   TSTransactionParameters& p) {
            p.stellar()->setNonce(nonce);
            p.stellar()->setCreateDestination(create);
        };
    case BT_ripple:
        return [nonce = settled(r.ripple.nonce)](TSTransactionParameters& p) { p.ripple()->setNonce(nonce); };
    case BT_eos:
        return [expiration = settled(r.eos.expiration), number = quint32(r.eos.refBlockNum),
                prefix = settled(r.eos.refBlockPrefix)](TSTransactionParameters& p) {
            p.eos()->setExpiration(expiration);
            p.eos()->setRefBlockNum(number);
            p.eos()->setRefBlockPrefix(prefix);
        };
    case BT_bnb:
        return [nonce = settled(r.bnb.nonce), account = settled(r.bnb.accountNumber)](TSTransactionParameters& p) {
            p.bnb()->setNonce(nonce);
            p.bnb()->setAccountNumber(account);
        };
    // The four values that tie a Tron transaction to a block and a time come back together; the
    // fee limit is not touched.
    case BT_tron:
        return [expiration = settled(r.tron.expiration), timeStamp = settled(r.tron.timeStamp),
                bytes = quint32(r.tron.refBlockBytes),
                hash = settled(r.tron.refBlockHash)](TSTransactionParameters& p) {
            p.tron()->setExpiration(expiration);
            p.tron()->setTimeStamp(timeStamp);
            p.tron()->setRefBlockBytes(bytes);
            p.tron()->setRefBlockHash(hash);
        };
    // Both EVM families use the same parameter object. Only the nonce is returned, so the gas
    // values remain as they were set.
    case BT_ethereum:
    case BT_ethereumCustom:
        return [nonce = settled(r.evm.nonce)](TSTransactionParameters& p) { p.ethereum()->setNonce(nonce); };
    case BT_polkadot:
        return [nonce = settled(r.polkadot.nonce)](TSTransactionParameters& p) { p.polkadot()->setNonce(nonce); };
    case BT_solana: {
        // Encoded now, while the record is at hand. The result is Base58, a form that blockhash()
        // reads again on the next request.
        const QString hash = QString::fromStdString(
            TSTools::EncodeBase58(r.solana.refBlockHash, sizeof r.solana.refBlockHash, B58_bitcoin));
        return [hash](TSTransactionParameters& p) { p.solana()->setRefBlockHash(hash); };
    }
    case BT_cryptoOrg:
        return [nonce = settled(r.cryptoOrg.nonce), timeOut = settled(r.cryptoOrg.timeOutBlock)](
                   TSTransactionParameters& p) {
            p.cryptoOrg()->setNonce(nonce);
            p.cryptoOrg()->setTimeOutBlock(timeOut);
        };
    default:
        // An empty function tells the caller that there is nothing to write back for this family.
        return {};
    }
}

} // namespace

// Takes a snapshot of the parameter objects on the thread they live on, so that the request can be
// built elsewhere from plain values. A null pointer gives nothing.
std::optional<TSTransactionParameters::Values> TSLib::takeTransactionParameters(TSInfo::WalletTypeE walletType,
                                                                                TSTransactionParameters* parameters)
{
    if (parameters == nullptr)
        return std::nullopt;
    const auto take = [walletType, parameters] {
        // A Solana token's mint makes the transfer a token transfer; the
        // send screen shows the type it will be built with.
        TPSolana* solana = parameters->solana();
        // Uses the same test as putSolana, a currency address that decodes to 32 bytes, so the
        // type shown and the type built agree.
        if (familyOf(walletType) == BT_solana && base58Key(solana->currencyAddress()))
            solana->setType(TSInfo::SF_TransferToken);
        return parameters->values();
    };
    // Needed apart from the queued call: a blocking call queued to the current thread would wait
    // for itself forever.
    if (QThread::currentThread() == parameters->thread())
        return take();
    TSTransactionParameters::Values values;
    // Capturing local variables by reference works because the call returns only after the lambda
    // has run. The objects' thread has to be processing events, or this waits until it does.
    QMetaObject::invokeMethod(parameters, [&values, &take] { values = take(); }, Qt::BlockingQueuedConnection);
    return values;
}

// Builds the library's request from a snapshot. On success, record points into texts, inputs and
// callData, so the caller must keep all three unchanged while the record is in use. On failure
// none of the four has been altered.
bool TSLib::prepareGenerateTransactionParameters(TSInfo::WalletTypeE walletType,
                                                 const TSTransactionParameters::Values& parameters,
                                                 generateTransactionParameters* record, QByteArray& texts,
                                                 QByteArray& inputs, QByteArray& callData)
{
    if (record == nullptr)
        return false;
    // Filled apart, and handed over only when every value went in.
    generateTransactionParameters r = *record;
    // The output is kept apart because the array in the record is the caller's memory; writing
    // there at once would leave a trace if a later value were refused.
    transactionOutputS output{};
    Buffers b;
    const uint32_t family = familyOf(walletType);
    bool filled = false;
    switch (family) {
    case BT_bitcoin:
        // Bitcoin and Cardano write into an output array supplied by the caller, so a missing
        // array is refused before anything is filled.
        filled = record->bitcoin.outputs != nullptr && putBitcoin(parameters.bitcoin, r, output, b);
        break;
    case BT_cardano:
        filled = record->cardano.outputs != nullptr && putCardano(parameters.cardano, r, output, b);
        break;
    case BT_stellar:
        filled = putStellar(parameters.stellar, r, b);
        break;
    case BT_ripple:
        filled = putRipple(parameters.ripple, r, b);
        break;
    case BT_eos:
        filled = putEos(parameters.eos, r, b);
        break;
    case BT_bnb:
        filled = putBnb(parameters.bnb, r, b);
        break;
    case BT_tron:
        filled = putTron(walletType, parameters.tron, r, b);
        break;
    case BT_polkadot:
        filled = putPolkadot(parameters.polkadot, r);
        break;
    case BT_solana:
        filled = putSolana(parameters.solana, r);
        break;
    case BT_cryptoOrg:
        filled = putCryptoOrg(parameters.cryptoOrg, r, b);
        break;
    case BT_ethereum:
    case BT_ethereumCustom:
        filled = putEvm(walletType, parameters.ethereum, r, b);
        break;
    default:
        break;
    }
    if (!filled)
        return false;

    // Moving a byte array keeps its bytes where they are, and with them the
    // request's pointers.
    b.texts.place(texts);
    inputs = std::move(b.inputs);
    callData = std::move(b.callData);
    // The copied pointer leads to the caller's own array, so this writes the caller's output, now
    // that nothing can fail any more.
    if (family == BT_bitcoin)
        r.bitcoin.outputs[0] = output;
    else if (family == BT_cardano)
        r.cardano.outputs[0] = output;
    *record = r;
    return true;
}

void TSLib::returnGenerateTransactionParameters(TSInfo::WalletTypeE walletType, TSTransactionParameters* parameters,
                                                const generateTransactionParameters& record)
{
    if (parameters == nullptr)
        return;
    // An empty Change converts to false, so a family without values to return leaves the objects
    // alone. The setters run through applyOnOwnThread, since this function may be called from a
    // different thread than the objects'.
    if (Change change = changeBack(familyOf(walletType), record))
        parameters->applyOnOwnThread(std::move(change));
}
