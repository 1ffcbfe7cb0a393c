// Sending funds through the gateway: the size estimate, building (signed on
// the device in one step, or unsigned), signing a transaction built before,
// decoding, the transaction id, signing data, the broadcast with its report
// to the exchange service, and the unspent outputs of an address.
//
// The builds and signings run on workers of their own and never touch the
// parameter objects: their values are taken when the operation is launched,
// and what goes back to the objects is queued to the objects' thread before
// the result signal is emitted. None of the worker operations starts once the
// gateway is stopping.

#include "app/core/TSLib.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "app/core/LibraryBuffers.h"
#include "app/core/SecretBytes.h"
#include "app/core/TransactionRecordFields.h"
#include "devicelib/api/tarvolib.h"
#include "shared/tools/TSTools.h"

// What a build's worker holds: everything is taken when the build is
// launched.
struct TSLib::genTxParamS {
    // The unsigned build leaves this false and never sets a password, so buildTransaction must not
    // need one on that path.
    bool signing = false;  // built and signed in one step
    uchar device = 0;
    TSInfo::WalletTypeE walletType = TSInfo::WT_err_walletType;
    QString sourcePublicID;
    SecretBytes password;
    TSTransactionParameters* parameters = nullptr;  // only for the write-back, on its own thread
    // Empty when no values could be taken; buildTransaction then refuses with
    // EC_WRONG_PARAMETER_VALUE instead of calling the library.
    std::optional<TSTransactionParameters::Values> values;
    // A copy of the pending entry made at launch, so removing the entry later does not affect a
    // running build.
    std::optional<pendingExchangeS> exchange;
};

// What a signing's worker holds.
struct TSLib::SignParams {
    uchar device = 0;
    TSInfo::WalletTypeE walletType = TSInfo::WT_err_walletType;
    QByteArray data;
    QString sourcePublicID;
    SecretBytes password;
    // May be null, in which case the spent coins are not reported back.
    TSTransactionParameters* parameters = nullptr;
    // Unlike a build, a signing can do without these: it then uses defaultMultiplier and an empty
    // ticker.
    std::optional<TSTransactionParameters::Values> values;
    // Holds the number, not the entry, because the worker looks the entry up when it starts. 0
    // means no exchange.
    qulonglong exchangeTransactionID = 0;
    // The unit for the amounts unless the taken values carry a multiplier that is set.
    uint256_t defaultMultiplier;
};

namespace {

TSInfo::ErrorCodeE Status(uint16_t word) { return static_cast<TSInfo::ErrorCodeE>(word); }

// Room made for a built transaction before the library writes it.
constexpr size_t kTransactionReserve = 0x500000;
// The one-line texts the device shows for the amounts' unit.
constexpr size_t kTickerBuffer = 40;

// The switches and comparisons in this file go by this result, not by the wallet type, so a token
// takes the same branch as other types with its base type.
uint32_t familyOf(TSInfo::WalletTypeE walletType)
{
    // Velas counts as an EVM chain here.
    return static_cast<uint32_t>(TSTools::BaseType(static_cast<walletTypeE>(walletType)));
}

// User-defined networks have a base type of their own, so both must be tested wherever EVM rules
// apply.
bool isEvmFamily(uint32_t family) { return family == BT_ethereum || family == BT_ethereumCustom; }

walletTypeE libraryForm(TSInfo::WalletTypeE walletType)
{
    return static_cast<walletTypeE>(TSInfo::libraryForm(walletType));
}

walletTypeE parentForm(TSInfo::WalletTypeE walletType)
{
    return TSTools::ParentType(static_cast<walletTypeE>(walletType));
}

// The builders of Tron and the EVM chains take the network, the token coming
// with the request; every other builder the type itself.
walletTypeE buildForm(TSInfo::WalletTypeE walletType)
{
    // A Tron token is therefore built under its parent type, while a Solana token keeps its own
    // type and passes through libraryForm.
    const uint32_t family = familyOf(walletType);
    return family == BT_tron || isEvmFamily(family) ? parentForm(walletType) : libraryForm(walletType);
}

QString hexText(uint64_t value) { return QString::number(value, 16); }

// The exchange record of the library's build and signing: filled from the
// pending exchange, or no record at all without one.
struct ExchangeRecord {
    // Copies what it needs, so the entry may go away afterwards. Without an entry, argument()
    // returns null and the library gets no record.
    explicit ExchangeRecord(const std::optional<TSLib::pendingExchangeS>& entry)
    {
        if (!entry)
            return;
        present = true;
        record.sigType = entry->signatureType;
        // Copies no more than the record has room for. Shorter data leaves the remaining bytes
        // zero, because the record is value-initialised.
        std::memcpy(record.sigData, entry->signedInfo.constData(),
                    std::min(sizeof record.sigData, static_cast<size_t>(entry->signedInfo.size())));
        record.sigDestType = static_cast<uint32_t>(entry->targetType);
        record.sigDestMultiplier = entry->targetMultiplier;
    }
    // The library reads the record through its first member.
    int* argument() { return present ? reinterpret_cast<int*>(&record) : nullptr; }

    bool present = false;
    // argument() hands out this member's address, so an ExchangeRecord has to outlive the library
    // call that uses it.
    exchangeSigInfoS record{};
};

// A password's bytes go with a 16-bit length: one that does not fit would
// hand the device a different, cut password.
bool fitsLength(const SecretBytes& password) { return password.size() <= std::numeric_limits<uint16_t>::max(); }

// Makes a deep copy, so the result stays valid after the vector is gone. An empty vector gives an
// empty array.
QByteArray bytesOf(const std::vector<uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

std::vector<uint8_t> vectorOf(const QByteArray& bytes) { return std::vector<uint8_t>(bytes.cbegin(), bytes.cend()); }

QString textOf(const std::string& text)
{
    // Passing the size keeps the conversion from stopping at a zero byte within the text.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The address kinds of a size estimate, one byte each; none: no array.
std::vector<uint8_t> kindBytes(const QList<TSInfo::AddressTypeE>& kinds)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(kinds.size()));
    for (TSInfo::AddressTypeE kind : kinds)
        bytes.push_back(static_cast<uint8_t>(kind));
    return bytes;
}

// The pointer belongs to the vector, which must stay alive and unchanged for as long as the
// library may read it.
const uint8_t* arrayOrNull(const std::vector<uint8_t>& bytes) { return bytes.empty() ? nullptr : bytes.data(); }

}  // namespace

// Returns a copy made under the lock, because a broadcast's worker may remove the entry at any
// moment. An id that is not in the table gives an empty result, which ExchangeRecord turns into no
// record.
std::optional<TSLib::pendingExchangeS> TSLib::pendingExchange(qulonglong exchangeTransactionID) const
{
    QMutexLocker lock(&pendingExchangesLock);
    const auto it = pendingExchanges.constFind(exchangeTransactionID);
    if (it == pendingExchanges.constEnd())
        return std::nullopt;
    return *it;
}

// ---------------------------------------------------------------------------
// Synchronous operations
// ---------------------------------------------------------------------------

TSInfo::ErrorCodeE TSLib::TransactionSize(uchar device, TSInfo::WalletTypeE walletType, uint numInputs,
                                          uint numOutputs, bool signedData, QList<TSInfo::AddressTypeE> inputTypes,
                                          QList<TSInfo::AddressTypeE> outputTypes, TSAmount amount,
                                          TSInfo::DelegationTaskE delegation, quint32* feeSize,
                                          quint32* signedSize) const
{
    // Both vectors are declared outside the switch because the record may point into them until
    // tl_TransactionSize returns.
    const std::vector<uint8_t> inputs = kindBytes(inputTypes);
    const std::vector<uint8_t> outputs = kindBytes(outputTypes);
    const uint8_t flag = signedData ? 1 : 0;
    transactionSizeParameters record;
    // Each case sets just the fields of its own family; clearing first makes the others zero or
    // null when the library reads the record.
    std::memset(&record, 0, sizeof record);
    // The fee size is returned through a pointer placed in the record, whereas the signed size has
    // its own argument in the call below.
    switch (familyOf(walletType)) {
    case BT_bitcoin:
        record.bitcoin.inputCount = numInputs;
        record.bitcoin.outputCount = numOutputs;
        record.bitcoin.sizeFlag = flag;
        record.bitcoin.inputTypes = arrayOrNull(inputs);
        record.bitcoin.outputTypes = arrayOrNull(outputs);
        record.bitcoin.sizeResult = feeSize;
        break;
    case BT_stellar:
        record.stellar.inputCount = numInputs;
        record.stellar.outputCount = numOutputs;
        record.stellar.sizeFlag = flag;
        record.stellar.sizeResult = feeSize;
        break;
    // These four families take the same short form: the signed flag and the place for the result.
    case BT_ripple:
    case BT_eos:
    case BT_tron:
    case BT_solana:
        record.flag.sizeFlag = flag;
        record.flag.sizeResult = feeSize;
        break;
    case BT_bnb:
        record.bnb.sizeResult = feeSize;
        break;
    case BT_cardano:
        record.cardano.inputCount = numInputs;
        record.cardano.outputCount = numOutputs;
        record.cardano.delegation = static_cast<uint32_t>(delegation);
        record.cardano.sizeFlag = flag;
        record.cardano.inputTypes = arrayOrNull(inputs);
        record.cardano.outputTypes = arrayOrNull(outputs);
        record.cardano.sizeResult = feeSize;
        break;
    case BT_polkadot:
        // The one estimate here that depends on the amount, which goes in as machine words.
        AmountToWords(amount.value(), record.polkadot.amount);
        record.polkadot.sizeResult = feeSize;
        break;
    default:
        // The EVM chains and Crypto.org estimate from nothing.
        break;
    }
    // For families that took the default case, feeSize was not put into the record, so the
    // caller's variable keeps its earlier value.
    return Status(tl_TransactionSize(device, libraryForm(walletType), &record, signedSize));
}

TSInfo::ErrorCodeE TSLib::DecodeTransaction(uchar device, TSInfo::WalletTypeE walletType, QByteArray inputData,
                                            bool isSigned, transactionDataS* outputData) const
{
    // Decodes straight into the caller's structure and waits on the caller's thread, so the status
    // must be checked before the structure is read.
    return Status(tl_DecodeTransaction(device, libraryForm(walletType),
                                       reinterpret_cast<const uint8_t*>(inputData.constData()),
                                       static_cast<uint32_t>(inputData.size()), isSigned, outputData));
}

TSInfo::ErrorCodeE TSLib::TransactionIdFromData(TSInfo::WalletTypeE walletType, QByteArray data,
                                                QString* transactionID) const
{
    // The first call, with no room, asks the id's length.
    std::vector<char> id;
    // The lambda can run more than once with different room, so it must only read the wallet type
    // and the data.
    const uint16_t status = callWithBufferRetry(id, uint16_t{0}, [&](char* buffer, uint16_t* length) {
        return tl_TransactionIdFromData(libraryForm(walletType), reinterpret_cast<const uint8_t*>(data.constData()),
                                        static_cast<uint32_t>(data.size()), buffer, length);
    });
    // Drops zero bytes counted at the end, so that "abc" followed by two zeros becomes "abc". The
    // test for an empty vector has to come before back(), which is undefined without elements.
    if (status == EC_NO_ERROR)
        while (!id.empty() && id.back() == '\0')
            id.pop_back();
    // A failure clears the caller's text, so an id left from an earlier call cannot be taken for
    // this one. A null pointer is accepted.
    if (transactionID != nullptr)
        *transactionID = status == EC_NO_ERROR ? QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()))
                                               : QString();
    return Status(status);
}

// ---------------------------------------------------------------------------
// Building and signing
// ---------------------------------------------------------------------------

std::pair<uint16_t, QByteArray> TSLib::buildTransaction(genTxParamS& pack)
{
    generateTransactionParameters record{};
    // Must live as long as the record, which keeps its address for the Bitcoin and Cardano
    // families.
    transactionOutputS output{};
    const uint32_t family = familyOf(pack.walletType);
    // The coin-spending forms take the destination as an array of outputs.
    if (family == BT_bitcoin)
        record.bitcoin.outputs = &output;
    else if (family == BT_cardano)
        record.cardano.outputs = &output;
    // Declared at this level so that whatever prepareGenerateTransactionParameters puts into them
    // lives through the library call and the write-back.
    QByteArray texts;
    QByteArray inputs;
    QByteArray callData;
    // The order matters: the values are dereferenced right after the test that they exist. The
    // length is checked because 65536 bytes would be cast to a length of 0.
    if (!pack.values
        || !prepareGenerateTransactionParameters(pack.walletType, *pack.values, &record, texts, inputs, callData)
        || !fitsLength(pack.password)) {
        pack.password.wipe();
        return {EC_WRONG_PARAMETER_VALUE, {}};
    }

    std::vector<uint8_t> transaction;
    // Makes room for 5,242,880 bytes (5 MiB), but the size stays 0, so a build that writes nothing
    // still yields empty data.
    transaction.reserve(kTransactionReserve);
    const QByteArray source = pack.sourcePublicID.toLatin1();
    uint16_t status = EC_NO_ERROR;
    if (pack.signing) {
        // Only the signed build passes an exchange record and a password; the unsigned call has no
        // place for either.
        ExchangeRecord exchange(pack.exchange);
        status = tl_GenerateTransaction(pack.device, buildForm(pack.walletType), &transaction, source.constData(),
                                        pack.password.data(), static_cast<uint16_t>(pack.password.size()), &record,
                                        exchange.argument());
    } else {
        status = tl_GenerateUnsignedTransaction(pack.device, buildForm(pack.walletType), &transaction,
                                                source.constData(), &record);
    }
    // Wiped before the status is looked at, so that a failed build does not keep the password
    // either.
    pack.password.wipe();
    if (status != EC_NO_ERROR)
        return {status, {}};
    // Reached only after success, so a failed build leaves the parameter object as it was. This
    // thread just passes the pointer on and must not read the object itself.
    returnGenerateTransactionParameters(pack.walletType, pack.parameters, record);
    return {status, bytesOf(transaction)};
}

// Collects everything on the caller's thread, then moves it into the worker, which becomes its
// sole owner. The result arrives in transactionGenerated.
void TSLib::GenerateTransaction(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                QString password, TSTransactionParameters* parameters,
                                qulonglong exchangeTransactionID)
{
    if (stopping())
        return;
    genTxParamS pack;
    pack.signing = true;
    pack.device = device;
    pack.walletType = walletType;
    pack.sourcePublicID = sourcePublicID;
    pack.password = SecretBytes::fromUtf8(password);
    pack.parameters = parameters;
    // Has to happen before the launch: afterwards the object may be changed by its own thread
    // while the worker runs.
    pack.values = takeTransactionParameters(walletType, parameters);
    if (exchangeTransactionID != 0)
        pack.exchange = pendingExchange(exchangeTransactionID);
    launch(QStringLiteral("GenerateTransaction"), [this, life = life_](genTxParamS& p, ObjThread*) {
        const auto [status, data] = buildTransaction(p);
        // A failure is signalled as well, with empty data and the reason in the status.
        if (Access access{life})
            emit transactionGenerated(Status(status), p.device, p.walletType, data, p.sourcePublicID);
    }, std::move(pack));
}

// Shares buildTransaction with the signed build; signing stays false and the password empty, which
// passes the length check.
void TSLib::GenerateUnsignedTransaction(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                        TSTransactionParameters* parameters)
{
    if (stopping())
        return;
    genTxParamS pack;
    pack.device = device;
    pack.walletType = walletType;
    pack.sourcePublicID = sourcePublicID;
    pack.parameters = parameters;
    pack.values = takeTransactionParameters(walletType, parameters);
    launch(QStringLiteral("GenerateUnsignedTransaction"), [this, life = life_](genTxParamS& p, ObjThread*) {
        const auto [status, data] = buildTransaction(p);
        if (Access access{life})
            emit unsignedTransactionGenerated(Status(status), p.device, p.walletType, data, p.sourcePublicID);
    }, std::move(pack));
}

// Chooses the unit, ticker and store type, decodes the transaction, signs it, and reports the
// spent coins. It uses the pack and the entry but no member of this object, which lets the worker
// call it outside an Access.
std::pair<uint16_t, QByteArray> TSLib::signTransaction(SignParams& pack,
                                                       const std::optional<pendingExchangeS>& exchangeEntry)
{
    // The unit and ticker the device shows the amounts in.
    uint256_t multiplier = pack.defaultMultiplier;
    // Zeroed, so without a ticker the device gets an empty text. The longest length passed below
    // is 39, one less than the buffer.
    char ticker[kTickerBuffer] = {};
    // The starting choice; EVM families replace it below, with or without parameter values.
    walletTypeE signingType = libraryForm(pack.walletType);
    const uint32_t family = familyOf(pack.walletType);
    // A parameter object's multiplier that holds no value leaves the
    // caller's: a unit of 0 would show every amount wrong.
    const auto take = [&](const TSAmount& unit, const QString& name, size_t length) {
        // With a default of 1000000 and an unset unit, the multiplier stays 1000000, yet the
        // ticker is still taken.
        if (unit.state() != TSAmount::BS_Unset)
            multiplier = unit.value();
        txfields::putShownText(ticker, name, length);
    };
    if (pack.values) {
        const TSTransactionParameters::Values& v = *pack.values;
        // Families without a branch here, Bitcoin among them, keep the default multiplier and an
        // empty ticker even when values are present.
        if (isEvmFamily(family)) {
            take(v.ethereum.multiplier, v.ethereum.currencyTicker, 8);
            // The device keeps an EVM wallet under its network's store type.
            signingType = static_cast<walletTypeE>(TSInfo::storageForm(pack.walletType));
        } else if (family == BT_tron) {
            take(v.tron.multiplier, v.tron.currencyTicker, 39);
        } else if (family == BT_solana) {
            take(v.solana.multiplier, v.solana.currencyTicker, 32);
        } else if (family == BT_cardano) {
            take(v.cardano.multiplier, v.cardano.currencyTicker, 32);
        }
    } else if (isEvmFamily(family)) {
        // The store type depends on the wallet and not on the parameters, so it is needed here
        // too.
        signingType = static_cast<walletTypeE>(TSInfo::storageForm(pack.walletType));
    }

    // Read before signing: the coins a Bitcoin-family transaction spends.
    transactionDataS decoded;
    // A failed decode does not stop the signing; it only means that no spent coins are reported.
    const uint16_t decodedStatus =
        tl_DecodeTransaction(pack.device, libraryForm(pack.walletType),
                             reinterpret_cast<const uint8_t*>(pack.data.constData()),
                             static_cast<uint32_t>(pack.data.size()), false, &decoded);

    // Stays the result when the password is too long; the library is then not asked to sign and
    // the signed data is empty.
    uint16_t status = EC_WRONG_PARAMETER_VALUE;
    std::vector<uint8_t> signedData;
    if (fitsLength(pack.password)) {
        ExchangeRecord exchange(exchangeEntry);
        // Four words of 64 bits hold the full 256-bit multiplier.
        uint64_t words[4];
        AmountToWords(multiplier, words);
        // The library takes the transaction as a vector, so the bytes are copied out of the
        // QByteArray.
        const std::vector<uint8_t> unsignedData = vectorOf(pack.data);
        const QByteArray source = pack.sourcePublicID.toLatin1();
        status = tl_SignTransactionData(pack.device, signingType, source.constData(), pack.password.data(),
                                        static_cast<uint16_t>(pack.password.size()), &unsignedData, &signedData,
                                        words, ticker, exchange.argument());
    }
    // Stands outside the length check so that a password refused for its length is wiped as well.
    pack.password.wipe();

    // Goes by the decode's status, not the signing's, since the coins are read from the unsigned
    // transaction.
    if (family == BT_bitcoin && decodedStatus == EC_NO_ERROR && pack.parameters != nullptr) {
        QList<TPBitcoin::unspentOutputS> spent;
        spent.reserve(static_cast<qsizetype>(decoded.inputs.size()));
        for (const transactionEntryS& input : decoded.inputs)
            spent.append({textOf(input.operation), static_cast<quint32>(input.reserved2), input.amount,
                          textOf(input.address), input.addressType});
        // The list is captured by value because the function may run on the object's thread after
        // this one has returned. Only there may the object be used, so bitcoin() is called inside
        // it.
        pack.parameters->applyOnOwnThread(
            [spent](TSTransactionParameters& parameters) { parameters.bitcoin()->setUnspentOutputs(spent); });
    }
    return {status, bytesOf(signedData)};
}

// Answers with the same transactionGenerated signal as the one-step build, so a receiver handles
// both alike.
void TSLib::SignTransactionData(uchar device, TSInfo::WalletTypeE walletType, QByteArray data,
                                QString sourcePublicID, QString password, TSTransactionParameters* parameters,
                                qulonglong exchangeTransactionID, uint256_t defaultMultiplier)
{
    if (stopping())
        return;
    SignParams pack;
    pack.device = device;
    pack.walletType = walletType;
    pack.data = data;
    pack.sourcePublicID = sourcePublicID;
    pack.password = SecretBytes::fromUtf8(password);
    pack.parameters = parameters;
    pack.values = takeTransactionParameters(walletType, parameters);
    pack.exchangeTransactionID = exchangeTransactionID;
    pack.defaultMultiplier = defaultMultiplier;
    launch(QStringLiteral("SignTransactionData"), [this, life = life_](SignParams& p, ObjThread*) {
        std::optional<pendingExchangeS> exchange;
        // The lookup reads members, so it needs an Access. The block ends before the signing
        // starts, which keeps the Access from being held while the device works. If it is refused,
        // no signal follows.
        if (p.exchangeTransactionID != 0) {
            Access access{life};
            if (!access)
                return;
            exchange = pendingExchange(p.exchangeTransactionID);
        }
        const auto [status, signedData] = signTransaction(p, exchange);
        if (Access access{life})
            emit transactionGenerated(Status(status), p.device, p.walletType, signedData, p.sourcePublicID);
    }, std::move(pack));
}

// Signs arbitrary bytes under the parent type and returns both the signature and the public key in
// dataSigned.
void TSLib::SignData(uchar device, TSInfo::WalletTypeE walletType, QByteArray srcData, QString sourcePublicID,
                     QString password, TSInfo::SignDataTypeE dataType)
{
    if (stopping())
        return;
    // The password reaches the lambda by reference, so the wipe below clears the worker's stored
    // bytes and not a temporary copy.
    launch(QStringLiteral("SignData"),
           [this, life = life_](uchar id, TSInfo::WalletTypeE type, QByteArray& source, QString& address,
                                SecretBytes& secret, TSInfo::SignDataTypeE kind, ObjThread*) {
               std::vector<uint8_t> signature;
               std::vector<uint8_t> publicKey;
               // Reported as it stands, with empty signature and key, when the password does not
               // fit its length field.
               uint16_t status = EC_WRONG_PARAMETER_VALUE;
               if (fitsLength(secret)) {
                   const std::vector<uint8_t> bytes = vectorOf(source);
                   const QByteArray sourceId = address.toLatin1();
                   status = tl_SignData(id, parentForm(type), static_cast<uint8_t>(kind), sourceId.constData(),
                                        secret.data(), static_cast<uint16_t>(secret.size()), &bytes, &signature,
                                        &publicKey);
               }
               // Comes before the emit, so the password is gone by the time receivers run.
               secret.wipe();
               if (Access access{life})
                   emit dataSigned(Status(status), id, type, bytesOf(signature), bytesOf(publicKey), address, kind);
           },
           device, walletType, srcData, sourcePublicID, SecretBytes::fromUtf8(password), dataType);
}

// ---------------------------------------------------------------------------
// Broadcast and unspent outputs
// ---------------------------------------------------------------------------

void TSLib::SendTransaction(TSInfo::WalletTypeE walletType, QByteArray data, qulonglong exchangeTransactionID,
                            bool testOnly, QString replacingTxHash, QString context)
{
    if (stopping())
        return;
    launch(QStringLiteral("SendTransaction"),
           [this, life = life_](TSInfo::WalletTypeE type, QByteArray& bytes, qulonglong exchangeId, bool test,
                                QString& replacing, QString& caller, ObjThread*) {
               const uint16_t status =
                   tl_SendTransaction(libraryForm(type), reinterpret_cast<const uint8_t*>(bytes.constData()),
                                      static_cast<size_t>(bytes.size()), test);
               {
                   // This block limits the Access to the signals, so that it is released before
                   // the second network request further down.
                   Access access{life};
                   if (!access)
                       return;
                   // Emitted for every outcome, ahead of the network status. The exchange id, test
                   // flag, replaced hash and context are handed back as they came.
                   emit transactionSent(Status(status), type, bytes, exchangeId, test, replacing, caller);
                   // These two statuses count as a failure of the service itself. Any other
                   // refusal falls through and is reported as a reached network.
                   if (status == EC_SERVICE_NOT_AVAILABLE || status == EC_WRONG_CHECKSUM) {
                       emit networkStatus(TSInfo::NS_Failed, Status(status), QString(), TSInfo::WT_err_walletType);
                       emit logIt(TSInfo::DL_Warning, QStringLiteral("Send transaction failed for %1")
                                                          .arg(hexText(static_cast<uint32_t>(type))));
                       // Leaves the whole worker, so the exchange is not told and its pending
                       // entry remains.
                       return;
                   }
                   // The service answered: the network was reached, whatever it
                   // made of the transaction.
                   emit networkStatus(TSInfo::NS_OK, TSInfo::EC_NO_ERROR, QString(), TSInfo::WT_err_walletType);
               }
               // The exchange is told that its payment went out only when it
               // did: a refused or test-only broadcast sent nothing, and the
               // entry stays for a broadcast that succeeds.
               if (exchangeId == 0 || status != EC_NO_ERROR || test)
                   return;
               // A second request to the network, made without an Access. With id 7 it is reached
               // after an accepted real broadcast, but not after a test one.
               const uint16_t reported = tl_ExchangeTransactionSent(exchangeId);
               // Needs a fresh Access, since the gateway may have begun to stop during the
               // request.
               if (Access access{life}) {
                   if (reported == EC_NO_ERROR) {
                       emit networkStatus(TSInfo::NS_OK, TSInfo::EC_NO_ERROR, QString(), TSInfo::WT_err_walletType);
                       // The lock pairs with the one in pendingExchange, which other workers read
                       // through. The entry goes only once the exchange has confirmed the report.
                       QMutexLocker lock(&pendingExchangesLock);
                       pendingExchanges.remove(exchangeId);
                   } else {
                       // The payment itself is already out and transactionSent has said so; this
                       // failure concerns the report alone, and the pending entry stays.
                       emit networkStatus(TSInfo::NS_Failed, Status(reported), QString(), type);
                       emit logIt(TSInfo::DL_Warning, QStringLiteral("ExchangeTransactionSent failed for txID %1")
                                                          .arg(hexText(exchangeId)));
                   }
               }
           },
           walletType, data, exchangeTransactionID, testOnly, replacingTxHash, context);
}

// Requests go through unspentQueue instead of a launch for each call. The request structure
// carries all that the handler needs from the caller.
void TSLib::UnspentTransactions(TSInfo::WalletTypeE walletType, QString sourcePublicID, bool includeUnconfirmed)
{
    if (stopping())
        return;
    enqueue(unspentQueue, unspentRequestS{walletType, sourcePublicID, includeUnconfirmed}, true,
            QStringLiteral("UnspentTransactions"), [this, life = life_](const unspentRequestS& request) {
                std::vector<unspentOutputS> outputs;
                // Zeroed, so a buffer the library does not touch reads as an empty source.
                char sourceInfo[128] = {};
                const QByteArray addresses = request.sourcePublicID.toLatin1();
                const uint16_t status = tl_UnspentTransactions(libraryForm(request.walletType), addresses.constData(),
                                                               &outputs, request.includeUnconfirmed, sourceInfo);
                // Stays empty on failure, so the signal below never carries outputs from a failed
                // request.
                QList<unspentTxS> list;
                if (status == EC_NO_ERROR) {
                    list.reserve(static_cast<qsizetype>(outputs.size()));
                    for (const unspentOutputS& output : outputs) {
                        const QString address = textOf(output.address);
                        // Each output becomes one row whose address list has a single pair, with 0
                        // in the amount's place.
                        list.append({textOf(output.txId), output.outputIndex,
                                     uint256_t(output.amount.lower().lower()), {{uint256_t(0u), address}},
                                     static_cast<uchar>(output.addressType)});
                    }
                }
                // The bounded length stops at 128 bytes, so a source text that fills the buffer
                // without a closing zero is not read past its end.
                const QString source =
                    QString::fromUtf8(sourceInfo, static_cast<qsizetype>(qstrnlen(sourceInfo, sizeof sourceInfo)));
                if (Access access{life}) {
                    // Repeats the request's type and addresses, so that a receiver can match
                    // queued answers to their requests.
                    emit unspentTransactionsFilled(Status(status), request.walletType, request.sourcePublicID, list,
                                                   source);
                    if (status == EC_NO_ERROR) {
                        emit networkStatus(TSInfo::NS_OK, TSInfo::EC_NO_ERROR, QString(), TSInfo::WT_err_walletType);
                    } else {
                        // Other statuses say nothing of the network: the
                        // library may have refused the request before asking
                        // (an empty address, a type without a service), and
                        // its refusals share their words with the service's.
                        if (exchangeFailed(status))
                            emit networkStatus(TSInfo::NS_Failed, Status(status), QString(), request.walletType);
                        // Every failure is logged, including those that leave the network status
                        // alone.
                        emit logIt(TSInfo::DL_Warning,
                                   QStringLiteral("Unspent transactions failed for %1 : %2")
                                       .arg(hexText(static_cast<uint32_t>(request.walletType)),
                                            request.sourcePublicID));
                    }
                }
            });
}
